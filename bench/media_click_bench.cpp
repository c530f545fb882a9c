// A click on a file as the main window makes it (the control's "close", "open" and "play")
// to the first buffer that a sink plays, for a Wave, a MIDI and an AVI file, against a bare
// playbin with the same sinks kept for each file and doing the same steps, in the same run,
// alternating, as medians. With a display and a sound server (run it under as-a-user) the
// sinks are the desktop's own; without, fake sinks that take real time. The goals: an AVI
// click within 1.3 times its bare playbin, and within 100 ms of a Wave click.
//
//   media_click_bench [rounds, 31 by default]
#include "bench/media_bench.h"
#include "platform/application.h"
#include "platform/media/engine_bench.h"
#include "platform/media/sink_choice.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// As the sinks judge it, before the toolkit runs.
bool displayPresent()
{
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    return platform::media::displayOf(qpa ? qpa : "", std::getenv("DISPLAY") != nullptr,
                                      std::getenv("WAYLAND_DISPLAY") != nullptr) !=
           platform::media::Display::None;
}

double controlClickMs(platform::MMControl& control, const std::string& path)
{
    platform::media::armClickClock();
    control.setFileName(path);
    control.setCommand("close");
    control.setCommand("open");
    platform::media::clickPlays();
    control.setCommand("play");
    return platform::media::waitFirstBufferMs();
}

// Between rounds, untimed: the medium stopped where it is, and the window's events taken.
void settle(platform::MMControl& control, platform::media::BareClick& bare)
{
    control.setCommand("stop");
    bare.stop();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    const bool real = displayPresent();
    if (!real)
        media_bench::headless();
    platform::media::enableFirstBufferClock();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    int qtArgc = 1;
    platform::Application application(qtArgc, argv);
    media_bench::SampleFolder samples;
    media_bench::ControlForm form;
    form.Show();
    QCoreApplication::processEvents();

    std::printf("click (close, open, play) to the first buffer played, median of %d rounds, "
                "%s sinks\n",
                rounds, real ? "the desktop's" : "fake");
    std::printf("%-5s %12s %12s %8s\n", "", "control ms", "playbin ms", "ratio");
    double waveClick = -1;
    for (const auto& medium : media_bench::oneOfEachKind(samples.paths())) {
        platform::media::BareClick bare(medium.path, medium.video);
        // One of each first, so that plug-ins are loaded before anything is timed.
        controlClickMs(form.MMControl1, medium.path);
        bare.clickMs();
        settle(form.MMControl1, bare);
        std::vector<double> control, barePlaybin;
        media_bench::alternate(
            rounds, control, barePlaybin,
            [&] { return controlClickMs(form.MMControl1, medium.path); },
            [&] { return bare.clickMs(); }, [&] { settle(form.MMControl1, bare); });
        form.MMControl1.setCommand("close");
        const double c = media_bench::median(control), b = media_bench::median(barePlaybin);
        if (std::string(medium.name) == "WAV")
            waveClick = c;
        std::printf("%-5s %12.3f %12.3f %8.2f", medium.name, c, b, b > 0 ? c / b : -1);
        if (std::string(medium.name) == "AVI" && waveClick >= 0)
            std::printf("   %+.1f ms against a Wave click", c - waveClick);
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
