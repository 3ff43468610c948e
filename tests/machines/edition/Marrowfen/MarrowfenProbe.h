#pragma once
// The Marrowfen machine with the hands a test needs: reels put at rest on row-0 stops, the next
// spins' stops fixed (developer mode), the bet and lines, the pick'em played by itself, and the
// bonus-round count of the record.
#include "machines/edition/Marrowfen/MechanicalSlotMarrowfen.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class MarrowfenProbe : public MechanicalSlotMarrowfen {
public:
    using MechanicalSlotMarrowfen::MechanicalSlotMarrowfen;

    // Every reel at rest showing row-0 stop s: rows 2, 3, 4 show s+2, s+3, s+4.
    void ShowStops(const std::array<int, 3>& stops) {
        for (int r = 0; r < 3; ++r)
            MoveReelToStop(r, stops[static_cast<size_t>(r)]);
    }
    // The base-game win of the reels as they stand, at this bet on every line.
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
    // The following spins stop on these row-0 stops (developer mode), until cleared.
    void FixStops(const std::array<int, 3>& stops) {
        fixed_ = stops;
        fixedOn_ = true;
        forcedOutcomeArmed_ = 1;
    }
    void ReleaseStops() { fixedOn_ = false; }
    // Every spin is armed while the stops are fixed.
    void OnPrepareSpin() override {
        MechanicalSlotMarrowfen::OnPrepareSpin();
        if (fixedOn_) forcedOutcomeArmed_ = 1;
    }
    int GetForcedStop(int reel) override {
        if (fixedOn_ && reel >= 0 && reel < 3) return (fixed_[static_cast<size_t>(reel)] + 3) & 63;
        return MechanicalSlotMarrowfen::GetForcedStop(reel);
    }
    void SetForcedOutcome(int outcome) {
        forcedOutcome_ = outcome;
        forcedOutcomeArmed_ = 1;
    }
    void SetAutoPick(bool on) { autoPick_ = on; }
    void UpdateBonusGameScreen() override {
        if (autoPick_) AutoPlayBonus();
        MechanicalSlotMarrowfen::UpdateBonusGameScreen();
    }
    void SetFreeSpinsLeft(int spins) { freeSpinsLeft_ = spins; }
    // The pick'em plays for this progressive (as after retriggers).
    void SetProgressiveLevel(int level) { progressiveLevel_ = level; }
    uint8_t BonusRounds() const { return bonusRounds_; }
    // The credits pick 1 revealed, into the session's bonus block as the pick'em does.
    void RecordPickCredits(int64_t credits) { RecordBonusRound(credits); }
    bool IsForcedAllowed() const { return forcedOutcomesAllowed_ != 0; }

private:
    std::array<int, 3> fixed_{};
    bool fixedOn_ = false;
    bool autoPick_ = true;
};

// What the Marrowfen tests share besides the probe: the bet the feature and leaving tests play (10
// coins on 5 lines) and the driver's options (developer mode unless asked otherwise).
namespace MarrowfenTesting {

// A pick'em's prizes as the developer log tells them ("Dev Mode: Marrowfen pick P kind K value V"),
// one entry a pick'em in the order played: pick 1 the credits, pick 2 the free spins, pick 3 the
// multiplier (1 while not picked).
struct PickemPrizes {
    int64_t credits = 0;
    int64_t spins = 0;
    int64_t multiplier = 1;
};

inline std::vector<PickemPrizes> PrizesFromLog(const std::vector<std::string>& lines) {
    std::vector<PickemPrizes> prizes;
    const std::string head = "Dev Mode: Marrowfen pick ";
    for (const std::string& line : lines) {
        if (line.compare(0, head.size(), head) != 0) continue;
        const int pick = line[head.size()] - '0';
        const int64_t value = std::stoll(line.substr(line.rfind(' ') + 1));
        if (pick == 1) prizes.emplace_back();
        if (prizes.empty()) continue;
        if (pick == 1) prizes.back().credits = value;
        if (pick == 2) prizes.back().spins = value;
        if (pick == 3) prizes.back().multiplier = value;
    }
    return prizes;
}


constexpr int64_t Bet = 50;

inline HeadlessMachineDriver::Options Options(bool developer = true, int world = RealWorld) {
    HeadlessMachineDriver::Options o;
    o.developerMode = developer;
    o.moneyWorld = world;
    return o;
}

} // namespace MarrowfenTesting
