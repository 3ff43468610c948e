// VideoSlotPestrova: the bowling bonus game's rules, timing and input.
#include "machines/downloads/Pestrova/VideoSlotPestrova.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <cmath>
#include <string>

namespace T = VideoSlotPestrovaTables;

// --- the rules ---------------------------------------------------------------------------------------------

bool VideoSlotPestrova::IsPinDown(int pins, int layout, int pin) {
    // Arguments out of range answer false before the table is read or the shift is made, so a pin
    // of -1, the value ResetStar starts from, counts as standing.
    if (pins < 0 || pins > T::MaxPins || pin < 0 || pin >= T::PinCount) return false;
    // Each mask holds one bit per pin, counted from 0: a mask of binary 101 would mean pins 0 and
    // 2 are down. Any layout other than 1 reads the first column.
    return (T::PinDownMasks[pins][layout == 1 ? 1 : 0] >> pin) & 1u;
}

bool VideoSlotPestrova::IsInRollButton(float px, float py) {
    const float(&r)[4] = T::RollButtonRect;
    // The rectangle is left, top, width and height. The left and top edges belong to the button,
    // the right and bottom edges do not.
    return px >= r[0] && px < r[0] + r[2] && py >= r[1] && py < r[1] + r[3];
}

int64_t VideoSlotPestrova::CurrentBonusWin() const {
    // Widening the first factor makes the whole product 64-bit. A line bet of 5 with multiplier 6
    // and total 80 gives 2400.
    return static_cast<int64_t>(betPerLine_) * multiplier_ * scoreTotal_;
}

void VideoSlotPestrova::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    const uint32_t now = timeGetTime();
    bonusState_ = PestrovaBonusAiming;
    bonusGameTotal_ = 0;
    // This flag lets the update, the clicks and the settling through; SettleBonus clears it.
    bonusRunning_ = true;
    bonusAwarded_ = false;
    aimLeftX_ = Px(T::AimLeftPixel);
    aimRightX_ = Px(T::AimRightPixel);
    aimMarker_.SetPosition(Px(T::AlleyCentre[0]), Py(T::AlleyCentre[1]));
    aimMarker_.MoveTo(aimLeftX_, Py(T::AlleyCentre[1]), FirstAimMs);
    // Must agree with the leftward move just started, because the update flips it when the marker
    // arrives and takes the next edge from it.
    aimMovingLeft_ = true;
    ballDrift_.SetPosition(0.0f, 0.0f);
    for (int pins = 0; pins <= T::MaxPins; ++pins)
        for (int layout = 0; layout < 2; ++layout)
            ballTargetX_[pins][layout] = Px(static_cast<float>(T::BallTargetPixels[pins][layout]));
    // 13 pixels is kept as the float just above 13/1024, as the table was first written.
    ballTargetX_[6][0] = std::nextafter(ballTargetX_[6][0], 1.0f);
    framesLeft_ = T::FrameCount;
    // A longer trigger run gives more multiplier rolls; a Spare run decides over a Strike run.
    for (int32_t symbol : {T::SymbolStrike, T::SymbolSpare}) {
        // Runs of 3, 4 and 5 give 1, 2 and 3 multiplier rolls. Spare comes second in the list, so
        // a Spare run of 3 or more overwrites what Strike set.
        const int run = RunOnBestLine(symbol);
        if (run >= 3) bonusRollsLeft_ = run >= 5 ? 3 : run - 2;
    }
    for (int32_t& score : frameScores_)
        score = 0;
    frameIndex_ = 0;
    // 1 is neutral, so the running win shows bet times total while the frames are bowled. The
    // first multiplier roll replaces it.
    multiplier_ = 1;
    scoreTotal_ = 0;
    ballStep_ = 0;
    pinStep_ = 0;
    ballStepTime_ = pinStepTime_ = rollBlinkTime_ = now;
    rollBlink_ = false;
    ResetStar();
    starDouble_ = false;
    firstBonusRoll_ = true;
    if (bonusMusic_) bonusMusic_->FadeIn(500, 100, FadeInPlayLooped);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Pestrova bonus opened with " + std::to_string(bonusRollsLeft_) +
                          " multiplier rolls");
    // Has to stay last: it plays the bonus through from the state set up above and then leaves the
    // screen.
    if (Insta()) FinishBonusAtOnce();
}

