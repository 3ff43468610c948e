// The Torreval machine's 128-byte statistics record: its own merge (the four progressive-hit
// counters), the page, a world switch restoring that world's record, and damaged or odd-sized files.
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"

#include "progress/StatsPageLines.h"
#include "progress/StatsRecordLayouts.h"
#include "support/DamagedRecordCheck.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/StartUpRegistrationCheck.h"
#include "machines/edition/TorrevalProgressive/TorrevalProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

// Used for every buffer in these tests. The last hit counter sits at byte 124 and takes four
// bytes, so the record is filled exactly to its end and a smaller size would put the writes at 124
// outside the vector.
constexpr int Size = 128;

// BuildStatsPage gets a bare pointer without a length, so the record passed in must hold all 128
// bytes. Only the text of each line is kept, which lets the tests compare pages as plain string
// lists.
std::vector<std::string> PageOf(const std::vector<uint8_t>& record) {
    StatsPageLines lines;
    VideoSlotTorrevalProgressive::BuildStatsPage(record.data(), &lines, 1, 1, 1, 1);
    std::vector<std::string> texts;
    for (const StatsPageLine& line : lines.Lines())
        texts.push_back(line.text);
    return texts;
}

// Every spin ends on one window that pays nothing and shows no ScatterKing, so it opens neither a
// cascade nor the scatter select (which would wait for a pick). The stops the reels draw depend on
// more than the test's seed: the meters draw their first waits when the machine is built, before
// the seed, and their ticks fall among the reels' stop draws.
class QuietSpinTorreval : public TorrevalProbe {
public:
    using TorrevalProbe::TorrevalProbe;
    // The last test checks these stops against the machine before it relies on them. If the strips
    // or pays change so that this window wins or shows a ScatterKing, that check fails first.
    static constexpr std::array<int, 5> QuietStops = {6, 45, 7, 23, 39};
    void OnReelsStopped() override {
        // The window has to be replaced before the base handler runs. Called the other way round,
        // the handler would work on the stops the reels drew, and the spin could win or open the
        // select.
        ShowStops(QuietStops);
        TorrevalProbe::OnReelsStopped();
    }
};

} // namespace

TEST(VideoSlotTorrevalProgressiveRecordTest, TheRecordIs128BytesAsTheLayoutTableSays) {
    EXPECT_EQ(GetStatsRecordSize(VideoSlotTorrevalProgressive::GameId), Size);
    EXPECT_EQ(VideoSlotTorrevalProgressive::StatsRecordSize, Size);
}

TEST(VideoSlotTorrevalProgressiveRecordTest, StartUpRegistersTheMachineItsMergeAndItsPage) {
    ExpectRegisteredAtStartUp(VideoSlotTorrevalProgressive::GameId, &VideoSlotTorrevalProgressive::MergeStats,
                              &VideoSlotTorrevalProgressive::BuildStatsPage);
}

// Each field gets values that tell its rule apart: sums for rounds, total and hits, the larger
// value for the largest win. The merge writes into its first argument, and the session record is
// only read.
TEST(VideoSlotTorrevalProgressiveRecordTest, MergeAddsTheHitCountersAndTheBonusBlock) {
    std::vector<uint8_t> stored(Size, 0);
    std::vector<uint8_t> session(Size, 0);
    Put32(stored, 0, 40);
    Put32(session, 0, 2);
    Put32(stored, 88, 3); // rounds
    Put32(session, 88, 1);
    Put64(stored, 96, 900); // largest: the stored one stays
    Put64(session, 96, 400);
    // The sum is 0x100000000 + 400, and 400 is 0x190, so 0x100000190 is expected. A merge that
    // added only the low 32 bits would lose the leading 1.
    Put64(stored, 104, 0x1'0000'0000LL); // a total past 32 bits
    Put64(session, 104, 400);
    // Added pair by pair these give 6, 3, 2 and 0x80000000. The zeros on either side show that a
    // counter present in just one record still comes through.
    const uint32_t storedHits[4] = {5, 0, 2, 0x7FFFFFFF};
    const uint32_t sessionHits[4] = {1, 3, 0, 1};
    for (int k = 0; k < 4; ++k) {
        Put32(stored, 112 + 4 * k, storedHits[k]);
        Put32(session, 112 + 4 * k, sessionHits[k]);
    }
    // The merge runs on a copy because the untouched stored record is needed twice more, as the
    // base of the expected bytes and for the merge through the table.
    std::vector<uint8_t> merged = stored;
    VideoSlotTorrevalProgressive::MergeStats(merged.data(), session.data());
    // Starting from the stored bytes means a field not rewritten below must stay as it was. That
    // is how the largest win at 96 is checked: 900 against 400 keeps 900.
    std::vector<uint8_t> expected = stored;
    Put32(expected, 0, 42);
    Put32(expected, 88, 4);
    Put64(expected, 104, 0x1'0000'0190LL);
    Put32(expected, 112, 6);
    Put32(expected, 116, 3);
    Put32(expected, 120, 2);
    Put32(expected, 124, 0x80000000u); // a full counter wraps, it does not trap
    // Only the bytes from 88 on are compared as a block. Of the bytes before it, this test checks
    // the counter at 0 on its own.
    EXPECT_EQ(std::vector<uint8_t>(merged.begin() + 88, merged.end()),
              std::vector<uint8_t>(expected.begin() + 88, expected.end()));
    EXPECT_EQ(Get32(merged, 0), 42u);
    std::vector<uint8_t> byTable = stored;
    // The same merge reached by game id must give the same 128 bytes, which ties the registered
    // function to the one called directly above.
    ASSERT_TRUE(MergeStatsForGame(VideoSlotTorrevalProgressive::GameId, byTable.data(), session.data()));
    EXPECT_EQ(byTable, merged);
}

