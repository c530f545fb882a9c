#include "platform/end_on_signals.h"

#include "platform/app.h"
#include "platform/files_in_flight.h"
#include "platform/form.h"

#include <QApplication>
#include <QDialog>
#include <QMetaObject>
#include <QWidget>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};
// How long the windows may take to close before the program ends without them.
constexpr int GraceMs = 800;
constexpr int PollMs = 20;

// The self-pipe: a handler may do next to nothing, so it writes the signal's number here
// and the watching thread does the rest.
int wakeUp[2] = {-1, -1};
std::atomic<int> asked{0};

void noteSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    (void)!::write(wakeUp[1], &byte, 1);
    errno = saved;
}

// Ends the program by the signal itself, as its sender expects to see it end.
void dieBy(int number)
{
    ::signal(number, SIG_DFL);
    ::raise(number);
}

[[noreturn]] void endNow(int number)
{
    inflight::discardAll();
    dieBy(number);
    ::_exit(128 + number);
}

// On the window system's thread. A dialog or menu open inside a handler is answered as
// Escape answers it, so that the handler finishes as it would for the user; back in the
// main loop, the windows close.
void closeWindows()
{
    bool answeredAny = false;
    for (int i = 0; i < 16; ++i) {
        QWidget* open = QApplication::activePopupWidget();
        if (!open)
            open = QApplication::activeModalWidget();
        if (!open)
            break;
        if (auto* dialog = qobject_cast<QDialog*>(open))
            dialog->reject();
        else
            open->close();
        answeredAny = true;
    }
    if (answeredAny) {
        QMetaObject::invokeMethod(qApp, &closeWindows, Qt::QueuedConnection);
        return;
    }
    FormSlot::unloadAll();
    if (!app::Ended())
        app::End();
}

void watch()
{
    for (;;) {
        unsigned char byte = 0;
        const ssize_t n = ::read(wakeUp[0], &byte, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        const int number = byte;
        asked = number;
        if (app::Ended())
            endNow(number);   // already on its way out: no window is left to close
        QMetaObject::invokeMethod(qApp, &closeWindows, Qt::QueuedConnection);
        pollfd again{wakeUp[0], POLLIN, 0};
        for (int waited = 0; !app::Ended(); waited += PollMs) {
            if (waited >= GraceMs || ::poll(&again, 1, PollMs) > 0)
                endNow(number);
        }
    }
}

} // namespace

void endOnSignals()
{
    static const bool watching = [] {
        if (::pipe2(wakeUp, O_CLOEXEC) != 0)
            return false;
        // A full pipe must never block a handler; one byte waiting is enough.
        ::fcntl(wakeUp[1], F_SETFL, ::fcntl(wakeUp[1], F_GETFL) | O_NONBLOCK);
        std::thread(watch).detach();
        return true;
    }();
    if (!watching)
        return;
    for (int number : EndingSignals) {
        struct sigaction now {};
        if (::sigaction(number, nullptr, &now) != 0 || now.sa_handler == SIG_IGN)
            continue;
        struct sigaction mine {};
        mine.sa_handler = noteSignal;
        sigemptyset(&mine.sa_mask);
        mine.sa_flags = SA_RESTART;
        ::sigaction(number, &mine, nullptr);
    }
}

int endingSignal() { return asked; }

void finishEndingSignal()
{
    if (const int number = asked)
        dieBy(number);
}

} // namespace platform
