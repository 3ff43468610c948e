// The Nimbrecht machine's rules without a window: its identity, the strips as committed, the line
// pays with their achievements, the developer's fixed stops worked by hand, and the win sounds and
// counter stingers.
#include "machines/edition/Nimbrecht/VideoSlotNimbrecht.h"

#include "machines/edition/Nimbrecht/NimbrechtLedger.h"
#include "machines/edition/Nimbrecht/NimbrechtProbe.h"
#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

using namespace NimbrechtLedger;

using namespace NimbrechtTesting;

namespace {

// Prefixes the machine's sound folder, so the tests below can name bare files and still compare
// against the full path the machine's getters return.
std::string Snd(const std::string& name) {
    return std::string(VideoSlotNimbrecht::SoundFolder) + name;
}

// The base game's Real World strips, stops 0..63, as the machine's chart lists them.
const std::array<std::vector<int>, 5> BaseReal = {{
    {8, 1, 11, 2, 1, 4,  4, 4,  4, 0, 6, 2, 7, 3, 11, 0, 5,  8, 2,  3, 11, 3, 8, 6, 7,  1, 9, 9, 9, 9,  9, 5,
     7, 5, 0,  8, 0, 11, 3, 11, 6, 1, 5, 7, 2, 3, 5,  6, 10, 5, 10, 7, 10, 8, 5, 8, 10, 7, 6, 0, 3, 11, 1, 10},
    {8, 1, 11, 2,  1, 4,  4, 4,  4, 0,  6, 2, 7, 3, 11, 0, 5,  7, 2,  3, 8,  3, 8, 6, 7,  1,  9,  9, 9, 9,  9, 12,
     7, 5, 0,  12, 8, 11, 3, 11, 6, 12, 5, 7, 2, 3, 5,  6, 10, 5, 10, 7, 10, 8, 5, 8, 10, 11, 12, 0, 3, 12, 1, 10},
    {8, 1, 11, 2,  1, 4,  4, 4,  4, 0,  6, 2, 7, 3, 11, 12, 5,  1, 2,  3, 11, 3, 8, 6, 7,  12, 8, 9, 9, 9, 9, 9,
     7, 5, 0,  12, 0, 11, 3, 12, 6, 12, 5, 7, 2, 3, 5,  6,  10, 5, 10, 7, 10, 8, 5, 8, 10, 11, 6, 0, 3, 7, 1, 10},
    {8, 1, 11, 0,  3, 4,  4, 4,  4, 12, 6, 6, 7, 3, 11, 12, 5,  1, 10, 3, 11, 1, 8, 6, 7,  1,  8, 9, 9, 9, 9, 9,
     7, 5, 0,  12, 0, 11, 3, 11, 6, 12, 5, 7, 8, 3, 5,  12, 10, 5, 10, 7, 10, 8, 5, 8, 10, 11, 6, 0, 3, 7, 1, 10},
    {8, 1, 11, 0, 1, 4,  4, 4,  4, 0,  6, 6,  7, 3, 11, 12, 5,  1, 10, 3, 11, 7, 8, 12, 7,  1,  8, 9, 9, 9, 9, 9,
     7, 5, 0,  8, 0, 11, 3, 11, 6, 12, 5, 12, 7, 3, 5,  6,  10, 5, 10, 7, 10, 8, 5, 8,  10, 11, 6, 0, 3, 3, 1, 10},
}};

// One difference between two strips. The reel counts from 1 while the strip arrays count from 0,
// so users compare it with r + 1. The stop is an index into the 64-stop sequence and not into the
// 128-stop strip; a stop of 64 or more would write past the end of the expected vector.
struct Replacement {
    int reel, stop, symbol; // reel 1..5
};

} // namespace

