// VideoSlotHemberlin: the photo bonus: the transition from the reels, the round's set-up (the ranking,
// the hidden celebrities, the tip), its steps frame by frame, the clicks, the editor's voice, the
// credits sound, and the round played at once.
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "frontend/MP3PlayerClass.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotHemberlinTables;

namespace {

// Turns a pixel position into the fractions of the screen that sprites are placed by.
VarnixPoint PixelPoint(const float (&p)[2]) {
    return VarnixPoint{p[0] / PixelBasisWidth, p[1] / PixelBasisHeight};
}

// Sprites are placed by their centre while the tables give the top left corner and the size: a
// rectangle at 100, 200 of 50 x 20 has its centre at 125, 210 before the division.
VarnixPoint RectCentre(const float (&r)[4]) {
    return VarnixPoint{(r[0] + r[2] / 2.0f) / PixelBasisWidth, (r[1] + r[3] / 2.0f) / PixelBasisHeight};
}

// The mouse position is already a fraction of the screen, so the rectangle is scaled to match and
// not the mouse. Hovering and clicks both test through here and so agree on the edges.
bool MouseIn(const float (&r)[4]) {
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth,
                         r[3] / PixelBasisHeight);
}

} // namespace

// --- the transition ---------------------------------------------------------------------------------------

void VideoSlotHemberlin::OnBonusGameTriggered() {
    Base::OnBonusGameTriggered();
    // Idle here means that the trigger is still being shown; UpdateBonusGameTriggered moves on to
    // the transition once the trigger time has passed.
    bonusState_ = PhotoBonusIdle;
    // The loop is paused and not stopped, because SettleRound fades it in again if carpet spins
    // remain.
    if (VarnixSample* loop = ownSamples_[SampleRedCarpetLoop].get())
        if (loop->IsPlaying()) loop->FadeOut(750, -1, FadeEndPause);
    // Frame 0 stands as a still picture over the reels until the movie is started.
    if (transitionMovie_) transitionMovie_->ShowFrame(0);
    transitionSprite_.SetBinkVideo(transitionMovie_.get());
    transitionSprite_.SetPosition(0.5f, 0.5f);
    transitionSprite_.SetAlpha(1.0f);
}

// Runs in two parts told apart by bonusState_: first the wait for the trigger time, then the
// transition movie, which UpdateTransition carries through to the round.
void VideoSlotHemberlin::UpdateBonusGameTriggered() {
    if (bonusState_ == PhotoBonusTransition) {
        UpdateTransition();
        return;
    }
    // The clamp to 0 matters because of the cast: a trigger time of -1 would become 4294967295 as
    // unsigned, and the wait would practically never end.
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) return;
    if (PlaysItself()) {
        // The developer's insta-spin and auto play go straight to the round.
        transitionSprite_.SetAlpha(0.0f);
        EnterBonusGameNow();
        return;
    }
    bonusState_ = PhotoBonusTransition;
    if (transitionMovie_) transitionMovie_->Play(false);
    PlayOwn(SampleTransition);
    // The bonus panel takes over from the main controls already during the movie. Clicks in that
    // time do nothing, since OnBonusInput has no case for the transition state.
    EnableGroup(bonusGameInput_.get(), true);
    EnableGroup(mainControls_.get(), false);
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->HideAndPause();
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
}

void VideoSlotHemberlin::UpdateTransition() {
    const uint32_t now = timeGetTime();
    transitionSprite_.Update();
    if (transitionMovie_ && transitionMovie_->IsPlaying()) {
        transitionMovie_->Update();
        // The timer is renewed on each frame of the movie, so the pause below counts from the
        // movie's end and not from its start.
        stateTimer_ = now;
        return;
    }
    // The unsigned subtraction stays right when the millisecond clock wraps round to 0.
    if (now - stateTimer_ <= T::TransitionPauseMs) return;
    // Phase 12 on screen 3, the wins cleared, every cell shown, the round set up.
    EnterBonusGameNow();
}

// --- the round's set-up -----------------------------------------------------------------------------------

