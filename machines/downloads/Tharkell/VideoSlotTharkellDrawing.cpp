// VideoSlotTharkell: the reel plate of the rounds with their counters, the held wild reel, the
// Special's overlay and the banners of the introduction, and the offset symbol animations.
#include "machines/downloads/Tharkell/VideoSlotTharkell.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixTextArea.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotTharkellTables;

namespace {

Varnix2DDrawOptions AlphaOptions(float alpha) {
    Varnix2DDrawOptions options;
    // Callers pass tween progress and time fractions directly, so the range is enforced here once.
    options.alpha = std::clamp(alpha, 0.0f, 1.0f);
    return options;
}

// Where the offset animations stand from their cell's centre (normalised).
constexpr float RaptorOffsetX = 0.0244140625f;
constexpr float WildOffsetX = 0.048828125f;
// As fractions these are 50/1024 across and -50/768 down the screen: the same 50 units on each
// axis of a 1024 by 768 layout.
constexpr float WildOffsetY = -0.065104164f;
// The Special's overlay from its cell's centre.
constexpr float OverlayOffsetX = 0.00390625f;
constexpr float OverlayOffsetY = 0.048177083f;
constexpr VarnixPoint FreeSpinBannerAt{0.5f, 0.28645834f};
constexpr VarnixPoint KindBannerAt{0.5f, 0.3346354f};

} // namespace

// Draws the plate of the current kind with its counters at one alpha, so that they fade together.
// The options live on the stack and are passed by pointer to each draw call.
void VideoSlotTharkell::DrawRoundPlate(float alpha) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const Varnix2DDrawOptions options = AlphaOptions(alpha);
    // The kind indexes the plate names, so it is clamped to the array.
    const int kind = std::clamp<int32_t>(roundKind_, 0, T::RoundKindCount - 1);
    draw->DrawImage(bonusReelPlateNames_[kind], 0.5f, 0.5f, &options);
    if (freeSpinsLeftText_) {
        // The text is set again on each draw, so the counter follows freeSpinsLeft_ without any
        // other code having to update it.
        freeSpinsLeftText_->SetText(std::to_string(freeSpinsLeft_));
        freeSpinsLeftText_->Draw(&options);
    }
    if (kind == T::IncreasingXSpins && multiplierText_) {
        // A multiplier of 4 gives the text "4:". The colon comes right after '9' in ASCII, and the
        // number font is loaded with '0' as its first character.
        multiplierText_->SetText(std::to_string(freeSpinMultiplier_) + ":");
        multiplierText_->Draw(&options);
    }
}

void VideoSlotTharkell::DrawReelPlate() {
    // The introduction runs before inFreeSpins_ is set, so it needs its own branch; otherwise the
    // base plate would show through all its stages.
    if (phase_ == PhaseFreeSpinsTriggered && !inFreeSpins_) {
        if (freeSpinIntroStage_ < 2) {
            VideoSlotMachine::DrawReelPlate();
        } else if (freeSpinIntroStage_ == 2) {
            // The base plate stays underneath while the round's plate fades in over it. From stage
            // 3 the round's plate is opaque and is drawn alone.
            VideoSlotMachine::DrawReelPlate();
            DrawRoundPlate(bannerTween_.GetProgress());
        } else {
            DrawRoundPlate(1.0f);
        }
        return;
    }
    if (phase_ == PhaseFreeSpinsEnded) {
        VideoSlotMachine::DrawReelPlate();
        // The factor 0.0005 per millisecond is 1/2000, matching FreeSpinsEndFadeMs: at 500 ms the
        // alpha is 0.75 and at 2000 ms it is 0. Change the two together.
        DrawRoundPlate(1.0f - std::clamp(static_cast<float>(GetTimeInState()) * 0.0005f, 0.0f, 1.0f));
        return;
    }
    if (inFreeSpins_) {
        DrawRoundPlate(1.0f);
        return;
    }
    VideoSlotMachine::DrawReelPlate();
}

void VideoSlotTharkell::DrawWildReel(float alpha) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const Varnix2DDrawOptions options = AlphaOptions(alpha);
    const int frame = std::clamp<int32_t>(wildReelFrame_, 0, T::WildReelFrameCount - 1);
    // The frame is centred on reel 3, row 2, the middle of the three visible rows, because one
    // tall image covers the whole reel.
    draw->DrawImageAtPoint(wildReelFrameNames_[frame], layout_.cellCentres[2][2], &options);
}

