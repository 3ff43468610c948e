// The Mordrevik machine's 136-byte statistics record through the real store: the table's row (size,
// the shared one-feature merge and bonus page), the page's rows and its "0" average, a session
// merged into the stored record with bytes 112..135 left as they are, each money world's own record
// and denomination, and damaged or odd-sized files.
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"

#include "MordrevikProbe.h"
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

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 136;
constexpr int Size = 136;

std::vector<std::string> BonusPageTail(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    BuildBonusStatsPage(record.data(), &lines, 1, 1, 1, 1);
    const std::vector<std::string> texts = lines.Texts();
    if (texts.size() < 4) return texts;
    return std::vector<std::string>(texts.end() - 4, texts.end());
}

} // namespace

TEST(VideoSlotMordrevikRecordTest, TheTableRowIs136BytesWithTheOneFeatureMergeAndBonusPage) {
    ExpectTableRecordRow<MordrevikProbe>(GameId, Size, &MergeOneFeatureStats, &BuildBonusStatsPage);
    ExpectRegisteredAtStartUp(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

TEST(VideoSlotMordrevikRecordTest, ThePageShowsTheTripodRowsAndAnAverageOf0WithoutGames) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(BonusPageTail(record), (std::vector<std::string>{"Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                               "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0"}));
    Put32(record, 88, 4);
    Put64(record, 96, 3000000000LL);
    Put64(record, 104, 6000000002LL);
    EXPECT_EQ(BonusPageTail(record),
              (std::vector<std::string>{"Bonus Rounds:\t4", "Average Bonus Win:\t1500000000",
                                        "Largest Bonus Win:\t3000000000", "Total Bonus Winnings:\t6000000002"}));
}

// A stored record (40 spins, denomination 3, 500 credits won, two tripod games of 900 and 7,000 in
// all) and a session of one paid spin winning 120 and a tripod game of 1,500: the head and the block
// at 88 add up, 64 holds the denomination asked for, bytes 112..135 are not merged.
TEST(VideoSlotMordrevikRecordTest, ASessionIsMergedIntoTheStoredRecordByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 0, 40);
    Put32(stored, 64, 3);
    Put64(stored, 72, 500);
    Put32(stored, 88, 2);
    Put64(stored, 96, 900);
    Put64(stored, 104, 7000);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<MordrevikProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetRequestedDenomination(), 3);
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->SetPendingWin(120);
    m->Record();
    m->SetBonusTotalForTest(1500);
    m->RecordBonusRoundAndShowStats();
    m->SetRequestedDenomination(4);
    driver.Leave();
    std::vector<uint8_t> record(Size + 16, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, false), Size);
    record.resize(Size);
    EXPECT_EQ(Get32(record, 0), 41u);
    EXPECT_EQ(Get32(record, 64), 4u);
    EXPECT_EQ(Get64(record, 72), 620u);
    EXPECT_EQ(Get32(record, 88), 3u);
    EXPECT_EQ(Get64(record, 96), 1500u);
    EXPECT_EQ(Get64(record, 104), 8500u);
    for (int i = 112; i < Size; ++i)
        EXPECT_EQ(record[static_cast<size_t>(i)], 0) << i;
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotMordrevikRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<MordrevikProbe>(
        GameId, Size, [](const MordrevikProbe& m, bool dream) { EXPECT_EQ(m.GetReelStrip(2, 14), dream ? 11 : 1); });
}

// The shared set (random bytes, 10, 88 and 300 bytes, denominations 12 and -1), and an empty file and
// 200 bytes: each loads with an index in range (0 for one out of range, the rest of that record kept),
// plays and writes a whole record back.
TEST(VideoSlotMordrevikRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<MordrevikProbe> with;
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x22)}};
    with.keepsSharedCounters = true;
    with.page = &BuildBonusStatsPage;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        ASSERT_EQ(written.size(), static_cast<size_t>(Size));
        if (c.badDenomination) {
            EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        }
    };
    ExpectDamagedRecordsLoadSafely<MordrevikProbe>(GameId, Size, 136u, with);
}
