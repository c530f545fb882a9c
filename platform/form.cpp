/*
 * Joins a form object to the QWidget that shows it, and decides when the pair is made and
 * destroyed. Measures are given in twips and converted to pixels for Qt; the position is
 * remembered as it was set, while the size is read back from the widget. A FormSlot makes its form
 * on first use and runs Form_Load; closing the window or calling Unload runs Form_Unload, which
 * may cancel, and otherwise the form is shut down, detached from its slot and left to a Grave for
 * later deletion. A process-wide list of slots lets the whole program be unloaded at once.
 */
#include "platform/form.h"

#include "platform/artwork.h"
#include "platform/control.h"
#include "platform/error.h"
#include "platform/internal.h"
#include "platform/timer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// The border and caption that the window system draws around a client area, in twips.
// Kept constant per border style, so that outer sizes read before and after the window
// is mapped compare like with like.
constexpr double BorderTwips = 4 * TwipsPerPixel;
constexpr double CaptionTwips = 22 * TwipsPerPixel;

double frameWidth(BorderStyle border)
{
    return border == BorderStyle::None ? 0.0 : 2 * BorderTwips;
}
// With a border this is 4 + 4 + 22 = 30 pixels' worth of twips, against 8 for the width; without
// one, nothing is added.
double frameHeight(BorderStyle border)
{
    return border == BorderStyle::None ? 0.0 : 2 * BorderTwips + CaptionTwips;
}

// Owns a dropped window until control returns to the event loop that dropped it, so a
// window unloaded from inside its own handler is not destroyed under that handler.
class Grave : public QObject {
public:
    explicit Grave(std::unique_ptr<Form> form) : form_(std::move(form)) {}
private:
    std::unique_ptr<Form> form_;
};

// The first slot's constructor creates this list, so for static slots it is complete before the
// slot is and outlives it, as the slot's destructor needs.
std::vector<FormSlot*>& allFormSlots()
{
    static std::vector<FormSlot*> all;
    return all;
}

// Set once exit() has begun: the window system may be gone (Qt ends the program this way
// when its display connection breaks), so windows still held then are left to the system.
bool processExiting = false;
void markProcessExiting() { processExiting = true; }

} // namespace

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    Form& form_;
};

struct Form::Impl {
    FormSpec spec;
    FormWindow* window = nullptr;
    // The position as last set, in exact twips; see noteMoved for when the widget's place replaces
    // it.
    double left = 0;
    double top = 0;
    // Timers, controls and the slot are referred to, not owned.
    std::vector<Timer*> timers;
    std::vector<Control*> tabOrder;
    FormSlot* slot = nullptr;
    bool shownOnce = false;
    // Goes from false to true once and is never reset; a form that was shut down cannot be shown
    // again.
    bool shutDown = false;
    bool movingFromCode = false;
};

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The slot decides: it runs Unload (which may cancel) and then hides and drops us.
    event->ignore();
    Form* form = &form_;
    // An exception from Form_Unload is shown to the user here and does not travel through Qt's
    // event code.
    dispatchUserEvent([form] { form->Unload(); });
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form* form = &form_;
    // A window on its way out may still be resized; its handler no longer runs then.
    if (!form->isShutDown())
        dispatchUserEvent([form] { form->Form_Resize(); });
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    form_.noteMoved();
}

