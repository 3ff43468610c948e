// Every machine's exact base-game figure, as its benchmark works it out (bench/BaseGameExacts.h), pays
// each stop set what EvaluateStops prices it at, on every machine with a benchmark and in both money
// worlds: the stop sets are the ones the pricing of stop sets as play pays them plays (StopSetMaker:
// the machine's special symbols alone, together and on their trigger counts, and a thousand drawn at
// random), each priced at one credit on each of the benchmark's lines. The working's pay of a stop set
// is the pay its tables give that one combination (ExactPayback::PayOfStops, or the machine's own
// totals over that one combination where the tables alone cannot say it); a machine whose spins draw
// something apart from the stops is priced in each drawn state in turn, set on the machine for both.
// So a rule the stops fix that a figure leaves out (a full-reel wild, a doubling, a symbol read as
// another) fails here, whatever the benchmark's measured spins show.
#include "RegisteredMachineCases.h"
#include "StopSetMaker.h"

#include "app/MachineRegistrations.h"
#include "bench/BaseGameExacts.h"
#include "slots/common/SlotMachineBase.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ExactFiguresTesting {

constexpr int RandomStopSets = 1000;
constexpr int ShownFailures = 8;

// The machines whose benchmark prints a figure through the one harness: bench/<Title>Bench.cpp
// calling RunMachineBaseGamePayback.
std::set<std::string> BenchmarkedMachines() {
    std::set<std::string> titles;
    const std::string suffix = "Bench.cpp";
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(VARNIX_SOURCE_DIR) / "bench")) {
        const std::string name = file.path().filename().string();
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().find("RunMachineBaseGamePayback(") != std::string::npos)
            titles.insert(name.substr(0, name.size() - suffix.size()));
    }
    return titles;
}

std::string StopsText(const std::vector<int>& stops) {
    std::string text;
    for (int s : stops)
        text += (text.empty() ? "" : " ") + std::to_string(s);
    return text;
}

// Every benchmark has a working in the list, under the name its machine is registered by, and every
// working is a registered machine's.
TEST(ExactFiguresTables, EveryBenchmarkedMachineHasItsWorking) {
    std::set<std::string> listed, registered;
    for (const auto& entry : BaseGameExacts::Entries())
        listed.insert(entry.machine);
    for (const RegisteredMachineCase& c : RegisteredMachineCases())
        registered.insert(c.machine);
    const std::set<std::string> benchmarked = BenchmarkedMachines();
    EXPECT_GT(benchmarked.size(), 100u);
    for (const std::string& title : benchmarked)
        EXPECT_TRUE(listed.count(title)) << title << " has a benchmark but no working in bench/BaseGameExacts.h";
    for (const std::string& name : listed) {
        EXPECT_TRUE(registered.count(name)) << name << " is no registered machine";
        EXPECT_TRUE(benchmarked.count(name)) << name << " has a working but no benchmark through the harness";
    }
}

class ExactFigures : public testing::TestWithParam<RegisteredMachineCase> {
protected:
    static void SetUpTestSuite() { MachineRegistrations::RegisterMachines(); }
    static void TearDownTestSuite() { MachineRegistrations::UnregisterMachines(); }
};

TEST_P(ExactFigures, EveryStopSetPaysWhatEvaluateStopsPays) {
    const RegisteredMachineCase& c = GetParam();
    std::vector<SlotMachineBenchmarks::BaseGameExactEntry> entries;
    for (const auto& entry : BaseGameExacts::Entries())
        if (entry.machine == c.machine) entries.push_back(entry);
    if (entries.empty()) GTEST_SKIP() << c.machine << " has no benchmark through the harness";
    for (size_t variant = 0; variant < entries.size(); ++variant) {
        SCOPED_TRACE("the working's class " + std::to_string(variant + 1) + " of " + std::to_string(entries.size()));
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(c.world));
        std::unique_ptr<SlotMachineBenchmarks::ExactStopPricer> pricer = entries[variant].start(driver);
        ASSERT_TRUE(pricer) << c.machine << " builds no reel machine";
        ASSERT_TRUE(driver.Load());
        if (pricer->FromWalk()) continue; // its figure is the walk of EvaluateStops itself
        SlotMachineBase& m = pricer->Machine();
        const StopSetMaker::Chosen chosen = StopSetMaker::ForMachine(m, c.gameId, c.world, RandomStopSets);
        const int states = pricer->DrawnStates();
        int failures = 0;
        int64_t pricedWon = 0;
        for (size_t i = 0; i < chosen.sets.size(); ++i) {
            const StopSet& set = chosen.sets[i];
            if (states > 0) pricer->SetDrawnState(static_cast<int>(i % static_cast<size_t>(states)));
            int stops[SlotMachineBase::MaxReels] = {};
            for (size_t r = 0; r < set.stops.size() && r < SlotMachineBase::MaxReels; ++r)
                stops[r] = set.stops[r];
            const int64_t priced = m.EvaluateStops(stops, 1, pricer->Lines());
            int64_t pricedLines = 0;
            for (const WinRecord& win : m.GetWins())
                if (win.kind == WinKindPayline) pricedLines += win.amount;
            pricedWon += priced;
            const ExactPaybackResult pay = pricer->PayOf(set.stops);
            if (pay.Won() == priced) continue;
            if (++failures > ShownFailures) continue;
            ADD_FAILURE() << c.machine << ", " << set.name << " (stops " << StopsText(set.stops)
                          << (states > 0 ? ", drawn state " + std::to_string(i % static_cast<size_t>(states)) : "")
                          << ", 1 credit on " << pricer->Lines() << " lines): the exact figure's working pays "
                          << pay.Won() << " (lines " << pay.lineWon << ", scatters " << pay.scatterWon
                          << "), EvaluateStops " << priced << " (lines " << pricedLines << ", the rest "
                          << priced - pricedLines << ")";
        }
        if (states > 0) pricer->EndDrawnStates();
        EXPECT_EQ(failures, 0) << c.machine << ": " << failures << " of " << chosen.sets.size()
                               << " stop sets paid otherwise by the exact figure's working";
        EXPECT_GT(pricedWon, 0) << c.machine << ": no stop set paid anything";
    }
}

std::string CaseName(const testing::TestParamInfo<RegisteredMachineCase>& c) {
    return RegisteredMachineCaseName(c.param);
}

INSTANTIATE_TEST_SUITE_P(ExactFigures, ExactFigures, testing::ValuesIn(RegisteredMachineCases()), CaseName);

} // namespace ExactFiguresTesting
