// The hunt: its cells' prizes (2, 4, 1, 5, 6, 3 total bets by kind, drawn reel by reel and row by
// row), the tiger's attack chance by move (0, 10, 20, 40, 50, 60, 75 %), the hunter refused onto the
// tiger, a collected cell giving the turn back at once, and the exit paying the prizes twice, paid
// once with the spin.
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/RandomPriming.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Kinmoral/KinmoralFlows.h"
#include "tests/machines/downloads/Kinmoral/KinmoralProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotKinmoralTables;
using KinmoralFlows::FramesUntil;

TEST(VideoSlotKinmoralHuntTest, TheCellsArePricedReelByReelAndRowByRow) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(3, 25); // a total bet of 75
    const int multiples[6] = {2, 4, 1, 5, 6, 3};
    SeedRandom(31);
    std::array<int, 15> kinds{};
    for (int cell = 0; cell < 15; ++cell)
        kinds[static_cast<size_t>(cell)] = static_cast<int>(RandomUInt32() % 6);
    SeedRandom(31);
    m->OpenHunt();
    EXPECT_EQ(m->GetBonusState(), VideoSlotKinmoral::HuntFadeIn);
    for (int cell = 0; cell < 15; ++cell) {
        EXPECT_EQ(m->GetCellPrizeKind(cell), kinds[static_cast<size_t>(cell)]);
        EXPECT_EQ(m->GetCellPrize(cell), multiples[kinds[static_cast<size_t>(cell)]] * 75);
        EXPECT_FALSE(m->IsCellRevealed(cell));
    }
    EXPECT_EQ(m->GetHunterReel(), 0);
    EXPECT_EQ(m->GetHunterRow(), 0);
    EXPECT_EQ(m->GetHuntTigerReel(), 4);
    EXPECT_EQ(m->GetHuntTigerRow(), 2);
    EXPECT_EQ(m->GetHuntTotal(), 0);
    EXPECT_EQ(m->GetInGameBonusTotal(), 0);
    EXPECT_EQ(m->GetLastPlayedSound(), "Bonus/KinmoralJungleSounds.ogg");
}

namespace {

struct AttackCase {
    const char* name;
    int moves;
    uint32_t threshold; // percent
};

void PrintTo(const AttackCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class KinmoralAttackTest : public ::testing::TestWithParam<AttackCase> {};

// A draw d % 100 below the move's threshold sends the tiger onto the hunter; at the threshold it goes
// to another cell, neither its own nor the hunter's.
TEST_P(KinmoralAttackTest, TheTigerAttacksBelowTheThresholdOfTheMove) {
    const AttackCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->OpenHunt();
    m->SetHunt(VideoSlotKinmoral::TigerTurn, 2, 1, 4, 2, 0, c.moves);
    if (c.threshold > 0) {
        RandomPriming::PrimeNextOutput(100 * 7 + c.threshold - 1);
        m->ChooseTigerTarget();
        EXPECT_EQ(m->GetHuntTigerTargetReel(), 2);
        EXPECT_EQ(m->GetHuntTigerTargetRow(), 1);
    }
    for (uint32_t seed = 0; seed < 30; ++seed) {
        RandomPriming::PrimeNextOutput(100 * seed + c.threshold);
        m->ChooseTigerTarget();
        const int reel = m->GetHuntTigerTargetReel();
        const int row = m->GetHuntTigerTargetRow();
        EXPECT_FALSE(reel == 2 && row == 1);
        EXPECT_FALSE(reel == 4 && row == 2);
        EXPECT_TRUE(reel >= 0 && reel < 5 && row >= 0 && row < 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, KinmoralAttackTest,
                         ::testing::Values(AttackCase{"First", 1, 0}, AttackCase{"Second", 2, 10},
                                           AttackCase{"Third", 3, 20}, AttackCase{"Fourth", 4, 40},
                                           AttackCase{"Fifth", 5, 50}, AttackCase{"Sixth", 6, 60},
                                           AttackCase{"Seventh", 7, 75}, AttackCase{"Twelfth", 12, 75}));

// A move onto the tiger is refused: the hunter stays, the move is not counted. A move elsewhere
// walks him there and the tiger takes its turn.
TEST(VideoSlotKinmoralHuntTest, TheHunterIsRefusedOntoTheTigerAndMovesElsewhere) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->OpenHunt();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::HuntIntro; }));
    m->ClickHuntAnywhere();
    ASSERT_EQ(m->GetBonusState(), VideoSlotKinmoral::HunterTurn);
    m->SetHunt(VideoSlotKinmoral::HunterTurn, 0, 0, 1, 0, 0, 0);
    m->ClickCell(1, 0);
    EXPECT_EQ(m->GetBonusState(), VideoSlotKinmoral::HunterTurn);
    EXPECT_EQ(m->GetHunterMoves(), 0);
    EXPECT_EQ(m->GetHunterTargetReel(), -1);
    // A cell not next to him, and his own cell, are no move either.
    m->ClickCell(2, 2);
    m->ClickCell(0, 0);
    EXPECT_EQ(m->GetBonusState(), VideoSlotKinmoral::HunterTurn);
    m->ClickCell(0, 1);
    ASSERT_EQ(m->GetBonusState(), VideoSlotKinmoral::HunterWalking);
    EXPECT_EQ(m->GetHunterMoves(), 1);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() != VideoSlotKinmoral::HunterWalking; }));
    EXPECT_EQ(m->GetHunterReel(), 0);
    EXPECT_EQ(m->GetHunterRow(), 1);
    // After the first move the tiger never attacks.
    EXPECT_EQ(m->GetBonusState(), VideoSlotKinmoral::TigerTurn);
    EXPECT_FALSE(m->GetHuntTigerTargetReel() == 0 && m->GetHuntTigerTargetRow() == 1);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::HunterTurn; }));
    // The reveal took the cell's prize.
    EXPECT_TRUE(m->IsCellRevealed(1));
    EXPECT_EQ(m->GetHuntTotal(), m->GetCellPrize(1));
}

