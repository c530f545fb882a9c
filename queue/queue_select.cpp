#include "queue/queue_select.h"

#include "app/program.h"
#include "platform/app.h"
#include "platform/case_folding.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/fs.h"
#include "queue/queue_commit.h"
#include "queue/queue_folder.h"

#include <optional>
#include <string>

namespace quavelin {

namespace {

platform::FormSpec queueWindow()
{
    platform::FormSpec spec;
    spec.caption = "Queue Select";
    spec.place = {1125, 1515, 6975, 4320};
    return spec;
}

// The queue window's start, the old platform's "C:\".
constexpr const char* StartFolder = "/";

const char* const QueueFolderRefused = " Cannot Select From Queue Directory! ";

std::vector<std::string> entriesOf(const platform::ListBox& list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list.ListCount(); ++i)
        entries.push_back(list.List(i));
    return entries;
}

// Copies the chosen files in: select the first entry, set the bar's range, then copy each
// entry in list order with the bar at its index. After a failure the copying starts over
// once when the caller allows it; otherwise the rest are copied.
void copyChosen(QueueSelect& window, queue::Filling& filling, bool mayStartOver)
{
    for (;;) {
        const int count = window.List1.ListCount();
        window.List1.setListIndex(0);
        window.ProgressBar1.setMax(count);
        window.ProgressBar1.setMin(0);
        bool startOver = false;
        for (int i = 0; i < count && !startOver; ++i) {
            window.ProgressBar1.setValue(i);
            window.List1.setListIndex(i);
            if (filling.copyIn(window.List1.Text()))
                continue;
            startOver = mayStartOver;
            mayStartOver = false;
        }
        if (!startOver)
            return;
    }
}

} // namespace

QueueSelect::QueueSelect() : platform::Form(queueWindow())
{
    File1.setPattern(queue::MediaPattern);
    bindEvents();
    setTabOrder({&List1, &File1, &Dir1, &Drive1, &Text1, &Command1, &Command2, &Command3,
                 &Command4});
}

void QueueSelect::bindEvents()
{
    Drive1.Change = [this] { Drive1_Change(); };
    Dir1.Change = [this] { Dir1_Change(); };
    File1.Click = [this] { File1_Click(); };
    List1.Click = [this] { List1_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void QueueSelect::showCount()
{
    Text1.setText("Files Selected " + platform::Str(List1.ListCount()));
}

// A start folder that cannot be listed leaves the lists where they are; the window opens
// all the same.
void QueueSelect::Form_Load()
{
    platform::ResumeNext([&] { Drive1.setDrive(StartFolder); });
    platform::ResumeNext([&] { Dir1.setPath(StartFolder); });
}

void QueueSelect::Drive1_Change()
{
    platform::ResumeNext([&] { Dir1.setPath(Drive1.Drive()); });
}

// The queue folder is refused as a source, whatever the letter case of either path and
// however the folder list reached it (a link, a bind mount).
void QueueSelect::Dir1_Change()
{
    bool isQueueFolder = false;
    platform::ResumeNext([&] {
        const std::string queueFolder = queue::folder();
        isQueueFolder = platform::fs::foldedName(queueFolder) ==
                            platform::fs::foldedName(Dir1.Path()) ||
                        platform::SameFile(queueFolder, Dir1.Path());
    });
    if (isQueueFolder) {
        platform::ResumeNext([&] { platform::MsgBox(QueueFolderRefused); });
        platform::ResumeNext([&] { File1.setEnabled(false); });
    } else {
        platform::ResumeNext([&] { File1.setEnabled(true); });
        platform::ResumeNext([&] { File1.setFileName(Dir1.Path()); });
    }
}

// The folder part always comes from the folder list.
void QueueSelect::File1_Click()
{
    platform::ResumeNext([&] { List1.AddItem(platform::fs::join(Dir1.Path(), File1.FileName())); });
    platform::ResumeNext([&] { showCount(); });
}

// There is no way to remove a single entry.
void QueueSelect::List1_Click() { showCount(); }

// While the queue folder is refused, the disabled file list still holds the names of the
// folder shown before: joined to the queue folder's path they would name the wrong files.
void QueueSelect::Command4_Click()
{
    if (!File1.Enabled())
        platform::MsgBox(QueueFolderRefused);
    else if (File1.ListCount() == 0)
        platform::MsgBox("No Files To Add!");
    else
        for (int i = 0; i < File1.ListCount(); ++i)
            File1.setListIndex(i);
    showCount();
}

void QueueSelect::Command3_Click()
{
    List1.Clear();
    showCount();
}

void QueueSelect::Command2_Click() { Unload(); }

// Every run ends alike, after a refusal or a shortfall too: the bar at 0, the hand-over
// flag raised and the window closed, so that the player plays whatever the queue folder
// holds.
void QueueSelect::Command1_Click()
{
    const std::string queueFolder = queue::folder();
    std::optional<std::string> problem;
    if (List1.ListCount() == 0) {
        platform::MsgBox("No Files In Queue!");
        // Spelt exactly so, letter case counting; or that very folder by another path.
    } else if (Dir1.Path() == queueFolder || platform::SameFile(Dir1.Path(), queueFolder)) {
        platform::MsgBox("You Cannot Select Files From Queue Directory!");
    } else if (const auto why = queue::enterOrMake(queueFolder)) {
        problem = queue::folderProblemMessage(*why);
    } else {
        const queue::ChosenFiles chosen(entriesOf(List1));
        const queue::Emptying emptying = queue::emptyKeeping(queueFolder, chosen);
        const bool mayStartOver = emptying.deleted > 0 && emptying.failed == 0;
        queue::Filling filling(queueFolder, chosen);
        copyChosen(*this, filling, mayStartOver);
        if (const auto failures = filling.notCopied(); !failures.empty())
            problem = queue::notCopiedMessage(failures);
    }
    ProgressBar1.setValue(0);
    if (problem)
        platform::MsgBox(*problem);
    QueueReady = 1;
    Unload();
}

} // namespace quavelin