TEST(VideoSlotNimbrechtTest, IdentityLayoutAndSymbolRoles) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<NimbrechtProbe>();
    // The ASSERT form leaves the test on failure, so nothing below questions a machine that did
    // not load.
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), VideoSlotNimbrecht::GameId);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotNimbrecht");
    EXPECT_EQ(m->GetRows(), 4);
    EXPECT_EQ(m->GetMaxLines(), 40);
    EXPECT_EQ(m->GetPaylines().size(), 40u);
    EXPECT_EQ(m->GetStripLength(), 128);
    EXPECT_EQ(m->GetPayChartPages(), 4);
    EXPECT_EQ(GetStatsRecordSize(VideoSlotNimbrecht::GameId), VideoSlotNimbrecht::StatsRecordSize);
    EXPECT_EQ(VideoSlotNimbrecht::StatsRecordSize, 112);
    // Walks symbols 0 to 12 and checks each role in both directions: the right symbol has it and
    // the other twelve do not. A role given to a second symbol by mistake fails here, although the
    // single-value getters further down would still pass.
    for (int s = 0; s < 13; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == Wild);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Bonus);
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == Special);
        EXPECT_FALSE(m->IsScatter(s));
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsExtraFeatureSymbol(s));
        // Counts of 1 and 2 are included so that a pay which should be zero is compared too, and
        // not just the winning lengths.
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), Pay(s, count)) << count;
    }
    EXPECT_EQ(m->GetFreeSpinSymbol(), Bonus);
    EXPECT_EQ(m->GetInGameBonusSymbol(), Special);
    EXPECT_EQ(m->GetWildSymbol(), Wild);
    EXPECT_EQ(m->GetJackpotSymbol(), Wild);
    // The machine has no scatter, bonus game or extra feature symbol, and -1 is how these three
    // getters report that. It matches the loop above, where no symbol from 0 to 12 takes any of
    // those roles.
    EXPECT_EQ(m->GetScatterSymbol(), -1);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    EXPECT_EQ(m->GetFreeSpinReelPlateName(), "Nimbrecht/Gfx/FreeSpin.jpg");
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + Gold), "Nimbrecht/Gfx/Symbols/Gold.jpg");
    // Indexes count from 0 but the image files count from 1, so offset 3 must give Payglass4, the
    // last of the four pay chart pages. The lock image below follows the same rule.
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 3), "Nimbrecht/Gfx/Payglass/Payglass4.jpg");
    EXPECT_EQ(m->GetLockImageName(3), "Nimbrecht/Gfx/Special/Locked4.png");
}

// Rebuilds the expected strip of each reel from BaseReal, overlays the Dream World replacements
// where they apply, and compares all 128 stops of the loaded machine with it.
TEST(VideoSlotNimbrechtTest, BaseStripsOfBothWorldsAreTheChartsSequenceWrittenTwice) {
    // The Dream World as differences from the Real World. On reel 1, for example, stop 57 goes
    // from 7 to 11 and stop 61 from 11 to 7, so these two symbols change places and their number
    // on the reel stays the same.
    const std::vector<Replacement> dream = {{1, 57, 11}, {1, 61, 7}, {3, 51, 12}, {4, 4, 1},
                                            {4, 15, 6},  {4, 21, 3}, {5, 21, 3},  {5, 61, 7}};
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer().InWorld(world));
        auto* m = driver.Start<NimbrechtProbe>();
        ASSERT_TRUE(driver.Load());
        // Confirms that the requested world took effect before any strip is read; otherwise a
        // wrong world would show up as a puzzling mismatch at some single stop.
        ASSERT_EQ(m->GetMoneyWorld(), world);
        for (int r = 0; r < 5; ++r) {
            // A copy, because the replacements are written into it and BaseReal has to stay
            // unchanged for the other world.
            std::vector<int> expected = BaseReal[static_cast<size_t>(r)];
            if (world == DreamWorld)
                for (const Replacement& x : dream)
                    if (x.reel == r + 1) expected[static_cast<size_t>(x.stop)] = x.symbol;
            // The modulo folds the second half of the strip onto the 64 listed stops: stop 70 is
            // compared with entry 6, which is 4 on reel 1.
            for (int stop = 0; stop < 128; ++stop)
                ASSERT_EQ(m->GetReelStrip(r, stop), expected[static_cast<size_t>(stop % 64)])
                    << "reel " << r + 1 << " stop " << stop;
        }
        EXPECT_EQ(m->GetReelStrip(0, 70), m->GetReelStrip(0, 6));
    }
}

