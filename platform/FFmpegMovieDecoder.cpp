/*
 * Decodes a movie's video stream up to a wanted frame and keeps that picture as RGBA for callers
 * to copy out in their own pixel order. Open finds the stream and a decoder, counts the frames and
 * rewinds; DoFrame then runs the decoder forward to the current frame, and CopyToBuffer reads the
 * converted picture. Frames are numbered from 1, and nextDecodeIndex_ has to stay in step with the
 * decoder's position, which is why Rewind resets both together. Going back means decoding again
 * from the start.
 */
#include "platform/FFmpegMovieDecoder.h"

#include "platform/Files.h"
#include "platform/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <sys/stat.h>

namespace Platform {

namespace {

void QuietenFFmpeg() {
    static bool done = false;
    if (!done) {
        av_log_set_level(AV_LOG_ERROR);
        done = true;
    }
}

} // namespace

FFmpegMovieDecoder::FFmpegMovieDecoder() { QuietenFFmpeg(); }

FFmpegMovieDecoder::~FFmpegMovieDecoder() { Close(); }

// Also cleans up after an Open that failed halfway, so each pointer may still be null. Emptying
// rgba_ makes CopyToBuffer refuse until a new frame is decoded.
void FFmpegMovieDecoder::Close() {
    if (sws_) {
        sws_freeContext(sws_);
        sws_ = nullptr;
    }
    if (packet_)
        av_packet_free(&packet_);
    if (frame_)
        av_frame_free(&frame_);
    if (codec_)
        avcodec_free_context(&codec_);
    if (format_)
        avformat_close_input(&format_);
    stream_ = -1;
    width_ = height_ = frameCount_ = 0;
    decodedFrame_ = 0;
    nextDecodeIndex_ = 1;
    draining_ = false;
    rgba_.clear();
    rgbaStride_ = 0;
}

bool FFmpegMovieDecoder::Open(const std::string& path, bool wantAlpha, int frameRate) {
    Close();
    const std::string resolved = ResolvePath(path);
    // The path is resolved already: a plain look at it, not a second search for it.
    struct stat file {};
    if (stat(resolved.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
        return false;
    if (avformat_open_input(&format_, resolved.c_str(), nullptr, nullptr) < 0) {
        format_ = nullptr;
        return false;
    }
    if (avformat_find_stream_info(format_, nullptr) < 0) {
        Close();
        return false;
    }
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) {
        Close();
        return false;
    }
    AVStream* st = format_->streams[stream_];
    // FFmpeg's own VP8/VP9 decoders drop the alpha plane; libvpx keeps it.
    if (wantAlpha) {
        const char* name = st->codecpar->codec_id == AV_CODEC_ID_VP8   ? "libvpx"
                           : st->codecpar->codec_id == AV_CODEC_ID_VP9 ? "libvpx-vp9"
                                                                        : nullptr;
        if (name) {
            // An FFmpeg built without libvpx lacks these decoders; the one found above then stays,
            // and the movie plays without its alpha.
            if (const AVCodec* withAlpha = avcodec_find_decoder_by_name(name))
                decoder = withAlpha;
        }
    }
    codec_ = avcodec_alloc_context3(decoder);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!codec_ || !frame_ || !packet_ || avcodec_parameters_to_context(codec_, st->codecpar) < 0 ||
        avcodec_open2(codec_, decoder, nullptr) < 0) {
        Close();
        return false;
    }
    width_ = codec_->width;
    height_ = codec_->height;
    // At the limit a row is 16384 * 4 = 65536 bytes and the whole picture 1 GiB, so the stride
    // fits the int that swscale takes.
    if (width_ <= 0 || height_ <= 0 || width_ > 16384 || height_ > 16384) {
        Close();
        return false;
    }

    // Count the frames by walking the packets once; the container's own count is not always
    // there or right.
    int packets = 0;
    while (av_read_frame(format_, packet_) >= 0) {
        if (packet_->stream_index == stream_)
            ++packets;
        av_packet_unref(packet_);
    }
    frameCount_ = packets;
    // Counting has read the file to its end, so it must go back before anything can be decoded.
    if (frameCount_ <= 0 || !Rewind()) {
        Close();
        return false;
    }

    // A usable rate from the caller wins, then the stream's average, then its base rate, then 25.
    // The tests are written negated so that NaN, which an unknown rate of 0/0 gives, fails them
    // too.
    double rate = frameRate > 0 ? frameRate : av_q2d(st->avg_frame_rate);
    if (!(rate > 0.0 && rate < 1000.0))
        rate = av_q2d(st->r_frame_rate);
    if (!(rate > 0.0 && rate < 1000.0))
        rate = 25.0;
    ResetClock(rate);
    decodeCount_ = 0;
    return true;
}

bool FFmpegMovieDecoder::Rewind() {
    if (av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD) < 0 &&
        avformat_seek_file(format_, stream_, INT64_MIN, 0, INT64_MAX, 0) < 0)
        return false;
    // Drops the frames the decoder still holds from the old position and ends its drained state,
    // in which it would take no more packets.
    avcodec_flush_buffers(codec_);
    nextDecodeIndex_ = 1;
    draining_ = false;
    return true;
}

