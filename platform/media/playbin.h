#pragma once
// One playbin pipeline, as every device uses it: loading a medium with a bounded wait, the
// transport, and the news from its bus, read without blocking. The MIDI sequencer's own
// pipeline takes playbin's place for MIDI songs.
#include <gst/gst.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace platform::media {

// An error as the engine reported it, kept in plain data.
struct EngineError {
    enum class Kind { Core, Library, Resource, Stream, Other };
    Kind kind = Kind::Other;
    int code = 0;            // within the kind: GstCoreError, GstResourceError, ...
    std::string message{};   // the engine's own sentence
    std::string detail{};    // its debugging detail
    bool fromSink = false;   // raised by an output, not by the medium
    std::string output{};    // when fromSink: the output element's factory
};

// What the bus said since it was last read.
struct News {
    bool ended = false;
    int streamStarts = 0;    // new streams began (a CD's next track)
    std::optional<EngineError> error;
};

struct PlaybinSetup {
    bool video = false;      // play pictures as well as sound
    // Called for every element the pipeline makes, from the engine's threads.
    std::function<void(GstElement*)> elementMade{};
    // Called for the source element once it is made, before it opens the medium.
    std::function<void(GstElement*)> sourceMade{};
    // Called, from the engine's threads, when the source has read all it will: the moment
    // to name the next URI for gapless playback.
    std::function<void(GstElement* playbin)> aboutToFinish{};
    // A MIDI song, in the sequencer's pipeline instead of playbin (the hooks above unused).
    bool midiSong = false;
    // Called, from the engine's threads, when the video output asks for a window to draw
    // in: the native window's handle, or 0 for the output to open a window of its own.
    std::function<guintptr()> videoWindow{};
};

class MidiChain;

class Playbin {
public:
    explicit Playbin(PlaybinSetup setup);
    ~Playbin();
    Playbin(const Playbin&) = delete;
    Playbin& operator=(const Playbin&) = delete;

    // Takes the pipeline from nothing to the medium prerolled and paused, as gst-play does:
    // READY, the URI, PAUSED, and by the answer ready, live, or a wait of at most limit for
    // the preroll or an error. Returns the error when it could not.
    std::optional<EngineError> load(const std::string& uri, std::chrono::milliseconds limit);
    std::optional<EngineError> play();
    void pause();
    // Pauses playback to resume later where it is now.
    void pauseHere();
    // Back to the start; false when the medium cannot seek.
    bool rewind();
    // Everything released: the pipeline to NULL.
    void close();
    // Ends the pipeline for good: once this returns, no callback of the setup runs or will
    // run. An owner whose members the callbacks reach calls it first in its destructor; the
    // playbin's own destructor comes too late for that.
    void shutDown();
    // The bus's news, without blocking.
    News poll();

    // The source element (a reference the caller unrefs), or null.
    GstElement* source() const;
    // Draws the last picture again in the video window (it was uncovered or resized).
    void expose();
    // The loaded medium's picture size in square pixels, when it has pictures.
    std::optional<std::pair<int, int>> videoSize() const;

private:
    // Drops what the bus holds now: news from before a seek or from loading. An error is
    // kept for the next poll.
    void dropOldNews();
    std::optional<EngineError> errorFromBus(std::chrono::milliseconds wait);
    static void onElementSetup(GstElement*, GstElement* element, gpointer self);
    static void onSourceSetup(GstElement*, GstElement* source, gpointer self);
    static void onAboutToFinish(GstElement* playbin, gpointer self);
    void toNull();
    static GstBusSyncReply onSyncMessage(GstBus*, GstMessage* message, gpointer self);
    // The outputs as chosen now; again at a load after a chosen one failed.
    void setSinks();

    PlaybinSetup setup_;
    std::unique_ptr<MidiChain> midi_;
    GstElement* pipeline_ = nullptr;
    GstBus* bus_ = nullptr;
    std::optional<EngineError> pendingError_;
    unsigned sinksChosen_ = 0;
};

// The engine error carried by an ERROR message.
EngineError engineError(GstMessage* errorMessage);

} // namespace platform::media