Form::Form(const FormSpec& spec) : d(std::make_unique<Impl>())
{
    d->spec = spec;
    d->window = new FormWindow(*this);
    QWidget* w = d->window;
    Qt::WindowFlags flags = Qt::Window;
    if (spec.border == BorderStyle::None) {
        flags = spec.showInTaskbar ? (Qt::Window | Qt::FramelessWindowHint)
                                   : (Qt::SplashScreen | Qt::FramelessWindowHint);
    } else {
        // Replaces the window type, so it has to come before the hints are added. Tool windows
        // stay out of the taskbar.
        if (!spec.showInTaskbar)
            flags = Qt::Tool;
        // CustomizeWindowHint turns off the default set of title bar buttons, so only those named
        // here and below appear.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
        if (spec.minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (spec.maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    w->setWindowFlags(flags);
    w->setWindowTitle(internal::qs(spec.caption));
    if (!spec.icon.empty())
        w->setWindowIcon(QIcon(internal::picture(spec.icon)));
    // The size in the spec is that of the client area, unlike setWidth and setHeight, which take
    // the outer size. Qt holds back the resize event of a hidden widget until it is shown, so
    // Form_Resize does not run from this constructor.
    w->resize(toPixels(spec.place.width), toPixels(spec.place.height));
    if (spec.border == BorderStyle::Fixed)
        w->setFixedSize(w->size());
    setLeft(spec.place.left);
    setTop(spec.place.top);
}

Form::~Form()
{
    shutDown();
    // Controls (members of the derived window) are gone by now; their widgets were
    // children of the window and went with it in their own destructors.
    delete d->window;
}

void Form::noteMoved()
{
    // A move made by setLeft or setTop must not overwrite the exact twips just stored.
    if (d->movingFromCode)
        return;
    // The user or the window manager moved the window: take its real place.
    const QPoint at = d->window->pos();
    // Each axis is taken over only if its pixel changed. At 15 twips to a pixel, say, 100 twips
    // would come back as 90 or 105, so a move event that changes nothing must leave the stored
    // value alone.
    if (toPixels(d->left) != at.x())
        d->left = toTwips(at.x());
    if (toPixels(d->top) != at.y())
        d->top = toTwips(at.y());
}

std::string Form::Caption() const { return internal::ss(d->window->windowTitle()); }
void Form::setCaption(const std::string& caption)
{
    d->window->setWindowTitle(internal::qs(caption));
}

double Form::Left() const { return d->left; }
double Form::Top() const { return d->top; }
double Form::ScaleWidth() const { return toTwips(d->window->width()); }
double Form::ScaleHeight() const { return toTwips(d->window->height()); }
// Adds the constant frame that setWidth takes off again, so a width that is read and written back
// leaves the window as it was, apart from rounding to pixels.
double Form::Width() const { return ScaleWidth() + frameWidth(d->spec.border); }
double Form::Height() const { return ScaleHeight() + frameHeight(d->spec.border); }

void Form::setLeft(double twips)
{
    d->left = twips;
    d->movingFromCode = true;
    d->window->move(toPixels(d->left), toPixels(d->top));
    d->movingFromCode = false;
}

void Form::setTop(double twips)
{
    d->top = twips;
    d->movingFromCode = true;
    d->window->move(toPixels(d->left), toPixels(d->top));
    d->movingFromCode = false;
}

void Form::setWidth(double twips)
{
    const double client = std::max(0.0, twips - frameWidth(d->spec.border));
    d->window->resize(toPixels(client), d->window->height());
}

void Form::setHeight(double twips)
{
    // With a border, an outer height worth 100 pixels leaves a client area of 70. A value smaller
    // than the frame gives 0, not a negative size.
    const double client = std::max(0.0, twips - frameHeight(d->spec.border));
    d->window->resize(d->window->width(), toPixels(client));
}

void Form::setMaximumSize(double widthTwips, double heightTwips)
{
    const double w = widthTwips - frameWidth(d->spec.border);
    const double h = heightTwips - frameHeight(d->spec.border);
    d->window->setMaximumSize(std::max(1, toPixels(w)), std::max(1, toPixels(h)));
}

void Form::setBackColor(Color color)
{
    // Starts from the current palette so that only the background role changes.
    QPalette palette = d->window->palette();
    palette.setColor(QPalette::Window, QColor(color.red, color.green, color.blue));
    d->window->setPalette(palette);
    d->window->setAutoFillBackground(true);
}

bool Form::Visible() const { return d->window->isVisible(); }
bool Form::Minimized() const { return d->window->isMinimized(); }
// Both branches also make a hidden window visible, without the focus step that Show performs.
void Form::setMinimized(bool minimized)
{
    if (minimized)
        d->window->showMinimized();
    else
        d->window->showNormal();
}
bool Form::isShutDown() const { return d->shutDown; }

// Without a slot there is no Form_Unload to ask and nothing to drop: the form is only shut down
// and stays with its owner.
void Form::Unload()
{
    if (d->slot)
        d->slot->Unload();
    else
        shutDown();
}

void Form::Show()
{
    if (d->shutDown)
        return;
    QWidget* w = d->window;
    w->show();
    // The headless platform of the tests has no stacking to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        w->raise();
        w->activateWindow();
    }
    // Only the first showing picks a control, the first in tab order that accepts the focus; later
    // ones leave the focus where the user had it.
    if (!d->shownOnce) {
        d->shownOnce = true;
        for (Control* control : d->tabOrder) {
            if (control->canTakeFocus()) {
                control->SetFocus();
                break;
            }
        }
    }
}

void Form::Hide() { d->window->hide(); }

void Form::setTabOrder(const std::vector<Control*>& order)
{
    // The full list is kept, as Show and ActiveControl search it. The Qt chain below links only
    // focusable widgets: for a box, a label without focus and a button, the box is linked straight
    // to the button.
    d->tabOrder = order;
    QWidget* previous = nullptr;
    for (Control* control : order) {
        QWidget* w = control->widget();
        if (!w || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

Control* Form::ActiveControl() const
{
    QWidget* focused = d->window->focusWidget();
    if (!focused)
        return nullptr;
    for (Control* control : d->tabOrder) {
        QWidget* w = control->widget();
        // The focus may sit on an inner widget of a composite control, so an ancestor counts as a
        // match. Focus outside the listed controls gives null.
        if (w && (w == focused || w->isAncestorOf(focused)))
            return control;
    }
    return nullptr;
}

QWidget* Form::childHolder() const { return d->window; }
QWidget* Form::window() const { return d->window; }

void Form::registerTimer(Timer* timer) { d->timers.push_back(timer); }
void Form::unregisterTimer(Timer* timer)
{
    d->timers.erase(std::remove(d->timers.begin(), d->timers.end(), timer), d->timers.end());
}
void Form::attachSlot(FormSlot* slot) { d->slot = slot; }

void Form::shutDown()
{
    if (d->shutDown)
        return;
    // Set before the timers stop and the window hides, so that anything those steps set off
    // already finds the form shut down. The object itself stays alive, which lets a running
    // handler finish.
    d->shutDown = true;
    for (Timer* timer : d->timers)
        timer->stop();
    d->window->hide();
}

// ---- slots ----

FormSlot::FormSlot() { allFormSlots().push_back(this); }
FormSlot::~FormSlot()
{
    // Giving up ownership keeps the form's destructor from running and touching its widgets during
    // exit.
    if (processExiting)
        (void)form_.release();
    auto& all = allFormSlots();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Form& FormSlot::loadForm()
{
    // Registered after the windows' own slots were made, so it runs before they go.
    static const bool exitNoted = (std::atexit(markProcessExiting), true);
    (void)exitNoted;
    if (!form_) {
        // Stored and attached before Form_Load runs, so a handler that asks its slot for the form
        // gets this one and does not make a second.
        form_ = make();
        // Form_Load may unload its own form and empty form_. The plain pointer still reaches it,
        // as the Grave keeps it until control is back in the event loop.
        Form* form = form_.get();
        form->attachSlot(this);
        form->Form_Load();
        return *form;
    }
    return *form_;
}

void FormSlot::Show()
{
    Form& form = loadForm();
    // Fails when Form_Load unloaded the form: a window that closed itself while loading is not
    // shown.
    if (form_.get() == &form)
        form.Show();
}

void FormSlot::Hide()
{
    if (form_)
        form_->Hide();
}

void FormSlot::Unload()
{
    // The flag stops a second Unload while Form_Unload is still running, for instance when the
    // handler itself calls Unload or the user closes the window while the handler has a message
    // box open.
    if (!form_ || unloading_)
        return;
    unloading_ = true;
    int cancel = 0;
    try {
        form_->Form_Unload(cancel);
    } catch (...) {
        // A failed handler leaves the form loaded; clearing the flag allows another attempt.
        unloading_ = false;
        throw;
    }
    unloading_ = false;
    if (cancel == 0)
        drop();
}

// Drops the form without asking Form_Unload, so it cannot be cancelled. An empty slot is fine.
void FormSlot::drop()
{
    if (!form_)
        return;
    form_->shutDown();
    // Detached so that a late Unload on the old form cannot reach the slot, which may hold a new
    // form by then.
    form_->attachSlot(nullptr);
    // The move empties form_, so the next loadForm makes a fresh form even while the old one waits
    // for deletion.
    auto* grave = new Grave(std::move(form_));
    grave->deleteLater();
}

void FormSlot::dropAll()
{
    const auto all = allFormSlots();
    for (FormSlot* slot : all)
        slot->drop();
}

void FormSlot::unloadAll()
{
    // Works on a copy, because an Unload handler may cause slots to be added to the list. A
    // failure in one window does not keep the others from unloading, and a window that cancels
    // stays loaded.
    const auto all = allFormSlots();
    for (FormSlot* slot : all)
        ResumeNext([slot] { slot->Unload(); });
}

void FormSlot::destroyAll()
{
    dropAll();
    // Carries out the waiting deletions now instead of on return to the event loop, so this must
    // not be called from a handler of a window it destroys.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace platform

namespace platform::screen {

// The whole primary screen, panels included; 0 when there is no screen.
double Width()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? toTwips(s->geometry().width()) : 0.0;
}

double Height()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? toTwips(s->geometry().height()) : 0.0;
}

} // namespace platform::screen
