// SinglePlayer10Cashier: the player flow (selection, creation, deletion), the voices, the
// balances, additional funds and play.
#include "frontend/SinglePlayer10Cashier.h"

#include "app/PlayerRecord.h"
#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "app/SinglePlayerUlmarchMenu.h"
#include "avatar/Casino3DCharacter.h"
#include "engine/GameIds.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "frontend/FrontEndLevels.h"
#include "frontend/PlayerFilesRemover.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/AchievementStore.h"
#include "progress/AchievementsViewer.h"

// Indexed by voice id, so the order must match the Voice constants. The two click voices and the
// two select voices of an avatar must stay next to each other, because ClickVoiceFor and
// SelectVoiceFor reach the second one by adding 1 to the first.
const char* const SinglePlayer10Cashier::VoiceFiles[VoiceCount] = {
    "AvatarFlyout.ogg",
    "CatWomanClick1.ogg",
    "CatWomanClick2.ogg",
    "CatWomanSelect1.ogg",
    "CatWomanSelect2.ogg",
    "QuessalyClick1.ogg",
    "QuessalyClick2.ogg",
    "QuessalySelect1.ogg",
    "QuessalySelect2.ogg",
    "MummyClick1.ogg",
    "MummyClick2.ogg",
    "MummySelect1.ogg",
    "MummySelect2.ogg",
    "PharaohClick1.ogg",
    "PharaohClick2.ogg",
    "PharaohSelect1.ogg",
    "PharaohSelect2.ogg",
    "PlayButtonAppear.ogg",
    "TabPopUp.ogg",
    "NoAddlFundsForYou.ogg",
    "",
    "Tolvane-QuessalyIntro.ogg",
};

// Indexed by avatar number: 0 Mummy, 1 Quessaly, 2 Cat Woman, 3 Pharaoh. kClickVoices,
// kSelectVoices and the file words in GetLevelStillTexture use the same order, so a change here
// has to be made in all of them.
const char* const SinglePlayer10Cashier::AvatarDescriptions[AvatarCount] = {
    "The Mummy: The mummy rises from an ancient burial tomb to quench his endless thirst for gambling!",
    "Quessaly: A lowly serving girl, Quessaly dreams of the day she will become a rich and powerful Queen!",
    "Cat Woman: This mysterious creature from the underworld has nine lives and plenty of luck!",
    "The Pharaoh: The Pharaoh is legendary for his astonishing ability to win in the casino!",
};

namespace {

// The owner id passed to the roster when a player is made or deleted; RefreshCharacterList lists
// by the roster's own GetOwnerId.
constexpr int kLocalOwner = 1;
constexpr uint32_t kNameTakenFadeMs = 700;
constexpr uint32_t kBankrollFadeInMs = 1000;
constexpr uint32_t kBankrollFadeOutMs = 700;
constexpr uint32_t kWelcomeFadeOutMs = 600;
constexpr uint32_t kInfoFadeMs = 250;
constexpr uint32_t kLayerFadeMs = 1000;
constexpr uint32_t kSlideMs = 300;
constexpr uint32_t kNamePanelMs = 500;

// The first voice of each avatar's pair, by avatar.
constexpr int kClickVoices[SinglePlayer10Cashier::AvatarCount] = {
    SinglePlayer10Cashier::VoiceMummyClick1, SinglePlayer10Cashier::VoiceQuessalyClick1,
    SinglePlayer10Cashier::VoiceCatWomanClick1, SinglePlayer10Cashier::VoicePharaohClick1};
constexpr int kSelectVoices[SinglePlayer10Cashier::AvatarCount] = {
    SinglePlayer10Cashier::VoiceMummySelect1, SinglePlayer10Cashier::VoiceQuessalySelect1,
    SinglePlayer10Cashier::VoiceCatWomanSelect1, SinglePlayer10Cashier::VoicePharaohSelect1};

// Sets all three button states together and accepts a null button, so callers need not check the
// pointers they hold.
void Enable(VarnixButton* button, bool on) {
    if (button) button->SetStates(on, on, on);
}

// The index after a name prefix ("CharacterButton3" -> 3), -1 when the name is not one of them.
int IndexAfter(const std::string& name, const char* prefix, int count) {
    const std::string p(prefix);
    // Exactly one character may follow the prefix, so the scheme covers at most ten controls:
    // "CharacterButton12" is rejected by its length, and a digit at or above count by the range
    // check below.
    if (name.size() != p.size() + 1 || name.compare(0, p.size(), p) != 0) return -1;
    const int index = name.back() - '0';
    return index >= 0 && index < count ? index : -1;
}

} // namespace

