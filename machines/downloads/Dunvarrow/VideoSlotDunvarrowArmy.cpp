// VideoSlotDunvarrow: the Army bonus game. A sniper takes four shots at ten targets; the ring each
// target will be struck in is drawn when the game starts, and a shot pays that ring's prize times
// the target's own multiplier (1, 2 or 3).
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrowBonusTables.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <string>

namespace BT = VideoSlotDunvarrowBonusTables;

namespace {

// The two lift heights are fractions of the screen height, so 1.32421875 is about 1017 on the
// 768-pixel basis, below the bottom edge, and 0.67578125 is 519.
constexpr float LiftDownY = 1.32421875f;
constexpr float LiftUpY = 0.67578125f;
constexpr uint32_t SniperFrameMs = 67;
constexpr uint32_t AfterShotMs = 500;
constexpr uint32_t ViewFadeMs = 500;
constexpr uint32_t ReplayBlinkMs = 500;
constexpr uint32_t RingBlinkMs = 400;
constexpr uint32_t HoleAfterMs = 1000;
constexpr uint32_t PrizeAfterHoleMs = 750;
constexpr uint32_t CollectAfterHoleMs = 3500;
constexpr float SwaySpeed = 0.0105f;

} // namespace

void VideoSlotDunvarrow::SendScopeSway() {
    const float x = static_cast<float>(RandomFraction() * 0.01953125 * 0.5 - 0.009765625);
    const float y = static_cast<float>(RandomFraction() * 0.0130208334 - 0.0065104167);
    scopeSway_.MoveToAtSpeed(x, y, SwaySpeed);
}

// Resets all that one game uses and settles its outcome: rings, multipliers and prizes are fixed
// here, and the later shots only look them up.
void VideoSlotDunvarrow::StartArmy() {
    bonusState_ = ArmyIntro;
    StartBonusMusic("Bonus/Army/DunvarrowArmyBonusMusic.ogg", natureAmbienceSound_);
    const uint32_t now = timeGetTime();
    binocularLift_.SetTexture(armyTextures_[BT::ArmyTexBinocularLift]);
    binocularLift_.SetPosition(0.5f, LiftDownY);
    targetView_.SetTexture(armyTextures_[BT::ArmyTexTargetViewFirst]);
    targetView_.SetPosition(0.5f, 0.5f);
    targetView_.SetAlpha(0.0f);
    scopeSway_.SetPosition(0.0f, 0.0f);
    SendScopeSway();
    for (int t = 0; t < BT::ArmyTargets; ++t)
        armyTargetMultipliers_[t] = BT::ArmyTargetMultipliers[t];
    // Each target draws from its own ring table, and the tables offset the multipliers: with even
    // draws the x1, x2 and x3 targets all average 5.7 total bets. For target 1, a draw of 37 gives
    // entry 17 of table 2, which is ring 2: 4 bets times 3.
    for (int t = 0; t < BT::ArmyTargets; ++t)
        armyTargetScores_[t] = BT::ArmyRingTables[BT::ArmyTargetTable[t]][RandomUInt32() % BT::ArmyRingTableSize];
    const int64_t totalBet = BonusTotalBet();
    for (int r = 0; r < BT::ArmyRings; ++r) {
        // The product is formed in 64 bits and stored in 32. A total bet of 25 gives 250, 150,
        // 100, 50 and 25 for rings 0 to 4.
        armyRingPrizes_[r] = static_cast<int32_t>(BT::ArmyRingPrizes[r] * totalBet);
        if (VarnixTextArea* text = armyTargetTexts_[r].get()) text->SetText(std::to_string(armyRingPrizes_[r]));
    }
    for (bool& shot : armyTargetShot_)
        shot = false;
    armyTarget_ = -1;
    armyShotsLeft_ = BT::ArmyShots;
    armyShotWin_ = 0;
    // Equal frame numbers mean no turn is pending, so UpdateArmy leaves the intro movie on the
    // sniper until ClickArmy sets a texture.
    sniperFrame_ = sniperTargetFrame_ = 0;
    sniperFrameTime_ = now;
    armySniper_.SetBinkVideo(armySniperVideo_.get());
    armySniper_.SetPositionToPoint(armyPositionA_);
    if (armySniperVideo_) {
        armySniperVideo_->ShowFrame(0);
        armySniperVideo_->Play(false);
    }
    targetViewShown_ = holeShown_ = prizeShown_ = replayTextOn_ = ringBlinkOn_ = false;
    replayBlinkTime_ = ringBlinkTime_ = now;
    SetBonusCursorVisible(false);
}

