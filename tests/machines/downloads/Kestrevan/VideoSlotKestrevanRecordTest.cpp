// The Kestrevan machine's 128-byte statistics record: its own merge (the head and the free-spin
// block merged, the jackpot and its denomination the latest session's), the shared free-spin page,
// the saved jackpot of each money world, and damaged or odd-sized files.
#include "machines/downloads/Kestrevan/VideoSlotKestrevan.h"

#include "KestrevanProbe.h"
#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/MachineRecordChecks.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

constexpr int GameId = 223;
// Both figures are written out here instead of being taken from VideoSlotKestrevan's own
// constants, so a changed id or record size fails these tests instead of moving along with them.
constexpr int Size = 128;

// Builds a record that is zero except for the three fields a visit restores: the machine's
// denomination at 64, the jackpot's denomination at 112 and the 64-bit jackpot at 120. The two
// denominations are separate arguments so that a test can make them disagree.
std::vector<uint8_t> StoredRecord(int32_t denomination, int32_t jackpotDenomination, int64_t jackpot) {
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 64, static_cast<uint32_t>(denomination));
    Put32(record, 112, static_cast<uint32_t>(jackpotDenomination));
    Put64(record, 120, static_cast<uint64_t>(jackpot));
    return record;
}

// Reads the stored record into a buffer 16 bytes longer than it needs. The returned length must
// still be 128, so a record written too long shows up here instead of being cut to fit. The spare
// bytes are dropped before the record is handed back.
std::vector<uint8_t> ReadBack(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(Size + 16, 0);
    EXPECT_EQ(driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size + 16, dream), Size);
    record.resize(Size);
    return record;
}

} // namespace

// Checks the merge twice over: against MergeOneFeatureStats with the two jackpot fields replaced
// by the session's, and against figures worked by hand, so an error in the shared merge cannot
// hide in both sides of the comparison.
TEST(VideoSlotKestrevanRecordTest, TheTablesRowAndItsOwnMerge) {
    // Made at start-up, its own merge and the shared free-spin page of Ambroseth handed to the
    // statistics screens.
    ExpectMachineMadeAtStartUp<VideoSlotKestrevan>(GameId, &VideoSlotKestrevan::MergeStats, &BuildAmbrosethStatsPage);
    EXPECT_EQ(GetStatsRecordSize(GameId), Size);
    std::vector<uint8_t> stored(Size, 0), session(Size, 0);
    Put32(stored, 0, 40);
    Put64(stored, 72, 500);
    Put32(stored, 88, 2);
    // The session leaves 92 and 116 at zero, so these patterns show whether the merge adds to,
    // overwrites or leaves alone the four bytes after each 32-bit field.
    Put32(stored, 92, 0xAABBCCDD);
    Put64(stored, 96, 900);
    Put64(stored, 104, 7000);
    Put32(stored, 112, 4);
    Put32(stored, 116, 0x11223344);
    Put64(stored, 120, 99999);
    Put32(session, 0, 10);
    Put64(session, 72, 250);
    Put32(session, 88, 1);
    Put64(session, 96, 1500);
    Put64(session, 104, 1500);
    Put32(session, 112, 2);
    // Needs more than 32 bits, so a merge that copied only the low half of the jackpot would store
    // 5 and fail.
    Put64(session, 120, 0x100000005LL);
    // The copy has to be taken before MergeStats runs, because that call writes its result over
    // the stored record.
    std::vector<uint8_t> expected = stored;
    MergeOneFeatureStats(expected.data(), session.data());
    Put32(expected, 112, 2);
    Put64(expected, 120, 0x100000005LL);
    VideoSlotKestrevan::MergeStats(stored.data(), session.data());
    EXPECT_EQ(stored, expected);
    // Spins 40 + 10 and rounds 2 + 1 are sums, the largest round is the greater of 900 and 1500,
    // and the total is 7000 + 1500.
    EXPECT_EQ(Get32(stored, 0), 50u);
    EXPECT_EQ(Get32(stored, 88), 3u);
    EXPECT_EQ(Get32(stored, 92), 0xAABBCCDDu);
    EXPECT_EQ(Get64(stored, 96), 1500u);
    EXPECT_EQ(Get64(stored, 104), 8500u);
    EXPECT_EQ(Get32(stored, 116), 0x11223344u);
    // The page of 223 is the shared free-spin page of Ambroseth.
    std::vector<uint8_t> record(Size, 0);
    Put32(record, 88, 3);
    Put64(record, 96, 1000);
    Put64(record, 104, 3000);
    // The rows are counted from the end, so the number of rows the page puts ahead of the
    // free-spin block doesn't matter. The average is the total over the rounds, 3000 / 3 = 1000.
    const std::vector<std::string> rows = StatsPageTail(&BuildAmbrosethStatsPage, record);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[rows.size() - 4], "Free Spin Rounds:\t3");
    EXPECT_EQ(rows[rows.size() - 3], "Average Free Spins Win:\t1000");
    EXPECT_EQ(rows[rows.size() - 1], "Total Free Spins Winnings:\t3000");
}

