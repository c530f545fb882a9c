// The program asked to end from outside: each signal takes the close's road, also with a
// dialog open; one the windows cannot answer in time ends it at once without leaving a
// half-written file; a signal ignored at start stays ignored.
#include "tests/player/startup_fixture.h"

#include "app/form7.h"
#include "platform/end_on_signals.h"
#include "platform/files_in_flight.h"
#include "queue/queue_select.h"

#include <QDialog>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

namespace {

using fixtures::StartTest;
namespace forms = quavelin::forms;

struct SignalRow {
    const char* name;
    int number;
    bool dialogOpen;   // a handler is waiting on a dialog when the signal comes
};

void PrintTo(const SignalRow& row, std::ostream* os)
{
    *os << row.name << (row.dialogOpen ? " with a dialog open" : "");
}

// The main window with its close watched: what the device was left at once the close had
// run. The window itself goes soon after, while the test waits.
class WatchedClose : public quavelin::Form3 {
public:
    void Form_Unload(int& Cancel) override
    {
        quavelin::Form3::Form_Unload(Cancel);
        closes.push_back({MMControl1.Command(), MMControl1.Mode()});
    }
    struct Seen {
        std::string command;
        int mode;
    };
    static inline std::vector<Seen> closes;
};

class EndingSignalTest : public StartTest, public ::testing::WithParamInterface<SignalRow> {
protected:
    void SetUp() override
    {
        StartTest::SetUp();
        // Whatever the suite was started with, the signal is not ignored here.
        std::signal(GetParam().number, SIG_DFL);
        platform::endOnSignals();
        WatchedClose::closes.clear();
    }
};

TEST_P(EndingSignalTest, StopsClosesAndEndsEveryWindowAsTheCloseDoes)
{
    const SignalRow& row = GetParam();
    startSplash("/play " + tone("a.wav", 3.0));
    platform::FormRef<WatchedClose> mainWindow;
    mainWindow.Show();   // as the splash's tick shows the main window
    ASSERT_TRUE(playing(mainWindow.load()));
    forms::QueueSelect.Show();

    if (row.dialogOpen) {
        // As a handler does: it asks, then goes on with the answer, here opening a window.
        QDialog dialog(mainWindow.load().window());
        QTimer::singleShot(0, [&] { std::raise(row.number); });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_FALSE(platform::app::Ended()) << "ended under the handler that asked";
        forms::Form7.Show();
    } else {
        std::raise(row.number);
    }

    ASSERT_TRUE(fixtures::waitUntil([] { return platform::app::Ended(); }));
    EXPECT_EQ(platform::endingSignal(), row.number);
    ASSERT_EQ(WatchedClose::closes.size(), 1u);
    EXPECT_EQ(WatchedClose::closes[0].command, "close");
    EXPECT_EQ(WatchedClose::closes[0].mode, platform::mode::NotOpen);
    for (const platform::FormSlot* window :
         std::vector<const platform::FormSlot*>{&forms::Form6, &forms::Form2, &mainWindow,
                                                &forms::QueueSelect, &forms::Form7})
        EXPECT_FALSE(window->Loaded());
}

INSTANTIATE_TEST_SUITE_P(
    EachSignal, EndingSignalTest,
    ::testing::Values(SignalRow{"SIGTERM", SIGTERM, false}, SignalRow{"SIGINT", SIGINT, false},
                      SignalRow{"SIGHUP", SIGHUP, false}, SignalRow{"SIGTERM", SIGTERM, true}));

// The window system's thread stuck in a long piece of work: the signal still ends the
// program soon, and the file being written is not left behind.
TEST(EndingSignalDeathTest, BusyWindowsEndAtOnceWithoutAHalfWrittenFile)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this test afresh up to the statement, so the folder must be one that
    // both find: one of the build tree's.
    namespace stdfs = std::filesystem;
    const stdfs::path folder = stdfs::path(fixtures::buildDir()) / "ending-test-writing";
    stdfs::remove_all(folder);
    stdfs::create_directories(folder);
    EXPECT_EXIT(
        {
            std::signal(SIGTERM, SIG_DFL);
            platform::endOnSignals();
            std::string temporary = (folder / ".copy-XXXXXX").string();
            if (platform::inflight::create(temporary) < 0)
                std::_Exit(3);
            std::raise(SIGTERM);
            std::this_thread::sleep_for(std::chrono::seconds(30));
            std::_Exit(4);
        },
        ::testing::KilledBySignal(SIGTERM), "");
    EXPECT_TRUE(stdfs::is_empty(folder));
    stdfs::remove_all(folder);
}

// As under nohup: a hang-up that the starter chose to ignore does not end the program.
TEST(EndingSignals, ASignalIgnoredAtStartStaysIgnored)
{
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGHUP, nullptr, &before), 0);
    std::signal(SIGHUP, SIG_IGN);
    platform::endOnSignals();
    struct sigaction after {};
    sigaction(SIGHUP, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    sigaction(SIGHUP, &before, nullptr);
}

} // namespace
