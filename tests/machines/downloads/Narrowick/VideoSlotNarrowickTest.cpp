// The Narrowick machine's base game: construction without a window, its symbols and pay table, the
// line rule as a table of cases, windows of each money world paid line by line, the strips, the
// developer outcomes as their stop table has them, the exact payback against a partial walk, the
// win stingers and the landing sounds.
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Narrowick/NarrowickProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

using namespace NarrowickTesting;

namespace {

constexpr int Fs = T::SymbolFreeSpin;
constexpr int Bo = T::SymbolBonus;
constexpr int Do = T::SymbolDoll;
constexpr int Ha = T::SymbolHammer;
constexpr int Ki = T::SymbolKing;
constexpr int Lo = T::SymbolLogo;
constexpr int Pa = T::SymbolPaint;
constexpr int Qu = T::SymbolQueen;
constexpr int Sc = T::SymbolScatter;
constexpr int Sl = T::SymbolSleigh;
constexpr int Te = T::SymbolTeddybear;
constexpr int Vi = T::SymbolVillage;
constexpr int W = T::SymbolWild;

struct WindowWin {
    int line; // 1-based
    int symbol;
    int count;
    int perCredit;
};

struct WindowCase {
    int world;
    Stops stops;
    NarrowickProbe::Window window;
    std::vector<WindowWin> wins;
};

} // namespace

TEST(VideoSlotNarrowickTest, BuildsWithoutAWindowWithTwentyLinesThreePagesAndSixtyFourStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 216);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotNarrowick");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetFeatureState(), VideoSlotNarrowick::FeatureIdle);
    EXPECT_EQ(m->GetDenominationIndex(), 0) << "no stored record";
}

TEST(VideoSlotNarrowickTest, SymbolRolesAndPayTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NarrowickProbe>();
    for (int s = 0; s < 14; ++s) {
        EXPECT_EQ(m->IsWild(s), s == 12) << s;
        EXPECT_EQ(m->IsScatter(s), s == 8) << s;
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == 8) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == 1) << s;
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == 0) << s;
        EXPECT_FALSE(m->IsExtraFeatureSymbol(s)) << s;
    }
    EXPECT_EQ(m->GetWildSymbol(), 12);
    EXPECT_EQ(m->GetJackpotSymbol(), 12);
    EXPECT_EQ(m->GetScatterSymbol(), 8);
    EXPECT_EQ(m->GetInGameBonusSymbol(), 8);
    EXPECT_EQ(m->GetBonusGameSymbol(), 1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), 0);
    const std::vector<std::pair<int, std::array<int, 5>>> pays = {
        {2, {0, 0, 30, 100, 300}}, {3, {0, 0, 15, 50, 250}}, {4, {0, 0, 12, 30, 100}},  {5, {0, 0, 12, 40, 150}},
        {6, {0, 0, 25, 75, 250}},  {7, {0, 2, 8, 20, 100}},  {9, {0, 2, 8, 20, 50}},    {10, {0, 0, 35, 150, 400}},
        {11, {0, 0, 15, 50, 200}}, {12, {0, 15, 100, 500, 3000}}};
    for (int s = 0; s < 40; ++s)
        for (int c = 1; c <= 5; ++c) {
            int expected = 0;
            for (const auto& p : pays)
                if (p.first == s) expected = p.second[static_cast<size_t>(c - 1)];
            EXPECT_EQ(m->GetPay(s, c), expected) << "symbol " << s << " count " << c;
        }
}

class NarrowickLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(NarrowickLineTest, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<NarrowickProbe>(), GetParam(), {1, 5}, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NarrowickLineTest,
    ::testing::Values(
        // Doll x4 (100) beats the two wilds (15).
        LinePayCase{"wild wild Doll Doll King", {W, W, Do, Do, Ki}, 100, Do, 4},
        // The run symbol is the Doll: five Dolls (300), the wilds' own run is 0.
        LinePayCase{"Doll and four wilds", {Do, W, W, W, W}, 300, Do, 5},
        LinePayCase{"wild wild Scatter ends on the wilds", {W, W, Sc, Do, Do}, 15, W, 2},
        LinePayCase{"wild wild Bonus ends on the wilds", {W, W, Bo, Do, Do}, 15, W, 2},
        LinePayCase{"five wilds", {W, W, W, W, W}, 3000, W, 5},
        LinePayCase{"four wilds then a King", {W, W, W, W, Ki}, 500, W, 4},
        // 15 for Hammer x3 against 15 for two wilds: the tie goes to the Hammer.
        LinePayCase{"a tie goes to the line symbol", {W, W, Ha, Sl, Qu}, 15, Ha, 3},
        LinePayCase{"two Queens", {Qu, Qu, Do, Do, Do}, 2, Qu, 2},
        LinePayCase{"two Sleighs and a wild", {Sl, Sl, W, Ki, Ki}, 8, Sl, 3},
        LinePayCase{"Teddy bears five", {Te, Te, Te, Te, Te}, 400, Te, 5},
        LinePayCase{"Village four", {Vi, Vi, W, Vi, Do}, 50, Vi, 4},
        LinePayCase{"Paint three", {Pa, W, Pa, Do, Do}, 25, Pa, 3},
        LinePayCase{"Logo four", {Lo, Lo, Lo, Lo, Ha}, 40, Lo, 4},
        LinePayCase{"two Dolls pay nothing", {Do, Do, Ki, Ki, Ki}, 0, -1, 0},
        LinePayCase{"scatters pay nothing on lines", {Sc, Sc, Sc, Sc, Sc}, 0, -1, 0},
        LinePayCase{"a free spin run pays nothing", {Fs, W, W, Do, Do}, 0, -1, 0},
        // After the leading wilds the free-spin symbol takes the run (paying 0): the wilds pay.
        LinePayCase{"wilds before a free spin symbol", {W, W, Fs, Do, Do}, 15, W, 2},
        LinePayCase{"one wild pays nothing", {W, Bo, Do, Do, Do}, 0, -1, 0}),
    CaseNameOf<LinePayCase>);

