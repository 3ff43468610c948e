// The machine bodies many machines bind as their own overrides, on the engine's test machine.
#include "machines/shared/BothWaysWinHighlight.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/HeldBackBonusWin.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineAchievements.h"
#include "machines/shared/PlainInGameBonusEnd.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TenFreeSpinsTrigger.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/TwentyLineReset.h"
#include "machines/shared/WinSound.h"
#include "slots/video/EngineTestMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace EngineTest;

// The test machine with its protected state in reach of the tests.
template <class Base> class Exposed : public Base {
public:
    using Base::Base;
    void SetInFreeSpins(bool on) { this->inFreeSpins_ = on ? 1 : 0; }
    int32_t FreeSpinsLeft() const { return this->freeSpinsLeft_; }
    void SetFreeSpinsLeft(int32_t n) { this->freeSpinsLeft_ = n; }
    int32_t MaxLines() const { return this->maxLines_; }
    int32_t PayChartPages() const { return this->payChartPages_; }
    void PutWins(const std::vector<WinRecord>& wins) { this->wins_ = wins; }
    // The count is the number of a kind and is stored one column lower, so the pay for three goes
    // into column 2. A count of 0 would index before the row.
    void SetPay(int symbol, int count, int32_t pay) { this->payTable_[symbol][count - 1] = pay; }
    int CellState(int reel, int row) { return this->Reel(reel).cells[row].state; }
    void SetScreen(int screen) { this->screen_ = screen; }
    const CreditCounterState& Counter() const { return this->creditCounter_; }
};

using Machine = Exposed<EngineTestMachine>;

class SharedBodiesTest : public EngineFixture {
protected:
    // Gives a machine of type M on the fixture's host, already marked as loaded and with a bet
    // placed. The amounts in the line tests rest on the 25 set here: a table pay of 50 becomes a
    // win of 1,250. A test that needs another bet sets it again afterwards.
    template <class M = Machine> std::unique_ptr<M> Make() {
        auto machine = std::make_unique<M>(&host);
        machine->ForceLoaded();
        machine->SetBet(25, 25);
        return machine;
    }
    // Asks the fixture's achievement store for its player and the test game, so a test can tell an
    // award made by a shared body without looking inside the machine.
    bool Earned(int index) { return achievements.IsEarned(playerId, TestGameId, index); }
};

// --- drawing ---------------------------------------------------------------------------------------------

