// Leaving the Trumbel machine at the end of its free spins: what the battle has decided is paid,
// recorded and awarded once, as the player's click would have done it.
#include "machines/edition/Trumbel/VideoSlotTrumbel.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixRandom.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "machines/edition/Trumbel/TrumbelProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <vector>

namespace T = VideoSlotTrumbelTables;
using namespace LittleEndian;

using namespace TrumbelTesting;

namespace {

int64_t DreamBalanceOnDisk(HeadlessMachineDriver& driver) {
    PlayerRecord record;
    return driver.ReadPlayerRecordFromDisk(record) ? record.dreamWorldBalance : -1;
}

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(Size, 0);
    driver.Stats().ReadStats(VideoSlotTrumbel::GameId, driver.PlayerId(), record.data(), Size, true);
    return record;
}

// The developer's first outcome armed for the next spin at any bet (the B key would spin at the
// maximum bet).
class LeavingTrumbel : public TrumbelProbe {
public:
    using TrumbelProbe::TrumbelProbe;
    void ArmFirstOutcome() {
        forcedOutcome_ = OIS::KC_1;
        forcedOutcomeArmed_ = 1;
    }
    // The battle of the last free spin has been fought: no other starts before the next spin.
    void MarkBattleFoughtThisSpin() { battleRoundStartedThisSpin_ = true; }
    void SetInstant(bool on) { instaSpin_ = on ? 1 : 0; }
};

} // namespace

// Dream World, 1 cent a credit, one line at 1 credit. The developer's first outcome stops the reels
// at 3, 4, 3, 23 and 0: Bonus symbols on top of reels 1, 3 and 5; the middle line reads Sphinx,
// Mummy, Sphinx, Isis, Archer and pays nothing; one Scatter (reel 5, bottom) pays nothing. So the
// triggering spin costs 1 credit and is paid only the free-spin total. The free spins have won
// 2600 credits when the battle ends:
//   - the enemy destroyed with spins left: after the last spin the final-spin message waits for
//     the click, which triples the total (7800) and adds 2600 to the battle score; 7800 + 2600 =
//     10400 reaches the 10,000 of achievement 23, 7800 alone would not;
//   - the enemy not destroyed, the player's larger army victorious: the click on that result
//     doubled the total (5200, battle score 2600) and the summary multiplies nothing; 7800 stays
//     under 10,000;
//   - the final-spin message already clicked: the tripled total is paid once.
TEST(VideoSlotTrumbelLeaveTest, LeavingAtTheFreeSpinSummaryPaysAndRecordsTheDecidedTotalOnce) {
    struct Case {
        const char* name;
        bool enemyDestroyed;
        bool clicked;
        int64_t paid;       // credits of the free-spin total the player takes away
        bool achievement23; // the free-spin total and the battle score reach 10,000
    };
    const std::vector<Case> cases = {
        {"enemy destroyed, final-spin message waiting", true, false, 7800, true},
        {"enemy not destroyed, victorious", false, false, 5200, false},
        {"enemy destroyed, final-spin message clicked", true, true, 7800, true},
    };
    GUIEvent click;
    click.eventCode = GUIEventLeftReleased;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver::Options o;
        o.developerMode = true;
        o.moneyWorld = DreamWorld;
        HeadlessMachineDriver driver(o);
        auto* m = driver.Start<LeavingTrumbel>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = DreamBalanceOnDisk(driver);
        ASSERT_TRUE(driver.Insert("10"));
        ASSERT_EQ(m->GetDenominationValue(), 1);
        ASSERT_EQ(m->GetCredits(), 1000);
        m->AddUnits(T::UnitMummy, 400, true);
        m->SetBetAndLines(1, 1);
        m->ArmFirstOutcome();
        SeedRandom(7); // reels 2 and 4 of this outcome are drawn
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 2000 && m->GetBattleState() != VideoSlotTrumbel::BattleWaitingForPlayer; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
        ASSERT_EQ(m->GetBattleState(), VideoSlotTrumbel::BattleWaitingForPlayer);
        const int stops[5] = {3, 4, 3, 23, 0};
        for (int r = 0; r < 5; ++r)
            ASSERT_EQ((m->GetReel(r).stop + 1) % 64, stops[r]) << "reel " << r;
        EXPECT_EQ(m->GetCredits(), 999);
        m->OnFreeSpinInput(click); // the free spins begin
        ASSERT_TRUE(m->IsInFreeSpins());

        m->SetFreeSpinTotal(2600);
        if (c.enemyDestroyed) {
            m->SetEnemyArmy({0, 0, 0, 0});
            m->SetFreeSpinsLeft(3);
            m->AdvanceBattle(T::SidePlayer);
            ASSERT_EQ(m->GetBattleState(), VideoSlotTrumbel::BattleTotalVictorySpinsLeft);
            driver.Frame(60);
            m->OnBonusRoundInput(click);
            ASSERT_EQ(m->GetFreeSpinTotal(), 2600);
            m->SetFreeSpinsLeft(0); // the remaining spins played, winning nothing
        } else {
            m->SetEnemyArmy({100, 20, 0, 0}); // 120 units against the player's 400
            m->SetFreeSpinsLeft(0);
            m->SetSpecialCursor(3);
            m->AdvanceBattle(T::SideEnemy);
            ASSERT_EQ(m->GetBattleState(), VideoSlotTrumbel::BattleVictorious);
            driver.Frame(200);
            m->OnBonusRoundInput(click);
            ASSERT_EQ(m->GetFreeSpinTotal(), 5200);
            m->MarkBattleFoughtThisSpin();
        }
        for (int i = 0; i < 400 && m->GetPhase() != PhaseFreeSpinsEnded; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsEnded);
        ASSERT_TRUE(m->IsInFreeSpins()) << "the summary has not paid yet";
        EXPECT_EQ(m->GetBattleState(), c.enemyDestroyed ? VideoSlotTrumbel::BattleTotalVictoryAfterSpins
                                                        : VideoSlotTrumbel::BattleNone);
        driver.Frame(60);
        if (c.clicked) {
            driver.Frame(150); // the message shown and its two seconds passed
            m->OnFreeSpinInput(click);
            ASSERT_EQ(m->GetFreeSpinTotal(), 7800);
            ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsEnded);
            ASSERT_TRUE(m->IsInFreeSpins());
        }
        driver.Leave();

        // 1000 credits in, 1 bet, the triggering spin's own 0 and the free-spin total out.
        EXPECT_EQ(DreamBalanceOnDisk(driver), balance - 1000 + (999 + c.paid));
        const std::vector<uint8_t> record = StoredRecord(driver);
        EXPECT_EQ(Get32(record, 0), 1u);                                       // spins
        EXPECT_EQ(Get64(record, 8), static_cast<uint64_t>(c.paid));            // largest win
        EXPECT_EQ(Get64(record, 16), 1u);                                      // money bet (cents)
        EXPECT_EQ(Get64(record, 24), static_cast<uint64_t>(c.paid));           // money won (cents)
        EXPECT_EQ(Get64(record, 72), static_cast<uint64_t>(c.paid));           // credits won
        EXPECT_EQ(record[80], 1);                                              // free-spin rounds, ever
        EXPECT_EQ(Get32(record, 88), 1u);                                      // free-spin rounds
        EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(c.paid));           // largest free-spin total
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(c.paid));          // free-spin winnings
        EXPECT_EQ(Get64(record, 120), 400u);                                   // the mummies
        EXPECT_EQ(Earned(driver, 23), c.achievement23);
    }
}

