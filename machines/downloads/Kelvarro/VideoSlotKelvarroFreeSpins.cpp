// VideoSlotKelvarro: the free spins' pop-up with its countdown movie and streamers, the picks the
// DroppinBall earns, and the options pop-up after the last free spin (Finish or Restart).
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"

#include "engine/GUIEvent.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotKelvarroTables;

namespace {

// A rectangle is held as left, top, width and height. The left and top edges count as inside, the
// right and bottom edges do not: with left 100 and width 50, x = 149 hits and x = 150 misses, so
// two rectangles that share an edge never both match.
bool InRect(const VarnixPoint& p, const float (&rect)[4]) {
    return p.x >= rect[0] && p.x < rect[0] + rect[2] && p.y >= rect[1] && p.y < rect[1] + rect[3];
}

} // namespace

// A loop that plays steadily is left alone, so repeated calls do not restart it. One that is still
// fading out from StopCrowdLoop is faded in again. The index k must be valid for
// sounds_.crowdLoop, while an empty slot is skipped.
void VideoSlotKelvarro::StartCrowdLoop(int k, uint32_t fadeMs) {
    VarnixSample* loop = sounds_.crowdLoop[k].get();
    if (!loop || (loop->IsPlaying() && !loop->IsFadingOut())) return;
    loop->FadeIn(static_cast<int>(fadeMs), 100, FadeInPlayLooped);
    ownSoundsPlayed_.Record("KobbetBonusCrowdLoop.ogg");
}

// With a fade of 0 the loop stops at once, even in the middle of a fade, and is rewound. Otherwise
// it fades out, and a second call during that fade does not start the fade over.
void VideoSlotKelvarro::StopCrowdLoop(int k, uint32_t fadeMs) {
    VarnixSample* loop = sounds_.crowdLoop[k].get();
    if (!loop || !loop->IsPlaying()) return;
    if (fadeMs == 0) {
        loop->Stop();
        loop->SetPositionMs(0);
    } else if (!loop->IsFadingOut()) {
        loop->FadeOut(static_cast<int>(fadeMs), -1, FadeEndStop);
    }
}

// --- the award and its pop-up ---------------------------------------------------------------------------------

void VideoSlotKelvarro::OnFreeSpinsTriggered() {
    featureStage_ = StageFreeSpinsAwarded;
    freeSpinsLeft_ = T::FreeSpinCount;
    // Picks and the offered flag belong to one round. A leftover bonusOffered_ would keep the
    // options pop-up from appearing at the end of this one.
    bonusPicks_ = 0;
    bonusOffered_ = false;
    EnableGroup(freeSpinsTriggeredInput_.get(), true);
    EnableGroup(freeSpinInput_.get(), false);
}

