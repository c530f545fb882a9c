// The multimedia control as the windows use it: its transport bar's buttons follow the
// mode, presses act as the user's, and Stop is announced before it is carried out.
#include "platform/mmcontrol.h"
#include "platform/testing.h"
#include "tests/fixtures.h"
#include "tests/media/control_form.h"
#include "tests/media/media_fixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using platform::MMControl;
using media_fixture::samples;

// The mode numbers Mode() is expected to report; the tests compare them as plain ints.
constexpr int NotOpen = 524, Stopped = 525, Playing = 526, Paused = 529;
// The checks look a button up through positionOf() and not by its place here, so the order of this
// list only sets the order of the checks.
constexpr MMControl::Button allButtons[] = {
    MMControl::Prev, MMControl::Next, MMControl::Play, MMControl::Pause, MMControl::Back,
    MMControl::Step, MMControl::Stop, MMControl::Record, MMControl::Eject};

// gtest builds a new fixture for each test, so a test starts with its own form and a control that
// has opened nothing.
class TransportTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Deletions asked for with deleteLater() wait for an event loop that a test may not return
        // to. This delivers them for all objects while the form still exists, since TearDown runs
        // before the fixture's members are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void openTone()
    {
        // The name has to be set before the command, as "open" acts on the name the control holds
        // at that moment. The control is then in Stopped, not yet playing.
        control.setFileName(samples().wav);
        control.setCommand("open");
    }
    QToolButton* barButton(MMControl::Button button)
    {
        // Finds the button by its position among the bar's tool buttons, so this holds only while
        // their order as children matches positionOf().
        return control.widget()->findChildren<QToolButton*>().at(positionOf(button));
    }

    media_fixture::ControlForm form;
    // Bound to a member of form, so form has to be declared first.
    MMControl& control = form.MMControl1;
};

// The rows are one walk and not separate cases: close, open, play and pause lead through 524, 525,
// 526 and 529, and each row starts from the mode the one before it left. Moving or dropping a row
// changes how the next is reached.
TEST_F(TransportTest, ButtonsAreEnabledOnlyWhenTheyCanActInTheMode)
{
    // Previous, Next, Play, Pause, Back, Step, Stop, Record, Eject.
    const struct {
        int mode;
        // Indexed by positionOf(button). In the Playing row, for example, entries 0, 1, 3 and 6
        // are true: Previous, Next, Pause and Stop.
        std::array<bool, 9> enabled;
    } table[] = {
        {NotOpen, {false, false, false, false, false, false, false, false, false}},
        {Stopped, {true, true, true, false, false, false, false, false, false}},
        {Playing, {true, true, false, true, false, false, true, false, false}},
        {Paused, {true, true, true, false, false, false, true, false, false}},
    };
    for (const auto& row : table) {
        switch (row.mode) {
        case NotOpen: control.setCommand("close"); break;
        case Stopped: openTone(); break;
        case Playing: control.setCommand("play"); break;
        case Paused: control.press(MMControl::Pause); break;
        }
        // Fatal, because in a wrong mode the button checks below would be compared with the wrong
        // row.
        ASSERT_EQ(control.Mode(), row.mode);
        for (auto button : allButtons) {
            EXPECT_EQ(control.ButtonEnabled(button), row.enabled[positionOf(button)])
                << "mode " << row.mode << ", button " << buttonName(button);
            EXPECT_EQ(barButton(button)->isEnabled(), row.enabled[positionOf(button)])
                << "the bar shows it: mode " << row.mode << ", button " << buttonName(button);
        }
    }
}

TEST_F(TransportTest, TheBarFollowsTheEndOfTheMediumByItself)
{
    openTone();
    control.setCommand("play");
    // Play has to be off first, or the wait below would succeed before the tone had ended.
    ASSERT_FALSE(barButton(MMControl::Play)->isEnabled());
    // Nothing reads the mode here: the bar's own timer must notice the end.
    EXPECT_TRUE(fixtures::waitUntil([&] { return barButton(MMControl::Play)->isEnabled(); },
                                    media_fixture::EndLimitMs));
    EXPECT_FALSE(barButton(MMControl::Stop)->isEnabled());
}

TEST_F(TransportTest, StopClickIsRaisedBeforeTheStop)
{
    std::vector<int> modesSeen;
    // Records the mode as the handler finds it, which tells whether the stop has already been
    // carried out.
    control.StopClick = [&](int) { modesSeen.push_back(control.Mode()); };
    openTone();
    control.setCommand("play");
    control.press(MMControl::Stop);
    // A single entry equal to Playing shows both that the press was announced once and that the
    // medium was still playing then.
    EXPECT_EQ(modesSeen, std::vector<int>{Playing});
    EXPECT_EQ(control.Mode(), Stopped);

    control.setCommand("play");
    control.setCommand("stop");   // from code: no notification
    EXPECT_EQ(modesSeen.size(), 1u);
}

