// The Flimmet machine's base: construction without a window, symbols, pays and the strips of both
// worlds, the line rule with the wild multiplier as a table of cases, the scatters, windows of both
// worlds worked out by hand at each multiplier, the bonus trigger and its record, the developer
// outcomes and the guaranteed-bonus spin.
#include "machines/downloads/Flimmet/VideoSlotFlimmet.h"

#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Flimmet/FlimmetProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotFlimmetTables;

namespace {

// An empty list adds up to 0, so the cases that pay nothing compare through the same call as the
// winning ones.
int64_t Sum(const std::vector<WinRecord>& wins) {
    int64_t total = 0;
    for (const WinRecord& w : wins)
        total += w.amount;
    return total;
}

} // namespace

// Undrawn() gives a driver that needs no window. Start creates the probe and Load must succeed
// before the rest state is read, because the denomination and the idle bonus are what a load
// without a stored record leaves.
TEST(VideoSlotFlimmetTest, BuildsWithoutAWindowWithTwentyFiveLinesAndItsRestState) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 108);
    EXPECT_EQ(m->GetMachineName(), "Flimmet");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetDenominationIndex(), 0) << "no stored record";
    EXPECT_EQ(m->GetBonusGameTriggerTime(), 3000);
    EXPECT_EQ(m->GetBonusGameActivatedText(), "Bonus Game Activated");
    // The multiplier is checked as a range because a freshly loaded machine may hold 1, 2 or 3.
    // Tests that depend on its value set it themselves.
    EXPECT_GE(m->GetWildMultiplier(), 1);
    EXPECT_LE(m->GetWildMultiplier(), 3);
    EXPECT_FALSE(m->IsGuaranteedBonusPending());
    EXPECT_EQ(m->GetBonusState(), VideoSlotFlimmet::BonusIdle);
    // The rhythm lists are built: bass drum pattern 0 has nine beats, the high conga's first sixteen.
    ASSERT_EQ(m->GetRhythm(0, 0).size(), 9u);
    // The size assertion above ends the test if the list is wrong, so back() is not reached on an
    // empty list.
    EXPECT_EQ(m->GetRhythm(0, 0).back().time, 3375);
    EXPECT_EQ(m->GetRhythm(0, 2).size(), 16u);
    EXPECT_EQ(m->GetRhythm(2, 1).size(), 10u);
    EXPECT_EQ(m->GetRhythm(3, 4).back().time, 3875);
    // The bonus game is this machine's feature round. The other three trigger checks must answer
    // no even on whatever window the machine shows at rest.
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    EXPECT_FALSE(m->CheckExtraFeatureTrigger());
}

TEST(VideoSlotFlimmetTest, SymbolRolesAndPayTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    // The loop runs to 11, one past the highest symbol on the strips, so a number just outside the
    // set is also shown to have no role.
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(m->IsWild(s), s == 10) << s;
        EXPECT_EQ(m->IsScatter(s), s == 8) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == 9) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), 10);
    EXPECT_EQ(m->GetJackpotSymbol(), 10);
    EXPECT_EQ(m->GetScatterSymbol(), 8);
    EXPECT_EQ(m->GetBonusGameSymbol(), 9);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    // One row per symbol from 0 to 10, one column per count from 1 to 5. Symbol 2 is the one row
    // that pays for a pair. Symbol 9 is all zeros because it only triggers the bonus, and row 8
    // holds the scatter pays, which are multiplied by the total bet and not by the line bet.
    const std::vector<std::array<int, 5>> pays = {
        {0, 0, 20, 60, 350}, {0, 0, 5, 20, 200},  {0, 2, 5, 10, 100},  {0, 0, 5, 15, 150},
        {0, 0, 5, 20, 200},  {0, 0, 15, 50, 300}, {0, 0, 20, 75, 500}, {0, 0, 10, 25, 250},
        {0, 0, 3, 15, 100},  {0, 0, 0, 0, 0},     {0, 0, 50, 250, 2500}};
    // Symbols 11 to 39 lie past the table and must pay 0. The s < 11 test below also keeps the
    // lookup inside the eleven rows of pays.
    for (int s = 0; s < 40; ++s)
        for (int c = 1; c <= 5; ++c) {
            const int expected = s < 11 ? pays[static_cast<size_t>(s)][static_cast<size_t>(c - 1)] : 0;
            EXPECT_EQ(m->GetPay(s, c), expected) << "symbol " << s << " count " << c;
        }
}

