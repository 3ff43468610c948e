// The Vantrelle honeycomb machine in the real program, on the stand-in assets of the shared staged
// game root: opened from the lobby (its place in the centre view), it takes money, spins the
// developer outcome of key 3 (the Ra head over a WildQueen on the middle column, so the wild spread
// always runs) and pays; then the developer's insta-spin runs until it reaches a feature (a wild
// spread or the rotation bonus); the machine cashes out and returns to the lobby. The log tells
// where the machine is (developer mode is on for its log lines); afterwards the player's balances
// agree with the money the machine's 112-byte statistics file says was bet and won. Screenshots go
// to test-artifacts.
#include "app/PlayerRoster.h"
#include "e2e/RunningGame.h"
#include "platform/Files.h"
#include "progress/StatsManager.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace {

template <typename Body> void InFolder(const fs::path& folder, Body body) {
    const fs::path old = fs::current_path();
    fs::current_path(folder);
    body();
    fs::current_path(old);
}

constexpr int GameId = 289;
constexpr int64_t StartCents = 100000; // $1,000.00 in each world
constexpr int64_t MaxBet = 5 * 36;     // credits of a cent
// The machine's place in the lobby's centre view (layout pixels).
constexpr float MachineX = 514.0f + 82.0f / 2.0f;
constexpr float MachineY = 425.0f + 206.0f / 2.0f;

class VantrelleE2ETest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { staged_ = RunningGame::Stage(); }

    void SetUp() override {
        ASSERT_TRUE(staged_) << "staging the game root failed; see " << VARNIX_BUILD_DIR << "/"
                             << RunningGame::SharedRootName << "-stage.log";
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "end-to-end tests run under xvfb-run";
        game_.ClearPlayState();
        std::ofstream(game_.RootFolder() / "Bin" / "KMZ470.bin") << "dev";
        playerId_ = game_.MakePlayer("Tess", StartCents);
    }

    void TearDown() override {
        if (game_.Process().IsRunning()) game_.Process().Kill();
        fs::remove(game_.RootFolder() / "Bin" / "KMZ470.bin");
    }

    std::string Log() { return game_.Log(); }
    bool WaitForLog(const std::string& text, int timeoutMs = 30000, size_t times = 1) {
        return game_.WaitForLog(text, timeoutMs, times);
    }
    void Screenshot(const std::string& name) { EXPECT_TRUE(game_.Screenshot(name)) << name; }
    static void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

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
    void Click(const std::string& window, float x, float y) {
        const int wx = static_cast<int>(x * static_cast<float>(width_) / 1024.0f);
        const int wy = static_cast<int>(y * static_cast<float>(height_) / 768.0f);
        RunAndCapture("xdotool mousemove --window " + window + " " + std::to_string(wx) + " " + std::to_string(wy));
        Pause(150);
        RunAndCapture("xdotool click 1");
        Pause(150);
    }
    // The developer panel's insta-spin check box (the panel opens and closes with Shift+`).
    void ToggleInstaSpin(const std::string& window) {
        game_.Keys(window, "shift+grave");
        Pause(400);
        Click(window, 170.0f + 15.0f, 636.5f + 12.5f);
        Pause(200);
        game_.Keys(window, "shift+grave");
        Pause(300);
    }
    static size_t Count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++n;
        return n;
    }
    std::vector<uint8_t> ReadStats(bool dreamWorld) {
        std::vector<uint8_t> bytes;
        InFolder(game_.WorkFolder(), [&] {
            Platform::ReadFile(StatsManager::MakeStatsFileName("Ulmarch", GameId, playerId_, dreamWorld), bytes);
        });
        return bytes;
    }
    void ReadBalances(int64_t& dream, int64_t& real) {
        InFolder(game_.WorkFolder(), [&] {
            PlayerRoster roster;
            roster.LoadProfile("Ulmarch");
            roster.SetCurrentPlayer(playerId_);
            dream = roster.GetCurrentDreamWorldBalance();
            real = roster.GetCurrentRealWorldBalance();
        });
    }

    static inline bool staged_ = false;
    RunningGame game_;
    int playerId_ = -1;
    int width_ = 1024;
    int height_ = 768;
};

} // namespace

