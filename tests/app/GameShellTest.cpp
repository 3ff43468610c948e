/*
 * Drives a GameShell by hand, one frame or input event at a time, and checks what it does to its
 * current screen and in which order. Probe screens write each call they get into the shared
 * g_journal, which a test clears just before the step of interest and then compares as a list. A
 * switch is asked for with a game event and carried out during a later frame, when GameFactory
 * builds the next screen from the probes the fixture registered. Clock, sound, cursor and movie
 * decoding go through Platform test hooks that the fixture sets and puts back around each test.
 */
#include "app/GameShell.h"

#include "app/DisplayFlags.h"
#include "app/GameFactory.h"
#include "app/OpeningMovieGameClass.h"
#include "app/PlaceholderScreen.h"
#include "app/PlayerRoster.h"
#include "app/SinglePlayerUlmarchMenu.h"
#include "avatar/AvatarTextureWorker.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/CharacterRegistry.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/FileSkinImageSource.h"
#include "avatar/PlainLookFiles.h"
#include "avatar/SkinCache.h"
#include "engine/GameIds.h"
#include "engine/MouseCursor.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixGUIControl.h"
#include "engine/VarnixGameClass.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/MovieDecoder.h"
#include "platform/Threads.h"
#include "platform/TestSoundDevice.h"
#include "progress/PrizeVaultPick10Class.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One list for all screens, because the order between the old screen and the new one matters. It
// is global so that entries written by a destructor outlive the screen.
std::vector<std::string> g_journal;

// A screen that writes what the shell does to it into the journal.
class ProbeScreen : public VarnixGameClass {
public:
    ProbeScreen(int32_t id, VarnixGameEventListener* host, int loadSteps = 0)
        : VarnixGameClass(host, nullptr, nullptr, nullptr), id_(id), loadSteps_(loadSteps) {}
    // Name() is not virtual and id_ still exists in the destructor body, so the entry carries the
    // right id.
    ~ProbeScreen() override { g_journal.push_back(Name() + ".delete"); }
    int32_t GetGameId() override { return id_; }
    void Create() override {
        VarnixGameClass::Create();
        g_journal.push_back(Name() + ".create");
        if (switchFromCreate)
            PostGameEvent(GameEventSwitchGame, switchFromCreate, 0);
    }
    void LoadSounds() override { g_journal.push_back(Name() + ".sounds"); }
    // Each remaining step takes 20 off: with 2 steps progress reads 60, then 80 after one LoadStep
    // and 100 after the second. Zero or fewer steps means loaded from the start.
    int32_t GetLoadProgress() override { return loadSteps_ <= 0 ? 100 : 100 - 20 * loadSteps_; }
    void LoadStep() override {
        g_journal.push_back(Name() + ".step");
        --loadSteps_;
    }
    void UpdateFrame(float) override { g_journal.push_back(Name() + ".update"); }
    void Draw() override { g_journal.push_back(Name() + ".draw"); }
    void PrepareToLeave() override { g_journal.push_back(Name() + ".leave"); }
    void Shutdown() override { g_journal.push_back(Name() + ".shutdown"); }
    bool KeyPressed(const OIS::KeyEvent&) override {
        g_journal.push_back(Name() + ".key");
        return true;
    }
    std::string Name() const { return "screen" + std::to_string(id_); }

    // Static because GameFactory builds the screen, so a test has no object to set it on
    // beforehand. 0 means no request, and SetUp resets it.
    static inline int32_t switchFromCreate = 0;

private:
    int32_t id_;
    int loadSteps_;
};

// A first screen that, like the opening movie, hides the cursor from its constructor; unlike the
// movie it asks for the menus, so a test can see whether the request reached them.
class CursorHidingScreen : public ProbeScreen {
public:
    explicit CursorHidingScreen(VarnixGameEventListener* host) : ProbeScreen(261, host) {
        // If the cursor did not exist yet, this request would be lost without a sign; the tests
        // notice that by finding the cursor still visible.
        if (MouseCursor* cursor = GetMouseCursor()) cursor->SetVisible(false);
        PostGameEvent(GameEventShowMenu, 1, 0);
        PostGameEvent(GameEventEnableMenu, 1, 0);
    }
};

