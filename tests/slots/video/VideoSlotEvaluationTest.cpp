// Paylines, evaluation, celebration choice and the count-up of a video machine.
#include "slots/video/VideoSlotMachine.h"

#include "slots/video/EngineTestMachine.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/video/VideoSlotPaylineTables.h"
#include "slots/video/VideoSlotRules.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace EngineTest;

// Copies the five row numbers of a line into a vector, so that gtest can compare a whole line at
// once and print it on failure. The braces hold two pointers, which cannot become ints, so the
// vector takes them as a begin and end range and not as two elements. The range is fixed at five,
// one row per reel.
std::vector<int> RowsOf(const Payline& line) {
    return {line.rows, line.rows + 5};
}

TEST(VideoSlotPaylineTables, HoldTheLinesInTableOrder) {
    EXPECT_EQ(RowsOf(PaylinesThreeRow[0]), (std::vector<int>{2, 2, 2, 2, 2}));
    EXPECT_EQ(RowsOf(PaylinesThreeRow[3]), (std::vector<int>{1, 2, 3, 2, 1})) << "line 4";
    EXPECT_EQ(RowsOf(PaylinesThreeRow[24]), (std::vector<int>{2, 2, 2, 3, 3}));
    EXPECT_EQ(RowsOf(PaylinesFourRow[0]), (std::vector<int>{2, 2, 2, 2, 2}));
    EXPECT_EQ(RowsOf(PaylinesFourRow[14]), (std::vector<int>{1, 2, 3, 4, 4}));
    EXPECT_EQ(RowsOf(PaylinesFourRow[39]), (std::vector<int>{4, 1, 3, 1, 4})) << "line 40";
    // The samples above check only a few lines; these loops walk both tables in full, because a
    // row outside the machine's height would point a line at a cell that does not exist.
    for (const Payline& line : PaylinesThreeRow)
        for (int row : line.rows)
            EXPECT_TRUE(row >= 1 && row <= 3);
    for (const Payline& line : PaylinesFourRow)
        for (int row : line.rows)
            EXPECT_TRUE(row >= 1 && row <= 4);
}

