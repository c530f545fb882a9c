// The queue commit's copy throughput: "Ok" in the queue window copying 200 files of 1 MB and
// 3 files of 200 MB into an empty queue folder, against `cp` of the same files into an
// empty folder on the same file system, in the same run. Each figure is the median of the
// rounds; the page cache holds the sources for both. The commit makes each copy durable
// before it takes the place of the old one (as `cp` does not), so `cp` followed by `sync`
// is shown too.
//
//   queue_copy_bench [rounds, 5 by default]
#include "app/program.h"
#include "platform/app.h"
#include "platform/application.h"
#include "queue/queue_select.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace stdfs = std::filesystem;

namespace {

struct FileSet {
    const char* label;
    int count;
    long bytes;
};

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Bytes that no file system could store more cheaply than as they are.
void writeNoise(const std::string& path, long bytes, unsigned long seed)
{
    std::vector<unsigned long> block(1 << 17);
    std::ofstream out(path, std::ios::binary);
    for (long written = 0; written < bytes;) {
        for (auto& word : block) {
            seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17;
            word = seed;
        }
        const long chunk = std::min<long>(bytes - written, long(block.size() * sizeof(long)));
        out.write(reinterpret_cast<const char*>(block.data()), chunk);
        written += chunk;
    }
}

void emptyFolder(const std::string& folder)
{
    stdfs::remove_all(folder);
    stdfs::create_directories(folder);
}

std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool sameSizes(const std::vector<std::string>& sources, const std::string& folder)
{
    return std::all_of(sources.begin(), sources.end(), [&](const std::string& source) {
        const stdfs::path copy = stdfs::path(folder) / stdfs::path(source).filename();
        return stdfs::exists(copy) && stdfs::file_size(copy) == stdfs::file_size(source);
    });
}

// "Ok" on a queue window holding the sources as its chosen files.
double commitSeconds(const std::vector<std::string>& sources, const std::string& sourceFolder)
{
    quavelin::QueueSelect& window = quavelin::forms::QueueSelect.load();
    window.Dir1.setPath(sourceFolder);
    for (const auto& source : sources)
        window.List1.AddItem(source);
    return secondsOf([&] { window.Command1_Click(); });
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    platform::Application application(argc, argv);

    std::string work = (stdfs::temp_directory_path() / "quavelin-queue-bench-XXXXXX").string();
    if (!mkdtemp(work.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string programFolder = work + "/program";
    const std::string queueFolder = programFolder + "/queue";
    const std::string cpFolder = work + "/cp-target";
    stdfs::create_directories(programFolder);
    platform::app::setPath(programFolder);

    std::printf("queue commit copy against cp, median of %d rounds, in %s\n", rounds,
                work.c_str());
    std::printf("%-16s %12s %12s %12s %10s %14s\n", "files", "commit MB/s", "cp MB/s",
                "cp+sync MB/s", "vs cp", "vs cp+sync");

    bool allCopied = true;
    for (const FileSet set : {FileSet{"200 x 1 MB", 200, 1L << 20},
                              FileSet{"3 x 200 MB", 3, 200L << 20}}) {
        const std::string sourceFolder = work + "/sources";
        emptyFolder(sourceFolder);
        std::vector<std::string> sources;
        std::string cpCommand = "cp --";
        for (int i = 0; i < set.count; ++i) {
            sources.push_back(sourceFolder + "/take" + std::to_string(1000 + i) + ".wav");
            writeNoise(sources.back(), set.bytes, 0x9E3779B97F4A7C15UL + i);
            cpCommand += " " + shellQuoted(sources.back());
        }
        cpCommand += " " + shellQuoted(cpFolder + "/");

        std::vector<double> commit, cp, cpSync;
        for (int round = 0; round < rounds; ++round) {
            emptyFolder(queueFolder);
            ::sync();
            commit.push_back(commitSeconds(sources, sourceFolder));
            allCopied = allCopied && sameSizes(sources, queueFolder);

            emptyFolder(cpFolder);
            ::sync();
            cp.push_back(secondsOf(
                [&] { allCopied = std::system(cpCommand.c_str()) == 0 && allCopied; }));
            allCopied = allCopied && sameSizes(sources, cpFolder);

            emptyFolder(cpFolder);
            ::sync();
            cpSync.push_back(secondsOf([&] {
                allCopied = std::system(cpCommand.c_str()) == 0 && allCopied;
                ::sync();
            }));
        }
        const double megabytes = double(set.count) * double(set.bytes) / double(1 << 20);
        const double commitRate = megabytes / median(commit);
        const double cpRate = megabytes / median(cp);
        const double cpSyncRate = megabytes / median(cpSync);
        std::printf("%-16s %12.0f %12.0f %12.0f %9.2fx %13.2fx\n", set.label, commitRate, cpRate,
                    cpSyncRate, commitRate / cpRate, commitRate / cpSyncRate);
    }
    quavelin::resetProgram();
    stdfs::remove_all(work);
    if (!allCopied) {
        std::fprintf(stderr, "a copy came out wrong\n");
        return 1;
    }
    return 0;
}
