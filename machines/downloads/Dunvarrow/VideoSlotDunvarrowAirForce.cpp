// VideoSlotDunvarrow: the Air Force bonus game. Five jets hover in front of the cockpit; the player
// spends five missiles on them. Each jet's prize is drawn when its wave starts: a multiple of the
// total bet, the same doubled, or Advance, which sends the rest of the wave away and brings the
// richer second wave (at most two waves: the second holds no Advance).
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/MouseCursor.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrowBonusTables.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <string>
#include <utility>

namespace BT = VideoSlotDunvarrowBonusTables;

namespace {

// Runs the bonus as two linked state machines: bonusState_ for the game and a state for each jet.
// StartAirForce resets the game and launches the jets. UpdateAirForce then advances the jets first
// and reads their states to move the game through picking, lock-on, hit and return, while
// ClickAirForce handles the steps that wait for the player. pickedJet_, missilesLeft_ and
// stateTimerStart_ are shared by these steps. Wins pass through pendingJetWin_ into
// bonusGameTotal_. PlayAirForceAtOnce settles the rest without animation from whichever state the
// game is in.
constexpr float AwardLift = 0.104166664f;
// Bobbing runs at one fortieth of a jet's flying speed.
constexpr float BobSpeedFactor = 0.025f;
constexpr float FormationSpeedFactor = 0.5f;
// Added when the mouse enters a jet and subtracted when it leaves, so both uses must take the same
// value or jets would slowly change size.
constexpr float HoverGrowth = 0.1f;
// Serves both as the length of one lock step and as the travel time of the circle, so each glide
// fills its step.
constexpr uint32_t LockStepMs = 500;
constexpr uint32_t HitSettleMs = 1000;
constexpr uint32_t ReturnMs = 1000;
constexpr uint32_t GreyPrizesMs = 1500;
constexpr uint32_t FlyAwayMs = 500;

} // namespace

void VideoSlotDunvarrow::StartAirForce() {
    bonusState_ = AirForceWaveIn;
    airForceIntroDone_ = false;
    StartBonusMusic("Bonus/AirForce/DunvarrowAirForceBonusMusic.ogg", airForceJetAmbienceSound_);
    if (airForceSkyVideo_) {
        // Playback starts from the first frame, wherever an earlier bonus left the video.
        airForceSkyVideo_->ShowFrame(0);
        airForceSkyVideo_->Play(true);
    }
    flightStick_.SetTexture(airForceScreenTextures_[BT::AirForceTexFlightStick]);
    flightStick_.SetPositionToPoint(airForceLayout_[0]);
    missilesLeft_ = BT::AirForceMissiles;
    // The level must be set before ResetJets, because AssignJetPrizes uses it to choose the prize
    // row.
    airForceLevel_ = 1;
    pendingJetWin_ = 0;
    for (int k = 0; k < BT::AirForceMissiles; ++k) {
        VarnixMovingTexture& icon = missileIcons_[k];
        icon.SetPositionToPoint(airForceLayout_[BT::AirForceLayoutMissileFirst + k]);
        icon.SetTexture(airForceScreenTextures_[BT::AirForceTexDashMissile]);
        icon.SetAlpha(0.0f);
    }
    for (int k = 0; k < missilesLeft_; ++k)
        missileIcons_[k].SetAlpha(1.0f);
    if (MouseCursor* cursor = GetMouseCursor()) {
        cursor->SetTexture(airForceScreenTextures_[BT::AirForceTexDetectorBox]);
        cursor->SetSize(0.0751953125f, 0.1002604141f);
        // The hotspot is half the cursor size on both axes, so the mouse point that FindHoveredJet
        // tests lies at the centre of the box.
        cursor->SetHotspot(0.03759765625f, 0.050130207f);
    }
    ResetJets();
    LaunchJets();
    lockCircle_.SetTexture(airForceScreenTextures_[BT::AirForceTexLockCircle]);
    lockCircle_.SetPosition(BT::AirForceLockX, BT::AirForceLockY);
    lockCircle_.SetAlpha(0.0f);
    pickedJet_ = -1;
    stateTimerStart_ = timeGetTime();
}

