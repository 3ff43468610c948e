#pragma once
// The drop-down menu overlay of the game. A small tab at the top-left corner drops down a panel
// (a movie) with five items: Games, Options, Statistics, Achievements and Exit. Games opens a page
// of buttons that start this edition's machines and the video poker variants, four machines shown
// locked until the prize vault unlocks them; Options opens a page with two toggles (MP3 player,
// reel-spin sound) and three volume sliders; Exit opens a quit confirmation pop-up. Apart from the
// panel, an achievements tab at the right screen edge shows how many achievements the current
// player has earned in the current game.
//
// The frame listener creates the menu once, keeps it in its input-listener list and calls Update
// and Draw every frame; game events 6 and 7 show or hide it and enable or disable its input. The
// menu starts machines and quits the program only by posting game events to its listener.
//
// Positions are laid out in pixels of the 1024 x 768 basis and stored in screen units; rectangles
// are (left, top, width, height) with inclusive edges, image positions are centres.
#include "engine/GUIEvent.h"
#include "engine/VarnixGUIControl.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixSingleton.h"
#include "engine/VarnixUtilities.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class MenuAchievementsViewer;
class MenuStatsScreen;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixButton;
class VarnixGameEventListener;
class VarnixSample;
class VarnixSliderControl;
class VarnixTextArea;

class SinglePlayerUlmarchMenu : public VarnixSingleton<SinglePlayerUlmarchMenu>, public VarnixGUIControl {
public:
    // The page shown.
    enum MenuState : int {
        MenuClosed = 0,
        MenuOpening = 1,
        MenuMain = 2,
        MenuClosing = 3,
        MenuGames = 4,
        MenuOptions = 5,
        MenuExitPopup = 6,
    };
    enum MenuSound : int {
        SoundMouseOver = 0,
        SoundPress = 1,
        SoundRelease = 2,
        SoundMenuUp = 3,
        SoundMenuDown = 4,
        SoundCount = 5,
    };
    // The sliders, in the order the menu keeps them.
    enum MenuSlider : int {
        SliderEffects = 0,
        SliderMusic = 1,
        SliderAmbient = 2,
        SliderCount = 3,
    };
    enum MainItem : int {
        ItemGames = 0,
        ItemOptions = 1,
        ItemStatistics = 2,
        ItemAchievements = 3,
        ItemExit = 4,
        MainItemCount = 5,
    };

    // The type code the menu panel reports as a GUI control.
    static constexpr int MenuControlType = 7;
    static constexpr int GameButtonCount = 33;
    static constexpr int FirstVideoPokerButton = 22;
    static constexpr int LastVideoPokerButton = 27;
    static constexpr int FirstLockButton = 28;
    static constexpr int LockCount = 4;
    static constexpr int CloseGamePageButton = 32;
    // Bytes of the prize-vault record read for the unlock flags, and where the flags start.
    static constexpr int PrizeVaultRecordBytes = 272;
    static constexpr int PrizeVaultUnlockOffset = 18;

    // A developer's marker file: when it exists at start-up the four locked machines are open.
    static constexpr const char* DeveloperUnlockMarker = "..\\..\\HXJ962.bin";

