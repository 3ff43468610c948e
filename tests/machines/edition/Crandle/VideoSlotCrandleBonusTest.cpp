// The Crandle machine's bombing bonus and bomb factory, played without a window on a seeded
// generator: the prizes of the picks, the both-ways spins, level-ups, progressives, the
// achievements, the order of the paid records and what leaving in the middle pays.
#include "machines/edition/Crandle/VideoSlotCrandle.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "progress/AchievementStore.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "machines/edition/Crandle/CrandleProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using C = VideoSlotCrandle;

// The machine loaded with $10 inserted and one credit on each of 25 lines; null when it did not load.
CrandleProbe* StartWithTenDollars(HeadlessMachineDriver& driver) {
    CrandleProbe* m = driver.Start<CrandleProbe>();
    if (!m || !driver.Load() || !driver.Insert("10")) return nullptr;
    m->SetBetAndLines(1, 25);
    return m;
}

// A machine with $10 inserted, one credit on each of 25 lines, the bombing bonus open.
struct Bonus {
    HeadlessMachineDriver driver;
    CrandleProbe* m = nullptr;
    explicit Bonus(uint32_t seed) {
        m = StartWithTenDollars(driver);
        if (!m) return;
        SeedRandom(seed);
        m->EnterBombingBonus();
    }
    // Frames until the bonus state leaves `state` (at most about a minute of game time).
    bool RunWhile(int state) {
        for (int i = 0; i < 4000 && m->GetBonusState() == state; ++i)
            driver.Frame();
        return m->GetBonusState() != state;
    }
};

bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), VideoSlotCrandle::GameId, index);
}

} // namespace

TEST(VideoSlotCrandleBonusTest, TheBoardHoldsTenCreditPrizesAndTheRestBothWaysOrTheFactory) {
    int withFactory = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Bonus b(seed);
        ASSERT_NE(b.m, nullptr);
        int credits = 0, both = 0, factory = 0;
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row) {
                const C::BombingCell& c = b.m->GetBombingCell(reel, row);
                EXPECT_EQ(c.state, C::CellSelectable);
                if (c.prize == C::BombingPrizeCredits) {
                    ++credits;
                    EXPECT_EQ(c.value % 25, 0);
                    EXPECT_GE(c.value, 50);
                    EXPECT_LE(c.value, 200);
                } else if (c.prize == C::BombingPrizeBothWays) {
                    ++both;
                    EXPECT_EQ(c.value, 10);
                } else {
                    ++factory;
                }
            }
        EXPECT_EQ(credits, 10);
        EXPECT_EQ(both + factory, 5);
        EXPECT_LE(factory, 1);
        withFactory += factory;
        EXPECT_EQ(b.m->GetBombingPicksLeft(), 3);
    }
    EXPECT_GT(withFactory, 5);
    EXPECT_LT(withFactory, 35);
}

TEST(VideoSlotCrandleBonusTest, ThreeBothWaysPicksPayZeroAndAddThirtySpins) {
    Bonus b(7);
    ASSERT_NE(b.m, nullptr);
    b.m->SetBothWays(true, 4); // spins left from an earlier bonus add up
    for (int reel = 1; reel <= 3; ++reel)
        b.m->SetCellPrize(reel, 2, C::BombingPrizeBothWays, 10);
    EXPECT_TRUE(b.m->PickBombingCell(1, 2));
    EXPECT_FALSE(b.m->PickBombingCell(1, 2)) << "a bombed cell cannot be picked again";
    EXPECT_TRUE(b.m->PickBombingCell(2, 2));
    EXPECT_TRUE(b.m->PickBombingCell(3, 2));
    EXPECT_FALSE(b.m->PickBombingCell(4, 2)) << "no pick is left";
    // No movie is there to play: the bombs still open their cells.
    ASSERT_TRUE(b.RunWhile(C::BombingPicking));
    EXPECT_EQ(b.m->GetBothWaysSpinsLeft(), 34);
    EXPECT_TRUE(b.m->IsBothWaysActive());
    EXPECT_TRUE(b.m->IsBonusBlocked());
    EXPECT_EQ(b.m->GetScreen(), ScreenReels);
    ASSERT_EQ(b.m->GetWins().size(), 1u);
    const WinRecord& win = b.m->GetWins()[0];
    EXPECT_EQ(win.text, "Bombing Bonus Paid:0");
    EXPECT_EQ(win.kind, WinKindCellList);
    EXPECT_EQ(win.amount, 0);
    EXPECT_EQ(win.cells.size(), 3u);
    EXPECT_FALSE(b.m->CheckExtraFeatureTrigger()) << "the same spin does not trigger again";
}

