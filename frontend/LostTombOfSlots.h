#pragma once
// The catalogue of purchasable machines, a sub-screen of the lobby: a painted tomb in which twelve
// downloadable machines stand. A machine whose data is installed (the game library knows it)
// starts at once when clicked; one that is not installed is drawn greyed and a click opens a
// purchase pop-up whose buttons open its store page or the product's home page in the browser.
// The catalogue is entered and left through full-screen movies, offers the downloads pop-up and an
// exit pop-up, and shows a welcome pop-up after the entering movie on a player's first visit.
//
// The lobby owns the one catalogue, opens it, and while it is open updates and draws it and hands
// it all its input.
//
//   TombEntering -> (TombWelcome ->) TombBrowsing <-> TombPurchase; TombBrowsing -> TombLeaving
//
// Positions are in pixels of the 1024 x 768 basis; rectangles are (left, top, width, height) with
// inclusive edges, picture positions are centres.
#include "engine/VarnixGUIControl.h"
#include "engine/VarnixUtilities.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixGameEventListener;
class VarnixSample;

enum TombState : int {
    TombEntering = 0,
    TombBrowsing = 1,
    TombWelcome = 2,
    TombPurchase = 3,
    TombLeaving = 4,
};

class LostTombOfSlots : public VarnixGUIControl {
public:
    static constexpr int MachineCount = 12;
    static constexpr uint32_t BlinkMs = 650;
    static constexpr int AmbienceFadeMs = 500;

    // Hover flags, in the order they are kept.
    enum TombHover : int {
        HoverReturnDoor = 0,
        HoverExit = 1,
        HoverDownloads = 2,
        HoverWelcomeStore = 3,
        HoverWelcomeClose = 4,
        HoverPurchaseMoreInfo = 5,
        HoverPurchaseBuy = 6,
        HoverPurchaseClose = 7,
        HoverCount = 8,
    };

    // One machine of the tomb: its game id, its name tag, where its pictures stand, where it
    // takes clicks and the page its buy button opens.
    struct Machine {
        int32_t gameId;
        const char* nameTag; // file name in NameTagFolder
        VarnixPoint imagePoint;
        VarnixRect rect;
        const char* storeLink;
    };
    static const Machine Machines[MachineCount];

    // --- hot spots in basis pixels ----------------------------------------------------------------
    static constexpr VarnixRect DownloadsRect{417.0f, 641.0f, 190.0f, 40.0f};
    static constexpr VarnixRect ExitRect{467.0f, 744.0f, 90.0f, 22.0f};
    static constexpr VarnixRect ReturnDoorRect{447.0f, 324.0f, 130.0f, 252.0f};
    static constexpr VarnixRect WelcomeStoreRect{250.0f, 510.0f, 524.0f, 44.0f};
    static constexpr VarnixRect WelcomeCloseRect{462.0f, 577.0f, 100.0f, 24.0f};
    static constexpr VarnixRect PurchaseMoreInfoRect{345.0f, 431.0f, 334.0f, 44.0f};
    static constexpr VarnixRect PurchaseBuyRect{345.0f, 481.0f, 334.0f, 44.0f};
    static constexpr VarnixRect PurchaseCloseRect{462.0f, 542.0f, 100.0f, 24.0f};
    static constexpr VarnixRect ExitPopupCancelRect{405.0f, 397.0f, 69.0f, 21.0f};
    static constexpr VarnixRect ExitPopupExitRect{540.0f, 397.0f, 69.0f, 21.0f};
    static constexpr VarnixPoint ScreenCentre{512.0f, 384.0f};
    static constexpr VarnixPoint FlamesCentre{512.0f, 300.0f};
    static constexpr VarnixPoint NameTagCentre{512.0f, 712.0f};

    // --- resources --------------------------------------------------------------------------------
    static constexpr const char* Folder = "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/";
    static constexpr const char* NameTagFolder = "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/GameNameTags/";
    static constexpr const char* BackgroundTexture = "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/TombBG.jpg";
    static constexpr const char* DownloadsHighlightTexture =
        "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/DownloadsMO.jpg";
    static constexpr const char* ExitHighlightTexture = "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/ExitMO.jpg";
    static constexpr const char* ReturnDoorHighlightTexture =
        "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/ReturnLobbyMO.jpg";
    static constexpr const char* CloseHighlightTexture = "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/CloseMO.png";
    static constexpr const char* MoreInfoHighlightTexture =
        "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/Popups/MO_MoreInfo.jpg";
    static constexpr const char* OnlineStoreHighlightTexture =
        "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/Popups/MO_OnlineStore.jpg";
    static constexpr const char* PurchaseHighlightTexture =
        "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/Popups/MO_Purchase.jpg";
    static constexpr const char* DownloadsPopupTexture =
        "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/Popups/Popup_Downloads.png";
    static constexpr const char* PurchasePopupTexture =
        "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/Popups/Popup_Purchase.png";
    static constexpr const char* WelcomePopupTexture =
        "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/Popups/Popup_Welcome.png";
    static constexpr const char* ExitPopupTexture = "SinglePlayerUlmarch/ExitPopup/Gfx/popupExitGame.png";
    static constexpr const char* ExitPopupCancelTexture = "SinglePlayerUlmarch/ExitPopup/Gfx/popupCancel.png";
    static constexpr const char* ExitPopupCancelHighlightTexture =
        "SinglePlayerUlmarch/ExitPopup/Gfx/popupCancelMO.png";
    static constexpr const char* ExitPopupExitTexture = "SinglePlayerUlmarch/ExitPopup/Gfx/popupExit.png";
    static constexpr const char* ExitPopupExitHighlightTexture = "SinglePlayerUlmarch/ExitPopup/Gfx/popupExitMO.png";
    static constexpr const char* TextureGroup = "General";