// Takes every key (stands in for a pop-up that handles input).
class KeyTaker : public VarnixInputListener {
public:
    // Returning true marks the key as taken, which keeps it from the listeners further down the
    // list.
    bool KeyPressed(const OIS::KeyEvent&) override {
        g_journal.push_back("taker.key");
        return true;
    }
};

class GameShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal.clear();
        ProbeScreen::switchFromCreate = 0;
        // From here time moves only through AdvanceTestClock, so limits can be tested to the
        // millisecond.
        Platform::SetTestClock(50000);
        oldSink = Platform::SetLogSink([](const std::string&) {});
        StartAudioOn(std::make_unique<Platform::TestSoundDevice>());
        // The id is captured by value, since the creator runs long after this loop has ended.
        for (int id : {1, 2, 261, 88})
            GameFactory::Register(id, [id](VarnixGameEventListener* host, Ogre::SceneManager*, OIS::Keyboard*,
                                           OIS::Mouse*) { return std::make_unique<ProbeScreen>(id, host); });
        SetMousePosition(0.5f, 0.5f);
    }
    void TearDown() override {
        // Comes first, so that the screen is shut down while the audio, the clock and the log sink
        // of the test are still in place. A test may have called it already, so it has to bear a
        // second call.
        shell.ShutDown();
        Platform::SetMovieDecoderFactory(nullptr);
        Platform::TakeShownMessageBoxes();
        for (int id : {1, 2, 261, 88})
            GameFactory::Unregister(id);
        StopAudio();
        Platform::SetSystemCursorVisible(true);
        Platform::SetLogSink(oldSink);
        Platform::ClearTestClock();
        SetMousePosition(0.0f, 0.0f);
    }
    // The 0.016 seconds are only passed to the shell; the test clock does not move with them.
    void Frame() {
        shell.FrameStarted(0.016f);
        shell.FrameEnded();
    }
    ProbeScreen* Current() { return static_cast<ProbeScreen*>(shell.GetCurrentScreen()); }

    // The order of the members matters: the shell is last and so destroyed first, while the draw
    // manager and the game root still exist.
    TempGameRoot root;
    RecordingDrawManager draw;
    Platform::LogSink oldSink;
    GameShell shell{nullptr, nullptr, nullptr};
};

OIS::KeyEvent Key() { return OIS::KeyEvent(nullptr, OIS::KC_A, 'a'); }

// The shell as the frame listener runs it: every mouse event carries where the pointer was, in
// pixels of a 1000 x 500 window.
class WindowShell : public GameShell {
public:
    WindowShell() : GameShell(nullptr, nullptr, nullptr) {}

protected:
    // Pixel 500,250 becomes 0.50,0.50. The position comes from the event itself, not from the last
    // move, which is what the press and release test relies on.
    bool PointerPositionOf(const OIS::MouseEvent& e, float& x, float& y) override {
        x = static_cast<float>(e.state.X.abs) / 1000.0f;
        y = static_cast<float>(e.state.Y.abs) / 500.0f;
        return true;
    }
};

// A screen with one button (hit area x 0.4..0.6, y 0.4..0.6) that notes every move it sees and
// every click of the button, with the pointer position of the moment. It passes for the cashier,
// whose lack of achievements keeps the achievements intro (which takes all input) away.
class ButtonScreen : public ProbeScreen {
public:
    explicit ButtonScreen(VarnixGameEventListener* host) : ProbeScreen(2, host) {
        // The rectangles hold left, top, width and height, so 0.4 with 0.2 reaches to 0.6.
        button_.Setup("PlayButton", VarnixRect{0.4f, 0.4f, 0.2f, 0.2f}, VarnixRect{0.4f, 0.4f, 0.2f, 0.2f},
                      "play_n.png", "play_o.png", "play_c.png", "play_d.png");
        // The lambda captures nothing, so the screen travels as the self pointer and is cast back.
        // Other button events are ignored.
        button_.SetCallback(this, [](void* self, GUIEvent event) {
            if (event.eventCode == GUIEventClicked) static_cast<ButtonScreen*>(self)->Note("click");
        });
        AddChild(&button_);
    }
    bool MouseMoved(const OIS::MouseEvent& e) override {
        Note("move");
        // Passed on to the base class so that noting the move does not replace the normal
        // handling.
        return ProbeScreen::MouseMoved(e);
    }
    void Note(const std::string& what) {
        // Reads the shared pointer position rather than the event, so the journal shows what the
        // shell had set at that moment.
        const VarnixPoint at = GetMousePosition();
        char where[32];
        std::snprintf(where, sizeof(where), " %.2f,%.2f", at.x, at.y);
        g_journal.push_back(what + where);
    }

private:
    VarnixButton button_;
};

