#pragma once
// What every control has: its place in twips, Enabled, Visible, the focus, and mouse presses.
#include "platform/event.h"
#include "platform/form.h"
#include "platform/units.h"

#include <string>

class QWidget;
class QObject;

namespace platform {

namespace mouse {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
} // namespace mouse
namespace shift {
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
} // namespace shift

// A face by the name a window gives it (drawn in its substitute where it is missing).
struct Font {
    std::string name;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
};

class Control {
public:
    Control(Container& parent, const Rect& place);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    bool Enabled() const;
    void setEnabled(bool enabled);
    // The control's own visibility: a control inside a hidden frame keeps Visible true.
    bool Visible() const;
    void setVisible(bool visible);

    double Left() const { return place_.left; }
    double Top() const { return place_.top; }
    double Width() const { return place_.width; }
    double Height() const { return place_.height; }
    void move(const Rect& place);
    void setFont(const Font& font);

    void SetFocus();
    bool hasFocus() const;
    // Whether the keyboard focus can come here (enabled, shown, a kind that takes focus).
    bool canTakeFocus() const;

    // Button (mouse::Left, Right, Middle), shift state (shift::...), x and y in twips.
    Event<int, int, double, double> MouseDown;

    QWidget* widget() const { return widget_; }
    Form& form() const { return form_; }

protected:
    // The derived control creates its widget and hands it over here. Presses on
    // pressTarget (the widget itself when null) raise MouseDown.
    void attach(QWidget* widget, QWidget* pressTarget = nullptr);
    // Lists take only the left button and the keyboard for selecting: a right or middle
    // press raises MouseDown and goes no further.
    void swallowOtherButtons(bool swallow) { swallowOtherButtons_ = swallow; }

private:
    friend class PressFilter;
    bool raiseMouseDown(int button, int shiftState, int xPixels, int yPixels);

    Form& form_;
    QWidget* parentWidget_;
    QWidget* widget_ = nullptr;
    QObject* pressFilter_ = nullptr;
    Rect place_;
    bool swallowOtherButtons_ = false;
};

} // namespace platform
