// The Lurmont machine's base: construction without a window, symbols, pays and the strips of both
// worlds, the line rule with the any-helmet pay as a table of cases, windows of both worlds worked
// out by hand, the top jackpot, the triggers of the race and the scroll pick, the feature records and
// the developer outcomes.
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"

#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Lurmont/LurmontProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotLurmontTables;

namespace {

constexpr int Rd = T::SymbolHelmetRed;
constexpr int Bl = T::SymbolHelmetBlue;
constexpr int Gd = T::SymbolHelmetGold;
constexpr int Gr = T::SymbolHelmetGreen;
constexpr int Tr = T::SymbolTrumpet;
constexpr int Pa = T::SymbolParth;
constexpr int Ar = T::SymbolArch;
constexpr int Sw = T::SymbolSwords;
constexpr int Ch = T::SymbolChariot;
constexpr int Sc = T::SymbolScatter;
constexpr int Bo = T::SymbolBonus;
// The win's symbol list is compared with this vector element by element, so the order red, blue,
// gold, green is part of what the tests demand. A machine that lists the same four helmets in
// another order fails them.
const std::vector<int> AnyHelmet = {Rd, Bl, Gd, Gr};

} // namespace

TEST(VideoSlotLurmontTest, BuildsWithoutAWindowWithFifteenLinesAndItsRestState) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 139);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotLurmont");
    EXPECT_EQ(m->GetMaxLines(), 15);
    EXPECT_EQ(m->GetPaylines().size(), 15u);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetDenominationIndex(), 0) << "no stored record";
    EXPECT_EQ(m->GetBonusState(), VideoSlotLurmont::BonusIdle);
    EXPECT_FALSE(m->AreScrollsOnReels());
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_FALSE(m->CheckExtraFeatureTrigger());
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
}

TEST(VideoSlotLurmontTest, SymbolRolesAndPayTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    // Symbols run from 0 to 10; the loop goes one further, so number 11, just past the last
    // symbol, must have no role either. Symbol 9 answers to two roles at once, the scatter and the
    // in-game bonus, while symbol 10 alone starts the bonus game.
    for (int s = 0; s < 12; ++s) {
        EXPECT_FALSE(m->IsWild(s)) << s;
        EXPECT_EQ(m->IsScatter(s), s == 9) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == 9) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == 10) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
    }
    // Here -1 means that the machine has no such symbol. Without a wild, mixed helmets can't pay
    // by substitution; they pay through the separate any-helmet rule that the line cases below
    // work through.
    EXPECT_EQ(m->GetWildSymbol(), -1);
    EXPECT_EQ(m->GetJackpotSymbol(), 0);
    EXPECT_EQ(m->GetScatterSymbol(), 9);
    EXPECT_EQ(m->GetInGameBonusSymbol(), 9);
    EXPECT_EQ(m->GetBonusGameSymbol(), 10);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    // One row for each symbol, indexed by the count less one: row 0, the red helmet, pays 3 for
    // two, 35 for three, 250 for four and 4000 for five. The any-helmet pays (10, 25 and 100 for
    // three, four and five) belong to no single symbol and so have no row here.
    const std::vector<std::array<int, 5>> pays = {{0, 3, 35, 250, 4000}, {0, 3, 35, 250, 1000}, {0, 3, 35, 250, 1000},
                                                  {0, 0, 35, 100, 250},  {0, 0, 30, 75, 250},   {0, 0, 25, 50, 100},
                                                  {0, 0, 20, 50, 100},   {0, 3, 10, 25, 80},    {0, 3, 10, 20, 80},
                                                  {0, 0, 0, 0, 0},       {0, 0, 0, 0, 0}};
    // The loop runs far past the eleven symbols because GetPay must answer 0 for a number outside
    // the table. The test on s also keeps this test's own lookup inside the vector.
    for (int s = 0; s < 40; ++s)
        for (int c = 1; c <= 5; ++c) {
            const int expected = s < 11 ? pays[static_cast<size_t>(s)][static_cast<size_t>(c - 1)] : 0;
            EXPECT_EQ(m->GetPay(s, c), expected) << "symbol " << s << " count " << c;
        }
}

