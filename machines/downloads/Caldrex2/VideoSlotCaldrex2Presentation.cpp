// VideoSlotCaldrex2: the sound names and cues, the Bonus landing sounds, the win sound and the wild
// loop, the counter's tiers, the free-spin plate's meters, the wild overlay and the Bonus award movies.
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2.h"

#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"

#include <algorithm>

namespace T = VideoSlotCaldrex2Tables;

void VideoSlotCaldrex2::PlayOwn(VarnixSample* sample, const std::string& file, bool looped) {
    ownSoundsPlayed_.Record(file);
    if (!sample) return;
    if (looped)
        sample->PlayLooped(100);
    else
        sample->Play(100);
}

// --- drawing ---------------------------------------------------------------------------------------------

void VideoSlotCaldrex2::DrawFreeSpinPlate(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    if (spinsLeftText_) {
        spinsLeftText_->SetText(std::to_string(freeSpinsLeft_));
        spinsLeftText_->Draw(&options);
    }
    if (multiplierText_) {
        multiplierText_->SetText(std::to_string(freeSpinMultiplier_) + ":");
        multiplierText_->Draw(&options);
    }
}

void VideoSlotCaldrex2::DrawReelPlate() {
    // The engine draws the reel plate and fades the free-spin plate in and out over 2000 ms; the
    // meters follow the free-spin plate.
    VideoSlotMachine::DrawReelPlate();
    const float fade = std::clamp(T::PlateFadePerMs * static_cast<float>(GetTimeInState()), 0.0f, 1.0f);
    if (phase_ == PhaseFreeSpinsTriggered)
        DrawFreeSpinPlate(fade);
    else if (phase_ == PhaseFreeSpinsEnded)
        DrawFreeSpinPlate(1.0f - fade);
    else if (inFreeSpins_)
        DrawFreeSpinPlate(1.0f);
}

void VideoSlotCaldrex2::DrawReelOverlay() {
    if (!wildOverlayMovie_) return;
    wildOverlayMovie_->Update();
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        for (int row = 1; row <= rows_ && row <= T::RowCount; ++row) {
            const ReelCell& cell = liveReels_[reel].cells[row];
            if (cell.symbol == T::SymbolWild && (cell.state == CellAnimated || cell.state == CellHighlighted))
                wildOverlayMovie_->DrawAtPoint(layout_.cellCentres[reel][row]);
        }
    }
}

void VideoSlotCaldrex2::UpdateSymbolAnimations() {
    // The winning cells' movies play as they are; the wild overlay, and in free spins the award
    // movies, restart.
    if (wildOverlayMovie_) {
        wildOverlayMovie_->ShowFrame(0);
        wildOverlayMovie_->Play(true);
    }
    if (!inFreeSpins_) return;
    for (auto& movie : awardSymbolMovies_) {
        if (!movie) continue;
        movie->ShowFrame(0);
        movie->Play(true);
    }
}

void VideoSlotCaldrex2::DrawSymbolAnimation(int animation, int reel, int row) {
    // In free spins an animated Bonus shows the award it carries.
    if (inFreeSpins_ && animation == T::SymbolBonus && reel >= 0 && reel < T::ReelCount && row >= 0 &&
        row < T::CellRows) {
        const int32_t award = cellAwards_[reel][row];
        VarnixBinkVideo* movie = award >= 0 && award < T::AwardKinds ? awardSymbolMovies_[award].get() : nullptr;
        if (movie) {
            movie->Update();
            movie->DrawAtPoint(layout_.cellCentres[reel][row]);
        }
        return;
    }
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}

// --- sounds --------------------------------------------------------------------------------------------------

void VideoSlotCaldrex2::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) <= 0) return;
    const int sound = std::clamp(featureStopSoundCount_, 0, T::LandingSoundCount - 1);
    if (inFreeSpins_) {
        // Every landing in free spins, the fifth and later repeating the fifth sound.
        PlayOwn(spinTrigSounds_[sound].get(), "Bonus/Caldrex2SpinTrig" + std::to_string(sound + 1) + ".ogg");
        ++featureStopSoundCount_;
        return;
    }
    // The main game's sounds rise only while a trigger is still possible: every reel before this one
    // landed a Bonus, and a played line shows one on each of them.
    if (featureStopSoundCount_ != reel || !IsSymbolOnFullPayline(T::SymbolBonus)) return;
    PlayOwn(bonusTrigSounds_[sound].get(), "Caldrex2BonusTrig" + std::to_string(sound + 1) + ".ogg");
    ++featureStopSoundCount_;
}

