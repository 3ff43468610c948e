// The Vadavudo machine's 112-byte statistics record through the real store: the table's row (size, the
// shared one-feature merge and bonus page), bonuses played and written byte for byte at 88 with the
// page's bonus rows, merging into a stored record with the bytes at 80..84 kept, each money world's
// own record and denomination, damaged or odd-sized files, and the registration at start-up.
#include "machines/downloads/Vadavudo/VideoSlotVadavudo.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Vadavudo/VadavudoProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace VadavudoTesting;

namespace {

constexpr int GameId = 231;
constexpr int Size = 112;

std::vector<std::string> PageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    if (texts.size() < 4) return texts;
    return std::vector<std::string>(texts.end() - 4, texts.end());
}

// A bonus at `bet` a line on 25 lines, played by clicks to the key after `ticks` ticks.
void PlayBonus(HeadlessMachineDriver& driver, VadavudoProbe& m, int bet, int ticks, int32_t timeBefore = 140000) {
    m.SetWindow(BonusOnLineOne);
    m.SetBetAndLines(bet, 25);
    ASSERT_TRUE(PlayBonusToKey(driver, m, ticks, timeBefore));
    ASSERT_TRUE(driver.WaitForIdle());
}

} // namespace

TEST(VideoSlotVadavudoRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<VadavudoProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Three bonuses: the key in the first second at 2 a line (1540 x 2 = 3080), after two ticks from 100
// seconds at 1 a line (the second tick: 99 x 11 = 1089), after one tick from 2 seconds at 3 a line (the
// floor: 30 x 3 = 90).
TEST(VideoSlotVadavudoRecordTest, BonusesCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VadavudoProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    PlayBonus(driver, *m, 2, 0);
    EXPECT_EQ(m->BonusTotal(), 3080);
    PlayBonus(driver, *m, 1, 2, 100000);
    EXPECT_EQ(m->BonusTotal(), 1089);
    PlayBonus(driver, *m, 3, 1, 2000);
    EXPECT_EQ(m->BonusTotal(), 90);
    driver.Leave();
    const std::vector<uint8_t> record = ReadVadavudoRecord(driver);
    // Rounds 3, reserved 0, largest 3080 (0xC08), total 4259 (0x10A3).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0,    0, 0, 0x08, 0x0C, 0, 0,
                                           0, 0, 0, 0, 0xA3, 0x10, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t3", "Average Bonus Win:\t1419",
                                                          "Largest Bonus Win:\t3080", "Total Bonus Winnings:\t4259"}));
}

TEST(VideoSlotVadavudoRecordTest, ThePageOfARecordWithoutRoundsShowsAnAverageOf0) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(PageTail(record), (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                          "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
}

// A bonus round of the session merged into the stored record byte for byte.
TEST(VideoSlotVadavudoRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<VadavudoProbe>(
        GameId, {1540},
        [](HeadlessMachineDriver& driver, VadavudoProbe& m) {
            PlayBonus(driver, m, 1, 0);
        });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotVadavudoRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<VadavudoProbe>(GameId, Size, [](const VadavudoProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 51), dream ? V::SymbolWild : V::SymbolKing);
    });
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotVadavudoRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<VadavudoProbe>(
        GameId, Size, 1540,
        [](HeadlessMachineDriver& driver, VadavudoProbe& m) {
            PlayBonus(driver, m, 1, 0);
        });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file and
// 200 bytes: each loads with an index in range (0 for one out of range, the rest of that record kept),
// plays and writes a whole record back.
TEST(VideoSlotVadavudoRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<VadavudoProbe> with;
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<VadavudoProbe>(GameId, Size, 2250u, with);
}

// Start-up builds the machine for 231 through the factory; the statistics screens find the table's
// one-feature merge and the shared bonus page.
TEST(VideoSlotVadavudoRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotVadavudo>(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}