void VideoSlotTharkell::DrawReelOverlay() {
    if (roundKind_ == T::ReelThreeWildSpins) {
        if (phase_ == PhaseFreeSpinsTriggered && !inFreeSpins_) {
            // The same tween drives the banners in stage 2 and this fade in stage 3, so its
            // progress only has meaning together with the stage.
            if (freeSpinIntroStage_ == 3) DrawWildReel(bannerTween_.GetProgress());
        } else if (phase_ == PhaseFreeSpinsEnded) {
            DrawWildReel(1.0f - std::clamp(static_cast<float>(GetTimeInState()) * 0.0005f, 0.0f, 1.0f));
        } else if (inFreeSpins_) {
            DrawWildReel(1.0f);
        }
    }
    // From the right-most reel leftwards, so that the animations of the left overlap the right.
    const bool skipReelThree = IsReelThreeHeld();
    // Walks the animated cells once for each call, so that symbols can be layered by kind. In a
    // held-wild round reel 3 is left out, since the tall wild covers its cells.
    auto pass = [&](auto drawCell) {
        for (int reel = std::min<int>(reelCount_, MaxReels) - 1; reel >= 0; --reel) {
            if (skipReelThree && reel == 2) continue;
            for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
                const ReelCell& cell = liveReels_[reel].cells[row];
                if (cell.state == CellAnimated) drawCell(cell.symbol, layout_.cellCentres[reel][row]);
            }
        }
    };
    // Raptors get the first pass and wilds the second, so a wild is drawn over a neighbouring
    // Raptor whatever their reels.
    pass([this](int symbol, const VarnixPoint& centre) {
        SpriteAnimation& raptor = animations_[T::SymbolRaptor];
        if (symbol == T::SymbolRaptor && raptor.GetFrameCount() > 0)
            raptor.DrawAtPoint(VarnixPoint{centre.x + RaptorOffsetX, centre.y});
    });
    pass([this](int symbol, const VarnixPoint& centre) {
        if (symbol != T::SymbolWild && symbol != T::SymbolWildSkel) return;
        SpriteAnimation& wild = animations_[symbol];
        if (wild.GetFrameCount() > 0) wild.DrawAtPoint(VarnixPoint{centre.x + WildOffsetX, centre.y + WildOffsetY});
    });
}

void VideoSlotTharkell::DrawForeground() {
    if (phase_ != PhaseFreeSpinsTriggered || inFreeSpins_) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // A frame number at or past the count means that the overlay has finished, and nothing is
    // drawn.
    if (specialOverlayFrame_ < T::SpecialOverlayFrameCount) {
        const std::string& frame = specialOverlayFrameNames_[std::max<int32_t>(specialOverlayFrame_, 0)];
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
            // The overlay belongs to the Special itself, so it is placed on whichever row of reel
            // 3 the symbol landed.
            if (!IsFreeSpinSymbol(liveReels_[2].cells[row].symbol)) continue;
            const VarnixPoint& centre = layout_.cellCentres[2][row];
            draw->DrawImage(frame, centre.x + OverlayOffsetX, centre.y + OverlayOffsetY);
        }
    }
    if (freeSpinIntroStage_ == 2) {
        // Uses the same progress as DrawRoundPlate in stage 2, so banners and plate appear
        // together.
        const Varnix2DDrawOptions options = AlphaOptions(bannerTween_.GetProgress());
        draw->DrawImageAtPoint(freeSpinBannerName_, FreeSpinBannerAt, &options);
        draw->DrawImageAtPoint(kindBannerNames_[std::clamp<int32_t>(roundKind_, 0, T::RoundKindCount - 1)],
                               KindBannerAt, &options);
    }
}

void VideoSlotTharkell::DrawSymbolAnimation(int animation, int reel, int row) {
    // DrawReelOverlay draws these three with their offsets; letting the base draw them too would
    // show each one twice.
    if (animation == T::SymbolRaptor || animation == T::SymbolWild || animation == T::SymbolWildSkel) return;
    if (reel == 2 && IsReelThreeHeld()) return;
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}
