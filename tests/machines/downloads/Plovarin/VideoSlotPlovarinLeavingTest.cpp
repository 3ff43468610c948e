// Leaving the Plovarin bonus at each of its states: the bonus is played on at once as the developer's
// insta-spin plays it (each pick left finds a difference of its round not found yet, drawn from the
// generator) and paid once into the balance with the spin that won it, recorded once as a bonus game in
// the block at 88. It pays exactly what the insta-spin pays from the same moment and seed, and lies in
// a ledger worked apart from the code: the finds made so far at the round's multiple of the total bet (a
// label still in the air included), plus what the picks left pay at the least (each round's advance
// difference found last) and at the most (found first).
//   Real World, 1 credit on 20 lines (total bet 20), the reels showing a window that pays nothing.
#include "machines/downloads/Plovarin/VideoSlotPlovarin.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Plovarin/PlovarinBonusPlay.h"
#include "tests/machines/downloads/Plovarin/PlovarinProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using P = VideoSlotPlovarin;
using namespace PlovarinTesting;

struct LeaveCase {
    const char* name;
    // Puts the machine in the state to leave at (the bonus open, unless the case leaves while the
    // trigger shows).
    std::function<void(PlovarinProbe&)> setUp;
    int64_t held; // by hand: finds x the round's multiple x 20
    int64_t least; // by hand: the picks left, the advance difference of each round found last
    int64_t most;  // ... found first
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class PlovarinLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

// What the developer's insta-spin pays for the bonus when switched on where the case leaves it.
int64_t PaidByTheInstaSpin(const LeaveCase& c) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PlovarinProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    SeedRandom(2026);
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 20);
    c.setUp(*m);
    m->SetInstant(true);
    for (int f = 0; f < 2000 && (m->GetPhase() == PhaseBonusGameTriggered || m->GetBonusState() != P::BonusIdle); ++f)
        driver.Frame();
    EXPECT_EQ(m->GetBonusState(), P::BonusIdle);
    return m->GetBonusGameTotal();
}

TEST_P(PlovarinLeavingTest, PlaysTheBonusOnAndPaysItOnceAndRecordsTheGame) {
    const LeaveCase& c = GetParam();
    const int64_t won = PaidByTheInstaSpin(c);
    EXPECT_GE(won, c.held + c.least);
    EXPECT_LE(won, c.held + c.most);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PlovarinProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    SeedRandom(2026);
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 20);
    c.setUp(*m);
    driver.Leave();

    EXPECT_EQ(m->GetBonusState(), P::BonusIdle);
    EXPECT_EQ(m->GetCredits(), 0);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + won * cents) << "the bonus paid once";
    std::vector<uint8_t> record(P::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(P::GameId, driver.PlayerId(), record.data(), P::StatsRecordSize, false),
              P::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one bonus game";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), won);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), won);
}

void Started(PlovarinProbe& m) {
    OpenAndStart(m);
}

// Ten picks from the first round: the advance difference of rounds 1 and 2 found last (5 + 10 total
// bets) at the least; found first in every round, the tenth's paying 1000, at the most (1188).
constexpr int64_t TenPicksLeast = 15 * 20;
constexpr int64_t TenPicksMost = 1188 * 20;

INSTANTIATE_TEST_SUITE_P(States, PlovarinLeavingTest,
                         ::testing::Values(LeaveCase{"trigger shown",
                                                     [](PlovarinProbe& m) { m.SetPhase(PhaseBonusGameTriggered); }, 0,
                                                     TenPicksLeast, TenPicksMost},
                                           LeaveCase{"intro", [](PlovarinProbe& m) { m.EnterBonus(); }, 0, TenPicksLeast,
                                                     TenPicksMost},
                                           LeaveCase{"waiting for the first click",
                                                     [](PlovarinProbe& m) {
                                                         m.EnterBonus();
                                                         m.Tick();
                                                     },
                                                     0, TenPicksLeast, TenPicksMost},
                                           LeaveCase{"picking after two finds",
                                                     [](PlovarinProbe& m) {
                                                         Started(m);
                                                         m.SetRoundIndex(1); // 2 total bets a find
                                                         FindAndLand(m, m.PlainDifferences()[0]);
                                                         FindAndLand(m, m.PlainDifferences()[1]);
                                                     },
                                                     // 3 more in round 2 and 5 in round 3 at the least;
                                                     // rounds 2 to 9 on one pick each at the most.
                                                     80, 420, 3740},
                                           LeaveCase{"a label in the air",
                                                     [](PlovarinProbe& m) {
                                                         Started(m);
                                                         m.SetRoundIndex(4); // 7 total bets a find
                                                         FindAndLand(m, m.PlainDifferences()[0]);
                                                         m.ClickDifference(m.PlainDifferences()[1]);
                                                         m.RunFor(200);
                                                     },
                                                     // 3 more in round 5 and 5 in round 6 at the least;
                                                     // rounds 5 to 9 on one pick each, then two finds and the
                                                     // advance difference (1000) of round 10 at the most.
                                                     280, 1420, 33540},
                                           LeaveCase{"round won",
                                                     [](PlovarinProbe& m) {
                                                         Started(m);
                                                         FindAndLand(m, m.PlainDifferences()[0]);
                                                         FindAndLand(m, m.AdvanceDifference());
                                                     },
                                                     // 5 in round 2 and 3 in round 3 at the least; rounds 2 to
                                                     // 9 on one pick each at the most.
                                                     40, 380, 3740},
                                           LeaveCase{"bonus complete",
                                                     [](PlovarinProbe& m) {
                                                         Started(m);
                                                         m.SetRoundIndex(2);
                                                         m.SetPicksLeft(1);
                                                         FindAndLand(m, m.AdvanceDifference());
                                                     },
                                                     60, 0, 0},
                                           LeaveCase{"outro",
                                                     [](PlovarinProbe& m) {
                                                         Started(m);
                                                         m.SetRoundIndex(9);
                                                         FindAndLand(m, m.AdvanceDifference());
                                                         m.RunFor(600);
                                                         m.Release();
                                                     },
                                                     20000, 0, 0}));

// The developer's insta-spin plays the picks left: with one left after a find in the first round, it
// finds another difference of that round (1 total bet whichever it is).
TEST(PlovarinLeavingTest, TheDevelopersInstaSpinPlaysThePicksLeft) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PlovarinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    SeedRandom(9);
    OpenAndStart(*m);
    FindAndLand(*m, m->PlainDifferences()[0]);
    m->SetPicksLeft(1);
    m->SetInstant(true);
    m->Tick();
    EXPECT_EQ(m->GetBonusState(), P::BonusIdle);
    EXPECT_EQ(m->PendingWin(), 40);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().back().text, "Bonus Paid:40");
}

} // namespace