// Checks rules that all four strip sets share, two worlds times base and free spins, without
// listing the strips. Each combination starts its own machine, so strips loaded for free spins
// cannot carry over into a base game check.
TEST(VideoSlotNimbrechtTest, EveryStripSetKeepsBonusWildAndSpecialRunsWhereTheMachineNeedsThem) {
    for (int world : {RealWorld, DreamWorld}) {
        for (bool freeSpins : {false, true}) {
            SCOPED_TRACE(std::to_string(world) + (freeSpins ? " free spins" : " base"));
            HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer().InWorld(world));
            auto* m = driver.Start<NimbrechtProbe>();
            ASSERT_TRUE(driver.Load());
            if (freeSpins) m->LoadFreeSpinReelStrips();
            for (int r = 0; r < 5; ++r) {
                int specials = 0;
                int longestRun = 0;
                int run = 0;
                for (int stop = 0; stop < 128; ++stop) {
                    const int s = m->GetReelStrip(r, stop);
                    // The second half must repeat the first. The wrap lets the same line check
                    // both halves: stop 10 is compared with 74, and stop 100 with 36.
                    EXPECT_EQ(s, m->GetReelStrip(r, (stop + 64) % 128));
                    // Reels 4 and 5 carry no Bonus, so the Bonuses of a free spins trigger have to
                    // come from reels 1 to 3.
                    if (r >= 3) {
                        EXPECT_NE(s, Bonus) << "reel " << r + 1;
                    }
                    // Without a Wild on reel 1, a line read from the strips starts with some other
                    // symbol. The line cases that begin with Wilds can therefore be reached by
                    // calling EvaluateLine directly, but not by stopping these reels.
                    if (r == 0) {
                        EXPECT_NE(s, Wild);
                    }
                    // The run is measured over all 128 stops, while the Specials are counted in
                    // the first 64 only. A block lying across stops 63 and 64 would still be seen
                    // whole, and equal numbers prove that the Specials of one half form a single
                    // block.
                    run = s == Special ? run + 1 : 0;
                    longestRun = std::max(longestRun, run);
                    if (stop < 64 && s == Special) ++specials;
                }
                // Base strips hold 5 Specials on each reel in both worlds and free spin strips
                // hold 8. The exception is reel 1 in the Dream World with 13, since its
                // replacements turn five more stops, 34 to 38, into Specials.
                const int expected = !freeSpins ? 5 : (world == DreamWorld && r == 0 ? 13 : 8);
                EXPECT_EQ(specials, expected) << "reel " << r + 1;
                EXPECT_EQ(longestRun, expected) << "one run on reel " << r + 1;
            }
        }
    }
}

