// The drive list, folder list, file list and list box: writes that run their handling inside
// the write, the user's clicks and keys going the same road, and what the lists show.
#include "platform/error.h"
#include "platform/fs.h"
#include "platform/lists.h"
#include "platform/testing.h"
#include "tests/fixtures.h"
#include "tests/platform/fake_mounts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using platform::Error;

// The form's base class needs its spec before any member of ListForm exists, so it is built in a
// free function. The size leaves room for the lists, which reach 9400 across and 3800 down.
platform::FormSpec listSpec()
{
    platform::FormSpec spec;
    spec.caption = "Lists";
    spec.place = {0, 0, 9600, 4000};
    return spec;
}

// The lists are members that register with the form through *this. The base class is constructed
// before them and destroyed after them, so the form they refer to outlives them.
class ListForm : public platform::Form {
public:
    ListForm() : platform::Form(listSpec()) {}
    platform::DriveList Drive1{*this, {0, 0, 3000, 300}};
    platform::DirList Dir1{*this, {0, 400, 3000, 3400}};
    platform::FileList File1{*this, {3200, 0, 3000, 3800}};
    platform::ListBox List1{*this, {6400, 0, 3000, 3800}};
};

// Gives null for a control whose widget is not a list view, such as Drive1, which is a combo box.
// The callers use the result without a check, so pass only the folder list, file list or list box.
QListView* viewOf(const platform::Control& control)
{
    return qobject_cast<QListView*>(control.widget());
}

// Where a row of a list is drawn, in its viewport.
QPoint rowPoint(const platform::Control& control, int row)
{
    QListView* view = viewOf(control);
    // The place is valid only while the form is shown and the row is in view; nothing here scrolls
    // to it.
    return view->visualRect(view->model()->index(row, 0)).center();
}

