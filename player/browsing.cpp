// The three chained lists and the loading of a chosen file. Each statement that fails is
// skipped and the handler goes on with the next: a drive without a medium or a file that
// cannot be opened leaves the lists usable and never stops the start.
#include "player/form3.h"

#include "app/form2.h"
#include "app/program.h"
#include "platform/app.h"
#include "platform/error.h"
#include "platform/fs.h"

namespace quavelin {

using platform::ResumeNext;

void Form3::Drive1_Change()
{
    ResumeNext([&] { Dir1.setPath(Drive1.Drive()); });
}

void Form3::Dir1_Change()
{
    // The file list keeps its pattern: written with a folder, FileName moves it there.
    ResumeNext([&] { File1.setFileName(Dir1.Path()); });
}

void Form3::File1_Click()
{
    // The folder comes from the folder list, never from the file list's own path.
    ResumeNext([&] {
        MMControl1.setFileName(platform::fs::join(Dir1.Path(), File1.FileName()));
    });
    if (Option2.Value())
        ResumeNext([&] { setCaption("Midi Player - " + File1.FileName()); });
    if (Option1.Value())
        ResumeNext([&] { setCaption("Wave Player - " + File1.FileName()); });
    if (Check1.Value() == 0) {
        ResumeNext([&] { MMControl1.setCommand("close"); });
        ResumeNext([&] { MMControl1.setCommand("open"); });
        ResumeNext([&] { MMControl1.setCommand("play"); });
    }
    if (!platform::app::CommandLine().empty() && !SplashClosed) {
        ResumeNext([&] { forms::Form2.Unload(); });
        SplashClosed = true;
    }
}

} // namespace quavelin
