// The Orthelm machine's reels and lines: the two strip sets, the line rule (worked out by hand from
// the pay table), the developer outcomes' windows and wins, the wild-reel feature's outcomes and
// waits, and the big-win loops.
#include "machines/downloads/Orthelm/VideoSlotOrthelm.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Orthelm/OrthelmProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotOrthelmTables;

namespace {

int Count(const int32_t (&strip)[T::StripLength], int symbol) {
    int n = 0;
    for (int32_t s : strip)
        n += s == symbol;
    return n;
}

} // namespace

TEST(VideoSlotOrthelmTest, DreamWorldStripsAddWildsAndOneBonusSymbol) {
    const int realWilds[5] = {1, 1, 2, 2, 0};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(Count(T::Strips[0][r], T::SymbolWild), realWilds[r]) << r;
        EXPECT_EQ(Count(T::Strips[1][r], T::SymbolWild), r < 4 ? 3 : 0) << r;
    }
    EXPECT_EQ(Count(T::Strips[0][3], T::SymbolBonus), 5);
    EXPECT_EQ(Count(T::Strips[1][3], T::SymbolBonus), 6);
    // The bonus symbol only on reels 2 to 4, the wild trigger only on reel 5 (twice).
    for (int w = 0; w < 2; ++w) {
        EXPECT_EQ(Count(T::Strips[w][0], T::SymbolBonus) + Count(T::Strips[w][4], T::SymbolBonus), 0);
        EXPECT_EQ(Count(T::Strips[w][4], T::SymbolWildTrigger), 2);
    }
    // Only the listed stops differ.
    const std::set<std::pair<int, int>> changed = {{0, 20}, {0, 31}, {1, 19}, {1, 43}, {2, 13}, {3, 8}, {3, 13}};
    for (int r = 0; r < 5; ++r)
        for (int s = 0; s < 64; ++s)
            EXPECT_EQ(T::Strips[0][r][s] != T::Strips[1][r][s], changed.count({r, s}) == 1) << r << " " << s;
}

TEST(VideoSlotOrthelmTest, SwitchingWorldsLoadsThatWorldsStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetReelStrip(0, 20), 8);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 20), 9);
    EXPECT_EQ(m->GetReelStrip(3, 13), 10);
}

// --- one line ------------------------------------------------------------------------------------------

struct OrthelmLineCase {
    const char* name;
    std::array<int, 5> symbols; // as the window shows them (reel 1 first), on line 2 (the top row)
    int64_t payPerBet;
    int symbol;
    int count;
    bool wildFlag;
    const char* text; // at 3 credits a line
};

