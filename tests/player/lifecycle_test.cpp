// The main window as a whole: never larger than at load, and its close ends the program.
#include "tests/player/startup_fixture.h"

#include "app/form7.h"
#include "queue/queue_select.h"
#include "reset/form1.h"

#include <QApplication>
#include <QKeyEvent>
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

// ---- the keyboard ----

// Tab walks the controls in the window's order, the ones out of view too; an option group
// takes one stop (its chosen button, else its first), as arrow keys move within it.
TEST_F(StartTest, TabReachesEveryControlInTheWindowsOrder)
{
    quavelin::Form3& f = startMainWindow();
    f.window()->activateWindow();
    ASSERT_TRUE(fixtures::waitUntil([] { return QApplication::focusWidget() != nullptr; }));
    const std::vector<std::pair<const char*, const platform::Control*>> controls = {
        {"Drive1", &f.Drive1},     {"Dir1", &f.Dir1},         {"File1", &f.File1},
        {"MMControl1", &f.MMControl1}, {"Command1", &f.Command1}, {"Command2", &f.Command2},
        {"Option1", &f.Option1},   {"Command3", &f.Command3}, {"Command4", &f.Command4},
        {"Check3", &f.Check3},     {"Check2", &f.Check2},     {"Check1", &f.Check1},
        {"Command5", &f.Command5}, {"Command6", &f.Command6}, {"Command7", &f.Command7},
        {"Command8", &f.Command8}, {"Command9", &f.Command9}};
    const auto focused = [&]() -> std::string {
        for (const auto& [name, control] : controls)
            if (control->hasFocus())
                return name;
        return "none";
    };

    std::vector<std::string> visited;
    for (std::size_t i = 0; i <= controls.size(); ++i) {
        visited.push_back(focused());
        QWidget* target = QApplication::focusWidget();
        if (!target)
            break;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(target, &tab);
    }

    std::vector<std::string> expected;
    for (const auto& [name, control] : controls)
        expected.push_back(name);
    expected.push_back("Drive1");   // and round again
    EXPECT_EQ(visited, expected);
}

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

