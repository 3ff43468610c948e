// VideoSlotSallowin: the publicity award on the reels (cameras flash at the publicity symbol; each
// flash is worth one total bet).
#include "machines/downloads/Sallowin/VideoSlotSallowin.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotSallowinTables;

namespace {

// Runs the publicity award as a small timed state machine on the reel screen. StartInGameBonus
// draws the number of flashes and begins with a pause; UpdateInGameBonusScreen then moves
// flashStep_ from 0 to 15 once per flash, sometimes pausing between flashes, until the count
// reaches the target. Every ending goes through FinishPublicityAward, which pays from the count.
// Drawing only reads the count, step and timers.
constexpr uint32_t FlashShownMs = 525;
constexpr int32_t OpeningPauseMs = 750;

} // namespace

// The cast comes first so that the product is worked out in 64 bits. Four flashes at 5 per line on
// 20 lines show 400, the same product the award pays.
std::string VideoSlotSallowin::GetPublicityStatusText() const {
    const int64_t amount = static_cast<int64_t>(publicityCount_) * betPerLine_ * linesPlayed_;
    return "PUBLICITY AWARD: " + FormatMoney64(amount, MoneyFormatUnitsNoSymbol);
}

void VideoSlotSallowin::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    featureState_ = PublicityAward;
    inGameBonusTotal_ = 0;
    publicityCount_ = 0;
    // The remainder 0 to 11 plus 1 gives 1 to 12. A target of at least 1 also means the opening
    // pause, with a count of 0, cannot end the award.
    publicityTarget_ = static_cast<int32_t>(RandomUInt32() % 12 + 1);
    flashStep_ = 15;
    stepTime_ = now;
    stateTimer_ = now;
    publicityPaused_ = true;
    pauseStart_ = now;
    pauseLength_ = OpeningPauseMs;
    flashShown_ = false;
    FadeInLooped(publicityLoop_.get(), 250);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Sallowin publicity award opened, flashes " + std::to_string(publicityTarget_));
}

// The state leaves PublicityAward before anything is paid, so a second call returns at the guard
// and cannot pay twice. The held-back flag is likewise cleared before its win is added.
void VideoSlotSallowin::FinishPublicityAward() {
    if (featureState_ != PublicityAward) return;
    FadeOutAndStop(publicityLoop_.get(), 250);
    featureState_ = FeatureIdle;
    inGameBonusTotal_ = static_cast<int64_t>(publicityCount_) * linesPlayed_ * betPerLine_;
    AddWin(MakeFeatureWin(T::SymbolPublicity));
    if (heldBackWinPending_) {
        // The city tour of the same spin is paid with the award.
        heldBackWinPending_ = 0;
        AddWin(heldBackWin_);
    }
    RecordInGameBonusRound();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Sallowin publicity award paid " + std::to_string(inGameBonusTotal_));
    EndInGameBonusScreen();
}

void VideoSlotSallowin::FinishPublicityAtOnce() {
    // Raises the count to the drawn target, 3 of 7 becoming 7, so ending early pays the same as
    // watching every flash.
    publicityCount_ = std::max(publicityCount_, publicityTarget_);
    FinishPublicityAward();
}

void VideoSlotSallowin::UpdateInGameBonusScreen() {
    if (featureState_ != PublicityAward) return;
    if (Insta()) {
        FinishPublicityAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    if (flashShown_ && GetTimeInState() >= FlashShownMs) flashShown_ = false;
    if (publicityPaused_) {
        // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps to
        // zero.
        if (static_cast<int64_t>(now - pauseStart_) <= pauseLength_) return;
        // Reached when the pause came after the last flash; the award then ends here instead of
        // starting another flash.
        if (flashStep_ == 15 && publicityCount_ >= publicityTarget_) {
            FinishPublicityAward();
            return;
        }
        publicityPaused_ = false;
        flashShown_ = true;
        stateTimer_ = now;
        flashStep_ = 0;
        stepTime_ = now;
    }
    // At most one step is taken per call and the clock restarts from now, so slow frames stretch
    // the flash rather than skip a step or its sound.
    if (now - stepTime_ <= FrameTickMs) return;
    if (flashStep_ == 0) {
        ++publicityCount_;
        flashShown_ = true;
        stateTimer_ = now;
        PlayOwn(cameraFlashSounds_[0].get());
    } else if (flashStep_ == 3) {
        PlayOwn(cameraFlashSounds_[1].get());
    }
    if (++flashStep_ > 15) {
        flashStep_ = 15;
        // One finished flash in three is followed by a pause of 750 to 1500 ms: low bits of 2 give
        // (2 + 3) * 250 = 1250.
        if (RandomUInt32() % 3 == 0) {
            publicityPaused_ = true;
            pauseStart_ = now;
            pauseLength_ = static_cast<int32_t>(((RandomUInt32() & 3) + 3) * 250);
        } else if (publicityCount_ >= publicityTarget_) {
            FinishPublicityAward();
            return;
        } else {
            // With no pause the next flash starts on the following tick, which is where it is
            // counted.
            flashStep_ = 0;
        }
    }
    stepTime_ = now;
}

void VideoSlotSallowin::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    if (statusText_) {
        statusText_->SetTextColour(VarnixColour(253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f));
        statusText_->SetText(GetPublicityStatusText());
        statusText_->Draw(nullptr);
    }
    DrawReelSymbols();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const uint32_t age = GetTimeInState();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            if (liveReels_[reel].cells[row].symbol != T::SymbolPublicity) continue;
            const VarnixPoint at = layout_.cellCentres[reel][row];
            const std::string& frame = publicityFrames_[std::clamp(flashStep_, 0, 15)];
            if (draw && !frame.empty()) draw->DrawImage(frame, at.x, at.y - 20.0f / 768.0f);
            if (flashShown_ && publicityLabel_) {
                const float rise = std::min(std::max(static_cast<float>(age) / 4.0f, 0.0f), 255.0f);
                Varnix2DDrawOptions options;
                // At 400 ms the label has risen 100 pixels and its alpha is about 0.48. It would
                // reach zero at 765 ms, but the update hides it from 525 ms on.
                options.alpha = 1.0f - std::min(std::max(static_cast<float>(age) / 3.0f, 0.0f), 255.0f) / 255.0f;
                publicityLabel_->SetText(std::to_string(TotalBet()));
                publicityLabel_->SetCentre(at.x, at.y - rise / 768.0f);
                publicityLabel_->Draw(&options);
            }
        }
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}
