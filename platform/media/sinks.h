#pragma once
// Where the sound and the pictures go: the sink descriptions named by QUAVELIN_AUDIO_SINK
// and QUAVELIN_VIDEO_SINK, else the desktop's own, chosen once per run and again only when
// the chosen one fails.
#include "platform/media/playbin.h"

#include <gst/gst.h>

#include <optional>
#include <string>

namespace platform::media {

// A new sink element (floating reference), never null. With no sound output that opens, a
// fake sink that still takes real time.
GstElement* makeAudioSink();
// Without a display, a fake sink that still takes real time: the engine's own choice can
// crash the process then.
GstElement* makeVideoSink();

// For a video sink that draws in a window of ours: the window's events are ours to handle,
// so the sink keeps no thread polling for them (its poll delays every stop by up to 50 ms).
void leaveWindowEventsToUs(GstElement* videoSink);

// When no sound output opens: why, in words for the user.
std::optional<std::string> missingSoundOutput();
// The engine reported an error. When an output failed in use and it is a chosen one, the
// sinks made from now on are of another kind.
void noteOutputError(const EngineError& error);
// Changes whenever a chosen output is dropped: the sinks made before are then stale.
unsigned outputsGeneration();

} // namespace platform::media
