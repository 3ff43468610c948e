// VideoSlotCallisvane: the heart feature. The tell-tale heart on reel 5 draws a cell showing a
// regular symbol; every cell of that symbol turns wild, one every 1275 ms to a heartbeat, and the
// spin is then paid with them (the turned cells read as Wild on every line until the next spin).
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotCallisvaneTables;

void VideoSlotCallisvane::StartInGameBonus() {
    std::fill(std::begin(heartWildFlags_), std::end(heartWildFlags_), 0);
    // A window without a regular symbol would leave nothing to draw: the feature turns nothing.
    bool regular = false;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= 3; ++row)
            regular = regular || liveReels_[r].cells[row].symbol <= T::SymbolPumpkin;
    if (!regular) {
        heartRunning_ = 0;
        EndHeart();
        return;
    }
    // A cell of a regular symbol (never a scatter, a Bonus, the heart or a wild).
    int reel = 0;
    int row = 1;
    for (;;) {
        reel = static_cast<int>(RandomUInt32() % 5u);
        row = static_cast<int>(RandomUInt32() % 3u) + 1;
        const int32_t symbol = liveReels_[reel].cells[row].symbol;
        if (symbol >= T::SymbolBlackCat && symbol <= T::SymbolPumpkin) break;
    }
    heartFirstReel_ = heartCurrentReel_ = reel;
    heartFirstRow_ = heartCurrentRow_ = row;
    heartStepTime_ = timeGetTime();
    heartRunning_ = 1;
    animations_[T::SymbolHeart].Rewind();
    animations_[T::SymbolHeart].Update();
    PlayOneOf(heartbeatSounds_, 3);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Callisvane heart chose reel " + std::to_string(reel + 1) + " row " +
                          std::to_string(row));
}

bool VideoSlotCallisvane::FindNextHeartCell() {
    const int32_t symbol = liveReels_[heartFirstReel_].cells[heartFirstRow_].symbol;
    bool found = false;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            if (liveReels_[reel].cells[row].symbol != symbol || heartWildFlags_[reel * 3 + row - 1]) continue;
            // The first row of each reel; a later reel replaces an earlier find.
            heartCurrentReel_ = reel;
            heartCurrentRow_ = row;
            found = true;
            break;
        }
    return found;
}

void VideoSlotCallisvane::EndHeart() {
    heartRunning_ = 0;
    bonusState_ = BonusIdle;
    if (developerMode_) {
        int turned = 0;
        for (uint8_t flag : heartWildFlags_)
            turned += flag;
        Platform::LogLine("Dev Mode: Callisvane heart turned " + std::to_string(turned) + " cells wild");
    }
    if (heldBackWinPending_) {
        heldBackWinPending_ = 0;
        AddWin(heldBackWin_);
    }
    EndInGameBonusScreen();
}

void VideoSlotCallisvane::UpdateInGameBonusScreen() {
    if (!heartRunning_) return;
    if (Insta()) {
        FinishHeartAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    animations_[T::SymbolHeart].Update();
    if ((now - heartStepTime_) / 5 < 255) return;
    heartWildFlags_[heartCurrentReel_ * 3 + heartCurrentRow_ - 1] = 1;
    if (FindNextHeartCell()) {
        PlayOneOf(heartbeatSounds_, 3);
        heartStepTime_ = now;
        return;
    }
    EndHeart();
}

void VideoSlotCallisvane::FinishHeartAtOnce() {
    if (!heartRunning_) return;
    heartWildFlags_[heartCurrentReel_ * 3 + heartCurrentRow_ - 1] = 1;
    while (FindNextHeartCell())
        heartWildFlags_[heartCurrentReel_ * 3 + heartCurrentRow_ - 1] = 1;
    EndHeart();
}

void VideoSlotCallisvane::DrawInGameBonusScreen() {
    DrawStandardInGameBonusScreen(*this);
}

void VideoSlotCallisvane::DrawReelOverlay() {
    if (screen_ != ScreenInGameBonus || !heartRunning_) return;
    // The heart beats on reel 5; the overlay marks the turned cells and fades in on the current one.
    for (int row = 1; row <= 3; ++row)
        if (liveReels_[4].cells[row].symbol == T::SymbolHeart) {
            const VarnixPoint at = layout_.cellCentres[4][row];
            animations_[T::SymbolHeart].Draw(at.x, at.y);
        }
    if (!heartOverlayMovie_) return;
    if (!heartOverlayMovie_->IsPlaying()) heartOverlayMovie_->Play(true);
    heartOverlayMovie_->Update();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const VarnixPoint at = layout_.cellCentres[reel][row];
            if (heartWildFlags_[reel * 3 + row - 1]) heartOverlayMovie_->Draw(at.x, at.y - 0.005f);
        }
    Varnix2DDrawOptions options;
    options.alpha = std::min(1.0f, std::max(0.0f, static_cast<float>(timeGetTime() - heartStepTime_) / 1275.0f));
    const VarnixPoint at = layout_.cellCentres[heartCurrentReel_][heartCurrentRow_];
    heartOverlayMovie_->Draw(at.x, at.y - 0.005f, &options);
}

void VideoSlotCallisvane::DrawForeground() {
    if (screen_ == ScreenInGameBonus || !heartOverlayMovie_) return;
    bool any = false;
    for (uint8_t flag : heartWildFlags_)
        any = any || flag;
    if (!any) return;
    if (!heartOverlayMovie_->IsPlaying()) heartOverlayMovie_->Play(true);
    heartOverlayMovie_->Update();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row)
            if (heartWildFlags_[reel * 3 + row - 1]) {
                const VarnixPoint at = layout_.cellCentres[reel][row];
                heartOverlayMovie_->Draw(at.x, at.y - 0.005f);
            }
}