// A mouse event with the pointer at a pixel of the window.
OIS::MouseEvent MouseAt(OIS::MouseState& state, int x, int y) {
    // An OIS mouse event refers to its state instead of copying it, so the caller must keep the
    // state alive, and a later call changes what an earlier event shows.
    state.X.abs = x;
    state.Y.abs = y;
    return OIS::MouseEvent(nullptr, state);
}

} // namespace

TEST_F(GameShellTest, StartUpAttachesTheFirstScreenLastInTheListenerList) {
    shell.StartUp([&] { return std::make_unique<ProbeScreen>(1, &shell); });
    EXPECT_EQ(shell.GetProfileFolder(), "Ulmarch");
    ASSERT_FALSE(shell.GetListeners().empty());
    // Input goes down the list from the front, so the prize pick gets it before the screen does.
    EXPECT_EQ(shell.GetListeners().front(), shell.GetPrizePick());
    EXPECT_EQ(shell.GetListeners().back(), shell.GetCurrentScreen());
    // There are no load steps in the journal because this probe reports 100 from the start.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"screen1.create", "screen1.sounds"}));
    EXPECT_EQ(shell.GetCurrentGameId(), 1);
    EXPECT_NE(GetPlayerRoster(), nullptr);
}

TEST_F(GameShellTest, LoadingStepsOncePerFrameAndNothingElseRuns) {
    shell.StartUp([&] { return std::make_unique<ProbeScreen>(261, &shell, 2); });
    g_journal.clear();
    Platform::SetSystemCursorVisible(true);
    Frame();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"screen261.step"}));
    // No loader image has been added, so a mere attempt to load the texture also counts as the
    // loading screen being drawn.
    EXPECT_GE(draw.CountQuads(GameShell::kLoaderTexture) + draw.GetLoadAttempts(GameShell::kLoaderTexture), 1);
    EXPECT_TRUE(Platform::IsSystemCursorVisible()); // left alone while loading
    Frame(); // the last step: from here on the screen counts as loaded
    EXPECT_EQ(g_journal, (std::vector<std::string>{"screen261.step", "screen261.step"}));
    Frame();
    // The third frame is the first to update and draw. The frame that made the last step did
    // neither.
    EXPECT_EQ(g_journal.back(), "screen261.draw");
    EXPECT_EQ(g_journal[g_journal.size() - 2], "screen261.update");
}

TEST_F(GameShellTest, AScreenAlreadyLoadedSkipsTheLoadingScreen) {
    shell.StartUp([&] { return std::make_unique<ProbeScreen>(261, &shell); });
    g_journal.clear();
    Frame();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"screen261.update", "screen261.draw"}));
}

TEST_F(GameShellTest, OnlyTheLastSwitchRequestOfAFrameIsCarriedOut) {
    shell.StartUp([&] { return std::make_unique<ProbeScreen>(261, &shell); });
    shell.onGameEvent(GameEventSwitchGame, 88, 0);
    shell.onGameEvent(GameEventSwitchGame, 2, 0);
    g_journal.clear();
    Frame();
    EXPECT_EQ(shell.GetCurrentGameId(), 2);
    // The leave entry appears twice: once before the old screen's last update and draw, and again
    // right before its shutdown. The new screen is only created and given its sounds in this
    // frame; its first update waits for the next one. Nothing of screen 88 may appear.
    const std::vector<std::string> expected = {"screen261.leave",  "screen261.update", "screen261.draw",
                                               "screen261.leave",  "screen261.shutdown", "screen261.delete",
                                               "screen2.create",  "screen2.sounds"};
    EXPECT_EQ(g_journal, expected);
    EXPECT_FALSE(shell.IsSwitchPending());
    EXPECT_EQ(shell.GetListeners().back(), shell.GetCurrentScreen());
    EXPECT_EQ(draw.GetDestroyElementsCount(), 1);
}

