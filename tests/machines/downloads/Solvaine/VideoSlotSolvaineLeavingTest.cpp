// Leaving the Solvaine machine at each step of a free-spin round pays the spin that started it and the
// round's total once, and records the round once, as its end would. The ledger, worked by hand from
// the strips (SolvaineProbe.h), at 1 credit on 20 lines: the trigger spin (Trigger) pays nothing and
// gives 10 spins; free spin 1 (FreeLanding) pays 15 and adds 10; free spin 2 (Partial) pays nothing,
// its pick re-spins reel 5 onto stop 3, completing the landing (10 more); every other free spin
// (Quiet) pays nothing. 31 spins in all, 15 credits won, 20 bet. A pick left waiting keeps the result;
// a re-spin left turning lands on its drawn stop and is checked as at its stop; free spins left are
// played at once, each kept as it lands.
#include "machines/downloads/Solvaine/VideoSlotSolvaine.h"

#include "SolvaineProbe.h"
#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

using namespace SolvaineTesting;

namespace {

enum class LeaveAt {
    TriggerShown,
    FirstFreeSpinTurning,
    FirstPickWaiting,
    SecondPickWaiting,
    RespinJustClicked,
    RespinTurning,
    FourthFreeSpinTurning,
    Never
};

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

class SolvaineLeavingTest : public testing::TestWithParam<Step> {};

// Every step ends in the same ledger, except leaving while the second pick waits: the re-spin is not
// chosen, so the landing stays incomplete and the round has 21 spins.
TEST_P(SolvaineLeavingTest, PaysTheSpinAndTheRoundOnceAndRecordsTheRoundOnce) {
    const Step& step = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    const int64_t balance = driver.RealBalanceOnDisk();
    SolvaineProbe* m = PlayTriggerSpin(driver, {FreeLanding, Partial});
    ASSERT_NE(m, nullptr);
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    auto respin = [&] {
        ASSERT_TRUE(UntilPick(driver, *m));
        m->PointAtKeep();
        m->Click();
        ASSERT_TRUE(UntilPick(driver, *m));
        ASSERT_EQ(m->SpinsPrepared(), 3);
        m->LandNextSpinsOn(Trigger);
        m->PointAtCell(4, 1);
        m->Click();
        ASSERT_EQ(m->GetPickState(), VideoSlotSolvaine::PickRespinning);
    };
    int spins = 31;
    switch (step.at) {
    case LeaveAt::TriggerShown:
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
        spins = 21; // the picks not made keep: Partial is never re-spun
        break;
    case LeaveAt::FirstFreeSpinTurning:
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins() && m->GetPhase() == PhaseSpinning; }));
        spins = 21;
        break;
    case LeaveAt::FirstPickWaiting:
        ASSERT_TRUE(UntilPick(driver, *m));
        spins = 21;
        break;
    case LeaveAt::SecondPickWaiting:
        ASSERT_TRUE(UntilPick(driver, *m));
        m->PointAtKeep();
        m->Click();
        ASSERT_TRUE(UntilPick(driver, *m));
        spins = 21;
        break;
    case LeaveAt::RespinJustClicked:
        respin();
        break;
    case LeaveAt::RespinTurning:
        respin();
        driver.Frame(30);
        ASSERT_EQ(m->GetPickState(), VideoSlotSolvaine::PickRespinning);
        ASSERT_NE(m->GetReel(4).motion, ReelIdle);
        break;
    case LeaveAt::FourthFreeSpinTurning:
        respin();
        ASSERT_TRUE(UntilPick(driver, *m));
        m->PointAtKeep();
        m->Click();
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->SpinsPrepared() == 5 && m->GetPhase() == PhaseSpinning; }));
        break;
    case LeaveAt::Never:
        respin();
        ASSERT_TRUE(KeepUntilTheRoundEnds(driver, *m));
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->GetCredits(), 20 * 100 / cents + FreeLandingPays - Lines);
        break;
    }
    int prepared = 0;
    m->keptSpinsPrepared = &prepared;
    driver.Leave();
    EXPECT_EQ(prepared, spins) << "the paid spin and every free spin, the added ones too";
    const std::vector<std::string>& log = driver.LogLines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Dev Mode: Solvaine free spins paid 15"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Dev Mode: Solvaine extra spins awarded: 10"), (spins - 11) / 10);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (FreeLandingPays - Lines) * cents);
    std::vector<uint8_t> record(VideoSlotSolvaine::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotSolvaine::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotSolvaine::StatsRecordSize, false),
              VideoSlotSolvaine::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(LittleEndian::Get64(record, 96), static_cast<uint64_t>(FreeLandingPays));
    EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(FreeLandingPays));
}

