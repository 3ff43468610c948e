/*
 * Owns the game's long-lived parts and drives them frame by frame. StartUp builds them in
 * dependency order, and ShutDown takes them apart in an order of its own. Each frame, FrameStarted
 * updates and draws the current screen with the overlays above it, and FrameEnded carries out a
 * switch requested meanwhile. Input is offered to one ordered list of listeners until one takes
 * it, with the screen last. A serial number for each attached screen ties a mouse release to the
 * screen that saw the press.
 */
#include "app/GameShell.h"

#include "app/DeveloperMachines.h"
#include "app/GameFactory.h"
#include "app/GameLibraryManager.h"
#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "app/SinglePlayerUlmarchMenu.h"
#include "app/DisplayFlags.h"
#include "avatar/AvatarTextureWorker.h"
#include "avatar/CharacterRegistry.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/FileSkinImageSource.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "engine/GameIds.h"
#include "engine/MouseCursor.h"
#include "engine/SoundManager.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixGameClass.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "frontend/MP3PlayerClass.h"
#include "frontend/SinglePlayerDownloadsMenu.h"
#include "platform/Cursor.h"
#include "platform/Files.h"
#include "platform/InterruptedSaves.h"
#include "platform/Log.h"
#include "progress/AchievementStore.h"
#include "progress/AchievementsViewer.h"
#include "progress/PrizeVaultPick10Class.h"
#include "progress/StatsManager.h"

GameShell::GameShell(Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : sceneManager_(sceneManager), keyboard_(keyboard), mouse_(mouse) {}

// ShutDown does its work once, so an explicit call before destruction is fine.
GameShell::~GameShell() { ShutDown(); }

void GameShell::StartUp(const ScreenMaker& makeFirstScreen) {
    // Set first, so that ShutDown also cleans up after a start that was broken off halfway. The
    // tests for null there allow for parts not yet made.
    started_ = true;
    listeners_.clear();
    SetProfileFolder(kProfileFolder);
    const std::string folder = GetProfileFolder();

    prizePick_ = std::make_unique<PrizeVaultPick10Class>();
    SetPrizePick(prizePick_.get());
    // The order of the AddListener calls is the order in which input is offered. The prize popup
    // comes first and the game screen last, so an overlay can take a click before the screen
    // beneath it.
    AddListener(prizePick_.get());

    characters_ = std::make_unique<CharacterRegistry>();
    avatarWorker_ = std::make_unique<AvatarTextureWorker>();

    roster_ = std::make_unique<PlayerRoster>();
    // Loaded early because the settings and the game library below ask the roster for the current
    // player.
    roster_->LoadProfile(folder);

    wardrobe_ = std::make_unique<ClothingCatalogue>();
    // The worker composes from the game root's image files, decoded on its own thread: OGRE's
    // resource and texture managers are the render thread's alone.
    skinImages_ = std::make_unique<FileSkinImageSource>();
    avatarWorker_->SetImageSource(skinImages_.get());
    // The worker reads the wardrobe, so it starts once the wardrobe is there (and built).
    avatarWorker_->Start(AvatarCacheEnabled);

    cursor_ = std::make_unique<MouseCursor>();

    achievements_ = std::make_unique<AchievementStore>();
    achievements_->SetProfileFolder(folder);

    achievementsViewer_ = std::make_unique<AchievementsViewer>(this);
    AddListener(achievementsViewer_.get());

    // The menus wait hidden and deaf until the lobby shows them.
    dropDownMenu_ = std::make_unique<SinglePlayerUlmarchMenu>(this);
    dropDownMenu_->SetAchievementsViewer(achievementsViewer_.get());
    SetMenus(dropDownMenu_.get());
    AddListener(dropDownMenu_.get());
    dropDownMenu_->SetInputEnabled(false);
    dropDownMenu_->SetVisible(false);

    GetSettings()->Load(folder, roster_->GetCurrentPlayerId());

    mp3_ = std::make_unique<MP3PlayerClass>(this, folder, keyboard_);
    AddListener(mp3_.get());
    if (GetSettings()->mp3PlayerOn) {
        mp3_->Play();
        mp3_->SetVisible(true);
    } else {
        mp3_->Stop();
        mp3_->SetVisible(false);
    }
    mp3_->HideAndPause();

    // This first call creates the library, so it has to follow the loading of the roster, whose
    // player id the download records carry. The pointer is dropped because later calls fetch the
    // same instance.
    GetGameLibraryManager();
    DeveloperMachines::RegisterDeveloperMachines();

    stats_ = std::make_unique<StatsManager>(this, folder);
    // The functions look up the roster and library at each call instead of storing values, so a
    // change of player is seen at once. The id is -1 when there is no roster.
    stats_->SetGameCatalogue({[] {
                                  PlayerRoster* roster = GetPlayerRoster();
                                  return roster ? roster->GetCurrentPlayerId() : -1;
                              },
                              [](int id) { return GetGameLibraryManager()->IsInLibrary(id); },
                              [](int id) { return GetGameLibraryManager()->GetGameTitle(id); }});
    AddListener(stats_.get());
    dropDownMenu_->SetStatsScreen(stats_.get());

    downloads_ = std::make_unique<SinglePlayerDownloadsMenu>(this);
    AddListener(downloads_.get());
    downloads_->SetVisible(false);

    // The profile's records are read by now. A save the game was stopped in the middle of (killed,
    // the power cut) left its temporary file beside its record, which it never replaced: away
    // with them, wherever the game saves.
    for (const Platform::SaveFolder& saves : GetSaveFolders())
        Platform::RemoveInterruptedSaves(saves);

    // Made only now, when the services and menus it may use exist. With an empty maker the shell
    // runs without a screen.
    std::unique_ptr<VarnixGameClass> firstScreen = makeFirstScreen ? makeFirstScreen() : nullptr;
    if (roster_->GetCurrentPlayerId() != -1)
        achievementsViewer_->RefreshForCurrentPlayer();
    if (firstScreen)
        AttachScreen(std::move(firstScreen));

    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        draw->LoadTexture(kCursorTexture, "General");
        draw->LoadTexture(kLoaderTexture, "General");
        draw->LoadTexture(kLoadingBarTexture, "General");
    }
    // The switch and quit state is reset last, so a request posted while the first screen was
    // being set up is dropped.
    quitNow_ = false;
    ClearSwitchRequest();
    quitting_ = false;
    quitStartMs_ = 0;
    splashTexture_.clear();
}

