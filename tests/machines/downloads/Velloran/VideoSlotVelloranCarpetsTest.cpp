// The flying carpets of VideoSlotVelloran: where they lie and which cells turn wild, the lamps they
// collect in their order with their texts, a Red lamp raising the multiplier of its own spin, a Gold
// lamp giving the second carpet from the next spin and leaving the strips, the directions pop-up
// before the first free spin, and the screen played frame by frame.
#include "machines/downloads/Velloran/VideoSlotVelloran.h"

#include "VelloranProbe.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VelloranTesting;
namespace T = VideoSlotVelloranTables;

namespace {

std::vector<std::string> AwardTexts(const VelloranProbe& m) {
    std::vector<std::string> texts;
    for (const WinRecord& win : m.GetWins())
        if (win.kind == WinKindCellList) texts.push_back(win.text);
    return texts;
}

} // namespace

// Each award's effect and record: spins (1 "Spin", more "Spins"), the multiplier's increase (not its
// new value), the second carpet; each record pays 0 and frames the lamp's cell.
TEST(VideoSlotVelloranCarpetsTest, EachAwardAppliesItselfWithItsText) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    m->SetInFreeSpinsForTest(true, 4);
    m->SetMultiplier(2);
    m->ClearWinList();
    m->Apply(T::LampAwardSpins1, 1, 0, 1);
    m->Apply(T::LampAwardSpins2, 2, 1, 2);
    m->Apply(T::LampAwardMultiplier3, 3, 2, 3);
    m->Apply(T::LampAwardCarpet, 0, 3, 1);
    EXPECT_EQ(AwardTexts(*m),
              (std::vector<std::string>{"Spin Added:1", "Spins Added:2", "Multiplier Increased:3", "Carpet Added"}));
    EXPECT_EQ(m->GetFreeSpinsLeft(), 4 + 1 + 2);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 2 + 3);
    EXPECT_TRUE(m->IsSecondCarpetEarned());
    const std::vector<int32_t> symbols = {Blue, Blue, Red, Gold};
    for (size_t k = 0; k < m->GetWins().size(); ++k) {
        const WinRecord& win = m->GetWins()[k];
        EXPECT_EQ(win.amount, 0);
        EXPECT_EQ(win.line, -1);
        EXPECT_EQ(win.count, 1);
        EXPECT_EQ(win.symbols, std::vector<int32_t>{symbols[k]});
        ASSERT_EQ(win.cells.size(), 1u);
        EXPECT_EQ(win.cells[0].reel, static_cast<int32_t>(k));
    }
    EXPECT_EQ(m->SumWins(), 0);
}

// Blue before Red under the first carpet (first cell before second), then the second carpet's Blue
// and Red; a Gold lamp is not collected once the second carpet is earned. Each amount is one draw % 3.
TEST(VideoSlotVelloranCarpetsTest, LampsAreCollectedInTheirOrderWithAmountsDrawnAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    m->SetInFreeSpinsForTest(true, 5);
    m->SetSecondCarpetEarned(true);
    // First carpet across (reel 1, row 2) and (reel 2, row 2); second down (reel 4, rows 1 and 2).
    const VelloranProbe::Window w = {{{Horse, Monkey, Gold, Red, Treasure},
                                      {Red, Blue, Monkey, Blue, Sword},
                                      {Camel, Horse, Monkey, Sultan, Palace}}};
    m->SetWindow(w);
    m->QueueCarpet({true, 0, 2});
    m->QueueCarpet({false, 3, 1});
    SeedRandom(4242);
    std::vector<int32_t> draws;
    for (int k = 0; k < 4; ++k)
        draws.push_back(static_cast<int32_t>(RandomUInt32() % 3u));
    SeedRandom(4242);
    m->EnterCarpets();
    EXPECT_EQ(m->LampUnderCarpets(), T::LampBlue);
    m->CollectLampAwards();
    const std::vector<VideoSlotVelloran::LampAward>& awards = m->GetLampAwards();
    ASSERT_EQ(awards.size(), 4u);
    const int reels[4] = {1, 0, 3, 3};
    const int rows[4] = {2, 2, 2, 1};
    const bool red[4] = {false, true, false, true};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(awards[k].reel, reels[k]);
        EXPECT_EQ(awards[k].row, rows[k]);
        EXPECT_EQ(awards[k].kind, (red[k] ? T::LampAwardMultiplier1 : T::LampAwardSpins1) + draws[k]);
        EXPECT_EQ(awards[k].amount, draws[k] + 1);
    }
}

