#pragma once
// VideoSlotTrevilion with the hands a test needs: the machine's own stops put on the reels (a reel at
// stop s shows s + k in row k), the engine's flow entered where the drops have landed, a bonus
// opened directly, its drawn outcomes set, and frames run until a condition holds.
#include "machines/downloads/Trevilion/VideoSlotTrevilion.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <OIS/OISKeyboard.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace TrevilionTesting {

namespace T = VideoSlotTrevilionTables;

// What a bonus drew at its start (and what a test set in its place), kept past the machine's end.
struct BonusDraws {
    int kind = -1;
    std::array<int, 5> bballOutcomes{};
    std::array<int, 5> soccerHits{};
    std::array<int, 5> soccerPrizes{};
    std::array<int, 5> hockeySaved{};
    std::array<int, 5> hockeyPrizes{};
};

class TrevilionProbe : public FiveReelVideoProbe<VideoSlotTrevilion> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    std::vector<BonusDraws>* keptDraws = nullptr;
    void StartInGameBonus() override {
        VideoSlotTrevilion::StartInGameBonus();
        if (!keptDraws) return;
        BonusDraws d;
        d.kind = activeBonus_;
        for (int k = 0; k < 5; ++k) {
            d.bballOutcomes[static_cast<size_t>(k)] = bballShotOutcome_[k];
            d.soccerHits[static_cast<size_t>(k)] = soccerTargetHit_[k];
            d.soccerPrizes[static_cast<size_t>(k)] = soccerTargetPrize_[k];
            d.hockeySaved[static_cast<size_t>(k)] = hockeyPuckSaved_[k];
            d.hockeyPrizes[static_cast<size_t>(k)] = hockeyPuckPrize_[k];
        }
        keptDraws->push_back(d);
    }

    // The reels at rest on the machine's own stops.
    void ShowOwnStops(const Stops& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, stops[static_cast<size_t>(r)]);
    }
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    void SetPhaseForTest(int phase) { SetPhase(phase); }
    // The bonus of `kind` opened as the engine opens it after its trigger.
    void OpenOwnBonus(int kind) {
        activeBonus_ = kind;
        EnableGroup(inGameBonusInput_.get(), true);
        SetPhase(featurePhases_.inGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        SetAllCellStates(CellShown);
        StartInGameBonus();
        stateTimer_ = timeGetTime();
    }
    void SetBBallOutcomes(const std::array<int, 5>& outcomes) {
        for (int k = 0; k < 5; ++k)
            bballShotOutcome_[k] = outcomes[static_cast<size_t>(k)];
        if (keptDraws && !keptDraws->empty()) keptDraws->back().bballOutcomes = outcomes;
    }
    void SetSoccerTargets(const std::array<int, 5>& hits, const std::array<int, 5>& prizes) {
        for (int k = 0; k < 5; ++k) {
            soccerTargetHit_[k] = hits[static_cast<size_t>(k)];
            soccerTargetPrize_[k] = prizes[static_cast<size_t>(k)];
        }
        if (keptDraws && !keptDraws->empty()) {
            keptDraws->back().soccerHits = hits;
            keptDraws->back().soccerPrizes = prizes;
        }
    }
    void SetHockeyPucks(const std::array<int, 5>& saved, const std::array<int, 5>& prizes) {
        for (int k = 0; k < 5; ++k) {
            hockeyPuckSaved_[k] = saved[static_cast<size_t>(k)];
            hockeyPuckPrize_[k] = prizes[static_cast<size_t>(k)];
        }
        if (keptDraws && !keptDraws->empty()) {
            keptDraws->back().hockeySaved = saved;
            keptDraws->back().hockeyPrizes = prizes;
        }
    }
    float BBallFadeProgress() { return bballFadeTween_.GetProgress(); }
    void SetBBallPlayed(bool played) { bballPlayedThisSpin_ = played ? 1 : 0; }
    int32_t Screen() const { return screen_; }
    int32_t SelectedTarget() const { return soccerSelectedTarget_; }
    int32_t FeatureStopSoundCount() const { return featureStopSoundCount_; }
    const CreditCounterState& Counter() const { return creditCounter_; }
    void SetWinsForTest(const std::vector<WinRecord>& wins) { wins_ = wins; }
    void SetWildWinForTest(bool on) { wildWin_ = on ? 1 : 0; }
    void RunWinStinger() { PlayWinStinger(); }
    int32_t CellState(int reel, int row) const { return liveReels_[reel].cells[row].state; }
    void SetAllCells(int state) { SetAllCellStates(state); }
    void HighlightAll() { HighlightWins(); }
    int64_t TotalBetNow() const { return TotalBet(); }
    int32_t GetInGameBonusSymbolNow() { return GetInGameBonusSymbol(); }
    // The player's next choice where a bonus waits for one: the first ball, target or puck still free.
    void MakeChoice() {
        for (int k = 0; k < 5; ++k)
            if (BBallShoot(k) || KickTarget(k) || ShootPuck(k)) return;
    }
};

// Frames until the machine waits for the player, making each bonus choice on the way.
inline bool PlayToIdle(HeadlessMachineDriver& driver, TrevilionProbe& m, int frames = 40000) {
    for (int i = 0; i < frames; ++i) {
        if (driver.IsIdle()) return true;
        m.MakeChoice();
        driver.Frame();
    }
    return driver.IsIdle();
}

inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int frames = 20000) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

// The window rows 1..3 of the machine's own stops in a money world, read from the strips.
inline TrevilionProbe::Window WindowOf(int world, const TrevilionProbe::Stops& stops) {
    TrevilionProbe::Window w{};
    for (int row = 0; row < 3; ++row)
        for (int r = 0; r < 5; ++r)
            w[static_cast<size_t>(row)][static_cast<size_t>(r)] =
                T::MainStrips[world][r][(stops[static_cast<size_t>(r)] + row + 1) % 64];
    return w;
}

} // namespace TrevilionTesting