class LayerRecorder : public Machine {
public:
    using Machine::Machine;
    std::vector<std::string> layers;
// Turns a drawing method into one that notes its own name and does not call the base, so a
// recorded layer draws nothing. The name serves as both identifier and text, so the two cannot
// drift apart, and override makes the build fail if the engine renames the hook.
#define RECORD_LAYER(name)                                                                                             \
    void name() override {                                                                                             \
        layers.push_back(#name);                                                                                       \
    }
    RECORD_LAYER(DrawReelPlate)
    RECORD_LAYER(DrawCaseBackground)
    RECORD_LAYER(DrawExtraAnimations)
    RECORD_LAYER(DrawCaseButtons)
    RECORD_LAYER(DrawUnderReelsHook)
    RECORD_LAYER(DrawReelSymbols)
    RECORD_LAYER(DrawSavedReels)
    RECORD_LAYER(DrawReelOverlay)
    RECORD_LAYER(DrawPaylines)
    RECORD_LAYER(DrawAfterPaylinesHook)
    RECORD_LAYER(DrawMeters)
    RECORD_LAYER(DrawStatusTexts)
    RECORD_LAYER(DrawOverlayImages)
    RECORD_LAYER(DrawInsertMoneyPanel)
    RECORD_LAYER(DrawPlayerFrames)
    RECORD_LAYER(DrawForeground)
    RECORD_LAYER(DrawJackpotVideo)
    RECORD_LAYER(DrawHandPay)
#undef RECORD_LAYER
};

TEST_F(SharedBodiesTest, StandardInGameBonusScreenDrawsTheEighteenLayersInOrder) {
    auto machine = Make<LayerRecorder>();
    DrawStandardInGameBonusScreen(*machine);
    const std::vector<std::string> expected = {
        "DrawReelPlate",   "DrawCaseBackground", "DrawExtraAnimations", "DrawCaseButtons",      "DrawUnderReelsHook",
        "DrawReelSymbols", "DrawSavedReels",     "DrawReelOverlay",     "DrawPaylines",         "DrawAfterPaylinesHook",
        "DrawMeters",      "DrawStatusTexts",    "DrawOverlayImages",   "DrawInsertMoneyPanel", "DrawPlayerFrames",
        "DrawForeground",  "DrawJackpotVideo",   "DrawHandPay"};
    // Comparing the whole list catches a layer that is missing, drawn twice or out of its place,
    // not just a wrong count.
    EXPECT_EQ(machine->layers, expected);
}

// The Shutdown every machine binds is the engine's: cash out, then sounds, controls and textures.
class ShutdownRecorder : public Machine {
public:
    using Machine::Machine;
    // Each override below adds its entry before it calls the engine's version, so the list shows
    // the order in which the steps were entered, even where one step runs inside another. The real
    // work still happens, unlike in the layer recorder.
    std::vector<std::string> steps;
    void CashOut(bool leaving) override {
        // The argument goes into the text, so the expected list also checks that Shutdown cashes
        // out as a player who is leaving.
        steps.push_back(leaving ? "CashOut(leaving)" : "CashOut");
        Machine::CashOut(leaving);
    }
    void ReleaseSounds() override {
        steps.push_back("ReleaseSounds");
        Machine::ReleaseSounds();
    }
    void DestroyControls() override {
        steps.push_back("DestroyControls");
        Machine::DestroyControls();
    }
    void UnloadTextures() override {
        steps.push_back("UnloadTextures");
        Machine::UnloadTextures();
    }
};

TEST_F(SharedBodiesTest, ShutdownCashesOutThenReleasesSoundsControlsAndTextures) {
    auto machine = Make<ShutdownRecorder>();
    machine->Shutdown();
    const std::vector<std::string> expected = {"CashOut(leaving)", "ReleaseSounds", "DestroyControls",
                                               "UnloadTextures"};
    EXPECT_EQ(machine->steps, expected);
}

// --- the line walk -------------------------------------------------------------------------------------------

struct TestPayTable {
    // Indexed by symbol, then by count less one, and zero where nothing is paid. The pay is per
    // unit of the bet handed to the walk.
    int32_t pay[SlotMachineBase::SymbolCount][SlotMachineBase::MaxCountOfAKind] = {};
};

// There is no entry for four wilds and none for cherries, so a line may hold a long run that pays
// nothing while a shorter one within it pays. Bonus and Scatter do have pays here, so a result of
// zero for them shows that the walk refuses the symbol and not that the table was empty.
TestPayTable WalkTable() {
    TestPayTable t;
    t.pay[Wild][1] = 10;   // 2 wilds
    t.pay[Wild][2] = 40;   // 3 wilds
    t.pay[Wild][4] = 2000; // 5 wilds
    t.pay[Bell][2] = 8;
    t.pay[Bell][3] = 50;  // 4 bells
    t.pay[Seven][2] = 40; // 3 sevens
    t.pay[Seven][3] = 40; // 4 sevens, as much as 3 wilds
    t.pay[Bonus][2] = 99; // a bonus symbol on a line
    t.pay[Scatter][2] = 77;
    return t;
}

struct WalkCase {
    std::vector<int32_t> symbols;
    int32_t symbol;
    int count;
    int64_t amount; // at bet 25
};

TEST_F(SharedBodiesTest, LineWalkRunsWildsAndPaysTheLargerWin) {
    auto machine = Make();
    const TestPayTable table = WalkTable();
    // Two wins compete on a line that opens with wilds: the wilds alone, and the first other
    // symbol with the wilds counted in. For three wilds and a bell that is 40 x 25 = 1,000 against
    // 50 x 25 = 1,250, so four bells are expected. With a seven instead, both come to 1,000 and
    // the seven is kept.
    const WalkCase cases[] = {
        {{Wild, Wild, Bell, Bell, Blank}, Bell, 4, 1250},   // b = 3, n = 4, w = 2
        {{Bell, Wild, Bell, Wild, Blank}, Bell, 4, 1250},   // wilds stand in
        {{Wild, Wild, Wild, Wild, Wild}, Wild, 5, 50000},   // five wilds pay their own
        {{Wild, Wild, Wild, Cherry, Blank}, Wild, 3, 1000}, // 4 cherries pay nothing: 3 wilds do
        {{Wild, Wild, Wild, Bell, Blank}, Bell, 4, 1250},   // 4 bells beat 3 wilds
        {{Wild, Wild, Wild, Seven, Blank}, Seven, 4, 1000}, // a tie goes to the symbol
        {{Seven, Seven, Seven, Blank, Blank}, Seven, 3, 1000}, {{Wild, Wild, Seven, Blank, Blank}, Seven, 3, 1000},
        {{Scatter, Wild, Wild, Blank, Blank}, -1, 0, 0},      // a scatter pays nothing on a line
        {{Bonus, Wild, Wild, Blank, Blank}, -1, 0, 0},        // wilds do not stand in for it
        {{Wild, Scatter, Scatter, Scatter, Blank}, -1, 0, 0}, // nor does it take over the run
        {{Wild, Bonus, Bonus, Bonus, Blank}, -1, 0, 0},        {{Blank, Blank, Blank, Blank, Blank}, -1, 0, 0},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.symbols));
        const LineWalk walk = WalkLine(*machine, c.symbols, table.pay, 25);
        EXPECT_EQ(walk.count, c.count);
        EXPECT_EQ(walk.amount, c.amount);
        // The symbol is compared for winning lines alone; the -1 in the losing rows is a filler
        // that is not checked.
        if (c.count > 0) {
            EXPECT_EQ(walk.symbol, c.symbol);
        }
    }
}