class ListsTest : public ::testing::Test {
protected:
    ListsTest()
    {
        form = std::make_unique<ListForm>();
        // Shown at once, because the mouse tests need rows with a laid-out place and the key tests
        // need a visible widget.
        form->Show();
    }
    ~ListsTest() override
    {
        form.reset();
        // Qt objects released with deleteLater wait for an event loop, and none runs between
        // tests. Delivering those events here finishes the deletion before the next test makes its
        // form. It must come after the reset, which may be what posts them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Collects the message boxes that come up during a test, so that their number and text can be
    // checked afterwards.
    platform::testing::DialogScript dialogs;
    fixtures::TempFolder root;
    std::unique_ptr<ListForm> form;
    std::vector<std::string> ran;   // what the handlers saw, in order
};

// ---- writes run the handling inside the write ------------------------------------------

class DriveListTest : public ListsTest {
protected:
    ~DriveListTest() override
    {
        // Runs before the base class removes the temporary folder, so a test that moved the
        // process into it has left by then.
        if (::chdir(savedFolder.c_str()) != 0)
            ADD_FAILURE() << "cannot go back to " << savedFolder;
    }
    // The form is made again once the fake table is in place, so that it lists the volumes.
    void mount(const std::string& table)
    {
        // The order matters: a drive list made before the table is replaced would hold the
        // machine's real volumes. The form from the base constructor is such a one, and the
        // assignment below discards it.
        mounts = std::make_unique<fixtures::FakeMountTable>(table);
        form = std::make_unique<ListForm>();
        form->Show();
    }
    // The temporary folder is a base class member, so it already exists when this initialiser
    // runs.
    std::string usb = root.mkdir("usb");
    std::unique_ptr<fixtures::FakeMountTable> mounts;
    const std::string savedFolder = platform::fs::currentFolder();
};

TEST_F(DriveListTest, WritesChainThroughEveryListBeforeTheFirstWriteReturns)
{
    mount("/dev/vda / ext4 rw 0 0\n/dev/vdb " + usb + " vfat rw 0 0\n");
    root.write("usb/b.mid");
    root.write("usb/a.MID");
    ListForm& f = *form;
    f.Drive1.Change = [&] {
        ran.push_back("Drive1 " + f.Drive1.Drive());
        // A write inside a handler: the folder list's own Change runs before this call returns, so
        // the three handlers nest instead of following one another.
        f.Dir1.setPath(f.Drive1.Drive());
    };
    f.Dir1.Change = [&] {
        ran.push_back("Dir1 " + f.Dir1.Path());
        f.File1.setPath(f.Dir1.Path());
        // The path has to be set first, since that fills the list. Index 0 on an empty list would
        // throw, which is why the test puts files on the volume before the first write.
        f.File1.setListIndex(0);
    };
    f.File1.Click = [&] { ran.push_back("File1 " + f.File1.FileName()); };

    // The folder "some/where" does not exist. Only the volume that the path lies on matters, and
    // here that is the usb folder.
    f.Drive1.setDrive(usb + "/some/where");
    // Checked straight after the write, with no event processing between, so a handler that was
    // merely queued would be missing. The order follows the nesting, and "a.MID" is first in the
    // list although "b.mid" was written before it.
    EXPECT_EQ(ran, (std::vector<std::string>{"Drive1 " + usb, "Dir1 " + usb, "File1 a.MID"}));
}

TEST_F(DriveListTest, OnlyADifferentVolumeChangesTheDrive)
{
    mount("/dev/vda / ext4 rw 0 0\n/dev/vdb " + usb + " vfat rw 0 0\n");
    ListForm& f = *form;
    // The count is asserted first so that the rows read next are known to exist.
    ASSERT_EQ(f.Drive1.ListCount(), 2);
    EXPECT_EQ(f.Drive1.List(0), "/");
    EXPECT_EQ(f.Drive1.List(1), usb);
    int changes = 0;
    f.Drive1.Change = [&] { ++changes; };
    f.Drive1.setDrive("/");   // the process's folder is on "/" already
    EXPECT_EQ(changes, 0);
    f.Drive1.setDrive(usb);
    EXPECT_EQ(changes, 1);
    // Another path on the volume already chosen is no change, even though the text differs from
    // the last write.
    f.Drive1.setDrive(usb + "/elsewhere/on/it");
    EXPECT_EQ(changes, 1);
    // The folder is the parent of the mounted one, so the longest fitting volume is "/" again and
    // the counter goes from 1 to 2.
    f.Drive1.setDrive(root.path());   // beside the volume, not on it
    EXPECT_EQ(changes, 2);
    // A path that names no volume is refused, and the handler does not run.
    EXPECT_THROW(f.Drive1.setDrive(""), Error);
    EXPECT_EQ(changes, 2);
}

TEST_F(DriveListTest, ReadingTheDriveGivesItsCurrentFolder)
{
    const std::string inside = root.mkdir("usb/music");
    mount("/dev/vda / ext4 rw 0 0\n/dev/vdb " + usb + " vfat rw 0 0\n");
    ListForm& f = *form;
    EXPECT_EQ(f.Drive1.Drive(), savedFolder);   // "/" holds the process's folder
    f.Drive1.setDrive(inside);
    // The deeper folder given to setDrive is not remembered; only its volume is.
    EXPECT_EQ(f.Drive1.Drive(), usb);     // the process is elsewhere: the volume's top
    platform::ChDir(inside);
    // No write took place since the last read, yet the answer differs: Drive() looks at the
    // process's folder when it is asked. It gives that folder if it lies on the chosen volume, and
    // the volume's top otherwise.
    EXPECT_EQ(f.Drive1.Drive(), platform::RealPath(inside));
}

TEST_F(DriveListTest, TheUsersChoiceGoesThroughTheSameWrite)
{
    mount("/dev/vda / ext4 rw 0 0\n/dev/vdb " + usb + " vfat rw 0 0\n");
    ListForm& f = *form;
    auto* combo = qobject_cast<QComboBox*>(f.Drive1.widget());
    ASSERT_NE(combo, nullptr);
    f.Drive1.Change = [&] { ran.push_back(f.Drive1.Drive()); };
    // The combo box starts on "/", row 0, so one step down chooses the usb volume, and Change must
    // have run by the time the key call returns.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(ran, std::vector<std::string>{usb});
    QTest::keyClick(combo, Qt::Key_Up);
    // Only the number of runs is checked, as Drive() now gives the process's folder, not the bare
    // "/" that the combo box shows.
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_EQ(combo->currentText().toStdString(), "/");

    // A volume gone since the list was read: said in a message box, nothing changes.
    mounts->rewrite("/dev/vda / ext4 rw 0 0\n");
    // The combo box still holds the old row, so the key can choose it. The write behind the key
    // looks at the new table and fails.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(ran.size(), 2u);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_NE(dialogs.boxes()[0].text.find(usb), std::string::npos);
    // The failed choice has already moved the combo box, so it must be set back to the drive that
    // still holds. The list is read again as well, which leaves the one volume.
    EXPECT_EQ(combo->currentText().toStdString(), "/");
    EXPECT_EQ(f.Drive1.ListCount(), 1);
}

TEST_F(ListsTest, FolderListShowsAncestorsThenSubfoldersSorted)
{
    root.mkdir("b");
    root.mkdir("A");
    root.mkdir(".hidden");
    root.write("x.mid");
    ListForm& f = *form;
    // The closing slash is dropped on the way in, so Path() can be compared with the plain folder
    // name.
    f.Dir1.setPath(root.path() + "/");
    EXPECT_EQ(f.Dir1.Path(), root.path());
    std::vector<std::string> expected = {"/"};
    // Builds the path of each ancestor by cutting at one slash after another. For "/tmp/x" the
    // first cut is at 4 and gives "/tmp"; the next search finds none, and substr with npos gives
    // the whole "/tmp/x". The loop ends after that push, so the folder itself is included.
    for (auto slash = root.path().find('/', 1);; slash = root.path().find('/', slash + 1)) {
        expected.push_back(root.path().substr(0, slash));
        if (slash == std::string::npos)
            break;
    }
    expected.push_back(root / "A");
    expected.push_back(root / "b");
    std::vector<std::string> shown;
    for (int i = 0; i < f.Dir1.ListCount(); ++i)
        shown.push_back(f.Dir1.List(i));
    EXPECT_EQ(shown, expected);
    // A row past the end gives an empty text, not an error.
    EXPECT_EQ(f.Dir1.List(f.Dir1.ListCount()), "");

    // The root has no ancestors and ends in a slash of its own, so it must neither lose that slash
    // nor appear twice at the top.
    f.Dir1.setPath("/");
    EXPECT_EQ(f.Dir1.Path(), "/");
    EXPECT_EQ(f.Dir1.List(0), "/");
}

TEST_F(ListsTest, FolderPathRunsChangeOnlyForADifferentFolder)
{
    const std::string sub = root.mkdir("sub");
    ListForm& f = *form;
    f.Dir1.Change = [&] { ran.push_back(f.Dir1.Path()); };
    f.Dir1.setPath(root.path());
    EXPECT_EQ(ran, std::vector<std::string>{root.path()});
    // Four spellings of the folder already shown. They are equal only after normalising, so the
    // comparison has to come after that step, or Change would run again.
    for (const std::string& same : {root.path(), root.path() + "/", root.path() + "/./",
                                    sub + "/.."})
        f.Dir1.setPath(same);
    EXPECT_EQ(ran.size(), 1u);
    // Each relative path starts from the folder the previous write left, not from the process's
    // folder: "sub" goes down, and ".." from there comes back.
    f.Dir1.setPath("sub");   // relative to the list's folder
    f.Dir1.setPath("..");
    EXPECT_EQ(ran, (std::vector<std::string>{root.path(), sub, root.path()}));
}

TEST_F(ListsTest, FolderThatCannotBeListedThrowsAndLeavesTheList)
{
    const std::string file = root.write("x.mid");
    ListForm& f = *form;
    f.Dir1.setPath(root.path());
    const int count = f.Dir1.ListCount();
    int changes = 0;
    f.Dir1.Change = [&] { ++changes; };
    // A missing folder, a plain file and an empty path. The folder has to be read before the list
    // gives up its old state, otherwise Path() or the row count would change although the write
    // failed.
    for (const std::string& bad : {root / "missing", file, std::string()}) {
        SCOPED_TRACE(bad);
        try {
            f.Dir1.setPath(bad);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
        EXPECT_EQ(f.Dir1.Path(), root.path());
        EXPECT_EQ(f.Dir1.ListCount(), count);
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(ListsTest, FolderListRefreshShowsNewSubfolders)
{
    ListForm& f = *form;
    f.Dir1.setPath(root.path());
    const int before = f.Dir1.ListCount();
    root.mkdir("new");
    // The list does not watch the disk; a new folder shows up only when the list is read again.
    EXPECT_EQ(f.Dir1.ListCount(), before);
    f.Dir1.Refresh();
    EXPECT_EQ(f.Dir1.ListCount(), before + 1);
    // The old count is the index of the new last row. The folder had no subfolders before, so the
    // new one takes exactly that row.
    EXPECT_EQ(f.Dir1.List(before), root / "new");
}

TEST_F(ListsTest, FolderOpensOnDoubleClickOrEnter)
{
    const std::string sub = root.mkdir("sub");
    ListForm& f = *form;
    f.Dir1.setPath(root.path());
    f.Dir1.Change = [&] { ran.push_back(f.Dir1.Path()); };
    QListView* view = viewOf(f.Dir1);
    // The only subfolder is the last row. After it is opened, the list ends with that folder
    // itself at the same index: for "/tmp/x/sub" it is row 3 both times. That is why subRow can be
    // used again at the end of the test.
    const int subRow = f.Dir1.ListCount() - 1;
    ASSERT_EQ(f.Dir1.List(subRow), sub);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPoint(f.Dir1, subRow));
    EXPECT_TRUE(ran.empty());   // one click only points at it
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rowPoint(f.Dir1, subRow));
    EXPECT_EQ(ran, std::vector<std::string>{sub});

    // The row above the folder itself is its parent.
    view->setFocus();
    // Opening a folder leaves the highlight on its own row, so one step up lands on the parent.
    // Moving alone opens nothing; Return does.
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(ran, (std::vector<std::string>{sub, root.path()}));

    // A failing handler is told in a message box; the folder has still been opened.
    f.Dir1.Change = [&] { throw Error("handler failed"); };
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rowPoint(f.Dir1, subRow));
    // The path is set before Change runs, so the exception cannot undo it. It is caught before it
    // reaches Qt, whose event handling does not support exceptions passing through.
    EXPECT_EQ(f.Dir1.Path(), sub);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, "handler failed");
}

