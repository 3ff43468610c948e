// The Dessimer machine's blooming wilds: when they start, the flights from every special symbol to
// every wild in view, the prizes drawn from the seeded generator in their order, the settlement (the
// multipliers added up and applied to the spin's wins, the extra spins added with one record), and the
// feature played through its frames to the evaluation of the spin.
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Dessimer/DessimerProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

using namespace DessimerTesting;

namespace {

// Special symbols on reel 1 (top) and reel 5 (bottom), wilds on reel 2 (middle) and reel 4 (top).
DessimerProbe::Window BloomWindow() {
    return DessimerProbe::Window{std::array<int, 5>{X, 1, 0, W, 0}, std::array<int, 5>{3, W, 5, 2, 3},
                                 std::array<int, 5>{6, 2, 6, 1, X}};
}

} // namespace

TEST(VideoSlotDessimerBloomsTest, TheyStartOnlyInFreeSpinsWithASpecialSymbolOnReel1Or5AndAWildOnReels2To4) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    const struct {
        const char* name;
        bool inFreeSpins;
        int mode;
        std::array<int, 3> special; // reel, row (0-based visible row), 0/1 present
        std::array<int, 3> wild;
        bool starts;
    } cases[] = {
        {"special on reel 1, wild on reel 3", true, DessimerModeFreeSpins, {0, 1, 1}, {2, 0, 1}, true},
        {"special on reel 5, wild on reel 2", true, DessimerModeFreeSpins, {4, 2, 1}, {1, 2, 1}, true},
        {"special on reel 1, wild on reel 5 only", true, DessimerModeFreeSpins, {0, 0, 1}, {4, 1, 1}, false},
        {"special on reel 3", true, DessimerModeFreeSpins, {2, 0, 1}, {1, 0, 1}, false},
        {"no wild", true, DessimerModeFreeSpins, {0, 0, 1}, {0, 0, 0}, false},
        {"scatter spins", true, DessimerModeScatterSpins, {0, 0, 1}, {2, 0, 1}, false},
        {"the base game", false, DessimerModeFreeSpins, {0, 0, 1}, {2, 0, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DessimerProbe::Window w = QuietWindow();
        if (c.special[2]) w[static_cast<size_t>(c.special[1])][static_cast<size_t>(c.special[0])] = X;
        if (c.wild[2]) w[static_cast<size_t>(c.wild[1])][static_cast<size_t>(c.wild[0])] = W;
        m->SetWindow(w);
        m->SetInFreeSpins(c.inFreeSpins);
        m->SetSpinMode(c.mode);
        EXPECT_EQ(m->CheckInGameBonusTrigger(), c.starts);
    }
}

// Two special symbols and two wilds: four flights, special by special, wild by wild. Every wild of the
// grid, above and below the window too, gets a prize: r = draw % 3 (0 or 1 extra spins, 2 a
// multiplier), then c = draw % 100 (spins 2 / 3 / 5 / 10 below 50 / 75 / 95 / 100; multipliers 5 / 10
// / 20 / 25 / 100 below 40 / 65 / 85 / 95 / 100), reel by reel, cell by cell.
TEST(VideoSlotDessimerBloomsTest, TheFlightsAndThePrizesAreDealtInTheirOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    m->EnterFreeSpins(DessimerModeFreeSpins, 3);
    for (uint32_t seed : {7u, 1234u, 99999u}) {
        SCOPED_TRACE(seed);
        m->SetWindow(BloomWindow());
        m->SetCell(2, 0, W); // above the window on reel 3
        m->SetCell(0, 4, 1);
        m->SetCell(1, 0, 1);
        m->SetCell(1, 4, 1);
        m->SetCell(3, 0, 1);
        m->SetCell(3, 4, 1);
        m->SetCell(4, 0, 1);
        m->SetCell(4, 4, 1);
        m->SetCell(0, 0, 1);
        m->SetCell(2, 4, 1);
        SeedRandom(seed);
        m->DealBlooms();
        const auto& flights = m->GetFlights();
        ASSERT_EQ(flights.size(), 4u);
        const int expectedPairs[4][4] = {{0, 1, 1, 2}, {0, 1, 3, 1}, {4, 3, 1, 2}, {4, 3, 3, 1}};
        for (int f = 0; f < 4; ++f) {
            EXPECT_EQ(flights[f].sourceReel, expectedPairs[f][0]);
            EXPECT_EQ(flights[f].sourceRow, expectedPairs[f][1]);
            EXPECT_EQ(flights[f].targetReel, expectedPairs[f][2]);
            EXPECT_EQ(flights[f].targetRow, expectedPairs[f][3]);
            EXPECT_EQ(flights[f].rightward, flights[f].targetReel > flights[f].sourceReel ? 1 : 0);
            EXPECT_EQ(flights[f].downward, flights[f].targetRow > flights[f].sourceRow ? 1 : 0);
        }
        std::mt19937 gen(seed);
        // The wilds of the grid in order: reel 2 cell 2, reel 3 cell 0 (above the window), reel 4 cell 1.
        const std::array<std::array<int, 2>, 3> wilds{{{1, 2}, {2, 0}, {3, 1}}};
        for (const auto& cell : wilds) {
            const uint32_t r = gen() % 3;
            const uint32_t c = gen() % 100;
            const DessimerBloomCell& bloom = m->GetBloomCell(cell[0], cell[1]);
            if (r < 2) {
                EXPECT_EQ(bloom.kind, VideoSlotDessimer::BloomKindExtraSpins);
                EXPECT_EQ(bloom.value, c < 50 ? 2 : c < 75 ? 3 : c < 95 ? 5 : 10);
            } else {
                EXPECT_EQ(bloom.kind, VideoSlotDessimer::BloomKindMultiplier);
                EXPECT_EQ(bloom.value, c < 40 ? 5 : c < 65 ? 10 : c < 85 ? 20 : c < 95 ? 25 : 100);
            }
        }
        // No other cell holds a prize.
        EXPECT_EQ(m->GetBloomCell(0, 1).value, 1);
        EXPECT_EQ(m->GetBloomCell(2, 1).value, 1);
    }
}

// Multipliers 5 and 20 make 25, which the spin's line and scatter wins carry. The window is the
// bloom window with 7 W 7 W 7 in the middle row (and no other wild), worked by hand at 1 credit on 20 lines: line 1
// Blue lotus x5 1000; lines 18 (7 W 0) and 19 (7 W 6) Blue lotus x2, 5 each; every other line breaks before it pays
// (the wild never stands in for the special symbol).
TEST(VideoSlotDessimerBloomsTest, MultipliersAddUpAndMultiplyTheSpinsWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    m->SetBetAndLines(1, 20);
    m->EnterFreeSpins(DessimerModeFreeSpins, 3);
    DessimerProbe::Window w = BloomWindow();
    w[1] = {7, W, 7, W, 7};
    w[0][3] = 0; // the two wilds of the middle row only
    m->SetWindow(w);
    m->DealBlooms();
    m->SetBloomPrize(1, 2, VideoSlotDessimer::BloomKindMultiplier, 5);
    m->SetBloomPrize(3, 2, VideoSlotDessimer::BloomKindMultiplier, 20);
    m->ClearWinList();
    m->ApplyBloomPrizes();
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 25);
    EXPECT_TRUE(m->GetWins().empty()) << "no extra spins, no record";
    EXPECT_EQ(m->GetFreeSpinsLeft(), 3);
    EXPECT_EQ(m->RunEvaluation(), (1000 + 5 + 5) * 25);
    // The next spin starts at 1 again.
    m->OnSpinStarted();
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
}

