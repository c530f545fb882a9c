/*
 * Gives every control its common behaviour on top of one Qt widget. The derived class creates the
 * widget and passes it to attach, which places it, shows it and installs a PressFilter; from then
 * on presses run through the filter to raiseMouseDown and the MouseDown handler. Places are kept
 * in twips and turned into pixels only when handed to Qt. Until attach has run there is no widget,
 * and the state methods answer false or do nothing.
 */
#include "platform/control.h"

#include "platform/error.h"

#include <QEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

// Turns presses on a control's widget into its MouseDown, and keeps track of the widget.
class PressFilter : public QObject {
public:
    PressFilter(Control& control, QWidget* widget) : widget_(widget), control_(control) {}
    // Becomes null when Qt deletes the widget first, for instance along with its parent, so that
    // the control's destructor does not delete it twice.
    QPointer<QWidget> widget_;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends a double click event in place of the second press, so both types are needed to
        // see every press.
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick)
            return QObject::eventFilter(watched, event);
        auto* press = static_cast<QMouseEvent*>(event);
        int button = 0;
        switch (press->button()) {
        case Qt::LeftButton: button = mouse::Left; break;
        case Qt::RightButton: button = mouse::Right; break;
        case Qt::MiddleButton: button = mouse::Middle; break;
        default: return QObject::eventFilter(watched, event);
        }
        int shiftState = 0;
        const Qt::KeyboardModifiers mods = press->modifiers();
        if (mods & Qt::ShiftModifier)
            shiftState |= shift::Shift;
        if (mods & Qt::ControlModifier)
            shiftState |= shift::Ctrl;
        if (mods & Qt::AltModifier)
            shiftState |= shift::Alt;
        QPoint at = press->position().toPoint();
        // When presses are watched on another widget than the control's own, their position is
        // relative to that one and is mapped, so that MouseDown counts from the control's corner.
        if (auto* source = qobject_cast<QWidget*>(watched); source && widget_ &&
                                                           source != widget_.data())
            at = source->mapTo(widget_.data(), at);
        // The second press of a double click is a press too.
        return control_.raiseMouseDown(button, shiftState, at.x(), at.y());
    }

private:
    Control& control_;
};

Control::Control(Container& parent, const Rect& place)
    : form_(parent.form()), parentWidget_(parent.childHolder()), place_(place)
{
}

Control::~Control()
{
    // Null when attach never ran. The filter has no Qt parent, so it is deleted here, after the
    // widget that is reached through it.
    auto* filter = static_cast<PressFilter*>(pressFilter_);
    if (filter) {
        delete filter->widget_.data();
        delete filter;
    }
}

void Control::attach(QWidget* widget, QWidget* pressTarget)
{
    widget_ = widget;
    widget->setParent(parentWidget_);
    widget->setGeometry(toPixels(place_.left), toPixels(place_.top), toPixels(place_.width),
                        toPixels(place_.height));
    // setParent hides a widget, so it has to be shown again.
    widget->show();
    auto* filter = new PressFilter(*this, widget);
    pressFilter_ = filter;
    (pressTarget ? pressTarget : widget)->installEventFilter(filter);
}

bool Control::raiseMouseDown(int button, int shiftState, int xPixels, int yPixels)
{
    if (MouseDown) {
        const double x = toTwips(xPixels);
        const double y = toTwips(yPixels);
        dispatchUserEvent([&] { MouseDown(button, shiftState, x, y); });
    }
    // True tells Qt to stop the event at the filter, so the widget never sees the press; this
    // holds with or without a MouseDown handler.
    return swallowOtherButtons_ && button != mouse::Left;
}

bool Control::Enabled() const { return widget_ && widget_->isEnabled(); }
void Control::setEnabled(bool enabled)
{
    if (widget_)
        widget_->setEnabled(enabled);
}

bool Control::Visible() const { return widget_ && !widget_->isHidden(); }
void Control::setVisible(bool visible)
{
    if (widget_)
        widget_->setVisible(visible);
}

void Control::move(const Rect& place)
{
    // Kept even without a widget, as attach takes its geometry from here.
    place_ = place;
    if (widget_)
        widget_->setGeometry(toPixels(place_.left), toPixels(place_.top),
                             toPixels(place_.width), toPixels(place_.height));
}

void Control::setFont(const Font& font)
{
    if (!widget_)
        return;
    QFont f(QString::fromStdString(font.name));
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    widget_->setFont(f);
}

void Control::SetFocus()
{
    if (!canTakeFocus())
        throw Error("This control cannot take the focus now.");
    widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    if (!widget_)
        return false;
    // This is the window's own focus widget, which it remembers while inactive, so the answer does
    // not depend on which window is in front. Focus on an inner widget counts as the control's.
    QWidget* focused = widget_->window()->focusWidget();
    return focused && (focused == widget_ || widget_->isAncestorOf(focused));
}

bool Control::canTakeFocus() const
{
    if (!widget_)
        return false;
    // A widget with a focus proxy passes the focus on, so the proxy's policy decides.
    QWidget* target = widget_->focusProxy() ? widget_->focusProxy() : widget_;
    // Without the Tab bit a control is refused, even if a click could focus it. isVisibleTo looks
    // at the parents up to the window but not at the window itself, so the focus can be set before
    // the window shows.
    return (target->focusPolicy() & Qt::TabFocus) && widget_->isEnabled() &&
           !widget_->isHidden() && widget_->isVisibleTo(widget_->window());
}

} // namespace platform
