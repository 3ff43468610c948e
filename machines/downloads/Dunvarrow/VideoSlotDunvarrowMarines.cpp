// VideoSlotDunvarrow: the frame the three bonus games share (start, input, end, settlement,
// statistics, the game played out at once) and the Marines shooting gallery: a tank turret fires
// seven shells at eighteen vehicles; whether each shell hits is drawn before the first shot, and the
// k-th hit pays the k-th rung of the prize ladder.
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/GUIEvent.h"
#include "engine/MouseCursor.h"
#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrowBonusTables.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace BT = VideoSlotDunvarrowBonusTables;
namespace T = VideoSlotDunvarrowTables;

namespace {

// The intro picture's centre, shared by the three games.
constexpr float IntroX = 0.5f;
constexpr float IntroY = 0.41666666f;
constexpr uint32_t MusicFadeMs = 1000;
constexpr uint32_t AwardFadeMs = 750;
// The sights stay between these two heights, 63 and 263 pixels on a screen 768 high. Picking,
// drawing and control registration use the same limits, so what the player sees is what can be
// hit.
constexpr float PickTopY = 0.08203125f;
constexpr float PickBottomY = 0.3424479f;
constexpr float BarrelY = 0.5950521f;
constexpr float BarrelSpeed = 0.1f;
// A resting barrel starts to turn when the mouse is more than this far from the last aim point, 60
// pixels on a screen 1024 wide. Once it is turning, the smaller 20-pixel limit below is enough to
// change its goal, so small movements do not wake it but it follows well when awake.
constexpr float BarrelStartAim = 0.05859375f;
constexpr float BarrelReAim = 0.01953125f;

// A missing movie counts as finished, so a game waiting for it moves on instead of hanging.
bool BonusMovieDone(VarnixBinkVideo* movie) {
    return !movie || !movie->IsPlaying();
}

// Rewinds before playing, since the same movie object serves several shots and would otherwise
// still stand at its last frame.
void PlayBonusMovieOnce(VarnixBinkVideo* movie) {
    if (!movie) return;
    movie->ShowFrame(0);
    movie->Play(false);
}

float ClampPickY(float y) {
    return std::min(std::max(y, PickTopY), PickBottomY);
}

} // namespace

// --- the frame ----------------------------------------------------------------------------------------------

void VideoSlotDunvarrow::StartBonusGame() {
    // The base class goes first. The award and the running total are then cleared before the
    // branch's own start, as the games add to bonusGameTotal_.
    Base::StartBonusGame();
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    ClearBonusAward();
    bonusGameTotal_ = 0;
    // The range check protects the index into the three names.
    if (developerMode_ && activeBranch_ >= 0 && activeBranch_ <= 2) {
        static const char* const Names[3] = {"Air Force", "Army", "Marines"};
        Platform::LogLine(std::string("Dev Mode: Dunvarrow ") + Names[activeBranch_] + " bonus game started");
    }
    // The branch numbers 0, 1 and 2 stand for Air Force, Army and Marines in each switch of this
    // frame.
    switch (activeBranch_) {
    case 0:
        StartAirForce();
        break;
    case 1:
        StartArmy();
        break;
    case 2:
        StartMarines();
        break;
    default:
        break;
    }
}

// Depends on the enum keeping the bonus games' states in one unbroken run from MarinesIntro to
// ArmyAwardScreen. A new game state has to be placed between the two.
bool VideoSlotDunvarrow::IsBonusRunning() const {
    if (activeBranch_ < 0 || activeBranch_ > 2) return false;
    return bonusState_ >= MarinesIntro && bonusState_ <= ArmyAwardScreen;
}

void VideoSlotDunvarrow::UpdateBonusGameScreen() {
    if (developerMode_ && (instaSpin_ || autoPlay_) && IsBonusRunning()) {
        // The developer's insta-spin and auto play do not wait for the player's clicks.
        PlayBonusAtOnce();
        // PlayBonusAtOnce settles the game but does not close the screen, so that is done here.
        // FinishBonusGame does the same two steps for a game played by hand.
        EndBonusScreen();
        return;
    }
    // The award screen is shared, so its fade is advanced here for whichever game is on.
    awardScreen_.Update();
    switch (activeBranch_) {
    case 0:
        UpdateAirForce();
        break;
    case 1:
        UpdateArmy();
        break;
    case 2:
        UpdateMarines();
        break;
    default:
        break;
    }
}

// The branch's own picture goes first and the shared layers on top of it. The controls are
// registered last, from the state that has just been drawn.
void VideoSlotDunvarrow::DrawBonusGameScreen() {
    switch (activeBranch_) {
    case 0:
        DrawAirForce();
        break;
    case 1:
        DrawArmy();
        break;
    case 2:
        DrawMarines();
        break;
    default:
        break;
    }
    // The common layers: the intro over everything, or the award screen with its amount.
    if (bonusState_ == MarinesIntro)
        DrawBonusImageAt(marinesTargetTextures_[BT::MarinesTexIntro], IntroX, IntroY);
    else if (bonusState_ == ArmyIntro)
        DrawBonusImageAt(armyTextures_[BT::ArmyTexIntro], IntroX, IntroY);
    else if (bonusState_ == AirForceWaveIn && !airForceIntroDone_)
        DrawBonusImageAt(airForceStatusTextures_[BT::AirForceStatusIntro], IntroX, IntroY);
    if (bonusState_ == MarinesAwardScreen || bonusState_ == ArmyAwardScreen || bonusState_ == AirForceAwardScreen)
        DrawBonusAwardLayers();
    RegisterBonusGameControls();
}

