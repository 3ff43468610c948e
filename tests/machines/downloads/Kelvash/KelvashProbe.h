#pragma once
// VideoSlotKelvash with the hands a test needs: the window set directly, bet and lines, free spins
// and their total, the pending win, the engine's flow entered where the reels have stopped, a
// script of stops that the next spins land on (shown and insta-spin alike: each reel is put on
// its scripted stop as it stops), and every window the reels stopped on, also the ones landed at
// once when the player leaves.
#include "machines/downloads/Kelvash/VideoSlotKelvash.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

class KelvashProbe : public FiveReelVideoProbe<VideoSlotKelvash> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    struct Landing {
        Window window;
        bool inFreeSpins;
    };

    void SetCellState(int reel, int row, int state) override { liveReels_[reel].cells[row].state = state; }
    int CellState(int reel, int row) const { return GetReel(reel).cells[row].state; }
    void SetInFreeSpins(bool on, int left = 0) {
        inFreeSpins_ = on ? 1 : 0;
        freeSpinsLeft_ = left;
    }
    void SetForcedOutcomeForTest(int outcome) { forcedOutcome_ = outcome; }
    void SetPendingWinForTest(int64_t credits) { pendingWin_ = credits; }
    void SetLandedSoundCount(int n) { featureStopSoundCount_ = n; }
    void SetPhaseForTest(int phase) { SetPhase(phase); }
    void SetWildWinFlag(bool on) { wildWin_ = on ? 1 : 0; }
    void SetWins(const std::vector<WinRecord>& wins) { wins_ = wins; }
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    void RunReelMotion() { UpdateReelMotion(); }
    void Overlay() { DrawReelOverlay(); }

    // --- scripted stops and the windows landed on -------------------------------------------------------
    std::deque<Stops> script;
    std::vector<Landing> landings;
    // Where set, every landing is also written here, for a test that reads them once the machine
    // has gone (after leaving).
    std::vector<Landing>* keptLandings = nullptr;
    void Landed() {
        landings.push_back({GetWindow(), IsInFreeSpins()});
        if (keptLandings) keptLandings->push_back(landings.back());
    }

    void OnReelStopped(int reel) override {
        if (!script.empty()) {
            const int stop = script.front()[static_cast<size_t>(reel)];
            MoveReelToStop(reel, (stop + 63) % 64); // row 1 shows `stop`
            if (reel == 4) script.pop_front();
        }
        VideoSlotKelvash::OnReelStopped(reel);
    }
    void OnReelsStopped() override {
        Landed();
        VideoSlotKelvash::OnReelsStopped();
    }
    // Where set, the free spins played by the end of each round (OnFreeSpinsEnded), kept for a test
    // that reads them once the machine has gone.
    std::vector<int>* keptRoundEnds = nullptr;
    void OnFreeSpinsEnded() override {
        VideoSlotKelvash::OnFreeSpinsEnded();
        if (keptRoundEnds) keptRoundEnds->push_back(GetFreeSpinsPlayed());
    }
    // The reels landed at once as the player leaves (a free spin turning, the spins left played
    // at once): their windows are landings too.
    void LandReelsNow() override {
        VideoSlotKelvash::LandReelsNow();
        Landed();
    }
    void LandNewSpinNow() override {
        VideoSlotKelvash::LandNewSpinNow();
        Landed();
    }
};
