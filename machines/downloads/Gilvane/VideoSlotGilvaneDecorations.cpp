// VideoSlotGilvane: the decorations of the reel screen, none of which changes a pay: the arrows the
// animating wilds shoot, the cherub that flies up the screen, the banner that announces the free
// spins, and the heart's place in its cell. Positions are normalised on the 1024 x 768 screen.
#include "machines/downloads/Gilvane/VideoSlotGilvane.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"

namespace T = VideoSlotGilvaneTables;

namespace {

// An arrow leaves 88 px right of and 9 px above its cell's centre and flies off the right edge,
// 10 px higher for each reel it has to cross.
constexpr float ArrowStartDx = 0.0859375f;
constexpr float ArrowStartDy = -0.01171875f;
constexpr float ArrowEndX = 1.04150390625f;
constexpr float ArrowRisePerReel = 0.013020833f;
// The heart of the free spins: 5 px left of and 82 px below its cell's centre.
constexpr float HeartDx = -0.0048828125f;
constexpr float HeartDy = 0.10677084f;

} // namespace

// --- arrows ------------------------------------------------------------------------------------------------

void VideoSlotGilvane::ClearArrows() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < MaxReels; ++r) {
        for (int row = 0; row < ArrowRows; ++row) {
            arrowFlags_[r][row] = 0;
            arrowStartTimes_[r][row] = now;
        }
    }
}

void VideoSlotGilvane::OnSpinStarted() {
    ClearArrows();
}

// Each loop of an animating wild shoots one arrow: it leaves once the animation reaches frame 8, and
// the cell may shoot again once the animation is back at frame 0.
void VideoSlotGilvane::UpdateArrows() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < MaxReels; ++r) {
        for (int row = 1; row <= 3; ++row) {
            const ReelCell& cell = liveReels_[r].cells[row];
            if (cell.symbol != T::SymbolFreeSpinWild && cell.symbol != T::SymbolWild) continue;
            if (cell.state != CellAnimated) continue;
            const int frame = animations_[cell.symbol].GetCurrentFrame();
            if (!arrowFlags_[r][row] && frame >= ArrowLaunchFrame) {
                arrowFlags_[r][row] = 1;
                arrowStartTimes_[r][row] = now;
            } else if (arrowFlags_[r][row] && frame == 0) {
                arrowFlags_[r][row] = 0;
            }
        }
    }
}

bool VideoSlotGilvane::ArrowPoint(int reel, int row, uint32_t elapsed, VarnixPoint& at) const {
    if (reel < 0 || reel >= MaxReels || row < 0 || row >= CellsPerReel) return false;
    const int reelsToCross = MaxReels - reel;
    const float g = static_cast<float>(elapsed) / static_cast<float>(ArrowMsPerReel * reelsToCross);
    if (!(g < 1.0f)) return false;
    const VarnixPoint& centre = layout_.cellCentres[reel][row];
    at.x = (1.0f - g) * (centre.x + ArrowStartDx) + g * ArrowEndX;
    at.y = (centre.y + ArrowStartDy) - g * ArrowRisePerReel * static_cast<float>(reelsToCross);
    return true;
}

void VideoSlotGilvane::DrawArrows() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || arrowTextureName_.empty()) return;
    const uint32_t now = timeGetTime();
    for (int r = 0; r < MaxReels; ++r) {
        for (int row = 1; row <= 3; ++row) {
            if (!arrowFlags_[r][row]) continue;
            VarnixPoint at{};
            if (ArrowPoint(r, row, now - arrowStartTimes_[r][row], at)) draw->DrawImage(arrowTextureName_, at.x, at.y);
        }
    }
}

// --- the cherub ----------------------------------------------------------------------------------------------

void VideoSlotGilvane::PlaceCherub() {
    const float x = static_cast<float>(RandomUInt32() % 835 + 95) / 1024.0f;
    cherubTween_.SetPosition(x, CherubStartY);
}

void VideoSlotGilvane::ResetCherub() {
    const uint32_t now = timeGetTime();
    cherubFlying_ = 0;
    cherubFrame_ = 0;
    cherubFrameTime_ = now;
    PlaceCherub();
    cherubLandTime_ = now;
    cherubPause_ = static_cast<int32_t>(CherubRestMs);
}

