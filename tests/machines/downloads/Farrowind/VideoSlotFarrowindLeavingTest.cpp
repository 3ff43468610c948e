// Leaving the Farrowind machine at each step of a free game pays the spin that started it and the
// game's total once, and records the game once in its kind's block, as its end would. The ledger,
// worked by hand from the strips (FarrowindProbe.h), at 1 credit on 25 lines (25 bet): the trigger
// spin pays 150 and starts 2X free games with the meter at 10, which fills band 1: 9 free spins at
// multiplier 2, each a quiet spin of 5: the game 90, the whole 240. Leaving during the intro pours the
// rest of the meter at once, so the game is the same whenever the player goes.
#include "machines/downloads/Farrowind/FarrowindProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace FarrowindTesting;

namespace {

enum class LeaveAt { TriggerSpinTurning, TriggerShown, Pouring, Erupting, IntroFadingOut, FirstFreeSpinTurning, Never };

struct Step {
    const char* name;
    LeaveAt at;
};

void PrintTo(const Step& step, std::ostream* os) {
    *os << step.name;
}

std::string StepName(const testing::TestParamInfo<Step>& step) {
    return step.param.name;
}

class FarrowindLeavingTest : public testing::TestWithParam<Step> {};

TEST_P(FarrowindLeavingTest, PaysTheSpinAndTheGameOnceAndRecordsTheGameOnce) {
    const Step& step = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    const int64_t balance = driver.RealBalanceOnDisk();
    FarrowindProbe* m = PlayTriggerSpin(driver, K::KindTwoX, 10);
    ASSERT_NE(m, nullptr);
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    switch (step.at) {
    case LeaveAt::TriggerSpinTurning:
        ASSERT_EQ(m->GetPhase(), PhaseSpinning);
        break;
    case LeaveAt::TriggerShown:
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
        EXPECT_EQ(m->GetIntroState(), VideoSlotFarrowind::IntroTriggered);
        break;
    case LeaveAt::Pouring:
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetIntroLevel() == 3; }));
        EXPECT_EQ(m->GetIntroState(), VideoSlotFarrowind::IntroPouring);
        EXPECT_EQ(m->GetMeter(RealWorld), 7);
        break;
    case LeaveAt::Erupting:
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetIntroState() == VideoSlotFarrowind::IntroErupting; }));
        break;
    case LeaveAt::IntroFadingOut:
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetIntroState() == VideoSlotFarrowind::IntroFadingOut; }));
        EXPECT_FALSE(m->IsInFreeSpins());
        break;
    case LeaveAt::FirstFreeSpinTurning:
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins() && m->GetPhase() == PhaseSpinning; }));
        break;
    case LeaveAt::Never:
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_FALSE(m->IsInFreeSpins());
        break;
    }
    driver.Leave();
    const int64_t game = 9 * QuietPays * 2;
    const std::vector<std::string>& log = driver.LogLines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Dev Mode: Farrowind free games paid " + std::to_string(game)), 1);
    EXPECT_EQ(CountLines(log, "Dev Mode: Farrowind free games paid "), 1);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TriggerPays + game - Lines) * cents);
    std::vector<uint8_t> record(VideoSlotFarrowind::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotFarrowind::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotFarrowind::StatsRecordSize, false),
              VideoSlotFarrowind::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(LittleEndian::Get32(record, 136), 1u) << "one 2X free game";
    EXPECT_EQ(LittleEndian::Get64(record, 144), static_cast<uint64_t>(game));
    EXPECT_EQ(LittleEndian::Get64(record, 152), static_cast<uint64_t>(game));
    for (int block : {88, 112, 160, 184})
        EXPECT_EQ(LittleEndian::Get32(record, static_cast<size_t>(block)), 0u) << block;
    EXPECT_EQ(LittleEndian::Get64(record, 72), static_cast<uint64_t>(TriggerPays + game));
}

INSTANTIATE_TEST_SUITE_P(Steps, FarrowindLeavingTest,
                         testing::Values(Step{"TriggerSpinTurning", LeaveAt::TriggerSpinTurning},
                                         Step{"TriggerShown", LeaveAt::TriggerShown}, Step{"Pouring", LeaveAt::Pouring},
                                         Step{"Erupting", LeaveAt::Erupting},
                                         Step{"IntroFadingOut", LeaveAt::IntroFadingOut},
                                         Step{"FirstFreeSpinTurning", LeaveAt::FirstFreeSpinTurning},
                                         Step{"PlayedOut", LeaveAt::Never}),
                         StepName);

} // namespace
