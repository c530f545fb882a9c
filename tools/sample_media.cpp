/*
 * Synthesizes small media files as byte strings from sine tones, a fixed scale of notes and
 * computed colour bars; nothing touches the disk and no state is kept between calls. The Wave, AVI
 * and MIDI builders put together raw header fields and events, then let riff or smf wrap them in
 * chunks, while cdImage returns bare sound with a text cue sheet. One tone generator serves the
 * Wave, AVI and CD builders.
 */
#include "tools/sample_media.h"

#include "tools/bytes.h"
#include "tools/riff.h"
#include "tools/smf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace sample_media {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Interleaved 16-bit little-endian samples of a sine tone at half of full scale.
std::string tonePcm(double seconds, int sampleRate, int channels, double frequency)
{
    // A trailing part of a frame is dropped. 0.5 s at 44100 Hz gives 22050 frames, in stereo 88200
    // bytes.
    const auto frames = static_cast<long>(seconds * sampleRate);
    std::string pcm;
    pcm.reserve(static_cast<size_t>(frames * channels * 2));
    for (long i = 0; i < frames; ++i) {
        const double value = 0.5 * std::sin(2 * Pi * frequency * i / sampleRate);
        // Half scale peaks at 16383, well inside the 16-bit range; the cast to unsigned below
        // keeps the bit pattern of negative samples.
        const auto sample = static_cast<std::int16_t>(value * 32767);
        for (int c = 0; c < channels; ++c)
            bytes::putLE16(pcm, static_cast<std::uint16_t>(sample));
    }
    return pcm;
}

// Gives the 16-byte PCM form of the fmt data, which the 44 header bytes of a toneWav file include.
// Byte rate and block align assume two bytes a sample: 44100 Hz stereo gives 176400 and 4.
std::string waveFormat(int sampleRate, int channels)
{
    std::string fmt;
    bytes::putLE16(fmt, 1);                             // PCM
    bytes::putLE16(fmt, channels);
    bytes::putLE32(fmt, sampleRate);
    bytes::putLE32(fmt, sampleRate * channels * 2);     // bytes per second
    bytes::putLE16(fmt, channels * 2);                  // block align
    bytes::putLE16(fmt, 16);                            // bits per sample
    return fmt;
}

} // namespace

std::string toneWav(double seconds, int sampleRate, int channels)
{
    return riff::list("RIFF", "WAVE",
                      {riff::chunk("fmt ", waveFormat(sampleRate, channels)),
                       riff::chunk("data", tonePcm(seconds, sampleRate, channels, 440))});
}

std::string notesMidi(double seconds)
{
    constexpr std::uint16_t ticksPerQuarter = 96;
    constexpr std::uint32_t quarter = 500000;   // 120 beats a minute: a quarter is 0.5 s
    // Each note takes 0.25 s, so 0.75 s gives three notes; a length of zero still gives one.
    const int notes = std::max(1, static_cast<int>(std::lround(seconds / 0.25)));
    smf::Track track;
    track.tempo(0, quarter);
    track.message(0, {0xC0, 0x00});             // piano
    const std::uint8_t scale[] = {60, 62, 64, 65, 67, 69, 71, 72};
    for (int i = 0; i < notes; ++i) {
        const std::uint8_t key = scale[i % 8];
        // Note on has delta 0 and so falls right on the previous note's release; time passes only
        // in the 48 ticks before each note off.
        track.message(0, {0x90, key, 100});
        track.message(ticksPerQuarter / 2, {0x80, key, 0});   // an eighth note each
    }
    track.end(0);
    return smf::format0(track, ticksPerQuarter);
}

std::string sysexOnlyMidi()
{
    smf::Track track;
    track.sysex(0, {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7});
    track.end(96);   // a quarter note of silence: the song lasts 0.5 s
    return smf::format0(track, 96);
}

