// Oskarind on the machines' tour, opened from its place in the lobby's left view. The machine's
// place opens only when the player's prize-vault record has unlocked it: the visit sets that flag in
// the record and opens the menu's game page once, which reads the record again, so the lobby lets the
// place be clicked; the record is put back as it was once the machine is open. The visit inserts
// $100 and reaches each of the machine's two features from fixed stops. Developer outcome 3 (key 2,
// then B: stops 38, 38, 38, any, 38) shows a Scatter in row 1 of reels 1, 2, 3 and 5: the card pick
// opens, and the developer's insta-spin picks a card and pays it. The developer's reel-stop sliders
// then land a spin at 3, 0, 3, 0, 0 (outcome 4's stops with reel 5 fixed as well): five WeddingRings
// on line 3, no third Bonus, a paid spin whose win Z collects at once. Outcome 2 (key 1, then B: stops
// 3, 3, 3, 4, 3) shows a Bonus on reels 1, 2, 3 and 5: ten free spins, which the insta-spin plays out.
// Each time the insta-spin goes off again whatever it started plays to its end. The machine cashes out
// back to the lobby (its centre view again) and stores its 112-byte record with the free-spin rounds at
// 88. Screenshots of the lobby's views and the features go to test-artifacts.
#include "e2e/MachineTour.h"
#include "engine/GameIds.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "support/LittleEndianBytes.h"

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
constexpr int StripLength = 64;
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";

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

    // $100 at one cent: 10,000 credits (the insertion cap), enough for the insta-spin's maximum bets.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();
    // Off, the insta-spin leaves the machine on its last spin until a key: Z, which means nothing
    // else to a machine, sends it on, so that it says it is ready; the feature under way plays out.
    auto stopInstaSpin = [&] {
        if (!visit_.SetInstaSpin(false)) return false;
        visit_.Keys("z");
        return visit_.StopInstaSpin({CardPick, FreeSpins});
    };

    // --- the card pick: four Scatters (reel 4 drawn; with no Bonus on the other reels it cannot start
    // free spins), the pick opened once the spin's scatter win is counted up ----------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", "Dev Mode: reels stopped at 38 38 38 ")) << Log();
    ASSERT_TRUE(WaitForLog(CardPick.opened, 60000)) << Log();
    EXPECT_EQ(visit_.Count(FreeSpins.opened), 0u) << Log();
    PauseGameTime(500);
    Screenshot("oskarind-card-pick.png");
    // On while the pick waits, the insta-spin picks a Scatter's card and the spin pays what it won.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(CardPick.paid, 30000)) << Log();
    ASSERT_TRUE(stopInstaSpin()) << Log();
    EXPECT_EQ(visit_.Count(CardPick.paid), visit_.Count(CardPick.opened)) << "every card pick opened was paid";

    // --- a paid spin: reels 1 and 3 show a Bonus in row 1, reel 5 none; WeddingRings fill row 3 ----------
    // Z collects the win at once rather than counting it up.
    const size_t freeSpinsBefore = visit_.Count(FreeSpins.opened);
    ASSERT_TRUE(visit_.SpinOntoStops({3, 0, 3, 0, 0}, StripLength)) << Log();
    visit_.Keys("z");
    auto landedSpinPaid = [&] {
        const std::string log = Log();
        const size_t landed = log.rfind("Dev Mode: reels stopped at 3 0 3 0 0");
        return landed != std::string::npos && log.find(CountedUp, landed) != std::string::npos;
    };
    for (int waited = 0; waited < 30000 && !landedSpinPaid(); waited += 100)
        Pause(100);
    ASSERT_TRUE(landedSpinPaid()) << Log();
    EXPECT_GT(visit_.LastNumber(CountedUp), 0) << visit_.LastLine(CountedUp);
    PauseGameTime(2500);
    EXPECT_EQ(visit_.Count(FreeSpins.opened), freeSpinsBefore) << Log();

    // --- free spins: four Bonus symbols, ten spins the insta-spin plays out ----------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 3 3 3 4 3")) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.opened, 60000, freeSpinsBefore + 1)) << Log();
    EXPECT_EQ(visit_.LastNumber(FreeSpins.opened), 10) << visit_.LastLine(FreeSpins.opened);
    PauseGameTime(500);
    Screenshot("oskarind-free-spins.png");
    const size_t freeSpinsPaid = visit_.Count(FreeSpins.paid);
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(FreeSpins.paid, 120000, freeSpinsPaid + 1)) << Log();
    ASSERT_TRUE(stopInstaSpin()) << Log();
    const int64_t freeSpinRounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(FreeSpins.opened)), freeSpinRounds) << "every round opened was paid";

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

    // The machine stored its statistics record of 112 bytes, the free-spin rounds in the block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(OskarindId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), freeSpinRounds) << "free-spin rounds";
}

} // namespace OskarindE2ETest

#endif