TEST_F(GameShellTest, ARequestFromTheNewScreensCreateIsLost) {
    shell.StartUp([&] { return std::make_unique<ProbeScreen>(261, &shell); });
    // The request for 88 is posted from Create while the switch to 1 is being carried out.
    ProbeScreen::switchFromCreate = 88;
    shell.onGameEvent(GameEventSwitchGame, 1, 0);
    Frame();
    ProbeScreen::switchFromCreate = 0;
    EXPECT_EQ(shell.GetCurrentGameId(), 1);
    EXPECT_FALSE(shell.IsSwitchPending());
    // A second frame shows that the request was dropped and not merely put off.
    Frame();
    EXPECT_EQ(shell.GetCurrentGameId(), 1);
}

TEST_F(GameShellTest, UnknownIdsBecomePlaceholdersThatGoBackToTheLobby) {
    shell.StartUp([&] { return std::make_unique<ProbeScreen>(1, &shell); });
    shell.onGameEvent(GameEventSwitchGame, 264, 0); // a machine not in the game yet
    Frame();
    auto* placeholder = dynamic_cast<PlaceholderScreen*>(shell.GetCurrentScreen());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetGameId(), 264);
    EXPECT_EQ(placeholder->GetClassName(), "VideoSlotVandrix");
    // The release makes the placeholder ask for the lobby; the switch itself waits for the next
    // frame.
    shell.OnKeyReleased(Key());
    Frame();
    EXPECT_EQ(shell.GetCurrentGameId(), 1);
}

TEST_F(GameShellTest, AKeyTakenByAnEarlierListenerNeverReachesTheScreen) {
    shell.StartUp([&] { return std::make_unique<ProbeScreen>(261, &shell); });
    KeyTaker taker;
    // Listeners are appended, so the screen is taken out and added again to end up behind the
    // taker.
    shell.RemoveListener(shell.GetCurrentScreen());
    shell.AddListener(&taker);
    shell.AddListener(shell.GetCurrentScreen());
    g_journal.clear();
    shell.OnKeyPressed(Key());
    EXPECT_EQ(g_journal, (std::vector<std::string>{"taker.key"}));
    // The taker is a local that is gone before TearDown, so the shell must not keep a pointer to
    // it.
    shell.RemoveListener(&taker);
    shell.OnKeyPressed(Key());
    EXPECT_EQ(g_journal.back(), "screen261.key");
    // A null listener must be ignored: the screen is still the last entry.
    shell.AddListener(nullptr);
    EXPECT_EQ(shell.GetListeners().back(), shell.GetCurrentScreen());
}

TEST_F(GameShellTest, QuitSplashEndsAfterTenSecondsOrAtAMouseRelease) {
    shell.StartUp([&] { return std::make_unique<ProbeScreen>(261, &shell); });
    shell.onGameEvent(GameEventQuit, 0, 0);
    g_journal.clear();
    EXPECT_TRUE(shell.FrameStarted(0.016f));
    EXPECT_TRUE(g_journal.empty()); // screens are no longer updated or drawn
    EXPECT_EQ(draw.GetLoadAttempts(shell.GetSplashTexture()) + draw.CountQuads(shell.GetSplashTexture()), 1);
    shell.OnKeyPressed(Key()); // keys and moves do not end it
    OIS::MouseState ms;
    shell.OnMouseMoved(OIS::MouseEvent(nullptr, ms), 0.4f, 0.4f);
    // The limit is passed only after more than 10000 ms: at exactly 10000 the splash stays, and
    // one millisecond later FrameStarted returns false.
    Platform::AdvanceTestClock(10000);
    EXPECT_TRUE(shell.FrameStarted(0.016f));
    Platform::AdvanceTestClock(1);
    EXPECT_FALSE(shell.FrameStarted(0.016f));

    GameShell other(nullptr, nullptr, nullptr);
    // (a second shell is not started: only the quit flags are exercised)
    other.onGameEvent(GameEventQuit, 0, 0);
    // Ends the splash at once: the clock is not moved between the quit event and the check.
    other.OnMouseReleased(OIS::MouseEvent(nullptr, ms), OIS::MB_Left);
    EXPECT_TRUE(other.QuitRequested());
    EXPECT_FALSE(other.FrameStarted(0.016f));
}

