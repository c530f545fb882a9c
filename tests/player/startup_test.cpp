// The start of a run: the hidden start-up window, the splash, and the main window's three
// starts (empty, audio CD, a file from the command line), the unusable command lines too.
#include "tests/player/startup_fixture.h"

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/form.h"

#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using fixtures::StartTest;
using quavelin::forms::Form2;
using quavelin::forms::Form3;
using quavelin::forms::Form6;
namespace mode = platform::mode;

// ---- the start-up window and the splash ----

using SplashTest = StartTest;

// Also run on a screen narrower than the splash (see CMakeLists.txt), where it overhangs.
TEST_F(SplashTest, CentresByRealNumberHalvesAndShowsItsTexts)
{
    quavelin::Form2& splash = startSplash("");

    const double screenWidth = platform::screen::Width();
    const double screenHeight = platform::screen::Height();
    EXPECT_DOUBLE_EQ(splash.Left(), screenWidth / 2 - 9600.0 / 2);
    EXPECT_DOUBLE_EQ(splash.Top(), screenHeight / 2 - 3630.0 / 2);
    if (screenWidth < 9600) {
        EXPECT_LT(splash.Left(), 0);
    }
    EXPECT_TRUE(splash.Visible());
    EXPECT_EQ(splash.Label1.Caption(), "Processing Midi, Please Wait...");
    EXPECT_EQ(splash.Label2.Caption(), "Version:  2.2.56");
    EXPECT_EQ(splash.Label7.Caption(), "\u2111\u03C8\u03B2" "1");
    EXPECT_TRUE(splash.Timer1.Enabled());
    EXPECT_EQ(splash.Timer1.Interval(), 1000);
}

TEST_F(SplashTest, StartUpWindowStaysLoadedAndIsNeverShown)
{
    startSplash("/play " + tone("a.wav"));
    const QWidget* startUpWindow = Form6.load().window();
    EXPECT_EQ(Form6->Caption(), "Form6");
    Form2->Timer1.fire();
    ASSERT_TRUE(Form3.Loaded());
    ASSERT_TRUE(playing(Form3.load()));

    EXPECT_TRUE(Form6.Loaded());
    EXPECT_FALSE(Form6->Visible());
    EXPECT_FALSE(showings.everShown(startUpWindow));
}

// The splash's own second, on its own timer: its first tick shows the main window, whose
// load stops the timer, so no second tick follows.
TEST_F(SplashTest, TimerTicksOnceOnItsOwn)
{
    quavelin::Form2& splash = startSplash("");
    int ticks = 0;
    splash.Timer1.Tick = [&splash, &ticks] {
        ++ticks;
        splash.Timer1_Timer();
    };
    ASSERT_TRUE(fixtures::waitUntil([] { return Form3.Loaded() && Form3->Visible(); }));
    fixtures::spin(2500);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(Form2.Loaded());
}

// ---- the empty start ----

TEST_F(StartTest, EmptyCommandLineOpensTheWindowOnTheWorkingFolderWithNothingPlaying)
{
    const QWidget* splashWindow = startSplash("").window();
    Form2->Timer1.fire();
    ASSERT_TRUE(Form3.Loaded());
    quavelin::Form3& form = Form3.load();

    // The splash went before the window appeared.
    EXPECT_FALSE(Form2.Loaded());
    EXPECT_TRUE(form.Visible());
    const int splashHidden = showings.first(splashWindow, false);
    ASSERT_GE(splashHidden, 0);
    EXPECT_LT(splashHidden, showings.first(form.window(), true));

    EXPECT_EQ(form.Caption(), "Quavelin");
    EXPECT_EQ(form.Dir1.Path(), home.path());
    EXPECT_EQ(form.File1.Path(), home.path());
    EXPECT_EQ(form.File1.Pattern(), "*.*");
    EXPECT_EQ(form.File1.ListCount(), 2);
    EXPECT_EQ(form.File1.ListIndex(), -1);
    for (const platform::Control* list :
         std::vector<const platform::Control*>{&form.Drive1, &form.Dir1, &form.File1})
        EXPECT_TRUE(list->Enabled());
    EXPECT_EQ(form.ActiveControl(), &form.Drive1);
    EXPECT_EQ(form.MMControl1.FileName(), "");
    EXPECT_EQ(form.MMControl1.DeviceType(), "");
    fixtures::spin(200);
    EXPECT_EQ(form.MMControl1.Mode(), mode::NotOpen);
    EXPECT_FALSE(quavelin::SplashClosed);
    EXPECT_TRUE(form.AskAutoOff);
    EXPECT_EQ(form.HelpTopic, 0);
    EXPECT_DOUBLE_EQ(form.InitialWidth, form.Width());
    EXPECT_DOUBLE_EQ(form.InitialHeight, form.Height());
}