void VideoSlotHemberlin::StartBonusGame() {
    // Brings each field of the round back to its start, since the sprites and flags still hold
    // whatever the last round left in them.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    const uint32_t now = timeGetTime();
    bonusGameTotal_ = 0;
    ClearBonusAward();
    // The markers for spent exposures start invisible; one fades in for each photo, and two at
    // once when the tip is bought.
    editorVoiceStarted_ = false;
    hoveredTipButton_ = -1;
    selectedLocation_ = -1;
    photoAward_ = 0;
    exposuresLeft_ = T::ExposureCount;
    tipBought_ = false;
    tipShown_ = false;
    for (int e = 0; e < T::ExposureCount; ++e) {
        exposureSprites_[e].SetPositionToPoint(PixelPoint(T::ExposurePoints[e]));
        exposureSprites_[e].SetTexture(BonusImage("ExposureDone.jpg"));
        exposureSprites_[e].SetAlpha(0.0f);
    }
    // The ranks must be dealt first: PlaceCelebrities looks for the celebrity of rank 4 to build
    // the tip.
    ShuffleCelebrityRanks();
    PlaceCelebrities();

    const VarnixPoint centre = PixelPoint(T::PopUpPoint);
    for (VarnixMovingTexture* sprite : {&photoSprite_, &celebritySprite_, &developingSprite_, &ratingSprite_}) {
        sprite->SetPositionToPoint(centre);
        sprite->SetAlpha(0.0f);
    }
    developingSprite_.SetTexture(BonusImage("PhotoUndeveloped.jpg"));
    ratingSprite_.SetTexture(BonusImage("PhotoRate_Overlay.png"));
    // The area is attached now but stays invisible; TakePhoto writes the amount, and the sprite
    // fades in only once the photo has been rated.
    awardSprite_.SetTextArea(photoAwardText_.get());
    awardSprite_.SetPositionToPoint(RectCentre(T::PhotoAwardRect));
    awardSprite_.SetAlpha(0.0f);
    if (finalTotalText_) finalTotalText_->SetText("0");
    finalTotalSprite_.SetTextArea(finalTotalText_.get());
    finalTotalSprite_.SetPositionToPoint(RectCentre(T::FinalTotalRect));
    finalTotalSprite_.SetAlpha(0.0f);
    tipCelebritySprite_.SetPositionToPoint(PixelPoint(T::TipCelebrityPoint));
    tipCelebritySprite_.SetAlpha(0.0f);
    tipLocationSprite_.SetPositionToPoint(PixelPoint(T::TipLocationPoint));
    tipLocationSprite_.SetAlpha(0.0f);

    bonusState_ = PhotoBonusWelcome;
    blink_ = false;
    blinkTime_ = now;
    // These three flags steer the photo and leaving steps. Left set from an earlier round, they
    // would make a step begin halfway.
    leaving_ = false;
    ratingPending_ = false;
    developing_ = false;

    // The transition picture fades away while the welcome panel, set below to full opacity, is
    // already in place.
    transitionSprite_.FadeFromTo(1.0f, 0.0f, 500);
    if (VarnixSample* music = ownSamples_[SampleBonusMusic].get()) music->FadeIn(1000, 100, FadeInPlayLooped);
    ownSoundsPlayed_.Record(SampleBonusMusic);

    chooseLocationSprite_.SetTexture(BonusImage("ChooseLocation.png"));
    chooseLocationSprite_.SetPositionToPoint(PixelPoint(T::ChooseLocationPoint));
    chooseLocationSprite_.SetAlpha(0.0f);
    // The pulse is stopped before the scale is set, so that a pulse left running does not change
    // it again.
    chooseLocationSprite_.StopScalePulse();
    chooseLocationSprite_.SetScale(1.0f);

    popUpSprite_.SetTexture(BonusImage("Welcome.png"));
    popUpSprite_.SetPositionToPoint(centre);
    popUpSprite_.SetAlpha(1.0f);
    LogRoundOpened();
}

void VideoSlotHemberlin::LogRoundOpened() {
    if (!developerMode_) return;
    Platform::LogLine("Dev Mode: Hemberlin photo bonus triggered: " + std::to_string(exposuresLeft_) + " exposures");
}

