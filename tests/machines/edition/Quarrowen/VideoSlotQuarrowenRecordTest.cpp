// The Quarrowen machine's 136-byte statistics record: the two-feature merge and the machine's page
// registered for it, the page's order, the free-spin and bonus blocks written byte for byte, and
// damaged or odd-sized files.
#include "machines/edition/Quarrowen/VideoSlotQuarrowen.h"

#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"
#include "machines/edition/Quarrowen/QuarrowenProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int Size = 136;

} // namespace

TEST(VideoSlotQuarrowenRecordTest, StartUpRegistersTheTwoFeatureMergeAndTheMachinesPage) {
    ExpectRegisteredAtStartUp(VideoSlotQuarrowen::GameId, &MergeTwoFeatureStats, &VideoSlotQuarrowen::BuildStatsPage);
    EXPECT_EQ(GetStatsRecordSize(VideoSlotQuarrowen::GameId), Size);
    // The merge adds both blocks and keeps the larger largest wins.
    std::vector<uint8_t> stored(Size, 0);
    std::vector<uint8_t> session(Size, 0);
    Put32(stored, 0, 40);
    Put32(session, 0, 2);
    Put32(stored, 88, 3);
    Put32(session, 88, 1);
    Put64(stored, 96, 700);
    Put64(session, 96, 900);
    Put64(stored, 104, 1500);
    Put64(session, 104, 900);
    Put32(stored, 112, 5);
    Put32(session, 112, 2);
    Put64(stored, 120, 4000);
    Put64(session, 120, 300);
    Put64(stored, 128, 9000);
    Put64(session, 128, 500);
    ASSERT_TRUE(MergeStatsForGame(VideoSlotQuarrowen::GameId, stored.data(), session.data()));
    EXPECT_EQ(Get32(stored, 0), 42u);
    EXPECT_EQ(Get32(stored, 88), 4u);
    EXPECT_EQ(Get64(stored, 96), 900u);
    EXPECT_EQ(Get64(stored, 104), 2400u);
    EXPECT_EQ(Get32(stored, 112), 7u);
    EXPECT_EQ(Get64(stored, 120), 4000u);
    EXPECT_EQ(Get64(stored, 128), 9500u);
}

// The bonus block (112) before the free-spin block (88); no rounds print an average of "0".
TEST(VideoSlotQuarrowenRecordTest, ThePageShowsTheBonusBlockBeforeTheFreeSpins) {
    std::vector<uint8_t> record(Size, 0);
    SlotStatsRecord().ToBytes(record.data());
    EXPECT_EQ(
        StatsPageTail(VideoSlotQuarrowen::BuildStatsPage, record),
        (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                  "Total Bonus Winnings:\t0", " ", "Free Spin Rounds:\t0", "Average Free Spins Win:\t0",
                                  "Largest Free Spins Win:\t0", "Total Free Spins Winnings:\t0"}));
    Put32(record, 88, 3);
    Put64(record, 96, 700);
    Put64(record, 104, 1000);
    Put32(record, 112, 4);
    Put64(record, 120, 900);
    Put64(record, 128, 2001);
    EXPECT_EQ(StatsPageTail(VideoSlotQuarrowen::BuildStatsPage, record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t4", "Average Bonus Win:\t500", "Largest Bonus Win:\t900",
                                        "Total Bonus Winnings:\t2001", " ", "Free Spin Rounds:\t3",
                                        "Average Free Spins Win:\t333", "Largest Free Spins Win:\t700",
                                        "Total Free Spins Winnings:\t1000"}));
}

// A bonus round and a free-spin round written into the session and merged on leaving, byte for byte.
TEST(VideoSlotQuarrowenRecordTest, BonusAndFreeSpinRoundsAreWrittenIntoTheirBlocks) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 20);
    m->EnterBoatBonus();
    m->SetBonusState(VideoSlotQuarrowen::BonusResolving);
    m->ResolveBeamStop(0); // a save: 2 x 20
    m->PayAllTagsNow();
    m->RecordBonusRound();
    EXPECT_EQ(m->BonusRounds(), 1);
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotQuarrowen::GameId, driver.PlayerId(), record.data(), Size, false),
              Size);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 40u);
    EXPECT_EQ(Get64(record, 128), 40u);
    EXPECT_EQ(Get32(record, 88), 0u);
    EXPECT_EQ(Get64(record, 104), 0u);
    EXPECT_EQ(record[80], 1);
    // The counter comes back on the next visit.
    auto* again = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(again->BonusRounds(), 1);
}

TEST(VideoSlotQuarrowenRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<QuarrowenProbe>(VideoSlotQuarrowen::GameId, Size, 2680u, 112);
}

namespace {

size_t CountLines(const std::vector<std::string>& log, const std::string& start) {
    size_t n = 0;
    for (const std::string& line : log)
        if (line.rfind(start, 0) == 0) ++n;
    return n;
}

} // namespace

// The developer's repeating insta-spin plays both features by themselves (the lights as drawn, every
// spin kept, the bonus at once); each finished round lands in its block of the stored record.
TEST(VideoSlotQuarrowenRecordTest, InstaSpinRoundsOfBothFeaturesAreRecorded) {
    // A frame passes any wait of the features' phases
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(2500));
    driver.Host().SetKeepEvents(false);
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("500"));
    for (int i = 0; i < 10 && m->GetBetPerLine() != 1; ++i)
        m->DoCommand(CommandBetOne);
    for (int i = 0; i < 50 && m->GetLinesPlayed() != 20; ++i)
        m->DoCommand(CommandSelectLines);
    m->SetInstant(true);
    for (int i = 0; i < 200000; ++i) {
        const bool settled = (m->GetPhase() == PhaseShowingWin || m->GetPhase() == PhaseReady) && !m->IsInFreeSpins();
        if (settled && CountLines(driver.LogLines(), "Dev Mode: Quarrowen free spins paid ") >= 1 &&
            CountLines(driver.LogLines(), "Dev Mode: Quarrowen boat bonus paid ") >= 1)
            break;
        if (settled) {
            if (m->CanCollect()) m->DoCommand(CommandCollect);
            m->DoCommand(CommandPlay);
        } else {
            driver.Frame();
        }
    }
    m->SetInstant(false);
    ASSERT_TRUE(driver.WaitForIdle());
    const size_t freeSpinRounds = CountLines(driver.LogLines(), "Dev Mode: Quarrowen free spins paid ");
    const size_t bonusRounds = CountLines(driver.LogLines(), "Dev Mode: Quarrowen boat bonus paid ");
    EXPECT_GE(freeSpinRounds, 1u);
    EXPECT_GE(bonusRounds, 1u);
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotQuarrowen::GameId, driver.PlayerId(), record.data(), Size, false),
              Size);
    EXPECT_EQ(Get32(record, 88), freeSpinRounds);
    EXPECT_EQ(Get32(record, 112), bonusRounds);
    EXPECT_EQ(record[80], std::min<size_t>(freeSpinRounds + bonusRounds, 255));
}
