// VideoSlotZephrin: the telescope photo bonus's rules, its clock and its input. Presses and releases
// of the left button come through the "BonusRoundInputPanel"; waits are measured on the engine's
// state timer or on the start times the bonus keeps.
#include "machines/downloads/Zephrin/VideoSlotZephrin.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace T = VideoSlotZephrinTables;

namespace {

// A sky position kept within 0..1024.
float WrapSky(float v) {
    // One step of 1024 is enough only while a single move is shorter than the sky. A position of
    // -10 becomes 1014, while exactly 1024 is left as it is.
    if (v < 0.0f) v += T::SkySize;
    if (v > T::SkySize) v -= T::SkySize;
    return v;
}

// How far a value has counted up `ms` after its start: 0..1 over 500 ms.
float Ramp(uint32_t ms) {
    // For example, 250 ms gives 0.5, and anything from 500 ms on gives 1.
    return std::min(std::max(T::RampPerMs * static_cast<float>(ms), 0.0f), 1.0f);
}

} // namespace

// --- where the pointer is ---------------------------------------------------------------------------------

bool VideoSlotZephrin::PointerOn(const float (&rect)[4]) {
    // The pointer is scaled to the pixel basis first, because the rectangles are given in those
    // pixels.
    const VarnixPoint p = GetMousePosition();
    return IsPointInRect(p.x * PixelBasisWidth, p.y * PixelBasisHeight, rect[0], rect[1], rect[2], rect[3]);
}

// --- the prizes ---------------------------------------------------------------------------------------------

int64_t VideoSlotZephrin::PhotoPrize(const ZephrinPhoto& photo) const {
    // The sum is widened to 64 bits before the bet multiplies it, so a large bet does not
    // overflow. Scores of 4, 2 and 5 at a total bet of 25 with multiplier 2 give 11 * 25 * 2 =
    // 550.
    return static_cast<int64_t>(photo.sharpness + photo.quality + photo.interest) * TotalBet() * photo.multiplier;
}

// Gives the part of PhotoPrize that the tally has counted up so far, for the running total. Values
// belong to the odd steps 1, 3, 5 and 7, and each score joins once its step begins. Fractions are
// cut off: a quality of 5 is worth 3 after 350 ms. With all ramps full the result equals
// PhotoPrize.
int64_t VideoSlotZephrin::RampedPhotoPrize(const ZephrinPhoto& photo, uint32_t now) const {
    auto ramp = [this, now](int step) { return Insta() ? 1.0f : Ramp(now - stepStart_[step]); };
    int64_t prize = 0;
    if (tallyStep_ > 0) prize += static_cast<int64_t>(static_cast<float>(photo.sharpness) * ramp(1));
    if (tallyStep_ > 2) prize += static_cast<int64_t>(static_cast<float>(photo.quality) * ramp(3));
    if (tallyStep_ > 4) prize += static_cast<int64_t>(static_cast<float>(photo.interest) * ramp(5));
    prize *= TotalBet();
    // The ramp starts at 0, so without the floor of 1 the total would drop to nothing as the
    // multiplier appears. A multiplier of 2 counts as 1 until its ramp is full at 500 ms, and then
    // the total doubles.
    if (tallyStep_ >= 7)
        prize *= std::max<int64_t>(1, static_cast<int64_t>(static_cast<float>(photo.multiplier) * ramp(7)));
    return prize;
}

// --- start ------------------------------------------------------------------------------------------------

void VideoSlotZephrin::StartBonusGame() {
    // The session window stays closed during the bonus; SettleBonus brings it back at the end.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    const uint32_t now = timeGetTime();
    bonusState_ = BonusAiming;
    tallyStep_ = 0;
    waiting_ = false;
    bonusGameTotal_ = 0;
    ClearBonusAward();
    frontX_ = frontY_ = backX_ = backY_ = T::SkySize;
    // The length of the run is the number of photos, so four adjacent reels give four.
    // PlayBonusAtOnce reads bonusRunLength_ again, so it must not change while the bonus runs.
    photosLeft_ = bonusRunLength_;
    hoveredArrow_ = -1;
    photoIndex_ = 0;
    lastMoveTime_ = now;
    for (bool& held : arrowHeld_)
        held = false;
    photos_.clear();
    for (std::string& text : valueTexts_)
        text.clear();
    runningTotal_.clear();
    SetupBonusTextures();
    for (VarnixBinkVideo* movie : {moveCameraMovie_.get(), apertureMovie_.get()})
        if (movie) movie->ShowFrame(0);
    // These two fade in instead of going through LoopOwn, so they have to be recorded here.
    for (int sample : {SampleBonusAmbience, SampleBonusMusic}) {
        ownSoundsPlayed_.Record(sample);
        if (VarnixSample* s = ownSamples_[sample].get()) s->FadeIn(static_cast<int>(T::MusicFadeMs), 100, FadeInPlayLooped);
    }
    if (developerMode_)
        Platform::LogLine("Dev Mode: Zephrin telescope bonus triggered: " + std::to_string(photosLeft_) + " photos");
}

