// The Vellisk machine's 136-byte statistics record through the real store: the table's row, bonus
// rounds of each kind written byte for byte in their blocks at 88 (auctioneer) and 112 (seller), the
// machine's own page with its exact rows (and "0" averages without rounds), merging into a stored
// record, each money world's own record and denomination, damaged or odd-sized files, and the start-up
// registration of the machine with its page.
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "tests/machines/downloads/Vellisk/VelliskProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace VelliskTesting;

namespace {

constexpr int GameId = 112;
constexpr int Size = 136;

// A bonus of `kind` opened as the engine opens it, at its end screen with `won` credits, clicked.
void EndBonus(VelliskProbe& m, int kind, int64_t won) {
    m.SetWindow(BonusRow(kind == V::KindSeller ? T::SymbolSeller : T::SymbolAuctioneer));
    m.SetBetAndLines(1, 25);
    ASSERT_TRUE(m.BonusTriggers());
    m.EnterBonus();
    m.SetStage(V::BonusEnd);
    m.SetBonusTotal(won);
    m.Release();
}

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

std::vector<std::string> PageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    VideoSlotVellisk::BuildStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    EXPECT_GE(texts.size(), 10u);
    return std::vector<std::string>(texts.end() - 10, texts.end());
}

} // namespace

TEST(VideoSlotVelliskRecordTest, TheTableRowIs136BytesWithTheTwoFeatureMerge) {
    ExpectTableRecordRow<VelliskProbe>(GameId, Size, &MergeTwoFeatureStats, nullptr);
}

// Auctioneer bonuses of 600 and 150, a seller bonus of 2000: rounds, reserved, largest and total of
// each kind in its block, little-endian.
TEST(VideoSlotVelliskRecordTest, EachKindCountsItsRoundsLargestAndTotalInItsOwnBlock) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelliskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    EndBonus(*m, V::KindAuctioneer, 600);
    EXPECT_EQ(m->PendingWin(), 600) << "the bonus's record is paid with the trigger's spin";
    ASSERT_TRUE(driver.WaitForIdle());
    EndBonus(*m, V::KindSeller, 2000);
    ASSERT_TRUE(driver.WaitForIdle());
    EndBonus(*m, V::KindAuctioneer, 150);
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    const std::vector<uint8_t> auctioneer(record.begin() + 88, record.begin() + 112);
    const std::vector<uint8_t> seller(record.begin() + 112, record.end());
    // 2 rounds, largest 600 (0x258), total 750 (0x2EE); 1 round, largest and total 2000 (0x7D0).
    EXPECT_EQ(auctioneer, (std::vector<uint8_t>{2, 0, 0, 0, 0, 0, 0, 0, 0x58, 0x02, 0, 0,
                                                0, 0, 0, 0, 0xEE, 0x02, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(seller, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 0xD0, 0x07, 0, 0,
                                            0, 0, 0, 0, 0xD0, 0x07, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(record[80], 0) << "the machine keeps no round counter of its own";
    EXPECT_EQ(PageTail(record),
              (std::vector<std::string>{" ", "Number of Auctioneer Rounds:\t2", "Average Auctioneer Win:\t375",
                                        "Largest Auctioneer Win:\t600", "Total Auctioneer Winnings:\t750", " ",
                                        "Number of Seller Rounds:\t1", "Average Seller Win:\t2000",
                                        "Largest Seller Win:\t2000", "Total Seller Winnings:\t2000"}));
}

TEST(VideoSlotVelliskRecordTest, APageWithoutRoundsShowsZeroAverages) {
    std::vector<uint8_t> record(Size, 0);
    Put64(record, 104, 77); // a total without rounds still averages "0"
    EXPECT_EQ(PageTail(record),
              (std::vector<std::string>{" ", "Number of Auctioneer Rounds:\t0", "Average Auctioneer Win:\t0",
                                        "Largest Auctioneer Win:\t0", "Total Auctioneer Winnings:\t77", " ",
                                        "Number of Seller Rounds:\t0", "Average Seller Win:\t0",
                                        "Largest Seller Win:\t0", "Total Seller Winnings:\t0"}));
}

TEST(VideoSlotVelliskRecordTest, ASessionMergesIntoTheStoredRecordKeepingOffset64AndTheCounters) {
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
    auto* m = driver.Start<VelliskProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    EXPECT_EQ(m->GetRequestedDenomination(), 2);
    ASSERT_TRUE(driver.Insert("50"));
    EndBonus(*m, V::KindSeller, 1240);
    ASSERT_TRUE(driver.WaitForIdle());
    m->EndStatsSession(false);
    const std::vector<uint8_t> record = ReadRecord(driver);
    EXPECT_EQ(Get32(record, 88), 3u);
    EXPECT_EQ(Get64(record, 104), 1000u);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get64(record, 120), 1240u) << "the session's largest is larger";
    EXPECT_EQ(Get64(record, 128), 1290u);
    EXPECT_EQ(Get32(record, 64), 2u);
    EXPECT_EQ(record[80], 255) << "the counter stays at 255";
    EXPECT_EQ(record[84], 4);
    EXPECT_EQ(m->GetSessionStats(), nullptr);
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotVelliskRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<VelliskProbe>(GameId, Size, [](const VelliskProbe& m, bool dream) {
        EXPECT_EQ(m.GetReelStrip(0, 38), dream ? T::SymbolWild : T::SymbolBook);
    });
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotVelliskRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<VelliskProbe>(
        GameId, Size, 420,
        [](HeadlessMachineDriver& driver, VelliskProbe& m) {
            EndBonus(m, V::KindAuctioneer, 420);
            ASSERT_TRUE(driver.WaitForIdle());
        });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file,
// 200 bytes and a denomination index of 64: each loads with an index in range (0 for one out of range,
// the rest of that record kept), plays and writes a whole record back.
TEST(VideoSlotVelliskRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<VelliskProbe> with;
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
        EXPECT_EQ(written[80], 7);
        EXPECT_EQ(Get32(written, 88), 5u);
        EXPECT_EQ(Get64(written, 104), 1234u);
        EXPECT_EQ(Get32(written, 112), 6u);
        EXPECT_EQ(Get64(written, 128), 4321u);
    };
    ExpectDamagedRecordsLoadSafely<VelliskProbe>(GameId, Size, 1120u, with);
}

// Start-up builds the machine for 112 through the factory; the statistics screens find the two-feature
// merge and the machine's own page.
TEST(VideoSlotVelliskRecordTest, StartUpRegistersTheMachineWithItsOwnPage) {
    ExpectMachineMadeAtStartUp<VideoSlotVellisk>(GameId, &MergeTwoFeatureStats, &VideoSlotVellisk::BuildStatsPage);
}
