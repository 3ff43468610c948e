// VideoSlotGravenor without a window: its roles and reset, its line and scatter pays against a
// ledger worked out by hand from the pay table and the engine's 25 lines, the bonus trigger, the
// developer outcomes' windows and wins, the bonus record and the win stinger.
#include "machines/downloads/Gravenor/VideoSlotGravenor.h"

#include "engine/VarnixUtilities.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "machines/downloads/Gravenor/GravenorProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Symbols by name.
constexpr int B1 = 0, B2 = 1, B3 = 2, Car = 3, Reg = 4, Clo = 5, Dar = 6, Bon = 7, W = 8, Sc = 9;

using Wins = std::vector<std::pair<std::string, int>>;

// Flattens the win list to text and amount in list order, so one comparison checks which wins
// there are, what they pay and their sequence. An expected list must therefore name its wins in
// the order the evaluation adds them.
Wins WinTexts(const GravenorProbe& m) {
    Wins wins;
    for (const WinRecord& w : m.GetWins())
        wins.emplace_back(w.text, w.amount);
    return wins;
}

} // namespace

// Checks the machine straight after Start, with no Load, so the roles, sizes and page counts here
// must not depend on loaded strips or a stored record.
TEST(VideoSlotGravenorTest, RolesResetAndRecordSize) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GravenorProbe>();
    EXPECT_EQ(m->GetGameId(), 206);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotGravenor");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetBonusState(), VideoSlotGravenor::BonusIdle);
    // The record size is known in two places, the lookup by game id and the machine's own
    // constant; both must say 112, or records would be read and written at different lengths.
    EXPECT_EQ(GetStatsRecordSize(206), 112);
    EXPECT_EQ(GetStatsRecordSize(206), VideoSlotGravenor::StatsRecordSize);
    EXPECT_TRUE(m->IsWild(W));
    EXPECT_FALSE(m->IsWild(Sc));
    EXPECT_TRUE(m->IsScatter(Sc));
    EXPECT_TRUE(m->IsBonusGameSymbol(Bon));
    EXPECT_FALSE(m->IsFreeSpinSymbol(Bon));
    EXPECT_FALSE(m->IsInGameBonusSymbol(Bon));
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), Sc);
    EXPECT_EQ(m->GetBonusGameSymbol(), Bon);
    // A role that no symbol plays is reported as -1, which is no valid symbol number.
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    // The reset is the engine's 25-line one with the bonus idle.
    m->SetBetAndLines(3, 7);
    // The bet of 3 and the 7 lines set just before are nonzero, so the zeros expected below can
    // come from nothing but the reset.
    m->ResetMachineState();
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetBonusState(), VideoSlotGravenor::BonusIdle);
    EXPECT_EQ(m->GetBetPerLine(), 0);
    EXPECT_EQ(m->GetLinesPlayed(), 0);
}

// --- line pays ---------------------------------------------------------------------------------------------

namespace {

class GravenorLineTest : public ::testing::TestWithParam<LinePayCase> {};

} // namespace

// Runs one line through the pay rules for each case of the table below, so a failure names the
// single case that broke.
TEST_P(GravenorLineTest, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<GravenorProbe>(), GetParam(), {1, 5}, 25);
}

