// The looks at a file before the engine opens it: every song and Wave or AVI file that the
// engine plays passes; those it would take silently and play nothing from, or read forever,
// are refused with a reason.
#include "platform/media/riff_check.h"
#include "platform/media/smf_check.h"
#include "tests/fixtures.h"
#include "tools/bytes.h"
#include "tools/sample_media.h"

#include <gtest/gtest.h>

namespace {

// Builds the 14-byte song header: the id, a length of 6, then three big-endian 16-bit fields,
// which may hold values the check must refuse.
std::string header(int format, int tracks, int division = 96)
{
    std::string out = "MThd";
    bytes::putBE32(out, 6);
    bytes::putBE16(out, static_cast<std::uint32_t>(format));
    bytes::putBE16(out, static_cast<std::uint32_t>(tracks));
    bytes::putBE16(out, static_cast<std::uint32_t>(division));
    return out;
}

// A declared length of 0 means the true one. Any other value is written as it stands, so
// track(note, 100) claims 100 bytes but holds 8, which makes a track cut short.
std::string track(const std::string& events, std::uint32_t declared = 0)
{
    std::string out = "MTrk";
    bytes::putBE32(out, declared ? declared : static_cast<std::uint32_t>(events.size()));
    return out + events;
}

std::string riffOf(const std::string& form, const std::string& chunks)
{
    std::string out = "RIFF";
    // The size counts the four-character form and the chunks, but not the id and size field before
    // them. The wrapped song has 34 bytes, so its data chunk takes 42 and the size here is 46.
    bytes::putLE32(out, static_cast<std::uint32_t>(4 + chunks.size()));
    return out + form + chunks;
}

// Adds no padding byte, which RIFF wants after data of odd length, so pass data of even length;
// the cases here pass 34, 16 and 4 bytes.
std::string chunk(const std::string& id, const std::string& data)
{
    std::string out = id;
    bytes::putLE32(out, static_cast<std::uint32_t>(data.size()));
    return out + data;
}

// The explicit lengths keep the zero bytes, at which a plain literal would end. Each event is a
// waiting time and then its message: key 0x3C goes down at time 0 and up 10 ticks later.
const std::string note = std::string("\x00\x90\x3C\x40", 4) + std::string("\x0A\x80\x3C\x00", 4);
const std::string endOfTrack("\x00\xFF\x2F\x00", 4);

struct SongCase {
    const char* name;
    std::string bytes;
    const char* refusal;   // a part of the reason; null: it plays
};

// Built at start-up from note and endOfTrack, which must therefore stay above it in this file.
// Some cases pair up to mark where a rule ends. Data bytes without a status byte pass after a
// note, whose status they reuse, but are refused at the start of a track or after SysEx. The event
// 0xF4 is refused in a counted track, but passes in a second track when the header declares only
// one.
const SongCase songs[] = {
    {"NotesAndTheirEnd", header(0, 1) + track(note + endOfTrack), nullptr},
    {"NoEventsAtAll", header(0, 1) + track(endOfTrack), nullptr},
    {"RunningStatus", header(0, 1) + track(std::string("\x00\x90\x3C\x40\x0A\x3C\x00", 7)),
     nullptr},
    // The engine keeps running status across a meta event, as many writers expect.
    {"RunningStatusAcrossAMetaEvent",
     header(0, 1) + track(std::string("\x00\x90\x3C\x40\x00\xFF\x01\x01x\x0A\x3C\x00", 12)),
     nullptr},
    {"SysExAndItsEscape",
     header(0, 1) + track(std::string("\x00\xF0\x03\x7E\x09\xF7\x00\xF7\x02\xF3\x01", 11)),
     nullptr},
    {"TwoTracksOfFormat1", header(1, 2) + track(note) + track(note), nullptr},
    {"AnUnknownChunkBetweenTracks",
     header(1, 2) + track(note) + std::string("XFIH\0\0\0\x02" "ab", 10) + track(note), nullptr},
    {"TracksPastTheDeclaredCountAreSkipped",
     header(0, 1) + track(note) + track(std::string("\x00\xF4", 2)), nullptr},
    {"WrappedInARiffFile",
     riffOf("RMID", chunk("data", header(0, 1) + track(note + endOfTrack))), nullptr},

    {"NotAMidiSongAtAll", "#!/bin/sh\necho not a song\n", "not a MIDI song"},
    {"ARiffFileOfAnotherKind", riffOf("WAVE", chunk("fmt ", std::string(16, '\0'))),
     "not a MIDI song"},
    {"ARiffMidiFileWithoutItsSong", riffOf("RMID", chunk("LIST", "INFO")), "song is missing"},
    {"CutInsideItsHeader", header(0, 1).substr(0, 11), "ends inside its header"},
    {"CutAfterItsHeader", header(0, 1), "ends after its header"},
    {"NoTracksDeclared", header(1, 0) + track(note), "no tracks"},
    {"OnlyChunksThatAreNotTracks", header(0, 1) + std::string("XFIH\0\0\0\0", 8),
     "tracks are missing"},
    {"Format2", header(2, 1) + track(note), "format 2"},
    {"Format0WithTwoTracks", header(0, 2) + track(note) + track(note), "one track and several"},
    {"SmpteTiming", header(0, 1, 0xE728) + track(note), "SMPTE"},
    {"NoTiming", header(0, 1, 0) + track(note), "no timing"},
    {"ATrackCutShort", header(0, 1) + track(note, 100), "ends inside track 1"},
    {"StrayBytesAfterTheLastTrack", header(0, 1) + track(note) + std::string(3, '\0'),
     "ends inside a chunk"},
    {"DataBytesBeforeAnyEvent", header(0, 1) + track(std::string("\x00\x3C\x40", 3)),
     "no event before them"},
    {"DataBytesAfterSysEx",
     header(0, 1) + track(std::string("\x00\xF0\x01\xF7\x00\x3C\x40", 7)), "no event before"},
    {"AnEventOfNoKnownSize", header(0, 1) + track(std::string("\x00\xF4\x01\x02", 4)),
     "cannot be read"},
    {"ANoteCutAtTheTrackEnd", header(0, 1) + track(std::string("\x00\x90\x3C", 3)),
     "cut short"},
    {"ATimeWithoutItsEvent", header(0, 1) + track(note + std::string("\x00", 1)), "cut short"},
    {"AMetaEventLongerThanItsTrack", header(0, 1) + track(std::string("\x00\xFF\x01\x10" "ab", 6)),
     "cut short"},
    {"ADataByteOutOfRange", header(0, 1) + track(std::string("\x00\x90\xBC\x40", 4)),
     "out of range"},
};

// refusal null: the file passes; else it is refused with a reason that holds refusal.
void expectVerdict(const std::optional<std::string>& why, const char* refusal)
{
    // The reason is streamed only when the expectation fails, that is when why holds one, so an
    // empty optional is not read.
    if (!refusal) {
        EXPECT_FALSE(why) << *why;
        return;
    }
    ASSERT_TRUE(why);
    EXPECT_NE(why->find(refusal), std::string::npos) << *why;
}

void PrintTo(const SongCase& song, std::ostream* out) { *out << song.name; }

class SongCheck : public ::testing::TestWithParam<SongCase> {};

TEST_P(SongCheck, PassesWhatPlaysAndRefusesWhatCannot)
{
    fixtures::TempFolder folder;
    expectVerdict(platform::media::whySongBroken(folder.write("song.mid", GetParam().bytes)),
                  GetParam().refusal);
}

// The case name becomes part of the test name, so it must be unique in its table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Songs, SongCheck, ::testing::ValuesIn(songs),
                         [](const auto& info) { return std::string(info.param.name); });

