/*
 * Times how long a medium takes to get its first buffer to a sink, through a probe on the sink's
 * pad, and takes bare playbins through the same steps for comparison. The clock is one set of
 * process-wide atomics, because the probe runs on the engine's streaming threads while the caller
 * waits on its own, so one measurement runs at a time. The order is to enable, make the sinks,
 * arm, let buffers count, then wait, which also disarms. A sink made before enabling gets no
 * probe, so a wait on it runs to its limit and gives -1.
 */
#include "platform/media/engine_bench.h"

#include "platform/media/engine.h"
#include "platform/media/sinks.h"

#include <atomic>
#include <chrono>
#include <gst/gst.h>
#include <thread>

namespace platform::media {

namespace {

std::atomic<bool> enabled{false};
std::atomic<bool> armed{false};
std::atomic<bool> counting{false};
std::atomic<gint64> armedAt{0};
std::atomic<gint64> firstAt{0};

GstPadProbeReturn onBuffer(GstPad*, GstPadProbeInfo*, gpointer)
{
    if (armed.load() && counting.load()) {
        // Zero in firstAt means no buffer yet, so the exchange succeeds for the first buffer alone
        // and later ones leave its time in place.
        gint64 none = 0;
        firstAt.compare_exchange_strong(none, g_get_monotonic_time());
    }
    return GST_PAD_PROBE_OK;
}

} // namespace

void enableFirstBufferClock() { enabled = true; }

void armFirstBufferClock()
{
    armClickClock();
    clickPlays();
}

void armClickClock()
{
    // Counting goes off first: with it still on, a buffer arriving after firstAt is cleared would
    // be taken for the new medium's.
    counting = false;
    firstAt = 0;
    armedAt = g_get_monotonic_time();
    armed = true;
}

void clickPlays() { counting = true; }

double waitFirstBufferMs(int limitMs)
{
    // The probe notes the time itself, so the polling below does not lengthen the result. A limit
    // of 0 hardly waits and serves to disarm the clock.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (firstAt.load() == 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    armed = false;
    const gint64 first = firstAt.load();
    // Microseconds become milliseconds: armed at 1,000,000 with the first buffer at 1,012,500
    // gives 12.5.
    return first ? (first - armedAt.load()) / 1000.0 : -1;
}

void watchFirstBuffer(GstElement* sink)
{
    if (!enabled.load() || !sink)
        return;
    if (GstPad* pad = gst_element_get_static_pad(sink, "sink")) {
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, onBuffer, nullptr, nullptr);
        gst_object_unref(pad);
    }
}

double barePlaybinFirstBufferMs(const std::string& path, bool withVideo)
{
    ensureEngine();
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    if (!playbin)
        return -1;
    g_object_set(playbin, "audio-sink", makeAudioSink(), nullptr);
    if (withVideo)
        g_object_set(playbin, "video-sink", makeVideoSink(), nullptr);
    gchar* uri = gst_filename_to_uri(path.c_str(), nullptr);
    g_object_set(playbin, "uri", uri, nullptr);
    g_free(uri);

    double ms = -1;
    gst_element_set_state(playbin, GST_STATE_PAUSED);
    GstState state = GST_STATE_NULL;
    // Only a finished preroll is timed; a failure or a wait past 5 seconds leaves ms at -1. Arming
    // comes afterwards, so loading is not in the figure.
    if (gst_element_get_state(playbin, &state, nullptr, 5 * GST_SECOND) ==
        GST_STATE_CHANGE_SUCCESS) {
        armFirstBufferClock();
        gst_element_set_state(playbin, GST_STATE_PLAYING);
        ms = waitFirstBufferMs();
    }
    gst_element_set_state(playbin, GST_STATE_NULL);
    gst_object_unref(playbin);
    return ms;
}

struct BarePlayer::Impl {
    GstElement* playbin = nullptr;
    GstBus* bus = nullptr;
    bool playing = false;
};

BarePlayer::BarePlayer() : d(std::make_unique<Impl>())
{
    ensureEngine();
    d->playbin = gst_element_factory_make("playbin", nullptr);
    if (!d->playbin)
        return;
    // Takes over the floating reference of a new element, which the destructor gives back.
    gst_object_ref_sink(d->playbin);
    g_object_set(d->playbin, "audio-sink", makeAudioSink(), "video-sink", makeVideoSink(),
                 nullptr);
    d->bus = gst_element_get_bus(d->playbin);
}

