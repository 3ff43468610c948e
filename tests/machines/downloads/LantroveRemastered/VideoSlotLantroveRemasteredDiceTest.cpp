// The Lantrove scatter dice: three or more Scatters roll a total that multiplies the Scatter pay of their
// count times the total bet, paid with the spin's lines in one "Scatter Paid:" record; two roll nothing
// and draw nothing; the Bonus pattern wins over the Scatters; the total's image stays until the next spin.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/RandomPriming.h"
#include "tests/machines/downloads/LantroveRemastered/LantroveRemasteredProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LantroveRemasteredTesting;

namespace {

// Three Scatters (reels 1, 3, 5) on a window that pays no line.
const LantroveRemasteredProbe::Window ThreeScatters{std::array<int, 5>{S, Ch, Er, Ey, Go},
                                                    std::array<int, 5>{Gu, Sh, S, A, Ch},
                                                    std::array<int, 5>{Ey, Go, Ch, Sh, S}};
// A Scatter on every reel, no line paid.
const LantroveRemasteredProbe::Window FiveScatters{std::array<int, 5>{S, Ch, Er, S, Go},
                                                   std::array<int, 5>{Gu, S, S, A, Ch},
                                                   std::array<int, 5>{Ey, Go, Ch, Sh, S}};

} // namespace

TEST(VideoSlotLantroveRemasteredDiceTest, TwoScattersRollNothingAndDrawNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    LantroveRemasteredProbe::Window two = ThreeScatters;
    two[2][4] = Sh;
    m->SetWindow(two);
    m->SetInGameBonusTotal(99);
    SeedRandom(77);
    const RandomState before = GetRandomState();
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    EXPECT_EQ(m->GetInGameBonusTotal(), 0);
    const RandomState after = GetRandomState();
    EXPECT_EQ(after.position, before.position);
    EXPECT_TRUE(m->GetWins().empty());
}

// Three Scatters at 1 a line on 20 lines with a 7: 1 x 20 x 7 = 140. Five at 5 a line with a 12:
// 15 x 100 x 12 = 18,000. The total bet counts, whatever lines the Scatters lie on (here 3 lines played).
TEST(VideoSlotLantroveRemasteredDiceTest, TheDiceTotalMultipliesTheScatterPayOfTheTotalBet) {
    struct Case {
        const char* name;
        LantroveRemasteredProbe::Window window;
        int bet;
        int lines;
        uint32_t draw; // the generator's next output: the dice index is draw % 11
        int total;
        int64_t won;
        std::string text;
    };
    const std::vector<Case> cases{
        {"three at 20 x 1, a 7", ThreeScatters, 1, 20, 5, 7, 140, "Scatter Paid:140"},
        {"five at 20 x 5, a 12", FiveScatters, 5, 20, 10, 12, 18000, "Scatter Paid:18,000"},
        {"three at 3 x 2, a 2", ThreeScatters, 2, 3, 11, 2, 12, "Scatter Paid:12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<LantroveRemasteredProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("200"));
        m->SetBetAndLines(c.bet, c.lines);
        m->SetWindow(c.window);
        RandomPriming::PrimeNextOutput(c.draw);
        ASSERT_TRUE(m->RollDice());
        EXPECT_EQ(m->GetDiceIndex() + 2, c.total);
        EXPECT_EQ(m->GetPhase(), PhaseInGameBonus);
        EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
        // The movie ends (the stand-in none here): the record goes in and the spin is evaluated with it.
        for (int i = 0; i < 100 && m->GetScreen() != ScreenReels; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetScreen(), ScreenReels);
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        EXPECT_EQ(win.line, -1);
        EXPECT_EQ(win.count, 0);
        ASSERT_EQ(win.symbols.size(), 1u);
        EXPECT_EQ(win.symbols[0], S);
        EXPECT_EQ(win.amount, c.won);
        EXPECT_EQ(win.text, c.text);
        EXPECT_EQ(m->PendingWin(), c.won);
        EXPECT_TRUE(m->IsDiceShown());
        // The image stays until the next spin starts.
        m->OnSpinStarted();
        EXPECT_FALSE(m->IsDiceShown());
        EXPECT_EQ(m->GetDiceIndex(), 0);
    }
}

// The dice's multiplier image lies on each Scatter cell while the win counts up, drawn at the cell's centre.
TEST(VideoSlotLantroveRemasteredDiceTest, TheTotalsImageStaysOnEveryScatterAfterTheRoll) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    AddManifestImages(driver);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(ThreeScatters);
    RandomPriming::PrimeNextOutput(5);
    ASSERT_TRUE(m->RollDice());
    for (int i = 0; i < 100 && m->GetScreen() != ScreenReels; ++i)
        driver.Frame();
    driver.Frame();
    EXPECT_EQ(CountQuads(driver, "Downloads07/Lantrove/Gfx/SymbolsMovies/Scatter/Scatter7X.png"), 3);
    m->OnSpinStarted();
    driver.Frame();
    EXPECT_EQ(CountQuads(driver, "Downloads07/Lantrove/Gfx/SymbolsMovies/Scatter/Scatter7X.png"), 0);
}

// Bonus on reels 1 and 5 with three Scatters (reels 2 to 4) plays the bonus round only: no dice rolled.
TEST(VideoSlotLantroveRemasteredDiceTest, TheBonusPatternWinsOverThreeScatters) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    // Real World: Earrings ChessPieces Bonus / Scatter Eyeglasses Aces / Scatter ChessPieces Twins (x2) /
    // Earrings ChessPieces Bonus, no line paid.
    m->SetBetAndLines(1, 20);
    m->QueueStops({4, 13, 25, 25, 4});
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 3000 && m->GetPhase() == PhaseSpinning; ++i)
        driver.Frame();
    const LantroveRemasteredProbe::Window expected{std::array<int, 5>{Er, S, S, S, Er},
                                                   std::array<int, 5>{Ch, Ey, Ch, Ch, Ch},
                                                   std::array<int, 5>{B, A, Tw, Tw, B}};
    EXPECT_EQ(m->GetWindow(), expected);
    EXPECT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
    EXPECT_EQ(m->GetInGameBonusTotal(), 0);
    for (int i = 0; i < 400 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetPhase(), PhaseBonusGame);
    EXPECT_EQ(m->GetBonusMode(), VideoSlotLantroveRemastered::ModeChoice);
    EXPECT_EQ(m->GetInGameBonusTotal(), 0);
}
