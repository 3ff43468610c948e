// Plimsover on the machines' tour, opened from its place in the lobby's left view. The place opens
// only when the player's prize-vault record has unlocked the machine (lock 3): the visit sets that
// flag and opens the menu's game page once, which reads the record again, so the lobby lets the
// place be clicked; the record is put back as it was once the machine is open. The developer's seed
// file fixes the machine's generator, so the first insta-spin stops reel 3 with the bonus symbol in
// its centre: the free spins start and the insta-spin plays them at once. Then developer outcome 2
// (key 1, then B: row-0 stops 0, 0, 0, TB TB TB across the middle in the Real World, 15 a coin, 150
// at the maximum bet) is paid, its count-up collected with Z. The machine cashes out back to the
// lobby, which shows its centre view again, and stores its 112-byte record with the free-spin round
// in it. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "engine/GameIds.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace PlimsoverE2ETest {

constexpr int PlimsoverId = 282;
constexpr int VaultLock = 3; // Plimsover is the fourth of the prize vault's machines
constexpr uint32_t Seed = 23;
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Plimsover free spins opened", "Dev Mode: Plimsover free spins paid "};
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
// The lobby's sky and hall above the machines' places, which the centre and left views draw apart.
const ScreenImage::Area Hall{100, 60, 824, 120};

TEST_F(MachineTour, Plimsover) {
    Screenshot("plimsover-lobby.png");

    // The prize vault has opened the fourth of its machines, Plimsover: its flag set in the player's
    // vault record (made, with the vault's progress begun, when there is none). The lobby read the
    // record when it was built; the menu's game page reads it again when it opens, and its close
    // button closes the menu. The menu drops down and rolls up again as short movies.
    const std::vector<uint8_t> vaultBefore = ReadStats(GameIdPrizeVault, false);
    std::vector<uint8_t> vault = vaultBefore;
    if (vault.size() < PrizeVaultSaveRecord::Size) {
        PrizeVaultSaveRecord begun;
        begun.fresh = false;
        vault = begun.ToBytes();
    }
    vault[PrizeVaultSaveRecord::OffsetUnlockFlags + VaultLock] = 1;
    ASSERT_TRUE(WriteStats(GameIdPrizeVault, false, vault));
    visit_.Click(31.0f, 14.0f);
    PauseGameTime(1500);
    visit_.Click(99.0f, 31.0f);
    Pause(300);
    visit_.Click(462.0f + 100.0f / 2, 648.0f + 24.0f / 2);
    PauseGameTime(1500);

    // The left view holds Plimsover's place, now open: the lobby pans to it (a short movie).
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    PauseGameTime(2500);
    Screenshot("plimsover-lobby-left.png");
    ASSERT_TRUE(FixMachineSeed(Seed));
    const bool opened = visit_.OpenMachine(102.0f + 82.0f / 2, 413.0f + 216.0f / 2, PlimsoverId);
    // The vault record as it was (a fresh one, every machine locked, when there was none).
    EXPECT_TRUE(
        WriteStats(GameIdPrizeVault, false, vaultBefore.empty() ? PrizeVaultSaveRecord().ToBytes() : vaultBefore));
    ASSERT_TRUE(opened) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $50 at one cent: 5,000 credits.
    visit_.InsertMoney("50");

    // The first insta-spin (the maximum bet) takes draws 13 to 15 of the seeded generator (the
    // machine's layout and the draws before it come first): reel 3 stops at 6, the bonus symbol in
    // its centre, and the free spins start; the insta-spin plays them at once.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at ", 10000)) << Log();
    const std::string spun = Log();
    EXPECT_EQ(spun.find("Dev Mode: reels stopped at "), spun.find("Dev Mode: reels stopped at 26 52 7\n")) << spun;
    ASSERT_TRUE(WaitForLog(FreeSpins.opened, 30000)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 30000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeSpins})) << Log();

    // Key 1 is outcome 2: every reel at row-0 stop 0 (the log names the entry in row 1, one further
    // on). Z collects the win; the machine logs what it paid as a finished count-up would.
    const size_t paidBefore = visit_.Count(CountedUp);
    visit_.Keys("1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 1 1 1", 30000)) << Log();
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog(CountedUp, 30000, paidBefore + 1)) << Log();
    // Real World: 150 credits; Dream World, whose stop 2 is a wild on every reel: W W W on the top
    // line 80, TB TB TB on lines 1, 6 and 9, 15 each: 1,250 credits.
    const int64_t paid = visit_.LastNumber(CountedUp);
    EXPECT_TRUE(paid == 150 || paid == 1250) << visit_.LastLine(CountedUp);
    Screenshot("plimsover-win.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    // The lobby is back in its centre view, once its first frames are drawn.
    Pause(400);
    Screenshot("plimsover-back-in-lobby.png");
    const ScreenImage::Rgb back = Colour("plimsover-back-in-lobby.png", Hall);
    EXPECT_TRUE(ScreenImage::Near(back, Colour("plimsover-lobby.png", Hall), 8));
    EXPECT_FALSE(ScreenImage::Near(back, Colour("plimsover-lobby-left.png", Hall), 8));

    // The 112-byte record holds the free-spin round, at 88.
    const std::vector<uint8_t> stats = PlayedRecord(PlimsoverId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "free-spin rounds";
}

} // namespace PlimsoverE2ETest

#endif