// --- voices ------------------------------------------------------------------------------------------

void SinglePlayer10Cashier::PlayVoice(int id, int channel) {
    // Bad ids are dropped silently, which lets callers pass on the -1 that ClickVoiceFor and
    // SelectVoiceFor return for an unknown avatar.
    if (id < 0 || id >= VoiceCount || channel < 0 || channel >= VoiceChannelCount) return;
    if (VoiceFiles[id][0] == '\0' || !voices_[channel]) return;
    // Each channel has a single sample that is reopened for every voice, so sounds meant to
    // overlap need different channels.
    voices_[channel]->OpenStreamString(std::string(VoiceFolder) + VoiceFiles[id], SoundGroupEffects);
    voices_[channel]->Play(100);
}

void SinglePlayer10Cashier::StopVoice(int channel) {
    if (channel >= 0 && channel < VoiceChannelCount && voices_[channel]) voices_[channel]->Stop();
}

// Each channel holds one waiting voice, and a second call replaces the first. The id is not
// checked until PlayVoice gets it; a negative one leaves the channel with nothing waiting.
void SinglePlayer10Cashier::ScheduleVoice(int id, int channel, uint32_t delayMs) {
    if (channel < 0 || channel >= VoiceChannelCount) return;
    pendingVoice_[channel] = id;
    pendingVoiceDue_[channel] = timeGetTime() + delayMs;
}

// Starts the voices whose time has come, so it has to be called regularly. The comparison is
// strict: a voice scheduled at 1000 with a delay of 700 is due at 1700 and starts with the first
// call that reads 1701 or later.
void SinglePlayer10Cashier::UpdateScheduledVoices() {
    const uint32_t now = timeGetTime();
    for (int channel = 0; channel < VoiceChannelCount; ++channel) {
        if (pendingVoice_[channel] < 0) continue;
        // Due once the time has passed; the difference is read as signed so the clock may wrap.
        if (static_cast<int32_t>(now - pendingVoiceDue_[channel]) > 0) {
            const int id = pendingVoice_[channel];
            // The entry is cleared as it is taken, otherwise the voice would start again on every
            // later call.
            pendingVoice_[channel] = -1;
            PlayVoice(id, channel);
        }
    }
}

int SinglePlayer10Cashier::GetPendingVoice(int channel) const {
    return channel >= 0 && channel < VoiceChannelCount ? pendingVoice_[channel] : -1;
}

VarnixSample* SinglePlayer10Cashier::GetVoiceSample(int channel) const {
    return channel >= 0 && channel < VoiceChannelCount ? voices_[channel].get() : nullptr;
}

// The lowest bit of the draw picks one of the avatar's two voices: a draw of 6 gives the first, 7
// the second.
int SinglePlayer10Cashier::ClickVoiceFor(int avatar, uint32_t draw) {
    if (avatar < 0 || avatar >= AvatarCount) return -1;
    return kClickVoices[avatar] + static_cast<int>(draw & 1u);
}

int SinglePlayer10Cashier::SelectVoiceFor(int avatar, uint32_t draw) {
    if (avatar < 0 || avatar >= AvatarCount) return -1;
    return kSelectVoices[avatar] + static_cast<int>(draw & 1u);
}

