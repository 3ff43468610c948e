// VideoSlotGrisembre: the symbol spin that draws the free spins' spin type, the free spins' retrigger,
// the per-spin reset and leaving in the middle of a feature.
#include "machines/downloads/Grisembre/VideoSlotGrisembre.h"

#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotGrisembreTables;

int32_t VideoSlotGrisembre::FirstSpinType(uint32_t r) {
    if (r < 50) return SpinTypeBoth;
    if (r < 75) return SpinTypeNormal;
    return SpinTypeReflected;
}

int32_t VideoSlotGrisembre::RedrawnSpinType(uint32_t r) {
    if (r < 70) return SpinTypeBoth;
    if (r < 85) return SpinTypeNormal;
    return SpinTypeReflected;
}

bool VideoSlotGrisembre::CheckInGameBonusTrigger() {
    if (freeSpinsJustEnded_ || mirrorApplied_) return false;
    if (CountSymbolOnReels(T::SymbolBonus, false) < 3) return false;
    if (!inFreeSpins_) return true;
    // In free spins three Bonus symbols add ten spins; the spin type stays.
    WinRecord added = MakeFeatureWin(T::SymbolBonus);
    added.amount = 0;
    added.text = "Spins Added:" + std::to_string(T::FreeSpinsAwarded);
    AddWin(added);
    freeSpinsLeft_ += T::FreeSpinsAwarded;
    return false;
}

void VideoSlotGrisembre::StartInGameBonus() {
    featureState_ = FeatureSymbolSpin;
    spinType_ = FirstSpinType(RandomUInt32() % 100);
    spinFrame_ = 0;
    spinSeconds_ = static_cast<int32_t>(RandomUInt32() % 3 + 2);
    // The first picture may show any type; from the next frame on the pictures show the type drawn.
    const uint32_t firstPicture = RandomUInt32() % 3;
    bonusSymbolTexture_.SetTexture(spinTypeFrameNames_[firstPicture][0]);
    const int row = FindSymbolRow(Reels - 1, T::SymbolBonus);
    const VarnixPoint centre = layout_.cellCentres[Reels - 1][row >= 0 && row < Cells ? row : 2];
    bonusSymbolTexture_.SetPosition(centre.x, centre.y);
    bonusSymbolTexture_.SetAlpha(1.0f);
    spinDurationMs_ = static_cast<uint32_t>(spinSeconds_) * 1000u;
    spinFrameTime_ = timeGetTime();
    PlayOwn(SampleSymbolSpin, true);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Grisembre symbol spin for " + std::to_string(spinSeconds_) + " s, type " +
                          std::to_string(spinType_));
}

void VideoSlotGrisembre::UpdateInGameBonusScreen() {
    UpdateReelFeature();
    if (featureState_ != FeatureSymbolSpin) return;
    if (developerMode_ && instaSpin_ && PlayFeatureAtOnce()) return;
    const uint32_t now = timeGetTime();
    if (now - spinFrameTime_ <= T::SpinFrameMs) return;
    spinFrame_ = (spinFrame_ + 1) % T::SpinFrames;
    if (GetTimeInState() > spinDurationMs_ && spinFrame_ == T::SpinStopFrame) {
        StopSymbolSpin();
        return;
    }
    if (spinFrame_ == 0) spinType_ = RedrawnSpinType(RandomUInt32() % 100);
    bonusSymbolTexture_.SetTexture(spinTypeFrameNames_[spinType_][spinFrame_]);
    spinFrameTime_ = now;
}

void VideoSlotGrisembre::StopSymbolSpin() {
    featureState_ = FeatureIdle;
    bonusSymbolShown_ = 1;
    bonusSymbolTexture_.SetTexture(spinTypeFrameNames_[spinType_][spinFrame_]);
    freeSpinsLeft_ = T::FreeSpinsAwarded;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Grisembre free spins triggered: " + std::to_string(T::FreeSpinsAwarded) +
                          " spins, type " + std::to_string(spinType_));
    StartFreeSpinsFromInGameBonus();
    StopOwn(SampleSymbolSpin);
    PlayOwn(SampleSpinTypeFirst + spinType_);
}

void VideoSlotGrisembre::UpdateReelFeature() {
    bonusSymbolTexture_.Update();
}

void VideoSlotGrisembre::OnFreeSpinsTriggered() {
    freeSpinsInPlayAnimation_.Rewind();
    freeSpinsInPlayAnimation_.UpdateVideo();
    freeSpinsJustAwarded_ = 1;
}

void VideoSlotGrisembre::OnSpinStarted() {
    if (!inFreeSpins_)
        freeSpinsJustEnded_ = 0;
    else
        freeSpinsJustAwarded_ = 0;
    if (mirrorApplied_) ClearMirrorGraphics(250);
    if (bonusSymbolShown_) {
        bonusSymbolShown_ = 0;
        bonusSymbolTexture_.FadeFromTo(bonusSymbolTexture_.GetAlpha(), 0.0f, 250);
    }
}

void VideoSlotGrisembre::EvaluateFreeSpinAtOnce() {
    // A free spin played at once adds its retrigger's ten spins as a landed one does.
    CheckInGameBonusTrigger();
    Base::EvaluateFreeSpinAtOnce();
    // The last one's mirror is played at once: the window's second evaluation pays on top of the
    // spin's own wins, as it does after a landed last spin.
    if (freeSpinsLeft_ > 0 || !CheckExtraFeatureTrigger()) return;
    PrepareMirror();
    ReflectMirrorsLeftAtOnce();
    mirrorApplied_ = 1;
    featureState_ = FeatureIdle;
    EvaluatePaylines();
    EvaluateScatters();
    if (developerMode_) Platform::LogLine("Dev Mode: Grisembre mirror feature played at once");
}

void VideoSlotGrisembre::PlaySymbolSpinAtOnce() {
    const bool stopsInThisPass = GetTimeInState() > spinDurationMs_ && spinFrame_ < T::SpinStopFrame;
    if (!stopsInThisPass) spinType_ = RedrawnSpinType(RandomUInt32() % 100);
    spinFrame_ = T::SpinStopFrame;
    StopSymbolSpin();
}

bool VideoSlotGrisembre::PlayFeatureAtOnce() {
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && featureState_ == FeatureSymbolSpin) {
        PlaySymbolSpinAtOnce();
        return true;
    }
    if (phase_ == featurePhases_.extraFeature && screen_ == ScreenExtraFeature && featureState_ != FeatureIdle) {
        PlayMirrorAtOnce();
        return true;
    }
    return false;
}

bool VideoSlotGrisembre::PlayOwedFeatureAtOnce() {
    if (PlayFeatureAtOnce()) return true;
    // The last free spin's mirror is won with its stops: while that spin's win counts up, the win is
    // collected and the mirror starts, as the count-up's end starts it.
    if (inFreeSpins_ && freeSpinsLeft_ <= 0 && phase_ == PhaseShowingWin && CheckExtraFeatureTrigger()) {
        CollectWin();
        if (phase_ == featurePhases_.extraFeature) return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
