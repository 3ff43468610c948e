// The Dessimer machine's scatter spins: the strips generated from the seeded generator in their draw
// order, the wilds that stay where they land, the symbols paid anywhere in groups of the wilds and one
// symbol (a group of scatters and wilds paid twice), the extra spins of three scatters, and a whole
// round through the reels: its trigger, its five spins and its record.
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Dessimer/DessimerProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

using namespace DessimerTesting;

namespace {

// Fifteen cells, reel by reel from the top, into a window.
DessimerProbe::Window WindowOf(const std::array<int, 15>& cells) {
    DessimerProbe::Window w{};
    for (int i = 0; i < 15; ++i)
        w[static_cast<size_t>(i % 3)][static_cast<size_t>(i / 3)] = cells[static_cast<size_t>(i)];
    return w;
}

} // namespace

// The strips of the five reels drawn stop by stop from the generator: a symbol 1..7 (one draw), then
// on reels 1, 3 and 5 the scatter at stops 4, 25, 33, 54 and 60 (no further draw), elsewhere a wild
// when the next draw's low five bits are 0. Worked here with the standard MT19937 on the same seed.
TEST(VideoSlotDessimerScatterSpinsTest, TheStripsAreDrawnFromTheSeededGeneratorInTheirOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    for (uint32_t seed : {1u, 33u, 20261216u}) {
        SCOPED_TRACE(seed);
        m->SetSpinMode(DessimerModeScatterSpins);
        SeedRandom(seed);
        m->LoadFreeSpinReelStrips();
        std::mt19937 gen(seed);
        const std::array<int, 5> scatterStops{4, 25, 33, 54, 60};
        int wilds = 0;
        for (int reel = 0; reel < 5; ++reel)
            for (int stop = 0; stop < 64; ++stop) {
                int expected = static_cast<int>(gen() % 7 + 1);
                const bool scatterStop =
                    std::find(scatterStops.begin(), scatterStops.end(), stop) != scatterStops.end();
                if ((reel == 0 || reel == 2 || reel == 4) && scatterStop)
                    expected = S;
                else if ((gen() & 31u) == 0)
                    expected = W;
                if (expected == W) ++wilds;
                ASSERT_EQ(m->GetReelStrip(reel, stop), expected) << reel << " " << stop;
            }
        // About one stop in 32 of the 305 that can be one.
        EXPECT_LT(wilds, 30);
    }
    // In spin mode 0 the free-spin strips of the world are loaded.
    m->SetSpinMode(DessimerModeFreeSpins);
    m->LoadFreeSpinReelStrips();
    EXPECT_EQ(m->GetReelStrip(0, 5), X);
    EXPECT_EQ(m->GetReelStrip(1, 51), W);
}

TEST(VideoSlotDessimerScatterSpinsTest, AWildStaysWhereItLandedUntilTheRoundEnds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    m->SetBetAndLines(1, 20);
    m->EnterFreeSpins(DessimerModeScatterSpins, 4);
    // A wild in reel 2's top row and one in reel 4's bottom row.
    m->SetWindow(WindowOf({1, 2, 3, W, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7}));
    m->SetCell(3, 3, W);
    m->RunEvaluation();
    EXPECT_TRUE(m->IsStickyWild(1, 1));
    EXPECT_TRUE(m->IsStickyWild(3, 3));
    EXPECT_FALSE(m->IsStickyWild(0, 1));
    // The next spin lands other symbols there: they show as wilds and count as wilds.
    m->SetWindow(WindowOf({1, 2, 3, 4, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7}));
    m->RunEvaluation();
    EXPECT_EQ(m->Cell(1, 1), W);
    EXPECT_EQ(m->Cell(3, 3), W);
    // The two wilds make a group of every symbol that shows.
    ASSERT_EQ(m->GetWins().size(), 7u);
    for (const WinRecord& win : m->GetWins()) {
        EXPECT_EQ(win.symbols.front(), W);
        EXPECT_GE(win.count, 3);
    }
    // The round's end clears them.
    m->OnFreeSpinsFinishing();
    EXPECT_FALSE(m->IsStickyWild(1, 1));
    EXPECT_FALSE(m->IsStickyWild(3, 3));
}

// Groups of one symbol with the wilds, anywhere: 3 pays 1 total bet, 4 pays 2, 5 pays 3, 6 pays 5,
// 7 and more 8. Each window has k Tiger blossoms and no other symbol more than twice, no wild.
TEST(VideoSlotDessimerScatterSpinsTest, AGroupPaysByItsSize) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    m->SetBetAndLines(3, 20); // 60 credits in total
    m->EnterFreeSpins(DessimerModeScatterSpins, 4);
    const int fillers[] = {1, 1, 2, 2, 3, 3, 5, 5, 6, 6, 7, 7, 9, 9};
    const struct {
        int tigers;
        int64_t totalBets;
    } cases[] = {{2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 5}, {7, 8}, {9, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tigers);
        std::array<int, 15> cells{};
        for (int i = 0; i < 15; ++i)
            cells[static_cast<size_t>(i)] = i < c.tigers ? Tiger : fillers[i - c.tigers];
        m->SetWindow(WindowOf(cells));
        EXPECT_EQ(m->RunEvaluation(), c.totalBets * 60);
        if (c.totalBets == 0) continue;
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        EXPECT_EQ(win.line, -1);
        EXPECT_EQ(win.count, c.tigers);
        EXPECT_EQ(win.symbols, std::vector<int32_t>{Tiger});
        EXPECT_EQ(win.text, std::to_string(c.tigers) + " Symbols Paid:" + std::to_string(c.totalBets * 60));
    }
}

