// The Verazorir trucking bonus without a window: the trucks dealt by the trigger's run and the bet in
// the generator's draw order, the road events, the route of ten positions with the headquarters sixth,
// Stop and Go at a hazard, the swap at the headquarters, the clicks each state ignores, the blinking
// roads, the way in and out through the transition, and the bonus paid with its spin.
#include "machines/downloads/Verazorir/VideoSlotVerazorir.h"

#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Verazorir/VerazorirProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VerazorirTesting;

namespace {

// A machine ready for a spin with the bonus opened from a run of `run` on line 1 at `bet` a line, the
// generator seeded first.
VerazorirProbe* OpenBonus(HeadlessMachineDriver& driver, int run, int bet, uint32_t seed) {
    auto* m = driver.Start<VerazorirProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("100"));
    m->SetWindow(BonusRunOnLineOne(run));
    m->SetBetAndLines(bet, 25);
    SeedRandom(seed);
    m->EnterBonus();
    EXPECT_EQ(m->GetBonusState(), VV::TruckOpening);
    return m;
}

// The route of the first roads: 0, 3, 7, 12, 17, the headquarters, 23, 26, 30 and the finish.
const std::vector<int> FirstRoads = {0, 3, 7, 12, 17, 22, 23, 26, 30, 34};

} // namespace

// The cargo of a run of 3, 4 and 5 at 1 and 3 credits a line, dealt to the trucks by the 100 exchanges
// that follow the 35 road events in the generator's sequence; the log values go with them.
TEST(VideoSlotVerazorirTruckingTest, TrucksAreDealtByRunAndBetInDrawOrder) {
    struct DealCase {
        int run, bet;
        std::vector<int64_t> cargo; // in truck order before the exchanges, worked by hand
        uint32_t seed;
    };
    for (const DealCase& c :
         {DealCase{3, 1, {125, 250, 500, 800, 1375}, 11}, DealCase{3, 3, {375, 750, 1500, 2400, 4125}, 12},
          DealCase{4, 1, {250, 500, 1000, 1600, 2750}, 13}, DealCase{5, 1, {500, 1000, 2000, 3200, 5500}, 14},
          DealCase{5, 2, {1000, 2000, 4000, 6400, 11000}, 15}}) {
        SCOPED_TRACE("run " + std::to_string(c.run) + " bet " + std::to_string(c.bet));
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = OpenBonus(driver, c.run, c.bet, c.seed);
        std::vector<int32_t> events;
        const std::vector<int64_t> cargo = HandDeal(c.seed, c.cargo, &events);
        const std::vector<int64_t> logs = HandDeal(c.seed, {10000, 22000, 30000, 40500, 50000});
        for (int t = 0; t < 5; ++t) {
            EXPECT_EQ(m->GetTruckCargo(t), cargo[static_cast<size_t>(t)]) << "truck " << t;
            EXPECT_EQ(m->GetTruckLogValue(t), logs[static_cast<size_t>(t)]) << "truck " << t;
            EXPECT_FALSE(m->IsTruckUsed(t));
        }
        for (int n = 0; n < 35; ++n)
            EXPECT_EQ(m->GetRoadNode(n).event, events[static_cast<size_t>(n)]) << "position " << n;
        EXPECT_EQ(m->GetBustedWin(), 20 * c.bet);
        EXPECT_EQ(m->BonusTotal(), 0);
        EXPECT_EQ(m->GetPlaqueIndex(), 0);
    }
}