// --- the photos -----------------------------------------------------------------------------------------------

void VideoSlotZephrin::DrawPhoto() {
    ZephrinPhoto photo;
    photo.kind = static_cast<int32_t>(RandomUInt32() & 3u);
    // Drawn before the switch so that every photo uses five random numbers in the same order,
    // whatever its kind: kind, sharpness, quality, interest, location.
    const uint32_t r = RandomUInt32();
    // The kind sets the range of the sharpness: 4..5 for kind 0, 3..4 for kind 1, 1..2 for kind 2
    // and 1..5 for kind 3.
    switch (photo.kind) {
    case 0:
        photo.sharpness = 4 + static_cast<int32_t>(r & 1u);
        break;
    case 1:
        photo.sharpness = 3 + static_cast<int32_t>(r & 1u);
        break;
    case 2:
        photo.sharpness = 1 + static_cast<int32_t>(r & 1u);
        break;
    default:
        photo.sharpness = 1 + static_cast<int32_t>(r % 5u);
        break;
    }
    photo.quality = T::ScoreDraws[RandomUInt32() % T::ScoreDrawCount];
    photo.interest = T::ScoreDraws[RandomUInt32() % T::ScoreDrawCount];
    photo.location = static_cast<int32_t>(RandomUInt32() % T::PhotoLocations);
    // Since only kind 3 is doubled, a photo is worth from 3 total bets (1 + 1 + 1) up to 30 ((5 +
    // 5 + 5) * 2).
    photo.multiplier = photo.kind == T::EvidenceKind ? T::EvidenceMultiplier : 1;
    photos_.push_back(photo);
}

// Leaving the aiming state stops the view from moving and keeps a further click from taking a
// second photo during the exposure. The scores are fixed here, long before the tally shows them.
void VideoSlotZephrin::TakePhoto() {
    bonusState_ = BonusShutter;
    DrawPhoto();
    shutter_.FadeFromTo(0.0f, 1.0f, T::ShutterInMs);
    if (apertureMovie_) {
        apertureMovie_->ShowFrame(0);
        apertureMovie_->Play(false);
    }
    PlayOwn(SampleSnapPhoto);
}

// Called by UpdateBonusGameScreen once the aperture movie has stopped, or on the next update if
// there is no movie. It either returns to aiming or, after the last photo, opens the review.
void VideoSlotZephrin::EndShutter() {
    // Starts from the current alpha because the fade in may not have finished, which avoids a
    // jump.
    shutter_.FadeFromTo(shutter_.GetAlpha(), 0.0f, T::FadeOutMs);
    --photosLeft_;
    if (photosLeft_ > 0) {
        bonusState_ = BonusAiming;
        return;
    }
    bonusState_ = BonusReviewPrompt;
    BeginReview();
    stateTimer_ = timeGetTime();
}

void VideoSlotZephrin::BeginReview() {
    waiting_ = true;
    // One below the first step, because StartTallyStep increments before it uses the number.
    tallyStep_ = -1;
    runningTotal_ = "0";
    photoPopUp_.FadeFromTo(0.0f, 1.0f, T::PopUpInMs);
    cover_.FadeFromTo(0.0f, 1.0f, T::PopUpInMs);
    clickPrompt_.FadeFromTo(0.0f, 1.0f, T::PopUpInMs);
}

// Uncovers the photo at photoIndex_ after a click on the prompt and hands over to UpdateTally,
// which waits for the cover to fade before it starts step 0.
void VideoSlotZephrin::RevealPhoto() {
    bonusState_ = BonusTally;
    waiting_ = true;
    clickPrompt_.SetAlpha(0.0f);
    if (Insta())
        cover_.SetAlpha(0.0f);
    else
        cover_.FadeFromTo(1.0f, 0.0f, T::CoverOutMs);
    if (photoIndex_ >= 0 && photoIndex_ < static_cast<int32_t>(photos_.size())) {
        const ZephrinPhoto& p = photos_[static_cast<size_t>(photoIndex_)];
        photo_.SetTexture(PhotoImage(p.location, p.kind));
    }
    photo_.SetAlpha(1.0f);
    // The three scores start from 0 but the multiplier from 1, matching the floor in
    // RampedPhotoPrize.
    valueTexts_[0] = valueTexts_[1] = valueTexts_[2] = "0";
    valueTexts_[3] = "1:";
    const uint32_t now = timeGetTime();
    for (uint32_t& start : stepStart_)
        start = now;
}

