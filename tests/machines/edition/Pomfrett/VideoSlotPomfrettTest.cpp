// The Pomfrett machine's base game: the committed strips (the derived sets differ from the base
// set exactly at the stops typed here, the symbols stand on their reels), the developer's outcomes
// with their windows, wins and triggers worked out by hand, the line and scatter pays, the free
// spins' multiplier, the spin message and the counter stinger.
#include "machines/edition/Pomfrett/VideoSlotPomfrett.h"

#include "machines/edition/Pomfrett/PomfrettProbe.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "engine/VarnixUtilities.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace T = VideoSlotPomfrettTables;

using namespace PomfrettTesting;

namespace {

using Change = std::tuple<int, int, int>; // reel (1..5), stop, symbol

// Walks the reels in order and each reel's stops upwards, so the list comes out sorted by reel,
// then stop. The comparisons below depend on that order, because two vectors are equal only when
// their elements match in sequence. The reel is counted from 1 but the stop from 0, and the symbol
// is the one in `to`: {3, 31, Bag} means that index [2][31] became Bag.
std::vector<Change> Differences(const int32_t (&from)[5][64], const int32_t (&to)[5][64]) {
    std::vector<Change> changes;
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 64; ++i)
            if (from[r][i] != to[r][i]) changes.emplace_back(r + 1, i, to[r][i]);
    return changes;
}

} // namespace

TEST(VideoSlotPomfrettTest, TheDerivedSetsDifferFromTheBaseSetAtTheirStopsOnly) {
    // Two stops change on each reel. Nine of the ten turn into W, and the Bag at stop 31 of reel 3
    // is the exception.
    EXPECT_EQ(Differences(T::MainStrips[0], T::MainStrips[1]), (std::vector<Change>{{1, 7, W},
                                                                                    {1, 39, W},
                                                                                    {2, 14, W},
                                                                                    {2, 42, W},
                                                                                    {3, 7, W},
                                                                                    {3, 31, Bag},
                                                                                    {4, 16, W},
                                                                                    {4, 33, W},
                                                                                    {5, 6, W},
                                                                                    {5, 19, W}}));
    // Compared with the first base set, not the second, so the changes of the list above play no
    // part here.
    EXPECT_EQ(
        Differences(T::MainStrips[0], T::FreeSpinStrips[0]),
        (std::vector<Change>{{1, 22, Bin}, {1, 34, Rea}, {1, 38, W},   {1, 54, How}, {1, 57, Bag}, {1, 60, Ram},
                             {2, 16, Coo}, {2, 30, Rea}, {2, 34, How}, {2, 38, Bag}, {2, 54, Ram}, {2, 60, How},
                             {3, 38, Igb}, {3, 54, Bin}, {3, 60, Coo}, {4, 38, W},   {4, 48, Coo}, {4, 54, Ram},
                             {4, 60, Bag}, {5, 14, Rea}, {5, 26, Bag}, {5, 30, Ram}, {5, 54, W},   {5, 60, Sle}}));
    // The second free-spin set is measured against the first one. To get from the base set to it,
    // apply the 24 changes above and then these four.
    EXPECT_EQ(Differences(T::FreeSpinStrips[0], T::FreeSpinStrips[1]),
              (std::vector<Change>{{1, 6, W}, {3, 8, W}, {4, 8, W}, {5, 16, W}}));
    // Reel 1 of the base set as decided, typed apart from the table.
    const int reel1[64] = {8, 7, 3, 2, 10, 3, 1,  6, 3,  0, 4, 2,  1,  10, 5, 0, 1, 8, 5, 1, 3,  2,
                           6, 4, 5, 7, 6,  5, 10, 6, 1,  3, 1, 11, 2,  6,  0, 3, 9, 3, 4, 7, 10, 1,
                           2, 3, 6, 4, 5,  6, 10, 1, 10, 6, 9, 6,  10, 9,  8, 0, 9, 8, 7, 10};
    // The lists above see only differences between sets. An edit made at the same stop of all four
    // sets would leave them unchanged, and this absolute copy of one reel catches it there.
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(T::MainStrips[0][0][i], reel1[i]) << "stop " << i;
}