// Deals the ranks 1 to 4 by a hundred random swaps. A swap never loses or doubles a rank, so
// exactly one celebrity ends with rank 4. The mask & 3 draws an index from 0 to 3 and so relies on
// there being four celebrities.
void VideoSlotHemberlin::ShuffleCelebrityRanks() {
    for (int c = 0; c < T::CelebrityCount; ++c)
        ranks_[c] = c + 1;
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = RandomUInt32() & 3;
        const uint32_t b = RandomUInt32() & 3;
        std::swap(ranks_[a], ranks_[b]);
    }
}

// Draws the tip, then fills each location with a celebrity and a shot level. The tip is only kept
// in its own fields here; ApplyTip writes it into the locations if the player buys it.
void VideoSlotHemberlin::PlaceCelebrities() {
    const uint32_t p = RandomUInt32() % 100;
    // Level 1 comes up for 10 values in 100, level 2 for 40 and level 3 for 50: a draw of 37 gives
    // level 2.
    tipLevel_ = p < 10 ? 1 : p < 50 ? 2 : 3;
    tipLocation_ = static_cast<int32_t>(RandomUInt32() % T::LocationCount);
    tipCelebrity_ = 0;
    for (int c = 0; c < T::CelebrityCount; ++c)
        if (ranks_[c] == 4) {
            tipCelebrity_ = c;
            break;
        }
    // Each (celebrity, level) shows at most once; the tip's shot, and without the tip the most wanted
    // celebrity's best shot, are kept back.
    bool used[T::CelebrityCount][T::ShotLevels] = {};
    // Marking a pair as used before the draw keeps it out of each location. usedCount has to count
    // these marks too, since it decides below whether a free pair is left.
    used[tipCelebrity_][tipLevel_] = true;
    int usedCount = 1;
    // With a tip of level 3 the best shot is the tip's own pair and is already marked; counting it
    // twice would make usedCount wrong.
    if (tipLevel_ != 3) {
        used[tipCelebrity_][3] = true;
        usedCount = 2;
    }
    for (int location = 0; location < T::LocationCount; ++location) {
        const uint32_t a = RandomUInt32();
        int celebrity = static_cast<int>(a & 3);
        int level = 0;
        // Without a free pair the loop below would never end. Once all are used, a location gets
        // level 0 and keeps the celebrity drawn first.
        if (usedCount < T::CelebrityCount * T::ShotLevels) {
            level = static_cast<int>(RandomUInt32() & 3);
            // Both values are drawn again on a clash, so that the search can reach each free pair,
            // whichever celebrity came up first.
            while (used[celebrity][level]) {
                celebrity = static_cast<int>(RandomUInt32() & 3);
                level = static_cast<int>(RandomUInt32() & 3);
            }
            used[celebrity][level] = true;
            ++usedCount;
        }
        locationCelebrity_[location] = celebrity;
        locationLevel_[location] = level;
    }
    for (int location = 0; location < T::LocationCount; ++location) {
        // visited_ marks a place that has been shot; hovering, blinking, clicks and the automatic
        // round all skip such places.
        visited_[location] = 0;
        locationSprites_[location].SetPositionToPoint(RectCentre(T::LocationRects[location]));
        locationSprites_[location].SetTexture(BonusImage("Location.png"));
        locationSprites_[location].SetScale(1.0f);
        locationSprites_[location].SetAlpha(1.0f);
    }
}

// Replaces what the tip's location held with the tip's pair. As that pair was kept out of the
// draw, it still occurs only once. LocationAward reads these arrays, so this has to run before the
// location is photographed.
void VideoSlotHemberlin::ApplyTip() {
    locationCelebrity_[tipLocation_] = tipCelebrity_;
    locationLevel_[tipLocation_] = tipLevel_;
}

