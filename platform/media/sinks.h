#pragma once
// Where the sound and the pictures go: the sink descriptions named by
// QUAVELIN_AUDIO_SINK and QUAVELIN_VIDEO_SINK, else the desktop's own.
#include <gst/gst.h>

namespace platform::media {

// A new sink element (floating reference), never null.
GstElement* makeAudioSink();
// With a display: autovideosink, which plays in a window of its own. Without one, a fake
// sink that still takes real time, since autovideosink can crash the process then.
GstElement* makeVideoSink();

// Whether there is a display to show video on (X or Wayland, and Qt not headless).
bool haveDisplay();

} // namespace platform::media
