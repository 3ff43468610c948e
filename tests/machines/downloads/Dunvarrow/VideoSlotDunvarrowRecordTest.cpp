// The Dunvarrow machine's 184-byte statistics record through the real store: the size of game 221 in the
// layout table, the merge (the machine's and the table's) byte for byte, the page's rows in the order
// Air Force, Army, Marines, Navy with "0" averages before any round, each branch's round into its
// block, a session merged over the stored record, each money world's own record and denomination at
// offset 64, damaged or odd-sized files, and the machine made at start-up.
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"
#include "tests/machines/downloads/Dunvarrow/DunvarrowProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LittleEndian;
using namespace DunvarrowTesting;

namespace {

constexpr int GameId = 221;
constexpr int Size = 184;

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size + 16, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, dream), Size);
    record.resize(Size);
    return record;
}

// Rounds recorded as the features' ends record them: a branch's bonus game through its end, a Navy
// round through the engine's end of free spins.
void RecordRound(DunvarrowProbe& m, int branch, int64_t won) {
    if (branch == T::DunvarrowBranchNavy) {
        m.SetFreeSpinTotal(won);
        m.OnFreeSpinsEnded();
        m.SetFreeSpinTotal(0);
        return;
    }
    m.SetActiveBranch(branch);
    m.SetBonusTotal(won);
    m.RecordBonusGameStats();
}

} // namespace

TEST(VideoSlotDunvarrowRecordTest, TheTableGivesTheSizeAndStartUpMakesTheMachineWithItsMergeAndPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(VideoSlotDunvarrow::StatsRecordSize, Size);
    ExpectMachineMadeAtStartUp<VideoSlotDunvarrow>(GameId, &VideoSlotDunvarrow::MergeStats,
                                                   &VideoSlotDunvarrow::BuildStatsPage);
}

// The head merged as every slot record's; each block's rounds and totals added, the larger largest
// kept, the reserved field as stored; the table's rules for 221 give the same bytes.
TEST(VideoSlotDunvarrowRecordTest, TheMergeAddsTheFourBlocks) {
    std::vector<uint8_t> stored(Size, 0), session(Size, 0);
    Put32(stored, 0, 10);
    Put32(session, 0, 4);
    Put32(stored, 64, 2);
    Put32(session, 64, 6);
    Put64(stored, 72, 900);
    Put64(session, 72, 100);
    for (int branch = 0; branch < 4; ++branch) {
        const size_t at = static_cast<size_t>(88 + 24 * branch);
        Put32(stored, at, static_cast<uint32_t>(branch + 1));
        Put32(session, at, 2);
        Put32(stored, at + 4, 55);
        Put32(session, at + 4, 66);
        Put64(stored, at + 8, static_cast<uint64_t>(branch % 2 ? 500 : 50));
        Put64(session, at + 8, 200);
        Put64(stored, at + 16, 1000);
        Put64(session, at + 16, static_cast<uint64_t>(300 + branch));
    }
    std::vector<uint8_t> viaTable = stored;
    VideoSlotDunvarrow::MergeStats(stored.data(), session.data());
    EXPECT_EQ(Get32(stored, 0), 14u);
    EXPECT_EQ(Get32(stored, 64), 6u) << "the session's denomination";
    EXPECT_EQ(Get64(stored, 72), 1000u);
    for (int branch = 0; branch < 4; ++branch) {
        const size_t at = static_cast<size_t>(88 + 24 * branch);
        EXPECT_EQ(Get32(stored, at), static_cast<uint32_t>(branch + 3)) << branch;
        EXPECT_EQ(Get32(stored, at + 4), 55u) << branch;
        EXPECT_EQ(Get64(stored, at + 8), branch % 2 ? 500u : 200u) << branch;
        EXPECT_EQ(Get64(stored, at + 16), static_cast<uint64_t>(1300 + branch)) << branch;
    }
    ClearRegisteredStatsFunctions();
    ASSERT_TRUE(MergeStatsForGame(GameId, viaTable.data(), session.data()));
    EXPECT_EQ(viaTable, stored) << "the table's rules for 221 give the same bytes";
}