// The cases sit in pairs on both sides of each limit: 4 and 5, 14 and 15, 34 and 35, 49 and 50. A
// level of -1 means no award, and 5000 shows that level 3 has no upper end.
TEST(VideoSlotRules, AwardLevelsFollowTheRatioOfWinToTotalBet) {
    const struct {
        int64_t ratio;
        int level;
    } cases[] = {{0, -1}, {4, -1}, {5, 0}, {14, 0}, {15, 1}, {34, 1}, {35, 2}, {49, 2}, {50, 3}, {5000, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(AwardLevelForRatio(c.ratio), c.level) << c.ratio;
}

// The divisions are integer ones, as a win of 2499 on a total bet of 25 gives 99 and not 99.96.
// That keeps it below the limit of 100, just as 624 / 25 gives 24 and stays below 25.
TEST(VideoSlotRules, StingerFollowsTheRatio) {
    EXPECT_EQ(StingerForRatio(2500 / 25), 4);
    EXPECT_EQ(StingerForRatio(2499 / 25), 3);
    EXPECT_EQ(StingerForRatio(625 / 25), 3);
    EXPECT_EQ(StingerForRatio(624 / 25), 0);
}

// The step depends on the band the pending win lies in: 1 below 20, 5 from 20, 10 from 50 and 50
// from 500. The lowest value of each band is larger than its step, so subtracting a step cannot
// take the pending win below zero. Zero and negative amounts give a step of 0.
TEST(VideoSlotRules, CountUpStepsNeverPassThePendingWin) {
    EXPECT_EQ(CountUpStep(0), 0);
    EXPECT_EQ(CountUpStep(-5), 0);
    EXPECT_EQ(CountUpStep(19), 1);
    EXPECT_EQ(CountUpStep(20), 5);
    EXPECT_EQ(CountUpStep(49), 5);
    EXPECT_EQ(CountUpStep(50), 10);
    EXPECT_EQ(CountUpStep(499), 10);
    EXPECT_EQ(CountUpStep(500), 50);
}

// Adds a machine that is ready to be evaluated to the shared engine fixture. Tests that set
// injectedWin lean on its total bet of 25: a win of n * 25 then has the ratio n.
class VideoSlotEvaluationTest : public EngineFixture {
protected:
    // Bets one credit on each line of the table, 40 lines for four rows and 25 otherwise, so a
    // winning line is not missed for being unplayed. The caller owns the machine.
    std::unique_ptr<EngineTestMachine> ReadyMachine(int rows = 3) {
        auto machine = MakeMachine(rows);
        Insert(*machine, "100");
        machine->SetBet(1, rows == 4 ? 40 : 25);
        return machine;
    }
};

TEST_F(VideoSlotEvaluationTest, MachinesUseThePaylineTableOfTheirRowCount) {
    auto three = MakeMachine(3);
    ASSERT_EQ(three->GetPaylines().size(), 25u);
    EXPECT_EQ(RowsOf(three->GetPaylines()[3]), (std::vector<int>{1, 2, 3, 2, 1}));
    // Layout positions are fractions of a 1024 by 768 picture, hence the division and the small
    // tolerance for float rounding.
    EXPECT_NEAR(three->GetLayout().cellCentres[0][1].y, 125.0f / 768.0f, 1e-6f);
    auto four = MakeMachine(4);
    ASSERT_EQ(four->GetPaylines().size(), 40u);
    EXPECT_EQ(RowsOf(four->GetPaylines()[39]), (std::vector<int>{4, 1, 3, 1, 4}));
    EXPECT_NEAR(four->GetLayout().cellCentres[4][1].x, 771.0f / 1024.0f, 1e-6f);
    EXPECT_NEAR(four->GetLayout().cellHeight, 110.0f / 768.0f, 1e-6f);
    EXPECT_NEAR(four->GetLayout().overlayPoints[0].x, 177.0f / 1024.0f, 1e-6f);
}

TEST_F(VideoSlotEvaluationTest, EvaluateLineReceivesTheSymbolsUnderEachPlayedLine) {
    auto machine = ReadyMachine();
    // Sevens along line 4 (rows 1 2 3 2 1) and nothing else that pays.
    machine->SetCells({{Seven, Blank, Blank},
                       {Blank, Seven, Blank},
                       {Blank, Blank, Seven},
                       {Blank, Seven, Blank},
                       {Seven, Blank, Blank}});
    // Two credits per line on all 25 lines; the amount of 200 expected below belongs to this line
    // bet.
    machine->SetBet(2, 25);
    machine->EvaluateSpin(true, true);
    ASSERT_EQ(machine->GetWins().size(), 1u);
    const WinRecord& win = machine->GetWins()[0];
    EXPECT_EQ(win.line, 3);
    EXPECT_EQ(win.count, 5);
    EXPECT_EQ(win.amount, 200);
    EXPECT_EQ(machine->GetPendingWin(), 200);
    EXPECT_EQ(machine->GetPhase(), PhaseShowingWin);
    // With three lines played only indexes 0 to 2 are evaluated, so the sevens still lying along
    // index 3 find no line. The earlier record is cleared first, so that it cannot be mistaken for
    // a new win.
    machine->SetBet(2, 3); // line 4 not played
    machine->ClearWins();
    machine->EvaluatePaylines();
    EXPECT_TRUE(machine->GetWins().empty());
}

TEST_F(VideoSlotEvaluationTest, FourRowLineFortyReadsItsRows) {
    auto machine = ReadyMachine(4);
    // Line 40 is rows 4 1 3 1 4.
    machine->SetCells({{Blank, Blank, Blank, Seven},
                       {Seven, Blank, Blank, Blank},
                       {Blank, Blank, Seven, Blank},
                       {Seven, Blank, Blank, Blank},
                       {Blank, Blank, Blank, Seven}});
    machine->EvaluatePaylines();
    ASSERT_EQ(machine->GetWins().size(), 1u);
    EXPECT_EQ(machine->GetWins()[0].line, 39);
}

// A machine with a wild reel: its cells read as the wild on the lines, whatever the reel shows.
class WildReelMachine : public EngineTestMachine {
public:
    using EngineTestMachine::EngineTestMachine;

    // Reel index from 0; the -1 matches no reel, so until a test sets it every cell reads as the
    // base class reports it.
    int wildReel = -1;
    std::vector<std::pair<int, int>> cellsRead; // (reel, row) in the order the lines read them

protected:
    // Logs the read before answering it, so the log also covers cells that are replaced by the
    // wild. Reels arrive counted from 0 and rows from 1, as the expected pair {0, 1} for the top
    // left cell shows.
    int32_t GetLineCellSymbol(int reel, int row) override {
        cellsRead.emplace_back(reel, row);
        return reel == wildReel ? Wild : EngineTestMachine::GetLineCellSymbol(reel, row);
    }
};

TEST_F(VideoSlotEvaluationTest, ALineReadsItsCellsThroughTheMachinesCellSymbol) {
    // ReadyMachine builds the base test machine, so this derived one is constructed, loaded and
    // given credits by hand.
    WildReelMachine machine(&host);
    machine.ForceLoaded();
    Insert(machine, "100");
    // Sevens along line 4 (rows 1 2 3 2 1) but a Blank on reel 3: two sevens pay nothing.
    machine.SetCells({{Seven, Blank, Blank},
                      {Blank, Seven, Blank},
                      {Blank, Blank, Blank},
                      {Blank, Seven, Blank},
                      {Seven, Blank, Blank}});
    machine.SetBet(2, 4);
    machine.EvaluatePaylines();
    EXPECT_TRUE(machine.GetWins().empty());
    ASSERT_EQ(machine.cellsRead.size(), 20u);
    const std::vector<std::pair<int, int>> lineFour(machine.cellsRead.end() - 5, machine.cellsRead.end());
    EXPECT_EQ(lineFour, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 2}, {4, 1}}));
    // Reel 3 wild: the line pays five sevens.
    machine.wildReel = 2;
    machine.EvaluatePaylines();
    ASSERT_EQ(machine.GetWins().size(), 1u);
    EXPECT_EQ(machine.GetWins()[0].line, 3);
    EXPECT_EQ(machine.GetWins()[0].count, 5);
    EXPECT_EQ(machine.GetWins()[0].amount, 200);
}