TEST_F(GameShellTest, SoftwareCursorInsideTheWindowSystemCursorOutside) {
    shell.StartUp([&] { return std::make_unique<ProbeScreen>(261, &shell); });
    struct Case {
        float x, y;
        bool fullScreen;
        // The edges count as outside, so x = 0.0 and y = 1.0 both give the system cursor. In full
        // screen the position no longer matters, and even 1.5 keeps the software cursor.
        bool software;
    } cases[] = {{0.5f, 0.5f, false, true},  {0.0f, 0.5f, false, false}, {1.0f, 0.5f, false, false},
                 {0.5f, 1.0f, false, false}, {1.5f, 0.5f, false, false}, {1.5f, 0.5f, true, true}};
    for (const Case& c : cases) {
        shell.SetFullScreen(c.fullScreen);
        SetMousePosition(c.x, c.y);
        Frame();
        EXPECT_EQ(Platform::IsSystemCursorVisible(), !c.software) << c.x << "," << c.y;
        EXPECT_EQ(draw.CountQuads(GetMouseCursor()->GetTextureName()) > 0 ||
                      draw.GetLoadAttempts(GetMouseCursor()->GetTextureName()) > 0,
                  true);
    }
}

TEST_F(GameShellTest, TheFirstScreenIsMadeOnceTheCursorAndTheMenusExist) {
    // With the image present a drawn cursor would count as a quad, so the count of 0 at the end
    // means it was really not drawn.
    draw.AddImageFile(GameShell::kCursorTexture, 32, 32);
    shell.StartUp([&] { return std::make_unique<CursorHidingScreen>(&shell); });
    ASSERT_NE(GetMouseCursor(), nullptr);
    EXPECT_FALSE(GetMouseCursor()->IsVisible());
    SinglePlayerUlmarchMenu* menus = SinglePlayerUlmarchMenu::GetInstance();
    ASSERT_NE(menus, nullptr);
    // The constructor's events must have reached the menus. If StartUp set up the menus after
    // building the screen, the requests would be lost.
    EXPECT_TRUE(menus->IsVisible());
    EXPECT_TRUE(menus->IsInputEnabled());
    Frame();
    EXPECT_EQ(draw.CountQuads(GameShell::kCursorTexture), 0);
}

TEST_F(GameShellTest, NoCursorIsDrawnOverTheOpeningMovie) {
    draw.AddImageFile(GameShell::kCursorTexture, 32, 32);
    // Set before StartUp, because the movie screen is built in there.
    Platform::SetMovieDecoderFactory([] { return std::make_unique<ScriptedMovieDecoder>(75, 64, 48); });
    shell.StartUp([&] { return std::make_unique<OpeningMovieGameClass>(&shell, nullptr, nullptr, nullptr); });
    ASSERT_NE(dynamic_cast<OpeningMovieGameClass*>(shell.GetCurrentScreen()), nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        Platform::AdvanceTestClock(40);
        Frame();
        // Shows that the movie itself was drawn, so the missing cursor is not just the result of
        // an empty frame.
        ASSERT_GT(draw.CountQuads(OpeningMovieGameClass::kMovieTexture), 0) << frame;
        EXPECT_EQ(draw.CountQuads(GameShell::kCursorTexture), 0) << frame;
        EXPECT_FALSE(Platform::IsSystemCursorVisible()) << frame; // neither pointer over the window
    }
    EXPECT_FALSE(SinglePlayerUlmarchMenu::GetInstance()->IsVisible());
    EXPECT_FALSE(SinglePlayerUlmarchMenu::GetInstance()->IsInputEnabled());

    // Skipping the movie (no player yet: to the cashier) brings the cursor back.
    shell.OnKeyReleased(Key());
    Frame();
    ASSERT_EQ(shell.GetCurrentGameId(), GameIdCashier);
    // The frame before this one carried out the switch; the cursor is counted in the first full
    // frame of the cashier.
    Frame();
    EXPECT_EQ(draw.CountQuads(GameShell::kCursorTexture), 1);
}

