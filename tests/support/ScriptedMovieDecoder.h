#pragma once
// A movie decoder without a file: a fixed number of frames of a fixed size on the decoder's own
// clock (which runs on the test clock). Each copied frame fills every byte of its pixels with
// the frame number, so a test can read which frame a texture shows. Like the real decoder it
// refuses to decode while closed and to copy before a frame has been decoded since opening.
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
        decoded_ = 0;
        if (open_) ResetClock(frameRate > 0 ? frameRate : 25.0);
        return open_;
    }
    void Close() override {
        open_ = false;
        decoded_ = 0;
    }
    bool IsOpen() const override { return open_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int FrameCount() const override { return frames_; }
    bool DoFrame() override {
        if (!open_) return false;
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
        if (!dest || decoded_ == 0 || w <= 0 || h <= 0 ||
            pitchBytes < static_cast<size_t>(w) * static_cast<size_t>(bytesPerPixel))
            return false;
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
    int decoded_ = 0; // the frame last decoded, 0 for none
};