    // --- geometry in basis pixels ---------------------------------------------------------------
    static constexpr VarnixPoint PanelCentre{98.5f, 141.0f};
    static constexpr VarnixRect TabRect{4.0f, -16.5f, 54.0f, 61.0f};
    static constexpr VarnixPoint TabHighlightCentre{31.0f, 31.0f};
    static constexpr VarnixRect CloseAreaRect{58.0f, 209.0f, 80.0f, 67.0f};
    static constexpr VarnixPoint CloseAreaHighlightCentre{97.0f, 240.0f};
    static constexpr float MainItemLeft = 36.0f;
    static constexpr float MainItemWidth = 126.0f;
    static constexpr float MainItemHeight = 28.0f;
    static constexpr float MainItemTops[MainItemCount] = {17.0f, 55.0f, 94.0f, 133.0f, 172.0f};
    static constexpr float MainItemHighlightX = 99.0f;
    static constexpr float MainItemHighlightYs[MainItemCount] = {31.0f, 69.0f, 108.0f, 147.0f, 186.0f};
    static constexpr VarnixPoint GamePageCentre{512.0f, 384.0f};
    static constexpr VarnixPoint OptionsBaseCentre{320.5f, 232.0f};
    static constexpr VarnixRect OptionsCloseRect{266.0f, 368.0f, 100.0f, 24.0f};
    static constexpr VarnixPoint OptionsCloseHighlightCentre{316.0f, 380.0f};
    static constexpr VarnixRect Mp3ToggleRect{224.0f, 238.0f, 110.0f, 18.0f};
    static constexpr VarnixPoint Mp3MarkCentre{279.0f, 247.0f};
    static constexpr VarnixRect ReelSpinToggleRect{224.0f, 272.0f, 110.0f, 18.0f};
    static constexpr VarnixPoint ReelSpinMarkCentre{279.0f, 281.0f};
    // Two further toggles of the options art (seat-frame options) that the menu keeps but neither
    // draws nor handles.
    static constexpr VarnixRect SpareToggleRects[2] = {{224.0f, 306.0f, 110.0f, 18.0f},
                                                       {224.0f, 340.0f, 110.0f, 18.0f}};
    static constexpr VarnixPoint SpareMarkCentres[2] = {{279.0f, 315.0f}, {279.0f, 349.0f}};
    static constexpr VarnixPoint PopupCentre{512.0f, 384.0f};
    static constexpr VarnixRect PopupCancelRect{405.0f, 397.0f, 69.0f, 21.0f};
    static constexpr VarnixPoint PopupCancelCentre{439.5f, 407.5f};
    static constexpr VarnixRect PopupExitRect{540.0f, 397.0f, 69.0f, 21.0f};
    static constexpr VarnixPoint PopupExitCentre{574.5f, 407.5f};
    // Slider rows, in MenuSlider order (effects, music, ambient).
    static constexpr float SliderRowYs[SliderCount] = {161.0f, 127.0f, 195.0f};
    static constexpr float SliderGrooveX = 180.5f;
    static constexpr float SliderGrooveWidth = 135.0f;
    static constexpr float SliderHeight = 19.0f;
    static constexpr float SliderPuckWidth = 42.0f;
    static constexpr float SliderPuckMin = 224.0f;
    static constexpr float SliderPuckMax = 365.0f;
    static constexpr VarnixRect AchievementsButtonDrawRect{976.0f, 296.5f, 45.0f, 181.0f};
    static constexpr VarnixRect AchievementsButtonHitRect{976.0f, 241.0f, 45.0f, 233.0f};
    static constexpr VarnixRect AchievementsCountRect{984.0f, 250.5f, 22.0f, 15.0f};
    static constexpr VarnixPoint AchievementsTabImageCentre{998.5f, 267.0f};

    // --- resources --------------------------------------------------------------------------------
    static constexpr const char* PanelTexture = "SinglePlayerUlmarch/DropDownMenu/Gfx/DropMenu_Idle.png";
    static constexpr const char* TabHighlightTexture = "SinglePlayerUlmarch/DropDownMenu/Gfx/ButtonMO.png";
    static constexpr const char* GamePageTexture = "SinglePlayerUlmarch/GameMenu/Gfx/Base.png";
    static constexpr const char* LockTexture = "GameMenu/Gfx/Lock.png";
    static constexpr const char* OptionsBaseTexture = "SinglePlayerUlmarch/OptionsMenu/Gfx/OptionsBase.png";
    static constexpr const char* OptionsCloseTexture = "SinglePlayerUlmarch/OptionsMenu/Gfx/CloseMO.png";
    static constexpr const char* Mp3MarkTexture = "SinglePlayerUlmarch/OptionsMenu/Gfx/mp3_on.png";
    static constexpr const char* ReelSpinMarkTexture = "SinglePlayerUlmarch/OptionsMenu/Gfx/storyboard_on.png";
    static constexpr const char* SpareMarkTextures[2] = {"SinglePlayerUlmarch/OptionsMenu/Gfx/playeranim_on.png",
                                                         "SinglePlayerUlmarch/OptionsMenu/Gfx/player_on.png"};
    static constexpr const char* SliderTexture = "SinglePlayerUlmarch/OptionsMenu/Gfx/Slider.png";
    static constexpr const char* PopupBaseTexture = "SinglePlayerUlmarch/ExitPopup/Gfx/popupExitGame.png";
    static constexpr const char* PopupCancelTexture = "SinglePlayerUlmarch/ExitPopup/Gfx/popupCancel.png";
    static constexpr const char* PopupCancelHighlightTexture = "SinglePlayerUlmarch/ExitPopup/Gfx/popupCancelMO.png";
    static constexpr const char* PopupExitTexture = "SinglePlayerUlmarch/ExitPopup/Gfx/popupExit.png";
    static constexpr const char* PopupExitHighlightTexture = "SinglePlayerUlmarch/ExitPopup/Gfx/popupExitMO.png";
    static constexpr const char* AchievementsButtonTexture = "Gfx/Achievements/AchievementsTabBTN.png";
    static constexpr const char* AchievementsButtonHighlightTexture = "Gfx/Achievements/AchievementsTabBTN_MO.png";
    static constexpr const char* AchievementsFontTexture = "Gfx/Achievements/AchievementsEarnedFont.png";
    static constexpr const char* AchievementsTab25Texture = "Gfx/Achievements/AchievementsTab_25.png";
    static constexpr const char* AchievementsTab5Texture = "Gfx/Achievements/AchievementsTab_5.png";
    static constexpr const char* AchievementsTab10Texture = "Gfx/Achievements/AchievementsTab_10.png";
    static constexpr const char* OpeningMoviePath = "../../SinglePlayerUlmarch/DropDownMenu/Gfx/DropMenu_Down.bik";
    static constexpr const char* OpeningMovieTexture = "MainMenuDropBink";
    static constexpr const char* ClosingMoviePath = "../../SinglePlayerUlmarch/DropDownMenu/Gfx/DropMenu_Up.bik";
    static constexpr const char* ClosingMovieTexture = "MainMenuUpBink";
    static constexpr const char* SoundPaths[SoundCount] = {
        "../../Shared/Sounds/MouseOver.ogg", "../../Shared/Sounds/ButtonPress.ogg",
        "../../Shared/Sounds/ButtonRelease.ogg", "../../SinglePlayerUlmarch/Sounds/Interface/MenuUp.ogg",
        "../../SinglePlayerUlmarch/Sounds/Interface/MenuDown.ogg"};
    static constexpr const char* AchievementsButtonName = "AchievementsButton";

