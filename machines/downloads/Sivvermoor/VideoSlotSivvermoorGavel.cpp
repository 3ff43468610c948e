// VideoSlotSivvermoor: the gavel multiplier bonus on the reels. The gavels swing from frame 0 up to 13,
// then bounce between 13 and 10; each bounce raises the multiplier by one until it reaches the target;
// at a top with the target reached the bonus ends with two chances in three, and one top in three
// pauses for about a second first.
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotSivvermoorTables;

// Runs the gavel bonus from its trigger to its payment and draws the reels meanwhile.
// StartInGameBonus fixes the target multiplier at once, so the swing reveals a result already
// drawn. Each update either steps the swing by the clock through UpdateGavelAt or, when the game
// plays itself, jumps to the end with PlayGavelAtOnce. Both ways end in PayGavel, which clears the
// running flag that guards them. The multiplier shown is kept afterwards for DrawReelOverlay.
void VideoSlotSivvermoor::StartInGameBonus() {
    // The clamp keeps scatters - 3 within 0 to 2 for the tables, whatever the reels hold.
    const int scatters = std::clamp(CountSymbolOnReels(T::SymbolScatter, false), 3, 5);
    baseMultiplier_ = T::BaseMultiplier[scatters - 3];
    shownMultiplier_ = baseMultiplier_;
    // The product wraps at 32 bits before the remainder: 2, 4 or 6 for three; 10..15 for four; 50, 52
    // or 54 for five.
    const uint32_t product = T::TargetFactor[scatters - 3] * RandomUInt32();
    // The remainder is 0 to 5, so the target is never below the base. The swing counts up by one
    // until the two are equal and would never meet a lower target.
    targetMultiplier_ = baseMultiplier_ + static_cast<int32_t>(product % 6u);
    inGameBonusTotal_ = 0;
    gavelFrame_ = 0;
    swingForward_ = 1;
    gavelPaused_ = 0;
    const uint32_t now = timeGetTime();
    gavelStepTime_ = now;
    lastOrderTime_ = now;
    gavelRunning_ = 1;
    PlayOwn(SampleCourtNoiseShort);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Sivvermoor gavel bonus triggered: " + std::to_string(scatters) +
                          " scatters, target " + std::to_string(targetMultiplier_));
}

void VideoSlotSivvermoor::UpdateInGameBonusScreen() {
    if (!IsGavelRunning()) return;
    if (PlaysItself()) {
        PlayGavelAtOnce();
        return;
    }
    UpdateGavelAt(timeGetTime());
}

// Takes at most one frame step per call, and the step time restarts from now, so a late call slows
// the swing and does not skip frames or sounds. Times are subtracted unsigned, which stays right
// when the millisecond clock wraps.
void VideoSlotSivvermoor::UpdateGavelAt(uint32_t now) {
    if (!IsGavelRunning()) return;
    // The court's murmur repeats for the whole bonus.
    if (!IsOwnPlaying(SampleCourtNoiseShort)) ReplayOwn(SampleCourtNoiseShort);
    if (gavelPaused_) {
        if (now - pauseStart_ <= static_cast<uint32_t>(pauseMs_)) return;
        // A pause begins at the top frame. If the target was already reached, the pause just
        // delays the payment; otherwise the judge calls for order and the downswing starts a full
        // step later.
        if (gavelFrame_ == T::GavelTopFrame && shownMultiplier_ == targetMultiplier_) {
            PayGavel();
            return;
        }
        PlayJudgeOrder();
        lastOrderTime_ = now;
        gavelPaused_ = 0;
        gavelStepTime_ = now;
        return;
    }
    if (now - gavelStepTime_ <= T::GavelStepMs) return;
    if (swingForward_) {
        // Frame 7 is passed on the first upswing alone, as the bounces turn above it. Frame 10
        // comes in every upswing, so the strike sounds each time, but the call for order waits for
        // a quiet spell with no earlier call still playing.
        if (gavelFrame_ == 7) {
            PlayJudgeOrder();
            lastOrderTime_ = now;
        } else if (gavelFrame_ == 10) {
            bool orderPlaying = false;
            for (int k = 0; k < T::JudgeOrderCount; ++k)
                orderPlaying = orderPlaying || IsOwnPlaying(SampleJudgeOrderFirst + k);
            if (now - lastOrderTime_ > T::OrderQuietMs && !orderPlaying) {
                PlayJudgeOrder();
                lastOrderTime_ = now;
            }
            PlayOwn(SampleGavelStrike);
        }
        ++gavelFrame_;
        // The turn costs a step in place: 12 goes to 13, the next step would give 14 and is set
        // back to 13, and the one after goes down to 12.
        if (gavelFrame_ > T::GavelTopFrame) {
            gavelFrame_ = T::GavelTopFrame;
            swingForward_ = 0;
            // Drawn at every top before the target is looked at, so a pause can come with or
            // without a payment behind it.
            if (RandomUInt32() % 3u == 0) {
                // 1000 or 1002 ms.
                pauseMs_ = static_cast<int32_t>((static_cast<uint32_t>(-2) * RandomUInt32()) & 3u) + T::PauseMs;
                gavelPaused_ = 1;
                pauseStart_ = now;
                gavelStepTime_ = now;
                return;
            }
            if (shownMultiplier_ == targetMultiplier_) {
                PayGavel();
                return;
            }
        }
    } else {
        --gavelFrame_;
        if (gavelFrame_ < T::GavelBounceFrame) {
            gavelFrame_ = T::GavelBounceFrame;
            swingForward_ = 1;
            // Raised at the bottom, while the number is hidden, so the new value appears on the
            // next rise. With base 2 and target 4 the first bounce gives 3, the second 4, and the
            // third top pays.
            if (shownMultiplier_ != targetMultiplier_) ++shownMultiplier_;
        }
    }
    gavelStepTime_ = now;
}