// --- the character list ------------------------------------------------------------------------------

std::string SinglePlayer10Cashier::ProfileFolder() const {
    return events_ ? events_->GetProfileFolder() : std::string();
}

// Rebuilds the slots from the roster: the players fill them from 0, and the rest get id -1 and an
// empty text. selected_ changes only when the current player is among those listed, so a caller
// whose selection has become stale must reset it first, as ConfirmDelete does.
void SinglePlayer10Cashier::RefreshCharacterList() {
    PlayerRoster* roster = GetPlayerRoster();
    int32_t ids[SlotCount] = {-1, -1, -1, -1, -1, -1};
    const int listed = roster ? roster->ListPlayersOfOwner(roster->GetOwnerId(), ids) : 0;
    // The roster may report more players than there are slots; the excess is not shown.
    count_ = listed < SlotCount ? listed : SlotCount;
    const int current = roster ? roster->GetCurrentPlayerId() : -1;
    for (int i = 0; i < SlotCount; ++i) {
        players_[i] = i < count_ ? ids[i] : -1;
        if (i < count_ && players_[i] == current) selected_ = i;
        if (slotTexts_[i]) slotTexts_[i]->SetText(i < count_ && roster ? roster->GetPlayerName(players_[i]) : "");
    }
    SetSlotButtons();
}

// With 2 players, slots 0 and 1 select a player and slot 2 starts a new one. When every slot is
// filled, no slot is left for making another.
void SinglePlayer10Cashier::SetSlotButtons() {
    // Slots 0 .. count take clicks (the players and the new-player slot), the others none.
    for (int i = 0; i < SlotCount; ++i)
        Enable(characterButtons_[i], i <= count_);
}

// Avatar type 1 at level 3 gives "QuessalyLvl3.png" in the still folder. An unknown type or level
// falls back to the Pharaoh's first picture, so the result always names a file.
std::string SinglePlayer10Cashier::GetLevelStillTexture(int avatarType, int level) {
    static constexpr const char* kWords[AvatarCount] = {"MummyLvl", "QuessalyLvl", "CatWomanLvl", "PharaohLvl"};
    if (avatarType < 0 || avatarType >= AvatarCount || level < 1 || level > FrontEndLevels::MaxLevel)
        return std::string(LevelStillFolder) + "PharaohLvl1.png";
    return std::string(LevelStillFolder) + kWords[avatarType] + std::to_string(level) + ".png";
}

// Picks the picture from the current player's avatar type and the level that the number of earned
// achievements gives. It must run again whenever the current player changes.
void SinglePlayer10Cashier::RefreshLevelStill() {
    const PlayerRoster* roster = GetPlayerRoster();
    const int playerId = roster ? roster->GetCurrentPlayerId() : -1;
    AchievementStore* store = GetAchievementStore();
    const int earned = store && playerId != -1 ? store->CountEarned(playerId) : 0;
    const std::string still =
        GetLevelStillTexture(roster ? roster->GetCurrentAvatarType() : -1, FrontEndLevels::ForAchievementCount(earned));
    // With the same picture there is nothing to swap, which avoids unloading and reloading one
    // texture.
    if (still == levelStill_) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The old texture is released while levelStill_ still holds its name; after the assignment
    // below that name is gone.
    if (draw && !levelStill_.empty()) draw->UnloadTexture(levelStill_);
    levelStill_ = still;
    if (draw) draw->LoadTexture(levelStill_, TextureGroup);
}

void SinglePlayer10Cashier::SaveCurrentSettings() {
    const PlayerRoster* roster = GetPlayerRoster();
    SettingsClass* settings = GetSettings();
    if (roster && settings && roster->GetCurrentPlayerId() != -1)
        settings->Save(ProfileFolder(), roster->GetCurrentPlayerId());
}

