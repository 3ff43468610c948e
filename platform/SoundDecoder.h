#pragma once
// Decodes sound files (WAV, OGG, MP3 and the other formats libsndfile knows) to interleaved
// signed 16-bit samples, one or two channels. The format is found from the content, not from
// the file name. Used whole for sounds kept in memory, and piece by piece for streams.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// A whole decoded sound.
struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;             // 1 or 2
    std::vector<int16_t> samples; // interleaved, channels per frame
    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

class SoundDecoder {
public:
    SoundDecoder();
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // Opens a file (through the game's path rules). False with a reason a player can read.
    bool OpenFile(const std::string& path, std::string& error);
    // Opens sound data held in memory; the bytes must outlive the decoder.
    bool OpenMemory(const uint8_t* data, size_t size, std::string& error);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    int SampleRate() const { return sampleRate_; }
    // Channels of the decoded output: 1 or 2 (files with more keep their first two).
    int Channels() const { return channels_; }

    // Reads up to maxFrames frames into out (Channels() samples per frame). Returns the frames
    // read; 0 at the end of the sound or on a read error.
    size_t Read(int16_t* out, size_t maxFrames);
    // Moves to a frame (clamped to the sound). False when the file cannot seek.
    bool Seek(int64_t frame);

    // Decodes a whole sound held in memory. False (and `out` empty) with a reason.
    static bool DecodeAll(const uint8_t* data, size_t size, DecodedSound& out, std::string& error);

    // Memory read position for libsndfile's virtual I/O.
    struct MemoryCursor {
        const uint8_t* data = nullptr;
        int64_t size = 0;
        int64_t position = 0;
    };

private:
    bool FinishOpen(std::string& error);

    void* file_ = nullptr; // SNDFILE*
    MemoryCursor memory_;
    int sampleRate_ = 0;
    int channels_ = 0;
    int fileChannels_ = 0;
    int64_t frames_ = 0;
    std::vector<int16_t> wide_; // scratch for files with more than two channels
};

} // namespace Platform
