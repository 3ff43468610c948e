#include "app/SinglePlayerUlmarchMenu.h"

#include "app/GameShell.h"
#include "app/MenuAchievementsViewer.h"
#include "app/MenuStatsScreen.h"
#include "app/SettingsClass.h"
#include "engine/GameIds.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixGameClass.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "frontend/MP3PlayerClass.h"
#include "frontend/SinglePlayerDownloadsMenu.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/TestSoundDevice.h"
#include "progress/AchievementStore.h"
#include "progress/AchievementsViewer.h"
#include "progress/PrizeVaultPick10Class.h"
#include "progress/StatsManager.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/TempGameRoot.h"
#include "support/ToneFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using Menu = SinglePlayerUlmarchMenu;

namespace {

// Long enough that a movie is still running after one 20 ms frame, which the opening test checks,
// and short enough to finish well inside the 100 frames RunWhile() allows.
constexpr int kMovieFrames = 8;

// The equality operator lets a test compare a whole vector of events at once, so a missing, extra
// or reordered event fails as surely as a wrong value.
struct PostedEvent {
    int event;
    int a;
    int b;
    bool operator==(const PostedEvent& o) const { return event == o.event && a == o.a && b == o.b; }
};

// Stores events and does not act on them. A quit or show request therefore changes nothing by
// itself, and the state a test sees afterwards is the menu's own doing.
class RecordingHost : public VarnixGameEventListener {
public:
    void onGameEvent(GameEventCode event, int32_t a, int32_t b) override { events.push_back({event, a, b}); }
    std::vector<PostedEvent> events;
};

// Stands in for the achievements screen and notes what the menu asks of it. A test fills counts
// before running frames, because those numbers decide whether the tab shows and with which
// picture.
class FakeViewer : public MenuAchievementsViewer {
public:
    void Open(bool slotsList, int gameId) override { opened.push_back({slotsList, gameId}); }
    int GetAchievementCount(int gameId) override {
        for (const auto& entry : counts)
            if (entry.first == gameId) return entry.second;
        // A game missing from the list has no achievements, which is how tests make the tab hide:
        // game 5 or 0 is not listed.
        return 0;
    }
    void ShowIntroPopup(int gameId) override { intros.push_back(gameId); }

