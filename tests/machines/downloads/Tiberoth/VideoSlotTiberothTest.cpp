// VideoSlotTiberoth without a window: its name, roles and strips, the doubling wild on the lines
// against a ledger worked out by hand, fixed stops of both worlds, the scatters, the two triggers,
// the developer outcomes, the feature records, the sounds and the win stinger's tiers.
#include "machines/downloads/Tiberoth/VideoSlotTiberoth.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Tiberoth/TiberothHandLedger.h"
#include "tests/machines/downloads/Tiberoth/TiberothProbe.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

using namespace TiberothTesting;

namespace {

// A window that pays nothing on any line (no wild, no scatter, no run of three) and starts nothing.
const TiberothProbe::Window Plain = {
    {{Girl, Mit, Mug, Sb, Jmp}, {Flk, Man, Girl, Mit, Mug}, {Sb, Jmp, Flk, Man, Girl}}};

// The trailing slash matters: expected names are made by plain concatenation of this prefix and a
// file name, so without it folder and file would run together.
const std::string SoundFolder = "../../Slots/Downloads/Downloads08/Tiberoth/Sounds/";

} // namespace

// The identity checks read a freshly started machine, before any bet, window or outcome is set, so
// bonus state 0 and no held-back bonus win are the starting state that a first spin meets.
TEST(VideoSlotTiberothTest, NameLayoutAndRoles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    EXPECT_EQ(m->GetMachineName(), "VideoSlotTiberoth");
    EXPECT_EQ(m->GetGameId(), 120);
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 4);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetBonusState(), 0);
    EXPECT_FALSE(m->IsBonusWinHeldBack());
    // The loop runs two ids past the last symbol, 10, so 11 and 12 must answer false to every role
    // question as well. The equality form also proves that each role belongs to exactly one symbol
    // in this range.
    for (int s = 0; s <= 12; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W) << s;
        EXPECT_EQ(m->IsScatter(s), s == Sca) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Bon) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == SbB) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), Sca);
    EXPECT_EQ(m->GetBonusGameSymbol(), Bon);
    EXPECT_EQ(m->GetInGameBonusSymbol(), SbB);
    // -1 stands for a role the machine does not have, in agreement with IsFreeSpinSymbol being
    // false for the whole range above.
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    // Ids 11 to 39 are not symbols of this machine, and GetPay must return 0 for them at any
    // count. The ternary keeps the hand ledger from being asked about an id above 10.
    for (int s = 0; s < 40; ++s)
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), s <= 10 ? TiberothHandLedger::Pay(s, count) : 0) << s << " x" << count;
}

// The strips of each world, read where they differ, and what each reel holds of the feature symbols.
TEST(VideoSlotTiberothTest, EachMoneyWorldLoadsItsOwnStrips) {
    // One entry per reel, counted from 0, so index 4 is reel 5. The numbers are how many of the 64
    // stops hold the symbol.
    struct Holds {
        int wilds[5], bonus[5], scatters[5];
    };
    // Moving a symbol on a strip leaves these counts unchanged, while swapping one symbol for
    // another shows up here if either is a wild, bonus or scatter. The fixed-stop tables further
    // down depend on the exact positions as well.
    const Holds real = {{1, 1, 1, 1, 1}, {5, 5, 5, 8, 8}, {4, 3, 2, 2, 1}};
    const Holds dream = {{2, 2, 2, 2, 2}, {6, 6, 6, 7, 7}, {4, 3, 2, 2, 3}};
    // The world is chosen through the options the driver is built with, so each pass builds its
    // own driver and machine instead of switching a running one.
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        const bool isDream = world == DreamWorld;
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<TiberothProbe>();
        // Reel 1 stop 24: Snowman (Real) or Wild (Dream); reel 4 stop 36: Snowball or Girl.
        EXPECT_EQ(m->GetReelStrip(0, 24), isDream ? W : Man);
        EXPECT_EQ(m->GetReelStrip(3, 36), isDream ? Girl : Sb);
        // Stop 18 of reel 5 holds the snowball bonus in both worlds. With the count of 1 checked
        // below, this is its sole place on the strips, and it explains why developer outcome 3
        // expects reel 5 at stop 18.
        EXPECT_EQ(m->GetReelStrip(4, 18), SbB);
        const Holds& holds = isDream ? dream : real;
        for (int r = 0; r < 5; ++r) {
            // One slot for each symbol id from 0 to 10. The strip value is used directly as the
            // index, so an id added to the strips needs a larger array here.
            int counts[11] = {};
            for (int stop = 0; stop < 64; ++stop)
                ++counts[m->GetReelStrip(r, stop)];
            EXPECT_EQ(counts[W], holds.wilds[r]) << r;
            EXPECT_EQ(counts[Bon], holds.bonus[r]) << r;
            EXPECT_EQ(counts[Sca], holds.scatters[r]) << r;
            // The snowball bonus must be absent from reels 1 to 4. The special is triggered from
            // reel 5, so a copy elsewhere would be a symbol that does nothing.
            EXPECT_EQ(counts[SbB], r == 4 ? 1 : 0) << r;
        }
    }
}

