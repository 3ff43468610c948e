#pragma once
// VideoSlotPantoric with the hands its tests need: the free-spin state, the multiplier, the grids and
// the marks set directly, the engine's flow entered where the reels have stopped, a reel's stop sound,
// and the hand-worked stops the tests share.
#include "machines/downloads/Pantoric/VideoSlotPantoric.h"
#include "slots/video/VideoSlotEnums.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace PantoricTesting {

namespace T = VideoSlotPantoricTables;

// The machine's feature states, as the tests name them.
constexpr int32_t InGameBonusFullReelWild = VideoSlotPantoric::InGameBonusFullReelWild;
constexpr int32_t InGameBonusGemThrow = VideoSlotPantoric::InGameBonusGemThrow;
constexpr int32_t GemWaiting = VideoSlotPantoric::GemWaiting;
constexpr int32_t GemAwarded = VideoSlotPantoric::GemAwarded;
constexpr int32_t GemAwardDoubleWild = VideoSlotPantoric::GemAwardDoubleWild;
constexpr int32_t GemAwardExtraSpin = VideoSlotPantoric::GemAwardExtraSpin;
constexpr int32_t GemAwardMultiplier = VideoSlotPantoric::GemAwardMultiplier;

class PantoricProbe : public FiveReelVideoProbe<VideoSlotPantoric> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotPantoric::CheckFreeSpinsTrigger;
    using VideoSlotPantoric::CheckInGameBonusTrigger;
    using VideoSlotPantoric::GetInGameBonusTriggerTime;

    int TableStop(int reel) { return VideoSlotPantoric::GetForcedStop(reel); }
    // Free spins on (their strips loaded) or off (the main strips back), with `left` spins to play.
    void SetInFreeSpinsForTest(bool on, int left = 0) {
        inFreeSpins_ = on ? 1 : 0;
        freeSpinsLeft_ = left;
        if (on)
            LoadFreeSpinReelStrips();
        else
            LoadReelStrips();
    }
    void SetMultiplier(int m) { multiplier_ = m; }
    void SetDoubleWild(int reel, int cell) { wildGrid_[reel][cell] = doubleWildGrid_[reel][cell] = true; }
    void ClearMarks() {
        for (auto& reel : markedStops_)
            for (bool& stop : reel)
                stop = false;
    }
    void Mark(int reel, int stop) { markedStops_[reel][stop] = true; }
    void Mark() { MarkStops(); }
    // The reels have stopped on the window as it stands: the engine's checks follow.
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    int32_t GemsThrown() const { return gemsThrown_; }
    int64_t FreeSpinTotal() const { return freeSpinTotal_; }
    int32_t FreeSpinsLeft() const { return freeSpinsLeft_; }
    void SetPhaseForTest(int phase) { SetPhase(phase); }
    void Leaving() { CashOut(true); }

    // The marks of the next spins, one entry a spin (reel, stop pairs), in place of the drawn ones;
    // with none queued and marksOff, no stop is marked.
    std::deque<std::vector<std::pair<int, int>>> queuedMarks;
    bool marksOff = false;
    // The gems the next in-game bonus throws, aimed and awarded by the test in place of the draws:
    // (throwing reel, throwing cell, award, target reel, target row).
    struct Aim {
        int reel, cell, award, targetReel, targetRow;
    };
    std::deque<Aim> aims;
    void StartInGameBonus() override {
        VideoSlotPantoric::StartInGameBonus();
        while (!aims.empty()) {
            const Aim a = aims.front();
            aims.pop_front();
            PantoricGemThrow& gem = gems_[a.reel][a.cell];
            gem.award = a.award;
            gem.targetReel = a.targetReel;
            gem.targetRow = a.targetRow;
            gem.targetX = GetLayout().cellCentres[a.targetReel][a.targetRow].x;
            gem.targetY = GetLayout().cellCentres[a.targetReel][a.targetRow].y;
        }
    }
    void StartSpin() override {
        VideoSlotPantoric::StartSpin();
        PlaceQueuedMarks();
    }
    void LandNewSpinNow() override {
        VideoSlotPantoric::LandNewSpinNow();
        PlaceQueuedMarks();
    }

private:
    void PlaceQueuedMarks() {
        if (!inFreeSpins_) return;
        if (!queuedMarks.empty()) {
            ClearMarks();
            for (const auto& [reel, stop] : queuedMarks.front())
                Mark(reel, stop);
            queuedMarks.pop_front();
        } else if (marksOff) {
            ClearMarks();
        }
    }
};

using Stops = PantoricProbe::Stops;
using Window = PantoricProbe::Window;

constexpr int Lines = 25;

// Stops (row 1) worked by hand, in both money worlds alike (the strips agree there):
//   OuterWilds 3, 0, 0, 4, 3: rows 11 7 7 8 11 / 8 2 2 6 8 / 2 0 0 4 6: the special wild on reels 1 and
//     5; with both reels wild the lines pay 262 a credit (no scatter).
//   OuterWildsLow 1, 0, 0, 4, 1: rows 2 7 7 8 2 / 0 2 2 6 0 / 11 0 0 4 11: the same in row 3, 262 too.
//   Trigger 0, 3, 3, 3, 0: the bonus symbol in row 1 of reels 2, 3 and 4.
//   TriggerOnOuterWilds 3, 3, 3, 3, 3: the bonus symbol on reels 2 to 4 and the special wild on 1 and 5.
constexpr Stops OuterWilds = {3, 0, 0, 4, 3};
constexpr Stops OuterWildsLow = {1, 0, 0, 4, 1};
constexpr int64_t OuterWildsPays = 262;
constexpr Stops Trigger = {0, 3, 3, 3, 0};
constexpr Stops TriggerOnOuterWilds = {3, 3, 3, 3, 3};

// Free-spin strips: Quiet 0, 5, 0, 0, 0 shows rows 7 6 7 7 7 / 2 4 2 2 2 / 0 1 0 0 0 and pays nothing;
// Orange 0, 12, 0, 0, 0 shows rows 7 4 7 7 7 / 2 2 2 2 2 / 0 1 0 0 0: line 1 five orange (75), lines 18
// and 19 two orange (2 each), lines 24 and 25 three orange (8 each): 95 a credit, no scatter.
constexpr Stops Quiet = {0, 5, 0, 0, 0};
constexpr Stops Orange = {0, 12, 0, 0, 0};
constexpr int64_t OrangePays = 95;

// Frames until `reached` holds (at most 100,000); whether it does.
inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& reached) {
    for (int i = 0; i < 100000 && !reached(); ++i)
        driver.Frame();
    return reached();
}

// A machine loaded in developer mode with $20 in, 1 credit on 25 lines, whose next spin lands on
// `first` and whose further spins land on `rest`. The spin is played; the machine is returned as the
// spin begins.
inline PantoricProbe* PlaySpin(HeadlessMachineDriver& driver, const Stops& first, const Stops& rest = Quiet,
                               int restSpins = 40) {
    auto* m = driver.Start<PantoricProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    m->SetBetAndLines(1, Lines);
    m->QueueStops(first);
    m->QueueStops(rest, restSpins);
    if (!m->CanPlay()) return nullptr;
    m->DoCommand(CommandPlay);
    return m;
}

// How many records of the list read "Free Spins Paid:".
inline int FreeSpinRecords(const std::vector<WinRecord>& wins) {
    int n = 0;
    for (const WinRecord& win : wins)
        n += win.text.rfind("Free Spins Paid:", 0) == 0 ? 1 : 0;
    return n;
}

} // namespace PantoricTesting
