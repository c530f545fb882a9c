// The four MIDI reset songs beside the program: each holds exactly its reset messages, and
// each plays to its end through the multimedia control.
#include "tests/fixtures.h"
#include "tests/media/control_form.h"
#include "tests/media/media_fixture.h"
#include "tests/media/smf_reader.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds the expected list channel by channel: eight messages for each of 16 channels, 128 in all.
// The order matters as much as the content, since the test compares whole vectors.
std::vector<Bytes> patchResetMessages()
{
    std::vector<Bytes> messages;
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        const std::uint8_t control = 0xB0 | channel;
        messages.push_back({control, 120, 0});     // All Sound Off
        messages.push_back({control, 121, 0});     // Reset All Controllers
        messages.push_back({control, 0, 0});       // bank select
        messages.push_back({control, 32, 0});
        // Inside braces the int from the "or" would be a narrowing conversion, so the cast is
        // needed; channel 9 gives status 0xC9.
        messages.push_back({static_cast<std::uint8_t>(0xC0 | channel), 0});
        // Pitch bend sends its low seven bits first: 0x00, 0x40 is 0x40 << 7 = 8192, the centre,
        // so no bend remains.
        messages.push_back({static_cast<std::uint8_t>(0xE0 | channel), 0x00, 0x40});
        messages.push_back({control, 7, 100});     // volume
        messages.push_back({control, 10, 64});     // pan
    }
    return messages;
}

// Messages are written as the reader returns them: a SysEx starts with F0 and leaves out the
// length field that the file stores after it.
struct ResetSong {
    const char* file;
    std::vector<Bytes> messages;
};

const ResetSong resetSongs[] = {
    {"GM_RESET.MID", {{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}}},
    {"XG_RESET.MID", {{0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}}},
    {"GS_RESET.MID", {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}}},
    {"PA_RESET.MID", patchResetMessages()},
};

// GoogleTest finds this by argument lookup and prints the file name for a parameter instead of its
// raw bytes.
void PrintTo(const ResetSong& song, std::ostream* out) { *out << song.file; }

class EveryResetSong : public ::testing::TestWithParam<ResetSong> {
protected:
    std::string path() const { return fixtures::buildDir() + "/" + GetParam().file; }
};

TEST_P(EveryResetSong, HoldsExactlyItsResetMessagesInOneTrack)
{
    const smf_reader::Song song = smf_reader::readFile(path());
    ASSERT_TRUE(song.problem.empty()) << song.problem;
    EXPECT_EQ(song.format, 0);
    EXPECT_EQ(song.tracks, 1);
    // Must stop the test on failure, because the next line indexes the first track.
    ASSERT_EQ(song.trackEvents.size(), 1u);
    const auto& events = song.trackEvents[0];
    ASSERT_FALSE(events.empty());

    std::vector<Bytes> messages;
    // Stops one short of the last event, which is checked by itself below. Comparing i + 1 avoids
    // subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < events.size(); ++i) {
        EXPECT_FALSE(events[i].meta) << "no meta event but End of Track";
        messages.push_back(events[i].bytes);
    }
    EXPECT_EQ(messages, GetParam().messages);
    EXPECT_TRUE(events.back().meta);
    // The reader keeps the type but not the length, so End of Track, whose length is 0, comes back
    // as just two bytes.
    EXPECT_EQ(events.back().bytes, (Bytes{0xFF, 0x2F}));
}

TEST_P(EveryResetSong, PlaysToItsEnd)
{
    media_fixture::ControlForm form;
    media_fixture::StderrCapture said;
    form.MMControl1.setFileName(path());
    form.MMControl1.setCommand("Open");
    // Play makes sense only on an opened device, so a failed open ends the test here instead of
    // also failing every later check.
    ASSERT_EQ(form.MMControl1.Mode(), 525);
    form.MMControl1.setCommand("Play");
    EXPECT_EQ(form.MMControl1.Mode(), 526);
    EXPECT_TRUE(fixtures::waitUntil([&] { return form.MMControl1.Mode() == 525; },
                                    media_fixture::EndLimitMs));
    EXPECT_TRUE(said.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Songs, EveryResetSong, ::testing::ValuesIn(resetSongs),
                         [](const auto& info) {
                             // The first two letters name the test, "GM_RESET.MID" giving "GM".
                             // They must differ between songs, because GoogleTest refuses
                             // duplicate names.
                             return std::string(info.param.file).substr(0, 2);
                         });

} // namespace
