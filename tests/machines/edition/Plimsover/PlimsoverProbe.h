#pragma once
// The Plimsover machine with the hands a test needs: reels put at rest on row-0 stops, the next
// spins' stops fixed (developer mode), the developer outcome, and the free-spin state.
#include "machines/edition/Plimsover/MechanicalSlotPlimsover.h"

#include <array>
#include <cstdint>

class PlimsoverProbe : public MechanicalSlotPlimsover {
public:
    using MechanicalSlotPlimsover::MechanicalSlotPlimsover;

    // Every reel at rest showing row-0 stop s: rows 2, 3, 4 show s+2, s+3, s+4.
    void ShowStops(const std::array<int, 3>& stops) {
        for (int r = 0; r < 3; ++r)
            MoveReelToStop(r, stops[static_cast<size_t>(r)]);
    }
    // The base-game win of the reels as they stand, at this bet on all nine lines.
    int64_t EvaluateShown(int betPerLine) {
        const int32_t oldBet = betPerLine_;
        const int32_t oldLines = linesPlayed_;
        betPerLine_ = betPerLine;
        linesPlayed_ = Lines;
        ClearWins();
        EvaluatePaylines();
        const int64_t total = SumWins();
        betPerLine_ = oldBet;
        linesPlayed_ = oldLines;
        return total;
    }
    void FixStops(const std::array<int, 3>& stops) {
        fixed_ = stops;
        fixedOn_ = true;
    }
    void OnPrepareSpin() override {
        MechanicalSlotPlimsover::OnPrepareSpin();
        if (fixedOn_) forcedOutcomeArmed_ = 1;
    }
    int GetForcedStop(int reel) override {
        if (fixedOn_ && reel >= 0 && reel < 3) return (fixed_[static_cast<size_t>(reel)] + 3) & 63;
        return MechanicalSlotPlimsover::GetForcedStop(reel);
    }
    void SetForcedOutcome(int outcome) {
        forcedOutcome_ = outcome;
        forcedOutcomeArmed_ = 1;
    }
    void SetFreeSpinsLeft(int spins) { freeSpinsLeft_ = spins; }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    uint8_t BonusRounds() const { return bonusRounds_; }

private:
    std::array<int, 3> fixed_{};
    bool fixedOn_ = false;
};

// What the Plimsover tests share besides the probe: the bet of their spins.
namespace PlimsoverTesting {

// Ten coins on each of the nine lines.
constexpr int64_t Bet = 90;

} // namespace PlimsoverTesting