TEST_F(VideoSlotEvaluationTest, ALosingSpinGoesToReadyWithoutCountUp) {
    auto machine = ReadyMachine();
    // No record is made, so the evaluation goes straight to ready and skips the showing phase.
    machine->EvaluateSpin(true, true);
    EXPECT_EQ(machine->GetPhase(), PhaseReady);
    EXPECT_EQ(machine->GetPendingWin(), 0);
}

TEST_F(VideoSlotEvaluationTest, ARecordOfAmountZeroStillEntersShowingWin) {
    auto machine = ReadyMachine();
    machine->bonusJustPlayed = true; // a "Bonus Paid:0" record
    machine->EvaluateSpin(true, true);
    // The choice of phase depends on there being a record and not on its amount: the pending win
    // is 0 here, yet the message still has to be shown.
    EXPECT_EQ(machine->GetPhase(), PhaseShowingWin);
    ASSERT_EQ(machine->GetWins().size(), 1u);
    EXPECT_EQ(machine->GetWins()[0].text, "Bonus Paid:0");
    EXPECT_EQ(machine->GetWins()[0].kind, WinKindScatterAnywhere);
    // A win that belongs to no payline carries -1 as its line.
    EXPECT_EQ(machine->GetWins()[0].line, -1);
}

// A stop set priced while a spin's records are on show fills the list with the stops' records: where
// the stops pay nothing the list is emptied, and the win cycle takes it as all shown (a free spin's
// round waits for that before its next spin).
TEST_F(VideoSlotEvaluationTest, AWinListEmptiedWhileOnShowCountsAsAllShown) {
    auto machine = ReadyMachine();
    machine->bonusJustPlayed = true; // a "Bonus Paid:0" record
    machine->EvaluateSpin(true, true);
    ASSERT_EQ(machine->GetPhase(), PhaseShowingWin);
    ASSERT_EQ(machine->GetWins().size(), 1u);
    // Establishes that the list was not yet all shown, so the true result at the end must come
    // from the time after the list was emptied.
    ASSERT_FALSE(machine->AreWinsAllShown());
    // Left set, the flag would have the bonus record added again and the list would not become
    // empty.
    machine->bonusJustPlayed = false;
    const int stops[SlotMachineBase::MaxReels] = {};
    EXPECT_EQ(machine->EvaluateStops(stops, 1, 25), 0); // blank strips: nothing pays
    ASSERT_TRUE(machine->GetWins().empty());
    // Longer than the 2000 ms for which one win is shown, so the cycle gets its turn with the
    // empty list.
    Step(*machine, 3000);
    EXPECT_EQ(machine->GetPhase(), PhaseShowingWin);
    EXPECT_TRUE(machine->AreWinsAllShown());
}

