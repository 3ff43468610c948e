// Leaving the Pantoric machine at each step pays what the player won or what is decided once, and
// records it once, as the normal end would. The ledgers, worked by hand from the strips
// (PantoricProbe.h), at 1 credit on 25 lines:
//   - a paid spin on OuterWilds: the full-reel wild pays 262;
//   - a paid spin on TriggerOnOuterWilds (its own lines pay nothing before the wild): 5 free spins, then
//     the restored reels with both outer reels wild pay 472. With no marks the free spins land on Orange
//     (95 each): 475 + 472 = 947. With the gem plan, free spin 1 throws two gems (reel 1 row 1 and reel 5
//     row 3), both raising the multiplier, aimed at reel 3 rows 1 and 3: (95 - 4 + 150) x 3 = 723; free
//     spins 2 to 5 pay 95 x 3: 723 + 1140 + 472 = 2335, the round 1863.
#include "machines/downloads/Pantoric/VideoSlotPantoric.h"

#include "PantoricProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace PantoricTesting;

namespace {

enum class LeaveAt {
    ReelsTurning,
    WildGrowing,
    TriggerShown,
    FirstFreeSpinTurning,
    GemsWaiting,
    OneGemAwarded,
    SecondFreeSpinTurning,
    WildGrowingAfterTheRound,
    Never,
};

struct Step {
    const char* name;
    LeaveAt at;
    bool paidSpinOnly; // the plan of OuterWilds (else TriggerOnOuterWilds)
    bool gems;         // the gem plan (else no marks)
};

void PrintTo(const Step& step, std::ostream* os) {
    *os << step.name;
}

std::string StepName(const testing::TestParamInfo<Step>& step) {
    return step.param.name;
}

class PantoricLeavingTest : public testing::TestWithParam<Step> {};

TEST_P(PantoricLeavingTest, PaysWhatIsWonOrDecidedOnceAndRecordsItOnce) {
    const Step& step = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    const int64_t balance = driver.RealBalanceOnDisk();
    auto* m = driver.Start<PantoricProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, Lines);
    m->marksOff = true;
    m->QueueStops(step.paidSpinOnly ? OuterWilds : TriggerOnOuterWilds);
    m->QueueStops(Orange, 5);
    m->QueueStops(Quiet, 10);
    if (step.gems) {
        m->queuedMarks.push_back({{0, 0}, {4, 2}});
        m->aims.push_back({0, 1, GemAwardMultiplier, 2, 1});
        m->aims.push_back({4, 3, GemAwardMultiplier, 2, 3});
    }
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->DoCommand(CommandPlay);
    const int64_t round = step.paidSpinOnly ? 0 : step.gems ? 723 + 4 * 95 * 3 : 5 * OrangePays;
    const int64_t won = step.paidSpinOnly ? OuterWildsPays : round + 472;

    const int inGameBonus = m->GetFeaturePhases().inGameBonus;
    switch (step.at) {
    case LeaveAt::ReelsTurning:
        driver.Frame(3);
        ASSERT_EQ(m->GetPhase(), PhaseSpinning);
        break;
    case LeaveAt::WildGrowing:
    case LeaveAt::WildGrowingAfterTheRound:
        ASSERT_TRUE(FramesUntil(driver, [&] { return !m->IsInFreeSpins() && m->GetInGameBonusStep() == 2; }));
        driver.Frame(3);
        ASSERT_EQ(m->GetInGameBonusStep(), 2);
        break;
    case LeaveAt::TriggerShown:
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
        break;
    case LeaveAt::FirstFreeSpinTurning:
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsInFreeSpins() && m->GetPhase() == PhaseSpinning; }));
        break;
    case LeaveAt::GemsWaiting:
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetInGameBonusStep() == 3; }));
        ASSERT_EQ(m->GetGemThrow(0, 1).state, GemWaiting);
        break;
    case LeaveAt::OneGemAwarded:
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetGemThrow(0, 1).state == GemAwarded; }));
        ASSERT_NE(m->GetGemThrow(4, 3).state, GemAwarded);
        ASSERT_EQ(m->GetPhase(), inGameBonus);
        ASSERT_EQ(m->GetMultiplier(), 2);
        break;
    case LeaveAt::SecondFreeSpinTurning:
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->SpinsPrepared() == 3 && m->GetPhase() == PhaseSpinning; }));
        break;
    case LeaveAt::Never:
        ASSERT_TRUE(driver.WaitForIdle());
        break;
    }
    driver.Leave();
    const std::vector<std::string>& log = driver.LogLines();
    if (!step.paidSpinOnly) {
        EXPECT_EQ(std::count(log.begin(), log.end(), "Dev Mode: Pantoric free spins paid " + std::to_string(round)), 1);
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "Dev Mode: Pantoric full-reel wild paid " +
                                                     std::to_string(step.paidSpinOnly ? OuterWildsPays : 472)),
              1);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - Lines) * cents);
    std::vector<uint8_t> record(VideoSlotPantoric::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotPantoric::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotPantoric::StatsRecordSize, false),
              VideoSlotPantoric::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(LittleEndian::Get64(record, 72), static_cast<uint64_t>(won));
    EXPECT_EQ(LittleEndian::Get32(record, 88), step.paidSpinOnly ? 0u : 1u) << "the rounds";
    EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(round));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PantoricLeavingTest,
    testing::Values(Step{"PaidSpinReelsTurning", LeaveAt::ReelsTurning, true, false},
                    Step{"PaidSpinWildGrowing", LeaveAt::WildGrowing, true, false},
                    Step{"PaidSpinPlayedOut", LeaveAt::Never, true, false},
                    Step{"TriggerReelsTurning", LeaveAt::ReelsTurning, false, false},
                    Step{"TriggerShown", LeaveAt::TriggerShown, false, false},
                    Step{"FirstFreeSpinTurning", LeaveAt::FirstFreeSpinTurning, false, false},
                    Step{"WildGrowingAfterTheRound", LeaveAt::WildGrowingAfterTheRound, false, false},
                    Step{"GemsWaiting", LeaveAt::GemsWaiting, false, true},
                    Step{"OneGemAwarded", LeaveAt::OneGemAwarded, false, true},
                    Step{"SecondFreeSpinTurning", LeaveAt::SecondFreeSpinTurning, false, true},
                    Step{"GemRoundPlayedOut", LeaveAt::Never, false, true}),
    StepName);

} // namespace

