#pragma once
// For the benchmarks: the bare engine to measure the control against. How long a medium
// takes from "play" to the first buffer reaching its sink (the clock is off, and free,
// unless enabled), and what a bare bus read costs.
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

// A bare playbin kept for one medium, with the sinks the control gets (the one an automatic
// sink would settle on, where it is one), doing a click's steps: to NULL, the URI, PAUSED
// and the wait for the preroll, PLAYING.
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

// Used by the sink factory.
void watchFirstBuffer(GstElement* sink);

} // namespace platform::media
