// The Trumbel machine's battle: the enemy army, the leader specials a spin arms, damage against the
// figures, the result and its multiplier, and a whole battle played in the developer's insta-spin.
#include "machines/edition/Trumbel/VideoSlotTrumbel.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "machines/edition/Trumbel/TrumbelPayRules.h"
#include "machines/edition/Trumbel/TrumbelProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <memory>
#include <vector>

namespace T = VideoSlotTrumbelTables;

namespace {

class TrumbelBattleTest : public ::testing::Test {
protected:
    void Start(int world = RealWorld) {
        HeadlessMachineDriver::Options o;
        o.developerMode = true;
        o.moneyWorld = world;
        // The old driver goes first: leaving puts the shared test clock and folders back.
        driver.reset();
        driver = std::make_unique<HeadlessMachineDriver>(o);
        m = driver->Start<TrumbelProbe>();
        ASSERT_TRUE(driver->Load());
        m->SetBetAndLines(1, 20);
    }
    std::vector<float> Units(int side, int type) {
        std::vector<float> units;
        for (int slot = 0; slot < 4; ++slot)
            units.push_back(m->GetFigure(side, type, slot).unitsShown);
        return units;
    }

    std::unique_ptr<HeadlessMachineDriver> driver;
    TrumbelProbe* m = nullptr;
};

} // namespace

TEST_F(TrumbelBattleTest, TheEnemyArmyIsDrawnUpFromThePlayers) {
    Start();
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        m->BuildEnemyArmy();
        ASSERT_EQ(m->GetEnemyArmy().size(), 4u);
        EXPECT_GE(m->GetEnemyUnitCount(T::UnitSphinx), 250);
        EXPECT_LE(m->GetEnemyUnitCount(T::UnitSphinx), 499);
        EXPECT_GE(m->GetEnemyUnitCount(T::UnitMummy), 250);
        EXPECT_LE(m->GetEnemyUnitCount(T::UnitMummy), 749);
        EXPECT_GE(m->GetEnemyUnitCount(T::UnitArcher), 500);
        EXPECT_LE(m->GetEnemyUnitCount(T::UnitArcher), 1499);
        EXPECT_GE(m->GetEnemyUnitCount(T::UnitSkeleton), 1000);
        EXPECT_LE(m->GetEnemyUnitCount(T::UnitSkeleton), 2999);
    }
    // 2000 Sphinxes: 250 + a draw below 3500, capped at 2000.
    m->AddUnits(T::UnitSphinx, 2000, true);
    int capped = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        m->BuildEnemyArmy();
        EXPECT_GE(m->GetEnemyUnitCount(T::UnitSphinx), 250);
        EXPECT_LE(m->GetEnemyUnitCount(T::UnitSphinx), 2000);
        capped += m->GetEnemyUnitCount(T::UnitSphinx) == 2000 ? 1 : 0;
    }
    EXPECT_GT(capped, 100) << "about half the draws pass the cap";
}

TEST_F(TrumbelBattleTest, FiguresShareTheirTypesUnits) {
    Start();
    m->AddUnits(T::UnitSphinx, 9, true);
    m->AddUnits(T::UnitMummy, 3, true);
    m->AddUnits(T::UnitArcher, 7, true);
    m->AddUnits(T::UnitSkeleton, 100, true);
    m->SetupBattleFigures();
    EXPECT_EQ(Units(1, T::UnitSphinx), (std::vector<float>{3, 2, 2, 2}));
    EXPECT_EQ(Units(1, T::UnitMummy), (std::vector<float>{1, 1, 1, 0}));
    EXPECT_EQ(m->GetFigure(1, T::UnitMummy, 3).state, UnitFigure::Dead);
    EXPECT_EQ(Units(1, T::UnitArcher), (std::vector<float>{4, 1, 1, 1}));
    EXPECT_EQ(Units(1, T::UnitSkeleton), (std::vector<float>{25, 25, 25, 25}));
    EXPECT_FLOAT_EQ(m->GetFigure(1, T::UnitSkeleton, 0).strength, 0.2f);
}

