#pragma once
// The MIDI synthesizers of the run, each with the sound font loaded, lent to one song at a
// time. A synthesizer loads its sound font when it starts: some 40 ms of processor time and
// megabytes that the allocator keeps, and a team of helper threads that stays with the thread
// that loaded it for as long as that thread lives. Made once, on a thread of its own that ends
// at once, a synthesizer costs that once per run, not once per song.

typedef struct _GstElement GstElement;

namespace platform::media {

enum class SynthLack { None, Synthesizer, SoundFont };

// A synthesizer (ready, outside any bin) for the caller alone until given back: an idle one,
// or a new one when all are lent. Null when none can be made, and lack says why.
GstElement* borrowSynth(SynthLack& lack);
// Back to the idle ones; it must be ready and outside any bin.
void giveBackSynth(GstElement* synth);

// How many synthesizers the run has made (each loaded the sound font once).
int synthsMade();

} // namespace platform::media
