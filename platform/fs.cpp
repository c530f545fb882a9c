#include "platform/fs.h"

#include "platform/error.h"
#include "platform/testing.h"
#include "platform/files_in_flight.h"
#include "platform/name_order.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <memory>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace platform {

namespace {

std::string reason(int error) { return std::strerror(error); }

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// Closes what it holds when it goes, so that every early throw releases it.
class FileHandle {
public:
    // Takes over the descriptor; a negative one, from a failed open, is held as "not open".
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now and reports whether the last writes reached the file.
    bool close()
    {
        const int fd = fd_;
        // Forgotten before closing, so the destructor cannot close the same number again after the
        // system has given it to another file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

class FolderHandle {
public:
    explicit FolderHandle(const std::string& folder) : dir_(::opendir(folder.c_str())) {}
    ~FolderHandle()
    {
        if (dir_)
            ::closedir(dir_);
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    DIR* get() const { return dir_; }
    // Borrowed from the open folder and closed with it. Using it with fstatat and unlinkat keeps
    // the work in the folder that was read, even if its path is renamed meanwhile.
    int fd() const { return ::dirfd(dir_); }
    explicit operator bool() const { return dir_ != nullptr; }

private:
    DIR* dir_;
};

// Also true for "." and "..", which is how listFolder leaves them out.
bool isHidden(const char* name) { return name[0] == '.'; }

// What copies may still write while a test plays a full disk; negative: no limit.
long long copySpaceLeft = -1;

// write(2), or, while a test plays a full disk, as much of it as there is room for.
ssize_t writeSome(int fd, const char* data, size_t size)
{
    if (copySpaceLeft < 0)
        return ::write(fd, data, size);
    if (copySpaceLeft == 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written =
        ::write(fd, data, static_cast<size_t>(std::min<long long>(copySpaceLeft, size)));
    if (written > 0)
        copySpaceLeft -= written;
    return written;
}
// Counts the changes this program makes to files and folders (and to its current folder),
// so that a folder read before one is read again.
std::atomic<unsigned> changesMadeHere{0};

} // namespace

// ---- file services ---------------------------------------------------------------------

void ChDir(const std::string& folder)
{
    ++changesMadeHere;
    if (::chdir(folder.c_str()) != 0)
        throw Error("Cannot change to the folder " + quoted(folder) + ": " + reason(errno) + ".");
}

void MkDir(const std::string& folder)
{
    ++changesMadeHere;
    if (::mkdir(folder.c_str(), 0777) != 0)
        throw Error("Cannot make the folder " + quoted(folder) + ": " + reason(errno) + ".");
}

void FileCopy(const std::string& source, const std::string& target)
{
    ++changesMadeHere;
    const auto fail = [&](const std::string& why) {
        throw Error("Cannot copy " + quoted(source) + " to " + quoted(target) + ": " + why + ".");
    };
    // Not blocking on open, so that a named pipe given as the source cannot hang us.
    FileHandle in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!in)
        fail(reason(errno));
    struct stat from {};
    if (::fstat(in.get(), &from) != 0)
        fail(reason(errno));
    if (S_ISDIR(from.st_mode))
        fail("it is a folder");
    if (!S_ISREG(from.st_mode))
        fail("it is not a plain file");
    ::fcntl(in.get(), F_SETFL, ::fcntl(in.get(), F_GETFL) & ~O_NONBLOCK);

    struct stat to {};
    if (::stat(target.c_str(), &to) == 0) {
        if (to.st_dev == from.st_dev && to.st_ino == from.st_ino)
            fail("they are the same file");
        if (S_ISDIR(to.st_mode))
            fail("the target is a folder");
    } else if (errno != ENOENT) {
        fail(reason(errno));
    }

    // Written beside the target and renamed over it at the end, so that a copy that fails
    // half-way leaves the old target whole. A target that is a link is replaced by the copy;
    // what it led to is left alone.
    std::string temporary = fs::join(fs::folderOf(target), ".quavelin-copy-XXXXXX");
    FileHandle out(inflight::create(temporary));
    if (!out)
        fail("cannot write in the target's folder (" + reason(errno) + ")");
    struct TemporaryRemover {
        const std::string& path;
        bool keep = false;
        ~TemporaryRemover()
        {
            if (!keep)
                inflight::discard(path);
        }
    } remover{temporary};

    bool inKernel = copySpaceLeft < 0;   // the kernel's copy would pass by a test's limit
    bool copiedAny = false;
    std::vector<char> buffer;
    for (;;) {
        ssize_t copied = 0;
        if (inKernel) {
            copied = ::copy_file_range(in.get(), nullptr, out.get(), nullptr, 1 << 30, 0);
            if (copied < 0 && errno != EINTR) {
                // Across file systems on older kernels, or a file system that cannot.
                if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP ||
                    errno == EPERM || errno == ETXTBSY) {
                    inKernel = false;
                    continue;
                }
                fail(reason(errno));
            }
            // Some files (those of /proc) claim to be empty to the kernel's copy: read them.
            if (copied == 0 && !copiedAny) {
                inKernel = false;
                continue;
            }
        } else {
            buffer.resize(1 << 17);
            copied = ::read(in.get(), buffer.data(), buffer.size());
            if (copied < 0 && errno != EINTR)
                fail(reason(errno));
            for (ssize_t written = 0; written < copied;) {
                const ssize_t n = writeSome(out.get(), buffer.data() + written, copied - written);
                if (n < 0 && errno != EINTR)
                    fail(reason(errno));
                written += std::max<ssize_t>(n, 0);
            }
        }
        if (copied == 0)
            break;
        copiedAny = copiedAny || copied > 0;
    }
    if (::fchmod(out.get(), from.st_mode & 0777) != 0)
        fail(reason(errno));
    // No sync to disk per file: the source stays where it is, so a crash can cost only the
    // copy, and syncing made a queue of small files several times slower than cp.
    if (!out.close())
        fail(reason(errno));
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        fail(reason(errno));
    inflight::forget(temporary);
    remover.keep = true;
}

void DeleteFile(const std::string& path)
{
    ++changesMadeHere;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        throw Error("The file \"" + path + "\" could not be deleted: " + std::strerror(errno) +
                    ".");
    if (S_ISDIR(info.st_mode))
        throw Error("\"" + path + "\" is a folder, not a file; it was not deleted.");
    if (::unlink(path.c_str()) != 0)
        throw Error("The file \"" + path + "\" could not be deleted: " + std::strerror(errno) +
                    ".");
}

// Follows links and removes "." and ".."; empty when the path does not exist or cannot be
// resolved.
std::string RealPath(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return {};
    std::string result(resolved);
    // realpath allocated this with malloc, so it is released with free.
    std::free(resolved);
    return result;
}

std::optional<FileIdentity> IdentityOf(const std::string& path)
{
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<unsigned long long>(st.st_dev),
                        static_cast<unsigned long long>(st.st_ino)};
}

bool SameFile(const std::string& a, const std::string& b)
{
    const auto first = IdentityOf(a);
    return first && first == IdentityOf(b);
}

bool IsFolder(const std::string& path)
{
    struct stat st {};
    // Follows links, so a link to a folder counts as one and a broken link does not.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace fs {

// ---- listing ---------------------------------------------------------------------------

namespace {

// A folder's visible entries as read, each name with the type the folder tells. The names
// lie one after another in one buffer.
struct FolderRead {
    struct Entry {
        size_t offset;
        size_t length;
        unsigned char type;
    };
    std::string folder;
    struct stat seen {};                            // the folder as its read began
    std::chrono::steady_clock::time_point at;       // when its read began
    unsigned changes = 0;                           // changesMadeHere then
    std::string names;
    std::vector<Entry> entries;

    std::string_view name(const Entry& entry) const
    {
        return std::string_view(names).substr(entry.offset, entry.length);
    }
};

// The last read, kept so that the folder list and the file list of a window, which show one
// folder one right after the other, read it once. It serves again only moments later, with
// no change made here since and the folder's state as it was; and only when the folder's
// last change lay well before the read, so that a change within the file system's clock
// tick (two seconds on FAT) cannot leave its time as it was.
std::mutex keptLock;
std::shared_ptr<const FolderRead> kept;
constexpr auto KeptFor = std::chrono::seconds(1);
constexpr time_t CoarsestClockTick = 2;

bool sameState(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_size == b.st_size &&
           a.st_nlink == b.st_nlink && a.st_mode == b.st_mode && a.st_uid == b.st_uid &&
           a.st_gid == b.st_gid;
}

bool changedWellBefore(const struct stat& folder, const timespec& readStart)
{
    return folder.st_mtim.tv_sec < readStart.tv_sec - CoarsestClockTick;
}

std::shared_ptr<const FolderRead> readFolder(const std::string& folder)
{
    const auto cannotRead = [&](int error) {
        return Error("The folder " + quoted(folder) + " cannot be read: " + reason(error) + ".");
    };
    struct stat now {};
    const bool stated = ::stat(folder.c_str(), &now) == 0;
    const auto at = std::chrono::steady_clock::now();
    {
        const std::lock_guard<std::mutex> lock(keptLock);
        if (stated && kept && kept->folder == folder && kept->changes == changesMadeHere &&
            at - kept->at < KeptFor && sameState(kept->seen, now))
            return kept;
        kept.reset();
    }
    auto read = std::make_shared<FolderRead>();
    read->folder = folder;
    read->at = at;
    read->changes = changesMadeHere;
    timespec started {};
    ::clock_gettime(CLOCK_REALTIME, &started);
    FolderHandle dir(folder);
    if (!dir)
        throw cannotRead(errno);
    const bool seen = ::fstat(dir.fd(), &read->seen) == 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (!entry) {
            if (errno != 0)
                throw cannotRead(errno);
            break;
        }
        if (isHidden(entry->d_name))
            continue;
        const size_t offset = read->names.size();
        read->names += entry->d_name;
        read->entries.push_back({offset, read->names.size() - offset, entry->d_type});
    }
    if (seen && changedWellBefore(read->seen, started)) {
        const std::lock_guard<std::mutex> lock(keptLock);
        kept = read;
    }
    return read;
}

// The sorted names of a folder's subfolders (no filter), or of its files that pass the
// filter, through the read the other listing of the folder may have made just before.
std::vector<std::string> listEntries(const std::string& folder, const NameFilter* files)
{
    if (folder.empty())
        throw Error("No folder is given to read.");
    const std::shared_ptr<const FolderRead> read = readFolder(folder);
    std::vector<std::string> names;
    for (const FolderRead::Entry& entry : read->entries) {
        const std::string_view name = read->name(entry);
        if (files && !files->matches(name))
            continue;
        bool isFolder = entry.type == DT_DIR;
        bool isFile = entry.type == DT_REG;
        if (entry.type == DT_LNK || entry.type == DT_UNKNOWN) {
            // Only these need the entry's attributes.
            struct stat st {};
            if (::stat(join(folder, std::string(name)).c_str(), &st) != 0)
                continue;   // a link that leads nowhere
            isFolder = S_ISDIR(st.st_mode);
            isFile = S_ISREG(st.st_mode);
        }
        // Devices, pipes and sockets are not media files; opening a pipe would hang.
        if (files ? isFile : isFolder)
            names.emplace_back(name);
    }
    return sortedNames(std::move(names));
}

} // namespace

std::vector<std::string> listSubfolders(const std::string& folder)
{
    return listEntries(folder, nullptr);
}

std::vector<std::string> listFiles(const std::string& folder, const NameFilter& filter)
{
    return listEntries(folder, &filter);
}

std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern)
{
    return listFiles(folder, NameFilter::wildcards(pattern));
}