void VideoSlotPestrova::ResetStar() {
    starHit_ = false;
    starShown_ = false;
    starPin_ = -1;
    starFrame_ = 0;
    starFrameTime_ = timeGetTime();
    // Three draws, the last two even when the star stays away.
    starShown_ = RandomUInt32() % 100u < static_cast<uint32_t>(T::StarChancePercent);
    starPin_ = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(T::PinCount));
    starFrame_ = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(T::StarFrames));
    // A star that shows starts on its pin, which is where its flight to the score cell or
    // multiplier box begins.
    starMover_.SetPosition(0.0f, 0.0f);
    if (starShown_) starMover_.SetPosition(Px(T::PinPositions[starPin_][0]), Py(T::PinPositions[starPin_][1]));
}

bool VideoSlotPestrova::CheckStarHit() {
    // Needs the pin count and layout of the finished roll, so Roll must have drawn both before
    // this is asked.
    if (!starShown_ || !IsPinDown(pinsDown_, pinLayout_, starPin_)) return false;
    MarkStarHit();
    return true;
}

void VideoSlotPestrova::Roll(bool sounded) {
    bonusState_ = PestrovaBonusRolling;
    // A frame takes 0 to 10 pins, a multiplier roll 1 to 10, so the first multiplier roll cannot
    // turn the win to 0. A random number of 25 gives 25 % 11 = 3 in a frame and 25 % 10 + 1 = 6
    // for the multiplier.
    pinsDown_ =
        framesLeft_ > 0 ? static_cast<int32_t>(RandomUInt32() % 11u) : static_cast<int32_t>(RandomUInt32() % 10u) + 1;
    if (sounded)
        if (VarnixSample* hit = pinHits_[pinsDown_].get()) hit->Play(100);
    // The drift is an offset from the alley's centre, to which the drawing adds it back. The
    // marker decides where the ball starts but has no part in the pins drawn above.
    ballDrift_.SetPosition(aimMarker_.x - Px(T::AlleyCentre[0]), 0.0f);
    // The extra draw is made only for counts that have two layouts. It must come before the ball's
    // target is looked up, since the target depends on the layout.
    pinLayout_ = T::HasSecondLayout(pinsDown_) ? static_cast<int32_t>(RandomUInt32() & 1u) : 0;
    ballDrift_.MoveTo(ballTargetX_[pinsDown_][pinLayout_], 0.0f, BallDriftMs);
    ballStep_ = 0;
    ballStepTime_ = timeGetTime();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Pestrova roll " + std::to_string(pinsDown_) + " pins" +
                          (starShown_ ? ", star on pin " + std::to_string(starPin_ + 1) : std::string()));
}

void VideoSlotPestrova::PinsFallen() {
    // Without a hit the roll goes straight to scoring. With one it waits in the star state first,
    // and EndStarHit moves it on.
    if (!CheckStarHit()) {
        bonusState_ = PestrovaBonusScoring;
        return;
    }
    bonusState_ = PestrovaBonusStarHit;
    if (developerMode_) Platform::LogLine("Dev Mode: Pestrova star hit");
    if (framesLeft_ > 0) {
        // The single score shows while the star flies to the frame's cell.
        frameScores_[frameIndex_] = pinsDown_;
        starMover_.MoveTo(Px(T::ScoreCellCentres[frameIndex_][0]), Py(T::ScoreCellCentres[frameIndex_][1]),
                          StarFlightMs);
    } else {
        starMover_.MoveTo(Px(T::MultiplierBox[0]), Py(T::MultiplierBox[1]), StarFlightMs);
        // Booked once here and again by BookRoll after the flight, which is how a star doubles a
        // multiplier roll: a first roll of 4 sets 4 here and becomes 8 there.
        BookMultiplierRoll();
    }
    if (scoreMultiplierSound_) scoreMultiplierSound_->Play(100);
    stateTimer_ = timeGetTime();
}

void VideoSlotPestrova::EndStarHit() {
    starHit_ = false;
    starShown_ = false;
    // Carried over to BookRoll, which adds a frame's pins a second time and clears the flag.
    starDouble_ = true;
    bonusState_ = PestrovaBonusScoring;
}

