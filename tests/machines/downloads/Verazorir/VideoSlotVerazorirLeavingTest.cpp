// Leaving the Verazorir trucking bonus at each of its steps, against a ledger worked apart from the
// code: what the bonus holds when the player leaves is paid once into the balance with the spin that won
// it, and recorded once as a round in the block at 88. What the player has not chosen yet is chosen as
// the developer's insta-spin chooses it: the first truck not yet driven, the first road, Stop at a
// hazard (the cargo halved), Keep at the headquarters; a Go whose bust is drawn busts its leg.
//   Real World, 1 credit on 25 lines, the reels showing three Bonus symbols on line 1 and nothing else
// paid; the trucks carry 1000, 2000, 3000, 4000 and 5000 credits; every road is clear but position 3,
// an accident ahead.
#include "machines/downloads/Verazorir/VideoSlotVerazorir.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Verazorir/VerazorirProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace VerazorirTesting;

namespace {

struct LeaveCase {
    const char* name;
    // Puts the machine (its bonus open at the transition's end, the trucks and roads set) in the step
    // to leave at.
    std::function<void(VerazorirProbe&)> setUp;
    int64_t prize; // worked by hand, credits at 1 a line
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

void Open(VerazorirProbe& m) {
    m.EnterBonus();
    m.SetAllEvents(V::EventClearRoad);
    m.SetEvent(3, V::EventAccidentAhead);
    for (int t = 0; t < 5; ++t)
        m.SetCargo(t, 1000 * (t + 1));
}

// Truck 2 chosen, driven to position 0 and on to 3 (the accident), its sign over.
void AtTheAccident(VerazorirProbe& m) {
    Open(m);
    ChooseTruck(m, 2);
    DriveTo(m, 0);
    m.Step(501);
    DriveTo(m, 3);
    ASSERT_EQ(m.GetBonusState(), VV::TruckHazardChoice);
}

// Past the accident with Stop or Go, at the route choice.
void PastTheAccident(VerazorirProbe& m, bool go, bool bust) {
    AtTheAccident(m);
    if (go) {
        m.ClickRight();
        m.SetBust(bust, 0.5f);
    } else {
        m.ClickLeft();
    }
    ASSERT_EQ(m.GetBonusState(), VV::TruckRouteChoice);
}

// At the headquarters' Swap or Keep.
void AtTheHeadquarters(VerazorirProbe& m) {
    PastTheAccident(m, true, false);
    for (int node : {7, 12, 17}) {
        DriveTo(m, node);
        m.Step(501);
    }
    DriveTo(m, V::Headquarters);
    ASSERT_EQ(m.GetBonusState(), VV::TruckSwapChoice);
}

class VerazorirLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(VerazorirLeavingTest, PaysWhatTheBonusHoldsOnceAndRecordsTheRound) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VerazorirProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(BonusRunOnLineOne(3));
    m->SetBetAndLines(1, 25);
    c.setUp(*m);
    driver.Leave();

