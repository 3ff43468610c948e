// The player's way into the game, end to end in the real program. A first start without save
// files plays the opening movie and goes to the cashier, where a name is typed, the player made, an
// avatar chosen and play pressed; the lobby follows and shows its welcome pop-up once. A second
// start with the developers' test machine on finds that player in the lobby, opens the machine with
// F9, inserts money, spins a forced win and cashes out back to the lobby. A third start finds the
// player, the balances and the statistics as they were left. Screenshots of the cashier and the
// lobby go to test-artifacts.
#include "app/PlayerRecord.h"
#include "app/PlayerRoster.h"
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenImage.h"
#include "engine/GameIds.h"
#include "platform/Files.h"
#include "progress/StatsManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace LobbyCashierE2ETest {

constexpr int kTestMachine = 290;           // the video engine's test machine
constexpr int64_t kNewPlayerCents = 500000; // $5,000.00 in each world
constexpr int64_t kBet = 125;
constexpr int64_t kWin = 1000; // credits of a cent: outcome key 4 at the maximum bet

struct SavedPlayer {
    int id = -1;
    std::string name;
    bool avatarChosen = false;
    int32_t avatarType = -1;
    int64_t dream = 0;
    int64_t real = 0;
};

class LobbyCashierE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        game_.ClearPlayState();
    }

    void TearDown() override {
        if (game_.Process().IsRunning()) game_.Process().Kill();
        fs::remove(game_.RootFolder() / "DevTestMachine.bin");
        fs::remove(game_.RootFolder() / "Bin" / "KMZ470.bin");
    }

    std::string Log() { return game_.Log(); }
    bool WaitForLog(const std::string& text, int timeoutMs = 30000, size_t times = 1) {
        return game_.WaitForLog(text, timeoutMs, times);
    }
    void Screenshot(const std::string& name) { EXPECT_TRUE(game_.Screenshot(name)) << name; }
    static void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    // Starts the game, skips the opening movie and returns the window ("" on failure).
    std::string StartAndSkipTheMovie() {
        if (!game_.Start()) return "";
        const std::string window = game_.FindWindow();
        if (window.empty()) return "";
        std::istringstream shell(RunAndCapture("xdotool getwindowgeometry --shell " + window));
        for (std::string line; std::getline(shell, line);) {
            std::sscanf(line.c_str(), "WIDTH=%d", &width_);
            std::sscanf(line.c_str(), "HEIGHT=%d", &height_);
        }
        if (!WaitForLog("Game started: opening movie")) return "";
        RunAndCapture("xdotool key --window " + window + " space");
        return window;
    }
    // A left click at a point of the 1024 x 768 layout.
    void Click(const std::string& window, float x, float y) {
        const int wx = static_cast<int>(x * static_cast<float>(width_) / 1024.0f);
        const int wy = static_cast<int>(y * static_cast<float>(height_) / 768.0f);
        RunAndCapture("xdotool mousemove --window " + window + " " + std::to_string(wx) + " " + std::to_string(wy));
        Pause(150); // the game reads the move first
        RunAndCapture("xdotool click 1");
        Pause(150);
    }
    void CloseAndWait(const std::string& window) {
        RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window);
        EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();
    }
    // The current player as the profile holds it.
    SavedPlayer ReadCurrentPlayer() {
        SavedPlayer p;
        InFolder(game_.WorkFolder(), [&] {
            PlayerRoster roster;
            roster.LoadProfile("Ulmarch");
            p.id = roster.GetCurrentPlayerId();
            if (p.id == -1) return;
            p.name = roster.GetCurrentPlayerName();
            p.avatarType = roster.GetCurrentAvatarType();
            if (const PlayerRecord* record = roster.FindPlayer(p.id)) p.avatarChosen = record->avatarChosen;
            p.dream = roster.GetCurrentDreamWorldBalance();
            p.real = roster.GetCurrentRealWorldBalance();
        });
        return p;
    }
    std::vector<uint8_t> ReadStats(int gameId, int playerId, bool dreamWorld) {
        std::vector<uint8_t> bytes;
        InFolder(game_.WorkFolder(), [&] {
            Platform::ReadFile(StatsManager::MakeStatsFileName("Ulmarch", gameId, playerId, dreamWorld), bytes);
        });
        return bytes;
    }
    ScreenImage::Rgb Colour(const std::string& shot, ScreenImage::Area area) {
        ScreenImage image;
        EXPECT_TRUE(image.Load(RunningGame::Artifact(shot))) << shot;
        return image.MostCommonColour(area);
    }

    int width_ = 1024;
    int height_ = 768;
};

