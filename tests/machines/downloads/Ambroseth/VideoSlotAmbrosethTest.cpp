// VideoSlotAmbroseth without a window: its tables and symbol roles, the strips of both money worlds
// and of the free spins, the line rule against pays typed by hand from the pay chart, the pheasant
// scatter, fixed stops of both worlds with their wins worked by hand, the turkey trigger and the
// developer outcomes.
#include "machines/downloads/Ambroseth/VideoSlotAmbroseth.h"

#include "AmbrosethProbe.h"
#include "engine/VarnixUtilities.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace AmbrosethTesting;

namespace {

// The pay chart, typed by hand: credits per credit bet for 1..5 of a kind (the pheasant's in total bets).
constexpr int64_t Pays[12][5] = {
    {0, 0, 15, 50, 200},  {0, 0, 8, 25, 100}, {0, 10, 50, 175, 4000}, {0, 0, 20, 100, 300},
    {0, 5, 50, 125, 500}, {0, 0, 5, 10, 50},  {0, 0, 12, 30, 150},    {0, 0, 5, 10, 50},
    {0, 0, 15, 75, 250},  {0, 0, 0, 0, 0},    {0, 0, 0, 0, 0},        {0, 0, 8, 25, 75},
};

TEST(VideoSlotAmbrosethTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AmbrosethProbe>();
    EXPECT_EQ(m->GetGameId(), 211);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotAmbroseth");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    EXPECT_EQ(GetStatsRecordSize(211), VideoSlotAmbroseth::StatsRecordSize);
    for (int s = 0; s < 12; ++s)
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), Pays[s][count - 1]) << s << " x" << count;
    for (int s = 12; s < 40; ++s)
        EXPECT_EQ(m->GetPay(s, 5), 0) << s;
    for (int s = 0; s < 13; ++s) {
        SCOPED_TRACE(s);
        const bool turkey = s == Hen || s == Tom;
        EXPECT_EQ(m->IsWild(s), turkey);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), turkey);
        EXPECT_EQ(m->IsInGameBonusSymbol(s), turkey);
        EXPECT_EQ(m->IsScatter(s), s == Pheasant);
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), Hen);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Hen);
    EXPECT_EQ(m->GetInGameBonusSymbol(), Hen);
    EXPECT_EQ(m->GetScatterSymbol(), Pheasant);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetJackpotSymbol(), Buck);
    EXPECT_FALSE(m->IsTurkeyBonusPaid());
    EXPECT_EQ(m->GetTurkeyBonusState(), VideoSlotAmbroseth::TurkeyBonusIdle);
}

// The hen stands only on reel 1 (and reel 3 of the free-spin strips), the tom only on reel 5, each as
// one block from stop 12; the Dream World sets differ from the Real World ones only where the table
// says.
TEST(VideoSlotAmbrosethTest, StripsOfBothWorldsAndOfTheFreeSpins) {
    // Main strips: a hen block of 6 (Real) or 8 (Dream) on reel 1, the tom's on reel 5.
    struct Set {
        bool free;
        bool dream;
        int henBlock[5];
        int tomBlock[5];
    };
    const Set sets[] = {
        {false, false, {6, 0, 0, 0, 0}, {0, 0, 0, 0, 6}},
        {false, true, {8, 0, 0, 0, 0}, {0, 0, 0, 0, 8}},
        {true, false, {8, 0, 8, 0, 0}, {0, 0, 0, 0, 8}},
        {true, true, {8, 0, 10, 0, 0}, {0, 0, 0, 0, 8}},
    };
    int strips[4][5][64] = {};
    for (int i = 0; i < 4; ++i) {
        const Set& set = sets[i];
        SCOPED_TRACE(i);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(set.dream ? DreamWorld : RealWorld));
        auto* m = driver.Start<AmbrosethProbe>();
        if (set.free) m->LoadFreeSpinReelStrips();
        for (int r = 0; r < 5; ++r) {
            for (int stop = 0; stop < 64; ++stop) {
                const int s = m->GetReelStrip(r, stop);
                strips[i][r][stop] = s;
                const bool inHenBlock = stop >= 12 && stop < 12 + set.henBlock[r];
                const bool inTomBlock = stop >= 12 && stop < 12 + set.tomBlock[r];
                EXPECT_EQ(s == Hen, inHenBlock) << r << " " << stop;
                EXPECT_EQ(s == Tom, inTomBlock) << r << " " << stop;
            }
        }
    }
    // Where Dream differs from Real: main reel 1 stops 18, 19 (hen) and 48 (Squirrel), reels 2 and 3
    // stop 53 (pheasant), reel 5 stops 18, 19 (tom) and 30 (Squirrel); free spins reels 2 and 4 stop
    // 53 (pheasant), reel 3 stops 20, 21 (hen), 29 (Hawk), 30 (Buck).
    const std::vector<std::array<int, 3>> mainDiffs = {{0, 18, Hen},      {0, 19, Hen},      {0, 48, Squirrel},
                                                       {1, 53, Pheasant}, {2, 53, Pheasant}, {4, 18, Tom},
                                                       {4, 19, Tom},      {4, 30, Squirrel}};
    const std::vector<std::array<int, 3>> freeDiffs = {{1, 53, Pheasant}, {3, 53, Pheasant}, {2, 20, Hen},
                                                       {2, 21, Hen},      {2, 29, Hawk},     {2, 30, Buck}};
    for (int pair = 0; pair < 2; ++pair) {
        const auto& diffs = pair == 0 ? mainDiffs : freeDiffs;
        const int real = pair * 2, dream = pair * 2 + 1;
        for (int r = 0; r < 5; ++r)
            for (int stop = 0; stop < 64; ++stop) {
                int expected = strips[real][r][stop];
                for (const auto& d : diffs)
                    if (d[0] == r && d[1] == stop) {
                        EXPECT_NE(strips[real][r][stop], d[2]) << pair << " " << r << " " << stop;
                        expected = d[2];
                    }
                EXPECT_EQ(strips[dream][r][stop], expected) << pair << " " << r << " " << stop;
            }
    }
    // A few stops read back from the printed strips.
    EXPECT_EQ(strips[0][0][0], Oak);
    EXPECT_EQ(strips[0][1][0], YellowMaple);
    EXPECT_EQ(strips[0][0][31], Pheasant);
    EXPECT_EQ(strips[2][1][35], Buck);
    EXPECT_EQ(strips[2][0][20], Hawk);
    EXPECT_EQ(strips[3][2][31], Pheasant);
}

struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    int64_t perCredit; // from the pay chart by hand (0: no win)
    int symbol;
    int count;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

std::string Name(const testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

class AmbrosethLineTest : public testing::TestWithParam<LineCase> {};

// Each line at 1 and 3 credits a line, in the base game and in free spins (no multiplier there).
TEST_P(AmbrosethLineTest, PaysAsTheChartSays) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AmbrosethProbe>();
    for (bool free : {false, true}) {
        m->SetInFreeSpinsForTest(free, free ? 4 : 0);
        for (int bet : {1, 3}) {
            SCOPED_TRACE(std::string(free ? "free spins, " : "") + "bet " + std::to_string(bet));
            const int64_t expected = c.perCredit * bet;
            m->SetBetAndLines(bet, Lines);
            m->RunLine(c.symbols, 6);
            if (expected == 0) {
                EXPECT_TRUE(m->GetWins().empty());
                continue;
            }
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& w = m->GetWins()[0];
            EXPECT_EQ(w.kind, WinKindPayline);
            EXPECT_EQ(w.line, 6);
            EXPECT_EQ(w.count, c.count);
            EXPECT_EQ(w.symbols, std::vector<int32_t>{c.symbol});
            EXPECT_EQ(w.amount, expected);
            EXPECT_EQ(w.text, "Line 7 Paid:" + FormatMoney(static_cast<int>(expected), MoneyFormatUnitsNoSymbol));
            const std::vector<int32_t> symbols(c.symbols.begin(), c.symbols.end());
            EXPECT_EQ(m->EvaluateLineSymbols(symbols, 6, bet), expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AmbrosethLineTest,
    testing::Values(
        // The hen leads; Buck takes over and the run is five Bucks.
        LineCase{"HenAndFourBucks", {Hen, Buck, Buck, Buck, Buck}, 4000, Buck, 5},
        LineCase{"FiveBucks", {Buck, Buck, Buck, Buck, Buck}, 4000, Buck, 5},
        LineCase{"FourBucksAndTheTom", {Buck, Buck, Buck, Buck, Tom}, 4000, Buck, 5},
        // Fox takes over on reel 2, the hen of reel 3 (free-spin strips) stands in for it.
        LineCase{"HenFoxHenFoxAcorn", {Hen, Fox, Hen, Fox, Acorn}, 100, Fox, 4},
        // A tom after the hen is a substitute, not a second leading turkey.
        LineCase{"HenTomSquirrels", {Hen, Tom, Squirrel, Squirrel, Oak}, 75, Squirrel, 4},
        LineCase{"HenPheasant", {Hen, Pheasant, Buck, Buck, Buck}, 0, -1, 0},
        LineCase{"PheasantThenTurkeys", {Pheasant, Hen, Hen, Hen, Tom}, 0, -1, 0},
        LineCase{"TurkeysAlone", {Hen, Hen, Hen, Hen, Tom}, 0, -1, 0},
        LineCase{"TwoHawks", {Hawk, Hawk, Acorn, Fox, Fox}, 5, Hawk, 2},
        LineCase{"TwoBucks", {Buck, Buck, Acorn, Fox, Fox}, 10, Buck, 2},
        LineCase{"HenAndABuck", {Hen, Buck, Acorn, Fox, Fox}, 10, Buck, 2},
        LineCase{"TwoAcorns", {Acorn, Acorn, Fox, Fox, Fox}, 0, -1, 0},
        LineCase{"ThreeAcornsAndTheTom", {Acorn, Acorn, Acorn, Tom, Fox}, 50, Acorn, 4},
        LineCase{
            "FiveYellowMaples", {YellowMaple, YellowMaple, YellowMaple, YellowMaple, YellowMaple}, 75, YellowMaple, 5},
        LineCase{"ThreeAspens", {Aspen, Aspen, Aspen, Oak, Oak}, 5, Aspen, 3},
        LineCase{"ThreePheasantsOnALine", {Pheasant, Pheasant, Pheasant, Oak, Oak}, 0, -1, 0}),
    Name);

// Three pheasants at 2 credits on 25 lines pay 5 x 50 = 250; two pay nothing; four and five pay 10
// and 50 total bets; a record of the scatter with its count.
TEST(VideoSlotAmbrosethTest, PheasantsPayAnywhere) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AmbrosethProbe>();
    m->SetBetAndLines(2, Lines);
    const struct {
        AmbrosethProbe::Window window;
        int count;
        int64_t pay;
    } cases[] = {
        {{{{Pheasant, Oak, Acorn, Fox, Aspen}, {Oak, Acorn, Fox, Aspen, Pheasant}, {Fox, Aspen, Oak, Acorn, Oak}}},
         2,
         0},
        {{{{Pheasant, Oak, Acorn, Fox, Aspen}, {Oak, Acorn, Pheasant, Aspen, Pheasant}, {Fox, Aspen, Oak, Acorn, Oak}}},
         3,
         250},
        {{{{Pheasant, Oak, Acorn, Fox, Aspen},
           {Oak, Pheasant, Pheasant, Aspen, Pheasant},
           {Fox, Aspen, Oak, Acorn, Oak}}},
         4,
         500},
        {{{{Pheasant, Oak, Acorn, Pheasant, Aspen},
           {Oak, Pheasant, Pheasant, Aspen, Pheasant},
           {Fox, Aspen, Oak, Acorn, Oak}}},
         5,
         2500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        m->SetWindow(c.window);
        m->ClearWinList();
        m->EvaluateScatters();
        if (c.pay == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.kind, WinKindScatterAnywhere);
        EXPECT_EQ(w.line, -1);
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(w.symbols, std::vector<int32_t>{Pheasant});
        EXPECT_EQ(w.amount, c.pay);
        EXPECT_EQ(w.text, "Scatter Paid:" + FormatMoney(static_cast<int>(c.pay), MoneyFormatUnitsNoSymbol));
    }
}

// Fixed stops (row 1) of both worlds, evaluated at 2 credits on 25 lines, against wins worked by
// hand from the printed strips, the pay chart and the engine's 25 lines:
//   Real {0,0,0,0,0}: row 3 reads Acorn x5 on line 3: 200.
//   Real {20,22,22,22,20}: row 3 reads Oak x5 on line 23 (3,1,1,1,3): 100.
//   Real {38,26,26,30,42}: line 13 (2,3,3,3,2) Fox, Fox, Fox, Squirrel: 20; pheasants at reel 1 row 1,
//     reels 4 and 5 row 2: 5 x 25 = 125.
//   Dream {31,26,42,43,50}: line 23 (3,1,1,1,3) RedMaple x3: 12; three pheasants: 125.
//   Dream {13,30,40,30,13}: hens fill reel 1, toms reel 5; Hen, Buck on lines 2, 6, 8, 10, 12, 17
//     and 23 (Buck x2, 10 each): 70 (the lines of the spin that starts the turkey bonus).
//   Dream {0,50,51,0,0}: nothing.
TEST(VideoSlotAmbrosethTest, FixedStopsPayTheirHandWorkedWins) {
    const struct {
        bool dream;
        std::array<int, 5> stops;
        int64_t perCredit;
        size_t records;
    } cases[] = {
        {false, {0, 0, 0, 0, 0}, 200, 1},      {false, {20, 22, 22, 22, 20}, 100, 1},
        {false, {38, 26, 26, 30, 42}, 145, 2}, {true, {31, 26, 42, 43, 50}, 137, 2},
        {true, {13, 30, 40, 30, 13}, 70, 7},   {true, {0, 50, 51, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dream ? "Dream " : "Real ") + std::to_string(c.stops[0]) + "," +
                     std::to_string(c.stops[1]));
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.dream ? DreamWorld : RealWorld));
        auto* m = driver.Start<AmbrosethProbe>();
        m->SetBetAndLines(2, Lines);
        m->ShowStops(c.stops);
        EXPECT_EQ(m->RunEvaluation(), c.perCredit * 2);
        EXPECT_EQ(m->GetWins().size(), c.records);
        EXPECT_EQ(m->EvaluateStops(c.stops.data(), 2, Lines), c.perCredit * 2);
    }
}

// The exact payback from the tables agrees to the credit with the walk through the machine's own
// evaluation: over the first eight stops of every reel, and over reels 1 and 2 whole with reels 3 to 5
// on stops that show turkeys (reel 5 from 12 on) and pheasants (31, 53).
TEST(VideoSlotAmbrosethTest, ExactPaybackAgreesWithTheWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<AmbrosethProbe>(1, Lines);
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<AmbrosethProbe>(3, 9);
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<AmbrosethProbe>(
        2, Lines, {{{{29, 31, 44, 53}}, {{30, 31, 43, 53}}, {{11, 13, 16, 31}}}});
}

// A hen on reel 1 with a tom on reel 5 starts the bonus in the base game; either alone does not, nor
// do the reels restored after its free spins.
TEST(VideoSlotAmbrosethTest, AHenOnReelOneAndATomOnReelFiveStartTheBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AmbrosethProbe>();
    m->SetBetAndLines(1, Lines);
    const AmbrosethProbe::Window both = {
        {{Oak, Acorn, Fox, Aspen, Oak}, {Hen, Acorn, Fox, Aspen, Oak}, {Oak, Acorn, Fox, Aspen, Tom}}};
    const AmbrosethProbe::Window henOnly = {
        {{Hen, Acorn, Fox, Aspen, Oak}, {Hen, Acorn, Fox, Aspen, Oak}, {Oak, Acorn, Fox, Aspen, Oak}}};
    const AmbrosethProbe::Window tomOnly = {
        {{Oak, Acorn, Fox, Aspen, Tom}, {Oak, Acorn, Fox, Aspen, Tom}, {Oak, Acorn, Fox, Aspen, Tom}}};
    // A tom on reel 1 and a hen on reel 5 are not the pair.
    const AmbrosethProbe::Window swapped = {
        {{Tom, Acorn, Fox, Aspen, Hen}, {Oak, Acorn, Fox, Aspen, Oak}, {Oak, Acorn, Fox, Aspen, Oak}}};
    m->SetWindow(both);
    EXPECT_TRUE(m->AskTrigger());
    m->SetTurkeyBonusPaidForTest(true);
    EXPECT_FALSE(m->AskTrigger()) << "the reels restored after the free spins";
    m->StartSpinHook();
    EXPECT_FALSE(m->IsTurkeyBonusPaid()) << "the next paid spin clears it";
    EXPECT_TRUE(m->AskTrigger());
    for (const auto& w : {henOnly, tomOnly, swapped}) {
        m->SetWindow(w);
        EXPECT_FALSE(m->AskTrigger());
    }
    // In free spins the pair never starts the bonus (it pays the turkeys instead).
    m->SetInFreeSpinsForTest(true, 3);
    m->SetWindow(both);
    m->ClearWinList();
    EXPECT_FALSE(m->AskTrigger());
    EXPECT_EQ(m->GetWins().size(), 1u);
}

// Developer outcome 2 (key 1) stops reels 1 and 5 at 13: every turkey cell shows a turkey; 3 and 4
// their fixed stops; a reel the table leaves open, and outcomes 5..7, draw a stop of the strip.
TEST(VideoSlotAmbrosethTest, DeveloperOutcomes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AmbrosethProbe>();
    const int fixed[3][5] = {{13, -1, -1, -1, 13}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 7; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            const int stop = m->VideoSlotAmbroseth::GetForcedStop(reel);
            if (outcome <= 4 && fixed[outcome - 2][reel] >= 0)
                EXPECT_EQ(stop, fixed[outcome - 2][reel]) << outcome << " " << reel;
            else
                EXPECT_TRUE(stop >= 0 && stop < 64) << outcome << " " << reel;
        }
    }
    m->SetForcedOutcome(2);
    m->ShowStops({13, 0, 0, 0, 13});
    for (int cell = 0; cell < 6; ++cell) {
        const int expected = cell % 2 == 0 ? Hen : Tom;
        EXPECT_EQ(m->GetWindow()[static_cast<size_t>(cell / 2)][cell % 2 == 0 ? 0 : 4], expected) << cell;
    }
}

} // namespace
