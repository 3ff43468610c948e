// Frame pacing in the real program under Xvfb, where software GL cannot wait for vertical sync:
// with the display preferences asking for sync (as they do when the file is missing) the game
// finds that the display does not sync and paces its frames to 60 a second, or to the rate
// VARNIX_REFRESH_HZ gives; its frame counter in the log shows the rate never above it on the idle
// lobby. With sync turned off in the preferences, frames are not held back, whatever that rate.
#include "app/PlayerRoster.h"
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace FramePacingE2ETest {

// A whole display-preferences record: a 1024 x 768 window on OpenGL, vertical sync as asked.
void WritePreferences(const fs::path& root, bool vsync) {
    std::vector<uint8_t> record(252, 0);
    record[69] = 1; // windowed
    record[92] = 1; // OpenGL
    auto put32 = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            record[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    };
    put32(124, 32);
    put32(128, 1024);
    put32(132, 768);
    record[144] = vsync ? 0 : 1;
    std::ofstream(root / "LocalPref.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
}

// The rates of the frame counter's lines ("Frames shown: N (R a second over the last T s, mode)")
// from `from` on in the log, with their modes.
struct CounterLine {
    double rate = 0.0;
    std::string mode;
};
std::vector<CounterLine> CounterLines(const std::string& log, size_t from) {
    std::vector<CounterLine> lines;
    const std::string key = "Frames shown: ";
    for (size_t at = log.find(key, from); at != std::string::npos; at = log.find(key, at + key.size())) {
        const size_t open = log.find('(', at), comma = log.find(", ", open), close = log.find(')', open);
        const size_t end = log.find('\n', at);
        if (open == std::string::npos || comma == std::string::npos || close == std::string::npos || close > end)
            continue;
        CounterLine line;
        line.rate = std::atof(log.c_str() + open + 1);
        line.mode = log.substr(comma + 2, close - comma - 2);
        lines.push_back(line);
    }
    return lines;
}

class FramePacingE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        game_.ClearPlayState();
        game_.MakePlayer("Tess"); // the game then starts in the lobby
    }

    void TearDown() override {
        if (game_.Process().IsRunning()) game_.Process().Kill();
        fs::remove(game_.RootFolder() / "LocalPref.bin");
    }

    // Starts the game and goes to the lobby; returns where the log stood then.
    size_t StartToTheLobby() {
        EXPECT_TRUE(game_.Start());
        const std::string window = game_.FindWindow();
        EXPECT_FALSE(window.empty()) << "no game window appeared\n" << game_.Log();
        EXPECT_TRUE(game_.WaitForLog("Game started: opening movie")) << game_.Log();
        game_.Keys(window, "space");
        EXPECT_TRUE(game_.WaitForLog("Lobby: ready")) << game_.Log();
        return game_.Log().size();
    }

};

// The refresh rate the game is started with (0: none given, the game takes 60) and the rate it paces to.
struct PacedRate {
    const char* name;
    int setting;
    double rate;
    const char* shown; // as the log tells it
};

class PacedRateE2ETest : public FramePacingE2ETest, public ::testing::WithParamInterface<PacedRate> {};

TEST_P(PacedRateE2ETest, WithoutADisplaySyncTheIdleLobbyRunsAtTheRefreshRate) {
    const PacedRate paced = GetParam();
    game_.SetRefreshHz(paced.setting);
    fs::remove(game_.RootFolder() / "LocalPref.bin"); // a missing file asks for vertical sync
    const size_t lobby = StartToTheLobby();
    ASSERT_FALSE(HasFailure());
    // Three counter lines after the lobby opened: the first may still hold the loading frames.
    ASSERT_TRUE(game_.WaitForLog("Frames shown: ", 30000, CountOccurrences(game_.Log(), "Frames shown: ") + 3))
        << game_.Log();
    const std::string log = game_.Log();
    EXPECT_NE(log.find("Frame pacing: the display is asked to sync (" + std::string(paced.shown) + " a second)"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("VARNIX_REFRESH_HZ asks for " + std::to_string(paced.setting) + " frames a second") !=
                  std::string::npos,
              paced.setting > 0)
        << log;
    const std::vector<CounterLine> lines = CounterLines(log, lobby);
    ASSERT_GE(lines.size(), 3u) << log;
    for (size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        // Never above the refresh rate: a game that can draw faster is paced (on an idle machine
        // from the first seconds on, "frames are paced to 60.0 a second"). One that cannot draw
        // faster (a busy machine) is left to the display; a run of frames more than a tenth
        // faster than the refresh would have been caught.
        if (lines[i].mode != "display sync") {
            EXPECT_EQ(lines[i].mode, "sleep");
        }
        EXPECT_LE(lines[i].rate, lines[i].mode == "sleep" ? paced.rate + 1.0 : paced.rate * 1.11);
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, PacedRateE2ETest,
                         ::testing::Values(PacedRate{"TheGamesOwnSixty", 0, 60.0, "60.0"},
                                           PacedRate{"ThirtyAsTheSettingGives", 30, 30.0, "30.0"}),
                         [](const ::testing::TestParamInfo<PacedRate>& rate) { return std::string(rate.param.name); });

TEST_F(FramePacingE2ETest, WithVerticalSyncTurnedOffFramesAreNotHeldBack) {
    WritePreferences(game_.RootFolder(), false);
    StartToTheLobby();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(game_.WaitForLog("Frames shown: ", 30000)) << game_.Log();
    const std::string log = game_.Log();
    EXPECT_NE(log.find("Frame pacing: vertical sync is off in the display preferences"), std::string::npos) << log;
    EXPECT_EQ(log.find("frames are paced to"), std::string::npos) << log;
    for (const CounterLine& line : CounterLines(log, 0))
        EXPECT_EQ(line.mode, "free");
}

} // namespace FramePacingE2ETest

#endif
