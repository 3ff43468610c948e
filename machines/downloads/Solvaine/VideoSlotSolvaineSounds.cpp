// VideoSlotSolvaine: the sound names of the reel game, the free-spin symbol's landing sounds, the win
// sound and stinger, and the free-spins counter over the reel plate.
#include "machines/downloads/Solvaine/VideoSlotSolvaine.h"

#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/WinSound.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotSolvaineTables;

std::string VideoSlotSolvaine::GetSoundName(int type) {
    switch (type) {
    case 0:
        return std::string(SoundFolder) + "SolvaineIntro.ogg";
    case 1:
        return std::string(SoundFolder) + "SolvaineLeverPull.ogg";
    case 2:
        return std::string(SoundFolder) + "SolvaineReelStop.ogg";
    case 3:
        return std::string(SoundFolder) + "SolvaineSmallJack.ogg";
    case 4:
        return std::string(SoundFolder) + "SolvaineLargeJack.ogg";
    default:
        return std::string();
    }
}

std::string VideoSlotSolvaine::GetReelSpinLoopName() {
    return std::string(SoundFolder) + "SolvaineStoryboard.ogg";
}

std::string VideoSlotSolvaine::GetWildWinSoundName() {
    return std::string(SoundFolder) + "SolvaineWild.ogg";
}

std::string VideoSlotSolvaine::GetFreeSpinMusicName() {
    return std::string(SoundFolder) + "SolvaineBonusMusic.ogg";
}

std::string VideoSlotSolvaine::GetFeatureSymbolSoundName(int symbol) {
    return IsFreeSpinSymbol(symbol) ? std::string(SoundFolder) + "SolvaineBonus.ogg" : std::string();
}

std::string VideoSlotSolvaine::GetWinSoundName() {
    // The largest of the line wins (the wild or a line symbol) and the scatter's win.
    const WinRecord* best = LargestSoundedWin(wins_, [this](const WinRecord& win) {
        const int s = win.symbols[0];
        if (win.kind == WinKindPayline) return IsWild(s) || (s >= T::SymbolKangaroo && s <= T::SymbolHat);
        return win.kind == WinKindScatterAnywhere && IsScatter(s);
    });
    if (!best || best->amount <= 0) return std::string();
    const int symbol = best->symbols[0];
    // The wild's own sound plays once: not a second time through the wild-win flag.
    if (IsWild(symbol)) wildWin_ = 0;
    const char* name = T::SymbolWinSounds[symbol];
    return name ? std::string(SoundFolder) + name : std::string();
}

int VideoSlotSolvaine::TakeLandingSound(int reel) {
    // Reel 1, then reel 3, then reel 5 in turn: each landing of the free-spin symbol takes one of the
    // five landing sounds while the ones before it have played.
    if (reel < 0 || reel >= T::ReelCount || reel != 2 * featureStopSoundCount_) return -1;
    bool shown = false;
    for (int row = 1; row <= T::RowCount; ++row)
        shown = shown || liveReels_[reel].cells[row].symbol == T::SymbolBonus;
    if (!shown) return -1;
    const uint32_t take = RandomUInt32() % static_cast<uint32_t>(T::BonusLandingSounds);
    ++featureStopSoundCount_;
    return static_cast<int>(take);
}

void VideoSlotSolvaine::PlayReelStopSound(int reel) {
    const int take = TakeLandingSound(reel);
    if (take >= 0) PlayOwn(landingSamples_[take].get(), "SolvaineBonusTrig" + std::to_string(take + 1) + ".ogg");
}

void VideoSlotSolvaine::PlayWinStinger() {
    // Free spins count with the engine's own counter sound as opened; a paid spin's win chooses its
    // tier, each counter sample opened afresh.
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounterAsOpened;
    options.endSoundOn = true;
    options.freshSamples = true;
    PlayCounterStinger(options, [this](int64_t ratio) {
        const std::string sounds = SoundFolder;
        if (ratio >= 100) {
            creditCounter_.loopSoundName = sounds + "SolvaineLargeJackLoop.ogg";
            creditCounter_.endSoundName = sounds + "SolvaineLargeJackStinger.ogg";
            creditCounter_.loopLength = T::LargeLoopMs;
        } else if (ratio >= 25) {
            creditCounter_.loopSoundName = sounds + "SolvaineSmallJackLoop.ogg";
            creditCounter_.endSoundName = sounds + "SolvaineSmallJackStinger.ogg";
            creditCounter_.loopLength = T::SmallLoopMs;
        } else {
            const uint32_t loop = RandomUInt32() % static_cast<uint32_t>(T::CounterLoops) + 1;
            creditCounter_.loopSoundName = sounds + "SolvaineCounterLoop" + std::to_string(loop) + ".ogg";
            creditCounter_.endSoundName = sounds + "SolvaineStinger.ogg";
            creditCounter_.loopLength = T::CounterLoopMs;
        }
    });
}

float VideoSlotSolvaine::PlateFade() const {
    return std::clamp(T::PlateFadePerMs * static_cast<float>(GetTimeInState()), 0.0f, 1.0f);
}

void VideoSlotSolvaine::DrawExtraAnimations() {
    if (freeSpinsText_ && (inFreeSpins_ || phase_ == PhaseFreeSpinsTriggered || phase_ == PhaseFreeSpinsEnded)) {
        freeSpinsText_->SetText(std::to_string(freeSpinsLeft_));
        if (phase_ == PhaseFreeSpinsTriggered || phase_ == PhaseFreeSpinsEnded) {
            Varnix2DDrawOptions options;
            options.alpha = phase_ == PhaseFreeSpinsTriggered ? PlateFade() : 1.0f - PlateFade();
            freeSpinsText_->Draw(&options);
        } else {
            freeSpinsText_->Draw(nullptr);
        }
    }
    Base::DrawExtraAnimations();
}