// Stops typed from the strips: a few of each reel and cells that tell the worlds apart.
TEST(VideoSlotLurmontTest, StripsOfBothWorlds) {
    // Reels count from 1 as a player would, stops from 0 as the strip is stored, so only the reel
    // is reduced by one at the lookup. For example {1, 16, 6, 10} means that strip index 16 of the
    // first reel holds Arch in the Real World and the bonus symbol in the Dream World.
    struct Stop {
        int reel, stop, real, dream;
    };
    const std::vector<Stop> stops = {{1, 0, 0, 0},    {1, 3, 10, 10}, {1, 15, 5, 0}, {1, 16, 6, 10},  {1, 63, 2, 2},
                                     {2, 18, 6, 1},   {2, 29, 5, 0},  {2, 40, 4, 2}, {3, 17, 8, 9},   {3, 31, 7, 0},
                                     {3, 33, 10, 10}, {4, 12, 8, 10}, {4, 22, 7, 3}, {4, 30, 10, 10}, {5, 13, 7, 9},
                                     {5, 20, 8, 10},  {5, 31, 7, 1},  {5, 60, 9, 9}};
    for (int world : {RealWorld, DreamWorld}) {
        // Each world gets a fresh driver that starts in it, so this checks the strips chosen at
        // construction. Changing the strips on a running machine is the next test's subject.
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<LurmontProbe>();
        ASSERT_EQ(m->GetMoneyWorld(), world);
        for (const Stop& s : stops)
            EXPECT_EQ(m->GetReelStrip(s.reel - 1, s.stop), world == RealWorld ? s.real : s.dream)
                << "world " << world << " reel " << s.reel << " stop " << s.stop;
        // No strip shows two scatters within 12 stops of each other.
        for (int r = 0; r < 5; ++r) {
            std::vector<int> scatters;
            for (int i = 0; i < 64; ++i) {
                EXPECT_TRUE(m->GetReelStrip(r, i) >= 0 && m->GetReelStrip(r, i) <= 10);
                if (m->GetReelStrip(r, i) == Sc) scatters.push_back(i);
            }
            // The strip is a ring, so the last scatter is measured against the first one across
            // the end: scatters at 60 and 9 would give (9 - 60 + 64) % 64 = 13. A lone scatter is
            // its own neighbour with gap 0, hence the exemption for size 1. Since the window has
            // three rows, the spacing of 12 means one reel can't show two scatters at once.
            for (size_t a = 0; a < scatters.size(); ++a) {
                const int next = scatters[(a + 1) % scatters.size()];
                const int gap = (next - scatters[a] + 64) % 64;
                EXPECT_TRUE(scatters.size() == 1 || gap >= 12) << "reel " << r + 1 << " stop " << scatters[a];
            }
        }
    }
}

TEST(VideoSlotLurmontTest, SwitchingWorldsLoadsThatWorldsStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    // Index 16 of the first reel differs between the worlds, Arch against the bonus symbol, so
    // this one cell tells which strips are loaded. The second switch shows that the Real World
    // strips come back and are not lost to the first.
    EXPECT_EQ(m->GetReelStrip(0, 16), Ar);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetReelStrip(0, 16), Bo);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetReelStrip(0, 16), Ar);
}

// --- one line ----------------------------------------------------------------------------------------------

struct LurmontLineCase {
    const char* name;
    std::array<int, 5> symbols;
    int64_t perCredit;       // credits per credit bet on the line, worked by hand (0: no win)
    std::vector<int> paying; // the win's symbols: one symbol, or the four helmets
    // Reels covered by the win, counted from reel 1. For a case with perCredit 0 the test stops at
    // the empty win list, so neither this nor paying is compared.
    int count;
};

