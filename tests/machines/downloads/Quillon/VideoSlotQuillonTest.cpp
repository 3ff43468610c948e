// VideoSlotQuillon without a window: its layout, symbol roles, literal strips and pays, its line
// rule against a table worked out by hand from the pay table, the developer outcomes as stops,
// windows and wins worked out by hand, and its triggers.
#include "machines/downloads/Quillon/QuillonProbe.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// These are the symbol numbers found on the strips, which run from 0 to 12. The numbers without a
// constant here are ordinary paying symbols.
constexpr int W = 12; // wild
constexpr int Atm = 0;
constexpr int Bonus = 1;
constexpr int Clip = 6;
constexpr int Passport = 7;

TEST(VideoSlotQuillonTest, LayoutRolesAndRecordSize) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuillonProbe>();
    EXPECT_EQ(m->GetGameId(), 235);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotQuillon");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPaylines().size(), 25u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetStripLength(), 64);
    // Ties the size in the registry to the class's own constant, so that changing one without the
    // other fails.
    EXPECT_EQ(GetStatsRecordSize(235), VideoSlotQuillon::StatsRecordSize);
    EXPECT_EQ(VideoSlotQuillon::StatsRecordSize, 88);
    EXPECT_TRUE(m->IsWild(W));
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    // -1 stands for a role that no symbol has; the extra feature symbol below is reported the same
    // way.
    EXPECT_EQ(m->GetScatterSymbol(), -1);
    for (int s = 0; s < 13; ++s) {
        EXPECT_FALSE(m->IsScatter(s)) << s;
        EXPECT_FALSE(m->IsExtraFeatureSymbol(s)) << s;
        // Two symbols have this role, but GetInGameBonusSymbol below returns just the cash
        // machine. Code that must catch both has to ask IsInGameBonusSymbol.
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == Atm || s == Passport) << s;
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Clip) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Bonus) << s;
    }
    EXPECT_EQ(m->GetBonusGameSymbol(), Bonus);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Clip);
    EXPECT_EQ(m->GetInGameBonusSymbol(), Atm);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(m->GetSoundName(type), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), "");
    EXPECT_EQ(m->GetTravelFunds(), 0);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
    EXPECT_EQ(m->GetBonusState(), 0);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
}

TEST(VideoSlotQuillonTest, PayTableAndStripsAreTheMachines) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuillonProbe>();
    for (int s = 0; s < 13; ++s)
        for (int n = 1; n <= 5; ++n) {
            // The wild and the money clip are among the paying symbols; only these three pay
            // nothing at any count.
            const bool paying = s != Atm && s != Bonus && s != Passport;
            // Indexed by count minus one: three of a kind pays 3, four pays 5 and five pays 20,
            // for one credit bet on the line.
            const int expected[5] = {0, 0, 3, 5, 20};
            EXPECT_EQ(m->GetPay(s, n), paying ? expected[n - 1] : 0) << s << " x" << n;
        }
    const std::vector<int> clipStops = {4, 14, 24, 34, 44, 54};
    for (int r = 0; r < 5; ++r) {
        // The positions of the four special symbols are gathered per reel and compared as whole
        // lists, so a missing, extra or moved symbol fails. The other symbols are only
        // spot-checked below.
        std::vector<int> clips, passports, atms, bonuses;
        for (int i = 0; i < 64; ++i) {
            const int s = m->GetReelStrip(r, i);
            if (s == Clip) clips.push_back(i);
            if (s == Passport) passports.push_back(i);
            if (s == Atm) atms.push_back(i);
            if (s == Bonus) bonuses.push_back(i);
        }
        EXPECT_EQ(clips, clipStops) << r;
        EXPECT_EQ(passports, std::vector<int>{15}) << r;
        // Cash machines sit only on the first and last reels and the bonus symbol only on the
        // three between, at the same positions 0 and 45. Passports and money clips are on all five
        // reels.
        const bool outer = r == 0 || r == 4;
        EXPECT_EQ(atms, outer ? std::vector<int>({0, 45}) : std::vector<int>()) << r;
        EXPECT_EQ(bonuses, outer ? std::vector<int>() : std::vector<int>({0, 45})) << r;
    }
    // Reel 1 as listed, from the start and the end.
    const int head[10] = {0, 3, 4, 5, 6, 8, 9, 10, 11, 12};
    // Reel 1 is index 0 here. Position 4 is the money clip, which agrees with the first entry of
    // clipStops.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(m->GetReelStrip(0, i), head[i]) << i;
    EXPECT_EQ(m->GetReelStrip(0, 63), 5);
    // Position 61 of the second reel is where the 3, 4, 5 window of developer outcome 2 begins.
    EXPECT_EQ(m->GetReelStrip(1, 61), 3);
}

