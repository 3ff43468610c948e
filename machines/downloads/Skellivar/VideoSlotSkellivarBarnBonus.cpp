// VideoSlotSkellivar: the barn bonus round. The doors close over the reels and open on the corn
// field; the player picks two of the four boosts (one hides the 2X award), each picked boost is then
// played with the cursor and grows the field; the golden stalk grants one extra pick; the award
// screen shows the total (doubled when the 2X boost was picked) and the doors close and open on the
// reels, where the spin's evaluation pays it.
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"

#include "engine/MouseCursor.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotSkellivarTables;

namespace {

// Both door closings use this pause, counted from the last frame on which the closing movie was
// still playing.
constexpr uint32_t DoorsWaitMs = 750;
// Serves both as the length of most fades and as the still pause before the 2X marker leaves and
// before the award text shrinks.
constexpr uint32_t FadeMs = 500;
constexpr uint32_t AwardFadeMs = 600;
constexpr uint32_t GrowthEndWaitMs = 1000;

// The rectangles hold left, top, width and height, not two corners, so {100, 200, 60, 40} gives
// the point (130, 220).
VarnixPoint RectCentre(const float (&r)[4]) {
    return VarnixPoint{r[0] + r[2] / 2.0f, r[1] + r[3] / 2.0f};
}

void ResetCursor() {
    if (MouseCursor* cursor = GetMouseCursor()) cursor->Reset();
}

} // namespace

// Arms the trigger stage: featureState_ must be FeatureNone, because UpdateBonusGameTriggered
// takes that value to mean that the doors have not started closing.
void VideoSlotSkellivar::OnBonusGameTriggered() {
    featureState_ = FeatureNone;
    for (VarnixBinkVideo* movie : {doorsCloseMovie_.get(), doorsOpenMovie_.get()})
        if (movie) movie->ShowFrame(0);
    // The trigger's record shows this round's win, which is 0 until it is played.
    bonusGameTotal_ = 0;
    if (developerMode_) {
        const int line = FindBestLine(T::SymbolBonusFarmer, false);
        Platform::LogLine("Dev Mode: Skellivar barn bonus triggered: " +
                          std::to_string(CountLineRun(T::SymbolBonusFarmer, line, false)));
    }
}

// Runs in two steps. It waits out the trigger time, then starts the closing doors and hands the
// input over from the main controls to the bonus group. After that it advances the movie and
// enters the bonus game once the pause is over.
void VideoSlotSkellivar::UpdateBonusGameTriggered() {
    const uint32_t now = timeGetTime();
    if (featureState_ == FeatureNone) {
        // A negative trigger time is raised to 0 before the cast. Without that, -1 would become
        // 4294967295 and the doors would not start.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) return;
        featureState_ = RoundDoorsClosing;
        if (doorsCloseMovie_) doorsCloseMovie_->Play(false);
        PlayOwn(SampleCloseDoor);
        EnableGroup(bonusGameInput_.get(), true);
        EnableGroup(mainControls_.get(), false);
        if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->HideAndPause();
        if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
        stateTimer_ = now;
        return;
    }
    if (featureState_ != RoundDoorsClosing) return;
    if (doorsCloseMovie_ && doorsCloseMovie_->IsPlaying()) {
        doorsCloseMovie_->Update();
        // Moving the timer forward on every playing frame makes the pause count from the end of
        // the movie. With no movie it counts from the start of the state.
        stateTimer_ = now;
        return;
    }
    if (PlaysItself() || now - stateTimer_ > DoorsWaitMs) EnterBonusGameNow();
}

