// The Gallivrin machine's base game: the committed strips (the derived sets differ from the base
// set exactly at the stops typed here, the Mystery and the Bonus stand where they must), the
// developer's outcomes with their windows, wins and triggers worked out by hand (also in free
// spins), the line and scatter pays, and the spin message.
#include "machines/edition/Gallivrin/VideoSlotGallivrin.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "machines/edition/Gallivrin/GallivrinProbe.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace T = VideoSlotGallivrinTables;

using namespace GallivrinTesting;

namespace {

using Change = std::tuple<int, int, int>; // reel (1..5), stop, symbol

// Lists each stop where the two sets differ, with the symbol of the second set. Reels are counted
// from 1 and stops from 0. The order is by reel, then by stop, and the expected lists must keep
// it, since the vectors are compared element by element.
std::vector<Change> Differences(const int32_t (&from)[5][64], const int32_t (&to)[5][64]) {
    std::vector<Change> changes;
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 64; ++i)
            if (from[r][i] != to[r][i]) changes.emplace_back(r + 1, i, to[r][i]);
    return changes;
}

} // namespace

// Index 0 is the Real World and 1 the Dream World. All three derived sets are compared with the
// Real World base set, so a deliberate change to that set can alter every list here. A stop
// missing from a list fails just as an extra one does.
TEST(VideoSlotGallivrinTest, TheDerivedSetsDifferFromTheBaseSetAtTheirStopsOnly) {
    EXPECT_EQ(Differences(T::MainStrips[0], T::MainStrips[1]), (std::vector<Change>{{1, 13, BrP},
                                                                                    {1, 33, W},
                                                                                    {2, 3, BrP},
                                                                                    {2, 12, W},
                                                                                    {2, 21, W},
                                                                                    {3, 19, W},
                                                                                    {3, 28, W},
                                                                                    {3, 33, SwH},
                                                                                    {4, 21, W},
                                                                                    {5, 14, W}}));
    EXPECT_EQ(Differences(T::MainStrips[0], T::FreeSpinStrips[0]),
              (std::vector<Change>{{1, 13, StP}, {1, 17, BrP}, {1, 33, W}, {1, 50, W},  {2, 3, BrH},
                                   {2, 12, W},   {2, 21, W},   {2, 40, W}, {3, 7, SwP}, {3, 16, SwH},
                                   {3, 26, W},   {3, 28, Pho}, {3, 33, W}, {4, 3, BrH}, {4, 21, W},
                                   {4, 27, W},   {4, 40, W},   {5, 14, W}, {5, 24, W},  {5, 33, Pho}}));
    // Compared with the base set, not with the other free-spin set, so changes the two share are
    // typed twice. They can also disagree at one stop: stop 28 of reel 3 is a Photo in the Real
    // World's free spins and a Wild here.
    EXPECT_EQ(Differences(T::MainStrips[0], T::FreeSpinStrips[1]),
              (std::vector<Change>{{1, 8, Wol},  {1, 13, Wol}, {1, 16, SwH}, {1, 32, Mam}, {1, 33, W},   {1, 35, BrP},
                                   {1, 43, Mam}, {1, 50, W},   {2, 3, BrH},  {2, 4, Wol},  {2, 12, W},   {2, 13, BrP},
                                   {2, 21, W},   {2, 29, Mam}, {2, 40, W},   {3, 7, SwP},  {3, 12, Mam}, {3, 16, SwH},
                                   {3, 26, W},   {3, 28, W},   {3, 31, Wol}, {3, 33, W},   {4, 3, BrH},  {4, 7, Wol},
                                   {4, 21, W},   {4, 24, Mam}, {4, 27, W},   {4, 39, BrH}, {4, 40, W},   {5, 14, W},
                                   {5, 24, W}}));
    // Reel 5 of the base set as decided, typed apart from the table.
    const int reel5[64] = {12, 2, 7,  0, 2,  7,  9,  10, 5, 3,  12, 0,  9, 2,  9, 3, 9, 12, 1, 9, 7, 0,
                           10, 1, 5,  2, 10, 4,  8,  5,  9, 3,  9,  11, 0, 5,  3, 7, 6, 7,  1, 0, 8, 5,
                           0,  7, 10, 1, 8,  10, 11, 5,  8, 10, 6,  5,  8, 12, 1, 3, 6, 12, 2, 8};
    // The lists above only show how the sets differ from each other; the same slip made in all
    // four would pass them. This pins reel 5 of the base set to fixed values.
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(T::MainStrips[0][4][i], reel5[i]) << "stop " << i;
}

