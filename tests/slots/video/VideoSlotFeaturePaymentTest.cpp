// Every feature win is paid exactly once, whatever shape a machine gives its feature records and
// whatever the player does while a feature runs: free-spin records of another kind or text, a
// machine that keeps the free-spin record and adds it back itself, free spins that add more free
// spins, a "Bonus Paid:" record shown during an exit animation, an extra feature left half-way, and
// a spin whose total is a charge.
#include "slots/video/VideoSlotMachine.h"

#include "slots/video/EngineTestMachine.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace EngineTest;

constexpr int Special = 8; // the in-game bonus symbol of the machines below
constexpr int64_t StartCredits = 10000;
constexpr int64_t LineWin = 100;        // five Sevens on line 3 at one credit a line
constexpr int64_t ScatterWin = 50 * 25; // five scatters, 50 x the total bet of 25
constexpr int64_t FreeSpinWin = 40;     // what the first free spin wins
constexpr int64_t BarLineWin = 40;      // five Bars on line 3

int CountWithText(const VideoSlotMachine& machine, const std::string& text) {
    const auto& wins = machine.GetWins();
    return static_cast<int>(
        std::count_if(wins.begin(), wins.end(), [&](const WinRecord& w) { return w.text == text; }));
}

// Its free-spin record is a payline record with a text of its own.
class PaylineRecordMachine : public EngineTestMachine {
public:
    using EngineTestMachine::EngineTestMachine;
    WinRecord MakeFeatureWin(int symbol) override {
        WinRecord record = VideoSlotMachine::MakeFeatureWin(symbol);
        if (!IsFreeSpinSymbol(symbol)) return record;
        record.kind = WinKindPayline;
        record.line = std::max(FindBestLine(Scatter, false), 0);
        record.count = CountLineRun(Scatter, record.line, false);
        record.text = "Free Games Won " + std::to_string(record.amount);
        return record;
    }
};

// An in-game bonus on the Special symbol that starts at once (no trigger display), also on the
// spin the free spins come back to. The machine keeps the free-spin record when the bonus follows
// the free spins and adds its copy back when the bonus ends; it may clear the list as it starts.
class KeptCopyMachine : public EngineTestMachine {
public:
    using EngineTestMachine::EngineTestMachine;
    bool CheckInGameBonusTrigger() override { return !bonusDone && CountSymbolOnReels(Special, false) > 0; }
    int GetInGameBonusTriggerTime() override { return 0; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == Special; }
    int GetInGameBonusSymbol() override { return Special; }
    void OnSpinStarted() override { bonusDone = false; }
    void OnFreeSpinsEnded() override {
        if (!CheckInGameBonusTrigger()) return;
        kept = MakeFeatureWin(GetFreeSpinSymbol());
        hasKept = true;
    }
    void StartInGameBonus() override {
        ++inGameBonuses;
        if (clearOnStart) ClearWins();
    }
    void UpdateInGameBonusScreen() override {
        if (phase_ == PhaseInGameBonus && GetTimeInState() > 500) EndInGameBonusScreen();
    }
    void EndInGameBonusScreen() override {
        screen_ = ScreenReels;
        bonusDone = true;
        if (hasKept && readd) AddWin(kept);
        hasKept = false;
        EvaluateSpin(true, true);
    }

    bool clearOnStart = false;
    bool readd = true;
    bool bonusDone = false;
    bool hasKept = false;
    int inGameBonuses = 0;
    WinRecord kept;
};

