// The Tumbrelle machine's 136-byte statistics record through the real store: its size in the layout
// table, its page (the free spins' block at 88, the pick's "Bonus" block at 112), rounds of each kind
// merged byte for byte, the denomination of each money world, damaged and odd-sized files, and the
// start-up registration with the shared page.
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"

#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Tumbrelle/TumbrelleProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace TumbrelleTesting;

namespace {

constexpr int GameId = 133;
constexpr int Size = 136;

std::vector<std::string> Page(const std::vector<uint8_t>& record) {
    return StatsPageTail(&BuildTumbrelleStatsPage, record);
}

} // namespace

TEST(VideoSlotTumbrelleRecordTest, TheRecordSizeIsTheLayoutTables) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(VideoSlotTumbrelle::StatsRecordSize, Size);
    EXPECT_EQ(VideoSlotTumbrelle::FreeSpinBlockOffset, 88u);
    EXPECT_EQ(VideoSlotTumbrelle::BonusBlockOffset, 112u);
}

TEST(VideoSlotTumbrelleRecordTest, ThePageShowsTheFreeSpinThenTheBonusBlock) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(Page(record), (std::vector<std::string>{" ", "Free Spin Rounds:\t0", "Average Free Spin Win:\t0",
                                                      "Largest Free Spin Win:\t0", "Total Free Spin Winnings:\t0", " ",
                                                      "Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                      "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
    Put32(record, 88, 4);
    Put64(record, 96, 900);
    Put64(record, 104, 1001);
    Put32(record, 112, 2);
    Put64(record, 120, 4000000000LL);
    Put64(record, 128, 5000000001LL);
    EXPECT_EQ(Page(record),
              (std::vector<std::string>{" ", "Free Spin Rounds:\t4", "Average Free Spin Win:\t250",
                                        "Largest Free Spin Win:\t900", "Total Free Spin Winnings:\t1001", " ",
                                        "Bonus Rounds:\t2", "Average Bonus Win:\t2500000000",
                                        "Largest Bonus Win:\t4000000000", "Total Bonus Winnings:\t5000000001"}));
}

// Two sessions, each with a free-spin round and a pick round recorded through the machine, merged
// into the stored record: rounds and totals add up, the larger largest stays, byte for byte; the
// requested denomination goes to offset 64.
TEST(VideoSlotTumbrelleRecordTest, SessionsMergeIntoTheStoredBlocksByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t rounds[2][2] = {{600, 150}, {45, 875}}; // free spins, pick
    for (const auto& round : rounds) {
        ASSERT_TRUE(driver.Insert("5"));
        m->SetFreeSpinTotal(round[0]);
        m->RunFreeSpinsEnded();
        m->SetFreeSpinTotal(0);
        m->SetBonusTotal(round[1]);
        m->RecordTumbrelleBonusRound();
        m->SetBonusTotal(0);
        m->SetRequestedDenomination(4);
        ASSERT_TRUE(driver.CashOut());
    }
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 64), 4u);
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 600u);
    EXPECT_EQ(Get64(record, 104), 645u);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 875u);
    EXPECT_EQ(Get64(record, 128), 1025u);
    EXPECT_EQ(Page(record).at(2), "Average Free Spin Win:\t322");
    EXPECT_EQ(Page(record).at(7), "Average Bonus Win:\t512");
}

// Without a session record the rounds are not recorded anywhere (and nothing breaks).
TEST(VideoSlotTumbrelleRecordTest, RoundsWithoutASessionRecordNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(m->SessionBytes().empty());
    m->SetFreeSpinTotal(100);
    m->RunFreeSpinsEnded();
    m->SetBonusTotal(50);
    m->RecordTumbrelleBonusRound();
    EXPECT_TRUE(m->SessionBytes().empty());
}

TEST(VideoSlotTumbrelleRecordTest, EachMoneyWorldKeepsItsOwnDenominationAndStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real(Size, 0);
    std::vector<uint8_t> dream(Size, 0);
    Put32(real, 64, 3);
    Put32(dream, 64, 9);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetRequestedDenomination(), 3);
    EXPECT_EQ(m->GetReelStrip(0, 11), K);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 9);
    EXPECT_EQ(m->GetRequestedDenomination(), 9);
    EXPECT_EQ(m->GetReelStrip(0, 11), W);
}

// Random bytes, short and long files, and denomination indexes of 12 and -1 (opened at 0, the rest
// kept) load safely and are written back whole.
TEST(VideoSlotTumbrelleRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<TumbrelleProbe> options;
    options.shortSize = 112;
    options.driver.developerMode = true;
    options.markBadDenomination = [](std::vector<uint8_t>& record) {
        Put32(record, 112, 3);
        Put64(record, 128, 777);
    };
    options.play = [](HeadlessMachineDriver& driver, TumbrelleProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.QueueStops({19, 15, 12, 18, 11}); // no feature
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    AppendRandomByteCases(options.moreCases, {0, 136 - 1, 400}, 133u);
    options.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        ASSERT_EQ(written.size(), static_cast<size_t>(Size)) << c.name;
        EXPECT_EQ(Page(written).size(), 10u) << c.name;
        const int32_t index = static_cast<int32_t>(Get32(written, 64));
        EXPECT_GE(index, 0) << c.name;
        EXPECT_LE(index, 11) << c.name;
        if (c.badDenomination) {
            EXPECT_EQ(Get32(written, 88), 5u) << c.name;
            EXPECT_EQ(Get32(written, 112), 3u) << c.name;
            EXPECT_EQ(Get64(written, 128), 777u) << c.name;
        }
    };
    ExpectDamagedRecordsLoadSafely<TumbrelleProbe>(GameId, Size, 133133u, options);
}

// Start-up builds the machine for 133 through the factory; its merge and page are the table's (the
// two-feature merge and the shared Tumbrelle page).
TEST(VideoSlotTumbrelleRecordTest, StartUpRegistersTheMachineWithTheSharedPage) {
    ExpectMachineMadeAtStartUp<VideoSlotTumbrelle>(GameId, &MergeTwoFeatureStats, &BuildTumbrelleStatsPage);
}
