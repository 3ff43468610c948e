// Narrowick on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed), its random seed fixed. No developer outcome stops free-spin or bonus symbols,
// so the insta-spins straight after it loads bring them, drawn from the fixed seed at the maximum bet:
// a toy factory and a free-spin round (every free spin with its gift feature, played by the
// insta-spin). Then developer outcome 5 (key 4, then B) stops three scatters: the Elf Party opens;
// once its doors show, the insta-spin plays it out and the spin pays it ("Elf Party Paid:"). The
// machine cashes out back to the lobby and stores its 160-byte record with the free-spin rounds at
// 88, the parties at 112 and the factories at 136. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace NarrowickE2ETest {

constexpr int GameId = 216;
// The seed whose insta-spins at the maximum bet bring a toy factory at the tenth spin and a free-spin
// round soon after.
constexpr uint32_t Seed = 8;
const MachineVisit::BonusLog Party{"Dev Mode: Narrowick Elf Party triggered: ", "Dev Mode: Narrowick Elf Party paid "};
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Narrowick free spins triggered: ",
                                       "Dev Mode: Narrowick free spins paid "};
const MachineVisit::BonusLog Factory{"Dev Mode: Narrowick factory bonus triggered: ",
                                     "Dev Mode: Narrowick factory bonus paid "};

TEST_F(MachineTour, Narrowick) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Narrowick", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $200 at one cent: 20,000 credits, enough for the insta-spins and the outcome's maximum bet.
    visit_.InsertMoney("200");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- a toy factory and free spins with their gifts, from the seeded insta-spins ----------------------
    // The insta-spins come first, straight after the machine loads: an animated spin draws its reels'
    // stop delays frame by frame, so after one the fixed seed's sequence would depend on the speed.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    ASSERT_TRUE(WaitForLog(Factory.paid, 240000)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    visit_.Keys("z");
    ASSERT_TRUE(visit_.StopInstaSpin({Party, FreeSpins, Factory})) << Log();
    Screenshot("narrowick-after-features.png");
    EXPECT_GE(visit_.Count("Dev Mode: Narrowick gift feature paid "), 6u) << "a gift feature a free spin";

    // --- the Elf Party by developer outcome 5 ----------------------------------------------------------
    const size_t partiesBefore = visit_.Count(Party.paid);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("4 b", Party.opened)) << Log();
    EXPECT_EQ(visit_.LastNumber(Party.opened), 3) << visit_.LastLine(Party.opened);
    PauseGameTime(2000);
    Screenshot("narrowick-elf-party.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Party.paid, 30000, partiesBefore + 1)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Party, FreeSpins, Factory})) << Log();
    const int64_t parties = static_cast<int64_t>(visit_.Count(Party.paid));
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));
    const int64_t factories = static_cast<int64_t>(visit_.Count(Factory.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Party.opened)), parties) << "every party opened was paid";
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Factory.opened)), factories) << "every factory opened was paid";

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: free-spin rounds at 88, Elf Parties at 112, factories at 136.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 160);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), parties) << "Elf Parties";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 136)), factories) << "factories";
}

} // namespace NarrowickE2ETest

#endif