// ---- ListIndex ---------------------------------------------------------------------------

// The write rules that the file list and the list box share.
template <class List>
void expectListIndexRules(List& list, std::vector<std::string>& ran)
{
    // The caller supplies a list with at least two entries and an empty record. On return the list
    // is disabled and hidden with entry 0 selected, and the callers check the text of that entry.
    ASSERT_GE(list.ListCount(), 2);
    // Notes the index as the handler sees it, which shows that the new selection is in place
    // before Click runs.
    list.Click = [&] { ran.push_back("Click " + std::to_string(list.ListIndex())); };
    list.setListIndex(1);
    list.setListIndex(1);   // already selected: runs again
    list.setListIndex(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"Click 1", "Click 1", "Click 0"}));
    // Minus one clears the selection and does not run Click, so the record stays at three.
    list.setListIndex(-1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(ran.size(), 3u);
    // The nearest values outside the range -1 to ListCount() - 1. Both must throw and leave the
    // selection as it was.
    for (int outside : {list.ListCount(), -2}) {
        EXPECT_THROW(list.setListIndex(outside), Error) << outside;
        EXPECT_EQ(list.ListIndex(), -1);
    }
    EXPECT_EQ(ran.size(), 3u);
    // A disabled or hidden list still takes writes from code.
    list.setEnabled(false);
    list.setListIndex(1);
    list.setVisible(false);
    list.setListIndex(0);
    // Two more runs, one for the disabled list and one for the hidden list. Those states keep the
    // user out, not the code.
    EXPECT_EQ(ran.size(), 5u);
    EXPECT_EQ(list.ListIndex(), 0);
}