// Stops typed from the strips: a few of each reel and the fourteen that tell the worlds apart.
TEST(VideoSlotFlimmetTest, StripsOfBothWorlds) {
    // Reels count from 1 here and stops from 0, so the check below takes 1 off the reel but uses
    // the stop as it is.
    struct Stop {
        int reel, stop, real, dream;
    };
    // Six of these twenty entries are the same in both worlds; the other fourteen differ, which is
    // the number the full comparison below must find. A change to a strip that alters a difference
    // has to be made here and in that count.
    const std::vector<Stop> stops = {
        {1, 0, 6, 6},   {1, 3, 9, 9},   {1, 10, 7, 10}, {1, 52, 4, 10}, {1, 58, 10, 7}, {1, 63, 5, 5},
        {2, 15, 0, 10}, {2, 21, 10, 10}, {3, 10, 7, 10}, {3, 14, 10, 10}, {3, 16, 5, 10}, {4, 15, 0, 10},
        {4, 18, 10, 7}, {4, 20, 6, 1},  {4, 36, 5, 10}, {5, 11, 4, 10}, {5, 32, 7, 10}, {5, 42, 10, 5},
        {5, 45, 1, 4},  {5, 43, 10, 10}};
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<FlimmetProbe>();
        ASSERT_EQ(m->GetMoneyWorld(), world);
        int differences = 0;
        for (const Stop& s : stops)
            EXPECT_EQ(m->GetReelStrip(s.reel - 1, s.stop), world == RealWorld ? s.real : s.dream)
                << "world " << world << " reel " << s.reel << " stop " << s.stop;
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i) {
                EXPECT_TRUE(m->GetReelStrip(r, i) >= 0 && m->GetReelStrip(r, i) <= 10);
                // Each unequal pair adds 1, over 5 x 64 = 320 positions. The count compares the
                // two tables directly, so it comes out the same in both passes of the world loop.
                differences += T::Strips[0][r][i] != T::Strips[1][r][i];
            }
        EXPECT_EQ(differences, 14);
    }
}

// Reel 1's stop 10 is one of the places where the worlds differ, 7 against 10, so reading it
// before and after the switch shows which strips are loaded. The bonus flag is raised before the
// switch to show that loading the other world does not drop it.
TEST(VideoSlotFlimmetTest, SwitchingWorldsLoadsThatWorldsStripsAndKeepsAGuaranteedBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetGuaranteedBonus(true);
    EXPECT_EQ(m->GetReelStrip(0, 10), Qn) << "a Queen in the Real World";
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 10), Wd);
    EXPECT_TRUE(m->IsGuaranteedBonusPending());
}

// --- one line ------------------------------------------------------------------------------------------

struct FlimmetLineCase {
    const char* name;
    std::array<int, 5> symbols; // line 1 (the middle row), reel 1 first
    // Applies only to a win in which a wild stands in for another symbol. A line of wilds alone,
    // or one without a wild, pays the same at 1, 2 and 3.
    int multiplier;
    int64_t pay; // at one credit a line
    // The symbol the win is paid as, which need not be the one on reel 1: Wd Bg pays as Bg. Cases
    // without a win hold -1 here and 0 in count, and neither is compared.
    int symbol;
    // Length of the run from reel 1 with its wilds included, so Wd Wd Wd Qn Ac counts 4 when paid
    // as Queens and 3 when paid as wilds.
    int count;
    // True when the paying run used a wild as another symbol. It stays false for a win of wilds
    // only and for a line that pays nothing.
    bool wildFlag;
};

// Googletest finds this overload through the argument's type, so it has to stay in the same
// namespace as the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const FlimmetLineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class FlimmetLineTest : public ::testing::TestWithParam<FlimmetLineCase> {};