// GoogleTest finds this overload by the argument's type when it prints a parameter, so it has to
// stay in the same namespace as the struct.
void PrintTo(const LurmontLineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class LurmontLineTest : public ::testing::TestWithParam<LurmontLineCase> {};

// Each case is played at one credit and at five, the most a line takes, to show that the pay grows
// in proportion to the bet. RunLine has to leave only its own win in the list: the second bet
// would otherwise find two records.
TEST_P(LurmontLineTest, PaysAsWorkedByHand) {
    const LurmontLineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    for (int bet : {1, 5}) {
        SCOPED_TRACE("bet " + std::to_string(bet));
        m->SetBetAndLines(bet, 15);
        m->RunLine(c.symbols, 6);
        if (c.perCredit == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        // A line yields one record even when both a single symbol's run and the helmet run would
        // pay; the two are never added together.
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.kind, WinKindPayline);
        EXPECT_EQ(w.line, 6);
        EXPECT_EQ(w.amount, c.perCredit * bet);
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(std::vector<int>(w.symbols.begin(), w.symbols.end()), c.paying);
        EXPECT_EQ(w.text, "Line 7 Paid:" + FormatMoney(static_cast<int>(c.perCredit * bet), MoneyFormatUnitsNoSymbol));
    }
}

// Two runs from reel 1 compete on a line: one symbol repeated, and helmets of any colour. The
// larger pay wins: red x3 with a blue is 35 against 25 for four helmets, but with blue and gold it
// is 35 against 100 for five. In the first case both are worth 100, four greens or five helmets,
// and the helmet win is the one expected, so a tie must go to the helmets. Two mixed helmets pay
// nothing, while two of blue still pay 3.
INSTANTIATE_TEST_SUITE_P(
    Lines, LurmontLineTest,
    ::testing::Values(
        LurmontLineCase{"green x4 then red is the helmet win of five", {Gr, Gr, Gr, Gr, Rd}, 100, AnyHelmet, 5},
        LurmontLineCase{"red x2 blue then plain is the helmet win of three", {Rd, Rd, Bl, Tr, Sw}, 10, AnyHelmet, 3},
        LurmontLineCase{"red x3 beats the helmet run of four", {Rd, Rd, Rd, Bl, Tr}, 35, {Rd}, 3},
        LurmontLineCase{"red x3 blue gold is the helmet win of five", {Rd, Rd, Rd, Bl, Gd}, 100, AnyHelmet, 5},
        LurmontLineCase{"five red", {Rd, Rd, Rd, Rd, Rd}, 4000, {Rd}, 5},
        LurmontLineCase{"red x4 and blue", {Rd, Rd, Rd, Rd, Bl}, 250, {Rd}, 4},
        LurmontLineCase{"five green", {Gr, Gr, Gr, Gr, Gr}, 250, {Gr}, 5},
        LurmontLineCase{"green x4 and a trumpet pays the four greens", {Gr, Gr, Gr, Gr, Tr}, 100, {Gr}, 4},
        LurmontLineCase{"green x2 and a plain pays nothing", {Gr, Gr, Ch, Sw, Sw}, 0, {}, 0},
        LurmontLineCase{"swords x2", {Sw, Sw, Tr, Sw, Sw}, 3, {Sw}, 2},
        LurmontLineCase{"chariot x5", {Ch, Ch, Ch, Ch, Ch}, 80, {Ch}, 5},
        LurmontLineCase{"five parth", {Pa, Pa, Pa, Pa, Pa}, 100, {Pa}, 5},
        LurmontLineCase{"arch x3", {Ar, Ar, Ar, Pa, Ar}, 20, {Ar}, 3},
        LurmontLineCase{"trumpet x4", {Tr, Tr, Tr, Tr, Rd}, 75, {Tr}, 4},
        LurmontLineCase{"five bonus symbols pay nothing", {Bo, Bo, Bo, Bo, Bo}, 0, {}, 0},
        LurmontLineCase{"five scatters pay nothing", {Sc, Sc, Sc, Sc, Sc}, 0, {}, 0},
        LurmontLineCase{"a helmet run broken by a scatter", {Bl, Bl, Sc, Rd, Rd}, 3, {Bl}, 2},
        LurmontLineCase{"one blue and a gold pay nothing", {Bl, Gd, Sc, Rd, Rd}, 0, {}, 0},
        LurmontLineCase{"blue gold green red then a bonus", {Bl, Gd, Gr, Rd, Bo}, 25, AnyHelmet, 4}),
    CaseNameOf<LurmontLineCase>);

// --- windows worked by hand ----------------------------------------------------------------------------------

// Real World, stops 14 63 7 27 36 (row 1):
//   row 1: Gold  Gold  Gold  Trumpet Blue
//   row 2: Parth Red   Red   Red     Chariot
//   row 3: Arch  Swords Arch Arch    Scatter
// Line 2 (row 1): three Gold 35 (the helmet run of 3 pays 10). Line 6 (1 1 2 3 3): Gold Gold Red
// Arch: two Gold 3 < helmets 10. Line 10 (1 1 2 1 1): Gold Gold Red Trumpet: helmets 10. Line 14
// (1 2 2 2 1): Gold Red Red Red Blue: helmets of five 100. Nothing else: 155 a credit.
// Dream World, stops 54 35 6 35 13:
//   row 1: Chariot Trumpet Blue Trumpet Scatter
//   row 2: Parth   Blue    Gold Blue    Gold
//   row 3: Blue    Chariot Red  Chariot Parth
// Line 5 (3 2 1 2 3): Blue Blue Blue Blue Parth: four Blue 250 (helmets 25). Line 15 (3 2 2 2 3):
// Blue Blue Gold Blue Parth: two Blue 3 < helmets of four 25. Nothing else: 275 a credit.
TEST(VideoSlotLurmontTest, FixedStopsOfBothWorldsPayTheirWindowsWorkedByHand) {
    struct Expected {
        int line;
        int64_t perCredit;
        std::vector<int> symbols;
        int count;
    };
    struct WindowCase {
        int world;
        std::array<int, 5> stops;
        std::array<std::array<int, 5>, 3> window;
        std::vector<Expected> wins;
        int64_t total;
    };
    // A stop is the strip index shown in row 1, with the next two indexes below it. Reel 2 at stop
    // 63 therefore also covers the wrap: its rows show indexes 63, 0 and 1, which are Gold, Red
    // and Swords.
    const std::vector<WindowCase> cases = {
        {RealWorld,
         {14, 63, 7, 27, 36},
         {{{Gd, Gd, Gd, Tr, Bl}, {Pa, Rd, Rd, Rd, Ch}, {Ar, Sw, Ar, Ar, Sc}}},
         {{1, 35, {Gd}, 3}, {5, 10, AnyHelmet, 3}, {9, 10, AnyHelmet, 3}, {13, 100, AnyHelmet, 5}},
         155},
        {DreamWorld,
         {54, 35, 6, 35, 13},
         {{{Ch, Tr, Bl, Tr, Sc}, {Pa, Bl, Gd, Bl, Gd}, {Bl, Ch, Rd, Ch, Pa}}},
         {{4, 250, {Bl}, 4}, {14, 25, AnyHelmet, 4}},
         275},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world));
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<LurmontProbe>();
        ASSERT_TRUE(driver.Load());
        m->ShowStops(c.stops);
        EXPECT_EQ(m->GetWindow(), c.window);
        for (int bet : {1, 3}) {
            m->SetBetAndLines(bet, 15);
            EXPECT_EQ(m->RunEvaluation(), c.total * bet);
            // The size is checked before the entries, both to keep the index below in range and to
            // catch a line that pays when the working says it doesn't.
            ASSERT_EQ(m->GetWins().size(), c.wins.size());
            for (size_t i = 0; i < c.wins.size(); ++i) {
                const WinRecord& w = m->GetWins()[i];
                EXPECT_EQ(w.line, c.wins[i].line);
                EXPECT_EQ(w.amount, c.wins[i].perCredit * bet);
                EXPECT_EQ(std::vector<int>(w.symbols.begin(), w.symbols.end()), c.wins[i].symbols);
                EXPECT_EQ(w.count, c.wins[i].count);
            }
            EXPECT_FALSE(m->TopJackpot()) << "the helmet win of five is no top jackpot";
        }
        // The Real World window holds a single scatter, as does the Dream World one, and neither
        // has a bonus symbol, so both triggers must stay quiet.
        EXPECT_FALSE(m->CheckBonusGameTrigger());
        EXPECT_FALSE(m->CheckInGameBonusTrigger());
        // On one line only (line 1, the middle row) the Real World window pays nothing.
        m->SetBetAndLines(1, 1);
        // Both middle rows start with one Parth, so nothing runs from reel 1. The three Reds on
        // reels 2 to 4 of the Real World window don't count, since a run must begin on the first
        // reel.
        EXPECT_EQ(m->RunEvaluation(), 0);
    }
}