TEST(VideoSlotPomfrettTest, FeatureSymbolsStandOnlyOnTheirReelsAndFreeSpinSetsHoldNoScatter) {
    // Each entry points to the first reel of a 5 x 64 table, so sets[set][r][i] reads like the
    // table itself. The order matters: the scatter check below takes index 2 and up to be the
    // free-spin sets.
    const int32_t(*sets[4])[64] = {T::MainStrips[0], T::MainStrips[1], T::FreeSpinStrips[0], T::FreeSpinStrips[1]};
    for (int set = 0; set < 4; ++set)
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i) {
                const int s = sets[set][r][i];
                // Symbols are numbered 0 to 11. An assertion stops the test at the first number
                // outside that range, while the reel checks below only record a failure and go on.
                ASSERT_GE(s, 0);
                ASSERT_LT(s, 12);
                // The reel index counts from 0, so at most 2 means reels 1 to 3. The check works
                // one way: it forbids the symbol elsewhere but does not demand that it appears on
                // those reels.
                if (s == Bon) {
                    EXPECT_LE(r, 2) << "set " << set;
                }
                // Indexes 0, 2 and 4 are reels 1, 3 and 5, the reels that outcome 3 stops on this
                // symbol further down.
                if (s == Igb) {
                    EXPECT_TRUE(r == 0 || r == 2 || r == 4) << "set " << set;
                }
                if (set >= 2) {
                    EXPECT_NE(s, Sca) << "set " << set;
                }
            }
}

TEST(VideoSlotPomfrettTest, TheMachineLoadsTheSetsOfItsWorld) {
    for (int world : {RealWorld, DreamWorld}) {
        // The world is an option given when the driver is built, so each pass needs a new driver
        // and a newly loaded machine.
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<PomfrettProbe>();
        ASSERT_TRUE(driver.Load());
        const int index = world == DreamWorld ? 1 : 0;
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i)
                ASSERT_EQ(m->GetReelStrip(r, i), T::MainStrips[index][r][i]);
        // From here GetReelStrip answers with the free-spin strips, so the base strips have to be
        // compared before this call. The same world index picks the table in both comparisons.
        m->LoadFreeSpinReelStrips();
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i)
                ASSERT_EQ(m->GetReelStrip(r, i), T::FreeSpinStrips[index][r][i]);
    }
}

