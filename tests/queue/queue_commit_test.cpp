// The queue commit: refusals, refilling the queue folder, the progress bar, the hand-over,
// and that no chosen file is ever lost.
#include "tests/queue/queue_fixture.h"

#include "platform/fs.h"
#include "platform/testing.h"

#include <QEvent>
#include <QObject>
#include <QProgressBar>
#include <QTest>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using fixtures::waitUntil;
using quavelin::QueueSelect;
namespace stdfs = std::filesystem;
using Files = std::map<std::string, std::string>;

namespace {

// What the progress bar showed each time it was drawn during the commit, with the names
// the queue folder held at that moment: the commit never yields, so only its own repaints
// are seen.
struct Shown {
    int value, min, max;
    std::vector<std::string> queueHeld;
    // Compares the folder's names as well as the bar's numbers, so the same value drawn before and
    // after a copy counts as two states.
    bool operator==(const Shown&) const = default;
};

class ProgressRecorder : public QObject {
public:
    // The bar's widget must be a QProgressBar, since the cast is not checked. The filter sees
    // paint events before the bar does. After the window has gone bar_ may no longer be used;
    // values() and shown() read only what was gathered.
    ProgressRecorder(platform::ProgressBar& bar, std::string queueFolder)
        : bar_(static_cast<QProgressBar*>(bar.widget())), queueFolder_(std::move(queueFolder))
    {
        bar_->installEventFilter(this);
    }
    std::vector<int> values() const
    {
        std::vector<int> values;
        for (const auto& shown : shown_)
            values.push_back(shown.value);
        return values;
    }
    const std::vector<Shown>& shown() const { return shown_; }

protected:
    // Runs inside the commit each time the bar is about to be painted, so the folder is read as it
    // stands between two steps of the copying.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            std::vector<std::string> held;
            for (const auto& [name, content] : fixtures::filesIn(queueFolder_))
                held.push_back(name);
            Shown now{bar_->value(), bar_->minimum(), bar_->maximum(), held};
            // The bar may draw one state twice (its own repaint and the toolkit's).
            if (shown_.empty() || !(shown_.back() == now))
                shown_.push_back(std::move(now));
        }
        // False lets the event go on to the bar, which then paints as usual.
        return false;
    }

private:
    QProgressBar* bar_;
    std::string queueFolder_;
    std::vector<Shown> shown_;
};

class QueueCommit : public fixtures::QueueTest {
protected:
    // Opens the window on first use and returns the same one until commit(). The folder list is
    // moved to media, as the commit refuses the queue folder. The recorder comes last, after the
    // window has had time for its first paints, so those do not stand at the front of the recorded
    // values.
    QueueSelect& window()
    {
        if (!window_) {
            window_ = &openQueueWindow();
            window_->Dir1.setPath(media.path());
            // Paints reach the bar only once the window is on the (offscreen) screen.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window_->window()));
            fixtures::spin(20);
            recorder_ = std::make_unique<ProgressRecorder>(window_->ProgressBar1, queueFolder());
        }
        return *window_;
    }
    // Puts the paths straight into the list without looking at the disk, so a test can choose a
    // file that does not exist.
    void choose(const std::vector<std::string>& paths)
    {
        for (const auto& path : paths)
            window().List1.AddItem(path);
    }
    // Presses "Ok" and checks what ends every run.
    void commit()
    {
        window().Command1_Click();
        // Holds after refusals and failed copies too, so a test tells the outcomes apart by
        // messages and files.
        EXPECT_EQ(quavelin::QueueReady, 1);
        EXPECT_FALSE(quavelin::forms::QueueSelect.Loaded());
        // The window is unloaded, so the pointer is dropped; recorder_ stays, because the tests
        // read the progress after the commit.
        window_ = nullptr;
    }
    Files queueFiles() const { return fixtures::filesIn(queueFolder()); }
    std::vector<int> progress() const { return recorder_->values(); }
    const std::vector<Shown>& shown() const { return recorder_->shown(); }

    // A member of the derived class is destroyed before those of its base, so this object goes
    // before the temporary folders it may have mounted on.
    fixtures::Mounts mounts;

private:
    QueueSelect* window_ = nullptr;
    std::unique_ptr<ProgressRecorder> recorder_;
};

// Other roads to the queue folder, made in the test's own folder; "" where this process
// may not make one.
std::string linkedQueueFolder(const fixtures::TempFolder& media, const std::string& queue,
                              fixtures::Mounts&)
{
    stdfs::create_directory_symlink(queue, media / "linked");
    return media / "linked";
}

