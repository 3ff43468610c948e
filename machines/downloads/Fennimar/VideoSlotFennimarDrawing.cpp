// VideoSlotFennimar: what the scoop stack shows. The cone slides in when free spins start and out when
// they end; each scoop drops onto its slot and splats; the count label stands on the top scoop; the
// "scoop spins" label pulses once when the reserve is granted; the morphs play on their cells; a full
// cone's bonus credits show on their cells.
#include "machines/downloads/Fennimar/VideoSlotFennimar.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotFennimarTables;

namespace {

// Keeps the free-spin stack's sprites and paints them. SetUpScoopStackSprites readies them at the
// trigger; then AdvanceMorph calls DropScoop, SplatScoop and SettleScoop in that order for one
// scoop, with scoopCount_ as the slot, and raises the count after the settle. These calls set
// textures, alpha and targets; UpdateReelScreen moves the sprites, and DrawForeground and
// DrawReelOverlay draw them. DrawInGameBonusScreen paints the whole screen while the morphs run.
std::string StackImage(const std::string& name) {
    return std::string(VideoSlotFennimar::ImageFolder) + name;
}

float StackX(float pixels) {
    return pixels / PixelBasisWidth;
}

float StackY(float pixels) {
    return pixels / PixelBasisHeight;
}

} // namespace

// The two phases are tested beside the flag so that the cone can slide in at the trigger and out
// at the end even if inFreeSpins_ is not set then.
bool VideoSlotFennimar::IsScoopStackShown() const {
    return inFreeSpins_ || phase_ == PhaseFreeSpinsTriggered || phase_ == PhaseFreeSpinsEnded;
}

void VideoSlotFennimar::SetUpScoopStackSprites() {
    scoopSpinsLabel_.SetTexture(StackImage("FreeSpins/ScoopSpinsText.png"));
    scoopSpinsLabel_.SetPosition(T::ScoopSpinsLabelPos[0], T::ScoopSpinsLabelPos[1]);
    scoopSpinsLabel_.SetAlpha(0.0f);
    cone_.SetTexture(StackImage("FreeSpins/BonusCone.png"));
    // The start position is set before MoveTo so that a new series slides in from ConeStart, not
    // from where the last one left the cone.
    cone_.SetPosition(StackX(T::ConeStart[0]), StackY(T::ConeStart[1]));
    cone_.MoveTo(StackX(T::ConeRest[0]), StackY(T::ConeRest[1]), 1500);
    for (int i = 0; i < T::MaxScoops; ++i) {
        scoopSprites_[i].SetTexture(StackImage(T::ScoopFirstFrames[T::FlavourCount - 1]));
        scoopSprites_[i].SetPosition(StackX(T::ScoopSlotX), T::ScoopWaitY);
        scoopSprites_[i].SetAlpha(0.0f);
    }
    for (auto& movie : scoopMovies_)
        if (movie) movie->ShowFrame(0);
}

void VideoSlotFennimar::DropScoop(int slot, int flavour) {
    if (slot < 0 || slot >= T::MaxScoops) return;
    VarnixMovingTexture& scoop = scoopSprites_[slot];
    scoop.SetTexture(StackImage(T::ScoopFirstFrames[flavour]));
    scoop.SetPosition(StackX(T::ScoopSlotX), T::ScoopWaitY);
    scoop.SetAlpha(1.0f);
    // The drop takes the drop step's time.
    scoop.MoveTo(StackX(T::ScoopSlotX), StackY(T::ScoopSlotY[slot]), MorphStepMs[ScoopDropping]);
}

// One movie per flavour serves all slots, so AdvanceMorph rewinds and starts it before this call.
// Without a movie the sprite keeps the still image from DropScoop.
void VideoSlotFennimar::SplatScoop(int slot, int flavour) {
    if (slot < 0 || slot >= T::MaxScoops) return;
    if (VarnixBinkVideo* movie = scoopMovies_[flavour].get()) scoopSprites_[slot].SetBinkVideo(movie);
}

// Swaps the shared movie for a still, so a later scoop of the same flavour does not replay on this
// one. The slot position is set outright because FinishMorphsNow runs the steps with no frames
// between them for the drop to move in.
void VideoSlotFennimar::SettleScoop(int slot, int flavour) {
    if (slot < 0 || slot >= T::MaxScoops) return;
    scoopSprites_[slot].SetTexture(StackImage(T::ScoopLastFrames[flavour]));
    scoopSprites_[slot].SetPosition(StackX(T::ScoopSlotX), StackY(T::ScoopSlotY[slot]));
    scoopSprites_[slot].SetAlpha(1.0f);
}

