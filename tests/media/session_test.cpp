// The multimedia device behind the control: every medium opens, plays at once and ends by
// itself; broken inputs fail quietly with one line each; commands come in any order.
#include "platform/media/midi_synth.h"
#include "platform/media/session.h"
#include "tests/fixtures.h"
#include "tests/media/media_fixture.h"
#include "tools/sample_media.h"
#include "tools/smf.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

using fixture_set::Paths;
using media_fixture::EndLimitMs;
using media_fixture::samples;
using media_fixture::ScopedEnv;
using media_fixture::StderrCapture;
using platform::TransportButton;
using platform::media::Session;

constexpr int NotOpen = 524, Stopped = 525, Playing = 526, Paused = 529;

struct Medium {
    const char* name;
    // Chosen by pointer to member so that the samples are not needed until a test runs.
    std::string Paths::*path;
    bool disc = false;   // played as the CD drive, through QUAVELIN_CDROM
};

// Points the session at the medium: a file by name, a disc image as the CD drive.
class MediumSetup {
public:
    // The drive variable is set in the initialiser, before the session is told its device. Exactly
    // one of the two ways is used: a disc gets an empty file name, and a file gets no drive and an
    // empty device type.
    MediumSetup(Session& session, const Medium& medium)
        : drive_("QUAVELIN_CDROM", medium.disc ? std::optional(samples().*medium.path)
                                               : std::nullopt)
    {
        session.setDeviceType(medium.disc ? "Cdaudio" : "");
        session.setFileName(medium.disc ? "" : samples().*medium.path);
    }

private:
    // Keeps the variable in place for as long as the setup object lives, so a test has to hold on
    // to it while it uses the session.
    ScopedEnv drive_;
};

bool endsByItself(Session& session)
{
    // A session that is already stopped passes at once, so a test that must prove the medium
    // played checks for Playing first.
    return fixtures::waitUntil([&] { return session.mode() == Stopped; }, EndLimitMs);
}

std::string mediumName(const ::testing::TestParamInfo<Medium>& info) { return info.param.name; }
void PrintTo(const Medium& medium, std::ostream* out) { *out << medium.name; }

// Besides the plain kinds, the table holds inputs that are odd but must still play in full: a song
// without notes, a song in a RIFF wrapper, a name that needs care with quoting, and a wave whose
// sound breaks off.
const Medium everyMedium[] = {
    {"Wave", &Paths::wav},
    {"Midi", &Paths::midi},
    {"SysexOnlyMidi", &Paths::sysexMidi},
    {"RiffWrappedMidi", &Paths::riffMidi},
    {"Video", &Paths::avi},
    {"CdImage", &Paths::cue, true},
    {"NameWithBlanksHashPercentAndAccents", &Paths::oddName},
    {"WaveCutShortInItsSound", &Paths::cutShortWav},
};

class EveryMedium : public ::testing::TestWithParam<Medium> {
protected:
    Session session;
    // Needs the session declared above it. Members go in reverse order, so the drive variable is
    // put back before the session is destroyed.
    MediumSetup setup{session, GetParam()};
    StderrCapture said;
};

TEST_P(EveryMedium, OpensPlaysAtOnceAndEndsByItself)
{
    session.command("open");
    // Fatal, because nothing after this means anything if the medium did not open.
    ASSERT_EQ(session.mode(), Stopped);
    session.command("play");
    EXPECT_EQ(session.mode(), Playing) << "a medium still starting must read as playing";
    EXPECT_TRUE(endsByItself(session));
    EXPECT_EQ(session.mode(), Stopped);
    EXPECT_TRUE(said.lines().empty());
}

TEST_P(EveryMedium, PlaysAgainAfterItsEnd)
{
    session.command("open");
    session.command("play");
    ASSERT_TRUE(endsByItself(session));
    // No new "open" in between: a "play" at the end of the medium has to start it over.
    session.command("play");
    EXPECT_EQ(session.mode(), Playing);
    EXPECT_TRUE(endsByItself(session));
}

