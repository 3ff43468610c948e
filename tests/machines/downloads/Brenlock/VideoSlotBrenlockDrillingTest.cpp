// The Brenlock drilling bonus without a window, on the test clock: the start with its picks, reservoir
// and deal (seeded, worked by hand with a reference generator), the turns by clicks, the depth drilled
// and what it earns, striking oil and pumping, the win of the player's rig only, the rivals emptying the
// reservoir, the final pumping and its drain, and the win paid with its spin.
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"

#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Brenlock/BrenlockProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace BrenlockTesting;

namespace BrenlockTesting {

// The rivals' bits after the player's (RandomUInt32() % 3 until it differs), worked by hand.
inline void HandRivals(HandDraws& draws, int player, int& left, int& right) {
    left = static_cast<int>(draws.Next() % 3);
    while (left == player)
        left = static_cast<int>(draws.Next() % 3);
    right = static_cast<int>(draws.Next() % 3);
    while (right == player || right == left)
        right = static_cast<int>(draws.Next() % 3);
}

} // namespace BrenlockTesting

// Picks 4, 5 and 6 for a Bonus count of 3, 4 and 5; the reservoir (25 + a) x bet x m with m drawn
// first (% 7 + 2), then a (& 3); then the first deal. Every rig at the top, the music once.
TEST(VideoSlotBrenlockDrillingTest, TheStartGivesPicksByCountAndDrawsTheReservoirThenTheBits) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    ASSERT_TRUE(driver.Load());
    struct StartCase {
        int count, bet, picks;
        uint32_t seed;
    };
    for (const StartCase& c : {StartCase{3, 1, 4, 11}, StartCase{4, 5, 5, 12}, StartCase{5, 3, 6, 13}}) {
        SCOPED_TRACE(c.count);
        m->ClearOwnSounds();
        ASSERT_TRUE(OpenDrilling(*m, c.count, c.bet, c.seed));
        HandDraws draws(c.seed);
        const int32_t mult = static_cast<int32_t>(draws.Next() % 7 + 2);
        const int32_t add = static_cast<int32_t>(draws.Next() & 3u);
        const std::vector<int32_t> deal = HandDeal(draws);
        EXPECT_EQ(m->GetBonusCount(), c.count);
        EXPECT_EQ(m->GetPicksLeft(), c.picks);
        EXPECT_EQ(m->GetTotalOil(), (25 + add) * c.bet * mult);
        EXPECT_EQ(m->GetRemainingOil(), m->GetTotalOil());
        EXPECT_GE(m->GetTotalOil(), 50 * c.bet);
        EXPECT_LE(m->GetTotalOil(), 224 * c.bet);
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(m->GetBit(b).speed, deal[static_cast<size_t>(b)]);
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(m->GetRig(r).depth, 85.5f);
            EXPECT_FALSE(m->GetRig(r).pumping);
            EXPECT_EQ(m->GetRig(r).pumpRate, 25);
        }
        EXPECT_EQ(m->GetPickedBit(), -1);
        EXPECT_EQ(m->GetBonusState(), VB::DrillInstructions);
        EXPECT_TRUE(m->IsPumpingOn());
        EXPECT_FALSE(m->IsPumpingPaused());
        EXPECT_EQ(m->GetOwnSoundsPlayed(), std::vector<int>{VB::SampleBonusMusic});
        EXPECT_EQ(RandomUInt32(), draws.Next()) << "nothing more drawn";
        m->SetState(VB::DrillIdle);
    }
}

// Deals are three different speeds of the seven, whatever the draws.
TEST(VideoSlotBrenlockDrillingTest, EveryDealIsThreeDifferentSpeeds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    SeedRandom(3);
    HandDraws draws(3);
    for (int deal = 0; deal < 200; ++deal) {
        m->DealDrillBits();
        const std::vector<int32_t> hand = HandDeal(draws);
        for (int b = 0; b < 3; ++b)
            ASSERT_EQ(m->GetBit(b).speed, hand[static_cast<size_t>(b)]) << deal;
        EXPECT_NE(hand[0], hand[1]);
        EXPECT_NE(hand[0], hand[2]);
        EXPECT_NE(hand[1], hand[2]);
    }
}

