// The game as a player meets it with the mouse and the window's close button, and when started
// twice. Clicks are sent the way a quick hand makes them: the pointer moved and the button
// clicked in one xdotool command, so the move and the click reach the game in one input capture.
// The developer panel's check boxes take their clicks. The window is closed (or the menu's Exit
// chosen) while the developers' test machine spins, counts a win up, shows a free-spins trigger or
// plays a free spin; the player record written on the way out must hold the spin's result. A
// second copy started on the same game root must refuse to run and touch nothing.
#include "app/PlayerRoster.h"
#include "e2e/LogNumbers.h"
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"
#include "machines/test/TestVideoSlotMachineTables.h"
#include "support/ChildProcess.h"
#include "support/TestMachineLedger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int64_t StartRealCents = 100000;   // $1,000.00
constexpr int64_t StartDreamCents = 2500000; // $25,000.00
constexpr int64_t InsertedCredits = 1000;    // $10 at a cent a credit
constexpr int MaxBetPerLine = 5;
constexpr int Lines = 25;
constexpr int64_t MaxBet = MaxBetPerLine * Lines;
constexpr const char* kVideoMachine = "290";

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class InputAndCloseE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        root_ = game_.RootFolder();
        work_ = game_.WorkFolder();
        game_.ClearPlayState();
        std::ofstream(root_ / "DevTestMachine.bin") << kVideoMachine << "\n";
        std::ofstream(root_ / "Bin" / "KMZ470.bin") << "dev";
        InFolder(work_, [] {
            PlayerRoster roster;
            roster.LoadProfile("Ulmarch");
            const int id = roster.CreatePlayer("Tess", roster.GetOwnerId(), nullptr);
            roster.SetCurrentPlayer(id);
            roster.SetCurrentRealWorldBalance(StartRealCents);
            roster.SetCurrentDreamWorldBalance(StartDreamCents);
            roster.SaveCurrentPlayer();
        });
    }

    void TearDown() override {
        if (game_.Process().IsRunning()) game_.Process().Kill();
        fs::remove(root_ / "DevTestMachine.bin");
        fs::remove(root_ / "Bin" / "KMZ470.bin");
    }

    std::string Log() { return game_.Log(); }
    bool WaitForLog(const std::string& text, int timeoutMs = 30000, size_t times = 1) {
        return game_.WaitForLog(text, timeoutMs, times);
    }
    size_t CountInLog(const std::string& text) {
        const std::string log = Log();
        size_t count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
            ++count;
        return count;
    }
    void Keys(const std::string& keys) { game_.Keys(window_, keys); }
    void Screenshot(const std::string& name) { EXPECT_TRUE(game_.Screenshot(name)) << name; }

    // Starts the game and skips the opening movie into the lobby.
    void StartToLobby() {
        ASSERT_TRUE(game_.Start());
        window_ = game_.FindWindow();
        ASSERT_FALSE(window_.empty()) << "no game window appeared\n" << Log();
        ReadWindowSize();
        ASSERT_TRUE(WaitForLog("Game started: opening movie")) << Log();
        Keys("space");
        ASSERT_TRUE(WaitForLog("Lobby: ready")) << Log();
        Pause(500);
    }

    // From the lobby into the test machine, with $10 inserted.
    void StartToMachine() {
        StartToLobby();
        if (HasFatalFailure()) return;
        Keys("F9");
        ASSERT_TRUE(WaitForLog(std::string("Dev Mode: game id ") + kVideoMachine + " loaded")) << Log();
        Pause(500);
        Keys("1 0 Return");
        Pause(500);
    }

    void ReadWindowSize() {
        std::istringstream shell(RunAndCapture("xdotool getwindowgeometry --shell " + window_));
        for (std::string line; std::getline(shell, line);) {
            std::sscanf(line.c_str(), "WIDTH=%d", &width_);
            std::sscanf(line.c_str(), "HEIGHT=%d", &height_);
        }
    }
    std::string At(float x, float y) const {
        const int wx = static_cast<int>(x * static_cast<float>(width_) / 1024.0f);
        const int wy = static_cast<int>(y * static_cast<float>(height_) / 768.0f);
        return "--window " + window_ + " " + std::to_string(wx) + " " + std::to_string(wy);
    }
    // The pointer rests at a point of the 1024 x 768 layout long enough for the game to see it.
    void RestAt(float x, float y) {
        RunAndCapture("xdotool mousemove " + At(x, y));
        Pause(300);
    }
    // The quick hand: the move and the click in one command.
    void MoveAndClick(float x, float y) {
        RunAndCapture("xdotool mousemove " + At(x, y) + " click 1");
        Pause(300);
    }
    void CloseWindow() { RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window_); }

    // What the saved player holds now, both worlds together.
    int64_t SavedBalance() {
        int64_t dream = 0, real = 0;
        InFolder(work_, [&] {
            PlayerRoster roster;
            roster.LoadProfile("Ulmarch");
            dream = roster.GetCurrentDreamWorldBalance();
            real = roster.GetCurrentRealWorldBalance();
        });
        return dream + real;
    }

    // The menu's tab and its main items (Games 0, Options 1, Statistics 2, Achievements 3, Exit 4).
    static constexpr float TabX = 31.0f, TabY = 14.0f;
    static float ItemX() { return 36.0f + 126.0f / 2.0f; }
    static float ItemY(int item) {
        const float tops[] = {17.0f, 55.0f, 94.0f, 133.0f, 172.0f};
        return tops[item] + 28.0f / 2.0f;
    }
    // The Exit button of the exit pop-up.
    static constexpr float PopupExitX = 540.0f + 69.0f / 2.0f, PopupExitY = 397.0f + 21.0f / 2.0f;
    // The developer panel's auto-play check box.
    static constexpr float AutoPlayBoxX = 170.0f + 30.0f / 2.0f, AutoPlayBoxY = 738.0f + 25.0f / 2.0f;
    // The machine's Play button.
    static constexpr float PlayX = 837.0f + 130.0f / 2.0f, PlayY = 537.0f + 58.0f / 2.0f;

    fs::path root_;
    fs::path work_;
    std::string window_;
    int width_ = 1024;
    int height_ = 768;
};

} // namespace