void PrintTo(const OrthelmLineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class OrthelmLineTest : public ::testing::TestWithParam<OrthelmLineCase> {};

TEST_P(OrthelmLineTest, PaysTheLineAsWorkedOutByHand) {
    const OrthelmLineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    // The other rows hold nothing that pays on line 2.
    m->SetWindow({c.symbols, std::array<int, 5>{8, 7, 8, 7, 8}, std::array<int, 5>{7, 8, 7, 8, 7}});
    m->SetBetAndLines(3, 2);
    m->ClearWildWinFlag();
    m->RunEvaluation();
    int64_t line2 = 0;
    const WinRecord* win = nullptr;
    for (const WinRecord& w : m->GetWins())
        if (w.line == 1) {
            line2 += w.amount;
            win = &w;
        }
    EXPECT_EQ(line2, c.payPerBet * 3);
    if (c.payPerBet > 0) {
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->symbols.at(0), c.symbol);
        EXPECT_EQ(win->count, c.count);
        EXPECT_EQ(win->text, c.text);
    }
    EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OrthelmLineTest,
    ::testing::Values(
        // pay[9][3] = 30 against pay[0][4] = 250: the Ra win for four cells, helped by wilds.
        OrthelmLineCase{"W W W Ra Anubis", {9, 9, 9, 0, 1}, 250, T::SymbolRa, 4, true, "Line 2 Paid:750"},
        OrthelmLineCase{"five wilds", {9, 9, 9, 9, 9}, 5000, T::SymbolWild, 5, false, "Line 2 Paid:15,000"},
        OrthelmLineCase{"bonus symbol first", {10, 9, 9, 0, 0}, 0, 0, 0, false, ""},
        // wild then bonus: the wild run of 1 pays pay[9][1] = 0.
        OrthelmLineCase{"wild then bonus symbol", {9, 10, 0, 0, 0}, 0, 0, 0, false, ""},
        // the wild trigger on reel 5 reads as the wild: Ra x5 = 1000.
        OrthelmLineCase{
            "four Ra and the wild trigger", {0, 0, 0, 0, 11}, 1000, T::SymbolRa, 5, true, "Line 2 Paid:3,000"},
        // pay[9][2] = 2 against pay[2][3] = 15: Scarab for three.
        OrthelmLineCase{"W W Scarab", {9, 9, 2, 8, 7}, 15, T::SymbolScarab, 3, true, "Line 2 Paid:45"},
        // pay[9][3] = 30 against pay[7][4] = 20: the wilds' own win, no flag.
        OrthelmLineCase{"W W W Statue", {9, 9, 9, 7, 8}, 30, T::SymbolWild, 3, false, "Line 2 Paid:90"},
        OrthelmLineCase{"two Ra", {0, 0, 8, 7, 8}, 2, T::SymbolRa, 2, false, "Line 2 Paid:6"}),
    ::testing::PrintToStringParamName());

TEST(VideoSlotOrthelmTest, AWildReelCountsAsWildOnEveryLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetWindow(
        {std::array<int, 5>{0, 8, 0, 7, 8}, std::array<int, 5>{7, 8, 8, 7, 8}, std::array<int, 5>{7, 8, 7, 8, 7}});
    m->SetBetAndLines(1, 2);
    m->RunEvaluation();
    EXPECT_EQ(m->SumWins(), 0);
    m->SetWildReel(1, true);
    m->RunEvaluation();
    // Line 2: Ra W Ra = Ra x3 (25); line 1: Statue W Glyph pays nothing.
    EXPECT_EQ(m->SumWins(), 25);
}

// --- the developer outcomes --------------------------------------------------------------------------------

struct OrthelmOutcomeCase {
    const char* name;
    int outcome;
    std::array<int, 5> stops;
    std::array<std::array<int, 5>, 3> window;
    int64_t payPerBet; // 20 lines, no wild reel
    bool bonus;
    bool wildFeature;
};

