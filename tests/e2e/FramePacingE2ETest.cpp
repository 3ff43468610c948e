// Frame pacing in the real program under Xvfb, where software GL cannot wait for vertical sync:
// with the display preferences asking for sync (as they do when the file is missing) the game
// finds that the display does not sync and paces its frames to 60 a second, or to the rate
// VARNIX_REFRESH_HZ gives; its frame counter in the log shows the rate never above it on the idle
// lobby. With sync turned off in the preferences, frames are not held back, whatever that rate.
#include "app/PlayerRoster.h"
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenCover.h"
#include "e2e/ScreenImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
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
        fs::remove(game_.RootFolder() / "Bin" / "KMZ470.bin");
        fs::remove(game_.RootFolder() / "Bin" / "KMZ470.drawcheck");
        fs::remove(game_.RootFolder() / "DevTestMachine.bin");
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

// The counts of the developers' draw check ("Dev Mode: draw check: C frames compared (P drawn in
// part, U not drawn), D differed, X pixels different"), from its last line in the log.
struct DrawCheckCounts {
    int64_t compared = -1, inPart = -1, undrawn = -1, differed = -1, pixels = -1;
};
DrawCheckCounts LastDrawCheckCounts(const std::string& log) {
    DrawCheckCounts counts;
    const size_t key = log.rfind(" frames compared (");
    if (key == std::string::npos) return counts;
    const size_t start = log.rfind('\n', key);
    const size_t at = log.find("Dev Mode: draw check: ", start == std::string::npos ? 0 : start);
    if (at == std::string::npos || at > key) return counts;
    long long c = 0, p = 0, u = 0, d = 0, x = 0;
    if (std::sscanf(log.c_str() + at,
                    "Dev Mode: draw check: %lld frames compared (%lld drawn in part, %lld not drawn), %lld differed, "
                    "%lld pixels different",
                    &c, &p, &u, &d, &x) == 5)
        counts = {c, p, u, d, x};
    return counts;
}

