#pragma once
// Windows: a form holds its controls, loads on first show or first touch, runs Load once,
// and is dropped on unload, so that the next show starts fresh.
#include "platform/units.h"

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace platform {

class Control;
class Timer;
class FormSlot;

enum class BorderStyle { None, Fixed, Sizable };

struct FormSpec {
    std::string caption;
    Rect place;                 // left, top on the screen; client width and height; twips
    BorderStyle border = BorderStyle::Sizable;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    std::string icon = "quavelin";   // name of a picture of the program's artwork
};

// Something that holds controls: a window, a frame, a picture box.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* childHolder() const = 0;
    virtual class Form& form() = 0;
};

class Form : public Container {
public:
    explicit Form(const FormSpec& spec);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Event handling, overridden by a window that handles it.
    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }

    std::string Caption() const;
    void setCaption(const std::string& caption);

    // Place on the screen and outer size, in twips. The outer size is the client area
    // plus the border and caption that this window's border style draws.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    double ScaleWidth() const;     // client area
    double ScaleHeight() const;
    // The largest outer size the window may take; the window manager is told too.
    void setMaximumSize(double widthTwips, double heightTwips);
    void setBackColor(Color color);

    bool Visible() const;
    bool Minimized() const;
    void setMinimized(bool minimized);
    bool isShutDown() const;

    // Unload the window itself ("Unload Me").
    void Unload();
    // Show or hide this window; a second show brings it to the front.
    void Show();
    void Hide();

    // The keyboard order; the first control in it that can take the focus gets it when
    // the window first appears.
    void setTabOrder(const std::vector<Control*>& order);
    Control* ActiveControl() const;

    QWidget* childHolder() const override;
    Form& form() override { return *this; }
    QWidget* window() const;

    // Used by the toolkit.
    void registerTimer(Timer* timer);
    void unregisterTimer(Timer* timer);
    void attachSlot(FormSlot* slot);
    void shutDown();   // hides the window and stops its timers, before it is dropped
    void noteMoved();  // the window was moved by the user or the window manager

    struct Impl;
private:
    std::unique_ptr<Impl> d;
};

// Where a window lives: loaded on first touch, dropped on unload.
class FormSlot {
public:
    FormSlot();
    virtual ~FormSlot();
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;

    bool Loaded() const { return form_ != nullptr; }
    // Loads the window if needed (running its Load) and shows it, modeless.
    void Show();
    void Hide();
    // Runs the window's Unload handling; unless it cancels, closes the window and drops
    // it with its controls' contents. Nothing when it is not loaded.
    void Unload();
    // Drops the window without its Unload handling (the end of the program).
    void drop();

    Form& loadForm();
    static void dropAll();
    // Runs every loaded window's Unload handling and closes it, as the end of a session
    // closes each window.
    static void unloadAll();
    // Drops every window and destroys it now; for the application object's end, while
    // the window system is still there.
    static void destroyAll();

protected:
    virtual std::unique_ptr<Form> make() = 0;

private:
    std::unique_ptr<Form> form_;
    bool unloading_ = false;
};

// A window by name: touching it loads it (hidden) and runs its Load once.
template <class T>
class FormRef : public FormSlot {
public:
    T* operator->() { return &load(); }
    T& load() { return static_cast<T&>(loadForm()); }

protected:
    std::unique_ptr<Form> make() override { return std::make_unique<T>(); }
};

} // namespace platform

namespace platform::screen {
// The primary screen's size in twips.
double Width();
double Height();
} // namespace platform::screen
