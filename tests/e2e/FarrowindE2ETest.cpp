// Farrowind on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). Developer outcome 2 (key 1, then B) is a paid spin at the maximum bet on stops
// 3, 0, 3, 0, 0: five Kings pay line 3, the outcome adds ten to the magma meter and the two Bonus
// symbols send their fireballs into it. Developer outcome 5 (key 4, then B) stops three Bonus symbols
// with the kind set to 2X: the free games' intro pours the meter into the volcano, which erupts at ten;
// the developer's insta-spin hurries the pour and plays the free games out, and the spin pays their
// total ("Free Spins Paid:"). The machine cashes out back to the lobby and stores its 216-byte record
// with a free-game round in a kind's block for every round paid. Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace FarrowindE2ETest {

constexpr int GameId = 222;
const MachineVisit::BonusLog FreeGames{"Dev Mode: Farrowind free games triggered",
                                       "Dev Mode: Farrowind free games paid "};
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";

TEST_F(MachineTour, Farrowind) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Farrowind", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- a paid spin that feeds the meter -----------------------------------------------------------------
    const size_t countedUps = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 3 0 3 0 0")) << Log();
    ASSERT_TRUE(WaitForLog(CountedUp, 60000, countedUps + 1)) << Log();
    EXPECT_GT(visit_.LastNumber(CountedUp), 0) << visit_.LastLine(CountedUp);
    PauseGameTime(300);
    Screenshot("farrowind-paid-spin.png");

    // --- the free games: the intro's pour and eruption, then the spins ---------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("4 b", FreeGames.opened)) << Log();
    EXPECT_NE(visit_.LastLine(FreeGames.opened).find("2X, meter "), std::string::npos)
        << visit_.LastLine(FreeGames.opened);
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Farrowind volcano erupts at level 10", 30000)) << Log();
    PauseGameTime(300);
    Screenshot("farrowind-eruption.png");
    ASSERT_TRUE(WaitForLog(FreeGames.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({FreeGames})) << Log();
    const std::string log = Log();
    int64_t rounds = 0;
    for (size_t at = log.find(FreeGames.paid); at != std::string::npos; at = log.find(FreeGames.paid, at + 1)) {
        EXPECT_GE(LogNumbers::NumberAfter(log, FreeGames.paid, at), 0) << log.substr(at, 60);
        ++rounds;
    }
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(FreeGames.opened)), rounds) << "every free game opened was paid";

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: each round paid in its kind's block (88 + 24 x kind), the first one a 2X game.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 216);
    ASSERT_FALSE(stats.empty());
    int64_t recorded = 0;
    for (size_t kind = 0; kind < 5; ++kind)
        recorded += LittleEndian::Get32(stats, 88 + 24 * kind);
    EXPECT_EQ(recorded, rounds) << "free-game rounds";
    EXPECT_GE(LittleEndian::Get32(stats, 136), 1u) << "the 2X game";
    EXPECT_EQ(LittleEndian::Get32(stats, 208), 0u);
}

} // namespace FarrowindE2ETest

#endif