// Each case is evaluated at one and at three credits a line on the same machine, so the pay must
// grow with the bet: WWWKKAtTwo gives 600 and then 1800. The multiplier is set after loading, so
// the one the machine started with cannot decide the result.
TEST_P(FlimmetLineTest, PaysTheLineAsWorkedOutByHand) {
    const FlimmetLineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetWildMultiplier(c.multiplier);
    // Only line 1 is played; the other rows hold no scatter.
    m->SetWindow({std::array<int, 5>{1, 4, 1, 4, 1}, c.symbols, std::array<int, 5>{4, 1, 4, 1, 4}});
    for (int bet : {1, 3}) {
        SCOPED_TRACE("bet " + std::to_string(bet));
        m->SetBetAndLines(bet, 1);
        // The flag is cleared before each evaluation so that the value read at the end of the pass
        // cannot be left over from the previous bet.
        m->ClearWildWinFlag();
        m->RunEvaluation();
        EXPECT_EQ(Sum(m->GetWins()), c.pay * bet);
        if (c.pay > 0) {
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& win = m->GetWins()[0];
            EXPECT_EQ(win.kind, WinKindPayline);
            EXPECT_EQ(win.line, 0);
            EXPECT_EQ(win.symbols.at(0), c.symbol);
            EXPECT_EQ(win.count, c.count);
            EXPECT_EQ(win.text, "Line 1 Paid:" + FormatMoney(static_cast<int>(c.pay * bet), MoneyFormatUnitsNoSymbol));
        }
        EXPECT_EQ(m->WildWinFlag(), c.wildFlag);
    }
}

// To work out a new case, take the run from reel 1 and compare what its leading wilds pay by
// themselves with what the run pays as the other symbol times the multiplier. In
// AcesThroughAWildAtTwo four Aces pay 60, doubled to 120 because of the wild. In FiveFlowersAtTwo
// no wild takes part, so the pay stays 150.
INSTANTIATE_TEST_SUITE_P(
    Lines, FlimmetLineTest,
    ::testing::Values(
        // Five Kings through three wilds: 300 x 2 beats the three wilds' 50.
        FlimmetLineCase{"WWWKKAtTwo", {Wd, Wd, Wd, Kg, Kg}, 2, 600, Kg, 5, true},
        FlimmetLineCase{"WWWKKAtOne", {Wd, Wd, Wd, Kg, Kg}, 1, 300, Kg, 5, true},
        FlimmetLineCase{"WWWKKAtThree", {Wd, Wd, Wd, Kg, Kg}, 3, 900, Kg, 5, true},
        // Five wilds pay 2500 as a wild win whatever the multiplier.
        FlimmetLineCase{"FiveWildsAtThree", {Wd, Wd, Wd, Wd, Wd}, 3, 2500, Wd, 5, false},
        FlimmetLineCase{"FiveWildsAtOne", {Wd, Wd, Wd, Wd, Wd}, 1, 2500, Wd, 5, false},
        // Two wilds then a scatter: the run ends there and two wilds pay nothing.
        FlimmetLineCase{"WildsBeforeAScatter", {Wd, Wd, Sc, Kg, Kg}, 2, 0, -1, 0, false},
        // A wild does not carry a bonus run on, and the bonus symbol pays nothing on a line.
        FlimmetLineCase{"BonusBonusWild", {Bo, Bo, Wd, Kg, Kg}, 2, 0, -1, 0, false},
        FlimmetLineCase{"TwoBongos", {Bg, Bg, Ac, Kg, Qn}, 3, 2, Bg, 2, false},
        FlimmetLineCase{"WildBongosAtThree", {Wd, Bg, Ac, Kg, Qn}, 3, 6, Bg, 2, true},
        FlimmetLineCase{"BongosWildAtTwo", {Bg, Wd, Ac, Kg, Qn}, 2, 4, Bg, 2, true},
        // Three wilds then a Queen pair: four Queens 25 x m against the wilds' 50; a tie goes to the
        // Queens.
        FlimmetLineCase{"WildsOverQueensAtOne", {Wd, Wd, Wd, Qn, Ac}, 1, 50, Wd, 3, false},
        FlimmetLineCase{"QueensTieWildsAtTwo", {Wd, Wd, Wd, Qn, Ac}, 2, 50, Qn, 4, true},
        FlimmetLineCase{"QueensOverWildsAtThree", {Wd, Wd, Wd, Qn, Ac}, 3, 75, Qn, 4, true},
        // No wild: the multiplier leaves the win alone.
        FlimmetLineCase{"ThreeAcesAtThree", {Ac, Ac, Ac, Kg, Qn}, 3, 20, Ac, 3, false},
        FlimmetLineCase{"FiveFlowersAtTwo", {Fl, Fl, Fl, Fl, Fl}, 2, 150, Fl, 5, false},
        FlimmetLineCase{"AcesThroughAWildAtTwo", {Ac, Ac, Wd, Ac, Kg}, 2, 120, Ac, 4, true},
        FlimmetLineCase{"ScattersPayNothingOnALine", {Sc, Sc, Fl, Kg, Qn}, 3, 0, -1, 0, false},
        FlimmetLineCase{"TwoAcesPayNothing", {Ac, Ac, Kg, Qn, Fl}, 3, 0, -1, 0, false}));

