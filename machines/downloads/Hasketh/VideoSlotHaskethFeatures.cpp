// VideoSlotHasketh: the scatter respins (held reels, their spin start, stop delays and landing) and
// the full-reel wild on reels 2 and 4.
#include "machines/downloads/Hasketh/VideoSlotHasketh.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotHaskethTables;

namespace {

// The reels the wild can drop onto: reel 2 and reel 4.
constexpr int WildReels[] = {1, 3};

} // namespace

int VideoSlotHasketh::HeldReelCount() const {
    return static_cast<int>(
        std::count_if(std::begin(heldReels_), std::end(heldReels_), [](uint8_t h) { return h != 0; }));
}

void VideoSlotHasketh::ClearHeldReels() {
    std::fill(std::begin(heldReels_), std::end(heldReels_), uint8_t{0});
}

bool VideoSlotHasketh::WildReelShowsWild(int reel) {
    return CountSymbolOnReel(reel, T::SymbolWild, false) > 0;
}

// --- respins -----------------------------------------------------------------------------------------------

bool VideoSlotHasketh::CheckFreeSpinsTrigger() {
    if (inFreeSpins_) return false;
    if (CountSymbolOnReels(T::SymbolScatter, false) >= 5) return false;
    if (CountSymbolOnReel(0, T::SymbolScatter, false) <= 0 || CountSymbolOnReel(1, T::SymbolScatter, false) <= 0)
        return false;
    freeSpinsLeft_ = T::RespinsAwarded;
    // A new series starts from its trigger's scatter reels alone (also when it starts at once).
    OnFreeSpinsTriggered();
    if (developerMode_) Platform::LogLine("Dev Mode: Hasketh respins triggered");
    return true;
}

void VideoSlotHasketh::OnFreeSpinsTriggered() {
    ClearHeldReels();
    for (int r = 0; r < MaxReels; ++r)
        if (CountSymbolOnReel(r, T::SymbolScatter, false) > 0) heldReels_[r] = 1;
}

void VideoSlotHasketh::OnFreeSpinsEnded() {
    // The series is over: no reel stays held into the base game or the next series.
    ClearHeldReels();
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Hasketh respins paid " + std::to_string(freeSpinTotal_));
    // The wild that follows on the restored reels clears the win list: its "Free Spins Paid:" record
    // is kept and added back once the wild has dropped.
    if (CheckInGameBonusTrigger()) {
        pendingRespinWin_ = MakeFeatureWin(GetFreeSpinSymbol());
        pendingRespinWinValid_ = true;
    }
}

void VideoSlotHasketh::OnSpinStarted() {
    std::fill(std::begin(fullWildReels_), std::end(fullWildReels_), uint8_t{0});
    if (!inFreeSpins_) {
        scatterSoundCount_ = 0;
        // A base spin holds nothing.
        ClearHeldReels();
    }
}

void VideoSlotHasketh::DrawStopDelays() {
    const int reels = std::min<int>(reelCount_, MaxReels);
    for (int r = 0; r < reels; ++r)
        stopDelay_[r] = 250 + 100 * (RandomUInt32() % 5);
}

void VideoSlotHasketh::LandReelsNotHeldAtOnce() {
    const bool respin = inFreeSpins_ != 0;
    const int reels = std::min<int>(reelCount_, MaxReels);
    for (int r = 0; r < reels; ++r) {
        if (respin && heldReels_[r]) continue;
        // A developer outcome and step stops land where a turning reel lands them, as the engine's
        // reels landed without motion do.
        StandReelAtStop(r, StopLandedWithoutMotion(r));
        phase_ = PhaseSpinning;
        OnReelStopped(r);
    }
}

void VideoSlotHasketh::StartSpin() {
    const bool respin = inFreeSpins_ != 0;
    if (respin && respinSample_) respinSample_->Play(100);
    const uint32_t now = timeGetTime();
    const int reels = std::min<int>(reelCount_, MaxReels);
    DrawStopDelays();
    auto held = [this, respin](int r) { return respin && heldReels_[r] != 0; };
    if (developerMode_ && instaSpin_) {
        LandReelsNotHeldAtOnce();
        phase_ = PhaseSpinning;
        UpdateSpinning();
        return;
    }
    for (int r = 0; r < reels; ++r) {
        if (held(r)) continue;
        ReelState& reel = liveReels_[r];
        reel.motion = ReelWaitingToStart;
        reel.startDelay = 50 * r;
        reel.lastUpdate = now;
        for (ReelCell& cell : reel.cells)
            cell.state = CellShown;
        reelSpinTime_[r] = 0.0f;
        stoppableSince_[r] = now;
    }
    EnableGroup(mainControls_.get(), false);
    if (inFreeSpins_) EnableGroup(freeSpinInput_.get(), false);
    reelDueToStop_ = 0;
    PlaySound(SlotSoundSpinStart, false);
}

