// VideoSlotWendrake without a window: its roles and reset, its line and scatter pays against a
// ledger worked out by hand from the pay table and the engine's 25 lines, a fixed stop of each money
// world, the bonus trigger and the developer outcomes, the bonus record, the stinger and the sounds.
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "engine/VarnixUtilities.h"
#include "machines/shared/SymbolRoles.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "machines/downloads/Wendrake/WendrakeProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Symbols by name.
constexpr int Bi = 0, Cr = 1, Ke = 2, Pg = 3, Ro = 4, Sb = 5, Wa = 6, Bo = 7, BJ = 8, BK = 9, BW = 10, Wd = 11,
              Sc = 12;

using Wins = std::vector<std::pair<std::string, int>>;

Wins WinTexts(const WendrakeProbe& m) {
    Wins wins;
    for (const WinRecord& w : m.GetWins())
        wins.emplace_back(w.text, w.amount);
    return wins;
}

} // namespace

TEST(VideoSlotWendrakeTest, RolesResetAndRecordSize) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WendrakeProbe>();
    EXPECT_EQ(m->GetGameId(), 143);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotWendrake");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetBonusState(), VideoSlotWendrake::BonusIdle);
    EXPECT_EQ(GetStatsRecordSize(143), 160);
    EXPECT_EQ(GetStatsRecordSize(143), VideoSlotWendrake::StatsRecordSize);
    for (int s = 0; s <= Sc; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == Wd);
        EXPECT_EQ(m->IsScatter(s), s == Sc);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s >= Bo && s <= BW);
        EXPECT_EQ(IsSymbol7To10(s), s >= 7 && s <= 10);
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_FALSE(IsSymbol7To10(-1));
    EXPECT_FALSE(IsSymbol7To10(11));
    EXPECT_EQ(m->GetWildSymbol(), Wd);
    EXPECT_EQ(m->GetJackpotSymbol(), Wd);
    EXPECT_EQ(m->GetScatterSymbol(), Sc);
    EXPECT_EQ(m->GetBonusGameSymbol(), Bo);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    // The reset is the engine's 25-line one with no bonus running.
    m->SetBetAndLines(3, 7);
    m->ResetMachineState();
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetBonusState(), VideoSlotWendrake::BonusIdle);
    EXPECT_EQ(m->GetBetPerLine(), 0);
    EXPECT_EQ(m->GetLinesPlayed(), 0);
}

// --- line pays ---------------------------------------------------------------------------------------------

namespace {

class WendrakeLineTest : public ::testing::TestWithParam<LinePayCase> {};

} // namespace