    EXPECT_EQ(m->GetBonusState(), VV::TruckIdle);
    EXPECT_EQ(m->GetCredits(), 0);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + c.prize * cents) << "the bonus paid once";
    const std::vector<uint8_t> record = ReadVerazorirRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), c.prize);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), c.prize);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, VerazorirLeavingTest,
    ::testing::Values(
        // The first truck (1000) driven along the first roads; the Stop at the accident halves it.
        LeaveCase{"transition opening", [](VerazorirProbe& m) { Open(m); }, 500},
        LeaveCase{"first instructions",
                  [](VerazorirProbe& m) {
                      Open(m);
                      m.Step(800);
                      ASSERT_EQ(m.GetBonusState(), VV::TruckFirstInstructions);
                  },
                  500},
        LeaveCase{"truck selection",
                  [](VerazorirProbe& m) {
                      Open(m);
                      m.Step(800);
                      m.ClickNowhere();
                      m.ClickNowhere();
                      ASSERT_EQ(m.GetBonusState(), VV::TruckSelect);
                  },
                  500},
        // Truck 2 (3000) from here on.
        LeaveCase{"route choice",
                  [](VerazorirProbe& m) {
                      Open(m);
                      ChooseTruck(m, 2);
                  },
                  1500},
        LeaveCase{"driving",
                  [](VerazorirProbe& m) {
                      Open(m);
                      ChooseTruck(m, 2);
                      m.ClickNode(1);
                      m.Step(300);
                      ASSERT_EQ(m.GetBonusState(), VV::TruckDriving);
                  },
                  3000}, // 1, 4, 8, 12, ... no accident on the way
        LeaveCase{"sign shown",
                  [](VerazorirProbe& m) {
                      Open(m);
                      ChooseTruck(m, 2);
                      m.ClickNode(0);
                      for (int k = 0; k < 40 && m.GetBonusState() == VV::TruckDriving; ++k)
                          m.Step(500);
                      ASSERT_EQ(m.GetBonusState(), VV::TruckSignShown);
                  },
                  1500},
        LeaveCase{"hazard choice", [](VerazorirProbe& m) { AtTheAccident(m); }, 1500},
        LeaveCase{"after a Stop", [](VerazorirProbe& m) { PastTheAccident(m, false, false); }, 1500},
        LeaveCase{"after a Go that holds", [](VerazorirProbe& m) { PastTheAccident(m, true, false); }, 3000},
        LeaveCase{"after a Go that busts", [](VerazorirProbe& m) { PastTheAccident(m, true, true); }, 20},
        LeaveCase{"driving to the bust",
                  [](VerazorirProbe& m) {
                      PastTheAccident(m, true, true);
                      m.ClickNode(7);
                      m.Step(100);
                      ASSERT_EQ(m.GetBonusState(), VV::TruckDriving);
                  },
                  20},
        LeaveCase{"busted",
                  [](VerazorirProbe& m) {
                      PastTheAccident(m, true, true);
                      m.ClickNode(7);
                      m.Step(60000);
                      ASSERT_EQ(m.GetBonusState(), VV::TruckBusted);
                  },
                  20},
        LeaveCase{"swap or keep", [](VerazorirProbe& m) { AtTheHeadquarters(m); }, 3000},
        // Swap chosen, no truck picked: the first not yet driven, truck 0.
        LeaveCase{"swap select",
                  [](VerazorirProbe& m) {
                      AtTheHeadquarters(m);
                      m.ClickLeft();
                      ASSERT_EQ(m.GetBonusState(), VV::TruckSwapSelect);
                  },
                  1000},
        LeaveCase{"swapped to truck 4",
                  [](VerazorirProbe& m) {
                      AtTheHeadquarters(m);
                      m.ClickLeft();
                      m.ClickTruck(4);
                  },
                  5000},
        LeaveCase{"delivered",
                  [](VerazorirProbe& m) {
                      AtTheHeadquarters(m);
                      m.ClickRight();
                      for (int node : {23, 26, 30, 34}) {
                          DriveTo(m, node);
                          if (m.GetBonusState() == VV::TruckClearRoad) m.Step(501);
                      }
                      ASSERT_EQ(m.GetBonusState(), VV::TruckDelivered);
                  },
                  3000},
        LeaveCase{"closing",
                  [](VerazorirProbe& m) {
                      PastTheAccident(m, true, true);
                      m.ClickNode(7);
                      m.Step(60000);
                      m.ClickNowhere();
                      m.Step(300);
                      ASSERT_EQ(m.GetBonusState(), VV::TruckClosing);
                  },
                  20}),
    CaseNameOf<LeaveCase>);

// Leaving while the trigger shows opens the bonus and plays it at once: the trucks dealt from the
// generator (the 35 road events first), the first truck along the first roads, halved at every hazard
// on the way, worked by hand from the same draws.
TEST(VerazorirLeavingTrigger, LeavingWhileTheTriggerShowsPlaysTheBonusAtOnce) {
    for (uint32_t seed : {3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<VerazorirProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("50"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetWindow(BonusRunOnLineOne(3));
        m->SetBetAndLines(1, 25);
        m->SetPhase(PhaseBonusGameTriggered);
        SeedRandom(seed);
        driver.Leave();
        std::vector<int32_t> events;
        int64_t prize = HandDeal(seed, {125, 250, 500, 800, 1375}, &events)[0];
        for (int node : {0, 3, 7, 12, 17, 23, 26, 30}) {
            const int32_t e = events[static_cast<size_t>(node)];
            if (e == V::EventAccidentAhead || e == V::EventIcyRoad || e == V::EventStationOpen) prize /= 2;
        }
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + prize * cents);
        const std::vector<uint8_t> record = ReadVerazorirRecord(driver);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), prize);
    }
}

} // namespace