TEST_F(VideoSlotEvaluationTest, ANegativeTotalLowersTheCreditsAtOnce) {
    auto machine = ReadyMachine();
    const int64_t before = machine->GetCredits();
    machine->injectedWin = -30;
    machine->EvaluateSpin(true, true);
    // A loss is taken during the evaluation itself. The count-up could not do it, since
    // CountUpStep returns 0 for negative amounts.
    EXPECT_EQ(machine->GetCredits(), before - 30);
    machine->injectedWin = 30;
    // Removes what the first evaluation left pending, so the second one starts from zero.
    machine->SetPending(0);
    machine->EvaluateSpin(true, true);
    EXPECT_EQ(machine->GetCredits(), before - 30) << "a positive total waits for the count-up";
}

TEST_F(VideoSlotEvaluationTest, AwardEffectsGetTheLevelOfTheRatio) {
    const struct {
        int32_t win;
        int level;
    } cases[] = {{4 * 25, -1}, {5 * 25, 0}, {15 * 25, 1}, {35 * 25, 2}, {50 * 25, 3}};
    for (const auto& c : cases) {
        // A new machine for each case, so the shown level and the counts cannot carry over from
        // the case before.
        auto machine = ReadyMachine();
        // The effects must exist before EvaluateSpin, which picks their level from the ratio. A
        // win of 15 * 25 = 375 on a bet of 25 has the ratio 15 and so level 1.
        machine->CreateAwardEffects(nullptr);
        machine->injectedWin = c.win;
        machine->EvaluateSpin(true, true);
        EXPECT_EQ(machine->GetAwardEffects()->GetShownLevel(), c.level) << c.win;
        // Holds for the case of level -1 too: the effects are cleared even when no award is shown.
        EXPECT_GE(machine->GetAwardEffects()->GetClearCount(), 1);
        EXPECT_EQ(machine->GetCoinSprayStartCount(), 0) << "the effects take the place of the movie";
    }
}

TEST_F(VideoSlotEvaluationTest, CoinSprayStartsAtOneHundredTimesTheBetAndNotBelow) {
    // On the total bet of 25 these are wins of 2475 and 2500. No award effects are created here,
    // so the coin spray is the celebration that can start.
    for (int32_t times : {99, 100}) {
        auto machine = ReadyMachine();
        machine->injectedWin = times * 25;
        machine->EvaluateSpin(true, true);
        EXPECT_EQ(machine->GetCoinSprayStartCount(), times == 100 ? 1 : 0) << times;
        EXPECT_EQ(machine->GetLastStinger(), times == 100 ? SlotSoundLargeJackpot : SlotSoundSmallJackpot);
    }
}

