// The Culvane machine's rules without a window: its identity, the strips as committed, the line and
// scatter pays on fixed windows with their achievements, the sounds that never repeat, and the
// scatter flashes.
#include "machines/edition/Culvane/VideoSlotCulvane.h"

#include "machines/edition/Culvane/CulvaneProbe.h"
#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

using namespace CulvaneTesting;

namespace {

namespace T = VideoSlotCulvaneTables;

// The stop counts per reel and symbol (Ace .. Wild in id order), as the machine is described.
const int RealCounts[5][11] = {
    {7, 5, 8, 8, 4, 5, 8, 3, 6, 9, 1}, {7, 4, 8, 8, 4, 5, 8, 3, 8, 8, 1}, {7, 6, 8, 8, 4, 6, 8, 3, 5, 8, 1},
    {7, 6, 7, 7, 4, 6, 8, 3, 7, 8, 1}, {7, 6, 8, 8, 5, 5, 8, 4, 5, 7, 1},
};
const int DreamCounts[5][11] = {
    {7, 5, 8, 8, 4, 4, 8, 3, 6, 9, 2}, {7, 4, 8, 8, 4, 4, 8, 3, 8, 8, 2}, {7, 5, 8, 8, 5, 5, 8, 3, 5, 8, 2},
    {7, 5, 7, 7, 5, 5, 8, 3, 7, 8, 2}, {7, 5, 8, 8, 5, 5, 8, 4, 5, 7, 2},
};

// An amount as the win texts write it: digits grouped by three with ",".
std::string Grouped(int amount) {
    std::string digits = std::to_string(amount);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

} // namespace

TEST(VideoSlotCulvaneTest, IdentityLayoutAndSymbolRoles) {
    EXPECT_EQ(GetStatsRecordSize(VideoSlotCulvane::GameId), VideoSlotCulvane::StatsRecordSize);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), VideoSlotCulvane::GameId);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotCulvane");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    for (int s = 0; s < 11; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W) << s;
        EXPECT_EQ(m->IsScatter(s), s == S) << s;
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == S) << s;
        EXPECT_FALSE(m->IsBonusGameSymbol(s)) << s;
        EXPECT_FALSE(m->IsInGameBonusSymbol(s)) << s;
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetFreeSpinSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + P), "Culvane/Gfx/Symbols/Pinguin.png");
}

TEST(VideoSlotCulvaneTest, StripsHoldTheirCountsBeginWithTheScattersAndRunEachSymbolOnce) {
    for (int world = 0; world < 2; ++world) {
        const auto& counts = world == 0 ? RealCounts : DreamCounts;
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE("world " + std::to_string(world) + " reel " + std::to_string(r + 1));
            const int32_t* strip = T::MainStrips[world][r];
            int tally[11] = {};
            for (int i = 0; i < 64; ++i) {
                ASSERT_GE(strip[i], 0);
                ASSERT_LT(strip[i], 11);
                ++tally[strip[i]];
            }
            for (int s = 0; s < 11; ++s)
                EXPECT_EQ(tally[s], counts[r][s]) << "symbol " << s;
            for (int i = 0; i < counts[r][S]; ++i)
                EXPECT_EQ(strip[i], S) << "stop " << i;
            // Every symbol stands in a single run: it never comes back once another one followed it.
            std::set<int> finished;
            for (int i = 1; i < 64; ++i) {
                if (strip[i] == strip[i - 1]) continue;
                finished.insert(strip[i - 1]);
                EXPECT_EQ(finished.count(strip[i]), 0u) << "stop " << i;
            }
        }
    }
    // The machine plays the strips of its money world.
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer().InWorld(world));
        auto* m = driver.Start<CulvaneProbe>();
        ASSERT_TRUE(driver.Load());
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i)
                ASSERT_EQ(m->GetReelStrip(r, i), T::MainStrips[world][r][i]) << world << " " << r << " " << i;
    }
}

