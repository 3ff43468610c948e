// The Bastrel machine's 168-byte statistics record through the real store: the size of game 226 in the
// layout table, the merge (the machine's and the table's) byte for byte, the page's rows in the order
// normal, benefit, sell-out, each gig kind's round into its block, the fan total kept through a
// cash-out and a restart, each money world's own fans, damaged and odd-sized files (a negative fan
// total reads as none), and the machine made at start-up.
#include "machines/downloads/Bastrel/BastrelProbe.h"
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
using namespace BastrelTesting;

namespace {

constexpr int GameId = 226;
// The layout these tests rely on is three 24-byte gig blocks at 88, 112 and 136, then the fan
// total at 160 and four bytes of padding, which ends at 168. A block holds its rounds at +0, four
// bytes the machine doesn't write at +4, its largest win at +8 and its total at +16.
constexpr int Size = 168;

// The size is stated both in the layout table and in the machine's own constant, so both are held
// to the same 168 here; a change to one alone fails.
TEST(VideoSlotBastrelRecordTest, TheTableGivesTheSizeAndStartUpMakesTheMachineWithItsMergeAndPage) {
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    EXPECT_EQ(VideoSlotBastrel::StatsRecordSize, Size);
    ExpectMachineMadeAtStartUp<VideoSlotBastrel>(GameId, &VideoSlotBastrel::MergeStats,
                                                 &VideoSlotBastrel::BuildStatsPage);
}

TEST(VideoSlotBastrelRecordTest, TheMergeAddsTheThreeBlocksAndTakesTheFansFromTheSession) {
    std::vector<uint8_t> stored(Size, 0), session(Size, 0);
    Put32(stored, 0, 10);
    Put32(session, 0, 4);
    Put32(stored, 64, 2);
    Put32(session, 64, 6);
    for (int kind = 0; kind < 3; ++kind) {
        // Gives 88, 112 and 136, the benefit, normal and sell-out blocks in record order, which is
        // not the order the page lists them in.
        const size_t at = static_cast<size_t>(88 + 24 * kind);
        Put32(stored, at, static_cast<uint32_t>(kind + 1));
        Put32(session, at, 2);
        Put32(stored, at + 4, 55); // not written by the machine: kept as stored
        Put32(session, at + 4, 66);
        // Puts the stored largest win on both sides of the session's 200: 50 for kinds 0 and 2,
        // where the session's must win, and 500 for kind 1, where the stored one must stay.
        Put64(stored, at + 8, static_cast<uint64_t>(kind % 2 ? 500 : 50));
        Put64(session, at + 8, 200);
        Put64(stored, at + 16, 1000);
        Put64(session, at + 16, static_cast<uint64_t>(300 + kind));
    }
    Put32(stored, 160, 90000);
    Put32(session, 160, 1234);
    Put32(stored, 164, 0x22);
    Put32(session, 164, 0x33);
    // Copied before the merge because MergeStats writes its result into the stored bytes; the
    // second merge below needs the same untouched start.
    std::vector<uint8_t> viaTable = stored;
    VideoSlotBastrel::MergeStats(stored.data(), session.data());
    EXPECT_EQ(Get32(stored, 0), 14u);
    EXPECT_EQ(Get32(stored, 64), 6u) << "the session's denomination";
    for (int kind = 0; kind < 3; ++kind) {
        const size_t at = static_cast<size_t>(88 + 24 * kind);
        EXPECT_EQ(Get32(stored, at), static_cast<uint32_t>(kind + 3)) << kind;
        EXPECT_EQ(Get32(stored, at + 4), 55u) << kind;
        EXPECT_EQ(Get64(stored, at + 8), kind % 2 ? 500u : 200u) << kind;
        EXPECT_EQ(Get64(stored, at + 16), static_cast<uint64_t>(1300 + kind)) << kind;
    }
    EXPECT_EQ(Get32(stored, 160), 1234u) << "the fan total is the session's";
    EXPECT_EQ(Get32(stored, 164), 0x22u) << "padding, as stored";
    // With the registered functions cleared, MergeStatsForGame has to work from the layout table,
    // so the comparison sets two separate merges against each other.
    ClearRegisteredStatsFunctions();
    ASSERT_TRUE(MergeStatsForGame(GameId, viaTable.data(), session.data()));
    EXPECT_EQ(viaTable, stored) << "the table's rules for 226 give the same bytes";
}

TEST(VideoSlotBastrelRecordTest, ThePageListsNormalBenefitAndSellOutGigs) {
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 2); // benefit: 2 rounds, 901 in all: 450
    Put64(record, 96, 800);
    Put64(record, 104, 901);
    Put32(record, 136, 1); // sell-out
    Put64(record, 144, 75);
    Put64(record, 152, 75);
    // The normal block, left at zero, comes first and shows an average of 0 although it has no
    // rounds to divide by. The benefit average drops its fraction: 901 / 2 gives 450.
    EXPECT_EQ(StatsPageTail(&VideoSlotBastrel::BuildStatsPage, record),
              (std::vector<std::string>{" ", "Normal Spin Rounds:\t0", "Average Normal Spins Win:\t0",
                                        "Largest Normal Spins Win:\t0", "Total Normal Spins Winnings:\t0", " ",
                                        "Benefit Spin Rounds:\t2", "Average Benefit Spins Win:\t450",
                                        "Largest Benefit Spins Win:\t800", "Total Benefit Spins Winnings:\t901", " ",
                                        "Sell Out Spin Rounds:\t1", "Average Sell Out Spins Win:\t75",
                                        "Largest Sell Out Spins Win:\t75", "Total Sell Out Spins Winnings:\t75", " "}));
}

