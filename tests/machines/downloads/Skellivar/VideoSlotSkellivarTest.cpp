// VideoSlotSkellivar without a window: its roles and names, line pays against the pay table worked by
// hand, the scatters times the multiplier with their text, a window of fixed stops per money world,
// the two triggers and the round's record, the developer outcomes, the spin messages, the landing
// sounds, the win sound, the stinger and the exact payback.
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Skellivar/SkellivarProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

using namespace SkellivarTesting;

namespace {

const std::string Sounds = "../../Slots/Downloads/Downloads10/Skellivar/Sounds/";

} // namespace

TEST(VideoSlotSkellivarTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    EXPECT_EQ(m->GetGameId(), 233);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotSkellivar");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(GetStatsRecordSize(233), VideoSlotSkellivar::StatsRecordSize);
    EXPECT_EQ(VideoSlotSkellivar::StatsRecordSize, 112);
    for (int s = 0; s < 10; ++s) {
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == S);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Bf);
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetInGameBonusSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), Bf);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    // A new machine pays its scatters three times (multiplier value 2).
    EXPECT_EQ(m->GetScatterMultiplier(), 2);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    EXPECT_EQ(m->GetFeatureState(), VideoSlotSkellivar::FeatureNone);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "SKVIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "SKVLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "SKVReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetSoundName(4), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "SKVStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "SKVWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bf), Sounds + "SKVBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), Sounds + "SKVScatter.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(W), "");
    EXPECT_EQ(m->GetFreeSpinMusicName(), "");
}

// A few stops of each world typed from the strip tables; the BonusFarmer stands on reels 1 to 3 only.
TEST(VideoSlotSkellivarTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<SkellivarProbe>();
    EXPECT_EQ(m->GetReelStrip(0, 14), Kern);
    EXPECT_EQ(m->GetReelStrip(0, 27), Kern);
    EXPECT_EQ(m->GetReelStrip(2, 49), Barn);
    EXPECT_EQ(m->GetReelStrip(4, 38), Comb);
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<SkellivarProbe>();
    const int changed[14][3] = {{0, 14, Comb}, {0, 27, W}, {1, 7, W},   {1, 29, Comb}, {2, 21, W},
                                {2, 27, W},    {2, 48, Comb}, {2, 49, Bf}, {2, 55, S},    {3, 21, W},
                                {3, 27, Comb}, {3, 41, S}, {4, 21, W},   {4, 30, S}};
    int differing = 0;
    for (int r = 0; r < 5; ++r)
        for (int stop = 0; stop < 64; ++stop)
            if (m->GetReelStrip(r, stop) != d->GetReelStrip(r, stop)) ++differing;
    EXPECT_EQ(differing, 14);
    for (const auto& c : changed)
        EXPECT_EQ(d->GetReelStrip(c[0], c[1]), c[2]) << "reel " << c[0] + 1 << " stop " << c[1];
    for (SkellivarProbe* p : {m, d})
        for (int r = 3; r < 5; ++r)
            for (int stop = 0; stop < 64; ++stop)
                EXPECT_NE(p->GetReelStrip(r, stop), Bf);
}

class SkellivarLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(SkellivarLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<SkellivarProbe>(), GetParam(), {1, 3, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SkellivarLineTest,
    ::testing::Values(LinePayCase{"FiveWilds", {W, W, W, W, W}, 20000, W, 5},
                      // Tractor four of a kind (150) beats wild two of a kind (10).
                      LinePayCase{"TwoWildsTwoTractorsCornEar", {W, W, Trac, Trac, Ear}, 150, Trac, 4},
                      // The scatter ends the wild run: wild three of a kind.
                      LinePayCase{"ThreeWildsThenScatter", {W, W, W, S, Ear}, 100, W, 3},
                      LinePayCase{"ScatterThenWild", {S, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"TwoCombines", {Comb, Comb, Ear, Kern, Wag}, 5, Comb, 2},
                      LinePayCase{"TwoScarecrows", {Crow, Crow, Ear, Kern, Wag}, 5, Crow, 2},
                      LinePayCase{"TwoTractors", {Trac, Trac, Ear, Kern, Wag}, 2, Trac, 2},
                      LinePayCase{"TwoCornEarsPayNothing", {Ear, Ear, Kern, Kern, Kern}, 0, -1, 0},
                      LinePayCase{"ThreeCornKernels", {Kern, Kern, Kern, Ear, Kern}, 10, Kern, 3},
                      LinePayCase{"FourCornWagons", {Wag, Wag, W, Wag, Ear}, 75, Wag, 4},
                      LinePayCase{"FiveRedBarns", {Barn, Barn, Barn, Barn, Barn}, 100, Barn, 5},
                      LinePayCase{"FiveCornEars", {Ear, W, Ear, Ear, Ear}, 250, Ear, 5},
                      LinePayCase{"FiveCombines", {Comb, Comb, Comb, Comb, Comb}, 750, Comb, 5},
                      // Leading wilds against the symbol's run with them: the larger pays (wild two
                      // of a kind is 10).
                      LinePayCase{"TwoWildsThreeWagons", {W, W, Wag, Ear, Ear}, 15, Wag, 3},
                      LinePayCase{"TwoWildsACombine", {W, W, Comb, Ear, Ear}, 50, Comb, 3},
                      // A tie (wild two of a kind against three RedBarns, 10 each) goes to the symbol.
                      LinePayCase{"TieGoesToTheSymbol", {W, W, Barn, Ear, Ear}, 10, Barn, 3},
                      LinePayCase{"FourWildsThenBarn", {W, W, W, W, Barn}, 2000, W, 4},
                      // BonusFarmers pay nothing and a wild never stands in for them.
                      LinePayCase{"ThreeFarmers", {Bf, Bf, Bf, Ear, Ear}, 0, -1, 0},
                      LinePayCase{"WildThenFarmer", {W, Bf, Bf, Ear, Ear}, 0, -1, 0}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotSkellivarTest, TheWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<SkellivarProbe>(5, 20, {Trac, Trac, Trac, Trac, Trac},
                                                                   "Line 7 Paid:2,500");
}

namespace {

struct ScatterMultiplierCase {
    const char* name;
    int scatters;
    int32_t multiplier;  // the multiplier value (shown as value + 1)
    int64_t perTotalBet; // the pay table's scatter entry, by hand
};

void PrintTo(const ScatterMultiplierCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class SkellivarScatterTest : public ::testing::TestWithParam<ScatterMultiplierCase> {};

// Scatters anywhere: 1, 5 or 20 total bets for three, four, five (seven pay as five), times the
// multiplier value + 1, with its text; two pay nothing.
TEST_P(SkellivarScatterTest, ScattersPayTimesTheTotalBetAndTheMultiplier) {
    const ScatterMultiplierCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    m->SetBetAndLines(3, 20); // total bet 60
    m->SetMultiplier(c.multiplier);
    SkellivarProbe::Window window = Quiet;
    // {row, reel} of each scatter in turn.
    const int cells[7][2] = {{1, 0}, {0, 1}, {2, 2}, {1, 3}, {0, 4}, {2, 1}, {0, 2}};
    for (int i = 0; i < c.scatters; ++i)
        window[static_cast<size_t>(cells[i][0])][static_cast<size_t>(cells[i][1])] = S;
    m->SetWindow(window);
    const int64_t total = m->RunEvaluation();
    const int64_t pay = c.perTotalBet * 60 * (c.multiplier + 1);
    EXPECT_EQ(total, pay);
    if (pay == 0) {
        EXPECT_TRUE(m->GetWins().empty());
        return;
    }
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& win = m->GetWins().front();
    EXPECT_EQ(win.kind, WinKindScatterAnywhere);
    EXPECT_EQ(win.line, -1);
    EXPECT_EQ(win.count, c.scatters);
    EXPECT_EQ(win.symbols, std::vector<int32_t>{S});
    EXPECT_EQ(win.text, std::to_string(c.multiplier + 1) + "X Scatters Pay:" +
                            FormatMoney(static_cast<int>(pay), MoneyFormatUnitsNoSymbol));
}

INSTANTIATE_TEST_SUITE_P(Scatters, SkellivarScatterTest,
                         ::testing::Values(ScatterMultiplierCase{"TwoPayNothing", 2, 2, 0},
                                           ScatterMultiplierCase{"ThreeAt3X", 3, 2, 1},
                                           ScatterMultiplierCase{"ThreeAt1X", 3, 0, 1},
                                           ScatterMultiplierCase{"FourAt2X", 4, 1, 5},
                                           ScatterMultiplierCase{"FiveAt5X", 5, 4, 20},
                                           ScatterMultiplierCase{"FiveAt4X", 5, 3, 20},
                                           ScatterMultiplierCase{"SevenAsFiveAt1X", 7, 0, 20}),
                         CaseNameOf<ScatterMultiplierCase>);

// Stops chosen on each world's strips (the strip index in row 1), the window they show and its wins
// worked out by hand from the tables at 20 lines and 1 credit a line, on a new machine (3X scatters).
//   Real World, stops 13, 17, 36, 36, 59:
//     row 1: CornWagon  Scatter CornEar    CornEar    Scarecrow
//     row 2: CornKernel CornEar CornKernel CornKernel Scatter
//     row 3: Wild       Combine Scatter    Scarecrow  Combine
//     line 3 (row 3), 7 (3,3,2,1,1) and 11 (3,3,2,3,3): the Wild and a Combine, two Combines 5 each;
//     line 5 (3,2,1,2,3): Wild CornEar CornEar, three CornEars 20; line 17 (3,1,3,1,3) meets the
//     scatter after the Wild (wild one of a kind pays nothing). Three scatters 1 x 20 x 3 = 60.
//     Together 95; the scatters start the pick.
//   Dream World, stops 59, 13, 36, 11, 59:
//     row 1: Scarecrow CornWagon CornEar    Tractor   Scarecrow
//     row 2: Scatter   CornEar   CornKernel Scarecrow Scatter
//     row 3: Combine   Wild      Scatter    CornWagon Combine
//     lines 3, 7 and 11: Combine Wild, two Combines 5 each; line 16 (1,3,1,3,1): Scarecrow Wild
//     CornEar, two Scarecrows 5. Three scatters 60. Together 80; the scatters start the pick.
TEST(VideoSlotSkellivarTest, FixedStopsPayWhatTheTablesSay) {
    FiveReelVideoChecks::FixedStopsOptions options;
    options.bonusGameTrigger = false;
    options.inGameBonusTrigger = true;
    FiveReelVideoChecks::ExpectFixedStopsPay<SkellivarProbe>(
        20,
        {
            {RealWorld,
             {13, 17, 36, 36, 59},
             {{{Wag, S, Ear, Ear, Crow}, {Kern, Ear, Kern, Kern, S}, {W, Comb, S, Crow, Comb}}},
             {{2, Comb, 2, 5}, {4, Ear, 3, 20}, {6, Comb, 2, 5}, {10, Comb, 2, 5}},
             60,
             95},
            {DreamWorld,
             {59, 13, 36, 11, 59},
             {{{Crow, Wag, Ear, Trac, Crow}, {S, Ear, Kern, Crow, S}, {Comb, W, S, Wag, Comb}}},
             {{2, Comb, 2, 5}, {6, Comb, 2, 5}, {10, Comb, 2, 5}, {15, Crow, 2, 5}},
             60,
             80},
        },
        options);
}

namespace {

struct SkellivarTriggerCase {
    const char* name;
    SkellivarProbe::Window window;
    bool round;
    bool pick;
};

void PrintTo(const SkellivarTriggerCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class SkellivarTriggerTest : public ::testing::TestWithParam<SkellivarTriggerCase> {};

TEST_P(SkellivarTriggerTest, TheTriggersAskTheirSymbols) {
    const SkellivarTriggerCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    m->SetBetAndLines(1, 20);
    m->SetWindow(c.window);
    EXPECT_EQ(m->TriggersRound(), c.round);
    EXPECT_EQ(m->TriggersPick(), c.pick);
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, SkellivarTriggerTest,
    ::testing::Values(
        SkellivarTriggerCase{"QuietNothing", Quiet, false, false},
        SkellivarTriggerCase{"ThreeFarmersOnLine2", ThreeFarmers, true, false},
        // Line 4 (1,2,3,2,1) from reel 1.
        SkellivarTriggerCase{"ThreeFarmersOnAVee", {{{Bf, Ear, Kern, Wag, Barn}, {Ear, Bf, Wag, Barn, Ear}, {Kern, Wag, Bf, Ear, Kern}}}, true, false},
        SkellivarTriggerCase{"TwoFarmersAndAWildDoNot", {{{Bf, Bf, W, Barn, Ear}, Quiet[1], Quiet[2]}}, false, false},
        SkellivarTriggerCase{"FarmersOffAnyLineDoNot", {{{Bf, Ear, Kern, Wag, Barn}, {Ear, Kern, Wag, Barn, Ear}, {Kern, Bf, Bf, Ear, Kern}}}, false, false},
        SkellivarTriggerCase{"TwoScattersDoNot", {{Quiet[0], {S, Wag, Barn, Ear, S}, Quiet[2]}}, false, false},
        SkellivarTriggerCase{"ThreeScattersAnywhere", ThreeScatters, false, true},
        SkellivarTriggerCase{"ThreeScattersOnOneReel", {{{S, Kern, Wag, Barn, Ear}, {S, Wag, Barn, Ear, Kern}, {S, Barn, Ear, Kern, Wag}}}, false, true},
        SkellivarTriggerCase{"Both", {{{Bf, Bf, Bf, Barn, Ear}, {S, Wag, S, Ear, S}, Quiet[2]}}, true, true}),
    CaseNameOf<SkellivarTriggerCase>);

// The round's record: on the trigger's line with its run, the round's win and "Bonus Paid:"; the
// scatter's record is the engine's.
TEST(VideoSlotSkellivarTest, TheRoundsRecordIsOnItsLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    m->SetBetAndLines(1, 20);
    m->SetWindow(ThreeFarmers);
    m->SetBonusTotal(1234);
    const WinRecord bonus = m->MakeFeatureWin(Bf);
    EXPECT_EQ(bonus.kind, WinKindPayline);
    EXPECT_EQ(bonus.line, 1);
    EXPECT_EQ(bonus.count, 3);
    EXPECT_EQ(bonus.amount, 1234);
    EXPECT_EQ(bonus.symbols, std::vector<int32_t>{Bf});
    EXPECT_EQ(bonus.text, "Bonus Paid:1,234");
    const WinRecord pick = m->MakeFeatureWin(S);
    EXPECT_EQ(pick.symbols, std::vector<int32_t>{S});
}

// The developer outcomes: outcome 2 stops reels 1 to 3 at 3, outcome 3 at 4, 2, 4, r, 4, outcome 4 at
// 3, 0, 3, 0, r; a random stop (the low six bits of one draw) elsewhere. Outcome 2 starts the round
// in both worlds.
TEST(VideoSlotSkellivarTest, DeveloperOutcomesStopWhereTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    const int table[3][5] = {{3, 3, 3, -1, -1}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 0; outcome <= 6; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            const int fixed = outcome >= 2 && outcome <= 4 ? table[outcome - 2][reel] : -1;
            SeedRandom(77);
            const int expected = fixed >= 0 ? fixed : static_cast<int>(RandomUInt32() & 63u);
            SeedRandom(77);
            EXPECT_EQ(m->TableStop(reel), expected) << "outcome " << outcome << " reel " << reel;
        }
    }
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver w(HeadlessOptions::Undrawn().InWorld(world));
        auto* s = w.Start<SkellivarProbe>();
        s->SetBetAndLines(1, 20);
        s->ShowStops({3, 3, 3, 5, 5});
        EXPECT_TRUE(s->TriggersRound());
    }
}

// One draw a spin picks one of thirteen messages; entries 9..12 are "Good Luck".
TEST(VideoSlotSkellivarTest, TheSpinMessageIsOneDrawOfThirteen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    const char* const texts[13] = {"Good Luck",          "Hybrid Slots",      "Maximize Yields",
                                   "A bushel and A Payout", "Pre-Emergent Payouts!", "Cultivate Some Credits",
                                   "Skellivar",          "Knee High By July", "Maize",
                                   "Good Luck",          "Good Luck",         "Good Luck",
                                   "Good Luck"};
    SeedRandom(31);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 300; ++i)
        draws.push_back(RandomUInt32());
    SeedRandom(31);
    std::set<std::string> seen;
    for (uint32_t draw : draws) {
        const std::string text = m->GetSpinMessage();
        EXPECT_EQ(text, texts[draw % 13]);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 9u);
}

// Landing sounds: a BonusFarmer sounds as its reel stops while a played line shows one on every reel
// so far; the sounds go 1, 2, 3 in a spin; none in free spins.
TEST(VideoSlotSkellivarTest, FarmerLandingsSoundInOrderWhileALineCanStillTrigger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    m->SetBetAndLines(1, 20);
    auto land = [m](const SkellivarProbe::Window& window) {
        m->SetWindow(window);
        m->ClearOwnSounds();
        m->ResetLandingCount();
        for (int r = 0; r < 5; ++r) {
            m->SetStoppingReel(r);
            m->StopReel(r);
        }
        return m->GetOwnSoundsPlayed();
    };
    using V = std::vector<int>;
    EXPECT_EQ(land(ThreeFarmers), (V{0, 1, 2}));
    EXPECT_EQ(land(ThreeFarmers), (V{0, 1, 2})) << "the next spin starts at 1";
    // Rows 1, 3 and 1 on reels 1 to 3: line 16 (1,3,1,3,1) carries all three.
    EXPECT_EQ(land({{{Bf, Ear, Bf, Wag, Barn}, Quiet[1], {Kern, Bf, Ear, Ear, Kern}}}), (V{0, 1, 2}));
    // Reel 2 without one: only reel 1.
    EXPECT_EQ(land({{{Bf, Ear, Bf, Wag, Barn}, Quiet[1], Quiet[2]}}), (V{0}));
    EXPECT_EQ(land(Quiet), V{});
    m->SetInFreeSpins(true);
    EXPECT_EQ(land(ThreeFarmers), V{});
    m->SetInFreeSpins(false);
}

// The win sound: the largest payline win of a sounded symbol (the first of equal ones); the wild's
// clears the wild-win flag; RedBarn and scatter wins have none.
TEST(VideoSlotSkellivarTest, TheWinSoundIsTheLargestSoundedLineWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    m->SetBetAndLines(1, 20);
    auto soundOf = [m](const SkellivarProbe::Window& window) {
        m->SetWindow(window);
        m->RunEvaluation();
        return m->GetWinSoundName();
    };
    // Line 1: three Tractors (25); line 2 (row 1) two Combines (5).
    EXPECT_EQ(soundOf({{{Comb, Comb, Ear, Barn, Ear}, {Trac, Trac, Trac, Ear, Kern}, Quiet[2]}}),
              Sounds + "SKVTractor.ogg");
    // Four RedBarns (30) have no sound; two Scarecrows (5) are the sounded one.
    EXPECT_EQ(soundOf({{{Crow, Crow, Ear, Kern, Ear}, {Barn, Barn, Barn, Barn, Kern}, Quiet[2]}}),
              Sounds + "SKVScarecrow.ogg");
    EXPECT_EQ(soundOf({{Quiet[0], {Barn, Barn, Barn, Ear, Kern}, Quiet[2]}}), "");
    EXPECT_EQ(soundOf(ThreeScatters), "");
    EXPECT_EQ(soundOf(Quiet), "");
    m->SetWindow({{{W, W, W, Barn, Ear}, Quiet[1], Quiet[2]}});
    m->RunEvaluation();
    m->SetPendingWin(0);
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "SKVWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->SetInFreeSpins(false);
}

// Small wins on spin after spin: the counter loop is one of three and never the last one, at 500 ms
// with the stinger; 25 and 100 total bets take the small and large loops at 588 and 431 ms.
TEST(VideoSlotSkellivarTest, TheCounterLoopNeverRepeats) {
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<SkellivarProbe>(20, {Sounds + "SKV", 3, 500.0, 588.0, 431.0});
}

TEST(VideoSlotSkellivarTest, TheCounterResetsToItsFirstLoop) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "SKVCounterLoop1.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "SKVStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 500.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
}

// The exact payback's tables (the scatter multiplier at 1X, which the tables' scatter pay reads)
// agree to the credit with the walk of reels 1 and 2 whole and reels 3 to 5 on four stops each
// (where the wilds, scatters and farmers are), in both worlds.
TEST(VideoSlotSkellivarTest, ExactPaybackAgreesWithAWalkOfKeptStops) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<SkellivarProbe>(
        2, 20, {{{13, 15, 36, 47}, {13, 19, 39, 52}, {13, 19, 28, 52}}}, [](SkellivarProbe& m) { m.SetMultiplier(0); });
}

TEST(VideoSlotSkellivarTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<SkellivarProbe>();
}
