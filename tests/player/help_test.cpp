// Context help: a press on one of the nine controls stores its topic, a right press pops
// up "Help", and "What Is This?" explains the control last pressed.
#include "player/help_texts.h"
#include "tests/player/autoplay_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

using fixtures::MainWindowTest;
using Press = void (quavelin::Form3::*)(int, int, double, double);
using quavelin::Form3;
namespace mouse = platform::mouse;

class HelpTest : public MainWindowTest {
protected:
    // The handler is called straight through its member pointer, without a Qt event, so these
    // tests cover what a handler does with a press and not whether the widget is wired to it. The
    // FileListPressTest cases send real clicks.
    void press(Press handler, int button, int shiftState = 0)
    {
        (form->*handler)(button, shiftState, 30, 30);
    }
    std::vector<std::string> boxTexts() const
    {
        // The boxes are gathered in the order they were shown, so comparing the whole vector
        // checks their number as well as their wording.
        std::vector<std::string> texts;
        for (const auto& box : dialogs.boxes())
            texts.push_back(box.text);
        return texts;
    }
    // Topics count from 1 and the table from 0: topic 2 reads Texts[1]. Topic 0 stands for no
    // press yet and must not be passed in.
    static std::string text(int topic) { return std::string(quavelin::help::Texts[topic - 1]); }
};

struct TopicRow {
    const char* control;
    Press handler;
    int topic;
    const char* textBegins;   // keeps each text with its own control
};

// Without this, GoogleTest would describe a failing row by its raw bytes.
void PrintTo(const TopicRow& row, std::ostream* os) { *os << row.control; }

class EveryHelpTopic : public HelpTest, public ::testing::WithParamInterface<TopicRow> {};

TEST_P(EveryHelpTopic, RightPressThenWhatIsThisExplainsTheControl)
{
    const TopicRow& row = GetParam();
    // The choice is set before the press because the menu opens, and is answered, inside the
    // handler call.
    dialogs.choose("What Is This?");

    press(row.handler, mouse::Right);

    EXPECT_EQ(form->HelpTopic, row.topic);
    EXPECT_EQ(dialogs.menus(), std::vector<std::string>{"Help"});
    // An ASSERT, since the next line indexes the first box.
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    const platform::testing::AskedBox& box = dialogs.boxes()[0];
    EXPECT_EQ(box.text, text(row.topic));
    // The expected text above comes from the help table itself, so two swapped entries would still
    // match it; the literal beginning catches that. Searching back from position 0 can match only
    // at the start, which makes this a prefix test.
    EXPECT_EQ(box.text.rfind(row.textBegins, 0), 0u) << box.text;
    EXPECT_EQ(box.style, platform::msg::OkOnly);
    EXPECT_EQ(box.title, "Quavelin");
    EXPECT_EQ(form->HelpTopic, row.topic);   // showing it changes nothing
}

INSTANTIATE_TEST_SUITE_P(
    NineControls, EveryHelpTopic,
    ::testing::Values(
        TopicRow{"Dir1", &Form3::Dir1_MouseDown, 1, "Use this to change the directory"},
        TopicRow{"File1", &Form3::File1_MouseDown, 2, "This displays the current files"},
        TopicRow{"Check1", &Form3::Check1_MouseDown, 3, "This CheckBox Activates Auto-Replay"},
        TopicRow{"Check2", &Form3::Check2_MouseDown, 4, "This Activates Auto-Forward."},
        TopicRow{"Check3", &Form3::Check3_MouseDown, 5, "This Activates Auto-Loop."},
        TopicRow{"Option1", &Form3::Option1_MouseDown, 6, "This Activates Wave Player."},
        TopicRow{"Option2", &Form3::Option2_MouseDown, 7, "This Activates Midi Player."},
        TopicRow{"Command1", &Form3::Command1_MouseDown, 8, "This Activates The Midi Reset"},
        TopicRow{"Command2", &Form3::Command2_MouseDown, 9, "This Activates The Volume"}));

TEST_F(HelpTest, TheTextsAreWordForWord)
{
    // Both sides must not come from the table here: the literals pin the full wording, spelling
    // and capitals included, where the rows above pin just the beginnings.
    EXPECT_EQ(text(4), "This Activates Auto-Forward. If used with Auto-Reply It Will Play All "
                       "The Files Currently Displayed.");
    EXPECT_EQ(text(8), "This Activates The Midi Reset Utility Included With QUAVELIN.");
}

