// VideoSlotTalvessin: the reel screen's bolts, overlay frames and electric ambience, and the potion
// bonus screen.
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <string>

namespace T = VideoSlotTalvessinTables;

namespace {

// The tables give points in pixels of the 1024 x 768 basis, while the draw calls take fractions of
// the screen: (512, 384) becomes (0.5, 0.5).
VarnixPoint At(const float* point) {
    return VarnixPoint{point[0] / PixelBasisWidth, point[1] / PixelBasisHeight};
}

// An empty name draws nothing, so a texture member that its loading stage has not filled yet is
// passed over.
void DrawAt(const std::string& name, const float* point, float alpha = 1.0f) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || name.empty()) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImageAtPoint(name, At(point), &options);
}

void DrawMovie(const std::unique_ptr<VarnixBinkVideo>& movie, const float* point) {
    if (movie) movie->DrawAtPoint(At(point));
}

// The text is set again at each draw, so the caller's numbers are the only state and an area never
// needs refreshing when a total changes.
void DrawArea(VarnixTextArea* area, const std::string& text, float scale = 1.0f, float alpha = 1.0f) {
    if (!area) return;
    area->SetText(text);
    Varnix2DDrawOptions options;
    options.scale = scale;
    options.alpha = alpha;
    area->Draw(&options);
}

} // namespace

// --- the reel screen ----------------------------------------------------------------------------------------

void VideoSlotTalvessin::UpdateReelFeature() {
    const uint32_t now = timeGetTime();
    VarnixSample* ambience = ownSamples_[SampleElectricAmbience].get();
    if (screen_ == ScreenReels) {
        // The flag marks the change of screen: each fade starts once on entering or leaving the
        // reels, not on every frame. It is kept even when the sample is missing.
        if (!ambiencePlaying_) {
            if (ambience) ambience->FadeIn(static_cast<int>(T::AmbienceFadeInMs), 100, FadeInPlayLooped);
            ambiencePlaying_ = 1;
        }
    } else if (ambiencePlaying_) {
        if (ambience) ambience->FadeOut(static_cast<int>(T::AmbienceFadeOutMs), -1, FadeEndPause);
        ambiencePlaying_ = 0;
    }
    for (int bolt = 0; bolt < T::BoltCount; ++bolt) {
        // The unsigned subtraction gives the right elapsed time even when the clock wraps: a start
        // of 0xFFFFFF00 and a now of 0x100 give 512 ms. Widening to 64 bits then allows a
        // comparison with the signed duration.
        if (static_cast<int64_t>(now - boltTimerStart_[bolt]) <= boltDuration_[bolt]) continue;
        if (boltVisible_[bolt]) {
            boltVisible_[bolt] = 0;
            // The low two bits plus one give 1 to 4 steps, drawn anew for each period, so the
            // bolts drift apart instead of flashing together.
            boltDuration_[bolt] = static_cast<int32_t>(((RandomUInt32() & 3u) + 1u) * T::BoltHiddenStepMs);
        } else {
            boltVisible_[bolt] = 1;
            // Bolts keep switching behind the other screens, but only the reel screen hears them.
            if (screen_ == ScreenReels) {
                // The remainder picks one of samples 18 to 20: a draw of 7 leaves 1 and plays 19.
                const int zap = SampleZapFirst + static_cast<int>(RandomUInt32() % 3);
                if (VarnixSample* sample = ownSamples_[zap].get()) sample->Play(100);
            }
            boltDuration_[bolt] = static_cast<int32_t>(((RandomUInt32() & 3u) + 1u) * T::BoltShownStepMs);
        }
        // The next period counts from now, not from the moment it was due, so a long pause causes
        // one switch and no burst of catching up.
        boltTimerStart_[bolt] = now;
    }
    if (now - reelOverlayFrameTime_ > T::OverlayFrameMs) {
        reelOverlayFrame_ = reelOverlayFrame_ == 0 ? 1 : 0;
        reelOverlayFrameTime_ = now;
    }
}

void VideoSlotTalvessin::DrawReelOverlay() {
    for (int bolt = 0; bolt < T::BoltCount; ++bolt)
        if (boltVisible_[bolt]) DrawAt(boltTextures_[bolt], T::BoltPoints[bolt]);
    // Drawn last, so that the overlay lies over the bolts.
    DrawAt(reelOverlayTextures_[reelOverlayFrame_], T::ReelOverlayPoint);
}

// --- the potion bonus ---------------------------------------------------------------------------------------

void VideoSlotTalvessin::DrawTotals() {
    DrawArea(moneyTotalText_.get(), std::to_string(moneyTotal_), T::TotalScale);
    // No multiplier is shown until one is collected, which matches a round paying its credits
    // alone until then. The colon is a glyph of the bonus font, the one after '9'.
    if (multiplierTotal_ > 0)
        DrawArea(multiplierTotalText_.get(), std::to_string(multiplierTotal_) + ":", T::TotalScale);
}

