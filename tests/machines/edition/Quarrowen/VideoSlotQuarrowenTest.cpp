// The Quarrowen machine's base game: the committed strips of the four sets (counts typed here apart
// from the tables, the bonus and scatter spacing, the derived Dream free-spin set), line
// and scatter pays on windows set cell by cell, the free-spin awards, the developer's outcomes and
// the counter stinger.
#include "machines/edition/Quarrowen/VideoSlotQuarrowen.h"

#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/edition/Quarrowen/QuarrowenProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotQuarrowenTables;

using namespace QuarrowenTesting;

namespace {

using Counts = std::array<std::array<int, 5>, 11>; // [symbol][reel]

// The counts per symbol and reel of each set, typed apart from the machine's tables.
const Counts MainReal = {{{4, 5, 5, 6, 5},
                          {5, 0, 5, 0, 5},
                          {4, 7, 5, 5, 5},
                          {9, 9, 9, 9, 9},
                          {4, 4, 5, 5, 5},
                          {7, 8, 5, 7, 6},
                          {9, 9, 8, 9, 9},
                          {2, 3, 3, 3, 2},
                          {9, 9, 9, 9, 9},
                          {9, 8, 8, 9, 7},
                          {2, 2, 2, 2, 2}}};
// Rows are symbols 0 to 10 and columns are reels 1 to 5. Each column adds up to the 64 stops of
// its reel, so a symbol gained must be paid for by another: reel 1 is 5+5+4+9+5+7+8+2+8+8+3 = 64.
// Against the main Real set the last row grows from 2 on each reel to 3, 4, 5, 4 and 3.
const Counts MainDream = {{{5, 5, 6, 6, 5},
                           {5, 0, 5, 0, 5},
                           {4, 7, 5, 5, 5},
                           {9, 8, 7, 9, 8},
                           {5, 5, 5, 6, 5},
                           {7, 8, 5, 7, 6},
                           {8, 8, 8, 8, 9},
                           {2, 3, 3, 3, 2},
                           {8, 8, 8, 8, 9},
                           {8, 8, 7, 8, 7},
                           {3, 4, 5, 4, 3}}};
// The columns again add up to 64. These numbers are also the base of FreeDreamCounts, so a change
// here moves the expected counts of both free-spin sets.
const Counts FreeReal = {{{4, 5, 5, 6, 5},
                          {5, 0, 5, 0, 5},
                          {4, 7, 4, 4, 5},
                          {9, 9, 9, 9, 9},
                          {4, 4, 5, 5, 5},
                          {7, 7, 5, 7, 6},
                          {9, 9, 8, 9, 9},
                          {2, 3, 3, 3, 2},
                          {9, 9, 8, 9, 9},
                          {9, 8, 9, 9, 7},
                          {2, 3, 3, 3, 2}}};

// Starts from the free-spin Real counts and moves one stop on each of reels 1, 3 and 5 to Wi,
// taken from Te on the first two and from LB on the last. On reel 1 Te drops from 9 to 8 while Wi
// rises from 2 to 3, so the column still adds up to 64.
Counts FreeDreamCounts() {
    Counts c = FreeReal;
    c[Te][0] = 8;
    c[Wi][0] = 3;
    c[Te][2] = 8;
    c[Wi][2] = 4;
    c[LB][4] = 8;
    c[Wi][4] = 3;
    return c;
}

// Pairs a strip set with its expected counts. The strips member points at the first reel's row in
// the machine's own table, so strips[r][i] reads stop i of reel r without a copy, while counts is
// indexed the other way round, symbol first and then reel.
struct SetCase {
    const char* name;
    const int32_t (*strips)[T::StripLength];
    Counts counts;
};

std::vector<SetCase> AllSets() {
    return {{"main Real", T::MainStrips[0], MainReal},
            {"main Dream", T::MainStrips[1], MainDream},
            {"free-spin Real", T::FreeSpinStrips[0], FreeReal},
            {"free-spin Dream", T::FreeSpinStrips[1], FreeDreamCounts()}};
}

// Evaluates a single line from its five symbols, without a window, and returns the amount of the
// first win record, or 0 when there is none. The list is cleared first, because a record left from
// an earlier call would otherwise be taken for this line's win. The records stay in the machine
// afterwards, so a caller can go on to check their symbol, count and text.
int Win(QuarrowenProbe& m, const std::array<int, 5>& line, int lineIndex = 0) {
    m.ClearWinList();
    m.EvaluateLine(std::vector<int32_t>(line.begin(), line.end()), lineIndex);
    return m.GetWins().empty() ? 0 : m.GetWins()[0].amount;
}

} // namespace

