// The Revereraz machine's base: construction without a window, its layout, symbols, pay table and
// strips of both money worlds, the line rule as a table of cases, a window of fixed stops in each
// world paid line by line, the scatters, the triggers, the developer outcomes, the haunted stops
// drawn from the generator, the spin message and the exact payback.
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "tests/machines/downloads/Revereraz/RevererazProbe.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace RevererazTesting;

namespace {

// One win the machine is expected to list. A pay is held for bet 1 and multiplied by the bet,
// which works for both kinds: a line pays by its line bet, and the scatters pay by the total bet,
// which on a fixed 20 lines grows in step with the bet.
struct ExpectedWin {
    int line; // 1-based, -1 the scatters
    int symbol;
    int count;
    int64_t perCredit; // per credit bet on the line (the scatters: for the whole bet of 20 lines at bet 1)
};

// Evaluates the window the caller has already put up, at two bets, and compares the win list entry
// by entry. The order of `expected` therefore matters: it must be the machine's own order, lines
// ascending in the tables below. A line left out of the table is a claim that it pays nothing,
// because the list sizes must agree.
void ExpectWindowPays(RevererazProbe& m, const std::vector<ExpectedWin>& expected) {
    // Two bets, so that a pay which ignores the bet can't pass. The second pass also needs
    // RunEvaluation to start from an empty list, or the wins of bet 1 would still be counted at
    // bet 3.
    for (int bet : {1, 3}) {
        SCOPED_TRACE("bet " + std::to_string(bet));
        m.SetBetAndLines(bet, T::LineCount);
        int64_t total = 0;
        for (const ExpectedWin& e : expected)
            total += e.perCredit * bet;
        EXPECT_EQ(m.RunEvaluation(), total);
        // Fatal, because the loop below indexes the machine's list by the size of `expected`. It
        // ends this helper only; the calling test runs on.
        ASSERT_EQ(m.GetWins().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const WinRecord& w = m.GetWins()[i];
            const ExpectedWin& e = expected[i];
            SCOPED_TRACE("win " + std::to_string(i));
            const int amount = static_cast<int>(e.perCredit * bet);
            EXPECT_EQ(w.kind, e.line < 0 ? WinKindScatterAnywhere : WinKindPayline);
            EXPECT_EQ(w.line, e.line < 0 ? -1 : e.line - 1);
            ASSERT_EQ(w.symbols.size(), 1u);
            EXPECT_EQ(w.symbols[0], e.symbol);
            EXPECT_EQ(w.count, e.count);
            EXPECT_EQ(w.amount, amount);
            EXPECT_EQ(w.text,
                      (e.line < 0 ? std::string("Scatter Paid:") : "Line " + std::to_string(e.line) + " Paid:") +
                          FormatMoney(amount, MoneyFormatUnitsNoSymbol));
        }
    }
}

} // namespace

// The role checks walk every symbol rather than the expected one alone, so a second wild or
// scatter appearing in the table would fail as well.
TEST(VideoSlotRevererazTest, BuildsWithoutAWindowWithTwentyLinesAndItsSymbolRoles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RevererazProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 252);
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetFeatureState(), 0);
    for (int s = 0; s < T::SymbolCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == 11);
        EXPECT_EQ(m->IsScatter(s), s == 10);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == 9);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == 8);
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), 11);
    EXPECT_EQ(m->GetJackpotSymbol(), 11);
    EXPECT_EQ(m->GetScatterSymbol(), 10);
    EXPECT_EQ(m->GetBonusGameSymbol(), 9);
    EXPECT_EQ(m->GetFreeSpinSymbol(), 8);
    // -1 stands for no such symbol, in agreement with the loop above, where no symbol answers to
    // that role.
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    // The top pays and a few rows as typed from the pay table.
    EXPECT_EQ(m->GetPay(St, 5), 2031);
    EXPECT_EQ(m->GetPay(Fr, 5), 1031);
    EXPECT_EQ(m->GetPay(W, 5), 3131);
    EXPECT_EQ(m->GetPay(W, 4), 2000);
    EXPECT_EQ(m->GetPay(Wc, 2), 5);
    EXPECT_EQ(m->GetPay(Lo, 2), 2);
    EXPECT_EQ(m->GetPay(Sc, 5), 90);
    // The gravestone and the bonus symbol have no pay of their own, five of a kind included; they
    // act through FreeSpinsTrigger and BonusTrigger.
    EXPECT_EQ(m->GetPay(Gr, 5), 0);
    EXPECT_EQ(m->GetPay(Bo, 5), 0);
}

