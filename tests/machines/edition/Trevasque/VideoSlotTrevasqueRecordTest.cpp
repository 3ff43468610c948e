// The Trevasque machine's 112-byte statistics record: the shared one-feature merge and bonus page
// registered for it, the bonus block written after a board bonus, and damaged or odd-sized files.
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"

#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "machines/edition/Trevasque/TrevasqueProbe.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

// Size of the zero-filled buffers below; the highest field checked, at offset 104, is 64 bits wide
// and so ends exactly at byte 112.
constexpr int Size = 112;

} // namespace

TEST(VideoSlotTrevasqueRecordTest, StartUpRegistersTheMachineWithTheSharedMergeAndBonusPage) {
    ExpectRegisteredAtStartUp(VideoSlotTrevasque::GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
    std::vector<uint8_t> stored(Size, 0);
    std::vector<uint8_t> session(Size, 0);
    // The inputs tell adding from keeping the larger: the counts at 0 and 88 add up (40 + 2, 3 +
    // 1), offset 96 keeps the larger of 700 and 900, where a sum would give 1600, and offset 104
    // adds 1500 + 900.
    Put32(stored, 0, 40);
    Put32(session, 0, 2);
    Put32(stored, 88, 3);
    Put32(session, 88, 1);
    Put64(stored, 96, 700);
    Put64(session, 96, 900);
    Put64(stored, 104, 1500);
    Put64(session, 104, 900);
    std::vector<uint8_t> byTable = stored;
    // The merge writes its result into the first record passed.
    ASSERT_TRUE(MergeStatsForGame(VideoSlotTrevasque::GameId, byTable.data(), session.data()));
    EXPECT_EQ(Get32(byTable, 0), 42u);
    EXPECT_EQ(Get32(byTable, 88), 4u);
    EXPECT_EQ(Get64(byTable, 96), 900u);
    EXPECT_EQ(Get64(byTable, 104), 2400u);
}

TEST(VideoSlotTrevasqueRecordTest, BoardBonusesAreWrittenIntoTheBonusBlock) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 20);
    // The larger total comes first, so a best value that merely followed the last bonus would read
    // 40 instead of 75.
    for (int64_t total : {75, 40}) {
        // A bonus settles only once, so each total needs a new start, and the total is set after
        // it.
        m->StartInGameBonus();
        // With no ring on the trigger line the multiplier is 1, and the totals are recorded as
        // set.
        m->ClearRings();
        m->SetBonusTotal(total);
        m->SettleBoardBonus();
    }
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    // The buffer starts zeroed, so the returned size is what tells a full read from a failed one.
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotTrevasque::GameId, driver.PlayerId(), record.data(), Size, false),
              Size);
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 75u);
    // The sum of both bonuses, 75 + 40.
    EXPECT_EQ(Get64(record, 104), 115u);
    // Byte 80 holds the bonus counter that BonusRounds() returns after the next load.
    EXPECT_EQ(record[80], 2);
    auto* again = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(again->BonusRounds(), 2) << "the counter comes back on the next visit";
}

TEST(VideoSlotTrevasqueRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<TrevasqueProbe>(VideoSlotTrevasque::GameId, Size, 2660u, 88,
                                                   [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
                                                       // Only the case with a bad denomination checks the
                                                       // total at offset 104 here.
                                                       if (c.badDenomination) {
                                                           EXPECT_EQ(Get64(written, 104), 1234u)
                                                               << "the bonus block is kept";
                                                       }
                                                   });
}
