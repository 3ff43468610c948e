// Free spins, the bonus game and what a player is owed when leaving in the middle of them.
#include "slots/video/VideoSlotMachine.h"

#include "engine/VarnixUserInputHandler.h"
#include "slots/video/EngineTestMachine.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace EngineTest;

// Stop 0 shows a scatter, a bonus symbol and a Seven in rows 1 to 3 of every reel: five
// scatters (free spins and 50 x the total bet), five bonus symbols (the bonus game) and five
// Sevens on line 3 (100 x the line bet).
constexpr int64_t LineWin = 100;
constexpr int64_t ScatterWin = 50 * 25;
constexpr int64_t BonusAward = 500;
constexpr int64_t FreeSpinWin = 40;

class VideoSlotFeatureTest : public EngineFixture {
protected:
    std::unique_ptr<EngineTestMachine> TriggeringMachine() {
        auto machine = MakeMachine();
        std::vector<int32_t> strip(32, Blank);
        strip[0] = Scatter;
        strip[1] = Bonus;
        strip[2] = Seven;
        machine->SetStrips(strip);
        machine->bonusAward = BonusAward;
        Insert(*machine, "100"); // 10,000 credits at 1 c
        machine->SetBet(1, 25);
        return machine;
    }

    // Plays the spin that triggers both features; returns with the reels at rest.
    void PlayTriggeringSpin(EngineTestMachine& machine) {
        machine.scriptedStops.push_back({0, 0, 0, 0, 0});
        machine.DoCommand(CommandPlay);
        ASSERT_EQ(machine.GetPhase(), PhaseSpinning);
        ASSERT_TRUE(RunUntil(machine, [&] { return machine.GetPhase() != PhaseSpinning; }));
    }

    // Runs until the free spins have started, then lets the first free spin win FreeSpinWin.
    void RunIntoFreeSpins(EngineTestMachine& machine) {
        ASSERT_TRUE(RunUntil(machine, [&] { return machine.IsInFreeSpins(); }));
        machine.injectedWin = static_cast<int32_t>(FreeSpinWin);
    }

    std::vector<int> phases;
    bool Record(EngineTestMachine& machine) {
        if (phases.empty() || phases.back() != machine.GetPhase()) phases.push_back(machine.GetPhase());
        return false;
    }
};

TEST_F(VideoSlotFeatureTest, FreeSpinsThenTheBonusThenTheTriggeringSpinAndEveryTotalIsPaid) {
    auto machine = TriggeringMachine();
    const int64_t start = machine->GetCredits();
    PlayTriggeringSpin(*machine);
    EXPECT_EQ(machine->GetPhase(), PhaseFreeSpinsTriggered);
    EXPECT_EQ(machine->GetFreeSpinsLeft(), 3);
    EXPECT_EQ(machine->GetCredits(), start - 25);
    EXPECT_EQ(machine->GetPendingWin(), 0) << "the triggering spin waits";

    host.events.clear();
    RunIntoFreeSpins(*machine);
    bool bonusBeforeFreeSpinsEnded = false;
    ASSERT_TRUE(RunUntil(*machine, [&] {
        Record(*machine);
        if (machine->IsInFreeSpins() && machine->bonusGamesStarted > 0) bonusBeforeFreeSpinsEnded = true;
        if (machine->IsInFreeSpins()) {
            EXPECT_EQ(machine->GetCredits(), start - 25) << "free spins take no bet and pay into their total";
        }
        return machine->GetPhase() == PhaseShowingWin && !machine->IsInFreeSpins() && machine->GetPendingWin() == 0 &&
               machine->bonusGamesStarted == 1;
    }));
    EXPECT_FALSE(bonusBeforeFreeSpinsEnded);
    EXPECT_EQ(machine->GetFreeSpinsPlayed(), 3);
    EXPECT_EQ(host.Count(GameEventAwardVIPPoints), 1) << "only the triggering spin is reported";
    EXPECT_EQ(host.Count(GameEventAddToWagerMeter), 1);

    // The free spins ended (8), the bonus trigger showed (6), the bonus ran (12, then 10) and the
    // triggering spin was paid (3).
    const auto at = [&](int phase) { return std::find(phases.begin(), phases.end(), phase) - phases.begin(); };
    EXPECT_LT(at(PhaseFreeSpinsEnded), at(PhaseBonusGameTriggered));
    EXPECT_LT(at(PhaseBonusGameTriggered), at(PhaseBonusGameEnded));
    EXPECT_LT(at(PhaseBonusGameEnded), static_cast<long>(phases.size()));
    EXPECT_EQ(phases.back(), PhaseShowingWin);

    EXPECT_EQ(machine->GetCredits(), start - 25 + LineWin + ScatterWin + BonusAward + FreeSpinWin);
    bool freeSpinRecord = false;
    for (const WinRecord& win : machine->GetWins())
        if (win.text == "Free Spins Paid:40") freeSpinRecord = true;
    EXPECT_TRUE(freeSpinRecord) << "the free-spin total is shown with the spin that paid it";
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(machine->GetReel(r).cells[1].symbol, Scatter) << "the triggering spin is back on the reels";
}