void VideoSlotSivvermoor::PayGavel() {
    gavelRunning_ = 0;
    gavelPaused_ = 0;
    // Widened to 64 bits before multiplying; multiplier 4 at a total bet of 30 pays 120.
    inGameBonusTotal_ = static_cast<int64_t>(shownMultiplier_) * TotalBet();
    StopOwn(SampleCourtNoiseShort);
    if (developerMode_) Platform::LogLine("Dev Mode: Sivvermoor gavel bonus paid " + std::to_string(inGameBonusTotal_));
    AddWin(MakeFeatureWin(T::SymbolScatter));
    // The multiplier stays on the Scatter cells until the next spin starts (set before the spin is
    // settled, which may start the developer's next spin at once).
    overlayOn_ = 1;
    EndInGameBonusScreen();
}

// Pays the same as the timed swing, which also pays just when the shown multiplier equals the
// target.
void VideoSlotSivvermoor::PlayGavelAtOnce() {
    if (!IsGavelRunning()) return;
    // The swing always ends at its target.
    shownMultiplier_ = targetMultiplier_;
    gavelFrame_ = T::GavelTopFrame;
    PayGavel();
}

// --- drawing ----------------------------------------------------------------------------------------------

void VideoSlotSivvermoor::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const std::string multiplier = std::to_string(shownMultiplier_) + ":";
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        // Visible rows are 1 to RowCount in the reel cells, but the text areas count from 0, hence
        // row - 1.
        for (int row = 1; row <= T::RowCount; ++row) {
            VarnixRect cell{};
            GetCellRect(cell, reel, row);
            const int32_t symbol = liveReels_[reel].cells[row].symbol;
            if (symbol == T::SymbolScatter) {
                if (draw)
                    draw->DrawImage(StrikeFrameName(gavelFrame_), cell.x + cell.width / 2, cell.y + cell.height / 2);
                // The number shows above the bounce frame, so it is hidden through the first part
                // of the swing and at each low point.
                if (gavelFrame_ > T::GavelBounceFrame) {
                    if (VarnixTextArea* area = cellAreas_[reel][row - 1].get()) {
                        area->SetText(multiplier);
                        area->Draw(nullptr);
                    }
                }
            } else if (draw && symbol >= 0 && symbol < T::SymbolCount) {
                // The range test on the symbol protects the texture index; a cell with any other
                // value stays empty.
                const VarnixPoint centre = layout_.cellCentres[reel][row];
                draw->DrawImage(textureNames_[TexSymbolFirst + symbol], centre.x, centre.y);
            }
        }
    }
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}

// PayGavel turns this on; it repeats the final multiplier on the Scatter cells, relying on
// shownMultiplier_ staying unchanged after the payment.
void VideoSlotSivvermoor::DrawReelOverlay() {
    if (!overlayOn_) return;
    const std::string multiplier = std::to_string(shownMultiplier_) + ":";
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            if (liveReels_[reel].cells[row].symbol != T::SymbolScatter) continue;
            if (VarnixTextArea* area = cellAreas_[reel][row - 1].get()) {
                area->SetText(multiplier);
                area->Draw(nullptr);
            }
        }
}
