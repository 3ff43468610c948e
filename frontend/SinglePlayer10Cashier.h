#pragma once
// The cashier (game id 2), where a player is picked, created or deleted and topped up before
// walking into the lobby. The opening movie switches here when the profile has no current player,
// and the lobby's cashier button leads here.
//
// The character list shows up to six players of the profile in slots, the first empty slot offers
// a new player. Clicking another player's slot makes that player current (the old player's
// settings are saved, the new one's loaded); two clicks on the current player's slot within 500 ms
// play. A new player is made in three layers that slide over the list: the name entry (blue), the
// avatar choice (green) and the balance tabs with the play button (maroon); the player's record is
// written when the name is accepted, the avatar when the player plays. The additional-funds button
// grants $2,500 to each balance below $500 and writes the player's record at once; with none below
// it the bankroll pop-up refuses.
//
// The music player's panel stays closed here: the cashier has no place free of its controls and
// pictures for it (it would lie over the logo, the player's picture, the welcome pop-up and the
// avatars).
//
// Voices play on three channels; some are scheduled a little later. Every button reports to
// OnButtonEvent by its control name; the name box and the done button report to OnNameEntered.
//
// Files of the class: SinglePlayer10Cashier.cpp (the player flow, balances, funds and play) and
// SinglePlayer10CashierScreen.cpp (construction, staged loading, the frame, drawing, release).
// Positions are in pixels of the 1024 x 768 basis unless given as fractions of the screen;
// rectangles are (left, top, width, height).
#include "engine/GUIEvent.h"
#include "engine/VarnixGameClass.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBitmapFont;
class VarnixButton;
class VarnixButtonPalette;
class VarnixEditBox;
class VarnixSample;
class VarnixTextArea;

// The layer that covers the character list.
enum CashierScreenState : int {
    CashierStateMain = 0,
    CashierStateEnterName = 1,
    CashierStateChooseAvatar = 2,
    CashierStateAvatarChosen = 3,
    CashierStateNone = 4, // as the previous state: none
};

enum CashierAvatar : int {
    CashierAvatarNone = -1,
    CashierAvatarMummy = 0,
    CashierAvatarQuessaly = 1,
    CashierAvatarCatWoman = 2,
    CashierAvatarPharaoh = 3,
};

class SinglePlayer10Cashier : public VarnixGameClass {
public:
    static constexpr int SlotCount = 6;
    static constexpr int AvatarCount = 4;
    static constexpr int VoiceChannelCount = 3;
    static constexpr int VoiceCount = 22; // ids 0..21; 20 names no file
    static constexpr uint32_t DoubleClickMs = 500;
    static constexpr int64_t FundsThresholdCents = 50000;
    static constexpr int64_t FundsGrantCents = 250000;
    static constexpr float AvatarSpeed = 1.5f; // screen units a second
    static constexpr float TabSpeed = 0.5f;

    enum CashierVoiceId : int {
        VoiceAvatarFlyout = 0,
        VoiceCatWomanClick1 = 1,
        VoiceCatWomanSelect1 = 3,
        VoiceQuessalyClick1 = 5,
        VoiceQuessalySelect1 = 7,
        VoiceMummyClick1 = 9,
        VoiceMummySelect1 = 11,
        VoicePharaohClick1 = 13,
        VoicePharaohSelect1 = 15,
        VoicePlayButtonAppear = 17,
        VoiceTabPopUp = 18,
        VoiceNoAdditionalFunds = 19,
        VoiceWelcome = 21,
    };

