#pragma once
// Numbers as the media headers store them: RIFF little-endian, MIDI big-endian.
#include <cstdint>

namespace platform::media {

inline std::uint32_t littleEndian(const void* at, int count)
{
    const auto* b = static_cast<const unsigned char*>(at);
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | b[i];
    return value;
}

inline std::uint32_t bigEndian(const void* at, int count)
{
    const auto* b = static_cast<const unsigned char*>(at);
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | b[i];
    return value;
}

} // namespace platform::media
