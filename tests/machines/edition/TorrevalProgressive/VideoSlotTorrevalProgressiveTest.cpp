// The Torreval machine's base game: the strips of both money worlds (checked stop by stop where
// they differ), line and scatter pays on windows set cell by cell, the win multiplier, and the
// developer's outcomes with their windows, wins and triggers worked out by hand.
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"

#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "machines/edition/TorrevalProgressive/TorrevalProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

using namespace TorrevalTesting;

namespace {

// The first stops of every Real World reel, typed from the machine's strip table.
const int RealHead[5][8] = {{8, 1, 3, 6, 0, 3, 2, 7},
                            {8, 1, 3, 6, 0, 3, 2, 7},
                            {8, 1, 3, 6, 0, 3, 2, 7},
                            {8, 1, 3, 6, 0, 3, 2, 7},
                            {8, 1, 3, 6, 0, 3, 2, 7}};

// One stop at which the strips differ. Reel and stop both count from 0, and the two symbols are
// what each world shows there.
struct Replacement {
    int reel;
    int stop;
    int real;
    int dream;
};
// Every stop where the two worlds differ, with both symbols.
const Replacement DreamChanges[] = {{0, 52, Ac, Wi}, {1, 4, Ac, Wi}, {1, 29, Sc, Qu}, {2, 4, Ac, Wi},
                                    {2, 29, Sc, Wi}, {3, 4, Ac, Wi}, {3, 14, Ki, Wi}, {4, 35, Qu, Wi}};

} // namespace

// Two machines run side by side, one in each world, so their strips can be compared directly. The
// listed stops are checked by value and the rest against each other, so an unlisted difference
// fails as surely as a wrong listed one.
TEST(VideoSlotTorrevalProgressiveTest, TheWorldsShareTheStripsButForTheListedStops) {
    HeadlessMachineDriver real(HeadlessOptions::Undrawn().Developer().InWorld(RealWorld));
    auto* r = real.Start<TorrevalProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().Developer().InWorld(DreamWorld));
    auto* d = dream.Start<TorrevalProbe>();
    EXPECT_EQ(r->GetMaxLines(), 15);
    EXPECT_EQ(r->GetStripLength(), 64);
    for (int reel = 0; reel < 5; ++reel)
        for (int stop = 0; stop < 8; ++stop)
            EXPECT_EQ(r->GetReelStrip(reel, stop), RealHead[reel][stop]);
    // Collects the listed positions so that the last loop can leave them out. The eight entries
    // are distinct, so of 5 x 64 = 320 stops, 312 must be equal in both worlds.
    std::set<std::pair<int, int>> changed;
    for (const Replacement& c : DreamChanges) {
        EXPECT_EQ(r->GetReelStrip(c.reel, c.stop), c.real) << c.reel << " " << c.stop;
        EXPECT_EQ(d->GetReelStrip(c.reel, c.stop), c.dream) << c.reel << " " << c.stop;
        changed.insert({c.reel, c.stop});
    }
    for (int reel = 0; reel < 5; ++reel)
        for (int stop = 0; stop < 64; ++stop)
            if (!changed.count({reel, stop})) {
                EXPECT_EQ(r->GetReelStrip(reel, stop), d->GetReelStrip(reel, stop)) << reel << " " << stop;
            }
}

namespace {

// One middle-row window with the single win it should give. A symbol of -1 means that no win is
// expected, and the count and amount are then not looked at.
struct LineCase {
    // It also becomes the last part of the test's name, so it must be unique in the list and hold
    // only letters, digits and underscores.
    std::string name;
    std::array<int, 5> symbols;
    int multiplier;
    int symbol; // -1: no win
    int count;
    // The multiplier is already included: three Daggers pay 5, so the case with multiplier 3
    // expects 15, and five wilds at multiplier 4 expect 4 x 750 = 3000.
    int amount;      // at 1 credit a line, worked out from the pay table by hand
    int achievement; // -1: none expected
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const LineCase& c) {
    return os << c.name;
}

class TorrevalLineTest : public testing::TestWithParam<LineCase> {};

} // namespace

