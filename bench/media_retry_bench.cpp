// What "Auto Replay" costs over a file that plays nothing. The main window's tick runs every
// 100 ms: when the control does not play, "close", "open", "play". Run for some seconds over
// each of five files that cannot play and two well-formed songs that hold no notes: the
// share of one processor core, the memory growth from the first to the last second, the
// threads at the end and the ticks that tried the file anew, beside a bare playbin started
// again on the same ticks whenever it does not play. Each run is a fresh process of this
// program.
// The goals: a file that cannot play under 2% of a core with no growth; a song with no notes
// under 5%.
//
//   media_retry_bench [seconds per file, 5 by default]
#include "bench/media_bench.h"
#include "platform/application.h"
#include "platform/media/engine_bench.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Tick = std::chrono::milliseconds(100);
// Resident memory moves by a few pages without any leak (stacks, the allocator's caches).
constexpr long NoiseKb = 100;

// Runs the ticks for the given seconds; retry() is one tick's work, true when it tried the
// medium anew. Prints "cpu% growthKb threads tries".
void run(double seconds, const std::function<bool()>& retry)
{
    retry();   // the first start reads the file, as the user's click would
    long startKb = media_bench::residentKb();
    bool measuring = false;
    double cpuBefore = 0;
    Clock::time_point from;
    int tries = 0;
    const auto begin = Clock::now();
    auto next = begin + Tick;
    // The first second settles (the engine loads its plug-ins); the rest is measured.
    const auto settle = begin + std::chrono::seconds(1);
    const auto end = settle + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(seconds));
    while (next <= end) {
        std::this_thread::sleep_until(next);
        next += Tick;
        if (!measuring && Clock::now() >= settle) {
            measuring = true;
            startKb = media_bench::residentKb();
            cpuBefore = media_bench::processorSeconds();
            from = Clock::now();
        }
        const bool tried = retry();
        tries += measuring && tried ? 1 : 0;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - from).count();
    std::printf("%.2f %ld %ld %d\n", 100 * (media_bench::processorSeconds() - cpuBefore) / wall,
                media_bench::residentKb() - startKb, media_bench::threadCount(), tries);
}

struct Case {
    const char* name;
    std::string fixture_set::Paths::*path;
    bool playsNothing;   // false: a well-formed song with no notes
};

const Case cases[] = {
    {"MIDI cut after its header", &fixture_set::Paths::midiHeaderOnly, true},
    {"MIDI with 0 tracks", &fixture_set::Paths::midiNoTracks, true},
    {"MIDI with a garbage track", &fixture_set::Paths::midiGarbageTrack, true},
    {"WAV, data declared, missing", &fixture_set::Paths::waveDataMissing, true},
    {"AVI cut at 4 KB", &fixture_set::Paths::aviCutAt4k, true},
    {"MIDI song of no events", &fixture_set::Paths::emptyMidi, false},
    {"MIDI song of one SysEx", &fixture_set::Paths::sysexMidi, false},
};

struct Figures {
    double cpu = -1;
    long growthKb = 0, threads = 0;
    int tries = 0;
};

std::optional<Figures> measure(const char* engine, const std::string& file, double seconds)
{
    const auto out = media_bench::runSelf({engine, file, std::to_string(seconds)},
                                          static_cast<int>(seconds) + 30);
    if (!out)
        return std::nullopt;
    Figures f;
    std::istringstream(*out) >> f.cpu >> f.growthKb >> f.threads >> f.tries;
    return f;
}

std::string shown(const std::optional<Figures>& f)
{
    if (!f)
        return "   hung or failed          ";
    char text[64];
    std::snprintf(text, sizeof text, "%6.2f %7ld %4ld %6d", f->cpu, f->growthKb, f->threads,
                  f->tries);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    media_bench::headless();
    if (argc > 3 && (std::strcmp(argv[1], "--control") == 0 ||
                     std::strcmp(argv[1], "--bare") == 0)) {
        const std::string file = argv[2];
        const double seconds = std::atof(argv[3]);
        int qtArgc = 1;
        platform::Application application(qtArgc, argv);
        if (std::strcmp(argv[1], "--bare") == 0) {
            platform::media::BarePlayer player;
            run(seconds, [&] {
                if (player.playing())
                    return false;
                player.start(file);
                return true;
            });
            return 0;
        }
        media_bench::ControlForm form;
        platform::MMControl& control = form.MMControl1;
        control.setFileName(file);
        run(seconds, [&] {
            if (control.Mode() == 526)
                return false;
            control.setCommand("close");
            control.setCommand("open");
            control.setCommand("play");
            return true;
        });
        control.setCommand("close");
        return 0;
    }

    const double seconds = argc > 1 ? std::max(2.0, std::atof(argv[1])) : 5.0;
    media_bench::SampleFolder samples;
    std::printf("\"Auto Replay\" ticks every 100 ms for %.0f s per file (after 1 s to settle)\n",
                seconds);
    std::printf("%-28s | %-27s | %-27s | %s\n", "", "control: %core  +kB thr tries",
                "bare playbin: %core +kB thr tries", "goal");
    for (const Case& c : cases) {
        const std::string file = samples.paths().*c.path;
        const auto control = measure("--control", file, seconds);
        const auto bare = measure("--bare", file, seconds);
        const double goal = c.playsNothing ? 2.0 : 5.0;
        const char* verdict = !control                                    ? "MISSED (hung)"
                              : control->cpu < goal &&
                                        (!c.playsNothing || control->growthKb <= NoiseKb)
                                  ? "met"
                                  : "MISSED";
        std::printf("%-28s | %s | %s | < %.0f%%%s: %s\n", c.name, shown(control).c_str(),
                    shown(bare).c_str(), goal, c.playsNothing ? ", no growth" : "", verdict);
        if (control && bare && bare->cpu > 0)
            std::printf("%-28s   ratio of processor time, control / bare: %.3f\n", "",
                        control->cpu / bare->cpu);
    }
    return 0;
}
