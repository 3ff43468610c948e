// The Trumbel machine in the real program, opened from the lobby's left view with a click on its
// place. The player's statistics records already hold an army in both money worlds. With the
// developer marker the test inserts money (a new player plays the Dream World) and spins a fixed
// paying outcome (developer key 4, then B), waits for the win to be paid, then spins the outcome
// with three Bonus symbols (key 1, then B) in the developer's insta-spin, which plays the whole
// battle, and the machine cashes out back to the lobby. Screenshots go to test-artifacts.
#include "app/PlayerRoster.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenImage.h"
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

namespace {

constexpr int64_t StartCents = 100000; // $1,000.00 in each world
constexpr int GameId = 260;

template <typename Body> void InFolder(const fs::path& folder, Body body) {
    const fs::path old = fs::current_path();
    fs::current_path(folder);
    body();
    fs::current_path(old);
}

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A 144-byte record of game 260 with 500 Mummies and 300 Skeletons in the army.
std::vector<uint8_t> ArmyRecord() {
    std::vector<uint8_t> record(144, 0);
    auto put64 = [&](size_t at, uint64_t v) {
        for (int i = 0; i < 8; ++i)
            record[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    put64(120, 500);
    put64(136, 300);
    return record;
}

class TrumbelE2ETest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { staged_ = RunningGame::Stage(); }

    void SetUp() override {
        ASSERT_TRUE(staged_) << "staging the game root failed; see " << VARNIX_BUILD_DIR << "/"
                             << RunningGame::SharedRootName << "-stage.log";
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "end-to-end tests run under xvfb-run";
        game_.ClearPlayState();
        std::ofstream(game_.RootFolder() / "Bin" / "KMZ470.bin") << "dev";
        InFolder(game_.WorkFolder(), [this] {
            PlayerRoster roster;
            roster.LoadProfile("Ulmarch");
            playerId_ = roster.CreatePlayer("Trum", roster.GetOwnerId(), nullptr);
            roster.SetCurrentPlayer(playerId_);
            roster.SetCurrentRealWorldBalance(StartCents);
            roster.SetCurrentDreamWorldBalance(StartCents);
            roster.SaveCurrentPlayer();
            const std::vector<uint8_t> record = ArmyRecord();
            for (bool dream : {false, true}) {
                const fs::path file = StatsManager::MakeStatsFileName("Ulmarch", GameId, playerId_, dream);
                fs::create_directories(file.parent_path());
                std::ofstream out(file, std::ios::binary);
                out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
                ASSERT_TRUE(out.good());
            }
        });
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
    void Keys(const std::string& window, const std::string& keys) { game_.Keys(window, keys); }

    void ReadWindowSize(const std::string& window) {
        std::istringstream shell(RunAndCapture("xdotool getwindowgeometry --shell " + window));
        for (std::string line; std::getline(shell, line);) {
            std::sscanf(line.c_str(), "WIDTH=%d", &width_);
            std::sscanf(line.c_str(), "HEIGHT=%d", &height_);
        }
    }
    // A left click at a point of the 1024 x 768 layout.
    void Click(const std::string& window, float x, float y) {
        const int wx = static_cast<int>(x * static_cast<float>(width_) / 1024.0f);
        const int wy = static_cast<int>(y * static_cast<float>(height_) / 768.0f);
        RunAndCapture("xdotool mousemove --window " + window + " " + std::to_string(wx) + " " + std::to_string(wy));
        Pause(150);
        RunAndCapture("xdotool click 1");
        Pause(150);
    }
    bool ClickUntilLogged(const std::string& window, float x, float y, const std::string& text, int tries = 12) {
        for (int i = 0; i < tries; ++i) {
            Click(window, x, y);
            if (WaitForLog(text, 1500)) return true;
        }
        return false;
    }
    // The developer panel's insta-spin check box (the panel opens and closes with Shift+`).
    void ToggleInstaSpin(const std::string& window) {
        Keys(window, "shift+grave");
        Pause(400);
        Click(window, 170.0f + 15.0f, 636.5f + 12.5f);
        Pause(200);
        Keys(window, "shift+grave");
        Pause(300);
    }
    ScreenImage::Rgb Colour(const std::string& shot, ScreenImage::Area area) {
        ScreenImage image;
        EXPECT_TRUE(image.Load(RunningGame::Artifact(shot))) << shot;
        return image.MostCommonColour(area);
    }
    // The last line of the log that starts with `prefix`, from the prefix on.
    std::string LastLine(const std::string& prefix) {
        const std::string log = Log();
        const size_t at = log.rfind(prefix);
        if (at == std::string::npos) return std::string();
        const size_t end = log.find('\n', at);
        return log.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }

    static inline bool staged_ = false;
    RunningGame game_;
    int playerId_ = -1;
    int width_ = 1024;
    int height_ = 768;
};

} // namespace

TEST_F(TrumbelE2ETest, OpensFromTheLobbyPaysAWinFightsADreamWorldBattleAndReturns) {
    ASSERT_TRUE(game_.Start());
    const std::string window = game_.FindWindow();
    ASSERT_FALSE(window.empty()) << "no game window appeared\n" << Log();
    ReadWindowSize(window);
    ASSERT_TRUE(WaitForLog("Game started: opening movie")) << Log();
    Keys(window, "space");
    ASSERT_TRUE(WaitForLog("Lobby: ready")) << Log();
    Pause(700);
    if (Log().find("welcome pop-up showing") != std::string::npos) {
        Click(window, 512, 700);
        Pause(500);
    }

    // The left view holds Trumbel's place.
    Click(window, 25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    Pause(2500);
    Screenshot("trumbel-lobby-left.png");
    ASSERT_TRUE(ClickUntilLogged(window, 403.0f + 65.0f / 2, 194.0f + 197.0f / 2, "Lobby: switching to game id 260"))
        << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: game id 260 loaded", 60000)) << Log();
    Pause(1500);
    // A player without achievements meets the achievements' introduction first: close it.
    Click(window, 482.0f + 62.0f / 2, 399.5f + 17.0f / 2);
    Pause(800);

    // A new player plays the Dream World.
    Screenshot("trumbel-insert-money.png");

    // $10 at one cent: 1,000 credits. Key 4 is outcome 5: reels 1 to 4 on stop 13, four Isis on
    // the bottom line (125 a credit) whatever reel 5 shows, no Bonus on reels 1 and 3.
    Keys(window, "1 0 Return");
    Pause(800);
    Keys(window, "4 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 13 13 13 13 ", 30000)) << Log();
    Pause(600);
    Screenshot("trumbel-win.png");
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 30000)) << Log();
    const std::string paid = LastLine("Dev Mode: win counted up, paid ");
    long long won = 0;
    ASSERT_EQ(std::sscanf(paid.c_str(), "Dev Mode: win counted up, paid %lld", &won), 1) << paid;
    EXPECT_GE(won, 125 * 5) << "four Isis at 5 credits a line";
    Pause(3000); // the recruited Mummies fly into their counter

