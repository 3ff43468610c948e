/*
 * Checks the text pages built from a statistics record: the rows, their order, their number
 * formats and their colours. A record is prepared as a typed head, or as bytes with a feature
 * block behind the head, then a page function appends its rows to a StatsPageLines and the test
 * compares the collected lines. The bonus and free-spin pages start with the 23 common rows and
 * add five of their own, which is why many checks use fixed row indexes. Changing, adding or
 * removing a common row shifts those indexes throughout.
 */
#include "progress/StatsPageBuilders.h"

#include "engine/VarnixUtilities.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/StatsRecordLayouts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<std::string>;

// The values are consistent with each other: 80 winning and 120 losing spins make 200 bets, and 50
// low, 25 high and 5 jackpot wins make the 80. The time is 86400 + 3600 + 60 + 1 seconds, so each
// unit of the time row is 1.
SlotStatsRecord SampleHead() {
    SlotStatsRecord s;
    s.bets = 200;
    s.largestWin = 5000000000; // beyond 32 bits
    s.moneyBet = 50000;
    s.moneyWon = 62550;
    s.winningSpins = 80;
    s.losingSpins = 120;
    s.longestWinStreak = 6;
    s.longestLossStreak = 14;
    s.lowWins = 50;
    s.highWins = 25;
    s.jackpotWins = 5;
    s.secondsPlayed = 90061;
    s.denominationIndex = 3;
    s.creditsWon = 1234;
    return s;
}

// The rows SampleHead must print, with a tab between label and value and a single space as spacer
// row. Money is in cents: 50000 / 200 gives $2.50, 62550 - 50000 gives $125.50, and 62550 / 50000
// gives 125.10%. The hourly figure is 12550 * 3600 / 90061 = 501.66, cut to $5.01 and not rounded.
Texts CommonTexts() {
    return {"Number of Bets:\t200",
            "Largest Single Spin Win:\t5000000000",
            "Total Money Bet:\t$500.00",
            "Average Bet:\t$2.50",
            "Net Winnings:\t$125.50",
            " ",
            "Machine Payback %:\t125.10%",
            " ",
            "Number of Spins:\t200",
            "Winning Spins:\t80",
            "Winning Spin %:\t40.00%",
            "Losing Spins:\t120",
            "Losing Spin %:\t60.00%",
            " ",
            "Longest Win Streak:\t6",
            "Longest Loss Streak:\t14",
            " ",
            "Low Wins:\t50",
            "High Wins:\t25",
            "Jackpot Wins:\t5",
            " ",
            "Time Played:\t1 day, 1:01:01",
            "Avg Winnings/Hour:\t$5.01"};
}

// Puts the block at byte 88, directly behind the head. The size must be at least 112, because the
// block writes 24 bytes there.
Bytes RecordWithBlock(size_t size, const SlotStatsRecord& head, const FeatureStatsRecord& block,
                      FeatureBlockLayout layout) {
    Bytes b(size, 0);
    head.ToBytes(b.data());
    block.ToBytes(b.data() + 88, layout);
    return b;
}

TEST(StatsPageBuilders, CommonRowsInOrderWithTheirColours) {
    const SlotStatsRecord head = SampleHead();
    StatsPageLines page;
    // Four different components, so a page that mixes up their order fails the colour comparison.
    AppendSlotStatsLines(&head, &page, 0.25f, 0.5f, 0.75f, 1.0f);
    EXPECT_EQ(page.Texts(), CommonTexts());
    const StatsColour given{0.25f, 0.5f, 0.75f, 1.0f};
    for (const StatsPageLine& line : page.Lines())
        EXPECT_EQ(line.colour, given) << line.text;
    // Net winnings and payback carry green values; nothing else is coloured.
    for (const StatsPageLine& line : page.Lines()) {
        // rfind with start position 0 can match only at the beginning, which makes it a prefix
        // test.
        const bool coloured = line.text.rfind("Net Winnings", 0) == 0 || line.text.rfind("Machine Payback", 0) == 0;
        EXPECT_EQ(line.valueColoured, coloured) << line.text;
        if (coloured) {
            EXPECT_EQ(line.valueColour, StatsColourGreen);
        }
    }
}

// The value colour follows the sign of the result: red below break-even, none at exactly
// break-even. The indexes 4, 6 and 22 are the net, payback and hourly rows.
TEST(StatsPageBuilders, LosingAndEvenRecordsColourTheirValues) {
    SlotStatsRecord losing = SampleHead();
    losing.moneyWon = 25000;
    StatsPageLines page;
    AppendSlotStatsLines(&losing, &page, 0, 0, 0, 1);
    EXPECT_EQ(page.Lines()[4].text, "Net Winnings:\t-$250.00");
    EXPECT_EQ(page.Lines()[4].valueColour, StatsColourRed);
    EXPECT_EQ(page.Lines()[6].text, "Machine Payback %:\t50.00%");
    EXPECT_EQ(page.Lines()[6].valueColour, StatsColourRed);
    // The loss is 25000 cents, and -25000 * 3600 / 90061 is -999.3, cut towards zero to -999. The
    // expected text comes from the formatter itself, so this line checks the amount and not the
    // money format.
    EXPECT_EQ(page.Lines()[22].text, "Avg Winnings/Hour:\t" + FormatMoney64(-999, MoneyFormatCents));

    SlotStatsRecord even = SampleHead();
    even.moneyWon = even.moneyBet;
    StatsPageLines evenPage;
    AppendSlotStatsLines(&even, &evenPage, 0, 0, 0, 1);
    EXPECT_EQ(evenPage.Lines()[6].text, "Machine Payback %:\t100.00%");
    EXPECT_FALSE(evenPage.Lines()[6].valueColoured); // exactly 100 % is plain
    EXPECT_FALSE(evenPage.Lines()[4].valueColoured); // net 0 is plain
}

