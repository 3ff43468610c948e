#pragma once
// One line of five symbols and what it pays, typed by hand from a machine's pay table, and the check
// that the machine's line rule pays it. Each machine's test keeps its own table of cases:
//
//   class GravenorLineTest : public ::testing::TestWithParam<LinePayCase> {};
//   TEST_P(GravenorLineTest, PaysAsTheTableSays) {
//       HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
//       ExpectLinePays(*driver.Start<GravenorProbe>(), GetParam(), {1, 5}, 25);
//   }
//   INSTANTIATE_TEST_SUITE_P(Lines, GravenorLineTest, ::testing::Values(
//       LinePayCase{"five wilds", {W, W, W, W, W}, 5000, W, 5}, ...));
#include "engine/VarnixUtilities.h"
#include "slots/video/WinRecord.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>

struct LinePayCase {
    const char* name;
    std::array<int, 5> symbols;
    int64_t perCredit; // credits per credit bet on the line, from the pay table by hand (0: no win)
    int symbol;        // the paying symbol (-1: no win)
    int count;         // how many of it the win counts
};

// The case's name in the printed parameter, as the test names read it.
inline void PrintTo(const LinePayCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// The case's symbols on line 1 through the probe's line rule (its RunLine) at each bet on `lines`
// lines: nothing when the case pays nothing, else one payline win on line 1 of perCredit x bet for
// the case's symbol and count, shown as "Line 1 Paid:<amount>".
template <class Probe> void ExpectLinePays(Probe& m, const LinePayCase& c, std::initializer_list<int> bets, int lines) {
    for (int bet : bets) {
        SCOPED_TRACE("bet " + std::to_string(bet));
        m.SetBetAndLines(bet, lines);
        m.RunLine(c.symbols);
        if (c.perCredit == 0) {
            EXPECT_TRUE(m.GetWins().empty());
            continue;
        }
        ASSERT_EQ(m.GetWins().size(), 1u);
        const WinRecord& w = m.GetWins()[0];
        const int64_t pay = c.perCredit * bet;
        EXPECT_EQ(w.amount, pay);
        EXPECT_EQ(w.kind, WinKindPayline);
        EXPECT_EQ(w.line, 0);
        ASSERT_EQ(w.symbols.size(), 1u);
        EXPECT_EQ(w.symbols[0], c.symbol);
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(w.text, "Line 1 Paid:" + FormatMoney(static_cast<int>(pay), MoneyFormatUnitsNoSymbol));
    }
}
