// The Murtisk machine in the real program, opened from the lobby's downloads pop-up. With the
// developer marker the test inserts $50, spins developer outcome 2 (key 1, then B: a maximum bet of
// 5 a line on 20 lines) whose reels pay three Wine on line 1 (20 x 5 = 100 credits, worked out from
// the strips) and open Foo Foo; the test picks three bottles, a fruit (and a second one when the
// first was the lucky fruit), a decoration and an effect, waits for the drink to be assembled and
// clicks the finished screen. The spin then pays 100 + the Foo Foo win; the machine cashes out back
// to the lobby, and the balances and the statistics record agree with it. Screenshots go to
// test-artifacts.
#include "e2e/MachineE2ETest.h"
#include "machines/downloads/Murtisk/VideoSlotMurtiskTables.h"
#include "progress/SlotStatsRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

namespace T = VideoSlotMurtiskTables;

constexpr int GameId = 116;

class MurtiskE2ETest : public MachineE2ETest {
protected:
    MurtiskE2ETest() : MachineE2ETest("Murt") {}

    void ClickOption(const VarnixRect& r) {
        visit_.Click((r.x + r.width / 2) * 1024.0f, (r.y + r.height / 2) * 768.0f);
    }
};

int64_t Get64(const std::vector<uint8_t>& bytes, size_t at) {
    uint64_t v = 0;
    for (size_t i = 0; i < 8; ++i)
        v |= static_cast<uint64_t>(bytes[at + i]) << (8 * i);
    return static_cast<int64_t>(v);
}

int64_t NumberAfter(const std::string& line, const std::string& text) {
    const size_t at = line.find(text);
    if (at == std::string::npos) return -1;
    return std::stoll(line.substr(at + text.size()));
}

} // namespace

TEST_F(MurtiskE2ETest, OpensFromTheDownloadsPlaysFooFooPaysAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Murtisk", GameId)) << Log();
    Screenshot("murtisk-insert-money.png");

    visit_.InsertMoney("50");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: Murtisk Foo Foo opened", 30000)) << Log();
    Pause(800);
    Screenshot("murtisk-foo-foo-bottles.png");
    for (int k = 0; k < 3; ++k) {
        ClickOption(T::BottleRects[k]);
        Pause(300);
    }
    Pause(2400);
    ClickOption(T::FruitRects[0]);
    Pause(400);
    ClickOption(T::FruitRects[1]); // taken only when the first fruit was the lucky one
    Pause(2400);
    ClickOption(T::DecorationRects[2]);
    Pause(2400);
    ClickOption(T::EffectRects[1]);
    ASSERT_TRUE(WaitForLog("Dev Mode: Murtisk Foo Foo assembled", 40000)) << Log();
    Pause(600);
    Screenshot("murtisk-foo-foo-assembled.png");
    visit_.Click(512.0f, 700.0f);
    ASSERT_TRUE(WaitForLog("Dev Mode: Murtisk Foo Foo paid ", 10000)) << Log();
    const int64_t fooFoo = NumberAfter(visit_.LastLine("Dev Mode: Murtisk Foo Foo paid "), "paid ");
    ASSERT_GT(fooFoo, 0);
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    EXPECT_EQ(NumberAfter(visit_.LastLine("Dev Mode: win counted up, paid "), "paid "), 100 + fooFoo);
    Screenshot("murtisk-paid.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("murtisk-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // One spin of 100 credits at one cent that won 100 + the Foo Foo win.
    int64_t dream = 0;
    int64_t real = 0;
    ReadBalances(dream, real);
    EXPECT_EQ(dream + real, 2 * StartCents + fooFoo);
    std::vector<uint8_t> stats = ReadStats(GameId, true);
    if (stats.empty()) stats = ReadStats(GameId, false);
    ASSERT_EQ(stats.size(), 136u);
    EXPECT_EQ(stats[112], 1);
    EXPECT_EQ(Get64(stats, 128), fooFoo);
    EXPECT_EQ(stats[88], 0);
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(stats.data());
    EXPECT_EQ(head.moneyBet, 100);
    EXPECT_EQ(head.moneyWon, 100 + fooFoo);
}

#endif