// Puts all five jets back to their start for a new wave and draws new prizes. The jets stay in
// JetStateWaiting until LaunchJets is called, and airForceLevel_ must already hold the new wave.
void VideoSlotDunvarrow::ResetJets() {
    for (int k = 0; k < BT::AirForceJets; ++k) {
        jetSpeeds_[k] = BT::AirForceJetSpeed;
        jetScales_[k] = BT::AirForceJetScales[k];
    }
    for (int k = 0; k < BT::AirForceJets; ++k) {
        AirForceTarget& jet = airForceTargets_[k];
        const VarnixPoint home = airForceLayout_[BT::AirForceLayoutJetFirst + k];
        // SetJetState ignores a change to the state a jet already has, so the jets need a state
        // other than flying in before LaunchJets can start them.
        jet.state = JetStateWaiting;
        jet.hit = false;
        // The sprites are reused from wave to wave, so the rocking begun by StartJetRocking is
        // stopped and the tilt levelled.
        jet.jetSprite.StopEffects();
        jet.jetSprite.SetRotation(0.0f);
        jet.jetSprite.SetTexture(airForceScreenTextures_[BT::AirForceTexJetBack]);
        // One full screen height above the home point, so the jets come in from the top.
        jet.jetSprite.SetPosition(home.x, home.y - 1.0f);
        jet.jetSprite.SetScale(jetScales_[k] - 0.25f);
        jet.jetSprite.SetAlpha(1.0f);
        for (MoveableItem& tween : jet.spareTweens)
            tween.SetPosition(0.0f, 0.0f);
        // The amplitude is counted in 768ths of the screen height; UpdateJets divides it by 768. A
        // fraction of 0.5 gives 8, about 0.0104 of the height.
        jet.bobAmplitude = static_cast<float>(RandomFraction() * 10.0 + 3.0);
        jet.awardSprite.SetScale(1.0f);
    }
    // Comes last because the award sprites are placed relative to the jet positions set above.
    AssignJetPrizes();
}

// Copies the wave's fixed set of kinds, shuffles it over the jets and then draws an amount for
// each jet. Shuffling keeps the number of each kind unchanged, so chance decides which jet holds a
// kind, not how many there are.
void VideoSlotDunvarrow::AssignJetPrizes() {
    const int row = BT::AirForceRow(airForceLevel_);
    for (int k = 0; k < BT::AirForceJets; ++k)
        airForceTargets_[k].kind = BT::AirForceWaveKinds[row][k];
    for (int n = 0; n < BT::AirForceShuffleSwaps; ++n) {
        const uint32_t i = RandomUInt32() % BT::AirForceJets;
        const uint32_t j = RandomUInt32() % BT::AirForceJets;
        // Both indexes may be equal; that swap changes nothing.
        std::swap(airForceTargets_[i].kind, airForceTargets_[j].kind);
    }
    const int64_t totalBet = BonusTotalBet();
    for (int k = 0; k < BT::AirForceJets; ++k) {
        AirForceTarget& jet = airForceTargets_[k];
        // The award is stored undoubled even for a doubled jet, and the code that pays it does the
        // doubling. With a multiple of 3 and a total bet of 50 the award is 150, while a doubled
        // jet shows and pays 300. An Advance jet gets an amount too, but it is never paid.
        jet.award =
            static_cast<int32_t>(BT::AirForcePrizeRows[row][RandomUInt32() % BT::AirForcePrizeRowSize] * totalBet);
        VarnixTextArea* text = airForceJetAwardTexts_[k].get();
        if (jet.kind == BT::JetKindAdvance) {
            jet.awardSprite.SetTexture(airForceScreenTextures_[BT::AirForceTexAdvance]);
        } else {
            if (text) {
                text->SetText(std::to_string(jet.kind == BT::JetKindDoubled ? 2 * jet.award : jet.award));
                // The grey prize stage leaves its grey font on these texts, so each new wave has
                // to set the normal one again.
                text->SetFont(targetAwardFont_.get());
            }
            jet.awardSprite.SetTextArea(text);
        }
        jet.awardSprite.SetPosition(jet.jetSprite.x, jet.jetSprite.y - AwardLift);
        // The prize is placed now but stays hidden until the jet is hit or the grey prizes are
        // shown.
        jet.awardSprite.SetAlpha(0.0f);
    }
}

