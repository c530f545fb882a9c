#pragma once
// The media fixtures of the tests and benchmarks, written into one folder: good media of
// every kind the player takes, and the broken inputs it must refuse quietly.
#include <string>

namespace fixture_set {

struct Paths {
    std::string wav;             // a 0.5 s tone
    std::string midi;            // a few notes, about 0.75 s
    std::string sysexMidi;       // one System Exclusive message, nothing to hear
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
};

// Writes every fixture into folder (which must exist); throws std::runtime_error when a
// file cannot be written.
Paths write(const std::string& folder);

} // namespace fixture_set