    std::vector<std::pair<int, int>> counts; // game id, achievements on its page
    std::vector<std::pair<bool, int>> opened;
    std::vector<int> intros;
};

// Writes the calls as text into one list, so their order is checked along with their arguments.
// The fixed id 262 shows up again in "show 262 -1" when the menu passes on what it was given.
class FakeStatsScreen : public MenuStatsScreen {
public:
    void BuildGameList() override { calls.push_back("build"); }
    int GetFirstListedGame() override {
        calls.push_back("first");
        return 262;
    }
    void ShowGameStats(int gameId, int unused) override {
        calls.push_back("show " + std::to_string(gameId) + " " + std::to_string(unused));
    }
    std::vector<std::string> calls;
};

// Works in pixels, as the menu's rect constants do. A rect at 800, 700 of size 1 by 1 gives 800.5,
// 700.5.
VarnixPoint CentreOf(const VarnixRect& pixels) {
    return VarnixPoint{pixels.x + pixels.width / 2.0f, pixels.y + pixels.height / 2.0f};
}

VarnixRect MainItemRect(int item) {
    return VarnixRect{Menu::MainItemLeft, Menu::MainItemTops[item], Menu::MainItemWidth, Menu::MainItemHeight};
}

// Unlike the menu's rect constants, this rect is in fractions of the screen, so its centre goes
// straight to SetMousePosition() and must not pass through MoveTo(), which would divide again.
VarnixRect SliderPuckRect(const VarnixSliderControl& slider) {
    return slider.GetPuckRect();
}

// Owns the surroundings of one menu and the helpers that act on it. SetUp() does not build the
// menu: a test first arranges files, settings or moviesOpen and then calls Make().
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time stands still from here and moves on through Frame(), so movie progress depends on
        // the number of frames run and not on the speed of the computer.
        Platform::SetTestClock(200000);
        SetMousePosition(0.0f, 0.0f);
        oldSink_ = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
        auto device = std::make_unique<Platform::TestSoundDevice>();
        // The plain pointer has to be taken before the next line moves the device away, since the
        // unique_ptr is empty after that. Starts() looks up voices through it.
        device_ = device.get();
        StartAudioOn(std::move(device));
        // The sound files are created before a menu exists, because building one opens them and
        // the first test expects no error box from that.
        for (const char* path : Menu::SoundPaths) {
            const std::string file = root.Path(std::string(path).substr(6)); // drop "../../"
            fs::create_directories(fs::path(file).parent_path());
            // A fatal failure in SetUp() makes the test framework skip the test body, while
            // TearDown() still runs. TearDown() must therefore cope with a menu that was never
            // built.
            ASSERT_TRUE(WriteToneWav(file, 22050, 0.05));
        }
        // The factory reads moviesOpen when a decoder is requested, so a test that wants broken
        // movies has to clear the flag before Make().
        Platform::SetMovieDecoderFactory(
            [this]() { return std::make_unique<ScriptedMovieDecoder>(kMovieFrames, 197, 282, moviesOpen); });
        AddImages();
        // Several tests lean on these defaults without setting them: volumes of 80, and the music
        // player and reel spin sound both switched on.
        GetSettings()->SetDefaults();
        // Empties the list of boxes shown so far, so that a test counts just the ones caused by
        // its own menu.
        Platform::TakeShownMessageBoxes();
    }
    void TearDown() override {
        // The menu goes first, while the audio, the settings and the movie factory it was built on
        // are still there.
        menu.reset();
        // Tests change volumes, toggles and the poker variant in this shared object. Deleting it
        // keeps those values from reaching the next test.
        delete SettingsClass::GetInstance();
        Platform::SetMovieDecoderFactory(nullptr);
        StopAudio();
        // The sink installed by SetUp() captures this fixture. Left in place, it would write the
        // next log line into a destroyed object.
        Platform::SetLogSink(oldSink_);
        Platform::ClearTestClock();
        SetMousePosition(0.0f, 0.0f);
        Platform::TakeShownMessageBoxes();
    }

    // Registers a name and a size for the pictures the menu draws, so no image files are needed on
    // disk.
    void AddImages() {
        auto add = [this](const std::string& name, int w, int h) { draw.AddImageFile(name, w, h); };
        add(Menu::PanelTexture, 197, 282);
        add(Menu::TabHighlightTexture, 80, 64);
        for (int i = 0; i < Menu::MainItemCount; ++i)
            add(Menu::GetMainItemHighlightTexture(i), 126, 28);
        add(Menu::GamePageTexture, 440, 580);
        for (int i = 0; i < Menu::GameButtonCount; ++i) {
            // The buttons differ in size, so each highlight takes its size from its own button
            // rect; the casts drop any fraction of a pixel.
            const VarnixRect r = Menu::GetGameButtonRectPixels(i);
            add(Menu::GetGameButtonHighlightTexture(i), static_cast<int>(r.width), static_cast<int>(r.height));
        }
        add(Menu::LockTexture, 40, 40);
        add(Menu::OptionsBaseTexture, 241, 330);
        add(Menu::OptionsCloseTexture, 100, 24);
        for (const char* mark :
             {Menu::Mp3MarkTexture, Menu::ReelSpinMarkTexture, Menu::SpareMarkTextures[0], Menu::SpareMarkTextures[1]})
            add(mark, 110, 18);
        add(Menu::SliderTexture, 42, 19);
        add(Menu::PopupBaseTexture, 300, 160);
        for (const char* name : {Menu::PopupCancelTexture, Menu::PopupCancelHighlightTexture, Menu::PopupExitTexture,
                                 Menu::PopupExitHighlightTexture})
            add(name, 69, 21);
        add(Menu::AchievementsButtonTexture, 45, 181);
        add(Menu::AchievementsButtonHighlightTexture, 45, 181);
        add(Menu::AchievementsFontTexture, 120, 16);
        for (const char* name :
             {Menu::AchievementsTab25Texture, Menu::AchievementsTab5Texture, Menu::AchievementsTab10Texture})
            add(name, 45, 56);
    }

    // Starts a test, or one round of a loop, with a new closed menu. host.events is not cleared
    // here, so a loop that compares events clears them itself.
    Menu& Make() {
        // Assigning alone would construct the new menu while the old one is still alive, and
        // GetInstance() can name just one. The old menu is destroyed first.
        menu.reset();
        menu = std::make_unique<Menu>(&host);
        // The lambda reads the gameId member at each call, so a test can change the current game
        // after the menu was built.
        menu->SetCurrentGameIdSource([this]() { return gameId; });
        return *menu;
    }

    // --- mouse, keys and frames -----------------------------------------------------------------------
    static void MoveToPixel(VarnixPoint pixels) {
        // The mouse position is held as a fraction of the screen, while the layout constants are
        // in pixels of the basis size.
        SetMousePosition(pixels.x / PixelBasisWidth, pixels.y / PixelBasisHeight);
    }
    static void MoveTo(const VarnixRect& pixels) { MoveToPixel(CentreOf(pixels)); }
    // mouseState is never filled in, so the event carries no useful position. The menu has to find
    // what was hit from SetMousePosition().
    OIS::MouseEvent Mouse() { return OIS::MouseEvent(nullptr, mouseState); }
    bool Press() { return menu->MousePressed(Mouse(), OIS::MB_Left); }
    bool Release() { return menu->MouseReleased(Mouse(), OIS::MB_Left); }
    // A full click in place. Update() runs between the move and the press so that hover follows
    // the mouse as it would in a frame. The clock is not advanced, and the result is that of the
    // release; the press result is dropped.
    bool ClickAt(const VarnixRect& pixels) {
        MoveTo(pixels);
        menu->Update();
        Press();
        return Release();
    }
    // One fixed key is enough, as the tests ask whether a key is swallowed and not which one it
    // was.
    static OIS::KeyEvent Key() { return OIS::KeyEvent(nullptr, OIS::KC_SPACE, ' '); }
    // Runs one frame in order: time, sounds, menu logic, then drawing. BeginFrame() comes right
    // before Draw(), so Quads() and QuadsOf() describe the latest frame alone and counts do not
    // add up over frames.
    void Frame(uint32_t ms = 20) {
        Platform::AdvanceTestClock(ms);
        UpdateAllSamples();
        menu->Update();
        draw.BeginFrame();
        menu->Draw(-1);
    }
    // Runs frames until the state is left (or 100 frames passed).
    void RunWhile(Menu::MenuState state) {
        // The limit of 100 frames, or 2000 ms of test time, keeps a state that never ends from
        // hanging the run. Reaching it is not reported, so callers check the state afterwards.
        for (int i = 0; i < 100 && menu->GetState() == state; ++i)
            Frame();
    }
    // Needs a closed menu, as the click has to land on the tab. The ASSERT lines leave this helper
    // and not the calling test, which runs on with the failure recorded.
    void OpenPanel() {
        ClickAt(Menu::TabRect);
        ASSERT_EQ(menu->GetState(), Menu::MenuOpening);
        RunWhile(Menu::MenuOpening);
        ASSERT_EQ(menu->GetState(), Menu::MenuMain);
    }
    // Leaves the resulting state unchecked, because the items lead to different places; the caller
    // asserts the one it expects.
    void OpenPage(int item) {
        OpenPanel();
        ClickAt(MainItemRect(item));
    }

    // --- sounds and quads -----------------------------------------------------------------------------
    int Starts(Menu::MenuSound sound) const {
        // Returns -1 when the device has no voice for the sound and 0 when it has one that never
        // started. A test for silence that expects 0 thus also proves that the sound was loaded.
        const auto* voice = device_->FindVoice(menu->GetSound(sound)->GetStream());
        return voice ? voice->startCount : -1;
    }
    // A snapshot in the order of the sound enum. Comparing two snapshots proves that nothing at
    // all was played in between.
    std::vector<int> AllStarts() const {
        std::vector<int> starts;
        for (int i = 0; i < Menu::SoundCount; ++i)
            starts.push_back(Starts(static_cast<Menu::MenuSound>(i)));
        return starts;
    }
    int Quads(const std::string& texture) const { return draw.CountQuads(texture); }
    // Keeps the order of drawing, which the lock mark tests use to pair each mark with its button.
    std::vector<QuadScreenRect> QuadsOf(const std::string& texture) const {
        std::vector<QuadScreenRect> rects;
        for (const Varnix2DQuad& q : draw.GetQuads())
            if (q.textureName == texture) rects.push_back(ScreenRectOf(q));
        return rects;
    }
    // The tolerance is a fraction of the screen: 0.0001 of a width of 1024 is about a tenth of a
    // pixel.
    static void ExpectCentredAt(const QuadScreenRect& rect, VarnixPoint pixels) {
        EXPECT_NEAR(rect.CentreX(), pixels.x / PixelBasisWidth, 1e-4f);
        EXPECT_NEAR(rect.CentreY(), pixels.y / PixelBasisHeight, 1e-4f);
    }
    // Builds a record that is zero but for the unlock bytes, one per locked machine from
    // PrizeVaultUnlockOffset on. The flags must fit in what remains of the record, since the loop
    // does not check.
    void WritePrizeVaultUnlocks(StatsManager& stats, std::vector<uint8_t> flags) {
        std::vector<uint8_t> record(Menu::PrizeVaultRecordBytes, 0);
        record[17] = 0; // progress exists
        for (size_t i = 0; i < flags.size(); ++i)
            record[Menu::PrizeVaultUnlockOffset + i] = flags[i];
        ASSERT_EQ(stats.WriteStats(GameIdPrizeVault, -1, record.data(), static_cast<int>(record.size()), false), 1);
    }

    TempGameRoot root;
    RecordingDrawManager draw;
    Platform::TestSoundDevice* device_ = nullptr;
    Platform::LogSink oldSink_;
    std::vector<std::string> log;
    OIS::MouseState mouseState;
    RecordingHost host;
    // Looked at when a movie decoder is created, so changing it after Make() does nothing to that
    // menu's movies.
    bool moviesOpen = true;
    int gameId = 261;
    // Declared last, so it would be destroyed before the host, whose address it holds, even
    // without the reset in TearDown().
    std::unique_ptr<Menu> menu;
};

} // namespace

// --- construction and the tab ----------------------------------------------------------------------

