// The weapon hunt: the weapons and multipliers dealt by the Scatters in view (at least one weapon every
// hunt), the multiplier sounds, the glass's walk over the fifteen cells paying each weapon as it is
// revealed, the hunt played by the developer's insta-spin, and leaving mid-hunt paid once.
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Ostrebel/OstrebelProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace T = VideoSlotOstrebelTables;

namespace {

// Windows with 3, 4 and 5 Scatters that pay nothing else and hold no Bonus symbol.
const OstrebelProbe::Window ThreeScatters = {{{9, 1, 9, 3, 9}, {1, 3, 6, 10, 8}, {8, 10, 1, 3, 6}}};
const OstrebelProbe::Window FourScatters = {{{9, 1, 9, 9, 9}, {1, 3, 6, 10, 8}, {8, 10, 1, 3, 6}}};
const OstrebelProbe::Window FiveScatters = {{{9, 9, 9, 9, 9}, {1, 3, 6, 10, 8}, {8, 10, 1, 3, 6}}};

// Summary of one dealt hunt as Deal reads it back. The multipliers of cells without a weapon go
// into seen but not into the sum, because only weapon cells pay.
struct HuntDeal {
    int weapons = 0;
    int64_t multipliers = 0; // of the weapon cells
    std::vector<int> seen;   // multipliers of every visible cell
};

// Reads the 15 visible cells (5 reels by rows 1 to 3) back from the machine. Weapon values 0 to 5
// are weapons and 6 marks a cell without one, so the test for a weapon is "below 6".
HuntDeal Deal(const OstrebelProbe& m) {
    HuntDeal deal;
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 1; row <= 3; ++row) {
            const int cell = VideoSlotOstrebel::HuntCell(reel, row);
            deal.seen.push_back(m.GetHuntMultiplier(cell));
            if (m.GetHuntWeapon(cell) < 6) {
                ++deal.weapons;
                deal.multipliers += m.GetHuntMultiplier(cell);
            }
        }
    }
    return deal;
}

} // namespace

// Each window fixes the range that every visible multiplier must fall in, whether or not its cell
// holds a weapon: 1 to 2 for three Scatters, 2 to 5 for four, exactly 10 for five.
TEST(VideoSlotOstrebelHuntTest, TheScattersInViewDealTheMultipliersAndEveryHuntFindsAWeapon) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    struct Case {
        const OstrebelProbe::Window* window;
        int low, high;
    };
    for (const Case& c : {Case{&ThreeScatters, 1, 2}, Case{&FourScatters, 2, 5}, Case{&FiveScatters, 10, 10}}) {
        m->SetWindow(*c.window);
        // Seeding just before each deal makes it repeatable, so the seed printed by a failed check
        // is enough to deal the same hunt again.
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SeedRandom(seed);
            m->StartInGameBonus();
            const HuntDeal deal = Deal(*m);
            EXPECT_GE(deal.weapons, 1) << seed;
            for (int multiplier : deal.seen) {
                EXPECT_GE(multiplier, c.low) << seed;
                EXPECT_LE(multiplier, c.high) << seed;
            }
            // Hidden cells of rows 0, 4 and 5 never hold a weapon.
            for (int reel = 0; reel < 5; ++reel)
                for (int row : {0, 4, 5})
                    EXPECT_EQ(m->GetHuntWeapon(VideoSlotOstrebel::HuntCell(reel, row)), 6);
        }
    }
}

// Rehearses the deal's random draws to predict which seeds give no weapon by chance, then deals
// with those seeds and expects exactly one weapon, not merely at least one.
TEST(VideoSlotOstrebelHuntTest, AHuntWhereEveryChanceFailsFindsOneWeaponByTheFallbackDraw) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(ThreeScatters);
    // Find a seed whose fifteen chances of one in five all fail: the hunt then holds one weapon.
    int fallbacks = 0;
    // With fifteen chances of 20 in 100, about 0.8 to the 15th, or 3.5 percent, of seeds should
    // fail them all. That is roughly 14 in 400, so three are normally found well before the limit.
    for (uint32_t seed = 1; seed <= 400 && fallbacks < 3; ++seed) {
        SeedRandom(seed);
        bool any = false;
        // This loop has to draw in the same order as StartInGameBonus: one number for the chance,
        // a second only when the chance succeeds, and one more for every cell. If the deal's order
        // of draws changes, this must change with it, or the seeds picked here no longer mean that
        // all chances failed.
        for (int cell = 0; cell < 15; ++cell) {
            if (RandomUInt32() % 100 < 20) {
                any = true;
                RandomUInt32();
            }
            RandomUInt32();
        }
        if (any) continue;
        ++fallbacks;
        // The rehearsal has used up numbers from the generator, so it is seeded again for the real
        // deal to start from the same point.
        SeedRandom(seed);
        m->StartInGameBonus();
        EXPECT_EQ(Deal(*m).weapons, 1) << seed;
    }
    // Without this the test would pass having checked nothing, should no seed in the range
    // qualify.
    EXPECT_GT(fallbacks, 0);
}

