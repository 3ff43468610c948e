/*
 * Builds the whole tone in memory, the same sample in every channel, then hands it to libsndfile
 * in one write.
 */
#include "support/ToneFile.h"

#include <sndfile.h>

#include <cmath>
#include <cstring>
#include <vector>

bool WriteToneWav(const std::string& path, int sampleRate, double seconds, int channels, double hz) {
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    // A part frame is dropped: 0.25 s at 11025 Hz gives 2756.
    const sf_count_t frames = static_cast<sf_count_t>(seconds * sampleRate);
    std::vector<short> samples(static_cast<size_t>(frames * channels));
    for (sf_count_t f = 0; f < frames; ++f) {
        // At half amplitude the peak is 16383, well inside a short.
        const double v = 0.5 * std::sin(2.0 * M_PI * hz * static_cast<double>(f) / sampleRate);
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(f * channels + c)] = static_cast<short>(v * 32767.0);
    }
    const bool ok = sf_writef_short(file, samples.data(), frames) == frames;
    // sf_close comes first in the test so that a short write still releases the handle.
    return sf_close(file) == 0 && ok;
}
