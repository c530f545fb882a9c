// The three chained lists and the loading of a chosen file: the folder list follows the
// drive list, the file list the folder list, and a click loads, names and plays the file.
#include "tests/platform/fake_mounts.h"
#include "tests/player/startup_fixture.h"

#include <sys/stat.h>

namespace {

using fixtures::StartTest;
namespace mode = platform::mode;

class BrowsingTest : public StartTest {
protected:
    void SetUp() override
    {
        StartTest::SetUp();
        form = &startMainWindow();
        // The auto-play timer is not under test; it would act on "Auto Replay" on its own.
        form->Timer1.setEnabled(false);
    }

    // Shows a folder in the folder list, and so in the file list; selects the named entry.
    void click(const std::string& folder, const std::string& entry)
    {
        form->Dir1.setPath(folder);
        for (int i = 0; i < form->File1.ListCount(); ++i) {
            if (form->File1.List(i) == entry) {
                form->File1.setListIndex(i);
                return;
            }
        }
        ADD_FAILURE() << entry << " is not listed in " << folder;
    }

    int mode() const { return form->MMControl1.Mode(); }
    std::string loaded() const { return form->MMControl1.FileName(); }

    quavelin::Form3* form = nullptr;
};

// ---- the full path ----

struct PathRow {
    const char* what;
    const char* folder;   // "{media}" stands for the media folder
    const char* entry;    // "": no entry selected, the click handling runs as code runs it
    const char* loaded;
};

void PrintTo(const PathRow& row, std::ostream* os) { *os << row.what; }

class FullPathTest : public BrowsingTest, public ::testing::WithParamInterface<PathRow> {
protected:
    std::string withMedia(std::string text) const
    {
        const auto at = text.find("{media}");
        return at == std::string::npos ? text : text.replace(at, 7, media.path());
    }
};

TEST_P(FullPathTest, JoinsFolderAndNameWithOneSlash)
{
    const PathRow& row = GetParam();
    tone("a.wav");
    tone("sub/b.wav");
    form->Check1.setValue(1);   // nothing is sent to the device, so only the name is written

    if (*row.entry) {
        click(withMedia(row.folder), row.entry);
    } else {
        form->Dir1.setPath(withMedia(row.folder));
        form->File1_Click();
    }
    EXPECT_EQ(loaded(), withMedia(row.loaded));
}

INSTANTIATE_TEST_SUITE_P(
    RootAndOtherFolders, FullPathTest,
    ::testing::Values(PathRow{"an entry", "{media}", "a.wav", "{media}/a.wav"},
                      PathRow{"an entry deeper down", "{media}/sub", "b.wav", "{media}/sub/b.wav"},
                      PathRow{"no entry", "{media}", "", "{media}/"},
                      PathRow{"no entry at the root", "/", "", "/"}));

TEST_F(BrowsingTest, FolderComesFromTheFolderListNotTheFileList)
{
    tone("a.wav");
    fixtures::TempFolder elsewhere;
    elsewhere.write("x.wav");
    form->Check1.setValue(1);
    form->Dir1.setPath(media.path());
    form->File1.setPath(elsewhere.path());
    form->File1.setListIndex(0);
    EXPECT_EQ(loaded(), media.path() + "/x.wav");
}

// ---- the folder list and the drive list ----

TEST_F(BrowsingTest, FolderChangeMovesTheFileListAndKeepsItsPattern)
{
    tone("a.wav");
    tone("b.wav");
    media.write("c.mid");
    form->File1.setPattern("*.wav");
    form->Dir1.setPath(media.path());
    EXPECT_EQ(form->File1.Path(), media.path());
    EXPECT_EQ(form->File1.Pattern(), "*.wav");
    EXPECT_EQ(form->File1.ListCount(), 2);
}

TEST_F(BrowsingTest, DriveChangeMovesBothListsAndLeavesPlaybackAlone)
{
    const fixtures::FakeMountTable mounts("/dev/sdz1 " + media.path() + " ext4 rw 0 0\n");
    const std::string playingFile = home.write("long.wav", sample_media::toneWav(3.0, 22050, 1));
    form->File1.Refresh();
    click(home.path(), "long.wav");
    ASSERT_TRUE(playing(*form));
    tone("a.wav");

    form->Drive1.setDrive(media.path() + "/a.wav");
    // The working folder is not on that volume: its mount point.
    EXPECT_EQ(form->Dir1.Path(), media.path());
    EXPECT_EQ(form->File1.Path(), media.path());
    EXPECT_EQ(mode(), mode::Playing);
    EXPECT_EQ(loaded(), playingFile);

    // Back on the volume that holds the working folder: the working folder.
    form->Drive1.setDrive("/");
    EXPECT_EQ(form->Dir1.Path(), home.path());
    EXPECT_EQ(form->File1.Path(), home.path());
}

TEST_F(BrowsingTest, UnreadableDriveLeavesTheListsWhereTheyWere)
{
    const std::string locked = media.mkdir("locked");
    const fixtures::FakeMountTable mounts("/dev/sdz1 " + locked + " ext4 rw 0 0\n");
    ::chmod(locked.c_str(), 0);
    if (::access(locked.c_str(), R_OK) == 0)
        GTEST_SKIP() << "running as root: permissions do not keep us out";

    form->Drive1.setDrive(locked);   // no failure reaches the caller
    EXPECT_EQ(form->Drive1.Drive(), locked);
    EXPECT_EQ(form->Dir1.Path(), home.path());
    EXPECT_EQ(form->File1.Path(), home.path());
}

// ---- the click ----

TEST_F(BrowsingTest, ClickingTheSelectedEntryAgainPlaysItAnew)
{
    tone("a.wav");
    click(media.path(), "a.wav");
    ASSERT_TRUE(playing(*form));
    ASSERT_TRUE(fixtures::waitUntil([&] { return mode() == mode::Stopped; }));

    form->File1.setListIndex(form->File1.ListIndex());
    EXPECT_TRUE(playing(*form));
    EXPECT_EQ(loaded(), media.path() + "/a.wav");
}

TEST_F(BrowsingTest, WithAutoReplayOnAClickOnlyNamesTheNextFile)
{
    tone("a.wav", 3.0);
    tone("b.wav");
    click(media.path(), "a.wav");
    ASSERT_TRUE(playing(*form));

    form->Check1.setValue(1);
    click(media.path(), "b.wav");
    EXPECT_EQ(loaded(), media.path() + "/b.wav");
    fixtures::spin(200);
    EXPECT_EQ(mode(), mode::Playing);   // a.wav goes on
}

struct CaptionRow {
    int typeOn;   // 1 to 5: that option button is on; 0: none
    const char* caption;
};

void PrintTo(const CaptionRow& row, std::ostream* os) { *os << "Option" << row.typeOn << " on"; }

class CaptionTest : public BrowsingTest, public ::testing::WithParamInterface<CaptionRow> {};

TEST_P(CaptionTest, NamesTheFileOnlyForMidiAndWaveFiles)
{
    tone("a.wav");
    form->Check1.setValue(1);
    platform::OptionButton* types[] = {&form->Option1, &form->Option2, &form->Option3,
                                       &form->Option4, &form->Option5};
    if (GetParam().typeOn > 0)
        types[GetParam().typeOn - 1]->setValue(true);
    click(media.path(), "a.wav");
    EXPECT_EQ(form->Caption(), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(EachType, CaptionTest,
                         ::testing::Values(CaptionRow{1, "Wave Player - a.wav"},
                                           CaptionRow{2, "Midi Player - a.wav"},
                                           CaptionRow{3, "Quavelin"}, CaptionRow{4, "Quavelin"},
                                           CaptionRow{5, "Quavelin"}, CaptionRow{0, "Quavelin"}));

TEST_F(BrowsingTest, CaptionKeepsTheLastNameOnceNeitherTypeIsOn)
{
    tone("a.wav");
    tone("b.wav");
    form->Check1.setValue(1);
    form->Option1.setValue(true);
    click(media.path(), "a.wav");
    form->Option3.setValue(true);
    form->Option1.setValue(false);
    click(media.path(), "b.wav");
    EXPECT_EQ(form->Caption(), "Wave Player - a.wav");
}

TEST_F(BrowsingTest, WithoutACommandLineTheClickNeverMarksTheSplashClosed)
{
    tone("a.wav");
    click(media.path(), "a.wav");
    click(media.path(), "a.wav");
    EXPECT_FALSE(quavelin::SplashClosed);
}

// After the audio-CD start the splash is already gone; the first click marks it closed.
TEST_F(StartTest, FirstClickAfterTheCdStartMarksTheSplashClosed)
{
    quavelin::Form3& form = startMainWindow("/CD");
    ASSERT_FALSE(quavelin::forms::Form2.Loaded());
    form.Check1.setValue(1);
    form.File1_Click();
    EXPECT_TRUE(quavelin::SplashClosed);
    EXPECT_FALSE(quavelin::forms::Form2.Loaded());
}

} // namespace