// Prepares the prompt for a later photo; the caller has already advanced photoIndex_. The pop-up
// is still open from the photo before, so cover and prompt appear at full strength instead of
// fading in as in BeginReview.
void VideoSlotZephrin::NextPhoto() {
    bonusState_ = BonusReviewPrompt;
    waiting_ = true;
    tallyStep_ = -1;
    cover_.SetAlpha(1.0f);
    clickPrompt_.SetAlpha(1.0f);
    if (photoIndex_ >= 0 && photoIndex_ < static_cast<int32_t>(photos_.size())) {
        const ZephrinPhoto& p = photos_[static_cast<size_t>(photoIndex_)];
        photo_.SetTexture(PhotoImage(p.location, p.kind));
    }
    // Hides the previous photo's labels and values, which StartTallyStep then fades in one by one.
    for (VarnixMovingTexture& item : tally_)
        item.SetAlpha(0.0f);
    runningTotal_ = "0";
}

// Swaps the photo pop-up for the final one. By now the Next button has added every photo's prize
// to bonusGameTotal_.
void VideoSlotZephrin::ShowFinalTotal() {
    bonusState_ = BonusFinalTotal;
    PlayOwn(SampleCreditsCountUp);
    finalPopUp_.FadeFromTo(0.0f, 1.0f, T::PopUpInMs);
    photoPopUp_.FadeFromTo(photoPopUp_.GetAlpha(), 0.0f, T::FadeOutMs);
    photo_.FadeFromTo(photo_.GetAlpha(), 0.0f, T::FadeOutMs);
    for (VarnixMovingTexture& item : tally_)
        item.FadeFromTo(item.GetAlpha(), 0.0f, T::FadeOutMs);
    stateTimer_ = timeGetTime();
}

// --- the tally ----------------------------------------------------------------------------------------------

void VideoSlotZephrin::StartTallyStep(uint32_t now) {
    // The step runs from -1 through 0..7 to 8. At 8 no item is left: UpdateTally does nothing
    // more, and OnBonusInput begins to accept the Next button.
    ++tallyStep_;
    if (tallyStep_ < 0 || tallyStep_ > T::LastTallyStep) return;
    VarnixMovingTexture& item = tally_[tallyStep_];
    if (Insta())
        item.SetAlpha(1.0f);
    else
        item.FadeFromTo(0.0f, 1.0f, T::TallyItemInMs);
    stepStart_[tallyStep_] = now;
    // Even steps are labels and have neither a value nor a sound.
    if (tallyStep_ % 2 == 0 || photoIndex_ >= static_cast<int32_t>(photos_.size())) return;
    const ZephrinPhoto& p = photos_[static_cast<size_t>(photoIndex_)];
    const int32_t v = tallyStep_ == 1 ? p.sharpness : tallyStep_ == 3 ? p.quality : tallyStep_ == 5 ? p.interest
                                                                                                    : p.multiplier;
    // Brings the value into 1..5 and then to an offset of 0..4 within its run of samples. A
    // sharpness of 4 plays ZephrinCredits4.ogg and a multiplier of 2 plays ZephrinMult2.ogg.
    const int32_t sound = std::min(std::max(v, 1), 5) - 1;
    PlayOwn((tallyStep_ == 7 ? SampleMultFirst : SampleCreditsFirst) + sound);
}

// Called on each update in the tally state. It waits for the cover, then takes each item through
// its reveal and a pause before starting the next.
void VideoSlotZephrin::UpdateTally(uint32_t now) {
    if (tallyStep_ > T::LastTallyStep) return;
    if (waiting_) {
        if (cover_.IsAnimating()) return;
        waiting_ = false;
        StartTallyStep(now);
        return;
    }
    if (tallyStep_ < 0 || photoIndex_ >= static_cast<int32_t>(photos_.size())) return;
    const ZephrinPhoto& p = photos_[static_cast<size_t>(photoIndex_)];
    // Unsigned subtraction still gives the right span when the millisecond clock wraps to 0.
    const uint32_t since = now - stepStart_[tallyStep_];
    const bool revealing = tally_[tallyStep_].IsAnimating() || since <= Wait(T::TallyRevealMs);
    if (revealing) {
        if (tallyStep_ % 2 == 1) {
            const int32_t v = tallyStep_ == 1 ? p.sharpness : tallyStep_ == 3 ? p.quality : tallyStep_ == 5 ? p.interest
                                                                                                            : p.multiplier;
            const float shown = Insta() ? static_cast<float>(v) : static_cast<float>(v) * T::RampPerMs * since;
            // The cap matters because the reveal lasts longer than the 500 ms count. A value of 4
            // shows 2 after 300 ms and stays at 4 from 500 ms on.
            const int32_t count = std::min(v, std::max(0, static_cast<int32_t>(shown)));
            if (tallyStep_ == 7)
                valueTexts_[3] = std::to_string(std::max(count, 1)) + ":";
            else
                valueTexts_[tallyStep_ / 2] = std::to_string(count);
        }
        runningTotal_ = std::to_string(RampedPhotoPrize(p, now));
        // Pushed forward on every revealing update, so the pause below is counted from the end of
        // the reveal and not from the start of the step.
        stateTimer_ = now;
        return;
    }
    if (now - stateTimer_ > Wait(T::TallyPauseMs)) StartTallyStep(now);
}