// --- the lines -----------------------------------------------------------------------------------------

namespace {

// One hand-worked line. The five symbols are given from reel 1 to reel 5, and a case that pays
// nothing leaves both count and symbol at 0, which the test then does not read.
struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    int64_t perCredit; // at 1 credit a line
    int count;         // the win's count (0: no win)
    int symbol;        // the win's symbol
    bool wildWin;      // the wild-win flag afterwards
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as LineCase. Without it a failing parameter would be printed as raw bytes instead of
// its case name.
void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// The fixture holds no state. Each run of the test body builds its own driver, so no case can see
// the wins or the wild flag of another.
class TiberothLineTest : public ::testing::TestWithParam<LineCase> {};

} // namespace

// Runs one symbol row through the machine's line evaluation without spinning or filling a window,
// then compares the record field by field with the table and its amount with the hand ledger.
TEST_P(TiberothLineTest, PaysAsWorkedByHand) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    // Two bets show that the pay scales with the credits on the line: the doubled three mittens
    // are 20 at bet 1 and 100 at bet 5. The count, symbol and flag must not change with the bet.
    for (int bet : {1, 5}) {
        SCOPED_TRACE(bet);
        m->SetBetAndLines(bet, 20);
        // Cleared on each pass so that the flag read below was raised by this line and not left
        // over from the pass at the lower bet.
        m->ClearWildWinFlag();
        m->RunLine(c.symbols, 4);
        EXPECT_EQ(m->WildWinFlag(), c.wildWin);
        // A losing line must leave no record at all, not one with amount 0. The loop then goes on,
        // so the losing case is tried at the second bet too.
        if (c.perCredit == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        // An ASSERT because the next line indexes the list: with no wins, reading element 0 would
        // be out of bounds. It also proves that a line yields one win even when both the wilds
        // alone and a longer run could pay.
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        const int64_t expected = c.perCredit * bet;
        EXPECT_EQ(win.amount, expected);
        EXPECT_EQ(win.kind, WinKindPayline);
        EXPECT_EQ(win.line, 4);
        EXPECT_EQ(win.count, c.count);
        EXPECT_EQ(win.symbols, std::vector<int32_t>{c.symbol});
        EXPECT_EQ(win.text, "Line 5 Paid:" + FormatMoney(expected, MoneyFormatUnitsNoSymbol));
        // The table's figure and the ledger's are compared with the same amount, so an error in
        // either one shows. The ledger answers per credit and has to be multiplied by the bet.
        EXPECT_EQ(win.amount, TiberothHandLedger::Line(c.symbols).perCredit * bet);
    }
}

// Many of these rows set the pay of the leading wilds alone against the doubled pay of the run
// they extend, the larger one winning. In the first row three mittens are 10, doubled 20, against
// 1 for a single wild. The flag is expected when the doubled run wins and stays down when the
// wilds are paid as wilds.
INSTANTIATE_TEST_SUITE_P(
    Lines, TiberothLineTest,
    ::testing::Values(
        LineCase{"wild mittens pay the doubled three mittens", {W, Mit, Mit, Girl, Mug}, 20, 3, Mit, true},
        // Mug x4 is 50, doubled 100: more than three wilds' 50.
        LineCase{"three wilds and a mug pay the doubled four mugs", {W, W, W, Mug, Man}, 100, 4, Mug, true},
        LineCase{"one wild then two others pays 1 as a wild", {W, Mit, Girl, Mug, Sb}, 1, 1, W, false},
        LineCase{"five wilds pay 5000 undoubled", {W, W, W, W, W}, 5000, 5, W, false},
        LineCase{"wild wild bonus pays the two wilds", {W, W, Bon, Bon, Bon}, 5, 2, W, false},
        LineCase{"bonus wild bonus pays nothing", {Bon, W, Bon, Girl, Mit}, 0, 0, 0, false},
        LineCase{"three bonus symbols pay nothing on the line", {Bon, Bon, Bon, Girl, Mit}, 0, 0, 0, false},
        LineCase{"a scatter first pays nothing and no wild after it", {Sca, W, W, W, W}, 0, 0, 0, false},
        LineCase{"wild wild scatter pays the two wilds", {W, W, Sca, Mit, Mit}, 5, 2, W, false},
        // Mitten x4 is 20, doubled 40: less than three wilds' 50.
        LineCase{"three wilds beat the doubled mittens", {W, W, W, Mit, Girl}, 50, 3, W, false},
        // Girl x3 doubled is 40; two wilds pay 5.
        LineCase{"a wild inside the run doubles", {Girl, W, Girl, Mit, Mit}, 40, 3, Girl, true},
        LineCase{"two jumpers pay 5 undoubled", {Jmp, Jmp, Girl, Mit, Mug}, 5, 2, Jmp, false},
        LineCase{"wild jumper pays the doubled two", {W, Jmp, Girl, Mit, Mug}, 10, 2, Jmp, true},
        LineCase{"five jumpers pay 1000", {Jmp, Jmp, Jmp, Jmp, Jmp}, 1000, 5, Jmp, false},
        LineCase{"four wilds and a girl pay the doubled five girls", {W, W, W, W, Girl}, 500, 5, Girl, true},
        LineCase{"snowball bonus symbols pay nothing on a line", {SbB, SbB, SbB, Girl, Mit}, 0, 0, 0, false},
        LineCase{"wild then snowball bonus pays the wild", {W, SbB, Girl, Mit, Mug}, 1, 1, W, false}),
    CaseNameOf<LineCase>);