// Works on the roster's current player, so the switch to another player has to be made before this
// call.
void SinglePlayer10Cashier::LoadCurrentSettings() {
    const PlayerRoster* roster = GetPlayerRoster();
    SettingsClass* settings = GetSettings();
    if (!roster || !settings) return;
    // A player without a settings file (or with a short one) starts from the defaults, not from
    // the values of the player before.
    settings->SetDefaults();
    settings->Load(ProfileFolder(), roster->GetCurrentPlayerId());
}

// A click on a slot past the players starts name entry, a click on another player makes that
// player current, and a quick second click on the selected player starts play.
void SinglePlayer10Cashier::ClickSlot(int slot) {
    if (slot < 0 || slot >= SlotCount) return;
    if (slot >= count_) {
        StartNameEntry(slot);
        return;
    }
    const uint32_t now = timeGetTime();
    if (slot == selected_) {
        // The unsigned difference stays right when the millisecond clock wraps. The click that
        // selected the slot also set lastSlotClick_, so it counts as the first half of a double
        // click.
        if (static_cast<uint32_t>(now - lastSlotClick_) < DoubleClickMs)
            Play();
        else
            lastSlotClick_ = now;
        return;
    }
    PlayerRoster* roster = GetPlayerRoster();
    if (roster && players_[slot] != roster->GetCurrentPlayerId()) {
        // The order matters: the settings in memory belong to the player being left and are saved
        // under the current id, so saving after SetCurrentPlayer would write them to the new
        // player's file.
        SaveCurrentSettings();
        roster->SetCurrentPlayer(players_[slot]);
        LoadCurrentSettings();
        RefreshLevelStill();
        selected_ = slot;
        Platform::LogLine("Cashier: player " + std::to_string(players_[slot]) + " is current");
    }
    lastSlotClick_ = now;
}

// --- screen states -----------------------------------------------------------------------------------

void SinglePlayer10Cashier::EnterState(CashierScreenState state, int step) {
    previousState_ = state_;
    state_ = state;
    transitionStep_ = step;
}

// Turns off the selection controls and slides the name background and its frame from y -0.5,
// outside the normalised screen, to the middle at 0.5. The name panel and the entry box follow in
// RunPendingStep, in two steps.
void SinglePlayer10Cashier::StartNameEntry(int slot) {
    if (paletteA_) {
        paletteA_->SetInputEnabled(false);
        paletteA_->SetVisible(false);
    }
    selected_ = slot;
    EnterState(CashierStateEnterName, 1);
    for (VarnixMovingTexture* item : {&backgrounds_[CashierStateEnterName], &frameForeground_}) {
        item->SetPosition(0.5f, -0.5f);
        item->MoveTo(0.5f, 0.5f, kSlideMs);
        item->SetAlpha(1.0f);
    }
}

// The alpha is set to 0 first so that the pulse starts from an invisible caption, whatever an
// earlier fade left behind.
void SinglePlayer10Cashier::StartAvatarCaptionPulse() {
    selectCaption_.SetAlpha(0.0f);
    selectCaption_.PulseAlpha(0.0f, 1.0f, 500, 500, 300, true, 0);
}

