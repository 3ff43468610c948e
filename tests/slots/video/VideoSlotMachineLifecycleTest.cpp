// A video machine's construction, loading, developer switch, seeding and release.
#include "slots/video/VideoSlotMachine.h"

#include "engine/GameIds.h"
#include "engine/VarnixRandom.h"
#include "platform/Log.h"
#include "progress/StatsMergeFunctions.h"
#include "slots/video/EngineTestMachine.h"
#include "slots/video/VideoSlotRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace EngineTest;

// Drives a test machine through its life outside the games themselves: built, loaded, given money,
// spun a few times and shut down. MakeMachine yields a loaded machine, while the loading tests
// build an EngineTestMachine by hand and step it. What a machine starts with is read while it is
// made, so stored statistics, the money world, the marker file, the seed file and the clock have
// to be set first. Results are read back from the machine, the fake host's events, the roster and
// the stored player record.
class VideoSlotLifecycleTest : public EngineFixture {
protected:
    // Writes a record of the full machine size with just the shared head filled in, the rest zero.
    // The row belongs to the current player and to one world, so the real and the dream world can
    // hold different indexes side by side.
    void StoreDenomination(int32_t index, bool dreamWorld) {
        SlotStatsRecord head;
        head.denominationIndex = index;
        head.bets = 42;
        std::vector<uint8_t> bytes(EngineTestMachine::RecordSize, 0);
        head.ToBytes(bytes.data());
        ASSERT_EQ(stats.WriteStats(TestGameId, playerId, bytes.data(), static_cast<int>(bytes.size()), dreamWorld), 1);
    }
};

TEST_F(VideoSlotLifecycleTest, FreshMachineStartsInPhase0WithTheSeatBalanceOfTheSettingsWorld) {
    // The world is taken from the settings when the machine is made, so it is set before
    // MakeMachine in each pass.
    for (int world : {0, 1}) {
        GetSettings()->moneyWorld = static_cast<uint8_t>(world);
        auto machine = MakeMachine();
        EXPECT_EQ(machine->GetPhase(), PhaseInsertMoney);
        EXPECT_EQ(machine->GetScreen(), ScreenReels);
        EXPECT_EQ(machine->GetCredits(), 0);
        EXPECT_EQ(machine->GetDenominationIndex(), 0) << "no stored statistics: the first denomination";
        EXPECT_EQ(machine->GetMoneyWorld(), world);
        EXPECT_EQ(machine->GetSeatBalance(), world == 1 ? StartDreamBalance : StartRealBalance);
        EXPECT_EQ(machine->GetSeatRecord()->playerName, "Ann");
        EXPECT_EQ(machine->GetSeatRecord()->playerId, playerId);
        EXPECT_EQ(machine->GetSeatRecord()->seatIndex, 0);
    }
}

// Both rows are stored before the first machine exists, with different indexes, so reading the
// wrong world's row would show up as 7 instead of 4, or the reverse.
TEST_F(VideoSlotLifecycleTest, DenominationComesFromTheStoredRecordOfTheWorldPlayed) {
    StoreDenomination(4, false);
    StoreDenomination(7, true);
    {
        auto machine = MakeMachine();
        EXPECT_EQ(machine->GetDenominationIndex(), 4);
        EXPECT_EQ(machine->GetRequestedDenomination(), 4);
        EXPECT_EQ(machine->GetDenominationValue(), 25);
    }
    GetSettings()->moneyWorld = 1;
    auto dream = MakeMachine();
    EXPECT_EQ(dream->GetDenominationIndex(), 7);
}