TEST_F(SharedBodiesTest, LineWalkRecordAndAchievements) {
    LineWalk walk;
    walk.symbol = Bell;
    walk.count = 4;
    walk.amount = 1250;
    const WinRecord record = MakeLineWalkRecord(walk, 2);
    EXPECT_EQ(record.text, "Line 3 Paid:1,250");
    EXPECT_EQ(record.kind, WinKindPayline);
    EXPECT_EQ(record.line, 2);
    EXPECT_EQ(record.count, 4);
    EXPECT_EQ(record.symbols, std::vector<int32_t>{Bell});
    EXPECT_EQ(record.amount, 1250);

    // One achievement index per symbol, with -1 for a symbol that has none. Filling with -1
    // matters because 0 could be read as an achievement.
    int32_t indices[SlotMachineBase::SymbolCount];
    std::fill(std::begin(indices), std::end(indices), -1);
    indices[Bell] = 3;
    // Four of a kind gives the symbol's own index and five gives the one eight higher: for Bell 3,
    // then 3 + 8 = 11. Shorter runs give -1, and so do a symbol whose entry is -1 and the symbol
    // number 77.
    const struct {
        int count;
        int symbol;
        int achievement;
    } cases[] = {{4, Bell, 3}, {5, Bell, 11}, {3, Bell, -1}, {2, Bell, -1}, {5, Seven, -1}, {5, 77, -1}};
    for (const auto& c : cases) {
        // The amount is left at its default, so the answer has to come from the symbol and the
        // count.
        LineWalk w;
        w.symbol = c.symbol;
        w.count = c.count;
        EXPECT_EQ(LineWalkAchievement(w, indices), c.achievement) << c.count << " of " << c.symbol;
    }
    // A machine without such a table passes null and gets no achievement, even for a walk that
    // would earn one.
    EXPECT_EQ(LineWalkAchievement(walk, nullptr), -1);
}

TEST_F(SharedBodiesTest, WalkedLineAddsItsRecordAndAwardsOutsideFreeSpins) {
    const TestPayTable table = WalkTable();
    int32_t indices[SlotMachineBase::SymbolCount];
    std::fill(std::begin(indices), std::end(indices), -1);
    indices[Bell] = 4;
    auto machine = Make();
    // The free spin goes first because an earned achievement stays earned: the other way round,
    // the check for no award could not tell the two calls apart. The line wins both times and both
    // records are kept, which is why two wins are counted below.
    machine->SetInFreeSpins(true);
    EvaluateWalkedLine(*machine, {Bell, Bell, Bell, Bell, Blank}, 0, table.pay, indices);
    EXPECT_FALSE(Earned(4));
    machine->SetInFreeSpins(false);
    const LineWalk walk = EvaluateWalkedLine(*machine, {Bell, Bell, Bell, Bell, Blank}, 6, table.pay, indices);
    EXPECT_EQ(walk.amount, 1250);
    EXPECT_TRUE(Earned(4));
    ASSERT_EQ(machine->GetWins().size(), 2u);
    EXPECT_EQ(machine->GetWins()[1].text, "Line 7 Paid:1,250");
    // Four bells that begin on the second reel do not pay: a run has to start at the first reel.
    EvaluateWalkedLine(*machine, {Blank, Bell, Bell, Bell, Bell}, 1, table.pay, indices);
    EXPECT_EQ(machine->GetWins().size(), 2u); // nothing won, nothing added
}

// --- triggers and feature records --------------------------------------------------------------------------

