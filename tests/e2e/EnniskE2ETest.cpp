// The Ennisk machine in the real program, opened from the lobby's downloads pop-up (its stand-in
// data file lists it as installed). The developer's seed file fixes the machine's generator, so the
// reels it lays out are known: in the real program the machine's first layout takes draws 1..5, two
// more draws follow and the reels are laid out again from draws 8..12, which for seed 70 puts them at
// 53, 54, 22, 47 and 54; the developer's step spin (the step-stops box of the developer panel; no
// draw) shows that window. Both worlds' strips show three bonus symbols
// there and no line pays: 3 x the total bet of 125, 375 credits, and the fishing bonus. (A seeded
// spin with drawn stops would not do: while the reels start one after the other the engine draws
// each frame, so the draws a stop gets depend on the frame rate.) The test picks lure 3, casts, waits for the catch
// (the screenshots show the lake, the line and the end panel with the decoys' values), collects, sees the spin and the
// prize counted up together, cashes out to the lobby and checks the balance and the 112-byte record. Screenshots go to
// test-artifacts.
#include "e2e/MachineE2ETest.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int GameId = 249;
constexpr uint32_t Seed = 70;
// The step-stops box of the developer panel.
constexpr float StepBoxX = 170.0f + 15.0f;
constexpr float StepBoxY = 704.5f + 12.5f;
// The Bet Max button (it also spins).
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;

class EnniskE2ETest : public MachineE2ETest {
protected:
    EnniskE2ETest() : MachineE2ETest("Enni") {}
};

// The number after `prefix` in the last log line that holds it (-1 when none does).
int64_t LoggedNumber(const std::string& log, const std::string& prefix) {
    const size_t at = log.rfind(prefix);
    if (at == std::string::npos) return -1;
    return std::stoll(log.substr(at + prefix.size()));
}

} // namespace

TEST_F(EnniskE2ETest, OpensFromTheDownloadsCatchesAFishPaysAndReturns) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Ennisk", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed 70")) << Log();
    Screenshot("ennisk-insert-money.png");

    // $50 at one cent: 5,000 credits; Bet Max spins the maximum bet, 5 credits on 25 lines.
    visit_.InsertMoney("50");
    ASSERT_TRUE(visit_.ShowDevPanel(true)) << Log();
    visit_.Click(StepBoxX, StepBoxY);
    ASSERT_TRUE(WaitForLog("Dev Mode: step stops on", 5000)) << Log();
    ASSERT_TRUE(visit_.ShowDevPanel(false)) << Log();
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 53 54 22 47 54", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Ennisk fishing bonus opened, prize ", 30000)) << Log();
    MachineVisit::Pause(300);
    const int64_t prize = LoggedNumber(Log(), "Dev Mode: Ennisk fishing bonus opened, prize ");
    // The prize is 2 to 60 times the total bet.
    ASSERT_GE(prize, 2 * 125) << Log();
    ASSERT_LE(prize, 60 * 125) << Log();
    Screenshot("ennisk-select-a-lure.png");

    // Lure 3 (its slot 399, 228, 101 x 88), then a click anywhere casts.
    visit_.Click(449.0f, 272.0f);
    MachineVisit::Pause(700);
    Screenshot("ennisk-click-to-cast.png");
    visit_.Click(512.0f, 650.0f);
    ASSERT_TRUE(WaitForLog("Dev Mode: Ennisk lure 3 cast", 10000)) << Log();
    MachineVisit::Pause(1200);
    Screenshot("ennisk-waiting.png");
    ASSERT_TRUE(WaitForLog("Dev Mode: Ennisk fish caught, click to collect", 40000)) << Log();
    MachineVisit::Pause(300);
    Screenshot("ennisk-caught.png");
    visit_.Click(512.0f, 650.0f);
    ASSERT_TRUE(WaitForLog("Dev Mode: Ennisk fishing bonus paid " + std::to_string(prize), 10000)) << Log();
    // The spin's three bonus symbols (375) and the prize are counted up together.
    const int64_t won = 375 + prize;
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid " + std::to_string(won) + " credits, credit meter " +
                               std::to_string(5000 - 125 + won),
                           30000))
        << Log();
    Screenshot("ennisk-win.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    MachineVisit::Pause(800);
    Screenshot("ennisk-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    int64_t dream = 0;
    int64_t real = 0;
    ReadBalances(dream, real);
    const bool dreamPlayed = dream != StartCents;
    EXPECT_EQ(dreamPlayed ? dream : real, StartCents - 125 + won);
    EXPECT_EQ(dreamPlayed ? real : dream, StartCents);
    const std::vector<uint8_t> stats = ReadStats(GameId, dreamPlayed);
    ASSERT_EQ(stats.size(), 112u);
    EXPECT_EQ(LittleEndian::Get32(stats, 0), 1u) << "one spin";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 72)), won) << "credits won";
    EXPECT_EQ(LittleEndian::Get32(stats, 88), 1u) << "one fishing bonus";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 96)), prize) << "largest";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), prize) << "total";
}

#endif
