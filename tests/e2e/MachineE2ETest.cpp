/*
 * Prepares the staged game root for one test, then reads back what the game saved. SetUp clears
 * the play state, writes the developer marker and saves a player; the record and balance methods
 * use that player's id, so they need SetUp to have succeeded. They run inside InWorkFolder because
 * the game's paths are relative to its working folder.
 */
#include "e2e/MachineE2ETest.h"

#include "app/PlayerRoster.h"
#include "platform/Files.h"
#include "progress/StatsManager.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* Profile = "Ulmarch";
constexpr const char* DeveloperMarker = "KMZ470.bin";
constexpr const char* DeveloperSeed = "KMZ470.seed";

} // namespace

void MachineE2ETest::SetUp() {
    ASSERT_TRUE(staged_) << "staging the game root failed; see " << VARNIX_BUILD_DIR << "/"
                         << RunningGame::SharedRoot() << "-stage.log";
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "end-to-end tests run under xvfb-run";
    game_.ClearPlayState();
    std::ofstream(game_.RootFolder() / "Bin" / DeveloperMarker) << "dev";
    playerId_ = game_.MakePlayer(playerName_, StartCents);
    ASSERT_NE(playerId_, -1) << "no player could be saved";
}

// Runs even when an assertion in SetUp failed. The game is stopped before its files go, and
// removing a seed file that no test wrote does nothing. One left behind would fix the machines of
// later tests too.
void MachineE2ETest::TearDown() {
    if (game_.Process().IsRunning()) game_.Process().Kill();
    fs::remove(game_.RootFolder() / "Bin" / DeveloperMarker);
    fs::remove(game_.RootFolder() / "Bin" / DeveloperSeed);
}

ScreenImage::Rgb MachineE2ETest::Colour(const std::string& shot, ScreenImage::Area area) {
    ScreenImage image;
    EXPECT_TRUE(image.Load(RunningGame::Artifact(shot))) << shot;
    return image.MostCommonColour(area);
}

std::vector<uint8_t> MachineE2ETest::ReadStats(int gameId, bool dreamWorld) {
    std::vector<uint8_t> bytes;
    InWorkFolder(
        [&] { Platform::ReadFile(StatsManager::MakeStatsFileName(Profile, gameId, playerId_, dreamWorld), bytes); });
    return bytes;
}

bool MachineE2ETest::WriteStats(int gameId, bool dreamWorld, const std::vector<uint8_t>& bytes) {
    bool written = false;
    InWorkFolder([&] {
        const fs::path file = StatsManager::MakeStatsFileName(Profile, gameId, playerId_, dreamWorld);
        // An ofstream creates the file but not its folders, which a new player may not have yet.
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        written = out.good();
    });
    return written;
}

bool MachineE2ETest::FixMachineSeed(uint32_t seed) {
    std::ofstream out(game_.RootFolder() / "Bin" / DeveloperSeed);
    out << seed << "\n";
    return out.good();
}

void MachineE2ETest::ReadBalances(int64_t& dream, int64_t& real) {
    InWorkFolder([&] {
        // A new roster for each call carries over nothing from an earlier reading. The player is
        // selected before the balances are asked for, since both getters answer for the current
        // player.
        PlayerRoster roster;
        roster.LoadProfile(Profile);
        roster.SetCurrentPlayer(playerId_);
        dream = roster.GetCurrentDreamWorldBalance();
        real = roster.GetCurrentRealWorldBalance();
    });
}