// Every route passes ten positions with the headquarters sixth and the finish last; the cargo of the
// chosen truck is paid with the spin once the award screen is clicked away.
TEST(VideoSlotVerazorirTruckingTest, TenPositionsWithTheHeadquartersSixthDeliverTheCargo) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver, 3, 1, 21);
    m->SetAllEvents(V::EventClearRoad);
    const std::vector<int64_t> cargo = HandDeal(21, {125, 250, 500, 800, 1375});
    ChooseTruck(*m, 3);
    EXPECT_EQ(m->BonusTotal(), cargo[3]);
    EXPECT_TRUE(m->IsTruckUsed(3));
    const int64_t creditsBefore = m->CreditMeter();
    int positions = 0;
    while (m->GetBonusState() == VV::TruckRouteChoice) {
        int32_t roads[3];
        ASSERT_GT(m->RouteCandidates(roads), 0);
        DriveTo(*m, roads[0]);
        ++positions;
        EXPECT_EQ(m->GetCurrentNode(), FirstRoads[static_cast<size_t>(positions - 1)]);
        if (m->GetCurrentNode() == V::Headquarters) {
            EXPECT_EQ(positions, 6);
            ASSERT_EQ(m->GetBonusState(), VV::TruckSwapChoice);
            m->ClickRight(); // Keep
        } else if (m->GetBonusState() == VV::TruckClearRoad) {
            m->Step(501);
        }
    }
    EXPECT_EQ(positions, 10);
    ASSERT_EQ(m->GetBonusState(), VV::TruckDelivered);
    EXPECT_EQ(m->GetCurrentNode(), V::Finish);
    EXPECT_EQ(m->BonusTotal(), cargo[3]);
    m->ClickNowhere();
    ASSERT_EQ(m->GetBonusState(), VV::TruckClosing);
    m->Step(800); // the transition down
    m->Step(501); // held
    EXPECT_EQ(m->GetBonusState(), VV::TruckLeaving);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetBonusState(), VV::TruckIdle) << "the transition went up over the reels";
    EXPECT_EQ(m->CreditMeter(), creditsBefore + cargo[3]);
    bool paid = false;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Bonus Paid:", 0) == 0) {
            paid = true;
            EXPECT_EQ(w.amount, cargo[3]);
            EXPECT_EQ(w.kind, WinKindPayline);
            EXPECT_EQ(w.line, 0);
            EXPECT_EQ(w.count, 3);
            EXPECT_EQ(w.symbols, std::vector<int32_t>{V::SymbolBonus});
        }
    EXPECT_TRUE(paid);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 112u);
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 104)), cargo[3]);
}

// Stop halves the cargo and the trucker log, rounding down (1375 becomes 687), and clears a pending
// bust: the next leg arrives.
TEST(VideoSlotVerazorirTruckingTest, StopHalvesTheCargoAndClearsABust) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver, 3, 1, 31);
    m->SetAllEvents(V::EventAccidentAhead);
    m->SetCargo(1, 1375);
    ChooseTruck(*m, 1);
    const int32_t log = m->GetTruckerLogValue();
    DriveTo(*m, 1);
    ASSERT_EQ(m->GetBonusState(), VV::TruckHazardChoice);
    m->SetBust(true, 0.3f);
    m->ClickLeft();
    EXPECT_EQ(m->GetBonusState(), VV::TruckRouteChoice);
    EXPECT_EQ(m->BonusTotal(), 687);
    EXPECT_EQ(m->GetTruckerLogValue(), log / 2);
    EXPECT_FALSE(m->IsBustPending());
    DriveTo(*m, 4);
    EXPECT_EQ(m->GetBonusState(), VV::TruckHazardChoice);
    m->ClickLeft();
    EXPECT_EQ(m->BonusTotal(), 343);
}

