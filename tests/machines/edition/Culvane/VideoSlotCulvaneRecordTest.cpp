// The Culvane machine's 112-byte statistics record: its own page and the one-feature merge
// registered for game 277, a free-spin round written into the record, and damaged or odd-sized
// files.
#include "machines/edition/Culvane/VideoSlotCulvane.h"

#include "machines/edition/Culvane/CulvaneProbe.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

// The length of each whole record built, written or read below; the first test checks it against
// the size registered for the game.
constexpr int Size = 112;

// Only the raw pointer goes to the page builder, with no length, so the record passed in must hold
// all Size bytes.
std::vector<std::string> PageRows(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    VideoSlotCulvane::BuildStatsPage(record.data(), &lines, 1.0f, 1.0f, 1.0f, 1.0f);
    return lines.Texts();
}

} // namespace

TEST(VideoSlotCulvaneRecordTest, StartUpRegistersTheOneFeatureMergeAndTheMachinesPage) {
    ExpectRegisteredAtStartUp(VideoSlotCulvane::GameId, &MergeOneFeatureStats, &VideoSlotCulvane::BuildStatsPage);
    EXPECT_EQ(GetStatsRecordSize(VideoSlotCulvane::GameId), Size);
}

TEST(VideoSlotCulvaneRecordTest, ThePageShowsTheCommonRowsThenTheFreeSpins) {
    std::vector<uint8_t> record(Size, 0);
    std::vector<std::string> rows = PageRows(record);
    // Stops the test here on a shorter page, as rows.end() - 5 would otherwise point before the
    // first row.
    ASSERT_GE(rows.size(), 5u);
    const std::vector<std::string> empty(rows.end() - 5, rows.end());
    EXPECT_EQ(empty, (std::vector<std::string>{" ", "Free Spins Rounds:\t0", "Average Free Spins Win:\t0",
                                               "Largest Free Spins Win:\t0", "Total Free Spins Winnings:\t0"}));
    Put32(record, 88, 3);
    // Both amounts are above the 32-bit range, so a field cut to 32 bits would show on the page.
    // The average is 7000000001 / 3 = 2333333333.67, printed without its fraction.
    Put64(record, 96, 5000000000LL);
    Put64(record, 104, 7000000001LL);
    rows = PageRows(record);
    const std::vector<std::string> played(rows.end() - 4, rows.end());
    EXPECT_EQ(played, (std::vector<std::string>{"Free Spins Rounds:\t3", "Average Free Spins Win:\t2333333333",
                                                "Largest Free Spins Win:\t5000000000",
                                                "Total Free Spins Winnings:\t7000000001"}));
    // The common rows come first: the same as an 88-byte head alone prints.
    StatsPageLines head;
    // The writes above begin at offset 88, so the head read here is still all zero.
    SlotStatsRecord zero = SlotStatsRecord::FromBytes(record.data());
    AppendSlotStatsLines(&zero, &head, 1.0f, 1.0f, 1.0f, 1.0f);
    // The five extra rows are the blank one and the four free-spin rows.
    EXPECT_EQ(rows.size(), head.Lines().size() + 5);
}

TEST(VideoSlotCulvaneRecordTest, AFreeSpinRoundIsWrittenIntoTheRecordAndMergedIntoTheStoredOne) {
    HeadlessMachineDriver driver;
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 88, 2);
    Put64(stored, 96, 900);
    Put64(stored, 104, 1000);
    stored[80] = 4;
    // Stored before the machine starts, so that loading finds it: the four rounds in byte 80 are
    // expected back from BonusRounds below.
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotCulvane::GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->BonusRounds(), 4);
    ASSERT_TRUE(driver.Insert("5"));
    // The total has to be set before the round is ended, since the ending is what books it as one
    // round of 1200.
    m->SetFreeSpinTotal(1200);
    m->OnFreeSpinsEnded();
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotCulvane::GameId, driver.PlayerId(), record.data(), Size, false), Size);
    // Merged with the stored record: rounds 2 + 1 = 3, largest the greater of 900 and 1200,
    // winnings 1000 + 1200 = 2200.
    EXPECT_EQ(Get32(record, 88), 3u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 1200u);
    EXPECT_EQ(Get64(record, 104), 2200u);
    // Not a sum of two records: the machine loaded 4 and counted on to 5, where adding the stored
    // 4 again would give 9.
    EXPECT_EQ(record[80], 5);
}

TEST(VideoSlotCulvaneRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<CulvaneProbe>(VideoSlotCulvane::GameId, Size, 2770u, 88,
                                                 [](const DamagedRecordCase& c, const std::vector<uint8_t>&) {
                                                     // The page prints whatever the record held.
                                                     std::vector<uint8_t> page = c.bytes;
                                                     // Brings a short or long case to exactly Size bytes,
                                                     // filling with zeros or cutting the end, so the page
                                                     // builder does not read past the buffer.
                                                     page.resize(Size, 0);
                                                     EXPECT_FALSE(PageRows(page).empty());
                                                 });
}
