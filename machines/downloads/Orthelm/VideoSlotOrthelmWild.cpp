// VideoSlotOrthelm: the wild-reel feature and the reel plate's drawing.
#include "machines/downloads/Orthelm/VideoSlotOrthelm.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MovieFrameWait.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace T = VideoSlotOrthelmTables;

// Rewinding matters as well as stopping: DrawReelOverlay skips a movie whose current frame is 0,
// so a rewound movie also vanishes from the reels.
void VideoSlotOrthelm::StopWildMovies() {
    for (VarnixBinkVideo* movie : {wildShakeMovie_.get(), wildMovie1_.get(), wildMovie2_.get()})
        if (movie) {
            movie->Stop();
            movie->ShowFrame(0);
        }
}

bool VideoSlotOrthelm::WildMovieReached(const VarnixBinkVideo* movie, int frame) const {
    return MovieReachedFrameOrStopped(movie, frame);
}

void VideoSlotOrthelm::LogWildFeaturePaid() const {
    if (!developerMode_) return;
    std::string reels;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        if (wildReels_[reel]) reels += " " + std::to_string(reel + 1);
    Platform::LogLine("Dev Mode: Orthelm wild feature paid, wild reels:" +
                      (reels.empty() ? std::string(" none") : reels));
}

// Opens the shaking stage and starts both clocks from one reading: wildStart_ times the shake,
// tickTime_ paces the animation counters. The wild reels are not drawn yet; that happens when the
// shake ends or is skipped.
void VideoSlotOrthelm::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    wildFeatureActive_ = 1;
    tickTime_ = wildStart_ = now;
    if (wildShakeMovie_) {
        wildShakeMovie_->ShowFrame(0);
        wildShakeMovie_->Play(true);
    }
    PlayOwn(wildSounds_[2].get());
    subState_ = SubWildShaking;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->StartScreenShake(1500, 0.001f);
    // Delays of 0 to 9 ticks, drawn once per feature so that each cell keeps its own lag from one
    // draw to the next.
    for (int32_t& value : stagger_)
        value = static_cast<int32_t>(RandomUInt32() % 10);
    if (developerMode_) Platform::LogLine("Dev Mode: Orthelm wild feature opened");
}

// Turns a draw of 0 to 9 into the result and returns the next sub-state, which the caller must
// store. 0 and 1 give no wild reel, 2 to 5 one of reels 1 to 4, and 6 to 9 reel 5 as well. With r
// = 7 and reelDraw = 6, reels 5 and 3 turn wild, since 6 & 3 is index 2.
int32_t VideoSlotOrthelm::ApplyWildOutcome(uint32_t r, uint32_t reelDraw) {
    if (r < 2) {
        wildFeatureActive_ = 0;
        if (wildShakeMovie_) wildShakeMovie_->Stop();
        dustCounter_ = -1;
        return SubIdle;
    }
    const bool both = r >= 6;
    VarnixBinkVideo* movie = both ? wildMovie2_.get() : wildMovie1_.get();
    if (movie) {
        movie->ShowFrame(0);
        movie->Play(false);
        movie->Update();
    }
    PlayOwn(wildSounds_[both ? 1 : 0].get());
    if (both) wildReels_[4] = 1;
    wildReels_[reelDraw & 3] = 1;
    return both ? SubWildMovie2 : SubIdle;
}

// Draws an outcome only if the shake is still running; later on, the reels already marked wild
// stand, and only the animation is cut short.
void VideoSlotOrthelm::FinishWildFeatureAtOnce() {
    if (subState_ == SubWildShaking) {
        if (wildShakeMovie_) wildShakeMovie_->Stop();
        const uint32_t r = RandomUInt32() % 10;
        // The second random number is taken only when a reel is needed, as in the timed path, so
        // both use up the same count of draws.
        const uint32_t reel = r < 2 ? 0 : RandomUInt32();
        subState_ = ApplyWildOutcome(r, reel);
    }
    subState_ = SubIdle;
    LogWildFeaturePaid();
    EndInGameBonusScreen();
}

