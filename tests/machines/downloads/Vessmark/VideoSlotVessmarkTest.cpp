// VideoSlotVessmark without a window: its name, roles and strips, the doubling wild on the lines
// against a ledger worked out by hand, the scatters, the free-spin trigger and the developer
// outcomes 2 to 4 with their windows, wins and triggers worked by hand.
#include "machines/downloads/Vessmark/VideoSlotVessmark.h"

#include "machines/downloads/Vessmark/VessmarkHandLedger.h"
#include "machines/downloads/Vessmark/VessmarkProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// A window that pays nothing on any line (no wild, no scatter, no run of three).
const VessmarkProbe::Window Plain = {
    {{Pot, Jew, Lion, Logo, Mask}, {Pend, Pott, Stat, Pot, Jew}, {Lion, Logo, Mask, Pend, Pott}}};

} // namespace

// The loop runs in the base game and still expects both symbol sets to answer to the role checks:
// the base wild and the free-spin wild are wild, and both scatters are scatters. The getters
// depend on the mode instead and name one symbol at a time, so they are read once before and once
// after the switch to free spins.
TEST(VideoSlotVessmarkTest, NameLayoutAndRolesInBothModes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VessmarkProbe>();
    EXPECT_EQ(m->GetMachineName(), "Vessmark");
    EXPECT_EQ(m->GetGameId(), 103);
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetStripLength(), 64);
    for (int s = 0; s <= 20; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W || s == FW) << s;
        EXPECT_EQ(m->IsScatter(s), s == Sca || s == FSca) << s;
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == FS) << s;
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    // These three are read before SetInFreeSpins(true); the same getters must name the free-spin
    // counterparts after it. The free-spin symbol has no counterpart and is FS in either set.
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), Sca);
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWildSymbol(), FW);
    EXPECT_EQ(m->GetJackpotSymbol(), FW);
    EXPECT_EQ(m->GetScatterSymbol(), FSca);
    EXPECT_EQ(m->GetFreeSpinSymbol(), FS);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
}

// A fresh driver is started for each world, so the strips come from the start in that world and
// not from a switch. GetReelStrip reads whichever set is loaded, so the same reel and stop give a
// base symbol before LoadFreeSpinReelStrips and a free-spin symbol after it.
TEST(VideoSlotVessmarkTest, EachMoneyWorldLoadsItsOwnStrips) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<VessmarkProbe>();
        // Reel 1, stops 17..19: "10 4 2" in the Real World, "10 10 2" in the Dream World.
        EXPECT_EQ(m->GetReelStrip(0, 17), W);
        EXPECT_EQ(m->GetReelStrip(0, 18), world == RealWorld ? Mask : W);
        // Reel and stop both count from 0, so this is the last stop of the fifth reel on a 64-stop
        // strip. Both worlds share this symbol.
        EXPECT_EQ(m->GetReelStrip(4, 63), Pend);
        m->LoadFreeSpinReelStrips();
        // Free spins, reel 1, stops 13..15: "20 17 15" Real, "20 17 20" Dream.
        EXPECT_EQ(m->GetReelStrip(0, 13), FW);
        EXPECT_EQ(m->GetReelStrip(0, 15), world == RealWorld ? FMask : FW);
    }
}

// --- the lines -----------------------------------------------------------------------------------------

namespace {

// One payline, the bet and mode it is played in, and the single win it must leave.
struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    int bet;
    int freeSpin; // the free spin it lands on (0: the base game)
    int64_t expected;
    // Wilds that stand in for a symbol are counted too: wild lion lion is a count of 3. A count of
    // 1 is a lone wild on the first reel paying by itself.
    int count;  // the win's count (0: no win)
    // For a run that mixes wilds with another symbol, this is the other symbol; it is the wild
    // only when the wilds pay on their own.
    int symbol; // the win's symbol
};

// GoogleTest finds this overload through the namespace of LineCase, so it has to stay beside the
// type. Failures then show the case name instead of raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// Holds no state: each case starts its own driver in the test body, so the free-spin count of one
// case cannot reach the next.
class VessmarkLineTest : public ::testing::TestWithParam<LineCase> {};

} // namespace

