#pragma once
// The contents of short sample media, made here so that no media file is committed: a tone
// as a Wave file, MIDI songs, an AVI with picture and sound, and an audio CD image.
#include <string>
#include <vector>

namespace sample_media {

// 16-bit PCM Wave, a 440 Hz tone.
std::string toneWav(double seconds, int sampleRate = 44100, int channels = 2);
// A format 0 MIDI song of a few piano notes, about the given length.
std::string notesMidi(double seconds);
// A MIDI song holding a single System Exclusive message (General MIDI System On) and
// half a second of silence.
std::string sysexOnlyMidi();
// An AVI with an uncompressed picture stream (moving colour bars, 10 frames a second) and
// a 16-bit PCM sound stream, about the given length.
std::string videoAvi(double seconds);

// Raw CD audio (44.1 kHz, 16-bit stereo, little-endian) of tracks of the given lengths,
// each padded to whole 2352-byte sectors, and the cue sheet naming binName.
struct CdImage {
    std::string bin;
    std::string cue;
};
CdImage cdImage(const std::string& binName, const std::vector<double>& trackSeconds);
CdImage cdImage(const std::string& binName, double firstTrackSeconds,
                double secondTrackSeconds);

} // namespace sample_media