// A line that starts with wilds can be read two ways, and one record with the better pay is
// expected. Wild, Wild, Ace, Wild, King gives four Aces for 25, not two wilds for 5. Wild, Wild,
// Wild, Jack, Jack gives three wilds for 25, not five Jacks for 15.
TEST_P(TorrevalLineTest, TheLinePaysItsRunOrItsLeadingWilds) {
    const LineCase& c = GetParam();
    AchievementStore achievements;
    // The store is pointed at the driver's profile folder before the machine loads, because the
    // earned achievement is looked up in this store under the driver's player.
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1); // line 1 alone: the middle row
    // Only the middle row comes from the case. The rows above and below are filler, and with one
    // line played they are not on a paying line.
    m->SetWindow({{{Qu, Ki, Qu, Ki, Qu}, c.symbols, {Ja, Ne, Ja, Ne, Ja}}});
    // Must be set before the evaluation, since the amount recorded with the win already carries
    // the multiplier.
    m->SetMultiplier(c.multiplier);
    m->RunEvaluation();
    // The losing cases end here. They have no record to read, and the checks below take the first
    // one.
    if (c.symbol < 0) {
        EXPECT_TRUE(m->GetWins().empty());
        return;
    }
    // Exactly one record is wanted, so a line paying both its run and its leading wilds would
    // fail. Stopping here also keeps the next line from reading an empty list.
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& w = m->GetWins()[0];
    EXPECT_EQ(w.kind, WinKindPayline);
    EXPECT_EQ(w.symbols, std::vector<int32_t>{c.symbol});
    EXPECT_EQ(w.count, c.count);
    EXPECT_EQ(w.amount, c.amount);
    EXPECT_EQ(w.text, "Line 1 Paid:" + Grouped(c.amount));
    // With -1 nothing is checked, so such a case does not prove that no achievement was earned.
    if (c.achievement >= 0) {
        EXPECT_TRUE(achievements.IsEarned(driver.PlayerId(), VideoSlotTorrevalProgressive::GameId, c.achievement));
    }
}

// The scatter cases mark where a run ends. Two wilds before a scatter pay as two wilds, 5 credits,
// though Aces follow. A scatter in first place leaves the line without a win, even with four wilds
// behind it.
INSTANTIATE_TEST_SUITE_P(
    Lines, TorrevalLineTest,
    testing::Values(LineCase{"WildWildAceWildKing_AceFour", {Wi, Wi, Ac, Wi, Ki}, 1, Ac, 4, 25, 5},
                    LineCase{"WildWildWildJackJack_WildsThree", {Wi, Wi, Wi, Ja, Ja}, 1, Wi, 3, 25, -1},
                    LineCase{"FiveWilds", {Wi, Wi, Wi, Wi, Wi}, 1, Wi, 5, 750, 8},
                    LineCase{"ParrotPairPays", {Pa, Pa, Ki, Qu, Ja}, 1, Pa, 2, 2, -1},
                    LineCase{"FiveNecklaces", {Ne, Ne, Ne, Ne, Ne}, 1, Ne, 5, 125, 10},
                    LineCase{"AScatterRunNeverPays", {Sc, Wi, Sc, Ac, Ac}, 1, -1, 0, 0, -1},
                    LineCase{"AWildDoesNotExtendAScatter", {Sc, Wi, Wi, Wi, Wi}, 1, -1, 0, 0, -1},
                    LineCase{"LeadingWildsStopAtAScatter", {Wi, Wi, Sc, Ac, Ac}, 1, Wi, 2, 5, -1},
                    LineCase{"TwoMasksPayNothing", {Ma, Ma, Ki, Ac, Ac}, 1, -1, 0, 0, -1},
                    LineCase{"MultiplierThreeTriplesTheLine", {Da, Da, Da, Ki, Ki}, 3, Da, 3, 15, -1},
                    LineCase{"MultiplierFourOnFiveWilds", {Wi, Wi, Wi, Wi, Wi}, 4, Wi, 5, 3000, 8}),
    [](const testing::TestParamInfo<LineCase>& p) { return p.param.name; });