// Moves through at most one stage a call: awarded, pop-up, start, idle. The pop-up stage waits for
// OnFreeSpinsPopupClick, which only sets the start stage; the next call then hands over to the
// engine.
void VideoSlotKelvarro::UpdateFreeSpinsTriggered() {
    switch (featureStage_) {
    case StageFreeSpinsAwarded:
        // A negative trigger time is raised to 0 before the cast. Unsigned, -1 would become
        // 4294967295 ms and the pop-up would not open for weeks.
        if (GetTimeInState() > static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) {
            featureStage_ = StageFreeSpinsPopup;
            if (countdownMovie_) {
                // The same movie object serves every award, so it is put back to frame 0 before it
                // plays.
                countdownMovie_->ShowFrame(0);
                countdownMovie_->SetEndHold(0);
                countdownMovie_->SetLoopStartFrame(T::CountdownLoopStartFrame);
                countdownMovie_->Play(true);
            }
            PlayOwn(sounds_.bonusCountDown.get(), "Bonus/KobbetBonusCountDown.ogg");
            StartCrowdLoop(0, T::CrowdFadeInMs);
            countdownPopUp_.SetBinkVideo(countdownMovie_.get());
            countdownPopUp_.SetPosition(T::CountdownPopUpX, T::CountdownPopUpY);
            // This alpha also governs the click prompt, which DrawForeground draws only while it
            // is above 0.
            countdownPopUp_.SetAlpha(1.0f);
            const float streamerX[2] = {T::LeftStreamersX, T::RightStreamersX};
            VarnixBinkVideo* streamerMovies[2] = {leftStreamersMovie_.get(), rightStreamersMovie_.get()};
            VarnixMovingTexture* streamers[2] = {&leftStreamers_, &rightStreamers_};
            for (int k = 0; k < 2; ++k) {
                if (streamerMovies[k]) {
                    streamerMovies[k]->ShowFrame(0);
                    streamerMovies[k]->Play(false);
                }
                streamers[k]->SetBinkVideo(streamerMovies[k]);
                streamers[k]->SetPosition(streamerX[k], T::StreamersY);
                streamers[k]->SetAlpha(1.0f);
            }
            if (developerMode_) Platform::LogLine("Dev Mode: Kelvarro free spins pop-up shown");
        }
        break;
    case StageFreeSpinsPopup:
        // The developer's insta-spin and auto play close it themselves.
        if (Insta()) {
            // A made-up release goes through the normal handler, so the automatic path hides the
            // pop-up, fades the crowd and changes stage just as a player's click does.
            GUIEvent click;
            click.eventCode = GUIEventLeftReleased;
            OnFreeSpinsPopupClick(click);
        }
        break;
    case StageFreeSpinsStart:
        featureStage_ = StageIdle;
        EnableGroup(freeSpinInput_.get(), false);
        EnableGroup(freeSpinsTriggeredInput_.get(), false);
        // The engine's start of the free spins: the triggering spin saved, the free-spin strips, the
        // engine's counter sound, the music, the free-spin flag.
        Base::UpdateFreeSpinsTriggered();
        break;
    default:
        break;
    }
    // Updated in whatever stage the switch leaves, so the movies keep moving both while the pop-up
    // waits and on the call that closes it.
    for (VarnixBinkVideo* movie : {countdownMovie_.get(), leftStreamersMovie_.get(), rightStreamersMovie_.get()})
        if (movie) movie->Update();
    countdownPopUp_.Update();
    leftStreamers_.Update();
    rightStreamers_.Update();
}

// The stage check makes a second release harmless, since the first has already moved on to the
// start stage. The streamers are not hidden here; they stay until OnFreeSpinsFinishing fades them.
void VideoSlotKelvarro::OnFreeSpinsPopupClick(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || featureStage_ != StageFreeSpinsPopup) return;
    countdownPopUp_.SetAlpha(0.0f);
    StopCrowdLoop(0, T::CrowdFadeOutMs);
    featureStage_ = StageFreeSpinsStart;
}

// Free spins count with the engine's plain counter sound.
void VideoSlotKelvarro::ResetCreditCounterForFreeSpins() {
    // Naming SlotMachineBase skips the overrides of the classes in between.
    SlotMachineBase::ResetCreditCounter();
}

// The context must be the VideoSlotKelvarro pointer itself, passed as void*, because the cast
// checks nothing. Null is ignored.
void VideoSlotKelvarro::FreeSpinsInputCallback(void* context, GUIEvent event) {
    if (auto* machine = static_cast<VideoSlotKelvarro*>(context)) machine->OnFreeSpinsPopupClick(event);
}

// --- the end of the free spins -----------------------------------------------------------------------------------

void VideoSlotKelvarro::OnFreeSpinsFinishing() {
    clockTimeMs_ = T::ClockStartMs;
    // When the countdown triggers the free spins, countdownValue_ is left at -1. If
    // countdownActive_ stayed set, the next paid spin would take the countdown branch of
    // CheckFreeSpinsTrigger again and award another round at once.
    countdownActive_ = false;
    countdownValue_ = T::CountdownStart;
    leftStreamers_.FadeFromTo(1.0f, 0.0f, T::StreamerFadeMs);
    rightStreamers_.FadeFromTo(1.0f, 0.0f, T::StreamerFadeMs);
}

// Carries on the streamers' fade that OnFreeSpinsFinishing began; UpdateReelFeature continues it
// once the reel screen is back.
void VideoSlotKelvarro::UpdateFreeSpinsEnded() {
    Base::UpdateFreeSpinsEnded();
    countdownPopUp_.Update();
    leftStreamers_.Update();
    rightStreamers_.Update();
}

// --- the options pop-up ----------------------------------------------------------------------------------------

