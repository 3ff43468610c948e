// The Tessivar machine's strips, pays, scatter, sounds and achievements, checked against counts and
// wins worked out by hand from its tables and lines.
#include "machines/edition/Tessivar/VideoSlotTessivar.h"

#include "machines/shared/MachineStatsPages.h"
#include "progress/AchievementStore.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/edition/Tessivar/TessivarProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace T = VideoSlotTessivarTables;

using namespace TessivarTesting;

namespace {

// Stops of each symbol 0..10 on reels 1..5, as the machine's pay sheets give them.
using Counts = std::array<std::array<int, 11>, 5>;
// Each row adds up to the 64 stops of a strip, so moving a stop from one symbol to another changes
// two numbers in the row. The zeros in the second column are reels 2 and 4, which carry no Bonus.
const Counts RealCounts = {{{5, 5, 5, 9, 4, 9, 9, 7, 3, 6, 2},
                            {4, 0, 6, 10, 4, 10, 10, 9, 4, 6, 1},
                            {5, 5, 4, 9, 4, 9, 9, 5, 2, 11, 1},
                            {6, 0, 4, 9, 6, 9, 9, 7, 3, 10, 1},
                            {5, 6, 5, 9, 5, 7, 8, 5, 3, 9, 2}}};
// The dream world differs mostly in the last column, symbol 10: 14 stops over the five reels
// against 7 in the real world and 5 in free spins.
const Counts DreamCounts = {{{5, 5, 5, 8, 4, 8, 9, 7, 3, 7, 3},
                             {4, 0, 6, 10, 4, 9, 9, 9, 4, 6, 3},
                             {5, 5, 4, 9, 4, 8, 9, 6, 2, 9, 3},
                             {6, 0, 5, 9, 6, 7, 8, 7, 4, 9, 3},
                             {5, 6, 5, 9, 5, 7, 7, 6, 3, 9, 2}}};
const Counts FreeCounts = {{{5, 4, 6, 9, 4, 9, 9, 8, 3, 6, 1},
                            {4, 0, 6, 10, 4, 10, 10, 9, 4, 6, 1},
                            {5, 4, 5, 9, 4, 9, 9, 5, 2, 11, 1},
                            {6, 0, 4, 9, 6, 9, 9, 7, 3, 10, 1},
                            {5, 4, 5, 10, 5, 7, 9, 5, 3, 10, 1}}};

// Supplies an achievement store for the length of a test. The tests never use the object directly:
// Earned reaches a store through GetAchievementStore and fails when there is none. Declare it
// before the driver, so that it is destroyed after the driver and the machine can still reach it
// while shutting down.
class Achievements {
public:
    Achievements() { store_.SetProfileFolder(HeadlessMachineDriver::ProfileFolder); }

private:
    AchievementStore store_;
};

// EXPECT_NE records a failure but does not stop the test, so the return line checks the pointer
// again before using it. A missing store then reads as not earned.
bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    EXPECT_NE(store, nullptr);
    return store && store->IsEarned(driver.PlayerId(), VideoSlotTessivar::GameId, index);
}

// Tallies one strip. The flag is only ever set, never cleared, so the caller must pass it in as
// false. The reference to an array of StripLength makes the compiler reject a strip of another
// length.
std::array<int, 11> CountOf(const int32_t (&strip)[T::StripLength], bool& foreign) {
    std::array<int, 11> counts{};
    for (int32_t s : strip) {
        // The range check comes before the index: Wild is the highest symbol counted, and a value
        // outside the range would write past the 11 counters.
        if (s < 0 || s > Wild)
            foreign = true;
        else
            ++counts[static_cast<size_t>(s)];
    }
    return counts;
}

} // namespace

