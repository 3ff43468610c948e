// Two placeholder download machines in the real program, on the stand-in assets of the shared
// staged game root: each is opened from the lobby's downloads pop-up, takes money, spins the
// developer's first forced outcome (B), cashes out and returns to the lobby. The log tells where the
// machine is (developer mode is on for its log lines); afterwards the player's balances hold the
// result and the machine's 88-byte statistics file is there. Screenshots go to test-artifacts.
#include "app/GameLibraryTables.h"
#include "app/PlayerRoster.h"
#include "e2e/RunningGame.h"
#include "frontend/SinglePlayerDownloadsMenu.h"
#include "frontend/SinglePlayerUlmarchLobby.h"
#include "platform/Files.h"
#include "progress/StatsManager.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <ostream>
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

constexpr int64_t StartCents = 100000; // $1,000.00 in each world

struct PlaceholderCase {
    int gameId;
    const char* title;
    const char* stops; // the first forced outcome, as the log reports it
    int64_t bet;       // credits of a cent: the maximum bet
    int64_t win;       // credits, worked out by hand from the machine's tables
};

void PrintTo(const PlaceholderCase& c, std::ostream* out) {
    *out << c.title;
}

const PlaceholderCase kCases[] = {
    // Never pays: 5 credits on 25 lines lost.
    {241, "Hulbrook", "0 0 0 4 0", 125, 0},
    // 5 credits on 20 lines. Stops 0,0,0,4,0 show (both worlds' strips agree there)
    //   row 1: W W W 0 W    row 2: 0 0 0 5 0    row 3: 6 W W 1 6
    // and lines 1..20 pay per credit 10, 150, 30, 10, 0, 10, 0, 10, 150, 150, 0, 150, 10, 10, 0, 50
    // (three wilds: symbol 1 pays nothing), 30, 10, 10, 10 = 800, so 4,000 credits.
    {239, "Omvelle", "0 0 0 4 0", 100, 4000},
};

class PlaceholderMachinesE2ETest : public ::testing::TestWithParam<PlaceholderCase> {
protected:
    static void SetUpTestSuite() { staged_ = RunningGame::Stage(); }