// ---- the audio-CD start ----

class CdStartTest : public StartTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CdStartTest, PlaysTheDiscWithTheListsOutOfReach)
{
    quavelin::Form3& form = startMainWindow(GetParam());

    EXPECT_FALSE(Form2.Loaded());
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(form.Drive1.Enabled());
    EXPECT_FALSE(form.Dir1.Enabled());
    EXPECT_FALSE(form.File1.Enabled());
    EXPECT_FALSE(form.File1.Visible());
    EXPECT_TRUE(form.Image1.Visible());
    EXPECT_TRUE(form.Label1.Visible());
    EXPECT_EQ(form.Label1.Caption(), "Cd-Rom Audio");
    EXPECT_EQ(form.MMControl1.DeviceType(), "Cdaudio");
    EXPECT_TRUE(playing(form));
    // The first control that can take the focus is the transport bar.
    EXPECT_EQ(form.ActiveControl(), &form.MMControl1);
    // The file list keeps its folder and pattern; no type is chosen.
    EXPECT_EQ(form.File1.Path(), home.path());
    EXPECT_EQ(form.File1.Pattern(), "*.*");
    for (const platform::OptionButton* type :
         {&form.Option1, &form.Option2, &form.Option3, &form.Option4, &form.Option5})
        EXPECT_FALSE(type->Value());
    EXPECT_FALSE(quavelin::SplashClosed);
}

INSTANTIATE_TEST_SUITE_P(AnyCaseAnyTail, CdStartTest,
                         ::testing::Values("/CD", "/cd anything", "/cD", "/Cd /dev/sr0"));

// ---- the file start ----

// What one run of the file list's click handling found, before and after it ran.
struct ClickSeen {
    bool windowVisible = false;
    bool splashLoaded = false;
    bool splashTimerOn = false;
    bool splashLoadedAfter = false;
    std::string loadedAfter;    // the control's file name
    std::string commandAfter;   // the last command sent
};

// The main window with its file list's click handling watched. The start runs it once by
// selecting the entry and once more directly; both go through the list's Click.
class WatchedMainWindow : public quavelin::Form3 {
public:
    WatchedMainWindow()
    {
        File1.Click = [this] {
            ClickSeen seen;
            seen.windowVisible = Visible();
            seen.splashLoaded = Form2.Loaded();
            seen.splashTimerOn = seen.splashLoaded && Form2->Timer1.Enabled();
            File1_Click();
            seen.splashLoadedAfter = Form2.Loaded();
            seen.loadedAfter = MMControl1.FileName();
            seen.commandAfter = MMControl1.Command();
            clicks.push_back(seen);
        };
    }
    static inline std::vector<ClickSeen> clicks;
};

