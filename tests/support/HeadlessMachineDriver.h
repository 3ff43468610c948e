#pragma once
// Runs a reel machine (video or honeycomb) without a window, as the frame listener would: a fresh game root in a
// temporary folder, a player with balances in a real PlayerRoster, the statistics store, the
// recording 2D draw manager, the test sound device, a host that keeps the game events, and the
// test clock moved on by a fixed step each frame.
//
//   HeadlessMachineDriver driver(options);
//   auto* m = driver.Start<TestVideoSlotMachine>();   // built with the driver's host
//   driver.Load();                                    // LoadStep until 100
//   driver.Insert("20"); driver.Spin(); driver.WaitForIdle();
//   driver.Leave();                                   // Shutdown + delete (cashes out)
//
// Everything is undone by the destructor (clock, log sink, audio, seat frames, settings, the
// temporary folder and the working folder).
#include "app/PlayerRecord.h"
#include "app/PlayerRoster.h"
#include "engine/RecordingDrawManager.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"
#include "slots/video/VideoSlotMachine.h"
#include "support/RecordingGameHost.h"
#include "support/TempGameRoot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform {
class TestSoundDevice;
}

class HeadlessMachineDriver {
public:
    static constexpr const char* ProfileFolder = "Ulmarch";

    struct Options {
        int64_t realWorldCents = 100000;   // $1,000.00
        int64_t dreamWorldCents = 2500000; // $25,000.00
        int moneyWorld = RealWorld;        // the player's setting when the machine is built
        bool developerMode = false;        // writes the developer marker file first
        uint32_t frameMs = 16;
        bool draw = true;      // Draw after every update (into the recording draw manager)
        uint32_t seed = 12345; // the generator is seeded with it once the machine exists
        uint32_t startClockMs = 1000000;
        std::string playerName = "Tess";
        // Sound files (paths below the game root) written as short tones before anything loads;
        // the shared sounds of the video machines by default. Missing ones are only reported.
        std::vector<std::string> soundFiles = SharedSoundFiles();
    };

    static std::vector<std::string> SharedSoundFiles();

    HeadlessMachineDriver();
    explicit HeadlessMachineDriver(Options options);
    ~HeadlessMachineDriver();
    HeadlessMachineDriver(const HeadlessMachineDriver&) = delete;
    HeadlessMachineDriver& operator=(const HeadlessMachineDriver&) = delete;

    // Builds a machine as the game factory does (host, no scene manager, keyboard or mouse),
    // runs Create and LoadSounds, and seeds the generator (and lays out the reels again from it).
    // A machine still running is left first.
    template <class Machine, class... Args> Machine* Start(Args&&... args) {
        if (machine_) Leave();
        host_.ClearSwitchRequest();
        auto made = std::make_unique<Machine>(&host_, std::forward<Args>(args)...);
        Machine* typed = made.get();
        Attach(std::move(made));
        return typed;
    }

    // The machine the game factory builds for `gameId` (the machines' start-up registration must have
    // run), started as Start starts one. Null, with nothing started, for an id that builds no reel
    // machine (a placeholder screen, an id outside the factory table).
    SlotMachineBase* StartGame(int32_t gameId);

    // The seed the generator is given by the next Start or StartGame (many runs of one game root).
    void SetSeed(uint32_t seed) { options_.seed = seed; }

    // LoadStep once per frame until GetLoadProgress reaches 100; false if it never does.
    bool Load(int maxSteps = 200);
    // n frames: the clock moves on by the frame step, then UpdateFrame, Draw and the sounds.
    void Frame(int n = 1);
    // Types the amount into the insert-money panel (opening it first when it is closed) and
    // inserts it. False when the machine could not take an insertion.
    bool Insert(const std::string& dollarsTyped);
    // The play button (CommandPlay); false when the machine did not accept it.
    bool Spin();
    // Max bet, which also spins (CommandMaxBet); false when not accepted.
    bool MaxBet();
    // One spin without reel motion (developer insta-spin, switched off again at once so that
    // nothing repeats by itself), then the win is collected. Needs developer mode.
    bool InstaSpin();
    // Frames until the machine waits for the player: the insert-money panel, ready, a settled
    // win with nothing left to count (outside free spins), or the hand-pay cheque. Features,
    // free spins and count-ups run to their end on the way. False if that takes more frames.
    bool WaitForIdle(int maxFrames = 200000);
    bool IsIdle() const;
    // The cash-out button (CommandCashOut), which pays out and asks to go back to the lobby.
    bool CashOut();
    // A key released (reaches the machine's input groups and developer keys).
    bool ReleaseKey(int oisKeyCode);
    // Shutdown and delete, as the frame listener does when the player leaves.
    void Leave();

    SlotMachineBase* Machine() const { return machine_.get(); }
    RecordingGameHost& Host() { return host_; }
    PlayerRoster& Roster() { return roster_; }
    RecordingDrawManager& Draw() { return draw_; }
    StatsManager& Stats() { return stats_; }
    Platform::TestSoundDevice* Sound() const { return sound_; }
    const TempGameRoot& Root() const { return root_; }
    const Options& GetOptions() const { return options_; }
    int PlayerId() const { return playerId_; }
    uint64_t FrameCount() const { return frames_; }
    const std::vector<std::string>& LogLines() const { return log_; }

    // The current player's record as it stands in the file (read back through the roster).
    bool ReadPlayerRecordFromDisk(PlayerRecord& record);
    // The current player's Real World balance as the file on disk holds it (-1 when it cannot be read).
    int64_t RealBalanceOnDisk();
    // The balance of `moneyWorld` (RealWorld or DreamWorld) as the file on disk holds it (-1 when it
    // cannot be read).
    int64_t BalanceOnDisk(int moneyWorld);

private:
    void Attach(std::unique_ptr<SlotMachineBase> machine);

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
    uint64_t frames_ = 0;
    std::unique_ptr<SlotMachineBase> machine_;
};
