#pragma once
// The audio CD device: a drive, or a disc image (.cue) in its place, read by cdiocddasrc.
// It plays from the first track to the end of the disc, one track after the other.
#include "platform/media/playbin_device.h"

#include <atomic>

namespace platform::media {

// The drive: what QUAVELIN_CDROM names (a drive or a .cue disc image), else /dev/cdrom.
std::string cdDrive();
// Changes whenever the drive's disc, or the image and the files it names, change.
std::string cdIdentity(const std::string& drive);

class CdDevice : public PlaybinDevice {
public:
    CdDevice();
    ~CdDevice() override;

    bool open(const std::string& drive) override;
    void previous() override;   // the previous track (the start of the first)
    void next() override;       // the next track; after the last, the end of the disc
    void eject() override;
    int trackCount() const override { return tracks_; }
    int currentTrack() override;
    bool canEject() const override;
    std::string subject() const override;

protected:
    void toStart() override;
    std::string explain(const EngineError& error) const override;
    void onNews(const News& news) override;

private:
    bool loadTrack(int track);
    void moveToTrack(int track);
    void queueNextTrack(GstElement* playbin);

    std::string drive_;
    bool isDrive_ = false;
    int tracks_ = 0;
    int loadedTrack_ = 1;
    int startsSinceLoad_ = 0;
    std::atomic<int> knownTracks_{0};   // read from the engine's threads
};

} // namespace platform::media
