#include "platform/media/midi_synth.h"

#include "platform/media/engine.h"

#include <gst/gst.h>

#include <mutex>
#include <thread>
#include <vector>

namespace platform::media {

namespace {

// fluiddec's default gain of 0.2 leaves a song some 12 dB below a Wave file; 0.8 brings
// a busy General MIDI song to about -3 dB at its peaks without clipping.
constexpr double SynthGain = 0.8;

struct Shelf {
    std::mutex lock;
    std::vector<GstElement*> idle;   // our references
    int made = 0;
};

// Kept to the end of the process, like the engine's own registry.
Shelf& shelf()
{
    static auto* made = new Shelf;
    return *made;
}

GstElement* makeSynth(SynthLack& lack)
{
    GstElement* synth = gst_element_factory_make("fluiddec", nullptr);
    if (!synth) {
        lack = SynthLack::Synthesizer;
        return nullptr;
    }
    gst_object_ref_sink(synth);
    g_object_set(synth, "synth-gain", SynthGain, nullptr);
    // Ready means the sound font is loaded; its loading threads end with this thread.
    bool loaded = false;
    std::thread([&] {
        loaded = gst_element_set_state(synth, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
    }).join();
    if (!loaded) {
        gst_element_set_state(synth, GST_STATE_NULL);
        gst_object_unref(synth);
        lack = SynthLack::SoundFont;
        return nullptr;
    }
    return synth;
}

} // namespace

GstElement* borrowSynth(SynthLack& lack)
{
    lack = SynthLack::None;
    ensureEngine();
    Shelf& s = shelf();
    std::lock_guard guard(s.lock);
    if (!s.idle.empty()) {
        GstElement* synth = s.idle.back();
        s.idle.pop_back();
        return synth;
    }
    GstElement* synth = makeSynth(lack);
    if (synth)
        ++s.made;
    return synth;
}

void giveBackSynth(GstElement* synth)
{
    if (!synth)
        return;
    Shelf& s = shelf();
    std::lock_guard guard(s.lock);
    s.idle.push_back(synth);
}

int synthsMade()
{
    Shelf& s = shelf();
    std::lock_guard guard(s.lock);
    return s.made;
}

} // namespace platform::media