// The bonus game puts its "Bonus Paid:" record in the list when its result shows, then plays a
// two-second exit animation before going back to the reels (where nothing adds the record again).
class ExitAnimationMachine : public EngineTestMachine {
public:
    using EngineTestMachine::EngineTestMachine;
    void StartBonusGame() override {
        ++bonusGamesStarted;
        bonusGameTotal_ = 0;
        recordShown = false;
    }
    void UpdateBonusGameScreen() override {
        if (phase_ != PhaseBonusGame) return;
        if (!recordShown && GetTimeInState() > 500) {
            ShowRecord();
        } else if (recordShown && timeGetTime() - exitStart > 2000) {
            EndBonusScreen();
        }
    }
    // Leaving: the record shown (once) and the exit animation over at once.
    bool PlayOwedFeatureAtOnce() override {
        if (phase_ != PhaseBonusGame) return false;
        if (!recordShown) ShowRecord();
        EndBonusScreen();
        return true;
    }
    void ShowRecord() {
        bonusGameTotal_ = bonusAward;
        AddWin(MakeFeatureWin(Bonus));
        recordShown = true;
        exitStart = timeGetTime();
    }
    bool recordShown = false;
    uint32_t exitStart = 0;
};

// Its reels wait for something of their own after the stops are drawn (as a machine's cell clocks
// that run on after the reels), so the reels' stop cannot land them when the player leaves. Three
// Specials start an in-game bonus worth inGameAward; three Bonus symbols the bonus game.
class HeldLandingMachine : public EngineTestMachine {
public:
    using EngineTestMachine::EngineTestMachine;
    void UpdateSpinning() override {}
    bool CheckInGameBonusTrigger() override { return CountSymbolOnReels(Special, false) >= 3; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == Special; }
    int GetInGameBonusSymbol() override { return Special; }
    void StartInGameBonus() override {
        ++inGameBonusesStarted;
        inGameBonusTotal_ = inGameAward;
    }
    // Leaving: the in-game bonus ends at once and is paid with its spin.
    bool PlayOwedFeatureAtOnce() override {
        if (phase_ != PhaseInGameBonus) return EngineTestMachine::PlayOwedFeatureAtOnce();
        inGameBonusPlayed = true;
        EndInGameBonusScreen();
        return true;
    }
    void EvaluateScatters() override {
        EngineTestMachine::EvaluateScatters();
        if (!inGameBonusPlayed) return;
        inGameBonusPlayed = false;
        AddWin(MakeFeatureWin(Special));
    }

    int inGameBonusesStarted = 0;
    int64_t inGameAward = 0;
    bool inGameBonusPlayed = false;
};

// A bonus game that, played at once, never ends.
class EndlessBonusMachine : public EngineTestMachine {
public:
    using EngineTestMachine::EngineTestMachine;
    bool PlayOwedFeatureAtOnce() override { return phase_ == PhaseBonusGame; }
};

// An extra feature that, ended at once, is won again by the spin it ended on.
class RestartingExtraFeatureMachine : public EngineTestMachine {
public:
    using EngineTestMachine::EngineTestMachine;
    bool CheckExtraFeatureTrigger() override { return true; }
    bool PlayOwedFeatureAtOnce() override {
        if (phase_ != PhaseExtraFeature) return false;
        SetPhase(PhaseShowingWin);
        screen_ = ScreenReels;
        return true;
    }
};