TEST_F(TransportTest, AFailingStopHandlerIsShownAndTheStopStillHappens)
{
    platform::testing::DialogScript dialogs;
    control.StopClick = [](int) { throw std::runtime_error("handler failed"); };
    openTone();
    control.setCommand("play");
    control.press(MMControl::Stop);
    EXPECT_EQ(control.Mode(), Stopped);
    // Fatal, because the next line indexes the first box.
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, "handler failed");
}

TEST_F(TransportTest, PauseHoldsAndPlayResumes)
{
    openTone();
    control.press(MMControl::Play);
    EXPECT_EQ(control.Mode(), Playing);
    control.press(MMControl::Pause);
    EXPECT_EQ(control.Mode(), Paused);
    fixtures::spin(1000);   // longer than the tone
    EXPECT_EQ(control.Mode(), Paused);
    control.press(MMControl::Play);
    EXPECT_EQ(control.Mode(), Playing);
    EXPECT_TRUE(fixtures::waitUntil([&] { return control.Mode() == Stopped; },
                                    media_fixture::EndLimitMs));
}

TEST_F(TransportTest, PreviousRestartsAndNextGoesToTheEnd)
{
    openTone();
    control.press(MMControl::Play);
    control.press(MMControl::Prev);
    EXPECT_EQ(control.Mode(), Playing);
    control.press(MMControl::Next);
    EXPECT_EQ(control.Mode(), Stopped);
    control.press(MMControl::Play);   // from the end, the medium starts over
    EXPECT_EQ(control.Mode(), Playing);
}

TEST_F(TransportTest, OnlyShownEnabledButtonsOfAnEnabledControlCanBePressed)
{
    openTone();
    control.press(MMControl::Pause);   // disabled while stopped
    EXPECT_EQ(control.Mode(), Stopped);

    // One obstacle at a time: here Play is enabled in the mode but hidden, and further down it is
    // shown again while the whole control is disabled. The last press, with both put right, shows
    // that only those obstacles held the earlier ones back.
    control.setButtonVisible(MMControl::Play, false);
    EXPECT_FALSE(control.ButtonVisible(MMControl::Play));
    control.press(MMControl::Play);
    EXPECT_EQ(control.Mode(), Stopped);

    control.setButtonVisible(MMControl::Play, true);
    control.setEnabled(false);
    control.press(MMControl::Play);
    EXPECT_EQ(control.Mode(), Stopped);

    control.setEnabled(true);
    control.press(MMControl::Play);
    EXPECT_EQ(control.Mode(), Playing);
}

TEST_F(TransportTest, TheWindowChoosesWhichButtonsShow)
{
    for (auto hidden : {MMControl::Back, MMControl::Step, MMControl::Record})
        control.setButtonVisible(hidden, false);
    for (auto button : allButtons) {
        const bool shown = button != MMControl::Back && button != MMControl::Step &&
                           button != MMControl::Record;
        EXPECT_EQ(control.ButtonVisible(button), shown) << buttonName(button);
        // isHidden() reads the button's own state. isVisible() would also depend on the form being
        // on screen, which this test does not arrange.
        EXPECT_EQ(barButton(button)->isHidden(), !shown) << buttonName(button);
    }
}

TEST_F(TransportTest, RemembersTheLastCommandAndItsDevice)
{
    control.setDeviceType("Cdaudio");
    control.setFileName("/some/where.wav");
    // Nothing is open, so the close has nothing to do, yet the command is kept, and in the letter
    // case it was given.
    control.setCommand("Close");
    EXPECT_EQ(control.Command(), "Close");
    EXPECT_EQ(control.DeviceType(), "Cdaudio");
    EXPECT_EQ(control.FileName(), "/some/where.wav");
}

struct TwoControlsForm : platform::Form {
    TwoControlsForm() : platform::Form(media_fixture::controlFormSpec()) {}
    // The base form is complete before its members are built, so each control can be given *this.
    MMControl First{*this, {0, 0, 2370, 330}};
    MMControl Second{*this, {0, 400, 2370, 330}};
};

TEST(TwoControls, AreSeparateDevices)
{
    TwoControlsForm form;
    form.First.setFileName(samples().wav);
    form.Second.setFileName(samples().midi);
    form.First.setCommand("open");
    form.Second.setCommand("open");
    form.First.setCommand("play");
    form.Second.setCommand("play");
    // Closing the first while the second plays would show up below if the two shared a device or a
    // mode.
    form.First.setCommand("close");
    EXPECT_EQ(form.First.Mode(), NotOpen);
    EXPECT_EQ(form.Second.Mode(), Playing);
    EXPECT_TRUE(form.Second.ButtonEnabled(MMControl::Pause));
    EXPECT_FALSE(form.First.ButtonEnabled(MMControl::Pause));
}

} // namespace
