// SinglePlayer10Cashier: construction, staged loading, the frame, drawing and release.
#include "frontend/SinglePlayer10Cashier.h"

#include "app/PlayerRoster.h"
#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace {

constexpr uint32_t kWelcomeFadeInMs = 700;
constexpr int kCreatePlayFlashMs = 600;
constexpr int kNameBoxMaxLength = 255;
constexpr int kNameBoxCursorMode = 0;

// Turns basis pixels into the screen fractions the moving textures take. The caption centre of
// 515, 229 on the 1024 x 768 basis becomes about 0.503, 0.298.
VarnixPoint PixelPoint(float x, float y) {
    return PixelToScreen(VarnixPoint{x, y});
}

} // namespace

// --- construction ------------------------------------------------------------------------------------

SinglePlayer10Cashier::SinglePlayer10Cashier(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                             OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VarnixGameClass(host, sceneManager, keyboard, mouse) {
    // The samples have to exist before the first button does, because MakeButton hands their raw
    // pointers to each button it makes in the later load stages.
    LoadSounds();
    PostGameEvent(GameEventEnableMenu, 0, 0);
    PostGameEvent(GameEventShowMenu, 0, 0);
    // Input runs through a tree: this object holds inputGroup_, which holds the two palettes and,
    // from later load stages, the name box and the delete confirmation. The tree gets raw
    // pointers; the unique_ptr members here remain the owners.
    inputGroup_ = std::make_unique<VarnixInputListener>();
    AddChild(inputGroup_.get());
    paletteA_ = std::make_unique<VarnixButtonPalette>();
    paletteA_->SetInputEnabled(true);
    paletteA_->SetVisible(true);
    inputGroup_->AddChild(paletteA_.get());
    // The second palette takes the controls of the creation layers (done, avatars, select and
    // close, create-play). It starts hidden and deaf so that none of them can react under the
    // character list.
    paletteB_ = std::make_unique<VarnixButtonPalette>();
    paletteB_->SetInputEnabled(false);
    paletteB_->SetVisible(false);
    inputGroup_->AddChild(paletteB_.get());
    lastSlotClick_ = timeGetTime();
}

// Takes things down in dependency order. The input group leaves this object's child list before
// its widgets are deleted, so the tree no longer leads to them. The text areas and the name box go
// before the two fonts, since they were given raw font pointers.
SinglePlayer10Cashier::~SinglePlayer10Cashier() {
    UnloadTextures();
    PostGameEvent(GameEventEnableMenu, 1, 0);
    PostGameEvent(GameEventShowMenu, 1, 0);
    // The moving textures hold the text areas; they are only pointers and draw nothing from here.
    RemoveChild(inputGroup_.get());
    nameBox_.reset();
    buttons_.clear();
    confirmation_.reset();
    paletteA_.reset();
    paletteB_.reset();
    inputGroup_.reset();
    for (auto& text : slotTexts_)
        text.reset();
    for (auto& text : tabTexts_)
        text.reset();
    dreamText_.reset();
    realText_.reset();
    vipText_.reset();
    infoText_.reset();
    mainFont_.reset();
    nameFont_.reset();
    ReleaseSounds();
}

std::string SinglePlayer10Cashier::GetDebugText() {
    return "SinglePlayer10Cashier (game id 2), state " + std::to_string(state_);
}

// Runs from the constructor, when there are no buttons yet, and may run again later to replace the
// whole set. The voice samples are only created here, one per channel, without opening a file.
void SinglePlayer10Cashier::LoadSounds() {
    mouseOverSound_ = std::make_unique<VarnixSample>();
    mouseOverSound_->OpenStream(MouseOverSoundPath, SoundGroupEffects);
    pressSound_ = std::make_unique<VarnixSample>();
    pressSound_->OpenStream(PressSoundPath, SoundGroupEffects);
    releaseSound_ = std::make_unique<VarnixSample>();
    releaseSound_->OpenStream(ReleaseSoundPath, SoundGroupEffects);
    for (auto& voice : voices_)
        voice = std::make_unique<VarnixSample>();
    // Buttons made before hold the samples of the set just replaced.
    for (auto& button : buttons_)
        button->SetSounds(pressSound_.get(), releaseSound_.get(), mouseOverSound_.get());
}

// Buttons hold raw sample pointers, so they are detached before the samples are freed. In the
// destructor the button list is already empty at this point and the loop does nothing.
void SinglePlayer10Cashier::ReleaseSounds() {
    for (auto& button : buttons_)
        button->SetSounds(nullptr, nullptr, nullptr);
    mouseOverSound_.reset();
    pressSound_.reset();
    releaseSound_.reset();
    for (auto& voice : voices_)
        voice.reset();
}

// Walks the names recorded by LoadTexture. The list is cleared even without a draw manager, so a
// second call unloads nothing twice.
void SinglePlayer10Cashier::UnloadTextures() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        for (const std::string& name : loadedTextures_)
            draw->UnloadTexture(name);
    }
    loadedTextures_.clear();
}

