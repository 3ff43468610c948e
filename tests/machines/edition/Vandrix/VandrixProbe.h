#pragma once
// The Vandrix machine with the hands a test needs: the window's cells set directly, the reels put
// on chosen stops, the bet and lines, the frame's cell, the forced outcome, the bonus opened and its
// state, the bonus's multiplier, the board's hit map, the bonus screen's texts and the animations.
#include "machines/edition/Vandrix/VideoSlotVandrix.h"
#include "support/AnimationProbe.h"

#include "engine/VarnixByteMap.h"
#include "engine/VarnixTextArea.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <memory>

class VandrixProbe : public AnimationProbe<VideoSlotVandrix> {
public:
    using AnimationProbe::AnimationProbe;

    // Puts the reels at rest with these strip indexes in row 1, without a spin.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, (stops[static_cast<size_t>(r)] + 63) % 64);
    }
    // The visible window, rows 1..3 top down, reel by reel.
    void SetWindow(const std::array<std::array<int, 5>, 3>& rows) {
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    void SetCell(int reel, int row, int symbol) { liveReels_[reel].cells[row].symbol = symbol; }
    int Cell(int reel, int row) const { return GetReel(reel).cells[row].symbol; }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetFrameCell(int reel, int row) {
        wildFramePath_.clear();
        wildFrameCell_.reel = reel;
        wildFrameCell_.row = row;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetMultiplier(int multiplier) { bonusMultiplier_ = multiplier; }
    void SetColourMap(std::unique_ptr<VarnixByteMap> map) { colourMap_ = std::move(map); }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    void SetPendingWin(int64_t credits) { pendingWin_ = credits; }
    uint8_t BonusRounds() const { return bonusRounds_; }
    uint8_t WildWinFlag() const { return wildWin_; }
    void SetWildWinFlag(bool on) { wildWin_ = on ? 1 : 0; }
    void AddWinForTest(const WinRecord& win) { AddWin(win); }
    const CreditCounterState& Counter() const { return creditCounter_; }
    // The bonus opened as the engine opens it; a state of the bonus set as its own steps set it.
    void OpenBonus() { EnterBonusGameNow(); }
    using VideoSlotVandrix::SetBonusState;
    // The bonus screen's texts: the total and multiplier meters, and the award's total.
    const VarnixTextArea* TotalMeterText() const { return totalMeterText_.get(); }
    const VarnixTextArea* MultiplierMeterText() const { return multiplierMeterText_.get(); }
    const VarnixTextArea* AwardText() const { return awardText_.get(); }
    using VideoSlotVandrix::PlayWinStinger;
    using VideoSlotVandrix::StepPieces;
    // The live piece of this type, for scripting its move.
    BonusPiece* LivePiece(int type) {
        for (BonusPiece& p : pieces_)
            if (p.type == type && p.state != PieceFinished) return &p;
        return nullptr;
    }
};

// What the Vandrix tests share besides the probe: the achievements earned.
namespace VandrixTesting {

inline bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), VideoSlotVandrix::GameId, index);
}

} // namespace VandrixTesting
