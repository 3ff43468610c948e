// The Trevasque fire rings: the landing draw of each ring by money world (its chance, rows, passes
// and pauses), the passes, the spin waiting for the rings before it is paid, the developer's
// insta-spin placing them at once, and a spin left in the middle.
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/RandomPriming.h"
#include "machines/edition/Trevasque/TrevasqueProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <string>
#include <vector>

using namespace LittleEndian;

TEST(VideoSlotTrevasqueRingsTest, ARingLandsWhenTheDrawIsBelowItsWorldsChance) {
    const int Real[3] = {40, 50, 50};
    const int Dream[3] = {60, 60, 70};
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world == RealWorld ? "Real World" : "Dream World");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<TrevasqueProbe>();
        ASSERT_TRUE(driver.Load());
        const int(&percent)[3] = world == RealWorld ? Real : Dream;
        int landed[3] = {};
        int rows[3][4] = {};
        int hops[3][4] = {};
        for (int spin = 0; spin < 400; ++spin) {
            m->LaunchFireRings();
            for (int r = 0; r < 3; ++r) {
                SCOPED_TRACE("spin " + std::to_string(spin) + " ring " + std::to_string(r + 1));
                const TrevasqueFireRing& ring = m->GetFireRing(r);
                if (ring.lands) {
                    ASSERT_GE(ring.landingRow, 1);
                    ASSERT_LE(ring.landingRow, 3);
                    ++rows[r][ring.landingRow];
                    ++landed[r];
                }
                // Two or three passes, each after a pause of 100 to 349 ms.
                ASSERT_GE(ring.hopsLeft, 2);
                ASSERT_LE(ring.hopsLeft, 3);
                ++hops[r][ring.hopsLeft];
                EXPECT_GE(ring.pauseMs, 100u);
                EXPECT_LT(ring.pauseMs, 350u);
                EXPECT_EQ(ring.state, RingPausing);
            }
        }
        for (int r = 0; r < 3; ++r) {
            SCOPED_TRACE("ring " + std::to_string(r + 1));
            for (int row = 1; row <= 3; ++row)
                EXPECT_NEAR(rows[r][row] / static_cast<double>(landed[r]), 1.0 / 3.0, 0.12) << "row " << row;
            EXPECT_NEAR(hops[r][2] / 400.0, 0.5, 0.1);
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
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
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
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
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

// Landing the reels at once (as leaving does) ends each ring where its launch decided.
TEST(VideoSlotTrevasqueRingsTest, LandingTheReelsAtOnceEndsTheRingsWhereTheLaunchDecided) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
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

// Leaving for real in the middle of a spin. Developer outcome 4 stops reels 1 to 4 at 3, 0, 3, 0
// (row 1) of the Real World strips:
//   row 1: Queen Jack  King   Jack
//   row 2: Ace   Bonus Queen  King
//   row 3: Camel Ace   Anubis Queen
// Reels 1 and 2 agree only in an Ace (rows 2 and 3), which reel 3 breaks; there is no wild, no
// Bonus on reel 1 and at most reel 5's one scatter. The spin wins nothing whatever its rings, so the
// cash-out is the credits left after the bet.
TEST(VideoSlotTrevasqueRingsTest, LeavingMidSpinCashesOutTheCreditsLeftAfterTheBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = m->GetDenominationValue();
    const int64_t credits = 2000 / cents;
    const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
    m->SetForcedOutcome(OIS::KC_3); // outcome 4
    driver.ReleaseKey(OIS::KC_B);
    driver.Frame(3);
    ASSERT_EQ(m->GetPhase(), PhaseSpinning);
    // Every reel under way (they start one after another), none landed yet.
    for (int i = 0; i < 60 && (m->GetReel(4).motion == ReelIdle || m->GetReel(4).motion == ReelWaitingToStart); ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseSpinning);
    const int outcome[4] = {3, 0, 3, 0};
    for (int r = 0; r < 4; ++r)
        ASSERT_EQ(m->GetReel(r).targetStop, outcome[r]) << "reel " << r + 1;
    const int64_t bet = static_cast<int64_t>(m->GetBetPerLine()) * m->GetLinesPlayed();
    ASSERT_GT(bet, 0);
    driver.Leave();
    std::vector<uint8_t> record(112, 0);
    driver.Stats().ReadStats(266, driver.PlayerId(), record.data(), 112, false);
    EXPECT_EQ(Get64(record, 72), 0u) << "credits won";
    // The $20 inserted were part of the balance all along; the seat's credits replace them.
    EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(), balanceBefore - 2000 + (credits - bet) * cents);
}
