// The Ravolet machine's 160-byte statistics record through the real store: the size and merge of
// game 115 in the layout table, its registration at start-up with its page, the page (the bonus, scatter and free-spin
// blocks after the common rows), a tower bonus merged into a stored record byte for byte, the denomination of each
// money world, and damaged, short and long files.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Ravolet/RavoletProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 115;
constexpr int Size = 160;

std::vector<std::string> Page(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotRavolet::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotRavoletRecordTest, TheLayoutTableGivesTheSizeAndTheThreeFeatureMerge) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotRavolet::StatsRecordSize);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeThreeFeatureStats);
}

TEST(VideoSlotRavoletRecordTest, StartUpRegistersTheMachineTheThreeFeatureMergeAndItsPage) {
    ExpectRegisteredAtStartUp(GameId, &MergeThreeFeatureStats, &VideoSlotRavolet::BuildStatsPage);
}

TEST(VideoSlotRavoletRecordTest, ThePageShowsTheThreeBlocksAfterTheCommonRows) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(Page(record), (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Average Bonus Win:\t0",
                                                      "Largest Bonus Win:\t0", "Total Bonus Winnings:\t0", " ",
                                                      "Scatter Rounds:\t0", "Average Scatter Win:\t0",
                                                      "Largest Scatter Win:\t0", "Total Scatter Winnings:\t0", " ",
                                                      "Free Spin Rounds:\t0", "Average Free Spin Win:\t0",
                                                      "Largest Free Spin Win:\t0", "Total Free Spin Winnings:\t0"}));
    Put32(record, 88, 2);
    Put32(record, 92, 0xFFFFFFFFu); // the reserved words are not read
    Put64(record, 96, 120);
    Put64(record, 104, 200);
    Put32(record, 112, 3); // rounds 3 and total 100: the average is 33
    Put32(record, 116, 0xFFFFFFFFu);
    Put64(record, 120, 60);
    Put64(record, 128, 100);
    Put32(record, 136, 2);
    Put32(record, 140, 0xFFFFFFFFu);
    Put64(record, 144, 5000000000LL);
    Put64(record, 152, 7000000001LL);
    EXPECT_EQ(Page(record), (std::vector<std::string>{
                                " ", "Bonus Rounds:\t2", "Average Bonus Win:\t100", "Largest Bonus Win:\t120",
                                "Total Bonus Winnings:\t200", " ", "Scatter Rounds:\t3", "Average Scatter Win:\t33",
                                "Largest Scatter Win:\t60", "Total Scatter Winnings:\t100", " ", "Free Spin Rounds:\t2",
                                "Average Free Spin Win:\t3500000000", "Largest Free Spin Win:\t5000000000",
                                "Total Free Spin Winnings:\t7000000001"}));
    // Negative rounds print an average of 0.
    Put32(record, 112, 0xFFFFFFFFu);
    EXPECT_EQ(Page(record).at(7), "Average Scatter Win:\t0");
}

// A stored record with 2 tower bonuses (largest 120, total 200); one session with a tower bonus of
// 80, a scatter pick of 45 and a free-spin round that paid nothing, then the cash-out: the store
// holds 3 / 120 / 280, 1 / 45 / 45 and 1 / 0 / 0, byte for byte.
TEST(VideoSlotRavoletRecordTest, ATowerBonusOf80IsMergedIntoTheStoredRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 64, 3);
    Put32(stored, 88, 2);
    Put64(stored, 96, 120);
    Put64(stored, 104, 200);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<RavoletProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    ASSERT_TRUE(driver.Insert("5"));
    ASSERT_EQ(m->GetSessionStatsSize(), Size);
    m->SetBonusTotal(80);
    m->RecordBonusGameRound();
    m->SetInGameBonusTotal(45);
    m->RecordInGameBonusRound();
    m->SetFreeSpinTotal(0);
    m->OnFreeSpinsEnded();
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(Get32(session, 88), 1u);
    EXPECT_EQ(Get64(session, 104), 80u);
    ASSERT_TRUE(driver.CashOut());
    EXPECT_TRUE(m->SessionBytes().empty()) << "the session ends at the cash-out";
    driver.Leave();
    std::vector<uint8_t> record(Size + 16, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, false), Size);
    EXPECT_EQ(Get32(record, 64), 3u);
    EXPECT_EQ(Get32(record, 88), 3u);
    EXPECT_EQ(Get32(record, 92), 0u);
    EXPECT_EQ(Get64(record, 96), 120u);
    EXPECT_EQ(Get64(record, 104), 280u);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(Get32(record, 116), 0u);
    EXPECT_EQ(Get64(record, 120), 45u);
    EXPECT_EQ(Get64(record, 128), 45u);
    EXPECT_EQ(Get32(record, 136), 1u);
    EXPECT_EQ(Get32(record, 140), 0u);
    EXPECT_EQ(Get64(record, 144), 0u);
    EXPECT_EQ(Get64(record, 152), 0u);
}

TEST(VideoSlotRavoletRecordTest, EachMoneyWorldKeepsItsOwnDenomination) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real(Size, 0);
    std::vector<uint8_t> dream(Size, 0);
    Put32(real, 64, 2);
    Put32(dream, 64, 5);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<RavoletProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    EXPECT_EQ(m->GetRequestedDenomination(), 2);
    EXPECT_EQ(m->GetReelStrip(0, 33), 13);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    EXPECT_EQ(m->GetRequestedDenomination(), 5);
    EXPECT_EQ(m->GetReelStrip(0, 33), 7) << "the Dream World strips";
}

// The shared damaged-record check (random bytes, 10, 88 and 300 bytes, denominations 12 and -1)
// with 0 and 200 bytes and a denomination of 64 besides; the records with a bad denomination also
// carry scatter and free-spin counts of their own, which the load and the merge keep.
TEST(VideoSlotRavoletRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<RavoletProbe> with;
    with.moreBadDenominations = {64};
    with.markBadDenomination = [](std::vector<uint8_t>& record) {
        Put32(record, 112, 9);
        Put64(record, 152, 4321);
    };
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x33)}};
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        EXPECT_FALSE(Page(written).empty());
        if (!c.badDenomination) return;
        EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        EXPECT_EQ(Get32(written, 88), 5u);
        EXPECT_EQ(Get64(written, 104), 1234u);
        EXPECT_EQ(Get32(written, 112), 9u);
        EXPECT_EQ(Get64(written, 152), 4321u);
    };
    ExpectDamagedRecordsLoadSafely<RavoletProbe>(GameId, Size, 115115u, with);
}
