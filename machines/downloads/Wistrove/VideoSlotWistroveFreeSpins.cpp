// The free spins' start (the trigger, then the transition movie with the tornado overlay, then the
// engine's start) and the free-spin look of the reel screen.
#include "machines/downloads/Wistrove/VideoSlotWistrove.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Log.h"

#include <algorithm>

namespace {

// Callers pass the result on by address, so it has to be kept in a local that outlives the draw
// call.
Varnix2DDrawOptions FadeOptions(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    options.scale = 1.0f;
    options.blending = 1;
    return options;
}

// A pixel of the 1024 x 768 basis, normalised.
VarnixPoint Pixel(float x, float y) {
    return VarnixPoint{x / 1024.0f, y / 768.0f};
}

} // namespace

// The fade follows the time spent in the current phase: 500 ms gives 500 / 2000 = 0.25, and from
// 2000 ms on the clamp holds it at 1, so a longer phase stays fully faded.
float VideoSlotWistrove::FadeProgress() const {
    return std::clamp(static_cast<float>(GetTimeInState()) / static_cast<float>(PlateFadeMs), 0.0f, 1.0f);
}

// Both movies go back to frame 0 here because DrawReelPlate shows the transition movie while the
// trigger is still on display. Clearing transitionPlaying_ makes UpdateFreeSpinsTriggered begin
// with its wait.
void VideoSlotWistrove::OnFreeSpinsTriggered() {
    if (developerMode_) Platform::LogLine("Dev Mode: Wistrove free spins opened");
    transitionPlaying_ = 0;
    for (VarnixBinkVideo* movie : {transitionMovie_.get(), tornadoMovie_.get()})
        if (movie) movie->ShowFrame(0);
}

// Works as two steps on transitionPlaying_: 0 waits for the trigger display, 1 plays the movies.
// Once neither movie plays, the flag drops to 0 and the engine's start is called. A movie that was
// not created counts as finished, so with neither the start comes on the call after the wait.
void VideoSlotWistrove::UpdateFreeSpinsTriggered() {
    if (!transitionPlaying_) {
        // The trigger time is raised to 0 before the cast, since a negative value would become a
        // huge unsigned wait.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) return;
        transitionPlaying_ = 1;
        for (VarnixBinkVideo* movie : {transitionMovie_.get(), tornadoMovie_.get()})
            if (movie) movie->Play(false);
        if (transitionSample_) transitionSample_->Play(100);
        return;
    }
    const bool transitionRuns = transitionMovie_ && transitionMovie_->IsPlaying();
    const bool tornadoRuns = tornadoMovie_ && tornadoMovie_->IsPlaying();
    // The longer movie decides when the free spins start; both are updated until then.
    if (transitionRuns || tornadoRuns) {
        for (VarnixBinkVideo* movie : {transitionMovie_.get(), tornadoMovie_.get()})
            if (movie) movie->Update();
        return;
    }
    transitionPlaying_ = 0;
    // The engine's free-spin start; its wait for the trigger has long passed.
    Base::UpdateFreeSpinsTriggered();
}

// The direct call passes over this class's ResetCreditCounter, which would put the Wistrove
// counter loop and end sound in place.
void VideoSlotWistrove::ResetCreditCounterForFreeSpins() {
    // The engine's own counter sound while the free spins last.
    VideoSlotMachine::ResetCreditCounter();
}

// The two phase tests come before inFreeSpins_, so the way into and out of the free spins keeps
// its own picture whatever that flag holds at the time.
void VideoSlotWistrove::DrawReelPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (phase_ == PhaseFreeSpinsTriggered) {
        // The transition movie stands in for the plate (on its first frame until it starts).
        if (transitionMovie_) transitionMovie_->Draw(0.5f, 0.5f);
        return;
    }
    if (phase_ == PhaseFreeSpinsEnded) {
        Base::DrawReelPlate();
        // The free-spin plate lies over the normal one and thins out: after 500 ms its alpha is
        // 0.75, and from 2000 ms the normal plate alone is seen.
        const Varnix2DDrawOptions options = FadeOptions(1.0f - FadeProgress());
        if (draw && !freeSpinPlateTexture_.empty()) draw->DrawImage(freeSpinPlateTexture_, 0.5f, 0.5f, &options);
        return;
    }
    if (inFreeSpins_) {
        if (draw && !freeSpinPlateTexture_.empty()) draw->DrawImage(freeSpinPlateTexture_, 0.5f, 0.5f);
        return;
    }
    Base::DrawReelPlate();
}

// Uses the three animation slots after the symbols, in the order LoadStep fills them at stage 45,
// with points[0] to points[2] as their places.
void VideoSlotWistrove::DrawExtraAnimations() {
    SpriteAnimation& logo = animations_[SymbolCount];
    SpriteAnimation& bonusInfo = animations_[SymbolCount + 1];
    SpriteAnimation& scatterInfo = animations_[SymbolCount + 2];
    const VarnixPoint* points = layout_.extraAnimationPoints;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto drawLogo = [&](int frame, const Varnix2DDrawOptions* options) {
        if (logo.GetFrameCount() <= 0) return;
        // The logo's frame is chosen by the caller, not by time: 0 is the normal look and 1 the
        // free-spin look.
        logo.SetFrame(frame);
        logo.DrawAtPoint(points[0], options);
    };
    auto drawInfo = [&](const Varnix2DDrawOptions* options) {
        for (int i = 1; i <= 2; ++i) {
            SpriteAnimation& info = i == 1 ? bonusInfo : scatterInfo;
            if (info.GetFrameCount() <= 0) continue;
            info.Update();
            info.DrawAtPoint(points[i], options);
        }
    };
    auto drawFreeSpinLabels = [&](const Varnix2DDrawOptions* options) {
        if (draw) {
            if (!freeSpinsBannerTexture_.empty())
                draw->DrawImageAtPoint(freeSpinsBannerTexture_, Pixel(154.0f, 30.0f), options);
            if (!freeSpinsRemainingTexture_.empty())
                draw->DrawImageAtPoint(freeSpinsRemainingTexture_, Pixel(820.5f, 30.0f), options);
        }
        if (freeSpinsLeftText_) {
            // The count is written anew at each draw, so added spins show without a separate
            // update.
            freeSpinsLeftText_->SetText(std::to_string(freeSpinsLeft_));
            freeSpinsLeftText_->Draw(options);
        }
    };
    const float x = FadeProgress();
    const Varnix2DDrawOptions fadingOut = FadeOptions(1.0f - x);
    const Varnix2DDrawOptions fadingIn = FadeOptions(x);
    if (phase_ == PhaseFreeSpinsTriggered) {
        drawInfo(&fadingOut);
    } else if (phase_ == PhaseFreeSpinsEnded) {
        // Two logo frames are drawn on the same point with alphas that add up to 1, for example
        // 0.75 and 0.25 after 500 ms, which blends one look into the other.
        drawLogo(1, &fadingOut);
        drawLogo(0, &fadingIn);
        drawFreeSpinLabels(&fadingOut);
        drawInfo(&fadingIn);
    } else if (inFreeSpins_) {
        drawLogo(1, nullptr);
        drawFreeSpinLabels(nullptr);
    } else {
        drawLogo(0, nullptr);
        drawInfo(nullptr);
    }
}

void VideoSlotWistrove::DrawForeground() {
    // The flag keeps the overlay off the screen while the trigger shows, when the movie already
    // stands on its first frame.
    if (transitionPlaying_ && tornadoMovie_) tornadoMovie_->Draw(0.5f, 0.5f);
}
