// A seat frame: building, per-frame steps, the framed layout and the events.
#include "avatar/PlayerFrameClass.h"

#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "app/DisplayFlags.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/CharacterRegistry.h"
#include "avatar/PickingBag.h"
#include "avatar/SeatFrameScene.h"
#include "avatar/SeatRecord.h"
#include "engine/SoundManager.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"

namespace {

const std::string kFrameBackImage = "Frames/CFrameBack.png";
const std::string kFrameFrontImage = "Frames/CFrameFront.png";
const std::string kPlateImage = "Frames/TablesPlayerFrame.png";

constexpr float kTextWidth = 202.4f / 1024.0f;
constexpr float kTextHeight = 96.8f / 768.0f;
constexpr float kBalanceTextOffset = 0.0825f; // below the centre, times the scale
constexpr float kNameTextOffset = 0.055f;

// Table-game sounds of sitting out and in.
constexpr int kSoundSitIn = 9;
constexpr int kSoundSitOut = 10;

// Without settings the picture counts as switched on.
bool FramePictureSwitchOn() {
    SettingsClass* settings = GetSettings();
    return !settings || settings->seatFrameOptionB;
}

} // namespace

const char* const PlayerFrameClass::LargeFontFile = "../../Gfx/Fonts/ArialNarrow15pt.ini";
const char* const PlayerFrameClass::SmallFontFile = "../../Gfx/Fonts/ArialNarrow13pt.ini";

// Each rectangle is an offset from the frame's centre followed by a size, both at factor 1;
// ScaleRect turns it into screen fractions. The picture's middle lies 0.1 above the centre.
const VarnixRect PlayerFrameClass::PictureRect = {0.0f, -0.1f, 0.25f, 0.25f};
const VarnixRect PlayerFrameClass::BorderRect = {0.0f, 0.0f, 0.125f, 64.0f / 768.0f};
const VarnixRect PlayerFrameClass::PlateRect = {0.0f, 0.07f, 124.0f / 1024.0f, 47.0f / 768.0f};

PlayerFrameClass::PlayerFrameClass(float x, float y, double baseScale, uint8_t sideFlag, SeatRecord* seat)
    : centreX_(x), centreY_(y), pictureRect_(PictureRect), borderRect_(BorderRect), plateRect_(PlateRect), seat_(seat),
      sideFlag_(sideFlag), baseScale_(baseScale) {
    // The live avatar turns its head now and then; the first turn comes after 5 to 15 seconds.
    headTurnDelay_ = RandomUInt32() % 10000u + 5000u;
    lastHeadTurn_ = timeGetTime();
}

// The order matters: the live avatar must leave the scene while the scene still exists, and the
// texts hold plain pointers to the fonts, so they go before them.
PlayerFrameClass::~PlayerFrameClass() {
    ReleaseLiveAvatar(); // the character registry owns it and deletes it
    balanceText_.reset();
    nameText_.reset();
    largeFont_.reset();
    smallFont_.reset();
    camera_ = nullptr; // goes with the scene
    scene_.reset();
    if (!pictureName_.empty()) {
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->UnloadTexture(pictureName_);
    }
    levelUpMovie_.reset();
    levelUpSound_.reset();
}

bool PlayerFrameClass::IsHumanSeat() const {
    return seat_ && !seat_->IsComputerSeat();
}

// The level stays 0 until SetUpPicture sets it for a human seat in portrait mode, so a frame drawn
// before Build falls back to the framed layout.
bool PlayerFrameClass::UsesPortraitLayout() const {
    return IsHumanSeat() && portraitMode_ && level_ > 0;
}

// The offset grows with the size, so the parts of the frame keep their places relative to each
// other while it pulses. PictureRect at factor 0.8 becomes 0.2 by 0.2 with its middle 0.08 above
// the centre, so its top edge is at centreY_ - 0.18.
VarnixRect PlayerFrameClass::ScaleRect(const VarnixRect& rect, double k) const {
    const float kf = static_cast<float>(k);
    const float w = rect.width * kf;
    const float h = rect.height * kf;
    return VarnixRect{centreX_ + kf * rect.x - w / 2.0f, centreY_ + kf * rect.y - h / 2.0f, w, h};
}

// --- building -------------------------------------------------------------------------------------

void PlayerFrameClass::Build() {
    // The picture comes first because it settles the seat's id and name, which CreateTexts then
    // shows; the fonts must exist before the texts that point to them.
    SetUpPicture();
    LoadFonts();
    CreateTexts();
    pictureRect_ = PictureRect;
    borderRect_ = BorderRect;
    plateRect_ = PlateRect;
    if (IsLive()) DropCameraIfStill();
}