// --- building blocks ---------------------------------------------------------------------------------

void SinglePlayer10Cashier::LoadTexture(const std::string& name) {
    // The name is recorded for UnloadTextures whether or not a draw manager was there to load it,
    // and a name passed twice is listed twice.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, TextureGroup);
    loadedTextures_.push_back(name);
}

// Gives an item its picture, resting place and opacity in one go. The point is in screen
// fractions, not basis pixels. Most items are set up with alpha 0, so they are loaded and placed
// but stay unseen until something fades or moves them in.
void SinglePlayer10Cashier::SetupMovingTexture(VarnixMovingTexture& item, const std::string& texture, VarnixPoint at,
                                               float alpha) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(texture, TextureGroup);
    item.SetTexture(texture);
    item.SetPositionToPoint(at);
    item.SetAlpha(alpha);
}

// Builds a button that is not yet in any palette or in buttons_; the caller does both. The
// rectangle comes in basis pixels and is converted here. The nameEntry flag chooses the handler:
// the done button passes true and so shares NameCallback with the name box, while the others
// report to ButtonCallback. The callback context is this object, so a button must not outlive it.
std::unique_ptr<VarnixButton> SinglePlayer10Cashier::MakeButton(const char* name, const VarnixRect& pixels,
                                                                const std::string& image,
                                                                const std::string& disabledImage, bool nameEntry) {
    auto button = std::make_unique<VarnixButton>();
    const VarnixRect rect = PixelRectToScreen(pixels);
    button->Setup(name, rect, rect, "", image, image, disabledImage);
    button->SetSounds(pressSound_.get(), releaseSound_.get(), mouseOverSound_.get());
    button->SetCallback(this,
                        nameEntry ? &SinglePlayer10Cashier::NameCallback : &SinglePlayer10Cashier::ButtonCallback);
    return button;
}

// Makes a white, centred text area from a rectangle in basis pixels. It is handed the font as a
// raw pointer, so the font must already exist, which is why the fonts are made in the first load
// stage, and must be deleted after the text.
std::unique_ptr<VarnixTextArea> SinglePlayer10Cashier::MakeText(const VarnixRect& pixels, VarnixBitmapFont* font,
                                                                bool wrap) {
    auto text = std::make_unique<VarnixTextArea>();
    const VarnixRect rect = PixelRectToScreen(pixels);
    text->Create(rect.x, rect.y, rect.width, rect.height);
    text->SetFont(font);
    text->SetTextColour(VarnixColour::White());
    text->SetWordWrap(wrap);
    text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    return text;
}

// Searches by control name and returns null when there is none. During loading a button can only
// be found once its own stage has run, so callers have to test the result.
VarnixButton* SinglePlayer10Cashier::FindButton(const std::string& name) const {
    for (const auto& button : buttons_)
        if (button->GetName() == name) return button.get();
    return nullptr;
}

// Null for a slot outside 0..5, and also for a valid slot until stage 10 has made its text area.
VarnixTextArea* SinglePlayer10Cashier::GetSlotText(int slot) const {
    return slot >= 0 && slot < SlotCount ? slotTexts_[slot].get() : nullptr;
}

// --- staged loading ----------------------------------------------------------------------------------