// A free-spin case is brought to its spin by starting that many spins, since the multiplier
// follows the number of spins started: 1 on the first, 20 on the twentieth, and still 20 on the
// twenty-seventh. The line is then run once and its only win compared field by field.
TEST_P(VessmarkLineTest, PaysAsWorkedByHand) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VessmarkProbe>();
    m->SetBetAndLines(c.bet, 20);
    if (c.freeSpin > 0) {
        m->SetInFreeSpins(true);
        for (int spin = 0; spin < c.freeSpin; ++spin)
            m->OnSpinStarted();
        ASSERT_EQ(m->GetMultiplier(), std::min(c.freeSpin, 20));
    }
    m->RunLine(c.symbols);
    // A case without a win ends here, because the checks below read the first entry of the win
    // list.
    if (c.expected == 0) {
        EXPECT_TRUE(m->GetWins().empty());
        return;
    }
    // A line may pay in two ways, as wild wild statue does, yet only the better one may be
    // recorded.
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& win = m->GetWins()[0];
    EXPECT_EQ(win.amount, c.expected);
    EXPECT_EQ(win.kind, WinKindPayline);
    EXPECT_EQ(win.count, c.count);
    ASSERT_FALSE(win.symbols.empty());
    EXPECT_EQ(win.symbols[0], c.symbol);
    EXPECT_EQ(win.text, "Line 1 Paid:" + FormatMoney(c.expected, MoneyFormatUnitsNoSymbol));
}

// The amount is table pay x 2 if a wild helps another symbol x free-spin multiplier x bet. Lion x3
// is 10, so wild lion lion gives 20, 400 at multiplier 20 and 2000 at bet 5 as well. Two wilds
// double only once: fire pot x3 is 10 and wild wild pot pays 20, not 40. Wilds paying on their own
// are not doubled. A run has to begin on the first reel, so a scatter there leaves four wilds
// unpaid.
INSTANTIATE_TEST_SUITE_P(
    Lines, VessmarkLineTest,
    ::testing::Values(
        LineCase{"wild lion lion mask pays 20", {W, Lion, Lion, Mask, Pot}, 1, 0, 20, 3, Lion},
        LineCase{"wild mask pottery pays 2", {W, Mask, Pott, Pot, Jew}, 1, 0, 2, 1, W},
        LineCase{"five wilds pay 2000", {W, W, W, W, W}, 1, 0, 2000, 5, W},
        LineCase{"lion lion lion mask pays 10", {Lion, Lion, Lion, Mask, Pot}, 1, 0, 10, 3, Lion},
        LineCase{"wild then scatters pays 2", {W, Sca, Sca, Pot, Jew}, 1, 0, 2, 1, W},
        LineCase{"a scatter first pays nothing", {Sca, W, W, W, W}, 1, 0, 0, 0, 0},
        LineCase{"a wild in the middle doubles", {Stat, W, Stat, Stat, Pot}, 1, 0, 100, 4, Stat},
        LineCase{"three wilds pay more than wild wild wild mask", {W, W, W, Mask, Pot}, 1, 0, 100, 3, W},
        LineCase{"wild wild statue pays the doubled statue", {W, W, Stat, Pot, Jew}, 1, 0, 40, 3, Stat},
        LineCase{"a tie goes to the symbol and is doubled", {W, W, Pot, Jew, Lion}, 1, 0, 20, 3, Pot},
        LineCase{"bet 5 multiplies", {W, Lion, Lion, Mask, Pot}, 5, 0, 100, 3, Lion},
        LineCase{"the free-spin symbol pays nothing", {W, FS, FS, Pot, Jew}, 1, 0, 2, 1, W},
        LineCase{"first free spin plays at 1", {FW, FLion, FLion, FMask, FPot}, 1, 1, 20, 3, FLion},
        LineCase{"the twentieth free spin pays table x 2 x 20", {FW, FLion, FLion, FMask, FPot}, 1, 20, 400, 3, FLion},
        LineCase{"and at bet 5", {FW, FLion, FLion, FMask, FPot}, 5, 20, 2000, 3, FLion},
        LineCase{"later free spins stay at 20", {FLion, FLion, FLion, FMask, FPot}, 1, 27, 200, 3, FLion},
        LineCase{"five free wilds at 20", {FW, FW, FW, FW, FW}, 5, 20, 200000, 5, FW},
        LineCase{"free wild mask pottery at 3", {FW, FMask, FPott, FPot, FPot}, 1, 3, 6, 1, FW}));

// Random lines of either mode against the hand ledger.
TEST(VideoSlotVessmarkTest, RandomLinesPayAsTheHandLedger) {
    // No spin is started here, so free-spin lines are expected at multiplier 1, and the ledger's
    // pay needs only the bet of 3 applied in both modes.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VessmarkProbe>();
    m->SetBetAndLines(3, 20);
    // The fixed seed gives the same 20,000 lines on each run, so a mismatch can be reproduced.
    std::mt19937 gen(1031);
    for (int i = 0; i < 20000; ++i) {
        const bool free = i % 2 == 1;
        m->SetInFreeSpins(free);
        std::array<int, 5> s{};
        for (int& symbol : s) {
            // Wilds often, so that runs with wilds are common.
            const int draw = static_cast<int>(gen() % 14);
            // Draws 11 to 13 become the wild, and 10 already is the wild, so 4 draws in 14 give
            // one.
            symbol = draw >= 11 ? W : draw;
            // Ordinary symbols move up by 11 to their free-spin form, as the mask goes from 4 to
            // 15. The wild is 10 and would land on 21, past the free wild at 20, so it is mapped
            // by itself. FS is the same symbol in both modes and stays.
            if (free && symbol != FS) symbol = symbol == W ? FW : symbol + 11;
        }
        m->RunLine(s);
        const int64_t expected = VessmarkHandLedger::LinePay(s) * 3;
        EXPECT_EQ(m->SumOfWins(), expected) << s[0] << " " << s[1] << " " << s[2] << " " << s[3] << " " << s[4];
        // Stops at the first line that differs, so one wrong rule does not print thousands of
        // failures.
        if (HasFailure()) break;
    }
}

