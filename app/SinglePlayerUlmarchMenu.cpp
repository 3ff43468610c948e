/*
 * Runs the drop-down menu of the single-player game as a state machine: a closed tab, an opening
 * movie, the main list, the games and options pages, an exit pop-up and a closing movie. SetState
 * does the work of entering a state, and Update, Draw and the mouse handlers each branch on the
 * current one. Presses just make a sound; the release acts, by changing state, editing the shared
 * settings or posting an event to the listener. Volumes and toggles change in memory, and nothing
 * here saves them to disk.
 */
#include "app/SinglePlayerUlmarchMenu.h"

#include "app/GameShell.h"
#include "app/MenuAchievementsViewer.h"
#include "app/MenuStatsScreen.h"
#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "engine/ControlRegistry.h"
#include "engine/GameEventCode.h"
#include "engine/GameIds.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "progress/AchievementStore.h"
#include "progress/StatsManager.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr const char* TextureGroup = "General";

// One clickable area of the game page. The row's index in GameButtons is the button number used
// throughout, and it also selects the highlight picture, so rows can't be reordered freely: the
// video poker rows, the lock rows and the close row must stay where the class constants expect
// them.
struct GameButton {
    VarnixRect rect;  // basis pixels
    int gameId;       // -1: the page's close button
    // Stored for each row because it does not follow the row order: the fifth poker row holds
    // variant 5 and the sixth holds variant 4.
    int pokerVariant; // -1: not a video poker button
};

// The game page: edition machines in two columns, the six video poker variants, the four
// machines the prize vault unlocks, and the close button.
constexpr GameButton GameButtons[SinglePlayerUlmarchMenu::GameButtonCount] = {
    {{317, 139, 123, 24}, 276, -1}, // Gallivrin
    {{317, 163, 160, 24}, 260, -1}, // Trumbel
    {{317, 187, 126, 24}, 262, -1}, // Crandle
    {{317, 211, 95, 24}, 263, -1},  // Tessivar
    {{317, 235, 114, 24}, 264, -1}, // Vandrix
    {{317, 259, 135, 24}, 277, -1}, // Culvane
    {{317, 283, 170, 24}, 265, -1}, // Brackwen
    {{317, 307, 200, 24}, 267, -1}, // Scarvelle
    {{317, 331, 181, 24}, 268, -1}, // Quarrowen
    {{317, 355, 207, 24}, 280, -1}, // Dravennik
    {{317, 379, 159, 24}, 269, -1}, // Nimbrecht
    {{559, 139, 148, 24}, 278, -1}, // Torreval
    {{624, 163, 83, 24}, 270, -1},  // Quilbray
    {{492, 187, 215, 24}, 271, -1}, // Gorvessa
    {{581, 211, 126, 24}, 272, -1}, // Didivizadev
    {{580, 235, 127, 24}, 289, -1}, // Vantrelle
    {{493, 259, 214, 24}, 275, -1}, // Pomfrett
    {{613, 283, 94, 24}, 274, -1},  // Quenderlin
    {{556, 307, 151, 24}, 283, -1}, // Marrowfen
    {{584, 331, 123, 24}, 284, -1}, // Sunderlaine
    {{529, 355, 178, 24}, 285, -1}, // Dunmorrow
    {{602, 379, 105, 24}, 279, -1}, // Frellisk
    {{317, 466, 123, 22}, GameIdVideoPoker, 0},
    {{317, 488, 154, 22}, GameIdVideoPoker, 1},
    {{317, 510, 217, 22}, GameIdVideoPoker, 2},
    {{498, 466, 209, 22}, GameIdVideoPoker, 3},
    {{522, 488, 185, 22}, GameIdVideoPoker, 5},
    {{588, 510, 119, 22}, GameIdVideoPoker, 4},
    {{324, 552, 186, 44}, 261, -1}, // Oskarind, lock 0
    {{324, 597, 186, 44}, 266, -1}, // Trevasque, lock 1
    {{514, 552, 186, 44}, 281, -1}, // Orvennes, lock 2
    {{514, 597, 186, 44}, 282, -1}, // Plimsover, lock 3
    {{462, 648, 100, 24}, -1, -1},  // closes the page
};

// Glyph widths of the achievements count digits '0' to '9'.
constexpr int CountDigitWidths[10] = {9, 5, 9, 8, 11, 9, 9, 8, 9, 9};

// The layout rectangles and points here are kept in basis pixels and converted just before they
// are drawn or compared with the mouse.
VarnixRect ToScreen(const VarnixRect& pixels) {
    return PixelRectToScreen(pixels);
}

VarnixPoint ToScreen(const VarnixPoint& pixels) {
    return PixelToScreen(pixels);
}

// Subtracting FirstLockButton from a button that passes this test gives its lock number, from 0 to
// LockCount - 1.
bool IsLockButton(int button) {
    return button >= SinglePlayerUlmarchMenu::FirstLockButton &&
           button < SinglePlayerUlmarchMenu::FirstLockButton + SinglePlayerUlmarchMenu::LockCount;
}

// Whole percent of a slider value, truncated. A value set from a whole percent comes back from
// the puck's position a hair below it (0.8 reads 0.79999995), which would store one percent less
// every time the page opens; the small allowance keeps it whole without rounding real positions.
int SliderPercent(float value) {
    // 0.79999995 becomes 79.999995, then 80.000995, and is cut to 80. A real position such as
    // 0.7995 becomes 79.951 and still reads 79.
    return static_cast<int>(static_cast<double>(value) * 100.0 + 1e-3);
}

// The inverse of SliderPercent: a stored 60 puts the slider at about 0.6.
float VolumeToSliderValue(int percent) {
    return static_cast<float>(percent) * 0.01f;
}

} // namespace

// --- construction ------------------------------------------------------------------------------

