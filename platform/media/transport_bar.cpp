/*
 * Builds one tool button per entry of TransportButtons and enables them from the device's mode,
 * which it reads through callbacks the owner sets. A click reaches pressed through the button's
 * own signal, and press() takes the same path. The first refresh() has to come from outside, after
 * mode and canActIn are set; while the mode is playing, the timer it starts then repeats it.
 */
#include "platform/media/transport_bar.h"

#include "platform/media/transport_glyphs.h"
#include "platform/mmcontrol.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace platform::media {

namespace {
// The main window reads the mode every 100 ms; the buttons follow it as closely.
constexpr int RefreshMs = 100;
} // namespace

TransportBar::TransportBar(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const TransportButton b : TransportButtons) {
        auto* button = new QToolButton(this);
        button->setIcon(transportGlyph(b));
        button->setToolTip(buttonName(b));
        button->setAccessibleName(buttonName(b));
        button->setAutoRaise(false);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Nothing can be pressed until a refresh() has found a mode the button can act in.
        button->setEnabled(false);
        // pressed is looked up at each click, so a callback set after construction, or cleared by
        // detach(), counts at once.
        connect(button, &QToolButton::clicked, this, [this, b] {
            if (pressed)
                pressed(b);
        });
        row->addWidget(button);
        buttons_[positionOf(b)] = button;
    }
    setFocusPolicy(Qt::TabFocus);
    connect(&refreshTimer_, &QTimer::timeout, this, &TransportBar::refresh);
}

QToolButton* TransportBar::buttonFor(TransportButton button) const
{
    return positionOf(button) < buttons_.size() ? buttons_[positionOf(button)] : nullptr;
}

void TransportBar::setButtonVisible(TransportButton button, bool visible)
{
    if (auto* shown = buttonFor(button))
        shown->setVisible(visible);
}

bool TransportBar::buttonVisible(TransportButton button) const
{
    const auto* shown = buttonFor(button);
    // isHidden() rather than isVisible(): a button still counts as visible while the bar's window
    // is not on show.
    return shown && !shown->isHidden();
}

void TransportBar::refresh()
{
    if (!mode || !canActIn)
        return;
    const int now = mode();
    for (const TransportButton b : TransportButtons)
        buttons_[positionOf(b)]->setEnabled(canActIn(b, now));
    // Follow the device only while it can change by itself: an idle player never wakes.
    if (now == platform::mode::Playing) {
        // Starting a running timer would begin its interval anew.
        if (!refreshTimer_.isActive())
            refreshTimer_.start(RefreshMs);
    } else {
        refreshTimer_.stop();
    }
}

void TransportBar::press(TransportButton button)
{
    if (!buttonVisible(button))
        return;
    // The timer rests unless the device plays, so the enabled states may be out of date here.
    refresh();
    buttonFor(button)->click();   // does nothing when disabled
}

void TransportBar::detach()
{
    refreshTimer_.stop();
    mode = nullptr;
    canActIn = nullptr;
    pressed = nullptr;
}

void TransportBar::focusInEvent(QFocusEvent* event)
{
    // The keyboard works the buttons: hand the focus to the first that can act.
    for (auto* button : buttons_) {
        if (button->isVisible() && button->isEnabled()) {
            button->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // With no button able to act, the bar itself keeps the focus.
    QWidget::focusInEvent(event);
}

} // namespace platform::media