// Uses the loaded Real World free spin strips as the baseline and expects the Dream World ones to
// equal them apart from the listed replacements.
TEST(VideoSlotNimbrechtTest, FreeSpinStripsOfTheDreamWorldDifferOnlyWhereTheChartSays) {
    HeadlessMachineDriver real(HeadlessOptions::Drawn().Developer().InWorld(RealWorld));
    auto* r = real.Start<NimbrechtProbe>();
    ASSERT_TRUE(real.Load());
    r->LoadFreeSpinReelStrips();
    // The first 64 stops of each reel are copied out, so the comparison below no longer needs the
    // first machine, which is left before the second one starts.
    std::vector<std::vector<int>> realStrips(5);
    for (int reel = 0; reel < 5; ++reel)
        for (int stop = 0; stop < 64; ++stop)
            realStrips[static_cast<size_t>(reel)].push_back(r->GetReelStrip(reel, stop));
    real.Leave();
    // The baseline comes from the machine itself, so three stops are pinned by value. Had the free
    // spin strips not been loaded, reel 1 would show 8 at stop 0 instead of Gold, which is 4.
    EXPECT_EQ(realStrips[0][0], Gold);
    EXPECT_EQ(realStrips[0][6], Red);
    EXPECT_EQ(realStrips[4][44], Wild);

    // Reel 1 gets most of the changes: stops 34 to 38 become Special (9), which lengthens its
    // block from 8 to 13.
    const std::vector<Replacement> dream = {{1, 6, 0},  {1, 34, 9},  {1, 35, 9}, {1, 36, 9}, {1, 37, 9},
                                            {1, 38, 9}, {1, 54, 0},  {1, 60, 8}, {2, 8, 0},  {2, 15, 12},
                                            {3, 8, 0},  {3, 54, 12}, {4, 8, 0},  {4, 9, 4},  {5, 8, 12}};
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer().InWorld(DreamWorld));
    auto* m = driver.Start<NimbrechtProbe>();
    ASSERT_TRUE(driver.Load());
    m->LoadFreeSpinReelStrips();
    for (int reel = 0; reel < 5; ++reel) {
        std::vector<int> expected = realStrips[static_cast<size_t>(reel)];
        for (const Replacement& x : dream)
            if (x.reel == reel + 1) expected[static_cast<size_t>(x.stop)] = x.symbol;
        for (int stop = 0; stop < 128; ++stop)
            ASSERT_EQ(m->GetReelStrip(reel, stop), expected[static_cast<size_t>(stop % 64)])
                << "reel " << reel + 1 << " stop " << stop;
    }
    // Back to the base game.
    m->LoadReelStrips();
    // Stop 0 of reel 1 tells the two sets apart: it is Gold on the free spin strip of either world
    // and 8 on the base strip.
    EXPECT_EQ(m->GetReelStrip(0, 0), 8);
}

// --- lines ------------------------------------------------------------------------------------------------

