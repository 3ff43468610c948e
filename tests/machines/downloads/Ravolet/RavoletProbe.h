#pragma once
// The Ravolet machine with the hands a test needs: the window and the reels' stops set directly,
// the bet and lines, the free-spin flag, the escaped prisoner's cell and bonus, the scatter check,
// and the feature totals the records show.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"
#include "support/FiveReelVideoProbe.h"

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
