// Where the sound and the pictures go, as a user meets it: without a sound output that
// opens, every medium is told once as one that cannot play; video plays in a window of the
// program's own, which the output is handed, and closing that window is the user's stop.
#include "platform/fs.h"
#include "platform/media/session.h"
#include "platform/media/window_test_sink.h"
#include "tests/fixtures.h"
#include "tests/media/control_form.h"
#include "tests/media/media_fixture.h"

#include <QGuiApplication>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using fixture_set::Paths;
using media_fixture::EndLimitMs;
using media_fixture::samples;
using media_fixture::ScopedEnv;
using media_fixture::StderrCapture;
using platform::media::Session;

constexpr int NotOpen = 524, Stopped = 525, Playing = 526;

struct Silent {
    const char* name;
    // A pointer to member, so the table can be built at program start without making the samples;
    // the path is read when the test runs.
    std::string Paths::*medium;
    // A disc is reached through the drive variable and not by a file name.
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

// The parameterised tests are registered with the prefix "Outputs/", which keeps them apart from
// the plain NoSoundOutput test further down.
class NoSoundOutput : public ::testing::TestWithParam<Silent> {};

TEST_P(NoSoundOutput, IsToldOnceAsAMediumThatCannotPlay)
{
    const Silent& c = GetParam();
    const std::string medium = samples().*c.medium;
    // Both variables are declared before the session, so they are in place when it opens the
    // medium and outlast it.
    ScopedEnv output("QUAVELIN_AUDIO_SINK", std::string(c.output));
    ScopedEnv drive("QUAVELIN_CDROM", c.disc ? std::optional(medium) : std::nullopt);
    Session session;
    session.setDeviceType(c.disc ? "cdaudio" : "");
    session.setFileName(c.disc ? "" : medium);
    // Capturing starts after the setup, so only what the retries print is counted.
    StderrCapture said;
    EXPECT_FALSE(media_fixture::playedInRetries(session)) << "it would seem to play in silence";
    const auto lines = said.lines();
    // One line for all the retries together: the repeated failures must stay silent. Fatal,
    // because the lines below index the first entry.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(medium), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("sound output"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.output), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Outputs, NoSoundOutput, ::testing::ValuesIn(silentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoSoundOutput, OnceThereIsOneTheMediumPlays)
{
    // Declared outside the inner block, so the same session, with the same file name, meets first
    // the broken output and then the usual one. Its earlier failure must not be held against the
    // file.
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

// The program's top-level windows that are shown, by title.
QWindow* shownWindow(const std::string& title)
{
    // The list also holds windows that exist but are hidden, so a title alone would not prove that
    // the user sees one.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->title().toStdString() == title)
            return window;
    return nullptr;
}

std::string videoTitle() { return platform::fs::nameOf(samples().avi) + " - Quavelin"; }

class VideoWindow : public ::testing::Test {
protected:
    VideoWindow()
    {
        // The sink has to be registered before an "open" looks it up by the name set in the
        // variable.
        platform::media::testing::registerWindowTestSink();
        // The player has to be on screen for the video window to be placed beside it.
        form.Show();
        control.setFileName(samples().avi);
    }
    bool endsByItself()
    {
        return fixtures::waitUntil([&] { return control.Mode() == Stopped; }, EndLimitMs);
    }

    // Declared first, so the variable is set before the form and its control are built and is put
    // back after they are gone.
    ScopedEnv sink{"QUAVELIN_VIDEO_SINK", std::string("windowtestsink")};
    media_fixture::ControlForm form;
    platform::MMControl& control = form.MMControl1;
    // Built before the constructor's body runs, so it also catches what showing the form prints.
    StderrCapture said;
};

TEST_F(VideoWindow, IsOursTitledWithTheFileAndBesideThePlayer)
{
    control.setCommand("open");
    QWindow* video = shownWindow(videoTitle());
    ASSERT_NE(video, nullptr) << "no window titled " << videoTitle();
    // The handle the sink was given must be that of the window found by title; otherwise the
    // picture would be drawn elsewhere while this window stayed empty.
    EXPECT_EQ(static_cast<std::uintptr_t>(video->winId()),
              platform::media::testing::windowTestSinkHandle())
        << "the output draws in a window of its own";
    const QWindow* player = shownWindow("Transport");
    ASSERT_NE(player, nullptr);
    // The frame geometry includes the title bar and borders, so the decorations may not overlap
    // either.
    EXPECT_FALSE(video->frameGeometry().intersects(player->frameGeometry()))
        << "over the window that played it";
    control.setCommand("play");
    EXPECT_EQ(control.Mode(), Playing);
    EXPECT_TRUE(endsByItself());
    EXPECT_NE(shownWindow(videoTitle()), nullptr) << "stopped at the end, it stays";
    control.setCommand("close");
    EXPECT_EQ(shownWindow(videoTitle()), nullptr);
    EXPECT_TRUE(said.lines().empty());
}

TEST_F(VideoWindow, ClosingItIsTheUsersStop)
{
    control.setCommand("open");
    control.setCommand("play");
    ASSERT_EQ(control.Mode(), Playing);
    ASSERT_NE(shownWindow(videoTitle()), nullptr);
    shownWindow(videoTitle())->close();
    // Checked without waiting: the stop has to happen while the window is being closed.
    EXPECT_EQ(control.Mode(), Stopped);
    EXPECT_EQ(shownWindow(videoTitle()), nullptr);

    // Played again, from the button or by a new click, it opens a window again.
    control.setCommand("play");
    EXPECT_EQ(control.Mode(), Playing);
    EXPECT_NE(shownWindow(videoTitle()), nullptr);
    shownWindow(videoTitle())->close();
    // The second way back, through a fresh open: the user's closing of the window must not carry
    // over to it.
    control.setCommand("close");
    control.setCommand("open");
    control.setCommand("play");
    EXPECT_EQ(control.Mode(), Playing);
    EXPECT_NE(shownWindow(videoTitle()), nullptr);
    EXPECT_TRUE(endsByItself());
    // gtest evaluates the streamed text only when the check fails, so the first line is not read
    // from an empty list.
    EXPECT_TRUE(said.lines().empty()) << said.lines()[0];
}

TEST_F(VideoWindow, NoneForAnOutputThatDrawsNowhere)
{
    // Replaces the fixture's sink for this test. With sync=true the sink keeps to the clock;
    // GStreamer's fakesink would otherwise take the pictures as fast as they come, and the medium
    // could be over before the mode is read.
    ScopedEnv fake("QUAVELIN_VIDEO_SINK", std::string("fakesink sync=true"));
    media_fixture::ControlForm other;
    other.MMControl1.setFileName(samples().avi);
    other.MMControl1.setCommand("open");
    other.MMControl1.setCommand("play");
    EXPECT_EQ(other.MMControl1.Mode(), Playing);
    // The fixture's own control has the same file name but was not opened, so a window found here
    // could come only from the other form.
    EXPECT_EQ(shownWindow(videoTitle()), nullptr);
}

} // namespace
