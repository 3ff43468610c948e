// The bingo bonus game played frame by frame on a seeded generator: the ball choice and its hidden
// value, the card dealt, the called numbers rolled in order onto the card, the win against a ledger
// worked apart from the machine (HesterwickBingoLedger.h), a blackout ending the round at once, a
// round without a match paying nothing, the "Bonus Paid:" record with the spin's evaluation, and
// leaving at each step of the round.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Hesterwick/HesterwickBingoLedger.h"
#include "tests/machines/downloads/Hesterwick/HesterwickProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using V = VideoSlotHesterwick;
namespace L = HesterwickBingoLedger;
constexpr int64_t TotalBet = 20; // 1 a line on 20 lines

// Letters only: no line or scatter pays, so the spin evaluated after the round adds nothing.
const HesterwickProbe::Window Quiet = {{{7, 8, 9, 10, 11}, {7, 8, 9, 10, 11}, {7, 8, 9, 10, 11}}};

// $20 in (2,000 one-cent credits), the card confirmed, 1 a line on 20 lines, the quiet window, and
// the bonus game opened as the engine opens it.
void OpenRound(HeadlessMachineDriver& driver, HesterwickProbe& m) {
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m.ConfirmLuckyNumbersNow();
    m.SetBetAndLines(1, 20);
    m.SetWindow(Quiet);
    m.OpenBonus();
    ASSERT_EQ(m.GetBingoState(), V::BingoChooseBall);
}

L::Round Ledger(const HesterwickProbe& m, bool withDoublers = true) {
    std::array<int32_t, 25> numbers{};
    std::array<bool, 25> doublers{};
    for (int i = 0; i < 25; ++i) {
        numbers[static_cast<size_t>(i)] = m.GetCard().GetCell(i).number;
        doublers[static_cast<size_t>(i)] = withDoublers && m.GetCard().GetCell(i).doubler;
    }
    return L::Play(numbers, doublers, m.GetCalledNumbers(), TotalBet);
}

bool RunUntil(HeadlessMachineDriver& driver, HesterwickProbe& m, int32_t state, int frames = 20000) {
    for (int i = 0; i < frames && m.GetBingoState() != state; ++i)
        driver.Frame();
    return m.GetBingoState() == state;
}

// Numbers on the card in column order, then numbers that are not, so both kinds roll.
std::vector<int32_t> SomeOnAndSomeOff(const HesterwickProbe& m) {
    std::vector<int32_t> called;
    for (int cell : {0, 1, 2, 3, 4, 6, 8, 16, 24})
        called.push_back(m.GetCard().GetCell(cell).number);
    for (int32_t n = 1; n <= 75 && called.size() < 14; ++n)
        if (m.GetCard().FindCell(n) < 0) called.push_back(n);
    return called;
}

} // namespace

// The whole round: the chosen ball's value places that many doublers, the card deals all 24 cells,
// every called number rolls, and the win the round ends on is the ledger's; the click pays it with
// the spin as "Bonus Paid:", records the round and asks for a new card after the spin.
TEST(VideoSlotHesterwickBonusTest, ARoundPaysItsLedgerWithTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().FrameMs(40));
    auto* m = driver.Start<HesterwickProbe>();
    OpenRound(driver, *m);
    m->SetCalledNumbers(SomeOnAndSomeOff(*m));
    for (int b = 0; b < 5; ++b) {
        EXPECT_GE(m->GetBallValue(b), 1);
        EXPECT_LE(m->GetBallValue(b), 5);
    }
    m->ChooseBall(3);
    EXPECT_EQ(m->GetChosenBall(), 3);
    int doublers = 0;
    for (int i = 0; i < 25; ++i)
        doublers += m->GetCard().GetCell(i).doubler ? 1 : 0;
    EXPECT_EQ(doublers, m->GetBallValue(3));
    ASSERT_TRUE(RunUntil(driver, *m, V::BingoRollBall));
    EXPECT_EQ(m->GetCellsDealt(), 25);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(m->GetCardCellState(i), i == 12 ? V::CardCellHidden : V::CardCellShown) << i;
    ASSERT_TRUE(RunUntil(driver, *m, V::BingoCongratulations));
    const L::Round ledger = Ledger(*m);
    ASSERT_TRUE(ledger.matched);
    EXPECT_EQ(m->GetCard().GetLinesCompleted(), ledger.lines);
    EXPECT_EQ(m->GetCard().GetMultiplier(), ledger.multiplier);
    EXPECT_EQ(m->GetBonusGameTotal(), ledger.win);
    EXPECT_EQ(m->GetBallIndex(), ledger.ballsPlayed);
    const int64_t credits = m->GetCredits();
    m->FinishBonusRound();
    EXPECT_TRUE(m->IsCardFinished());
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:" + FormatMoney64(ledger.win, MoneyFormatUnitsNoSymbol));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + ledger.win);
    EXPECT_EQ(m->GetBingoState(), V::BingoCongratulations) << "the card stays until the spin is over";
    driver.Frame(60); // the settled spin's end, 2 s later
    EXPECT_EQ(m->GetBingoState(), V::BingoPickNumbers) << "a new card after the spin";
    EXPECT_FALSE(m->IsCardFinished());
    EXPECT_TRUE(m->GetCalledNumbers().empty());
    EXPECT_FALSE(m->CanPlay()) << "the picker is up";
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 104)), ledger.win);
}

