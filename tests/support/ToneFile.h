#pragma once
// Short sound files for the sound tests, written with libsndfile.
#include <string>

// A sine tone as 16-bit PCM WAV. True when written.
bool WriteToneWav(const std::string& path, int sampleRate, double seconds, int channels = 1, double hz = 880.0);