// Random lines against the hand ledger, wilds and the feature symbols often.
TEST(VideoSlotTiberothTest, RandomLinesPayAsTheHandLedger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    m->SetBetAndLines(3, 20);
    // The seed is fixed and the standard defines the output of mt19937, so the same 20,000 lines
    // are tried on every run and a failure can be reproduced.
    std::mt19937 gen(1200);
    for (int i = 0; i < 20000; ++i) {
        std::array<int, 5> s{};
        for (int& symbol : s) {
            // Draws 0 to 10 are taken as symbol ids and 11 to 14 become wilds, which gives the
            // wild about 5 chances in 15 and each other symbol about 1 in 15. Evenly drawn symbols
            // would seldom put several wilds on one line.
            const int draw = static_cast<int>(gen() % 15);
            symbol = draw >= 11 ? W : draw;
        }
        m->ClearWildWinFlag();
        m->RunLine(s);
        const TiberothHandLedger::LineResult expected = TiberothHandLedger::Line(s);
        // Comparing the sum covers winning and losing lines alike, since a line without a win sums
        // to 0. The 3 is the bet set above.
        EXPECT_EQ(m->SumOfWins(), expected.perCredit * 3)
            << s[0] << " " << s[1] << " " << s[2] << " " << s[3] << " " << s[4];
        // The flag needs three things together: the line pays, a wild took part, and the win is
        // not paid as the wild itself. W Mit Girl pays 1 as a wild, so its flag stays down.
        EXPECT_EQ(m->WildWinFlag(), expected.perCredit > 0 && expected.wildHelped && expected.symbol != W);
        // The size check keeps the indexing in bounds for lines that pay nothing, where there is
        // no symbol or count to compare.
        if (expected.perCredit > 0 && m->GetWins().size() == 1u) {
            EXPECT_EQ(m->GetWins()[0].symbols[0], expected.symbol);
            EXPECT_EQ(m->GetWins()[0].count, expected.count);
        }
        // Leaves at the first failing line, because one wrong rule would otherwise repeat its
        // message over thousands of iterations.
        if (HasFailure()) break;
    }
}

// --- fixed stops ---------------------------------------------------------------------------------------------