// Changes a jet's state and starts the movement that belongs to it. Flying in and flying away have
// a movement; other states, such as JetStateHit, are just recorded for UpdateJets to act on.
void VideoSlotDunvarrow::SetJetState(int jet, int state) {
    AirForceTarget& t = airForceTargets_[jet];
    if (t.state == state) return;
    const uint32_t r = RandomUInt32() & 3u;
    t.state = state;
    if (state == JetStateFlyingIn) {
        t.jetSprite.MoveToPointAtSpeed(airForceLayout_[BT::AirForceLayoutJetFirst + jet], jetSpeeds_[jet]);
        t.jetSprite.SetScale(jetScales_[jet]);
    } else if (state == JetStateFlyingAway) {
        // The random edge is right, left, top or bottom, and this fraction picks the point along
        // it. The targets lie outside the 0 to 1 screen range.
        const float f = static_cast<float>(RandomFraction());
        switch (r) {
        case 0:
            t.jetSprite.MoveToAtSpeed(1.189453125f, f, jetSpeeds_[jet]);
            break;
        case 1:
            t.jetSprite.MoveToAtSpeed(-0.189453125f, f, jetSpeeds_[jet]);
            break;
        case 2:
            t.jetSprite.MoveToAtSpeed(f, -0.0651041642f, jetSpeeds_[jet]);
            break;
        default:
            t.jetSprite.MoveToAtSpeed(f, 1.0377603769f, jetSpeeds_[jet]);
            break;
        }
    }
}

void VideoSlotDunvarrow::LaunchJets() {
    for (int k = 0; k < BT::AirForceJets; ++k)
        SetJetState(k, JetStateFlyingIn);
}

// Gives a jet its own random swing: an amplitude of 5 to 10, a period of 2000 to 4000 ms and a
// pause of 83 to 165 ms, so that the five do not move in step. It also picks the first bob
// direction, so the flying-in case of UpdateJets must call it before reading bobUp.
void VideoSlotDunvarrow::StartJetRocking(int jet) {
    AirForceTarget& t = airForceTargets_[jet];
    const float amplitude = static_cast<float>(RandomUInt32() % 6u + 5u);
    const uint32_t period = 2000u + RandomUInt32() % 2001u;
    const uint32_t pause = 83u + RandomUInt32() % 83u;
    t.jetSprite.Swing(0.0f, amplitude, period, pause, 0, true);
    t.bobUp = (RandomUInt32() & 1u) == 0;
}

// Moves every sprite one frame on, then lets each jet react once its movement has ended. It runs
// at the start of UpdateAirForce, so the game state sees these changes in the same frame.
void VideoSlotDunvarrow::UpdateJets() {
    for (int k = 0; k < BT::AirForceJets; ++k) {
        AirForceTarget& t = airForceTargets_[k];
        t.jetSprite.Update();
        t.awardSprite.Update();
        for (MoveableItem& tween : t.spareTweens)
            tween.Update();
        // The prize is tied to its jet again each frame, 80/768 of the screen height above it, so
        // it follows bobbing and flight.
        t.awardSprite.SetPosition(t.jetSprite.x, t.jetSprite.y - AwardLift);
        const float bobSpeed = jetSpeeds_[k] * BobSpeedFactor;
        switch (t.state) {
        case JetStateFlyingIn:
            if (t.jetSprite.IsMoving()) break;
            t.state = JetStateReady;
            StartJetRocking(k);
            // The first bob covers one amplitude and later ones two, so the jet swings evenly
            // about its home point. With an amplitude of 6 it goes up 6/768, then down 12/768 to
            // end 6/768 below home.
            t.jetSprite.MoveToAtSpeed(t.jetSprite.x, t.jetSprite.y + (t.bobUp ? -1.0f : 1.0f) * t.bobAmplitude / 768.0f,
                                      bobSpeed);
            break;
        case JetStateReady:
        case JetStateHolding:
            if (t.jetSprite.IsMoving()) break;
            t.bobUp = !t.bobUp;
            t.jetSprite.MoveToAtSpeed(t.jetSprite.x, t.jetSprite.y + (t.bobUp ? -2.0f : 2.0f) * t.bobAmplitude / 768.0f,
                                      bobSpeed);
            break;
        case JetStateLocking:
            // Reaching the lock point turns the jet to holding, which is the signal UpdateAirForce
            // waits for before the lock-on begins.
            if (!t.jetSprite.IsMoving()) t.state = JetStateHolding;
            break;
        case JetStateHit:
            t.state = JetStateDestroyed;
            // The state will change again when the jet flies away, but this flag stays set until
            // ResetJets. DrawJets and PlayAirForceAtOnce rely on it to know which jets are spent.
            t.hit = true;
            break;
        default:
            break;
        }
    }
}

