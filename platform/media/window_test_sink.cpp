/*
 * Defines a GStreamer video sink that discards its buffers and remembers the window handle it is
 * given. When the picture's format arrives, setCaps() asks the application for a window; the
 * answer comes back through the overlay interface to setWindowHandle(), which stores it for
 * windowTestSinkHandle(). The two globals are atomic because GStreamer calls the sink from its
 * streaming threads while other threads read them.
 */
#include "platform/media/window_test_sink.h"

#include "platform/media/engine.h"

#include <atomic>
#include <gst/base/gstbasesink.h>
#include <gst/gst.h>
#include <gst/video/videooverlay.h>
#include <mutex>

namespace {

std::atomic<std::uintptr_t> handedWindow{0};
std::atomic<bool> registered{false};

struct WindowTestSink {
    // Must stay the first member: GObject casts the same pointer between this type and its parent.
    GstBaseSink parent;
};

struct WindowTestSinkClass {
    GstBaseSinkClass parent_class;
};

void window_test_sink_overlay_init(GstVideoOverlayInterface* overlay);

G_DEFINE_TYPE_WITH_CODE(WindowTestSink, window_test_sink, GST_TYPE_BASE_SINK,
                        G_IMPLEMENT_INTERFACE(GST_TYPE_VIDEO_OVERLAY,
                                              window_test_sink_overlay_init))

void setWindowHandle(GstVideoOverlay*, guintptr handle) { handedWindow = handle; }

void window_test_sink_overlay_init(GstVideoOverlayInterface* overlay)
{
    overlay->set_window_handle = setWindowHandle;
}

// Where a desktop sink asks for its window: when it learns the picture's format.
gboolean setCaps(GstBaseSink* sink, GstCaps*)
{
    // An application that answers in a synchronous bus handler sets the handle before this call
    // returns.
    gst_video_overlay_prepare_window_handle(GST_VIDEO_OVERLAY(sink));
    return TRUE;
}

GstFlowReturn render(GstBaseSink*, GstBuffer*) { return GST_FLOW_OK; }

void window_test_sink_class_init(WindowTestSinkClass* type)
{
    // The base sink creates its pad from the template named "sink", so that name has to stay.
    static GstStaticPadTemplate sinkPad =
        GST_STATIC_PAD_TEMPLATE("sink", GST_PAD_SINK, GST_PAD_ALWAYS, GST_STATIC_CAPS("video/x-raw"));
    GstElementClass* element = GST_ELEMENT_CLASS(type);
    gst_element_class_add_static_pad_template(element, &sinkPad);
    gst_element_class_set_static_metadata(element, "Window test sink", "Sink/Video",
                                          "Asks for a window and draws nothing", "Quavelin");
    GstBaseSinkClass* base = GST_BASE_SINK_CLASS(type);
    base->set_caps = setCaps;
    base->render = render;
}

void window_test_sink_init(WindowTestSink* sink)
{
    // Makes the base class hold each buffer until its time on the clock, so playback takes its
    // real length although render() returns at once.
    gst_base_sink_set_sync(GST_BASE_SINK(sink), TRUE);
}

} // namespace

namespace platform::media::testing {

void registerWindowTestSink()
{
    static std::once_flag once;
    std::call_once(once, [] {
        ensureEngine();
        // Rank none keeps automatic sink selection from picking it; it has to be asked for by
        // name. If registration fails, registered stays false, and call_once does not try again.
        registered = gst_element_register(nullptr, "windowtestsink", GST_RANK_NONE,
                                          window_test_sink_get_type());
    });
}

bool windowTestSinkRegistered() { return registered; }

std::uintptr_t windowTestSinkHandle() { return handedWindow; }

} // namespace platform::media::testing