bool FFmpegMovieDecoder::DecodeNext() {
    for (;;) {
        // Ask for a frame first and feed a packet only when the decoder wants more: a packet need
        // not give a frame at once.
        const int r = avcodec_receive_frame(codec_, frame_);
        if (r == 0) {
            ++nextDecodeIndex_;
            return true;
        }
        if (r == AVERROR_EOF || (r != AVERROR(EAGAIN)))
            return false;
        // After the flush there is nothing left to feed, so a request for more input means the
        // end.
        if (draining_)
            return false;
        if (av_read_frame(format_, packet_) < 0) {
            draining_ = true;
            avcodec_send_packet(codec_, nullptr); // flush the frames the decoder still holds
            continue;
        }
        if (packet_->stream_index == stream_)
            avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
    }
}

bool FFmpegMovieDecoder::ConvertCurrent() {
    // The context is reused while size and format stay the same and rebuilt when a frame differs;
    // the output keeps the size found by Open.
    sws_ = sws_getCachedContext(sws_, frame_->width, frame_->height, static_cast<AVPixelFormat>(frame_->format),
                                width_, height_, AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr);
    if (!sws_)
        return false;
    // swscale's vector code writes whole blocks: with rows packed tightly it runs past the end of
    // the buffer (16 bytes for a 300-pixel-wide movie), so each row gets a 64-byte-aligned stride.
    rgbaStride_ = (static_cast<size_t>(width_) * 4u + 63u) & ~static_cast<size_t>(63u);
    // At 300 pixels a row needs 1200 bytes and gets 1216.
    rgba_.resize(rgbaStride_ * static_cast<size_t>(height_));
    uint8_t* dst[4] = {rgba_.data(), nullptr, nullptr, nullptr};
    int dstStride[4] = {static_cast<int>(rgbaStride_), 0, 0, 0};
    sws_scale(sws_, frame_->data, frame_->linesize, 0, frame_->height, dst, dstStride);
    return true;
}

bool FFmpegMovieDecoder::DoFrame() {
    if (!IsOpen())
        return false;
    const int target = currentFrame_;
    if (target == decodedFrame_)
        return true;
    // With frame 5 just decoded the next index is 6. A target of 8 decodes 6, 7 and 8; a target of
    // 3 rewinds and decodes 1 to 3.
    if (target < nextDecodeIndex_ && !Rewind())
        return false;
    while (nextDecodeIndex_ <= target) {
        const int index = nextDecodeIndex_;
        if (!DecodeNext())
            return false;
        // Skipped frames must still be decoded, since later ones may build on them, but only the
        // target is worth converting.
        if (index == target) {
            if (!ConvertCurrent())
                return false;
            decodedFrame_ = target;
            ++decodeCount_;
            return true;
        }
    }
    // Reached for a target below 1, where the loop never runs.
    return false;
}

bool FFmpegMovieDecoder::CopyToBuffer(uint8_t* dest, size_t pitchBytes, int columns, int rows,
                                      MoviePixelFormat format) {
    if (!dest || rgba_.empty())
        return false;
    const int bpp = (format == MoviePixelFormat::RGB8 || format == MoviePixelFormat::BGR8) ? 3 : 4;
    const int w = std::min(columns, width_);
    const int h = std::min(rows, height_);
    // The pitch is checked against the clipped width: 800 columns asked of a 640-pixel-wide movie
    // in RGB8 need 640 * 3 = 1920 bytes. What lies beyond the movie's size is left untouched.
    if (w <= 0 || h <= 0 || pitchBytes < static_cast<size_t>(w) * static_cast<size_t>(bpp))
        return false;
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = rgba_.data() + static_cast<size_t>(y) * rgbaStride_;
        uint8_t* out = dest + static_cast<size_t>(y) * pitchBytes;
        switch (format) {
        case MoviePixelFormat::RGBA8:
            std::memcpy(out, src, static_cast<size_t>(w) * 4u);
            break;
        case MoviePixelFormat::BGRA8:
            for (int x = 0; x < w; ++x) {
                out[4 * x + 0] = src[4 * x + 2];
                out[4 * x + 1] = src[4 * x + 1];
                out[4 * x + 2] = src[4 * x + 0];
                out[4 * x + 3] = src[4 * x + 3];
            }
            break;
        case MoviePixelFormat::RGB8:
            for (int x = 0; x < w; ++x) {
                out[3 * x + 0] = src[4 * x + 0];
                out[3 * x + 1] = src[4 * x + 1];
                out[3 * x + 2] = src[4 * x + 2];
            }
            break;
        case MoviePixelFormat::BGR8:
            for (int x = 0; x < w; ++x) {
                out[3 * x + 0] = src[4 * x + 2];
                out[3 * x + 1] = src[4 * x + 1];
                out[3 * x + 2] = src[4 * x + 0];
            }
            break;
        }
    }
    return true;
}

} // namespace Platform