TEST(VideoSlotCulvaneTest, LinePaysOnFixedLines) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    struct Case {
        std::vector<int32_t> symbols;
        int64_t pay; // at one credit a line
    };
    const std::vector<Case> cases = {
        {{W, W, W, K, A}, 50},  // the three wilds (50) beat King four of a kind (15)
        {{W, W, W, W, W}, 250}, // five wilds
        {{W, K, K, K, K}, 50},  // King five of a kind
        {{K, K, K, Q, Q}, 10},  // King three of a kind
        {{A, W, A, A, J}, 20},  // the wild stands in: Ace four of a kind
        {{E, E, E, E, E}, 200}, // Eskimo five of a kind
        {{J, J, Q, Q, Q}, 0},   // two of a kind pay nothing
        {{S, S, S, S, S}, 0},   // the Scatter has no line pay
        {{W, S, S, S, S}, 0},   // a wild does not lead into Scatters
        {{N, N, W, N, J}, 5},   // Ten four of a kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        EXPECT_EQ(m->EvaluateLineSymbols(c.symbols, 0, 1), c.pay);
        EXPECT_EQ(m->EvaluateLineSymbols(c.symbols, 4, 3), 3 * c.pay);
    }
    // The record of the three wilds: the Wild as symbol, the three as length, the line's text.
    m->SetBetAndLines(2, 25);
    m->ClearWins();
    m->EvaluateLine({W, W, W, K, A}, 6);
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& win = m->GetWins()[0];
    EXPECT_EQ(win.kind, WinKindPayline);
    EXPECT_EQ(win.line, 6);
    EXPECT_EQ(win.count, 3);
    EXPECT_EQ(win.symbols, std::vector<int32_t>{W});
    EXPECT_EQ(win.amount, 100);
    EXPECT_EQ(win.text, "Line 7 Paid:100");
}

TEST(VideoSlotCulvaneTest, ScattersPayByTheirCountTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 25); // a total bet of 50
    // n Scatters in view and their pay in total bets.
    const int pays[16] = {0, 0, 0, 0, 0, 0, 0, 5, 10, 25, 50, 100, 100, 100, 200, 200};
    for (int n = 0; n <= 15; ++n) {
        Window w = NoLineWin();
        for (int k = 0; k < n; ++k)
            w[static_cast<size_t>(k % 3)][static_cast<size_t>(k / 3)] = S;
        m->SetWindow(w);
        m->ClearWins();
        m->EvaluateScatters();
        if (pays[n] == 0) {
            EXPECT_TRUE(m->GetWins().empty()) << n;
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u) << n;
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.amount, pays[n] * 50) << n;
        EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        EXPECT_EQ(win.line, -1);
        EXPECT_EQ(win.count, n);
        EXPECT_EQ(win.symbols, std::vector<int32_t>{S});
        EXPECT_EQ(win.text, "Scatter Paid:" + Grouped(pays[n] * 50)) << n;
    }
}

TEST(VideoSlotCulvaneTest, EightScattersAwardTwentyAndNineAwardTwentyAndTwentyOne) {
    struct Case {
        int scatters;
        bool twenty, twentyOne;
    };
    for (const Case& c : {Case{7, false, false}, Case{8, true, false}, Case{9, true, true}}) {
        SCOPED_TRACE(c.scatters);
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        auto* m = driver.Start<CulvaneProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 25);
        Window w = NoLineWin();
        for (int k = 0; k < c.scatters; ++k)
            w[static_cast<size_t>(k % 3)][static_cast<size_t>(k / 3)] = S;
        m->SetWindow(w);
        // Not in free spins: free spins award nothing.
        m->SetInFreeSpins(true);
        m->RunEvaluation();
        EXPECT_FALSE(Earned(driver, 20));
        EXPECT_FALSE(Earned(driver, 21));
        m->SetInFreeSpins(false);
        m->RunEvaluation();
        EXPECT_EQ(Earned(driver, 20), c.twenty);
        EXPECT_EQ(Earned(driver, 21), c.twentyOne);
    }
}

TEST(VideoSlotCulvaneTest, FourAndFiveOfAKindAwardTheSymbolsAchievements) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    m->ClearWins();
    m->EvaluateLine({B, B, B, B, J}, 0); // PolarBear four: 2
    m->EvaluateLine({Q, Q, Q, Q, Q}, 0); // Queen five: 7 + 8
    m->EvaluateLine({J, J, J, J, J}, 0); // Jack has none
    EXPECT_TRUE(Earned(driver, 2));
    EXPECT_TRUE(Earned(driver, 15));
    EXPECT_FALSE(Earned(driver, 10));
    EXPECT_FALSE(Earned(driver, 7));
}

TEST(VideoSlotCulvaneTest, ReelStopSoundsAndSmallWinCounterLoopsNeverRepeatAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    std::string last;
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string name = m->GetSoundName(SlotSoundReelStop);
        EXPECT_NE(name, last);
        EXPECT_EQ(name.rfind(std::string(VideoSlotCulvane::SoundFolder) + "CUVReelStop", 0), 0u) << name;
        seen.insert(name);
        last = name;
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(m->GetSoundName(SlotSoundSpinStart), std::string(VideoSlotCulvane::SoundFolder) + "CUVLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(SlotSoundSmallJackpot), "");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), std::string(VideoSlotCulvane::SoundFolder) + "CUVBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(K), "");
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 25);
    int lastLoop = -1;
    for (int i = 0; i < 60; ++i) {
        m->SetPhaseForTest(PhaseShowingWin);
        m->PlayWinStinger(); // no pending win: ratio 0, a small win's loop
        EXPECT_NE(m->GetLastCounterLoop(), lastLoop);
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, std::string(VideoSlotCulvane::SoundFolder) + "CUVCounterLoop" +
                                                           std::to_string(m->GetLastCounterLoop() + 1) + ".ogg");
        EXPECT_EQ(m->GetCreditCounter().loopLength, 545.0);
        lastLoop = m->GetLastCounterLoop();
    }
}

