// The Narrowick machine's 160-byte statistics record through the real store: the size and merge of
// game 216 in the layout table, its page (the factory, the Elf Party, then the free spins after the
// common rows), rounds of each feature merged byte for byte, the denomination of each money world,
// damaged and odd-sized files, and its registration at start-up.
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"

#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Narrowick/NarrowickProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace NarrowickTesting;

namespace {

constexpr int GameId = 216;
constexpr int Size = 160;

std::vector<std::string> NarrowickPage(const std::vector<uint8_t>& record) {
    return StatsPageTail(&VideoSlotNarrowick::BuildStatsPage, record);
}

} // namespace

TEST(VideoSlotNarrowickRecordTest, TheLayoutTableGivesTheSizeAndTheThreeFeatureMerge) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(GetStatsRecordSize(GameId), VideoSlotNarrowick::StatsRecordSize);
    EXPECT_EQ(GetStatsMergeFunction(GameId), &MergeThreeFeatureStats);
    EXPECT_EQ(VideoSlotNarrowick::FreeSpinBlockOffset, 88u);
    EXPECT_EQ(VideoSlotNarrowick::PartyBlockOffset, 112u);
    EXPECT_EQ(VideoSlotNarrowick::FactoryBlockOffset, 136u);
}

TEST(VideoSlotNarrowickRecordTest, ThePageShowsTheFactoryThePartyAndTheFreeSpins) {
    std::vector<uint8_t> record(Size, 0);
    EXPECT_EQ(NarrowickPage(record),
              (std::vector<std::string>{
                  " ", "Factory Bonus Rounds:\t0", "Average Factory Bonus Win:\t0", "Largest Factory Bonus Win:\t0",
                  "Total Factory Bonus Winnings:\t0", " ", "Elf Party Rounds:\t0", "Average Elf Party Win:\t0",
                  "Largest Elf Party Win:\t0", "Total Elf Party Winnings:\t0", " ", "Free Spin Rounds:\t0",
                  "Average Free Spins Win:\t0", "Largest Free Spins Win:\t0", "Total Free Spins Winnings:\t0"}));
    Put32(record, 88, 3);
    Put32(record, 92, 0xFFFFFFFFu); // the reserved words are not read
    Put64(record, 96, 600);
    Put64(record, 104, 751);
    Put32(record, 112, 2);
    Put64(record, 120, 5000000000LL);
    Put64(record, 128, 7000000001LL);
    Put32(record, 136, 4);
    Put32(record, 140, 0xFFFFFFFFu);
    Put64(record, 144, 900);
    Put64(record, 152, 1000);
    EXPECT_EQ(NarrowickPage(record),
              (std::vector<std::string>{" ", "Factory Bonus Rounds:\t4", "Average Factory Bonus Win:\t250",
                                        "Largest Factory Bonus Win:\t900", "Total Factory Bonus Winnings:\t1000", " ",
                                        "Elf Party Rounds:\t2", "Average Elf Party Win:\t3500000000",
                                        "Largest Elf Party Win:\t5000000000", "Total Elf Party Winnings:\t7000000001",
                                        " ", "Free Spin Rounds:\t3", "Average Free Spins Win:\t250",
                                        "Largest Free Spins Win:\t600", "Total Free Spins Winnings:\t751"}));
    // Rounds below 1 print an average of 0.
    Put32(record, 112, 0xFFFFFFFFu);
    EXPECT_EQ(NarrowickPage(record).at(7), "Average Elf Party Win:\t0");
}

