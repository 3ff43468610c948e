// The Didivizadev machine's 112-byte statistics record: the one-feature merge and the shared page
// registered for game 272, the page's rows, a free-spin round written and merged byte for byte, the
// money-world switch, and damaged or odd-sized files.
#include "machines/edition/Didivizadev/VideoSlotDidivizadev.h"

#include "machines/edition/Didivizadev/DidivizadevProbe.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int Size = 112;

std::vector<std::string> PageRows(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    BuildStatsPageFunction page = GetStatsPageFunction(VideoSlotDidivizadev::GameId);
    if (!page) page = VideoSlotDidivizadev::BuildStatsPage;
    page(record.data(), &lines, 1.0f, 1.0f, 1.0f, 1.0f);
    return lines.Texts();
}

} // namespace

TEST(VideoSlotDidivizadevRecordTest, StartUpRegistersTheMachineTheOneFeatureMergeAndTheSharedPage) {
    ExpectRegisteredAtStartUp(VideoSlotDidivizadev::GameId, &MergeOneFeatureStats,
                              &VideoSlotDidivizadev::BuildStatsPage);
}

TEST(VideoSlotDidivizadevRecordTest, ThePageEndsWithTheFreeSpinBlock) {
    std::vector<uint8_t> record(Size, 0);
    std::vector<std::string> rows = PageRows(record);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(rows.end() - 5, rows.end()),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t0", "Average Free Spins Win:\t0",
                                        "Largest Free Spins Win:\t0", "Total Free Spin Winnings:\t0"}));
    Put32(record, 88, 4);
    Put64(record, 96, 6000000000LL);
    Put64(record, 104, 9000000002LL);
    rows = PageRows(record);
    EXPECT_EQ(
        std::vector<std::string>(rows.end() - 4, rows.end()),
        (std::vector<std::string>{"Free Spin Rounds:\t4", "Average Free Spins Win:\t2250000000",
                                  "Largest Free Spins Win:\t6000000000", "Total Free Spin Winnings:\t9000000002"}));
}

TEST(VideoSlotDidivizadevRecordTest, AFreeSpinRoundIsWrittenIntoTheRecordByteForByte) {
    HeadlessMachineDriver driver;
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 88, 2);
    Put64(stored, 96, 900);
    Put64(stored, 104, 1000);
    stored[80] = 9;
    stored[81] = 0x5A; // kept as loaded
    stored[84] = 3;
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotDidivizadev::GameId, driver.PlayerId(), stored.data(), Size, false),
              1);
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->BonusRounds(), 9);
    ASSERT_TRUE(driver.Insert("5"));
    m->SetFreeSpinTotal(3000000000LL); // a round total past 32 bits' signed range
    m->OnFreeSpinsEnded();
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotDidivizadev::GameId, driver.PlayerId(), record.data(), Size, false),
              Size);
    EXPECT_EQ(Get32(record, 88), 3u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 3000000000ULL);
    EXPECT_EQ(Get64(record, 104), 3000001000ULL);
    EXPECT_EQ(record[80], 10);
    EXPECT_EQ(record[81], 0x5A);
    EXPECT_EQ(record[84], 3);
}

TEST(VideoSlotDidivizadevRecordTest, SwitchingTheMoneyWorldReadsThatWorldsRecordAndStrips) {
    HeadlessMachineDriver driver;
    std::vector<uint8_t> real(Size, 0);
    std::vector<uint8_t> dream(Size, 0);
    Put32(real, 64, 2);
    real[80] = 4;
    Put32(dream, 64, 5);
    dream[80] = 11;
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotDidivizadev::GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotDidivizadev::GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<DidivizadevProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    EXPECT_EQ(m->BonusRounds(), 4);
    EXPECT_EQ(m->GetReelStrip(0, 18), 4); // CandySquare in the Real World
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    EXPECT_EQ(m->BonusRounds(), 11);
    EXPECT_EQ(m->GetReelStrip(0, 18), 10); // a Wild in the Dream World
}

TEST(VideoSlotDidivizadevRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<DidivizadevProbe>(VideoSlotDidivizadev::GameId, Size, 2720u, 88,
                                                     [](const DamagedRecordCase& c, const std::vector<uint8_t>&) {
                                                         std::vector<uint8_t> page = c.bytes;
                                                         page.resize(Size, 0);
                                                         EXPECT_FALSE(PageRows(page).empty());
                                                     });
}
