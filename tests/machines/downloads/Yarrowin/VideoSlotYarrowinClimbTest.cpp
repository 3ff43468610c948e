// The Yarrowin climb bonus, seeded: three Bonus symbols give three picks and five backpacks of 1..10
// supplies, a backpack's supplies walk the climber up, a camp gives another pick, hazards send the
// climber down (5 at 12 to 7, 5 at 2 to the foot), prizes are 1..5 total bets, the summit ends the
// climb, and a whole climb played by clicks pays the prizes its pop-ups showed, recorded at 88.
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Yarrowin/YarrowinProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

namespace T = VideoSlotYarrowinTables;
using V = VideoSlotYarrowin;

// Three Bonus symbols and no line or scatter win: row 1: 1 3 1 3 1 / row 2: 2 4 2 4 2 /
// row 3: 6 7 6 7 6.
const YarrowinProbe::Window ThreeBonus{
    {std::array<int, 5>{Bn, 3, Bn, 3, Bn}, std::array<int, 5>{2, 4, 2, 4, 2}, std::array<int, 5>{6, 7, 6, 7, 6}}};

// The climb opened on the window at 20 lines of `bet`, with $5 in.
YarrowinProbe* OpenClimb(HeadlessMachineDriver& driver, int bet = 1) {
    auto* m = driver.Start<YarrowinProbe>();
    // The checks here are EXPECT because gtest's ASSERT macros return without a value, which a
    // function returning a pointer does not allow.
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(bet, 20);
    m->SetWindow(ThreeBonus);
    // The pointer is parked off the backpacks before the climb opens, so a release hits nothing
    // until a test points at one.
    m->PointAway();
    m->EnterClimb();
    return m;
}

} // namespace

TEST(VideoSlotYarrowinClimbTest, ThreeBonusSymbolsGiveThreePicksAndFiveBackpacksOfOneToTenSupplies) {
    // Each seed deals another five backpacks, so the range check sees twenty counts instead of one
    // lucky deal.
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        auto* m = OpenClimb(driver);
        EXPECT_EQ(m->GetFeatureStage(), V::ClimbIntro);
        EXPECT_EQ(m->GetBackpackPicks(), 3);
        EXPECT_EQ(m->GetPopupIndex(), T::PopupIntro);
        // -1 is the foot, one below the first point 0, so a walk of n steps from here ends on
        // point n - 1.
        EXPECT_EQ(m->GetClimberPosition(), -1);
        EXPECT_EQ(m->BonusTotal(), 0);
        for (int i = 0; i < 5; ++i) {
            EXPECT_GE(m->GetBackpackSupplies(i), 1);
            EXPECT_LE(m->GetBackpackSupplies(i), 10);
            EXPECT_FALSE(m->IsBackpackOpened(i));
        }
    }
    // Four and five Bonus symbols: as many picks.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    // No money or bet is set here: the picks are counted from the window alone, three Bonus
    // symbols in the top row and two in the middle one.
    auto* m = driver.Start<YarrowinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetWindow(
        {std::array<int, 5>{Bn, 3, Bn, 3, Bn}, std::array<int, 5>{2, Bn, 2, Bn, 2}, std::array<int, 5>{6, 7, 6, 7, 6}});
    m->EnterClimb();
    EXPECT_EQ(m->GetBackpackPicks(), 5);
}

TEST(VideoSlotYarrowinClimbTest, ABackpacksSuppliesWalkTheClimberUpStepByStep) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenClimb(driver);
    // A fixed count replaces the dealt one so the landing point is known: 6 steps from -1 end on
    // 5, short of the first camp at 9.
    m->SetSupplies(2, 6);
    // A click away from the backpacks does nothing.
    m->ReleaseClimb();
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbIntro);
    m->PointAtBackpack(2);
    // The frame is there for the hover and its sound. The click does not depend on it, as the
    // whole-climb test below points and releases with no frame between.
    driver.Frame();
    EXPECT_EQ(m->GetHoveredBackpack(), 2);
    EXPECT_EQ(m->GetLastFeatureSound(), "Bonus/YarrowinMouseOver.ogg");
    m->ReleaseClimb();
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbReveal);
    EXPECT_EQ(m->GetBackpackPicks(), 2);
    EXPECT_TRUE(m->IsBackpackOpened(2));
    EXPECT_EQ(m->GetLastFeatureSound(), "Bonus/YarrowinSelectBackpack.ogg");
    // An opened backpack cannot be chosen again.
    EXPECT_EQ(m->FindBackpackAt(0.160156f + 2 * 0.0976563f + 0.04f, 0.9f), -1);
    // 750 ms of reveal and 1000 ms more, then the walk.
    driver.Frame(100);
    // 100 frames have to stay short of the 1750 ms in all, so this check holds only while a frame
    // lasts less than 17.5 ms.
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbReveal);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == V::ClimbWalk; }));
    EXPECT_EQ(m->GetStepsToMove(), 6);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() != V::ClimbWalk; }));
    EXPECT_EQ(m->GetClimberPosition(), 5);
    EXPECT_EQ(m->GetStepsToMove(), 0);
    // Position 5 lies between camps: an event.
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbEventPopup);
    EXPECT_GE(m->GetClimbEvent(), 1);
    EXPECT_LE(m->GetClimbEvent(), 5);
}