TEST_F(VantrelleE2ETest, OpensFromTheLobbyPaysTheWildSpreadReachesAFeatureInInstaSpinAndReturns) {
    ASSERT_NE(playerId_, -1);
    const std::string window = StartAndSkipTheMovie();
    ASSERT_FALSE(window.empty()) << Log();
    ASSERT_TRUE(WaitForLog("Lobby: ready: player " + std::to_string(playerId_))) << Log();
    Pause(800);
    Click(window, 512, 100); // the first release only closes a welcome pop-up, when one shows
    Pause(300);
    Screenshot("vantrelle-lobby.png");
    Click(window, MachineX, MachineY);
    ASSERT_TRUE(WaitForLog("Dev Mode: game id " + std::to_string(GameId) + " loaded", 60000)) << Log();
    EXPECT_EQ(Log().find("No screen could be made"), std::string::npos) << Log();
    Pause(1500);
    // A player without achievements meets the achievements' introduction first: close it.
    Click(window, 482.0f + 62.0f / 2, 399.5f + 17.0f / 2);
    Pause(800);
    Screenshot("vantrelle-insert-money.png");

    // $10 typed into the amount box and Enter: 1,000 credits of a cent. Key 3 picks the outcome
    // with the Ra head at the top of the middle column and a WildQueen at its bottom; B bets the
    // maximum (5 credits on 36 lines) and spins it. The log gives the stops shown in row 1.
    game_.Keys(window, "1 0 Return");
    Pause(500);
    game_.Keys(window, "3 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 4 1 4 1")) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Vantrelle wild spread, ", 10000)) << Log();
    Pause(1500);
    Screenshot("vantrelle-wild-spread.png");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 60000)) << Log();
    Screenshot("vantrelle-counted.png");
    {
        const std::string log = Log();
        std::smatch m;
        ASSERT_TRUE(std::regex_search(log, m, std::regex("win counted up, paid (\\d+) credits, credit meter (\\d+)")))
            << log;
        const int64_t win = std::stoll(m[1].str());
        EXPECT_GT(win, 0);
        EXPECT_EQ(std::stoll(m[2].str()), 1000 - MaxBet + win);
    }
    Pause(2600); // past the engine's look for a feature

    // The insta-spin on (it lifts the insertion cap), then more money, and the insta-spin runs
    // until it reaches a feature: a second wild spread or the rotation bonus. (The check box is
    // ticked while no panel covers it.)
    ToggleInstaSpin(window);
    Screenshot("vantrelle-insta-on.png");
    game_.Keys(window, "i");
    Pause(600);
    game_.Keys(window, "3 5 0 Return");
    Pause(800);
    game_.Keys(window, "m");
    bool feature = false;
    for (int i = 0; i < 240 && !feature; ++i) {
        Pause(500);
        const std::string log = Log();
        feature = Count(log, "Dev Mode: Vantrelle wild spread, ") >= 2 ||
                  log.find("Dev Mode: Vantrelle rotation bonus started") != std::string::npos;
    }
    ASSERT_TRUE(feature) << Log();
    Screenshot("vantrelle-insta-feature.png");
    ToggleInstaSpin(window);
    Pause(3000);
    Screenshot("vantrelle-after-insta.png");

    // C cashes out and goes back to the lobby. A win still counting or a rotation bonus still
    // running takes clicks on an empty spot (they collect, or hurry the bonus on) until it is over.
    bool back = false;
    for (int i = 0; i < 40 && !back; ++i) {
        game_.Keys(window, "c");
        back = WaitForLog("Lobby: ready", 2000, 2);
        for (int k = 0; k < 2 && !back; ++k)
            Click(window, 980.0f, 660.0f);
    }
    ASSERT_TRUE(back) << Log();
    Pause(500);
    Screenshot("vantrelle-lobby-again.png");
    RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window);
    EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();

    // Every cent bet and won is in the statistics of the world played, and the balances agree.
    int64_t dream = 0, real = 0;
    ReadBalances(dream, real);
    const bool playedDream = dream != StartCents;
    const std::vector<uint8_t> stats = ReadStats(playedDream);
    ASSERT_EQ(stats.size(), 112u);
    const int64_t bet = static_cast<int64_t>(LittleEndian::Get64(stats, 16));
    const int64_t won = static_cast<int64_t>(LittleEndian::Get64(stats, 24));
    EXPECT_GE(LittleEndian::Get32(stats, 0), 2u); // spins
    EXPECT_EQ(bet % MaxBet, 0);
    EXPECT_EQ(dream + real, 2 * StartCents - bet + won);
    // Each rotation bonus that started was played to its end (or paid on leaving) and counted.
    const size_t rotations = Count(Log(), "Dev Mode: Vantrelle rotation bonus started");
    EXPECT_EQ(stats[80], rotations);
    EXPECT_EQ(LittleEndian::Get32(stats, 88), rotations);
}

#endif