TEST(VideoSlotQuarrowenTest, EverySetHasTheCountsOfItsReels) {
    for (const SetCase& set : AllSets()) {
        for (int r = 0; r < 5; ++r) {
            int counts[11] = {};
            for (int i = 0; i < 64; ++i) {
                const int s = set.strips[r][i];
                // These must stop the test rather than just note a failure, since the value is
                // used next as an index into the 11 counters.
                ASSERT_GE(s, 0);
                ASSERT_LT(s, 11);
                ++counts[s];
            }
            for (int s = 0; s < 11; ++s)
                EXPECT_EQ(counts[s], set.counts[static_cast<size_t>(s)][static_cast<size_t>(r)])
                    << set.name << " reel " << r + 1 << " symbol " << s;
        }
    }
}

// Three neighbouring stops are what a reel shows in the window, so a reel can add at most one
// scatter and one bonus symbol to a result. Checking from all 64 stops with a wrap covers the seam
// too: from stop 63 the window holds stops 63, 0 and 1.
TEST(VideoSlotQuarrowenTest, BonusOnReelsOneThreeFiveAndNeverTwoOfAKindInThreeStops) {
    for (const SetCase& set : AllSets()) {
        for (int r = 0; r < 5; ++r) {
            for (int i = 0; i < 64; ++i) {
                if (r == 1 || r == 3) {
                    EXPECT_NE(set.strips[r][i], Bo) << set.name << " reel " << r + 1;
                }
                int bonus = 0;
                int scatter = 0;
                for (int k = 0; k < 3; ++k) {
                    const int s = set.strips[r][(i + k) % 64];
                    bonus += s == Bo;
                    scatter += s == Sc;
                }
                EXPECT_LE(bonus, 1) << set.name << " reel " << r + 1 << " stops from " << i;
                EXPECT_LE(scatter, 1) << set.name << " reel " << r + 1 << " stops from " << i;
            }
        }
    }
}

TEST(VideoSlotQuarrowenTest, TheDreamFreeSpinSetDiffersInThreeStopsTurnedWild) {
    int differences = 0;
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 64; ++i) {
            // The sets are compared stop by stop at equal positions, so a strip with the right
            // counts but a shifted order would show up here as extra differences. The symbol
            // checks then fix what each changed stop was before and after.
            if (T::FreeSpinStrips[0][r][i] == T::FreeSpinStrips[1][r][i]) continue;
            ++differences;
            EXPECT_EQ(T::FreeSpinStrips[1][r][i], Wi);
            EXPECT_EQ(T::FreeSpinStrips[0][r][i], r == 4 ? LB : Te) << "reel " << r + 1;
            EXPECT_TRUE(r == 0 || r == 2 || r == 4);
        }
    EXPECT_EQ(differences, 3);
}

// The count test cannot see two stops changing places, so this reel is written out in full. Its
// order matters elsewhere too: symbol 1 at stop 1 is the bonus symbol that a forced stop of 0
// brings into the middle row.
TEST(VideoSlotQuarrowenTest, TheFirstReelOfTheMainRealSetIsTheDecidedOrder) {
    const int expected[64] = {3,  1, 6, 8, 9, 5, 0, 2, 4, 3, 6, 8, 9, 1, 5, 10, 3, 7, 6, 8, 9, 0,
                              5,  2, 4, 3, 1, 6, 8, 9, 5, 3, 6, 8, 9, 0, 2, 4,  3, 1, 6, 8, 9, 5,
                              10, 3, 6, 8, 9, 7, 5, 3, 1, 6, 8, 9, 0, 2, 4, 5,  3, 6, 8, 9};
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(T::MainStrips[0][0][i], expected[i]) << "stop " << i;
}

