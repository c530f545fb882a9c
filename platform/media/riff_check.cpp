/*
 * Walks the chunks of a RIFF file from byte 12 until the one where the sound or pictures begin,
 * and says in words what is cut or missing on the way. Only chunk headers and a few format bytes
 * are read; the rest is skipped by declared length and measured against the file's size. An empty
 * result means that no such fault was found, not that the file will play.
 */
#include "platform/media/riff_check.h"

#include "platform/media/byte_order.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace platform::media {

namespace {

// Whether the list running from first to end (as declared) holds its first chunk whole
// within the file's size.
bool wholeFirstChunk(std::ifstream& in, std::uint64_t first, std::uint64_t end,
                     std::uint64_t size)
{
    // The eight bytes are a name and a length. With first at 300 and a length of 1000, the file
    // must hold at least 1308 bytes.
    char chunk[8] = {};
    in.seekg(static_cast<std::streamoff>(first));
    if (first + 8 > std::min(end, size) || !in.read(chunk, 8))
        return false;
    return first + 8 + littleEndian(chunk + 4, 4) <= size;
}

} // namespace

std::optional<std::string> whyRiffHeadersBroken(const std::string& path, const std::string& form)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    // The file was opened at its end, so the position is its size.
    const std::uint64_t size = static_cast<std::uint64_t>(in.tellg());
    char header[12] = {};
    in.seekg(0);
    if (!in.read(header, sizeof header))
        return "the file is damaged or cut short (it ends inside its header)";
    if (std::string(header, 4) != "RIFF" || std::string(header + 8, 4) != form)
        return std::nullopt;

    // What must be whole before the sound or pictures begin.
    const bool wave = form == "WAVE";
    const std::string needed = wave ? "fmt " : "hdrl";
    const std::string start = wave ? "data" : "movi";
    bool haveNeeded = false;
    std::uint64_t blockAlign = 1;   // the bytes of one sample frame
    std::uint64_t at = 12;
    // The bound limits the reads spent on a file of countless tiny chunks; past it there is no
    // verdict.
    for (int chunks = 0; chunks < 256; ++chunks) {
        char chunk[12] = {};
        in.seekg(static_cast<std::streamoff>(at));
        // A declared length can carry the position past the end of the file, and this test is what
        // reports it.
        if (at + 8 > size || !in.read(chunk, 8))
            return "the file is damaged or cut short (it ends inside its headers)";
        std::string id(chunk, 4);
        const std::uint64_t length = littleEndian(chunk + 4, 4);
        // A list is known by the type after its length, so "hdrl" and "movi" are compared in place
        // of "LIST".
        if (id == "LIST") {
            if (at + 12 > size || !in.read(chunk + 8, 4))
                return "the file is damaged or cut short (it ends inside its headers)";
            id = std::string(chunk + 8, 4);
        }
        if (id == start) {
            if (!haveNeeded)
                return "the file is damaged (its " + std::string(wave ? "format" : "stream") +
                       " header is missing)";
            // Cut before anything can be played, the engine opens it and plays nothing.
            if (wave ? length > 0 && size - (at + 8) < blockAlign
                     : !wholeFirstChunk(in, at + 12, at + 8 + length, size))
                return std::string("the file is damaged or cut short (") +
                       (wave ? "its sound data is missing)"
                             : "it holds no whole picture or sound)");
            return std::nullopt;
        }
        if (id == needed) {
            if (at + 8 + length > size)
                return "the file is damaged or cut short (it ends inside its headers)";
            haveNeeded = true;
            // The frame size lies at offset 12 of the format. With 4-byte frames, 3 bytes of sound
            // are too few and 4 will do; a stored zero counts as 1.
            if (wave && length >= 14) {
                char format[14];
                in.seekg(static_cast<std::streamoff>(at + 8));
                if (in.read(format, sizeof format))
                    blockAlign = std::max<std::uint64_t>(1, littleEndian(format + 12, 2));
            }
        }
        // Chunks are padded to an even length: a length of 5 advances 14 bytes, a length of 16
        // advances 24.
        at += 8 + length + (length & 1);
    }
    return std::nullopt;
}

} // namespace platform::media