// ---- paths -----------------------------------------------------------------------------

std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string join(const std::string& folder, const std::string& name)
{
    // An empty folder adds no slash, which would turn a relative name into one at the root.
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

// Works on the text alone and does not look at the disk, so "a/link/.." becomes "a" even where the
// link leads elsewhere.
std::string normalise(const std::string& path)
{
    if (path.empty())
        return {};
    const bool rooted = path.front() == '/';
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            // ".." removes the part before it. At the root there is nothing above, so "/../a"
            // becomes "/a"; a relative path keeps it, so "a/../../b" becomes "../b".
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!rooted)
                parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    std::string out = rooted ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? "/" : "") + parts[i];
    // A relative path that cancels out, such as "a/..", is the current folder, not an empty
    // string.
    return out.empty() ? "." : out;
}

std::string absolute(const std::string& path, const std::string& base)
{
    // An empty path stays empty instead of turning into the base folder.
    if (path.empty() || path.front() == '/')
        return normalise(path);
    return normalise(join(base, path));
}

std::string currentFolder()
{
    std::vector<char> buffer(PATH_MAX);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return "/";   // the folder we were in is gone
        // ERANGE means the buffer was too small for the path; it is doubled until the path fits.
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

} // namespace fs

testing::DiskSpace::DiskSpace(long long bytes) { copySpaceLeft = std::max(bytes, 0LL); }
testing::DiskSpace::~DiskSpace() { copySpaceLeft = -1; }

} // namespace platform
