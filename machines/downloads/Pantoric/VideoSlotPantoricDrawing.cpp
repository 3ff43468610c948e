// VideoSlotPantoric: the screen layers. The logo and info panels give way to the multiplier meter in
// free spins (fading over two seconds as the round starts and ends); the reel cells leave room for the
// growing wild and the gems' awards and carry the marker on marked stops; the full-reel wild's frames
// over reels 1 and 5; the gems in flight over everything.
#include "machines/downloads/Pantoric/VideoSlotPantoric.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "slots/video/VideoSlotEnums.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace T = VideoSlotPantoricTables;

namespace {

Varnix2DDrawOptions WithAlpha(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = std::clamp(alpha, 0.0f, 1.0f);
    return options;
}

} // namespace

float VideoSlotPantoric::PlateFade() const {
    return std::clamp(T::PlateFadePerMs * static_cast<float>(GetTimeInState()), 0.0f, 1.0f);
}

void VideoSlotPantoric::DrawExtraAnimations() {
    if (!inFreeSpins_ && phase_ != PhaseFreeSpinsTriggered && phase_ != PhaseFreeSpinsEnded) {
        VideoSlotMachine::DrawExtraAnimations();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const float fade = PlateFade();
    // The meter's alpha and the info panels' by the phase: the meter comes in as the round starts
    // and goes as it ends.
    float meterAlpha = 1.0f;
    float infoAlpha = 0.0f;
    if (phase_ == PhaseFreeSpinsTriggered) {
        meterAlpha = fade;
        infoAlpha = 1.0f - fade;
    } else if (phase_ == PhaseFreeSpinsEnded) {
        meterAlpha = 1.0f - fade;
        infoAlpha = fade;
    }
    SpriteAnimation& logo = animations_[SymbolCount];
    if (logo.GetFrameCount() > 0) {
        logo.Update();
        logo.DrawAtPoint(layout_.extraAnimationPoints[0]);
    }
    if (infoAlpha > 0.0f)
        for (int i = 1; i <= 2; ++i) {
            SpriteAnimation& info = animations_[SymbolCount + i];
            if (info.GetFrameCount() <= 0) continue;
            info.Update();
            const Varnix2DDrawOptions options = WithAlpha(infoAlpha);
            info.DrawAtPoint(layout_.extraAnimationPoints[i], &options);
        }
    const Varnix2DDrawOptions options = WithAlpha(meterAlpha);
    if (draw) draw->DrawImage(meterTexture_, T::InfoPositions[0][0], T::InfoPositions[0][1], &options);
    if (multiplierText_) {
        multiplierText_->SetText(std::to_string(multiplier_) + ":");
        multiplierText_->Draw(&options);
    }
}

void VideoSlotPantoric::DrawReelSymbols() {
    // Cells the features stand over are left out: the special wilds while the wild grows or stands,
    // a gem's target once its award shows.
    std::vector<std::pair<ReelCell*, int32_t>> hidden;
    auto hide = [&hidden](ReelCell& cell) {
        hidden.emplace_back(&cell, cell.state);
        cell.state = CellHidden;
    };
    const bool awardsShow = gemsDone_ || inGameBonusStep_ == 3;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < T::CellCount; ++cell) {
            ReelCell& c = liveReels_[reel].cells[cell];
            if ((wildShown_ || inGameBonusStep_ == 2) && c.symbol == T::SymbolSpecialWild && c.state != CellHidden) {
                hide(c);
                continue;
            }
            if (!awardsShow) continue;
            for (const auto& thrower : gems_)
                for (const PantoricGemThrow& gem : thrower)
                    if ((gem.state == GemAwarded || (!gemsDone_ && gem.state == GemShattering)) &&
                        gem.targetReel == reel && gem.targetRow == cell && c.state != CellHidden)
                        hide(c);
        }
    VideoSlotMachine::DrawReelSymbols();
    for (auto& [cell, state] : hidden)
        cell->state = state;

    // In free spins the marker stands over a marked stop's cell, also while the reels turn.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || !inFreeSpins_) return;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < T::CellCount; ++cell) {
            const ReelCell& c = liveReels_[reel].cells[cell];
            if (!IsCellMarked(reel, cell)) continue;
            // At rest only the window's cells show; turning, every cell passes through it.
            if (liveReels_[reel].motion == ReelIdle && (cell < 1 || cell > T::RowCount)) continue;
            if (c.state != CellShown && c.state != CellHighlighted && c.state != CellFadingOut) continue;
            const float y = layout_.cellCentres[reel][cell].y + liveReels_[reel].scrollOffset;
            draw->DrawImage(markerTexture_, layout_.cellCentres[reel][cell].x, y);
        }
}

void VideoSlotPantoric::DrawWildFrames() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const int frame = std::clamp(wildFrame_, 0, T::WildFrameCount - 1);
    for (int row = 1; row <= T::RowCount; ++row)
        for (int reel : T::OuterReels)
            if (liveReels_[reel].cells[row].symbol == T::SymbolSpecialWild)
                draw->DrawImage(wildFrameNames_[row - 1][frame], layout_.cellCentres[reel][2].x,
                                layout_.cellCentres[reel][2].y);
}

void VideoSlotPantoric::DrawReelOverlay() {
    if (wildShown_ || inGameBonusStep_ == 2) DrawWildFrames();
}

void VideoSlotPantoric::DrawInGameBonusScreen() {
    // The reel screen's layers; the wild's frames come in through DrawReelOverlay, the gems through
    // DrawForeground.
    DrawStandardInGameBonusScreen(*this);
}

void VideoSlotPantoric::DrawGemThrows() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (const auto& thrower : gems_)
        for (const PantoricGemThrow& gem : thrower) {
            if (gem.state == GemIdle || gem.state == GemWaiting || gem.targetReel < 0) continue;
            const VarnixPoint cell = layout_.cellCentres[gem.targetReel][gem.targetRow];
            const float tx = cell.x;
            const float ty = cell.y + T::GemDrawOffsetY;
            const std::string& gemFrame = gemFrameNames_[std::clamp(gem.gemFrame, 0, T::GemFrames - 1)];
            const std::string& award =
                awardFrameNames_[std::clamp(gem.award, 0, T::AwardKinds - 1)][std::clamp(gem.awardFrame, 0, T::AwardFrames - 1)];
            switch (gem.state) {
            case GemFlyingIn:
                draw->DrawImage(gemFrame, gem.currentX, gem.currentY + T::GemDrawOffsetY);
                break;
            case GemResting:
                draw->DrawImage(gemFrame, tx, ty);
                break;
            case GemStruck:
                draw->DrawImage(gemFrame, tx, ty);
                draw->DrawImage(strikerFrameNames_[std::clamp(gem.strikerFrame, 0, T::StrikerFrames - 1)], gem.currentX,
                                gem.currentY);
                break;
            case GemShattering:
                draw->DrawImage(award, tx, ty);
                draw->DrawImage(shatterFrameNames_[std::clamp(gem.gemFrame, 0, T::ShatterFrames - 1)], tx, ty);
                break;
            case GemAwarded:
                draw->DrawImage(award, tx, ty);
                break;
            default:
                break;
            }
        }
}

void VideoSlotPantoric::DrawForeground() {
    if (!inFreeSpins_) return;
    // After the bonus the awards keep turning on the reel screen.
    if (phase_ != featurePhases_.inGameBonus) UpdateGemThrows();
    if (phase_ == PhaseFreeSpinsEnded || screen_ == ScreenPayCharts) return;
    DrawGemThrows();
}
