#pragma once
// What the devices share: one playbin, the state as last seen, and failures kept until the
// control takes them. A device says how it loads its medium and how it goes back to the
// start; the transport is the same for all.
#include "platform/media/device.h"
#include "platform/media/playbin.h"

namespace platform::media {

// Each device class with members ends the playbin first in its destructor: the engine's
// threads may be calling into the device until then.
class PlaybinDevice : public Device {
public:
    ~PlaybinDevice() override;
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;
    void eject() override {}
    State state() override;
    std::optional<Failure> takeFailure() override;

protected:
    explicit PlaybinDevice(PlaybinSetup setup);

    // Puts the medium back at its start, paused or playing as it was.
    virtual void toStart() = 0;
    // In words, for this kind of medium.
    virtual std::string explain(const EngineError& error) const;
    // News other than the end and errors (a disc counts its tracks here).
    virtual void onNews(const News&) {}

    // Loads uri, waiting a bounded time; on failure notes why and returns false.
    bool load(const std::string& uri);
    // Resumes playback of the loaded medium; on failure notes why.
    void resume();
    // The medium stays at its end until played again.
    void stopAtEnd();
    // The medium failed: the device closes.
    void fail(const EngineError& error);
    void fail(Failure failure);
    // An action could not be done; nothing else changes.
    void refuse(Failure failure) { failure_ = std::move(failure); }
    // Open: the transport can act.
    bool usable() const { return state_ != State::Closed; }
    void markOpen() { state_ = State::Stopped; }

    Playbin playbin_;
    State state_ = State::Closed;
    bool atEnd_ = false;

private:
    void refresh();
    std::optional<Failure> failure_;
};

} // namespace platform::media
