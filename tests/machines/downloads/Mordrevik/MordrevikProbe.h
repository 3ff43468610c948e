#pragma once
// VideoSlotMordrevik with the hands a test needs (the shared five-reel probe, sticky cells and the
// capsule state set directly), and a ledger worked out apart from the machine: the pay chart typed
// again and the line rule of this game written plainly.
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace MordrevikTesting {

constexpr int Bonus = 2;
constexpr int Eye = 3;
constexpr int Scatter = 6;
constexpr int Skeleton = 7;
constexpr int Mars = 8;
constexpr int Weed = 9;
constexpr int Thessick = 10;
constexpr int Wild = 11;
constexpr int Woman = 12;

// Credits per credit bet on a line for 1..5 of a kind (the scatter's row: times the total bet).
constexpr int64_t Pays[13][5] = {
    {0, 0, 10, 55, 200},  {0, 0, 5, 50, 130},     {0, 0, 0, 0, 0},      {0, 0, 5, 20, 100}, {0, 0, 15, 75, 300},
    {0, 0, 5, 25, 120},   {0, 0, 3, 15, 80},      {0, 0, 20, 150, 500}, {0, 0, 0, 0, 0},    {0, 0, 0, 0, 0},
    {2, 5, 30, 100, 250}, {0, 10, 50, 500, 5000}, {0, 0, 10, 35, 150},
};

// One line, reel 1 first, in credits per credit bet: the wild stands in for all but the scatter
// and the Bonus symbol; leading wilds pay on their own when that is strictly more.
inline int64_t LinePay(const std::array<int, 5>& s) {
    int base = s[0];
    int run = 1;
    int leadingWilds = base == Wild ? 1 : 0;
    bool allWild = base == Wild;
    for (size_t k = 1; k < 5; ++k) {
        const int x = s[k];
        if (allWild && x == Wild) {
            ++run;
            ++leadingWilds;
        } else if (allWild && x != Scatter && x != Bonus) {
            base = x;
            allWild = false;
            ++run;
        } else if (!allWild && (x == base || (x == Wild && base != Scatter && base != Bonus))) {
            ++run;
        } else {
            break;
        }
    }
    if (base == Scatter) return 0;
    const int64_t symbolPay = base == Wild ? 0 : Pays[base][run - 1];
    const int64_t wildPay = leadingWilds > 0 ? Pays[Wild][leadingWilds - 1] : 0;
    return std::max(symbolPay, wildPay);
}

} // namespace MordrevikTesting

class MordrevikProbe : public FiveReelVideoProbe<VideoSlotMordrevik> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    void SetSticky(int reel, int row, bool on) {
        stickyWild_[reel][row] = on ? 1 : 0;
        stickyAge_[reel][row] = 0;
    }
    void SetMars(bool active, bool won) {
        marsActive_ = active ? 1 : 0;
        marsWon_ = won ? 1 : 0;
    }
    void SetBonusSymbolCount(int n) { bonusSymbolCount_ = n; }
    void SpinStarted() { OnSpinStarted(); }
    void CapsuleStep() { StartExtraFeature(); }
    void CapsuleLands() { UpdateExtraFeatureScreen(); }
    void WeedGrows() { MakeVisibleWildsSticky(); }
    bool InGameBonusTrigger() { return CheckInGameBonusTrigger(); }
    bool BonusTrigger() { return CheckBonusGameTrigger(); }
    bool MarsTrigger() { return CheckExtraFeatureTrigger(); }
    void SpinWon() { OnSpinWon(); }
    void Record() { RecordSpinStats(true); }
    using VideoSlotMordrevik::StartBonusGame;
    void SetBonusTotalForTest(int64_t credits) { bonusGameTotal_ = credits; }
    WinRecord FeatureWin(int symbol) { return MakeFeatureWin(symbol); }
    int StopDelay(int reel) { return GetReelStopDelay(reel); }
    const std::string& GetCounterLoopName() const { return creditCounter_.loopSoundName; }
    void SetWildWinFlag() { wildWin_ = 1; }
    // The bonus screen's frames on the test clock (16 ms each) until `done` holds; false when it did
    // not within `frames`.
    template <class Done> bool RunBonusScreenUntil(Done done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) {
            Platform::AdvanceTestClock(16);
            UpdateBonusGameScreen();
        }
        return done();
    }
    // A pick played out: the laser, the explosion and the prize's way, until the player picks again
    // or the game is over.
    bool PlayOutPick() {
        return RunBonusScreenUntil([this] { return bonusState_ == TripodPicking || bonusState_ == TripodFinished; });
    }
    // The finished game until its congratulations are fully shown (the click that ends it counts then).
    bool RunUntilCongratulations() {
        return RunBonusScreenUntil([this] {
            return bonusState_ == TripodFinished && messageTexture_.GetAlpha() == 1.0f &&
                   messageTexture_.GetTextureName().find("Congrats.png") != std::string::npos;
        });
    }
};