TEST(VideoSlotLurmontTest, FiveRedOnALineAreATopJackpotFourAndABlueAreNot) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    m->SetBetAndLines(1, 15);
    m->RunLine({Rd, Rd, Rd, Rd, Rd});
    EXPECT_TRUE(m->TopJackpot());
    m->RunLine({Rd, Rd, Rd, Rd, Bl});
    EXPECT_FALSE(m->TopJackpot());
    // This win covers five reels and its symbol list contains red among the four helmets, so a
    // count of five and a red in the list aren't enough for the jackpot. Red must be the only
    // symbol listed.
    m->RunLine({Gr, Gr, Gr, Gr, Rd});
    EXPECT_FALSE(m->TopJackpot()) << "the helmet win of five";
    m->RunLine({Gr, Gr, Gr, Gr, Gr});
    EXPECT_FALSE(m->TopJackpot());
    // A record of the red helmet alone over five cells is one, whatever its kind.
    m->ClearWinList();
    WinRecord win;
    win.count = 5;
    win.symbols = {Rd};
    m->AddWinRecord(win);
    EXPECT_TRUE(m->TopJackpot());
}

// --- triggers --------------------------------------------------------------------------------------------------

TEST(VideoSlotLurmontTest, TheRaceNeedsTheBonusSymbolOnThreeAdjacentReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    struct Case {
        std::array<int, 5> rows; // the row (1..3) of the bonus symbol on each reel, 0 none
        bool race;
    };
    const std::vector<Case> cases = {{{1, 2, 0, 3, 0}, false}, {{0, 0, 1, 2, 3}, true},  {{1, 2, 3, 0, 0}, true},
                                     {{0, 3, 3, 3, 0}, true},  {{1, 2, 0, 2, 3}, false}, {{1, 0, 1, 0, 1}, false},
                                     {{1, 1, 0, 1, 1}, false}, {{0, 0, 0, 2, 2}, false}};
    for (const Case& c : cases) {
        std::array<std::array<int, 5>, 3> window{};
        // Each reel shows the same symbol in all three rows and no two reels share one, so
        // whichever way a line runs it meets five different symbols and can't pay.
        for (auto& row : window)
            row = {Sw, Ch, Tr, Ar, Pa};
        // Rows count from 1 in the cases, with 0 for a reel without the symbol, hence the check
        // before subtracting one. {0, 0, 1, 2, 3} puts the bonus symbol in the top row of reel 3,
        // the middle of reel 4 and the bottom of reel 5.
        for (int r = 0; r < 5; ++r)
            if (c.rows[static_cast<size_t>(r)] > 0)
                window[static_cast<size_t>(c.rows[static_cast<size_t>(r)] - 1)][static_cast<size_t>(r)] = Bo;
        m->SetWindow(window);
        // A leftover total from an earlier race. A trigger that fires has to reset it to 0, or the
        // record added at the trigger would show the old 77.
        m->SetBonusTotal(77);
        EXPECT_EQ(m->CheckBonusGameTrigger(), c.race) << c.rows[0] << c.rows[1] << c.rows[2] << c.rows[3] << c.rows[4];
        if (c.race) {
            EXPECT_EQ(m->BonusTotal(), 0) << "the trigger's record shows this race's win";
        }
    }
}

