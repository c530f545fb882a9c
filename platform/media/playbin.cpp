/*
 * Runs one GStreamer pipeline, playbin or a MidiChain, for a single medium at a time. load takes
 * it through READY to PAUSED, play and the pauses move it from there, and close brings it back to
 * NULL for the next load. The engine's threads post messages to the bus, and poll gathers them
 * into News on the caller's thread. An error met while other messages are being dropped waits in
 * pendingError_ and is reported first. The engine's callbacks hold a bare pointer to this object,
 * so shutDown cuts them off before the pipeline goes.
 */
#include "platform/media/playbin.h"

#include "platform/media/engine.h"
#include "platform/media/midi_chain.h"
#include "platform/media/sinks.h"

#include <gst/video/video.h>
#include <gst/video/videooverlay.h>

#include <utility>

namespace platform::media {

namespace {

// playbin's GstPlayFlags (the type lives in the plug-in, not in a header).
constexpr guint PlayVideo = 1u << 0;
constexpr guint PlayAudio = 1u << 1;
constexpr guint SoftVolume = 1u << 4;
constexpr guint Deinterlace = 1u << 9;
constexpr guint SoftColorBalance = 1u << 10;

// The domains are quarks registered at run time, not constants, so a switch cannot be used. The
// kind must travel with the code, as each domain numbers its codes on its own.
EngineError::Kind kindOf(GQuark domain)
{
    if (domain == GST_CORE_ERROR)
        return EngineError::Kind::Core;
    if (domain == GST_LIBRARY_ERROR)
        return EngineError::Kind::Library;
    if (domain == GST_RESOURCE_ERROR)
        return EngineError::Kind::Resource;
    if (domain == GST_STREAM_ERROR)
        return EngineError::Kind::Stream;
    return EngineError::Kind::Other;
}

} // namespace

// Copies what it needs into strings, so the result outlives the message, which stays the caller's
// to unref.
EngineError engineError(GstMessage* message)
{
    GError* error = nullptr;
    gchar* detail = nullptr;
    gst_message_parse_error(message, &error, &detail);
    EngineError out;
    if (error) {
        out.kind = kindOf(error->domain);
        out.code = error->code;
        out.message = error->message ? error->message : "";
        g_error_free(error);
    }
    if (detail) {
        out.detail = detail;
        g_free(detail);
    }
    GstObject* source = GST_MESSAGE_SRC(message);
    out.fromSink = source && GST_IS_ELEMENT(source) &&
                   GST_OBJECT_FLAG_IS_SET(source, GST_ELEMENT_FLAG_SINK);
    if (out.fromSink)
        if (GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(source)))
            out.output = GST_OBJECT_NAME(factory);
    return out;
}

Playbin::Playbin(PlaybinSetup setup) : setup_(std::move(setup))
{
    ensureEngine();
    if (setup_.midiSong) {
        midi_ = std::make_unique<MidiChain>();
        // A reference of our own, so shutDown can unref it as it does a playbin; midi_ holds
        // another.
        pipeline_ = midi_->pipeline();
        bus_ = gst_element_get_bus(pipeline_);
        return;
    }
    pipeline_ = gst_element_factory_make("playbin", nullptr);
    // Left null, with no bus either; load then reports the missing element.
    if (!pipeline_)
        return;
    gst_object_ref_sink(pipeline_);
    // This replaces playbin's default set, so what is not named stays off, subtitles among them.
    // Sound alone gives 2 + 16 = 18; video adds 1 + 512 + 1024, which makes 1555.
    guint flags = PlayAudio | SoftVolume;
    if (setup_.video)
        flags |= PlayVideo | Deinterlace | SoftColorBalance;
    g_object_set(pipeline_, "flags", flags, nullptr);
    setSinks();
    // A signal is connected only when its hook is set, since the handlers call the hook unchecked
    // and an empty std::function throws.
    if (setup_.elementMade)
        g_signal_connect(pipeline_, "element-setup", G_CALLBACK(onElementSetup), this);
    if (setup_.sourceMade)
        g_signal_connect(pipeline_, "source-setup", G_CALLBACK(onSourceSetup), this);
    if (setup_.aboutToFinish)
        g_signal_connect(pipeline_, "about-to-finish", G_CALLBACK(onAboutToFinish), this);
    bus_ = gst_element_get_bus(pipeline_);
    if (setup_.videoWindow)
        gst_bus_set_sync_handler(bus_, onSyncMessage, this, nullptr);
}

