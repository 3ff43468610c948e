// The Trevasque machine's 112-byte statistics record: the shared one-feature merge and bonus page
// registered for it, the bonus block written after a board bonus, and damaged or odd-sized files.
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"

#include "app/MachineRegistrations.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "machines/edition/Trevasque/TrevasqueProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 266;
constexpr int Size = 112;

} // namespace

TEST(VideoSlotTrevasqueRecordTest, StartUpRegistersTheMachineWithTheSharedMergeAndBonusPage) {
    ClearRegisteredStatsFunctions();
    MachineRegistrations::RegisterMachines();
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeOneFeatureStats);
    EXPECT_EQ(GetStatsPageFunction(GameId), &BuildBonusStatsPage);
    const std::vector<int32_t>& ids = MachineRegistrations::RegisteredMachineIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), GameId), ids.end());
    MachineRegistrations::UnregisterMachines();
    ClearRegisteredStatsFunctions();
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
    std::vector<uint8_t> byTable = stored;
    ASSERT_TRUE(MergeStatsForGame(GameId, byTable.data(), session.data()));
    EXPECT_EQ(Get32(byTable, 0), 42u);
    EXPECT_EQ(Get32(byTable, 88), 4u);
    EXPECT_EQ(Get64(byTable, 96), 900u);
    EXPECT_EQ(Get64(byTable, 104), 2400u);
}

TEST(VideoSlotTrevasqueRecordTest, BoardBonusesAreWrittenIntoTheBonusBlock) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 20);
    for (int64_t total : {75, 40}) {
        m->StartInGameBonus();
        m->ClearRings();
        m->SetBonusTotal(total);
        m->SettleBoardBonus();
    }
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 75u);
    EXPECT_EQ(Get64(record, 104), 115u);
    EXPECT_EQ(record[80], 2);
    auto* again = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(again->BonusRounds(), 2) << "the counter comes back on the next visit";
}

TEST(VideoSlotTrevasqueRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    std::mt19937 gen(2660u);
    std::vector<Case> cases;
    for (int i = 0; i < 4; ++i) {
        std::vector<uint8_t> random(Size);
        for (uint8_t& b : random)
            b = static_cast<uint8_t>(gen());
        cases.push_back({"random bytes", random});
    }
    cases.push_back({"ten bytes", std::vector<uint8_t>(10, 0xFF)});
    cases.push_back({"88 bytes", std::vector<uint8_t>(88, 0x7F)});
    cases.push_back({"300 bytes", std::vector<uint8_t>(300, 0x01)});
    for (int32_t index : {12, -1}) {
        std::vector<uint8_t> record(Size, 0);
        Put32(record, 64, static_cast<uint32_t>(index));
        record[80] = 7;
        Put64(record, 104, 1234);
        cases.push_back({"denomination " + std::to_string(index), record});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver;
        ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), c.bytes.data(), static_cast<int>(c.bytes.size()),
                                            false),
                  1);
        auto* m = driver.Start<TrevasqueProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_GE(m->GetDenominationIndex(), 0);
        EXPECT_LT(m->GetDenominationIndex(), 12);
        const bool denomination = c.name.rfind("denomination", 0) == 0;
        if (denomination) {
            EXPECT_EQ(m->GetDenominationIndex(), 0);
            EXPECT_EQ(m->BonusRounds(), 7) << "the rest of the record is kept";
        }
        ASSERT_TRUE(driver.Insert("5"));
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
        driver.Leave();
        std::vector<uint8_t> record(Size, 0);
        EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
        EXPECT_GE(static_cast<int32_t>(Get32(record, 64)), 0);
        EXPECT_LT(static_cast<int32_t>(Get32(record, 64)), 12);
        if (denomination) {
            EXPECT_EQ(Get64(record, 104), 1234u) << "the bonus block is kept";
        }
    }
}