namespace {

// One line of five symbols from left to right with its expected result. The symbol and count
// describe the win as the machine records it, so Wilds that stand in are included in the count but
// the symbol is the one they stand in for.
struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    int64_t perCredit; // the pay per credit bet, from the chart
    int winSymbol;     // -1: no win
    int count;
    int achievement; // outside free spins; -1 for none
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the same
// namespace as LineCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class NimbrechtLineTest : public ::testing::TestWithParam<LineCase> {};

// Evaluates each line twice, in free spins and in the base game. The pay must be the same in both,
// while an achievement may be earned in the base game only.
TEST_P(NimbrechtLineTest, PaysAndAwardsAsTheChartSays) {
    const LineCase& c = GetParam();
    for (bool freeSpins : {true, false}) {
        SCOPED_TRACE(freeSpins ? "free spins" : "base game");
        // Declared before the driver and so destroyed after it, which keeps the store alive for as
        // long as the machine runs.
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        auto* m = driver.Start<NimbrechtProbe>();
        ASSERT_TRUE(driver.Load());
        // A bet of 3 per line separates the pay per credit from the amount won: four Gold at 75
        // must be recorded as 225.
        m->SetBetAndLines(3, 40);
        m->SetInFreeSpins(freeSpins);
        m->ClearWins();
        m->EvaluateLine(std::vector<int32_t>(c.symbols.begin(), c.symbols.end()), 6);
        if (c.winSymbol < 0) {
            EXPECT_TRUE(m->GetWins().empty());
        } else {
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& win = m->GetWins()[0];
            EXPECT_EQ(win.kind, WinKindPayline);
            EXPECT_EQ(win.line, 6);
            EXPECT_EQ(win.count, c.count);
            EXPECT_EQ(win.symbols, std::vector<int32_t>{c.winSymbol});
            EXPECT_EQ(win.amount, c.perCredit * 3);
            EXPECT_EQ(win.text, "Line 7 Paid:" + std::to_string(c.perCredit * 3));
        }
        // Goes through all 16 achievements, so an extra one fails as well as a missing one. An
        // expected value of -1 equals no index, which means that none may be earned.
        for (int a = 0; a < 16; ++a)
            EXPECT_EQ(Earned(driver, a), !freeSpins && a == c.achievement) << "achievement " << a;
    }
}

// The cases cover where Wilds help and where they do not. Leading Wilds take the first paying
// symbol after them, so W W W Gold counts as four Gold. They do not complete a Bonus or a Special,
// and five Wilds alone pay nothing. Two of a kind is too short to win. Four and five Gold earn
// different achievements, 0 and 8, and four Jokers earn none.
INSTANTIATE_TEST_SUITE_P(
    Lines, NimbrechtLineTest,
    ::testing::Values(LineCase{"W W W Gold Chandelier", {Wild, Wild, Wild, Gold, Chandelier}, 75, Gold, 4, 0},
                      LineCase{"Blonde W Blonde W Red", {Blonde, Wild, Blonde, Wild, Red}, 50, Blonde, 4, 1},
                      LineCase{"Bonus W W Blonde Blonde", {Bonus, Wild, Wild, Blonde, Blonde}, 0, -1, 0, -1},
                      LineCase{"five Wilds", {Wild, Wild, Wild, Wild, Wild}, 0, -1, 0, -1},
                      LineCase{"five Gold", {Gold, Gold, Gold, Gold, Gold}, 200, Gold, 5, 8},
                      LineCase{"Red four then Red", {Red, Red, Wild, Red, Blue}, 25, Red, 4, 7},
                      LineCase{"Joker four has no achievement", {Joker, Joker, Joker, Joker, Blue}, 25, Joker, 4, -1},
                      LineCase{"Special W W W W pays nothing", {Special, Wild, Wild, Wild, Wild}, 0, -1, 0, -1},
                      LineCase{"W W Painting Blue", {Wild, Wild, Painting, Blue, Blue}, 10, Painting, 3, -1},
                      LineCase{"two Blondes", {Blonde, Blonde, Red, Red, Red}, 0, -1, 0, -1}));

// --- the developer's fixed stops -----------------------------------------------------------------------

TEST(VideoSlotNimbrechtTest, OutcomeTwoShowsThreeBonusesAndPaysTheGoldLinesByHand) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<NimbrechtProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetForcedOutcomeForTest(2);
    int stops[5];
    // The stops are read from the forced outcome and then evaluated, so the pays below belong to
    // what the outcome really selects and not to a second, hand-typed list.
    for (int r = 0; r < 5; ++r)
        stops[r] = m->GetForcedStop(r);
    EXPECT_EQ((std::array<int, 5>{stops[0], stops[1], stops[2], stops[3], stops[4]}),
              (std::array<int, 5>{3, 3, 3, 4, 0}));
    // Reels 1-3 at stop 3: Bonus, Blue, Gold, Gold; reel 4 at stop 4: Chandelier, Gold x3; reel 5
    // at stop 0: SilverMask, Blue, VenetianPurple, Blonde.
    const int64_t total = m->EvaluateStops(stops, 2, 40);
    // Outer entries are rows and inner entries are reels, so each strip is read downwards in a
    // column: reel 4 at stop 4 gives Chandelier and then three Gold.
    const Window expected = {{{Bonus, Bonus, Bonus, Chandelier, SilverMask},
                              {Blue, Blue, Blue, Gold, Blue},
                              {Gold, Gold, Gold, Gold, VenetianPurple},
                              {Gold, Gold, Gold, Gold, Blonde}}};
    EXPECT_EQ(m->GetWindow(), expected);
    // Line 1 (row 2): Blue x3 = 10; lines 2, 10, 14, 22 (through row 3) and 4 (row 4): Gold x4 =
    // 75 each; line 36 (rows 4, 4, 3, 1, 1): Gold x3 = 40. 425 per credit.
    EXPECT_EQ(total, 425 * 2);
    // The ledger's own calculation from the window must reach the same 850 credits, which checks
    // the hand count and the machine against each other.
    EXPECT_EQ(WindowPay(expected, 2), 425 * 2);
    // Win records number lines from 0 and the comment above from 1, hence the added 1. A set
    // ignores the order in which the lines were evaluated.
    std::set<int> paidLines;
    for (const WinRecord& win : m->GetWins())
        paidLines.insert(win.line + 1);
    EXPECT_EQ(paidLines, (std::set<int>{1, 2, 4, 10, 14, 22, 36}));
    EXPECT_TRUE(Earned(driver, 0)) << "four Gold";
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    // None of the five windows contains a Special, so the free spins come without the respin
    // feature.
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
}