// One turn by clicks in frames of 125 ms: the instructions clicked away (a click on a bit picks nothing
// yet), a click outside the bits does nothing, bit B picked (the speeds dealt at the pick, the rivals given the other two), shown for 2 s,
// drilled for 3 s (1.28 x speed pixels a second, a bet per line a pixel), a 2.5 s pause, the next pick.
TEST(VideoSlotBrenlockDrillingTest, ATurnPicksShowsDrillsAndPauses) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    ASSERT_TRUE(driver.Load());
    const int bet = 2;
    ASSERT_TRUE(OpenDrilling(*m, 3, bet, 21));
    HandDraws draws(21);
    draws.Next();
    draws.Next();
    HandDeal(draws); // the start's deal
    m->ClickBit(0);
    EXPECT_EQ(m->GetBonusState(), VB::DrillChooseBit) << "a click on a bit only closes the instructions";
    EXPECT_EQ(m->GetPicksLeft(), 4);
    EXPECT_EQ(m->GetPickedBit(), -1);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), VB::DrillChooseBit) << "a click outside the bits";
    m->ClearOwnSounds();
    m->ClickBit(1);
    const std::vector<int32_t> deal = HandDeal(draws);
    int left = 0, right = 0;
    HandRivals(draws, 1, left, right);
    EXPECT_EQ(m->GetBonusState(), VB::DrillBitChosen);
    EXPECT_EQ(m->GetPicksLeft(), 3);
    EXPECT_EQ(m->GetPickedBit(), 1);
    EXPECT_EQ(m->GetRig(1).bit, 1);
    EXPECT_EQ(m->GetRig(0).bit, left);
    EXPECT_EQ(m->GetRig(2).bit, right);
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(m->GetBit(b).speed, deal[static_cast<size_t>(b)]);
    m->ClickBit(2);
    EXPECT_EQ(m->GetPicksLeft(), 3) << "one pick a turn";
    for (int f = 0; f < 16; ++f)
        m->Step(125);
    EXPECT_EQ(m->GetBonusState(), VB::DrillBitChosen) << "2000 ms is not more than 2000";
    m->Step(125);
    ASSERT_EQ(m->GetBonusState(), VB::DrillDrilling);
    const int loop = deal[1] < 15 ? 0 : deal[1] < 30 ? 1 : 2;
    EXPECT_EQ(m->GetOwnSoundsPlayed(), std::vector<int>{VB::SampleDrillLoopFirst + loop});
    for (int f = 0; f < 24; ++f)
        m->Step(125);
    EXPECT_EQ(m->GetBonusState(), VB::DrillDrilling) << "3000 ms drill";
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), VB::DrillDrilling) << "a click while drilling does nothing";
    for (int r = 0; r < 3; ++r) {
        const double pixels = 3.0 * 1.28 * deal[static_cast<size_t>(m->GetRig(r).bit)];
        EXPECT_NEAR(m->GetRig(r).depth, 85.5 + pixels, 0.01) << "rig " << r;
        EXPECT_NEAR(m->GetRig(r).earnings, pixels * bet, 0.02) << "rig " << r;
        EXPECT_FALSE(m->GetRig(r).pumping) << "115.2 pixels at most";
    }
    m->Step(125);
    EXPECT_EQ(m->GetBonusState(), VB::DrillTurnEnded);
    const float held = m->GetRig(1).depth;
    m->ClickNowhere();
    for (int f = 0; f < 20; ++f)
        m->Step(125);
    EXPECT_EQ(m->GetBonusState(), VB::DrillTurnEnded);
    EXPECT_EQ(m->GetRig(1).depth, held) << "no drilling in the pause";
    m->Step(125);
    EXPECT_EQ(m->GetBonusState(), VB::DrillChooseBit);
    m->Step(125);
    EXPECT_EQ(static_cast<int64_t>(m->BonusTotal()), static_cast<int64_t>(m->GetRig(1).earnings));
}