// --- scatters ------------------------------------------------------------------------------------------

struct FlimmetScatterCase {
    const char* name;
    int scatters;
    // Credits for each credit of the whole bet. From five scatters on it stays at 100, so six and
    // nine pay what five do.
    int64_t perTotalBet;
};

void PrintTo(const FlimmetScatterCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class FlimmetScatterTest : public ::testing::TestWithParam<FlimmetScatterCase> {};

// Only the scatter step is run, on an emptied win list, so no line win can enter the sum. With 2
// credits on 20 lines the total bet is 40, and five scatters must give 100 x 40 = 4000.
TEST_P(FlimmetScatterTest, PaysTheScattersTimesTheTotalBet) {
    const FlimmetScatterCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    // The background holds only symbols 1, 4 and 5, so the scatters counted are just those placed
    // by the loop below.
    FlimmetProbe::Window window{};
    for (auto& row : window)
        row = {1, 4, 5, 1, 4};
    // Fills a reel from top to bottom before moving to the next: i = 4 goes to row 1 of reel 1,
    // both counted from 0. Three scatters therefore all stand on reel 1 and must still pay, which
    // shows that they count anywhere in the window and not once per reel.
    for (int i = 0; i < c.scatters; ++i)
        window[static_cast<size_t>(i % 3)][static_cast<size_t>(i / 3)] = Sc;
    m->SetWindow(window);
    m->SetBetAndLines(2, 20);
    m->ClearWinList();
    m->EvaluateScatters();
    EXPECT_EQ(Sum(m->GetWins()), c.perTotalBet * 40);
    if (c.perTotalBet > 0) {
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
        // A scatter win belongs to no line, which the record marks with -1.
        EXPECT_EQ(m->GetWins()[0].line, -1);
        // The count is the real number on show, so nine scatters report 9 although they pay as
        // five.
        EXPECT_EQ(m->GetWins()[0].count, c.scatters);
        EXPECT_EQ(m->GetWins()[0].symbols.at(0), Sc);
        EXPECT_EQ(m->GetWins()[0].text,
                  "Scatter Paid:" + FormatMoney(static_cast<int>(c.perTotalBet * 40), MoneyFormatUnitsNoSymbol));
    }
}

// None and Two lie below the smallest paying count, and Six and Nine lie above the last pay step.
INSTANTIATE_TEST_SUITE_P(Scatters, FlimmetScatterTest,
                         ::testing::Values(FlimmetScatterCase{"None", 0, 0}, FlimmetScatterCase{"Two", 2, 0},
                                           FlimmetScatterCase{"Three", 3, 3}, FlimmetScatterCase{"Four", 4, 15},
                                           FlimmetScatterCase{"Five", 5, 100}, FlimmetScatterCase{"Six", 6, 100},
                                           FlimmetScatterCase{"Nine", 9, 100}));

// --- fixed windows -------------------------------------------------------------------------------------

TEST(VideoSlotFlimmetTest, AFixedRealWorldWindowPaysItsLinesAndScattersAtEachMultiplier) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    // Stops 37, 54, 13, 38, 10 of the Real World strips show
    //   Flower   Logo   Scatter  Ace      Bonus
    //   Ace      Bonus  Wild     Scatter  HiDrum
    //   Scatter  Ace    Ace      Flower   Bongos
    // Line 9 (rows 2 3 2 1 2): Ace Ace Wild Ace HiDrum, four Aces through the wild: 60 x m;
    // line 13 (2 3 3 3 2): Ace Ace Ace Flower HiDrum, three Aces: 20; three scatters: 3 x the total
    // bet of 25. Every other line ends at reel 2 (or starts on a scatter).
    m->ShowStops({37, 54, 13, 38, 10});
    // A stop names the strip position shown in the top row, with the next two below it. Reel 5 at
    // stop 10 shows position 11 in the middle row, and that is a 4 in the Real World. Checking the
    // window first separates a strip change from an evaluation change when this test fails.
    ASSERT_EQ(m->GetWindow()[0], (std::array<int, 5>{3, 6, 8, 0, 9}));
    ASSERT_EQ(m->GetWindow()[1], (std::array<int, 5>{0, 9, 10, 8, 4}));
    ASSERT_EQ(m->GetWindow()[2], (std::array<int, 5>{8, 0, 0, 3, 2}));
    for (int multiplier : {1, 2, 3}) {
        SCOPED_TRACE("multiplier " + std::to_string(multiplier));
        m->SetWildMultiplier(multiplier);
        m->SetBetAndLines(2, 25);
        m->ClearWildWinFlag();
        EXPECT_EQ(m->RunEvaluation(), (60 * multiplier + 20 + 75) * 2);
        // The records come in line order with the scatter win last, and the indexes below rely on
        // that.
        ASSERT_EQ(m->GetWins().size(), 3u);
        EXPECT_EQ(m->GetWins()[0].text, "Line 9 Paid:" + std::to_string(120 * multiplier));
        EXPECT_EQ(m->GetWins()[0].count, 4);
        EXPECT_EQ(m->GetWins()[1].text, "Line 13 Paid:40");
        EXPECT_EQ(m->GetWins()[2].text, "Scatter Paid:150");
        EXPECT_TRUE(m->WildWinFlag());
        // The window holds bonus symbols on reels 2 and 5 but none on reel 1, so no run can start.
        EXPECT_FALSE(m->CheckBonusGameTrigger());
    }
}