TEST(VideoSlotQuillonTest, TheDreamWorldKeepsTheStripsAndPays) {
    HeadlessMachineDriver::Options o = HeadlessOptions::Undrawn();
    // The world is an option of the driver, so it has to be set before the driver is built from
    // it.
    o.moneyWorld = DreamWorld;
    HeadlessMachineDriver dream(o);
    auto* d = dream.Start<QuillonProbe>();
    HeadlessMachineDriver real(HeadlessOptions::Undrawn());
    auto* r = real.Start<QuillonProbe>();
    for (int reel = 0; reel < 5; ++reel)
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(d->GetReelStrip(reel, i), r->GetReelStrip(reel, i)) << reel << " " << i;
}

// --- the line rule ---------------------------------------------------------------------------------------

struct LineCase {
    // Becomes part of the test's name through the generator at the end of the list, so it must be
    // unique and hold no spaces or punctuation.
    std::string name;
    // The five symbols on the line from left to right.
    std::vector<int32_t> symbols;
    // Credits bet on this one line, not the whole stake.
    int bet;
    int64_t paid;
};

class QuillonLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(QuillonLineTest, PaysAsWorkedByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuillonProbe>();
    const LineCase& c = GetParam();
    // The line number 3 counts from zero and is the same for each case, since the symbols are
    // handed over directly instead of being read from a window.
    EXPECT_EQ(m->EvaluateLineSymbols(c.symbols, 3, c.bet), c.paid);
}

// A win is a run from the left, and wilds stand in for a paying symbol. With W, W, W, 5, 2 the
// line could pay 3 for three wilds or 5 for four 5s, and the higher counts; at bet 5 that is 5 x 5
// = 25. Symbols that pay nothing still pay nothing with wilds beside them, and 9, 9, 10, 9, 9 is a
// run of only two.
INSTANTIATE_TEST_SUITE_P(
    Lines, QuillonLineTest,
    ::testing::Values(
        // four 5s (5) rather than three wilds (3)
        LineCase{"WildsThenLuggagePaysFourLuggage", {W, W, W, 5, 2}, 1, 5},
        LineCase{"FourWildsThenLuggagePaysFiveLuggage", {W, W, W, W, 5}, 1, 20},
        // the run of wilds stops at the bonus symbol: three wilds
        LineCase{"WildsStopAtTheBonusSymbol", {W, W, W, Bonus, 2}, 1, 3},
        LineCase{"LuggageWithWildsBetween", {5, W, 5, W, 5}, 1, 20}, LineCase{"FiveWilds", {W, W, W, W, W}, 1, 20},
        LineCase{"FiveBonusSymbolsPayNothing", {Bonus, Bonus, Bonus, Bonus, Bonus}, 1, 0},
        LineCase{"FivePassportsPayNothing", {Passport, Passport, Passport, Passport, Passport}, 1, 0},
        LineCase{"FiveCashMachinesPayNothing", {Atm, Atm, Atm, Atm, Atm}, 1, 0},
        LineCase{"PassportsWithWildsPayNothing", {Passport, W, W, Passport, 2}, 1, 0},
        LineCase{"MoneyClipsPayAsAPlainSymbol", {Clip, Clip, Clip, 2, 3}, 1, 3},
        LineCase{"TwoOfAKindPaysNothing", {9, 9, 10, 9, 9}, 1, 0}, LineCase{"AtMaximumBet", {W, W, W, 5, 2}, 5, 25},
        LineCase{"FourTrainsAtTwo", {11, 11, W, 11, 3}, 2, 10}),
    [](const ::testing::TestParamInfo<LineCase>& p) { return p.param.name; });

