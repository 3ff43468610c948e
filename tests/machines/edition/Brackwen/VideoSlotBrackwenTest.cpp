// The Brackwen machine's base game: the committed strips of both money worlds, lines paid by units
// on windows set cell by cell (amounts worked out here from the pay chart), the developer's
// outcomes, the double-wild marks, the win sounds and the counter stinger.
#include "machines/edition/Brackwen/VideoSlotBrackwen.h"

#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/edition/Brackwen/BrackwenProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotBrackwenTables;

using namespace BrackwenTesting;

namespace {

// These values are the numbers stored in the reel strips and the row order of the count tables
// below, so renumbering one breaks both. The five doubles sit next to each other, from DA (4) to
// DW (8), and the role test checks them as a range.
enum : int {
    Ap = 0,
    Ba = 1,
    Bo = 2,
    Ch = 3,
    DA = 4,
    DB = 5,
    DC = 6,
    DO = 7,
    DW = 8,
    Gr = 9,
    Ki = 10,
    Le = 11,
    Or = 12,
    Pe = 13,
    Wa = 14,
    Wi = 15
};

// Symbol counts per 64-stop sequence: [symbol][reel] for the Real and the Dream World.
constexpr int RealCounts[16][5] = {{2, 2, 3, 3, 2}, {2, 3, 3, 3, 3},    {5, 0, 5, 0, 5},   {3, 3, 3, 3, 3},
                                   {1, 1, 2, 2, 1}, {1, 2, 2, 2, 2},    {2, 2, 2, 2, 2},   {2, 2, 2, 2, 2},
                                   {1, 2, 2, 2, 1}, {9, 10, 8, 9, 9},   {10, 10, 8, 9, 9}, {10, 10, 9, 10, 10},
                                   {3, 3, 3, 3, 3}, {10, 10, 8, 10, 9}, {2, 3, 3, 3, 2},   {1, 1, 1, 1, 1}};
// As in the Real World's table, every column adds up to 64, the length of one sequence. A symbol
// added to a reel must therefore take the place of another in the same column.
constexpr int DreamCounts[16][5] = {{2, 3, 3, 3, 3}, {3, 4, 4, 4, 3}, {6, 0, 5, 0, 5}, {3, 4, 4, 4, 3},
                                    {1, 1, 1, 1, 2}, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2},
                                    {2, 1, 1, 1, 2}, {9, 9, 7, 9, 8}, {9, 9, 7, 9, 8}, {8, 9, 9, 9, 9},
                                    {3, 4, 4, 4, 3}, {8, 9, 8, 9, 8}, {3, 3, 3, 3, 3}, {1, 2, 2, 2, 1}};

// One line's five symbols on line 1 (the middle row) at 1 credit a line; the win worked out by
// hand: the paying symbol, its cells and the credits (0: no win).
struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    // For a line without a win, symbol and cells are placeholders: the test returns before it
    // compares them.
    int symbol;
    int cells;
    int credits;
    int achievement; // -1: none
};

// GoogleTest prints a parameter through this operator, so a failing case shows its name instead of
// a dump of its bytes.
std::ostream& operator<<(std::ostream& os, const LineCase& c) {
    return os << c.name;
}

// The fixture holds no state. Each case builds its own driver and machine, so wins and
// achievements held in them do not carry over from one case to the next.
class BrackwenLineTest : public ::testing::TestWithParam<LineCase> {};

} // namespace

