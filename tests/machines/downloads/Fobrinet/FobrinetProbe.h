#pragma once
// VideoSlotFobrinet with the hands a test needs: the window set directly, bet and lines, free spins,
// the engine's flow entered where the reels have stopped, a script of stops that the next spins
// land on (shown and insta-spin alike: each reel is put on its scripted stop as it stops), every
// window the reels stopped on (also the ones landed at once when the player leaves), and the
// scatter bonus's multipliers as it starts.
#include "app/PlayerRecord.h"
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

class FobrinetProbe : public FiveReelVideoProbe<VideoSlotFobrinet> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    struct Landing {
        Window window;
        bool inFreeSpins;
    };
    // A scatter bonus as it started: the multiplier of each scatter cell, in reveal order.
    struct BonusStart {
        std::vector<std::array<int, 3>> scatters; // reel, row, multiplier
        int64_t totalBet = 0;
    };

    void SetPhaseForTest(int phase) { SetPhase(phase); }
    void SetWildReelForTest(int reel, bool on) { wildReels_[reel] = on ? 1 : 0; }
    const ReelState& LiveReel(int reel) const { return liveReels_[reel]; }
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    void StartSpinForTest() { PrepareSpin(); }
    int32_t Screen() const { return screen_; }
    int32_t FreeSpinsLeft() const { return freeSpinsLeft_; }
    int32_t LastCounterLoopForTest() const { return lastCounterLoop_; }
    int32_t FeatureStopSoundCount() const { return featureStopSoundCount_; }
    void SetFeatureStopSoundCount(int n) { featureStopSoundCount_ = n; }
    const CreditCounterState& Counter() const { return creditCounter_; }
    void SetWinsForTest(const std::vector<WinRecord>& wins) { wins_ = wins; }
    const VarnixTextArea* StatusText() const { return statusText_.get(); }
    void SetInGameBonusTotalForTest(int64_t credits) { inGameBonusTotal_ = credits; }

    // --- scripted stops and the windows landed on -------------------------------------------------------
    std::deque<Stops> script;
    std::vector<Landing> landings;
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
        VideoSlotFobrinet::OnReelStopped(reel);
    }
    void OnReelsStopped() override {
        Landed();
        VideoSlotFobrinet::OnReelsStopped();
    }
    void LandReelsNow() override {
        VideoSlotFobrinet::LandReelsNow();
        Landed();
    }
    void LandNewSpinNow() override {
        if (!script.empty()) {
            ShowStops(script.front());
            script.pop_front();
        } else {
            VideoSlotFobrinet::LandNewSpinNow();
        }
        Landed();
    }

    // --- the scatter bonuses started ------------------------------------------------------------------
    std::vector<BonusStart> bonuses;
    std::vector<BonusStart>* keptBonuses = nullptr;
    void StartInGameBonus() override {
        VideoSlotFobrinet::StartInGameBonus();
        BonusStart start;
        start.totalBet = static_cast<int64_t>(GetBetPerLine()) * GetLinesPlayed();
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                if (IsScatterCell(r, row)) start.scatters.push_back({r, row, GetCellMultiplier(r, row)});
        bonuses.push_back(start);
        if (keptBonuses) keptBonuses->push_back(start);
    }
};

// Main strips (Real World), stops 0, 0, 0, 4, 0:
//   row 1: Bonus    Bonus    Bonus    Robodog  Bonus     -> bonus run of 3 on line 2: 9 free spins
//   row 2: Fobrinet Fobrinet Fobrinet CatSignal Fobrinet -> line 1: three Fobrinets, 15
//   row 3: CatSignal x 3, Reer, CatSignal                -> line 3: three cat signals, 10
// The round's start: nine free spins, 25 a credit.
const FobrinetProbe::Stops Trigger = {0, 0, 0, 4, 0};
// Free-spin strips, stops 54, 40, 59, 58, 46: CatSignal CatPhone CatFly CatPhone Pow / Bust Barrel
// Robodog CatFly Bust / Fobrinet Reer CatPhone Barrel CatPhone: no run of a paying length on any line.
const FobrinetProbe::Stops NoWin = {54, 40, 59, 58, 46};

