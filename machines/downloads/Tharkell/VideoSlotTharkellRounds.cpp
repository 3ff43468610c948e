// VideoSlotTharkell: the free-spin rounds. The trigger and the round kinds, the introduction's four
// stages, the growing multiplier, reel 3 held as one tall wild, the stop delays and the reel
// slow-downs of the base game, and the round's reels put in place when the player leaves early.
#include "machines/downloads/Tharkell/VideoSlotTharkell.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotTharkellTables;

// --- the trigger --------------------------------------------------------------------------------------------

bool VideoSlotTharkell::CheckFreeSpinsTrigger() {
    if (inFreeSpins_) return false; // a round never starts another
    if (CountSymbolOnReel(2, T::SymbolSpecial, false) <= 0) return false;
    // Only the base game's wild counts here, cell by cell.
    int wilds = 0;
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel)
        wilds += CountSymbolOnReel(reel, T::SymbolWild, false);
    if (wilds < 2) return false;
    BeginRound(static_cast<int>(RandomUInt32() % static_cast<uint32_t>(T::RoundKindCount)), wilds);
    return true;
}

void VideoSlotTharkell::BeginRound(int kind, int wilds) {
    roundKind_ = std::clamp(kind, 0, T::RoundKindCount - 1);
    triggerWilds_ = wilds;
    freeSpinsLeft_ = T::FreeSpinsFor(roundKind_, wilds);
    freeSpinMultiplier_ = T::StartingMultiplierFor(roundKind_);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Tharkell round " + std::to_string(roundKind_) + ": " +
                          std::to_string(freeSpinsLeft_) + " free spins");
}

// --- the introduction --------------------------------------------------------------------------------------

void VideoSlotTharkell::OnFreeSpinsTriggered() {
    const uint32_t now = timeGetTime();
    freeSpinIntroStage_ = 0;
    specialOverlayFrame_ = 0;
    specialOverlayFrameTime_ = now;
    multiplierStarted_ = 0;
    PlayOwnSound(specialOverlaySound_.get(), "TharkellSpecialOverlay.ogg");
    bannerTween_.SetPosition(0.0f, 0.0f);
    introStageTime_ = now;
    if (multiplierText_) multiplierText_->SetText(std::to_string(freeSpinMultiplier_) + ":");
    if (freeSpinsLeftText_) freeSpinsLeftText_->SetText(std::to_string(freeSpinsLeft_));
}

void VideoSlotTharkell::PutRoundReelsInPlace() {
    SaveReels();
    roundReelsSaved_ = true;
    LoadFreeSpinReelStrips();
    InitReels(); // new stops from the skeleton strips
    FadeInReelCells(ReelsFadeInMs);
    wildReelRising_ = 1;
    wildReelFrame_ = 0;
    wildReelFrameTime_ = timeGetTime();
}

void VideoSlotTharkell::UpdateFreeSpinsTriggered() {
    const uint32_t now = timeGetTime();
    switch (freeSpinIntroStage_) {
    case 0:
        // The overlay plays to its end even when the trigger shows for less (the developer's
        // insta-spin shows it 50 ms).
        if (now - specialOverlayFrameTime_ > OverlayFrameMs) {
            specialOverlayFrame_ = std::min(specialOverlayFrame_ + 1, T::SpecialOverlayFrameCount);
            specialOverlayFrameTime_ = now;
        }
        if (GetTimeInState() > static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0)) &&
            specialOverlayFrame_ == T::SpecialOverlayFrameCount) {
            freeSpinIntroStage_ = 1;
            introStageTime_ = now;
            ClearWins();
            FadeOutReelCells(ReelsFadeOutMs);
            stateTimer_ = now;
        }
        break;
    case 1:
        if (GetTimeInState() >= ReelsOutMs) {
            freeSpinIntroStage_ = 2;
            bannerTween_.SetPosition(0.0f, 0.0f);
            bannerTween_.MoveTo(1.0f, 0.0f, BannersInMs);
            introStageTime_ = now;
        }
        break;
    case 2:
        if (bannerTween_.GetProgress() < 1.0f) {
            introStageTime_ = now;
            bannerTween_.Update();
        } else if (now - introStageTime_ > BannersShownMs) {
            freeSpinIntroStage_ = 3;
            PutRoundReelsInPlace();
            bannerTween_.SetPosition(0.0f, 0.0f);
            bannerTween_.MoveTo(1.0f, 0.0f, RoundPlateInMs);
            introStageTime_ = now;
        }
        break;
    case 3:
        bannerTween_.Update();
        if (now - introStageTime_ > RoundPlateShownMs) {
            freeSpinIntroStage_ = 0;
            // The engine's start of the free spins once the trigger has shown: the phase, the
            // counter (its own, see ResetCreditCounterForFreeSpins), the music and the free-spin
            // state. The reels stay as they are (SaveReels keeps the saved ones, the strips are the
            // skeletons already).
            stateTimer_ = now - static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0)) - 1;
            SlotMachineBase::UpdateFreeSpinsTriggered();
        }
        break;
    default:
        freeSpinIntroStage_ = 0;
        break;
    }
}