// The stored index selects from a table, so one outside it must not be used as it stands. Index 12
// is already refused, as are negative values. The fallback has to be usable for play too: at 1
// cent a credit, $10 gives 1000 credits.
TEST_F(VideoSlotLifecycleTest, ADamagedStoredDenominationIndexFallsBackToTheFirst) {
    for (int32_t bad : {12, -1, 1000000, INT32_MIN}) {
        StoreDenomination(bad, false);
        auto machine = MakeMachine();
        EXPECT_EQ(machine->GetDenominationIndex(), 0) << bad;
        EXPECT_EQ(machine->GetDenominationValue(), 1) << bad;
        Insert(*machine, "10");
        EXPECT_EQ(machine->GetCredits(), 1000) << bad;
    }
}

TEST_F(VideoSlotLifecycleTest, EngineLoadStagesTakeFiveCallsAndIgnoreOtherProgressValues) {
    EngineTestMachine machine(&host);
    for (int call = 1; call <= 5; ++call) {
        // The qualified name calls the base class's own LoadStep without virtual dispatch, so the
        // engine's stages are measured alone: 5, 10, 15, 20, 25. A sixth call finds 25, which is
        // no stage of the engine, and leaves it there for the derived machine to carry on from.
        machine.VideoSlotMachine::LoadStep();
        EXPECT_EQ(machine.GetLoadProgress(), call * 5);
    }
    machine.VideoSlotMachine::LoadStep(); // 25: not an engine stage
    EXPECT_EQ(machine.GetLoadProgress(), 25);
}

TEST_F(VideoSlotLifecycleTest, AdvanceEmptyLoadStepsFillsTheSecondHalfOnly) {
    EngineTestMachine machine(&host);
    for (int i = 0; i < 5; ++i)
        machine.LoadStep();
    ASSERT_EQ(machine.GetLoadProgress(), 25);
    EXPECT_EQ(machine.AdvanceEmptyLoadSteps(), 25) << "below 50 nothing moves";
    while (machine.GetLoadProgress() < 50)
        machine.LoadStep();
    int calls = 0;
    while (machine.AdvanceEmptyLoadSteps() < 100)
        ++calls;
    // The call that reaches 100 ends the loop before it is counted, hence the added one: nine
    // calls return less than 100 and the tenth returns 100.
    EXPECT_EQ(calls + 1, 10) << "50 to 100 in ten calls";
    EXPECT_EQ(machine.AdvanceEmptyLoadSteps(), 100);
}

TEST_F(VideoSlotLifecycleTest, LoadingCompletionRunsOnceAndOpensTheInsertMoneyPanel) {
    EngineTestMachine machine(&host);
    while (machine.GetLoadProgress() < 100)
        machine.LoadStep();
    EXPECT_EQ(machine.GetPhase(), PhaseInsertMoney);
    // The phase is the same before and after loading, so the enabled panel is what shows that
    // completion ran.
    EXPECT_TRUE(machine.GetInsertMoneyPanel()->IsInputEnabled());
    EXPECT_FALSE(machine.GetMainControls()->IsInputEnabled());
    Insert(machine, "5");
    ASSERT_EQ(machine.GetPhase(), PhaseReady);
    EXPECT_EQ(machine.GetLoadProgress(), 100);
    // If reading the progress at 100 ran the completion again, a machine already holding credits
    // would fall back to asking for money.
    EXPECT_EQ(machine.GetPhase(), PhaseReady) << "a later progress read does not reopen the panel";
}

TEST_F(VideoSlotLifecycleTest, InputIsSwallowedWhileLoading) {
    EngineTestMachine machine(&host);
    const OIS::KeyEvent key(nullptr, OIS::KC_SPACE, 0);
    // A return of true means the key was handled, so it goes no further, yet the machine does not
    // act on it.
    EXPECT_TRUE(machine.KeyReleased(key));
    EXPECT_EQ(machine.GetPhase(), PhaseInsertMoney);
}