// The triggers rest on this layout: free spins look for gravestones on reels 1 and 5, the bonus
// for its symbol on reels 1, 3 and 5. A strip edit that puts either symbol on another reel fails
// here. Strips differ by world, so each world gets a fresh driver.
TEST(VideoSlotRevererazTest, GravestonesStandOnReels1And5AndBonusSymbolsOn1_3And5InBothWorlds) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<RevererazProbe>();
        int wilds[5] = {};
        for (int r = 0; r < 5; ++r)
            for (int s = 0; s < 64; ++s) {
                const int symbol = m->GetReelStrip(r, s);
                if (symbol == Gr) {
                    EXPECT_TRUE(r == 0 || r == 4) << r << "," << s;
                }
                if (symbol == Bo) {
                    EXPECT_TRUE(r == 0 || r == 2 || r == 4) << r << "," << s;
                }
                if (symbol == W) ++wilds[r];
            }
        // Counted per reel, not in total: each reel has to carry three wilds in the Dream World
        // and one in the Real World.
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(wilds[r], world == DreamWorld ? 3 : 1);
    }
}

class RevererazLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(RevererazLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<RevererazProbe>(), GetParam(), {1, 4}, 20);
}

// Each case gives the five symbols, the pay, then the symbol and count credited; 0, -1, 0 means no
// win. A line pays its better reading: W W W W Ra is credited as four wilds for 2000 and not as
// five rats, while W W Ra Ra Ca is credited as four rats for 40. Wilds don't stand in for scatter,
// bonus or gravestone, so a line opening with one wild and then such a symbol pays nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, RevererazLineTest,
    ::testing::Values(LinePayCase{"five wilds", {W, W, W, W, W}, 3131, W, 5},
                      LinePayCase{"four wilds and a plain symbol", {W, W, W, W, Ra}, 2000, W, 4},
                      LinePayCase{"two wilds, two rats and candles", {W, W, Ra, Ra, Ca}, 40, Ra, 4},
                      LinePayCase{"three wilds, a hallway and a frame", {W, W, W, Ha, Fr}, 100, W, 3},
                      LinePayCase{"five statues", {St, St, St, St, St}, 2031, St, 5},
                      LinePayCase{"five frames with a wild", {Fr, W, Fr, Fr, Fr}, 1031, Fr, 5},
                      LinePayCase{"two wheelchairs", {Wc, Wc, Ra, Ra, Ra}, 5, Wc, 2},
                      LinePayCase{"two logos", {Lo, Lo, St, St, St}, 2, Lo, 2},
                      LinePayCase{"two statues pay nothing", {St, St, Ra, Ra, Ra}, 0, -1, 0},
                      LinePayCase{"a scatter first", {Sc, Sc, Sc, W, W}, 0, -1, 0},
                      LinePayCase{"a wild then a scatter", {W, Sc, Ra, Ra, Ra}, 0, -1, 0},
                      LinePayCase{"a wild then a bonus symbol", {W, Bo, Ra, Ra, Ra}, 0, -1, 0},
                      LinePayCase{"a gravestone first", {Gr, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"a tie goes to the symbol", {W, W, Wc, Ra, Ra}, 10, Wc, 3}));

// Real World, every reel at stop 0 in row 1:
//   St St St St Ga / Lo Lo Lo Lo Lo / Ca Ca Ca Ca Ca
// line 1 five Logos 100, line 2 four Statues 100, line 3 five Candles 300, lines 18 and 19 two Logos 2.
TEST(VideoSlotRevererazTest, TheRealWorldAtStop0PaysItsLinesByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<RevererazProbe>();
    m->ShowStops({0, 0, 0, 0, 0});
    ExpectWindowPays(*m, {{1, Lo, 5, 100}, {2, St, 4, 100}, {3, Ca, 5, 300}, {18, Lo, 2, 2}, {19, Lo, 2, 2}});
}