TEST(VideoSlotQuarrowenTest, TheMachineLoadsTheSetsOfItsWorld) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<QuarrowenProbe>();
        ASSERT_TRUE(driver.Load());
        const int set = world == DreamWorld ? 1 : 0;
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i)
                ASSERT_EQ(m->GetReelStrip(r, i), T::MainStrips[set][r][i]) << world;
        // Loading the free-spin strips replaces what GetReelStrip returns, so the main set has to
        // be compared before this call. The same set index then applies to both tables.
        m->LoadFreeSpinReelStrips();
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i)
                ASSERT_EQ(m->GetReelStrip(r, i), T::FreeSpinStrips[set][r][i]) << world;
        EXPECT_EQ(GetStatsRecordSize(VideoSlotQuarrowen::GameId), VideoSlotQuarrowen::StatsRecordSize);
        EXPECT_EQ(m->GetLinesPlayed(), 0) << "no credits in play: no line played yet";
    }
}

// Outcome 2 puts the stop in row 1 (0 on reels 1, 2, 3 and 5, 4 on reel 4): a Bonus symbol shows on
// reels 1, 3 and 5 of every set, and through the keys the boat bonus opens.
TEST(VideoSlotQuarrowenTest, DeveloperOutcomeTwoStartsTheBoatBonus) {
    for (const SetCase& set : AllSets()) {
        const int stops[5] = {0, 0, 0, 4, 0};
        // Reels 2 and 4 are skipped because they carry no bonus symbol in any set. The strips are
        // checked by themselves first, so a strip edit that breaks the forced outcome fails here
        // with its set and reel named, before a machine is run.
        for (int r : {0, 2, 4}) {
            int shown = 0;
            for (int row = 0; row < 3; ++row)
                shown += set.strips[r][(stops[r] + row) % 64] == Bo;
            EXPECT_EQ(shown, 1) << set.name << " reel " << r + 1;
        }
    }
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<QuarrowenProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetForcedOutcome(2);
        const int expected[5] = {0, 0, 0, 4, 0};
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(m->GetForcedStop(r), expected[r]);
        ASSERT_TRUE(driver.Insert("20"));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        // The frame limit turns a bonus that never opens into a failure of the next check instead
        // of an endless loop.
        for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGame; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseBonusGame) << "world " << world;
        EXPECT_EQ(m->GetFeatureState(), VideoSlotQuarrowen::BonusAwaitingSpin);
        EXPECT_EQ(m->CountBoatsAfloat(), 8);
    }
}

TEST(VideoSlotQuarrowenTest, OtherOutcomesFixTheirReelsOrDrawAStop) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    // The first row belongs to outcome 3 and the second to outcome 4. A reel marked -1 has no stop
    // checked here.
    const int fixed[2][5] = {{7, 5, -1, 7, -1}, {3, 0, 3, 0, -1}};
    for (int outcome = 3; outcome <= 4; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int r = 0; r < 5; ++r)
            if (fixed[outcome - 3][r] >= 0) {
                EXPECT_EQ(m->GetForcedStop(r), fixed[outcome - 3][r]);
            }
    }
    for (int outcome : {0, 1, 5}) {
        m->SetForcedOutcome(outcome);
        std::set<int> seen;
        // Repeated calls must give varied stops for these outcomes. Over 20 different values in
        // 200 calls is a loose bound: even draws from 64 stops would give about 61, so chance
        // should not fail the test.
        for (int i = 0; i < 200; ++i)
            seen.insert(m->GetForcedStop(0));
        EXPECT_GT(seen.size(), 20u) << outcome;
    }
}

namespace {

// One line's five symbols; the win worked out by hand at 1 credit a line.
struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    int symbol; // -1: no win
    int count;
    int amount;
};

} // namespace