// A release on the edge the rectangles of A and B share (y 191) picks one bit, the first holding the
// point, and uses one pick.
TEST(VideoSlotBrenlockDrillingTest, TheSharedEdgeOfTwoBitsPicksOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    ASSERT_TRUE(driver.Load());
    for (float y : {190.99f, 191.0f, 191.01f}) {
        SCOPED_TRACE(y);
        ASSERT_TRUE(OpenDrilling(*m, 4, 1, 5));
        m->ClickNowhere();
        m->ClickPixels(935, y);
        EXPECT_EQ(m->GetBonusState(), VB::DrillBitChosen);
        EXPECT_EQ(m->GetPickedBit(), VB::IsInBitRect(0, 935 / 1024.0f, y / 768.0f) ? 0 : 1);
        EXPECT_EQ(m->GetPicksLeft(), 4);
    }
}

// A rig reaching the reservoir strikes oil: 383 bets per line drilled, then it pumps 25 a second; the win
// is the player's drilled and pumped integer parts, a rival's oil never counts. With picks left the pause
// after the turn holds the pumping, and its clock does not count the pause.
TEST(VideoSlotBrenlockDrillingTest, StrikingOilPumpsAndOnlyThePlayersRigIsPaid) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    ASSERT_TRUE(driver.Load());
    const int bet = 3;
    ASSERT_TRUE(OpenDrilling(*m, 3, bet, 8));
    m->SetOil(1000, 1000);
    m->SetRigDepth(0, 468.5f);
    m->SetRigDepth(1, 468.5f);
    m->ClickNowhere();
    m->ClickBit(0);
    for (int f = 0; f < 17; ++f)
        m->Step(125);
    ASSERT_EQ(m->GetBonusState(), VB::DrillDrilling);
    m->ClearOwnSounds();
    m->Step(125); // both strike at once
    EXPECT_TRUE(m->GetRig(0).pumping);
    EXPECT_TRUE(m->GetRig(1).pumping);
    EXPECT_FALSE(m->GetRig(2).pumping);
    EXPECT_EQ(m->GetRig(1).earnings, 383.0f * bet);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), std::vector<int>{VB::SamplePumpLoop});
    EXPECT_TRUE(m->GetRig(1).drops[0].active);
    EXPECT_EQ(m->GetRig(1).drops[0].y, 718.0f);
    // The rest of the turn: 24 frames of 125 ms pump 3.125 each into both rigs: 75.
    for (int f = 0; f < 24; ++f)
        m->Step(125);
    EXPECT_EQ(m->GetBonusState(), VB::DrillTurnEnded);
    EXPECT_EQ(m->GetRig(1).pumped, 75.0f);
    EXPECT_EQ(m->GetRig(0).pumped, 75.0f);
    EXPECT_EQ(m->GetRemainingOil(), 1000 - 150);
    EXPECT_TRUE(m->IsPumpingPaused());
    EXPECT_FLOAT_EQ(m->GetOilLevel(), (150.0f / 1000.0f * 105.0f + 670.5f) / 768.0f);
    for (int f = 0; f < 20; ++f)
        m->Step(125);
    EXPECT_EQ(m->GetRig(1).pumped, 75.0f) << "the pause holds the pumping";
    m->Step(125);
    EXPECT_EQ(m->BonusTotal(), 383 * bet + 75) << "the rival's 75 is not paid";
    // The next turn runs by itself: the player's rig pumps, no pick waits; the pumping goes on from
    // where it was, not from before the pause.
    ASSERT_EQ(m->GetBonusState(), VB::DrillChooseBit);
    m->Step(125);
    EXPECT_EQ(m->GetBonusState(), VB::DrillDrilling);
    EXPECT_EQ(m->GetPicksLeft(), 2);
    EXPECT_FALSE(m->IsPumpingPaused());
    m->Step(125);
    EXPECT_EQ(m->GetRig(1).pumped, 78.125f);
}