// What the carpets find under them: nothing, a Blue, a Red, a Gold only while the second carpet is
// not earned, and the second carpet's Blue or Red over the first's.
TEST(VideoSlotVelloranCarpetsTest, LampUnderCarpetsTellsWhetherAnythingIsCollected) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    m->SetInFreeSpinsForTest(true, 5);
    struct Case {
        int first;       // under the first carpet (reel 1, row 1)
        int second;      // under the second carpet (reel 4, row 3)
        bool earned;     // the second carpet flies
        int32_t colour;  // LampUnderCarpets
    };
    const Case cases[] = {
        {Camel, Blue, false, T::LampNone}, {Blue, Camel, false, T::LampBlue}, {Red, Camel, false, T::LampRed},
        {Gold, Camel, false, T::LampGold}, {Gold, Camel, true, T::LampNone},  {Gold, Red, true, T::LampRed},
        {Red, Blue, true, T::LampBlue},    {Blue, Camel, true, T::LampBlue},
    };
    for (const Case& c : cases) {
        m->SetSecondCarpetEarned(c.earned);
        m->SetWindow({{{c.first, Horse, Horse, Monkey, Monkey},
                       {Sword, Sword, Treasure, Treasure, Sword},
                       {Horse, Horse, Monkey, c.second, Monkey}}});
        m->QueueCarpet({true, 0, 1});
        if (c.earned) m->QueueCarpet({true, 2, 3});
        m->EnterCarpets();
        EXPECT_EQ(m->LampUnderCarpets(), c.colour) << c.first << " " << c.second << " " << c.earned;
        m->FinishCarpetsAtOnce();
    }
}

// A free spin whose first carpet lies down reel 4 over a Red lamp: the multiplier rises before the
// spin is evaluated, so the spin's line pays at the raised multiplier. By hand (1 credit, 15 lines):
// line 2 (row 1) Camel Camel Camel W Sword: four Camels 80; no other line pays, no scatter.
TEST(VideoSlotVelloranCarpetsTest, ARedLampCountsOnItsOwnSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    m->SetInFreeSpinsForTest(true, 3);
    m->SetMultiplier(1);
    m->SetBetAndLines(1, Lines);
    m->SetWindow({{{Camel, Camel, Camel, Red, Sword},
                   {Monkey, Horse, Treasure, Sultan, Princess},
                   {Sword, Treasure, Monkey, Horse, Palace}}});
    m->QueueCarpet({false, 3, 1});
    SeedRandom(515);
    const int32_t k = static_cast<int32_t>(RandomUInt32() % 3u);
    SeedRandom(515);
    m->EnterCarpets();
    m->FinishCarpetsAtOnce();
    EXPECT_EQ(m->Screen(), ScreenReels);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1 + k + 1);
    EXPECT_TRUE(m->IsWildCell(3, 1));
    EXPECT_TRUE(m->IsWildCell(3, 2));
    int wildCells = 0;
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 6; ++row)
            wildCells += m->IsWildCell(reel, row) ? 1 : 0;
    EXPECT_EQ(wildCells, 2);
    ASSERT_EQ(m->GetWins().size(), 2u);
    EXPECT_EQ(m->GetWins()[0].text, "Multiplier Increased:" + std::to_string(k + 1));
    EXPECT_EQ(m->GetWins()[1].line, 1);
    EXPECT_EQ(m->GetWins()[1].amount, 80 * (k + 2));
    EXPECT_EQ(m->PendingWin(), 80 * (k + 2));
    // The next spin clears the wild cells.
    m->StartSpinHooks();
    EXPECT_FALSE(m->IsWildCell(3, 1));
}

