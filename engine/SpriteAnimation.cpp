/*
 * Steps a picture through numbered textures or a movie by the clock, and passes the current one to
 * the draw manager. Loading sets the mode and timings, Update picks the step for the mode, and the
 * draw methods show whatever frame that left. The steps share lastStepMs_: the frame modes move it
 * at each change, while the spin modes leave it as the start of the turn. When a movie is loaded
 * it takes the place of the frames in every draw.
 */
#include "engine/SpriteAnimation.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"

#include <climits>
#include <cstdio>

namespace {

constexpr int MaxNumberDigits = 32;

Varnix2DDrawOptions OpaqueOptions() {
    Varnix2DDrawOptions options;
    options.blending = 0;
    return options;
}

} // namespace

SpriteAnimation::SpriteAnimation()
    : playMode_(SpriteAnimationLoop), frameCount_(0), forward_(0), currentFrame_(0), frameDelayMs_(DefaultFrameDelayMs),
      lastStepMs_(timeGetTime()), endHoldMs_(0), restartPauseMs_(0), rotationPeriodMs_(0), holding_(0), pausing_(0),
      loopStartFrame_(0), holdFrame_(0), loopsPlayed_(0), ownOptions_(OpaqueOptions()), useOwnOptions_(0) {}

SpriteAnimation::~SpriteAnimation() {
    Unload();
}

// Defaulted here, where VarnixBinkVideo is a complete type, as the unique_ptr member needs. A
// moved-from animation has an empty name list, so its destructor unloads none of the textures the
// new owner draws. Its frameCount_ is left as it was, so frame lookups must check the list's size
// too.
SpriteAnimation::SpriteAnimation(SpriteAnimation&&) noexcept = default;
SpriteAnimation& SpriteAnimation::operator=(SpriteAnimation&&) noexcept = default;

// --- loading -------------------------------------------------------------------------------------

void SpriteAnimation::LoadFrames(const std::string& prefix, int firstNumber, int digits, const std::string& suffix,
                                 int frameCount, float framesPerSecond, int playMode, uint32_t endHoldMs,
                                 uint32_t restartPauseMs, int loopStartFrame, uint32_t rotationPeriodMs) {
    // Frames replace a movie loaded before; otherwise the movie would go on being drawn.
    movie_.reset();
    frameNames_.clear();
    if (frameCount < 0) frameCount = 0;
    if (digits < 0) digits = 0;
    if (digits > MaxNumberDigits) digits = MaxNumberDigits;
    frameNames_.reserve(static_cast<size_t>(frameCount));
    for (int i = 0; i < frameCount; ++i) {
        // The width is at most 32 and a long long takes at most 20 characters with its sign, so 48
        // bytes hold the number and its terminator.
        char number[MaxNumberDigits + 16];
        // Widened before adding, so a first number near the top of int cannot overflow.
        const long long value = static_cast<long long>(firstNumber) + i;
        // The width is a minimum: with 3 digits, 7 becomes 007 and 1000 stays 1000.
        std::snprintf(number, sizeof number, "%0*lld", digits, value);
        frameNames_.push_back(prefix + number + suffix);
        PreloadFrame(frameNames_.back());
    }
    frameCount_ = frameCount;
    playMode_ = playMode;
    endHoldMs_ = endHoldMs;
    restartPauseMs_ = restartPauseMs;
    loopStartFrame_ = loopStartFrame;
    rotationPeriodMs_ = rotationPeriodMs;
    currentFrame_ = 0;
    if (framesPerSecond > 0.0f) {
        // The fraction is dropped: 30 frames a second give 33.33, kept as 33. Very low rates are
        // capped, since converting a double too large for uint32_t is undefined.
        const double delay = 1000.0 / framesPerSecond;
        frameDelayMs_ = delay >= 4294967295.0 ? UINT32_MAX : static_cast<uint32_t>(delay);
    } else {
        frameDelayMs_ = UINT32_MAX; // no frame is ever due (also for NaN)
    }
    lastStepMs_ = timeGetTime();
}

