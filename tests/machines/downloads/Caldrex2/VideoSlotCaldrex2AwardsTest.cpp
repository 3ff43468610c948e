// The Caldrex2 award run: the deal of every free spin (an odd draw a multiplier step, an even one a
// spin; the main game's reset deals all three), the run's trigger, its flights, bursts and the awards
// applied, its records and the pay boxes they frame, the multiplier already raised for the spin's own
// wins, rows 0 and 5 left out, and the spins a free spin played at once adds.
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2.h"

#include "Caldrex2Probe.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace Caldrex2Testing;

TEST(VideoSlotCaldrex2AwardsTest, EveryFreeSpinDealsEachCellASpinOrAStepByTheParityOfOneDraw) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Caldrex2Probe>();
    // The generator is the standard MT19937: the same seed gives the same draws.
    for (uint32_t seed : {5u, 121u, 90210u}) {
        SCOPED_TRACE(seed);
        std::mt19937 reference(seed);
        SeedRandom(seed);
        m->SetInFreeSpins(true);
        m->DealSpin();
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 0; row < 6; ++row)
                EXPECT_EQ(m->GetCellAward(reel, row), (reference() & 1u) ? Step : Spin) << reel << " " << row;
        EXPECT_EQ(m->FeatureStopSounds(), 0);
    }
    // Outside free spins nothing is dealt; the reset deals all three awards (after the engine's own reset).
    m->SetInFreeSpins(false);
    m->SetAllAwards(Step);
    SeedRandom(7);
    m->DealSpin();
    EXPECT_EQ(m->GetCellAward(2, 2), Step);
    m->SetMultiplier(9);
    m->ResetMachineState();
    int seen[3] = {};
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 6; ++row) {
            const int award = m->GetCellAward(reel, row);
            ASSERT_TRUE(award >= 0 && award <= 2) << award;
            ++seen[award];
        }
    EXPECT_GT(seen[ThreeSpins], 0) << "the reset's deal holds three spins too";
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 2);
}

TEST(VideoSlotCaldrex2AwardsTest, TheRunStartsOnlyInFreeSpinsWithABonusInView) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Caldrex2Probe>();
    m->FillCells(C);
    m->SetInFreeSpins(true);
    EXPECT_FALSE(m->AwardTrigger());
    m->SetCell(3, 0, Bonus);
    m->SetCell(4, 5, Bonus);
    EXPECT_FALSE(m->AwardTrigger()) << "rows 0 and 5 are out of view";
    m->SetCell(2, 4, Bonus);
    EXPECT_TRUE(m->AwardTrigger());
    m->SetInFreeSpins(false);
    EXPECT_FALSE(m->AwardTrigger());
}

