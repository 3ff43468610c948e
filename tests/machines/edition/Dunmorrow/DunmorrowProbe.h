#pragma once
// The Dunmorrow machine with the hands a test needs: reels put at rest at given stops, the bet and
// lines, the evaluation of what the reels show, the free-spin state, the cells' states, and a queue
// of stops that the next spins bring to rest (each spin takes one entry; developer mode only, as
// forcing is).
#include "machines/edition/Dunmorrow/MechanicalSlotDunmorrow.h"

#include <array>
#include <cstdint>
#include <deque>

class DunmorrowProbe : public MechanicalSlotDunmorrow {
public:
    using Stops = std::array<int, 3>;
    explicit DunmorrowProbe(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                            OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr)
        : MechanicalSlotDunmorrow(host, sceneManager, keyboard, mouse) {}

    // Reel r at stop s shows strip entries s + 2, s + 3 and s + 4 in its top, middle and bottom rows.
    void ShowStops(const Stops& stops) {
        for (int r = 0; r < 3; ++r)
            MoveReelToStop(r, stops[static_cast<size_t>(r)]);
    }
    // The symbol in view: row 0 top, 1 middle, 2 bottom.
    int Shown(int reel, int row) const { return GetReel(reel).cells[MechanicalReelState::TopRow + row].symbol; }
    // Puts these symbols on the middle row (line 1).
    void SetMiddleRow(const Stops& symbols) {
        for (int r = 0; r < 3; ++r)
            liveReels_[r].cells[MechanicalReelState::MiddleRow].symbol = symbols[static_cast<size_t>(r)];
    }
    // Sets the three rows in view of every reel (rows[reel][0] top .. [2] bottom).
    void SetWindow(const std::array<Stops, 3>& rows) {
        for (int r = 0; r < 3; ++r)
            for (int row = 0; row < 3; ++row)
                liveReels_[r].cells[MechanicalReelState::TopRow + row].symbol =
                    rows[static_cast<size_t>(r)][static_cast<size_t>(row)];
    }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    // The base game's evaluation of the reels as they stand; the total of the win list.
    int64_t RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        int64_t total = 0;
        for (const WinRecord& win : GetWins())
            total += win.amount;
        return total;
    }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    void SetFreeSpinsLeft(int count) { freeSpinsLeft_ = count; }
    bool RunTrigger() { return MechanicalSlotDunmorrow::CheckFreeSpinsTrigger(); }
    // Whether a spin has started the free spins.
    bool Triggered() const { return triggered_; }
    bool CheckFreeSpinsTrigger() override {
        const bool started = MechanicalSlotDunmorrow::CheckFreeSpinsTrigger();
        triggered_ = triggered_ || started;
        return started;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    int ForcedStopOf(int reel) { return GetForcedStop(reel); }

    // The next spins stop at these stops, one entry a spin.
    void QueueStops(const Stops& stops, int spins = 1) {
        for (int i = 0; i < spins; ++i)
            queue_.push_back(stops);
    }
    int SpinsStarted() const { return spinsStarted_; }
    int BonusRounds() const { return bonusRounds_; }
    int CellState(int reel, int row) const { return GetReel(reel).cells[MechanicalReelState::TopRow + row].state; }
    void RunReelStopSound(int reel) { PlayReelStopSound(reel); }

    void OnPrepareSpin() override {
        MechanicalSlotDunmorrow::OnPrepareSpin();
        ++spinsStarted_;
        if (queue_.empty()) return;
        current_ = queue_.front();
        queue_.pop_front();
        forcedOutcomeArmed_ = 1;
        useQueue_ = true;
    }
    int GetForcedStop(int reel) override {
        if (!useQueue_) return MechanicalSlotDunmorrow::GetForcedStop(reel);
        if (reel == 2) useQueue_ = false;
        return (current_[static_cast<size_t>(reel)] + MechanicalReelState::MiddleRow) & StripMask;
    }

private:
    std::deque<Stops> queue_;
    Stops current_{};
    bool useQueue_ = false;
    bool triggered_ = false;
    int spinsStarted_ = 0;
};