TEST(VideoSlotCulvaneTest, ScatterFlashesPlayRisingSoundsAndTheSixteenthPlaysTheFifteenthAgain) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetWindow(NoLineWin());
    m->SetCell(0, 1, S);
    // The first Scatter of a spin flashes while at least two other cells still spin.
    m->SetFeatureStopSoundCount(0);
    m->SetCellSpinning(4, 1, true);
    m->SetCellSpinning(4, 2, true);
    m->CheckScatterFlash(0, 1);
    EXPECT_TRUE(m->IsScatterFlashOn(0, 1));
    EXPECT_EQ(m->GetFeatureStopSoundCount(), 1);
    EXPECT_EQ(m->GetLastBonusTriggerSound(), "CUVBonusTrig1.ogg");
    // A Scatter stopping last after only one flash does not flash (1 + 0 is not above 1).
    m->SetCellSpinning(4, 1, false);
    m->SetCellSpinning(4, 2, false);
    m->StopScatterFlashes();
    m->CheckScatterFlash(0, 1);
    EXPECT_FALSE(m->IsScatterFlashOn(0, 1));
    EXPECT_EQ(m->GetFeatureStopSoundCount(), 1);
    // The third flashes even as the last cell (2 + 0 > 1).
    m->SetFeatureStopSoundCount(2);
    m->CheckScatterFlash(0, 1);
    EXPECT_TRUE(m->IsScatterFlashOn(0, 1));
    EXPECT_EQ(m->GetLastBonusTriggerSound(), "CUVBonusTrig3.ogg");
    // The fifteenth, and the sixteenth and later again play the fifteenth sound.
    for (int count : {14, 15, 20}) {
        m->SetFeatureStopSoundCount(count);
        m->CheckScatterFlash(0, 1);
        EXPECT_EQ(m->GetLastBonusTriggerSound(), "CUVBonusTrig15.ogg") << count;
        EXPECT_EQ(m->GetFeatureStopSoundCount(), count + 1);
    }
    // A cell without a Scatter never flashes.
    m->SetFeatureStopSoundCount(5);
    m->CheckScatterFlash(1, 1);
    EXPECT_FALSE(m->IsScatterFlashOn(1, 1));
    EXPECT_EQ(m->GetFeatureStopSoundCount(), 5);
}

TEST(VideoSlotCulvaneTest, CellsOfAReelStopTogetherReelAfterReel) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    ASSERT_TRUE(driver.MaxBet());
    uint32_t previous = 0;
    for (int r = 0; r < 5; ++r) {
        const uint32_t d = m->GetCellSpin(r, 1).duration;
        for (int row = 2; row <= 3; ++row)
            EXPECT_EQ(m->GetCellSpin(r, row).duration, d) << r;
        EXPECT_GE(d - previous, 500u) << r;
        EXPECT_LE(d - previous, 749u) << r;
        EXPECT_LT(m->GetCellSpin(r, 1).spinFrame, 15);
        previous = d;
    }
    // Each cell lands on its own target stop.
    while (m->GetPhase() == PhaseSpinning)
        driver.Frame();
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(m->Cell(r, row), T::MainStrips[0][r][m->GetCellSpin(r, row).targetStop]) << r << row;
}

TEST(VideoSlotCulvaneTest, TheTeaserWaitsTwoToNineTimes300000000Ms) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    std::set<uint32_t> seen;
    for (int i = 0; i < 400; ++i) {
        if (i > 0) m->InitTeaser();
        const uint32_t wait = m->GetTeaserWait();
        EXPECT_EQ(wait % 300000000u, 0u) << wait;
        EXPECT_GE(wait, 600000000u);
        EXPECT_LE(wait, 2700000000u);
        seen.insert(wait);
        EXPECT_FALSE(m->IsTeaserRunning());
    }
    EXPECT_EQ(seen.size(), 8u) << "every multiple from 2 to 9 is drawn";
    // Not shown in the first 600,000,000 ms after loading.
    driver.Frame(100);
    EXPECT_FALSE(m->IsTeaserRunning());
}
