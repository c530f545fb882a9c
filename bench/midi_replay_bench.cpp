// MIDI under "Auto Replay": the resident memory and threads of the multimedia control after
// 1, 10, 100 and 500 replays of one short song (close, open, play, to its end) and after 20
// different songs more, beside a bare playbin doing the same, each in a fresh process of
// this program. The goal: never more than the control's idle memory plus 1.25 times what the
// bare playbin needs for one song, and never more than 25 threads.
//
//   midi_replay_bench [replays, 500 by default]
#include "bench/media_bench.h"
#include "platform/application.h"
#include "platform/media/engine_bench.h"
#include "tools/bytes.h"
#include "tools/smf.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A song of a few short notes on one instrument; variant picks the instrument, the notes
// and their number, so that 20 variants are 20 different songs.
std::string song(int variant)
{
    constexpr std::uint16_t ticksPerQuarter = 96;   // at 120 beats a minute, 5.2 ms a tick
    smf::Track track;
    track.tempo(0, 500000);
    track.message(0, {0xC0, static_cast<std::uint8_t>(variant * 6 % 128)});
    for (int n = 0; n <= variant % 3; ++n) {
        const auto key = static_cast<std::uint8_t>(48 + (variant * 7 + n * 4) % 36);
        track.message(0, {0x90, key, 100});
        track.message(10, {0x80, key, 0});
    }
    return smf::format0(track, ticksPerQuarter);
}

struct Sample {
    std::string phase;
    long rssKb = 0, threads = 0;
    std::string commonest;
};

// What one run prints: a line per phase, "phase rssKb threads name", the peak last.
std::string line(const std::string& phase)
{
    return phase + " " + std::to_string(media_bench::residentKb()) + " " +
           std::to_string(media_bench::threadCount()) + " " +
           media_bench::commonestThreadName() + "\n";
}

// Replays the first song, then plays the 20 others once each; play(file) plays to the end.
// idle: the line taken before the engine was touched.
void run(const std::string& idle, int replays, const std::vector<std::string>& files,
         const std::function<bool(const std::string&)>& play)
{
    std::string out = idle;
    int failed = 0;
    for (int r = 1; r <= replays; ++r) {
        failed += play(files[0]) ? 0 : 1;
        if (r == 1 || r == 10 || r == 100 || r == replays)
            out += line(std::to_string(r) + "-replays");
    }
    for (size_t f = 1; f < files.size(); ++f)
        failed += play(files[f]) ? 0 : 1;
    out += line("+20-songs");
    out += "peak " + std::to_string(media_bench::peakResidentKb()) + " 0 -\n";
    out += "failed " + std::to_string(failed) + " 0 -\n";
    std::fputs(out.c_str(), stdout);
}

std::vector<Sample> parse(const std::string& output)
{
    std::vector<Sample> samples;
    std::istringstream in(output);
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream fields(text);
        Sample s;
        fields >> s.phase >> s.rssKb >> s.threads;
        std::getline(fields >> std::ws, s.commonest);
        samples.push_back(s);
    }
    return samples;
}