TEST_F(TrumbelBattleTest, DamageKillsWholeUnitsFromTheBackFigure) {
    Start();
    m->AddUnits(T::UnitMummy, 100, true);
    m->SetupBattleFigures();
    m->ApplyDamage(T::SidePlayer, 30.0f);
    EXPECT_EQ(Units(1, T::UnitMummy), (std::vector<float>{25, 25, 20, 0}));
    EXPECT_EQ(m->GetFigure(1, T::UnitMummy, 3).state, UnitFigure::Dying);
    EXPECT_EQ(m->GetFigure(1, T::UnitMummy, 2).state, UnitFigure::Hit);
    EXPECT_EQ(m->GetPlayerArmy()[1].pendingLoss, 30);
    m->CommitPendingUnits();
    EXPECT_EQ(m->GetUnitCount(T::UnitMummy), 70);

    // One credit against Skeletons of health 0.2f kills 4, and what is left kills nothing more.
    m->AddUnits(T::UnitSkeleton, 100, true);
    m->SetupBattleFigures();
    m->ApplyDamage(T::SidePlayer, 1.0f);
    EXPECT_EQ(m->GetPlayerArmy()[3].pendingLoss, 4);
    EXPECT_EQ(Units(1, T::UnitSkeleton), (std::vector<float>{25, 25, 25, 21}));
}

TEST_F(TrumbelBattleTest, BehindAThreeQuarterProtectionAUnitNeedsFourTimesTheDamage) {
    Start();
    m->AddUnits(T::UnitMummy, 100, true);
    m->SetupBattleFigures();
    m->SetProtection(T::SidePlayer, 0.25f);
    m->ApplyDamage(T::SidePlayer, 30.0f);
    EXPECT_EQ(m->GetPlayerArmy()[1].pendingLoss, 7); // 30 credits at 4 a Mummy
    EXPECT_EQ(Units(1, T::UnitMummy), (std::vector<float>{25, 25, 25, 18}));
}

TEST_F(TrumbelBattleTest, VelmothLinesOfFourAndFiveAddTheirRage) {
    Start();
    m->ShowStops({15, 60, 12, 26, 15}); // Velmoth x4 on line 1 and x5 on line 15
    m->DetectLeaderSpecials(T::SidePlayer);
    const LeaderSpecial& velmoth = m->GetLeaderSpecial(T::SidePlayer, T::LeaderVelmoth);
    EXPECT_TRUE(velmoth.armed);
    EXPECT_FLOAT_EQ(velmoth.strength, 14000.0f);
    EXPECT_FALSE(m->GetLeaderSpecial(T::SidePlayer, T::LeaderIsis).armed);
    EXPECT_TRUE(m->GetWins().empty());
}

TEST_F(TrumbelBattleTest, APlagueOnceStartedReturnsStrongerEachRound) {
    Start();
    const std::array<std::array<int, 5>, 4> rounds = {{
        {9, 34, 9, 9, 2},     // Isis x4
        {57, 34, 29, 13, 40}, // nothing
        {15, 34, 36, 25, 31}, // Isis x5
        {57, 34, 29, 13, 40}, // nothing
    }};
    const float expected[4] = {100, 200, 600, 1000};
    for (int round = 0; round < 4; ++round) {
        m->ShowStops(rounds[static_cast<size_t>(round)]);
        m->DetectLeaderSpecials(T::SidePlayer);
        const LeaderSpecial& isis = m->GetLeaderSpecial(T::SidePlayer, T::LeaderIsis);
        EXPECT_TRUE(isis.armed) << round;
        EXPECT_FLOAT_EQ(isis.strength, expected[round]) << "round " << round + 1;
    }
}

