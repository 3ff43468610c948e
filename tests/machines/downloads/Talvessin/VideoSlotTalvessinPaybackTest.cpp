// The Talvessin machine's exact payback: its tables agree with a walk of the first eight stops of every
// reel through the machine's own evaluation, and the payback averaged over the three wild multipliers
// is the payback at 2 (a line's pay is linear in the multiplier), the figure the benchmark takes.
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"

#include "machines/shared/ExactPayback.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Talvessin/TalvessinProbe.h"

#include <gtest/gtest.h>

#include <utility>

using namespace TalvessinTesting;

namespace {

// The probe at a fixed multiplier of 3 (the one that weighs the wilds most).
class TalvessinAtThree : public TalvessinProbe {
public:
    template <typename... Args>
    explicit TalvessinAtThree(Args&&... args) : TalvessinProbe(std::forward<Args>(args)...) {
        wildMultiplier_ = 3;
    }
};

} // namespace

TEST(VideoSlotTalvessinPaybackTest, TheExactTablesAgreeWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<TalvessinAtThree>(1, 25);
}

TEST(VideoSlotTalvessinPaybackTest, TheMeanOverTheMultipliersIsThePaybackAtTwo) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<TalvessinProbe>();
        int64_t won[4] = {};
        int64_t scatterWon = -1;
        for (int multiplier = 1; multiplier <= 3; ++multiplier) {
            m->SetWildMultiplier(multiplier);
            const ExactPaybackResult exact = ExactPayback::Compute(ExactPayback::TablesOf(*m, 1, 25));
            EXPECT_EQ(exact.combinations, 64LL * 64 * 64 * 64 * 64);
            won[multiplier] = exact.lineWon;
            if (scatterWon >= 0) {
                EXPECT_EQ(exact.scatterWon, scatterWon) << "scatters take no multiplier";
            }
            scatterWon = exact.scatterWon;
        }
        EXPECT_LT(won[1], won[2]);
        EXPECT_LT(won[2], won[3]);
        EXPECT_EQ(won[1] + won[3], 2 * won[2]);
    }
}
