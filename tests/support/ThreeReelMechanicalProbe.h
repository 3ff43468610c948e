#pragma once
// A three-reel mechanical machine with the hands its tests need: reels put at rest at given stops,
// the bet and lines, the evaluation of what the reels show, the free-spin state, and a queue of
// stops that the next spins bring to rest (each spin takes one entry; developer mode only, as
// forcing is). A machine's own probe derives from it and adds its own hands.
#include "slots/mechanical/MechanicalReelState.h"
#include "slots/video/WinRecord.h"

#include <array>
#include <cstdint>
#include <deque>

template <class Machine> class ThreeReelMechanicalProbe : public Machine {
public:
    using Stops = std::array<int, 3>;
    using Machine::Machine;

    // Reel r at stop s shows strip entries s + 2, s + 3 and s + 4 in its top, middle and bottom rows.
    void ShowStops(const Stops& stops) {
        for (int r = 0; r < 3; ++r)
            this->MoveReelToStop(r, stops[static_cast<size_t>(r)]);
    }
    // The symbol in view: row 0 top, 1 middle, 2 bottom.
    int Shown(int reel, int row) const {
        return this->GetReel(reel).cells[MechanicalReelState::TopRow + row].symbol;
    }
    // Puts these symbols on the middle row (line 1).
    void SetMiddleRow(const Stops& symbols) {
        for (int r = 0; r < 3; ++r)
            this->liveReels_[r].cells[MechanicalReelState::MiddleRow].symbol = symbols[static_cast<size_t>(r)];
    }
    // Sets the three rows in view of every reel (rows[reel][0] top .. [2] bottom).
    void SetWindow(const std::array<Stops, 3>& rows) {
        for (int r = 0; r < 3; ++r)
            for (int row = 0; row < 3; ++row)
                this->liveReels_[r].cells[MechanicalReelState::TopRow + row].symbol =
                    rows[static_cast<size_t>(r)][static_cast<size_t>(row)];
    }
    void SetBetAndLines(int bet, int lines) {
        this->betPerLine_ = bet;
        this->linesPlayed_ = lines;
    }
    // The base game's evaluation of the reels as they stand; the total of the win list.
    int64_t RunEvaluation() {
        this->ClearWins();
        this->EvaluatePaylines();
        int64_t total = 0;
        for (const WinRecord& win : this->GetWins())
            total += win.amount;
        return total;
    }
    void SetInFreeSpins(bool on) { this->inFreeSpins_ = on ? 1 : 0; }
    void SetFreeSpinsLeft(int count) { this->freeSpinsLeft_ = count; }
    bool RunTrigger() { return Machine::CheckFreeSpinsTrigger(); }
    // Whether a spin has started the free spins.
    bool Triggered() const { return triggered_; }
    bool CheckFreeSpinsTrigger() override {
        const bool started = Machine::CheckFreeSpinsTrigger();
        triggered_ = triggered_ || started;
        return started;
    }
    void SetForcedOutcome(int outcome) { this->forcedOutcome_ = outcome; }
    int ForcedStopOf(int reel) { return this->GetForcedStop(reel); }

    // The next spins stop at these stops, one entry a spin.
    void QueueStops(const Stops& stops, int spins = 1) {
        for (int i = 0; i < spins; ++i)
            queue_.push_back(stops);
    }
    int SpinsStarted() const { return spinsStarted_; }
    int BonusRounds() const { return this->bonusRounds_; }

    void OnPrepareSpin() override {
        Machine::OnPrepareSpin();
        ++spinsStarted_;
        if (queue_.empty()) return;
        current_ = queue_.front();
        queue_.pop_front();
        this->forcedOutcomeArmed_ = 1;
        useQueue_ = true;
    }
    int GetForcedStop(int reel) override {
        if (!useQueue_) return Machine::GetForcedStop(reel);
        if (reel == 2) useQueue_ = false;
        return (current_[static_cast<size_t>(reel)] + MechanicalReelState::MiddleRow) & Machine::StripMask;
    }

private:
    std::deque<Stops> queue_;
    Stops current_{};
    bool useQueue_ = false;
    bool triggered_ = false;
    int spinsStarted_ = 0;
};