TEST_F(SharedBodiesTest, BonusSymbolFeatureWinReadsTheBonusPaid) {
    auto machine = Make();
    // Bonus symbols on the middle row of reels 1..3.
    machine->SetCells({{Blank, Bonus, Blank},
                       {Blank, Bonus, Blank},
                       {Blank, Bonus, Blank},
                       {Blank, Blank, Blank},
                       {Blank, Blank, Blank}});
    // The test asks the machine which line holds the three symbols instead of assuming a number,
    // since several paylines may share the middle row on the first three reels. The record has to
    // name the same line.
    const int line = machine->FindBestLine(Bonus, false);
    ASSERT_GE(line, 0);
    const WinRecord atTrigger = MakeBonusLineFeatureWin(*machine, Bonus);
    EXPECT_EQ(atTrigger.text, "Bonus Paid:0");
    EXPECT_EQ(atTrigger.kind, WinKindPayline);
    EXPECT_EQ(atTrigger.line, line);
    EXPECT_EQ(atTrigger.count, 3);
    EXPECT_EQ(atTrigger.amount, 0);
    // The record is built from the bonus total at the time of the call. The cells stay as they
    // were, so the same trigger reads 0 before the bonus game has paid and 1,250 after it.
    machine->SetBonusGameTotal(1250);
    EXPECT_EQ(MakeBonusLineFeatureWin(*machine, Bonus).text, "Bonus Paid:1,250");
    EXPECT_EQ(MakeBonusLineFeatureWin(*machine, Bonus).amount, 1250);
    // There is no Scatter on the reels, so the result equals a default record. A caller can
    // compare with that to see that there was no such feature win.
    const WinRecord other = MakeBonusLineFeatureWin(*machine, Scatter);
    EXPECT_EQ(other, WinRecord());
    EXPECT_TRUE(CheckLineBonusTrigger(*machine));
    EXPECT_TRUE(CheckThreeBonusSymbolsInView(*machine));
}

TEST_F(SharedBodiesTest, ThreeBonusSymbolsInViewWildsNotCounted) {
    auto machine = Make();
    // The two triggers are checked side by side because they differ: bonus symbols on reels 1, 3
    // and 5 are three in view but form no run on a line, while three along the middle row satisfy
    // both. In the second and third cases a wild would make up the third symbol if wilds were
    // counted.
    const struct {
        std::vector<std::vector<int32_t>> cells;
        bool three;
        bool onALine;
    } cases[] = {
        {{{Bonus, Blank, Blank}, {Blank}, {Blank, Blank, Bonus}, {Blank}, {Bonus, Blank, Blank}}, true, false},
        {{{Bonus, Blank, Blank}, {Wild}, {Blank, Blank, Bonus}, {Blank}, {Blank, Blank, Blank}}, false, false},
        {{{Bonus, Blank, Blank}, {Bonus, Blank, Blank}, {Wild, Blank, Blank}, {Blank}, {Blank}}, false, false},
        {{{Blank, Bonus, Blank}, {Blank, Bonus, Blank}, {Blank, Bonus, Blank}, {Blank}, {Blank}}, true, true},
    };
    for (const auto& c : cases) {
        // Some cases list fewer than three cells for a reel. Blanking all fifteen first means that
        // no symbol of the case before can reach the cells left out.
        machine->SetCells({{Blank, Blank, Blank},
                           {Blank, Blank, Blank},
                           {Blank, Blank, Blank},
                           {Blank, Blank, Blank},
                           {Blank, Blank, Blank}});
        machine->SetCells(c.cells);
        EXPECT_EQ(CheckThreeBonusSymbolsInView(*machine), c.three);
        EXPECT_EQ(CheckLineBonusTrigger(*machine), c.onALine);
    }
}

TEST_F(SharedBodiesTest, TenFreeSpinsTriggerStartsOrAddsSpins) {
    auto machine = Make<Exposed<TenFreeSpinsTrigger<EngineTestMachine>>>();
    machine->SetCells({{Scatter, Blank, Blank}, {Blank}, {Blank, Scatter, Blank}, {Blank}, {Wild, Blank, Blank}});
    EXPECT_FALSE(machine->CheckFreeSpinsTrigger()); // two scatters and a wild
    machine->SetCells({{Scatter, Blank, Blank}, {Blank}, {Blank, Scatter, Blank}, {Blank}, {Scatter, Blank, Blank}});
    // True means that free spins start: the ten spins are set, and no win record is added.
    EXPECT_TRUE(machine->CheckFreeSpinsTrigger());
    EXPECT_EQ(machine->FreeSpinsLeft(), 10);
    EXPECT_TRUE(machine->GetWins().empty());
    machine->SetInFreeSpins(true);
    machine->SetFreeSpinsLeft(4);
    // During free spins the same scatters add to what is left, 4 + 10 = 14, and the answer is
    // false because nothing new starts. The player is told through a record with an amount of 0,
    // so the addition does not change what the spin pays.
    EXPECT_FALSE(machine->CheckFreeSpinsTrigger());
    EXPECT_EQ(machine->FreeSpinsLeft(), 14);
    ASSERT_EQ(machine->GetWins().size(), 1u);
    EXPECT_EQ(machine->GetWins()[0].text, "Spins Added:10");
    EXPECT_EQ(machine->GetWins()[0].amount, 0);
}

