#pragma once
// Runs the video poker table without a window, as the frame listener would: a fresh game root in
// a temporary folder with short tones for the table's sounds, a player with a Real World balance in
// a real PlayerRoster, the statistics store, the recording 2D draw manager, the test sound device,
// a host that keeps the game events, and the test clock moved on by a fixed step each frame.
//
//   PokerTableFixture table;                 // or with Options
//   table.Start(); table.Load();             // Create, LoadSounds, then LoadStep until 100
//   table.Insert("20"); table.Click(VideoPokerScreen::BetMaxButton); table.FramesUntil(PokerHolding);
//   table.Leave();                           // Shutdown and delete (cashes out)
#include "app/PlayerRecord.h"
#include "app/PlayerRoster.h"
#include "engine/RecordingDrawManager.h"
#include "platform/Log.h"
#include "poker/VideoPoker2010GameClass.h"
#include "progress/StatsManager.h"
#include "support/RecordingGameHost.h"
#include "support/TempGameRoot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class TestSoundDevice;
}

class PokerTableFixture {
public:
    static constexpr const char* ProfileFolder = "Ulmarch";

    struct Options {
        int64_t realWorldCents = 100000; // $1,000.00
        int64_t dreamWorldCents = 55500; // never touched by the table
        int32_t settingsVariant = 1;     // the menu's value: 1 is Jacks or Better
        uint32_t frameMs = 16;
        uint32_t seed = 4242;
        uint32_t startClockMs = 2000000;
        bool draw = true;
        bool writeSounds = true;
    };

    PokerTableFixture();
    explicit PokerTableFixture(Options options);
    ~PokerTableFixture();
    PokerTableFixture(const PokerTableFixture&) = delete;
    PokerTableFixture& operator=(const PokerTableFixture&) = delete;

    // Builds the table as the game factory does, runs Create, SetRenderWindow and LoadSounds, and
    // seeds the generator. A table still running is left first.
    VideoPoker2010GameClass* Start();
    // LoadStep once per frame until the table reports 100; false if it never does.
    bool Load(int maxSteps = 50);
    // n frames: the clock moves on by the frame step, then UpdateFrame, Draw and the sounds.
    void Frame(int n = 1);
    // Frames until the table is in `state`; false if that takes more than maxFrames.
    bool FramesUntil(VideoPokerState state, int maxFrames = 2000);
    // A mouse button released with the pointer at (x, y) of the 800 x 600 space.
    bool Release(float x, float y, OIS::MouseButtonID button = OIS::MB_Left);
    // A left click in the middle of a rectangle.
    bool Click(const VideoPokerRect& rect, OIS::MouseButtonID button = OIS::MB_Left);
    // Types the text into the insert-money box and releases Enter (the box must have the focus).
    void TypeAndEnter(const std::string& text);
    // Opens the panel with the insert-money button when it is closed (only in PokerReady), then
    // types and enters. True when the panel closed afterwards (the money was taken).
    bool Insert(const std::string& dollarsTyped);
    // One whole hand: the bet (max bet, or bet one `bet` times and deal), the holds, the draw, up to
    // the result. False when the table did not take the bet.
    bool PlayHand(int bet, const std::array<bool, 5>& holds);
    // Shutdown and delete, as the frame listener does when the player leaves.
    void Leave();

    VideoPoker2010GameClass* Table() const { return table_.get(); }
    RecordingGameHost& Host() { return host_; }
    PlayerRoster& Roster() { return roster_; }
    RecordingDrawManager& Draw() { return draw_; }
    StatsManager& Stats() { return stats_; }
    Platform::TestSoundDevice* Sound() const { return sound_; }
    const TempGameRoot& Root() const { return root_; }
    const Options& GetOptions() const { return options_; }
    int PlayerId() const { return playerId_; }
    std::vector<std::string>& LogLines() { return log_; }
    int64_t Balance() const { return roster_.GetCurrentRealWorldBalance(); }

    // The player's record as it stands in its file.
    bool ReadPlayerRecordFromDisk(PlayerRecord& record);
    // The stored statistics record (zeros when there is no file).
    VideoPokerStatsRecord ReadStoredStats();
    // Whether the sample's sound is playing on the test device.
    bool IsSamplePlaying(int sample) const;
    // How often the sample's sound was started from the beginning.
    int SampleStarts(int sample) const;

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
    int playerId_ = -1;
    std::unique_ptr<VideoPoker2010GameClass> table_;
};