// Returns the lowest-numbered target under the point, or -1. Targets already shot are skipped, so
// they can be neither aimed at nor hit twice.
int VideoSlotDunvarrow::FindArmyTarget(float x, float y) const {
    for (int t = 0; t < BT::ArmyTargets; ++t) {
        if (armyTargetShot_[t]) continue;
        const VarnixRect& r = armyRects_[t];
        if (IsPointInRect(x, y, r.x, r.y, r.width, r.height)) return t;
    }
    return -1;
}

// Looks up the prize without changing anything, so repeated calls agree. The target must be 0 to
// 9, as -1 would index outside the arrays. Ring 2 at a total bet of 25 on an x3 target gives 100 *
// 3 = 300.
int32_t VideoSlotDunvarrow::ArmyShotPrize(int target) const {
    return armyRingPrizes_[armyTargetScores_[target]] * armyTargetMultipliers_[target];
}

// The caller must set armyShotWin_ first. It is zeroed once added, and armyShotsLeft_ is left to
// the caller.
void VideoSlotDunvarrow::CollectArmyShot(int target) {
    armyTargetShot_[target] = true;
    bonusGameTotal_ += armyShotWin_;
    armyShotWin_ = 0;
}

// Runs the game by timers and finished animations. A click takes ArmyAiming to ArmyFiring; from
// there this method goes through ArmyLifting and ArmyResult, then either back by ArmyLowering to
// ArmyAiming or, after the last shot, to ArmyAwardScreen.
void VideoSlotDunvarrow::UpdateArmy() {
    const uint32_t now = timeGetTime();
    // Every frame: the scope's sway, the sniper's turn, the movies and the texts.
    if (!scopeSway_.IsMoving()) SendScopeSway();
    scopeSway_.Update();
    // One frame per step, in either direction, so turning from frame 9 to frame 0 takes nine steps
    // of more than 67 ms each.
    if (sniperFrame_ != sniperTargetFrame_ && now - sniperFrameTime_ > SniperFrameMs) {
        sniperFrame_ += sniperTargetFrame_ > sniperFrame_ ? 1 : -1;
        armySniper_.SetTexture(armyTextures_[sniperFrame_]);
        sniperFrameTime_ = now;
    }
    armySniper_.Update();
    if (armySniperVideo_) armySniperVideo_->Update();
    if (armyInfoText_) armyInfoText_->SetText(std::to_string(bonusGameTotal_));
    binocularLift_.Update();
    targetView_.Update();

    switch (bonusState_) {
    case ArmyAiming: {
        const VarnixPoint mouse = GetMousePosition();
        const int hovered = FindArmyTarget(mouse.x, mouse.y);
        // Moving off every target keeps the last aiming frame, so the sniper finishes his turn and
        // stays there.
        if (hovered >= 0 && hovered != armyTarget_) sniperTargetFrame_ = BT::ArmyAimFrames[hovered];
        armyTarget_ = hovered;
        break;
    }
    case ArmyFiring:
        // The shot waits until the sniper has turned to the target.
        if (sniperFrame_ != sniperTargetFrame_) break;
        if (!shotFired_) {
            shotFired_ = true;
            stateTimerStart_ = now;
            PlayOwnSound(armyFireSound_);
        } else if (!(armyFireSound_.sample && armyFireSound_.sample->IsPlaying()) &&
                   now - stateTimerStart_ > AfterShotMs) {
            bonusState_ = ArmyLifting;
            // The shot is counted here and not at the click, which is why PlayArmyAtOnce subtracts
            // one itself in ArmyFiring but not in the later states.
            --armyShotsLeft_;
            binocularLift_.MoveTo(0.5f, LiftUpY, 500);
            targetViewShown_ = holeShown_ = prizeShown_ = replayTextOn_ = ringBlinkOn_ = false;
            replayBlinkTime_ = ringBlinkTime_ = now;
        }
        break;
    case ArmyLifting:
        if (binocularLift_.IsMoving()) break;
        // Done once, when the lift has arrived. The prize is worked out now but joins the total
        // only in CollectArmyShot.
        if (!targetViewShown_) {
            targetViewShown_ = true;
            targetView_.SetTexture(armyTextures_[BT::ArmyTexTargetViewFirst + armyTarget_]);
            targetView_.SetAlpha(0.0f);
            targetView_.FadeFromTo(0.0f, 1.0f, ViewFadeMs);
            armyShotWin_ = ArmyShotPrize(armyTarget_);
            if (armyAwardText_) armyAwardText_->SetText(std::to_string(armyShotWin_));
        } else if (!targetView_.IsAnimating()) {
            bonusState_ = ArmyResult;
            replayTextOn_ = true;
            replayBlinkTime_ = stateTimerStart_ = now;
        }
        break;
    case ArmyResult:
        if (now - replayBlinkTime_ > ReplayBlinkMs) {
            replayTextOn_ = !replayTextOn_;
            replayBlinkTime_ = now;
        }
        if (holeShown_ && now - ringBlinkTime_ > RingBlinkMs) {
            ringBlinkOn_ = !ringBlinkOn_;
            ringBlinkTime_ = now;
        }
        // Nothing below runs until the hole is shown. Showing it restarts stateTimerStart_, so the
        // prize and collect delays count from the hole: the shot is collected about 4.5 seconds
        // after the state began.
        if (!holeShown_) {
            if (now - stateTimerStart_ > HoleAfterMs) {
                holeShown_ = true;
                PlayOwnSound(armyFireSound_, 50);
                ringBlinkOn_ = true;
                ringBlinkTime_ = stateTimerStart_ = now;
            }
            break;
        }
        if (!prizeShown_ && now - stateTimerStart_ > PrizeAfterHoleMs) {
            prizeShown_ = true;
            const int ring = armyTargetScores_[armyTarget_];
            // Ring 0 is the best: rings 0 and 1 play sound 0, rings 2 and 3 sound 1, and ring 4
            // sound 2.
            const int sound = ring == 4 ? 2 : ring <= 1 ? 0 : 1;
            PlayOwnSound(bonusCreditsSounds_[sound]);
        }
        if (now - stateTimerStart_ > CollectAfterHoleMs) {
            CollectArmyShot(armyTarget_);
            if (armyShotsLeft_ <= 0) {
                bonusState_ = ArmyAwardScreen;
                ShowBonusAwardScreen(armyTextures_[BT::ArmyTexAwardScreen]);
            } else {
                bonusState_ = ArmyLowering;
                targetView_.FadeFromTo(1.0f, 0.0f, ViewFadeMs);
                stateTimerStart_ = now;
            }
        }
        break;
    case ArmyLowering:
        if (targetView_.IsAnimating()) break;
        // The lift's own target height tells whether it has been sent down yet, so MoveTo is
        // called once and later frames only wait. The 0.001 margin allows for float rounding.
        if (binocularLift_.GetTargetY() < LiftDownY - 0.001f) {
            binocularLift_.MoveTo(0.5f, LiftDownY, 1000);
        } else if (!binocularLift_.IsMoving()) {
            bonusState_ = ArmyAiming;
            armyTarget_ = -1;
        }
        break;
    default:
        break;
    }
}

