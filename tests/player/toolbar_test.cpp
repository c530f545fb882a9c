// The toolbar: its six zones and their gaps, "Mixer" starting the desktop's volume control,
// and "Info" opening the information window.
#include "app/form7.h"
#include "reset/form1.h"
#include "tests/player/autoplay_fixture.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace {

namespace stdfs = std::filesystem;
using fixtures::MainWindowTest;
using fixtures::TempFolder;

// PATH holds only a folder of stand-in programs for as long as this lives. Each stand-in
// that starts writes its name and its arguments to a log.
class StandInPath {
public:
    // Starts logs its call and ends. NotExecutable gets read and write permission only.
    // BadInterpreter may be executed but names a shell that does not exist, so it is found and yet
    // the start fails. WaitsForRelease logs its call and runs on until release().
    enum Kind { Starts, NotExecutable, BadInterpreter, WaitsForRelease };

    StandInPath()
    {
        if (const char* old = std::getenv("PATH"))
            saved_ = old;
        // PATH is replaced, not extended, so a volume control installed on the machine cannot be
        // found through it. The scripts therefore name /bin/sh and /bin/sleep by their full paths.
        setenv("PATH", bin_.path().c_str(), 1);
    }
    // This body runs before the members are destroyed, so PATH no longer names bin_ when that
    // folder object goes.
    ~StandInPath() { setenv("PATH", saved_.c_str(), 1); }
    StandInPath(const StandInPath&) = delete;
    StandInPath& operator=(const StandInPath&) = delete;

    void add(const std::string& name, Kind kind)
    {
        const std::string log = logPath();
        // The system refuses to run a script whose interpreter is missing, so for that kind the
        // echo below is never reached and the log gets no line.
        std::string script = kind == BadInterpreter ? "#!/no/such/shell\n" : "#!/bin/sh\n";
        // The arguments follow the name, so a call of gnome-control-center with sound logs
        // "gnome-control-center sound", and a call without arguments logs the bare name. Appending
        // keeps the lines of earlier starts.
        script += "echo " + name + " \"$@\" >> '" + log + "'\n";
        // The loop looks for the release file up to 400 times with 0.05 seconds between, so a
        // script left behind by a failed test ends by itself after about 20 seconds. It then adds
        // the line "ended", so this kind writes two lines for one start.
        if (kind == WaitsForRelease)
            script += "i=0; while [ ! -e '" + releasePath() + "' ] && [ $i -lt 400 ]; do "
                      "/bin/sleep 0.05; i=$((i+1)); done\necho ended >> '" + log + "'\n";
        const std::string path = bin_.write(name, script);
        stdfs::permissions(path,
                           kind == NotExecutable ? stdfs::perms::owner_read | stdfs::perms::owner_write
                                                 : stdfs::perms::owner_all);
    }

    // Returns the log's lines in the order they were written. While nothing has started there is
    // no log; the stream then fails to open and the list stays empty.
    std::vector<std::string> started() const
    {
        std::vector<std::string> lines;
        std::ifstream in(logPath());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    bool waitForStarts(size_t count) const
    {
        return fixtures::waitUntil([&] { return started().size() >= count; });
    }
    void release() const { std::ofstream(releasePath()) << "go"; }

private:
    std::string logPath() const { return log_ / "started.log"; }
    std::string releasePath() const { return log_ / "release"; }

    TempFolder bin_;
    TempFolder log_;
    std::string saved_;
};

// XDG_CURRENT_DESKTOP as given (nullptr: not set) for as long as this lives.
class DesktopName {
public:
    explicit DesktopName(const char* name)
    {
        if (const char* old = std::getenv("XDG_CURRENT_DESKTOP"))
            saved_ = old;
        if (name)
            setenv("XDG_CURRENT_DESKTOP", name, 1);
        else
            unsetenv("XDG_CURRENT_DESKTOP");
    }
    ~DesktopName()
    {
        if (saved_)
            setenv("XDG_CURRENT_DESKTOP", saved_->c_str(), 1);
        else
            unsetenv("XDG_CURRENT_DESKTOP");
    }
    DesktopName(const DesktopName&) = delete;
    DesktopName& operator=(const DesktopName&) = delete;

private:
    // No value means the variable was not set, which a plain string could not tell from one set to
    // empty text.
    std::optional<std::string> saved_;
};

// Adds to the main window's fixture real clicks by pixel and one list of visible effects.
// Comparing that whole list makes an unexpected extra effect fail a test just as a missing one
// does.
class ToolbarTest : public MainWindowTest {
protected:
    // A left click where the user clicks, at a pixel of the toolbar's picture: the window
    // finds the control under the pointer, as it does for the user.
    void clickToolbarAt(QPoint pixel)
    {
        QWidget* picture = form->Picture1.widget();
        QWidget* window = picture->window();
        // The click goes to the top-level window, so Qt picks the control; sent to the picture
        // widget itself, it would reach the picture whatever lay there. mapTo turns the picture's
        // pixel into the window's, and also takes a point outside the picture, such as (60, -1).
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, picture->mapTo(window, pixel));
    }

