// The Cravennel machine's 136-byte statistics record through the real store: the table's row, the
// Puffer Bonus at 88 and the Bubble Spins at 112 written byte for byte, the machine's own page with its
// exact rows ("0" averages without rounds), a session merged keeping offset 64, each money world's own
// record and denomination, damaged or odd-sized files, and the start-up registration with its page.
#include "tests/machines/downloads/Cravennel/CravennelProbe.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace CravennelTesting;

namespace {

using V = VideoSlotCravennel;

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

std::vector<std::string> PageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    V::BuildStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    EXPECT_GE(texts.size(), 10u);
    return std::vector<std::string>(texts.end() - 10, texts.end());
}

// A Puffer Bonus opened on the trigger stops, its first puffer bursting at once for `bets` total bets.
void PlayPufferBonus(CravennelProbe& m, int bets) {
    m.ShowStops({25, 25, 25, 25, 25});
    m.OpenBonus();
    m.SetPufferSize(0, bets);
    m.PickWithLimit(0, 9);
    for (int step = 0; step < 2 * bets; ++step)
        m.Step();
    m.PopNow();
    m.Click();
}

} // namespace

TEST(VideoSlotCravennelRecordTest, TheTableRowIs136BytesWithTheTwoFeatureMerge) {
    ExpectTableRecordRow<CravennelProbe>(GameId, Size, &MergeTwoFeatureStats, nullptr);
}

TEST(VideoSlotCravennelRecordTest, ThePageNamesBothFeaturesAndAveragesByIntegerDivision) {
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 3);
    Put64(record, 96, 700);
    Put64(record, 104, 1201);
    Put32(record, 112, 2);
    Put64(record, 120, 720);
    Put64(record, 128, 725);
    EXPECT_EQ(PageTail(record),
              (std::vector<std::string>{" ", "Puffer Bonus Rounds:\t3", "Average Puffer Bonus Win:\t400",
                                        "Largest Puffer Bonus Win:\t700", "Total Puffer Bonus Winnings:\t1201", " ",
                                        "Bubble Spin Rounds:\t2", "Average Bubble Spin Win:\t362",
                                        "Largest Bubble Spin Win:\t720", "Total Bubble Spin Winnings:\t725"}));
    std::vector<uint8_t> empty(Size, 0);
    Put64(empty, 104, 77); // a total without rounds still averages "0"
    const std::vector<std::string> tail = PageTail(empty);
    EXPECT_EQ(tail[2], "Average Puffer Bonus Win:\t0");
    EXPECT_EQ(tail[7], "Average Bubble Spin Win:\t0");
}

// Each feature counts its rounds, largest and total in its own block of the session, byte for byte.
TEST(VideoSlotCravennelRecordTest, EachFeatureCountsInItsOwnBlock) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 3);
    PlayPufferBonus(*m, 4); // 4 total bets of 3
    ASSERT_TRUE(driver.WaitForIdle());
    m->SetPhase(PhaseReady);
    PlayPufferBonus(*m, 2);
    ASSERT_TRUE(driver.WaitForIdle());
    const uint8_t* session = m->GetSessionStats();
    ASSERT_NE(session, nullptr);
    const std::vector<uint8_t> bytes(session, session + Size);
    EXPECT_EQ(Get32(bytes, 88), 2u);
    EXPECT_EQ(Get32(bytes, 92), 0u);
    EXPECT_EQ(Get64(bytes, 96), 12u);
    EXPECT_EQ(Get64(bytes, 104), 18u);
    for (int at = 112; at < Size; ++at)
        EXPECT_EQ(bytes[static_cast<size_t>(at)], 0) << at;
    m->EndStatsSession(false);
    const std::vector<uint8_t> stored = ReadRecord(driver);
    EXPECT_EQ(Get32(stored, 88), 2u);
    EXPECT_EQ(Get64(stored, 104), 18u);
}

TEST(VideoSlotCravennelRecordTest, ASessionMergesIntoTheStoredRecordKeepingOffset64AndTheCounters) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 64, 2);
    stored[80] = 255;
    stored[84] = 4;
    Put32(stored, 88, 3);
    Put64(stored, 96, 900);
    Put64(stored, 104, 1000);
    Put32(stored, 112, 1);
    Put64(stored, 120, 50);
    Put64(stored, 128, 50);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<CravennelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 3);
    PlayPufferBonus(*m, 5); // 15 credits
    ASSERT_TRUE(driver.WaitForIdle());
    m->EndStatsSession(false);
    const std::vector<uint8_t> record = ReadRecord(driver);
    EXPECT_EQ(Get32(record, 88), 4u);
    EXPECT_EQ(Get64(record, 96), 900u);
    EXPECT_EQ(Get64(record, 104), 1015u);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(Get64(record, 128), 50u);
    EXPECT_EQ(Get32(record, 64), 2u);
    EXPECT_EQ(record[80], 255) << "the counter stays at 255";
    EXPECT_EQ(record[84], 4);
}

TEST(VideoSlotCravennelRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<CravennelProbe>(GameId, Size, [](const CravennelProbe& m, bool dream) {
        // Reel 1 stop 13: a zebra in the Real World, a wild in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 13), dream ? W : Zebra);
    });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file and
// 200 bytes: each loads with an index in range, plays and writes a whole record back.
TEST(VideoSlotCravennelRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<CravennelProbe> with;
    with.moreBadDenominations = {64};
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.markBadDenomination = [](std::vector<uint8_t>& record) {
        Put32(record, 112, 6);
        Put64(record, 128, 4321);
    };
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        EXPECT_EQ(written.size(), static_cast<size_t>(Size));
        if (!c.badDenomination) return;
        EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        EXPECT_EQ(Get32(written, 112), 6u);
        EXPECT_EQ(Get64(written, 128), 4321u);
    };
    ExpectDamagedRecordsLoadSafely<CravennelProbe>(GameId, Size, 2080u, with);
}

TEST(VideoSlotCravennelRecordTest, StartUpRegistersTheMachineWithItsOwnPage) {
    ExpectMachineMadeAtStartUp<VideoSlotCravennel>(GameId, &MergeTwoFeatureStats, &VideoSlotCravennel::BuildStatsPage,
                                                   [](VideoSlotCravennel& machine) {
                                                       EXPECT_EQ(machine.GetMachineName(), "VideoSlotCravennel");
                                                   });
}
