#pragma once
// The application shell without the window: it owns the process-wide managers and exactly one
// current screen, runs the per-frame tick (staged loading with the loading bar, then update and
// draw of the screen and the managers, then the software cursor), fans input out to its
// listeners and carries out screen switches at the end of a frame.
//
// The frame listener on OGRE derives from it and adds what needs the window and the input
// devices; keeping the rest here lets the whole loop run in tests on the recording draw manager.
#include "app/GameEventHost.h"
#include "engine/VarnixInputListener.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {
struct SaveFolder;
} // namespace Platform

namespace Ogre {
class RenderWindow;
class SceneManager;
} // namespace Ogre

class AchievementStore;
class AchievementsViewer;
class AvatarTextureWorker;
class CharacterRegistry;
class ClothingCatalogue;
class FileSkinImageSource;
class GameLibraryManager;
class MP3PlayerClass;
class MouseCursor;
class PlayerRoster;
class PrizeVaultPick10Class;
class SinglePlayerDownloadsMenu;
class SinglePlayerUlmarchMenu;
class StatsManager;
class VarnixGUIControl;

class GameShell : public GameEventHost {
public:
    static constexpr const char* kProfileFolder = "Ulmarch";
    static constexpr const char* kLoaderTexture = "QuessalyLoader.jpg";
    static constexpr const char* kLoadingBarTexture = "LoadingBar.png";
    static constexpr const char* kCursorTexture = "Cursor.png";

    using ScreenMaker = std::function<std::unique_ptr<VarnixGameClass>()>;

    GameShell(Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard, OIS::Mouse* mouse);
    ~GameShell() override;

    // Creates the managers in start-up order, then makes the first screen with `makeFirstScreen`
    // (the opening movie, or whatever a test passes) and makes it current. The screen is made
    // only once the cursor, the menus and the other managers exist, so what its constructor does
    // to them takes effect. Sound must already be started.
    void StartUp(const ScreenMaker& makeFirstScreen);
    // Releases everything in shut-down order. Called by the destructor if not before.
    void ShutDown();

    // One frame: the parts of frameStarted after input capture, then frameEnded.
    bool FrameStarted(float seconds);
    void GameTick(float seconds);
    bool FrameEnded();
    // Carries out a pending switch (end of frame).
    void SwitchGame();

    // Input fan-out: the listeners in order, the first that takes the event stops the walk.
    // A press or a release is judged where the pointer was when it happened: when the event
    // tells a position other than the last move left (the pointer moved and clicked within one
    // input capture, whose move is reported only after the buttons), that move is passed on first.
    // A click belongs to the screen it began on: a press is passed on only while a screen is
    // current, loaded and not about to be left, and its release only to that same screen. Neither
    // half of a click goes anywhere when a screen change comes between them (a second click on a
    // machine's Cash Out would otherwise land on the lobby that replaces it).
    void OnMouseMoved(const OIS::MouseEvent& e, float normalisedX, float normalisedY);
    void OnMousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id);
    void OnMouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id);
    void OnKeyPressed(const OIS::KeyEvent& e);
    void OnKeyReleased(const OIS::KeyEvent& e);

    void AddListener(VarnixInputListener* listener);
    void RemoveListener(VarnixInputListener* listener);
    const std::vector<VarnixInputListener*>& GetListeners() const { return listeners_; }

    // The current screen's id as the menus read it (16 bits), 0 without a screen.
    int16_t GetCurrentGameId() const;
    VarnixGameClass* GetCurrentScreen() const { return currentScreen_.get(); }
    bool IsMenuOpen() override;
    bool QuitRequested() const { return quitNow_; }
    void SetFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }

    PrizeVaultPick10Class* GetPrizePick() const { return prizePick_.get(); }

    // The places the game's own saves write to and the records they write there: the start-up
    // removes what saves stopped in the middle left in them (platform/InterruptedSaves.h).
    std::vector<Platform::SaveFolder> GetSaveFolders();

protected:
    // After the old screen is gone: the OGRE side clears the scene and gives the draw manager a
    // new "2DDrawingNode".
    virtual void ResetScene() {}
    // The render window handed to each new screen (null without OGRE).
    virtual Ogre::RenderWindow* GetRenderWindowForScreens() { return nullptr; }
    // The pointer position a mouse event carries, normalised to the window (0..1 across it);
    // false when it cannot be told, and the last move's position stands.
    virtual bool PointerPositionOf(const OIS::MouseEvent& e, float& normalisedX, float& normalisedY) { return false; }

    Ogre::SceneManager* sceneManager_;
    OIS::Keyboard* keyboard_;
    OIS::Mouse* mouse_;

private:
    void AttachScreen(std::unique_ptr<VarnixGameClass> screen);
    void DrawLoadingScreen();
    void DrawCursor();
    void FollowPointerTo(const OIS::MouseEvent& e);
    // True when a press now may go to the current screen and the listeners over it.
    bool TakesClicks() const;
    template <typename Call> void FanOut(Call call);

    std::vector<VarnixInputListener*> listeners_; // not owned
    std::unique_ptr<VarnixGameClass> currentScreen_;
    std::unique_ptr<PrizeVaultPick10Class> prizePick_;
    std::unique_ptr<CharacterRegistry> characters_;
    // Before the worker: members go in reverse order, so the worker (which reads the images) goes first.
    std::unique_ptr<FileSkinImageSource> skinImages_;
    std::unique_ptr<AvatarTextureWorker> avatarWorker_;
    std::unique_ptr<PlayerRoster> roster_;
    std::unique_ptr<ClothingCatalogue> wardrobe_;
    std::unique_ptr<MouseCursor> cursor_;
    std::unique_ptr<AchievementStore> achievements_;
    std::unique_ptr<AchievementsViewer> achievementsViewer_;
    std::unique_ptr<SinglePlayerUlmarchMenu> dropDownMenu_;
    std::unique_ptr<MP3PlayerClass> mp3_;
    std::unique_ptr<StatsManager> stats_;
    std::unique_ptr<SinglePlayerDownloadsMenu> downloads_;
    // Counts the screens attached; the screen each mouse button's press was passed on to, by
    // that count (-1: the button is up, or its press went nowhere).
    static constexpr int kMouseButtons = 8;
    int screenSerial_ = 0;
    int pressedOnScreen_[kMouseButtons] = {-1, -1, -1, -1, -1, -1, -1, -1};
    bool fullScreen_ = false;
    bool started_ = false;
    bool shutDown_ = false;
};
