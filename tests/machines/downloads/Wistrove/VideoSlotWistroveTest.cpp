// VideoSlotWistrove without a window: its name, roles and strips, the doubling wild on the lines
// against a ledger worked out by hand, fixed stops of both worlds, the scatters, the tornado
// trigger and its 15 added spins, the developer outcomes, the sounds and the win stinger's tiers.
#include "machines/downloads/Wistrove/VideoSlotWistrove.h"

#include "machines/downloads/Wistrove/WistroveHandLedger.h"
#include "machines/downloads/Wistrove/WistroveProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace WistroveTesting;

namespace {

// A window that pays nothing on any line (no wild, no scatter, no run of three) and shows no tornado.
const WistroveProbe::Window Plain = {{{Hob, Dog, Fla, For, Hor}, {Tra, Gno, Hob, Dog, Fla}, {For, Hor, Tra, Gno, Hob}}};

const std::string SoundFolder = "../../Slots/Downloads/Downloads08/Wistrove/Sounds/";

} // namespace

TEST(VideoSlotWistroveTest, NameLayoutAndRoles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WistroveProbe>();
    EXPECT_EQ(m->GetMachineName(), "Wistrove");
    EXPECT_EQ(m->GetGameId(), 123);
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 3);
    EXPECT_FALSE(m->IsTransitionPlaying());
    for (int s = 0; s <= 12; ++s) {
        EXPECT_EQ(m->IsWild(s), s == W) << s;
        EXPECT_EQ(m->IsScatter(s), s == Sca) << s;
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Tor) << s;
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), Sca);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Tor);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    // The pay table's rows as the pay chart prints them, rows 11 on empty.
    for (int s = 0; s < 40; ++s)
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), s <= 10 ? WistroveHandLedger::Pay(s, count) : 0) << s << " x" << count;
}

// The strips of each world and mode, read at the stops where they differ.
TEST(VideoSlotWistroveTest, EachMoneyWorldLoadsItsOwnMainAndFreeSpinStrips) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        const bool dream = world == DreamWorld;
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<WistroveProbe>();
        // Main strips: reel 1 stop 28 is 2 (Real) or 10 (Dream); reel 3 stop 36 a wild in both.
        EXPECT_EQ(m->GetReelStrip(0, 28), dream ? W : Fla);
        EXPECT_EQ(m->GetReelStrip(2, 36), W);
        EXPECT_EQ(m->GetReelStrip(4, 63), Tra);
        m->LoadFreeSpinReelStrips();
        // Free-spin strips: reel 3 stop 36 holds 5 in both; reel 2 stop 35 and reel 3 stop 33.
        EXPECT_EQ(m->GetReelStrip(2, 36), Tra);
        EXPECT_EQ(m->GetReelStrip(1, 35), dream ? W : Fla);
        EXPECT_EQ(m->GetReelStrip(2, 33), dream ? W : Tra);
        EXPECT_EQ(m->GetReelStrip(0, 28), Fla);
        m->LoadReelStrips();
        EXPECT_EQ(m->GetReelStrip(2, 36), W);
    }
}

// No strip shows two scatters, tornadoes or wilds in one window, and tornadoes stand on reels 1, 3
// and 5 only.
TEST(VideoSlotWistroveTest, AReelShowsAtMostOneOfEachFeatureSymbol) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<WistroveProbe>();
        for (bool free : {false, true}) {
            if (free) m->LoadFreeSpinReelStrips();
            for (int r = 0; r < 5; ++r)
                for (int stop = 0; stop < 64; ++stop) {
                    int counts[11] = {};
                    for (int k = 0; k < 3; ++k)
                        ++counts[m->GetReelStrip(r, (stop + k) % 64)];
                    EXPECT_LE(counts[Sca], 1);
                    EXPECT_LE(counts[Tor], 1);
                    EXPECT_LE(counts[W], 1);
                    if (r == 1 || r == 3) {
                        EXPECT_EQ(counts[Tor], 0);
                    }
                }
        }
    }
}

// --- the lines -----------------------------------------------------------------------------------------

namespace {

struct LineCase {
    const char* name;
    std::array<int, 5> symbols;
    bool freeSpin;
    int64_t perCredit; // at 1 credit a line
    int count;         // the win's count (0: no win)
    int symbol;        // the win's symbol
    bool wildWin;      // the wild-win flag afterwards
};

void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class WistroveLineTest : public ::testing::TestWithParam<LineCase> {};

} // namespace

