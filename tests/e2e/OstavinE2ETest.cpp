// Ostavin on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). Its developer outcomes stop on line wins, so the visit fixes the
// machine's seed, inserts $50 and lets the developer's insta-spin play at the maximum bet until a
// coffin pick (three bonus symbols) and a bite bonus (the bite symbol on reel 3) are paid, each
// played out at once with its spin. The machine cashes out back to the lobby and stores its
// 136-byte record with the coffin picks at 88 and the bite bonuses at 112. A screenshot goes to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace OstavinE2ETest {

constexpr int GameId = 257;
constexpr uint32_t Seed = 1;
const MachineVisit::BonusLog Coffins{"Dev Mode: Ostavin coffin pick triggered", "Dev Mode: Ostavin bonus paid "};
const MachineVisit::BonusLog Bites{"Dev Mode: Ostavin bite bonus triggered", "Dev Mode: Ostavin bite bonus paid "};

TEST_F(MachineTour, Ostavin) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Ostavin", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // The developer outcomes stop on line wins only (as the stop table is), so the insta-spin plays
    // at the maximum bet until a coffin pick and a bite bonus are paid (each played out at once).
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog(Coffins.paid, 240000)) << Log();
    ASSERT_TRUE(WaitForLog(Bites.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    visit_.Keys("z");
    ASSERT_TRUE(visit_.StopInstaSpin({Coffins, Bites})) << Log();
    Screenshot("ostavin-after-features.png");
    const int64_t coffinPicks = static_cast<int64_t>(visit_.Count(Coffins.paid));
    const int64_t biteBonuses = static_cast<int64_t>(visit_.Count(Bites.paid));
    EXPECT_GE(coffinPicks, 1);
    EXPECT_GE(biteBonuses, 1);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the coffin picks at 88, the bite bonuses at 112.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), coffinPicks) << "coffin picks";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), biteBonuses) << "bite bonuses";
}

} // namespace OstavinE2ETest

#endif
