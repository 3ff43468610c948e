// Bastrel on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed), its random seed fixed. No developer outcome opens the gig map (outcome 2's stops
// show no Bonus symbol), so the gig comes from the insta-spins straight after it loads, drawn from the
// fixed seed at the maximum bet (5 on 25 lines): three Bonus symbols open the map, the insta-spin plays
// the map's first gig, its spins and its crowd count, and the spin that opened the map pays the gig's
// total ("Free Spins Paid:"). Then developer outcome 2 (key 1, then B) is a paid spin that stops reels 1
// to 5 on 0, 0, 0, 4, 0: runs of three on lines 1, 2, 3, 24 and 25. The machine cashes out back to the
// lobby and stores its 168-byte record with every gig in its kind's block and the fans the gigs earned.
// Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace BastrelE2ETest {

constexpr int GameId = 226;
constexpr uint32_t Seed = 226;
const MachineVisit::BonusLog Gig{"Dev Mode: Bastrel gig map opened", "Dev Mode: Bastrel gig paid "};
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";
// The Bet Max button (it also spins); with the insta-spin on, the spins go on from it by themselves.
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;

TEST_F(MachineTour, Bastrel) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Bastrel", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $200 at one cent: 20,000 credits, 160 spins at the maximum bet.
    visit_.InsertMoney("200");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- a gig from the seeded insta-spins --------------------------------------------------------------
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(Gig.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Gig})) << Log();
    Screenshot("bastrel-after-gig.png");
    const int64_t rounds = static_cast<int64_t>(visit_.Count(Gig.paid));
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Gig.opened)), rounds) << "every gig opened was paid";
    const std::string lastGig = visit_.LastLine(Gig.paid);
    const size_t fansAt = lastGig.find(", fans ");
    ASSERT_NE(fansAt, std::string::npos) << lastGig;
    const int64_t fans = std::stoll(lastGig.substr(fansAt + 7));

    // --- a paid spin ------------------------------------------------------------------------------------
    const size_t countedUps = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 0 0 0 4 0")) << Log();
    ASSERT_TRUE(WaitForLog(CountedUp, 60000, countedUps + 1)) << Log();
    EXPECT_GT(visit_.LastNumber(CountedUp), 0) << visit_.LastLine(CountedUp);
    Screenshot("bastrel-paid-spin.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the gigs paid, in their kinds' blocks; the fans the gigs earned.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 168);
    ASSERT_FALSE(stats.empty());
    int64_t recorded = 0;
    for (size_t kind = 0; kind < 3; ++kind)
        recorded += LittleEndian::Get32(stats, 88 + 24 * kind);
    EXPECT_EQ(recorded, rounds) << "gigs";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 160)), fans) << "the fans";
}

} // namespace BastrelE2ETest

#endif