// Rows 1..3 read off the strips of each world from the stops, the wins worked by hand.
TEST(VideoSlotTiberothTest, FixedStopsPayAsWorkedByHand) {
    using Case = FiveReelVideoChecks::FixedStopsCase<TiberothProbe::Window>;
    const std::vector<Case> lineOnly = {
        // The Wild in row 3 of reel 1 pays 1 alone on lines 3, 5, 7, 11 and 15; line 17 (rows
        // 3,1,3,1,3): W Mit Mit Mug Girl, mittens x3 doubled: 20.
        {RealWorld,
         {17, 49, 53, 41, 61},
         {{{Jmp, Mit, Man, Mug, Sb}, {Mug, Flk, Bon, Jmp, Man}, {W, Girl, Mit, Bon, Girl}}},
         {{2, W, 1, 1}, {4, W, 1, 1}, {6, W, 1, 1}, {10, W, 1, 1}, {14, W, 1, 1}, {16, Mit, 3, 20}},
         0,
         25},
        // Lines 6 (rows 1,1,2,3,3) and 10 (rows 1,1,2,1,1): mittens x3: 10 each; line 19 (rows
        // 2,2,3,2,2): snowflakes x3: 20. One scatter pays nothing.
        {RealWorld,
         {55, 49, 48, 11, 0},
         {{{Mit, Mit, Bon, Girl, Mug}, {Flk, Flk, Mit, Mit, Girl}, {Man, Girl, Flk, Sca, Mug}}},
         {{5, Mit, 3, 10}, {9, Mit, 3, 10}, {18, Flk, 3, 20}},
         0,
         40},
        // The Wild in row 1 of reel 1 pays 1 alone on six lines; line 14 (rows 1,2,2,2,1): W Girl
        // Girl Sb Sb, girls x3 doubled: 40.
        {DreamWorld,
         {19, 10, 0, 43, 30},
         {{{W, Man, Mug, Man, Sb}, {Mit, Girl, Girl, Sb, Bon}, {Sca, Mit, Mug, Mit, Mug}}},
         {{1, W, 1, 1}, {3, W, 1, 1}, {5, W, 1, 1}, {9, W, 1, 1}, {13, Girl, 3, 40}, {15, W, 1, 1}, {19, W, 1, 1}},
         0,
         46},
        // Line 9 (rows 2,3,2,1,2): W Sb Sb, snowballs x3 doubled: 20; six more lines pay the Wild's 1.
        {DreamWorld,
         {18, 59, 10, 59, 3},
         {{{Mug, Flk, Man, Flk, Bon}, {W, Bon, Sb, Bon, Sb}, {Mit, Sb, Mit, Sb, Mug}}},
         {{0, W, 1, 1}, {7, W, 1, 1}, {8, Sb, 3, 20}, {11, W, 1, 1}, {12, W, 1, 1}, {17, W, 1, 1}, {18, W, 1, 1}},
         0,
         26},
    };
    // These windows have no paying scatter, so the helper is told not to look for a scatter record
    // at the end of the wins. The second table keeps the default options.
    FiveReelVideoChecks::FixedStopsOptions noScatter;
    noScatter.scatterRecordLast = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<TiberothProbe>(20, lineOnly, noScatter);
    // Three scatters pay 3 times the total bet of 20, so 60, on top of any line wins. In the third
    // row four wilds at 1, two runs at 20, the mugs' 100 and the scatters' 60 make 204. The second
    // row also shows the snowball bonus on reel 5, which adds nothing to the pay.
    const std::vector<Case> withScatters = {
        // Three scatters on the top row: 3 total bets.
        {RealWorld,
         {16, 13, 21, 6, 21},
         {{{Sca, Sca, Sca, Man, Bon}, {Jmp, Mug, Flk, Mit, Mit}, {Mug, Man, Mug, Bon, Mug}}},
         {},
         60,
         60},
        {RealWorld,
         {21, 11, 37, 21, 16},
         {{{Sca, Girl, Mit, Sca, Sb}, {Girl, Mit, Man, Sb, Jmp}, {Mug, Sca, Mit, Mug, SbB}}},
         {},
         60,
         60},
        // Line 10 (rows 1,1,2,1,1): W Mug Mug Mug Girl, mugs x4 doubled: 100; lines 6 and 16: mugs
        // and snowballs x3 doubled: 20 each; four lines pay the Wild's 1; three scatters: 60.
        {DreamWorld,
         {19, 2, 19, 24, 33},
         {{{W, Mug, Sb, Mug, Girl}, {Mit, Bon, Mug, Mit, Sb}, {Sca, Sb, Sca, Flk, Sca}}},
         {{1, W, 1, 1}, {3, W, 1, 1}, {5, Mug, 3, 20}, {9, Mug, 4, 100}, {13, W, 1, 1}, {15, Sb, 3, 20}, {19, W, 1, 1}},
         60,
         204},
        // Lines 7 (rows 3,3,2,1,1) and 11 (rows 3,3,2,3,3): snowmen x3 and x4: 10 and 20.
        {DreamWorld,
         {13, 38, 14, 13, 53},
         {{{Sca, Sca, Mug, Sca, Man}, {Mug, Mit, Man, Mug, Bon}, {Man, Man, Sb, Man, Mit}}},
         {{6, Man, 3, 10}, {10, Man, 4, 20}},
         60,
         90},
    };
    FiveReelVideoChecks::ExpectFixedStopsPay<TiberothProbe>(20, withScatters, FiveReelVideoChecks::FixedStopsOptions{});
    // The hand ledger agrees with every window above.
    for (const auto* table : {&lineOnly, &withScatters})
        for (const Case& c : *table)
            EXPECT_EQ(TiberothHandLedger::WindowPay(c.window, 1), c.total);
}

// --- the scatters --------------------------------------------------------------------------------------

TEST(VideoSlotTiberothTest, ScattersPayThreeTwentyOrAHundredTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    // Indexed by the number of scatters in the window and expressed in total bets. Fewer than
    // three pay nothing, and a sixth adds nothing to the pay of five.
    const int times[7] = {0, 0, 0, 3, 20, 100, 100};
    for (int bet : {1, 5}) {
        for (int count = 0; count <= 6; ++count) {
            SCOPED_TRACE(testing::Message() << count << " scatters at " << bet);
            // Scatters on reels 2..5 (and a sixth on reel 2), none leading a line.
            TiberothProbe::Window w = Plain;
            // The first four scatters go to rows 1, 2, 3 and 1 of reels 2 to 5. The fifth and
            // sixth go to row 3 of reels 2 and 3. The cells are all different, so the number
            // placed is exactly count, and reel 1 is left alone so that the line pays are not
            // disturbed.
            for (int k = 0; k < count; ++k)
                w[static_cast<size_t>(k < 4 ? k % 3 : 2)][static_cast<size_t>(k < 4 ? k + 1 : k - 3)] = Sca;
            m->SetWindow(w);
            m->SetBetAndLines(bet, 20);
            m->RunEvaluation();
            // The total bet is 20 lines times the bet, so four scatters at bet 5 are 20 x 20 x 5 =
            // 2000.
            const int64_t expected = times[count] * 20 * bet;
            EXPECT_EQ(m->SumOfWins(), expected);
            // The ledger values the whole window, lines included, so this also confirms that the
            // scatters laid over the plain window create no line win.
            EXPECT_EQ(m->SumOfWins(), TiberothHandLedger::WindowPay(w, bet));
            if (expected == 0) continue;
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& win = m->GetWins()[0];
            EXPECT_EQ(win.kind, WinKindScatterAnywhere);
            EXPECT_EQ(win.line, -1);
            // The record reports the real number of scatters, so six are recorded as 6 although
            // they pay the same as five.
            EXPECT_EQ(win.count, count);
            EXPECT_EQ(win.symbols, std::vector<int32_t>{Sca});
            EXPECT_EQ(win.text, "Scatter Paid:" + FormatMoney(expected, MoneyFormatUnitsNoSymbol));
        }
    }
}