void SpriteAnimation::PreloadFrame(const std::string& name) {
    // Loaded into the same group the draw manager uses when it meets an unknown name. Without
    // this, the first draw of each frame would load the texture and show nothing.
    if (Varnix2DDrawManager* manager = GetVarnix2DDrawManager()) manager->LoadTexture(name, "General");
}

void SpriteAnimation::LoadVideo(const std::string& moviePath, const std::string& textureName, bool hasAlpha,
                                int playMode, uint32_t endHoldMs, uint32_t rotationPeriodMs, int frameRate) {
    playMode_ = playMode;
    endHoldMs_ = endHoldMs;
    rotationPeriodMs_ = rotationPeriodMs;
    currentFrame_ = 0;
    // The old movie goes first: it removes its texture, which may have the new one's name.
    movie_.reset();
    movie_ = std::make_unique<VarnixBinkVideo>();
    movie_->Open(moviePath, textureName, hasAlpha);
    movie_->SetEndHold(endHoldMs);
    if (frameRate > 0) movie_->SetFrameRate(frameRate);
    frameCount_ = movie_->GetFrameCount();
}

void SpriteAnimation::Unload() {
    if (movie_) {
        movie_.reset();
        frameCount_ = 0;
        frameNames_.clear();
        return;
    }
    // The draw manager clears its global pointer when it is destroyed, so an animation that
    // outlives it has nothing to unload from. Textures are shared by name: unloading them here
    // also takes them from any other animation with the same names.
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    if (!manager) return;
    for (int i = 0; i < frameCount_ && i < static_cast<int>(frameNames_.size()); ++i)
        if (!frameNames_[static_cast<size_t>(i)].empty()) manager->UnloadTexture(frameNames_[static_cast<size_t>(i)]);
}

// --- control -------------------------------------------------------------------------------------

void SpriteAnimation::Rewind() {
    lastStepMs_ = timeGetTime();
    currentFrame_ = 0;
    holding_ = 0;
    pausing_ = 0;
    // Lets Update start a play-once movie again.
    loopsPlayed_ = 0;
    if (movie_) {
        movie_->Stop();
        movie_->ShowFrame(0);
    }
}

void SpriteAnimation::SetFrame(int n) {
    if (movie_) {
        movie_->ShowFrame(n);
        return;
    }
    // The step timer is not restarted, so the chosen frame stays for what is left of the current
    // delay.
    currentFrame_ = n >= 0 && n < frameCount_ ? n : 0;
}

void SpriteAnimation::SetEndHold(uint32_t endHoldMs, uint32_t restartPauseMs) {
    endHoldMs_ = endHoldMs;
    restartPauseMs_ = restartPauseMs;
    if (movie_) movie_->SetEndHold(endHoldMs);
}

void SpriteAnimation::SetLoopStartFrame(int n) {
    // Stored unchecked; LoopStep falls back to frame 0 when it is out of range. A movie must be
    // loaded first, because LoadVideo does not pass an earlier value on to the new one.
    loopStartFrame_ = n;
    if (movie_) movie_->SetLoopStartFrame(n);
}

void SpriteAnimation::SetHoldFrame(int n) {
    holdFrame_ = n;
    if (movie_) movie_->SetHoldFrame(n);
}

int SpriteAnimation::GetCurrentFrame() const {
    return movie_ ? movie_->GetCurrentFrame() : currentFrame_;
}

std::string SpriteAnimation::GetFrameName(int i) const {
    if (i < 0 || i >= static_cast<int>(frameNames_.size())) return std::string();
    return frameNames_[static_cast<size_t>(i)];
}

// --- stepping ------------------------------------------------------------------------------------