    // What the program did: menus popped up, boxes shown, windows loaded.
    std::vector<std::string> whatHappened() const
    {
        std::vector<std::string> happened;
        for (const std::string& menu : dialogs.menus())
            happened.push_back("menu " + menu);
        // Only the text before the first full stop or question mark is kept. Without either
        // character find_first_of returns npos and substr keeps the whole text.
        for (const auto& box : dialogs.boxes())
            happened.push_back("box " + box.text.substr(0, box.text.find_first_of(".?")));
        // Loaded() is asked first so that looking does not itself load a window the press left
        // unloaded.
        if (quavelin::forms::Form1.Loaded())
            happened.push_back("window " + quavelin::forms::Form1.load().Caption());
        if (quavelin::forms::Form7.Loaded())
            happened.push_back("window " + quavelin::forms::Form7.load().Caption());
        return happened;
    }
};

struct ZoneRow {
    const char* where;
    QPoint pixel;                       // within the toolbar picture (15 twips a pixel)
    std::vector<std::string> happens;   // empty: a gap
};

// GoogleTest finds this through the namespace of ZoneRow and prints the row's name in a failure
// instead of its bytes.
void PrintTo(const ZoneRow& row, std::ostream* os) { *os << row.where; }

class ToolbarZones : public ToolbarTest, public ::testing::WithParamInterface<ZoneRow> {};

TEST_P(ToolbarZones, AClickRunsItsZonesTargetAndAGapRunsNothing)
{
    // With an empty PATH folder the Mixer zone has one sure effect, its box, and no real program
    // of the machine is started.
    StandInPath noVolumeControl;
    const ZoneRow& row = GetParam();

    clickToolbarAt(row.pixel);

    EXPECT_EQ(whatHappened(), row.happens);
}

const std::vector<std::string> opensOptions{"menu Options"};
const std::vector<std::string> opensType{"menu Type"};
const std::vector<std::string> runsMixer{"box No volume control was found"};
const std::vector<std::string> runsRefresh{"window Midi Reset Utility"};
const std::vector<std::string> runsQueue{"box Would You Like To Create New Queue"};
const std::vector<std::string> runsInfo{"window Quavelin Information"};
const std::vector<std::string> nothing{};

// The ranges include both ends, and the rows stand on either side of them: x 37 still opens
// Options and 38 is a gap, 77 is Type and 78 is not, 95 comes just before Mixer and 129 just after
// it. Type ends one row higher than Options, so its lower strip is tested at y 32 and that of
// Options at y 33.
INSTANTIATE_TEST_SUITE_P(
    SixZonesAndTheirGaps, ToolbarZones,
    ::testing::Values(
        // Label2 0..37 x 0..32; Label3 45..77 x -1..31 (its top row lies above the
        // picture); Label4 96..128; Label5 136..168; Label6 184..216; Label7 224..264;
        // the picture is 272 x 34.
        ZoneRow{"Options, top left", {0, 0}, opensOptions},
        ZoneRow{"Options, bottom right", {37, 32}, opensOptions},
        ZoneRow{"Type, top", {45, 0}, opensType},
        ZoneRow{"Type, bottom right", {77, 31}, opensType},
        ZoneRow{"Mixer", {112, 16}, runsMixer},
        ZoneRow{"Refresh", {152, 16}, runsRefresh},
        ZoneRow{"Queue", {200, 16}, runsQueue},
        ZoneRow{"Info, left", {224, 16}, runsInfo},
        ZoneRow{"Info, right", {264, 32}, runsInfo},
        ZoneRow{"gap after Options", {38, 16}, nothing},
        ZoneRow{"gap after Type", {78, 16}, nothing},
        ZoneRow{"gap before Mixer", {95, 16}, nothing},
        ZoneRow{"gap after Mixer", {129, 16}, nothing},
        ZoneRow{"gap after Refresh", {176, 16}, nothing},
        ZoneRow{"gap after Queue", {220, 16}, nothing},
        ZoneRow{"right of Info", {268, 16}, nothing},
        ZoneRow{"strip below Options", {19, 33}, nothing},
        ZoneRow{"strip below Type", {60, 32}, nothing},
        ZoneRow{"strip below Info", {244, 33}, nothing},
        ZoneRow{"above the picture, over Type's clipped top", {60, -1}, nothing}));