TEST_P(WistroveLineTest, PaysAsWorkedByHand) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WistroveProbe>();
    for (int bet : {1, 5}) {
        SCOPED_TRACE(bet);
        m->SetBetAndLines(bet, 20);
        m->SetInFreeSpins(c.freeSpin);
        m->ClearWildWinFlag();
        m->RunLine(c.symbols, 4);
        EXPECT_EQ(m->WildWinFlag(), c.wildWin);
        if (c.perCredit == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        const int64_t expected = c.perCredit * bet;
        EXPECT_EQ(win.amount, expected);
        EXPECT_EQ(win.kind, WinKindPayline);
        EXPECT_EQ(win.line, 4);
        EXPECT_EQ(win.count, c.count);
        EXPECT_EQ(win.symbols, std::vector<int32_t>{c.symbol});
        EXPECT_EQ(win.text, "Line 5 Paid:" + FormatMoney(expected, MoneyFormatUnitsNoSymbol));
        EXPECT_EQ(win.amount, WistroveHandLedger::LinePay(c.symbols) * bet * (c.freeSpin ? 3 : 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WistroveLineTest,
    ::testing::Values(
        LineCase{"five wilds pay 5000 as the wild's", {W, W, W, W, W}, false, 5000, 5, W, false},
        LineCase{"five wilds in free spins pay 15000", {W, W, W, W, W}, true, 15000, 5, W, false},
        LineCase{"wild wild dogs pay the doubled five dogs", {W, W, Dog, Dog, Dog}, false, 500, 5, Dog, true},
        LineCase{"wild wild tornado pays the two wild pay", {W, W, Tor, Dog, Dog}, false, 5, 2, W, false},
        LineCase{"wild wild scatter pays the two wild pay", {W, W, Sca, Dog, Dog}, false, 5, 2, W, false},
        // Flamingo x4 is 25, doubled 50: the same as three wilds' 50, so the symbol's.
        LineCase{"a tie goes to the symbol", {W, W, W, Fla, Hob}, false, 50, 4, Fla, true},
        // Gnome x4 is 20, doubled 40: three wilds' 50 pay more.
        LineCase{"three wilds beat the doubled gnomes", {W, W, W, Gno, Hob}, false, 50, 3, W, false},
        LineCase{"four wilds beat the doubled gnome five", {W, W, W, W, Gno}, false, 500, 4, W, false},
        LineCase{"four wilds and a hobrick pay the doubled five", {W, W, W, W, Hob}, false, 800, 5, Hob, true},
        LineCase{"a wild inside the run doubles", {Wom, W, Wom, Hob, Hob}, false, 100, 3, Wom, true},
        LineCase{"two women pay 5 undoubled", {Wom, Wom, Hob, Hob, Hob}, false, 5, 2, Wom, false},
        LineCase{"three hobricks pay 20", {Hob, Hob, Hob, Dog, Dog}, false, 20, 3, Hob, false},
        LineCase{"and 60 in free spins", {Hob, Hob, Hob, Dog, Dog}, true, 60, 3, Hob, false},
        LineCase{"a doubled run is tripled in free spins", {Hob, W, Hob, Dog, Dog}, true, 120, 3, Hob, true},
        LineCase{"one wild alone pays nothing", {W, Dog, Fla, For, Hor}, false, 0, 0, 0, false},
        LineCase{
            "a scatter first pays nothing and a wild after it does not help", {Sca, W, W, W, W}, false, 0, 0, 0, false},
        LineCase{"three scatters on a line pay nothing on it", {Sca, Sca, Sca, Dog, Dog}, false, 0, 0, 0, false},
        LineCase{"tornadoes pay nothing on a line", {Tor, Tor, Tor, Dog, Dog}, false, 0, 0, 0, false}),
    CaseNameOf<LineCase>);

// Random lines of both modes against the hand ledger.
TEST(VideoSlotWistroveTest, RandomLinesPayAsTheHandLedger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WistroveProbe>();
    m->SetBetAndLines(3, 20);
    std::mt19937 gen(1230);
    for (int i = 0; i < 20000; ++i) {
        const bool free = i % 2 == 1;
        m->SetInFreeSpins(free);
        std::array<int, 5> s{};
        for (int& symbol : s) {
            // Wilds often, so that runs with wilds are common.
            const int draw = static_cast<int>(gen() % 15);
            symbol = draw >= 11 ? W : draw;
        }
        m->RunLine(s);
        const int64_t expected = WistroveHandLedger::LinePay(s) * 3 * (free ? 3 : 1);
        EXPECT_EQ(m->SumOfWins(), expected) << s[0] << " " << s[1] << " " << s[2] << " " << s[3] << " " << s[4];
        if (HasFailure()) break;
    }
}

// --- fixed stops ---------------------------------------------------------------------------------------------

// Rows 1..3 read off the main strips of each world from the stops, the wins worked by hand.
TEST(VideoSlotWistroveTest, FixedStopsPayAsWorkedByHand) {
    using Case = FiveReelVideoChecks::FixedStopsCase<WistroveProbe::Window>;
    const std::vector<Case> lineOnly = {
        // Line 19 (rows 2,2,3,2,2): W Fla Fla Tra Wom, flamingo x3 doubled: 20.
        {RealWorld,
         {18, 11, 5, 50, 57},
         {{{For, Tra, For, Hob, Gno}, {W, Fla, Hor, Tra, Wom}, {Fla, Sca, Fla, Dog, Dog}}},
         {{18, Fla, 3, 20}},
         0,
         20},
        // Line 4 (rows 1,2,3,2,1): W Hor Hor Hob W, horseshoes x3 doubled: 20; line 16 (rows
        // 1,3,1,3,1): W W Tor Tra W, the two-wild pay 5.
        {RealWorld,
         {19, 39, 60, 25, 25},
         {{{W, Fla, Tor, Fla, W}, {Fla, Hor, Gno, Hob, Hob}, {Tor, W, Hor, Tra, Tra}}},
         {{3, Hor, 3, 20}, {15, W, 2, 5}},
         0,
         25},
        // Lines 7 (rows 3,3,2,1,1) and 11 (rows 3,3,2,3,3): Dog W Dog, dogs x3 doubled: 30 each.
        {DreamWorld,
         {32, 39, 40, 56, 12},
         {{{For, Fla, Hor, Hob, Dog}, {Tra, Hor, Dog, Fla, Sca}, {Dog, W, Wom, Wom, For}}},
         {{6, Dog, 3, 30}, {10, Dog, 3, 30}},
         0,
         60},
        // Line 9 (rows 2,3,2,1,2): W W Sca, the two-wild pay 5; line 13 (rows 2,3,3,3,2): W W For,
        // for-sale x3 doubled: 30.
        {DreamWorld,
         {18, 39, 12, 17, 25},
         {{{For, Fla, Gno, Wom, W}, {W, Hor, Sca, For, Hob}, {Fla, W, For, Gno, Tra}}},
         {{8, W, 2, 5}, {12, For, 3, 30}},
         0,
         35},
    };
    FiveReelVideoChecks::FixedStopsOptions noScatter;
    noScatter.scatterRecordLast = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<WistroveProbe>(20, lineOnly, noScatter);
    const std::vector<Case> withScatters = {
        // Two scatters: the total bet once.
        {RealWorld,
         {3, 8, 13, 51, 13},
         {{{Tor, Gno, Sca, Tra, Sca}, {Dog, Dog, For, Dog, For}, {Tra, Hor, Gno, Hor, Fla}}},
         {},
         20,
         20},
        // Three scatters: 3 total bets; line 19 (rows 2,2,3,2,2): flamingo x3, 10.
        {RealWorld,
         {48, 38, 43, 50, 11},
         {{{Sca, Sca, Hor, Hob, Tra}, {Fla, Fla, Dog, Tra, Dog}, {Hob, Hor, Fla, Dog, Sca}}},
         {{18, Fla, 3, 10}},
         60,
         70},
        {DreamWorld,
         {11, 26, 59, 10, 13},
         {{{Gno, Hob, Hob, Hor, Sca}, {Fla, Tra, Tor, Tra, For}, {Sca, W, Gno, Fla, Fla}}},
         {},
         20,
         20},
        // Three scatters: 60; line 4 (rows 1,2,3,2,1): for-sale x3, 15.
        {DreamWorld,
         {14, 13, 12, 37, 27},
         {{{For, Sca, Gno, Hor, Tra}, {Hor, For, Sca, Gno, Fla}, {Sca, Hor, For, Hob, Hob}}},
         {{3, For, 3, 15}},
         60,
         75},
    };
    FiveReelVideoChecks::ExpectFixedStopsPay<WistroveProbe>(20, withScatters, FiveReelVideoChecks::FixedStopsOptions{});
}

// --- the scatters --------------------------------------------------------------------------------------

TEST(VideoSlotWistroveTest, ScattersPayOneThreeFiveOrTenTotalBetsTripledInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WistroveProbe>();
    // Scatters where no line starts with them: reels 2..5, one a reel.
    const int times[6] = {0, 0, 1, 3, 5, 10};
    for (bool free : {false, true}) {
        m->SetInFreeSpins(free);
        for (int bet : {1, 5}) {
            for (int count = 0; count <= 5; ++count) {
                SCOPED_TRACE(testing::Message() << count << " scatters at " << bet << (free ? " in free spins" : ""));
                WistroveProbe::Window w = Plain;
                for (int k = 0; k < count; ++k)
                    w[static_cast<size_t>(k % 3)][static_cast<size_t>(k == 4 ? 0 : k + 1)] = Sca;
                m->SetWindow(w);
                m->SetBetAndLines(bet, 20);
                m->RunEvaluation();
                const int64_t expected = times[count] * 20 * bet * (free ? 3 : 1);
                EXPECT_EQ(m->SumOfWins(), expected);
                EXPECT_EQ(m->SumOfWins(), WistroveHandLedger::WindowPay(w, bet, 20, free ? 3 : 1));
                if (expected == 0) continue;
                ASSERT_EQ(m->GetWins().size(), 1u);
                const WinRecord& win = m->GetWins()[0];
                EXPECT_EQ(win.kind, WinKindScatterAnywhere);
                EXPECT_EQ(win.line, -1);
                EXPECT_EQ(win.count, count);
                EXPECT_EQ(win.symbols, std::vector<int32_t>{Sca});
                EXPECT_EQ(win.text, "Scatter Paid:" + FormatMoney(expected, MoneyFormatUnitsNoSymbol));
            }
        }
    }
}

// --- the trigger ---------------------------------------------------------------------------------------

TEST(VideoSlotWistroveTest, ATornadoOnEachOfReelsOneThreeAndFiveStartsFifteenFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WistroveProbe>();
    WistroveProbe::Window w = Plain;
    w[0][0] = Tor;
    m->SetWindow(w);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    w[2][2] = Tor;
    m->SetWindow(w);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 0);
    w[1][4] = Tor;
    m->SetWindow(w);
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 15);
    EXPECT_TRUE(m->GetWins().empty());
    // Wilds do not stand in for a tornado.
    w[1][4] = W;
    m->SetWindow(w);
    m->SetFreeSpinsLeft(0);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 0);
}