TEST_F(VideoSlotEvaluationTest, AFullLineOfWildsIsTheTopJackpot) {
    auto machine = ReadyMachine();
    machine->SetCells(
        {{Blank, Wild, Blank}, {Blank, Wild, Blank}, {Blank, Wild, Blank}, {Blank, Wild, Blank}, {Blank, Wild, Blank}});
    machine->SetBet(1, 1);
    machine->EvaluateSpin(true, true);
    EXPECT_TRUE(machine->IsTopJackpotWin());
    EXPECT_EQ(machine->GetPendingWin(), 1000);
    EXPECT_EQ(machine->GetCoinSprayStartCount(), 1);
}

TEST_F(VideoSlotEvaluationTest, StingerAndCounterFollowTheWinSize) {
    // Total bet 25: ratio 100 plays the large stinger, 25 the small one, less the credit counter.
    const struct {
        int32_t win;
        int stinger; // -1: the stinger sample is left alone
        int counter;
    } cases[] = {{2500, SlotSoundLargeJackpot, 0},
                 {2499, SlotSoundSmallJackpot, 0},
                 {625, SlotSoundSmallJackpot, 0},
                 {624, -1, 1}};
    for (const auto& c : cases) {
        auto machine = ReadyMachine();
        // Taken before the evaluation, because for a small win the test has to show that the last
        // stinger was not touched.
        const int before = machine->GetLastStinger();
        machine->injectedWin = c.win;
        machine->EvaluateSpin(true, true);
        EXPECT_EQ(machine->GetLastStinger(), c.stinger < 0 ? before : c.stinger) << c.win;
        EXPECT_EQ(machine->GetCreditCounter().state, c.counter) << c.win;
    }
    auto machine = ReadyMachine();
    const int before = machine->GetLastStinger();
    // Zero credits on 25 lines make a total bet of 0, by which no ratio can be formed. The win of
    // 500 then starts neither a stinger nor the credit counter.
    machine->SetBet(0, 25);
    machine->injectedWin = 500;
    machine->EvaluateSpin(true, true);
    EXPECT_EQ(machine->GetLastStinger(), before) << "no total bet, no sound";
    EXPECT_EQ(machine->GetCreditCounter().state, 0);
}

// One repetition lasts 125 ms. A stop at 300 ms falls in the third (300 / 125 = 2.4, so two are
// complete), and the sound plays on until 3 * 125 = 375 ms. State 1 is running, 2 is finishing the
// last repetition and 0 is silent; the change from 2 to 0 is made by the update call, not by the
// clock alone.
TEST_F(VideoSlotEvaluationTest, CreditCounterEndsOnAWholeRepetition) {
    auto machine = MakeMachine();
    machine->StartCreditCounterSound();
    Platform::AdvanceTestClock(300);
    machine->StopCreditCounterSound();
    EXPECT_EQ(machine->GetCreditCounter().loopsPlayed, 2);
    Platform::AdvanceTestClock(74);
    machine->UpdateCreditCounterSound();
    EXPECT_EQ(machine->GetCreditCounter().state, 2) << "374 ms: the third repetition still plays";
    Platform::AdvanceTestClock(1);
    machine->UpdateCreditCounterSound();
    EXPECT_EQ(machine->GetCreditCounter().state, 0);
}

