// Leaving the Velloran machine at each step of a free-spin round pays the spin that started it and the
// round's total once, and records the round once, as its end would: the ledger is VelloranTesting::
// Ledger (worked out by hand from the strips; the Red lamp's increase N is read from the log line of
// its award). Carpets on screen land and every award not yet applied is applied; the free spins not
// played yet are played at once, each with its carpet and lamps before its lines.
#include "machines/downloads/Velloran/VideoSlotVelloran.h"

#include "VelloranProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace VelloranTesting;
namespace T = VideoSlotVelloranTables;

namespace {

enum class LeaveAt { DirectionsWaiting, AwardRising, AwardShown, QuietSpinTurning, Summary, Never };

struct VelloranLeaveStep {
    const char* name;
    LeaveAt at;
};

void PrintTo(const VelloranLeaveStep& step, std::ostream* os) {
    *os << step.name;
}

// The multiplier increases the log tells, in order.
std::vector<int> LoggedIncreases(const std::vector<std::string>& log) {
    const std::string prefix = "Dev Mode: Velloran lamp award Multiplier Increased:";
    std::vector<int> increases;
    for (const std::string& line : log)
        if (line.rfind(prefix, 0) == 0) increases.push_back(std::stoi(line.substr(prefix.size())));
    return increases;
}

class VelloranLeavingTest : public testing::TestWithParam<VelloranLeaveStep> {};

TEST_P(VelloranLeavingTest, PaysTheSpinAndTheRoundOnceAndRecordsTheRoundOnce) {
    const VelloranLeaveStep& step = GetParam();
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 2340;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<VelloranProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, Lines);
    m->QueueStops(Ledger::Start);
    m->QueueStops(Ledger::RedAndWin);
    m->QueueStops(Ledger::Quiet, Ledger::FreeSpins - 1);
    for (int k = 0; k < Ledger::FreeSpins; ++k)
        m->QueueCarpet(Ledger::Carpet);
    ASSERT_TRUE(m->CanPlay());
    m->DoCommand(CommandPlay);
    auto framesUntil = [&](const std::function<bool()>& reached) {
        for (int i = 0; i < 100000 && !reached(); ++i)
            driver.Frame();
        return reached();
    };
    // The directions wait for the player once they are fully shown; a click while they fade in is
    // swallowed.
    ASSERT_TRUE(framesUntil([&] { return m->GetCarpetState() == T::DirectionsShown; }));
    EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    EXPECT_EQ(m->GetFreeSpinsLeft(), Ledger::FreeSpins);
    m->Click();
    EXPECT_EQ(m->GetCarpetState(), T::DirectionsShown) << "swallowed while fading in";
    auto awardState = [&](int32_t state) {
        return [&m, state] { return m->Screen() == ScreenInGameBonus && m->GetCarpetState() == state; };
    };
    if (step.at != LeaveAt::DirectionsWaiting) {
        driver.Frame(200);
        EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered) << "waiting for the player";
        m->Click();
        EXPECT_EQ(m->GetCarpetState(), T::DirectionsClosing);
    }
    switch (step.at) {
    case LeaveAt::DirectionsWaiting:
        break;
    case LeaveAt::AwardRising:
        ASSERT_TRUE(framesUntil(awardState(T::LampAwardRising)));
        EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
        break;
    case LeaveAt::AwardShown:
        ASSERT_TRUE(framesUntil(awardState(T::LampAwardShown)));
        EXPECT_GT(m->GetFreeSpinMultiplier(), 1);
        EXPECT_TRUE(m->IsWildCell(2, 1));
        break;
    case LeaveAt::QuietSpinTurning:
        ASSERT_TRUE(framesUntil([&] { return m->SpinsPrepared() == 4 && m->GetPhase() == PhaseSpinning; }));
        break;
    case LeaveAt::Summary:
        ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseFreeSpinsEnded; }));
        break;
    case LeaveAt::Never:
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_FALSE(m->IsInFreeSpins());
        break;
    }
    driver.Leave();
    const std::vector<int> increases = LoggedIncreases(driver.LogLines());
    ASSERT_EQ(increases.size(), 1u) << "the Red lamp's award applied once";
    ASSERT_TRUE(increases[0] >= 1 && increases[0] <= 3);
    const int64_t round = Ledger::RoundPaysPerMultiplier * (1 + increases[0]);
    const int64_t won = Ledger::StartPays + round;
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - Lines) * cents);
    std::vector<uint8_t> record(RecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), RecordSize, false), RecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(LittleEndian::Get64(record, 72), static_cast<uint64_t>(won));
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(LittleEndian::Get32(record, 92), 0u);
    EXPECT_EQ(LittleEndian::Get64(record, 96), static_cast<uint64_t>(round));
    EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(round));
    EXPECT_EQ(record[80], 0) << "no round counter at 80";
}

INSTANTIATE_TEST_SUITE_P(Steps, VelloranLeavingTest,
                         testing::Values(VelloranLeaveStep{"DirectionsWaiting", LeaveAt::DirectionsWaiting},
                                         VelloranLeaveStep{"AwardRising", LeaveAt::AwardRising},
                                         VelloranLeaveStep{"AwardShown", LeaveAt::AwardShown},
                                         VelloranLeaveStep{"QuietSpinTurning", LeaveAt::QuietSpinTurning},
                                         VelloranLeaveStep{"Summary", LeaveAt::Summary},
                                         VelloranLeaveStep{"PlayedOut", LeaveAt::Never}),
                         [](const testing::TestParamInfo<VelloranLeaveStep>& step) { return step.param.name; });

} // namespace