bool VideoSlotKelvarro::CheckExtraFeatureTrigger() {
    // After Finish without picks the machine returns to the free spins with none left, so without
    // bonusOffered_ this would be true again and the pop-up would reopen.
    return inFreeSpins_ && !bonusOffered_ && freeSpinsLeft_ <= 0;
}

void VideoSlotKelvarro::StartExtraFeature() {
    featureStage_ = StageBonusOptions;
    bonusOffered_ = true;
    // Matches the plain button pictures set below, so the first update under the mouse sees a
    // change and lights the button.
    hoverIndex_ = T::HoverNone;
    optionsPopUp_.SetTexture(Image(bonusPicks_ > 0 ? "Bonus/BonusOptionsPop.png" : "Bonus/BonusNoPicks.png"));
    optionsPopUp_.SetPosition(T::OptionsPopUpX, T::OptionsPopUpY);
    finishButton_.SetTexture(Image("Bonus/FinishButton.png"));
    // Positions are centres while the rectangles start at their top left corner, hence the added
    // halves: left 100 and width 40 give 120. The same rectangles serve the hover and click tests,
    // so picture and hit area agree.
    finishButton_.SetPosition(T::FinishRect[0] + T::FinishRect[2] / 2, T::FinishRect[1] + T::FinishRect[3] / 2);
    restartButton_.SetTexture(Image("Bonus/RestartButton.png"));
    restartButton_.SetPosition(T::RestartRect[0] + T::RestartRect[2] / 2, T::RestartRect[1] + T::RestartRect[3] / 2);
    for (VarnixMovingTexture* t : {&optionsPopUp_, &finishButton_, &restartButton_})
        t->FadeFromTo(0.0f, 1.0f, T::OptionsFadeMs);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Kelvarro bonus options offered: " + std::to_string(bonusPicks_) + " picks");
}

void VideoSlotKelvarro::UpdateExtraFeatureScreen() {
    // The reels below the pop-up keep updating while the player decides.
    UpdateReelScreen();
    optionsPopUp_.Update();
    finishButton_.Update();
    restartButton_.Update();
    // Once a choice has been made the stage is no longer the options stage, and neither hover nor
    // Insta may act again.
    if (featureStage_ != StageBonusOptions) return;
    if (Insta()) {
        // The developer's insta-spin and auto play choose Finish.
        ChooseFinish();
        return;
    }
    const VarnixPoint mouse = GetMousePosition();
    const int hover = InRect(mouse, T::FinishRect) ? T::HoverFinish : InRect(mouse, T::RestartRect) ? T::HoverRestart
                                                                                                     : T::HoverNone;
    // Pictures are set only when the hover changes. The button being left is restored before the
    // new one is lit, so a jump straight from Finish to Restart is handled in one pass.
    if (hover == hoverIndex_) return;
    if (hoverIndex_ == T::HoverFinish) finishButton_.SetTexture(Image("Bonus/FinishButton.png"));
    if (hoverIndex_ == T::HoverRestart) restartButton_.SetTexture(Image("Bonus/RestartButton.png"));
    if (hover == T::HoverFinish) finishButton_.SetTexture(Image("Bonus/FinishButtonMO.png"));
    if (hover == T::HoverRestart) restartButton_.SetTexture(Image("Bonus/RestartButtonMO.png"));
    hoverIndex_ = hover;
}

// The hit test uses the current mouse position, not the event's. A release outside both buttons
// leaves the pop-up open.
void VideoSlotKelvarro::OnOptionsClick(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || featureStage_ != StageBonusOptions) return;
    const VarnixPoint mouse = GetMousePosition();
    if (InRect(mouse, T::FinishRect))
        ChooseFinish();
    else if (InRect(mouse, T::RestartRect))
        ChooseRestart();
}

void VideoSlotKelvarro::OptionsInputCallback(void* context, GUIEvent event) {
    if (auto* machine = static_cast<VideoSlotKelvarro*>(context)) machine->OnOptionsClick(event);
}

// Shared by both choices, and freeSpinsLeft_ must be settled beforehand: at 0 the round goes on to
// its summary, while the refilled count from ChooseRestart plays on.
void VideoSlotKelvarro::ReturnToFreeSpins() {
    featureStage_ = StageIdle;
    screen_ = ScreenReels;
    EnableGroup(extraFeatureInput_.get(), false);
    ShowSpinInput();
    SetPhase(PhaseShowingWin);
    winsAllShown_ = 1;
    // Restarted so that the time spent at the options does not count towards the wait that
    // follows.
    stateTimer_ = timeGetTime();
}

