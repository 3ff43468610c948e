// The statistics pages machines share, and their registration for every game id that prints with
// them.
#include "machines/shared/MachineStatsPages.h"

#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsRecordLayouts.h"
#include "support/StatsPageTail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// One feature's figures as a case gives them. `RecordWith` writes them into raw record bytes, a
// page builder turns those bytes into text, and `StatsPageTail` hands back the closing lines for
// comparison. No average is held here: the pages work it out from `total` and `rounds`.
struct Block {
    int32_t rounds;
    // The win amounts are 64-bit, so a case can go past the range of a 32-bit integer.
    int64_t largest;
    int64_t total;
};

// A record of `size` bytes with an empty head and the given blocks at 88 and 112.
std::vector<uint8_t> RecordWith(size_t size, Block first, Block second = {0, 0, 0}) {
    // The first block is written without a size check, so `size` must reach past offset 88 far
    // enough to hold it; the callers here pass 112 or 136.
    std::vector<uint8_t> bytes(size, 0);
    SlotStatsRecord().ToBytes(bytes.data());
    FeatureStatsRecord a;
    a.rounds = first.rounds;
    a.largestWin = first.largest;
    a.totalWon = first.total;
    a.ToBytes(bytes.data() + 88, FeatureBlockLayout::Video);
    // The second block starts at 112, where a 112-byte record ends. Without this check the write
    // would run past the vector; with it, `second` is silently dropped for the shorter record.
    if (size >= 136) {
        FeatureStatsRecord b;
        b.rounds = second.rounds;
        b.largestWin = second.largest;
        b.totalWon = second.total;
        b.ToBytes(bytes.data() + 112, FeatureBlockLayout::Video);
    }
    return bytes;
}

