// The Crandle machine's 160-byte statistics record: the merge of game 262, the statistics page,
// the bonus rounds written byte for byte, and damaged or odd-sized files.
#include "machines/edition/Crandle/VideoSlotCrandle.h"

#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "machines/edition/Crandle/CrandleProbe.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int Size = 160;
using C = VideoSlotCrandle;

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream) {
    std::vector<uint8_t> record(Size, 0);
    driver.Stats().ReadStats(VideoSlotCrandle::GameId, driver.PlayerId(), record.data(), Size, dream);
    return record;
}

std::vector<std::string> PageOf(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    VideoSlotCrandle::BuildStatsPage(record.data(), &lines, 1, 1, 1, 1);
    std::vector<std::string> texts;
    for (const StatsPageLine& line : lines.Lines())
        texts.push_back(line.text);
    return texts;
}

} // namespace

TEST(VideoSlotCrandleRecordTest, MergeAddsTotalsAndCountersAndKeepsTheLargerLargest) {
    std::vector<uint8_t> stored(Size, 0);
    std::vector<uint8_t> session(Size, 0);
    Put32(stored, 0, 100);
    Put32(session, 0, 7);
    Put32(stored, 88, 3); // bombing rounds
    Put32(session, 88, 2);
    Put64(stored, 96, 900); // largest bombing win: the stored one is larger
    Put64(session, 96, 400);
    Put64(stored, 104, 2000);
    Put64(session, 104, 700);
    Put32(stored, 112, 1); // factory rounds
    Put32(session, 112, 1);
    Put64(stored, 120, 300); // largest factory win: the session's is larger
    Put64(session, 120, 6000);
    Put64(stored, 128, 300);
    Put64(session, 128, 6000);
    for (int level = 0; level < 5; ++level) {
        Put32(stored, 136 + 4 * level, 10 + level);
        Put32(session, 136 + 4 * level, level);
    }
    std::vector<uint8_t> merged = stored;
    VideoSlotCrandle::MergeStats(merged.data(), session.data());
    EXPECT_EQ(Get32(merged, 0), 107u);
    EXPECT_EQ(Get32(merged, 88), 5u);
    EXPECT_EQ(Get64(merged, 96), 900u);
    EXPECT_EQ(Get64(merged, 104), 2700u);
    EXPECT_EQ(Get32(merged, 112), 2u);
    EXPECT_EQ(Get64(merged, 120), 6000u);
    EXPECT_EQ(Get64(merged, 128), 6300u);
    for (int level = 0; level < 5; ++level)
        EXPECT_EQ(Get32(merged, 136 + 4 * level), static_cast<uint32_t>(10 + 2 * level)) << level;
    // The statistics table merges game 262 the same way.
    std::vector<uint8_t> byTable = stored;
    ASSERT_TRUE(MergeStatsForGame(VideoSlotCrandle::GameId, byTable.data(), session.data()));
    EXPECT_EQ(byTable, merged);
}

TEST(VideoSlotCrandleRecordTest, ThePageListsBothBonusesAndTheProgressiveLevels) {
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 4);
    Put64(record, 96, 500);
    Put64(record, 104, 1001);
    Put32(record, 144, 2);
    const std::vector<std::string> page = PageOf(record);
    auto at = [&](const std::string& text) {
        for (size_t i = 0; i < page.size(); ++i)
            if (page[i] == text) return static_cast<int>(i);
        return -1;
    };
    const int factory = at("Bomb Factory Rounds:\t0");
    ASSERT_GE(factory, 1);
    EXPECT_EQ(page[static_cast<size_t>(factory - 1)], " ");
    EXPECT_EQ(page[static_cast<size_t>(factory + 1)], "Average Bomb Factory Win:\t0");
    EXPECT_EQ(page[static_cast<size_t>(factory + 2)], "Largest Bomb Factory Win:\t0");
    EXPECT_EQ(page[static_cast<size_t>(factory + 3)], "Total Bomb Factory Winnings:\t0");
    const int bombing = at("Bombing Bonus Rounds:\t4");
    ASSERT_GT(bombing, factory);
    EXPECT_EQ(page[static_cast<size_t>(bombing + 1)], "Average Bombing Bonus Win:\t250");
    EXPECT_EQ(page[static_cast<size_t>(bombing + 2)], "Largest Bombing Bonus Win:\t500");
    EXPECT_EQ(page[static_cast<size_t>(bombing + 3)], "Total Bombing Bonus Winnings:\t1001");
    const int levels = at("Progressive Wins");
    ASSERT_GT(levels, bombing);
    EXPECT_EQ(page.back(), "Level 5:\t0");
    EXPECT_EQ(page[static_cast<size_t>(levels + 3)], "Level 3:\t2");
    // Registered for game 262.
    EXPECT_EQ(GetStatsRecordSize(VideoSlotCrandle::GameId), Size);
}

