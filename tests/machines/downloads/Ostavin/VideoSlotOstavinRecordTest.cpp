// The Ostavin machine's 136-byte statistics record through the real store: the size from the layout
// table, the two-feature merge and the shared page of game 257 (the coffin pick's block at 88, the
// bite bonus's at 112), a coffin pick and a bite bonus stored byte for byte, the denomination of
// each money world, and damaged, short and long files.
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"

#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Ostavin/OstavinFlows.h"
#include "tests/machines/downloads/Ostavin/OstavinProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 257;
constexpr int Size = 136;

std::vector<std::string> Page(const std::vector<uint8_t>& record) {
    return StatsPageTail(&BuildKinmoralStatsPage, record);
}

} // namespace

TEST(VideoSlotOstavinRecordTest, TheRecordSizeComesFromTheLayoutTable) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotOstavin::StatsRecordSize);
}

// Start-up builds the machine for 257 through the factory; its page is the shared one the game
// registers at start-up for game 257, and the store merges its record by the table's two-feature
// layout.
TEST(VideoSlotOstavinRecordTest, StartUpRegistersTheMachineWithTheTablesMergeAndPage) {
    ExpectMachineMadeAtStartUp<VideoSlotOstavin>(GameId, &MergeTwoFeatureStats, &BuildKinmoralStatsPage);
}

TEST(VideoSlotOstavinRecordTest, ThePageShowsTheCoffinPickThenTheBiteBonus) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(Page(record),
              (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0", "Largest Bonus Win:\t0",
                                        "Total Bonus Winnings:\t0", " ", "In Game Bonus Rounds:\t0",
                                        "Average In Game Bonus Win:\t0", "Largest In Game Bonus Win:\t0",
                                        "Total In Game Bonus Winnings:\t0"}));
    Put32(record, 88, 3);
    Put32(record, 92, 0xFFFFFFFFu); // the spare words are not read
    Put64(record, 96, 600);
    Put64(record, 104, 750);
    Put32(record, 112, 2);
    Put32(record, 116, 0xFFFFFFFFu);
    Put64(record, 120, 5000000000LL);
    Put64(record, 128, 7000000001LL);
    EXPECT_EQ(Page(record), (std::vector<std::string>{
                                " ", "Bonus Rounds:\t3", "Average Bonus Win:\t250", "Largest Bonus Win:\t600",
                                "Total Bonus Winnings:\t750", " ", "In Game Bonus Rounds:\t2",
                                "Average In Game Bonus Win:\t3500000000", "Largest In Game Bonus Win:\t5000000000",
                                "Total In Game Bonus Winnings:\t7000000001"}));
}

// A coffin pick of 339 and a bite bonus played through the machine's own screens in one session,
// merged into the stored record by the store, then a second coffin pick of 678 in the next session.
TEST(VideoSlotOstavinRecordTest, BothFeaturesAreStoredByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    ASSERT_TRUE(OstavinFlows::PlayCoffinPick(driver, *m, {6, 12, 18, 25, 31}, 339));
    const int64_t bite = OstavinFlows::PlayBiteBonus(driver, *m, 1, 1);
    ASSERT_GE(bite, 0);
    // The developer's log marks each feature as it opens and as it is paid.
    std::vector<std::string> marks;
    for (const std::string& line : driver.LogLines())
        if (line.rfind("Dev Mode: Ostavin", 0) == 0 && line.find("bite cell") == std::string::npos &&
            line.find("coffin pick:") == std::string::npos)
            marks.push_back(line.substr(0, line.find(": prize row")));
    EXPECT_EQ(marks,
              (std::vector<std::string>{"Dev Mode: Ostavin coffin pick triggered", "Dev Mode: Ostavin bonus paid 339",
                                        "Dev Mode: Ostavin bite bonus triggered",
                                        "Dev Mode: Ostavin bite bonus paid " + std::to_string(bite)}));
    ASSERT_TRUE(driver.CashOut());
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 339u);
    EXPECT_EQ(Get64(record, 104), 339u);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), static_cast<uint64_t>(bite));
    EXPECT_EQ(Get64(record, 128), static_cast<uint64_t>(bite));

    m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(2, 25);
    ASSERT_TRUE(OstavinFlows::PlayCoffinPick(driver, *m, {12, 24, 36, 50, 62}, 678));
    ASSERT_TRUE(driver.CashOut());
    driver.Leave();
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get64(record, 96), 678u);
    EXPECT_EQ(Get64(record, 104), 339u + 678u);
    EXPECT_EQ(Get32(record, 112), 1u);
    const std::vector<std::string> page = Page(record);
    EXPECT_EQ(page.at(1), "Bonus Rounds:\t2");
    EXPECT_EQ(page.at(2), "Average Bonus Win:\t508");
    EXPECT_EQ(page.at(3), "Largest Bonus Win:\t678");
    EXPECT_EQ(page.at(4), "Total Bonus Winnings:\t1017");
}

TEST(VideoSlotOstavinRecordTest, EachMoneyWorldKeepsItsOwnDenomination) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real(Size, 0);
    std::vector<uint8_t> dream(Size, 0);
    Put32(real, 64, 2);
    Put32(dream, 64, 5);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    EXPECT_EQ(m->GetRequestedDenomination(), 2);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    EXPECT_EQ(m->GetRequestedDenomination(), 5);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 2);
}

TEST(VideoSlotOstavinRecordTest, AMissingFileGivesDenominationZeroAndTheSessionWritesExactly136Bytes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OstavinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    std::vector<uint8_t> record(Size + 16, 0xAB);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), 0);
    ASSERT_TRUE(driver.Insert("5"));
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, false), Size);
}

// Records of random bytes and of 10, 0, 88, 200 and 300 bytes, denomination indexes 12, -1 and 64:
// the machine loads (an index outside 0..11 opens at 0, the rest of the record kept), plays and
// writes a whole record back.
TEST(VideoSlotOstavinRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<OstavinProbe> with;
    with.shortSize = 88;
    with.moreBadDenominations = {64};
    with.moreCases.push_back({"no bytes", {}});
    with.moreCases.push_back({"200 bytes", std::vector<uint8_t>(200, 0x33)});
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(Get32(written, 88), 5u) << c.name;
            EXPECT_EQ(Get64(written, 104), 1234u) << c.name;
        }
        EXPECT_FALSE(Page(written).empty());
    };
    ExpectDamagedRecordsLoadSafely<OstavinProbe>(GameId, Size, 257257u, with);
}
