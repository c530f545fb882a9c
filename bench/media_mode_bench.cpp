// The cost of reading the control's mode, as the main window does every 100 ms: per read
// while a medium plays, the slowest single read (it must never block), against a bare
// non-blocking read of the engine's bus, in the same run.
//
//   media_mode_bench [reads, 200000 by default]
#include "bench/media_bench.h"
#include "platform/application.h"
#include "platform/media/engine_bench.h"

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    media_bench::headless();
    const long reads = argc > 1 ? std::max(1000L, std::atol(argv[1])) : 200000;
    int qtArgc = 1;
    platform::Application application(qtArgc, argv);
    media_bench::SampleFolder samples;
    media_bench::ControlForm form;
    platform::MMControl& control = form.MMControl1;

    control.setFileName(samples.paths().midi);
    control.setCommand("open");
    control.setCommand("play");
    using Clock = std::chrono::steady_clock;
    double slowestUs = 0;
    long playingReads = 0, restarts = 0;
    const auto start = Clock::now();
    for (long i = 0; i < reads; ++i) {
        const auto before = Clock::now();
        const int mode = control.Mode();
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - before).count();
        slowestUs = std::max(slowestUs, us);
        if (mode == 526) {
            ++playingReads;
        } else {
            control.setCommand("play");   // keep it playing: the bus has news to read
            ++restarts;
        }
    }
    const double totalUs = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    control.setCommand("close");
    const double perReadUs = totalUs / static_cast<double>(reads);
    const double bareUs = platform::media::bareBusReadNs(reads) / 1000.0;

    std::printf("Mode() while a MIDI song plays: %ld reads (%ld while playing, %ld restarts)\n",
                reads, playingReads, restarts);
    std::printf("per read:          %10.3f us\n", perReadUs);
    std::printf("bare bus read:     %10.3f us\n", bareUs);
    std::printf("ratio:             %10.2f\n", bareUs > 0 ? perReadUs / bareUs : -1);
    std::printf("slowest read:      %10.1f us (a restart's play excluded)\n", slowestUs);
    return 0;
}
