#pragma once
// The simple controls: label, command button, check box, option button, frame, picture
// box, image, text box, timer, progress bar and gauge.
#include "platform/control.h"

#include <memory>
#include <string>

class QTimer;

namespace platform {

// A caption on a transparent background; a click on it raises Click.
class Label : public Control {
public:
    Label(Container& parent, const Rect& place, const std::string& caption = {});
    std::string Caption() const;
    void setCaption(const std::string& caption);
    void setForeColor(Color color);
    Event<> Click;
};

class CommandButton : public Control {
public:
    CommandButton(Container& parent, const Rect& place, const std::string& caption);
    std::string Caption() const;
    void setCaption(const std::string& caption);
    Event<> Click;   // the user's press, by mouse or keyboard
};

// Value 0 off, 1 on; the user's click toggles it.
class CheckBox : public Control {
public:
    CheckBox(Container& parent, const Rect& place, const std::string& caption);
    int Value() const;
    void setValue(int value);
    std::string Caption() const;
};

// Option buttons on one container form a group: turning one on turns the others off.
// The user's click turns the button on, then raises Click. setValue changes no other
// state and raises nothing.
class OptionButton : public Control {
public:
    OptionButton(Container& parent, const Rect& place, const std::string& caption,
                 bool on = false);
    bool Value() const;
    void setValue(bool on);
    std::string Caption() const;
    Event<> Click;
};

// A captioned frame that holds controls; hiding it hides what it holds.
class Frame : public Control, public Container {
public:
    Frame(Container& parent, const Rect& place, const std::string& caption);
    std::string Caption() const;
    QWidget* childHolder() const override;
    Form& form() override { return Control::form(); }
};

// A picture drawn from its top-left corner, holding controls.
class PictureBox : public Control, public Container {
public:
    PictureBox(Container& parent, const Rect& place, const std::string& picture = {});
    void setPicture(const std::string& picture);
    QWidget* childHolder() const override;
    Form& form() override { return Control::form(); }
};

// A picture at its natural size.
class Image : public Control {
public:
    Image(Container& parent, const Rect& place, const std::string& picture = {});
    void setPicture(const std::string& picture);
};

// A one-line text box.
class TextBox : public Control {
public:
    TextBox(Container& parent, const Rect& place, const std::string& text = {});
    std::string Text() const;
    void setText(const std::string& text);
};

// Ticks while enabled and its window is loaded. The toolkit fires no faster than every
// 16 ms; a tick never runs inside the previous one (a tick that falls due then is skipped).
class Timer {
public:
    Timer(Form& form, int intervalMs, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    bool Enabled() const;
    void setEnabled(bool enabled);
    int Interval() const;
    void setInterval(int ms);
    void stop();      // used when the window is dropped
    // Runs one tick as the toolkit would (tests use it instead of waiting).
    void fire();
    Event<> Tick;
private:
    Form& form_;
    QTimer* timer_;
    int interval_;
    bool enabled_;
    bool running_ = false;
};

// A progress bar: Min <= Value <= Max, drawn again at once when Value changes.
class ProgressBar : public Control {
public:
    ProgressBar(Container& parent, const Rect& place);
    int Min() const;
    int Max() const;
    int Value() const;
    void setMin(int v);
    void setMax(int v);
    void setValue(int v);   // throws Error outside Min..Max
};

// A classic gauge: a whole-number value 0 to 100, read and written.
// It may hold controls drawn in front of it.
class Gauge : public Control, public Container {
public:
    Gauge(Container& parent, const Rect& place);
    int Value() const;
    void setValue(int v);   // throws Error outside 0..100
    QWidget* childHolder() const override;
    Form& form() override { return Control::form(); }
};

} // namespace platform
