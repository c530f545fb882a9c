// A device torn down while the engine's threads still deliver: nothing they call may reach
// what the device has already let go. Read as fast as the engine can, a disc of many short
// tracks changes track all the time, and every change calls back into the device.
#include "platform/media/session.h"
#include "tests/media/media_fixture.h"
#include "tools/bytes.h"
#include "tools/sample_media.h"

#include <gtest/gtest.h>

namespace {

using media_fixture::samples;
using media_fixture::ScopedEnv;
using platform::media::Session;

constexpr int NotOpen = 524;
constexpr int Rounds = 25;

// Tracks of a few sectors each: a change of track every few milliseconds.
const std::string& manyTrackDisc()
{
    static const std::string cue = [] {
        const auto image = sample_media::cdImage("many.bin", std::vector<double>(60, 0.05));
        const std::string folder = media_fixture::samplesFolder();
        bytes::writeFile(folder + "/many.bin", image.bin);
        bytes::writeFile(folder + "/many.cue", image.cue);
        return folder + "/many.cue";
    }();
    return cue;
}

struct Medium {
    const char* name;
    std::string (*path)();
    bool disc = false;
    // The disc is read flat out, as fast as the engine can; a file plays in time, so that
    // it is torn down in the middle of its stream.
    const char* sink = "fakesink sync=true";
};

const Medium media[] = {
    {"CdImageOfManyTracks", [] { return manyTrackDisc(); }, true, "fakesink sync=false"},
    {"Wave", [] { return samples().wav; }},
    {"Midi", [] { return samples().midi; }},
    {"Video", [] { return samples().avi; }},
};

void PrintTo(const Medium& medium, std::ostream* out) { *out << medium.name; }

class TornDownWhilePlaying : public ::testing::TestWithParam<Medium> {};

TEST_P(TornDownWhilePlaying, LeavesNothingForTheEngineToReach)
{
    const Medium& medium = GetParam();
    const std::string path = medium.path();
    ScopedEnv drive("QUAVELIN_CDROM", medium.disc ? std::optional(path) : std::nullopt);
    ScopedEnv sound("QUAVELIN_AUDIO_SINK", std::string(medium.sink));
    ScopedEnv pictures("QUAVELIN_VIDEO_SINK", std::string(medium.sink));
    for (int round = 0; round < Rounds; ++round) {
        Session session;
        session.setDeviceType(medium.disc ? "Cdaudio" : "");
        session.setFileName(medium.disc ? "" : path);
        session.command("open");
        session.command("play");
        ASSERT_NE(session.mode(), NotOpen) << "round " << round;
        // Gone at the end of the round, in the middle of its medium.
    }
}

INSTANTIATE_TEST_SUITE_P(Media, TornDownWhilePlaying, ::testing::ValuesIn(media),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
