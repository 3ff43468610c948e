// Leaving the Kelfisk outfit bonus at each of its steps, against a ledger worked apart from the code
// (KelfiskHandLedger): what the items shown are worth once the spin under way has landed (and the
// first Spin All played when no item shows yet) is paid once into the balance with the spin that won
// the bonus, and recorded once as a round in the block at 88.
//   Real World, 1 credit on 20 lines (total bet 20), the reels showing a window that pays nothing.
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"

#include "app/PlayerRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Kelfisk/KelfiskHandLedger.h"
#include "tests/machines/downloads/Kelfisk/KelfiskProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace T = VideoSlotKelfiskTables;
using K = VideoSlotKelfisk;

using namespace KelfiskTesting;

namespace {

// Stands for a slot that shows no item yet. The cases set it through the probe and the test
// compares it with what the machine reports, so the ledger and the machine must agree on the
// value.
constexpr int N = KelfiskHandLedger::None;

// One moment to leave at. The expected items are indexed by slot (shoes, pants, shirt, hat), so a
// list that isn't empty must hold four entries: the test reads all four without checking the size.
struct LeaveCase {
    const char* name;
    // Puts the machine (its bonus open at the intro, unless the case leaves while the trigger shows)
    // in the step to leave at.
    std::function<void(KelfiskProbe&)> setUp;
    // The items shown once the bonus is played at once; empty when its draws decide them (the
    // ledger then prices what the slots show).
    std::vector<int> outfits;
};

// GoogleTest finds this overload by argument type and uses it to print the parameter by name.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// Puts the bonus in the state that follows a finished first round. Call it after EnterBonus, which
// clears the items, sets the prizes from the total bet and marks the round as the first. Recompute
// then brings the bonus total in line with the items just set.
void Shows(KelfiskProbe& m, int shoes, int pants, int shirt, int hat) {
    m.SetOutfits(shoes, pants, shirt, hat);
    m.Recompute();
    m.SetFirstRound(false);
}

class KelfiskLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

// Runs one case from a fresh driver: money in, bet set, step reached, machine left. The machine is
// still read after leaving, because the items it ended on are the input to the ledger.
TEST_P(KelfiskLeavingTest, PaysWhatTheBonusHoldsOnceAndRecordsTheRound) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KelfiskProbe>();
    ASSERT_TRUE(driver.Load());
    // Read before the money goes in, so the final comparison needs no term for it: what was
    // inserted must come back in full beside the win.
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    // The ledger counts credits and the balance on disk counts cents, so the win is converted with
    // this.
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(Quiet);
    // Must come before the case's setup, since entering the bonus works out its prizes from the
    // total bet. The ledger is given the same 20.
    m->SetBetAndLines(1, 20);
    c.setUp(*m);
    driver.Leave();

    std::array<int, 4> shown{};
    for (int s = 0; s < 4; ++s)
        shown[static_cast<size_t>(s)] = m->GetOutfit(s);
    // Cases with known items prove that leaving lands the pending ones and changes nothing else.
    // The others can only require an item in each slot.
    if (!c.outfits.empty()) {
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(shown[static_cast<size_t>(s)], c.outfits[static_cast<size_t>(s)]) << "slot " << s;
    } else {
        for (int s = 0; s < 4; ++s)
            EXPECT_NE(shown[static_cast<size_t>(s)], N) << "the first Spin All was played: slot " << s;
    }
    const int64_t won = KelfiskHandLedger::Worth(shown, 20);
    // Without this, a bonus worth nothing would let the balance check pass with no payment made.
    EXPECT_GT(won, 0);
    EXPECT_EQ(m->GetBonusStep(), K::BonusIdle);
    EXPECT_EQ(m->GetCredits(), 0);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + won * cents) << "the bonus paid once";
    std::vector<uint8_t> record(K::StatsRecordSize, 0);
    // Asserted, because the fields below mean nothing unless the whole record was read.
    ASSERT_EQ(driver.Stats().ReadStats(K::GameId, driver.PlayerId(), record.data(), K::StatsRecordSize, false),
              K::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    // The record holds credits, not cents. With a single round, both 64-bit fields equal that
    // round's win.
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), won);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), won);
}

