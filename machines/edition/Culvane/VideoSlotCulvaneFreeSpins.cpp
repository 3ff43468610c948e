// VideoSlotCulvane: the free spins' banner and icicles, the award screen that ends them and waits
// for the player, the logo's fades, and the teaser that crosses the screen now and then.
#include "machines/edition/Culvane/VideoSlotCulvane.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace {

// Stages the start and end of the free spins and runs the teaser's crossings. LoadFreeSpinAssets
// prepares the pictures, movies and award text over several calls, OnFreeSpinsTriggered brings in
// the banner and icicles, and OnFreeSpinsFinishing swaps them for the award screen. From then on
// freezeState_ holds the round: UpdateFreeSpinsEnded lets the base class go on only after
// DismissAwardScreen has run and the screen has faded out. The teaser is independent of this and
// alternates between a random wait and one crossing. Positions are fractions of the screen.
constexpr float BannerX = 0.5f;
constexpr float BannerY = 0.032552f;
constexpr float IciclesX = 0.508789f;
constexpr float IciclesY = 0.158854f;
constexpr float AwardX = 0.5f;
constexpr float AwardY = 0.347005f;
// Both ends lie outside the screen's 0 to 1 range, so a crossing starts and finishes past the
// edge.
constexpr float TeaserLeftX = -0.185547f;
constexpr float TeaserRightX = 1.193359f;
constexpr float TeaserY = 0.561198f;

} // namespace

// Does one step per call and then adds 5 to loadProgress_, so a case label has to be a multiple of
// 5 to be reached. Steps rely on earlier ones: 65 and 95 hand out the movies that 60 creates.
void VideoSlotCulvane::LoadFreeSpinAssets() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    switch (loadProgress_) {
    case 55:
        bannerImage_ = BannerImage;
        icicleImage_ = IcicleImage;
        if (draw) {
            draw->LoadTexture(bannerImage_, "General");
            draw->LoadTexture(icicleImage_, "General");
        }
        break;
    case 60:
        awardMovie_ = std::make_unique<VarnixBinkVideo>();
        awardMovie_->Open(std::string(FileFolder) + "Gfx/AwardScreen.bik", "CULVANEBinkAwardScreen", true);
        teaserMovie_ = std::make_unique<VarnixBinkVideo>();
        teaserMovie_->Open(std::string(FileFolder) + "Gfx/SasquatchWatch.bik", "CULVANEBinkSasquatchWatch", true);
        break;
    case 65:
        awardScreen_.SetBinkVideo(awardMovie_.get());
        awardScreen_.SetAlpha(0.0f);
        awardScreen_.SetPosition(AwardX, AwardY);
        break;
    case 70: {
        static const int Widths[10] = {40, 40, 40, 40, 40, 40, 40, 40, 40, 40};
        awardFont_ = std::make_unique<VarnixBitmapFont>();
        awardFont_->LoadFromImage(AwardFontImage, 10, 10, '0', Widths);
        awardText_ = std::make_unique<VarnixTextArea>();
        // The box is centred on the award point: 0.5 - 0.15 = 0.35 plus a width of 0.3 ends at
        // 0.65, and the height of 0.07 is split the same way.
        awardText_->Create(AwardX - 0.15f, AwardY - 0.035f, 0.3f, 0.07f);
        // The text area is given a plain pointer while awardFont_ keeps ownership, so replacing
        // the font means setting it here again.
        awardText_->SetFont(awardFont_.get());
        awardText_->SetAlignment(TextAlignCentre | TextAlignMiddle);
        awardText_->SetText(std::string());
        break;
    }
    case 95:
        InitTeaser();
        break;
    default:
        break;
    }
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}

// Empty until loading step 70 has created the text area.
std::string VideoSlotCulvane::GetAwardText() const {
    return awardText_ ? awardText_->GetText() : std::string();
}

// --- the banner, the icicles and the award screen --------------------------------------------------------