// Registers the areas that can be clicked in the present state. It does nothing when the registry
// is not collecting, when the developer's automatic play needs no clicks, or before the panel
// exists.
void VideoSlotDunvarrow::RegisterBonusGameControls() {
    if (!ControlRegistry::IsCollecting() || (developerMode_ && (instaSpin_ || autoPlay_)) || !bonusGameInput_) return;
    const VarnixInputListener* owner = bonusGameInput_.get();
    // The intro and the award screen take a click anywhere.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    // The same test that ClickMarines makes before it collects, so the Marines' control appears
    // when a click would work.
    const bool awardReady = awardScreen_.GetAlpha() >= 1.0f && !awardScreen_.IsAnimating();
    switch (bonusState_) {
    case MarinesIntro:
        ControlRegistry::Register(owner, "Start", wholeScreen, marinesTargetTextures_[BT::MarinesTexIntro]);
        break;
    case ArmyIntro:
        // The intro takes no start click while the sniper movie is still playing.
        if (!(armySniperVideo_ && armySniperVideo_->IsPlaying()))
            ControlRegistry::Register(owner, "Start", wholeScreen, armyTextures_[BT::ArmyTexIntro]);
        break;
    case AirForceWaveIn:
        if (!airForceIntroDone_ && AllJetsReady())
            ControlRegistry::Register(owner, "Start", wholeScreen, airForceStatusTextures_[BT::AirForceStatusIntro]);
        break;
    case MarinesAiming:
        // Each vehicle not yet hit, where the sights reach (the rows the pick is clamped to).
        if (marinesBarrelState_ != 0 && marinesBarrelState_ != 1) break;
        // The number in the name is the index plus 1, as in the developer log, so vehicle 0 is
        // registered as Vehicle 1.
        for (int i = 0; i < BT::MarinesVehicles; ++i) {
            if (marinesTargetHit_[i]) continue;
            const VarnixMovingTexture& v = marinesTargets_[i];
            const float s = v.GetScale();
            // At scale 1 the vehicle's box reaches 36 pixels above its centre and 60 below on a
            // 768-pixel screen, the box PickMarinesTarget tests. It is cut to the rows the sights
            // can reach.
            const float top = std::max(v.y - 0.046875f * s, PickTopY);
            const float bottom = std::min(v.y + 0.078125f * s, PickBottomY);
            // Nothing is left of a box that lies wholly outside those rows, so it is not
            // registered.
            if (bottom <= top) continue;
            ControlRegistry::Register(owner, "Vehicle " + std::to_string(i + 1),
                                      VarnixRect{v.x - 0.0625f * s, top, 0.125f * s, bottom - top}, v.GetTextureName());
        }
        break;
    case ArmyAiming:
        // Each target not yet shot, painted into the range.
        for (int t = 0; t < BT::ArmyTargets; ++t)
            if (!armyTargetShot_[t])
                ControlRegistry::RegisterPainted(owner, "Target " + std::to_string(t + 1), armyRects_[t],
                                                 {armyTextures_[BT::ArmyTexBackground]});
        break;
    case AirForcePicking:
        for (int k = 0; k < BT::AirForceJets; ++k) {
            const AirForceTarget& t = airForceTargets_[k];
            if (t.state != JetStateReady) continue;
            const float s = t.jetSprite.GetScale();
            // At scale 1 the box is 400 by 134 pixels on a 1024 by 768 screen, centred on the jet,
            // and it shrinks or grows with the sprite.
            ControlRegistry::Register(owner, "Jet " + std::to_string(k + 1),
                                      VarnixRect{t.jetSprite.x - 0.1953125f * s, t.jetSprite.y - 0.0872395858f * s,
                                                 0.390625f * s, 0.1744791716f * s},
                                      t.jetSprite.GetTextureName());
        }
        break;
    case MarinesAwardScreen:
        if (awardReady) ControlRegistry::Register(owner, "Collect", wholeScreen, awardScreen_.GetTextureName());
        break;
    case ArmyAwardScreen:
    case AirForceAwardScreen:
        ControlRegistry::Register(owner, "Collect", wholeScreen, awardScreen_.GetTextureName());
        break;
    default:
        break;
    }
}

void VideoSlotDunvarrow::DrawBonusAwardLayers() {
    awardScreen_.Draw();
    if (!awardAmountText_) return;
    Varnix2DDrawOptions options;
    // The amount takes the screen's alpha, so that the two fade in together.
    options.alpha = awardScreen_.GetAlpha();
    awardAmountText_->Draw(&options);
}

// Acts on the release of the left button and ignores other events. The position is not passed on;
// the Marines game reads the mouse itself when it picks a target.
void VideoSlotDunvarrow::OnBonusInputEvent(GUIEvent event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    ClickBonusGame();
}

void VideoSlotDunvarrow::ClickBonusGame() {
    switch (activeBranch_) {
    case 0:
        ClickAirForce();
        break;
    case 1:
        ClickArmy();
        break;
    case 2:
        ClickMarines();
        break;
    default:
        break;
    }
}

void VideoSlotDunvarrow::RecordBonusGameStats() {
    if (activeBranch_ < 0 || activeBranch_ > 2) return;
    // The feature records lie one after another in branch order, so branch 2 starts two record
    // sizes after the first.
    RecordFeatureRound(FeatureStatsRecord::FirstOffset + FeatureStatsRecord::Size * static_cast<size_t>(activeBranch_),
                       bonusGameTotal_);
    ShowSessionStats();
}

// Ends the sounds, gives the cursor back, records the round and pays it. It runs once per game,
// either from FinishBonusGame or from PlayBonusAtOnce, and leaves the screen open for the caller
// to close.
void VideoSlotDunvarrow::SettleBonusGame() {
    FadeOutBonusSound(bonusSpareSound_, MusicFadeMs);
    // Music and ambience fade out, while the short loops, such as the turret's, are cut at once.
    if (activeBranch_ == 0) {
        FadeOutBonusSound(airForceJetAmbienceSound_, MusicFadeMs);
        StopOwnSound(airForceTargetingLoopSound_);
        ResetBonusCursor();
    } else {
        FadeOutBonusSound(natureAmbienceSound_, MusicFadeMs);
        if (activeBranch_ == 2) {
            FadeOutBonusSound(marinesChopperLoopSound_, MusicFadeMs);
            StopOwnSound(marinesTurretLoopSound_);
        }
        // The Marines game hides the cursor at its start, so it must be shown again here.
        SetBonusCursorVisible(true);
        if (activeBranch_ == 1) ResetBonusCursor();
    }
    bonusState_ = 0;
    // Both the record and the award come after the last change to bonusGameTotal_.
    RecordBonusGameStats();
    AwardBonus();
}

void VideoSlotDunvarrow::FinishBonusGame() {
    SettleBonusGame();
    EndBonusScreen();
}

// Plays out what is left of the running game without drawing it and settles it. The guard makes it
// do nothing when no bonus game is on, so a finished game is not paid again from here.
void VideoSlotDunvarrow::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    switch (activeBranch_) {
    case 0:
        PlayAirForceAtOnce();
        break;
    case 1:
        PlayArmyAtOnce();
        break;
    default:
        PlayMarinesAtOnce();
        break;
    }
    SettleBonusGame();
}

void VideoSlotDunvarrow::ShowBonusAwardScreen(const std::string& image) {
    awardScreen_.SetTexture(image);
    awardScreen_.SetPosition(T::AwardScreenPos[0], T::AwardScreenPos[1]);
    // The alpha is set to 0 before the fade starts, so the new picture does not flash at full
    // strength. The total is written once here, so it has to be final before this call.
    awardScreen_.SetAlpha(0.0f);
    awardScreen_.FadeFromTo(0.0f, 1.0f, AwardFadeMs);
    if (awardAmountText_) awardAmountText_->SetText(std::to_string(bonusGameTotal_));
}

