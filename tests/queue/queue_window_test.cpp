// The queue window: where it opens, how files are chosen, the refusal of the queue folder.
#include "tests/queue/queue_fixture.h"

#include "platform/dialogs.h"
#include "queue/queue_folder.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

using fixtures::waitUntil;
using quavelin::QueueSelect;

namespace {

// Compared whole with the message text, so the blanks at both ends count.
const std::string Refusal = " Cannot Select From Queue Directory! ";

// Tests drive the window through its controls: setting a list index stands for a click, setting
// Dir1's path for a change of folder, and the CommandN_Click calls for the buttons.
// QueueFolderRefusal below builds on the same helpers.
class QueueWindow : public fixtures::QueueTest {
protected:
    // A folder of three media files and one other, the window's lists moved there.
    QueueSelect& openAtMedia()
    {
        // Written out of order on purpose: the file list shows A.mid, b.wav, c.avi as 0, 1, 2, and
        // notes.txt is kept out by the pattern. Tests below rely on these indexes.
        media.write("b.wav");
        media.write("A.mid");
        media.write("c.avi");
        media.write("notes.txt");
        QueueSelect& window = openQueueWindow();
        // Moving the folder list takes File1 along, so callers can pick from File1 straight away.
        window.Dir1.setPath(media.path());
        return window;
    }

    // Keeps list order and repeats, so a comparison checks both.
    static std::vector<std::string> chosen(const QueueSelect& window)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < window.List1.ListCount(); ++i)
            entries.push_back(window.List1.List(i));
        return entries;
    }
};

