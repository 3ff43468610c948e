#pragma once
// The base game's exact payback of a machine, worked out from its strips, lines and pays without
// walking every stop combination:
//  - each line's total over all combinations comes from the per-reel distributions of the symbol
//    in that line's cell of the reel (a line's symbols are the product of independent reels), every
//    distinct symbol tuple paid once by the machine's own line evaluation and weighted by how many
//    combinations show it; lines whose cells have the same distributions are paid once and counted
//    as many times as there are such lines;
//  - the scatter pays come from the convolution of the per-reel distributions of the scatter count
//    in view.
// A reel's column at a stop is read after any change the stop itself fixes (a machine with a
// full-reel wild on some stops gives it through `transform`). The totals are whole credits, so the
// figure agrees to the last credit with a walk of every combination through EvaluateStops
// (WalkAllStops), which the tests check on the test machines. The line and scatter pays must
// depend only on the symbols of the line and on the scatter count (the machine then says so by
// giving its pays here); lines that pay differently by index set `eachLineApart`.
#include "slots/common/SlotMachineBase.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

struct ExactPaybackTables {
    // columns[r][stop]: the symbols in reel r's cells at that stop, cell k as the lines index it.
    std::vector<std::vector<std::vector<int32_t>>> columns;
    // scatterCounts[r][stop]: the scatters reel r shows in view at that stop.
    std::vector<std::vector<int32_t>> scatterCounts;
    // lineCells[line][r]: the cell of reel r under the line.
    std::vector<std::vector<int32_t>> lineCells;
    int32_t betPerLine = 1;
    // The win of one line showing these symbols (reel 1 first) on 0-based line `line`, in credits.
    std::function<int64_t(const std::vector<int32_t>& symbols, int line)> linePay;
    // The scatter win for this many scatters in view, in credits (0 for none).
    std::function<int64_t(int count)> scatterPay;
    // Pay every line apart instead of once per group of lines with the same cell distributions.
    bool eachLineApart = false;
};

struct ExactPaybackResult {
    int64_t lineWon = 0;      // credits the lines pay over all combinations
    int64_t scatterWon = 0;   // credits the scatters pay over all combinations
    int64_t combinations = 0; // the product of the reels' stop counts
    int64_t totalBet = 0;     // credits bet on one spin
    int64_t lineTuples = 0;   // the symbol tuples paid through linePay

    int64_t Won() const { return lineWon + scatterWon; }
    // Won / (combinations x total bet).
    double Payback() const;
};

class ExactPayback {
public:
    // The exact totals of the tables.
    static ExactPaybackResult Compute(const ExactPaybackTables& tables);

    // The tables of a video or honeycomb machine as its base game stands now (strips, lines, pay
    // table): the columns read from the live reels moved to each stop (the stop shown in row 1, as
    // EvaluateStops puts it), then changed by `transform` when given; the scatter counts of the
    // machine's CountSymbolOnReel for GetScatterSymbol; the machine's own line evaluation
    // (EvaluateLineSymbols); a scatter paying its pay-table entry (at most five of a kind) times the
    // total bet. The reels are left at stop 0. `Machine` is VideoSlotMachine or HexagonSlotMachine
    // or a class derived from one.
    template <class Machine>
    static ExactPaybackTables
    TablesOf(Machine& machine, int betPerLine, int lines,
             const std::function<void(int reel, int stop, std::vector<int32_t>& column)>& transform = nullptr);

    // The sum of EvaluateStops over every combination of the reels' stops (the full walk), with the
    // number of combinations: payline records count as line wins, every other record as scatter
    // wins. Only for machines whose combinations are few enough to walk (10^8 or so).
    static ExactPaybackResult WalkAllStops(SlotMachineBase& machine, int betPerLine, int lines);

    // The number of stop combinations the tables describe, or -1 beyond 2^62.
    static int64_t CombinationCount(const ExactPaybackTables& tables);

    // The tables on the stops `kept[r][i]` of each reel only (a reel without a row keeps them all).
    static ExactPaybackTables Restricted(const ExactPaybackTables& tables, const std::vector<std::vector<bool>>& kept);

