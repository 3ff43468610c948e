#pragma once
// The lobby (game id 1): a painted casino floor in three views (left, centre, right) between which
// the player pans with two arrow buttons, each pan played as a full-screen movie. Each view holds
// up to 14 places, one machine each; a click on a place switches to that machine. Four machines
// stay locked until the prize vault unlocks them: they light up and name themselves "Locked" but
// take no click. The button bar offers the cashier, the statistics screen, the downloads pop-up
// and an exit pop-up; the centre view holds the prize vault and the side views the entrance to
// the catalogue of purchasable machines (LostTombOfSlots). The player box in the upper right shows
// the current player's name, character, balances and VIP points.
//
// Modal layers, highest first: the catalogue (everything goes to it while open), the welcome
// pop-up (until the first mouse release), the achievements viewer, the downloads pop-up, the exit
// pop-up (only its two buttons act). The statistics screen and the drop-down menu stand ahead of
// the lobby in the frame listener's input list; the lobby only looks at them to keep quiet (no
// hover sounds, highlights or name tags) while they are open.
//
// The lobby keeps a 4-byte record in the statistics store under its own game id: byte 0 is set
// once the welcome pop-up was dismissed, byte 1 once the catalogue was opened (its welcome then
// no longer shows), byte 2 every time the catalogue opens; byte 3 stays 0. It is written when the
// welcome pop-up is dismissed, when the catalogue opens and when the lobby goes away.
//
// With the developer machines on (app/DeveloperMachines.h), F9 opens the developers' machine.
//
// Files of the class: SinglePlayerUlmarchLobby.cpp (tables, construction, input, the frame) and
// SinglePlayerUlmarchLobbyDrawing.cpp (staged loading, drawing, release). Positions are in pixels of
// the 1024 x 768 basis; rectangles are (left, top, width, height) with inclusive edges, picture
// positions are centres.
#include "engine/VarnixGameClass.h"
#include "engine/VarnixUtilities.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LostTombOfSlots;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

enum LobbyTransition : int {
    TransitionNone = 0,
    TransitionPan = 1,
    TransitionPrizeVault = 2,
};

enum PanDirection : int {
    PanCentreToLeft = 0,
    PanCentreToRight = 1,
    PanLeftToCentre = 2,
    PanRightToCentre = 3,
};

enum LobbyView : int {
    ViewLeft = 0,
    ViewCentre = 1,
    ViewRight = 2,
};

class SinglePlayerUlmarchLobby : public VarnixGameClass {
public:
    static constexpr int ViewCount = 3;
    static constexpr int MaxPlaces = 14;
    static constexpr int NameTagCount = 27; // the last one is empty
    static constexpr int EmptyNameTag = 26;
    static constexpr int LockCount = 4;
    static constexpr int PanDirectionCount = 4;
    static constexpr int PanVariantCount = 3;
    static constexpr int SideFlamesCount = 3;
    static constexpr int RecordSize = 4;
    static constexpr uint32_t HoverMemoryMs = 250;
    static constexpr int AmbienceFadeMs = 500;
    // The narrow font takes over above this balance (cents).
    static constexpr int64_t NarrowFontAbove = 999999999;

    // Hover flags, in the order they are kept.
    enum LobbyHover : int {
        HoverExitPopupExit = 0,
        HoverExitPopupCancel = 1,
        HoverCatalogue = 2,
        HoverStats = 3,
        HoverDownloads = 4,
        HoverExit = 5,
        HoverPrizeVault = 6,
        HoverCashier = 7,
        HoverLeftArrow = 8,
        HoverRightArrow = 9,
        HoverCount = 10,
    };

    // One place of a view: the machine standing there (-1 for none), its name tag and where it
    // takes clicks.
    struct Place {
        int32_t gameId;
        int32_t nameTag;
        VarnixRect rect;
    };
    static const int32_t PlaceCounts[ViewCount];
    static const Place Places[ViewCount][MaxPlaces];
    // The word of each machine's picture names, by name tag ("" for the empty tag).
    static const char* const NameTagWords[NameTagCount];
    // The machines the four locks hold (unlock flags of the prize vault's record, in this order).
    static constexpr int32_t LockedGameIds[LockCount] = {261, 266, 281, 282};

