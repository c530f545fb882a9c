// The start of a run in a big folder: the main window's load (its lists, the first file
// list of the working folder) inside the splash's tick, with the working folder holding
// 10,000 files, against a bare readdir of that folder in the same run. Also the file start,
// which lists the named file's folder, and the same load in an empty folder, so that the
// listing's own share shows.
//
//   startup_bench [files, 10000 by default] [rounds, 7 by default]
#include "app/form2.h"
#include "app/program.h"
#include "platform/app.h"
#include "platform/application.h"
#include "player/form3.h"
#include "tools/sample_media.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QtGlobal>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace stdfs = std::filesystem;

// The median of a few rounds, in milliseconds.
double medianMs(int rounds, const std::function<void()>& round)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        round();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

long bareReaddir(const std::string& folder)
{
    long entries = 0;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return -1;
    while (readdir(dir))
        ++entries;
    closedir(dir);
    return entries;
}

// One start, as main() and the splash's tick make it; the windows are dropped afterwards.
void startAndDrop(const std::string& commandLine)
{
    quavelin::resetProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::app::setCommandLine(commandLine);
    quavelin::startProgram();
    quavelin::forms::Form2->Timer1.fire();
    if (!quavelin::forms::Form3.Loaded())
        std::fprintf(stderr, "startup_bench: the main window did not load\n");
}

// The offscreen platform says at every show that it cannot raise a window; the figures are
// easier to read without it.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.contains("does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(text));
    (void)type;
    (void)context;
}

std::string makeFolder(const std::string& name)
{
    const stdfs::path folder = stdfs::temp_directory_path() / name;
    stdfs::remove_all(folder);
    stdfs::create_directories(folder);
    return folder.string();
}

} // namespace

int main(int argc, char** argv)
{
    const int files = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QUAVELIN_AUDIO_SINK", "fakesink sync=true", 0);
    setenv("QUAVELIN_VIDEO_SINK", "fakesink sync=true", 0);
    qInstallMessageHandler(quietOffscreenNotes);
    platform::Application application(argc, argv);

    const std::string big = makeFolder("quavelin-startup-bench-big");
    const std::string empty = makeFolder("quavelin-startup-bench-empty");
    for (int i = 0; i < files; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "track %05d.%s", i, i % 3 ? "wav" : "mid");
        std::ofstream(big + "/" + name);
    }
    const std::string named = big + "/track 05001.wav";
    std::ofstream(named, std::ios::binary) << sample_media::toneWav(0.2, 22050, 1);

    if (chdir(big.c_str()) != 0)
        return 1;
    startAndDrop("");   // warms up the toolkit, the artwork and the media engine
    startAndDrop("/play " + named);
    const double readdirMs = medianMs(rounds, [&] { bareReaddir(big); });
    const double emptyStartMs = medianMs(rounds, [] { startAndDrop(""); });
    const double fileStartMs = medianMs(rounds, [&] { startAndDrop("/play " + named); });
    if (chdir(empty.c_str()) != 0)
        return 1;
    const double emptyFolderMs = medianMs(rounds, [] { startAndDrop(""); });

    quavelin::resetProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stdfs::remove_all(big);
    stdfs::remove_all(empty);

    std::printf("working folder of %d files, median of %d rounds\n", files + 1, rounds);
    std::printf("  bare readdir of the folder            %8.2f ms  1.0x\n", readdirMs);
    std::printf("  main window's load, empty start       %8.2f ms  %.1fx readdir\n", emptyStartMs,
                emptyStartMs / readdirMs);
    std::printf("  main window's load, file start        %8.2f ms  %.1fx readdir\n", fileStartMs,
                fileStartMs / readdirMs);
    std::printf("  the same empty start in an empty folder %6.2f ms\n", emptyFolderMs);
    std::printf("  the big folder's share of the load    %8.2f ms  %.1fx readdir\n",
                emptyStartMs - emptyFolderMs, (emptyStartMs - emptyFolderMs) / readdirMs);
    std::printf("  the splash's second, against the slower start: %.0fx\n",
                1000.0 / std::max(emptyStartMs, fileStartMs));
    return 0;
}
