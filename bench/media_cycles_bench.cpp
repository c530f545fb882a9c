// 500 close/open/play cycles of a MIDI and a Wave file through one multimedia control, as
// "Auto Forward" does: peak resident memory and open descriptors after 10 cycles and after
// 500 (the goal: under 2 MB of growth, no descriptors leaked), and the time per cycle
// against the same cycle on a bare playbin.
//
//   media_cycles_bench [cycles, 500 by default]
#include "bench/media_bench.h"
#include "platform/application.h"
#include "platform/media/engine_bench.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>

namespace {

long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long openDescriptors()
{
    long count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    media_bench::headless();
    platform::media::enableFirstBufferClock();
    const int cycles = argc > 1 ? std::max(20, std::atoi(argv[1])) : 500;
    int qtArgc = 1;
    platform::Application application(qtArgc, argv);
    media_bench::SampleFolder samples;
    media_bench::ControlForm form;
    platform::MMControl& control = form.MMControl1;
    const std::string files[] = {samples.paths().midi, samples.paths().wav};

    using Clock = std::chrono::steady_clock;
    long rssAt10 = 0, fdsAt10 = 0;
    int failures = 0;
    const auto start = Clock::now();
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        for (const auto& file : files) {
            control.setCommand("close");
            control.setFileName(file);
            control.setCommand("open");
            platform::media::armFirstBufferClock();
            control.setCommand("play");
            // Let it sound, so that every part of the pipeline has run.
            if (platform::media::waitFirstBufferMs() < 0 || control.Mode() != 526)
                ++failures;
        }
        if (cycle == 10) {
            rssAt10 = peakResidentKb();
            fdsAt10 = openDescriptors();
        }
    }
    control.setCommand("close");
    const double controlMs =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count() / (2.0 * cycles);
    const long rssAtEnd = peakResidentKb();
    const long fdsAtEnd = openDescriptors();

    const int bareCycles = std::min(cycles, 100);
    const auto bareStart = Clock::now();
    for (int cycle = 0; cycle < bareCycles; ++cycle) {
        platform::media::barePlaybinFirstBufferMs(files[0], false);
        platform::media::barePlaybinFirstBufferMs(files[1], false);
    }
    const double bareMs = std::chrono::duration<double, std::milli>(Clock::now() - bareStart)
                              .count() / (2.0 * bareCycles);

    std::printf("%d close/open/play cycles of a MIDI and a Wave file (%d did not start)\n",
                cycles, failures);
    std::printf("peak RSS after 10:  %8ld kB\n", rssAt10);
    std::printf("peak RSS after %d: %8ld kB  (growth %ld kB)\n", cycles, rssAtEnd,
                rssAtEnd - rssAt10);
    std::printf("descriptors after 10: %ld, after %d: %ld\n", fdsAt10, cycles, fdsAtEnd);
    std::printf("per open and play: control %.2f ms, bare playbin %.2f ms, ratio %.2f\n",
                controlMs, bareMs, bareMs > 0 ? controlMs / bareMs : -1);
    return 0;
}