// Every number called: the round ends on the blackout with balls left, paying 15 total bets times
// the multiplier (every doubler lies in a completed line); the blackout is recorded.
TEST(VideoSlotHesterwickBonusTest, ABlackoutEndsTheRoundAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().FrameMs(40));
    auto* m = driver.Start<HesterwickProbe>();
    OpenRound(driver, *m);
    std::vector<int32_t> all;
    for (int32_t n = 1; n <= 75; ++n)
        all.push_back(n);
    m->SetCalledNumbers(all);
    m->ChooseBall(0);
    const int value = m->GetBallValue(0);
    ASSERT_TRUE(RunUntil(driver, *m, V::BingoRoundOver, 60000));
    EXPECT_TRUE(m->GetCard().IsBlackout());
    EXPECT_LT(m->GetBallIndex(), 75) << "balls left";
    int lastOnCard = 0;
    for (int cell = 0; cell < 25; ++cell)
        if (cell != 12) lastOnCard = std::max(lastOnCard, m->GetCard().GetCell(cell).number);
    EXPECT_EQ(m->GetBallIndex(), lastOnCard);
    EXPECT_EQ(m->GetCard().GetMultiplier(), 2 * value);
    EXPECT_EQ(m->GetBonusGameTotal(), 15 * TotalBet * 2 * value);
    EXPECT_EQ(Ledger(*m).win, m->GetBonusGameTotal());
    ASSERT_TRUE(RunUntil(driver, *m, V::BingoCongratulations));
    m->FinishBonusRound();
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(LittleEndian::Get32(session, 112), 1u) << "the blackout";
    EXPECT_EQ(LittleEndian::Get32(session, 116), 0u);
}

// No called number on the card (the centre's hidden number among them): the round pays 0 and still
// counts.
TEST(VideoSlotHesterwickBonusTest, ARoundWithoutAMatchPaysNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().FrameMs(40));
    auto* m = driver.Start<HesterwickProbe>();
    OpenRound(driver, *m);
    std::vector<int32_t> off = {m->GetCard().GetCell(12).number};
    for (int32_t n = 1; n <= 75 && off.size() < 6; ++n)
        if (m->GetCard().FindCell(n) < 0 && n != off[0]) off.push_back(n);
    m->SetCalledNumbers(off);
    m->ChooseBall(4);
    ASSERT_TRUE(RunUntil(driver, *m, V::BingoCongratulations));
    EXPECT_EQ(m->GetBallIndex(), 6);
    EXPECT_EQ(m->GetBonusGameTotal(), 0);
    EXPECT_EQ(m->GetCard().GetLinesCompleted(), 0);
    m->FinishBonusRound();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:0");
    EXPECT_EQ(LittleEndian::Get32(m->SessionBytes(), 88), 1u);
}

// Leaving at each step of the round pays the ledger once: the balls still to come played with the
// doublers placed; a ball not chosen yet is drawn from the generator as the insta-spin draws it (the
// ledger reads the doublers it placed); the store holds the round.
TEST(VideoSlotHesterwickBonusTest, LeavingAtEachStepPaysTheLedgerOnce) {
    const int32_t steps[] = {V::BingoChooseBall, V::BingoRevealChosen, V::BingoRevealOthers,
                             V::BingoDealCard,   V::BingoRollBall,     V::BingoBallMissed,
                             V::BingoBallToCard, V::BingoRoundOver,    V::BingoCongratulations};
    for (int32_t step : steps) {
        SCOPED_TRACE(step);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().FrameMs(40));
        const int64_t start = driver.RealBalanceOnDisk();
        auto* m = driver.Start<HesterwickProbe>();
        OpenRound(driver, *m);
        m->SetCalledNumbers(SomeOnAndSomeOff(*m));
        L::Round ledger;
        if (step != V::BingoChooseBall) {
            m->ChooseBall(1);
            ASSERT_TRUE(RunUntil(driver, *m, step));
            ledger = Ledger(*m);
        } else {
            // The leave's settling, before the machine goes: the ball it draws places its doublers
            // (the card's called numbers are dealt anew once the round is paid).
            const std::vector<int32_t> called = m->GetCalledNumbers();
            m->CashOut(true);
            ASSERT_GE(m->GetChosenBall(), 0);
            std::array<int32_t, 25> numbers{};
            std::array<bool, 25> doublers{};
            int placed = 0;
            for (int i = 0; i < 25; ++i) {
                numbers[static_cast<size_t>(i)] = m->GetCard().GetCell(i).number;
                doublers[static_cast<size_t>(i)] = m->GetCard().GetCell(i).doubler;
                placed += doublers[static_cast<size_t>(i)] ? 1 : 0;
            }
            EXPECT_EQ(placed, m->GetBallValue(m->GetChosenBall()));
            ledger = L::Play(numbers, doublers, called, TotalBet);
        }
        ASSERT_TRUE(ledger.matched);
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), start + ledger.win);
        std::vector<uint8_t> record(VideoSlotHesterwick::StatsRecordSize, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotHesterwick::GameId, driver.PlayerId(), record.data(),
                                           VideoSlotHesterwick::StatsRecordSize, false),
                  VideoSlotHesterwick::StatsRecordSize);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), ledger.win);
    }
}
