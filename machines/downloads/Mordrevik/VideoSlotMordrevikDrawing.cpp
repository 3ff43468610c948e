// VideoSlotMordrevik: the glowing weed of the sticky wilds and the reel frames over the reels, the
// weed growing over the wilds, the capsule over the reels, and the tripod bonus's street.
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"

#include <string>

namespace T = VideoSlotMordrevikTables;

namespace {

// Does nothing when there is no draw manager, so callers need no check of their own.
void DrawMordrevikImage(const std::string& name, float x, float y) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->DrawImage(name, x, y);
}

} // namespace

// Rows run from 1 to rows_, the cells in view, though the arrays hold CellRows entries per reel;
// row 0 is skipped.
void VideoSlotMordrevik::DrawReelOverlay() {
    for (int r = 0; r < MaxReels; ++r)
        for (int row = 1; row <= rows_; ++row)
            if (stickyWild_[r][row]) weedOverlays_[r][row].Draw();
    // The frames come last so that they cover the weed wherever the two overlap.
    DrawMordrevikImage(std::string(T::GfxFolder) + "Reelframes.png", T::ReelFramesX, T::ReelFramesY);
}

// Each call paints over the ones before it, so the order is the layering: the weed goes over the
// symbols but under the reel frames and paylines. One movie object is drawn at several cells, so
// the weed on all the wilds shows the same frame. The test is on the symbol alone, so a wild that
// is already sticky gets the movie too.
void VideoSlotMordrevik::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawReelSymbols();
    // The weed growing over every wild in view.
    if (VarnixBinkVideo* grow = weedGrowMovie_.get())
        for (int r = 0; r < MaxReels; ++r)
            for (int row = 1; row <= rows_; ++row)
                if (liveReels_[r].cells[row].symbol == T::SymbolWild) grow->DrawAtPoint(layout_.cellCentres[r][row]);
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
}

// There is one capsule movie per reel, and capsuleReel_ picks it. All are drawn at the screen
// centre, so the choice of movie, not the draw position, tells the reels apart. It covers the
// foreground but stays under the jackpot video and the hand pay.
void VideoSlotMordrevik::DrawExtraFeatureScreen() {
    DrawReelPlate();
    DrawExtraAnimations();
    DrawCaseBackground();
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
    // The capsule launching at its reel.
    if (VarnixBinkVideo* capsule = capsuleMovies_[capsuleReel_].get()) capsule->DrawAtPoint(VarnixPoint{0.5f, 0.5f});
    DrawJackpotVideo();
    DrawHandPay();
}

// Layers are painted from back to front, and both totals are written afresh from bonusGameTotal_
// on each draw.
void VideoSlotMordrevik::DrawBonusGameScreen() {
    DrawMordrevikImage(std::string(T::BonusFolder) + "BonusBackground.jpg", 0.5f, 0.5f);
    if (VarnixTextArea* total = runningTotalText_.get()) {
        total->SetText(std::to_string(bonusGameTotal_));
        Varnix2DDrawOptions options;
        options.alpha = total->GetAlpha();
        total->Draw(&options);
    }
    // The street, back row first; the back rubble between the rows.
    bool backRubbleDrawn = false;
    const size_t count = buildings_.size();
    for (size_t i = 0; i < count; ++i) {
        TripodBuilding& b = buildings_[i];
        if (!b.revealed) b.building.Draw();
        // Relies on buildings_ being sorted back row first: the first rise in y marks the end of
        // the back row. With y values 0.4, 0.4, 0.6 the rubble follows the second building. A
        // revealed building still counts here, so the rubble keeps its place as the street
        // empties. Testing i + 1 against count keeps the look-ahead inside the vector.
        if (!backRubbleDrawn && i < 10 && i + 1 < count && b.y < buildings_[i + 1].y) {
            DrawMordrevikImage(std::string(T::BonusFolder) + "Rubble.png", T::RubbleX, T::BackRubbleY);
            backRubbleDrawn = true;
        }
    }
    // Drawn before the tripod, which therefore covers the beam where they overlap; the shield and
    // the front rubble then go over the tripod.
    laserBeam_.Draw();
    // One frame counter serves both picture series, whose lengths differ (30 idle, 39 death), so
    // tripodFrame_ must suit the series that tripodAlive_ selects.
    const std::string tripod = tripodAlive_ ? "TripodIdle" : "TripodDeath";
    DrawMordrevikImage(std::string(T::BonusFolder) + tripod + FormatTwoDigits(tripodFrame_) + ".png", T::TripodX,
                       T::TripodY);
    shieldOverlay_.Draw();
    DrawMordrevikImage(std::string(T::BonusFolder) + "Rubble.png", T::RubbleX, T::FrontRubbleY);
    DrawMordrevikImage(std::string(T::BonusFolder) + "Total.png", T::TotalLabelX, T::TotalLabelY);
    // A second loop, so that no building, beam or rubble drawn above can hide a prize.
    for (TripodBuilding& b : buildings_)
        b.prizeTexture.Draw();
    messageTexture_.Draw();
    if (bonusState_ == TripodFinished)
        if (VarnixTextArea* finalText = finalTotalText_.get()) {
            finalText->SetText(std::to_string(bonusGameTotal_));
            Varnix2DDrawOptions options;
            // Sharing the message's alpha makes the final total fade together with it.
            options.alpha = messageTexture_.GetAlpha();
            finalText->Draw(&options);
        }
    RegisterTripodControls();
}

void VideoSlotMordrevik::RegisterTripodControls() {
    // IsBonusRunning also keeps out CapsuleMoviePlaying (11), which the capsules store in the same
    // bonusState_.
    if (!ControlRegistry::IsCollecting() || !IsBonusRunning() || (developerMode_ && (instaSpin_ || autoPlay_))) return;
    // The instructions go at a click anywhere; while picking, each building still standing (where
    // two overlap, the front one takes the click); the finished game once its congratulations are
    // fully shown.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case TripodInstructions:
        ControlRegistry::Register(this, "Instructions", wholeScreen, std::string(T::BonusFolder) + "Instructions.png");
        break;
    case TripodPicking:
        // Numbers come from the position in buildings_, so they do not shift as buildings fall:
        // with the third revealed, the next is still "Building 4". The picture file is counted
        // from 1 as well, so picture 5, the first big one, is "Bldg6.png".
        for (size_t i = 0; i < buildings_.size(); ++i) {
            const TripodBuilding& b = buildings_[i];
            if (b.revealed) continue;
            ControlRegistry::Register(this, "Building " + std::to_string(i + 1),
                                      GetBuildingHitRect(static_cast<int>(i)),
                                      std::string(T::BonusFolder) + "Bldg" + std::to_string(b.picture + 1) + ".png");
        }
        break;
    case TripodFinished:
        // An exact comparison: during the fade, at 0.99 for instance, nothing is registered.
        if (messageTexture_.GetAlpha() == 1.0f)
            ControlRegistry::Register(this, "Finish", wholeScreen, std::string(T::BonusFolder) + "Congrats.png");
        break;
    default:
        break;
    }
}
