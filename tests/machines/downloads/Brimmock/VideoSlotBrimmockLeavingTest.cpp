// Leaving the Brimmock machine at each step of a free game pays the spin that started it and the
// game's total once, and records the game once, as its end would. Two ledgers, worked by hand from the
// strips (BrimmockProbe.h), at 1 credit on 25 lines (25 bet):
//   Top shields: the trigger spin (Trigger) pays 20 and gives 10 spins; the top shields are all +1
//     multiplier; free spin 1 (OneShield) pays nothing and its one pick raises the multiplier to 2;
//     free spins 2 to 10 (Quiet) pay 275 x 2 = 550 each: the game 4,950, the whole 4,970.
//   Reel shields: the ten top shields spent before the game's first pick; free spin 1 (TwoShields) pays
//     nothing, its two picks break both reel shields (values v1 and v2, dealt as the pick starts, 1 to
//     5 total bets, not multiplied); free spins 2 to 10 (Quiet) pay 275 each: the game v1 + v2 + 2,475.
// A pick left is finished at once: a shield being revealed is applied, picks not made are made at
// random (here every choice gives the same). Free spins left are played at once.
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"

#include "BrimmockProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

using namespace BrimmockTesting;

namespace {

using VS = VideoSlotBrimmock;

enum class LeaveAt {
    TriggerShown,
    OpeningSlide,
    FirstFreeSpinTurning,
    PickWaiting,
    TopShieldRevealing,
    ReelShieldsFadingIn,
    ReelShieldWaiting,
    ReelShieldRevealing,
    SecondReelShieldWaiting,
    SecondFreeSpinTurning,
    AwardScreen,
    ClosingSlide,
    Never
};

struct Step {
    const char* name;
    LeaveAt at;
    bool reelShields; // the second ledger
};

void PrintTo(const Step& step, std::ostream* os) {
    *os << step.name;
}

std::string StepName(const testing::TestParamInfo<Step>& step) {
    return step.param.name;
}

class BrimmockLeavingTest : public testing::TestWithParam<Step> {};

TEST_P(BrimmockLeavingTest, PaysTheSpinAndTheGameOnceAndRecordsTheGameOnce) {
    const Step& step = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    const int64_t balance = driver.RealBalanceOnDisk();
    BrimmockProbe* m = PlayTriggerSpin(driver, {step.reelShields ? TwoShields : OneShield}, Quiet);
    ASSERT_NE(m, nullptr);
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
    m->DealTopShields({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    if (step.reelShields) m->SpendTopShields(10);
    auto untilPick = [&](int pickStep) { ASSERT_TRUE(UntilPickStep(driver, *m, pickStep)); };
    switch (step.at) {
    case LeaveAt::TriggerShown:
        break;
    case LeaveAt::OpeningSlide:
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStep() == VS::StepOpeningSlide; }));
        driver.Frame(40);
        ASSERT_EQ(m->GetFeatureStep(), VS::StepOpeningSlide);
        break;
    case LeaveAt::FirstFreeSpinTurning:
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins() && m->GetPhase() == PhaseSpinning; }));
        break;
    case LeaveAt::PickWaiting:
        untilPick(VS::StepPickTopShield);
        break;
    case LeaveAt::TopShieldRevealing:
        untilPick(VS::StepPickTopShield);
        m->PointAtTopShield(6);
        m->Release();
        ASSERT_EQ(m->GetFeatureStep(), VS::StepRevealTopShield);
        break;
    case LeaveAt::ReelShieldsFadingIn:
        untilPick(VS::StepReelShieldsIn);
        break;
    case LeaveAt::ReelShieldWaiting:
        untilPick(VS::StepPickReelShield);
        break;
    case LeaveAt::ReelShieldRevealing:
        untilPick(VS::StepPickReelShield);
        m->PointAtCell(1, 2);
        m->Release();
        ASSERT_EQ(m->GetFeatureStep(), VS::StepRevealReelShield);
        break;
    case LeaveAt::SecondReelShieldWaiting:
        untilPick(VS::StepPickReelShield);
        m->PointAtCell(0, 2);
        m->Release();
        ASSERT_TRUE(UntilPickStep(driver, *m, VS::StepPickReelShield));
        EXPECT_EQ(m->GetPicksRemaining(), 1);
        break;
    case LeaveAt::SecondFreeSpinTurning:
    case LeaveAt::AwardScreen:
    case LeaveAt::ClosingSlide:
    case LeaveAt::Never:
        if (step.reelShields) {
            untilPick(VS::StepPickReelShield);
            m->PointAtCell(0, 2);
            m->Release();
            ASSERT_TRUE(UntilPickStep(driver, *m, VS::StepPickReelShield));
            m->PointAtCell(1, 2);
            m->Release();
        } else {
            untilPick(VS::StepPickTopShield);
            m->PointAtTopShield(3);
            m->Release();
        }
        if (step.at == LeaveAt::SecondFreeSpinTurning) {
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->SpinsPrepared() == 3 && m->GetPhase() == PhaseSpinning; }));
        } else if (step.at == LeaveAt::AwardScreen) {
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStep() == VS::StepAwardScreen; }));
            driver.Frame(60);
        } else if (step.at == LeaveAt::ClosingSlide) {
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStep() == VS::StepClosingSlide; }));
            driver.Frame(80); // beyond the middle: the saved reels fading back
        } else {
            ASSERT_TRUE(driver.WaitForIdle());
            EXPECT_FALSE(m->IsInFreeSpins());
        }
        break;
    }
    driver.Leave();
    // The reel shields' values are dealt as the pick starts (played at once when leaving before it):
    // the pick's own line tells them, and they are 1 to 5 total bets each.
    int64_t shields = 0;
    int picks = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string head = "Dev Mode: Brimmock shield pick paid ";
        if (line.compare(0, head.size(), head) != 0) continue;
        shields += std::stoll(line.substr(head.size()));
        ++picks;
    }
    EXPECT_EQ(picks, 1) << "one pick in the game";
    if (step.reelShields) {
        EXPECT_EQ(shields % 25, 0);
        EXPECT_GE(shields, 2 * 25);
        EXPECT_LE(shields, 2 * 125);
    } else {
        EXPECT_EQ(shields, 0);
    }
    const int64_t game = step.reelShields ? shields + 9 * QuietPays : 9 * QuietPays * 2;
    const std::vector<std::string>& log = driver.LogLines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Dev Mode: Brimmock free spins paid " + std::to_string(game)), 1);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TriggerPays + game - Lines) * cents);
    std::vector<uint8_t> record(VS::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VS::GameId, driver.PlayerId(), record.data(), VS::StatsRecordSize, false),
              VS::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one free game";
    EXPECT_EQ(LittleEndian::Get64(record, 96), static_cast<uint64_t>(game));
    EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(game));
    EXPECT_EQ(LittleEndian::Get64(record, 72), static_cast<uint64_t>(TriggerPays + game));
}