TEST(VideoSlotBrackwenTest, IdentityLayoutAndSymbolRoles) {
    // The record size is held in two places, the shared layout lookup and the machine's own
    // constant. They have to agree.
    EXPECT_EQ(GetStatsRecordSize(VideoSlotBrackwen::GameId), VideoSlotBrackwen::StatsRecordSize);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<BrackwenProbe>();
    EXPECT_EQ(m->GetGameId(), VideoSlotBrackwen::GameId);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotBrackwen");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->StripLength(), 128);
    // Every role is asked of all sixteen symbols, so a symbol that gains a second role fails here
    // as well as one that loses its own.
    for (int s = 0; s < 16; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == Wi);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Bo);
        EXPECT_FALSE(m->IsScatter(s));
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        // Single fruits and their doubles both count as fruit. Gr, Ki, Le and Pe do not, although
        // they pay on lines.
        const std::set<int> fruits = {Ap, Ba, Ch, DA, DB, DC, DO, DW, Or, Wa};
        EXPECT_EQ(VideoSlotBrackwen::IsFruit(s), fruits.count(s) == 1);
        EXPECT_EQ(VideoSlotBrackwen::IsDoubleFruit(s), s >= DA && s <= DW);
    }
    EXPECT_EQ(m->GetWildSymbol(), Wi);
    EXPECT_EQ(m->GetJackpotSymbol(), Wi);
    EXPECT_EQ(m->GetBonusGameSymbol(), Bo);
    // The machine has no symbol for these three roles, and -1 says so. It cannot be mistaken for a
    // symbol, as those start at 0.
    EXPECT_EQ(m->GetScatterSymbol(), -1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    // Each single fruit goes with its own double, and the pair must be recognised in either order
    // because a line can show them either way round.
    const int pairs[5][2] = {{Ap, DA}, {Ba, DB}, {Ch, DC}, {Or, DO}, {Wa, DW}};
    for (const auto& p : pairs) {
        EXPECT_TRUE(VideoSlotBrackwen::IsFruitPair(p[0], p[1]));
        EXPECT_TRUE(VideoSlotBrackwen::IsFruitPair(p[1], p[0]));
    }
    // A fruit is no pair with itself, nor with the double of another fruit, and two symbols that
    // are not fruit are no pair either.
    EXPECT_FALSE(VideoSlotBrackwen::IsFruitPair(Ap, Ap));
    EXPECT_FALSE(VideoSlotBrackwen::IsFruitPair(Ap, DB));
    EXPECT_FALSE(VideoSlotBrackwen::IsFruitPair(Gr, Wi));
}

TEST(VideoSlotBrackwenTest, CommittedStripsAreTheirSequenceTwiceWithTheCountsOfEachReelAndWorld) {
    for (int world = 0; world < 2; ++world) {
        for (int reel = 0; reel < 5; ++reel) {
            SCOPED_TRACE("world " + std::to_string(world) + " reel " + std::to_string(reel + 1));
            // The first index of the strip table is the world, 0 for the Real World and 1 for the
            // Dream World.
            const int32_t* strip = T::MainStrips[world][reel];
            for (int stop = 0; stop < 64; ++stop)
                ASSERT_EQ(strip[stop + 64], strip[stop]) << "stop " << stop + 64;
            // Counting the first 64 stops is enough, since the loop above has shown the second
            // half to be the same and its ASSERT ends the test otherwise.
            for (int s = 0; s < 16; ++s) {
                int n = 0;
                for (int stop = 0; stop < 64; ++stop)
                    n += strip[stop] == s ? 1 : 0;
                EXPECT_EQ(n, (world == 0 ? RealCounts : DreamCounts)[s][reel]) << "symbol " << s;
            }
            // No two Bonus symbols within three consecutive stops, the joins 63/64 and 127/0 included.
            for (int stop = 0; stop < 128; ++stop) {
                // Three consecutive stops are what a reel shows at once, so this keeps a second
                // Bonus symbol out of one reel's window. The modulo lets the check that starts at
                // stop 126 go on through 127 to 0.
                int bonus = 0;
                for (int k = 0; k < 3; ++k)
                    bonus += strip[(stop + k) % 128] == Bo ? 1 : 0;
                EXPECT_LE(bonus, 1) << "from stop " << stop;
            }
            // Reels 2 and 4 carry no Bonus symbol in either world, which is why their entries in
            // the Bo rows of the count tables are 0.
            if (reel == 1 || reel == 3) {
                for (int stop = 0; stop < 128; ++stop)
                    EXPECT_NE(strip[stop], Bo) << "stop " << stop;
            }
        }
    }
    // The Real World's first reel as the decided order lays it out.
    const std::vector<int> first = {10, 2,  11, 13, 9,  3,  12, 0,  10, 11, 13, 9,  1, 2,  6,  7,
                                    10, 11, 13, 9,  14, 10, 11, 13, 9,  4,  2,  5,  8, 10, 11, 13,
                                    9,  3,  12, 10, 11, 13, 15, 2,  9,  10, 11, 13, 0, 1,  9,  6,
                                    10, 11, 13, 7,  2,  14, 9,  10, 11, 13, 3,  12, 9, 10, 11, 13};
    // The counts above would not notice two symbols changing places, but this comparison does. The
    // list uses the enum's numbers: it opens with 10, 2, 11, 13, which are Ki, Bo, Le, Pe.
    for (int stop = 0; stop < 64; ++stop)
        EXPECT_EQ(T::MainStrips[0][0][stop], first[static_cast<size_t>(stop)]) << "stop " << stop;
}

