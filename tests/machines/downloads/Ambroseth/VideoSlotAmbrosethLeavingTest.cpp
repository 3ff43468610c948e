// Leaving the Ambroseth machine at each step of a turkey round pays the spin that started it and the
// round's total once, and records the round once, as its end would: the ledger is
// AmbrosethTesting::Ledger (worked out by hand from the strips). Leaving during the bonus finishes it
// at once (the turkeys still waiting draw their labels, the labels drawn count once) and the free
// spins earned are played at once; the free spins so played land on the ledger's stops.
#include "machines/downloads/Ambroseth/VideoSlotAmbroseth.h"

#include "AmbrosethLedger.h"
#include "AmbrosethProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace AmbrosethTesting;

namespace {

namespace L = AmbrosethTesting::Ledger;

// The steps follow the order in which a round reaches them, from the paid spin's reels to the
// summary. Each one is left at the first moment its state is seen, except Never, which lets the
// round play out and leaves from the idle machine, so an undisturbed round has to meet the same
// ledger.
enum class LeaveAt {
    ReelsTurning,
    BonusOpened,
    FirstTurkeyFlying,
    FirstLabelFading,
    ThirdTurkeyFlying,
    LastTurkeyLeaving,
    TriggerShown,
    FirstFreeSpinTurning,
    SecondFreeSpinCounting,
    Summary,
    Never
};

struct Step {
    const char* name;
    LeaveAt at;
};

// GoogleTest finds this by its name and argument type, and prints the step's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const Step& step, std::ostream* os) {
    *os << step.name;
}

// GoogleTest puts the result into the test's name, so each name has to be unique and hold only
// letters, digits and underscores.
std::string StepName(const testing::TestParamInfo<Step>& step) {
    return step.param.name;
}

class AmbrosethLeavingTest : public testing::TestWithParam<Step> {};

TEST_P(AmbrosethLeavingTest, PaysTheSpinAndTheRoundOnceAndRecordsTheRoundOnce) {
    const Step& step = GetParam();
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 2116;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<AmbrosethProbe>();
    ASSERT_TRUE(driver.Load());
    // Read before the money goes in, so the comparison at the end spans the whole visit: the 20
    // inserted, the bets, the wins and the cash-out.
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, Lines);
    m->QueueStops(L::Start);
    m->QueueStops(L::Paying);
    // A round has at most 18 free spins, the first on Paying and up to 17 on Quiet, so 30 leaves
    // some to spare and no free spin runs past the queue.
    m->QueueStops(L::Quiet, 30);
    ASSERT_TRUE(m->CanPlay());
    m->DoCommand(CommandPlay);
    // Tests the condition before each frame, so a state that already holds costs no frame. The cap
    // turns a state that never comes into a failed assertion instead of an endless loop.
    auto framesUntil = [&](const std::function<bool()>& reached) {
        for (int i = 0; i < 100000 && !reached(); ++i)
            driver.Frame();
        return reached();
    };
    auto inBonus = [&] { return m->Screen() == ScreenInGameBonus; };
    auto reveal = [&](int i) { return m->GetTurkeyReveal(i).state; };
    switch (step.at) {
    case LeaveAt::ReelsTurning:
        // No frame is run here: the Play command alone has to set the reels spinning.
        ASSERT_EQ(m->GetPhase(), PhaseSpinning);
        break;
    case LeaveAt::BonusOpened:
        // The first frame of the bonus (without its movie the first turkey sets off at once).
        ASSERT_TRUE(framesUntil(inBonus));
        EXPECT_EQ(m->GetFreeSpinsEarned(), 0);
        break;
    case LeaveAt::FirstTurkeyFlying:
        ASSERT_TRUE(framesUntil([&] { return reveal(0) == VideoSlotAmbroseth::TurkeyFlyingIn; }));
        break;
    case LeaveAt::FirstLabelFading:
        ASSERT_TRUE(framesUntil([&] { return reveal(0) == VideoSlotAmbroseth::TurkeyLeaving; }));
        // The first turkey is already leaving, but its label has not been counted yet, so the
        // round's total at the end depends on leaving to add it.
        EXPECT_EQ(m->GetFreeSpinsEarned(), 0);
        break;
    case LeaveAt::ThirdTurkeyFlying:
        ASSERT_TRUE(framesUntil([&] { return reveal(2) == VideoSlotAmbroseth::TurkeyFlyingIn; }));
        // By the time the third turkey flies in, at least one earlier label has been added to the
        // count.
        EXPECT_GT(m->GetFreeSpinsEarned(), 0);
        break;
    case LeaveAt::LastTurkeyLeaving:
        ASSERT_TRUE(framesUntil([&] { return reveal(5) == VideoSlotAmbroseth::TurkeyLeaving; }));
        break;
    case LeaveAt::TriggerShown:
        ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
        break;
    case LeaveAt::FirstFreeSpinTurning:
        ASSERT_TRUE(framesUntil([&] { return m->InFreeSpins() && m->GetPhase() == PhaseSpinning; }));
        // The count includes the paid spin, so the first free spin is the second one prepared and
        // the next step waits for 3.
        EXPECT_EQ(m->SpinsPrepared(), 2);
        break;
    case LeaveAt::SecondFreeSpinCounting:
        ASSERT_TRUE(framesUntil([&] { return m->SpinsPrepared() == 3 && m->GetPhase() == PhaseSpinning; }));
        break;
    case LeaveAt::Summary:
        ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseFreeSpinsEnded; }));
        break;
    case LeaveAt::Never:
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_FALSE(m->InFreeSpins());
        // With a denomination of 1 cent this is 2000 + 70 + 10 - 25 = 2055 credits; the free spins
        // take no bet.
        EXPECT_EQ(m->GetCredits(), 20 * 100 / cents + L::StartPays + L::RoundPays - Lines);
        break;
    }
    // Stays -1 if the machine never reports its cash-out, which then fails the lower bound below.
    int earned = -1;
    int prepared = 0;
    // The figures are copied out while the machine still exists, since m is not to be used once
    // Leave has returned. The hook runs after the cash-out, so spins played at once are already in
    // the counts.
    m->onLeft = [&](AmbrosethProbe& left) {
        earned = left.GetFreeSpinsEarned();
        prepared = left.SpinsPrepared();
    };
    driver.Leave();
    // Only the range is checked because the labels are drawn at random; the money below does not
    // depend on how many spins they gave.
    EXPECT_GE(earned, L::MinSpins);
    EXPECT_LE(earned, L::MaxSpins);
    EXPECT_EQ(prepared, 1 + earned) << "the paid spin and every free spin earned";
    const int64_t won = L::StartPays + L::RoundPays;
    // Net 70 + 10 - 25 = 55 credits at every step. A round paid twice would give 65, and a
    // starting spin left unpaid would give -15.
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - Lines) * cents);
    std::vector<uint8_t> record(VideoSlotAmbroseth::StatsRecordSize, 0);
    // Asserted rather than expected, because the checks below decode fields from these bytes.
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotAmbroseth::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotAmbroseth::StatsRecordSize, false),
              VideoSlotAmbroseth::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    // Both 64-bit fields hold the free spins' 10 alone; the starting spin's 70 is not part of the
    // round's total.
    EXPECT_EQ(LittleEndian::Get64(record, 96), static_cast<uint64_t>(L::RoundPays));
    EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(L::RoundPays));
}

