// The Lurmont machine's 112-byte statistics record through the real store: the table's row (size,
// the shared one-feature merge and bonus page), races collected and written byte for byte with the
// page's race rows, a scroll pick that leaves the record alone, merging into a stored record with
// the bytes at 80..84 kept, each money world's own record, and damaged or odd-sized files.
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"

#include "app/GameFactory.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StartUpRegistrationCheck.h"
#include "tests/machines/downloads/Lurmont/LurmontProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 139;
constexpr int Size = 112;

// A race opened as the engine opens it, won `credits` and collected by the last click.
void CollectRace(LurmontProbe& m, int64_t credits) {
    m.EnterRace();
    m.SetBonusTotal(credits);
    m.SetBonusState(VideoSlotLurmont::RaceAwaitCollect);
    m.Release();
}

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, dream), Size);
    return record;
}

} // namespace

TEST(VideoSlotLurmontRecordTest, TheTableRowIs112BytesWithTheSharedOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<LurmontProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Start-up builds the machine for 139 through the factory with the one-feature merge and the bonus page.
TEST(VideoSlotLurmontRecordTest, StartUpRegistersTheMachineItsMergeAndPage) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectRegisteredAtStartUp(139, &MergeOneFeatureStats, &BuildBonusStatsPage, [&] {
        const std::unique_ptr<VarnixGameClass> made =
            GameFactory::CreateGame(139, &driver.Host(), nullptr, nullptr, nullptr);
        EXPECT_NE(dynamic_cast<VideoSlotLurmont*>(made.get()), nullptr);
    });
}

TEST(VideoSlotLurmontRecordTest, RacesCountTheirRoundsLargestAndTotalAtByte88) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    CollectRace(*m, 600);
    EXPECT_EQ(m->GetBonusState(), VideoSlotLurmont::BonusIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->PendingWin(), 600) << "the race's record is paid with the trigger's spin";
    ASSERT_TRUE(driver.WaitForIdle());
    CollectRace(*m, 0);
    ASSERT_TRUE(driver.WaitForIdle());
    CollectRace(*m, 150);
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    // Rounds 3, reserved 0, largest 600 (0x258), total 750 (0x2EE).
    const std::vector<uint8_t> block(record.begin() + 88, record.end());
    const std::vector<uint8_t> expected = {3, 0, 0, 0, 0,    0,    0, 0, 0x58, 0x02, 0, 0,
                                           0, 0, 0, 0, 0xEE, 0x02, 0, 0, 0,    0,    0, 0};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(record[80], 0) << "the machine keeps no round counter of its own";
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    ASSERT_GE(texts.size(), 5u);
    const std::vector<std::string> tail(texts.end() - 5, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" ", "Bonus Rounds:\t3", "Average Bonus Win:\t250",
                                              "Largest Bonus Win:\t600", "Total Bonus Winnings:\t750"}));
}

TEST(VideoSlotLurmontRecordTest, AScrollPickIsPaidButNotRecorded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 15);
    m->SetWindow({{{9, 4, 9, 4, 9}, {4, 5, 6, 7, 8}, {5, 6, 7, 8, 4}}});
    m->EnterScrollPick();
    m->PlayScrollPickAtOnce();
    EXPECT_EQ(m->GetBonusState(), VideoSlotLurmont::BonusIdle);
    EXPECT_GT(m->PendingWin(), 0);
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 88, record.end()), std::vector<uint8_t>(24, 0));
}

// A bonus round of the session merged into the stored record byte for byte.
TEST(VideoSlotLurmontRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    ExpectOneFeatureSessionMerged<LurmontProbe>(
        GameId, {250},
        [](HeadlessMachineDriver& driver, LurmontProbe& m) {
            CollectRace(m, 250);
            ASSERT_TRUE(driver.WaitForIdle());
        });
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotLurmontRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<LurmontProbe>(GameId, Size, [](const LurmontProbe& m, bool dream) {
        if (dream) {
            EXPECT_EQ(m.GetReelStrip(0, 16), VideoSlotLurmontTables::SymbolBonus);
        }
    });
}

// A round played in the Dream World is recorded there, and only there.
TEST(VideoSlotLurmontRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    ExpectARoundRecordedInItsWorldOnly<LurmontProbe>(
        GameId, Size, 80,
        [](HeadlessMachineDriver& driver, LurmontProbe& m) {
            CollectRace(m, 80);
            ASSERT_TRUE(driver.WaitForIdle());
        });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file,
// 200 bytes and a denomination index of 64: each loads with an index in range (0 for one out of
// range, the rest of that record kept), plays and writes a whole record back.
TEST(VideoSlotLurmontRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<LurmontProbe> with;
    with.moreBadDenominations = {64};
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<LurmontProbe>(GameId, Size, 1390u, with);
}
