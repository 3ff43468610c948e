// Tumbrelle on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed), its random seed fixed. The developer outcomes fix no feature, so the
// features come from the insta-spins straight after it loads, drawn from the fixed seed: the devils
// turn their reels into 2X wild reels, and the fireball pick plays itself (the insta-spin picks the
// fireballs in order until the second devil) and pays its credits, or holds them for the free spins it
// gave, which the insta-spin plays out. Then developer outcome 2 (key 1, then B) is a paid spin at the
// maximum bet (5 on 25 lines) with Nines on reels 1, 3 and 5. The machine cashes out back to the lobby
// and stores its 136-byte record: the free-spin rounds paid at 88, the picks that paid credits at 112.
// Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace TumbrelleE2ETest {

constexpr int GameId = 133;
// The seed whose insta-spins at the maximum bet bring the devils and the pick within the credits.
constexpr uint32_t Seed = 133;
const MachineVisit::BonusLog Devils{"Dev Mode: Tumbrelle devil feature triggered: ",
                                    "Dev Mode: Tumbrelle devil feature ended: "};
const MachineVisit::BonusLog Pick{"Dev Mode: Tumbrelle pick bonus opened: ", "Dev Mode: Tumbrelle pick bonus closed: "};
const MachineVisit::BonusLog FreeSpins{"Dev Mode: Tumbrelle free spins triggered: ",
                                       "Dev Mode: Tumbrelle free spins paid "};
constexpr const char* PickPaid = "Dev Mode: Tumbrelle pick bonus paid ";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
// The Bet Max button (it also spins); with the insta-spin on, the spins go on from it by themselves.
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;

TEST_F(MachineTour, Tumbrelle) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Tumbrelle", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $100 at one cent: 10,000 credits, 80 spins at the maximum bet.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- the features from the seeded insta-spins ------------------------------------------------------
    // The insta-spins come first, straight after the machine loads: an animated spin draws its reels'
    // stop delays frame by frame, so after one the fixed seed's sequence would depend on the speed.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(Devils.paid, 120000)) << Log();
    ASSERT_TRUE(WaitForLog(Pick.paid, 240000)) << Log();
    EXPECT_GE(visit_.LastNumber(Pick.opened + "total bet "), 125) << visit_.LastLine(Pick.opened);
    ASSERT_TRUE(visit_.StopInstaSpin({Devils, Pick, FreeSpins})) << Log();
    Screenshot("tumbrelle-after-features.png");

    // --- a paid spin ------------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 31 ")) << Log();
    const std::string stopped = visit_.LastLine("Dev Mode: reels stopped at 31 ");
    EXPECT_NE(stopped.find(" 30 "), std::string::npos) << stopped;
    PauseGameTime(1500);
    Screenshot("tumbrelle-paid-spin.png");
    EXPECT_GE(visit_.Count(CountedUp), 1u);
    const int64_t picksPaid = static_cast<int64_t>(visit_.Count(PickPaid));
    const int64_t rounds = static_cast<int64_t>(visit_.Count(FreeSpins.paid));

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the free-spin rounds at 88, the picks that paid credits at 112.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 136);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 112)), picksPaid) << "pick rounds";
}

} // namespace TumbrelleE2ETest

#endif