int SpriteAnimation::Update() {
    if (movie_) {
        if (playMode_ != SpriteAnimationPlayOnce) {
            if (!movie_->IsPlaying()) {
                movie_->Play(true);
                ++loopsPlayed_;
            }
            movie_->Update();
        } else if (!movie_->IsPlaying() && loopsPlayed_ == 0) {
            movie_->Play(false);
            ++loopsPlayed_;
        } else if (movie_->IsPlaying()) {
            movie_->Update();
        }
    }

    // A movie goes through the steps below as well, because the spin modes turn its picture
    // through the own options. In the frame modes this moves currentFrame_, while GetCurrentFrame
    // goes on reporting the movie's frame.
    const uint32_t now = timeGetTime();
    switch (playMode_) {
    case SpriteAnimationPingPong:
        PingPongStep(now);
        return 0;
    case SpriteAnimationRandomFrame:
        RandomStep(now);
        return 0;
    case SpriteAnimationSpinZ:
    case SpriteAnimationSpinY:
    case SpriteAnimationSpinX:
        return SpinStep(now);
    case SpriteAnimationPlayOnce:
        if (!movie_) LoopStep(now);
        return 0;
    default:
        LoopStep(now);
        return 0;
    }
}

void SpriteAnimation::UpdateVideo() {
    if (!movie_) return;
    if (!movie_->IsPlaying()) {
        movie_->Play(playMode_ != SpriteAnimationPlayOnce);
        // A start made here counts for Update too, which then will not start a play-once movie
        // until Rewind.
        ++loopsPlayed_;
    }
    movie_->Update();
}

// Runs through three states: stepping, holding the last frame, then pausing on the start frame.
// Each call makes at most one change. With 3 frames, a hold of 500 and a pause of 200, the step
// after frame 2 sets the hold; over 500 ms later the start frame shows, and over 200 ms after that
// stepping resumes with a full frame delay.
void SpriteAnimation::LoopStep(uint32_t now) {
    if (frameCount_ <= 0) return;
    // Unsigned subtraction survives the clock's wrap: from 4294967290 to 5 is 11 ms.
    const uint32_t elapsed = now - lastStepMs_;
    if (holding_) {
        if (elapsed > endHoldMs_) {
            holding_ = 0;
            if (restartPauseMs_ != 0) pausing_ = 1;
            currentFrame_ = loopStartFrame_ >= 0 && loopStartFrame_ < frameCount_ ? loopStartFrame_ : 0;
            lastStepMs_ = now;
        }
        return;
    }
    if (pausing_) {
        if (elapsed > restartPauseMs_) {
            ++loopsPlayed_;
            pausing_ = 0;
            lastStepMs_ = now;
        }
        return;
    }
    if (elapsed <= frameDelayMs_) return;
    // Counted from now, not from when the step was due, so a late update skips no frames. With a
    // delay of 33 and an update every 16 ms, a step comes at 48 ms.
    lastStepMs_ = now;
    if (++currentFrame_ < frameCount_) return;
    if (playMode_ == SpriteAnimationPlayOnce) {
        currentFrame_ = frameCount_ - 1; // the last frame stays
    } else if (endHoldMs_ != 0) {
        currentFrame_ = frameCount_ - 1;
        holding_ = 1;
    } else {
        currentFrame_ = loopStartFrame_ >= 0 && loopStartFrame_ < frameCount_ ? loopStartFrame_ : 0;
        if (restartPauseMs_ != 0) pausing_ = 1;
    }
}

// Moves back and forth, holding at the last frame and pausing at the first. Turning round takes a
// step of its own, so each end shows for two delays. A new animation starts with forward_ at 0, so
// 3 frames go 0, 1, 2, 2, 1, 0, 0 over the first seven steps.
void SpriteAnimation::PingPongStep(uint32_t now) {
    if (frameCount_ <= 0) return;
    const uint32_t elapsed = now - lastStepMs_;
    if (holding_) {
        if (elapsed > endHoldMs_) {
            holding_ = 0;
            lastStepMs_ = now;
        }
        return;
    }
    if (pausing_) {
        if (elapsed > restartPauseMs_) {
            pausing_ = 0;
            lastStepMs_ = now;
        }
        return;
    }
    if (elapsed <= frameDelayMs_) return;
    lastStepMs_ = now;
    if (forward_) {
        if (++currentFrame_ >= frameCount_) {
            forward_ = 0;
            currentFrame_ = frameCount_ - 1;
            if (endHoldMs_ != 0) holding_ = 1;
        }
    } else if (--currentFrame_ < 0) {
        forward_ = 1;
        currentFrame_ = 0;
        if (restartPauseMs_ != 0) pausing_ = 1;
    }
}