void VideoSlotCulvane::OnFreeSpinsTriggered() {
    // Falls back on the constant if loading step 55 has not set the name yet.
    banner_.SetTexture(bannerImage_.empty() ? std::string(BannerImage) : bannerImage_);
    banner_.SetPosition(BannerX, BannerY);
    banner_.SetAlpha(0.0f);
    banner_.PulseAlpha(0.0f, 1.0f, 500, 750, 500, true, 0);
    icicles_.SetTexture(icicleImage_.empty() ? std::string(IcicleImage) : icicleImage_);
    icicles_.SetPosition(IciclesX, IciclesY);
    icicles_.FadeFromTo(0.0f, 1.0f, 2000);
}

// Opens the award screen and sets FreezeAwardScreen, which makes OnFreeSpinInput and
// UpdateFreeSpinsEnded wait for its dismissal.
void VideoSlotCulvane::OnFreeSpinsFinishing() {
    freezeState_ = FreezeAwardScreen;
    banner_.StopAlphaPulse();
    // Starts from the alpha the pulse had reached, so the banner does not jump before it fades.
    banner_.FadeFromTo(banner_.GetAlpha(), 0.0f, 2000);
    icicles_.FadeFromTo(icicles_.GetAlpha(), 0.0f, 2000);
    awardScreen_.SetPosition(AwardX, AwardY);
    // Full alpha without a fade already meets the test in UpdateFreeSpinsEnded, which then
    // dismisses the screen with no click.
    if (developerMode_ && instaSpin_)
        awardScreen_.SetAlpha(1.0f);
    else
        awardScreen_.FadeFromTo(0.0f, 1.0f, AwardFadeMs);
    if (awardMovie_) {
        awardMovie_->ShowFrame(0);
        awardMovie_->Play(true);
    }
    if (awardText_) {
        awardText_->SetText(std::to_string(freeSpinTotal_));
        awardText_->SetCentre(AwardX, AwardY);
    }
    if (developerMode_) Platform::LogLine("Dev Mode: Culvane award screen " + std::to_string(freeSpinTotal_));
}

// Expects a fully shown screen, as the fade starts at 1; both callers check that. The state turns
// idle at once, while the picture still fades, and UpdateFreeSpinsEnded waits for the rest.
void VideoSlotCulvane::DismissAwardScreen() {
    freezeState_ = FreezeIdle;
    awardDismissedAt_ = timeGetTime();
    if (developerMode_ && instaSpin_)
        awardScreen_.SetAlpha(0.0f);
    else
        awardScreen_.FadeFromTo(1.0f, 0.0f, AwardFadeMs);
}

void VideoSlotCulvane::OnFreeSpinInput(GUIEvent event) {
    if (freezeState_ != FreezeAwardScreen) {
        VideoSlotMachine::OnFreeSpinInput(event);
        return;
    }
    // The award screen takes a click or a key once it has faded in.
    const bool press = event.eventCode == GUIEventClicked || event.eventCode == GUIEventLeftReleased ||
                       event.eventCode == GUIEventKeyReleased;
    // Events that come while the screen fades in are swallowed, so a click left over from the last
    // spin cannot skip the award.
    if (press && !awardScreen_.IsAnimating() && awardScreen_.GetAlpha() >= 1.0f) DismissAwardScreen();
}

// Moves the fades on before testing them; without these updates the award screen would never reach
// the alpha that lets it be dismissed or left.
void VideoSlotCulvane::UpdateFreeSpinsEnded() {
    if (awardMovie_) awardMovie_->Update();
    awardScreen_.Update();
    banner_.Update();
    icicles_.Update();
    if (freezeState_ == FreezeAwardScreen) {
        if (developerMode_ && instaSpin_ && !awardScreen_.IsAnimating() && awardScreen_.GetAlpha() >= 1.0f)
            DismissAwardScreen();
        return;
    }
    // Holds the base class back until the award screen is gone, so the round does not move on
    // behind a visible total.
    if (awardScreen_.IsAnimating() || awardScreen_.GetAlpha() > 0.0f) return;
    if (awardMovie_) awardMovie_->Stop();
    VideoSlotMachine::UpdateFreeSpinsEnded();
}

