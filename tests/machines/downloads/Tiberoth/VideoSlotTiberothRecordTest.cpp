// The Tiberoth machine's 136-byte statistics record through the real store: its size in the layout
// table, its page (the fight's block at 88 as "Bonus", the special's at 112 as "In Game", "0"
// averages without rounds), rounds of each feature merged into what was stored byte for byte, the
// denomination of each money world, and damaged, short and long files.
#include "machines/downloads/Tiberoth/VideoSlotTiberoth.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Tiberoth/TiberothProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace TiberothTesting;

namespace {

constexpr int TiberothGameId = 120;
constexpr int TiberothSize = 136;

std::vector<std::string> TiberothPage(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotTiberoth::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotTiberothRecordTest, TheRecordSizeIsTheLayoutTables) {
    EXPECT_EQ(GetStatsRecordSize(TiberothGameId), TiberothSize);
    EXPECT_EQ(GetStatsRecordSize(TiberothGameId), VideoSlotTiberoth::StatsRecordSize);
}

TEST(VideoSlotTiberothRecordTest, ThePageShowsTheFightThenTheSpecialAfterTheCommonRows) {
    std::vector<uint8_t> record(TiberothSize, 0);
    EXPECT_EQ(
        TiberothPage(record),
        (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                  "Total Bonus Winnings:\t0", " ", "In Game Rounds:\t0", "Average In Game Win:\t0",
                                  "Largest In Game Win:\t0", "Total In Game Winnings:\t0"}));
    Put32(record, 88, 3);
    Put32(record, 92, 0xFFFFFFFFu); // not read
    Put64(record, 96, 1902);
    Put64(record, 104, 2945);
    Put32(record, 112, 2);
    Put64(record, 120, 5000000000LL);
    Put64(record, 128, 7000000001LL);
    EXPECT_EQ(TiberothPage(record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t3", "Average Bonus Win:\t981", "Largest Bonus Win:\t1902",
                                        "Total Bonus Winnings:\t2945", " ", "In Game Rounds:\t2",
                                        "Average In Game Win:\t3500000000", "Largest In Game Win:\t5000000000",
                                        "Total In Game Winnings:\t7000000001"}));
}

// Two fights (300 and 1,250) and one special (80) recorded in a session, merged into a stored record
// of one fight of 500 and two specials of 400 in all, largest 300.
TEST(VideoSlotTiberothRecordTest, RoundsOfEachFeatureAreMergedIntoTheirOwnBlockByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(TiberothSize, 0);
    Put32(stored, 64, 2);
    Put32(stored, 88, 1);
    Put64(stored, 96, 500);
    Put64(stored, 104, 500);
    Put32(stored, 112, 2);
    Put64(stored, 120, 300);
    Put64(stored, 128, 400);
    ASSERT_EQ(driver.Stats().WriteStats(TiberothGameId, driver.PlayerId(), stored.data(), TiberothSize, false), 1);
    auto* m = driver.Start<TiberothProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    ASSERT_TRUE(driver.Insert("5"));
    for (int64_t fight : {300, 1250}) {
        m->SetBonusTotal(fight);
        m->RecordBonusGameRound();
    }
    m->SetInGameTotal(80);
    m->RecordInGameBonusRound();
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 136u);
    EXPECT_EQ(Get32(session, 88), 2u);
    EXPECT_EQ(Get64(session, 96), 1250u);
    EXPECT_EQ(Get64(session, 104), 1550u);
    EXPECT_EQ(Get32(session, 112), 1u);
    EXPECT_EQ(Get64(session, 120), 80u);
    EXPECT_EQ(Get64(session, 128), 80u);
    driver.Leave();
    std::vector<uint8_t> record(TiberothSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(TiberothGameId, driver.PlayerId(), record.data(), TiberothSize, false),
              TiberothSize);
    EXPECT_EQ(Get32(record, 64), 2u);
    EXPECT_EQ(Get32(record, 88), 3u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 1250u);
    EXPECT_EQ(Get64(record, 104), 2050u);
    EXPECT_EQ(Get32(record, 112), 3u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 300u);
    EXPECT_EQ(Get64(record, 128), 480u);
}

TEST(VideoSlotTiberothRecordTest, EachMoneyWorldKeepsItsOwnDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<TiberothProbe>(
        TiberothGameId, TiberothSize,
        [](TiberothProbe& m, bool dream) {
            // Reel 1 stop 24: Snowman in the Real World, Wild in the Dream World.
            EXPECT_EQ(m.GetReelStrip(0, 24), dream ? W : Man);
        },
        3, 7);
}

TEST(VideoSlotTiberothRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<TiberothProbe> options;
    options.shortSize = 88;
    options.moreBadDenominations = {64};
    // The special's block of a record whose denomination is out of range is kept too.
    options.markBadDenomination = [](std::vector<uint8_t>& record) {
        Put32(record, 112, 2);
        Put64(record, 128, 99);
    };
    options.page = &VideoSlotTiberoth::BuildStatsPage;
    AppendRandomByteCases(options.moreCases, {0, 88, 135, 200}, 120u);
    options.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        std::vector<uint8_t> page = written;
        page.resize(TiberothSize, 0);
        EXPECT_EQ(TiberothPage(page).size(), 10u) << c.name;
        const int32_t index = static_cast<int32_t>(Get32(written, 64));
        EXPECT_GE(index, 0) << c.name;
        EXPECT_LE(index, 11) << c.name;
        if (c.badDenomination) {
            EXPECT_EQ(index, 0);
            EXPECT_EQ(Get32(written, 112), 2u);
            EXPECT_EQ(Get64(written, 128), 99u);
        }
    };
    ExpectDamagedRecordsLoadSafely<TiberothProbe>(TiberothGameId, TiberothSize, 120120u, options);
}

// Start-up builds the machine for 120 through the factory and registers the two-feature merge and the
// machine's own page.
TEST(VideoSlotTiberothRecordTest, StartUpRegistersTheMachineWithTheTwoFeatureMergeAndItsPage) {
    ExpectMachineMadeAtStartUp<VideoSlotTiberoth>(TiberothGameId, &MergeTwoFeatureStats,
                                                  &VideoSlotTiberoth::BuildStatsPage);
}