TEST(VideoSlotDessimerBloomsTest, ExtraSpinsAddUpInOneRecordAndLeaveTheMultiplierAtOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    m->EnterFreeSpins(DessimerModeFreeSpins, 3);
    // Three wilds on reels 2, 3 and 4 with one special symbol on reel 1.
    DessimerProbe::Window w = QuietWindow();
    w[0][0] = X;
    w[1][1] = W;
    w[1][2] = W;
    w[2][3] = W;
    m->SetWindow(w);
    m->DealBlooms();
    ASSERT_EQ(m->GetFlights().size(), 3u);
    m->SetBloomPrize(1, 2, VideoSlotDessimer::BloomKindExtraSpins, 2);
    m->SetBloomPrize(2, 2, VideoSlotDessimer::BloomKindExtraSpins, 3);
    m->SetBloomPrize(3, 3, VideoSlotDessimer::BloomKindExtraSpins, 10);
    m->ClearWinList();
    m->ApplyBloomPrizes();
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 3 + 15);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "15 Extra Spins Awarded");
    EXPECT_EQ(m->GetWins()[0].amount, 0);
    EXPECT_EQ(m->GetWins()[0].symbols, (std::vector<int32_t>{X, W}));
}

// Two special symbols and two wilds: four flights, but each wild's prize is counted once.
TEST(VideoSlotDessimerBloomsTest, AWildReachedByTwoFlightsCountsOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    m->EnterFreeSpins(DessimerModeFreeSpins, 3);
    m->SetWindow(BloomWindow());
    m->DealBlooms();
    ASSERT_EQ(m->GetFlights().size(), 4u);
    m->SetBloomPrize(1, 2, VideoSlotDessimer::BloomKindMultiplier, 10);
    m->SetBloomPrize(3, 1, VideoSlotDessimer::BloomKindExtraSpins, 5);
    m->ClearWinList();
    m->ApplyBloomPrizes();
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 10);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 8);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "5 Extra Spins Awarded");
}