constexpr QPoint optionsZone{19, 16};
constexpr QPoint typeZone{60, 16};
constexpr QPoint refreshZone{152, 16};

// A dismissed pop-up runs nothing; a chosen item runs its own handling.
TEST_F(ToolbarTest, TheZonesPopUpsRunOnlyAChosenItem)
{
    const std::string pattern = form->File1.Pattern();
    clickToolbarAt(optionsZone);
    clickToolbarAt(typeZone);
    EXPECT_EQ(dialogs.menus(), (std::vector<std::string>{"Options", "Type"}));
    EXPECT_EQ(form->File1.Pattern(), pattern);
    EXPECT_EQ(form->Check1.Value() + form->Check2.Value() + form->Check3.Value(), 0);

    dialogs.choose("Show Midi Files");
    clickToolbarAt(typeZone);
    EXPECT_EQ(form->File1.Pattern(), "*.mid");
    dialogs.choose("Auto-Replay");
    clickToolbarAt(optionsZone);
    EXPECT_EQ(form->Check1.Value(), 1);
    EXPECT_TRUE(dialogs.boxes().empty());
}

// Audio-CD mode disables the lists, not the toolbar.
TEST_F(ToolbarTest, TheZonesWorkInAudioCdMode)
{
    dialogs.choose("Show CD Audio Player");
    clickToolbarAt(typeZone);
    ASSERT_FALSE(form->File1.Enabled());

    clickToolbarAt(optionsZone);
    clickToolbarAt(refreshZone);

    EXPECT_EQ(whatHappened(),
              (std::vector<std::string>{"menu Type", "menu Options", "window Midi Reset Utility"}));
    form->MMControl1.setCommand("close");
}

using StandIns = std::vector<std::pair<std::string, StandInPath::Kind>>;

// One of starts and boxBegins is filled in each row, and the test takes its branch by starts.
struct VolumeControlRow {
    const char* situation;
    StandIns standIns;
    std::string starts;               // the program and its arguments; "" for none
    std::string boxBegins;            // "" for no box
    const char* desktop = nullptr;    // XDG_CURRENT_DESKTOP; nullptr: not set
};

void PrintTo(const VolumeControlRow& row, std::ostream* os) { *os << row.situation; }

class MixerButton : public ToolbarTest, public ::testing::WithParamInterface<VolumeControlRow> {};

// "Mixer" starts the first volume control that starts: a mixer, else the desktop's own
// sound settings, else any desktop's that are installed; with none, a box names what was
// looked for.
TEST_P(MixerButton, StartsTheFirstVolumeControlThatStarts)
{
    const VolumeControlRow& row = GetParam();
    // This object and the next must exist before the press, and their destructors restore the
    // environment on each way out, including the return below and a failed ASSERT.
    DesktopName desktop(row.desktop);
    StandInPath path;
    // The order of adding plays no part, since the program looks for the names in its own order:
    // one row lists pwvucontrol first and still expects pavucontrol.
    for (const auto& [name, kind] : row.standIns)
        path.add(name, kind);

    form->Command2_Click();

    if (!row.starts.empty()) {
        ASSERT_TRUE(path.waitForStarts(1));
        fixtures::spin(300);   // room for a second start that must not come
        EXPECT_EQ(path.started(), std::vector<std::string>{row.starts});
        EXPECT_TRUE(dialogs.boxes().empty());
        return;
    }
    EXPECT_TRUE(path.started().empty());
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    const platform::testing::AskedBox& box = dialogs.boxes()[0];
    // rfind with position 0 can match only at the start, so it returns 0 when the text begins with
    // boxBegins and npos otherwise.
    EXPECT_EQ(box.text.rfind(row.boxBegins, 0), 0u) << box.text;
    // The comma and blank after pavucontrol matter: the bare name would also be found inside
    // pavucontrol-qt. The same names are expected on each desktop.
    for (const char* tried : {"pavucontrol, ", "pavucontrol-qt", "pwvucontrol", "GNOME",
                              "KDE Plasma", "MATE", "Cinnamon", "Budgie", "Xfce"})
        EXPECT_NE(box.text.find(tried), std::string::npos) << box.text;
    EXPECT_EQ(box.style, platform::msg::OkOnly);
    EXPECT_EQ(box.title, "Quavelin");
}

using K = StandInPath::Kind;

// Stand-ins that start, by name.
StandIns starting(std::vector<std::string> names)
{
    StandIns standIns;
    for (auto& name : names)
        standIns.emplace_back(std::move(name), K::Starts);
    return standIns;
}

