/*
 * Builds the pipeline that plays a MIDI song and fits a borrowed synthesizer into its middle. The
 * constructor links the file source to the parser and the conversion to the sound sink, leaving a
 * gap between the two halves. aim fills the gap and names the file; toNull empties it again and
 * returns the synthesizer for the next song.
 */
#include "platform/media/midi_chain.h"

#include "platform/media/midi_synth.h"
#include "platform/media/sinks.h"

#include <utility>

namespace platform::media {

namespace {

// Missing parts and a failed link both come through here as Core errors, the link with a code of
// its own; plainReason has fixed words for the missing plug-in code and passes the link's message
// on.
EngineError missing(const char* message, int code = GST_CORE_ERROR_MISSING_PLUGIN)
{
    return EngineError{.kind = EngineError::Kind::Core, .code = code, .message = message};
}

GstElement* added(GstElement* pipeline, const char* factory)
{
    GstElement* element = gst_element_factory_make(factory, nullptr);
    if (element)
        gst_bin_add(GST_BIN(pipeline), element);
    return element;
}

} // namespace

MidiChain::MidiChain()
{
    pipeline_ = gst_pipeline_new(nullptr);
    // A new pipeline's reference is floating; sinking it makes it ours, to be dropped in the
    // destructor.
    gst_object_ref_sink(pipeline_);
    source_ = added(pipeline_, "filesrc");
    parser_ = added(pipeline_, "midiparse");
    convert_ = added(pipeline_, "audioconvert");
    GstElement* resample = added(pipeline_, "audioresample");
    GstElement* sink = makeAudioSink();
    gst_bin_add(GST_BIN(pipeline_), sink);
    if (!source_ || !parser_ || !convert_ || !resample ||
        !gst_element_link(source_, parser_) ||
        !gst_element_link_many(convert_, resample, sink, nullptr))
        source_ = nullptr;   // incomplete: aim says so
}

MidiChain::~MidiChain()
{
    toNull();
    gst_object_unref(pipeline_);
}

GstElement* MidiChain::pipeline() const
{
    return GST_ELEMENT(gst_object_ref(pipeline_));
}

GstElement* MidiChain::source() const
{
    return source_ ? GST_ELEMENT(gst_object_ref(source_)) : nullptr;
}

std::optional<EngineError> MidiChain::aim(const std::string& uri)
{
    if (!source_)
        return missing("The MIDI parser or the sound conversion is missing.");
    if (!synth_) {
        SynthLack lack = SynthLack::None;
        GstElement* synth = borrowSynth(lack);
        if (!synth) {
            if (lack == SynthLack::SoundFont)
                return EngineError{.kind = EngineError::Kind::Library,
                                   .code = GST_LIBRARY_ERROR_INIT,
                                   .message = "The MIDI synthesizer found no sound font."};
            return missing("The MIDI synthesizer is missing.");
        }
        // The synthesizer comes with a full reference, not a floating one, so the bin takes one of
        // its own and ours survives the removal in toNull.
        gst_bin_add(GST_BIN(pipeline_), synth);
        // Noted before linking, so that after a failed link the next toNull still gives the
        // synthesizer back.
        synth_ = synth;
        if (!gst_element_link_many(parser_, synth_, convert_, nullptr))
            return missing("The MIDI synthesizer cannot be linked.",
                           GST_CORE_ERROR_NEGOTIATION);
    }
    GError* error = nullptr;
    if (!gst_uri_handler_set_uri(GST_URI_HANDLER(source_), uri.c_str(), &error)) {
        EngineError out{.kind = EngineError::Kind::Resource,
                        .code = GST_RESOURCE_ERROR_NOT_FOUND,
                        .message = error ? error->message : "The file cannot be named."};
        if (error)
            g_error_free(error);
        return out;
    }
    return std::nullopt;
}

void MidiChain::toNull()
{
    // Locked, the synthesizer stays ready, its sound font loaded, while the rest goes.
    if (synth_)
        gst_element_set_locked_state(synth_, TRUE);
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    if (!synth_)
        return;
    gst_element_set_state(synth_, GST_STATE_READY);
    // Unlocked again, or the next pipeline it joins could not change its state.
    gst_element_set_locked_state(synth_, FALSE);
    // The bin lets go of its reference and unlinks it; ours goes back with it.
    gst_bin_remove(GST_BIN(pipeline_), synth_);
    giveBackSynth(std::exchange(synth_, nullptr));
}

} // namespace platform::media
