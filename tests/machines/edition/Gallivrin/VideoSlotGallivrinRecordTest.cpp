// The Gallivrin machine's 136-byte statistics record: the two-feature merge and its own page
// registered for it, the page (the huff-and-puff block first, "0" averages without rounds), the
// blocks written byte for byte, the other money world's record, and damaged or odd-sized files.
#include "machines/edition/Gallivrin/VideoSlotGallivrin.h"

#include "engine/VarnixRandom.h"
#include "machines/edition/Gallivrin/GallivrinProbe.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

// The last 48 bytes hold two blocks of the same shape, free spins from 88 and huff-and-puff from
// 112: a 32-bit round count, then, 8 and 16 bytes further on, the 64-bit largest win and the
// 64-bit total.
constexpr int Size = 136;

} // namespace

// The size is checked both in the shared layout table and in the class against the number typed
// here, so changing one of them alone fails.
TEST(VideoSlotGallivrinRecordTest, StartUpRegistersTheMachineTheTwoFeatureMergeAndItsOwnPage) {
    ExpectRegisteredAtStartUp(VideoSlotGallivrin::GameId, &MergeTwoFeatureStats, &VideoSlotGallivrin::BuildStatsPage);
    EXPECT_EQ(GetStatsRecordSize(VideoSlotGallivrin::GameId), Size);
    EXPECT_EQ(VideoSlotGallivrin::StatsRecordSize, Size);
}

// Averages are whole numbers with the fraction dropped: 6000000001 over 4 rounds prints
// 1500000000, and 1000 over 3 prints 333.
TEST(VideoSlotGallivrinRecordTest, ThePagePrintsTheHuffAndPuffBlockBeforeTheFreeSpins) {
    std::vector<uint8_t> record(Size, 0);
    // The default record goes in first, so that nothing it writes can replace the feature fields
    // put in afterwards.
    SlotStatsRecord().ToBytes(record.data());
    Put32(record, 88, 3);
    Put64(record, 96, 700);
    Put64(record, 104, 1000);
    Put32(record, 112, 4);
    // Both huff-and-puff amounts are above 4294967295, so a page that read or printed them in 32
    // bits would show other numbers.
    Put64(record, 120, 5000000000LL);
    Put64(record, 128, 6000000001LL);
    EXPECT_EQ(
        StatsPageTail(VideoSlotGallivrin::BuildStatsPage, record),
        (std::vector<std::string>{" ", "Huff and Puff Rounds:\t4", "Average Huff and Puff Win:\t1500000000",
                                  "Largest Huff and Puff Win:\t5000000000", "Total Huff and Puff Winnings:\t6000000001",
                                  " ", "Free Spin Rounds:\t3", "Average Free Spins Win:\t333",
                                  "Largest Free Spins Win:\t700", "Total Free Spins Winnings:\t1000"}));
}

// With both round counts at zero there is nothing to divide by, and the page must still print
// every line, with 0 as the average.
TEST(VideoSlotGallivrinRecordTest, AveragesWithoutRoundsAreZero) {
    std::vector<uint8_t> record(Size, 0);
    SlotStatsRecord().ToBytes(record.data());
    EXPECT_EQ(StatsPageTail(VideoSlotGallivrin::BuildStatsPage, record),
              (std::vector<std::string>{" ", "Huff and Puff Rounds:\t0", "Average Huff and Puff Win:\t0",
                                        "Largest Huff and Puff Win:\t0", "Total Huff and Puff Winnings:\t0", " ",
                                        "Free Spin Rounds:\t0", "Average Free Spins Win:\t0",
                                        "Largest Free Spins Win:\t0", "Total Free Spins Winnings:\t0"}));
}

// Two huff-and-puff rounds of 40 and 15 credits into a stored record that already holds one of 70:
// the block at 112 written byte for byte, merged with the stored one; the free-spin block is kept.
TEST(VideoSlotGallivrinRecordTest, HuffAndPuffRoundsAreWrittenIntoTheBlockAt112AndMerged) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 88, 2);
    Put64(stored, 96, 300);
    Put64(stored, 104, 500);
    Put32(stored, 112, 1);
    Put64(stored, 120, 70);
    Put64(stored, 128, 70);
    // The stored record must be on disk before the machine starts, as it is what the session's
    // rounds are merged with.
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotGallivrin::GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->RecordHuffAndPuffRound(40);
    m->RecordHuffAndPuffRound(15);
    // A round that paid nothing still counts as a round: it raises the count and leaves the
    // largest win and the total alone.
    m->RecordHuffAndPuffRound(0);
    // The file is read back only after leaving, when the session's rounds have been merged into
    // it.
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotGallivrin::GameId, driver.PlayerId(), record.data(), Size, false),
              Size);
    const std::vector<uint8_t> block(record.begin() + 112, record.end());
    // Little-endian fields: the count is 1 stored + 3 played = 4, followed by four unused zero
    // bytes; the largest stays at the stored 70, since 40 and 15 are smaller; the total is 70 + 40
    // + 15 + 0 = 125.
    const std::vector<uint8_t> expected = {4, 0, 0, 0, 0, 0, 0, 0, 70, 0, 0, 0, 0, 0, 0, 0, 125, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(block, expected);
    // No free spins were played, so the merge must hand back the stored free-spin block unchanged.
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get64(record, 96), 300u);
    EXPECT_EQ(Get64(record, 104), 500u);
}

// Each world keeps its own record: the denomination and the counter of the world switched to come
// from that world's file, and the Dream World strips are loaded.
TEST(VideoSlotGallivrinRecordTest, ASwitchOfWorldLoadsTheOtherWorldsRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    std::vector<uint8_t> dream(Size, 0);
    Put32(dream, 64, 3);
    dream[80] = 9;
    // The last argument picks the world's file: true for the Dream World, false for the Real
    // World. The two denominations differ (3 and 1), so reading the wrong file shows.
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotGallivrin::GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    std::vector<uint8_t> real(Size, 0);
    Put32(real, 64, 1);
    real[80] = 2;
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotGallivrin::GameId, driver.PlayerId(), real.data(), Size, false), 1);
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    // Stops 33 and 13 of the first reel are two of the ten where the base strips of the two worlds
    // differ, so strips left over from the Real World would fail here.
    EXPECT_EQ(m->GetReelStrip(0, 33), VideoSlotGallivrinTables::SymbolWild) << "the Dream World strips";
    EXPECT_EQ(m->GetReelStrip(0, 13), VideoSlotGallivrinTables::SymbolBrickPig);
}

// Nothing is written before the start, so the load finds no record for this player and must fall
// back to the first denomination.
TEST(VideoSlotGallivrinRecordTest, WithoutAStoredRecordEverythingStartsAtZero) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GallivrinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
}

TEST(VideoSlotGallivrinRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<GallivrinProbe>(VideoSlotGallivrin::GameId, Size, 2760u, 112);
}