TEST_F(ListsTest, FileListIndexWrites)
{
    root.write("a.mid");
    root.write("b.mid");
    form->File1.setPath(root.path());
    expectListIndexRules(form->File1, ran);
    EXPECT_EQ(form->File1.FileName(), "a.mid");
}

TEST_F(ListsTest, ListBoxIndexWrites)
{
    form->List1.AddItem("first");
    form->List1.AddItem("second");
    expectListIndexRules(form->List1, ran);
    EXPECT_EQ(form->List1.Text(), "first");
}

TEST_F(ListsTest, EmptyListTakesMinusOneOnly)
{
    ListForm& f = *form;
    f.File1.setPath(root.path());
    ASSERT_EQ(f.File1.ListCount(), 0);
    int clicks = 0;
    f.File1.Click = [&] { ++clicks; };
    f.List1.Click = [&] { ++clicks; };
    f.File1.setListIndex(-1);
    f.List1.setListIndex(-1);
    // With no entries not even index 0 is in range. Code that selects the first entry has to look
    // at ListCount() first.
    EXPECT_THROW(f.File1.setListIndex(0), Error);
    EXPECT_THROW(f.List1.setListIndex(0), Error);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(f.File1.FileName(), "");
    EXPECT_EQ(f.List1.Text(), "");
}