    // --- resources --------------------------------------------------------------------------------
    static constexpr const char* Folder = "Offline/Shared/2010/Cashier2010/";
    static constexpr const char* SelectFolder = "Offline/Shared/2010/Cashier2010/CharacterSelect/";
    static constexpr const char* VoiceFolder = "../../Offline/Shared/2010/Cashier2010/Sounds/";
    static constexpr const char* MainFontFile = "../../Offline/Shared/2010/Cashier2010/Fonts/MainFont.ini";
    static constexpr const char* NameFontFile = "../../Gfx/Fonts/ArialNarrow32x32.ini";
    static constexpr const char* MouseOverSoundPath = "../../Shared/Sounds/MouseOver.ogg";
    static constexpr const char* PressSoundPath = "../../Shared/Sounds/ButtonPress.ogg";
    static constexpr const char* ReleaseSoundPath = "../../Shared/Sounds/ButtonRelease.ogg";
    static constexpr const char* TextureGroup = "General";
    static constexpr const char* LevelStillFolder = "Offline/Shared/2010/PlayerFrames/CharacterLevelStills/";
    static constexpr const char* BackgroundTextures[4] = {
        "Offline/Shared/2010/Cashier2010/CashierMainScreenBG.jpg",
        "Offline/Shared/2010/Cashier2010/CharacterSelect/BlueBG.jpg",
        "Offline/Shared/2010/Cashier2010/CharacterSelect/GreenBG.jpg",
        "Offline/Shared/2010/Cashier2010/CharacterSelect/MaroonBG.jpg"};
    static constexpr const char* LogoTexture = "Offline/Shared/2010/Cashier2010/SlotsLogo.png";
    static constexpr const char* ActiveBorderTexture = "Offline/Shared/2010/Cashier2010/ActiveCharacterBorder.png";
    static constexpr const char* ActiveBoxTexture = "Offline/Shared/2010/Cashier2010/ActiveCharacterBox.jpg";
    static constexpr const char* NewBoxTexture = "Offline/Shared/2010/Cashier2010/NewCharacterBox.jpg";
    static constexpr const char* NewBoxHighlightTexture = "Offline/Shared/2010/Cashier2010/NewCharacterBox_MO.jpg";
    static constexpr const char* NamePanelTexture = "Offline/Shared/2010/Cashier2010/CharacterSelect/EnterNameBG.png";
    static constexpr const char* FrameForegroundTexture =
        "Offline/Shared/2010/Cashier2010/CharacterSelect/FrameForeground.png";
    static constexpr const char* AvatarTextures[AvatarCount] = {
        "Offline/Shared/2010/Cashier2010/CharacterSelect/Characters/Mummy.png",
        "Offline/Shared/2010/Cashier2010/CharacterSelect/Characters/Quessaly.png",
        "Offline/Shared/2010/Cashier2010/CharacterSelect/Characters/CatWoman.png",
        "Offline/Shared/2010/Cashier2010/CharacterSelect/Characters/Pharaoh.png"};
    static constexpr const char* AvatarHighlightTextures[AvatarCount] = {
        "Offline/Shared/2010/Cashier2010/CharacterSelect/Characters/Mummy_MO.png",
        "Offline/Shared/2010/Cashier2010/CharacterSelect/Characters/Quessaly_MO.png",
        "Offline/Shared/2010/Cashier2010/CharacterSelect/Characters/CatWoman_MO.png",
        "Offline/Shared/2010/Cashier2010/CharacterSelect/Characters/Pharaoh_MO.png"};
    static constexpr const char* SelectAvatarTexture =
        "Offline/Shared/2010/Cashier2010/CharacterSelect/SelectAnAvatarText.png";
    static constexpr const char* InfoPopupTexture =
        "Offline/Shared/2010/Cashier2010/CharacterSelect/CharacterInfoPopup.png";
    static constexpr const char* InfoPopupNoButtonsTexture =
        "Offline/Shared/2010/Cashier2010/CharacterSelect/CharacterInfoPopupNoButtons.png";
    static constexpr const char* DreamWorldTabTexture =
        "Offline/Shared/2010/Cashier2010/CharacterSelect/DreamWorldAmtTab.png";
    static constexpr const char* RealWorldTabTexture =
        "Offline/Shared/2010/Cashier2010/CharacterSelect/RealWorldAmtTab.png";
    static constexpr const char* PlayPictureTexture = "Offline/Shared/2010/Cashier2010/CharacterSelect/PlayBTN.png";
    static constexpr const char* DeletePopupTexture =
        "Offline/Shared/2010/Cashier2010/DeleteCharacterConfirmationPopup.png";
    static constexpr const char* NameTakenTexture =
        "Offline/Shared/2010/Cashier2010/CharacterSelect/NameTakenPopup.png";
    static constexpr const char* BankrollTexture = "Offline/Shared/2010/Cashier2010/BankrollPopup.png";
    static constexpr const char* WelcomeTexture = "Offline/Shared/2010/Cashier2010/SlotsFirstTimeWelcomePopup.png";