// Resets the state a previous round may have left behind, before the doors open. Sprites that
// appear later are placed now with alpha 0, so later stages only have to fade them in.
void VideoSlotSkellivar::StartBonusGame() {
    const uint32_t now = timeGetTime();
    bonusGameTotal_ = 0;
    ClearBonusAward();
    if (awardMovie_) {
        awardMovie_->ShowFrame(0);
        awardMovie_->SetEndHold(3000);
    }
    const VarnixPoint award{T::AwardCentre[0], T::AwardCentre[1]};
    awardMovieSprite_.SetBinkVideo(awardMovie_.get());
    awardMovieSprite_.SetPositionToPoint(award);
    awardMovieSprite_.SetAlpha(0.0f);
    doubleLabel_.SetTexture(BonusImage("2XAwardScreenLabel.png"));
    doubleLabel_.SetPositionToPoint(award);
    doubleLabel_.SetAlpha(0.0f);
    doubleLabel_.SetScale(1.0f);
    awardTextSprite_.SetTextArea(awardText_.get());
    awardTextSprite_.SetPositionToPoint(RectCentre(T::AwardTextRect));
    awardTextSprite_.SetAlpha(0.0f);
    awardTextSprite_.SetScale(1.0f);
    focusBoost_ = -1;
    picksLeft_ = 0;
    for (int i = 0; i < T::BoostCount; ++i) {
        picked_[i] = 0;
        // The columns of BoostImages used here and below are 0 for the plain pick image, 1 for the
        // one under the mouse, 3 for the icon of a picked boost and 4 for the icon of a boost not
        // picked.
        boostSprites_[i].SetTexture(BonusImage(T::BoostImages[i][0]));
        boostSprites_[i].SetPositionToPoint(RectCentre(T::BoostPickRects[i]));
        boostSprites_[i].SetAlpha(0.0f);
        boostIcons_[i].SetTexture(BonusImage(T::BoostImages[i][4]));
        boostIcons_[i].SetPositionToPoint(RectCentre(T::BoostIconRects[i]));
        boostIcons_[i].SetAlpha(1.0f);
        boostIcons_[i].SetScale(1.0f);
    }
    // The mask keeps the low two bits, giving 0 to 3, one value for each of the four boosts. A
    // change in the number of boosts needs a change here too.
    doubleBoost_ = static_cast<int32_t>(RandomUInt32() & 3);
    const VarnixPoint marker = RectCentre(T::BoostPickRects[doubleBoost_]);
    doubleMarker_.SetTexture(BonusImage("2XBonusGrayAward.png"));
    doubleMarker_.SetPosition(marker.x, marker.y + T::DoubleMarkerDrop);
    doubleMarker_.SetAlpha(0.0f);
    extraPickDue_ = goldenStalkDone_ = 0;
    picks_.clear();
    pickIndex_ = 0;
    dusterShadow_.SetTexture(BonusImage("DusterShadow.png"));
    dusterShadow_.SetPosition(T::DusterFrom[0], T::DusterFrom[1]);
    dusterShadow_.SetAlpha(0.0f);
    selectHint_.SetTexture(BonusImage("SelectBonusEffect.png"));
    selectHint_.SetPosition(T::SelectHintCentre[0], T::SelectHintCentre[1]);
    selectHint_.SetAlpha(0.0f);
    selectHint_.SetScale(1.0f);
    selectionPopUp_.SetAlpha(0.0f);
    BuildCornField();
    ClearBoostEffects();
    ClearSpriteRecords(prizePopUps_);
    doublePicked_ = doubleApplied_ = awardShrunk_ = 0;
    featureState_ = RoundDoorsOpening;
    if (doorsOpenMovie_) {
        doorsOpenMovie_->ShowFrame(0);
        doorsOpenMovie_->Play(false);
    }
    PlayOwn(SampleDoorOpen);
    ownSoundsPlayed_.Record(SampleBonusMusic);
    if (VarnixSample* music = Own(SampleBonusMusic)) music->FadeIn(1000, 100, FadeInPlayLooped);
    ownSoundsPlayed_.Record(SampleCornPayMusic);
    if (VarnixSample* corn = Own(SampleCornPayMusic)) corn->PlayLooped(0);
    stateTimer_ = now;
    if (developerMode_) Platform::LogLine("Dev Mode: Skellivar barn bonus 2X boost " + std::to_string(doubleBoost_));
}

// Shows the first cursor frame for the current pick. picks_[pickIndex_] must already exist, so
// callers append the pick or move the index before calling this.
void VideoSlotSkellivar::PrepareCursor() {
    cursorFrame_ = 0;
    cursorTimer_ = timeGetTime();
    if (MouseCursor* cursor = GetMouseCursor()) {
        cursor->SetTexture(CursorImage(picks_[pickIndex_], 0));
        cursor->SetSize(T::CursorSize[0], T::CursorSize[1]);
    }
}

