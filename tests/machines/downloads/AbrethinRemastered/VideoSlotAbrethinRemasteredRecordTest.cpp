// VideoSlotAbrethinRemastered's 88-byte statistics record: the table's row with the base-only merge and
// the plain page, the machine made at start-up, a session written and merged into the stored record, each
// money world's own record and strips, and damaged or odd-sized files.
#include "machines/downloads/AbrethinRemastered/VideoSlotAbrethinRemastered.h"

#include "progress/SlotStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsRecordLayouts.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/AbrethinRemastered/AbrethinProbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace AbrethinTesting;
using namespace LittleEndian;

namespace {

constexpr int GameId = 38;
constexpr int Size = 88;

// One paid spin on the fixed-stops table's Real World stops 41, 12, 11, 46, 29 (reels 2, 3 and 4 at the
// probe's x3, x1, x2): 525 credits a credit bet on the line, 25 lines.
void PlayFixedSpin(HeadlessMachineDriver& driver, AbrethinProbe* m, int bet) {
    m->SetBetAndLines(bet, 25);
    m->LandNextSpinsOn({41, 12, 11, 46, 29});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(driver.WaitForIdle());
}

} // namespace

TEST(VideoSlotAbrethinRemasteredRecordTest, TheTableRowIsTheBaseOnlyRecordWithThePlainPage) {
    ExpectTableRecordRow<AbrethinProbe>(GameId, Size, &MergeBaseOnlyStats, &BuildPlainStatsPage);
    // The page is the common rows and nothing after them.
    std::vector<uint8_t> record(Size, 0);
    SlotStatsRecord().ToBytes(record.data());
    Put32(record, 0, 12);
    EXPECT_TRUE(StatsPageTail(GetStatsPageFunction(GameId), record).empty());
}

TEST(VideoSlotAbrethinRemasteredRecordTest, StartUpMakesTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotAbrethinRemastered>(GameId, &MergeBaseOnlyStats, &BuildPlainStatsPage);
}

// Two sessions of one paid spin each (525 credits at 1 a line, 1,050 at 2) merged into the stored record.
TEST(VideoSlotAbrethinRemasteredRecordTest, SessionsAreMergedIntoTheStoredRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<AbrethinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int index = m->GetDenominationIndex();
    const int64_t cents = DenominationValues[index];
    PlayFixedSpin(driver, m, 1);
    ASSERT_TRUE(driver.CashOut());
    std::vector<uint8_t> record = ReadAbrethinRecord(driver);
    EXPECT_EQ(Get32(record, 0), 1u);                                 // spins with a bet
    EXPECT_EQ(Get64(record, 8), 525u);                               // largest win, credits
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 16)), 25 * cents);  // money bet
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 24)), 525 * cents); // money won
    EXPECT_EQ(Get32(record, 32), 1u);                                // winning spins
    EXPECT_EQ(static_cast<int32_t>(Get32(record, 64)), index);
    EXPECT_EQ(Get64(record, 72), 525u); // credits won
    for (int at = 80; at < Size; ++at)
        EXPECT_EQ(record[static_cast<size_t>(at)], 0) << at << ": no bonus counter";
    ASSERT_TRUE(driver.Insert("50"));
    PlayFixedSpin(driver, m, 2);
    ASSERT_TRUE(driver.CashOut());
    record = ReadAbrethinRecord(driver);
    EXPECT_EQ(Get32(record, 0), 2u);
    EXPECT_EQ(Get64(record, 8), 1050u) << "the larger largest win";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 16)), 75 * cents);
    EXPECT_EQ(Get64(record, 72), 1575u);
    EXPECT_EQ(Get32(record, 32), 2u);
}

// Each world brings its own record's denomination and its own strips (reel 2's stop 20 a Wild in the
// Dream World only).
TEST(VideoSlotAbrethinRemasteredRecordTest, EachMoneyWorldBringsItsOwnRecordAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<AbrethinProbe>(GameId, Size, [](AbrethinProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(1, 20), dream ? W : Dragon);
        EXPECT_EQ(m.GetReelStrip(3, 27), dream ? W : Tiger);
    });
}

// Random bytes, short and long files, and a denomination index of 12 or -1 (which opens at 0, the rest of
// the record kept) load safely; the record written back is whole.
TEST(VideoSlotAbrethinRemasteredRecordTest, DamagedAndOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<AbrethinProbe> with;
    with.shortSize = 60;
    with.page = &BuildPlainStatsPage;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        EXPECT_EQ(written.size(), static_cast<size_t>(Size));
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
            EXPECT_EQ(written[80], 7) << "the counter bytes kept as stored";
        }
    };
    ExpectDamagedRecordsLoadSafely<AbrethinProbe>(GameId, Size, 38, with);
}