SinglePlayerUlmarchMenu::SinglePlayerUlmarchMenu(VarnixGameEventListener* listener) : listener_(listener) {
    controlType_ = static_cast<GUIControlType>(MenuControlType);
    name_ = "SinglePlayerUlmarchMenu";
    // Assigned directly, because entering a state through SetState can use the movies, and those
    // do not exist before CreateControls has run.
    state_ = MenuClosed;
    hoveredItem_ = -1;
    hoveredButton_ = -1;
    // With a listener that is not a GameShell the function stays empty and GetCurrentGameId
    // answers 0. The lambda keeps the plain shell pointer, so the shell must still exist whenever
    // the menu asks for the game.
    if (auto* shell = dynamic_cast<GameShell*>(listener))
        currentGameId_ = [shell]() { return static_cast<int>(shell->GetCurrentGameId()); };

    // Looked up once per menu object; creating or deleting the marker file later has no effect on
    // this one.
    developerUnlock_ = Platform::FileExists(DeveloperUnlockMarker);

    // The real flags are read each time the games page is entered, in ReloadUnlockFlags.
    for (bool& flag : unlocked_)
        flag = false;
    optionsCloseHover_ = popupExitHover_ = popupCancelHover_ = tabHover_ = false;
    exitPopupByScreen_ = false;
    // These names must be ready before CreateControls, whose LoadTextures call loads every one of
    // them. The destructor unloads by the same stored names.
    for (int i = 0; i < MainItemCount; ++i)
        itemHighlightTextures_[i] = GetMainItemHighlightTexture(i);
    for (int i = 0; i < GameButtonCount; ++i)
        buttonHighlightTextures_[i] = GetGameButtonHighlightTexture(i);
    InitGameButtonIds();

    // Sounds come first, since CreateControls hands plain pointers to three of them to the
    // achievements button.
    CreateSounds();
    CreateControls();
}

SinglePlayerUlmarchMenu::~SinglePlayerUlmarchMenu() {
    // Each child is taken off the child list before it is destroyed, so that the list is not left
    // with a pointer to a deleted control.
    for (auto& slider : sliders_) {
        RemoveChild(slider.get());
        slider.reset();
    }
    openingMovie_.reset();
    closingMovie_.reset();
    RemoveChild(achievementsButton_.get());
    achievementsButton_.reset();
    // Taken apart from the user to the used: the image lets go of the text area, then the text
    // area goes, and last the font it points to. The sounds likewise wait until the button that
    // was given them is gone.
    countImage_.SetTextArea(nullptr);
    countText_.reset();
    countFont_.reset();
    for (auto& sound : sounds_)
        sound.reset();

    // The lock mark, the slider image and the achievements images are shared and stay loaded.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        // A texture that LoadTextures or CreateControls newly loads for this menu alone belongs in
        // this list as well.
        const char* own[] = {PanelTexture,        TabHighlightTexture,      GamePageTexture,
                             OptionsBaseTexture,  OptionsCloseTexture,      Mp3MarkTexture,
                             ReelSpinMarkTexture, SpareMarkTextures[0],     SpareMarkTextures[1],
                             PopupBaseTexture,    PopupCancelTexture,       PopupCancelHighlightTexture,
                             PopupExitTexture,    PopupExitHighlightTexture};
        for (const char* name : own)
            draw->UnloadTexture(name);
        for (const std::string& name : itemHighlightTextures_)
            draw->UnloadTexture(name);
        for (const std::string& name : buttonHighlightTextures_)
            draw->UnloadTexture(name);
    }
}

// GamesRelease posts the ids from this per-object copy, while the static lookups read the table
// itself.
void SinglePlayerUlmarchMenu::InitGameButtonIds() {
    for (int i = 0; i < GameButtonCount; ++i)
        gameButtonIds_[static_cast<size_t>(i)] = GameButtons[i].gameId;
}

void SinglePlayerUlmarchMenu::CreateSounds() {
    // SoundPaths is indexed by MenuSound, so the paths must stand in the order of that
    // enumeration.
    for (int i = 0; i < SoundCount; ++i) {
        sounds_[i] = std::make_unique<VarnixSample>();
        sounds_[i]->OpenStream(SoundPaths[i], SoundGroupEffects);
    }
}

void SinglePlayerUlmarchMenu::CreateControls() {
    openingMovie_ = std::make_unique<VarnixBinkVideo>();
    openingMovie_->Open(OpeningMoviePath, OpeningMovieTexture, true);
    closingMovie_ = std::make_unique<VarnixBinkVideo>();
    closingMovie_->Open(ClosingMoviePath, ClosingMovieTexture, true);

    LoadTextures();

    // The draw manager may be absent. The textures are then skipped, but all controls are still
    // built, because other methods use them without a null check.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw) draw->LoadTexture(SliderTexture, TextureGroup);
    static const char* const sliderNames[SliderCount] = {"SoundEffectSlider", "MusicVolumeSlider",
                                                         "AmbientVolumeSlider"};
    for (int i = 0; i < SliderCount; ++i) {
        const float y = SliderRowYs[i];
        sliders_[i] = std::make_unique<VarnixSliderControl>();
        // The groove and the puck are converted rectangles, while the two puck limits are given as
        // fractions of the basis width.
        sliders_[i]->SetupHorizontal(sliderNames[i], "", SliderTexture,
                                     ToScreen(VarnixRect{SliderGrooveX, y, SliderGrooveWidth, SliderHeight}),
                                     ToScreen(VarnixRect{SliderPuckMin, y, SliderPuckWidth, SliderHeight}),
                                     SliderPuckMin / PixelBasisWidth, SliderPuckMax / PixelBasisWidth);
        // Just a starting position; SetState puts in the stored volumes whenever the options page
        // is entered.
        sliders_[i]->SetValue(1.0f, true);
        AddChild(sliders_[i].get());
        // Sliders are children, and children get mouse events before the menu does, so they stay
        // switched off until the options page enables them.
        sliders_[i]->SetInputEnabled(false);
    }

    if (draw) {
        for (const char* name : {PopupBaseTexture, PopupCancelTexture, PopupCancelHighlightTexture, PopupExitTexture,
                                 PopupExitHighlightTexture})
            draw->LoadTexture(name, TextureGroup);
    }

    // The achievements tab at the right edge.
    if (draw) {
        draw->LoadTexture(AchievementsButtonTexture, TextureGroup);
        draw->LoadTexture(AchievementsButtonHighlightTexture, TextureGroup);
    }
    // The drawn picture and the clickable area are separate rectangles. Setup gets the drawn one
    // for both, and the SetRects call further down then gives the click area its own.
    achievementsButton_ = std::make_unique<VarnixButton>();
    const VarnixRect buttonDraw = ToScreen(AchievementsButtonDrawRect);
    const VarnixRect buttonHit = ToScreen(AchievementsButtonHitRect);
    achievementsButton_->Setup(AchievementsButtonName, buttonDraw, buttonDraw, AchievementsButtonTexture,
                               AchievementsButtonHighlightTexture, AchievementsButtonHighlightTexture, "");
    // Starts hidden; UpdateAchievementsTab shows it once the current game turns out to have
    // achievements.
    achievementsButton_->SetStates(false, false, false);
    achievementsButton_->SetCallback(this, &SinglePlayerUlmarchMenu::AchievementsButtonCallback);
    achievementsButton_->SetSounds(sounds_[SoundPress].get(), sounds_[SoundRelease].get(),
                                   sounds_[SoundMouseOver].get());
    achievementsButton_->SetRects(buttonDraw.x, buttonDraw.y, buttonDraw.width, buttonDraw.height, buttonHit.x,
                                  buttonHit.y, buttonHit.width, buttonHit.height);
    AddChild(achievementsButton_.get());

    // The glyphs run from '0' and cover just the ten digits, which is enough because the text is
    // either empty or a plain count.
    countFont_ = std::make_unique<VarnixBitmapFont>();
    countFont_->LoadFromImage(AchievementsFontTexture, 10, 10, '0', CountDigitWidths);

    const VarnixRect countRect = ToScreen(AchievementsCountRect);
    countText_ = std::make_unique<VarnixTextArea>();
    countText_->Create(countRect.x, countRect.y, countRect.width, countRect.height);
    countText_->SetFont(countFont_.get());
    countText_->SetAlignment(TextAlignCentre | TextAlignMiddle);
    countText_->SetText("");
    // The image draws the text area, so that the count can be hidden through its alpha like the
    // tab picture. It is placed by its centre, hence the halves of width and height added below.
    countImage_.SetTextArea(countText_.get());
    countImage_.SetPosition(countRect.x + countRect.width / 2.0f, countRect.y + countRect.height / 2.0f);
    countImage_.SetAlpha(0.0f);

    if (draw) {
        for (const char* name : {AchievementsTab25Texture, AchievementsTab5Texture, AchievementsTab10Texture})
            draw->LoadTexture(name, TextureGroup);
    }
    // A placeholder picture, invisible at alpha 0 until UpdateAchievementsTab has chosen the one
    // for the game.
    tabImage_.SetTexture(AchievementsTab25Texture);
    const VarnixPoint tabCentre = ToScreen(AchievementsTabImageCentre);
    tabImage_.SetPosition(tabCentre.x, tabCentre.y);
    tabImage_.SetAlpha(0.0f);
}