TEST(VideoSlotCrandleBonusTest, CreditPicksArePaidIntoTheCreditsOnce) {
    Bonus b(11);
    ASSERT_NE(b.m, nullptr);
    const int64_t before = b.m->GetCredits();
    b.m->SetCellPrize(0, 1, C::BombingPrizeCredits, 50);
    b.m->SetCellPrize(2, 2, C::BombingPrizeCredits, 125);
    b.m->SetCellPrize(4, 3, C::BombingPrizeBothWays, 10);
    ASSERT_TRUE(b.m->PickBombingCell(0, 1));
    ASSERT_TRUE(b.m->PickBombingCell(2, 2));
    ASSERT_TRUE(b.m->PickBombingCell(4, 3));
    ASSERT_TRUE(b.RunWhile(C::BombingPicking));
    ASSERT_EQ(b.m->GetWins().size(), 1u);
    EXPECT_EQ(b.m->GetWins()[0].text, "Bombing Bonus Paid:175");
    EXPECT_TRUE(b.driver.WaitForIdle());
    EXPECT_EQ(b.m->GetCredits(), before + 175);
    EXPECT_EQ(b.m->GetBothWaysSpinsLeft(), 10);
}

// The factory after a bombing bonus that won 100 credits and revealed the factory prize.
struct Factory : Bonus {
    explicit Factory(uint32_t seed) : Bonus(seed) {
        m->SetCellPrize(1, 1, C::BombingPrizeFactory, 0);
        m->SetCellPrize(1, 2, C::BombingPrizeCredits, 60);
        m->SetCellPrize(1, 3, C::BombingPrizeCredits, 40);
        m->PickBombingCell(1, 1);
        m->PickBombingCell(1, 2);
        m->PickBombingCell(1, 3);
        RunWhile(C::BombingPicking);
        // The trigger shows, then the transition, then the factory.
        for (int i = 0; i < 4000 && m->GetBonusState() != C::FactoryAwaitingPick; ++i)
            driver.Frame();
    }
    bool Pick(int index) {
        if (!m->PickFactoryBomb(index)) return false;
        for (int i = 0; i < 4000 && m->GetBonusState() == C::FactoryBombSettling; ++i)
            driver.Frame();
        for (int i = 0; i < 4000 && m->GetBonusState() == C::FactoryLevelingUp; ++i)
            driver.Frame();
        return true;
    }
};

TEST(VideoSlotCrandleBonusTest, TheFactoryIsDealtFiveLevelsWithoutALevelUpOnTheLast) {
    for (uint32_t seed : {3u, 4u, 5u, 6u}) {
        Factory f(seed);
        ASSERT_EQ(f.m->GetBonusState(), C::FactoryAwaitingPick) << seed;
        EXPECT_TRUE(f.m->IsBombingWinDeferred());
        EXPECT_EQ(f.m->GetDeferredBombingWin().amount, 100);
        EXPECT_EQ(f.m->GetFactoryPicksLeft(), 2);
        ASSERT_EQ(f.m->GetFactoryBombs().size(), 30u);
        for (int level = 0; level < 5; ++level) {
            int levelUps = 0, progressives = 0;
            for (const auto& bomb : f.m->GetFactoryBombs()) {
                if (bomb->level != level) continue;
                levelUps += bomb->prize == C::FactoryPrizeLevelUp;
                progressives += bomb->prize == C::FactoryPrizeProgressive;
                if (bomb->prize == C::FactoryPrizeProgressive) {
                    EXPECT_EQ(bomb->value, f.m->GetProgressiveAmount(level));
                }
            }
            EXPECT_EQ(levelUps, level == 4 ? 0 : 1) << "level " << level + 1;
            EXPECT_EQ(progressives, 1) << "level " << level + 1;
        }
    }
}