// Go draws the bust (the next draw & 1) and where it comes (a fraction of the next draw x 0.65 + 0.25);
// a bust ends the next leg there and pays 20 x the bet per line however large the cargo was, paid
// with the spin; no bust lets the leg arrive with the cargo whole.
TEST(VideoSlotVerazorirTruckingTest, GoBustsHalfTheTimeOnTheNextLegAt25To90Percent) {
    int busts = 0, safe = 0;
    for (uint32_t seed = 40; seed < 48; ++seed) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = OpenBonus(driver, 5, 3, 7);
        m->SetAllEvents(V::EventIcyRoad);
        m->SetCargo(4, 16500);
        ChooseTruck(*m, 4);
        DriveTo(*m, 2);
        ASSERT_EQ(m->GetBonusState(), VV::TruckHazardChoice);
        SeedRandom(seed);
        HandDraws draws(seed);
        const bool bust = (draws.Next() & 1u) != 0;
        const float point = static_cast<float>(RandomFractionFromUInt32(draws.Next()) * 0.65 + 0.25);
        m->ClickRight();
        EXPECT_EQ(m->GetBonusState(), VV::TruckRouteChoice);
        EXPECT_EQ(m->IsBustPending(), bust);
        EXPECT_FLOAT_EQ(m->GetBustPoint(), point);
        EXPECT_GE(point, 0.25f);
        EXPECT_LE(point, 0.9f);
        EXPECT_EQ(m->BonusTotal(), 16500) << "Go keeps the cargo whole";
        m->ClickNode(5);
        ASSERT_EQ(m->GetBonusState(), VV::TruckDriving);
        float lastProgress = 0.0f;
        for (int k = 0; k < 400 && m->GetBonusState() == VV::TruckDriving; ++k) {
            lastProgress = m->TruckProgress();
            m->Step(50);
        }
        if (bust) {
            ++busts;
            ASSERT_EQ(m->GetBonusState(), VV::TruckBusted);
            EXPECT_GE(m->TruckProgress(), point);
            EXPECT_LT(lastProgress, point);
            EXPECT_EQ(m->BonusTotal(), 60) << "20 x 3 a line";
            EXPECT_EQ(m->GetTruckerLogValue(), 0);
            EXPECT_EQ(m->GetPlaqueIndex(), V::PlaqueBusted);
            EXPECT_EQ(m->GetCurrentNode(), 2) << "stopped on the way";
            const int64_t before = m->CreditMeter();
            m->ClickNowhere();
            m->Step(800);
            m->Step(501);
            ASSERT_TRUE(driver.WaitForIdle());
            EXPECT_EQ(m->CreditMeter(), before + 60);
        } else {
            ++safe;
            EXPECT_EQ(m->GetBonusState(), VV::TruckSignShown);
            EXPECT_EQ(m->GetCurrentNode(), 5);
            EXPECT_EQ(m->BonusTotal(), 16500);
        }
    }
    EXPECT_GT(busts, 0);
    EXPECT_GT(safe, 0);
}

// A late frame that finds the truck past its bust point, or at the end of the leg, still busts it.
TEST(VideoSlotVerazorirTruckingTest, ALateFrameDoesNotOutrunABust) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver, 3, 2, 51);
    m->SetAllEvents(V::EventStationOpen);
    ChooseTruck(*m, 0);
    DriveTo(*m, 0);
    ASSERT_EQ(m->GetBonusState(), VV::TruckHazardChoice);
    m->ClickRight();
    m->SetBust(true, 0.5f);
    m->ClickNode(3);
    m->Step(60000); // far past the whole leg
    EXPECT_EQ(m->GetBonusState(), VV::TruckBusted);
    EXPECT_EQ(m->BonusTotal(), 40);
}

// At the headquarters: Swap offers only trucks not yet driven; the new cargo replaces the old at once
// (an earlier halving is lost); Keep goes on with the cargo as it is.
TEST(VideoSlotVerazorirTruckingTest, TheHeadquartersSwapsOnlyToTrucksNotYetDriven) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver, 4, 1, 61);
    m->SetAllEvents(V::EventAccidentAhead);
    for (int t = 0; t < 5; ++t)
        m->SetCargo(t, 1000 * (t + 1));
    ChooseTruck(*m, 2);
    for (int node : {0, 3, 7, 12, 17}) {
        DriveTo(*m, node);
        ASSERT_EQ(m->GetBonusState(), VV::TruckHazardChoice);
        m->ClickLeft(); // Stop
    }
    EXPECT_EQ(m->BonusTotal(), 3000 / 32);
    DriveTo(*m, V::Headquarters);
    ASSERT_EQ(m->GetBonusState(), VV::TruckSwapChoice);
    EXPECT_EQ(m->GetPlaqueIndex(), V::PlaqueSwapCargo);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), VV::TruckSwapChoice) << "a click beside the buttons";
    m->ClickLeft(); // Swap
    ASSERT_EQ(m->GetBonusState(), VV::TruckSwapSelect);
    EXPECT_EQ(m->GetPlaqueIndex(), V::PlaqueSwapDecision);
    // The hover skips the truck already driven.
    m->StepWithMouseAt(16, VerazorirProbe::Centre(V::ButtonRects[2]));
    EXPECT_EQ(m->GetHoveredTruck(), -1);
    m->StepWithMouseAt(16, VerazorirProbe::Centre(V::ButtonRects[4]));
    EXPECT_EQ(m->GetHoveredTruck(), 4);
    m->ClickTruck(2);
    EXPECT_EQ(m->GetBonusState(), VV::TruckSwapSelect) << "truck 2 was driven";
    m->ClickTruck(4);
    EXPECT_EQ(m->GetBonusState(), VV::TruckRouteChoice);
    EXPECT_EQ(m->GetChosenTruck(), 4);
    EXPECT_EQ(m->BonusTotal(), 5000);
    EXPECT_EQ(m->GetTruckerLogValue(), m->GetTruckLogValue(4));
    EXPECT_TRUE(m->IsTruckUsed(2));
    EXPECT_TRUE(m->IsTruckUsed(4));
}