// Takes one of the two normal picks. picksLeft_ counts up here and is counted down by
// FinishGrowthStep as boosts are played out. The first pick leaves the state at RoundPicking, and
// the second makes the count 2 and moves the round on.
void VideoSlotSkellivar::PickBoost(int boost) {
    focusBoost_ = boost;
    picks_.push_back(boost);
    picked_[boost] = 1;
    boostSprites_[boost].FadeFromTo(1.0f, 0.0f, 25);
    boostIcons_[boost].SetTexture(BonusImage(T::BoostImages[boost][3]));
    if (boost == doubleBoost_) {
        doublePicked_ = 1;
        doubleMarker_.SetTexture(BonusImage("2XBonusAward.png"));
        doubleMarker_.FadeFromTo(0.0f, 1.0f, FadeMs);
    }
    ++picksLeft_;
    if (picksLeft_ > 1) {
        featureState_ = RoundDoubleShown;
        // Where the 2X was, when it was not picked.
        if (!doublePicked_) doubleMarker_.FadeFromTo(0.0f, 1.0f, FadeMs);
        stateTimer_ = timeGetTime();
    }
}

// Appends the pick behind those still waiting and then steps to the next one in the list. After
// the first boost, {a, b} becomes {a, b, c} and b plays next, then c. After the second boost, c
// plays at once. picksLeft_ is left alone, because FinishGrowthStep did not count down when it
// offered this pick.
void VideoSlotSkellivar::PickExtraBoost(int boost) {
    // The extra pick never carries the 2X.
    focusBoost_ = boost;
    boostIcons_[boost].SetTexture(BonusImage(T::BoostImages[boost][3]));
    picks_.push_back(boost);
    picked_[boost] = 1;
    selectHint_.StopScalePulse();
    selectHint_.FadeFromTo(selectHint_.GetAlpha(), 0.0f, 250);
    ++pickIndex_;
    featureState_ = RoundCursorReady;
    PrepareCursor();
    stateTimer_ = timeGetTime();
}

// Starts the visible effect of a boost. The duster is a single moving shadow, while the others
// spawn effects that UpdateBoostEffects counts, which is why RoundBoostPlaying has two different
// tests for the end.
void VideoSlotSkellivar::ApplyBoost(int boost) {
    ClearBoostEffects();
    lastEffectTime_ = timeGetTime();
    if (boost == T::BoostDuster) {
        dusterShadow_.SetPosition(T::DusterFrom[0], T::DusterFrom[1]);
        dusterShadow_.SetAlpha(1.0f);
        dusterShadow_.MoveTo(T::DusterTo[0], T::DusterTo[1], 1000);
        dusterShadow_.PulseScale(1.0f, 1.25f, 500, 0, 500, false);
        PlayOwn(SampleCropDuster);
        return;
    }
    SpawnBoostEffects(boost);
    PlayOwn(boost == T::BoostFertiliser ? SampleFertilizer : boost == T::BoostLove ? SampleLove : SampleRain);
}

// Steps through the cursor frames and applies the boost when the last one has had its time. With
// four frames, 0 to 3 are shown, and the fourth expiry takes the counter to 4, which puts it back
// to 3 and starts the boost.
void VideoSlotSkellivar::UpdateCursorAnimation(uint32_t now) {
    if (now - cursorTimer_ <= T::CursorFrameMs) return;
    cursorTimer_ = now;
    ++cursorFrame_;
    if (cursorFrame_ < T::CursorFrames) {
        if (MouseCursor* cursor = GetMouseCursor()) cursor->SetTexture(CursorImage(picks_[pickIndex_], cursorFrame_));
        return;
    }
    cursorFrame_ = T::CursorFrames - 1;
    featureState_ = RoundBoostPlaying;
    ApplyBoost(picks_[pickIndex_]);
    ResetCursor();
    stateTimer_ = cursorTimer_ = now;
}

void VideoSlotSkellivar::ShowAward() {
    featureState_ = RoundAward;
    ResetCursor();
    if (awardMovie_) awardMovie_->Play(true);
    // Both flags start at 0 so that the text first shows the plain total. RoundAward then shrinks
    // the text, doubles it and grows it back.
    awardShrunk_ = doubleApplied_ = 0;
    awardMovieSprite_.FadeFromTo(0.0f, 1.0f, AwardFadeMs);
    awardTextSprite_.FadeFromTo(0.0f, 1.0f, AwardFadeMs);
    if (doublePicked_) {
        doubleLabel_.FadeFromTo(0.0f, 1.0f, AwardFadeMs);
        doubleLabel_.PulseScale(1.0f, 1.1f, 500, 750, 500, true);
    }
    stateTimer_ = timeGetTime();
}

void VideoSlotSkellivar::StartRoundBonusMusicFadeOut() {
    if (VarnixSample* music = Own(SampleBonusMusic)) {
        music->FadeOut(1000, music->GetVolume(), FadeEndStop);
        music->SetPositionMs(0);
    }
    if (VarnixSample* corn = Own(SampleCornPayMusic)) corn->Stop();
}

