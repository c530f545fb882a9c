// The main window as a whole: its make-up, its load (the start of a run, from the command
// line too), its size limit and its close.
#include "player/form3.h"

#include "app/form2.h"
#include "app/program.h"
#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/fs.h"
#include "platform/name_filter.h"
#include "platform/plain_file.h"

#include <cctype>
#include <optional>
#include <string>

namespace quavelin {

namespace {

platform::FormSpec mainWindow()
{
    platform::FormSpec spec;
    spec.caption = "Quavelin";
    spec.place = {2010, 1950, 4050, 2070};
    spec.border = platform::BorderStyle::Sizable;
    spec.minButton = true;
    spec.maxButton = false;
    return spec;
}

// The audio-CD start: "/CD" as the first three characters, in any case, whatever follows.
bool startsWithCdSwitch(const std::string& commandLine)
{
    std::string switchPart = commandLine.substr(0, 3);
    for (char& c : switchPart)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return switchPart == "/CD";
}

// The file start's path part: the command line from its seventh character on, behind a
// six-character switch such as "/play ".
std::string pathPartOf(const std::string& commandLine)
{
    return commandLine.size() > 6 ? commandLine.substr(6) : std::string();
}

// A switch such as "/play ": a "/", then no blank and no further "/" up to its sixth
// character, which is a blank or the end of the command line.
bool beginsWithSwitch(const std::string& commandLine)
{
    if (commandLine.size() < 5 || commandLine[0] != '/')
        return false;
    if (commandLine.find_first_of(" /", 1) < 5)
        return false;
    return commandLine.size() == 5 || commandLine[5] == ' ';
}

// The arguments are joined by blanks, so two files given at once read as one path with a
// blank before the second "/"; the part before that blank is then a file of its own.
bool namesMoreThanOneFile(const std::string& path)
{
    for (auto at = path.find(" /"); at != std::string::npos; at = path.find(" /", at + 1)) {
        if (!platform::fs::whyNotAPlainFile(path.substr(0, at)))
            return true;
    }
    return false;
}

// Why the path part cannot be played, or nothing when it can. Checked before any list
// moves, so that a command line that cannot be used leaves the lists where they were. The
// file must be one that the file list shows under its own name.
std::optional<std::string> whyUnusable(const std::string& path)
{
    if (path.empty())
        return "no file is named";
    if (path.front() == '"')
        return "the path is in quotes";
    if (path.front() != '/')
        return "it is not a full path (it must begin with \"/\")";
    const std::string name = platform::fs::nameOf(path);
    if (name.empty())
        return "it is a folder, not a file";
    if (auto why = platform::fs::whyNotAPlainFile(path))
        return why;
    try {
        const auto listing =
            platform::fs::listFiles(platform::fs::normalise(platform::fs::folderOf(path)),
                                    platform::fs::NameFilter::literal(name));
        for (const auto& listed : listing) {
            if (listed == name)
                return std::nullopt;
        }
        return name.front() == '.'
                   ? "it is a hidden file (its name begins with \".\"), which the file list "
                     "does not show"
                   : "the file list does not show it";
    } catch (const std::exception& e) {
        return e.what();
    }
}

// What the window says when the file start cannot play: the command line as it was given
// when that is what cannot be used, else the file and why it cannot be opened.
std::string cannotStartMessage(const std::string& commandLine, const std::string& path,
                               const std::string& problem)
{
    const std::string line = "The command line \"" + commandLine + "\"";
    if (!beginsWithSwitch(commandLine))
        return line + " cannot be used: it must begin with a switch of six characters, such "
                      "as \"/play\" and a blank, followed by the full path of one file.";
    if (path.empty())
        return line + " names no file to play.";
    if (namesMoreThanOneFile(path))
        return line + " cannot be used: it names more than one file, and only one can be played.";
    const std::string file = "The file \"" + path + "\" could not be opened";
    // The toolkit's errors are sentences of their own; a reason found here ends this one.
    if (problem.back() == '.')
        return file + ". " + problem;
    return file + ": " + problem + ".";
}

// The entry of the file list whose name is exactly the name, -1 when none is. The list
// matches names without regard to letter case, so "Song.wav" and "song.wav" both show.
int entryNamed(const platform::FileList& list, const std::string& name)
{
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.List(i) == name)
            return i;
    }
    return -1;
}

} // namespace

Form3::Form3() : platform::Form(mainWindow())
{
    Label1.setVisible(false);
    // Named 9.75 point; its substitute sets the line's foot a pixel below the label at that
    // size, so the largest size whose whole line the label holds.
    Label1.setFont({"Book Antiqua", 9.25, true, true});
    // A pixel too wide for its box beside the tick at the base size.
    Check2.setFont({"MS Sans Serif", 7.75});
    Image1.setVisible(false);
    using B = platform::MMControl::Button;
    for (B hidden : {B::Back, B::Step, B::Record})
        MMControl1.setButtonVisible(hidden, false);
    bindEvents();
    setTabOrder({&Drive1,   &Dir1,     &File1,    &MMControl1, &Command1, &Command2, &Frame1,
                 &Option1,  &Option2,  &Option3,  &Option4,    &Command3, &Command4, &Frame2,
                 &Check3,   &Check2,   &Check1,   &Command5,   &Command6, &Label1,   &Command7,
                 &Picture1, &Label2,   &Label3,   &Label4,     &Label5,   &Label6,   &Label7,
                 &Command8, &Command9, &Option5});
}

