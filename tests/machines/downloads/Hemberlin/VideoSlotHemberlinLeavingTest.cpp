// Leaving the Hemberlin photo bonus at each of its steps, against a ledger worked apart from the code:
// the photos taken are kept, a bought tip is applied, a photo under way is collected, and the
// exposures left are shot at the first places not visited, in the map's order; the round is paid
// once into the balance with the spin that won it and recorded once in the block at 88.
//   Real World, 1 credit on 25 lines (total bet 25), the reels showing a window that pays nothing.
//   The board, set by hand: the ranks Lornette 4, Zirra 1, Dorv 2, Tulvic 3; place l holds celebrity
//   l % 4 at level l % 4, so the places pay (total bets) 1, 2, 6, 12, 1, 2, 6, 12, 1, 2, 6, 12, 1, 2, 6;
//   a tip, where bought, puts Lornette at level 3 (20) on place 2.
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Hemberlin/HemberlinProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace HemberlinTesting;

namespace {

struct LeaveCase {
    const char* name;
    // Puts the machine (its round open at the welcome with the board set, unless the case leaves while
    // the trigger shows) in the step to leave at.
    std::function<void(HeadlessMachineDriver&, HemberlinProbe&)> setUp;
    // The round's total by the ledger, in total bets; -1 when the round's own draws decide the board.
    int totalBets;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

void SetBoard(HemberlinProbe& m) {
    m.SetRanks(4, 1, 2, 3);
    for (int l = 0; l < 15; ++l)
        m.SetLocation(l, l % 4, l % 4);
    m.SetTip(2, 0, 3);
}

void Open(HeadlessMachineDriver&, HemberlinProbe& m) {
    m.EnterBonus();
    SetBoard(m);
}

void ClickWelcome(HeadlessMachineDriver& driver, HemberlinProbe& m) {
    Open(driver, m);
    m.SettleAndClick(driver);
}

void DeclineTip(HeadlessMachineDriver& driver, HemberlinProbe& m) {
    ClickWelcome(driver, m);
    m.PointAtNo();
    m.SettleAndClick(driver);
}

// Shot, developed and collected by clicks.
void ShootAndCollect(HeadlessMachineDriver& driver, HemberlinProbe& m, int location) {
    m.FinishFades(driver);
    m.PointAtLocation(location);
    m.Release();
    m.DevelopPhoto(driver);
    m.SettleAndClick(driver);
}

void ShootFive(HeadlessMachineDriver& driver, HemberlinProbe& m) {
    DeclineTip(driver, m);
    for (int l : {3, 7, 11, 2, 6})
        ShootAndCollect(driver, m, l);
}

class HemberlinLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(HemberlinLeavingTest, PaysWhatTheRoundHoldsOnceAndRecordsIt) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HemberlinProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 25);
    m->MarkCarpetApplied();
    c.setUp(driver, *m);
    driver.Leave();

    std::vector<uint8_t> record(H::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(H::GameId, driver.PlayerId(), record.data(), H::StatsRecordSize, false),
              H::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    const int64_t total = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), total);
    if (c.totalBets >= 0) {
        EXPECT_EQ(total, c.totalBets * 25);
    } else {
        EXPECT_GE(total, 5 * 25) << "every photo pays at least the total bet";
    }
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + total * cents) << "the round paid once";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, HemberlinLeavingTest,
    ::testing::Values(
        LeaveCase{"trigger shown", [](HeadlessMachineDriver&, HemberlinProbe& m) { m.SetPhase(PhaseBonusGameTriggered); },
                  -1},
        LeaveCase{"transition",
                  [](HeadlessMachineDriver&, HemberlinProbe& m) {
                      m.SetPhase(PhaseBonusGameTriggered);
                      m.SetState(H::PhotoBonusTransition);
                  },
                  -1},
        // Places 0..4: 1 + 2 + 6 + 12 + 1.
        LeaveCase{"welcome", Open, 22},
        LeaveCase{"tip offer", ClickWelcome, 22},
        // The tip bought: three shots at places 0..2, the tip's 20 on place 2: 1 + 2 + 20.
        LeaveCase{"tip reveal",
                  [](HeadlessMachineDriver& driver, HemberlinProbe& m) {
                      ClickWelcome(driver, m);
                      m.PointAtYes();
                      m.SettleAndClick(driver);
                  },
                  23},
        // Places 7 and 9 shot (12 + 2), then 0..2 (1 + 2 + 6).
        LeaveCase{"choosing after two photos",
                  [](HeadlessMachineDriver& driver, HemberlinProbe& m) {
                      DeclineTip(driver, m);
                      ShootAndCollect(driver, m, 7);
                      ShootAndCollect(driver, m, 9);
                  },
                  23},
        // Place 7 developing (12), then 0..3 (1 + 2 + 6 + 12).
        LeaveCase{"photo developing",
                  [](HeadlessMachineDriver& driver, HemberlinProbe& m) {
                      DeclineTip(driver, m);
                      m.FinishFades(driver);
                      m.PointAtLocation(7);
                      m.Release();
                  },
                  33},
        // Places 3, 7, 11, 2, 6: 12 + 12 + 12 + 6 + 6.
        LeaveCase{"final total", ShootFive, 48},
        LeaveCase{"way back to the reels",
                  [](HeadlessMachineDriver& driver, HemberlinProbe& m) {
                      ShootFive(driver, m);
                      m.SettleAndClick(driver);
                  },
                  48}),
    CaseNameOf<LeaveCase>);

} // namespace
