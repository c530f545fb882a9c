#pragma once
// Commands, device types and extensions are taken without regard to case.
#include <cctype>
#include <string>

namespace platform::media {

inline std::string lowerCase(std::string text)
{
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace platform::media