// The oil drops of a pumping rig: the first rises from 718 at 64 pixels a second; at 638 the next one
// starts; drop 0 reaching 259 starts the rig's gush.
TEST(VideoSlotBrenlockDrillingTest, DropsRiseAndTheFirstStartsTheGush) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(OpenDrilling(*m, 3, 1, 8));
    m->SetOil(100000, 100000);
    m->SetRigDepth(1, 468.5f);
    m->ClickNowhere();
    m->ClickBit(0);
    for (int f = 0; f < 18; ++f)
        m->Step(125); // the strike on the first drilling frame
    ASSERT_TRUE(m->GetRig(1).pumping);
    m->Step(125);
    EXPECT_EQ(m->GetRig(1).drops[0].y, 718.0f - 8.0f);
    for (int f = 0; f < 10; ++f)
        m->Step(125); // 80 pixels more: 630, the next drop starts at 638
    EXPECT_EQ(m->GetRig(1).drops[0].y, 630.0f);
    EXPECT_EQ(m->GetRig(1).newestDrop, 1);
    EXPECT_TRUE(m->GetRig(1).drops[1].active);
    EXPECT_FALSE(m->GetRig(1).gushPlaying);
    m->ClearOwnSounds();
    // 259 is 459 pixels above 718: 57.4 frames of 8 pixels in all.
    for (int f = 0; f < 47; ++f)
        m->Step(125);
    EXPECT_EQ(m->GetRig(1).drops[0].y, 718.0f - 8.0f * 58);
    EXPECT_FALSE(m->GetRig(1).gushPlaying);
    m->Step(125);
    EXPECT_TRUE(m->GetRig(1).gushPlaying || m->GetRig(1).gushDone);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), std::vector<int>{VB::SampleOilSpray});
}

// The rivals pumping at the start of a turn empty a reservoir of 40 in 1 s (frames of 125 ms take 6.25 a
// frame between them): the turn ends there, the player's rig stopped after 1 s of drilling, and after
// the pause the bonus is finished with picks left; its win is the player's drilling only.
TEST(VideoSlotBrenlockDrillingTest, RivalsEmptyingTheReservoirEndTheTurnThenTheBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(OpenDrilling(*m, 5, 1, 31));
    HandDraws draws(31);
    draws.Next();
    draws.Next();
    HandDeal(draws);
    m->SetOil(40, 40);
    m->SetRigDepth(0, 468.5f);
    m->SetRigDepth(2, 468.5f);
    m->ClickNowhere();
    m->ClickBit(0);
    const int32_t speed = HandDeal(draws)[0];
    for (int f = 0; f < 17; ++f)
        m->Step(125);
    ASSERT_EQ(m->GetBonusState(), VB::DrillDrilling);
    // Frame 1 strikes; frames 2..8 pump 3.125 into each rival (18 + 18 at frame 7, 21 + 21 at frame 8).
    for (int f = 0; f < 8; ++f)
        m->Step(125);
    EXPECT_EQ(m->GetBonusState(), VB::DrillDrilling);
    EXPECT_EQ(m->GetRemainingOil(), 40 - 42);
    m->Step(125);
    EXPECT_EQ(m->GetBonusState(), VB::DrillTurnEnded);
    EXPECT_FALSE(m->IsPumpingOn());
    EXPECT_NEAR(m->GetRig(1).depth, 85.5 + 1.28 * speed, 0.01) << "eight frames drilled";
    for (int f = 0; f < 21; ++f)
        m->Step(125);
    EXPECT_EQ(m->GetBonusState(), VB::DrillFinished);
    EXPECT_EQ(m->GetPicksLeft(), 5);
    m->Step(125);
    EXPECT_EQ(m->BonusTotal(), static_cast<int64_t>(std::floor(1.28 * speed + 1e-6)));
    EXPECT_EQ(m->GetRig(1).pumped, 0.0f);
}

