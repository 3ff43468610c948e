#pragma once
// VideoSlotGilvane with the hands a test needs: the free-spin state set directly, the engine's flow
// entered where the reels have stopped, the reel-stop sound of a reel, the decorations' steps, the
// cells' states and the animations' frames, and the loading progress.
#include "machines/downloads/Gilvane/VideoSlotGilvane.h"
#include "support/FiveReelVideoProbe.h"

#include <cstdint>

class GilvaneProbe : public FiveReelVideoProbe<VideoSlotGilvane> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    // Free spins on (their strips loaded) or off (the main strips back), with `left` spins to play.
    void SetInFreeSpinsForTest(bool on, int left = 0) {
        inFreeSpins_ = on ? 1 : 0;
        freeSpinsLeft_ = left;
        if (on)
            LoadFreeSpinReelStrips();
        else
            LoadReelStrips();
    }
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    void StartSpinSounds() { featureStopSoundCount_ = 0; }
    int32_t FeatureStopSounds() const { return featureStopSoundCount_; }
    void RunReelScreen() { UpdateReelScreen(); }
    void SetPhaseForTest(int phase) { SetPhase(phase); }
    void SetCell(int reel, int row, int symbol, int state) {
        liveReels_[reel].cells[row].symbol = symbol;
        liveReels_[reel].cells[row].state = state;
    }
    SpriteAnimation& Animation(int i) { return animations_[i]; }
    int LoadProgressNow() const { return loadProgress_; }
    float CherubProgress() { return cherubTween_.GetProgress(); }
    VarnixPoint CellCentre(int reel, int row) const { return layout_.cellCentres[reel][row]; }

    // Where set, the spins begun once leaving has settled everything (read after the machine has gone).
    int* keptSpinsPrepared = nullptr;
    void CashOut(bool leaving) override {
        FiveReelVideoProbe::CashOut(leaving);
        if (keptSpinsPrepared) *keptSpinsPrepared = SpinsPrepared();
    }
};
