// Fobrinet on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum (5 on
// 20 lines, 100 credits). Outcome 2 (key 1, then B) stops bonus symbols on reels 1 to 3 of line 2:
// nine free spins, which play by themselves, with reels 1, 3 and 5 turning upwards and a bonus symbol
// on reel 3 turning that reel wild for its spin; the triggering spin then pays what they won. Outcome 3
// (key 2) stops three scatters along the top row (reel 4 stops anywhere and may add a fourth): the
// scatter bonus reveals a multiplier under each, reel by reel (1 to 3 total bets with three scatters,
// 2 to 10 with four), and the spin pays their sum with its own wins. The machine cashes out
// back to the lobby and stores its 112-byte record with the free-spin round at 88. Screenshots go to
// test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace FobrinetE2ETest {

constexpr int GameId = 145;
constexpr int64_t TotalBet = 100; // 5 credits on 20 lines
constexpr const char* Ready = "Dev Mode: ready for a spin";
constexpr const char* FreeSpinsTriggered = "Dev Mode: Fobrinet free spins triggered: ";
constexpr const char* ScatterBonus = "Dev Mode: Fobrinet scatter bonus with ";
constexpr const char* ScatterPaid = "Dev Mode: Fobrinet scatter bonus paid ";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";

TEST_F(MachineTour, Fobrinet) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Fobrinet", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // Waits for the count-up after `before` count-ups, collecting it with Z now and then (a Z while
    // the free spins still turn does nothing): the first Z half a second in, the rest two seconds apart.
    const auto awaitCountUp = [this](size_t before) {
        for (int waited = 0; waited < 120000;) {
            const int wait = waited == 0 ? 500 : 2000;
            if (WaitForLog(CountedUp, wait, before + 1)) return true;
            visit_.Keys("z");
            waited += wait;
        }
        return false;
    };

    // --- free spins -------------------------------------------------------------------------------
    size_t counted = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", FreeSpinsTriggered)) << Log();
    EXPECT_EQ(visit_.LastNumber(FreeSpinsTriggered), 9) << visit_.LastLine(FreeSpinsTriggered);
    PauseGameTime(3500);
    Screenshot("fobrinet-free-spin.png");
    // A free spin's own win counts up as it stops; the triggering spin pays after the last.
    ASSERT_TRUE(WaitForLog("Dev Mode: free spins ended", 120000)) << Log();
    counted = visit_.Count(CountedUp);
    ASSERT_TRUE(awaitCountUp(counted)) << Log();
    // The trigger and nine free spins stopped.
    EXPECT_GE(visit_.Count("Dev Mode: reels stopped at"), 10u) << Log();
    PauseGameTime(1000);

    // --- scatter bonus ------------------------------------------------------------------------------
    // The free spins may have had a scatter bonus of their own: this one is paid by the next line.
    counted = visit_.Count(CountedUp);
    const size_t paidBefore = visit_.Count(ScatterPaid);
    ASSERT_TRUE(visit_.PlayOutcomeUntil("2 b", ScatterBonus)) << Log();
    // Reel 4 stops anywhere: it may add a scatter.
    const int64_t scatters = visit_.LastNumber(ScatterBonus);
    ASSERT_GE(scatters, 3) << visit_.LastLine(ScatterBonus);
    ASSERT_LE(scatters, 5) << visit_.LastLine(ScatterBonus);
    PauseGameTime(1500);
    Screenshot("fobrinet-scatter-bonus.png");
    ASSERT_TRUE(WaitForLog(ScatterPaid, 60000, paidBefore + 1)) << Log();
    const int64_t bonus = visit_.LastNumber(ScatterPaid);
    // A multiplier a scatter: 1 to 3 total bets each of three, 2 to 10 each of four, 10 to 40 each of five.
    const int64_t lowest = scatters == 3 ? 1 : scatters == 4 ? 2 : 10;
    const int64_t highest = scatters == 3 ? 3 : scatters == 4 ? 10 : 40;
    EXPECT_GE(bonus, scatters * lowest * TotalBet) << visit_.LastLine(ScatterPaid);
    EXPECT_LE(bonus, scatters * highest * TotalBet) << visit_.LastLine(ScatterPaid);
    EXPECT_EQ(bonus % TotalBet, 0) << visit_.LastLine(ScatterPaid);
    ASSERT_TRUE(awaitCountUp(counted)) << Log();
    EXPECT_GE(visit_.LastNumber(CountedUp), bonus) << visit_.LastLine(CountedUp);

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the spins, and the one free-spin round in its block at 88.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 88), 1u) << "free-spin rounds";
}

} // namespace FobrinetE2ETest

#endif