TEST(VideoSlotBrackwenTest, EachMoneyWorldLoadsItsOwnStrips) {
    for (int world : {RealWorld, DreamWorld}) {
        // The world is an option of the driver, so each world needs a new driver and machine.
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<BrackwenProbe>();
        ASSERT_TRUE(driver.Load());
        // The world constant is translated to the table's index here, so the test does not depend
        // on the constants being 0 and 1 themselves.
        for (int reel = 0; reel < 5; ++reel)
            for (int stop = 0; stop < 128; ++stop)
                ASSERT_EQ(m->GetReelStrip(reel, stop), T::MainStrips[world == DreamWorld ? 1 : 0][reel][stop]);
    }
}

TEST(VideoSlotBrackwenTest, DeveloperOutcomeTwoStartsTheBonusGame) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world == RealWorld ? "Real World" : "Dream World");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<BrackwenProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        // The number keys are one behind the outcomes: key 1 asks for outcome 2. The outcome has
        // to be chosen before B starts the spin.
        driver.ReleaseKey(OIS::KC_1);
        driver.ReleaseKey(OIS::KC_B);
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGame; }));
        const int expected[5] = {0, 0, 0, 4, 0};
        // A reel's stop is the strip index just above the window, so row 1 shows stop + 1. A reel
        // at stop 127 shows index 0 in row 1, hence the modulo.
        for (int reel = 0; reel < 5; ++reel)
            EXPECT_EQ((m->GetReel(reel).stop + 1) % 128, expected[reel]) << "reel " << reel + 1;
        // With index 0 in row 1, the middle row shows index 1. On the Real World's first reel that
        // is 2, the Bonus symbol. Only reels 1, 3 and 5 are checked because the other two carry
        // none.
        for (int reel : {0, 2, 4})
            EXPECT_EQ(m->GetReel(reel).cells[2].symbol, Bo) << "reel " << reel + 1;
        EXPECT_EQ(m->GetBonusState(), BrackwenBonusWelcome);
    }
}

TEST(VideoSlotBrackwenTest, DeveloperOutcomesThreeAndFourStopAtTheirStops) {
    // Keys 2 and 3 (outcomes 3 and 4): row 1 shows these stops; -1 is a reel left to chance.
    struct Outcome {
        int key;
        int stops[5];
    };
    const Outcome outcomes[] = {{OIS::KC_2, {4, 2, 4, -1, 4}}, {OIS::KC_3, {3, 0, 3, 0, -1}}};
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(o.key == OIS::KC_2 ? "outcome 3" : "outcome 4");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<BrackwenProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        driver.ReleaseKey(o.key);
        driver.ReleaseKey(OIS::KC_B);
        // The wait has two parts because the phase is not yet spinning right after the key.
        // Waiting only for it to differ from spinning could succeed at once and read the reels
        // before they had moved.
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseSpinning; }));
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() != PhaseSpinning; }));
        for (int reel = 0; reel < 5; ++reel)
            if (o.stops[reel] >= 0) {
                EXPECT_EQ((m->GetReel(reel).stop + 1) % 128, o.stops[reel]) << "reel " << reel + 1;
            }
    }
}

TEST(VideoSlotBrackwenTest, OtherOutcomesGiveStripStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BrackwenProbe>();
    std::set<int> seen;
    // No outcome is chosen, so the stops are drawn by chance, 40 for each reel. Even draws over
    // 128 stops would give about 100 different values; one fixed stop per reel would give at most
    // 5, so the bound of 50 tells the two apart with room to spare.
    for (int i = 0; i < 200; ++i) {
        const int stop = m->GetForcedStop(i % 5);
        ASSERT_GE(stop, 0);
        ASSERT_LT(stop, 128);
        seen.insert(stop);
    }
    EXPECT_GT(seen.size(), 50u);
}

