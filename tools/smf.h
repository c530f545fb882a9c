#pragma once
// A small Standard MIDI File writer: one track of timed messages, written as format 0.
#include <cstdint>
#include <string>
#include <vector>

namespace smf {

class Track {
public:
    // A channel message (status byte first), deltaTicks after the previous event. Every
    // message carries its own status byte: no running status, so the file reads plainly.
    void message(std::uint32_t deltaTicks, const std::vector<std::uint8_t>& bytes);
    // A System Exclusive message, given complete from F0 to F7.
    void sysex(std::uint32_t deltaTicks, const std::vector<std::uint8_t>& bytes);
    // Set Tempo meta event, in microseconds per quarter note.
    void tempo(std::uint32_t deltaTicks, std::uint32_t microsecondsPerQuarter);
    // The End of Track meta event that closes the track; written by format0 when missing.
    void end(std::uint32_t deltaTicks);

    // The track's MTrk chunk.
    std::string chunk() const;

private:
    void delta(std::uint32_t ticks);
    std::string events_;
    bool ended_ = false;
};

// A variable-length quantity as the file format writes delta times and lengths.
std::string variableLength(std::uint32_t value);

// A complete format 0 file: the MThd header and the one track.
std::string format0(const Track& track, std::uint16_t ticksPerQuarter);

} // namespace smf
