// The Trevilion machine's 160-byte statistics record through the real store: the size and merge of
// game 141 in the layout table, the page (the three bonuses' blocks after the common rows), bonuses
// of each kind merged into a stored record byte for byte, the denomination of each money world, and
// damaged, short and long files.
#include "machines/downloads/Trevilion/VideoSlotTrevilion.h"

#include "TrevilionProbe.h"
#include "app/GameFactory.h"
#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace TrevilionTesting;

namespace {

constexpr int GameId = 141;
constexpr int Size = 160;

std::vector<std::string> Page(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotTrevilion::BuildStatsPage, record);
}

TEST(VideoSlotTrevilionRecordTest, TheLayoutTableGivesTheSizeAndTheThreeFeatureMerge) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotTrevilion::StatsRecordSize);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeThreeFeatureStats);
    EXPECT_EQ(VideoSlotTrevilion::BonusBlockOffset(T::BBallBonus), 88u);
    EXPECT_EQ(VideoSlotTrevilion::BonusBlockOffset(T::SoccerBonus), 112u);
    EXPECT_EQ(VideoSlotTrevilion::BonusBlockOffset(T::HockeyBonus), 136u);
}

TEST(VideoSlotTrevilionRecordTest, ThePageShowsTheThreeBonusesAfterTheCommonRows) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(Page(record),
              (std::vector<std::string>{
                  " ", "B-Ball Bonus Rounds:\t0", "Average B-Ball Bonus Win:\t0", "Largest B-Ball Bonus Win:\t0",
                  "Total B-Ball Bonus Winnings:\t0", " ", "Soccer Bonus Rounds:\t0", "Average Soccer Bonus Win:\t0",
                  "Largest Soccer Bonus Win:\t0", "Total Soccer Bonus Winnings:\t0", " ", "Hockey Bonus Rounds:\t0",
                  "Average Hockey Bonus Win:\t0", "Largest Hockey Bonus Win:\t0", "Total Hockey Bonus Winnings:\t0"}));
    Put32(record, 88, 2);
    Put32(record, 92, 0xFFFFFFFFu); // the reserved word is not read
    Put64(record, 96, 700);
    Put64(record, 104, 1001); // 1,001 over 2 rounds: 500
    Put32(record, 112, 3);
    Put64(record, 120, 60);
    Put64(record, 128, 100);
    Put32(record, 136, 2);
    Put64(record, 144, 5000000000LL);
    Put64(record, 152, 7000000001LL);
    EXPECT_EQ(Page(record),
              (std::vector<std::string>{
                  " ", "B-Ball Bonus Rounds:\t2", "Average B-Ball Bonus Win:\t500", "Largest B-Ball Bonus Win:\t700",
                  "Total B-Ball Bonus Winnings:\t1001", " ", "Soccer Bonus Rounds:\t3", "Average Soccer Bonus Win:\t33",
                  "Largest Soccer Bonus Win:\t60", "Total Soccer Bonus Winnings:\t100", " ", "Hockey Bonus Rounds:\t2",
                  "Average Hockey Bonus Win:\t3500000000", "Largest Hockey Bonus Win:\t5000000000",
                  "Total Hockey Bonus Winnings:\t7000000001"}));
    Put32(record, 112, 0xFFFFFFFFu); // rounds below 1 print an average of 0
    EXPECT_EQ(Page(record).at(7), "Average Soccer Bonus Win:\t0");
}

