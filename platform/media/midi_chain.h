#pragma once
// The MIDI sequencer's pipeline: the file, the MIDI parser, a synthesizer lent for the song,
// conversion and the sound output. playbin would make a new synthesizer, and load the sound
// font anew, for every song and every replay.
#include "platform/media/playbin.h"

namespace platform::media {

class MidiChain {
public:
    MidiChain();
    ~MidiChain();
    MidiChain(const MidiChain&) = delete;
    MidiChain& operator=(const MidiChain&) = delete;

    // The pipeline (a reference the caller unrefs).
    GstElement* pipeline() const;
    // The file source (a reference the caller unrefs).
    GstElement* source() const;
    // With the pipeline ready: a synthesizer in place and the medium named.
    std::optional<EngineError> aim(const std::string& uri);
    // The pipeline to NULL and the synthesizer, still ready, given back.
    void toNull();

private:
    GstElement* pipeline_ = nullptr;
    GstElement* source_ = nullptr;     // owned by the pipeline, like the two below
    GstElement* parser_ = nullptr;
    GstElement* convert_ = nullptr;
    GstElement* synth_ = nullptr;      // lent, while a song is loaded
};

} // namespace platform::media