// Every desktop's own sound settings, and none of the mixers.
const std::vector<std::string> everyDesktopsOwn = {
    "gnome-control-center", "systemsettings",        "kcmshell6",   "kcmshell5",
    "systemsettings5",      "mate-volume-control",   "cinnamon-settings",
    "budgie-control-center", "xfce4-mixer",          "unity-control-center"};

// Takes names by value and changes the copy, so everyDesktopsOwn stays whole for the other rows;
// without() does the same.
std::vector<std::string> plus(std::vector<std::string> names, const std::vector<std::string>& more)
{
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

std::vector<std::string> without(std::vector<std::string> names, const std::string& gone)
{
    std::erase(names, gone);
    return names;
}

// Where all desktops' programs are present, only XDG_CURRENT_DESKTOP can decide. "Budgie:GNOME"
// gives Budgie's, the first name, and "ubuntu:GNOME" passes over ubuntu. On KDE, systemsettings
// comes before kcmshell6. A program that is found but fails to start is passed over like a missing
// one, yet with nothing left the box says "could be started" instead of "was found".
INSTANTIATE_TEST_SUITE_P(
    Desktops, MixerButton,
    ::testing::Values(
        VolumeControlRow{"GNOME", starting(everyDesktopsOwn), "gnome-control-center sound", "",
                         "GNOME"},
        VolumeControlRow{"GNOME second in the names", starting(everyDesktopsOwn),
                         "gnome-control-center sound", "", "ubuntu:GNOME"},
        VolumeControlRow{"KDE Plasma", starting(everyDesktopsOwn),
                         "systemsettings kcm_pulseaudio", "", "KDE"},
        VolumeControlRow{"KDE Plasma without systemsettings",
                         starting(without(everyDesktopsOwn, "systemsettings")),
                         "kcmshell6 kcm_pulseaudio", "", "KDE"},
        VolumeControlRow{"KDE Plasma 5", starting({"gnome-control-center", "kcmshell5"}),
                         "kcmshell5 kcm_pulseaudio", "", "KDE"},
        VolumeControlRow{"MATE in lower case", starting(everyDesktopsOwn), "mate-volume-control",
                         "", "mate"},
        VolumeControlRow{"Cinnamon", starting(everyDesktopsOwn), "cinnamon-settings sound", "",
                         "X-Cinnamon"},
        VolumeControlRow{"Budgie before GNOME", starting(everyDesktopsOwn),
                         "budgie-control-center sound", "", "Budgie:GNOME"},
        VolumeControlRow{"Xfce", starting(everyDesktopsOwn), "xfce4-mixer", "", "XFCE"},
        VolumeControlRow{"Unity", starting(everyDesktopsOwn), "unity-control-center sound", "",
                         "Unity:Unity7:ubuntu"},
        VolumeControlRow{"a mixer before the desktop's own",
                         starting(plus(everyDesktopsOwn, {"pwvucontrol"})), "pwvucontrol", "",
                         "GNOME"},
        VolumeControlRow{"the mixers in their order before the desktop's own",
                         starting(plus(everyDesktopsOwn, {"pwvucontrol", "pavucontrol-qt"})),
                         "pavucontrol-qt", "", "LXQt"},
        VolumeControlRow{"an unknown desktop takes what is installed",
                         starting({"cinnamon-settings"}), "cinnamon-settings sound", "",
                         "Enlightenment"},
        VolumeControlRow{"no desktop named takes what is installed",
                         starting({"mate-volume-control"}), "mate-volume-control", ""},
        VolumeControlRow{"the desktop's own missing, another desktop's",
                         starting({"kcmshell6"}), "kcmshell6 kcm_pulseaudio", "", "GNOME"},
        VolumeControlRow{"the desktop's own cannot start, another desktop's",
                         {{"gnome-control-center", K::BadInterpreter}, {"xfce4-mixer", K::Starts}},
                         "xfce4-mixer", "", "GNOME"},
        VolumeControlRow{"nothing installed on GNOME", {}, "", "No volume control was found.",
                         "GNOME"},
        VolumeControlRow{"the desktop's own cannot start and nothing else is installed",
                         {{"systemsettings", K::BadInterpreter}}, "",
                         "No volume control could be started.", "KDE"}));

// These rows leave the desktop unset and test the mixers alone. A file without execute permission
// counts as not found, so the box says "was found"; one with a bad interpreter counts as found, so
// it says "could be started".
INSTANTIATE_TEST_SUITE_P(
    Situations, MixerButton,
    ::testing::Values(
        VolumeControlRow{"pavucontrol alone", {{"pavucontrol", K::Starts}}, "pavucontrol", ""},
        VolumeControlRow{"pavucontrol-qt alone", {{"pavucontrol-qt", K::Starts}},
                         "pavucontrol-qt", ""},
        VolumeControlRow{"pwvucontrol alone", {{"pwvucontrol", K::Starts}}, "pwvucontrol", ""},
        VolumeControlRow{"all three",
                         {{"pwvucontrol", K::Starts},
                          {"pavucontrol-qt", K::Starts},
                          {"pavucontrol", K::Starts}},
                         "pavucontrol", ""},
        VolumeControlRow{"pavucontrol not executable",
                         {{"pavucontrol", K::NotExecutable}, {"pwvucontrol", K::Starts}},
                         "pwvucontrol", ""},
        VolumeControlRow{"pavucontrol cannot start",
                         {{"pavucontrol", K::BadInterpreter}, {"pavucontrol-qt", K::Starts}},
                         "pavucontrol-qt", ""},
        VolumeControlRow{"none", {}, "", "No volume control was found."},
        VolumeControlRow{"none executable", {{"pavucontrol", K::NotExecutable}}, "",
                         "No volume control was found."},
        VolumeControlRow{"none can start", {{"pwvucontrol", K::BadInterpreter}}, "",
                         "No volume control could be started."}));

// The start returns while the volume control still runs, and a second press starts a
// second one: the player neither waits nor looks whether one runs.
TEST_F(ToolbarTest, MixerReturnsAtOnceAndTwiceStartsTwice)
{
    StandInPath path;
    path.add("pavucontrol", StandInPath::WaitsForRelease);

    form->Command2_Click();
    form->Label4_Click();

    ASSERT_TRUE(path.waitForStarts(2));
    // No "ended" stands between the names, so the first program was still running when the second
    // one started.
    EXPECT_EQ(path.started(), (std::vector<std::string>{"pavucontrol", "pavucontrol"}));
    path.release();
    // Two starts and two "ended" lines make four. Waiting for them also lets the scripts finish
    // before their folders go.
    EXPECT_TRUE(path.waitForStarts(4));
    EXPECT_TRUE(dialogs.boxes().empty());
}

// Whether or not a volume control starts, playback goes on untouched.
TEST_F(ToolbarTest, MixerWithoutAVolumeControlLeavesPlaybackAlone)
{
    StandInPath noVolumeControl;
    const std::string playing = tone("long.wav", 5.0);
    listMedia();
    ASSERT_TRUE(play(playing));

    form->Command2_Click();

    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(mode(), platform::mode::Playing);
    EXPECT_EQ(loaded(), playing);
    EXPECT_EQ(form->File1.Path(), media.path());
    form->MMControl1.setCommand("close");
}

// "Info": the version with a sign place before each number; a second press brings the
// window forward without loading it again; "Ok" or the close box unload it.
TEST_F(ToolbarTest, InfoOpensTheInformationWindowOnceUntilItIsClosed)
{
    const char* version = "Version  2. 2. 56";
    form->Command9_Click();
    quavelin::Form7* window = &quavelin::forms::Form7.load();
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Caption(), "Quavelin Information");
    EXPECT_EQ(window->Label1.Caption(), "Quavelin");
    EXPECT_EQ(window->Label3.Caption(), version);
    EXPECT_EQ(window->Label4.Caption(), "THIS IS A FINAL BETA RELEASE");
    EXPECT_EQ(window->Command2.Caption(), "Ok");
    window->Label3.setCaption("written by the test");   // a second load would write it anew

    form->Command9_Click();
    // The same address alone would not rule out a second load into the same object; the marked
    // label below does.
    ASSERT_EQ(&quavelin::forms::Form7.load(), window);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Label3.Caption(), "written by the test");

    QTest::mouseClick(window->Command2.widget(), Qt::LeftButton);
    // The unloading is waited for, as it may finish only after the click has returned. After it,
    // window must not be used until it is fetched again.
    ASSERT_TRUE(fixtures::waitUntil([] { return !quavelin::forms::Form7.Loaded(); }));

    form->Command9_Click();
    window = &quavelin::forms::Form7.load();
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Label3.Caption(), version);

    window->window()->close();
    ASSERT_TRUE(fixtures::waitUntil([] { return !quavelin::forms::Form7.Loaded(); }));
    form->Label7_Click();
    EXPECT_EQ(quavelin::forms::Form7.load().Label3.Caption(), version);
    EXPECT_TRUE(dialogs.boxes().empty());
}

} // namespace