// One sound object serves the music of whichever game starts, so its stream is opened again with
// that game's file. The file name is stored first because FadeInBonusSound notes it as played.
void VideoSlotDunvarrow::StartBonusMusic(const std::string& file, OwnSound& ambience) {
    bonusSpareSound_.file = file;
    if (bonusSpareSound_.sample) bonusSpareSound_.sample->OpenStreamString(Sound(file), SoundGroupMusic);
    FadeInBonusSound(bonusSpareSound_);
    FadeInBonusSound(ambience);
}

void VideoSlotDunvarrow::SetBonusCursorVisible(bool visible) {
    if (MouseCursor* cursor = GetMouseCursor()) cursor->SetVisible(visible);
}

void VideoSlotDunvarrow::ResetBonusCursor() {
    if (MouseCursor* cursor = GetMouseCursor()) cursor->Reset();
}

void VideoSlotDunvarrow::PlayCreditsSoundFor(int64_t prize, const int64_t* values, int count) {
    // Without values there is no largest or smallest to read, since the two searches would then
    // return a pointer past the end.
    if (count <= 0) return;
    const int64_t largest = *std::max_element(values, values + count);
    const int64_t smallest = *std::min_element(values, values + count);
    const int64_t step = (largest - smallest) / 3;
    int index = 0;
    if (prize <= step)
        index = 0;
    else if (prize <= 2 * step)
        index = 1;
    else if (prize <= 3 * step)
        index = 2;
    PlayOwnSound(bonusCreditsSounds_[index]);
}

// The sound is noted as played even when no sample is loaded; the fade-in itself needs one.
void VideoSlotDunvarrow::FadeInBonusSound(OwnSound& sound) {
    NoteOwnSoundPlayed(sound.file);
    if (sound.sample) sound.sample->FadeIn(static_cast<int>(MusicFadeMs), 100, FadeInPlayLooped);
}

void VideoSlotDunvarrow::FadeOutBonusSound(OwnSound& sound, int ms) {
    VarnixSample* sample = sound.sample.get();
    // The fade starts from the present volume, so a sound still fading in does not jump up first.
    // One that is not playing is left alone.
    if (sample && sample->IsPlaying()) sample->FadeOut(ms, static_cast<int>(sample->GetVolumeLevel()), FadeEndStop);
}

void VideoSlotDunvarrow::DrawBonusImageAt(const std::string& name, float x, float y, float alpha) const {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // An empty name means the picture has not been set up, and nothing is drawn.
    if (!draw || name.empty()) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImage(name, x, y, &options);
}

// --- the Marines -------------------------------------------------------------------------------------------------

void VideoSlotDunvarrow::StartMarines() {
    // Sets up a whole new round. Everything random about the result is drawn here, so later steps,
    // including PlayMarinesAtOnce, just read it.
    bonusState_ = MarinesIntro;
    StartBonusMusic("Bonus/Marines/DunvarrowMarineBonusMusic.ogg", natureAmbienceSound_);
    marinesShotState_ = 0;
    marinesShellsLeft_ = BT::MarinesShells;
    // No vehicle is picked yet; -1 stands for none.
    marinesTarget_ = -1;
    marinesShotsFired_ = 0;
    marinesHits_ = 0;
    // The scales depend on the vehicle's row and are set before the loop below uses them.
    for (int i = 0; i < BT::MarinesVehicles; ++i)
        marinesTargetScales_[i] = BT::MarinesRowScales[BT::MarinesRow(i)];
    for (int i = 0; i < BT::MarinesVehicles; ++i) {
        marinesTargetHit_[i] = false;
        // The mask gives a kind from 0 to 7, which picks both the vehicle's pictures and its blast
        // movie.
        marinesTargetKinds_[i] = static_cast<int32_t>(RandomUInt32() & 7u);
        VarnixTextArea* text = marinesTargetAwardTexts_[i].get();
        if (text) {
            text->SetFont(targetAwardFont_.get());
            text->SetText("");
        }
        const VarnixPoint at = marinesLayout_[BT::MarinesLayoutVehicleFirst + i];
        VarnixMovingTexture& vehicle = marinesTargets_[i];
        // Each kind has two textures side by side, the whole vehicle and the one shown after a
        // hit. Kind 3 uses entries 6 and 7.
        vehicle.SetTexture(marinesTargetTextures_[2 * marinesTargetKinds_[i]]);
        vehicle.SetPositionToPoint(at);
        vehicle.SetScale(marinesTargetScales_[i]);
        vehicle.SetAlpha(1.0f);
        VarnixMovingTexture& award = marinesAwardSprites_[i];
        award.SetPositionToPoint(at);
        award.SetScale(marinesTargetScales_[i]);
        // The sprite carries the text, so the amount moves, scales and fades with it. It stays
        // invisible until its vehicle is hit.
        award.SetTextArea(text);
        award.SetAlpha(0.0f);
    }
    // A draw from 0 to 99 below the chance is a hit; with a chance of 40, the draws 0 to 39 would
    // hit. The flag belongs to the shell, so the choice of vehicle does not change the result.
    for (int n = 0; n < BT::MarinesShells; ++n)
        marinesShotHitFlags_[n] = (RandomUInt32() % 100u) < static_cast<uint32_t>(BT::MarinesHitChancePercent) ? 1 : 0;
    const int64_t totalBet = BonusTotalBet();
    // The rungs are multiples of the total bet, fixed for the round. A rung of 5 at a bet of 200
    // would pay 1000.
    for (int k = 0; k < BT::MarinesShells; ++k)
        marinesPrizeLadder_[k] = static_cast<int32_t>(BT::MarinesLadder[k] * totalBet);
    for (VarnixMovingTexture& marker : marinesMissMarkers_) {
        marker.SetTexture(marinesTargetTextures_[BT::MarinesTexMissed]);
        marker.SetAlpha(0.0f);
    }
    ResetMarinesBarrel();
    StartHelicopters();
    // The lock circle that DrawMarines puts at the mouse takes the cursor's place. SettleBonusGame
    // shows the cursor again.
    SetBonusCursorVisible(false);
}

// The barrel states are 0 at rest, 1 turning, 2 turning with a shot waiting and 3 firing. This
// puts it at rest in the middle with the aim point there too, so the first movement is measured
// from the centre.
void VideoSlotDunvarrow::ResetMarinesBarrel() {
    marinesBarrelState_ = 0;
    marinesBarrel_.SetTexture(marinesTargetTextures_[BT::MarinesTexBarrel]);
    marinesBarrel_.SetPosition(0.5f, BarrelY);
    marinesBarrel_.SetAlpha(1.0f);
    marinesAimPoint_ = VarnixPoint{0.5f, BarrelY};
}

