/*
 * Works out what a machine pays summed over its stop combinations, mostly without visiting them
 * one by one. Compute reduces each reel to symbol counts under a line's cells, prices each tuple
 * of symbols once and weights it by the stops showing it; scatters are summed apart from the
 * distribution of their total. WalkAllStops reaches its sums by evaluating a machine at each
 * combination, and PayOfStops prices a single one from the tables. Results hold sums, which
 * Payback divides by combinations and bet.
 */
#include "machines/shared/ExactPayback.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace {

// How many stops of one reel show each symbol in one cell.
using SymbolCounts = std::vector<std::pair<int32_t, int64_t>>;

// The map sorts by symbol, so columns with the same counts give equal vectors whatever the order
// of their stops, and the grouping of lines relies on that. Stops showing 3, 5, 3 give (3, 2), (5,
// 1). A cell outside the column counts as symbol -1, which keeps the counts adding up to the
// number of stops.
SymbolCounts CellDistribution(const std::vector<std::vector<int32_t>>& column, int cell) {
    std::map<int32_t, int64_t> counts;
    for (const std::vector<int32_t>& shown : column) {
        const int32_t symbol =
            cell >= 0 && cell < static_cast<int>(shown.size()) ? shown[static_cast<size_t>(cell)] : -1;
        ++counts[symbol];
    }
    return SymbolCounts(counts.begin(), counts.end());
}

// Every tuple of one symbol per reel, paid by the line evaluation and weighted by the number of
// stop combinations that show it.
struct TupleWalk {
    // The distributions and the pay function are held by reference, so both must outlive the walk.
    const std::vector<SymbolCounts>& reels;
    const std::function<int64_t(const std::vector<int32_t>&, int)>& pay;
    int line;
    std::vector<int32_t> symbols;
    int64_t won = 0;
    int64_t tuples = 0;

    // Goes depth first through the reels; weight is the product of the counts chosen so far.
    // Counts of 2, 3 and 1 mean that one call of pay stands for 6 stop combinations. Amounts of
    // zero or less add nothing.
    void Walk(size_t reel, int64_t weight) {
        if (reel == reels.size()) {
            ++tuples;
            const int64_t amount = pay(symbols, line);
            if (amount > 0) won += amount * weight;
            return;
        }
        for (const auto& [symbol, count] : reels[reel]) {
            symbols[reel] = symbol;
            Walk(reel + 1, weight * count);
        }
    }
};

// The per-reel distributions under each line's cells.
std::vector<std::vector<SymbolCounts>> LineDistributions(const ExactPaybackTables& tables) {
    std::vector<std::vector<SymbolCounts>> lines;
    for (const auto& cells : tables.lineCells) {
        std::vector<SymbolCounts> reels;
        for (size_t r = 0; r < tables.columns.size(); ++r)
            reels.push_back(CellDistribution(tables.columns[r], r < cells.size() ? cells[r] : -1));
        lines.push_back(std::move(reels));
    }
    return lines;
}

} // namespace

double ExactPaybackResult::Payback() const {
    if (combinations <= 0 || totalBet <= 0) return 0.0;
    // Each factor becomes a double before the multiplication, so a large count times the bet
    // cannot overflow int64.
    return static_cast<double>(Won()) / (static_cast<double>(combinations) * static_cast<double>(totalBet));
}

// Gives 0 on reaching a reel without stops and -1 when the product would pass half the int64
// range. No reels at all give 1.
int64_t ExactPayback::CombinationCount(const ExactPaybackTables& tables) {
    int64_t combinations = 1;
    for (const auto& column : tables.columns) {
        const int64_t stops = static_cast<int64_t>(column.size());
        if (stops == 0) return 0;
        // Dividing the limit, rather than multiplying first, keeps the test itself from
        // overflowing.
        if (combinations > (std::numeric_limits<int64_t>::max() >> 1) / stops) return -1;
        combinations *= stops;
    }
    return combinations;
}

