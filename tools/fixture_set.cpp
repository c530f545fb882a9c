/*
 * Builds sound, song, video and disc contents in memory, writes them into one folder whole, cut
 * short or altered, and hands back their paths. Most broken variants are derived from the good
 * bytes, so their cut positions depend on the exact header layout that sample_media produces. The
 * first failed write ends the run by exception, and files already written stay.
 */
#include "tools/fixture_set.h"

#include "tools/bytes.h"
#include "tools/riff.h"
#include "tools/sample_media.h"
#include "tools/smf.h"

#include <filesystem>
#include <random>
#include <stdexcept>

namespace fixture_set {

namespace {

std::string put(const std::string& folder, const std::string& name, const std::string& content)
{
    const std::string path = folder + "/" + name;
    if (!bytes::writeFile(path, content))
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string randomBytes(size_t count)
{
    std::mt19937 generator(20240611);   // fixed: the same noise on every run
    std::string out(count, '\0');
    for (auto& c : out)
        c = static_cast<char>(generator() & 0xFF);
    return out;
}

} // namespace

Paths write(const std::string& folder)
{
    Paths p;
    const std::string tone = sample_media::toneWav(0.5);
    const std::string avi = sample_media::videoAvi(0.6);
    const auto disc = sample_media::cdImage("disc.bin", 0.6, 0.6);

    p.wav = put(folder, "tone.wav", tone);
    p.midi = put(folder, "notes.mid", sample_media::notesMidi(0.75));
    p.sysexMidi = put(folder, "sysex.mid", sample_media::sysexOnlyMidi());
    p.riffMidi = put(folder, "notes.rmi",
                     riff::list("RIFF", "RMID",
                                {riff::chunk("data", sample_media::notesMidi(0.75))}));
    p.avi = put(folder, "video.avi", avi);
    // The path is dropped because the cue sheet names this file itself, so the name must match the
    // one given to cdImage above.
    put(folder, "disc.bin", disc.bin);
    p.cue = put(folder, "disc.cue", disc.cue);
    p.oddName = put(folder, "a tune #1 100% \xC3\xA9t\xC3\xA9 \xE2\x99\xAA.wav", tone);
    p.cutShortWav = put(folder, "cut-short.wav", tone.substr(0, tone.size() / 2));

    p.missing = folder + "/missing.wav";
    p.folderNamedWav = folder + "/folder.wav";
    std::filesystem::create_directories(p.folderNamedWav);
    p.truncatedWav = put(folder, "truncated.wav", tone.substr(0, 30));
    p.noiseMidi = put(folder, "noise.mid", randomBytes(4096));
    p.emptyAvi = put(folder, "empty.avi", "");
    // 100 bytes end right after the type code of the first stream's list, before that stream's
    // header.
    p.truncatedAvi = put(folder, "truncated.avi", avi.substr(0, 100));
    p.unknownExtension = put(folder, "tone.xyz", tone);
    p.cueMissingBin = put(folder, "lost.cue", sample_media::cdImage("lost.bin", 0.6, 0.6).cue);

    const std::string notes = sample_media::notesMidi(0.75);
    // Sizes up to where the contents begin: the MThd code and length plus three 16-bit fields give
    // 8 + 6; RIFF 12, fmt 8 + 16 and the data chunk's own 8 give 44.
    constexpr size_t midiHeader = 14, waveHeaders = 44;
    p.midiHeaderOnly = put(folder, "header-only.mid", notes.substr(0, midiHeader));
    std::string noTracks = notes;
    noTracks[10] = noTracks[11] = '\0';   // the header's track count
    p.midiNoTracks = put(folder, "no-tracks.mid", noTracks);
    // The header still promises one track and the chunk length matches its 256 bytes, so only the
    // events inside are nonsense.
    std::string garbage = notes.substr(0, midiHeader) + "MTrk";
    bytes::putBE32(garbage, 256);
    p.midiGarbageTrack = put(folder, "garbage-track.mid", garbage + randomBytes(256));
    p.waveDataMissing = put(folder, "no-sound-data.wav", tone.substr(0, waveHeaders));
    p.aviCutAt4k = put(folder, "cut-at-4k.avi", avi.substr(0, 4096));
    p.emptyMidi = put(folder, "empty-song.mid", smf::format0(smf::Track{}, 96));
    return p;
}

} // namespace fixture_set