uint32_t VideoSlotDunvarrow::DrawHelicopterPause() {
    const uint32_t scaled = RandomUInt32() * 2000u; // kept to 32 bits
    return 2000u + scaled % 5u;
}

// Starts the movie in a loop and parks the sprite at one side. The first fly-by waits for a pause
// like the later ones.
void VideoSlotDunvarrow::StartHelicopters() {
    if (marinesHelicoptersVideo_) {
        marinesHelicoptersVideo_->ShowFrame(0);
        marinesHelicoptersVideo_->Play(true);
    }
    marinesHelicopter_.SetBinkVideo(marinesHelicoptersVideo_.get());
    helicopterSide_ = static_cast<int32_t>(RandomUInt32() & 1u);
    const int start = helicopterSide_ == 0 ? BT::MarinesLayoutHelicopterLeft : BT::MarinesLayoutHelicopterRight;
    marinesHelicopter_.SetPositionToPoint(marinesLayout_[start]);
    // Side 0 starts at the left and is flipped, so the sprite is mirrored for flying to the right.
    marinesHelicopter_.SetFlipX(helicopterSide_ == 0);
    helicopterSpeed_ = 0.05f;
    helicopterFlying_ = false;
    helicopterTimer_ = timeGetTime();
    helicopterPause_ = DrawHelicopterPause();
}

// Alternates between a pause and a fly-by. The movie keeps running during the pause, when the
// sprite stands still.
void VideoSlotDunvarrow::UpdateHelicopters() {
    if (marinesHelicoptersVideo_) marinesHelicoptersVideo_->Update();
    marinesHelicopter_.Update();
    const uint32_t now = timeGetTime();
    if (helicopterFlying_) {
        // The flight ends when the sprite's move does. A new pause is then drawn and the rotor
        // sound fades out.
        if (marinesHelicopter_.IsMoving()) return;
        helicopterFlying_ = false;
        helicopterTimer_ = now;
        helicopterPause_ = DrawHelicopterPause();
        FadeOutBonusSound(marinesChopperLoopSound_, 750);
        return;
    }
    // The unsigned difference stays right when the millisecond clock wraps round to zero.
    if (now - helicopterTimer_ <= helicopterPause_) return;
    // The side is drawn afresh for each flight, so two in a row may come from the same side. The
    // sprite is placed at the start point before the move begins.
    helicopterSide_ = static_cast<int32_t>(RandomUInt32() & 1u);
    const int start = helicopterSide_ == 0 ? BT::MarinesLayoutHelicopterLeft : BT::MarinesLayoutHelicopterRight;
    const int end = helicopterSide_ == 0 ? BT::MarinesLayoutHelicopterRight : BT::MarinesLayoutHelicopterLeft;
    marinesHelicopter_.SetPositionToPoint(marinesLayout_[start]);
    marinesHelicopter_.SetFlipX(helicopterSide_ == 0);
    marinesHelicopter_.MoveToPointAtSpeed(marinesLayout_[end], helicopterSpeed_);
    helicopterFlying_ = true;
    NoteOwnSoundPlayed(marinesChopperLoopSound_.file);
    if (VarnixSample* loop = marinesChopperLoopSound_.sample.get()) loop->FadeIn(750, 100, FadeInPlayLooped);
}

void VideoSlotDunvarrow::DrawHelicopters() {
    // Between fly-bys the sprite waits off the screen at its start point.
    marinesHelicopter_.Draw();
}

// Looks for a vehicle under the sights and stores it as the target. It refuses while a shot is
// waiting or being fired, so one click cannot use up two shells.
bool VideoSlotDunvarrow::PickMarinesTarget() {
    if (marinesBarrelState_ != 0 && marinesBarrelState_ != 1) return false;
    const VarnixPoint mouse = GetMousePosition();
    // The height is limited as the lock circle's is. A mouse below the rows, at 0.5 for instance,
    // is tested at 0.3424479, where the circle is drawn.
    const float y = ClampPickY(mouse.y);
    for (int i = 0; i < BT::MarinesVehicles; ++i) {
        // Vehicles already hit cannot be picked again. Where two boxes overlap, the one with the
        // lower index wins.
        if (marinesTargetHit_[i]) continue;
        const VarnixMovingTexture& v = marinesTargets_[i];
        const float s = v.GetScale();
        if (IsPointInRect(mouse.x, y, v.x - 0.0625f * s, v.y - 0.046875f * s, 0.125f * s, 0.125f * s)) {
            marinesAimPoint_ = mouse;
            marinesTarget_ = i;
            return true;
        }
    }
    return false;
}

// Runs each frame and moves the barrel through its states. Only the horizontal distance counts,
// since the barrel slides sideways at a fixed height.
void VideoSlotDunvarrow::UpdateMarinesBarrel() {
    const VarnixPoint mouse = GetMousePosition();
    marinesBarrel_.Update();
    if (marinesBarrelFireVideo_) marinesBarrelFireVideo_->Update();
    switch (marinesBarrelState_) {
    case 0:
        // The barrel starts to follow the mouse only while the player is aiming, so it stands
        // still during the intro and after a shot.
        if (bonusState_ == MarinesAiming && std::fabs(mouse.x - marinesAimPoint_.x) > BarrelStartAim) {
            marinesBarrelState_ = 1;
            marinesAimPoint_ = mouse;
            marinesBarrel_.MoveToAtSpeed(mouse.x, marinesBarrel_.y, BarrelSpeed);
            PlayOwnSoundLooped(marinesTurretLoopSound_);
        }
        break;
    case 1:
        if (marinesBarrel_.IsMoving()) {
            // The goal is changed only after a further 20 pixels or so, which avoids starting a
            // new move on every small shake of the mouse.
            if (std::fabs(mouse.x - marinesAimPoint_.x) > BarrelReAim) {
                marinesAimPoint_ = mouse;
                marinesBarrel_.MoveToAtSpeed(mouse.x, marinesBarrel_.y, BarrelSpeed);
            }
        } else {
            marinesBarrelState_ = 0;
            StopOwnSound(marinesTurretLoopSound_);
            PlayOwnSound(marinesTurretStopSound_);
        }
        break;
    case 2:
        // The shot that waited for the barrel goes off once the move is over, with the target
        // stored at the click.
        if (!marinesBarrel_.IsMoving()) {
            StopOwnSound(marinesTurretLoopSound_);
            PlayOwnSound(marinesTurretStopSound_);
            marinesBarrelState_ = 0;
            FireMarinesShell();
        }
        break;
    case 3:
        // The plain barrel comes back when the firing movie ends. UpdateMarines waits for this
        // state 0 before it goes on to the prize.
        if (BonusMovieDone(marinesBarrelFireVideo_.get())) {
            marinesBarrelState_ = 0;
            marinesBarrel_.SetTexture(marinesTargetTextures_[BT::MarinesTexBarrel]);
        }
        break;
    default:
        break;
    }
}