// --- the triggers ------------------------------------------------------------------------------------------

namespace {

// The field lines is the number of lines played, not a line index. The two results are independent
// of each other: one window may start the fight, the special, both or neither.
struct TriggerCase {
    const char* name;
    TiberothProbe::Window window;
    int lines;
    bool fight;
    bool special;
};

void PrintTo(const TriggerCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class TiberothTriggerTest : public ::testing::TestWithParam<TriggerCase> {};

} // namespace

// Each trigger is checked twice, by the machine and by the ledger reading the same window, so an
// expected value entered wrongly in the table fails as well.
TEST_P(TiberothTriggerTest, TriggersAsTheLedger) {
    const TriggerCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    m->SetBetAndLines(1, c.lines);
    m->SetWindow(c.window);
    EXPECT_EQ(m->CheckBonusGameTrigger(), c.fight);
    // The fight needs an unbroken run of at least three Bonus symbols counted from reel 1 along a
    // played line. The special depends on reel 5 alone and takes no number of lines.
    EXPECT_EQ(TiberothHandLedger::BonusRun(c.window, c.lines) >= 3, c.fight);
    EXPECT_EQ(m->CheckInGameBonusTrigger(), c.special);
    EXPECT_EQ(TiberothHandLedger::SnowballBonusOnReelFive(c.window), c.special);
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, TiberothTriggerTest,
    ::testing::Values(TriggerCase{"three bonus on the middle line",
                                  {{{Girl, Mit, Mug, Sb, Jmp}, {Bon, Bon, Bon, Mit, Mug}, {Sb, Jmp, Flk, Man, Girl}}},
                                  20,
                                  true,
                                  false},
                      TriggerCase{"three bonus on line 4 (rows 1, 2, 3)",
                                  {{{Bon, Mit, Mug, Sb, Jmp}, {Flk, Bon, Girl, Mit, Mug}, {Sb, Jmp, Bon, Man, Girl}}},
                                  20,
                                  true,
                                  false},
                      TriggerCase{"but not when line 4 is not played",
                                  {{{Bon, Mit, Mug, Sb, Jmp}, {Flk, Bon, Girl, Mit, Mug}, {Sb, Jmp, Bon, Man, Girl}}},
                                  3,
                                  false,
                                  false},
                      TriggerCase{"a wild does not stand in for a bonus",
                                  {{{Girl, Mit, Mug, Sb, Jmp}, {Bon, W, Bon, Mit, Mug}, {Sb, Jmp, Flk, Man, Girl}}},
                                  20,
                                  false,
                                  false},
                      TriggerCase{"two bonus and a gap start nothing",
                                  {{{Girl, Mit, Mug, Sb, Jmp}, {Bon, Bon, Girl, Bon, Bon}, {Sb, Jmp, Flk, Man, Girl}}},
                                  20,
                                  false,
                                  false},
                      TriggerCase{"bonus symbols not from reel 1 start nothing",
                                  {{{Girl, Mit, Mug, Sb, Jmp}, {Flk, Bon, Bon, Bon, Bon}, {Sb, Jmp, Flk, Man, Girl}}},
                                  20,
                                  false,
                                  false},
                      TriggerCase{"the snowball bonus in row 1 of reel 5",
                                  {{{Girl, Mit, Mug, Sb, SbB}, {Flk, Man, Girl, Mit, Mug}, {Sb, Jmp, Flk, Man, Girl}}},
                                  20,
                                  false,
                                  true},
                      TriggerCase{"the snowball bonus in row 3 of reel 5 with a fight",
                                  {{{Bon, Bon, Bon, Sb, Jmp}, {Flk, Man, Girl, Mit, Mug}, {Sb, Jmp, Flk, Man, SbB}}},
                                  20,
                                  true,
                                  true},
                      TriggerCase{"the snowball bonus on reel 4 starts nothing",
                                  {{{Girl, Mit, Mug, SbB, Jmp}, {Flk, Man, Girl, Mit, Mug}, {Sb, Jmp, Flk, Man, Girl}}},
                                  20,
                                  false,
                                  false}),
    CaseNameOf<TriggerCase>);

// The feature records: the fight's on its line with its run, the special's anywhere.
TEST(VideoSlotTiberothTest, FeatureRecordsNameTheFightsLineAndTheSpecialsAward) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    m->SetBetAndLines(1, 20);
    // Four Bonus symbols along line 4 (rows 1, 2, 3, 2).
    m->SetWindow({{{Bon, Mit, Mug, Sb, Jmp}, {Flk, Bon, Girl, Bon, Mug}, {Sb, Jmp, Bon, Man, Girl}}});
    // The check that finds the run comes before the fight's record is requested, and an ASSERT is
    // used because the line and count expected below make sense only once a run has been found.
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    // Triggering alone awards nothing. The total is still 0 here and is filled in by hand on the
    // next line, in place of playing the fight.
    EXPECT_EQ(m->BonusTotal(), 0);
    m->SetBonusTotal(12345);
    const WinRecord fight = m->MakeFeatureWin(Bon);
    EXPECT_EQ(fight.kind, WinKindPayline);
    EXPECT_EQ(fight.line, 3);
    EXPECT_EQ(fight.count, 4);
    EXPECT_EQ(fight.symbols, std::vector<int32_t>{Bon});
    EXPECT_EQ(fight.amount, 12345);
    EXPECT_EQ(fight.text, "Bonus Paid:12,345");
    m->SetInGameTotal(2500);
    const WinRecord special = m->MakeFeatureWin(SbB);
    EXPECT_EQ(special.kind, WinKindScatterAnywhere);
    // The special belongs to no payline, so its record has line -1, the same mark the scatter wins
    // use.
    EXPECT_EQ(special.line, -1);
    EXPECT_EQ(special.symbols, std::vector<int32_t>{SbB});
    EXPECT_EQ(special.amount, 2500);
    EXPECT_EQ(special.text, "In Game Bonus Paid:2,500");
    // A symbol that starts no feature gives a record with an empty symbol list, which is how a
    // caller can tell that there is nothing to show.
    EXPECT_TRUE(m->MakeFeatureWin(Girl).symbols.empty());
}