// Needs the highlight names already filled in by the constructor. Without a draw manager nothing
// is loaded, and DrawTexture then draws nothing either.
void SinglePlayerUlmarchMenu::LoadTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->LoadTexture(PanelTexture, TextureGroup);
    draw->LoadTexture(TabHighlightTexture, TextureGroup);
    for (const std::string& name : itemHighlightTextures_)
        draw->LoadTexture(name, TextureGroup);
    draw->LoadTexture(GamePageTexture, TextureGroup);
    for (const std::string& name : buttonHighlightTextures_)
        draw->LoadTexture(name, TextureGroup);
    draw->LoadTexture(LockTexture, TextureGroup);
    draw->LoadTexture(OptionsBaseTexture, TextureGroup);
    draw->LoadTexture(OptionsCloseTexture, TextureGroup);
    draw->LoadTexture(Mp3MarkTexture, TextureGroup);
    draw->LoadTexture(ReelSpinMarkTexture, TextureGroup);
    draw->LoadTexture(SpareMarkTextures[0], TextureGroup);
    draw->LoadTexture(SpareMarkTextures[1], TextureGroup);
}

// --- tables --------------------------------------------------------------------------------------

VarnixRect SinglePlayerUlmarchMenu::GetGameButtonRectPixels(int button) {
    if (button < 0 || button >= GameButtonCount) return VarnixRect{0.0f, 0.0f, 0.0f, 0.0f};
    return GameButtons[button].rect;
}

int SinglePlayerUlmarchMenu::GetGameButtonTarget(int button) {
    // The answer -1 has two meanings for a caller: a number outside the table, or the close
    // button, whose row holds -1.
    if (button < 0 || button >= GameButtonCount) return -1;
    return GameButtons[button].gameId;
}

int SinglePlayerUlmarchMenu::GetVideoPokerVariant(int button) {
    // Also -1 for a valid button that is not a video poker one, so callers test for 0 or more
    // before they use the result.
    if (button < 0 || button >= GameButtonCount) return -1;
    return GameButtons[button].pokerVariant;
}

std::string SinglePlayerUlmarchMenu::GetGameButtonHighlightTexture(int button) {
    // File numbers start at 1 again in each group. Button 0 gives SlotMO_1.jpg and button 3 gives
    // SlotMO_4.jpg; for the first video poker and the first lock button the subtraction also
    // leaves 1.
    if (button < 0 || button >= GameButtonCount) return std::string();
    if (button < FirstVideoPokerButton)
        return "SinglePlayerUlmarch/GameMenu/Gfx/SlotMO_" + std::to_string(button + 1) + ".jpg";
    if (button <= LastVideoPokerButton)
        return "GameMenu/Gfx/VideoPokerMO_" + std::to_string(button - (FirstVideoPokerButton - 1)) + ".jpg";
    if (button < CloseGamePageButton)
        return "SinglePlayerUlmarch/GameMenu/Gfx/UnlockMO_" + std::to_string(button - (FirstLockButton - 1)) + ".jpg";
    return "SinglePlayerUlmarch/GameMenu/Gfx/CloseMO.png";
}

std::string SinglePlayerUlmarchMenu::GetMainItemHighlightTexture(int item) {
    // Item 0 gives Menu01MO.jpg. The zero is part of the fixed text, so the pattern suits
    // one-digit numbers.
    if (item < 0 || item >= MainItemCount) return std::string();
    return "SinglePlayerUlmarch/DropDownMenu/Gfx/Menu0" + std::to_string(item + 1) + "MO.jpg";
}

int SinglePlayerUlmarchMenu::GetLockedGameId(int lock) {
    // Locks count from 0 within their own group of rows: lock 0 is game 261 and lock 3 is game
    // 282.
    if (lock < 0 || lock >= LockCount) return -1;
    return GameButtons[FirstLockButton + lock].gameId;
}

