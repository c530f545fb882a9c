#pragma once
// The devices that play a file: wave audio, the MIDI sequencer and video.
#include "platform/media/playbin_device.h"

namespace platform::media {

class FileDevice : public PlaybinDevice {
public:
    ~FileDevice() override;
    bool open(const std::string& path) override;
    void previous() override;   // to the start
    void next() override;       // to the end: stopped there
    std::string subject() const override;

protected:
    explicit FileDevice(PlaybinSetup setup);
    void toStart() override;
    // Why the file's content cannot be played, as far as can be told before the engine
    // reads it; nothing when it may be played.
    virtual std::optional<std::string> whyUnplayable(const std::string&) const { return {}; }

private:
    std::string path_;
    std::string uri_;
};

class WaveDevice : public FileDevice {
public:
    WaveDevice();

protected:
    std::optional<std::string> whyUnplayable(const std::string& path) const override;
};

// MIDI through midiparse and fluiddec with the system's General MIDI sound font.
class MidiDevice : public FileDevice {
public:
    MidiDevice();

protected:
    std::optional<std::string> whyUnplayable(const std::string& path) const override;
    std::string explain(const EngineError& error) const override;
};

class VideoWindow;

// Pictures in a window of ours that the engine draws in (or nowhere, without a display)
// and the sound. Closing the window stops the device.
class VideoDevice : public FileDevice {
public:
    VideoDevice();
    ~VideoDevice() override;
    bool open(const std::string& path) override;
    void play() override;
    void close() override;
    State state() override;

protected:
    std::optional<std::string> whyUnplayable(const std::string& path) const override;

private:
    std::unique_ptr<VideoWindow> window_;
};

} // namespace platform::media
