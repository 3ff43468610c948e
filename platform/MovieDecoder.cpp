/*
 * Times movie frames against the millisecond clock and creates the decoders. Frame clockFrame_ is
 * due at clockStartMs_, and other due times are reckoned from that pair; NextFrame leaves the pair
 * alone, while Goto sets it anew.
 */
#include "platform/MovieDecoder.h"

#include "platform/Clock.h"
#include "platform/FFmpegMovieDecoder.h"

#include <mutex>

namespace Platform {

namespace {
std::mutex g_factoryMutex;
MovieDecoderFactory g_factory;
} // namespace

void MovieDecoder::ResetClock(double frameRate) {
    // Zero, negative and NaN rates become 25, as the rate is divided by later.
    frameRate_ = frameRate > 0.0 ? frameRate : 25.0;
    currentFrame_ = 1;
    clockFrame_ = 1;
    clockStartMs_ = timeGetTime();
    paused_ = false;
}

uint32_t MovieDecoder::DueTimeMs() const {
    // At 25 frames a second, frame 11 counted from frame 1 is due 400 ms after the start.
    const double offset = (currentFrame_ - clockFrame_) * 1000.0 / frameRate_;
    return clockStartMs_ + static_cast<uint32_t>(offset > 0.0 ? offset : 0.0);
}

bool MovieDecoder::Wait() const {
    if (paused_)
        return true;
    // Signed difference of the wrapping clock: negative while the frame is still ahead.
    return static_cast<int32_t>(timeGetTime() - DueTimeMs()) < 0;
}

bool MovieDecoder::ShouldSkip() const {
    if (paused_ || currentFrame_ >= FrameCount())
        return false;
    // Skipping starts only when a frame is over a whole period late; the last frame is never
    // skipped.
    const uint32_t period = static_cast<uint32_t>(1000.0 / frameRate_);
    return static_cast<int32_t>(timeGetTime() - (DueTimeMs() + period)) > 0;
}

void MovieDecoder::NextFrame() {
    if (currentFrame_ < FrameCount())
        ++currentFrame_;
}

void MovieDecoder::Goto(int frame) {
    const int count = FrameCount();
    if (frame < 1)
        frame = 1;
    if (count > 0 && frame > count)
        frame = count;
    currentFrame_ = frame;
    clockFrame_ = frame;
    clockStartMs_ = timeGetTime();
    // Restarts the pause here, so resuming does not also add the paused time before the jump.
    if (paused_)
        pausedAtMs_ = clockStartMs_;
}

void MovieDecoder::Pause(bool on) {
    if (on == paused_)
        return;
    const uint32_t now = timeGetTime();
    if (on) {
        pausedAtMs_ = now;
    } else {
        clockStartMs_ += now - pausedAtMs_; // the paused time does not count
    }
    paused_ = on;
}

std::unique_ptr<MovieDecoder> CreateMovieDecoder() {
    MovieDecoderFactory factory;
    {
        std::lock_guard<std::mutex> lock(g_factoryMutex);
        factory = g_factory;
    }
    // Called outside the lock, so a factory may itself replace the factory without deadlock.
    if (factory)
        return factory();
    return std::make_unique<FFmpegMovieDecoder>();
}

void SetMovieDecoderFactory(MovieDecoderFactory factory) {
    std::lock_guard<std::mutex> lock(g_factoryMutex);
    g_factory = std::move(factory);
}

} // namespace Platform