void VideoSlotFennimar::ShowCreditTexts() {
    // A cell shows the total bet, not the whole win: 20 lines at 5 put 100 on each of three Bonus
    // cells, while CheckInGameBonusTrigger adds one win of 300. The cast widens the product before
    // it can pass 32 bits.
    const std::string text = std::to_string(static_cast<int64_t>(linesPlayed_) * betPerLine_);
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_ && row < T::CellsPerReel; ++row) {
            if (liveReels_[reel].cells[row].symbol != T::SymbolBonus) continue;
            if (VarnixTextArea* area = creditTexts_[reel][row].get()) area->SetText(text);
            creditSprites_[reel][row].FadeFromTo(0.0f, 1.0f, 500);
        }
}

// Fading from the current alpha keeps hidden texts at 0 and spares half-shown ones a jump.
void VideoSlotFennimar::FadeCreditTexts() {
    for (auto& reel : creditSprites_)
        for (VarnixMovingTexture& credit : reel)
            credit.FadeFromTo(credit.GetAlpha(), 0.0f, 1000);
}

void VideoSlotFennimar::SlideScoopStackOut() {
    cone_.MoveTo(StackX(T::ConeStart[0]), StackY(T::ConeStart[1]), 2000);
    for (int i = 0; i < scoopCount_ && i < T::MaxScoops; ++i)
        scoopSprites_[i].MoveTo(T::ScoopLeaveX, StackY(T::ScoopSlotY[i]), 2000);
    FadeCreditTexts();
}

void VideoSlotFennimar::UpdateReelScreen() {
    Base::UpdateReelScreen();
    if (!IsScoopStackShown()) return;
    cone_.Update();
    for (VarnixMovingTexture& scoop : scoopSprites_)
        scoop.Update();
    for (auto& reel : creditSprites_)
        for (VarnixMovingTexture& credit : reel)
            credit.Update();
    scoopSpinsLabel_.Update();
}

void VideoSlotFennimar::DrawForeground() {
    Base::DrawForeground();
    if (!IsScoopStackShown()) return;
    cone_.Draw();
    for (VarnixMovingTexture& scoop : scoopSprites_)
        scoop.Draw();
    if (scoopCount_ > 0) {
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        // With scoopCount_ at 3, FreeSpins3x.png stands on slot 2. A scoop still dropping is not
        // counted yet, so the label stays on the one below it. A count of 0 would give slot -1 and
        // is kept out above.
        const int slot = std::min(scoopCount_, T::MaxScoops) - 1;
        if (draw)
            draw->DrawImage(StackImage("FreeSpins/FreeSpins" + std::to_string(std::min(scoopCount_, T::MaxScoops)) + "x.png"),
                            StackX(T::ScoopSlotX), StackY(T::ScoopSlotY[slot]));
    }
    scoopSpinsLabel_.Draw();
}

void VideoSlotFennimar::DrawReelOverlay() {
    Base::DrawReelOverlay();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // scoopsFinished_ is set when the morphs end and cleared when the next spin starts, so the
    // finished scoops stay on their cells in between.
    if (draw && scoopsFinished_)
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= rows_ && row < T::CellsPerReel; ++row) {
                if (liveReels_[reel].cells[row].symbol != T::SymbolBonus) continue;
                const int flavour = cellFlavours_[reel][row];
                if (flavour < 0 || flavour >= T::FlavourCount) continue;
                draw->DrawImageAtPoint(StackImage(T::MorphLastFrames[flavour]), GetLayout().cellCentres[reel][row]);
            }
    for (auto& reel : creditSprites_)
        for (VarnixMovingTexture& credit : reel)
            if (credit.GetTextArea() && credit.GetAlpha() > 0.0f) credit.Draw();
}

void VideoSlotFennimar::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawReels();
    // Each Bonus cell of the spin: its symbol until it morphs, the morph, then the scoop it became.
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_ && row < T::CellsPerReel; ++row) {
            if (!morphPending_[reel][row]) continue;
            VarnixMovingTexture& cell = morphSprites_[reel][row];
            const bool morphing = scoopState_ == ScoopMorphing && reel == morphReel_ && row == morphRow_;
            if (!morphing && !morphDone_[reel][row]) continue;
            // UpdateReelScreen does not advance the morph sprites, so the running one is advanced
            // here; a finished cell holds a still image.
            if (morphing) cell.Update();
            // Loading gives these sprites a texture but no position, so it is taken from the
            // layout at each draw.
            cell.SetPositionToPoint(GetLayout().cellCentres[reel][row]);
            cell.Draw();
        }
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