TEST(VideoSlotYarrowinClimbTest, ACampOnTheWayGivesAnotherPickAndTheWalkGoesOn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenClimb(driver);
    m->SetPicks(1);
    m->SetStage(V::ClimbWalk);
    // Four steps up from 7: two reach the camp at 9, where the walk halts with two left, and the
    // click on the pop-up lets those two run on to 11.
    m->SetClimber(7, 4, true);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() != V::ClimbWalk; }));
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbCampPopup);
    EXPECT_EQ(m->GetClimberPosition(), 9);
    EXPECT_EQ(m->GetStepsToMove(), 2);
    EXPECT_TRUE(m->IsCampReached(0));
    EXPECT_TRUE(m->IsCampShown(0));
    EXPECT_EQ(m->GetPopupIndex(), T::PopupBaseCamp);
    EXPECT_EQ(m->GetLastFeatureSound(), "Bonus/YarrowinBaseCamp.ogg");
    m->ReleaseClimb();
    EXPECT_EQ(m->GetBackpackPicks(), 2);
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbWalk);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() != V::ClimbWalk; }));
    EXPECT_EQ(m->GetClimberPosition(), 11);
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbEventPopup);
}

TEST(VideoSlotYarrowinClimbTest, ABackpackOfTenStopsOnTheFirstCampWithItsPopup) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenClimb(driver);
    m->SetStage(V::ClimbWalk);
    // -1 + 10 is exactly 9, so the last step and the camp fall together. The camp must win over
    // the event that a stop between camps would draw.
    m->SetClimber(-1, 10, true);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() != V::ClimbWalk; }));
    EXPECT_EQ(m->GetClimberPosition(), 9);
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbCampPopup);
    // No steps left: the click brings new backpacks with the extra pick.
    m->ReleaseClimb();
    // The walk was set directly, so none of the three opening picks was spent: 3 + 1 from the
    // camp.
    EXPECT_EQ(m->GetBackpackPicks(), 4);
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbNewBackpacks);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == V::ClimbChoose; }));
}

// The climber should land on from - steps, but never below the foot: 2 - 5 gives -1, not -3. The
// landing point then decides stageAfter: between camps another event comes up, while at the foot
// or on a camp already reached new backpacks come if picks are left, and the climb runs out of
// supplies if not.
struct HazardCase {
    const char* name;
    int from;
    int steps;
    int picks;
    int to;
    int stageAfter;
};

class YarrowinHazardTest : public ::testing::TestWithParam<HazardCase> {};

TEST_P(YarrowinHazardTest, SendsTheClimberDownItsSteps) {
    const HazardCase& c = GetParam();
    // The three hazards differ in name only as far as the walk goes, so every case must come out
    // the same for each.
    for (int32_t hazard : {T::EventAvalanche, T::EventBlizzard, T::EventRockslide}) {
        SCOPED_TRACE(hazard);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = OpenClimb(driver);
        // Camp k stands at k * 10 + 9. Those below the start are marked as reached, as they would
        // be after a real climb: from 12 that is camp 0 at 9, from 2 none. The fall from 12 to 9
        // thus meets a camp already used and goes straight to backpacks.
        for (int k = 0; k * 10 + 9 < c.from; ++k)
            m->SetCampReached(k, true);
        m->SetPicks(c.picks);
        m->SetStage(V::ClimbEventPopup);
        m->SetClimber(c.from, 0, true);
        // The prize of 77 is there to be ignored: were a hazard to pay it, the total checked below
        // would not stay 0.
        m->SetEvent(hazard, 77, c.steps);
        m->ReleaseClimb();
        EXPECT_EQ(m->GetFeatureStage(), V::ClimbWalk);
        EXPECT_FALSE(m->IsClimbingUp());
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() != V::ClimbWalk; }));
        EXPECT_EQ(m->GetClimberPosition(), c.to);
        EXPECT_EQ(m->GetFeatureStage(), c.stageAfter);
        EXPECT_EQ(m->BonusTotal(), 0) << "hazards pay nothing";
        if (c.stageAfter == V::ClimbOutOfSupplies) {
            EXPECT_EQ(m->GetLastFeatureSound(), "Bonus/YarrowinNoSupplies.ogg");
        }
    }
}

