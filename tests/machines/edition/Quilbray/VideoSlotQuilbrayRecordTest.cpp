// The Quilbray machine's 112-byte statistics record: the shared one-feature merge and bonus page
// registered for it, the record written byte for byte after a bonus round, a world switch that
// brings back that world's denomination and counters, and damaged or odd-sized files.
#include "machines/edition/Quilbray/VideoSlotQuilbray.h"

#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "machines/edition/Quilbray/QuilbrayProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <vector>

using namespace LittleEndian;

namespace {

constexpr int Size = 112;

} // namespace

TEST(VideoSlotQuilbrayRecordTest, StartUpRegistersTheSharedMergeAndBonusPage) {
    EXPECT_EQ(GetStatsRecordSize(VideoSlotQuilbray::GameId), Size);
    ExpectRegisteredAtStartUp(VideoSlotQuilbray::GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
    std::vector<uint8_t> stored(Size, 0);
    std::vector<uint8_t> session(Size, 0);
    Put32(stored, 88, 3);
    Put32(session, 88, 1);
    Put64(stored, 96, 700);
    Put64(session, 96, 900);
    Put64(stored, 104, 1500);
    Put64(session, 104, 900);
    ASSERT_TRUE(MergeStatsForGame(VideoSlotQuilbray::GameId, stored.data(), session.data()));
    EXPECT_EQ(Get32(stored, 88), 4u);
    EXPECT_EQ(Get64(stored, 96), 900u);
    EXPECT_EQ(Get64(stored, 104), 2400u);
}

TEST(VideoSlotQuilbrayRecordTest, ABonusRoundIsWrittenByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuilbrayProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t inserted = m->GetCredits();
    m->SetAutoPlay(true); // the bonus paid at once: 21 x 125 credits (a maximum bet)
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    for (int i = 0; i < 2000 && m->BonusRounds() == 0; ++i)
        driver.Frame();
    m->SetAutoPlay(false);
    ASSERT_TRUE(driver.WaitForIdle());
    const int64_t credits = m->GetCredits();
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotQuilbray::GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 0), 1u) << "one spin";
    EXPECT_EQ(record[80], 1);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 2625u);
    EXPECT_EQ(Get64(record, 104), 2625u);
    // Credits won (offset 72): everything above what was left after the one bet of 125.
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), credits - (inserted - 125));
    // The counter comes back on the next visit.
    auto* again = driver.Start<QuilbrayProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(again->BonusRounds(), 1);
}

TEST(VideoSlotQuilbrayRecordTest, AWorldSwitchRestoresThatWorldsDenominationAndCounters) {
    HeadlessMachineDriver driver;
    std::vector<uint8_t> real(Size, 0);
    Put32(real, 64, 3);
    real[80] = 9;
    std::vector<uint8_t> dream(Size, 0);
    Put32(dream, 64, 7);
    dream[80] = 2;
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotQuilbray::GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotQuilbray::GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<QuilbrayProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->BonusRounds(), 9);
    ASSERT_TRUE(m->CanSwitchMoneyWorld());
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 7);
    EXPECT_EQ(m->BonusRounds(), 2);
    EXPECT_EQ(m->GetReelStrip(0, 33), 12) << "the Dream World's strips";
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->BonusRounds(), 9);
}

TEST(VideoSlotQuilbrayRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<QuilbrayProbe>(VideoSlotQuilbray::GameId, Size, 2700u);
}