// The award depends on the shot level, on the celebrity's rank and on the total bet: 5 a line on
// 20 lines is 100, so a multiple of 3 would pay 300. It is worked out afresh on each call and
// follows a tip applied in between.
int32_t VideoSlotHemberlin::LocationAward(int location) const {
    const int celebrity = locationCelebrity_[location];
    // The widening comes before the multiplication, so the product cannot overflow 32 bits; the
    // result is brought into the range of a win at the end.
    const int64_t totalBet = static_cast<int64_t>(betPerLine_) * linesPlayed_;
    return ClampToWinAmount(T::PhotoMultiple(locationLevel_[location], ranks_[celebrity]) * totalBet);
}

// --- the steps --------------------------------------------------------------------------------------------

void VideoSlotHemberlin::StartChooseLocationPulse() {
    chooseLocationSprite_.PulseScale(1.0f, 1.1f, 400, 250, 300, true);
    chooseLocationSprite_.FadeFromTo(0.0f, 1.0f, 400);
}

// Clearing the selection lets the markers blink again, and makes a pointer already resting on a
// place count as a new hover. Blink time and pulse are left to the callers, as the automatic round
// needs neither.
void VideoSlotHemberlin::BeginChooseLocation() {
    bonusState_ = PhotoBonusChooseLocation;
    selectedLocation_ = -1;
}

// Expects selectedLocation_ to be set. It prepares the whole photo at once, but only the
// undeveloped print and the rating frame start to appear; UpdateBonusGameScreen shows the photo
// and the award later.
void VideoSlotHemberlin::TakePhoto() {
    const int location = selectedLocation_;
    developing_ = true;
    developingSprite_.FadeFromTo(0.0f, 1.0f, 500);
    ratingSprite_.FadeFromTo(0.0f, 1.0f, 500);
    photoSprite_.SetTexture(BonusImage(std::string("Locations/") + T::LocationImages[location]));
    celebritySprite_.SetTexture(ShotImage(locationCelebrity_[location], locationLevel_[location]));
    // The amount is fixed here and kept in photoAward_ until CollectPhoto adds it, so the text,
    // the credits sound and the total all use the same number.
    photoAward_ = LocationAward(location);
    awardSprite_.SetAlpha(0.0f);
    if (photoAwardText_) photoAwardText_->SetText(std::to_string(photoAward_));
    ratingPending_ = false;
}

void VideoSlotHemberlin::CollectPhoto() {
    // Each fade starts from the sprite's present opacity, so one still fading in, or never shown,
    // does not flash to full first.
    for (VarnixMovingTexture* sprite : {&photoSprite_, &celebritySprite_, &awardSprite_, &ratingSprite_})
        sprite->FadeFromTo(sprite->GetAlpha(), 0.0f, 500);
    // The only place where a photo enters the total; both the click and the automatic round pass
    // through it, once for each photo.
    bonusGameTotal_ += photoAward_;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Hemberlin photo taken at " + std::to_string(selectedLocation_) + " paid " +
                          std::to_string(photoAward_));
}

// Ends the round for both ways of playing it. Both callers close the screen with EndBonusScreen
// only afterwards.
void VideoSlotHemberlin::SettleRound() {
    bonusState_ = PhotoBonusIdle;
    // Takes up the carpet loop that OnBonusGameTriggered paused, but only if the carpet feature
    // still has spins to run.
    if (carpetSpinsLeft_ > 0)
        if (VarnixSample* loop = ownSamples_[SampleRedCarpetLoop].get()) loop->FadeIn(750, 100, FadeInPlayLooped);
    // The music goes as the round ends (already going after the final screen's click).
    if (VarnixSample* music = ownSamples_[SampleBonusMusic].get())
        if (music->IsPlaying() && !music->IsFadingOut()) music->FadeOut(1000, -1, FadeEndStop);
    // Rounds, total and largest into the record's block at 88, then the session window again.
    RecordBonusRoundAndShowStats();
    // The total waits for the evaluation of the spin that won the round (EvaluateScatters).
    AwardBonus();
}

// --- the frame --------------------------------------------------------------------------------------------