// Carries out what EnterState left pending. Name entry needs two calls, the first to slide the
// panel in and the second to open the box for typing; the two avatar states need one. A step of 0
// means nothing is waiting.
void SinglePlayer10Cashier::RunPendingStep() {
    if (transitionStep_ == 0) return;
    switch (state_) {
    case CashierStateEnterName:
        if (transitionStep_ == 1) {
            transitionStep_ = 2;
            namePanel_.SetPositionToPoint(NamePanelStart);
            namePanel_.SetAlpha(1.0f);
            namePanel_.MoveToPoint(NamePanelEnd, kNamePanelMs);
        } else {
            // Clearing the step makes this branch run once; otherwise each later call would show
            // the controls and take the focus again.
            transitionStep_ = 0;
            previousState_ = CashierStateNone;
            if (paletteB_) {
                paletteB_->SetInputEnabled(true);
                paletteB_->SetVisible(true);
            }
            Enable(nameDoneButton_, true);
            if (nameBox_) {
                nameBox_->SetInputEnabled(true);
                nameBox_->SetVisible(true);
                nameBox_->SetFocus();
            }
        }
        break;
    case CashierStateChooseAvatar:
        transitionStep_ = 0;
        previousState_ = CashierStateNone;
        // The avatars become clickable only in this step, not in OnNameEntered, where they have
        // just begun to move to their places.
        for (VarnixButton* button : avatarButtons_)
            Enable(button, true);
        StartAvatarCaptionPulse();
        Platform::LogLine("Cashier: the avatars wait for a choice");
        break;
    case CashierStateAvatarChosen:
        transitionStep_ = 0;
        previousState_ = CashierStateNone;
        // SelectAvatar starts the fade of the play picture, but clicks on the button count only
        // from this step on.
        Enable(createPlayButton_, true);
        Platform::LogLine("Cashier: the play button is ready");
        break;
    default:
        transitionStep_ = 0;
        break;
    }
}

// --- buttons -----------------------------------------------------------------------------------------

void SinglePlayer10Cashier::ButtonCallback(void* context, GUIEvent event) {
    // The context must be the cashier itself, since the cast is not checked.
    static_cast<SinglePlayer10Cashier*>(context)->OnButtonEvent(event);
}

void SinglePlayer10Cashier::NameCallback(void* context, GUIEvent event) {
    static_cast<SinglePlayer10Cashier*>(context)->OnNameEntered(event);
}

// Dispatches by control name. Clicks do nothing while the welcome popup is up. The bankroll popup
// is dismissed before the action runs, so a repeated refusal in AdditionalFunds can fade it in
// again.
void SinglePlayer10Cashier::OnButtonEvent(const GUIEvent& event) {
    if (welcomeShown_) return;
    HideBankroll();
    const std::string& name = event.controlName;
    if (name == PlayButtonName)
        Play();
    else if (name == CreatePlayButtonName)
        CreatePlay();
    else if (name == FundsButtonName)
        AdditionalFunds();
    else if (name == ExitButtonName)
        Exit();
    else if (name == DeleteButtonName)
        AskDelete();
    else if (name == DeleteNoButtonName)
        CancelDelete();
    else if (name == DeleteYesButtonName)
        ConfirmDelete();
    else if (name == InfoCloseButtonName)
        CloseAvatarInfo();
    else if (name == InfoSelectButtonName)
        SelectAvatar();
    else if (const int slot = IndexAfter(name, CharacterButtonPrefix, SlotCount); slot >= 0)
        ClickSlot(slot);
    else if (const int avatar = IndexAfter(name, AvatarButtonPrefix, AvatarCount); avatar >= 0)
        ChooseAvatar(avatar);
}

void SinglePlayer10Cashier::HideBankroll() {
    // Without this check every button click would start a fade from full opacity and make a hidden
    // popup flash up.
    if (!bankrollShown_) return;
    bankrollPopup_.FadeFromTo(1.0f, 0.0f, kBankrollFadeOutMs);
    bankrollShown_ = false;
}