TEST(VideoSlotNimbrechtTest, OutcomeThreeFillsReelOneWithSpecialsForTheRespins) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<NimbrechtProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetForcedOutcomeForTest(3);
    // Reel 1 has its Specials at stops 26 to 30, so stopping at 27 shows stops 27 to 30 and fills
    // all four rows.
    EXPECT_EQ(m->GetForcedStop(0), 27);
    // The other reels are set to 0 by hand because the outcome does not fix them; the zero total
    // below depends on knowing what they show.
    int stops[5] = {27, 0, 0, 0, 0};
    const int64_t total = m->EvaluateStops(stops, 1, 40);
    // Cell takes the reel from 0 but the row from 1, so this loop covers the whole first reel.
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(m->Cell(0, row), Special);
    // Reels 2-5 at stop 0 show SilverMask, Blue, VenetianPurple and Bonus or Blonde: nothing pays
    // with Specials on reel 1.
    EXPECT_EQ(total, 0);
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    // Mode 1 belongs to a reel 1 full of Specials. The next test gets mode 0 from three of them,
    // although the trigger check is true in both.
    EXPECT_EQ(m->GetRespinMode(), 1);
    // Outcome 3 fixes reel 1 only; other reels and outcomes stay on the strip.
    for (int outcome : {3, 4, 9}) {
        m->SetForcedOutcomeForTest(outcome);
        // Starts at the second reel for outcome 3, whose first reel is fixed, and at the first for
        // 4 and 9. Only the range is checked, since no particular stop is promised.
        for (int r = outcome == 3 ? 1 : 0; r < 5; ++r) {
            const int stop = m->GetForcedStop(r);
            EXPECT_GE(stop, 0);
            EXPECT_LT(stop, 128);
        }
    }
}

TEST(VideoSlotNimbrechtTest, SpecialsOnRowsTwoToFourOfReelOneOnlyReveal) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<NimbrechtProbe>();
    ASSERT_TRUE(driver.Load());
    // One step short of a usable full reel: stop 25 shows stops 25 to 28, so row 1 is Blue and the
    // Specials begin in row 2.
    int stops[5] = {25, 0, 0, 0, 0}; // reel 1: Blue, then three of the five Specials
    m->EvaluateStops(stops, 1, 40);
    EXPECT_EQ(m->Cell(0, 1), Blue);
    EXPECT_EQ(m->Cell(0, 2), Special);
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    EXPECT_EQ(m->GetRespinMode(), 0);
    // A Wild is not a Special.
    NimbrechtProbe::Window w{};
    // Every row is the same, so reel 2 is Wild from top to bottom. Even a full reel of Wilds must
    // not start the feature that Specials start.
    for (auto& row : w)
        row = {Blue, Wild, Red, Gold, Joker};
    m->SetWindow(w);
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
}

// --- sounds --------------------------------------------------------------------------------------------

TEST(VideoSlotNimbrechtTest, TheBiggestWinNamesTheWinSoundAndAWildWinSilencesTheWildCue) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<NimbrechtProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 40);
    m->ClearWins();
    // The wins pile up because nothing clears them between these calls, and the sound is chosen
    // from the whole list. Red's 25 is the largest but has no sound, so the choice falls to Blue's
    // 10, ahead of Joker's 5.
    m->EvaluateLine({Joker, Joker, Joker, Red, Red}, 0); // 5: Joker's "Angry"
    m->EvaluateLine({Red, Red, Red, Red, Blue}, 1);      // 25: Red has no sound
    m->EvaluateLine({Blue, Blue, Blue, Red, Red}, 2);    // 10
    EXPECT_EQ(m->GetWinSoundName(), Snd("NimbrechtBlue.ogg"));
    // Choosing with "at least as large" instead of "larger" would switch to Venetian here.
    m->EvaluateLine({Venetian, Venetian, Venetian, Red, Red}, 3); // 10: a tie keeps the first
    EXPECT_EQ(m->GetWinSoundName(), Snd("NimbrechtBlue.ogg"));
    // Only the free spins flag changes; the four recorded wins stay in place, so the different
    // answer comes from the flag alone.
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->SetInFreeSpins(false);
    EXPECT_EQ(m->GetSoundName(SlotSoundIntro), Snd("NimbrechtIntro.ogg"));
    EXPECT_EQ(m->GetSoundName(SlotSoundSpinStart), Snd("NimbrechtLeverPull.ogg"));
    EXPECT_EQ(m->GetSoundName(SlotSoundReelStop), Snd("NimbrechtReelStop.ogg"));
    EXPECT_EQ(m->GetSoundName(SlotSoundSmallJackpot), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Snd("NimbrechtStoryboard.ogg"));
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bonus), Snd("NimbrechtBonus.ogg"));
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Special), "");
    EXPECT_EQ(m->GetFreeSpinMusicName(), Snd("NimbrechtSpinMusic.ogg"));
}