// StartUp clears interrupted saves from these folders, so a new kind of save file needs its folder
// and pattern listed here to be covered. The profile folder must be set before the call.
std::vector<Platform::SaveFolder> GameShell::GetSaveFolders() {
    const std::string folder = GetProfileFolder();
    return {
        // The players and their settings and achievements (PlayerRoster, SettingsClass,
        // AchievementStore), the non-players and the staff in folders of their own.
        {"../../SavedData/" + folder, {"*.dat", "*.sav"}, true},
        // The statistics (StatsManager), and the copy the poker keeps of a damaged record.
        {"../../Stats/" + folder, {"*.sav", "*.damaged"}, true},
        // The avatars' composed skins (SkinCache).
        {"../../Cache", {"*.dds"}, true},
        // The music player's folder of each edition, in the root itself beside files of others.
        {"../..", {"*MP3Directory.txt"}, false},
    };
}

void GameShell::AttachScreen(std::unique_ptr<VarnixGameClass> screen) {
    // A new serial makes presses recorded on the previous screen stale, see OnMouseReleased.
    ++screenSerial_;
    currentScreen_ = std::move(screen);
    // Set before Create, so an event forwarded to the game during creation already reaches the new
    // screen.
    SetCurrentGame(currentScreen_.get());
    currentScreen_->Create();
    currentScreen_->SetRenderWindow(GetRenderWindowForScreens());
    currentScreen_->LoadSounds();
    // Joins at the end of the list, behind the overlays, after each switch as well.
    AddListener(currentScreen_.get());
}

