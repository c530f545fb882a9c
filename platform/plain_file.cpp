/*
 * Asks the system what a path leads to, links followed, and answers with a phrase, or with nothing
 * for a regular file. The file type or errno picks the phrase. ENOENT alone needs a second look,
 * since it covers a dangling link, an absent file and an absent folder alike.
 */
#include "platform/plain_file.h"

#include "platform/fs.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace platform::fs {

namespace {

std::string whyMissing(const std::string& path)
{
    struct stat own {};
    // lstat does not follow a final link, so a dangling one is still found here.
    if (::lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode))
        return "it is a symbolic link to a file that does not exist";
    const std::string folderPart = folderOf(path);
    struct stat folder {};
    // An empty folder part is looked up as the current folder, because stat fails on an empty
    // string.
    if (::stat(folderPart.empty() ? "." : folderPart.c_str(), &folder) == 0 &&
        S_ISDIR(folder.st_mode))
        return "there is no such file";
    return "its folder does not exist";
}

} // namespace

std::optional<std::string> whyNotAPlainFile(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int error = errno;
        if (error == ENOENT)
            return whyMissing(path);
        if (error == ENOTDIR)
            return "a part of its path is a file, not a folder";
        return std::strerror(error);
    }
    if (S_ISREG(st.st_mode))
        return std::nullopt;
    if (S_ISDIR(st.st_mode))
        return "it is a folder, not a file";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return "it is a device, not a plain file";
    if (S_ISFIFO(st.st_mode))
        return "it is a named pipe, not a plain file";
    if (S_ISSOCK(st.st_mode))
        return "it is a socket, not a plain file";
    return "it is not a plain file";
}

} // namespace platform::fs
