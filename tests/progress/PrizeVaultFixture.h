#pragma once
// Runs the prize vault without a window, as the frame listener would: a fresh game root with short
// tones for its sounds, a current player in a real PlayerRoster, the statistics and achievement
// stores, the recording 2D draw manager, the test sound device, scripted movies (any of which can
// be made to fail to open), a host that keeps the game events, and the test clock moved on by a
// fixed step each frame.
//
//   PrizeVaultFixture f;                 // or with Options
//   f.WriteRecord(bytes);                // optional saved progress
//   f.Start(); f.Load();                 // construct, Create, LoadSounds, then LoadStep until 100
//   f.Click("ToMiniGameButton"); f.FramesUntil([&] { return ...; });
//   f.Leave();                           // Shutdown and delete
#include "app/PlayerRecord.h"
#include "app/PlayerRoster.h"
#include "engine/RecordingDrawManager.h"
#include "platform/Log.h"
#include "progress/AchievementStore.h"
#include "progress/PrizeVaultClass.h"
#include "progress/StatsManager.h"
#include "support/RecordingGameHost.h"
#include "support/TempGameRoot.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Platform {
class TestSoundDevice;
}

class PrizeVaultFixture {
public:
    static constexpr const char* ProfileFolder = "Ulmarch";

    struct Options {
        int64_t realWorldCents = 100000;  // $1,000.00
        int64_t dreamWorldCents = 500000; // $5,000.00
        int32_t vipPoints = 1000;
        int32_t diceRolls = 10;
        int32_t achievements = 0; // earned before the visit, over all games
        uint32_t frameMs = 20;
        uint32_t seed = 777;
        uint32_t startClockMs = 3000000;
        int movieFrames = 40; // every movie, at 25 frames a second
        bool draw = true;
        bool writeSounds = true;
        bool makePlayer = true;
    };

    PrizeVaultFixture();
    explicit PrizeVaultFixture(Options options);
    ~PrizeVaultFixture();
    PrizeVaultFixture(const PrizeVaultFixture&) = delete;
    PrizeVaultFixture& operator=(const PrizeVaultFixture&) = delete;

    // Movies whose path holds one of these fail to open from now on.
    void FailMovie(const std::string& pathPart) { failingMovies_.insert(pathPart); }
    // The player's saved vault progress, written as a file the way the game names it.
    void WriteRecord(const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> ReadRecord() const;
    bool RecordExists() const;
    // A record with progress (fresh byte 0) and the given board position, everything else empty.
    static std::vector<uint8_t> ProgressRecord(int32_t position);
    // Creates the developer marker file that fills the vault for testing.
    void WriteTestMarker();

    // Builds the vault as the game factory does and runs Create and LoadSounds.
    PrizeVaultClass* Start();
    // LoadStep once per frame until the vault reports 100; false if it never does.
    bool Load(int maxSteps = 40);
    // Start and Load, then the first visit's pages clicked away (when they show).
    PrizeVaultClass* Open();
    // n frames: the clock moves on by the frame step, then UpdateFrame, Draw and the sounds.
    void Frame(int n = 1);
    // Frames until the condition holds; false if that takes more than maxFrames.
    bool FramesUntil(const std::function<bool()>& condition, int maxFrames = 3000);
    // A left press and release with the pointer at a point of the 1024 x 768 basis; the release's
    // result.
    bool ClickAt(float x, float y);
    // A click in the middle of the named button's hit rectangle (false when there is no such button).
    bool Click(const std::string& buttonName);
    // Clicks away whatever message or page sequence shows in the room.
    void DismissPages();
    // Enters the board game from the room and waits until the transition is over and the game waits
    // for a roll (the intro pages clicked away).
    bool EnterBoardGame();
    // Seeds the generator so that the next die roll shows `face`.
    static void SeedForNextDie(int face);
    // Rolls with the given face and runs frames until the piece has landed (or a message shows).
    bool Roll(int face);
    // Shutdown and delete, as the frame listener does when the player leaves.
    void Leave();

    PrizeVaultClass* Vault() const { return vault_.get(); }
    RecordingGameHost& Host() { return host_; }
    PlayerRoster& Roster() { return roster_; }
    RecordingDrawManager& Draw() { return draw_; }
    StatsManager& Stats() { return stats_; }
    AchievementStore& Achievements() { return achievements_; }
    Platform::TestSoundDevice* Sound() const { return sound_; }
    const TempGameRoot& Root() const { return root_; }
    const Options& GetOptions() const { return options_; }
    int PlayerId() const { return playerId_; }
    std::vector<std::string>& LogLines() { return log_; }
    bool Logged(const std::string& text) const;
    // The player's record as it stands in its file.
    bool ReadPlayerRecordFromDisk(PlayerRecord& record);
    // Sets the player's earned achievements (over all games) to n, in the file and the store.
    void SetAchievements(int n);

private:
    Options options_;
    TempGameRoot root_;
    std::vector<std::string> log_;
    Platform::LogSink oldSink_;
    Platform::TestSoundDevice* sound_ = nullptr;
    RecordingGameHost host_;
    RecordingDrawManager draw_;
    PlayerRoster roster_;
    StatsManager stats_;
    AchievementStore achievements_;
    int playerId_ = -1;
    std::set<std::string> failingMovies_;
    std::unique_ptr<PrizeVaultClass> vault_;
};