// Slides the whole formation so that the picked jet ends at the lock point, as if the cockpit had
// turned towards it. If the picked jet must move 0.2 right and 0.05 up, every other ready jet
// moves by the same amount. pickedJet_ must be a valid index here.
void VideoSlotDunvarrow::StartLockOn() {
    const AirForceTarget& picked = airForceTargets_[pickedJet_];
    const float dx = BT::AirForceLockX - picked.jetSprite.x;
    const float dy = BT::AirForceLockY - picked.jetSprite.y;
    for (int k = 0; k < BT::AirForceJets; ++k) {
        AirForceTarget& t = airForceTargets_[k];
        // Jets shot earlier in the wave have flown off and must not be pulled back into the
        // formation.
        if (t.state != JetStateReady) continue;
        const float speed = jetSpeeds_[k] * FormationSpeedFactor;
        if (k == pickedJet_) {
            t.state = JetStateLocking;
            t.jetSprite.MoveToAtSpeed(BT::AirForceLockX, BT::AirForceLockY, speed);
        } else {
            t.state = JetStateHolding;
            t.jetSprite.MoveToAtSpeed(t.jetSprite.x + dx, t.jetSprite.y + dy, speed);
        }
        // Removes the hover growth from the picked jet, so it does not carry over into the next
        // pick.
        t.jetSprite.SetScale(jetScales_[k]);
    }
}

// Ends a shot: the destroyed jet leaves and the survivors go home. They head for their layout
// points rather than back by the same offset, so bobbing and repeated shifts cannot add up to a
// drift.
void VideoSlotDunvarrow::ReleaseJets() {
    for (int k = 0; k < BT::AirForceJets; ++k) {
        AirForceTarget& t = airForceTargets_[k];
        if (t.state == JetStateDestroyed) {
            SetJetState(k, JetStateFlyingAway);
        } else if (t.state != JetStateFlyingAway) {
            t.state = JetStateReady;
            StartJetRocking(k);
            t.jetSprite.MoveToPointAtSpeed(airForceLayout_[BT::AirForceLayoutJetFirst + k],
                                           jetSpeeds_[k] * FormationSpeedFactor);
        }
    }
}

// The test depends on the game state. During wave-in all five jets must be ready; during fly-away
// it is enough that no jet is still moving. In any other state the answer is false.
bool VideoSlotDunvarrow::AllJetsReady() {
    if (bonusState_ == AirForceWaveIn) {
        for (const AirForceTarget& t : airForceTargets_)
            if (t.state != JetStateReady) return false;
        return true;
    }
    if (bonusState_ == AirForceFlyAway) {
        for (const AirForceTarget& t : airForceTargets_)
            if (t.jetSprite.IsMoving()) return false;
        return true;
    }
    return false;
}

// Hands over the picked award with those of the whole wave. All are the undoubled amounts, and
// pickedJet_ must be valid.
void VideoSlotDunvarrow::PlayAirForceCreditsSound() {
    int64_t values[BT::AirForceJets];
    for (int k = 0; k < BT::AirForceJets; ++k)
        values[k] = airForceTargets_[k].award;
    PlayCreditsSoundFor(airForceTargets_[pickedJet_].award, values, BT::AirForceJets);
}