// The feature through its frames on the in-game bonus screen: the special symbol's animation, the
// flights, every wild bloomed and shown, then the settlement evaluates the spin with the multiplier.
TEST(VideoSlotDessimerBloomsTest, TheFeaturePlaysThroughItsFramesToTheSpinsEvaluation) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterFreeSpins(DessimerModeFreeSpins, 3);
    DessimerProbe::Window w = BloomWindow();
    w[1] = {7, W, 7, W, 7};
    w[0][3] = 0; // the two wilds of the middle row only
    m->SetWindow(w);
    m->SetPhase(PhaseSpinning);
    SeedRandom(5u);
    m->EnterBlooms();
    EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
    EXPECT_EQ(m->GetBloomState(), BloomSymbolAnimation);
    bool flew = false, settled = false;
    for (int i = 0; i < 20000 && m->GetScreen() == ScreenInGameBonus; ++i) {
        driver.Frame();
        if (m->GetBloomState() == BloomFlights) flew = true;
        if (m->GetBloomState() == BloomSettle) settled = true;
    }
    EXPECT_TRUE(flew);
    EXPECT_TRUE(settled);
    ASSERT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->GetBloomState(), BloomIdle);
    EXPECT_TRUE(m->GetBloomCell(1, 2).bloomed);
    EXPECT_TRUE(m->GetBloomCell(3, 2).bloomed);
    // The prizes the seed drew decide the multiplier; the spin's wins (1,010 a credit) carry it.
    int multiplier = 0;
    for (int reel : {1, 3}) {
        const DessimerBloomCell& cell = m->GetBloomCell(reel, 2);
        if (cell.kind == VideoSlotDessimer::BloomKindMultiplier) multiplier += cell.value;
    }
    EXPECT_EQ(m->GetFreeSpinMultiplier(), multiplier == 0 ? 1 : multiplier);
    int64_t lines = 0;
    for (const WinRecord& win : m->GetWins())
        if (win.kind == WinKindPayline) lines += win.amount;
    EXPECT_EQ(lines, 1010 * m->GetFreeSpinMultiplier());
}

// Under the developer's insta-spin the feature plays itself out at once: every wild a flight goes to
// blooms with its prize and the spin is evaluated in the same frame.
TEST(VideoSlotDessimerBloomsTest, TheDevelopersInstaSpinSettlesTheFeatureAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DessimerProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterFreeSpins(DessimerModeFreeSpins, 3);
    DessimerProbe::Window w = BloomWindow();
    w[1] = {7, W, 7, W, 7};
    w[0][3] = 0;
    m->SetWindow(w);
    m->SetPhase(PhaseSpinning);
    m->SetInstant(true);
    m->EnterBlooms();
    ASSERT_EQ(m->GetScreen(), ScreenInGameBonus);
    m->SetBloomPrize(1, 2, VideoSlotDessimer::BloomKindMultiplier, 5);
    m->SetBloomPrize(3, 2, VideoSlotDessimer::BloomKindExtraSpins, 3);
    m->UpdateInGameBonusScreen();
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->GetBloomState(), BloomIdle);
    EXPECT_TRUE(m->GetBloomCell(1, 2).bloomed);
    EXPECT_TRUE(m->GetBloomCell(3, 2).bloomed);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 5);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 6);
    int64_t lines = 0;
    bool extraSpins = false;
    for (const WinRecord& win : m->GetWins()) {
        if (win.kind == WinKindPayline) lines += win.amount;
        if (win.text == "3 Extra Spins Awarded") extraSpins = true;
    }
    EXPECT_EQ(lines, 1010 * 5);
    EXPECT_TRUE(extraSpins);
}