TEST(VideoSlotQuarrowenTest, LinesPayTheLargerOfTheSymbolRunAndTheLeadingWilds) {
    // In "wild wild boat boat marlin" the wilds extend the boats to four of a kind for 200, which
    // beats the 10 that two wilds pay alone. With two wilds before a single marlin it is the
    // wilds' 10 that is recorded. A run starts at reel 1 and a wild does not stand in for a
    // scatter or bonus symbol, so the three boats behind a scatter earn nothing.
    const LineCase cases[] = {
        {"five wilds", {Wi, Wi, Wi, Wi, Wi}, Wi, 5, 3500},
        {"wild wild boat boat marlin", {Wi, Wi, Bt, Bt, Ma}, Bt, 4, 200},
        {"a lone wild before a scatter", {Wi, Sc, Bt, Bt, Bt}, -1, 0, 0},
        {"two boats", {Bt, Bt, Ma, Sg, Te}, Bt, 2, 5},
        {"two large boats", {LB, LB, Ma, Sg, Te}, -1, 0, 0},
        {"three wilds then a seagull", {Wi, Wi, Wi, Sg, Ma}, Wi, 3, 100},
        {"wild inside a keeper run", {LK, Wi, LK, Ma, Ma}, LK, 3, 15},
        {"bonus symbols pay nothing", {Bo, Wi, Bo, Ma, Bo}, -1, 0, 0},
        {"wild then bonus", {Wi, Bo, Bo, Bo, Bo}, -1, 0, 0},
        {"wild run of two beats two marlins", {Wi, Wi, Ma, Sg, Sg}, Wi, 2, 10},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Win(*m, c.symbols, 4), c.amount);
        if (c.symbol < 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.symbols[0], c.symbol);
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(w.line, 4);
        EXPECT_EQ(w.text, "Line 5 Paid:" + FormatMoney(c.amount, MoneyFormatUnitsNoSymbol));
    }
    // The line bet multiplies the pay.
    m->SetBetAndLines(3, 20);
    // Four boats pay 200 at one credit, so a bet of 3 a line gives 600.
    EXPECT_EQ(Win(*m, {Wi, Wi, Bt, Bt, Ma}), 600);
}

TEST(VideoSlotQuarrowenTest, TwoScattersAnywherePayTwiceTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 20);
    // The window is given row by row with the five reels across. The scatters sit on reel 1 in the
    // top row and reel 4 in the middle row, so no run of neighbouring reels is needed. The total
    // bet is 2 x 20 = 40, and two scatters pay 2 x 40 = 80.
    m->SetWindow({{{Sc, Ma, Sg, Te, LK}, {Bu, Te, LB, Sc, Ma}, {Ma, Sg, Te, LB, Bu}}});
    // Returns a pointer into the machine's win list, or null when no scatter win was recorded. The
    // first result is therefore read in full before the next evaluation changes the list.
    auto scatterWin = [m]() -> const WinRecord* {
        for (const WinRecord& w : m->GetWins())
            if (w.kind == WinKindScatterAnywhere) return &w;
        return nullptr;
    };
    m->RunEvaluation();
    const WinRecord* two = scatterWin();
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->amount, 2 * 40);
    EXPECT_EQ(two->count, 2);
    EXPECT_EQ(two->text, "Scatter Paid:80");
    // Three anywhere: 3 times the total bet.
    m->SetWindow({{{Sc, Ma, Sg, Te, LK}, {Bu, Te, Sc, Sc, Ma}, {Ma, Sg, Te, LB, Bu}}});
    m->RunEvaluation();
    const WinRecord* three = scatterWin();
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->amount, 3 * 40);
}

TEST(VideoSlotQuarrowenTest, ThreeFourAndFiveScattersGiveSevenTenAndFifteenFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    // Each window adds one scatter to the one before: reels 1, 3 and 4, then reel 2, then reel 5.
    const std::array<std::array<int, 5>, 3> rows[] = {
        {{{Sc, Ma, Sc, Te, LK}, {Bu, Te, LB, Sg, Ma}, {Ma, Sg, Te, Sc, Bu}}},
        {{{Sc, Ma, Sc, Te, LK}, {Bu, Sc, LB, Sg, Ma}, {Ma, Sg, Te, Sc, Bu}}},
        {{{Sc, Ma, Sc, Te, LK}, {Bu, Sc, LB, Sg, Sc}, {Ma, Sg, Te, Sc, Bu}}},
    };
    const int spins[] = {7, 10, 15};
    for (int k = 0; k < 3; ++k) {
        // Flag and counter are put back for each window, so that it is judged as a new trigger
        // from zero and not as spins added to a running feature.
        m->SetInFreeSpins(false);
        m->SetFreeSpinsLeft(0);
        m->SetWindow(rows[k]);
        m->ClearWinList();
        EXPECT_TRUE(m->CheckFreeSpinsTrigger());
        EXPECT_EQ(m->GetFreeSpinsLeftForTest(), spins[k]);
        EXPECT_TRUE(m->GetWins().empty());
    }
    // Two are not enough; wilds do not count.
    m->SetWindow({{{Sc, Wi, Wi, Te, LK}, {Bu, Sc, LB, Sg, Wi}, {Ma, Sg, Te, Wi, Bu}}});
    m->SetFreeSpinsLeft(0);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeftForTest(), 0);
    // In free spins three more add seven and say so in a record of no amount.
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(4);
    m->SetWindow(rows[0]);
    m->ClearWinList();
    // The result is false although spins are added, because it reports a new trigger only. The
    // seven go on top of the four left, giving 11, so a caller must not read false as "nothing
    // awarded".
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeftForTest(), 11);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Spins Added:7");
    EXPECT_EQ(m->GetWins()[0].amount, 0);
    EXPECT_EQ(m->GetWins()[0].symbols[0], Sc);
}

