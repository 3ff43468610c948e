// The Farrowind machine's 216-byte statistics record through the real store: the size of game 222 in
// the layout table, the merge (the machine's and the table's) byte for byte, the page after the common
// rows, each kind's round into its block at 88 + 24 x kind, offset 64, the reserved word at 208, the
// denomination of each money world, damaged and odd-sized files, and the machine made at start-up.
#include "machines/downloads/Farrowind/FarrowindProbe.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StartUpRegistrationCheck.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace LittleEndian;
using namespace FarrowindTesting;

namespace {

// Checks the statistics record at three levels. The first tests call the merge and page functions
// directly on hand-filled byte buffers, where every offset is written out. A later test drives a
// headless machine through a whole visit, from a stored record through load, rounds and leaving to
// a read back from the store. The last two hand the probe to shared checks and add only what is
// particular to this machine. Expected bytes are worked out by hand, so a change of layout must be
// matched here as well as in the machine.
constexpr int GameId = 222;
// Five kind blocks of 24 bytes from 88 end at 208; the two 32-bit words at 208 and 212 bring the
// record to 216.
constexpr int Size = 216;

// The size is held in two places, the layout table and the machine's own constant, and both must
// stay equal to the same literal.
TEST(VideoSlotFarrowindRecordTest, TheTableGivesTheSizeAndStartUpMakesTheMachineWithItsMergeAndPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(VideoSlotFarrowind::StatsRecordSize, Size);
    ExpectMachineMadeAtStartUp<VideoSlotFarrowind>(GameId, &VideoSlotFarrowind::MergeStats,
                                                   &VideoSlotFarrowind::BuildStatsPage);
}

TEST(VideoSlotFarrowindRecordTest, TheMergeAddsEachKindKeepsTheLargestAndTakesTheReservedWordFromTheSession) {
    std::vector<uint8_t> stored(Size, 0), session(Size, 0);
    Put32(stored, 0, 10);
    Put32(session, 0, 4);
    Put32(stored, 64, 2);
    Put32(session, 64, 6);
    Put64(stored, 72, 900);
    Put64(session, 72, 100);
    // Each block holds the rounds at +0, an unused word at +4, the largest win at +8 and the total
    // at +16. Every field gets different values on the two sides, so adding, keeping the larger
    // and keeping the stored value can't be mistaken for one another.
    for (int kind = 0; kind < 5; ++kind) {
        const size_t at = static_cast<size_t>(88 + 24 * kind);
        Put32(stored, at, static_cast<uint32_t>(kind + 1));
        Put32(session, at, 2);
        Put32(stored, at + 4, 55); // unused: kept as stored
        Put32(session, at + 4, 66);
        // Odd kinds store 500 against the session's 200 and even kinds 50, so the larger value
        // comes from the stored side for kinds 1 and 3 and from the session for 0, 2 and 4.
        Put64(stored, at + 8, static_cast<uint64_t>(kind % 2 ? 500 : 50));
        Put64(session, at + 8, 200);
        Put64(stored, at + 16, 1000);
        Put64(session, at + 16, static_cast<uint64_t>(300 + kind));
    }
    // The session's word at 208 stays 0, so the stored 0x11 must be replaced by 0, while at 212
    // the stored 0x22 must survive the session's 0x33.
    Put32(stored, 208, 0x11);
    Put32(stored, 212, 0x22);
    Put32(session, 212, 0x33);
    // Copied before the merge below changes stored in place, so that both merges start from the
    // same bytes.
    std::vector<uint8_t> viaTable = stored;
    VideoSlotFarrowind::MergeStats(stored.data(), session.data());
    EXPECT_EQ(Get32(stored, 0), 14u);
    EXPECT_EQ(Get32(stored, 64), 6u) << "the session's denomination";
    EXPECT_EQ(Get64(stored, 72), 1000u);
    for (int kind = 0; kind < 5; ++kind) {
        const size_t at = static_cast<size_t>(88 + 24 * kind);
        EXPECT_EQ(Get32(stored, at), static_cast<uint32_t>(kind + 3)) << kind;
        EXPECT_EQ(Get32(stored, at + 4), 55u) << kind;
        EXPECT_EQ(Get64(stored, at + 8), kind % 2 ? 500u : 200u) << kind;
        EXPECT_EQ(Get64(stored, at + 16), static_cast<uint64_t>(1300 + kind)) << kind;
    }
    EXPECT_EQ(Get32(stored, 208), 0u) << "the session's, never set";
    EXPECT_EQ(Get32(stored, 212), 0x22u) << "unused, as stored";
    // With the registered functions cleared, the call below has to work from the layout table
    // instead of reaching the machine's own merge again.
    ClearRegisteredStatsFunctions();
    ASSERT_TRUE(MergeStatsForGame(GameId, viaTable.data(), session.data()));
    EXPECT_EQ(viaTable, stored) << "the table's rules for 222 give the same bytes";
}

TEST(VideoSlotFarrowindRecordTest, ThePageNamesTheFiveKinds) {
    std::vector<uint8_t> record(Size, 0);
    // Offset 112 is 88 + 24 x 1, the block of kind 1. The average is the total over the rounds
    // with the fraction dropped: 1000 / 3 gives 333.
    Put32(record, 112, 3); // Random Multiplier: 3 rounds, 1,000 in all: 333
    Put64(record, 120, 600);
    Put64(record, 128, 1000);
    // Offset 184 is 88 + 24 x 4, the last block.
    Put32(record, 184, 1); // 2X Wild
    Put64(record, 192, 75);
    Put64(record, 200, 75);
    // Each kind gives a blank row and four rows in block order, even when it has no rounds; its
    // average then reads 0 and nothing is divided by zero.
    EXPECT_EQ(StatsPageTail(&VideoSlotFarrowind::BuildStatsPage, record),
              (std::vector<std::string>{" ",
                                        "Counter Multiplier Spin Rounds:\t0",
                                        "Average Counter Multiplier Spins Win:\t0",
                                        "Largest Counter Multiplier Spins Win:\t0",
                                        "Total Counter Multiplier Winnings:\t0",
                                        " ",
                                        "Random Multiplier Spin Rounds:\t3",
                                        "Average Random Multiplier Spins Win:\t333",
                                        "Largest Random Multiplier Spins Win:\t600",
                                        "Total Random Multiplier Winnings:\t1000",
                                        " ",
                                        "2X Spin Rounds:\t0",
                                        "Average 2X Spins Win:\t0",
                                        "Largest 2X Spins Win:\t0",
                                        "Total 2X Winnings:\t0",
                                        " ",
                                        "Stacked Wild Spin Rounds:\t0",
                                        "Average Stacked Wild Spins Win:\t0",
                                        "Largest Stacked Wild Spins Win:\t0",
                                        "Total Stacked Wild Winnings:\t0",
                                        " ",
                                        "2X Wild Spin Rounds:\t1",
                                        "Average 2X Wild Spins Win:\t75",
                                        "Largest 2X Wild Spins Win:\t75",
                                        "Total 2X Wild Winnings:\t75"}));
}

TEST(VideoSlotFarrowindRecordTest, ASessionOfRoundsOfEachKindMergesIntoTheStoredRecordByteForByte) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 0, 40);
    Put32(stored, 64, 3);
    Put64(stored, 72, 500);
    const std::vector<uint8_t> counters = {255, 11, 0, 0, 9, 0, 0, 0};
    std::copy(counters.begin(), counters.end(), stored.begin() + 80);
    Put32(stored, 136, 2); // 2X: 2 rounds, largest 400, 700 in all
    Put64(stored, 144, 400);
    Put64(stored, 152, 700);
    // The record must be in the store before the machine loads, since the denomination checked
    // below comes from its offset 64.
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<FarrowindProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    ASSERT_TRUE(driver.Insert("50"));
    const struct {
        int kind;
        int64_t total;
    } rounds[] = {{K::KindTwoX, 250}, {K::KindTwoX, 900}, {K::KindStackedWild, 40}, {K::KindCounterMultiplier, 0}};
    // The kind set when a round ends picks the block that takes it. Two 2X rounds test adding up
    // within one session, and the round that won nothing must still be counted.
    for (const auto& round : rounds) {
        m->SetKind(round.kind);
        m->SetFreeSpinTotal(round.total);
        m->OnFreeSpinsEnded();
    }
    m->SetFreeSpinTotal(0);
    // Differs from the 3 that was loaded, so a 4 at offset 64 after leaving can only have come
    // from this session.
    m->SetRequestedDenomination(4);
    driver.Leave();
    // The buffer has 16 bytes to spare, so a stored record longer than 216 would show in the
    // returned size instead of being cut to fit.
    std::vector<uint8_t> record(Size + 16, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, false), Size);
    record.resize(Size);
    std::vector<uint8_t> expected = stored;
    Put32(expected, 64, 4);
    Put32(expected, 88, 1);  // Counter Multiplier: one round of nothing
    Put32(expected, 136, 4); // 2X
    // The largest of the stored 400 and the session's 250 and 900.
    Put64(expected, 144, 900);
    // The stored 700 plus 250 and 900.
    Put64(expected, 152, 1850);
    Put32(expected, 160, 1); // Stacked Wild
    Put64(expected, 168, 40);
    Put64(expected, 176, 40);
    // The head's time played is the session's; everything else as worked out.
    for (size_t at = 0; at < 88; ++at)
        if (at != 64) expected[at] = record[at];
    // Bytes below 88, apart from the denomination, were copied from the record itself, so this
    // proves only offset 64 and the blocks onward. The checks that follow cover the parts of the
    // head that must not change.
    EXPECT_EQ(record, expected);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 80, record.begin() + 88), counters) << "bytes 80..87";
    EXPECT_EQ(Get32(record, 0), 40u) << "no spin played";
    EXPECT_EQ(Get64(record, 72), 500u);
}

TEST(VideoSlotFarrowindRecordTest, EachWorldBringsItsOwnDenominationAndStrips) {
    // Both worlds share the game number and record size, so a strip position where their symbols
    // differ shows which world's strips were really loaded.
    ExpectEachWorldBringsItsOwnRecord<FarrowindProbe>(GameId, Size, [](FarrowindProbe& m, bool dream) {
        // Reel 1 stop 14: a King in the Real World, the Wild in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 14), dream ? K::SymWild : K::SymKing);
    });
}

TEST(VideoSlotFarrowindRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<FarrowindProbe> with;
    // Holds for every damaged case, whatever the file had at 208, because the merge takes that
    // word from a session that leaves it at 0.
    with.check = [](const DamagedRecordCase&, const std::vector<uint8_t>& written) {
        EXPECT_EQ(Get32(written, 208), 0u) << "the reserved word is the session's";
    };
    ExpectDamagedRecordsLoadSafely<FarrowindProbe>(GameId, Size, 222u, with);
}

} // namespace
