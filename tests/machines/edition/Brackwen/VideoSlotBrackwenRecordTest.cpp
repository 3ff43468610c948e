// The Brackwen machine's 112-byte statistics record: the shared one-feature merge and bonus page
// registered for it, the bonus block written after a round, and damaged or odd-sized files.
#include "machines/edition/Brackwen/VideoSlotBrackwen.h"

#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "machines/edition/Brackwen/BrackwenProbe.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

// The highest field these tests touch, the 64-bit total at offset 104, ends exactly at this size,
// so a smaller value would make those reads and writes run past the buffers.
constexpr int Size = 112;

} // namespace

TEST(VideoSlotBrackwenRecordTest, StartUpRegistersTheSharedMergeAndBonusPage) {
    ExpectRegisteredAtStartUp(VideoSlotBrackwen::GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
    // The layout table's merge for 265 adds the counts and totals and keeps the larger largest win.
    std::vector<uint8_t> stored(Size, 0);
    std::vector<uint8_t> session(Size, 0);
    Put32(stored, 0, 40);
    Put32(session, 0, 2);
    Put32(stored, 88, 3);
    Put32(session, 88, 1);
    // The session's win is the larger one here, so 900 is expected at 96: adding would give 1600
    // and keeping the stored value 700. The totals at 104 do add up, 1500 + 900 = 2400.
    Put64(stored, 96, 700);
    Put64(session, 96, 900);
    Put64(stored, 104, 1500);
    Put64(session, 104, 900);
    // The merge writes into its first argument, so it works on a copy and `stored` stays unchanged
    // for the direct merge below.
    std::vector<uint8_t> byTable = stored;
    ASSERT_TRUE(MergeStatsForGame(VideoSlotBrackwen::GameId, byTable.data(), session.data()));
    EXPECT_EQ(Get32(byTable, 0), 42u);
    EXPECT_EQ(Get32(byTable, 88), 4u);
    EXPECT_EQ(Get64(byTable, 96), 900u);
    EXPECT_EQ(Get64(byTable, 104), 2400u);
    std::vector<uint8_t> direct = stored;
    MergeOneFeatureStats(direct.data(), session.data());
    // Comparing whole records also covers the bytes that have no expectation of their own above.
    EXPECT_EQ(byTable, direct);
}

TEST(VideoSlotBrackwenRecordTest, ARoundIsWrittenIntoTheBonusBlock) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<BrackwenProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetFeatureWinTotal(340);
    m->SetPicksMade(6);
    m->RecordBonusStats();
    // The second round wins less than the first, which tells the two fields apart: the largest win
    // stays 340 while the total grows to 340 + 120 = 460.
    m->SetFeatureWinTotal(120);
    m->RecordBonusStats();
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotBrackwen::GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 340u);
    EXPECT_EQ(Get64(record, 104), 460u);
    // The round count is held twice, as 32 bits at 88 and as this single byte at 80, and both must
    // agree.
    EXPECT_EQ(record[80], 2);
    // The counter comes back on the next visit.
    auto* again = driver.Start<BrackwenProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(again->BonusRounds(), 2);
}

TEST(VideoSlotBrackwenRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<BrackwenProbe>(VideoSlotBrackwen::GameId, Size, 2650u, 88,
                                                  [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
                                                      // The callback adds a check for the bad denomination
                                                      // case alone; other cases pass through it without
                                                      // one.
                                                      if (c.badDenomination) {
                                                          EXPECT_EQ(Get32(written, 88), 5u)
                                                              << "the stored rounds survive";
                                                      }
                                                  });
}