    // --- control names ------------------------------------------------------------------------------
    static constexpr const char* ExitButtonName = "ExitButton";
    static constexpr const char* PlayButtonName = "PlayButton";
    static constexpr const char* DeleteButtonName = "DeleteCharacterButton";
    static constexpr const char* FundsButtonName = "AdditionalFundsButton";
    static constexpr const char* CharacterButtonPrefix = "CharacterButton";
    static constexpr const char* NameDoneButtonName = "NameDoneButton";
    static constexpr const char* AvatarButtonPrefix = "AvatarButton";
    static constexpr const char* InfoSelectButtonName = "CharacterInfoSelectButton";
    static constexpr const char* InfoCloseButtonName = "CharacterInfoCloseButton";
    static constexpr const char* CreatePlayButtonName = "CreatePlayButton";
    static constexpr const char* DeleteYesButtonName = "DeleteYesButton";
    static constexpr const char* DeleteNoButtonName = "DeleteNoButton";

    // --- layout -------------------------------------------------------------------------------------
    static constexpr VarnixRect SlotRect(int i) {
        return VarnixRect{69.0f, 198.0f + 70.0f * static_cast<float>(i), 234.0f, 67.0f};
    }
    static constexpr VarnixRect NameBoxRect{314.0f, 83.0f, 403.0f, 53.0f};
    static constexpr VarnixRect InfoTextRect{311.5f, 470.0f, 400.0f, 78.0f};
    static constexpr VarnixRect DreamTabTextRect{152.0f, 683.0f, 160.0f, 16.0f};
    static constexpr VarnixRect RealTabTextRect{715.0f, 682.0f, 160.0f, 16.0f};
    static constexpr VarnixRect DreamBalanceRect{623.0f, 509.0f, 160.0f, 16.0f};
    static constexpr VarnixRect RealBalanceRect{623.0f, 575.0f, 160.0f, 16.0f};
    static constexpr VarnixRect VipRect{623.0f, 642.0f, 160.0f, 16.0f};
    static constexpr VarnixRect BankrollRect{887.0f, 393.0f, 102.0f, 137.0f};
    static constexpr VarnixRect AvatarButtonRects[AvatarCount] = {{107.0f, 251.0f, 178.0f, 191.0f},
                                                                  {317.0f, 246.0f, 178.0f, 191.0f},
                                                                  {526.0f, 249.0f, 178.0f, 191.0f},
                                                                  {736.0f, 246.0f, 178.0f, 191.0f}};
    // Screen fractions.
    static constexpr VarnixPoint AvatarStarts[AvatarCount] = {
        {-2.333f, 0.4511719f}, {-1.666f, 0.4479167f}, {-1.0f, 0.4498698f}, {-0.333f, 0.4479167f}};
    static constexpr VarnixPoint AvatarEnds[AvatarCount] = {
        {0.1914062f, 0.4511719f}, {0.3964844f, 0.4479167f}, {0.6005859f, 0.4498698f}, {0.8056641f, 0.4479167f}};
    // Dream World tab, Real World tab, Dream World text, Real World text.
    static constexpr VarnixPoint TabStarts[4] = {
        {0.2260742f, 1.160807f}, {0.7758789f, 1.421224f}, {0.2265625f, 1.160156f}, {0.7763672f, 1.419271f}};
    static constexpr VarnixPoint TabEnds[4] = {
        {0.2260742f, 0.9003906f}, {0.7758789f, 0.9003906f}, {0.2265625f, 0.8997396f}, {0.7763672f, 0.8984375f}};
    static constexpr VarnixPoint NamePanelStart{0.5f, -0.3f};
    static constexpr VarnixPoint NamePanelEnd{0.5f, 0.0722656f};
    static constexpr VarnixPoint LogoPoint{0.6860352f, 0.172526f};
    // The pulsing "Select an avatar" caption's centre, in basis pixels.
    static constexpr VarnixPoint SelectAvatarCaptionPixels{515.0f, 229.0f};
    static constexpr VarnixPoint LevelStillPoint{0.6713867f, 0.5169271f};
    static constexpr float LevelStillClipHeight = 0.6367188f;

    static const char* const VoiceFiles[VoiceCount];
    static const char* const AvatarDescriptions[AvatarCount];

    // The log line written once the cashier is loaded.
    static constexpr const char* ReadyLogLine = "Cashier: ready";