// Clicks count only in the three states handled here. The intro cannot be closed while its movie
// plays.
void VideoSlotDunvarrow::ClickArmy() {
    switch (bonusState_) {
    case ArmyIntro:
        if (armySniperVideo_ && armySniperVideo_->IsPlaying()) break;
        sniperFrame_ = sniperTargetFrame_ = BT::ArmyReadyFrame;
        armySniper_.SetTexture(armyTextures_[BT::ArmyReadyFrame]);
        armyTarget_ = -1;
        bonusState_ = ArmyAiming;
        if (developerMode_) Platform::LogLine("Dev Mode: Dunvarrow Army intro closed");
        break;
    case ArmyAiming: {
        const VarnixPoint mouse = GetMousePosition();
        // The target is looked up afresh at the click, since the mouse may have moved since the
        // last update.
        const int target = FindArmyTarget(mouse.x, mouse.y);
        if (target < 0) break;
        armyTarget_ = target;
        if (developerMode_) Platform::LogLine("Dev Mode: Dunvarrow Army shoots target " + std::to_string(target + 1));
        bonusState_ = ArmyFiring;
        shotFired_ = false;
        // Keeps two bits, 0 to 3, to choose one of the four hole places of the struck ring.
        bulletVariant_ = static_cast<int32_t>(RandomUInt32() & 3u);
        sniperTargetFrame_ = BT::ArmyAimFrames[target];
        sniperFrameTime_ = timeGetTime();
        break;
    }
    case ArmyAwardScreen:
        FinishBonusGame();
        break;
    default:
        break;
    }
}

// Settles the rest of the game without animation and leaves bonusState_ as it is. In ArmyLowering
// the last shot is already collected, so only the remaining ones are played.
void VideoSlotDunvarrow::PlayArmyAtOnce() {
    // The shot on its way is collected from its target; the shots left go to the first targets not
    // yet shot, in target order.
    switch (bonusState_) {
    case ArmyFiring:
        --armyShotsLeft_;
        armyShotWin_ = ArmyShotPrize(armyTarget_);
        CollectArmyShot(armyTarget_);
        break;
    case ArmyLifting:
    case ArmyResult:
        // Worked out again because the lift may still be rising, with armyShotWin_ not yet set.
        armyShotWin_ = ArmyShotPrize(armyTarget_);
        CollectArmyShot(armyTarget_);
        break;
    case ArmyAwardScreen:
        return;
    default:
        break;
    }
    // With target 2 shot and three shots left, targets 0, 1 and 3 are taken.
    while (armyShotsLeft_ > 0) {
        int target = 0;
        while (target < BT::ArmyTargets && armyTargetShot_[target])
            ++target;
        if (target >= BT::ArmyTargets) break;
        --armyShotsLeft_;
        armyTarget_ = target;
        armyShotWin_ = ArmyShotPrize(target);
        CollectArmyShot(target);
    }
    armyShotsLeft_ = 0;
}