    // --- hot spots in basis pixels ----------------------------------------------------------------
    static constexpr VarnixRect CashierRect{230.0f, 726.0f, 130.0f, 38.0f};
    static constexpr VarnixRect DownloadsRect{250.0f, 686.0f, 130.0f, 38.0f};
    static constexpr VarnixRect StatsRect{644.0f, 686.0f, 130.0f, 38.0f};
    static constexpr VarnixRect ExitRect{664.0f, 726.0f, 130.0f, 38.0f};
    static constexpr VarnixRect PrizeVaultRect{302.0f, 210.0f, 420.0f, 170.0f};
    static constexpr VarnixRect CatalogueLeftRect{206.0f, 117.0f, 130.0f, 240.0f};
    static constexpr VarnixRect CatalogueRightRect{688.0f, 117.0f, 130.0f, 240.0f};
    static constexpr VarnixRect LeftArrowRect{25.0f, 685.0f, 190.0f, 70.0f};
    static constexpr VarnixRect RightArrowRect{809.0f, 685.0f, 190.0f, 70.0f};
    static constexpr VarnixRect ExitPopupCancelRect{405.0f, 397.0f, 69.0f, 21.0f};
    static constexpr VarnixRect ExitPopupExitRect{540.0f, 397.0f, 69.0f, 21.0f};

    // --- picture and movie positions ---------------------------------------------------------------
    static constexpr VarnixPoint ScreenCentre{512.0f, 384.0f};
    // Where the music player's panel stands while the lobby shows (normalised): in the top middle,
    // clear of every place and button of the three views (the player's default spot lies on the
    // centre view's places). The lobby opens it there, and closes it and puts it back at its
    // default spot when the lobby goes.
    static constexpr VarnixPoint MusicPanelPosition{520.0f / 1024.0f, 50.0f / 768.0f};
    static constexpr VarnixPoint WaterPoints[ViewCount] = {{862.0f, 584.0f}, {512.0f, 579.0f}, {160.0f, 584.0f}};
    static constexpr VarnixPoint CentreFlamesPoint{510.0f, 195.0f};
    static constexpr VarnixPoint LeftFlamesPoints[SideFlamesCount] = {
        {430.0f, 50.0f}, {795.0f, 195.0f}, {275.0f, 595.0f}};
    static constexpr VarnixPoint RightFlamesPoints[SideFlamesCount] = {
        {590.0f, 50.0f}, {230.0f, 195.0f}, {745.0f, 595.0f}};
    static constexpr VarnixPoint ButtonBarPoint{512.0f, 703.0f};
    static constexpr VarnixPoint NameTagPoint{512.0f, 712.0f};
    static constexpr VarnixPoint LeftArrowPoint{120.0f, 720.0f};
    static constexpr VarnixPoint RightArrowPoint{904.0f, 720.0f};
    static constexpr VarnixPoint CharacterPoint{873.0f, 100.0f};
    static constexpr VarnixRect RealWorldTextRect{750.0f, 120.0f, 120.0f, 28.0f};
    static constexpr VarnixRect DreamWorldTextRect{881.5f, 120.0f, 118.0f, 28.0f};
    static constexpr VarnixRect VipTextRect{817.0f, 159.0f, 113.0f, 23.0f};
    static constexpr VarnixRect NameTextRect{757.0f, 176.25f, 100.0f, 20.0f};