std::string videoAvi(double seconds)
{
    constexpr int width = 160, height = 120, fps = 10;
    constexpr int sampleRate = 22050, channels = 1, blockAlign = 2;
    // Bitmap rows must be a multiple of four bytes. 160 * 3 = 480 already is, so neither this size
    // nor the pixel offsets below allow for padding; another width may need it.
    constexpr int frameBytes = width * height * 3;
    // Whole only because 10 divides 22050, giving 2205 samples a picture. With a remainder, the
    // sound slices would fall short of the pictures' time.
    constexpr int samplesPerFrame = sampleRate / fps;
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * fps)));

    std::string mainHeader;
    bytes::putLE32(mainHeader, 1000000 / fps);          // microseconds per frame
    bytes::putLE32(mainHeader, frameBytes * fps + sampleRate * blockAlign);
    bytes::putLE32(mainHeader, 0);                      // padding granularity
    bytes::putLE32(mainHeader, 0x10);                   // has an index
    bytes::putLE32(mainHeader, frames);
    bytes::putLE32(mainHeader, 0);                      // initial frames
    bytes::putLE32(mainHeader, 2);                      // streams
    bytes::putLE32(mainHeader, frameBytes);             // suggested buffer size
    bytes::putLE32(mainHeader, width);
    bytes::putLE32(mainHeader, height);
    mainHeader.append(16, '\0');

    // Type and handler must be four characters each, or the later fields shift. Rate over scale
    // gives units per second: 10 / 1 for pictures, 44100 / 2 = 22050 for sound samples. Sample
    // size is 0 for the pictures, whose chunks hold one frame each.
    auto streamHeader = [](const std::string& type, const std::string& handler, int scale,
                           int rate, int length, int bufferSize, int sampleSize) {
        std::string h = type + handler;
        bytes::putLE32(h, 0);                           // flags
        bytes::putLE16(h, 0);                           // priority
        bytes::putLE16(h, 0);                           // language
        bytes::putLE32(h, 0);                           // initial frames
        bytes::putLE32(h, scale);
        bytes::putLE32(h, rate);
        bytes::putLE32(h, 0);                           // start
        bytes::putLE32(h, length);
        bytes::putLE32(h, bufferSize);
        bytes::putLE32(h, 0xFFFFFFFF);                  // quality: default
        bytes::putLE32(h, sampleSize);
        h.append(8, '\0');                              // frame rectangle
        return h;
    };
    std::string bitmapInfo;
    bytes::putLE32(bitmapInfo, 40);
    bytes::putLE32(bitmapInfo, width);
    bytes::putLE32(bitmapInfo, height);                 // positive: rows bottom-up
    bytes::putLE16(bitmapInfo, 1);                      // planes
    bytes::putLE16(bitmapInfo, 24);                     // bits per pixel
    bytes::putLE32(bitmapInfo, 0);                      // uncompressed RGB
    bytes::putLE32(bitmapInfo, frameBytes);
    bitmapInfo.append(16, '\0');

    // This local hides the function of the same name for the rest of videoAvi. It is 18 bytes
    // long, two more than that function's result, because of the last field.
    std::string waveFormat;
    bytes::putLE16(waveFormat, 1);
    bytes::putLE16(waveFormat, channels);
    bytes::putLE32(waveFormat, sampleRate);
    bytes::putLE32(waveFormat, sampleRate * blockAlign);
    bytes::putLE16(waveFormat, blockAlign);
    bytes::putLE16(waveFormat, 16);
    bytes::putLE16(waveFormat, 0);                      // no extra format bytes

    const std::string headers = riff::list(
        "LIST", "hdrl",
        {riff::chunk("avih", mainHeader),
         riff::list("LIST", "strl",
                    {riff::chunk("strh", streamHeader("vids", "DIB ", 1, fps, frames,
                                                      frameBytes, 0)),
                     riff::chunk("strf", bitmapInfo)}),
         riff::list("LIST", "strl",
                    {riff::chunk("strh", streamHeader("auds", std::string(4, '\0'),
                                                      blockAlign, sampleRate * blockAlign,
                                                      frames * samplesPerFrame,
                                                      samplesPerFrame * blockAlign,
                                                      blockAlign)),
                     riff::chunk("strf", waveFormat)})});

    // The length comes from the rounded frame count, not from seconds, so that it covers the
    // slices taken in the loop below: 6 frames give 0.6 s, or 13230 samples, which is 6 * 2205.
    const std::string sound = tonePcm(static_cast<double>(frames) / fps, sampleRate,
                                      channels, 660);
    std::vector<std::string> media;
    std::string index;
    std::uint32_t offset = 4;                           // from the "movi" code
    // Index entries must follow the order of the chunks. The size entered is the data alone, but
    // the offset advances by the whole chunk with its 8-byte header: after the first picture,
    // 57600 bytes at offset 4, the sound chunk lies at 57612.
    auto add = [&](const std::string& id, const std::string& data) {
        media.push_back(riff::chunk(id, data));
        index += id;
        bytes::putLE32(index, 0x10);                    // key frame
        bytes::putLE32(index, offset);
        bytes::putLE32(index, static_cast<std::uint32_t>(data.size()));
        offset += static_cast<std::uint32_t>(media.back().size());
    };
    for (int f = 0; f < frames; ++f) {
        std::string picture(frameBytes, '\0');
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Eight bars of 20 pixels; adding the frame number moves them one bar to the left
                // per picture. The low three bits switch blue, green and red: in frame 0, x = 45
                // falls in bar 2, plain green.
                const int bar = ((x * 8 / width) + f) % 8;
                char* pixel = &picture[static_cast<size_t>((y * width + x) * 3)];
                pixel[0] = static_cast<char>(bar & 1 ? 0xFF : 0);   // blue
                pixel[1] = static_cast<char>(bar & 2 ? 0xFF : 0);   // green
                pixel[2] = static_cast<char>(bar & 4 ? 0xFF : 0);   // red
            }
        }
        add("00db", picture);
        // Each picture is followed by its own tenth of a second of sound, 4410 bytes, which keeps
        // the two streams interleaved.
        const size_t slice = static_cast<size_t>(samplesPerFrame * blockAlign);
        add("01wb", sound.substr(static_cast<size_t>(f) * slice, slice));
    }
    return riff::list("RIFF", "AVI ",
                      {headers, riff::list("LIST", "movi", media), riff::chunk("idx1", index)});
}