// The cases follow the bonus in playing order. The first never enters the bonus itself, so leaving
// has to play it from the trigger.
INSTANTIATE_TEST_SUITE_P(
    Steps, KelfiskLeavingTest,
    ::testing::Values(LeaveCase{"trigger shown", [](KelfiskProbe& m) { m.SetPhase(PhaseBonusGameTriggered); }, {}},
                      LeaveCase{"intro", [](KelfiskProbe& m) { m.EnterBonus(); }, {}},
                      LeaveCase{"first choice",
                                [](KelfiskProbe& m) {
                                    m.EnterBonus();
                                    m.Release();
                                },
                                {}},
                      LeaveCase{"levers of the first spin",
                                [](KelfiskProbe& m) {
                                    // The first release only closes the intro, wherever the
                                    // pointer is; the second, on Spin All, pulls the lever. No
                                    // item has been drawn at this point.
                                    m.EnterBonus();
                                    m.Release();
                                    m.PointAtSpinAll();
                                    m.Release();
                                },
                                {}},
                      LeaveCase{"two slots stopped",
                                [](KelfiskProbe& m) {
                                    m.EnterBonus();
                                    // Slots stop from 3 down to 0, so hat and shirt already show
                                    // outfit 0 while pants (slot 1) are next and shoes last. Both
                                    // wait with outfit 1, which gives 1, 1, 0, 0.
                                    m.SetOutfits(N, N, 0, 0);
                                    for (int s = 0; s < 4; ++s)
                                        m.SetPendingOutfit(s, s < 2 ? 1 : 0);
                                    m.SetRevealSlot(1);
                                    m.SetStep(K::BonusRevealAll);
                                },
                                {1, 1, 0, 0}},
                      LeaveCase{"verdict",
                                [](KelfiskProbe& m) {
                                    m.EnterBonus();
                                    Shows(m, 0, 1, 2, 3);
                                    m.SetStep(K::BonusFirstVerdict);
                                },
                                {0, 1, 2, 3}},
                      LeaveCase{"calculator fading in",
                                [](KelfiskProbe& m) {
                                    m.EnterBonus();
                                    // A complete outfit 2 is worth (11 + 20) x 20 = 620 credits.
                                    Shows(m, 2, 2, 2, 2);
                                    m.SetStep(K::BonusCalcutronIn);
                                },
                                {2, 2, 2, 2}},
                      LeaveCase{"calculator pick",
                                [](KelfiskProbe& m) {
                                    m.EnterBonus();
                                    Shows(m, 1, 1, 1, 0);
                                    m.SetStep(K::BonusCalcutronPick);
                                },
                                {1, 1, 1, 0}},
                      LeaveCase{"calculator computing",
                                [](KelfiskProbe& m) {
                                    m.EnterBonus();
                                    Shows(m, 3, 0, 3, 0);
                                    m.SetStep(K::BonusCalcutronCompute);
                                },
                                {3, 0, 3, 0}},
                      LeaveCase{"calculator fading out",
                                [](KelfiskProbe& m) {
                                    m.EnterBonus();
                                    // All of outfit 0: (22 + 40) x 20 = 1240 credits.
                                    Shows(m, 0, 0, 0, 0);
                                    m.SetStep(K::BonusCalcutronOut);
                                },
                                {0, 0, 0, 0}},
                      LeaveCase{"a later choice",
                                [](KelfiskProbe& m) {
                                    m.EnterBonus();
                                    Shows(m, 3, 3, 3, 3);
                                    // The two spins left are lost: the items stay as shown and pay
                                    // 420.
                                    m.SetSpinsLeft(2);
                                    m.SetStep(K::BonusChoose);
                                },
                                {3, 3, 3, 3}},
                      LeaveCase{"lever of a respin",
                                [](KelfiskProbe& m) {
                                    m.EnterBonus();
                                    Shows(m, 1, 2, 1, 2);
                                    m.SetSpinsLeft(2);
                                    m.SetStep(K::BonusChoose);
                                    // A real click starts this re-spin. The new pants are not
                                    // drawn until the lever is down, so no fixed result can be
                                    // listed.
                                    m.PointAtSlot(K::SlotPants);
                                    m.Release();
                                },
                                {}},
                      LeaveCase{"a slot respinning",
                                [](KelfiskProbe& m) {
                                    m.EnterBonus();
                                    Shows(m, 2, 2, 2, 3);
                                    // The hat still shows outfit 3 but is about to land on 2.
                                    // Paying the old item would miss the outfit prize that the
                                    // landing completes.
                                    m.SetPendingOutfit(K::SlotHat, 2);
                                    m.SetRevealSlot(K::SlotHat);
                                    m.SetStep(K::BonusRevealOne);
                                },
                                {2, 2, 2, 2}},
                      LeaveCase{"closing bubble",
                                [](KelfiskProbe& m) {
                                    m.EnterBonus();
                                    Shows(m, 0, 3, 0, 3);
                                    // The closing click that normally pays has not happened, so
                                    // leaving must make the payment, and only once.
                                    m.SetStep(K::BonusCollect);
                                },
                                {0, 3, 0, 3}}),
    CaseNameOf<LeaveCase>);

} // namespace