// Back into a cell already collected: nothing added, the turn back at once after the tiger's move.
TEST(VideoSlotKinmoralHuntTest, ACollectedCellGivesTheTurnBackWithoutAPause) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->OpenHunt();
    m->SetHunt(VideoSlotKinmoral::HunterTurn, 1, 1, 4, 2, 40, 0); // his first move: no attack
    m->SetRevealed(2, 1, true);
    m->ClickCell(2, 1);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::PrizeReveal; }));
    driver.Frame();
    EXPECT_EQ(m->GetBonusState(), VideoSlotKinmoral::HunterTurn);
    EXPECT_EQ(m->GetHuntTotal(), 40);
}

// The hunt opened by its spin; the hunter put next to the exit with 40 credits collected and the
// tiger away from it. He walks out: the prizes are doubled, and the spin pays 80 once, recorded once.
TEST(VideoSlotKinmoralHuntTest, TheExitPaysThePrizesTwiceOnceWithTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    ASSERT_TRUE(KinmoralFlows::OpenHuntBySpin(driver, *m));
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::HuntIntro; }));
    m->ClickHuntAnywhere();
    m->SetHunt(VideoSlotKinmoral::HunterTurn, 3, 2, 0, 0, 40, 5);
    m->ClickCell(4, 2);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::HuntEndBox; }));
    EXPECT_EQ(m->GetInGameBonusTotal(), 80);
    m->ClickHuntAnywhere();
    ASSERT_EQ(m->GetBonusState(), VideoSlotKinmoral::HuntFadeOut);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::StateNone; }));
    int records = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("In Game Bonus Paid:", 0) == 0) {
            ++records;
            EXPECT_EQ(w.amount, 80);
            EXPECT_EQ(w.text, "In Game Bonus Paid:80");
        }
    EXPECT_EQ(records, 1);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + 80);
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(session[112], 1u);
    EXPECT_EQ(session[120], 80u);
    EXPECT_EQ(session[88], 0u);
}

// Caught: the prizes collected are kept (paid once, not doubled).
TEST(VideoSlotKinmoralHuntTest, CaughtTheHunterKeepsHisPrizes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    ASSERT_TRUE(KinmoralFlows::OpenHuntBySpin(driver, *m));
    const int64_t credits = m->GetCredits();
    // Seventh move: a first draw of 0 sends the tiger onto the hunter.
    m->SetHunt(VideoSlotKinmoral::HunterTurn, 1, 1, 3, 1, 55, 6);
    m->SetRevealed(1, 2, true);
    m->ClickCell(1, 2);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::TigerTurn; }));
    // The tiger's target was drawn on arrival; put it on the hunter.
    RandomPriming::PrimeNextOutput(0);
    m->ChooseTigerTarget();
    ASSERT_EQ(m->GetHuntTigerTargetReel(), 1);
    ASSERT_EQ(m->GetHuntTigerTargetRow(), 2);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::HunterCaught; }));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::HuntEndBox; }));
    EXPECT_EQ(m->GetInGameBonusTotal(), 55);
    m->ClickHuntAnywhere();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::StateNone; }));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + 55);
}

// The drums: the first loop is number 1; after a tiger turn's suspense the other handle starts the
// next number (moves + 1); from the tenth move on they stay silent.
TEST(VideoSlotKinmoralHuntTest, TheDrumsStepUpWithEachMoveAndStopFromTheTenth) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KinmoralProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->OpenHunt();
    m->SetHunt(VideoSlotKinmoral::HunterTurn, 0, 0, 4, 2, 0, 0);
    m->ClickCell(1, 0);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsDrumSwitchPending(); }));
    EXPECT_EQ(m->GetDrumIndex(), 0);
    ASSERT_TRUE(FramesUntil(driver, [&] { return !m->IsDrumSwitchPending(); }));
    EXPECT_EQ(m->GetDrumIndex(), 1);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotKinmoral::HunterTurn; }));
    m->SetHunt(VideoSlotKinmoral::HunterTurn, m->GetHunterReel(), m->GetHunterRow(), m->GetHuntTigerReel(),
               m->GetHuntTigerRow(), m->GetHuntTotal(), 10);
    const int reel = m->GetHunterReel();
    const int row = m->GetHunterRow();
    const std::array<std::array<int, 2>, 4> around{
        {{reel + 1, row}, {reel, row + 1}, {reel - 1, row}, {reel, row - 1}}};
    for (const auto& cell : around) {
        if (cell[0] < 0 || cell[0] > 4 || cell[1] < 0 || cell[1] > 2) continue;
        if (cell[0] == m->GetHuntTigerReel() && cell[1] == m->GetHuntTigerRow()) continue;
        m->ClickCell(cell[0], cell[1]);
        break;
    }
    ASSERT_EQ(m->GetHunterMoves(), 11);
    ASSERT_TRUE(FramesUntil(
        driver, [&] { return m->IsDrumSwitchPending(); }, 2000));
    driver.Frame(200);
    EXPECT_TRUE(m->IsDrumSwitchPending());
}