TEST(VideoSlotCrandleBonusTest, ALevelUpAddsTwoPicksAndAProgressivePaysAndResets) {
    Factory f(21);
    ASSERT_EQ(f.m->GetBonusState(), C::FactoryAwaitingPick);
    f.m->SetFactoryLevel(0, C::FactoryPrizeLevelUp, 0);
    f.m->SetFactoryLevel(1, C::FactoryPrizeLevelUp, 0);
    ASSERT_TRUE(f.Pick(0));
    EXPECT_EQ(f.m->GetFactoryLevel(), 1);
    EXPECT_EQ(f.m->GetFactoryPicksLeft(), (2 - 1) + 2);
    ASSERT_TRUE(f.Pick(3));
    EXPECT_EQ(f.m->GetFactoryLevel(), 2);
    EXPECT_EQ(f.m->GetFactoryPicksLeft(), (3 - 1) + 2);
    // Level 3: its progressive as dealt.
    const int64_t dealt = f.m->GetProgressiveAmount(2);
    f.m->SetFactoryBomb(2, 5, C::FactoryPrizeProgressive, static_cast<int32_t>(dealt));
    ASSERT_TRUE(f.Pick(5));
    EXPECT_EQ(f.m->GetFactoryTotal(), dealt);
    EXPECT_EQ(f.m->GetProgressiveAmount(2), 5000);
    f.m->DrawProgressiveMeters();
    EXPECT_EQ(f.m->GetProgressiveText(2), "5,000");
    EXPECT_TRUE(f.m->IsLevelWon(2));
    EXPECT_EQ(f.m->GetFactoryPicksLeft(), 3);
    EXPECT_FALSE(f.Pick(5)) << "an exploded bomb cannot be picked again";
}

TEST(VideoSlotCrandleBonusTest, TheMetersStandStillWhileTheFactoryIsOnScreen) {
    Factory f(23);
    ASSERT_EQ(f.m->GetScreen(), ScreenBonusGame);
    int64_t before[5];
    for (int level = 0; level < 5; ++level)
        before[level] = f.m->GetProgressiveAmount(level);
    f.driver.Frame(600); // ten seconds
    for (int level = 0; level < 5; ++level)
        EXPECT_EQ(f.m->GetProgressiveAmount(level), before[level]) << level;
    // On the reel screen they tick: level 1 grows by one about every half second.
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CrandleProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t start = m->GetProgressiveAmount(0);
    driver.Frame(600);
    EXPECT_GE(m->GetProgressiveAmount(0), start + 15);
    EXPECT_LE(m->GetProgressiveAmount(0), start + 23);
}

TEST(VideoSlotCrandleBonusTest, TheFactoryNeverClimbsPastLevelFive) {
    Factory f(22);
    ASSERT_EQ(f.m->GetBonusState(), C::FactoryAwaitingPick);
    for (int level = 0; level < 4; ++level)
        f.m->SetFactoryLevel(level, C::FactoryPrizeLevelUp, 0);
    for (int level = 0; level < 4; ++level)
        ASSERT_TRUE(f.Pick(0)) << level;
    EXPECT_EQ(f.m->GetFactoryLevel(), 4);
    EXPECT_EQ(f.m->GetFactoryPicksLeft(), 2 + 4);
    for (const auto& bomb : f.m->GetFactoryBombs())
        if (bomb->level == 4) {
            EXPECT_NE(bomb->prize, C::FactoryPrizeLevelUp);
        }
}

