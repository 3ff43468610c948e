#pragma once
// Runs the lobby or the cashier without a window, as the frame listener would: a fresh game root
// with short tones for every sound the screens open, a real PlayerRoster, the statistics and
// achievement stores, the settings, the drop-down menu and the downloads pop-up, the recording 2D
// draw manager, the test sound device, scripted movies (any of which can be made to fail to open),
// a host that keeps the game events, and the test clock moved on by a fixed step each frame.
//
//   FrontEndFixture f;                   // a current player "Vera", or Options{.makePlayer = false}
//   auto* lobby = f.StartScreen<SinglePlayerUlmarchLobby>(); f.Load();
//   f.MoveTo(rect); f.Frame(); f.ClickAt(rect);
//   f.Leave();                           // Shutdown and delete
#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixGameClass.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"
#include "progress/AchievementStore.h"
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
class GameLibraryManager;
class SinglePlayerDownloadsMenu;
class SinglePlayerUlmarchMenu;
class VarnixSample;

class FrontEndFixture {
public:
    static constexpr const char* ProfileFolder = "Ulmarch";

    struct Options {
        bool makePlayer = true;
        int64_t realWorldCents = 500000;
        int64_t dreamWorldCents = 500000;
        int32_t vipPoints = 0;
        uint32_t frameMs = 20;
        uint32_t startClockMs = 5000000;
        int movieFrames = 10; // every movie, at 25 frames a second
        bool withMenu = true;
    };

    FrontEndFixture();
    explicit FrontEndFixture(Options options);
    ~FrontEndFixture();
    FrontEndFixture(const FrontEndFixture&) = delete;
    FrontEndFixture& operator=(const FrontEndFixture&) = delete;

    struct ManifestImage {
        std::string name;
        int width = 0;
        int height = 0;
    };
    // The pictures a stand-in manifest of the source tree names (path relative to the tree).
    static std::vector<ManifestImage> ReadManifestImages(const std::string& manifest);
    // Textures the screens tried to load that no front-end manifest names.
    std::vector<std::string> TexturesLoadedOutsideTheManifests();

    // Movies whose path holds this fail to open from now on.
    void FailMovie(const std::string& pathPart) { failingMovies_.insert(pathPart); }
    // Marks a machine installed (a library made after this call knows it).
    void Install(int gameId);
    // A fresh game library, seeing what is installed now.
    void RemakeLibrary();

    // Builds the screen as the game factory does and runs Create and LoadSounds.
    template <typename Screen> Screen* StartScreen() {
        Leave();
        auto screen = std::make_unique<Screen>(&host_, nullptr, nullptr, nullptr);
        Screen* raw = screen.get();
        Attach(std::move(screen));
        return raw;
    }
    // LoadStep once per frame until the screen reports 100; the progress values seen (the value
    // before each step, then the last).
    std::vector<int> Load(int maxSteps = 40);
    // n frames: the clock moves on by the frame step (or `ms`), then UpdateFrame, Draw and the sounds.
    void Frame(int n = 1);
    void FrameMs(uint32_t ms);
    bool FramesUntil(const std::function<bool()>& condition, int maxFrames = 2000);
    // The pointer to a point or the middle of a rectangle of the 1024 x 768 basis, and the move
    // reported to the screen.
    void MoveToPixel(float x, float y);
    void MoveTo(const VarnixRect& pixels);
    bool Press();
    bool Release();
    // Press and release where the pointer is; the release's result.
    bool Click();
    bool ClickAt(const VarnixRect& pixels);
    bool KeyRelease(OIS::KeyCode key);
    // Shutdown and delete, as the frame listener does when the player leaves.
    void Leave();

    // How often the sample was started from its beginning; the path its voice plays.
    int Starts(VarnixSample* sample) const;
    std::string StreamPath(VarnixSample* sample) const;

    VarnixGameClass* Screen() const { return screen_.get(); }
    RecordingGameHost& Host() { return host_; }
    PlayerRoster& Roster() { return roster_; }
    RecordingDrawManager& Draw() { return draw_; }
    StatsManager& Stats() { return stats_; }
    AchievementStore& Achievements() { return achievements_; }
    SettingsClass& Settings() { return *settings_; }
    SinglePlayerUlmarchMenu* Menu() const { return menu_.get(); }
    SinglePlayerDownloadsMenu* Downloads() const { return downloads_.get(); }
    Platform::TestSoundDevice* Sound() const { return sound_; }
    const TempGameRoot& Root() const { return root_; }
    int PlayerId() const { return playerId_; }
    std::vector<std::string>& LogLines() { return log_; }
    bool Logged(const std::string& text) const;
    // The game ids of the switch events posted since the last ClearEvents.
    std::vector<int32_t> SwitchRequests() const;
    // Sets the player's earned achievements (over all games) to n, in the file and the store.
    void SetAchievements(int playerId, int n);
    // The player's statistics record of a game as it stands in its file (empty when none).
    std::vector<uint8_t> ReadStatsFile(int gameId, int playerId) const;
    void WriteStatsFile(int gameId, int playerId, const std::vector<uint8_t>& bytes) const;

private:
    void Attach(std::unique_ptr<VarnixGameClass> screen);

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
    SettingsClass* settings_ = nullptr;
    std::unique_ptr<GameLibraryManager> library_;
    std::unique_ptr<SinglePlayerUlmarchMenu> menu_;
    std::unique_ptr<SinglePlayerDownloadsMenu> downloads_;
    int playerId_ = -1;
    std::set<std::string> failingMovies_;
    std::set<std::string> manifestImages_;
    OIS::MouseState mouseState_;
    std::unique_ptr<VarnixGameClass> screen_;
};
