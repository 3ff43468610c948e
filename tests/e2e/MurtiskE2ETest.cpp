// Murtisk on the machines' tour, opened from the lobby's downloads pop-up. The visit inserts $50 and
// spins developer outcome 2 (key 1, then B: a maximum bet of 5 a line on 20 lines) whose reels pay
// three Wine on line 1 (20 x 5 = 100 credits, worked out from the strips) and open Foo Foo. The
// developer's insta-spin makes the bonus's picks at once and the spin is paid; switched off, it
// stops after the spins it played on (more Foo Foo rounds among them end paid too). The machine
// cashes out back to the lobby, and the balance and the 136-byte record, with the Foo Foo rounds and
// their wins, agree with what it played. A screenshot of the bonus goes to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace MurtiskE2ETest {

constexpr int GameId = 116;
const MachineVisit::BonusLog FooFoo{"Dev Mode: Murtisk Foo Foo opened", "Dev Mode: Murtisk Foo Foo paid "};
const MachineVisit::BonusLog SpeedPour{"Dev Mode: Murtisk Speed Pour opened", "Dev Mode: Murtisk Speed Pour paid "};

TEST_F(MachineTour, Murtisk) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Murtisk", GameId)) << Log();

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets afterwards.
    visit_.InsertMoney("50");
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 3 3 3 4 0", 30000)) << Log();
    ASSERT_TRUE(WaitForLog(FooFoo.opened, 30000)) << Log();
    // The bonus's screen shows from the frame after it opened.
    Pause(300);
    Screenshot("murtisk-foo-foo-bottles.png");

    // The insta-spin plays the bonus at once; the spin pays the three Wine and the Foo Foo win.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FooFoo.paid, 10000)) << Log();
    // Off, the insta-spin leaves the machine on its last spin until a key: Z, which means nothing
    // else to a machine, sends it on, so that it says it is ready.
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    visit_.Keys("z");
    ASSERT_TRUE(visit_.StopInstaSpin({FooFoo, SpeedPour})) << Log();
    // What each Foo Foo round paid (the insta-spin may have played more of them after this one).
    const std::string log = Log();
    int64_t fooFooTotal = 0;
    int64_t fooFoo = -1;
    for (size_t at = log.find(FooFoo.paid); at != std::string::npos; at = log.find(FooFoo.paid, at + 1)) {
        const int64_t paid = LogNumbers::NumberAfter(log, FooFoo.paid, at);
        EXPECT_GT(paid, 0) << log.substr(at, 80);
        if (fooFoo < 0) fooFoo = paid;
        fooFooTotal += paid;
    }
    ASSERT_GT(fooFoo, 0) << log;

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The machine's own part of the record: a block for the Speed Pour rounds, then one for the Foo
    // Foo rounds (their count, largest and total win).
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 88), visit_.Count(SpeedPour.opened)) << "Speed Pour rounds";
    EXPECT_EQ(LittleEndian::Get32(stats, 112), visit_.Count(FooFoo.opened)) << "Foo Foo rounds";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 128)), fooFooTotal) << "Foo Foo won";
    EXPECT_GE(static_cast<int64_t>(LittleEndian::Get64(stats, 120)), fooFoo) << "largest Foo Foo win";
}

} // namespace MurtiskE2ETest

#endif