// Dream World, every reel at stop 10 in row 1:
//   Ga Ga Ga Ga Ga / W W W W W / Ha Ha Ha Lo Ha
TEST(VideoSlotRevererazTest, TheDreamWorldAtStop10PaysItsLinesByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* m = driver.Start<RevererazProbe>();
    m->ShowStops({10, 10, 10, 10, 10});
    ExpectWindowPays(*m, {{1, W, 5, 3131},
                          {2, Ga, 5, 500},
                          {3, Ha, 3, 10},
                          {6, Ga, 3, 25},
                          {7, Ha, 3, 10},
                          {8, Ga, 3, 25},
                          {9, Ha, 3, 10},
                          {10, Ga, 5, 500},
                          {11, Ha, 3, 10},
                          {12, Ga, 5, 500},
                          {13, Ha, 3, 10},
                          {14, Ga, 5, 500},
                          {15, Ha, 5, 150},
                          {18, Ga, 5, 500},
                          {19, Ha, 5, 150},
                          {20, Ga, 5, 500}});
}

// The windows keep reels 1 and 2 without a common paying symbol, so no line can win and the
// evaluation total is the scatter pay alone.
TEST(VideoSlotRevererazTest, ScattersPayAnywhereInTotalBetsSixAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RevererazProbe>();
    struct Case {
        RevererazProbe::Window window;
        int count;
        // Multiples of the whole bet, not of the line bet.
        int64_t totalBets;
    };
    // The last case has two scatters on reel 1, which is how six fit on five reels. The record
    // keeps the count of 6 while the pay stays at the 90 of five.
    const std::vector<Case> cases = {
        {{{{Sc, Ha, St, Ha, St}, {Fr, Ca, Fr, Ca, Fr}, {Ga, Ra, Ga, Ra, Ga}}}, 1, 0},
        {{{{Sc, Ha, St, Ha, St}, {Fr, Ca, Fr, Ca, Fr}, {Ga, Ra, Ga, Ra, Sc}}}, 2, 2},
        {{{{Sc, Ha, Sc, Ha, St}, {Fr, Ca, Fr, Ca, Fr}, {Ga, Ra, Ga, Ra, Sc}}}, 3, 5},
        {{{{Sc, Ha, Sc, Ha, St}, {Fr, Sc, Fr, Ca, Fr}, {Ga, Ra, Ga, Ra, Sc}}}, 4, 20},
        {{{{Sc, Ha, Sc, Ha, St}, {Fr, Sc, Fr, Sc, Fr}, {Ga, Ra, Ga, Ra, Sc}}}, 5, 90},
        {{{{Sc, Ha, Sc, Ha, St}, {Fr, Sc, Fr, Sc, Fr}, {Sc, Ra, Ga, Ra, Sc}}}, 6, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        m->SetWindow(c.window);
        m->SetBetAndLines(2, 20);
        // Bet 2 on 20 lines is a total bet of 40, so three scatters pay 5 x 40 = 200 and five pay
        // 90 x 40 = 3600.
        EXPECT_EQ(m->RunEvaluation(), c.totalBets * 40);
        // A single scatter pays nothing, so there is no record to look at.
        if (c.totalBets == 0) continue;
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
        EXPECT_EQ(m->GetWins()[0].count, c.count);
        EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:" + FormatMoney(c.totalBets * 40, MoneyFormatUnitsNoSymbol));
    }
}

// The two modes differ: outside free spins the trigger sets the count to 7 and lists no win,
// inside them it adds 7 and lists a record that carries the message but no money.
TEST(VideoSlotRevererazTest, GravestonesOnReels1And5GiveSevenSpinsAndSevenMoreInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RevererazProbe>();
    // A window is written as three rows of five, so a reel is a column. The gravestones sit in
    // different rows in the third window below: the trigger goes by reel and needs no line.
    m->SetWindow({{{Gr, Fr, Ga, Ha, Ca}, {Fr, Ga, Ha, Ca, St}, {Ga, Ha, Ca, St, Fr}}});
    EXPECT_FALSE(m->FreeSpinsTrigger()) << "reel 1 alone";
    m->SetWindow({{{Gr, Fr, Ga, Ha, Ca}, {Fr, Ga, Ha, Ca, St}, {Ga, Ha, Ca, St, W}}});
    EXPECT_FALSE(m->FreeSpinsTrigger()) << "a wild on reel 5 does not count";
    m->SetWindow({{{Gr, Fr, Ga, Ha, Ca}, {Fr, Ga, Ha, Ca, St}, {Ga, Ha, Ca, St, Gr}}});
    m->ClearWinList();
    // A leftover 3 tells setting from adding: the count must become 7, not 10.
    m->SetFreeSpinsLeft(3);
    EXPECT_TRUE(m->FreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 7) << "outside free spins the count is set";
    EXPECT_TRUE(m->GetWins().empty());
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(2);
    EXPECT_TRUE(m->FreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 9);
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& w = m->GetWins()[0];
    EXPECT_EQ(w.kind, WinKindScatterAnywhere);
    EXPECT_EQ(w.line, -1);
    // For this record the count holds the spins awarded, not the two gravestones on the reels.
    EXPECT_EQ(w.count, 7);
    EXPECT_EQ(w.symbols, std::vector<int32_t>{Gr});
    EXPECT_EQ(w.amount, 0);
    EXPECT_EQ(w.text, "7 Extra Spins Awarded");
    EXPECT_EQ(m->GetWinSoundName(), "") << "the award of spins sounds no win";
}

TEST(VideoSlotRevererazTest, TheBonusNeedsItsSymbolOnReels1_3And5WithoutWilds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RevererazProbe>();
    m->SetWindow({{{Bo, Fr, Bo, Ha, Ca}, {Fr, Ga, Ha, Ca, St}, {Ga, Ha, Ca, St, Bo}}});
    EXPECT_TRUE(m->BonusTrigger());
    // Here reel 3 has only a wild, which doesn't replace the bonus symbol.
    m->SetWindow({{{Bo, Fr, W, Ha, Bo}, {Fr, Ga, Ha, Ca, St}, {Ga, Ha, Ca, St, Fr}}});
    EXPECT_FALSE(m->BonusTrigger()) << "Bonus, wild, Bonus";
    // Four bonus symbols in view, yet no trigger: the reels they stand on decide, not their
    // number.
    m->SetWindow({{{Bo, Bo, Fr, Bo, Bo}, {Fr, Ga, Ha, Ca, St}, {Ga, Ha, Ca, St, Fr}}});
    EXPECT_FALSE(m->BonusTrigger()) << "nothing on reel 3";
}

// Outcome 2 aims reels 1, 3 and 5 at stop 3, outcome 3 aims reels 1 and 5 at stop 18. The strips
// are checked at those stops too, so moving a symbol on a strip without moving the aimed stop
// fails here.
TEST(VideoSlotRevererazTest, DeveloperOutcomesAimAtTheBonusAndTheGravestonesInBothWorlds) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<RevererazProbe>();
        m->SetForcedOutcome(2);
        for (int r : {0, 2, 4})
            EXPECT_EQ(m->TableStop(r), 3);
        for (int r : {0, 2, 4})
            EXPECT_EQ(m->GetReelStrip(r, 3), Bo);
        m->SetForcedOutcome(3);
        for (int r : {0, 4}) {
            EXPECT_EQ(m->TableStop(r), 18);
            EXPECT_EQ(m->GetReelStrip(r, 18), Gr);
        }
        // The other reels, and an outcome the machine does not define, draw stop (r AND 63).
        for (int outcome : {2, 3, 5}) {
            m->SetForcedOutcome(outcome);
            // Picks a reel the outcome leaves alone: reel 2 for the bonus, reel 3 for the
            // gravestones, and reel 1 for the undefined outcome 5.
            const int reel = outcome == 2 ? 1 : outcome == 3 ? 2 : 0;
            SeedRandom(99);
            std::mt19937 hand(99);
            EXPECT_EQ(m->TableStop(reel), static_cast<int>(hand() & 63));
        }
        // Shows the aimed stops together, to prove that they really set off the two features and
        // don't merely hold the right symbols.
        m->ShowStops({3, 0, 3, 0, 3});
        EXPECT_TRUE(m->BonusTrigger());
        m->ShowStops({18, 0, 0, 0, 18});
        EXPECT_TRUE(m->FreeSpinsTrigger());
    }
}

