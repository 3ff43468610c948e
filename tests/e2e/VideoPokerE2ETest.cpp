// The video poker table in the real program: a staged game root with a player who has money, the
// lobby's drop-down menu opened with the mouse, Jacks or Better chosen on its game page, money
// typed into the insert-money box, a max bet dealt, two cards held, the draw, and the exit button,
// which cashes out and goes back to the lobby. The log tells where the table is; the player record
// and the statistics file, written when the player cashes out, hold the result. Screenshots of the
// table go to test-artifacts.
#include "app/PlayerRoster.h"
#include "e2e/LogNumbers.h"
#include "e2e/RunningGame.h"
#include "progress/StatsManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int64_t StartRealCents = 100000; // $1,000.00
constexpr int64_t StartDreamCents = 25000; // $250.00

template <typename Body> void InFolder(const fs::path& folder, Body body) {
    const fs::path old = fs::current_path();
    fs::current_path(folder);
    body();
    fs::current_path(old);
}

// The text after `prefix` up to the end of its line, from the last line of the log holding it.
std::string LastLineAfter(const std::string& log, const std::string& prefix) {
    const size_t at = log.rfind(prefix);
    if (at == std::string::npos) return "";
    const size_t start = at + prefix.size();
    return log.substr(start, log.find('\n', start) - start);
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

class VideoPokerE2ETest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { staged_ = RunningGame::Stage(kRoot); }

    void SetUp() override {
        ASSERT_TRUE(staged_) << "staging the game root failed; see " << VARNIX_BUILD_DIR << "/" << kRoot
                             << "-stage.log";
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "end-to-end tests run under xvfb-run";
        root_ = game_.RootFolder();
        work_ = game_.WorkFolder();
        game_.ClearPlayState();
        InFolder(work_, [this] {
            PlayerRoster roster;
            roster.LoadProfile("Ulmarch");
            playerId_ = roster.CreatePlayer("Tess", roster.GetOwnerId(), nullptr);
            roster.SetCurrentPlayer(playerId_);
            roster.SetCurrentRealWorldBalance(StartRealCents);
            roster.SetCurrentDreamWorldBalance(StartDreamCents);
            roster.SaveCurrentPlayer();
        });
    }

    void TearDown() override {
        if (game_.Process().IsRunning()) game_.Process().Kill();
    }

    std::string Log() { return game_.Log(); }
    bool WaitForLog(const std::string& text, int timeoutMs = 30000, size_t times = 1) {
        return game_.WaitForLog(text, timeoutMs, times);
    }
    void Screenshot(const std::string& name) { EXPECT_TRUE(game_.Screenshot(name)) << name; }

    // The window's size, for turning layout pixels into window pixels.
    void ReadWindowSize(const std::string& window) {
        std::istringstream shell(RunAndCapture("xdotool getwindowgeometry --shell " + window));
        for (std::string line; std::getline(shell, line);) {
            std::sscanf(line.c_str(), "WIDTH=%d", &width_);
            std::sscanf(line.c_str(), "HEIGHT=%d", &height_);
        }
    }
    // A left click at a point of a layout `basisWidth` x `basisHeight` pixels across the window.
    void Click(const std::string& window, float x, float y, float basisWidth, float basisHeight) {
        const int wx = static_cast<int>(x * static_cast<float>(width_) / basisWidth);
        const int wy = static_cast<int>(y * static_cast<float>(height_) / basisHeight);
        RunAndCapture("xdotool mousemove --window " + window + " " + std::to_string(wx) + " " + std::to_string(wy));
        std::this_thread::sleep_for(std::chrono::milliseconds(150)); // the game reads the move first
        RunAndCapture("xdotool click 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    // The menus are laid out on 1024 x 768, the table on 800 x 600.
    void ClickMenu(const std::string& window, float x, float y) { Click(window, x, y, 1024.0f, 768.0f); }
    void ClickTable(const std::string& window, float x, float y) { Click(window, x, y, 800.0f, 600.0f); }

    inline static const std::string kRoot = RunningGame::SharedRoot();
    static inline bool staged_ = false;
    RunningGame game_{kRoot};
    fs::path root_;
    fs::path work_;
    int playerId_ = -1;
    int width_ = 1024;
    int height_ = 768;
};

} // namespace

TEST_F(VideoPokerE2ETest, AVariantChosenInTheMenuIsPlayedAndCashedOut) {
    ASSERT_TRUE(game_.Start());
    const std::string window = game_.FindWindow();
    ASSERT_FALSE(window.empty()) << "no game window appeared\n" << Log();
    ReadWindowSize(window);
    ASSERT_TRUE(WaitForLog("Game started: opening movie")) << Log();
    RunAndCapture("xdotool key --window " + window + " space");
    ASSERT_TRUE(WaitForLog("Lobby: ready")) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // The menu's tab drops the panel down; Games opens the game page; its second video poker
    // button is Jacks or Better.
    ClickMenu(window, 31, 14);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ClickMenu(window, 99, 31);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    Screenshot("video-poker-menu.png");
    ClickMenu(window, 317 + 154 / 2, 488 + 22 / 2);
    ASSERT_TRUE(WaitForLog("Video poker: loaded, playing Jacks or Better")) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Screenshot("video-poker-insert-money.png");

    // $20 typed into the box, which has the keyboard, and Enter: 20 credits of a dollar.
    RunAndCapture("xdotool key --delay 80 --window " + window + " 2 0 Return");
    ASSERT_TRUE(WaitForLog("Video poker: inserted 20 credits, balance $980.00")) << Log();

    // Bet max deals at once; the first and third cards are held; deal / draw draws the others.
    ClickTable(window, 555 + 132 / 2, 454 + 41 / 2);
    ASSERT_TRUE(WaitForLog("Video poker: dealt")) << Log();
    ASSERT_TRUE(WaitForLog("Video poker: the cards are up")) << Log();
    ClickTable(window, 179 + 47, 287 + 77);
    ClickTable(window, 179 + 2 * 94 + 47, 287 + 77);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Screenshot("video-poker-held.png");
    ClickTable(window, 555 + 129 / 2, 497 + 62 / 2);
    ASSERT_TRUE(WaitForLog("Video poker: hand settled: ")) << Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    Screenshot("video-poker-result.png");

    // The held cards stayed; the others were replaced by cards not dealt before.
    const std::string log = Log();
    const std::vector<std::string> dealt = Words(LastLineAfter(log, "Video poker: dealt "));
    const std::string settledLine = LastLineAfter(log, "Video poker: hand settled: ");
    const std::vector<std::string> final = Words(settledLine.substr(0, settledLine.find(',')));
    ASSERT_GE(dealt.size(), 5u) << log;
    ASSERT_EQ(final.size(), 5u) << log;
    EXPECT_EQ(final[0], dealt[0]);
    EXPECT_EQ(final[2], dealt[2]);
    const std::set<std::string> dealtCards(dealt.begin(), dealt.begin() + 5);
    for (int k : {1, 3, 4})
        EXPECT_EQ(dealtCards.count(final[static_cast<size_t>(k)]), 0u) << final[static_cast<size_t>(k)];
    const size_t paidAt = settledLine.find("paid ");
    ASSERT_NE(paidAt, std::string::npos) << settledLine;
    const int paid = static_cast<int>(LogNumbers::NumberAfter(settledLine, "paid ", paidAt));

    // Exit, clicked while the result shows: the result is dismissed, the credits are cashed out
    // and the lobby comes back.
    ClickTable(window, 705 + 40, 541 + 22);
    ASSERT_TRUE(WaitForLog("Lobby: ready", 30000, 2)) << Log();
    EXPECT_NE(Log().find("Video poker: cashed out " + std::to_string(15 + paid) + " credits"), std::string::npos)
        << Log();

    RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window);
    EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();

    // The player record holds the cash-out; the Dream World was never touched; the statistics
    // file has the hand in the Jacks or Better block.
    int64_t real = 0, dream = 0;
    std::vector<uint8_t> stats;
    InFolder(work_, [&] {
        PlayerRoster roster;
        roster.LoadProfile("Ulmarch");
        real = roster.GetCurrentRealWorldBalance();
        dream = roster.GetCurrentDreamWorldBalance();
        std::ifstream in(StatsManager::MakeStatsFileName("Ulmarch", 88, playerId_, false), std::ios::binary);
        stats.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    EXPECT_EQ(real, StartRealCents - 500 + paid * 100) << Log();
    EXPECT_EQ(dream, StartDreamCents);
    ASSERT_EQ(stats.size(), 240u);
    EXPECT_EQ(stats[0], 1);                       // one hand played
    EXPECT_EQ(stats[16] | (stats[17] << 8), 500); // $5.00 bet
}

#endif