void VideoSlotPestrova::BookMultiplierRoll() {
    // The first roll replaces the starting 1 and later ones add to it: rolls of 4, 7 and 2 end at
    // 13, not 14.
    if (firstBonusRoll_) {
        multiplier_ = pinsDown_;
        firstBonusRoll_ = false;
    } else {
        multiplier_ += pinsDown_;
    }
}

void VideoSlotPestrova::BookRoll() {
    if (framesLeft_ > 0) {
        // framesLeft_ falls as frameIndex_ rises, so the two together stay at FrameCount.
        --framesLeft_;
        // Assigned afresh although a star hit has already written the single score, so the
        // addition below gives exactly double: 7 pins become 14, not 21.
        frameScores_[frameIndex_] = pinsDown_;
        if (starDouble_) {
            frameScores_[frameIndex_] += pinsDown_;
            starDouble_ = false;
        }
        ++frameIndex_;
        scoreTotal_ = 0;
        for (int f = 0; f < frameIndex_; ++f)
            scoreTotal_ += frameScores_[f];
        if (developerMode_)
            Platform::LogLine("Dev Mode: Pestrova frame " + std::to_string(frameIndex_) + " scored " +
                              std::to_string(frameScores_[frameIndex_ - 1]) + ", total " + std::to_string(scoreTotal_));
        // Also taken after the last frame. With framesLeft_ at 0, the rolls that follow count for
        // the multiplier.
        EnterAiming();
        return;
    }
    // Keeps the countdown below from passing zero, where its test for 0 would no longer end the
    // bonus.
    if (bonusRollsLeft_ <= 0) {
        bonusState_ = PestrovaBonusFinished;
        stateTimer_ = timeGetTime();
        return;
    }
    // The last roll finishes without EnterAiming and its ResetStar, so the star is hidden here or
    // it would still be drawn on the end screen.
    starShown_ = false;
    BookMultiplierRoll();
    if (developerMode_) Platform::LogLine("Dev Mode: Pestrova multiplier " + std::to_string(multiplier_));
    if (--bonusRollsLeft_ == 0) {
        bonusState_ = PestrovaBonusFinished;
        stateTimer_ = timeGetTime();
        return;
    }
    EnterAiming();
}

void VideoSlotPestrova::EnterAiming() {
    bonusState_ = PestrovaBonusAiming;
    ResetStar();
    rollBlink_ = false;
    rollBlinkTime_ = timeGetTime();
}

// --- the frame ---------------------------------------------------------------------------------------------

void VideoSlotPestrova::UpdateBonusGameScreen() {
    if (!bonusRunning_) return;
    // The insta-spin switched on in the middle: the rest of the bonus at once.
    if (Insta()) {
        // The call settles the bonus and leaves the screen, so nothing further may run in this
        // update.
        FinishBonusAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    if (starShown_ && now - starFrameTime_ > StarFrameMs) {
        starFrame_ = (starFrame_ + 1) % T::StarFrames;
        starFrameTime_ = now;
    }
    switch (bonusState_) {
    case PestrovaBonusAiming: {
        const VarnixPoint mouse = GetMousePosition();
        if (IsInRollButton(mouse.x * 1024.0f, mouse.y * 768.0f)) {
            // Holding the timer at the present moment freezes the blink under the pointer; a full
            // RollBlinkMs passes after it leaves before the next change.
            rollBlinkTime_ = now;
        } else if (now - rollBlinkTime_ > RollBlinkMs) {
            rollBlink_ = !rollBlink_;
            rollBlinkTime_ = now;
        }
        // Tested before the marker is updated, so a sweep that has arrived turns round on the next
        // update.
        if (aimMarker_.GetProgress() >= 1.0f) {
            aimMovingLeft_ = !aimMovingLeft_;
            aimMarker_.MoveTo(aimMovingLeft_ ? aimLeftX_ : aimRightX_, Py(T::AlleyCentre[1]), AimSweepMs);
        }
        aimMarker_.Update();
        break;
    }
    case PestrovaBonusRolling:
        if (ballDrift_.GetProgress() < 1.0f) ballDrift_.Update();
        if (now - ballStepTime_ > AnimationStepMs) {
            // At most one picture per update: a slow frame lengthens the run of the ball instead
            // of skipping pictures.
            if (++ballStep_ == T::BallSteps) {
                ballStep_ = 0;
                pinStep_ = 0;
                pinStepTime_ = now;
                bonusState_ = PestrovaBonusPinsFalling;
                if (developerMode_) Platform::LogLine("Dev Mode: Pestrova ball at the pins");
            }
            ballStepTime_ = now;
        }
        break;
    case PestrovaBonusPinsFalling:
        if (now - pinStepTime_ > AnimationStepMs) {
            if (++pinStep_ == T::PinSteps) {
                pinStep_ = 0;
                PinsFallen();
            }
            pinStepTime_ = now;
        }
        break;
    case PestrovaBonusStarHit:
        starMover_.Update();
        // The clock ends this state, not the star's arrival.
        if (GetTimeInState() >= StarHitMs) EndStarHit();
        break;
    case PestrovaBonusScoring:
        // Scoring lasts a single update, since each way through BookRoll leads to aiming or to the
        // finish.
        BookRoll();
        break;
    default:
        break;
    }
}

// --- input -------------------------------------------------------------------------------------------------

void VideoSlotPestrova::PestrovaBonusInputCallback(void* context, GUIEvent event) {
    // The context is the pointer LoadBonusStep gave to SetCallback.
    static_cast<VideoSlotPestrova*>(context)->OnBonusInput(event);
}

void VideoSlotPestrova::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    ClickAt(mouse.x * 1024.0f, mouse.y * 768.0f);
}