ExactPaybackResult ExactPayback::Compute(const ExactPaybackTables& tables) {
    ExactPaybackResult result;
    result.combinations = CombinationCount(tables);
    result.totalBet = static_cast<int64_t>(tables.betPerLine) * static_cast<int64_t>(tables.lineCells.size());
    // Nothing is won in either failure case; the 0 or -1 stays in combinations, and Payback then
    // answers 0.
    if (result.combinations <= 0) return result;
    const size_t reelCount = tables.columns.size();

    // Lines: grouped by the distributions under their cells unless each is paid apart.
    if (tables.linePay) {
        // Lines with equal distributions on each reel win the same sum over all combinations, so
        // one walk for the first of them is multiplied by their number. That holds only while
        // linePay ignores the line number; eachLineApart is for tables where it does not.
        std::map<std::vector<SymbolCounts>, std::pair<int, int>> groups; // distributions -> first line, lines
        std::vector<std::pair<std::vector<SymbolCounts>, int>> apart;
        std::vector<std::vector<SymbolCounts>> distributions = LineDistributions(tables);
        for (size_t line = 0; line < tables.lineCells.size(); ++line) {
            std::vector<SymbolCounts> reels = std::move(distributions[line]);
            if (tables.eachLineApart) {
                apart.emplace_back(std::move(reels), static_cast<int>(line));
                continue;
            }
            auto found = groups.find(reels);
            if (found == groups.end())
                groups.emplace(std::move(reels), std::make_pair(static_cast<int>(line), 1));
            else
                ++found->second.second;
        }
        auto payLine = [&](const std::vector<SymbolCounts>& reels, int line) {
            TupleWalk walk{reels, tables.linePay, line, std::vector<int32_t>(reelCount, -1)};
            walk.Walk(0, 1);
            // Counts tuples really priced, so a group of ten lines adds its tuples once.
            result.lineTuples += walk.tuples;
            return walk.won;
        };
        for (const auto& [reels, lines] : groups)
            result.lineWon += payLine(reels, lines.first) * lines.second;
        for (const auto& [reels, line] : apart)
            result.lineWon += payLine(reels, line);
    }

    // Scatters: the number of combinations showing each total, reel by reel.
    if (tables.scatterPay) {
        // totals[n] is the number of combinations of the reels handled so far that show n
        // scatters. It starts as one empty combination showing none.
        std::vector<int64_t> totals{1};
        for (size_t r = 0; r < reelCount; ++r) {
            std::vector<int64_t> reel;
            if (r < tables.scatterCounts.size())
                for (int32_t count : tables.scatterCounts[r]) {
                    const size_t n = static_cast<size_t>(std::max(count, 0));
                    if (reel.size() <= n) reel.resize(n + 1, 0);
                    ++reel[n];
                }
            // A reel without scatter counts must still multiply the combinations, so all its stops
            // count as showing none.
            if (reel.empty()) reel.assign(1, static_cast<int64_t>(tables.columns[r].size()));
            // Each total so far is paired with each count of this reel: totals 3, 1 with a reel of
            // 2, 2 give 6, 8, 2, which again add up to 4 x 4 combinations.
            std::vector<int64_t> next(totals.size() + reel.size() - 1, 0);
            for (size_t a = 0; a < totals.size(); ++a)
                for (size_t b = 0; b < reel.size(); ++b)
                    next[a + b] += totals[a] * reel[b];
            totals.swap(next);
        }
        // Starts at 1, so scatterPay is never asked about zero scatters, nor about a total that no
        // combination shows.
        for (size_t n = 1; n < totals.size(); ++n)
            if (totals[n] > 0) result.scatterWon += tables.scatterPay(static_cast<int>(n)) * totals[n];
    }
    return result;
}

// Every reel is taken to have the machine's one strip length, and the cost is that length to the
// power of the reels: 64 entries on five reels mean 1,073,741,824 evaluations.
ExactPaybackResult ExactPayback::WalkAllStops(SlotMachineBase& machine, int betPerLine, int lines) {
    ExactPaybackResult result;
    const int reels = std::min(machine.GetReelCount(), SlotMachineBase::MaxReels);
    const int length = std::clamp<int>(machine.GetStripLength(), 1, SlotMachineBase::MaxStripLength);
    const int played = std::clamp<int>(lines, 0, static_cast<int>(machine.GetPaylines().size()));
    result.totalBet = static_cast<int64_t>(betPerLine) * played;
    result.combinations = 1;
    for (int r = 0; r < reels; ++r)
        result.combinations *= length;
    int stops[SlotMachineBase::MaxReels] = {};
    for (int64_t n = 0; n < result.combinations; ++n) {
        // Stops as the digits of n, reel 1 the most significant.
        int64_t rest = n;
        // With length 64 and three reels, n = 130 gives stops 0, 2, 2.
        for (int r = reels - 1; r >= 0; --r) {
            stops[r] = static_cast<int>(rest % length);
            rest /= length;
        }
        const int64_t total = machine.EvaluateStops(stops, betPerLine, played);
        int64_t lineWon = 0;
        for (const WinRecord& win : machine.GetWins())
            if (win.kind == WinKindPayline) lineWon += win.amount;
        result.lineWon += lineWon;
        // Whatever the evaluation returned beyond its payline wins lands here, not scatters alone.
        result.scatterWon += total - lineWon;
    }
    return result;
}