void Form3::bindEvents()
{
    Drive1.Change = [this] { Drive1_Change(); };
    Dir1.Change = [this] { Dir1_Change(); };
    File1.Click = [this] { File1_Click(); };

    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Option5.Click = [this] { Option5_Click(); };
    PopW.Click = [this] { PopW_Click(); };
    PopM.Click = [this] { PopM_Click(); };
    PopA.Click = [this] { PopA_Click(); };
    PopAll.Click = [this] { PopAll_Click(); };
    PopCD.Click = [this] { PopCD_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };

    Timer1.Tick = [this] { Timer1_Timer(); };
    AR.Click = [this] { AR_Click(); };
    AF.Click = [this] { AF_Click(); };
    LP.Click = [this] { LP_Click(); };
    MMControl1.StopClick = [this](int cancel) { MMControl1_StopClick(cancel); };

    Label2.Click = [this] { Label2_Click(); };
    Label3.Click = [this] { Label3_Click(); };
    Label4.Click = [this] { Label4_Click(); };
    Label5.Click = [this] { Label5_Click(); };
    Label6.Click = [this] { Label6_Click(); };
    Label7.Click = [this] { Label7_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command9.Click = [this] { Command9_Click(); };

    Dir1.MouseDown = [this](int b, int s, double x, double y) { Dir1_MouseDown(b, s, x, y); };
    File1.MouseDown = [this](int b, int s, double x, double y) { File1_MouseDown(b, s, x, y); };
    Check1.MouseDown = [this](int b, int s, double x, double y) { Check1_MouseDown(b, s, x, y); };
    Check2.MouseDown = [this](int b, int s, double x, double y) { Check2_MouseDown(b, s, x, y); };
    Check3.MouseDown = [this](int b, int s, double x, double y) { Check3_MouseDown(b, s, x, y); };
    Option1.MouseDown = [this](int b, int s, double x, double y) { Option1_MouseDown(b, s, x, y); };
    Option2.MouseDown = [this](int b, int s, double x, double y) { Option2_MouseDown(b, s, x, y); };
    Command1.MouseDown = [this](int b, int s, double x, double y) { Command1_MouseDown(b, s, x, y); };
    Command2.MouseDown = [this](int b, int s, double x, double y) { Command2_MouseDown(b, s, x, y); };
    What.Click = [this] { What_Click(); };

    Command7.Click = [this] { Command7_Click(); };
    Command8.Click = [this] { Command8_Click(); };
}

void Form3::Form_Load()
{
    AskAutoOff = true;
    forms::Form2->Timer1.setEnabled(false);
    HelpTopic = 0;
    InitialHeight = Height();
    InitialWidth = Width();
    // The window manager learns the limit too, so a drag never overshoots it.
    setMaximumSize(InitialWidth, InitialHeight);
    startFromCommandLine();
}

// No arguments: the splash goes, and its show, which loaded this window, opens it with
// nothing loaded. "/CD": the disc plays. Anything else names one file to play.
void Form3::startFromCommandLine()
{
    const std::string commandLine = platform::app::CommandLine();
    if (commandLine.empty()) {
        forms::Form2.Unload();
        return;
    }

    if (startsWithCdSwitch(commandLine)) {
        openAudioCd();
        MMControl1.setCommand("play");
        forms::Form2.Unload();
        return;
    }

    startFile(commandLine);
}

// The lists move to the named file, whose selection plays it and closes the splash; then
// the window shows and the file starts once more from its beginning. A file that cannot be
// played leaves the lists where they were, and the window opens saying why.
void Form3::startFile(const std::string& commandLine)
{
    const std::string path = pathPartOf(commandLine);
    std::optional<std::string> problem = whyUnusable(path);
    if (!problem) {
        try {
            Drive1.setDrive(path);
            const std::string folder = platform::fs::folderOf(path);
            const std::string name = platform::fs::nameOf(path);
            Dir1.setPath(folder);
            // Exactly the named file, whatever the length of its name: a prefix pattern
            // could select and play a different file.
            File1.setFileName(name);
            File1.setPath(folder);
            const int entry = entryNamed(File1, name);
            if (entry < 0)
                throw platform::Error("The file list does not show it.");
            File1.setListIndex(entry);   // loads and plays it, and closes the splash
            Show();
            File1.Click();               // once more, now that the window shows
            return;
        } catch (const std::exception& e) {
            problem = e.what();
        }
    }
    // Nothing can play: the window opens as it is, and the user learns why.
    forms::Form2.Unload();
    Show();
    platform::MsgBox(cannotStartMessage(commandLine, path, *problem));
}

void Form3::Form_Resize()
{
    if (Height() > InitialHeight)
        setHeight(InitialHeight);
    if (Width() > InitialWidth)
        setWidth(InitialWidth);
}

void Form3::Form_Unload(int& Cancel)
{
    (void)Cancel;
    MMControl1.setCommand("stop");
    MMControl1.setCommand("close");
    platform::app::End();
}

} // namespace quavelin
