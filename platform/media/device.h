#pragma once
// The one small interface every multimedia device has, whatever engine plays it: the
// control and the windows know devices only through it.
#include <memory>
#include <optional>
#include <string>

namespace platform::media {

// What the device is doing. Closed: nothing is open (also after a failure). Stopped: open and still, after open,
// after stop and at the end of the medium. Playing: from the moment play is accepted until
// the medium ends, is stopped or paused, or fails. Paused: play resumes where it paused.
enum class State { Closed, Stopped, Playing, Paused };

// Why something could not be done, in plain words. ofMedium: the medium itself is at
// fault (missing, damaged, unplayable), so opening it again without a change is futile.
struct Failure {
    std::string reason{};
    bool ofMedium = true;
};

class Device {
public:
    virtual ~Device() = default;

    // Loads the medium (a file; for the CD, the drive) and returns when it is ready or has
    // failed, within a few seconds. A closed device opens again, another medium too.
    virtual bool open(const std::string& medium) = 0;
    virtual void play() = 0;          // from a stop at the end, from the start again
    virtual void pause() = 0;
    virtual void stop() = 0;          // still, back at the start
    virtual void previous() = 0;      // to the start; on a disc, to the previous track
    virtual void next() = 0;          // to the end; on a disc, to the next track
    virtual void close() = 0;
    virtual void eject() = 0;         // opens a CD drive's tray; closes the device

    // Current whenever read: the end of the medium and failures are taken in first.
    virtual State state() = 0;
    // The failure of the last action, or of playback since; each is handed out once.
    virtual std::optional<Failure> takeFailure() = 0;

    virtual int trackCount() const { return 0; }   // 0: a medium without tracks
    virtual int currentTrack() { return 0; }
    virtual bool canEject() const { return false; }
    // How messages name the medium: the file, or the drive.
    virtual std::string subject() const = 0;
};

} // namespace platform::media
