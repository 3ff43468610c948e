// The Yarrowin machine's reels and lines: its shape, the strips of both worlds, the line rule (a wild
// in the run doubles it), the scatters, a fixed window of each world paid line by line (worked out by
// hand from the pay table), the triggers, the developer outcomes, the reel-stop sounds, the win sound
// and the climb's path.
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Yarrowin/YarrowinProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace T = VideoSlotYarrowinTables;

namespace {

constexpr int Wd = T::SymbolWild;
constexpr int Sc = T::SymbolScatter;

struct ExpectedWin {
    int line; // 1-based
    int symbol;
    int count;
    int64_t perCredit;
};

// The window's wins at each bet on 20 lines: the line wins in line order, then the scatter's
// `scatterPerTotalBet` x the total bet when above 0.
void ExpectWindowPays(YarrowinProbe& m, const std::vector<ExpectedWin>& lines, int scatters,
                      int64_t scatterPerTotalBet) {
    for (int bet : {1, 5}) {
        SCOPED_TRACE("bet " + std::to_string(bet));
        m.SetBetAndLines(bet, T::LineCount);
        int64_t total = scatterPerTotalBet * bet * T::LineCount;
        for (const ExpectedWin& e : lines)
            total += e.perCredit * bet;
        EXPECT_EQ(m.RunEvaluation(), total);
        ASSERT_EQ(m.GetWins().size(), lines.size() + (scatterPerTotalBet > 0 ? 1u : 0u));
        for (size_t i = 0; i < lines.size(); ++i) {
            const WinRecord& w = m.GetWins()[i];
            SCOPED_TRACE("line " + std::to_string(lines[i].line));
            EXPECT_EQ(w.kind, WinKindPayline);
            EXPECT_EQ(w.line, lines[i].line - 1);
            ASSERT_EQ(w.symbols.size(), 1u);
            EXPECT_EQ(w.symbols[0], lines[i].symbol);
            EXPECT_EQ(w.count, lines[i].count);
            EXPECT_EQ(w.amount, lines[i].perCredit * bet);
            EXPECT_EQ(w.text, "Line " + std::to_string(lines[i].line) + " Paid:" +
                                  FormatMoney(static_cast<int>(lines[i].perCredit * bet), MoneyFormatUnitsNoSymbol));
        }
        if (scatterPerTotalBet > 0) {
            const WinRecord& s = m.GetWins().back();
            EXPECT_EQ(s.kind, WinKindScatterAnywhere);
            EXPECT_EQ(s.line, -1);
            EXPECT_EQ(s.count, scatters);
            EXPECT_EQ(s.amount, scatterPerTotalBet * bet * T::LineCount);
            EXPECT_EQ(s.text, "Scatter Paid:" + FormatMoney(static_cast<int>(s.amount), MoneyFormatUnitsNoSymbol));
        }
    }
}

int Count(const int32_t (&strip)[T::StripLength], int symbol) {
    int n = 0;
    for (int32_t s : strip)
        n += s == symbol;
    return n;
}

} // namespace

TEST(VideoSlotYarrowinTest, BuildsWithoutAWindowWithTwentyLinesOfThreeRows) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<YarrowinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 129);
    EXPECT_EQ(m->GetMachineName(), "Yarrowin");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetFeatureStage(), 0);
    EXPECT_FALSE(m->IsFreeSpinSymbol(Bn));
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetJackpotSymbol(), Wd);
    EXPECT_TRUE(m->IsScatter(Sc));
    EXPECT_FALSE(m->IsScatter(Wd));
}