TEST_P(WendrakeLineTest, PaysAsTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<WendrakeProbe>(), GetParam(), {1, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WendrakeLineTest,
    ::testing::Values(
        // Four Craps (250) beat two wilds (5).
        LinePayCase{"W W Craps Craps Bingo pays 250 as four Craps", {Wd, Wd, Cr, Cr, Bi}, 250, Cr, 4},
        // Five Bingo (100) tie with three wilds (100): the tie goes to the line symbol.
        LinePayCase{"W W W Bingo Bingo pays 100 as five Bingo", {Wd, Wd, Wd, Bi, Bi}, 100, Bi, 5},
        LinePayCase{"five wilds", {Wd, Wd, Wd, Wd, Wd}, 4000, Wd, 5},
        LinePayCase{"four wilds beat five Keno", {Wd, Wd, Wd, Wd, Ke}, 1000, Wd, 4},
        LinePayCase{"two War pay 2", {Wa, Wa, Cr, Cr, Cr}, 2, Wa, 2},
        LinePayCase{"a War and a wild pay 2", {Wa, Wd, Bi, Bi, Bi}, 2, Wa, 2},
        LinePayCase{"two Craps pay nothing", {Cr, Cr, Bi, Ke, Ke}, 0, -1, 0},
        LinePayCase{"five SicBo", {Sb, Sb, Sb, Sb, Sb}, 1000, Sb, 5},
        LinePayCase{"four PaiGow with a wild", {Pg, Wd, Pg, Pg, Ro}, 50, Pg, 4},
        LinePayCase{"three Roulette", {Ro, Ro, Ro, Bi, Ro}, 10, Ro, 3},
        // The scatter never pays on a line, and a wild run of one pays nothing.
        LinePayCase{"the scatter first", {Sc, Wd, Wd, Wd, Wd}, 0, -1, 0},
        LinePayCase{"a wild then the scatter", {Wd, Sc, Cr, Cr, Cr}, 0, -1, 0},
        // The bonus symbols end a run of wilds and pay nothing on a line.
        LinePayCase{"two wilds then the frame", {Wd, Wd, Bo, Cr, Cr}, 5, Wd, 2},
        LinePayCase{"three wilds then a game symbol", {Wd, Wd, Wd, BK, Cr}, 100, Wd, 3},
        LinePayCase{"frames on a line", {Bo, Wd, Bo, Bo, Bo}, 0, -1, 0},
        LinePayCase{"game symbols on a line", {BJ, BJ, BJ, BW, BW}, 0, -1, 0}));

TEST(VideoSlotWendrakeTest, AWildHelpingTheLineSymbolMarksAWildWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WendrakeProbe>();
    m->SetBetAndLines(1, 25);
    m->RunLine({Cr, Cr, Cr, Bi, Bi});
    EXPECT_FALSE(m->WildWinFlag());
    m->RunLine({Wd, Wd, Cr, Cr, Bi});
    EXPECT_TRUE(m->WildWinFlag());
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 250);
    // The wilds' own win does not set the flag (the wild's win sound plays instead).
    m->ClearWildWinFlag();
    m->RunLine({Wd, Wd, Wd, Wd, Ke});
    EXPECT_FALSE(m->WildWinFlag());
}

// --- scatters ------------------------------------------------------------------------------------------

TEST(VideoSlotWendrakeTest, ScattersPayTimesTheTotalBet) {
    // Reel 1 holds frames and the scatters go where no line can pay. At 1 credit on 25 lines the
    // total bet is 25: 3 scatters pay 75, 4 pay 625, 5 and more 2500.
    struct Case {
        int scatters;
        int amount;
    };
    const Case cases[] = {{2, 0}, {3, 75}, {4, 625}, {5, 2500}, {6, 2500}};
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WendrakeProbe>();
    m->SetBetAndLines(1, 25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scatters);
        WendrakeProbe::Window w = {{{Bo, Bi, Cr, Ke, Pg}, {Bo, Ro, Sb, Wa, Bi}, {Bo, Cr, Ke, Pg, Ro}}};
        const std::array<std::pair<int, int>, 6> cells = {{{0, 1}, {1, 2}, {2, 3}, {0, 4}, {1, 4}, {2, 2}}};
        for (int i = 0; i < c.scatters; ++i)
            w[static_cast<size_t>(cells[static_cast<size_t>(i)].first)]
             [static_cast<size_t>(cells[static_cast<size_t>(i)].second)] = Sc;
        m->SetWindow(w);
        m->RunEvaluation();
        if (c.amount == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        EXPECT_EQ(win.line, -1);
        EXPECT_EQ(win.count, c.scatters);
        EXPECT_EQ(win.amount, c.amount);
        EXPECT_EQ(win.text, "Scatter Paid:" + FormatMoney(c.amount, MoneyFormatUnitsNoSymbol));
    }
}

// --- fixed stops of both worlds --------------------------------------------------------------------------