void VideoSlotKelvarro::ChooseFinish() {
    if (developerMode_) Platform::LogLine("Dev Mode: Kelvarro finish chosen");
    if (bonusPicks_ > 0) {
        // Leaving the options stage first makes OnOptionsClick ignore further releases.
        featureStage_ = StageIdle;
        ShowStarPickTrigger();
        return;
    }
    // No picks: the free spins end in their summary after the engine's pause.
    ReturnToFreeSpins();
}

// The winnings so far are given up for ten new free spins; the options are not offered again.
void VideoSlotKelvarro::ChooseRestart() {
    if (developerMode_) Platform::LogLine("Dev Mode: Kelvarro restart chosen");
    freeSpinTotal_ = 0;
    // The last spin's win records go too, before ReturnToFreeSpins enters the win-showing phase,
    // so they are not shown for a total that is now 0.
    ClearWins();
    freeSpinsLeft_ = T::FreeSpinCount;
    ReturnToFreeSpins();
}

// The entry to the star pick: the engine's bonus-game trigger (then its bonus screen). The spin on the
// reels is the last free spin, already counted into the free spins' total.
void VideoSlotKelvarro::ShowStarPickTrigger() {
    screen_ = ScreenReels;
    ShowSpinInput();
    // These groups are switched off after ShowSpinInput, so they end up disabled whatever that
    // call enables.
    EnableGroup(extraFeatureInput_.get(), false);
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), false);
    ShowBonusGameTrigger();
    stateTimer_ = timeGetTime();
}

// Layers are drawn back to front. The pop-up and its buttons come last, above the foreground with
// its clock and streamers.
void VideoSlotKelvarro::DrawExtraFeatureScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawReelSymbols();
    DrawSavedReels();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawMeters();
    // The table holds channels from 0 to 255 and the colour takes 0 to 1, so 51 becomes 0.2.
    const VarnixColour status(T::StatusColour[0] / 255.0f, T::StatusColour[1] / 255.0f, T::StatusColour[2] / 255.0f);
    if (statusText_) {
        statusText_->SetTextColour(status);
        statusText_->SetText("Free Spins Remaining: " + std::to_string(freeSpinsLeft_));
        statusText_->Draw(nullptr);
    }
    if (freeSpinWinText_) {
        freeSpinWinText_->SetTextColour(status);
        freeSpinWinText_->SetText("Free Spins Win:" + FormatMoney64(freeSpinTotal_, MoneyFormatUnitsNoSymbol));
        freeSpinWinText_->Draw(nullptr);
    }
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    DrawJackpotVideo();
    DrawHandPay();
    optionsPopUp_.Draw();
    finishButton_.Draw();
    restartButton_.Draw();
}

// --- leaving ---------------------------------------------------------------------------------------------

// As the reels' stop in free spins (the pick rule, the doubled wins), with the fireworks a won spin
// launches as it is shown (OnSpinWon).
void VideoSlotKelvarro::EvaluateFreeSpinAtOnce() {
    // The base call comes first because SumWins adds up the wins it has just evaluated.
    Base::EvaluateFreeSpinAtOnce();
    if (SumWins() > 0) OnSpinWon();
}

void VideoSlotKelvarro::PlayFreeSpinEndAtOnce() {
    // The options follow the count-up of the round's last spin.
    if (freeSpinsLeft_ <= 0 && !bonusOffered_) PlayOptionsAtOnce();
}

// The counterpart of the options pop-up with Finish chosen, without any screen. With no picks it
// only marks the options as offered.
void VideoSlotKelvarro::PlayOptionsAtOnce() {
    bonusOffered_ = true;
    if (bonusPicks_ <= 0) return;
    OnBonusGameTriggered();
    const int64_t award = OpenStarsAtOnce();
    // The award goes into both the round's total and the paid meter: an award of 200 on a total of
    // 500 makes the total 700 and raises the meter by 200.
    freeSpinTotal_ += award;
    paidMeter_ += award;
    if (developerMode_) Platform::LogLine("Dev Mode: Kelvarro star pick paid " + std::to_string(award));
}