namespace {

// A developer outcome: its fixed stops, the window with the other reels at stop 0 (read off the
// strips by hand), the wins of lines 1-3 at 1 credit, the trigger and the pieces.
struct OutcomeCase {
    const char* name;
    int outcome;
    std::array<int, 5> stops; // -1: drawn
    // Rows from top to bottom, each holding reels 1 to 5. A stop names the symbol in the top row:
    // on reel 1, stop 54 shows strip entries 54, 55 and 56, which are 9, 6 and 10, or Sca, Kni and
    // Sle.
    std::array<std::array<int, 5>, 3> window;
    std::vector<std::pair<std::string, int>> wins; // text, amount
    bool freeSpins;
    bool pickem;
    // The number of costume flights the evaluation starts. Three, four and five scatters give 1, 2
    // and 3, and the outcomes without scatters give none.
    int pieces;
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay in the
// same namespace as OutcomeCase. Without it a failing case would be printed as raw bytes instead
// of by its name.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class PomfrettOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

} // namespace

TEST_P(PomfrettOutcomeTest, TheOutcomeShowsItsWindowWinsAndTrigger) {
    const OutcomeCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetForcedOutcome(c.outcome);
    std::array<int, 5> shown{};
    // A fixed reel must report its typed stop. A reel marked -1 has no predictable stop, so the
    // check is skipped and the reel is shown at stop 0, which gives the typed window something
    // definite to match.
    for (int r = 0; r < 5; ++r) {
        if (c.stops[static_cast<size_t>(r)] >= 0) {
            EXPECT_EQ(m->GetForcedStop(r), c.stops[static_cast<size_t>(r)]);
        }
        shown[static_cast<size_t>(r)] = std::max(c.stops[static_cast<size_t>(r)], 0);
    }
    m->ShowStops(shown);
    EXPECT_EQ(m->Window(), c.window);
    // One credit on three lines makes a total bet of 3. Lines pay on the single credit and
    // scatters on the total, so three scatters at 3 times the total bet pay 9, four at 15 times
    // pay 45, and five at 90 times pay 270.
    m->SetBetAndLines(1, 3);
    m->RunEvaluation();
    std::vector<std::pair<std::string, int>> wins;
    for (const WinRecord& w : m->GetWins())
        wins.emplace_back(w.text, w.amount);
    EXPECT_EQ(wins, c.wins);
    EXPECT_EQ(static_cast<int>(m->GetCostumeFlights().size()), c.pieces);
    EXPECT_EQ(m->CheckBonusGameTrigger(), c.pickem);
    m->ClearWinList();
    EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.freeSpins);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, PomfrettOutcomeTest,
    ::testing::Values(OutcomeCase{"2 bonus symbols on reels 1-3",
                                  2,
                                  {3, 3, 3, -1, -1},
                                  {{{Bon, Bon, Bon, Rea, Rea}, {Sle, Sle, Sle, Ram, Ram}, {Coo, Coo, Rea, Coo, Coo}}},
                                  {{"Line 1 Paid:5", 5}},
                                  false,
                                  true,
                                  0},
                      OutcomeCase{"3 free-spin symbols on reels 1 3 5",
                                  3,
                                  {27, -1, 27, -1, 27},
                                  {{{Igb, Rea, Igb, Rea, Igb}, {Sle, Ram, Ram, Ram, Sle}, {Kni, Coo, Kni, Coo, Kni}}},
                                  {},
                                  true,
                                  false,
                                  0},
                      OutcomeCase{"4 three scatters",
                                  4,
                                  {54, 54, 54, 0, 0},
                                  {{{Sca, Sca, Sca, Rea, Rea}, {Kni, How, Kni, Ram, Ram}, {Sle, Sle, Sle, Coo, Coo}}},
                                  {{"Line 3 Paid:5", 5}, {"Scatter Paid:9", 9}},
                                  false,
                                  false,
                                  1},
                      OutcomeCase{"5 four scatters",
                                  5,
                                  {54, 54, 54, 54, 0},
                                  {{{Sca, Sca, Sca, Sca, Rea}, {Kni, How, Kni, How, Ram}, {Sle, Sle, Sle, Sle, Coo}}},
                                  {{"Line 3 Paid:50", 50}, {"Scatter Paid:45", 45}},
                                  false,
                                  false,
                                  2},
                      OutcomeCase{"6 five scatters",
                                  6,
                                  {54, 54, 54, 54, 54},
                                  {{{Sca, Sca, Sca, Sca, Sca}, {Kni, How, Kni, How, Kni}, {Sle, Sle, Sle, Sle, Sle}}},
                                  {{"Line 3 Paid:125", 125}, {"Scatter Paid:270", 270}},
                                  false,
                                  false,
                                  3}));

TEST(VideoSlotPomfrettTest, OtherOutcomesDrawAStop) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    for (int outcome : {0, 1, 7}) {
        m->SetForcedOutcome(outcome);
        std::set<int> seen;
        // An outcome that pinned reel 1 would leave a single stop in the set. If the 64 stops were
        // equally likely, 200 draws would meet about 61 of them, so a floor of 20 leaves wide room
        // for chance.
        for (int i = 0; i < 200; ++i)
            seen.insert(m->GetForcedStop(0));
        EXPECT_GT(seen.size(), 20u) << outcome;
    }
}

namespace {

// One line's five symbols; the win worked out by hand from the pay table at 2 credits a line.
struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    int symbol; // -1: no win
    // Length of the paying run from the left, counting wilds that stand in for the symbol.
    int count;
    int amount;
    int achievement; // -1: none
};

void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class PomfrettLineTest : public ::testing::TestWithParam<LineCase> {};

} // namespace