void SinglePlayer10Cashier::LoadStep() {
    // Does one stage per call, so the caller can draw between stages. The stage number doubles as
    // the progress that GetLoadProgress reports: 0, 5, 10, 15, 20, 25, 30, 50, 99, then 100, which
    // takes nine calls. Each stage sets the next number itself, and a later stage may rely on what
    // an earlier one made, so stages cannot be reordered freely.
    switch (loadStage_) {
    case 0: {
        RefreshCharacterList();
        RefreshLevelStill();
        LoadTexture(LogoTexture);
        mainFont_ = std::make_unique<VarnixBitmapFont>();
        // Rows are trimmed only from a font that loaded. The font object is kept either way, so
        // the text areas made later receive a non-null pointer.
        if (mainFont_->LoadIniFile(MainFontFile)) mainFont_->TrimEmptyRows(1, 0);
        nameFont_ = std::make_unique<VarnixBitmapFont>();
        if (nameFont_->LoadIniFile(NameFontFile)) nameFont_->TrimEmptyRows(1, 0);
        for (int i = 0; i < 4; ++i) {
            LoadTexture(BackgroundTextures[i]);
            // All four backgrounds lie centred on the same spot. Only the main one starts opaque;
            // the blue, green and maroon ones wait at alpha 0 above it.
            SetupMovingTexture(backgrounds_[i], BackgroundTextures[i], VarnixPoint{0.5f, 0.5f}, i == 0 ? 1.0f : 0.0f);
        }
        loadStage_ = 5;
        break;
    }
    case 5: {
        struct Row {
            const char* name;
            VarnixRect rect;
            const char* image;
            const char* disabled;
        };
        const Row rows[] = {
            {ExitButtonName, {776.0f, 702.0f, 192.0f, 66.0f}, "Offline/Shared/2010/Cashier2010/ExitBTN_MO.png", ""},
            {PlayButtonName,
             {59.0f, 61.0f, 255.0f, 83.0f},
             "Offline/Shared/2010/Cashier2010/PlayBTN_MO.png",
             "Offline/Shared/2010/Cashier2010/PlayBTN_Inactive.png"},
            {DeleteButtonName,
             {108.0f, 631.0f, 157.0f, 31.0f},
             "Offline/Shared/2010/Cashier2010/DeleteCharacterBTN_MO.png",
             "Offline/Shared/2010/Cashier2010/DeleteCharacterBTN_Inactive.png"},
            {FundsButtonName, {890.0f, 541.0f, 93.0f, 93.0f}, "Offline/Shared/2010/Cashier2010/AddFundsBTN_MO.png", ""},
        };
        for (const Row& row : rows) {
            auto button = MakeButton(row.name, row.rect, row.image, row.disabled, false);
            button->SetStates(true, true, true);
            // The raw pointer has to be taken before the std::move below empties the local
            // unique_ptr. It stays valid afterwards, even when the vector grows, because only the
            // owning pointer moves and not the button.
            paletteA_->AddButton(button.get(), false);
            buttons_.push_back(std::move(button));
        }
        loadStage_ = 10;
        break;
    }
    case 10:
        for (const char* name : {ActiveBorderTexture, ActiveBoxTexture, NewBoxTexture, NewBoxHighlightTexture})
            LoadTexture(name);
        for (int i = 0; i < SlotCount; ++i) {
            const std::string name = std::string(CharacterButtonPrefix) + std::to_string(i);
            // The slot number is the end of the control name, CharacterButton0 to
            // CharacterButton5. The boxes are 67 pixels high at a step of 70, so their tops run
            // from 198 to 548 with a gap of 3 between neighbours.
            auto button = MakeButton(name.c_str(), SlotRect(i), "", "", false);
            button->SetStates(false, false, false);
            characterButtons_[i] = button.get();
            paletteA_->AddButton(button.get(), false);
            buttons_.push_back(std::move(button));
            slotTexts_[i] = MakeText(SlotRect(i), nameFont_.get(), false);
        }
        // Repeats the refresh of stage 0, because the slot buttons and name texts did not exist
        // then.
        RefreshCharacterList();
        loadStage_ = 15;
        break;
    case 15: {
        LoadTexture(NamePanelTexture);
        SetupMovingTexture(namePanel_, NamePanelTexture, NamePanelStart, 0.0f);
        nameBox_ = std::make_unique<VarnixEditBox>(keyboard_);
        const VarnixRect box = PixelRectToScreen(NameBoxRect);
        nameBox_->Create(box.x, box.y, box.width, box.height, nameFont_.get(), kNameBoxMaxLength, EditInputText,
                         kNameBoxCursorMode);
        nameBox_->SetTextColour(VarnixColour::White());
        nameBox_->SetAlignment(TextAlignMiddle);
        nameBox_->SetCallback(this, &SinglePlayer10Cashier::NameCallback);
        // The box is left without focus, input or visibility, so typing does not reach it before
        // the name entry opens.
        nameBox_->ReleaseFocus();
        nameBox_->SetInputEnabled(false);
        nameBox_->SetVisible(false);
        nameBox_->SetText("", true);
        // The box hangs directly on the input group and not in the second palette, so the
        // palette's Draw does not cover it and this class draws it separately.
        inputGroup_->AddChild(nameBox_.get());
        auto done = MakeButton(NameDoneButtonName, {453.0f, 156.0f, 118.0f, 31.0f},
                               "Offline/Shared/2010/Cashier2010/CharacterSelect/DoneBTN_MO.png", "", true);
        done->SetStates(false, false, false);
        nameDoneButton_ = done.get();
        paletteB_->AddButton(done.get(), false);
        buttons_.push_back(std::move(done));
        loadStage_ = 20;
        break;
    }
    case 20:
        // One index runs through the button rectangles, highlight pictures, avatar pictures and
        // start points, in the order of the CashierAvatar values. Changing the order of one table
        // means changing them all.
        for (int i = 0; i < AvatarCount; ++i) {
            const std::string name = std::string(AvatarButtonPrefix) + std::to_string(i);
            auto button = MakeButton(name.c_str(), AvatarButtonRects[i], AvatarHighlightTextures[i], "", false);
            button->SetStates(false, false, false);
            avatarButtons_[i] = button.get();
            paletteB_->AddButton(button.get(), false);
            buttons_.push_back(std::move(button));
        }
        LoadTexture(FrameForegroundTexture);
        // Parked above the top edge at full alpha, so this item is kept out of view by its
        // position, unlike the others, which wait at alpha 0.
        SetupMovingTexture(frameForeground_, FrameForegroundTexture, VarnixPoint{0.5f, -0.5f}, 1.0f);
        for (int i = 0; i < AvatarCount; ++i) {
            LoadTexture(AvatarTextures[i]);
            // The start points lie left of the screen, from x -2.333 for the first avatar to
            // -0.333 for the last, about two thirds of a screen width apart, so that they can
            // enter as a row.
            SetupMovingTexture(avatars_[i], AvatarTextures[i], AvatarStarts[i], 0.0f);
        }
        LoadTexture(SelectAvatarTexture);
        SetupMovingTexture(selectCaption_, SelectAvatarTexture,
                           PixelPoint(SelectAvatarCaptionPixels.x, SelectAvatarCaptionPixels.y), 0.0f);
        loadStage_ = 25;
        break;
    case 25: {
        LoadTexture(InfoPopupTexture);
        LoadTexture(InfoPopupNoButtonsTexture);
        infoText_ = MakeText(InfoTextRect, mainFont_.get(), true);
        auto select = MakeButton(InfoSelectButtonName, {538.0f, 551.0f, 94.0f, 25.0f},
                                 "Offline/Shared/2010/Cashier2010/CharacterSelect/SelectBTN_MO.png", "", false);
        auto close = MakeButton(InfoCloseButtonName, {392.0f, 551.0f, 94.0f, 25.0f},
                                "Offline/Shared/2010/Cashier2010/CharacterSelect/CloseBTN_MO.png", "", false);
        select->SetStates(false, false, false);
        close->SetStates(false, false, false);
        infoSelectButton_ = select.get();
        infoCloseButton_ = close.get();
        paletteB_->AddButton(select.get(), false);
        paletteB_->AddButton(close.get(), false);
        buttons_.push_back(std::move(select));
        buttons_.push_back(std::move(close));
        SetupMovingTexture(infoPopup_, InfoPopupTexture, VarnixPoint{0.5f, 0.6679688f}, 0.0f);
        // Wrapping the text area in a moving texture lets the description fade and move like the
        // pop-up picture behind it. The item only points to infoText_, which remains the owner.
        infoTextItem_.SetTextArea(infoText_.get());
        infoTextItem_.SetPosition(0.5f, 0.6484375f);
        infoTextItem_.SetAlpha(0.0f);
        loadStage_ = 30;
        break;
    }
    case 30: {
        for (const char* name : {DreamWorldTabTexture, RealWorldTabTexture, PlayPictureTexture})
            LoadTexture(name);
        tabTexts_[0] = MakeText(DreamTabTextRect, mainFont_.get(), false);
        tabTexts_[1] = MakeText(RealTabTextRect, mainFont_.get(), false);
        for (auto& text : tabTexts_)
            text->SetText("$5,000");
        auto play = MakeButton(CreatePlayButtonName, {379.0f, 626.0f, 266.0f, 93.0f},
                               "Offline/Shared/2010/Cashier2010/CharacterSelect/PlayBTN_MO.png", "", false);
        play->SetStates(false, false, false);
        play->SetFlashing(true, kCreatePlayFlashMs);
        createPlayButton_ = play.get();
        paletteB_->AddButton(play.get(), false);
        buttons_.push_back(std::move(play));
        SetupMovingTexture(tabs_[0], DreamWorldTabTexture, TabStarts[0], 0.0f);
        SetupMovingTexture(tabs_[1], RealWorldTabTexture, TabStarts[1], 0.0f);
        // Entries 0 and 1 of tabs_ are the tab pictures and 2 and 3 their texts, so text i sits at
        // 2 + i in tabs_, TabStarts and TabEnds alike. All start below the bottom edge. The Real
        // World tab has twice as far to rise, from 1.421 to 0.900 against 1.161 to 0.900, so at
        // equal speed it arrives later.
        for (int i = 0; i < 2; ++i) {
            tabs_[2 + i].SetTextArea(tabTexts_[i].get());
            tabs_[2 + i].SetPositionToPoint(TabStarts[2 + i]);
            tabs_[2 + i].SetAlpha(0.0f);
        }
        SetupMovingTexture(playPicture_, PlayPictureTexture, VarnixPoint{0.5f, 0.8756511f}, 0.0f);
        dreamText_ = MakeText(DreamBalanceRect, mainFont_.get(), false);
        realText_ = MakeText(RealBalanceRect, mainFont_.get(), false);
        vipText_ = MakeText(VipRect, mainFont_.get(), false);
        // Only starting texts: RefreshBalanceTexts overwrites them in each Draw that has a current
        // player.
        dreamText_->SetText("$5,000");
        realText_->SetText("$5,000");
        vipText_->SetText("0");

        confirmation_ = std::make_unique<VarnixInputListener>();
        // The input flag of this group also decides whether the delete question is drawn, so
        // disabling it here keeps the question off the screen. Its two buttons stay enabled and
        // visible themselves and depend on the group.
        confirmation_->SetInputEnabled(false);
        LoadTexture(DeletePopupTexture);
        auto yes = MakeButton(DeleteYesButtonName, {392.0f, 422.0f, 94.0f, 25.0f},
                              "Offline/Shared/2010/Cashier2010/YesBTN_MO.png", "", false);
        auto no = MakeButton(DeleteNoButtonName, {539.0f, 422.0f, 94.0f, 25.0f},
                             "Offline/Shared/2010/Cashier2010/NoBTN_MO.png", "", false);
        yes->SetStates(true, true, true);
        no->SetStates(true, true, true);
        deleteYesButton_ = yes.get();
        deleteNoButton_ = no.get();
        confirmation_->AddChild(yes.get());
        confirmation_->AddChild(no.get());
        buttons_.push_back(std::move(yes));
        buttons_.push_back(std::move(no));
        inputGroup_->AddChild(confirmation_.get());
        SetupMovingTexture(nameTakenPopup_, NameTakenTexture, VarnixPoint{0.33545f, 0.27474f}, 0.0f);
        loadStage_ = 50;
        break;
    }
    case 50:
        LoadTexture(BankrollTexture);
        SetupMovingTexture(bankrollPopup_, BankrollTexture, VarnixPoint{0.9160156f, 0.6f}, 0.0f);
        loadStage_ = 99;
        break;
    case 99: {
        const PlayerRoster* roster = GetPlayerRoster();
        // A missing roster counts the same as a roster without a current player.
        const bool noPlayer = !roster || roster->GetCurrentPlayerId() == -1;
        if (noPlayer) {
            // On a first start the welcome picture fades in over the name entry for slot 0. This
            // waits for the last stage because the name entry needs the name box, the panel, the
            // second palette and the layers made before.
            welcomeShown_ = true;
            PlayVoice(VoiceWelcome, 0);
            SetupMovingTexture(welcomePopup_, WelcomeTexture, VarnixPoint{0.5f, 0.5f}, 0.0f);
            welcomePopup_.FadeFromTo(0.0f, 1.0f, kWelcomeFadeInMs);
            StartNameEntry(0);
        }
        // From 100 on, further calls fall through to the default case and change nothing.
        loadStage_ = 100;
        Platform::LogLine(std::string(ReadyLogLine) + ": " + std::to_string(count_) + " players" +
                          (noPlayer ? ", first start" : ""));
        break;
    }
    default:
        break;
    }
}