void PrintTo(const OrthelmOutcomeCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class OrthelmOutcomeTest : public ::testing::TestWithParam<OrthelmOutcomeCase> {};

TEST_P(OrthelmOutcomeTest, StopsWindowWinsAndTriggersAsWorkedOutByHand) {
    const OrthelmOutcomeCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetForcedOutcome(c.outcome);
    std::array<int, 5> stops{};
    for (int r = 0; r < 5; ++r)
        stops[static_cast<size_t>(r)] = m->GetForcedStop(r);
    EXPECT_EQ(stops, c.stops);
    m->ShowStops(stops);
    EXPECT_EQ(m->GetWindow(), c.window);
    m->SetBetAndLines(2, 20);
    m->RunEvaluation();
    EXPECT_EQ(m->SumWins(), c.payPerBet * 2);
    EXPECT_EQ(m->CheckBonusGameTrigger(), c.bonus);
    EXPECT_EQ(m->CheckInGameBonusTrigger(), c.wildFeature);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, OrthelmOutcomeTest,
                         ::testing::Values(
                             // Line 3: Tablet x5 = 100; nothing else pays.
                             OrthelmOutcomeCase{"outcome 2 bonus and wild trigger",
                                                2,
                                                {0, 3, 3, 3, 0},
                                                {{{0, 10, 10, 10, 11}, {2, 4, 4, 6, 2}, {5, 5, 5, 5, 5}}},
                                                100,
                                                true,
                                                true},
                             // Line 1 Scarab x5 = 300, line 2 Ra x4 + wild trigger = 1000, line 3 Tablet x5 = 100,
                             // lines 6 and 10 Ra x2 = 2 each: 1404.
                             OrthelmOutcomeCase{"outcome 4 every reel at its first stop",
                                                4,
                                                {0, 0, 0, 0, 0},
                                                {{{0, 0, 0, 0, 11}, {2, 2, 2, 2, 2}, {5, 5, 5, 5, 5}}},
                                                1404,
                                                false,
                                                true}),
                         ::testing::PrintToStringParamName());

TEST(VideoSlotOrthelmTest, OutcomeThreeStopsReelFiveOnTheWildTrigger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetForcedOutcome(3);
    EXPECT_EQ(m->GetForcedStop(4), 0);
    std::set<int> reelOne;
    for (int i = 0; i < 200; ++i)
        reelOne.insert(m->GetForcedStop(0));
    EXPECT_GT(reelOne.size(), 20u);
}

TEST(VideoSlotOrthelmTest, OutcomeFourWithReelTwoWildPaysAsWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    m->ShowStops({0, 0, 0, 0, 0});
    m->SetWildReel(1, true);
    m->SetBetAndLines(1, 20);
    m->RunEvaluation();
    // 300 + 1000 + 100 (lines 1-3), Ra x2 on lines 4, 6, 10, 14 (8), Scarab x3 on lines 8, 9 (30),
    // Ra x3 on lines 16, 20 (50), Tablet x3 on line 17 (10).
    EXPECT_EQ(m->SumWins(), 1498);
}

// --- the wild-reel feature ------------------------------------------------------------------------------

TEST(VideoSlotOrthelmTest, TwoOfTenOutcomesTurnNoReelAndTheDrawnReelIsNeverReelFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    int none = 0;
    for (uint32_t r = 0; r < 10; ++r)
        for (uint32_t draw = 0; draw < 8; ++draw) {
            m->OnSpinStarted();
            const int32_t next = m->ApplyWildOutcome(r, draw);
            int wild = 0;
            for (int reel = 0; reel < 5; ++reel)
                wild += m->IsWildReel(reel);
            if (r < 2) {
                EXPECT_EQ(wild, 0);
                EXPECT_FALSE(m->IsWildFeatureActive());
                ++none;
                continue;
            }
            EXPECT_TRUE(m->IsWildReel(static_cast<int>(draw & 3)));
            EXPECT_EQ(m->IsWildReel(4), r >= 6);
            EXPECT_EQ(wild, r >= 6 ? 2 : 1);
            EXPECT_EQ(next, r >= 6 ? VideoSlotOrthelm::SubWildMovie2 : VideoSlotOrthelm::SubIdle);
        }
    EXPECT_EQ(none, 2 * 8);
}

TEST(VideoSlotOrthelmTest, TheFeatureTurnsNoReelInAFifthOfItsRunsAndNeverStallsOnAMissingMovie) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    const int runs = 400;
    int none = 0;
    for (int i = 0; i < runs; ++i) {
        m->OnSpinStarted();
        m->ShowStops({5, 5, 5, 5, 0});
        m->EnterWildFeature();
        // 1500 ms of shaking, then the movie (never opened here) and 40 dust frames of 33 ms.
        int frames = 0;
        while (m->GetPhase() == PhaseInGameBonus && frames < 400) {
            driver.Frame();
            ++frames;
        }
        ASSERT_NE(m->GetPhase(), PhaseInGameBonus) << "the feature stalled";
        int wild = 0;
        for (int reel = 0; reel < 5; ++reel)
            wild += m->IsWildReel(reel);
        none += wild == 0;
        m->CollectWin();
    }
    EXPECT_GT(none, runs * 14 / 100);
    EXPECT_LT(none, runs * 26 / 100);
}