TEST_F(StartTest, FileStartPlaysTheFileTwiceAroundTheWindowsShow)
{
    const std::string file = tone("a.wav", 2.0);
    const QWidget* splashWindow = startSplash("/play " + file).window();
    WatchedMainWindow::clicks.clear();
    platform::FormRef<WatchedMainWindow> mainWindow;
    mainWindow.Show();   // as the splash's tick shows the main window
    WatchedMainWindow& form = mainWindow.load();

    const auto& clicks = WatchedMainWindow::clicks;
    ASSERT_EQ(clicks.size(), 2u);
    // The first, from the selection: the window still hidden, the splash up but its timer
    // stopped; it loads and plays the file and closes the splash.
    EXPECT_FALSE(clicks[0].windowVisible);
    EXPECT_TRUE(clicks[0].splashLoaded);
    EXPECT_FALSE(clicks[0].splashTimerOn);
    EXPECT_FALSE(clicks[0].splashLoadedAfter);
    EXPECT_EQ(clicks[0].loadedAfter, file);
    EXPECT_EQ(clicks[0].commandAfter, "play");
    // The second, direct: the window shows; the same file plays again.
    EXPECT_TRUE(clicks[1].windowVisible);
    EXPECT_FALSE(clicks[1].splashLoaded);
    EXPECT_EQ(clicks[1].loadedAfter, file);
    EXPECT_EQ(clicks[1].commandAfter, "play");

    EXPECT_LT(showings.first(splashWindow, false), showings.first(form.window(), true));
    EXPECT_TRUE(quavelin::SplashClosed);
    EXPECT_TRUE(playing(form));
    EXPECT_EQ(form.Caption(), "Quavelin");
    EXPECT_EQ(form.Dir1.Path(), media.path());
    EXPECT_EQ(form.File1.Path(), media.path());
    EXPECT_EQ(form.File1.FileName(), "a.wav");
    EXPECT_EQ(form.ActiveControl(), &form.Drive1);
    EXPECT_TRUE(dialogs.boxes().empty());
}

// A file of any name is selected and played exactly, among others that share its start or
// differ from it only in letter case.
struct NamedFileRow {
    const char* name;
    std::vector<const char*> others;
};

void PrintTo(const NamedFileRow& row, std::ostream* os) { *os << '"' << row.name << '"'; }

class NamedFileTest : public StartTest, public ::testing::WithParamInterface<NamedFileRow> {};

TEST_P(NamedFileTest, TheNamedFileIsTheOneThatPlays)
{
    const NamedFileRow& row = GetParam();
    for (const char* other : row.others)
        tone(other);
    const std::string file = tone(row.name, 1.0);

    quavelin::Form3& form = startMainWindow("/play " + file);

    EXPECT_EQ(form.File1.FileName(), row.name);
    EXPECT_EQ(form.MMControl1.FileName(), file);
    EXPECT_TRUE(playing(form));
    EXPECT_FALSE(Form2.Loaded());
    EXPECT_TRUE(dialogs.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    ShortAndLongNames, NamedFileTest,
    ::testing::Values(
        // 12 characters, and a sibling that differs only in case, which sorts first.
        NamedFileRow{"abcdefgh.wav", {"abcdef.wav", "abcdefghi.wav", "ABCDEFGH.WAV"}},
        // 13 characters: "abcdef*.*" would have chosen abcdef.wav.
        NamedFileRow{"abcdefghi.wav", {"abcdef.wav", "abcdefgh.wav", "abcdefghi.wav.bak"}},
        // Blanks among its first characters: "ab*.*" or "Song*.*" would have chosen
        // another file.
        NamedFileRow{"ab cdefgh.wav", {"ab a.wav", "ab.wav"}},
        NamedFileRow{"Song Name Long.wav", {"Song Another.wav", "Song.wav"}},
        // Wildcard characters in a real name are plain characters.
        NamedFileRow{"a*b?.wav", {"a1b2.wav", "aab.wav"}}));

// The shell splits an unquoted path at its blanks; the program joins the pieces again.
TEST_F(StartTest, FileStartTakesThePathFromArgumentsJoinedByBlanks)
{
    const std::string file = tone("Song Name.wav", 1.0);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"/play", file},
          std::vector<std::string>{"/play", media.path() + "/Song", "Name.wav"}}) {
        quavelin::resetProgram();
        platform::app::setCommandLine(arguments);
        quavelin::startProgram();
        Form2->Timer1.fire();
        quavelin::Form3& form = Form3.load();
        EXPECT_EQ(form.MMControl1.FileName(), file);
        EXPECT_TRUE(playing(form));
    }
}

