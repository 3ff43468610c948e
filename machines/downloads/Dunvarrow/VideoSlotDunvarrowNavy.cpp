// VideoSlotDunvarrow's Navy features: the cannon that blasts each reel showing a Special Battleship into
// a full-reel wild for the free spin (the in-game bonus screen), and the award screen that shows the
// free spins' total once the last one is paid (the extra-feature screen); both pay nothing themselves.
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotDunvarrowTables;

namespace {

void PlayMovieOnce(VarnixBinkVideo* movie) {
    if (!movie) return;
    movie->ShowFrame(0);
    movie->Play(false);
}

bool MoviePlaying(VarnixBinkVideo* movie) {
    return movie && movie->IsPlaying();
}

} // namespace

// --- the cannon ----------------------------------------------------------------------------------------------

void VideoSlotDunvarrow::StartInGameBonus() {
    bonusState_ = NavyCannonBlasting;
    cannonBlast_.SetBinkVideo(cannonBlastVideo_.get());
    cannonBlast_.SetPosition(T::CannonBlastPositions[0][0], T::CannonBlastPositions[0][1]);
    cannonBlast_.SetAlpha(0.0f);
    LoadCannon();
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        reelWildOverlays_[reel].SetBinkVideo(fullReelWildVideo_.get());
        reelWildOverlays_[reel].SetPositionToPoint(layout_.cellCentres[reel][2]);
        reelWildOverlays_[reel].SetAlpha(0.0f);
    }
    NextCannonBlast();
}

void VideoSlotDunvarrow::LoadCannon() {
    cannonBlastReel_ = -1;
    lastCannonBlastPosition_ = static_cast<int32_t>(RandomUInt32() % 3u);
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        reelWildActive_[reel] = 0;
        reelWildPending_[reel] = CountSymbolOnReel(reel, T::SymSpecialBattleship, false) > 0 ? 1 : 0;
    }
}

int32_t VideoSlotDunvarrow::DrawCannonGun() {
    // Two blasts in a row never come from the same gun.
    int32_t position = static_cast<int32_t>(RandomUInt32() % 3u);
    while (position == lastCannonBlastPosition_)
        position = static_cast<int32_t>(RandomUInt32() % 3u);
    lastCannonBlastPosition_ = position;
    return position;
}

void VideoSlotDunvarrow::NextCannonBlast() {
    int next = -1;
    for (int reel = 0; reel < T::ReelCount && next < 0; ++reel)
        if (reelWildPending_[reel] && !reelWildActive_[reel]) next = reel;
    if (next < 0) {
        bonusState_ = NavyIdle;
        EndInGameBonusScreen();
        return;
    }
    cannonBlastReel_ = next;
    PlayMovieOnce(cannonBlastVideo_.get());
    const int32_t position = DrawCannonGun();
    cannonBlast_.SetPosition(T::CannonBlastPositions[position][0], T::CannonBlastPositions[position][1]);
    cannonBlast_.SetAlpha(1.0f);
    PlayMovieOnce(fullReelWildVideo_.get());
    PlayOwnSound(navyFireCannonSound_, 100);
    reelWildOverlays_[next].SetBinkVideo(fullReelWildVideo_.get());
    reelWildOverlays_[next].SetAlpha(1.0f);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->StartScreenShake(T::CannonShakeMs, T::CannonShakeAmplitude);
    if (developerMode_) Platform::LogLine("Dev Mode: Dunvarrow cannon blasts reel " + std::to_string(next + 1));
}

void VideoSlotDunvarrow::UpdateInGameBonusScreen() {
    UpdateReelMotion();
    if (cannonBlastVideo_) cannonBlastVideo_->Update();
    if (fullReelWildVideo_) fullReelWildVideo_->Update();
    if (bonusState_ != NavyCannonBlasting) return;
    if (developerMode_ && instaSpin_) {
        PlayCannonAtOnce();
        return;
    }
    const bool blastPlaying = MoviePlaying(cannonBlastVideo_.get());
    if (!blastPlaying) cannonBlast_.SetAlpha(0.0f);
    if (blastPlaying || MoviePlaying(fullReelWildVideo_.get())) {
        stateTimerStart_ = timeGetTime();
        return;
    }
    reelWildActive_[cannonBlastReel_] = 1;
    reelWildOverlays_[cannonBlastReel_].SetTexture(fullReelWildTexture_);
    NextCannonBlast();
}

