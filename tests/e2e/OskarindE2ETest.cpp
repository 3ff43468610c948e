// The Oskarind machine in the real program, opened from the lobby: the player's prize-vault record
// has opened the machine's place, the lobby pans to its view and a click opens it. With the
// developer marker the test inserts money, spins a fixed outcome (developer key 3, then B) and
// waits for its win to be paid, then lets the developer's insta-spin run until it reaches a feature
// (a card pick or free spins), stops it and cashes out back to the lobby. Screenshots go to
// test-artifacts.
#include "app/PlayerRoster.h"
#include "e2e/MachineVisit.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenImage.h"
#include "engine/GameIds.h"
#include "platform/Files.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "progress/StatsManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace {

constexpr int64_t StartCents = 100000; // $1,000.00 in each world

template <typename Body> void InFolder(const fs::path& folder, Body body) {
    const fs::path old = fs::current_path();
    fs::current_path(folder);
    body();
    fs::current_path(old);
}

void Pause(int ms) {
    MachineVisit::Pause(ms);
}

class OskarindE2ETest : public ::testing::Test {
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
            playerId_ = roster.CreatePlayer("Oska", roster.GetOwnerId(), nullptr);
            roster.SetCurrentPlayer(playerId_);
            roster.SetCurrentRealWorldBalance(StartCents);
            roster.SetCurrentDreamWorldBalance(StartCents);
            roster.SaveCurrentPlayer();
            // The prize vault has opened the first of its four machines, Oskarind.
            PrizeVaultSaveRecord vault;
            vault.fresh = false;
            vault.unlockFlags[0] = true;
            const std::vector<uint8_t> bytes = vault.ToBytes();
            const fs::path file = StatsManager::MakeStatsFileName("Ulmarch", GameIdPrizeVault, playerId_, false);
            fs::create_directories(file.parent_path());
            std::ofstream out(file, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            ASSERT_TRUE(out.good());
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
    ScreenImage::Rgb Colour(const std::string& shot, ScreenImage::Area area) {
        ScreenImage image;
        EXPECT_TRUE(image.Load(RunningGame::Artifact(shot))) << shot;
        return image.MostCommonColour(area);
    }

    static inline bool staged_ = false;
    RunningGame game_;
    MachineVisit visit_{game_};
    int playerId_ = -1;
};

} // namespace

TEST_F(OskarindE2ETest, OpensFromTheLobbyPaysAWinReachesAFeatureInInstaSpinAndReturns) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();

    // The left view holds Oskarind's place; the vault record has opened it.
    visit_.Click(25.0f + 190.0f / 2, 685.0f + 70.0f / 2);
    Pause(2500);
    Screenshot("oskarind-lobby-left.png");
    ASSERT_TRUE(visit_.OpenMachine(102.0f + 82.0f / 2, 178.0f + 206.0f / 2, 261)) << Log();
    Screenshot("oskarind-insert-money.png");

    // $10 at one cent: 1,000 credits. Developer key 3 is outcome 4 (stops 3, 0, 3, 0 and a random
    // one): five WeddingRings or four on line 3 whatever reel 5 shows, at the maximum bet.
    visit_.InsertMoney("10");
    visit_.Keys("3 b");
    ASSERT_TRUE(WaitForLog("Dev Mode: reels stopped at 3 0 3 0 ", 30000)) << Log();
    Pause(500);
    Screenshot("oskarind-win.png");
    // Reels 1 and 3 show a Bonus symbol: one on reel 5 as well starts seven free spins first,
    // and the spin's win is paid after them.
    ASSERT_TRUE(WaitForLog("Dev Mode: win counted up, paid ", 240000)) << Log();
    Pause(2600); // past the engine's look for a feature

    // More money with the insta-spin on (it lifts the insertion cap), then the insta-spin runs
    // until it reaches a feature.
    ASSERT_TRUE(visit_.SetInstaSpin(true)) << Log();
    visit_.Keys("i");
    Pause(600);
    visit_.InsertMoney("200");
    visit_.Keys("m");
    bool feature = false;
    for (int i = 0; i < 120 && !feature; ++i) {
        Pause(500);
        const std::string log = Log();
        feature = log.find("Dev Mode: Oskarind card pick: ") != std::string::npos ||
                  log.find("Dev Mode: Oskarind free spins: ") != std::string::npos;
    }
    ASSERT_TRUE(feature) << Log();
    Screenshot("oskarind-insta-feature.png");
    // The feature's award counts up (at once in the insta-spin).
    const size_t paid = visit_.Count("Dev Mode: win counted up, paid ");
    for (int i = 0; i < 60 && visit_.Count("Dev Mode: win counted up, paid ") == paid; ++i)
        Pause(500);
    Screenshot("oskarind-after-insta.png");
    const ScreenImage::Area reels{150, 150, 700, 400};
    EXPECT_FALSE(ScreenImage::Near(Colour("oskarind-lobby-left.png", reels), Colour("oskarind-win.png", reels), 8));

    // The insta-spin off (a free-spin round or card pick under way plays to its end), then cash
    // out back to the lobby.
    ASSERT_TRUE(visit_.SetInstaSpin(false)) << Log();
    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();
    Pause(800);
    Screenshot("oskarind-back-in-lobby.png");
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();

    // The machine stored its statistics record of 112 bytes (a new player plays the Dream World).
    std::vector<uint8_t> stats;
    InFolder(game_.WorkFolder(),
             [&] { Platform::ReadFile(StatsManager::MakeStatsFileName("Ulmarch", 261, playerId_, true), stats); });
    EXPECT_EQ(stats.size(), 112u);
}

#endif