TEST_F(MenuTest, StartsClosedWithEverythingBuilt) {
    Menu& m = Make();
    EXPECT_EQ(Menu::GetInstance(), &m);
    EXPECT_EQ(m.GetControlType(), static_cast<GUIControlType>(7));
    EXPECT_FALSE(m.IsOpen());
    EXPECT_FALSE(m.HasDeveloperUnlock());
    // Runs from -1 to LockCount inclusive. The two indices outside the range must answer "locked"
    // and not read past the flags.
    for (int lock = -1; lock <= Menu::LockCount; ++lock)
        EXPECT_FALSE(m.IsMachineUnlocked(lock)) << lock;
    EXPECT_EQ(m.GetGameButtonId(0), 276);
    EXPECT_EQ(m.GetGameButtonId(15), 289);
    EXPECT_EQ(m.GetGameButtonId(27), GameIdVideoPoker);
    // Button 32 is the one with the close picture. It starts no game, which the id -1 stands for.
    EXPECT_EQ(m.GetGameButtonId(32), -1);
    const int locks[] = {261, 266, 281, 282};
    for (int lock = 0; lock < Menu::LockCount; ++lock)
        EXPECT_EQ(Menu::GetLockedGameId(lock), locks[lock]);
    // The sliders stay at full and switched off even though the stored volumes are 80, because the
    // settings are not read until the options page opens.
    for (int s = 0; s < Menu::SliderCount; ++s) {
        VarnixSliderControl* slider = m.GetSlider(static_cast<Menu::MenuSlider>(s));
        EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
        EXPECT_FALSE(slider->IsInputEnabled());
    }
    EXPECT_EQ(m.GetSlider(Menu::SliderEffects)->GetName(), "SoundEffectSlider");
    EXPECT_EQ(m.GetSlider(Menu::SliderMusic)->GetName(), "MusicVolumeSlider");
    EXPECT_EQ(m.GetSlider(Menu::SliderAmbient)->GetName(), "AmbientVolumeSlider");
    EXPECT_FALSE(m.GetAchievementsButton()->IsVisible());
    EXPECT_FALSE(m.GetAchievementsButton()->IsActive());
    EXPECT_TRUE(draw.TextureExists(Menu::OpeningMovieTexture));
    EXPECT_TRUE(draw.TextureExists(Menu::ClosingMovieTexture));
    EXPECT_TRUE(draw.TextureExists(Menu::GetGameButtonHighlightTexture(31)));
    EXPECT_EQ(Menu::GetGameButtonHighlightTexture(0), "SinglePlayerUlmarch/GameMenu/Gfx/SlotMO_1.jpg");
    // Picture numbers start again at 1 in each group: buttons 22 and 28 are the first of the poker
    // and locked groups. The poker pictures also sit in a different folder from the others.
    EXPECT_EQ(Menu::GetGameButtonHighlightTexture(22), "GameMenu/Gfx/VideoPokerMO_1.jpg");
    EXPECT_EQ(Menu::GetGameButtonHighlightTexture(28), "SinglePlayerUlmarch/GameMenu/Gfx/UnlockMO_1.jpg");
    EXPECT_EQ(Menu::GetGameButtonHighlightTexture(32), "SinglePlayerUlmarch/GameMenu/Gfx/CloseMO.png");
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty()); // every sound and movie opened
}

// The release decides whether the tab opens; the press merely makes its sound. A press begun
// elsewhere still opens it, and dragging off the tab before letting go cancels.
TEST_F(MenuTest, PressOutsideReleaseInsideOpensButNotTheOtherWayRound) {
    Make();
    MoveToPixel({300, 300});
    EXPECT_FALSE(Press());
    MoveTo(Menu::TabRect);
    EXPECT_TRUE(Release());
    EXPECT_EQ(menu->GetState(), Menu::MenuOpening);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(Starts(Menu::SoundRelease), 1);
    EXPECT_EQ(Starts(Menu::SoundMenuDown), 1);
    EXPECT_TRUE(menu->GetOpeningMovie()->IsPlaying());

    // A new menu has new sound streams, so counts begin at zero again: SoundMenuDown reached 1
    // above and is expected to be 0 below.
    Make();
    MoveTo(Menu::TabRect);
    EXPECT_TRUE(Press());
    EXPECT_EQ(Starts(Menu::SoundPress), 1);
    MoveToPixel({300, 300});
    EXPECT_FALSE(Release());
    EXPECT_EQ(menu->GetState(), Menu::MenuClosed);
    EXPECT_EQ(Starts(Menu::SoundMenuDown), 0);
}

// Two frames over the tab must give one sound, so the sound belongs to the moment the mouse enters
// and not to each hovered frame.
TEST_F(MenuTest, TabHoverSoundsOnceAndHighlights) {
    Make();
    MoveTo(Menu::TabRect);
    Frame();
    Frame();
    EXPECT_TRUE(menu->IsTabHovered());
    EXPECT_EQ(Starts(Menu::SoundMouseOver), 1);
    ASSERT_EQ(Quads(Menu::TabHighlightTexture), 1);
    ExpectCentredAt(QuadsOf(Menu::TabHighlightTexture)[0], Menu::TabHighlightCentre);
    MoveToPixel({500, 500});
    Frame();
    EXPECT_FALSE(menu->IsTabHovered());
    EXPECT_EQ(Quads(Menu::TabHighlightTexture), 0);
    EXPECT_EQ(Quads(Menu::ClosingMovieTexture), 1); // the closed tab is the closing movie's last frame
}

