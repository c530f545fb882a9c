// Writes the four MIDI reset songs into the folder named on the command line: each a
// format 0 file whose one track holds only the reset messages, then a short rest before its
// end, so that a synthesizer has time to carry them out before the song is over.
#include "tools/bytes.h"
#include "tools/smf.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t TicksPerQuarter = 96;
constexpr std::uint32_t RestTicks = 48;   // an eighth note at the default 120 beats a minute

std::string sysexSong(const std::vector<std::uint8_t>& message)
{
    smf::Track track;
    track.sysex(0, message);
    track.end(RestTicks);
    return smf::format0(track, TicksPerQuarter);
}

std::string patchResetSong()
{
    smf::Track track;
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        const std::uint8_t control = 0xB0 | channel;
        track.message(0, {control, 120, 0});                 // All Sound Off
        track.message(0, {control, 121, 0});                 // Reset All Controllers
        track.message(0, {control, 0, 0});                   // bank select, coarse
        track.message(0, {control, 32, 0});                  // bank select, fine
        track.message(0, {static_cast<std::uint8_t>(0xC0 | channel), 0});
        track.message(0, {static_cast<std::uint8_t>(0xE0 | channel), 0x00, 0x40});
        track.message(0, {control, 7, 100});                 // volume
        track.message(0, {control, 10, 64});                 // pan, centre
    }
    track.end(RestTicks);
    return smf::format0(track, TicksPerQuarter);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_reset_songs FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    const struct {
        const char* name;
        std::string content;
    } songs[] = {
        {"GM_RESET.MID", sysexSong({0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7})},
        {"XG_RESET.MID", sysexSong({0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7})},
        {"GS_RESET.MID",
         sysexSong({0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7})},
        {"PA_RESET.MID", patchResetSong()},
    };
    for (const auto& song : songs) {
        if (!bytes::writeFile(folder + "/" + song.name, song.content)) {
            std::cerr << "make_reset_songs: cannot write " << folder << "/" << song.name << "\n";
            return 1;
        }
    }
    return 0;
}
