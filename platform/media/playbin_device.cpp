/*
 * Keeps a device's state in step with its playbin. Play, pause, stop and the state query first
 * call refresh, which reads the bus, so they act on what has already happened, such as an end not
 * yet noticed. A failure closes the playbin, sets the state to Closed and waits in failure_ until
 * takeFailure.
 */
#include "platform/media/playbin_device.h"

#include "platform/media/plain_reason.h"
#include "platform/media/sinks.h"

#include <utility>

namespace platform::media {

namespace {
// Long enough for a slow drive to spin up; short enough that a window never seems hung.
constexpr std::chrono::milliseconds OpenLimit{5000};
} // namespace

PlaybinDevice::PlaybinDevice(PlaybinSetup setup) : playbin_(std::move(setup)) {}

PlaybinDevice::~PlaybinDevice() { playbin_.shutDown(); }

std::string PlaybinDevice::explain(const EngineError& error) const
{
    return plainReason(error);
}

// Success leaves state_ as it was; markOpen is a separate step.
bool PlaybinDevice::load(const std::string& uri)
{
    if (auto missing = missingSoundOutput()) {
        fail(Failure{.reason = *missing, .ofMedium = false});
        return false;
    }
    if (auto error = playbin_.load(uri, OpenLimit)) {
        fail(*error);
        return false;
    }
    return true;
}

void PlaybinDevice::fail(const EngineError& error)
{
    noteOutputError(error);
    fail(Failure{.reason = explain(error), .ofMedium = !error.fromSink});
}

void PlaybinDevice::fail(Failure failure)
{
    playbin_.close();
    failure_ = std::move(failure);
    state_ = State::Closed;
    atEnd_ = false;
}

void PlaybinDevice::resume()
{
    if (auto error = playbin_.play())
        fail(*error);
}

void PlaybinDevice::play()
{
    refresh();
    if (!usable() || state_ == State::Playing)
        return;
    // A medium that ended unnoticed is still Playing until refresh above stops it at its end; it
    // then starts over here.
    if (atEnd_) {
        toStart();
        atEnd_ = false;
        // toStart may have failed and closed the device.
        if (!usable())
            return;
    }
    resume();
    if (usable())
        state_ = State::Playing;
}

void PlaybinDevice::pause()
{
    refresh();
    if (!usable() || state_ != State::Playing)
        return;
    playbin_.pauseHere();
    state_ = State::Paused;
}

void PlaybinDevice::stop()
{
    refresh();
    if (!usable())
        return;
    // At its end the medium is Stopped already, yet it must still go back to its start.
    if (state_ == State::Stopped && !atEnd_)
        return;
    playbin_.pause();
    // Set before toStart, so that a failure in there, which sets Closed, is not overwritten.
    state_ = State::Stopped;
    atEnd_ = false;
    toStart();
}

void PlaybinDevice::stopAtEnd()
{
    playbin_.pause();
    state_ = State::Stopped;
    atEnd_ = true;
}

void PlaybinDevice::close()
{
    playbin_.close();
    state_ = State::Closed;
    atEnd_ = false;
}

void PlaybinDevice::refresh()
{
    if (state_ == State::Closed)
        return;
    const News news = playbin_.poll();
    onNews(news);
    // An error outranks an end from the same poll: the device closes instead of resting at its
    // end.
    if (news.error)
        fail(*news.error);
    else if (news.ended && state_ == State::Playing)
        stopAtEnd();
}

State PlaybinDevice::state()
{
    refresh();
    return state_;
}

std::optional<Failure> PlaybinDevice::takeFailure()
{
    refresh();
    return std::exchange(failure_, std::nullopt);
}

} // namespace platform::media