// --- highlighting -------------------------------------------------------------------------------------------

TEST_F(SharedBodiesTest, BothWaysHighlightLightsAFlaggedWinFromReelFive) {
    auto machine = Make<Exposed<BothWaysWinHighlight<EngineTestMachine>>>();
    // With bells in all the cells, the symbols cannot limit what is lit; the count and the flag of
    // the win decide it.
    machine->SetCells(
        {{Bell, Bell, Bell}, {Bell, Bell, Bell}, {Bell, Bell, Bell}, {Bell, Bell, Bell}, {Bell, Bell, Bell}});
    const Payline& line = machine->GetPaylines()[0];
    for (bool flagged : {true, false}) {
        SCOPED_TRACE(flagged);
        // Cells lit in the first pass would still be lit in the second, so the states are put back
        // before each highlight.
        machine->SetAllCellStates(CellShown);
        WinRecord win;
        win.kind = WinKindPayline;
        win.line = 0;
        win.count = 3;
        win.symbols = {Bell};
        win.amount = 100;
        win.flag = flagged ? 1 : 0;
        machine->PutWins({win});
        machine->HighlightWins();
        for (int reel = 0; reel < 5; ++reel) {
            // A count of 3 lights reel indices 0 to 2 when read from the left and 2 to 4 when
            // flagged. The middle reel is lit both ways, so the outer reels are what tell the
            // directions apart.
            const bool lit = flagged ? reel >= 2 : reel <= 2;
            EXPECT_EQ(machine->CellState(reel, line.rows[reel]), lit ? CellHighlighted : CellShown) << "reel " << reel;
        }
    }
}

// --- achievements, resets, trigger time, endings -------------------------------------------------------------

TEST_F(SharedBodiesTest, LossStreakOfExactlyFiveAwardsAchievement20) {
    auto machine = Make();
    // Neither 4 nor 6 nor 10 awards it, so the rule is exactly five, not five or more and not a
    // multiple of five. The streak of five comes last, since the achievement stays earned from
    // then on.
    for (int losses : {0, 4, 6, 10}) {
        AwardLossStreakOfFive(*machine, losses);
        EXPECT_FALSE(Earned(20)) << losses;
    }
    AwardLossStreakOfFive(*machine, 5);
    EXPECT_TRUE(Earned(20));
}

TEST_F(SharedBodiesTest, TwentyLineResetAndTheEnginesOwnReset) {
    class Twenty : public Exposed<TwentyLineReset<EngineTestMachine>> {
    public:
        using Exposed::Exposed;
        int32_t State() const { return machineState_; }
        // The qualified name bypasses virtual dispatch, so the engine's reset runs on the same
        // object in place of the shared twenty-line one.
        void EngineReset() { VideoSlotMachine::ResetMachineState(); }
        void SetState(int32_t s) { machineState_ = s; }
    };
    auto machine = Make<Twenty>();
    // A state other than 0 to begin with, so that the 0 below shows that the reset wrote it.
    machine->SetState(7);
    machine->ResetMachineState();
    EXPECT_EQ(machine->State(), 0);
    EXPECT_EQ(machine->MaxLines(), 20);
    EXPECT_EQ(machine->PayChartPages(), 3);
    // The placeholders' 25 lines and 3 pages are the engine's own reset.
    machine->EngineReset();
    // Both resets leave 3 pay chart pages, so the line count, 20 against 25, is what shows which
    // of them ran.
    EXPECT_EQ(machine->MaxLines(), 25);
    EXPECT_EQ(machine->PayChartPages(), 3);
}

TEST_F(SharedBodiesTest, ImmediateInGameBonusShowsNoTrigger) {
    auto machine = Make<Exposed<ImmediateInGameBonus<EngineTestMachine>>>();
    EXPECT_EQ(machine->GetInGameBonusTriggerTime(), 0);
    EXPECT_EQ(machine->GetBonusGameTriggerTime(), 3000); // the others stay the engine's
}