int SinglePlayerUlmarchMenu::GetGameButtonId(int button) const {
    if (button < 0 || button >= GameButtonCount) return -1;
    return gameButtonIds_[static_cast<size_t>(button)];
}

VarnixSliderControl* SinglePlayerUlmarchMenu::GetSlider(MenuSlider slider) const {
    if (slider < 0 || slider >= SliderCount) return nullptr;
    return sliders_[slider].get();
}

VarnixSample* SinglePlayerUlmarchMenu::GetSound(MenuSound sound) const {
    if (sound < 0 || sound >= SoundCount) return nullptr;
    return sounds_[sound].get();
}

// Does not check the item, unlike the lookups above; callers must pass 0 to MainItemCount - 1, as
// the loops in this file do.
VarnixRect SinglePlayerUlmarchMenu::MainItemRectPixels(int item) {
    return VarnixRect{MainItemLeft, MainItemTops[item], MainItemWidth, MainItemHeight};
}

// --- locks and pop-up ------------------------------------------------------------------------------

bool SinglePlayerUlmarchMenu::IsMachineUnlocked(int lock) const {
    // The developer marker opens the valid locks without touching unlocked_, so the flags still
    // show what the player has really earned.
    if (lock < 0 || lock >= LockCount) return false;
    return unlocked_[lock] || developerUnlock_;
}

// Changes the flag in memory alone. The next time the games page is entered, ReloadUnlockFlags
// overwrites it from the prize vault record.
void SinglePlayerUlmarchMenu::SetMachineUnlocked(int lock, bool unlocked) {
    if (lock < 0 || lock >= LockCount) return;
    unlocked_[lock] = unlocked;
}

// The flag is set before the state changes and has two uses: Draw leaves out the menu panel behind
// the pop-up, and Cancel hands control back to the screen instead of playing the closing movie.
void SinglePlayerUlmarchMenu::OpenExitPopup(bool openedByScreen) {
    exitPopupByScreen_ = openedByScreen;
    SetState(MenuExitPopup);
}

void SinglePlayerUlmarchMenu::ReloadUnlockFlags() {
    // The prize vault keeps one byte per lock from PrizeVaultUnlockOffset on, and a non-zero byte
    // means unlocked. The offset plus LockCount must fit within PrizeVaultRecordBytes.
    uint8_t record[PrizeVaultRecordBytes];
    // The result of ReadStats is not looked at, so the zeros are what turns a failed read into
    // "locked" rather than into stray stack bytes.
    std::memset(record, 0, sizeof(record));
    // Without a statistics manager or a record every machine stays locked.
    if (StatsManager* stats = GetStatsManager())
        stats->ReadStats(GameIdPrizeVault, GetCurrentPlayerId(), record, PrizeVaultRecordBytes, false);
    for (int i = 0; i < LockCount; ++i)
        unlocked_[i] = record[PrizeVaultUnlockOffset + i] != 0;
}

// --- state ---------------------------------------------------------------------------------------

void SinglePlayerUlmarchMenu::EnableSliders(bool enabled) {
    // A drag in progress is ended before input goes off, so that the slider is not still held when
    // the page opens next time.
    for (auto& slider : sliders_) {
        if (!enabled) slider->StopDragging();
        slider->SetInputEnabled(enabled);
    }
}

void SinglePlayerUlmarchMenu::SetState(MenuState state) {
    // Asking for the current state again does nothing, so movies and sounds do not restart and the
    // page's values are not reloaded.
    if (state == state_) return;
    state_ = state;
    switch (state) {
    case MenuClosed:
        closingMovie_->ShowFrame(closingMovie_->GetFrameCount()); // the closed tab
        break;
    case MenuOpening:
        // Rewound first, since the movie object is reused and stands at its last frame after an
        // earlier opening.
        openingMovie_->ShowFrame(0);
        openingMovie_->Play(false);
        PlaySound(SoundMenuDown);
        break;
    case MenuMain:
        hoveredItem_ = -1;
        break;
    case MenuClosing:
        // Closing can start from the options page, so the sliders lose their input here before the
        // movie hides them.
        EnableSliders(false);
        hoveredItem_ = -1;
        hoveredButton_ = -1;
        closingMovie_->ShowFrame(0);
        closingMovie_->Play(false);
        PlaySound(SoundMenuUp);
        break;
    case MenuGames:
        // Pins the highlight of the list item whose page is open. UpdateGames and UpdateOptions
        // leave hoveredItem_ alone, and DrawPanelAndItem goes on drawing it.
        hoveredItem_ = ItemGames;
        hoveredButton_ = -1;
        // Read on every entry, so that a machine unlocked since the last visit shows up without
        // its lock.
        ReloadUnlockFlags();
        break;
    case MenuOptions: {
        hoveredItem_ = ItemOptions;
        EnableSliders(true);
        SettingsClass* settings = GetSettings();
        // The sliders must take the stored volumes before the next UpdateOptions, which writes any
        // difference back to the settings. Without this the starting position 1.0 would be stored
        // as a volume of 100.
        sliders_[SliderEffects]->SetValue(VolumeToSliderValue(settings->effectsVolume), true);
        sliders_[SliderMusic]->SetValue(VolumeToSliderValue(settings->musicVolume), true);
        sliders_[SliderAmbient]->SetValue(VolumeToSliderValue(settings->ambientVolume), true);
        break;
    }
    // Nothing to prepare. hoveredItem_ keeps its value, so the Exit item stays lit behind a pop-up
    // opened from the list.
    case MenuExitPopup:
        break;
    }
}

void SinglePlayerUlmarchMenu::SetVisible(bool visible) {
    // The menu keeps its own copy because Draw tests this flag.
    menuVisible_ = visible;
    VarnixGUIControl::SetVisible(visible);
}

// --- per frame -----------------------------------------------------------------------------------

