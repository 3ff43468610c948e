// The Revereraz machine's 112-byte statistics record through the real store: the table's row (size, the
// shared one-feature merge and bonus page), bonuses written byte for byte at 88 with the page's rows,
// merging into a stored record with the bytes at 80..84 kept, each money world's own record and
// denomination, damaged or odd-sized files, and the registration at start-up.
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Revereraz/RevererazProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace RevererazTesting;

namespace {

constexpr int GameId = 252;
constexpr int Size = 112;

// A bonus on its final screen holding `won`, paid by the final click.
void PlayBonus(HeadlessMachineDriver& driver, RevererazProbe& m, int64_t won) {
    m.SetWindow(Quiet);
    m.SetBetAndLines(1, 20);
    m.OpenBonus();
    m.SetBonusTotal(won);
    m.SetFeatureState(VideoSlotRevereraz::FeatureStateFinal);
    m.Release();
    ASSERT_TRUE(driver.WaitForIdle());
}

std::vector<std::string> PageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    if (texts.size() < 4) return texts;
    return std::vector<std::string>(texts.end() - 4, texts.end());
}

} // namespace

TEST(VideoSlotRevererazRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<RevererazProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Three bonuses: 600, 20 and 140 (rounds 3, largest 600 = 0x258, total 760 = 0x2F8).
TEST(VideoSlotRevererazRecordTest, BonusesCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RevererazProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    PlayBonus(driver, *m, 600);
    PlayBonus(driver, *m, 20);
    PlayBonus(driver, *m, 140);
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0,    0, 0, 0x58, 0x02, 0, 0,
                                           0, 0, 0, 0, 0xF8, 0x02, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(record[80], 0) << "the machine keeps no round counter of its own";
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t3", "Average Bonus Win:\t253",
                                                          "Largest Bonus Win:\t600", "Total Bonus Winnings:\t760"}));
}

TEST(VideoSlotRevererazRecordTest, ThePageOfARecordWithoutRoundsShowsAnAverageOf0) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                          "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
}

// A bonus round of the session merged into the stored record byte for byte.
TEST(VideoSlotRevererazRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<RevererazProbe>(
        GameId, {125},
        [](HeadlessMachineDriver& driver, RevererazProbe& m) {
            PlayBonus(driver, m, 125);
        });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotRevererazRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<RevererazProbe>(GameId, Size, [](const RevererazProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 25), dream ? W : Ca);
    });
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotRevererazRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<RevererazProbe>(
        GameId, Size, 125,
        [](HeadlessMachineDriver& driver, RevererazProbe& m) {
            PlayBonus(driver, m, 125);
        });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file and
// 200 bytes: each loads with an index in range (0 for one out of range, the rest of that record kept),
// plays and writes a whole record back.
TEST(VideoSlotRevererazRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<RevererazProbe> with;
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<RevererazProbe>(GameId, Size, 2250u, with);
}

// Start-up builds the machine for 252 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotRevererazRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotRevereraz>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
