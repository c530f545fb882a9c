// The simple controls, message boxes and menus, timers, numbers as text and program starts.
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/menu.h"
#include "platform/testing.h"
#include "tests/fixtures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

platform::FormSpec panelSpec()
{
    platform::FormSpec spec;
    spec.caption = "Panels";
    spec.place = {0, 0, 6000, 3000};
    return spec;
}

// Controls are members that take their container in the constructor, so declaration order is
// construction order: each frame must stand before its option buttons, and the menu before its
// items. Each frame starts with its first button on, and the timer starts disabled.
class PanelForm : public platform::Form {
public:
    PanelForm() : platform::Form(panelSpec()) {}
    platform::Frame Left{*this, {0, 0, 2000, 2000}, "Left"};
    platform::OptionButton A1{Left, {100, 200, 1500, 250}, "A1", true};
    platform::OptionButton A2{Left, {100, 500, 1500, 250}, "A2"};
    platform::Frame Right{*this, {2500, 0, 2000, 2000}, "Right"};
    platform::OptionButton B1{Right, {100, 200, 1500, 250}, "B1", true};
    platform::OptionButton B2{Right, {100, 500, 1500, 250}, "B2"};
    platform::CheckBox Check{*this, {0, 2200, 1500, 250}, "Check"};
    platform::Timer Ticker{*this, 1, false};
    platform::Menu Pop{*this, "Pop"};
    platform::MenuItem First{Pop, "First"};
    platform::MenuItem Second{Pop, "Second"};
    platform::ProgressBar Bar{*this, {0, 2500, 3000, 200}};
    platform::Gauge Meter{*this, {3000, 2500, 1000, 400}};
};

// Stands for the form without creating it; load() makes the form within a test, and TearDown drops
// it, so no state passes from one test to the next.
platform::FormRef<PanelForm> Panels;

class ControlsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::FormSlot::dropAll();
        // Qt handles deferred deletion in an event loop, which a test does not run by itself.
        // Sending those events here lets the old windows go before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Takes the place of the user for message boxes and menus: answers are queued beforehand, and
    // what was shown can be read back afterwards.
    platform::testing::DialogScript dialogs;
};

TEST_F(ControlsTest, OptionButtonsFormOneGroupPerContainer)
{
    PanelForm& form = Panels.load();
    form.Show();
    int clicks = 0;
    form.A2.Click = [&] { ++clicks; };
    // On its round mark, where a user clicks.
    QTest::mouseClick(form.A2.widget(), Qt::LeftButton, {},
                      QPoint(6, form.A2.widget()->height() / 2));
    EXPECT_TRUE(form.A2.Value());
    // Choosing A2 must turn off A1, its neighbour in the same frame, without any code in the test
    // doing so.
    EXPECT_FALSE(form.A1.Value());
    EXPECT_TRUE(form.B1.Value());   // the other frame's group is untouched
    EXPECT_EQ(clicks, 1);
    // From code a value changes without raising Click, and can turn the last one off.
    form.A2.setValue(false);
    EXPECT_FALSE(form.A2.Value());
    EXPECT_FALSE(form.A1.Value());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, HidingAFrameHidesWhatItHoldsButKeepsTheirOwnVisibility)
{
    PanelForm& form = Panels.load();
    form.Show();
    form.Left.setVisible(false);
    // Qt calls a widget invisible when a parent is hidden, whereas Visible() on the control gives
    // its own setting, which hiding the frame must not change.
    EXPECT_FALSE(form.A1.widget()->isVisible());
    EXPECT_TRUE(form.A1.Visible());
    form.A1.setValue(false);   // code still reaches what a hidden frame holds
    EXPECT_FALSE(form.A1.Value());
}

TEST_F(ControlsTest, MessageBoxesTakeScriptedAnswersOrTheirEscapeAnswer)
{
    dialogs.answer(platform::msg::Yes);
    EXPECT_EQ(platform::MsgBox("Go on?", platform::msg::YesNo), platform::msg::Yes);
    struct Row {
        int style;
        int escape;
    };
    // No answer is queued for these rows, so each box falls back to the answer Escape would give:
    // Ok, Cancel or No, depending on its buttons.
    for (Row row : {Row{platform::msg::OkOnly, platform::msg::Ok},
                    Row{platform::msg::YesNoCancel, platform::msg::Cancel},
                    Row{platform::msg::YesNo, platform::msg::No}})
        EXPECT_EQ(platform::MsgBox("unanswered", row.style), row.escape) << row.style;
    // One answered box and three unanswered ones make four; the first is then checked in detail.
    ASSERT_EQ(dialogs.boxes().size(), 4u);
    EXPECT_EQ(dialogs.boxes()[0].text, "Go on?");
    EXPECT_EQ(dialogs.boxes()[0].style, platform::msg::YesNo);
    EXPECT_EQ(dialogs.boxes()[0].title, "Quavelin");
}

TEST_F(ControlsTest, APopUpRunsTheChosenItemAndNothingWhenDismissed)
{
    PanelForm& form = Panels.load();
    std::vector<std::string> ran;
    form.First.Click = [&] { ran.push_back("First"); };
    form.Second.Click = [&] { ran.push_back("Second"); };
    dialogs.choose("Second");
    // Of the three pop-ups only this first one has a choice queued, so just one handler may run,
    // while all three menus are recorded.
    platform::PopupMenu(form.Pop);
    dialogs.dismiss();
    platform::PopupMenu(form.Pop);
    platform::PopupMenu(form.Pop);   // nothing queued: dismissed too
    EXPECT_EQ(ran, std::vector<std::string>{"Second"});
    EXPECT_EQ(dialogs.menus(), (std::vector<std::string>{"Pop", "Pop", "Pop"}));
}

