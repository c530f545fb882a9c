#pragma once
// Why a path does not name a plain file, in words a user reads, taken from the system's
// own error where it has one.
#include <optional>
#include <string>

namespace platform::fs {

// Nothing when the path names a plain file or a link to one. Otherwise a phrase that completes
// "could not be opened: ..." ("it is a device, not a plain file", "there is no such file",
// "its folder does not exist", "Permission denied", "Too many levels of symbolic links").
std::optional<std::string> whyNotAPlainFile(const std::string& path);

} // namespace platform::fs