// With four Scatters the number is the multiplier less 1, so 5 gives 4. With five it is the
// multiplier less 4 and stops at 6, so 9 gives 5 while 10 and 30 both give 6. The 0 results are
// for a multiplier below the five-Scatter range and for a count of six.
TEST(VideoSlotOstrebelHuntTest, TheMultiplierSoundFollowsTheScattersAndTheMultiplier) {
    struct Case {
        int scatters, multiplier, sound;
    };
    for (const Case& c :
         {Case{2, 7, 1}, Case{3, 1, 1}, Case{3, 2, 2}, Case{3, 9, 3}, Case{4, 2, 1}, Case{4, 3, 2}, Case{4, 4, 3},
          Case{4, 5, 4}, Case{5, 4, 0}, Case{5, 5, 1}, Case{5, 9, 5}, Case{5, 10, 6}, Case{5, 30, 6}, Case{6, 10, 0}}) {
        EXPECT_EQ(VideoSlotOstrebel::MultiplierSoundNumber(c.scatters, c.multiplier), c.sound)
            << c.scatters << " " << c.multiplier;
    }
}

// Replaces the dealt cells with a known layout and watches the running total after every update,
// so both the sum and the moment of each payment are checked.
TEST(VideoSlotOstrebelHuntTest, TheGlassVisitsEveryCellAndPaysEachWeaponTimesTheTotalBetWithTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(2, 25);
    m->SetWindow(FourScatters);
    SeedRandom(17);
    // The hunt must start before the cells are set, since starting it deals cells of its own that
    // would overwrite the layout.
    m->StartInGameBonus();
    // The ledger: weapons in cells (0, 3), (2, 2) and (4, 1) worth 2, 3 and 5 total bets.
    for (int cell = 0; cell < 30; ++cell)
        m->SetHuntCell(cell, 6, 2);
    m->SetHuntCell(VideoSlotOstrebel::HuntCell(0, 3), 1, 2);
    m->SetHuntCell(VideoSlotOstrebel::HuntCell(2, 2), 4, 3);
    m->SetHuntCell(VideoSlotOstrebel::HuntCell(4, 1), 0, 5);
    std::vector<int> paidAt;
    int64_t last = 0;
    // The frame limit ends the loop if the glass gets stuck; the check after it then reports the
    // hunt as still running.
    for (int frame = 0; frame < 3000 && m->IsHuntRunning(); ++frame) {
        driver.Frame();
        m->UpdateHunt();
        if (m->GetInGameBonusTotal() != last) {
            // The path index has already moved on when the total changes, so it reads one more
            // than the path cell just paid: cell 7 is noted as 8.
            paidAt.push_back(m->GetHuntPathIndex());
            last = m->GetInGameBonusTotal();
        }
    }
    ASSERT_FALSE(m->IsHuntRunning());
    EXPECT_EQ(m->GetInGameBonusTotal(), 500) << "(2 + 3 + 5) x 50";
    // Paid one by one along the path: path cells 0, 7 and 14.
    EXPECT_EQ(paidAt, (std::vector<int>{1, 8, 15}));
    bool paid = false;
    // The hunt's sum must also appear among the wins as a single record of 500, not only in the
    // hunt's own total.
    for (const WinRecord& win : m->GetWins())
        paid = paid || win.text == "In Game Bonus Paid:500";
    EXPECT_TRUE(paid);
    const std::vector<std::string>& sounds = m->GetOwnSoundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Scatter/DrellowKnife.ogg"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Scatter/DrellowScatterMult4.ogg"), sounds.end())
        << "four Scatters, multiplier 5";
}