// A free spin on its last spin lands three Bonus in view (a spin, two steps) and two out of view: each
// flies, bursts and is applied; a second after the last, the spins record and then the multiplier
// record are added and the spin is paid at 2 + 2. The added spin keeps the round going.
//   The window (filler SymbolC, SymbolD, SymbolC, SymbolD, SymbolC by reel pays nothing): SymbolB on
//   reels 1..3 of row 1: line 3 three SymbolB 50, lines 19 and 35 two SymbolB 5 each: 60 x 4 = 240.
TEST(VideoSlotCaldrex2AwardsTest, TheRunAppliesEveryAwardThenAddsItsRecordsAndThePaysRaised) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<Caldrex2Probe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, Lines);
    m->SetInFreeSpinsForTest(true, 0);
    const int filler[5] = {C, D, C, D, C};
    for (int r = 0; r < 5; ++r)
        for (int row = 0; row < 6; ++row)
            m->SetCell(r, row, filler[r]);
    for (int r = 0; r < 3; ++r)
        m->SetCell(r, 1, B);
    m->SetCell(0, 4, Bonus);
    m->SetAward(0, 4, Spin);
    m->SetCell(1, 2, Bonus);
    m->SetAward(1, 2, Step);
    m->SetCell(2, 3, Bonus);
    m->SetAward(2, 3, Step);
    m->SetCell(3, 0, Bonus);
    m->SetAward(3, 0, Step);
    m->SetCell(4, 5, Bonus);
    m->SetAward(4, 5, Spin);
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->Screen(), ScreenInGameBonus);
    EXPECT_TRUE(m->GetWins().empty());
    EXPECT_EQ(m->GetFlyingAward(0, 4).state, VideoSlotCaldrex2::AwardGrowing);
    EXPECT_EQ(m->GetFlyingAward(0, 4).target, VideoSlotCaldrex2Tables::TargetSpinsMeter);
    EXPECT_EQ(m->GetFlyingAward(1, 2).target, VideoSlotCaldrex2Tables::TargetMultiplierMeter);
    EXPECT_EQ(m->GetFlyingAward(3, 0).state, VideoSlotCaldrex2::AwardResting);
    EXPECT_EQ(m->GetFlyingAward(4, 5).state, VideoSlotCaldrex2::AwardResting);
    EXPECT_EQ(m->GetFlyingAward(0, 1).state, VideoSlotCaldrex2::AwardResting);
    // The flight takes the distance at 0.35 screen units a second.
    const VarnixPoint from = m->GetLayout().cellCentres[1][2];
    const float dx = 0.8984375f - from.x;
    const float dy = 0.5403646f - from.y;
    EXPECT_NEAR(static_cast<double>(m->GetFlyingAward(1, 2).flightMs),
                std::sqrt(static_cast<double>(dx * dx + dy * dy)) / 0.35 * 1000.0, 2.0);
    bool shrinkSeen = false;
    for (int i = 0; i < 2000 && m->Screen() == ScreenInGameBonus; ++i) {
        driver.Frame();
        shrinkSeen = shrinkSeen || m->GetFlyingAward(1, 2).state == VideoSlotCaldrex2::AwardShrinking;
        if (m->Screen() == ScreenInGameBonus) {
            EXPECT_TRUE(m->GetWins().empty());
        }
    }
    ASSERT_NE(m->Screen(), ScreenInGameBonus);
    EXPECT_TRUE(shrinkSeen);
    EXPECT_EQ(m->GetFlyingAward(0, 4).state, VideoSlotCaldrex2::AwardApplied);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 4);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 1) << "the spin won on the last free spin keeps the round going";
    EXPECT_EQ(m->GetBurstSoundCount(), 3);
    const std::vector<std::string> bursts = {"Bonus/Caldrex2Burst1.ogg", "Bonus/Caldrex2Burst2.ogg",
                                             "Bonus/Caldrex2Burst3.ogg"};
    std::vector<std::string> played;
    for (const std::string& s : m->GetOwnSoundsPlayed())
        if (s.find("Burst") != std::string::npos) played.push_back(s);
    EXPECT_EQ(played, bursts);
    const std::vector<WinRecord>& wins = m->GetWins();
    ASSERT_GE(wins.size(), 2u);
    EXPECT_EQ(wins[0].text, "1 Spin Added");
    EXPECT_EQ(wins[0].count, 1);
    EXPECT_EQ(wins[0].amount, 0);
    EXPECT_EQ(wins[0].kind, WinKindScatterAnywhere);
    EXPECT_EQ(wins[1].text, "Multiplier Increased:2");
    EXPECT_EQ(wins[1].count, 0);
    EXPECT_EQ(wins[1].amount, 0);
    int64_t paid = 0;
    for (const WinRecord& win : wins)
        paid += win.amount;
    EXPECT_EQ(paid, 240);
    // The records frame only their own Bonus cells (animated, or highlighted where no movie plays).
    auto framed = [&](int reel, int row) {
        return m->CellState(reel, row) == CellAnimated || m->CellState(reel, row) == CellHighlighted;
    };
    m->Highlight(wins[0]);
    EXPECT_TRUE(framed(0, 4));
    EXPECT_FALSE(framed(1, 2));
    EXPECT_FALSE(framed(2, 3));
    m->Highlight(wins[1]);
    EXPECT_FALSE(framed(0, 4));
    EXPECT_TRUE(framed(1, 2));
    EXPECT_TRUE(framed(2, 3));
}

// Record texts by the count of each award in view; three spins count as three wherever met.
TEST(VideoSlotCaldrex2AwardsTest, AFreeSpinPlayedAtOnceAppliesItsAwardsBeforeItsLines) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<Caldrex2Probe>();
    m->SetBetAndLines(1, Lines);
    m->SetInFreeSpins(true);
    struct Case {
        std::vector<int> awards; // of Bonus cells at reels 0.. in row 4
        std::vector<std::string> texts;
        int spins;
        int steps;
    };
    const std::vector<Case> cases = {
        {{Spin}, {"1 Spin Added"}, 1, 0},
        {{Spin, Spin}, {"2 Spins Added"}, 2, 0},
        {{Step}, {"Multiplier Increased:1"}, 0, 1},
        {{Step, Spin, Step}, {"1 Spin Added", "Multiplier Increased:2"}, 1, 2},
        {{ThreeSpins, Spin}, {"4 Spins Added"}, 4, 0},
        {{Step, Step, Step, Step, Step}, {"Multiplier Increased:5"}, 0, 5},
        {{}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.empty() ? std::string("none") : c.texts[0]);
        const int filler[5] = {C, D, C, D, C};
        for (int r = 0; r < 5; ++r)
            for (int row = 0; row < 6; ++row)
                m->SetCell(r, row, filler[r]);
        // Three SymbolE on line 1 (row 2): 15 a credit.
        for (int r = 0; r < 3; ++r)
            m->SetCell(r, 2, E);
        for (size_t k = 0; k < c.awards.size(); ++k) {
            m->SetCell(static_cast<int>(k), 4, Bonus);
            m->SetAward(static_cast<int>(k), 4, c.awards[k]);
        }
        m->SetMultiplier(2);
        m->SetFreeSpinsLeft(3);
        m->AtOnce();
        EXPECT_EQ(m->GetFreeSpinsLeft(), 3 + c.spins);
        EXPECT_EQ(m->GetFreeSpinMultiplier(), 2 + c.steps);
        std::vector<std::string> texts;
        int64_t paid = 0;
        for (const WinRecord& win : m->GetWins()) {
            if (win.amount == 0) texts.push_back(win.text);
            paid += win.amount;
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(paid, 15 * (2 + c.steps));
    }
}
