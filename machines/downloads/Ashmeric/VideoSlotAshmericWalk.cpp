// VideoSlotAshmeric: the walking creature. After the last spin of a free-spin run it may walk in,
// touch a cell of the drawn symbol, and every visible cell of that symbol turns wild; the window is
// then paid again on top of the spin's earlier wins.
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotAshmericTables;

namespace {

constexpr int WalkFadeMs = 250;

} // namespace

bool VideoSlotAshmeric::IsWalkRunning() const {
    return machineState_ >= StageWalkIn && machineState_ <= StageWalkOut;
}

bool VideoSlotAshmeric::CheckExtraFeatureTrigger() {
    // Only after a run's last spin: the engine also asks at other ends of a spin (a collected win, the
    // checks of its buttons), where free spins may still remain.
    if (!inFreeSpins_ || freeSpinsStarted_ || touched_ || freeSpinsLeft_ > 0) return false;
    walkTarget_ = T::WalkTargets[RandomUInt32() & 7];
    return CountSymbolOnReels(walkTarget_, false) >= 1;
}

void VideoSlotAshmeric::FinishSpin() {
    // The insta-spin's spin command would find no spin to play here, collect the nothing pending and
    // finish the spin again, asking anew until the creature came: play asks twice a try.
    if (inFreeSpins_ && freeSpinsLeft_ <= 0) {
        StartExtraFeatureIfTriggered();
        return;
    }
    TwentyLineReset<VideoSlotMachine>::FinishSpin();
}

void VideoSlotAshmeric::StartExtraFeature() {
    extraFeatureTotal_ = 0;
    machineState_ = StageWalkIn;
    touched_ = 0;
    walkDirection_ = static_cast<int32_t>(RandomUInt32() & 1);
    // The trigger has just found the target in view.
    do {
        walkReel_ = static_cast<int32_t>(RandomUInt32() % 5);
        walkRow_ = static_cast<int32_t>(RandomUInt32() % 3 + 1);
    } while (liveReels_[walkReel_].cells[walkRow_].symbol != walkTarget_);
    const int32_t chosen = liveReels_[walkReel_].cells[walkRow_].symbol;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < CellsPerReel; ++cell) {
            marked_[reel][cell] =
                cell >= 1 && cell <= T::RowCount && liveReels_[reel].cells[cell].symbol == chosen ? 1 : 0;
            VarnixMovingTexture& t = transitions_[reel][cell];
            t.SetPositionToPoint(layout_.cellCentres[reel][cell]);
            t.SetAlpha(0.0f);
            t.SetBinkVideo(transitionMovies_[reel][cell].get());
            if (transitionMovies_[reel][cell]) transitionMovies_[reel][cell]->ShowFrame(0);
        }
    if (walkMovie_) {
        walkMovie_->ShowFrame(0);
        walkMovie_->Play(true);
    }
    creature_.SetBinkVideo(walkMovie_.get());
    creature_.SetAlpha(1.0f);
    walkSpeedUsed_ = developerMode_ && instaSpin_ ? T::InstaWalkSpeed : T::WalkSpeed;
    const float y = (walkRow_ == 3 ? T::WalkLowY : T::WalkHighY) / 768.0f;
    const float cellX = layout_.cellCentres[walkReel_][walkRow_].x;
    if (walkDirection_ == 1) {
        creature_.SetFlipX(false);
        creature_.SetPosition(T::WalkOffLeftX / 1024.0f, y);
        creature_.MoveToAtSpeed(cellX - T::WalkStandOffX / 1024.0f, y, walkSpeedUsed_);
    } else {
        creature_.SetFlipX(true);
        creature_.SetPosition(T::WalkOffRightX / 1024.0f, y);
        creature_.MoveToAtSpeed(cellX + T::WalkStandOffX / 1024.0f, y, walkSpeedUsed_);
    }
    if (sounds_.walkLoop) sounds_.walkLoop->PlayLooped(100);
    lastPlayedSound_ = "Bonus/HaspinOmmelinWalkLoop.ogg";
    if (developerMode_)
        Platform::LogLine("Dev Mode: Ashmeric walking wilds triggered: symbol " + std::to_string(walkTarget_));
}

