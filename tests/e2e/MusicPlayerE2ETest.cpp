// The music player in the real program, with a few stand-in MP3 files in the edition's default
// music folder and no folder file: the game finds them, its panel shows in the lobby with every
// button visible at rest (the buttons have only mouse-over and on-click looks of their own), Stop
// and Play on the panel stop and start a track, and the cashier shows its own buttons at rest and
// no panel (it keeps no place free for it). One running game serves every check; screenshots go to test-artifacts.
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenImage.h"
#include "frontend/MP3PlayerClass.h"
#include "frontend/SinglePlayerUlmarchLobby.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

#if defined(VARNIX_MARQUELL_PATH)

namespace MusicPlayerE2ETest {

constexpr int kTolerance = 10;
// The default music folder of the edition, relative to the game root.
constexpr const char* kMusicFolder = "MP3s/Quessaly";
// The tracks, as the stand-in generator's manifest lines make them (3 s tones).
constexpr const char* kTracks[] = {"FirstSong.mp3", "SecondSong.mp3", "Album/ThirdSong.mp3"};

struct Rect {
    const char* name;
    int x, y, width, height;
};

// The panel's origin is 160 left of and 45 above where the panel stands: (864, 256) unless a
// screen moves it, as the lobby does.
struct Origin {
    int x, y;
};
Origin OriginAt(VarnixPoint position) {
    return {static_cast<int>(position.x * 1024.0f + 0.5f) - 160, static_cast<int>(position.y * 768.0f + 0.5f) - 45};
}
std::vector<Rect> PanelButtons(Origin o) {
    return {{"previous", o.x + 46, o.y + 9, 40, 41}, {"play", o.x + 87, o.y + 9, 40, 41},
            {"pause", o.x + 128, o.y + 9, 40, 41},   {"stop", o.x + 169, o.y + 9, 40, 41},
            {"next", o.x + 210, o.y + 9, 40, 41},    {"repeat", o.x + 251, o.y + 9, 40, 20},
            {"random", o.x + 251, o.y + 30, 40, 20}, {"eject", o.x + 251, o.y + 51, 40, 20}};
}
// The cashier's buttons that have only a mouse-over look of their own.
const Rect kCashierButtons[] = {
    {"Play", 59, 61, 255, 83},
    {"Delete", 108, 631, 157, 31},
    {"Add funds", 890, 541, 93, 93},
    {"Exit", 776, 702, 192, 66},
};

class MusicPlayerE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        game_.ClearPlayState();
        RemoveMusic();
        ASSERT_TRUE(MakeTracks()) << "the stand-in generator made no MP3 files";
    }

    void TearDown() override {
        if (game_.Process().IsRunning()) game_.Process().Kill();
        // The other tests of the run share the root: they find no music, as before.
        RemoveMusic();
    }

    void RemoveMusic() const {
        std::error_code ignored;
        fs::remove_all(game_.RootFolder() / "MP3s", ignored);
        fs::remove(game_.RootFolder() / "UlmarchMP3Directory.txt", ignored);
    }

    // The stand-in generator makes the tones in a scratch root of its own (a run on the shared
    // root with another manifest would forget what staging made there); they are copied over.
    bool MakeTracks() const {
        const fs::path scratch = fs::temp_directory_path() / ("varnix-music-e2e-" + std::to_string(getpid()));
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
        fs::create_directories(scratch / "manifest");
        {
            std::ofstream manifest(scratch / "manifest" / "Music.assets");
            int hertz = 440;
            for (const char* track : kTracks) {
                manifest << "sound " << kMusicFolder << "/" << track << " 3000 " << hertz << "\n";
                hertz += 110;
            }
        }
        const std::string command = std::string("'") + VARNIX_BUILD_DIR + "/tools/make_standin_assets' '" +
                                    (scratch / "manifest").string() + "' '" + (scratch / "root").string() +
                                    "' > /dev/null 2>&1";
        bool made = std::system(command.c_str()) == 0;
        for (const char* track : kTracks) {
            const fs::path to = game_.RootFolder() / kMusicFolder / track;
            fs::create_directories(to.parent_path());
            made = made && fs::copy_file(scratch / "root" / kMusicFolder / track, to, ignored);
        }
        fs::remove_all(scratch, ignored);
        return made;
    }

    std::string Log() { return game_.Log(); }
    bool WaitForLog(const std::string& text, int timeoutMs = 30000, size_t times = 1) {
        return game_.WaitForLog(text, timeoutMs, times);
    }
    static void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    // Starts the game and goes to the lobby; returns the window ("" when that failed).
    std::string StartToTheLobby() {
        if (!game_.Start()) return "";
        const std::string window = game_.FindWindow();
        if (window.empty()) return "";
        std::istringstream shell(RunAndCapture("xdotool getwindowgeometry --shell " + window));
        for (std::string line; std::getline(shell, line);) {
            std::sscanf(line.c_str(), "WIDTH=%d", &width_);
            std::sscanf(line.c_str(), "HEIGHT=%d", &height_);
        }
        if (!WaitForLog("Game started: opening movie")) return "";
        game_.Keys(window, "space");
        if (!WaitForLog("Lobby: ready")) return "";
        Pause(700);
        return window;
    }
    // The pointer to a point of the 1024 x 768 layout.
    void MoveTo(const std::string& window, float x, float y) {
        const int wx = static_cast<int>(x * static_cast<float>(width_) / 1024.0f);
        const int wy = static_cast<int>(y * static_cast<float>(height_) / 768.0f);
        RunAndCapture("xdotool mousemove --window " + window + " " + std::to_string(wx) + " " + std::to_string(wy));
        Pause(150); // the game reads the move first
    }
    void Click(const std::string& window, float x, float y) {
        MoveTo(window, x, y);
        RunAndCapture("xdotool click 1");
        Pause(150);
    }
    void ClickMiddle(const std::string& window, const Rect& r) {
        Click(window, static_cast<float>(r.x) + static_cast<float>(r.width) / 2.0f,
              static_cast<float>(r.y) + static_cast<float>(r.height) / 2.0f);
    }
    // The pointer where no control is, so that no mouse-over look covers what a screenshot shows.
    void ParkPointer(const std::string& window) {
        MoveTo(window, 300.0f, 330.0f);
        Pause(250);
    }
    void CloseAndWait(const std::string& window) {
        RunAndCapture(std::string(VARNIX_SEND_WINDOW_CLOSE) + " " + window);
        EXPECT_EQ(game_.Process().Wait(20000), 0) << Log();
    }

    ScreenImage Shot(const std::string& name) {
        ScreenImage image;
        EXPECT_TRUE(game_.Screenshot(name)) << name;
        EXPECT_TRUE(image.Load(RunningGame::Artifact(name))) << name;
        return image;
    }
    // Pixels of the rectangle that are not its main colour (a caption's letters, a plate's rim).
    static int Ink(const ScreenImage& image, const Rect& r) {
        const ScreenImage::Area area{r.x, r.y, r.width, r.height};
        return r.width * r.height - image.CountNear(area, image.MostCommonColour(area), kTolerance);
    }
    // A button at rest is not blank: its rectangle is not the colour of the screen around it, or
    // it carries a caption (more ink than a stand-in's small size note in a corner).
    static void ExpectVisibleAtRest(const ScreenImage& image, const Rect& r, ScreenImage::Rgb around) {
        const ScreenImage::Rgb main = image.MostCommonColour({r.x, r.y, r.width, r.height});
        EXPECT_TRUE(!ScreenImage::Near(main, around, kTolerance) || Ink(image, r) > r.width * r.height / 20)
            << r.name << " is blank at rest: it shows the colour around it and no caption";
    }

    int width_ = 1024;
    int height_ = 768;
};

