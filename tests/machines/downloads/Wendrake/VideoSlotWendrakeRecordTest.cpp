// The Wendrake machine's 160-byte statistics record through the real store: each game's block at
// 88 + 24 x game written byte for byte and merged into the stored one (the shared three-feature
// merge of its table row), the page's exact rows, each money world's own record, and damaged or
// odd-sized files.
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"
#include "machines/downloads/Wendrake/WendrakeProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 143;
// The last block starts at 136 and takes 24 bytes, so the record ends at 136 + 24 = 160.
constexpr int Size = 160;

} // namespace

TEST(VideoSlotWendrakeRecordTest, TheTableMergesTheRecordWithTheThreeFeatureMerge) {
    const StatsGameLayout* layout = FindStatsGameLayout(GameId);
    // A missing table row ends the test here, before the pointer is read.
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->recordSize, VideoSlotWendrake::StatsRecordSize);
    EXPECT_EQ(layout->mergeKind, StatsMergeKind::ThreeFeature);
    EXPECT_EQ(layout->pageKind, StatsPageKind::MachineOwn);
    // The tests below seed and read blocks at these offsets as plain numbers, so a block that
    // moves has to be moved there as well.
    EXPECT_EQ(VideoSlotWendrake::GameBlockOffset(0), 88u);
    EXPECT_EQ(VideoSlotWendrake::GameBlockOffset(1), 112u);
    EXPECT_EQ(VideoSlotWendrake::GameBlockOffset(2), 136u);
}

TEST(VideoSlotWendrakeRecordTest, StartUpRegistersTheMachineTheThreeFeatureMergeAndItsPage) {
    ExpectRegisteredAtStartUp(GameId, &MergeThreeFeatureStats, &VideoSlotWendrake::BuildStatsPage);
}