TEST(VideoSlotWendrakeTest, RealWorldStops16_5_17_14_16PayTheirLinesByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<WendrakeProbe>();
    ASSERT_TRUE(driver.Load());
    m->ShowStops({16, 5, 17, 14, 16});
    // Rows 1..3 from the strips: reel 1 stops 16..18 are 0, 6, 1; reel 2 stops 5..7 are 3, 1, 11;
    // reel 3 stops 17..19 are 6, 0, 1; reel 4 stops 14..16 are 6, 5, 3; reel 5 stops 16..18 are 4, 6, 5.
    EXPECT_EQ(m->GetWindow(),
              (WendrakeProbe::Window{{{Bi, Pg, Wa, Wa, Ro}, {Wa, Cr, Bi, Sb, Wa}, {Cr, Wd, Cr, Pg, Sb}}}));
    m->SetBetAndLines(1, 25);
    m->ClearWildWinFlag();
    EXPECT_EQ(m->RunEvaluation(), 104);
    // Line 3 (bottom row) Craps, wild, Craps: 50. Line 9 (2,3,2,1,2) War, wild, Bingo: two War 2.
    // Line 13 (2,3,3,3,2) War, wild, Craps: 2. Line 21 (3,2,3,2,3) Craps x3, SicBo: 50.
    EXPECT_EQ(WinTexts(*m), (Wins{{"Line 3 Paid:50", 50},
                                 {"Line 9 Paid:2", 2},
                                 {"Line 13 Paid:2", 2},
                                 {"Line 21 Paid:50", 50}}));
    EXPECT_TRUE(m->WildWinFlag());
    EXPECT_FALSE(m->CheckBonusGameTrigger());
}

TEST(VideoSlotWendrakeTest, DreamWorldStops55PayTheirLinesByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* m = driver.Start<WendrakeProbe>();
    ASSERT_TRUE(driver.Load());
    m->ShowStops({55, 55, 55, 55, 55});
    // Reel 1 stop 56 is the Dream World's wild (a SicBo in the Real World).
    EXPECT_EQ(m->GetWindow(),
              (WendrakeProbe::Window{{{Wa, Wa, Wa, Wa, Wa}, {Wd, Sb, Sb, Sb, Sb}, {Cr, Cr, Wd, Ke, Cr}}}));
    m->SetBetAndLines(1, 25);
    EXPECT_EQ(m->RunEvaluation(), 2306);
    // Line 1: wild and four SicBo, five SicBo 1000. Line 2: five War 100. Line 3: Craps, Craps, wild: 50.
    // Lines 6, 8, 10: two War (line 8 after the wild) 2 each. Line 12 (2,1,1,1,2): wild, War x3: 20.
    // Line 13 (2,3,3,3,2): wild, Craps, wild: three Craps 50. Line 19 (2,2,3,2,2): wild, SicBo, wild,
    // SicBo, SicBo: 1000. Lines 24 and 25: wild, SicBo, SicBo: 40 each.
    EXPECT_EQ(WinTexts(*m), (Wins{{"Line 1 Paid:1,000", 1000},
                                 {"Line 2 Paid:100", 100},
                                 {"Line 3 Paid:50", 50},
                                 {"Line 6 Paid:2", 2},
                                 {"Line 8 Paid:2", 2},
                                 {"Line 10 Paid:2", 2},
                                 {"Line 12 Paid:20", 20},
                                 {"Line 13 Paid:50", 50},
                                 {"Line 19 Paid:1,000", 1000},
                                 {"Line 24 Paid:40", 40},
                                 {"Line 25 Paid:40", 40}}));
}

TEST(VideoSlotWendrakeTest, TheDreamWorldHasEightMoreWilds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<WendrakeProbe>();
    const std::array<std::array<int, 3>, 8> changed = {{{0, 18, Cr}, {0, 56, Sb}, {1, 25, Sb}, {2, 15, Sb},
                                                        {2, 57, Cr}, {3, 25, Sb}, {4, 1, Sb}, {4, 3, Cr}}};
    std::vector<int> real;
    for (int r = 0; r < 5; ++r)
        for (int s = 0; s < 64; ++s)
            real.push_back(m->GetReelStrip(r, s));
    for (const auto& c : changed)
        EXPECT_EQ(m->GetReelStrip(c[0], c[1]), c[2]);
    m->SwitchMoneyWorld();
    int differences = 0;
    for (int r = 0; r < 5; ++r)
        for (int s = 0; s < 64; ++s)
            differences += m->GetReelStrip(r, s) != real[static_cast<size_t>(r * 64 + s)] ? 1 : 0;
    EXPECT_EQ(differences, 8);
    for (const auto& c : changed)
        EXPECT_EQ(m->GetReelStrip(c[0], c[1]), Wd);
}

// --- the trigger and the developer outcomes -----------------------------------------------------------------