BarePlayer::~BarePlayer()
{
    stop();
    if (d->bus)
        gst_object_unref(d->bus);
    if (d->playbin)
        gst_object_unref(d->playbin);
}

void BarePlayer::stop()
{
    if (!d->playbin)
        return;
    gst_element_set_state(d->playbin, GST_STATE_NULL);
    // Flushing drops the messages still queued, so the end of the last file cannot be taken for
    // the next one's. Until it is switched off again the bus accepts no messages.
    gst_bus_set_flushing(d->bus, TRUE);
    gst_bus_set_flushing(d->bus, FALSE);
    d->playing = false;
}

bool BarePlayer::start(const std::string& path, int limitMs)
{
    stop();
    if (!d->playbin)
        return false;
    gchar* uri = gst_filename_to_uri(path.c_str(), nullptr);
    g_object_set(d->playbin, "uri", uri, nullptr);
    g_free(uri);
    // The steps run in order and stop at the first failure. A wait that runs out is not a failure,
    // so a file still prerolling after limitMs is set to PLAYING all the same.
    if (gst_element_set_state(d->playbin, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE ||
        gst_element_get_state(d->playbin, nullptr, nullptr,
                              static_cast<GstClockTime>(limitMs) * GST_MSECOND) ==
            GST_STATE_CHANGE_FAILURE ||
        gst_element_set_state(d->playbin, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        stop();
        return false;
    }
    d->playing = true;
    return true;
}

bool BarePlayer::playing()
{
    while (d->playing) {
        // Other messages ahead of an end or an error are discarded by the filter, so they do not
        // pile up on the bus.
        GstMessage* message = gst_bus_pop_filtered(
            d->bus, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        if (!message)
            break;
        d->playing = false;
        gst_message_unref(message);
    }
    return d->playing;
}

BareClick::BareClick(const std::string& path, bool withVideo)
{
    ensureEngine();
    playbin_ = gst_element_factory_make("playbin", nullptr);
    if (!playbin_)
        return;
    gst_object_ref_sink(playbin_);
    g_object_set(playbin_, "audio-sink", makeAudioSink(), nullptr);
    if (withVideo)
        g_object_set(playbin_, "video-sink", makeVideoSink(), nullptr);
    gchar* uri = gst_filename_to_uri(path.c_str(), nullptr);
    uri_ = uri ? uri : "";
    g_free(uri);
}

BareClick::~BareClick()
{
    if (playbin_) {
        gst_element_set_state(playbin_, GST_STATE_NULL);
        gst_object_unref(playbin_);
    }
}

double BareClick::clickMs()
{
    if (!playbin_)
        return -1;
    // Started before the old medium is torn down, so that teardown, loading and preroll are all in
    // the figure.
    armClickClock();
    gst_element_set_state(playbin_, GST_STATE_NULL);
    g_object_set(playbin_, "uri", uri_.c_str(), nullptr);
    gst_element_set_state(playbin_, GST_STATE_PAUSED);
    if (gst_element_get_state(playbin_, nullptr, nullptr, 5 * GST_SECOND) !=
        GST_STATE_CHANGE_SUCCESS) {
        waitFirstBufferMs(0);
        return -1;
    }
    clickPlays();
    gst_element_set_state(playbin_, GST_STATE_PLAYING);
    return waitFirstBufferMs();
}

void BareClick::stop()
{
    // PAUSED keeps the medium loaded, which leaves the cost of going to NULL to the next click.
    if (playbin_)
        gst_element_set_state(playbin_, GST_STATE_PAUSED);
}

// Nothing is posted to this bus, so each pop finds it empty. The total is divided by reads, which
// must be above zero: 1,000,000 reads in 50 ms are 50 ns each.
double bareBusReadNs(long reads)
{
    ensureEngine();
    GstBus* bus = gst_bus_new();
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < reads; ++i) {
        if (GstMessage* message = gst_bus_pop(bus))
            gst_message_unref(message);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    gst_object_unref(bus);
    return std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(reads);
}

} // namespace platform::media
