#pragma once
// Movie decoding for the game's animated textures. A decoder opens one movie file, keeps a
// current frame (numbered from 1, as the game's movies always were) and a clock that says when
// the next frame is due, decodes the current frame on request and copies it into a pixel
// buffer. The clock runs on timeGetTime(), so a test clock drives playback in tests.
//
// The real decoder is FFmpeg's; tests install a fake through SetMovieDecoderFactory.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Platform {

// Memory byte order of the destination pixels.
enum class MoviePixelFormat { RGBA8, BGRA8, RGB8, BGR8 };

class MovieDecoder {
public:
    virtual ~MovieDecoder() = default;

    // Opens a movie. `frameRate` > 0 replaces the movie's own rate. False when the file cannot
    // be opened or holds no video; the decoder is then closed.
    virtual bool Open(const std::string& path, bool wantAlpha, int frameRate) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int FrameCount() const = 0;
    int CurrentFrame() const { return IsOpen() ? currentFrame_ : 0; }
    double FrameRate() const { return frameRate_; }

    // True while the current frame is not due yet (always true while paused).
    bool Wait() const;
    // True while playback is more than a frame behind its clock.
    bool ShouldSkip() const;
    // Steps to the next frame (after the last frame it stays on the last).
    void NextFrame();
    // Makes `frame` current (0 or 1 = the start) and restarts the clock there.
    void Goto(int frame);
    void Pause(bool on);
    bool IsPaused() const { return paused_; }

    // Decodes the current frame. False when it cannot be decoded.
    virtual bool DoFrame() = 0;
    // Copies the last decoded frame into the buffer, at most `rows` rows and `columns` pixels
    // wide (the buffer may be larger or smaller than the movie).
    virtual bool CopyToBuffer(uint8_t* dest, size_t pitchBytes, int columns, int rows, MoviePixelFormat format) = 0;

    // How many frames were actually decoded since opening (tests use it to see that a frame
    // was not decoded twice).
    int DecodeCount() const { return decodeCount_; }

protected:
    void ResetClock(double frameRate);

    int currentFrame_ = 1;
    int decodeCount_ = 0;

private:
    uint32_t DueTimeMs() const;

    double frameRate_ = 25.0;
    uint32_t clockStartMs_ = 0;
    int clockFrame_ = 1;
    bool paused_ = false;
    uint32_t pausedAtMs_ = 0;
};

using MovieDecoderFactory = std::function<std::unique_ptr<MovieDecoder>()>;

// A new decoder: FFmpeg's, or whatever the test factory makes.
std::unique_ptr<MovieDecoder> CreateMovieDecoder();
// Test seam; an empty function restores FFmpeg.
void SetMovieDecoderFactory(MovieDecoderFactory factory);

} // namespace Platform
