// The Quenderlin machine's tables and evaluation: the strip facts of both money worlds, the line
// table (leading wilds against the line symbol, a scatter or bonus ending a wild run), the scatter
// anywhere (six or more as five), the developer outcomes as given stops with their windows, wins and
// triggers worked out by hand, the spin messages and the win sounds.
#include "machines/edition/Quenderlin/VideoSlotQuenderlin.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "machines/edition/Quenderlin/QuenderlinPayRules.h"
#include "machines/edition/Quenderlin/QuenderlinProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace T = VideoSlotQuenderlinTables;
using QuenderlinPayRules::Window;

namespace {

// Taking the strip as a reference to an array keeps its length in the type, so the loop covers the
// whole strip and an array of another length does not compile.
int CountOn(const int32_t (&strip)[T::StripLength], int symbol) {
    int n = 0;
    for (int32_t s : strip)
        if (s == symbol) ++n;
    return n;
}

} // namespace

TEST(VideoSlotQuenderlinTest, StripsHoldTheStatedSymbolCountsInBothWorlds) {
    // The expected number of stops on one reel for each of the four symbols that do more than pay
    // on a line.
    struct Expect {
        int wilds, scatters, bonus, special;
    };
    // Bonus symbols sit on the first three reels alone and the special symbol on reels 2 and 4.
    // The Dream World has four wilds on a reel where the Real World has one.
    const Expect real[5] = {{1, 4, 10, 0}, {1, 6, 11, 1}, {1, 4, 10, 0}, {1, 4, 0, 1}, {1, 4, 0, 0}};
    const Expect dream[5] = {{4, 6, 10, 0}, {4, 6, 11, 1}, {4, 6, 10, 0}, {4, 6, 0, 2}, {4, 6, 0, 0}};
    for (int world = 0; world < 2; ++world)
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE("world " + std::to_string(world) + " reel " + std::to_string(r + 1));
            const Expect& e = world == 0 ? real[r] : dream[r];
            EXPECT_EQ(CountOn(T::Strips[world][r], T::SymbolWild), e.wilds);
            EXPECT_EQ(CountOn(T::Strips[world][r], T::SymbolScatter), e.scatters);
            EXPECT_EQ(CountOn(T::Strips[world][r], T::SymbolBonus), e.bonus);
            EXPECT_EQ(CountOn(T::Strips[world][r], T::SymbolSpecial), e.special);
        }
    // The in-game symbol's stops of the developer's outcome 3 (Dream World), and a few stops by hand.
    EXPECT_EQ(T::Strips[1][1][26], T::SymbolSpecial);
    EXPECT_EQ(T::Strips[1][3][3], T::SymbolSpecial);
    EXPECT_EQ(T::Strips[0][3][3], T::SymbolSpecial);
    EXPECT_EQ(T::Strips[0][1][93], T::SymbolSpecial);
    EXPECT_EQ(T::Strips[1][1][93], T::SymbolWild);
    EXPECT_EQ(T::Strips[0][0][33], T::SymbolWild);
    EXPECT_EQ(T::Strips[1][4][113], T::SymbolGogglesHelmet);
}

TEST(VideoSlotQuenderlinTest, TheMachineLoadsTheStripsOfItsMoneyWorld) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<QuenderlinProbe>();
        ASSERT_EQ(m->GetMoneyWorld(), world);
        for (int r = 0; r < 5; ++r)
            for (int s = 0; s < T::StripLength; ++s)
                ASSERT_EQ(m->GetReelStrip(r, s), T::Strips[world == DreamWorld ? 1 : 0][r][s]);
        EXPECT_EQ(m->GetGameId(), 274);
        EXPECT_EQ(m->GetMachineName(), "VideoSlotQuenderlin");
    }
}

namespace {

// One line of five symbols with the pay worked out by hand. The name appears in the test output.
struct QuenderlinLineCase {
    std::string name;
    std::array<int, 5> symbols;
    int64_t credits; // at one credit per line
    int symbol;      // the paying symbol (-1: none)
    int count;
};

// gtest calls this to print a parameter, so a failing case shows its name instead of raw bytes.
void PrintTo(const QuenderlinLineCase& c, std::ostream* os) {
    PrintCaseName(c.name.c_str(), os);
}

class QuenderlinLineTest : public ::testing::TestWithParam<QuenderlinLineCase> {};

} // namespace

