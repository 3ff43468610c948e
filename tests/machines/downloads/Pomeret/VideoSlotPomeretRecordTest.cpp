// The Pomeret machine's 136-byte statistics record through the real store: its size in the layout
// table, its page ("Exit Bonus" at 88, "Escape Bonus" at 112), bonus rounds of each kind stored byte
// for byte by BonusKind, the denomination of each money world, and damaged, short and long files.
#include "machines/downloads/Pomeret/VideoSlotPomeret.h"

#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Pomeret/PomeretProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 104;
constexpr int Size = 136;
// Stops whose window pays nothing and holds no feature symbol in either world:
//   Scarecrow Cave Skull Spider Scarecrow / Tree Rat Cave Coffin Rat / Spider Tree Rat Rat Cauldron.
const std::array<int, 5> QuietStops{22, 1, 61, 31, 35};

std::vector<std::string> Page(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotPomeret::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotPomeretRecordTest, TheRecordSizeIsTheLayoutTablesWithTheTwoFeatureMerge) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotPomeret::StatsRecordSize);
    EXPECT_EQ(VideoSlotPomeret::DoorPickBlockOffset + 24, VideoSlotPomeret::EscapeBlockOffset);
}

TEST(VideoSlotPomeretRecordTest, ThePageShowsTheExitThenTheEscapeBlockAfterTheCommonRows) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(Page(record),
              (std::vector<std::string>{" ", "Exit Bonus Rounds:\t0", "Average Exit Bonus Win:\t0",
                                        "Largest Exit Bonus Win:\t0", "Total Exit Bonus Winnings:\t0", " ",
                                        "Escape Bonus Rounds:\t0", "Average Escape Bonus Win:\t0",
                                        "Largest Escape Bonus Win:\t0", "Total Escape Bonus Winnings:\t0"}));
    Put32(record, 88, 3);
    Put32(record, 92, 0xFFFFFFFFu); // the padding is not read
    Put64(record, 96, 600);
    Put64(record, 104, 751);
    Put32(record, 112, 2);
    Put32(record, 116, 0xFFFFFFFFu);
    Put64(record, 120, 5000000000LL);
    Put64(record, 128, 7000000001LL);
    EXPECT_EQ(Page(record), (std::vector<std::string>{
                                " ", "Exit Bonus Rounds:\t3", "Average Exit Bonus Win:\t250",
                                "Largest Exit Bonus Win:\t600", "Total Exit Bonus Winnings:\t751", " ",
                                "Escape Bonus Rounds:\t2", "Average Escape Bonus Win:\t3500000000",
                                "Largest Escape Bonus Win:\t5000000000", "Total Escape Bonus Winnings:\t7000000001"}));
}

// Bonus games through the machine's own end screen, one session each, merged into the stored record
// by the store: door picks of 150 and 0 credits go to the block at 88, escapes of 600 and 45 to the
// block at 112, byte for byte.
TEST(VideoSlotPomeretRecordTest, RoundsOfEachKindAreStoredInTheirOwnBlockByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    const std::pair<int, int64_t> rounds[] = {{VideoSlotPomeret::BonusDoorPick, 150},
                                              {VideoSlotPomeret::BonusEscape, 600},
                                              {VideoSlotPomeret::BonusDoorPick, 0},
                                              {VideoSlotPomeret::BonusEscape, 45}};
    for (const auto& [kind, win] : rounds) {
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBetAndLines(1, 25);
        m->ShowStops(QuietStops);
        m->EnterBonusOfKind(kind);
        m->SetBonusState(kind == VideoSlotPomeret::BonusDoorPick ? VideoSlotPomeret::DoorEndScreen
                                                                 : VideoSlotPomeret::EscapeGameOver);
        m->SetRunningTotal(win);
        m->Release();
        EXPECT_EQ(m->GetBonusState(), VideoSlotPomeret::BonusIdle);
        ASSERT_TRUE(driver.WaitForIdle());
        ASSERT_TRUE(driver.CashOut());
    }
    driver.Leave();
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(Get32(record, 88), 2u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 150u);
    EXPECT_EQ(Get64(record, 104), 150u);
    EXPECT_EQ(Get32(record, 112), 2u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 600u);
    EXPECT_EQ(Get64(record, 128), 645u);
    EXPECT_EQ(record[80], 0) << "the machine counts no rounds at byte 80";
    const std::vector<std::string> page = Page(record);
    EXPECT_EQ(page.at(2), "Average Exit Bonus Win:\t75");
    EXPECT_EQ(page.at(7), "Average Escape Bonus Win:\t322");
}

TEST(VideoSlotPomeretRecordTest, EachMoneyWorldKeepsItsOwnDenomination) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real(Size, 0);
    std::vector<uint8_t> dream(Size, 0);
    Put32(real, 64, 3);
    Put32(dream, 64, 7);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetRequestedDenomination(), 3);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 7);
    EXPECT_EQ(m->GetRequestedDenomination(), 7);
    // The Dream World's wilds are in force after the switch.
    EXPECT_EQ(m->GetReelStrip(0, 5), VideoSlotPomeretTables::SymbolWild);
}

TEST(VideoSlotPomeretRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<PomeretProbe> options;
    options.shortSize = 88;
    options.moreBadDenominations = {64, 11 + 1000};
    AppendRandomByteCases(options.moreCases, {0, 88, 200}, 104u);
    options.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        std::vector<uint8_t> page = written;
        page.resize(Size, 0);
        EXPECT_EQ(Page(page).size(), 10u) << c.name;
        const int32_t index = static_cast<int32_t>(Get32(written, 64));
        EXPECT_GE(index, 0) << c.name;
        EXPECT_LE(index, 11) << c.name;
    };
    ExpectDamagedRecordsLoadSafely<PomeretProbe>(GameId, Size, 104104u, options);
}

TEST(VideoSlotPomeretRecordTest, ADenominationIndexOf64OpensAtZeroAndKeepsTheRest) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 64, 64);
    Put32(stored, 88, 5);
    Put64(stored, 104, 1234);
    Put32(stored, 112, 2);
    Put64(stored, 128, 99);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    ASSERT_TRUE(driver.Insert("5"));
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    std::vector<uint8_t> back(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), back.data(), Size, false), Size);
    EXPECT_EQ(Get32(back, 64), 0u);
    EXPECT_EQ(Get32(back, 88), 5u);
    EXPECT_EQ(Get64(back, 104), 1234u);
    EXPECT_EQ(Get32(back, 112), 2u);
    EXPECT_EQ(Get64(back, 128), 99u);
}

// Start-up builds the machine for 104 through the factory and registers the two-feature merge and the
// machine's own page (its "Exit Bonus" and "Escape Bonus" rows).
TEST(VideoSlotPomeretRecordTest, StartUpRegistersTheMachineWithTheTwoFeatureMergeAndItsPage) {
    ExpectMachineMadeAtStartUp<VideoSlotPomeret>(GameId, &MergeTwoFeatureStats, &VideoSlotPomeret::BuildStatsPage);
}
