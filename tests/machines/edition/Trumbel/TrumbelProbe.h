#pragma once
// The Trumbel machine with the hands a test needs: reels put on chosen stops, the bet and lines,
// the free-spin switch and totals, the battle state and the enemy army.
#include "machines/edition/Trumbel/VideoSlotTrumbel.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>

class TrumbelProbe : public VideoSlotTrumbel {
public:
    using VideoSlotTrumbel::VideoSlotTrumbel;

    // Puts the reels at rest with these strip indexes in row 1, without a spin.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, (stops[static_cast<size_t>(r)] + 63) % 64);
    }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    void SetFreeSpinTotal(int64_t total) { freeSpinTotal_ = total; }
    void SetFreeSpinsLeft(int n) { freeSpinsLeft_ = n; }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetBattleState(int state) { battleState_ = state; }
    void SetPhaseForTest(int phase) { SetPhase(phase); }
    void SetSpecialCursor(int cursor) { specialCursor_ = cursor; }
    // The enemy army with these counts (types 0..3), nothing pending.
    void SetEnemyArmy(const std::array<int64_t, 4>& counts) {
        BuildEnemyArmy();
        for (ArmyCounter& counter : enemyArmy_)
            counter.count = counts[static_cast<size_t>(counter.unitType)];
    }
    void ArmLeader(int side, int leader, float strength) {
        leaderSpecials_[side][leader].armed = 1;
        leaderSpecials_[side][leader].strength = strength;
    }
    void SetProtection(int side, float factor) {
        for (auto& group : figures_[side])
            for (UnitFigure& f : group)
                f.protectionFactor = factor;
    }
    int32_t GetMessageType() const { return messageType_; }
    uint8_t BonusRounds() const { return bonusRounds_; }
    bool IsPlayerArmyChanged() const { return playerArmyChanged_; }
    const std::vector<BattleAttack>& GetAttacks() const { return attacks_; }
};

// What the Trumbel tests share besides the probe: the statistics record's size and the achievements
// earned.
namespace TrumbelTesting {

// The bytes of the statistics record.
constexpr int Size = 144;

inline bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), VideoSlotTrumbel::GameId, index);
}

} // namespace TrumbelTesting
