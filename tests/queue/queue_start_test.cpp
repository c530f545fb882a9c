// "Queue" and "Queue Wait" on the main window: a new queue or the old one, played by name.
#include "tests/queue/queue_fixture.h"

#include "platform/dialogs.h"
#include "platform/mmcontrol.h"
#include "tools/sample_media.h"

#include <cstdlib>

using fixtures::waitUntil;
using quavelin::Form3;

namespace {

const std::string Question = "Would You Like To Create New Queue? (click no to use old queue)";

class QueueStart : public fixtures::QueueTest {
protected:
    void SetUp() override
    {
        // Runs first because it clears the program's state and points it at this test's program
        // folder.
        QueueTest::SetUp();
        tone = sample_media::toneWav(0.5);
    }
    // A short tone under a name in a folder of the test's.
    std::string writeTone(const fixtures::TempFolder& folder, const std::string& name) const
    {
        return folder.write(name, tone);
    }
    // Reads the device's mode at this instant; tests that expect playback poll it through
    // waitUntil.
    static bool playing(const Form3& form)
    {
        return form.MMControl1.Mode() == platform::mode::Playing;
    }
    static bool allOptionsOn(const Form3& form)
    {
        return form.Check1.Value() == 1 && form.Check2.Value() == 1 && form.Check3.Value() == 1;
    }
    static std::vector<std::string> listed(const Form3& form)
    {
        std::vector<std::string> names;
        for (int i = 0; i < form.File1.ListCount(); ++i)
            names.push_back(form.File1.List(i));
        return names;
    }
    // The main window playing a tone of the media folder.
    Form3& playingFromMedia(bool autoReplay)
    {
        writeTone(media, "m.wav");
        Form3& form = startMainWindow();
        form.Dir1.setPath(media.path());
        // m.wav is the folder's only file, so index 0 loads it into the device.
        form.File1.setListIndex(0);
        if (autoReplay)
            form.Check1.setValue(1);
        form.MMControl1.setCommand("play");
        EXPECT_TRUE(waitUntil([&] { return playing(form); }));
        return form;
    }

    // The bytes of one WAV file, written under different names; the tests tell files apart by name
    // and path, not by sound.
    std::string tone;
};

TEST_F(QueueStart, YesStopsAndOpensTheQueueWindow)
{
    Form3& form = playingFromMedia(false);
    // Scripted before the click, since the question is asked and answered inside Command7_Click.
    dialogs.answer(platform::msg::Yes);
    form.Command7_Click();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, Question);
    EXPECT_EQ(dialogs.boxes()[0].style, platform::msg::YesNo);
    EXPECT_EQ(form.MMControl1.Mode(), platform::mode::Stopped);
    EXPECT_TRUE(quavelin::forms::QueueSelect.Loaded());
    EXPECT_TRUE(quavelin::forms::QueueSelect->Visible());
    // Auto Replay restarts a stopped device at a timer tick, so one is fired by hand to show that
    // none follows here.
    form.Timer1.fire();
    EXPECT_FALSE(playing(form)) << "with Auto Replay off the device stays stopped";
}

TEST_F(QueueStart, YesWithAutoReplayOnPlaysAgainAtTheNextTick)
{
    // The same course as the test before, with Check1 on: the stop for the queue window holds only
    // until the tick.
    Form3& form = playingFromMedia(true);
    dialogs.answer(platform::msg::Yes);
    form.Command7_Click();
    EXPECT_EQ(form.MMControl1.Mode(), platform::mode::Stopped);
    form.Timer1.fire();
    EXPECT_TRUE(waitUntil([&] { return playing(form); }));
}

TEST_F(QueueStart, NoPlaysTheOldQueueByNameWithAllOptionsOn)
{
    // Written b before a, so a.wav at index 0 shows that the list goes by name and not by age;
    // notes.txt drops out through the pattern.
    writeTone(programFolder, "queue/b.wav");
    writeTone(programFolder, "queue/a.wav");
    programFolder.write("queue/notes.txt");
    Form3& form = startMainWindow();
    dialogs.answer(platform::msg::No);
    form.Command7_Click();
    EXPECT_FALSE(quavelin::forms::QueueSelect.Loaded());
    EXPECT_EQ(form.Dir1.Path(), queueFolder());
    EXPECT_EQ(form.File1.Pattern(), "*.mid;*.wav;*.avi");
    EXPECT_EQ(listed(form), (std::vector<std::string>{"a.wav", "b.wav"}));
    EXPECT_EQ(form.File1.ListIndex(), 0);
    EXPECT_EQ(form.MMControl1.FileName(), queueFolder() + "/a.wav");
    EXPECT_TRUE(allOptionsOn(form));
    EXPECT_TRUE(waitUntil([&] { return playing(form); }));
}