// The haunted stops: reel by reel, stop by stop, one draw for each stop of a plain symbol (1 in 9 in
// the Real World, 1 in 11 in the Dream World), worked here from a generator of our own.
TEST(VideoSlotRevererazTest, HauntedStopsAreDrawnForPlainSymbolsOnlyAtEveryLoadOfTheStrips) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<RevererazProbe>();
        const uint32_t chance = world == DreamWorld ? 11 : 9;
        for (uint32_t seed : {7u, 2026u}) {
            // Seeded after Start and just before the reload, so the table's first draw is the
            // first number of `hand`.
            SeedRandom(seed);
            m->ReloadStrips();
            std::mt19937 hand(seed);
            int haunted = 0;
            for (int r = 0; r < 5; ++r)
                for (int s = 0; s < 64; ++s) {
                    const int symbol = m->GetReelStrip(r, s);
                    bool expected = false;
                    // The draw is made only for symbols numbered up to Ra. Drawing for the others
                    // too would shift every later result, so the order and the condition must
                    // match the machine's exactly.
                    if (symbol <= Ra) expected = hand() % chance == 0;
                    EXPECT_EQ(VideoSlotRevereraz::IsHaunted(r, s), expected) << r << "," << s;
                    haunted += expected ? 1 : 0;
                }
            // Keeps the comparison from passing on an almost empty table.
            EXPECT_GT(haunted, 5);
            // The next draw is the one after the table.
            EXPECT_EQ(RandomUInt32(), hand());
        }
    }
}

