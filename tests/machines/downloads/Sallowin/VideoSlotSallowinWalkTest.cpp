// The Sallowin machine's exact base-game payback against a walk of part of its stops through the
// machine's own evaluation, in both worlds (a file of its own: the test command runs it in the
// optimised build).
#include "machines/downloads/Sallowin/VideoSlotSallowin.h"

#include "machines/shared/ExactPayback.h"
#include "support/HeadlessMachineDriver.h"
#include "tests/machines/downloads/Sallowin/SallowinProbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

HeadlessMachineDriver::Options Quiet() {
    HeadlessMachineDriver::Options o;
    o.draw = false;
    return o;
}

} // namespace

TEST(VideoSlotSallowinTest, TheExactPaybackAgreesWithAPartialWalkOfTheStops) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver::Options options = Quiet();
        options.moneyWorld = world;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<SallowinProbe>();
        ASSERT_TRUE(driver.Load());
        ExactPaybackTables tables = ExactPayback::TablesOf(*m, 1, 20);
        // Reels 1 and 2 whole, reels 3 to 5 on four stops each (the wilds, scatters and bonus
        // symbols among them): the exact figure of that part against every combination of it.
        const std::vector<int> kept[3] = {{19, 13, 6, 40}, {19, 13, 24, 0}, {19, 9, 12, 29}};
        for (int r = 2; r < 5; ++r) {
            std::vector<std::vector<int32_t>> columns;
            std::vector<int32_t> scatters;
            for (int stop : kept[r - 2]) {
                columns.push_back(tables.columns[static_cast<size_t>(r)][static_cast<size_t>(stop)]);
                scatters.push_back(tables.scatterCounts[static_cast<size_t>(r)][static_cast<size_t>(stop)]);
            }
            tables.columns[static_cast<size_t>(r)] = columns;
            tables.scatterCounts[static_cast<size_t>(r)] = scatters;
        }
        const ExactPaybackResult exact = ExactPayback::Compute(tables);
        int64_t walked = 0;
        int64_t combinations = 0;
        int stops[5];
        for (int a = 0; a < 64; ++a)
            for (int b = 0; b < 64; ++b)
                for (int c : kept[0])
                    for (int d : kept[1])
                        for (int e : kept[2]) {
                            stops[0] = a;
                            stops[1] = b;
                            stops[2] = c;
                            stops[3] = d;
                            stops[4] = e;
                            walked += m->EvaluateStops(stops, 1, 20);
                            ++combinations;
                        }
        EXPECT_EQ(exact.combinations, combinations) << world;
        EXPECT_EQ(exact.Won(), walked) << world;
        EXPECT_GT(walked, 0) << world;
    }
}