struct RiffCase {
    const char* name;
    // A function rather than the bytes, so a sample is made only when its test runs. The lambdas
    // in the table must capture nothing, or they would not convert to this pointer.
    std::string (*bytes)();
    const char* form;
    const char* refusal;
};

// The tone's headers take 44 bytes: RIFF, "fmt " and the data chunk's own header.
constexpr size_t WaveHeaders = 44;

// Two of the Waves are cut to the same 44 bytes, so the verdict turns on the length their headers
// declare: no sound declared passes, sound declared but absent is refused. Three bytes of sound
// are still less than one frame. The AVI cut at 70000 bytes passes because a whole picture comes
// before the cut; at 4096 bytes none does.
const RiffCase riffFiles[] = {
    {"WholeWave", [] { return sample_media::toneWav(0.1); }, "WAVE", nullptr},
    {"WaveCutInItsSound", [] { return sample_media::toneWav(0.1).substr(0, 2000); }, "WAVE",
     nullptr},
    {"WaveOfNoSoundDeclared",
     [] { return sample_media::toneWav(0).substr(0, WaveHeaders); }, "WAVE", nullptr},
    {"WaveWithItsSoundMissing",
     [] { return sample_media::toneWav(0.1).substr(0, WaveHeaders); }, "WAVE",
     "sound data is missing"},
    {"WaveWithLessThanOneFrame",
     [] { return sample_media::toneWav(0.1).substr(0, WaveHeaders + 3); }, "WAVE",
     "sound data is missing"},
    {"WholeAvi", [] { return sample_media::videoAvi(0.2); }, "AVI ", nullptr},
    {"AviCutAfterItsFirstPicture",
     [] { return sample_media::videoAvi(0.2).substr(0, 70000); }, "AVI ", nullptr},
    {"AviCutInsideItsFirstPicture",
     [] { return sample_media::videoAvi(0.2).substr(0, 4096); }, "AVI ",
     "no whole picture or sound"},
};

void PrintTo(const RiffCase& file, std::ostream* out) { *out << file.name; }

class RiffCheck : public ::testing::TestWithParam<RiffCase> {};

TEST_P(RiffCheck, PassesWhatPlaysAndRefusesWhatHoldsNothing)
{
    fixtures::TempFolder folder;
    expectVerdict(platform::media::whyRiffHeadersBroken(folder.write("file", GetParam().bytes()),
                                                        GetParam().form),
                  GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(RiffFiles, RiffCheck, ::testing::ValuesIn(riffFiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