void Playbin::setSinks()
{
    // Read before the sinks are made: should the choice change meanwhile, the numbers differ at
    // the next load and the sinks are made again.
    sinksChosen_ = outputsGeneration();
    g_object_set(pipeline_, "audio-sink", makeAudioSink(), nullptr);
    if (setup_.video) {
        GstElement* video = makeVideoSink();
        if (setup_.videoWindow)
            leaveWindowEventsToUs(video);
        g_object_set(pipeline_, "video-sink", video, nullptr);
    } else
        g_object_set(pipeline_, "video-sink", gst_element_factory_make("fakesink", nullptr),
                     nullptr);
}

Playbin::~Playbin() { shutDown(); }

void Playbin::shutDown()
{
    if (pipeline_) {
        // No callback starts after the disconnect; one already running on a streaming
        // thread has ended when NULL is reached, since that stops every streaming thread.
        g_signal_handlers_disconnect_by_data(pipeline_, this);
        if (bus_)
            gst_bus_set_sync_handler(bus_, nullptr, nullptr, nullptr);
        toNull();
        // With the pointer null a second call finds nothing to undo, so an owner may call shutDown
        // before the destructor does.
        gst_object_unref(std::exchange(pipeline_, nullptr));
    }
    if (bus_)
        gst_object_unref(std::exchange(bus_, nullptr));
    pendingError_.reset();
}

void Playbin::onElementSetup(GstElement*, GstElement* element, gpointer self)
{
    static_cast<Playbin*>(self)->setup_.elementMade(element);
}

void Playbin::onSourceSetup(GstElement*, GstElement* source, gpointer self)
{
    static_cast<Playbin*>(self)->setup_.sourceMade(source);
}

void Playbin::onAboutToFinish(GstElement* playbin, gpointer self)
{
    static_cast<Playbin*>(self)->setup_.aboutToFinish(playbin);
}

// Runs on the posting thread, before the message would reach the queue, so the window handle is
// set by the time the video output goes on.
GstBusSyncReply Playbin::onSyncMessage(GstBus*, GstMessage* message, gpointer self)
{
    if (!gst_is_video_overlay_prepare_window_handle_message(message))
        return GST_BUS_PASS;
    const guintptr window = static_cast<Playbin*>(self)->setup_.videoWindow();
    if (!window)
        return GST_BUS_PASS;
    gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(GST_MESSAGE_SRC(message)), window);
    // A handler that answers DROP owns the message and must release it.
    gst_message_unref(message);
    return GST_BUS_DROP;
}

std::optional<EngineError> Playbin::errorFromBus(std::chrono::milliseconds wait)
{
    if (pendingError_)
        return std::exchange(pendingError_, std::nullopt);
    // Messages of other types met on the way are discarded by this call. A wait of 100 ms becomes
    // 100,000,000 ns.
    GstMessage* message = gst_bus_timed_pop_filtered(
        bus_, static_cast<GstClockTime>(wait.count()) * GST_MSECOND, GST_MESSAGE_ERROR);
    if (!message)
        return std::nullopt;
    EngineError error = engineError(message);
    gst_message_unref(message);
    return error;
}