void VideoSlotHemberlin::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    // Tested on each frame, so a round begun by hand can be finished automatically from whatever
    // state it is in.
    if (PlaysItself()) {
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    // The sprites move on before the state is looked at, so the IsAnimating tests below see this
    // frame's fades.
    for (VarnixMovingTexture* sprite :
         {&transitionSprite_, &popUpSprite_, &tipCelebritySprite_, &tipLocationSprite_, &photoSprite_,
          &celebritySprite_, &awardSprite_, &finalTotalSprite_, &chooseLocationSprite_, &developingSprite_,
          &ratingSprite_})
        sprite->Update();
    for (VarnixMovingTexture& sprite : locationSprites_)
        sprite.Update();
    for (VarnixMovingTexture& sprite : exposureSprites_)
        sprite.Update();

    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case PhotoBonusTipOffer: {
        // The buttons blink only while the pointer is on neither. hoveredTipButton_ is 0 for yes,
        // 1 for no and -1 for none.
        if (hoveredTipButton_ < 0 && now - blinkTime_ > T::BlinkMs) {
            blink_ = !blink_;
            blinkTime_ = now;
        }
        int hovered = -1;
        if (MouseIn(T::TipYesRect))
            hovered = 0;
        else if (MouseIn(T::TipNoRect))
            hovered = 1;
        // The pointer has just left a button: the blink restarts from its lit phase with a full
        // interval ahead.
        if (hovered < 0 && hoveredTipButton_ >= 0) {
            blink_ = true;
            blinkTime_ = now;
        }
        // Sounds once on entering a button, also when moving straight from one to the other, and
        // not on each frame spent there.
        if (hovered >= 0 && hovered != hoveredTipButton_) PlayOwn(SampleMouseOver);
        hoveredTipButton_ = hovered;
        break;
    }
    case PhotoBonusTipReveal:
        // The reveal below runs once, after the movie has ended; tipShown_ also keeps OnBonusInput
        // from accepting a click before then.
        if (tipShown_) break;
        if (tipMovie_ && tipMovie_->IsPlaying()) {
            tipMovie_->Update();
            break;
        }
        tipShown_ = true;
        if (developerMode_) Platform::LogLine("Dev Mode: Hemberlin tip revealed");
        popUpSprite_.SetTexture(BonusImage("Popup_TipRevealed.png"));
        tipCelebritySprite_.SetTexture(BonusImage(std::string("Reveal_") + T::CelebrityFolders[tipCelebrity_] + ".jpg"));
        tipCelebritySprite_.FadeFromTo(0.0f, 1.0f, 250);
        tipLocationSprite_.SetTexture(BonusImage("Reveal_Location" + FormatTwoDigits(tipLocation_ + 1) + ".jpg"));
        tipLocationSprite_.FadeFromTo(0.0f, 1.0f, 250);
        break;
    case PhotoBonusChooseLocation: {
        // The places not yet visited blink together, and only while none is under the pointer.
        if (selectedLocation_ < 0 && now - blinkTime_ > T::BlinkMs) {
            blink_ = !blink_;
            blinkTime_ = now;
            for (int l = 0; l < T::LocationCount; ++l)
                if (!visited_[l]) locationSprites_[l].SetTexture(BonusImage(blink_ ? "LocationMO.png" : "Location.png"));
        }
        int found = -1;
        for (int l = 0; l < T::LocationCount && found < 0; ++l)
            if (!visited_[l] && MouseIn(T::LocationRects[l])) found = l;
        if (found >= 0 && found != selectedLocation_) {
            // With no earlier selection, the blink may have left all the open places lit, so each
            // is put back to plain. Otherwise only the previous place was lit.
            if (selectedLocation_ < 0) {
                for (int l = 0; l < T::LocationCount; ++l)
                    if (!visited_[l]) locationSprites_[l].SetTexture(BonusImage("Location.png"));
            } else {
                locationSprites_[selectedLocation_].SetTexture(BonusImage("Location.png"));
            }
            locationSprites_[found].SetTexture(BonusImage("LocationMO.png"));
            PlayOwn(SampleMouseOver);
            selectedLocation_ = found;
        } else if (found < 0 && selectedLocation_ >= 0) {
            locationSprites_[selectedLocation_].SetTexture(BonusImage("Location.png"));
            // The place has just been set to plain, and blink_ is true, so the first toggle after
            // BlinkMs gives false and plain again; the places light up at the second.
            blink_ = true;
            blinkTime_ = now;
            selectedLocation_ = -1;
        }
        break;
    }
    case PhotoBonusPhoto:
        // A photo goes through three waits: the undeveloped print fades in and stands for
        // DevelopWaitMs, it fades out, and RatingWaitMs later the award appears. developing_ and
        // ratingPending_ tell which wait is on, and stateTimer_ is renewed during the fades so
        // that each wait counts from a fade's end.
        if (developing_) {
            if (developingSprite_.IsAnimating()) {
                stateTimer_ = now;
            } else if (now - stateTimer_ > T::DevelopWaitMs) {
                developingSprite_.FadeFromTo(1.0f, 0.0f, 1000);
                developing_ = false;
                ratingPending_ = true;
                // The photo and the celebrity go to full opacity at once, as the fade-out of the
                // undeveloped print begins.
                photoSprite_.SetAlpha(1.0f);
                celebritySprite_.SetAlpha(1.0f);
                editorVoiceStarted_ = false;
            }
        } else if (ratingPending_) {
            if (developingSprite_.IsAnimating()) {
                stateTimer_ = now;
                break;
            }
            // This branch is entered on each frame of the rating wait; the flag lets the editor
            // speak only on the first.
            if (!editorVoiceStarted_) {
                PlayEditorVoice(locationCelebrity_[selectedLocation_], locationLevel_[selectedLocation_]);
                editorVoiceStarted_ = true;
            }
            if (now - stateTimer_ > T::RatingWaitMs) {
                awardSprite_.FadeFromTo(0.0f, 1.0f, 500);
                // Clearing this ends the step and lets the next click put the photo away.
                ratingPending_ = false;
                if (developerMode_) Platform::LogLine("Dev Mode: Hemberlin photo rated");
                PlayCreditsSound(photoAward_);
            }
        }
        break;
    case PhotoBonusLeaving:
        // leaving_ separates the movie from the fade that follows it. Without it, the finished
        // movie would start the fade anew on each frame and the round would never settle.
        if (!leaving_) {
            if (transitionMovie_ && transitionMovie_->IsPlaying()) {
                transitionMovie_->Update();
                break;
            }
            leaving_ = true;
            transitionSprite_.FadeFromTo(1.0f, 0.0f, 750);
            break;
        }
        if (transitionSprite_.IsAnimating()) break;
        SettleRound();
        EndBonusScreen();
        break;
    default:
        break;
    }
}

