// The Trevasque fire rings: the landing draw of each ring by money world (replayed here from the
// generator), the passes, the spin waiting for the rings before it is paid, the developer's
// insta-spin placing them at once, and a spin left in the middle.
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/RandomPriming.h"
#include "machines/edition/Trevasque/TrevasqueProbe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Draw {
    bool lands;
    int row;
    int hops;
    uint32_t pauseMs;
};

// What the launch of one spin draws, worked out from the generator's next outputs (the state is
// put back afterwards).
std::vector<Draw> ReplayLaunch(const int (&percent)[3]) {
    const RandomState saved = GetRandomState();
    std::vector<Draw> draws;
    for (int r = 0; r < 3; ++r) {
        Draw d{false, 0, 0, 0};
        if (RandomUInt32() % 100 < static_cast<uint32_t>(percent[r])) {
            d.lands = true;
            d.row = static_cast<int>(RandomUInt32() % 3) + 1;
        }
        d.hops = 2 + static_cast<int>(RandomUInt32() & 1);
        d.pauseMs = RandomUInt32() % 250 + 100;
        draws.push_back(d);
    }
    SetRandomState(saved);
    return draws;
}

} // namespace

TEST(VideoSlotTrevasqueRingsTest, ARingLandsWhenTheDrawIsBelowItsWorldsChance) {
    const int Real[3] = {40, 50, 50};
    const int Dream[3] = {60, 60, 70};
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world == RealWorld ? "Real World" : "Dream World");
        HeadlessMachineDriver::Options o;
        o.moneyWorld = world;
        o.draw = false;
        HeadlessMachineDriver driver(o);
        auto* m = driver.Start<TrevasqueProbe>();
        ASSERT_TRUE(driver.Load());
        const int(&percent)[3] = world == RealWorld ? Real : Dream;
        int landed[3] = {};
        for (int spin = 0; spin < 400; ++spin) {
            const std::vector<Draw> expected = ReplayLaunch(percent);
            m->LaunchFireRings();
            for (int r = 0; r < 3; ++r) {
                const TrevasqueFireRing& ring = m->GetFireRing(r);
                ASSERT_EQ(ring.lands, expected[r].lands) << "spin " << spin << " ring " << r + 1;
                if (ring.lands) {
                    EXPECT_EQ(ring.landingRow, expected[r].row);
                    ++landed[r];
                }
                EXPECT_EQ(ring.hopsLeft, expected[r].hops);
                EXPECT_EQ(ring.pauseMs, expected[r].pauseMs);
                EXPECT_EQ(ring.state, RingPausing);
            }
        }
        for (int r = 0; r < 3; ++r)
            EXPECT_NEAR(landed[r] / 400.0, percent[r] / 100.0, 0.1) << "ring " << r + 1;
        // The edges of the first ring's draw.
        RandomPriming::PrimeNextOutput(static_cast<uint32_t>(percent[0] - 1));
        m->LaunchFireRings();
        EXPECT_TRUE(m->GetFireRing(0).lands);
        RandomPriming::PrimeNextOutput(static_cast<uint32_t>(percent[0]));
        m->LaunchFireRings();
        EXPECT_FALSE(m->GetFireRing(0).lands);
    }
}

TEST(VideoSlotTrevasqueRingsTest, TheSpinIsPaidOnlyOnceEveryRingIsDone) {
    HeadlessMachineDriver::Options o;
    o.draw = false;
    HeadlessMachineDriver driver(o);
    auto* m = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    for (int spin = 0; spin < 10; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_TRUE(driver.MaxBet());
        auto reelsIdle = [m] {
            for (int r = 0; r < 5; ++r)
                if (m->GetReel(r).motion != ReelIdle) return false;
            return true;
        };
        for (int i = 0; i < 5000 && !reelsIdle() && m->GetPhase() == PhaseSpinning; ++i)
            driver.Frame();
        ASSERT_TRUE(reelsIdle());
        // Rings that fly on after the reels have stopped hold the spin.
        ASSERT_EQ(m->GetPhase(), PhaseSpinning);
        if (m->CountBusyRings() == 0) m->LaunchFireRings();
        ASSERT_GT(m->CountBusyRings(), 0);
        int heldFrames = 0;
        while (m->GetPhase() == PhaseSpinning && heldFrames < 5000) {
            driver.Frame();
            ++heldFrames;
        }
        ASSERT_NE(m->GetPhase(), PhaseSpinning);
        // Two passes of at least 100 ms pause and the flight up the reel each.
        EXPECT_GT(heldFrames * 16, 2 * (100 + 600));
        EXPECT_EQ(m->CountBusyRings(), 0);
        for (int r = 0; r < 3; ++r) {
            const TrevasqueFireRing& ring = m->GetFireRing(r);
            EXPECT_TRUE(ring.state == RingIdle || ring.state == RingLanded) << ring.state;
            EXPECT_EQ(ring.state == RingLanded, ring.lands);
            EXPECT_EQ(ring.hopsLeft, 0);
        }
        ASSERT_TRUE(driver.WaitForIdle());
    }
}

TEST(VideoSlotTrevasqueRingsTest, InstaSpinPlacesTheRingsAtOnce) {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    o.draw = false;
    HeadlessMachineDriver driver(o);
    auto* m = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInstaSpin(true);
    for (int i = 0; i < 50; ++i) {
        m->LaunchFireRings();
        for (int r = 0; r < 3; ++r) {
            const TrevasqueFireRing& ring = m->GetFireRing(r);
            EXPECT_EQ(ring.state, ring.lands ? RingLanded : RingIdle);
            EXPECT_EQ(ring.hopsLeft, 0);
        }
    }
}

TEST(VideoSlotTrevasqueRingsTest, LeavingMidSpinPaysTheSpinWithItsRings) {
    HeadlessMachineDriver::Options o;
    o.draw = false;
    HeadlessMachineDriver driver(o);
    auto* m = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.MaxBet());
    driver.Frame(3);
    ASSERT_EQ(m->GetPhase(), PhaseSpinning);
    std::vector<bool> lands;
    for (int r = 0; r < 3; ++r)
        lands.push_back(m->GetFireRing(r).lands);
    m->LandReelsNow();
    EXPECT_EQ(m->CountBusyRings(), 0);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(m->GetFireRing(r).state == RingLanded, lands[static_cast<size_t>(r)]);
}