TEST_P(PomfrettLineTest, TheLinePaysTheLargerOfTheRunAndTheLeadingWilds) {
    const LineCase& c = GetParam();
    // Declared before the driver, so it is destroyed after it. Swapping the two would end the
    // store while the driver still exists.
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 1);
    m->ClearWinList();
    m->EvaluateLine(std::vector<int32_t>(c.symbols.begin(), c.symbols.end()), 6);
    if (c.symbol < 0) {
        EXPECT_TRUE(m->GetWins().empty());
    } else {
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.kind, WinKindPayline);
        EXPECT_EQ(w.line, 6);
        // The record names only the symbol that was paid, not the wilds that helped: W W Bag Bag
        // is listed as Bag with a count of 4.
        EXPECT_EQ(w.symbols, std::vector<int32_t>{c.symbol});
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(w.amount, c.amount);
        EXPECT_EQ(w.text, "Line 7 Paid:" + FormatMoney(c.amount, MoneyFormatUnitsNoSymbol));
    }
    // Checks both directions at once: the expected achievement must be earned and the other
    // fifteen must not. With -1 no index matches, so none of the sixteen may be earned.
    for (int a = 0; a < 16; ++a)
        EXPECT_EQ(Earned(driver, a), a == c.achievement) << "achievement " << a;
}

// In the first case the two leading wilds alone would pay 20, but as Bag they make four at 150 x 2
// = 300, so the run wins. A scatter ends the run and no wild replaces it, which leaves W W Sca
// with its 20. Four wilds before Coo show the opposite choice: 400 for the wilds is taken over
// five Coo. Bag W Sca reaches only two Bag, which pay nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, PomfrettLineTest,
    ::testing::Values(LineCase{"W W Bag Bag Cookbook four Bag", {W, W, Bag, Bag, Coo}, Bag, 4, 300, 2},
                      LineCase{"W W W Sleep Sleep five Sleep", {W, W, W, Sle, Sle}, Sle, 5, 250, 13},
                      LineCase{"W W Scatter two wilds", {W, W, Sca, Bag, Bag}, W, 2, 20, -1},
                      LineCase{"Bag W Scatter nothing", {Bag, W, Sca, Bag, Bag}, -1, 0, 0, -1},
                      LineCase{"W then bonus symbol nothing", {W, Bon, Bon, Bon, Coo}, -1, 0, 0, -1},
                      LineCase{"five wilds", {W, W, W, W, W}, W, 5, 2000, 8},
                      LineCase{"four wilds", {W, W, W, W, Coo}, W, 4, 400, 0},
                      LineCase{"five Binocs no achievement", {Bin, Bin, Bin, Bin, Bin}, Bin, 5, 250, -1},
                      LineCase{"three Reading", {Rea, W, Rea, How, Rea}, Rea, 3, 30, -1},
                      LineCase{"three free-spin symbols pay nothing", {Igb, Igb, Igb, Sle, Sle}, -1, 0, 0, -1},
                      LineCase{"three scatters pay nothing on a line", {Sca, Sca, Sca, Sle, Sle}, -1, 0, 0, -1}));

// At level 2 a 50-credit line (three Cookbook at 10 a line: 5 x 10) is paid 3 x 50 = 150 in free
// spins, without an achievement.
TEST(VideoSlotPomfrettTest, FreeSpinWinsAreMultipliedByTheLevelPlusOne) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(10, 1);
    m->SetInFreeSpins(true);
    m->SetCostumeLevel(2);
    m->ClearWinList();
    m->EvaluateLine({Coo, Coo, Coo, Bin, Bin}, 0);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 150);
    EXPECT_EQ(m->GetWins()[0].text, "Line 1 Paid:150");
    m->ClearWinList();
    m->EvaluateLine({Bag, Bag, Bag, Bag, Kni}, 0); // 150 x 10 x 3, four Bag: no achievement in free spins
    EXPECT_EQ(m->GetWins()[0].amount, 4500);
    // The range reaches past the line achievements to include number 20, the one for four scatters
    // that is tested below.
    for (int a = 0; a < 24; ++a)
        EXPECT_FALSE(Earned(driver, a)) << a;
    // Scatters too: four scatters pay 15 x the total bet (10) x 3.
    m->SetBetAndLines(2, 5);
    // Scatters count anywhere in the window, even with a gap on reel 3. Reels 1 and 2 share no
    // symbol but Sca and there is no wild, so no line can build a paying run and the scatter win
    // stands alone in the list.
    m->SetWindow({{{Sca, Sca, Kni, Sca, Sca}, {Kni, How, Kni, How, Kni}, {Coo, Rea, Bin, Bin, How}}});
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:450");
    EXPECT_FALSE(Earned(driver, 20));
    // The same window is evaluated again with the level raised but free spins off. The win must be
    // the plain 15 x 10 = 150; a level 5 multiplier would make it 900. The achievement had to be
    // checked as unearned before this evaluation, because this one earns it.
    m->SetInFreeSpins(false);
    m->SetCostumeLevel(5);
    m->RunEvaluation();
    EXPECT_EQ(m->GetWins()[0].amount, 150) << "outside free spins the level multiplies nothing";
    EXPECT_TRUE(Earned(driver, 20));
}