// The haunted table is static, shared by all instances of the machine. It is cleared first, so
// whatever is found afterwards was drawn by the switch; the strips read are then those of the
// Dream World.
TEST(VideoSlotRevererazTest, AMoneyWorldSwitchDrawsTheHauntedStopsAnew) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<RevererazProbe>();
    ASSERT_TRUE(driver.Load());
    RevererazProbe::ClearHaunted();
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    int haunted = 0;
    for (int r = 0; r < 5; ++r)
        for (int s = 0; s < 64; ++s) {
            if (!VideoSlotRevereraz::IsHaunted(r, s)) continue;
            ++haunted;
            EXPECT_LE(m->GetReelStrip(r, s), Ra) << "never a gravestone, bonus, scatter or wild";
        }
    EXPECT_GT(haunted, 0);
}

TEST(VideoSlotRevererazTest, TheSpinMessageIsGoodLuckAndUsesOneDraw) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RevererazProbe>();
    SeedRandom(5);
    std::mt19937 hand(5);
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    // Skips the one number the message used. Had it used none or two, the next draw would not
    // agree with `hand`.
    hand();
    EXPECT_EQ(RandomUInt32(), hand());
}

// Four stops on each of three reels leave 64 x 64 x 4 x 4 x 4 = 262,144 windows to walk, against
// 64 to the fifth, over a thousand million. Stop 3 on reels 3 and 5 is a bonus symbol and stop 18
// on reel 5 a gravestone, so the kept stops must follow if the strips change.
TEST(VideoSlotRevererazTest, TheExactPaybackAgreesWithAPartialWalkOfTheStops) {
    // Reels 1 and 2 whole, reels 3 to 5 on four stops each (wilds, scatters and Bonus symbols among them).
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAWalkOfKeptStops<RevererazProbe>(
        1, 20, {{{11, 3, 18, 28}, {11, 18, 0, 15}, {11, 3, 18, 60}}});
}
