// The Sivvermoor machine's 112-byte statistics record through the real store: the table's row (size, the
// shared one-feature merge and bonus page), jury bonuses played and written byte for byte at 88 with the
// page's bonus rows, merging into a stored record, each money world's own record and denomination,
// damaged or odd-sized files, and the registration at start-up.
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Sivvermoor/SivvermoorProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace SivvermoorTesting;

namespace {

constexpr int GameId = 259;
constexpr int Size = 112;

std::vector<std::string> PageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    if (texts.size() < 4) return texts;
    return std::vector<std::string>(texts.end() - 4, texts.end());
}

// A jury bonus at `bet` a line on 25 lines whose first case no juror agrees with: 3 x 25 x bet.
void PlayBonus(HeadlessMachineDriver& driver, SivvermoorProbe& m, int bet) {
    m.SetBetAndLines(bet, 25);
    ASSERT_TRUE(PlayNoMajorityBonus(driver, m));
    ASSERT_TRUE(driver.WaitForIdle());
}

} // namespace

TEST(VideoSlotSivvermoorRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<SivvermoorProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Three bonuses at 1, 3 and 2 a line: 75, 225 and 150.
TEST(VideoSlotSivvermoorRecordTest, BonusesCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    PlayBonus(driver, *m, 1);
    EXPECT_EQ(m->BonusTotal(), 75);
    PlayBonus(driver, *m, 3);
    EXPECT_EQ(m->BonusTotal(), 225);
    PlayBonus(driver, *m, 2);
    EXPECT_EQ(m->BonusTotal(), 150);
    driver.Leave();
    const std::vector<uint8_t> record = ReadSivvermoorRecord(driver);
    // Rounds 3, reserved 0, largest 225 (0xE1), total 450 (0x1C2).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0, 0, 0, 0xE1, 0, 0, 0,
                                           0, 0, 0, 0, 0xC2, 1, 0, 0, 0,    0, 0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t3", "Average Bonus Win:\t150",
                                                          "Largest Bonus Win:\t225", "Total Bonus Winnings:\t450"}));
}

TEST(VideoSlotSivvermoorRecordTest, ThePageOfARecordWithoutRoundsShowsAnAverageOf0) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                          "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
}

// The gavel is not counted in the record: a round of it leaves the block at 88 empty.
TEST(VideoSlotSivvermoorRecordTest, TheGavelIsNotARoundOfTheRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(ScattersInView(5));
    m->OpenGavel();
    m->PlayGavelAtOnce();
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    const std::vector<uint8_t> record = ReadSivvermoorRecord(driver);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 88, record.end()), std::vector<uint8_t>(24, 0));
}

// A bonus round of the session merged into the stored record byte for byte.
TEST(VideoSlotSivvermoorRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<SivvermoorProbe>(GameId, {75}, [](HeadlessMachineDriver& driver, SivvermoorProbe& m) {
        PlayBonus(driver, m, 1);
    });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotSivvermoorRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<SivvermoorProbe>(GameId, Size, [](const SivvermoorProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 6), dream ? V::SymbolWild : V::SymbolVulture);
    });
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotSivvermoorRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<SivvermoorProbe>(GameId, Size, 75, [](HeadlessMachineDriver& driver, SivvermoorProbe& m) {
        PlayBonus(driver, m, 1);
    });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file and
// 200 bytes: each loads with an index in range (0 for one out of range, the rest of that record kept),
// plays and writes a whole record back.
TEST(VideoSlotSivvermoorRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<SivvermoorProbe> with;
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.page = &BuildBonusStatsPage;
    // A spin on stops that start no feature (three Evidence on line 3).
    with.driver = HeadlessOptions::Undrawn().Developer();
    with.play = [](HeadlessMachineDriver& driver, SivvermoorProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.QueueStops({0, 0, 0, 4, 0});
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (!c.badDenomination) return;
        EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        EXPECT_EQ(written[80], 7);
        EXPECT_EQ(Get32(written, 88), 5u);
        EXPECT_EQ(Get64(written, 104), 1234u);
    };
    ExpectDamagedRecordsLoadSafely<SivvermoorProbe>(GameId, Size, 2259u, with);
}

// A stored record whose offset 64 holds 5 opens at denomination 5.
TEST(VideoSlotSivvermoorRecordTest, TheStoredDenominationIsRestored) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 64, 5);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<SivvermoorProbe>();
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    EXPECT_EQ(m->GetRequestedDenomination(), 5);
}

// Start-up builds the machine for 259 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotSivvermoorRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotSivvermoor>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