std::string boundQueueFolder(const fixtures::TempFolder& media, const std::string& queue,
                             fixtures::Mounts& mounts)
{
    // A bind mount needs an existing folder to lie on. Unlike a link it cannot be resolved to the
    // queue's path, so a comparison of resolved paths would not notice it; the identity of the
    // folder does.
    const std::string at = media.mkdir("bound");
    return mounts.bind(queue, at) ? at : std::string();
}

TEST_F(QueueCommit, NothingChosenIsRefusedAndTouchesNoFolder)
{
    window();
    commit();
    EXPECT_EQ(messages(), std::vector<std::string>{"No Files In Queue!"});
    EXPECT_FALSE(stdfs::exists(queueFolder()));
}

TEST_F(QueueCommit, FolderListAtTheQueueFolderIsRefusedAndTheQueueKept)
{
    programFolder.write("queue/old.wav", "old");
    choose({media.write("new.wav")});
    window().Dir1.setPath(queueFolder());
    commit();
    // The first message comes from moving the folder list, the second from "Ok"; the old file
    // shows that the refusal comes before the emptying.
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Cannot Select From Queue Directory! ",
                              "You Cannot Select Files From Queue Directory!"}));
    EXPECT_EQ(queueFiles(), (Files{{"old.wav", "old"}}));
}

// Only the exact spelling is refused here; on this system a folder in other letter case is
// another folder, and the queue is made beside it.
TEST_F(QueueCommit, FolderListAtTheQueueFolderInOtherLetterCasePasses)
{
    window().Dir1.setPath(programFolder.mkdir("QUEUE"));
    choose({media.write("new.wav", "new")});
    commit();
    EXPECT_EQ(messages().size(), 1u) << "only the window's own refusal";
    EXPECT_EQ(queueFiles(), (Files{{"new.wav", "new"}}));
}

TEST_F(QueueCommit, MakesTheQueueFolderWhenThereIsNone)
{
    choose({media.write("a.wav", "A"), media.write("b.mid", "B")});
    commit();
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(queueFiles(),
              (Files{{"a.wav", "A"}, {"b.mid", "B"}}));
}

TEST_F(QueueCommit, ReplacesTheWholeOldQueue)
{
    programFolder.write("queue/old.wav", "old");
    programFolder.write("queue/a.wav", "old a");
    programFolder.write("queue/readme.txt");
    choose({media.write("a.wav", "new a")});
    commit();
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(queueFiles(), (Files{{"a.wav", "new a"}}));
}

TEST_F(QueueCommit, TheLaterOfTwoSourcesOfOneNameWins)
{
    choose({media.write("one/x.wav", "first"), media.write("two/x.wav", "second")});
    commit();
    EXPECT_EQ(queueFiles(), (Files{{"x.wav", "second"}}));
    ASSERT_FALSE(shown().empty());
    // The bar counts entries, not names: two entries that end as one file still give a maximum of
    // 2.
    EXPECT_EQ(shown().front().max, 2);
}

TEST_F(QueueCommit, ProgressRunsThroughTheEntriesAsTheyAreCopiedThenEndsAtZero)
{
    choose({media.write("c.wav"), media.write("a.wav"), media.write("b.wav")});
    commit();
    // The value is the index of the entry about to be copied, so with three entries it stops at 2,
    // never shows 3, and goes back to 0 at the end.
    EXPECT_EQ(progress(), (std::vector<int>{0, 1, 2, 0}));
    // The files are copied in the order chosen, c, a, b, but listed by name: before the third copy
    // the folder holds a.wav and c.wav.
    const std::vector<std::vector<std::string>> heldBefore = {{}, {"c.wav"}, {"a.wav", "c.wav"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shown()[i].min, 0);
        EXPECT_EQ(shown()[i].max, 3);
        EXPECT_EQ(shown()[i].queueHeld, heldBefore[i]) << "drawn before copy " << i;
    }
}

TEST_F(QueueCommit, OneEntryShowsZeroDuringAndAfterItsCopy)
{
    choose({media.write("a.wav")});
    commit();
    // Two zeros are recorded because the folder differs: empty at the first, with a.wav in it at
    // the second.
    EXPECT_EQ(progress(), (std::vector<int>{0, 0}));
    EXPECT_EQ(shown().front().max, 1);
}

struct QueueFolderRoad {
    // Becomes part of the test's name, in which GoogleTest allows only letters, digits and
    // underscores.
    const char* name;
    std::string (*reach)(const fixtures::TempFolder& media, const std::string& queue,
                         fixtures::Mounts& mounts);
};