TEST_F(VideoSlotFeatureTest, AFreeSpinRecordTheMachineAddsAgainIsPaidOnce) {
    auto machine = TriggeringMachine();
    const int64_t start = machine->GetCredits();
    PlayTriggeringSpin(*machine);
    RunIntoFreeSpins(*machine);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() == PhaseBonusGameEnded; }));
    // This machine keeps its own copy of the free-spin record and adds it with the bonus.
    WinRecord own;
    own.kind = WinKindScatterAnywhere;
    own.line = -1;
    own.symbols = {Scatter};
    own.amount = static_cast<int32_t>(FreeSpinWin);
    own.text = "Free Spins Paid:40";
    machine->AddWin(own);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() == PhaseShowingWin; }));
    machine->DoCommand(CommandCollect);
    EXPECT_EQ(machine->GetCredits(), start - 25 + LineWin + ScatterWin + BonusAward + FreeSpinWin);
}

TEST_F(VideoSlotFeatureTest, FreeSpinsWithoutABonusPayTheTotalWithTheTriggeringSpin) {
    auto machine = TriggeringMachine();
    std::vector<int32_t> strip(32, Blank);
    strip[0] = Scatter;
    strip[2] = Seven;
    machine->SetStrips(strip);
    const int64_t start = machine->GetCredits();
    PlayTriggeringSpin(*machine);
    RunIntoFreeSpins(*machine);
    ASSERT_TRUE(RunUntil(*machine, [&] { return !machine->IsInFreeSpins(); }));
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPendingWin() == 0; }));
    EXPECT_EQ(machine->bonusGamesStarted, 0);
    EXPECT_EQ(machine->GetCredits(), start - 25 + LineWin + ScatterWin + FreeSpinWin);
}

TEST_F(VideoSlotFeatureTest, ATriggerTimeOfZeroStartsTheFreeSpinsAtOnce) {
    auto machine = TriggeringMachine();
    machine->SetTriggerShowTime(0);
    PlayTriggeringSpin(*machine);
    EXPECT_EQ(machine->GetPhase(), PhaseShowingWin);
    EXPECT_TRUE(machine->IsInFreeSpins());
    EXPECT_EQ(machine->freeSpinStripLoads, 1);
    EXPECT_TRUE(machine->GetFreeSpinInput()->IsInputEnabled());
    EXPECT_FALSE(machine->GetMainControls()->IsInputEnabled());
}

TEST_F(VideoSlotFeatureTest, AFreeSpinTotalOfZeroStillGivesItsRecord) {
    auto machine = TriggeringMachine();
    std::vector<int32_t> strip(32, Blank);
    strip[0] = Scatter;
    machine->SetStrips(strip);
    PlayTriggeringSpin(*machine);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() == PhaseFreeSpinsEnded; }));
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() != PhaseFreeSpinsEnded; }));
    bool found = false;
    for (const WinRecord& win : machine->GetWins())
        found = found || win.text == "Free Spins Paid:0";
    EXPECT_TRUE(found);
}

TEST_F(VideoSlotFeatureTest, WithEveryTriggerFalseNoFeatureScreenIsEntered) {
    auto machine = TriggeringMachine();
    machine->SetStrips(std::vector<int32_t>(32, Seven));
    for (int spin = 0; spin < 5; ++spin) {
        machine->DoCommand(CommandPlay);
        ASSERT_TRUE(RunUntil(*machine, [&] {
            EXPECT_EQ(machine->GetScreen(), ScreenReels);
            EXPECT_LE(machine->GetPhase(), PhaseShowingWin);
            return machine->CanPlay();
        }));
    }
}