TEST_P(BrackwenLineTest, PaysTheBetterOfTheUnitsAndTheLeadingWilds) {
    const LineCase& c = GetParam();
    // The store is declared before the driver, so it is destroyed after it and is there for as
    // long as the machine runs.
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BrackwenProbe>();
    // At 1 credit on 1 line the amounts are those of the pay chart itself, without a multiplier.
    m->SetBetAndLines(1, 1);
    m->ClearWinList();
    // The symbols go straight to the line evaluation as line index 0, so no strips, reels or spin
    // are involved and the machine need not be loaded.
    m->EvaluateLine(std::vector<int32_t>(c.symbols.begin(), c.symbols.end()), 0);
    const std::vector<WinRecord>& wins = m->GetWins();
    if (c.credits == 0) {
        EXPECT_TRUE(wins.empty());
        return;
    }
    // A line gives one record even when two readings of it pay. Wi Wi Wi Wi Ap is worth 500 as
    // four wilds and 300 as six Apple units, and only the 500 is listed, under Wi with 4 cells.
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].kind, WinKindPayline);
    EXPECT_EQ(wins[0].symbols, std::vector<int32_t>{c.symbol});
    EXPECT_EQ(wins[0].count, c.cells);
    EXPECT_EQ(wins[0].amount, c.credits);
    EXPECT_EQ(wins[0].text, "Line 1 Paid:" + FormatMoney(c.credits, MoneyFormatUnitsNoSymbol));
    // All 24 achievements are checked, not just the expected one. With -1 no index matches, so
    // none may have been earned.
    for (int a = 0; a < 24; ++a)
        EXPECT_EQ(Earned(driver, a), a == c.achievement) << "achievement " << a;
}

// Fruit lines pay by units: a single counts 1, a double 2 and a lone wild 2, so Ap DA Wi makes 5.
// Wilds side by side add less: Wi Wi Ch Ch is 5 units, 3 of them from the wilds, while the
// separated wilds of Wi Ap Wi Ap Ap give 4 of its 7. With Grapes a wild counts 1. A run starts at
// reel 1, and a wild does not stand in for the Bonus symbol.
INSTANTIATE_TEST_SUITE_P(
    Lines, BrackwenLineTest,
    ::testing::Values(
        LineCase{"AppleDoubleAppleWildKiwiApple", {Ap, DA, Wi, Ki, Ap}, Ap, 3, 200, -1}, // 1 + 2 + 2 units
        LineCase{"FourWildsAndAnApple", {Wi, Wi, Wi, Wi, Ap}, Wi, 4, 500, 0},            // Apple 6 units: 300
        LineCase{"WildAppleWildAppleApple", {Wi, Ap, Wi, Ap, Ap}, Ap, 5, 400, -1},       // 7 units
        LineCase{"WildWildCherryCherryLemon", {Wi, Wi, Ch, Ch, Le}, Ch, 4, 150, -1},     // 5 units
        LineCase{"FiveWilds", {Wi, Wi, Wi, Wi, Wi}, Wi, 5, 2500, 8},
        LineCase{"FiveDoubleApples", {DA, DA, DA, DA, DA}, DA, 5, 2500, 9},     // 10 units
        LineCase{"FourDoublesAndASingle", {DW, DW, Wa, DW, DW}, DW, 5, 800, 2}, // 9 units
        LineCase{"WildThenBonus", {Wi, Bo, Wi, Wi, Wi}, 0, 0, 0, -1},
        LineCase{"ADoubleBeforeAnotherFruitEndsTheRun", {DA, Ch, Ch, Ch, Ch}, 0, 0, 0, -1},
        LineCase{"OrangeThreeUnitsPaysTwo", {Or, Or, Or, Ki, Ki}, Or, 3, 2, -1},
        LineCase{"GrapesWildGrapesIsThreeUnits", {Gr, Wi, Gr, Le, Le}, Gr, 3, 5, -1},
        LineCase{"FourGrapes", {Gr, Gr, Gr, Gr, Ki}, Gr, 4, 40, 6},
        LineCase{"FivePeaches", {Pe, Pe, Pe, Pe, Pe}, Pe, 5, 75, 15},
        LineCase{"TwoKiwisPayNothing", {Ki, Ki, Le, Le, Le}, 0, 0, 0, -1}),
    [](const ::testing::TestParamInfo<LineCase>& p) { return std::string(p.param.name); });