// Sends the circle to a random point around the lock position, up to about 0.13 of the screen
// height up or down and 0.098 of the width either side of the middle.
void VideoSlotDunvarrow::MoveLockCircleToSearchPoint() {
    const float y = static_cast<float>(BT::AirForceLockY + RandomFraction() * 0.260416667 - 0.130208333);
    const float x = static_cast<float>(0.5 + RandomFraction() * 0.1953125 - 0.09765625);
    lockCircle_.MoveTo(x, y, LockStepMs);
}

// Returns the first ready jet whose rectangle holds the point, or -1. The rectangle is centred on
// the sprite and grows with its scale: at scale 0.8 it is 0.3125 wide and about 0.14 high. Where
// jets overlap, the lower index wins.
int VideoSlotDunvarrow::FindHoveredJet(float x, float y) {
    for (int k = 0; k < BT::AirForceJets; ++k) {
        const AirForceTarget& t = airForceTargets_[k];
        if (t.state != JetStateReady) continue;
        const float s = t.jetSprite.GetScale();
        if (IsPointInRect(x, y, t.jetSprite.x - 0.1953125f * s, t.jetSprite.y - 0.0872395858f * s, 0.390625f * s,
                          0.1744791716f * s))
            return k;
    }
    return -1;
}

void VideoSlotDunvarrow::UpdateJetHover() {
    const VarnixPoint mouse = GetMousePosition();
    const int hovered = FindHoveredJet(mouse.x, mouse.y);
    // Acting on changes alone keeps the sound from restarting and the jet from growing again on
    // every frame. While picking, pickedJet_ holds the hovered jet, or -1 for none.
    if (hovered == pickedJet_) return;
    if (pickedJet_ >= 0) {
        VarnixMovingTexture& before = airForceTargets_[pickedJet_].jetSprite;
        before.SetScale(before.GetScale() - HoverGrowth);
    }
    if (hovered >= 0) {
        PlayOwnSound(airForceMouseOverSound_);
        VarnixMovingTexture& now = airForceTargets_[hovered].jetSprite;
        now.SetScale(now.GetScale() + HoverGrowth);
    }
    pickedJet_ = hovered;
}