TEST(VideoSlotTessivarTest, IdentityLayoutAndRecordRegistration) {
    // This test asks before it starts a machine, so the size has to be known from registration
    // alone.
    EXPECT_EQ(GetStatsRecordSize(VideoSlotTessivar::GameId), VideoSlotTessivar::StatsRecordSize);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VideoSlotTessivar>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 263);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotTessivar");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_TRUE(m->IsWild(Wild));
    EXPECT_EQ(m->GetJackpotSymbol(), Wild);
    EXPECT_TRUE(m->IsScatter(Scatter));
    EXPECT_TRUE(m->IsFreeSpinSymbol(Bonus));
    // Bonus leads to free spins only. The roles this machine does not have answer -1, a value that
    // matches no symbol on the strips.
    EXPECT_FALSE(m->IsExtraFeatureSymbol(Bonus));
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    EXPECT_EQ(m->GetTextureName(Empty), "Tessivar/Gfx/Symbols/Empty.png");
    EXPECT_EQ(m->GetTextureName(TestTube), "Tessivar/Gfx/Symbols/TestTube.png");
    // The record merges as every one-feature record does and prints the shared free-spin page.
    RegisterMachineStatsPages();
    EXPECT_EQ(GetStatsPageFunction(VideoSlotTessivar::GameId), &BuildAmbrosethStatsPage);
    // The registration is global, so it is emptied again to keep it from reaching tests that run
    // later in the same process.
    ClearRegisteredStatsFunctions();
}

// On the committed tables: 64 stops, the counts of the pay sheets, Bonus only on reels 1, 3 and 5,
// no Empty and nothing outside the symbol set.
TEST(VideoSlotTessivarTest, StripsHoldTheCountsOfEachReelSetAndWorld) {
    // The strips pointer addresses the first reel of a set, so a world's main strips and the
    // single free-spin table can go through the same loop.
    struct Set {
        const char* name;
        const int32_t (*strips)[T::StripLength];
        const Counts* counts;
    };
    const Set sets[] = {{"real main", T::MainStrips[0], &RealCounts},
                        {"dream main", T::MainStrips[1], &DreamCounts},
                        {"free spins", T::FreeSpinStrips, &FreeCounts}};
    for (const Set& set : sets) {
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE(std::string(set.name) + " reel " + std::to_string(r + 1));
            bool foreign = false;
            const std::array<int, 11> counts = CountOf(set.strips[r], foreign);
            EXPECT_FALSE(foreign);
            EXPECT_EQ(counts, (*set.counts)[static_cast<size_t>(r)]);
            // The reel index starts at 0, so an even r means reel 1, 3 or 5. The comparison works
            // both ways: Bonus must be present there and absent on reels 2 and 4.
            EXPECT_EQ(counts[Bonus] > 0, r % 2 == 0);
        }
    }
    // What the machine loads is the table of its world, and the free-spin set in either world.
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer().InWorld(world));
        auto* m = driver.Start<VideoSlotTessivar>();
        ASSERT_TRUE(driver.Load());
        // The world is also the index into MainStrips below, so a machine that started in the
        // other world stops the test here instead of failing on strip cells.
        ASSERT_EQ(m->GetMoneyWorld(), world);
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i)
                ASSERT_EQ(m->GetReelStrip(r, i), T::MainStrips[world][r][i]);
        // This call replaces the strips the machine holds, so the main strips have to be compared
        // before it.
        m->LoadFreeSpinReelStrips();
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i)
                ASSERT_EQ(m->GetReelStrip(r, i), T::FreeSpinStrips[r][i]);
    }
}

// Developer outcome 2 shows a Bonus on reels 1, 3 and 5 in every set, whatever reels 2 and 4 draw.
TEST(VideoSlotTessivarTest, DeveloperOutcomeTwoShowsThreeBonusSymbols) {
    const int32_t(*sets[3])[T::StripLength] = {T::MainStrips[0], T::MainStrips[1], T::FreeSpinStrips};
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<TessivarProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetForcedOutcome(2);
    // Reels 2 and 4 may stop elsewhere on each draw, hence the repeats. The stops of one draw are
    // held against all three sets, because the same stop numbers have to work whichever strips are
    // loaded.
    for (int draw = 0; draw < 20; ++draw) {
        int stops[5];
        for (int r = 0; r < 5; ++r)
            stops[r] = m->GetForcedStop(r);
        // A stop is the strip index of the top visible row, so stop 3 shows cells 3, 4 and 5.
        // Moving a Bonus out of those cells in one of the tables breaks this outcome.
        EXPECT_EQ(stops[0], 3);
        EXPECT_EQ(stops[2], 3);
        EXPECT_EQ(stops[4], 3);
        // The modulo wraps the window round the end of the strip: stop 63 shows cells 63, 0 and 1.
        // The total must be exactly three, so a second Bonus in view fails as well.
        for (auto* strips : sets) {
            int bonus = 0;
            for (int r = 0; r < 5; ++r)
                for (int row = 0; row < 3; ++row)
                    bonus += strips[r][(stops[r] + row) % 64] == Bonus ? 1 : 0;
            EXPECT_EQ(bonus, 3);
        }
    }
    m->SetForcedOutcome(4);
    EXPECT_EQ(m->GetForcedStop(0), 10);
    EXPECT_EQ(m->GetForcedStop(3), 10);
}

