// VideoSlotWrenmoor: the free spins' transition movie, the free-spin plate with its two counters, the
// end of a round (its record, and the "Free Spins Paid:" record kept for the sign bonus) and the
// feature records.
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoor.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace T = VideoSlotWrenmoorTables;

namespace {

bool MoviePlays(const VarnixBinkVideo* movie) {
    return movie && movie->IsPlaying();
}

void DrawMovieFullScreen(VarnixBinkVideo* movie) {
    if (!MoviePlays(movie)) return;
    movie->Update();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImageRect(movie->GetTextureName(), 0.0f, 0.0f, 1.0f, 1.0f);
}

} // namespace

void VideoSlotWrenmoor::OnFreeSpinsTriggered() {
    featureState_ = FeatureIdle;
}

void VideoSlotWrenmoor::OnBonusGameTriggered() {
    featureState_ = FeatureIdle;
    // The trigger's record shows this bonus's win, not the last one's.
    bonusGameTotal_ = 0;
}

void VideoSlotWrenmoor::ResetCreditCounterForFreeSpins() {
    VideoSlotMachine::ResetCreditCounter();
}

void VideoSlotWrenmoor::UpdateFreeSpinsTriggered() {
    if (featureState_ == FeatureIdle) {
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) return;
        if (!Insta()) {
            // The transition plays over the whole screen; the session window steps aside for it.
            featureState_ = FeatureToFreeSpins;
            if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
            if (toFreeSpinsMovie_) {
                toFreeSpinsMovie_->ShowFrame(0);
                toFreeSpinsMovie_->Play(false);
            }
            featureTimer_ = Now();
            PlayOwn(sounds_.starsToSpins.get(), "Bonus/WRMStarsToSpins.ogg");
            return;
        }
    }
    if (featureState_ == FeatureToFreeSpins && MoviePlays(toFreeSpinsMovie_.get())) return;
    // The engine's start of free spins (its trigger time is over): the free-spin strips, the music.
    VideoSlotMachine::UpdateFreeSpinsTriggered();
    if (inFreeSpins_) ShowSessionStats();
}

void VideoSlotWrenmoor::DrawReelPlate() {
    // The engine's plate, with the free-spin plate over it in free spins (fading out as they end).
    VideoSlotMachine::DrawReelPlate();
    float alpha = 0.0f;
    if (phase_ == PhaseFreeSpinsEnded)
        alpha = std::clamp(1.0f - 0.0005f * static_cast<float>(GetTimeInState()), 0.0f, 1.0f);
    else if (inFreeSpins_)
        alpha = 1.0f;
    if (alpha <= 0.0f) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    options.scale = 0.4f;
    if (picksText_) {
        picksText_->SetText(std::to_string(secondScreenPicks_));
        picksText_->SetAlpha(alpha);
        picksText_->Draw(&options);
    }
    if (multiplierText_) {
        multiplierText_->SetText(std::to_string(spinMultiplier_));
        multiplierText_->SetAlpha(alpha);
        multiplierText_->Draw(&options);
    }
}

void VideoSlotWrenmoor::DrawForeground() {
    if (featureState_ == FeatureToFreeSpins) DrawMovieFullScreen(toFreeSpinsMovie_.get());
    if (featureState_ == FeatureToSecondScreen) DrawMovieFullScreen(toSecondScreenMovie_.get());
    if (featureState_ == FeatureBonusClosing) DrawMovieFullScreen(starTransitionMovie_.get());
}

void VideoSlotWrenmoor::OnFreeSpinsEnded() {
    RecordFeatureRound(T::FreeSpinBlockOffset, freeSpinTotal_);
    if (developerMode_) Platform::LogLine("Dev Mode: Wrenmoor free spins paid " + std::to_string(freeSpinTotal_));
    if (secondScreenPicks_ <= 0) return;
    if (leaving_) {
        // Leaving: the picks collected are spent at once on the first signs; the engine settles the
        // spin that started the free spins after this, with the bonus's record.
        PlayBonusAtOnce(BonusWithTheSpin);
        return;
    }
    // The sign bonus clears the list as it starts: the round's record is kept and put back after it.
    pendingFreeSpinWin_ = !wins_.empty() ? wins_.back() : MakeFeatureWin(T::SymbolScatter);
    hasPendingFreeSpinWin_ = 1;
}

WinRecord VideoSlotWrenmoor::MakeFeatureWin(int symbol) {
    if (symbol != T::SymbolScatter) return WinRecord{};
    const bool bonus = phase_ == PhaseBonusGameTriggered || featureState_ == FeatureBonusClosing;
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    record.symbols = {T::SymbolScatter};
    const int64_t total = bonus ? bonusGameTotal_ : freeSpinTotal_;
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(total)));
    record.text =
        std::string(bonus ? "Bonus Paid:" : "Free Spins Paid:") + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}