void PlayerFrameClass::SetUpPicture() {
    if (!seat_) return;
    // A second Build keeps the scene it already has. The name is made from the seat's player name
    // as it stands before the steps below may replace it.
    if (!scene_) {
        const std::string sceneName = Casino3DCharacter::EscapeResourceName(seat_->playerName) + "_" +
                                      std::to_string(seat_->seatIndex) + "CharacterSceneManager";
        scene_ = SeatFrameScene::Create(sceneName);
    }
    // Live mode (with the avatar cache on) films the player's avatar in the frame's scene; without
    // a scene (no renderer) the frame shows the player's picture as in portrait mode.
    if (IsLive() && scene_ && GetCharacterRegistry()) {
        SetUpLiveAvatar();
        // If no avatar could be had, the still picture below is used instead.
        if (liveAvatar_) return;
    }
    PlayerRoster* roster = GetPlayerRoster();
    Ogre::SceneManager* sceneManager = scene_ ? scene_->GetSceneManager() : nullptr;
    // A throwaway character that only carries the identity and icon out of the roster; it is gone
    // when this method returns.
    Casino3DCharacter temp("Temp", 0, sceneManager, false, false, false);
    if (seat_->IsComputerSeat()) {
        const int32_t id = GetNpcIdBag().Draw();
        if (roster) roster->ApplyPlayerToCharacter(id, &temp, PlayerRecordTypeNonPlayer, true);
        const int avatarType = roster ? roster->GetCurrentAvatarType() : -1;
        PickingBag& icons = temp.Male ? GetMaleIconBag() : GetFemaleIconBag();
        // A computer player never gets the current player's own avatar type as its icon. The loop
        // ends because a bag holds ten different values: the unwanted one can come up twice in a
        // row only as the last draw before a refill and the first after it. Without a roster the
        // type is -1, which matches no icon.
        do {
            temp.IconIndex = icons.Draw();
        } while (temp.IconIndex == avatarType);
    } else {
        if (roster) roster->ApplyPlayerToCharacter(seat_->playerId, &temp, PlayerRecordTypePlayer, true);
        if (portraitMode_) level_ = LevelForAchievementCount(CountEarnedByCurrentPlayer());
    }
    // The seat takes over the identity, so for a computer seat the drawn player replaces the
    // former one. The name text and DetachCharacter rely on these values.
    seat_->playerId = temp.CharacterId;
    seat_->playerName = temp.IdentityName;
    pictureName_ = temp.GetIconImageName();
}

void PlayerFrameClass::LoadFonts() {
    largeFont_ = std::make_unique<VarnixBitmapFont>();
    largeFont_->LoadIniFile(LargeFontFile);
    largeFont_->TrimEmptyRows(1, 0);
    smallFont_ = std::make_unique<VarnixBitmapFont>();
    smallFont_->LoadIniFile(SmallFontFile);
    smallFont_->TrimEmptyRows(1, 0);
}

void PlayerFrameClass::CreateTexts() {
    const float s = static_cast<float>(currentScale_);
    // A frame without a seat shows a zero balance and an empty name.
    const int64_t balance = seat_ ? seat_->seatBalance : 0;

    balanceText_ = std::make_unique<VarnixTextArea>();
    balanceText_->Create(0.0f, 0.0f, kTextWidth, kTextHeight);
    // This must follow the creation of balanceText_, since SetBalanceFont does nothing without it.
    SetBalanceFont(balance);
    balanceText_->SetTextColour(VarnixColour::White());
    balanceText_->SetAlignment(TextAlignCentre | TextAlignMiddle);
    balanceText_->SetText(FormatMoney64(balance, MoneyFormatCents));
    balanceText_->SetCentre(centreX_, centreY_ + kBalanceTextOffset * s);

    nameText_ = std::make_unique<VarnixTextArea>();
    nameText_->Create(0.0f, 0.0f, kTextWidth, kTextHeight);
    nameText_->SetFont(largeFont_.get());
    nameText_->SetTextColour(IsHumanSeat() && portraitMode_ ? VarnixColour::White() : VarnixColour::Black());
    nameText_->SetAlignment(TextAlignCentre | TextAlignMiddle);
    nameText_->SetText(seat_ ? seat_->playerName : std::string());
    nameText_->SetCentre(centreX_, centreY_ + kNameTextOffset * s);
}

// --- per frame ------------------------------------------------------------------------------------

void PlayerFrameClass::Advance(float seconds) {
    // The avatar moves on first, so a gesture that ends in this step is noticed by
    // RestartIdleIfStopped in the same frame.
    AdvanceLiveAvatar(seconds);
    if (balanceText_) balanceText_->Update();
    if (nameText_) nameText_->Update();
    RestartIdleIfStopped();
    const uint32_t now = timeGetTime();
    UpdateScale(now);
    TurnHead(now);
    AdvanceLevelUp();
}

