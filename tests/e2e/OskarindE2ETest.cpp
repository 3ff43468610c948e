// Oskarind on the machines' tour, opened from its place in the lobby's left view. The machine's
// place opens only when the player's prize-vault record has unlocked it: the visit sets that flag in
// the record and opens the menu's game page once, which reads the record again, so the lobby lets the
// place be clicked; the record is put back as it was once the machine is open. The visit inserts
// $100, spins a fixed outcome (developer key 3, then B) and collects its win (Z) once it is paid
// (after the free spins a Bonus on reel 5 starts); then the developer's insta-spin plays until it
// reaches a feature (a card pick or free spins), which plays to its end once the insta-spin is off
// again. The machine cashes out back to the lobby (its centre view again) and stores its 112-byte
// record. Screenshots of the lobby's views go to test-artifacts.
#include "e2e/MachineTour.h"
#include "engine/GameIds.h"
#include "progress/PrizeVaultSaveRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace OskarindE2ETest {

constexpr int OskarindId = 261;
constexpr int VaultLock = 0; // Oskarind is the first of the prize vault's four machines
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Oskarind free spins: ", "Dev Mode: Oskarind free spins paid "};
const MachineVisit::BonusLog CardPick{"Dev Mode: Oskarind card pick opened", "Dev Mode: Oskarind card pick: "};

TEST_F(MachineTour, Oskarind) {
    Screenshot("oskarind-lobby.png");

    // The prize vault has opened Oskarind: its flag set in the player's vault record (a record that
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
    // The menu drops down and goes up with movies of a third of a second of the game's clock.
    visit_.Click(31, 14);
    PauseGameTime(1500);
    visit_.Click(99, 31);
    Pause(300);
    visit_.Click(462.0f + 100.0f / 2, 648.0f + 24.0f / 2);
    PauseGameTime(1500);

    // The left view holds Oskarind's place; the pan's movie lasts 0.8 s of the game's clock.
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    PauseGameTime(2000);
    Screenshot("oskarind-lobby-left.png");
    const bool opened = visit_.OpenMachine(102.0f + 82.0f / 2, 178.0f + 206.0f / 2, OskarindId);
    // The vault record as it was (a fresh record, all four machines locked, when there was none).
    EXPECT_TRUE(
        WriteStats(GameIdPrizeVault, false, vaultBefore.empty() ? PrizeVaultSaveRecord().ToBytes() : vaultBefore));
    ASSERT_TRUE(opened) << Log();

    // $100 at one cent: 10,000 credits (the insertion cap), enough for the insta-spin's maximum bets
    // afterwards. Developer key 3 is outcome 4 (stops 3, 0, 3, 0 and a random one): five
    // WeddingRings or four on line 3 whatever reel 5 shows, at the maximum bet.
    visit_.InsertMoney("100");
    visit_.Keys("3 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 3 0 3 0 ", 30000)) << Log();
    // Z collects the win at once rather than counting it up. Reels 1 and 3 show a Bonus symbol: one
    // on reel 5 as well starts seven free spins first, and the spin's win is paid after them.
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 240000)) << Log();

    // The insta-spin plays on until it reaches a feature (a card pick or free spins); switched off,
    // the feature under way plays to its end.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m"); // the first maximum bet; the insta-spin plays on from it
    bool feature = false;
    for (int i = 0; i < 600 && !feature; ++i) {
        Pause(100);
        feature = visit_.Count(CardPick.paid) > 0 || visit_.Count(FreeSpins.opened) > 0;
    }
    ASSERT_TRUE(feature) << Log();
    // Off, the insta-spin leaves the machine on its last spin until a key: Z, which means nothing
    // else to a machine, sends it on, so that it says it is ready.
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    visit_.Keys("z");
    ASSERT_TRUE(visit_.StopInstaSpin({CardPick, FreeSpins})) << Log();

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    // The lobby shows its centre view again, not the left one the machine was opened from.
    // (A corner of the view's background: pop-ups the lobby may show stay clear of it.) The colours
    // of the two views' screenshots are read first, while the lobby draws its first frames.
    const ScreenImage::Area view{0, 50, 140, 80};
    const ScreenImage::Rgb centre = Colour("oskarind-lobby.png", view);
    const ScreenImage::Rgb left = Colour("oskarind-lobby-left.png", view);
    Screenshot("oskarind-back-in-lobby.png");
    const ScreenImage::Rgb back = Colour("oskarind-back-in-lobby.png", view);
    EXPECT_TRUE(ScreenImage::Near(back, centre, 8));
    EXPECT_FALSE(ScreenImage::Near(back, left, 8));

    // The machine stored its statistics record of 112 bytes.
    EXPECT_FALSE(PlayedRecord(OskarindId, 112).empty());
}

} // namespace OskarindE2ETest

#endif
