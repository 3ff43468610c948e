#pragma once
// The Ravolet machine with the hands a test needs: the window and the reels' stops set directly,
// the bet and lines, the free-spin flag, the escaped prisoner's cell and bonus, the scatter check,
// and the feature totals the records show.
#include "app/PlayerRecord.h"
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <cstdint>

class RavoletProbe : public FiveReelVideoProbe<VideoSlotRavolet> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    void SetMarkedCell(int reel, int row, bool shown = true) {
        markedReel_ = reel;
        markedRow_ = row;
        markedCellShown_ = shown;
    }
    void SetMarkedCellBonus(int bonus) { markedCellBonus_ = bonus; }
    void SetScatterCheckOff(bool off) { scatterCheckOff_ = off; }
    void SetChaseDue(bool due) { chaseDue_ = due; }
    void SetFeatureKind(int32_t kind) { featureKind_ = kind; }
    void SetInGameBonusTotal(int64_t credits) { inGameBonusTotal_ = credits; }
    void StartSpinHook() { OnSpinStarted(); }
    void LoadFreeSpinStrips() { LoadFreeSpinReelStrips(); }
    void LoadMainStrips() { LoadReelStrips(); }
};

// The feature symbols by the short names the tests' windows use.
constexpr int Sc = VideoSlotRavoletTables::SymbolScatter;
constexpr int TA = VideoSlotRavoletTables::SymbolTowerA;
constexpr int TB = VideoSlotRavoletTables::SymbolTowerB;
constexpr int TC = VideoSlotRavoletTables::SymbolTowerC;
constexpr int FC = VideoSlotRavoletTables::SymbolFreeSpinCop;
constexpr int FP = VideoSlotRavoletTables::SymbolFreeSpinPrisoner;

// Three scatters on reels 1, 2 and 4.
constexpr RavoletProbe::Window ThreeScatters{{{0, 1, 2, Sc, 4}, {Sc, 5, 6, 7, 8}, {0, Sc, 2, 3, 4}}};
// The three towers, one on each of reels 1, 3 and 5.
constexpr RavoletProbe::Window Towers{{{TA, 1, 2, 3, 4}, {0, 5, 6, 7, TC}, {0, 1, TB, 3, 4}}};
// The free-spin cop on reel 5 and prisoner on reel 1.
constexpr RavoletProbe::Window FreeSpinPair{{{0, 1, 2, 3, FC}, {0, 5, 6, 7, 8}, {FP, 1, 2, 3, 4}}};

// The headless driver's frame, in milliseconds.
constexpr uint32_t FrameMs = 16;