// The developer's outcomes rely on this: outcome 3 forces reel 5 to stop 27 whichever strips are
// loaded, so the Mystery has to stand there in all four sets.
TEST(VideoSlotGallivrinTest, TheMysteryStandsOnlyAtStop27OfReel5AndTheBonusOnlyOnReels135) {
    const int32_t(*sets[4])[64] = {T::MainStrips[0], T::MainStrips[1], T::FreeSpinStrips[0], T::FreeSpinStrips[1]};
    for (int set = 0; set < 4; ++set)
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i) {
                const int s = sets[set][r][i];
                // Symbols are numbered 0 to 12. The range is asserted first, so a wrong entry ends
                // the test at once.
                ASSERT_GE(s, 0);
                ASSERT_LT(s, 13);
                // The equality works both ways: it fails when the Mystery is missing from stop 27
                // of reel 5 and when it turns up anywhere else.
                EXPECT_EQ(s == Mys, r == 4 && i == 27) << "set " << set << " reel " << r + 1 << " stop " << i;
                // This check goes one way only: a Bonus may stand at any stop of reels 1, 3 and 5,
                // but never on reels 2 and 4, so one row can hold three of them at most.
                if (s == Bon) {
                    EXPECT_TRUE(r == 0 || r == 2 || r == 4) << "set " << set;
                }
            }
}

TEST(VideoSlotGallivrinTest, TheMachineLoadsTheSetsOfItsWorld) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<GallivrinProbe>();
        ASSERT_TRUE(driver.Load());
        const int index = world == DreamWorld ? 1 : 0;
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i)
                ASSERT_EQ(m->GetReelStrip(r, i), T::MainStrips[index][r][i]);
        // The free-spin strips replace the base strips in the same place, where GetReelStrip reads
        // them, so the base set has to be compared before this call. The machine picks the set by
        // its world.
        m->LoadFreeSpinReelStrips();
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 64; ++i)
                ASSERT_EQ(m->GetReelStrip(r, i), T::FreeSpinStrips[index][r][i]);
        EXPECT_EQ(m->GetPaylines().size(), 20u);
    }
}