// --- developer outcomes -----------------------------------------------------------------------------------

namespace {

// The windows of the two worlds are kept apart because the strips differ, though at the stops used
// here both worlds show the same symbols.
struct OutcomeCase {
    const char* name;
    int outcome;
    std::array<int, 5> stops; // the reels left to chance at stop 0
    TiberothProbe::Window realWindow;
    TiberothProbe::Window dreamWindow;
    bool fight;
    bool special;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class TiberothOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

} // namespace

// Follows a developer outcome the whole way in both worlds: forced stops, then the window those
// stops show, then its pay, then the two triggers. A wrong strip therefore fails at the window and
// not just at the pay.
TEST_P(TiberothOutcomeTest, StopsWindowAndTriggersAreAsWorkedByHand) {
    const OutcomeCase& c = GetParam();
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<TiberothProbe>();
        // Has to be set before the stops are requested. It pins the reels an outcome leaves to
        // chance at stop 0, without which the exact comparison of stops could not hold from run to
        // run.
        m->fixedOutcomeStops = true;
        m->SetForcedOutcome(c.outcome);
        std::array<int, 5> stops{};
        for (int r = 0; r < 5; ++r)
            stops[static_cast<size_t>(r)] = m->GetForcedStop(r);
        EXPECT_EQ(stops, c.stops);
        m->ShowStops(stops);
        const TiberothProbe::Window& window = world == DreamWorld ? c.dreamWindow : c.realWindow;
        EXPECT_EQ(m->GetWindow(), window);
        m->SetBetAndLines(5, 20);
        // The forced windows may pay on the lines too. In outcome 2 the four mugs of the middle
        // row are worth 50 a credit, so 250 at bet 5, besides starting the fight.
        EXPECT_EQ(m->RunEvaluation(), TiberothHandLedger::WindowPay(window, 5));
        EXPECT_EQ(m->CheckBonusGameTrigger(), c.fight);
        EXPECT_EQ(m->CheckInGameBonusTrigger(), c.special);
    }
}