TEST(VideoSlotLurmontTest, ThreeScattersAnywhereOpenTheScrollPickAndTheRaceIsTestedFirst) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetWindow({{{Sc, Ch, Tr, Ar, Pa}, {Sw, Ch, Tr, Sc, Pa}, {Sw, Ch, Tr, Ar, Sw}}});
    EXPECT_FALSE(m->CheckInGameBonusTrigger()) << "two scatters";
    m->SetWindow({{{Sc, Ch, Tr, Ar, Pa}, {Sw, Ch, Tr, Sc, Pa}, {Sw, Ch, Tr, Ar, Sc}}});
    EXPECT_TRUE(m->CheckInGameBonusTrigger()) << "scatters on reels 1, 4 and 5";
    // Three scatters and a race on reels 3..5: the race comes first.
    m->SetWindow({{{Sc, Ch, Bo, Ar, Pa}, {Sw, Sc, Tr, Bo, Pa}, {Sw, Ch, Tr, Ar, Bo}}});
    m->SetPhase(PhaseSpinning);
    m->ReelsStopped();
    EXPECT_EQ(m->Phase(), PhaseBonusGameTriggered);
    ASSERT_FALSE(m->GetWins().empty());
    // The total was reset by the trigger and the race has not been played, so the newest record
    // reads zero.
    EXPECT_EQ(m->GetWins().back().text, "Bonus Paid:0");
}