// ---- command lines whose path cannot be used ----

// "{media}" in a row stands for the media folder, "{long}" for a name of 100,000 letters,
// "{words}" for 100,000 characters of short words.
struct UnusableRow {
    const char* what;
    const char* commandLine;
    const char* message;       // the message box's text, exactly
    bool unprivileged = false; // needs a user whom permissions bind
};

void PrintTo(const UnusableRow& row, std::ostream* os) { *os << row.what; }

class UnusableCommandLineTest : public StartTest,
                                public ::testing::WithParamInterface<UnusableRow> {
protected:
    std::string expand(std::string text) const
    {
        for (const auto& [mark, value] :
             {std::pair<std::string, std::string>{"{media}", media.path()},
              {"{long}", std::string(100000, 'a')},
              {"{words}", manyWords()}}) {
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
                text.replace(at, mark.size(), value);
        }
        return text;
    }

    static std::string manyWords()
    {
        std::string words = "la";
        while (words.size() < 100000)
            words += " la";
        return words;
    }

    // Every kind of path that cannot be played, in the media folder.
    void makeOddPaths() const
    {
        tone("a.wav");
        tone(".hidden.wav");
        media.mkdir("folder.wav");
        ASSERT_EQ(mkfifo((media / "pipe.wav").c_str(), 0600), 0);
        ASSERT_EQ(symlink("loop.wav", (media / "loop.wav").c_str()), 0);
        ASSERT_EQ(symlink("gone.wav", (media / "lost.wav").c_str()), 0);
        media.write("unlisted/a.wav");
        ASSERT_EQ(chmod((media / "unlisted").c_str(), 0300), 0);   // entered, never read
        media.write("shut/a.wav");
        ASSERT_EQ(chmod((media / "shut").c_str(), 0), 0);
    }
};

