/*
 * Computes a faded sine tone in memory and has libsndfile encode it in the format the extension
 * names. The result goes to a temporary file, which is committed under the real path once it is
 * complete. An Ogg file takes one more step before that: its pages are read back, given a fixed
 * serial number and checksummed again. If encoding or that step fails, the temporary file is
 * removed.
 */
#include "tools/StandInAssets/StandInTones.h"

#include "tools/StandInAssets/StandInFiles.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// "beep.OGG" gives "ogg". A path without a dot gives an empty string, which WriteTone refuses like
// any unknown extension.
std::string LowerExtension(const std::string& path) {
    const size_t dot = path.rfind('.');
    std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// Ogg's checksum takes the high bit first, starts at zero and is not inverted at the end, so the
// usual zlib CRC-32 cannot stand in for it.
uint32_t OggCrc(const uint8_t* data, size_t size) {
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= static_cast<uint32_t>(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// libsndfile gives every Ogg stream a random serial number; a fixed one keeps the output the
// same from run to run. Every page carries the serial, so each page's checksum is redone.
bool FixOggSerial(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    const uint32_t serial = 0x56415258; // any fixed value
    size_t at = 0;
    // A page is a 27-byte header, a table of segment lengths whose count is the header's last
    // byte, and the segments themselves. Two segments of 255 and 10 bytes make a page of 27 + 2 +
    // 265 = 294 bytes.
    while (at + 27 <= bytes.size()) {
        if (bytes[at] != 'O' || bytes[at + 1] != 'g' || bytes[at + 2] != 'g' || bytes[at + 3] != 'S') return false;
        const size_t segments = bytes[at + 26];
        if (at + 27 + segments > bytes.size()) return false;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i)
            body += bytes[at + 27 + i];
        const size_t pageSize = 27 + segments + body;
        if (at + pageSize > bytes.size()) return false;
        // Both fields are stored low byte first. The checksum covers its own field as zeros, so
        // that is cleared before OggCrc runs.
        for (int i = 0; i < 4; ++i) {
            bytes[at + 14 + static_cast<size_t>(i)] = static_cast<uint8_t>(serial >> (8 * i));
            bytes[at + 22 + static_cast<size_t>(i)] = 0;
        }
        const uint32_t crc = OggCrc(&bytes[at], pageSize);
        for (int i = 0; i < 4; ++i)
            bytes[at + 22 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
        at += pageSize;
    }
    // Leftover bytes too few for a header mean a damaged stream. Up to here only the copy in
    // memory has changed.
    if (at != bytes.size()) return false;
    f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write; it can also report
    // a write that failed late.
    return std::fclose(f) == 0 && ok;
}

} // namespace

namespace StandInTones {

bool WriteTone(const std::string& path, int milliseconds, int hertz, std::string& error) {
    const std::string ext = LowerExtension(path);
    SF_INFO info{};
    info.samplerate = SampleRate;
    info.channels = 1;
    if (ext == "wav")
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    else if (ext == "ogg")
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    else if (ext == "mp3")
        info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    else {
        error = "no sound format for '" + path + "' (.wav, .ogg or .mp3)";
        return false;
    }
    // Comes after the extension check, so an unsupported path creates no folders.
    if (!StandInFiles::MakeParentFolders(path, error)) return false;

    // Widened before multiplying: 60000 ms times 44100 is already too much for a 32-bit int.
    const sf_count_t frames = static_cast<sf_count_t>(milliseconds) * SampleRate / 1000;
    // Normally 220 frames. A 10 ms tone has 441 frames and fades over 110; the limit of a quarter
    // keeps the two fades from overlapping.
    const sf_count_t fade = std::min<sf_count_t>(SampleRate / 200, frames / 4); // 5 ms
    std::vector<float> samples(static_cast<size_t>(frames));
    // The phase advance per frame in radians: at 441 Hz a full wave takes 100 frames.
    const double step = 2.0 * M_PI * hertz / SampleRate;
    for (sf_count_t i = 0; i < frames; ++i) {
        double gain = 0.25;
        // The gain climbs from 0 on the first frame, passing 0.125 at frame 110 of a 220-frame
        // fade, and the next line mirrors this down to 0 on the last frame.
        if (fade > 0 && i < fade) gain *= static_cast<double>(i) / static_cast<double>(fade);
        if (fade > 0 && frames - 1 - i < fade) gain *= static_cast<double>(frames - 1 - i) / static_cast<double>(fade);
        samples[static_cast<size_t>(i)] = static_cast<float>(gain * std::sin(step * static_cast<double>(i)));
    }

    const std::string temp = StandInFiles::TempPathFor(path);
    SNDFILE* file = sf_open(temp.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        // With no handle to ask after a failed open, a null argument fetches the library's own
        // last error.
        error = "libsndfile cannot write '" + temp + "': " + sf_strerror(nullptr);
        return false;
    }
    const sf_count_t written = sf_writef_float(file, samples.data(), frames);
    // Closed before either result is judged, so the handle is released after a short write too,
    // and the Ogg step below reads a finished file.
    const bool closed = sf_close(file) == 0;
    if (written != frames || !closed) {
        error = "libsndfile could not finish '" + temp + "'";
        std::remove(temp.c_str());
        return false;
    }
    if (ext == "ogg" && !FixOggSerial(temp)) {
        error = "'" + temp + "' is not the Ogg stream libsndfile should have written";
        std::remove(temp.c_str());
        return false;
    }
    return StandInFiles::CommitTempFile(path, error);
}

} // namespace StandInTones