TEST(MachineStatsPagesTest, EachPagePrintsItsOwnRows) {
    // Neither total divides evenly, so the averages also pin down the rounding: 1000 / 3 prints
    // 333 and 2001 / 4 = 500.25 prints 500.
    const Block freeSpins{3, 700, 1000};
    const Block bonus{4, 900, 2001};
    struct Case {
        const char* name;
        BuildStatsPageFunction page;
        size_t size;
        Texts tail;
    };
    // The labels differ slightly from page to page and are compared exactly: Kelvarro prints
    // "Total Free Spin Winnings" where Ambroseth prints "Total Free Spins Winnings". The " " entry
    // is the blank line that opens each block.
    const Case cases[] = {
        {"Kelvarro",
         BuildKelvarroStatsPage,
         112,
         {" ", "Free Spin Rounds:\t3", "Average Free Spins Win:\t333", "Largest Free Spins Win:\t700",
          "Total Free Spin Winnings:\t1000"}},
        {"Ambroseth",
         BuildAmbrosethStatsPage,
         112,
         {" ", "Free Spin Rounds:\t3", "Average Free Spins Win:\t333", "Largest Free Spins Win:\t700",
          "Total Free Spins Winnings:\t1000"}},
        {"Tumbrelle",
         BuildTumbrelleStatsPage,
         136,
         {" ", "Free Spin Rounds:\t3", "Average Free Spin Win:\t333", "Largest Free Spin Win:\t700",
          "Total Free Spin Winnings:\t1000", " ", "Bonus Rounds:\t4", "Average Bonus Win:\t500",
          "Largest Bonus Win:\t900", "Total Bonus Winnings:\t2001"}},
        {"Kinmoral",
         BuildKinmoralStatsPage,
         136,
         {" ", "Bonus Rounds:\t3", "Average Bonus Win:\t333", "Largest Bonus Win:\t700", "Total Bonus Winnings:\t1000",
          " ", "In Game Bonus Rounds:\t4", "Average In Game Bonus Win:\t500", "Largest In Game Bonus Win:\t900",
          "Total In Game Bonus Winnings:\t2001"}},
        // The bonus block (112) first, then the free spins (88).
        {"Quarrowen",
         BuildQuarrowenStatsPage,
         136,
         {" ", "Bonus Rounds:\t4", "Average Bonus Win:\t500", "Largest Bonus Win:\t900", "Total Bonus Winnings:\t2001",
          " ", "Free Spin Rounds:\t3", "Average Free Spins Win:\t333", "Largest Free Spins Win:\t700",
          "Total Free Spins Winnings:\t1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both blocks are passed for every case; the 112-byte ones keep only `freeSpins`, so their
        // tail has a single block.
        EXPECT_EQ(StatsPageTail(c.page, RecordWith(c.size, freeSpins, bonus)), c.tail);
    }
}

TEST(MachineStatsPagesTest, NoRoundsPrintsAZeroAverage) {
    const Texts tail = StatsPageTail(BuildKelvarroStatsPage, RecordWith(112, {0, 0, 0}));
    EXPECT_EQ(tail, (Texts{" ", "Free Spin Rounds:\t0", "Average Free Spins Win:\t0", "Largest Free Spins Win:\t0",
                           "Total Free Spin Winnings:\t0"}));
    // A damaged record with negative rounds prints "0" too instead of dividing.
    const Texts damaged = StatsPageTail(BuildAmbrosethStatsPage, RecordWith(112, {-2, 10, 500}));
    // Index 2 is the average, after the blank line and the rounds. Plain division would give 500 /
    // -2 = -250.
    EXPECT_EQ(damaged[2], "Average Free Spins Win:\t0");
}

TEST(MachineStatsPagesTest, SixtyFourBitTotals) {
    // Both amounts exceed 2147483647, so a 32-bit step anywhere would change the text. The odd
    // total also shows that the average is cut, not rounded: 9000000001 / 2 = 4500000000.5 prints
    // 4500000000.
    const Texts tail = StatsPageTail(BuildKelvarroStatsPage, RecordWith(112, {2, 6000000000, 9000000001}));
    EXPECT_EQ(tail[2], "Average Free Spins Win:\t4500000000");
    EXPECT_EQ(tail[3], "Largest Free Spins Win:\t6000000000");
    EXPECT_EQ(tail[4], "Total Free Spin Winnings:\t9000000001");
}

TEST(MachineStatsPagesTest, NullArgumentsAddNothing) {
    StatsPageLines lines;
    BuildQuarrowenStatsPage(nullptr, &lines, 1, 1, 1, 1);
    EXPECT_TRUE(lines.Lines().empty());
    const std::vector<uint8_t> record = RecordWith(136, {1, 1, 1});
    BuildQuarrowenStatsPage(record.data(), nullptr, 1, 1, 1, 1); // must not crash
}

TEST(MachineStatsPagesTest, EveryGameIdResolvesToItsPage) {
    // The lookups below are by game id, so the registration has to run before them.
    RegisterMachineStatsPages();
    const struct {
        BuildStatsPageFunction page;
        std::vector<int> games;
        // A value of zero or less skips the size check for the whole row, because one row can hold
        // only one size for all its games.
        int recordSize;
    } pages[] = {
        {BuildKelvarroStatsPage, {145, 217, 234, 261, 271, 272}, 112},
        {BuildAmbrosethStatsPage, {211, 212, 218, 223, 263}, -1}, // 212 and 223 have longer records
        {BuildTumbrelleStatsPage, {118, 133}, 136},
        {BuildKinmoralStatsPage, {129, 253, 257}, 136},
        {BuildQuarrowenStatsPage, {268, 275}, 136},
    };
    for (const auto& entry : pages)
        for (int game : entry.games) {
            SCOPED_TRACE(game);
            // Comparing function pointers proves which builder is registered without building a
            // page.
            EXPECT_EQ(GetStatsPageFunction(game), entry.page);
            if (entry.recordSize > 0) {
                EXPECT_EQ(GetStatsRecordSize(game), entry.recordSize);
            }
        }
}

} // namespace