TEST_P(QuenderlinLineTest, PaysTheRunAsThePayTableSays) {
    const QuenderlinLineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuenderlinProbe>();
    // With one line in play, the middle row alone can win. Betting three credits on it also checks
    // the scaling: a line worth 1000 must pay 3000.
    m->SetBetAndLines(3, 1);
    Window w{};
    for (int r = 0; r < 5; ++r)
        w[static_cast<size_t>(r)] = {4, c.symbols[static_cast<size_t>(r)], 2};
    // Rows 1 and 3 hold symbols that never run with row 2 (ConcentForms above, ChutePack below).
    m->SetWindow(w);
    EXPECT_EQ(m->RunEvaluation(), c.credits * 3);
    EXPECT_EQ(QuenderlinPayRules::LinePay(c.symbols), c.credits) << "the ledger's own rule";
    if (c.symbol < 0) {
        EXPECT_TRUE(m->Wins().empty());
    } else {
        // A line gives a single win record even when two runs could pay. For 12, 12, 12, 6, 1 the
        // three wilds pay 200 and the four 6s that the wilds could complete are not paid as well.
        ASSERT_EQ(m->Wins().size(), 1u);
        EXPECT_EQ(m->Wins()[0].symbols[0], c.symbol);
        EXPECT_EQ(m->Wins()[0].count, c.count);
        EXPECT_EQ(m->Wins()[0].text,
                  "Line 1 Paid:" + FormatMoney(static_cast<int>(c.credits * 3), MoneyFormatUnitsNoSymbol));
    }
}

// In 12, 12, 10, 3, 3 the scatter ends the run, so the two wilds pay their own 10 and the 3s
// behind it do not count. In 12, 0, 3, 3, 3 the bonus symbol leaves one wild, which pays nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, QuenderlinLineTest,
    ::testing::Values(QuenderlinLineCase{"WildWildThreeThreeThree", {12, 12, 3, 3, 3}, 1000, 3, 5},
                      QuenderlinLineCase{"ThreeWildsBeatFourDropZones", {12, 12, 12, 6, 1}, 200, 12, 3},
                      QuenderlinLineCase{"FiveWilds", {12, 12, 12, 12, 12}, 1500, 12, 5},
                      QuenderlinLineCase{"TwoWildsAloneBeforeAScatter", {12, 12, 10, 3, 3}, 10, 12, 2},
                      QuenderlinLineCase{"ABonusAfterWildsEndsTheRun", {12, 0, 3, 3, 3}, 0, -1, 0},
                      QuenderlinLineCase{"AWildAfterAScatterLeadPaysNoLine", {10, 12, 12, 7, 7}, 0, -1, 0},
                      QuenderlinLineCase{"FourRedPlanesWithAWild", {9, 12, 9, 9, 1}, 60, 9, 4},
                      QuenderlinLineCase{"TwoChutePacks", {2, 2, 7, 7, 7}, 2, 2, 2},
                      QuenderlinLineCase{"TwoChuteGuysPayNothing", {1, 1, 7, 8, 9}, 0, -1, 0}));

