#pragma once
// What the media benchmarks share: a headless start with fake sinks that take real time,
// the sample media in a temporary folder, one window with a multimedia control, a median,
// the process's memory, threads and processor time, and runs of the benchmark itself in a
// fresh process (so that the bare engine is measured apart).
#include "platform/form.h"
#include "platform/mmcontrol.h"
#include "tools/fixture_set.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace media_bench {

inline void headless()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QUAVELIN_AUDIO_SINK", "fakesink sync=true", 0);
    setenv("QUAVELIN_VIDEO_SINK", "fakesink sync=true", 0);
}

class SampleFolder {
public:
    SampleFolder()
    {
        std::string name = (std::filesystem::temp_directory_path() / "quavelin-bench-XXXXXX");
        path_ = mkdtemp(name.data()) ? name : std::string();
        paths_ = fixture_set::write(path_);
    }
    ~SampleFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const fixture_set::Paths& paths() const { return paths_; }

private:
    std::string path_;
    fixture_set::Paths paths_;
};

inline platform::FormSpec benchFormSpec()
{
    platform::FormSpec spec;
    spec.caption = "Media benchmark";
    spec.place = {0, 0, 4000, 1000};
    return spec;
}

struct ControlForm : platform::Form {
    ControlForm() : platform::Form(benchFormSpec()) {}
    platform::MMControl MMControl1{*this, {0, 0, 2370, 330}};
};

// One medium of each kind that the click and start benchmarks time.
struct Medium {
    const char* name;
    std::string path;
    bool video;
};

inline std::vector<Medium> oneOfEachKind(const fixture_set::Paths& paths)
{
    return {{"WAV", paths.wav, false}, {"MIDI", paths.midi, false}, {"AVI", paths.avi, true}};
}

// The control and the bare engine timed in turn, each going first in every other round so
// that neither gains from the other; between(), untimed, after each round.
inline void alternate(int rounds, std::vector<double>& control, std::vector<double>& bare,
                      const std::function<double()>& timeControl,
                      const std::function<double()>& timeBare,
                      const std::function<void()>& between = {})
{
    for (int r = 0; r < rounds; ++r) {
        if (r % 2)
            bare.push_back(timeBare());
        control.push_back(timeControl());
        if (r % 2 == 0)
            bare.push_back(timeBare());
        if (between)
            between();
    }
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A field of /proc/self/status in kB or as a count ("VmRSS", "VmHWM", "Threads").
inline long statusField(const std::string& name)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(name + ":", 0) == 0)
            return std::atol(line.c_str() + name.size() + 1);
    }
    return -1;
}

inline long residentKb() { return statusField("VmRSS"); }
inline long peakResidentKb() { return statusField("VmHWM"); }
inline long threadCount() { return statusField("Threads"); }

// The most common thread name and how many threads bear it ("midiparse0:sink x14").
inline std::string commonestThreadName()
{
    std::map<std::string, int> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        ++names[name];
    }
    auto most = std::max_element(names.begin(), names.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == names.end() ? "-" : most->first + " x" + std::to_string(most->second);
}

// Seconds of processor time, all threads of the process, user and system.
inline double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs this benchmark again with the arguments (each quoted), standard error dropped, and
// returns what it printed; nothing when it failed or ran past limitSeconds (it hung).
inline std::optional<std::string> runSelf(const std::vector<std::string>& arguments,
                                          int limitSeconds)
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string command = "timeout -s KILL " + std::to_string(limitSeconds) + " '" + self + "'";
    for (const auto& argument : arguments)
        command += " '" + argument + "'";
    command += " 2>/dev/null";
    std::fflush(stdout);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    return pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

} // namespace media_bench