// --- the scatters --------------------------------------------------------------------------------------

TEST(VideoSlotVessmarkTest, ScattersPayMultiplesOfTheTotalBetUpToFiftyForSixOrMore) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VessmarkProbe>();
    // Scatters placed where no line can start with them: reels 2..5 of rows 1 and 3, reel 1 last.
    const std::vector<std::pair<int, int>> cells = {{1, 0}, {3, 0}, {1, 2}, {3, 2}, {2, 0}, {4, 2}};
    // Indexed by the number of scatters; five and six both pay 50. The total bet is 20 lines x the
    // line bet, so three scatters at bet 2 pay 3 x 40 = 120.
    const int64_t times[7] = {0, 0, 1, 3, 10, 50, 50};
    for (int bet : {1, 2}) {
        for (int count = 0; count <= 6; ++count) {
            SCOPED_TRACE(testing::Message() << count << " scatters at " << bet);
            // Starts from the plain window each time, so whatever is paid comes from the scatters.
            // Cells are stored as reel then row while the window is indexed row first, hence the
            // swapped order below. The first four cells put two scatters on each of two reels, so
            // symbols are counted, not reels.
            VessmarkProbe::Window w = Plain;
            for (int k = 0; k < count; ++k)
                w[static_cast<size_t>(cells[static_cast<size_t>(k)].second)]
                 [static_cast<size_t>(cells[static_cast<size_t>(k)].first)] = Sca;
            m->SetWindow(w);
            m->SetBetAndLines(bet, 20);
            m->RunEvaluation();
            EXPECT_EQ(m->SumOfWins(), times[count] * 20 * bet);
            EXPECT_EQ(m->SumOfWins(), VessmarkHandLedger::WindowPay(w, bet));
            // With no scatter or just one, the zero sum above is the whole check and there is no
            // win entry to read.
            if (times[count] > 0) {
                ASSERT_EQ(m->GetWins().size(), 1u);
                EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
                EXPECT_EQ(m->GetWins()[0].count, count);
                EXPECT_EQ(m->GetWins()[0].text,
                          "Scatter Paid:" + FormatMoney(times[count] * 20 * bet, MoneyFormatUnitsNoSymbol));
            }
        }
    }
}

// --- the trigger ---------------------------------------------------------------------------------------

TEST(VideoSlotVessmarkTest, TheFreeSpinSymbolOnReelsOneThreeAndFiveTriggersOnOneTwoThreeNot) {
    // The three symbols stand in different rows, so the row does not matter, only the reels. The
    // second window holds just as many of them, but on reels 1, 2 and 3, and must not trigger.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VessmarkProbe>();
    VessmarkProbe::Window w = Plain;
    w[0][0] = FS;
    w[1][2] = FS;
    w[2][4] = FS;
    m->SetWindow(w);
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    w = Plain;
    w[0][0] = FS;
    w[1][1] = FS;
    w[2][2] = FS;
    m->SetWindow(w);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    // Checking the trigger must not leave a win behind.
    EXPECT_TRUE(m->GetWins().empty());
}

// --- developer outcomes -----------------------------------------------------------------------------------