// The largest bet of the machine at the top level cannot pass the win record: 1000 x 5 x 6.
TEST(VideoSlotPomfrettTest, TheLargestFreeSpinLineFitsTheWinRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    // The bet comes from the machine, so the test follows if the limit changes. Five wilds pay
    // 1000 per credit, and level 5 multiplies by 5 + 1 = 6. An amount cut short in the record
    // would differ from the product.
    m->SetBetAndLines(m->GetMaxBetPerLine(), 25);
    m->SetInFreeSpins(true);
    m->SetCostumeLevel(5);
    m->ClearWinList();
    m->EvaluateLine({W, W, W, W, W}, 0);
    EXPECT_EQ(m->GetWins()[0].amount, 1000 * m->GetMaxBetPerLine() * 6);
}

TEST(VideoSlotPomfrettTest, TheSpinMessageIsTheTitleOrGoodLuck) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(m->GetSpinMessage());
    // Comparing whole sets demands that both messages turn up within 300 draws and that no third
    // one does.
    EXPECT_EQ(seen, (std::set<std::string>{"Pomfrett", "Good Luck"}));
}

TEST(VideoSlotPomfrettTest, NoCounterLoopPlaysTwiceInARowAndBigWinsTakeTheJackStingers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    std::string last;
    std::set<std::string> loops;
    for (int i = 0; i < 200; ++i) {
        // With 1 credit on 25 lines the total bet is 25, so this win of 600 is 24 times the bet,
        // the last whole multiple below the first jack stinger.
        m->SetPendingWin(24 * 25);
        m->PlayWinStinger();
        // A copy rather than a reference, so the name survives when the next stinger overwrites
        // the counter's state.
        const std::string loop = m->Counter().loopSoundName;
        EXPECT_NE(loop, last) << "win " << i;
        EXPECT_EQ(m->Counter().endSoundName, "../../Slots/Quessaly/Pomfrett/Sounds/PomfrettStinger.ogg");
        EXPECT_DOUBLE_EQ(m->Counter().loopLength, 325.0);
        last = loop;
        loops.insert(loop);
    }
    // Six different loops over 200 wins show that avoiding a repeat does not shut any of them out.
    // The check for number 6 then ties the highest file name to the set.
    EXPECT_EQ(loops.size(), 6u);
    EXPECT_EQ(loops.count("../../Slots/Quessaly/Pomfrett/Sounds/PomfrettCounterLoop6.ogg"), 1u);
    // Exactly 25 times the bet already takes the small jack sounds, so the limit is inclusive: 625
    // has them and 600 above does not.
    m->SetPendingWin(25 * 25);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().loopSoundName, "../../Slots/Quessaly/Pomfrett/Sounds/PomfrettSmallJackLoop.ogg");
    EXPECT_DOUBLE_EQ(m->Counter().loopLength, 571.0);
    // At 100 times the bet, 2500 credits, the large jack sounds take over, with a loop length of
    // 500 in place of the small jack's 571.
    m->SetPendingWin(100 * 25);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().endSoundName, "../../Slots/Quessaly/Pomfrett/Sounds/PomfrettLargeJackStinger.ogg");
    EXPECT_DOUBLE_EQ(m->Counter().loopLength, 500.0);
}