    // --- resources --------------------------------------------------------------------------------
    static constexpr const char* TextureGroup = "General";
    static constexpr const char* ExitPopupTexture = "SinglePlayerUlmarch/ExitPopup/Gfx/popupExitGame.png";
    static constexpr const char* ExitPopupCancelTexture = "SinglePlayerUlmarch/ExitPopup/Gfx/popupCancel.png";
    static constexpr const char* ExitPopupCancelHighlightTexture =
        "SinglePlayerUlmarch/ExitPopup/Gfx/popupCancelMO.png";
    static constexpr const char* ExitPopupExitTexture = "SinglePlayerUlmarch/ExitPopup/Gfx/popupExit.png";
    static constexpr const char* ExitPopupExitHighlightTexture = "SinglePlayerUlmarch/ExitPopup/Gfx/popupExitMO.png";
    static constexpr const char* ButtonBarTexture = "SinglePlayerUlmarch/Lobby/Gfx/Buttons/Base.png";
    static constexpr const char* PrizeVaultHighlightTexture =
        "SinglePlayerUlmarch/Lobby/Gfx/MainView/PrizeVault_MO.jpg";
    static constexpr const char* BackgroundTextures[ViewCount] = {
        "SinglePlayerUlmarch/Lobby/Gfx/LeftView/BG_Left.jpg", "SinglePlayerUlmarch/Lobby/Gfx/MainView/BG_Main.jpg",
        "SinglePlayerUlmarch/Lobby/Gfx/RightView/BG_Right.jpg"};
    // Normal, mouse-over, off.
    static constexpr const char* LeftArrowTextures[3] = {"SinglePlayerUlmarch/Lobby/Gfx/Buttons/ArrowLeft.png",
                                                         "SinglePlayerUlmarch/Lobby/Gfx/Buttons/ArrowLeftMO.png",
                                                         "SinglePlayerUlmarch/Lobby/Gfx/Buttons/ArrowLeftOff.png"};
    static constexpr const char* RightArrowTextures[3] = {"SinglePlayerUlmarch/Lobby/Gfx/Buttons/ArrowRight.png",
                                                          "SinglePlayerUlmarch/Lobby/Gfx/Buttons/ArrowRightMO.png",
                                                          "SinglePlayerUlmarch/Lobby/Gfx/Buttons/ArrowRightOff.png"};
    static constexpr const char* NameTagFolder = "SinglePlayerUlmarch/Lobby/Gfx/GameNameTags/";
    static constexpr const char* PrizeVaultNameTagTexture = "SinglePlayerUlmarch/Lobby/Gfx/GameNameTags/PrizeVault.png";
    static constexpr const char* LockedNameTagTexture = "SinglePlayerUlmarch/Lobby/Gfx/GameNameTags/Locked.png";
    // Cashier, Stats, Exit, Downloads.
    static constexpr const char* CashierHighlightTexture = "SinglePlayerUlmarch/Lobby/Gfx/Buttons/CashierMO.jpg";
    static constexpr const char* StatsHighlightTexture = "SinglePlayerUlmarch/Lobby/Gfx/Buttons/StatsMO.jpg";
    static constexpr const char* ExitHighlightTexture = "SinglePlayerUlmarch/Lobby/Gfx/Buttons/ExitMO.jpg";
    static constexpr const char* DownloadsHighlightTexture = "SinglePlayerUlmarch/Lobby/Gfx/Buttons/DownloadsMO.jpg";
    static constexpr const char* ViewFolders[ViewCount] = {"SinglePlayerUlmarch/Lobby/Gfx/LeftView/",
                                                           "SinglePlayerUlmarch/Lobby/Gfx/MainView/",
                                                           "SinglePlayerUlmarch/Lobby/Gfx/RightView/"};
    static constexpr const char* CatalogueHighlightTextures[ViewCount] = {
        "SinglePlayerUlmarch/Lobby/Gfx/LeftView/TombLeft_MO.jpg", "",
        "SinglePlayerUlmarch/Lobby/Gfx/RightView/TombRight_MO.jpg"};
    static constexpr const char* CharacterFolder = "Offline/Shared/2010/PlayerFrames/CharacterAllDenomDisplay/";
    static constexpr const char* WelcomePopupTexture = "SinglePlayerUlmarch/SlotsPop.png";
    static constexpr const char* NormalFontFile = "../../Gfx/Fonts/ArialNarrow15pt.ini";
    static constexpr const char* NarrowFontFile = "../../Gfx/Fonts/ArialNarrow13pt.ini";
    static constexpr const char* MovieFolder = "../../SinglePlayerUlmarch/Lobby/Gfx/Binks/";
    static constexpr const char* AmbienceSoundPath = "../../SinglePlayerUlmarch/Lobby/Sounds/SlotsLobbyAmb.ogg";
    static constexpr const char* MouseOverSoundPath = "../../Shared/Sounds/MouseOver.ogg";
    static constexpr const char* PressSoundPath = "../../Shared/Sounds/ButtonPress.ogg";
    static constexpr const char* ReleaseSoundPath = "../../Shared/Sounds/ButtonRelease.ogg";

