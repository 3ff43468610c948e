// The Quenderlin machine's 112-byte statistics record: the shared one-feature merge and bonus page
// registered for it, the page's bonus lines ("0" averages with no rounds), a plane bonus written
// byte for byte, a world switch that brings back that world's denomination, counters and strips,
// and damaged or odd-sized files.
#include "machines/edition/Quenderlin/VideoSlotQuenderlin.h"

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
#include "machines/edition/Quenderlin/QuenderlinProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <functional>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 274;
constexpr int Size = 112;

} // namespace

TEST(VideoSlotQuenderlinRecordTest, StartUpRegistersTheSharedMergeAndBonusPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(VideoSlotQuenderlin::StatsRecordSize, Size);
    ExpectRegisteredAtStartUp(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
    std::vector<uint8_t> stored(Size, 0);
    std::vector<uint8_t> session(Size, 0);
    // The values are chosen to tell the merge rules apart. Offset 88 is added (3 + 1 = 4), offset
    // 96 keeps the larger value (900, where a sum would give 1600) and offset 104 is added (1500 +
    // 900 = 2400, where the larger would be 1500).
    Put32(stored, 88, 3);
    Put32(session, 88, 1);
    Put64(stored, 96, 700);
    Put64(session, 96, 900);
    Put64(stored, 104, 1500);
    Put64(session, 104, 900);
    ASSERT_TRUE(MergeStatsForGame(GameId, stored.data(), session.data()));
    EXPECT_EQ(Get32(stored, 88), 4u);
    EXPECT_EQ(Get64(stored, 96), 900u);
    EXPECT_EQ(Get64(stored, 104), 2400u);
}

TEST(VideoSlotQuenderlinRecordTest, ThePagePrintsTheBonusBlock) {
    std::vector<uint8_t> record(Size, 0);
    SlotStatsRecord().ToBytes(record.data());
    EXPECT_EQ(StatsPageTail(BuildBonusStatsPage, record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                        "Total Bonus Winnings:\t0"}));
    // The average is the total divided by the rounds and rounded down: 1000 / 3 gives 333. With no
    // rounds, as above, the page prints 0 instead of dividing.
    Put32(record, 88, 3);
    Put64(record, 96, 700);
    Put64(record, 104, 1000);
    EXPECT_EQ(StatsPageTail(BuildBonusStatsPage, record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t3", "Average Bonus Win:\t333", "Largest Bonus Win:\t700",
                                        "Total Bonus Winnings:\t1000"}));
}

TEST(VideoSlotQuenderlinRecordTest, APlaneBonusIsWrittenByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuenderlinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t inserted = m->GetCredits();
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    // The frame limit stops the loop if the pick never opens, and the assertion after it tells
    // that case from success.
    for (int i = 0; i < 2000 && m->GetFeatureStage() != VideoSlotQuenderlin::StagePick; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetFeatureStage(), VideoSlotQuenderlin::StagePick);
    const int64_t totalBet = int64_t{m->GetBetPerLine()} * m->GetLinesPlayed();
    m->SetInstaSpin(true); // the round at once
    driver.Frame();
    m->SetInstaSpin(false);
    ASSERT_TRUE(driver.WaitForIdle());
    const int64_t bonus = m->BonusTotal();
    // A bonus of 0 would match an empty record, so the comparisons below need a round that paid.
    ASSERT_GT(bonus, 0);
    const int64_t credits = m->GetCredits();
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 0), 1u) << "one spin";
    EXPECT_EQ(record[80], 1);
    EXPECT_EQ(Get32(record, 88), 1u);
    // After a single round the largest win and the total are the same amount, so both fields must
    // hold it.
    EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(bonus));
    EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(bonus));
    // Offset 72 holds what the spin won, its own wins and the bonus together. It is worked out
    // here as the final credits less the balance left after the bet.
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), credits - (inserted - totalBet));
    // A newly started machine has to take its round count from the stored record, which shows that
    // the bytes are read back as well as written.
    auto* again = driver.Start<QuenderlinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(again->BonusRounds(), 1);
}

TEST(VideoSlotQuenderlinRecordTest, AWorldSwitchRestoresThatWorldsDenominationCountersAndStrips) {
    HeadlessMachineDriver driver;
    // The two records differ in the denomination index at offset 64 and in the round count at
    // offset 80. A value carried over from the wrong world therefore shows up at once.
    std::vector<uint8_t> real(Size, 0);
    Put32(real, 64, 3);
    real[80] = 9;
    std::vector<uint8_t> dream(Size, 0);
    Put32(dream, 64, 7);
    dream[80] = 2;
    // The last argument selects the world: false stores the Real World's record and true the Dream
    // World's.
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<QuenderlinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->BonusRounds(), 9);
    // Stop 28 of the first reel holds 8 in one world and 12 in the other, so this single stop is
    // enough to tell which strips are loaded.
    EXPECT_EQ(m->GetReelStrip(0, 28), 8);
    ASSERT_TRUE(m->CanSwitchMoneyWorld());
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 7);
    EXPECT_EQ(m->BonusRounds(), 2);
    EXPECT_EQ(m->GetReelStrip(0, 28), 12) << "the Dream World's strips";
    // Switching back checks that the visit to the Dream World did not overwrite the Real World's
    // values.
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->BonusRounds(), 9);
    EXPECT_EQ(m->GetReelStrip(0, 28), 8);
}

TEST(VideoSlotQuenderlinRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    ExpectDamagedRecordsLoadSafely<QuenderlinProbe>(GameId, Size, 2740u);
}
