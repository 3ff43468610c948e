// Callisvane on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed), its random seed fixed. No developer outcome starts its features, so they come
// from the insta-spins straight after it loads, drawn from the fixed seed at the maximum bet (5 on 25
// lines): a bonus game (the Raven or the Pit, as the trigger draws it) played at once with the picks
// the insta-spin makes for the player, and the heart feature turning its cells at once; each is paid
// with the spin that started it. The machine cashes out back to the lobby and stores its 136-byte
// record with the Raven games at 88 and the Pit games at 112. A screenshot goes to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace CallisvaneE2ETest {

constexpr int CallisvaneId = 210;
// The seed whose insta-spins at the maximum bet bring a bonus game and the heart early.
constexpr uint32_t CallisvaneSeed = 7;
const MachineVisit::BonusLog CallisvaneBonus{"Dev Mode: Callisvane bonus game opened: ",
                                             "Dev Mode: Callisvane bonus game paid "};
const MachineVisit::BonusLog CallisvaneHeart{"Dev Mode: Callisvane heart chose ", "Dev Mode: Callisvane heart turned "};
// The Bet Max button (it also spins); with the insta-spin on, the spins go on from it by themselves.
constexpr float CallisvaneBetMaxX = 535.0f;
constexpr float CallisvaneBetMaxY = 564.0f;

TEST_F(MachineTour, Callisvane) {
    ASSERT_TRUE(FixMachineSeed(CallisvaneSeed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Callisvane", CallisvaneId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(CallisvaneSeed))) << Log();
    // $100 at one cent: 10,000 credits, 80 spins at the maximum bet.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(CallisvaneBetMaxX, CallisvaneBetMaxY);
    ASSERT_TRUE(WaitForLog(CallisvaneBonus.paid, 120000)) << Log();
    ASSERT_TRUE(WaitForLog(CallisvaneHeart.paid, 120000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({CallisvaneBonus, CallisvaneHeart})) << Log();
    PauseGameTime(300);
    Screenshot("callisvane-after-features.png");
    const size_t games = visit_.Count(CallisvaneBonus.paid);
    const size_t ravens = visit_.Count(CallisvaneBonus.opened + "Raven");
    EXPECT_EQ(visit_.Count(CallisvaneBonus.opened), games) << "every bonus game opened was paid";
    EXPECT_GE(visit_.Count(CallisvaneHeart.paid), visit_.Count(CallisvaneHeart.opened));
    EXPECT_GE(visit_.LastNumber(CallisvaneBonus.paid), 2) << visit_.LastLine(CallisvaneBonus.paid);

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the Raven games at 88, the Pit games at 112.
    const std::vector<uint8_t> stats = PlayedRecord(CallisvaneId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<size_t>(LittleEndian::Get32(stats, 88)), ravens) << "Raven games";
    EXPECT_EQ(static_cast<size_t>(LittleEndian::Get32(stats, 112)), games - ravens) << "Pit games";
}

} // namespace CallisvaneE2ETest

#endif