// Free-spin rounds go into the session's block at 88 and are merged over the stored record: rounds
// and totals added, the larger largest kept, the head's counters as stored.
TEST(VideoSlotKestrevanRecordTest, FreeSpinRoundsAreMergedIntoTheStoredRecord) {
    // Two rounds that add up to 3000 with a largest of 2400. That beats a stored largest of 900
    // and loses to one of 5000, so both outcomes of the comparison are covered.
    const std::vector<int64_t> rounds = {2400, 600};
    for (int64_t largestStored : {int64_t{900}, int64_t{5000}}) {
        SCOPED_TRACE(largestStored);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        std::vector<uint8_t> stored = StoredRecord(3, 3, 0);
        Put32(stored, 0, 40);
        Put64(stored, 72, 500);
        stored[80] = 6;
        stored[84] = 9;
        Put32(stored, 88, 2);
        Put64(stored, 96, static_cast<uint64_t>(largestStored));
        Put64(stored, 104, 7000);
        // The record has to be on disk before Start, since the machine takes its denomination and
        // jackpot from it.
        ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
        auto* m = driver.Start<KestrevanProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(m->GetDenominationIndex(), 3);
        ASSERT_TRUE(m->InsertAndKeepSign(driver, "20"));
        // The rounds are ended by hand, with no spin played. That is why the spin count of 40 and
        // the other head counters must come back unchanged after leaving.
        for (int64_t round : rounds) {
            m->SetFreeSpinTotal(round);
            m->OnFreeSpinsEnded();
        }
        m->SetFreeSpinTotal(0);
        // Taken before Leave, while the session is still apart from the stored record: it counts
        // its own 2 rounds, not the 4 that the merge gives afterwards.
        const std::vector<uint8_t> session = m->SessionBytes();
        ASSERT_EQ(session.size(), static_cast<size_t>(Size));
        EXPECT_EQ(Get32(session, 88), 2u);
        EXPECT_EQ(static_cast<int64_t>(Get64(session, 96)), 2400);
        EXPECT_EQ(static_cast<int64_t>(Get64(session, 104)), 3000);
        driver.Leave();
        const std::vector<uint8_t> record = ReadBack(driver);
        EXPECT_EQ(Get32(record, 0), 40u);
        EXPECT_EQ(Get32(record, 64), 3u);
        EXPECT_EQ(Get64(record, 72), 500u);
        EXPECT_EQ(record[80], 6);
        EXPECT_EQ(record[84], 9);
        EXPECT_EQ(Get32(record, 88), 4u);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), std::max<int64_t>(largestStored, 2400));
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), 10000);
    }
}