// With no picks left: the player's rig pumping, a click drains the rest at once, shared equally among
// the rigs that pump; rivals pumping alone drain it on the next frame, and a click does nothing. A drain
// on the frame of the last pumping update counts 1 ms a repetition and ends.
TEST(VideoSlotBrenlockDrillingTest, TheFinalDrainSharesTheRestAmongThePumpingRigs) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(OpenDrilling(*m, 3, 1, 9));
    m->SetOil(100, 100);
    m->Rig(1).pumping = true;
    m->Rig(1).depth = 468.5f;
    m->Rig(1).earnings = 383.0f;
    m->Rig(2).pumping = true;
    m->SetPicksLeft(0);
    m->SetState(VB::DrillFinalPumping);
    m->Step(125); // 3.125 each
    EXPECT_EQ(m->GetRemainingOil(), 100 - 6);
    m->ClickNowhere(); // 0 ms since the last update: 1 ms a repetition
    EXPECT_EQ(m->GetBonusState(), VB::DrillFinished);
    EXPECT_EQ(m->GetRig(1).pumped, m->GetRig(2).pumped);
    EXPECT_EQ(static_cast<int>(m->GetRig(1).pumped), 50);
    EXPECT_LE(m->GetRemainingOil(), 0);
    EXPECT_FALSE(m->IsPumpingOn());
    m->Step(125);
    EXPECT_EQ(m->BonusTotal(), 383 + 50);

    // Rivals alone: a click does nothing, the next frame drains.
    ASSERT_TRUE(OpenDrilling(*m, 3, 1, 10));
    m->SetOil(60, 60);
    m->Rig(0).pumping = true;
    m->SetPicksLeft(0);
    m->SetState(VB::DrillFinalPumping);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), VB::DrillFinalPumping);
    m->Step(125);
    EXPECT_EQ(m->GetBonusState(), VB::DrillFinished);
    EXPECT_GE(static_cast<int>(m->GetRig(0).pumped), 60);
    EXPECT_EQ(m->GetRig(1).pumped, 0.0f);
}

// The whole bonus by clicks, paid with its spin: "Bonus Paid:" on the trigger's line once the end box is
// clicked away, the credits up by the win, one round in the session record.
TEST(VideoSlotBrenlockDrillingTest, TheWinIsPaidWithItsSpinOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(PlayQuickBonus(driver, *m, 2, 25));
    const int64_t win = 383 * 2 + 25;
    EXPECT_EQ(m->GetCredits(), credits + win);
    bool found = false;
    for (const WinRecord& w : m->GetWins())
        if (w.text == "Bonus Paid:791") {
            found = true;
            EXPECT_EQ(w.kind, WinKindPayline);
            EXPECT_EQ(w.line, 0);
            EXPECT_EQ(w.count, 3);
            EXPECT_EQ(w.amount, win);
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(m->GetBonusState(), VB::DrillIdle);
    EXPECT_FALSE(m->IsBonusAwarded());
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 112u);
    EXPECT_EQ(session[88], 1);
    EXPECT_EQ(session[96] | session[97] << 8, win);
}

// Under the developer's insta-spin the bonus plays itself out on its first frame: bit A at every pick,
// the turns on a clock of their own, the final drain at once; it is paid and recorded as by clicks.
TEST(VideoSlotBrenlockDrillingTest, TheInstaSpinPlaysTheBonusItself) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BrenlockProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(OpenDrilling(*m, 3, 1, 4));
    PlayerPumpsFromTheStart(*m, 25);
    m->SetInstant(true);
    driver.Frame(1);
    EXPECT_EQ(m->GetBonusState(), VB::DrillIdle);
    m->SetInstant(false);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + 383 + 25);
    EXPECT_EQ(m->SessionBytes()[88], 1);
}
