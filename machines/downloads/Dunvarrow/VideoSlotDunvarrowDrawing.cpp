// VideoSlotDunvarrow's reel screen: the symbols with the low insignia's art of each reel, the full-reel
// wild overlays, the rims and the logo cross-fading with free spins, and the jets that fly off winning
// wilds.
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotDunvarrowTables;

namespace {

Varnix2DDrawOptions WithAlpha(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    return options;
}

// How far a fading cell's fade has run (a fade of no length has run its course).
float CellFade(const ReelCell& cell, uint32_t now) {
    if (cell.stateDuration <= 0) return 1.0f;
    // A cell 300 ms into a 400 ms fade gives 0.75. The clamp holds the result at 1 when a cell
    // stays in its fading state past the end.
    return std::clamp(static_cast<float>(now - cell.stateStart) / static_cast<float>(cell.stateDuration), 0.0f, 1.0f);
}

} // namespace

// An insignia with art per reel looks up its row as symbol minus SymAirForce1. An empty entry
// falls through to the shared symbol texture. A symbol out of range gives an empty name, which
// DrawReelSymbols takes as nothing to draw.
std::string VideoSlotDunvarrow::SymbolImageOnReel(int symbol, int reel) const {
    if (T::IsInsigniaWithReelArt(symbol) && reel >= 0 && reel < T::ReelCount) {
        const std::string& art = insigniaReelArt_[symbol - T::SymAirForce1][reel];
        if (!art.empty()) return art;
    }
    if (symbol < 0 || symbol >= SymbolCount) return std::string();
    return textureNames_[TexSymbolFirst + symbol];
}

// Outside the two transition phases the fade counts as finished and gives 1. Inside them it grows
// with the time in the state. It has no direction of its own, so callers flip it for the way back.
float VideoSlotDunvarrow::FreeSpinFade() const {
    if (phase_ != PhaseFreeSpinsTriggered && phase_ != PhaseFreeSpinsEnded) return 1.0f;
    return std::clamp(T::PlateFadePerMs * static_cast<float>(GetTimeInState()), 0.0f, 1.0f);
}

void VideoSlotDunvarrow::DrawReelSymbols() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    ReelWindow window;
    window.cellWidth = 130.0f / 1024.0f;
    window.cellHeight = 130.0f / 768.0f;
    for (int r = 0; r < T::ReelCount; ++r) {
        const ReelState& reel = liveReels_[r];
        // The window: three cells from half a cell above the first row's centre.
        window.top = layout_.cellCentres[r][1].y - window.cellHeight / 2.0f;
        // With cells 130 pixels high on a 768-pixel screen, the window runs from 65 pixels above
        // the first row's centre to 325 below it, 390 in all.
        window.bottom = window.top + 3.0f * window.cellHeight;
        for (int c = 0; c <= 4; ++c) {
            const ReelCell& cell = reel.cells[c];
            if (cell.state == CellHidden) continue;
            // Insignias with reel art skip the movie even when animated and go on to be drawn as
            // still images, since the movie would not show the art of their reel.
            if (cell.state == CellAnimated && !T::IsInsigniaWithReelArt(cell.symbol)) {
                DrawSymbolAnimation(cell.symbol, r, c);
                continue;
            }
            const std::string image = SymbolImageOnReel(cell.symbol, r);
            if (image.empty()) continue;
            const float x = layout_.cellCentres[r][c].x;
            const float y = layout_.cellCentres[r][c].y + reel.scrollOffset;
            // Fading cells are drawn whole at their alpha and do not go through DrawCellInWindow.
            if (cell.state == CellFadingOut || cell.state == CellFadingIn) {
                const float done = CellFade(cell, now);
                const Varnix2DDrawOptions options = WithAlpha(cell.state == CellFadingIn ? done : 1.0f - done);
                draw->DrawImage(image, x, y, &options);
                continue;
            }
            DrawCellInWindow(image, x, y, window);
        }
    }
    if (inFreeSpins_) {
        for (VarnixMovingTexture& overlay : reelWildOverlays_) {
            overlay.Update();
            overlay.Draw();
        }
    }
    // The rims, on each reel's middle row.
    const float a = FreeSpinFade();
    for (int r = 0; r < T::ReelCount; ++r) {
        const VarnixPoint& centre = layout_.cellCentres[r][2];
        if (phase_ == PhaseFreeSpinsTriggered || phase_ == PhaseFreeSpinsEnded) {
            // The two alphas add up to 1. A quarter of the way into the trigger the free rim has
            // 0.25 and the plain one 0.75; a quarter into the end it is the other way round.
            const float freeAlpha = phase_ == PhaseFreeSpinsTriggered ? a : 1.0f - a;
            const Varnix2DDrawOptions plain = WithAlpha(1.0f - freeAlpha);
            const Varnix2DDrawOptions free = WithAlpha(freeAlpha);
            draw->DrawImage(reelRimTexture_, centre.x, centre.y, &plain);
            draw->DrawImage(freeReelRimTexture_, centre.x, centre.y, &free);
        } else {
            draw->DrawImage(inFreeSpins_ ? freeReelRimTexture_ : reelRimTexture_, centre.x, centre.y);
        }
    }
}