void VideoSlotDunvarrow::FinishCannonAtOnce() {
    // Every reel showing a Special Battleship is wild for the spin; nothing more is shown. Each blast
    // not yet fired takes its gun as its blast on screen would, in reel order.
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        if (CountSymbolOnReel(reel, T::SymSpecialBattleship, false) > 0) {
            if (!reelWildActive_[reel] && reel != cannonBlastReel_) DrawCannonGun();
            reelWildPending_[reel] = 1;
            reelWildActive_[reel] = 1;
            reelWildOverlays_[reel].SetTexture(fullReelWildTexture_);
            reelWildOverlays_[reel].SetAlpha(1.0f);
        }
    }
    cannonBlast_.SetAlpha(0.0f);
    bonusState_ = NavyIdle;
}

void VideoSlotDunvarrow::DrawInGameBonusScreen() {
    DrawStandardInGameBonusScreen(*this);
}

// --- the award screen ------------------------------------------------------------------------------------------

bool VideoSlotDunvarrow::CheckExtraFeatureTrigger() {
    return inFreeSpins_ && !HasFreeSpinsLeft() && !navyAwardShown_;
}

void VideoSlotDunvarrow::StartExtraFeature() {
    bonusState_ = NavyAwardShown;
    awardScreen_.SetPosition(T::AwardScreenPos[0], T::AwardScreenPos[1]);
    awardScreen_.SetTexture(navyAwardScreenTexture_);
    awardScreen_.FadeFromTo(0.0f, 1.0f, T::AwardFadeMs);
    // The total's low 32 bits, in credits.
    awardAmountString_ = std::to_string(static_cast<uint32_t>(static_cast<uint64_t>(freeSpinTotal_)));
    if (awardAmountText_) awardAmountText_->SetText(awardAmountString_);
    navyAwardShown_ = 0;
    if (developerMode_) Platform::LogLine("Dev Mode: Dunvarrow Navy award " + awardAmountString_);
}

void VideoSlotDunvarrow::OnNavyAwardClick(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || bonusState_ != NavyAwardShown) return;
    // Clicks while the award is still fading in do nothing.
    if (awardScreen_.GetAlpha() < 1.0f || awardScreen_.IsAnimating()) return;
    awardScreen_.FadeFromTo(1.0f, 0.0f, T::AwardFadeMs);
    bonusState_ = NavyAwardClosing;
}

void VideoSlotDunvarrow::UpdateExtraFeatureScreen() {
    awardScreen_.Update();
    // The developer's insta-spin and auto play click the award away as soon as it shows.
    if (developerMode_ && (instaSpin_ || autoPlay_) && bonusState_ == NavyAwardShown) {
        awardScreen_.SetAlpha(0.0f);
        bonusState_ = NavyAwardClosing;
    }
    if (bonusState_ == NavyAwardClosing && !awardScreen_.IsAnimating()) CloseNavyAward();
}

void VideoSlotDunvarrow::CloseNavyAward() {
    bonusState_ = NavyIdle;
    screen_ = ScreenReels;
    navyAwardShown_ = 1;
    EnableGroup(extraFeatureInput_.get(), false);
    SetPhase(PhaseFreeSpinsEnded);
    OnFreeSpinsFinishing();
    ClearWins();
    FadeInSavedCells(static_cast<int>(T::ReelsBackMs));
    FadeOutReelCells(static_cast<int>(T::ReelsBackMs));
    stateTimerStart_ = timeGetTime();
    stateTimer_ = stateTimerStart_;
}