// --- the frame ---------------------------------------------------------------------------------------

bool SinglePlayer10Cashier::IsAnimating() const {
    // Tells whether a layer change is still under way. Only the backgrounds, avatars, name panel
    // and play picture count. The tabs, pop-ups and the pulsing caption are left out, so their
    // movement does not hold back the next step.
    for (const auto& item : backgrounds_)
        if (item.IsAnimating()) return true;
    for (const auto& item : avatars_)
        if (item.IsAnimating()) return true;
    return namePanel_.IsAnimating() || playPicture_.IsAnimating();
}

// Runs one frame: base class, input, due voices, then all moving items. The items are updated
// before the test for movement, so an animation that ends in this frame lets the pending step run
// in the same frame.
void SinglePlayer10Cashier::UpdateFrame(float seconds) {
    VarnixGameClass::UpdateFrame(seconds);
    VarnixInputListener::Update();
    UpdateScheduledVoices();
    for (auto& item : backgrounds_)
        item.Update();
    for (auto& item : avatars_)
        item.Update();
    for (auto& item : tabs_)
        item.Update();
    for (VarnixMovingTexture* item : {&namePanel_, &frameForeground_, &selectCaption_, &infoPopup_, &infoTextItem_,
                                      &playPicture_, &nameTakenPopup_, &bankrollPopup_, &welcomePopup_})
        item->Update();
    // Reached on every frame in which nothing counted is moving, not once per finished animation.
    if (!IsAnimating()) RunPendingStep();
    // The box is null until stage 15. Its text is polled and compared with that of the last frame;
    // the first change after a name was refused fades the name-taken pop-up out. The remembered
    // text is updated even when no pop-up is shown, so an older edit cannot dismiss a later one.
    if (nameBox_) {
        const std::string text = nameBox_->GetText();
        if (text != lastNameText_) {
            lastNameText_ = text;
            if (nameTakenShown_) {
                nameTakenPopup_.FadeFromTo(1.0f, 0.0f, 700);
                nameTakenShown_ = false;
            }
        }
    }
}