TEST_F(VideoSlotEvaluationTest, AThousandCreditsCountUpInSeventyTwoSpacedSteps) {
    auto machine = ReadyMachine();
    machine->injectedWin = 1000;
    machine->EvaluateSpin(true, true);
    // Read after the evaluation, since a positive win is still pending then and not yet part of
    // the credits.
    const int64_t startCredits = machine->GetCredits();
    std::vector<int64_t> steps;
    std::vector<uint32_t> times;
    int64_t lastCredits = startCredits;
    // The condition doubles as a recorder: each call compares the credits with the last value seen
    // and notes the difference and the time. Two steps falling between two calls would be noted as
    // one and spoil the counts below.
    ASSERT_TRUE(RunUntil(
        *machine,
        [&] {
            if (machine->GetCredits() != lastCredits) {
                steps.push_back(machine->GetCredits() - lastCredits);
                times.push_back(timeGetTime());
                lastCredits = machine->GetCredits();
            }
            return machine->GetPendingWin() == 0;
        },
        60000, 7));
    // The pending 1000 falls by 50 while it is at least 500, which takes 11 steps and leaves 450.
    // Then 41 steps of 10 leave 40, five steps of 5 leave 15, and 15 steps of 1 finish it: 11 + 41
    // + 5 + 15 = 72.
    ASSERT_EQ(steps.size(), 72u);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 50), 11);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 10), 41);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 5), 5);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 1), 15);
    // Starts at 1 because each step is compared with the one before. The gap has to be longer than
    // 125 ms, not equal to it.
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_GT(times[i] - times[i - 1], 125u) << i;
    EXPECT_EQ(machine->GetCredits(), startCredits + 1000);
    EXPECT_EQ(machine->GetPaidMeter(), 1000);
}

TEST_F(VideoSlotEvaluationTest, APlayCommandDuringTheCountUpCollectsInsteadOfSpinning) {
    for (int command : {CommandPlay, CommandMaxBet, CommandSelectLines, CommandBetOne, CommandCollect}) {
        auto machine = ReadyMachine();
        machine->injectedWin = 1000;
        machine->EvaluateSpin(true, true);
        const int64_t credits = machine->GetCredits();
        // Long enough for the count-up to begin and too short for it to end: with steps of 50 more
        // than 125 ms apart, at most 200 of the 1000 can be counted. The two asserts make sure the
        // command arrives in the middle.
        Step(*machine, 400);
        ASSERT_GT(machine->GetPendingWin(), 0);
        ASSERT_LT(machine->GetPendingWin(), 1000);
        machine->DoCommand(command);
        EXPECT_EQ(machine->GetPhase(), PhaseShowingWin) << command;
        EXPECT_EQ(machine->GetPendingWin(), 0) << command;
        // Credits from before the count-up plus the full win: the part already counted is not paid
        // twice, and no bet has been taken.
        EXPECT_EQ(machine->GetCredits(), credits + 1000) << "collected, not spun: " << command;
        EXPECT_EQ(machine->GetPaidMeter(), 1000) << command;
        machine->DoCommand(CommandPlay);
        EXPECT_EQ(machine->GetPhase(), PhaseSpinning) << "with nothing pending the next command spins";
    }
}

TEST_F(VideoSlotEvaluationTest, OneWinIsAllShownAfterOneCycleAndFinishSpinFollows) {
    auto machine = ReadyMachine();
    // The win of 10 lifts the credits to 50000, at which FinishSpin goes to the hand pay phase.
    // That makes the moment it runs visible from outside.
    machine->SetCredits(49990);
    machine->injectedWin = 10;
    machine->EvaluateSpin(true, true);
    // Ten steps of 1 are over by now, but the 2000 ms of the first win are not. So an empty
    // pending win alone does not count as all shown.
    Step(*machine, 1800);
    EXPECT_EQ(machine->GetPendingWin(), 0);
    EXPECT_FALSE(machine->AreWinsAllShown());
    Step(*machine, 400);
    EXPECT_TRUE(machine->AreWinsAllShown()) << "the index wraps from 0 to 0 after 2000 ms";
    EXPECT_EQ(machine->GetPhase(), PhaseShowingWin);
    Step(*machine, 2100);
    EXPECT_EQ(machine->GetPhase(), PhaseHandPay) << "FinishSpin ran about 2000 ms later";
}