// The same pays from windows whose cells are set directly, through the machine's own evaluation of
// the first line (the middle row) at 2 credits a line.
TEST(VideoSlotBrackwenTest, WindowsSetCellByCellPayByUnits) {
    struct Case {
        const char* name;
        std::array<int, 5> middle;
        int symbol;
        int cells;
        int credits;
        // This is achievement 0, the one for four wilds on a line.
        bool wildAchievement;
    };
    // The symbols repeat the first three line cases, and 2 credits a line double their pays: 200
    // becomes 400, 500 becomes 1000 and 400 becomes 800.
    for (const Case& c : {Case{"Apple, DoubleApple, Wild, Kiwi, Apple", {Ap, DA, Wi, Ki, Ap}, Ap, 3, 400, false},
                          Case{"Wild x4, Apple", {Wi, Wi, Wi, Wi, Ap}, Wi, 4, 1000, true},
                          Case{"Wild, Apple, Wild, Apple, Apple", {Wi, Ap, Wi, Ap, Ap}, Ap, 5, 800, false}}) {
        SCOPED_TRACE(c.name);
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<BrackwenProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(2, 1);
        // The window is given row by row from the top, five reels to a row. Only the middle row is
        // on the one line played, so the Lemons and Peaches around it cannot add a win.
        m->SetWindow({{{Le, Pe, Le, Pe, Le}, c.middle, {Pe, Le, Pe, Le, Pe}}});
        m->ClearWinList();
        m->EvaluatePaylines();
        // The machine has no scatter symbol, so this pass must leave the list at the one line win
        // checked next.
        m->EvaluateScatters();
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].symbols[0], c.symbol);
        EXPECT_EQ(m->GetWins()[0].count, c.cells);
        EXPECT_EQ(m->GetWins()[0].amount, c.credits);
        EXPECT_EQ(Earned(driver, 0), c.wildAchievement);
    }
}

TEST(VideoSlotBrackwenTest, TheLinePayIsTimesTheLineBetAndNoAchievementInFreeSpins) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BrackwenProbe>();
    // Twenty lines are in play, but the pay is multiplied only by the 3 credits on the line: 500 x
    // 3 = 1500.
    m->SetBetAndLines(3, 20);
    m->SetInFreeSpins(true);
    m->EvaluateLine({Wi, Wi, Wi, Wi, Ap}, 6);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 1500);
    EXPECT_EQ(m->GetWins()[0].text, "Line 7 Paid:1,500");
    EXPECT_FALSE(Earned(driver, 0));
}

TEST(VideoSlotBrackwenTest, AWildOnACherryLineShowsTheDoubleWildMovieOnAGrapesLineItsOwn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BrackwenProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    struct Case {
        const char* name;
        int fruit;
        bool doubleWild;
    };
    // The two cases differ in what the wild is worth: beside Cherries it counts as two units and
    // is marked double, beside Grapes it counts as one and keeps its own movie.
    for (const Case& c : {Case{"Cherry", Ch, true}, Case{"Grapes", Gr, false}}) {
        SCOPED_TRACE(c.name);
        // Line 1 is the middle row: fruit, wild, fruit, then nothing that continues it.
        m->SetWindow({{{Le, Le, Ki, Le, Ki}, {c.fruit, Wi, c.fruit, Ki, Le}, {Ki, Ki, Le, Le, Pe}}});
        m->ClearWinList();
        m->EvaluatePaylines();
        ASSERT_FALSE(m->GetWins().empty());
        // Highlighting works on the win being displayed, so one has to be selected before
        // HighlightWins.
        m->SetDisplayedWin(0);
        ASSERT_EQ(m->GetWins()[0].symbols[0], c.fruit);
        m->HighlightWins();
        // Reels count from 0 and rows from 1 here, so this is the second reel's middle cell, where
        // the wild lies.
        EXPECT_EQ(m->IsDoubleWildMarked(1, 2), c.doubleWild);
        EXPECT_EQ(m->DrawsDoubleWild(Wi, 1, 2), c.doubleWild);
        EXPECT_FALSE(m->DrawsDoubleWild(c.fruit, 0, 2)) << "only the wild's cell";
        // Both cases share one machine, so the Cherry line's mark must be gone before the Grapes
        // line is tried.
        m->OnSpinStarted();
        EXPECT_FALSE(m->IsDoubleWildMarked(1, 2)) << "a new spin clears the marks";
    }
}