TEST(VideoSlotTorrevalProgressiveRecordTest, ThePageEndsWithTheBonusAndTheFourProgressives) {
    std::vector<uint8_t> record(Size, 0);
    std::vector<std::string> page = PageOf(record);
    // Taking end() - 10 on a shorter page would be undefined, so the test has to stop here.
    ASSERT_GE(page.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(page.end() - 10, page.end()),
              (std::vector<std::string>{" ", "Bonus Rounds:\t0", "Bonus Win:\t0", "Largest Bonus Win:\t0",
                                        "Total Bonus Winnings:\t0", " ", "Salt Progressives Hit:\t0",
                                        "Sea Shell Progressives Hit:\t0", "Obsidian Progressives Hit:\t0",
                                        "Gold Progressives Hit:\t0"}))
        << "no rounds: the average is 0, no division";
    Put32(record, 88, 4);
    Put64(record, 96, 5000);
    // The average drops its fraction: 6001 / 4 is 1500.25 and the page shows 1500. A total that
    // divided evenly would not show the rounding.
    Put64(record, 104, 6001);
    Put32(record, 112, 3);
    Put32(record, 116, 2);
    Put32(record, 120, 1);
    Put32(record, 124, 7);
    page = PageOf(record);
    ASSERT_GE(page.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(page.end() - 10, page.end()),
              (std::vector<std::string>{" ", "Bonus Rounds:\t4", "Bonus Win:\t1500", "Largest Bonus Win:\t5000",
                                        "Total Bonus Winnings:\t6001", " ", "Salt Progressives Hit:\t3",
                                        "Sea Shell Progressives Hit:\t2", "Obsidian Progressives Hit:\t1",
                                        "Gold Progressives Hit:\t7"}));
}

// The two records differ in both fields, so a value left over from the other world cannot pass.
// The denomination is a 32-bit field at 64, while the bonus rounds are one byte at 80.
TEST(VideoSlotTorrevalProgressiveRecordTest, AWorldSwitchRestoresThatWorldsDenominationAndCounters) {
    HeadlessMachineDriver driver;
    std::vector<uint8_t> real(Size, 0), dream(Size, 0);
    Put32(real, 64, 3);
    real[80] = 4;
    Put32(dream, 64, 7);
    dream[80] = 9;
    ASSERT_EQ(
        driver.Stats().WriteStats(VideoSlotTorrevalProgressive::GameId, driver.PlayerId(), real.data(), Size, false),
        1);
    ASSERT_EQ(
        driver.Stats().WriteStats(VideoSlotTorrevalProgressive::GameId, driver.PlayerId(), dream.data(), Size, true),
        1);
    // Both records are written before the machine starts, so loading finds the Real World one and
    // the switch finds the other already stored.
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_EQ(m->GetMoneyWorld(), RealWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->BonusRounds(), 4);
    m->SwitchMoneyWorld();
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetDenominationIndex(), 7);
    EXPECT_EQ(m->BonusRounds(), 9);
    // Going back must bring 3 and 4 again, so the Dream World's 7 and 9 must not have replaced the
    // Real World's values.
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 3);
    EXPECT_EQ(m->BonusRounds(), 4);
}

TEST(VideoSlotTorrevalProgressiveRecordTest, DamagedOrOddSizedRecordsLoadSafely) {
    {
        // This machine lives in its own block and is gone before the damaged records are tried.
        HeadlessMachineDriver driver;
        auto* m = driver.Start<QuietSpinTorreval>();
        const int stops[5] = {QuietSpinTorreval::QuietStops[0], QuietSpinTorreval::QuietStops[1],
                              QuietSpinTorreval::QuietStops[2], QuietSpinTorreval::QuietStops[3],
                              QuietSpinTorreval::QuietStops[4]};
        ASSERT_EQ(m->EvaluateStops(stops, 5, 15), 0) << "the quiet window pays nothing";
        // The symbol count takes no stops as arguments, so the quiet window must be put on the
        // reels before counting.
        m->ShowStops(QuietSpinTorreval::QuietStops);
        ASSERT_EQ(m->CountSymbolOnReels(8, false), 0) << "and shows no ScatterKing";
    }
    ExpectDamagedRecordsLoadSafely<QuietSpinTorreval>(
        VideoSlotTorrevalProgressive::GameId, Size, 2781u, 88,
        [](const DamagedRecordCase& c, const std::vector<uint8_t>& written) {
            // Only the bad-denomination case has known counters to compare. They must survive in
            // the written record: 7 in the byte at 80, 5 rounds at 88 and a total of 1234 at 104.
            if (c.badDenomination) {
                EXPECT_EQ(written[80], 7);
                EXPECT_EQ(Get32(written, 88), 5u);
                EXPECT_EQ(Get64(written, 104), 1234u);
            }
        });
}
