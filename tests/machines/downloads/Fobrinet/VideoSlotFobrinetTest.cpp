// The Fobrinet machine's rules: its settings and tables as loaded, the line rule with the wild's
// double as a table of hand-worked lines at several bets, fixed stops of each money world with their
// wins worked by hand, the free-spin award along played lines, the scatter trigger, the feature
// records and the developer outcomes' stops.
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"

#include "FobrinetProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Symbols by their names on the pay charts.
constexpr int Barrel = 0, Bonus = 1, Bust = 2, CatFly = 3, CatPhone = 4, CatSignal = 5, Fob = 6, Pow = 7, Reer = 8,
              Robo = 9, W = 10, Sc = 11;

struct WinSeen {
    int line; // 1-based
    int symbol;
    int count;
    int amount;
};

std::vector<WinSeen> LineWins(const FobrinetProbe& m) {
    std::vector<WinSeen> seen;
    for (const WinRecord& w : m.GetWins())
        if (w.kind == WinKindPayline) seen.push_back({w.line + 1, w.symbols.at(0), w.count, w.amount});
    return seen;
}

bool operator==(const WinSeen& a, const WinSeen& b) {
    return a.line == b.line && a.symbol == b.symbol && a.count == b.count && a.amount == b.amount;
}

void PrintTo(const WinSeen& w, std::ostream* os) {
    *os << "line " << w.line << ": " << w.count << " of " << w.symbol << " pay " << w.amount;
}

} // namespace

TEST(VideoSlotFobrinetTest, SettingsAndSymbolRoles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    EXPECT_EQ(m->GetGameId(), 145);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotFobrinet");
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), Sc);
    EXPECT_EQ(m->GetInGameBonusSymbol(), Sc);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Bonus);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W) << s;
        EXPECT_EQ(m->IsScatter(s), s == Sc) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == Sc) << s;
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Bonus) << s;
        EXPECT_FALSE(m->IsBonusGameSymbol(s)) << s;
    }
    // Rows of the pay table as the pay charts print them.
    EXPECT_EQ(m->GetPay(Barrel, 2), 2);
    EXPECT_EQ(m->GetPay(Bust, 5), 800);
    EXPECT_EQ(m->GetPay(W, 2), 10);
    EXPECT_EQ(m->GetPay(W, 5), 5000);
    EXPECT_EQ(m->GetPay(Sc, 5), 30);
    EXPECT_EQ(m->GetPay(Bonus, 5), 0);
}

class FobrinetLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(FobrinetLineTest, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<FobrinetProbe>(), GetParam(), {1, 3, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FobrinetLineTest,
    ::testing::Values(
        // Two barrels and a third symbol: 2; a wild for one barrel doubles it: 4.
        LinePayCase{"two barrels", {Barrel, Barrel, Pow, Reer, Fob}, 2, Barrel, 2},
        LinePayCase{"a wild for the second barrel", {Barrel, W, Pow, Reer, Fob}, 4, Barrel, 2},
        LinePayCase{"a wild for the first barrel", {W, Barrel, Pow, Reer, Fob}, 4, Barrel, 2},
        // Three wilds (200) against four pows doubled (25 x 2): the wild win.
        LinePayCase{"three wilds and a pow", {W, W, W, Pow, Reer}, 200, W, 3},
        // Five wilds pay the plain 5000, not doubled.
        LinePayCase{"five wilds", {W, W, W, W, W}, 5000, W, 5},
        // Four wilds (2000) against five busts doubled (800 x 2 = 1600): the wilds.
        LinePayCase{"four wilds and a bust", {W, W, W, W, Bust}, 2000, W, 4},
        // One wild (0) against five busts doubled: 1600.
        LinePayCase{"a wild and four busts", {W, Bust, Bust, Bust, Bust}, 1600, Bust, 5},
        // Two wilds (10) against three flying cats doubled (15 x 2 = 30).
        LinePayCase{"two wilds and a flying cat", {W, W, CatFly, Pow, Pow}, 30, CatFly, 3},
        // A wild in the middle of a run doubles it: four robodogs 50 x 2.
        LinePayCase{"a wild among robodogs", {Robo, Robo, W, Robo, Pow}, 100, Robo, 4},
        // Plain runs pay their row.
        LinePayCase{"five Fobrinets", {Fob, Fob, Fob, Fob, Fob}, 400, Fob, 5},
        LinePayCase{"three cat signals", {CatSignal, CatSignal, CatSignal, Pow, Pow}, 10, CatSignal, 3},
        LinePayCase{"four cats on the phone", {CatPhone, CatPhone, CatPhone, CatPhone, Pow}, 25, CatPhone, 4},
        // A wild after the run has ended does not double it.
        LinePayCase{"a wild after the run", {Barrel, Barrel, Pow, W, W}, 2, Barrel, 2},
        // Two of a symbol that pays from three: nothing.
        LinePayCase{"two pows", {Pow, Pow, Reer, Fob, Bust}, 0, -1, 0},
        // Scatters pay nothing on the lines, wilds or not.
        LinePayCase{"five scatters", {Sc, Sc, Sc, Sc, Sc}, 0, -1, 0},
        LinePayCase{"a scatter after wilds", {W, W, Sc, Sc, Sc}, 10, W, 2},
        // Bonus symbols pay nothing on the lines; the wilds before them pay their own.
        LinePayCase{"bonus symbols", {Bonus, Bonus, Bonus, Pow, Pow}, 0, -1, 0},
        LinePayCase{"two wilds and bonus symbols", {W, W, Bonus, Bonus, Pow}, 10, W, 2}),
    CaseNameOf<LinePayCase>);

// Real World main strips, stops 27, 52, 35, 23, 49 in row 1 (read off the strips):
//   row 1:  Robodog  CatPhone  Barrel    Robodog  CatSignal
//   row 2:  CatFly   Barrel    Fobrinet  CatFly   CatFly
//   row 3:  Wild     CatSignal CatSignal Fobrinet Reer
// Line 3 (row 3): Wild, CatSignal, CatSignal: three cat signals with a wild, 10 x 2 = 20.
// Line 5 (rows 3 2 1 2 3): Wild, Barrel, Barrel, CatFly: three barrels with a wild, 5 x 2 = 10.
// Line 15 (rows 3 2 2 2 3): Wild, Barrel, Fobrinet: two barrels with a wild, 2 x 2 = 4.
// Lines 7, 11 and 17 start Wild, CatSignal / CatPhone and a different third: two of them pay nothing.
// Dream World main strips, stops 15, 58, 30, 49, 59:
//   row 1:  Fobrinet CatPhone  CatPhone  CatSignal CatFly
//   row 2:  Robodog  CatFly    Scatter   CatFly    Robodog
//   row 3:  Wild     Robodog   Robodog   Reer      Bonus
// Line 3 (row 3): Wild, Robodog, Robodog: 10 x 2 = 20. Line 13 (rows 2 3 3 3 2): Robodog x 3, 10.
// One scatter: no bonus.
TEST(VideoSlotFobrinetTest, FixedStopsOfEachWorldPayTheirHandWorkedWins) {
    struct Case {
        int world;
        FobrinetProbe::Stops stops;
        FobrinetProbe::Window window;
        std::vector<WinSeen> wins; // at one credit a line
    };
    const Case cases[] = {
        {RealWorld,
         {27, 52, 35, 23, 49},
         {{{Robo, CatPhone, Barrel, Robo, CatSignal},
           {CatFly, Barrel, Fob, CatFly, CatFly},
           {W, CatSignal, CatSignal, Fob, Reer}}},
         {{3, CatSignal, 3, 20}, {5, Barrel, 3, 10}, {15, Barrel, 2, 4}}},
        {DreamWorld,
         {15, 58, 30, 49, 59},
         {{{Fob, CatPhone, CatPhone, CatSignal, CatFly},
           {Robo, CatFly, Sc, CatFly, Robo},
           {W, Robo, Robo, Reer, Bonus}}},
         {{3, Robo, 3, 20}, {13, Robo, 3, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world == DreamWorld ? "Dream World" : "Real World");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<FobrinetProbe>();
        ASSERT_EQ(m->GetMoneyWorld(), c.world);
        m->ShowStops(c.stops);
        EXPECT_EQ(m->GetWindow(), c.window);
        for (int bet : {1, 4}) {
            SCOPED_TRACE("bet " + std::to_string(bet));
            m->SetBetAndLines(bet, 20);
            int64_t total = 0;
            std::vector<WinSeen> expected = c.wins;
            for (WinSeen& w : expected) {
                w.amount *= bet;
                total += w.amount;
            }
            EXPECT_EQ(m->RunEvaluation(), total);
            EXPECT_EQ(LineWins(*m), expected);
            EXPECT_TRUE(m->WildWinFlag()) << "a wild helped a line";
            EXPECT_FALSE(m->CheckInGameBonusTrigger());
            EXPECT_FALSE(m->CheckFreeSpinsTrigger());
        }
    }
}

// Free-spin strips of the Real World, stops 62, 40, 20, 40, 9:
//   row 1:  Reer     CatPhone  Barrel    CatPhone  Bust
//   row 2:  CatFly   Barrel    CatPhone  Barrel    CatPhone
//   row 3:  Robodog  Reer      Bonus     Reer      Barrel
// Nothing pays as the symbols stand. The bonus symbol on reel 3 brings its wild reel: line 16
// (rows 1 3 1 3 1) reads Reer, Reer, Wild, Reer, Bust: four reers with a wild, 50 x 2 = 100.
TEST(VideoSlotFobrinetTest, FixedStopsOfTheFreeSpinStripsPayTheWildReel) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    m->LoadFreeSpinReelStrips();
    m->ShowStops({62, 40, 20, 40, 9});
    EXPECT_EQ(m->GetWindow(), (FobrinetProbe::Window{{{Reer, CatPhone, Barrel, CatPhone, Bust},
                                                      {CatFly, Barrel, CatPhone, Barrel, CatPhone},
                                                      {Robo, Reer, Bonus, Reer, Barrel}}}));
    m->SetBetAndLines(2, 20);
    EXPECT_EQ(m->RunEvaluation(), 0);
    m->SetInFreeSpins(true);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger()) << "no retrigger in free spins";
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(m->IsWildReel(r), r == 2) << r;
    EXPECT_EQ(m->RunEvaluation(), 200);
    EXPECT_EQ(LineWins(*m), (std::vector<WinSeen>{{16, Reer, 4, 200}}));
    // The next spin's start sends the wild reel away.
    m->OnSpinStarted();
    EXPECT_FALSE(m->IsWildReel(2));
    EXPECT_EQ(m->RunEvaluation(), 0);
    // Each world has its own free-spin strips: reel 1 stop 10 is CatPhone in the Real World, a
    // scatter in the Dream World.
    EXPECT_EQ(m->GetReelStrip(0, 10), CatPhone);
    m->SetMoneyWorldFlag(DreamWorld);
    m->LoadReelStrips();
    EXPECT_EQ(m->GetReelStrip(0, 10), CatPhone) << "the main strips";
    m->LoadFreeSpinReelStrips();
    EXPECT_EQ(m->GetReelStrip(0, 10), Sc);
    m->SetMoneyWorldFlag(RealWorld);
    m->LoadReelStrips();
}

// Bonus symbols in a run from reel 1 along a played line award 9, 15 or 20 free spins; a run that
// starts on reel 2, or lies on a line not played, awards nothing.
TEST(VideoSlotFobrinetTest, BonusRunsAlongPlayedLinesAwardFreeSpins) {
    struct Case {
        const char* name;
        FobrinetProbe::Window window;
        int lines;
        int spins; // 0: no award
    };
    const Case cases[] = {
        {"three on reels 1..3 of line 2",
         {{{Bonus, Bonus, Bonus, Pow, Pow}, {Reer, Reer, Pow, Fob, Fob}, {Fob, Fob, Reer, Pow, Pow}}},
         20,
         9},
        {"four on line 1",
         {{{Pow, Pow, Reer, Fob, Fob}, {Bonus, Bonus, Bonus, Bonus, Pow}, {Fob, Fob, Reer, Pow, Pow}}},
         20,
         15},
        {"five on line 4",
         {{{Bonus, Pow, Reer, Fob, Bonus}, {Reer, Bonus, Pow, Bonus, Fob}, {Fob, Fob, Bonus, Pow, Pow}}},
         20,
         20},
        {"three from reel 2",
         {{{Pow, Bonus, Bonus, Bonus, Pow}, {Reer, Reer, Pow, Fob, Fob}, {Fob, Fob, Reer, Pow, Pow}}},
         20,
         0},
        {"line 2 not played",
         {{{Bonus, Bonus, Bonus, Pow, Pow}, {Reer, Reer, Pow, Fob, Fob}, {Fob, Fob, Reer, Pow, Pow}}},
         1,
         0},
        {"line 2 played of two",
         {{{Bonus, Bonus, Bonus, Pow, Pow}, {Reer, Reer, Pow, Fob, Fob}, {Fob, Fob, Reer, Pow, Pow}}},
         2,
         9},
        {"a wild does not stand in",
         {{{Bonus, W, Bonus, Pow, Pow}, {Reer, Reer, Pow, Fob, Fob}, {Fob, Fob, Reer, Pow, Pow}}},
         20,
         0},
        {"two only", {{{Bonus, Bonus, Pow, Pow, Pow}, {Reer, Reer, Pow, Fob, Fob}, {Fob, Fob, Reer, Pow, Pow}}}, 20, 0},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        m->SetBetAndLines(1, c.lines);
        m->SetFreeSpinsLeft(0);
        EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.spins > 0);
        EXPECT_EQ(m->FreeSpinsLeft(), c.spins);
    }
}

