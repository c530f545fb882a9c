/*
 * Finds the mounted volumes and tells which of them holds a path. The mount table's text is split
 * into fields, filtered by source and type, then reduced to a sorted list of distinct folders with
 * "/" in front. A path is matched against that list by its longest holding mount point, after its
 * links are resolved. Nothing is cached, so each call without a list reads the table again.
 */
#include "platform/volumes.h"

#include "platform/fs.h"
#include "platform/name_order.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform::fs {

namespace {

// The table writes a blank as "\040", a tab as "\011", a backslash as "\134".
std::string decodeMountEscapes(const std::string& field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        const auto isOctal = [&](size_t k) {
            return k < field.size() && field[k] >= '0' && field[k] <= '7';
        };
        // "\040" gives 0, 4 and 0, so 4 << 3 = 32, a blank. A backslash without three octal digits
        // after it is copied as it stands.
        if (field[i] == '\\' && isOctal(i + 1) && isOctal(i + 2) && isOctal(i + 3)) {
            out.push_back(static_cast<char>(((field[i + 1] - '0') << 6) |
                                            ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            i += 3;
        } else {
            out.push_back(field[i]);
        }
    }
    return out;
}

bool isNetworkFileSystem(const std::string& type)
{
    static const char* const network[] = {"nfs", "nfs4", "cifs", "smb3", "sshfs", "fuse.sshfs"};
    return std::any_of(std::begin(network), std::end(network),
                       [&](const char* known) { return type == known; });
}

std::string readMountTable()
{
    const char* override = std::getenv("QUAVELIN_MOUNTS");
    // An empty variable counts as unset. A table that cannot be opened reads as empty text, which
    // leaves "/" as the only volume.
    std::ifstream in(override && *override ? override : "/proc/self/mounts");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool holds(const std::string& volume, const std::string& path)
{
    // The character after the prefix must be "/", or "/media/usb" would also hold "/media/usb2".
    return volume == "/" || path == volume ||
           (path.size() > volume.size() && path.compare(0, volume.size(), volume) == 0 &&
            path[volume.size()] == '/');
}

} // namespace

std::vector<std::string> mountPointsIn(const std::string& mountTable)
{
    std::vector<std::string> points;
    std::istringstream lines(mountTable);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string source, point, type;
        if (!(fields >> source >> point >> type))
            continue;
        // Decoded only after the line is split, since a decoded blank would break a field in two.
        source = decodeMountEscapes(source);
        if (source.rfind("/dev/", 0) == 0 || isNetworkFileSystem(type))
            points.push_back(decodeMountEscapes(point));
    }
    return points;
}

std::vector<std::string> volumes()
{
    std::vector<std::string> found;
    for (auto& point : mountPointsIn(readMountTable())) {
        point = normalise(point);
        // Files mounted over files (containers do so) are not volumes.
        if (point != "/" && point.front() == '/' && IsFolder(point) &&
            std::find(found.begin(), found.end(), point) == found.end())
            found.push_back(point);
    }
    std::sort(found.begin(), found.end(), nameLess);
    // The loop left "/" out, so it goes in once, after the sort, and stays first.
    found.insert(found.begin(), "/");
    return found;
}

std::string volumeAmong(const std::string& path, const std::vector<std::string>& volumes)
{
    const std::string where = absolute(path, currentFolder());
    std::string best = "/";
    for (const auto& volume : volumes) {
        // For "/media/usb/a.wav", "/media" (6) replaces "/" (1), then "/media/usb" (10) replaces
        // "/media", in whatever order the volumes come.
        if (volume.size() > best.size() && holds(volume, where))
            best = volume;
    }
    return best;
}

std::string volumeOf(const std::string& path) { return volumeOf(path, volumes()); }

std::string volumeOf(const std::string& path, const std::vector<std::string>& volumes)
{
    // Links are followed where the path exists: a link may lead onto another volume.
    const std::string real = RealPath(path);
    // An empty result from RealPath falls back to the path as given.
    return volumeAmong(real.empty() ? path : real, volumes);
}

} // namespace platform::fs