TEST_F(SharedBodiesTest, PlainInGameBonusEndEvaluatesTheSpinOnTheReels) {
    auto machine = Make<Exposed<PlainInGameBonusEnd<EngineTestMachine>>>();
    // The screen is set directly, without playing a trigger, so the test covers just the end of
    // the bonus. The injected win becoming the pending win shows that ending the bonus evaluates
    // the spin.
    machine->SetScreen(ScreenInGameBonus);
    machine->injectedWin = 300;
    machine->EndInGameBonusScreen();
    EXPECT_EQ(machine->GetScreen(), ScreenReels);
    EXPECT_EQ(machine->GetPendingWin(), 300);
    EXPECT_EQ(machine->bonusGamesStarted, 0);
}

// A machine whose spin also triggers the in-game bonus when asked.
class InGameBonusMachine : public Machine {
public:
    using Machine::Machine;
    // The trigger answers from a flag and not from the cells, so a test can switch it on between
    // two steps of a round. With a trigger time of 0 the bonus screen opens within the call that
    // finds the trigger, and no frames have to be run.
    bool CheckInGameBonusTrigger() override { return inGameBonus; }
    int GetInGameBonusTriggerTime() override { return 0; }
    bool inGameBonus = false;
};

TEST_F(SharedBodiesTest, HeldBackBonusWinIsPaidWithTheInGameBonus) {
    auto machine = Make<Exposed<HeldBackBonusWin<InGameBonusMachine>>>();
    // The flag has to be set before EndBonusScreen, because that is where the machine learns
    // whether an in-game bonus follows and so whether to hold the win back.
    machine->inGameBonus = true;
    machine->SetBonusGameTotal(400);
    machine->SetScreen(ScreenBonusGame);
    machine->EndBonusScreen();
    EXPECT_TRUE(machine->IsBonusWinHeldBack());
    EXPECT_EQ(machine->GetHeldBackWin().amount, 400);
    EXPECT_EQ(machine->GetScreen(), ScreenInGameBonus);
    // While the 400 is held it is in the held-back record and not in the pending win; counting it
    // in both places would pay it twice. Ending the in-game bonus joins it to the spin's own win:
    // 400 + 50 = 450.
    EXPECT_EQ(machine->GetPendingWin(), 0);
    machine->injectedWin = 50; // the spin's own win
    machine->EndInGameBonusScreen();
    EXPECT_FALSE(machine->IsBonusWinHeldBack());
    EXPECT_EQ(machine->GetScreen(), ScreenReels);
    EXPECT_EQ(machine->GetPendingWin(), 450);
}

TEST_F(SharedBodiesTest, HeldBackBonusWinWithoutAnInGameBonusEvaluatesAtOnce) {
    auto machine = Make<Exposed<HeldBackBonusWin<InGameBonusMachine>>>();
    machine->injectedWin = 70;
    machine->EndBonusScreen();
    // With no in-game bonus to wait for, nothing is held: the machine goes back to the reels in
    // the same call and the spin's 70 is pending at once.
    EXPECT_FALSE(machine->IsBonusWinHeldBack());
    EXPECT_EQ(machine->GetScreen(), ScreenReels);
    EXPECT_EQ(machine->GetPendingWin(), 70);
}

TEST_F(SharedBodiesTest, LeavingWhileTheBonusWinIsHeldBackPaysIt) {
    auto machine = Make<Exposed<HeldBackBonusWin<InGameBonusMachine>>>();
    machine->SetDenominationForTest(1); // 2 cents a credit
    Insert(*machine, "100");            // 5,000 credits
    // Read after the money went in, so the difference at the end comes from the cash out alone.
    const int64_t seat = machine->GetSeatBalance();
    ASSERT_EQ(machine->GetCredits(), 5000);
    // The spin on the reels starts the bonus game and is not evaluated until its features end.
    machine->SetCells({{Bonus, Blank, Blank},
                       {Blank, Blank, Blank},
                       {Bonus, Blank, Blank},
                       {Blank, Blank, Blank},
                       {Bonus, Blank, Blank}});
    // Bonus symbols on reels 1, 3 and 5 start the bonus game here. The in-game bonus flag is still
    // off at this point and is switched on afterwards, so it plays no part in the phase checked
    // next.
    machine->OnReelsStopped();
    ASSERT_EQ(machine->GetPhase(), PhaseBonusGameTriggered);
    machine->inGameBonus = true;
    machine->SetBonusGameTotal(400);
    machine->EndBonusScreen();
    ASSERT_TRUE(machine->IsBonusWinHeldBack());
    machine->CashOut(true);
    EXPECT_FALSE(machine->IsBonusWinHeldBack());
    EXPECT_EQ(machine->GetCredits(), 0);
    // The seat balance is in cents and the wins are in credits, hence the factor of 2: (5,000 +
    // 400) x 2 = 10,800 cents. Without the held-back win it would be 10,000.
    EXPECT_EQ(machine->GetSeatBalance(), seat + (5000 + 400) * 2);
}