// ---- what the file list shows ------------------------------------------------------------

std::vector<std::string> entries(const platform::FileList& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.ListCount(); ++i)
        names.push_back(list.List(i));
    return names;
}

TEST_F(ListsTest, FileListShowsMatchingFilesSortedWithoutHiddenOnes)
{
    for (const char* name : {"b.WAV", "A.mid", "c.MID", ".hidden.mid", "notes.txt", "README"})
        root.write(name);
    root.mkdir("folder.mid");
    platform::FileList& list = form->File1;
    // The pattern before anything is written, which is why "README" appears below although it has
    // no dot.
    EXPECT_EQ(list.Pattern(), "*.*");
    list.setPath(root.path());
    EXPECT_EQ(entries(list), (std::vector<std::string>{"A.mid", "b.WAV", "c.MID", "notes.txt",
                                                       "README"}));
    list.setListIndex(0);
    list.setPattern("*.wav;*.MID");
    EXPECT_EQ(entries(list), (std::vector<std::string>{"A.mid", "b.WAV", "c.MID"}));
    // A new pattern reads the list again and drops the selection, even though "A.mid" is still in
    // row 0.
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.List(3), "");
}

TEST_F(ListsTest, FileNameTakesAFolderPathOrShowsOneNameLiterally)
{
    root.write("a*.mid");
    root.write("ab.mid");
    root.write("b.wav");
    const std::string sub = root.mkdir("sub");
    root.write("sub/c.mid");
    platform::FileList& list = form->File1;
    list.setPath(root.path());
    list.setPattern("*.mid");
    EXPECT_EQ(entries(list), (std::vector<std::string>{"a*.mid", "ab.mid"}));

    // As a pattern this text would also show "ab.mid". A written file name is matched literally
    // instead, which narrows the list to one row but selects nothing.
    list.setFileName("a*.mid");   // the real file's name, not a wildcard
    EXPECT_EQ(entries(list), std::vector<std::string>{"a*.mid"});
    EXPECT_EQ(list.FileName(), "");   // shown, not selected
    list.setListIndex(0);
    EXPECT_EQ(list.FileName(), "a*.mid");

    // Lifts the single-name filter, so the next step starts from an ordinary pattern and can show
    // that a move to another folder keeps it.
    list.setPattern("*.mid");
    list.setFileName(sub);   // a folder: moves there, pattern kept
    EXPECT_EQ(list.Path(), sub);
    EXPECT_EQ(list.Pattern(), "*.mid");
    EXPECT_EQ(entries(list), std::vector<std::string>{"c.mid"});
    // Relative to the list's own folder, so from "sub" this goes back to the parent.
    list.setFileName("../");
    EXPECT_EQ(list.Path(), root.path());

    // The path is split into folder and name. The file is shown although it does not fit "*.mid",
    // because the name replaces the pattern as the filter.
    list.setFileName(root / "b.wav");   // a file's full path: its folder, that file alone
    EXPECT_EQ(list.Path(), root.path());
    EXPECT_EQ(entries(list), std::vector<std::string>{"b.wav"});
    // A plain name that fits no file is no error; the list is just empty. The closing slash in the
    // next write says that a folder is meant, and a missing folder throws.
    list.setFileName("missing.mid");
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_THROW(list.setFileName(root / "missing/"), Error);
}

