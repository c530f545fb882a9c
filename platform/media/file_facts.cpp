/*
 * Judges a file from its path and its stat data alone, without opening it. One function gives the
 * reason a path cannot be played, one gives a text to compare between attempts, and one gives the
 * extension.
 */
#include "platform/media/file_facts.h"

#include "platform/fs.h"
#include "platform/media/lower_case.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::media {

std::optional<std::string> whyNotAFile(const std::string& path)
{
    if (path.empty())
        return "no file name was given";
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0) {
        // ENOTDIR arises when a file stands where a folder is needed, as in "a.wav/b.wav".
        if (errno == ENOENT || errno == ENOTDIR)
            return "the file does not exist";
        return std::string("the file cannot be reached (") + std::strerror(errno) + ")";
    }
    if (S_ISDIR(facts.st_mode))
        return "it is a folder, not a file";
    if (!S_ISREG(facts.st_mode))
        return "it is not a regular file";
    if (access(path.c_str(), R_OK) != 0)
        return "the file cannot be read (permission denied)";
    if (facts.st_size == 0)
        return "the file is empty";
    return std::nullopt;
}

std::string fileIdentity(const std::string& path)
{
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0)
        return "absent " + std::to_string(errno);
    // The mode is included so that a change of permissions counts too: going from 0600 to 0644
    // turns 33152 into 33188, and a file refused as unreadable can be tried again.
    return std::to_string(facts.st_dev) + ":" + std::to_string(facts.st_ino) + ":" +
           std::to_string(facts.st_mode) + ":" + std::to_string(facts.st_size) + ":" +
           std::to_string(facts.st_mtim.tv_sec) + "." + std::to_string(facts.st_mtim.tv_nsec);
}

std::string lowerExtension(const std::string& path)
{
    const std::string name = fs::nameOf(path);
    // The last dot decides: "Song.MID" gives "mid", "a.tar.gz" gives "gz", and "song." gives "".
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return "";
    return lowerCase(name.substr(dot + 1));
}

} // namespace platform::media