const Sample* find(const std::vector<Sample>& samples, const std::string& phase)
{
    for (const auto& s : samples) {
        if (s.phase == phase)
            return &s;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    media_bench::headless();
    const bool child = argc > 2 && (std::strcmp(argv[1], "--control") == 0 ||
                                    std::strcmp(argv[1], "--bare") == 0);
    if (child) {
        const bool bare = std::strcmp(argv[1], "--bare") == 0;
        const int replays = std::atoi(argv[2]);
        std::vector<std::string> files(argv + 3, argv + argc);
        int qtArgc = 1;
        platform::Application application(qtArgc, argv);
        if (bare) {
            const std::string idle = line("idle");
            platform::media::BarePlayer player;
            run(idle, replays, files, [&](const std::string& file) {
                if (!player.start(file))
                    return false;
                while (player.playing())
                    std::this_thread::sleep_for(2ms);
                return true;
            });
            return 0;
        }
        media_bench::ControlForm form;
        platform::MMControl& control = form.MMControl1;
        run(line("idle"), replays, files, [&](const std::string& file) {
            control.setCommand("close");
            control.setFileName(file);
            control.setCommand("open");
            control.setCommand("play");
            const bool started = control.Mode() == 526;
            while (control.Mode() == 526)
                std::this_thread::sleep_for(2ms);
            return started;
        });
        control.setCommand("close");
        return 0;
    }

    const int replays = argc > 1 ? std::max(100, std::atoi(argv[1])) : 500;
    std::string folder = (std::filesystem::temp_directory_path() / "quavelin-bench-XXXXXX");
    if (!mkdtemp(folder.data()))
        return 1;
    std::vector<std::string> arguments{"", std::to_string(replays)};
    for (int v = 0; v <= 20; ++v) {
        const std::string path = folder + "/song" + std::to_string(v) + ".mid";
        bytes::writeFile(path, song(v));
        arguments.push_back(path);
    }
    arguments[0] = "--control";
    const auto controlOut = media_bench::runSelf(arguments, 900);
    arguments[0] = "--bare";
    const auto bareOut = media_bench::runSelf(arguments, 900);
    std::filesystem::remove_all(folder);
    if (!controlOut || !bareOut) {
        std::printf("a run failed or hung (control %s, bare %s)\n", controlOut ? "ok" : "failed",
                    bareOut ? "ok" : "failed");
        return 1;
    }
    const auto control = parse(*controlOut), bare = parse(*bareOut);

    std::printf("%d replays of a 0.05 s MIDI song, then 20 other songs; each run in a fresh "
                "process\n",
                replays);
    std::printf("%-12s %9s %7s %-20s | %9s %7s %-20s\n", "", "control MB", "threads",
                "commonest thread", "bare MB", "threads", "commonest thread");
    long controlPeakThreads = 0;
    for (const auto& c : control) {
        const Sample* b = find(bare, c.phase);
        if (!b || c.phase == "failed")
            continue;
        controlPeakThreads = std::max(controlPeakThreads, c.threads);
        std::printf("%-12s %9.1f %7ld %-20s | %9.1f %7ld %-20s\n", c.phase.c_str(),
                    c.rssKb / 1024.0, c.threads, c.commonest.c_str(), b->rssKb / 1024.0,
                    b->threads, b->commonest.c_str());
    }
    const Sample* cIdle = find(control, "idle");
    const Sample* bIdle = find(bare, "idle");
    const Sample* bOne = find(bare, "1-replays");
    const Sample* cPeak = find(control, "peak");
    const Sample* cFailed = find(control, "failed");
    const Sample* bFailed = find(bare, "failed");
    if (!cIdle || !bIdle || !bOne || !cPeak)
        return 1;
    const double need = (bOne->rssKb - bIdle->rssKb) / 1024.0;
    const double limit = cIdle->rssKb / 1024.0 + 1.25 * need;
    const double used = (cPeak->rssKb - cIdle->rssKb) / 1024.0;
    std::printf("bare playbin's need for one song: %.1f MB; control's peak above its idle: "
                "%.1f MB (ratio %.2f, goal <= 1.25)\n",
                need, used, need > 0 ? used / need : -1);
    std::printf("control's peak %.1f MB against the limit %.1f MB: %s; most threads %ld "
                "(goal <= 25): %s\n",
                cPeak->rssKb / 1024.0, limit, cPeak->rssKb / 1024.0 <= limit ? "met" : "MISSED",
                controlPeakThreads, controlPeakThreads <= 25 ? "met" : "MISSED");
    std::printf("songs that did not start: control %ld, bare %ld\n",
                cFailed ? cFailed->rssKb : -1, bFailed ? bFailed->rssKb : -1);
    return 0;
}