TEST(VideoSlotCrandleRecordTest, ABombingRoundAndAFactoryRoundAreWrittenByteForByte) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CrandleProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("10"));
    m->SetBetAndLines(1, 25);
    m->EnterBombingBonus();
    m->SetCellPrize(1, 1, C::BombingPrizeFactory, 0);
    m->SetCellPrize(1, 2, C::BombingPrizeCredits, 60);
    m->SetCellPrize(1, 3, C::BombingPrizeCredits, 40);
    for (int row = 1; row <= 3; ++row)
        ASSERT_TRUE(m->PickBombingCell(1, row));
    for (int i = 0; i < 4000 && m->GetBonusState() != C::FactoryAwaitingPick; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetBonusState(), C::FactoryAwaitingPick);
    const int64_t dealt = m->GetProgressiveAmount(0);
    m->SetFactoryBomb(0, 0, C::FactoryPrizeProgressive, static_cast<int32_t>(dealt));
    m->SetFactoryBomb(0, 1, C::FactoryPrizeCredits, 25);
    for (int index : {0, 1}) {
        ASSERT_TRUE(m->PickFactoryBomb(index));
        for (int i = 0; i < 4000 && m->GetBonusState() == C::FactoryBombSettling; ++i)
            driver.Frame();
    }
    for (int i = 0; i < 200 && !m->FinishFactory(); ++i)
        driver.Frame();
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver, false);
    std::vector<uint8_t> expected(24, 0);
    Put32(expected, 0, 1);
    Put64(expected, 8, 100);
    Put64(expected, 16, 100);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 88, record.begin() + 112), expected) << "bombing block";
    Put64(expected, 8, dealt + 25);
    Put64(expected, 16, dealt + 25);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 112, record.begin() + 136), expected) << "factory block";
    std::vector<uint8_t> levels(24, 0);
    Put32(levels, 0, 1);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 136, record.end()), levels) << "level counters";
}

TEST(VideoSlotCrandleRecordTest, TwoRoundsOfEachBonusAndThreeProgressivesLandAtTheirOffsets) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CrandleProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("10"));
    // Bombing rounds of 300 then 120 (the largest stays 300), factory rounds of 700 then 900.
    for (int64_t won : {300, 120}) {
        m->SetExtraFeatureTotal(won);
        m->RecordBombingBonusStats();
    }
    for (int64_t won : {700, 900}) {
        m->SetBonusGameTotal(won);
        m->RecordFactoryStats();
    }
    // Level 2 twice, level 5 once.
    for (int level : {1, 4, 1})
        m->AwardProgressive(level);
    m->SetBonusGameTotal(0);
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver, false);
    const std::vector<uint8_t> expected = {
        0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 88 bombing rounds 2, reserved
        0x2C, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 96 largest 300
        0xA4, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 104 total 420
        0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 112 factory rounds 2, reserved
        0x84, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 120 largest 900
        0x40, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 128 total 1600
        0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, // 136 levels 1 and 2
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 144 levels 3 and 4
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 152 level 5, then 4 bytes unused
    };
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 88, record.end()), expected);
}

// The shared damaged records and a long file of zeros; those with a denomination out of range also
// hold 9 wins of level 5 (byte 152), which the record written back keeps.
TEST(VideoSlotCrandleRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<CrandleProbe> with;
    with.moreCases = {{"300 zero bytes", std::vector<uint8_t>(300, 0)}};
    with.markBadDenomination = [](std::vector<uint8_t>& record) { Put32(record, 152, 9); };
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(Get32(written, 152), 9u);
        }
    };
    ExpectDamagedRecordsLoadSafely<CrandleProbe>(VideoSlotCrandle::GameId, Size, 2624u, with);
}