TEST_F(VideoSlotLifecycleTest, DeveloperModeOnlyWithTheMarkerFile) {
    {
        auto machine = MakeMachine();
        EXPECT_FALSE(machine->IsDeveloperMode());
        Insert(*machine, "100");
        // B and the outcome keys need forced outcomes, which only the marker allows.
        machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_B, 0));
        EXPECT_EQ(machine->GetForcedOutcome(), 0);
        EXPECT_EQ(machine->GetPhase(), PhaseReady) << "B did not bet";
    }
    // The first machine is gone by now. The marker is looked for when a machine is made, so a new
    // one is needed to see it.
    CreateDeveloperMarker();
    auto machine = MakeMachine();
    EXPECT_TRUE(machine->IsDeveloperMode());
    Insert(*machine, "100");
    machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_3, 0));
    EXPECT_EQ(machine->GetForcedOutcome(), OIS::KC_3);
    // The key just pressed only chooses an outcome; these are the stops it stands for, and the bet
    // that follows arms them.
    machine->forcedStops = {5, 6, 7, 8, 9};
    machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_B, 0));
    EXPECT_EQ(machine->GetPhase(), PhaseSpinning) << "B bets max";
    EXPECT_TRUE(machine->IsForcedOutcomeArmed());
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() != PhaseSpinning; }));
    // The reel's own stop lies one before the forced one, wrapping at the 32 positions of the
    // strip: forced 5 leaves stop 4, and a forced 0 would leave 31.
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ((machine->GetReel(r).stop + 1) % 32, machine->forcedStops[r]);
    EXPECT_FALSE(machine->IsForcedOutcomeArmed()) << "the armed outcome lasts one spin";
}

TEST_F(VideoSlotLifecycleTest, TwoMachinesEnteredWithinOneSecondDrawDifferentReels) {
    std::vector<uint32_t> draws[2];
    for (int i = 0; i < 2; ++i) {
        // The generator is shared by the whole program and seeded as a machine is made, so the
        // draws are taken straight after MakeMachine. A seed built from whole seconds alone would
        // give both machines the same reels.
        Platform::AdvanceTestClock(300); // same wall-clock second, a little later
        auto machine = MakeMachine();
        for (int k = 0; k < 8; ++k)
            draws[i].push_back(RandomUInt32());
    }
    EXPECT_NE(draws[0], draws[1]);
}

TEST_F(VideoSlotLifecycleTest, ASeedFileBesideTheMarkerReplaysTheMachinesDraws) {
    struct SeedCase {
        bool marker;
        const char* text;
        bool replays;
        const char* logged;
    };
    // 4294967295 is the largest 32-bit value and is accepted, one more is refused rather than
    // wrapped to 0. White space around the number is allowed; a trailing letter, a minus sign or
    // an empty file is not.
    const SeedCase cases[] = {
        {true, "12345\n", true, "Dev Mode: random seed 12345"},
        {true, " 4294967295 ", true, "Dev Mode: random seed 4294967295"},
        {true, "4294967296", false, "holds no seed"},
        {true, "12a", false, "holds no seed"},
        {true, "-1", false, "holds no seed"},
        {true, "", false, "holds no seed"},
        {false, "12345", false, nullptr}, // without the developer tools the file means nothing
    };
    for (const SeedCase& c : cases) {
        SCOPED_TRACE(std::string("seed file \"") + c.text + (c.marker ? "\" with the marker" : "\" alone"));
        // Removes the marker an earlier case left, so that the last case really runs without it.
        std::remove(DeveloperMarkerPath().c_str());
        if (c.marker) CreateDeveloperMarker();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a machine reads it, and opening it drops the previous case's text.
        std::ofstream(root.Path("bin/KMZ470.seed")) << c.text;
        std::vector<std::string> lines;
        const Platform::LogSink old = Platform::SetLogSink([&](const std::string& line) { lines.push_back(line); });
        std::vector<uint32_t> draws[2];
        // The clock moves between the two machines, so equal draws can come from the seed file but
        // not from an unchanged clock.
        for (int i = 0; i < 2; ++i) {
            Platform::AdvanceTestClock(300);
            auto machine = MakeMachine();
            for (int k = 0; k < 8; ++k)
                draws[i].push_back(RandomUInt32());
        }
        // The sink holds a reference to this pass's lines, so it is taken out before they go out
        // of scope.
        Platform::SetLogSink(old);
        EXPECT_EQ(draws[0] == draws[1], c.replays);
        // Accepted and refused seeds both log a line with these words; without the marker nothing
        // is said about the file.
        const bool logged = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find("random seed") != std::string::npos;
        });
        EXPECT_EQ(logged, c.logged != nullptr);
        if (c.logged) {
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.find(c.logged) != std::string::npos; }));
        }
    }
}

