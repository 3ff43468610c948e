#pragma once
// The Tessivar machine with the hands a test needs: the next spin's stops (developer mode), a
// window set cell by cell, the lab's multiplier, the free-spin switch, and a log of every win
// record the machine adds.
#include "machines/edition/Tessivar/VideoSlotTessivar.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <vector>

class TessivarProbe : public VideoSlotTessivar {
public:
    using VideoSlotTessivar::VideoSlotTessivar;

    // The next spin lands on these row-1 stops; false without developer mode.
    bool ForceNextStops(const std::array<int, 5>& stops) {
        if (!forcedOutcomesAllowed_) return false;
        forced_ = stops;
        forcedSet_ = true;
        forcedOutcomeArmed_ = 1;
        return true;
    }
    int GetForcedStop(int reel) override {
        if (forcedSet_ && reel >= 0 && reel < 5) {
            if (reel == 4) forcedSet_ = false;
            return forced_[static_cast<size_t>(reel)];
        }
        return VideoSlotTessivar::GetForcedStop(reel);
    }
    // The next spins, one entry a spin, land on these row-1 stops, also the free spins played at once
    // as the player leaves (developer mode).
    void QueueStops(const std::array<int, 5>& stops, int spins = 1) {
        for (int i = 0; i < spins; ++i)
            queued_.push_back(stops);
    }
    void OnPrepareSpin() override {
        VideoSlotTessivar::OnPrepareSpin();
        if (queued_.empty()) return;
        ForceNextStops(queued_.front());
        queued_.pop_front();
    }
    // Each end of a free-spin round, into a log the test keeps (it outlives the machine, which
    // leaving deletes): the spins played and the round's total then.
    struct RoundEnd {
        int32_t spinsPlayed;
        int64_t total;
    };
    std::vector<RoundEnd>* roundEnds = nullptr;
    void OnFreeSpinsEnded() override {
        if (roundEnds) roundEnds->push_back({freeSpinsPlayed_, freeSpinTotal_});
        VideoSlotTessivar::OnFreeSpinsEnded();
    }
    // Rows 1..3 of the five reels, shown at once (row-major: window[row][reel]).
    void SetWindow(const std::array<std::array<int, 5>, 3>& window) {
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = window[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    // The wins of the window in view at `bet` a line on 20 lines.
    int64_t EvaluateWindow(int bet) {
        betPerLine_ = bet;
        linesPlayed_ = 20;
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
        return SumWins();
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetWinThresholdAlert(WinThresholdAlert* alert) { winThresholdAlert_ = alert; }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    void SetLabMultiplier(int32_t multiplier) { labMultiplier_ = multiplier; }
    void SetFreeSpinTotal(int64_t credits) { freeSpinTotal_ = credits; }
    void SetPendingWin(int64_t credits) { pendingWin_ = credits; }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    int32_t Symbol(int reel, int row) const { return GetReel(reel).cells[row].symbol; }
    uint8_t BonusRounds() const { return bonusRounds_; }
    using VideoSlotTessivar::CheckExtraFeatureTrigger;
    using VideoSlotTessivar::FinishSpin;
    using VideoSlotTessivar::PlayWinStinger;

    void AddWin(WinRecord record) override {
        logged.push_back({record, inFreeSpins_ != 0});
        VideoSlotTessivar::AddWin(std::move(record));
    }
    struct Logged {
        WinRecord record;
        bool inFreeSpins;
    };
    std::vector<Logged> logged;

private:
    std::array<int, 5> forced_{};
    bool forcedSet_ = false;
    std::deque<std::array<int, 5>> queued_;
};

// What the Tessivar tests share besides the probe: the statistics record's size, the symbols' short
// names and the bet of their spins.
namespace TessivarTesting {

// The bytes of the statistics record.
constexpr int Size = 112;

namespace Symbols = VideoSlotTessivarTables;
constexpr int Beaker = Symbols::SymbolBeaker, Bonus = Symbols::SymbolBonus, Brain = Symbols::SymbolBrain,
              Crystals = Symbols::SymbolCrystals, Electrode = Symbols::SymbolElectrode, Litmus = Symbols::SymbolLitmus,
              Molecule = Symbols::SymbolMolecule, Rock = Symbols::SymbolRock, Scatter = Symbols::SymbolScatter,
              TestTube = Symbols::SymbolTestTube, Wild = Symbols::SymbolWild, Empty = Symbols::SymbolEmpty;

// One credit on each of the twenty lines, through the machine's own commands.
inline void BetOneOnTwentyLines(TessivarProbe* m) {
    for (int i = 0; i < 10 && m->GetBetPerLine() != 1; ++i)
        m->DoCommand(CommandBetOne);
    for (int i = 0; i < 50 && m->GetLinesPlayed() != 20; ++i)
        m->DoCommand(CommandSelectLines);
    EXPECT_EQ(m->GetBetPerLine(), 1);
    EXPECT_EQ(m->GetLinesPlayed(), 20);
}

} // namespace TessivarTesting