    // Builds the groups and palettes, loads the sounds, and hides the drop-down menu without input.
    SinglePlayer10Cashier(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                          OIS::Mouse* mouse);
    // Unloads the pictures, gives the drop-down menu back, deletes every widget and the sounds.
    ~SinglePlayer10Cashier() override;

    int32_t GetGameId() override { return 2; }
    int32_t GetLoadProgress() override { return loadStage_; }
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;
    void UpdateFrame(float seconds) override;
    void Draw() override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    std::string GetDebugText() override;

    // --- the player flow (SinglePlayer10Cashier.cpp) ----------------------------------------------
    void OnButtonEvent(const GUIEvent& event);
    void OnNameEntered(const GUIEvent& event);
    static void ButtonCallback(void* context, GUIEvent event);
    static void NameCallback(void* context, GUIEvent event);
    void RefreshCharacterList();
    void RefreshLevelStill();
    void PlayVoice(int id, int channel);
    void StopVoice(int channel);
    void ScheduleVoice(int id, int channel, uint32_t delayMs);
    void UpdateScheduledVoices();

    // The voice an avatar's click (or select) plays for a random draw: the first file of the pair
    // for an even draw, the second for an odd one.
    static int ClickVoiceFor(int avatar, uint32_t draw);
    static int SelectVoiceFor(int avatar, uint32_t draw);
    static std::string GetLevelStillTexture(int avatarType, int level);
    // What additional funds make of the two balances; false when the request is refused.
    static bool GrantAdditionalFunds(int64_t& dreamWorldCents, int64_t& realWorldCents);

    // --- state, read-only ---------------------------------------------------------------------------
    CashierScreenState GetState() const { return state_; }
    CashierScreenState GetPreviousState() const { return previousState_; }
    int GetTransitionStep() const { return transitionStep_; }
    int GetSelectedSlot() const { return selected_; }
    int GetCharacterCount() const { return count_; }
    int32_t GetSlotPlayer(int slot) const { return slot >= 0 && slot < SlotCount ? players_[slot] : -1; }
    int GetChosenAvatar() const { return chosenAvatar_; }
    bool IsWelcomeShown() const { return welcomeShown_; }
    bool IsNameTakenShown() const { return nameTakenShown_; }
    bool IsBankrollShown() const { return bankrollShown_; }
    const std::string& GetLevelStill() const { return levelStill_; }
    int GetPendingVoice(int channel) const;
    bool IsAnimating() const;
    VarnixSample* GetVoiceSample(int channel) const;
    VarnixButton* FindButton(const std::string& name) const;
    VarnixButtonPalette* GetPaletteA() const { return paletteA_.get(); }
    VarnixButtonPalette* GetPaletteB() const { return paletteB_.get(); }
    VarnixInputListener* GetConfirmationGroup() const { return confirmation_.get(); }
    VarnixEditBox* GetNameBox() const { return nameBox_.get(); }
    VarnixTextArea* GetSlotText(int slot) const;
    VarnixTextArea* GetDreamWorldText() const { return dreamText_.get(); }
    VarnixTextArea* GetRealWorldText() const { return realText_.get(); }
    VarnixTextArea* GetVipText() const { return vipText_.get(); }
    VarnixTextArea* GetInfoText() const { return infoText_.get(); }
    const VarnixMovingTexture& GetBackground(int i) const { return backgrounds_[i]; }
    const VarnixMovingTexture& GetAvatarImage(int i) const { return avatars_[i]; }
    const VarnixMovingTexture& GetTabImage(int i) const { return tabs_[i]; }
    const VarnixMovingTexture& GetNamePanel() const { return namePanel_; }
    const VarnixMovingTexture& GetPlayPicture() const { return playPicture_; }
    const VarnixMovingTexture& GetBankrollPopup() const { return bankrollPopup_; }
    const VarnixMovingTexture& GetNameTakenPopup() const { return nameTakenPopup_; }
    const VarnixMovingTexture& GetWelcomePopup() const { return welcomePopup_; }
    const VarnixMovingTexture& GetInfoPopup() const { return infoPopup_; }
    const VarnixMovingTexture& GetSelectAvatarCaption() const { return selectCaption_; }

private:
    // --- SinglePlayer10Cashier.cpp ---
    void StartNameEntry(int slot);
    void EnterState(CashierScreenState state, int step);
    void RunPendingStep();
    void ClickSlot(int slot);
    void ChooseAvatar(int avatar);
    void CloseAvatarInfo();
    void SelectAvatar();
    void CreatePlay();
    void AskDelete();
    void CancelDelete();
    void ConfirmDelete();
    void AdditionalFunds();
    void Play();
    void Exit();
    void HideBankroll();
    // The current player's settings from its file, over the defaults.
    void LoadCurrentSettings();
    void SaveCurrentSettings();
    std::string ProfileFolder() const;
    void SetSlotButtons();
    void StartAvatarCaptionPulse();

