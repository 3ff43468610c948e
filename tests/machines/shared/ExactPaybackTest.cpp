// The exact base-game payback from per-reel distributions, checked against a walk of every stop
// combination: on small hand-made tables (with a full-reel wild fixed by a reel's own stop) and on
// the test machines through their own evaluation.
#include "machines/shared/ExactPayback.h"

#include "machines/test/TestHexagonSlotMachine.h"
#include "machines/test/TestVideoSlotMachine.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

constexpr int32_t Wild = 0, Scatter = 9;

// A line pay of a small made-up machine: a run of one symbol from reel 1 with wilds standing in
// pays symbol x run x bet for three or more; a scatter pays nothing on a line.
int64_t RunPay(const std::vector<int32_t>& symbols, int32_t bet) {
    int32_t paying = -1;
    for (int32_t s : symbols)
        if (s != Wild) {
            paying = s;
            break;
        }
    if (paying == Scatter) return 0;
    int run = 0;
    while (run < static_cast<int>(symbols.size()) &&
           (symbols[static_cast<size_t>(run)] == paying || symbols[static_cast<size_t>(run)] == Wild))
        ++run;
    if (paying < 0) paying = 10; // five wilds
    return run >= 3 ? static_cast<int64_t>(paying) * run * bet : 0;
}

// Strips of `length` random symbols 0..9 for `reels` reels, each stop's column being `rows` cells
// from the stop (cell 0 the stop itself).
ExactPaybackTables RandomTables(uint32_t seed, int reels, int length, int rows, int lines, int bet) {
    std::mt19937 pick(seed);
    ExactPaybackTables t;
    for (int r = 0; r < reels; ++r) {
        std::vector<int32_t> strip;
        for (int i = 0; i < length; ++i)
            strip.push_back(static_cast<int32_t>(pick() % 10));
        std::vector<std::vector<int32_t>> columns;
        std::vector<int32_t> scatters;
        for (int stop = 0; stop < length; ++stop) {
            std::vector<int32_t> column;
            int count = 0;
            for (int k = 0; k < rows; ++k) {
                column.push_back(strip[static_cast<size_t>((stop + k) % length)]);
                count += column.back() == Scatter;
            }
            // Stop 0 of reel 2 turns the whole reel wild.
            if (r == 1 && stop == 0) column.assign(static_cast<size_t>(rows), Wild);
            columns.push_back(column);
            scatters.push_back(r == 1 && stop == 0 ? 0 : count);
        }
        t.columns.push_back(columns);
        t.scatterCounts.push_back(scatters);
    }
    for (int line = 0; line < lines; ++line) {
        std::vector<int32_t> cells;
        for (int r = 0; r < reels; ++r)
            cells.push_back(static_cast<int32_t>(pick() % static_cast<uint32_t>(rows)));
        t.lineCells.push_back(cells);
    }
    t.betPerLine = bet;
    t.linePay = [bet](const std::vector<int32_t>& s, int) { return RunPay(s, bet); };
    t.scatterPay = [bet, lines](int n) -> int64_t { return n >= 2 ? static_cast<int64_t>(n * n) * bet * lines : 0; };
    return t;
}

// Every combination walked here, apart from the code under test, each read from `whereHolds` when every reel shows one
// of its stops marked in `holds`, else from `elsewhere`.
ExactPaybackResult BruteForceWithRule(const ExactPaybackTables& elsewhere, const ExactPaybackTables& whereHolds,
                                      const std::vector<std::vector<bool>>& holds) {
    ExactPaybackResult r;
    const size_t reels = elsewhere.columns.size();
    r.combinations = 1;
    for (const auto& c : elsewhere.columns)
        r.combinations *= static_cast<int64_t>(c.size());
    for (int64_t n = 0; n < r.combinations; ++n) {
        std::vector<size_t> stops(reels);
        int64_t rest = n;
        bool held = true;
        for (size_t reel = 0; reel < reels; ++reel) {
            stops[reel] = static_cast<size_t>(rest % static_cast<int64_t>(elsewhere.columns[reel].size()));
            rest /= static_cast<int64_t>(elsewhere.columns[reel].size());
            held = held && holds[reel][stops[reel]];
        }
        const ExactPaybackTables& t = held ? whereHolds : elsewhere;
        for (size_t line = 0; line < t.lineCells.size(); ++line) {
            std::vector<int32_t> symbols;
            for (size_t reel = 0; reel < reels; ++reel)
                symbols.push_back(t.columns[reel][stops[reel]][static_cast<size_t>(t.lineCells[line][reel])]);
            r.lineWon += t.linePay(symbols, static_cast<int>(line));
        }
        int scatters = 0;
        for (size_t reel = 0; reel < reels; ++reel)
            scatters += t.scatterCounts[reel][stops[reel]];
        r.scatterWon += t.scatterPay(scatters);
    }
    r.totalBet = static_cast<int64_t>(elsewhere.betPerLine) * static_cast<int64_t>(elsewhere.lineCells.size());
    return r;
}