// Bets, money bet and seconds played are divisors in the derived rows. With all of them zero these
// rows must still appear, with a short zero such as "0%" in place of "0.00%".
TEST(StatsPageBuilders, EmptyRecordPrintsZeroRows) {
    const SlotStatsRecord empty;
    StatsPageLines page;
    AppendSlotStatsLines(&empty, &page, 0, 0, 0, 1);
    const Texts t = page.Texts();
    // Asserted before the indexing below, which would read past the end of a shorter page.
    ASSERT_EQ(t.size(), 23u);
    EXPECT_EQ(t[3], "Average Bet:\t$0");
    EXPECT_EQ(t[6], "Machine Payback %:\t0%");
    EXPECT_EQ(t[10], "Winning Spin %:\t0%");
    EXPECT_EQ(t[12], "Losing Spin %:\t0%");
    EXPECT_EQ(t[21], "Time Played:\t 0 seconds");
    EXPECT_EQ(t[22], "Avg Winnings/Hour:\t$0");
}

// The cases sit on both sides of each change of format. Below a minute the seconds are padded with
// a space to two places, from a minute on the leading unit is unpadded, and "day" becomes "days"
// at 172800. The largest 32-bit value splits into 49710 days and 23295 seconds, which is 6:28:15.
TEST(StatsPageBuilders, TimePlayedFormats) {
    const struct {
        uint32_t seconds;
        const char* text;
    } cases[] = {{0, " 0 seconds"},
                 {5, " 5 seconds"},
                 {59, "59 seconds"},
                 {60, "1:00"},
                 {3599, "59:59"},
                 {3600, "1:00:00"},
                 {86399, "23:59:59"},
                 {86400, "1 day, 0:00:00"},
                 {90061, "1 day, 1:01:01"},
                 {172799, "1 day, 23:59:59"},
                 {172800, "2 days, 0:00:00"},
                 {4294967295u, "49710 days, 6:28:15"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatStatsTimePlayed(c.seconds), c.text) << c.seconds;
}

// All amounts exceed 32 bits, so a narrowed read or division would show. The average is
// 10000000000000 / 4 = 2500000000000, printed as a plain number without a currency sign.
TEST(StatsPageBuilders, BonusAndFreeSpinPagesPrint64BitValues) {
    FeatureStatsRecord block;
    block.rounds = 4;
    block.largestWin = 6000000000000;
    block.totalWon = 10000000000000;
    const Bytes record = RecordWithBlock(112, SampleHead(), block, FeatureBlockLayout::Video);

    StatsPageLines bonus;
    BuildBonusStatsPage(record.data(), &bonus, 0, 0, 0, 1);
    Texts expected = CommonTexts();
    for (const char* t : {" ", "Bonus Rounds:\t4", "Average Bonus Win:\t2500000000000",
                          "Largest Bonus Win:\t6000000000000", "Total Bonus Winnings:\t10000000000000"})
        expected.push_back(t);
    EXPECT_EQ(bonus.Texts(), expected);

    StatsPageLines freeSpins;
    // Reads the same bytes as the bonus page and differs only in its labels. The first 23 rows are
    // common, so the comparison starts at row 23.
    BuildFreeSpinStatsPage(record.data(), &freeSpins, 0, 0, 0, 1);
    const Texts t = freeSpins.Texts();
    ASSERT_EQ(t.size(), 28u);
    EXPECT_EQ(Texts(t.begin() + 23, t.end()),
              (Texts{" ", "Free Spin Rounds:\t4", "Average Free Spin Win:\t2500000000000",
                     "Largest Free Spin Win:\t6000000000000", "Total Free Spin Winnings:\t10000000000000"}));

    StatsPageLines plain;
    // The record still carries a feature block, and the plain page must ignore it.
    BuildPlainStatsPage(record.data(), &plain, 0, 0, 0, 1);
    EXPECT_EQ(plain.Texts(), CommonTexts());
}

// Zero rounds must give an average of 0 instead of a division by zero, while the stored total
// still prints as it is. Rows 25 and 27 are the average and the total, counted after the 23 common
// rows, a spacer and the rounds.
TEST(StatsPageBuilders, BonusPageWithoutRoundsShowsZeroAverage) {
    FeatureStatsRecord block;
    block.totalWon = 77; // a damaged record: winnings without rounds
    const Bytes record = RecordWithBlock(112, SlotStatsRecord{}, block, FeatureBlockLayout::Video);
    StatsPageLines page;
    BuildBonusStatsPage(record.data(), &page, 0, 0, 0, 1);
    EXPECT_EQ(page.Texts()[25], "Average Bonus Win:\t0");
    EXPECT_EQ(page.Texts()[27], "Total Bonus Winnings:\t77");
}

TEST(StatsPageBuilders, MechanicalPageReadsItsOwnLayoutUnsigned) {
    FeatureStatsRecord block;
    block.rounds = 3;
    // Read unsigned this is 18446744073709551615, and a third of it is 6148914691236517205. Signed
    // arithmetic would print -1 and an average of 0.
    block.totalWon = -1; // all bits set: printed unsigned
    block.largestWin = 4000000000;
    const Bytes record = RecordWithBlock(112, SampleHead(), block, FeatureBlockLayout::Mechanical);
    StatsPageLines page;
    BuildMechanicalBonusStatsPage(record.data(), &page, 0, 0, 0, 1);
    const Texts t = page.Texts();
    ASSERT_EQ(t.size(), 28u);
    EXPECT_EQ(Texts(t.begin() + 23, t.end()),
              (Texts{" ", "Bonus Rounds:\t3", "Average Bonus Win:\t6148914691236517205",
                     "Largest Bonus Win:\t4000000000", "Total Bonus Winnings:\t18446744073709551615"}));

    // The unsigned page has a division of its own, so zero rounds are tried here as well.
    FeatureStatsRecord none;
    none.totalWon = 50;
    const Bytes empty = RecordWithBlock(112, SlotStatsRecord{}, none, FeatureBlockLayout::Mechanical);
    StatsPageLines emptyPage;
    BuildMechanicalBonusStatsPage(empty.data(), &emptyPage, 0, 0, 0, 1);
    EXPECT_EQ(emptyPage.Texts()[25], "Average Bonus Win:\t0");
}

// Damaged records (random bytes, extreme values) print a full page without failing.
TEST(StatsPageBuilders, RandomRecordsOfEveryGamePrint) {
    // A fixed seed makes the damaged records the same on each run, so a failing game can be
    // reproduced.
    std::mt19937 gen(7);
    for (const StatsGameLayout& layout : GetStatsGameLayouts()) {
        const BuildStatsPageFunction build = GetStatsPageFunction(layout.gameId);
        // Some games may have no page function, and there is nothing to build for them.
        if (!build) continue;
        for (int round = 0; round < 20; ++round) {
            Bytes record(static_cast<size_t>(layout.recordSize));
            for (uint8_t& b : record)
                b = static_cast<uint8_t>(gen());
            StatsPageLines page;
            build(record.data(), &page, 0, 0, 0, 1);
            // Only a lower bound, because a page may add rows of its own behind the 23 common
            // ones.
            EXPECT_GE(page.Lines().size(), 23u) << layout.gameId;
        }
    }
    // The difference between these two money values does not fit in 64 signed bits, so the test
    // fixes the row count and the directly printed largest win, not the derived amounts. One bet
    // and one second are the smallest non-zero divisors.
    SlotStatsRecord extreme;
    extreme.bets = 1;
    extreme.moneyBet = INT64_MIN;
    extreme.moneyWon = INT64_MAX;
    extreme.largestWin = INT64_MIN;
    extreme.secondsPlayed = 1;
    StatsPageLines page;
    AppendSlotStatsLines(&extreme, &page, 0, 0, 0, 1);
    EXPECT_EQ(page.Lines().size(), 23u);
    EXPECT_EQ(page.Texts()[1], "Largest Single Spin Win:\t-9223372036854775808");
}

// A null record must leave the page empty. For a null sink there is nothing to inspect, so that
// last call passes by returning normally.
TEST(StatsPageBuilders, NullArgumentsAddNothing) {
    StatsPageLines page;
    BuildBonusStatsPage(nullptr, &page, 0, 0, 0, 1);
    AppendSlotStatsLines(nullptr, &page, 0, 0, 0, 1);
    EXPECT_TRUE(page.Lines().empty());
    const Bytes record(112, 0);
    BuildMechanicalBonusStatsPage(record.data(), nullptr, 0, 0, 0, 1);
}

// The line sink can be replaced by a widget adapter: every row goes through AddLine.
class CountingLines : public StatsPageLines {
public:
    int calls = 0;
    void AddLine(const StatsPageLine& line) override {
        ++calls;
        // Forwarding to the base keeps the row stored, so counting does not change what the page
        // collects.
        StatsPageLines::AddLine(line);
    }
};

TEST(StatsPageBuilders, RowsGoThroughTheSinkOneByOne) {
    const Bytes record(112, 0);
    CountingLines page;
    BuildFreeSpinStatsPage(record.data(), &page, 0, 0, 0, 1);
    // The 23 common rows plus five free-spin rows, spacers included. An all-zero record still
    // prints every one of them.
    EXPECT_EQ(page.calls, 28);
}

} // namespace
