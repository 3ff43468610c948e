// The Sallowin machine in the real program, opened from the lobby's downloads pop-up on the stand-in
// assets of the shared staged game root. With the developer marker the test inserts money (a new
// player plays the Dream World) and spins developer outcome 2 (key 1, then B at the maximum bet of
// 5 on 20 lines): three bonus symbols on line 1 open the city tour, and the window pays Cop x3 on
// line 2 (20) and Fireman x3 on line 3 (15), 35 a credit, 175 credits. Once the tour is open the
// developer's insta-spin plays it at once; the spin's count-up pays the 175 credits and the tour
// together. Then the machine cashes out back to the lobby and the balance is checked against the
// statistics record. Screenshots go to test-artifacts.
#include "e2e/MachineE2ETest.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 110;
const std::string TourOpened = "Dev Mode: Sallowin city tour opened";
const std::string TourPaid = "Dev Mode: Sallowin city tour paid ";

class SallowinE2ETest : public MachineE2ETest {
protected:
    SallowinE2ETest() : MachineE2ETest("Sall") {}
};

// The amount of the first "city tour paid" line of the log; -1 when there is none.
long long FirstTourPaid(const std::string& log) {
    const size_t at = log.find(TourPaid);
    if (at == std::string::npos) return -1;
    return std::stoll(log.substr(at + TourPaid.size()));
}

} // namespace

TEST_F(SallowinE2ETest, OpensFromTheDownloadsPlaysTheCityTourPaysItWithTheSpinAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Sallowin", GameId)) << Log();
    Screenshot("sallowin-insert-money.png");

    // $50 at one cent: 5,000 credits, enough for the insta-spin's maximum bets afterwards.
    visit_.InsertMoney("50");
    bool opened = false;
    for (int attempt = 0; attempt < 4 && !opened; ++attempt) {
        const size_t before = visit_.Count(TourOpened);
        visit_.Keys("1 b");
        opened = WaitForLog(TourOpened, 20000, before + 1);
        if (!opened) MachineVisit::Pause(2500);
    }
    ASSERT_TRUE(opened) << Log();
    ASSERT_TRUE(WaitForLog(TourOpened + ", dates 3")) << Log();
    MachineVisit::Pause(600);
    Screenshot("sallowin-city-tour.png");

    // The insta-spin plays the rest of the tour at once; the trigger spin then counts up its lines
    // and the tour together.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(TourPaid, 30000)) << Log();
    const long long tour = FirstTourPaid(Log());
    ASSERT_GT(tour, 0) << Log();
    const long long paid = 175 + tour;
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid " + std::to_string(paid) + " credits, credit meter " +
                               std::to_string(5000 - 100 + paid),
                           30000))
        << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({{TourOpened, TourPaid},
                                      {"Dev Mode: Sallowin publicity award opened",
                                       "Dev Mode: Sallowin publicity award paid "}}))
        << Log();
    Screenshot("sallowin-after-tour.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("sallowin-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The 136-byte record holds the tour; the balance moved by what it says was won and bet.
    const std::vector<uint8_t> stats = ReadStats(GameId, true);
    ASSERT_EQ(stats.size(), 136u);
    EXPECT_GE(LittleEndian::Get32(stats, 88), 1u);
    EXPECT_GE(static_cast<long long>(LittleEndian::Get64(stats, 104)), tour);
    const int64_t bet = static_cast<int64_t>(LittleEndian::Get64(stats, 16));
    const int64_t won = static_cast<int64_t>(LittleEndian::Get64(stats, 24));
    EXPECT_GE(won, paid);
    int64_t dream = 0, real = 0;
    ReadBalances(dream, real);
    EXPECT_EQ(dream, StartCents - bet + won);
    EXPECT_EQ(real, StartCents);
}

#endif