// A Gold lamp under the first carpet earns the second carpet: not on its own spin, but from the next
// one, where every Gold lamp has left the live strips (turned Camel) and the second carpet is drawn
// again in its axis until it lies off the first.
TEST(VideoSlotVelloranCarpetsTest, AGoldLampGivesTheSecondCarpetFromTheNextSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    m->SetInFreeSpinsForTest(true, 3);
    m->SetBetAndLines(1, Lines);
    m->SetWindow({{{Horse, Monkey, Gold, Treasure, Sword},
                   {Sword, Treasure, Monkey, Horse, Princess},
                   {Monkey, Sword, Treasure, Sultan, Palace}}});
    m->QueueCarpet({true, 1, 1});
    m->EnterCarpets();
    m->FinishCarpetsAtOnce();
    EXPECT_TRUE(m->IsSecondCarpetEarned());
    EXPECT_EQ(AwardTexts(*m), std::vector<std::string>{"Carpet Added"});
    EXPECT_EQ(m->GetCarpet(1).image.GetAlpha(), 0.0f) << "no second carpet on the spin that earned it";
    EXPECT_EQ(m->LiveStrip(2, 11), Gold);
    m->StartSpinHooks();
    EXPECT_EQ(m->LiveStrip(2, 11), Camel);
    for (int r = 0; r < 5; ++r)
        for (int stop = 0; stop < 64; ++stop)
            EXPECT_NE(m->LiveStrip(r, stop), Gold);
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SeedRandom(seed);
        m->SetWindow({{{Horse, Monkey, Camel, Treasure, Sword},
                       {Sword, Treasure, Monkey, Horse, Princess},
                       {Monkey, Sword, Treasure, Sultan, Palace}}});
        m->QueueCarpet({true, 0, 1});
        m->QueueCarpet({true, 1, 1}); // on (reel 2, row 1) of the first: drawn again
        m->EnterCarpets();
        const VideoSlotVelloran::FlyingCarpet& second = m->GetCarpet(1);
        EXPECT_TRUE(second.horizontal);
        EXPECT_FALSE(m->CarpetsOverlap());
        EXPECT_EQ(second.image.GetAlpha(), 1.0f);
        m->FinishCarpetsAtOnce();
        int wildCells = 0;
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 0; row < 6; ++row)
                wildCells += m->IsWildCell(reel, row) ? 1 : 0;
        EXPECT_EQ(wildCells, 4) << seed;
        m->StartSpinHooks();
    }
    // The next trigger loads the free-spin strips afresh, the Gold lamp with them.
    m->SetInFreeSpinsForTest(true, 3);
    EXPECT_EQ(m->LiveStrip(2, 11), Gold);
}

// Carpets are drawn as the generator says: the axis from one draw's low bit, then a horizontal
// carpet's row (% 3 + 1) and reel (& 3), a vertical carpet's reel (& 3) and row (& 1, + 1).
TEST(VideoSlotVelloranCarpetsTest, CarpetsLieWhereTheGeneratorPutsThem) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelloranProbe>();
    m->SetInFreeSpinsForTest(true, 3);
    for (uint32_t seed = 100; seed < 140; ++seed) {
        SeedRandom(seed);
        const bool horizontal = (RandomUInt32() & 1u) == 0;
        const uint32_t a = RandomUInt32();
        const uint32_t b = RandomUInt32();
        const int reel = static_cast<int>(horizontal ? (b & 3u) : (a & 3u));
        const int row = static_cast<int>(horizontal ? a % 3u + 1 : (b & 1u) + 1);
        SeedRandom(seed);
        m->EnterCarpets();
        const VideoSlotVelloran::FlyingCarpet& c = m->GetCarpet(0);
        EXPECT_EQ(c.horizontal, horizontal) << seed;
        EXPECT_EQ(c.reel, reel) << seed;
        EXPECT_EQ(c.row, row) << seed;
        EXPECT_LE(c.SecondReel(), 4);
        EXPECT_LE(c.SecondRow(), 3);
        m->FinishCarpetsAtOnce();
    }
}