// --- the clicks -------------------------------------------------------------------------------------------

void VideoSlotHemberlin::BonusInputCallback(void* context, GUIEvent event) {
    // The context is the machine itself, as given to SetCallback when the panel was made at
    // loading stage 50.
    static_cast<VideoSlotHemberlin*>(context)->OnBonusInput(event);
}

// A click is judged by the state of the round. Where a fade or a reveal is still running it is
// dropped and not stored, so the player has to click again.
void VideoSlotHemberlin::OnBonusInput(GUIEvent event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case PhotoBonusWelcome:
        if (popUpSprite_.IsAnimating()) return;
        if (developerMode_) Platform::LogLine("Dev Mode: Hemberlin tip offered");
        bonusState_ = PhotoBonusTipOffer;
        popUpSprite_.CrossFadeTo(0.0f, 1.0f, 500, BonusImage("Popup_Tip.png"));
        break;
    case PhotoBonusTipOffer:
        if (popUpSprite_.IsAnimating()) return;
        // The mouse is tested afresh, so the answer does not depend on the last frame's
        // hoveredTipButton_. A click beside both buttons leaves the offer open.
        if (MouseIn(T::TipYesRect)) {
            if (developerMode_) Platform::LogLine("Dev Mode: Hemberlin tip bought");
            bonusState_ = PhotoBonusTipReveal;
            // The number of markers lit here has to agree with TipCost: the next photo lights
            // marker ExposureCount - exposuresLeft_, which is marker TipCost after a purchase.
            exposureSprites_[0].FadeFromTo(0.0f, 1.0f, 250);
            exposureSprites_[1].FadeFromTo(0.0f, 1.0f, 250);
            exposuresLeft_ -= T::TipCost;
            tipShown_ = false;
            tipBought_ = true;
            if (tipMovie_) {
                tipMovie_->ShowFrame(0);
                tipMovie_->Play(false);
            }
            popUpSprite_.SetBinkVideo(tipMovie_.get());
        } else if (MouseIn(T::TipNoRect)) {
            if (developerMode_) Platform::LogLine("Dev Mode: Hemberlin tip refused");
            BeginChooseLocation();
            popUpSprite_.FadeFromTo(popUpSprite_.GetAlpha(), 0.0f, 500);
            StartChooseLocationPulse();
        }
        break;
    case PhotoBonusTipReveal:
        if (!tipShown_ || tipCelebritySprite_.IsAnimating() || tipLocationSprite_.IsAnimating()) return;
        if (developerMode_) Platform::LogLine("Dev Mode: Hemberlin tip put away");
        BeginChooseLocation();
        StartChooseLocationPulse();
        blink_ = false;
        blinkTime_ = now;
        for (VarnixMovingTexture* sprite : {&popUpSprite_, &tipCelebritySprite_, &tipLocationSprite_})
            sprite->FadeFromTo(sprite->GetAlpha(), 0.0f, 250);
        // The tip takes effect only now, before the first place can be clicked.
        ApplyTip();
        break;
    case PhotoBonusChooseLocation: {
        int location = -1;
        for (int l = 0; l < T::LocationCount && location < 0; ++l)
            if (!visited_[l] && MouseIn(T::LocationRects[l])) location = l;
        if (location < 0) return;
        bonusState_ = PhotoBonusPhoto;
        selectedLocation_ = location;
        // Reckoned before the count goes down, so the markers fill from the left of the array:
        // with 6 exposures and 4 left, marker 2 is next. The clamp keeps the index inside the
        // array.
        const int exposure = std::clamp(T::ExposureCount - exposuresLeft_, 0, T::ExposureCount - 1);
        exposureSprites_[exposure].FadeFromTo(0.0f, 1.0f, 250);
        --exposuresLeft_;
        PlayOwn(SampleTakePicture);
        visited_[location] = 1;
        locationSprites_[location].SetTexture(BonusImage("LocationDone.png"));
        chooseLocationSprite_.StopScalePulse();
        chooseLocationSprite_.FadeFromTo(1.0f, 0.0f, 250);
        // Comes after selectedLocation_ is set, since TakePhoto reads the place from there.
        TakePhoto();
        break;
    }
    case PhotoBonusPhoto:
        // The photo can be put away only when it has been developed and rated. The award may still
        // be fading in, which CollectPhoto allows for.
        if (ratingPending_ || developing_ || photoSprite_.IsAnimating()) return;
        if (developerMode_) Platform::LogLine("Dev Mode: Hemberlin photo put away");
        CollectPhoto();
        // Tested after CollectPhoto, so the total written on the final panel includes the last
        // photo.
        if (exposuresLeft_ <= 0) {
            bonusState_ = PhotoBonusFinal;
            popUpSprite_.SetTexture(BonusImage("FinalBonus.png"));
            popUpSprite_.FadeFromTo(0.0f, 1.0f, 750);
            if (finalTotalText_) finalTotalText_->SetText(std::to_string(bonusGameTotal_));
            finalTotalSprite_.FadeFromTo(0.0f, 1.0f, 750);
        } else {
            BeginChooseLocation();
            StartChooseLocationPulse();
            blink_ = false;
            blinkTime_ = now;
        }
        break;
    case PhotoBonusFinal:
        if (popUpSprite_.IsAnimating() || finalTotalSprite_.IsAnimating()) return;
        if (developerMode_) Platform::LogLine("Dev Mode: Hemberlin photo bonus collected");
        bonusState_ = PhotoBonusLeaving;
        // The fade starts with the click; SettleRound sees that it is under way and does not start
        // a second one.
        if (VarnixSample* music = ownSamples_[SampleBonusMusic].get()) music->FadeOut(1000, -1, FadeEndStop);
        if (transitionMovie_) {
            transitionMovie_->ShowFrame(0);
            transitionMovie_->Play(false);
        }
        PlayOwn(SampleTransition);
        transitionSprite_.SetBinkVideo(transitionMovie_.get());
        transitionSprite_.SetAlpha(1.0f);
        break;
    default:
        break;
    }
}