TEST(VideoSlotCrandleBonusTest, AFactoryOfFiveThousandAwards24AndPaysBeforeTheBombingWin) {
    struct Case {
        int firstPick, secondPick;
        bool awarded;
    };
    for (const Case& c : std::vector<Case>{{2500, 2500, true}, {2500, 2499, false}}) {
        SCOPED_TRACE(c.firstPick + c.secondPick);
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        Factory f(31);
        ASSERT_EQ(f.m->GetBonusState(), C::FactoryAwaitingPick);
        const int64_t before = f.m->GetCredits();
        f.m->SetFactoryBomb(0, 0, C::FactoryPrizeCredits, c.firstPick);
        f.m->SetFactoryBomb(0, 1, C::FactoryPrizeCredits, c.secondPick);
        ASSERT_TRUE(f.Pick(0));
        ASSERT_TRUE(f.Pick(1));
        ASSERT_EQ(f.m->GetBonusState(), C::FactoryComplete);
        EXPECT_EQ(f.m->GetFactoryTotalText(), std::to_string(c.firstPick + c.secondPick));
        for (int i = 0; i < 200 && !f.m->FinishFactory(); ++i)
            f.driver.Frame();
        ASSERT_EQ(f.m->GetWins().size(), 2u);
        EXPECT_EQ(f.m->GetWins()[0].text, "Bonus Paid:" + std::string(c.awarded ? "5,000" : "4,999"));
        EXPECT_EQ(f.m->GetWins()[1].text, "Bombing Bonus Paid:100");
        EXPECT_EQ(Earned(f.driver, 24), c.awarded);
        EXPECT_FALSE(f.m->IsBombingWinDeferred());
        EXPECT_TRUE(f.driver.WaitForIdle());
        EXPECT_EQ(f.m->GetCredits(), before + c.firstPick + c.secondPick + 100);
    }
}

TEST(VideoSlotCrandleBonusTest, ABonusOpenedInInstaSpinPlaysItselfToTheEndOfTheFactory) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    CrandleProbe* m = StartWithTenDollars(driver);
    ASSERT_NE(m, nullptr);
    m->SetInstant(true);
    m->EnterBombingBonus();
    // The three picks are made at once, on row 2 of reels 2, 3 and 4.
    EXPECT_EQ(m->GetBombingPicksLeft(), 0);
    for (int reel = 1; reel <= 3; ++reel)
        EXPECT_EQ(m->GetBombingCell(reel, 2).state, C::CellBombed) << reel;
    m->SetCellPrize(1, 2, C::BombingPrizeFactory, 0);
    m->SetCellPrize(2, 2, C::BombingPrizeCredits, 50);
    m->SetCellPrize(3, 2, C::BombingPrizeBothWays, 10);
    // The insta-spin goes off before the factory: it still picks its own bombs and ends.
    m->SetInstant(false);
    bool factory = false;
    for (int i = 0; i < 20000 && !(factory && m->GetBonusState() == C::BonusIdle); ++i) {
        driver.Frame();
        factory = factory || m->GetScreen() == ScreenBonusGame;
    }
    EXPECT_TRUE(factory);
    ASSERT_EQ(m->GetBonusState(), C::BonusIdle);
    ASSERT_EQ(m->GetWins().size(), 2u);
    EXPECT_EQ(m->GetWins()[0].text.rfind("Bonus Paid:", 0), 0u);
    EXPECT_EQ(m->GetWins()[1].text, "Bombing Bonus Paid:50");
    EXPECT_EQ(m->GetBothWaysSpinsLeft(), 10);
}

// The pointer may rest anywhere, also over a cell the insta-spin drops a bomb on.
TEST(VideoSlotCrandleBonusTest, InstaSpinSwitchedOnMidBonusDropsTheBombsLeftAndPlaysOn) {
    for (bool overReelFour : {false, true}) {
        SCOPED_TRACE(overReelFour ? "the pointer over reel 4's middle cell" : "the pointer off the board");
        SetMousePosition(0.0f, 0.0f);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        CrandleProbe* m = StartWithTenDollars(driver);
        ASSERT_NE(m, nullptr);
        m->EnterBombingBonus();
        if (overReelFour) {
            const VarnixPoint at = m->CellCentre(3, 2);
            SetMousePosition(at.x, at.y);
        }
        // Opened by hand: nothing drops by itself, however long the board waits.
        for (int i = 0; i < 200; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetBombingPicksLeft(), 3);
        EXPECT_EQ(m->GetBombingCell(3, 2).state, overReelFour ? C::CellHovered : C::CellSelectable);
        // The player bombs the middle of reel 3, then the insta-spin goes on and drops the other two
        // on the middle row; it goes off again and the bonus still ends by itself.
        ASSERT_TRUE(m->PickBombingCell(2, 2));
        m->SetCellPrize(1, 2, C::BombingPrizeCredits, 20);
        m->SetCellPrize(2, 2, C::BombingPrizeCredits, 30);
        m->SetCellPrize(3, 2, C::BombingPrizeCredits, 40);
        m->SetCellPrize(4, 2, C::BombingPrizeCredits, 1000);
        m->SetInstant(true);
        driver.Frame();
        EXPECT_EQ(m->GetBombingPicksLeft(), 0);
        EXPECT_EQ(m->GetBombingCell(1, 2).state, C::CellBombed);
        EXPECT_EQ(m->GetBombingCell(3, 2).state, C::CellBombed);
        EXPECT_EQ(m->GetBombingCell(4, 2).state, C::CellSelectable);
        m->SetInstant(false);
        for (int i = 0; i < 20000 && m->GetBonusState() != C::BonusIdle; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetBonusState(), C::BonusIdle);
        ASSERT_FALSE(m->GetWins().empty());
        EXPECT_EQ(m->GetWins().back().text, "Bombing Bonus Paid:90");
    }
    SetMousePosition(0.0f, 0.0f);
}

