#pragma once
// For the benchmarks: how long a medium takes from "play" to the first buffer reaching its
// sink, through the control and through a bare playbin. Off (and free) unless enabled.
#include <string>

typedef struct _GstElement GstElement;

namespace platform::media {

// Call once, before any medium is opened, for the sinks made from then on to be timed.
void enableFirstBufferClock();
// Starts the clock: the next buffer to reach a timed sink stops it.
void armFirstBufferClock();
// Milliseconds from arming to the first buffer, waiting up to limitMs; -1 if none came.
double waitFirstBufferMs(int limitMs = 5000);

// The same measure on a bare playbin with the same sinks: opened and prerolled, then timed
// from PLAYING to the first buffer. -1 if the file cannot be played.
double barePlaybinFirstBufferMs(const std::string& path, bool withVideo);

// Used by the sink factory.
void watchFirstBuffer(GstElement* sink);

} // namespace platform::media