// Fires at once from a resting barrel. If the barrel is turning, it only marks the shot as
// waiting, and UpdateMarinesBarrel calls again when the barrel has stopped.
void VideoSlotDunvarrow::FireMarinesShell() {
    if (marinesBarrelState_ == 1) {
        // The shot waits for the barrel.
        marinesBarrelState_ = 2;
        const VarnixPoint mouse = GetMousePosition();
        if (std::fabs(mouse.x - marinesAimPoint_.x) > BarrelStartAim) {
            marinesAimPoint_ = mouse;
            marinesBarrel_.MoveToAtSpeed(mouse.x, marinesBarrel_.y, BarrelSpeed);
        }
        return;
    }
    marinesBarrelState_ = 3;
    marinesBarrel_.SetBinkVideo(marinesBarrelFireVideo_.get());
    // The shells left drop at the shot, while marinesShotsFired_ rises only when the shot is
    // settled. Until then marinesShotsFired_ is the index of the shell in flight.
    --marinesShellsLeft_;
    StartMarinesShot(marinesShotsFired_, marinesTarget_);
    PlayBonusMovieOnce(marinesBarrelFireVideo_.get());
    PlayOwnSound(marinesTankFireSound_);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->StartScreenShake(83, 0.005f);
}

// Prepares the flight and its outcome. The vehicle must be a valid index, as PickMarinesTarget
// makes sure before a shot is allowed.
void VideoSlotDunvarrow::StartMarinesShot(int shell, int vehicle) {
    marinesShotState_ = 1;
    marinesShotTarget_ = vehicle;
    // The result is the one drawn for this shell at the start of the round.
    marinesShotHits_ = marinesShotHitFlags_[shell] != 0;
    const VarnixMovingTexture& v = marinesTargets_[vehicle];
    const float s = marinesTargetScales_[vehicle];
    marinesBlast_.SetAlpha(1.0f);
    marinesBlast_.SetScale(s);
    // A hit takes the blast movie of the vehicle's kind, centred on it. A miss lands to the right
    // and below, by 37 and 48 pixels at scale 1 on a 1024 by 768 screen.
    if (marinesShotHits_) {
        marinesBlast_.SetBinkVideo(marinesBlastVideos_[marinesTargetKinds_[vehicle]].get());
        marinesBlast_.SetPosition(v.x, v.y);
    } else {
        marinesBlast_.SetBinkVideo(marinesMissedVideo_.get());
        marinesBlast_.SetPosition(v.x + 0.0361328125f * s, v.y + 0.0625f * s);
    }
    // The flight time depends on the vehicle's row. The blast movie is not started until
    // UpdateMarinesShot finds this time used up.
    marinesShotFlightMs_ = BT::MarinesFlightMs[BT::MarinesRow(vehicle)];
    marinesShotStart_ = timeGetTime();
}

// The shot states are 1 in flight, 2 exploding and 3 done. State 3 stays until UpdateMarines has
// dealt with the prize and clears it.
void VideoSlotDunvarrow::UpdateMarinesShot() {
    marinesBlast_.Update();
    // The check has to come before the lines below, which use the target as an index.
    if (marinesShotTarget_ < 0) return;
    const int i = marinesShotTarget_;
    VarnixBinkVideo* blast = marinesBlastVideos_[marinesTargetKinds_[i]].get();
    switch (marinesShotState_) {
    case 1:
        if (timeGetTime() - marinesShotStart_ <= static_cast<uint32_t>(marinesShotFlightMs_)) break;
        marinesShotState_ = 2;
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->StartScreenShake(250, 0.0005f);
        if (marinesShotHits_) {
            PlayOwnSound(marinesHitTargetSound_);
            PlayBonusMovieOnce(blast);
            // The picture is swapped while the vehicle is invisible, so the change is hidden
            // behind the blast. The vehicle comes back when the movie is over.
            marinesTargets_[i].SetTexture(marinesTargetTextures_[2 * marinesTargetKinds_[i] + 1]);
            marinesTargets_[i].SetAlpha(0.0f);
        } else {
            PlayOwnSound(marinesHitGroundSound_);
            PlayBonusMovieOnce(marinesMissedVideo_.get());
        }
        break;
    case 2:
        if (marinesShotHits_) {
            if (blast) blast->Update();
            if (!BonusMovieDone(blast)) break;
            // The blast disappears in the same frame as the wreck appears, so there is no gap
            // between them.
            marinesShotState_ = 3;
            marinesBlast_.SetAlpha(0.0f);
            marinesTargets_[i].SetAlpha(1.0f);
        } else {
            if (marinesMissedVideo_) marinesMissedVideo_->Update();
            if (!BonusMovieDone(marinesMissedVideo_.get())) break;
            marinesShotState_ = 3;
            marinesBlast_.SetAlpha(0.0f);
            // Each shell has its own marker, so earlier misses stay on the ground for the rest of
            // the round. The index is still that of this shell, as the counter has not yet moved
            // on.
            if (marinesShotsFired_ >= 0 && marinesShotsFired_ < BT::MarinesShells) {
                VarnixMovingTexture& marker = marinesMissMarkers_[marinesShotsFired_];
                marker.SetAlpha(1.0f);
                marker.SetScale(marinesTargetScales_[i]);
                marker.SetPosition(marinesBlast_.x, marinesBlast_.y);
            }
        }
        break;
    default:
        break;
    }
}

// Copies the ladder into 64-bit values for the shared sound choice. The index is held to the last
// rung so that it cannot run past the ladder.
void VideoSlotDunvarrow::PlayMarinesCreditsSound() {
    int64_t values[BT::MarinesShells];
    for (int k = 0; k < BT::MarinesShells; ++k)
        values[k] = marinesPrizeLadder_[k];
    PlayCreditsSoundFor(marinesPrizeLadder_[std::min(marinesHits_, BT::MarinesShells - 1)], values, BT::MarinesShells);
}