void VideoSlotDunvarrow::DrawExtraAnimations() {
    if (phase_ == PhaseFreeSpinsTriggered || phase_ == PhaseFreeSpinsEnded) {
        const float a = FreeSpinFade();
        // The logo sits in the slot just after the last symbol, where loading stage 30 puts it.
        SpriteAnimation& logo = animations_[SymbolCount];
        if (logo.GetFrameCount() <= 0) return;
        logo.Update();
        // The logo runs against the free rims: it fades out as free spins begin and back in as
        // they end. Between the two transitions it is not drawn.
        const Varnix2DDrawOptions options = WithAlpha(phase_ == PhaseFreeSpinsTriggered ? 1.0f - a : a);
        logo.DrawAtPoint(layout_.extraAnimationPoints[0], &options);
        return;
    }
    if (!inFreeSpins_) VideoSlotMachine::DrawExtraAnimations();
}

// Arms the jets once the base class has updated the symbols. DrawForeground then plays and
// launches them.
void VideoSlotDunvarrow::UpdateSymbolAnimations() {
    Base::UpdateSymbolAnimations();
    bool armed = false;
    for (int r = 0; r < T::ReelCount; ++r) {
        for (int row = 1; row <= T::RowCount; ++row) {
            const ReelCell& cell = liveReels_[r].cells[row];
            if (cell.symbol != T::SymWild || cell.state != CellAnimated) continue;
            // Rows count from 1, so reel 2, row 3 uses slot 15. DrawForeground must use the same
            // formula to find the overlay and its launch flag.
            VarnixMovingTexture& overlay = wildTurnUpOverlays_[6 * r + row];
            overlay.SetPositionToPoint(layout_.cellCentres[r][row]);
            overlay.SetAlpha(1.0f);
            overlay.SetBinkVideo(wildJetTurnUpVideo_.get());
            wildTurnUpLaunched_[6 * r + row] = 0;
            armed = true;
        }
    }
    if (armed && wildJetTurnUpVideo_) {
        // The overlays share one movie, so it is rewound once after the loop and the jets turn up
        // in step.
        wildJetTurnUpVideo_->ShowFrame(0);
        wildJetTurnUpVideo_->Play(false);
    }
}

void VideoSlotDunvarrow::DrawForeground() {
    if (inFreeSpins_ && bonusState_ == NavyCannonBlasting && cannonBlastVideo_ && cannonBlastVideo_->IsPlaying()) {
        cannonBlast_.Update();
        cannonBlast_.Draw();
    }
    bool drawn = false;
    // Read once before the loop, so that the jets which are waiting leave in the same frame. A
    // missing movie counts as finished and the jets leave at once.
    const bool jetPlaying = wildJetTurnUpVideo_ && wildJetTurnUpVideo_->IsPlaying();
    for (int r = 0; r < T::ReelCount; ++r) {
        for (int row = 1; row <= T::RowCount; ++row) {
            const ReelCell& cell = liveReels_[r].cells[row];
            if (cell.symbol != T::SymWild || cell.state != CellAnimated) continue;
            const int index = 6 * r + row;
            VarnixMovingTexture& overlay = wildTurnUpOverlays_[index];
            overlay.Update();
            overlay.Draw();
            // The flag keeps the move from being started again on each later frame, which would
            // push the jet's goal further up.
            if (!wildTurnUpLaunched_[index] && !jetPlaying) {
                // The jet takes off: one screen height up at 0.85 a second.
                wildTurnUpLaunched_[index] = 1;
                overlay.MoveToAtSpeed(overlay.x, overlay.y - 1.0f, 0.85f);
            }
            drawn = true;
        }
    }
    // The shared movie advances once a frame, however many wilds show it; updating it inside the
    // loop would speed it up with the number of wilds.
    if (drawn && wildJetTurnUpVideo_) wildJetTurnUpVideo_->Update();
}