// --- the voices -------------------------------------------------------------------------------------------

void VideoSlotHemberlin::PlayEditorVoice(int celebrity, int level) {
    // Level 0 has a general remark in three versions, level 1 either a general one or one on the
    // celebrity, and the higher levels one on the celebrity: level 1 with letter B may give
    // HemberlinEditor2B.
    static const char* const Letters[3] = {"A", "B", "C"};
    const char* letter = Letters[RandomUInt32() % 3];
    const std::string name = T::CelebrityNames[celebrity];
    std::string file;
    switch (level) {
    case 0:
        file = std::string("HemberlinEditor1") + letter;
        break;
    case 1:
        // One random bit gives an even chance between the two kinds.
        file = (RandomUInt32() & 1) ? "HemberlinEditor2" + name : std::string("HemberlinEditor2") + letter;
        break;
    case 2:
        file = "HemberlinEditor3" + name;
        break;
    default:
        file = "HemberlinEditor4" + name;
        break;
    }
    PlayVoice(editorVoice_, std::string(SoundFolder) + "Bonus/" + file + ".ogg");
}

// Grades the award against the best that any location holds, visited ones included: with a best of
// 200, an award of 150 gives 3 and one of 99 gives 1.98, cut to 1. A best of 0 gives step 0 and
// avoids the division. The five credits samples must follow one another from SampleCreditsFirst.
void VideoSlotHemberlin::PlayCreditsSound(int32_t award) {
    int32_t best = 0;
    for (int l = 0; l < T::LocationCount; ++l)
        best = std::max(best, LocationAward(l));
    int index = best > 0 ? static_cast<int>(static_cast<double>(award) / static_cast<double>(best) * 4.0) : 0;
    index = std::clamp(index, 0, 4);
    PlayOwn(SampleCreditsFirst + index);
}

