// From "play" to the first buffer at the sink, for a Wave, a MIDI and an AVI file: through
// the multimedia control against a bare playbin with the same sinks, in the same run,
// alternating, as medians. The goal is a ratio within 1.1.
//
//   media_start_bench [rounds, 101 by default]
#include "bench/media_bench.h"
#include "platform/application.h"
#include "platform/media/engine_bench.h"

#include <cstdio>

namespace {

double controlStartMs(platform::MMControl& control, const std::string& path)
{
    control.setCommand("close");
    control.setFileName(path);
    control.setCommand("open");
    platform::media::armFirstBufferClock();
    control.setCommand("play");
    const double ms = platform::media::waitFirstBufferMs();
    control.setCommand("close");
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    media_bench::headless();
    platform::media::enableFirstBufferClock();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;
    int qtArgc = 1;
    platform::Application application(qtArgc, argv);
    media_bench::SampleFolder samples;
    media_bench::ControlForm form;

    std::printf("play to first buffer at the sink, median of %d rounds\n", rounds);
    std::printf("%-5s %12s %12s %8s\n", "", "control ms", "playbin ms", "ratio");
    for (const auto& medium : media_bench::oneOfEachKind(samples.paths())) {
        // One of each first, so that plug-ins are loaded before anything is timed.
        controlStartMs(form.MMControl1, medium.path);
        platform::media::barePlaybinFirstBufferMs(medium.path, medium.video);
        std::vector<double> control, bare;
        media_bench::alternate(
            rounds, control, bare, [&] { return controlStartMs(form.MMControl1, medium.path); },
            [&] { return platform::media::barePlaybinFirstBufferMs(medium.path, medium.video); });
        const double c = media_bench::median(control), b = media_bench::median(bare);
        std::printf("%-5s %12.3f %12.3f %8.2f\n", medium.name, c, b, b > 0 ? c / b : -1);
    }
    return 0;
}