namespace {

// A developer outcome: its fixed stops, the window with the other reels at stop 0 (read off the
// strips by hand), the wins on 20 lines at 1 credit, the triggers, in the base game or free spins.
struct OutcomeCase {
    const char* name;
    int outcome;
    bool freeSpins;
    std::array<int, 5> stops; // -1: drawn
    GallivrinProbe::Window window;
    std::vector<std::pair<std::string, int>> wins; // text, amount
    bool startsFreeSpins;
    int spinsAdded;
    bool startsHuffAndPuff;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside the
// struct. With it a failure shows the case's name in place of the raw bytes of the struct.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class GallivrinOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

} // namespace

// The steps follow a spin: forced stops, window, wins, then the two triggers. The wins are
// compared as a whole list, so an extra win or another order fails too.
TEST_P(GallivrinOutcomeTest, TheOutcomeShowsItsWindowWinsAndTrigger) {
    const OutcomeCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    // Free spins need their own strips, the flag and a wild type. Straw holds no wilds, so the
    // window stays as read off the strips. None of the stops shown in these cases is changed in
    // the free-spin sets, which is why both modes expect the same windows.
    if (c.freeSpins) {
        m->LoadFreeSpinReelStrips();
        m->SetInFreeSpins(true);
        m->SetStickyWildType(T::WildTypeStraw);
    }
    m->SetForcedOutcome(c.outcome);
    std::array<int, 5> shown{};
    for (int r = 0; r < 5; ++r) {
        // A drawn reel gives a random stop, so only the fixed ones are compared. For the window,
        // max turns the -1 of a drawn reel into stop 0, which makes the picture and its wins
        // repeatable.
        if (c.stops[static_cast<size_t>(r)] >= 0) {
            EXPECT_EQ(m->GetForcedStop(r), c.stops[static_cast<size_t>(r)]);
        }
        shown[static_cast<size_t>(r)] = std::max(c.stops[static_cast<size_t>(r)], 0);
    }
    // The stop itself shows in the top row and the next two below it: reel 5 at stop 27 shows
    // Mystery, StickPig, Photo from stops 27, 28 and 29.
    m->ShowStops(shown);
    EXPECT_EQ(m->GetWindow(), c.window);
    m->SetBetAndLines(1, 20);
    m->RunEvaluation();
    std::vector<std::pair<std::string, int>> wins;
    for (const WinRecord& w : m->GetWins())
        wins.emplace_back(w.text, w.amount);
    EXPECT_EQ(wins, c.wins);
    // The line wins are cleared here so that the list read after the trigger check holds only what
    // that check added.
    m->ClearWinList();
    const int before = m->FreeSpinsLeft();
    // True means that a new round starts. During free spins the same three Bonus symbols return
    // false and raise the spins left by ten, which is why the counter is read before the call.
    EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.startsFreeSpins);
    if (c.freeSpins) {
        EXPECT_EQ(m->FreeSpinsLeft() - before, c.spinsAdded);
        std::vector<std::pair<std::string, int>> added;
        for (const WinRecord& w : m->GetWins())
            added.emplace_back(w.text, w.amount);
        std::vector<std::pair<std::string, int>> expected;
        // The added spins are announced through the win list as an entry with an amount of 0, so
        // it shows a text without paying.
        if (c.spinsAdded > 0) expected.emplace_back("Spins Added:10", 0);
        EXPECT_EQ(added, expected);
    }
    // The Mystery starts huff-and-puff in the base game only. In free spins this must be false, as
    // the evaluation has already paid it as a win.
    EXPECT_EQ(m->CheckExtraFeatureTrigger(), c.startsHuffAndPuff);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, GallivrinOutcomeTest,
    ::testing::Values(OutcomeCase{"2 bonus symbols on reels 1 3 5",
                                  2,
                                  false,
                                  {3, -1, 3, -1, 3},
                                  {{{Bon, Wol, Bon, Wol, Bon}, {Pho, BrP, Pho, BrP, BrP}, {StH, StH, StH, StH, StH}}},
                                  {{"Line 3 Paid:125", 125}},
                                  true,
                                  0,
                                  false},
                      OutcomeCase{"3 the Mystery on reel 5",
                                  3,
                                  false,
                                  {-1, -1, -1, -1, 27},
                                  {{{Wol, Wol, Wol, Wol, Mys}, {BrP, BrP, BrP, BrP, StP}, {StH, StH, StH, StH, Pho}}},
                                  {{"Line 1 Paid:75", 75}, {"Line 2 Paid:150", 150}, {"Line 3 Paid:35", 35}},
                                  false,
                                  0,
                                  true},
                      OutcomeCase{"2 in free spins adds ten spins",
                                  2,
                                  true,
                                  {3, -1, 3, -1, 3},
                                  {{{Bon, Wol, Bon, Wol, Bon}, {Pho, BrP, Pho, BrP, BrP}, {StH, StH, StH, StH, StH}}},
                                  {{"Line 3 Paid:125", 125}},
                                  false,
                                  10,
                                  false},
                      OutcomeCase{"3 in free spins pays ten total bets",
                                  3,
                                  true,
                                  {-1, -1, -1, -1, 27},
                                  {{{Wol, Wol, Wol, Wol, Mys}, {BrP, BrP, BrP, BrP, StP}, {StH, StH, StH, StH, Pho}}},
                                  {{"Line 1 Paid:75", 75},
                                   {"Line 2 Paid:150", 150},
                                   {"Line 3 Paid:35", 35},
                                   {"Mystery Symbol Pays:200", 200}},
                                  false,
                                  0,
                                  false}));

