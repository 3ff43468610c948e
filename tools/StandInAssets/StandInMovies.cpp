#include "tools/StandInAssets/StandInMovies.h"

#include "tools/StandInAssets/StandInFiles.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

// What the libraries say while a movie is encoded on this thread: their error lines, kept for the
// report instead of going to the terminal. Null when this thread is not encoding a movie.
thread_local std::string* libraryMessages = nullptr;

void LogToMovie(void* context, int level, const char* format, va_list args) {
    if (libraryMessages == nullptr) {
        av_log_default_callback(context, level, format, args);
        return;
    }
    if (level > AV_LOG_ERROR) return; // banners and warnings: not worth a line in the report
    char line[1024];
    std::vsnprintf(line, sizeof line, format, args);
    // Named after what said it ("qtrle", "mov"), not after where it lies in memory.
    const AVClass* const* owner = static_cast<const AVClass* const*>(context);
    std::string text = owner != nullptr && *owner != nullptr ? std::string((*owner)->item_name(context)) + ": " : "";
    text += line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    if (text.empty()) return;
    if (!libraryMessages->empty()) *libraryMessages += "; ";
    *libraryMessages += text;
}

// The log hook is the whole program's: it is set once, before the first movie, whichever thread
// gets there first. Other threads' messages pass through it to the usual output.
void SetUpLibrariesOnce() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(LogToMovie); });
}

// Catches this thread's library messages while it lives.
class MessageCatcher {
public:
    explicit MessageCatcher(std::string& messages) { libraryMessages = &messages; }
    ~MessageCatcher() { libraryMessages = nullptr; }
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;
};

