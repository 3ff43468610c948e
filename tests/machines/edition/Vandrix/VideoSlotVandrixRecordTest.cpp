// The Vandrix machine's 112-byte statistics record: the shared one-feature merge and bonus page
// registered for it, the bonus block written after a bonus game, and damaged or odd-sized files.
#include "machines/edition/Vandrix/VideoSlotVandrix.h"

#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "machines/edition/Vandrix/VandrixProbe.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

// The last field these tests touch, the 64-bit value at offset 104, ends exactly at byte 112.
constexpr int Size = 112;

} // namespace

TEST(VideoSlotVandrixRecordTest, StartUpRegistersTheSharedMergeAndBonusPage) {
    ExpectRegisteredAtStartUp(VideoSlotVandrix::GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
    // The table's merge for 264 is the same one, byte for byte.
    std::vector<uint8_t> stored(Size, 0);
    std::vector<uint8_t> session(Size, 0);
    // The pairs make the merge rules visible: offsets 0, 88 and 104 add up (40 + 2 = 42, 3 + 1 =
    // 4, 1500 + 900 = 2400), while offset 96 keeps the larger of 700 and 900.
    Put32(stored, 0, 40);
    Put32(session, 0, 2);
    Put32(stored, 88, 3);
    Put32(session, 88, 1);
    Put64(stored, 96, 700);
    Put64(session, 96, 900);
    Put64(stored, 104, 1500);
    Put64(session, 104, 900);
    std::vector<uint8_t> byTable = stored;
    ASSERT_TRUE(MergeStatsForGame(VideoSlotVandrix::GameId, byTable.data(), session.data()));
    EXPECT_EQ(Get32(byTable, 0), 42u);
    EXPECT_EQ(Get32(byTable, 88), 4u);
    EXPECT_EQ(Get64(byTable, 96), 900u);
    EXPECT_EQ(Get64(byTable, 104), 2400u);
    // A merge writes into its first argument, so each of the two routes starts from its own copy
    // of the stored record.
    std::vector<uint8_t> direct = stored;
    MergeOneFeatureStats(direct.data(), session.data());
    EXPECT_EQ(byTable, direct);
}

TEST(VideoSlotVandrixRecordTest, ABonusGameIsWrittenIntoTheBonusBlock) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 25);
    m->ResetBonusCounters();
    m->PlacePiece(5, PieceQueen);
    m->DropPieceAt(2, 0);
    for (const BonusPiece& p : m->GetPieces())
        m->PayPiece(const_cast<BonusPiece&>(p));
    m->RecordBonusStats();
    // The machine is left before the record is read, so the checks below see what the statistics
    // store holds and not the machine's own counters.
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotVandrix::GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get32(record, 92), 0u);
    // After a single game the best win at 96 and the running total at 104 must be the same 75
    // credits.
    EXPECT_EQ(Get64(record, 96), 75u);
    EXPECT_EQ(Get64(record, 104), 75u);
    // This counter is one byte wide, unlike the 32-bit and 64-bit fields checked above.
    EXPECT_EQ(record[80], 1);
    // The counter comes back on the next visit.
    auto* again = driver.Start<VandrixProbe>();
    // The second visit uses the same driver, so it loads the record that the first visit left
    // behind.
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(again->BonusRounds(), 1);
}

TEST(VideoSlotVandrixRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<VandrixProbe>(VideoSlotVandrix::GameId, Size, 2640u);
}
