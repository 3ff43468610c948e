// Sivvermoor on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file lists
// it as installed), its random seed fixed. The developer outcomes fix no feature of this machine, so the
// features come from the insta-spins straight after it loads, drawn from the fixed seed: three Bonus
// symbols open the jury-duty bonus, which the insta-spin plays by itself (the verdict guilty, the jurors
// in button order) and the spin pays ("Bonus Paid:"); three or more Scatters start the gavel multiplier
// bonus, which the insta-spin runs to its target at once ("In Game Bonus Paid:"). Then developer outcome 2
// (key 1, then B) is a paid spin at the maximum bet on stops 0, 0, 0, 4, 0 (three Evidence on line 3). The
// machine cashes out back to the lobby and stores its 112-byte record with the jury rounds at 88.
// Screenshots go to test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace SivvermoorE2ETest {

constexpr int GameId = 259;
constexpr uint32_t Seed = 259;
// The Bet Max button (it also spins).
constexpr float BetMaxX = 535.0f;
constexpr float BetMaxY = 564.0f;
const MachineVisit::BonusLog Jury{"Dev Mode: Sivvermoor jury bonus triggered: ", "Dev Mode: Sivvermoor jury bonus paid "};
const MachineVisit::BonusLog Gavel{"Dev Mode: Sivvermoor gavel bonus triggered: ", "Dev Mode: Sivvermoor gavel bonus paid "};

// The rounds paid by a bonus, each with an amount of at least `least`.
int64_t PaidRounds(const std::string& log, const std::string& paid, int64_t least) {
    int64_t rounds = 0;
    for (size_t at = log.find(paid); at != std::string::npos; at = log.find(paid, at + 1)) {
        EXPECT_GE(LogNumbers::NumberAfter(log, paid, at), least) << log.substr(at, 60);
        ++rounds;
    }
    return rounds;
}

TEST_F(MachineTour, Sivvermoor) {
    ASSERT_TRUE(FixMachineSeed(Seed));
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Sivvermoor", GameId)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: random seed " + std::to_string(Seed))) << Log();
    // $100 at one cent: 10,000 credits.
    visit_.InsertMoney("100");
    ASSERT_TRUE(WaitForLog("Dev Mode: ready for a spin", 10000)) << Log();

    // --- both features from the seeded insta-spins -----------------------------------------------------
    // The insta-spins come first, straight after the machine loads (after an animated spin the seed's
    // sequence would depend on the speed). Bet Max spins, and the insta-spin goes on from there.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    PauseGameTime(500);
    visit_.Click(BetMaxX, BetMaxY);
    ASSERT_TRUE(WaitForLog(Jury.paid, 240000)) << Log();
    ASSERT_TRUE(WaitForLog(Gavel.paid, 240000)) << Log();
    ASSERT_TRUE(visit_.StopInstaSpin({Jury, Gavel})) << Log();
    PauseGameTime(300);
    Screenshot("sivvermoor-after-features.png");

    // --- a paid spin ------------------------------------------------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", "Dev Mode: reels stopped at 0 0 0 4 0")) << Log();
    PauseGameTime(1500);
    Screenshot("sivvermoor-paid-spin.png");
    const std::string log = Log();
    // A jury always pays at least three jurors' single payouts; a gavel at least twice the bet.
    const int64_t juryRounds = PaidRounds(log, Jury.paid, 1);
    const int64_t gavelRounds = PaidRounds(log, Gavel.paid, 1);
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Jury.opened)), juryRounds) << "every jury opened was paid";
    EXPECT_EQ(static_cast<int64_t>(visit_.Count(Gavel.opened)), gavelRounds) << "every gavel started was paid";

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The record: the jury rounds paid, in the block at 88 (the gavel is not counted there).
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 112);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get32(stats, 88)), juryRounds) << "jury rounds";
}

} // namespace SivvermoorE2ETest

#endif