TEST(VideoSlotQuillonTest, ALineWinIsRecordedWithItsText) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuillonProbe>();
    // EvaluateLine is given no bet, unlike EvaluateLineSymbols, so the bet per line has to be set
    // on the machine first.
    m->SetBetAndLines(2, 25);
    // Emptied so that the single entry checked below can only come from this line.
    m->ClearWinList();
    m->EvaluateLine({5, W, 5, W, 5}, 3);
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& win = m->GetWins()[0];
    EXPECT_EQ(win.kind, WinKindPayline);
    EXPECT_EQ(win.line, 3);
    EXPECT_EQ(win.count, 5);
    // The record names the symbol that was paid, not the five on the line; the wilds don't appear.
    EXPECT_EQ(win.symbols, std::vector<int32_t>{5});
    // Five of a kind at bet 2: 20 x 2 = 40.
    EXPECT_EQ(win.amount, 40);
    EXPECT_EQ(win.text, "Line 4 Paid:40");
}

TEST(VideoSlotQuillonTest, PassportsInViewPayNoScatterHoweverMany) {
    // The machine has no scatter: a window of passports (six of them, or five, or three) adds
    // nothing to the evaluation and starts the passport bonus alike.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuillonProbe>();
    m->SetBetAndLines(1, 25);
    // Three is the smallest count tried, and it is already enough to start the bonus.
    for (int count : {3, 5, 6}) {
        // The second reel is filled with the bonus symbol, which pays nothing and breaks each line
        // after its first symbol. No line win can then hide a scatter pay, and the win list has to
        // stay empty.
        std::array<std::array<int, 3>, 5> window = {
            {{9, 10, 11}, {Bonus, Bonus, Bonus}, {2, 3, 4}, {8, 9, 10}, {2, 3, 4}}};
        // Passports fill reels 1, 3 and 5 from the top down until the count is reached. Three fill
        // reel 1, five add two on reel 3, and six fill both, so reel 5 keeps its own symbols.
        int placed = 0;
        for (int r = 0; r < 5 && placed < count; r += 2)
            for (int row = 0; row < 3 && placed < count; ++row, ++placed)
                window[static_cast<size_t>(r)][static_cast<size_t>(row)] = Passport;
        m->SetWindow(window);
        m->RunEvaluation();
        EXPECT_TRUE(m->GetWins().empty()) << count;
        EXPECT_EQ(m->OnReelBonusOnReels(), VideoSlotQuillon::KindPassport) << count;
    }
}

// --- the developer outcomes ------------------------------------------------------------------------------

TEST(VideoSlotQuillonTest, DeveloperOutcomesGiveTheirStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuillonProbe>();
    // One row for each of outcomes 2, 3 and 4, so the row is the outcome minus 2. A -1 marks a
    // reel the outcome leaves random, for which only the range 0 to 63 is checked.
    const int expected[3][5] = {{-1, 61, 61, 61, -1}, {15, 15, 15, -1, 15}, {4, -1, -1, -1, 4}};
    for (int outcome = 2; outcome <= 4; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int r = 0; r < 5; ++r) {
            // Kept in a variable so that both bounds are tested on the same stop, even on a random
            // reel.
            const int stop = m->GetForcedStop(r);
            if (expected[outcome - 2][r] >= 0)
                EXPECT_EQ(stop, expected[outcome - 2][r]) << outcome << " reel " << r;
            else
                EXPECT_TRUE(stop >= 0 && stop < 64) << outcome << " reel " << r;
        }
    }
    // Outcome 5 has no fixed stops to compare, so its reels are only checked for range.
    m->SetForcedOutcome(5);
    for (int r = 0; r < 5; ++r)
        EXPECT_TRUE(m->GetForcedStop(r) >= 0 && m->GetForcedStop(r) < 64);
}

