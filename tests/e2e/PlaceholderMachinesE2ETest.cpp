// Two placeholder download machines on the machines' tour, a visit each, on the stand-in assets of
// the staged game root: each is opened from the lobby's downloads pop-up, takes money, spins the
// developer's first forced outcome (B) at the maximum bet, cashes out and returns to the lobby. The
// win (none for Hulbrook) is worked out by hand from the machine's tables and collected with Z
// rather than counted up to its end; afterwards the machine's 88-byte record holds the one spin, its
// bet and its win, and the balance changed by as much. Screenshots go to test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace PlaceholderMachinesE2ETest {

struct PlaceholderCase {
    int gameId;
    const char* title;
    const char* stops; // the first forced outcome, as the log reports it
    int64_t bet;       // credits of a cent: the maximum bet
    int64_t win;       // credits, worked out by hand from the machine's tables
};

// Never pays: 5 credits on 25 lines lost.
constexpr PlaceholderCase Hulbrook{241, "Hulbrook", "0 0 0 4 0", 125, 0};
// 5 credits on 20 lines. Stops 0,0,0,4,0 show (both worlds' strips agree there)
//   row 1: W W W 0 W    row 2: 0 0 0 5 0    row 3: 6 W W 1 6
// and lines 1..20 pay per credit 10, 150, 30, 10, 0, 10, 0, 10, 150, 150, 0, 150, 10, 10, 0, 50
// (three wilds: symbol 1 pays nothing), 30, 10, 10, 10 = 800, so 4,000 credits.
constexpr PlaceholderCase Omvelle{239, "Omvelle", "0 0 0 4 0", 100, 4000};

constexpr const char* ReadyForSpin = "Dev Mode: ready for a spin";

// The player's record of a machine after the cash-out, checked by the tour (MachineTour::PlayedRecord).
using PlayedRecordOf = std::function<std::vector<uint8_t>(int gameId, size_t size)>;

// One visit: the machine opened from the downloads pop-up, one forced spin, the cash-out and the
// record.
void VisitPlaceholder(const PlaceholderCase& c, MachineVisit& visit, RunningGame& game,
                      const PlayedRecordOf& playedRecord) {
    const std::string shot = std::string("placeholder-") + c.title;
    // The downloads button opens the pop-up; a click on the machine's row opens the machine.
    ASSERT_TRUE(visit.OpenDownloadedMachine(c.title, c.gameId)) << c.title << " did not open\n" << game.Log();
    EXPECT_EQ(game.Log().find("No screen could be made"), std::string::npos) << game.Log();

    // $10 typed into the amount box and Enter: 1,000 credits of a cent. B bets the maximum and spins
    // the first forced outcome.
    visit.InsertMoney("10");
    const size_t readyBefore = visit.Count(ReadyForSpin);
    visit.Keys("b");
    ASSERT_TRUE(game.WaitForLog(std::string("Dev Mode: reels stopped at ") + c.stops)) << game.Log();
    // The reels settle before the screenshot.
    visit.PauseGameTime(700);
    EXPECT_TRUE(game.Screenshot(shot + "-spun.png"));
    if (c.win > 0) {
        // Z collects the win: the machine logs what it paid as a finished count-up would.
        visit.Keys("z");
        const int64_t credits = 1000 - c.bet + c.win;
        ASSERT_TRUE(game.WaitForLog("Dev Mode: win counted up, paid " + std::to_string(c.win) +
                                        " credits, credit meter " + std::to_string(credits),
                                    40000))
            << game.Log();
    } else {
        // Nothing to count: the machine says it waits for the next spin.
        ASSERT_TRUE(game.WaitForLog(ReadyForSpin, 10000, readyBefore + 1)) << game.Log();
    }

    // C cashes out and goes back to the lobby. A machine that never pays has no win display to
    // watch first.
    if (c.win == 0) visit.SetWatchWinBeforeLeaving(false);
    ASSERT_TRUE(visit.CashOutToLobby()) << game.Log();

    // The record of the world played: 88 bytes, one spin that took its bet and paid its win, and
    // the balance changed by the win less the bet.
    const std::vector<uint8_t> stats = playedRecord(c.gameId, 88);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 0), 1u);                            // spins
    EXPECT_EQ(LittleEndian::Get64(stats, 16), static_cast<uint64_t>(c.bet)); // cents bet
    EXPECT_EQ(LittleEndian::Get64(stats, 24), static_cast<uint64_t>(c.win)); // cents won
    EXPECT_EQ(LittleEndian::Get32(stats, c.win > 0 ? 32 : 36), 1u);          // winning or losing spin
    EXPECT_EQ(LittleEndian::Get32(stats, 64), 0u);                           // denomination
    EXPECT_EQ(LittleEndian::Get64(stats, 72), static_cast<uint64_t>(c.win)); // credits won
}

TEST_F(MachineTour, PlaceholderMachinesHulbrook) {
    VisitPlaceholder(Hulbrook, visit_, game_, [this](int gameId, size_t size) { return PlayedRecord(gameId, size); });
}

TEST_F(MachineTour, PlaceholderMachinesOmvelle) {
    VisitPlaceholder(Omvelle, visit_, game_, [this](int gameId, size_t size) { return PlayedRecord(gameId, size); });
}

} // namespace PlaceholderMachinesE2ETest

#endif
