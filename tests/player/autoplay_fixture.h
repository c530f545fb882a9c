#pragma once
// The main window started afresh without a command line, its own timer held so that the
// tests run each tick themselves; the disc image and the tones come from the start-up
// tests' fixture.
#include "platform/dialogs.h"
#include "platform/mmcontrol.h"
#include "tests/player/startup_fixture.h"

#include <cstdlib>
#include <string>

namespace fixtures {

class MainWindowTest : public StartTest {
protected:
    void SetUp() override
    {
        StartTest::SetUp();
        form = &startMainWindow();
        form->Timer1.setEnabled(false);
    }

    static void useCdDrive(const std::string& drive)
    {
        setenv("QUAVELIN_CDROM", drive.c_str(), 1);
    }

    // The folder list opens the media folder, and the file list follows it.
    void listMedia()
    {
        form->Dir1.setPath(media.path());
        ASSERT_EQ(form->File1.Path(), media.path());
    }

    // Loads and plays a file directly on the device.
    bool play(const std::string& path)
    {
        form->MMControl1.setFileName(path);
        form->MMControl1.setCommand("close");
        form->MMControl1.setCommand("open");
        form->MMControl1.setCommand("play");
        return waitUntil([&] { return mode() == platform::mode::Playing; });
    }

    // Plays a short file and waits until it has ended on its own.
    bool playToEnd(const std::string& path)
    {
        return play(path) && waitUntil([&] { return mode() == platform::mode::Stopped; });
    }

    void setOptions(int autoReplay, int autoForward, int loopPlay)
    {
        form->Check1.setValue(autoReplay);
        form->Check2.setValue(autoForward);
        form->Check3.setValue(loopPlay);
    }

    int mode() const { return form->MMControl1.Mode(); }
    std::string loaded() const { return form->MMControl1.FileName(); }
    void tick() { form->Timer1.fire(); }

    quavelin::Form3* form = nullptr;
};

} // namespace fixtures