std::string Reason(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// One movie's encoder, muxer, scaler and buffers; each call has its own. Whatever is left open is
// closed here, and a temporary file that was begun is removed unless it was finished.
class MovieEncoder {
public:
    explicit MovieEncoder(const std::string& temp) : temp_(temp) {}
    ~MovieEncoder() {
        sws_freeContext(scaler_);
        av_packet_free(&packet_);
        av_frame_free(&frame_);
        avcodec_free_context(&codec_);
        if (muxer_ != nullptr) {
            if (muxer_->pb != nullptr) avio_closep(&muxer_->pb);
            avformat_free_context(muxer_);
        }
        if (begun_ && !finished_) std::remove(temp_.c_str());
    }
    MovieEncoder(const MovieEncoder&) = delete;
    MovieEncoder& operator=(const MovieEncoder&) = delete;

    // Each step says what went wrong in `failure` when it returns false.
    bool Open(const StandInMovies::MovieFormat& format);
    bool Encode(const StandInMovies::FrameDrawer& drawFrame);
    bool Finish();

    std::string failure;

private:
    bool Fail(const std::string& what, int code) {
        failure = what + " (" + Reason(code) + ")";
        return false;
    }
    // Hands the encoder `frame` (null: the end) and writes out every packet it has ready.
    bool Send(const AVFrame* frame);

    std::string temp_;
    AVFormatContext* muxer_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVStream* stream_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    StandInMovies::MovieFormat format_;
    bool begun_ = false;
    bool finished_ = false;
};

bool MovieEncoder::Open(const StandInMovies::MovieFormat& format) {
    format_ = format;
    // QuickTime Animation (run-length coded, lossless) in a QuickTime file: RGB, or ARGB for a
    // movie with alpha. Every frame decodes to the very pixels drawn for it, so what stays the same
    // from one frame to the next (the background, the caption) stays the same to the last bit, and
    // the game finds the few pixels a frame changes; each frame codes only the rows that changed.
    const char* container = "mov";
    const char* encoderName = "qtrle";
    const AVPixelFormat pixels = format.alpha ? AV_PIX_FMT_ARGB : AV_PIX_FMT_RGB24;

    const AVCodec* encoder = avcodec_find_encoder_by_name(encoderName);
    if (encoder == nullptr) {
        failure = std::string("this FFmpeg has no '") + encoderName + "' encoder";
        return false;
    }
    int r = avformat_alloc_output_context2(&muxer_, nullptr, container, temp_.c_str());
    if (r < 0 || muxer_ == nullptr)
        return Fail(std::string("no '") + container + "' muxer", r < 0 ? r : AVERROR(ENOMEM));
    // Bit-exact muxer and encoder, one thread: the same frames always give the same bytes.
    muxer_->flags |= AVFMT_FLAG_BITEXACT;

    codec_ = avcodec_alloc_context3(encoder);
    if (codec_ == nullptr) return Fail("no encoder context", AVERROR(ENOMEM));
    codec_->width = format.width;
    codec_->height = format.height;
    codec_->pix_fmt = pixels;
    codec_->time_base = AVRational{1, format.fps};
    codec_->framerate = AVRational{format.fps, 1};
    codec_->thread_count = 1; // the generator already makes one movie a core
    codec_->flags |= AV_CODEC_FLAG_BITEXACT;
    if (muxer_->oformat->flags & AVFMT_GLOBALHEADER) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    AVDictionary* options = nullptr;
    r = avcodec_open2(codec_, encoder, &options);
    const bool unknownOption = r >= 0 && av_dict_count(options) > 0;
    std::string unknown = unknownOption ? av_dict_get(options, "", nullptr, AV_DICT_IGNORE_SUFFIX)->key : "";
    av_dict_free(&options);
    if (r < 0) return Fail(std::string("the ") + encoderName + " encoder refused the movie", r);
    if (unknownOption) {
        failure = std::string("the ") + encoderName + " encoder has no option '" + unknown + "'";
        return false;
    }

    stream_ = avformat_new_stream(muxer_, nullptr);
    if (stream_ == nullptr) return Fail("no stream", AVERROR(ENOMEM));
    r = avcodec_parameters_from_context(stream_->codecpar, codec_);
    if (r < 0) return Fail("no stream parameters", r);
    stream_->time_base = codec_->time_base;
    stream_->avg_frame_rate = codec_->framerate;
    stream_->r_frame_rate = codec_->framerate;

    // The same size and no colour space between them: each pixel's bytes are moved, not filtered.
    scaler_ = sws_getContext(format.width, format.height, AV_PIX_FMT_RGBA, format.width, format.height, pixels,
                             SWS_POINT | SWS_BITEXACT, nullptr, nullptr, nullptr);
    if (scaler_ == nullptr) {
        failure = "no colour conversion from RGBA to the encoder's pixels";
        return false;
    }
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (frame_ == nullptr || packet_ == nullptr) return Fail("no frame", AVERROR(ENOMEM));
    frame_->format = pixels;
    frame_->width = format.width;
    frame_->height = format.height;
    r = av_frame_get_buffer(frame_, 0);
    if (r < 0) return Fail("no frame", r);

    begun_ = true; // from here on a temporary file may lie on the disk
    r = avio_open(&muxer_->pb, temp_.c_str(), AVIO_FLAG_WRITE);
    if (r < 0) return Fail("cannot write '" + temp_ + "'", r);
    r = avformat_write_header(muxer_, nullptr);
    if (r < 0) return Fail("cannot begin the " + std::string(container) + " file", r);
    return true;
}

bool MovieEncoder::Send(const AVFrame* frame) {
    int r = avcodec_send_frame(codec_, frame);
    if (r < 0) return Fail("the encoder took no frame", r);
    for (;;) {
        r = avcodec_receive_packet(codec_, packet_);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
        if (r < 0) return Fail("the encoder failed", r);
        av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        r = av_interleaved_write_frame(muxer_, packet_); // takes the packet's data
        if (r < 0) return Fail("cannot write '" + temp_ + "'", r);
    }
}

bool MovieEncoder::Encode(const StandInMovies::FrameDrawer& drawFrame) {
    StandInCanvas canvas(format_.width, format_.height);
    const uint8_t* const rgba[4] = {canvas.Pixels().data(), nullptr, nullptr, nullptr};
    const int rgbaStride[4] = {format_.width * 4, 0, 0, 0};
    for (int number = 1; number <= format_.frames; ++number) {
        drawFrame(number, canvas);
        // The encoder may still hold the last frame's buffers: then this frame gets new ones.
        int r = av_frame_make_writable(frame_);
        if (r < 0) return Fail("no frame", r);
        sws_scale(scaler_, rgba, rgbaStride, 0, format_.height, frame_->data, frame_->linesize);
        frame_->pts = number - 1;
        if (!Send(frame_)) return false;
    }
    return Send(nullptr);
}

bool MovieEncoder::Finish() {
    int r = av_write_trailer(muxer_);
    if (r < 0) return Fail("cannot end '" + temp_ + "'", r);
    r = avio_closep(&muxer_->pb);
    if (r < 0) return Fail("cannot write '" + temp_ + "' (disk full?)", r);
    finished_ = true;
    return true;
}

} // namespace

namespace StandInMovies {

bool WriteMovie(const std::string& path, const MovieFormat& format, const FrameDrawer& drawFrame, std::string& error) {
    SetUpLibrariesOnce();
    if (!StandInFiles::MakeParentFolders(path, error)) return false;
    std::string messages;
    bool encoded = false;
    std::string failure;
    {
        const MessageCatcher catcher(messages);
        MovieEncoder encoder(StandInFiles::TempPathFor(path));
        encoded = encoder.Open(format) && encoder.Encode(drawFrame) && encoder.Finish();
        failure = encoder.failure;
    } // closed, and the temporary file gone if it was not finished
    if (!encoded) {
        error = "cannot encode the movie '" + path + "': " + failure;
        if (!messages.empty()) error += ": " + messages;
        return false;
    }
    return StandInFiles::CommitTempFile(path, error);
}

} // namespace StandInMovies