// The session stores the jackpot and its denomination; a jackpot paid in the last spin is stored as
// 0; increments still flying land before it is stored; the next visit restores both.
TEST(VideoSlotKestrevanRecordTest, TheSessionStoresTheJackpotAndTheNextVisitRestoresIt) {
    // The amounts in flying are launched as increments on top of jackpot, and stored is what the
    // record must hold after the cash-out: 4000 + 100 + 200 = 4300 when they land, but 0 when the
    // jackpot was won, even with 300 still in flight.
    struct Case {
        const char* name;
        int64_t jackpot;
        std::vector<int32_t> flying;
        bool won;
        int64_t stored;
    };
    for (const Case& c : {Case{"kept", 4321, {}, false, 4321}, Case{"flying", 4000, {100, 200}, false, 4300},
                          Case{"paid", 5000, {300}, true, 0}}) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        // The jackpot of 10 differs from every expected result, so a cash-out that failed to write
        // the field would be noticed.
        const std::vector<uint8_t> before = StoredRecord(4, 4, 10);
        ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), before.data(), Size, false), 1);
        auto* m = driver.Start<KestrevanProbe>();
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(m->GetZodiacJackpot(), 10);
        EXPECT_EQ(m->GetZodiacJackpotDenomination(), 4);
        ASSERT_TRUE(m->InsertAndKeepSign(driver, "5"));
        m->SetJackpot(c.jackpot, 4);
        for (int32_t amount : c.flying)
            m->SpawnJackpotIncrement(0.5f, 0.5f, false, amount);
        // Wins the jackpot without a spin by setting up what JackpotCheck works from: five
        // scatters and a window with symbol 10, the Constellation, on every reel. The jackpot is
        // still marked as won when the cash-out stores the session.
        if (c.won) {
            m->SetScatterCount(5);
            KestrevanProbe::Window w{{{10, 10, 10, 10, 10}, {1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}}};
            m->SetWindow(w);
            m->ClearWinList();
            m->JackpotCheck();
            ASSERT_TRUE(m->IsZodiacJackpotWon());
        }
        ASSERT_TRUE(driver.CashOut());
        // Read before Leave, so it is the cash-out itself that must land the increments and write
        // the jackpot.
        const std::vector<uint8_t> record = ReadBack(driver);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 120)), c.stored);
        EXPECT_EQ(Get32(record, 112), 4u);
        EXPECT_EQ(m->GetIncrementCount(), 0u);
        driver.Leave();
        // A second machine can know the jackpot only from the record. It also shows that leaving
        // after the cash-out did not add the increments a second time.
        auto* again = driver.Start<KestrevanProbe>();
        EXPECT_EQ(again->GetZodiacJackpot(), c.stored);
        EXPECT_EQ(again->GetZodiacJackpotDenomination(), 4);
    }
}

// Each money world keeps its own jackpot: switching stores the one and restores the other.
TEST(VideoSlotKestrevanRecordTest, EachMoneyWorldKeepsItsOwnJackpot) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    // The worlds differ in both denomination and jackpot, so a value restored from the wrong
    // record cannot pass.
    const std::vector<uint8_t> real = StoredRecord(2, 2, 700);
    const std::vector<uint8_t> dream = StoredRecord(7, 7, 90000);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), real.data(), Size, false), 1);
    ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), dream.data(), Size, true), 1);
    auto* m = driver.Start<KestrevanProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetZodiacJackpot(), 700);
    ASSERT_TRUE(m->InsertAndKeepSign(driver, "5"));
    // The stored 700 becomes 750 with 50 in flight, so the Real World's record must hold 800 after
    // the switch. The four letters are set to show that they don't follow the player into the
    // other world.
    m->SetJackpot(750, 2);
    m->SpawnJackpotIncrement(0.5f, 0.5f, false, 50);
    m->SetLetters(4);
    // The switch cashes out: the Real World's jackpot is stored with the increment still flying.
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetZodiacJackpot(), 90000);
    EXPECT_EQ(m->GetZodiacJackpotDenomination(), 7);
    EXPECT_EQ(m->GetDenominationIndex(), 7);
    EXPECT_EQ(m->GetLettersCollected(), 0);
    EXPECT_EQ(m->GetIncrementCount(), 0u);
    EXPECT_EQ(static_cast<int64_t>(Get64(ReadBack(driver, false), 120)), 800);
    EXPECT_EQ(static_cast<int64_t>(Get64(ReadBack(driver, true), 120)), 90000);
    // Switching back must bring the 800 from the record, not the 700 the machine first opened with
    // or the 750 it held before the increment landed.
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetZodiacJackpot(), 800);
    EXPECT_EQ(m->GetDenominationIndex(), 2);
}