TEST_F(GameShellTest, MenusFollowTheLobbyAndTheCashier) {
    shell.StartUp([&] { return std::make_unique<ProbeScreen>(261, &shell); });
    VarnixGUIControl menus;
    // Puts a plain control in place of the real menus so that its two flags can be read directly.
    shell.SetMenus(&menus);
    shell.onGameEvent(GameEventSwitchGame, 2, 0);
    Frame();
    EXPECT_FALSE(menus.IsVisible());
    EXPECT_FALSE(menus.IsInputEnabled());
    shell.onGameEvent(GameEventSwitchGame, 88, 0);
    // 88 must leave the menus hidden; they return only with the lobby, id 1.
    Frame();
    EXPECT_FALSE(menus.IsVisible());
    shell.onGameEvent(GameEventSwitchGame, 1, 0);
    Frame();
    EXPECT_TRUE(menus.IsVisible());
    EXPECT_TRUE(menus.IsInputEnabled());
    // The control dies with this function, so the shell has to let go of it before TearDown shuts
    // the shell down.
    shell.SetMenus(nullptr);
}

TEST_F(GameShellTest, AvatarWorkerRunsWhileTheGameRunsAndIsJoinedAtTheEnd) {
    shell.StartUp([&] { return std::make_unique<ProbeScreen>(261, &shell); });
    AvatarTextureWorker* worker = GetAvatarTextureWorker();
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(worker->IsRunning());
    ASSERT_NE(GetCharacterRegistry(), nullptr);
    ASSERT_NE(GetClothingCatalogue(), nullptr);
    // Called here so that the global accessors can be checked afterwards: each must give null once
    // the shell has ended.
    shell.ShutDown();
    EXPECT_EQ(GetAvatarTextureWorker(), nullptr);
    EXPECT_EQ(GetCharacterRegistry(), nullptr);
    EXPECT_EQ(GetClothingCatalogue(), nullptr);
    EXPECT_EQ(GetPlayerRoster(), nullptr);
}

// In the game the worker composes skins from the image files of the game root: a character's
// cache file has the colours of those files.
TEST_F(GameShellTest, TheAvatarWorkerComposesSkinsFromTheImageFilesOfTheGameRoot) {
    for (const std::string& name : PlainLook::ImageNames())
        WriteFileBytes(root.Path("Avatar/Skin/" + name), PlainLook::FileFor(name));
    const bool cacheWas = AvatarCacheEnabled;
    // The flag is global, so it is on only while StartUp sets up the worker. It is put back before
    // the first ASSERT, which could otherwise leave the test early with the flag changed.
    AvatarCacheEnabled = true;
    shell.StartUp([&] { return std::make_unique<ProbeScreen>(261, &shell); });
    AvatarCacheEnabled = cacheWas;
    AvatarTextureWorker* worker = GetAvatarTextureWorker();
    ASSERT_NE(worker, nullptr);
    ASSERT_TRUE(worker->IsCacheWriting());
    EXPECT_NE(dynamic_cast<FileSkinImageSource*>(worker->GetImageSource()), nullptr);

    static char scene;
    // The character needs a scene pointer that is not null, so it gets the address of a static
    // char. That is no scene manager, and nothing on this path may use it as one.
    Casino3DCharacter* character = GetCharacterRegistry()->FindOrCreate(
        "Mira", 1001, reinterpret_cast<Ogre::SceneManager*>(&scene), false, false, false, false);
    ASSERT_NE(character, nullptr);
    PlainLook::Dress(*character);
    worker->Enqueue(character);
    // Composing happens on the worker's thread, so the test polls until a result is waiting.
    // DrainResults then takes it over on this thread, and only after that is SkinReady checked.
    while (worker->GetWaitingResultCount() == 0)
        Platform::SleepMs(1);
    EXPECT_EQ(worker->GetIncompleteJobCount(), 0u);
    EXPECT_TRUE(worker->DrainResults());
    EXPECT_TRUE(character->SkinReady);
    const std::vector<uint8_t> cached = ReadFileBytes(root.Path("Cache/Ulmarch/" + SkinCache::GetFileName(1001, 0)));
    // Must hold before the loop reads pixels out of the buffer.
    ASSERT_EQ(cached.size(), SkinCache::FileBytes);
    for (const PlainLook::CachePoint& p : PlainLook::CachePoints())
        EXPECT_EQ(TestPng::CachedPixel(cached, p.x, p.y), p.rgb) << p.x << "," << p.y;
}