INSTANTIATE_TEST_SUITE_P(Steps, AmbrosethLeavingTest,
                         testing::Values(Step{"ReelsTurning", LeaveAt::ReelsTurning},
                                         Step{"BonusOpened", LeaveAt::BonusOpened},
                                         Step{"FirstTurkeyFlying", LeaveAt::FirstTurkeyFlying},
                                         Step{"FirstLabelFading", LeaveAt::FirstLabelFading},
                                         Step{"ThirdTurkeyFlying", LeaveAt::ThirdTurkeyFlying},
                                         Step{"LastTurkeyLeaving", LeaveAt::LastTurkeyLeaving},
                                         Step{"TriggerShown", LeaveAt::TriggerShown},
                                         Step{"FirstFreeSpinTurning", LeaveAt::FirstFreeSpinTurning},
                                         Step{"SecondFreeSpinTurning", LeaveAt::SecondFreeSpinCounting},
                                         Step{"Summary", LeaveAt::Summary}, Step{"PlayedOut", LeaveAt::Never}),
                         StepName);

// Free spins played at once as the player leaves pay their turkeys' bet multiples as a spin on the
// reels does: every free spin lands on six turkeys and pays 6..24 total bets, so a round of n spins
// pays between 150 n and 600 n, with the starting spin's 70 beside it; the balance holds exactly the
// round recorded and the starting spin.
TEST(VideoSlotAmbrosethLeavingTest, FreeSpinsPlayedAtOncePayTheirTurkeys) {
    // Each pass builds its own driver and machine, so no queued stops, balance or record carries
    // over. A failed ASSERT ends the whole test, leaving the later passes unplayed.
    for (int leaveAt = 0; leaveAt < 3; ++leaveAt) {
        SCOPED_TRACE(leaveAt == 0 ? "bonus opened" : leaveAt == 1 ? "trigger shown" : "first free spin turning");
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = 2117;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<AmbrosethProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, Lines);
        m->QueueStops(L::Start);
        // Covers the longest round of 18 spins, with turkeys in view on every one.
        m->QueueStops(L::Turkeys, 30);
        m->DoCommand(CommandPlay);
        auto framesUntil = [&](const std::function<bool()>& reached) {
            for (int i = 0; i < 100000 && !reached(); ++i)
                driver.Frame();
            return reached();
        };
        // The order has to match the names in the trace above, as leaveAt picks from both.
        const std::function<bool()> reached[3] = {[&] { return m->Screen() == ScreenInGameBonus; },
                                                  [&] { return m->GetPhase() == PhaseFreeSpinsTriggered; },
                                                  [&] { return m->InFreeSpins() && m->GetPhase() == PhaseSpinning; }};
        ASSERT_TRUE(framesUntil(reached[leaveAt]));
        int earned = 0;
        m->onLeft = [&](AmbrosethProbe& left) { earned = left.GetFreeSpinsEarned(); };
        driver.Leave();
        std::vector<uint8_t> record(VideoSlotAmbroseth::StatsRecordSize, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotAmbroseth::GameId, driver.PlayerId(), record.data(),
                                           VideoSlotAmbroseth::StatsRecordSize, false),
                  VideoSlotAmbroseth::StatsRecordSize);
        // The multiples are random, so the total is taken from the record, held to its bounds, and
        // then used to work out the balance.
        const int64_t round = static_cast<int64_t>(LittleEndian::Get64(record, 104));
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        // For 6 spins earned the total has to lie between 900 and 3600 credits.
        EXPECT_GE(round, L::LeastTurkeyPays * earned);
        EXPECT_LE(round, L::MostTurkeyPays * earned);
        // Ties the money to the record: a recorded round of 900 has to raise the balance by 70 +
        // 900 - 25 = 945 credits.
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (L::StartPays + round - Lines) * cents);
    }
}

} // namespace
