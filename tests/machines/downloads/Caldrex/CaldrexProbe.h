#pragma once
// VideoSlotCaldrex with the hands a test needs: the free-spin state set directly (with its
// multiplier), the engine's flow entered where the reels have stopped, a reel's landing sound, the
// drawn reel plate's phase, the loading progress and the spins begun once leaving has settled.
#include "machines/downloads/Caldrex/VideoSlotCaldrex.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>
#include <string>

namespace CaldrexTesting {

constexpr int Warrior = 0;
constexpr int Teepee = 1;
constexpr int Eagle = 2;
constexpr int Totem = 3;
constexpr int Skull = 4;
constexpr int Tomahawk = 5;
constexpr int Canoe = 6;
constexpr int Scatter = 7;
constexpr int Logo = 8;
constexpr int Chief = 9;

class CaldrexProbe : public FiveReelVideoProbe<VideoSlotCaldrex> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    // Free spins on (their strips loaded) or off (the main strips back), `left` spins to play at
    // `multiplier`.
    void SetInFreeSpinsForTest(bool on, int left = 0, int multiplier = 2) {
        inFreeSpins_ = on ? 1 : 0;
        freeSpinsLeft_ = left;
        freeSpinMultiplier_ = multiplier;
        if (on)
            LoadFreeSpinReelStrips();
        else
            LoadReelStrips();
    }
    void SetMultiplier(int multiplier) { freeSpinMultiplier_ = multiplier; }
    // One entry of the pay table changed (credits per credit bet for `count` of a kind).
    void SetPayForTest(int symbol, int count, int32_t pay) { payTable_[symbol][count - 1] = pay; }
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    void SetReelDueToStopForTest(int reel) { reelDueToStop_ = reel; }
    void StartSpinSounds() { featureStopSoundCount_ = 0; }
    int32_t FeatureStopSounds() const { return featureStopSoundCount_; }
    void SetPhaseForTest(int phase) { SetPhase(phase); }
    int LoadProgressNow() const { return loadProgress_; }
    // The phase entered `ms` ago.
    void EnterPhaseAgo(int phase, uint32_t ms) {
        SetPhase(phase);
        stateTimer_ = timeGetTime() - ms;
    }
    void DrawPlate() { DrawReelPlate(); }
    const std::string& ReelPlateName() const { return reelPlate_; }
    SpriteAnimation& Animation(int i) { return animations_[i]; }
    void AddWinForTest(const WinRecord& win) { AddWin(win); }
    void SetWildWinFlag() { wildWin_ = 1; }
    void StingerFor(int64_t win) {
        pendingWin_ = win;
        PlayWinStinger();
    }

    // Where set, the spins begun once leaving has settled everything (read after the machine has gone).
    int* keptSpinsPrepared = nullptr;
    void CashOut(bool leaving) override {
        FiveReelVideoProbe::CashOut(leaving);
        if (keptSpinsPrepared) *keptSpinsPrepared = SpinsPrepared();
    }
};

// The free-spin round the leaving and record tests play, worked out by hand from the strips, the pay
// chart and the line table, apart from the machine (Real World, 1 credit on 20 lines):
//   the start, stops 27, 53, 2, 0, 0: row 1 Skull, Tomahawk, Canoe, Warrior, Warrior; row 2 Logo,
//     Logo, Logo, Teepee, Eagle; row 3 Canoe, Canoe, Skull, Totem, Totem: three BonusLogos on line 1
//     (9 free spins at 2); two Canoes on lines 3, 7 and 11, 3 each: 9;
//   free spin 1, stops 53, 53, 53, 10, 20 of the free-spin strips: three BonusLogos raise the
//     multiplier to 5 and their run on line 1 adds 3 spins (12 in all); three Tomahawks on line 2
//     (10), three Canoes on line 3 (5), two Canoes on lines 7 and 11 (3 each): 21 x 5 = 105;
//   free spin 2, stops 52, 54, 0, 0, 53: three BonusLogos, no run: multiplier 8; two Canoes on lines
//     4, 14 and 20: 9 x 8 = 72;
//   free spins 3..12, stops 0, 7, 7, 0, 0: no line pays, no scatter, no BonusLogo.
namespace Ledger {

using Stops = std::array<int, 5>;

constexpr Stops Start = {27, 53, 2, 0, 0};
constexpr Stops Retrigger = {53, 53, 53, 10, 20};
constexpr Stops Raise = {52, 54, 0, 0, 53};
constexpr Stops Quiet = {0, 7, 7, 0, 0};
constexpr int64_t StartPays = 9;
constexpr int64_t RoundPays = 105 + 72;
constexpr int FreeSpins = 9 + 3;
constexpr int LastMultiplier = 8;
constexpr int Lines = 20;

} // namespace Ledger

} // namespace CaldrexTesting
