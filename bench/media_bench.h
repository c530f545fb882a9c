#pragma once
// What the media benchmarks share: a headless start with fake sinks that take real time,
// the sample media in a temporary folder, one window with a multimedia control, and a
// median.
#include "platform/form.h"
#include "platform/mmcontrol.h"
#include "tools/fixture_set.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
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

} // namespace media_bench
