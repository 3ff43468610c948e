// Leaving the Haverel fruit pick at each of its steps, against a ledger worked apart from the code:
// what the bonus holds once a pick not made takes the first fruit, a spin turning has landed and the
// spins left are played at once is paid once into the balance with the spin that opened it, and
// recorded once as a round in the block at 88.
//   Real World, 1 credit on 20 lines (total bet 20); the bonus spins land on stops 0, 0, 4, 4, 4 of
// the bonus strips: two Apples, three Grapes and no bonus symbol, so four spins are played.
//   Prizes set by hand: Apples 20, Bananas 40, Grapes 60, Oranges 80, Strawberries 100 (total bets 1
// to 5). A bonus opened by the leave itself draws its prizes: the ledger draws them apart.
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/HaverelRemastered/HaverelRemasteredProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace HaverelRemasteredTesting;

namespace {

using H = VideoSlotHaverelRemastered;

// Set by the cases whose bonus is opened by the leave itself, and used again by DrawnApplesPrize,
// so that the machine and the ledger draw from the same sequence.
constexpr uint32_t LeaveSeed = 777;
const HaverelRemasteredProbe::Stops BonusStops = {0, 0, 4, 4, 4};
// Both counts belong to BonusStops and must be worked out again if those stops change. The stops
// must also keep showing no bonus symbol, since an added spin would break the factor of 4 in the
// totals below.
constexpr int64_t ApplesShown = 2;
constexpr int64_t GrapesShown = 3;

// The Apples prize of a bonus whose prizes are drawn right after SeedRandom(LeaveSeed), Real World,
// total bet 20: the row's draw, then 100 swaps.
int64_t DrawnApplesPrize() {
    // A generator of its own, so that working out the ledger takes no draws from the machine's.
    std::mt19937 gen(LeaveSeed);
    const int row = static_cast<int>(gen() % 3);
    int64_t prizes[5];
    for (int k = 0; k < 5; ++k)
        prizes[k] = RealRows[row][k] * 20;
    for (int n = 0; n < 100; ++n) {
        // The two draws stay in separate statements because their order matters. When i equals j
        // the swap changes nothing, but both draws are still used up, so a bonus takes 201 draws
        // in all.
        const uint32_t i = gen() % 5;
        const uint32_t j = gen() % 5;
        std::swap(prizes[i], prizes[j]);
    }
    // Slot 0 belongs to Apples, the fruit a leave takes when none was picked. In row 0 (1, 1, 2,
    // 2, 5) it ends as 20, 40 or 100.
    return prizes[0];
}

struct LeaveCase {
    const char* name;
    // Puts the machine (its window paying nothing) in the step to leave at.
    std::function<void(HeadlessMachineDriver&, HaverelRemasteredProbe&)> setUp;
    // The bonus's total, worked by hand.
    std::function<int64_t()> won;
    // Taken off the expected balance. It is 0 where the bonus is opened by hand, because no spin
    // was paid for.
    int64_t bet; // credits the case's own spin bet (0: none)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LeaveCase.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// The state is checked before a frame is run, so a machine already in it does not move. To reach
// the same state a second time, wait for another one in between. The limit of 5000 turns a bonus
// that is stuck into a failure instead of a hang.
bool Frames(HeadlessMachineDriver& driver, HaverelRemasteredProbe& m, int state) {
    for (int i = 0; i < 5000 && m.GetBonusState() != state; ++i)
        driver.Frame();
    return m.GetBonusState() == state;
}

// The order matters: opening the bonus draws its prizes, and the set ones then replace them.
void OpenWithPrizes(HaverelRemasteredProbe& m) {
    m.EnterBonus();
    m.SetPrizes(20, 40, 60, 80, 100);
}

// Picks straight from the intro, without the pointer or a click. The driver is not used, but it
// gives the function the signature of a setUp, so it also serves as a case by itself.
void PickGrapes(HeadlessMachineDriver&, HaverelRemasteredProbe& m) {
    OpenWithPrizes(m);
    m.Pick(2);
}

// For the cases left before a pick: 4 spins of 2 Apples at 20 make 160.
int64_t ApplesOfHand() {
    return 4 * ApplesShown * 20;
}

// 4 spins of 3 Grapes at 60 make 720, or 180 a spin.
int64_t GrapesOfHand() {
    return 4 * GrapesShown * 60;
}

int64_t ApplesDrawn() {
    return 4 * ApplesShown * DrawnApplesPrize();
}

class HaverelRemasteredLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(HaverelRemasteredLeavingTest, PaysWhatTheBonusHoldsOnceAndRecordsTheRound) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaverelRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    // Read before the money goes in, so the 50 inserted must come back in full and cancels out of
    // the check below.
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 20);
    // A case's own spin lands on stops 20, 1, 2, 1, 30: three bonus symbols and no line win.
    if (c.bet > 0) m->QueueStops({20, 1, 2, 1, 30});
    // Queued after the case's own spin, whose stops must be used first. Eight is more than the
    // four spins need. Queuing comes before setUp because several cases already play bonus spins
    // there.
    m->QueueStops(BonusStops, 8);
    c.setUp(driver, *m);
    driver.Leave();