TEST(VideoSlotBastrelRecordTest, EachGigKindsRoundGoesToItsBlockAndTheFansSurviveCashOutAndRestart) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> stored(Size, 0);
    Put32(stored, 0, 40);
    Put32(stored, 64, 3);
    const std::vector<uint8_t> counters = {255, 11, 0, 0, 9, 0, 0, 0};
    std::copy(counters.begin(), counters.end(), stored.begin() + 80);
    Put32(stored, 112, 2); // normal: 2 rounds, largest 400, 700 in all
    Put64(stored, 120, 400);
    Put64(stored, 128, 700);
    Put32(stored, 160, 6000);
    // Written before the machine starts, so that loading finds this record.
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
    auto* m = driver.Start<BastrelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->GetFans(), 6000);
    // The second level starts at 5,750 fans (1,750 for the first and 4,000 more), so both 6,000
    // here and 7,777 after the restart are at level 2.
    EXPECT_EQ(m->GetCurrentFanLevel(), 2);
    EXPECT_EQ(m->GetTourMapIndex(), 1);
    ASSERT_TRUE(driver.Insert("50"));
    const struct {
        int kind;
        int64_t total;
    } rounds[] = {{K::GigKindNormal, 250}, {K::GigKindNormal, 900}, {K::GigKindSellOut, 40}, {K::GigKindBenefit, 0}};
    // Ends each round directly, without spinning; the kind and the total must be set first, as
    // they decide the block and the amounts. The normal block goes from 2 rounds to 4, its largest
    // from 400 to 900 and its total to 700 + 250 + 900 = 1,850.
    for (const auto& round : rounds) {
        m->SetGig(round.kind, K::VenueBar);
        m->SetFreeSpinTotal(round.total);
        m->OnFreeSpinsEnded();
    }
    m->SetFreeSpinTotal(0);
    m->SetFansOnly(7777);
    driver.Leave();
    // Has 16 bytes to spare, so that the returned length is not held to 168 by the buffer.
    std::vector<uint8_t> record(Size + 16, 0);
    ASSERT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, false), Size);
    record.resize(Size);
    std::vector<uint8_t> expected = stored;
    Put32(expected, 88, 1); // benefit: one round of nothing
    Put32(expected, 112, 4);
    Put64(expected, 120, 900);
    Put64(expected, 128, 1850);
    Put32(expected, 136, 1); // sell-out
    Put64(expected, 144, 40);
    Put64(expected, 152, 40);
    Put32(expected, 160, 7777);
    // Takes the bytes before the gig blocks from the record itself, all but byte 64, so the full
    // comparison judges the blocks, the fans and the padding. Since this also copies bytes 80..87
    // and the rest of the denomination, those get their own checks below.
    for (size_t at = 0; at < 88; ++at)
        if (at != 64) expected[at] = record[at];
    EXPECT_EQ(record, expected);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 80, record.begin() + 88), counters) << "bytes 80..87";
    EXPECT_EQ(Get32(record, 64), 3u);
    // A restart brings the fans back.
    HeadlessMachineDriver again(HeadlessOptions::Undrawn());
    ASSERT_EQ(again.Stats().WriteStats(GameId, again.PlayerId(), record.data(), Size, false), 1);
    auto* restarted = again.Start<BastrelProbe>();
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(restarted->GetFans(), 7777);
    EXPECT_EQ(restarted->GetCurrentFanLevel(), 2);
}