void VideoSlotPestrova::ClickAt(float px, float py) {
    if (!bonusRunning_) return;
    // Roll leaves the aiming state at once, so a second click cannot start another roll while the
    // ball is on its way.
    if (bonusState_ == PestrovaBonusAiming && IsInRollButton(px, py))
        Roll(true);
    else if (bonusState_ == PestrovaBonusFinished)
        CollectBonus();
}

// --- the end -----------------------------------------------------------------------------------------------

void VideoSlotPestrova::CollectBonus() {
    // The win is fixed before the screen is left, as the reels' evaluation uses it afterwards.
    SettleBonus();
    // Back on the reels the spin's evaluation adds the "Bonus Paid:" record.
    EndBonusScreen();
}

void VideoSlotPestrova::SettleBonus() {
    // Together with the line below this lets a bonus be settled once; a second call changes
    // nothing.
    if (!bonusRunning_) return;
    bonusRunning_ = false;
    // The product of three 32-bit numbers, as the machine has always worked it.
    bonusGameTotal_ = static_cast<int32_t>(static_cast<uint32_t>(betPerLine_) * static_cast<uint32_t>(multiplier_) *
                                           static_cast<uint32_t>(scoreTotal_));
    bonusAwarded_ = true;
    // The round in the session record (rounds, total, largest), the session window shown again.
    RecordBonusRoundAndShowStats();
    if (bonusMusic_) bonusMusic_->FadeOut(500, -1, FadeEndStop);
    if (developerMode_) Platform::LogLine("Dev Mode: Pestrova bonus won " + std::to_string(bonusGameTotal_));
}

void VideoSlotPestrova::FinishBonusAtOnce() {
    PlayBonusAtOnce();
    EndBonusScreen();
}

void VideoSlotPestrova::PlayBonusAtOnce() {
    if (!bonusRunning_) return;
    // Each state moves on as its timer would let it, with the draws a clicked roll makes. Ten frames
    // and three multiplier rolls take at most 13 x 5 steps.
    for (int step = 0; step < 200 && bonusState_ != PestrovaBonusFinished; ++step) {
        switch (bonusState_) {
        case PestrovaBonusAiming:
            // Silent, so the hit samples of up to 13 rolls do not sound together.
            Roll(false);
            break;
        case PestrovaBonusRolling:
            ballStep_ = 0;
            pinStep_ = 0;
            bonusState_ = PestrovaBonusPinsFalling;
            break;
        case PestrovaBonusPinsFalling:
            pinStep_ = 0;
            PinsFallen();
            break;
        case PestrovaBonusStarHit:
            EndStarHit();
            break;
        case PestrovaBonusScoring:
            BookRoll();
            break;
        default:
            // A break here would leave only the switch, so the counter is pushed to the loop's
            // limit to stop the loop itself.
            step = 200; // idle: nothing to play
            break;
        }
    }
    SettleBonus();
}
