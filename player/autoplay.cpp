// The 100 ms timer: replay, advance and loop, and the queue's hand-over.
//
// The options are polled rather than driven by the end of playback, so a file that was
// paused or stopped by the user starts again too. The three check boxes on the hidden
// Options panel are the only store of the options.
#include "player/form3.h"

#include "app/program.h"
#include "platform/dialogs.h"

namespace quavelin {

namespace {

constexpr int On = 1;

const char* const TurnAutoPlayOffQuestion =
    "Would you like to turn off auto-reply and auto-forward?   "
    "Hit cancel not to display this message again.";

void toggle(platform::CheckBox& option) { option.setValue(option.Value() == 0 ? On : 0); }

} // namespace

void Form3::Timer1_Timer()
{
    // The menu's marks follow the check boxes, whoever changed them.
    AR.setChecked(Check1.Value() == On);
    AF.setChecked(Check2.Value() == On);
    LP.setChecked(Check3.Value() == On);

    const bool replay = Check1.Value() == On;
    const bool playing = MMControl1.Mode() == platform::mode::Playing;
    if (replay && !playing) {
        // From the last entry (or an empty list) back to none, so the advance below moves
        // to the first entry and none is passed over.
        if (Check2.Value() == On && Check3.Value() == On &&
            File1.ListIndex() == File1.ListCount() - 1)
            File1.setListIndex(-1);
        // Selecting the entry runs the file list's click handling, which loads its path.
        if (Check2.Value() == On && File1.ListIndex() != File1.ListCount() - 1)
            File1.setListIndex(File1.ListIndex() + 1);
        if (Option1.Value())
            setCaption("Wave Player - " + File1.FileName());
        if (Option2.Value())
            setCaption("Midi Player - " + File1.FileName());
        MMControl1.setCommand("close");
        MMControl1.setCommand("open");
        MMControl1.setCommand("play");
    }

    // The flag goes back first, so a queue is handed over once per commit.
    if (QueueReady == 1) {
        QueueReady = 0;
        Command8_Click();
    }
}

void Form3::AR_Click() { toggle(Check1); }
void Form3::AF_Click() { toggle(Check2); }
void Form3::LP_Click() { toggle(Check3); }

// The transport bar's Stop while auto-replay is on: without turning it off the file would
// only start again at the next tick, so offer to turn it off.
void Form3::MMControl1_StopClick(int Cancel)
{
    (void)Cancel;
    if (Check1.Value() != On || !AskAutoOff)
        return;
    switch (platform::MsgBox(TurnAutoPlayOffQuestion, platform::msg::YesNoCancel)) {
    case platform::msg::Yes:
        Check1.setValue(0);
        Check2.setValue(0);
        break;
    case platform::msg::Cancel:
        AskAutoOff = false;
        break;
    default:
        break;
    }
}

} // namespace quavelin