// The wild movies' waits (frame 40 of the first, 38 of the second): a movie long enough is waited
// for until it shows the frame; one too short to show it (or stopped, or never opened) does not
// hold the feature, which ends and pays with its wild reels.
TEST(VideoSlotOrthelmTest, TheWildMovieWaitsEndAtTheFrameOrWhenTheMovieStops) {
    for (int frames : {64, 30}) {
        SCOPED_TRACE(frames);
        Platform::SetMovieDecoderFactory([frames]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(frames, 64, 64);
        });
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<OrthelmProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 20);
        int waited = 0;
        for (int run = 0; run < 12; ++run) {
            m->OnSpinStarted();
            m->ShowStops({5, 5, 5, 5, 0});
            m->EnterWildFeature();
            int frameAtDust = -1;
            int movie = 0;
            for (int i = 0; i < 2000 && m->GetPhase() == PhaseInGameBonus; ++i) {
                const int32_t sub = m->GetSubState();
                driver.Frame();
                if (frameAtDust < 0 && m->GetDustCounter() >= 0) {
                    movie = sub == VideoSlotOrthelm::SubWildMovie2 ? 2 : 1;
                    frameAtDust = m->WildMovie(movie)->GetCurrentFrame();
                }
            }
            ASSERT_NE(m->GetPhase(), PhaseInGameBonus) << "the feature stalled";
            if (movie > 0) {
                ++waited;
                const int wait =
                    movie == 2 ? VideoSlotOrthelm::WildMovie2WaitFrame : VideoSlotOrthelm::WildMovie1WaitFrame;
                if (frames > wait)
                    EXPECT_GE(frameAtDust, wait);
                else
                    EXPECT_LT(frameAtDust, wait); // a frame it cannot show is not waited for
            }
            m->CollectWin();
        }
        EXPECT_GT(waited, 0);
        Platform::SetMovieDecoderFactory(nullptr);
    }
}

// --- the big-win loops ------------------------------------------------------------------------------------

struct OrthelmStingerCase {
    const char* name;
    int64_t ratio;
    int big;
    int medium;
    int counter;
};

void PrintTo(const OrthelmStingerCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class OrthelmStingerTest : public ::testing::TestWithParam<OrthelmStingerCase> {};

TEST_P(OrthelmStingerTest, TheWinInTotalBetsChoosesTheLoop) {
    const OrthelmStingerCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OrthelmProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 20);
    m->ResetCreditCounter();
    m->SetPendingWin(c.ratio * 40);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetBigWinCounter().state, c.big);
    EXPECT_EQ(m->GetMediumWinCounter().state, c.medium);
    EXPECT_EQ(m->GetCreditCounter().state, c.counter);
    EXPECT_EQ(m->GetCreditCounter().loopSoundName,
              "../../Slots/RizuzivivIvarezo/Orthelm/Sounds/OrthelmCounterLoop.ogg");
    // Stopping lets the loop end on a whole repetition, then it goes quiet.
    m->StopCreditCounterSound();
    EXPECT_EQ(m->GetBigWinCounter().state, c.big ? 2 : 0);
    driver.Frame(60);
    EXPECT_EQ(m->GetBigWinCounter().state, 0);
    EXPECT_EQ(m->GetMediumWinCounter().state, 0);
}

INSTANTIATE_TEST_SUITE_P(Stingers, OrthelmStingerTest,
                         ::testing::Values(OrthelmStingerCase{"24 times the bet", 24, 0, 0, 1},
                                           OrthelmStingerCase{"25 times the bet", 25, 0, 1, 0},
                                           OrthelmStingerCase{"99 times the bet", 99, 0, 1, 0},
                                           OrthelmStingerCase{"100 times the bet", 100, 1, 0, 0}),
                         ::testing::PrintToStringParamName());