TEST_F(TrumbelBattleTest, AfterTheLastSpinEqualArmiesWinDoubleAndOneFewerLose) {
    for (int fewer : {0, 1}) {
        SCOPED_TRACE(fewer);
        Start();
        m->SetEnemyArmy({100, 20, 0, 0});
        m->AddUnits(T::UnitSphinx, 120 - fewer, true);
        m->SetFreeSpinsLeft(0);
        m->SetFreeSpinTotal(300);
        m->SetSpecialCursor(3);
        m->AdvanceBattle(T::SideEnemy);
        EXPECT_EQ(m->GetBattleState(), fewer ? VideoSlotTrumbel::BattleDefeat : VideoSlotTrumbel::BattleVictorious);
        EXPECT_EQ(m->GetMessageType(), m->GetBattleState());
        // The result waits for its message and two seconds, then the click applies it.
        GUIEvent click;
        click.eventCode = GUIEventLeftReleased;
        driver->Frame(200);
        m->OnBonusRoundInput(click);
        EXPECT_EQ(m->GetBattleState(), VideoSlotTrumbel::BattleNone);
        EXPECT_EQ(m->GetFreeSpinTotal(), fewer ? 300 : 600);
        EXPECT_EQ(m->GetBattleScore(), 300);
    }
}

TEST_F(TrumbelBattleTest, DestroyingTheEnemyIsTotalVictory) {
    Start();
    m->SetEnemyArmy({0, 0, 0, 0});
    m->AddUnits(T::UnitSphinx, 5, true);
    m->SetFreeSpinsLeft(4);
    m->AdvanceBattle(T::SidePlayer);
    EXPECT_EQ(m->GetBattleState(), VideoSlotTrumbel::BattleTotalVictorySpinsLeft);
    m->SetFreeSpinsLeft(0);
    m->AdvanceBattle(T::SidePlayer);
    EXPECT_EQ(m->GetBattleState(), VideoSlotTrumbel::BattleTotalVictoryLastSpin);
}

// The enemy destroyed with spins left: that message changes nothing; when the last free spin has
// been counted, the final-spin message shows, a click within its two seconds does nothing, and the
// click after them triples the free-spin total.
TEST_F(TrumbelBattleTest, TotalVictoryWithSpinsLeftTriplesTheTotalAfterTheLastSpin) {
    Start();
    m->SetEnemyArmy({0, 0, 0, 0});
    m->AddUnits(T::UnitSphinx, 5, true);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(3);
    m->SetFreeSpinTotal(400);
    m->AdvanceBattle(T::SidePlayer);
    ASSERT_EQ(m->GetBattleState(), VideoSlotTrumbel::BattleTotalVictorySpinsLeft);
    GUIEvent click;
    click.eventCode = GUIEventLeftReleased;
    driver->Frame(60);
    m->OnBonusRoundInput(click);
    EXPECT_EQ(m->GetBattleState(), VideoSlotTrumbel::BattleNone);
    EXPECT_EQ(m->GetFreeSpinTotal(), 400);
    EXPECT_EQ(m->GetBattleScore(), 0);

    // The remaining spins played, the last one's count-up ends the free spins.
    m->SetFreeSpinsLeft(0);
    m->SetPhaseForTest(PhaseShowingWin);
    driver->Frame(140);
    ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsEnded);
    EXPECT_EQ(m->GetBattleState(), VideoSlotTrumbel::BattleTotalVictoryAfterSpins);
    EXPECT_EQ(m->GetMessageType(), VideoSlotTrumbel::BattleTotalVictoryAfterSpins);
    driver->Frame(60); // shown, not yet two seconds
    m->OnFreeSpinInput(click);
    EXPECT_EQ(m->GetFreeSpinTotal(), 400);
    driver->Frame(130);
    m->OnFreeSpinInput(click);
    EXPECT_EQ(m->GetBattleState(), VideoSlotTrumbel::BattleNone);
    EXPECT_EQ(m->GetFreeSpinTotal(), 1200);
    EXPECT_EQ(m->GetBattleScore(), 400);
}