TEST(VideoSlotQuenderlinTest, ScattersPayTheTotalBetAnywhereAndSixOrMoreAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuenderlinProbe>();
    m->SetBetAndLines(2, 20);
    // A window is written reel by reel, each with its three rows from top to bottom. The scatter
    // is symbol 10 and may stand in any row.
    struct Case {
        Window window;
        int count;
        int64_t scatterPay; // credits at the total bet of 40
    };
    const std::vector<Case> cases = {
        {{{{10, 2, 4}, {4, 1, 2}, {2, 4, 10}, {1, 2, 4}, {4, 1, 2}}}, 2, 0},
        {{{{10, 2, 4}, {4, 1, 2}, {2, 4, 10}, {1, 2, 4}, {4, 10, 2}}}, 3, 3 * 40},
        {{{{10, 2, 4}, {4, 10, 2}, {2, 4, 10}, {10, 2, 4}, {4, 10, 2}}}, 5, 120 * 40},
        {{{{10, 2, 10}, {4, 10, 2}, {10, 4, 10}, {10, 2, 4}, {4, 10, 2}}}, 7, 120 * 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        m->SetWindow(c.window);
        // The whole evaluation may include line wins, so it is compared with the rule's total for
        // the window. The scatter part is then checked separately below.
        EXPECT_EQ(m->RunEvaluation(), QuenderlinPayRules::WindowWin(c.window, 2, 20));
        int64_t scatter = 0;
        // Adding up the records would expose a scatter paid twice. Two scatters pay nothing, so
        // the sum must stay 0; seven pay like five, 120 * 40 = 4800.
        for (const WinRecord& win : m->Wins())
            if (win.kind == WinKindScatterAnywhere) {
                scatter += win.amount;
                EXPECT_EQ(win.count, c.count);
                EXPECT_EQ(win.text, "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol));
            }
        EXPECT_EQ(scatter, c.scatterPay);
    }
}

TEST(VideoSlotQuenderlinTest, DeveloperOutcomeTwoShowsThreeBonusSymbolsAndPaysTheWindowByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuenderlinProbe>();
    m->SetForcedOutcome(2);
    std::array<int, 5> stops{};
    for (int r = 0; r < 5; ++r)
        stops[static_cast<size_t>(r)] = m->GetForcedStop(r);
    EXPECT_EQ(stops, (std::array<int, 5>{3, 3, 3, 4, 0}));
    m->ShowStops(stops);
    // Rows: 0 0 0 8 3 / 8 8 8 5 1 / 5 5 5 4 5.
    const Window expected = {{{0, 8, 5}, {0, 8, 5}, {0, 8, 5}, {8, 5, 4}, {3, 1, 5}}};
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(m->Cell(r, row), expected[static_cast<size_t>(r)][static_cast<size_t>(row - 1)]);
    // Line 1 (the middle row): three GreenPlanes, 15; line 3 (the bottom row): three DiversGauges, 12.
    m->SetBetAndLines(5, 20);
    // Both wins grow with the bet per line: 27 credits at a bet of five make 135.
    EXPECT_EQ(m->RunEvaluation(), (15 + 12) * 5);
    EXPECT_EQ(QuenderlinPayRules::WindowWin(expected, 5, 20), (15 + 12) * 5);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    // The two triggers must stay apart: three bonus symbols start the plane bonus but not the
    // in-game one.
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
}

TEST(VideoSlotQuenderlinTest, DeveloperOutcomeThreeDrawsItsRollOnReelOneAndPlacesTheSpecialSymbol) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* m = driver.Start<QuenderlinProbe>();
    m->SetForcedOutcome(3);
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        // A second generator with the same seed repeats the machine's draws. It must take them in
        // the machine's order, first the roll and then a stop for each reel that is not fixed.
        std::mt19937 ledger(seed);
        const uint32_t roll = ledger() % 100;
        std::array<int, 5> expected{};
        expected[0] = static_cast<int>(ledger() % 128);
        // The roll chooses where the special symbol is placed: below 33 on reel 2, from 33 to 65
        // on reel 4, from 66 on both. A fixed reel draws nothing: a roll of 80 leaves draws for
        // reels 1, 3 and 5, and an extra draw would shift the later stops.
        expected[1] = roll < 33 || roll >= 66 ? 26 : static_cast<int>(ledger() % 128);
        expected[2] = static_cast<int>(ledger() % 128);
        expected[3] = roll >= 33 ? 3 : static_cast<int>(ledger() % 128);
        expected[4] = static_cast<int>(ledger() % 128);
        std::array<int, 5> stops{};
        // The stops must be asked for from the first reel on, since the roll is drawn there and
        // reels 2 and 4 depend on it.
        for (int r = 0; r < 5; ++r)
            stops[static_cast<size_t>(r)] = m->GetForcedStop(r);
        EXPECT_EQ(stops, expected);
        m->ShowStops(stops);
        EXPECT_TRUE(m->CheckInGameBonusTrigger());
        // This also expects no special symbol on a reel that was left to chance. A random stop
        // close to one could still show it, so other seeds may need another look at this check.
        EXPECT_EQ(m->CountSymbolOnReel(1, T::SymbolSpecial, false) > 0, roll < 33 || roll >= 66);
        EXPECT_EQ(m->CountSymbolOnReel(3, T::SymbolSpecial, false) > 0, roll >= 33);
    }
}

TEST(VideoSlotQuenderlinTest, SpinMessagesAreDrawnFromTheirTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuenderlinProbe>();
    const std::vector<std::string> table = {
        "Good Luck", "Quenderlin!", "Golden Parachute", "Free Fall", "Don't miss the Drop Zone", "Swooping Slots"};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        std::mt19937 ledger(seed);
        // Thirteen values are drawn for six messages. Values 6 to 12 fall back to "Good Luck",
        // which therefore comes up for 8 of the 13 values.
        const uint32_t k = ledger() % 13;
        EXPECT_EQ(m->GetSpinMessage(), k < 6 ? table[k] : std::string("Good Luck"));
    }
}

TEST(VideoSlotQuenderlinTest, TheWinSoundIsTheLargestWinWithASound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuenderlinProbe>();
    m->SetBetAndLines(1, 20);
    // Line 1: five ChutePacks (75, no sound); line 2: three RedPlanes (20); line 3: three Goggles (10).
    m->SetWindow({{{9, 2, 7}, {9, 2, 7}, {9, 2, 7}, {1, 2, 4}, {4, 2, 1}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), "../../Slots/Quessaly/Quenderlin/Sounds/QuenderlinRedPlane.ogg");
    m->SetWindow({{{4, 2, 4}, {1, 4, 1}, {2, 1, 2}, {4, 2, 4}, {1, 4, 1}}});
    m->RunEvaluation();
    // The same machine is evaluated again, so the name must be cleared when no win has a sound and
    // not keep the RedPlane file from before.
    EXPECT_EQ(m->GetWinSoundName(), "");
}
