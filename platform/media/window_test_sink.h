#pragma once
// For tests without a display: a video sink that asks for a window to draw in, as the
// desktop's sinks do, and draws nothing, taking real time. Its description is
// "windowtestsink".
#include <cstdint>

namespace platform::media::testing {

// Makes the sink known to the engine (once; later calls do nothing).
void registerWindowTestSink();
// Whether a test made the sink known: only then does a video window get a native handle
// without a display.
bool windowTestSinkRegistered();
// The window handle the last such sink was handed; 0 before any.
std::uintptr_t windowTestSinkHandle();

} // namespace platform::media::testing