// Dream World, key 1: three Bonus symbols with an army start the battle; insta-spin plays it out.
// The player is paid the triggering spin's own wins and the free-spin total as the result multiplied it.
TEST_F(TrumbelBattleTest, AWholeBattleInInstaSpinPaysTheMultipliedTotal) {
    Start(DreamWorld);
    ASSERT_TRUE(driver->Insert("50"));
    for (int i = 0; i < 30 && m->GetLinesPlayed() != 20; ++i)
        m->DoCommand(CommandSelectLines);
    m->AddUnits(T::UnitMummy, 400, true);
    m->AddUnits(T::UnitSkeleton, 3000, true);
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(driver->ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver->ReleaseKey(OIS::KC_B)); // armed: the maximum bet spins
    const int bet = m->GetBetPerLine();
    ASSERT_GE(bet, 1);
    for (int i = 0; i < 2000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
        driver->Frame();
    std::array<int, 5> stops{};
    for (int r = 0; r < 5; ++r)
        stops[static_cast<size_t>(r)] = (m->GetReel(r).stop + 1) % 64;
    ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered)
        << "stops " << stops[0] << " " << stops[1] << " " << stops[2] << " " << stops[3] << " " << stops[4]
        << ", world " << m->GetMoneyWorld() << ", Bonus symbols " << m->CountSymbolOnReels(2, false) << ", army "
        << m->GetArmySize();
    EXPECT_EQ(stops[0], 3);
    EXPECT_EQ(stops[2], 3);
    EXPECT_EQ(stops[4], 0);
    m->SetInstaSpin(true);
    int result = 0;
    int64_t totalBeforeResult = -1;
    int framesToResult = -1;
    // The insta-spin resolves a round within a frame: the rounds are counted by the log's line for
    // each.
    const size_t logFrom = driver->LogLines().size();
    auto roundsLogged = [&] {
        int n = 0;
        for (size_t l = logFrom; l < driver->LogLines().size(); ++l)
            if (driver->LogLines()[l].find(": the player attacks with") != std::string::npos) ++n;
        return n;
    };
    for (int i = 0; i < 200000; ++i) {
        driver->Frame();
        const int state = m->GetBattleState();
        if (state >= VideoSlotTrumbel::BattleDefeat && result == 0) {
            framesToResult = i;
            result = state;
            totalBeforeResult = m->GetFreeSpinTotal();
        }
        if (!m->IsInFreeSpins() && m->GetPhase() != PhaseFreeSpinsTriggered && m->GetPhase() != PhaseFreeSpinsEnded &&
            result != 0) {
            m->SetInstaSpin(false);
            break;
        }
    }
    ASSERT_NE(result, 0) << "the battle ended with a result";
    const int rounds = roundsLogged();
    EXPECT_GE(rounds, 1);
    EXPECT_LE(rounds, 10);
    // The insta-spin does not wait the two seconds (125 frames) between free spins either.
    EXPECT_LT(framesToResult, 125 * rounds);
    const WinRecord* paid = nullptr;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Free Spins Paid:", 0) == 0) paid = &w;
    ASSERT_NE(paid, nullptr);
    const int multiplier = result == VideoSlotTrumbel::BattleVictorious ? 2
                           : (result == VideoSlotTrumbel::BattleTotalVictoryLastSpin ||
                              result == VideoSlotTrumbel::BattleTotalVictorySpinsLeft)
                               ? 3
                               : 1;
    EXPECT_EQ(paid->amount, totalBeforeResult * multiplier);
    // What the triggering spin pays on its own, evaluated again on its stops.
    m->DoCommand(CommandCollect);
    const int64_t afterCollect = m->GetCredits();
    const int64_t own = TrumbelPayRules::Sum(TrumbelPayRules::ExpectedWins(T::BaseStripsDreamWorld, stops, bet, 20));
    EXPECT_EQ(afterCollect, credits - 20 * bet + own + paid->amount);
}