void VideoSlotTharkell::ResetCreditCounterForFreeSpins() {
    VideoSlotMachine::ResetCreditCounter();
}

void VideoSlotTharkell::SaveReels() {
    if (roundReelsSaved_) return;
    VideoSlotMachine::SaveReels();
}

void VideoSlotTharkell::RestoreReels() {
    roundReelsSaved_ = false;
    VideoSlotMachine::RestoreReels();
}

bool VideoSlotTharkell::PlayOwedFeatureAtOnce() {
    // A spin still turning has landed already (the engine lands it first), so a round it starts is
    // settled here as well.
    if (phase_ == PhaseFreeSpinsTriggered && !inFreeSpins_ && (!roundReelsSaved_ || freeSpinIntroStage_ != 0)) {
        if (!roundReelsSaved_) PutRoundReelsInPlace();
        freeSpinIntroStage_ = 0;
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}

// --- spins of the round ------------------------------------------------------------------------------------

void VideoSlotTharkell::OnSpinStarted() {
    std::fill(std::begin(reelSlowed_), std::end(reelSlowed_), false);
    if (!inFreeSpins_ || roundKind_ != T::IncreasingXSpins) return;
    if (multiplierStarted_) ++freeSpinMultiplier_;
    multiplierStarted_ = 1;
}

int VideoSlotTharkell::GetReelStopDelay(int) {
    return 250 + 100 * static_cast<int>(RandomUInt32() % 5u);
}

void VideoSlotTharkell::StartSpin() {
    if (developerMode_ && instaSpin_) {
        VideoSlotMachine::StartSpin();
        return;
    }
    const bool hold = IsReelThreeHeld();
    ReelState held = liveReels_[2];
    VideoSlotMachine::StartSpin();
    if (hold) {
        for (ReelCell& cell : held.cells)
            cell.state = CellShown;
        liveReels_[2] = held;
    }
    const uint32_t now = timeGetTime();
    for (int r = 0; r < std::min<int>(reelCount_, MaxReels); ++r) {
        if (hold && r == 2) continue;
        stopDelay_[r] = static_cast<uint32_t>(GetReelStopDelay(r));
        stoppableSince_[r] = now;
    }
}

void VideoSlotTharkell::LandNewSpinNow() {
    if (!IsReelThreeHeld()) {
        VideoSlotMachine::LandNewSpinNow();
        return;
    }
    for (int r = 0; r < std::min<int>(reelCount_, MaxReels); ++r)
        if (r != 2) liveReels_[r].motion = ReelWaitingToStart;
    LandReelsNow();
}

// --- reel slow-downs ----------------------------------------------------------------------------------------

void VideoSlotTharkell::SlowReelDown(int reel) {
    if (reel < 0 || reel >= MaxReels) return;
    ReelState& state = liveReels_[reel];
    // The developer's insta-spin lands every reel at once: nothing is left to slow.
    if (state.motion == ReelIdle || state.motion == ReelBounceDownward || state.motion == ReelBounceUpward) return;
    state.decelerating = 1;
    state.easeStart = timeGetTime();
    state.easeDuration = static_cast<int32_t>(ReelSlowDownMs);
    reelSlowed_[reel] = true;
    PlayOwnSound(reelSlowDownSound_.get(), "TharkellReelSlowDown.ogg");
}

void VideoSlotTharkell::OnReelStopped(int reel) {
    if (inFreeSpins_) return;
    if (reel == 1 && CountSymbolOnReel(0, GetWildSymbol(), false) > 0) SlowReelDown(2);
    if (reel == 2 && CountSymbolOnReel(2, T::SymbolSpecial, false) > 0) SlowReelDown(3);
}

// --- the held wild reel -------------------------------------------------------------------------------------

void VideoSlotTharkell::UpdateReelScreen() {
    VideoSlotMachine::UpdateReelScreen();
    const bool introducing =
        phase_ == PhaseFreeSpinsTriggered && freeSpinIntroStage_ == 3 && roundKind_ == T::ReelThreeWildSpins;
    if (!inFreeSpins_ && !introducing) return;
    const uint32_t now = timeGetTime();
    if (now - wildReelFrameTime_ <= WildReelFrameMs) return;
    if (wildReelRising_) {
        if (++wildReelFrame_ >= T::WildReelFrameCount) {
            wildReelFrame_ = T::WildReelFrameCount - 1;
            wildReelRising_ = 0;
        }
    } else if (--wildReelFrame_ < 0) {
        wildReelFrame_ = 0;
        wildReelRising_ = 1;
    }
    wildReelFrameTime_ = now;
}
