// VideoSlotRavolet: what the machine adds to the engine's drawing of the reel window and the status
// line.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"

#include <algorithm>
#include <string>
#include <utility>

namespace T = VideoSlotRavoletTables;

void VideoSlotRavolet::DrawReelSymbols() {
    if (!inFreeSpins_ || emptyCellImage_.empty()) {
        VideoSlotMachine::DrawReelSymbols();
        return;
    }
    // The free-spin cop and prisoner of the spin that started the free spins have left their
    // cells: the engine's drawing shows the empty cell in their place.
    std::string& cop = textureNames_[TexSymbolFirst + T::SymbolFreeSpinCop];
    std::string& prisoner = textureNames_[TexSymbolFirst + T::SymbolFreeSpinPrisoner];
    std::string copImage = emptyCellImage_;
    std::string prisonerImage = emptyCellImage_;
    std::swap(cop, copImage);
    std::swap(prisoner, prisonerImage);
    VideoSlotMachine::DrawReelSymbols();
    std::swap(cop, copImage);
    std::swap(prisoner, prisonerImage);
}

void VideoSlotRavolet::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (phase_ == PhaseInGameBonusTriggered && featureKind_ == RavoletTowerBonus) {
        // The towers are announced: every other cell darkens over 2000 ms, the towers stay bright.
        if (!draw) return;
        Varnix2DDrawOptions options;
        options.alpha = std::clamp(static_cast<float>(GetTimeInState()) * 0.0005f, 0.0f, 1.0f);
        for (int r = 0; r < T::ReelCount; ++r)
            for (int row = 1; row <= rows_; ++row)
                if (!IsTower(liveReels_[r].cells[row].symbol))
                    draw->DrawImageAtPoint(darkenerImage_, layout_.cellCentres[r][row], &options);
        return;
    }
    if (!inFreeSpins_ || !markedCellShown_ || markedReel_ < 0 || markedReel_ >= T::ReelCount || markedRow_ < 1 ||
        markedRow_ > rows_)
        return;
    // The escaped prisoner on his marked cell, with the marked-cell bonus over him.
    const VarnixPoint& cell = layout_.cellCentres[markedReel_][markedRow_];
    if (prisonerTurnLeftMovie_) prisonerTurnLeftMovie_->DrawAtPoint(cell);
    if (markedCellText_) {
        markedCellText_->SetCentre(cell.x, cell.y);
        markedCellText_->SetText(std::to_string(markedCellBonus_) + "/");
        markedCellText_->Draw(nullptr);
    }
}

void VideoSlotRavolet::DrawSymbolAnimation(int animation, int reel, int row) {
    const bool tower = IsTower(animation);
    if (!tower && animation != T::SymbolScatter) {
        VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
        return;
    }
    if (reel < 0 || reel >= T::ReelCount || row < 0 || row >= CellsPerReel) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const VarnixPoint& cell = layout_.cellCentres[reel][row];
    const std::string& still = textureNames_[TexSymbolFirst + animation];
    // Towers never animate on the reels, nor do scatters before their pick is played.
    if (tower || !scatterCheckOff_) {
        if (draw) draw->DrawImageAtPoint(still, cell);
        return;
    }
    // The scatter pick of this spin has been played: the picked scatter stays on its movie's last
    // frame, the others are still; every scatter shows its reel's prize on its tag.
    const bool picked = reel == selection_;
    SpriteAnimation& movie = animations_[T::SymbolScatter];
    if (picked && movie.GetFrameCount() > 0) {
        movie.SetFrame(movie.GetFrameCount() - 1);
        movie.DrawAtPoint(cell);
    } else if (draw) {
        draw->DrawImageAtPoint(still, cell);
    }
    if (draw) draw->DrawImageAtPoint(prizeTagImage_, cell);
    VarnixTextArea* text = prizeTexts_[reel].get();
    if (!text) return;
    text->SetFont(picked ? awardFont_.get() : awardFontGrey_.get());
    text->SetCentre(cell.x, cell.y);
    text->SetText(std::to_string(scatterPrizes_[reel]) + "/");
    Varnix2DDrawOptions options;
    options.scale = PrizeTextScale;
    text->Draw(&options);
}

std::string VideoSlotRavolet::GetFreeSpinsRemainingText() {
    // This machine does not tell how many free spins remain: each escape adds one.
    return "Free Spins Remaining: ???";
}