TEST_F(QueueWindow, OpensAtTheRootWithNothingChosen)
{
    QueueSelect& window = openQueueWindow();
    EXPECT_EQ(window.Caption(), "Queue Select");
    EXPECT_EQ(window.Dir1.Path(), "/");
    EXPECT_EQ(window.File1.Path(), "/");
    EXPECT_EQ(window.File1.Pattern(), "*.mid;*.wav;*.avi");
    EXPECT_TRUE(window.File1.Enabled());
    EXPECT_EQ(window.List1.ListCount(), 0);
    EXPECT_EQ(window.Text1.Text(), "Files Selected  0");
    EXPECT_EQ(window.ScaleWidth(), 6975);
    EXPECT_EQ(window.ScaleHeight(), 4320);
    EXPECT_EQ(window.ProgressBar1.Top(), 4080);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(QueueWindow, KeyboardStartsOnTheChosenListAndGoesRoundInOrder)
{
    QueueSelect& window = openQueueWindow();
    window.window()->activateWindow();
    // Focus arrives through the event loop, hence the wait; it must be on List1 before the tabs
    // are counted.
    ASSERT_TRUE(waitUntil([&] { return window.ActiveControl() == &window.List1; }));
    // List1 comes last because the walk starts there: the ninth tab closes the circle.
    const std::vector<platform::Control*> order = {
        &window.File1,    &window.Dir1,     &window.Drive1,   &window.Text1, &window.Command1,
        &window.Command2, &window.Command3, &window.Command4, &window.List1};
    for (size_t tabs = 1; tabs <= order.size(); ++tabs) {
        // The key goes to whichever widget has the focus now, so each step carries on from the one
        // before.
        QTest::keyClick(window.window()->focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(waitUntil([&] { return window.ActiveControl() == order[tabs - 1]; }))
            << "after " << tabs << " tabs";
    }
}

TEST_F(QueueWindow, EachClickAppendsTheFullPathAgain)
{
    QueueSelect& window = openAtMedia();
    window.File1.setListIndex(1);   // b.wav
    // Setting the index it already has still counts as a click, and repeats are kept: two entries.
    window.File1.setListIndex(1);
    EXPECT_EQ(chosen(window), (std::vector<std::string>{media / "b.wav", media / "b.wav"}));
    EXPECT_EQ(window.Text1.Text(), "Files Selected  2");
}

// The folder part comes from the folder list, at the root without a doubled "/".
TEST_F(QueueWindow, EntryJoinsTheFolderListsPathWithoutDoublingTheRootSlash)
{
    QueueSelect& window = openQueueWindow();
    media.write("tune.mid");
    // Only File1 moves; Dir1 stays at "/". The entry is therefore "/" plus "tune.mid", not the
    // file's real path, which shows which list supplies the folder.
    window.File1.setPath(media.path());
    window.File1.setListIndex(0);
    EXPECT_EQ(chosen(window), std::vector<std::string>{"/tune.mid"});
}

TEST_F(QueueWindow, AddAllAppendsTheFileListInItsOrderAfterWhatIsChosen)
{
    QueueSelect& window = openAtMedia();
    // This click adds c.avi first; adding all three then makes 1 + 3 = 4, with c.avi in twice.
    window.File1.setListIndex(2);   // c.avi
    window.Command4_Click();
    EXPECT_EQ(chosen(window), (std::vector<std::string>{media / "c.avi", media / "A.mid",
                                                        media / "b.wav", media / "c.avi"}));
    EXPECT_EQ(window.Text1.Text(), "Files Selected  4");
    // The selection has not moved: setting an index would count as a click and append an entry.
    EXPECT_EQ(window.File1.ListIndex(), 2);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(QueueWindow, AddAllInAFolderWithoutMediaSaysSoAndAddsNothing)
{
    QueueSelect& window = openAtMedia();
    // Puts A.mid in the choice, so the count of 1 below shows that it outlasts the change of
    // folder and the message.
    window.File1.setListIndex(0);
    const std::string empty = media.mkdir("empty");
    // The folder is not truly empty, but nothing in it matches the pattern.
    media.write("empty/readme.txt");
    window.Dir1.setPath(empty);
    // Overwritten so that the check below proves the count is written again even when nothing was
    // added.
    window.Text1.setText("typed over");
    window.Command4_Click();
    EXPECT_EQ(messages(), std::vector<std::string>{"No Files To Add!"});
    EXPECT_EQ(window.List1.ListCount(), 1);
    EXPECT_EQ(window.Text1.Text(), "Files Selected  1");
}

struct QueueSpelling {
    const char* name;
    bool programFolderInCapitals;   // the program folder as the toolkit gives it
    const char* folderShown;        // the folder list's folder, under the real program folder
};

class QueueFolderRefusal : public QueueWindow,
                           public ::testing::WithParamInterface<QueueSpelling> {};

TEST_P(QueueFolderRefusal, RefusesTheQueueFolderWhateverItsLetterCase)
{
    const QueueSpelling spelling = GetParam();
    const std::string program = programFolder.mkdir("Prog");
    // No folder is made under the name PROG. The shown folder lies under Prog, so the two paths
    // match only when letter case is ignored.
    if (spelling.programFolderInCapitals)
        platform::app::setPath(programFolder / "PROG");
    else
        platform::app::setPath(program);
    const std::string shown = programFolder.mkdir(std::string("Prog/") + spelling.folderShown);
    QueueSelect& window = openAtMedia();
    // Three media files, taken before the refusal so that an unchanged list can be told from a
    // reloaded one.
    const int listedBefore = window.File1.ListCount();

    window.Dir1.setPath(shown);
    EXPECT_EQ(messages(), std::vector<std::string>{Refusal});
    EXPECT_FALSE(window.File1.Enabled());
    EXPECT_EQ(window.File1.Path(), media.path()) << "the file list stays where it was";
    EXPECT_EQ(window.File1.ListCount(), listedBefore);

    // "Add All" cannot take the names the disabled list still shows for the queue folder.
    window.Command4_Click();
    EXPECT_EQ(window.List1.ListCount(), 0);
    EXPECT_EQ(messages().back(), Refusal);

    const std::string elsewhere = media.mkdir("elsewhere");
    media.write("elsewhere/z.wav");
    // Moving on to an ordinary folder lifts the refusal: the file list is enabled again and
    // follows.
    window.Dir1.setPath(elsewhere);
    EXPECT_TRUE(window.File1.Enabled());
    EXPECT_EQ(window.File1.Path(), elsewhere);
    EXPECT_EQ(window.File1.List(0), "z.wav");
}

// The last argument names each case after its row, so the names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Spellings, QueueFolderRefusal,
    ::testing::Values(QueueSpelling{"AsItIs", false, "queue"},
                      QueueSpelling{"ProgramFolderInCapitals", true, "queue"},
                      QueueSpelling{"QueueInCapitals", false, "QUEUE"}),
    [](const auto& info) { return std::string(info.param.name); });

// The refusal covers the queue folder itself, not what lies beneath it, so matching on the start
// of the path would be too strict.
TEST_F(QueueWindow, AcceptsASubfolderOfTheQueueFolder)
{
    const std::string sub = programFolder.mkdir("queue/sub");
    programFolder.write("queue/sub/x.wav");
    QueueSelect& window = openQueueWindow();
    window.Dir1.setPath(sub);
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_TRUE(window.File1.Enabled());
    EXPECT_EQ(window.File1.Path(), sub);
    EXPECT_EQ(window.File1.ListCount(), 1);
}

TEST_F(QueueWindow, RemoveAllEmptiesTheChoice)
{
    QueueSelect& window = openAtMedia();
    window.Command4_Click();
    window.Command3_Click();
    EXPECT_EQ(window.List1.ListCount(), 0);
    EXPECT_EQ(window.Text1.Text(), "Files Selected  0");
}

TEST_F(QueueWindow, AClickOnAChosenEntryOnlyRewritesTheCount)
{
    QueueSelect& window = openAtMedia();
    window.Command4_Click();
    window.Text1.setText("typed over");
    // Index 1 is b.wav in the chosen list; the click neither removes it nor adds it again, and the
    // count stays 3.
    window.List1.setListIndex(1);
    EXPECT_EQ(window.List1.ListCount(), 3);
    EXPECT_EQ(window.Text1.Text(), "Files Selected  3");
}

TEST_F(QueueWindow, CancelThrowsTheChoiceAwayAndTheNextOpeningStartsAfresh)
{
    QueueSelect& window = openAtMedia();
    window.Command4_Click();
    window.Command2_Click();
    // The form is unloaded by now, so the checks go through the form holder and the global state,
    // not through the old reference.
    EXPECT_FALSE(quavelin::forms::QueueSelect.Loaded());
    EXPECT_EQ(quavelin::QueueReady, 0);
    EXPECT_FALSE(std::filesystem::exists(queueFolder()));

    QueueSelect& again = openQueueWindow();
    EXPECT_EQ(again.Dir1.Path(), "/");
    EXPECT_EQ(again.List1.ListCount(), 0);
    EXPECT_EQ(again.Text1.Text(), "Files Selected  0");
}

} // namespace