TEST_F(VideoSlotEvaluationTest, LineHelpersReadTheLiveReels) {
    auto machine = ReadyMachine();
    machine->SetCells({{Seven, Seven, Blank},
                       {Wild, Seven, Blank},
                       {Seven, Seven, Wild},
                       {Blank, Blank, Blank},
                       {Seven, Blank, Blank}});
    // The last argument says whether wilds count. The top row reads Seven, Wild, Seven, Blank,
    // Seven: the run is 1 without wilds and 3 with them, and the Blank ends it before the last
    // Seven.
    EXPECT_EQ(machine->CountLineRun(Seven, 1, false), 1) << "line 2 is the top row";
    EXPECT_EQ(machine->CountLineRun(Seven, 1, true), 3);
    EXPECT_EQ(machine->CountLineRun(Seven, 0, false), 3);
    // Indexes just outside the table of 25 lines, above and below, give an empty run.
    EXPECT_EQ(machine->CountLineRun(Seven, 25, false), 0);
    EXPECT_EQ(machine->CountLineRun(Seven, -1, false), 0);
    // Lines 1 (middle) and 14 (1 2 2 2 1) both give three Sevens; the lower index wins.
    EXPECT_EQ(machine->FindBestLine(Seven, false), 0);
    EXPECT_EQ(machine->FindBestLine(Bell, false), -1);
    // Sevens per reel are 2, 1, 2, 0 and 1, which makes 6; the two wilds raise it to 8. Reels that
    // do not exist count as 0.
    EXPECT_EQ(machine->CountSymbolOnReels(Seven, false), 6);
    EXPECT_EQ(machine->CountSymbolOnReels(Seven, true), 8);
    EXPECT_EQ(machine->CountSymbolOnReel(2, Seven, true), 3);
    EXPECT_EQ(machine->CountSymbolOnReel(7, Seven, true), 0);
    EXPECT_EQ(machine->CountSymbolInRow(1, Seven, false), 3);
    // The search wants the symbol itself: the Wild in row 1 of this reel is passed over and the
    // Seven in row 2 is found. -1 means the reel has none.
    EXPECT_EQ(machine->FindSymbolRow(1, Seven), 2);
    EXPECT_EQ(machine->FindSymbolRow(3, Seven), -1);
    EXPECT_TRUE(machine->IsSymbolAt(4, 1, Seven));
    EXPECT_FALSE(machine->IsSymbolAt(9, 1, Seven));
}

TEST_F(VideoSlotEvaluationTest, AScatterCountOfZeroPaysNothing) {
    auto machine = ReadyMachine();
    // Counts outside 1 to 5 and symbols outside the pay table give 0, so callers may pass a count
    // of 0 directly.
    EXPECT_EQ(machine->GetPay(Scatter, 0), 0);
    EXPECT_EQ(machine->GetPay(Scatter, 6), 0);
    EXPECT_EQ(machine->GetPay(-1, 3), 0);
    EXPECT_EQ(machine->GetPay(40, 3), 0);
    EXPECT_EQ(machine->GetPay(Scatter, 3), 2);
    // No record may be made here, not even one of amount 0, since any record would send the spin
    // into the showing phase.
    machine->EvaluateScatters();
    EXPECT_TRUE(machine->GetWins().empty());
}