// Every combination walked here, apart from the code under test.
ExactPaybackResult BruteForce(const ExactPaybackTables& t) {
    std::vector<std::vector<bool>> never;
    for (const auto& column : t.columns)
        never.emplace_back(column.size(), false);
    return BruteForceWithRule(t, t, never);
}

TEST(ExactPaybackTablesTest, AgreesWithEveryCombinationOnRandomTables) {
    const struct {
        uint32_t seed;
        int reels, length, rows, lines, bet;
    } cases[] = {
        {1, 3, 7, 3, 5, 1}, {2, 5, 6, 3, 9, 2}, {3, 4, 9, 4, 12, 3}, {4, 5, 5, 3, 1, 1}, {5, 5, 8, 3, 20, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        for (bool apart : {false, true}) {
            ExactPaybackTables t = RandomTables(c.seed, c.reels, c.length, c.rows, c.lines, c.bet);
            t.eachLineApart = apart;
            const ExactPaybackResult exact = ExactPayback::Compute(t);
            const ExactPaybackResult walked = BruteForce(t);
            EXPECT_EQ(exact.lineWon, walked.lineWon);
            EXPECT_EQ(exact.scatterWon, walked.scatterWon);
            EXPECT_EQ(exact.combinations, walked.combinations);
            EXPECT_EQ(exact.totalBet, walked.totalBet);
            EXPECT_GT(exact.Won(), 0);
        }
    }
}

// A rule two reels fix together: where reels 1 and 3 both stand on one of their first three stops,
// reel 2's stop 0 shows symbols of its own instead of turning wild.
TEST(ExactPaybackTablesTest, ARuleOfSeveralReelsAgreesWithEveryCombination) {
    for (uint32_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        const ExactPaybackTables elsewhere = RandomTables(seed, 5, 7, 3, 9, 2);
        ExactPaybackTables whereHolds = elsewhere;
        std::mt19937 pick(seed);
        for (auto& column : whereHolds.columns[1][0])
            column = static_cast<int32_t>(1 + pick() % 8);
        std::vector<std::vector<bool>> holds(5, std::vector<bool>(7, true));
        for (size_t reel : {0u, 2u})
            for (size_t stop = 0; stop < 7; ++stop)
                holds[reel][stop] = stop < 3;
        const ExactPaybackResult exact = ExactPayback::ComputeWithRule(elsewhere, whereHolds, holds);
        const ExactPaybackResult walked = BruteForceWithRule(elsewhere, whereHolds, holds);
        EXPECT_EQ(exact.lineWon, walked.lineWon);
        EXPECT_EQ(exact.scatterWon, walked.scatterWon);
        EXPECT_EQ(exact.combinations, walked.combinations);
        EXPECT_NE(exact.Won(), ExactPayback::Compute(elsewhere).Won()) << "the rule changes nothing here";
    }
}

TEST(ExactPaybackTablesTest, AHandWorkedMachine) {
    // Three reels of two stops, one row, one line: reel 1 {1, 2}, reel 2 {1, W}, reel 3 {1, 9}.
    // Runs of three: 1 1 1 and 1 W 1 pay 1 x 3 each, 2 W? needs a 2 on reel 3: none. 6 credits in
    // 8 combinations. Scatters (9 on reel 3 only) never reach two.
    ExactPaybackTables t;
    t.columns = {{{1}, {2}}, {{1}, {Wild}}, {{1}, {Scatter}}};
    t.scatterCounts = {{0, 0}, {0, 0}, {0, 1}};
    t.lineCells = {{0, 0, 0}};
    t.betPerLine = 2;
    t.linePay = [](const std::vector<int32_t>& s, int) { return RunPay(s, 2); };
    t.scatterPay = [](int n) -> int64_t { return n >= 1 ? 100 : 0; };
    const ExactPaybackResult r = ExactPayback::Compute(t);
    EXPECT_EQ(r.lineWon, 12);     // (3 + 3) x bet 2
    EXPECT_EQ(r.scatterWon, 400); // 4 combinations show the 9
    EXPECT_EQ(r.combinations, 8);
    EXPECT_EQ(r.totalBet, 2);
    EXPECT_DOUBLE_EQ(r.Payback(), 412.0 / 16.0);
}

// One stop combination's pay: on the hand-worked machine, worked out by hand; summed over every
// combination of random tables (with and without a rule of several reels), the exact totals.
TEST(ExactPaybackTablesTest, APayOfOneStopSet) {
    ExactPaybackTables t;
    t.columns = {{{1}, {2}}, {{1}, {Wild}}, {{1}, {Scatter}}};
    t.scatterCounts = {{0, 0}, {0, 0}, {0, 1}};
    t.lineCells = {{0, 0, 0}};
    t.betPerLine = 2;
    t.linePay = [](const std::vector<int32_t>& s, int) { return RunPay(s, 2); };
    t.scatterPay = [](int n) -> int64_t { return n >= 1 ? 100 : 0; };
    const struct {
        std::vector<int> stops;
        int64_t line, scatter, combinations;
    } cases[] = {
        {{0, 0, 0}, 6, 0, 1},   // 1 1 1: 1 x 3 x bet 2
        {{0, 1, 0}, 6, 0, 1},   // 1 W 1
        {{0, 1, 1}, 0, 100, 1}, // 1 W 9: a run of two, the scatter in view
        {{1, 1, 1}, 0, 100, 1}, // 2 W 9
        {{1, 0, 0}, 0, 0, 1},   // 2 1 1
        {{0, 2, 0}, 0, 0, 0},   // reel 2 has no stop 2
        {{0, 0}, 0, 0, 0},      // a reel's stop missing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.stops));
        const ExactPaybackResult r = ExactPayback::PayOfStops(t, c.stops);
        EXPECT_EQ(r.lineWon, c.line);
        EXPECT_EQ(r.scatterWon, c.scatter);
        EXPECT_EQ(r.combinations, c.combinations);
        EXPECT_EQ(r.totalBet, 2);
    }

    // Two lines on the same cells, a pay that names its line: grouped, both are paid as the first.
    ExactPaybackTables named = t;
    named.lineCells = {{0, 0, 0}, {0, 0, 0}};
    named.linePay = [](const std::vector<int32_t>&, int line) -> int64_t { return line + 1; };
    EXPECT_EQ(ExactPayback::PayOfStops(named, {1, 0, 0}).lineWon, 2);
    named.eachLineApart = true;
    EXPECT_EQ(ExactPayback::PayOfStops(named, {1, 0, 0}).lineWon, 3);

    for (uint32_t seed : {21u, 22u}) {
        SCOPED_TRACE(seed);
        for (bool apart : {false, true}) {
            ExactPaybackTables elsewhere = RandomTables(seed, 4, 6, 3, 7, 2);
            elsewhere.eachLineApart = apart;
            ExactPaybackTables whereHolds = elsewhere;
            whereHolds.columns[1][0].assign(3, 5);
            std::vector<std::vector<bool>> holds(4, std::vector<bool>(6, true));
            for (size_t stop = 0; stop < 6; ++stop)
                holds[2][stop] = stop % 2 == 0;
            ExactPaybackResult plain, ruled;
            std::vector<int> stops(4, 0);
            for (int n = 0; n < 6 * 6 * 6 * 6; ++n) {
                for (int r = 0, rest = n; r < 4; ++r, rest /= 6)
                    stops[static_cast<size_t>(r)] = rest % 6;
                const ExactPaybackResult p = ExactPayback::PayOfStops(elsewhere, stops);
                plain.lineWon += p.lineWon;
                plain.scatterWon += p.scatterWon;
                const bool holdsHere = stops[2] % 2 == 0; // the marks of reel 3
                const ExactPaybackResult q = ExactPayback::PayOfStops(holdsHere ? whereHolds : elsewhere, stops);
                ruled.lineWon += q.lineWon;
                ruled.scatterWon += q.scatterWon;
            }
            const ExactPaybackResult exact = ExactPayback::Compute(elsewhere);
            EXPECT_EQ(plain.lineWon, exact.lineWon);
            EXPECT_EQ(plain.scatterWon, exact.scatterWon);
            const ExactPaybackResult exactRuled = ExactPayback::ComputeWithRule(elsewhere, whereHolds, holds);
            EXPECT_EQ(ruled.lineWon, exactRuled.lineWon);
            EXPECT_EQ(ruled.scatterWon, exactRuled.scatterWon);
            EXPECT_NE(ruled.Won(), plain.Won()) << "the rule changes nothing here";
        }
    }
}

TEST(ExactPaybackTablesTest, EmptyOrMissingPartsGiveNothing) {
    ExactPaybackTables t;
    EXPECT_EQ(ExactPayback::Compute(t).Won(), 0);
    EXPECT_EQ(ExactPayback::Compute(t).Payback(), 0.0);
    t.columns = {{{1}}, {}};
    EXPECT_EQ(ExactPayback::CombinationCount(t), 0);
    EXPECT_EQ(ExactPayback::Compute(t).Won(), 0);
}

TEST(ExactPaybackTablesTest, CombinationCountStopsBeforeOverflow) {
    ExactPaybackTables t;
    t.columns.assign(8, std::vector<std::vector<int32_t>>(512, std::vector<int32_t>{1}));
    EXPECT_EQ(ExactPayback::CombinationCount(t), -1);
    t.columns.resize(5);
    EXPECT_EQ(ExactPayback::CombinationCount(t), 35184372088832LL); // 512^5
}

// The test machines: the exact figure from their tables equals, to the credit, the sum of
// EvaluateStops over every combination of their 20-stop strips.
class ExactPaybackMachineTest : public ::testing::Test {
protected:
    HeadlessMachineDriver::Options Options() {
        HeadlessMachineDriver::Options o;
        o.soundFiles.clear();
        o.draw = false;
        return o;
    }
};

template <class Machine> void ExpectWalkAgrees(Machine& machine, int bet, int lines) {
    const ExactPaybackTables tables = ExactPayback::TablesOf(machine, bet, lines);
    const ExactPaybackResult exact = ExactPayback::Compute(tables);
    const ExactPaybackResult walked = ExactPayback::WalkAllStops(machine, bet, lines);
    EXPECT_EQ(exact.combinations, 3200000);
    EXPECT_EQ(walked.combinations, exact.combinations);
    EXPECT_EQ(exact.lineWon, walked.lineWon);
    EXPECT_EQ(exact.scatterWon, walked.scatterWon);
    EXPECT_EQ(exact.totalBet, static_cast<int64_t>(bet) * lines);
    EXPECT_GT(exact.lineWon, 0);
    EXPECT_GT(exact.scatterWon, 0);
    EXPECT_GT(exact.Payback(), 0.5);
    EXPECT_LT(exact.Payback(), 1.5);
}

TEST_F(ExactPaybackMachineTest, TestVideoMachineThreeRowsAgreesWithTheFullWalk) {
    HeadlessMachineDriver driver(Options());
    auto* machine = driver.Start<TestVideoSlotMachine>(3);
    ASSERT_TRUE(driver.Load());
    ExpectWalkAgrees(*machine, 1, 25);
}

TEST_F(ExactPaybackMachineTest, TestVideoMachineFourRowsAgreesWithTheFullWalk) {
    HeadlessMachineDriver driver(Options());
    auto* machine = driver.Start<TestVideoSlotMachine>(4);
    ASSERT_TRUE(driver.Load());
    ExpectWalkAgrees(*machine, 2, 40);
}

TEST_F(ExactPaybackMachineTest, TestHoneycombMachineAgreesWithTheFullWalk) {
    HeadlessMachineDriver driver(Options());
    auto* machine = driver.Start<TestHexagonSlotMachine>(36); // every line
    ASSERT_TRUE(driver.Load());
    ExpectWalkAgrees(*machine, 1, 36);
}

TEST_F(ExactPaybackMachineTest, TheTablesLeaveTheMachinesBetAndLinesAlone) {
    HeadlessMachineDriver driver(Options());
    auto* machine = driver.Start<TestVideoSlotMachine>(3);
    ASSERT_TRUE(driver.Load());
    const int32_t bet = machine->GetBetPerLine();
    const int32_t lines = machine->GetLinesPlayed();
    const ExactPaybackTables tables = ExactPayback::TablesOf(*machine, 3, 25);
    EXPECT_EQ(ExactPayback::Compute(tables).totalBet, 75);
    EXPECT_EQ(machine->GetBetPerLine(), bet);
    EXPECT_EQ(machine->GetLinesPlayed(), lines);
    EXPECT_TRUE(machine->GetWins().empty());
}

} // namespace