// Sets a pending win, plays the stinger and reads the credit counter's state, first at the edges
// of each win size, then for repeated small wins, free spins and a zero bet.
TEST(VideoSlotNimbrechtTest, CounterStingersFollowTheWinInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<NimbrechtProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 40); // total bet 80
    struct Case {
        int64_t win;
        const char* end;
        const char* loop; // null: one of the three counter loops
        double ms;
    };
    // The pairs sit on either side of the limits of 100 and 25 total bets. With a total bet of 80,
    // a win of 8000 is large and 7999 small jackpot, 2000 is still small jackpot and 1999 an
    // ordinary win.
    for (const Case& c : {Case{80 * 100, "NimbrechtLargeJackStinger.ogg", "NimbrechtLargeJackLoop.ogg", 500.0},
                          Case{80 * 100 - 1, "NimbrechtSmallJackStinger.ogg", "NimbrechtSmallJackLoop.ogg", 600.0},
                          Case{80 * 25, "NimbrechtSmallJackStinger.ogg", "NimbrechtSmallJackLoop.ogg", 600.0},
                          Case{80 * 25 - 1, "NimbrechtStinger.ogg", nullptr, 428.0}}) {
        SCOPED_TRACE(c.win);
        m->SetPendingWinForTest(c.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Snd(c.end));
        // For an ordinary win the loop varies from one play to the next, so no single name can be
        // expected; the set further down checks the three possible names.
        if (c.loop) {
            EXPECT_EQ(m->GetCreditCounter().loopSoundName, Snd(c.loop));
        }
        EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, c.ms);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
    // Small wins never take the same counter loop twice in a row, and use all three.
    std::set<std::string> loops;
    std::string last;
    m->SetPendingWinForTest(80);
    // Sixty plays leave ample room for all three loops to turn up. Comparing neighbours catches a
    // direct repeat, and the set catches a loop that is never chosen or one that does not belong.
    for (int i = 0; i < 60; ++i) {
        m->PlayWinStinger();
        const std::string loop = m->GetCreditCounter().loopSoundName;
        EXPECT_NE(loop, last);
        loops.insert(loop);
        last = loop;
    }
    EXPECT_EQ(loops, (std::set<std::string>{Snd("NimbrechtCounterLoop1.ogg"), Snd("NimbrechtCounterLoop2.ogg"),
                                            Snd("NimbrechtCounterLoop3.ogg")}));
    // Free spins count with the engine's own counter sound.
    m->SetInFreeSpins(true);
    // The pending win is still 80, so the free spins flag is the only thing that has changed since
    // the loops above.
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName.find("Nimbrecht"), std::string::npos);
    // Nothing plays without a bet.
    m->SetInFreeSpins(false);
    // A bet of 0 makes the total bet 0, leaving nothing to measure the win against. Free spins are
    // switched off first, so that the missing bet is the only reason for silence.
    m->SetBetAndLines(0, 40);
    // A copy of the state and not a reference, or the last check would compare the counter with
    // itself. It still holds the engine's loop from the free spins play, so any Nimbrecht loop
    // started now would show as a difference.
    const CreditCounterState before = m->GetCreditCounter();
    m->SetPendingWinForTest(5000);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, before.loopSoundName);
}