void SinglePlayerUlmarchMenu::Update() {
    // Each frame runs the step for one state. Both movie states leave by themselves when their
    // movie stops: opening goes on to the main list, closing to the closed tab. The other states
    // wait for a click or for OpenExitPopup.
    switch (state_) {
    case MenuClosed:
        UpdateClosed();
        break;
    case MenuOpening:
        // A movie that could not be opened never plays, so it reads as stopped at once.
        if (openingMovie_->IsPlaying()) openingMovie_->Update();
        if (!openingMovie_->IsPlaying()) {
            SetState(MenuMain);
            // The closed tab and the close area of the main list share this flag. Clearing it lets
            // the close area play its own hover sound when the mouse is already over it.
            tabHover_ = false;
        }
        break;
    case MenuMain:
        UpdateMain();
        break;
    case MenuClosing:
        if (closingMovie_->IsPlaying()) closingMovie_->Update();
        if (!closingMovie_->IsPlaying()) SetState(MenuClosed);
        break;
    case MenuGames:
        UpdateGames();
        break;
    case MenuOptions:
        UpdateOptions();
        break;
    case MenuExitPopup:
        UpdateExitPopup();
        break;
    }
    // Runs in every state, so the count stays current while a page is open; it returns at once
    // when the tab is hidden.
    UpdateAchievementsCount();
}

void SinglePlayerUlmarchMenu::UpdateClosed() {
    // The flag remembers the previous frame, so the sound plays on entering the tab and not on
    // each frame over it. While the mouse rests there, the achievements tab and its button are not
    // updated.
    if (IsInputEnabled() && MouseIn(TabRect)) {
        if (!tabHover_) PlaySound(SoundMouseOver);
        tabHover_ = true;
        return;
    }
    tabHover_ = false;
    UpdateAchievementsTab();
    achievementsButton_->Update();
}

void SinglePlayerUlmarchMenu::UpdateAchievementsTab() {
    const int gameId = GetCurrentGameId();
    // Stays 0 without a viewer, which sends the code below down the hiding branch.
    int count = 0;
    if (achievementsViewer_)
        count = achievementsViewer_->GetAchievementCount(gameId);
    else
        LogMissingOnce(MissingViewerCount, "Menu: no achievements viewer yet, so the achievements tab stays hidden.");
    // Pictures exist for totals of 25, 5 and 10. With another total the picture chosen last stays.
    if (count == 25)
        tabImage_.SetTexture(AchievementsTab25Texture);
    else if (count == 5)
        tabImage_.SetTexture(AchievementsTab5Texture);
    else if (count == 10)
        tabImage_.SetTexture(AchievementsTab10Texture);

    // The button's visibility serves as the memory of whether the tab is up. The branches
    // therefore run when it changes, not every frame, and the intro pop-up is asked for once per
    // appearance.
    if (count > 0 && !achievementsButton_->IsVisible()) {
        if (achievementsViewer_) achievementsViewer_->ShowIntroPopup(gameId);
        achievementsButton_->SetStates(true, true, true);
        tabImage_.SetAlpha(1.0f);
        countImage_.SetAlpha(1.0f);
    } else if (count <= 0 && achievementsButton_->IsVisible()) {
        achievementsButton_->SetStates(false, false, false);
        tabImage_.SetAlpha(0.0f);
        countImage_.SetAlpha(0.0f);
    }
}

void SinglePlayerUlmarchMenu::UpdateMain() {
    // Any change counts here, so leaving an item for empty space also plays the sound; the games
    // page is silent in that case.
    const int before = hoveredItem_;
    hoveredItem_ = MainItemUnderMouse();
    if (hoveredItem_ != before) PlaySound(SoundMouseOver);
    if (hoveredItem_ == -1) {
        // The close area is looked at only while no item is under the mouse, so the two hover
        // sounds do not compete.
        const bool overClose = IsInputEnabled() && MouseIn(CloseAreaRect);
        if (overClose && !tabHover_) PlaySound(SoundMouseOver);
        tabHover_ = overClose;
    }
}

void SinglePlayerUlmarchMenu::UpdateGames() {
    const int button = GameButtonUnderMouse();
    // Sounds on entering a button, locked ones included, and not on leaving one.
    if (button != hoveredButton_ && button != -1) PlaySound(SoundMouseOver);
    hoveredButton_ = button;
}

void SinglePlayerUlmarchMenu::UpdateOptions() {
    SettingsClass* settings = GetSettings();
    // These pointers must stand in the order of MenuSlider, since the same index picks the slider
    // and the volume it controls.
    int32_t* volumes[SliderCount] = {&settings->effectsVolume, &settings->musicVolume, &settings->ambientVolume};
    int32_t before[SliderCount];
    for (int i = 0; i < SliderCount; ++i)
        before[i] = *volumes[i];
    for (auto& slider : sliders_)
        slider->Update();
    for (int i = 0; i < SliderCount; ++i) {
        const int percent = SliderPercent(sliders_[i]->GetValue());
        // Writes through the pointer into the shared settings, so a drag takes effect in the same
        // frame. A puck left at 0.805 stores 80.
        if (percent != before[i]) *volumes[i] = percent;
    }

    const bool overClose = MouseIn(OptionsCloseRect);
    if (overClose && !optionsCloseHover_) PlaySound(SoundMouseOver);
    optionsCloseHover_ = overClose;
}

void SinglePlayerUlmarchMenu::UpdateExitPopup() {
    const bool overExit = MouseIn(PopupExitRect);
    if (overExit && !popupExitHover_) PlaySound(SoundMouseOver);
    popupExitHover_ = overExit;
    const bool overCancel = MouseIn(PopupCancelRect);
    if (overCancel && !popupCancelHover_) PlaySound(SoundMouseOver);
    popupCancelHover_ = overCancel;
}

// The number is looked up again every frame while the tab is visible, so a newly earned
// achievement appears at once. Without a store the old text stays.
void SinglePlayerUlmarchMenu::UpdateAchievementsCount() {
    if (!achievementsButton_->IsVisible()) return;
    AchievementStore* store = GetAchievementStore();
    if (!store) return;
    countText_->SetText(std::to_string(store->CountEarnedInGame(GetCurrentPlayerId(), GetCurrentGameId())));
}

// --- input -----------------------------------------------------------------------------------------

bool SinglePlayerUlmarchMenu::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    // Children come first, so a slider or the achievements button can claim the press. The menu
    // does not look at which mouse button was used.
    const bool childTook = VarnixGUIControl::MousePressed(e, id);
    if (childTook || !IsInputEnabled()) return childTook;
    switch (state_) {
    case MenuClosed:
        // A press beside the tab returns false and stays available to the screen below, whereas an
        // open page claims every press, even one that hits nothing.
        if (!MouseIn(TabRect)) return false;
        PlaySound(SoundPress);
        return true;
    case MenuMain:
        return MainPress();
    case MenuGames:
        return GamesPress();
    case MenuOptions:
        if (MouseIn(OptionsCloseRect) || MouseIn(Mp3ToggleRect) || MouseIn(ReelSpinToggleRect)) PlaySound(SoundPress);
        return true;
    case MenuExitPopup:
        if (MouseIn(PopupExitRect) || MouseIn(PopupCancelRect)) PlaySound(SoundPress);
        return true;
    // While a movie runs, the menu itself takes no clicks, so a quick second click cannot
    // interrupt the change of state.
    case MenuOpening:
    case MenuClosing:
        return false;
    }
    return false;
}