// --- drawing -----------------------------------------------------------------------------------------

void SinglePlayer10Cashier::RefreshBalanceTexts() {
    // Reads the roster afresh on each call, so a changed balance shows in the next frame without
    // anyone reporting it. The texts are tested because drawing may begin before stage 30 has made
    // them.
    const PlayerRoster* roster = GetPlayerRoster();
    if (!roster) return;
    if (dreamText_) dreamText_->SetText(FormatMoney64(roster->GetCurrentDreamWorldBalance(), MoneyFormatCents));
    if (realText_) realText_->SetText(FormatMoney64(roster->GetCurrentRealWorldBalance(), MoneyFormatCents));
    if (vipText_) vipText_->SetText(FormatMoney(roster->GetCurrentVIPPoints(), MoneyFormatUnitsNoSymbol));
}

void SinglePlayer10Cashier::DrawSlots() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (int i = 0; i < SlotCount; ++i) {
        const VarnixRect r = PixelRectToScreen(SlotRect(i));
        // With count_ at 2, slots 0 and 1 show players, slot 2 offers the new player and 3 to 5
        // stay blank. With 6 players the loop never reaches count_, so there is no box for a new
        // one.
        if (i < count_) {
            draw->DrawImageRect(ActiveBoxTexture, r.x, r.y, r.width, r.height);
            if (i == selected_) draw->DrawImageRect(ActiveBorderTexture, r.x, r.y, r.width, r.height);
            if (slotTexts_[i]) slotTexts_[i]->Draw(nullptr);
        } else if (i == count_) {
            draw->DrawImageRect(NewBoxTexture, r.x, r.y, r.width, r.height);
            if (characterButtons_[i] && characterButtons_[i]->IsMouseOver())
                draw->DrawImageRect(NewBoxHighlightTexture, r.x, r.y, r.width, r.height);
        }
    }
}