// --- the round at once ------------------------------------------------------------------------------------

void VideoSlotHemberlin::PlayBonusAtOnce() {
    // Each pass takes one step: the tip declined when not answered, a bought tip applied, a photo
    // under way collected, the exposures left shot at the first places not visited.
    for (int guard = 0; guard < 64 && IsBonusRunning(); ++guard) {
        switch (bonusState_) {
        // Going straight to the choice leaves out ApplyTip, so the tip's pair is not among the
        // places.
        case PhotoBonusWelcome:
        case PhotoBonusTipOffer:
            BeginChooseLocation();
            break;
        case PhotoBonusTipReveal:
            tipShown_ = true;
            ApplyTip();
            BeginChooseLocation();
            break;
        case PhotoBonusChooseLocation: {
            int location = -1;
            for (int l = 0; l < T::LocationCount && location < 0; ++l)
                if (!visited_[l]) location = l;
            // Ends the shooting when either the places or the exposures run out.
            if (location < 0 || exposuresLeft_ <= 0) {
                bonusState_ = PhotoBonusFinal;
                break;
            }
            selectedLocation_ = location;
            visited_[location] = 1;
            --exposuresLeft_;
            // Uses the same award as a clicked photo but skips TakePhoto, so no sprites, text or
            // sounds are started.
            photoAward_ = LocationAward(location);
            bonusState_ = PhotoBonusPhoto;
            developing_ = ratingPending_ = false;
            break;
        }
        case PhotoBonusPhoto:
            // A photo that was still developing when the automatic play took over already has its
            // amount in photoAward_, so it is collected without waiting.
            developing_ = ratingPending_ = false;
            CollectPhoto();
            if (exposuresLeft_ <= 0)
                bonusState_ = PhotoBonusFinal;
            else
                BeginChooseLocation();
            break;
        default:
            // The final screen and the way back: the total is what the round holds.
            transitionSprite_.SetAlpha(0.0f);
            SettleRound();
            break;
        }
    }
}
