#pragma once
// The movie decoder on FFmpeg. The container and codec are found by probing the file, so any
// movie FFmpeg reads plays under the name the game asks for (its Bink decoders included).
#include "platform/MovieDecoder.h"

#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace Platform {

class FFmpegMovieDecoder : public MovieDecoder {
public:
    FFmpegMovieDecoder();
    ~FFmpegMovieDecoder() override;

    bool Open(const std::string& path, bool wantAlpha, int frameRate) override;
    void Close() override;
    bool IsOpen() const override { return format_ != nullptr; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int FrameCount() const override { return frameCount_; }
    bool DoFrame() override;
    bool CopyToBuffer(uint8_t* dest, size_t pitchBytes, int columns, int rows, MoviePixelFormat format) override;

private:
    bool Rewind();
    // Decodes the next frame of the stream into frame_. False at the end or on an error.
    bool DecodeNext();
    bool ConvertCurrent();

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* sws_ = nullptr;
    int stream_ = -1;
    int width_ = 0;
    int height_ = 0;
    int frameCount_ = 0;
    bool draining_ = false;
    int nextDecodeIndex_ = 1; // number of the frame DecodeNext will produce
    int decodedFrame_ = 0;    // number of the frame held in rgba_ (0 none)
    std::vector<uint8_t> rgba_;
    size_t rgbaStride_ = 0; // bytes from one row of rgba_ to the next
};

} // namespace Platform
