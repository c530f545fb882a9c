/*
 * Puts a byte string on disk in binary, without newline translation.
 */
#include "tools/bytes.h"

#include <fstream>

namespace bytes {

bool writeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes, so a late write error still reaches the result.
    out.close();
    return static_cast<bool>(out);
}

} // namespace bytes