// The stops follow from the strips: reels 1 to 3 hold a Bonus at position 3, so stop 1 shows it in
// row 3 (1 + 2) and stop 3 shows it in row 1. Outcome 4 uses stop 3 on reels 1 and 3 but stop 0 on
// reel 2, which breaks the run and starts nothing.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, TiberothOutcomeTest,
    ::testing::Values(OutcomeCase{"outcome 2 shows bonus in row 3 of reels 1 to 3",
                                  2,
                                  {1, 1, 1, 4, 0},
                                  {{{Sb, Girl, Girl, Sb, Mug}, {Mug, Mug, Mug, Mug, Girl}, {Bon, Bon, Bon, Man, Mug}}},
                                  {{{Sb, Girl, Girl, Sb, Mug}, {Mug, Mug, Mug, Mug, Girl}, {Bon, Bon, Bon, Man, Mug}}},
                                  true,
                                  false},
                      OutcomeCase{"outcome 3 shows the snowball bonus in row 1 of reel 5",
                                  3,
                                  {0, 0, 0, 0, 18},
                                  {{{Sb, Mug, Mug, Mug, SbB}, {Sb, Girl, Girl, Girl, Man}, {Mug, Mug, Mug, Mug, Mug}}},
                                  {{{Sb, Mug, Mug, Mug, SbB}, {Sb, Girl, Girl, Girl, Man}, {Mug, Mug, Mug, Mug, Mug}}},
                                  false,
                                  true},
                      OutcomeCase{"outcome 4 shows bonus on reels 1 and 3 only",
                                  4,
                                  {3, 0, 3, 0, 0},
                                  {{{Bon, Mug, Bon, Mug, Mug}, {Sb, Girl, Sb, Girl, Girl}, {Girl, Mug, Mug, Mug, Mug}}},
                                  {{{Bon, Mug, Bon, Mug, Mug}, {Sb, Girl, Sb, Girl, Girl}, {Girl, Mug, Mug, Mug, Mug}}},
                                  false,
                                  false}),
    CaseNameOf<OutcomeCase>);

// Here the reels left to chance are really drawn, so exact stops cannot be expected. What must
// hold is that each stop lies between 0 and 63, a valid index into the 64-stop strips, also for
// outcomes outside the table above.
TEST(VideoSlotTiberothTest, OtherOutcomesAndTheRandomReelsDrawSixBits) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    for (int outcome : {0, 1, 3, 4, 5, 7}) {
        m->SetForcedOutcome(outcome);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->GetForcedStop(r);
            EXPECT_GE(stop, 0);
            EXPECT_LT(stop, 64);
        }
    }
}

// --- sounds --------------------------------------------------------------------------------------------------

TEST(VideoSlotTiberothTest, SoundNamesAreTheMachinesOwn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    const std::string f = SoundFolder;
    EXPECT_EQ(m->GetSoundName(0), f + "TiberothIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), f + "TiberothLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(3), f + "TiberothSmallJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(4), f + "TiberothLargeJackLoop.ogg");
    // An index past the last sound gives an empty name without the folder in front, so a caller
    // can test for empty.
    EXPECT_EQ(m->GetSoundName(5), "");
    // The reel stop: one of five, a new draw each time.
    std::set<std::string> stops;
    // With even draws among five files, the chance of one given file being absent from 200 draws
    // is 0.8 to the power 200, about 4 in 10^20, so the exact comparison below does not fail by
    // bad luck.
    for (int i = 0; i < 200; ++i)
        stops.insert(m->GetSoundName(2));
    std::set<std::string> expected;
    for (int n = 1; n <= 5; ++n)
        expected.insert(f + "TiberothReelStop" + std::to_string(n) + ".ogg");
    // Equal sets prove two things at once: each of the five files is drawn at some time, and no
    // other name turns up.
    EXPECT_EQ(stops, expected);
    EXPECT_EQ(m->GetReelSpinLoopName(), f + "TiberothStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), f + "TiberothWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bon), f + "TiberothBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(SbB), f + "TiberothSnowballBonus.ogg");
    // The scatter starts no feature, so it has no sound here. Its win sound is chosen elsewhere,
    // by GetWinSoundName.
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Sca), "");
    // The reset puts the counter back on the regular pair of sounds, the same one that
    // StingerForRatio gives for wins below 25 total bets.
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().endSoundName, f + "TiberothStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, f + "TiberothCounterLoop.ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 666.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
}

// The anticipation rises one file a reel while the Bonus run goes on along a played line from
// reel 1; a break ends it; the snowball bonus sounds as reel 5 stops.
TEST(VideoSlotTiberothTest, TheBonusAnticipationRisesReelByReelUntilTheRunBreaks) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    m->SetBetAndLines(1, 20);
    // The middle row is Bon Bon Bon Mit Bon. Reel 4 breaks the run, so the Bonus on reel 5 must
    // stay silent, while the snowball bonus in row 1 of reel 5 has its own sound.
    m->SetWindow({{{Girl, Mit, Mug, Sb, SbB}, {Bon, Bon, Bon, Mit, Bon}, {Sb, Jmp, Flk, Man, Girl}}});
    // Starts the count of feature stop sounds from 0, as for a new spin, so that the first Bonus
    // reel plays file 1.
    m->SetFeatureStopSoundCount(0);
    // The reels are stopped from left to right, the order in which the anticipation climbs: reels
    // 1, 2 and 3 give files 1, 2 and 3.
    for (int reel = 0; reel < 5; ++reel)
        m->PlayReelStopSound(reel);
    EXPECT_EQ(m->GetBonusTriggerSoundsPlayed(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m->GetInGameTriggerSoundsPlayed(), 1);
}

