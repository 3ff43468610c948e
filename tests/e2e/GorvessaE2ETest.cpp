// Gorvessa on the machines' tour, opened from its place in the lobby's centre view. The visit
// inserts $50 and spins developer outcome 4 (key 3, then B: Bonus symbols on reels 1 and 3, Pharoahs
// on reels 2 and 4 and five Snakes along line 3), a paid win that Z collects at once; then developer
// outcome 2 (key 1, then B: four Bonus symbols) starts the free spins, which the developer's
// insta-spin plays to their end and pays (the gem collection included). The landing movie is another machine's file: the machine plays on
// whether it is there or not. The machine cashes out back to the lobby and stores its 112-byte
// record with the free-spin round in it. A screenshot goes to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace GorvessaE2ETest {

constexpr int GameId = 271;
// The machine's place in the lobby's centre view (layout pixels).
constexpr float MachineX = 962.0f + 62.0f / 2.0f;
constexpr float MachineY = 197.0f + 194.0f / 2.0f;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Gorvessa free spins: ", "Dev Mode: Gorvessa free spins paid "};
const MachineVisit::BonusLog Gems{"Dev Mode: Gorvessa gem bonus opened", "Dev Mode: Gorvessa gem locked"};

TEST_F(MachineTour, Gorvessa) {
    ASSERT_TRUE(visit_.OpenMachine(MachineX, MachineY, GameId)) << Log();

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets afterwards.
    visit_.InsertMoney("50");
    visit_.Keys("3 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at ", 30000)) << Log();
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    std::array<int, 5> stops{};
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    EXPECT_EQ(stops[0], 3);
    EXPECT_EQ(stops[1], 0);
    EXPECT_EQ(stops[2], 3);
    EXPECT_EQ(stops[3], 0);

    // Snakes along line 3 on reels 1 to 4: at least 50 a credit, 250 at the maximum bet of 5 credits
    // on 15 lines (reel 5 may add a fifth Snake or more), collected at once (Z) rather than counted
    // up. Reel 5 is drawn: when it shows a third Bonus, the free spins start and the spin's win is
    // paid with their round instead.
    visit_.Keys("z");
    bool counted = false;
    bool freeSpinsFirst = false;
    for (int i = 0; i < 600 && !counted && !freeSpinsFirst; ++i) {
        Pause(100);
        counted = visit_.Count("Dev Mode: win counted up, paid ") > 0;
        freeSpinsFirst = visit_.Count(FreeSpins.opened) > 0;
    }
    ASSERT_TRUE(counted || freeSpinsFirst) << Log();
    if (counted) {
        const std::string line = visit_.LastLine("Dev Mode: win counted up, paid ");
        long long won = 0;
        long long meter = 0;
        ASSERT_EQ(
            std::sscanf(line.c_str(), "Dev Mode: win counted up, paid %lld credits, credit meter %lld", &won, &meter),
            2)
            << line;
        EXPECT_GE(won, 250);
        EXPECT_EQ(meter, 5000 - 75 + won);
    }

    // Developer outcome 2 (key 1, then B) shows a Bonus symbol on reels 1, 2, 3 and 5: the free spins
    // start, and the insta-spin plays them to their end.
    if (!freeSpinsFirst) {
        ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", FreeSpins.opened)) << Log();
    }
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 90000)) << Log();
    // Off, the insta-spin leaves the machine on its last spin until a key: Z, which means nothing
    // else to a machine, sends it on, so that it says it is ready.
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    visit_.Keys("z");
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins, Gems})) << Log();
    Screenshot("gorvessa-after-free-spins.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The machine stored its 112-byte record in the world it played, with the free-spin round in it.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "free-spin rounds";
}

} // namespace GorvessaE2ETest

#endif