// Air Force 2 rounds (901 in all: average 450), Army none ("0"), Marines 1 of 75, Navy 3 of 10,000.
TEST(VideoSlotDunvarrowRecordTest, ThePageListsAirForceArmyMarinesAndNavy) {
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 2);
    Put64(record, 96, 800);
    Put64(record, 104, 901);
    Put32(record, 136, 1);
    Put64(record, 144, 75);
    Put64(record, 152, 75);
    Put32(record, 160, 3);
    Put64(record, 168, 6000);
    Put64(record, 176, 10000);
    EXPECT_EQ(StatsPageTail(&VideoSlotDunvarrow::BuildStatsPage, record),
              (std::vector<std::string>{" ",
                                        "Air Force Rounds:\t2",
                                        "Average Air Force Win:\t450",
                                        "Largest Air Force Win:\t800",
                                        "Total Air Force Winnings:\t901",
                                        " ",
                                        "Army Rounds:\t0",
                                        "Average Army Win:\t0",
                                        "Largest Army Win:\t0",
                                        "Total Army Winnings:\t0",
                                        " ",
                                        "Marines Rounds:\t1",
                                        "Average Marines Win:\t75",
                                        "Largest Marines Win:\t75",
                                        "Total Marines Winnings:\t75",
                                        " ",
                                        "Navy Rounds:\t3",
                                        "Average Navy Win:\t3333",
                                        "Largest Navy Win:\t6000",
                                        "Total Navy Winnings:\t10000"}));
}

// Each branch's rounds go to its own block of the session and, at the session's end, of the stored
// record: Air Force 300 and 700 at 88, Army 1,200 at 112, Marines 40 at 136, Navy 2,410 and 0 at 160.
TEST(VideoSlotDunvarrowRecordTest, EachBranchsRoundGoesToItsBlock) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    RecordRound(*m, T::DunvarrowBranchAirForce, 300);
    RecordRound(*m, T::DunvarrowBranchAirForce, 700);
    RecordRound(*m, T::DunvarrowBranchArmy, 1200);
    RecordRound(*m, T::DunvarrowBranchMarines, 40);
    RecordRound(*m, T::DunvarrowBranchNavy, 2410);
    RecordRound(*m, T::DunvarrowBranchNavy, 0);
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    struct Block {
        size_t at;
        uint32_t rounds;
        uint64_t largest, total;
    };
    for (const Block& b :
         {Block{88, 2, 700, 1000}, Block{112, 1, 1200, 1200}, Block{136, 1, 40, 40}, Block{160, 2, 2410, 2410}}) {
        EXPECT_EQ(Get32(record, b.at), b.rounds) << b.at;
        EXPECT_EQ(Get32(record, b.at + 4), 0u) << b.at;
        EXPECT_EQ(Get64(record, b.at + 8), b.largest) << b.at;
        EXPECT_EQ(Get64(record, b.at + 16), b.total) << b.at;
    }
    EXPECT_EQ(record[80], 0) << "the machine keeps no round counter of its own";
}