TEST_F(ListsTest, FilePathRereadsOnlyForADifferentFolderOrOnRefresh)
{
    root.write("a.mid");
    const std::string sub = root.mkdir("sub");
    platform::FileList& list = form->File1;
    list.setPath(root.path());
    EXPECT_EQ(list.ListCount(), 1);
    root.write("b.mid");
    // The same folder in another spelling is not read again, so the count stays 1 although a
    // second file now exists. Refresh is the way to pick it up.
    list.setPath(root.path() + "/");
    EXPECT_EQ(list.ListCount(), 1);
    list.Refresh();
    EXPECT_EQ(list.ListCount(), 2);

    EXPECT_THROW(list.setPath(root / "missing"), Error);
    EXPECT_EQ(list.Path(), root.path());
    // The failed write keeps both the folder and its rows.
    EXPECT_EQ(list.ListCount(), 2);
    list.setPath("sub");
    EXPECT_EQ(list.Path(), sub);
}

TEST_F(ListsTest, ListBoxKeepsItsOrder)
{
    platform::ListBox& list = form->List1;
    for (const char* item : {"zebra", "Apple", "mango"})
        list.AddItem(item);
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(0), "zebra");
    EXPECT_EQ(list.List(2), "mango");
    list.setListIndex(2);
    EXPECT_EQ(list.Text(), "mango");
    list.AddItem("kiwi");
    // AddItem puts the new entry at the end, so the selected entry keeps its index.
    EXPECT_EQ(list.ListIndex(), 2);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), "");
}

// ---- the user's road ---------------------------------------------------------------------

TEST_F(ListsTest, LeftClicksAndKeysSelectThroughListIndex)
{
    for (const char* name : {"a.mid", "b.mid", "c.mid", "d.mid"})
        root.write(name);
    platform::FileList& list = form->File1;
    list.setPath(root.path());
    list.MouseDown = [&](int button, int, double, double) {
        ran.push_back("MouseDown " + std::to_string(button));
    };
    list.Click = [&] { ran.push_back("Click " + list.FileName()); };
    QListView* view = viewOf(list);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPoint(list, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPoint(list, 1));
    // The mouse handler runs before the selection. The second click lands on the entry already
    // selected and still runs Click, just as writing the same index from code does.
    EXPECT_EQ(ran, (std::vector<std::string>{"MouseDown 1", "Click b.mid", "MouseDown 1",
                                             "Click b.mid"}));
    EXPECT_EQ(list.ListIndex(), 1);

    ran.clear();
    // Starting at row 1: Down goes to 2, End to 3, the second End stays, Home goes to 0, Up stays
    // there, and the letter jumps to the entry beginning with it, "c.mid". Unlike a mouse click, a
    // key that does not move the selection runs no Click, so six keys give four entries.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_End);
    QTest::keyClick(view, Qt::Key_End);   // does not move: nothing
    QTest::keyClick(view, Qt::Key_Home);
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, 'C');
    EXPECT_EQ(ran, (std::vector<std::string>{"Click c.mid", "Click d.mid", "Click a.mid",
                                             "Click c.mid"}));

    // A failing handler is told in a message box; the entry is selected all the same.
    list.Click = [&] { throw Error("cannot play"); };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPoint(list, 3));
    // The selection is made before the handler runs, so its error is reported but the entry stays
    // selected.
    EXPECT_EQ(list.ListIndex(), 3);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, "cannot play");
}