void VideoSlotDunvarrow::UpdateAirForce() {
    UpdateJets();
    lockCircle_.Update();
    if (airForceWinText_) airForceWinText_->SetText(std::to_string(bonusGameTotal_));
    if (airForceMeterTextA_) airForceMeterTextA_->SetText(std::to_string(pendingJetWin_));
    if (airForceMeterTextB_) airForceMeterTextB_->SetText(std::to_string(airForceLevel_));
    if (airForceSkyVideo_) airForceSkyVideo_->Update();
    flightStick_.Update();
    for (VarnixMovingTexture& icon : missileIcons_)
        icon.Update();

    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case AirForceWaveIn:
        // On the first wave the player's click closes the intro and starts the picking. The flag
        // stays set, so the second wave moves on by itself once its jets are in place.
        if (airForceIntroDone_ && AllJetsReady()) {
            bonusState_ = AirForcePicking;
            pickedJet_ = -1;
        }
        break;
    case AirForcePicking:
        UpdateJetHover();
        break;
    case AirForceLocking:
        // Wait until UpdateJets reports that the picked jet has reached the lock point.
        if (pickedJet_ < 0 || airForceTargets_[pickedJet_].state != JetStateHolding) break;
        bonusState_ = AirForceLockOn;
        PlayOwnSoundLooped(airForceTargetingLoopSound_);
        lockCircle_.SetTexture(airForceScreenTextures_[BT::AirForceTexLockCircle]);
        lockCircle_.SetPosition(BT::AirForceLockX, BT::AirForceLockY);
        lockCircle_.FadeFromTo(0.0f, 1.0f, 250);
        MoveLockCircleToSearchPoint();
        lockOnSteps_ = 0;
        stateTimerStart_ = now;
        break;
    case AirForceLockOn: {
        // The difference is unsigned, so it stays right when the millisecond clock wraps: from
        // 0xFFFFFF00 to 0x00000100 gives 512.
        if (now - stateTimerStart_ <= LockStepMs) break;
        ++lockOnSteps_;
        // The circle has one search move from the start of the lock-on and gets five more here.
        // Step 6 brings it back to the lock point and step 7 fires, so the whole lock-on takes
        // about 3.5 seconds.
        if (lockOnSteps_ <= 5) {
            MoveLockCircleToSearchPoint();
            stateTimerStart_ = now;
        } else if (lockOnSteps_ == 6) {
            lockCircle_.MoveTo(BT::AirForceLockX, BT::AirForceLockY, LockStepMs);
            stateTimerStart_ = now;
        } else {
            FadeOutBonusSound(airForceTargetingLoopSound_, 250);
            PlayOwnSound(airForceLockOnSound_);
            lockCircle_.SetAlpha(0.0f);
            // The missile is spent here, at the moment of the hit. PlayAirForceAtOnce therefore
            // has to count it itself when it interrupts an earlier stage.
            --missilesLeft_;
            bonusState_ = AirForceJetHit;
            SetJetState(pickedJet_, JetStateHit);
            AirForceTarget& t = airForceTargets_[pickedJet_];
            if (t.kind == BT::JetKindAdvance) {
                PlayOwnSound(airForceAdvanceSound_);
                t.awardSprite.SetTexture(airForceScreenTextures_[BT::AirForceTexAdvance]);
            } else {
                PlayAirForceCreditsSound();
                // The win is held apart so that the meter can show it during the hit; it joins the
                // bonus total when the hit has settled.
                pendingJetWin_ += t.kind == BT::JetKindDoubled ? 2 * t.award : t.award;
            }
            t.awardSprite.FadeFromTo(0.0f, 1.0f, 750);
            stateTimerStart_ = now;
        }
        break;
    }
    case AirForceJetHit: {
        AirForceTarget& t = airForceTargets_[pickedJet_];
        if (t.state != JetStateDestroyed) {
            // The timer is held back until UpdateJets has marked the jet destroyed, so the
            // settling time counts from there.
            stateTimerStart_ = now;
            break;
        }
        if (now - stateTimerStart_ <= HitSettleMs) break;
        t.awardSprite.FadeFromTo(t.awardSprite.GetAlpha(), 0.0f, 250);
        if (t.kind != BT::JetKindAdvance) {
            bonusGameTotal_ += pendingJetWin_;
            pendingJetWin_ = 0;
        }
        // Checked before any Advance is followed up, so an Advance hit with the last missile ends
        // the game without a second wave.
        if (missilesLeft_ <= 0) {
            bonusState_ = AirForceAwardScreen;
            ShowBonusAwardScreen(airForceScreenTextures_[BT::AirForceTexAwardScreen]);
        } else {
            bonusState_ = AirForceReturning;
            stateTimerStart_ = now;
            ReleaseJets();
        }
        break;
    }
    case AirForceReturning:
        if (now - stateTimerStart_ <= ReturnMs) break;
        // After a prize the same wave goes on; pickedJet_ has been kept until now so that its kind
        // can be read here.
        if (airForceTargets_[pickedJet_].kind != BT::JetKindAdvance) {
            bonusState_ = AirForcePicking;
            pickedJet_ = -1;
            break;
        }
        bonusState_ = AirForceGreyPrizes;
        for (int k = 0; k < BT::AirForceJets; ++k) {
            AirForceTarget& t = airForceTargets_[k];
            // Jets still ready are the ones not shot, so this shows the player what was left in
            // the wave.
            if (t.state != JetStateReady) continue;
            if (t.kind == BT::JetKindAdvance) {
                t.awardSprite.SetTexture(airForceScreenTextures_[BT::AirForceTexAdvanceGrey]);
            } else if (VarnixTextArea* text = airForceJetAwardTexts_[k].get()) {
                text->SetFont(targetAwardFontGray_.get());
            }
            t.awardSprite.FadeFromTo(0.0f, 1.0f, 500);
        }
        stateTimerStart_ = now;
        break;
    case AirForceGreyPrizes:
        if (now - stateTimerStart_ <= GreyPrizesMs) break;
        bonusState_ = AirForceFlyAway;
        PlayOwnSound(airForceFlyAwaySound_);
        for (int k = 0; k < BT::AirForceJets; ++k)
            if (airForceTargets_[k].state == JetStateReady) SetJetState(k, JetStateFlyingAway);
        stateTimerStart_ = now;
        break;
    case AirForceFlyAway:
        if (!AllJetsReady()) {
            // Restarting the timer while any jet moves makes the pause begin once the screen is
            // clear.
            stateTimerStart_ = now;
            break;
        }
        if (now - stateTimerStart_ <= FlyAwayMs) break;
        // Raise the level before ResetJets, which draws the prizes from the row for that level.
        ++airForceLevel_;
        bonusState_ = AirForceWaveIn;
        ResetJets();
        LaunchJets();
        lockCircle_.SetTexture(airForceScreenTextures_[BT::AirForceTexLockCircle]);
        lockCircle_.SetPosition(BT::AirForceLockX, BT::AirForceLockY);
        lockCircle_.SetAlpha(0.0f);
        pickedJet_ = -1;
        stateTimerStart_ = now;
        break;
    default:
        break;
    }
}

