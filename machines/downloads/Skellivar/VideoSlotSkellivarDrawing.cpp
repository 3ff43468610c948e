// VideoSlotSkellivar: the pick over the reels (the blinking scatters, the multiplier overlays, the
// reveal, the panel and the kernel), the BonusFarmer's animation over its cells, the doors over the
// reels, and the barn bonus round's screen.
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotSkellivarTables;

namespace {

// Without a draw manager this does nothing.
void DrawImageAt(const std::string& name, float x, float y) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->DrawImage(name, x, y);
}

} // namespace

void VideoSlotSkellivar::DrawSymbolAnimation(int animation, int reel, int row) {
    // The BonusFarmer's animation is drawn over its cells by DrawReelOverlay.
    if (animation == T::SymbolBonusFarmer) return;
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}

// Draws the farmer animations and, once a scatter is picked, the overlays of the reveal. Rows
// count from 1, and cellOverlays_ is one flat array indexed by reel * CellsPerReel + row. The
// overlays and the reveal sprite are updated here as well as drawn, so an extra call in a frame
// would update them twice.
void VideoSlotSkellivar::DrawReelOverlay() {
    for (int reel = 0; reel < reelCount_; ++reel)
        for (int row = 1; row <= rows_; ++row) {
            const ReelCell& cell = liveReels_[reel].cells[row];
            // The call names the base class to get past this class's override, which returns at
            // once for this symbol.
            if (cell.symbol == T::SymbolBonusFarmer && cell.state == CellAnimated)
                VideoSlotMachine::DrawSymbolAnimation(T::SymbolBonusFarmer, reel, row);
        }
    // With no pick there is nothing to reveal. The test also keeps the negative values out of the
    // array index at the end.
    if (pickedReel_ < 0 || pickedRow_ < 0) return;
    for (int reel = 0; reel < reelCount_; ++reel)
        for (int row = 1; row <= rows_; ++row) {
            // On the picked reel only the picked cell keeps its overlay: with row 2 picked, rows 1
            // and 3 of that reel are skipped, while the other reels draw all their rows.
            if (reel == pickedReel_ && row != pickedRow_) continue;
            VarnixMovingTexture& overlay = cellOverlays_[reel * T::CellsPerReel + row];
            overlay.Update();
            overlay.Draw();
        }
    revealSprite_.Update();
    revealSprite_.Draw();
    // Drawn a second time, without another update, so that the picked cell's overlay lies on top
    // of the reveal sprite.
    cellOverlays_[pickedReel_ * T::CellsPerReel + pickedRow_].Draw();
}

// The order of the calls is the order of the layers. The kernel comes last of the images, so it
// stays visible over the reels and the panel while it is dragged.
void VideoSlotSkellivar::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawReelSymbols();
    DrawSavedReels();
    DrawMeters();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    if (featureState_ == PickDragging && blinkOn_) {
        for (int reel = 0; reel < reelCount_; ++reel)
            for (int row = 1; row <= rows_; ++row) {
                if (liveReels_[reel].cells[row].symbol != T::SymbolScatter) continue;
                // The cell now held as the pick does not blink; the other scatters do, as long as
                // the kernel is being dragged.
                if (reel == pickedReel_ && row == pickedRow_) continue;
                const VarnixPoint centre = CellCentre(reel, row);
                DrawImageAt(pickTextures_[2], centre.x, centre.y);
            }
    }
    DrawReelOverlay();
    pickPanel_.Draw();
    kernel_.Draw();
    RegisterPickControls();
}

// Reports the kernel as something to drag and the scatter cells as the places to drop it. It does
// so only in PickWaiting, so nothing is registered once the drag has begun or while the machine
// plays itself.
void VideoSlotSkellivar::RegisterPickControls() {
    if (!ControlRegistry::IsCollecting() || PlaysItself() || featureState_ != PickWaiting) return;
    std::vector<ControlDrop> scatters;
    for (int reel = 0; reel < reelCount_; ++reel)
        for (int row = 1; row <= rows_; ++row) {
            if (liveReels_[reel].cells[row].symbol != T::SymbolScatter) continue;
            VarnixRect cell{};
            GetCellRect(cell, reel, row);
            // Reels count from 0 and rows from 1, so only the reel is raised by one: reel 0, row 2
            // becomes "Scatter 1-2".
            scatters.push_back(ControlDrop{"Scatter " + std::to_string(reel + 1) + "-" + std::to_string(row), cell});
        }
    ControlRegistry::RegisterDrag(this, "Corn kernel",
                                  VarnixRect{T::KernelRect[0], T::KernelRect[1], T::KernelRect[2], T::KernelRect[3]},
                                  {kernel_.GetTextureName()}, scatters);
}

// Closes the doors over the reels. DrawBonusGameScreen also calls this, but in
// RoundDoorsOpeningOnReels, where the state test fails and nothing is drawn.
void VideoSlotSkellivar::DrawForeground() {
    if (featureState_ == RoundDoorsClosing && doorsCloseMovie_) doorsCloseMovie_->DrawAtPoint(VarnixPoint{0.5f, 0.5f});
}

