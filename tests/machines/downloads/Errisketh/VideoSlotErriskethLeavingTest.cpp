// Leaving the Errisketh machine in the middle of its features, against ledgers worked apart from the
// code: the locker bonus pays what it holds (the lockers opened, a door under way, the tokens in flight,
// the picks left made on the first unopened lockers) once into the balance with the spin that won it and
// records it once in the block at 88; the rampage makes its throws at once and the spin's lines are paid
// through its wild cells, once.
//   Real World, 1 credit on 20 lines (total bet 20).
//   The lockers' deal, set by hand: lockers 1, 3, 5 and 7 hold nerds 1 to 4 worth 6, 8, 10 and 15 total
//   bets; lockers 0, 2, 4, 6, 8 and 9 prizes worth 1, 2, 3, 4, 2 and 1.
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Errisketh/ErriskethProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace ErriskethTesting;

namespace {

struct LeaveCase {
    const char* name;
    // Puts the bonus (open at the directions, its deal set) in the step to leave at; returns the round's
    // total by the ledger in credits, -1 when the round's own draws decide it.
    std::function<int64_t(ErriskethProbe&)> setUp;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

void Open(ErriskethProbe& m) {
    m.OpenBonus();
    m.SetDeal(LockerContents, LockerValues);
    m.PointAway();
}

void Picking(ErriskethProbe& m) {
    Open(m);
    m.Release();
}

// Runs the frames until the door of `locker` shows `frame`.
void RunDoorTo(ErriskethProbe& m, int locker, int frame) {
    for (int i = 0; i < 2000 && m.GetLockerFrame(locker) < frame; ++i) {
        Platform::AdvanceTestClock(20);
        m.UpdateBonus();
    }
}

class ErriskethLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(ErriskethLeavingTest, PaysWhatTheLockerBonusHoldsOnceAndRecordsIt) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<ErriskethProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    ErriskethProbe::Window w = Quiet;
    w[0][1] = N1;
    w[1][2] = N2;
    w[2][3] = N3;
    m->SetWindow(w);
    m->SetBetAndLines(1, 20);
    const int64_t expected = c.setUp(*m);
    driver.Leave();

    std::vector<uint8_t> record(E::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(E::GameId, driver.PlayerId(), record.data(), E::StatsRecordSize, false),
              E::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    const int64_t total = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), total);
    if (expected >= 0) {
        EXPECT_EQ(total, expected);
    } else {
        EXPECT_GE(total, 3 * 20) << "three prizes at least";
    }
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + total * cents) << "the round paid once";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ErriskethLeavingTest,
    ::testing::Values(
        // The round opens with its own deal and is played at once.
        LeaveCase{"trigger shown",
                  [](ErriskethProbe& m) -> int64_t {
                      m.SetPhase(PhaseBonusGameTriggered);
                      return -1;
                  }},
        // Lockers 0..4 in order: 1 + 6 + 2 + 8 + 3 (the third prize ends it): 20 total bets.
        LeaveCase{"directions",
                  [](ErriskethProbe& m) -> int64_t {
                      Open(m);
                      return 20 * 20;
                  }},
        // Clicked 7 (15) and 9 (1); then 0 (1), 1 (6), 2 (2): 25 total bets.
        LeaveCase{"picking after two lockers",
                  [](ErriskethProbe& m) -> int64_t {
                      Picking(m);
                      m.PickLocker(7);
                      m.PickLocker(9);
                      return 25 * 20;
                  }},
        // Locker 5 (10) opening before its value shows; then 0..4: 10 + 1 + 6 + 2 + 8 + 3 = 30.
        LeaveCase{"door opening",
                  [](ErriskethProbe& m) -> int64_t {
                      Picking(m);
                      m.PointAtLocker(5);
                      m.Release();
                      RunDoorTo(m, 5, 10);
                      return 30 * 20;
                  }},
        // The same with locker 5's value on its way to the total.
        LeaveCase{"token in flight",
                  [](ErriskethProbe& m) -> int64_t {
                      Picking(m);
                      m.PointAtLocker(5);
                      m.Release();
                      RunDoorTo(m, 5, 16);
                      EXPECT_EQ(m.GetCreditTokenCount(), 1u);
                      return 30 * 20;
                  }},
        // Prizes 0, 2 and 4 clicked (1 + 2 + 3): the rest revealing, 6 total bets.
        LeaveCase{"revealing",
                  [](ErriskethProbe& m) -> int64_t {
                      Picking(m);
                      for (int locker : {0, 2, 4})
                          m.PickLocker(locker);
                      EXPECT_EQ(m.GetFeatureState(), E::LockerRevealing);
                      return 6 * 20;
                  }},
        LeaveCase{"end box",
                  [](ErriskethProbe& m) -> int64_t {
                      Picking(m);
                      for (int locker : {0, 2, 4})
                          m.PickLocker(locker);
                      EXPECT_TRUE(m.RunBonusUntil(E::LockerEndBox));
                      return 6 * 20;
                  }},
        // The four nerds (6 + 8 + 10 + 15 = 39 total bets) times the multiplier the end box drew.
        LeaveCase{"end box with every nerd rescued",
                  [](ErriskethProbe& m) -> int64_t {
                      Picking(m);
                      for (int locker : {1, 3, 5, 7})
                          m.PickLocker(locker);
                      EXPECT_TRUE(m.RunBonusUntil(E::LockerEndBox));
                      return 39 * 20 * m.GetBonusMultiplier();
                  }}),
    CaseNameOf<LeaveCase>);