// A stored record with 2 free-spin rounds (largest 120, total 200) and a factory round of 50; one
// session with a free-spin round of 80, Elf Parties of 45 and 300 and a factory round of 70, then the
// cash-out: the store holds 3 / 120 / 280, 2 / 300 / 345 and 2 / 70 / 120, with the denomination at
// 64 the one requested (5, the current one being 3) and the bytes at 80..84 as loaded.
TEST(VideoSlotNarrowickRecordTest, FeatureRoundsAreMergedIntoTheStoredRecordByteForByte) {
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
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetRequestedDenomination(), 3);
    ASSERT_TRUE(driver.Insert("5"));
    ASSERT_EQ(m->GetSessionStatsSize(), Size);
    m->SetFreeSpinTotal(80);
    m->OnFreeSpinsEnded();
    m->SetFreeSpinTotal(0);
    m->SetBetAndLines(1, 20);
    for (int64_t party : {int64_t{45}, int64_t{300}}) {
        // A party of `party` figures of one credit: each figure paid as it runs off.
        m->ShowStops(ThreeScatterStops);
        ASSERT_TRUE(m->CheckInGameBonusTrigger());
        m->OpenInGameBonus();
        m->SetInGameTotalForTest(party);
        m->FinishPartyForTest();
        ASSERT_TRUE(driver.WaitForIdle());
    }
    m->SetBonusTotal(70);
    m->RecordFactoryRound();
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(Get32(session, 112), 2u);
    EXPECT_EQ(Get64(session, 128), 345u);
    // The denomination the player asked for (taken at the next insertion) is the one stored.
    m->SetRequestedDenomination(5);
    ASSERT_TRUE(driver.CashOut());
    EXPECT_TRUE(m->SessionBytes().empty()) << "the session ends at the cash-out";
    driver.Leave();
    std::vector<uint8_t> record(Size + 16, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, false), Size);
    EXPECT_EQ(Get32(record, 64), 5u);
    EXPECT_EQ(record[80], 4);
    EXPECT_EQ(record[81], 9);
    EXPECT_EQ(record[84], 6);
    const uint64_t expected[][4] = {{3, 0, 120, 280}, {2, 0, 300, 345}, {2, 0, 70, 120}};
    for (int block = 0; block < 3; ++block) {
        const size_t at = 88 + 24 * static_cast<size_t>(block);
        EXPECT_EQ(Get32(record, at), expected[block][0]) << block;
        EXPECT_EQ(Get32(record, at + 4), expected[block][1]) << block;
        EXPECT_EQ(Get64(record, at + 8), expected[block][2]) << block;
        EXPECT_EQ(Get64(record, at + 16), expected[block][3]) << block;
    }
}

TEST(VideoSlotNarrowickRecordTest, EachMoneyWorldKeepsItsOwnDenominationAndStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> real(Size, 0);
    std::vector<uint8_t> dream(Size, 0);
    Put32(real, 64, 2);
    Put32(dream, 64, 7);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 2);
    EXPECT_EQ(m->GetReelStrip(0, 7), T::SymbolKing);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 7);
    EXPECT_EQ(m->GetRequestedDenomination(), 7);
    EXPECT_EQ(m->GetReelStrip(0, 7), T::SymbolWild) << "the Dream World strips";
}

// The shared damaged-record check (random bytes, 10, 88 and 300 bytes, denominations 12 and -1) with
// 0 and 200 bytes besides; a record with a bad denomination opens at 0 and keeps its feature blocks.
TEST(VideoSlotNarrowickRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<NarrowickProbe> with;
    with.moreBadDenominations = {64};
    with.markBadDenomination = [](std::vector<uint8_t>& record) {
        Put32(record, 112, 9);
        Put64(record, 152, 4321);
    };
    with.moreCases = {{"no bytes", {}}, {"200 bytes", std::vector<uint8_t>(200, 0x33)}};
    // A spin on quiet stops: no feature waits for a player.
    with.driver.developerMode = true;
    with.play = [](HeadlessMachineDriver& driver, NarrowickProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.QueueStops(QuietStops);
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        std::vector<uint8_t> page = written;
        page.resize(Size, 0);
        EXPECT_EQ(NarrowickPage(page).size(), 15u) << c.name;
        const int32_t index = static_cast<int32_t>(Get32(written, 64));
        EXPECT_GE(index, 0) << c.name;
        EXPECT_LE(index, 11) << c.name;
        if (!c.badDenomination) return;
        EXPECT_EQ(index, 0);
        EXPECT_EQ(Get32(written, 88), 5u);
        EXPECT_EQ(Get64(written, 104), 1234u);
        EXPECT_EQ(Get32(written, 112), 9u);
        EXPECT_EQ(Get64(written, 152), 4321u);
    };
    ExpectDamagedRecordsLoadSafely<NarrowickProbe>(GameId, Size, 216216u, with);
}

// Start-up builds the machine for 216 through the factory and registers the three-feature merge and
// its own page.
TEST(VideoSlotNarrowickRecordTest, StartUpRegistersTheMachineWithTheThreeFeatureMergeAndItsPage) {
    ExpectMachineMadeAtStartUp<VideoSlotNarrowick>(GameId, &MergeThreeFeatureStats,
                                                   &VideoSlotNarrowick::BuildStatsPage);
}