TEST(VideoSlotQuillonTest, OutcomeTwoShowsThreeFourFiveAndPaysItsLinesByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuillonProbe>();
    // Reels 1 and 5 (random in the outcome) at stop 1: every reel shows 3, 4, 5.
    m->ShowStops({1, 61, 61, 61, 1});
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(m->Window()[static_cast<size_t>(r)], (std::array<int, 3>{3, 4, 5})) << r;
    // Lines 1, 2 and 3 pay five of a kind (20 each), lines 24 and 25 three 4s (3 each): 66 a credit.
    EXPECT_EQ(m->EvaluateStops(std::array<int, 5>{1, 61, 61, 61, 1}.data(), 2, 25), 132);
    // With only 3s, 4s and 5s in view there is no cash machine, passport or money clip, so neither
    // an on-reel bonus nor free spins may start.
    EXPECT_EQ(m->OnReelBonusOnReels(), -1);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
}

TEST(VideoSlotQuillonTest, OutcomeThreeShowsFourPassportsAndStartsThePassportBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuillonProbe>();
    // Reel 4 (random in the outcome) at stop 0.
    m->ShowStops({15, 15, 15, 0, 15});
    // Positions 15, 16 and 17 of the strip, with the passport in the top row.
    const std::array<int, 3> passportStop = {Passport, 9, 10};
    for (int r : {0, 1, 2, 4})
        EXPECT_EQ(m->Window()[static_cast<size_t>(r)], passportStop) << r;
    // Lines 1, 3, 24 and 25 pay three 9s or 10s (3 each); the passports' line pays nothing.
    EXPECT_EQ(m->EvaluateStops(std::array<int, 5>{15, 15, 15, 0, 15}.data(), 1, 25), 12);
    // Passports are counted over the window, wherever they lie; the count does not need a paying
    // line.
    EXPECT_EQ(m->CountPassportsInView(), 4);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    // The kind is read after CheckInGameBonusTrigger has found the bonus.
    EXPECT_EQ(m->GetOnReelBonusKind(), VideoSlotQuillon::KindPassport);
}

TEST(VideoSlotQuillonTest, OutcomeFourShowsMoneyClipsOnReelsOneAndFiveAndStartsFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuillonProbe>();
    // Stop 4 is the first money clip on a strip. The middle reels show positions 0 to 2, where
    // there is no clip, so the two outer reels alone start the free spins.
    m->ShowStops({4, 0, 0, 0, 4});
    EXPECT_EQ(m->Window()[0], (std::array<int, 3>{Clip, 8, 9}));
    EXPECT_EQ(m->Window()[4], (std::array<int, 3>{Clip, 8, 9}));
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    // The window stays the same, so the changed answer comes only from being in free spins.
    m->SetInFreeSpins(true);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger()) << "money clips in free spins add no spins";
}

TEST(VideoSlotQuillonTest, CashMachinesOnReelsOneAndFiveComeBeforePassports) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuillonProbe>();
    // Both bonuses qualify here: cash machines on reels 1 and 5, and three passports on reels 1, 3
    // and 4. The cash machines win, and they need not be in the same row.
    m->SetWindow({{{Atm, Passport, 3}, {Bonus, Bonus, Bonus}, {Passport, 2, 3}, {Passport, 2, 3}, {2, Atm, 3}}});
    EXPECT_EQ(m->OnReelBonusOnReels(), VideoSlotQuillon::KindCashMachine);
    // One cash machine and one passport are taken away, which leaves each bonus one symbol short.
    m->SetWindow({{{Atm, Passport, 3}, {Bonus, Bonus, Bonus}, {Passport, 2, 3}, {2, 2, 3}, {2, 8, 3}}});
    EXPECT_EQ(m->OnReelBonusOnReels(), -1) << "one cash machine and two passports start nothing";
}

TEST(VideoSlotQuillonTest, SpinMessagesComeFromTheMachinesTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuillonProbe>();
    std::vector<std::string> seen;
    // With three messages drawn about evenly, the chance that 400 draws miss one is negligible, so
    // the count at the end can ask for all three.
    for (int i = 0; i < 400; ++i) {
        const std::string message = m->GetSpinMessage();
        EXPECT_TRUE(message == "Good Luck" || message == "Quillon" || message == "Walking Around Money") << message;
        // Each different text is kept once, so an unexpected message would also push the final
        // count above three.
        if (std::find(seen.begin(), seen.end(), message) == seen.end()) seen.push_back(message);
    }
    EXPECT_EQ(seen.size(), 3u);
}

} // namespace