TEST_F(GameShellTest, APressAndReleaseAreJudgedWhereThePointerWasWhenTheyHappened) {
    // Within one input capture the buttons are reported before the move that came first, so the
    // press and the release carry a position the last move did not leave.
    struct Step {
        enum Kind { Move, Press, Release } kind;
        int x, y;
    };
    // A press or release away from the last known position adds a move of its own first. In the
    // first case the press at 500,250 notes "move 0.50,0.50", the release clicks there, and the
    // late move event is then noted as well. In the last case the position is already right, so no
    // move is added. A click needs both the press and the release on the button.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> journal;
    } cases[] = {
        {"moved onto the button and clicked at once",
         {{Step::Move, 100, 100}, {Step::Press, 500, 250}, {Step::Release, 500, 250}, {Step::Move, 500, 250}},
         {"move 0.10,0.20", "move 0.50,0.50", "click 0.50,0.50", "move 0.50,0.50"}},
        {"pressed on the button, moved off and released at once",
         {{Step::Move, 500, 250}, {Step::Press, 500, 250}, {Step::Release, 900, 400}},
         {"move 0.50,0.50", "move 0.90,0.80"}},
        {"pressed off the button, released on it",
         {{Step::Move, 100, 100}, {Step::Release, 100, 100}, {Step::Press, 100, 100}, {Step::Release, 500, 250}},
         {"move 0.10,0.20", "move 0.50,0.50"}},
        {"clicked where the pointer rested",
         {{Step::Move, 550, 275}, {Step::Press, 550, 275}, {Step::Release, 550, 275}},
         {"move 0.55,0.55", "click 0.55,0.55"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draw.AddTexture("play_n.png", 200, 150);
        WindowShell window;
        window.StartUp([&] { return std::make_unique<ButtonScreen>(&window); });
        window.FrameStarted(0.016f);
        // Puts the pointer in the corner, so that no case starts from the place where the last one
        // ended.
        SetMousePosition(0.0f, 0.0f);
        g_journal.clear();
        OIS::MouseState state;
        for (const Step& step : c.steps) {
            const OIS::MouseEvent e = MouseAt(state, step.x, step.y);
            if (step.kind == Step::Move)
                window.OnMouseMoved(e, static_cast<float>(step.x) / 1000.0f, static_cast<float>(step.y) / 500.0f);
            else if (step.kind == Step::Press)
                window.OnMousePressed(e, OIS::MB_Left);
            else
                window.OnMouseReleased(e, OIS::MB_Left);
        }
        EXPECT_EQ(g_journal, c.journal);
        window.ShutDown();
    }
}

TEST_F(GameShellTest, TheStartRemovesWhatInterruptedSavesLeftWhereverTheGameSavesAndNothingElse) {
    // The .tmp4242 ending is not enough for removal: the folder and the rest of the name must also
    // fit something the game writes. SavedData/Ulmarch/report.pdf.tmp4242 is in the right folder
    // and must still survive.
    struct Leftover {
        const char* path; // from the game root
        bool removed;
    } files[] = {
        {"SavedData/Ulmarch/00000001000003e8.dat.tmp4242", true},
        {"SavedData/Ulmarch/NPCs/0000000100000007.dat.tmp4242", true},
        {"SavedData/Ulmarch/settings-000003E8.sav.tmp4242", true},
        {"Stats/Ulmarch/000003E8-00000104DW.sav.tmp4242", true},
        {"Stats/Ulmarch/000003E8-00000001.sav.damaged.tmp4242", true},
        {"Cache/Ulmarch/1000Cached.3.dds.tmp4242", true},
        {"UlmarchMP3Directory.txt.tmp4242", true},
        // Not the game's: another program's temporary files in the root and its folders.
        {"notes.txt.tmp4242", false},
        {"Slots/Readme.md.tmp4242", false},
        {"SavedData/Ulmarch/report.pdf.tmp4242", false},
        {"Cache/Ulmarch/thumbnail.png.tmp4242", false},
    };
    // The files have to exist before StartUp, as the removal is part of starting.
    for (const Leftover& f : files)
        WriteFileBytes(root.Path(f.path), {1});
    shell.StartUp([&] { return std::make_unique<ProbeScreen>(1, &shell); });
    for (const Leftover& f : files)
        EXPECT_EQ(std::filesystem::exists(root.Path(f.path)), !f.removed) << f.path;
}

namespace {

// A screen that notes every press and release it is given.
class ClickProbe : public ProbeScreen {
public:
    ClickProbe(int32_t id, VarnixGameEventListener* host, int loadSteps = 0) : ProbeScreen(id, host, loadSteps) {}
    bool MousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override {
        g_journal.push_back(Name() + ".press");
        return true;
    }
    bool MouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override {
        g_journal.push_back(Name() + ".release");
        return true;
    }
};

// Drops create, update, draw and the other entries, so the steps can run frames without listing
// them in their expectations.
std::vector<std::string> ClicksIn(const std::vector<std::string>& journal) {
    std::vector<std::string> clicks;
    for (const std::string& entry : journal)
        if (entry.find(".press") != std::string::npos || entry.find(".release") != std::string::npos)
            clicks.push_back(entry);
    return clicks;
}

} // namespace

TEST_F(GameShellTest, AClickCarriesOverNoScreenChange) {
    // Replaces the fixture's probes under the same ids, so TearDown unregisters these as well.
    for (int id : {1, 2})
        GameFactory::Register(id, [id](VarnixGameEventListener* host, Ogre::SceneManager*, OIS::Keyboard*,
                                       OIS::Mouse*) { return std::make_unique<ClickProbe>(id, host); });
    GameFactory::Register(88, [](VarnixGameEventListener* host, Ogre::SceneManager*, OIS::Keyboard*, OIS::Mouse*) {
        // Two load steps keep this screen loading for two frames, which leaves room to click in
        // between.
        return std::make_unique<ClickProbe>(88, host, 2);
    });
    shell.StartUp([&] { return std::make_unique<ClickProbe>(1, &shell); });
    Frame();
    OIS::MouseState state;
    const OIS::MouseEvent e(nullptr, state);
    auto click = [&] {
        shell.OnMousePressed(e, OIS::MB_Left);
        shell.OnMouseReleased(e, OIS::MB_Left);
    };
    // The steps share one shell and depend on their order: each begins on the screen the one
    // before it ended on, going from 1 to 2, back to 1 and then to 88.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> seen;
    } steps[] = {
        {"a press that asks for another screen (Cash Out), its release and a second click before the switch",
         [&] {
             // Only this press is expected. Once a switch is pending, the release and the second
             // press are dropped, and the last release belongs to a press that the new screen
             // never got.
             shell.OnMousePressed(e, OIS::MB_Left);
             shell.onGameEvent(GameEventSwitchGame, 2, 0);
             shell.OnMouseReleased(e, OIS::MB_Left);
             shell.OnMousePressed(e, OIS::MB_Left);
             Frame();
             shell.OnMouseReleased(e, OIS::MB_Left);
         },
         {"screen1.press"}},
        {"a click on the new screen", click, {"screen2.press", "screen2.release"}},
        {"pressed before a switch, released after it",
         [&] {
             // Uses the right button, so the rule is not tied to the left one.
             shell.OnMousePressed(e, OIS::MB_Right);
             shell.onGameEvent(GameEventSwitchGame, 1, 0);
             Frame();
             shell.OnMouseReleased(e, OIS::MB_Right);
         },
         {"screen2.press"}},
        {"clicks while the next screen loads, then one once it has",
         [&] {
             // The first Frame switches to 88 at progress 60. The click there is dropped, the next
             // Frame brings 80, and the press after it is dropped too. The third Frame reaches
             // 100, but the release that follows belongs to a press made while loading, so only
             // the final click is seen.
             shell.onGameEvent(GameEventSwitchGame, 88, 0);
             Frame();
             click();
             Frame();
             shell.OnMousePressed(e, OIS::MB_Left);
             Frame();
             shell.OnMouseReleased(e, OIS::MB_Left);
             click();
         },
         {"screen88.press", "screen88.release"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Cleared for each step, because seen lists only what that step adds.
        g_journal.clear();
        step.act();
        EXPECT_EQ(ClicksIn(g_journal), step.seen);
    }
}
