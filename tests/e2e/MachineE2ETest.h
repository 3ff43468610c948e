#pragma once
// The fixture of the machines' end-to-end tests: the shared staged game root, developer mode on
// (the "KMZ470.bin" marker: the machines log where they are), a new player with $1,000.00 in each
// money world, the running game and a visit driver; and what a test reads back afterwards (the
// player's balances, a machine's statistics record). A suite that needs more saved state before
// the game starts overrides SetUp, calls this one first and returns on a fatal failure.
#include "e2e/MachineVisit.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class MachineE2ETest : public ::testing::Test {
protected:
    static constexpr int64_t StartCents = 100000; // in each money world

    explicit MachineE2ETest(std::string playerName) : playerName_(std::move(playerName)) {}

    static void SetUpTestSuite() { staged_ = RunningGame::Stage(); }
    void SetUp() override;
    void TearDown() override;

    std::string Log() const { return game_.Log(); }
    bool WaitForLog(const std::string& text, int timeoutMs = 30000, size_t times = 1) {
        return game_.WaitForLog(text, timeoutMs, times);
    }
    void Screenshot(const std::string& name) { EXPECT_TRUE(game_.Screenshot(name)) << name; }
    static void Pause(int ms) { MachineVisit::Pause(ms); }
    // The colour most pixels of an area of a kept screenshot have.
    static ScreenImage::Rgb Colour(const std::string& shot, ScreenImage::Area area);

    // Runs `body` in the game's working folder, where the game's "../../" paths start.
    template <typename Body> void InWorkFolder(Body body) {
        const std::filesystem::path old = std::filesystem::current_path();
        std::filesystem::current_path(game_.WorkFolder());
        body();
        std::filesystem::current_path(old);
    }
    // The player's statistics record of a machine in a money world (empty when there is none).
    std::vector<uint8_t> ReadStats(int gameId, bool dreamWorld);
    // Saves such a record before the game starts; false when it could not be written.
    bool WriteStats(int gameId, bool dreamWorld, const std::vector<uint8_t>& bytes);
    void ReadBalances(int64_t& dream, int64_t& real);
    // Fixes the random seed of every machine the game builds from now on (the developer's seed
    // file beside the marker), so a test can play a game worked out beforehand.
    bool FixMachineSeed(uint32_t seed);

    static inline bool staged_ = false;
    RunningGame game_;
    MachineVisit visit_{game_};
    int playerId_ = -1;

private:
    std::string playerName_;
};