// Both handlers must return false as well as do nothing, so that the click can go on to the screen
// behind the menu.
TEST_F(MenuTest, WithInputDisabledTheTabIsDead) {
    Make();
    menu->SetInputEnabled(false);
    MoveTo(Menu::TabRect);
    Frame();
    EXPECT_FALSE(menu->IsTabHovered());
    EXPECT_EQ(Quads(Menu::TabHighlightTexture), 0);
    EXPECT_FALSE(Press());
    EXPECT_FALSE(Release());
    EXPECT_EQ(menu->GetState(), Menu::MenuClosed);
    EXPECT_EQ(AllStarts(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(MenuTest, TheOpeningMovieRunsToItsEndThenTheMainPageShows) {
    Make();
    ClickAt(Menu::TabRect);
    Frame();
    EXPECT_EQ(menu->GetState(), Menu::MenuOpening);
    EXPECT_EQ(Quads(Menu::OpeningMovieTexture), 1);
    EXPECT_EQ(Quads(Menu::PanelTexture), 0);
    RunWhile(Menu::MenuOpening);
    EXPECT_EQ(menu->GetState(), Menu::MenuMain);
    // The mouse has not moved since the click, so the change of page must clear the flag itself.
    // On the main page the same flag means that the close area is hovered.
    EXPECT_FALSE(menu->IsTabHovered());
    Frame();
    ASSERT_EQ(Quads(Menu::PanelTexture), 1);
    ExpectCentredAt(QuadsOf(Menu::PanelTexture)[0], Menu::PanelCentre);
}

// A movie that cannot be opened never plays; the panel must still open and close.
TEST_F(MenuTest, MissingMoviesDoNotKeepTheMenuOpen) {
    // Set before Make(), because the decoders are requested while the menu is built.
    moviesOpen = false;
    Make();
    int bink = 0;
    // The comparison adds 1 for each matching box, and two are expected: one for the opening movie
    // and one for the closing movie.
    for (const auto& box : Platform::TakeShownMessageBoxes())
        bink += box.caption == "Bink Load Error";
    EXPECT_EQ(bink, 2);
    ClickAt(Menu::TabRect);
    EXPECT_EQ(menu->GetState(), Menu::MenuOpening);
    // A movie that is not playing counts as finished, so one frame is enough to leave the opening
    // state, and likewise the closing state below.
    Frame();
    EXPECT_EQ(menu->GetState(), Menu::MenuMain);
    ClickAt(Menu::CloseAreaRect);
    EXPECT_EQ(menu->GetState(), Menu::MenuClosing);
    Frame();
    EXPECT_EQ(menu->GetState(), Menu::MenuClosed);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(Quads(Menu::ClosingMovieTexture), 0); // nothing to draw, nothing drawn
}

// --- the main page ---------------------------------------------------------------------------------------

TEST_F(MenuTest, MainPageItemsLeadWhereTheyShould) {
    // One row per target on the main page. The last row is a miss: the click is swallowed, but
    // there is no sound and the page stays.
    struct Case {
        const char* what;
        VarnixRect rect;
        Menu::MenuState to;
        int pressSounds;
    } cases[] = {
        {"close area", Menu::CloseAreaRect, Menu::MenuClosing, 1},
        {"games", MainItemRect(Menu::ItemGames), Menu::MenuGames, 1},
        {"options", MainItemRect(Menu::ItemOptions), Menu::MenuOptions, 1},
        {"statistics", MainItemRect(Menu::ItemStatistics), Menu::MenuClosing, 1},
        {"achievements", MainItemRect(Menu::ItemAchievements), Menu::MenuClosing, 0},
        {"exit", MainItemRect(Menu::ItemExit), Menu::MenuExitPopup, 1},
        {"elsewhere", VarnixRect{600, 600, 10, 10}, Menu::MenuMain, 0},
    };
    for (const Case& c : cases) {
        // Six of the seven rows leave the main page, so each row gets its own menu.
        Make();
        OpenPanel();
        // Opening the panel has already played the release sound, so the counts are compared with
        // their values from before this click.
        const int pressBefore = Starts(Menu::SoundPress);
        const int releaseBefore = Starts(Menu::SoundRelease);
        // There is no Update() between this move and the press, so the menu has to find the item
        // from the mouse position and not from the last hover.
        MoveTo(c.rect);
        EXPECT_TRUE(Press()) << c.what;
        EXPECT_TRUE(Release()) << c.what;
        EXPECT_EQ(menu->GetState(), c.to) << c.what;
        EXPECT_EQ(Starts(Menu::SoundPress) - pressBefore, c.pressSounds) << c.what;
        EXPECT_EQ(Starts(Menu::SoundRelease) - releaseBefore, c.to == Menu::MenuMain ? 0 : 1) << c.what;
        EXPECT_EQ(Starts(Menu::SoundMenuUp), c.to == Menu::MenuClosing ? 1 : 0) << c.what;
        // The host is not cleared between rows, so one unexpected event fails its own row and
        // those after it.
        EXPECT_TRUE(host.events.empty()) << c.what;
    }
}

TEST_F(MenuTest, AchievementsAndStatisticsCallTheirScreensThenClose) {
    FakeViewer viewer;
    FakeStatsScreen stats;
    Make();
    menu->SetAchievementsViewer(&viewer);
    menu->SetStatsScreen(&stats);
    // Changed after Make() to show that the viewer gets the game current at the click and not the
    // one at construction.
    gameId = 263;
    OpenPanel();
    ClickAt(MainItemRect(Menu::ItemAchievements));
    EXPECT_EQ(viewer.opened, (std::vector<std::pair<bool, int>>{{true, 263}}));
    EXPECT_EQ(menu->GetState(), Menu::MenuClosing);
    // The closing movie has to end before the next OpenPanel(), which clicks the closed tab.
    RunWhile(Menu::MenuClosing);
    EXPECT_EQ(menu->GetState(), Menu::MenuClosed);

    OpenPanel();
    ClickAt(MainItemRect(Menu::ItemStatistics));
    // The list must be built before its first game is asked for, and that game is then the one
    // shown.
    EXPECT_EQ(stats.calls, (std::vector<std::string>{"build", "first", "show 262 -1"}));
    EXPECT_EQ(menu->GetState(), Menu::MenuClosing);
}

// Each item is used twice without a screen behind it. Both clicks close the panel, but the log
// line appears once per item, so repeated clicks do not fill the log.
TEST_F(MenuTest, WithoutViewerOrStatisticsScreenTheItemsOnlyCloseAndLogOnce) {
    Make();
    for (int round = 0; round < 2; ++round) {
        for (int item : {Menu::ItemAchievements, Menu::ItemStatistics}) {
            OpenPanel();
            ClickAt(MainItemRect(item));
            EXPECT_EQ(menu->GetState(), Menu::MenuClosing);
            RunWhile(Menu::MenuClosing);
        }
    }
    int viewerLines = 0, statsLines = 0;
    for (const std::string& line : log) {
        viewerLines += line.find("Achievements item") != std::string::npos;
        statsLines += line.find("Statistics item") != std::string::npos;
    }
    EXPECT_EQ(viewerLines, 1);
    EXPECT_EQ(statsLines, 1);
}

TEST_F(MenuTest, MainPageHoverHighlightsTheItemAndTheCloseArea) {
    Make();
    OpenPanel();
    const int before = Starts(Menu::SoundMouseOver);
    MoveTo(MainItemRect(Menu::ItemExit));
    Frame();
    EXPECT_EQ(menu->GetHoveredItem(), Menu::ItemExit);
    EXPECT_EQ(Starts(Menu::SoundMouseOver), before + 1);
    ASSERT_EQ(Quads(Menu::GetMainItemHighlightTexture(Menu::ItemExit)), 1);
    // Highlights share one x and take their y from a table of their own, so the expected centre is
    // not worked out from the item's click rect.
    ExpectCentredAt(QuadsOf(Menu::GetMainItemHighlightTexture(Menu::ItemExit))[0],
                    VarnixPoint{Menu::MainItemHighlightX, Menu::MainItemHighlightYs[Menu::ItemExit]});
    Frame();
    EXPECT_EQ(Starts(Menu::SoundMouseOver), before + 1); // no new sound while it stays
    // On the open panel the tab flag and tab picture serve the close area, drawn at another
    // centre. No menu item counts as hovered there.
    MoveTo(Menu::CloseAreaRect);
    Frame();
    EXPECT_EQ(menu->GetHoveredItem(), -1);
    EXPECT_TRUE(menu->IsTabHovered());
    ASSERT_EQ(Quads(Menu::TabHighlightTexture), 1);
    ExpectCentredAt(QuadsOf(Menu::TabHighlightTexture)[0], Menu::CloseAreaHighlightCentre);
}

TEST_F(MenuTest, ClosingPlaysTheClosingMovieThenShowsTheTab) {
    Make();
    OpenPanel();
    ClickAt(Menu::CloseAreaRect);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(menu->GetClosingMovie()->IsPlaying());
    Frame();
    EXPECT_EQ(Quads(Menu::ClosingMovieTexture), 1);
    RunWhile(Menu::MenuClosing);
    EXPECT_EQ(menu->GetState(), Menu::MenuClosed);
    EXPECT_EQ(menu->GetClosingMovie()->GetCurrentFrame(), kMovieFrames); // the closed tab
    EXPECT_EQ(menu->GetHoveredItem(), -1);
}

// --- the game page --------------------------------------------------------------------------------------

TEST_F(MenuTest, EveryMachineButtonStartsItsGameAndClosesAtOnce) {
    // Indexed by button number. The ids are in the order of the pictures on the page and not
    // sorted, so a new machine must go in at its button's position.
    const int machines[] = {276, 260, 262, 263, 264, 277, 265, 267, 268, 280, 269,
                            278, 270, 271, 272, 289, 275, 274, 283, 284, 285, 279};
    for (int button = 0; button < Menu::FirstVideoPokerButton; ++button) {
        Make();
        OpenPage(Menu::ItemGames);
        ASSERT_EQ(menu->GetState(), Menu::MenuGames);
        // Make() leaves the host's list alone, so without this the event of the previous button
        // would still be in it.
        host.events.clear();
        const int release = Starts(Menu::SoundRelease);
        EXPECT_TRUE(ClickAt(Menu::GetGameButtonRectPixels(button)));
        EXPECT_EQ(host.events, (std::vector<PostedEvent>{{GameEventSwitchGame, machines[button], 0}})) << button;
        EXPECT_EQ(menu->GetState(), Menu::MenuClosed) << button;
        EXPECT_EQ(Starts(Menu::SoundRelease), release + 1);
        // Starting a game goes straight to MenuClosed without passing through MenuClosing.
        EXPECT_EQ(Starts(Menu::SoundMenuUp), 0); // no closing movie
        EXPECT_FALSE(menu->GetClosingMovie()->IsPlaying());
    }
}

TEST_F(MenuTest, VideoPokerButtonsStoreTheirVariantThenStartVideoPoker) {
    // The last two are swapped against the button order: button 26 stores 5 and button 27 stores
    // 4.
    const int variants[] = {0, 1, 2, 3, 5, 4};
    for (int button = Menu::FirstVideoPokerButton; button <= Menu::LastVideoPokerButton; ++button) {
        Make();
        // 9 is not among the expected variants, so a button that stores nothing is caught, the one
        // for variant 0 included.
        GetSettings()->videoPokerVariant = 9;
        OpenPage(Menu::ItemGames);
        host.events.clear();
        ClickAt(Menu::GetGameButtonRectPixels(button));
        EXPECT_EQ(GetSettings()->videoPokerVariant, variants[button - Menu::FirstVideoPokerButton]) << button;
        EXPECT_EQ(host.events, (std::vector<PostedEvent>{{GameEventSwitchGame, GameIdVideoPoker, 0}}));
        EXPECT_EQ(menu->GetState(), Menu::MenuClosed);
    }
}

TEST_F(MenuTest, LockedMachinesDoNothingSilentlyAndShowLockMarks) {
    Make(); // no statistics manager and no record: everything locked
    OpenPage(Menu::ItemGames);
    Frame();
    const std::vector<QuadScreenRect> marks = QuadsOf(Menu::LockTexture);
    // The marks come in lock order, so mark 0 belongs to FirstLockButton, mark 1 to the button
    // after it, and so on.
    ASSERT_EQ(marks.size(), 4u);
    for (int lock = 0; lock < Menu::LockCount; ++lock)
        ExpectCentredAt(marks[static_cast<size_t>(lock)],
                        CentreOf(Menu::GetGameButtonRectPixels(Menu::FirstLockButton + lock)));
    for (int lock = 0; lock < Menu::LockCount; ++lock) {
        const std::vector<int> sounds = AllStarts();
        MoveTo(Menu::GetGameButtonRectPixels(Menu::FirstLockButton + lock));
        // Both calls return true: a locked button swallows the click although it makes no sound,
        // posts no event and leaves the page open.
        EXPECT_TRUE(Press());
        EXPECT_TRUE(Release());
        EXPECT_EQ(AllStarts(), sounds) << lock;
        EXPECT_TRUE(host.events.empty());
        EXPECT_EQ(menu->GetState(), Menu::MenuGames);
    }
}

TEST_F(MenuTest, ThePrizeVaultRecordUnlocksMachinesWhenThePageOpens) {
    StatsManager stats(nullptr, "Ulmarch");
    // One byte per locked machine, and any value but zero unlocks, which the 7 checks. Machines 0
    // and 2 open while 1 and 3 stay locked.
    WritePrizeVaultUnlocks(stats, {1, 0, 7, 0});
    Make();
    EXPECT_FALSE(menu->IsMachineUnlocked(0)); // read when the page opens, not before
    OpenPage(Menu::ItemGames);
    EXPECT_TRUE(menu->IsMachineUnlocked(0));
    EXPECT_FALSE(menu->IsMachineUnlocked(1));
    EXPECT_TRUE(menu->IsMachineUnlocked(2));
    EXPECT_FALSE(menu->IsMachineUnlocked(3));
    Frame();
    const std::vector<QuadScreenRect> marks = QuadsOf(Menu::LockTexture);
    ASSERT_EQ(marks.size(), 2u);
    // The locked buttons begin at 28, so locks 1 and 3 are buttons 29 and 31. Button 30, clicked
    // below, is lock 2 and starts game 281.
    ExpectCentredAt(marks[0], CentreOf(Menu::GetGameButtonRectPixels(29)));
    ExpectCentredAt(marks[1], CentreOf(Menu::GetGameButtonRectPixels(31)));
    ClickAt(Menu::GetGameButtonRectPixels(30));
    EXPECT_EQ(host.events, (std::vector<PostedEvent>{{GameEventSwitchGame, 281, 0}}));

    // A flag set by the lobby is replaced by the record at the next opening.
    menu->SetMachineUnlocked(1, true);
    EXPECT_TRUE(menu->IsMachineUnlocked(1));
    // Indices run from 0 to 3. A larger one must neither write past the flags nor read back as
    // unlocked.
    menu->SetMachineUnlocked(7, true); // ignored
    EXPECT_FALSE(menu->IsMachineUnlocked(7));
    OpenPage(Menu::ItemGames);
    EXPECT_FALSE(menu->IsMachineUnlocked(1));
}

TEST_F(MenuTest, TheDeveloperMarkerOpensAllFourMachines) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Make(). The flag is expected to be set as soon as the menu is built.
    std::ofstream(root.Path("HXJ962.bin")) << "x";
    Make();
    EXPECT_TRUE(menu->HasDeveloperUnlock());
    // One menu serves all four rounds, because starting a game closes it and leaves the tab ready
    // for the next. No prize record exists here, so the marker alone opens the machines.
    for (int lock = 0; lock < Menu::LockCount; ++lock) {
        OpenPage(Menu::ItemGames);
        Frame();
        EXPECT_EQ(Quads(Menu::LockTexture), 0);
        host.events.clear();
        const int press = Starts(Menu::SoundPress);
        ClickAt(Menu::GetGameButtonRectPixels(Menu::FirstLockButton + lock));
        EXPECT_EQ(Starts(Menu::SoundPress), press + 1);
        EXPECT_EQ(host.events, (std::vector<PostedEvent>{{GameEventSwitchGame, Menu::GetLockedGameId(lock), 0}}));
        EXPECT_EQ(menu->GetState(), Menu::MenuClosed);
    }
}

TEST_F(MenuTest, GamePageCloseButtonAndHover) {
    Make();
    OpenPage(Menu::ItemGames);
    const int before = Starts(Menu::SoundMouseOver);
    MoveTo(Menu::GetGameButtonRectPixels(13));
    Frame();
    EXPECT_EQ(menu->GetHoveredButton(), 13);
    EXPECT_EQ(Starts(Menu::SoundMouseOver), before + 1);
    ASSERT_EQ(Quads(Menu::GetGameButtonHighlightTexture(13)), 1);
    ExpectCentredAt(QuadsOf(Menu::GetGameButtonHighlightTexture(13))[0], CentreOf(Menu::GetGameButtonRectPixels(13)));
    // The panel stays behind the game page with its games item lit, as a sign of which page is
    // open.
    EXPECT_EQ(Quads(Menu::GetMainItemHighlightTexture(Menu::ItemGames)), 1);
    EXPECT_EQ(Quads(Menu::GamePageTexture), 1);
    MoveToPixel({800, 700});
    Frame();
    EXPECT_EQ(menu->GetHoveredButton(), -1);
    EXPECT_EQ(Starts(Menu::SoundMouseOver), before + 1); // leaving makes no sound
    EXPECT_TRUE(ClickAt(VarnixRect{800, 700, 1, 1}));    // a miss is swallowed
    EXPECT_EQ(menu->GetState(), Menu::MenuGames);
    ClickAt(Menu::GetGameButtonRectPixels(Menu::CloseGamePageButton));
    EXPECT_EQ(menu->GetState(), Menu::MenuClosing);
    EXPECT_EQ(Starts(Menu::SoundMenuUp), 1);
    EXPECT_TRUE(host.events.empty());
}

// --- the options page -----------------------------------------------------------------------------------

TEST_F(MenuTest, OptionsPageTakesTheVolumesFromTheSettings) {
    SettingsClass* settings = GetSettings();
    settings->effectsVolume = 80;
    settings->musicVolume = 60;
    // 150 percent is held to the slider's top value of 1.0. The next frame writes the volumes
    // back, which turns the stored 150 into 100.
    settings->ambientVolume = 150; // out of range in the file
    Make();
    OpenPage(Menu::ItemOptions);
    ASSERT_EQ(menu->GetState(), Menu::MenuOptions);
    EXPECT_NEAR(menu->GetSlider(Menu::SliderEffects)->GetValue(), 0.8f, 1e-5f);
    EXPECT_NEAR(menu->GetSlider(Menu::SliderMusic)->GetValue(), 0.6f, 1e-5f);
    EXPECT_NEAR(menu->GetSlider(Menu::SliderAmbient)->GetValue(), 1.0f, 1e-5f);
    for (int s = 0; s < Menu::SliderCount; ++s)
        EXPECT_TRUE(menu->GetSlider(static_cast<Menu::MenuSlider>(s))->IsInputEnabled());
    // Music is the top row, sound effects the middle one.
    EXPECT_NEAR(menu->GetSlider(Menu::SliderMusic)->GetPuckRect().y, 127.0f / 768.0f, 1e-6f);
    EXPECT_NEAR(menu->GetSlider(Menu::SliderEffects)->GetPuckRect().y, 161.0f / 768.0f, 1e-6f);
    Frame();
    EXPECT_EQ(settings->effectsVolume, 80);
    EXPECT_EQ(settings->musicVolume, 60);
    EXPECT_EQ(settings->ambientVolume, 100);
    EXPECT_EQ(Quads(Menu::OptionsBaseTexture), 1);
    EXPECT_EQ(Quads(Menu::SliderTexture), 3);
}

// Opening the page must not move any stored volume, whatever whole percent it holds.
TEST_F(MenuTest, EveryWholeVolumeSurvivesOpeningTheOptions) {
    // Guards the way from percent to slider value and back. Values are cut to whole percents, so a
    // rounding error just below a whole number would lose one: in double precision 0.29 * 100 is
    // 28.999999999999996, which cuts to 28.
    Make();
    SettingsClass* settings = GetSettings();
    for (int percent = 0; percent <= 100; ++percent) {
        settings->effectsVolume = settings->musicVolume = settings->ambientVolume = percent;
        // Passing through the main page makes each round a fresh entry to the options page, which
        // is when the volumes are loaded into the sliders.
        menu->SetState(Menu::MenuMain);
        menu->SetState(Menu::MenuOptions);
        Frame();
        EXPECT_EQ(settings->effectsVolume, percent);
        EXPECT_EQ(settings->musicVolume, percent);
        EXPECT_EQ(settings->ambientVolume, percent);
    }
}

TEST_F(MenuTest, SliderValuesBecomeWholePercents) {
    Make();
    OpenPage(Menu::ItemOptions);
    SettingsClass* settings = GetSettings();
    VarnixSliderControl* music = menu->GetSlider(Menu::SliderMusic);
    struct Case {
        float value;
        int percent;
    } cases[] = {{0.999f, 99}, {0.551f, 55}, {0.559f, 55}, {0.56f, 56}, {0.0f, 0}, {1.0f, 100}, {0.004f, 0}};
    for (const Case& c : cases) {
        music->SetValue(c.value, true);
        Frame();
        EXPECT_EQ(settings->musicVolume, c.percent) << c.value;
    }
    EXPECT_EQ(settings->effectsVolume, 80); // the others are left alone
    EXPECT_EQ(settings->ambientVolume, 80);
}

TEST_F(MenuTest, DraggingAPuckChangesItsVolume) {
    Make();
    OpenPage(Menu::ItemOptions);
    VarnixSliderControl* effects = menu->GetSlider(Menu::SliderEffects);
    // The puck's travel is 141 pixels, since 0.8 of it is 112.8. Twenty percent is 28.2 pixels, so
    // the mouse has to move left by 112.8 - 28.2 = 84.6.
    const VarnixRect puck = SliderPuckRect(*effects);
    SetMousePosition(puck.x + puck.width / 2.0f, puck.y + puck.height / 2.0f);
    EXPECT_TRUE(Press()); // the slider takes it
    EXPECT_TRUE(effects->IsDragging());
    // 0.8 of the way is 112.8 pixels in; pull the puck back to 28.2 pixels (20 percent).
    SetMousePosition(puck.x + puck.width / 2.0f - 84.6f / 1024.0f, puck.y + puck.height / 2.0f);
    // The drag takes effect in the frame's Update(), which moves the puck to the mouse and then
    // stores the new percentage.
    Frame();
    EXPECT_EQ(GetSettings()->effectsVolume, 20);
    EXPECT_TRUE(Release());
    EXPECT_FALSE(effects->IsDragging());
    EXPECT_EQ(menu->GetState(), Menu::MenuOptions);
    EXPECT_FALSE(Platform::FileExists(SettingsClass::GetFileName("Ulmarch", -1))); // memory only
}

TEST_F(MenuTest, TogglesFlipTheSettingsAndTheMusicPlayer) {
    const fs::path music = root.Path("music");
    fs::create_directories(music);
    ASSERT_TRUE(WriteToneWav((music / "track.mp3").string(), 22050, 0.05));
    // The player is built after the track and the file naming its folder exist, so that it has
    // something to play.
    std::ofstream(root.Path("UlmarchMP3Directory.txt")) << music.string();
    MP3PlayerClass player(nullptr, "Ulmarch", nullptr);
    // Shown and playing before the menu opens, so that switching it off has a visible effect on
    // both.
    player.SetVisible(true);
    player.Play();
    ASSERT_TRUE(player.IsPlaying());

    Make();
    OpenPage(Menu::ItemOptions);
    SettingsClass* settings = GetSettings();
    Frame();
    ASSERT_EQ(Quads(Menu::Mp3MarkTexture), 1);
    ExpectCentredAt(QuadsOf(Menu::Mp3MarkTexture)[0], Menu::Mp3MarkCentre);
    ASSERT_EQ(Quads(Menu::ReelSpinMarkTexture), 1);
    ExpectCentredAt(QuadsOf(Menu::ReelSpinMarkTexture)[0], Menu::ReelSpinMarkCentre);

    const int press = Starts(Menu::SoundPress);
    EXPECT_TRUE(ClickAt(Menu::Mp3ToggleRect));
    EXPECT_EQ(Starts(Menu::SoundPress), press + 1);
    // The toggle changes the setting and the running player together: off stops and hides it, and
    // on plays and shows it again.
    EXPECT_FALSE(settings->mp3PlayerOn);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(player.IsStopped());
    EXPECT_FALSE(player.IsShown());
    Frame();
    EXPECT_EQ(Quads(Menu::Mp3MarkTexture), 0);

    ClickAt(Menu::Mp3ToggleRect);
    EXPECT_TRUE(settings->mp3PlayerOn);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.IsShown());

    ClickAt(Menu::ReelSpinToggleRect);
    EXPECT_FALSE(settings->reelSpinSoundOn);
    EXPECT_TRUE(settings->mp3PlayerOn);
    Frame();
    EXPECT_EQ(Quads(Menu::ReelSpinMarkTexture), 0);
    ClickAt(Menu::ReelSpinToggleRect);
    EXPECT_TRUE(settings->reelSpinSoundOn);

    // The seat-frame rows are art only.
    const bool a = settings->seatFrameOptionA, b = settings->seatFrameOptionB;
    ClickAt(Menu::SpareToggleRects[0]);
    ClickAt(Menu::SpareToggleRects[1]);
    EXPECT_EQ(settings->seatFrameOptionA, a);
    EXPECT_EQ(settings->seatFrameOptionB, b);
    EXPECT_EQ(menu->GetState(), Menu::MenuOptions);
    EXPECT_FALSE(Platform::FileExists(SettingsClass::GetFileName("Ulmarch", -1)));
    // The player is a local of this test and would be destroyed before TearDown() drops the menu,
    // so the menu is dropped here.
    menu.reset(); // before the player
}

// Closing from this page must also switch the sliders off, or they could still take the mouse on
// pages where they are not drawn.
TEST_F(MenuTest, OptionsCloseHoversAndClosesTheSliders) {
    Make();
    OpenPage(Menu::ItemOptions);
    const int before = Starts(Menu::SoundMouseOver);
    MoveTo(Menu::OptionsCloseRect);
    Frame();
    Frame();
    EXPECT_TRUE(menu->IsOptionsCloseHovered());
    EXPECT_EQ(Starts(Menu::SoundMouseOver), before + 1);
    ASSERT_EQ(Quads(Menu::OptionsCloseTexture), 1);
    ExpectCentredAt(QuadsOf(Menu::OptionsCloseTexture)[0], Menu::OptionsCloseHighlightCentre);
    Press();
    Release();
    EXPECT_EQ(menu->GetState(), Menu::MenuClosing);
    for (int s = 0; s < Menu::SliderCount; ++s)
        EXPECT_FALSE(menu->GetSlider(static_cast<Menu::MenuSlider>(s))->IsInputEnabled());
}

// --- the exit pop-up ------------------------------------------------------------------------------------

TEST_F(MenuTest, ExitQuitsAndTheStateStays) {
    // The button only posts the quit event. The menu stays on the pop-up, since ending the program
    // is up to the host, and this host just records.
    Make();
    OpenPage(Menu::ItemExit);
    ASSERT_EQ(menu->GetState(), Menu::MenuExitPopup);
    EXPECT_TRUE(ClickAt(Menu::PopupExitRect));
    EXPECT_EQ(host.events, (std::vector<PostedEvent>{{GameEventQuit, 0, 0}}));
    EXPECT_EQ(menu->GetState(), Menu::MenuExitPopup);
}

// Counterpart of the next test: a pop-up reached through the panel closes with the movie and its
// sound and posts no events.
TEST_F(MenuTest, CancelFromThePanelPlaysTheClosingMovie) {
    Make();
    OpenPage(Menu::ItemExit);
    Frame();
    EXPECT_EQ(Quads(Menu::PanelTexture), 1); // opened from the panel: the panel stays behind it
    EXPECT_EQ(Quads(Menu::PopupBaseTexture), 1);
    ClickAt(Menu::PopupCancelRect);
    EXPECT_EQ(menu->GetState(), Menu::MenuClosing);
    EXPECT_EQ(Starts(Menu::SoundMenuUp), 1);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(MenuTest, CancelInAPopupOpenedByAScreenHidesTheMenuAgain) {
    Make();
    // The argument true marks the pop-up as opened by a screen. The menu remembers this to leave
    // out the panel and to choose how cancel ends.
    menu->OpenExitPopup(true);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(menu->IsExitPopupFromScreen());
    MoveTo(Menu::PopupCancelRect);
    Frame();
    EXPECT_EQ(Quads(Menu::PanelTexture), 0);
    // A hovered button swaps its plain picture for the highlighted one and does not draw both; the
    // exit button, which is not hovered, keeps its plain one.
    EXPECT_EQ(Quads(Menu::PopupCancelHighlightTexture), 1);
    EXPECT_EQ(Quads(Menu::PopupCancelTexture), 0);
    EXPECT_EQ(Quads(Menu::PopupExitTexture), 1);
    ExpectCentredAt(QuadsOf(Menu::PopupExitTexture)[0], Menu::PopupExitCentre);
    EXPECT_TRUE(menu->IsPopupCancelHovered());
    Press();
    Release();
    EXPECT_EQ(menu->GetState(), Menu::MenuClosed);
    EXPECT_FALSE(menu->IsExitPopupFromScreen());
    // A zero argument switches off: first the menu's input, then its display. The menu closes at
    // once, as there is no panel to slide away.
    EXPECT_EQ(host.events, (std::vector<PostedEvent>{{GameEventEnableMenu, 0, 0}, {GameEventShowMenu, 0, 0}}));
    EXPECT_EQ(Starts(Menu::SoundMenuUp), 0);
}

// --- keys, visibility and input ------------------------------------------------------------------------

TEST_F(MenuTest, KeysAreSwallowedOnlyByAnOpenPage) {
    // Keys are taken on the main, games and options pages. In the closed, moving and pop-up
    // states, and whenever input is disabled, they are passed on.
    Make();
    EXPECT_FALSE(menu->KeyPressed(Key()));
    ClickAt(Menu::TabRect);
    EXPECT_FALSE(menu->KeyPressed(Key())); // moving
    RunWhile(Menu::MenuOpening);
    EXPECT_TRUE(menu->KeyPressed(Key()));
    EXPECT_TRUE(menu->KeyReleased(Key()));
    ClickAt(MainItemRect(Menu::ItemGames));
    EXPECT_TRUE(menu->KeyPressed(Key()));
    menu->SetState(Menu::MenuOptions);
    EXPECT_TRUE(menu->KeyReleased(Key()));
    menu->SetInputEnabled(false);
    EXPECT_FALSE(menu->KeyPressed(Key()));
    menu->SetInputEnabled(true);
    menu->SetState(Menu::MenuExitPopup);
    EXPECT_FALSE(menu->KeyPressed(Key()));
    menu->SetState(Menu::MenuClosing);
    EXPECT_FALSE(menu->KeyReleased(Key()));
}

TEST_F(MenuTest, AHiddenMenuDrawsNothingButKeepsUpdating) {
    FakeViewer viewer;
    viewer.counts = {{261, 25}};
    Make();
    menu->SetAchievementsViewer(&viewer);
    ClickAt(Menu::TabRect);
    // Hidden while the opening movie runs. Hiding stops the drawing, while Update() must still
    // carry the state on to MenuMain.
    menu->SetVisible(false);
    EXPECT_FALSE(menu->IsVisible());
    RunWhile(Menu::MenuOpening);
    EXPECT_EQ(menu->GetState(), Menu::MenuMain); // the movie went on
    EXPECT_TRUE(draw.GetQuads().empty());
    menu->SetState(Menu::MenuClosing);
    RunWhile(Menu::MenuClosing);
    MoveToPixel({500, 500});
    Frame();
    EXPECT_TRUE(menu->GetAchievementsButton()->IsVisible()); // the tab was updated
    EXPECT_TRUE(draw.GetQuads().empty());
    menu->SetVisible(true);
    Frame();
    EXPECT_EQ(Quads(Menu::AchievementsTab25Texture), 1);
    EXPECT_EQ(Quads(Menu::AchievementsButtonTexture), 1);
}

// While a movie runs the menu has nothing to click, so both handlers return false and the click is
// free for the screen behind it.
TEST_F(MenuTest, PressesAndReleasesWhileMovingAreLeftToTheScreens) {
    Make();
    ClickAt(Menu::TabRect);
    MoveToPixel({500, 500});
    EXPECT_FALSE(Press());
    EXPECT_FALSE(Release());
    RunWhile(Menu::MenuOpening);
    menu->SetState(Menu::MenuClosing);
    EXPECT_FALSE(Press());
    EXPECT_FALSE(Release());
    EXPECT_EQ(menu->GetState(), Menu::MenuClosing);
}

// --- the achievements tab -------------------------------------------------------------------------------

TEST_F(MenuTest, TheAchievementsTabFollowsTheCurrentGame) {
    FakeViewer viewer;
    // The number of achievements picks the picture: 25 and 5 have their own, and other numbers use
    // the one for 10, as game 264 with its 7 shows.
    viewer.counts = {{261, 25}, {262, 5}, {263, 10}, {264, 7}};
    AchievementStore store;
    store.SetProfileFolder("Ulmarch");
    // Two different achievements of game 262, so its count reads "2" and the other games read "0".
    // The store is not handed to the menu, which has to find it by itself.
    store.Award(-1, 262, 0);
    store.Award(-1, 262, 3);
    Make();
    menu->SetAchievementsViewer(&viewer);
    // The tab is updated only while the mouse is off the menu tab, so the mouse is parked
    // elsewhere for all rows.
    MoveToPixel({500, 500});

    struct Case {
        int game;
        bool shown;
        const char* image;
        const char* count;
    } cases[] = {
        {261, true, Menu::AchievementsTab25Texture, "0"}, {262, true, Menu::AchievementsTab5Texture, "2"},
        {263, true, Menu::AchievementsTab10Texture, "0"}, {264, true, Menu::AchievementsTab10Texture, "0"},
        {0, false, Menu::AchievementsTab10Texture, "0"},  {261, true, Menu::AchievementsTab25Texture, "0"},
    };
    for (const Case& c : cases) {
        gameId = c.game;
        Frame();
        EXPECT_EQ(menu->GetAchievementsButton()->IsVisible(), c.shown) << c.game;
        EXPECT_EQ(menu->GetAchievementsButton()->IsActive(), c.shown) << c.game;
        EXPECT_EQ(menu->GetAchievementsTabImage().GetTextureName(), c.image) << c.game;
        EXPECT_FLOAT_EQ(menu->GetAchievementsTabImage().GetAlpha(), c.shown ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(menu->GetAchievementsCountImage().GetAlpha(), c.shown ? 1.0f : 0.0f);
        EXPECT_EQ(menu->GetAchievementsCountText()->GetText(), c.count) << c.game;
        EXPECT_EQ(Quads(c.image), c.shown ? 1 : 0) << c.game;
    }
    // The intro is offered each time the tab appears: at first, and after game 0 hid it.
    EXPECT_EQ(viewer.intros, (std::vector<int>{261, 261}));
    Frame();
    ASSERT_EQ(Quads(Menu::AchievementsTab25Texture), 1);
    ExpectCentredAt(QuadsOf(Menu::AchievementsTab25Texture)[0], Menu::AchievementsTabImageCentre);
}

TEST_F(MenuTest, TheTabChangesOnlyWhileThePanelIsClosedAndTheMouseIsOffTheTab) {
    FakeViewer viewer;
    viewer.counts = {{261, 25}};
    Make();
    menu->SetAchievementsViewer(&viewer);
    MoveTo(Menu::TabRect);
    Frame();
    EXPECT_FALSE(menu->GetAchievementsButton()->IsVisible());
    MoveToPixel({500, 500});
    Frame();
    EXPECT_TRUE(menu->GetAchievementsButton()->IsVisible());

    // The game now has no achievements, yet the tab must stay as it was while the mouse is on the
    // menu tab or the panel is open, so it does not change under the player's hand.
    gameId = 5; // no achievements
    MoveTo(Menu::TabRect);
    Frame();
    EXPECT_TRUE(menu->GetAchievementsButton()->IsVisible());
    OpenPanel();
    MoveToPixel({500, 500});
    Frame();
    EXPECT_TRUE(menu->GetAchievementsButton()->IsVisible());
    menu->SetState(Menu::MenuClosing);
    RunWhile(Menu::MenuClosing);
    // With the panel closed and the mouse away, the next frame's update may at last hide the tab.
    Frame();
    EXPECT_FALSE(menu->GetAchievementsButton()->IsVisible());
}

TEST_F(MenuTest, ClickingTheAchievementsTabOpensTheViewer) {
    FakeViewer viewer;
    viewer.counts = {{261, 25}};
    Make();
    menu->SetAchievementsViewer(&viewer);
    MoveToPixel({500, 500});
    Frame();
    ASSERT_TRUE(menu->GetAchievementsButton()->IsVisible());
    MoveTo(Menu::AchievementsButtonHitRect);
    // Lets the button see the mouse before the press.
    Frame();
    EXPECT_TRUE(Press());
    EXPECT_TRUE(Release());
    EXPECT_EQ(viewer.opened, (std::vector<std::pair<bool, int>>{{true, 261}}));
    EXPECT_EQ(menu->GetState(), Menu::MenuClosed);

    // A click on the hidden tab does nothing.
    gameId = 5;
    // The mouse goes away first so that the change to game 5 is taken up and the tab hides; then
    // it returns to the same spot for the click.
    MoveToPixel({500, 500});
    Frame();
    MoveTo(Menu::AchievementsButtonHitRect);
    Frame();
    EXPECT_FALSE(Press());
    EXPECT_FALSE(Release());
    EXPECT_EQ(viewer.opened.size(), 1u);
}

// --- in the shell ---------------------------------------------------------------------------------------

namespace {

// The least a screen needs to run in the shell: a fixed game id, 263, which the test looks for in
// the menu, and a load progress of 100.
class ShellScreen : public VarnixGameClass {
public:
    explicit ShellScreen(VarnixGameEventListener* host) : VarnixGameClass(host, nullptr, nullptr, nullptr) {}
    int32_t GetGameId() override { return 263; }
    int32_t GetLoadProgress() override { return 100; }
};

} // namespace

// Uses the fixture's surroundings but never calls Make(), so the menu here is the one the shell
// owns. The pointer to it is good until ShutDown().
TEST_F(MenuTest, TheShellCreatesTheMenusHiddenAndAsksThemWhetherTheyAreOpen) {
    GameShell shell(nullptr, nullptr, nullptr);
    shell.StartUp([&] { return std::make_unique<ShellScreen>(&shell); });
    Menu* shellMenu = Menu::GetInstance();
    ASSERT_NE(shellMenu, nullptr);
    // Every manager hears an event before the screen: the prize pick, the achievements viewer, the
    // menus, the music player, the statistics, the downloads menu, then the screen.
    ASSERT_EQ(shell.GetListeners().size(), 7u);
    // Position in the list is the order in which listeners hear an event, so a manager added to
    // the shell has to be placed on purpose and this list changed with it.
    EXPECT_EQ(shell.GetListeners()[0], shell.GetPrizePick());
    EXPECT_NE(dynamic_cast<AchievementsViewer*>(shell.GetListeners()[1]), nullptr);
    EXPECT_EQ(shell.GetListeners()[2], shellMenu);
    EXPECT_NE(dynamic_cast<MP3PlayerClass*>(shell.GetListeners()[3]), nullptr);
    EXPECT_EQ(shell.GetListeners()[4], GetStatsManager());
    EXPECT_NE(dynamic_cast<SinglePlayerDownloadsMenu*>(shell.GetListeners()[5]), nullptr);
    auto* screen = dynamic_cast<VarnixGameClass*>(shell.GetListeners()[6]);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetGameId(), 263);
    // The shell's menu starts out of sight and without input. It stays so until the show and
    // enable events arrive with a 1.
    EXPECT_FALSE(shellMenu->IsVisible());
    EXPECT_FALSE(shellMenu->IsInputEnabled());
    EXPECT_EQ(shellMenu->GetCurrentGameId(), 263);
    EXPECT_FALSE(shell.IsMenuOpen());
    // The pop-up counts as an open menu although the menu is still hidden, so the shell's answer
    // follows the menu's state and not its visibility.
    shellMenu->OpenExitPopup(false);
    EXPECT_TRUE(shell.IsMenuOpen());
    shell.onGameEvent(GameEventShowMenu, 1, 0);
    shell.onGameEvent(GameEventEnableMenu, 1, 0);
    EXPECT_TRUE(shellMenu->IsVisible());
    EXPECT_TRUE(shellMenu->IsInputEnabled());
    shell.FrameStarted(0.016f);
    EXPECT_GE(draw.CountQuads(Menu::PopupBaseTexture), 1); // drawn by the shell's frame
    shell.ShutDown();
    EXPECT_EQ(Menu::GetInstance(), nullptr);
}
