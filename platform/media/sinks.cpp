/*
 * Builds the GStreamer sinks for sound and pictures. Each maker tries the description in its
 * environment variable first, then an automatic sink, with a fakesink to fall back on; pictures go
 * straight to the fakesink when there is no display. Whichever is chosen passes through timed,
 * which hands it to watchFirstBuffer.
 */
#include "platform/media/sinks.h"

#include "platform/media/engine_bench.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>

namespace platform::media {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    // A string cannot be built from null, so an unset variable reads as an empty one; both mean
    // the default.
    return value ? value : "";
}

// A sink description that does not parse is said once per process, not per medium.
void noteBadDescription(const char* variable, const std::string& description,
                        const char* reason)
{
    // Shared by all calls, hence the lock. The text alone is the key, so the same bad text in both
    // variables is said once.
    static std::mutex lock;
    static std::set<std::string> said;
    std::lock_guard guard(lock);
    if (said.insert(description).second)
        std::fprintf(stderr, "quavelin: %s \"%s\" cannot be used (%s); using the default\n",
                     variable, description.c_str(), reason);
}

GstElement* fromDescription(const char* variable)
{
    const std::string description = environment(variable);
    if (description.empty())
        return nullptr;
    GError* error = nullptr;
    // TRUE gives the bin ghost pads for its unlinked pads, so it can be linked like a single sink.
    GstElement* sink = gst_parse_bin_from_description(description.c_str(), TRUE, &error);
    if (error) {
        noteBadDescription(variable, description, error->message);
        g_error_free(error);
        // The parser can report an error and still return an element, which must be released.
        if (sink)
            gst_object_unref(sink);
        return nullptr;
    }
    return sink;
}

GstElement* element(const char* factory, const char* fallbackDescription)
{
    // Null when the plugin that provides the factory is not installed.
    if (GstElement* made = gst_element_factory_make(factory, nullptr))
        return made;
    return gst_parse_bin_from_description(fallbackDescription, TRUE, nullptr);
}

GstElement* timed(GstElement* sink)
{
    watchFirstBuffer(sink);
    return sink;
}

} // namespace

bool haveDisplay()
{
    const std::string qpa = environment("QT_QPA_PLATFORM");
    // Qt's choice outweighs the rest: "offscreen" with DISPLAY set still means no display.
    if (qpa == "offscreen" || qpa == "minimal")
        return false;
    return !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty();
}

GstElement* makeAudioSink()
{
    if (GstElement* sink = fromDescription("QUAVELIN_AUDIO_SINK"))
        return timed(sink);
    return timed(element("autoaudiosink", "fakesink sync=true"));
}

GstElement* makeVideoSink()
{
    if (GstElement* sink = fromDescription("QUAVELIN_VIDEO_SINK"))
        return timed(sink);
    if (haveDisplay())
        return timed(element("autovideosink", "fakesink sync=true"));
    return timed(gst_parse_bin_from_description("fakesink sync=true", TRUE, nullptr));
}

} // namespace platform::media