// Each case gives the five symbols on the line, the expected pay, the symbol paid and how many
// count; a line that pays nothing has symbol -1 and count 0. A run starts at reel 1 and ends at
// the first symbol that does not fit: Reg Reg W Dar Reg counts three for 50, and the last Reg adds
// nothing. When the wilds alone and the symbol they complete both pay, the larger pay wins: W W W
// W Car is 2500 for five cars, not 1000 for four wilds.
INSTANTIATE_TEST_SUITE_P(Lines, GravenorLineTest,
                         ::testing::Values(
                             // Two wilds pay nothing of their own: the cars pay.
                             LinePayCase{"W W Car Car Car pays 2500 as cars", {W, W, Car, Car, Car}, 2500, Car, 5},
                             // The symbol pay (75) ties with three wilds (75): the tie goes to the symbol.
                             LinePayCase{"W W W Box1 Box1 pays 75 as Box1", {W, W, W, B1, B1}, 75, B1, 5},
                             LinePayCase{"five wilds", {W, W, W, W, W}, 5000, W, 5},
                             LinePayCase{"four wilds beat five darts", {W, W, W, W, Dar}, 1000, W, 4},
                             LinePayCase{"five cars beat four wilds", {W, W, W, W, Car}, 2500, Car, 5},
                             LinePayCase{"two Box1 pay 2", {B1, B1, Car, Car, Car}, 2, B1, 2},
                             LinePayCase{"two Box2 pay 5", {B2, W, Dar, Dar, Dar}, 5, B2, 2},
                             LinePayCase{"two Box3 pay nothing", {B3, B3, Car, Reg, Reg}, 0, -1, 0},
                             LinePayCase{"a wild in the middle", {Clo, W, Clo, Clo, B1}, 150, Clo, 4},
                             LinePayCase{"three cash registers", {Reg, Reg, W, Dar, Reg}, 50, Reg, 3},
                             // A bonus symbol stops a wild run and pays nothing on a line.
                             LinePayCase{"two wilds then the bonus symbol", {W, W, Bon, Car, Car}, 0, -1, 0},
                             LinePayCase{"three wilds then the bonus symbol", {W, W, W, Bon, Car}, 75, W, 3},
                             LinePayCase{"bonus symbols on a line", {Bon, Bon, Bon, Bon, Bon}, 0, -1, 0},
                             LinePayCase{"the scatter first", {Sc, W, W, W, W}, 0, -1, 0},
                             LinePayCase{"wilds then the scatter", {W, W, W, Sc, Car}, 75, W, 3}));

// The line without a wild runs first and must leave the flag down, so the raised flag afterwards
// can only come from the second line, where two wilds complete five cars.
TEST(VideoSlotGravenorTest, AWildHelpingTheLineSymbolMarksAWildWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GravenorProbe>();
    m->SetBetAndLines(1, 25);
    m->RunLine({Car, Car, Car, Dar, Dar});
    EXPECT_FALSE(m->WildWinFlag());
    m->RunLine({W, W, Car, Car, Car});
    EXPECT_TRUE(m->WildWinFlag());
}

// --- scatters ------------------------------------------------------------------------------------------

TEST(VideoSlotGravenorTest, ScattersPayTimesTheTotalBet) {
    // Reel 1 holds scatters and bonus symbols only, so no line pays; the scatters are counted
    // wherever they show. At 1 credit on 25 lines the total bet is 25.
    struct Case {
        // The number of scatters put into the window, followed by the credits they must pay in
        // total.
        int scatters;
        int amount;
    };
    // With a total bet of 25, three scatters pay 2 x 25, four pay 10 x 25 and five pay 100 x 25. A
    // sixth scatter pays no more than five, and two pay nothing.
    const Case cases[] = {{2, 0}, {3, 50}, {4, 250}, {5, 2500}, {6, 2500}};
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GravenorProbe>();
    m->SetBetAndLines(1, 25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scatters);
        // A window is indexed by row first, then by reel, so the leading Bon of each row together
        // make up reel 1.
        GravenorProbe::Window w = {{{Bon, B1, B2, B3, Car}, {Bon, Reg, Clo, Dar, B1}, {Bon, B2, B3, Car, Reg}}};
        // Row and reel of each scatter in the order they are placed. The first three fill reel 1
        // from top to bottom, the others go to reels 3, 4 and 5, so several scatters on one reel
        // must each count.
        const std::array<std::pair<int, int>, 6> cells = {{{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 3}, {2, 4}}};
        for (int i = 0; i < c.scatters; ++i)
            w[static_cast<size_t>(cells[static_cast<size_t>(i)].first)]
             [static_cast<size_t>(cells[static_cast<size_t>(i)].second)] = Sc;
        m->SetWindow(w);
        m->RunEvaluation();
        if (c.amount == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        // This has to stop the test when it fails, because the next line reads the first entry of
        // the list.
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        // A scatter win belongs to no payline, which the record marks with line -1.
        EXPECT_EQ(win.line, -1);
        EXPECT_EQ(win.count, c.scatters);
        EXPECT_EQ(win.amount, c.amount);
        EXPECT_EQ(win.text, "Scatter Paid:" + FormatMoney(c.amount, MoneyFormatUnitsNoSymbol));
    }
    // Six scatters at 5 credits a line: 100 x 125.
    m->SetBetAndLines(5, 25);
    // The window still holds the six scatters of the last case and only the bet has changed.
    // Finding a single win again shows that an evaluation replaces the earlier list instead of
    // adding to it.
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 12500);
}