class VideoSlotFeaturePaymentTest : public EngineFixture {
protected:
    // A machine of that kind with 10,000 credits at 1 c, one credit on each of 25 lines, and the
    // strip shown on every reel: stop 0 = `first`, 1 = `second`, 2 = Seven.
    template <class M> std::unique_ptr<M> Ready(int second = Blank, int first = Scatter) {
        auto machine = std::make_unique<M>(&host);
        machine->ForceLoaded();
        std::vector<int32_t> strip(32, Blank);
        strip[0] = first;
        strip[1] = second;
        strip[2] = Seven;
        machine->SetStrips(strip);
        Insert(*machine, "100");
        machine->SetBet(1, 25);
        EXPECT_EQ(machine->GetCredits(), StartCredits);
        return machine;
    }
    // Plays the spin at stop 0 of every reel; the first free spin (if any) wins FreeSpinWin.
    void PlayTriggeringSpin(EngineTestMachine& machine) {
        machine.scriptedStops.push_back({0, 0, 0, 0, 0});
        machine.DoCommand(CommandPlay);
        ASSERT_TRUE(RunUntil(machine, [&] { return machine.GetPhase() != PhaseSpinning; }));
        ASSERT_TRUE(RunUntil(machine, [&] { return machine.IsInFreeSpins(); }));
        machine.injectedWin = static_cast<int32_t>(FreeSpinWin);
    }
    SlotStatsRecord StoredHead() {
        std::vector<uint8_t> stored(EngineTestMachine::RecordSize, 0);
        stats.ReadStats(TestGameId, playerId, stored.data(), static_cast<int>(stored.size()), false);
        return SlotStatsRecord::FromBytes(stored.data());
    }
    // Frames until the spin is paid and counted up.
    void RunToTheEnd(EngineTestMachine& machine) {
        // Simulated time: free spins with their count-ups take minutes of it.
        ASSERT_TRUE(RunUntil(
            machine,
            [&] {
                return !machine.IsInFreeSpins() && machine.GetPhase() == PhaseShowingWin &&
                       machine.GetPendingWin() == 0;
            },
            600000));
    }
};

TEST_F(VideoSlotFeaturePaymentTest, AFreeSpinRecordOfPaylineKindAndItsOwnTextIsPaidOnce) {
    auto machine = Ready<PaylineRecordMachine>();
    PlayTriggeringSpin(*machine);
    RunToTheEnd(*machine);
    EXPECT_EQ(CountWithText(*machine, "Free Games Won 40"), 1);
    EXPECT_EQ(CountWithText(*machine, "Free Spins Paid:40"), 0) << "the engine adds no record of its own shape";
    EXPECT_EQ(machine->GetCredits(), StartCredits - 25 + LineWin + ScatterWin + FreeSpinWin);
}

// Whether the machine clears the list as its bonus starts, and whether it adds its copy back: in
// every case the free-spin total is paid once, with the bonus's evaluation.
struct KeptCopyCase {
    bool clearOnStart;
    bool readd;
};

void PrintTo(const KeptCopyCase& c, std::ostream* os) {
    *os << (c.clearOnStart ? "clearOnStart" : "noClearOnStart") << (c.readd ? "_readd" : "_noReadd");
}

class KeptCopyTest : public VideoSlotFeaturePaymentTest, public ::testing::WithParamInterface<KeptCopyCase> {};

TEST_P(KeptCopyTest, TheFreeSpinTotalIsPaidOnceAfterAnImmediateInGameBonus) {
    auto machine = Ready<KeptCopyMachine>(Special);
    machine->clearOnStart = GetParam().clearOnStart;
    machine->readd = GetParam().readd;
    PlayTriggeringSpin(*machine);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() == PhaseInGameBonus; }));
    EXPECT_FALSE(machine->IsInFreeSpins());
    RunToTheEnd(*machine);
    EXPECT_EQ(machine->inGameBonuses, 1);
    EXPECT_EQ(CountWithText(*machine, "Free Spins Paid:40"), 1);
    EXPECT_EQ(machine->GetCredits(), StartCredits - 25 + LineWin + ScatterWin + FreeSpinWin);
}

INSTANTIATE_TEST_SUITE_P(ClearAndReadd, KeptCopyTest,
                         ::testing::Values(KeptCopyCase{false, true}, KeptCopyCase{false, false},
                                           KeptCopyCase{true, true}, KeptCopyCase{true, false}));

TEST_F(VideoSlotFeaturePaymentTest, LeavingDuringTheImmediateInGameBonusPaysTheFreeSpinTotalOnce) {
    auto machine = Ready<KeptCopyMachine>(Special);
    PlayTriggeringSpin(*machine);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() == PhaseInGameBonus; }));
    machine->Shutdown();
    EXPECT_EQ(StoredRecord().realWorldBalance, StartRealBalance - 25 + LineWin + ScatterWin + FreeSpinWin);
}