// The lambda puts each case's name into the test's name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Hazards, YarrowinHazardTest,
    ::testing::Values(HazardCase{"FiveAtTwelveToSeven", 12, 5, 2, 7, V::ClimbEventPopup},
                      HazardCase{"FiveAtTwoToTheFootThenBackpacks", 2, 5, 2, -1, V::ClimbNewBackpacks},
                      HazardCase{"FiveAtTwoToTheFootWithoutPicksEnds", 2, 5, 0, -1, V::ClimbOutOfSupplies},
                      HazardCase{"ThreeAtTwelveOntoCampZeroThenBackpacks", 12, 3, 1, 9, V::ClimbNewBackpacks}),
    [](const ::testing::TestParamInfo<HazardCase>& hazard) { return std::string(hazard.param.name); });

TEST(VideoSlotYarrowinClimbTest, EventsArePrizesOfOneToFiveTotalBetsOrHazardsOfOneToFiveSteps) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenClimb(driver, 2); // total bet 40
    // Indexed by event number 1..5, so slot 0 stays unused. The ASSERTs on the range come before
    // the count to keep the index inside the array.
    int counts[6] = {};
    for (int i = 0; i < 2000; ++i) {
        m->DrawClimbEvent();
        const int event = m->GetClimbEvent();
        ASSERT_GE(event, 1);
        ASSERT_LE(event, 5);
        ++counts[event];
        // Prize and steps are checked on every draw, hazards included, so both must be in range
        // whichever event came up.
        EXPECT_EQ(m->GetEventPrize() % 40, 0);
        EXPECT_GE(m->GetEventPrize(), 40);
        EXPECT_LE(m->GetEventPrize(), 200);
        EXPECT_GE(m->GetEventSteps(), 1);
        EXPECT_LE(m->GetEventSteps(), 5);
        EXPECT_EQ(m->GetPopupIndex(), T::EventPopup(event));
    }
    // 40 % prizes, 40 % prizes with steps, 20 % hazards.
    EXPECT_NEAR(counts[T::EventPrize], 800, 90);
    // With 2000 draws the standard deviation is about 22 for a 40 % share and 18 for a 20 % one,
    // so the margins of 90 and 70 leave roughly four deviations each way.
    EXPECT_NEAR(counts[T::EventPrizeAdvance], 800, 90);
    EXPECT_NEAR(counts[T::EventAvalanche] + counts[T::EventBlizzard] + counts[T::EventRockslide], 400, 70);
    EXPECT_GT(counts[T::EventAvalanche], 0);
    EXPECT_GT(counts[T::EventBlizzard], 0);
    EXPECT_GT(counts[T::EventRockslide], 0);
    // The credits sound by the prize in total bets.
    EXPECT_EQ(T::CreditsSoundFor(40, 40), 1);
    EXPECT_EQ(T::CreditsSoundFor(80, 40), 2);
    // The division rounds down: 159 / 40 is still 3, and 160 is the first to give 4.
    EXPECT_EQ(T::CreditsSoundFor(159, 40), 3);
    EXPECT_EQ(T::CreditsSoundFor(160, 40), 4);
    EXPECT_EQ(T::CreditsSoundFor(200, 40), 5);
}

TEST(VideoSlotYarrowinClimbTest, APrizeAddsToTheTotalAndAPrizeWithStepsClimbsOn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenClimb(driver);
    m->SetStage(V::ClimbEventPopup);
    m->SetClimber(13, 0, true);
    m->SetEvent(T::EventPrizeAdvance, 60, 3);
    m->ReleaseClimb();
    EXPECT_EQ(m->BonusTotal(), 60);
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbWalk);
    EXPECT_TRUE(m->IsClimbingUp());
    EXPECT_EQ(m->GetStepsToMove(), 3);
    // Putting the stage back drops the walk just begun, so the next event is played without its
    // three steps being taken.
    m->SetStage(V::ClimbEventPopup);
    // The 2 steps given here must not be walked: a plain prize goes to the backpacks, whatever its
    // step count.
    m->SetEvent(T::EventPrize, 40, 2);
    m->ReleaseClimb();
    EXPECT_EQ(m->BonusTotal(), 100);
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbNewBackpacks);
    // The event is not set again, so the same prize of 40 is paid once more, 100 + 40 = 140, this
    // time with no picks left.
    m->SetStage(V::ClimbEventPopup);
    m->SetPicks(0);
    m->ReleaseClimb();
    EXPECT_EQ(m->BonusTotal(), 140);
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbOutOfSupplies);
}