// Checks the typed name, moves the screen on to the avatars and creates the player at once, before
// an avatar is picked. The state check stops a second event from creating another player, because
// EnterState has left name entry by then.
void SinglePlayer10Cashier::OnNameEntered(const GUIEvent&) {
    if (welcomeShown_ || !nameBox_ || state_ != CashierStateEnterName) return;
    PlayerRoster* roster = GetPlayerRoster();
    if (!roster) return;
    const std::string name = nameBox_->GetText();
    // Invalid names and names already in use are refused through the same popup; the box stays
    // open for another try.
    if (!PlayerRoster::IsValidPlayerName(name) || !roster->IsNameUnused(name)) {
        nameTakenPopup_.FadeFromTo(0.0f, 1.0f, kNameTakenFadeMs);
        nameTakenShown_ = true;
        Platform::LogLine("Cashier: the name was refused (" + std::to_string(name.size()) + " characters)");
        return;
    }

    nameBox_->SetInputEnabled(false);
    nameBox_->ReleaseFocus();
    if (nameDoneButton_) nameDoneButton_->SetStates(false, false, false);
    EnterState(CashierStateChooseAvatar, 1);
    backgrounds_[CashierStateChooseAvatar].FadeFromTo(0.0f, 1.0f, kLayerFadeMs);
    PlayVoice(VoiceAvatarFlyout, 0);
    for (int i = 0; i < AvatarCount; ++i) {
        avatars_[i].SetAlpha(1.0f);
        avatars_[i].SetPositionToPoint(AvatarStarts[i]);
        avatars_[i].MoveToPointAtDefaultSpeed(AvatarEnds[i]);
    }

    // The player before keeps the settings it had; the new player starts from the defaults.
    SaveCurrentSettings();
    if (SettingsClass* settings = GetSettings()) settings->SetDefaults();

    const Casino3DCharacter look("", -1, nullptr, false, false, false);
    const int id = roster->CreatePlayer(name, kLocalOwner, &look);
    if (id < 0) {
        Platform::LogLine("Cashier: the player could not be made");
        return;
    }
    // The new player becomes current straight away because RefreshLevelStill and, later,
    // CreatePlay look the player up by the current id.
    roster->SetCurrentPlayer(id);
    if (PlayerRecord* record = roster->FindPlayer(id)) {
        record->avatarChosen = true;
        // A provisional avatar, replaced by the chosen one in CreatePlay.
        record->avatarType = CashierAvatarMummy;
    }
    RefreshLevelStill();
    Platform::LogLine("Cashier: made the player \"" + name + "\" (id " + std::to_string(id) + ")");
}

// The avatar must be from 0 to AvatarCount - 1, as it indexes AvatarDescriptions unchecked;
// IndexAfter guarantees this for button clicks. The avatar buttons stay on, so another avatar can
// be picked while the description is open.
void SinglePlayer10Cashier::ChooseAvatar(int avatar) {
    chosenAvatar_ = avatar;
    PlayVoice(ClickVoiceFor(avatar, RandomUInt32()), 0);
    if (infoText_) infoText_->SetText(AvatarDescriptions[avatar]);
    infoPopup_.FadeFromTo(0.0f, 1.0f, kInfoFadeMs);
    infoTextItem_.FadeFromTo(0.0f, 1.0f, kInfoFadeMs);
    Enable(infoSelectButton_, true);
    Enable(infoCloseButton_, true);
    selectCaption_.StopAlphaPulse();
    // The fade starts from the alpha the pulse had reached, so the caption does not jump.
    selectCaption_.FadeFromTo(selectCaption_.GetAlpha(), 1.0f, 500);
}

// Takes back what ChooseAvatar did: the choice is dropped, the description fades out and the
// caption pulses again.
void SinglePlayer10Cashier::CloseAvatarInfo() {
    chosenAvatar_ = CashierAvatarNone;
    infoTextItem_.FadeFromTo(1.0f, 0.0f, kInfoFadeMs);
    infoPopup_.FadeFromTo(1.0f, 0.0f, kInfoFadeMs);
    Enable(infoSelectButton_, false);
    Enable(infoCloseButton_, false);
    for (VarnixButton* button : avatarButtons_)
        Enable(button, true);
    StartAvatarCaptionPulse();
}

