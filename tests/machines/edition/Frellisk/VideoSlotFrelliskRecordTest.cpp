// The Frellisk machine's 136-byte statistics record: the two-feature merge and its own page
// registered for it, the page's rows ("Largest Free Spin Win:"), the bonus and free-spin blocks
// written byte for byte, the other money world's record, and damaged or odd-sized files.
#include "machines/edition/Frellisk/VideoSlotFrellisk.h"

#include "machines/edition/Frellisk/FrelliskProbe.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "engine/VarnixRandom.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int Size = 136;

HeadlessMachineDriver::Options WorldOptions(int world = RealWorld) {
    HeadlessMachineDriver::Options o;
    o.draw = false;
    o.moneyWorld = world;
    return o;
}

} // namespace

TEST(VideoSlotFrelliskRecordTest, StartUpRegistersTheMachineTheTwoFeatureMergeAndItsOwnPage) {
    ExpectRegisteredAtStartUp(VideoSlotFrellisk::GameId, &MergeTwoFeatureStats, &VideoSlotFrellisk::BuildStatsPage);
    EXPECT_EQ(GetStatsRecordSize(VideoSlotFrellisk::GameId), Size);
    EXPECT_EQ(VideoSlotFrellisk::StatsRecordSize, Size);
}

TEST(VideoSlotFrelliskRecordTest, ThePagePrintsTheBonusThenTheFreeSpins) {
    std::vector<uint8_t> record(Size, 0);
    SlotStatsRecord().ToBytes(record.data());
    Put32(record, 88, 3);
    Put64(record, 96, 700);
    Put64(record, 104, 1000);
    Put32(record, 112, 4);
    Put64(record, 120, 900);
    Put64(record, 128, 2001);
    EXPECT_EQ(StatsPageTail(VideoSlotFrellisk::BuildStatsPage, record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t3", "Average Bonus Win:\t333", "Largest Bonus Win:\t700",
                                        "Total Bonus Winnings:\t1000", " ", "Free Spin Rounds:\t4",
                                        "Average Free Spins Win:\t500", "Largest Free Spin Win:\t900",
                                        "Total Free Spin Winnings:\t2001"}));
    std::vector<uint8_t> empty(Size, 0);
    SlotStatsRecord().ToBytes(empty.data());
    const std::vector<std::string> tail = StatsPageTail(VideoSlotFrellisk::BuildStatsPage, empty);
    EXPECT_EQ(tail[2], "Average Bonus Win:\t0");
    EXPECT_EQ(tail[7], "Average Free Spins Win:\t0");
}

// A bonus round of 15 total bets (80 credits a spin) goes into the block at 88 and a free-spin round
// of 1,234 credits into the block at 112, byte for byte; the round counter at byte 80 counts both and
// comes back on the next visit.
TEST(VideoSlotFrelliskRecordTest, TheBonusAndFreeSpinRoundsAreWrittenIntoTheirBlocks) {
    HeadlessMachineDriver driver(WorldOptions());
    auto* m = driver.Start<FrelliskProbe>();
    m->SetDeveloper(true);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(2, 40);
    m->SetInstant(true);
    SeedRandom(2); // a draw that pays at once is not needed: either way the round is recorded
    m->EnterBonus();
    m->SetInstant(false);
    m->SetFreeSpinTotal(1234);
    m->OnFreeSpinsEnded();
    EXPECT_EQ(m->BonusRounds(), 2);
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotFrellisk::GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 96), 1200u);
    EXPECT_EQ(Get64(record, 104), 1200u);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(Get64(record, 120), 1234u);
    EXPECT_EQ(Get64(record, 128), 1234u);
    EXPECT_EQ(record[80], 2);
    auto* again = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(again->BonusRounds(), 2);
}

// Two free-spin rounds of one session, the larger first: the block at 112 counts both, keeps the
// first as the largest (at 120) and adds both (at 128); the bonus block at 88 stays empty.
TEST(VideoSlotFrelliskRecordTest, TwoFreeSpinRoundsKeepTheLargerAsTheLargestAndAddUp) {
    HeadlessMachineDriver driver(WorldOptions());
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_EQ(m->GetSessionStatsSize(), Size);
    m->SetFreeSpinTotal(1234);
    m->OnFreeSpinsEnded();
    m->SetFreeSpinTotal(567);
    m->OnFreeSpinsEnded();
    const std::vector<uint8_t> session(m->GetSessionStats(), m->GetSessionStats() + Size);
    EXPECT_EQ(Get32(session, 112), 2u);
    EXPECT_EQ(Get32(session, 116), 0u);
    EXPECT_EQ(Get64(session, 120), 1234u) << "the largest";
    EXPECT_EQ(Get64(session, 128), 1801u) << "the total";
    for (size_t at = 88; at < 112; ++at)
        EXPECT_EQ(session[at], 0) << at;
}

// Each world keeps its own record: the denomination and the counter of the world switched to come
// from that world's file, and the strips follow the world.
TEST(VideoSlotFrelliskRecordTest, ASwitchOfWorldLoadsTheOtherWorldsRecordAndStrips) {
    HeadlessMachineDriver driver(WorldOptions(RealWorld));
    std::vector<uint8_t> dream(Size, 0);
    Put32(dream, 64, 3);
    dream[80] = 9;
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotFrellisk::GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    std::vector<uint8_t> real(Size, 0);
    Put32(real, 64, 1);
    real[80] = 2;
    ASSERT_EQ(driver.Stats().WriteStats(VideoSlotFrellisk::GameId, driver.PlayerId(), real.data(), Size, false), 1);
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    EXPECT_EQ(m->BonusRounds(), 2);
    EXPECT_EQ(m->GetReelStrip(1, 192), VideoSlotFrelliskTables::SymbolMoon);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->BonusRounds(), 9);
    EXPECT_EQ(m->GetReelStrip(1, 192), VideoSlotFrelliskTables::SymbolWild) << "the Dream World strips";
}

TEST(VideoSlotFrelliskRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<FrelliskProbe>(VideoSlotFrellisk::GameId, Size, 2790u, 112);
}