TEST_F(ListsTest, RightAndMiddlePressesNeverSelect)
{
    root.write("a.mid");
    root.write("b.mid");
    ListForm& f = *form;
    f.File1.setPath(root.path());
    f.List1.AddItem("one");
    f.List1.AddItem("two");
    f.Dir1.setPath(root.path());
    f.File1.Click = [&] { ran.push_back("File1 Click"); };
    f.List1.Click = [&] { ran.push_back("List1 Click"); };
    f.Dir1.Change = [&] { ran.push_back("Dir1 Change"); };
    int downs = 0;
    f.File1.MouseDown = [&](int, int, double, double) { ++downs; };
    f.List1.MouseDown = [&](int, int, double, double) { ++downs; };
    // The folder list has a highlighted row from the start, so the test keeps that row for
    // comparison instead of expecting none.
    const int dirHighlight = viewOf(f.Dir1)->currentIndex().row();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        for (platform::Control* list : {static_cast<platform::Control*>(&f.File1),
                                        static_cast<platform::Control*>(&f.List1),
                                        static_cast<platform::Control*>(&f.Dir1)}) {
            QWidget* viewport = viewOf(*list)->viewport();
            // Both rows exist in each list: the folder list shows at least "/" and the folder
            // itself. A left double click on its row 0 would open "/", so the unchanged path at
            // the end shows that these buttons do not.
            QTest::mouseClick(viewport, button, {}, rowPoint(*list, 1));
            QTest::mouseDClick(viewport, button, {}, rowPoint(*list, 0));
        }
    }
    EXPECT_TRUE(ran.empty());
    // Two buttons, two lists with a MouseDown handler and two counted presses make 8. The folder
    // list has no such handler here and adds nothing.
    EXPECT_EQ(downs, 8);   // a press and a double click's press, per button and list
    EXPECT_EQ(f.File1.ListIndex(), -1);
    EXPECT_EQ(f.List1.ListIndex(), -1);
    EXPECT_FALSE(viewOf(f.File1)->selectionModel()->hasSelection());
    EXPECT_EQ(viewOf(f.Dir1)->currentIndex().row(), dirHighlight);
    EXPECT_EQ(f.Dir1.Path(), root.path());
}

TEST_F(ListsTest, ADisabledListKeepsTheUserOut)
{
    root.write("a.mid");
    platform::FileList& list = form->File1;
    list.setPath(root.path());
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    // Qt does not hand mouse events to a disabled widget, so neither the selection nor Click is
    // reached. Writes from code still work in this state, as the shared index rules show.
    list.setEnabled(false);
    QTest::mouseClick(viewOf(list)->viewport(), Qt::LeftButton, {}, rowPoint(list, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.ListIndex(), -1);
}

TEST_F(ListsTest, OddFileNamesAreListedAsTheyAre)
{
    // Already in the order the list uses: "-", "[", then the letters, with "ü" after "w". The rows
    // can therefore be compared without sorting.
    const std::vector<std::string> odd = {"-dash.mid", "[bracket].mid", "new\nline.mid",
                                          "semi;colon.mid", "star*.mid", "what?.mid",
                                          "with blank.mid", "ünïcödé.MID"};
    for (const auto& name : odd)
        root.write(name);
    platform::FileList& list = form->File1;
    list.setPath(root.path());
    list.setPattern("*.mid");
    EXPECT_EQ(entries(list), odd);
    for (const auto& name : odd) {
        SCOPED_TRACE(name);
        // The list still shows just the previous name at this point. Every name must be found all
        // the same, so a new name replaces the old filter and searches the whole folder again.
        list.setFileName(name);
        ASSERT_EQ(list.ListCount(), 1);
        list.setListIndex(0);
        EXPECT_EQ(list.FileName(), name);
    }
}

} // namespace