// One line at 1 credit: the run rules and the larger of the symbol's and the leading wilds' pays.
TEST(VideoSlotTessivarTest, LineRules) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<TessivarProbe>();
    ASSERT_TRUE(driver.Load());
    struct Case {
        const char* name;
        std::vector<int32_t> symbols;
        int64_t expected;
    };
    // Wilds at the start can be read two ways. Wild, Wild, Wild, Beaker is four Beaker for 80 or
    // three wilds for 70, so 80 is paid; with Crystals in fourth place the wilds' 70 wins. Wilds
    // do not stand in for Scatter or Bonus. Two Electrode pay 5, but two Litmus pay nothing.
    const Case cases[] = {
        {"five wilds", {Wild, Wild, Wild, Wild, Wild}, 1000},
        {"two wilds and three Beaker", {Wild, Wild, Beaker, Beaker, Beaker}, 250},
        {"three wilds, Beaker, Crystals", {Wild, Wild, Wild, Beaker, Crystals}, 80},
        {"three wilds, Crystals, Rock", {Wild, Wild, Wild, Crystals, Rock}, 70},
        {"a scatter first pays nothing", {Scatter, Wild, Wild, Scatter, Scatter}, 0},
        {"wilds before a scatter", {Wild, Wild, Scatter, Rock, Rock}, 10},
        {"two Electrode", {Electrode, Electrode, Rock, Rock, Rock}, 5},
        {"Bonus pays nothing", {Bonus, Wild, Bonus, Wild, Bonus}, 0},
        {"wild in the middle", {Brain, Wild, Brain, Brain, Rock}, 75},
        {"Empty cells stop a run", {Litmus, Litmus, Empty, Litmus, Litmus}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m->EvaluateLineSymbols(c.symbols, 0, 1), c.expected);
    }
    // In free spins every line win is multiplied by the lab multiplier.
    m->SetInFreeSpins(true);
    m->SetLabMultiplier(4);
    EXPECT_EQ(m->EvaluateLineSymbols({Wild, Wild, Wild, Beaker, Crystals}, 0, 2), 80 * 2 * 4);
    // The multiplier is still 4 here, yet the next line expects 160 and not 640: it counts only
    // while free spins are on.
    m->SetInFreeSpins(false);
    EXPECT_EQ(m->EvaluateLineSymbols({Wild, Wild, Wild, Beaker, Crystals}, 0, 2), 80 * 2);
}