// Runs the same two-weapon hunt twice, leaving once before anything is revealed and once after the
// first weapon has paid. Both must end with the same balance, which catches a weapon that is lost
// as well as one paid twice.
TEST(VideoSlotOstrebelHuntTest, LeavingMidHuntPaysEveryWeaponNotYetPaidOnce) {
    for (int revealed : {0, 1}) {
        SCOPED_TRACE(revealed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<OstrebelProbe>();
        ASSERT_TRUE(driver.Load());
        // Read before the money is inserted, so the expected balance covers both the return of the
        // inserted 50 and the hunt's win.
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("50"));
        m->SetBetAndLines(1, 25);
        m->SetWindow(FiveScatters);
        m->StartInGameBonus();
        for (int cell = 0; cell < 30; ++cell)
            m->SetHuntCell(cell, 6, 10);
        m->SetHuntCell(VideoSlotOstrebel::HuntCell(0, 2), 3, 10);
        m->SetHuntCell(VideoSlotOstrebel::HuntCell(3, 3), 5, 10);
        // The test starts the hunt directly instead of through a spin, so it sets the phase itself
        // before leaving.
        m->SetPhase(m->GetFeaturePhases().inGameBonus);
        if (revealed) {
            // The glass past the first weapon, paid as it was revealed.
            for (int frame = 0; frame < 3000 && m->GetHuntPathIndex() < 3; ++frame) {
                driver.Frame();
                m->UpdateHunt();
            }
            // One weapon of 10 x 25 has paid and the one on the fourth reel has not, so leaving
            // still owes 250.
            ASSERT_EQ(m->GetInGameBonusTotal(), 250);
        }
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + 500) << "two weapons of 10 x 25, once";
    }
}

TEST(VideoSlotOstrebelHuntTest, TheInstaSpinPlaysTheHuntAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(ThreeScatters);
    m->SetInstant(true);
    m->StartInGameBonus();
    // Worked out from the deal before the hunt runs. For example, two weapons with multipliers 1
    // and 2 at a total bet of 25 owe 75.
    const int64_t owed = Deal(*m).multipliers * 25;
    m->SetPhase(m->GetFeaturePhases().inGameBonus);
    // A single update, with no frames in between, has to finish the whole path.
    m->UpdateHunt();
    EXPECT_FALSE(m->IsHuntRunning());
    EXPECT_EQ(m->GetInGameBonusTotal(), owed);
}

TEST(VideoSlotOstrebelHuntTest, ASpinThatWinsBothFeaturesPlaysTheSearchThenTheHuntAndPaysBothWithTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OstrebelProbe>();
    ASSERT_TRUE(driver.Load());
    m->PaintHouse();
    ASSERT_TRUE(driver.Insert("50"));
    ASSERT_TRUE(driver.MaxBet());
    // The real spin must come to rest before its window is replaced, so that the features are
    // judged on the symbols set below.
    ASSERT_TRUE(driver.WaitForIdle());
    // Three Bonus symbols (reels 1, 3, 5) and three Scatters (reels 2, 3, 4), nothing else paying.
    m->SetWindow({{{0, 9, 0, 9, 0}, {1, 3, 9, 10, 8}, {8, 10, 1, 3, 6}}});
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    ASSERT_TRUE(m->CheckInGameBonusTrigger());
    m->SetInstant(true);
    m->OpenBonus();
    std::vector<std::string> order;
    for (int frame = 0; frame < 400 && order.size() < 2; ++frame) {
        driver.Frame();
        // The whole log is read again every frame, so each message is kept only the first time it
        // is seen. Lines are scanned in log order, which keeps the sequence right even when both
        // arrive in one frame.
        for (const std::string& line : driver.LogLines()) {
            for (const char* paid : {"Dev Mode: Ostrebel house search paid", "Dev Mode: Ostrebel weapon hunt paid"})
                if (line.find(paid) != std::string::npos && std::find(order.begin(), order.end(), paid) == order.end())
                    order.push_back(paid);
        }
    }
    // The hunt ends first; the spin's evaluation after it pays the search's win with it.
    EXPECT_EQ(order, (std::vector<std::string>{"Dev Mode: Ostrebel weapon hunt paid",
                                               "Dev Mode: Ostrebel house search paid"}));
    // The list above drops repeats and so cannot show a double payment; the log lines are counted
    // separately for that.
    int searchPaid = 0;
    for (const std::string& line : driver.LogLines())
        searchPaid += line.find("Dev Mode: Ostrebel house search paid") != std::string::npos;
    EXPECT_EQ(searchPaid, 1) << "the search paid once, with the spin after the hunt";
}
