// The Calloquin machine's 112-byte statistics record through the real store: the table's row (size, the
// shared one-feature merge and bonus page), a run written byte for byte at 88 with its triggering spin
// counted once at the run's end with the run's win, the page's rows and a "0" average before any run, a
// session merged into the stored record, each money world's own record and denomination at offset 64,
// damaged or odd-sized files, and the machine made at start-up.
#include "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/CalloquinRemastered/CalloquinProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace CalloquinTesting;

namespace {

constexpr int GameId = 36;
constexpr int Size = 112;
constexpr int64_t RealRun = 2643;  // RunStops' run with one spy, Real World
constexpr int64_t DreamRun = 3107; // the same stops in the Dream World (reel 1 row 3 a Gun)

HeadlessMachineDriver::Options RunOptions() {
    return HeadlessOptions::Undrawn().Developer().FrameMs(50);
}

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

} // namespace

TEST(VideoSlotCalloquinRemasteredRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<CalloquinProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Two runs of 2643 at a total bet of 20 (the denomination of index 0). While a run lasts its spin is
// not counted; at its end the spin counts once with the whole run's win: 2 spins, 2 winning, 2 high wins
// (250 to 3499 credits), 5286 credits won. The block at 88: rounds 2, reserved 0,
// largest 2643 (0xA53), total 5286 (0x14A6); byte 80 untouched; the page's rows.
TEST(VideoSlotCalloquinRemasteredRecordTest, ARunIsRecordedAtItsEndWithItsSpinCountedOnce) {
    HeadlessMachineDriver driver(RunOptions());
    auto* m = driver.Start<CalloquinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = m->GetDenominationValue();
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(m->PlayOneSpyRun(driver));
        const std::vector<uint8_t> session = m->SessionBytes();
        EXPECT_EQ(Get32(session, 0), static_cast<uint32_t>(run + 1)) << "spins";
        EXPECT_EQ(Get32(session, 32), static_cast<uint32_t>(run + 1)) << "winning spins";
        EXPECT_EQ(Get32(session, 52), static_cast<uint32_t>(run + 1)) << "high wins";
        EXPECT_EQ(Get64(session, 8), static_cast<uint64_t>(RealRun)) << "largest win";
        EXPECT_EQ(Get64(session, 16), static_cast<uint64_t>(20 * cents * (run + 1))) << "money bet";
        EXPECT_EQ(Get64(session, 24), static_cast<uint64_t>(RealRun * cents * (run + 1))) << "money won";
        EXPECT_EQ(Get64(session, 72), static_cast<uint64_t>(RealRun * (run + 1))) << "credits won";
    }
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {2, 0, 0, 0, 0,    0,    0, 0, 0x53, 0x0A, 0, 0,
                                           0, 0, 0, 0, 0xA6, 0x14, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(record[80], 0) << "the machine keeps no round counter of its own";
    const std::vector<std::string> tail = StatsPageTail(&BuildBonusStatsPage, record);
    ASSERT_GE(tail.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(tail.end() - 5, tail.end()),
              (std::vector<std::string>{" ", "Bonus Rounds:\t2", "Average Bonus Win:\t2643", "Largest Bonus Win:\t2643",
                                        "Total Bonus Winnings:\t5286"}));
}

// Before any run the page reads 0 rounds and a "0" average.
TEST(VideoSlotCalloquinRemasteredRecordTest, ThePageOfARecordWithoutRunsShowsAZeroAverage) {
    std::vector<uint8_t> record(Size, 0);
    const std::vector<std::string> tail = StatsPageTail(&BuildBonusStatsPage, record);
    ASSERT_GE(tail.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(tail.end() - 5, tail.end()),
              (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                        "Total Bonus Winnings:\t0"}));
}

// A run of the session merged into the stored record byte for byte.
TEST(VideoSlotCalloquinRemasteredRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<CalloquinProbe>(
        GameId, {RealRun},
        [](HeadlessMachineDriver& driver, CalloquinProbe& m) { ASSERT_TRUE(m.PlayOneSpyRun(driver)); }, RunOptions());
}

// Each money world brings its own stored record: its denomination and its strips (stop 12 as loaded).
TEST(VideoSlotCalloquinRemasteredRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<CalloquinProbe>(GameId, Size, [](const CalloquinProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 33), dream ? Gun : J);
        EXPECT_EQ(m.GetReelStrip(2, 16), dream ? Gun : Q);
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(m.GetReelStrip(r, 12), W) << "stop 12 reloaded with the strips";
    });
}

// A run played in the Dream World is recorded there, and only there.
TEST(VideoSlotCalloquinRemasteredRecordTest, ARunIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<CalloquinProbe>(
        GameId, Size, DreamRun,
        [](HeadlessMachineDriver& driver, CalloquinProbe& m) { ASSERT_TRUE(m.PlayOneSpyRun(driver)); }, RunOptions());
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1 at offset 64), an empty
// file and a denomination of 64: each loads with an index in range (0 for one out of range, the rest of
// that record kept), plays and writes a whole record back.
TEST(VideoSlotCalloquinRemasteredRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<CalloquinProbe> with;
    with.moreBadDenominations = {64};
    with.moreCases = {{"no bytes", {}}};
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (!c.badDenomination) return;
        EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        EXPECT_EQ(written[80], 7) << "the counter byte is kept as stored";
        EXPECT_EQ(Get32(written, 88), 5u);
        EXPECT_EQ(Get64(written, 104), 1234u);
    };
    ExpectDamagedRecordsLoadSafely<CalloquinProbe>(GameId, Size, 360u, with);
}

// Start-up builds the machine for 36 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotCalloquinRemasteredRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotCalloquinRemastered>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