namespace {

// The sound is a bare file name, to which the test adds the folder. The last field is the wild
// flag as it stands after the sound has been chosen, not straight after the evaluation.
struct WinSoundCase {
    const char* name;
    TiberothProbe::Window window;
    const char* sound; // "" for none
    bool wildWinAfter;
};

void PrintTo(const WinSoundCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class TiberothWinSoundTest : public ::testing::TestWithParam<WinSoundCase> {};

} // namespace

// The evaluation has to run first, because the sound is picked from the wins it lists. The flag is
// read last, since the expected values describe it once the choice of sound is over.
TEST_P(TiberothWinSoundTest, TheLargestSoundedWinChoosesTheSound) {
    const WinSoundCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    m->SetBetAndLines(1, 20);
    m->SetWindow(c.window);
    m->ClearWildWinFlag();
    m->RunEvaluation();
    // An empty name must stay entirely empty. Adding the folder to it would produce a path that
    // the machine does not return for a silent win.
    const std::string expected = *c.sound ? SoundFolder + c.sound : std::string();
    EXPECT_EQ(m->GetWinSoundName(), expected);
    EXPECT_EQ(m->WildWinFlag(), c.wildWinAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, TiberothWinSoundTest,
    ::testing::Values(WinSoundCase{"mittens alone sound nothing",
                                   {{{Mit, Mit, Mit, Sb, Jmp}, {Flk, Man, Girl, Mit, Mug}, {Sb, Jmp, Flk, Man, Girl}}},
                                   "",
                                   false},
                      WinSoundCase{"three wilds on the top line sound the wild and clear the flag",
                                   {{{W, W, W, Sb, Mit}, {Flk, Man, Mug, Mit, Mug}, {Sb, Mit, Flk, Man, Mug}}},
                                   "TiberothWild.ogg",
                                   false},
                      WinSoundCase{"a doubled girl run keeps the flag for the engine",
                                   {{{Girl, W, Girl, Sb, Jmp}, {Flk, Man, Mug, Mit, Mug}, {Sb, Jmp, Flk, Man, Girl}}},
                                   "TiberothGirl.ogg",
                                   true},
                      WinSoundCase{
                          "three scatters beat three jumpers",
                          {{{Jmp, Jmp, Jmp, Sca, Girl}, {Flk, Sca, Girl, Mit, Mug}, {Sb, Mug, Sca, Man, Girl}}},
                          "TiberothScatter.ogg",
                          false},
                      WinSoundCase{"jumpers sound",
                                   {{{Jmp, Jmp, Jmp, Sb, Girl}, {Flk, Man, Girl, Mit, Mug}, {Sb, Mug, Flk, Man, Girl}}},
                                   "TiberothSnowballJumper.ogg",
                                   false}),
    CaseNameOf<WinSoundCase>);

// The stinger's tiers: 24 total bets the regular pair, exactly 25 the small, exactly 100 the large.
TEST(VideoSlotTiberothTest, TheWinStingerChoosesItsTierByTheWinInTotalBets) {
    struct Tier {
        int64_t ratio;
        const char* end;
        const char* loop;
        double ms;
    };
    // The ratios sit on both sides of each boundary: 24 and 25 for the small jackpot, 99 and 100
    // for the large one. The -1 shows that a ratio below zero falls back to the regular pair.
    for (const Tier& t : {Tier{-1, "TiberothStinger.ogg", "TiberothCounterLoop.ogg", 666.0},
                          Tier{24, "TiberothStinger.ogg", "TiberothCounterLoop.ogg", 666.0},
                          Tier{25, "TiberothSmallJackStinger.ogg", "TiberothSmallJackLoop.ogg", 521.0},
                          Tier{99, "TiberothSmallJackStinger.ogg", "TiberothSmallJackLoop.ogg", 521.0},
                          Tier{100, "TiberothLargeJackStinger.ogg", "TiberothLargeJackLoop.ogg", 588.0}}) {
        SCOPED_TRACE(t.ratio);
        // StingerForRatio is static and returns bare file names, so the tiers are checked without
        // a machine. The strings are compared by content, not by pointer.
        const VideoSlotTiberoth::Stinger s = VideoSlotTiberoth::StingerForRatio(t.ratio);
        EXPECT_STREQ(s.endSound, t.end);
        EXPECT_STREQ(s.loopSound, t.loop);
        EXPECT_DOUBLE_EQ(s.loopMs, t.ms);
    }
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TiberothProbe>();
    m->SetBetAndLines(2, 20);
    // Two credits on 20 lines make a total bet of 40, so a pending win of 40 x 25 = 1000 is
    // exactly 25 total bets and must already reach the small jackpot tier.
    m->SetPendingWin(40 * 25);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().endSoundName, SoundFolder + "TiberothSmallJackStinger.ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 521.0);
    // 40 x 100 = 4000 is exactly 100 total bets. The same machine plays the second stinger, so the
    // counter must take over the large tier's sounds and not keep those of the small one.
    m->SetPendingWin(40 * 100);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, SoundFolder + "TiberothLargeJackLoop.ogg");
}
