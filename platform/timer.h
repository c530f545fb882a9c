#pragma once
// A window's timer: ticks while enabled and its window is loaded.
#include "platform/event.h"

class QTimer;

namespace platform {

class Form;

// The toolkit fires no faster than every 16 ms; a tick never runs inside the previous one
// (a tick that falls due then is skipped).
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

} // namespace platform
