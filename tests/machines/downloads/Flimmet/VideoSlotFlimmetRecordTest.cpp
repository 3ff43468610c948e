// The Flimmet machine's 112-byte statistics record through the real store: the table's row (size,
// the shared one-feature merge and bonus page) and the start-up registration, drum circles collected and written byte
// for byte, a round that won nothing, merging into a stored record, each money world's own record, a second ending that
// writes nothing, and damaged or odd-sized files.
#include "machines/downloads/Flimmet/VideoSlotFlimmet.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StartUpRegistrationCheck.h"
#include "tests/machines/downloads/Flimmet/FlimmetProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 108;
constexpr int Size = 112;

// A drum circle opened as the engine opens it, won `credits` and collected by the last click.
void CollectDrumCircle(FlimmetProbe& m, int64_t credits) {
    m.EnterDrumCircle();
    m.SetBonusTotal(credits);
    m.SetBonusState(VideoSlotFlimmet::BonusFinished);
    m.Release();
}

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

} // namespace

TEST(VideoSlotFlimmetRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<FlimmetProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

TEST(VideoSlotFlimmetRecordTest, StartUpRegistersTheMachineWithTheOneFeatureMergeAndTheBonusPage) {
    ExpectRegisteredAtStartUp(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

TEST(VideoSlotFlimmetRecordTest, ARoundThatWonNothingCountsAndKeepsTheLargest) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    CollectDrumCircle(*m, 600);
    EXPECT_EQ(m->GetBonusState(), VideoSlotFlimmet::BonusIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->PendingWin(), 600) << "the bonus record is paid with the trigger's spin";
    ASSERT_TRUE(driver.WaitForIdle());
    CollectDrumCircle(*m, 0);
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    // Rounds 2, reserved 0, largest 600 (0x258), total 600.
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {2, 0, 0, 0, 0,    0,    0, 0, 0x58, 0x02, 0, 0,
                                           0, 0, 0, 0, 0x58, 0x02, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(Get32(record, 64), 0u) << "the denomination index";
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    ASSERT_GE(texts.size(), 5u);
    const std::vector<std::string> tail(texts.end() - 5, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" ", "Bonus Rounds:\t2", "Average Bonus Win:\t300",
                                              "Largest Bonus Win:\t600", "Total Bonus Winnings:\t600"}));
}

TEST(VideoSlotFlimmetRecordTest, ASessionMergesIntoTheStoredRecordAndASecondEndingWritesNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 64, 2); // the denomination index
    Put32(stored, 88, 3); // rounds
    Put64(stored, 96, 900);
    Put64(stored, 104, 1000);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<FlimmetProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    ASSERT_TRUE(driver.Insert("5"));
    CollectDrumCircle(*m, 250);
    ASSERT_TRUE(driver.WaitForIdle());
    m->EndStatsSession(false);
    std::vector<uint8_t> record = ReadRecord(driver);
    EXPECT_EQ(Get32(record, 88), 4u);
    EXPECT_EQ(Get64(record, 96), 900u) << "the stored largest stays larger";
    EXPECT_EQ(Get64(record, 104), 1250u);
    EXPECT_EQ(Get32(record, 64), 2u);
    // The session is over: ending it again writes nothing over a record changed since.
    Put32(record, 88, 77);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), record.data(), Size, false), 1);
    EXPECT_EQ(m->GetSessionStats(), nullptr);
    m->EndStatsSession(false);
    EXPECT_EQ(Get32(ReadRecord(driver), 88), 77u);
}

// Each money world brings its own stored record and denomination.
TEST(VideoSlotFlimmetRecordTest, AWorldSwitchBringsThatWorldsDenomination) {
    ExpectEachWorldBringsItsOwnRecord<FlimmetProbe>(GameId, Size, [](const FlimmetProbe&, bool) {});
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotFlimmetRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<FlimmetProbe>(
        GameId, Size, 80,
        [](HeadlessMachineDriver& driver, FlimmetProbe& m) {
            CollectDrumCircle(m, 80);
            ASSERT_TRUE(driver.WaitForIdle());
        });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file,
// 200 bytes and a denomination index of 64: each loads with an index in range (0 for one out of
// range, the rest of that record kept), plays (a drum circle included where byte 81 brings a
// guaranteed bonus) and writes a whole record back.
TEST(VideoSlotFlimmetRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<FlimmetProbe> with;
    with.moreBadDenominations = {64};
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    // A record whose byte 81 is 1 holds a guaranteed bonus (the 300 bytes of 1): the spin opens the
    // drum circle, played at once here.
    with.play = [](HeadlessMachineDriver& driver, FlimmetProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        ASSERT_TRUE(driver.MaxBet());
        for (int i = 0; i < 3000 && !driver.IsIdle() && !m.IsBonusRunning(); ++i)
            driver.Frame();
        if (m.IsBonusRunning()) m.PlayBonusAtOnce();
        ASSERT_TRUE(driver.WaitForIdle());
    };
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (!c.badDenomination) return;
        EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        EXPECT_EQ(Get32(written, 88), 5u);
        EXPECT_EQ(Get64(written, 104), 1234u);
    };
    ExpectDamagedRecordsLoadSafely<FlimmetProbe>(GameId, Size, 1080u, with);
}
