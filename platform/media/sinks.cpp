/*
 * Makes the GStreamer sinks for sound and pictures. A description comes from an environment
 * variable if it can be made into an element, otherwise from the shared OutputChoice, which opens
 * candidates on trial through openOnTrial. An output error reported later goes back to that
 * choice, and the generation number shows that sinks made earlier are stale. The choice and the
 * remembered verdicts are shared by the whole process, so the public functions that use them take
 * one lock.
 */
#include "platform/media/sinks.h"

#include "platform/media/engine_bench.h"
#include "platform/media/plain_reason.h"
#include "platform/media/sink_choice.h"

#include <QGuiApplication>
#include <gst/video/videooverlay.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <map>
#include <set>
#include <string>

namespace platform::media {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Guards the static data inside sayOnce, named and outputs, which do not lock by themselves. The
// mutex is not recursive, so a function that holds it must not call another that takes it. It
// stays held during trials, and other callers wait until the sink has opened or failed.
std::mutex lock;

// Said once per process, not per medium.
void sayOnce(const std::string& text)
{
    static std::set<std::string> said;
    if (said.insert(text).second)
        std::fprintf(stderr, "quavelin: %s\n", text.c_str());
}

// A plain factory name makes that element itself, so that a failure names it; anything
// else is a bin with ghost pads.
GstElement* fromDescription(const std::string& description, GError** error)
{
    // The lookup returns a reference that has to be given back. If the factory is found but makes
    // nothing, the name is still parsed as a description.
    if (GstElementFactory* factory = gst_element_factory_find(description.c_str())) {
        GstElement* made = gst_element_factory_create(factory, nullptr);
        gst_object_unref(factory);
        if (made)
            return made;
    }
    return gst_parse_bin_from_description(description.c_str(), TRUE, error);
}

// Opens the sink as far as READY, where outputs connect to their server, device or display.
std::string openOnTrial(const std::string& description)
{
    GError* error = nullptr;
    GstElement* sink = fromDescription(description, &error);
    // The parser can report an error and still return an element, so both are released here.
    if (error) {
        const std::string why = asClause(error->message);
        g_error_free(error);
        if (sink)
            gst_object_unref(sink);
        return why;
    }
    if (!sink)
        return "it is not installed";
    // A new element has a floating reference; sinking it makes this function the owner, and the
    // unref at the end destroys it.
    gst_object_ref_sink(sink);
    // The element stands outside any pipeline and has no bus of its own. Without this one, the
    // message that explains a failed opening would be lost.
    GstBus* bus = gst_bus_new();
    gst_element_set_bus(sink, bus);
    std::string why;
    if (gst_element_set_state(sink, GST_STATE_READY) == GST_STATE_CHANGE_FAILURE) {
        why = "it does not open";
        if (GstMessage* message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR)) {
            const EngineError failure = engineError(message);
            if (!failure.message.empty())
                why = asClause(failure.message);
            gst_message_unref(message);
        }
    }
    // GStreamer requires an element to be back in the NULL state before its last reference goes;
    // this also closes the device that the trial opened.
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_element_set_bus(sink, nullptr);
    gst_object_unref(bus);
    gst_object_unref(sink);
    return why;
}

OutputChoice& outputs()
{
    static OutputChoice choice(openOnTrial);
    return choice;
}

// Before the Qt application exists, the platform is taken from the variable that Qt itself would
// read.
Display display()
{
    const std::string toolkit = qGuiApp ? QGuiApplication::platformName().toStdString()
                                        : environment("QT_QPA_PLATFORM");
    return displayOf(toolkit, !environment("DISPLAY").empty(),
                     !environment("WAYLAND_DISPLAY").empty());
}

// The description the variable names, when it can be made; a bad one is said once and the
// default is used.
std::string named(const char* variable)
{
    const std::string description = environment(variable);
    if (description.empty())
        return {};
    // Verdicts are kept by description, not by variable. The element is only made here and not
    // opened, so a description that passes can still fail when it is used.
    static std::map<std::string, bool> usable;
    auto known = usable.find(description);
    if (known == usable.end()) {
        GError* error = nullptr;
        GstElement* sink = fromDescription(description, &error);
        // The element was wanted only for the test; taking over its floating reference and
        // dropping it destroys it.
        if (sink)
            gst_object_unref(gst_object_ref_sink(sink));
        known = usable.emplace(description, sink && !error).first;
        if (!known->second)
            sayOnce(std::string(variable) + " \"" + description + "\" cannot be used (" +
                    (error ? asClause(error->message) : std::string("it is not installed")) +
                    "); using the default");
        if (error)
            g_error_free(error);
    }
    return known->second ? description : std::string();
}

// A description that yields no element at this point is replaced by the fake sink, so that the
// pipeline still gets something to play into.
GstElement* made(const Output& output)
{
    GstElement* sink = fromDescription(output.description, nullptr);
    if (!sink)
        sink = gst_parse_bin_from_description(FakeSink, TRUE, nullptr);
    watchFirstBuffer(sink);
    return sink;
}

} // namespace

GstElement* makeAudioSink()
{
    // A missing sound output is not said here; callers get the reason from missingSoundOutput.
    std::lock_guard guard(lock);
    return made(outputs().audio(named("QUAVELIN_AUDIO_SINK")));
}

GstElement* makeVideoSink()
{
    std::lock_guard guard(lock);
    const Output output = outputs().video(named("QUAVELIN_VIDEO_SINK"), display());
    if (output.missing)
        sayOnce(output.why);
    return made(output);
}

void leaveWindowEventsToUs(GstElement* videoSink)
{
    // Not every sink has these properties, and GObject warns when an unknown one is set, so each
    // is looked up first.
    auto quiet = [](GstElement* element) {
        for (const char* property : {"handle-events", "handle-expose"})
            if (g_object_class_find_property(G_OBJECT_GET_CLASS(element), property))
                g_object_set(element, property, FALSE, nullptr);
    };
    quiet(videoSink);
    // When the description made a bin, the element that draws sits inside it. The lookup returns a
    // reference of its own, which is released after use.
    if (GST_IS_BIN(videoSink))
        if (GstElement* inner = gst_bin_get_by_interface(GST_BIN(videoSink), GST_TYPE_VIDEO_OVERLAY)) {
            quiet(inner);
            gst_object_unref(inner);
        }
}

std::optional<std::string> missingSoundOutput()
{
    std::lock_guard guard(lock);
    // This asks the same remembered choice as makeAudioSink, so the answer fits the sinks being
    // made; the first call may run the trials.
    const Output output = outputs().audio(named("QUAVELIN_AUDIO_SINK"));
    if (output.missing)
        return output.why;
    return std::nullopt;
}

void noteOutputError(const EngineError& error)
{
    // So a sink says that the user closed the window it opened for itself: it works.
    const bool windowClosed = error.kind == EngineError::Kind::Resource &&
                              error.code == GST_RESOURCE_ERROR_NOT_FOUND;
    // Dropping a sink because its window was closed would rule out a working output for the rest
    // of the run.
    if (!error.fromSink || windowClosed)
        return;
    std::lock_guard guard(lock);
    outputs().failed(error.output);
}

unsigned outputsGeneration()
{
    std::lock_guard guard(lock);
    return outputs().generation();
}

} // namespace platform::media