// Free spins that add more free spins: the spin that added them is paid into the free-spin total,
// and the spin that started the round stays saved and is paid at the end.
class RetriggerTest : public VideoSlotFeaturePaymentTest, public ::testing::WithParamInterface<int> {
protected:
    // Plays the triggering spin and the first free spin, which shows five scatters and five Bars
    // on line 3 and adds three free spins; returns when it has.
    std::unique_ptr<EngineTestMachine> RetriggeredMachine() {
        auto machine = Ready<EngineTestMachine>();
        machine->SetTriggerShowTime(GetParam());
        machine->freeSpinStrip = std::vector<int32_t>(32, Blank);
        machine->freeSpinStrip[0] = Scatter;
        machine->freeSpinStrip[2] = Bar;
        machine->scriptedStops.push_back({0, 0, 0, 0, 0}); // the triggering spin
        machine->scriptedStops.push_back({0, 0, 0, 0, 0}); // the first free spin
        machine->DoCommand(CommandPlay);
        EXPECT_TRUE(RunUntil(*machine, [&] { return machine->IsInFreeSpins() && machine->GetFreeSpinsLeft() == 5; }));
        return machine;
    }
};

TEST_P(RetriggerTest, BothTheTriggeringAndTheRetriggeringSpinArePaid) {
    auto machine = RetriggeredMachine();
    for (int i = 0; i < 5; ++i)
        machine->scriptedStops.push_back({10, 10, 10, 10, 10});
    RunToTheEnd(*machine);
    EXPECT_TRUE(machine->scriptedStops.empty()) << "all six free spins were played";
    EXPECT_EQ(CountWithText(*machine, "Free Spins Paid:1,290"), 1); // the Bars and the scatters
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(machine->GetReel(r).cells[3].symbol, Seven) << "the spin that started the round is back";
    EXPECT_EQ(machine->GetCredits(), StartCredits - 25 + LineWin + ScatterWin + BarLineWin + ScatterWin);
    EXPECT_EQ(host.Count(GameEventAwardVIPPoints), 1);
}

TEST_P(RetriggerTest, LeavingAtTheRetriggerPaysBothSpins) {
    auto machine = RetriggeredMachine();
    for (int i = 0; i < 5; ++i)
        machine->scriptedStops.push_back({10, 10, 10, 10, 10}); // the spins left, played at once: blanks
    machine->Shutdown();
    EXPECT_TRUE(machine->scriptedStops.empty()) << "the five free spins left were played";
    EXPECT_EQ(StoredRecord().realWorldBalance, StartRealBalance - 25 + LineWin + ScatterWin + BarLineWin + ScatterWin);
}

INSTANTIATE_TEST_SUITE_P(TriggerTimes, RetriggerTest, ::testing::Values(3000, 0));

TEST_F(VideoSlotFeaturePaymentTest, ABonusRecordShownDuringTheExitAnimationIsPaidOnce) {
    auto machine = Ready<ExitAnimationMachine>(Bonus, Blank); // no scatters: the bonus game alone
    machine->bonusAward = 500;
    machine->scriptedStops.push_back({0, 0, 0, 0, 0});
    machine->DoCommand(CommandPlay);
    RunToTheEnd(*machine);
    EXPECT_EQ(CountWithText(*machine, "Bonus Paid:500"), 1);
    EXPECT_EQ(machine->GetCredits(), StartCredits - 25 + LineWin + 500);
}

TEST_F(VideoSlotFeaturePaymentTest, LeavingDuringTheExitAnimationKeepsTheBonusRecord) {
    auto machine = Ready<ExitAnimationMachine>(Bonus, Blank);
    machine->bonusAward = 500;
    machine->scriptedStops.push_back({0, 0, 0, 0, 0});
    machine->DoCommand(CommandPlay);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->recordShown; }));
    Step(*machine, 1000);
    ASSERT_EQ(machine->GetPhase(), PhaseBonusGame);
    machine->Shutdown();
    EXPECT_EQ(StoredRecord().realWorldBalance, StartRealBalance - 25 + LineWin + 500);
    EXPECT_EQ(StoredHead().moneyWon, LineWin + 500);
}

