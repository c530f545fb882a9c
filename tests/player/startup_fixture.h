#pragma once
// The program started afresh from a command line, in a working folder of its own (the
// folder that the lists start in), with a disc image as the CD drive, short tones to play,
// and a record of which windows were shown and hidden, in order.
#include "app/form6.h"
#include "platform/fs.h"
#include "platform/mmcontrol.h"
#include "tests/program_fixture.h"
#include "tools/sample_media.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace fixtures {

// Every show and hide of a top-level window, in order, while it is alive.
class WindowShowings : public QObject {
public:
    struct Seen {
        const QWidget* window;
        bool shown;   // false: hidden
    };
    WindowShowings() { qApp->installEventFilter(this); }
    ~WindowShowings() override { qApp->removeEventFilter(this); }

    // Whether the window was ever shown.
    bool everShown(const QWidget* window) const
    {
        for (const Seen& s : seen)
            if (s.window == window && s.shown)
                return true;
        return false;
    }
    // Position of the first show (or hide) of the window; -1 when none.
    int first(const QWidget* window, bool shown) const
    {
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (seen[i].window == window && seen[i].shown == shown)
                return static_cast<int>(i);
        return -1;
    }

    std::vector<Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool show = event->type() == QEvent::Show;
        if ((show || event->type() == QEvent::Hide) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            seen.push_back({static_cast<QWidget*>(watched), show});
        return false;
    }
};

class StartTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        const sample_media::CdImage image = sample_media::cdImage("disc.bin", 2.0, 2.0);
        disc.write("disc.bin", image.bin);
        setenv("QUAVELIN_CDROM", disc.write("disc.cue", image.cue).c_str(), 1);
        previousFolder = platform::fs::currentFolder();
        home.write("notes.txt");
        home.write("song.mid");
        ASSERT_EQ(chdir(home.path().c_str()), 0);
    }

    void TearDown() override
    {
        ProgramTest::TearDown();
        unsetenv("QUAVELIN_CDROM");
        (void)!chdir(previousFolder.c_str());
    }

    // A short tone in the media folder; its full path.
    std::string tone(const std::string& name, double seconds = 0.3) const
    {
        return media.write(name, sample_media::toneWav(seconds, 22050, 1));
    }

    // Runs the program's start up to the splash, which is then up with its timer running.
    quavelin::Form2& startSplash(const std::string& commandLine)
    {
        platform::app::setCommandLine(commandLine);
        quavelin::startProgram();
        return quavelin::forms::Form2.load();
    }

    bool playing(const quavelin::Form3& form) const
    {
        return waitUntil([&] { return form.MMControl1.Mode() == platform::mode::Playing; });
    }

    TempFolder home;   // the working folder: the lists show it at start
    TempFolder disc;
    WindowShowings showings;
    std::string previousFolder;
};

} // namespace fixtures
