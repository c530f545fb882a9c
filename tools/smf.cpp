/*
 * Writes MIDI events straight into their file bytes. Each Track method checks its input, then
 * calls delta() for the time and appends the event, so events must be added in playing order.
 * After end() the track takes no more of them, and format0() puts the file header before the
 * finished chunk.
 */
#include "tools/smf.h"

#include "tools/bytes.h"

#include <stdexcept>

namespace smf {

std::string variableLength(std::uint32_t value)
{
    if (value > 0x0FFFFFFF)
        throw std::invalid_argument("MIDI variable-length value too large");
    // Seven bits a byte, built from the last byte forwards; the high bit marks every byte but the
    // last. 200 becomes 81 48, and 0 still gives one byte.
    std::string out(1, static_cast<char>(value & 0x7F));
    while (value >>= 7)
        out.insert(out.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return out;
}

void Track::delta(std::uint32_t ticks)
{
    if (ended_)
        throw std::logic_error("MIDI event after End of Track");
    events_ += variableLength(ticks);
}

void Track::message(std::uint32_t deltaTicks, const std::vector<std::uint8_t>& bytes)
{
    if (bytes.empty() || bytes.front() < 0x80 || bytes.front() >= 0xF0)
        throw std::invalid_argument("MIDI channel message needs a channel status byte");
    delta(deltaTicks);
    events_.append(bytes.begin(), bytes.end());
}

void Track::sysex(std::uint32_t deltaTicks, const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 2 || bytes.front() != 0xF0 || bytes.back() != 0xF7)
        throw std::invalid_argument("System Exclusive message must run from F0 to F7");
    // Follows the check, so a rejected message leaves no stray delta time in the track.
    delta(deltaTicks);
    events_ += static_cast<char>(0xF0);
    // The length counts what follows F0, the closing F7 included.
    events_ += variableLength(static_cast<std::uint32_t>(bytes.size() - 1));
    events_.append(bytes.begin() + 1, bytes.end());
}

void Track::tempo(std::uint32_t deltaTicks, std::uint32_t microsecondsPerQuarter)
{
    delta(deltaTicks);
    events_ += "\xFF\x51\x03";
    // Three bytes, highest first: 500000 is written as 07 A1 20.
    events_ += static_cast<char>((microsecondsPerQuarter >> 16) & 0xFF);
    events_ += static_cast<char>((microsecondsPerQuarter >> 8) & 0xFF);
    events_ += static_cast<char>(microsecondsPerQuarter & 0xFF);
}

void Track::end(std::uint32_t deltaTicks)
{
    delta(deltaTicks);
    events_ += std::string("\xFF\x2F\x00", 3);
    ended_ = true;
}

std::string Track::chunk() const
{
    // Works on a copy, so an open track gets its closing event in the output only and can still
    // take events afterwards.
    std::string events = events_;
    if (!ended_)
        events += std::string("\x00\xFF\x2F\x00", 4);
    std::string out = "MTrk";
    bytes::putBE32(out, static_cast<std::uint32_t>(events.size()));
    return out + events;
}

std::string format0(const Track& track, std::uint16_t ticksPerQuarter)
{
    std::string out = "MThd";
    // The header's length: three 16-bit fields follow.
    bytes::putBE32(out, 6);
    bytes::putBE16(out, 0);                 // format 0
    bytes::putBE16(out, 1);                 // one track
    bytes::putBE16(out, ticksPerQuarter);
    return out + track.chunk();
}

} // namespace smf