TEST(VideoSlotYarrowinClimbTest, TheSummitEndsTheClimbWithItsWinPaidWithTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenClimb(driver);
    // The nine camps at 9, 19, ... 89 count as reached, as they would for a climber at 97.
    for (int k = 0; k < 9; ++k)
        m->SetCampReached(k, true);
    m->SetStage(V::ClimbWalk);
    // 97 + 4 would be 101. The walk must stop at 99 and drop the two steps left over.
    m->SetClimber(97, 4, true);
    m->SetBonusTotal(250);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() != V::ClimbWalk; }));
    EXPECT_EQ(m->GetClimberPosition(), 99);
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbSummit);
    // A click before the pop-up has faded in does nothing.
    m->ReleaseClimb();
    EXPECT_EQ(m->GetFeatureStage(), V::ClimbSummit);
    driver.Frame(40);
    m->ReleaseClimb();
    EXPECT_EQ(m->GetFeatureStage(), V::StageIdle);
    // "Bonus Paid:" goes in with the spin's evaluation.
    ASSERT_FALSE(m->Wins().empty());
    EXPECT_EQ(m->Wins()[0].text, "Bonus Paid:250");
    EXPECT_EQ(m->Wins()[0].amount, 250);
    EXPECT_EQ(m->PendingWin(), 250);
    const std::vector<uint8_t> session = m->SessionBytes();
    // In the block at 88 the first 32 bits read 1 after one climb, and the win is the 64-bit value
    // at 104.
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 104), 250u);
}

TEST(VideoSlotYarrowinClimbTest, AClimbThatEndsWithNothingStillRecordsItsRound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenClimb(driver);
    m->SetStage(V::ClimbOutOfSupplies);
    m->ReleaseClimb();
    EXPECT_EQ(m->GetFeatureStage(), V::StageIdle);
    // A win of 0 still has to leave a record, or Wins()[0] would not exist.
    ASSERT_FALSE(m->Wins().empty());
    EXPECT_EQ(m->Wins()[0].text, "Bonus Paid:0");
    EXPECT_EQ(LittleEndian::Get32(m->SessionBytes(), 88), 1u);
}

// Whole climbs played by clicks (the first unopened backpack each time): the win is the sum of the
// prizes the event pop-ups showed, and the round goes to the block at 88.
TEST(VideoSlotYarrowinClimbTest, AWholeClimbPaysThePrizesItsPopupsShowed) {
    for (uint32_t seed : {11u, 12u, 13u, 14u, 15u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        auto* m = OpenClimb(driver, 3); // total bet 60
        int64_t ledger = 0;
        int clicks = 0;
        // Clicks that lead nowhere stop at 500, and the ASSERT after the loop then fails.
        while (m->GetFeatureStage() != V::StageIdle && clicks < 500) {
            const int stage = m->GetFeatureStage();
            if (stage == V::ClimbIntro || stage == V::ClimbChoose) {
                // The search relies on at least one backpack being closed whenever these two
                // stages are up.
                int pick = 0;
                while (m->IsBackpackOpened(pick))
                    ++pick;
                m->PointAtBackpack(pick);
                m->ReleaseClimb();
                ++clicks;
                m->PointAway();
            } else if (stage == V::ClimbEventPopup) {
                // The prize is read before the release, since the click books it and moves the
                // climb on. Hazards carry a prize value too, so they are left out of the ledger.
                if (m->GetClimbEvent() == T::EventPrize || m->GetClimbEvent() == T::EventPrizeAdvance) {
                    EXPECT_EQ(m->GetEventPrize() % 60, 0);
                    ledger += m->GetEventPrize();
                }
                m->ReleaseClimb();
                ++clicks;
            } else if (stage == V::ClimbCampPopup) {
                m->ReleaseClimb();
                ++clicks;
            } else if (stage == V::ClimbOutOfSupplies || stage == V::ClimbSummit) {
                // The closing pop-up takes no click until it has faded in, so frames are run
                // first.
                driver.Frame(40);
                m->ReleaseClimb();
                ++clicks;
            } else {
                // The remaining stages, such as the reveal and the walk, move on with time and
                // need no click.
                driver.Frame();
            }
        }
        ASSERT_EQ(m->GetFeatureStage(), V::StageIdle);
        ASSERT_FALSE(m->Wins().empty());
        EXPECT_EQ(m->Wins()[0].amount, ledger);
        EXPECT_EQ(LittleEndian::Get64(m->SessionBytes(), 104), static_cast<uint64_t>(ledger));
    }
}
