// The Bindlemar machine's 112-byte statistics record through the real store: the table's row (size, the
// shared one-feature merge and bonus page), the walk's counting (a walk winning nothing, a last step of
// 40 and a walk of 300), the page's rows and a "0" average before any walk, a walk's session merged into
// the stored record byte for byte, each money world's own record and denomination at offset 64, damaged
// or odd-sized files, and the machine made at start-up.
#include "machines/downloads/Bindlemar/VideoSlotBindlemar.h"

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
#include "tests/machines/downloads/Bindlemar/BindlemarProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace BindlemarTesting;

namespace BindlemarRecordTesting {

constexpr int GameId = 251;
constexpr int Size = 112;

HeadlessMachineDriver::Options RunOptions() {
    return HeadlessOptions::Drawn().Developer().FrameMs(50);
}

// $50 in, 1 credit on 20 lines, the scatter walk's stops with its mark, played frame by frame to its end.
bool PlayScatterWalk(HeadlessMachineDriver& driver, BindlemarProbe& m) {
    m.MarkOnly({ScatterWalkMark});
    m.SetBetAndLines(1, 20);
    m.QueueStops(ScatterWalkStops);
    if (!driver.Spin()) return false;
    m.LandSpin(driver);
    if (m.GetPhase() != PhaseInGameBonusTriggered) return false;
    return m.RunToEnd(driver);
}

} // namespace BindlemarRecordTesting

using namespace BindlemarRecordTesting;

TEST(VideoSlotBindlemarRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<BindlemarProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotBindlemar::StatsRecordSize);
}

// A walk that wins nothing: one losing spin (its bet once) and one walk of 0.
TEST(VideoSlotBindlemarRecordTest, AWalkWinningNothingCountsOneLosingSpinAndOneWalk) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BindlemarProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(2, 20);
    const int64_t cents = m->GetDenominationValue();
    m->RecordLastStep(0);
    m->RecordWalkEnd(0);
    const std::vector<uint8_t> s = m->SessionBytes();
    EXPECT_EQ(Get32(s, 0), 1u) << "spins";
    EXPECT_EQ(Get64(s, 16), static_cast<uint64_t>(40 * cents)) << "money bet";
    EXPECT_EQ(Get32(s, 32), 0u) << "winning spins";
    EXPECT_EQ(Get32(s, 36), 1u) << "losing spins";
    EXPECT_EQ(Get32(s, 44), 1u) << "longest loss streak";
    EXPECT_EQ(Get64(s, 72), 0u);
    EXPECT_EQ(Get32(s, 88), 1u) << "walks";
    EXPECT_EQ(Get64(s, 96), 0u);
    EXPECT_EQ(Get64(s, 104), 0u);
}

// A walk whose last evaluation wins 40 and whose total is 300: two winning spins, 340 credits won, one
// high win (the walk's 300) and one low win (the last step's 40), the spin's bet once.
TEST(VideoSlotBindlemarRecordTest, ALastStepOf40AndAWalkOf300AddTwoWinningSpinsAnd340) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BindlemarProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    const int64_t cents = m->GetDenominationValue();
    m->RecordLastStep(40);
    m->RecordWalkEnd(300);
    const std::vector<uint8_t> s = m->SessionBytes();
    EXPECT_EQ(Get32(s, 0), 1u) << "spins";
    EXPECT_EQ(Get64(s, 16), static_cast<uint64_t>(20 * cents)) << "money bet";
    EXPECT_EQ(Get32(s, 32), 2u) << "winning spins";
    EXPECT_EQ(Get32(s, 36), 0u) << "losing spins";
    EXPECT_EQ(Get32(s, 40), 1u) << "longest win streak: the walk's spin";
    EXPECT_EQ(Get32(s, 48), 1u) << "low wins";
    EXPECT_EQ(Get32(s, 52), 1u) << "high wins";
    EXPECT_EQ(Get32(s, 56), 0u) << "jackpot wins";
    EXPECT_EQ(Get64(s, 8), 300u) << "largest win";
    EXPECT_EQ(Get64(s, 24), static_cast<uint64_t>(340 * cents)) << "money won";
    EXPECT_EQ(Get64(s, 72), 340u) << "credits won";
    EXPECT_EQ(Get32(s, 88), 1u);
    EXPECT_EQ(Get64(s, 96), 300u);
    EXPECT_EQ(Get64(s, 104), 300u);
}

// The page over a record with two walks of 705 and 296 (1,001 over 2: 500), and a "0" average before any.
TEST(VideoSlotBindlemarRecordTest, ThePageShowsTheWalksAsBonusRounds) {
    std::vector<uint8_t> record(Size, 0);
    std::vector<std::string> tail = StatsPageTail(&BuildBonusStatsPage, record);
    ASSERT_GE(tail.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(tail.end() - 5, tail.end()),
              (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                        "Total Bonus Winnings:\t0"}));
    Put32(record, 88, 2);
    Put64(record, 96, 705);
    Put64(record, 104, 1001);
    tail = StatsPageTail(&BuildBonusStatsPage, record);
    ASSERT_GE(tail.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(tail.end() - 5, tail.end()),
              (std::vector<std::string>{" ", "Bonus Rounds:\t2", "Average Bonus Win:\t500", "Largest Bonus Win:\t705",
                                        "Total Bonus Winnings:\t1001"}));
}

// A played walk's session merged into the stored record byte for byte.
TEST(VideoSlotBindlemarRecordTest, AWalksSessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<BindlemarProbe>(
        GameId, {ScatterWalkTotal},
        [](HeadlessMachineDriver& driver, BindlemarProbe& m) { ASSERT_TRUE(PlayScatterWalk(driver, m)); },
        RunOptions());
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotBindlemarRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<BindlemarProbe>(GameId, Size, [](const BindlemarProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 24), dream ? W : J);
        EXPECT_EQ(m.GetReelStrip(4, 16), dream ? W : Ko);
    });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1 at offset 64), an empty
// file, a denomination of 64 and a 111-byte file: each loads with an index in range (0 for one out of
// range, the rest of that record kept), plays and writes a whole record back.
TEST(VideoSlotBindlemarRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<BindlemarProbe> with;
    with.moreBadDenominations = {64};
    with.moreCases = {{"no bytes", {}}};
    AppendRandomByteCases(with.moreCases, {111, 113}, 2511u);
    with.page = &BuildBonusStatsPage;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (!c.badDenomination) return;
        EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        EXPECT_EQ(written[80], 7) << "the counter byte is kept as stored";
        EXPECT_EQ(Get32(written, 88), 5u);
        EXPECT_EQ(Get64(written, 104), 1234u);
    };
    ExpectDamagedRecordsLoadSafely<BindlemarProbe>(GameId, Size, 251u, with);
}

// Start-up builds the machine for 251 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotBindlemarRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotBindlemar>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