// --- the bonus trigger ------------------------------------------------------------------------------------

TEST(VideoSlotGravenorTest, BonusSymbolsOnThreeReelsSideBySideTrigger) {
    // Three neighbouring reels are needed, but they may start at reel 1, 2 or 3. Bonus symbols on
    // reels 1, 2, 4 and 5 are four in number and still do not trigger, since the longest unbroken
    // run is two.
    struct Case {
        const char* name;
        std::array<bool, 5> reels;
        bool triggers;
    };
    const Case cases[] = {
        {"reels 1 2 3", {true, true, true, false, false}, true},
        {"reels 1 2 4 5", {true, true, false, true, true}, false},
        {"reels 2 3 4", {false, true, true, true, false}, true},
        {"reels 3 4 5", {false, false, true, true, true}, true},
        {"reels 1 3 5", {true, false, true, false, true}, false},
        {"reels 1 2", {true, true, false, false, false}, false},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GravenorProbe>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting window holds no bonus symbol, so those placed below are the only ones.
        // Their row is r % 3, which puts reels 1 to 5 in rows 0, 1, 2, 0, 1: no three neighbouring
        // reels share a row, and the trigger must work by reel alone.
        GravenorProbe::Window w = {{{B1, B2, B3, Car, Reg}, {Clo, Dar, B1, B2, B3}, {Car, Reg, Clo, Dar, B1}}};
        // The bonus symbol in a different row on each reel that holds it.
        for (int r = 0; r < 5; ++r)
            if (c.reels[static_cast<size_t>(r)]) w[static_cast<size_t>(r % 3)][static_cast<size_t>(r)] = Bon;
        m->SetWindow(w);
        // Asked directly after the window is set, without an evaluation or a bet, so the answer
        // must come from the window itself.
        EXPECT_EQ(m->CheckBonusGameTrigger(), c.triggers);
    }
}

// --- developer outcomes --------------------------------------------------------------------------------------

namespace {

// A developer outcome: its fixed stops, the window with a drawn reel at stop 0 (read off the Real
// World strips by hand), the wins on 25 lines at 1 credit (walked by hand) and the trigger.
struct OutcomeCase {
    const char* name;
    int outcome;
    std::array<int, 5> stops; // -1: drawn
    GravenorProbe::Window window;
    // Compared in list order, which here is by rising line number.
    Wins wins;
    bool triggers;
};

// GoogleTest finds this function by the type of its argument and uses it to print a case by name
// instead of as raw bytes. It has to stay in the namespace of OutcomeCase to be found.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class GravenorOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

} // namespace

