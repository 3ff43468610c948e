// The Ennisk machine's exact base-game payback against a walk of part of its stops through the
// machine's own evaluation, in both worlds (a file of its own: the test command runs it in the
// optimised build).
#include "machines/downloads/Ennisk/VideoSlotEnnisk.h"

#include "machines/shared/ExactPayback.h"
#include "support/HeadlessMachineDriver.h"
#include "tests/machines/downloads/Ennisk/EnniskProbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

HeadlessMachineDriver::Options Quiet(int world) {
    HeadlessMachineDriver::Options o;
    o.draw = false;
    o.moneyWorld = world;
    return o;
}

} // namespace

// The exact base-game payback from the tables agrees with a walk of part of the combinations
// through the machine's own evaluation: reels 1 and 2 at every stop pair, reels 3..5 on a few stops,
// in both worlds.
TEST(VideoSlotEnniskTest, TheExactPaybackAgreesWithAPartialWalk) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(Quiet(world));
        auto* m = driver.Start<EnniskProbe>();
        m->SetBetAndLines(1, 25);
        ExactPaybackTables tables = ExactPayback::TablesOf(*m, 1, 25);
        // Keep reels 3..5 to three stops each: the tables' sums over that subset.
        const std::vector<int> few = {0, 28, 48};
        for (int reel = 2; reel < 5; ++reel) {
            std::vector<std::vector<int32_t>> columns;
            std::vector<int32_t> scatters;
            for (int stop : few) {
                columns.push_back(tables.columns[static_cast<size_t>(reel)][static_cast<size_t>(stop)]);
                scatters.push_back(tables.scatterCounts[static_cast<size_t>(reel)][static_cast<size_t>(stop)]);
            }
            tables.columns[static_cast<size_t>(reel)] = columns;
            tables.scatterCounts[static_cast<size_t>(reel)] = scatters;
        }
        const ExactPaybackResult exact = ExactPayback::Compute(tables);
        int64_t walked = 0;
        for (int a = 0; a < 64; ++a)
            for (int b = 0; b < 64; ++b)
                for (int c : few)
                    for (int d : few)
                        for (int e : few) {
                            const int stops[5] = {a, b, c, d, e};
                            walked += m->EvaluateStops(stops, 1, 25);
                        }
        EXPECT_EQ(exact.combinations, 64 * 64 * 27);
        EXPECT_EQ(exact.Won(), walked);
        EXPECT_GT(walked, 0);
    }
}
