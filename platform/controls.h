#pragma once
// The simple controls: label, command button, check box, option button, frame, picture
// box, image, text box, progress bar and gauge; and the timer that windows place among them.
#include "platform/control.h"
#include "platform/timer.h"

#include <memory>
#include <string>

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