    // --- SinglePlayer10CashierScreen.cpp ---
    std::unique_ptr<VarnixButton> MakeButton(const char* name, const VarnixRect& pixels, const std::string& image,
                                             const std::string& disabledImage, bool nameEntry);
    std::unique_ptr<VarnixTextArea> MakeText(const VarnixRect& pixels, VarnixBitmapFont* font, bool wrap);
    void LoadTexture(const std::string& name);
    void SetupMovingTexture(VarnixMovingTexture& item, const std::string& texture, VarnixPoint at, float alpha);
    void DrawSlots();
    // Tells the developers' check of what the player sees (engine/ControlRegistry.h) what shows the
    // main screen's buttons, which have only mouse-over looks of their own.
    void RegisterMainControls() const;
    void RefreshBalanceTexts();

    int32_t loadStage_ = 0;
    int32_t players_[SlotCount] = {-1, -1, -1, -1, -1, -1};
    int count_ = 0;
    int selected_ = -1;
    CashierScreenState state_ = CashierStateMain;
    CashierScreenState previousState_ = CashierStateNone;
    int transitionStep_ = 0;
    int chosenAvatar_ = CashierAvatarNone;
    uint32_t lastSlotClick_ = 0;
    std::string lastNameText_;
    bool welcomeShown_ = false;
    bool nameTakenShown_ = false;
    bool bankrollShown_ = false;
    bool playing_ = false;
    std::string levelStill_;

    std::unique_ptr<VarnixBitmapFont> mainFont_;
    std::unique_ptr<VarnixBitmapFont> nameFont_;
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> pressSound_;
    std::unique_ptr<VarnixSample> releaseSound_;
    std::unique_ptr<VarnixSample> voices_[VoiceChannelCount];
    int pendingVoice_[VoiceChannelCount] = {-1, -1, -1};
    uint32_t pendingVoiceDue_[VoiceChannelCount] = {};

    std::unique_ptr<VarnixInputListener> inputGroup_;
    std::unique_ptr<VarnixButtonPalette> paletteA_;
    std::unique_ptr<VarnixButtonPalette> paletteB_;
    std::unique_ptr<VarnixInputListener> confirmation_;
    std::unique_ptr<VarnixEditBox> nameBox_;
    std::vector<std::unique_ptr<VarnixButton>> buttons_;
    VarnixButton* characterButtons_[SlotCount] = {};
    VarnixButton* avatarButtons_[AvatarCount] = {};
    VarnixButton* nameDoneButton_ = nullptr;
    VarnixButton* infoSelectButton_ = nullptr;
    VarnixButton* infoCloseButton_ = nullptr;
    VarnixButton* createPlayButton_ = nullptr;
    VarnixButton* deleteYesButton_ = nullptr;
    VarnixButton* deleteNoButton_ = nullptr;

    std::unique_ptr<VarnixTextArea> slotTexts_[SlotCount];
    std::unique_ptr<VarnixTextArea> dreamText_;
    std::unique_ptr<VarnixTextArea> realText_;
    std::unique_ptr<VarnixTextArea> vipText_;
    std::unique_ptr<VarnixTextArea> tabTexts_[2];
    std::unique_ptr<VarnixTextArea> infoText_;

    VarnixMovingTexture backgrounds_[4];
    VarnixMovingTexture namePanel_;
    VarnixMovingTexture frameForeground_;
    VarnixMovingTexture avatars_[AvatarCount];
    VarnixMovingTexture selectCaption_;
    VarnixMovingTexture infoPopup_;
    VarnixMovingTexture infoTextItem_;
    VarnixMovingTexture tabs_[4]; // Dream World tab, Real World tab, and their texts
    VarnixMovingTexture playPicture_;
    VarnixMovingTexture nameTakenPopup_;
    VarnixMovingTexture bankrollPopup_;
    VarnixMovingTexture welcomePopup_;
    std::vector<std::string> loadedTextures_;
};