TEST(VideoSlotLurmontTest, TheFeatureRecordsOfTheRaceAndThePick) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    // MakeFeatureWin picks its source by symbol: the bonus symbol reads the bonus total, the
    // scatter reads the in-game total. The two amounts differ, 1250 and 300, so a record built
    // from the wrong total would show.
    m->SetBonusTotal(1250);
    const WinRecord race = m->MakeFeatureWin(Bo);
    EXPECT_EQ(race.kind, WinKindScatterAdjacent);
    // A feature win belongs to no payline, which the record marks with -1.
    EXPECT_EQ(race.line, -1);
    EXPECT_EQ(race.count, 0);
    EXPECT_EQ(std::vector<int>(race.symbols.begin(), race.symbols.end()), std::vector<int>{Bo});
    EXPECT_EQ(race.amount, 1250);
    EXPECT_EQ(race.text, "Bonus Paid:1,250");
    m->SetInGameTotal(300);
    const WinRecord pick = m->MakeFeatureWin(Sc);
    EXPECT_EQ(pick.kind, WinKindScatterAnywhere);
    EXPECT_EQ(std::vector<int>(pick.symbols.begin(), pick.symbols.end()), std::vector<int>{Sc});
    EXPECT_EQ(pick.amount, 300);
    EXPECT_EQ(pick.text, "In Game Paid:300");
    EXPECT_TRUE(m->MakeFeatureWin(Tr).symbols.empty()) << "any other symbol: the engine's empty record";
}

// The developer outcomes' own table (the strip index in row 1); any other outcome draws a stop.
TEST(VideoSlotLurmontTest, DeveloperOutcomesFollowTheStopTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    const std::vector<std::array<int, 5>> table = {
        {0, 0, 0, 0, 0}, {11, 4, 0, 0, 4}, {11, 4, 4, 0, 4}, {11, 4, 4, 4, 4}};
    // The table starts at outcome 2, so outcome 2 reads row 0 and outcome 5 reads row 3.
    for (int outcome = 2; outcome <= 5; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(m->TableStop(r), table[static_cast<size_t>(outcome - 2)][static_cast<size_t>(r)])
                << "outcome " << outcome << " reel " << r;
    }
    // Outcome 2 in the Real World: five Red helmets on line 2, five Swords on line 1, five Green
    // helmets on line 3; lines 6 and 10 (1 1 2 ..) start with two Red helmets, 3 each.
    m->ShowStops(table[0]);
    EXPECT_EQ(m->GetWindow(),
              (std::array<std::array<int, 5>, 3>{{{Rd, Rd, Rd, Rd, Rd}, {Sw, Sw, Sw, Sw, Sw}, {Gr, Gr, Gr, Gr, Gr}}}));
    m->SetBetAndLines(1, 15);
    // This comes to 4336. Each pay stands alone in the sum, so a further line paying even 3 would
    // break it; a line that starts with just two Green adds nothing, because Green pays from three
    // up.
    EXPECT_EQ(m->RunEvaluation(), 4000 + 80 + 250 + 3 + 3);
    EXPECT_TRUE(m->TopJackpot());
    // Outcomes 1 and 6 lie just outside the table on either side, where an index off by one would
    // show, and 11 lies well past it. The stop is drawn, so only its range on the 64-stop strip
    // can be checked.
    for (int outcome : {1, 6, 11}) {
        m->SetForcedOutcome(outcome);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->TableStop(r);
            EXPECT_TRUE(stop >= 0 && stop < 64) << stop;
        }
    }
}
