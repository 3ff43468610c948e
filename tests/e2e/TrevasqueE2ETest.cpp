// Trevasque on the machines' tour, opened from its place in the lobby's right view. The machine's
// place opens only when the player's prize-vault record has unlocked it: the visit sets that flag in
// the record and opens the menu's game page once, which reads the record again, so the lobby lets the
// place be clicked; the record is put back as it was once the machine is open. Developer outcome 2
// (key 1, then B: five Bonus symbols on the middle line) opens the board bonus; the insta-spin then
// plays it by itself and pays it. The machine cashes out back to the lobby (its centre view again)
// and stores its 112-byte record with the bonus in it. The menu's panel and the lobby's pan are short
// movies of the game's clock, played once the game has read the click; the screenshots' colours are
// read in the background while the visit goes on. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "engine/GameIds.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace TrevasqueE2ETest {

constexpr int TrevasqueId = 266;
constexpr int VaultLock = 1; // Trevasque is the second of the prize vault's four machines
const MachineVisit::BonusLog Board{"Dev Mode: Trevasque board bonus started", "Dev Mode: Trevasque board bonus paid "};
// The board of the bonus screen, where the reels stand otherwise.
const ScreenImage::Area BoardArea{150, 150, 700, 400};
// The lobby's view below its hall.
const ScreenImage::Area View{0, 100, 1024, 530};

TEST_F(MachineTour, Trevasque) {
    // The colour of an area of a kept screenshot, read in the background (an ffmpeg process decodes it).
    auto colourLater = [](const std::string& shot, ScreenImage::Area area) {
        return std::async(std::launch::async, [shot, area] { return Colour(shot, area); });
    };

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
    // The menu's game page reads the record's flags when it opens (at once, once the panel is down);
    // its close button closes the menu.
    ASSERT_TRUE(visit_.ClickSeen(31, 14)) << Log();
    PauseGameTime(2000);
    ASSERT_TRUE(visit_.ClickSeen(99, 31)) << Log();
    Pause(250);
    ASSERT_TRUE(visit_.ClickSeen(462.0f + 100.0f / 2, 648.0f + 24.0f / 2)) << Log();
    PauseGameTime(2000);

    // The right view holds Trevasque's place.
    ASSERT_TRUE(visit_.ClickSeen(809.0f + 190.0f / 2, 685.0f + 70.0f / 2)) << Log();
    PauseGameTime(3000);
    Screenshot("trevasque-lobby-right.png");
    std::future<ScreenImage::Rgb> right = colourLater("trevasque-lobby-right.png", View);
    const bool opened = visit_.OpenMachine(840.0f + 82.0f / 2, 413.0f + 216.0f / 2, TrevasqueId);
    // The vault record as it was (a fresh record, all four machines locked, when there was none).
    EXPECT_TRUE(
        WriteStats(GameIdPrizeVault, false, vaultBefore.empty() ? PrizeVaultSaveRecord().ToBytes() : vaultBefore));
    ASSERT_TRUE(opened) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcome's maximum bet.
    visit_.InsertMoney("50");

    // Developer outcome 2 (key 1, then B) once the machine is ready for it: the board bonus opens.
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Board.opened, 4)) << Log();
    std::array<int, 5> stops{};
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at ");
    ASSERT_TRUE(LogNumbers::ReelStops(stopped, stops)) << stopped;
    EXPECT_EQ(stops[0], 0);
    EXPECT_EQ(stops[1], 0);
    EXPECT_EQ(stops[2], 0);
    EXPECT_EQ(stops[3], 4);
    EXPECT_EQ(stops[4], 0);
    // The board fades in over three quarters of a second.
    PauseGameTime(2000);
    Screenshot("trevasque-board.png");
    std::future<ScreenImage::Rgb> board = colourLater("trevasque-board.png", BoardArea);
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(Board.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Board})) << Log();
    Screenshot("trevasque-after-bonus.png");
    std::future<ScreenImage::Rgb> afterBonus = colourLater("trevasque-after-bonus.png", BoardArea);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    // The lobby is back (drawn in the frames after it says it is ready).
    Pause(400);
    Screenshot("trevasque-back-in-lobby.png");
    // The lobby shows its centre view again, not the right one the machine was opened from.
    EXPECT_FALSE(ScreenImage::Near(Colour("trevasque-back-in-lobby.png", View), right.get(), 8));
    // The board, not the reels, showed in the bonus.
    EXPECT_FALSE(ScreenImage::Near(afterBonus.get(), board.get(), 8));

    // The 112-byte record holds the bonus.
    const std::vector<uint8_t> stats = PlayedRecord(TrevasqueId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u) << "bonus games";
}

} // namespace TrevasqueE2ETest

#endif
