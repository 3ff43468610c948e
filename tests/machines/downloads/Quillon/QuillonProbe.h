#pragma once
// The Quillon machine with the hands a test needs: the window set directly, the bet and lines,
// scripted stops for the spins that follow, the developer outcome armed, the on-reel bonus
// opened as the engine opens it, and the bonuses playing themselves.
#include "machines/downloads/Quillon/VideoSlotQuillon.h"

#include <array>
#include <cstdint>
#include <deque>

class QuillonProbe : public VideoSlotQuillon {
public:
    using VideoSlotQuillon::VideoSlotQuillon;

    // Sets the three visible rows of every reel (rows[reel][row - 1]).
    void SetWindow(const std::array<std::array<int, 3>, 5>& rows) {
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                liveReels_[r].cells[row].symbol = rows[static_cast<size_t>(r)][static_cast<size_t>(row - 1)];
    }
    std::array<std::array<int, 3>, 5> Window() const {
        std::array<std::array<int, 3>, 5> w{};
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                w[static_cast<size_t>(r)][static_cast<size_t>(row - 1)] = liveReels_[r].cells[row].symbol;
        return w;
    }
    // Puts the reels at rest with these strip indexes in row 1, without a spin.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, (stops[static_cast<size_t>(r)] + 63) % 64);
    }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    // The developer outcome chosen for the next spin, as its key does.
    void ArmOutcome(int outcome) {
        developerMode_ = 1;
        forcedOutcome_ = outcome;
        forcedOutcomeArmed_ = 1;
    }
    void SetPlaysItself(bool on) { playsItself_ = on; }
    void SetDeveloperMode(bool on) { developerMode_ = on ? 1 : 0; }
    void RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    void ClearWinList() { ClearWins(); }
    // Row-1 stops of the next spins, reel by reel, five a spin (then random again).
    void ScriptStops(const std::array<int, 5>& stops) {
        for (int s : stops)
            scripted_.push_back(s);
    }
    int SpinReel(int reel, float speed, int reverse) override {
        const int target = VideoSlotQuillon::SpinReel(reel, speed, reverse);
        if (scripted_.empty()) return target;
        const int stop = scripted_.front();
        scripted_.pop_front();
        liveReels_[reel].targetStop = stop;
        return stop;
    }
    // The on-reel bonus as the engine opens it after the trigger has shown.
    void EnterOnReelBonus(int kind) {
        onReelBonusKind_ = kind;
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        SetAllCellStates(CellShown);
        StartInGameBonus();
    }
    void SetPrizes(const std::array<int, 3>& prizes, int extraPick) {
        for (int k = 0; k < 3; ++k) {
            prizes_[k] = prizes[static_cast<size_t>(k)];
            extraPick_[k] = k + 1 == extraPick ? 1 : 0;
        }
    }
    void SetMultiplier(int m) { freeSpinMultiplier_ = m; }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    void SetCredits(int64_t credits) { creditMeter_ = credits; }
    uint8_t BonusRounds() const { return bonusRounds_; }
    int64_t CreditMeter() const { return creditMeter_; }
    using VideoSlotQuillon::AwardMoneyClips;
    using VideoSlotQuillon::SetPhase;

private:
    std::deque<int> scripted_;
};
