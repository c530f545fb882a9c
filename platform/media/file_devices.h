#pragma once
// The devices that play a file: wave audio, the MIDI sequencer and video.
#include "platform/media/playbin_device.h"

namespace platform::media {

class FileDevice : public PlaybinDevice {
public:
    bool open() override;
    void previous() override;   // to the start
    void next() override;       // to the end: stopped there
    std::string subject() const override;

protected:
    FileDevice(const std::string& path, PlaybinSetup setup);
    void toStart() override;

private:
    std::string path_;
    std::string uri_;
};

class WaveDevice : public FileDevice {
public:
    explicit WaveDevice(const std::string& path);
};

// MIDI through midiparse and fluiddec with the system's General MIDI sound font.
class MidiDevice : public FileDevice {
public:
    explicit MidiDevice(const std::string& path);

protected:
    std::string explain(const EngineError& error) const override;
};

// Pictures in the engine's own window (or nowhere, without a display) and the sound.
class VideoDevice : public FileDevice {
public:
    explicit VideoDevice(const std::string& path);
};

} // namespace platform::media
