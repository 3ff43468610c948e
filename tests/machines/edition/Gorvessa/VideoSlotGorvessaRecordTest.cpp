// The Gorvessa machine's 112-byte statistics record: the one-feature merge and the shared free-spin
// page registered for game 271, the page's strings, a round written byte for byte and read back,
// each money world's own record, and damaged or odd-sized files.
#include "machines/edition/Gorvessa/VideoSlotGorvessa.h"

#include "progress/SlotStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"
#include "machines/edition/Gorvessa/GorvessaProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int Size = 112;

} // namespace

TEST(VideoSlotGorvessaRecordTest, StartUpRegistersTheMachineTheOneFeatureMergeAndTheFreeSpinPage) {
    ExpectRegisteredAtStartUp(VideoSlotGorvessa::GameId, &MergeOneFeatureStats, &VideoSlotGorvessa::BuildStatsPage);
    EXPECT_EQ(GetStatsRecordSize(VideoSlotGorvessa::GameId), Size);
    // The merge adds rounds and totals and keeps the larger largest round.
    std::vector<uint8_t> stored(Size, 0);
    std::vector<uint8_t> session(Size, 0);
    Put32(stored, 0, 40);
    Put32(session, 0, 2);
    Put32(stored, 88, 3);
    Put32(session, 88, 1);
    Put64(stored, 96, 700);
    Put64(session, 96, 900);
    Put64(stored, 104, 1500);
    Put64(session, 104, 900);
    ASSERT_TRUE(MergeStatsForGame(VideoSlotGorvessa::GameId, stored.data(), session.data()));
    EXPECT_EQ(Get32(stored, 0), 42u);
    EXPECT_EQ(Get32(stored, 88), 4u);
    EXPECT_EQ(Get64(stored, 96), 900u);
    EXPECT_EQ(Get64(stored, 104), 2400u);
}

TEST(VideoSlotGorvessaRecordTest, ThePagePrintsTheFreeSpinBlock) {
    std::vector<uint8_t> record(Size, 0);
    SlotStatsRecord().ToBytes(record.data());
    EXPECT_EQ(StatsPageTail(VideoSlotGorvessa::BuildStatsPage, record),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t0", "Average Free Spins Win:\t0",
                                        "Largest Free Spins Win:\t0", "Total Free Spin Winnings:\t0"}));
    Put32(record, 88, 3);
    Put64(record, 96, 12000);
    Put64(record, 104, 20000);
    EXPECT_EQ(StatsPageTail(VideoSlotGorvessa::BuildStatsPage, record),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t3", "Average Free Spins Win:\t6666",
                                        "Largest Free Spins Win:\t12000", "Total Free Spin Winnings:\t20000"}));
}

// A free-spin round and the denomination written on leaving, byte for byte, and read back on the
// next visit; the other money world keeps its own record.
TEST(VideoSlotGorvessaRecordTest, ARoundIsWrittenIntoItsBlockAndEachWorldKeepsItsOwnRecord) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetFreeSpinTotal(1234);
    m->OnFreeSpinsEnded();
    const int32_t denomination = m->GetDenominationIndex();
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotGorvessa::GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(static_cast<int32_t>(Get32(record, 64)), denomination);
    EXPECT_EQ(record[80], 1);
    EXPECT_EQ(record[81], 0);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 1234u);
    EXPECT_EQ(Get64(record, 104), 1234u);

    auto* again = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(again->BonusRounds(), 1);
    // The Dream World's record is another one: its counter starts at 0, and back again at 1.
    again->DoCommand(CommandSwitchMoneyWorld);
    EXPECT_EQ(again->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(again->BonusRounds(), 0);
    EXPECT_EQ(again->GetReelStrip(0, 14), VideoSlotGorvessaTables::SymbolWild);
    again->DoCommand(CommandSwitchMoneyWorld);
    EXPECT_EQ(again->GetMoneyWorld(), RealWorld);
    EXPECT_EQ(again->BonusRounds(), 1);
    EXPECT_EQ(again->GetReelStrip(0, 14), VideoSlotGorvessaTables::SymbolSnake);
}

TEST(VideoSlotGorvessaRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<GorvessaProbe>(VideoSlotGorvessa::GameId, Size, 2710u, 88,
                                                  [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
                                                      if (!c.badDenomination) return;
                                                      // The free-spin block of the record is kept.
                                                      EXPECT_EQ(Get32(written, 88), 5u);
                                                      EXPECT_EQ(Get64(written, 104), 1234u);
                                                  });
}