// Paints from back to front, so the order of the calls is the stacking order. Everything up to
// DrawSlots belongs to the main screen; what follows lies over it.
void SinglePlayer10Cashier::Draw() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    backgrounds_[0].Draw();
    const VarnixPoint logo = LogoPoint;
    draw->DrawImage(LogoTexture, logo.x, logo.y);
    if (paletteA_) paletteA_->Draw(nullptr);

    const PlayerRoster* roster = GetPlayerRoster();
    // Without a current player there is neither a still nor balances to show, so the whole panel
    // is skipped.
    if (roster && roster->GetCurrentPlayerId() != -1) {
        if (!levelStill_.empty())
            draw->DrawImageCentredClipped(levelStill_, LevelStillPoint.x, LevelStillPoint.y, 0.0f, 0.0f, 1.0f,
                                          LevelStillClipHeight);
        RefreshBalanceTexts();
        for (VarnixTextArea* text : {dreamText_.get(), realText_.get(), vipText_.get()})
            if (text) text->Draw(nullptr);
    }
    DrawSlots();

    // The three creation backgrounds cover the finished main screen. While their alpha is 0 the
    // character list shows through, and as one fades in it hides the list without anything being
    // switched off.
    for (int i = 1; i < 4; ++i)
        backgrounds_[i].Draw();
    selectCaption_.Draw();
    for (auto& avatar : avatars_)
        avatar.Draw();
    namePanel_.Draw();
    if (nameBox_ && nameBox_->IsVisible()) nameBox_->Draw(nullptr);

    infoPopup_.Draw();
    infoTextItem_.Draw();
    for (auto& tab : tabs_)
        tab.Draw();
    playPicture_.Draw();

    if (paletteB_) {
        paletteB_->Draw(nullptr);
        // Keeps the chosen avatar highlighted even when the mouse is elsewhere. The highlight goes
        // over the palette just drawn, and the button is then drawn again on top of it. The range
        // test also covers CashierAvatarNone, which is -1 and must not index the tables.
        if (paletteB_->IsVisible() && chosenAvatar_ >= 0 && chosenAvatar_ < AvatarCount &&
            avatarButtons_[chosenAvatar_]) {
            const VarnixRect r = PixelRectToScreen(AvatarButtonRects[chosenAvatar_]);
            draw->DrawImageRect(AvatarHighlightTextures[chosenAvatar_], r.x, r.y, r.width, r.height);
            avatarButtons_[chosenAvatar_]->Draw(nullptr, -1);
        }
    }

    // The pop-ups come after the second palette so its buttons do not show over them. The welcome
    // picture follows the frame foreground and thus covers that too.
    nameTakenPopup_.Draw();
    bankrollPopup_.Draw();
    frameForeground_.Draw();
    welcomePopup_.Draw();

    // Drawn last so the question lies over everything else. Its buttons belong to no palette, so
    // they are drawn one by one here.
    if (confirmation_ && confirmation_->IsInputEnabled()) {
        draw->DrawImage(DeletePopupTexture, 0.5f, 0.5f);
        if (deleteYesButton_) deleteYesButton_->Draw(nullptr, -1);
        if (deleteNoButton_) deleteNoButton_->Draw(nullptr, -1);
    }
    RegisterMainControls();
}

