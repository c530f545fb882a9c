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

inline double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace media_bench