// The same table's setting, leaving on the battle screen while a result waits for its click, or
// after a total victory with a free spin still to play. The first free spin is played and its
// battle starts; there the battle is ended by hand with the free spins having won F credits:
//   - defeat (the enemy's 1000 units against the player's 400), F = 5000: nothing multiplied, F
//     added to the battle score: 5000 paid, 5000 + 5000 reaches achievement 23;
//   - victorious (400 against 120 on the last spin), F = 3400: doubled, 6800 paid, 6800 + 3400 =
//     10200 reaches it;
//   - the enemy destroyed on the last spin, F = 2600: tripled, 7800 paid, 7800 + 2600 = 10400;
//   - the enemy destroyed with one spin left, F = 2600, its message waiting or already clicked:
//     the spin is still the player's. The reels stand at 0, 0, 0, 0, 0 of the free-spin strips
//     and the developer's stepped stops land it there: rows Velmoth / Horus / Mummy on every reel,
//     the middle line five Horus, 300 credits at 1 credit, no Scatter. The total 2900 is tripled
//     when the round ends: 8700 paid, 8700 + 2900 = 11600 reaches achievement 23, 8700 alone not.
TEST(VideoSlotTrumbelLeaveTest, LeavingAtABattleResultPaysAndRecordsTheDecidedTotalOnce) {
    struct Case {
        const char* name;
        std::array<int64_t, 4> enemy;
        int advancingSide;
        int spinsLeft;
        int64_t wonSoFar;
        int32_t result;
        bool clicked;
        int64_t paid;
        bool achievement23;
    };
    using V = VideoSlotTrumbel;
    const std::vector<Case> cases = {
        {"defeat waiting", {1000, 0, 0, 0}, T::SideEnemy, 0, 5000, V::BattleDefeat, false, 5000, true},
        {"victorious waiting", {100, 20, 0, 0}, T::SideEnemy, 0, 3400, V::BattleVictorious, false, 6800, true},
        {"total victory on the last spin waiting", {0, 0, 0, 0}, T::SidePlayer, 0, 2600, V::BattleTotalVictoryLastSpin,
         false, 7800, true},
        {"total victory with a spin left waiting", {0, 0, 0, 0}, T::SidePlayer, 1, 2600, V::BattleTotalVictorySpinsLeft,
         false, 8700, true},
        {"total victory with a spin left clicked", {0, 0, 0, 0}, T::SidePlayer, 1, 2600, V::BattleTotalVictorySpinsLeft,
         true, 8700, true},
    };
    GUIEvent click;
    click.eventCode = GUIEventLeftReleased;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver::Options o;
        o.developerMode = true;
        o.moneyWorld = DreamWorld;
        HeadlessMachineDriver driver(o);
        auto* m = driver.Start<LeavingTrumbel>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = DreamBalanceOnDisk(driver);
        ASSERT_TRUE(driver.Insert("10"));
        m->AddUnits(T::UnitMummy, 400, true);
        m->SetBetAndLines(1, 1);
        m->ArmFirstOutcome();
        SeedRandom(7);
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 2000 && m->GetBattleState() != VideoSlotTrumbel::BattleWaitingForPlayer; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetBattleState(), VideoSlotTrumbel::BattleWaitingForPlayer);
        ASSERT_EQ(m->GetCredits(), 999);
        m->OnFreeSpinInput(click);
        ASSERT_TRUE(m->IsInFreeSpins());
        const int battlePhase = m->GetFeaturePhases().extraFeature;
        for (int i = 0; i < 4000 && m->GetPhase() != battlePhase; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), battlePhase) << "the first free spin's battle";
        ASSERT_EQ(m->GetBattleState(), VideoSlotTrumbel::BattlePlayerAttack);

        m->ClearAttacks();
        m->SetFreeSpinTotal(c.wonSoFar);
        m->SetFreeSpinsLeft(c.spinsLeft);
        m->SetEnemyArmy(c.enemy);
        m->SetSpecialCursor(3);
        m->AdvanceBattle(c.advancingSide);
        ASSERT_EQ(m->GetBattleState(), c.result);
        driver.Frame(60);
        ASSERT_EQ(m->GetBattleState(), c.result) << "the message waits for its click";
        ASSERT_EQ(m->GetPhase(), battlePhase);
        if (c.clicked) {
            m->OnBonusRoundInput(click);
            ASSERT_EQ(m->GetPhase(), PhaseShowingWin);
            ASSERT_EQ(m->GetFreeSpinTotal(), c.wonSoFar);
            driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseShowingWin) << "the last free spin not started yet";
        }
        ASSERT_TRUE(m->IsInFreeSpins());
        m->ShowStops({0, 0, 0, 0, 0});
        m->SetStepStops(true);
        driver.Leave();

        EXPECT_EQ(DreamBalanceOnDisk(driver), balance - 1000 + (999 + c.paid));
        const std::vector<uint8_t> record = StoredRecord(driver);
        EXPECT_EQ(Get32(record, 0), 1u);                              // spins
        EXPECT_EQ(Get64(record, 8), static_cast<uint64_t>(c.paid));   // largest win
        EXPECT_EQ(Get64(record, 16), 1u);                             // money bet (cents)
        EXPECT_EQ(Get64(record, 24), static_cast<uint64_t>(c.paid));  // money won (cents)
        EXPECT_EQ(Get64(record, 72), static_cast<uint64_t>(c.paid));  // credits won
        EXPECT_EQ(record[80], 1);                                     // free-spin rounds, ever
        EXPECT_EQ(Get32(record, 88), 1u);                             // free-spin rounds
        EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(c.paid));  // largest free-spin total
        EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(c.paid)); // free-spin winnings
        EXPECT_EQ(Get64(record, 120), 400u);                          // the mummies
        EXPECT_EQ(Earned(driver, 23), c.achievement23);
    }
}

// The battle screen waits for the player after the pump-up; the developer's insta-spin switched on
// then starts the free spins at once, as a click would (it does not wait for ever).
TEST(VideoSlotTrumbelLeaveTest, TheInstaSpinSwitchedOnWhileTheBattleScreenWaitsStartsTheFreeSpins) {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    o.moneyWorld = DreamWorld;
    HeadlessMachineDriver driver(o);
    auto* m = driver.Start<LeavingTrumbel>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("10"));
    m->AddUnits(T::UnitMummy, 400, true);
    m->SetBetAndLines(1, 1);
    m->ArmFirstOutcome();
    SeedRandom(7);
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 2000 && m->GetBattleState() != VideoSlotTrumbel::BattleWaitingForPlayer; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetBattleState(), VideoSlotTrumbel::BattleWaitingForPlayer);
    driver.Frame(30);
    ASSERT_FALSE(m->IsInFreeSpins()) << "without the insta-spin the screen waits";
    m->SetInstant(true);
    driver.Frame();
    EXPECT_TRUE(m->IsInFreeSpins());
}
