// VideoSlotGorvessa: the free-spin trigger, the reel-stop cues with their landing movies, and the
// slow-down of the reels that could still complete a trigger.
#include "machines/edition/Gorvessa/VideoSlotGorvessa.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotGorvessaTables;

// Answers true only for a trigger outside free spins. During free spins it adds the spins itself
// and answers false, so callers must not read false as "nothing won". With four Bonus symbols the
// index is 4 - 3 = 1, the second award; the cap at 5 keeps the index inside the three entries.
bool VideoSlotGorvessa::CheckFreeSpinsTrigger() {
    const int n = CountSymbolOnReels(T::SymbolBonus, false);
    if (n < 3) return false;
    const int spins = T::FreeSpinAwards[std::min(n, 5) - 3];
    if (!inFreeSpins_) {
        freeSpinsLeft_ = spins;
        if (developerMode_) Platform::LogLine("Dev Mode: Gorvessa free spins: " + std::to_string(spins));
        return true;
    }
    freeSpinsLeft_ += spins;
    WinRecord added = MakeFeatureWin(T::SymbolBonus);
    added.amount = 0;
    added.text = "Spins Added:" + std::to_string(spins);
    if (developerMode_) Platform::LogLine("Dev Mode: Gorvessa spins added: " + std::to_string(spins));
    // The gem bonus that this spin starts clears the win list; the record waits until the gem has
    // locked.
    if (CheckInGameBonusTrigger()) {
        pendingRetriggerWin_ = added;
        hasPendingRetriggerWin_ = true;
    } else {
        AddWin(added);
    }
    return false;
}

// Clears only the per-spin records; featureStopSoundCount_, which picks the cue number, is not
// reset here.
void VideoSlotGorvessa::OnSpinStarted() {
    std::fill(std::begin(reelSlowed_), std::end(reelSlowed_), false);
    cuesPlayed_.clear();
}

void VideoSlotGorvessa::PlayNextCue(int reel) {
    // The count is read before it is raised. At count 0 the first cue is number 1, or number 2 in
    // free spins, where a fifth cue reaches 4 + 2 = 6, the last of the array.
    const int n = featureStopSoundCount_ + (inFreeSpins_ ? 2 : 1);
    const std::string file = "GorvessaBonusTrig" + std::to_string(n) + ".ogg";
    cuesPlayed_.push_back(file);
    if (n >= 1 && n <= BonusCueCount) PlayOwn(bonusCues_[n - 1]);
    ++featureStopSoundCount_;
    const int row = FindSymbolRow(reel, T::SymbolBonus);
    if (row < 0) return;
    // The index must match the one DrawForeground takes apart to find the cell the movie is drawn
    // on.
    VarnixBinkVideo* movie = landingMovies_[reel * CellsPerReel + row].get();
    // A movie that did not open is left alone: nothing waits for it.
    if (movie && movie->IsOpen()) {
        movie->ShowFrame(0);
        movie->Play(false);
    }
}

// Starts or restarts the loop and stretches the stop of one reel still to land. PlayReelStopSound
// turns the loop off when the last reel stops.
void VideoSlotGorvessa::SlowReelDown(int reel) {
    if (reel < 0 || reel >= MaxReels) return;
    if (VarnixSample* loop = samples_[SampleTrigger].get()) loop->FadeIn(SlowDownFadeMs, 100, FadeInPlayLooped);
    slowDownLoopOn_ = true;
    ReelState& state = liveReels_[reel];
    state.decelerating = 1;
    state.easeStart = timeGetTime();
    state.easeDuration = static_cast<int32_t>(SlowDownMs);
    reelSlowed_[reel] = true;
}

void VideoSlotGorvessa::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= MaxReels) return;
    const bool bonus = CountSymbolOnReel(reel, T::SymbolBonus, false) > 0;
    bool cued = false;
    if (reel <= 2) {
        if (bonus) {
            PlayNextCue(reel);
            cued = true;
            // The count has just been raised by PlayNextCue, so 2 means that both of the first
            // reels showed a Bonus.
            if (reel == 1 && featureStopSoundCount_ >= 2) SlowReelDown(2);
        }
        if (reel == 2 && featureStopSoundCount_ >= 2) SlowReelDown(3);
    } else {
        // A Bonus this late is cued only if three reels can still show one: reel index 3 needs one
        // earlier cue, index 4 needs two.
        if (bonus && featureStopSoundCount_ >= (reel == 3 ? 1 : 2)) {
            PlayNextCue(reel);
            cued = true;
        }
        if (reel == 3 && featureStopSoundCount_ >= 2) SlowReelDown(4);
    }
    if (reel != 4) return;
    // A Bonus cue on the last reel takes precedence, so the two cues do not sound together.
    if (inFreeSpins_ && !cued && CountSymbolOnReel(reel, T::SymbolSpecial, false) > 0) {
        cuesPlayed_.push_back("GorvessaSpecialTrig.ogg");
        PlayOwn(specialCue_);
    }
    if (slowDownLoopOn_) {
        if (VarnixSample* loop = samples_[SampleTrigger].get()) loop->FadeOut(SlowDownFadeMs, -1, FadeEndStop);
        slowDownLoopOn_ = false;
    }
}

void VideoSlotGorvessa::OnFreeSpinsTriggered() {
    gemInterface_.SetTexture(interfaceImage_);
    // Placed above the screen first, so that the move below brings it down into view.
    gemInterface_.SetPosition(T::InterfaceX, T::InterfaceAwayY);
    gemInterface_.FadeFromTo(gemInterface_.GetAlpha(), 1.0f, InterfaceFadeMs);
    gemInterface_.MoveTo(interfacePosition_.x, interfacePosition_.y, InterfaceMoveMs);
}

void VideoSlotGorvessa::OnFreeSpinsFinishing() {
    gemInterface_.MoveTo(T::InterfaceX, T::InterfaceAwayY, InterfaceMoveMs);
    std::fill(std::begin(wildSymbols_), std::end(wildSymbols_), false);
    // Fading gems no longer count as locked. Without this, the next UpdateGems would find the full
    // columns again and turn back on the wilds just cleared.
    FadeOutGems(GemFadeMs);
}

void VideoSlotGorvessa::OnFreeSpinsEnded() {
    EndFreeSpinsWithAchievements();
    if (developerMode_) Platform::LogLine("Dev Mode: Gorvessa free spins paid " + std::to_string(freeSpinTotal_));
}