    const int64_t won = c.won();
    // Without this a ledger of 0 would let a bonus that paid nothing pass.
    EXPECT_GT(won, 0);
    // The ledger is in credits and the balance in cents. For Grapes the gain is 720 times the
    // denomination; the case with its own spin gains 20 credits less than it won.
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - c.bet) * cents) << "the bonus paid once";
    std::vector<uint8_t> record(H::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(H::GameId, driver.PlayerId(), record.data(), H::StatsRecordSize, false),
              H::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    // With a single round both fields hold the same figure, in credits and without the bet taken
    // off.
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), won);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), won);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, HaverelRemasteredLeavingTest,
    ::testing::Values(LeaveCase{"a spin turning that opens the bonus",
                                [](HeadlessMachineDriver& driver, HaverelRemasteredProbe& m) {
                                    ASSERT_TRUE(driver.Spin());
                                    driver.Frame();
                                    ASSERT_EQ(m.GetPhase(), PhaseSpinning);
                                    // Seeded last, after the spin has started, so that draws made
                                    // by starting it cannot shift the prizes.
                                    SeedRandom(LeaveSeed);
                                },
                                ApplesDrawn, 20},
                      LeaveCase{"trigger shown",
                                [](HeadlessMachineDriver&, HaverelRemasteredProbe& m) {
                                    // Just the phase is set and EnterBonus is not called, so the
                                    // leave has to open the bonus and draw its prizes.
                                    m.SetPhase(PhaseInGameBonusTriggered);
                                    SeedRandom(LeaveSeed);
                                },
                                ApplesDrawn, 0},
                      LeaveCase{"intro", [](HeadlessMachineDriver&, HaverelRemasteredProbe& m) { OpenWithPrizes(m); },
                                ApplesOfHand, 0},
                      LeaveCase{"pick",
                                [](HeadlessMachineDriver& driver, HaverelRemasteredProbe& m) {
                                    OpenWithPrizes(m);
                                    ASSERT_TRUE(Frames(driver, m, H::BonusPick));
                                },
                                ApplesOfHand, 0},
                      LeaveCase{"grapes picked", PickGrapes, GrapesOfHand, 0},
                      LeaveCase{"prizes revealed",
                                [](HeadlessMachineDriver& driver, HaverelRemasteredProbe& m) {
                                    PickGrapes(driver, m);
                                    ASSERT_TRUE(Frames(driver, m, H::BonusReveal));
                                },
                                GrapesOfHand, 0},
                      LeaveCase{"to the spins",
                                [](HeadlessMachineDriver& driver, HaverelRemasteredProbe& m) {
                                    PickGrapes(driver, m);
                                    ASSERT_TRUE(Frames(driver, m, H::BonusToSpins));
                                },
                                GrapesOfHand, 0},
                      LeaveCase{"before the first spin",
                                [](HeadlessMachineDriver& driver, HaverelRemasteredProbe& m) {
                                    PickGrapes(driver, m);
                                    ASSERT_TRUE(Frames(driver, m, H::BonusBetweenSpins));
                                },
                                GrapesOfHand, 0},
                      LeaveCase{"a bonus spin turning",
                                [](HeadlessMachineDriver& driver, HaverelRemasteredProbe& m) {
                                    PickGrapes(driver, m);
                                    ASSERT_TRUE(Frames(driver, m, H::BonusSpinning));
                                    driver.Frame(5);
                                },
                                GrapesOfHand, 0},
                      LeaveCase{"a win counting up",
                                [](HeadlessMachineDriver& driver, HaverelRemasteredProbe& m) {
                                    PickGrapes(driver, m);
                                    // Waiting for the spin first is needed, because
                                    // BonusBetweenSpins is also the state before the first spin,
                                    // when nothing has been won yet.
                                    ASSERT_TRUE(Frames(driver, m, H::BonusSpinning));
                                    ASSERT_TRUE(Frames(driver, m, H::BonusBetweenSpins));
                                    driver.Frame(10);
                                    // Together the two checks prove the count-up is halfway: part
                                    // of the 180 is still pending and part is already in the
                                    // bonus's total. The leave must pay both parts, neither one
                                    // twice.
                                    ASSERT_GT(m.PendingWin(), 0);
                                    ASSERT_GT(m.GetFreeSpinTotal(), 0);
                                },
                                GrapesOfHand, 0},
                      LeaveCase{"the last spin turning",
                                [](HeadlessMachineDriver& driver, HaverelRemasteredProbe& m) {
                                    PickGrapes(driver, m);
                                    // Three spins are followed to their end and the fourth is left
                                    // turning, with 540 won before it and 180 still to land.
                                    for (int spin = 0; spin < 4; ++spin) {
                                        ASSERT_TRUE(Frames(driver, m, H::BonusSpinning));
                                        if (spin < 3) {
                                            ASSERT_TRUE(Frames(driver, m, H::BonusBetweenSpins));
                                        }
                                    }
                                },
                                GrapesOfHand, 0},
                      LeaveCase{"award",
                                [](HeadlessMachineDriver& driver, HaverelRemasteredProbe& m) {
                                    PickGrapes(driver, m);
                                    ASSERT_TRUE(Frames(driver, m, H::BonusAward));
                                },
                                GrapesOfHand, 0},
                      LeaveCase{"outro",
                                [](HeadlessMachineDriver& driver, HaverelRemasteredProbe& m) {
                                    PickGrapes(driver, m);
                                    ASSERT_TRUE(Frames(driver, m, H::BonusAward));
                                    // The click on the award starts the outro; the check after the
                                    // frames makes sure it has not ended yet.
                                    m.Release();
                                    driver.Frame(20);
                                    ASSERT_EQ(m.GetBonusState(), H::BonusOutro);
                                },
                                GrapesOfHand, 0},
                      LeaveCase{"the spin paying the bonus",
                                [](HeadlessMachineDriver& driver, HaverelRemasteredProbe& m) {
                                    PickGrapes(driver, m);
                                    ASSERT_TRUE(Frames(driver, m, H::BonusAward));
                                    m.Release();
                                    // Runs the outro to its end, where the total passes to the
                                    // spin that opened the bonus.
                                    for (int i = 0; i < 1000 && m.IsBonusRunning(); ++i)
                                        driver.Frame();
                                    ASSERT_FALSE(m.IsBonusRunning());
                                    // The win is still being paid at this point, so the leave must
                                    // settle the rest without adding the bonus again.
                                    ASSERT_GT(m.PendingWin(), 0);
                                },
                                GrapesOfHand, 0}),
    CaseNameOf<LeaveCase>);

} // namespace