// Moves the pieces first and then decides on the state, so the decision uses this frame's barrel
// and shot.
void VideoSlotDunvarrow::UpdateMarines() {
    UpdateMarinesBarrel();
    UpdateHelicopters();
    UpdateMarinesShot();
    for (int i = 0; i < BT::MarinesVehicles; ++i) {
        marinesTargets_[i].Update();
        marinesAwardSprites_[i].Update();
    }
    for (VarnixMovingTexture& marker : marinesMissMarkers_)
        marker.Update();
    const int i = marinesShotTarget_;
    if (bonusState_ == MarinesShotUnderWay) {
        // Both the barrel and the shot must be done. Either may finish last, since the flight time
        // varies with the row.
        if (marinesBarrelState_ != 0 || marinesShotState_ != 3) return;
        bonusState_ = MarinesPrizeShown;
        // marinesHits_ still counts the earlier hits, so it is the index of the rung to pay. With
        // a hit, a miss and a hit, the shells pay rung 0, nothing and rung 1.
        if (marinesShotHits_ && i >= 0) {
            if (VarnixTextArea* text = marinesTargetAwardTexts_[i].get())
                text->SetText(std::to_string(marinesPrizeLadder_[marinesHits_]));
            marinesAwardSprites_[i].SetAlpha(0.0f);
            marinesAwardSprites_[i].FadeFromTo(0.0f, 1.0f, AwardFadeMs);
            PlayMarinesCreditsSound();
        }
    } else if (bonusState_ == MarinesPrizeShown) {
        if (marinesShotHits_ && i >= 0) {
            // The prize is added only after its amount has faded in fully. Until then the round's
            // total does not contain it, which PlayMarinesAtOnce relies on.
            if (marinesAwardSprites_[i].IsAnimating()) return;
            marinesTargetHit_[i] = true;
            // The rung has to be read before the hit count goes up, or the payment would be one
            // rung higher than the amount shown.
            bonusGameTotal_ += marinesPrizeLadder_[marinesHits_];
            ++marinesHits_;
        }
        ++marinesShotsFired_;
        // With shells left the player aims again and the target is cleared. After the last one the
        // award screen opens with the final total.
        if (marinesShellsLeft_ > 0) {
            bonusState_ = MarinesAiming;
            marinesTarget_ = -1;
            marinesShotState_ = 0;
        } else {
            bonusState_ = MarinesAwardScreen;
            ShowBonusAwardScreen(marinesTargetTextures_[BT::MarinesTexAwardScreen]);
        }
    }
}

// What a click does depends on the state. Clicks during a flight or while a prize is fading in
// fall through and are lost.
void VideoSlotDunvarrow::ClickMarines() {
    switch (bonusState_) {
    case MarinesIntro:
        bonusState_ = MarinesAiming;
        if (developerMode_) Platform::LogLine("Dev Mode: Dunvarrow Marines intro closed");
        break;
    case MarinesAiming:
        // A click beside the vehicles changes nothing and costs no shell. The state changes before
        // the shot, so that the next click cannot pick another target.
        if (PickMarinesTarget()) {
            if (developerMode_)
                Platform::LogLine("Dev Mode: Dunvarrow Marines fire at vehicle " + std::to_string(marinesTarget_ + 1));
            bonusState_ = MarinesShotUnderWay;
            FireMarinesShell();
        }
        break;
    case MarinesAwardScreen:
        // Collecting waits until the award screen is fully visible, so a hurried click cannot skip
        // it.
        if (awardScreen_.GetAlpha() >= 1.0f && !awardScreen_.IsAnimating()) FinishBonusGame();
        break;
    default:
        break;
    }
}

void VideoSlotDunvarrow::PlayMarinesAtOnce() {
    // Every shell not yet settled keeps the hit or miss drawn for it at the start; a shell on its way
    // (or whose prize is on show) is the first of them and strikes the vehicle it was fired at.
    if (bonusState_ == MarinesAwardScreen) return;
    const bool shotOnItsWay = bonusState_ == MarinesShotUnderWay || bonusState_ == MarinesPrizeShown;
    // The vehicle is marked because the round stops before UpdateMarines could do it.
    if (shotOnItsWay && marinesShotsFired_ < BT::MarinesShells && marinesShotHitFlags_[marinesShotsFired_] != 0 &&
        marinesShotTarget_ >= 0)
        marinesTargetHit_[marinesShotTarget_] = true;
    // A shell in flight or with its prize on show is not yet counted in marinesShotsFired_, so the
    // loop starts with it and pays it once. If two shells are settled with one hit, the loop plays
    // the third to the last and its first hit pays rung 1.
    while (marinesShotsFired_ < BT::MarinesShells) {
        if (marinesShotHitFlags_[marinesShotsFired_] != 0) {
            bonusGameTotal_ += marinesPrizeLadder_[marinesHits_];
            ++marinesHits_;
        }
        ++marinesShotsFired_;
    }
    marinesShellsLeft_ = 0;
    marinesShotState_ = 0;
    marinesTarget_ = -1;
}

void VideoSlotDunvarrow::DrawMarinesBarrel() {
    marinesBarrel_.Draw();
}

void VideoSlotDunvarrow::DrawMarinesBlast() {
    marinesBlast_.Draw();
}

// Paints from back to front: landscape, helicopter, vehicles, miss markers, barrel, meters and
// lastly the sights.
void VideoSlotDunvarrow::DrawMarines() {
    DrawBonusImageAt(marinesScreenTextures_[BT::MarinesTexBackground], 0.5f, 0.5f);
    DrawHelicopters();
    const bool shotUnderWay = marinesShotState_ == 1 || marinesShotState_ == 2;
    for (int i = 0; i < BT::MarinesVehicles; ++i) {
        marinesTargets_[i].Draw();
        marinesAwardSprites_[i].Draw();
        // The blast is drawn straight after its vehicle, so vehicles with a higher index still
        // cover it.
        if (shotUnderWay && i == marinesShotTarget_) DrawMarinesBlast();
    }
    for (VarnixMovingTexture& marker : marinesMissMarkers_)
        marker.Draw();
    DrawMarinesBarrel();
    DrawBonusImageAt(marinesTargetTextures_[BT::MarinesTexRanger], marinesLayout_[0].x, marinesLayout_[0].y);
    DrawBonusImageAt(marinesScreenTextures_[BT::MarinesTexFrontMeters], marinesLayout_[1].x, marinesLayout_[1].y);
    // One shell picture for each shell left; the second test keeps the index inside the layout's
    // places.
    for (int k = 0; k < marinesShellsLeft_ && k < BT::MarinesShells; ++k) {
        const VarnixPoint at = marinesLayout_[BT::MarinesLayoutShellFirst + k];
        DrawBonusImageAt(marinesTargetTextures_[BT::MarinesTexShell], at.x, at.y);
    }
    DrawBonusImageAt(marinesTargetTextures_[BT::MarinesTexShellCover], 0.16357422f, 0.97786456f);
    if (marinesWinText_) {
        // The text is written afresh each frame, so it follows the total without a separate
        // update.
        marinesWinText_->SetText(std::to_string(bonusGameTotal_));
        marinesWinText_->Draw(nullptr);
    }
    const VarnixPoint mouse = GetMousePosition();
    // Uses the Air Force game's lock circle. Its height is limited just as in PickMarinesTarget,
    // so the circle shows the point that is tested.
    DrawBonusImageAt(airForceScreenTextures_[BT::AirForceTexLockCircle], mouse.x, ClampPickY(mouse.y));
}

