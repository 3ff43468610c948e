// Leaving the Revereraz machine at each step of its features, against a ledger worked apart from the
// code: what the player has won or decided is paid once into the balance and the bonus is recorded
// once as a round in the block at 88.
//   The haunted-house bonus at 1 credit on 20 lines (a total bet of 20), the reels showing a window that
//   pays nothing. The generator is seeded just before the step, and the test's own generator works out
//   the draws the rest of the bonus makes when it is played at once: the window (the first when none is
//   chosen), the floor, and for each pick left on the floor's first object its level, roll, 21
//   multipliers and reaction take; a pick made and not yet paid is paid whole on its own object.
//   The ghosts: every reel at stop 0 of the Real World with reel 1 stop 1 and reel 5 stop 0 haunted pays
//   2585 a credit with both ghosts wild (see the ghosts' test).
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Revereraz/RevererazProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace RevererazTesting;
using V = VideoSlotRevereraz;

namespace {

constexpr int64_t TotalBet = 20;
constexpr uint32_t Seed = 4242;

// Sets the bonus up to the step; returns the ledger of what leaving then pays.
using Steps = std::function<int64_t(HeadlessMachineDriver&, RevererazProbe&)>;

struct LeaveCase {
    const char* name;
    Steps setUp;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// On the floor after window 4, the generator seeded.
int64_t OnTheFloor(RevererazProbe& m, std::mt19937& hand) {
    m.OpenBonus();
    SeedRandom(Seed);
    hand.seed(Seed);
    m.ClickWindow(4);
    const int floor = static_cast<int>(hand() % 3);
    EXPECT_EQ(m.GetHouseFloor(), floor);
    m.Release();
    return floor;
}

// On the floor, object 2 picked: its scare and the picks left.
int64_t PickedObject2(RevererazProbe& m) {
    std::mt19937 hand;
    const int floor = static_cast<int>(OnTheFloor(m, hand));
    const int picks = m.GetPicksLeft();
    m.ClickObject(2);
    const int level = static_cast<int>(hand() % 5);
    return HandScare(hand, level, floor, 2, TotalBet) + HandPicksOnObject0(hand, picks - 1, floor, TotalBet);
}

} // namespace

class RevererazLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(RevererazLeavingTest, PaysWhatTheBonusHoldsOnceAndRecordsTheRound) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<RevererazProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 20);
    const int64_t won = c.setUp(driver, *m);
    EXPECT_GT(won, 0);
    driver.Leave();
    EXPECT_EQ(m->GetFeatureState(), 0);
    EXPECT_EQ(m->GetCredits(), 0);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + won * cents) << "the bonus paid once";
    const std::vector<uint8_t> record = ReadRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), won);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), won);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RevererazLeavingTest,
    ::testing::Values(LeaveCase{"TriggerShowing",
                                [](HeadlessMachineDriver&, RevererazProbe& m) {
                                    m.SetPhase(PhaseBonusGameTriggered);
                                    SeedRandom(Seed);
                                    std::mt19937 hand(Seed);
                                    int picks[9];
                                    for (int& p : picks)
                                        p = static_cast<int>(hand() & 3) + 2;
                                    const int floor = static_cast<int>(hand() % 3);
                                    return HandPicksOnObject0(hand, picks[0], floor, TotalBet);
                                }},
                      LeaveCase{"WindowChoice",
                                [](HeadlessMachineDriver&, RevererazProbe& m) {
                                    m.OpenBonus();
                                    SeedRandom(Seed);
                                    std::mt19937 hand(Seed);
                                    const int floor = static_cast<int>(hand() % 3);
                                    return HandPicksOnObject0(hand, m.GetWindowPicks(0), floor, TotalBet);
                                }},
                      LeaveCase{"NumbersShown",
                                [](HeadlessMachineDriver&, RevererazProbe& m) {
                                    m.OpenBonus();
                                    SeedRandom(Seed);
                                    std::mt19937 hand(Seed);
                                    m.ClickWindow(4);
                                    const int floor = static_cast<int>(hand() % 3);
                                    return HandPicksOnObject0(hand, m.GetWindowPicks(4), floor, TotalBet);
                                }},
                      LeaveCase{"FloorBeforeTheFirstPick",
                                [](HeadlessMachineDriver&, RevererazProbe& m) {
                                    std::mt19937 hand;
                                    const int floor = static_cast<int>(OnTheFloor(m, hand));
                                    return HandPicksOnObject0(hand, m.GetPicksLeft(), floor, TotalBet);
                                }},
                      LeaveCase{"PickBeforeItsReaction",
                                [](HeadlessMachineDriver&, RevererazProbe& m) { return PickedObject2(m); }},
                      LeaveCase{"Reacting",
                                [](HeadlessMachineDriver&, RevererazProbe& m) {
                                    const int64_t won = PickedObject2(m);
                                    m.Age(1001);
                                    m.UpdateBonus();
                                    EXPECT_TRUE(m.IsReacting());
                                    return won;
                                }},
                      LeaveCase{"PrizeFading",
                                [](HeadlessMachineDriver&, RevererazProbe& m) {
                                    const int64_t won = PickedObject2(m);
                                    m.Age(1001);
                                    m.UpdateBonus();
                                    m.Age(3001);
                                    m.UpdateBonus();
                                    EXPECT_TRUE(m.IsPrizeShown());
                                    return won;
                                }},
                      LeaveCase{"FinalScreen",
                                [](HeadlessMachineDriver&, RevererazProbe& m) {
                                    m.OpenBonus();
                                    m.ClickWindow(1);
                                    m.Release();
                                    m.SetPicksLeft(0);
                                    m.SetBonusTotal(333);
                                    m.SetFeatureState(V::FeatureStateFinal);
                                    return int64_t{333};
                                }}));

// Leaving while the ghosts show: the ghosts still to come turn wild at once and the free spin pays with
// them, once.
TEST(RevererazGhostLeavingTest, LeavingDuringTheGhostsPaysTheSpinWithEveryGhostWild) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(RealWorld));
    auto* m = driver.Start<RevererazProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(0);
    RevererazProbe::ClearHaunted();
    m->ShowStops({0, 0, 0, 0, 0});
    RevererazProbe::SetHaunted(0, 1, true);
    RevererazProbe::SetHaunted(4, 0, true);
    m->EnterGhosts();
    ASSERT_EQ(m->Screen(), ScreenInGameBonus);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + 2585 * cents);
}

// Leaving with a free spin left whose stops (Real World 3, 0, 3, 0, 3: Bo St Bo St Bo / Ra Lo Ra Lo Ra /
// Ha Ca Ha Ca Ha, no line and no scatter pays) open the bonus: the spin is played at once, its bonus
// with it, recorded once and paid once with the round.
TEST(RevererazGhostLeavingTest, AFreeSpinPlayedAtOnceThatOpensTheBonusPaysItOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(RealWorld));
    auto* m = driver.Start<RevererazProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    m->SetWindow(Quiet);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(1);
    m->SetPhase(PhaseShowingWin);
    m->QueueStops({3, 0, 3, 0, 3});
    driver.Leave();
    EXPECT_EQ(m->GetFeatureState(), 0);
    const std::vector<uint8_t> record = ReadRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    const int64_t won = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    EXPECT_GE(won, 2 * 20);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + won * cents) << "the bonus paid once";
}
