// Listing a folder of 100,000 files under a pattern: through the file list, through the
// toolkit's listing alone, and by the bare system calls (readdir, fnmatch, sort), in one run;
// each read afresh, and the file list once more right after a listing of the same folder.
#include "bench/big_folder.h"
#include "platform/form.h"
#include "platform/fs.h"
#include "platform/lists.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int FileCount = 100000;
constexpr int Rounds = 7;
const char* const Pattern = "*.MID;*.wav";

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

// Whether a round first waits until the toolkit reads the folder anew: a read is kept for
// a moment, so that the lists of one folder read it once.
enum class Read { Afresh, AgainAtOnce };

// The best of some rounds, in milliseconds: the least disturbed by the rest of the machine.
double bestOf(const std::function<void()>& work, Read read = Read::Afresh)
{
    double best = 1e300;
    for (int round = 0; round < Rounds; ++round) {
        if (read == Read::Afresh)
            ::usleep(1100 * 1000);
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

    const int matching = FileCount / 5 * 3;
    const std::string folder = big_folder::make(FileCount);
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
    const double floor = bestOf([&] { entries = readdirAlone(folder); }, Read::AgainAtOnce);
    size_t bareCount = 0;
    size_t coreCount = 0;
    const double bare = bestOf(
        [&] { bareCount = big_folder::bareListing(folder, {"*.mid", "*.wav"}); },
        Read::AgainAtOnce);
    const double core = bestOf([&] {
        coreCount = platform::fs::listFiles(folder, Pattern).size();
    });
    const double write = bestOf([&] { list.setPattern(Pattern); });
    const double shown = bestOf([&] {
        list.setPattern(Pattern);
        QApplication::processEvents();   // the view lays out and draws its first rows
    });
    const double again = bestOf([&] { list.setPattern(Pattern); }, Read::AgainAtOnce);

    std::printf("folder of %d files, %d matching \"%s\" (listed: bare %zu, toolkit %zu, "
                "file list %d)\n",
                FileCount, matching, Pattern, bareCount, coreCount, list.ListCount());
    std::printf("best of %d rounds:\n", Rounds);
    std::printf("  readdir alone (%zu entries)   %8.1f ms  %.2f\n", entries, floor, floor / bare);
    std::printf("  bare readdir + fnmatch + sort     %8.1f ms  1.00\n", bare);
    std::printf("  fs::listFiles                     %8.1f ms  %.2f\n", core, core / bare);
    std::printf("  FileList.setPattern               %8.1f ms  %.2f\n", write, write / bare);
    std::printf("  FileList.setPattern, drawn        %8.1f ms  %.2f\n", shown, shown / bare);
    std::printf("  FileList.setPattern, again at once %7.1f ms  %.2f\n", again, again / bare);

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