    // The log line written once the lobby is loaded and shown.
    static constexpr const char* ReadyLogLine = "Lobby: ready";

    // Reads the lobby record and the prize vault's unlock flags of the current player (the flags
    // go to the drop-down menu), makes the catalogue, and shows the drop-down menu without input.
    SinglePlayerUlmarchLobby(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                             OIS::Mouse* mouse);
    // Writes the lobby record, releases the sounds, movies, texts and pictures, deletes the
    // catalogue.
    ~SinglePlayerUlmarchLobby() override;

    int32_t GetGameId() override { return 1; }
    int32_t GetLoadProgress() override { return loadProgress_; }
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UpdateFrame(float seconds) override;
    void Draw() override;
    std::string GetDebugText() override;

    bool MouseMoved(const OIS::MouseEvent& e) override;
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool KeyPressed(const OIS::KeyEvent& e) override;
    bool KeyReleased(const OIS::KeyEvent& e) override;

    // The first place of the view that holds the machine of lock k, 0 when none does.
    int FindLockedMachinePlace(int lock, int view) const;
    // Chooses the player's character picture by avatar type and achievement level, and loads it.
    void RefreshLevelImage();
    // Opens the catalogue (its welcome only on the player's first visit) and writes the record.
    void OpenLostTomb();

    // --- tables -----------------------------------------------------------------------------------
    // The lock a machine belongs to, -1 for a machine that is never locked.
    static int LockIndexOfGame(int32_t gameId);
    static std::string GetNameTagTexture(int nameTag);
    // Highlight of a place ("" for an empty place).
    static std::string GetPlaceHighlightTexture(int view, int place);
    // A lock's picture in one view, normal or mouse-over ("" where the view does not show it).
    static std::string GetLockTexture(int lock, int view, bool mouseOver);
    static std::string GetPanMoviePath(int direction, int variant);
    static std::string GetPanMovieTexture(int direction, int variant);
    // The character picture for an avatar type (-1 for none) and a level (1..5).
    static std::string GetCharacterTexture(int avatarType, int level);

    // --- state, read-only ---------------------------------------------------------------------------
    LobbyTransition GetTransition() const { return transition_; }
    PanDirection GetPanDirection() const { return panDirection_; }
    int GetPanVariant() const { return panVariant_; }
    LobbyView GetView() const { return view_; }
    int GetHoveredPlace() const { return hoveredPlace_; }
    int GetLastHoveredPlace() const { return lastHoveredPlace_; }
    bool IsHovered(LobbyHover hover) const { return hover_[hover]; }
    bool IsExitPopupOpen() const { return exitPopupOpen_; }
    bool IsWelcomeShowing() const { return welcomeShowing_; }
    bool IsWelcomeSeen() const { return welcomeSeen_; }
    bool IsCatalogueWelcomeSeen() const { return catalogueWelcomeSeen_; }
    // A lockable place whose machine the prize vault has not unlocked.
    bool IsPlaceLocked(int view, int place) const;
    const std::array<uint8_t, RecordSize>& GetRecord() const { return record_; }
    const std::string& GetCharacterTextureName() const { return characterTexture_; }
    LostTombOfSlots* GetCatalogue() const { return catalogue_.get(); }
    VarnixBinkVideo* GetPanMovie(int direction, int variant) const;
    VarnixBinkVideo* GetWaterMovie(int view) const;
    VarnixBinkVideo* GetCentreFlamesMovie() const { return centreFlames_.get(); }
    VarnixBinkVideo* GetSideFlamesMovie(int view, int i) const;
    VarnixTextArea* GetRealWorldText() const { return realWorldText_.get(); }
    VarnixTextArea* GetDreamWorldText() const { return dreamWorldText_.get(); }
    VarnixTextArea* GetVipText() const { return vipText_.get(); }
    VarnixTextArea* GetNameText() const { return nameText_.get(); }
    VarnixBitmapFont* GetNormalFont() const { return normalFont_.get(); }
    VarnixBitmapFont* GetNarrowFont() const { return narrowFont_.get(); }
    VarnixSample* GetMouseOverSound() const { return mouseOverSound_.get(); }
    VarnixSample* GetPressSound() const { return pressSound_.get(); }
    VarnixSample* GetReleaseSound() const { return releaseSound_.get(); }
    VarnixSample* GetAmbienceSound() const { return ambienceSound_.get(); }

private:
    // --- SinglePlayerUlmarchLobby.cpp ---
    void WriteRecord();
    int CurrentPlayerId() const;
    void DismissWelcome();
    // The input filters every mouse operation starts with; true when the event ends there, with
    // its result in `handled`.
    enum class MouseKind { Moved, Pressed, Released };
    bool FilterMouse(MouseKind kind, bool& handled, const OIS::MouseEvent& e, OIS::MouseButtonID id);
    bool HandleRelease();
    void StartPan(bool left);
    void EndPan();
    void UpdateHover();
    // Sets a hover flag from the mouse; a flag that comes on plays the mouse-over sound once a
    // frame. True when it came on.
    bool TrackHover(LobbyHover hover, const VarnixRect& rect, bool active, bool& soundPlayed);
    void PlaySound(VarnixSample* sample);
    void SwitchTo(int32_t gameId);
    bool IsMenuOpen() const;
    // The lobby is quiet while any of these is up (highlights, name tags and hover sounds).
    bool IsSomethingOver() const;
    void PlayViewMovies(LobbyView view);
    void StopViewMovies(LobbyView view);
    bool IsLockOpen(int lock) const;
    const VarnixRect& CatalogueRect() const;