// The screen goes first, while the services it may use in its Shutdown still exist. After that the
// order follows who uses whom: settings are saved while the roster can still name the player, and
// the worker stops before the wardrobe and image source it reads are freed.
void GameShell::ShutDown() {
    if (shutDown_ || !started_)
        return;
    shutDown_ = true;
    if (currentScreen_) {
        RemoveListener(currentScreen_.get());
        currentScreen_->Shutdown();
        SetCurrentGame(nullptr);
        currentScreen_.reset();
    }
    if (SettingsClass* settings = GetSettings()) {
        settings->Save(GetProfileFolder(), roster_ ? roster_->GetCurrentPlayerId() : -1);
        delete settings;
    }
    // The worker is stopped and joined before anything it uses goes away.
    if (avatarWorker_) avatarWorker_->Stop();
    roster_.reset();
    GetPlayerFrameManager()->Clear();
    DestroyPlayerFrameManager();
    if (wardrobe_) {
        wardrobe_->Clear();
        wardrobe_.reset();
    }
    cursor_.reset();
    // The host keeps a plain pointer to the menu, so it is cleared before the menu is destroyed.
    SetMenus(nullptr);
    RemoveListener(dropDownMenu_.get());
    dropDownMenu_.reset();
    if (SoundManager* sounds = GetSoundManager()) {
        sounds->ResetSoundGroups();
        delete sounds;
    }
    // The list holds plain pointers to the parts destroyed below and must not outlive them.
    listeners_.clear();
    stats_.reset();
    mp3_.reset();
    achievements_.reset();
    achievementsViewer_.reset();
    downloads_.reset();
    avatarWorker_.reset();
    skinImages_.reset();
    characters_.reset();
    SetPrizePick(nullptr);
    prizePick_.reset();
    // Comes after the statistics are gone, because their catalogue functions call the library.
    delete GetGameLibraryManager();
}

void GameShell::AddListener(VarnixInputListener* listener) {
    if (listener)
        listeners_.push_back(listener);
}

// Removes the first match only and does nothing when the listener is not in the list. The return
// right after the erase matters, as the iterator is invalid from then on.
void GameShell::RemoveListener(VarnixInputListener* listener) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (*it == listener) {
            listeners_.erase(it);
            return;
        }
    }
}

int16_t GameShell::GetCurrentGameId() const {
    return currentScreen_ ? static_cast<int16_t>(currentScreen_->GetGameId()) : 0;
}

bool GameShell::IsMenuOpen() { return dropDownMenu_ && dropDownMenu_->IsOpen(); }

// Returning false ends the run: either a mouse button was released during the quit splash, or the
// splash has passed its ten seconds.
bool GameShell::FrameStarted(float seconds) {
    if (quitNow_)
        return false;
    // SwitchGame calls PrepareToLeave again at the end of the frame, so a screen must bear more
    // than one call.
    if (switchPending_ && currentScreen_)
        currentScreen_->PrepareToLeave();
    if (QuitSplashExpired())
        return false;
    GameTick(seconds);
    UpdateAllSamples();
    return true;
}