// Leaving mid bonus plays the rest out at once as the insta-spin does and pays it once into the
// balance: the bomb left is dropped on the first free cell of the insta-spin's order (reel 2, the
// middle row), and a factory the bombing found is played (the first bomb of each level), its win
// as the record's factory block holds it.
TEST(VideoSlotCrandleBonusTest, LeavingMidBonusPlaysTheRestAtOnceAndPaysItIntoTheBalance) {
    struct Case {
        const char* name;
        int stage; // 0 bombing with two credit bombs dropped, 1 factory trigger on show, 2 factory with a pick made
        int64_t owedCredits; // the bombing's credits, and the factory's picks made by hand
    };
    for (const Case& c :
         std::vector<Case>{{"bombing", 0, 75 + 150 + 30}, {"factory trigger", 1, 100}, {"factory", 2, 100 + 600}}) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver;
        auto* m = driver.Start<CrandleProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("10"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        SeedRandom(5);
        m->SetBetAndLines(1, 25);
        m->EnterBombingBonus();
        if (c.stage == 0) {
            m->SetCellPrize(0, 1, C::BombingPrizeCredits, 75);
            m->SetCellPrize(0, 2, C::BombingPrizeCredits, 150);
            m->SetCellPrize(1, 2, C::BombingPrizeCredits, 30);
            ASSERT_TRUE(m->PickBombingCell(0, 1));
            ASSERT_TRUE(m->PickBombingCell(0, 2));
        } else {
            m->SetCellPrize(1, 1, C::BombingPrizeFactory, 0);
            m->SetCellPrize(1, 2, C::BombingPrizeCredits, 60);
            m->SetCellPrize(1, 3, C::BombingPrizeCredits, 40);
            m->PickBombingCell(1, 1);
            m->PickBombingCell(1, 2);
            m->PickBombingCell(1, 3);
            for (int i = 0; i < 4000 && m->GetBonusState() == C::BombingPicking; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
            if (c.stage == 2) {
                for (int i = 0; i < 4000 && m->GetBonusState() != C::FactoryAwaitingPick; ++i)
                    driver.Frame();
                m->SetFactoryBomb(0, 4, C::FactoryPrizeCredits, 600);
                ASSERT_TRUE(m->PickFactoryBomb(4));
                for (int i = 0; i < 4000 && m->GetBonusState() == C::FactoryBombSettling; ++i)
                    driver.Frame();
                ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
            }
        }
        driver.Leave();
        std::vector<uint8_t> record(160, 0);
        ASSERT_EQ(driver.Stats().ReadStats(262, driver.PlayerId(), record.data(), 160, false), 160);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "the bombing bonus, once";
        const int64_t factory = static_cast<int64_t>(LittleEndian::Get64(record, 128));
        if (c.stage == 0) {
            EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), c.owedCredits);
            EXPECT_EQ(LittleEndian::Get32(record, 112), 0u) << "no factory";
            EXPECT_EQ(driver.RealBalanceOnDisk(), balance + c.owedCredits * cents);
        } else {
            EXPECT_EQ(LittleEndian::Get32(record, 112), 1u) << "the factory, once";
            EXPECT_GT(factory, c.owedCredits - 100) << "the factory's picks left pay";
            EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (100 + factory) * cents);
        }
    }
}