    // --- SinglePlayerUlmarchLobbyDrawing.cpp ---
    void LoadTexture(const std::string& name);
    void LoadMovie(std::unique_ptr<VarnixBinkVideo>& movie, const std::string& path, const std::string& texture,
                   bool alpha);
    void DrawScene();
    void DrawPlayerBox();
    // The click areas a player can use now, for the developers' check that each is seen
    // (engine/ControlRegistry.h): they are painted into the views and the button bar.
    void RegisterControlsForCheck();
    void RefreshPlayerTexts();
    std::unique_ptr<VarnixTextArea> MakeText(const VarnixRect& rect, float r, float g, float b);

    std::array<uint8_t, RecordSize> record_{};
    LobbyTransition transition_ = TransitionNone;
    PanDirection panDirection_ = PanCentreToLeft;
    int32_t loadProgress_ = 0;
    LobbyView view_ = ViewCentre;
    int32_t hoveredPlace_ = -1;
    int32_t lastHoveredPlace_ = -1;
    int32_t panVariant_ = 0;
    bool exitPopupOpen_ = false;
    bool hover_[HoverCount] = {};
    bool catalogueWelcomeSeen_ = false;
    bool welcomeSeen_ = false;
    bool welcomeShowing_ = false;
    uint32_t leaveTime_ = 0;
    bool prizeVaultLogged_ = false;
    bool switching_ = false;

    std::string characterTexture_;
    std::unique_ptr<VarnixBitmapFont> normalFont_;
    std::unique_ptr<VarnixBitmapFont> narrowFont_;
    std::unique_ptr<VarnixTextArea> realWorldText_;
    std::unique_ptr<VarnixTextArea> dreamWorldText_;
    std::unique_ptr<VarnixTextArea> vipText_;
    std::unique_ptr<VarnixTextArea> nameText_;
    std::unique_ptr<VarnixBinkVideo> panMovies_[PanDirectionCount][PanVariantCount];
    std::unique_ptr<VarnixBinkVideo> water_[ViewCount];
    std::unique_ptr<VarnixBinkVideo> centreFlames_;
    std::unique_ptr<VarnixBinkVideo> rightFlames_[SideFlamesCount];
    std::unique_ptr<VarnixBinkVideo> leftFlames_[SideFlamesCount];
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> pressSound_;
    std::unique_ptr<VarnixSample> releaseSound_;
    std::unique_ptr<VarnixSample> ambienceSound_;
    std::unique_ptr<LostTombOfSlots> catalogue_;
    // Every picture loaded, so that each is unloaded once.
    std::vector<std::string> loadedTextures_;
};