    // Builds everything: samples, movies, textures, sliders, the achievements tab. The listener
    // receives the menu's game events (not owned). When it is the game shell, the current game id
    // is read from it; otherwise set a source with SetCurrentGameIdSource.
    explicit SinglePlayerUlmarchMenu(VarnixGameEventListener* listener);
    ~SinglePlayerUlmarchMenu() override;

    // True whenever a page is open or a movie moves the panel.
    bool IsOpen() const { return state_ != MenuClosed; }
    MenuState GetState() const { return state_; }
    // Runs the entry action of the state; nothing when it is the current one.
    void SetState(MenuState state);
    // Locks 0..3 belong to the machines 261, 266, 281 and 282. Other indexes are never unlocked
    // and are ignored when set.
    bool IsMachineUnlocked(int lock) const;
    void SetMachineUnlocked(int lock, bool unlocked);
    // The quit confirmation; a screen that opens it (openedByScreen) gets the menu hidden and
    // disabled again on Cancel.
    void OpenExitPopup(bool openedByScreen);

    void Update() override;
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool KeyPressed(const OIS::KeyEvent& e) override;
    bool KeyReleased(const OIS::KeyEvent& e) override;
    // Nothing while hidden; renderQueue -1 is the default group.
    void Draw(int renderQueue) override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override { return menuVisible_; }

    // A click of the achievements tab opens the viewer on the current game.
    void OnAchievementsButtonEvent(const GUIEvent& event);

    // --- services from other parts of the game (null = not there yet) ----------------------------
    void SetAchievementsViewer(MenuAchievementsViewer* viewer) { achievementsViewer_ = viewer; }
    void SetStatsScreen(MenuStatsScreen* stats) { statsScreen_ = stats; }
    void SetCurrentGameIdSource(std::function<int()> source) { currentGameId_ = std::move(source); }

    // --- tables -----------------------------------------------------------------------------------
    // Hit rectangle of game button n in basis pixels.
    static VarnixRect GetGameButtonRectPixels(int button);
    // The game a button starts (-1 for the close button and out-of-range indexes).
    static int GetGameButtonTarget(int button);
    // The video poker variant buttons 22..27 store; -1 for any other button.
    static int GetVideoPokerVariant(int button);
    // Highlight image of game button n.
    static std::string GetGameButtonHighlightTexture(int button);
    static std::string GetMainItemHighlightTexture(int item);
    // The game id of each lock.
    static int GetLockedGameId(int lock);