TEST(VideoSlotWendrakeTest, TheFrameOnReels1And5WithAGameSymbolOnReel3StartsThatGame) {
    struct Case {
        const char* name;
        WendrakeProbe::Window window;
        bool triggers;
        int game;
    };
    const Case cases[] = {
        {"blackjack", {{{Bo, Bi, BJ, Bi, Bo}, {Cr, Ke, Pg, Ro, Sb}, {Wa, Bi, Cr, Ke, Pg}}}, true, 0},
        {"keno", {{{Bi, Bi, Cr, Bi, Cr}, {Bo, Ke, BK, Ro, Sb}, {Wa, Bi, Cr, Ke, Bo}}}, true, 1},
        {"war", {{{Bi, Bi, Cr, Bi, Bo}, {Cr, Ke, Pg, Ro, Sb}, {Bo, Bi, BW, Ke, Pg}}}, true, 2},
        {"8 and 9 both on reel 3: blackjack", {{{Bo, Bi, BK, Bi, Bo}, {Cr, Ke, BJ, Ro, Sb}, {Wa, Bi, Cr, Ke, Pg}}},
         true, 0},
        {"9 and 10: keno", {{{Bo, Bi, BW, Bi, Bo}, {Cr, Ke, BK, Ro, Sb}, {Wa, Bi, Cr, Ke, Pg}}}, true, 1},
        {"frame on reel 1 only", {{{Bo, Bi, BJ, Bi, Bi}, {Cr, Ke, Pg, Ro, Sb}, {Wa, Bi, Cr, Ke, Pg}}}, false, -1},
        {"frame on reel 5 only", {{{Bi, Bi, BJ, Bi, Bo}, {Cr, Ke, Pg, Ro, Sb}, {Wa, Bi, Cr, Ke, Pg}}}, false, -1},
        {"frames without a game symbol", {{{Bo, Bi, Cr, Bi, Bo}, {Cr, Ke, Bo, Ro, Sb}, {Wa, Bi, Cr, Ke, Pg}}}, false,
         -1},
        {"wilds do not stand in for the frame", {{{Wd, Bi, BJ, Bi, Wd}, {Cr, Ke, Pg, Ro, Sb}, {Wa, Bi, Cr, Ke, Pg}}},
         false, -1},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WendrakeProbe>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->ChooseGame(2);
        m->SetWindow(c.window);
        EXPECT_EQ(m->CheckBonusGameTrigger(), c.triggers);
        if (c.triggers) {
            EXPECT_EQ(m->GetBonusGame(), c.game);
        }
    }
}

TEST(VideoSlotWendrakeTest, DeveloperKeys1To3StopOnEachGamesTrigger) {
    struct Case {
        int outcome;
        int reel3Stop;
        int game;
    };
    const Case cases[] = {{2, 6, 0}, {3, 31, 1}, {4, 37, 2}};
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WendrakeProbe>();
    ASSERT_TRUE(driver.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        m->SetForcedOutcome(c.outcome);
        EXPECT_EQ(m->GetForcedStop(0), 6);
        EXPECT_EQ(m->GetForcedStop(2), c.reel3Stop);
        EXPECT_EQ(m->GetForcedStop(4), 6);
        // Stop 6 shows the frame on reels 1 and 5 in row 1; reel 3 its game symbol.
        m->ShowStops({6, 0, c.reel3Stop, 0, 6});
        const WendrakeProbe::Window w = m->GetWindow();
        EXPECT_EQ(w[0][0], Bo);
        EXPECT_EQ(w[0][4], Bo);
        EXPECT_EQ(w[0][2], BJ + c.game);
        EXPECT_TRUE(m->CheckBonusGameTrigger());
        EXPECT_EQ(m->GetBonusGame(), c.game);
    }
    // Reels 2 and 4 and any other outcome draw a stop of the strip.
    const std::pair<int, int> open[] = {{2, 1}, {3, 3}, {0, 0}, {5, 2}, {9, 4}};
    for (const auto& [outcome, reel] : open) {
        m->SetForcedOutcome(outcome);
        std::map<int, int> seen;
        for (int i = 0; i < 300; ++i) {
            const int stop = m->GetForcedStop(reel);
            ASSERT_GE(stop, 0);
            ASSERT_LT(stop, 64);
            ++seen[stop];
        }
        EXPECT_GT(seen.size(), 30u) << "outcome " << outcome << " reel " << reel;
    }
}

