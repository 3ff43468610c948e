#pragma once
// VideoSlotCaldrex2 with the hands its tests need: the four-row window, the free-spin state and the
// multiplier set directly, the cells' awards, the engine's flow entered where the reels have stopped,
// the award run started and stepped, and the reel-stop sounds.
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>
#include <deque>

namespace Caldrex2Testing {

constexpr int GameId = 121;
constexpr int Size = 112;
constexpr int Lines = 40;
// The symbols.
constexpr int Bonus = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7, W = 8, S = 9;
// The awards.
constexpr int Spin = 0, ThreeSpins = 1, Step = 2;

class Caldrex2Probe : public FiveReelVideoProbe<VideoSlotCaldrex2> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    // Rows 1..4 top down, reel by reel.
    using Window = std::array<std::array<int, 5>, 4>;

    Window GetWindow() const {
        Window w{};
        for (int row = 0; row < 4; ++row)
            for (int r = 0; r < 5; ++r)
                w[static_cast<size_t>(row)][static_cast<size_t>(r)] = GetReel(r).cells[row + 1].symbol;
        return w;
    }
    void SetWindow(const Window& rows) {
        for (int row = 0; row < 4; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    // Every cell (rows 0..5) shows `symbol`.
    void FillCells(int symbol) {
        for (int r = 0; r < 5; ++r)
            for (int row = 0; row < 6; ++row)
                liveReels_[r].cells[row].symbol = symbol;
    }
    void SetCell(int reel, int row, int symbol) { liveReels_[reel].cells[row].symbol = symbol; }
    int CellState(int reel, int row) const { return GetReel(reel).cells[row].state; }
    void SetAward(int reel, int row, int award) { cellAwards_[reel][row] = award; }
    void SetAllAwards(int award) {
        for (auto& reel : cellAwards_)
            for (int32_t& a : reel)
                a = award;
    }
    void SetMultiplier(int m) { freeSpinMultiplier_ = m; }

    // Free spins on (their strips loaded) or off (the main strips back), with `left` spins to play.
    void SetInFreeSpinsForTest(bool on, int left = 0) {
        inFreeSpins_ = on ? 1 : 0;
        freeSpinsLeft_ = left;
        if (on)
            LoadFreeSpinReelStrips();
        else
            LoadReelStrips();
    }
    // The engine's flow from the reels' stop, as after a spin that landed on the window as it stands.
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    void DealSpin() { OnSpinStarted(); }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    int32_t FeatureStopSounds() const { return featureStopSoundCount_; }
    bool AwardTrigger() { return CheckInGameBonusTrigger(); }
    bool FreeSpinsTrigger() { return CheckFreeSpinsTrigger(); }
    WinRecord FeatureWin(int symbol) { return MakeFeatureWin(symbol); }
    int32_t Screen() const { return screen_; }
    int LoadProgressNow() const { return loadProgress_; }
    void Highlight(const WinRecord& win) {
        SetAllCellStates(CellShown);
        HighlightWin(win);
    }
    // The next free spins deal every cell this award, one entry a spin (after the machine's own deal,
    // so the draws stay as they are).
    void QueueAwards(int award, int spins = 1) {
        for (int i = 0; i < spins; ++i)
            awardQueue_.push_back(award);
    }
    void OnSpinStarted() override {
        FiveReelVideoProbe::OnSpinStarted();
        if (!inFreeSpins_ || awardQueue_.empty()) return;
        SetAllAwards(awardQueue_.front());
        awardQueue_.pop_front();
    }
    // Where set, the spins begun once leaving has settled everything (read after the machine has gone).
    int* keptSpinsPrepared = nullptr;
    void CashOut(bool leaving) override {
        FiveReelVideoProbe::CashOut(leaving);
        if (keptSpinsPrepared) *keptSpinsPrepared = SpinsPrepared();
    }
    void AtOnce() {
        ClearWins();
        EvaluateFreeSpinAtOnce();
    }

private:
    std::deque<int> awardQueue_;
};

// A free-spin round worked out by hand from the strips, the pay chart and the 40 lines, apart from
// the machine (Real World, 1 credit on 40 lines):
//   the start, stops 0, 0, 0, 4, 0 (developer outcome 2): rows B B B F B / C C C E C / E E E H E /
//     Bonus Bonus Bonus D D: line 1 (row 2) three SymbolC 20, line 2 (row 3) three SymbolE 15, line 3
//     (row 1) three SymbolB 50, lines 19 (1,1,4,1,1) and 35 (1,1,2,4,4) two SymbolB 5 each: 95; line 4
//     (row 4) three Bonus: 10 free spins at 2;
//   free spin 1, stops 0, 43, 59, 10, 42 of the free-spin strips: one Bonus (reel 1, row 4), dealt a
//     spin: 11 spins in all; no line pays, one scatter pays nothing;
//   free spin 2, stops 7, 3, 48, 54, 63: one Bonus (reel 2, row 1), dealt a multiplier step (3); line
//     17 (2,3,2,1,2) three SymbolE 15 x 3 = 45;
//   free spins 3..11, stops 59, 47, 34, 17, 23: no Bonus, no line pays, one scatter.
namespace Ledger {
using Stops = std::array<int, 5>;
constexpr Stops Start = {0, 0, 0, 4, 0};
constexpr Stops SpinAdded = {0, 43, 59, 10, 42};
constexpr Stops StepAndWin = {7, 3, 48, 54, 63};
constexpr Stops Quiet = {59, 47, 34, 17, 23};
constexpr int64_t StartPays = 95;
constexpr int64_t RoundPays = 45;
constexpr int FreeSpins = 10 + 1;
} // namespace Ledger

} // namespace Caldrex2Testing