namespace {

// A forced outcome with everything that follows from it: the stops, the window they show, its pay
// and whether free spins start.
struct OutcomeCase {
    const char* name;
    int outcome;
    std::array<int, 5> stops; // the reel left to chance at stop 0
    VessmarkProbe::Window window;
    // Scaled by the line bet in the test: 250 for the statues becomes 1250 at bet 5.
    int64_t perCreditLine; // the lines and scatters, credits per credit bet on a line
    bool triggers;
    const char* firstWinText; // at bet 1
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class VessmarkOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

} // namespace

// Follows one outcome the way a spin goes: forced stops, the window read from the strips, the
// evaluation, then the trigger. Each stage is compared before the next uses it, so the first
// failure shows where it went wrong.
TEST_P(VessmarkOutcomeTest, StopsWindowWinsAndTriggerAreAsWorkedByHand) {
    const OutcomeCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VessmarkProbe>();
    // Must be set before the stops are read; otherwise the reel left to chance could land anywhere
    // and neither the stops nor the window could be compared exactly.
    m->fixedOutcomeStops = true;
    m->SetForcedOutcome(c.outcome);
    std::array<int, 5> stops{};
    for (int r = 0; r < 5; ++r)
        stops[static_cast<size_t>(r)] = m->GetForcedStop(r);
    EXPECT_EQ(stops, c.stops);
    m->ShowStops(stops);
    EXPECT_EQ(m->GetWindow(), c.window);
    // The window is evaluated again at the second bet, and the sum must be that bet's pay alone,
    // with nothing carried over from the first.
    for (int bet : {1, 5}) {
        m->SetBetAndLines(bet, 20);
        m->RunEvaluation();
        EXPECT_EQ(m->SumOfWins(), c.perCreditLine * bet) << "bet " << bet;
        EXPECT_EQ(m->SumOfWins(), VessmarkHandLedger::WindowPay(c.window, bet));
    }
    // The loop ended at bet 5, while the expected text is for bet 1, so the window is evaluated
    // once more.
    m->SetBetAndLines(1, 20);
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, c.firstWinText);
    // With the list emptied, the trigger has to be found in the window and not in the line win
    // just recorded.
    m->ClearWinList();
    EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.triggers);
}

// Rows 1..3 of reels 1..5 read off the Real World strips from the stops.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, VessmarkOutcomeTest,
    ::testing::Values(
        // Line 3 (row 3): lion x3 = 10; the free-spin symbol on reels 1, 3 and 5 (row 1).
        OutcomeCase{"outcome 2 pays lion x3 and starts free spins",
                    2,
                    {6, 0, 6, 4, 6},
                    {{{FS, Stat, FS, Pot, FS}, {Mask, Jew, Mask, Stat, Logo}, {Lion, Lion, Lion, Mask, Mask}}},
                    10,
                    true,
                    "Line 3 Paid:10"},
        // Line 16 (rows 1,3,1,3,1): fire pot x3 = 10; the free-spin symbol on reels 1, 3 and 5 (row 3).
        OutcomeCase{"outcome 3 pays fire pot x3 and starts free spins",
                    3,
                    {4, 2, 4, 0, 4},
                    {{{Pot, Lion, Pot, Stat, Pot}, {Stat, Logo, Stat, Jew, Stat}, {FS, Pot, FS, Stat, FS}}},
                    10,
                    true,
                    "Line 16 Paid:10"},
        // Line 17 (rows 3,1,3,1,3): statue x5 = 250; no free-spin symbol on reels 1 and 3.
        OutcomeCase{"outcome 4 pays statue x5",
                    4,
                    {3, 0, 3, 0, 0},
                    {{{Mask, Stat, Logo, Stat, Stat}, {Pot, Jew, Pot, Jew, Jew}, {Stat, Lion, Stat, Stat, Stat}}},
                    250,
                    false,
                    "Line 17 Paid:250"}));

// These outcomes have no fixed stops to compare, so only the range is checked: six bits give 0 to
// 63, one value for each stop of the 64-stop strip.
TEST(VideoSlotVessmarkTest, OtherOutcomesAndTheRandomReelsDrawSixBits) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VessmarkProbe>();
    for (int outcome : {0, 1, 5, 7}) {
        m->SetForcedOutcome(outcome);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->GetForcedStop(r);
            EXPECT_GE(stop, 0);
            EXPECT_LT(stop, 64);
        }
    }
}

// --- sounds --------------------------------------------------------------------------------------------------

TEST(VideoSlotVessmarkTest, SoundsArePelmoraNamesInTheMachinesOwnFolder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VessmarkProbe>();
    const std::string folder = "../../Slots/Downloads/Downloads07/Vessmark/Sounds/";
    EXPECT_EQ(m->GetSoundName(0), folder + "PelmoraIntro.ogg");
    EXPECT_EQ(m->GetSoundName(4), folder + "PelmoraLargeJack.ogg");
    // Index 5 has no sound, and the answer is an empty name without the folder in front.
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "PelmoraStoryboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(FS), folder + "PelmoraBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Sca), "");
    // The largest eligible win names the sound; a wild's win takes over the wild sound.
    m->SetBetAndLines(1, 20);
    m->RunLine({W, W, W, Mask, Pot});
    EXPECT_EQ(m->GetWinSoundName(), folder + "PelmoraWild.ogg");
    // This line follows a wild win on the same machine, so the empty name also shows that the
    // earlier wild sound does not linger.
    m->RunLine({Mask, Mask, Mask, Pot, Jew}); // the mask has no sound of its own
    EXPECT_EQ(m->GetWinSoundName(), "");
    // The counter's sound names are read after this reset.
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + "PelmoraStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, folder + "PelmoraCounterLoop.ogg");
}
