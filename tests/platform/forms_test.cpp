// Windows: loading on first show or touch, Load once, unload dropping contents, the end of
// the program, sizes in twips, errors from handlers shown instead of ending the program,
// and message boxes that fit the screen.
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/testing.h"
#include "tests/fixtures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using platform::Rect;

// Drives one sample window through loading, unloading, closing and ending, then checks message
// boxes against the screen. The form's load and unload handlers count into one global record,
// which the fixture zeroes before each test and through which a test can make an unload cancel.
// The tests reach the window through a global reference, so TearDown has to drop it, clear the
// ended state and flush postponed deletions before another test starts. The last part needs no
// window: it shows boxes from a table of prompts and compares the text shown with the text given.
struct Counters {
    int loads = 0;
    int unloads = 0;
    // Form_Unload copies this into Cancel, so 1 keeps the window loaded. It holds for each unload
    // until SetUp clears it.
    int cancelNext = 0;
};
Counters counters;

platform::FormSpec sampleSpec()
{
    platform::FormSpec spec;
    spec.caption = "Sample";
    // The last two numbers are the client area, not the outer size: ScaleWidth reads back 3000 and
    // ScaleHeight 1500.
    spec.place = {1500, 1200, 3000, 1500};
    return spec;
}

class SampleForm : public platform::Form {
public:
    SampleForm() : platform::Form(sampleSpec())
    {
        Failing.Click = [] { throw platform::Error("The folder \"/nowhere\" is missing."); };
        // The write after Unload goes through the captured this, so destroying the form inside
        // Unload would touch freed memory.
        Closing.Click = [this] {
            Unload();
            Text1.setText("still here");   // the window must outlive its own handler
        };
        // Text1 leads, so it gets the focus on the first show.
        setTabOrder({&Text1, &Failing, &Hidden, &OutOfView});
        Hidden.setVisible(false);
    }
    void Form_Load() override { ++counters.loads; }
    void Form_Unload(int& Cancel) override
    {
        ++counters.unloads;
        Cancel = counters.cancelNext;
    }
    // The controls are built by member initialisers before the constructor body runs, so the
    // handlers and the tab order can refer to them.
    platform::TextBox Text1{*this, {0, 0, 1500, 300}, "fresh"};
    platform::CommandButton Failing{*this, {0, 400, 1500, 300}, "Fail"};
    platform::CommandButton Closing{*this, {0, 800, 1500, 300}, "Close"};
    platform::CommandButton Hidden{*this, {1600, 0, 900, 300}, "Hidden"};
    // Beyond the 3000-twip client area: never seen, still in the keyboard order.
    platform::CommandButton OutOfView{*this, {4000, 0, 900, 300}, "Far"};
};

// Going through the arrow loads the form when it is not loaded, while Loaded() only asks. A test
// that wants to see a window gone must therefore ask Loaded() and not touch a control.
platform::FormRef<SampleForm> Sample;

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override { counters = {}; }
    void TearDown() override
    {
        // The order of a clean end: windows first, then the flag that End() sets. Deferred
        // deletions are sent by hand because no event loop runs between tests to deliver them.
        platform::FormSlot::dropAll();
        platform::app::resetEnded();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    platform::testing::DialogScript dialogs;
};

TEST_F(FormsTest, ShowLoadsOnceAndASecondShowOnlyBringsItForward)
{
    EXPECT_FALSE(Sample.Loaded());
    Sample.Show();
    Sample.Show();
    EXPECT_EQ(counters.loads, 1);
    EXPECT_TRUE(Sample->Visible());
}

TEST_F(FormsTest, TouchingAControlLoadsTheWindowHidden)
{
    Sample->Text1.setText("touched");
    EXPECT_TRUE(Sample.Loaded());
    EXPECT_EQ(counters.loads, 1);
    EXPECT_FALSE(Sample->Visible());
}

TEST_F(FormsTest, UnloadDropsContentsAndTheNextShowStartsFresh)
{
    Sample.Show();
    Sample->Text1.setText("typed");
    Sample.Unload();
    EXPECT_FALSE(Sample.Loaded());
    EXPECT_EQ(counters.unloads, 1);
    Sample.Show();
    EXPECT_EQ(counters.loads, 2);
    EXPECT_EQ(Sample->Text1.Text(), "fresh");
}

TEST_F(FormsTest, UnloadCancelledKeepsTheWindow)
{
    Sample.Show();
    counters.cancelNext = 1;
    Sample.Unload();
    EXPECT_TRUE(Sample.Loaded());
    EXPECT_TRUE(Sample->Visible());
}

TEST_F(FormsTest, TheCloseBoxRunsUnload)
{
    Sample.Show();
    Sample->window()->close();
    EXPECT_EQ(counters.unloads, 1);
    EXPECT_FALSE(Sample.Loaded());
}

TEST_F(FormsTest, AWindowUnloadedFromItsOwnHandlerOutlivesTheHandler)
{
    Sample.Show();
    // The button is fetched before the click, since reaching for it afterwards would load a new
    // window.
    auto* button = static_cast<QPushButton*>(Sample->Closing.widget());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(Sample.Loaded());
}

TEST_F(FormsTest, EndClosesEveryWindowWithoutItsUnload)
{
    Sample.Show();
    // End() skips Form_Unload, so a form has no chance to cancel it and the count stays 0.
    platform::app::End();
    EXPECT_TRUE(platform::app::Ended());
    EXPECT_FALSE(Sample.Loaded());
    EXPECT_EQ(counters.unloads, 0);
}

