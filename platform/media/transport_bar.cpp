#include "platform/media/transport_bar.h"

#include "platform/media/transport_glyphs.h"
#include "platform/mmcontrol.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace platform::media {

namespace {
// The main window reads the mode every 100 ms; the buttons follow it as closely.
constexpr int RefreshMs = 100;
const char* const Names[TransportBar::Buttons] = {
    "Previous", "Next", "Play", "Pause", "Back", "Step", "Stop", "Record", "Eject"};
} // namespace

TransportBar::TransportBar(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int b = 0; b < Buttons; ++b) {
        auto* button = new QToolButton(this);
        button->setIcon(transportGlyph(b));
        button->setToolTip(Names[b]);
        button->setAccessibleName(Names[b]);
        button->setAutoRaise(false);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setEnabled(false);
        connect(button, &QToolButton::clicked, this, [this, b] {
            if (pressed)
                pressed(b);
        });
        row->addWidget(button);
        buttons_[static_cast<size_t>(b)] = button;
    }
    setFocusPolicy(Qt::TabFocus);
    connect(&refreshTimer_, &QTimer::timeout, this, &TransportBar::refresh);
}

void TransportBar::setButtonVisible(int button, bool visible)
{
    if (button >= 0 && button < Buttons)
        buttons_[static_cast<size_t>(button)]->setVisible(visible);
}

bool TransportBar::buttonVisible(int button) const
{
    return button >= 0 && button < Buttons && !buttons_[static_cast<size_t>(button)]->isHidden();
}

void TransportBar::refresh()
{
    if (!mode || !canActIn)
        return;
    const int now = mode();
    for (int b = 0; b < Buttons; ++b)
        buttons_[static_cast<size_t>(b)]->setEnabled(canActIn(b, now));
    // Follow the device only while it can change by itself: an idle player never wakes.
    if (now == platform::mode::Playing) {
        if (!refreshTimer_.isActive())
            refreshTimer_.start(RefreshMs);
    } else {
        refreshTimer_.stop();
    }
}

void TransportBar::press(int button)
{
    if (!buttonVisible(button))
        return;
    refresh();
    buttons_[static_cast<size_t>(button)]->click();   // does nothing when disabled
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
    QWidget::focusInEvent(event);
}

} // namespace platform::media
