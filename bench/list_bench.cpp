// Listing a folder of 100,000 files under a pattern: through the file list, through the
// toolkit's listing alone, and by the bare system calls (readdir, fnmatch, sort), in one run.
#include "platform/form.h"
#include "platform/fs.h"
#include "platform/lists.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fnmatch.h>
#include <functional>
#include <string>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int FileCount = 100000;
constexpr int Rounds = 7;
const char* const Pattern = "*.MID;*.wav";

// A folder of files named like a music collection: mixed case, mixed kinds.
std::string makeFolder(int& matching)
{
    std::string folder = (std::filesystem::temp_directory_path() / "quavelin-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return {};
    static const char* const kinds[] = {"mid", "MID", "wav", "txt", "avi"};
    matching = 0;
    for (int i = 0; i < FileCount; ++i) {
        const char* kind = kinds[i % 5];
        char name[64];
        std::snprintf(name, sizeof name, "/%s Track %06d.%s", i % 2 ? "Song" : "song", i, kind);
        const int fd = ::open((folder + name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
        matching += i % 5 < 3;
    }
    return folder;
}

// The floor: only reading the folder's entries.
size_t readdirAlone(const std::string& folder)
{
    size_t count = 0;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    while (::readdir(dir))
        ++count;
    ::closedir(dir);
    return count;
}

// What the system offers by itself: readdir, fnmatch letter case ignored, sort.
size_t bareListing(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.' || entry->d_type != DT_REG)
            continue;
        if (::fnmatch("*.mid", entry->d_name, FNM_CASEFOLD) == 0 ||
            ::fnmatch("*.wav", entry->d_name, FNM_CASEFOLD) == 0)
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return ::strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    return names.size();
}

// The best of some rounds, in milliseconds: the least disturbed by the rest of the machine.
double bestOf(const std::function<void()>& work)
{
    double best = 1e300;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        work();
        best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);

    int matching = 0;
    const std::string folder = makeFolder(matching);
    if (folder.empty()) {
        std::fprintf(stderr, "cannot make a folder to list\n");
        return 1;
    }

    platform::FormSpec spec;
    spec.caption = "bench";
    spec.place = {0, 0, 6000, 6000};
    platform::Form form(spec);
    platform::FileList list(form, {0, 0, 6000, 6000});
    form.Show();
    list.setPattern(Pattern);
    list.setPath(folder);   // also warms the folder's cache for everyone
    QApplication::processEvents();

    size_t entries = 0;
    const double floor = bestOf([&] { entries = readdirAlone(folder); });
    size_t bareCount = 0;
    size_t coreCount = 0;
    const double bare = bestOf([&] { bareCount = bareListing(folder); });
    const double core = bestOf([&] {
        coreCount = platform::fs::listFolder(folder, Pattern, false, true).files.size();
    });
    const double write = bestOf([&] { list.setPattern(Pattern); });
    const double shown = bestOf([&] {
        list.setPattern(Pattern);
        QApplication::processEvents();   // the view lays out and draws its first rows
    });

    std::printf("folder of %d files, %d matching \"%s\" (listed: bare %zu, toolkit %zu, "
                "file list %d)\n",
                FileCount, matching, Pattern, bareCount, coreCount, list.ListCount());
    std::printf("best of %d rounds:\n", Rounds);
    std::printf("  readdir alone (%zu entries)   %8.1f ms  %.2f\n", entries, floor, floor / bare);
    std::printf("  bare readdir + fnmatch + sort     %8.1f ms  1.00\n", bare);
    std::printf("  fs::listFolder                    %8.1f ms  %.2f\n", core, core / bare);
    std::printf("  FileList.setPattern               %8.1f ms  %.2f\n", write, write / bare);
    std::printf("  FileList.setPattern, drawn        %8.1f ms  %.2f\n", shown, shown / bare);

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