// Windows of each world from the strips, the wins worked line by line from the pay table.
TEST(VideoSlotNarrowickTest, WindowsOfEachWorldPayLineByLine) {
    const std::vector<WindowCase> cases = {
        // Real World, row 1 stops 33 25 46 47 23:
        //   W  W  Sl Ha Ha / Fs Ki Ha Do Qu / Ki Qu Vi Ki Pa
        // line 2 (row 1): W W Sl -> wilds 2 (15) over Sleigh x3 (8); line 6 (1 1 2 3 3): W W Ha Ki Pa ->
        // Hammer x3 (15) ties the wilds (15): Hammer; line 10 (1 1 2 1 1): W W Ha Ha Ha -> Hammer x5
        // (250); line 16 (1 3 1 3 1): W Qu Sl -> Queen x2 (2).
        {RealWorld,
         {33, 25, 46, 47, 23},
         {{{W, W, Sl, Ha, Ha}, {Fs, Ki, Ha, Do, Qu}, {Ki, Qu, Vi, Ki, Pa}}},
         {{2, W, 2, 15}, {6, Ha, 3, 15}, {10, Ha, 5, 250}, {16, Qu, 2, 2}}},
        // Dream World, row 1 stops 15 33 37 24 0:
        //   W  W  Bo Qu Ha / Pa Fs Do Pa Pa / Sc Ki Lo Do Lo
        // line 2: W W Bo -> the bonus symbol ends the wilds' run (15); line 6: W W Do Do Lo -> Doll x4
        // (100); line 10: W W Do Qu Ha -> Doll x3 (30).
        {DreamWorld,
         {15, 33, 37, 24, 0},
         {{{W, W, Bo, Qu, Ha}, {Pa, Fs, Do, Pa, Pa}, {Sc, Ki, Lo, Do, Lo}}},
         {{2, W, 2, 15}, {6, Do, 4, 100}, {10, Do, 3, 30}}},
        // Real World, row 1 stops 8 8 8 8 0 (developer outcome 4 with reel 5 at 0):
        //   Lo Lo Lo Lo Ha / Do Do Do Do Pa / Ha Ha Ha Ha Lo
        // line 1: Doll x4 (100); line 2: Logo x4 (40); line 3: Hammer x4 (50).
        {RealWorld,
         {8, 8, 8, 8, 0},
         {{{Lo, Lo, Lo, Lo, Ha}, {Do, Do, Do, Do, Pa}, {Ha, Ha, Ha, Ha, Lo}}},
         {{1, Do, 4, 100}, {2, Lo, 4, 40}, {3, Ha, 4, 50}}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<NarrowickProbe>();
        for (int bet : {1, 5}) {
            SCOPED_TRACE(bet);
            m->ShowStops(c.stops);
            EXPECT_EQ(m->GetWindow(), c.window);
            m->SetBetAndLines(bet, 20);
            int64_t total = 0;
            for (const WindowWin& w : c.wins)
                total += static_cast<int64_t>(w.perCredit) * bet;
            EXPECT_EQ(m->RunEvaluation(), total);
            ASSERT_EQ(m->GetWins().size(), c.wins.size());
            for (size_t i = 0; i < c.wins.size(); ++i) {
                const WinRecord& win = m->GetWins()[i];
                EXPECT_EQ(win.line, c.wins[i].line - 1);
                ASSERT_EQ(win.symbols.size(), 1u);
                EXPECT_EQ(win.symbols[0], c.wins[i].symbol);
                EXPECT_EQ(win.count, c.wins[i].count);
                EXPECT_EQ(win.amount, c.wins[i].perCredit * bet);
            }
            const int stops[5] = {c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]};
            EXPECT_EQ(m->EvaluateStops(stops, bet, 20), total);
        }
    }
}

