// The developers' test machines (the video machine and the honeycomb) in the real program: started
// with the developer markers in a staged game root and a player with money, opened from the lobby
// with F9, played with the keyboard (money typed into the insert-money panel, a forced winning
// outcome spun with B), and cashed out back to the lobby. The log tells where the machine is; the player record,
// written when the player cashes out, holds the result. Screenshots of the machine go to test-artifacts.
#include "app/PlayerRoster.h"
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <ostream>
#include <string>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace SlotMachineE2ETest {

constexpr int64_t StartRealCents = 100000;   // $1,000.00
constexpr int64_t StartDreamCents = 2500000; // $25,000.00

// One developer machine and the win its outcome key 4 gives at the maximum bet (5 credits on 25 lines).
struct DeveloperMachineCase {
    int gameId;
    const char* name;  // screenshot prefix
    const char* stops; // the stops the log reports
    int64_t win;       // credits
};

void PrintTo(const DeveloperMachineCase& c, std::ostream* out) {
    *out << c.name;
}

const DeveloperMachineCase kMachines[] = {
    // "Seven, seven, wild, wild, seven" on line 13: 200 a credit.
    {290, "video", "19 0 15 4 19", 1000},
    // Seven, seven, wild on line 1: 10 a credit.
    {291, "honeycomb", "8 2 7 0 0", 50},
    // Two single bars and a wild on line 1 of the three-reel mechanical machine: 50 a credit at
    // 25 credits on 5 lines (the log names the entry above each reel's middle row).
    {292, "mechanical", "4 62 34", 1250},
};

class SlotMachineE2ETest : public GameRootTest, public ::testing::WithParamInterface<DeveloperMachineCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        root_ = game_.RootFolder();
        work_ = game_.WorkFolder();
        game_.ClearPlayState();
        // The test machine is on, and the lobby's F9 opens it; developer mode gives the outcome keys.
        std::ofstream(root_ / "DevTestMachine.bin") << GetParam().gameId << "\n";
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

    bool StartGame() { return game_.Start(); }
    std::string Log() { return game_.Log(); }
    bool WaitForLog(const std::string& text, int timeoutMs = 30000, size_t times = 1) {
        return game_.WaitForLog(text, timeoutMs, times);
    }
    std::string FindWindow() { return game_.FindWindow(); }
    void Keys(const std::string& window, const std::string& keys) { game_.Keys(window, keys); }
    void Screenshot(const std::string& name) { EXPECT_TRUE(game_.Screenshot(name)) << name; }

    fs::path root_;
    fs::path work_;
};

TEST_P(SlotMachineE2ETest, TheMachineOpensFromTheLobbyPlaysAWinAndCashesOut) {
    const DeveloperMachineCase& machine = GetParam();
    const std::string id = std::to_string(machine.gameId);
    const std::string shot = std::string("slot-machine-") + machine.name;
    constexpr int64_t Bet = 125;
    ASSERT_TRUE(StartGame());
    const std::string window = FindWindow();
    ASSERT_FALSE(window.empty()) << "no game window appeared\n" << Log();
    ASSERT_TRUE(WaitForLog("Game started: opening movie")) << Log();
    EXPECT_NE(Log().find("Developer machines on: the lobby opens game id " + id), std::string::npos) << Log();

    // A key skips the movie; with a player the lobby follows, and F9 there opens the machine.
    Keys(window, "space");
    ASSERT_TRUE(WaitForLog("Lobby: ready")) << Log();
    Keys(window, "F9");
    ASSERT_TRUE(WaitForLog("Developer key: opening game id " + id)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: game id " + id + " loaded")) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Screenshot(shot + "-insert-money.png");

    // $10 typed into the amount box (it has the keyboard) and Enter: 1,000 credits of a cent.
    Keys(window, "1 0 Return");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Key 4 chooses the machine's winning outcome; B bets max and spins.
    Keys(window, "4 b");
    ASSERT_TRUE(WaitForLog(std::string("Dev Mode: reels stopped at ") + machine.stops)) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(700)); // the boxes have grown
    Screenshot(shot + "-win.png");
    const int64_t credits = 1000 - Bet + machine.win;
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid " + std::to_string(machine.win) + " credits, credit meter " +
                               std::to_string(credits),
                           40000))
        << Log();
    Screenshot(shot + "-counted.png");

    // C cashes out and goes back to the lobby.
    Keys(window, "c");
    ASSERT_TRUE(WaitForLog("Lobby: ready", 30000, 2)) << Log();

    RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window);
    EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();

    // The player record holds the cash-out: the machine played the player's Dream World setting.
    int64_t dream = 0, real = 0;
    InFolder(work_, [&] {
        PlayerRoster roster;
        roster.LoadProfile("Ulmarch");
        dream = roster.GetCurrentDreamWorldBalance();
        real = roster.GetCurrentRealWorldBalance();
    });
    EXPECT_EQ(dream + real, StartDreamCents + StartRealCents - Bet + machine.win) << Log();
    EXPECT_TRUE(dream == StartDreamCents - Bet + machine.win || real == StartRealCents - Bet + machine.win);
}

INSTANTIATE_TEST_SUITE_P(DeveloperMachines, SlotMachineE2ETest, ::testing::ValuesIn(kMachines),
                         [](const ::testing::TestParamInfo<DeveloperMachineCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace SlotMachineE2ETest

#endif
