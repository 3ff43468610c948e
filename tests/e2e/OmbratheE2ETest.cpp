// Ombrathe on the machines' tour, opened from the lobby's downloads pop-up on the stand-in assets
// (its data file makes the lobby count it as installed), its random seed fixed. The visit inserts
// $10; with the developer's "step stops" on, the first spin at the maximum bet (M) lands on the
// window the seed opened the machine with, which shows the bonus letters: the train game opens, three
// cars and an engine are clicked, the train pulls away showing their numbers, and the click on the
// prompt starts the free spins, which the insta-spin plays out (their round paid with the spin).
// Then it spins developer outcome 4 (key 3, then B) at the maximum bet: its lines pay a win worked
// out by hand and its four scatters open the scatter pick; a click on the scatter of reel 1 pays that
// reel's tier (1, 10 or 50 total bets), collected at once with the lines (Z). The machine cashes out
// back to the lobby, and the balance of the world played and the machine's 112-byte record hold the
// spins, the rounds and the pick. Screenshots of the departing train, the pick and the outcome go to
// test-artifacts.
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace OmbratheE2ETest {

const MachineVisit::BonusLog TrainGame{"Dev Mode: Ombrathe train game opened", "Dev Mode: Ombrathe free spins paid "};
const MachineVisit::BonusLog ScatterPick{"Dev Mode: Ombrathe scatter pick triggered: ",
                                         "Dev Mode: Ombrathe scatter pick paid "};
// The developer panel's "step stops" box.
constexpr float StepStopsBoxX = 170.0f + 15.0f;
constexpr float StepStopsBoxY = 704.5f + 12.5f;

TEST_F(MachineTour, Ombrathe) {
    constexpr int OmbratheGameId = 229;
    constexpr uint32_t OmbratheSeed = 16;
    ASSERT_TRUE(FixMachineSeed(OmbratheSeed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Ombrathe", OmbratheGameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(OmbratheSeed))) << Log();

    // $10 at one cent: 1,000 credits. With the developer's "step stops" on, a spin lands every reel on
    // the stop it shows, so M (the maximum bet, 5 on 20 lines, 100 credits) replays the window the
    // machine opened with, which the seed fixes: stops 62 32 5 42 33, Coach Milk Pine Cows Wild /
    // Oil First Class Milk Engine NU / Oil BO NU S Coal: the letters on reels 2..4 of row 3, and no
    // line pays.
    visit_.InsertMoney("10");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();
    ASSERT_TRUE(visit_.ShowDevPanel(true)) << Log();
    for (int i = 0; i < 5 && visit_.Count("Dev Mode: step stops on") == 0; ++i) {
        visit_.Click(StepStopsBoxX, StepStopsBoxY);
        WaitForLog("Dev Mode: step stops on", 2000);
    }
    ASSERT_TRUE(visit_.ShowDevPanel(false)) << Log();
    visit_.Keys("m");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 62 32 5 42 33", 30000)) << Log();
    ASSERT_TRUE(WaitForLog(TrainGame.opened, 30000)) << Log();
    // Cars 1..3 of the yard's top row, then the first engine once the cars' fades are over; the
    // train pulls away showing their numbers, and the prompt takes the click once it has faded in.
    for (int car = 0; car < 3; ++car)
        ASSERT_TRUE(visit_.ClickUntilLogged(122.0f + 156.0f * static_cast<float>(car), 216.0f,
                                            "Dev Mode: Ombrathe cars taken: " + std::to_string(car + 1)))
            << Log();
    ASSERT_TRUE(visit_.ClickUntilLogged(348.0f, 218.0f, "Dev Mode: Ombrathe engine taken")) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Ombrathe train departing", 10000)) << Log();
    PauseGameTime(3000);
    Screenshot("ombrathe-train-departing.png");
    ASSERT_TRUE(WaitForLog("Dev Mode: Ombrathe train gone", 20000)) << Log();
    PauseGameTime(1000);
    Screenshot("ombrathe-train-gone.png");
    const std::string granted = "Dev Mode: Ombrathe train game: ";
    ASSERT_TRUE(visit_.ClickUntilLogged(524.0f, 555.0f, granted)) << Log();
    const int64_t freeSpins = visit_.LastNumber(granted);
    EXPECT_GE(freeSpins, 3) << visit_.LastLine(granted);
    EXPECT_LE(freeSpins, 24) << visit_.LastLine(granted);
    // The insta-spin plays the free spins (and any pick they open) and pays their round with the
    // spin; it is then switched off once every bonus it opened meanwhile is paid, and so is the step.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    ASSERT_TRUE(WaitForLog(TrainGame.paid, 60000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({TrainGame, ScatterPick})) << Log();
    ASSERT_TRUE(visit_.ShowDevPanel(true)) << Log();
    for (int i = 0; i < 5 && visit_.Count("Dev Mode: step stops off") == 0; ++i) {
        visit_.Click(StepStopsBoxX, StepStopsBoxY);
        WaitForLog("Dev Mode: step stops off", 2000);
    }
    ASSERT_TRUE(visit_.ShowDevPanel(false)) << Log();
    Screenshot("ombrathe-after-train.png");
    EXPECT_EQ(visit_.Count(TrainGame.opened), visit_.Count(TrainGame.paid)) << "every train game paid";
    EXPECT_EQ(visit_.Count(ScatterPick.opened), visit_.Count(ScatterPick.paid)) << "every pick paid";
    const int64_t rounds = static_cast<int64_t>(visit_.Count(TrainGame.paid));
    int64_t roundTotal = 0;
    {
        const std::string log = Log();
        for (size_t at = log.find(TrainGame.paid); at != std::string::npos; at = log.find(TrainGame.paid, at + 1))
            roundTotal += std::stoll(log.substr(at + std::string(TrainGame.paid).size()));
    }

    // Key 3 is outcome 4, B spins it at the maximum bet. Stops 60 on every reel show rows
    // Sc Sc Sc Sc S / Engine x5 / Coach Coach W Coach Coach: Engine x5 on lines 1 and 19 (1,000
    // each), Coach x5 on line 3 (250) and two Engines on line 18 (5): 2,255 a credit, 11,275 credits.
    const std::string opened = "Dev Mode: Ombrathe scatter pick triggered: 4 scatters";
    const std::string paid = ScatterPick.paid;
    const size_t openedBefore = visit_.Count(opened), paidBefore = visit_.Count(paid);
    visit_.Keys("3 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 60 60 60 60 60", 30000)) << Log();
    ASSERT_TRUE(WaitForLog(opened, 30000, openedBefore + 1)) << Log();
    PauseGameTime(800);
    Screenshot("ombrathe-scatter-pick.png");
    // The scatter of reel 1, row 1.
    for (int i = 0; i < 12 && visit_.Count(paid) == paidBefore; ++i) {
        visit_.Click(212, 125);
        WaitForLog(paid, 1500, paidBefore + 1);
    }
    ASSERT_EQ(visit_.Count(paid), paidBefore + 1) << Log();
    const int64_t pick = visit_.LastNumber(paid);
    EXPECT_TRUE(pick == 100 || pick == 1000 || pick == 5000) << visit_.LastLine(paid);
    const int64_t won = 11275 + pick;
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid " + std::to_string(won) + " credits", 30000)) << Log();
    Screenshot("ombrathe-outcome-4.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The insta-spin's spins (the letters' first), their rounds, then the outcome's lines and the
    // pick: what the record says was won less what was bet is the balance change.
    const std::vector<uint8_t> stats = PlayedRecord(OmbratheGameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_GE(LittleEndian::Get32(stats, 0), 2u) << "the letters' spin and the outcome's";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), rounds) << "free-spin rounds";
    EXPECT_GE(rounds, 1);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), roundTotal) << "the rounds' total";
    EXPECT_GE(static_cast<int64_t>(LittleEndian::Get64(stats, 72)), roundTotal + won) << "credits won";
    int64_t dream = 0;
    int64_t real = 0;
    BalanceChange(dream, real);
    EXPECT_EQ(dream + real,
              static_cast<int64_t>(LittleEndian::Get64(stats, 24)) - static_cast<int64_t>(LittleEndian::Get64(stats, 16)))
        << "the balance moves by the cents won less the cents bet";
}

} // namespace OmbratheE2ETest

#endif
