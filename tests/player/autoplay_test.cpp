// The main window's 100 ms timer: replay, advance, loop, the menu's check marks, the
// question when the user stops, and the queue's hand-over.
#include "tests/player/autoplay_fixture.h"

#include "app/program.h"
#include "platform/fs.h"

#include <vector>

namespace {

using fixtures::MainWindowTest;
namespace mode = platform::mode;

using platform::fs::nameOf;

// ---- one tick while the device is not playing ----

struct StepRow {
    int entries;          // a.wav, b.wav, c.wav ... in the media folder
    int autoReplay, autoForward, loopPlay;
    int selected;         // the entry loaded and played to its end; -1: none selected
    int selectedAfter;
    const char* plays;    // the file playing after the tick; nullptr: nothing happens
};

void PrintTo(const StepRow& r, std::ostream* os)
{
    *os << r.entries << " entries, options " << r.autoReplay << r.autoForward << r.loopPlay
        << ", entry " << r.selected << " selected";
}

class AutoPlayStepTest : public MainWindowTest, public ::testing::WithParamInterface<StepRow> {};

TEST_P(AutoPlayStepTest, TickActsOnTheOptionsOnceTheFileHasEnded)
{
    const StepRow& row = GetParam();
    std::vector<std::string> files;
    for (int i = 0; i < row.entries; ++i)
        files.push_back(tone(std::string(1, char('a' + i)) + ".wav"));
    listMedia();
    ASSERT_EQ(form->File1.ListCount(), row.entries);
    // With no entry selected the device holds a file from elsewhere.
    fixtures::TempFolder elsewhere;
    const std::string held = row.selected >= 0
                                 ? files[row.selected]
                                 : elsewhere.write("other.wav", sample_media::toneWav(0.3));
    form->File1.setListIndex(row.selected);
    ASSERT_TRUE(playToEnd(held));

    setOptions(row.autoReplay, row.autoForward, row.loopPlay);
    tick();

    EXPECT_EQ(form->File1.ListIndex(), row.selectedAfter);
    if (row.plays) {
        EXPECT_EQ(nameOf(loaded()), row.plays);
        EXPECT_EQ(mode(), mode::Playing);
    } else {
        EXPECT_EQ(loaded(), held);
        EXPECT_EQ(mode(), mode::Stopped);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OptionsAndListShapes, AutoPlayStepTest,
    ::testing::Values(
        // The options' table, from the middle entry.
        StepRow{3, 0, 1, 1, 1, 1, nullptr},
        StepRow{3, 1, 0, 0, 1, 1, "b.wav"},
        StepRow{3, 1, 0, 1, 1, 1, "b.wav"},
        StepRow{3, 1, 1, 0, 1, 2, "c.wav"},
        StepRow{3, 1, 1, 1, 1, 2, "c.wav"},
        // Past the last entry: played again, or the first with Loop Play.
        StepRow{3, 1, 1, 0, 2, 2, "c.wav"},
        StepRow{3, 1, 1, 1, 2, 0, "a.wav"},
        // No entry selected: the first plays, none is passed over.
        StepRow{3, 1, 1, 0, -1, 0, "a.wav"},
        StepRow{3, 1, 1, 1, -1, 0, "a.wav"},
        // One entry: it plays again and again, with or without Loop Play.
        StepRow{1, 1, 1, 1, 0, 0, "a.wav"},
        StepRow{1, 1, 1, 0, 0, 0, "a.wav"},
        // An empty list: the selection stays at none and the held file plays again.
        StepRow{0, 1, 1, 1, -1, -1, "other.wav"},
        StepRow{0, 1, 1, 0, -1, -1, "other.wav"}));

struct CaptionRow {
    int optionOn;          // 0 none, 1 "Wave Files", 2 "Midi Files"
    const char* caption;
};

class ReplayCaptionTest : public MainWindowTest,
                          public ::testing::WithParamInterface<CaptionRow> {};

TEST_P(ReplayCaptionTest, ReplayNamesTheSelectedEntryAfterTheOptionButtonsPrefix)
{
    tone("a.wav");
    const std::string b = tone("b.wav");
    listMedia();
    form->File1.setListIndex(1);
    ASSERT_TRUE(playToEnd(b));
    form->setCaption("Quavelin");
    form->Option1.setValue(GetParam().optionOn == 1);
    form->Option2.setValue(GetParam().optionOn == 2);

    setOptions(1, 0, 0);
    tick();
    EXPECT_EQ(form->Caption(), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(OptionButtons, ReplayCaptionTest,
                         ::testing::Values(CaptionRow{0, "Quavelin"},
                                           CaptionRow{1, "Wave Player - b.wav"},
                                           CaptionRow{2, "Midi Player - b.wav"}));

TEST_F(MainWindowTest, NothingHappensWhilePlaying)
{
    tone("a.wav");
    const std::string b = tone("b.wav", 5.0);
    listMedia();
    form->File1.setListIndex(1);
    ASSERT_TRUE(play(b));
    setOptions(1, 1, 1);
    tick();
    EXPECT_EQ(form->File1.ListIndex(), 1);
    EXPECT_EQ(loaded(), b);
    EXPECT_EQ(mode(), mode::Playing);
}

// ---- the user pauses or stops while Auto Replay stays on ----

struct InterruptRow {
    platform::MMControl::Button button;
    int autoForward;
    const char* plays;
};

void PrintTo(const InterruptRow& row, std::ostream* os)
{
    *os << (row.button == platform::MMControl::Pause ? "Pause" : "Stop")
        << (row.autoForward ? ", Auto Forward on" : "");
}

class InterruptedReplayTest : public MainWindowTest,
                              public ::testing::WithParamInterface<InterruptRow> {};

TEST_P(InterruptedReplayTest, NextTickStartsAgain)
{
    const InterruptRow& row = GetParam();
    const std::string song = tone("a-long.wav", 5.0);
    tone("b-next.wav", 5.0);
    listMedia();
    setOptions(1, 0, 0);
    form->File1.setListIndex(0);
    tick();
    ASSERT_TRUE(fixtures::waitUntil([&] { return mode() == mode::Playing; }));
    ASSERT_EQ(loaded(), song);

    dialogs.answer(platform::msg::No);
    form->MMControl1.press(row.button);
    ASSERT_NE(mode(), mode::Playing);
    form->Check2.setValue(row.autoForward);
    tick();

    EXPECT_EQ(mode(), mode::Playing);
    EXPECT_EQ(nameOf(loaded()), row.plays);
}

INSTANTIATE_TEST_SUITE_P(
    PauseOrStop, InterruptedReplayTest,
    ::testing::Values(InterruptRow{platform::MMControl::Pause, 0, "a-long.wav"},
                      InterruptRow{platform::MMControl::Stop, 0, "a-long.wav"},
                      InterruptRow{platform::MMControl::Pause, 1, "b-next.wav"},
                      InterruptRow{platform::MMControl::Stop, 1, "b-next.wav"}));

// ---- the question when the user presses Stop ----

const char* const Question =
    "Would you like to turn off auto-reply and auto-forward?   "
    "Hit cancel not to display this message again.";

struct AnswerRow {
    int answer;
    int autoReplayAfter, autoForwardAfter;
    bool askedAtTheNextStop;
    bool askedOnceAutoReplayIsOnAgain;
};

void PrintTo(const AnswerRow& row, std::ostream* os) { *os << "answer " << row.answer; }

class StopQuestionTest : public MainWindowTest,
                         public ::testing::WithParamInterface<AnswerRow> {
protected:
    // The user's press of the transport bar's Stop while a file plays.
    void pressStop(const std::string& song)
    {
        ASSERT_TRUE(play(song));
        form->MMControl1.press(platform::MMControl::Stop);
    }
};

TEST_P(StopQuestionTest, AnswerDecidesTheOptionsAndWhetherToAskAgain)
{
    const AnswerRow& row = GetParam();
    const std::string song = tone("song.wav", 5.0);
    setOptions(1, 1, 1);

    dialogs.answer(row.answer);
    pressStop(song);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, Question);
    EXPECT_EQ(dialogs.boxes()[0].style, platform::msg::YesNoCancel);
    EXPECT_EQ(dialogs.boxes()[0].title, "Quavelin");
    EXPECT_EQ(form->Check1.Value(), row.autoReplayAfter);
    EXPECT_EQ(form->Check2.Value(), row.autoForwardAfter);
    EXPECT_EQ(form->Check3.Value(), 1) << "Loop Play is never the question's business";

    // Asked again only while Auto Replay is on, and never after Cancel.
    size_t asked = 1;
    dialogs.answer(platform::msg::No);
    pressStop(song);
    asked += row.askedAtTheNextStop;
    EXPECT_EQ(dialogs.boxes().size(), asked);
    form->Check1.setValue(1);
    dialogs.answer(platform::msg::No);
    pressStop(song);
    asked += row.askedOnceAutoReplayIsOnAgain;
    EXPECT_EQ(dialogs.boxes().size(), asked);
}

INSTANTIATE_TEST_SUITE_P(
    ThreeAnswers, StopQuestionTest,
    ::testing::Values(AnswerRow{platform::msg::Yes, 0, 0, false, true},
                      AnswerRow{platform::msg::No, 1, 1, true, true},
                      AnswerRow{platform::msg::Cancel, 1, 1, false, false}));

TEST_F(MainWindowTest, StopWithoutAutoReplayAsksNothing)
{
    const std::string song = tone("song.wav", 5.0);
    setOptions(0, 1, 1);
    ASSERT_TRUE(play(song));
    form->MMControl1.press(platform::MMControl::Stop);
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(mode(), mode::Stopped);
}

// ---- the Options menu and its check marks ----

TEST_F(MainWindowTest, MenuTogglesAnOptionAndItsMarkFollowsAtTheNextTick)
{
    struct Item {
        platform::MenuItem& item;
        platform::CheckBox& option;
    };
    for (const Item& it : {Item{form->AR, form->Check1}, Item{form->AF, form->Check2},
                           Item{form->LP, form->Check3}}) {
        SCOPED_TRACE(it.item.Caption());
        for (int value : {1, 0}) {
            dialogs.choose(it.item.Caption());
            platform::PopupMenu(form->Options);
            EXPECT_EQ(it.option.Value(), value);
            EXPECT_EQ(it.item.Checked(), value == 0) << "the mark waits for the tick";
            tick();
            EXPECT_EQ(it.item.Checked(), value == 1);
        }

        // A change from elsewhere (the question's Yes, "Queue Wait") shows the same way.
        it.option.setValue(1);
        tick();
        EXPECT_TRUE(it.item.Checked());
        it.option.setValue(0);
        tick();
    }
    dialogs.dismiss();
    platform::PopupMenu(form->Options);
    EXPECT_EQ(form->Check1.Value() + form->Check2.Value() + form->Check3.Value(), 0);
}

// ---- the queue's hand-over ----

TEST_F(MainWindowTest, QueueFlagIsHandedOverOnceAndOnlyWhenItIsOne)
{
    quavelin::QueueReady = 1;
    tick();
    EXPECT_EQ(quavelin::QueueReady, 0);

    for (int other : {2, -1}) {
        quavelin::QueueReady = other;
        tick();
        EXPECT_EQ(quavelin::QueueReady, other);
    }
}

// ---- the real timer ----

TEST_F(MainWindowTest, RunningTimerPlaysTheFolderInOrderAndWraps)
{
    tone("a.wav", 0.4);
    tone("b.wav", 0.4);
    tone("c.wav", 0.4);
    listMedia();
    setOptions(1, 1, 1);
    form->Timer1.setEnabled(true);

    std::vector<std::string> opened;
    std::vector<std::string> heard;
    fixtures::waitUntil(
        [&] {
            const std::string name = nameOf(loaded());
            if (!name.empty() && (opened.empty() || opened.back() != name))
                opened.push_back(name);
            if (mode() == mode::Playing && (heard.empty() || heard.back() != name))
                heard.push_back(name);
            return heard.size() >= 4;
        },
        20000);

    EXPECT_EQ(opened, (std::vector<std::string>{"a.wav", "b.wav", "c.wav", "a.wav"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"a.wav", "b.wav", "c.wav", "a.wav"}));
}

} // namespace