bool SinglePlayerUlmarchMenu::MainPress() {
    const int item = MainItemUnderMouse();
    // The Achievements item makes no press sound.
    if (MouseIn(CloseAreaRect) || item == ItemGames || item == ItemExit || item == ItemOptions ||
        item == ItemStatistics)
        PlaySound(SoundPress);
    return true;
}

bool SinglePlayerUlmarchMenu::GamesPress() {
    const int button = GameButtonUnderMouse();
    // A locked machine gives no press sound, matching GamesRelease, which ignores it.
    if (button != -1 && !(IsLockButton(button) && !IsMachineUnlocked(button - FirstLockButton))) PlaySound(SoundPress);
    return true;
}

bool SinglePlayerUlmarchMenu::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    // The release acts on whatever is under the mouse at that moment; where the button went down
    // is not remembered.
    const bool childTook = VarnixGUIControl::MouseReleased(e, id);
    if (childTook || !IsInputEnabled()) return childTook;
    switch (state_) {
    case MenuClosed:
        if (!MouseIn(TabRect)) return false;
        PlaySound(SoundRelease);
        SetState(MenuOpening);
        return true;
    case MenuMain:
        MainRelease();
        return true;
    case MenuGames:
        GamesRelease();
        return true;
    case MenuOptions:
        OptionsRelease();
        return true;
    case MenuExitPopup:
        ExitPopupRelease();
        return true;
    case MenuOpening:
    case MenuClosing:
        return false;
    }
    return false;
}

void SinglePlayerUlmarchMenu::MainRelease() {
    // Tested before the items, so the close area wins wherever the two might overlap.
    if (MouseIn(CloseAreaRect)) {
        PlaySound(SoundRelease);
        SetState(MenuClosing);
        return;
    }
    const int item = MainItemUnderMouse();
    switch (item) {
    case ItemGames:
        PlaySound(SoundRelease);
        SetState(MenuGames);
        break;
    case ItemExit:
        PlaySound(SoundRelease);
        // Changes the state without going through OpenExitPopup, so exitPopupByScreen_ is left as
        // it is; Cancel normally finds it false and closes the menu with its movie.
        SetState(MenuExitPopup);
        break;
    case ItemOptions:
        PlaySound(SoundRelease);
        SetState(MenuOptions);
        break;
    case ItemAchievements:
        PlaySound(SoundRelease);
        if (achievementsViewer_)
            achievementsViewer_->Open(true, GetCurrentGameId());
        else
            LogMissingOnce(MissingViewerOpen, "Menu: no achievements viewer yet; the Achievements item only closes "
                                              "the menu.");
        SetState(MenuClosing);
        break;
    case ItemStatistics:
        PlaySound(SoundRelease);
        if (statsScreen_) {
            // The list must be built first, because the next line asks for its first game.
            statsScreen_->BuildGameList();
            statsScreen_->ShowGameStats(statsScreen_->GetFirstListedGame(), -1);
        } else {
            LogMissingOnce(MissingStatsScreen, "Menu: no statistics screen yet; the Statistics item only closes the "
                                               "menu.");
        }
        SetState(MenuClosing);
        break;
    default:
        break; // a release elsewhere changes nothing
    }
}

void SinglePlayerUlmarchMenu::GamesRelease() {
    const int button = GameButtonUnderMouse();
    if (button == -1) return;
    // Handled before the rest because this row has no game: its id of -1 must not reach the switch
    // event.
    if (button == CloseGamePageButton) {
        PlaySound(SoundRelease);
        SetState(MenuClosing);
        return;
    }
    const int variant = GetVideoPokerVariant(button);
    // Stored before the event is posted, so a listener that starts the game at once already finds
    // the chosen variant. The six buttons share one game id, and this is what tells them apart.
    if (variant >= 0) GetSettings()->videoPokerVariant = variant;
    // A click on a locked machine is ignored without a sound, and the page stays open.
    if (IsLockButton(button) && !IsMachineUnlocked(button - FirstLockButton)) return;
    PlaySound(SoundRelease);
    Post(GameEventSwitchGame, GetGameButtonId(button));
    // The machine starts at once: no closing movie.
    SetState(MenuClosed);
}

void SinglePlayerUlmarchMenu::OptionsRelease() {
    if (MouseIn(OptionsCloseRect)) {
        PlaySound(SoundRelease);
        SetState(MenuClosing);
        return;
    }
    SettingsClass* settings = GetSettings();
    if (MouseIn(Mp3ToggleRect)) {
        PlaySound(SoundRelease);
        // The setting flips even when no music player exists. If there is one, it starts or stops
        // at once and its visibility follows the setting.
        settings->mp3PlayerOn = !settings->mp3PlayerOn;
        if (MP3PlayerClass* player = MP3PlayerClass::GetInstance()) {
            if (settings->mp3PlayerOn)
                player->Play();
            else
                player->Stop();
            player->SetVisible(settings->mp3PlayerOn);
        }
    }
    if (MouseIn(ReelSpinToggleRect)) {
        PlaySound(SoundRelease);
        // Nobody is notified here; the tick mark changes because Draw reads the setting every
        // frame.
        settings->reelSpinSoundOn = !settings->reelSpinSoundOn;
    }
}

void SinglePlayerUlmarchMenu::ExitPopupRelease() {
    if (MouseIn(PopupExitRect)) {
        PlaySound(SoundRelease);
        // Posts the request and leaves the pop-up open; ending the program is up to the listener.
        Post(GameEventQuit, 0);
        return;
    }
    if (!MouseIn(PopupCancelRect)) return;
    PlaySound(SoundRelease);
    // A pop-up opened by a screen had no menu panel behind it, so there is nothing for the closing
    // movie to fold away. The state goes straight to closed, and the listener is then asked to
    // enable and show the menu again.
    if (exitPopupByScreen_) {
        SetState(MenuClosed);
        exitPopupByScreen_ = false;
        Post(GameEventEnableMenu, 0);
        Post(GameEventShowMenu, 0);
    } else {
        SetState(MenuClosing);
    }
}