// --- the games' images, movies, texts and places ------------------------------------------------------------------

namespace {

// Empty names are skipped, as some slots have no picture until their stage has run.
void LoadBonusTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->LoadTexture(name, "General");
}

void UnloadBonusTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->UnloadTexture(name);
}

// Turns pixels into fractions of the screen, the unit the sprites and text areas here work in.
VarnixPoint PixelPoint(const float (&p)[2]) {
    return VarnixPoint{p[0] / PixelBasisWidth, p[1] / PixelBasisHeight};
}

VarnixRect PixelRect(const float (&r)[4]) {
    return VarnixRect{r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth, r[3] / PixelBasisHeight};
}

// MakeTextArea wants an array of four, so the rectangle is unpacked in its order of left, top,
// width and height.
void ToArray(const VarnixRect& r, float (&out)[4]) {
    out[0] = r.x;
    out[1] = r.y;
    out[2] = r.width;
    out[3] = r.height;
}

// Maps a slot to its file. Slot 0 is Sniper.30 and slot 16 Sniper.46; 17 to 19 are the 1X to 3X
// scopes; 25 to 34 are the views of targets 1 to 10; 45 is the first MO picture. Slots 20 to 24
// and 35 to 44 take a fixed name from the table.
std::string ArmyImageName(int entry) {
    if (entry <= 16) return "ArmyBonus/SniperAimingAnim/Sniper." + std::to_string(30 + entry) + ".png";
    if (entry <= 19) return "ArmyBonus/" + std::to_string(entry - 16) + "XScopeMulti.png";
    if (entry >= 25 && entry <= 34) return "ArmyBonus/Target" + std::to_string(entry - 24) + "View.jpg";
    if (entry >= 45) return "ArmyBonus/Target" + std::to_string(entry - 44) + "MO.png";
    return std::string("ArmyBonus/") + BT::ArmyImageFixedName(entry);
}

} // namespace

// Converts the pixel tables of the three games once. BuildBonusGameControls and the drawing read
// the results, so this has to come first.
void VideoSlotDunvarrow::InitBonusGamePositions() {
    for (int i = 0; i < BT::MarinesLayoutCount; ++i)
        marinesLayout_[i] = PixelPoint(BT::MarinesLayoutPixels[i]);
    marinesWinTextRect_ = PixelRect(BT::MarinesWinTextRectPixels);
    for (int i = 0; i < BT::AirForceLayoutCount; ++i)
        airForceLayout_[i] = PixelPoint(BT::AirForceLayoutPixels[i]);
    for (int i = 0; i < 3; ++i)
        airForceTextRects_[i] = PixelRect(BT::AirForceTextRectPixels[i]);
    armyPositionA_ = PixelPoint(BT::ArmyPositionAPixels);
    armyPositionB_ = PixelPoint(BT::ArmyPositionBPixels);
    for (int i = 0; i < BT::ArmyLayoutCount; ++i)
        armyLayout_[i] = PixelPoint(BT::ArmyLayoutPixels[i]);
    for (int i = 0; i < BT::ArmyRectCount; ++i)
        armyRects_[i] = PixelRect(BT::ArmyRectPixels[i]);
}

// Puts the games back to having no target and no shot. With the shot target at -1,
// UpdateMarinesShot stops before it uses it as an index.
void VideoSlotDunvarrow::ResetBonusGames() {
    marinesShotState_ = 0;
    marinesBarrelState_ = 0;
    marinesShotTarget_ = -1;
    marinesTarget_ = -1;
    armyTarget_ = -1;
    pickedJet_ = -1;
    helicopterFlying_ = false;
}