// Makes the choice final: the avatar and description buttons go off, the popup gets its picture
// without buttons, and the tabs move in. chosenAvatar_ is kept for CreatePlay.
void SinglePlayer10Cashier::SelectAvatar() {
    for (VarnixButton* button : avatarButtons_)
        Enable(button, false);
    Enable(infoSelectButton_, false);
    Enable(infoCloseButton_, false);
    EnterState(CashierStateAvatarChosen, 1);
    infoPopup_.SetTexture(InfoPopupNoButtonsTexture);
    backgrounds_[CashierStateAvatarChosen].FadeFromTo(0.0f, 1.0f, kLayerFadeMs);
    for (int i = 0; i < 4; ++i) {
        tabs_[i].SetAlpha(1.0f);
        tabs_[i].SetPositionToPoint(TabStarts[i]);
        tabs_[i].MoveToPointAtDefaultSpeed(TabEnds[i]);
    }
    // The play button stays invisible for its first 1250 ms.
    playPicture_.FadeFromTo(-5.0f, 1.0f, 1500);
    PlayVoice(SelectVoiceFor(chosenAvatar_, RandomUInt32()), 0);
    // The tab sound plays now and once more after 700 ms on channel 1, and the play button's sound
    // comes at 1100 ms on channel 2. The avatar's voice has channel 0 to itself, so none of them
    // cuts it off.
    PlayVoice(VoiceTabPopUp, 1);
    ScheduleVoice(VoiceTabPopUp, 1, 700);
    ScheduleVoice(VoicePlayButtonAppear, 2, 1100);
}

void SinglePlayer10Cashier::CreatePlay() {
    PlayerRoster* roster = GetPlayerRoster();
    if (roster) {
        if (PlayerRecord* record = roster->FindPlayer(roster->GetCurrentPlayerId())) {
            record->avatarChosen = true;
            record->avatarType = chosenAvatar_;
        }
        // The avatar has to be in the record before this save, and the save comes before Play asks
        // for the switch to the lobby.
        roster->SaveCurrentPlayer();
    }
    Play();
}

// --- deleting ----------------------------------------------------------------------------------------

void SinglePlayer10Cashier::AskDelete() {
    const PlayerRoster* roster = GetPlayerRoster();
    if (!roster || roster->GetCurrentPlayerId() == -1 || !confirmation_) return;
    // With the selection controls off, no slot click can change the current player between the
    // question and the answer, and ConfirmDelete deletes whoever is current.
    if (paletteA_) paletteA_->SetInputEnabled(false);
    confirmation_->SetInputEnabled(true);
}

void SinglePlayer10Cashier::CancelDelete() {
    if (confirmation_) confirmation_->SetInputEnabled(false);
    if (paletteA_) paletteA_->SetInputEnabled(true);
}

void SinglePlayer10Cashier::ConfirmDelete() {
    PlayerRoster* roster = GetPlayerRoster();
    if (confirmation_) confirmation_->SetInputEnabled(false);
    if (!roster) return;
    // The id is taken before the deletion because the file removal and the log need it afterwards,
    // when the roster may have another current player or none.
    const int id = roster->GetCurrentPlayerId();
    if (id == -1) {
        if (paletteA_) paletteA_->SetInputEnabled(true);
        return;
    }
    roster->DeletePlayer(kLocalOwner, id, PlayerRecordTypePlayer);
    // The player's other files go with the record, so that a later player given the same id
    // starts afresh.
    const int removed = PlayerFilesRemover::RemoveFilesOf(ProfileFolder(), id);
    Platform::LogLine("Cashier: deleted player " + std::to_string(id) + " and " + std::to_string(removed) +
                      " of its files");
    // The old selection may point at the deleted player's slot; RefreshCharacterList sets it again
    // if a current player is listed.
    selected_ = -1;
    RefreshCharacterList();
    // With no current player left there are no settings to load, so the screen goes straight to
    // making a player in the first slot.
    if (roster->GetCurrentPlayerId() == -1) {
        StartNameEntry(0);
        return;
    }
    // Loaded without saving first: the values in memory are the deleted player's and would
    // otherwise end up in the file of the player who is now current.
    LoadCurrentSettings();
    RefreshLevelStill();
    if (paletteA_) paletteA_->SetInputEnabled(true);
}

// --- balances, funds and play ------------------------------------------------------------------------

