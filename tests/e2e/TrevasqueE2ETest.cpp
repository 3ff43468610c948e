// Trevasque on the machines' tour, opened from its place in the lobby's right view. The machine's
// place opens only when the player's prize-vault record has unlocked it: the visit sets that flag in
// the record and opens the menu's game page once, which reads the record again, so the lobby lets the
// place be clicked; the record is put back as it was once the machine is open. Developer outcome 2
// (key 1, then B: five Bonus symbols on the middle line) opens the board bonus; the insta-spin then
// plays it by itself and pays it. The machine cashes out back to the lobby (its centre view again)
// and stores its 112-byte record with the bonus in it. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "engine/GameIds.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int TrevasqueId = 266;
constexpr int VaultLock = 1; // Trevasque is the second of the prize vault's four machines
const MachineVisit::BonusLog Board{"Dev Mode: Trevasque board bonus started", "Dev Mode: Trevasque board bonus paid "};

} // namespace

TEST_F(MachineTour, Trevasque) {
    // The prize vault has opened Trevasque: its flag set in the player's vault record (a record that
    // is not there yet is made, with the vault's progress begun).
    const std::vector<uint8_t> vaultBefore = ReadStats(GameIdPrizeVault, false);
    std::vector<uint8_t> vault = vaultBefore;
    if (vault.size() < PrizeVaultSaveRecord::Size) {
        PrizeVaultSaveRecord opened;
        opened.fresh = false;
        vault = opened.ToBytes();
    }
    vault[PrizeVaultSaveRecord::OffsetUnlockFlags + VaultLock] = 1;
    ASSERT_TRUE(WriteStats(GameIdPrizeVault, false, vault));
    // The menu's game page reads the record's flags when it opens; its close button closes the menu.
    visit_.Click(31, 14);
    Pause(1500);
    visit_.Click(99, 31);
    Pause(1000);
    visit_.Click(462.0f + 100.0f / 2, 648.0f + 24.0f / 2);
    Pause(1500);

    // The right view holds Trevasque's place.
    visit_.Click(809.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    Pause(2500);
    Screenshot("trevasque-lobby-right.png");
    const bool opened = visit_.OpenMachine(840.0f + 82.0f / 2, 413.0f + 216.0f / 2, TrevasqueId);
    // The vault record as it was (a fresh record, all four machines locked, when there was none).
    EXPECT_TRUE(
        WriteStats(GameIdPrizeVault, false, vaultBefore.empty() ? PrizeVaultSaveRecord().ToBytes() : vaultBefore));
    ASSERT_TRUE(opened) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: the board bonus opens.
    // A retry waits for the feature from the first try too: one that opens late still counts.
    const size_t before = visit_.Count(Board.opened);
    bool started = false;
    for (int attempt = 0; attempt < 6 && !started; ++attempt) {
        visit_.Keys("1 b");
        started = WaitForLog(Board.opened, 20000, before + 1);
    }
    ASSERT_TRUE(started) << Log();
    int stops[5] = {};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_EQ(std::sscanf(stopped.c_str(), "Dev Mode: reels stopped at %d %d %d %d %d", &stops[0], &stops[1], &stops[2],
                          &stops[3], &stops[4]),
              5)
        << stopped;
    EXPECT_EQ(stops[0], 0);
    EXPECT_EQ(stops[1], 0);
    EXPECT_EQ(stops[2], 0);
    EXPECT_EQ(stops[3], 4);
    EXPECT_EQ(stops[4], 0);
    Pause(2000);
    Screenshot("trevasque-board.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Board.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Board})) << Log();
    Screenshot("trevasque-after-bonus.png");
    // The board, not the reels, showed in the bonus.
    const ScreenImage::Area board{150, 150, 700, 400};
    EXPECT_FALSE(
        ScreenImage::Near(Colour("trevasque-after-bonus.png", board), Colour("trevasque-board.png", board), 8));

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("trevasque-back-in-lobby.png");
    // The lobby shows its centre view again, not the right one the machine was opened from.
    const ScreenImage::Area view{0, 100, 1024, 530};
    EXPECT_FALSE(
        ScreenImage::Near(Colour("trevasque-back-in-lobby.png", view), Colour("trevasque-lobby-right.png", view), 8));

    // The 112-byte record holds the bonus.
    const std::vector<uint8_t> stats = PlayedRecord(TrevasqueId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "bonus games";
}

#endif