std::string VideoSlotCaldrex2::GetSoundName(int type) {
    const std::string sounds = T::SoundFolder;
    switch (type) {
    case SlotSoundIntro:
        return sounds + "Caldrex2Intro.ogg";
    case SlotSoundSpinStart:
        return sounds + "Caldrex2LeverPull.ogg";
    case SlotSoundReelStop:
        return sounds + "Caldrex2ReelStop.ogg";
    case SlotSoundSmallJackpot:
        return sounds + "Caldrex2SmallJack.ogg";
    case SlotSoundLargeJackpot:
        return sounds + "Caldrex2LargeJack.ogg";
    default:
        return std::string();
    }
}

std::string VideoSlotCaldrex2::GetReelSpinLoopName() {
    return std::string(T::SoundFolder) + "Caldrex2Storyboard.ogg";
}

std::string VideoSlotCaldrex2::GetFreeSpinMusicName() {
    return std::string(T::SoundFolder) + "Caldrex2SpinMusic.ogg";
}

std::string VideoSlotCaldrex2::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? std::string(T::SoundFolder) + "Caldrex2Bonus.ogg" : std::string();
}

// The largest win of a sounded line symbol (B, C, E, G) or of the scatter, the first of equal ones;
// a wild line that beats the best so far only marks the win as the wild's. A paid spin's win below 25
// total bets with a wild in it also starts the wild loop.
std::string VideoSlotCaldrex2::GetWinSoundName() {
    int64_t best = -1;
    int choice = -1;
    bool wildBeat = false;
    for (const WinRecord& win : wins_) {
        if (win.symbols.empty()) continue;
        const int s = win.symbols[0];
        if (win.kind == WinKindPayline) {
            if (s == T::SymbolWild && win.amount > best) wildBeat = true;
            if ((s == T::SymbolB || s == T::SymbolC || s == T::SymbolE || s == T::SymbolG) && win.amount > best) {
                best = win.amount;
                choice = s;
            }
        } else if (win.kind == WinKindScatterAnywhere && s == T::SymbolScatter && win.amount > best) {
            best = win.amount;
            choice = s;
        }
    }
    if (best <= 0 || choice < 0) return std::string();
    const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    if (totalBet > 0 && pendingWin_ / totalBet < 25 && !inFreeSpins_ && (wildWin_ || wildBeat)) {
        PlayOwn(wildLoopSample_.get(), "Caldrex2WildLoop.ogg", true);
        wildLoopState_ = 1;
    }
    return std::string(T::SoundFolder) + T::SymbolWinSounds[choice];
}

void VideoSlotCaldrex2::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounterAsOpened;
    options.endSoundOn = true;
    options.freshSamples = true;
    PlayCounterStinger(options, [this](int64_t ratio) {
        const T::CounterTier& tier = ratio >= 100  ? T::CounterTierLarge
                                     : ratio >= 25 ? T::CounterTierSmall
                                                   : T::CounterTierPlain;
        creditCounter_.loopSoundName = std::string(T::SoundFolder) + tier.loop;
        creditCounter_.endSoundName = std::string(T::SoundFolder) + tier.end;
        creditCounter_.loopLength = tier.loopMs;
    });
}

void VideoSlotCaldrex2::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = T::CounterTierPlain.loopMs;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = std::string(T::SoundFolder) + T::CounterTierPlain.end;
    creditCounter_.loopSoundName = std::string(T::SoundFolder) + T::CounterTierPlain.loop;
    wildLoopState_ = 0;
}

void VideoSlotCaldrex2::StopCreditCounterSound() {
    VideoSlotMachine::StopCreditCounterSound();
    wildLoopState_ = 2;
}

void VideoSlotCaldrex2::UpdateCreditCounterSound() {
    VideoSlotMachine::UpdateCreditCounterSound();
    if (wildLoopState_ != 2) return;
    // The wild loop fades out once the counter loop's current pass has ended.
    const double passEnd = (creditCounter_.loopsPlayed + 1) * creditCounter_.loopLength;
    if (static_cast<double>(timeGetTime() - creditCounter_.loopStart) < passEnd) return;
    wildLoopState_ = 0;
    if (wildLoopSample_) wildLoopSample_->FadeOut(static_cast<int>(creditCounter_.fadeOutTime), 100, FadeEndStop);
}
