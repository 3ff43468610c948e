// Leaving the Gilvane machine at each step of a free-spin round pays the spin that started it and the
// round's total once, and records the round once, as its end would: the ledger is GilvaneHandLedger
// (worked out by hand from the strips). The free spins not played yet are played at once as the
// player leaves; the hearts of a spin played so add their spins too, so the round has ten spins
// whenever the player leaves.
#include "machines/downloads/Gilvane/VideoSlotGilvane.h"

#include "GilvaneHandLedger.h"
#include "GilvaneProbe.h"
#include "app/PlayerRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace L = GilvaneHandLedger;

// The moments at which a test walks away from the machine, in the order a round reaches them.
// Never lets the round play out and the machine fall idle before leaving, which gives the
// reference the early exits must match.
enum class LeaveAt { TriggerShown, FirstFreeSpinTurning, FirstFreeSpinCounting, ThirdFreeSpinTurning, Summary, Never };

struct Step {
    const char* name;
    LeaveAt at;
};

// GoogleTest finds this by argument-dependent lookup and prints the step's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const Step& step, std::ostream* os) {
    *os << step.name;
}

// Becomes the suffix of each test's name, so the names must be unique and hold only letters,
// digits and underscores.
std::string StepName(const testing::TestParamInfo<Step>& step) {
    return step.param.name;
}

class GilvaneLeavingTest : public testing::TestWithParam<Step> {};

// Each step gets its own driver with the same seed, stake and queued stops, so only the moment of
// leaving differs and the checks after the switch hold for all of them.
TEST_P(GilvaneLeavingTest, PaysTheSpinAndTheRoundOnceAndRecordsTheRoundOnce) {
    const Step& step = GetParam();
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 1071;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<GilvaneProbe>();
    ASSERT_TRUE(driver.Load());
    // Read before the money goes in, so the final difference is the net result: winnings less the
    // one stake.
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, L::Lines);
    // Eleven spins in order: the paid one that triggers, a first free spin whose hearts add two,
    // then nine quiet ones.
    m->QueueStops(L::Start);
    m->QueueStops(L::Hearts);
    m->QueueStops(L::Quiet, 9);
    ASSERT_TRUE(m->CanPlay());
    m->DoCommand(CommandPlay);
    // Tests the condition before each frame, so it stops at the first frame that meets it; the cap
    // turns a state never reached into a failed assertion instead of a hang.
    auto framesUntil = [&](const std::function<bool()>& reached) {
        for (int i = 0; i < 100000 && !reached(); ++i)
            driver.Frame();
        return reached();
    };
    switch (step.at) {
    case LeaveAt::TriggerShown:
        ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
        break;
    case LeaveAt::FirstFreeSpinTurning:
        // The paid spin passes through PhaseSpinning too, hence the check for free spins as well.
        ASSERT_TRUE(framesUntil([&] { return m->IsInFreeSpins() && m->GetPhase() == PhaseSpinning; }));
        EXPECT_EQ(m->SpinsPrepared(), 2);
        break;
    case LeaveAt::FirstFreeSpinCounting:
        ASSERT_TRUE(
            framesUntil([&] { return m->IsInFreeSpins() && m->GetPhase() == PhaseShowingWin && m->PendingWin() > 0; }));
        EXPECT_EQ(m->SpinsPrepared(), 2);
        // Eight awarded, one being played, two added: 8 - 1 + 2 = 9.
        EXPECT_EQ(m->GetFreeSpinsLeft(), L::FreeSpins - 1) << "the hearts' two spins added";
        break;
    case LeaveAt::ThirdFreeSpinTurning:
        ASSERT_TRUE(framesUntil([&] { return m->SpinsPrepared() == 4 && m->GetPhase() == PhaseSpinning; }));
        break;
    case LeaveAt::Summary:
        ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseFreeSpinsEnded; }));
        break;
    case LeaveAt::Never:
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_FALSE(m->IsInFreeSpins());
        // Credits bought with 20 units, plus all wins, less a single stake of one credit a line,
        // as free spins cost nothing.
        EXPECT_EQ(m->GetCredits(), 20 * 100 / cents + L::StartPays + L::RoundPays - L::Lines);
        break;
    }
    int prepared = 0;
    // The probe writes here during CashOut, since the machine can't be asked once Leave returns.
    m->keptSpinsPrepared = &prepared;
    driver.Leave();
    EXPECT_EQ(prepared, 1 + L::FreeSpins) << "the paid spin and every free spin, the hearts' too";
    const int64_t won = L::StartPays + L::RoundPays;
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - L::Lines) * cents);
    std::vector<uint8_t> record(VideoSlotGilvane::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotGilvane::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotGilvane::StatsRecordSize, false),
              VideoSlotGilvane::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
    // Rounds at 88, largest round at 96, total at 104. After one round the last two agree; a round
    // recorded twice would double the count and the total but not the largest.
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(LittleEndian::Get64(record, 96), static_cast<uint64_t>(L::RoundPays));
    EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(L::RoundPays));
}

INSTANTIATE_TEST_SUITE_P(Steps, GilvaneLeavingTest,
                         testing::Values(Step{"TriggerShown", LeaveAt::TriggerShown},
                                         Step{"FirstFreeSpinTurning", LeaveAt::FirstFreeSpinTurning},
                                         Step{"FirstFreeSpinCounting", LeaveAt::FirstFreeSpinCounting},
                                         Step{"ThirdFreeSpinTurning", LeaveAt::ThirdFreeSpinTurning},
                                         Step{"Summary", LeaveAt::Summary}, Step{"PlayedOut", LeaveAt::Never}),
                         StepName);

} // namespace