TEST_F(VideoSlotFeatureTest, BonusPhasesNeverEndByThemselvesInTheBase) {
    auto machine = TriggeringMachine();
    machine->SetPhaseForTest(PhaseExtraFeature);
    Step(*machine, 10000, 50);
    EXPECT_EQ(machine->GetPhase(), PhaseExtraFeature);
}

// --- leaving in the middle: everything owed reaches the player's balance -------------------------

class VideoSlotLeavingTest : public VideoSlotFeatureTest {
protected:
    void Leave(EngineTestMachine& machine) {
        machine.Shutdown();
        EXPECT_EQ(machine.GetCredits(), 0);
    }
    int64_t Balance() { return StoredRecord().realWorldBalance; }
};

TEST_F(VideoSlotLeavingTest, LeavingDuringTheCountUpPaysTheRestOfTheWin) {
    auto machine = TriggeringMachine();
    machine->SetStrips(std::vector<int32_t>(32, Blank));
    machine->injectedWin = 1000;
    machine->DoCommand(CommandPlay);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() == PhaseShowingWin; }));
    Step(*machine, 500);
    ASSERT_GT(machine->GetPendingWin(), 0);
    Leave(*machine);
    EXPECT_EQ(Balance(), StartRealBalance - 25 + 1000);
}

TEST_F(VideoSlotLeavingTest, LeavingDuringFreeSpinsPaysTheirTotalAndTheTriggeringSpin) {
    auto machine = TriggeringMachine();
    PlayTriggeringSpin(*machine);
    RunIntoFreeSpins(*machine);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetFreeSpinsPlayed() == 2; }));
    Leave(*machine);
    // The bonus game the triggering spin won after its free spins is played at once as well.
    EXPECT_EQ(machine->bonusGamesStarted, 1);
    EXPECT_EQ(Balance(), StartRealBalance - 25 + LineWin + ScatterWin + BonusAward + FreeSpinWin);
    // The round cut short is a round like any other for the machine's statistics and achievements.
    EXPECT_EQ(machine->endedFreeSpinRounds, std::vector<int64_t>{FreeSpinWin});
}

TEST_F(VideoSlotLeavingTest, LeavingWhileAFreeSpinCountsUpPaysItIntoTheTotal) {
    auto machine = TriggeringMachine();
    PlayTriggeringSpin(*machine);
    RunIntoFreeSpins(*machine);
    machine->injectedWin = 1000;
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPendingWin() > 0; }));
    Step(*machine, 300);
    Leave(*machine);
    EXPECT_EQ(Balance(), StartRealBalance - 25 + LineWin + ScatterWin + BonusAward + 1000);
}

TEST_F(VideoSlotLeavingTest, LeavingWhenTheBonusIsOverButNotPaidPaysEverything) {
    auto machine = TriggeringMachine();
    PlayTriggeringSpin(*machine);
    RunIntoFreeSpins(*machine);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() == PhaseBonusGameEnded; }));
    Leave(*machine);
    EXPECT_EQ(Balance(), StartRealBalance - 25 + LineWin + ScatterWin + BonusAward + FreeSpinWin);
    EXPECT_EQ(machine->endedFreeSpinRounds, std::vector<int64_t>{FreeSpinWin}) << "ended once, before the bonus";
}

// The bonus whose trigger shows is won: it opens and is played at once, paying its own award, never
// a total an earlier bonus left behind.
TEST_F(VideoSlotLeavingTest, LeavingWhileTheBonusTriggerShowsPlaysTheBonusAtOnce) {
    auto machine = TriggeringMachine();
    machine->SetBonusGameTotal(9999); // what an earlier bonus left behind
    PlayTriggeringSpin(*machine);
    RunIntoFreeSpins(*machine);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() == PhaseBonusGameTriggered; }));
    Leave(*machine);
    EXPECT_EQ(machine->bonusGamesStarted, 1);
    EXPECT_EQ(Balance(), StartRealBalance - 25 + LineWin + ScatterWin + BonusAward + FreeSpinWin);
    EXPECT_EQ(machine->endedFreeSpinRounds, std::vector<int64_t>{FreeSpinWin});
}

