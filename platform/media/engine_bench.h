#pragma once
// For the benchmarks: the bare engine to measure the control against. How long a medium
// takes from "play" to the first buffer reaching its sink (the clock is off, and free,
// unless enabled), and what a bare bus read costs.
#include <memory>
#include <string>

typedef struct _GstElement GstElement;

namespace platform::media {

// Call once, before any medium is opened, for the sinks made from then on to be timed.
void enableFirstBufferClock();
// Starts the clock: the next buffer to reach a timed sink stops it.
void armFirstBufferClock();
// Starts the clock for a whole click (close, open, play); buffers count only from
// clickPlays() on, just before "play", so that those of the preroll do not stop it.
void armClickClock();
void clickPlays();
// Milliseconds from arming to the first buffer, waiting up to limitMs; -1 if none came.
double waitFirstBufferMs(int limitMs = 5000);

// The same measure on a bare playbin with the same sinks: opened and prerolled, then timed
// from PLAYING to the first buffer. -1 if the file cannot be played.
double barePlaybinFirstBufferMs(const std::string& path, bool withVideo);

// A bare playbin kept for one medium, with the sinks the control gets, doing a click's
// steps: to NULL, the URI, PAUSED and the wait for the preroll, PLAYING.
class BareClick {
public:
    BareClick(const std::string& path, bool withVideo);
    ~BareClick();
    BareClick(const BareClick&) = delete;
    BareClick& operator=(const BareClick&) = delete;
    // Milliseconds from the click to the first buffer played; -1 if the file cannot play.
    double clickMs();
    // Stops where it is, untimed, as "stop" leaves the control's device before the next click.
    void stop();

private:
    GstElement* playbin_ = nullptr;
    std::string uri_;
};

// Nanoseconds per non-blocking read of an empty bus, the engine's share of a mode read.
double bareBusReadNs(long reads);

// A bare playbin kept for a run, as a plain player keeps one, with the same sinks as the
// control: each start takes it to NULL, names the file, waits a bounded time for it to
// preroll or fail, as gst-play does, and plays.
class BarePlayer {
public:
    BarePlayer();
    ~BarePlayer();
    BarePlayer(const BarePlayer&) = delete;
    BarePlayer& operator=(const BarePlayer&) = delete;
    // False when the file could not be started.
    bool start(const std::string& path, int limitMs = 5000);
    // Still playing: the bus is read without blocking for the end or an error.
    bool playing();
    // Back to NULL.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Used by the sink factory.
void watchFirstBuffer(GstElement* sink);

} // namespace platform::media