// Runs the timed feature: shake, outcome, wild movie, then dust, whose counter reaching
// DustEndFrame ends the screen. An outcome without wilds ends it at once, with no movie or dust.
void VideoSlotOrthelm::UpdateInGameBonusScreen() {
    if (Insta()) {
        PlayOwedFeatureAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    if (subState_ == SubWildShaking) {
        // Unsigned subtraction keeps the elapsed time right even when the millisecond clock wraps
        // to 0.
        if (now - wildStart_ >= WildShakeMs) {
            if (wildShakeMovie_) wildShakeMovie_->Stop();
            const uint32_t r = RandomUInt32() % 10;
            if (r < 2) {
                subState_ = ApplyWildOutcome(r, 0);
                LogWildFeaturePaid();
                EndInGameBonusScreen();
                return;
            }
            subState_ = ApplyWildOutcome(r, RandomUInt32());
        }
    } else {
        const bool movieDone =
            (subState_ == SubWildMovie2 && WildMovieReached(wildMovie2_.get(), WildMovie2WaitFrame)) ||
            (subState_ == SubIdle && WildMovieReached(wildMovie1_.get(), WildMovie1WaitFrame));
        // The test for -1 lets the dust and its screen shake start only once, though the movie
        // stays past its wait frame on later calls.
        if (movieDone && dustCounter_ == -1) {
            dustCounter_ = 0;
            if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->StartScreenShake(400, 0.005f);
        } else if (dustCounter_ >= DustEndFrame) {
            LogWildFeaturePaid();
            EndInGameBonusScreen();
            return;
        }
    }
    UpdateReelFeature();
}

// Plate movies update on every call, but the counters and wild movies advance at most once per
// AnimationTickMs.
void VideoSlotOrthelm::UpdateReelFeature() {
    for (auto& movie : plateMovies_)
        if (movie) movie->Update();
    const uint32_t now = timeGetTime();
    if (now - tickTime_ < AnimationTickMs) return;
    tickTime_ = now;
    // The counter stops at 59, so DustEndFrame must not be higher or the feature would never reach
    // its end.
    if (dustCounter_ >= 0 && dustCounter_ <= 58) {
        ++dustCounter_;
        if (dustCounter_ == 20) overlayCounter_ = 0;
    }
    if (overlayCounter_ >= 0) {
        ++overlayCounter_;
        // Going back to 10 rather than 0 keeps the overlay visible: even a cell lagging by 9 still
        // gets picture 1.
        if (overlayCounter_ >= 69) overlayCounter_ = 10;
    }
    for (VarnixBinkVideo* movie : {wildShakeMovie_.get(), wildMovie1_.get(), wildMovie2_.get()})
        if (movie && movie->IsPlaying()) movie->Update();
}

void VideoSlotOrthelm::DrawInGameBonusScreen() {
    DrawStandardInGameBonusScreen(*this);
}

void VideoSlotOrthelm::DrawReelPlate() {
    VideoSlotMachine::DrawReelPlate();
    for (int i = 0; i < 3; ++i)
        if (plateMovies_[i])
            plateMovies_[i]->Draw(T::PlateMoviePoints[i][0] / 1024.0f, T::PlateMoviePoints[i][1] / 768.0f);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!reelOverlay_.empty()) draw->DrawImage(reelOverlay_, 0.5f, 0.5f);
}

// Draws the running movie on each visible wild trigger, then dust and the wild overlay on the
// cells of wild reels, each cell delayed by its stagger.
void VideoSlotOrthelm::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const std::string gfx = ImageFolder;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const VarnixPoint at = layout_.cellCentres[reel][row];
            if (wildFeatureActive_ && liveReels_[reel].cells[row].symbol == T::SymbolWildTrigger) {
                VarnixBinkVideo* movie = subState_ == SubWildShaking  ? wildShakeMovie_.get()
                                         : subState_ == SubWildMovie2 ? wildMovie2_.get()
                                                                      : wildMovie1_.get();
                if (movie && movie->GetCurrentFrame() > 0) movie->Draw(at.x, at.y);
            }
            if (!wildReels_[reel] || !draw) continue;
            // Reels 1 to 4 share entries 0 to 2, as an outcome marks just one of them; reel 5 has
            // entries 3 to 5.
            const int s = stagger_[(reel < 4 ? 0 : 3) + row - 1];
            const int dust = std::min(dustCounter_ - s, 49);
            if (dust > 0) draw->DrawImage(gfx + "Reelplate/DustAnim/Dust" + FormatTwoDigits(dust) + ".png", at.x, at.y);
            int overlay = overlayCounter_ - s;
            // Wraps on the same 59-step cycle as the counter, so the loop has no jump: with no
            // lag, counter 68 shows picture 9 and the next value, 10, shows picture 10.
            if (overlay > 59) overlay -= 59;
            if (overlay > 0)
                draw->DrawImage(gfx + "Reelplate/WildOverlay/WildOverlay" + FormatTwoDigits(std::min(overlay, 99)) + ".png", at.x, at.y);
        }
}