TEST_F(ControlsTest, ATimerNeverRunsInsideItsOwnTickAndStopsWithItsWindow)
{
    PanelForm& form = Panels.load();
    int ticks = 0;
    form.Ticker.Tick = [&] {
        ++ticks;
        // If this call were not skipped, it would run the handler again from within itself without
        // end; the count of 1 below shows that it returns.
        form.Ticker.fire();   // falls due while running: skipped
    };
    // Fired by hand while the timer is still disabled, so the count comes from this call alone.
    form.Ticker.fire();
    EXPECT_EQ(ticks, 1);
    // Asked for 1 ms, it still ticks by itself once enabled.
    form.Ticker.Tick = [&] { ++ticks; };
    form.Ticker.setEnabled(true);
    EXPECT_TRUE(fixtures::waitUntil([&] { return ticks >= 3; }));
    // The form goes away here, so from this point the test uses only its own counter and not the
    // form reference.
    Panels.Unload();
    const int atUnload = ticks;
    // Long enough for many ticks of a 1 ms timer, so one that outlived its window would raise the
    // count.
    fixtures::spin(100);
    EXPECT_EQ(ticks, atUnload);
}

TEST_F(ControlsTest, MouseDownTellsButtonShiftAndPlace)
{
    PanelForm& form = Panels.load();
    form.Show();
    std::vector<int> seen;
    form.Check.MouseDown = [&](int button, int shift, double x, double y) {
        seen = {button, shift, static_cast<int>(x), static_cast<int>(y)};
    };
    QTest::mousePress(form.Check.widget(), Qt::RightButton, Qt::ShiftModifier, QPoint(4, 6));
    // The place arrives in twips while the click is given in pixels, at 15 twips to the pixel: 4
    // gives 60 and 6 gives 90.
    EXPECT_EQ(seen, (std::vector<int>{platform::mouse::Right, platform::shift::Shift, 60, 90}));
}

TEST_F(ControlsTest, ProgressBarAndGaugeRefuseValuesOutsideTheirRange)
{
    PanelForm& form = Panels.load();
    form.Bar.setMax(3);
    form.Bar.setMin(0);
    form.Bar.setValue(2);
    EXPECT_EQ(form.Bar.Value(), 2);
    EXPECT_THROW(form.Bar.setValue(4), platform::Error);
    // The bar stands at 2 with a minimum of 0, so a maximum of 0 is refused as well, and not only
    // a value above the maximum.
    EXPECT_THROW(form.Bar.setMax(0), platform::Error);
    form.Meter.setValue(100);
    EXPECT_EQ(form.Meter.Value(), 100);
    // The gauge accepts 0 to 100 without any range being set; 101 and -1 are the nearest values
    // outside it.
    EXPECT_THROW(form.Meter.setValue(101), platform::Error);
    EXPECT_THROW(form.Meter.setValue(-1), platform::Error);
}

TEST(NumberText, PlainAndWithTheSignPlace)
{
    struct Row {
        long number;
        const char* plain;
        const char* signPlace;
    };
    // Str() keeps a place for the sign, so 56 becomes " 56", while -3 uses that place for its
    // minus and looks the same in both forms.
    for (Row row : {Row{0, "0", " 0"}, Row{2, "2", " 2"}, Row{56, "56", " 56"},
                    Row{-3, "-3", "-3"}}) {
        EXPECT_EQ(platform::CStr(row.number), row.plain);
        EXPECT_EQ(platform::Str(row.number), row.signPlace);
    }
}

TEST(ApplicationService, TitleVersionAndCommandLine)
{
    EXPECT_EQ(platform::app::Title(), "Quavelin");
    EXPECT_EQ(platform::app::Major(), 2);
    EXPECT_EQ(platform::app::Minor(), 2);
    EXPECT_EQ(platform::app::Revision(), 56);
    platform::app::setCommandLine(std::vector<std::string>{"/play", "/home/me/Song Name.mid"});
    // The arguments are joined with one blank and no quotes, so a blank inside a file name cannot
    // be told from one between arguments.
    EXPECT_EQ(platform::app::CommandLine(), "/play /home/me/Song Name.mid");
    // Besides checking the empty case, this clears the program-wide command line for tests that
    // run later.
    platform::app::setCommandLine(std::vector<std::string>{});
    EXPECT_EQ(platform::app::CommandLine(), "");
}

TEST(StartingAProgram, ReturnsAtOnceOrSaysWhyNot)
{
    fixtures::TempFolder folder;
    const std::string marker = folder / "started";
    // The script's only effect is to create the marker file, which is how the test learns that it
    // ran. The quotes keep a marker path with blanks in one piece.
    const std::string script = folder.write("stand-in", "#!/bin/sh\ntouch '" + marker + "'\n");
    // A script can be started by its path only when it has the execute permission.
    chmod(script.c_str(), 0755);
    platform::Shell(script);
    // Shell() does not wait for the program, so the marker may appear some time after the call
    // returns.
    EXPECT_TRUE(fixtures::waitUntil([&] { return std::ifstream(marker).good(); }));
    try {
        platform::Shell("quavelin-no-such-program");
        // Reached only if Shell() did not throw; it records the failure and leaves the test.
        FAIL() << "a missing program must be reported";
    } catch (const platform::Error& e) {
        EXPECT_NE(std::string(e.what()).find("quavelin-no-such-program"), std::string::npos);
    }
}

} // namespace