// Sets currentScale_ from the highlight: c runs between 0 (factor 0.8) and 1 (factor 1.1), and the
// result is multiplied by the base scale. Without a pulse the scale rests at one of the two ends.
void PlayerFrameClass::UpdateScale(uint32_t now) {
    if (pulseRunning_) {
        // Milliseconds since the pulse start, negative while a mirrored start lies ahead; the
        // difference is taken on the wrapping clock, so a start before the clock's zero or a
        // clock that wrapped during the pulse still gives the right time.
        const double elapsed = static_cast<double>(static_cast<int32_t>(now - pulseStart_));
        const double w = elapsed / HighlightPulseMs;
        double c = 0.0;
        // The pulse is over after 150 ms; c is set to its exact end value, so the step to the
        // resting scale shows no jump.
        if (w >= 1.0) {
            pulseRunning_ = 0;
            c = highlighted_ ? 1.0 : 0.0;
        } else {
            // Before a start that lies ahead, the pulse holds its first value.
            const double t = w < 0.0 ? 0.0 : w;
            if (!highlighted_) {
                // Losing the highlight shrinks evenly from 1.1 to 0.8, without an overshoot.
                c = 1.0 - t;
            } else {
                // Growing passes the target and comes back. At about 115 ms grow reaches 1, so c
                // is 1 / 0.7 = 1.43 and the factor about 1.23; at the end grow is 1.3, u is 0.7
                // and c is 1, which gives 1.1.
                const double grow = 1.3 * t;
                const double u = grow <= 1.0 ? grow : 2.0 - grow; // overshoot, then settle
                c = u / 0.7;
            }
        }
        currentScale_ = (StartScale + 0.3 * c) * baseScale_;
    } else {
        currentScale_ = baseScale_ * (highlighted_ ? HighlightedScale : StartScale);
    }
}

// Returns a start that makes the elapsed time 150 ms minus what it was. A pulse begun at 1000 and
// turned at 1050 gets the start 950, so 100 ms count as done and 50 remain. If 170 ms have passed
// before UpdateScale ended the pulse, the new start lies 20 ms ahead.
uint32_t PlayerFrameClass::NextPulseStart(uint32_t now) const {
    // A pulse that is still running turns round from the mirrored point.
    return pulseRunning_ ? 2u * now - pulseStart_ - static_cast<uint32_t>(HighlightPulseMs) : now;
}

// --- drawing --------------------------------------------------------------------------------------

void PlayerFrameClass::Draw() {
    if (UsesPortraitLayout())
        DrawPortrait(true);
    else
        DrawFramedLayout();
}

void PlayerFrameClass::DrawPicture() {
    if (IsHumanSeat() && portraitMode_)
        DrawPortrait(false);
    else
        DrawFramedPicture();
}

void PlayerFrameClass::DrawFramedPicture() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const VarnixRect border = ScaleRect(borderRect_, currentScale_);
    // Painted from back to front: the frame's back, the picture, then the frame's front over the
    // picture.
    draw->DrawImageRect(kFrameBackImage, border.x, border.y, border.width, border.height, nullptr, -1);
    // A seat that sits out shows an empty frame, except while its live avatar is still playing the
    // sit-down.
    if (!pictureName_.empty() && FramePictureSwitchOn() && (!satOut_ || ShowsSatOutAvatar())) {
        const VarnixRect picture = ScaleRect(pictureRect_, currentScale_);
        draw->DrawImageRect(pictureName_, picture.x, picture.y, picture.width, picture.height, nullptr, -1);
    }
    draw->DrawImageRect(kFrameFrontImage, border.x, border.y, border.width, border.height, nullptr, -1);
}

void PlayerFrameClass::DrawFramedLayout() {
    DrawFramedPicture();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        const VarnixRect plate = ScaleRect(plateRect_, currentScale_);
        draw->DrawImageRect(kPlateImage, plate.x, plate.y, plate.width, plate.height, nullptr, -1);
    }
    DrawTextsFramed();
}

void PlayerFrameClass::DrawTextsFramed() {
    // The texts are centred anew at each draw because their distance from the centre follows the
    // pulse. At factor 0.8 the balance lies 0.066 and the name 0.044 below the centre.
    const float s = static_cast<float>(currentScale_);
    Varnix2DDrawOptions options;
    options.scale = 1.0f;
    options.scaleX = s;
    options.scaleY = s;
    if (balanceText_) {
        balanceText_->SetCentre(centreX_, centreY_ + kBalanceTextOffset * s);
        balanceText_->Draw(&options, -1);
    }
    if (nameText_) {
        nameText_->SetCentre(centreX_, centreY_ + kNameTextOffset * s);
        nameText_->Draw(&options, -1);
    }
}

