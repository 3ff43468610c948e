// Leaving the Drovecant Remastered pizza-order bonus at each of its steps, against a ledger worked apart
// from the code: what the bonus holds when the player leaves is paid once into the balance with the spin
// that won it, and recorded once as a round in the block at 88. A pick the player has not made yet is the
// first item of its group, as the developer's insta-spin makes it.
//   Real World, 1 credit on 15 lines (total bet 15), the reels showing the trigger and nothing paid; every
// multiplier 1 (4 x 15 = 60 before the check), the order thin crust, sausage, mushroom and sauce.
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemastered.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/DrovecantRemastered/DrovecantRemasteredProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace DrovecantRemasteredTesting;

namespace DrovecantRemasteredTesting {

struct DrovecantLeaveCase {
    const char* name;
    // Puts the machine (its bonus open, multipliers and order set) in the step to leave at.
    std::function<void(DrovecantRemasteredProbe&)> setUp;
    int64_t prize; // worked by hand, credits at 1 a line on 15 lines (-1: worked from the trigger seed's draws)
};

// The generator's seed as the trigger shows: leaving opens the bonus, which draws its order and
// multipliers from here, and plays it with the first item of each group.
constexpr uint32_t TriggerSeed = 31;

// The prize of the bonus opened right after TriggerSeed and played with the first item of each group,
// worked from the reference twister: the four picks' multipliers x 15, doubled per pick the order holds.
inline int64_t TriggerSeedPrize() {
    const HandPizzaDraws hand = HandPizzaStart(TriggerSeed);
    const int picks[4] = {V::ItemThickCrust, V::ItemPepperoni, V::ItemPepper, V::ItemPesto};
    int64_t prize = 0;
    int matches = 0;
    for (int g = 0; g < 4; ++g) {
        prize += hand.multipliers[static_cast<size_t>(picks[g])] * 15;
        matches += hand.order[static_cast<size_t>(g)] == picks[g];
    }
    return prize << matches;
}

inline void PrintTo(const DrovecantLeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// The bonus open with every multiplier 1 and the order thin, sausage, mushroom, sauce.
inline void OpenKnown(DrovecantRemasteredProbe& m) {
    ASSERT_TRUE(m.TriggerAndEnterBonus());
    m.SetAllMultipliers(1);
    m.SetOrder(0, V::ItemThinCrust);
    m.SetOrder(1, V::ItemSausage);
    m.SetOrder(2, V::ItemMushroom);
    m.SetOrder(3, V::ItemSauce);
}

// The thin crust and the sausage picked (two matches), the menu open for the rest.
inline void TwoMatchingPicks(DrovecantRemasteredProbe& m) {
    OpenKnown(m);
    ASSERT_TRUE(ToToppings(m, V::ItemThinCrust));
    m.ClickItem(V::ItemSausage);
}

// All four picks matching and counted.
inline void AllMatchingDone(DrovecantRemasteredProbe& m) {
    TwoMatchingPicks(m);
    m.ClickItem(V::ItemMushroom);
    m.ClickItem(V::ItemSauce);
    m.ClickDone();
    ASSERT_EQ(m.GetBonusState(), VD::PizzaBonusRevealMultipliers);
}

} // namespace DrovecantRemasteredTesting

class DrovecantRemasteredLeavingTest : public ::testing::TestWithParam<DrovecantLeaveCase> {};

TEST_P(DrovecantRemasteredLeavingTest, PaysWhatTheBonusHoldsOnceAndRecordsTheRound) {
    const DrovecantLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(TriggerWindow());
    m->SetBetAndLines(1, 15);
    c.setUp(*m);
    if (::testing::Test::HasFatalFailure()) return;
    driver.Leave();

    const std::vector<uint8_t> record = ReadDrovecantRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    const int64_t recorded = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), recorded);
    EXPECT_EQ(recorded, c.prize >= 0 ? c.prize : TriggerSeedPrize());
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + recorded * cents) << "the bonus paid once";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DrovecantRemasteredLeavingTest,
    ::testing::Values(DrovecantLeaveCase{"trigger shown",
                                         [](DrovecantRemasteredProbe& m) {
                                             ASSERT_TRUE(m.CheckBonusGameTrigger());
                                             m.SetPhase(PhaseBonusGameTriggered);
                                             SeedRandom(TriggerSeed);
                                         },
                                         -1},
                      // Nothing picked: thick, pepperoni, pepper, pesto; no match: 60.
                      DrovecantLeaveCase{"intro", [](DrovecantRemasteredProbe& m) { OpenKnown(m); }, 60},
                      DrovecantLeaveCase{"choosing the crust",
                                         [](DrovecantRemasteredProbe& m) {
                                             OpenKnown(m);
                                             m.Step(700);
                                             m.ClickNowhere();
                                             ASSERT_TRUE(m.RunUntil(VD::PizzaBonusChooseCrust));
                                         },
                                         60},
                      // The thin crust picked (a match) as it drops: 120.
                      DrovecantLeaveCase{"crust dropping",
                                         [](DrovecantRemasteredProbe& m) {
                                             OpenKnown(m);
                                             m.Step(700);
                                             m.ClickNowhere();
                                             ASSERT_TRUE(m.RunUntil(VD::PizzaBonusChooseCrust));
                                             m.ClickItem(V::ItemThinCrust);
                                             ASSERT_EQ(m.GetBonusState(), VD::PizzaBonusCrustDrop);
                                         },
                                         120},
                      // Thin and sausage picked, the rest pepper and pesto: 240.
                      DrovecantLeaveCase{"choosing toppings", [](DrovecantRemasteredProbe& m) { TwoMatchingPicks(m); },
                                         240},
                      // All four matching: 60 x 16 = 960, whatever the step.
                      DrovecantLeaveCase{"counting", [](DrovecantRemasteredProbe& m) { AllMatchingDone(m); }, 960},
                      DrovecantLeaveCase{"two groups counted",
                                         [](DrovecantRemasteredProbe& m) {
                                             AllMatchingDone(m);
                                             m.Step(1500);
                                             m.Step(1500);
                                             ASSERT_TRUE(m.IsGroupRevealed(1));
                                         },
                                         960},
                      DrovecantLeaveCase{"boxing",
                                         [](DrovecantRemasteredProbe& m) {
                                             AllMatchingDone(m);
                                             ASSERT_TRUE(m.RunUntil(VD::PizzaBonusBoxLeave));
                                         },
                                         960},
                      DrovecantLeaveCase{"last instructions",
                                         [](DrovecantRemasteredProbe& m) {
                                             AllMatchingDone(m);
                                             ASSERT_TRUE(m.RunUntil(VD::PizzaBonusLastInstructions));
                                         },
                                         960},
                      DrovecantLeaveCase{"order in",
                                         [](DrovecantRemasteredProbe& m) {
                                             AllMatchingDone(m);
                                             ASSERT_TRUE(m.RunUntil(VD::PizzaBonusOrderIn));
                                         },
                                         960},
                      DrovecantLeaveCase{"checking the order",
                                         [](DrovecantRemasteredProbe& m) {
                                             AllMatchingDone(m);
                                             ASSERT_TRUE(m.RunUntil(VD::PizzaBonusCheckOrder));
                                             m.Step(1800);
                                         },
                                         960},
                      DrovecantLeaveCase{"collect screen",
                                         [](DrovecantRemasteredProbe& m) {
                                             AllMatchingDone(m);
                                             ASSERT_TRUE(m.RunUntil(VD::PizzaBonusCollect));
                                         },
                                         960},
                      // Collected: the spin's evaluation has put "Bonus Paid:960" into the win still to count up.
                      DrovecantLeaveCase{"collected, counting up",
                                         [](DrovecantRemasteredProbe& m) {
                                             AllMatchingDone(m);
                                             ASSERT_TRUE(m.RunUntil(VD::PizzaBonusCollect));
                                             m.ClickNowhere();
                                             ASSERT_EQ(m.GetBonusState(), VD::PizzaBonusIdle);
                                             ASSERT_EQ(m.PendingWin(), 960);
                                         },
                                         960}),
    CaseNameOf<DrovecantLeaveCase>);