// The stages follow the loading progress. Stages 55 and 60 need the fonts from stage 50 and the
// rectangles from InitBonusGamePositions.
void VideoSlotDunvarrow::BuildBonusGameControls(int stage) {
    constexpr int CentreMiddle = TextAlignCentre | TextAlignMiddle;
    float rect[4];
    switch (stage) {
    case 55:
        ToArray(marinesWinTextRect_, rect);
        marinesWinText_ = MakeTextArea(rect, bonusWinFontMedium_.get(), CentreMiddle);
        // The award texts share one rectangle, because the sprites that carry them give them their
        // place on the vehicles.
        for (auto& text : marinesTargetAwardTexts_)
            text = MakeTextArea(BT::MarinesAwardTextRect, targetAwardFont_.get(), CentreMiddle);
        ToArray(airForceTextRects_[0], rect);
        airForceMeterTextA_ = MakeTextArea(rect, digitalMeterFont_.get(), CentreMiddle);
        ToArray(airForceTextRects_[1], rect);
        airForceMeterTextB_ = MakeTextArea(rect, digitalMeterFont_.get(), CentreMiddle);
        ToArray(airForceTextRects_[2], rect);
        airForceWinText_ = MakeTextArea(rect, bonusWinFontLarge_.get(), CentreMiddle);
        for (auto& text : airForceJetAwardTexts_)
            text = MakeTextArea(BT::AirForceJetAwardTextRect, jetAwardFont_.get(), CentreMiddle);
        break;
    case 60: {
        ToArray(armyRects_[BT::ArmyInfoRect], rect);
        armyInfoText_ = MakeTextArea(rect, bonusWinFontSmall_.get(), TextAlignLeft | TextAlignMiddle);
        armyAwardText_ = MakeTextArea(T::AwardAmountRect, bonusAwardFont_.get(), CentreMiddle);
        // The position is the top left corner, so half the size is taken from the middle of the
        // screen to centre the text. A width of 0.4 would start at 0.3.
        armyAwardText_->SetPosition(0.5f - T::AwardAmountRect[2] / 2.0f, 0.5f - T::AwardAmountRect[3] / 2.0f);
        for (int r = 0; r < BT::ArmyRings; ++r) {
            // The rectangle still holds the info text's size from above. Only its width and height
            // matter here, as the position is set two steps later.
            armyTargetTexts_[r] = MakeTextArea(rect, bonusWinFontSmall_.get(), CentreMiddle);
            // Shown only over the close-up, with the red lowered.
            armyTargetTexts_[r]->SetTextColour(VarnixColour(0.75f, 1.0f, 1.0f, 1.0f));
            armyTargetTexts_[r]->SetPosition(BT::ArmyRingTextCentresX[r] / PixelBasisWidth - rect[2] / 2.0f,
                                             BT::ArmyRingTextCentreY / PixelBasisHeight - rect[3] / 2.0f);
        }
        break;
    }
    case 65:
        for (int i = 0; i < BT::MarinesScreenImageCount; ++i)
            marinesScreenTextures_[i] = BonusGfx(BT::MarinesScreenImages[i]);
        for (int i = 0; i < BT::MarinesTargetImageCount; ++i)
            marinesTargetTextures_[i] = BonusGfx(BT::MarinesTargetImages[i]);
        for (const std::string& name : marinesScreenTextures_)
            LoadBonusTexture(name);
        for (const std::string& name : marinesTargetTextures_)
            LoadBonusTexture(name);
        break;
    case 70:
        marinesHelicoptersVideo_ =
            OpenMovie("Bonus/MarinesBonus/Helicopters.bik", "DUNVARROW_MarinesHelicopers_Bink", true);
        // One blast movie for each vehicle kind, in the order that marinesTargetKinds_ indexes.
        for (int k = 0; k < BT::MarinesVehicleKinds; ++k)
            marinesBlastVideos_[k] = OpenMovie(std::string("Bonus/MarinesBonus/") + BT::MarinesBlastMovies[k],
                                               BT::MarinesBlastMovieIds[k], true);
        marinesMissedVideo_ = OpenMovie("Bonus/MarinesBonus/MissedTarget.bik", "DUNVARROW_MarinesMissed_Bink", true);
        marinesBarrelFireVideo_ =
            OpenMovie("Bonus/MarinesBonus/TankBarrelFire.bik", "DUNVARROW_MarinesTankBarrel_Bink", true);
        break;
    case 75:
        for (int i = 0; i < BT::AirForceScreenImageCount; ++i) {
            airForceScreenTextures_[i] = BonusGfx(BT::AirForceScreenImages[i]);
            LoadBonusTexture(airForceScreenTextures_[i]);
        }
        airForceJetBlastVideo_ = OpenMovie("Bonus/AirForceBonus/JetBlast.bik", "DUNVARROW_AirForceJetBlast_Bink", true);
        airForceJetDropInVideo_ =
            OpenMovie("Bonus/AirForceBonus/JetDropIn.bik", "DUNVARROW_AirForceJetDropIn_Bink", true);
        airForceSkyVideo_ = OpenMovie("Bonus/AirForceBonus/LoopingSky.bik", "DUNVARROW_AirForceLoopingSky_Bink", false);
        for (int i = 0; i < BT::AirForceStatusImageCount; ++i) {
            airForceStatusTextures_[i] = BonusGfx(BT::AirForceStatusImages[i]);
            LoadBonusTexture(airForceStatusTextures_[i]);
        }
        break;
    case 85:
        // Names are set here for slots 0 to 34 and from 45 on, but only 0 to 19 are loaded now.
        // Stage 90 loads the rest of these names, so it depends on this stage.
        for (int i = 0; i <= 34; ++i)
            armyTextures_[i] = BonusGfx(ArmyImageName(i));
        for (int i = 45; i < BT::ArmyImageCount; ++i)
            armyTextures_[i] = BonusGfx(ArmyImageName(i));
        for (int i = 0; i <= 19; ++i)
            LoadBonusTexture(armyTextures_[i]);
        break;
    case 90:
        for (int i = 20; i <= 34; ++i)
            LoadBonusTexture(armyTextures_[i]);
        for (int i = 45; i < BT::ArmyImageCount; ++i)
            LoadBonusTexture(armyTextures_[i]);
        armySniperVideo_ = OpenMovie("Bonus/ArmyBonus/SniperInPosition.bik", "DUNVARROW_ArmySniper_Bink", true);
        break;
    case 95:
        // Slots 35 to 44 get both their names and their textures in this last stage, so they stay
        // empty until then.
        for (int i = 35; i <= 44; ++i) {
            armyTextures_[i] = BonusGfx(ArmyImageName(i));
            LoadBonusTexture(armyTextures_[i]);
        }
        break;
    default:
        break;
    }
}

void VideoSlotDunvarrow::DestroyBonusGameControls() {
    // The sprites let go of the movies and texts before they go.
    const auto forget = [](VarnixMovingTexture& sprite) {
        sprite.SetBinkVideo(nullptr);
        sprite.SetTextArea(nullptr);
    };
    // These sprites may still hold raw pointers to movies freed below. Clearing them first leaves
    // nothing pointing at freed memory.
    for (VarnixMovingTexture* sprite : {&marinesBarrel_, &marinesHelicopter_, &marinesBlast_, &armySniper_})
        forget(*sprite);
    // The award sprites hold their text areas, which are freed further down, so they are cleared
    // as well.
    for (VarnixMovingTexture& sprite : marinesAwardSprites_)
        forget(sprite);
    for (AirForceTarget& jet : airForceTargets_)
        forget(jet.awardSprite);
    marinesHelicoptersVideo_.reset();
    for (auto& movie : marinesBlastVideos_)
        movie.reset();
    marinesMissedVideo_.reset();
    marinesBarrelFireVideo_.reset();
    airForceJetBlastVideo_.reset();
    airForceJetDropInVideo_.reset();
    airForceSkyVideo_.reset();
    armySniperVideo_.reset();
    marinesWinText_.reset();
    for (auto& text : marinesTargetAwardTexts_)
        text.reset();
    airForceMeterTextA_.reset();
    airForceMeterTextB_.reset();
    airForceWinText_.reset();
    for (auto& text : airForceJetAwardTexts_)
        text.reset();
    armyInfoText_.reset();
    armyAwardText_.reset();
    for (auto& text : armyTargetTexts_)
        text.reset();
}

// Goes through the arrays of names filled during loading. Slots whose stage has not run are empty
// and are skipped, so a half-finished load can be undone too.
void VideoSlotDunvarrow::UnloadBonusGameTextures() {
    for (const std::string& name : marinesScreenTextures_)
        UnloadBonusTexture(name);
    for (const std::string& name : marinesTargetTextures_)
        UnloadBonusTexture(name);
    for (const std::string& name : airForceScreenTextures_)
        UnloadBonusTexture(name);
    for (const std::string& name : airForceStatusTextures_)
        UnloadBonusTexture(name);
    for (const std::string& name : armyTextures_)
        UnloadBonusTexture(name);
}