// --- the bonus record, the stinger and the sounds ------------------------------------------------------

TEST(VideoSlotWendrakeTest, TheBonusRecordIsAScatterWinOfTheFrameAndGameSymbols) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WendrakeProbe>();
    m->SetBonusTotal(1250);
    for (int symbol : {Bo, BJ, BK, BW}) {
        const WinRecord w = m->MakeFeatureWin(symbol);
        EXPECT_EQ(w.kind, WinKindScatterAnywhere);
        EXPECT_EQ(w.line, -1);
        EXPECT_EQ(w.count, 0);
        EXPECT_EQ(w.symbols, (std::vector<int32_t>{Bo, BJ, BK, BW}));
        EXPECT_EQ(w.amount, 1250);
        EXPECT_EQ(w.text, "Bonus Paid:1,250");
    }
    m->SetBonusTotal(int64_t{5000000000});
    EXPECT_EQ(m->MakeFeatureWin(Bo).amount, INT32_MAX);
    EXPECT_TRUE(m->MakeFeatureWin(Sc).text.empty());
    EXPECT_TRUE(m->MakeFeatureWin(Wd).symbols.empty());
}

TEST(VideoSlotWendrakeTest, TheStingerFollowsTheWinInTotalBets) {
    struct Case {
        int64_t win;
        const char* loop;
        const char* end;
        double length;
    };
    const std::string folder = VideoSlotWendrake::SoundFolder;
    // At 1 credit on 25 lines a total bet is 25.
    const Case cases[] = {
        {2500, "WendrakeLargeJackLoop.ogg", "WendrakeLargeJackStinger.ogg", 540.0},
        {2499, "WendrakeSmallJackLoop.ogg", "WendrakeSmallJackStinger.ogg", 345.0},
        {625, "WendrakeSmallJackLoop.ogg", "WendrakeSmallJackStinger.ogg", 345.0},
        {624, "WendrakeCounterLoop5.ogg", "WendrakeStinger5.ogg", 500.0},
        {500, "WendrakeCounterLoop5.ogg", "WendrakeStinger5.ogg", 500.0},
        {499, "WendrakeCounterLoop4.ogg", "WendrakeStinger4.ogg", 500.0},
        {375, "WendrakeCounterLoop4.ogg", "WendrakeStinger4.ogg", 500.0},
        {374, "WendrakeCounterLoop3.ogg", "WendrakeStinger3.ogg", 500.0},
        {250, "WendrakeCounterLoop3.ogg", "WendrakeStinger3.ogg", 500.0},
        {249, "WendrakeCounterLoop2.ogg", "WendrakeStinger2.ogg", 500.0},
        {125, "WendrakeCounterLoop2.ogg", "WendrakeStinger2.ogg", 500.0},
        {124, "WendrakeCounterLoop1.ogg", "WendrakeStinger1.ogg", 500.0},
        {2, "WendrakeCounterLoop1.ogg", "WendrakeStinger1.ogg", 500.0},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WendrakeProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        m->SetPendingWin(c.win);
        m->PlayWinStinger();
        const CreditCounterState& counter = m->GetCreditCounter();
        EXPECT_EQ(counter.loopSoundName, folder + c.loop);
        EXPECT_EQ(counter.endSoundName, folder + c.end);
        EXPECT_DOUBLE_EQ(counter.loopLength, c.length);
        EXPECT_TRUE(counter.playEndSound);
    }
    m->SetPendingWin(0);
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, folder + "WendrakeCounterLoop1.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + "WendrakeStinger1.ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 500.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
}

