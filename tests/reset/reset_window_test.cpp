// The MIDI reset utility: its start, the Reset action, the gauge's run to "DONE", its own
// multimedia control, and "Refresh" in the main window that opens it.
#include "reset/form1.h"

#include "platform/dialogs.h"
#include "platform/mmcontrol.h"
#include "tests/program_fixture.h"
#include "tools/sample_media.h"

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace mode = platform::mode;
namespace stdfs = std::filesystem;
using quavelin::Form1;

constexpr const char* resetSongNames[] = {"GM_RESET.MID", "XG_RESET.MID", "GS_RESET.MID",
                                          "PA_RESET.MID"};

// The program folder holds the reset songs built beside the program.
class ResetWindowTest : public fixtures::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        for (const char* name : resetSongNames)
            stdfs::copy_file(fixtures::buildDir() + "/" + name, programFolder / name);
    }

    Form1& openResetWindow()
    {
        quavelin::forms::Form1.Show();
        return quavelin::forms::Form1.load();
    }

    static void tick(Form1& window, int times)
    {
        for (int i = 0; i < times; ++i)
            window.Timer1.fire();
    }

    static bool counting(const Form1& window)
    {
        return window.Timer1.Enabled() && !window.Frame1.Visible();
    }
    static bool done(const Form1& window)
    {
        return !window.Timer1.Enabled() && window.Frame1.Visible() && window.Gauge1.Value() == 0;
    }
    // The song was opened: it plays, or (the reset songs are short) has played to its end.
    static bool opened(const Form1& window)
    {
        const int m = window.MMControl1.Mode();
        return m == mode::Playing || m == mode::Stopped;
    }
};