// Restoring reads the low 32 bits of the jackpot; a negative jackpot is empty; a jackpot
// denomination outside 0..11 is read as the denomination the machine opens at.
TEST(VideoSlotKestrevanRecordTest, RestoringGuardsTheJackpotFields) {
    struct Case {
        const char* name;
        int32_t denomination, jackpotDenomination;
        int64_t jackpot;
        int64_t restored;
        int32_t restoredDenomination;
    };
    // 0x100000000 + 1000 keeps only its low half, 1000. 0x80000000 is the lowest signed 32-bit
    // value, so it counts as negative and gives 0. Jackpot denominations 12 and -1 lie just
    // outside the range and fall back to the record's denomination, 5, while the 800 credits are
    // kept as they are.
    for (const Case& c :
         {Case{"low 32 bits", 3, 3, 0x100000000LL + 1000, 1000, 3},
          Case{"above 2^31 reads negative", 3, 3, 0x80000000LL, 0, 3}, Case{"negative", 3, 3, -500, 0, 3},
          Case{"denomination 12", 5, 12, 800, 800, 5}, Case{"denomination -1", 5, -1, 800, 800, 5}}) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        const std::vector<uint8_t> stored = StoredRecord(c.denomination, c.jackpotDenomination, c.jackpot);
        ASSERT_EQ(driver.Stats().WriteStats(GameId, driver.PlayerId(), stored.data(), Size, false), 1);
        auto* m = driver.Start<KestrevanProbe>();
        // Checked straight after Start, so the guards must already have been applied when the
        // machine is made, before Load.
        EXPECT_EQ(m->GetZodiacJackpot(), c.restored);
        EXPECT_EQ(m->GetZodiacJackpotDenomination(), c.restoredDenomination);
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(m->InsertAndKeepSign(driver, "5"));
        EXPECT_EQ(m->GetZodiacJackpot(), c.restored) << "no rescaling at the insert";
        driver.Leave();
        // Leaving writes back the guarded values, not the ones read: a stored denomination of 12
        // comes back as 5, and a jackpot of -500 as 0.
        const std::vector<uint8_t> written = ReadBack(driver);
        EXPECT_EQ(static_cast<int64_t>(Get64(written, 120)), c.restored);
        EXPECT_EQ(static_cast<int32_t>(Get32(written, 112)), c.restoredDenomination);
    }
}

// Feeds the machine damaged records and checks the jackpot fields in two places, on the machine
// after loading and in the bytes it writes back. Whatever was read, the jackpot must not be
// negative and its denomination must lie in 0..11.
TEST(VideoSlotKestrevanRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    DamagedRecordOptions<KestrevanProbe> with;
    with.page = &BuildAmbrosethStatsPage;
    with.keepsSharedCounters = true;
    // 112 bytes end exactly where the jackpot's denomination begins, while 127 and 129 miss the
    // full size by one byte either way.
    AppendRandomByteCases(with.moreCases, {112, 127, 129}, 2231u);
    // A whole spin at the maximum bet is played on the damaged record, so the restored values have
    // to hold up in play as well as in loading.
    with.play = [](HeadlessMachineDriver& driver, KestrevanProbe& m) {
        ASSERT_TRUE(m.InsertAndKeepSign(driver, "5"));
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(driver.WaitForIdle());
    };
    with.loaded = [](const DamagedRecordCase&, HeadlessMachineDriver&, KestrevanProbe& m) {
        EXPECT_GE(m.GetZodiacJackpot(), 0);
        EXPECT_GE(m.GetZodiacJackpotDenomination(), 0);
        EXPECT_LT(m.GetZodiacJackpotDenomination(), 12);
    };
    with.check = [](const DamagedRecordCase&, const std::vector<uint8_t>& written) {
        // The casts matter: Get64 and Get32 return unsigned values, for which a check against 0
        // would pass even with a negative number stored.
        EXPECT_GE(static_cast<int64_t>(Get64(written, 120)), 0);
        EXPECT_GE(static_cast<int32_t>(Get32(written, 112)), 0);
        EXPECT_LT(static_cast<int32_t>(Get32(written, 112)), 12);
    };
    ExpectDamagedRecordsLoadSafely<KestrevanProbe>(GameId, Size, 2230u, with);
}
