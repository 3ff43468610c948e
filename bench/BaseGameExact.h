#pragma once
// How a machine's benchmark works out the exact payback of its base game (ExactPayback), and what
// that working gives one stop set: the benchmark (RunMachineBaseGamePayback) prints the figure, and
// a test holds the pay of every stop set the pricing plays to EvaluateStops, so a rule the stops fix
// that the figure leaves out cannot pass. Each machine's working is given once, in BaseGameExacts.h,
// for both.
//
// The working, at one credit on each of `lines` lines:
//  - by default the machine's tables (ExactPayback::TablesOf), each reel's column at a stop changed
//    by `transform` when given (a change the reel's own stop fixes: a full-reel wild);
//  - `exactOf`, where the tables alone cannot say it: the machine's own totals over the stops `kept`
//    marks (every stop when `kept` is empty), such as a rule several reels fix together
//    (ExactPayback::ComputeWithRule) or a pay the tables have no place for;
//  - `from` ExactFrom::Walk: a machine whose line pays the tables cannot describe (it pays its lines
//    on the reel cells): the walk of every combination through EvaluateStops is the figure;
//  - `drawnStates` > 0: each spin draws something apart from the stops (a multiplier, a stop that
//    turns wild at set odds), equally for every stop set: `setDrawnState` puts the machine in state
//    i (of 0 .. drawnStates - 1) and gives its chance; the figure is the states' figures weighted by
//    their chances, and `endDrawnStates` puts the machine back.
#include "machines/shared/ExactPayback.h"
#include "support/HeadlessMachineDriver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SlotMachineBenchmarks {

enum class ExactFrom { Tables, Walk };

using StopMarks = std::vector<std::vector<bool>>;

template <class Machine> struct BaseGameExact {
    // The tables' working on `lineCount` lines (`return {Tables::LineCount};` gives a machine's).
    BaseGameExact(int lineCount = 25) : lines(lineCount) {}

    int lines;
    std::function<void(int reel, int stop, std::vector<int32_t>& column)> transform;
    std::function<ExactPaybackResult(Machine&, int lines, const StopMarks& kept)> exactOf;
    ExactFrom from = ExactFrom::Tables;
    int drawnStates = 0;
    std::function<double(Machine&, int state)> setDrawnState;
    std::function<void(Machine&)> endDrawnStates;
};

// The machine's tables as the working reads them.
template <class Machine> ExactPaybackTables ExactTablesOf(const BaseGameExact<Machine>& exact, Machine& machine) {
    return ExactPayback::TablesOf(machine, 1, exact.lines, exact.transform);
}

// The working's totals over the stops `kept` marks (all when empty), the machine as it stands.
template <class Machine>
ExactPaybackResult ExactTotalsOf(const BaseGameExact<Machine>& exact, Machine& machine, const StopMarks& kept = {}) {
    if (exact.exactOf) return exact.exactOf(machine, exact.lines, kept);
    const ExactPaybackTables tables = ExactTablesOf(exact, machine);
    return ExactPayback::Compute(kept.empty() ? tables : ExactPayback::Restricted(tables, kept));
}

// The figure the benchmark prints (not for ExactFrom::Walk): the totals' payback, weighted over the
// drawn states where there are any.
template <class Machine> double ExactFigureOf(const BaseGameExact<Machine>& exact, Machine& machine) {
    if (exact.drawnStates <= 0) return ExactTotalsOf(exact, machine).Payback();
    double figure = 0.0;
    for (int state = 0; state < exact.drawnStates; ++state) {
        const double chance = exact.setDrawnState(machine, state);
        figure += chance * ExactTotalsOf(exact, machine).Payback();
    }
    if (exact.endDrawnStates) exact.endDrawnStates(machine);
    return figure;
}

// A machine with its working, for the test that holds the working to EvaluateStops: the pay the
// working gives one stop set, in the drawn state the machine stands in.
class ExactStopPricer {
public:
    virtual ~ExactStopPricer() = default;
    virtual SlotMachineBase& Machine() = 0;
    virtual int Lines() const = 0;
    // The walk of EvaluateStops is the figure: there is nothing to hold to it.
    virtual bool FromWalk() const = 0;
    virtual int DrawnStates() const = 0;
    virtual void SetDrawnState(int state) = 0;
    virtual void EndDrawnStates() = 0;
    // What the working pays the stops (row 1 of each reel) at one credit a line.
    virtual ExactPaybackResult PayOf(const std::vector<int>& stops) = 0;
};

template <class M> class BaseGameExactPricer : public ExactStopPricer {
public:
    BaseGameExactPricer(M& machine, BaseGameExact<M> exact) : machine_(machine), exact_(std::move(exact)) {}
    SlotMachineBase& Machine() override { return machine_; }
    int Lines() const override { return exact_.lines; }
    bool FromWalk() const override { return exact_.from == ExactFrom::Walk; }
    int DrawnStates() const override { return exact_.drawnStates; }
    void SetDrawnState(int state) override {
        exact_.setDrawnState(machine_, state);
        tablesValid_ = false;
    }
    void EndDrawnStates() override {
        if (exact_.endDrawnStates) exact_.endDrawnStates(machine_);
        tablesValid_ = false;
    }
    ExactPaybackResult PayOf(const std::vector<int>& stops) override {
        if (exact_.exactOf) {
            // The machine's own totals over this one combination.
            StopMarks kept;
            const int length = machine_.GetStripLength();
            for (int stop : stops) {
                kept.emplace_back(static_cast<size_t>(length), false);
                if (stop >= 0 && stop < length) kept.back()[static_cast<size_t>(stop)] = true;
            }
            return exact_.exactOf(machine_, exact_.lines, kept);
        }
        if (!tablesValid_) {
            tables_ = ExactTablesOf(exact_, machine_);
            paidAs_ = ExactPayback::LinesPaidAs(tables_);
            tablesValid_ = true;
        }
        return ExactPayback::PayOfStops(tables_, stops, paidAs_);
    }

private:
    M& machine_;
    BaseGameExact<M> exact_;
    ExactPaybackTables tables_;
    std::vector<int> paidAs_;
    bool tablesValid_ = false;
};

// One machine's working in the list the test goes over: `start` starts the machine the benchmark
// builds on the driver (not loaded yet) and gives it with its working.
struct BaseGameExactEntry {
    std::string machine;
    std::function<std::unique_ptr<ExactStopPricer>(HeadlessMachineDriver&)> start;
};

template <class Machine> BaseGameExactEntry ExactEntry(const std::string& name, const BaseGameExact<Machine>& exact) {
    return {name, [exact](HeadlessMachineDriver& driver) -> std::unique_ptr<ExactStopPricer> {
                Machine* machine = driver.Start<Machine>();
                if (!machine) return nullptr;
                return std::make_unique<BaseGameExactPricer<Machine>>(*machine, exact);
            }};
}

} // namespace SlotMachineBenchmarks