// A machine whose in-game bonus shows its trigger first and, left, plays itself out at once: a find
// of 120 credits, then the bonus's end.
class PlayedInGameBonusMachine : public InGameBonusMachine {
public:
    using InGameBonusMachine::InGameBonusMachine;
    // Puts back a trigger time in place of the parent's 0, so that ending the bonus game leaves
    // the machine in the trigger phase with the in-game bonus not yet opened.
    int GetInGameBonusTriggerTime() override { return 3000; }

protected:
    bool PlayOwedFeatureAtOnce() override {
        // False says that nothing was played, so in any other phase this override leaves the
        // matter to its caller. It acts once the in-game bonus is the current phase, which means
        // the bonus must have been opened from its trigger first.
        if (this->phase_ != this->GetFeaturePhases().inGameBonus) return false;
        WinRecord find;
        find.kind = WinKindScatterAnywhere;
        find.line = -1;
        find.amount = 120;
        // The find has to be added before the bonus is ended, because the end settles the round.
        // In the test below that end is also where the held-back win is joined to it.
        AddWin(find);
        EndInGameBonusScreen();
        return true;
    }
};

// Left while the in-game bonus's trigger shows: the bonus is opened and played out, and its end pays
// the round's held-back record with its own find, once.
TEST_F(SharedBodiesTest, LeavingOnTheInGameBonusTriggerPlaysItAndPaysTheHeldBackWin) {
    auto machine = Make<Exposed<HeldBackBonusWin<PlayedInGameBonusMachine>>>();
    machine->SetDenominationForTest(1); // 2 cents a credit
    Insert(*machine, "100");            // 5,000 credits
    const int64_t seat = machine->GetSeatBalance();
    machine->SetCells({{Bonus, Blank, Blank},
                       {Blank, Blank, Blank},
                       {Bonus, Blank, Blank},
                       {Blank, Blank, Blank},
                       {Bonus, Blank, Blank}});
    machine->OnReelsStopped();
    ASSERT_EQ(machine->GetPhase(), PhaseBonusGameTriggered);
    machine->inGameBonus = true;
    machine->SetBonusGameTotal(400);
    machine->EndBonusScreen();
    ASSERT_TRUE(machine->IsBonusWinHeldBack());
    // Here the machine is left one step earlier than in the test before: the win is held, but the
    // bonus it waits for is still showing its trigger.
    ASSERT_EQ(machine->GetPhase(), PhaseInGameBonusTriggered);
    machine->CashOut(true);
    EXPECT_FALSE(machine->IsBonusWinHeldBack());
    EXPECT_EQ(machine->GetCredits(), 0);
    // Credits, bonus win and find together give (5,000 + 400 + 120) x 2 = 11,040 cents. Paying the
    // held-back 400 twice would give 11,840, and dropping the find 10,800, so the one sum covers
    // both mistakes.
    EXPECT_EQ(machine->GetSeatBalance(), seat + (5000 + 400 + 120) * 2);
}

// --- the tiered stinger -----------------------------------------------------------------------------------

class Stinger : public Exposed<TieredWinStinger<EngineTestMachine>> {
public:
    using Exposed::Exposed;
    // Listed in the order of the struct: loop, length and end sound for the large tier, the same
    // for the small tier, then three counter loops, their three ends and one length shared by the
    // counter loops. A loop and an end at the same position belong together.
    WinStingerSounds sounds{"Large.ogg",
                            900.0,
                            "LargeEnd.ogg",
                            "Small.ogg",
                            600.0,
                            "SmallEnd.ogg",
                            {"Count1.ogg", "Count2.ogg", "Count3.ogg"},
                            {"End1.ogg", "End2.ogg", "End3.ogg"},
                            300.0};

protected:
    const WinStingerSounds& GetWinStingerSounds() const override { return sounds; }
};

