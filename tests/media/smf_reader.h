#pragma once
// Reads a Standard MIDI File back into its events, written independently of our writer so
// that the tests check the bytes, not the writer against itself.
#include <cstdint>
#include <string>
#include <vector>

namespace smf_reader {

struct Event {
    std::uint32_t tick = 0;              // from the start of the track
    std::vector<std::uint8_t> bytes;     // a channel message, or a SysEx from F0 to F7
    bool meta = false;                   // a meta event: bytes are FF, type, data
};

struct Song {
    int format = -1;
    int tracks = 0;
    int division = 0;
    std::vector<std::vector<Event>> trackEvents;
    std::string problem;                 // empty when the file read cleanly
};

Song read(const std::string& bytes);
Song readFile(const std::string& path);

} // namespace smf_reader