TEST(VideoSlotNarrowickTest, EachWorldHasItsMainStripsAndTheFreeSpinStripsAreShared) {
    // Where the worlds differ: reel 1 stop 7 (King / wild), reel 4 stop 31 (Sleigh / free-spin symbol),
    // reel 3 stop 51 (Sleigh / wild); the free-spin strips hold a Queen at reel 1 stop 16.
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<NarrowickProbe>();
        EXPECT_EQ(m->GetReelStrip(0, 7), world == RealWorld ? Ki : W);
        EXPECT_EQ(m->GetReelStrip(3, 31), world == RealWorld ? Sl : Fs);
        EXPECT_EQ(m->GetReelStrip(2, 51), world == RealWorld ? Sl : W);
        m->LoadFreeSpinReelStrips();
        EXPECT_EQ(m->GetReelStrip(0, 16), Qu);
        EXPECT_EQ(m->GetReelStrip(0, 7), Ki);
        EXPECT_EQ(m->GetReelStrip(3, 31), Sl);
        EXPECT_EQ(m->GetReelStrip(2, 4), Vi);
    }
}

// The stop table as it stands (row 1 stops). Outcomes 2 and 4 stop one row above the bonus and
// free-spin symbols, so they show line wins only; outcome 5 shows three scatters: the Elf Party.
TEST(VideoSlotNarrowickTest, DeveloperOutcomesFollowTheirStopTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NarrowickProbe>();
    const struct {
        int outcome;
        std::array<int, 5> stops; // -1: random
    } table[] = {{2, {0, 0, 0, 4, 0}}, {3, {4, 5, 4, -1, 4}}, {4, {8, 8, 8, 8, -1}}, {5, {0, 0, 60, 58, 60}}};
    for (const auto& row : table) {
        m->SetForcedOutcome(row.outcome);
        for (int reel = 0; reel < 5; ++reel) {
            const int stop = m->TableStop(reel);
            if (row.stops[static_cast<size_t>(reel)] >= 0) {
                EXPECT_EQ(stop, row.stops[static_cast<size_t>(reel)]) << row.outcome << " reel " << reel;
            }
            EXPECT_GE(stop, 0);
            EXPECT_LT(stop, 64);
        }
    }
    m->ShowStops({0, 0, 0, 4, 0});
    EXPECT_EQ(m->GetWindow(), (NarrowickProbe::Window{{{Ha, Ha, Ha, Vi, Ha}, {Pa, Pa, Pa, Lo, Pa}, {Lo, Lo, Lo, Qu, Lo}}}));
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    m->ShowStops({8, 8, 8, 8, 0});
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    m->ShowStops({0, 0, 60, 58, 60});
    EXPECT_EQ(m->GetWindow(), (NarrowickProbe::Window{{{Ha, Ha, Sc, Ha, Sc}, {Pa, Pa, Te, Do, Te}, {Lo, Lo, Pa, Sc, Pa}}}));
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    EXPECT_EQ(m->GetInGameMode(), VideoSlotNarrowick::ModeParty);
}

TEST(VideoSlotNarrowickTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<NarrowickProbe>(1, 20);
}

TEST(VideoSlotNarrowickTest, SmallWinsNeverRepeatACounterLoopAndJackpotTiersTakeTheirOwn) {
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<NarrowickProbe>(
        20, {std::string(VideoSlotNarrowick::SoundFolder) + "Narrowick", 3, 500.0, 491.0, 428.0});
}

// A landing sound a reel while three can still be reached: reel 4 after one on reels 1 to 3, reel 5
// after two; the free-spin symbol counts on its own.
TEST(VideoSlotNarrowickTest, LandingSoundsPlayWhileThreeCanStillBeReached) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    const struct {
        const char* name;
        NarrowickProbe::Window window;
        std::vector<std::string> sounds;
    } cases[] = {
        {"bonus on reels 4 and 5 only", {{{Do, Do, Do, Bo, Bo}, {Ki, Ki, Ki, Ki, Ki}, {Qu, Qu, Qu, Qu, Qu}}}, {}},
        {"bonus on reels 1, 4 and 5",
         {{{Bo, Do, Do, Bo, Bo}, {Ki, Ki, Ki, Ki, Ki}, {Qu, Qu, Qu, Qu, Qu}}},
         {"NarrowickBonusTrig1.ogg", "NarrowickBonusTrig2.ogg", "NarrowickBonusTrig3.ogg"}},
        {"free spins on reels 2, 3 and 5",
         {{{Do, Fs, Fs, Ki, Fs}, {Ki, Ki, Ki, Do, Ki}, {Qu, Qu, Qu, Qu, Qu}}},
         {"NarrowickFreeSpinTrig1.ogg", "NarrowickFreeSpinTrig2.ogg", "NarrowickFreeSpinTrig3.ogg"}},
        {"both kinds",
         {{{Bo, Fs, Bo, Fs, Bo}, {Ki, Ki, Ki, Do, Ki}, {Qu, Qu, Qu, Qu, Qu}}},
         {"NarrowickBonusTrig1.ogg", "NarrowickFreeSpinTrig1.ogg", "NarrowickBonusTrig2.ogg",
          "NarrowickFreeSpinTrig2.ogg", "NarrowickBonusTrig3.ogg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        m->ResetLandingCounts();
        m->ClearOwnSounds();
        for (int reel = 0; reel < 5; ++reel)
            m->StopReel(reel);
        EXPECT_EQ(m->GetOwnSoundsPlayed(), c.sounds);
    }
}