bool SinglePlayer10Cashier::GrantAdditionalFunds(int64_t& dreamWorldCents, int64_t& realWorldCents) {
    // The two balances are judged separately, and only when both have reached the threshold is the
    // request refused, with neither changed. A balance exactly at the threshold gets nothing,
    // while one cent less earns the whole grant.
    if (dreamWorldCents >= FundsThresholdCents && realWorldCents >= FundsThresholdCents) return false;
    if (dreamWorldCents < FundsThresholdCents) dreamWorldCents += FundsGrantCents;
    if (realWorldCents < FundsThresholdCents) realWorldCents += FundsGrantCents;
    return true;
}

void SinglePlayer10Cashier::AdditionalFunds() {
    PlayerRoster* roster = GetPlayerRoster();
    if (!roster || roster->GetCurrentPlayerId() == -1) return;
    int64_t dream = roster->GetCurrentDreamWorldBalance();
    int64_t real = roster->GetCurrentRealWorldBalance();
    // The grant works on local copies, so the roster is untouched on a refusal.
    if (!GrantAdditionalFunds(dream, real)) {
        bankrollPopup_.FadeFromTo(0.0f, 1.0f, kBankrollFadeInMs);
        bankrollShown_ = true;
        PlayVoice(VoiceNoAdditionalFunds, 0);
        Platform::LogLine("Cashier: additional funds refused");
        return;
    }
    roster->SetCurrentDreamWorldBalance(dream);
    roster->SetCurrentRealWorldBalance(real);
    // Written at once: a grant kept only in memory would be lost if the game ended before the
    // next save of the player.
    roster->SaveCurrentPlayer();
    Platform::LogLine("Cashier: additional funds granted");
}

// Reached from the play button, a double click on a slot and CreatePlay. A repeated call is
// ignored only while the switch is still pending; playing_ alone does not block it, so play can be
// asked for again later.
void SinglePlayer10Cashier::Play() {
    if (playing_ && events_ && events_->IsSwitchPending()) return;
    playing_ = true;
    if (AchievementsViewer* viewer = AchievementsViewer::GetInstance()) viewer->RefreshForCurrentPlayer();
    Platform::LogLine("Cashier: playing as player " +
                      std::to_string(GetPlayerRoster() ? GetPlayerRoster()->GetCurrentPlayerId() : -1));
    PostGameEvent(GameEventSwitchGame, GameIdLobby, 0);
}

// Does not leave the game itself: it opens the menu's exit popup, then asks for the menu to be
// enabled and shown.
void SinglePlayer10Cashier::Exit() {
    if (SinglePlayerUlmarchMenu* menu = SinglePlayerUlmarchMenu::GetInstance()) menu->OpenExitPopup(true);
    PostGameEvent(GameEventEnableMenu, 1, 0);
    PostGameEvent(GameEventShowMenu, 1, 0);
}

bool SinglePlayer10Cashier::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    // The base class sees the release first, while welcomeShown_ is still set, so a button
    // callback run from there is ignored by OnButtonEvent.
    const bool handled = VarnixGameClass::MouseReleased(e, id);
    // A release anywhere closes the welcome popup and is used up by it; the name box then gets the
    // focus for typing.
    if (welcomeShown_) {
        welcomeShown_ = false;
        welcomePopup_.FadeFromTo(1.0f, 0.0f, kWelcomeFadeOutMs);
        StopVoice(0);
        if (nameBox_) nameBox_->SetFocus();
        Platform::LogLine("Cashier: welcome closed");
        return true;
    }
    if (bankrollShown_) {
        // The rectangle is kept in pixels and is converted to the mouse position's screen
        // coordinates before the test. A release outside it leaves the popup open and returns the
        // base class's answer.
        const VarnixRect r = PixelRectToScreen(BankrollRect);
        const VarnixPoint mouse = GetMousePosition();
        if (IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height)) {
            HideBankroll();
            return true;
        }
    }
    return handled;
}