// A stored record (40 spins, denomination 3, the four blocks filled) gains the session's rounds; the
// denomination asked for goes to offset 64; bytes 80..87 stay as stored.
TEST(VideoSlotDunvarrowRecordTest, ASessionIsMergedOverTheStoredRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 0, 40);
    Put32(stored, 64, 3);
    const std::vector<uint8_t> counters = {9, 11, 0, 0, 5, 0, 0, 0};
    std::copy(counters.begin(), counters.end(), stored.begin() + 80);
    for (int branch = 0; branch < 4; ++branch) {
        Put32(stored, static_cast<size_t>(88 + 24 * branch), 2);
        Put64(stored, static_cast<size_t>(96 + 24 * branch), 500);
        Put64(stored, static_cast<size_t>(104 + 24 * branch), 800);
    }
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    ASSERT_TRUE(driver.Insert("50"));
    RecordRound(*m, T::DunvarrowBranchArmy, 900);
    RecordRound(*m, T::DunvarrowBranchNavy, 100);
    m->SetRequestedDenomination(4);
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    EXPECT_EQ(Get32(record, 64), 4u);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 80, record.begin() + 88), counters);
    EXPECT_EQ(Get32(record, 0), 40u);
    struct Block {
        size_t at;
        uint32_t rounds;
        uint64_t largest, total;
    };
    for (const Block& b :
         {Block{88, 2, 500, 800}, Block{112, 3, 900, 1700}, Block{136, 2, 500, 800}, Block{160, 3, 500, 900}}) {
        EXPECT_EQ(Get32(record, b.at), b.rounds) << b.at;
        EXPECT_EQ(Get64(record, b.at + 8), b.largest) << b.at;
        EXPECT_EQ(Get64(record, b.at + 16), b.total) << b.at;
    }
}

// Each money world brings its own stored record: its denomination and its strips.
TEST(VideoSlotDunvarrowRecordTest, AWorldSwitchBringsThatWorldsDenominationAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<DunvarrowProbe>(
        GameId, Size, [](const DunvarrowProbe& m, bool dream) { EXPECT_EQ(m.GetReelStrip(0, 29), dream ? W : Mar1); });
}

// Switching to a world without a stored record selects denomination index 0.
TEST(VideoSlotDunvarrowRecordTest, AWorldWithoutARecordOpensAtDenominationZero) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 64, 5);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 5);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 5);
}

// A Navy round played in the Dream World is recorded there, and only there (its block at 160).
TEST(VideoSlotDunvarrowRecordTest, ARoundIsRecordedInTheWorldItWasPlayedIn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    for (bool dream : {false, true}) {
        std::vector<uint8_t> stored(Size, 0);
        Put32(stored, 64, dream ? 3u : 1u);
        ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, dream), 1);
    }
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    ASSERT_TRUE(driver.Insert("50"));
    RecordRound(*m, T::DunvarrowBranchNavy, 777);
    driver.Leave();
    const std::vector<uint8_t> dreamRecord = ReadRecord(driver, true);
    EXPECT_EQ(Get32(dreamRecord, 160), 1u);
    EXPECT_EQ(Get64(dreamRecord, 176), 777u);
    std::vector<uint8_t> realStored(Size, 0);
    Put32(realStored, 64, 1u);
    EXPECT_EQ(ReadRecord(driver, false), realStored) << "the Real World record is untouched";
}

// The shared set (random bytes, short and long files, denominations 12 and -1 at offset 64): each loads
// with an index in range (0 for one out of range, the rest of that record kept), plays a quiet spin and
// writes a whole record back; the page prints its rows over any bytes.
TEST(VideoSlotDunvarrowRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<DunvarrowProbe> with;
    with.page = &VideoSlotDunvarrow::BuildStatsPage;
    with.moreCases = {{"no bytes", {}}};
    with.driver.developerMode = true;
    with.play = [](HeadlessMachineDriver& driver, DunvarrowProbe& m) {
        ASSERT_TRUE(driver.Insert("5"));
        m.QueueStops({0, 0, 0, 0, 0});
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    with.keepsSharedCounters = true;
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        const int32_t index = static_cast<int32_t>(Get32(written, 64));
        EXPECT_GE(index, 0) << c.name;
        EXPECT_LE(index, 11) << c.name;
        if (c.badDenomination) {
            EXPECT_EQ(index, 0) << c.name;
        }
    };
    ExpectDamagedRecordsLoadSafely<DunvarrowProbe>(GameId, Size, 2210u, with);
}