void VideoSlotDunvarrow::ClickAirForce() {
    switch (bonusState_) {
    case AirForceWaveIn:
        // Clicks are ignored until all jets have arrived, and on the second wave, which needs no
        // click.
        if (airForceIntroDone_ || !AllJetsReady()) break;
        airForceIntroDone_ = true;
        bonusState_ = AirForcePicking;
        pickedJet_ = -1;
        if (developerMode_) Platform::LogLine("Dev Mode: Dunvarrow Air Force intro closed");
        break;
    case AirForcePicking: {
        const VarnixPoint mouse = GetMousePosition();
        // The click tests the mouse position afresh, since pickedJet_ dates from the last update
        // and the mouse may have moved since.
        const int jet = FindHoveredJet(mouse.x, mouse.y);
        if (jet < 0) break;
        PlayOwnSound(airForceTargetBeepSound_);
        pickedJet_ = jet;
        if (developerMode_) Platform::LogLine("Dev Mode: Dunvarrow Air Force locks on jet " + std::to_string(jet + 1));
        bonusState_ = AirForceLocking;
        StartLockOn();
        break;
    }
    case AirForceAwardScreen:
        FinishBonusGame();
        break;
    default:
        break;
    }
}

// Pays a jet straight into the bonus total and marks it spent. It returns true for an Advance,
// which pays nothing, and leaves the next wave and the missile count to the caller.
bool VideoSlotDunvarrow::SettleJetAtOnce(int jet) {
    AirForceTarget& t = airForceTargets_[jet];
    t.hit = true;
    t.state = JetStateDestroyed;
    if (t.kind == BT::JetKindPrize) bonusGameTotal_ += t.award;
    if (t.kind == BT::JetKindDoubled) bonusGameTotal_ += 2 * static_cast<int64_t>(t.award);
    return t.kind == BT::JetKindAdvance;
}

// Draws the next wave's prizes without launching the jets, as the instant settlement needs no
// flight.
void VideoSlotDunvarrow::StartNextWave() {
    ++airForceLevel_;
    ResetJets();
}