void VideoSlotTalvessin::DrawBeakerValue(int beaker, bool picked, float alpha) {
    VarnixTextArea* area = beakerValueTexts_[beaker].get();
    if (!area) return;
    // One area serves a beaker both as the pick and as one of the others, so the font has to be
    // chosen at each draw.
    area->SetFont(picked ? bonusFont_.get() : revealedFont_.get());
    DrawArea(area, BeakerValueText(beaker), 1.0f, alpha);
}

void VideoSlotTalvessin::DrawBonusGameScreen() {
    if (!GetVarnix2DDrawManager()) return;
    // Called before the early returns below, or the introduction and the result would never be
    // registered.
    RegisterBonusControls();
    if (bonusState_ == BonusIntro) {
        DrawAt(bonusIntroTexture_, T::ScreenCentre);
        return;
    }
    if (bonusState_ == BonusExplosion || bonusState_ == BonusResult) {
        DrawMovie(explosionMovie_, T::ScreenCentre);
        // During the explosion the win waits for the movie's text frame. A missing or finished
        // movie shows it at once, so the win cannot stay hidden.
        const bool shown = bonusState_ == BonusResult || !explosionMovie_ || !explosionMovie_->IsPlaying() ||
                           explosionMovie_->GetCurrentFrame() >= T::ExplosionTextFrame;
        if (shown) {
            DrawArea(bonusWinText_.get(), std::to_string(bonusGameTotal_));
            DrawTotals();
        }
        return;
    }
    // From here the order is back to front: the lever lies between plate and overlay, and the
    // movies and texts drawn later cover both.
    DrawAt(bonusPlateTexture_, T::ScreenCentre);
    DrawMovie(leverMovie_, T::LeverPoint);
    DrawAt(bonusOverlayTexture_, T::ScreenCentre);
    DrawMovie(voltageMovie_, T::VoltagePoint);
    DrawTotals();
    // The selection is -1 while no beaker is chosen, so it is checked before it serves as an
    // index.
    if (bonusState_ == BonusDrip && selectedBeaker_ >= 0) DrawMovie(dripMovies_[selectedBeaker_], T::DripPoint);
    if (bonusState_ == BonusMix) DrawMovie(mixMovies_[currentMix_], T::MixPoint);
    DrawMovie(burnerMovie_, T::BurnerPoint);
    if (bonusState_ == BonusInstructions) DrawAt(instructionsTexture_, T::InstructionsPoint);
    if (bonusState_ == BonusChoose) {
        DrawAt(selectBeakerTexture_, T::SelectBeakerPoint);
        if (selectedBeaker_ >= 0)
            DrawAt(beakerHighlightTextures_[selectedBeaker_], T::BeakerHighlightPoints[selectedBeaker_]);
    }
    // The values below are drawn relative to the picked beaker, so without a pick there is nothing
    // to reveal.
    if (selectedBeaker_ < 0) return;
    if (bonusState_ == BonusRevealPicked) {
        DrawBeakerValue(selectedBeaker_, true, revealFade_.GetProgress());
    } else if (bonusState_ == BonusRevealOthers || bonusState_ == BonusValueFlies) {
        // The pick has already faded in and stays at full strength while the others follow: at a
        // progress of 0.25 it is drawn at 1.0 and the other four at 0.25. While the value flies
        // all are at 1.0.
        const float alpha = bonusState_ == BonusRevealOthers ? revealFade_.GetProgress() : 1.0f;
        for (int b = 0; b < T::BeakerCount; ++b)
            DrawBeakerValue(b, b == selectedBeaker_, b == selectedBeaker_ ? 1.0f : alpha);
    }
}

void VideoSlotTalvessin::RegisterBonusControls() {
    // With the insta-spin on, the round is not waiting for clicks, so no control is offered.
    if (!ControlRegistry::IsCollecting() || !IsBonusRunning() || Insta()) return;
    // The introduction, the instructions and the result go on at a click anywhere (each under a name
    // of its own, as one click leaves the next on the same moment); while a beaker is to be chosen,
    // each beaker (painted into the bonus plate).
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case BonusIntro:
        ControlRegistry::Register(this, "Introduction", wholeScreen, bonusIntroTexture_);
        break;
    case BonusInstructions:
        ControlRegistry::Register(this, "Instructions", wholeScreen, instructionsTexture_);
        break;
    case BonusChoose:
        for (int b = 0; b < T::BeakerCount; ++b) {
            // These rectangles are passed on undivided: they are already fractions of the screen
            // like wholeScreen, unlike the pixel rectangles of the text areas. Names count from 1,
            // indices from 0.
            const float* r = T::BeakerRects[b];
            ControlRegistry::RegisterPaintedPixels(this, "Beaker " + std::to_string(b + 1),
                                                   VarnixRect{r[0], r[1], r[2], r[3]}, {bonusPlateTexture_});
        }
        break;
    case BonusResult:
        ControlRegistry::Register(this, "Result", wholeScreen,
                                  explosionMovie_ ? explosionMovie_->GetTextureName() : std::string());
        break;
    default:
        break;
    }
}