TEST(VideoSlotWendrakeTest, TheWinSoundIsTheLargestWinsSymbol) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WendrakeProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = VideoSlotWendrake::SoundFolder;
    m->SetBetAndLines(1, 25);
    // Line 1 (middle row) five Craps 1000; line 2 (top row) three SicBo 40.
    m->SetWindow({{{Sb, Sb, Sb, Bi, Ke}, {Cr, Cr, Cr, Cr, Cr}, {Bi, Ke, Pg, Ro, Wa}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), folder + "WendrakeCraps.ogg");
    // Five wilds on the middle row: the wild's sound, and the wild-win flag is cleared.
    m->SetWindow({{{Sb, Sb, Sb, Bi, Ke}, {Wd, Wd, Wd, Wd, Wd}, {Bi, Ke, Pg, Ro, Wa}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), folder + "WendrakeWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    // Five Bingo, the largest win, have no sound.
    m->SetWindow({{{Sb, Sb, Sb, Bi, Ke}, {Bi, Bi, Bi, Bi, Bi}, {Bi, Ke, Pg, Ro, Wa}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->ClearWinList();
    EXPECT_EQ(m->GetWinSoundName(), "");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(BK), folder + "WendrakeBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Sc), "");
    EXPECT_EQ(m->GetSoundName(0), folder + "WendrakeIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), folder + "WendrakeLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), folder + "WendrakeReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "WendrakeStoryboard.ogg");
}

// The trigger sounds: reel 1 stopping on the frame plays the first; reel 3 stopping on a game
// symbol with the frame on reel 1 the second (also without the frame on reel 5: no bonus, but the
// sound); reel 5 stopping on the frame with both the third; nothing otherwise, nor in free spins.
TEST(VideoSlotWendrakeTest, TheTriggerSoundsFollowTheFrameAndTheGameSymbols) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    for (int k = 1; k <= 3; ++k)
        options.soundFiles.push_back("Slots/Downloads/Downloads09/Wendrake/Sounds/WendrakeBonusTrig" +
                                     std::to_string(k) + ".ogg");
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<WendrakeProbe>();
    struct Case {
        const char* name;
        WendrakeProbe::Window window;
        int reel;    // 0-based, the reel that stopped
        int playing; // the sound playing (0..2), -1 none
    } cases[] = {
        {"reel 1 on the frame", {{{Bo, Bi, Cr, Bi, Cr}, {Cr, Ke, Pg, Ro, Sb}, {Wa, Bi, Cr, Ke, Pg}}}, 0, 0},
        {"reel 1 without it", {{{Bi, Bi, BJ, Bi, Bo}, {Cr, Ke, Pg, Ro, Sb}, {Wa, Bi, Cr, Ke, Pg}}}, 0, -1},
        {"reel 3 on blackjack, frame on reel 1 only", {{{Bo, Bi, BJ, Bi, Cr}, {Cr, Ke, Pg, Ro, Sb}, {Wa, Bi, Cr, Ke, Pg}}},
         2, 1},
        {"reel 3 on war", {{{Cr, Bi, Cr, Bi, Cr}, {Bo, Ke, Pg, Ro, Sb}, {Wa, Bi, BW, Ke, Pg}}}, 2, 1},
        {"reel 3 without the frame on reel 1", {{{Bi, Bi, BK, Bi, Bo}, {Cr, Ke, Pg, Ro, Sb}, {Wa, Bi, Cr, Ke, Pg}}}, 2,
         -1},
        {"reel 5 completing the trigger", {{{Bo, Bi, BK, Bi, Cr}, {Cr, Ke, Pg, Ro, Bo}, {Wa, Bi, Cr, Ke, Pg}}}, 4, 2},
        {"reel 5 on the frame without a game symbol", {{{Bo, Bi, Cr, Bi, Bo}, {Cr, Ke, Pg, Ro, Sb}, {Wa, Bi, Cr, Ke, Pg}}},
         4, -1},
        {"reels 2 and 4", {{{Bo, Bo, BJ, Bo, Bo}, {Cr, Ke, Pg, Ro, Sb}, {Wa, Bi, Cr, Ke, Pg}}}, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->StopTriggerSounds();
        m->SetWindow(c.window);
        m->PlayReelStopSound(c.reel);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(m->TriggerSoundPlaying(k), k == c.playing) << k;
    }
    m->StopTriggerSounds();
    m->SetInFreeSpins(true);
    m->SetWindow(cases[0].window);
    m->PlayReelStopSound(0);
    EXPECT_FALSE(m->TriggerSoundPlaying(0));
}