    // Key 1 is outcome 2: stops 3, r, 3, r, 0 — a Bonus symbol on top of reels 1, 3 and 5 in the
    // Dream World — and the army from the record (with the recruits just won) starts the battle.
    Keys(window, "1 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 3 ", 30000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Trumbel battle against ", 10000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Trumbel battle screen waits for the player", 30000)) << Log();
    Pause(800);
    Screenshot("trumbel-battle-screen.png");
    // A click starts the free spins; then the developer's insta-spin plays every round without
    // waiting (switched while the free spins run: the battle screen's input takes any key).
    Click(window, 512, 600);
    Pause(500);
    ToggleInstaSpin(window);
    ASSERT_TRUE(WaitForLog("Dev Mode: Trumbel battle round 1: ", 30000)) << Log();
    Screenshot("trumbel-battle.png");
    ASSERT_TRUE(WaitForLog("Dev Mode: Trumbel battle result ", 120000)) << Log();
    ASSERT_TRUE(WaitForLog("Dev Mode: Trumbel free spins paid ", 120000)) << Log();
    ToggleInstaSpin(window);
    Pause(3000);
    Screenshot("trumbel-after-battle.png");
    // The machine's screen, not the lobby's, is what shows.
    const ScreenImage::Area reels{150, 150, 700, 400};
    EXPECT_FALSE(ScreenImage::Near(Colour("trumbel-lobby-left.png", reels), Colour("trumbel-win.png", reels), 8));

    // Cash out: back to the lobby.
    bool back = false;
    for (int i = 0; i < 10 && !back; ++i) {
        Keys(window, "c");
        back = WaitForLog("Lobby: ready", 6000, 2);
        if (!back) Keys(window, "space");
    }
    ASSERT_TRUE(back) << Log();
    Pause(800);
    Screenshot("trumbel-back-in-lobby.png");

    RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window);
    EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();

    // The machine stored its 144-byte record, the army still in it.
    std::vector<uint8_t> stats;
    InFolder(game_.WorkFolder(),
             [&] { Platform::ReadFile(StatsManager::MakeStatsFileName("Ulmarch", GameId, playerId_, true), stats); });
    EXPECT_EQ(stats.size(), 144u);
}

#endif
