// A seat frame in live mode: the player's 3D avatar, filmed into the frame's picture.
#include "app/DisplayFlags.h"
#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/CharacterRegistry.h"
#include "avatar/PickingBag.h"
#include "avatar/PlayerFrameClass.h"
#include "avatar/SeatFrameScene.h"
#include "avatar/SeatRecord.h"
#include "engine/SoundManager.h"
#include "engine/VarnixRandom.h"

#include <string>

namespace {

const std::string kIdle = "Table_IdleStill";
const std::string kSitOut = "Table_Sitout";
const std::string kHeadLeft = "Head_Turn_90_L";
const std::string kHeadRight = "Head_Turn_90_R";

struct Gesture {
    const char* name;
    int sound; // table-game sound queued with it, -1 none
};

// After a won spin, picked by a draw modulo 10; pick 3's sound only for a player who is not male.
const Gesture kWonGestures[] = {
    {"Table_Applaud", 6}, {"Table_Fan", -1},     {"Table_Jump", -1},    {"Table_Kisses", 7}, {"Table_ThumbsUp", -1},
    {"Table_Woot", -1},   {"Table_YesPump", -1}, {"Table_Bringit", -1}, {"Table_HeyHo", -1}, {"Table_ShakeFist", -1},
};
// The index of Table_Kisses in kWonGestures; it must follow that entry if the table is reordered.
constexpr uint32_t kKissesPick = 3;

// After a lost spin, picked by a draw modulo 7.
const Gesture kLostGestures[] = {
    {"Table_ForeheadSlap", 8},  {"Table_HeadHang", -1}, {"Table_Shrug", -1}, {"Table_Sigh", -1},
    {"Table_Disappointed", -1}, {"Table_Loser", -1},    {"Table_Shoot", -1},
};

constexpr uint32_t kGestureHeadTurnDelayMs = 5000;

// Head turns on channel 1 hold their end, so the head stays turned until it turns back.
void TurnHeadAnimation(Casino3DCharacter* avatar, const std::string& name, bool reverse) {
    avatar->PlayAnimation(name, false, false, true, reverse, 1, true, 0.0f);
}

// Gives 5000 to 14999 ms.
uint32_t NextHeadTurnDelay() {
    return RandomUInt32() % 10000u + 5000u;
}

// After an idle look round, the next turn comes sooner.
uint32_t ShortHeadTurnDelay() {
    return RandomUInt32() % 2000u + 1000u;
}

// Decides whether a head that already faces its target makes an idle move.
bool OneChanceInThree() {
    return RandomUInt32() % 3u == 0u;
}

} // namespace

bool PlayerFrameClass::FrameAnimationSwitchOn() {
    SettingsClass* settings = GetSettings();
    return !settings || settings->seatFrameOptionA;
}

bool PlayerFrameClass::LiveSwitchesOn() {
    SettingsClass* settings = GetSettings();
    return !settings || (settings->seatFrameOptionA && settings->seatFrameOptionB);
}

// Both conditions are needed: with the avatar cache off, a frame switched out of portrait mode
// still shows a plain picture.
bool PlayerFrameClass::IsLive() const {
    return !portraitMode_ && AvatarCacheEnabled;
}

// The caller has checked that the seat, the scene and the registry exist; they are used here
// without a test. An avatar left from an earlier Build is kept and only set idling again.
void PlayerFrameClass::SetUpLiveAvatar() {
    if (!liveAvatar_) {
        CharacterRegistry* registry = GetCharacterRegistry();
        liveAvatar_ = registry->FindOrCreate("Temp", 0, scene_->GetSceneManager(), false, true, false, true);
        if (!liveAvatar_) return;
        if (PlayerRoster* roster = GetPlayerRoster()) {
            if (seat_->IsComputerSeat())
                roster->ApplyPlayerToCharacter(GetNpcIdBag().Draw(), liveAvatar_, PlayerRecordTypeNonPlayer, true);
            else
                roster->ApplyPlayerToCharacter(seat_->playerId, liveAvatar_, PlayerRecordTypePlayer, true);
        }
        scene_->LoadCharacter(*liveAvatar_, true);
    }
    liveAvatar_->PlayAnimation(kIdle, true, false, false, false, 0, false, 0.0f);
    // The seat takes the avatar's identity before the texture name is formed from it;
    // DetachCharacter later finds the frame by this id.
    seat_->playerName = liveAvatar_->IdentityName;
    seat_->playerId = liveAvatar_->CharacterId;

    if (pictureName_.empty() || !renderTarget_) {
        // DrawFramedPicture draws by this name, so the filmed texture takes the place of an icon.
        // The seat index keeps the names of two seats apart.
        pictureName_ = seat_->playerName + "_" + std::to_string(seat_->seatIndex) + "CasinoFrameTexture";
        renderTarget_ = scene_->CreateRenderTexture(pictureName_);
    }
    CreateCameraAndFilm();
    if (!FrameAnimationSwitchOn()) scene_->KeepPicture(renderTarget_);
}

void PlayerFrameClass::CreateCameraAndFilm() {
    camera_ = scene_->CreateCamera();
    if (renderTarget_) scene_->FilmInto(renderTarget_, camera_);
}

// Runs at the end of Build, after the first picture has been filmed.
void PlayerFrameClass::DropCameraIfStill() {
    if (!camera_ || FrameAnimationSwitchOn()) return;
    scene_->DestroyCamera(camera_);
    camera_ = nullptr;
}