TEST_F(VideoSlotEvaluationTest, HighlightMarksCellsByWinKind) {
    auto machine = ReadyMachine();
    // Gives the scatter an animation, so its winning cells become animated. The Seven gets none,
    // which is why the last part of this test expects highlighted cells.
    machine->SetAnimationFrames(Scatter);
    // Scatters on reels 1, 3, 4 and 5.
    machine->SetCells({{Scatter, Blank, Blank},
                       {Blank, Blank, Blank},
                       {Blank, Scatter, Blank},
                       {Blank, Blank, Scatter},
                       {Scatter, Blank, Blank}});
    // Puts all cells in one known state, so any other state found later was set by HighlightWins.
    machine->SetAllCellStates(CellShown);
    // The record is made by hand, so the marking is tested apart from the evaluation that would
    // normally produce it.
    WinRecord adjacent;
    adjacent.kind = WinKindScatterAdjacent;
    adjacent.symbols = {Scatter};
    machine->AddWin(adjacent);
    machine->HighlightWins();
    EXPECT_EQ(machine->GetReel(0).cells[1].state, CellShown) << "reel 1 is not in the run of reels 3 to 5";
    EXPECT_EQ(machine->GetReel(2).cells[2].state, CellAnimated);
    EXPECT_EQ(machine->GetReel(3).cells[3].state, CellAnimated);
    EXPECT_EQ(machine->GetReel(4).cells[1].state, CellAnimated);

    // Scatters on reels 1, 2 and 4: kind 3 marks nothing, kind 4 the first two reels.
    machine->SetCells({{Scatter, Blank, Blank},
                       {Scatter, Blank, Blank},
                       {Blank, Blank, Blank},
                       {Scatter, Blank, Blank},
                       {Blank, Blank, Blank}});
    for (int kind : {WinKindScatterFromLeft, WinKindScatterFromLeftVariant}) {
        machine->SetAllCellStates(CellShown);
        // The record of the previous round would otherwise go on marking cells alongside the new
        // one.
        machine->ClearWins();
        WinRecord win;
        win.kind = kind;
        win.symbols = {Scatter};
        machine->AddWin(win);
        machine->HighlightWins();
        // The run from the left is only two reels long here. One kind leaves such a run unmarked
        // and the other marks it; the scatter on reel 4 lies behind the gap on reel 3 and stays
        // unmarked for both.
        const int expected = kind == WinKindScatterFromLeft ? CellShown : CellAnimated;
        EXPECT_EQ(machine->GetReel(0).cells[1].state, expected) << kind;
        EXPECT_EQ(machine->GetReel(1).cells[1].state, expected) << kind;
        EXPECT_EQ(machine->GetReel(3).cells[1].state, CellShown) << kind;
    }

    // A payline win whose symbol has no animation is highlighted.
    machine->SetCells({{Blank, Seven, Blank},
                       {Blank, Seven, Blank},
                       {Blank, Seven, Blank},
                       {Blank, Blank, Blank},
                       {Blank, Blank, Blank}});
    machine->SetAllCellStates(CellShown);
    machine->ClearWins();
    machine->SetBet(1, 25);
    machine->EvaluatePaylines();
    machine->HighlightWins();
    EXPECT_EQ(machine->GetReel(0).cells[2].state, CellHighlighted);
    EXPECT_EQ(machine->GetReel(2).cells[2].state, CellHighlighted);
    // The run ends at reel 3, so the line's cell on reel 4 stays as it was although the line
    // passes through it.
    EXPECT_EQ(machine->GetReel(3).cells[2].state, CellShown);
}

TEST_F(VideoSlotEvaluationTest, WinsCycleEveryTwoSecondsAndWrap) {
    auto machine = ReadyMachine();
    machine->SetCells({{Seven, Seven, Blank},
                       {Seven, Seven, Blank},
                       {Seven, Seven, Blank},
                       {Blank, Blank, Blank},
                       {Blank, Blank, Blank}});
    machine->SetBet(1, 2);
    machine->EvaluateSpin(true, true);
    ASSERT_EQ(machine->GetWins().size(), 2u);
    EXPECT_EQ(machine->GetDisplayedWin(), 0);
    // Just over the 2000 ms for which one win is shown, so each call moves the display on by one
    // record. All wins count as shown only when the index wraps from 1 back to 0, not when the
    // last record first appears.
    Step(*machine, 2016);
    EXPECT_EQ(machine->GetDisplayedWin(), 1);
    EXPECT_FALSE(machine->AreWinsAllShown());
    Step(*machine, 2016);
    EXPECT_EQ(machine->GetDisplayedWin(), 0);
    EXPECT_TRUE(machine->AreWinsAllShown());
}

} // namespace