void VideoSlotHasketh::UpdateSpinning() {
    const int reels = std::min<int>(reelCount_, MaxReels);
    for (int r = 0; r < reels; ++r) {
        if (inFreeSpins_ && heldReels_[r]) continue;
        if (!IsReelIdle(r)) {
            reelDueToStop_ = r;
            return;
        }
    }
    // Every reel that spins has stopped (held reels never started).
    SlotMachineBase::UpdateSpinning();
}

int VideoSlotHasketh::GetReelStopDelay(int reel) {
    if (inFreeSpins_) {
        switch (HeldReelCount()) {
        case 2:
            return 250 + 100 * static_cast<int>(RandomUInt32() % 5);
        case 3:
            return 500 + 250 * static_cast<int>(RandomUInt32() % 3);
        case 4:
            return 750 + 250 * static_cast<int>(RandomUInt32() % 5);
        default:
            break;
        }
    }
    return Base::GetReelStopDelay(reel);
}

void VideoSlotHasketh::LandNewSpinNow() {
    // A respin played at once (leaving) draws as the insta-spin's: each reel's stop delay, then the
    // stops of the reels not held.
    DrawStopDelays();
    LandReelsNotHeldAtOnce();
}

// --- the full-reel wild -----------------------------------------------------------------------------------

bool VideoSlotHasketh::CheckInGameBonusTrigger() {
    if (inFreeSpins_) return false;
    return WildReelShowsWild(1) || WildReelShowsWild(3);
}

void VideoSlotHasketh::StartInGameBonus() {
    wildDrop_.SetPosition(0.0f, T::WildDropStartY);
    wildDrop_.MoveTo(0.0f, layout_.cellCentres[1][2].y, T::WildDropMs);
    wildFeatureState_ = WildDropping;
    if (wildMovie_) wildMovie_->ShowFrame(0);
    if (developerMode_) Platform::LogLine("Dev Mode: Hasketh full-reel wild");
}

void VideoSlotHasketh::UpdateInGameBonusScreen() {
    if (wildFeatureState_ == WildDropping) {
        if (wildDrop_.GetProgress() < 1.0f) {
            wildDrop_.Update();
            if (wildDrop_.GetProgress() < 1.0f) return;
        }
        wildDrop_.SetPosition(0.0f, wildDrop_.GetTargetY());
        if (wildMovie_) wildMovie_->Play(false);
        wildFeatureState_ = WildPlaying;
        if (fullReelWildSample_) fullReelWildSample_->Play(100);
        return;
    }
    if (wildFeatureState_ != WildPlaying) return;
    if (wildMovie_ && wildMovie_->IsPlaying()) {
        wildMovie_->Update();
        return;
    }
    wildFeatureState_ = WildIdle;
    for (int reel : WildReels)
        if (WildReelShowsWild(reel)) fullWildReels_[reel] = 1;
    if (pendingRespinWinValid_) {
        pendingRespinWinValid_ = false;
        AddWin(pendingRespinWin_);
    }
    EndInGameBonusScreen();
}

void VideoSlotHasketh::DrawInGameBonusScreen() {
    // The reel screen; the dropping movie comes in through DrawReelOverlay.
    DrawStandardInGameBonusScreen(*this);
}

void VideoSlotHasketh::DrawReelOverlay() {
    if (!wildMovie_ || inFreeSpins_) return;
    for (int reel : WildReels) {
        const VarnixPoint centre = layout_.cellCentres[reel][2];
        if (wildFeatureState_ != WildIdle && screen_ == ScreenInGameBonus) {
            if (!WildReelShowsWild(reel)) continue;
            wildMovie_->DrawClipped(centre.x, wildDrop_.y, nullptr, T::ReelWindowX, T::ReelWindowY, T::ReelWindowWidth,
                                    T::ReelWindowHeight);
        } else if (fullWildReels_[reel]) {
            wildMovie_->DrawAtPoint(centre);
        }
    }
}

void VideoSlotHasketh::DrawSymbolAnimation(int animation, int reel, int row) {
    if (!inFreeSpins_ && reel >= 0 && reel < MaxReels && fullWildReels_[reel] && row >= 0 && row < CellsPerReel) {
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
            draw->DrawImageAtPoint(textureNames_[TexSymbolFirst + liveReels_[reel].cells[row].symbol],
                                   layout_.cellCentres[reel][row]);
        return;
    }
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}
