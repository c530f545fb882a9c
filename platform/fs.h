#pragma once
// File services and folder listing, without Qt.
#include "platform/name_filter.h"

#include <compare>
#include <optional>
#include <string>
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

// A folder's listings, sorted by name (nameLess), hidden (dot) entries left out. An entry's
// attributes are read only where the folder does not tell its type itself. Throws Error
// when the folder cannot be read.
// A folder listed again within a second, unchanged since, is not read again: the folder
// list and the file list of one folder share one read.

// The names of the subfolders (and of links to folders).
std::vector<std::string> listSubfolders(const std::string& folder);
// The names of the files that pass the filter or match the pattern's wildcards. Files are
// plain files (or links to them): devices, pipes and sockets are left out, and so are links
// that lead nowhere.
std::vector<std::string> listFiles(const std::string& folder, const NameFilter& filter);
std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern);

// "/a/b" + "c" -> "/a/b/c"; "/" + "c" -> "/c".
std::string join(const std::string& folder, const std::string& name);
// The last part of a path, after its last "/" ("/a/b.mid" -> "b.mid"; "b.mid" -> "b.mid";
// "/a/b/" -> "").
std::string nameOf(const std::string& path);
// The part of a path before its last "/" ("/a/b.mid" -> "/a"; "/b.mid" -> "/"; "/a/b/" ->
// "/a/b"); "" when it has none ("b.mid"), which join takes as no folder.
std::string folderOf(const std::string& path);
// The path without a trailing "/" unless it is "/".
// Also: "//" and "." parts dropped, ".." taken back by name ("/a/b/.." is "/a").
std::string normalise(const std::string& path);
// A path made absolute against a folder (when relative) and normalised.
std::string absolute(const std::string& path, const std::string& base);
// The process's current folder ("/" when it is gone).
std::string currentFolder();

} // namespace fs
} // namespace platform
