#pragma once
// The media engine, started once for the whole process on first use.

namespace platform::media {

// Initialises GStreamer (once, from any thread) and settles which elements the devices
// get where the engine would choose badly by itself.
void ensureEngine();

} // namespace platform::media
