/*
 * Walks a RIFF file's chunks from byte 12 until the sound or pictures begin, and says in words
 * what is broken on the way. The format header must lie whole within the file and come before the
 * data. A file that cannot be opened, or is of another form, gives nothing.
 */
#include "platform/media/riff_check.h"

#include <cstdint>
#include <fstream>

namespace platform::media {

namespace {

std::uint32_t le32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    // Unsigned bytes keep values from 128 up from turning negative. Bytes 24 08 00 00 (hex) give
    // 0x824, or 2084.
    return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

} // namespace

std::optional<std::string> whyRiffHeadersBroken(const std::string& path, const std::string& form)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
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
    std::uint64_t at = 12;
    // The bound ends the walk through a file of endless small chunks; nothing is reported then.
    for (int chunks = 0; chunks < 256; ++chunks) {
        char chunk[12] = {};
        in.seekg(static_cast<std::streamoff>(at));
        if (at + 8 > size || !in.read(chunk, 8))
            return "the file is damaged or cut short (it ends inside its headers)";
        std::string id(chunk, 4);
        const std::uint64_t length = le32(chunk + 4);
        if (id == "LIST") {
            if (at + 12 > size || !in.read(chunk + 8, 4))
                return "the file is damaged or cut short (it ends inside its headers)";
            // A LIST chunk names its type after its length; "hdrl" and "movi" are found by that.
            id = std::string(chunk + 8, 4);
        }
        if (id == start)
            return haveNeeded ? std::nullopt
                              : std::optional<std::string>("the file is damaged (its " +
                                                           std::string(wave ? "format" : "stream") +
                                                           " header is missing)");
        if (id == needed) {
            if (at + 8 + length > size)
                return "the file is damaged or cut short (it ends inside its headers)";
            haveNeeded = true;
        }
        // Chunks are padded to an even length: one at 12 with length 17 puts the next at 38.
        at += 8 + length + (length & 1);
    }
    return std::nullopt;
}

} // namespace platform::media
