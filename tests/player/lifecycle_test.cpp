// The main window as a whole: never larger than at load, and its close ends the program.
#include "tests/player/startup_fixture.h"

#include "app/form7.h"
#include "queue/queue_select.h"
#include "reset/form1.h"

#include <QWidget>

namespace {

using fixtures::StartTest;
namespace forms = quavelin::forms;

// ---- the size limit ----

struct SizeRow {
    const char* what;
    bool width;            // else the height
    double change;         // twips added to the size at load
    bool windowManagerLimit;   // the limit the load gave the window manager stays
};

void PrintTo(const SizeRow& row, std::ostream* os) { *os << row.what; }

class SizeLimitTest : public StartTest, public ::testing::WithParamInterface<SizeRow> {};

TEST_P(SizeLimitTest, NeverLargerThanAtLoadSmallerStays)
{
    const SizeRow& row = GetParam();
    quavelin::Form3& form = startMainWindow();
    const double initial = row.width ? form.InitialWidth : form.InitialHeight;
    ASSERT_DOUBLE_EQ(initial, row.width ? form.Width() : form.Height());
    // Without the window manager's limit the window's own resize handling must hold it.
    if (!row.windowManagerLimit)
        form.setMaximumSize(100000, 100000);
    const auto size = [&] { return row.width ? form.Width() : form.Height(); };

    if (row.width)
        form.setWidth(initial + row.change);
    else
        form.setHeight(initial + row.change);

    const double expected = row.change > 0 ? initial : initial + row.change;
    EXPECT_TRUE(fixtures::waitUntil([&] { return size() == expected; })) << size();
    fixtures::spin(100);
    EXPECT_EQ(size(), expected);
    // The other direction is left alone.
    EXPECT_EQ(row.width ? form.Height() : form.Width(),
              row.width ? form.InitialHeight : form.InitialWidth);
}

INSTANTIATE_TEST_SUITE_P(
    OutwardAndInward, SizeLimitTest,
    ::testing::Values(SizeRow{"wider, by the handler", true, 900, false},
                      SizeRow{"taller, by the handler", false, 600, false},
                      SizeRow{"wider, with the window manager's limit", true, 900, true},
                      SizeRow{"narrower", true, -900, false},
                      SizeRow{"lower, hiding the toolbar", false, -600, false}));

// ---- the close ----

TEST_F(StartTest, ClosingWhilePlayingStopsClosesAndEndsEveryWindow)
{
    quavelin::Form3& form = startMainWindow("/play " + tone("a.wav", 3.0));
    ASSERT_TRUE(playing(form));
    forms::Form7.Show();
    forms::Form1.Show();
    forms::QueueSelect.Show();
    ASSERT_TRUE(forms::Form6.Loaded());

    form.window()->close();   // the close box's road

    // The window is dropped but not yet destroyed: its control can still be read.
    EXPECT_EQ(form.MMControl1.Command(), "close");
    EXPECT_EQ(form.MMControl1.Mode(), platform::mode::NotOpen);
    EXPECT_TRUE(platform::app::Ended());
    for (const platform::FormSlot* window :
         std::vector<const platform::FormSlot*>{&forms::Form6, &forms::Form2, &forms::Form3,
                                                &forms::Form7, &forms::Form1,
                                                &forms::QueueSelect})
        EXPECT_FALSE(window->Loaded());
}

} // namespace