// Works in two halves: first the forced outcome must give the fixed stops, then those stops are
// shown and the window, the wins and the trigger are checked against the case.
TEST_P(GravenorOutcomeTest, TheOutcomeShowsItsWindowWinsAndTrigger) {
    const OutcomeCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GravenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetForcedOutcome(c.outcome);
    std::array<int, 5> shown{};
    for (int r = 0; r < 5; ++r) {
        // A drawn reel has no fixed stop to compare; its range and spread are tested separately
        // further down.
        if (c.stops[static_cast<size_t>(r)] >= 0) {
            EXPECT_EQ(m->GetForcedStop(r), c.stops[static_cast<size_t>(r)]);
        }
        // Turns the -1 of a drawn reel into stop 0, so the window is the same on every run: {4, 2,
        // 4, -1, 4} is shown as {4, 2, 4, 0, 4}.
        shown[static_cast<size_t>(r)] = std::max(c.stops[static_cast<size_t>(r)], 0);
    }
    // The stop itself shows in the top row and the next two strip places below it. On reel 1, stop
    // 3 shows Car, Dar, B3 and stop 4 moves on by one to Dar, B3, Bon.
    m->ShowStops(shown);
    EXPECT_EQ(m->GetWindow(), c.window);
    m->SetBetAndLines(1, 25);
    m->RunEvaluation();
    EXPECT_EQ(WinTexts(*m), c.wins);
    EXPECT_EQ(m->CheckBonusGameTrigger(), c.triggers);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, GravenorOutcomeTest,
    ::testing::Values(OutcomeCase{"2 boxes and cash registers",
                                  2,
                                  {0, 0, 0, 4, 0},
                                  {{{B3, B3, B3, Dar, B3}, {Reg, Reg, Reg, B3, Reg}, {B3, B3, B3, Bon, B3}}},
                                  {{"Line 1 Paid:50", 50},
                                   {"Line 2 Paid:15", 15},
                                   {"Line 3 Paid:15", 15},
                                   {"Line 16 Paid:15", 15},
                                   {"Line 17 Paid:15", 15},
                                   {"Line 22 Paid:15", 15},
                                   {"Line 23 Paid:15", 15},
                                   {"Line 24 Paid:50", 50},
                                   {"Line 25 Paid:50", 50}},
                                  false},
                      OutcomeCase{"3 five Box3 on line 8",
                                  3,
                                  {4, 2, 4, -1, 4},
                                  {{{Dar, B3, Dar, B3, Dar}, {B3, Car, B3, Reg, B3}, {Bon, Dar, Bon, B3, Bon}}},
                                  {{"Line 8 Paid:200", 200}, {"Line 16 Paid:15", 15}},
                                  false},
                      OutcomeCase{"4 five Box3 on lines 3 and 17",
                                  4,
                                  {3, 0, 3, 0, -1},
                                  {{{Car, B3, Car, B3, B3}, {Dar, Reg, Dar, Reg, Reg}, {B3, B3, B3, B3, B3}}},
                                  {{"Line 3 Paid:200", 200}, {"Line 17 Paid:200", 200}},
                                  false}));

TEST(VideoSlotGravenorTest, OtherOutcomesAndOpenReelsDrawAStop) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GravenorProbe>();
    ASSERT_TRUE(driver.Load());
    // Pairs of outcome and reel, the reel counted from 0. Outcomes 0, 1 and 5 are tried on one
    // reel each; 3 and 4 are tried on the reel their cases above mark as -1.
    const std::pair<int, int> open[] = {{0, 0}, {1, 2}, {5, 4}, {3, 3}, {4, 4}};
    for (const auto& [outcome, reel] : open) {
        m->SetForcedOutcome(outcome);
        std::map<int, int> seen;
        for (int i = 0; i < 300; ++i) {
            const int stop = m->GetForcedStop(reel);
            ASSERT_GE(stop, 0);
            ASSERT_LT(stop, 64);
            ++seen[stop];
        }
        // An even draw of 300 from 64 stops would show about 63 different ones, so asking for more
        // than 30 leaves wide room for chance yet still catches a stuck or narrow draw.
        EXPECT_GT(seen.size(), 30u) << "outcome " << outcome << " reel " << reel;
    }
}

// --- the bonus record and the stinger -------------------------------------------------------------------