TEST_F(FormsTest, AFailingHandlerIsToldInAMessageBoxAndTheProgramGoesOn)
{
    Sample.Show();
    QTest::mouseClick(static_cast<QPushButton*>(Sample->Failing.widget()), Qt::LeftButton);
    // Stops the test here if no box came, because the next line reads box 0.
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, "The folder \"/nowhere\" is missing.");
    EXPECT_TRUE(Sample->Visible());
}

TEST_F(FormsTest, PlacesAndSizesAreInTwips)
{
    // load() gives the form without showing it, which lets the outer height be read before the
    // window appears.
    SampleForm& form = Sample.load();
    EXPECT_DOUBLE_EQ(form.ScaleWidth(), 3000);
    EXPECT_DOUBLE_EQ(form.ScaleHeight(), 1500);
    // The outer size is the client area plus border and caption, the same before and
    // after the window appears, so that sizes compare like with like.
    const double outerHeight = form.Height();
    EXPECT_GT(outerHeight, 1500);
    form.Show();
    EXPECT_DOUBLE_EQ(form.Height(), outerHeight);
    // Border and caption keep their size, so 300 twips off the outer height leave 1500 - 300 =
    // 1200 inside.
    form.setHeight(outerHeight - 300);
    EXPECT_DOUBLE_EQ(form.ScaleHeight(), 1200);
    // At 96 dpi a pixel is 15 twips, so a place kept in whole pixels would come back as 0 or -15.
    form.setLeft(-12.75);
    EXPECT_DOUBLE_EQ(form.Left(), -12.75);   // fractions and negatives kept as written
    EXPECT_GT(platform::screen::Width(), 0);
    EXPECT_GT(platform::screen::Height(), 0);
}

TEST_F(FormsTest, FirstFocusSkipsWhatCannotTakeItAndOutOfViewControlsArePressable)
{
    Sample.Show();
    EXPECT_EQ(Sample->ActiveControl(), &Sample->Text1);
    int pressed = 0;
    Sample->OutOfView.Click = [&] { ++pressed; };
    Sample->OutOfView.SetFocus();
    // Space presses a button that has the focus, which shows the keyboard reaches it although it
    // lies at 4000 in an area 3000 wide.
    QTest::keyClick(Sample->OutOfView.widget(), Qt::Key_Space);
    EXPECT_EQ(pressed, 1);
    Sample->Text1.setEnabled(false);
    EXPECT_FALSE(Sample->Text1.canTakeFocus());
    EXPECT_FALSE(Sample->Hidden.canTakeFocus());
}

// ---- message boxes as the user sees them ----

struct BoxRow {
    const char* what;
    std::string prompt;
    int style;
    bool shownAsGiven;   // else shortened, its start and end kept
};

void PrintTo(const BoxRow& row, std::ostream* os) { *os << row.what; }

std::string manyLines()
{
    // Gives 301 lines with no line break at the end, so the text closes with "song 299.wav".
    std::string text = "These files could not be copied:";
    for (int i = 0; i < 300; ++i)
        text += "\n/music/song " + std::to_string(i) + ".wav";
    return text;
}

class MessageBoxFitTest : public ::testing::TestWithParam<BoxRow> {};

TEST_P(MessageBoxFitTest, FitsTheScreenWithItsButtonsAndShortensOnlyWhatWouldNot)
{
    const BoxRow& row = GetParam();
    const auto shown = platform::testing::showBoxBriefly(row.prompt, row.style);

    EXPECT_TRUE(fixtures::fitsTheScreen(shown));
    EXPECT_EQ(shown.buttons.size(), row.style == platform::msg::YesNoCancel ? 3u : 1u);
    if (row.shownAsGiven) {
        EXPECT_EQ(shown.text, row.prompt);
    } else {
        // Sizes are in bytes and the ellipsis takes three in UTF-8, so more than three bytes of
        // the prompt must have gone.
        EXPECT_LT(shown.text.size(), row.prompt.size());
        EXPECT_EQ(shown.text.substr(0, 20), row.prompt.substr(0, 20));
        EXPECT_EQ(shown.text.substr(shown.text.size() - 10),
                  row.prompt.substr(row.prompt.size() - 10));
        EXPECT_NE(shown.text.find("\u2026"), std::string::npos);
    }
}

// The two long rows break different limits: 5000 letters without a blank offer no place to wrap,
// and 301 lines are too tall.
INSTANTIATE_TEST_SUITE_P(
    ShortAndLong, MessageBoxFitTest,
    ::testing::Values(
        // Blanks around a text are the program's own and stay.
        BoxRow{"a short text", " Cannot Select From Queue Directory! ", platform::msg::OkOnly,
               true},
        BoxRow{"a name of two lines", "The file \"/music/a rather long folder name/and "
                                      "another long one/the song with the long name.wav\" "
                                      "could not be opened.",
               platform::msg::OkOnly, true},
        BoxRow{"one very long word", "Cannot delete /" + std::string(5000, 'x') + ".wav",
               platform::msg::YesNoCancel, false},
        BoxRow{"more lines than the screen holds", manyLines(), platform::msg::OkOnly,
               false}));

} // namespace
