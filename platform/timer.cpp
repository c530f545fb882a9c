/*
 * Turns the timeouts of a QTimer into Tick events for a form. The constructor and setInterval both
 * go through setEnabled, which alone decides whether the QTimer runs. The form keeps a pointer to
 * the timer from construction to destruction.
 */
#include "platform/timer.h"

#include "platform/error.h"
#include "platform/form.h"

#include <QTimer>
#include <algorithm>

namespace platform {

namespace {
constexpr int FastestTickMs = 16;
}

Timer::Timer(Form& form, int intervalMs, bool enabled)
    : form_(form), timer_(new QTimer), interval_(intervalMs), enabled_(enabled)
{
    form_.registerTimer(this);
    timer_->setTimerType(Qt::CoarseTimer);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { fire(); });
    setEnabled(enabled);
}

Timer::~Timer()
{
    form_.unregisterTimer(this);
    delete timer_;
}

bool Timer::Enabled() const { return enabled_; }

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // An interval of 5 ticks every 16 ms, while Interval() still returns 5.
    if (enabled_ && interval_ > 0 && !form_.isShutDown())
        timer_->start(std::max(interval_, FastestTickMs));
    else
        timer_->stop();
}

int Timer::Interval() const { return interval_; }
void Timer::setInterval(int ms)
{
    interval_ = ms;
    setEnabled(enabled_);
}

// Leaves enabled_ as it was, so a later setInterval can start the ticks again.
void Timer::stop() { timer_->stop(); }

void Timer::fire()
{
    if (running_)
        return;
    running_ = true;
    dispatchUserEvent([this] { Tick(); });
    running_ = false;
}

} // namespace platform