TEST(VideoSlotWistroveTest, InFreeSpinsThreeTornadoesAddFifteenSpinsWithARecordOfNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WistroveProbe>();
    m->SetBetAndLines(5, 20);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(4);
    m->SetWindow({{{Tor, Dog, Fla, For, Hor}, {Tra, Gno, Tor, Dog, Fla}, {For, Hor, Tra, Gno, Tor}}});
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 19);
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& win = m->GetWins()[0];
    EXPECT_EQ(win.text, "15 Spins Added");
    EXPECT_EQ(win.amount, 0);
    EXPECT_EQ(win.kind, WinKindScatterAnywhere);
    EXPECT_EQ(win.line, -1);
    EXPECT_EQ(win.count, 3);
    EXPECT_EQ(win.symbols, std::vector<int32_t>{Tor});
}

// --- developer outcomes -----------------------------------------------------------------------------------

namespace {

struct OutcomeCase {
    const char* name;
    int outcome;
    std::array<int, 5> stops; // the reel left to chance at stop 0
    WistroveProbe::Window window;
    int64_t perCredit;
    bool triggers;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class WistroveOutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

} // namespace

TEST_P(WistroveOutcomeTest, StopsWindowWinsAndTriggerAreAsWorkedByHand) {
    const OutcomeCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WistroveProbe>();
    m->fixedOutcomeStops = true;
    m->SetForcedOutcome(c.outcome);
    std::array<int, 5> stops{};
    for (int r = 0; r < 5; ++r)
        stops[static_cast<size_t>(r)] = m->GetForcedStop(r);
    EXPECT_EQ(stops, c.stops);
    m->ShowStops(stops);
    EXPECT_EQ(m->GetWindow(), c.window);
    m->SetBetAndLines(5, 20);
    EXPECT_EQ(m->RunEvaluation(), c.perCredit * 5);
    EXPECT_EQ(m->RunEvaluation(), WistroveHandLedger::WindowPay(c.window, 5));
    m->ClearWinList();
    EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.triggers);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, WistroveOutcomeTest,
    ::testing::Values(
        // Tornadoes in row 1 of reels 1, 3 and 5; nothing paid.
        OutcomeCase{"outcome 2 shows tornadoes on the top row",
                    2,
                    {3, 0, 3, 4, 3},
                    {{{Tor, For, Tor, Dog, Tor}, {Dog, Tra, Dog, Tra, Dog}, {Tra, For, For, Hor, For}}},
                    0,
                    true},
        // Line 16 (rows 1,3,1,3,1): Dog Dog Dog For Dog, dogs x3: 15.
        OutcomeCase{"outcome 3 pays dogs on line 16",
                    3,
                    {4, 2, 4, 0, 4},
                    {{{Dog, For, Dog, For, Dog}, {Tra, Gno, For, Tra, For}, {Gno, Dog, Hor, For, Wom}}},
                    15,
                    false},
        // Tornadoes on reels 1 and 3 only.
        OutcomeCase{"outcome 4 shows two tornadoes",
                    4,
                    {3, 0, 3, 0, 0},
                    {{{Tor, For, Tor, For, For}, {Dog, Tra, Dog, Tra, Tra}, {Tra, For, For, For, For}}},
                    0,
                    false}),
    CaseNameOf<OutcomeCase>);