    void SetUp() override {
        ASSERT_TRUE(staged_) << "staging the game root failed; see " << VARNIX_BUILD_DIR << "/"
                             << RunningGame::SharedRoot() << "-stage.log";
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "end-to-end tests run under xvfb-run";
        game_.ClearPlayState();
        // Developer mode: the machine reports its loading, stops and count-up in the log, and B
        // spins the first forced outcome.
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

    // The titles the downloads pop-up lists, in its order: the installed downloads of the game
    // library's table (their data file is in the root), by title without regard to case.
    std::vector<std::string> InstalledTitles() const {
        std::vector<std::string> titles;
        for (const GameLibraryTables::DownloadGameRow& row : GameLibraryTables::DownloadGames) {
            const fs::path file = game_.RootFolder() / "Slots" / "Downloads" / row.packFolder / row.machineFolder /
                                  "Gfx" / (std::string(row.machineFolder) + "SlotObj.raw");
            if (fs::is_regular_file(file)) titles.push_back(GameLibraryTables::DownloadTitle(row));
        }
        auto lower = [](std::string s) {
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
            return s;
        };
        std::stable_sort(titles.begin(), titles.end(),
                         [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
        return titles;
    }

    std::vector<uint8_t> ReadStats(int gameId, bool dreamWorld) {
        std::vector<uint8_t> bytes;
        InFolder(game_.WorkFolder(), [&] {
            Platform::ReadFile(StatsManager::MakeStatsFileName("Ulmarch", gameId, playerId_, dreamWorld), bytes);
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

// The height of one row of the downloads list, in layout pixels: the stand-in list font's 20-pixel
// cells with their empty rows trimmed, as the menu loads it.
constexpr float kListRowHeight = 16.0f;

} // namespace

TEST_P(PlaceholderMachinesE2ETest, OpensFromTheLobbySpinsCashesOutAndKeepsItsStatistics) {
    const PlaceholderCase& c = GetParam();
    const std::string id = std::to_string(c.gameId);
    const std::string shot = std::string("placeholder-") + c.title;
    ASSERT_NE(playerId_, -1);

    const std::vector<std::string> titles = InstalledTitles();
    const auto at = std::find(titles.begin(), titles.end(), c.title);
    ASSERT_NE(at, titles.end()) << c.title << " is not installed in the staged root";
    const int row = static_cast<int>(at - titles.begin());

    const std::string window = StartAndSkipTheMovie();
    ASSERT_FALSE(window.empty()) << Log();
    ASSERT_TRUE(WaitForLog("Lobby: ready: player " + std::to_string(playerId_))) << Log();
    Pause(800);
    Click(window, 512, 100); // the first release only closes a welcome pop-up, when one shows
    Pause(300);

    // The downloads button opens the pop-up; a click on the machine's row opens the machine.
    const VarnixRect& button = SinglePlayerUlmarchLobby::DownloadsRect;
    Click(window, button.x + button.width / 2, button.y + button.height / 2);
    Pause(700);
    Screenshot(shot + "-downloads.png");
    const VarnixRect& list = SinglePlayerDownloadsMenu::ListRect;
    Click(window, list.x + list.width / 2, list.y + kListRowHeight * (static_cast<float>(row) + 0.5f));
    ASSERT_TRUE(WaitForLog("Dev Mode: game id " + id + " loaded")) << Log();
    EXPECT_EQ(Log().find("No screen could be made"), std::string::npos) << Log();
    Pause(800);
    Screenshot(shot + "-insert-money.png");

    // $10 typed into the amount box and Enter: 1,000 credits of a cent. B bets the maximum and spins
    // the first forced outcome.
    game_.Keys(window, "1 0 Return");
    Pause(500);
    game_.Keys(window, "b");
    ASSERT_TRUE(WaitForLog(std::string("Dev Mode: reels stopped at ") + c.stops)) << Log();
    Pause(700);
    Screenshot(shot + "-spun.png");
    if (c.win > 0) {
        const int64_t credits = 1000 - c.bet + c.win;
        ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid " + std::to_string(c.win) + " credits, credit meter " +
                                   std::to_string(credits),
                               40000))
            << Log();
        Screenshot(shot + "-counted.png");
    } else {
        Pause(2500); // nothing to count: the machine waits for the next spin
    }

    // C cashes out and goes back to the lobby.
    game_.Keys(window, "c");
    ASSERT_TRUE(WaitForLog("Lobby: ready", 30000, 2)) << Log();
    Pause(500);
    Screenshot(shot + "-lobby-again.png");
    RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window);
    EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();

    // The balances: the bet went and the win came back, in whichever world the player plays.
    int64_t dream = 0, real = 0;
    ReadBalances(dream, real);
    EXPECT_EQ(dream + real, 2 * StartCents - c.bet + c.win);

    // The statistics file of the world played: 88 bytes, one spin that took its bet.
    const bool playedDream = dream != StartCents;
    const std::vector<uint8_t> stats = ReadStats(c.gameId, playedDream);
    ASSERT_EQ(stats.size(), 88u) << "world " << (playedDream ? "Dream" : "Real");
    EXPECT_EQ(LittleEndian::Get32(stats, 0), 1u);                            // spins
    EXPECT_EQ(LittleEndian::Get64(stats, 16), static_cast<uint64_t>(c.bet)); // cents bet
    EXPECT_EQ(LittleEndian::Get64(stats, 24), static_cast<uint64_t>(c.win)); // cents won
    EXPECT_EQ(LittleEndian::Get32(stats, c.win > 0 ? 32 : 36), 1u);          // winning or losing spin
    EXPECT_EQ(LittleEndian::Get32(stats, 64), 0u);                           // denomination
    EXPECT_TRUE(ReadStats(c.gameId, !playedDream).empty()) << "the other world was not played";
}

INSTANTIATE_TEST_SUITE_P(Placeholders, PlaceholderMachinesE2ETest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PlaceholderCase>& param) {
                             return std::string(param.param.title);
                         });

#endif
