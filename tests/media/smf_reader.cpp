/*
 * Splits a MIDI file into chunks and each track chunk into timed events. read() checks the header,
 * then walks from chunk to chunk by their lengths, handing each track to readTrack() through a
 * Cursor that is bounded by that track's end. Failures do not throw: the cursor remembers that it
 * ran out of bytes, readTrack() turns this into a problem text, and read() returns at the first
 * problem with what it has gathered so far. Callers must therefore look at the problem text before
 * they trust the events.
 */
#include "tests/media/smf_reader.h"

#include <fstream>
#include <sstream>

namespace smf_reader {

namespace {

// A bounded read position. Reading at the end yields 0 and clears ok_, which is never set again,
// so a caller can read a whole event and check once. It holds a reference, so the string must
// outlive it.
class Cursor {
public:
    Cursor(const std::string& bytes, size_t begin, size_t end)
        : bytes_(bytes), at_(begin), end_(end) {}
    bool done() const { return at_ >= end_; }
    bool ok() const { return ok_; }
    std::uint8_t byte()
    {
        if (at_ >= end_) {
            ok_ = false;
            return 0;
        }
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    // Most significant byte first: 0x01 0xE0 gives 1 << 8 | 0xE0 = 480. More than four bytes would
    // push the first ones out of the value.
    std::uint32_t big(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | byte();
        return value;
    }
    // Seven bits per byte, with the high bit meaning that more follow: 0x81 0x48 gives 1 << 7 |
    // 0x48 = 200. A fourth byte that still has the high bit set marks the cursor as failed.
    std::uint32_t variable()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = byte();
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80))
                return value;
        }
        ok_ = false;
        return value;
    }
    size_t at() const { return at_; }

private:
    const std::string& bytes_;
    size_t at_;
    size_t end_;
    bool ok_ = true;
};

int dataBytes(std::uint8_t status)
{
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0: return 1;
    default: return 2;
    }
}

std::vector<Event> readTrack(Cursor& in, std::string& problem)
{
    std::vector<Event> events;
    std::uint32_t tick = 0;
    std::uint8_t running = 0;
    while (!in.done()) {
        // The file stores the time since the previous event; summing gives ticks from the start of
        // the track.
        tick += in.variable();
        Event event;
        event.tick = tick;
        std::uint8_t status = in.byte();
        if (status == 0xFF) {
            const std::uint8_t type = in.byte();
            const std::uint32_t length = in.variable();
            event.meta = true;
            event.bytes = {0xFF, type};
            for (std::uint32_t i = 0; i < length; ++i)
                event.bytes.push_back(in.byte());
        } else if (status == 0xF0 || status == 0xF7) {
            const std::uint32_t length = in.variable();
            event.bytes = {status};
            for (std::uint32_t i = 0; i < length; ++i)
                event.bytes.push_back(in.byte());
        } else {
            // Below 0x80 the byte is not a status but the first data byte under the running one.
            // After 90 3C 64, the bytes 3E 64 become {90, 3E, 64}, so a stored event begins with
            // its status either way.
            if (status < 0x80) {
                if (!running) {
                    problem = "data byte without a status";
                    return events;
                }
                event.bytes = {running, status};
                if (dataBytes(running) == 2)
                    event.bytes.push_back(in.byte());
            } else {
                running = status;
                event.bytes = {status};
                for (int i = 0; i < dataBytes(status); ++i)
                    event.bytes.push_back(in.byte());
            }
        }
        // Checked before the event is stored, so one padded with zeros from beyond the end is not
        // kept.
        if (!in.ok()) {
            problem = "event runs past the end of its track";
            return events;
        }
        events.push_back(event);
    }
    return events;
}

} // namespace

Song read(const std::string& bytes)
{
    Song song;
    if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) {
        song.problem = "no MThd header";
        return song;
    }
    Cursor header(bytes, 4, bytes.size());
    const std::uint32_t headerLength = header.big(4);
    song.format = static_cast<int>(header.big(2));
    song.tracks = static_cast<int>(header.big(2));
    song.division = static_cast<int>(header.big(2));
    // Follows the stated header length instead of assuming it: the usual 6 puts the first chunk at
    // byte 14.
    size_t at = 8 + headerLength;
    while (at + 8 <= bytes.size()) {
        Cursor chunk(bytes, at + 4, bytes.size());
        const std::uint32_t length = chunk.big(4);
        const size_t end = at + 8 + length;
        if (end > bytes.size()) {
            song.problem = "a chunk runs past the end of the file";
            return song;
        }
        // Chunks with another tag are stepped over by their length and cause no problem.
        if (bytes.compare(at, 4, "MTrk") == 0) {
            Cursor track(bytes, at + 8, end);
            song.trackEvents.push_back(readTrack(track, song.problem));
            if (!song.problem.empty())
                return song;
        }
        at = end;
    }
    // One to seven bytes left over are too few for a tag and a length, so the loop ends before the
    // end of the file.
    if (at != bytes.size())
        song.problem = "bytes after the last chunk";
    return song;
}

// A file that cannot be opened gives an empty string, which read() reports as "no MThd header".
Song readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return read(content.str());
}

} // namespace smf_reader
