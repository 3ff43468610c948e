// The Harrowel machine's 160-byte statistics record through the real store: the size and merge of game
// 137 in the layout table, the page (Putt for Dough, the long drive, Hole In One after the common rows),
// a finished bonus game of each round into its block at 88 + 24 x round, merged into a stored record
// byte for byte, the denomination of each money world, damaged and odd-sized files, and the machine
// registered at start-up.
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"

#include "HarrowelProbe.h"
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

#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace HarrowelTesting;

namespace {

constexpr int GameId = 137;
constexpr int Size = 160;

std::vector<std::string> HarrowelPage(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotHarrowel::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotHarrowelRecordTest, TheLayoutTableGivesTheSizeAndTheThreeFeatureMerge) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotHarrowel::StatsRecordSize);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeThreeFeatureStats);
    EXPECT_EQ(VideoSlotHarrowel::RoundBlockOffset(T::BonusKindHarrowel), 88u);
    EXPECT_EQ(VideoSlotHarrowel::RoundBlockOffset(T::BonusKindHoleInOne), 112u);
    EXPECT_EQ(VideoSlotHarrowel::RoundBlockOffset(T::BonusKindPuttForDough), 136u);
}

TEST(VideoSlotHarrowelRecordTest, ThePageShowsPuttForDoughTheLongDriveAndHoleInOne) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(HarrowelPage(record),
              (std::vector<std::string>{
                  " ", "Putt for Dough Rounds:\t0", "Average Putt for Dough Win:\t0", "Largest Putt for Dough Win:\t0",
                  "Total Putt for Dough Winnings:\t0", " ", "Harrowel Rounds:\t0", "Average Harrowel Win:\t0",
                  "Largest Harrowel Win:\t0", "Total Harrowel Winnings:\t0", " ", "Hole In One Rounds:\t0",
                  "Average Hole In One Win:\t0", "Largest Hole In One Win:\t0", "Total Hole In One Winnings:\t0"}));
    Put32(record, 88, 2); // the long drive: 2 rounds, 300 in all
    Put64(record, 96, 250);
    Put64(record, 104, 300);
    Put32(record, 112, 3); // Hole in One: 3 rounds, 100 in all: 33
    Put64(record, 120, 60);
    Put64(record, 128, 100);
    Put32(record, 136, 2); // Putt for Dough
    Put64(record, 144, 5000000000LL);
    Put64(record, 152, 7000000001LL);
    EXPECT_EQ(HarrowelPage(record),
              (std::vector<std::string>{
                  " ", "Putt for Dough Rounds:\t2", "Average Putt for Dough Win:\t3500000000",
                  "Largest Putt for Dough Win:\t5000000000", "Total Putt for Dough Winnings:\t7000000001", " ",
                  "Harrowel Rounds:\t2", "Average Harrowel Win:\t150", "Largest Harrowel Win:\t250",
                  "Total Harrowel Winnings:\t300", " ", "Hole In One Rounds:\t3", "Average Hole In One Win:\t33",
                  "Largest Hole In One Win:\t60", "Total Hole In One Winnings:\t100"}));
    // Rounds below 1 print an average of "0".
    Put32(record, 136, 0xFFFFFFFFu);
    EXPECT_EQ(HarrowelPage(record).at(2), "Average Putt for Dough Win:\t0");
}

