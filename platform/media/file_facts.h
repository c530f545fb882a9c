#pragma once
// What can be told about a medium's file without reading it.
#include <optional>
#include <string>

namespace platform::media {

// Why the path cannot be a playable file (missing, a folder, unreadable, empty), or
// nothing when it may be one.
std::optional<std::string> whyNotAFile(const std::string& path);

// A short text that changes whenever the file at path is replaced, changed, made or
// removed: a failure need not be retried while it stays the same.
std::string fileIdentity(const std::string& path);

// The extension without the dot, in lower case ("" when the name has none).
std::string lowerExtension(const std::string& path);

} // namespace platform::media