TEST(VideoSlotFlimmetTest, AFixedDreamWorldWindowPaysItsLinesAndScattersAtEachMultiplier) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    // Stops 50, 38, 12, 12, 31 of the Dream World strips show
    //   Flower  Ace      Bongos   Bongos   Flower
    //   King    Scatter  Scatter  Scatter  Wild
    //   Wild    Flower   Wild     Queen    Bonus
    // Line 3 (row 3): Wild Flower Wild Queen, three Flowers through the wilds: 5 x m (one leading
    // wild pays nothing); line 17 (3 1 3 1 3): Wild Ace Wild Bongos, three Aces: 20 x m; line 22
    // (1 3 3 3 1): Flower Flower Wild Queen, three Flowers: 5 x m; three scatters: 3 x 25.
    m->ShowStops({50, 38, 12, 12, 31});
    // Reel 1 at stop 50 brings position 52 to the bottom row. It is a wild in this world and a 4
    // in the other, so this window also shows that the Dream World strips are in use.
    ASSERT_EQ(m->GetWindow()[0], (std::array<int, 5>{3, 0, 2, 2, 3}));
    ASSERT_EQ(m->GetWindow()[1], (std::array<int, 5>{5, 8, 8, 8, 10}));
    ASSERT_EQ(m->GetWindow()[2], (std::array<int, 5>{10, 3, 10, 7, 9}));
    for (int multiplier : {1, 2, 3}) {
        SCOPED_TRACE("multiplier " + std::to_string(multiplier));
        m->SetWildMultiplier(multiplier);
        m->SetBetAndLines(1, 25);
        // All three line wins use a wild, so the multiplier acts on their whole sum of 5 + 20 + 5:
        // at 3 the total is 90 + 75 = 165.
        EXPECT_EQ(m->RunEvaluation(), 30 * multiplier + 75);
        ASSERT_EQ(m->GetWins().size(), 4u);
        EXPECT_EQ(m->GetWins()[0].text, "Line 3 Paid:" + std::to_string(5 * multiplier));
        EXPECT_EQ(m->GetWins()[1].text, "Line 17 Paid:" + std::to_string(20 * multiplier));
        EXPECT_EQ(m->GetWins()[2].text, "Line 22 Paid:" + std::to_string(5 * multiplier));
        EXPECT_EQ(m->GetWins()[3].text, "Scatter Paid:75");
    }
}