TEST(VideoSlotWistroveTest, OtherOutcomesAndTheRandomReelsDrawSixBits) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WistroveProbe>();
    for (int outcome : {0, 1, 5, 7}) {
        m->SetForcedOutcome(outcome);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->GetForcedStop(r);
            EXPECT_GE(stop, 0);
            EXPECT_LT(stop, 64);
        }
    }
}

// --- sounds --------------------------------------------------------------------------------------------------

TEST(VideoSlotWistroveTest, SoundNamesAreTheMachinesOwn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WistroveProbe>();
    const std::string f = SoundFolder;
    EXPECT_EQ(m->GetSoundName(0), f + "WistroveIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), f + "WistroveLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), f + "WistroveReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), f + "WistroveSmallJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(4), f + "WistroveLargeJackLoop.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), f + "WistroveStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), f + "WistroveWild.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), f + "WistroveFreeSpinMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Tor), f + "WistroveBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Sca), "");
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().endSoundName, f + "WistroveStinger.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, f + "WistroveCounterLoop.ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 428.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
}

namespace {

struct WinSoundCase {
    const char* name;
    WistroveProbe::Window window;
    const char* sound; // "" for none
    bool wildWinAfter;
};

void PrintTo(const WinSoundCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class WistroveWinSoundTest : public ::testing::TestWithParam<WinSoundCase> {};

} // namespace

// The largest sounded win names the sound; a wild's own win takes over the wild sound.
TEST_P(WistroveWinSoundTest, TheLargestSoundedWinChoosesTheSound) {
    const WinSoundCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WistroveProbe>();
    m->SetBetAndLines(1, 20);
    m->SetWindow(c.window);
    m->RunEvaluation();
    const std::string expected = *c.sound ? SoundFolder + c.sound : std::string();
    EXPECT_EQ(m->GetWinSoundName(), expected);
    EXPECT_EQ(m->WildWinFlag(), c.wildWinAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, WistroveWinSoundTest,
    ::testing::Values(WinSoundCase{"flamingos alone sound nothing",
                                   {{{Fla, Fla, Fla, Gno, Hor}, {Tra, Gno, Hob, Dog, Fla}, {For, Hor, Tra, Gno, Hob}}},
                                   "",
                                   false},
                      WinSoundCase{"three wilds on the top line sound the wild and clear the flag",
                                   {{{W, W, W, Gno, Hob}, {Tra, Gno, Hob, Dog, Fla}, {For, Hor, Tra, Gno, Hob}}},
                                   "WistroveWild.ogg",
                                   false},
                      WinSoundCase{"a doubled dog run keeps the flag for the engine",
                                   {{{Dog, W, Dog, Gno, Hor}, {Tra, Gno, Hob, Dog, Fla}, {For, Hor, Tra, Gno, Hob}}},
                                   "WistroveDog.ogg",
                                   true},
                      WinSoundCase{"three scatters beat three hobricks",
                                   {{{Hob, Hob, Hob, Sca, Hor}, {Tra, Sca, Gno, Dog, Fla}, {For, Hor, Sca, Gno, Hob}}},
                                   "WistroveScatter.ogg",
                                   false},
                      WinSoundCase{"women sound",
                                   {{{Wom, Wom, Wom, Gno, Hor}, {Tra, Gno, Hob, Dog, Fla}, {For, Hor, Tra, Gno, Hob}}},
                                   "WistroveWoman.ogg",
                                   false}),
    CaseNameOf<WinSoundCase>);

// The stinger's tiers: 25 total bets chooses the small pair, 24 the regular, 100 the large; free
// spins count with the engine's own counter sound.
TEST(VideoSlotWistroveTest, TheWinStingerChoosesItsTierByTheWinInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WistroveProbe>();
    m->SetBetAndLines(2, 20);
    const std::string f = SoundFolder;
    struct Tier {
        int64_t win;
        const char* end;
        const char* loop;
        double ms;
    };
    for (const Tier& t : {Tier{24 * 40, "WistroveStinger.ogg", "WistroveCounterLoop.ogg", 428.0},
                          Tier{25 * 40, "WistroveSmallJackStinger.ogg", "WistroveSmallJackLoop.ogg", 551.0},
                          Tier{99 * 40 + 39, "WistroveSmallJackStinger.ogg", "WistroveSmallJackLoop.ogg", 551.0},
                          Tier{100 * 40, "WistroveLargeJackStinger.ogg", "WistroveLargeJackLoop.ogg", 588.0},
                          Tier{-40, "WistroveStinger.ogg", "WistroveCounterLoop.ogg", 428.0}}) {
        SCOPED_TRACE(t.win);
        m->SetPendingWin(t.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().endSoundName, f + t.end);
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, f + t.loop);
        EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, t.ms);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
        EXPECT_EQ(m->GetCreditCounter().state, 1);
    }
    m->SetInFreeSpins(true);
    m->SetPendingWin(200 * 40);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().endSoundName, "");
    EXPECT_EQ(m->GetCreditCounter().state, 1);
    m->SetBetAndLines(0, 20);
    m->SetInFreeSpins(false);
    m->ResetCreditCounter();
    m->PlayWinStinger(); // nothing at a total bet of 0
    EXPECT_EQ(m->GetCreditCounter().state, 0);
}