    static constexpr const char* EnteringMovieTexture = "EnterTombOfSlotsBink";
    static constexpr const char* EnteringMoviePath =
        "../../SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/LobbyAnim1.bik";
    static constexpr const char* LeavingMovieTexture = "ExitTombOfSlotsBink";
    static constexpr const char* LeavingMoviePath =
        "../../SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/LobbyAnim2.bik";
    static constexpr const char* FlamesMovieTexture = "TombOfSlotsFlamesBink";
    static constexpr const char* FlamesMoviePath = "../../SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/Flames.bik";

    static constexpr const char* MouseOverSoundPath = "../../Shared/Sounds/MouseOver.ogg";
    static constexpr const char* PressSoundPath = "../../Shared/Sounds/ButtonPress.ogg";
    static constexpr const char* ReleaseSoundPath = "../../Shared/Sounds/ButtonRelease.ogg";
    static constexpr const char* TransitionSoundPath =
        "../../SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/Sounds/LostTombTransition.ogg";
    static constexpr const char* AmbienceSoundPath =
        "../../SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/Sounds/LostTombAmb.ogg";

    // The store's page of downloadable machines, and the product's home page.
    static constexpr const char* StoreCategoryAddress = "https://store.example.com/slots";
    static constexpr const char* HomePageAddress = "https://www.example.com/ulmarch";

    // The listener receives the switch and quit events (not owned; may be null). Loads every
    // picture, movie and sound at once; the catalogue starts closed.
    explicit LostTombOfSlots(VarnixGameEventListener* listener);
    // Deletes the movies, unloads the pictures and deletes the sounds.
    ~LostTombOfSlots() override;

    // The entering movie plays from its start, then (with showWelcome) the welcome pop-up.
    void Open(bool showWelcome);
    // The leaving movie plays; the catalogue closes when it ends.
    void Leave();
    bool IsOpen() const { return open_; }

    void Update() override;
    // Nothing while closed.
    void Draw(int renderQueue) override;
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    // The twelve pictures of each kind, and the store page a machine's buy button opens.
    static std::string GetHighlightTexture(int machine);
    static std::string GetGreyTexture(int machine);
    static std::string GetNameTagTexture(int machine);
    static std::string GetStoreLink(int machine);
    // Every picture the catalogue loads.
    static std::vector<std::string> GetTextureNames();

    // --- state, read-only --------------------------------------------------------------------------
    TombState GetState() const { return state_; }
    int GetPickedMachine() const { return pickedMachine_; }
    bool IsHovered(TombHover hover) const { return hover_[hover]; }
    bool IsExitPopupOpen() const { return exitPopupOpen_; }
    bool IsBlinkOn() const { return blink_; }
    bool IsShowingWelcome() const { return showWelcome_; }
    VarnixBinkVideo* GetEnteringMovie() const { return enteringMovie_.get(); }
    VarnixBinkVideo* GetLeavingMovie() const { return leavingMovie_.get(); }
    VarnixBinkVideo* GetFlamesMovie() const { return flamesMovie_.get(); }
    VarnixSample* GetMouseOverSound() const { return mouseOverSound_.get(); }
    VarnixSample* GetPressSound() const { return pressSound_.get(); }
    VarnixSample* GetReleaseSound() const { return releaseSound_.get(); }
    VarnixSample* GetAmbienceSound() const { return ambienceSound_.get(); }
    VarnixSample* GetTransitionSound() const { return transitionSound_.get(); }

private:
    void LoadAssets();
    void ReleaseAssets();
    // Sets a hover flag from the mouse; a flag that comes on plays the mouse-over sound. True when
    // the mouse is over the hot spot.
    bool TrackHover(TombHover hover, const VarnixRect& rect);
    void ClearBrowsingHover();
    void UpdateBrowsing();
    void BackToBrowsing();
    void Play(VarnixSample* sample);
    static void OpenPage(const std::string& address);

    VarnixGameEventListener* listener_;
    TombState state_ = TombEntering;
    bool open_ = false;
    bool showWelcome_ = false;
    bool hover_[HoverCount] = {};
    bool exitPopupOpen_ = false;
    bool exitPopupHover_[2] = {}; // Exit, Cancel
    bool blink_ = false;
    uint32_t blinkTime_ = 0;
    int pickedMachine_ = -1;
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> pressSound_;
    std::unique_ptr<VarnixSample> releaseSound_;
    std::unique_ptr<VarnixSample> ambienceSound_;
    std::unique_ptr<VarnixSample> transitionSound_;
    std::unique_ptr<VarnixBinkVideo> enteringMovie_;
    std::unique_ptr<VarnixBinkVideo> leavingMovie_;
    std::unique_ptr<VarnixBinkVideo> flamesMovie_;
};