void PrintTo(const QueueFolderRoad& road, std::ostream* out) { *out << road.name; }

class QueueFolderReachedAnotherWay : public QueueCommit,
                                     public ::testing::WithParamInterface<QueueFolderRoad> {};

TEST_P(QueueFolderReachedAnotherWay, IsRefusedByTheWindowAndByOkAndTheQueueKept)
{
    programFolder.write("queue/old.wav", "old");
    const std::string road = GetParam().reach(media, queueFolder(), mounts);
    if (road.empty())
        GTEST_SKIP() << "this process may not mount";
    choose({media.write("new.wav")});
    window().Dir1.setPath(road);
    // The window notices the folder by itself and disables the file list; "Ok" then checks once
    // more, which gives the second message.
    EXPECT_FALSE(window().File1.Enabled());
    commit();
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Cannot Select From Queue Directory! ",
                              "You Cannot Select Files From Queue Directory!"}));
    EXPECT_EQ(queueFiles(), (Files{{"old.wav", "old"}}));
}

INSTANTIATE_TEST_SUITE_P(Roads, QueueFolderReachedAnotherWay,
                         ::testing::Values(QueueFolderRoad{"ThroughALinkedFolder", linkedQueueFolder},
                                           QueueFolderRoad{"ThroughABindMount", boundQueueFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- no chosen file is lost ----------------------------------------------------------

struct QueueSpellingCase {
    const char* name;
    // The entry that names the queue's own a.wav, made in the test's folders; "" where
    // this process may not make it.
    std::string (*entry)(const fixtures::TempFolder& media, const std::string& queue,
                         fixtures::Mounts& mounts);
};

void PrintTo(const QueueSpellingCase& spelling, std::ostream* out) { *out << spelling.name; }

class ChosenFileInTheQueue : public QueueCommit,
                             public ::testing::WithParamInterface<QueueSpellingCase> {};

TEST_P(ChosenFileInTheQueue, IsKeptWhileTheRestOfTheOldQueueGoes)
{
    programFolder.write("queue/a.wav", "keep me");
    programFolder.write("queue/old.wav", "old");
    const std::string entry = GetParam().entry(media, queueFolder(), mounts);
    if (entry.empty())
        GTEST_SKIP() << "this process may not mount";
    // Taken before the commit: a copy put in its place would have the same content but be another
    // file.
    const auto kept = platform::IdentityOf(queueFolder() + "/a.wav");
    choose({entry, media.write("c.wav", "C")});
    commit();
    // The text after << is evaluated only when the check fails, and then there is a box, so
    // front() has something to return.
    EXPECT_TRUE(dialogs.boxes().empty()) << messages().front();
    auto held = queueFiles();
    EXPECT_EQ(held["a.wav"], "keep me");
    EXPECT_EQ(platform::IdentityOf(queueFolder() + "/a.wav"), kept) << "the very file, not a copy";
    EXPECT_EQ(held["c.wav"], "C");
    EXPECT_EQ(held.count("old.wav"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, ChosenFileInTheQueue,
    ::testing::Values(
        QueueSpellingCase{"ItsOwnPath",
                          [](const fixtures::TempFolder&, const std::string& queue,
                             fixtures::Mounts&) { return queue + "/a.wav"; }},
        QueueSpellingCase{"ThroughALinkedFolder",
                          [](const fixtures::TempFolder& media, const std::string& queue,
                             fixtures::Mounts& mounts) {
                              return linkedQueueFolder(media, queue, mounts) + "/a.wav";
                          }},
        QueueSpellingCase{"WithDotsInThePath",
                          [](const fixtures::TempFolder&, const std::string& queue,
                             fixtures::Mounts&) { return queue + "/./../queue/a.wav"; }},
        // Another name of the same file: the queue's a.wav is that chosen file.
        QueueSpellingCase{"AHardLinkOfIt",
                          [](const fixtures::TempFolder& media, const std::string& queue,
                             fixtures::Mounts&) {
                              // A hard link has no target to follow, so only the file's identity
                              // shows that it is the queue's a.wav. Both folders must be on one
                              // file system for it.
                              stdfs::create_hard_link(queue + "/a.wav", media / "hard.wav");
                              return media / "hard.wav";
                          }},
        QueueSpellingCase{"ThroughABindMount",
                          [](const fixtures::TempFolder& media, const std::string& queue,
                             fixtures::Mounts& mounts) {
                              const std::string road = boundQueueFolder(media, queue, mounts);
                              // The empty road is passed on as it is; with /a.wav added it would
                              // look like a real entry and the test would not be skipped.
                              return road.empty() ? road : road + "/a.wav";
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueueCommit, AChosenLinkToAQueueFileKeepsThatFile)
{
    programFolder.write("queue/a.wav", "keep me");
    const std::string alias = media / "alias.wav";
    // This entry reads its content through the queue's own a.wav. Both files must be there at the
    // end; had a.wav been removed in the emptying, alias.wav would lead nowhere and the content
    // would be lost.
    stdfs::create_symlink(queueFolder() + "/a.wav", alias);
    choose({alias});
    commit();
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(queueFiles(), (Files{
                                          {"a.wav", "keep me"}, {"alias.wav", "keep me"}}));
}

TEST_F(QueueCommit, ALaterSourceOfTheSameNameDoesNotReplaceAChosenQueueFile)
{
    programFolder.write("queue/a.wav", "keep me");
    const std::string other = media.write("a.wav", "other");
    // Here the earlier entry wins, unlike two sources from outside the queue: the file in the
    // queue may be the only copy of what was chosen, so the later one is left out and named in the
    // message.
    choose({queueFolder() + "/a.wav", other});
    commit();
    EXPECT_EQ(queueFiles(), (Files{{"a.wav", "keep me"}}));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_NE(messages()[0].find(other), std::string::npos) << messages()[0];
}

// ---- a commit that falls short says so ----------------------------------------------

TEST_F(QueueCommit, ASourceGoneSinceItWasChosenIsNamedAndTheRestAreCopied)
{
    const std::string gone = media.write("b.wav");
    choose({media.write("a.wav", "A"), gone, media.write("c.wav", "C")});
    stdfs::remove(gone);
    commit();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_NE(messages()[0].find(gone), std::string::npos) << messages()[0];
    EXPECT_NE(messages()[0].find("No such file"), std::string::npos) << messages()[0];
    EXPECT_EQ(queueFiles(),
              (Files{{"a.wav", "A"}, {"c.wav", "C"}}));
    EXPECT_EQ(progress(), (std::vector<int>{0, 1, 2, 0})) << "an empty queue gives no fresh start";
}

TEST_F(QueueCommit, AFailedCopyAfterAnEmptyingStartsTheCopyingOverOnce)
{
    // This old file gives the emptying something to remove, which is what allows the second pass;
    // the test before has no old queue and gets one pass.
    programFolder.write("queue/old.wav");
    const std::string gone = media.write("b.wav");
    choose({media.write("a.wav", "A"), gone, media.write("c.wav", "C")});
    stdfs::remove(gone);
    commit();
    // First pass: 0 copies a.wav and 1 fails at b.wav. Second pass: 0, then 1 where b.wav fails
    // again, 2 for c.wav, and the closing 0. Only one message follows.
    EXPECT_EQ(progress(), (std::vector<int>{0, 1, 0, 1, 2, 0}));
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(queueFiles(),
              (Files{{"a.wav", "A"}, {"c.wav", "C"}}));
}

// Room for one file of three: the first is copied, the second fails part-way and, the old
// queue having been emptied, the copying starts over.
struct FullDiskCase {
    const char* name;
    // Leaves the program folder room for about 1 MB; null where that cannot be done here.
    std::shared_ptr<void> (*leaveOneMegabyte)(const fixtures::TempFolder& programFolder,
                                              fixtures::Mounts& mounts);
};

void PrintTo(const FullDiskCase& disk, std::ostream* out) { *out << disk.name; }

class FullDisk : public QueueCommit, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FullDisk, NamesExactlyTheFilesNotInTheQueueAndCopiesOnlyThoseAgain)
{
    // Set before any file is written, since a file system mounted over the program folder would
    // hide what was there. The pointer is kept in a variable because the injected limit lives only
    // as long as it does.
    const auto room = GetParam().leaveOneMegabyte(programFolder, mounts);
    if (!room)
        GTEST_SKIP() << "this process may not mount";
    programFolder.write("queue/old.wav", "old");
    // Each file has 700 * 1024 = 716800 bytes. One fits into about 1048576, two would need
    // 1433600.
    const std::string a = media.write("a.wav", std::string(700 << 10, 'A'));
    const std::string b = media.write("b.wav", std::string(700 << 10, 'B'));
    const std::string c = media.write("c.wav", std::string(700 << 10, 'C'));
    choose({a, b, c, a});   // a.wav chosen again: already there, not copied again
    commit();

    ASSERT_EQ(dialogs.boxes().size(), 1u);
    const std::string told = messages()[0];
    EXPECT_NE(told.find("2 files"), std::string::npos) << told;
    EXPECT_EQ(told.find(a), std::string::npos) << told;
    EXPECT_NE(told.find(b), std::string::npos) << told;
    EXPECT_NE(told.find(c), std::string::npos) << told;
    EXPECT_NE(told.find("No space left on device"), std::string::npos) << told;
    const Files held = queueFiles();
    // The names are compared apart from the contents, and the contents inside EXPECT_TRUE, so a
    // failure does not print files of 700 KB.
    std::vector<std::string> names;
    for (const auto& [name, content] : held)
        names.push_back(name);
    EXPECT_EQ(names, std::vector<std::string>{"a.wav"}) << "and no temporary copy";
    EXPECT_TRUE(held.count("a.wav") && held.at("a.wav") == std::string(700 << 10, 'A'));
    // First pass 0, 1 with b.wav failing; second pass 0 to 3 over the four entries, then the
    // closing 0.
    EXPECT_EQ(progress(), (std::vector<int>{0, 1, 0, 1, 2, 3, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Disks, FullDisk,
    ::testing::Values(
        FullDiskCase{"ASmallFileSystem",
                     [](const fixtures::TempFolder& programFolder,
                        fixtures::Mounts& mounts) -> std::shared_ptr<void> {
                         // 4 MiB less the filler's 3 MiB leaves about 1 MiB. The mount is made
                         // through mounts, so the returned pointer only has to be non-null.
                         if (!mounts.tmpfs(programFolder.path(), "4m"))
                             return nullptr;
                         programFolder.write("filler", std::string(3 << 20, 'f'));
                         return std::make_shared<int>();
                     }},
        FullDiskCase{"AnInjectedFullDisk",
                     [](const fixtures::TempFolder&, fixtures::Mounts&) -> std::shared_ptr<void> {
                         // Here the pointer owns the limit itself, which therefore ends when the
                         // test lets go of it.
                         return std::make_shared<platform::testing::DiskSpace>(1 << 20);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueueCommit, AnUnreadableSourceIsNamedAndTheRestAreCopied)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not stop root";
    const std::string locked = media.write("locked.wav");
    ::chmod(locked.c_str(), 0);
    choose({locked, media.write("a.wav", "A")});
    commit();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_NE(messages()[0].find(locked), std::string::npos) << messages()[0];
    EXPECT_NE(messages()[0].find("Permission denied"), std::string::npos) << messages()[0];
    EXPECT_EQ(queueFiles(), (Files{{"a.wav", "A"}}));
}

TEST_F(QueueCommit, AQueueFolderThatCannotBeMadeIsTold)
{
    const std::string blocker = programFolder.write("queue", "not a folder");
    choose({media.write("a.wav")});
    commit();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_NE(messages()[0].find("queue folder"), std::string::npos) << messages()[0];
    EXPECT_NE(messages()[0].find(blocker), std::string::npos) << messages()[0];
    EXPECT_NE(messages()[0].find("exists"), std::string::npos) << messages()[0];
    EXPECT_TRUE(stdfs::is_regular_file(blocker));
    // No file is copied, so an opening and a closing 0 are the same state, which the recorder
    // keeps once.
    EXPECT_EQ(progress(), std::vector<int>{0});
}

TEST_F(QueueCommit, AProgramFolderWithoutWriteAccessIsTold)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not stop root";
    ::chmod(programFolder.path().c_str(), 0555);
    choose({media.write("a.wav")});
    commit();
    ::chmod(programFolder.path().c_str(), 0755);
    // The permissions are given back above before the first ASSERT, because a failed ASSERT leaves
    // the test at once and the folder would stay read-only.
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_NE(messages()[0].find("Permission denied"), std::string::npos) << messages()[0];
}

TEST_F(QueueCommit, ManyFailuresMakeOneShortMessage)
{
    std::vector<std::string> missing;
    for (int i = 0; i < 25; ++i)
        missing.push_back(media / ("gone" + std::to_string(i) + ".wav"));
    choose(missing);
    commit();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_NE(messages()[0].find("25 files"), std::string::npos) << messages()[0];
    // Ten of the 25 files are named, which leaves 15 for the count.
    EXPECT_NE(messages()[0].find("(and 15 more)"), std::string::npos) << messages()[0];
}

} // namespace