// A spin still turning whose stops win the bonus game lands first: the bonus is played at once and
// paid once with the spin's lines (a spin with bonus symbols but no free spins).
TEST_F(VideoSlotLeavingTest, LeavingWhileABonusWinningSpinTurnsPlaysTheBonus) {
    auto machine = TriggeringMachine();
    std::vector<int32_t> strip(32, Blank);
    strip[1] = Bonus;
    strip[2] = Seven;
    machine->SetStrips(strip);
    machine->scriptedStops.push_back({0, 0, 0, 0, 0});
    machine->DoCommand(CommandPlay);
    ASSERT_EQ(machine->GetPhase(), PhaseSpinning);
    Leave(*machine);
    EXPECT_EQ(machine->bonusGamesStarted, 1);
    EXPECT_EQ(Balance(), StartRealBalance - 25 + LineWin + BonusAward);
}

// The extra feature a spin starts once its win has counted up is won with the spin: leaving during
// the count-up starts it and pays what it has won, once, after the spin's own win.
TEST_F(VideoSlotLeavingTest, LeavingDuringTheCountUpStartsTheExtraFeatureItWins) {
    auto machine = TriggeringMachine();
    machine->SetStrips(std::vector<int32_t>(32, Blank));
    machine->injectedWin = 1000;
    machine->DoCommand(CommandPlay);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() == PhaseShowingWin; }));
    Step(*machine, 200);
    ASSERT_GT(machine->GetPendingWin(), 0);
    machine->extraFeature = true; // the spin's stops start it once the win is paid
    machine->extraFeatureAward = 70;
    Leave(*machine);
    EXPECT_EQ(machine->extraFeaturesStarted, 1);
    EXPECT_EQ(Balance(), StartRealBalance - 25 + 1000 + 70);
}

TEST_F(VideoSlotLeavingTest, LeavingWhileTheReelsSpinPaysTheDrawnOutcome) {
    auto machine = TriggeringMachine();
    std::vector<int32_t> strip(32, Blank);
    strip[2] = Seven;
    machine->SetStrips(strip);
    machine->scriptedStops.push_back({0, 0, 0, 0, 0});
    machine->DoCommand(CommandPlay);
    Step(*machine, 200);
    ASSERT_EQ(machine->GetPhase(), PhaseSpinning);
    Leave(*machine);
    EXPECT_EQ(Balance(), StartRealBalance - 25 + LineWin);
}