// --- events ---------------------------------------------------------------------------------------

void PlayerFrameClass::SetBalanceFont(int64_t shownAmount) {
    // The limit is 10,000,000,000 cents, so an amount of 100,000,000.00 is the first to use the
    // small font.
    if (balanceText_) balanceText_->SetFont(shownAmount >= SmallFontFromCents ? smallFont_.get() : largeFont_.get());
}

// Shows either the result alone, coloured by its sign, or the balance with the result added. With
// a balance of 50000 cents and a result of -1500, the first display gives -1500 in red and the
// second 48500.
void PlayerFrameClass::RedrawBalance(bool white) {
    if (!balanceText_ || !seat_) return;
    const int64_t result = seat_->GetResultAmount();
    if (resultDisplay_) {
        SetBalanceFont(result);
        balanceText_->SetTextColour(result > 0 ? VarnixColour::Green()
                                               : (result < 0 ? VarnixColour::Red() : VarnixColour::White()));
        balanceText_->SetText(FormatMoney64(result, MoneyFormatCents));
    } else {
        const int64_t shown = seat_->seatBalance + result;
        SetBalanceFont(shown);
        // A plain balance change keeps the colour in force; the events that choose the display
        // pass true, so green or red from the result does not stay on the balance.
        if (white) balanceText_->SetTextColour(VarnixColour::White());
        balanceText_->SetText(FormatMoney64(shown, MoneyFormatCents));
    }
}

void PlayerFrameClass::OnEvent(int type) {
    const uint32_t now = timeGetTime();
    switch (type) {
    case SeatEventToggleResult:
        // The flag must change before RedrawBalance, which reads it to choose what to show.
        resultDisplay_ = resultDisplay_ ? 0 : 1;
        RedrawBalance(true);
        break;
    case SeatEventShowResult:
        resultDisplay_ = 1;
        RedrawBalance(true);
        break;
    case SeatEventShowBalance:
        resultDisplay_ = 0;
        RedrawBalance(true);
        break;
    case SeatEventBalanceChanged:
        RedrawBalance(false);
        break;
    case SeatEventWon:
    case SeatEventLost:
        PlayGesture(type == SeatEventWon);
        break;
    case SeatEventSitOut:
        // A repeated sit-out is ignored, so neither the animation nor the sound starts twice.
        if (!satOut_) {
            PlaySitAnimation(true);
            if (SoundManager* sounds = GetSoundManager()) sounds->QueueSound(kSoundSitOut, 0);
            // From here RestartIdleIfStopped leaves the avatar alone, so the picture vanishes once
            // the sit-down has ended.
            satOut_ = 1;
        }
        break;
    case SeatEventSitIn:
        if (satOut_) {
            PlaySitAnimation(false);
            if (SoundManager* sounds = GetSoundManager()) sounds->QueueSound(kSoundSitIn, 0);
            satOut_ = 0;
        }
        break;
    case SeatEventLookLeft:
    case SeatEventLookRight:
    case SeatEventLookAhead:
        headTarget_ = type == SeatEventLookLeft ? 0 : (type == SeatEventLookRight ? 2 : 1);
        // The wait is cut to less than 3 seconds from now, so the head follows the request soon
        // instead of after the usual longer pause.
        headTurnDelay_ = RandomUInt32() % 3000u;
        lastHeadTurn_ = now;
        break;
    case SeatEventHighlight:
        if (!highlighted_) {
            // NextPulseStart reads pulseRunning_, so it must be called before the flag is set
            // below; otherwise a fresh pulse would be mirrored from an old start.
            pulseStart_ = NextPulseStart(now);
            headTarget_ = 1; // the avatar looks ahead at once
            headTurnDelay_ = 0;
            lastHeadTurn_ = now;
            pulseRunning_ = 1;
            highlighted_ = 1;
        }
        break;
    case SeatEventEndHighlight:
        if (highlighted_) {
            // As above, the start is worked out before the running flag changes. The head target
            // stays as it was.
            pulseStart_ = NextPulseStart(now);
            pulseRunning_ = 1;
            highlighted_ = 0;
        }
        break;
    case SeatEventCheckLevel:
        CheckLevelUp();
        break;
    default:
        break;
    }
}

// The pointer is cleared before the unloading, so the per-frame steps that test it skip the avatar
// from then on. A call for another player changes nothing.
void PlayerFrameClass::DetachCharacter(int playerId) {
    if (!liveAvatar_ || !seat_ || seat_->playerId != playerId) return;
    Casino3DCharacter* avatar = liveAvatar_;
    liveAvatar_ = nullptr;
    if (avatar->Loaded && scene_) scene_->UnloadCharacter(*avatar);
}
