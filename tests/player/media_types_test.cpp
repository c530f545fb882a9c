// The five media types, reached through the Type menu, and the two hidden panels.
#include "tests/player/autoplay_fixture.h"

#include <QTest>
#include <vector>

namespace {

using fixtures::MainWindowTest;
namespace mode = platform::mode;

std::vector<std::string> entries(const platform::FileList& list)
{
    std::vector<std::string> shown;
    for (int i = 0; i < list.ListCount(); ++i)
        shown.push_back(list.List(i));
    return shown;
}

struct TypeRow {
    const char* item;            // the Type menu's caption
    const char* pattern;         // the file list's pattern afterwards
    std::vector<std::string> listed;
    bool cdMode;                 // lists disabled, file list hidden, disc picture shown
    const char* deviceType;
    int modeAfter;
};

void PrintTo(const TypeRow& row, std::ostream* os) { *os << '"' << row.item << '"'; }

class MediaTypeTest : public MainWindowTest, public ::testing::WithParamInterface<TypeRow> {};

// Whatever plays is stopped and closed; only the audio CD opens again, and nothing plays.
TEST_P(MediaTypeTest, TypeMenuSetsTheTypesStateAndStopsPlayback)
{
    const TypeRow& row = GetParam();
    const std::string playing = tone("tone.wav", 5.0);
    media.write("song.mid");
    media.write("clip.avi");
    media.write("notes.txt");
    media.write("README");
    listMedia();
    ASSERT_TRUE(play(playing));
    const std::string caption = form->Caption();

    dialogs.choose(row.item);
    platform::PopupMenu(form->FType);

    EXPECT_EQ(dialogs.menus(), std::vector<std::string>{"Type"});
    EXPECT_EQ(form->File1.Pattern(), row.pattern);
    EXPECT_EQ(entries(form->File1), row.listed);
    EXPECT_EQ(form->File1.Enabled(), !row.cdMode);
    EXPECT_EQ(form->Dir1.Enabled(), !row.cdMode);
    EXPECT_EQ(form->Drive1.Enabled(), !row.cdMode);
    EXPECT_EQ(form->File1.Visible(), !row.cdMode);
    EXPECT_EQ(form->Image1.Visible(), row.cdMode);
    EXPECT_EQ(form->Label1.Visible(), row.cdMode);
    EXPECT_EQ(form->MMControl1.DeviceType(), row.deviceType);
    EXPECT_EQ(loaded(), row.cdMode ? std::string() : playing);
    EXPECT_EQ(mode(), row.modeAfter);
    // The menu is not the user's click on an option button: none turns on, and the
    // caption is no type handler's business.
    for (const platform::OptionButton* option :
         {&form->Option1, &form->Option2, &form->Option3, &form->Option4, &form->Option5})
        EXPECT_FALSE(option->Value()) << option->Caption();
    EXPECT_EQ(form->Caption(), caption);
    EXPECT_TRUE(dialogs.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, MediaTypeTest,
    ::testing::Values(
        TypeRow{"Show Wave Files", "*.wav", {"tone.wav"}, false, "", mode::NotOpen},
        TypeRow{"Show Midi Files", "*.mid", {"song.mid"}, false, "", mode::NotOpen},
        TypeRow{"Show Avi Files", "*.avi", {"clip.avi"}, false, "", mode::NotOpen},
        TypeRow{"Show All Supported Files", "*.avi;*.mid;*.wav",
                {"clip.avi", "song.mid", "tone.wav"}, false, "", mode::NotOpen},
        // The CD leaves the list's pattern and entries as they were.
        TypeRow{"Show CD Audio Player", "*.*",
                {"clip.avi", "notes.txt", "README", "song.mid", "tone.wav"}, true, "Cdaudio",
                mode::Stopped}));

TEST_F(MainWindowTest, TheUsersOptionButtonStaysOnWhenTheMenuChoosesAnotherType)
{
    media.write("a.wav");
    media.write("b.mid");
    listMedia();

    QTest::mouseClick(form->Option2.widget(), Qt::LeftButton);
    ASSERT_TRUE(form->Option2.Value());
    EXPECT_EQ(form->File1.Pattern(), "*.mid");

    form->PopW_Click();
    EXPECT_EQ(form->File1.Pattern(), "*.wav");
    EXPECT_EQ(entries(form->File1), std::vector<std::string>{"a.wav"});
    EXPECT_TRUE(form->Option2.Value());
    EXPECT_FALSE(form->Option1.Value());
}

// Choosing the disc again stops it and opens it afresh; a file type afterwards leaves
// nothing open and no file loaded until one is chosen.
TEST_F(MainWindowTest, CdTwiceInARowThenBackToWaveFiles)
{
    form->PopCD_Click();
    ASSERT_EQ(mode(), mode::Stopped);
    form->MMControl1.setCommand("play");
    ASSERT_TRUE(fixtures::waitUntil([&] { return mode() == mode::Playing; }));

    form->PopCD_Click();
    EXPECT_EQ(mode(), mode::Stopped);
    fixtures::spin(300);
    EXPECT_EQ(mode(), mode::Stopped) << "choosing the CD must not start it";
    EXPECT_EQ(form->MMControl1.DeviceType(), "Cdaudio");

    form->PopW_Click();
    EXPECT_EQ(mode(), mode::NotOpen);
    EXPECT_EQ(form->MMControl1.DeviceType(), "");
    EXPECT_EQ(loaded(), "");
    EXPECT_TRUE(form->File1.Enabled());
    EXPECT_TRUE(form->Dir1.Enabled());
    EXPECT_TRUE(form->Drive1.Enabled());
    EXPECT_TRUE(form->File1.Visible());
    EXPECT_FALSE(form->Image1.Visible());
    EXPECT_FALSE(form->Label1.Visible());
}

TEST_F(MainWindowTest, CdWithoutADiscStillShowsTheCdPictureQuietly)
{
    useCdDrive(disc / "no-such-disc.cue");
    form->PopCD_Click();
    EXPECT_EQ(mode(), mode::NotOpen);
    EXPECT_TRUE(form->Image1.Visible());
    EXPECT_TRUE(form->Label1.Visible());
    EXPECT_FALSE(form->File1.Visible());
    EXPECT_FALSE(form->File1.Enabled());
    EXPECT_TRUE(dialogs.boxes().empty());
}

// The panels only show and hide; their controls keep working while hidden.
TEST_F(MainWindowTest, HiddenPanelsStillHoldTheTypeAndTheOptions)
{
    form->Command3_Click();
    form->Command6_Click();
    EXPECT_FALSE(form->Frame1.Visible());
    EXPECT_FALSE(form->Frame2.Visible());

    form->PopM_Click();
    EXPECT_EQ(form->File1.Pattern(), "*.mid");
    dialogs.choose("Loop-Play");
    platform::PopupMenu(form->Options);
    EXPECT_EQ(form->Check3.Value(), 1);

    form->Command4_Click();
    form->Command5_Click();
    EXPECT_TRUE(form->Frame1.Visible());
    EXPECT_TRUE(form->Frame2.Visible());
    EXPECT_EQ(form->Check3.Value(), 1);
}

} // namespace
