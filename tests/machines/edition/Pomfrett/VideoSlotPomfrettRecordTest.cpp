// The Pomfrett machine's 136-byte statistics record: the two-feature merge and the shared page
// registered for it, the page's order (the pick'em block before the free spins), the pick'em and
// free-spin blocks written byte for byte, the other money world's record, and damaged or
// odd-sized files.
#include "machines/edition/Pomfrett/VideoSlotPomfrett.h"

#include "machines/edition/Pomfrett/PomfrettProbe.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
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

constexpr int Size = 136;

} // namespace

TEST(VideoSlotPomfrettRecordTest, StartUpRegistersTheMachineTheTwoFeatureMergeAndTheSharedPage) {
    ExpectRegisteredAtStartUp(VideoSlotPomfrett::GameId, &MergeTwoFeatureStats, &VideoSlotPomfrett::BuildStatsPage);
    EXPECT_EQ(GetStatsRecordSize(VideoSlotPomfrett::GameId), Size);
    EXPECT_EQ(VideoSlotPomfrett::StatsRecordSize, Size);
}

// 275 prints the pick'em block (112) before the free-spin block (88).
TEST(VideoSlotPomfrettRecordTest, ThePagePrintsTheBonusBlockBeforeTheFreeSpins) {
    std::vector<uint8_t> record(Size, 0);
    SlotStatsRecord().ToBytes(record.data());
    Put32(record, 88, 3);
    Put64(record, 96, 700);
    Put64(record, 104, 1000);
    Put32(record, 112, 4);
    Put64(record, 120, 900);
    Put64(record, 128, 2001);
    EXPECT_EQ(StatsPageTail(VideoSlotPomfrett::BuildStatsPage, record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t4", "Average Bonus Win:\t500", "Largest Bonus Win:\t900",
                                        "Total Bonus Winnings:\t2001", " ", "Free Spin Rounds:\t3",
                                        "Average Free Spins Win:\t333", "Largest Free Spins Win:\t700",
                                        "Total Free Spins Winnings:\t1000"}));
}

// A pick'em round of 2 + 3 total bets (25 credits a spin) ends into the block at 112, byte for byte,
// and the round counter at byte 80 comes back on the next visit.
TEST(VideoSlotPomfrettRecordTest, APickemRoundIsWrittenIntoTheBlockAt112) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 25);
    m->EnterPickem();
    for (int s = 0; s < 14; ++s)
        m->SetSheep(s, 10 + s, false);
    m->SetSheep(3, 50, false);
    m->SetSheep(7, 75, true);
    m->Click(); // the directions away
    m->ClickSheep(3);
    for (int i = 0; i < 3000 && m->GetFeatureState() != VideoSlotPomfrett::PickemChoosing; ++i)
        driver.Frame();
    m->ClickSheep(7);
    for (int i = 0; i < 3000 && m->GetFeatureState() != VideoSlotPomfrett::PickemEndBox; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetFeatureState(), VideoSlotPomfrett::PickemEndBox);
    driver.Frame(60);
    m->Click();
    EXPECT_EQ(m->BonusRounds(), 1);
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotPomfrett::GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 125u);
    EXPECT_EQ(Get64(record, 128), 125u);
    EXPECT_EQ(Get32(record, 88), 0u);
    EXPECT_EQ(Get64(record, 104), 0u);
    EXPECT_EQ(record[80], 1);
    auto* again = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(again->BonusRounds(), 1);
}

// Each world keeps its own record: the denomination and the counter of the world switched to come
// from that world's file.
TEST(VideoSlotPomfrettRecordTest, ASwitchOfWorldLoadsTheOtherWorldsRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    std::vector<uint8_t> dream(Size, 0);
    Put32(dream, 64, 3);
    dream[80] = 9;
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotPomfrett::GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    std::vector<uint8_t> real(Size, 0);
    Put32(real, 64, 1);
    real[80] = 2;
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotPomfrett::GameId, driver.PlayerId(), real.data(), Size, false), 1);
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    EXPECT_EQ(m->BonusRounds(), 2);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->BonusRounds(), 9);
    EXPECT_EQ(m->GetReelStrip(0, 7), VideoSlotPomfrettTables::SymbolWild) << "the Dream World strips";
}

TEST(VideoSlotPomfrettRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<PomfrettProbe>(VideoSlotPomfrett::GameId, Size, 2750u, 112);
}