CdImage cdImage(const std::string& binName, const std::vector<double>& trackSeconds)
{
    constexpr size_t sectorBytes = 2352, sectorsPerSecond = 75;
    CdImage image;
    image.cue = "FILE \"" + binName + "\" BINARY\n";
    for (size_t t = 0; t < trackSeconds.size(); ++t) {
        // Exact, because the padding below leaves the image at a whole number of sectors after
        // each track.
        const size_t startSector = image.bin.size() / sectorBytes;
        // Neighbouring tracks an octave apart, so that a change of track is heard.
        std::string pcm = tonePcm(trackSeconds[t], 44100, 2, 440.0 * (t % 2 ? 2 : 1));
        // Rounds up to whole sectors with silence: 0.5 s is 88200 bytes or 37.5 sectors, and
        // becomes 38 sectors, 89376 bytes.
        pcm.resize((pcm.size() + sectorBytes - 1) / sectorBytes * sectorBytes, '\0');
        image.bin += pcm;
        char entry[96];
        // The index time is minutes, seconds and sectors of 1/75 s. A first track of 0.6 s fills
        // 45 sectors, so the second starts at 00:00:45.
        std::snprintf(entry, sizeof entry,
                      "  TRACK %02zu AUDIO\n    INDEX 01 %02zu:%02zu:%02zu\n", t + 1,
                      startSector / sectorsPerSecond / 60, startSector / sectorsPerSecond % 60,
                      startSector % sectorsPerSecond);
        image.cue += entry;
    }
    return image;
}

CdImage cdImage(const std::string& binName, double firstTrackSeconds,
                double secondTrackSeconds)
{
    // The braces make a list of two lengths; parentheses would be taken as a count and a fill
    // value.
    return cdImage(binName, std::vector<double>{firstTrackSeconds, secondTrackSeconds});
}

} // namespace sample_media
