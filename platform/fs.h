#pragma once
// File services and folder listing, without Qt.
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Change the process's current folder; throws Error when it is missing.
void ChDir(const std::string& folder);
// Make a folder; throws Error when it cannot be made (or exists).
void MkDir(const std::string& folder);
// Delete one file by its literal name (a link itself, never what it points to); throws
// Error for a folder or when it cannot be deleted.
void DeleteFile(const std::string& path);
// Copy a file, replacing the target. Throws Error with the reason.
void FileCopy(const std::string& source, const std::string& target);
// The path with links, "." and ".." resolved; "" when it does not exist.
std::string RealPath(const std::string& path);
bool IsFolder(const std::string& path);
bool IsFile(const std::string& path);

// What a path leads to (links followed), told by its device and file number: the same
// through every spelling, link, bind mount or hard link of one file or folder, where the
// text of the paths, resolved or not, may differ.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    auto operator<=>(const FileIdentity&) const = default;
};
// None when the path leads nowhere.
std::optional<FileIdentity> IdentityOf(const std::string& path);
// Whether two paths lead to one file or folder; false when either leads nowhere.
bool SameFile(const std::string& a, const std::string& b);

namespace fs {

// Whether a name matches one of the ";"-separated wildcards ("*", "?"), letter case
// ignored; "*.*" matches every name, also names without a dot.
bool matchesPattern(const std::string& name, const std::string& pattern);
// Name order without regard to letter case.
bool nameLess(const std::string& a, const std::string& b);

struct Listing {
    std::vector<std::string> folders;   // names of subfolders, sorted
    std::vector<std::string> files;     // names of files matching the pattern, sorted
};
// Lists a folder without reading every entry's attributes where the folder tells the
// entry's type itself. Hidden (dot) entries are left out. Throws Error when the folder
// cannot be read.
// Files are plain files (or links to them): devices, pipes and sockets are left out, and
// so are links that lead nowhere.
// A folder listed again within a second, unchanged since, is not read again: the folder
// list and the file list of one folder share one read.
Listing listFolder(const std::string& folder, const std::string& pattern, bool wantFolders,
                   bool wantFiles);

// Which file names a listing shows: the ";"-separated wildcards of a pattern (blanks around
// each part ignored; an empty pattern matches nothing), or one name taken literally, where
// "*" and "?" are plain characters. Letter case is ignored either way. Made once per
// listing, so that a folder of many files is matched quickly.
class NameFilter {
public:
    static NameFilter wildcards(const std::string& pattern);
    static NameFilter literal(const std::string& name);
    bool matches(std::string_view name) const;

private:
    struct Part {
        std::u32string text;         // letter case folded
        std::string bytes;           // the same as UTF-8, for matching plain ASCII names
        bool dotStarOptional = false; // ends in ".*", which a name without a dot may lack
    };
    std::vector<Part> parts_;
    bool literal_ = false;
    bool asciiParts_ = true;         // every part is plain ASCII
    bool everyName_ = false;         // a part is "*" or "*.*"
};
Listing listFolder(const std::string& folder, const NameFilter& filter, bool wantFolders,
                   bool wantFiles);
// The name with its letter case folded, as UTF-8: names that differ only in case fold
// alike. Bytes that are not UTF-8 are kept as they are.
std::string foldedName(const std::string& name);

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

// "/a/b" + "c" -> "/a/b/c"; "/" + "c" -> "/c".
std::string join(const std::string& folder, const std::string& name);
// The last part of a path, after its last "/" ("/a/b.mid" -> "b.mid"; "b.mid" -> "b.mid").
std::string nameOf(const std::string& path);
// The path without a trailing "/" unless it is "/".
// Also: "//" and "." parts dropped, ".." taken back by name ("/a/b/.." is "/a").
std::string normalise(const std::string& path);
// A path made absolute against a folder (when relative) and normalised.
std::string absolute(const std::string& path, const std::string& base);
// The process's current folder ("/" when it is gone).
std::string currentFolder();

} // namespace fs
} // namespace platform