INSTANTIATE_TEST_SUITE_P(Steps, BrimmockLeavingTest,
                         testing::Values(Step{"TriggerShown", LeaveAt::TriggerShown, false},
                                         Step{"OpeningSlide", LeaveAt::OpeningSlide, false},
                                         Step{"FirstFreeSpinTurning", LeaveAt::FirstFreeSpinTurning, false},
                                         Step{"TopShieldPickWaiting", LeaveAt::PickWaiting, false},
                                         Step{"TopShieldRevealing", LeaveAt::TopShieldRevealing, false},
                                         Step{"SecondFreeSpinTurning", LeaveAt::SecondFreeSpinTurning, false},
                                         Step{"AwardScreen", LeaveAt::AwardScreen, false},
                                         Step{"ClosingSlide", LeaveAt::ClosingSlide, false},
                                         Step{"TopShieldsPlayedOut", LeaveAt::Never, false},
                                         Step{"ReelShieldsTriggerShown", LeaveAt::TriggerShown, true},
                                         Step{"ReelShieldsFadingIn", LeaveAt::ReelShieldsFadingIn, true},
                                         Step{"ReelShieldWaiting", LeaveAt::ReelShieldWaiting, true},
                                         Step{"ReelShieldRevealing", LeaveAt::ReelShieldRevealing, true},
                                         Step{"SecondReelShieldWaiting", LeaveAt::SecondReelShieldWaiting, true},
                                         Step{"ReelShieldsPlayedOut", LeaveAt::Never, true}),
                         StepName);

} // namespace