// Windows set cell by cell, 20 lines at 2 credits. Rows 1 and 3 are Empty, so besides line 1 (row 2)
// only lines 18 (2,2,1,2,2) and 19 (2,2,3,2,2) pay: their two leading wilds, 10 each.
TEST(VideoSlotTessivarTest, FixedWindowsPayTheLargerWin) {
    Achievements achievements;
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<TessivarProbe>();
    ASSERT_TRUE(driver.Load());
    using Win = std::tuple<int, int, int, int64_t, std::string>; // line, count, symbol, amount, text
    // Flattens the win records into tuples that compare in one step. Lines are stored from 0 and
    // shown from 1, and a record without symbols gives -1.
    auto winsOf = [m] {
        std::vector<Win> wins;
        for (const WinRecord& w : m->GetWins())
            wins.emplace_back(w.line + 1, w.count, w.symbols.empty() ? -1 : w.symbols[0], w.amount, w.text);
        return wins;
    };
    const std::array<int, 5> empties = {Empty, Empty, Empty, Empty, Empty};
    m->SetWindow({empties, {Wild, Wild, Wild, Beaker, Crystals}, empties});
    EXPECT_EQ(m->EvaluateWindow(2), 160 + 20 + 20);
    EXPECT_EQ(winsOf(), (std::vector<Win>{{1, 4, Beaker, 160, "Line 1 Paid:160"},
                                          {18, 2, Wild, 20, "Line 18 Paid:20"},
                                          {19, 2, Wild, 20, "Line 19 Paid:20"}}));
    EXPECT_TRUE(Earned(driver, 2)); // four Beaker
    m->SetWindow({empties, {Wild, Wild, Wild, Crystals, Rock}, empties});
    EXPECT_EQ(m->EvaluateWindow(2), 140 + 20 + 20);
    EXPECT_EQ(winsOf()[0], Win(1, 3, Wild, 140, "Line 1 Paid:140"));
    // The line does hold a run of four Crystals, counting the wilds, but it was paid as three
    // wilds. The achievement follows the win that was paid, not the longest run.
    EXPECT_FALSE(Earned(driver, 7)); // Crystals' four of a kind was not the win
}