// Paints from back to front. The close-up states return early, and the others end with the scope
// at the mouse.
void VideoSlotDunvarrow::DrawArmy() {
    DrawBonusImageAt(armyTextures_[BT::ArmyTexBackground], 0.5f, 0.5f);
    if (armyInfoText_) armyInfoText_->Draw(nullptr);
    for (int t = 0; t < BT::ArmyTargets; ++t) {
        if (!armyTargetShot_[t]) continue;
        const VarnixRect& r = armyRects_[t];
        // Images are placed by their centre, hence the half sizes: target 0 is marked at 86.5 + 32
        // = 118.5 pixels across.
        DrawBonusImageAt(armyTextures_[BT::ArmyTexTargetShot], r.x + r.width / 2.0f, r.y + r.height / 2.0f);
    }
    for (int k = 0; k < armyShotsLeft_ && k < BT::ArmyShots; ++k) {
        const VarnixPoint at = armyLayout_[BT::ArmyLayoutShellFirst + k];
        DrawBonusImageAt(armyTextures_[BT::ArmyTexGunShell], at.x, at.y);
    }
    armySniper_.Draw();
    DrawBonusImageAt(armyTextures_[BT::ArmyTexCoverOverlay], armyPositionB_.x, armyPositionB_.y);
    // This range test depends on the order of the state enum, so a state added between these two
    // also gets the close-up.
    if (bonusState_ >= ArmyLifting && bonusState_ <= ArmyAwardScreen) {
        binocularLift_.Draw();
        if (!targetViewShown_ || armyTarget_ < 0) return;
        const float alpha = targetView_.GetAlpha();
        Varnix2DDrawOptions options;
        // The pieces laid over the close-up share its alpha, so they fade with it.
        options.alpha = alpha;
        targetView_.Draw();
        if (armyInfoText_) armyInfoText_->Draw(&options);
        if (replayTextOn_) DrawBonusImageAt(armyTextures_[BT::ArmyTexReplay], 0.5f, 0.026041666f, alpha);
        const int ring = armyTargetScores_[armyTarget_];
        if (holeShown_) {
            // Four places per ring: variant 2 in ring 3 is entry 5 + 2 + 12 = 19. The highest is
            // 24, just before the ring entries start at 25.
            const VarnixPoint hole = armyLayout_[BT::ArmyLayoutHoleFirst + bulletVariant_ + 4 * ring];
            DrawBonusImageAt(armyTextures_[BT::ArmyTexHole], hole.x, hole.y, alpha);
        }
        if (prizeShown_ && armyAwardText_) armyAwardText_->Draw(&options);
        if (ringBlinkOn_) {
            const VarnixPoint at = armyLayout_[BT::ArmyLayoutRingFirst + ring];
            DrawBonusImageAt(armyTextures_[BT::ArmyTexRingFirst + ring], at.x, at.y, alpha);
        }
        for (int r = 0; r < BT::ArmyRings; ++r)
            if (armyTargetTexts_[r]) armyTargetTexts_[r]->Draw(&options);
        return;
    }
    const VarnixPoint mouse = GetMousePosition();
    // The highlight and multiplier tag appear only once the sniper has finished turning to the
    // target.
    const bool facing = armyTarget_ >= 0 && sniperFrame_ == sniperTargetFrame_;
    if (facing) {
        const VarnixPoint at = armyLayout_[BT::ArmyLayoutHighlightFirst + armyTarget_];
        DrawBonusImageAt(armyTextures_[BT::ArmyTexHighlightFirst + armyTarget_], at.x, at.y);
    }
    // The sway moves only the picture; hits are tested at the bare mouse position.
    const float scopeX = mouse.x + scopeSway_.x;
    const float scopeY = mouse.y + scopeSway_.y;
    DrawBonusImageAt(armyTextures_[BT::ArmyTexScope], scopeX, scopeY);
    if (facing)
        DrawBonusImageAt(armyTextures_[BT::ArmyTexMultiplierTagFirst + armyTargetMultipliers_[armyTarget_]], scopeX,
                         scopeY);
}