// --- the bonus trigger -------------------------------------------------------------------------------------

TEST(VideoSlotFlimmetTest, ThreeBonusSymbolsFromReelOneOnAPlayedLineTriggerAndNameTheRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    // Four bonus symbols along line 4 (rows 1 2 3 2 1); a wild on reel 5's row 1 does not carry it on.
    m->SetWindow({std::array<int, 5>{Bo, 1, 4, 1, Wd}, std::array<int, 5>{4, Bo, 1, Bo, 1},
                  std::array<int, 5>{1, 4, Bo, 4, 4}});
    m->SetBetAndLines(1, 3);
    EXPECT_FALSE(m->CheckBonusGameTrigger()) << "line 4 is not played";
    m->SetBetAndLines(1, 4);
    // A left-over total of 77 is put in to show that a successful trigger check clears it: the
    // record made next reads 0. MakeFeatureWin itself only reads the total, as the 1,234 further
    // down shows.
    m->SetBonusTotal(77);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    const WinRecord record = m->MakeFeatureWin(Bo);
    EXPECT_EQ(record.kind, WinKindPayline);
    EXPECT_EQ(record.line, 3);
    // The run stops at reel 4 because the wild on reel 5 does not count as a bonus symbol.
    EXPECT_EQ(record.count, 4);
    EXPECT_EQ(record.symbols.at(0), Bo);
    EXPECT_EQ(record.amount, 0) << "the trigger shows the drum circle's win before it is played";
    EXPECT_EQ(record.text, "Bonus Paid:0");
    m->SetBonusTotal(1234);
    EXPECT_EQ(m->MakeFeatureWin(Bo).text, "Bonus Paid:1,234");
    // Asked for a symbol that is not the bonus symbol, the machine returns a record with no
    // symbols in it.
    EXPECT_TRUE(m->MakeFeatureWin(Sc).symbols.empty());
    // Bonus symbols that do not start on reel 1 trigger nothing.
    m->SetWindow({std::array<int, 5>{1, Bo, Bo, Bo, 1}, std::array<int, 5>{4, 1, 4, 1, 4},
                  std::array<int, 5>{1, 4, 1, 4, 1}});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
}

TEST(VideoSlotFlimmetTest, DeveloperOutcomesGiveTheirStopsAndOutcomeTwoShowsTheTopRowBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    // Some outcomes leave a reel to chance, so the calls are repeated: a fixed stop must come out
    // the same in every round, and a free one must stay between 0 and 63.
    for (int round = 0; round < 20; ++round) {
        m->SetForcedOutcome(2);
        EXPECT_EQ(m->GetForcedStop(0), 3);
        EXPECT_EQ(m->GetForcedStop(3), 4);
        EXPECT_EQ(m->GetForcedStop(4), 0);
        m->SetForcedOutcome(3);
        EXPECT_EQ(m->GetForcedStop(0), 4);
        EXPECT_EQ(m->GetForcedStop(1), 2);
        EXPECT_EQ(m->GetForcedStop(4), 4);
        // Outcome 3 fixes reels 1, 2 and 5 here, while reel 4 may stop anywhere.
        const int any = m->GetForcedStop(3);
        EXPECT_TRUE(any >= 0 && any < 64);
        m->SetForcedOutcome(4);
        EXPECT_EQ(m->GetForcedStop(1), 0);
        EXPECT_EQ(m->GetForcedStop(3), 0);
        m->SetForcedOutcome(7);
        const int other = m->GetForcedStop(0);
        EXPECT_TRUE(other >= 0 && other < 64);
    }
    m->ShowStops({3, 3, 3, 4, 0});
    EXPECT_EQ(m->GetWindow()[0], (std::array<int, 5>{Bo, Bo, Bo, 4, 6}));
    m->SetBetAndLines(1, 2);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->MakeFeatureWin(Bo).line, 1);
}

// --- the guaranteed bonus ----------------------------------------------------------------------------------

