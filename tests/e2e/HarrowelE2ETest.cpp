// Harrowel on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed), its random seed fixed. Straight after it loads, insta-spins at the maximum bet drawn
// from the fixed seed bring the green reveal (greens that can pay on a line are shown for what they are;
// it pays nothing of its own, the spin's lines pay). The developer outcome keys count once the machine
// can bet the maximum. Every outcome stops a golfer on each reel, so the bonus game opens; outcomes 2, 3
// and 4 (keys 1, 2 and 3, then B) choose the long drive, Hole in One and Putt for Dough. Once a round's
// screen shows, the developer's insta-spin plays it out (the choice and the ball drawn at random) and
// the spin pays what it won ("<round> Paid:"). The machine cashes out back to the lobby and stores its
// 160-byte record with each game in its round's block (88 the long drive, 112 Hole in One, 136 Putt for
// Dough). Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace HarrowelE2ETest {

constexpr int GameId = 137;
// The seed whose first insta-spins bring a green reveal.
constexpr uint32_t Seed = 137;
const MachineVisit::BonusLog Reveal{"Dev Mode: Harrowel green reveal triggered",
                                    "Dev Mode: Harrowel green reveal paid "};
// The Bet Max button (it also spins); with the insta-spin on, the spins go on from it by themselves.
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;
constexpr const char* Ready = "Dev Mode: ready for a spin";
const MachineVisit::BonusLog BonusGame{"Dev Mode: Harrowel bonus game triggered: ",
                                       "Dev Mode: Harrowel bonus game paid "};
const char* const RoundNames[3] = {"long drive", "Hole in One", "Putt for Dough"};

TEST_F(MachineTour, Harrowel) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Harrowel", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $100 at one cent: 10,000 credits, enough for the seeded spins and the maximum bets the outcome
    // keys need.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog(Ready, 10000)) << Log();

    // --- the green reveal from the seeded insta-spins ----------------------------------------------------
    // The insta-spins come first, straight after the machine loads: an animated spin draws its reels'
    // stop delays frame by frame, so after one the fixed seed's sequence would depend on the speed. The
    // Bet Max click waits until the developer panel is out of the way.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(Reveal.paid, 120000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({BonusGame, Reveal})) << Log();
    EXPECT_EQ(visit_.Count(Reveal.opened), visit_.Count(Reveal.paid)) << "every reveal ended";
    Screenshot("harrowel-after-reveal.png");

    const char* const keys[3] = {"1 b", "2 b", "3 b"};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(RoundNames[round]);
        const std::string opened = std::string(BonusGame.opened) + RoundNames[round];
        ASSERT_TRUE(visit_.PlayOutcomeUntil(keys[round], opened)) << Log();
        PauseGameTime(2000);
        Screenshot(std::string("harrowel-round-") + std::to_string(round) + ".png");
        ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
        ASSERT_TRUE(WaitForLog(std::string(BonusGame.paid), 30000, visit_.Count(BonusGame.paid) + 1)) << Log();
        ASSERT_TRUE(visit_.StopInstaSpin({BonusGame, Reveal})) << Log();
    }

    // Every bonus game paid, by round (the insta-spin may have opened more after the chosen ones).
    const std::string log = Log();
    int64_t games[3] = {0, 0, 0};
    for (size_t at = log.find(BonusGame.paid); at != std::string::npos; at = log.find(BonusGame.paid, at + 1)) {
        EXPECT_GT(LogNumbers::NumberAfter(log, BonusGame.paid, at), 0) << log.substr(at, 80);
        const size_t end = log.find('\n', at);
        const std::string line = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
        int kind = -1;
        for (int k = 0; k < 3; ++k)
            if (line.find(std::string(" in the ") + RoundNames[k]) != std::string::npos) kind = k;
        ASSERT_GE(kind, 0) << line;
        ++games[kind];
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_GE(games[k], 1) << RoundNames[k];

    // A paying spin watched, its win on show (the visit's others were played at once).
    ASSERT_TRUE(visit_.WatchAPaidSpin()) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the bonus games paid, each in its round's block.
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 160);
    ASSERT_FALSE(stats.empty());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88 + 24 * static_cast<size_t>(k))), games[k])
            << RoundNames[k];
}

} // namespace HarrowelE2ETest

#endif