// Clicks while the truck drives or a sign shows do nothing; a route click that misses every road still
// ends the intro's wait for the reminder voice.
TEST(VideoSlotVerazorirTruckingTest, ClicksOutsideTheirStatesDoNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver, 3, 1, 71);
    m->SetAllEvents(V::EventClearRoad);
    m->ClickTruck(0);
    EXPECT_EQ(m->GetBonusState(), VV::TruckOpening) << "the transition still runs";
    ChooseTruck(*m, 0);
    EXPECT_EQ(m->GetVoicesPlayed().size(), 1u);
    EXPECT_EQ(m->GetVoicesPlayed().back().substr(0, 14), "VerazorirIntro");
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), VV::TruckRouteChoice);
    // The intro's wait is over: no reminder follows.
    m->Step(16);
    EXPECT_EQ(m->GetVoicesPlayed().size(), 1u);
    m->ClickNode(1);
    ASSERT_EQ(m->GetBonusState(), VV::TruckDriving);
    EXPECT_EQ(m->GetTargetNode(), 1);
    m->ClickNode(4);
    m->ClickLeft();
    EXPECT_EQ(m->GetBonusState(), VV::TruckDriving);
    for (int k = 0; k < 40 && m->GetBonusState() == VV::TruckDriving; ++k)
        m->Step(500);
    ASSERT_EQ(m->GetBonusState(), VV::TruckSignShown);
    m->ClickNode(4);
    EXPECT_EQ(m->GetBonusState(), VV::TruckSignShown);
    PastTheSign(*m);
    ASSERT_EQ(m->GetBonusState(), VV::TruckClearRoad);
    m->ClickNode(4);
    EXPECT_EQ(m->GetBonusState(), VV::TruckClearRoad);
    m->Step(501);
    EXPECT_EQ(m->GetBonusState(), VV::TruckRouteChoice);
    EXPECT_EQ(m->GetCurrentNode(), 1);
    EXPECT_TRUE(m->GetRoadNode(1).visited);
}

// The reminder voice follows the intro clip when the player has not clicked yet.
TEST(VideoSlotVerazorirTruckingTest, TheReminderFollowsTheIntroWithoutAClick) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver, 3, 1, 72);
    ChooseTruck(*m, 0);
    m->Step(16);
    ASSERT_EQ(m->GetVoicesPlayed().size(), 2u);
    EXPECT_EQ(m->GetVoicesPlayed()[1].substr(0, 17), "VerazorirRemember");
    m->Step(16);
    EXPECT_EQ(m->GetVoicesPlayed().size(), 2u);
}

// Three roads blink in turn at the start every 750 ms; where one road leads on it blinks on and off.
TEST(VideoSlotVerazorirTruckingTest, TheRoadsBlinkInTurn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver, 3, 1, 81);
    m->SetAllEvents(V::EventClearRoad);
    ChooseTruck(*m, 0);
    std::vector<int> seen;
    seen.push_back(m->GetBlinkingRoad());
    for (int k = 0; k < 4; ++k) {
        m->Step(751);
        seen.push_back(m->GetBlinkingRoad());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1}));
    m->Step(400);
    EXPECT_EQ(m->GetBlinkingRoad(), 1) << "not yet";
    // Hovering a road shows it instead; the hover follows the mouse.
    m->StepWithMouseAt(16, VerazorirProbe::Centre(V::NodeRects[2]));
    EXPECT_EQ(m->GetHoveredNode(), 2);
    for (int node : {0, 3, 7}) {
        DriveTo(*m, node);
        m->Step(501);
    }
    ASSERT_EQ(m->GetCurrentNode(), 7);
    ASSERT_EQ(m->GetBonusState(), VV::TruckRouteChoice);
    seen.clear();
    seen.push_back(m->GetBlinkingRoad());
    for (int k = 0; k < 3; ++k) {
        m->Step(751);
        seen.push_back(m->GetBlinkingRoad());
    }
    EXPECT_EQ(seen, (std::vector<int>{12, -1, 12, -1}));
}