void SinglePlayer10Cashier::RegisterMainControls() const {
    // Costs nothing unless the registry is collecting, and reports nothing while the first palette
    // is hidden.
    if (!ControlRegistry::IsCollecting() || !paletteA_ || !paletteA_->IsVisible()) return;
    // Exit, Play, Delete and Add funds are painted on the main background.
    for (const char* name : {ExitButtonName, PlayButtonName, DeleteButtonName, FundsButtonName}) {
        const VarnixButton* button = FindButton(name);
        // The button is null until stage 5 has made it, and Draw can run before that.
        if (button && button->IsVisible())
            ControlRegistry::RegisterPainted(button, button->GetName(), button->GetDrawRect(), {BackgroundTextures[0]});
    }
    // A character's button is its box: a player's with the name on it, or the new player's.
    for (int i = 0; i < SlotCount; ++i) {
        const VarnixButton* button = characterButtons_[i];
        if (!button || !button->IsVisible()) continue;
        // Follows the same split as DrawSlots, so what is registered matches what was drawn: the
        // border is named only for the selected slot, and slots beyond count_ are not registered
        // at all.
        if (i < count_)
            ControlRegistry::Register(button, button->GetName(), button->GetDrawRect(),
                                      {ActiveBoxTexture, i == selected_ ? ActiveBorderTexture : "",
                                       slotTexts_[i] ? slotTexts_[i]->GetTextureName() : std::string()});
        else if (i == count_)
            ControlRegistry::Register(button, button->GetName(), button->GetDrawRect(), {NewBoxTexture});
    }
}