TEST_F(InputAndCloseE2ETest, AMenuItemClickedAsThePointerArrivesIsTheItemUnderIt) {
    StartToLobby();
    if (HasFatalFailure()) return;
    // The pointer rests on the menu's Exit before it goes to Statistics and clicks there at once;
    // judged at the old position the click would open the exit pop-up instead.
    RestAt(512, 600);
    MoveAndClick(TabX, TabY);
    Pause(1500);
    RestAt(ItemX(), ItemY(4));
    MoveAndClick(ItemX(), ItemY(2));
    EXPECT_TRUE(WaitForLog("Statistics: showing game id ", 5000)) << Log();
    Pause(500);
    Screenshot("input-menu-statistics.png");
    CloseWindow();
    EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();
}

TEST_F(InputAndCloseE2ETest, PlayClickedAsThePointerArrivesSpins) {
    StartToMachine();
    if (HasFatalFailure()) return;
    // A first spin by key sets the bet Play repeats; its win is counted up and the machine is idle.
    Keys("4 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up", 40000)) << Log();
    Pause(3000);
    // Judged where the pointer rested, the click would fall on the reels and do nothing.
    RestAt(300, 300);
    MoveAndClick(PlayX, PlayY);
    EXPECT_TRUE(WaitForLog("Dev Mode: reels stopped at", 10000, 2)) << "the click on Play did not spin\n" << Log();
    Screenshot("input-play-clicked.png");
    CloseWindow();
    EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();
}

TEST_F(InputAndCloseE2ETest, TheDeveloperPanelsCheckBoxTakesItsClick) {
    StartToMachine();
    if (HasFatalFailure()) return;
    // xdotool lets go of Shift before the grave key; the panel opens all the same, and the slot
    // session window, which lies where its boxes are, makes way for it.
    Keys("shift+grave");
    Pause(800);
    MoveAndClick(AutoPlayBoxX, AutoPlayBoxY);
    Pause(500);
    Screenshot("input-developer-panel-auto-play.png");
    // Auto-play on: one spin by key, and the machine bets max and spins again by itself.
    Keys("4 b");
    EXPECT_TRUE(WaitForLog("Dev Mode: reels stopped at", 30000, 2)) << "auto-play did not spin again\n" << Log();
    CloseWindow();
    EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();
}