void GameShell::GameTick(float seconds) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw)
        draw->BeginFrame();
    if (!currentScreen_)
        return;

    // One of four pictures is shown, tested in this order: the quit splash, the loading screen,
    // the wait for the player's profile, or the running game.
    if (quitting_) {
        if (draw)
            draw->DrawImage(splashTexture_, 0.5f, 0.5f);
    } else if (currentScreen_->GetLoadProgress() < 100) {
        // One step per frame, so the bar is redrawn between steps.
        currentScreen_->LoadStep();
        DrawLoadingScreen();
    } else if (roster_ && !roster_->IsProfileLoaded()) {
        if (draw) {
            draw->DrawImage(kLoaderTexture, 0.5f, 0.5f);
            draw->DrawImageRect(kLoadingBarTexture, 0.12890625f, 0.8919271f, 0.7392578125f, 0.0546875f);
        }
    } else {
        // What is drawn later lies on top: the screen is lowest and the prize popup highest, which
        // matches the popup's first place in the input order.
        currentScreen_->UpdateFrame(seconds);
        currentScreen_->Draw();
        if (avatarWorker_)
            avatarWorker_->DrainResults();
        if (stats_) {
            stats_->Update();
            stats_->Draw(-1);
        }
        if (mp3_) {
            mp3_->Update();
            mp3_->Draw(-1);
        }
        if (dropDownMenu_) {
            dropDownMenu_->Update();
            dropDownMenu_->Draw(-1);
        }
        if (downloads_) {
            downloads_->Update();
            downloads_->Draw(-1);
        }
        if (achievementsViewer_) {
            achievementsViewer_->Update();
            achievementsViewer_->Draw(-1);
        }
        if (prizePick_) {
            prizePick_->Update();
            prizePick_->Draw();
        }
    }
    // Comes last in each case, so the pointer lies above the rest.
    DrawCursor();
}

void GameShell::DrawLoadingScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw)
        return;
    draw->DrawImage(kLoaderTexture, 0.5f, 0.5f);
    const float top = 0.8919271f;
    const float height = 0.0546875f;
    const float capWidth = 0.01953125f;
    const float capU = 0.026420079f;
    // The progress is read anew for each piece, as the screen may move on between them.
    float p = static_cast<float>(currentScreen_->GetLoadProgress());
    // The bar is a left cap, a right cap and a body between them. The left cap ends at 0.130859375
    // + 0.01953125 = 0.150390625, exactly where the body starts.
    draw->DrawImageRegion(kLoadingBarTexture, 0.130859375f, top, capWidth, height, 0.0f, 0.0f, capU, 1.0f);
    p = static_cast<float>(currentScreen_->GetLoadProgress());
    // The right cap moves with the progress: at 50 it starts at 0.150390625 + 0.5 * 0.700195313,
    // about 0.5005, and at 100 at about 0.8506.
    draw->DrawImageRegion(kLoadingBarTexture, 0.150390625f + p * 0.01f * 0.700195313f, top, capWidth, height,
                          0.97357994f, 0.0f, capU, 1.0f);
    p = static_cast<float>(currentScreen_->GetLoadProgress());
    // The body's width and its share of the texture grow by the same factor, so the picture is
    // uncovered from the left and not stretched. At 100 its texture part ends at about 0.97358,
    // where the right cap's begins.
    draw->DrawImageRegion(kLoadingBarTexture, 0.150390625f, top, p * 0.01f * 0.700195313f, height, capU, 0.0f,
                          p * 0.01f * 0.94715984f, 1.0f);
}

void GameShell::DrawCursor() {
    if (!currentScreen_ || currentScreen_->GetLoadProgress() < 100)
        return; // the system cursor is left as it is while loading
    const VarnixPoint mouse = GetMousePosition();
    // The edges count as outside, so in a window a pointer at exactly 0 or 1 shows the system
    // cursor. In full screen the game's own cursor is used regardless.
    const bool inside = mouse.x > 0.0f && mouse.x < 1.0f && mouse.y > 0.0f && mouse.y < 1.0f;
    if (fullScreen_ || inside) {
        if (cursor_)
            cursor_->Draw();
        Platform::SetSystemCursorVisible(false);
    } else {
        Platform::SetSystemCursorVisible(true);
    }
}

bool GameShell::FrameEnded() {
    // Switching waits until here because a request usually comes from the screen's own code, which
    // must not be destroyed while it is still running.
    if (switchPending_)
        SwitchGame();
    return !(currentScreen_ && currentScreen_->WantsToQuit());
}