// Two wilds, one scatter and four Tiger blossoms: the Tigers' group of 6 pays 5 total bets; every
// other symbol that shows makes a group of its count + 2; the scatters' group of 3 is paid by the
// symbols' count and again by the scatter evaluation, whose text has no thousands separator.
TEST(VideoSlotDessimerScatterSpinsTest, AGroupOfScattersAndWildsIsPaidTwice) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    m->SetBetAndLines(50, 20); // 1,000 credits in total
    m->EnterFreeSpins(DessimerModeScatterSpins, 4);
    // Counts: wild 2, scatter 1, Tiger 4, Sonic 5, Fairy 1, Plum 1, Tamsel 1.
    m->SetWindow(WindowOf({W, W, S, Tiger, Tiger, Tiger, Tiger, 1, 1, 1, 1, 1, 2, 3, 5}));
    const int64_t total = m->RunEvaluation();
    struct Expected {
        int count;
        std::vector<int32_t> symbols;
        int64_t amount;
        std::string text;
    };
    const std::vector<Expected> expected{
        {7, {W, 1}, 8000, "7 Symbols Paid:8,000"}, {3, {W, 2}, 1000, "3 Symbols Paid:1,000"},
        {3, {W, 3}, 1000, "3 Symbols Paid:1,000"}, {6, {W, Tiger}, 5000, "6 Symbols Paid:5,000"},
        {3, {W, 5}, 1000, "3 Symbols Paid:1,000"}, {3, {W, S}, 1000, "3 Symbols Paid:1,000"},
        {3, {W, S}, 1000, "3 Symbols Paid:1000"}};
    ASSERT_EQ(m->GetWins().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const WinRecord& win = m->GetWins()[i];
        EXPECT_EQ(win.count, expected[i].count) << i;
        EXPECT_EQ(win.symbols, expected[i].symbols) << i;
        EXPECT_EQ(win.amount, expected[i].amount) << i;
        EXPECT_EQ(win.text, expected[i].text) << i;
    }
    EXPECT_EQ(total, 18000);
}

TEST(VideoSlotDessimerScatterSpinsTest, ThreeScattersAddThreeSpinsOnlyInScatterSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DessimerProbe>();
    m->SetBetAndLines(1, 20);
    const auto threeScatters = WindowOf({S, 1, 2, 3, 4, 5, S, 6, 7, 1, 2, 3, 4, S, 5});
    m->EnterFreeSpins(DessimerModeScatterSpins, 2);
    m->SetWindow(threeScatters);
    m->ClearWinList();
    EXPECT_FALSE(m->CheckFreeSpinsTrigger()) << "no new trigger";
    EXPECT_EQ(m->GetFreeSpinsLeft(), 5);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "3 Extra Spins Awarded");
    EXPECT_EQ(m->GetWins()[0].amount, 0);
    EXPECT_EQ(m->GetWins()[0].count, 3);
    // Two scatters add nothing.
    m->SetWindow(WindowOf({S, 1, 2, 3, 4, 5, S, 6, 7, 1, 2, 3, 4, 6, 5}));
    m->ClearWinList();
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 5);
    EXPECT_TRUE(m->GetWins().empty());
    // In free spins of mode 0 the scatters only pay.
    m->EnterFreeSpins(DessimerModeFreeSpins, 2);
    m->SetWindow(threeScatters);
    m->ClearWinList();
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 2);
    EXPECT_TRUE(m->GetWins().empty());
}

// A paid spin lands scatters on reels 1, 3 and 5 (Real World stops 12, 0, 12, 0, 12: the spin pays
// its lines and three scatters, worked below): five scatter spins on generated strips are played
// through the reels, then the spin is paid with the round's record, and the round goes to the block
// at 112 with nothing at 88.
TEST(VideoSlotDessimerScatterSpinsTest, ARoundPlaysFiveSpinsOnGeneratedStripsAndIsRecordedAt112) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DessimerProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    SeedRandom(4242u);
    m->QueueStops({12, 0, 12, 0, 12});
    ASSERT_TRUE(driver.MaxBet());
    // Wait for the trigger, then the round.
    for (int i = 0; i < 20000 && !m->IsInFreeSpins(); ++i)
        driver.Frame();
    ASSERT_TRUE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetSpinMode(), DessimerModeScatterSpins);
    for (int reel = 0; reel < 5; ++reel)
        for (int stop = 0; stop < 64; ++stop) {
            const int s = m->GetReelStrip(reel, stop);
            EXPECT_TRUE((s >= 1 && s <= 7) || s == W || s == S) << reel << " " << stop;
        }
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_GE(m->FreeSpinsPlayed(), 5);
    bool roundRecord = false;
    for (const WinRecord& win : m->GetWins())
        if (win.text.rfind("Scatter Spins Paid:", 0) == 0) roundRecord = true;
    EXPECT_TRUE(roundRecord);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 136u);
    auto get32 = [&session](size_t at) {
        return static_cast<uint32_t>(session[at]) | static_cast<uint32_t>(session[at + 1]) << 8 |
               static_cast<uint32_t>(session[at + 2]) << 16 | static_cast<uint32_t>(session[at + 3]) << 24;
    };
    EXPECT_EQ(get32(88), 0u);
    EXPECT_EQ(get32(112), 1u);
    // The main strips are back.
    EXPECT_EQ(m->GetReelStrip(0, 13), S);
    EXPECT_EQ(m->GetReelStrip(0, 9), F);
}
