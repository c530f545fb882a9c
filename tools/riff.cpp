/*
 * Builds chunks as byte strings from the inside out: list() joins finished chunks after their type
 * code and hands the result to chunk(), which puts code and size in front.
 */
#include "tools/riff.h"

#include "tools/bytes.h"

#include <stdexcept>

namespace riff {

std::string chunk(const std::string& fourcc, const std::string& data)
{
    if (fourcc.size() != 4)
        throw std::invalid_argument("RIFF chunk code must have four characters");
    std::string out = fourcc;
    bytes::putLE32(out, static_cast<std::uint32_t>(data.size()));
    out += data;
    // The size above leaves the pad byte out: 3 data bytes give a size of 3 but 12 bytes in all.
    if (data.size() % 2)
        out += '\0';
    return out;
}

std::string list(const std::string& listType, const std::string& type,
                 const std::vector<std::string>& chunks)
{
    std::string body = type;
    for (const auto& c : chunks)
        body += c;
    return chunk(listType, body);
}

} // namespace riff