TEST(VideoSlotGallivrinTest, TheOutcomesAwardTheirAchievementsOnlyOutsideFreeSpins) {
    // Declared ahead of the driver, so it is destroyed after it and is still there while the
    // driver shuts down.
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    m->ShowStops({0, 0, 0, 0, 27});
    m->SetBetAndLines(1, 20);
    // The free-spin evaluation has to come first: once the second one has earned the achievement,
    // it could no longer be shown that free spins award nothing.
    m->SetInFreeSpins(true);
    m->RunEvaluation();
    EXPECT_FALSE(Earned(driver, 3));
    m->SetInFreeSpins(false);
    m->RunEvaluation();
    EXPECT_TRUE(Earned(driver, 3)) << "BrickPig x4";
    EXPECT_TRUE(Earned(driver, 1)) << "Wolf x4";
    EXPECT_TRUE(Earned(driver, 6)) << "StickHouse x4";
}

// Reel 5 is the one to watch, since outcomes 2 and 3 both fix it, at stops 3 and 27. If the draw
// is even over the 64 stops, 200 draws show about 61 of them, so asking for more than 20 leaves
// ample room for chance while a fixed stop gives just 1.
TEST(VideoSlotGallivrinTest, OtherOutcomesDrawAStop) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    for (int outcome : {0, 1, 4}) {
        m->SetForcedOutcome(outcome);
        std::map<int, int> seen;
        for (int i = 0; i < 200; ++i)
            ++seen[m->GetForcedStop(4)];
        EXPECT_GT(seen.size(), 20u) << outcome;
    }
}

namespace {

// One line's five symbols; the win worked out by hand from the pay table at 2 credits a line.
struct LineCase {
    // The amount is for the whole line at 2 credits, so it is twice the pay for one credit. The
    // achievement is the only one of the 22 that the line may award.
    const char* name;
    std::array<int, 5> symbols;
    int symbol; // -1: no win
    int count;
    int amount;
    int achievement; // -1: none
};

void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class GallivrinLineTest : public ::testing::TestWithParam<LineCase> {};

} // namespace

TEST_P(GallivrinLineTest, TheLinePaysAsWorkedOutByHand) {
    const LineCase& c = GetParam();
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 20);
    m->RunLine(c.symbols);
    if (c.symbol < 0) {
        EXPECT_TRUE(m->GetWins().empty());
    } else {
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        // The win names the symbol that was paid, not the wild that stood in for it: W W Wolf Wolf
        // Wolf is recorded as Wolf with a count of 5.
        EXPECT_EQ(w.symbols, std::vector<int32_t>{c.symbol});
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(w.amount, c.amount);
        EXPECT_EQ(w.text, "Line 1 Paid:" + FormatMoney(c.amount, MoneyFormatUnitsNoSymbol));
    }
    // All 22 are checked, so an achievement awarded by mistake fails as well as a missing one.
    // With -1 no index matches, and none may be earned.
    for (int a = 0; a < 22; ++a)
        EXPECT_EQ(Earned(driver, a), a == c.achievement) << "achievement " << a;
}

// Leading wilds pay either as wilds or as the symbol after them, whichever is more. W W W Photo
// Photo: three wilds 150 against five Photos 100, so the wilds are paid. W W W MamaPig Photo: 150
// either way, and the tie goes to MamaPig, which brings its achievement. A wild never stands in
// for a Scatter, and a run must start on reel 1: Wolf Wolf Photo Wolf Wolf has only two.
INSTANTIATE_TEST_SUITE_P(
    Lines, GallivrinLineTest,
    ::testing::Values(LineCase{"W W Wolf Wolf Wolf pays Wolf x5", {W, W, Wol, Wol, Wol}, Wol, 5, 1000, 9},
                      LineCase{"W W W Photo Photo pays three wilds", {W, W, W, Pho, Pho}, W, 3, 150, -1},
                      LineCase{"W W W MamaPig Photo ties to MamaPig x4", {W, W, W, Mam, Pho}, Mam, 4, 150, 2},
                      LineCase{"W W W BrickPig BrickPig pays BrickPig x5", {W, W, W, BrP, BrP}, BrP, 5, 500, 11},
                      LineCase{"five wilds pay 4000", {W, W, W, W, W}, W, 5, 8000, 8},
                      LineCase{"W Scatter pays nothing", {W, Sca, Sca, Sca, Sca}, -1, 0, 0, -1},
                      LineCase{"Scatter W pays nothing", {Sca, W, W, W, Pho}, -1, 0, 0, -1},
                      LineCase{"Bonus and Mystery lines pay nothing", {Bon, Bon, Bon, Mys, Mys}, -1, 0, 0, -1},
                      LineCase{"two of a kind pays nothing", {Wol, Wol, Pho, Wol, Wol}, -1, 0, 0, -1},
                      LineCase{"StrawPig x4 awards 7", {SwP, SwP, W, SwP, Pho}, SwP, 4, 50, 7},
                      LineCase{"Photo x5 awards nothing", {Pho, Pho, Pho, Pho, Pho}, Pho, 5, 100, -1}));