TEST_F(MusicPlayerE2ETest, ThePanelShowsInTheLobbyNotAtTheCashierAndItsButtonsPlayTheTracks) {
    const int id = game_.MakePlayer("Mia");
    ASSERT_GE(id, 0);
    const std::string window = StartToTheLobby();
    ASSERT_FALSE(window.empty()) << "the game did not reach the lobby\n" << Log();
    const std::string found = "MP3 player: 3 tracks in '../../" + std::string(kMusicFolder) + "'";
    EXPECT_TRUE(WaitForLog(found)) << Log();
    // Shown once the lobby is up: the player is hidden while the opening movie plays, and the panel
    // is closed until the lobby opens it on its free place.
    ASSERT_TRUE(WaitForLog("MP3 player: panel shown, 3 tracks", 10000)) << Log();
    EXPECT_NE(Log().find("Lobby: ready"), std::string::npos) << Log();
    EXPECT_EQ(ReadTextFile(game_.RootFolder() / "UlmarchMP3Directory.txt"), "../../" + std::string(kMusicFolder))
        << "the default folder is remembered in the folder file";

    // --- the lobby: every button of the panel is visible at rest ---------------------------------------
    Click(window, 150.0f, 120.0f); // the new player's first release closes the lobby's welcome
    Pause(500);
    ParkPointer(window);
    const ScreenImage lobby = Shot("music-panel-lobby.png");
    // In the lobby the panel stands where it covers none of the lobby's places.
    const Origin inLobby = OriginAt(SinglePlayerUlmarchLobby::MusicPanelPosition);
    const std::vector<Rect> lobbyButtons = PanelButtons(inLobby);
    // The lobby's own colour just left of the panel's backdrop.
    const ScreenImage::Rgb lobbyColour = lobby.MostCommonColour({inLobby.x, inLobby.y + 20, 30, 60});
    for (const Rect& button : lobbyButtons)
        ExpectVisibleAtRest(lobby, button, lobbyColour);

    // --- Stop, then Play on the panel -------------------------------------------------------------------
    ClickMiddle(window, lobbyButtons[3]);
    ASSERT_TRUE(WaitForLog("MP3 player: MP3StopButton clicked", 5000)) << Log();
    game_.MarkLog();
    ClickMiddle(window, lobbyButtons[1]);
    ASSERT_TRUE(WaitForLog("MP3 player: MP3PlayButton clicked", 5000)) << Log();
    ASSERT_TRUE(WaitForLog("MP3 player: playing '", 5000)) << Log();
    const std::string played = Log();
    bool named = false;
    for (const char* track : {"'FirstSong.mp3'", "'SecondSong.mp3'", "'ThirdSong.mp3'"})
        named = named || played.find("MP3 player: playing " + std::string(track)) != std::string::npos;
    EXPECT_TRUE(named) << played;
    EXPECT_EQ(played.find("Sound Error"), std::string::npos) << played;

    // --- the cashier: its own buttons and the panel at rest ------------------------------------------------
    Click(window, 295.0f, 745.0f); // the lobby bar's Cashier
    ASSERT_TRUE(WaitForLog("Cashier: ready: 1 players")) << Log();
    Pause(300);
    ParkPointer(window);
    const ScreenImage cashier = Shot("music-panel-cashier.png");
    const ScreenImage::Rgb cashierColour = cashier.MostCommonColour({330, 420, 80, 80});
    for (const Rect& button : kCashierButtons)
        ExpectVisibleAtRest(cashier, button, cashierColour);
    // The cashier keeps no place free for the panel: it is closed once the lobby has gone, and
    // its default spot shows the cashier's own pictures.
    const std::string atCashier = Log();
    const size_t lastShown = atCashier.rfind("MP3 player: panel shown");
    const size_t lastHidden = atCashier.rfind("MP3 player: panel hidden");
    EXPECT_TRUE(lastHidden != std::string::npos && (lastShown == std::string::npos || lastHidden > lastShown))
        << "the panel still shows on the cashier\n"
        << atCashier;

    CloseAndWait(window);
}

} // namespace MusicPlayerE2ETest

#endif
