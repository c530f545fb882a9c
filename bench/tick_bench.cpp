// The main window's 100 ms timer when it has nothing to do: the cost of one tick against
// the bare toolkit's delivery of one timer event, and the idle processor time of the
// running main window against an empty Qt window with a 100 ms timer, in the same run.
//
//   tick_bench [seconds of each idle run, 10 by default] [rounds, 3 by default]
#include "app/program.h"
#include "app/form2.h"
#include "platform/app.h"
#include "platform/application.h"
#include "platform/mmcontrol.h"
#include "player/form3.h"
#include "tools/sample_media.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Nanoseconds per call, over enough calls to take about half a second.
double nanosecondsPerCall(const std::function<void()>& call)
{
    long calls = 1000;
    for (;;) {
        QElapsedTimer clock;
        clock.start();
        for (long i = 0; i < calls; ++i)
            call();
        const qint64 elapsed = clock.nsecsElapsed();
        if (elapsed > 500'000'000 || calls > (1L << 26))
            return double(elapsed) / double(calls);
        calls *= 4;
    }
}

// Nanoseconds per timer event that the bare toolkit delivers to an empty handler.
double bareTimerEventNs()
{
    constexpr long events = 200'000;
    QEventLoop loop;
    QTimer timer;
    long delivered = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++delivered == events)
            loop.quit();
    });
    timer.start(0);
    QElapsedTimer clock;
    clock.start();
    loop.exec();
    return double(clock.nsecsElapsed()) / double(events);
}

// The processor time (user and system, every thread) that the event loop takes while
// nothing but the windows' timers wakes it.
double idleCpuSeconds(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    const double before = cpuSeconds();
    loop.exec();
    return cpuSeconds() - before;
}

void settle() { idleCpuSeconds(1); }

// The empty window's run: a window and a 100 ms timer with an empty handler.
double emptyWindowRun(int seconds)
{
    QWidget window;
    window.resize(270, 138);
    window.show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(100);
    settle();
    return idleCpuSeconds(seconds);
}

quavelin::Form3& startMainWindow()
{
    quavelin::startProgram();
    quavelin::forms::Form2->Timer1.fire();
    return quavelin::forms::Form3.load();
}

// With its timer held, the rest of the window's cost shows on its own.
double mainWindowRun(int seconds, bool timerHeld)
{
    startMainWindow().Timer1.setEnabled(!timerHeld);
    settle();
    const double cpu = idleCpuSeconds(seconds);
    quavelin::resetProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return cpu;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QUAVELIN_AUDIO_SINK", "fakesink sync=true", 0);
    setenv("QUAVELIN_VIDEO_SINK", "fakesink sync=true", 0);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    platform::Application application(argc, argv);
    platform::app::setCommandLine(std::string());

    // The two runs take turns, so that a busy moment of the machine falls on both alike.
    double emptyWindowCpu = 0, mainWindowCpu = 0, timerHeldCpu = 0;
    for (int round = 1; round <= rounds; ++round) {
        const double emptyCpu = emptyWindowRun(seconds);
        const double mainCpu = mainWindowRun(seconds, false);
        const double heldCpu = mainWindowRun(seconds, true);
        std::printf("idle CPU over %d s, round %d: empty Qt window + 100 ms timer %6.1f ms, "
                    "main window %6.1f ms, main window with Timer1 held %6.1f ms\n",
                    seconds, round, emptyCpu * 1e3, mainCpu * 1e3, heldCpu * 1e3);
        std::fflush(stdout);
        emptyWindowCpu += emptyCpu;
        mainWindowCpu += mainCpu;
        timerHeldCpu += heldCpu;
    }

    quavelin::Form3& form = startMainWindow();
    // Ticks run directly, the window's own timer held.
    form.Timer1.setEnabled(false);
    const double bareNs = bareTimerEventNs();
    const double idleTickNs = nanosecondsPerCall([&] { form.Timer1.fire(); });

    // Nothing to do either while a file plays with every option on: the mode is read from
    // a live pipeline.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tick_bench";
    std::filesystem::create_directories(folder);
    const std::string song = (folder / "song.wav").string();
    std::ofstream(song, std::ios::binary) << sample_media::toneWav(60.0, 22050, 1);
    form.MMControl1.setFileName(song);
    form.MMControl1.setCommand("open");
    form.MMControl1.setCommand("play");
    form.Check1.setValue(1);
    form.Check2.setValue(1);
    form.Check3.setValue(1);
    QElapsedTimer waited;
    waited.start();
    while (form.MMControl1.Mode() != platform::mode::Playing && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    double playingTickNs = -1;
    if (form.MMControl1.Mode() == platform::mode::Playing)
        playingTickNs = nanosecondsPerCall([&] { form.Timer1.fire(); });
    form.Check1.setValue(0);
    form.MMControl1.setCommand("close");
    std::filesystem::remove_all(folder);

    std::printf("bare Qt timer event             %10.0f ns\n", bareNs);
    std::printf("tick, nothing to do             %10.0f ns   %6.2fx the bare timer event\n",
                idleTickNs, idleTickNs / bareNs);
    if (playingTickNs >= 0)
        std::printf("tick, playing, all options on   %10.0f ns   %6.2fx the bare timer event\n",
                    playingTickNs, playingTickNs / bareNs);
    else
        std::printf("tick, playing, all options on   (the file did not play)\n");
    std::printf("idle CPU, %d rounds of %d s: empty Qt window %.1f ms, main window %.1f ms"
                "   %.2fx (goal within 1.20x)\n",
                rounds, seconds, emptyWindowCpu * 1e3, mainWindowCpu * 1e3,
                emptyWindowCpu > 0 ? mainWindowCpu / emptyWindowCpu : 0.0);
    std::printf("idle CPU, main window with Timer1 held %.1f ms   %.2fx the empty window\n",
                timerHeldCpu * 1e3, emptyWindowCpu > 0 ? timerHeldCpu / emptyWindowCpu : 0.0);
    platform::app::End();
    return 0;
}