void GameShell::SwitchGame() {
    if (!switchPending_)
        return;
    // Copied, because the new screen may post a request of its own during AttachScreen and
    // overwrite the pending id, which ApplyMenuStateForGame still needs.
    const int32_t target = pendingGameId_;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DestroyAllElements();
    if (currentScreen_) {
        currentScreen_->PrepareToLeave();
        // The old screen leaves the listener list and the host's pointer before it is destroyed,
        // so neither is left pointing at a dead object. The scene is reset only after that.
        RemoveListener(currentScreen_.get());
        currentScreen_->Shutdown();
        SetCurrentGame(nullptr);
        currentScreen_.reset();
    }
    ResetScene();
    std::unique_ptr<VarnixGameClass> screen = GameFactory::CreateGame(target, this, sceneManager_, keyboard_, mouse_);
    if (screen) {
        AttachScreen(std::move(screen));
        ApplyMenuStateForGame(target);
    } else {
        Platform::LogLine("No screen could be made for game id " + std::to_string(target));
    }
    // A request posted while the new screen was being attached is dropped with this.
    ClearSwitchRequest();
}

// Offers the call to the listeners in order until one returns true. It goes by index and reads the
// size on each pass, since a handler that adds a listener may move the vector's storage, which
// would break iterators.
template <typename Call> void GameShell::FanOut(Call call) {
    for (size_t i = 0; i < listeners_.size(); ++i) {
        if (call(listeners_[i]))
            return;
    }
}

void GameShell::OnMouseMoved(const OIS::MouseEvent& e, float normalisedX, float normalisedY) {
    // Stored before the listeners are told, so a handler that asks for the mouse position gets the
    // new one.
    SetMousePosition(normalisedX, normalisedY);
    FanOut([&](VarnixInputListener* l) { return l->MouseMoved(e); });
}

// A button event can carry a position that no move has reported. Sending the move first lets the
// listeners update what lies under the pointer before they handle the click; an unchanged position
// sends nothing.
void GameShell::FollowPointerTo(const OIS::MouseEvent& e) {
    float x = 0.0f, y = 0.0f;
    if (!PointerPositionOf(e, x, y)) return;
    const VarnixPoint last = GetMousePosition();
    if (last.x != x || last.y != y) OnMouseMoved(e, x, y);
}

bool GameShell::TakesClicks() const {
    return currentScreen_ && !switchPending_ && !quitting_ && currentScreen_->GetLoadProgress() >= 100;
}

void GameShell::OnMousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    FollowPointerTo(e);
    const int button = static_cast<int>(id); // a device may report more buttons than the enum names
    const bool known = button >= 0 && button < kMouseButtons;
    if (!TakesClicks()) {
        // Marks the press as belonging to no screen, so its release is swallowed too.
        if (known) pressedOnScreen_[button] = -1;
        Platform::LogLine("Input: a click while the screen changes is ignored (button " + std::to_string(id) + ")");
        return;
    }
    // Recorded before the listeners run. If the press leads to a switch from serial 3 to 4, the
    // release finds 3 against 4 and is not passed to the new screen.
    if (known) pressedOnScreen_[button] = screenSerial_;
    FanOut([&](VarnixInputListener* l) { return l->MousePressed(e, id); });
}

void GameShell::OnMouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    // A release during the quit splash cuts it short; the next FrameStarted then returns false.
    if (quitting_)
        quitNow_ = true;
    FollowPointerTo(e);
    const int button = static_cast<int>(id); // a device may report more buttons than the enum names
    const bool known = button >= 0 && button < kMouseButtons;
    const bool sameScreen = known && pressedOnScreen_[button] == screenSerial_;
    // Cleared before the early return, so a press is used up by one release even when that release
    // is ignored.
    if (known) pressedOnScreen_[button] = -1;
    if (!sameScreen || !TakesClicks()) return;
    FanOut([&](VarnixInputListener* l) { return l->MouseReleased(e, id); });
}

// Keys skip the TakesClicks test, so listeners can receive them while a screen is loading or the
// splash is up.
void GameShell::OnKeyPressed(const OIS::KeyEvent& e) {
    FanOut([&](VarnixInputListener* l) { return l->KeyPressed(e); });
}

void GameShell::OnKeyReleased(const OIS::KeyEvent& e) {
    FanOut([&](VarnixInputListener* l) { return l->KeyReleased(e); });
}