TEST(VideoSlotYarrowinTest, GeodesStandOnReelsTwoToFourAndEachWorldLoadsItsOwnStrips) {
    for (int w = 0; w < T::WorldCount; ++w)
        for (int r = 0; r < T::ReelCount; ++r) {
            SCOPED_TRACE(std::to_string(w) + " " + std::to_string(r));
            EXPECT_EQ(Count(T::Strips[w][r], Gd) > 0, r >= 1 && r <= 3);
        }
    // Real World wilds: one on each reel but reel 3 (two); Dream World: three, reel 5 two.
    const int realWilds[5] = {1, 1, 2, 1, 1};
    const int dreamWilds[5] = {3, 3, 3, 3, 2};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(Count(T::Strips[0][r], Wd), realWilds[r]) << r;
        EXPECT_EQ(Count(T::Strips[1][r], Wd), dreamWilds[r]) << r;
    }
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<YarrowinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetReelStrip(0, 11), 8);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 11), Wd);
    EXPECT_EQ(m->GetReelStrip(4, 38), Sc);
}

// --- one line ------------------------------------------------------------------------------------------

class YarrowinLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(YarrowinLineTest, PaysAsWorkedOutByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<YarrowinProbe>(), GetParam(), {1, 5}, T::LineCount);
}

INSTANTIATE_TEST_SUITE_P(Lines, YarrowinLineTest,
                         ::testing::Values(
                             // The Eagle run with two wilds: 1000 doubled; the two wilds alone pay 2.
                             LinePayCase{"wild wild eagle eagle eagle", {Wd, Wd, 5, 5, 5}, 2000, 5, 5},
                             // Five wilds: their own 2500, not doubled.
                             LinePayCase{"five wilds", {Wd, Wd, Wd, Wd, Wd}, 2500, Wd, 5},
                             // A wild does not stand for the Bonus symbol: the two wilds' run, 2.
                             LinePayCase{"wild wild bonus bonus bonus", {Wd, Wd, Bn, Bn, Bn}, 2, Wd, 2},
                             // A line that starts with a scatter pays nothing, wilds after it or not.
                             LinePayCase{"scatter then wilds", {Sc, Wd, Wd, Wd, Wd}, 0, -1, 0},
                             // Three wilds run into the Maps: five Maps with wilds, 250 doubled, above the wilds' 25.
                             LinePayCase{"three wilds into two maps", {Wd, Wd, Wd, 7, 7}, 500, 7, 5},
                             // Three wilds then a Geode: the Geode pays nothing, the wilds' 25.
                             LinePayCase{"three wilds then a geode", {Wd, Wd, Wd, Gd, 0}, 25, Wd, 3},
                             // A wild in the middle of three Backpacks: 10 doubled.
                             LinePayCase{"backpack wild backpack", {0, Wd, 0, 3, 3}, 20, 0, 3},
                             LinePayCase{"three backpacks", {0, 0, 0, 3, 3}, 10, 0, 3},
                             LinePayCase{"two eagles", {5, 5, 0, 3, 3}, 2, 5, 2},
                             // Eagle and a wild: 2 doubled = 4, above the single wild's 0.
                             LinePayCase{"eagle wild", {5, Wd, 0, 3, 3}, 4, 5, 2},
                             LinePayCase{"two boots pay nothing", {2, 2, 0, 3, 3}, 0, -1, 0},
                             LinePayCase{"five crystals", {4, 4, 4, 4, 4}, 250, 4, 5},
                             LinePayCase{"four pickaxes and a wild", {8, 8, 8, Wd, 8}, 160, 8, 5},
                             LinePayCase{"bonus symbols pay nothing", {Bn, Bn, Bn, Bn, Bn}, 0, -1, 0}));

TEST(VideoSlotYarrowinTest, AWildInARunSetsTheWildWinFlagAndFiveWildsDoNot) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<YarrowinProbe>();
    m->SetBetAndLines(1, T::LineCount);
    m->ClearWildWinFlag();
    m->RunLine({Wd, Wd, 5, 5, 5});
    EXPECT_TRUE(m->WildWinFlag());
    m->ClearWildWinFlag();
    m->RunLine({Wd, Wd, Wd, Wd, Wd});
    EXPECT_FALSE(m->WildWinFlag());
    m->RunLine({0, 0, 0, 3, 3});
    EXPECT_FALSE(m->WildWinFlag());
}

// --- scatters ------------------------------------------------------------------------------------------

