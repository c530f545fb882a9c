#pragma once
// The media fixtures of the tests and benchmarks, written into one folder: good media of
// every kind the player takes, and the broken inputs it must refuse quietly.
#include <string>

namespace fixture_set {

struct Paths {
    std::string wav;             // a 0.5 s tone
    std::string midi;            // a few notes, about 0.75 s
    std::string sysexMidi;       // one System Exclusive message, nothing to hear
    std::string riffMidi;        // the notes wrapped in a RIFF "RMID" file, named .rmi
    std::string avi;             // picture and sound, 0.6 s
    std::string cue;             // a two-track audio CD image (with its .bin)
    std::string oddName;         // the tone under a name with blanks, '#', '%' and non-ASCII
    std::string cutShortWav;     // the tone cut in the middle of its sound data

    std::string missing;         // named here, never written
    std::string folderNamedWav;  // a folder called x.wav
    std::string truncatedWav;    // cut inside its header
    std::string noiseMidi;       // random bytes named .mid
    std::string emptyAvi;        // no bytes at all
    std::string truncatedAvi;    // cut inside its header
    std::string unknownExtension;// the tone named .xyz
    std::string cueMissingBin;   // a cue sheet whose .bin is not there

    // Files that open without trouble in the engine and play nothing.
    std::string midiHeaderOnly;  // a song cut right after its header
    std::string midiNoTracks;    // a header that declares no tracks, then a track
    std::string midiGarbageTrack;// a header, then one track of random bytes
    std::string waveDataMissing; // the tone's headers: its data chunk declared, none of it there
    std::string aviCutAt4k;      // the video cut at 4 KB, inside its first picture
    std::string emptyMidi;       // a well-formed song of one track that holds nothing
};

// Writes every fixture into folder (which must exist); throws std::runtime_error when a
// file cannot be written.
Paths write(const std::string& folder);

} // namespace fixture_set