TEST(VideoSlotFobrinetTest, ThreeScattersAnywhereStartTheScatterBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    m->SetBetAndLines(1, 1);
    m->SetWindow({{{Sc, Pow, Pow, Pow, Pow}, {Reer, Reer, Pow, Fob, Sc}, {Fob, Fob, Reer, Pow, Pow}}});
    EXPECT_FALSE(m->CheckInGameBonusTrigger()) << "two scatters";
    m->SetWindow({{{Sc, Pow, Pow, Pow, Pow}, {Reer, Reer, Pow, Fob, Sc}, {Fob, Fob, Sc, Pow, Pow}}});
    EXPECT_TRUE(m->CheckInGameBonusTrigger()) << "three, off every played line";
    m->SetWindow({{{Sc, Pow, Pow, Pow, Pow}, {Reer, Reer, W, Fob, Sc}, {Fob, Fob, Reer, Pow, Pow}}});
    EXPECT_FALSE(m->CheckInGameBonusTrigger()) << "a wild is no scatter";
}

TEST(VideoSlotFobrinetTest, FeatureRecordsCarryTheFeatureTotals) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    m->SetBetAndLines(1, 20);
    m->SetWindow({{{Bonus, Bonus, Bonus, Bonus, Pow}, {Reer, Reer, Pow, Fob, Fob}, {Fob, Fob, Reer, Pow, Pow}}});
    m->SetFreeSpinTotal(1234);
    const WinRecord free = m->MakeFeatureWin(Bonus);
    EXPECT_EQ(free.kind, WinKindPayline);
    EXPECT_EQ(free.line, 1);
    EXPECT_EQ(free.count, 4);
    EXPECT_EQ(free.symbols, std::vector<int32_t>{Bonus});
    EXPECT_EQ(free.amount, 1234);
    EXPECT_EQ(free.text, "Free Spins Paid:1,234");
    const WinRecord none = m->MakeFeatureWin(Pow);
    EXPECT_TRUE(none.symbols.empty());
    EXPECT_EQ(none.amount, 0);
}

// Developer outcomes 2..4 give the table's stops (row 1); -1 and other outcomes a stop drawn.
TEST(VideoSlotFobrinetTest, DeveloperOutcomesGiveTheirStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    const int table[3][5] = {{0, 0, 0, 4, 0}, {31, 31, 31, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            const int expected = table[outcome - 2][reel];
            const int stop = m->GetForcedStop(reel);
            if (expected >= 0)
                EXPECT_EQ(stop, expected) << outcome << " reel " << reel;
            else
                EXPECT_TRUE(stop >= 0 && stop < 64) << outcome << " reel " << reel;
        }
    }
    // Outcome 2 lands bonus symbols on reels 1..3 of line 2: nine free spins. Outcome 3 lands three
    // scatters in row 1.
    m->SetBetAndLines(1, 20);
    m->ShowStops({0, 0, 0, 4, 0});
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->FreeSpinsLeft(), 9);
    m->ShowStops({31, 31, 31, 0, 4});
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    m->SetForcedOutcome(9);
    for (int reel = 0; reel < 5; ++reel) {
        const int stop = m->GetForcedStop(reel);
        EXPECT_TRUE(stop >= 0 && stop < 64);
    }
}
