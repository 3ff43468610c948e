// The Tharkell machine's 160-byte statistics record through the real store: the size and merge of
// game 32 in the layout table, the page (the three round kinds' blocks after the common rows), rounds
// of each kind merged into a stored record byte for byte, the denomination of each money world, and
// damaged, short and long files.
#include "machines/downloads/Tharkell/VideoSlotTharkell.h"

#include "TharkellProbe.h"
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

namespace {

namespace T = VideoSlotTharkellTables;

constexpr int GameId = 32;
constexpr int Size = 160;

std::vector<std::string> Page(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotTharkell::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotTharkellRecordTest, TheLayoutTableGivesTheSizeAndTheThreeFeatureMerge) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotTharkell::StatsRecordSize);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeThreeFeatureStats);
    EXPECT_EQ(VideoSlotTharkell::RoundBlockOffset(T::ThreeXSpins), 88u);
    EXPECT_EQ(VideoSlotTharkell::RoundBlockOffset(T::ReelThreeWildSpins), 112u);
    EXPECT_EQ(VideoSlotTharkell::RoundBlockOffset(T::IncreasingXSpins), 136u);
}

TEST(VideoSlotTharkellRecordTest, ThePageShowsTheThreeKindsAfterTheCommonRows) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(Page(record),
              (std::vector<std::string>{" ", "3X Spin Rounds:\t0", "Average 3X Spin Win:\t0", "Largest 3X Spin Win:\t0",
                                        "Total 3X Spin Winnings:\t0", " ", "Reel3 Wild Spin Rounds:\t0",
                                        "Average Reel3 Wild Spin Win:\t0", "Largest Reel3 Wild Spin Win:\t0",
                                        "Total Reel3 Wild Spin Winnings:\t0", " ", "Increasing X Spin Rounds:\t0",
                                        "Average Increasing X Spin Win:\t0", "Largest Increasing X Spin Win:\t0",
                                        "Total Increasing X Spin Winnings:\t0"}));
    Put32(record, 88, 2);
    Put32(record, 92, 0xFFFFFFFFu); // the unused words are not read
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
    EXPECT_EQ(Page(record),
              (std::vector<std::string>{
                  " ", "3X Spin Rounds:\t2", "Average 3X Spin Win:\t100", "Largest 3X Spin Win:\t120",
                  "Total 3X Spin Winnings:\t200", " ", "Reel3 Wild Spin Rounds:\t3", "Average Reel3 Wild Spin Win:\t33",
                  "Largest Reel3 Wild Spin Win:\t60", "Total Reel3 Wild Spin Winnings:\t100", " ",
                  "Increasing X Spin Rounds:\t2", "Average Increasing X Spin Win:\t3500000000",
                  "Largest Increasing X Spin Win:\t5000000000", "Total Increasing X Spin Winnings:\t7000000001"}));
    // Rounds below 1 print an average of 0.
    Put32(record, 112, 0xFFFFFFFFu);
    EXPECT_EQ(Page(record).at(7), "Average Reel3 Wild Spin Win:\t0");
}

// A stored record with 2 3X rounds (largest 120, total 200) and 1 growing round of 50; one session
// with a 3X round of 80, a held-reel round of 45 and a growing round that paid nothing, then the
// cash-out: the store holds 3 / 120 / 280, 1 / 45 / 45 and 2 / 50 / 50, byte for byte, with the
// denomination at 64 and the bytes at 80..84 as loaded.
TEST(VideoSlotTharkellRecordTest, RoundsOfEachKindAreMergedIntoTheStoredRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 64, 3);
    stored[80] = 4;
    stored[81] = 9;
    stored[84] = 6;
    Put32(stored, 88, 2);
    Put64(stored, 96, 120);
    Put64(stored, 104, 200);
    Put32(stored, 136, 1);
    Put64(stored, 144, 50);
    Put64(stored, 152, 50);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<TharkellProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    ASSERT_TRUE(driver.Insert("5"));
    ASSERT_EQ(m->GetSessionStatsSize(), Size);
    const struct {
        int kind;
        int64_t won;
    } rounds[] = {{T::ThreeXSpins, 80}, {T::ReelThreeWildSpins, 45}, {T::IncreasingXSpins, 0}};
    for (const auto& round : rounds) {
        m->SetRoundForTest(round.kind, 2);
        m->SetFreeSpinTotal(round.won);
        m->OnFreeSpinsEnded();
    }
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(Get32(session, 88), 1u);
    EXPECT_EQ(Get64(session, 104), 80u);
    EXPECT_EQ(Get32(session, 112), 1u);
    EXPECT_EQ(Get32(session, 136), 1u);
    EXPECT_EQ(Get64(session, 152), 0u);
    ASSERT_TRUE(driver.CashOut());
    EXPECT_TRUE(m->SessionBytes().empty()) << "the session ends at the cash-out";
    driver.Leave();
    std::vector<uint8_t> record(Size + 16, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, false), Size);
    EXPECT_EQ(Get32(record, 64), 3u);
    EXPECT_EQ(record[80], 4);
    EXPECT_EQ(record[81], 9);
    EXPECT_EQ(record[84], 6);
    const uint64_t expected[][4] = {{3, 0, 120, 280}, {1, 0, 45, 45}, {2, 0, 50, 50}};
    for (int kind = 0; kind < 3; ++kind) {
        const size_t at = VideoSlotTharkell::RoundBlockOffset(kind);
        EXPECT_EQ(Get32(record, at), expected[kind][0]) << kind;
        EXPECT_EQ(Get32(record, at + 4), expected[kind][1]) << kind;
        EXPECT_EQ(Get64(record, at + 8), expected[kind][2]) << kind;
        EXPECT_EQ(Get64(record, at + 16), expected[kind][3]) << kind;
    }
}

TEST(VideoSlotTharkellRecordTest, EachMoneyWorldKeepsItsOwnDenomination) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real(Size, 0);
    std::vector<uint8_t> dream(Size, 0);
    Put32(real, 64, 2);
    Put32(dream, 64, 5);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<TharkellProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    EXPECT_EQ(m->GetRequestedDenomination(), 2);
    EXPECT_EQ(m->GetReelStrip(2, 29), 8);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    EXPECT_EQ(m->GetRequestedDenomination(), 5);
    EXPECT_EQ(m->GetReelStrip(2, 29), 9) << "the Dream World strips";
}

// The shared damaged-record check (random bytes, 10, 88 and 300 bytes, denominations 12 and -1)
// with 0 and 200 bytes and a denomination of 64 besides; the records with a bad denomination also
// carry held-reel and growing rounds of their own, which the load and the merge keep.
TEST(VideoSlotTharkellRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<TharkellProbe> with;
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
    ExpectDamagedRecordsLoadSafely<TharkellProbe>(GameId, Size, 323232u, with);
}

// Start-up builds the machine for 32 through the factory and registers its three-feature merge and
// its own page (no shared page has its three round kinds).
TEST(VideoSlotTharkellRecordTest, StartUpRegistersTheMachineWithTheThreeFeatureMergeAndItsPage) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectRegisteredAtStartUp(32, &MergeThreeFeatureStats, &VideoSlotTharkell::BuildStatsPage, [&] {
        RegisterMachineStatsPages();
        const std::unique_ptr<VarnixGameClass> made =
            GameFactory::CreateGame(32, &driver.Host(), nullptr, nullptr, nullptr);
        EXPECT_NE(dynamic_cast<VideoSlotTharkell*>(made.get()), nullptr);
    });
}