void SpriteAnimation::RandomStep(uint32_t now) {
    // The count is tested first, as the modulo below cannot take zero. The same frame may be
    // picked twice running.
    if (frameCount_ <= 0 || now - lastStepMs_ <= frameDelayMs_) return;
    currentFrame_ = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(frameCount_));
    lastStepMs_ = now;
}

int SpriteAnimation::SpinStep(uint32_t now) {
    // Set even without a period, and not cleared by a later change of mode: from here on the
    // caller's options are ignored.
    useOwnOptions_ = 1;
    // Without a period there is no turn to make.
    if (rotationPeriodMs_ == 0) return 0;
    // Measured from lastStepMs_, which stays put here, so rounding does not add up. With a period
    // of 2000, 5000 ms give 2.5 turns or 900 degrees: an angle of 180 and 2 completed turns.
    const double turns = static_cast<double>(now - lastStepMs_) / rotationPeriodMs_;
    const long long degrees = static_cast<long long>(turns * 360.0);
    const float angle = static_cast<float>(degrees % 360);
    if (playMode_ == SpriteAnimationSpinZ)
        ownOptions_.rotationZ = angle;
    else if (playMode_ == SpriteAnimationSpinY)
        ownOptions_.rotationY = angle;
    else
        ownOptions_.rotationX = angle;
    const long long whole = degrees / 360;
    // A period of 1 ms can give more turns than an int holds.
    return whole > INT_MAX ? INT_MAX : static_cast<int>(whole);
}

// --- drawing -------------------------------------------------------------------------------------

const std::string* SpriteAnimation::CurrentFrameName() const {
    // Both limits are needed, since frameCount_ may be a movie's count or left over from a move.
    if (currentFrame_ < 0 || currentFrame_ >= frameCount_ || currentFrame_ >= static_cast<int>(frameNames_.size()))
        return nullptr;
    const std::string& name = frameNames_[static_cast<size_t>(currentFrame_)];
    return name.empty() ? nullptr : &name;
}

const Varnix2DDrawOptions* SpriteAnimation::EffectiveOptions(const Varnix2DDrawOptions* options) const {
    return useOwnOptions_ ? &ownOptions_ : options;
}

void SpriteAnimation::Draw(float x, float y, const Varnix2DDrawOptions* options, int renderQueue) {
    const Varnix2DDrawOptions* opts = EffectiveOptions(options);
    if (movie_) {
        movie_->Draw(x, y, opts, renderQueue);
        return;
    }
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    const std::string* name = CurrentFrameName();
    if (manager && name) manager->DrawImage(*name, x, y, opts, renderQueue);
}

void SpriteAnimation::DrawAtPoint(const VarnixPoint& point, const Varnix2DDrawOptions* options, int renderQueue) {
    const Varnix2DDrawOptions* opts = EffectiveOptions(options);
    if (movie_) {
        movie_->DrawAtPoint(point, opts, renderQueue);
        return;
    }
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    const std::string* name = CurrentFrameName();
    if (manager && name) manager->DrawImageAtPoint(*name, point, opts, renderQueue);
}

void SpriteAnimation::DrawClipped(float x, float y, float clipX, float clipY, float clipW, float clipH,
                                  const Varnix2DDrawOptions* options) {
    const Varnix2DDrawOptions* opts = EffectiveOptions(options);
    if (movie_) {
        movie_->DrawClipped(x, y, opts, clipX, clipY, clipW, clipH, -1);
        return;
    }
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    const std::string* name = CurrentFrameName();
    if (manager && name) manager->DrawImageCentredClipped(*name, x, y, clipX, clipY, clipW, clipH, opts, -1);
}