TEST_F(LobbyCashierE2ETest, APlayerIsMadeAtTheCashierPlaysTheTestMachineAndIsFoundAgain) {
    // --- first start: no save files -------------------------------------------------------------------
    std::string window = StartAndSkipTheMovie();
    ASSERT_FALSE(window.empty()) << Log();
    ASSERT_TRUE(WaitForLog("Cashier: ready: 0 players, first start")) << Log();
    Pause(1200); // the welcome fades in, the name panel slides down
    Screenshot("cashier-welcome.png");
    // A release anywhere closes the welcome and gives the name box the keyboard.
    Click(window, 950, 40);
    ASSERT_TRUE(WaitForLog("Cashier: welcome closed")) << Log();
    Pause(700);
    game_.Keys(window, "a d a");
    Pause(300);
    Screenshot("cashier-name.png");
    {
        // Done has only a mouse-over look of its own: at rest the name panel shows its face.
        ScreenImage name;
        ASSERT_TRUE(name.Load(RunningGame::Artifact("cashier-name.png")));
        const ScreenImage::Area done{453, 156, 118, 31};
        const ScreenImage::Rgb panel = name.MostCommonColour({300, 160, 120, 25});
        EXPECT_FALSE(ScreenImage::Near(name.MostCommonColour(done), panel, 10)) << "Done is blank at rest";
    }
    Click(window, 453 + 118 / 2, 156 + 31 / 2); // done
    ASSERT_TRUE(WaitForLog("Cashier: made the player \"ada\"")) << Log();
    ASSERT_TRUE(WaitForLog("Cashier: the avatars wait for a choice")) << Log();
    Pause(300);
    Screenshot("cashier-avatars.png");
    Click(window, 317 + 178 / 2, 246 + 191 / 2); // Quessaly
    Pause(600);
    Click(window, 538 + 94 / 2, 551 + 25 / 2); // select
    ASSERT_TRUE(WaitForLog("Cashier: the play button is ready")) << Log();
    Pause(300);
    Screenshot("cashier-play.png");
    // The play button takes clicks once the tabs and the play picture have arrived.
    bool playing = false;
    for (int attempt = 0; attempt < 10 && !playing; ++attempt) {
        Click(window, 379 + 266 / 2, 626 + 93 / 2);
        playing = WaitForLog("Cashier: playing as player", 1500);
    }
    ASSERT_TRUE(playing) << Log();
    ASSERT_TRUE(WaitForLog("Lobby: ready")) << Log();
    EXPECT_NE(Log().find("welcome pop-up showing"), std::string::npos) << Log();
    Pause(800);
    Screenshot("lobby-welcome.png");
    Click(window, 512, 100); // the first release only closes the welcome
    Pause(500);
    Screenshot("lobby.png");
    // The lobby's scene is not the cashier's.
    const ScreenImage::Area middle{300, 200, 400, 300};
    EXPECT_FALSE(ScreenImage::Near(Colour("cashier-play.png", middle), Colour("lobby.png", middle), 8));
    CloseAndWait(window);

    const SavedPlayer made = ReadCurrentPlayer();
    ASSERT_NE(made.id, -1) << Log();
    EXPECT_EQ(made.name, "ada");
    EXPECT_TRUE(made.avatarChosen);
    EXPECT_EQ(made.avatarType, 1);
    EXPECT_EQ(made.dream, kNewPlayerCents);
    EXPECT_EQ(made.real, kNewPlayerCents);
    EXPECT_EQ(ReadStats(GameIdLobby, made.id, false), (std::vector<uint8_t>{1, 0, 0, 0}));

    // --- second start: the lobby, the test machine, a win and the cash-out -------------------------------
    std::ofstream(game_.RootFolder() / "DevTestMachine.bin") << kTestMachine << "\n";
    std::ofstream(game_.RootFolder() / "Bin" / "KMZ470.bin") << "dev";
    window = StartAndSkipTheMovie();
    ASSERT_FALSE(window.empty()) << Log();
    ASSERT_TRUE(WaitForLog("Lobby: ready: player " + std::to_string(made.id))) << Log();
    EXPECT_EQ(Log().find("welcome pop-up showing"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("made the player \"Developer\""), std::string::npos) << Log();
    Pause(500);
    game_.Keys(window, "F9");
    ASSERT_TRUE(WaitForLog("Developer key: opening game id " + std::to_string(kTestMachine))) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: game id " + std::to_string(kTestMachine) + " loaded")) << Log();
    Pause(500);
    game_.Keys(window, "1 0 Return"); // $10: 1,000 credits of a cent
    Pause(500);
    game_.Keys(window, "4 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 19 0 15 4 19")) << Log();
    const int64_t credits = 1000 - kBet + kWin;
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid " + std::to_string(kWin) + " credits, credit meter " +
                               std::to_string(credits),
                           40000))
        << Log();
    game_.Keys(window, "c");
    ASSERT_TRUE(WaitForLog("Lobby: ready", 30000, 2)) << Log();
    Pause(500);
    Screenshot("lobby-after-machine.png");
    CloseAndWait(window);
    fs::remove(game_.RootFolder() / "DevTestMachine.bin");
    fs::remove(game_.RootFolder() / "Bin" / "KMZ470.bin");

    const SavedPlayer played = ReadCurrentPlayer();
    EXPECT_EQ(played.id, made.id);
    EXPECT_EQ(played.dream + played.real, 2 * kNewPlayerCents - kBet + kWin);
    const std::vector<uint8_t> dreamStats = ReadStats(kTestMachine, made.id, true);
    const std::vector<uint8_t> realStats = ReadStats(kTestMachine, made.id, false);
    EXPECT_FALSE(dreamStats.empty() && realStats.empty()) << "the machine wrote no statistics";

    // --- third start: everything as it was left ---------------------------------------------------------
    window = StartAndSkipTheMovie();
    ASSERT_FALSE(window.empty()) << Log();
    ASSERT_TRUE(WaitForLog("Lobby: ready: player " + std::to_string(made.id))) << Log();
    EXPECT_EQ(Log().find("welcome pop-up showing"), std::string::npos) << Log();
    Pause(500);
    Screenshot("lobby-again.png");
    CloseAndWait(window);
    const SavedPlayer again = ReadCurrentPlayer();
    EXPECT_EQ(again.id, made.id);
    EXPECT_EQ(again.name, "ada");
    EXPECT_EQ(again.dream, played.dream);
    EXPECT_EQ(again.real, played.real);
    EXPECT_EQ(ReadStats(kTestMachine, made.id, true), dreamStats);
    EXPECT_EQ(ReadStats(kTestMachine, made.id, false), realStats);
}

} // namespace LobbyCashierE2ETest

#endif
