#pragma once
// VideoSlotAmbroseth with the hands a test needs: free spins set directly (their strips loaded), the
// engine's flow entered where the reels have stopped, the bonus's state, the loading progress; and
// the symbols by name.
#include "machines/downloads/Ambroseth/VideoSlotAmbroseth.h"
#include "engine/VarnixRandom.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace AmbrosethTesting {

constexpr int Acorn = 0;
constexpr int Oak = 1;
constexpr int Buck = 2;
constexpr int Fox = 3;
constexpr int Hawk = 4;
constexpr int Aspen = 5;
constexpr int RedMaple = 6;
constexpr int Pheasant = 7;
constexpr int Squirrel = 8;
constexpr int Hen = 9;
constexpr int Tom = 10;
constexpr int YellowMaple = 11;
constexpr int Lines = 25;

// A seed whose first six draws, each reduced with & 3, are `wanted` (searched from 1 on).
inline uint32_t SeedWithQuarters(const std::array<uint32_t, 6>& wanted) {
    for (uint32_t seed = 1;; ++seed) {
        SeedRandom(seed);
        bool all = true;
        for (uint32_t w : wanted)
            all = all && (RandomUInt32() & 3u) == w;
        if (all) return seed;
    }
}

class AmbrosethProbe : public FiveReelVideoProbe<VideoSlotAmbroseth> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    // Free spins on (their strips loaded) or off (the main strips back), `left` spins to play.
    void SetInFreeSpinsForTest(bool on, int left = 0) {
        inFreeSpins_ = on ? 1 : 0;
        freeSpinsLeft_ = left;
        if (on)
            LoadFreeSpinReelStrips();
        else
            LoadReelStrips();
    }
    // The reels have stopped on the window as it stands: the engine's triggers and evaluation.
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    bool AskTrigger() { return CheckInGameBonusTrigger(); }
    void AddWinForTest(const WinRecord& win) { AddWin(win); }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    void StartSpinHook() { OnSpinStarted(); }
    void SetTurkeyBonusPaidForTest(bool on) { turkeyBonusPaid_ = on; }
    SpriteAnimation& Animation(int i) { return animations_[i]; }
    int LoadProgressNow() const { return loadProgress_; }
    int32_t Screen() const { return screen_; }
    int FreeSpinsLeftNow() const { return freeSpinsLeft_; }
    int64_t FreeSpinTotalNow() const { return freeSpinTotal_; }
    int64_t PaidMeter() const { return paidMeter_; }
    bool InFreeSpins() const { return inFreeSpins_ != 0; }
    int LinesPlayedNow() const { return linesPlayed_; }
    int BetPerLineNow() const { return betPerLine_; }
    void StingerFor(int64_t win) {
        pendingWin_ = win;
        PlayWinStinger();
    }
    const CreditCounterState& Counter() const { return creditCounter_; }
    std::string WinSound() { return GetWinSoundName(); }
    void SetInstaForTest(bool on) { instaSpin_ = on ? 1 : 0; }
    int InGameBonusesStarted() const { return bonusesStarted_; }
    // The next spin lands on these stops whatever is queued.
    std::optional<Stops> overrideNext;
    void OnPrepareSpin() override {
        FiveReelVideoProbe::OnPrepareSpin();
        if (!overrideNext) return;
        LandNextSpinsOn(*overrideNext);
        overrideNext.reset();
    }
    // Called once the machine has cashed out on leaving, before it goes.
    std::function<void(AmbrosethProbe&)> onLeft;
    void CashOut(bool leaving) override {
        FiveReelVideoProbe::CashOut(leaving);
        if (leaving && onLeft) onLeft(*this);
    }
    void StartInGameBonus() override {
        ++bonusesStarted_;
        FiveReelVideoProbe::StartInGameBonus();
    }

private:
    int bonusesStarted_ = 0;
};

} // namespace AmbrosethTesting
