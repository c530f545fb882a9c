// How soon the main window appears: in fresh processes, as a user starts the program, from
// the splash's timer to the main window's first paint, against a bare Qt window of the same
// size shown by a timer in the same run. Then the same start with a working folder of
// 100,000 files, whose share is set against the bare listing of that folder (readdir, a
// wildcard match without regard to letter case, a sort by name) measured in the same run.
// Also the start with a file to play on the command line, which opens the file before the
// window shows.
//
// Runs in the X server that DISPLAY names; without one, on the offscreen platform (then the
// figures leave out the window system).
//
//   startup_bench [rounds, 9 by default] [files, 100000 by default]
#include "app/form2.h"
#include "app/program.h"
#include "bench/big_folder.h"
#include "platform/app.h"
#include "platform/application.h"
#include "player/form3.h"
#include "tools/sample_media.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTimer>
#include <QWidget>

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

// ---- in a child process: one start, one figure on standard output ----------------------

// Notes the first paint of one window and, once that paint is whole (the event loop is
// back), prints the time since the clock started and ends the process.
class FirstPaint : public QObject {
public:
    FirstPaint(std::function<QWidget*()> window, const QElapsedTimer& clock)
        : window_(std::move(window)), clock_(clock)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && clock_.isValid() &&
            watched == window_()) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                std::printf("%.3f\n", double(clock_.nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    std::function<QWidget*()> window_;
    const QElapsedTimer& clock_;
    bool seen_ = false;
};

// The program as main() starts it, with the splash's tick timed.
int startTheProgram(int argc, char** argv, const std::string& commandLine)
{
    platform::Application application(argc, argv);
    platform::app::setCommandLine(commandLine);
    QElapsedTimer clock;
    FirstPaint paint(
        [] {
            return quavelin::forms::Form3.Loaded() ? quavelin::forms::Form3.load().window()
                                                   : nullptr;
        },
        clock);
    quavelin::startProgram();
    quavelin::Form2* splash = &quavelin::forms::Form2.load();
    splash->Timer1.Tick = [splash, &clock] {
        clock.start();
        splash->Timer1_Timer();
    };
    return application.run();
}

// The bare engine: an empty window of the main window's size, made and shown by a
// one-second timer.
int startABareWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    QElapsedTimer clock;
    QWidget* window = nullptr;
    FirstPaint paint([&] { return window; }, clock);
    QTimer::singleShot(1000, [&] {
        clock.start();
        window = new QWidget;
        window->resize(270, 138);
        window->show();
    });
    return application.exec();
}

// ---- in the bench itself -----------------------------------------------------------------

struct Figures {
    std::vector<double> ms;
    double min() const { return *std::min_element(ms.begin(), ms.end()); }
    double max() const { return *std::max_element(ms.begin(), ms.end()); }
    double median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// Runs this program again in a child role in the folder; its one figure, or a negative one.
double runChild(const char* role, const std::string& folder, const std::string& commandLine = {})
{
    QProcess child;
    child.setProgram(QString::fromStdString(stdfs::read_symlink("/proc/self/exe").string()));
    child.setArguments({"--child", role, QString::fromStdString(commandLine)});
    child.setWorkingDirectory(QString::fromStdString(folder));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    bool ok = false;
    const double ms = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

std::string makeFolder(const std::string& name)
{
    const stdfs::path folder = stdfs::temp_directory_path() / name;
    stdfs::remove_all(folder);
    stdfs::create_directories(folder);
    return folder.string();
}

void printRow(const char* what, const Figures& figures, double bare)
{
    std::printf("  %-44s %7.1f %7.1f %7.1f ms  %5.2f\n", what, figures.min(), figures.median(),
                figures.max(), figures.median() / bare);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::string(argv[1]) == "--child") {
        int childArgc = 1;
        const std::string role = argv[2];
        if (role == "bare")
            return startABareWindow(childArgc, argv);
        return startTheProgram(childArgc, argv, argc > 3 ? argv[3] : "");
    }
    const int rounds = std::max(1, argc > 1 ? std::atoi(argv[1]) : 9);
    const int files = std::max(1, argc > 2 ? std::atoi(argv[2]) : 100000);

    const char* display = std::getenv("DISPLAY");
    const bool inX = display && *display;
    if (inX)
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    else
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QUAVELIN_AUDIO_SINK", "fakesink sync=true", 0);
    setenv("QUAVELIN_VIDEO_SINK", "fakesink sync=true", 0);
    QCoreApplication application(argc, argv);

    const std::string empty = makeFolder("quavelin-window-bench-empty");
    const std::string big = big_folder::make(files);
    if (big.empty()) {
        std::fprintf(stderr, "startup_bench: cannot make a folder of files\n");
        return 1;
    }

    const std::string song = empty + "/tone.wav";
    std::ofstream(song, std::ios::binary) << sample_media::toneWav(0.5, 22050, 1);

    Figures bare, mainEmpty, mainBig, fileStart, listing;
    runChild("main", big);   // the folder's entries and the program's files in the cache
    runChild("main", empty, "/play " + song);
    for (int round = 0; round < rounds; ++round) {
        bare.ms.push_back(runChild("bare", empty));
        mainEmpty.ms.push_back(runChild("main", empty));
        mainBig.ms.push_back(runChild("main", big));
        fileStart.ms.push_back(runChild("main", empty, "/play " + song));
        QElapsedTimer clock;
        clock.start();
        const size_t listed = big_folder::bareListing(big, {"*.*"});
        listing.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (listed != size_t(files))
            std::fprintf(stderr, "startup_bench: the bare listing found %zu files\n", listed);
    }
    for (const Figures* figures : {&bare, &mainEmpty, &mainBig, &fileStart}) {
        if (figures->min() < 0) {
            std::fprintf(stderr, "startup_bench: a start did not paint its window\n");
            return 1;
        }
    }
    stdfs::remove_all(big);
    stdfs::remove_all(empty);

    std::printf("%s, %d fresh processes each; min, median, max; median against the bare window\n",
                inX ? ("X server " + std::string(display)).c_str()
                    : "no X server (offscreen platform)",
                rounds);
    std::printf("from the timer to the window's first paint:\n");
    printRow("bare Qt window", bare, bare.median());
    printRow("main window, empty working folder", mainEmpty, bare.median());
    printRow("main window, working folder of files", mainBig, bare.median());
    printRow("main window, a file on the command line", fileStart, bare.median());
    const double share = mainBig.median() - mainEmpty.median();
    std::printf("the folder of %d files:\n", files);
    std::printf("  %-44s %7.1f %7.1f %7.1f ms  1.00\n", "bare readdir + fnmatch + sort",
                listing.min(), listing.median(), listing.max());
    std::printf("  %-44s         %7.1f         ms  %5.2f  (goal 1.5 at most)\n",
                "its share of the main window's start", share, share / listing.median());
    std::printf("the main window's median, empty folder: %.1f ms (goal 60 ms at most)\n",
                mainEmpty.median());
    return 0;
}