TEST_F(VideoSlotLifecycleTest, ASeededMachinePlaysTheSameSpinsEveryTime) {
    CreateDeveloperMarker();
    std::ofstream(root.Path("bin/KMZ470.seed")) << "777";
    std::vector<int> stops[2];
    for (int i = 0; i < 2; ++i) {
        Platform::AdvanceTestClock(1300); // another second of the wall clock as well
        auto machine = MakeMachine();
        Insert(*machine, "100");
        for (int spin = 0; spin < 3; ++spin) {
            // A win from the previous spin may still be on show, so each bet waits until it is
            // allowed.
            ASSERT_TRUE(RunUntil(*machine, [&] { return machine->CanBetMax(); }));
            machine->DoCommand(CommandMaxBet);
            ASSERT_EQ(machine->GetPhase(), PhaseSpinning);
            ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() != PhaseSpinning; }));
            for (int r = 0; r < 5; ++r)
                stops[i].push_back(machine->GetReel(r).stop);
        }
    }
    // Fifteen stops from each machine. They match only if both draw the same numbers in the same
    // order, so this also covers draws made between the spins.
    EXPECT_EQ(stops[0], stops[1]);
}

// One step moves the clock by a single millisecond, the other sets the wall clock, and each must
// be enough to change the seed.
TEST_F(VideoSlotLifecycleTest, MachineSeedChangesWithEitherClock) {
    const uint32_t a = MakeMachineSeed();
    Platform::AdvanceTestClock(1);
    const uint32_t b = MakeMachineSeed();
    Platform::SetTestWallClock(1700000001);
    const uint32_t c = MakeMachineSeed();
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
}

TEST_F(VideoSlotLifecycleTest, ShutdownWithCreditsPaysThemBackAndSavesThePlayerAtOnce) {
    auto machine = MakeMachine();
    machine->SetDenominationForTest(2); // 5 cents
    Insert(*machine, "20");
    // $20 is 2000 cents, and at 5 cents a credit that makes 400.
    ASSERT_EQ(machine->GetCredits(), 400);
    EXPECT_EQ(StoredRecord().realWorldBalance, StartRealBalance) << "insertion alone writes nothing";
    machine->Shutdown();
    // No bet was made, so the full starting balance must return to the seat, the roster and the
    // stored record alike.
    EXPECT_EQ(machine->GetSeatBalance(), StartRealBalance);
    EXPECT_EQ(roster.GetCurrentRealWorldBalance(), StartRealBalance);
    EXPECT_EQ(StoredRecord().realWorldBalance, StartRealBalance);
    ASSERT_EQ(host.Count(GameEventSwitchGame), 1);
    EXPECT_EQ(host.Arguments(GameEventSwitchGame)[0], GameIdLobby);
    EXPECT_EQ(machine->GetMainControls(), nullptr) << "the controls are released after the cash-out";
}

TEST_F(VideoSlotLifecycleTest, LeavingWhileASwitchIsPendingPostsNoSecondSwitch) {
    auto machine = MakeMachine();
    // Stands for a switch already under way; a second one to the lobby would compete with it.
    host.switchPending = true;
    machine->Shutdown();
    EXPECT_EQ(host.Count(GameEventSwitchGame), 0);
}

} // namespace
