// Leaving the Caldrex machine at each step of a free-spin round pays the spin that started it and the
// round's total once, and records the round once, as its end would: the ledger is
// CaldrexTesting::Ledger (worked out by hand from the strips). The free spins not played yet are
// played at once as the player leaves; a spin played so raises the multiplier and adds its spins as a
// spin on the reels does, so the round always has its twelve spins and pays the same.
#include "machines/downloads/Caldrex/VideoSlotCaldrex.h"

#include "CaldrexProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace CaldrexTesting;

namespace {

namespace L = CaldrexTesting::Ledger;

// The points at which the player leaves, in the order the round reaches them. Each is turned into
// a wait on the machine's phase, spin count or pending win; Never lets the round play out first,
// so leaving then has no free spins to settle and gives the result the other steps must match.
enum class LeaveAt {
    TriggerShown,
    FirstFreeSpinTurning,
    ExtraSpinsShown,
    FirstFreeSpinCounting,
    SecondFreeSpinCounting,
    FifthFreeSpinTurning,
    Summary,
    Never
};

struct Step {
    const char* name;
    LeaveAt at;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Step;
// without it a failure prints the struct's raw bytes.
void PrintTo(const Step& step, std::ostream* os) {
    *os << step.name;
}

// The name becomes part of the test's name, so each must be unique and hold no spaces or
// punctuation.
std::string StepName(const testing::TestParamInfo<Step>& step) {
    return step.param.name;
}

class CaldrexLeavingTest : public testing::TestWithParam<Step> {};

TEST_P(CaldrexLeavingTest, PaysTheSpinAndTheRoundOnceAndRecordsTheRoundOnce) {
    const Step& step = GetParam();
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 2091;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<CaldrexProbe>();
    ASSERT_TRUE(driver.Load());
    // Read before the money goes in, so the inserted 20 cancels out once it is cashed back and
    // only the net win remains to compare.
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, L::Lines);
    // One paid spin, two scripted free spins and ten quiet ones make 13 queued stops, exactly 1 +
    // 12 spins.
    m->QueueStops(L::Start);
    m->QueueStops(L::Retrigger);
    m->QueueStops(L::Raise);
    m->QueueStops(L::Quiet, 10);
    ASSERT_TRUE(m->CanPlay());
    m->DoCommand(CommandPlay);
    // Runs frames until the condition holds; the cap makes a state that is never reached fail the
    // assertion instead of hanging the test.
    auto framesUntil = [&](const std::function<bool()>& reached) {
        for (int i = 0; i < 100000 && !reached(); ++i)
            driver.Frame();
        return reached();
    };
    switch (step.at) {
    case LeaveAt::TriggerShown:
        ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
        EXPECT_EQ(m->GetFreeSpinsLeft(), 9);
        EXPECT_EQ(m->GetFreeSpinMultiplier(), 2);
        break;
    case LeaveAt::FirstFreeSpinTurning:
        ASSERT_TRUE(framesUntil([&] { return m->IsInFreeSpins() && m->GetPhase() == PhaseSpinning; }));
        // The count includes the paid spin, so 2 means the first free spin is under way.
        EXPECT_EQ(m->SpinsPrepared(), 2);
        break;
    case LeaveAt::ExtraSpinsShown:
        // The same phase as the first trigger; being in free spins already tells the retrigger
        // apart.
        ASSERT_TRUE(framesUntil([&] { return m->IsInFreeSpins() && m->GetPhase() == PhaseFreeSpinsTriggered; }));
        EXPECT_EQ(m->GetFreeSpinMultiplier(), 5);
        break;
    case LeaveAt::FirstFreeSpinCounting:
        ASSERT_TRUE(
            framesUntil([&] { return m->IsInFreeSpins() && m->GetPhase() == PhaseShowingWin && m->PendingWin() > 0; }));
        EXPECT_EQ(m->SpinsPrepared(), 2);
        EXPECT_EQ(m->GetFreeSpinMultiplier(), 5);
        break;
    case LeaveAt::SecondFreeSpinCounting:
        // Third spin overall, the second free one: the multiplier has gone from 2 to 5 to 8.
        ASSERT_TRUE(framesUntil([&] { return m->SpinsPrepared() == 3 && m->PendingWin() > 0; }));
        EXPECT_EQ(m->GetFreeSpinMultiplier(), L::LastMultiplier);
        break;
    case LeaveAt::FifthFreeSpinTurning:
        // Spin 6 is the fifth free spin, one of the quiet ones, which leaves seven still to be
        // played on leaving.
        ASSERT_TRUE(framesUntil([&] { return m->SpinsPrepared() == 6 && m->GetPhase() == PhaseSpinning; }));
        break;
    case LeaveAt::Summary:
        ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseFreeSpinsEnded; }));
        break;
    case LeaveAt::Never:
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_FALSE(m->IsInFreeSpins());
        EXPECT_EQ(m->GetFreeSpinMultiplier(), L::LastMultiplier) << "kept until the next trigger";
        // The bet comes off once, as free spins cost nothing: 9 + 177 - 20 = 166 credits above
        // those inserted.
        EXPECT_EQ(m->GetCredits(), 20 * 100 / cents + L::StartPays + L::RoundPays - L::Lines);
        break;
    }
    int prepared = 0;
    // The count is written into this local during the cash-out because m must not be used after
    // Leave.
    m->keptSpinsPrepared = &prepared;
    driver.Leave();
    EXPECT_EQ(prepared, 1 + L::FreeSpins) << "the paid spin and every free spin, the added ones too";
    const int64_t won = L::StartPays + L::RoundPays;
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - L::Lines) * cents);
    std::vector<uint8_t> record(VideoSlotCaldrex::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotCaldrex::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotCaldrex::StatsRecordSize, false),
              VideoSlotCaldrex::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
    // Offset 88 counts rounds, 96 holds the largest and 104 the total. With one round both amounts
    // are 177, without the 9 of the triggering spin; a round recorded twice would show 2 and 354.
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(LittleEndian::Get64(record, 96), static_cast<uint64_t>(L::RoundPays));
    EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(L::RoundPays));
}

INSTANTIATE_TEST_SUITE_P(Steps, CaldrexLeavingTest,
                         testing::Values(Step{"TriggerShown", LeaveAt::TriggerShown},
                                         Step{"FirstFreeSpinTurning", LeaveAt::FirstFreeSpinTurning},
                                         Step{"ExtraSpinsShown", LeaveAt::ExtraSpinsShown},
                                         Step{"FirstFreeSpinCounting", LeaveAt::FirstFreeSpinCounting},
                                         Step{"SecondFreeSpinCounting", LeaveAt::SecondFreeSpinCounting},
                                         Step{"FifthFreeSpinTurning", LeaveAt::FifthFreeSpinTurning},
                                         Step{"Summary", LeaveAt::Summary}, Step{"PlayedOut", LeaveAt::Never}),
                         StepName);

} // namespace