std::optional<EngineError> Playbin::load(const std::string& uri,
                                         std::chrono::milliseconds limit)
{
    if (!pipeline_)
        return EngineError{.kind = EngineError::Kind::Core,
                           .code = GST_CORE_ERROR_MISSING_PLUGIN,
                           .message = "The playbin element is missing."};
    close();
    if (!midi_ && sinksChosen_ != outputsGeneration())
        setSinks();
    // The argument is evaluated before the call, so the error is off the bus before close flushes
    // it. Where none was found a general one is made up, as an empty return would mean success.
    auto failed = [&](std::optional<EngineError> error) {
        close();
        if (!error)
            error = EngineError{.kind = EngineError::Kind::Core,
                                .code = GST_CORE_ERROR_STATE_CHANGE,
                                .message = "The medium could not be started."};
        return error;
    };
    if (gst_element_set_state(pipeline_, GST_STATE_READY) == GST_STATE_CHANGE_FAILURE)
        return failed(errorFromBus(std::chrono::milliseconds(100)));
    // aim belongs after READY and before PAUSED: the file source refuses a new URI once it is
    // running, and the borrowed synthesizer is itself at READY when it joins.
    if (midi_) {
        if (auto error = midi_->aim(uri))
            return failed(error);
    } else {
        g_object_set(pipeline_, "uri", uri.c_str(), nullptr);
    }

    switch (gst_element_set_state(pipeline_, GST_STATE_PAUSED)) {
    case GST_STATE_CHANGE_FAILURE:
        return failed(errorFromBus(std::chrono::milliseconds(100)));
    case GST_STATE_CHANGE_NO_PREROLL:     // a live source: nothing to wait for
    case GST_STATE_CHANGE_SUCCESS:
        dropOldNews();
        return std::nullopt;
    case GST_STATE_CHANGE_ASYNC:
        break;
    }
    // Still prerolling: wait, within the limit, for it to be ready or to fail. An error
    // on the bus fails the pending change, and the error stays on the bus to be read.
    switch (gst_element_get_state(pipeline_, nullptr, nullptr,
                                  static_cast<GstClockTime>(limit.count()) * GST_MSECOND)) {
    case GST_STATE_CHANGE_SUCCESS:
    case GST_STATE_CHANGE_NO_PREROLL:
        dropOldNews();
        return std::nullopt;
    case GST_STATE_CHANGE_FAILURE:
        return failed(errorFromBus(std::chrono::milliseconds(100)));
    case GST_STATE_CHANGE_ASYNC:
        break;
    }
    // The message gives whole seconds, rounded down: a limit of 5000 ms reads as 5, and so does
    // 5999.
    return failed(EngineError{.kind = EngineError::Kind::Core,
                              .code = GST_CORE_ERROR_STATE_CHANGE,
                              .message = "It did not get ready within " +
                                         std::to_string(limit.count() / 1000) +
                                         " seconds (it may be damaged)."});
}

std::optional<EngineError> Playbin::play()
{
    if (!pipeline_)
        return std::nullopt;
    if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        auto error = errorFromBus(std::chrono::milliseconds(100));
        close();
        if (!error)
            error = EngineError{.kind = EngineError::Kind::Core,
                                .code = GST_CORE_ERROR_STATE_CHANGE,
                                .message = "Playback could not be started."};
        return error;
    }
    return std::nullopt;
}

void Playbin::pause()
{
    if (pipeline_)
        gst_element_set_state(pipeline_, GST_STATE_PAUSED);
}

void Playbin::pauseHere()
{
    if (!pipeline_)
        return;
    gint64 position = 0;
    // Asked before the pause, since afterwards the sink may already have run on.
    const bool known = gst_element_query_position(pipeline_, GST_FORMAT_TIME, &position);
    // Paused at once after PLAYING, a sink may still hold its first buffer; it then
    // renders the rest without waiting for the clock, and the medium is spent while
    // paused. The change completes at once exactly then: go back to where it was.
    if (gst_element_set_state(pipeline_, GST_STATE_PAUSED) == GST_STATE_CHANGE_SUCCESS &&
        known &&
        gst_element_seek_simple(
            pipeline_, GST_FORMAT_TIME,
            static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE), position))
        dropOldNews();
}