TEST_F(SharedBodiesTest, TieredStingerPicksBySpinWinInTotalBets) {
    auto machine = Make<Stinger>();
    machine->SetBet(2, 25); // a total bet of 50
    // The tier is the win divided by the total bet of 50. 5,000 is 100 bets and takes the large
    // sounds; 4,999 falls just short and takes the small ones; 1,250 is exactly 25 bets and still
    // counts as small. Both limits include their own value.
    const struct {
        int64_t win;
        const char* loop;
        const char* end;
    } cases[] = {
        {5000, "Large.ogg", "LargeEnd.ogg"}, {4999, "Small.ogg", "SmallEnd.ogg"}, {1250, "Small.ogg", "SmallEnd.ogg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win);
        machine->SetPending(c.win);
        machine->PlayWinStinger();
        EXPECT_EQ(machine->Counter().loopSoundName, c.loop);
        EXPECT_EQ(machine->Counter().endSoundName, c.end);
        EXPECT_TRUE(machine->Counter().playEndSound);
    }
    // Below 25 total bets: one counter loop drawn, with the end of the same number.
    SeedRandom(4);
    // Seeding twice with the same number lets the test read the draw in advance and have the
    // stinger meet it again. This works as long as the stinger's pick uses the first number drawn
    // after seeding; another draw before it would break the match.
    const uint32_t draw = RandomUInt32();
    SeedRandom(4);
    machine->SetPending(1249);
    machine->PlayWinStinger();
    const size_t pick = draw % 3;
    EXPECT_EQ(machine->Counter().loopSoundName, machine->sounds.counterLoops[pick]);
    EXPECT_EQ(machine->Counter().endSoundName, machine->sounds.counterEnds[pick]);
    EXPECT_EQ(machine->Counter().loopLength, 300.0);
}

TEST_F(SharedBodiesTest, TieredStingerDoesNothingWithoutABet) {
    auto machine = Make<Stinger>();
    // With a total bet of 0 there is nothing to measure the win against, so however large the win
    // is, the counter has to keep the sound it had.
    machine->SetBet(0, 25);
    const std::string before = machine->Counter().loopSoundName;
    machine->SetPending(100000);
    machine->PlayWinStinger();
    EXPECT_EQ(machine->Counter().loopSoundName, before);
}

// --- symbol roles ------------------------------------------------------------------------------------------------

TEST(SymbolRolesTest, FixedSymbolAnswers) {
    // These are checked while compiling, which also proves that Symbol can be used as a constant;
    // a wrong value stops the build instead of failing a test.
    static_assert(Symbol<2>() == 2 && Symbol<7>() == 7 && Symbol<14>() == 14 && Symbol<15>() == 15);
    static_assert(Symbol<-1>() == -1);
    // The range starts at -1, the value the line walk uses for no symbol, so the answers are
    // checked below the valid symbols as well as above the ones asked for.
    for (int s = -1; s < 40; ++s) {
        EXPECT_EQ(IsSymbol<8>(s), s == 8);
        EXPECT_EQ(IsSymbol<10>(s), s == 10);
        EXPECT_EQ(IsSymbol<14>(s), s == 14);
        EXPECT_EQ(IsSymbol<4>(s), s == 4);
    }
}

TEST(WinSoundTest, TheLargestSoundedWinIsTheFirstOfTheLargestAndNeverOneWithoutSymbols) {
    auto win = [](int32_t kind, std::vector<int32_t> symbols, int32_t amount) {
        WinRecord record;
        record.kind = kind;
        record.symbols = std::move(symbols);
        record.amount = amount;
        return record;
    };
    // Sounded: payline wins of symbols below 5.
    auto sounded = [](const WinRecord& w) { return w.kind == WinKindPayline && w.symbols[0] < 5; };
    const std::vector<WinRecord> wins = {
        win(WinKindPayline, {2, 2, 2}, 40),  win(WinKindScatterAnywhere, {1, 1, 1}, 500), // a scatter: not sounded
        win(WinKindPayline, {7, 7, 7}, 900),                                              // symbol 7: not sounded
        win(WinKindPayline, {3, 3, 3}, 60),  win(WinKindPayline, {4, 4, 4}, 60),          // equal: the first
        win(WinKindPayline, {}, 1000),                                                    // no symbols
    };
    const WinRecord* best = LargestSoundedWin(wins, sounded);
    ASSERT_NE(best, nullptr);
    // Entries 3 and 4 both pay 60, so the address is compared and not the amount. The result
    // points into the caller's vector and is good only as long as that vector lives and is not
    // changed.
    EXPECT_EQ(best, &wins[3]);
    // The scatter, the symbol 7 win and the record without symbols are all refused, so a list with
    // wins in it can still give null, just as an empty list does. Callers have to check before
    // they use the result.
    EXPECT_EQ(LargestSoundedWin(std::vector<WinRecord>{wins[1], wins[2], wins[5]}, sounded), nullptr);
    EXPECT_EQ(LargestSoundedWin(std::vector<WinRecord>{}, sounded), nullptr);
}

} // namespace