// Any button stores the topic; only the right one pops up the menu.
TEST_F(HelpTest, LeftAndMiddlePressesStoreTheTopicAndPopUpNothing)
{
    for (int button : {mouse::Left, mouse::Middle}) {
        // Cleared on each pass, or the 1 stored by the left press would let the middle press
        // succeed without storing anything.
        form->HelpTopic = 0;
        press(&Form3::Dir1_MouseDown, button);
        EXPECT_EQ(form->HelpTopic, 1);
    }
    EXPECT_TRUE(dialogs.menus().empty());
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(HelpTest, ShiftCtrlOrAltDoNotChangeARightPress)
{
    namespace shift = platform::shift;
    for (int held : {shift::Shift, shift::Ctrl, shift::Alt, shift::Shift | shift::Ctrl}) {
        dialogs.choose("What Is This?");
        press(&Form3::File1_MouseDown, mouse::Right, held);
    }
    EXPECT_EQ(dialogs.menus().size(), 4u);
    // Four presses with different keys held must give four boxes, each with File1's text.
    EXPECT_EQ(boxTexts(), std::vector<std::string>(4, text(2)));
}

// The last press counts, whatever its button.
TEST_F(HelpTest, ALeftPressOnTheFoldersThenARightPressOnTheFilesExplainsTheFiles)
{
    press(&Form3::Dir1_MouseDown, mouse::Left);
    dialogs.choose("What Is This?");
    // The topic goes from 1 to 2 before the menu opens. If the handler stored it after the pop-up,
    // the box would show the folder list's text.
    press(&Form3::File1_MouseDown, mouse::Right);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{text(2)});
}

TEST_F(HelpTest, ADismissedPopUpShowsNothingAndKeepsTheTopic)
{
    dialogs.dismiss();
    press(&Form3::Dir1_MouseDown, mouse::Right);
    EXPECT_EQ(dialogs.menus(), std::vector<std::string>{"Help"});
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(form->HelpTopic, 1);
}

TEST_F(HelpTest, WithoutAPressWhatIsThisShowsNothing)
{
    // Checks the premise that a fresh window starts with no topic.
    ASSERT_EQ(form->HelpTopic, 0);
    form->What_Click();
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(form->HelpTopic, 0);
}

// The drive list has no help: no button's press there stores a topic or pops up the menu.
TEST_F(HelpTest, APressOnTheDriveListChangesNothing)
{
    // Storing topic 1 first makes both a new topic and a reset to 0 visible at the end.
    press(&Form3::Dir1_MouseDown, mouse::Left);
    const std::string drive = form->Drive1.Drive();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        QTest::mousePress(form->Drive1.widget(), button);
        QTest::mouseRelease(form->Drive1.widget(), button);
        if (QWidget* opened = QApplication::activePopupWidget())
            opened->close();   // the left press opens the list of drives
    }
    EXPECT_EQ(form->HelpTopic, 1);
    EXPECT_TRUE(dialogs.menus().empty());
    EXPECT_EQ(form->Drive1.Drive(), drive);
}

class FileListPressTest : public HelpTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it creates the window, and the tone is written
        // before the folder is listed so that the list holds it.
        HelpTest::SetUp();
        song = tone("song.wav");
        listMedia();
        ASSERT_EQ(form->File1.ListCount(), 1);
        view = qobject_cast<QAbstractItemView*>(form->File1.widget());
        ASSERT_NE(view, nullptr);
    }
    // The rectangle is in viewport coordinates, so the clicks must go to the viewport and not to
    // the view.
    QPoint firstEntry() const { return view->visualRect(view->model()->index(0, 0)).center(); }

    std::string song;
    QAbstractItemView* view = nullptr;
};

// A real right click on an entry offers the help, and does not select or load the file.
TEST_F(FileListPressTest, ARightClickOnTheFileListExplainsItAndSelectsNothing)
{
    dialogs.choose("What Is This?");

    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, firstEntry());

    EXPECT_EQ(dialogs.menus(), std::vector<std::string>{"Help"});
    EXPECT_EQ(boxTexts(), std::vector<std::string>{text(2)});
    EXPECT_EQ(form->HelpTopic, 2);
    EXPECT_EQ(form->File1.ListIndex(), -1);
    EXPECT_EQ(loaded(), "");
}

// A left click stores the topic and selects and loads the file as without help.
TEST_F(FileListPressTest, ALeftClickOnTheFileListStoresTheTopicAndLoadsTheFile)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, firstEntry());

    EXPECT_EQ(form->HelpTopic, 2);
    EXPECT_TRUE(dialogs.menus().empty());
    EXPECT_EQ(form->File1.ListIndex(), 0);
    EXPECT_EQ(loaded(), song);
    // The click may have started playback, so the device is closed before the fixture is torn
    // down.
    form->MMControl1.setCommand("close");
}

} // namespace