bool Playbin::rewind()
{
    if (!pipeline_)
        return false;
    // A flushing seek leaves the pipeline paused or playing as it was. When it fails, the queued
    // messages stay for poll.
    const bool done = gst_element_seek_simple(
        pipeline_, GST_FORMAT_TIME,
        static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), 0);
    if (done)
        dropOldNews();
    return done;
}

void Playbin::dropOldNews()
{
    // A flushing seek has stopped the old stream when it returns, so an end of stream
    // queued by then belongs to it; a stream start queued while loading is the medium's
    // own first, not news.
    while (GstMessage* message = gst_bus_pop(bus_)) {
        // Only the first error is kept; one already waiting is not replaced.
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR && !pendingError_)
            pendingError_ = engineError(message);
        gst_message_unref(message);
    }
}

void Playbin::toNull()
{
    // The chain has its own way down, which keeps the synthesizer at READY; setting the whole
    // pipeline to NULL here would take the synthesizer down with it.
    if (midi_)
        midi_->toNull();
    else
        gst_element_set_state(pipeline_, GST_STATE_NULL);
}

void Playbin::close()
{
    if (!pipeline_)
        return;
    toNull();
    // What the bus holds is about the medium just let go.
    gst_bus_set_flushing(bus_, TRUE);
    // Flushing empties the queue but also refuses new messages, so it must be switched off again.
    gst_bus_set_flushing(bus_, FALSE);
    pendingError_.reset();
}

News Playbin::poll()
{
    News news;
    // An error set aside earlier wins over those on the bus; otherwise the loop keeps the first it
    // meets. A queue of STREAM_START, STREAM_START, EOS gives streamStarts 2 and ended true.
    if (pendingError_)
        news.error = std::exchange(pendingError_, std::nullopt);
    if (!bus_)
        return news;
    while (GstMessage* message = gst_bus_pop(bus_)) {
        switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_EOS:
            news.ended = true;
            break;
        case GST_MESSAGE_ERROR:
            if (!news.error)
                news.error = engineError(message);
            break;
        case GST_MESSAGE_STREAM_START:
            ++news.streamStarts;
            break;
        default:
            break;
        }
        gst_message_unref(message);
    }
    return news;
}

void Playbin::expose()
{
    if (pipeline_ && setup_.videoWindow)
        gst_video_overlay_expose(GST_VIDEO_OVERLAY(pipeline_));
}

std::optional<std::pair<int, int>> Playbin::videoSize() const
{
    GstPad* pad = nullptr;
    if (pipeline_)
        g_signal_emit_by_name(pipeline_, "get-video-pad", 0, &pad);
    if (!pad)
        return std::nullopt;
    std::optional<std::pair<int, int>> size;
    if (GstCaps* caps = gst_pad_get_current_caps(pad)) {
        GstVideoInfo info;
        // Pixels need not be square: 720 by 576 with a pixel ratio of 16 to 15 gives 720 * 16 / 15
        // = 768 by 576. Only the width is scaled.
        if (gst_video_info_from_caps(&info, caps) && info.width > 0 && info.height > 0)
            size = std::pair{static_cast<int>(gst_util_uint64_scale_int(
                                 info.width, info.par_n, info.par_d > 0 ? info.par_d : 1)),
                             info.height};
        gst_caps_unref(caps);
    }
    gst_object_unref(pad);
    return size;
}

GstElement* Playbin::source() const
{
    if (midi_)
        return midi_->source();
    GstElement* source = nullptr;
    // g_object_get adds a reference, so the caller unrefs the result just as with the MIDI source.
    if (pipeline_)
        g_object_get(pipeline_, "source", &source, nullptr);
    return source;
}

} // namespace platform::media