void VideoSlotDunvarrow::DrawExtraFeatureScreen() {
    DrawStandardInGameBonusScreen(*this);
    awardScreen_.Draw(-1, 0.0f);
    if (awardAmountText_) {
        awardAmountText_->SetAlpha(awardScreen_.GetAlpha());
        awardAmountText_->Draw(nullptr);
    }
    // The award shown in full is clicked away anywhere, as the Navy's end.
    if (ControlRegistry::IsCollecting() && !(developerMode_ && (instaSpin_ || autoPlay_)) && extraFeatureInput_ &&
        bonusState_ == NavyAwardShown && awardScreen_.GetAlpha() >= 1.0f && !awardScreen_.IsAnimating())
        ControlRegistry::Register(extraFeatureInput_.get(), "Collect", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f},
                                  awardScreen_.GetTextureName());
}

// --- the free spins' reels -------------------------------------------------------------------------------------

void VideoSlotDunvarrow::OnSpinStarted() {
    if (!inFreeSpins_) return;
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        if (!reelWildActive_[reel]) continue;
        reelWildActive_[reel] = 0;
        reelWildPending_[reel] = 0;
        reelWildOverlays_[reel].FadeFromTo(reelWildOverlays_[reel].GetAlpha(), 0.0f, T::WildOverlayFadeMs);
    }
    for (int cell = 0; cell < WildCellCount; ++cell) {
        if (!wildTurnUpLaunched_[cell]) continue;
        wildTurnUpLaunched_[cell] = 0;
        wildTurnUpOverlays_[cell].SetAlpha(0.0f);
    }
}

void VideoSlotDunvarrow::OnFreeSpinsFinishing() {
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        if (!reelWildActive_[reel]) continue;
        reelWildActive_[reel] = 0;
        reelWildPending_[reel] = 0;
        reelWildOverlays_[reel].FadeFromTo(reelWildOverlays_[reel].GetAlpha(), 0.0f, T::ReelsBackMs);
    }
}

void VideoSlotDunvarrow::OnFreeSpinsEnded() {
    // The spin that started the free spins is paid without the last free spin's wild reels, also when
    // the round was played at once as the player left (no award screen then).
    for (int reel = 0; reel < T::ReelCount; ++reel)
        reelWildActive_[reel] = reelWildPending_[reel] = 0;
    // The Navy block: rounds + 1, the round's total added, the larger largest kept.
    RecordFeatureRound(static_cast<size_t>(T::BlockOffset(T::DunvarrowBranchNavy)), freeSpinTotal_);
    if (developerMode_) Platform::LogLine("Dev Mode: Dunvarrow Navy free spins paid " + std::to_string(freeSpinTotal_));
}

void VideoSlotDunvarrow::EvaluateFreeSpinAtOnce() {
    // A free spin played at once (leaving) has its Special Battleships' reels blasted at once, the
    // cannon opened and its guns drawn as on screen.
    for (int reel = 0; reel < T::ReelCount; ++reel)
        reelWildActive_[reel] = reelWildPending_[reel] = 0;
    if (inFreeSpins_ && CheckInGameBonusTrigger()) {
        LoadCannon();
        FinishCannonAtOnce();
    }
    Base::EvaluateFreeSpinAtOnce();
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        reelWildActive_[reel] = reelWildPending_[reel] = 0;
        reelWildOverlays_[reel].SetAlpha(0.0f);
    }
}

void VideoSlotDunvarrow::PlayCannonAtOnce() {
    FinishCannonAtOnce();
    EndInGameBonusScreen();
}

bool VideoSlotDunvarrow::PlayOwedFeatureAtOnce() {
    // The engine has landed a spin still turning and opened a cannon whose trigger shows: its blasts
    // are decided once a Special Battleship shows, so they land at once and the free spin is paid
    // with its wild reels.
    if (inFreeSpins_ && phase_ == PhaseInGameBonus && screen_ == ScreenInGameBonus && bonusState_ == NavyCannonBlasting) {
        PlayCannonAtOnce();
        return true;
    }
    if (inFreeSpins_ && phase_ == PhaseExtraFeature && screen_ == ScreenExtraFeature) {
        awardScreen_.SetAlpha(0.0f);
        CloseNavyAward();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