void VideoSlotCulvane::DrawForeground() {
    if (awardScreen_.GetAlpha() <= 0.0f) return;
    awardScreen_.Draw();
    // For the developers' check that every control is seen: the award screen, once faded in, goes on
    // at a click anywhere.
    if (ControlRegistry::IsCollecting() && freezeState_ == FreezeAwardScreen && !awardScreen_.IsAnimating() &&
        awardScreen_.GetAlpha() >= 1.0f && !(developerMode_ && instaSpin_))
        ControlRegistry::Register(this, "Continue", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f}, awardScreen_.GetTextureName());
    if (awardText_) {
        Varnix2DDrawOptions options;
        // The total is drawn separately from the movie, so it borrows the screen's alpha to fade
        // along with it.
        options.alpha = awardScreen_.GetAlpha();
        awardText_->Draw(&options);
    }
}

void VideoSlotCulvane::DrawExtraAnimations() {
    const float t = static_cast<float>(GetTimeInState());
    // A negative alpha means that neither fade applies; 0 is a real value, reached at the end of
    // the fade out.
    float alpha = -1.0f;
    // 0.0005 per millisecond makes a fade of 2000 ms: after 500 ms alpha is 0.75 here and 0.25 in
    // the fade in below.
    if (phase_ == PhaseFreeSpinsTriggered)
        alpha = 1.0f - std::min(1.0f, 0.0005f * t);
    else if (phase_ == PhaseFreeSpinsEnded)
        alpha = std::min(1.0f, 0.0005f * t);
    if (alpha >= 0.0f) {
        for (int i = 0; i < 2; ++i) {
            // The two extra animations are stored behind the symbols. UpdateReelMotion advances
            // only indexes below SymbolCount, so they are advanced here as they are drawn.
            SpriteAnimation& animation = animations_[SymbolCount + i];
            if (animation.GetFrameCount() <= 0) continue;
            animation.Update();
            Varnix2DDrawOptions options;
            options.alpha = alpha;
            animation.DrawAtPoint(layout_.extraAnimationPoints[i], &options);
        }
    } else if (!inFreeSpins_) {
        VideoSlotMachine::DrawExtraAnimations();
    }
    DrawTeaser();
}

// --- the teaser ----------------------------------------------------------------------------------------

void VideoSlotCulvane::InitTeaser() {
    if (teaserMovie_) {
        teaserMovie_->Stop();
        teaserMovie_->ShowFrame(0);
    }
    teaser_.SetBinkVideo(teaserMovie_.get());
    teaser_.SetAlpha(0.0f);
    teaserRunning_ = false;
    // The low three bits give 0 to 7, so the wait is 2 to 9 units.
    teaserWait_ = ((RandomUInt32() & 7u) + 2u) * TeaserWaitUnitMs;
    teaserStart_ = timeGetTime();
}

// Switches between waiting and crossing; UpdateReelMotion calls it, so the teaser moves on only
// while the reels are being updated.
void VideoSlotCulvane::UpdateTeaser() {
    const uint32_t now = timeGetTime();
    if (!teaserRunning_) {
        if (now - teaserStart_ > teaserWait_) {
            teaserRunning_ = true;
            teaser_.SetAlpha(1.0f);
            // One random bit picks the side; the run from right to left mirrors the picture.
            if (RandomUInt32() & 1u) {
                teaser_.SetFlipX(false);
                teaser_.SetPosition(TeaserLeftX, TeaserY);
                teaser_.MoveTo(TeaserRightX, TeaserY, TeaserCrossingMs);
            } else {
                teaser_.SetFlipX(true);
                teaser_.SetPosition(TeaserRightX, TeaserY);
                teaser_.MoveTo(TeaserLeftX, TeaserY, TeaserCrossingMs);
            }
            if (teaserMovie_) {
                teaserMovie_->ShowFrame(0);
                teaserMovie_->Play(true);
            }
        }
    } else if (!teaser_.IsMoving()) {
        // The crossing is over: the new wait counts from now, not from the start of the crossing.
        if (teaserMovie_) teaserMovie_->Stop();
        teaser_.SetAlpha(0.0f);
        teaserRunning_ = false;
        teaserWait_ = ((RandomUInt32() & 7u) + 2u) * TeaserWaitUnitMs;
        teaserStart_ = now;
    }
    teaser_.Update();
    if (teaserMovie_) teaserMovie_->Update();
}

void VideoSlotCulvane::DrawTeaser() {
    if (teaserRunning_) teaser_.Draw(101);
}