// --- the clock ------------------------------------------------------------------------------------------

void VideoSlotZephrin::MoveView(uint32_t now) {
    // The old hover is kept so that the sound plays once as the pointer enters an arrow and not on
    // every update.
    const int previous = hoveredArrow_;
    int hovered = -1;
    for (int a = 0; a < T::ArrowCount; ++a) {
        if (arrowHeld_[a]) {
            // Moves by elapsed time, so the speed does not depend on the frame rate. In 20 ms the
            // front layer moves about 3 pixels and the back layer 2.6, which gives the sky its
            // depth.
            const float dt = static_cast<float>(now - lastMoveTime_) / 1000.0f;
            const float front = T::FrontLayerSpeed * dt;
            const float back = T::BackLayerSpeed * dt;
            switch (a) {
            case T::ArrowUp:
                frontY_ -= front;
                backY_ -= back;
                break;
            case T::ArrowDown:
                frontY_ += front;
                backY_ += back;
                break;
            case T::ArrowLeft:
                frontX_ -= front;
                backX_ -= back;
                break;
            default:
                frontX_ += front;
                backX_ += back;
                break;
            }
            frontX_ = WrapSky(frontX_);
            frontY_ = WrapSky(frontY_);
            backX_ = WrapSky(backX_);
            backY_ = WrapSky(backY_);
            lastMoveTime_ = now;
        } else if (PointerOn(T::ArrowRects[a])) {
            hovered = a;
            break;
        }
    }
    hoveredArrow_ = hovered;
    if (hovered >= 0 && hovered != previous) PlayOwn(SampleMouseOver);
}

void VideoSlotZephrin::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (Insta()) {
        // The developer's insta-spin: the bonus plays itself at once and the reels come back.
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    // The fades advance before the state is handled, because the steps below ask whether they are
    // still running.
    shutter_.Update();
    photoPopUp_.Update();
    photo_.Update();
    cover_.Update();
    clickPrompt_.Update();
    finalPopUp_.Update();
    for (VarnixMovingTexture& item : tally_)
        item.Update();
    if (moveCameraMovie_) moveCameraMovie_->Update();
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case BonusAiming:
        MoveView(now);
        break;
    case BonusShutter:
        if (apertureMovie_ && apertureMovie_->IsPlaying())
            apertureMovie_->Update();
        else
            EndShutter();
        break;
    case BonusTally:
        UpdateTally(now);
        break;
    default:
        break;
    }
}

// --- input ------------------------------------------------------------------------------------------------

void VideoSlotZephrin::BonusInputCallback(void* context, GUIEvent event) {
    // The cast is unchecked, so the context registered with this callback must be a
    // VideoSlotZephrin pointer.
    static_cast<VideoSlotZephrin*>(context)->OnBonusInput(event);
}

void VideoSlotZephrin::ReleaseArrows() {
    bool wasHeld = false;
    for (bool& held : arrowHeld_) {
        wasHeld = wasHeld || held;
        held = false;
    }
    // The movie call below is a toggle, so calling it with no arrow held could set a paused movie
    // going again.
    if (!wasHeld) return;
    if (moveCameraMovie_) moveCameraMovie_->TogglePause();
    if (VarnixSample* s = ownSamples_[SampleMoveTelescope].get()) s->Pause();
}

