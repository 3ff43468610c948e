// VideoSlotCaldrex without a window: its tables and symbol roles, the line rule against pays typed by
// hand from the pay chart, scatters, fixed stops of both money worlds with their wins worked by hand,
// the exact payback against a partial walk, the free-spin trigger, the growing multiplier and the
// extra spins, the round's summary, and the developer outcomes.
#include "machines/downloads/Caldrex/VideoSlotCaldrex.h"

#include "CaldrexProbe.h"
#include "engine/VarnixRandom.h"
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

using namespace CaldrexTesting;

namespace {

// The pay chart, typed by hand: credits per credit bet for 1..5 of a kind (the scatter's in total bets).
constexpr int64_t Pays[10][5] = {
    {0, 5, 50, 200, 500}, {0, 0, 20, 100, 400}, {0, 0, 15, 100, 400}, {0, 0, 15, 50, 250}, {0, 0, 10, 30, 200},
    {0, 0, 10, 20, 150},  {0, 3, 5, 20, 100},   {0, 0, 3, 15, 50},    {0, 0, 0, 0, 0},     {2, 5, 50, 1000, 3000},
};

TEST(VideoSlotCaldrexTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CaldrexProbe>();
    EXPECT_EQ(m->GetGameId(), 209);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotCaldrex");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(GetStatsRecordSize(209), VideoSlotCaldrex::StatsRecordSize);
    for (int s = 0; s < 10; ++s)
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), Pays[s][count - 1]) << s << " x" << count;
    for (int s = 10; s < 40; ++s)
        EXPECT_EQ(m->GetPay(s, 5), 0) << s;
    for (int s = 0; s < 12; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == Chief);
        EXPECT_EQ(m->IsScatter(s), s == Scatter);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Logo);
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        EXPECT_FALSE(m->IsExtraFeatureSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), Chief);
    EXPECT_EQ(m->GetJackpotSymbol(), Chief);
    EXPECT_EQ(m->GetScatterSymbol(), Scatter);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Logo);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
}

// The printed strips read back at a few stops of each set, and the counts of wilds, scatters and
// BonusLogos on every reel.
TEST(VideoSlotCaldrexTest, StripsOfBothWorldsAndOfTheFreeSpins) {
    const int wilds[3][5] = {{2, 1, 1, 1, 1}, {4, 3, 3, 3, 6}, {3, 5, 5, 5, 5}};
    const int logos[3][5] = {{6, 5, 5, 5, 6}, {6, 6, 6, 6, 6}, {1, 1, 1, 1, 1}};
    // reel, stop, symbol: Real World, Dream World, free spins.
    const std::vector<std::array<int, 3>> spots[3] = {
        {{0, 19, Chief}, {1, 32, Chief}, {3, 57, Chief}, {4, 63, Eagle}, {2, 2, Canoe}},
        {{0, 0, Chief}, {4, 13, Chief}, {4, 62, Teepee}, {3, 61, Canoe}, {2, 37, Chief}},
        {{0, 54, Logo}, {4, 54, Logo}, {1, 11, Chief}, {3, 11, Warrior}, {2, 36, Chief}},
    };
    for (int set = 0; set < 3; ++set) {
        SCOPED_TRACE(set);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(set == 1 ? DreamWorld : RealWorld));
        auto* m = driver.Start<CaldrexProbe>();
        if (set == 2) m->LoadFreeSpinReelStrips();
        for (const auto& s : spots[set])
            EXPECT_EQ(m->GetReelStrip(s[0], s[1]), s[2]) << s[0] << " " << s[1];
        for (int r = 0; r < 5; ++r) {
            int counts[10] = {};
            for (int stop = 0; stop < 64; ++stop)
                ++counts[m->GetReelStrip(r, stop)];
            EXPECT_EQ(counts[Chief], wilds[set][r]) << r;
            EXPECT_EQ(counts[Scatter], r % 2 == 1 ? 4 : 3) << r;
            EXPECT_EQ(counts[Logo], logos[set][r]) << r;
        }
    }
    // The free-spin strips are the same in the Dream World.
    HeadlessMachineDriver real(HeadlessOptions::Undrawn());
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* a = real.Start<CaldrexProbe>();
    auto* b = dream.Start<CaldrexProbe>();
    a->LoadFreeSpinReelStrips();
    b->LoadFreeSpinReelStrips();
    for (int r = 0; r < 5; ++r)
        for (int stop = 0; stop < 64; ++stop)
            EXPECT_EQ(a->GetReelStrip(r, stop), b->GetReelStrip(r, stop));
}

struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    int64_t perCredit; // from the pay chart by hand (0: no win)
    int symbol;
    int count;
    bool wildFlag; // a wild took part in the line symbol's win
};

void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

std::string Name(const testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

class CaldrexLineTest : public testing::TestWithParam<LineCase> {};

// Each line at 1 and 5 credits a line, in the base game and in free spins at multiplier 3 (every
// amount three times over).
TEST_P(CaldrexLineTest, PaysAsTheChartSays) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CaldrexProbe>();
    for (bool free : {false, true}) {
        m->SetInFreeSpinsForTest(free, free ? 4 : 0, 3);
        for (int bet : {1, 5}) {
            SCOPED_TRACE(std::string(free ? "free spins, " : "") + "bet " + std::to_string(bet));
            const int64_t expected = c.perCredit * bet * (free ? 3 : 1);
            m->ClearWildWinFlag();
            m->SetBetAndLines(bet, 20);
            m->RunLine(c.symbols, 6);
            if (expected == 0) {
                EXPECT_TRUE(m->GetWins().empty());
                EXPECT_FALSE(m->WildWinFlag());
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
            EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
            if (!free) {
                const std::vector<int32_t> symbols(c.symbols.begin(), c.symbols.end());
                EXPECT_EQ(m->EvaluateLineSymbols(symbols, 6, bet), expected);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CaldrexLineTest,
    testing::Values(
        LineCase{"FiveChiefs", {Chief, Chief, Chief, Chief, Chief}, 3000, Chief, 5, false},
        // The chief stands in for no Eagle: its own one of a kind pays.
        LineCase{"ChiefEagleEagle", {Chief, Eagle, Eagle, Eagle, Skull}, 2, Chief, 1, false},
        // Two chiefs lead five Warriors: 500 beats the chiefs' 5.
        LineCase{"TwoChiefsThreeWarriors", {Chief, Chief, Warrior, Warrior, Warrior}, 500, Warrior, 5, true},
        LineCase{"TeepeeChiefTeepee", {Teepee, Chief, Teepee, Eagle, Eagle}, 20, Teepee, 3, true},
        // Warrior, chief: two Warriors pay 5; the chief's one of a kind is not its own lead.
        LineCase{"WarriorChief", {Warrior, Chief, Eagle, Eagle, Eagle}, 5, Warrior, 2, true},
        // Two chiefs and a Warrior: Warrior x3 50 against the chiefs' 5.
        LineCase{"ChiefsBeforeAWarrior", {Chief, Chief, Warrior, Eagle, Eagle}, 50, Warrior, 3, true},
        // Four chiefs' 1000 beat five Warriors' 500.
        LineCase{"FourChiefsAndAWarrior", {Chief, Chief, Chief, Chief, Warrior}, 1000, Chief, 4, false},
        // Chief, Chief, Teepee: three Teepees' 20 beat the chiefs' 5.
        LineCase{"TwoChiefsTeepee", {Chief, Chief, Teepee, Skull, Skull}, 20, Teepee, 3, true},
        // Chief, Teepee and nothing more: Teepee x2 pays 0, the chief's one pays 2.
        LineCase{"ChiefTeepee", {Chief, Teepee, Eagle, Eagle, Eagle}, 2, Chief, 1, false},
        // Chief, Warrior: two Warriors' 5 beat the chief's one (2).
        LineCase{"ChiefWarriorBeatsOneChief", {Chief, Warrior, Eagle, Eagle, Eagle}, 5, Warrior, 2, true},
        // The chief ends a run of anything but Warrior and Teepee.
        LineCase{"EagleEagleChief", {Eagle, Eagle, Chief, Eagle, Eagle}, 0, -1, 0, false},
        LineCase{"ThreeEagles", {Eagle, Eagle, Eagle, Chief, Chief}, 15, Eagle, 3, false},
        LineCase{"TwoCanoes", {Canoe, Canoe, Skull, Eagle, Eagle}, 3, Canoe, 2, false},
        LineCase{"TwoWarriors", {Warrior, Warrior, Skull, Eagle, Eagle}, 5, Warrior, 2, false},
        LineCase{"TwoChiefs", {Chief, Chief, Skull, Eagle, Eagle}, 5, Chief, 2, false},
        LineCase{"TwoEaglesNothing", {Eagle, Eagle, Skull, Totem, Totem}, 0, -1, 0, false},
        LineCase{"FiveTomahawks", {Tomahawk, Tomahawk, Tomahawk, Tomahawk, Tomahawk}, 150, Tomahawk, 5, false},
        // Scatters on a line pay nothing there; a chief before them pays its one.
        LineCase{"ThreeScattersOnALine", {Scatter, Scatter, Scatter, Eagle, Eagle}, 0, -1, 0, false},
        LineCase{"ChiefBeforeScatters", {Chief, Scatter, Scatter, Eagle, Eagle}, 2, Chief, 1, false},
        LineCase{"ThreeLogos", {Logo, Logo, Logo, Eagle, Eagle}, 0, -1, 0, false}),
    Name);

// A tie of the two pays goes to the line symbol. The chart holds no tie a line can reach, so the
// table is changed for the case: three Warriors pay 5, as much as the two chiefs before them.
TEST(VideoSlotCaldrexTest, ATieGoesToTheLineSymbol) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CaldrexProbe>();
    m->SetPayForTest(Warrior, 3, 5);
    m->SetBetAndLines(2, 20);
    m->ClearWildWinFlag();
    m->RunLine({Chief, Chief, Warrior, Eagle, Eagle}, 0);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].symbols, std::vector<int32_t>{Warrior});
    EXPECT_EQ(m->GetWins()[0].count, 3);
    EXPECT_EQ(m->GetWins()[0].amount, 10);
    EXPECT_TRUE(m->WildWinFlag());
}

// Scatters anywhere in view: 3, 4 and 5 pay 3, 15 and 50 times the total bet; six pay as five.
TEST(VideoSlotCaldrexTest, ScattersPayTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CaldrexProbe>();
    m->SetBetAndLines(2, 20); // total bet 40
    using Case = FiveReelVideoChecks::ScatterCase<CaldrexProbe::Window>;
    const std::vector<Case> cases = {
        {2, {{{Scatter, 3, 4, 5, 2}, {2, 3, Scatter, 4, 5}, {4, 5, 2, 3, 4}}}, 0},
        {3, {{{Scatter, 3, 4, 5, 2}, {2, 3, Scatter, 4, 5}, {4, 5, 2, 3, Scatter}}}, 3 * 40},
        {4, {{{Scatter, 3, 4, 5, 2}, {2, Scatter, Scatter, 4, 5}, {4, 5, 2, 3, Scatter}}}, 15 * 40},
        {5, {{{Scatter, 3, 4, Scatter, 2}, {2, Scatter, Scatter, 4, 5}, {4, 5, 2, 3, Scatter}}}, 50 * 40},
        {6, {{{Scatter, 3, 4, Scatter, 2}, {Scatter, Scatter, Scatter, 4, 5}, {4, 5, 2, 3, Scatter}}}, 50 * 40},
    };
    FiveReelVideoChecks::ExpectScattersPay(*m, Scatter, cases);
    // In free spins times the multiplier: six scatters at multiplier 4.
    m->SetInFreeSpinsForTest(true, 3, 4);
    m->SetBetAndLines(2, 20);
    FiveReelVideoChecks::ExpectScattersPay(*m, Scatter, std::vector<Case>{{6, cases[4].window, 50 * 40 * 4}});
}

// Stops chosen on the printed strips, the windows and their wins worked by hand (lines 1..20 of the
// three-row table):
//   Real World, stops 30, 29, 60, 41, 15:
//     row 1:  Skull   Canoe  Scatter Tomahawk Scatter
//     row 2:  Tomahawk Skull Skull   Skull    Eagle
//     row 3:  Chief   Warrior Tomahawk Scatter Skull
//     line 3  (row 3): Chief, Warrior, Tomahawk -> two Warriors 5 (wild in the run)
//     line 5  (3,2,1,2,3): Chief, Skull -> the chief's one, 2
//     line 7  (3,3,2,1,1): Chief, Warrior, Skull -> two Warriors 5
//     line 11 (3,3,2,3,3): Chief, Warrior, Skull -> 5
//     line 14 (1,2,2,2,1): Skull, Skull, Skull, Skull, Scatter -> four Skulls 30
//     line 15 (3,2,2,2,3): Chief, Skull -> 2;  line 17 (3,1,3,1,3): Chief, Canoe -> 2
//     three scatters: 3 x 20 = 60.  Total 111 a credit.
//   Dream World, stops 16, 9, 15, 23, 21:
//     row 1:  Eagle   Teepee Scatter Scatter Totem
//     row 2:  Skull   Eagle  Eagle   Skull   Teepee
//     row 3:  Chief   Skull  Teepee  Totem   Scatter
//     lines 3, 5, 7, 11, 15: the chief's one, 2 each
//     line 14 (1,2,2,2,1): Eagle, Eagle, Eagle, Skull -> three Eagles 15
//     line 17 (3,1,3,1,3): Chief, Teepee, Teepee, Scatter -> three Teepees 20 (wild in the run)
//     three scatters: 60.  Total 105 a credit.
TEST(VideoSlotCaldrexTest, FixedStopsOfBothWorldsPayAsWorkedByHand) {
    using Case = FiveReelVideoChecks::FixedStopsCase<CaldrexProbe::Window>;
    const std::vector<Case> cases = {
        {RealWorld,
         {30, 29, 60, 41, 15},
         {{{Skull, Canoe, Scatter, Tomahawk, Scatter},
           {Tomahawk, Skull, Skull, Skull, Eagle},
           {Chief, Warrior, Tomahawk, Scatter, Skull}}},
         {{2, Warrior, 2, 5},
          {4, Chief, 1, 2},
          {6, Warrior, 2, 5},
          {10, Warrior, 2, 5},
          {13, Skull, 4, 30},
          {14, Chief, 1, 2},
          {16, Chief, 1, 2}},
         60,
         111},
        {DreamWorld,
         {16, 9, 15, 23, 21},
         {{{Eagle, Teepee, Scatter, Scatter, Totem},
           {Skull, Eagle, Eagle, Skull, Teepee},
           {Chief, Skull, Teepee, Totem, Scatter}}},
         {{2, Chief, 1, 2},
          {4, Chief, 1, 2},
          {6, Chief, 1, 2},
          {10, Chief, 1, 2},
          {13, Eagle, 3, 15},
          {14, Chief, 1, 2},
          {16, Teepee, 3, 20}},
         60,
         105},
    };
    FiveReelVideoChecks::ExpectFixedStopsPay<CaldrexProbe>(20, cases, true);
    for (const Case& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<CaldrexProbe>();
        m->ShowStops(c.stops);
        m->SetBetAndLines(1, 20);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
        EXPECT_EQ(m->GetFreeSpinsLeft(), 0);
    }
}

TEST(VideoSlotCaldrexTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<CaldrexProbe>(1, 20);
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<CaldrexProbe>(3, 7);
}

// A run of BonusLogos from reel 1 on a played line: 3, 4 and 5 give 9, 14 and 19 spins at multiplier
// 2. Wilds do not join the run; a run on a line not played starts nothing.
TEST(VideoSlotCaldrexTest, ARunOfBonusLogosStartsTheFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CaldrexProbe>();
    struct Case {
        const char* name;
        int lines;
        CaldrexProbe::Window window;
        int spins; // 0: no trigger
    };
    const Case cases[] = {
        {"three on line 1", 20, {{{1, 2, 3, 4, 5}, {Logo, Logo, Logo, 4, 5}, {0, 1, 2, 3, 4}}}, 9},
        {"four on line 2", 20, {{{Logo, Logo, Logo, Logo, 5}, {2, 3, 4, 5, 6}, {0, 1, 2, 3, 4}}}, 14},
        {"five on line 4", 20, {{{Logo, 2, 3, 2, Logo}, {2, Logo, 4, Logo, 6}, {0, 1, Logo, 3, 4}}}, 19},
        {"line 4 not played", 3, {{{Logo, 2, 3, 2, Logo}, {2, Logo, 4, Logo, 6}, {0, 1, Logo, 3, 4}}}, 0},
        {"two and a wild", 20, {{{1, 2, 3, 4, 5}, {Logo, Logo, Chief, 4, 5}, {0, 1, 2, 3, 4}}}, 0},
        {"three scattered", 20, {{{Logo, 2, 3, 4, 5}, {2, 3, Logo, 4, 5}, {0, 1, 2, 3, Logo}}}, 0},
        {"three from reel 2", 20, {{{1, 2, 3, 4, 5}, {2, Logo, Logo, Logo, 5}, {0, 1, 2, 3, 4}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetInFreeSpinsForTest(false, 0, 7);
        m->SetBetAndLines(1, c.lines);
        m->SetWindow(c.window);
        m->ClearWinList();
        EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.spins > 0);
        EXPECT_EQ(m->GetFreeSpinsLeft(), c.spins);
        EXPECT_EQ(m->GetFreeSpinMultiplier(), c.spins > 0 ? 2 : 7) << "set to 2 only by a trigger";
        EXPECT_TRUE(m->GetWins().empty());
    }
}

// With several lines the first line of the longest run is the summary's line.
TEST(VideoSlotCaldrexTest, TheSummaryStandsOnTheFirstLineOfTheLongestRun) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CaldrexProbe>();
    m->SetBetAndLines(1, 20);
    // Line 1 (row 2) holds three, line 6 (1,1,2,3,3) holds four, line 10 (1,1,2,1,1) holds four too.
    m->SetWindow({{{Logo, Logo, 2, Logo, 5}, {Logo, Logo, Logo, 4, 5}, {0, 1, 2, Logo, 4}}});
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 14);
    m->SetFreeSpinTotal(3000000000LL);
    const WinRecord summary = m->MakeFeatureWin(Logo);
    EXPECT_EQ(summary.kind, WinKindPayline);
    EXPECT_EQ(summary.line, 5);
    EXPECT_EQ(summary.count, 4);
    EXPECT_EQ(summary.symbols, std::vector<int32_t>{Logo});
    EXPECT_EQ(summary.text, "Free Spins Paid:3,000,000,000");
    EXPECT_EQ(summary.amount, 2147483647) << "clamped into the record";
    m->SetFreeSpinTotal(1234);
    EXPECT_EQ(m->MakeFeatureWin(Logo).amount, 1234);
    EXPECT_EQ(m->MakeFeatureWin(Logo).text, "Free Spins Paid:1,234");
    EXPECT_EQ(m->MakeFeatureWin(Scatter), WinRecord());
    EXPECT_EQ(m->MakeFeatureWin(Chief), WinRecord());
}

// In free spins every BonusLogo in view raises the multiplier before the spin is paid; a run adds 3,
// 4 or 5 spins and keeps the multiplier.
TEST(VideoSlotCaldrexTest, FreeSpinBonusLogosRaiseTheMultiplierAndRunsAddSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CaldrexProbe>();
    struct Case {
        const char* name;
        CaldrexProbe::Window window;
        int logos;
        int run; // 0: no run of three or more
    };
    const Case cases[] = {
        {"none", {{{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {0, 1, 2, 3, 4}}}, 0, 0},
        {"two scattered", {{{Logo, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {0, 1, 2, 3, Logo}}}, 2, 0},
        {"three in a run", {{{1, 2, 3, 4, 5}, {Logo, Logo, Logo, 5, 6}, {0, 1, 2, 3, 4}}}, 3, 3},
        {"a run of four and one more", {{{Logo, Logo, Logo, Logo, 5}, {2, 3, 4, 5, Logo}, {0, 1, 2, 3, 4}}}, 5, 4},
        {"five on line 3", {{{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {Logo, Logo, Logo, Logo, Logo}}}, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetInFreeSpinsForTest(true, 4, 6);
        m->SetBetAndLines(1, 20);
        m->SetWindow(c.window);
        m->ClearWinList();
        EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.run >= 3);
        EXPECT_EQ(m->GetFreeSpinMultiplier(), 6 + c.logos);
        EXPECT_EQ(m->GetFreeSpinsLeft(), 4 + c.run);
        size_t k = 0;
        if (c.logos > 0) {
            ASSERT_GT(m->GetWins().size(), k);
            const WinRecord& w = m->GetWins()[k++];
            EXPECT_EQ(w.kind, WinKindScatterAnywhere);
            EXPECT_EQ(w.line, -1);
            EXPECT_EQ(w.count, c.logos);
            EXPECT_EQ(w.amount, 0);
            EXPECT_EQ(w.symbols, std::vector<int32_t>{Logo});
            EXPECT_EQ(w.text, std::to_string(c.logos) + " Multiplier Awarded");
        }
        if (c.run >= 3) {
            ASSERT_GT(m->GetWins().size(), k);
            const WinRecord& w = m->GetWins()[k++];
            EXPECT_EQ(w.kind, WinKindPayline);
            EXPECT_EQ(w.count, c.run);
            EXPECT_EQ(w.amount, 0);
            EXPECT_EQ(w.symbols, std::vector<int32_t>{Logo});
            EXPECT_EQ(w.text, std::to_string(c.run) + " Extra Spins Awarded");
        }
        EXPECT_EQ(m->GetWins().size(), k);
    }
}

// Free spins through the engine's end of a spin, at 1 credit a line on 20 lines, on the free-spin
// strips (the multiplier raised first, then the lines paid with it), worked by hand:
//   stops 53, 53, 53, 10, 20:
//     row 1:  Tomahawk Tomahawk Tomahawk Eagle   Skull
//     row 2:  Logo     Logo     Logo     Warrior Totem
//     row 3:  Canoe    Canoe    Canoe    Teepee  Teepee
//     three BonusLogos: multiplier 2 + 3 = 5; a run of three on line 1 adds 3 spins.
//     line 2 three Tomahawks 10, line 3 three Canoes 5, lines 7 and 11 two Canoes 3 each: 21 x 5 = 105.
//   stops 52, 54, 0, 0, 53:
//     row 1:  Canoe    Logo     Warrior Warrior Tomahawk
//     row 2:  Tomahawk Canoe    Teepee  Teepee  Logo
//     row 3:  Logo     Warrior  Totem   Totem   Skull
//     three BonusLogos and no run: multiplier 5, no spins; lines 4, 14 and 20 two Canoes: 9 x 5 = 45.
TEST(VideoSlotCaldrexTest, AFreeSpinIsPaidAtTheMultiplierItRaised) {
    struct Case {
        CaldrexProbe::Stops stops;
        int spinsAfter;
        int64_t pending;
        size_t records; // the feature records and the line wins
    };
    // The extra spins are shown as a retrigger: their record, then the spin's lines once it is over.
    const Case cases[] = {{{53, 53, 53, 10, 20}, 7 + 3, 105, 4}, {{52, 54, 0, 0, 53}, 7, 45, 4}};
    for (const Case& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<CaldrexProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetInFreeSpinsForTest(true, 7, 2);
        m->SetBetAndLines(1, 20);
        m->ShowStops(c.stops);
        m->ReelsStoppedOnWindow();
        EXPECT_EQ(m->GetFreeSpinMultiplier(), 5);
        EXPECT_EQ(m->GetFreeSpinsLeft(), c.spinsAfter);
        if (m->GetPhase() == PhaseFreeSpinsTriggered) {
            // The added spins are shown first; the spin is paid once they have been.
            for (int i = 0; i < 2000 && m->GetPhase() == PhaseFreeSpinsTriggered; ++i)
                driver.Frame();
        }
        EXPECT_EQ(m->PendingWin(), c.pending);
        EXPECT_EQ(m->GetFreeSpinMultiplier(), 5) << "the retrigger's showing changes nothing";
        EXPECT_EQ(m->GetWins().size(), c.records);
    }
}

// The developer outcomes (key k gives k + 1, B gives 2): the stops shown in row 1.
TEST(VideoSlotCaldrexTest, DeveloperOutcomesStopWhereTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CaldrexProbe>();
    const int fixed[3][5] = {{0, 0, 0, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 0; outcome <= 7; ++outcome)
        for (int reel = 0; reel < 5; ++reel) {
            m->SetForcedOutcome(outcome);
            const int expected = outcome >= 2 && outcome <= 4 ? fixed[outcome - 2][reel] : -1;
            SeedRandom(5);
            const uint32_t draw = RandomUInt32();
            SeedRandom(5);
            EXPECT_EQ(m->GetForcedStop(reel), expected >= 0 ? expected : static_cast<int>(draw & 63))
                << outcome << " " << reel;
        }
    // Outcome 2 in the Real World: row 1 Warrior, Warrior, Warrior, Skull, Warrior: three Warriors on line 2.
    m->ShowStops({0, 0, 0, 4, 0});
    m->SetBetAndLines(1, 20);
    EXPECT_EQ(m->GetWindow()[0], (std::array<int, 5>{Warrior, Warrior, Warrior, Skull, Warrior}));
    m->RunEvaluation();
    bool warriors = false;
    for (const WinRecord& w : m->GetWins())
        warriors = warriors || (w.line == 1 && w.count == 3 && w.symbols == std::vector<int32_t>{Warrior});
    EXPECT_TRUE(warriors);
}

} // namespace