TEST(VideoSlotTorrevalProgressiveTest, ScattersPayTheTotalBetAndSixPayAsFiveWithoutAchievement) {
    struct Case {
        int scatters;
        int amount; // 15 lines at 2 credits: the total bet is 30
        int achievement;
    };
    // With a total bet of 30, three scatters pay 2 x 30 = 60, four pay 8 x 30 = 240 and five pay
    // 40 x 30 = 1200. Six pay the same 1200, but the achievements for four and five must both stay
    // unearned.
    const Case cases[] = {{2, 0, -1}, {3, 60, -1}, {4, 240, 20}, {5, 1200, 21}, {6, 1200, -1}};
    // Each count gets its own driver and store. The last case asserts that achievements 20 and 21
    // are missing, and the two cases before it have just earned them.
    for (const Case& c : cases) {
        // Adds the scatter count to any failure message, since all five cases share the same
        // lines.
        SCOPED_TRACE(c.scatters);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        auto* m = driver.Start<TorrevalProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(2, 15);
        // Queens and Jacks that make no line, the scatters put in cell by cell.
        std::array<std::array<int, 5>, 3> window{{{Qu, Ja, Qu, Ja, Qu}, {Ja, Qu, Ja, Qu, Ja}, {Qu, Ja, Qu, Ja, Qu}}};
        // Pairs of reel and row, filled in order. The first five put one scatter on each reel. The
        // sixth goes to the bottom of the first reel, which already has one at the top, because
        // six scatters cannot fit on five reels otherwise.
        const int cells[6][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}, {0, 2}};
        for (int i = 0; i < c.scatters; ++i)
            window[static_cast<size_t>(cells[i][1])][static_cast<size_t>(cells[i][0])] = Sc;
        m->SetWindow(window);
        m->RunEvaluation();
        // Summed rather than read from one record, so two scatters, which give no scatter record,
        // simply leave it at 0.
        int64_t scatterPaid = 0;
        for (const WinRecord& w : m->GetWins())
            if (w.kind == WinKindScatterAnywhere) {
                scatterPaid += w.amount;
                EXPECT_EQ(w.text, "Scatter Paid:" + Grouped(c.amount));
            }
        EXPECT_EQ(scatterPaid, c.amount);
        if (c.achievement >= 0) {
            EXPECT_TRUE(achievements.IsEarned(driver.PlayerId(), VideoSlotTorrevalProgressive::GameId, c.achievement));
        }
        // These two checks separate six from five: the pay alone is the same 1200 and could not
        // tell them apart.
        if (c.scatters == 6) {
            EXPECT_FALSE(achievements.IsEarned(driver.PlayerId(), VideoSlotTorrevalProgressive::GameId, 20));
            EXPECT_FALSE(achievements.IsEarned(driver.PlayerId(), VideoSlotTorrevalProgressive::GameId, 21));
        }
    }
}

namespace {

// A forced outcome in one world, with the window and pays it should lead to. The window follows
// from the stops: each stop is the top row's strip index and the next two indexes fill the rows
// below. Stop 4 in the Real World gives Ace, King, Jack.
struct OutcomeCase {
    std::string name;
    int world;
    int outcome;
    std::array<int, 5> stops; // the random reels pinned
    std::array<std::array<int, 5>, 3> window;
    int64_t lines; // line wins at 1 credit a line, 15 lines
    int64_t scatter;
    // True in the cases whose window holds at least three scatters, and false in the two that show
    // none.
    bool selectTrigger;
};

// Gives failure messages the case's name, as for the line cases.
std::ostream& operator<<(std::ostream& os, const OutcomeCase& c) {
    return os << c.name;
}

class TorrevalOutcomeTest : public testing::TestWithParam<OutcomeCase> {};

} // namespace

// The check goes in two steps. First the stops the machine forces are compared with the case, then
// the window is shown from the case's own stops and evaluated. That keeps the expected pays fixed
// even where the machine draws one of the reels.
TEST_P(TorrevalOutcomeTest, TheOutcomeShowsItsWindowAndPaysIt) {
    const OutcomeCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(c.world));
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetForcedOutcome(c.outcome);
    for (int r = 0; r < 5; ++r) {
        const int fixed = m->GetForcedStop(r);
        // Outcome 3 leaves the fourth reel to chance and outcome 4 the fifth, so their stops
        // cannot be compared. The case pins them at 4 and at 0 instead.
        if (c.outcome == 3 && r == 3) continue;
        if (c.outcome == 4 && r == 4) continue;
        EXPECT_EQ(fixed, c.stops[static_cast<size_t>(r)]) << "reel " << r + 1;
    }
    // Uses the case's stops, not the ones just returned. A drawn reel would otherwise change the
    // window from run to run.
    m->ShowStops(c.stops);
    for (int row = 0; row < 3; ++row)
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(m->Cell(r, row + 1), c.window[static_cast<size_t>(row)][static_cast<size_t>(r)])
                << "reel " << r + 1 << " row " << row + 1;
    // One credit on each of 15 lines makes the total bet 15, the base for the scatter pays: four
    // scatters pay 8 x 15 = 120 and three pay 2 x 15 = 30.
    m->SetBetAndLines(1, 15);
    m->RunEvaluation();
    // Every win that is not a payline win is added to the scatter sum, so an unexpected kind of
    // win would show up there as a wrong amount.
    int64_t lines = 0, scatter = 0;
    for (const WinRecord& w : m->GetWins())
        (w.kind == WinKindPayline ? lines : scatter) += w.amount;
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(scatter, c.scatter);
    EXPECT_EQ(m->CheckInGameBonusTrigger(), c.selectTrigger);
    EXPECT_FALSE(m->CheckBonusGameTrigger()) << "the meters are empty";
}