// The windows hold 2, 3, 4, 5, 6 and 8 Scatters. On 40 credits three pay 3 times the bet (120),
// four 20 times (800) and five 90 times (3600); six and eight stay at 3600. A Scatter counts
// wherever it stands, even twice on one reel.
TEST(VideoSlotGallivrinTest, ScattersPayTimesTheTotalBetAndSixOrMorePayAsFive) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 20); // 40 credits in all
    const std::vector<std::pair<GallivrinProbe::Window, int>> cases = {
        {{{{Sca, Pho, Wol, BrH, Mam}, {Pho, Sca, StH, StP, SwP}, {BrP, SwH, Pho, Wol, Bon}}}, 0},
        {{{{Sca, Pho, Wol, BrH, Mam}, {Pho, Sca, StH, StP, SwP}, {BrP, SwH, Sca, Wol, Bon}}}, 120},
        {{{{Sca, Pho, Wol, BrH, Sca}, {Pho, Sca, StH, StP, SwP}, {BrP, SwH, Sca, Wol, Bon}}}, 800},
        {{{{Sca, Pho, Wol, Sca, Sca}, {Pho, Sca, StH, StP, SwP}, {BrP, SwH, Sca, Wol, Bon}}}, 3600},
        {{{{Sca, Pho, Sca, Sca, Sca}, {Pho, Sca, StH, StP, SwP}, {BrP, SwH, Sca, Wol, Bon}}}, 3600},
        {{{{Sca, Sca, Sca, Sca, Sca}, {Pho, Sca, StH, StP, SwP}, {BrP, SwH, Sca, Wol, Sca}}}, 3600},
    };
    for (const auto& c : cases) {
        m->SetWindow(c.first);
        // Without clearing, the pay of the earlier windows would be added to this one's sum.
        m->ClearWinList();
        m->EvaluateScatters();
        int64_t paid = 0;
        for (const WinRecord& w : m->GetWins()) {
            EXPECT_EQ(w.text, "Scatter Paid:" + FormatMoney(w.amount, MoneyFormatUnitsNoSymbol));
            paid += w.amount;
        }
        EXPECT_EQ(paid, c.second);
    }
    // Earned achievements stay earned, so these are checked once, after all the windows have been
    // evaluated.
    EXPECT_TRUE(Earned(driver, 20));
    EXPECT_TRUE(Earned(driver, 21));
}

// The message depends on one random draw taken modulo 13. Several draws share a text: 0, 7 and 12
// all give "Good Luck". Only the five draws listed are compared.
TEST(VideoSlotGallivrinTest, TheSpinMessageIsOneOfThirteenSlogans) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    std::map<uint32_t, std::string> expected = {
        {1, "Gallivrin"}, {2, "I'll Huff and I'll Puff!"}, {0, "Good Luck"}, {7, "Good Luck"}, {12, "Good Luck"}};
    for (int i = 0; i < 200; ++i) {
        // Seeded twice with the same value: the first time to see which draw the machine will get,
        // the second to put the generator back so that GetSpinMessage makes that very draw. This
        // holds only while the message uses the first number drawn. Fixed seeds, 1000 to 1199,
        // make each run the same.
        SeedRandom(static_cast<uint32_t>(1000 + i));
        const uint32_t index = RandomUInt32() % 13;
        SeedRandom(static_cast<uint32_t>(1000 + i));
        const std::string message = m->GetSpinMessage();
        // The count is asked first because indexing the map with a draw that is not listed would
        // insert an empty text and compare against it.
        if (expected.count(index)) {
            EXPECT_EQ(message, expected[index]) << index;
        }
    }
}
