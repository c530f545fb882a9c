#pragma once
// Appending integers to a byte string in the orders the file formats want: RIFF files are
// little-endian, Standard MIDI Files big-endian.
#include <cstdint>
#include <string>

namespace bytes {

inline void putLE16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

inline void putLE32(std::string& out, std::uint32_t value)
{
    putLE16(out, value & 0xFFFF);
    putLE16(out, value >> 16);
}

inline void putBE16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

inline void putBE32(std::string& out, std::uint32_t value)
{
    putBE16(out, value >> 16);
    putBE16(out, value & 0xFFFF);
}

// Writes the bytes to a file, replacing it; false when it cannot be written.
bool writeFile(const std::string& path, const std::string& content);

} // namespace bytes