// Scatters anywhere pay a multiple of the total bet: 2, 10 and 50 times for three, four and five or
// more; four and five award 20 and 21, six award nothing.
TEST(VideoSlotTessivarTest, ScattersPayTheTotalBetAndTheirAchievements) {
    struct Case {
        int scatters;
        int64_t factor;
        int achievement; // -1: none
        const char* text;
    };
    // The texts are for 20 lines at 3 credits, a total bet of 60: 2 x 60 = 120, 10 x 60 = 600 and
    // 50 x 60 = 3,000.
    const Case cases[] = {{2, 0, -1, ""},
                          {3, 2, -1, "Scatter Paid:120"},
                          {4, 10, 20, "Scatter Paid:600"},
                          {5, 50, 21, "Scatter Paid:3,000"},
                          {6, 50, -1, "Scatter Paid:3,000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scatters);
        // Store and driver belong to one case. The six-scatter case expects 20 and 21 to be
        // unearned although the cases before it earn them, so a shared store would fail it.
        Achievements achievements;
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        auto* m = driver.Start<TessivarProbe>();
        ASSERT_TRUE(driver.Load());
        // Scatters down reel 1 and then along row 2; the rest Empty, so no line pays.
        std::array<std::array<int, 5>, 3> window{};
        // The braces leave zeros in the window, and 0 is a real symbol on the strips. Without this
        // fill the lines would pay too and spoil the totals.
        for (auto& row : window)
            row.fill(Empty);
        // Pairs of row and reel, both from 0. The first three share reel 1, which shows that
        // scatters count one by one and not once per reel.
        const std::array<std::pair<int, int>, 7> cells = {{{0, 0}, {1, 0}, {2, 0}, {1, 2}, {1, 4}, {0, 3}, {2, 3}}};
        for (int i = 0; i < c.scatters; ++i)
            window[static_cast<size_t>(cells[static_cast<size_t>(i)].first)]
                  [static_cast<size_t>(cells[static_cast<size_t>(i)].second)] = Scatter;
        m->SetWindow(window);
        EXPECT_EQ(m->EvaluateWindow(3), c.factor * 20 * 3);
        // Two scatters leave no win record at all, so there is nothing to index. From three up the
        // size is asserted first, because the next lines read element 0.
        if (c.factor > 0) {
            ASSERT_EQ(m->GetWins().size(), 1u);
            EXPECT_EQ(m->GetWins()[0].text, c.text);
            // The record keeps the true number of scatters: six are reported as 6 although they
            // pay like five.
            EXPECT_EQ(m->GetWins()[0].count, c.scatters);
        }
        for (int index : {20, 21})
            EXPECT_EQ(Earned(driver, index), index == c.achievement) << index;
        // In free spins the multiplier applies and nothing is awarded.
        m->SetInFreeSpins(true);
        m->SetLabMultiplier(3);
        // Four scatters now give 10 x 60 x 3 = 1,800: the lab multiplier applies on top of the
        // total bet.
        EXPECT_EQ(m->EvaluateWindow(3), c.factor * 20 * 3 * 3);
        m->SetInFreeSpins(false);
    }
}

TEST(VideoSlotTessivarTest, FourAndFiveOfAKindAwardOnlyInTheBaseGame) {
    Achievements achievements;
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<TessivarProbe>();
    ASSERT_TRUE(driver.Load());
    // The free-spin evaluation has to come first. Once the base game has earned the achievement,
    // the check that free spins award nothing could no longer pass.
    m->SetInFreeSpins(true);
    m->EvaluateLineSymbols({Rock, Rock, Rock, Rock, Rock}, 0, 1);
    EXPECT_FALSE(Earned(driver, 4 + 8));
    m->SetInFreeSpins(false);
    m->EvaluateLineSymbols({Rock, Rock, Rock, Rock, Rock}, 0, 1);
    EXPECT_TRUE(Earned(driver, 4 + 8));
    // Five of a kind sits 8 above the four of a kind of the same symbol, here 12 and 4, and
    // earning it does not bring the lower one along.
    EXPECT_FALSE(Earned(driver, 4));
    m->EvaluateLineSymbols({Molecule, Wild, Molecule, Molecule, Beaker}, 0, 1);
    EXPECT_TRUE(Earned(driver, 6));
    m->EvaluateLineSymbols({TestTube, TestTube, TestTube, TestTube, Beaker}, 0, 1);
    // Covers the rest of the four and five of a kind range, which also shows that the four
    // TestTube just evaluated award nothing there.
    for (int index = 0; index < 16; ++index)
        if (index != 4 + 8 && index != 6) {
            EXPECT_FALSE(Earned(driver, index)) << index;
        }
}

TEST(VideoSlotTessivarTest, WinSoundsAndCounterLoops) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<TessivarProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = VideoSlotTessivar::SoundFolder;
    const std::array<int, 5> empties = {Empty, Empty, Empty, Empty, Empty};
    // The larger win's symbol gives the sound: Beaker x4 (80) over the wilds of lines 18 and 19.
    m->SetWindow({empties, {Wild, Wild, Wild, Beaker, Crystals}, empties});
    m->EvaluateWindow(1);
    EXPECT_EQ(m->GetWinSoundName(), folder + "TSVBeaker.ogg");
    m->SetWindow({empties, {Wild, Wild, Wild, Crystals, Rock}, empties});
    m->EvaluateWindow(1);
    EXPECT_EQ(m->GetWinSoundName(), folder + "TSVWild.ogg");
    // Small wins climb through the eight counter loops and stay on the last; a lost spin restarts.
    m->SetBetAndLines(1, 20);
    // The total bet is 20, so a pending win of 20 is one times the bet and counts as small. Wins 1
    // to 8 play loops 1 to 8, and wins 9 and 10 repeat loop 8.
    for (int win = 1; win <= 10; ++win) {
        m->SetPendingWin(20);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().loopSoundName,
                  folder + "TSVCounterLoop" + std::to_string(std::min(win, 8)) + ".ogg");
        EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + "TSVStinger.ogg");
    }
    m->OnSpinLost();
    EXPECT_EQ(m->GetCounterLoopIndex(), 0);
    struct Case {
        int64_t win;
        const char* end;
        const char* loop;
        double length;
    };
    // The sound depends on the win divided by the total bet: 50 times and up is large, 25 to 49 is
    // small jack, and 24 is an ordinary win. The order matters too: the last case expects loop 1,
    // so the three bigger wins before it must not have moved the loop index on from the lost spin.
    const Case cases[] = {{20 * 50, "TSVLargeJackStinger.ogg", "TSVLargeJackLoop.ogg", 500.0},
                          {20 * 49, "TSVSmallJackStinger.ogg", "TSVSmallJackLoop.ogg", 521.0},
                          {20 * 25, "TSVSmallJackStinger.ogg", "TSVSmallJackLoop.ogg", 521.0},
                          {20 * 24, "TSVStinger.ogg", "TSVCounterLoop1.ogg", 299.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        m->SetPendingWin(c.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + c.end);
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, folder + c.loop);
        EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, c.length);
    }
}