// The tornado sounds as the reels stop: the first when reel 1 shows one, the second when reels 1
// and 3 do, the third when reels 1, 3 and 5 do; nothing otherwise.
TEST(VideoSlotWistroveTest, TornadoSoundsBuildUpAsTheReelsStop) {
    struct Case {
        std::array<int, 3> tornadoReels; // -1: none
        std::vector<int> sounds;         // played as reels 1..5 stop
    };
    for (const Case& c :
         {Case{{0, 2, 4}, {1, 2, 3}}, Case{{0, 4, -1}, {1}}, Case{{2, 4, -1}, {}}, Case{{0, 2, -1}, {1, 2}}}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<WistroveProbe>();
        WistroveProbe::Window w = Plain;
        for (int reel : c.tornadoReels)
            if (reel >= 0) w[static_cast<size_t>(reel / 2)][static_cast<size_t>(reel)] = Tor;
        m->SetWindow(w);
        for (int reel = 0; reel < 5; ++reel)
            m->PlayReelStopSound(reel);
        EXPECT_EQ(m->GetTornadoSoundsPlayed(), c.sounds);
    }
}

// --- exact payback ----------------------------------------------------------------------------------------------

// The exact figure's per-reel tables against the walk of reels 1 and 2 whole and four stops of
// reels 3 to 5 that bring their wilds and scatters into view, through the machine's own evaluation.
TEST(VideoSlotWistroveTest, TheExactPaybackAgreesWithAWalkOfStops) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<WistroveProbe>(
        1, 20, {{{23, 34, 11, 2}, {29, 11, 19, 1}, {23, 11, 30, 5}}});
}

// Five wilds are the engine's top jackpot; five of a kind that wilds helped to make are not.
TEST(VideoSlotWistroveTest, FiveWildsAreTheTopJackpot) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WistroveProbe>();
    m->SetBetAndLines(1, 20);
    m->RunLine({W, W, W, W, W});
    EXPECT_TRUE(m->IsTopJackpotWin());
    m->RunLine({W, W, W, W, Hob});
    EXPECT_FALSE(m->IsTopJackpotWin());
    m->RunLine({Wom, Wom, Wom, Wom, Wom});
    EXPECT_FALSE(m->IsTopJackpotWin());
}
