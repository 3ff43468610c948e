#pragma once
// A movie decoder without a file: a fixed number of frames of a fixed size on the decoder's own
// clock (which runs on the test clock). Each copied frame fills every byte of its pixels with
// the frame number, so a test can read which frame a texture shows.
#include "platform/MovieDecoder.h"

#include <algorithm>
#include <cstring>
#include <string>

class ScriptedMovieDecoder : public Platform::MovieDecoder {
public:
    ScriptedMovieDecoder(int frames, int width, int height, bool opens = true)
        : frames_(frames), width_(width), height_(height), opens_(opens) {}

    bool Open(const std::string& path, bool wantAlpha, int frameRate) override {
        openedPath = path;
        openedWithAlpha = wantAlpha;
        openedRate = frameRate;
        open_ = opens_;
        if (open_) ResetClock(frameRate > 0 ? frameRate : 25.0);
        return open_;
    }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int FrameCount() const override { return frames_; }
    bool DoFrame() override {
        ++decodeCount_;
        decoded_ = currentFrame_;
        return true;
    }
    bool CopyToBuffer(uint8_t* dest, size_t pitchBytes, int columns, int rows,
                      Platform::MoviePixelFormat format) override {
        const int bytesPerPixel =
            format == Platform::MoviePixelFormat::RGB8 || format == Platform::MoviePixelFormat::BGR8 ? 3 : 4;
        const int w = std::min(columns, width_);
        const int h = std::min(rows, height_);
        for (int y = 0; y < h; ++y)
            std::memset(dest + static_cast<size_t>(y) * pitchBytes, decoded_,
                        static_cast<size_t>(w) * static_cast<size_t>(bytesPerPixel));
        return true;
    }

    std::string openedPath;
    bool openedWithAlpha = false;
    int openedRate = 0;

private:
    int frames_;
    int width_;
    int height_;
    bool opens_;
    bool open_ = false;
    int decoded_ = 0;
};