void VideoSlotAshmeric::UpdateExtraFeatureScreen() {
    int playing = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < CellsPerReel; ++cell) {
            transitions_[reel][cell].Update();
            if (VarnixBinkVideo* movie = transitionMovies_[reel][cell].get()) {
                movie->Update();
                playing += movie->IsPlaying() ? 1 : 0;
            }
        }
    if (walkMovie_) walkMovie_->Update();
    creature_.Update();
    // The developer's insta-spin and auto play end the walk at once, by the body leaving uses.
    if (Insta() && IsWalkRunning()) {
        FinishWalkNow();
        return;
    }
    switch (machineState_) {
    case StageWalkIn:
        if (!creature_.IsMoving()) {
            machineState_ = StageTouch;
            if (sounds_.walkLoop) sounds_.walkLoop->FadeOut(WalkFadeMs, sounds_.walkLoop->GetVolume(), FadeEndStop);
            touchMovie_ = walkRow_ == 1 ? touchHighMovie_.get() : touchLowMovie_.get();
            if (touchMovie_) {
                touchMovie_->ShowFrame(0);
                touchMovie_->Play(false);
            }
            creature_.SetBinkVideo(touchMovie_);
        }
        break;
    case StageTouch:
        if (!touched_ && MovieReachedFrameOrStopped(touchMovie_, T::TouchFrame)) {
            touched_ = 1;
            PlayOwn(sounds_.wild.get(), "Bonus/HaspinOmmelinWild.ogg");
            for (int reel = 0; reel < T::ReelCount; ++reel)
                for (int cell = 0; cell < CellsPerReel; ++cell) {
                    if (!marked_[reel][cell]) continue;
                    if (VarnixBinkVideo* movie = transitionMovies_[reel][cell].get()) {
                        movie->ShowFrame(0);
                        movie->Play(false);
                    }
                    transitions_[reel][cell].FadeFromTo(0.0f, 1.0f, T::TransitionFadeMs);
                }
        }
        if (touched_ && !(touchMovie_ && touchMovie_->IsPlaying())) {
            machineState_ = StageWalkOut;
            if (sounds_.walkLoop) sounds_.walkLoop->PlayLooped(100);
            if (walkMovie_) {
                walkMovie_->ShowFrame(0);
                walkMovie_->Play(true);
            }
            creature_.SetBinkVideo(walkMovie_.get());
            creature_.MoveToAtSpeed((walkDirection_ == 1 ? T::WalkOffRightX : T::WalkOffLeftX) / 1024.0f, creature_.y,
                                    walkSpeedUsed_);
        }
        if (touchMovie_) touchMovie_->Update();
        break;
    case StageWalkOut:
        if (!creature_.IsMoving() && sounds_.walkLoop && sounds_.walkLoop->IsPlaying() &&
            !sounds_.walkLoop->IsFadingOut())
            sounds_.walkLoop->FadeOut(WalkFadeMs, sounds_.walkLoop->GetVolume(), FadeEndStop);
        if (!creature_.IsMoving() && playing == 0) FinishWalk();
        break;
    default:
        break;
    }
}

void VideoSlotAshmeric::FinishWalk() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < CellsPerReel; ++cell)
            if (marked_[reel][cell]) liveReels_[reel].cells[cell].symbol = T::SymbolWild;
    machineState_ = StageIdle;
    screen_ = ScreenReels;
    creature_.SetAlpha(0.0f);
    paidMeter_ = 0;
    EvaluateSpin(true, true);
    if (developerMode_) Platform::LogLine("Dev Mode: Ashmeric walking wilds paid " + std::to_string(pendingWin_));
}

void VideoSlotAshmeric::FinishWalkNow() {
    touched_ = 1;
    if (sounds_.walkLoop) sounds_.walkLoop->Stop();
    FinishWalk();
}

void VideoSlotAshmeric::PlayWalkAtOnce() {
    walkAskedAtOnce_ = 1;
    // In play the count-up's end asks for the creature frame after frame until it does not come;
    // when it comes, the spin's end asks once more and the walk starts from that answer.
    while (CheckExtraFeatureTrigger()) {
        if (!StartExtraFeatureIfTriggered()) continue;
        FinishWalkNow();
        // The walk's win counted into the total as its count-up counts it.
        if (pendingWin_ > 0) {
            freeSpinTotal_ += pendingWin_;
            paidMeter_ += pendingWin_;
        }
        pendingWin_ = 0;
        return;
    }
}

void VideoSlotAshmeric::DrawExtraFeatureScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawReelSymbols();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < CellsPerReel; ++cell)
            transitions_[reel][cell].Draw();
    DrawSavedReels();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawMeters();
    DrawStatusTexts();
    DrawOverlayImages();
    creature_.Draw();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    DrawJackpotVideo();
    DrawHandPay();
}
