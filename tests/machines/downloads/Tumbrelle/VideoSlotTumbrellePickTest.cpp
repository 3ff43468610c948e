// The Tumbrelle fireball pick and the order of the features, played through the engine on the Real
// World strips at 5 credits on 25 lines (total bet 125): the deal drawn in its order, the picks until
// the second devil, the credits paid with the trigger spin or held until the free spins they came with
// end, and a spin with the devils and the pick paid once. Every amount is worked by hand from the
// stops (TumbrelleProbe.h) and the prizes dealt.
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Tumbrelle/TumbrelleProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace TumbrelleTesting;
using LittleEndian::Get32;
using LittleEndian::Get64;

namespace {

struct Session {
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn().Developer()};
    TumbrelleProbe* m = nullptr;
    int64_t start = 0; // credits before the spin

    Session() {
        m = driver.Start<TumbrelleProbe>();
        EXPECT_TRUE(driver.Load());
        EXPECT_TRUE(driver.Insert("50"));
        start = m->GetCredits();
    }
    std::vector<uint8_t> SessionBytes() const { return m->SessionBytes(); }
    // Frames until the pick has closed and the machine waits for the player.
    bool FinishPick() {
        if (!FramesUntil(driver, [&] { return m->GetFeatureStage() == VideoSlotTumbrelle::StagePickAward; }))
            return false;
        m->ClickAt(512.0f, 400.0f);
        return driver.WaitForIdle();
    }
};

int CountLineWins(const std::vector<WinRecord>& wins) {
    int n = 0;
    for (const WinRecord& win : wins)
        n += win.kind == WinKindPayline ? 1 : 0;
    return n;
}

} // namespace

