// Where the sound goes, as a user meets it: without a sound output that opens, every
// medium is told once as one that cannot play.
#include "platform/media/session.h"
#include "tests/fixtures.h"
#include "tests/media/media_fixture.h"

#include <gtest/gtest.h>

namespace {

using fixture_set::Paths;
using media_fixture::samples;
using media_fixture::ScopedEnv;
using media_fixture::StderrCapture;
using platform::media::Session;

constexpr int NotOpen = 524, Playing = 526;

struct Silent {
    const char* name;
    std::string Paths::*medium;
    bool disc;
    const char* output;   // a sound output that cannot reach its server or device
};

const Silent silentCases[] = {
    {"WaveWithoutItsSoundServer", &Paths::wav, false, "pulsesink server=unix:/nonexistent/pulse"},
    {"MidiWithoutItsSoundServer", &Paths::midi, false, "pulsesink server=unix:/nonexistent/pulse"},
    {"VideoWithoutItsSoundServer", &Paths::avi, false, "pulsesink server=unix:/nonexistent/pulse"},
    {"DiscWithoutItsSoundServer", &Paths::cue, true, "pulsesink server=unix:/nonexistent/pulse"},
    {"WaveWithoutItsSoundDevice", &Paths::wav, false, "alsasink device=quavelin_nonexistent"},
};

void PrintTo(const Silent& c, std::ostream* out) { *out << c.name; }

class NoSoundOutput : public ::testing::TestWithParam<Silent> {};

TEST_P(NoSoundOutput, IsToldOnceAsAMediumThatCannotPlay)
{
    const Silent& c = GetParam();
    const std::string medium = samples().*c.medium;
    ScopedEnv output("QUAVELIN_AUDIO_SINK", std::string(c.output));
    ScopedEnv drive("QUAVELIN_CDROM", c.disc ? std::optional(medium) : std::nullopt);
    Session session;
    session.setDeviceType(c.disc ? "cdaudio" : "");
    session.setFileName(c.disc ? "" : medium);
    StderrCapture said;
    EXPECT_FALSE(media_fixture::playedInRetries(session)) << "it would seem to play in silence";
    const auto lines = said.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(medium), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("sound output"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.output), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Outputs, NoSoundOutput, ::testing::ValuesIn(silentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoSoundOutput, OnceThereIsOneTheMediumPlays)
{
    Session session;
    session.setFileName(samples().wav);
    {
        ScopedEnv output("QUAVELIN_AUDIO_SINK", std::string("alsasink device=quavelin_none"));
        StderrCapture said;
        session.command("open");
        EXPECT_EQ(session.mode(), NotOpen);
    }
    session.command("open");
    session.command("play");
    EXPECT_EQ(session.mode(), Playing);
}

} // namespace