TEST(VideoSlotYarrowinTest, ScattersPayOneTwoFiveAndTenTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<YarrowinProbe>();
    const int64_t perTotalBet[6] = {0, 0, 1, 2, 5, 10};
    for (int k = 0; k <= 5; ++k) {
        SCOPED_TRACE(k);
        // Row 1 of the window: k scatters from reel 1; rows 2 and 3 pay nothing.
        std::array<int, 5> top{2, 3, 2, 3, 2};
        for (int r = 0; r < k; ++r)
            top[static_cast<size_t>(r)] = Sc;
        m->SetWindow({top, std::array<int, 5>{4, 8, 4, 8, 4}, std::array<int, 5>{6, 7, 6, 7, 6}});
        m->SetBetAndLines(2, T::LineCount);
        EXPECT_EQ(m->RunEvaluation(), perTotalBet[k] * 40);
        if (perTotalBet[k] > 0) {
            ASSERT_EQ(m->GetWins().size(), 1u);
            EXPECT_EQ(m->GetWins()[0].count, k);
            EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
        } else {
            EXPECT_TRUE(m->GetWins().empty());
        }
    }
}

// --- fixed windows, worked by hand -----------------------------------------------------------------------

// Real World stops 18 27 28 12 12, row by row:
//   row 1: 4 7 0 0 3 / row 2: 10 0 6 11 11 / row 3: 0 6 3 8 4.
// Line 5 (3 2 1 2 3): 0 0 0 11 -> three Backpacks, 10. Line 9 (2 3 2 1 2): 10 6 6 0 -> three Goats
// with the wild, 10 doubled = 20. Line 18 (2 2 1 2 2): 10 0 0 11 -> three Backpacks with the wild,
// 20. Line 1: 10 0 6 -> two Backpacks, nothing (the single wild pays 0). Two scatters: 1 total bet.
TEST(VideoSlotYarrowinTest, ARealWorldWindowPaysItsLinesAndScattersByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<YarrowinProbe>();
    m->ShowStops({18, 27, 28, 12, 12});
    EXPECT_EQ(m->GetWindow(), (YarrowinProbe::Window{{{4, 7, 0, 0, 3}, {10, 0, 6, 11, 11}, {0, 6, 3, 8, 4}}}));
    ExpectWindowPays(*m, {{5, 0, 3, 10}, {9, 6, 3, 20}, {18, 0, 3, 20}}, 2, 1);
    EXPECT_TRUE(m->WildWinFlag());
}

// Dream World stops 22 45 13 21 20, row by row:
//   row 1: 10 10 11 11 10 / row 2: 4 2 4 6 11 / row 3: 2 9 5 4 0.
// Line 2 (row 1): 10 10 11 -> the two wilds, 2. Line 6 (1 1 2 3 3): 10 10 4 4 0 -> four Crystals
// with wilds, 50 doubled = 100. Line 8 (2 1 2 3 2): 4 10 4 4 11 -> four Crystals, 100. Line 10
// (1 1 2 1 1): 10 10 4 11 -> three Crystals, 10 doubled = 20. Three scatters: 2 total bets.
TEST(VideoSlotYarrowinTest, ADreamWorldWindowPaysItsLinesAndScattersByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* m = driver.Start<YarrowinProbe>();
    m->ShowStops({22, 45, 13, 21, 20});
    EXPECT_EQ(m->GetWindow(), (YarrowinProbe::Window{{{10, 10, 11, 11, 10}, {4, 2, 4, 6, 11}, {2, 9, 5, 4, 0}}}));
    ExpectWindowPays(*m, {{2, Wd, 2, 2}, {6, 4, 4, 100}, {8, 4, 4, 100}, {10, 4, 3, 20}}, 3, 2);
}

// --- triggers and developer outcomes -----------------------------------------------------------------------

