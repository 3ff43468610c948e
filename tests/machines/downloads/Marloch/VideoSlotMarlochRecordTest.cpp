// The Marloch machine's 112-byte statistics record through the real store: the table's row (size, the
// shared one-feature merge and bonus page), bonuses paid and written byte for byte at 88 with the page's
// bonus rows, merging into a stored record with the bytes at 80..84 kept, each money world's own record
// and denomination, damaged or odd-sized files, and the registration at start-up.
#include "machines/downloads/Marloch/VideoSlotMarloch.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Marloch/MarlochProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace MarlochTesting;

namespace {

constexpr int GameId = 258;
constexpr int Size = 112;

// A bonus at 1 credit on 25 lines (a total bet of 25), opened as the engine opens it, its map fished and
// its summary showing this score, place and treasure count, paid by the summary's click.
void PlayBonus(HeadlessMachineDriver& driver, MarlochProbe& m, int32_t score, int rank, int treasures) {
    m.SetWindow(Quiet);
    m.SetBetAndLines(1, 25);
    m.OpenBonus();
    for (int c = 0; c < 20; ++c)
        m.Cell(c).fished = true;
    m.SetPlayerScore(score);
    m.SetTreasures(treasures);
    std::vector<int32_t> ranks = {0, 1, 2, 3};
    for (int32_t& r : ranks)
        if (r >= rank) ++r;
    ranks.push_back(rank);
    m.SetRanks(ranks);
    m.SetState(VideoSlotMarloch::MarlochBonusSummary);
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

TEST(VideoSlotMarlochRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<MarlochProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Three bonuses at a total bet of 25: first place, 300 and two treasures (300 + 375 + 50 = 725); fifth
// place and 100 (100 + 25 = 125); third place, 50 and one treasure (50 + 125 + 25 = 200).
TEST(VideoSlotMarlochRecordTest, BonusesCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MarlochProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    PlayBonus(driver, *m, 300, 0, 2);
    EXPECT_EQ(m->BonusTotal(), 725);
    PlayBonus(driver, *m, 100, 4, 0);
    EXPECT_EQ(m->BonusTotal(), 125);
    PlayBonus(driver, *m, 50, 2, 1);
    EXPECT_EQ(m->BonusTotal(), 200);
    driver.Leave();
    const std::vector<uint8_t> record = ReadMarlochRecord(driver);
    // Rounds 3, reserved 0, largest 725 (0x2D5), total 1050 (0x41A).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0,    0, 0, 0xD5, 0x02, 0, 0,
                                           0, 0, 0, 0, 0x1A, 0x04, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(record[80], 0) << "the machine keeps no round counter of its own";
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t3", "Average Bonus Win:\t350",
                                                          "Largest Bonus Win:\t725", "Total Bonus Winnings:\t1050"}));
}

TEST(VideoSlotMarlochRecordTest, ThePageOfARecordWithoutRoundsShowsAnAverageOf0) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                          "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
}

// A bonus round of the session merged into the stored record byte for byte.
TEST(VideoSlotMarlochRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<MarlochProbe>(
        GameId, {125},
        [](HeadlessMachineDriver& driver, MarlochProbe& m) {
            PlayBonus(driver, m, 100, 4, 0);
        });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotMarlochRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<MarlochProbe>(GameId, Size, [](const MarlochProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 1), dream ? Sextant : Grouper);
    });
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotMarlochRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<MarlochProbe>(
        GameId, Size, 125,
        [](HeadlessMachineDriver& driver, MarlochProbe& m) {
            PlayBonus(driver, m, 100, 4, 0);
        });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file and
// 200 bytes: each loads with an index in range (0 for one out of range, the rest of that record kept),
// plays and writes a whole record back.
TEST(VideoSlotMarlochRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<MarlochProbe> with;
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<MarlochProbe>(GameId, Size, 2250u, with);
}

// Start-up builds the machine for 258 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotMarlochRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotMarloch>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