    // --- state, read-only ---------------------------------------------------------------------------
    int GetCurrentGameId() const;
    int GetHoveredItem() const { return hoveredItem_; }
    int GetHoveredButton() const { return hoveredButton_; }
    bool IsTabHovered() const { return tabHover_; }
    bool IsOptionsCloseHovered() const { return optionsCloseHover_; }
    bool IsPopupExitHovered() const { return popupExitHover_; }
    bool IsPopupCancelHovered() const { return popupCancelHover_; }
    bool HasDeveloperUnlock() const { return developerUnlock_; }
    bool IsExitPopupFromScreen() const { return exitPopupByScreen_; }
    int GetGameButtonId(int button) const;
    VarnixSliderControl* GetSlider(MenuSlider slider) const;
    VarnixSample* GetSound(MenuSound sound) const;
    VarnixBinkVideo* GetOpeningMovie() const { return openingMovie_.get(); }
    VarnixBinkVideo* GetClosingMovie() const { return closingMovie_.get(); }
    VarnixButton* GetAchievementsButton() const { return achievementsButton_.get(); }
    VarnixTextArea* GetAchievementsCountText() const { return countText_.get(); }
    const VarnixMovingTexture& GetAchievementsTabImage() const { return tabImage_; }
    const VarnixMovingTexture& GetAchievementsCountImage() const { return countImage_; }

private:
    // What the menu could not reach; each is logged once.
    enum MissingService : int {
        MissingViewerCount = 0,
        MissingViewerOpen = 1,
        MissingViewerIntro = 2,
        MissingStatsScreen = 3,
        MissingServiceCount = 4,
    };

    static void AchievementsButtonCallback(void* context, GUIEvent event);

    void InitGameButtonIds();
    void CreateSounds();
    void CreateControls();
    void LoadTextures();

    // Per-state parts of Update.
    void UpdateClosed();
    void UpdateAchievementsTab();
    void UpdateMain();
    void UpdateGames();
    void UpdateOptions();
    void UpdateExitPopup();
    void UpdateAchievementsCount();

    bool MainPress();
    void MainRelease();
    bool GamesPress();
    void GamesRelease();
    void OptionsRelease();
    void ExitPopupRelease();

    void EnableSliders(bool enabled);
    void ReloadUnlockFlags();
    void PlaySound(MenuSound sound);
    void Post(int event, int a);
    void LogMissingOnce(MissingService which, const std::string& text);
    int GetCurrentPlayerId() const;

    // Mouse inside a basis-pixel rectangle (edges inclusive).
    static bool MouseIn(const VarnixRect& pixels);
    // First main item / game button under the mouse; -1 when none.
    static int MainItemUnderMouse();
    static int GameButtonUnderMouse();
    static VarnixRect MainItemRectPixels(int item);

    void DrawTexture(const std::string& name, VarnixPoint pixelCentre, int renderQueue) const;
    void DrawPanelAndItem(int renderQueue) const;
    // The click areas of the page shown, for the developers' check that each is seen
    // (engine/ControlRegistry.h): they are painted into the tab, the panel and the pages.
    void RegisterControlsForCheck() const;

    bool developerUnlock_ = false;
    bool exitPopupByScreen_ = false;
    MenuState state_ = MenuClosed;
    VarnixGameEventListener* listener_;
    std::unique_ptr<VarnixSliderControl> sliders_[SliderCount];
    bool menuVisible_ = true;
    std::unique_ptr<VarnixBinkVideo> openingMovie_;
    std::unique_ptr<VarnixBinkVideo> closingMovie_;
    std::string itemHighlightTextures_[MainItemCount];
    std::string buttonHighlightTextures_[GameButtonCount];
    bool unlocked_[LockCount] = {};
    bool optionsCloseHover_ = false;
    bool popupExitHover_ = false;
    bool popupCancelHover_ = false;
    bool tabHover_ = false;
    int hoveredItem_ = -1;
    int hoveredButton_ = -1;
    std::array<int, GameButtonCount> gameButtonIds_{};
    std::unique_ptr<VarnixSample> sounds_[SoundCount];
    std::unique_ptr<VarnixButton> achievementsButton_;
    std::unique_ptr<VarnixBitmapFont> countFont_;
    std::unique_ptr<VarnixTextArea> countText_;
    VarnixMovingTexture countImage_;
    VarnixMovingTexture tabImage_;

    MenuAchievementsViewer* achievementsViewer_ = nullptr;
    MenuStatsScreen* statsScreen_ = nullptr;
    std::function<int()> currentGameId_;
    bool loggedMissing_[MissingServiceCount] = {};
};