// A stored record with 2 long drives (largest 120, total 200) and 1 Putt for Dough of 50; one session with
// a long drive of 80, a Hole in One of 45 and a Putt for Dough of 0, each recorded as a bonus game's end
// records it, then the cash-out: the store holds 3 / 120 / 280, 1 / 45 / 45 and 2 / 50 / 50 byte for
// byte, with the denomination at 64 and the bytes at 80..84 as loaded.
TEST(VideoSlotHarrowelRecordTest, EachRoundGoesIntoItsOwnBlockAndIsMergedIntoTheStore) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 64, 3);
    stored[80] = 255;
    stored[81] = 9;
    stored[84] = 6;
    Put32(stored, 88, 2);
    Put64(stored, 96, 120);
    Put64(stored, 104, 200);
    Put32(stored, 136, 1);
    Put64(stored, 144, 50);
    Put64(stored, 152, 50);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<HarrowelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    ASSERT_TRUE(driver.Insert("5"));
    ASSERT_EQ(m->GetSessionStatsSize(), Size);
    const struct {
        int kind;
        int64_t won;
    } rounds[] = {{T::BonusKindHarrowel, 80}, {T::BonusKindHoleInOne, 45}, {T::BonusKindPuttForDough, 0}};
    m->SetBetAndLines(1, 25);
    for (const auto& round : rounds) {
        // The game as the engine opens it, then its end click with this win.
        m->EnterBonusOfKind(round.kind);
        ASSERT_EQ(m->GetBonusKind(), round.kind);
        m->SetBonusTotal(round.won);
        m->FinishBonusGame();
        ASSERT_TRUE(driver.WaitForIdle());
    }
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(Get32(session, 88), 1u);
    EXPECT_EQ(Get64(session, 104), 80u);
    EXPECT_EQ(Get32(session, 112), 1u);
    EXPECT_EQ(Get64(session, 120), 45u);
    EXPECT_EQ(Get32(session, 136), 1u);
    EXPECT_EQ(Get64(session, 152), 0u);
    ASSERT_TRUE(driver.CashOut());
    EXPECT_TRUE(m->SessionBytes().empty()) << "the session ends at the cash-out";
    driver.Leave();
    std::vector<uint8_t> record(Size + 16, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, false), Size);
    EXPECT_EQ(Get32(record, 64), 3u);
    EXPECT_EQ(record[80], 255) << "the round counter stops at 255 and is kept as loaded";
    EXPECT_EQ(record[81], 9);
    EXPECT_EQ(record[84], 6);
    const uint64_t expected[][4] = {{3, 0, 120, 280}, {1, 0, 45, 45}, {2, 0, 50, 50}};
    for (int kind = 0; kind < 3; ++kind) {
        const size_t at = VideoSlotHarrowel::RoundBlockOffset(kind);
        EXPECT_EQ(Get32(record, at), expected[kind][0]) << kind;
        EXPECT_EQ(Get32(record, at + 4), expected[kind][1]) << kind;
        EXPECT_EQ(Get64(record, at + 8), expected[kind][2]) << kind;
        EXPECT_EQ(Get64(record, at + 16), expected[kind][3]) << kind;
    }
}

TEST(VideoSlotHarrowelRecordTest, EachMoneyWorldKeepsItsOwnDenominationAndStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real(Size, 0);
    std::vector<uint8_t> dream(Size, 0);
    Put32(real, 64, 2);
    Put32(dream, 64, 5);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<HarrowelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    EXPECT_EQ(m->GetRequestedDenomination(), 2);
    EXPECT_EQ(m->GetReelStrip(2, 29), 8);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    EXPECT_EQ(m->GetRequestedDenomination(), 5);
    EXPECT_EQ(m->GetReelStrip(2, 29), 0) << "the Dream World strips";
}

// The shared damaged-record check (random bytes, 10, 88 and 300 bytes, denominations 12 and -1) with
// 0 and 200 bytes besides; the records with a bad denomination also carry Hole in One and Putt for
// Dough rounds of their own, which the load and the merge keep.
TEST(VideoSlotHarrowelRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<HarrowelProbe> with;
    with.markBadDenomination = [](std::vector<uint8_t>& record) {
        Put32(record, 112, 9);
        Put64(record, 152, 4321);
    };
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x33)}};
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        EXPECT_FALSE(HarrowelPage(written).empty());
        if (!c.badDenomination) return;
        EXPECT_EQ(static_cast<int32_t>(Get32(written, 64)), 0);
        EXPECT_EQ(Get32(written, 88), 5u);
        EXPECT_EQ(Get64(written, 104), 1234u);
        EXPECT_EQ(Get32(written, 112), 9u);
        EXPECT_EQ(Get64(written, 152), 4321u);
    };
    ExpectDamagedRecordsLoadSafely<HarrowelProbe>(GameId, Size, 137137u, with);
}

// Start-up builds the machine for 137 through the factory and registers its three-feature merge and its
// own page (no shared page has its three rounds).
TEST(VideoSlotHarrowelRecordTest, StartUpRegistersTheMachineWithTheThreeFeatureMergeAndItsPage) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectRegisteredAtStartUp(GameId, &MergeThreeFeatureStats, &VideoSlotHarrowel::BuildStatsPage, [&] {
        RegisterMachineStatsPages();
        const std::unique_ptr<VarnixGameClass> made =
            GameFactory::CreateGame(GameId, &driver.Host(), nullptr, nullptr, nullptr);
        EXPECT_NE(dynamic_cast<VideoSlotHarrowel*>(made.get()), nullptr);
    });
}