// The line sums add up as follows. Outcome 2 pays 5 + 3 = 8 in both worlds, since the Dream
// World's wild in the top row adds nothing. Outcome 3 pays 3 in the Real World and 15 + 3 + 40 +
// 40 = 98 in the Dream World, and outcome 4 pays 40 and 40 + 40 + 3 = 83. A changed strip stop or
// line pay means working these out again.
INSTANTIATE_TEST_SUITE_P(Outcomes, TorrevalOutcomeTest,
                         testing::Values(
                             // Dagger x3 on line 1 (5), King x3 on line 3 (3); four scatters pay 8 x 15.
                             OutcomeCase{"TwoReal",
                                         RealWorld,
                                         2,
                                         {0, 0, 0, 4, 0},
                                         {{{Sc, Sc, Sc, Ac, Sc}, {Da, Da, Da, Ki, Da}, {Ki, Ki, Ki, Ja, Ki}}},
                                         8,
                                         120,
                                         true},
                             OutcomeCase{"TwoDream",
                                         DreamWorld,
                                         2,
                                         {0, 0, 0, 4, 0},
                                         {{{Sc, Sc, Sc, Wi, Sc}, {Da, Da, Da, Ki, Da}, {Ki, Ki, Ki, Ja, Ki}}},
                                         8,
                                         120,
                                         true},
                             // Reel 4 pinned at 4: King x3 on line 8.
                             OutcomeCase{"ThreeReal",
                                         RealWorld,
                                         3,
                                         {4, 2, 4, 4, 4},
                                         {{{Ac, Ki, Ac, Ac, Ac}, {Ki, Pa, Ki, Ki, Ki}, {Ja, Ac, Ja, Ja, Ja}}},
                                         3,
                                         0,
                                         false},
                             // Jack x5 on line 3 (15), King x3 on line 8 (3), King x5 on lines 9 and 12 (40 each).
                             OutcomeCase{"ThreeDream",
                                         DreamWorld,
                                         3,
                                         {4, 2, 4, 4, 4},
                                         {{{Ac, Ki, Wi, Wi, Ac}, {Ki, Pa, Ki, Ki, Ki}, {Ja, Wi, Ja, Ja, Ja}}},
                                         98,
                                         0,
                                         false},
                             // Reel 5 pinned at 0: King x5 on line 3; three scatters pay 2 x 15.
                             OutcomeCase{"FourReal",
                                         RealWorld,
                                         4,
                                         {3, 0, 3, 0, 0},
                                         {{{Pa, Sc, Pa, Sc, Sc}, {Ac, Da, Ac, Da, Da}, {Ki, Ki, Ki, Ki, Ki}}},
                                         40,
                                         30,
                                         true},
                             // King x5 on lines 3 and 11, King x3 on line 7.
                             OutcomeCase{"FourDream",
                                         DreamWorld,
                                         4,
                                         {3, 0, 3, 0, 0},
                                         {{{Pa, Sc, Pa, Sc, Sc}, {Ac, Da, Wi, Da, Da}, {Ki, Ki, Ki, Ki, Ki}}},
                                         83,
                                         30,
                                         true}),
                         [](const testing::TestParamInfo<OutcomeCase>& p) { return p.param.name; });

TEST(VideoSlotTorrevalProgressiveTest, OtherOutcomesDrawTheirStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    // These are the outcomes without fixed stops, seen here through the first reel alone.
    for (int outcome : {0, 1, 5}) {
        m->SetForcedOutcome(outcome);
        // Starts empty for each outcome, so one that draws cannot hide another that keeps
        // returning the same stop.
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(m->GetForcedStop(0));
        // A fixed stop would leave a single value in the set. The bar is low on purpose: if all 64
        // stops were equally likely, 200 draws would show about 61 of them, so chance should not
        // fail the test.
        EXPECT_GT(seen.size(), 20u) << outcome;
    }
}

TEST(VideoSlotTorrevalProgressiveTest, TheSpinMessageDrawsOneOfThirteen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i)
        seen.insert(m->GetSpinMessage());
    // The whole set is compared, so a missing text fails as well as an extra one. Only the
    // different texts count, not how often each is drawn, and 400 draws leave little chance of
    // missing one.
    EXPECT_EQ(seen, (std::set<std::string>{"Good Luck", "Climb to the Top", "Don't fall off"}));
}

// Each call must pick a loop from 1 to 5 that differs from the one before. A loop may come back
// later, as only neighbouring picks are compared.
TEST(VideoSlotTorrevalProgressiveTest, TheSmallWinLoopNeverRepeatsTwiceInARow) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 15);
    // Lies outside 1 to 5, so the first pick has nothing to clash with.
    int last = -1;
    for (int i = 0; i < 50; ++i) {
        m->PlayWinStinger();
        EXPECT_NE(m->GetLastCounterLoop(), last);
        EXPECT_GE(m->GetLastCounterLoop(), 1);
        EXPECT_LE(m->GetLastCounterLoop(), 5);
        // Remembered only after the checks. Stored earlier, the pick would be compared with itself
        // and fail each time.
        last = m->GetLastCounterLoop();
    }
}