TEST_P(EveryMedium, TakesCommandsInAnyOrderAndCase)
{
    // One walk, in which each step depends on the mode left by the one before. A command with
    // nothing open leaves 524, a second "stop" leaves 525, and "open" on an open medium gives
    // Stopped even while it plays, as the step after "PLAY" shows. The letter case must make no
    // difference.
    const struct {
        const char* command;
        int mode;
    } steps[] = {
        {"OPEN", Stopped}, {"Play", Playing}, {"stop", Stopped}, {"Stop", Stopped},
        {"play", Playing}, {"Close", NotOpen}, {"close", NotOpen}, {"STOP", NotOpen},
        {"play", NotOpen}, {"open", Stopped}, {"Open", Stopped}, {"PLAY", Playing},
        {"open", Stopped}, {"play", Playing}, {"close", NotOpen}, {"open", Stopped},
    };
    for (const auto& step : steps) {
        session.command(step.command);
        EXPECT_EQ(session.mode(), step.mode) << "after " << step.command;
    }
    // After all that, the session must still be able to play through to the end.
    session.command("play");
    EXPECT_TRUE(endsByItself(session));
    EXPECT_TRUE(said.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Media, EveryMedium, ::testing::ValuesIn(everyMedium), mediumName);

// Media long enough to pause in the middle.
const Medium pausableMedia[] = {
    {"Wave", &Paths::wav},
    {"Midi", &Paths::midi},
    {"Video", &Paths::avi},
    {"CdImage", &Paths::cue, true},
};

// A suite of its own, so that it can run over a shorter list. It takes over the fixture of
// EveryMedium but not its tests, which stay tied to that suite's name.
class PausableMedium : public EveryMedium {};

TEST_P(PausableMedium, PauseHoldsAndPlayResumes)
{
    session.command("open");
    session.command("play");
    // Pausing goes through the button interface, while starting and stopping use commands, so both
    // ways must act on the same state.
    session.perform(TransportButton::Pause);
    ASSERT_EQ(session.mode(), Paused);
    fixtures::spin(1500);   // longer than the medium: paused, it must not end
    EXPECT_EQ(session.mode(), Paused);
    session.perform(TransportButton::Play);
    // Playing straight after the resume shows that the wait below ends with the medium and not
    // with a session that was already stopped.
    EXPECT_EQ(session.mode(), Playing);
    EXPECT_TRUE(endsByItself(session));
}

TEST_P(PausableMedium, StopFromPauseAndPlayAgain)
{
    session.command("open");
    session.command("play");
    session.perform(TransportButton::Pause);
    // A stop must also work from a pause, and the pause must not linger: the next "play" has to
    // run to the end.
    session.command("stop");
    EXPECT_EQ(session.mode(), Stopped);
    session.command("play");
    EXPECT_EQ(session.mode(), Playing);
    EXPECT_TRUE(endsByItself(session));
}

INSTANTIATE_TEST_SUITE_P(Media, PausableMedium, ::testing::ValuesIn(pausableMedia), mediumName);

struct BadInput {
    const char* name;
    // A function and not a string, so that the path is worked out when the test runs. Lambdas
    // without captures convert to it, and a row can also give a fixed path such as that of the
    // drive that does not exist.
    std::string (*path)();
    const char* reason;         // a part of the line that says why
    bool disc = false;
};

// Each row asks for a part of the message that tells its fault from the others, so a general
// "cannot play" would not pass.
const BadInput badInputs[] = {
    {"MissingFile", [] { return samples().missing; }, "does not exist"},
    {"FolderNamedWav", [] { return samples().folderNamedWav; }, "folder"},
    {"TruncatedWave", [] { return samples().truncatedWav; }, "damaged"},
    {"RandomBytesNamedMid", [] { return samples().noiseMidi; }, "not a MIDI song"},
    {"EmptyAvi", [] { return samples().emptyAvi; }, "empty"},
    {"TruncatedAvi", [] { return samples().truncatedAvi; }, "damaged"},
    {"UnknownExtension", [] { return samples().unknownExtension; }, "no device plays"},
    {"CueNamingMissingBin", [] { return samples().cueMissingBin; }, "lost.bin", true},
    {"NoCdDrive", [] { return std::string("/nonexistent/cdrom"); }, "no CD drive", true},
    // The engine opens these without a word and plays nothing (or, for some damaged tracks,
    // reads forever).
    {"MidiCutAfterItsHeader", [] { return samples().midiHeaderOnly; }, "ends after its header"},
    {"MidiWithNoTracks", [] { return samples().midiNoTracks; }, "no tracks"},
    {"MidiWithAGarbageTrack", [] { return samples().midiGarbageTrack; }, "damaged (track 1"},
    {"WaveWithItsDataMissing", [] { return samples().waveDataMissing; }, "sound data is missing"},
    {"AviCutAt4k", [] { return samples().aviCutAt4k; }, "no whole picture or sound"},
};

void PrintTo(const BadInput& bad, std::ostream* out) { *out << bad.name; }

// Counts the times a file is opened from now on (the kernel queues each open as it happens).
class OpenWatch {
public:
    // Non-blocking, so that reading an empty queue returns an error at once and does not hang the
    // test.
    explicit OpenWatch(const std::string& path) : fd_(inotify_init1(IN_NONBLOCK))
    {
        // Reports a failure but does not throw, so the object may exist without a working watch;
        // the destructor allows for a descriptor below zero.
        if (fd_ < 0 || inotify_add_watch(fd_, path.c_str(), IN_OPEN) < 0)
            ADD_FAILURE() << "cannot watch " << path;
    }
    ~OpenWatch()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // The object owns its descriptor, and a copy would close it a second time.
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    // Empties the queue as it counts, so a second call would see only the opens made since the
    // first.
    int opens()
    {
        // The records are read in place through a pointer to inotify_event, so the buffer needs
        // that type's alignment.
        alignas(inotify_event) char buffer[4096];
        int count = 0;
        // Ends when read() returns -1 because the queue is empty.
        for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // The mask is tested for one bit and not compared, since other bits can be set
                // with it, as they are for a folder.
                count += (event->mask & IN_OPEN) ? 1 : 0;
                // Records vary in length: a fixed header followed by len bytes of name. A watched
                // file has no name in its record, so len is 0 and the step is the header alone.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    int fd_;
};

class EveryBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(EveryBadInput, FailsQuietlyWithOneLineAndAgainAtOnce)
{
    const BadInput& bad = GetParam();
    const std::string path = bad.path();
    ScopedEnv drive("QUAVELIN_CDROM", bad.disc ? std::optional(path) : std::nullopt);
    Session session;
    session.setDeviceType(bad.disc ? "cdaudio" : "");
    session.setFileName(bad.disc ? "" : path);
    StderrCapture said;
    // Empty until the first try is over, since that try has to read the file. For discs and paths
    // that do not exist it stays empty and the check after the loop is passed over.
    std::optional<OpenWatch> watch;
    // As the main window retries with "Auto Replay" on.
    for (int retry = 0; retry < 10; ++retry) {
        session.command("close");
        session.command("open");
        session.command("play");
        // Only Playing is ruled out, because that is the one answer a caller could take for
        // success.
        EXPECT_NE(session.mode(), Playing);
        // A disc's identity is read from its cue sheet; a file's is only looked up.
        if (retry == 0 && !bad.disc && std::filesystem::exists(path))
            watch.emplace(path);
    }
    if (watch) {
        EXPECT_EQ(watch->opens(), 0) << "a retry read the file again";
    }
    const auto lines = said.lines();
    // Ten failed rounds, one line: the first failure is told and the other nine are silent.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(bad.reason), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Media, EveryBadInput, ::testing::ValuesIn(badInputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FailedMedium, IsTriedAnewOnceTheFileChanges)
{
    fixtures::TempFolder folder;
    // Starts like a wave file but ends there, so opening it must fail.
    const std::string path = folder.write("song.wav", "RIFF and nothing more");
    Session session;
    session.setFileName(path);
    StderrCapture said;
    session.command("open");
    // The file is unchanged, so this second failure adds no line.
    session.command("open");
    EXPECT_EQ(session.mode(), NotOpen);
    EXPECT_EQ(said.lines().size(), 1u);

    // Same path, and the session is not told: the next "open" has to notice by itself that the
    // file is different now.
    folder.write("song.wav", sample_media::toneWav(0.3));
    session.command("open");
    EXPECT_EQ(session.mode(), Stopped);
    session.command("play");
    EXPECT_EQ(session.mode(), Playing);
}

TEST(FailedMedium, IsTriedAnewUnderAnotherName)
{
    Session session;
    StderrCapture said;
    // The missing file comes back after the empty one and is told again, which makes three lines.
    // Only a repeated failure of the same name in a row is silent.
    for (const auto& path : {samples().missing, samples().emptyAvi, samples().missing}) {
        session.setFileName(path);
        session.command("open");
    }
    EXPECT_EQ(said.lines().size(), 3u);
}

TEST(NothingOpen, EveryCommandAndButtonHasNoEffect)
{
    Session session;
    StderrCapture said;
    // "open" is left out on purpose of the test's name: with no file named, the others must be
    // ignored without a message.
    for (const char* command : {"play", "stop", "close", "Play", "STOP"}) {
        session.command(command);
        EXPECT_EQ(session.mode(), NotOpen);
    }
    for (const TransportButton button : platform::TransportButtons) {
        // The session refuses the button, and performing it regardless must do no harm either.
        EXPECT_FALSE(session.canDo(button));
        session.perform(button);
        EXPECT_EQ(session.mode(), NotOpen);
    }
    EXPECT_TRUE(said.lines().empty());
}

TEST(UnknownCommand, IsSaidOnceAndChangesNothing)
{
    Session session;
    session.setFileName(samples().wav);
    session.command("open");
    // Capturing starts after the "open", so the single line expected below can come only from the
    // unknown command.
    StderrCapture said;
    session.command("rewind");
    EXPECT_EQ(session.mode(), Stopped);
    ASSERT_EQ(said.lines().size(), 1u);
    EXPECT_NE(said.lines()[0].find("rewind"), std::string::npos);
}

// Opens both, then starts both: the second while the first plays.
void playBothAtOnce(Session& first, const std::string& firstPath, Session& second,
                    const std::string& secondPath)
{
    first.setFileName(firstPath);
    second.setFileName(secondPath);
    first.command("open");
    second.command("open");
    first.command("play");
    second.command("play");
    // Checked after both have been started, so the second "play" must not have stopped the first.
    EXPECT_EQ(first.mode(), Playing);
    EXPECT_EQ(second.mode(), Playing);
}

TEST(TwoSessions, AreSeparateDevices)
{
    Session wave, midi;
    playBothAtOnce(wave, samples().wav, midi, samples().midi);
    // Stopping one and letting the other run to its end shows that neither the stop nor the end
    // reaches across to the other session.
    wave.command("stop");
    EXPECT_EQ(wave.mode(), Stopped);
    EXPECT_EQ(midi.mode(), Playing);
    EXPECT_TRUE(endsByItself(midi));
    wave.command("close");
    EXPECT_EQ(wave.mode(), NotOpen);
    EXPECT_EQ(midi.mode(), Stopped);
}

TEST(Video, PlaysWithoutADisplayWhenNoSinkIsNamed)
{
    // With no display to show it on, the engine's own choice of video sink can take the
    // process down: the control must pick a sink that cannot.
    ScopedEnv sink("QUAVELIN_VIDEO_SINK", std::nullopt);
    ScopedEnv display("DISPLAY", std::string(":97"));   // named, but not there
    ScopedEnv headless("QT_QPA_PLATFORM", std::string("offscreen"));
    Session session;
    session.setFileName(samples().avi);
    session.command("open");
    session.command("play");
    EXPECT_EQ(session.mode(), Playing);
    EXPECT_TRUE(endsByItself(session));
}

// A song of one note of ten ticks (about 50 ms), so that replays are quick.
std::string shortSong(std::uint8_t key)
{
    smf::Track track;
    // 0x90 starts the note on the first channel and 0x80 ends it ten ticks later. With 96 ticks to
    // a quarter note and the standard tempo of 500 ms for one, that is 10 / 96 * 500, or about 52
    // ms.
    track.message(0, {0x90, key, 100});
    track.message(10, {0x80, key, 0});
    return smf::format0(track, 96);
}

// Reads the kernel's own count for this process, so threads started inside libraries are included.
// Gives -1 when the line is not found.
long threadCount()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // A match at position 0 means that the line starts with the label. The number begins after
        // its 8 characters, and atol skips the blank space in front of it.
        if (line.rfind("Threads:", 0) == 0)
            return std::atol(line.c_str() + 8);
    }
    return -1;
}

bool playsToItsEnd(Session& session, const std::string& path)
{
    // Closing first lets one session go from song to song. If the new one does not open, the mode
    // stays at NotOpen and the wait runs out, so the result is false.
    session.command("close");
    session.setFileName(path);
    session.command("open");
    session.command("play");
    return endsByItself(session);
}

class MidiReplays : public ::testing::Test {
protected:
    fixtures::TempFolder folder;
    // Written into the folder declared above, which therefore has to come first. The last two
    // entries are samples: a song of system messages only, and an empty one.
    const std::string songs[4] = {folder.write("a.mid", shortSong(60)),
                                  folder.write("b.mid", shortSong(67)), samples().sysexMidi,
                                  samples().emptyMidi};
};

TEST_F(MidiReplays, LoadTheSoundFontOnceAndLeaveNoThreadsBehind)
{
    Session session;
    StderrCapture said;
    // A first song before the counts are taken, so that the synthesizer and the threads it needs
    // are part of the baseline.
    ASSERT_TRUE(playsToItsEnd(session, songs[0]));
    const int synths = platform::media::synthsMade();
    const long threads = threadCount();
    // The index replay % 4 runs 1, 2, 3, 0 and so on, so 24 rounds play each song six times, and
    // songs with notes alternate with songs without.
    for (int replay = 1; replay <= 24; ++replay)
        ASSERT_TRUE(playsToItsEnd(session, songs[replay % 4])) << "replay " << replay;
    EXPECT_EQ(platform::media::synthsMade(), synths) << "the sound font was loaded again";
    // The engine's thread pool may keep a couple of idle threads for the next song.
    EXPECT_LE(threadCount(), threads + 2) << "replays left threads behind";
    EXPECT_TRUE(said.lines().empty());
}

TEST_F(MidiReplays, TwoSongsAtOnceEachHaveASynthesizerThatTheyThenShare)
{
    // The count covers the whole process and may already include synthesizers made by other tests,
    // so only the difference is used.
    const int before = platform::media::synthsMade();
    Session first, second;
    playBothAtOnce(first, songs[0], second, songs[1]);
    EXPECT_TRUE(endsByItself(first));
    EXPECT_TRUE(endsByItself(second));
    // At most two more, and not exactly two, because one left over from an earlier song may be
    // used again.
    EXPECT_LE(platform::media::synthsMade(), before + 2);
    const int made = platform::media::synthsMade();
    // Replays 0 and 2 go to the second session, 1 and 3 to the first. Each is closed after its
    // song, so its synthesizer is free for the other session and no new one should be needed.
    for (int replay = 0; replay < 4; ++replay) {
        ASSERT_TRUE(playsToItsEnd(replay % 2 ? first : second, songs[replay]));
        (replay % 2 ? first : second).command("close");
    }
    EXPECT_EQ(platform::media::synthsMade(), made);
}

class Disc : public ::testing::Test {
protected:
    // The drive variable is a member and so is set before this body runs the "open".
    Disc()
    {
        session.setDeviceType("CDAUDIO");
        session.command("open");
    }
    // 0 when there is no device, a value that cannot be mistaken for track 1 or 2.
    int track() { return session.device() ? session.device()->currentTrack() : 0; }

    // Declared before the session, so it also outlives it.
    ScopedEnv drive{"QUAVELIN_CDROM", samples().cue};
    Session session;
};

TEST_F(Disc, PlaysEveryTrackFromTheFirstToTheEnd)
{
    // Fatal, because the next line uses the device without checking that there is one.
    ASSERT_EQ(session.mode(), Stopped);
    EXPECT_EQ(session.device()->trackCount(), 2);
    session.command("play");
    EXPECT_EQ(track(), 1);
    // Track 2 has to come by itself, as no button is pressed. The mode is read straight
    // afterwards, while that track plays.
    EXPECT_TRUE(fixtures::waitUntil([&] { return track() == 2; }, EndLimitMs));
    EXPECT_EQ(session.mode(), Playing) << "the next track follows without a stop";
    EXPECT_TRUE(endsByItself(session));
}

TEST_F(Disc, NextAndPreviousMoveBetweenTracks)
{
    session.command("play");
    session.perform(TransportButton::Next);
    EXPECT_EQ(track(), 2);
    EXPECT_EQ(session.mode(), Playing);
    session.perform(TransportButton::Prev);
    EXPECT_EQ(track(), 1);
    EXPECT_EQ(session.mode(), Playing);
    // From track 1, the first press leads to track 2, and the second has no track left to go to.
    session.perform(TransportButton::Next);
    session.perform(TransportButton::Next);   // past the last track: the end of the disc
    EXPECT_EQ(session.mode(), Stopped);
    session.command("play");         // from the end, the disc starts over
    EXPECT_EQ(session.mode(), Playing);
    EXPECT_EQ(track(), 1);
}

TEST_F(Disc, AnImageHasNoTrayToEject)
{
    EXPECT_FALSE(session.canDo(TransportButton::Eject));
    // Performing what canDo() refuses must leave the disc open and stopped.
    session.perform(TransportButton::Eject);
    EXPECT_EQ(session.mode(), Stopped);
}

TEST(MidiSoundFont, WhenMissingItIsSaidPlainly)
{
    // In this style the child process starts the test program afresh, where a plain fork would
    // copy a process with running threads and perhaps a sound font already loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child must exit with 0, which it does only if the mode is not Playing, and its error
    // output must contain the message. The variables are changed in the child alone, so nothing
    // has to be put back here.
    EXPECT_EXIT(
        {
            // fluiddec looks for sound fonts under the XDG data folders.
            fixtures::TempFolder nowhere;
            setenv("XDG_DATA_DIRS", nowhere.path().c_str(), 1);
            setenv("XDG_DATA_HOME", nowhere.path().c_str(), 1);
            Session session;
            session.setFileName(samples().midi);
            session.command("open");
            session.command("play");
            std::exit(session.mode() == Playing ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "no MIDI sound font");
}

} // namespace