// Leaving while an extra feature runs (its spin already paid) pays what it has won, once, and
// counts it in the statistics without counting the spin again.
class ExtraFeatureLeavingTest : public VideoSlotFeaturePaymentTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ExtraFeatureLeavingTest, ItsWinningsReachTheBalanceAndTheStatistics) {
    const bool recordInList = GetParam();
    auto machine = Ready<EngineTestMachine>();
    machine->SetStrips(std::vector<int32_t>(32, Blank));
    machine->injectedWin = 60;
    machine->extraFeature = true;
    machine->DoCommand(CommandPlay);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() == PhaseExtraFeature; }));
    machine->SetExtraFeatureTotal(70);
    if (recordInList) {
        WinRecord record;
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.amount = 70;
        record.text = "Bonus Paid:70";
        machine->AddWin(record);
    }
    machine->Shutdown();
    EXPECT_EQ(StoredRecord().realWorldBalance, StartRealBalance - 25 + 60 + 70);
    const SlotStatsRecord head = StoredHead();
    EXPECT_EQ(head.moneyWon, 60 + 70);
    EXPECT_EQ(head.creditsWon, 60 + 70);
    EXPECT_EQ(head.bets, 1);
}

INSTANTIATE_TEST_SUITE_P(RecordOrTotal, ExtraFeatureLeavingTest, ::testing::Bool());

// A spin whose records add up to less than nothing: the charge is taken from the credits once, no
// negative win waits to count up, and the machine takes play and cash-out again. The developer's
// insta-spin and auto-play, which count a win up at once, must not take it a second time.
enum class SpinMode { Plain, InstaSpin, AutoPlay };

void PrintTo(SpinMode mode, std::ostream* os) {
    switch (mode) {
    case SpinMode::Plain:
        *os << "Plain";
        break;
    case SpinMode::InstaSpin:
        *os << "InstaSpin";
        break;
    case SpinMode::AutoPlay:
        *os << "AutoPlay";
        break;
    }
}

class NegativeTotalTest : public VideoSlotFeaturePaymentTest, public ::testing::WithParamInterface<SpinMode> {};

TEST_P(NegativeTotalTest, IsChargedOnceAndLeavesTheMachinePlayable) {
    const bool developerRepeat = GetParam() != SpinMode::Plain;
    if (developerRepeat) CreateDeveloperMarker();
    auto machine = Ready<EngineTestMachine>();
    machine->SetStrips(std::vector<int32_t>(32, Blank));
    machine->SetInstaSpin(GetParam() == SpinMode::InstaSpin);
    machine->SetAutoPlay(GetParam() == SpinMode::AutoPlay);
    machine->injectedWin = -30;
    machine->DoCommand(CommandPlay);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() != PhaseSpinning; }));
    EXPECT_EQ(machine->GetCredits(), StartCredits - 25 - 30);
    EXPECT_EQ(machine->GetPendingWin(), 0);
    // The next frame counts up (at once in the developer modes, which then start a max-bet spin of
    // 125 credits that wins nothing).
    Step(*machine, 16);
    const int64_t expected = StartCredits - 25 - 30 - (developerRepeat ? 125 : 0);
    EXPECT_EQ(machine->GetCredits(), expected);
    machine->SetInstaSpin(false);
    machine->SetAutoPlay(false);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->CanPlay(); }));
    EXPECT_EQ(machine->GetCredits(), expected);
    EXPECT_TRUE(machine->CanCashOut());
    machine->DoCommand(CommandCashOut);
    EXPECT_EQ(StoredRecord().realWorldBalance, StartRealBalance - StartCredits + expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, NegativeTotalTest,
                         ::testing::Values(SpinMode::Plain, SpinMode::InstaSpin, SpinMode::AutoPlay));