// Partial drawing on the real program, with the developers' draw check on: every frame the window
// is not drawn whole for is read back and compared, pixel by pixel, with the same frame drawn whole
// into its back buffer, unshown. One game start: the idle lobby (its looping movies drawn in part; nothing outside them
// changes in screenshots), then the developers' test video machine spinning a win and counting it
// up, then the still machine uncovered in part without a focus change, which draws whole at once.
TEST_F(FramePacingE2ETest, FramesDrawnInPartOrNotAtAllShowWhatAWholeFrameShows) {
    std::ofstream(game_.RootFolder() / "Bin" / "KMZ470.bin") << "dev";
    std::ofstream(game_.RootFolder() / "Bin" / "KMZ470.drawcheck") << "on";
    std::ofstream(game_.RootFolder() / "DevTestMachine.bin") << "290\n";
    const size_t lobby = StartToTheLobby();
    ASSERT_FALSE(HasFailure());
    const std::string window = game_.FindWindow();
    int originX = 0, originY = 0;
    ASSERT_TRUE(game_.MovePointer(window, 1000, 10, originX, originY));
    originX -= 1000;
    originY -= 10;
    {
        const std::string log = game_.Log();
        EXPECT_NE(log.find("Back buffer after a swap: keeps the last frame (llvmpipe"), std::string::npos) << log;
        EXPECT_NE(log.find("frames where little changes are drawn in part"), std::string::npos) << log;
        EXPECT_NE(log.find("Dev Mode: every frame not drawn whole is compared"), std::string::npos) << log;
    }
    // The lobby's movies are drawn in part and compared.
    auto countsNow = [&] { return LastDrawCheckCounts(game_.Log()); };
    auto waitForInPart = [&](int64_t atLeast) {
        for (int i = 0; i < 150 && countsNow().inPart < atLeast; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return countsNow().inPart >= atLeast;
    };
    ASSERT_TRUE(waitForInPart(40)) << game_.Log().substr(lobby);

    // The lobby's water and flames (window pixels), each with a pixel's margin.
    const ScreenImage::Area movies[] = {{351, 528, 322, 102}, {461, 130, 98, 130}};
    // The music panel, whose song title moves on when a stand-in song ends.
    const ScreenImage::Area music{400, 8, 258, 111};
    auto inside = [](const ScreenImage::Area& a, int x, int y) {
        return x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height;
    };
    auto inMovie = [&](int x, int y) { return inside(movies[0], x, y) || inside(movies[1], x, y); };
    std::vector<ScreenImage> shots(4);
    for (size_t i = 0; i < shots.size(); ++i) {
        const std::string name = "lobby-drawn-in-part-" + std::to_string(i) + ".png";
        ASSERT_TRUE(game_.Screenshot(name));
        ASSERT_TRUE(shots[i].Load(RunningGame::Artifact(name)));
    }
    const ScreenImage& first = shots[0];
    std::vector<int> waterChanges;
    for (size_t i = 1; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        int differing = 0, waterDiffering = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                const ScreenImage::Rgb a = first.Pixel(originX + x, originY + y);
                const ScreenImage::Rgb b = shots[i].Pixel(originX + x, originY + y);
                const bool same = a.r == b.r && a.g == b.g && a.b == b.b;
                if (inMovie(x, y)) {
                    waterDiffering += same ? 0 : 1;
                } else if (!inside(music, x, y)) {
                    differing += same ? 0 : 1;
                }
            }
        EXPECT_EQ(differing, 0) << "pixels outside the movies changed";
        waterChanges.push_back(waterDiffering);
    }
    // The movies play in the pictures (several frames apart), and what they show is a picture,
    // not the window's clear colour.
    EXPECT_GT(*std::max_element(waterChanges.begin(), waterChanges.end()), 0);
    for (const ScreenImage& shot : shots)
        for (const ScreenImage::Area& m : movies) {
            const ScreenImage::Area area{originX + m.x + 2, originY + m.y + 2, m.width - 4, m.height - 4};
            EXPECT_LT(shot.CountNear(area, shot.MostCommonColour(area), 0), area.width * area.height);
        }
    const DrawCheckCounts inLobby = countsNow();
    std::printf("[ draw check ] idle lobby: %lld frames compared (%lld drawn in part, %lld not drawn), %lld pixels "
                "different\n",
                static_cast<long long>(inLobby.compared), static_cast<long long>(inLobby.inPart),
                static_cast<long long>(inLobby.undrawn), static_cast<long long>(inLobby.pixels));

    // The test video machine: $10 in, then its winning outcome (key 4) spun at the maximum bet and
    // counted up.
    game_.Keys(window, "F9");
    ASSERT_TRUE(game_.WaitForLog("Dev Mode: game id 290 loaded")) << game_.Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    game_.Keys(window, "1 0 Return");
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const DrawCheckCounts beforeSpin = countsNow();
    game_.Keys(window, "4 b");
    ASSERT_TRUE(game_.WaitForLog("Dev Mode: reels stopped at ")) << game_.Log();
    const DrawCheckCounts spun = countsNow();
    ASSERT_TRUE(game_.WaitForLog("Dev Mode: win counted up, paid 1000 credits", 40000)) << game_.Log();
    std::this_thread::sleep_for(std::chrono::milliseconds(1200)); // a counts line after the count-up
    const DrawCheckCounts counted = countsNow();
    std::printf("[ draw check ] spinning: %lld compared (%lld in part); count-up: %lld compared (%lld in part)\n",
                static_cast<long long>(spun.compared - beforeSpin.compared),
                static_cast<long long>(spun.inPart - beforeSpin.inPart),
                static_cast<long long>(counted.compared - spun.compared),
                static_cast<long long>(counted.inPart - spun.inPart));
    EXPECT_GT(spun.compared, beforeSpin.compared);
    EXPECT_GT(counted.inPart, spun.inPart) << "the count-up draws its meters in part";

    // The still machine, uncovered in part: a corner stays covered all the while, so the window's
    // visibility never changes and only the uncovered part tells the game.
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : ":0";
    {
        ScreenCover corner(display, originX, originY, 16, 16, 0x00FF00FF);
        ASSERT_TRUE(corner.Covered());
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const size_t uncovered = CountOccurrences(game_.Log(), "Window uncovered, drawn whole: ");
        {
            ScreenCover middle(display, originX + 300, originY + 250, 400, 200, 0x00FF00FF);
            ASSERT_TRUE(middle.Covered());
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        EXPECT_TRUE(game_.WaitForLog("Window uncovered, drawn whole: ", 2000, uncovered + 1)) << game_.Log();
        // The frame that saw the window uncovered drew it whole (not the safety refresh later).
        const std::string log = game_.Log();
        const size_t line = log.rfind("Window uncovered, drawn whole: ");
        unsigned seenIn = 0, drawnIn = 1;
        ASSERT_NE(line, std::string::npos);
        const size_t figures = log.find("(uncovered in frame ", line);
        ASSERT_NE(figures, std::string::npos) << log.substr(line);
        ASSERT_EQ(
            std::sscanf(log.c_str() + figures, "(uncovered in frame %u, drawn whole in frame %u)", &seenIn, &drawnIn),
            2)
            << log.substr(line);
        EXPECT_EQ(drawnIn, seenIn) << log.substr(line, 120);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        ASSERT_TRUE(game_.Screenshot("machine-uncovered.png"));
    }
    // Nothing of the cover's colour (which the machine does not show there) is left where it lay:
    // the machine, whose win display may have moved on meanwhile, is drawn there again.
    ScreenImage after;
    ASSERT_TRUE(after.Load(RunningGame::Artifact("machine-uncovered.png")));
    int coverLeft = 0;
    for (int y = 250; y < 450; ++y)
        for (int x = 300; x < 700; ++x) {
            const ScreenImage::Rgb b = after.Pixel(originX + x, originY + y);
            coverLeft += b.r == 0xFF && b.g == 0x00 && b.b == 0xFF ? 1 : 0;
        }
    EXPECT_EQ(coverLeft, 0) << "the uncovered part shows the machine again";

    // Not one pixel of a frame drawn in part, or not drawn, differed from the whole frame.
    const DrawCheckCounts end = countsNow();
    std::printf("[ draw check ] in all: %lld frames compared (%lld drawn in part, %lld not drawn), %lld differed, "
                "%lld pixels different\n",
                static_cast<long long>(end.compared), static_cast<long long>(end.inPart),
                static_cast<long long>(end.undrawn), static_cast<long long>(end.differed),
                static_cast<long long>(end.pixels));
    EXPECT_EQ(end.pixels, 0) << game_.Log();
    EXPECT_EQ(end.differed, 0);
    EXPECT_EQ(game_.Log().find("Dev Mode: draw check: a frame differs:"), std::string::npos);
}

} // namespace FramePacingE2ETest

#endif
