// 500 close/open/play cycles of a MIDI and a Wave file through one multimedia control, as
// "Auto Forward" does: peak resident memory and open descriptors after 10 cycles and after
// 500 (the goal: under 2 MB of growth, no descriptors leaked), and the time per cycle.
// The same cycles on a bare playbin run in a fresh process of this program, for the ratio.
//
//   media_cycles_bench [cycles, 500 by default]
#include "bench/media_bench.h"
#include "platform/application.h"
#include "platform/media/engine_bench.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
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

struct Figures {
    long rssAt10 = 0, rssAtEnd = 0, fdsAt10 = 0, fdsAtEnd = 0;
    double msPerOpen = 0;
    int failures = 0;
};

// Runs the cycles; start(file) opens and plays one file and says whether it started.
Figures cycle(int cycles, const std::string files[2],
              const std::function<bool(const std::string&)>& start)
{
    using Clock = std::chrono::steady_clock;
    Figures f;
    const auto begin = Clock::now();
    for (int c = 1; c <= cycles; ++c) {
        for (int i = 0; i < 2; ++i)
            f.failures += start(files[i]) ? 0 : 1;
        if (c == 10) {
            f.rssAt10 = peakResidentKb();
            f.fdsAt10 = openDescriptors();
        }
    }
    f.msPerOpen =
        std::chrono::duration<double, std::milli>(Clock::now() - begin).count() / (2.0 * cycles);
    f.rssAtEnd = peakResidentKb();
    f.fdsAtEnd = openDescriptors();
    return f;
}

void print(const char* what, const Figures& f)
{
    std::printf("%-13s %9ld %9ld %9ld %6ld %6ld %9.2f %8d\n", what, f.rssAt10, f.rssAtEnd,
                f.rssAtEnd - f.rssAt10, f.fdsAt10, f.fdsAtEnd, f.msPerOpen, f.failures);
}

} // namespace

int main(int argc, char** argv)
{
    media_bench::headless();
    platform::media::enableFirstBufferClock();
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    const int cycles = argc > 1 + bare ? std::max(20, std::atoi(argv[1 + bare])) : 500;
    int qtArgc = 1;
    platform::Application application(qtArgc, argv);
    media_bench::SampleFolder samples;
    const std::string files[2] = {samples.paths().midi, samples.paths().wav};

    if (bare) {
        print("bare playbin", cycle(cycles, files, [](const std::string& file) {
                  return platform::media::barePlaybinFirstBufferMs(file, false) >= 0;
              }));
        return 0;
    }
    media_bench::ControlForm form;
    platform::MMControl& control = form.MMControl1;
    const Figures figures = cycle(cycles, files, [&](const std::string& file) {
        control.setCommand("close");
        control.setFileName(file);
        control.setCommand("open");
        platform::media::armFirstBufferClock();
        control.setCommand("play");
        // Let it sound, so that every part of the pipeline has run.
        return platform::media::waitFirstBufferMs() >= 0 && control.Mode() == 526;
    });
    control.setCommand("close");

    std::printf("%d close/open/play cycles of a MIDI and a Wave file\n", cycles);
    std::printf("%-13s %9s %9s %9s %6s %6s %9s %8s\n", "", "RSS@10 kB", "RSS@end", "growth",
                "fd@10", "fd@end", "ms/open", "failed");
    print("control", figures);
    std::fflush(stdout);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string bareRun = "'" + self + "' --bare " + std::to_string(cycles);
    if (std::system(bareRun.c_str()) != 0)
        std::printf("(the bare playbin run failed)\n");
    return 0;
}
