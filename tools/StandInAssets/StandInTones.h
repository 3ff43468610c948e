#pragma once
// Stand-in sounds: a plain sine tone, mono, 44.1 kHz, with short fades so it does not click.
// The format follows the file's extension: ".wav" 16-bit PCM WAV, ".ogg" Ogg Vorbis, ".mp3"
// MPEG layer III, all written through libsndfile.
#include <string>

namespace StandInTones {

constexpr int SampleRate = 44100;

// Writes the tone to `path` (through a temporary name). False with a reason on failure.
bool WriteTone(const std::string& path, int milliseconds, int hertz, std::string& error);

} // namespace StandInTones
