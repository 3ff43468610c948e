// Istermere on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed). Developer outcome 2 (key 1, then B) is a paid spin at the maximum bet that stops the
// bonus symbol on reels 1, 3 and 5: the cauldron round opens on its start pop-up; the developer's
// insta-spin then drops the ingredients at once and plays the free spins the round won, and the spin
// that opened it is paid with their total ("Free Spins Paid:"). The machine cashes out back to the
// lobby and stores its 112-byte record with the free-spin rounds at 88. Screenshots go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace IstermereE2ETest {

constexpr int IstermereGameId = 254;
const MachineVisit::BonusLog IstermereCauldron{"Dev Mode: Istermere cauldron opened",
                                               "Dev Mode: Istermere free spins paid "};
// The ingredient gathering an insta-spin's scatters can open: off, it waits for the player's scatter.
const MachineVisit::BonusLog IstermereGathering{"Dev Mode: Istermere gathering opened",
                                                "Dev Mode: Istermere gathering collected "};

TEST_F(MachineTour, Istermere) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Istermere", IstermereGameId)) << Log();
    // $50 at one cent: 5,000 credits.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- a paid spin that opens the cauldron round --------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", IstermereCauldron.opened)) << Log();
    PauseGameTime(500);
    Screenshot("istermere-cauldron.png");

    // --- the round and its free spins played by the insta-spin, paid with the spin that opened it -------
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Istermere cauldron won ", 20000)) << Log();
    ASSERT_TRUE(WaitForLog(IstermereCauldron.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({IstermereCauldron, IstermereGathering})) << Log();
    PauseGameTime(300);
    Screenshot("istermere-after-free-spins.png");
    const size_t rounds = visit_.Count(IstermereCauldron.paid);
    EXPECT_EQ(visit_.Count(IstermereCauldron.opened), rounds) << "every round opened played its free spins";
    EXPECT_GE(visit_.LastNumber(IstermereCauldron.paid), 0) << visit_.LastLine(IstermereCauldron.paid);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds at 88.
    const std::vector<uint8_t> stats = PlayedRecord(IstermereGameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<size_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
}

} // namespace IstermereE2ETest

#endif