// The stored record of a machine that records its free-spin rounds (block at 88: rounds, largest,
// total; the round counter at byte 80, stored at 9 so the round makes the tenth) after leaving at
// each step of a round, and after the round played out: one round of what the free spins paid
// (FreeSpinWin, won by the first of the three), the counter at 10 with achievement 22, whichever
// way the round ended.
TEST_F(VideoSlotLeavingTest, TheRoundIsRecordedOnceWhereverThePlayerLeaves) {
    struct Case {
        const char* name;
        std::function<bool(EngineTestMachine&)> leaveWhen; // nullptr: played out before leaving
    };
    const Case cases[] = {
        {"between two free spins", [](EngineTestMachine& m) { return m.GetFreeSpinsPlayed() == 2; }},
        {"while a free spin turns",
         [](EngineTestMachine& m) { return m.GetFreeSpinsPlayed() == 3 && m.GetPhase() == PhaseSpinning; }},
        {"at the free spins' summary", [](EngineTestMachine& m) { return m.GetPhase() == PhaseFreeSpinsEnded; }},
        {"while the bonus trigger shows", [](EngineTestMachine& m) { return m.GetPhase() == PhaseBonusGameTriggered; }},
        {"when the bonus is over", [](EngineTestMachine& m) { return m.GetPhase() == PhaseBonusGameEnded; }},
        {"after the round played out", nullptr},
    };
    int player = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playerId = roster.CreatePlayer("Player" + std::to_string(++player), 1, nullptr);
        ASSERT_GE(playerId, 0);
        roster.SetCurrentPlayer(playerId);
        roster.SetCurrentRealWorldBalance(StartRealBalance);
        roster.SaveCurrentPlayer();
        std::vector<uint8_t> stored(EngineTestMachine::RecordSize, 0);
        stored[80] = 9;
        stored[81] = 0x5C; // a byte of the counter the engine keeps as loaded
        ASSERT_EQ(stats.WriteStats(TestGameId, playerId, stored.data(), EngineTestMachine::RecordSize, false), 1);

        auto machine = TriggeringMachine();
        machine->recordsFreeSpinRounds = true;
        ASSERT_EQ(machine->BonusRounds(), 9);
        PlayTriggeringSpin(*machine);
        RunIntoFreeSpins(*machine);
        if (c.leaveWhen) {
            ASSERT_TRUE(RunUntil(*machine, [&] { return c.leaveWhen(*machine); }));
        } else {
            ASSERT_TRUE(RunUntil(*machine, [&] {
                return machine->GetPhase() == PhaseShowingWin && !machine->IsInFreeSpins() &&
                       machine->GetPendingWin() == 0 && machine->bonusGamesStarted == 1;
            }));
        }
        Leave(*machine);
        EXPECT_EQ(machine->endedFreeSpinRounds, std::vector<int64_t>{FreeSpinWin});

        std::vector<uint8_t> record(EngineTestMachine::RecordSize, 0xEE);
        ASSERT_EQ(stats.ReadStats(TestGameId, playerId, record.data(), EngineTestMachine::RecordSize, false),
                  EngineTestMachine::RecordSize);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "rounds";
        EXPECT_EQ(LittleEndian::Get64(record, 96), static_cast<uint64_t>(FreeSpinWin)) << "largest round";
        EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(FreeSpinWin)) << "total of the rounds";
        EXPECT_EQ(record[80], 10) << "the round counter";
        EXPECT_EQ(record[81], 0x5C);
        EXPECT_TRUE(achievements.IsEarned(playerId, TestGameId, 22)) << "the tenth round";
        // The triggering spin is counted once, with everything it paid.
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "spins";
        // The bonus the spin won after its free spins is played wherever the player left.
        EXPECT_EQ(machine->bonusGamesStarted, 1);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 72)),
                  LineWin + ScatterWin + FreeSpinWin + BonusAward)
            << "credits won";
    }
}

TEST_F(VideoSlotLeavingTest, LeavingFromTheFreeSpinTriggerPlaysTheFreeSpinsAndPaysTheTriggeringSpin) {
    auto machine = TriggeringMachine();
    PlayTriggeringSpin(*machine);
    ASSERT_EQ(machine->GetPhase(), PhaseFreeSpinsTriggered);
    for (int i = 0; i < 3; ++i)
        machine->scriptedStops.push_back({10, 10, 10, 10, 10}); // blanks: nothing won
    Leave(*machine);
    EXPECT_TRUE(machine->scriptedStops.empty()) << "the three free spins won were played";
    EXPECT_EQ(machine->GetFreeSpinsPlayed(), 3);
    EXPECT_EQ(Balance(), StartRealBalance - 25 + LineWin + ScatterWin + BonusAward);
    EXPECT_EQ(machine->endedFreeSpinRounds, std::vector<int64_t>{0}) << "a round of its own, ended once";
}