namespace {

// Where the test machine is when the window is closed (or the game left by the menu's Exit).
struct CloseCase {
    const char* name;
    int outcome;         // the developer key that picks the paid spin's outcome before B (1: three
                         // scatters, which start the free spins; 2: three bonus symbols, which
                         // start the bonus game; 4: a line win)
    const char* waitFor; // a log line the close waits for ("" closes while the reels spin)
    int freeSpinOutcome; // above 0: once the free spins have begun, this key and B start the first
                         // free spin on that outcome, and the window is closed while it spins
    enum How { CloseRequest, WindowDestroyed, MenuExit } how;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

// The credits the paid spin pays, worked out from the test machine's strips, pays and lines at max
// bet, and those of the free spins played at once as the game closed: every "reels stopped at" line
// the log holds after "free spins played at once", evaluated on the free-spin strips (the free
// spin still turning among them).
int64_t CreditsPaid(const CloseCase& c, const std::string& log, int& freeSpinsAtOnce) {
    namespace T = TestVideoSlotMachineTables;
    std::array<int, 5> top{};
    std::copy(T::ForcedOutcomeStops[c.outcome], T::ForcedOutcomeStops[c.outcome] + 5, top.begin());
    int64_t credits = TestMachineLedger::EvaluateStops(top, false, 3, MaxBetPerLine, Lines);
    // The bonus game's award, as the log says it was picked, in total bets.
    const std::string picked = "Dev Mode: bonus award picked: ";
    for (size_t at = log.find(picked); at != std::string::npos; at = log.find(picked, at + 1))
        credits += std::stoll(log.substr(at + picked.size())) * MaxBet;
    freeSpinsAtOnce = 0;
    const std::string marker = "Dev Mode: free spins played at once";
    const std::string stopped = "Dev Mode: reels stopped at";
    const size_t from = log.find(marker);
    if (from == std::string::npos) return credits;
    for (size_t at = log.find(stopped, from); at != std::string::npos; at = log.find(stopped, at + 1)) {
        std::array<int, 5> stops{};
        if (!LogNumbers::ReelStops(log.substr(at, log.find('\n', at) - at), stops)) continue;
        credits += TestMachineLedger::EvaluateStops(stops, true, 3, MaxBetPerLine, Lines);
        ++freeSpinsAtOnce;
    }
    return credits;
}

class SettleOnCloseE2ETest : public InputAndCloseE2ETest, public ::testing::WithParamInterface<CloseCase> {};

} // namespace

TEST_P(SettleOnCloseE2ETest, TheSpinIsPaidBeforeThePlayerRecordIsWritten) {
    const CloseCase& c = GetParam();
    StartToMachine();
    if (HasFatalFailure()) return;
    Keys(std::to_string(c.outcome) + " b");
    if (*c.waitFor) {
        ASSERT_TRUE(WaitForLog(c.waitFor, 40000)) << Log();
    } else {
        Pause(300); // the reels are on their way (they turn for seconds)
    }
    if (c.freeSpinOutcome > 0) {
        // The trigger shows for 3 s; then the free spins begin, and the first plays by itself after
        // 2 s more unless the keys start it first.
        Pause(3900);
        Keys(std::to_string(c.freeSpinOutcome) + " b");
        Pause(300);
    }
    if (c.how == CloseCase::MenuExit) {
        // The menu opens once the machine is idle again; its Exit asks, the pop-up's Exit quits
        // and the quit splash ends at the next click.
        Pause(3000);
        MoveAndClick(TabX, TabY);
        Pause(1500);
        MoveAndClick(ItemX(), ItemY(4));
        Pause(700);
        MoveAndClick(PopupExitX, PopupExitY);
        Pause(700);
        MoveAndClick(PopupExitX, PopupExitY);
    } else if (c.how == CloseCase::WindowDestroyed) {
        RunAndCapture("xdotool windowclose " + window_);
    } else {
        CloseWindow();
    }
    EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();
    const std::string log = Log();
    int freeSpinsAtOnce = 0;
    const int64_t credits = CreditsPaid(c, log, freeSpinsAtOnce);
    if (c.outcome == 1) {
        // Every free spin won is played, at once from the close on: no free spin stopped before it,
        // the one on the reels (the forced one) lands first, and the rest follow. The paid spin
        // landed once, before the close or, still turning, as the close landed it.
        const size_t marker = log.find("Dev Mode: free spins played at once");
        ASSERT_NE(marker, std::string::npos) << log;
        EXPECT_EQ(CountInLog("Dev Mode: reels stopped at") - static_cast<size_t>(freeSpinsAtOnce), 1u) << log;
        // Ten, and ten more for each free spin that lands three scatters again.
        constexpr int Awarded = TestVideoSlotMachineTables::FreeSpinsAwarded;
        EXPECT_TRUE(freeSpinsAtOnce >= Awarded && freeSpinsAtOnce % Awarded == 0) << freeSpinsAtOnce << "\n" << log;
        if (c.freeSpinOutcome > 0) {
            std::array<int, 5> first{};
            const size_t at = log.find("Dev Mode: reels stopped at", marker);
            ASSERT_TRUE(LogNumbers::ReelStops(log.substr(at, log.find('\n', at) - at), first));
            EXPECT_TRUE(std::equal(first.begin(), first.end(),
                                   TestVideoSlotMachineTables::ForcedOutcomeStops[c.freeSpinOutcome]))
                << log;
        }
    }
    if (c.outcome == 2) {
        // The bonus game won is played at once on the close, once: its award picked a single time.
        EXPECT_EQ(CountInLog("Dev Mode: bonus award picked: "), 1u) << log;
    }
    EXPECT_EQ(SavedBalance(), StartDreamCents + StartRealCents - MaxBet + credits) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Closes, SettleOnCloseE2ETest,
    ::testing::Values(
        CloseCase{"WindowClosedWhileTheReelsSpin", 4, "", 0, CloseCase::CloseRequest},
        CloseCase{"WindowDestroyedWhileTheReelsSpin", 4, "", 0, CloseCase::WindowDestroyed},
        CloseCase{"WindowClosedDuringTheCountUp", 4, "Dev Mode: reels stopped at", 0, CloseCase::CloseRequest},
        CloseCase{"WindowClosedWhileAFreeSpinsTriggerSpins", 1, "", 0, CloseCase::CloseRequest},
        CloseCase{"WindowClosedWhileTheFreeSpinsTriggerShows", 1, "Dev Mode: reels stopped at", 0,
                  CloseCase::CloseRequest},
        CloseCase{"WindowClosedWhileTheBonusTriggerShows", 2, "Dev Mode: reels stopped at", 0, CloseCase::CloseRequest},
        CloseCase{"WindowClosedWhileAFreeSpinSpins", 1, "Dev Mode: reels stopped at", 4, CloseCase::CloseRequest},
        CloseCase{"MenuExitAfterTheCountUp", 4, "Dev Mode: win counted up", 0, CloseCase::MenuExit}),
    [](const ::testing::TestParamInfo<CloseCase>& param) { return std::string(param.param.name); });

TEST_F(InputAndCloseE2ETest, ASecondCopyOnTheSameGameRootSaysSoAndLeavesEverythingAlone) {
    StartToLobby();
    if (HasFatalFailure()) return;
    const std::string logBefore = Log();
    const std::string cfgBefore = ReadTextFile(work_ / "ogre.cfg");

    ChildProcess second;
    const fs::path secondOutput = fs::path(VARNIX_BUILD_DIR) / "second-copy-output.log";
    ASSERT_TRUE(second.Start({VARNIX_MARQUELL_PATH}, work_.string(), {"ALSOFT_DRIVERS=null", "VARNIX_MESSAGE_BOX=log"},
                             secondOutput.string()));
    const int secondExit = second.Wait(20000);
    EXPECT_NE(secondExit, 0);
    EXPECT_NE(secondExit, -1) << "the second copy kept running";
    const std::string said = ReadTextFile(secondOutput);
    EXPECT_NE(said.find("already running"), std::string::npos) << said;
    // Only one window, and the first copy's files as they were.
    Pause(500);
    EXPECT_EQ(game_.FindWindow(), window_);
    EXPECT_EQ(RunAndCapture("xdotool search --name 'Tolvane Slots: Quessaly' | wc -l"), "1\n");
    EXPECT_EQ(Log().substr(0, logBefore.size()), logBefore);
    EXPECT_EQ(ReadTextFile(work_ / "ogre.cfg"), cfgBefore);

    // The first copy plays on and ends normally; then a new copy starts.
    ASSERT_TRUE(game_.Process().IsRunning());
    CloseWindow();
    EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();
    EXPECT_EQ(SavedBalance(), StartDreamCents + StartRealCents);
    ASSERT_TRUE(game_.Start());
    EXPECT_TRUE(WaitForLog("Game started: opening movie")) << Log();
}

#endif