void VideoSlotGilvane::StartCherubFlight() {
    cherubFlying_ = 1;
    cherubFrame_ = 0;
    cherubFrameTime_ = timeGetTime();
    PlaceCherub();
    cherubTween_.MoveTo(cherubTween_.x, CherubEndY, CherubFlightMs);
}

void VideoSlotGilvane::UpdateCherub() {
    const uint32_t now = timeGetTime();
    if (!cherubFlying_) {
        if (now - cherubLandTime_ > static_cast<uint32_t>(cherubPause_)) StartCherubFlight();
        return;
    }
    if (now - cherubFrameTime_ > CherubFrameMs) {
        cherubFrame_ = (cherubFrame_ + 1) % T::CherubFrames;
        cherubFrameTime_ = now;
    }
    if (cherubTween_.GetProgress() >= 1.0f) {
        cherubFlying_ = 0;
        cherubLandTime_ = now;
        cherubPause_ = static_cast<int32_t>(CherubRestMs);
    }
}

void VideoSlotGilvane::DrawCherub() {
    if (!cherubFlying_) return;
    cherubTween_.Update();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const std::string& frame = cherubFrameNames_[cherubFrame_];
    if (draw && !frame.empty()) draw->DrawImage(frame, cherubTween_.x, cherubTween_.y);
}

// --- the free-spin banner: 1000 ms in, 1000 ms still, 1000 ms out while the trigger shows ---------------

void VideoSlotGilvane::OnFreeSpinsTriggered() {
    const uint32_t now = timeGetTime();
    bannerRising_ = 1;
    bannerHolding_ = 0;
    bannerLeaving_ = 0;
    bannerFrame_ = 0;
    bannerFrameTime_ = now;
    bannerHoldStart_ = now;
    bannerTween_.SetPosition(BannerX, BannerStartY);
    bannerTween_.MoveTo(BannerX, BannerRestY, BannerMoveMs);
}

void VideoSlotGilvane::UpdateBanner() {
    const uint32_t now = timeGetTime();
    if (now - bannerFrameTime_ > BannerFrameMs) {
        bannerFrame_ = (bannerFrame_ + 1) % T::BannerFrames;
        bannerFrameTime_ = now;
    }
    if (bannerRising_) {
        if (bannerTween_.GetProgress() >= 1.0f) {
            bannerRising_ = 0;
            bannerHolding_ = 1;
            bannerHoldStart_ = now;
        } else {
            bannerTween_.Update();
        }
    } else if (bannerHolding_) {
        if (now - bannerHoldStart_ > BannerHoldMs) {
            bannerHolding_ = 0;
            bannerLeaving_ = 1;
            bannerHoldStart_ = now;
            bannerTween_.MoveTo(BannerX, BannerEndY, BannerMoveMs);
        }
    } else if (bannerLeaving_) {
        if (bannerTween_.GetProgress() < 1.0f) bannerTween_.Update();
    }
}

// --- the frame -----------------------------------------------------------------------------------------------

void VideoSlotGilvane::UpdateReelScreen() {
    UpdateCherub();
    if (phase_ == PhaseFreeSpinsTriggered) UpdateBanner();
}

void VideoSlotGilvane::DrawForeground() {
    UpdateArrows();
    DrawArrows();
    DrawCherub();
    if (phase_ != PhaseFreeSpinsTriggered) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const std::string& frame = bannerFrameNames_[bannerFrame_];
    if (draw && !frame.empty()) draw->DrawImage(frame, bannerTween_.x, bannerTween_.y);
}

void VideoSlotGilvane::DrawSymbolAnimation(int animation, int reel, int row) {
    if (!inFreeSpins_ || animation != T::SymbolHeart || reel < 0 || reel >= MaxReels || row < 0 ||
        row >= CellsPerReel) {
        VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
        return;
    }
    SpriteAnimation& heart = animations_[animation];
    if (heart.GetFrameCount() <= 0) return;
    const VarnixPoint& centre = layout_.cellCentres[reel][row];
    heart.DrawAtPoint(VarnixPoint{centre.x + HeartDx, centre.y + HeartDy});
}