namespace {

// What one run of the gem plan paid: the balance on disk and the free spins' total in the log.
struct GemRun {
    int64_t balance = 0;
    std::string freeSpinsPaid;
};

// The gem plan's first free spin (two gems thrown, their awards, targets and flights drawn), the
// spins after it drawn as well. At the gem throw's first frame the player leaves, or switches the
// insta-spin on, plays on to the end of the round and leaves.
GemRun LeaveOrPlayOnFromTheGemThrow(bool playOn) {
    GemRun run;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PantoricProbe>();
    if (!driver.Load() || !driver.Insert("20")) return run;
    m->SetBetAndLines(1, Lines);
    m->QueueStops(TriggerOnOuterWilds);
    m->QueueStops(Orange);
    m->queuedMarks.push_back({{0, 0}, {4, 2}});
    m->DoCommand(CommandPlay);
    if (!FramesUntil(driver, [&] { return m->GetInGameBonusStep() == 3; })) return run;
    if (m->GetGemThrow(0, 1).state != GemWaiting || m->GetGemThrow(4, 3).state != GemWaiting) return run;
    if (playOn) {
        m->SetInstaSpin(true);
        // The insta-spin ends the throw under way as leaving would, in one frame.
        driver.Frame();
        EXPECT_NE(m->GetPhase(), m->GetFeaturePhases().inGameBonus) << "the gem throw is still under way";
        EXPECT_EQ(m->GetGemThrow(4, 3).state, GemAwarded);
        // Back on the reels after the round (the restored reels' full-reel wild played too): the
        // insta-spin off, so that it spins no more.
        if (!FramesUntil(driver, [&] {
                return !m->IsInFreeSpins() && m->GetPhase() == PhaseShowingWin && m->GetInGameBonusStep() == 0 &&
                       m->IsFullReelWildShown();
            }))
            return run;
        m->SetInstaSpin(false);
        if (!driver.WaitForIdle()) return run;
    }
    driver.Leave();
    run.balance = driver.RealBalanceOnDisk();
    for (const std::string& line : driver.LogLines())
        if (line.rfind("Dev Mode: Pantoric free spins paid ", 0) == 0) run.freeSpinsPaid += line + "\n";
    return run;
}

} // namespace

TEST(PantoricLeavingGemThrowTest, LeavingDuringTheGemThrowPaysWhatTheInstaSpinSwitchedOnThenPays) {
    const GemRun left = LeaveOrPlayOnFromTheGemThrow(false);
    const GemRun played = LeaveOrPlayOnFromTheGemThrow(true);
    ASSERT_FALSE(left.freeSpinsPaid.empty()) << "leaving did not reach the gem throw or pay the round";
    ASSERT_FALSE(played.freeSpinsPaid.empty()) << "playing on did not reach the gem throw or end the round";
    EXPECT_EQ(left.freeSpinsPaid, played.freeSpinsPaid);
    EXPECT_EQ(left.balance, played.balance);
}