// A stored record is put in place before the machine starts, rounds are recorded on the machine,
// and the store is read again after it is left. The bytes compared are therefore the merged result
// and not the machine's own counts.
TEST(VideoSlotWendrakeRecordTest, EachGamesRoundsAreWrittenIntoItsBlockAndMerged) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    // Keno's block held 2 rounds, largest 300, total 500 before.
    Put32(stored, 112, 2);
    // Within a block the round count is 32 bits at +0, the largest win 64 bits at +8 and the total
    // 64 bits at +16. For the block at 112 that gives 112, 120 and 128.
    Put64(stored, 120, 300);
    Put64(stored, 128, 500);
    // The last argument picks the money world's record: false is the Real World's, true the Dream
    // World's.
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<WendrakeProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->RecordRound(0, 250);
    m->RecordRound(0, 400);
    m->RecordRound(1, 25000);
    // A round that pays 0 still counts as a round, while the largest win and the total stay at 0.
    m->RecordRound(2, 0);
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    // Copies the 24 bytes of one block so that a stray write to the reserved bytes shows too; the
    // highest start that fits is 136.
    const auto block = [&record](size_t at) { return std::vector<uint8_t>(record.begin() + static_cast<long>(at),
                                                                         record.begin() + static_cast<long>(at) + 24); };
    // Blackjack: 2 rounds, reserved 0, largest 400 (0x190), total 650 (0x28A).
    EXPECT_EQ(block(88), (std::vector<uint8_t>{2, 0, 0, 0, 0, 0, 0, 0, 0x90, 0x01, 0, 0, 0, 0, 0, 0, 0x8A, 0x02, 0, 0,
                                              0, 0, 0, 0}));
    // Keno: 2 + 1 rounds, largest 25,000 (0x61A8), total 500 + 25,000 = 25,500 (0x639C).
    EXPECT_EQ(block(112), (std::vector<uint8_t>{3, 0, 0, 0, 0, 0, 0, 0, 0xA8, 0x61, 0, 0, 0, 0, 0, 0, 0x9C, 0x63, 0,
                                               0, 0, 0, 0, 0}));
    // War: one round that paid nothing.
    EXPECT_EQ(block(136), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// The average is the total divided by the rounds with the fraction dropped: 1000 / 3 gives 333 and
// 9000000002 / 4 gives 2250000000. Keno's block stays zero, so its average has to come out as 0
// without a division by zero rounds.
TEST(VideoSlotWendrakeRecordTest, ThePagePrintsTheBlackjackKenoAndWarBlocks) {
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 3);
    Put64(record, 96, 500);
    Put64(record, 104, 1000);
    Put32(record, 136, 4);
    // Both War amounts are above 4294967295, so a page that read them as 32-bit values would print
    // other numbers.
    Put64(record, 144, 7000000000);
    Put64(record, 152, 9000000002);
    const std::vector<std::string> expected = {
        " ",
        "Black Jack Bonus Rounds:\t3",
        "Average Black Jack Bonus Win:\t333",
        "Largest Black Jack Bonus Win:\t500",
        "Total Black Jack Bonus Winnings:\t1000",
        " ",
        "Keno Bonus Rounds:\t0",
        "Average Keno Bonus Win:\t0",
        "Largest Keno Bonus Win:\t0",
        "Total Keno Bonus Winnings:\t0",
        " ",
        "War Bonus Rounds:\t4",
        "Average War Bonus Win:\t2250000000",
        "Largest War Bonus Win:\t7000000000",
        "Total War Bonus Winnings:\t9000000002",
    };
    EXPECT_EQ(StatsPageTail(&VideoSlotWendrake::BuildStatsPage, record), expected);
    // Negative rounds read as none for the average.
    Put32(record, 112, static_cast<uint32_t>(-2));
    // With -2 rounds a plain division would print 50 / -2 = -25.
    Put64(record, 128, 50);
    const std::vector<std::string> tail = StatsPageTail(&VideoSlotWendrake::BuildStatsPage, record);
    // Each block prints five rows, a blank one first, so three blocks make 15 and Keno's rounds
    // and average are rows 6 and 7. The size is asserted before those rows are indexed.
    ASSERT_EQ(tail.size(), 15u);
    EXPECT_EQ(tail[6], "Keno Bonus Rounds:\t-2");
    EXPECT_EQ(tail[7], "Average Keno Bonus Win:\t0");
}

// Each world keeps its own record: the denomination of the world switched to comes from that
// world's file, and the Dream World strips are loaded.
TEST(VideoSlotWendrakeRecordTest, ASwitchOfWorldLoadsTheOtherWorldsRecordAndStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    std::vector<uint8_t> dream(Size, 0);
    // The denomination index is the 32-bit value at 64. The two worlds get different ones, 3 and
    // 1, so the index shows which record was loaded.
    Put32(dream, 64, 3);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    std::vector<uint8_t> real(Size, 0);
    Put32(real, 64, 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    auto* m = driver.Start<WendrakeProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    // Stop 18 of the first reel is one of the places where the two worlds' strips differ, so this
    // one symbol tells them apart.
    EXPECT_EQ(m->GetReelStrip(0, 18), VideoSlotWendrakeTables::SymbolCraps);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    // The requested denomination has to follow the switch as well, or it would still hold the
    // index of the world just left.
    EXPECT_EQ(m->GetRequestedDenomination(), 3);
    EXPECT_EQ(m->GetReelStrip(0, 18), VideoSlotWendrakeTables::SymbolWild) << "the Dream World strips";
}

TEST(VideoSlotWendrakeRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<WendrakeProbe> options;
    // These add the two extremes of length: nothing at all, and 240 bytes more than the record
    // holds. The 0x22 fill makes each field of the long one non-zero, a 32-bit count reading as
    // 0x22222222.
    options.moreCases.push_back({"no bytes", {}});
    options.moreCases.push_back({"400 bytes", std::vector<uint8_t>(400, 0x22)});
    ExpectDamagedRecordsLoadSafely<WendrakeProbe>(GameId, Size, 1430u, options);
}
