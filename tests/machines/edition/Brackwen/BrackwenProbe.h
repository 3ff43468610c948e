#pragma once
// The Brackwen machine with the hands a test needs: the window's cells set directly, the bet and
// lines, the bonus board's picks and baskets laid out by hand, the shown win and the counters.
#include "machines/edition/Brackwen/VideoSlotBrackwen.h"

#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <functional>

class BrackwenProbe : public VideoSlotBrackwen {
public:
    using VideoSlotBrackwen::VideoSlotBrackwen;

    // The visible window, rows 1..3 top down, reel by reel.
    void SetWindow(const std::array<std::array<int, 5>, 3>& rows) {
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    // Pick i as a prize of `value` total bets (0: a Collect), hidden.
    void SetPick(int i, int value) {
        pickIsPrize_[i] = value > 0 ? 1 : 0;
        pickValue_[i] = value > 0 ? value : 1;
        pickHidden_[i] = 1;
    }
    void SetHidden(int i, bool hidden) { pickHidden_[i] = hidden ? 1 : 0; }
    void SetBasket(int k, int kind, int number) {
        basketKind_[k] = kind;
        basketNumber_[k] = number;
    }
    void SetPicksMade(int n) { picksMade_ = n; }
    void SetFeatureWinTotal(int64_t credits) { featureWinTotal_ = credits; }
    void SetDisplayedWin(int index) { displayedWin_ = index; }
    void SetPendingWin(int64_t credits) { pendingWin_ = credits; }
    void ClearWinList() { ClearWins(); }
    void AddWinForTest(const WinRecord& win) { AddWin(win); }
    uint8_t BonusRounds() const { return bonusRounds_; }
    void SetBonusRounds(uint8_t n) { bonusRounds_ = n; }
    uint8_t WildWinFlag() const { return wildWin_; }
    void SetWildWinFlag(bool on) { wildWin_ = on ? 1 : 0; }
    const CreditCounterState& Counter() const { return creditCounter_; }
    using SlotMachineBase::StripLength;
    // Called once the machine has cashed out on leaving, before it is deleted.
    std::function<void()> onLeaving;
    void CashOut(bool leaving) override {
        VideoSlotBrackwen::CashOut(leaving);
        if (leaving && onLeaving) onLeaving();
    }
    using VideoSlotBrackwen::PlayWinStinger;
};

// What the Brackwen tests share besides the probe: the achievements earned and running frames.
namespace BrackwenTesting {

inline bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), VideoSlotBrackwen::GameId, index);
}

inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 30000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

} // namespace BrackwenTesting