void VideoSlotSkellivar::UpdateBonusGameScreen() {
    const uint32_t now = timeGetTime();
    if (awardMovie_) awardMovie_->Update();
    if (awardText_) {
        // Only the displayed number is doubled here. bonusGameTotal_ stays undoubled until
        // SettleRound, so a total of 1200 shows as 2400 without being multiplied again on each
        // frame.
        const int64_t shown = doubleApplied_ ? bonusGameTotal_ * 2 : bonusGameTotal_;
        awardText_->SetText(std::to_string(shown));
    }
    // Stalks, effects, pop-ups and sprites advance before the switch, so the states below test the
    // counts and animations of this frame and not of the one before.
    UpdateStalks();
    effectsRunning_ = UpdateBoostEffects();
    if (effectsRunning_ > 0) lastEffectTime_ = now;
    popUpsRunning_ = UpdatePrizePopUps();
    for (VarnixMovingTexture* sprite : {&selectionPopUp_, &awardMovieSprite_, &dusterShadow_, &selectHint_,
                                        &doubleLabel_, &awardTextSprite_, &doubleMarker_})
        sprite->Update();
    for (int i = 0; i < T::BoostCount; ++i) {
        boostSprites_[i].Update();
        boostIcons_[i].Update();
    }
    // Checked before the switch, so a round that plays itself is settled in one call from whatever
    // stage it has reached.
    if (PlaysItself() && IsBonusRunning()) {
        // The developer's insta-spin and auto play: the round plays itself and the reels come back.
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    switch (featureState_) {
    case RoundDoorsOpening:
        if (doorsOpenMovie_ && doorsOpenMovie_->IsPlaying()) {
            doorsOpenMovie_->Update();
            stateTimer_ = now;
            break;
        }
        featureState_ = RoundPicking;
        selectionPopUp_.SetTexture(BonusImage("SelectionPopUp.png"));
        selectionPopUp_.SetPosition(T::SelectionPopUpCentre[0], T::SelectionPopUpCentre[1]);
        selectionPopUp_.FadeFromTo(0.0f, 1.0f, FadeMs);
        for (VarnixMovingTexture& sprite : boostSprites_)
            sprite.FadeFromTo(0.0f, 1.0f, FadeMs);
        break;
    case RoundPicking: {
        // Hovering waits until the pop-up has faded in, and OnRoundInput refuses picks for the
        // same time.
        if (selectionPopUp_.IsAnimating()) break;
        int under = -1;
        for (int i = 0; i < T::BoostCount && under < 0; ++i)
            if (!picked_[i] && MouseIn(T::BoostPickRects[i])) under = i;
        // Nothing happens while the mouse stays on the same boost, so the sound and the image
        // change come once on entering. Leaving all boosts gives -1, which restores the old image.
        if (under == focusBoost_) break;
        if (focusBoost_ >= 0 && !picked_[focusBoost_])
            boostSprites_[focusBoost_].SetTexture(BonusImage(T::BoostImages[focusBoost_][0]));
        focusBoost_ = under;
        if (under >= 0) {
            boostSprites_[under].SetTexture(BonusImage(T::BoostImages[under][1]));
            PlayOwn(SampleMouseOver);
        }
        break;
    }
    case RoundDoubleShown:
        // The pause starts only when the marker has finished fading in. If the 2X was the first
        // pick, its fade may already be over, and the pause then counts from the second pick.
        if (doubleMarker_.IsAnimating()) stateTimer_ = now;
        if (now - stateTimer_ > FadeMs) {
            featureState_ = RoundBoostsFading;
            doubleMarker_.FadeFromTo(1.0f, 0.0f, FadeMs);
            selectionPopUp_.FadeFromTo(1.0f, 0.0f, FadeMs);
            for (int i = 0; i < T::BoostCount; ++i)
                if (!picked_[i]) boostSprites_[i].FadeFromTo(1.0f, 0.0f, FadeMs);
        }
        break;
    case RoundBoostsFading:
        if (selectionPopUp_.IsAnimating()) break;
        featureState_ = RoundCursorReady;
        pickIndex_ = 0;
        PrepareCursor();
        break;
    case RoundCursorAnimating:
        UpdateCursorAnimation(now);
        break;
    case RoundBoostPlaying: {
        // The comparison with lastEffectTime_ keeps the boost from ending in the same millisecond
        // in which it was applied or its effects were last seen running.
        const bool done = picks_[pickIndex_] == T::BoostDuster ? !dusterShadow_.IsAnimating()
                                                               : effectsRunning_ == 0 && now != lastEffectTime_;
        if (!done) break;
        featureState_ = RoundGrowing;
        StartGrowth();
        stateTimer_ = now;
        break;
    }
    case RoundGrowing:
        // The closing pause restarts for as long as any stalk grows or any prize pop-up runs, so
        // it begins when both have ended.
        if (growingStalks_ > 0 || popUpsRunning_ > 0) {
            stateTimer_ = now;
            break;
        }
        // This state is visited on many frames, and the flag lets the fade start only once instead
        // of restarting on each of them.
        if (!growthMusicFaded_) {
            growthMusicFaded_ = 1;
            if (VarnixSample* corn = Own(SampleCornPayMusic)) corn->FadeOut(500, corn->GetVolume(), FadeEndKeepPlaying);
        }
        if (now - stateTimer_ > GrowthEndWaitMs) FinishGrowthStep();
        break;
    case RoundExtraPick: {
        int under = -1;
        // The extra pick is made on the boost icons and not on the large pick images, so hovering
        // tests other rectangles and shows itself by scale.
        for (int i = 0; i < T::BoostCount && under < 0; ++i)
            if (!picked_[i] && MouseIn(T::BoostIconRects[i])) under = i;
        if (under == focusBoost_) break;
        if (focusBoost_ >= 0) boostIcons_[focusBoost_].SetScale(1.0f);
        focusBoost_ = under;
        if (under >= 0) {
            boostIcons_[under].SetScale(1.1f);
            PlayOwn(SampleMouseOver);
        }
        break;
    }
    case RoundAward:
        // Without the 2X nothing more is animated here, and the round waits for a click in
        // OnRoundInput.
        if (!doublePicked_) break;
        if (!awardShrunk_ && !doubleApplied_) {
            if (awardMovieSprite_.IsAnimating() || awardTextSprite_.IsAnimating()) {
                stateTimer_ = now;
            } else if (now - stateTimer_ > FadeMs) {
                awardTextSprite_.ScaleFromTo(1.0f, 0.1f, 400);
                awardShrunk_ = 1;
            }
        } else if (awardShrunk_ && !awardTextSprite_.IsAnimating()) {
            // The number changes while the text is at its smallest, which hides the jump. Clearing
            // awardShrunk_ with doubleApplied_ set matches neither branch afterwards, so the
            // doubling runs once.
            awardShrunk_ = 0;
            doubleApplied_ = 1;
            awardTextSprite_.ScaleFromTo(awardTextSprite_.GetScale(), 1.0f, FadeMs);
        }
        break;
    case RoundDoorsClosingOnField:
        if (doorsCloseMovie_ && doorsCloseMovie_->IsPlaying()) {
            doorsCloseMovie_->Update();
            stateTimer_ = now;
            break;
        }
        if (now - stateTimer_ > DoorsWaitMs) {
            featureState_ = RoundDoorsOpeningOnReels;
            if (doorsOpenMovie_) {
                doorsOpenMovie_->ShowFrame(0);
                doorsOpenMovie_->Play(false);
            }
            PlayOwn(SampleDoorOpen);
        }
        break;
    case RoundDoorsOpeningOnReels:
        if (doorsOpenMovie_ && doorsOpenMovie_->IsPlaying()) {
            doorsOpenMovie_->Update();
            break;
        }
        // The round is settled before the screen ends, and only after the doors have opened on the
        // reels. With no opening movie this happens on the next update.
        SettleRound();
        EndBonusScreen();
        break;
    default:
        break;
    }
}

// Decides what follows a played boost. The extra pick comes first and returns before the
// countdown, so its boost takes over the count of the one just played. Two picks go 2, 1, 0 and
// reach the award after two boosts, or after three when an extra pick was granted.
void VideoSlotSkellivar::FinishGrowthStep() {
    if (extraPickDue_) {
        extraPickDue_ = 0;
        featureState_ = RoundExtraPick;
        // Clearing the focus lets the first icon under the mouse count as newly entered.
        focusBoost_ = -1;
        ResetCursor();
        selectHint_.FadeFromTo(0.0f, 1.0f, FadeMs);
        selectHint_.PulseScale(1.0f, 1.1f, 500, 750, 500, true);
        return;
    }
    --picksLeft_;
    if (picksLeft_ > 0) {
        ++pickIndex_;
        featureState_ = RoundCursorReady;
        PrepareCursor();
        stateTimer_ = timeGetTime();
        return;
    }
    ShowAward();
}

// Acts on the release of the left button only, and only in the four states that wait for the
// player. Elsewhere clicks are ignored.
void VideoSlotSkellivar::OnRoundInput(int eventCode) {
    if (eventCode != GUIEventLeftReleased) return;
    switch (featureState_) {
    case RoundPicking:
        if (selectionPopUp_.IsAnimating()) return;
        for (int i = 0; i < T::BoostCount; ++i)
            if (!picked_[i] && MouseIn(T::BoostPickRects[i])) {
                PickBoost(i);
                return;
            }
        return;
    case RoundCursorReady:
        featureState_ = RoundCursorAnimating;
        // Restarting the timer gives the first cursor frame its full time, however long the player
        // waited before clicking.
        cursorTimer_ = timeGetTime();
        return;
    case RoundExtraPick:
        for (int i = 0; i < T::BoostCount; ++i)
            if (!picked_[i] && MouseIn(T::BoostIconRects[i])) {
                PickExtraBoost(i);
                return;
            }
        return;
    case RoundAward:
        // SettleRound doubles only when doubleApplied_ is set, so leaving the award screen earlier
        // would lose the 2X.
        if (doublePicked_ && !doubleApplied_) return;
        if (awardMovieSprite_.IsAnimating() || awardTextSprite_.IsAnimating()) return;
        featureState_ = RoundDoorsClosingOnField;
        if (doorsCloseMovie_) {
            doorsCloseMovie_->ShowFrame(0);
            doorsCloseMovie_->Play(false);
        }
        PlayOwn(SampleCloseDoor);
        StartRoundBonusMusicFadeOut();
        stateTimer_ = timeGetTime();
        return;
    default:
        return;
    }
}

// Turns the round's result into its final total and hands it on. The doubling must come before the
// record and the award, and this must run once per round, since a second call would double again.
void VideoSlotSkellivar::SettleRound() {
    featureState_ = FeatureNone;
    if (doubleApplied_) bonusGameTotal_ *= 2;
    ResetCursor();
    RecordBonusRoundAndShowStats();
    AwardBonus();
}

// Brings the round to its end without waiting, using the same pick, growth and settling steps as
// normal play. It can start from any stage, and the caller must then end the bonus screen, which
// this does not do.
void VideoSlotSkellivar::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    for (VarnixBinkVideo* movie : {doorsCloseMovie_.get(), doorsOpenMovie_.get(), awardMovie_.get()})
        if (movie) movie->Stop();
    if (featureState_ == RoundDoorsOpening || featureState_ == RoundPicking) {
        // The picks not made are the first boosts not picked, as the pick rects are examined.
        for (int i = 0; i < T::BoostCount && picks_.size() < 2; ++i)
            if (!picked_[i]) PickBoost(i);
    }
    if (featureState_ == RoundDoubleShown || featureState_ == RoundBoostsFading) {
        featureState_ = RoundCursorReady;
        pickIndex_ = 0;
    }
    // The range test relies on the states from RoundCursorReady to RoundExtraPick being
    // consecutive in the enum. The loop ends when FinishGrowthStep finds no picks left and shows
    // the award.
    while (featureState_ >= RoundCursorReady && featureState_ <= RoundExtraPick) {
        switch (featureState_) {
        case RoundCursorReady:
        case RoundCursorAnimating:
            ApplyBoost(picks_[pickIndex_]);
            featureState_ = RoundBoostPlaying;
            break;
        case RoundBoostPlaying:
            // The effects just started are dropped at once, because StartGrowth is what comes next
            // and their animation is not waited for.
            ClearBoostEffects();
            dusterShadow_.SetAlpha(0.0f);
            featureState_ = RoundGrowing;
            StartGrowth();
            break;
        case RoundGrowing:
            FinishGrowthAtOnce();
            FinishGrowthStep();
            break;
        case RoundExtraPick:
            for (int i = 0; i < T::BoostCount; ++i)
                if (!picked_[i]) {
                    PickExtraBoost(i);
                    break;
                }
            break;
        default:
            break;
        }
    }
    // The award: the 2X, when picked, is won.
    if (featureState_ == RoundAward && doublePicked_) doubleApplied_ = 1;
    ResetCursor();
    StartRoundBonusMusicFadeOut();
    SettleRound();
}
