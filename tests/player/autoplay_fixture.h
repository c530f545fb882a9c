#pragma once
// The main window started afresh, its own timer held so that the tests run each tick
// themselves, a disc image as the CD drive, and short tones to play.
#include "platform/dialogs.h"
#include "platform/mmcontrol.h"
#include "tests/program_fixture.h"
#include "tools/sample_media.h"

#include <cstdlib>
#include <string>

namespace fixtures {

class MainWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        const sample_media::CdImage image = sample_media::cdImage("disc.bin", 2.0, 2.0);
        disc.write("disc.bin", image.bin);
        useCdDrive(disc.write("disc.cue", image.cue));
        form = &startMainWindow();
        form->Timer1.setEnabled(false);
    }

    void TearDown() override
    {
        unsetenv("QUAVELIN_CDROM");
        ProgramTest::TearDown();
    }

    static void useCdDrive(const std::string& drive)
    {
        setenv("QUAVELIN_CDROM", drive.c_str(), 1);
    }

    // A tone in the media folder; its full path.
    std::string tone(const std::string& name, double seconds = 0.3) const
    {
        return media.write(name, sample_media::toneWav(seconds, 22050, 1));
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

    TempFolder disc;
    quavelin::Form3* form = nullptr;
};

} // namespace fixtures
