// Orvennes on the machines' tour, opened from its place in the lobby's right view. The machine's
// place opens only when the player's prize-vault record has unlocked it (its third lock): the visit
// sets that flag in the record and opens the menu's game page once, which reads the record again, so
// the lobby lets the place be clicked; the record is put back as it was once the machine is open.
// The machine's random seed is fixed: the visit inserts $100 and lets the developer's insta-spin play
// at the maximum bet from straight after the machine loads until a win is paid and a free-spin round
// has started and paid its medal win; the award screen a round leaves waiting is closed with a click.
// The machine cashes out back to the lobby (its centre view again) and stores its 112-byte record with
// the round in it. Screenshots of the lobby's views go to test-artifacts.
#include "e2e/MachineTour.h"
#include "engine/GameIds.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace OrvennesE2ETest {

constexpr int OrvennesId = 281;
constexpr int VaultLock = 2; // Orvennes is the third of the prize vault's four machines
// The seed whose insta-spins at the maximum bet bring a round within the first thirty spins.
constexpr uint32_t Seed = 6;
const MachineVisit::BonusLog Round{"Dev Mode: Orvennes free spins started", "Dev Mode: Orvennes medal win paid "};

TEST_F(MachineTour, Orvennes) {
    Screenshot("orvennes-lobby.png");

    // The prize vault has opened Orvennes: its flag set in the player's vault record (a record that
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

    // The right view holds Orvennes's place; the pan's movie lasts 0.8 s of the game's clock.
    visit_.Click(809.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    PauseGameTime(2000);
    Screenshot("orvennes-lobby-right.png");
    ASSERT_TRUE(FixMachineSeed(Seed));
    const bool opened = visit_.OpenMachine(840.0f + 82.0f / 2, 178.0f + 206.0f / 2, OrvennesId);
    // The vault record as it was (a fresh record, all four machines locked, when there was none).
    EXPECT_TRUE(
        WriteStats(GameIdPrizeVault, false, vaultBefore.empty() ? PrizeVaultSaveRecord().ToBytes() : vaultBefore));
    ASSERT_TRUE(opened) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();

    // $100 at one cent: 10,000 credits (the insertion cap). The insta-spin plays from the first
    // maximum bet (90 credits) until a win has been counted up and a round (the bonus symbol on the
    // third reel's middle row, one spin in 64; the seed's by the thirtieth spin) has been paid.
    visit_.InsertMoney("100");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    ASSERT_TRUE(WaitForLog(Round.paid, 60000)) << Log();
    // Off, the insta-spin leaves the machine on its last spin until a key: Z, which means nothing
    // else to a machine, sends it on, so that it says it is ready. The last round's award screen
    // waits for a click (keys do not close it); one click anywhere closes it and does nothing else.
    // An award screen of a round that ended meanwhile is closed the same way.
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    visit_.Click(512.0f, 384.0f);
    visit_.Keys("z");
    ASSERT_TRUE(visit_.StopInstaSpin({Round})) << Log();
    visit_.Click(512.0f, 384.0f);
    Pause(300);
    EXPECT_EQ(visit_.Count(Round.paid), visit_.Count("Dev Mode: Orvennes award screen, ")) << "one medal win a round";

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    // The lobby shows its centre view again, not the right one the machine was opened from.
    // (A corner of the view's background: pop-ups the lobby may show stay clear of it.) The colours
    // of the two views' screenshots are read first, while the lobby draws its first frames.
    const ScreenImage::Area view{0, 50, 140, 80};
    const ScreenImage::Rgb centre = Colour("orvennes-lobby.png", view);
    const ScreenImage::Rgb right = Colour("orvennes-lobby-right.png", view);
    Screenshot("orvennes-back-in-lobby.png");
    const ScreenImage::Rgb back = Colour("orvennes-back-in-lobby.png", view);
    EXPECT_TRUE(ScreenImage::Near(back, centre, 8));
    EXPECT_FALSE(ScreenImage::Near(back, right, 8));

    // The record of the world played holds the rounds played, in the round counter as well.
    const std::vector<uint8_t> record = PlayedRecord(OrvennesId, 112);
    ASSERT_FALSE(record.empty());
    const uint32_t rounds = LittleEndian::Get32(record, 88);
    EXPECT_GE(rounds, 1u);
    EXPECT_EQ(record[80], rounds) << "the round counter";
}

} // namespace OrvennesE2ETest

#endif