// Shows either the whole reel screen or the corn field, depending on the state, and then the door
// movies over it. The doors come after both branches because they must cover whatever was drawn.
void VideoSlotSkellivar::DrawBonusGameScreen() {
    if (featureState_ == RoundDoorsOpeningOnReels) {
        // The doors open on the reel screen.
        DrawReelPlate();
        DrawCaseBackground();
        DrawExtraAnimations();
        DrawCaseButtons();
        DrawUnderReelsHook();
        DrawReelSymbols();
        DrawSavedReels();
        DrawReelOverlay();
        DrawPaylines();
        DrawAfterPaylinesHook();
        DrawMeters();
        DrawStatusTexts();
        DrawOverlayImages();
        DrawInsertMoneyPanel();
        DrawPlayerFrames();
        DrawForeground();
        DrawJackpotVideo();
        DrawHandPay();
    } else {
        DrawImageAt(BonusImage("SkellivarBonusBKG.jpg"), 0.5f, 0.5f);
        DrawImageAt(BonusImage("BonusMeter.png"), T::MeterCentre[0], T::MeterCentre[1]);
        if (meterText_) {
            // The text is set again on each draw, so a prize credited to bonusGameTotal_ shows in
            // the next frame without any further call.
            meterText_->SetText(std::to_string(bonusGameTotal_));
            meterText_->Draw(nullptr);
        }
        // Relies on the order left by BuildCornField: stalks higher on the screen come first and
        // are overlapped by those in front.
        for (CornStalk& stalk : stalks_)
            stalk.sprite.Draw();
        for (BoostEffect& effect : boostEffects_) {
            if (effect.boost == T::BoostLove) {
                const float x = effect.sprite.x;
                // The wobble is in pixels and positions are fractions of the screen, hence the
                // division; on a basis of 1000, an offset of 50 would be 0.05. The old x is put
                // back after drawing, otherwise the offsets would pile up and disturb the sprite's
                // own movement.
                effect.sprite.x = x + effect.wobbleOffset / PixelBasisWidth;
                effect.sprite.Draw();
                effect.sprite.x = x;
            } else {
                effect.sprite.Draw();
            }
        }
        // Prizes are drawn over the stalks and particles, and the award sprites further down cover
        // the prizes.
        DrawSpriteRecords(prizePopUps_);
        dusterShadow_.Draw();
        selectionPopUp_.Draw();
        for (int i = 0; i < T::BoostCount; ++i) {
            boostSprites_[i].Draw();
            boostIcons_[i].Draw();
        }
        selectHint_.Draw();
        awardMovieSprite_.Draw();
        doubleLabel_.Draw();
        awardTextSprite_.Draw();
        doubleMarker_.Draw();
    }
    if ((featureState_ == RoundDoorsOpeningOnReels || featureState_ == RoundDoorsOpening) && doorsOpenMovie_)
        doorsOpenMovie_->DrawAtPoint(VarnixPoint{0.5f, 0.5f});
    if (featureState_ == RoundDoorsClosingOnField && doorsCloseMovie_)
        doorsCloseMovie_->DrawAtPoint(VarnixPoint{0.5f, 0.5f});
    RegisterRoundControls();
}

void VideoSlotSkellivar::RegisterRoundControls() {
    if (!ControlRegistry::IsCollecting() || PlaysItself()) return;
    // For the developers' check that every control is seen: what takes a click now. Each boost not
    // yet picked (on the field, or as its icon for the extra pick), the cursor ready and the award
    // at a click anywhere.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    auto rect = [](const float(&r)[4]) { return VarnixRect{r[0], r[1], r[2], r[3]}; };
    switch (featureState_) {
    case RoundPicking:
        // No boost is offered while the selection pop-up is still moving.
        if (selectionPopUp_.IsAnimating()) break;
        for (int i = 0; i < T::BoostCount; ++i)
            if (!picked_[i])
                ControlRegistry::Register(this, "Boost " + std::to_string(i + 1), rect(T::BoostPickRects[i]),
                                          boostSprites_[i].GetTextureName());
        break;
    case RoundExtraPick:
        // Uses the same picked_ flags as the normal picks, so the extra pick offers only boosts
        // that have not been used, now at their icon positions.
        for (int i = 0; i < T::BoostCount; ++i)
            if (!picked_[i])
                ControlRegistry::Register(this, "Boost icon " + std::to_string(i + 1), rect(T::BoostIconRects[i]),
                                          boostIcons_[i].GetTextureName());
        break;
    case RoundCursorReady:
        ControlRegistry::Register(this, "Continue", wholeScreen, selectHint_.GetTextureName());
        break;
    case RoundAward:
        // The award can be left only when a picked double has been applied and both the movie and
        // the text have come to rest.
        if ((doublePicked_ && !doubleApplied_) || awardMovieSprite_.IsAnimating() || awardTextSprite_.IsAnimating())
            break;
        ControlRegistry::Register(this, "Continue", wholeScreen, awardTextSprite_.GetTextureName());
        break;
    default:
        break;
    }
}