// A weigh station closed waits for a click once its cab has honked; a clear road goes on by itself.
TEST(VideoSlotVerazorirTruckingTest, AClosedStationWaitsForAClick) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenBonus(driver, 3, 1, 91);
    m->SetAllEvents(V::EventStationClosed);
    ChooseTruck(*m, 0);
    m->ClearOwnSounds();
    DriveTo(*m, 2);
    ASSERT_EQ(m->GetBonusState(), VV::TruckStationClosed);
    EXPECT_EQ(m->GetMoviesPlayed(), (std::vector<int32_t>{V::MovieCabDriving, V::MovieStationClosed, V::MovieCabHonk}));
    EXPECT_EQ(m->GetPlaqueIndex(), V::PlaqueStationClosed);
    m->Step(5000);
    EXPECT_EQ(m->GetBonusState(), VV::TruckStationClosed);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), VV::TruckRouteChoice);
    EXPECT_EQ(m->GetPlaqueIndex(), V::PlaqueLogo);
}

// The way in: once the trigger has shown, the transition slides down (750 ms), holds 500 ms and the
// bonus screen opens; the truck's engine loops from when it sets off until it arrives.
TEST(VideoSlotVerazorirTruckingTest, TheTransitionLeadsIntoTheBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VerazorirProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    m->SetWindow(BonusRunOnLineOne(3));
    m->SetBetAndLines(1, 25);
    m->SetPhase(PhaseBonusGameTriggered);
    m->OnBonusGameTriggered();
    m->ClearOwnSounds();
    Platform::AdvanceTestClock(static_cast<uint32_t>(m->GetBonusGameTriggerTime()) + 1);
    m->UpdateBonusGameTriggered();
    ASSERT_EQ(m->GetBonusState(), VV::TruckEntering);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<int>{VV::SampleGarageDoor}));
    // Frames of 50 ms: the door is down after 750 ms, and the last frame that saw it move (700 ms) is
    // more than 500 ms behind at 1250 ms.
    int frames = 0;
    while (m->GetBonusState() == VV::TruckEntering && frames < 100) {
        Platform::AdvanceTestClock(50);
        m->UpdateBonusGameTriggered();
        ++frames;
    }
    EXPECT_EQ(frames, 25);
    EXPECT_EQ(m->GetBonusState(), VV::TruckOpening);
    EXPECT_EQ(m->GetScreen(), ScreenBonusGame);
    ChooseTruck(*m, 0);
    m->ClearOwnSounds();
    m->ClickNode(0);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<int>{VV::SampleSemiLoop}));
}

// The developer's insta-spin plays the bonus itself: the first truck, the first roads, Stop at every
// hazard, Keep at the headquarters.
TEST(VideoSlotVerazorirTruckingTest, TheInstaSpinPlaysTheBonusItself) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = OpenBonus(driver, 3, 1, 101);
    m->SetAllEvents(V::EventClearRoad);
    m->SetEvent(7, V::EventIcyRoad);
    m->SetEvent(26, V::EventAccidentAhead);
    for (int t = 0; t < 5; ++t)
        m->SetCargo(t, 4000 + t);
    const int64_t before = m->CreditMeter();
    m->SetInstant(true);
    m->UpdateBonusGameScreen();
    EXPECT_EQ(m->GetBonusState(), VV::TruckIdle);
    EXPECT_EQ(m->GetChosenTruck(), 0);
    EXPECT_EQ(m->GetCurrentNode(), V::Finish);
    for (int node : FirstRoads)
        EXPECT_TRUE(m->GetRoadNode(node).visited) << node;
    EXPECT_EQ(m->BonusTotal(), 1000);
    m->SetInstant(false);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), before + 1000);
}
