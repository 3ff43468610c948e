#pragma once
// The Tumbrelle machine with the hands its tests need: the window and the reels' stops set directly,
// the bet and lines, the 2X reels, the devil feature and the pick opened as the engine opens them,
// the pick's deal set by hand, clicks on the pick screen, the end of free spins, and leaving.
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <functional>

class TumbrelleProbe : public FiveReelVideoProbe<VideoSlotTumbrelle> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotTumbrelle::SetPhase;

    void SetTwoX(int reel, bool on) { twoXReels_[reel] = on ? 1 : 0; }
    void TurnDevils() { TurnDevilReels(); }
    // The devil feature as the engine opens it after the reels stop.
    void EnterDevils() { EnterInGameBonus(); }
    // The pick as the engine opens it once its trigger has shown.
    void EnterPick() { EnterBonusGameNow(); }
    void SetStage(int32_t stage) { featureStage_ = stage; }
    // The ten prizes in item order, every fireball landed.
    void DealPick(const std::array<int32_t, 10>& kinds, const std::array<int32_t, 10>& values) {
        for (int i = 0; i < 10; ++i) {
            pickItems_[i].prizeKind = kinds[static_cast<size_t>(i)];
            pickItems_[i].prizeValue = values[static_cast<size_t>(i)];
            pickItems_[i].prizeState = PrizeHidden;
            pickItems_[i].fallState = FallLanded;
        }
        featureStage_ = StagePickWaiting;
    }
    // A click in the middle of a fireball's rectangle, or at a pixel of the 1024 x 768 screen.
    void ClickItem(int item) {
        const float* r = VideoSlotTumbrelleTables::PickRects[item];
        ClickPickScreen(r[0] + r[2] / 2.0f, r[1] + r[3] / 2.0f);
    }
    void ClickAt(float x, float y) { ClickPickScreen(x, y); }
    // The prize being revealed counted at once (its growth and hold skipped).
    void FinishReveal() { ApplyPickedItem(); }
    void SetPickTotals(int32_t credits, int32_t spins) {
        creditsWon_ = credits;
        freeSpinsWon_ = spins;
    }
    void CloseBonus() { EndBonusScreen(); }
    void RunFreeSpinsEnded() { OnFreeSpinsEnded(); }
    void RunEndFreeSpins() { EndFreeSpins(); }
    void CashOutNow(bool leaving) { CashOut(leaving); }
    int64_t FreeSpinTotal() const { return freeSpinTotal_; }
    // The engine's two free-spin status lines.
    const VarnixTextArea* StatusText() const { return statusText_.get(); }
    const VarnixTextArea* FreeSpinWinText() const { return freeSpinWinText_.get(); }
};

namespace TumbrelleTesting {

namespace T = VideoSlotTumbrelleTables;

// Short names of the symbols the tests lay out by hand.
constexpr int W = T::SymbolWild;
constexpr int S = T::SymbolScatter;
constexpr int F = T::SymbolFireBall;
constexpr int D = T::SymbolLilDevil;
constexpr int K = T::SymbolKing;
constexpr int N9 = T::SymbolNine;

// The pick's prize kinds, short.
constexpr int32_t Devil = VideoSlotTumbrelle::PrizeDevil;
constexpr int32_t Ten = VideoSlotTumbrelle::PrizeTenFreeSpins;
constexpr int32_t Five = VideoSlotTumbrelle::PrizeFiveFreeSpins;
constexpr int32_t Three = VideoSlotTumbrelle::PrizeThreeFreeSpins;
constexpr int32_t Credits = VideoSlotTumbrelle::PrizeCredits;

// A window that pays nothing on any line, holds no scatter, fireball or devil:
//   Queen Ace Jack Ten Nine / Jack Torch Queen GasCan Ten / Ten Queen Lighter Queen Jack.
inline TumbrelleProbe::Window QuietWindow() {
    return TumbrelleProbe::Window{std::array<int, 5>{5, 3, 6, 7, 8}, std::array<int, 5>{6, 2, 5, 0, 7},
                                  std::array<int, 5>{7, 5, 1, 5, 6}};
}

// The maximum bet the tests spin: 5 credits on 25 lines.
constexpr int64_t MaxBetCredits = 125;

// Stops of the Real World strips, worked by hand:
//   TriggerStops: Queen Jack Fireball Ten Lighter / Lighter Ten Nine Fireball Nine / King Fireball
//     King GasCan Queen: fireballs on reels 2, 3 and 4, no line pays, no scatter.
//   DevilStops: Jack Ace GasCan Jack GasCan / Devil Lighter Ace Nine Torch / Queen GasCan Torch Queen
//     Queen: reel 1 a 2X reel; lines 6, 8 and 10 pay three Aces doubled (20 a credit each) and line
//     16 three Gas cans doubled (40): 100 a credit.
//   DevilAndPickStops: Devil Nine Ten Fireball Queen / Queen Jack Fireball Queen Jack / Jack
//     Fireball Jack Jack King: reel 1 a 2X reel; lines 4, 19 and 21 pay three Jacks doubled, 10 a
//     credit each: 30; fireballs on reels 2, 3 and 4.
//   QuietFreeSpinStops (free-spin strips): Torch Jack Ace Ace King / Queen GasCan King Torch Ten /
//     Lighter Torch Ace Queen GasCan: no pay, no feature.
//   FireballFreeSpinStops (free-spin strips): GasCan Fireball Fireball Fireball GasCan / Torch Queen
//     GasCan GasCan Torch / Queen Ace Lighter Ace Queen: fireballs on reels 2, 3 and 4, no pay, no
//     scatter, no devil.
const TumbrelleProbe::Stops TriggerStops{2, 48, 17, 7, 42};
const TumbrelleProbe::Stops DevilStops{7, 32, 22, 55, 0};
const TumbrelleProbe::Stops DevilAndPickStops{8, 39, 51, 41, 9};
const TumbrelleProbe::Stops QuietFreeSpinStops{1, 60, 33, 29, 24};
const TumbrelleProbe::Stops FireballFreeSpinStops{0, 8, 8, 8, 0};

// Frames until `done` holds; false when it did not within `maxFrames`.
inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

// A maximum bet (5 a line on 25 lines, 125 credits) landing on `stops`, then frames until the pick
// waits on its intro; free spins after it land on the quiet stops.
inline bool SpinToPick(HeadlessMachineDriver& driver, TumbrelleProbe& m, const TumbrelleProbe::Stops& stops) {
    m.QueueStops(stops);
    m.QueueStops(QuietFreeSpinStops, 60);
    if (!driver.MaxBet()) return false;
    return FramesUntil(driver, [&] {
        return m.GetPhase() == m.GetFeaturePhases().bonusGame &&
               m.GetFeatureStage() == VideoSlotTumbrelle::StagePickIntro;
    });
}

// Picks the items in turn, each counted at once.
inline void Pick(TumbrelleProbe& m, std::initializer_list<int> items) {
    for (int item : items) {
        m.ClickItem(item);
        m.FinishReveal();
    }
}

} // namespace TumbrelleTesting