// Works out the final total from any stage without changing bonusState_. For example, with 3
// missiles left and a lock-on running on an Advance jet, that shot leaves 2, the second wave is
// drawn and its first two jets are settled.
void VideoSlotDunvarrow::PlayAirForceAtOnce() {
    // The jet picked or hit is settled as the game settles it; an Advance brings the next wave while
    // missiles are left; the missiles left go to the first jets not yet hit, in jet order.
    bool advance = false;
    switch (bonusState_) {
    case AirForceLocking:
    case AirForceLockOn:
        if (pickedJet_ >= 0) {
            // The lock-on had not yet fired, so this shot still costs a missile and its prize has
            // not been counted.
            --missilesLeft_;
            advance = SettleJetAtOnce(pickedJet_);
        }
        break;
    case AirForceJetHit:
        if (pickedJet_ >= 0) {
            // The missile and the win were already booked when the jet was hit, so SettleJetAtOnce
            // would pay it twice. The flag is set here because UpdateJets may not have run since
            // the hit.
            airForceTargets_[pickedJet_].hit = true;
            airForceTargets_[pickedJet_].state = JetStateDestroyed;
            advance = airForceTargets_[pickedJet_].kind == BT::JetKindAdvance;
        }
        bonusGameTotal_ += pendingJetWin_;
        break;
    case AirForceReturning:
        advance = pickedJet_ >= 0 && airForceTargets_[pickedJet_].kind == BT::JetKindAdvance;
        break;
    case AirForceGreyPrizes:
    case AirForceFlyAway:
        // These two stages are reached through an Advance alone, and the level has not been raised
        // yet.
        advance = true;
        break;
    case AirForceAwardScreen:
        // The last hit was added to the total before this screen opened, so nothing is left to
        // settle.
        return;
    default:
        break;
    }
    pendingJetWin_ = 0;
    if (advance && missilesLeft_ > 0) StartNextWave();
    while (missilesLeft_ > 0) {
        int jet = 0;
        while (jet < BT::AirForceJets && airForceTargets_[jet].hit)
            ++jet;
        // Every jet of the wave is spent, so any missiles left have no target.
        if (jet >= BT::AirForceJets) break;
        --missilesLeft_;
        if (SettleJetAtOnce(jet) && missilesLeft_ > 0) StartNextWave();
    }
    missilesLeft_ = 0;
    pickedJet_ = -1;
}

void VideoSlotDunvarrow::DrawJets() {
    for (int k = 0; k < BT::AirForceJets; ++k) {
        AirForceTarget& t = airForceTargets_[k];
        t.jetSprite.Draw();
        // A doubled jet keeps the circle over it once hit, drawn between the jet and its prize so
        // the amount stays readable.
        if (t.hit && t.kind == BT::JetKindDoubled)
            DrawBonusImageAt(airForceScreenTextures_[BT::AirForceTexLockCircle], t.jetSprite.x, t.jetSprite.y);
        t.awardSprite.Draw();
    }
}

void VideoSlotDunvarrow::DrawAirForce() {
    // Drawn from back to front: the cockpit comes after the sky, jets and lock circle and covers
    // them where they meet, and the meters go on top of it.
    if (airForceSkyVideo_) airForceSkyVideo_->Draw(0.5f, 0.5f);
    DrawJets();
    lockCircle_.Draw();
    DrawBonusImageAt(airForceScreenTextures_[BT::AirForceTexFlightMeter], 0.2509765625f, 0.89192706f);
    DrawBonusImageAt(airForceScreenTextures_[BT::AirForceTexCockpit], 0.5f, 0.5f);
    if (airForceWinText_) airForceWinText_->Draw(nullptr);
    if (airForceMeterTextA_) airForceMeterTextA_->Draw(nullptr);
    if (airForceMeterTextB_) airForceMeterTextB_->Draw(nullptr);
    const bool blinking = bonusState_ == AirForceLockOn;
    const bool blinkOn = (lockOnSteps_ % 2) == 0;
    for (int k = 0; k < missilesLeft_ && k < BT::AirForceMissiles; ++k) {
        // During the lock-on the missile about to be fired blinks, hidden on odd steps. With 5
        // left, icon 4 blinks, and it disappears for good when the count drops at the hit.
        if (blinking && k == missilesLeft_ - 1 && !blinkOn) continue;
        missileIcons_[k].Draw();
    }
    if (blinking && blinkOn) DrawBonusImageAt(airForceStatusTextures_[BT::AirForceStatusAcquiring], 0.5f, 0.6171875f);
    if (bonusState_ == AirForceJetHit && pickedJet_ >= 0) {
        // An Advance jet shows neither picture; its own award sprite tells the result.
        const int32_t kind = airForceTargets_[pickedJet_].kind;
        if (kind == BT::JetKindPrize)
            DrawBonusImageAt(airForceStatusTextures_[BT::AirForceStatusLost], 0.5f, 0.13671875f);
        else if (kind == BT::JetKindDoubled)
            DrawBonusImageAt(airForceStatusTextures_[BT::AirForceStatusLocked], 0.5f, 0.13671875f);
    }
    flightStick_.Draw();
}
