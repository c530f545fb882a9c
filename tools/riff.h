#pragma once
// RIFF chunks, as Wave and AVI files are made of: a four-character code, a little-endian
// size, the data, and a pad byte after odd-sized data.
#include <string>
#include <vector>

namespace riff {

std::string chunk(const std::string& fourcc, const std::string& data);
// A LIST (or the outer RIFF) chunk: its type code followed by the chunks it holds.
std::string list(const std::string& listType, const std::string& type,
                 const std::vector<std::string>& chunks);

} // namespace riff