// Leaving while the reels turn on a machine whose reels' stop cannot land them: the spin lands at
// once and the feature its stops win (the bonus game, the in-game bonus) is played and paid with it.
class HeldLandingTest : public VideoSlotFeaturePaymentTest, public ::testing::WithParamInterface<int> {};

TEST_P(HeldLandingTest, TheFeatureItsStopsWinIsPlayedAndPaid) {
    const int symbol = GetParam();
    auto machine = Ready<HeldLandingMachine>(Blank, symbol);
    machine->bonusAward = 500;
    machine->inGameAward = 300;
    machine->scriptedStops.push_back({0, 0, 0, 0, 0});
    machine->DoCommand(CommandPlay);
    Step(*machine, 2000);
    ASSERT_EQ(machine->GetPhase(), PhaseSpinning);
    machine->Shutdown();
    const bool bonusGame = symbol == Bonus;
    EXPECT_EQ(machine->bonusGamesStarted, bonusGame ? 1 : 0);
    EXPECT_EQ(machine->inGameBonusesStarted, bonusGame ? 0 : 1);
    const int64_t award = bonusGame ? 500 : 300;
    EXPECT_EQ(StoredRecord().realWorldBalance, StartRealBalance - 25 + LineWin + award);
    EXPECT_EQ(StoredHead().moneyWon, LineWin + award);
}

INSTANTIATE_TEST_SUITE_P(BonusGameOrInGameBonus, HeldLandingTest, ::testing::Values(Bonus, Special));

// Settling gives up at its caps only with features still going on, and says so: the machine, the
// phase it stopped in and the feature.
TEST_F(VideoSlotFeaturePaymentTest, SettlingThatReachesItsCapSaysWhereItStopped) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<EngineTestMachine>()> make;
        int phase;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"a bonus game that never ends",
         [&] { return Ready<EndlessBonusMachine>(); },
         PhaseBonusGame,
         {"game 270", "the features played at once", "after 256 steps", "phase 12", "the bonus game"}},
        {"an extra feature won again and again",
         [&] { return Ready<RestartingExtraFeatureMachine>(); },
         PhaseShowingWin,
         {"game 270", "the features one spin chains", "after 256 steps", "phase 7", "the extra feature"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<EngineTestMachine> machine = c.make();
        machine->SetPhaseForTest(c.phase);
        std::vector<std::string> capped;
        const Platform::LogSink old = Platform::SetLogSink([&](const std::string& line) {
            if (line.find("after 256 steps") != std::string::npos) capped.push_back(line);
        });
        machine->Shutdown();
        Platform::SetLogSink(old);
        ASSERT_EQ(capped.size(), 1u);
        for (const std::string& part : c.said)
            EXPECT_NE(capped[0].find(part), std::string::npos) << part << "\n" << capped[0];
    }
}

// A feature that ends, however long its chain, is settled without a word of a cap.
TEST_F(VideoSlotFeaturePaymentTest, SettlingAFeatureThatEndsSaysNothingOfACap) {
    auto machine = Ready<ExitAnimationMachine>(Bonus, Blank);
    machine->bonusAward = 500;
    machine->scriptedStops.push_back({0, 0, 0, 0, 0});
    machine->DoCommand(CommandPlay);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() == PhaseBonusGame; }));
    bool capped = false;
    const Platform::LogSink old = Platform::SetLogSink(
        [&](const std::string& line) { capped = capped || line.find("after 256 steps") != std::string::npos; });
    machine->Shutdown();
    Platform::SetLogSink(old);
    EXPECT_FALSE(capped);
    EXPECT_EQ(StoredRecord().realWorldBalance, StartRealBalance - 25 + LineWin + 500);
}

} // namespace
