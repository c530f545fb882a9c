/*
 * Reads a whole MIDI file into memory and checks it from the outside in: the RIFF wrapper if there
 * is one, the header, then each chunk and the events of the declared tracks. The first fault found
 * ends the check and comes back as words for the user; an empty result means none was found. The
 * helpers share spans that point into one buffer, and they compare lengths with the bytes that
 * remain, so that a huge declared length cannot overflow a sum.
 */
#include "platform/media/smf_check.h"

#include "platform/media/byte_order.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace platform::media {

namespace {

// Far beyond any real song; the engine would read all of it into memory.
constexpr std::uint64_t LargestSong = 32u << 20;

const std::string CutShort = "the file is damaged or cut short";

// Borrows its bytes: a span is valid only while the buffer in whySongBroken lives.
struct Span {
    const unsigned char* data;
    std::size_t size;
};

bool startsWith(Span span, const char* code)
{
    return span.size >= 4 && std::string(reinterpret_cast<const char*>(span.data), 4) == code;
}

// A delta time or a length: at most four bytes, seven bits each.
std::optional<std::uint32_t> variableLength(Span track, std::size_t& at)
{
    // The high bit says that another byte follows. The bytes 81 48 (hex) give 1 * 128 + 72 = 200.
    // A fourth byte that still has the bit set, or the end of the track, gives nothing.
    std::uint32_t value = 0;
    for (int i = 0; i < 4 && at < track.size; ++i) {
        const unsigned char b = track.data[at++];
        value = value << 7 | (b & 0x7F);
        if (!(b & 0x80))
            return value;
    }
    return std::nullopt;
}

// Walks every event of a track as the engine's parser will; why it would stumble, if it would.
std::optional<std::string> whyTrackBroken(Span track)
{
    std::size_t at = 0;
    unsigned char running = 0;   // the channel status that bare data bytes continue
    while (at < track.size) {
        // A delta time must be followed by at least one byte of an event, so a track that ends
        // right after one is cut short. A track of no bytes passes.
        if (!variableLength(track, at) || at >= track.size)
            return "an event is cut short";
        unsigned char status = track.data[at];
        // A byte below 80 hex is already data, so the position stays on it and the last channel
        // status is used again. After 90 3C 40, the bytes 00 3C 00 are a delta time of 0 and
        // another 90 event.
        if (status < 0x80) {
            if (!running)
                return "it holds data bytes with no event before them";
            status = running;
        } else {
            ++at;
        }
        if (status < 0xF0) {   // a channel message: one or two data bytes
            // The mask picks statuses C0 to DF (program change and channel pressure), which carry
            // one data byte: C5 & E0 is C0. For B0 the result is A0, hence two.
            const std::size_t count = (status & 0xE0) == 0xC0 ? 1 : 2;
            if (track.size - at < count)
                return "an event is cut short";
            for (std::size_t i = 0; i < count; ++i) {
                if (track.data[at + i] & 0x80)
                    return "it holds data bytes out of range";
            }
            at += count;
            running = status;
            continue;
        }
        if (status == 0xFF) {   // a meta event: its type, then its length
            if (at >= track.size)
                return "an event is cut short";
            // Skips the type byte. A meta event leaves the running status as it was.
            ++at;
        } else if (status != 0xF0 && status != 0xF7) {
            return "it holds an event that cannot be read";
        } else {
            running = 0;   // System Exclusive ends running status
        }
        // Meta and System Exclusive events both go on with a length and that many bytes, which are
        // skipped unread.
        const auto length = variableLength(track, at);
        if (!length || track.size - at < *length)
            return "an event is cut short";
        at += *length;
    }
    return std::nullopt;
}

// The caller must have made sure of six bytes: format, track count and timing, two each. The track
// count is handed out even when the header is then refused.
std::optional<std::string> whyHeaderBroken(Span header, int& tracks)
{
    const unsigned format = bigEndian(header.data, 2);
    tracks = static_cast<int>(bigEndian(header.data + 2, 2));
    const unsigned division = bigEndian(header.data + 4, 2);
    if (format == 2)
        return "it is a MIDI file of separate patterns (format 2), which cannot be played";
    if (format > 2)
        return "the file is damaged (its header names no known MIDI format)";
    if (tracks == 0)
        return "the song holds no tracks";
    if (format == 0 && tracks > 1)
        return "the file is damaged (its header names one track and several)";
    if (division & 0x8000)
        return "its timing is in SMPTE frames, which cannot be played";
    if (division == 0)
        return "the file is damaged (its header gives no timing)";
    return std::nullopt;
}

// The song inside a RIFF "RMID" file: its "data" chunk.
std::optional<Span> riffSong(Span file)
{
    // No result means that this is another kind of RIFF file; an empty span means that it is the
    // right kind but has no song in it.
    if (file.size < 12 || std::string(reinterpret_cast<const char*>(file.data) + 8, 4) != "RMID")
        return std::nullopt;
    std::size_t at = 12;
    // The position never exceeds the size when this is evaluated, as the loop breaks first;
    // otherwise the unsigned difference would wrap round.
    while (file.size - at >= 8) {
        const std::uint32_t length = littleEndian(file.data + at + 4, 4);
        // A length that runs past the file is clipped to what is there, and the check of the song
        // inside then reports the cut.
        if (startsWith({file.data + at, 4}, "data"))
            return Span{file.data + at + 8, std::min<std::size_t>(length, file.size - at - 8)};
        // An odd length is followed by one padding byte: a length of 5 advances 14 bytes.
        at += 8 + static_cast<std::size_t>(length) + (length & 1);
        if (at > file.size)
            break;
    }
    return Span{file.data + file.size, 0};
}

std::optional<std::string> whyBroken(Span song)
{
    if (song.size < 8)
        return CutShort + " (it ends inside its header)";
    const std::uint32_t headerLength = bigEndian(song.data + 4, 4);
    // A header longer than six bytes is accepted, and its extra bytes are skipped.
    if (headerLength < 6 || song.size - 8 < headerLength)
        return CutShort + " (it ends inside its header)";
    int declared = 0;
    if (auto why = whyHeaderBroken({song.data + 8, headerLength}, declared))
        return why;

    // With the usual header length of 6, the first chunk starts at byte 14.
    std::size_t at = 8 + headerLength;
    if (at == song.size)
        return CutShort + " (it ends after its header)";
    int tracks = 0;
    while (at < song.size) {
        // The parser reads chunk after chunk to the end and fails on any cut one.
        const bool isTrack = startsWith({song.data + at, song.size - at}, "MTrk");
        const std::string where =
            isTrack ? "track " + std::to_string(tracks + 1) : std::string("a chunk");
        // The first test makes sure that the length field itself can be read. Chunks that are not
        // tracks must be whole too.
        if (song.size - at < 8 || song.size - at - 8 < bigEndian(song.data + at + 4, 4))
            return CutShort + " (it ends inside " + where + ")";
        const std::uint32_t length = bigEndian(song.data + at + 4, 4);
        // If the header declares 2 tracks and the file holds 3, the events of the third are not
        // walked, but its length was still checked above.
        if (isTrack && tracks < declared) {   // tracks past the declared count are skipped
            ++tracks;
            if (auto why = whyTrackBroken({song.data + at + 8, length}))
                return "the file is damaged (" + where + ": " + *why + ")";
        }
        // Unlike the RIFF chunks above, these have no padding after an odd length.
        at += 8 + static_cast<std::size_t>(length);
    }
    if (tracks == 0)
        return CutShort + " (its tracks are missing)";
    return std::nullopt;
}

} // namespace

std::optional<std::string> whySongBroken(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return "the file cannot be read";
    const auto size = static_cast<std::uint64_t>(in.tellg());
    // Checked before the buffer is allocated, so the file's size cannot demand more memory than
    // the limit; exactly 32 MiB still passes.
    if (size > LargestSong)
        return "it is too large to be a MIDI song";
    std::string bytes(size, '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)))
        return "the file cannot be read";
    Span song{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
    if (startsWith(song, "RIFF")) {
        const auto inner = riffSong(song);
        if (!inner)
            return "its content is not a MIDI song";
        if (inner->size == 0)
            return CutShort + " (its song is missing)";
        // From here on the song is the inner part of the same buffer, and it must begin with a
        // MIDI header like a bare file.
        song = *inner;
    }
    if (!startsWith(song, "MThd"))
        return "its content is not a MIDI song";
    return whyBroken(song);
}

} // namespace platform::media