void PlayerFrameClass::AdvanceLiveAvatar(float seconds) {
    if (!liveAvatar_ || !LiveSwitchesOn()) return;
    // Build drops the camera when frame animation is off; it is made again here once the switches
    // are on.
    if (!camera_ && scene_) CreateCameraAndFilm();
    liveAvatar_->Update(seconds);
}

void PlayerFrameClass::RestartIdleIfStopped() {
    // A player who sits out is left out, since a new idle would keep channel 0 playing and the
    // picture on show.
    if (!liveAvatar_ || satOut_ || !LiveSwitchesOn()) return;
    if (!liveAvatar_->IsChannelPlaying(0)) liveAvatar_->PlayAnimation(kIdle, true, false, false, false, 0, false, 0.0f);
}

void PlayerFrameClass::TurnHead(uint32_t now) {
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFF00 to 0x00000100 it
    // gives 512 ms.
    if (!liveAvatar_ || now - lastHeadTurn_ < headTurnDelay_) return;
    headTurnDelay_ = NextHeadTurnDelay();
    // Each turn moves one step, and changing sides passes through ahead. With the target on the
    // right and the head on the left, the first turn brings it back to 1 and the next, after a new
    // delay, takes it to 2.
    switch (headPosition_) {
    case 0:
        if (headTarget_ != 0) {
            // Played in reverse, the left turn brings the head back to ahead.
            TurnHeadAnimation(liveAvatar_, kHeadLeft, true);
            headPosition_ = 1;
        } else if (OneChanceInThree()) {
            TurnHeadAnimation(liveAvatar_, kHeadLeft, true);
            headPosition_ = 1;
            headTurnDelay_ = ShortHeadTurnDelay();
        }
        break;
    case 1:
        if (headTarget_ == 0) {
            TurnHeadAnimation(liveAvatar_, kHeadLeft, false);
            headPosition_ = 0;
        } else if (headTarget_ == 2) {
            TurnHeadAnimation(liveAvatar_, kHeadRight, false);
            headPosition_ = 2;
        } else if (OneChanceInThree()) {
            // The lowest bit of a draw picks the side of the idle look.
            const bool left = (RandomUInt32() & 1u) != 0u;
            TurnHeadAnimation(liveAvatar_, left ? kHeadLeft : kHeadRight, false);
            headPosition_ = left ? 0 : 2;
            headTurnDelay_ = ShortHeadTurnDelay();
        }
        break;
    case 2:
        if (headTarget_ != 2) {
            TurnHeadAnimation(liveAvatar_, kHeadRight, true);
            headPosition_ = 1;
        } else if (OneChanceInThree()) {
            TurnHeadAnimation(liveAvatar_, kHeadRight, true);
            headPosition_ = 1;
            headTurnDelay_ = ShortHeadTurnDelay();
        }
        break;
    default:
        break;
    }
    // Set even when no turn was made, so the chance is taken once per delay and not in each frame.
    lastHeadTurn_ = now;
}

void PlayerFrameClass::PlayGesture(bool won) {
    if (!liveAvatar_ || !LiveSwitchesOn()) return;
    // The next head turn is put off by 5 seconds, added to the delay already running, to leave the
    // gesture time to play.
    headTurnDelay_ += kGestureHeadTurnDelayMs;
    // Stopping channel 1 lets go of a held head turn, so the position must be set to ahead as
    // well; otherwise TurnHead would undo a turn that is no longer there.
    liveAvatar_->StopChannel(1);
    headTarget_ = 1;
    headPosition_ = 1;

    // The divisors are the lengths of the two tables and must change with them.
    const uint32_t pick = RandomUInt32() % (won ? 10u : 7u);
    const Gesture& gesture = won ? kWonGestures[pick] : kLostGestures[pick];
    liveAvatar_->PlayAnimation(gesture.name, false, true, false, false, 0, false, 0.0f);
    int sound = gesture.sound;
    if (won && pick == kKissesPick) {
        PlayerRoster* roster = GetPlayerRoster();
        // Without a roster or a seat the sex is unknown, and the gesture stays silent.
        if (!roster || !seat_ || roster->IsPlayerMale(seat_->playerId)) sound = -1;
    }
    if (sound >= 0) {
        if (SoundManager* sounds = GetSoundManager()) sounds->QueueSound(sound, 0);
    }
}

void PlayerFrameClass::PlaySitAnimation(bool sitDown) {
    if (!liveAvatar_ || !LiveSwitchesOn()) return;
    // One animation serves both ways: forwards for sitting out, in reverse for coming back.
    liveAvatar_->PlayAnimation(kSitOut, false, true, false, !sitDown, 0, false, 0.0f);
}

bool PlayerFrameClass::ShowsSatOutAvatar() const {
    // Channel 0 carries the sit-down, so this turns false when that ends, and DrawFramedPicture
    // then leaves the frame empty.
    return IsLive() && liveAvatar_ && FrameAnimationSwitchOn() && liveAvatar_->IsChannelPlaying(0);
}

void PlayerFrameClass::ReleaseLiveAvatar() {
    Casino3DCharacter* avatar = liveAvatar_;
    liveAvatar_ = nullptr; // the registry's fan-out finds this frame without one
    if (!avatar) return;
    // Taken out of this scene while the scene still exists; the registry then deletes it.
    if (avatar->Loaded && scene_) scene_->UnloadCharacter(*avatar);
    if (CharacterRegistry* registry = GetCharacterRegistry()) registry->Remove(avatar);
}