// Errisketh in row 2 of reel 1 and nerd 1 in row 2 of reel 2, thrown onto row 1 of reel 3 (set by hand):
// the spin pays 860 at 1 credit on 20 lines through the three wild cells (the window of the rampage
// tests), once, when the player leaves while Errisketh is on his way.
TEST(VideoSlotErriskethLeavingTest, LeavingDuringTheRampagePaysTheLinesThroughItsWildsOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<ErriskethProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow({{{Apple, Bell, Books, Bus, Dodge}, {Er, N1, Bell, Bell, Bell}, {Bus, Dodge, Sign, Principal, Apple}}});
    m->SetBetAndLines(1, 20);
    m->OpenRampage();
    m->SetLanding(1, 2, 2, 1);
    for (int i = 0; i < 5; ++i) {
        Platform::AdvanceTestClock(20);
        m->UpdateRampage();
    }
    ASSERT_EQ(m->GetScreen(), ScreenInGameBonus);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + 860 * cents);
}

// A spin lands developer outcome 4's stops (Errisketh and nerd 2 in row 1; row 3 five Books, 125) and
// the player leaves while the rampage's trigger shows: the landing is drawn then, the throws are made at
// once and the spin is paid with the three wild cells. The spin's pay for each landing cell, worked from
// the pay table by hand:
//   window  Er  Bus  N2  Bus  Bus / Apple Bell Apple Bell Bell / Books x5; wilds (1,1) and (3,1) plus:
//   (1,2) 1075  (1,3) 725  (2,1) 625  (2,2) 675  (2,3) 735  (3,2) 1120  (3,3) 725
//   (4,1) 575   (4,2) 575  (4,3) 575  (5,1) 900  (5,2) 575  (5,3) 575      [(reel, row) from 1]
TEST(VideoSlotErriskethLeavingTest, LeavingWhileTheRampageTriggerShowsPaysTheSpinWithItsWilds) {
    const std::map<std::pair<int, int>, int64_t> pays = {
        {{0, 2}, 1075}, {{0, 3}, 725}, {{1, 1}, 625}, {{1, 2}, 675}, {{1, 3}, 735}, {{2, 2}, 1120}, {{2, 3}, 725},
        {{3, 1}, 575},  {{3, 2}, 575}, {{3, 3}, 575}, {{4, 1}, 900}, {{4, 2}, 575}, {{4, 3}, 575}};
    for (uint32_t seed : {3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<ErriskethProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("50"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 20);
        m->LandNextSpinsOn({3, 0, 3, 0, 0});
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 20000 && m->Phase() != PhaseInGameBonusTriggered; ++i)
            driver.Frame();
        ASSERT_EQ(m->Phase(), PhaseInGameBonusTriggered);
        // The landing the leave draws: two idle-movie draws, then reel and row until a free cell.
        SeedRandom(seed);
        RandomUInt32();
        RandomUInt32();
        int reel = 0, row = 0;
        do {
            reel = static_cast<int>(RandomUInt32() % 5);
            row = static_cast<int>(RandomUInt32() % 4 + 1);
        } while (row == 4 || (reel == 0 && row == 1) || (reel == 2 && row == 1));
        SeedRandom(seed);
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (pays.at({reel, row}) - 20) * cents);
    }
}

} // namespace