TEST(VideoSlotBrackwenTest, SoundNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BrackwenProbe>();
    const std::string dir = "../../Slots/Quessaly/Brackwen/Sounds/";
    EXPECT_EQ(m->GetSoundName(0), dir + "BKWIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), dir + "BKWLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), dir + "BKWReelStop.ogg");
    // An index without a sound gives an empty name, as does a symbol without a feature sound
    // below.
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), dir + "BKWStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), dir + "BKWWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bo), dir + "BKWBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Ap), "");
}

TEST(VideoSlotBrackwenTest, WinSoundsTakeTheLargestNamedLineAndNeverRepeatAVariant) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BrackwenProbe>();
    const std::string dir = "../../Slots/Quessaly/Brackwen/Sounds/";
    auto line = [](int symbol, int amount) {
        WinRecord w;
        w.kind = WinKindPayline;
        w.line = 0;
        w.count = 3;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    // The same Apple win on consecutive spins: two different recorded variants each time.
    std::string last;
    // Each name is compared with the one before it. The first passes because no sound has been
    // named yet, and clearing the wins must not make the machine forget its last variant.
    for (int spin = 0; spin < 12; ++spin) {
        m->ClearWinList();
        m->AddWinForTest(line(Pe, 500)); // Peach has no sound
        m->AddWinForTest(line(DA, 40));
        const std::string name = m->GetWinSoundName();
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix and leaves the variant open. The 40-credit double Apple names the sound although
        // the Peach line paid 500.
        ASSERT_EQ(name.rfind(dir + "BKWApple", 0), 0u) << name;
        EXPECT_NE(name, last);
        last = name;
    }
    m->ClearWinList();
    m->AddWinForTest(line(Pe, 75));
    EXPECT_EQ(m->GetWinSoundName(), "") << "a Peach line alone plays no win sound";
    m->ClearWinList();
    m->AddWinForTest(line(Gr, 5));
    m->AddWinForTest(line(Wi, 75));
    // Asking for the sound name also clears this flag, so the call changes the machine and a
    // second one need not give the same answer.
    m->SetWildWinFlag(true);
    EXPECT_EQ(m->GetWinSoundName(), dir + "BKWWild.ogg");
    EXPECT_EQ(m->WildWinFlag(), 0) << "the wild sound plays once";
    // The Grapes and wild wins are still listed, so it is not an empty list that makes the name
    // empty here.
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWinSoundName(), "");
}

TEST(VideoSlotBrackwenTest, TheCounterLoopFollowsTheWinSizeAndNeverRepeatsForOrdinaryWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BrackwenProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    const std::string dir = "../../Slots/Quessaly/Brackwen/Sounds/";
    // Pending wins are written as multiples of the 20-credit bet. At 25 times (500) the small
    // jackpot sounds are already due, and at 100 times (2000) the large ones.
    m->SetPendingWin(25 * 20);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().loopSoundName, dir + "BKWSmallJackLoop.ogg");
    EXPECT_EQ(m->Counter().endSoundName, dir + "BKWSmallJackStinger.ogg");
    EXPECT_DOUBLE_EQ(m->Counter().loopLength, 461.0);
    m->SetPendingWin(100 * 20);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().loopSoundName, dir + "BKWLargeJackLoop.ogg");
    EXPECT_DOUBLE_EQ(m->Counter().loopLength, 555.0);
    // No loop has the number -1, so the first pass cannot count as a repeat.
    int last = -1;
    for (int i = 0; i < 20; ++i) {
        // 24 times the bet is 480 credits, just under the small jackpot's 500, so the ordinary
        // stinger and one of five loops are used.
        m->SetPendingWin(24 * 20);
        m->PlayWinStinger();
        EXPECT_EQ(m->Counter().endSoundName, dir + "BKWStinger.ogg");
        EXPECT_DOUBLE_EQ(m->Counter().loopLength, 736.0);
        const int loop = m->GetLastCounterLoop();
        ASSERT_GE(loop, 0);
        ASSERT_LT(loop, 5);
        EXPECT_NE(loop, last);
        // Loops are numbered from 0 in the machine but from 1 in the file names, so loop 4 plays
        // BKWCounterLoop5.ogg.
        EXPECT_EQ(m->Counter().loopSoundName, dir + "BKWCounterLoop" + std::to_string(loop + 1) + ".ogg");
        last = loop;
    }
}