TEST_P(UnusableCommandLineTest, WindowOpensAsItIsAndSaysWhyInABoxThatFitsTheScreen)
{
    const UnusableRow& row = GetParam();
    if (row.unprivileged && geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    makeOddPaths();

    quavelin::Form3& form = startMainWindow(expand(row.commandLine));

    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(Form2.Loaded());
    EXPECT_EQ(form.Dir1.Path(), home.path());
    EXPECT_EQ(form.File1.Path(), home.path());
    EXPECT_EQ(form.File1.Pattern(), "*.*");
    EXPECT_EQ(form.File1.ListCount(), 2);
    EXPECT_EQ(form.MMControl1.FileName(), "");
    fixtures::spin(200);
    EXPECT_EQ(form.MMControl1.Mode(), mode::NotOpen);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].style, platform::msg::OkOnly);
    const std::string& text = dialogs.boxes()[0].text;
    EXPECT_EQ(text, expand(row.message));

    // As the user sees it: on the screen, OK included; a long name shortened in its middle.
    const platform::testing::ShownBox shown = platform::testing::showBoxBriefly(text, 0);
    EXPECT_TRUE(fixtures::fitsTheScreen(shown));
    EXPECT_EQ(shown.buttons.size(), 1u);
    if (text.size() < 300) {
        EXPECT_EQ(shown.text, text);
    } else {
        const std::string ellipsis = "\u2026";
        EXPECT_LT(shown.text.size(), 1000u);
        EXPECT_EQ(shown.text.substr(0, 15), text.substr(0, 15));
        EXPECT_EQ(shown.text.substr(shown.text.size() - 40), text.substr(text.size() - 40));
        EXPECT_NE(shown.text.find(ellipsis), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachWayToFail, UnusableCommandLineTest,
    ::testing::Values(
        UnusableRow{"five characters", "/play", "The command line \"/play\" names no file to play."},
        UnusableRow{"six characters", "/play ",
                    "The command line \"/play \" names no file to play."},
        UnusableRow{"no switch", "{media}/a.wav",
                    "The command line \"{media}/a.wav\" cannot be used: it must begin with a "
                    "switch of six characters, such as \"/play\" and a blank, followed by the "
                    "full path of one file."},
        UnusableRow{"two files", "/play {media}/a.wav {media}/b.wav",
                    "The command line \"/play {media}/a.wav {media}/b.wav\" cannot be used: it "
                    "names more than one file, and only one can be played."},
        UnusableRow{"a quoted path", "/play \"{media}/a.wav\"",
                    "The file \"\"{media}/a.wav\"\" could not be opened: the path is in quotes."},
        UnusableRow{"a relative path", "/play a.wav",
                    "The file \"a.wav\" could not be opened: it is not a full path (it must "
                    "begin with \"/\")."},
        UnusableRow{"a missing folder", "/play {media}/gone/a.wav",
                    "The file \"{media}/gone/a.wav\" could not be opened: its folder does not "
                    "exist."},
        UnusableRow{"no such file", "/play {media}/b.wav",
                    "The file \"{media}/b.wav\" could not be opened: there is no such file."},
        UnusableRow{"a hidden file", "/play {media}/.hidden.wav",
                    "The file \"{media}/.hidden.wav\" could not be opened: it is a hidden file "
                    "(its name begins with \".\"), which the file list does not show."},
        UnusableRow{"a folder", "/play {media}/folder.wav",
                    "The file \"{media}/folder.wav\" could not be opened: it is a folder, not a "
                    "file."},
        UnusableRow{"a folder ending in a slash", "/play {media}/",
                    "The file \"{media}/\" could not be opened: it is a folder, not a file."},
        UnusableRow{"a file as a folder", "/play {media}/a.wav/b.wav",
                    "The file \"{media}/a.wav/b.wav\" could not be opened: a part of its path "
                    "is a file, not a folder."},
        UnusableRow{"a device", "/play /dev/zero",
                    "The file \"/dev/zero\" could not be opened: it is a device, not a plain "
                    "file."},
        UnusableRow{"a named pipe", "/play {media}/pipe.wav",
                    "The file \"{media}/pipe.wav\" could not be opened: it is a named pipe, not "
                    "a plain file."},
        UnusableRow{"a link loop", "/play {media}/loop.wav",
                    "The file \"{media}/loop.wav\" could not be opened: Too many levels of "
                    "symbolic links."},
        UnusableRow{"a link that leads nowhere", "/play {media}/lost.wav",
                    "The file \"{media}/lost.wav\" could not be opened: it is a symbolic link to "
                    "a file that does not exist."},
        UnusableRow{"a name too long", "/play /{long}.wav",
                    "The file \"/{long}.wav\" could not be opened: File name too long."},
        UnusableRow{"a long line of words", "{words}",
                    "The command line \"{words}\" cannot be used: it must begin with a switch "
                    "of six characters, such as \"/play\" and a blank, followed by the full "
                    "path of one file."}));

// Permissions do not bind the superuser: as root, these run as an unprivileged user.
INSTANTIATE_TEST_SUITE_P(
    Unprivileged, UnusableCommandLineTest,
    ::testing::Values(
        UnusableRow{"a folder that cannot be read", "/play {media}/unlisted/a.wav",
                    "The file \"{media}/unlisted/a.wav\" could not be opened. The folder "
                    "\"{media}/unlisted\" cannot be read: Permission denied.",
                    true},
        UnusableRow{"a folder that cannot be entered", "/play {media}/shut/a.wav",
                    "The file \"{media}/shut/a.wav\" could not be opened: Permission denied.",
                    true}));

} // namespace