bool SinglePlayerUlmarchMenu::KeyPressed(const OIS::KeyEvent& e) {
    const bool childTook = VarnixGUIControl::KeyPressed(e);
    // The exit pop-up, the closed tab and the movies are not in this list, so in those states a
    // key is claimed only if a child took it.
    if (IsInputEnabled() && (state_ == MenuMain || state_ == MenuGames || state_ == MenuOptions))
        return true; // an open page keeps the keys from the screen below
    return childTook;
}

bool SinglePlayerUlmarchMenu::KeyReleased(const OIS::KeyEvent& e) {
    const bool childTook = VarnixGUIControl::KeyReleased(e);
    // The same states as in KeyPressed, so that both halves of a keystroke are kept from the
    // screen below; change the two together.
    if (IsInputEnabled() && (state_ == MenuMain || state_ == MenuGames || state_ == MenuOptions)) return true;
    return childTook;
}

// The button stores a plain function and a context pointer. The context is the menu passed to
// SetCallback, so this cast must match what was registered there.
void SinglePlayerUlmarchMenu::AchievementsButtonCallback(void* context, GUIEvent event) {
    static_cast<SinglePlayerUlmarchMenu*>(context)->OnAchievementsButtonEvent(event);
}

void SinglePlayerUlmarchMenu::OnAchievementsButtonEvent(const GUIEvent& event) {
    // Other events from the button, and events that carry another control's name, are dropped.
    if (event.eventCode != GUIEventClicked || event.controlName != AchievementsButtonName) return;
    if (achievementsViewer_)
        achievementsViewer_->Open(true, GetCurrentGameId());
    else
        LogMissingOnce(MissingViewerOpen, "Menu: no achievements viewer yet; the achievements tab does nothing.");
}

// --- drawing ---------------------------------------------------------------------------------------

void SinglePlayerUlmarchMenu::DrawTexture(const std::string& name, VarnixPoint pixelCentre, int renderQueue) const {
    // Takes the picture's centre, not its corner, in basis pixels. An empty name draws nothing,
    // which is what the highlight lookups return for a number out of range.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || name.empty()) return;
    const VarnixPoint centre = ToScreen(pixelCentre);
    draw->DrawImage(name, centre.x, centre.y, nullptr, renderQueue);
}

void SinglePlayerUlmarchMenu::DrawPanelAndItem(int renderQueue) const {
    DrawTexture(PanelTexture, PanelCentre, renderQueue);
    // On the games and options pages this is the item SetState pinned, not the one under the
    // mouse. The range test keeps -1, meaning no item, from indexing the arrays.
    if (hoveredItem_ >= 0 && hoveredItem_ < MainItemCount)
        DrawTexture(itemHighlightTextures_[hoveredItem_],
                    VarnixPoint{MainItemHighlightX, MainItemHighlightYs[hoveredItem_]}, renderQueue);
}

void SinglePlayerUlmarchMenu::Draw(int renderQueue) {
    if (!menuVisible_) return;
    // Called in every state; the button goes by its own visible flag, the tab picture and the
    // count by their alpha.
    achievementsButton_->Draw(nullptr, renderQueue);
    tabImage_.Draw(renderQueue);
    countImage_.Draw(renderQueue);

    const VarnixPoint panel = ToScreen(PanelCentre);
    switch (state_) {
    case MenuClosed:
        // The closed tab has no texture of its own: it is the end frame of the closing movie,
        // requested again every frame.
        closingMovie_->ShowFrame(closingMovie_->GetFrameCount());
        closingMovie_->Draw(panel.x, panel.y, nullptr, renderQueue);
        if (IsInputEnabled() && MouseIn(TabRect)) DrawTexture(TabHighlightTexture, TabHighlightCentre, renderQueue);
        break;
    case MenuOpening:
        openingMovie_->Draw(panel.x, panel.y, nullptr, renderQueue);
        break;
    case MenuClosing:
        closingMovie_->Draw(panel.x, panel.y, nullptr, renderQueue);
        break;
    case MenuMain:
        DrawTexture(PanelTexture, PanelCentre, renderQueue);
        if (IsInputEnabled() && MouseIn(CloseAreaRect))
            DrawTexture(TabHighlightTexture, CloseAreaHighlightCentre, renderQueue);
        if (hoveredItem_ >= 0 && hoveredItem_ < MainItemCount)
            DrawTexture(itemHighlightTextures_[hoveredItem_],
                        VarnixPoint{MainItemHighlightX, MainItemHighlightYs[hoveredItem_]}, renderQueue);
        break;
    case MenuGames: {
        DrawPanelAndItem(renderQueue);
        DrawTexture(GamePageTexture, GamePageCentre, renderQueue);
        // The value is -1 when no button is under the mouse, so it must be tested before it is
        // used as an index.
        if (hoveredButton_ >= 0 && hoveredButton_ < GameButtonCount) {
            const VarnixRect& r = GameButtons[hoveredButton_].rect;
            DrawTexture(buttonHighlightTextures_[hoveredButton_],
                        VarnixPoint{r.x + r.width / 2.0f, r.y + r.height / 2.0f}, renderQueue);
        }
        // Each mark is centred on its button: lock 0 at 324, 552 with size 186 by 44 gets it at
        // 417, 574.
        for (int lock = 0; lock < LockCount; ++lock) {
            if (IsMachineUnlocked(lock)) continue;
            const VarnixRect& r = GameButtons[FirstLockButton + lock].rect;
            DrawTexture(LockTexture, VarnixPoint{r.x + r.width / 2.0f, r.y + r.height / 2.0f}, renderQueue);
        }
        break;
    }
    case MenuOptions: {
        DrawPanelAndItem(renderQueue);
        DrawTexture(OptionsBaseTexture, OptionsBaseCentre, renderQueue);
        for (auto& slider : sliders_)
            slider->Draw(renderQueue);
        if (MouseIn(OptionsCloseRect)) DrawTexture(OptionsCloseTexture, OptionsCloseHighlightCentre, renderQueue);
        const SettingsClass* settings = GetSettings();
        if (settings->mp3PlayerOn) DrawTexture(Mp3MarkTexture, Mp3MarkCentre, renderQueue);
        if (settings->reelSpinSoundOn) DrawTexture(ReelSpinMarkTexture, ReelSpinMarkCentre, renderQueue);
        break;
    }
    case MenuExitPopup:
        // A screen that opened the pop-up itself is still showing its own picture, so the menu
        // panel is left out.
        if (!exitPopupByScreen_) DrawPanelAndItem(renderQueue);
        DrawTexture(PopupBaseTexture, PopupCentre, renderQueue);
        DrawTexture(MouseIn(PopupExitRect) ? PopupExitHighlightTexture : PopupExitTexture, PopupExitCentre,
                    renderQueue);
        DrawTexture(MouseIn(PopupCancelRect) ? PopupCancelHighlightTexture : PopupCancelTexture, PopupCancelCentre,
                    renderQueue);
        break;
    }
    // Registers the clickable areas for a check of the controls, and only while such a check is
    // collecting them.
    if (ControlRegistry::IsCollecting()) RegisterControlsForCheck();
}