// A stored record with 3 B-Ball rounds (largest 500, total 900) and one Hockey round of 50; a session
// at 25 credits a spin with B-Ball rounds of 500 (five makes) and 50 (one make), a Soccer round of 75
// (three misses on 25) and a Hockey round of 50 (equal to the stored largest, which stays), then the
// cash-out: 5 / 500 / 1,450, 1 / 75 / 75 and 2 / 50 / 100, byte for byte, with the denomination at
// 64 and the bytes at 80..84 as loaded.
TEST(VideoSlotTrevilionRecordTest, BonusesOfEachKindAreMergedIntoTheStoredRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 64, 3);
    stored[80] = 4;
    stored[81] = 9;
    stored[84] = 6;
    Put32(stored, 88, 3);
    Put64(stored, 96, 500);
    Put64(stored, 104, 900);
    Put32(stored, 136, 1);
    Put64(stored, 144, 50);
    Put64(stored, 152, 50);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<TrevilionProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    ASSERT_TRUE(driver.Insert("5"));
    ASSERT_EQ(m->GetSessionStatsSize(), Size);
    m->SetBetAndLines(1, 25);
    const struct {
        int kind;
        std::array<int, 5> outcomes;
        int shots;
    } rounds[] = {{T::BBallBonus, {0, 1, 0, 1, 0}, 5}, {T::BBallBonus, {0, 2, 0, 0, 0}, 2}};
    for (const auto& round : rounds) {
        m->OpenOwnBonus(round.kind);
        m->SetBBallOutcomes(round.outcomes);
        for (int ball = 0; ball < round.shots; ++ball) {
            ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotTrevilion::BBallAim; }));
            ASSERT_TRUE(m->BBallShoot(ball));
        }
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseShowingWin; }));
        ASSERT_TRUE(driver.WaitForIdle());
    }
    m->OpenOwnBonus(T::SoccerBonus);
    m->SetSoccerTargets({0, 0, 0, 0, 0}, {25, 25, 25, 25, 25});
    for (int target = 0; target < 3; ++target) {
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotTrevilion::SoccerPick; }));
        ASSERT_TRUE(m->KickTarget(target));
    }
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseShowingWin; }));
    ASSERT_TRUE(driver.WaitForIdle());
    m->OpenOwnBonus(T::HockeyBonus);
    m->SetHockeyPucks({0, 1, 0, 0, 0}, {50, 25, 25, 25, 25});
    for (int puck = 0; puck < 2; ++puck) {
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotTrevilion::HockeyPick; }));
        ASSERT_TRUE(m->ShootPuck(puck));
    }
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseShowingWin; }));
    ASSERT_TRUE(driver.WaitForIdle());
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(Get32(session, 88), 2u);
    EXPECT_EQ(Get64(session, 96), 500u);
    EXPECT_EQ(Get64(session, 104), 550u);
    ASSERT_TRUE(driver.CashOut());
    driver.Leave();
    std::vector<uint8_t> record(Size + 16, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, false), Size);
    EXPECT_EQ(Get32(record, 64), 3u);
    EXPECT_EQ(record[80], 4);
    EXPECT_EQ(record[81], 9);
    EXPECT_EQ(record[84], 6);
    const uint64_t expected[][4] = {{5, 0, 500, 1450}, {1, 0, 75, 75}, {2, 0, 50, 100}};
    for (int kind = 0; kind < 3; ++kind) {
        const size_t at = VideoSlotTrevilion::BonusBlockOffset(kind);
        EXPECT_EQ(Get32(record, at), expected[kind][0]) << kind;
        EXPECT_EQ(Get32(record, at + 4), expected[kind][1]) << kind;
        EXPECT_EQ(Get64(record, at + 8), expected[kind][2]) << kind;
        EXPECT_EQ(Get64(record, at + 16), expected[kind][3]) << kind;
    }
}

TEST(VideoSlotTrevilionRecordTest, EachMoneyWorldKeepsItsOwnDenomination) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real(Size, 0);
    std::vector<uint8_t> dream(Size, 0);
    Put32(real, 64, 2);
    Put32(dream, 64, 5);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<TrevilionProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    EXPECT_EQ(m->GetReelStrip(0, 24), 7);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    EXPECT_EQ(m->GetRequestedDenomination(), 5);
    EXPECT_EQ(m->GetReelStrip(0, 24), 8) << "the Dream World strips";
}

// The shared damaged-record check (random bytes, 10, 88 and 300 bytes, denominations 12 and -1,
// which open at 0) with 0 and 200 bytes besides; the records with a bad denomination also carry
// Soccer and Hockey rounds of their own, which the load and the merge keep.
TEST(VideoSlotTrevilionRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<TrevilionProbe> with;
    with.markBadDenomination = [](std::vector<uint8_t>& record) {
        Put32(record, 112, 9);
        Put64(record, 152, 4321);
    };
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x33)}};
    // A spin that starts a bonus plays it with the first free choices.
    with.play = [](HeadlessMachineDriver& driver, TrevilionProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(PlayToIdle(driver, m));
    };
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        EXPECT_FALSE(Page(written).empty());
        if (!c.badDenomination) return;
        EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        // Kept (a bonus the spin may have won adds to them).
        EXPECT_GE(Get32(written, 88), 5u);
        EXPECT_GE(Get64(written, 104), 1234u);
        EXPECT_GE(Get32(written, 112), 9u);
        EXPECT_GE(Get64(written, 152), 4321u);
    };
    ExpectDamagedRecordsLoadSafely<TrevilionProbe>(GameId, Size, 141141u, with);
}

// Start-up builds the machine for 141 through the factory and registers its three-feature merge and
// its own page (no shared page has its three bonuses).
TEST(VideoSlotTrevilionRecordTest, StartUpRegistersTheMachineWithTheThreeFeatureMergeAndItsPage) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectRegisteredAtStartUp(GameId, &MergeThreeFeatureStats, &VideoSlotTrevilion::BuildStatsPage, [&] {
        RegisterMachineStatsPages();
        const std::unique_ptr<VarnixGameClass> made =
            GameFactory::CreateGame(GameId, &driver.Host(), nullptr, nullptr, nullptr);
        EXPECT_NE(dynamic_cast<VideoSlotTrevilion*>(made.get()), nullptr);
    });
}

} // namespace
