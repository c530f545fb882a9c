// "Queue" and "Queue Wait": start a new queue or play the queue folder.
#include "player/form3.h"

#include "app/program.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "queue/queue_folder.h"
#include "queue/queue_select.h"

namespace quavelin {

// The stop leaves the options alone: with "Auto Replay" on, the timer starts playback
// again at its next tick.
void Form3::Command7_Click()
{
    const int answer = platform::MsgBox(
        "Would You Like To Create New Queue? (click no to use old queue)", platform::msg::YesNo);
    MMControl1.setCommand("stop");
    if (answer == platform::msg::Yes)
        forms::QueueSelect.Show();
    else if (answer == platform::msg::No)
        Command8_Click();
}

// Plays the queue folder in the file list's order, looping. A missing queue folder or
// one without media files leaves the lists where they are and plays what they offer.
void Form3::Command8_Click()
{
    using platform::ResumeNext;
    ResumeNext([&] { File1.setPattern(queue::MediaPattern); });
    ResumeNext([&] { Dir1.Refresh(); });
    ResumeNext([&] { Dir1.setPath(queue::folder()); });
    ResumeNext([&] { File1.Refresh(); });
    ResumeNext([&] { Check1.setValue(1); });
    ResumeNext([&] { Check2.setValue(1); });
    ResumeNext([&] { Check3.setValue(1); });
    ResumeNext([&] { File1.setListIndex(0); });
    ResumeNext([&] { MMControl1.setCommand("close"); });
    ResumeNext([&] { MMControl1.setCommand("open"); });
    ResumeNext([&] { MMControl1.setCommand("play"); });
}

} // namespace quavelin