// Describes the areas that take a click in the current state, using the same rectangles as the
// mouse handlers. A control added to or moved in a handler must be changed here as well, or the
// check will look at the wrong place.
void SinglePlayerUlmarchMenu::RegisterControlsForCheck() const {
    static const char* const itemNames[MainItemCount] = {"Games", "Options", "Statistics", "Achievements", "Exit"};
    switch (state_) {
    case MenuClosed:
        ControlRegistry::RegisterPixels(this, "MenuTab", TabRect, closingMovie_->GetTextureName());
        break;
    case MenuMain:
        for (int i = 0; i < MainItemCount; ++i)
            ControlRegistry::RegisterPaintedPixels(this, itemNames[i], MainItemRectPixels(i), {PanelTexture});
        ControlRegistry::RegisterPaintedPixels(this, "CloseArea", CloseAreaRect, {PanelTexture});
        break;
    case MenuGames:
        for (int i = 0; i < GameButtonCount; ++i) {
            // A locked machine takes no click.
            if (IsLockButton(i) && !IsMachineUnlocked(i - FirstLockButton)) continue;
            // The first machine is registered as "Game 276". The video poker buttons share an id,
            // so the variant is added to keep their names distinct.
            std::string name =
                i == CloseGamePageButton ? std::string("Close") : "Game " + std::to_string(GameButtons[i].gameId);
            if (GameButtons[i].pokerVariant >= 0) name += " variant " + std::to_string(GameButtons[i].pokerVariant);
            ControlRegistry::RegisterPaintedPixels(this, name, GameButtons[i].rect, {GamePageTexture});
        }
        break;
    case MenuOptions: {
        ControlRegistry::RegisterPaintedPixels(this, "Close", OptionsCloseRect, {OptionsBaseTexture});
        const SettingsClass* settings = GetSettings();
        // The mark is named as part of the picture only while the option is on, because Draw
        // leaves it out otherwise.
        ControlRegistry::RegisterPaintedPixels(this, "Mp3Toggle", Mp3ToggleRect,
                                               {OptionsBaseTexture, settings->mp3PlayerOn ? Mp3MarkTexture : ""});
        ControlRegistry::RegisterPaintedPixels(
            this, "ReelSpinToggle", ReelSpinToggleRect,
            {OptionsBaseTexture, settings->reelSpinSoundOn ? ReelSpinMarkTexture : ""});
        // Each slider's puck is its own picture; its groove is painted into the page.
        for (const auto& slider : sliders_)
            ControlRegistry::Register(slider.get(), slider->GetName(), slider->GetPuckRect(), SliderTexture);
        break;
    }
    case MenuExitPopup:
        ControlRegistry::RegisterPixels(this, "PopupExit", PopupExitRect, PopupExitTexture);
        ControlRegistry::RegisterPixels(this, "PopupCancel", PopupCancelRect, PopupCancelTexture);
        break;
    case MenuOpening:
    case MenuClosing:
        break;
    }
}

// --- helpers ---------------------------------------------------------------------------------------

bool SinglePlayerUlmarchMenu::MouseIn(const VarnixRect& pixels) {
    // Converts on every call and compares in screen units. It does not ask whether input is
    // enabled, so callers that care test that themselves.
    const VarnixRect r = ToScreen(pixels);
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height);
}

int SinglePlayerUlmarchMenu::MainItemUnderMouse() {
    // The first match wins, so if two rectangles overlapped, the lower item number would be
    // chosen.
    for (int i = 0; i < MainItemCount; ++i) {
        if (MouseIn(MainItemRectPixels(i))) return i;
    }
    return -1;
}

int SinglePlayerUlmarchMenu::GameButtonUnderMouse() {
    // Locked machines are found as well; callers decide what a lock means for them.
    for (int i = 0; i < GameButtonCount; ++i) {
        if (MouseIn(GameButtons[i].rect)) return i;
    }
    return -1;
}

int SinglePlayerUlmarchMenu::GetCurrentGameId() const {
    // Answers 0 when the listener given to the constructor was not a GameShell.
    return currentGameId_ ? currentGameId_() : 0;
}

int SinglePlayerUlmarchMenu::GetCurrentPlayerId() const {
    const PlayerRoster* roster = GetPlayerRoster();
    // Without a roster the id is -1, and the statistics and achievement lookups are made with that
    // number.
    return roster ? roster->GetCurrentPlayerId() : -1;
}

void SinglePlayerUlmarchMenu::PlaySound(MenuSound sound) {
    // Indexes the array unchecked, unlike GetSound, so callers must pass a real MenuSound value.
    if (VarnixSample* sample = sounds_[sound].get()) sample->Play(100);
}

void SinglePlayerUlmarchMenu::Post(int event, int a) {
    // The argument is the game id for GameEventSwitchGame and 0 for the other events sent here.
    // Without a listener the event is dropped.
    if (listener_) listener_->onGameEvent(static_cast<GameEventCode>(event), a, 0);
}

void SinglePlayerUlmarchMenu::LogMissingOnce(MissingService which, const std::string& text) {
    // One flag per kind of message, because UpdateAchievementsTab would otherwise log on every
    // frame. The Achievements item and the achievements tab share MissingViewerOpen, so only the
    // text of whichever is used first is logged.
    if (loggedMissing_[which]) return;
    loggedMissing_[which] = true;
    Platform::LogLine(text);
}
