#pragma once
// What the listing benchmarks share: a folder of many files named like a music collection,
// and the bare listing of it by the system's own calls.
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace big_folder {

// A fresh folder in the temporary folder holding that many empty files: "song Track
// 000000.mid", "Song Track 000001.MID", then .wav, .txt and .avi in turn, so that three in
// five are Wave or MIDI files. "" when it cannot be made.
inline std::string make(int files)
{
    std::string folder =
        (std::filesystem::temp_directory_path() / "quavelin-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return {};
    static const char* const kinds[] = {"mid", "MID", "wav", "txt", "avi"};
    for (int i = 0; i < files; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/%s Track %06d.%s", i % 2 ? "Song" : "song", i,
                      kinds[i % 5]);
        const int fd = ::open((folder + name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
    }
    return folder;
}

// What the system offers by itself: readdir, fnmatch with letter case ignored, a sort
// without regard to case. The number of names listed.
inline size_t bareListing(const std::string& folder, std::initializer_list<const char*> patterns)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.' || entry->d_type != DT_REG)
            continue;
        if (std::any_of(patterns.begin(), patterns.end(), [&](const char* pattern) {
                return ::fnmatch(pattern, entry->d_name, FNM_CASEFOLD) == 0;
            }))
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return ::strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    return names.size();
}

} // namespace big_folder
