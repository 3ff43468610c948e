// The Gravenor machine's 112-byte statistics record: the shared one-feature merge and bonus page of
// its table row, the bonus block written byte for byte, each money world's own record, and damaged
// or odd-sized files.
#include "machines/downloads/Gravenor/VideoSlotGravenor.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "machines/downloads/Gravenor/GravenorProbe.h"

#include <gtest/gtest.h>

#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 206;
constexpr int Size = 112;

} // namespace

TEST(VideoSlotGravenorRecordTest, StartUpRegistersTheMachineWithTheSharedMergeAndBonusPage) {
    ExpectRegisteredAtStartUp(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

TEST(VideoSlotGravenorRecordTest, BonusRoundsAreWrittenIntoTheBlockAt88AndMerged) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 88, 2);
    Put64(stored, 96, 300);
    Put64(stored, 104, 500);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<GravenorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->RecordRound(400);
    m->RecordRound(25);
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    // Rounds 2 + 2, reserved 0, largest 400 (above the stored 300), total 500 + 425.
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {4, 0, 0, 0, 0,    0,    0, 0, 0x90, 0x01, 0, 0,
                                           0, 0, 0, 0, 0x9D, 0x03, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
}

// Each world keeps its own record: the denomination of the world switched to comes from that
// world's file, and the Dream World strips are loaded.
TEST(VideoSlotGravenorRecordTest, ASwitchOfWorldLoadsTheOtherWorldsRecordAndStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    std::vector<uint8_t> dream(Size, 0);
    Put32(dream, 64, 3);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    std::vector<uint8_t> real(Size, 0);
    Put32(real, 64, 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    auto* m = driver.Start<GravenorProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    // Reel 1, stop 21: a Box2 in the Real World, a wild in the Dream World.
    EXPECT_EQ(m->GetReelStrip(0, 21), VideoSlotGravenorTables::SymbolBox2);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetReelStrip(0, 21), VideoSlotGravenorTables::SymbolWild) << "the Dream World strips";
    EXPECT_EQ(m->GetReelStrip(1, 29), VideoSlotGravenorTables::SymbolWild);
}

TEST(VideoSlotGravenorRecordTest, WithoutAStoredRecordTheDenominationIsTheFirst) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GravenorProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
}

TEST(VideoSlotGravenorRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<GravenorProbe>(GameId, Size, 2060u);
}