TEST_F(QueueStart, FilesChosenBThenAPlayAFirst)
{
    writeTone(media, "b.wav");
    writeTone(media, "a.wav");
    Form3& form = startMainWindow();
    dialogs.answer(platform::msg::Yes);
    form.Command7_Click();
    auto& window = quavelin::forms::QueueSelect.load();
    window.Dir1.setPath(media.path());
    // Selecting a row adds that file to the queue. The rows are sorted, a.wav at 0 and b.wav at 1,
    // so this chooses b.wav first.
    window.File1.setListIndex(1);   // b.wav
    window.File1.setListIndex(0);   // a.wav
    window.Command1_Click();
    // "Ok" only raises the flag; the main window has not reacted yet.
    ASSERT_EQ(quavelin::QueueReady, 1);

    // The tick sees QueueReady at 1, clears it and starts the queue. The order of choosing is lost
    // on the way: the folder is listed by name, so a.wav plays although it was chosen second.
    form.Timer1.fire();   // the hand-over
    EXPECT_EQ(quavelin::QueueReady, 0);
    EXPECT_EQ(form.MMControl1.FileName(), queueFolder() + "/a.wav");
    EXPECT_TRUE(waitUntil([&] { return playing(form); }));
}

TEST_F(QueueStart, QueueWaitListsFilesCopiedSinceTheQueueFolderWasShown)
{
    writeTone(programFolder, "queue/b.wav");
    Form3& form = startMainWindow();
    form.Dir1.setPath(queueFolder());
    // Written after the folder list already shows the queue folder. The path stays the same at the
    // click, so a.wav can appear only if the folder is read again.
    writeTone(programFolder, "queue/a.wav");
    form.Command8_Click();
    EXPECT_EQ(listed(form), (std::vector<std::string>{"a.wav", "b.wav"}));
    EXPECT_EQ(form.MMControl1.FileName(), queueFolder() + "/a.wav");
}

TEST_F(QueueStart, WithoutAQueueFolderTheShownFolderPlaysUnderTheQueuePattern)
{
    writeTone(media, "z.wav");
    // Sorts ahead of z.wav, so it would take index 0 if the queue pattern were not applied.
    media.write("a.txt");
    Form3& form = startMainWindow();
    form.Dir1.setPath(media.path());
    form.Command8_Click();
    EXPECT_EQ(form.Dir1.Path(), media.path());
    EXPECT_EQ(listed(form), std::vector<std::string>{"z.wav"});
    EXPECT_EQ(form.MMControl1.FileName(), media / "z.wav");
    EXPECT_TRUE(allOptionsOn(form));
    EXPECT_TRUE(waitUntil([&] { return playing(form); }));
}

TEST_F(QueueStart, AQueueFolderWithoutMediaPlaysTheFileLoadedBefore)
{
    programFolder.write("queue/notes.txt");
    Form3& form = playingFromMedia(false);
    // Stopped first, so that the playing seen at the end comes from Command8_Click.
    form.MMControl1.setCommand("stop");
    form.Command8_Click();
    EXPECT_EQ(form.Dir1.Path(), queueFolder());
    EXPECT_EQ(form.File1.ListCount(), 0);
    // The empty list has no first entry to load, so the device keeps m.wav although the folder
    // list has moved to the queue.
    EXPECT_EQ(form.MMControl1.FileName(), media / "m.wav");
    EXPECT_TRUE(waitUntil([&] { return playing(form); }));
}

TEST_F(QueueStart, InAudioCdModeTheDiscPlaysAndTheCdViewStays)
{
    const auto disc = sample_media::cdImage("disc.bin", 0.5, 0.5);
    media.write("disc.bin", disc.bin);
    // A cue sheet refers to its image by file name, so the image is written beside it under the
    // name given to cdImage.
    const std::string cue = media.write("disc.cue", disc.cue);
    // Set before switching to CD mode, so that the image stands in for a drive.
    setenv("QUAVELIN_CDROM", cue.c_str(), 1);
    // A playable queue exists, so staying with the disc is due to CD mode and not to an empty
    // queue.
    writeTone(programFolder, "queue/a.wav");
    Form3& form = startMainWindow();
    form.Option4.setValue(true);
    form.Option4_Click();
    ASSERT_EQ(form.MMControl1.DeviceType(), "Cdaudio");

    form.Command8_Click();
    EXPECT_EQ(form.MMControl1.DeviceType(), "Cdaudio");
    EXPECT_FALSE(form.File1.Visible());
    EXPECT_FALSE(form.File1.Enabled());
    EXPECT_TRUE(form.Image1.Visible());
    EXPECT_TRUE(form.Label1.Visible());
    EXPECT_TRUE(allOptionsOn(form));
    EXPECT_TRUE(waitUntil([&] { return playing(form); }));
    // The environment belongs to the whole process, so the variable would otherwise carry over
    // into later tests.
    unsetenv("QUAVELIN_CDROM");
}

} // namespace
