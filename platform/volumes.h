#pragma once
// The mounted volumes and the one that holds a path, read from the mount table. Without Qt.
#include <string>
#include <vector>

namespace platform::fs {

// The mount points of storage and network file systems in a mount table (the text of
// /proc/self/mounts), escapes ("\040" for a blank) decoded, in the table's order.
std::vector<std::string> mountPointsIn(const std::string& mountTable);
// The longest of the volumes that holds the path (whole folder names only: "/media/usb"
// does not hold "/media/usb2"); "/" when none does.
std::string volumeAmong(const std::string& path, const std::vector<std::string>& volumes);

// The volumes ("/" first, then mount points of storage and network file systems).
// The mount table is /proc/self/mounts, or the file that QUAVELIN_MOUNTS names (tests).
std::vector<std::string> volumes();
// The volume (mount point) that holds a path, among the volumes given or those mounted now.
std::string volumeOf(const std::string& path);
std::string volumeOf(const std::string& path, const std::vector<std::string>& volumes);

} // namespace platform::fs