// Free spins won and not played are played at once as the player leaves, wherever the round
// stands: the spin that starts them still turning, their trigger on show, between two free spins,
// a free spin turning, a retrigger on show.
// Every case plays the same six spins on the same stops (stop 0 of the free-spin strip retriggers),
// so one ledger, worked out here, holds for all: the triggering spin's line and scatters and the
// free spins' wins, once, with the round recorded once.
TEST_F(VideoSlotLeavingTest, EveryFreeSpinWonIsPlayedAtOnceWhereverThePlayerLeaves) {
    // Free-spin strip: stop 0 shows Scatter, Blank, Bar (five scatters: 50 x 25 and three more
    // spins; five Bars on line 3: 40), stop 2 shows Bar, Blank, Blank (five Bars on line 2: 40),
    // stop 10 shows blanks.
    constexpr int64_t Retrigger = 50 * 25 + 40, Bars = 40;
    const std::vector<std::vector<int>> freeSpins = {{2, 2, 2, 2, 2},      {0, 0, 0, 0, 0},      {10, 10, 10, 10, 10},
                                                     {10, 10, 10, 10, 10}, {10, 10, 10, 10, 10}, {2, 2, 2, 2, 2}};
    constexpr int64_t FreeSpinsWon = Bars + Retrigger + Bars;
    struct Case {
        const char* name;
        int triggerShowTime;
        std::function<bool(EngineTestMachine&)> leaveWhen;
        int playedCount; // the played counter at the end (a shown retrigger starts it again)
    };
    const Case cases[] = {
        {"while the triggering spin turns", 3000,
         [](EngineTestMachine& m) { return m.GetPhase() == PhaseSpinning && !m.IsInFreeSpins(); }, 6},
        {"while the triggering spin turns, no trigger displays", 0,
         [](EngineTestMachine& m) { return m.GetPhase() == PhaseSpinning && !m.IsInFreeSpins(); }, 6},
        {"the free spins' trigger on show", 3000,
         [](EngineTestMachine& m) { return m.GetPhase() == PhaseFreeSpinsTriggered && !m.IsInFreeSpins(); }, 6},
        {"between the first and second free spin", 3000,
         [](EngineTestMachine& m) { return m.GetFreeSpinsPlayed() == 1 && m.GetPhase() == PhaseShowingWin; }, 6},
        {"while the retriggering free spin turns", 3000,
         [](EngineTestMachine& m) { return m.GetFreeSpinsPlayed() == 2 && m.GetPhase() == PhaseSpinning; }, 6},
        {"while the retrigger shows", 3000,
         [](EngineTestMachine& m) { return m.IsInFreeSpins() && m.GetPhase() == PhaseFreeSpinsTriggered; }, 4},
        {"while the retriggering free spin turns, no trigger displays", 0,
         [](EngineTestMachine& m) { return m.GetFreeSpinsPlayed() == 2 && m.GetPhase() == PhaseSpinning; }, 6},
    };
    int player = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playerId = roster.CreatePlayer("Leaver" + std::to_string(++player), 1, nullptr);
        ASSERT_GE(playerId, 0);
        roster.SetCurrentPlayer(playerId);
        roster.SetCurrentRealWorldBalance(StartRealBalance);
        roster.SaveCurrentPlayer();
        auto machine = TriggeringMachine();
        std::vector<int32_t> strip(32, Blank);
        strip[0] = Scatter;
        strip[2] = Seven;
        machine->SetStrips(strip); // the triggering spin: five scatters and five Sevens, no bonus
        machine->freeSpinStrip = std::vector<int32_t>(32, Blank);
        machine->freeSpinStrip[0] = Scatter;
        machine->freeSpinStrip[2] = Bar;
        machine->SetTriggerShowTime(c.triggerShowTime);
        machine->recordsFreeSpinRounds = true;
        machine->scriptedStops.push_back({0, 0, 0, 0, 0});
        for (const std::vector<int>& stops : freeSpins)
            machine->scriptedStops.push_back(stops);
        machine->DoCommand(CommandPlay);
        ASSERT_TRUE(RunUntil(
            *machine, [&] { return c.leaveWhen(*machine); }, 120000));
        Leave(*machine);
        EXPECT_TRUE(machine->scriptedStops.empty()) << "every free spin was played";
        EXPECT_EQ(machine->GetFreeSpinsPlayed(), c.playedCount);
        EXPECT_EQ(machine->GetFreeSpinsLeft(), 0);
        EXPECT_FALSE(machine->IsInFreeSpins());
        EXPECT_EQ(Balance(), StartRealBalance - 25 + LineWin + ScatterWin + FreeSpinsWon);
        EXPECT_EQ(machine->endedFreeSpinRounds, std::vector<int64_t>{FreeSpinsWon});
        std::vector<uint8_t> record(EngineTestMachine::RecordSize, 0xEE);
        ASSERT_EQ(stats.ReadStats(TestGameId, playerId, record.data(), EngineTestMachine::RecordSize, false),
                  EngineTestMachine::RecordSize);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "spins";
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "rounds";
        EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(FreeSpinsWon)) << "total of the rounds";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 72)), LineWin + ScatterWin + FreeSpinsWon)
            << "credits won";
    }
}

} // namespace