// The deal in item order (two devils, 10, 5 and 3 spins, then five credit prizes of (r % 5 + 1) total
// bets drawn for items 5 to 9), then 100 swaps of a and b drawn a first: replayed here on the same
// generator from the same seed.
TEST(VideoSlotTumbrellePickTest, TheDealIsDrawnInItemOrderThenSwappedAThenB) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    m->SetBetAndLines(2, 25);
    for (uint32_t seed : {1u, 133u, 90210u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        m->InitPickItems();
        std::mt19937 gen(seed);
        std::array<int32_t, 10> kinds{Devil, Devil, Ten, Five, Three, Credits, Credits, Credits, Credits, Credits};
        std::array<int32_t, 10> values{0, 0, 10, 5, 3, 0, 0, 0, 0, 0};
        for (int i = 5; i < 10; ++i)
            values[static_cast<size_t>(i)] = static_cast<int32_t>((gen() % 5 + 1) * 50);
        for (int n = 0; n < 100; ++n) {
            const size_t a = gen() % 10;
            const size_t b = gen() % 10;
            std::swap(kinds[a], kinds[b]);
            std::swap(values[a], values[b]);
        }
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(m->GetPickItem(i).prizeKind, kinds[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(m->GetPickItem(i).prizeValue, values[static_cast<size_t>(i)]) << i;
        }
    }
}

// Both devils first: the pick ends with nothing and the trigger spin (no pay) is paid alone; no bonus
// round, no free spins. The other eight fireballs are shown unpicked.
TEST(VideoSlotTumbrellePickTest, BothDevilsFirstEndThePickWithNothing) {
    Session s;
    ASSERT_TRUE(SpinToPick(s.driver, *s.m, TriggerStops));
    s.m->DealPick({Devil, Devil, Ten, Five, Three, Credits, Credits, Credits, Credits, Credits},
                  {0, 0, 10, 5, 3, 125, 250, 375, 500, 625});
    Pick(*s.m, {0, 1});
    EXPECT_EQ(s.m->GetFeatureStage(), VideoSlotTumbrelle::StagePickRevealAll);
    for (int i = 2; i < 10; ++i)
        EXPECT_EQ(s.m->GetPickItem(i).prizeState, VideoSlotTumbrelle::PrizeRevealedGrowing) << i;
    EXPECT_EQ(s.m->GetCreditsWon(), 0);
    EXPECT_EQ(s.m->GetFreeSpinsWon(), 0);
    ASSERT_TRUE(s.FinishPick());
    EXPECT_FALSE(s.m->IsInFreeSpins());
    EXPECT_EQ(s.m->GetCredits(), s.start - MaxBetCredits);
    EXPECT_EQ(Get32(s.SessionBytes(), 112), 0u) << "no bonus round";
    EXPECT_EQ(Get32(s.SessionBytes(), 88), 0u) << "no free spins";
}

// A click between fireballs, on a fireball already picked, or while a prize is being revealed does
// nothing.
TEST(VideoSlotTumbrellePickTest, ClicksOffTheLandedFireballsDoNothing) {
    Session s;
    ASSERT_TRUE(SpinToPick(s.driver, *s.m, TriggerStops));
    s.m->DealPick({Credits, Devil, Ten, Five, Three, Credits, Credits, Credits, Credits, Devil},
                  {125, 0, 10, 5, 3, 250, 375, 500, 625, 0});
    s.m->ClickAt(240.0f, 180.0f); // between items 0 and 1
    EXPECT_EQ(s.m->GetFeatureStage(), VideoSlotTumbrelle::StagePickWaiting);
    s.m->ClickItem(0);
    EXPECT_EQ(s.m->GetPickedItem(), 0);
    s.m->ClickItem(2); // while item 0 is revealed
    EXPECT_EQ(s.m->GetPickedItem(), 0);
    s.m->FinishReveal();
    s.m->ClickItem(0); // already picked
    EXPECT_EQ(s.m->GetFeatureStage(), VideoSlotTumbrelle::StagePickWaiting);
    EXPECT_EQ(s.m->GetCreditsWon(), 125);
}

// Every other prize before the second devil: 10 + 5 + 3 = 18 free spins and the five credit prizes,
// 125 + 250 + 375 + 500 + 625 = 1,875 credits. The credits wait for the free spins (quiet stops, no
// pay) to end; then the trigger spin (no pay) is paid with them ("Bonus Paid:1,875") and the bonus
// round is recorded: one free-spin round of 0 at 88, one bonus round of 1,875 at 112.
TEST(VideoSlotTumbrellePickTest, CreditsWonWithFreeSpinsArePaidWhenTheSpinsEnd) {
    Session s;
    ASSERT_TRUE(SpinToPick(s.driver, *s.m, TriggerStops));
    s.m->DealPick({Credits, Ten, Credits, Five, Credits, Three, Credits, Credits, Devil, Devil},
                  {125, 10, 250, 5, 375, 3, 500, 625, 0, 0});
    Pick(*s.m, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(s.m->GetFeatureStage(), VideoSlotTumbrelle::StagePickWaiting);
    Pick(*s.m, {9});
    EXPECT_EQ(s.m->GetFreeSpinsWon(), 18);
    EXPECT_EQ(s.m->GetCreditsWon(), 1875);
    ASSERT_TRUE(FramesUntil(s.driver, [&] { return s.m->GetFeatureStage() == VideoSlotTumbrelle::StagePickAward; }));
    s.m->ClickAt(512.0f, 400.0f);
    ASSERT_TRUE(FramesUntil(s.driver, [&] { return s.m->IsInFreeSpins(); }));
    EXPECT_TRUE(s.m->IsBonusPending());
    EXPECT_EQ(s.m->GetPendingBonusCredits(), 1875);
    EXPECT_EQ(s.m->GetStoredBonusWin().text, "Bonus Paid:1,875");
    EXPECT_EQ(Get32(s.SessionBytes(), 112), 0u) << "not before the free spins end";
    EXPECT_EQ(s.m->GetCredits(), s.start - MaxBetCredits);
    ASSERT_TRUE(s.driver.WaitForIdle());
    EXPECT_FALSE(s.m->IsInFreeSpins());
    EXPECT_FALSE(s.m->IsBonusPending());
    EXPECT_EQ(s.m->GetFreeSpinsPlayed(), 18);
    EXPECT_EQ(s.m->GetCredits(), s.start - MaxBetCredits + 1875);
    const std::vector<uint8_t> session = s.SessionBytes();
    EXPECT_EQ(Get32(session, 88), 1u);
    EXPECT_EQ(Get64(session, 104), 0u);
    EXPECT_EQ(Get32(session, 112), 1u);
    EXPECT_EQ(Get64(session, 120), 1875u);
    EXPECT_EQ(Get64(session, 128), 1875u);
}

// A pick closed with 20 free spins and 150 credits: no bonus round until those spins end, then one
// of 150.
TEST(VideoSlotTumbrellePickTest, TwentySpinsAndAHundredFiftyCreditsCountTheBonusRoundWhenTheSpinsEnd) {
    Session s;
    ASSERT_TRUE(SpinToPick(s.driver, *s.m, TriggerStops));
    s.m->SetStage(VideoSlotTumbrelle::StageTransitionOutEnd);
    s.m->SetPickTotals(150, 20);
    s.m->CloseBonus();
    EXPECT_EQ(s.m->GetFreeSpinsLeft(), 20);
    EXPECT_EQ(Get32(s.SessionBytes(), 112), 0u);
    ASSERT_TRUE(s.driver.WaitForIdle());
    EXPECT_EQ(s.m->GetFreeSpinsPlayed(), 20);
    EXPECT_EQ(Get32(s.SessionBytes(), 112), 1u);
    EXPECT_EQ(Get64(s.SessionBytes(), 128), 150u);
    EXPECT_EQ(s.m->GetCredits(), s.start - MaxBetCredits + 150);
}

// The devils and the pick on one spin: the devils turn reel 1 into a 2X reel first, then the pick
// opens with the reel kept; a pick that pays 125 credits and no spins is paid with the spin, whose
// three Jack lines pay 10 a credit each with reel 1 doubled: 3 x 50 + 125, each line once.
TEST(VideoSlotTumbrellePickTest, TheDevilsAndThePickOnOneSpinPayTheSpinOnce) {
    Session s;
    ASSERT_TRUE(SpinToPick(s.driver, *s.m, DevilAndPickStops));
    EXPECT_TRUE(s.m->HaveDevilsPlayed());
    EXPECT_TRUE(s.m->IsTwoXReel(0));
    EXPECT_TRUE(s.m->IsDeferredTwoXReel(0));
    s.m->DealPick({Credits, Devil, Devil, Ten, Five, Three, Credits, Credits, Credits, Credits},
                  {125, 0, 0, 10, 5, 3, 250, 375, 500, 625});
    Pick(*s.m, {0, 1, 2});
    ASSERT_TRUE(s.FinishPick());
    EXPECT_EQ(s.m->GetCredits(), s.start - MaxBetCredits + 150 + 125);
    EXPECT_EQ(CountLineWins(s.m->GetWins()), 3);
    EXPECT_EQ(Get32(s.SessionBytes(), 112), 1u);
    EXPECT_EQ(Get64(s.SessionBytes(), 128), 125u);
}

// The same spin with a pick of 5 free spins and 250 credits: the 2X reel waits through the free spins
// (quiet, no pay) and the spin is paid once at their end with it and the held credits: 150 + 250.
TEST(VideoSlotTumbrellePickTest, TheTriggerSpinKeepsItsTwoXReelThroughTheFreeSpins) {
    Session s;
    ASSERT_TRUE(SpinToPick(s.driver, *s.m, DevilAndPickStops));
    s.m->DealPick({Five, Credits, Devil, Devil, Ten, Three, Credits, Credits, Credits, Credits},
                  {5, 250, 0, 0, 10, 3, 125, 375, 500, 625});
    Pick(*s.m, {0, 1, 2, 3});
    ASSERT_TRUE(FramesUntil(s.driver, [&] { return s.m->GetFeatureStage() == VideoSlotTumbrelle::StagePickAward; }));
    s.m->ClickAt(512.0f, 400.0f);
    ASSERT_TRUE(FramesUntil(s.driver, [&] { return s.m->IsInFreeSpins(); }));
    EXPECT_FALSE(s.m->IsTwoXReel(0));
    EXPECT_TRUE(s.m->IsDeferredTwoXReel(0));
    ASSERT_TRUE(s.driver.WaitForIdle());
    EXPECT_EQ(s.m->GetFreeSpinsPlayed(), 5);
    EXPECT_TRUE(s.m->IsTwoXReel(0));
    EXPECT_EQ(CountLineWins(s.m->GetWins()), 3);
    EXPECT_EQ(s.m->GetCredits(), s.start - MaxBetCredits + 150 + 250);
}

// The devil feature alone: reel 1 turns 2X once the devil has flown off, the screen ends 1000 ms
// after, and the spin pays its four lines through the 2X reel: 100 a credit, 500.
TEST(VideoSlotTumbrellePickTest, TheDevilTurnsItsReelAndTheSpinPaysThroughIt) {
    Session s;
    s.m->QueueStops(DevilStops);
    ASSERT_TRUE(s.driver.MaxBet());
    ASSERT_TRUE(FramesUntil(s.driver, [&] { return s.m->GetPhase() == s.m->GetFeaturePhases().inGameBonus; }));
    // Without its movie the devil is out at once and on its way down.
    EXPECT_EQ(s.m->GetFeatureStage(), VideoSlotTumbrelle::StageDevilsRising);
    EXPECT_TRUE(s.m->GetDevil(0).runningDown);
    EXPECT_FALSE(s.m->IsTwoXReel(0));
    EXPECT_TRUE(s.m->GetDevil(0).active);
    EXPECT_FALSE(s.m->GetDevil(1).active);
    EXPECT_FALSE(s.m->GetDevil(2).active);
    ASSERT_TRUE(s.driver.WaitForIdle());
    EXPECT_TRUE(s.m->IsTwoXReel(0));
    EXPECT_FALSE(s.m->IsTwoXReel(2));
    EXPECT_EQ(s.m->GetCredits(), s.start - MaxBetCredits + 500);
    // One of the six devil samples started once, and the full-reel wild of devil 0.
    int devilSamples = 0;
    for (int sample : s.m->GetPlayedSamples())
        if (sample >= T::SampleDevilReelWildFirst && sample < T::SampleDevilReelWildFirst + 6) ++devilSamples;
    EXPECT_EQ(devilSamples, 1);
}
