// Two placeholder download machines in the real program, on the stand-in assets of the shared
// staged game root: each is opened from the lobby's downloads pop-up, takes money, spins the
// developer's first forced outcome (B), cashes out and returns to the lobby. The log tells where the
// machine is (developer mode is on for its log lines); afterwards the player's balances hold the
// result and the machine's 88-byte statistics file is there. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

struct PlaceholderCase {
    int gameId;
    const char* title;
    const char* stops; // the first forced outcome, as the log reports it
    int64_t bet;       // credits of a cent: the maximum bet
    int64_t win;       // credits, worked out by hand from the machine's tables
};

void PrintTo(const PlaceholderCase& c, std::ostream* out) {
    *out << c.title;
}

const PlaceholderCase kCases[] = {
    // Never pays: 5 credits on 25 lines lost.
    {241, "Hulbrook", "0 0 0 4 0", 125, 0},
    // 5 credits on 20 lines. Stops 0,0,0,4,0 show (both worlds' strips agree there)
    //   row 1: W W W 0 W    row 2: 0 0 0 5 0    row 3: 6 W W 1 6
    // and lines 1..20 pay per credit 10, 150, 30, 10, 0, 10, 0, 10, 150, 150, 0, 150, 10, 10, 0, 50
    // (three wilds: symbol 1 pays nothing), 30, 10, 10, 10 = 800, so 4,000 credits.
    {239, "Omvelle", "0 0 0 4 0", 100, 4000},
};

class PlaceholderMachinesE2ETest : public MachineE2ETest, public ::testing::WithParamInterface<PlaceholderCase> {
protected:
    PlaceholderMachinesE2ETest() : MachineE2ETest("Tess") {}
};

} // namespace

TEST_P(PlaceholderMachinesE2ETest, OpensFromTheLobbySpinsCashesOutAndKeepsItsStatistics) {
    const PlaceholderCase& c = GetParam();
    const std::string shot = std::string("placeholder-") + c.title;
    ASSERT_NE(playerId_, -1);

    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(WaitForLog("Lobby: ready: player " + std::to_string(playerId_))) << Log();
    // The downloads button opens the pop-up; a click on the machine's row opens the machine.
    ASSERT_TRUE(visit_.OpenDownloadedMachine(c.title, c.gameId)) << c.title << " did not open\n" << Log();
    EXPECT_EQ(Log().find("No screen could be made"), std::string::npos) << Log();
    Screenshot(shot + "-insert-money.png");

    // $10 typed into the amount box and Enter: 1,000 credits of a cent. B bets the maximum and spins
    // the first forced outcome.
    visit_.InsertMoney("10");
    visit_.Keys("b");
    ASSERT_TRUE(WaitForLog(std::string("Dev Mode: reels stopped at ") + c.stops)) << Log();
    Pause(700);
    Screenshot(shot + "-spun.png");
    if (c.win > 0) {
        const int64_t credits = 1000 - c.bet + c.win;
        ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid " + std::to_string(c.win) + " credits, credit meter " +
                                   std::to_string(credits),
                               40000))
            << Log();
        Screenshot(shot + "-counted.png");
    } else {
        Pause(2500); // nothing to count: the machine waits for the next spin
    }

    // C cashes out and goes back to the lobby.
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(500);
    Screenshot(shot + "-lobby-again.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The balances: the bet went and the win came back, in whichever world the player plays.
    int64_t dream = 0, real = 0;
    ReadBalances(dream, real);
    EXPECT_EQ(dream + real, 2 * StartCents - c.bet + c.win);

    // The statistics file of the world played: 88 bytes, one spin that took its bet.
    const bool playedDream = dream != StartCents;
    const std::vector<uint8_t> stats = ReadStats(c.gameId, playedDream);
    ASSERT_EQ(stats.size(), 88u) << "world " << (playedDream ? "Dream" : "Real");
    EXPECT_EQ(LittleEndian::Get32(stats, 0), 1u);                            // spins
    EXPECT_EQ(LittleEndian::Get64(stats, 16), static_cast<uint64_t>(c.bet)); // cents bet
    EXPECT_EQ(LittleEndian::Get64(stats, 24), static_cast<uint64_t>(c.win)); // cents won
    EXPECT_EQ(LittleEndian::Get32(stats, c.win > 0 ? 32 : 36), 1u);          // winning or losing spin
    EXPECT_EQ(LittleEndian::Get32(stats, 64), 0u);                           // denomination
    EXPECT_TRUE(ReadStats(c.gameId, !playedDream).empty()) << "the other world was not played";
}

INSTANTIATE_TEST_SUITE_P(Placeholders, PlaceholderMachinesE2ETest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PlaceholderCase>& param) {
                             return std::string(param.param.title);
                         });

#endif