// A press only starts the telescope moving; everything else acts on release. The state decides
// what a release means, and in states not listed it does no more than let go of the arrows.
void VideoSlotZephrin::OnBonusInput(const GUIEvent& event) {
    if (!IsBonusRunning()) return;
    if (event.eventCode == GUIEventLeftPressed) {
        if (bonusState_ != BonusAiming) return;
        for (int a = 0; a < T::ArrowCount; ++a) {
            if (arrowHeld_[a] || !PointerOn(T::ArrowRects[a])) continue;
            arrowHeld_[a] = true;
            if (moveCameraMovie_) {
                // ReleaseArrows pauses the movie rather than stopping it, so a later press resumes
                // it where it stood. Only a movie that is not running is started.
                if (moveCameraMovie_->IsPlaying())
                    moveCameraMovie_->TogglePause();
                else
                    moveCameraMovie_->Play(true);
            }
            LoopOwn(SampleMoveTelescope);
            // MoveView updates this time only while an arrow is held. Without the reset, the idle
            // time before the press would count as movement and the sky would jump.
            lastMoveTime_ = timeGetTime();
            break;
        }
        return;
    }
    if (event.eventCode != GUIEventLeftReleased) return;
    // Done before the state is looked at and wherever the pointer is, so no arrow stays held after
    // the button comes up.
    ReleaseArrows();
    switch (bonusState_) {
    case BonusAiming:
        if (PointerOn(T::CameraRect)) TakePhoto();
        break;
    case BonusReviewPrompt:
        // The first review prompt comes up while the shutter is still fading out, so clicks wait
        // until that fade ends.
        if (!shutter_.IsAnimating()) RevealPhoto();
        break;
    case BonusTally:
        if (tallyStep_ > T::LastTallyStep && !tally_[T::LastTallyStep].IsAnimating() && PointerOn(T::NextRect)) {
            // The prize must be added before photoIndex_ advances. PlayBonusAtOnce takes every
            // photo below that index as already paid into the total.
            if (photoIndex_ < static_cast<int32_t>(photos_.size()))
                bonusGameTotal_ += PhotoPrize(photos_[static_cast<size_t>(photoIndex_)]);
            PlayOwn(SampleFlipPage);
            ++photoIndex_;
            if (photoIndex_ < static_cast<int32_t>(photos_.size()))
                NextPhoto();
            else
                ShowFinalTotal();
        }
        break;
    case BonusFinalTotal:
        // Clicks are ignored until the pop-up has faded in and the hold time has passed, so the
        // total cannot be clicked away unseen.
        if (!finalPopUp_.IsAnimating() && GetTimeInState() > Wait(T::FinalHoldMs)) FinishBonus();
        break;
    default:
        break;
    }
}

// --- the end ------------------------------------------------------------------------------------------------

void VideoSlotZephrin::SettleBonus() {
    // Ends the bonus for both routes, FinishBonus and PlayBonusAtOnce. Each has bonusGameTotal_
    // complete before calling, since the award and the record follow below.
    bonusState_ = BonusIdle;
    for (bool& held : arrowHeld_)
        held = false;
    hoveredArrow_ = -1;
    // Stops the movies and the telescope sound even if an arrow was held or the shutter was open,
    // as can happen when the bonus is cut short.
    if (moveCameraMovie_) moveCameraMovie_->Stop();
    if (apertureMovie_) apertureMovie_->Stop();
    if (VarnixSample* s = ownSamples_[SampleMoveTelescope].get()) s->Stop();
    for (int sample : {SampleBonusAmbience, SampleBonusMusic})
        if (VarnixSample* s = ownSamples_[sample].get()) s->FadeOut(static_cast<int>(T::MusicFadeMs), 100, FadeEndStop);
    // The win waits for the evaluation of the spin that won the bonus (EvaluateScatters).
    AwardBonus();
    // Rounds, total and largest into the record's block at 88, then the session window again.
    RecordBonusRoundAndShowStats();
}

void VideoSlotZephrin::FinishBonus() {
    SettleBonus();
    EndBonusScreen();
}

// Completes a bonus from whatever point it has reached, and does nothing if none is running. It
// settles the win but does not close the screen, which is left to the caller, as in
// UpdateBonusGameScreen.
void VideoSlotZephrin::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    // The photos not yet taken are taken now: a photo's scores are drawn as it is taken, wherever
    // the telescope points.
    while (static_cast<int32_t>(photos_.size()) < bonusRunLength_)
        DrawPhoto();
    photosLeft_ = 0;
    // Every photo whose prize the Next button has not added yet is added.
    for (size_t i = static_cast<size_t>(std::max(photoIndex_, 0)); i < photos_.size(); ++i)
        bonusGameTotal_ += PhotoPrize(photos_[i]);
    // Moves past the last photo so that no prize can be added twice. With four photos and Next
    // pressed twice, the loop above starts at index 2 and adds the last two.
    photoIndex_ = static_cast<int32_t>(photos_.size());
    SettleBonus();
}
