// The Pestrova machine's 112-byte statistics record: the one-feature merge and the shared bonus page
// of its table row, bonus games written into the block at 88 and merged into the stored record byte
// for byte, a session ended twice, the other money world's record, damaged or odd-sized files, and
// the start-up registration.
#include "machines/downloads/Pestrova/VideoSlotPestrova.h"

#include "machines/downloads/Pestrova/PestrovaProbe.h"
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

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 117;
constexpr int Size = 112;

// A bonus played to its end with the score and multiplier set by hand, then collected by a click.
void PlayBonusWorth(HeadlessMachineDriver& driver, PestrovaProbe& m, int32_t score, int32_t multiplier) {
    m.SetWindow(StrikeWindow);
    ASSERT_TRUE(m.CheckBonusGameTrigger());
    m.EnterBonus();
    ASSERT_TRUE(m.IsBonusRunning());
    m.SetScoreTotal(score);
    m.SetMultiplier(multiplier, false);
    m.SetBonusState(VideoSlotPestrova::PestrovaBonusFinished);
    m.ClickPixel(100, 100);
    ASSERT_FALSE(m.IsBonusRunning());
    ASSERT_TRUE(driver.WaitForIdle());
}

} // namespace

TEST(VideoSlotPestrovaRecordTest, StartUpRegistersTheMachineWithTheOneFeatureMergeAndTheBonusPage) {
    ExpectRegisteredAtStartUp(GameId, &MergeOneFeatureStats, &BuildBonusStatsPage);
}

// Game 117's row: 112 bytes, the one-feature merge and the shared bonus page (no page of its own).
TEST(VideoSlotPestrovaRecordTest, TheTableRowMergesOneBonusBlockAndPrintsTheBonusPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeOneFeatureStats);
    EXPECT_EQ(GetStatsPageFunction(GameId), &BuildBonusStatsPage);
}

TEST(VideoSlotPestrovaRecordTest, ThePagePrintsTheBonusRounds) {
    std::vector<uint8_t> record(Size, 0);
    SlotStatsRecord().ToBytes(record.data());
    Put32(record, 88, 3);
    Put64(record, 96, 500);
    Put64(record, 104, 1320);
    const std::vector<std::string> tail = StatsPageTail(GetStatsPageFunction(GameId), record);
    for (const char* line :
         {"Bonus Rounds:\t3", "Average Bonus Win:\t440", "Largest Bonus Win:\t500", "Total Bonus Winnings:\t1320"})
        EXPECT_NE(std::find(tail.begin(), tail.end(), line), tail.end()) << line;
}

// Bonus games of 120 and 300 credits into a stored record of 3 games, largest 500, total 900: the
// block at 88 reads 5 games, reserved 0, largest 500, total 1,320, byte for byte; the session's own
// block held 2, 0, 300, 420. A second end of the session writes nothing.
TEST(VideoSlotPestrovaRecordTest, BonusGamesAreMergedIntoTheStoredBlockAndASecondEndWritesNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 64, 2);
    Put32(stored, 88, 3);
    Put64(stored, 96, 500);
    Put64(stored, 104, 900);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(2, 25);
    PlayBonusWorth(driver, *m, 30, 2); // 2 x 2 x 30 = 120
    PlayBonusWorth(driver, *m, 50, 3); // 2 x 3 x 50 = 300
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), static_cast<size_t>(Size));
    EXPECT_EQ(std::vector<uint8_t>(session.begin() + 88, session.end()),
              (std::vector<uint8_t>{2, 0, 0, 0, 0, 0, 0, 0, 0x2C, 1, 0, 0, 0, 0, 0, 0, 0xA4, 1, 0, 0, 0, 0, 0, 0}));
    m->EndStatsSession(false);
    std::vector<uint8_t> record(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false), Size);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 88, record.end()),
              (std::vector<uint8_t>{5, 0, 0, 0, 0, 0, 0, 0, 0xF4, 1, 0, 0, 0, 0, 0, 0, 0x28, 5, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Get32(record, 64), 2u);
    // The second end finds no session: a record put in the file meanwhile stays as it is.
    std::vector<uint8_t> marker(Size, 0x11);
    Put32(marker, 64, 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), marker.data(), Size, false), 1);
    m->EndStatsSession(false);
    std::vector<uint8_t> after(Size, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), after.data(), Size, false), Size);
    EXPECT_EQ(after, marker);
}

// A first visit without a file: denomination 0, and the first end of a session writes 112 bytes.
TEST(VideoSlotPestrovaRecordTest, WithoutAStoredRecordTheFirstSessionWritesAWholeRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    ASSERT_TRUE(driver.Insert("5"));
    m->EndStatsSession(false);
    std::vector<uint8_t> record(Size + 16, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, false), Size);
}

// Each world keeps its own record: the denomination of the world switched to comes from that
// world's file, and that world's strips are loaded.
TEST(VideoSlotPestrovaRecordTest, ASwitchOfWorldLoadsTheOtherWorldsRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    std::vector<uint8_t> dream(Size, 0);
    Put32(dream, 64, 3);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    std::vector<uint8_t> real(Size, 0);
    Put32(real, 64, 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    EXPECT_EQ(m->GetReelStrip(0, 43), 2);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetRequestedDenomination(), 3);
    EXPECT_EQ(m->GetReelStrip(0, 43), 7) << "the Dream World strips";
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 1);
    EXPECT_EQ(m->GetReelStrip(0, 43), 2);
}

namespace {

// The damaged-record check drives a spin to its end: a bonus that comes plays itself.
class SelfPlayingPestrova : public PestrovaProbe {
public:
    explicit SelfPlayingPestrova(VarnixGameEventListener* host) : PestrovaProbe(host) { bonusPlaysByItself = true; }
};

} // namespace

// Random bytes, files of 0, 10, 88, 200 and 300 bytes, and denomination indexes 12, -1 and 64.
TEST(VideoSlotPestrovaRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<SelfPlayingPestrova> with;
    with.moreBadDenominations = {64};
    with.moreCases.push_back({"0 bytes", {}});
    with.moreCases.push_back({"200 bytes", std::vector<uint8_t>(200, 0x05)});
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        if (!c.badDenomination) return;
        EXPECT_EQ(Get32(written, 88), 5u) << "the stored bonus games kept";
        EXPECT_EQ(Get64(written, 104), 1234u) << "the stored bonus total kept";
    };
    ExpectDamagedRecordsLoadSafely<SelfPlayingPestrova>(GameId, Size, 1170u, with);
}