TEST(VideoSlotBastrelRecordTest, EachWorldBringsItsOwnDenominationFansAndStrips) {
    ExpectEachWorldBringsItsOwnRecord<BastrelProbe>(GameId, Size, [](BastrelProbe& m, bool dream) {
        // Reel 1 stop 5: a Queen in the Real World, the Wild in the Dream World.
        EXPECT_EQ(m.GetReelStrip(0, 5), dream ? W : Queen);
    });
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    // Both worlds' records are stored before the start, with fan totals far enough apart to give
    // different tour maps (0 and 3), so a mix-up shows in the map as well as in the count.
    for (bool dream : {false, true}) {
        std::vector<uint8_t> stored(Size, 0);
        Put32(stored, 160, dream ? 643750u : 1751u);
        ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, dream), 1);
    }
    auto* m = driver.Start<BastrelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetFans(), 1751);
    EXPECT_EQ(m->GetFanMeterText(), "1 - 4,000");
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetFans(), 643750);
    EXPECT_EQ(m->GetTourMapIndex(), 3);
    // Switching back must bring the first world's 1,751 again, not the total just shown for the
    // other.
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetFans(), 1751);
    EXPECT_EQ(m->GetTourMapIndex(), 0);
}

TEST(VideoSlotBastrelRecordTest, DamagedOrOddSizedRecordsLoadSafelyAndANegativeFanTotalReadsAsNone) {
    DamagedRecordOptions<BastrelProbe> with;
    with.page = &VideoSlotBastrel::BuildStatsPage;
    // Fan totals of -1 and above the last threshold.
    for (int32_t fans : {-1, 643751, 2000000000}) {
        std::vector<uint8_t> bytes(Size, 0);
        // The cast keeps the bit pattern, so -1 is stored as four 0xFF bytes.
        Put32(bytes, 160, static_cast<uint32_t>(fans));
        with.moreCases.push_back({"fans " + std::to_string(fans), bytes, false});
    }
    // Whatever the record held, the loaded level must stay within 0..10 and the map within 0..3.
    with.loaded = [](const DamagedRecordCase&, HeadlessMachineDriver&, BastrelProbe& m) {
        EXPECT_GE(m.GetFans(), 0);
        EXPECT_GE(m.GetCurrentFanLevel(), 0);
        EXPECT_LE(m.GetCurrentFanLevel(), 10);
        EXPECT_GE(m.GetTourMapIndex(), 0);
        EXPECT_LE(m.GetTourMapIndex(), 3);
    };
    // Looks at the record as written back: -1 must be saved as 0, while 643,751, one past the last
    // threshold, must keep its value and not be cut down to that threshold.
    with.check = [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
        const int32_t fans = static_cast<int32_t>(Get32(written, 160));
        EXPECT_GE(fans, 0) << c.name;
        if (c.name == "fans -1") {
            EXPECT_EQ(fans, 0);
        }
        if (c.name == "fans 643751") {
            EXPECT_EQ(fans, 643751);
        }
    };
    ExpectDamagedRecordsLoadSafely<BastrelProbe>(GameId, Size, 226u, with);
}

} // namespace
