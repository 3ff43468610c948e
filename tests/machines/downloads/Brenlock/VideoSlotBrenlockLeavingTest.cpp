// Leaving the Brenlock drilling bonus at each of its steps, against a ledger worked apart from the code:
// what the bonus holds when the player leaves is paid once into the balance with the spin that won it,
// and recorded once as a round in the block at 88. What the player has not chosen yet is chosen as the
// developer's insta-spin chooses it: bit A at each pick; the turns run on a clock of their own; the final
// pumping is drained at once.
//   Real World, 1 credit on 9 lines, the reels showing three Bonus symbols on line 1 and nothing else
// paid. The player's rig is at the reservoir (383 drilled) and the reservoir holds 25 credits: whether
// the rig already pumps or strikes oil on its next drilling frame, it pumps all 25 before a rival, 383
// pixels above it at the top, can drill down (at most 1.28 x 30 pixels a second): 408 in all.
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Brenlock/BrenlockProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace BrenlockTesting;

namespace BrenlockTesting {

struct BrenlockLeaveCase {
    const char* name;
    // Puts the machine (its bonus open, the rigs and the reservoir set) in the step to leave at.
    std::function<void(BrenlockProbe&)> setUp;
    int64_t prize; // worked by hand, credits at 1 a line
};

inline void PrintTo(const BrenlockLeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// The bonus open, the player's rig at the reservoir not yet pumping, 25 credits of oil.
inline void OpenAtTheReservoir(BrenlockProbe& m) {
    ASSERT_TRUE(m.TriggerAndEnterBonus());
    m.SetRigDepth(V::PlayerRig, V::Reservoir);
    m.SetOil(25, 25);
}

inline void PickedAtTheReservoir(BrenlockProbe& m) {
    OpenAtTheReservoir(m);
    m.ClickNowhere();
    m.ClickBit(2);
    ASSERT_EQ(m.GetBonusState(), VB::DrillBitChosen);
}

} // namespace BrenlockTesting

class BrenlockLeavingTest : public ::testing::TestWithParam<BrenlockLeaveCase> {};

TEST_P(BrenlockLeavingTest, PaysWhatTheBonusHoldsOnceAndRecordsTheRound) {
    const BrenlockLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BrenlockProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(BonusRunOnLineOne(3));
    m->SetBetAndLines(1, 9);
    c.setUp(*m);
    if (::testing::Test::HasFatalFailure()) return;
    driver.Leave();

    const std::vector<uint8_t> record = ReadBrenlockRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    const int64_t recorded = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), recorded);
    if (c.prize >= 0) {
        EXPECT_EQ(recorded, c.prize);
    }
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + recorded * cents) << "the bonus paid once";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, BrenlockLeavingTest,
    ::testing::Values(
        // The trigger on show: the bonus opens with a reservoir and bits drawn and is played at once; its
        // win is whatever that play earns (-1), paid as recorded.
        BrenlockLeaveCase{"trigger shown",
                          [](BrenlockProbe& m) {
                              ASSERT_TRUE(m.CheckBonusGameTrigger());
                              m.SetPhase(PhaseBonusGameTriggered);
                          },
                          -1},
        BrenlockLeaveCase{"instructions", [](BrenlockProbe& m) { OpenAtTheReservoir(m); }, 408},
        BrenlockLeaveCase{"choosing a bit",
                          [](BrenlockProbe& m) {
                              OpenAtTheReservoir(m);
                              m.ClickNowhere();
                              ASSERT_EQ(m.GetBonusState(), VB::DrillChooseBit);
                          },
                          408},
        BrenlockLeaveCase{"bit shown", [](BrenlockProbe& m) { PickedAtTheReservoir(m); }, 408},
        BrenlockLeaveCase{"drilling",
                          [](BrenlockProbe& m) {
                              PickedAtTheReservoir(m);
                              m.Run(2100, 100);
                              ASSERT_EQ(m.GetBonusState(), VB::DrillDrilling);
                          },
                          408},
        // Struck and pumped for 0.5 s (12.5): the rest is the player's all the same.
        BrenlockLeaveCase{"pumping in the turn",
                          [](BrenlockProbe& m) {
                              PickedAtTheReservoir(m);
                              m.Run(2700, 100);
                              ASSERT_EQ(m.GetBonusState(), VB::DrillDrilling);
                              ASSERT_TRUE(m.GetRig(V::PlayerRig).pumping);
                          },
                          408},
        BrenlockLeaveCase{"turn ended, oil gone",
                          [](BrenlockProbe& m) {
                              PickedAtTheReservoir(m);
                              m.Run(3600, 100);
                              ASSERT_EQ(m.GetBonusState(), VB::DrillTurnEnded);
                          },
                          408},
        BrenlockLeaveCase{"finished",
                          [](BrenlockProbe& m) {
                              PickedAtTheReservoir(m);
                              m.Run(6300, 100);
                              ASSERT_EQ(m.GetBonusState(), VB::DrillFinished);
                          },
                          408},
        // No picks left, the player's rig and rig 2 pumping a fresh reservoir of 100: the drain shares
        // it, 50 each.
        BrenlockLeaveCase{"final pumping",
                          [](BrenlockProbe& m) {
                              ASSERT_TRUE(m.TriggerAndEnterBonus());
                              m.SetOil(100, 100);
                              m.Rig(V::PlayerRig).pumping = true;
                              m.Rig(V::PlayerRig).depth = V::Reservoir;
                              m.Rig(V::PlayerRig).earnings = 383.0f;
                              m.Rig(2).pumping = true;
                              m.SetPicksLeft(0);
                              m.SetState(VB::DrillFinalPumping);
                          },
                          433}),
    CaseNameOf<BrenlockLeaveCase>);