// Drops the stops marked false; a reel or stop that kept does not cover stays. Scatter counts are
// filtered in step with the columns, so an index still means the same stop in both. A reel left
// empty makes Compute report nothing won.
ExactPaybackTables ExactPayback::Restricted(const ExactPaybackTables& tables,
                                            const std::vector<std::vector<bool>>& kept) {
    ExactPaybackTables restricted = tables;
    for (size_t r = 0; r < restricted.columns.size() && r < kept.size(); ++r) {
        std::vector<std::vector<int32_t>> columns;
        std::vector<int32_t> scatters;
        for (size_t i = 0; i < tables.columns[r].size(); ++i) {
            if (i < kept[r].size() && !kept[r][i]) continue;
            columns.push_back(tables.columns[r][i]);
            if (r < tables.scatterCounts.size() && i < tables.scatterCounts[r].size())
                scatters.push_back(tables.scatterCounts[r][i]);
        }
        restricted.columns[r] = std::move(columns);
        if (r < restricted.scatterCounts.size()) restricted.scatterCounts[r] = std::move(scatters);
    }
    return restricted;
}

// The rule applies where every reel rests on a stop marked in holds. Those combinations' ordinary
// pay is taken out of the full sum and their pay under the rule put in: 1000 in all, 200 of it
// there, 350 under the rule gives 1150. Both tables must list the same stops in the same order,
// since holds indexes both.
ExactPaybackResult ExactPayback::ComputeWithRule(const ExactPaybackTables& elsewhere,
                                                 const ExactPaybackTables& whereHolds,
                                                 const std::vector<std::vector<bool>>& holds) {
    ExactPaybackResult result = Compute(elsewhere);
    const ExactPaybackResult without = Compute(Restricted(elsewhere, holds));
    const ExactPaybackResult with = Compute(Restricted(whereHolds, holds));
    result.lineWon += with.lineWon - without.lineWon;
    result.scatterWon += with.scatterWon - without.scatterWon;
    // Added, not subtracted, because this counts work done over all three runs.
    result.lineTuples += with.lineTuples + without.lineTuples;
    return result;
}

std::vector<int> ExactPayback::LinesPaidAs(const ExactPaybackTables& tables) {
    std::vector<int> paidAs;
    if (tables.eachLineApart) {
        for (size_t line = 0; line < tables.lineCells.size(); ++line)
            paidAs.push_back(static_cast<int>(line));
        return paidAs;
    }
    std::map<std::vector<SymbolCounts>, int> first;
    // emplace keeps an entry already there, so a later line receives the first one's number.
    for (auto& reels : LineDistributions(tables))
        paidAs.push_back(first.emplace(std::move(reels), static_cast<int>(paidAs.size())).first->second);
    return paidAs;
}

ExactPaybackResult ExactPayback::PayOfStops(const ExactPaybackTables& tables, const std::vector<int>& stops) {
    // Works the mapping out on each call; for many combinations, get it once from LinesPaidAs and
    // pass it in.
    return PayOfStops(tables, stops, LinesPaidAs(tables));
}

ExactPaybackResult ExactPayback::PayOfStops(const ExactPaybackTables& tables, const std::vector<int>& stops,
                                            const std::vector<int>& paidAs) {
    ExactPaybackResult result;
    result.totalBet = static_cast<int64_t>(tables.betPerLine) * static_cast<int64_t>(tables.lineCells.size());
    const size_t reelCount = tables.columns.size();
    if (reelCount == 0 || stops.size() < reelCount) return result;
    // A stop outside its reel returns with no wins, before combinations is set to 1.
    for (size_t r = 0; r < reelCount; ++r)
        if (stops[r] < 0 || stops[r] >= static_cast<int>(tables.columns[r].size())) return result;
    result.combinations = 1;

    if (tables.linePay) {
        for (size_t line = 0; line < tables.lineCells.size(); ++line) {
            const auto& cells = tables.lineCells[line];
            std::vector<int32_t> symbols(reelCount, -1);
            for (size_t r = 0; r < reelCount; ++r) {
                const std::vector<int32_t>& shown = tables.columns[r][static_cast<size_t>(stops[r])];
                const int cell = r < cells.size() ? cells[r] : -1;
                if (cell >= 0 && cell < static_cast<int>(shown.size())) symbols[r] = shown[static_cast<size_t>(cell)];
            }
            ++result.lineTuples;
            // Using the same line number as Compute makes these pays, summed over all
            // combinations, match its line total. A line beyond paidAs is paid under its own
            // number.
            const int paidLine = line < paidAs.size() ? paidAs[line] : static_cast<int>(line);
            const int64_t amount = tables.linePay(symbols, paidLine);
            if (amount > 0) result.lineWon += amount;
        }
    }
    if (tables.scatterPay) {
        int count = 0;
        for (size_t r = 0; r < reelCount && r < tables.scatterCounts.size(); ++r)
            if (static_cast<size_t>(stops[r]) < tables.scatterCounts[r].size())
                count += std::max(tables.scatterCounts[r][static_cast<size_t>(stops[r])], 0);
        if (count > 0) result.scatterWon = tables.scatterPay(count);
    }
    return result;
}