    // The exact totals of a machine with a rule that several reels' stops fix together, where no
    // single reel's column can say it (a trigger on some reels that keeps another reel from turning
    // wild): `holds[r][i]` marks the stops i of reel r that take part (the rule holds on the
    // combinations in which every reel shows one of its marked stops; a reel the rule does not look
    // at marks them all or has no row). The combinations where it holds are read from `whereHolds`,
    // the rest from `elsewhere`; both describe the same stops. The totals are counted over every
    // combination: elsewhere's, less elsewhere's where the rule holds, plus whereHolds' there.
    static ExactPaybackResult ComputeWithRule(const ExactPaybackTables& elsewhere, const ExactPaybackTables& whereHolds,
                                              const std::vector<std::vector<bool>>& holds);

    // What one stop combination pays by the tables, as Compute counts it: every line paid through
    // linePay on the symbols of its cells in the columns of `stops[r]` (the index into reel r's
    // columns: the stop shown in row 1 for TablesOf), by the index Compute pays it under (the first
    // line of its group unless `eachLineApart`), and scatterPay of the reels' scatter counts there.
    // `combinations` is 1 (0 when a stop is outside its reel's columns, which pays nothing).
    static ExactPaybackResult PayOfStops(const ExactPaybackTables& tables, const std::vector<int>& stops);
    // The same with the indices the lines are paid under given (LinesPaidAs of the same tables), for
    // many stop sets of one set of tables.
    static ExactPaybackResult PayOfStops(const ExactPaybackTables& tables, const std::vector<int>& stops,
                                         const std::vector<int>& paidAs);
    // The index Compute pays each line under: the first line whose cells have the same distributions
    // (its own unless `eachLineApart`).
    static std::vector<int> LinesPaidAs(const ExactPaybackTables& tables);
};

template <class Machine>
ExactPaybackTables
ExactPayback::TablesOf(Machine& machine, int betPerLine, int lines,
                       const std::function<void(int reel, int stop, std::vector<int32_t>& column)>& transform) {
    ExactPaybackTables tables;
    const int reels = machine.GetReelCount();
    const int length = std::clamp<int>(machine.GetStripLength(), 1, SlotMachineBase::MaxStripLength);
    const int scatter = machine.GetScatterSymbol();
    tables.columns.assign(static_cast<size_t>(reels), {});
    tables.scatterCounts.assign(static_cast<size_t>(reels), {});
    for (int r = 0; r < reels; ++r) {
        for (int stop = 0; stop < length; ++stop) {
            // Row 1 shows `stop`, so the cell above the window shows the one before it.
            machine.MoveReelToStop(r, (stop - 1 + length) % length);
            const auto& reel = machine.GetReel(r);
            std::vector<int32_t> column;
            for (const auto& cell : reel.cells)
                column.push_back(cell.symbol);
            if (transform) transform(r, stop, column);
            tables.scatterCounts[static_cast<size_t>(r)].push_back(
                scatter >= 0 ? machine.CountSymbolOnReel(r, scatter, false) : 0);
            tables.columns[static_cast<size_t>(r)].push_back(std::move(column));
        }
        machine.MoveReelToStop(r, 0);
    }
    const auto& paylines = machine.GetPaylines();
    const int played = std::min<int>(lines, static_cast<int>(paylines.size()));
    for (int line = 0; line < played; ++line) {
        std::vector<int32_t> cells;
        for (int r = 0; r < reels; ++r)
            cells.push_back(paylines[static_cast<size_t>(line)].rows[r]);
        tables.lineCells.push_back(std::move(cells));
    }
    tables.betPerLine = betPerLine;
    Machine* m = &machine;
    tables.linePay = [m, betPerLine](const std::vector<int32_t>& symbols, int line) {
        return m->EvaluateLineSymbols(symbols, line, betPerLine);
    };
    const int64_t totalBet = static_cast<int64_t>(betPerLine) * played;
    tables.scatterPay = [m, scatter, totalBet](int count) -> int64_t {
        if (count <= 0 || scatter < 0) return 0;
        return static_cast<int64_t>(m->GetPay(scatter, std::min(count, SlotMachineBase::MaxCountOfAKind))) * totalBet;
    };
    return tables;
}