TEST(VideoSlotFlimmetTest, TheGuaranteedSpinShowsEachBonusLineAndLengthInBothWorlds) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<FlimmetProbe>();
        ASSERT_TRUE(driver.Load());
        // All 25 lines are played so that each of the four bonus lines can trigger.
        m->SetBetAndLines(1, 25);
        for (int line = 0; line < 4; ++line)
            for (int length = 0; length < 3; ++length) {
                SCOPED_TRACE("world " + std::to_string(world) + " line " + std::to_string(T::BonusLines[line] + 1) +
                             " run " + std::to_string(length + 3));
                // The flag has to be raised again for each combination, since choosing reel 5's
                // stop uses it up.
                m->SetGuaranteedBonus(true);
                // The first number is a position in T::BonusLines, not a pay line, and the second
                // is the run length less 3, so 0, 1 and 2 mean three, four and five symbols.
                // Setting them by hand and spinning the reels directly replaces the random choice
                // with all twelve combinations.
                m->SetForcedBonus(line, length);
                for (int reel = 0; reel < 5; ++reel) {
                    EXPECT_EQ(m->IsGuaranteedBonusPending(), true) << "until reel 5's stop is chosen";
                    m->SpinReel(reel, 3.75f, 0);
                }
                EXPECT_FALSE(m->IsGuaranteedBonusPending());
                m->LandReelsNow();
                // The run must have the chosen length and no more: a run of three fails if reel 4
                // happens to show a bonus symbol on that line as well.
                EXPECT_EQ(m->CountLineRun(Bo, T::BonusLines[line], false), length + 3);
                EXPECT_TRUE(m->CheckBonusGameTrigger());
            }
    }
}

TEST(VideoSlotFlimmetTest, TheGuaranteedLineIsOneOfThoseThePlayedLinesReach) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    struct Case {
        int lines;
        std::set<int> reachable;
    };
    // The counts sit on both sides of each point where another bonus line comes into reach: 3 and
    // 4, 12 and 13, 15 and 16. The sets hold positions in T::BonusLines.
    for (const Case& c : {Case{1, {0}}, Case{3, {0}}, Case{4, {0, 1}}, Case{12, {0, 1}}, Case{13, {0, 1, 2}},
                          Case{15, {0, 1, 2}}, Case{16, {0, 1, 2, 3}}, Case{25, {0, 1, 2, 3}}}) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines");
        m->SetBetAndLines(1, c.lines);
        std::set<int> seen;
        std::set<int> lengths;
        std::set<int> multipliers;
        // The choices are random, so the spins are repeated until a missing value is practically
        // ruled out. With four equally likely lines, the chance that a given one never appears in
        // 200 spins is 0.75 to the power 200, about 1 in 10^25.
        for (int spin = 0; spin < 200; ++spin) {
            m->SetGuaranteedBonus(true);
            m->StartSpinHook();
            seen.insert(m->GetForcedBonusLine());
            lengths.insert(m->GetForcedBonusLength());
            multipliers.insert(m->GetWildMultiplier());
        }
        // Comparing whole sets checks both directions: no line outside the played ones is chosen,
        // and each reachable one does turn up.
        EXPECT_EQ(seen, c.reachable);
        EXPECT_EQ(lengths, (std::set<int>{0, 1, 2}));
        EXPECT_EQ(multipliers, (std::set<int>{1, 2, 3}));
    }
}

TEST(VideoSlotFlimmetTest, AGuaranteedBonusLandsItsLineOnThePlayedSpinAndStartsTheDrumCircle) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    // Raised before MaxBet, so the flag is already set when the played spin chooses its stops.
    m->SetGuaranteedBonus(true);
    ASSERT_TRUE(driver.MaxBet());
    // The frame limit makes a trigger that never comes fail at the assertion below instead of
    // looping for ever.
    for (int f = 0; f < 2000 && m->GetPhase() != PhaseBonusGameTriggered; ++f)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
    EXPECT_FALSE(m->IsGuaranteedBonusPending());
    // The chosen line and length can still be read after the pending flag has gone, so the landed
    // window can be compared with them.
    EXPECT_EQ(m->CountLineRun(Bo, T::BonusLines[m->GetForcedBonusLine()], false), m->GetForcedBonusLength() + 3);
    for (int f = 0; f < 2000 && m->GetPhase() != PhaseBonusGame; ++f)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    EXPECT_EQ(m->GetBonusState(), VideoSlotFlimmet::BonusPicking);
    // The run handed to the drum circle cannot be shorter than three, because the smallest length
    // value, 0, stands for three symbols.
    EXPECT_GE(m->GetBonusRun(), 3);
}