TEST_F(ResetWindowTest, OpensIdleWithPatchResetChosen)
{
    Form1& window = openResetWindow();

    EXPECT_EQ(window.Caption(), "Midi Reset Utility");
    EXPECT_EQ(window.window()->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(window.AppFolder, programFolder.path());
    EXPECT_EQ(window.Command1.Caption(), "");
    EXPECT_FALSE(window.Command1.Enabled());
    EXPECT_EQ(window.Gauge1.Value(), 0);
    EXPECT_EQ(window.Frame1.Caption(), "DONE");
    EXPECT_FALSE(window.Frame1.Visible());
    EXPECT_EQ(window.Frame1.widget()->parentWidget(), window.Gauge1.widget());
    EXPECT_FALSE(window.Timer1.Enabled());
    EXPECT_EQ(window.Timer1.Interval(), 1);
    EXPECT_EQ(window.Command2.Caption(), "Reset");

    const platform::OptionButton* options[] = {&window.Option1, &window.Option2,
                                               &window.Option3, &window.Option4};
    const char* captions[] = {"General Midi", "Yamaha (XG)", "GS Roland", "Patch Reset"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(options[i]->Caption(), captions[i]);
        EXPECT_EQ(options[i]->Value(), i == 3) << captions[i];
    }
    // The first of the tab order has the focus; the control lies out of view, untouched.
    EXPECT_EQ(window.ActiveControl(), &window.Option1);
    EXPECT_GE(window.MMControl1.Left(), window.ScaleWidth());
    EXPECT_EQ(window.MMControl1.Mode(), mode::NotOpen);
    EXPECT_EQ(window.MMControl1.DeviceType(), "");
    EXPECT_EQ(window.MMControl1.FileName(), "");
}

struct OptionRow {
    platform::OptionButton Form1::*option;
    const char* file;
    bool programFolderAtRoot;
};

void PrintTo(const OptionRow& row, std::ostream* os)
{
    *os << row.file << (row.programFolderAtRoot ? " at the root" : "");
}

class EachResetOption : public ResetWindowTest, public ::testing::WithParamInterface<OptionRow> {};

// Choosing plays nothing and leaves the gauge alone; Reset plays the chosen song.
TEST_P(EachResetOption, ResetPlaysTheChosenSongFromTheProgramFolder)
{
    const OptionRow& row = GetParam();
    if (row.programFolderAtRoot)
        platform::app::setPath("/");
    Form1& window = openResetWindow();

    (window.*row.option).setValue(true);
    EXPECT_EQ(window.MMControl1.Mode(), mode::NotOpen);
    EXPECT_EQ(window.Gauge1.Value(), 0);
    EXPECT_FALSE(window.Timer1.Enabled());

    window.Command2_Click();

    // At the root the folder's own "/" and the added one stand side by side, unchanged.
    const std::string folder = row.programFolderAtRoot ? "/" : programFolder.path();
    EXPECT_EQ(window.MMControl1.FileName(), folder + "/" + row.file);
    EXPECT_EQ(window.MMControl1.DeviceType(), "");
    EXPECT_EQ(window.MMControl1.Command(), "Play");
    if (row.programFolderAtRoot)
        EXPECT_EQ(window.MMControl1.Mode(), mode::NotOpen);   // no such song there
    else
        EXPECT_TRUE(opened(window));
    EXPECT_TRUE(counting(window));
    EXPECT_TRUE(dialogs.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    FourResets, EachResetOption,
    ::testing::Values(OptionRow{&Form1::Option1, "GM_RESET.MID", false},
                      OptionRow{&Form1::Option2, "XG_RESET.MID", false},
                      OptionRow{&Form1::Option3, "GS_RESET.MID", false},
                      OptionRow{&Form1::Option4, "PA_RESET.MID", false},
                      OptionRow{&Form1::Option1, "GM_RESET.MID", true},
                      OptionRow{&Form1::Option4, "PA_RESET.MID", true}));

class GaugeRun : public ResetWindowTest, public ::testing::WithParamInterface<bool> {};

// One step per tick; the step that reaches 100 writes 0 and shows "DONE". A missing song
// changes nothing in the run and says nothing.
TEST_P(GaugeRun, CountsToAHundredThenEmptiesAndShowsDone)
{
    const bool songMissing = GetParam();
    if (songMissing)
        stdfs::remove(programFolder / "PA_RESET.MID");
    Form1& window = openResetWindow();
    window.Command2_Click();
    EXPECT_EQ(opened(window), !songMissing);

    for (int step = 1; step < 100; ++step) {
        window.Timer1.fire();
        ASSERT_EQ(window.Gauge1.Value(), step);
        ASSERT_TRUE(counting(window)) << "after step " << step;
    }
    window.Timer1.fire();
    EXPECT_TRUE(done(window));
    EXPECT_TRUE(dialogs.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutItsSong, GaugeRun, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SongMissing" : "SongThere"; });

// The toolkit's own timer runs the gauge to "DONE" by itself.
TEST_F(ResetWindowTest, TheTimerRunsTheGaugeToDoneByItself)
{
    Form1& window = openResetWindow();
    window.Command2_Click();
    EXPECT_TRUE(fixtures::waitUntil([&] { return done(window); }, 20000));
}

// A Reset while counting goes on from where the gauge is, and plays the new choice.
TEST_F(ResetWindowTest, ResetWhileCountingGoesOnFromTheGaugesValue)
{
    Form1& window = openResetWindow();
    window.Command2_Click();
    tick(window, 40);

    window.Option1.setValue(true);
    window.Command2_Click();

    EXPECT_EQ(window.Gauge1.Value(), 40);
    EXPECT_TRUE(counting(window));
    EXPECT_EQ(window.MMControl1.FileName(), programFolder / "GM_RESET.MID");
    EXPECT_TRUE(opened(window));
    tick(window, 59);
    EXPECT_TRUE(counting(window));
    tick(window, 1);
    EXPECT_TRUE(done(window));
}

TEST_F(ResetWindowTest, ResetAfterDoneCountsAgainFromZero)
{
    Form1& window = openResetWindow();
    window.Command2_Click();
    tick(window, 100);
    ASSERT_TRUE(done(window));

    window.Command2_Click();

    EXPECT_EQ(window.Gauge1.Value(), 0);
    EXPECT_TRUE(counting(window));
    tick(window, 99);
    EXPECT_EQ(window.Gauge1.Value(), 99);
    tick(window, 1);
    EXPECT_TRUE(done(window));
}

// The reset window's control is a device of its own: the main window plays on.
TEST_F(ResetWindowTest, ResettingLeavesTheMainWindowPlaying)
{
    quavelin::Form3& player = startMainWindow();
    player.Timer1.setEnabled(false);
    const std::string tone = media.write("long.wav", sample_media::toneWav(5.0, 22050, 1));
    player.MMControl1.setFileName(tone);
    player.MMControl1.setCommand("open");
    player.MMControl1.setCommand("play");
    ASSERT_TRUE(fixtures::waitUntil([&] { return player.MMControl1.Mode() == mode::Playing; }));

    player.Command1_Click();
    Form1& window = quavelin::forms::Form1.load();
    window.Command2_Click();

    EXPECT_TRUE(opened(window));
    EXPECT_EQ(window.MMControl1.FileName(), programFolder / "PA_RESET.MID");
    EXPECT_EQ(player.MMControl1.Mode(), mode::Playing);
    EXPECT_EQ(player.MMControl1.FileName(), tone);
    player.MMControl1.setCommand("close");
}

// "Refresh" while the window is open brings it forward as it stands: no second load.
TEST_F(ResetWindowTest, RefreshWhileOpenKeepsItsState)
{
    quavelin::Form3& player = startMainWindow();
    player.Command1_Click();
    Form1* window = &quavelin::forms::Form1.load();
    ASSERT_TRUE(window->Visible());
    window->Option2.setValue(true);
    window->Command2_Click();
    tick(*window, 30);
    const std::string folderAtLoad = window->AppFolder;
    platform::app::setPath(media.path());   // a second load would read this

    player.Command1_Click();

    ASSERT_EQ(&quavelin::forms::Form1.load(), window);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->AppFolder, folderAtLoad);
    EXPECT_TRUE(window->Option2.Value());
    EXPECT_EQ(window->Gauge1.Value(), 30);
    EXPECT_TRUE(counting(*window));

    tick(*window, 70);
    player.Command1_Click();
    EXPECT_TRUE(done(*window));
    EXPECT_TRUE(window->Option2.Value());
}

// Closed with its close box, the window goes with its timer; "Refresh" loads it anew.
TEST_F(ResetWindowTest, AfterClosingRefreshOpensItAfresh)
{
    quavelin::Form3& player = startMainWindow();
    player.Command1_Click();
    Form1& first = quavelin::forms::Form1.load();
    first.Option3.setValue(true);
    first.Command2_Click();
    tick(first, 50);

    first.window()->close();
    ASSERT_TRUE(fixtures::waitUntil([] { return !quavelin::forms::Form1.Loaded(); }));
    platform::app::setPath(media.path());

    player.Command1_Click();

    Form1& second = quavelin::forms::Form1.load();
    EXPECT_TRUE(second.Visible());
    EXPECT_EQ(second.AppFolder, media.path());
    EXPECT_TRUE(second.Option4.Value());
    EXPECT_FALSE(second.Option3.Value());
    EXPECT_EQ(second.Gauge1.Value(), 0);
    EXPECT_FALSE(second.Timer1.Enabled());
    EXPECT_FALSE(second.Frame1.Visible());
    EXPECT_EQ(second.MMControl1.Mode(), mode::NotOpen);
}

} // namespace