TEST(VideoSlotYarrowinTest, ThreeBonusSymbolsAnywhereStartTheClimbAndThreeGeodesTheGeodeFeature) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<YarrowinProbe>();
    m->SetWindow({std::array<int, 5>{Bn, 2, 3, 2, 3}, std::array<int, 5>{4, Gd, Gd, 8, Bn},
                  std::array<int, 5>{6, 7, 6, Gd, Bn}});
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    // Wilds do not count for either.
    m->SetWindow({std::array<int, 5>{Bn, 2, 3, 2, 3}, std::array<int, 5>{4, Gd, Gd, 8, Wd},
                  std::array<int, 5>{6, 7, 6, Wd, Bn}});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
}

TEST(VideoSlotYarrowinTest, DeveloperOutcomesTwoAndThreeShowTheBonusAndGeodeRowsInBothWorlds) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<YarrowinProbe>();
        m->SetForcedOutcome(2);
        for (int r = 0; r < 3; ++r) {
            const int stop = m->VideoSlotYarrowin::GetForcedStop(r);
            EXPECT_EQ(stop, 3);
            EXPECT_EQ(m->GetReelStrip(r, stop), Bn);
        }
        m->SetForcedOutcome(3);
        for (int r = 1; r < 4; ++r) {
            const int stop = m->VideoSlotYarrowin::GetForcedStop(r);
            EXPECT_EQ(stop, 10);
            EXPECT_EQ(m->GetReelStrip(r, stop), Gd);
        }
        m->ShowStops({5, 10, 10, 10, 5});
        EXPECT_TRUE(m->CheckInGameBonusTrigger());
    }
}

// --- sounds --------------------------------------------------------------------------------------------------

TEST(VideoSlotYarrowinTest, BonusStopSoundsRiseReelByReelAndReelsFourAndFiveAloneStaySilent) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<YarrowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetWindow(
        {std::array<int, 5>{Bn, Bn, 3, Bn, Bn}, std::array<int, 5>{4, 8, 4, 8, 4}, std::array<int, 5>{6, 7, 6, 7, 6}});
    std::vector<std::string> played;
    m->ResetStopSounds();
    for (int r = 0; r < 5; ++r) {
        m->ClearLastSound();
        m->PlayReelStopSound(r);
        played.push_back(m->GetLastFeatureSound());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"YarrowinBonusTrig1.ogg", "YarrowinBonusTrig2.ogg", "",
                                                "YarrowinBonusTrig3.ogg", "YarrowinBonusTrig4.ogg"}));
    // Bonus symbols on reels 4 and 5 alone: too few before them, no sound.
    m->SetWindow(
        {std::array<int, 5>{2, 3, 3, Bn, Bn}, std::array<int, 5>{4, 8, 4, 8, 4}, std::array<int, 5>{6, 7, 6, 7, 6}});
    m->ResetStopSounds();
    for (int r = 0; r < 5; ++r) {
        m->PlayReelStopSound(r);
        EXPECT_EQ(m->GetLastFeatureSound(), "") << r;
    }
    // Geodes on reels 2, 3 and 4 sound reel by reel.
    m->SetWindow(
        {std::array<int, 5>{2, Gd, Gd, Gd, 3}, std::array<int, 5>{4, 8, 4, 8, 4}, std::array<int, 5>{6, 7, 6, 7, 6}});
    m->ResetStopSounds();
    played.clear();
    for (int r = 0; r < 5; ++r) {
        m->ResetStopSounds();
        m->PlayReelStopSound(r);
        played.push_back(m->GetLastFeatureSound());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"", "YarrowinGeodeTrig1.ogg", "YarrowinGeodeTrig2.ogg",
                                                "YarrowinGeodeTrig3.ogg", ""}));
}

