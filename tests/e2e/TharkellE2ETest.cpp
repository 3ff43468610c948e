// Tharkell on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed). The developer outcome keys count once the machine can bet the maximum (5 on
// 20 lines, 100 credits). Outcome 2 (key 1, then B) stops the Special on reel 3 with three wilds in
// view: a free-spin round of a kind drawn at random (twenty spins at x3, seven with reel 3 held wild,
// or ten with a multiplier growing by one a spin) opens with its introduction and plays by itself on
// the skeleton strips, its first two spins as a player sees them, the developer's insta-spin the rest;
// the triggering spin pays what it won. The machine cashes out back to the lobby and stores its
// 160-byte record with each round in its kind's block (88, 112 or 136). Screenshots go to
// test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace TharkellE2ETest {

constexpr int GameId = 32;
constexpr const char* Ready = "Dev Mode: ready for a spin";
const MachineVisit::BonusLog Round{"Dev Mode: Tharkell round ", "Dev Mode: Tharkell free spins paid "};
constexpr const char* ReelsStopped = "Dev Mode: reels stopped at";

TEST_F(MachineTour, Tharkell) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Tharkell", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the maximum bets the outcome keys need.
    visit_.InsertMoney("50");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", Round.opened)) << Log();
    const std::string round = visit_.LastLine(Round.opened);
    const int64_t kind = visit_.LastNumber(Round.opened);
    ASSERT_GE(kind, 0) << round;
    ASSERT_LE(kind, 2) << round;
    // Three wilds: 20 spins at x3, 7 with reel 3 held, 10 growing.
    const std::string spins[3] = {": 20 free spins", ": 7 free spins", ": 10 free spins"};
    EXPECT_NE(round.find(spins[kind]), std::string::npos) << round;
    // The introduction plays while the free spins stand triggered; the first free spins follow it and
    // play as a player sees them, the developer's insta-spin plays the rest at once.
    ASSERT_TRUE(WaitForLog("Dev Mode: free spins triggered", 30000)) << Log();
    PauseGameTime(1500);
    Screenshot("tharkell-introduction.png");
    const size_t stopped = visit_.Count(ReelsStopped);
    ASSERT_TRUE(WaitForLog(ReelsStopped, 60000, stopped + 2)) << Log();
    Screenshot("tharkell-free-spin.png");
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: free spins ended", 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Round})) << Log();
    EXPECT_GE(visit_.Count(ReelsStopped), stopped + static_cast<size_t>(kind == 0 ? 20 : kind == 1 ? 7 : 10)) << Log();
    // The rounds paid by kind (the insta-spin may have started more after the first).
    const std::string log = Log();
    int64_t rounds[3] = {0, 0, 0};
    const std::string kindText = " in a round of kind ";
    for (size_t at = log.find(Round.paid); at != std::string::npos; at = log.find(Round.paid, at + 1)) {
        const int64_t paidKind = LogNumbers::NumberAfter(log, kindText, at);
        ASSERT_GE(paidKind, 0) << log.substr(at, 80);
        ASSERT_LE(paidKind, 2) << log.substr(at, 80);
        ++rounds[paidKind];
    }
    EXPECT_GE(rounds[kind], 1) << "the outcome's round was paid";

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the rounds paid, each in its kind's block.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 160);
    ASSERT_FALSE(stats.empty());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, static_cast<size_t>(88 + 24 * k))), rounds[k])
            << "rounds of kind " << k;
}

} // namespace TharkellE2ETest

#endif
