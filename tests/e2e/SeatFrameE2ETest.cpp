// The seat frame beside the developers' test video machine in the real program: a player whose
// avatar type is chosen opens the machine from the lobby (F9 with the developer marker), and the
// machine's seat 0 shows the player's level still at the machine's frame position. The screenshot
// is kept in test-artifacts.
#include "app/PlayerRoster.h"
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace SeatFrameE2ETest {

constexpr int kColourTolerance = 24;
// The test machine's seat frame, in pixels of the 1024 x 768 window.
constexpr int kFrameX = 700;
constexpr int kFrameY = 675;

class SeatFrameE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        root_ = game_.RootFolder();
        work_ = game_.WorkFolder();
        game_.ClearPlayState();
        std::ofstream(root_ / "DevTestMachine.bin") << "290\n";
        std::ofstream(root_ / "Bin" / "KMZ470.bin") << "dev"; // the machine logs its stages
        // A player with the first avatar type and no achievements: level 1 of that type.
        InFolder(work_, [] {
            PlayerRoster roster;
            roster.LoadProfile("Ulmarch");
            const int id = roster.CreatePlayer("Tess", roster.GetOwnerId(), nullptr);
            PlayerRecord* record = roster.FindPlayer(id);
            record->avatarChosen = true;
            record->avatarType = 0;
            roster.SetCurrentPlayer(id);
            roster.SetCurrentRealWorldBalance(100000);
            roster.SetCurrentDreamWorldBalance(100000);
            roster.SaveCurrentPlayer();
        });
    }

    void TearDown() override {
        if (game_.Process().IsRunning()) game_.Process().Kill();
        fs::remove(root_ / "DevTestMachine.bin");
        fs::remove(root_ / "Bin" / "KMZ470.bin");
    }

    fs::path root_;
    fs::path work_;
};

TEST_F(SeatFrameE2ETest, TheTestMachineShowsThePlayersLevelStillInItsSeatFrame) {
    ASSERT_TRUE(game_.Start());
    const std::string window = game_.FindWindow();
    ASSERT_FALSE(window.empty()) << "no game window appeared\n" << game_.Log();
    ASSERT_TRUE(game_.WaitForLog("Game started: opening movie")) << game_.Log();
    game_.Keys(window, "space");
    ASSERT_TRUE(game_.WaitForLog("Lobby: ready")) << game_.Log();
    game_.Keys(window, "F9");
    ASSERT_TRUE(game_.WaitForLog("Dev Mode: game id 290 loaded")) << game_.Log();

    // The pointer (and with it the game's cursor) goes to the window's corner, away from the frame;
    // where it lands on the screen is where the window starts.
    int originX = 0, originY = 0;
    ASSERT_TRUE(game_.MovePointer(window, 0, 0, originX, originY));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const std::string shotName = "seat-frame-beside-test-machine.png";
    ASSERT_TRUE(game_.Screenshot(shotName));

    // The still of avatar type 0 at level 1, drawn at 0.6 of the frame's scale (0.8) around the
    // frame's centre: its upper part (above its label and the name text) shows the still's colour.
    ScreenImage still;
    ASSERT_TRUE(still.Load(root_ / "Offline/Shared/2010/PlayerFrames/CharacterLevelStills/MummyLvl1.png"));
    const ScreenImage::Rgb stillColour = still.MostCommonColour({0, 0, still.Width(), still.Height()});
    ScreenImage shot;
    ASSERT_TRUE(shot.Load(RunningGame::Artifact(shotName)));
    const ScreenImage::Area upperStill{originX + kFrameX - 40, originY + kFrameY - 50, 80, 25};
    EXPECT_GT(shot.CountNear(upperStill, stillColour, kColourTolerance), upperStill.width * upperStill.height * 8 / 10)
        << "the level still is not at the seat frame; see " << RunningGame::Artifact(shotName);

    RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window);
    EXPECT_EQ(game_.Process().Wait(20000), 0) << game_.Log();
}

} // namespace SeatFrameE2ETest

#endif