TEST(VideoSlotQuarrowenTest, TheStingerFollowsTheWinOverTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    struct Case {
        int64_t win;
        const char* end;
        double loop;
    };
    // With a total bet of 20 the cases sit on both sides of the two limits: 499 is still below 25
    // times the bet and 500 reaches it, 1999 is below 100 times and 2000 reaches it.
    const Case cases[] = {{24 * 20 + 19, "QRWStinger.ogg", 500.0},
                          {25 * 20, "QRWSmallJackStinger.ogg", 571.0},
                          {99 * 20 + 19, "QRWSmallJackStinger.ogg", 571.0},
                          {100 * 20, "QRWLargeJackStinger.ogg", 674.0}};
    for (const Case& c : cases) {
        m->SetPendingWin(c.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->Counter().endSoundName, std::string(VideoSlotQuarrowen::SoundFolder) + c.end) << c.win;
        EXPECT_DOUBLE_EQ(m->Counter().loopLength, c.loop);
    }
    int last = -1;
    for (int i = 0; i < 30; ++i) {
        m->SetPendingWin(20);
        m->PlayWinStinger();
        EXPECT_NE(m->GetLastCounterLoop(), last) << "two counter loops in a row never repeat";
        last = m->GetLastCounterLoop();
    }
}

// Scatter landing sounds count only while three scatters are still possible; a reel whose bonus
// symbol plays its landing sound plays no scatter sound.
TEST(VideoSlotQuarrowenTest, ScatterLandingsCountWhileThreeAreStillPossible) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    struct Case {
        const char* name;
        std::array<std::array<int, 5>, 3> rows;
        int landings;
    };
    // A scatter sounds when those already landed, itself and the reels still to stop can make
    // three. With one on reel 1 and none up to reel 4, reel 5 could only bring the second, so the
    // count stays 1. With another on reel 4, reel 5 can be the third and all three count.
    const Case cases[] = {
        {"reel 4 without an earlier scatter", {{{Ma, Ma, Sg, Sc, Sc}, {Bu, Te, LB, Sg, Ma}, {Ma, Sg, Te, LB, Bu}}}, 0},
        {"one early scatter: reel 5 alone does not sound",
         {{{Sc, Ma, Sg, Ma, Sc}, {Bu, Te, LB, Sg, Ma}, {Ma, Sg, Te, LB, Bu}}},
         1},
        {"one early scatter carries reels 4 and 5",
         {{{Sc, Ma, Sg, Sc, Sc}, {Bu, Te, LB, Sg, Ma}, {Ma, Sg, Te, LB, Bu}}},
         3},
        {"two early scatters carry reel 5", {{{Sc, Sc, Sg, Ma, Sc}, {Bu, Te, LB, Sg, Ma}, {Ma, Sg, Te, LB, Bu}}}, 3},
        {"a bonus landing hides reel 1's scatter",
         {{{Sc, Ma, Sg, Ma, Ma}, {Bo, Te, LB, Sg, Ma}, {Ma, Sg, Te, LB, Bu}}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count must start again with each spin: the second case ends at 1 and the third
        // expects 3, not 4.
        m->OnSpinStarted();
        m->SetWindow(c.rows);
        // The reels are stopped from left to right, since whether a scatter still counts depends
        // on those landed before it.
        for (int r = 0; r < 5; ++r)
            m->PlayReelStopSound(r);
        EXPECT_EQ(m->GetScatterLandingCount(), c.landings);
    }
}