INSTANTIATE_TEST_SUITE_P(Steps, SolvaineLeavingTest,
                         testing::Values(Step{"TriggerShown", LeaveAt::TriggerShown},
                                         Step{"FirstFreeSpinTurning", LeaveAt::FirstFreeSpinTurning},
                                         Step{"FirstPickWaiting", LeaveAt::FirstPickWaiting},
                                         Step{"SecondPickWaiting", LeaveAt::SecondPickWaiting},
                                         Step{"RespinJustClicked", LeaveAt::RespinJustClicked},
                                         Step{"RespinTurning", LeaveAt::RespinTurning},
                                         Step{"FourthFreeSpinTurning", LeaveAt::FourthFreeSpinTurning},
                                         Step{"PlayedOut", LeaveAt::Never}),
                         StepName);

// A re-spin left before its reel stops lands on its drawn stop as the turning reel lands: its stop
// takes the bonus-landing sound from the generator as the turning reel's stop does (once: a reel left
// after its stop took nothing more), so the spins that leaving plays after it are the ones playing on
// would play. Free spin 2 (Partial) shows the free-spin symbol on reels 1 and 3; the re-spun reel 5
// lands it on stop 3, the third landing sound of the spin.
TEST(SolvaineLeavingRespin, LandsAtOnceDrawingWhatItsTurningStopDraws) {
    enum Run { PlayedOn, LeftAtTheClick, LeftAtItsStop, Runs };
    uint32_t nextDraw[Runs] = {};
    int32_t landingSounds[Runs] = {};
    for (int run = PlayedOn; run < Runs; ++run) {
        SCOPED_TRACE(run);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        SolvaineProbe* m = PlayTriggerSpin(driver, {FreeLanding, Partial});
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(UntilPick(driver, *m));
        m->PointAtKeep();
        m->Click();
        ASSERT_TRUE(UntilPick(driver, *m));
        ASSERT_EQ(m->FeatureStopSounds(), 2) << "reels 1 and 3 played their landing sounds";
        m->LandNextSpinsOn(Trigger);
        m->PointAtCell(4, 1);
        m->Click();
        ASSERT_EQ(m->GetPickState(), VideoSlotSolvaine::PickRespinning);
        if (run == PlayedOn) {
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPickState() != VideoSlotSolvaine::PickRespinning; }));
        } else {
            if (run == LeftAtItsStop) {
                ASSERT_TRUE(FramesUntil(driver, [&] {
                    const int32_t motion = m->GetReel(4).motion;
                    return motion == ReelBounceDownward || motion == ReelBounceUpward;
                }));
                ASSERT_EQ(m->FeatureStopSounds(), 3);
            }
            // Leaving: the pick ends at once.
            ASSERT_TRUE(m->PlayOwedFeatureAtOnce());
        }
        ASSERT_EQ(m->GetPickState(), VideoSlotSolvaine::PickIdle);
        ASSERT_TRUE(m->IsFreeSpinLandingInView());
        landingSounds[run] = m->FeatureStopSounds();
        nextDraw[run] = RandomUInt32();
        driver.Leave();
    }
    EXPECT_EQ(landingSounds[PlayedOn], 3) << "the re-spun reel's stop took its landing sound";
    for (int run : {LeftAtTheClick, LeftAtItsStop}) {
        EXPECT_EQ(landingSounds[run], landingSounds[PlayedOn]) << "left in run " << run;
        EXPECT_EQ(nextDraw[run], nextDraw[PlayedOn])
            << "leaving in run " << run << " drew other numbers than playing on";
    }
}

} // namespace