TEST(VideoSlotGravenorTest, TheBonusRecordIsAScatterAdjacentWinOfTheBonusSymbol) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GravenorProbe>();
    // Sets the total directly, so the record can be checked without playing a bonus round.
    m->SetBonusTotal(1250);
    const WinRecord w = m->MakeFeatureWin(Bon);
    EXPECT_EQ(w.kind, WinKindScatterAdjacent);
    EXPECT_EQ(w.line, -1);
    EXPECT_EQ(w.count, 0);
    ASSERT_EQ(w.symbols.size(), 1u);
    EXPECT_EQ(w.symbols[0], Bon);
    EXPECT_EQ(w.amount, 1250);
    EXPECT_EQ(w.text, "Bonus Paid:1,250");
    // A total past 32 bits is clamped, not wrapped into a negative or small amount.
    m->SetBonusTotal(int64_t{5000000000});
    // The total is held in 64 bits but the record's amount is compared with the 32-bit maximum,
    // 2,147,483,647, which 5,000,000,000 exceeds.
    EXPECT_EQ(m->MakeFeatureWin(Bon).amount, INT32_MAX);
    // The scatter symbol has no feature win here, and the empty text is how the caller can tell.
    EXPECT_TRUE(m->MakeFeatureWin(Sc).text.empty());
}

TEST(VideoSlotGravenorTest, TheStingerFollowsTheWinInTotalBets) {
    struct Case {
        int64_t win;
        // Null means the loop is not fixed: the counter then uses one of three ordinary loops.
        const char* loop;
        const char* end;
        double length;
    };
    const std::string folder = VideoSlotGravenor::SoundFolder;
    // At 5 credits on 25 lines (125 a spin): 12,500 is 100 total bets.
    const Case cases[] = {
        {12500, "GravenorLargeJackLoop.ogg", "GravenorLargeJackStinger.ogg", 333.0},
        {12499, "GravenorSmallJackLoop.ogg", "GravenorSmallJackStinger.ogg", 600.0},
        {3125, "GravenorSmallJackLoop.ogg", "GravenorSmallJackStinger.ogg", 600.0},
        {3124, nullptr, "GravenorStinger.ogg", 500.0},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GravenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(5, 25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        // The stinger is chosen by the pending win measured against the total bet of 125. The
        // cases sit on both sides of each limit: 12,500 is exactly 100 total bets and 3,125
        // exactly 25, and one credit less falls to the next lower sound.
        m->SetPendingWin(c.win);
        m->PlayWinStinger();
        const CreditCounterState& counter = m->GetCreditCounter();
        if (c.loop) {
            EXPECT_EQ(counter.loopSoundName, folder + c.loop);
        } else {
            // Which of the three loops plays is left open, so each of them is accepted.
            const std::string& loop = counter.loopSoundName;
            EXPECT_TRUE(loop == folder + "GravenorCounterLoop1.ogg" || loop == folder + "GravenorCounterLoop2.ogg" ||
                        loop == folder + "GravenorCounterLoop3.ogg")
                << loop;
        }
        EXPECT_EQ(counter.endSoundName, folder + c.end);
        EXPECT_DOUBLE_EQ(counter.loopLength, c.length);
        EXPECT_TRUE(counter.playEndSound);
    }
    // The pending win was set by hand and belongs to no played round, so it is put back to zero
    // before the driver goes away.
    m->SetPendingWin(0);
}

TEST(VideoSlotGravenorTest, TheWinSoundIsTheLargestWinsSymbol) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GravenorProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = VideoSlotGravenor::SoundFolder;
    m->SetBetAndLines(1, 25);
    // Line 1 (middle row) five cars 2500; line 2 (top row) three clowns 25.
    m->SetWindow({{{Clo, Clo, Clo, B1, B2}, {Car, Car, Car, Car, Car}, {B1, B2, B3, Dar, Reg}}});
    // The 2500 of the cars outweighs the 25 of the clowns, so the sound follows the amount won and
    // not the order of the lines.
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), folder + "GravenorCar.ogg");
    // Five wilds on the middle row: the wild's sound, and the wild-win flag is cleared.
    m->SetWindow({{{Clo, Clo, Clo, B1, B2}, {W, W, W, W, W}, {B1, B2, B3, Dar, Reg}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), folder + "GravenorWild.ogg");
    // Unlike a single RunLine, which leaves the flag raised after a helped line, a full evaluation
    // must end with it down.
    EXPECT_FALSE(m->WildWinFlag());
    // Clearing the wins must also drop the sound name, or the sound of an earlier win would stay
    // selected with no win behind it.
    m->ClearWinList();
    EXPECT_EQ(m->GetWinSoundName(), "");
}
