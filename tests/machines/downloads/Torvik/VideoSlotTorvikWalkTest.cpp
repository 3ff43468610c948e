// The Torvik machine's exact base-game payback against a walk of part of its stops through the
// machine's own evaluation, in both worlds (a file of its own: the test command runs it in the
// optimised build).
#include "machines/downloads/Torvik/VideoSlotTorvik.h"

#include "machines/downloads/Torvik/TorvikProbe.h"
#include "machines/shared/ExactPayback.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

HeadlessMachineDriver::Options Quiet(int world) {
    HeadlessMachineDriver::Options o;
    o.moneyWorld = world;
    o.draw = false;
    return o;
}

} // namespace

// The exact payback's tables cut to the first eight stops of every reel agree to the credit with
// the walk of those 8^5 combinations through the machine's own evaluation, in both worlds.
TEST(VideoSlotTorvikTest, ExactPaybackAgreesWithAPartialWalk) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(Quiet(world));
        auto* m = driver.Start<TorvikProbe>();
        constexpr int Stops = 8;
        ExactPaybackTables tables = ExactPayback::TablesOf(*m, 2, 25);
        for (size_t r = 0; r < tables.columns.size(); ++r) {
            tables.columns[r].resize(Stops);
            tables.scatterCounts[r].resize(Stops);
        }
        const ExactPaybackResult exact = ExactPayback::Compute(tables);
        EXPECT_EQ(exact.combinations, Stops * Stops * Stops * Stops * Stops);
        int64_t walked = 0;
        int stops[5] = {};
        for (int i = 0; i < Stops * Stops * Stops * Stops * Stops; ++i) {
            int k = i;
            for (int r = 0; r < 5; ++r) {
                stops[r] = k % Stops;
                k /= Stops;
            }
            walked += m->EvaluateStops(stops, 2, 25);
        }
        EXPECT_EQ(exact.Won(), walked);
        EXPECT_GT(walked, 0);
    }
}