TEST(VideoSlotYarrowinTest, TheWinSoundIsTheLargestSoundedWinsAndTheWildsClearsTheWildFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<YarrowinProbe>();
    m->SetBetAndLines(1, 1);
    m->RunLine({5, 5, 5, 3, 3}); // three Eagles, 20
    EXPECT_EQ(m->GetWinSoundName(), std::string(VideoSlotYarrowin::SoundFolder) + "YarrowinEagle.ogg");
    m->RunLine({2, 2, 2, 3, 3}); // three Boots: no sound of their own
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->RunLine({Wd, Wd, Wd, Gd, 0});
    EXPECT_EQ(m->GetWinSoundName(), std::string(VideoSlotYarrowin::SoundFolder) + "YarrowinWild.ogg");
    m->RunLine({Wd, 0, 0, 3, 3}); // Backpacks with a wild: the flag is set, the sound is the Backpack's
    EXPECT_TRUE(m->WildWinFlag());
    EXPECT_EQ(m->GetWinSoundName(), std::string(VideoSlotYarrowin::SoundFolder) + "YarrowinBackpack.ogg");
    EXPECT_TRUE(m->WildWinFlag());
}

// --- the climb's path --------------------------------------------------------------------------------------------

TEST(VideoSlotYarrowinTest, ThePathRunsThroughItsMarksAndEvenlyBetweenThem) {
    const T::PathPoint p0 = T::GetPathPoint(0);
    EXPECT_FLOAT_EQ(p0.x, 0.862305f);
    EXPECT_FLOAT_EQ(T::GetPathPoint(99).y, 0.0611979f);
    EXPECT_FLOAT_EQ(T::GetPathPoint(49).x, 0.291992f);
    // Point 14 is halfway from 9 to 19.
    EXPECT_NEAR(T::GetPathPoint(14).x, (0.700195f + 0.477539f) / 2, 1e-6);
    EXPECT_NEAR(T::GetPathPoint(14).y, (0.717448f + 0.723958f) / 2, 1e-6);
    // Point 3 is a third of the way from 0 to 9.
    EXPECT_NEAR(T::GetPathPoint(3).x, 0.862305f + (0.700195f - 0.862305f) / 3, 1e-6);
    // Neighbours lie about 0.02 apart, never more than 0.03.
    for (int p = 1; p < T::PathPoints; ++p) {
        const T::PathPoint a = T::GetPathPoint(p - 1);
        const T::PathPoint b = T::GetPathPoint(p);
        EXPECT_LT(std::hypot(b.x - a.x, b.y - a.y), 0.03f) << p;
    }
    EXPECT_EQ(T::CampAt(9), 0);
    EXPECT_EQ(T::CampAt(99), 9);
    EXPECT_EQ(T::CampAt(12), -1);
    EXPECT_EQ(T::CampAt(-1), -1);
}

// The counter's sounds by the win in whole total bets (20 credits here): above 99 the large
// jackpot's, above 24 the small jackpot's, else the counter's own; the end sound always on.
TEST(VideoSlotYarrowinTest, TheWinStingerChoosesItsSoundsByTheWinInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<YarrowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, T::LineCount);
    const std::string folder = VideoSlotYarrowin::SoundFolder;
    struct Tier {
        int64_t win;
        const char* end;
        const char* loop;
        double length;
    };
    for (const Tier& t : {Tier{0, "YarrowinCounterStinger.ogg", "YarrowinCounterLoop.ogg", 545.0},
                          Tier{499, "YarrowinCounterStinger.ogg", "YarrowinCounterLoop.ogg", 545.0},
                          Tier{500, "YarrowinSmallJackStinger.ogg", "YarrowinSmallJackLoop.ogg", 545.0},
                          Tier{1999, "YarrowinSmallJackStinger.ogg", "YarrowinSmallJackLoop.ogg", 545.0},
                          Tier{2000, "YarrowinLargeJackStinger.ogg", "YarrowinLargeJackLoop.ogg", 492.0},
                          Tier{260, "YarrowinCounterStinger.ogg", "YarrowinCounterLoop.ogg", 545.0}}) {
        SCOPED_TRACE(t.win);
        m->ResetCreditCounter();
        m->SetPendingWin(t.win);
        m->PlayWinStinger();
        const CreditCounterState& c = m->GetCreditCounter();
        EXPECT_EQ(c.endSoundName, folder + t.end);
        EXPECT_EQ(c.loopSoundName, folder + t.loop);
        EXPECT_DOUBLE_EQ(c.loopLength, t.length);
        EXPECT_TRUE(c.playEndSound);
    }
}
