// VideoSlotBrimmock: the sound names of the reel game, the Bonus and shield landing sounds, the win
// sound with the doubling wild's, and the counter stinger.
#include "machines/downloads/Brimmock/VideoSlotBrimmock.h"

#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotBrimmockTables;

std::string VideoSlotBrimmock::GetSoundName(int type) {
    static const char* const names[] = {"BrimmockIntro.ogg", "BrimmockLeverPull.ogg", "BrimmockReelStop.ogg",
                                        "BrimmockSmallJackLoop.ogg", "BrimmockLargeJackLoop.ogg"};
    if (type < 0 || type > 4) return std::string();
    return std::string(SoundFolder) + names[type];
}

std::string VideoSlotBrimmock::GetReelSpinLoopName() {
    return std::string(SoundFolder) + "BrimmockStoryboard.ogg";
}

std::string VideoSlotBrimmock::GetWildWinSoundName() {
    return std::string(SoundFolder) + "BrimmockWild.ogg";
}

std::string VideoSlotBrimmock::GetFreeSpinMusicName() {
    return std::string(SoundFolder) + "Bonus/BrimmockBonusMusic.ogg";
}

std::string VideoSlotBrimmock::GetFeatureSymbolSoundName(int symbol) {
    if (IsBonusGameSymbol(symbol)) return std::string();
    return IsFreeSpinSymbol(symbol) ? std::string(SoundFolder) + "BrimmockBonus.ogg" : std::string();
}

void VideoSlotBrimmock::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    // A Bonus on reel 1 or 3 sounds in turn; on reel 5 only after reels 1 and 3 showed one.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 && (reel < 3 || featureStopSoundCount_ >= reel - 2) &&
        featureStopSoundCount_ < T::BonusTrigSounds) {
        PlayOwn(bonusTrigSounds_[featureStopSoundCount_].get(),
                "BrimmockBonusTrig" + std::to_string(featureStopSoundCount_ + 1) + ".ogg");
        ++featureStopSoundCount_;
        return;
    }
    if (!inFreeSpins_) return;
    if (CountSymbolOnReel(reel, T::SymbolSpecial, false) > 0 && shieldLandCount_ < T::ShieldTrigSounds) {
        PlayOwn(shieldTrigSounds_[shieldLandCount_].get(),
                "Bonus/BrimmockShieldTrig" + std::to_string(shieldLandCount_ + 1) + ".ogg");
        ++shieldLandCount_;
    }
}

std::string VideoSlotBrimmock::GetWinSoundName() {
    // The largest of the sounded wins: the scatter's, a wild line's, and the lines of the five
    // symbols with a sound of their own.
    const WinRecord* best = LargestSoundedWin(wins_, [this](const WinRecord& win) {
        const int s = win.symbols[0];
        if (win.kind == WinKindScatterAnywhere) return IsScatter(s);
        if (win.kind != WinKindPayline) return false;
        return IsWild(s) || s == T::SymbolAresRam || s == T::SymbolDaggers || s == T::SymbolHelmet ||
               s == T::SymbolBust || s == T::SymbolTemple;
    });
    if (!best || best->amount <= 0) return std::string();
    const int symbol = best->kind == WinKindPayline && IsWild(best->symbols[0]) ? T::SymbolWild : best->symbols[0];
    // The wild's own sound plays once: not a second time through the wild-win flag.
    if (symbol == T::SymbolWild || wildDoubled_) wildWin_ = 0;
    std::string name;
    const char* file = T::SymbolWinSounds[symbol];
    if (file && !(symbol == T::SymbolWild && wildDoubled_)) name = std::string(SoundFolder) + file;
    if (wildDoubled_) {
        PlayOwn(wildDoubleSound_.get(), "BrimmockWild2X.ogg");
        wildDoubled_ = 0;
    }
    return name;
}

void VideoSlotBrimmock::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = T::CounterLoopMs;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = std::string(SoundFolder) + "BrimmockStinger.ogg";
    creditCounter_.loopSoundName = std::string(SoundFolder) + "BrimmockCounterLoop.ogg";
}

void VideoSlotBrimmock::PlayWinStinger() {
    // Free spins count with the engine's own counter sound (its samples opened again); a paid spin's
    // win chooses its tier, each counter sample made afresh.
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounter;
    options.endSoundOn = true;
    options.freshSamples = true;
    PlayCounterStinger(options, [this](int64_t ratio) {
        const std::string sounds = SoundFolder;
        if (ratio >= 100) {
            creditCounter_.loopLength = T::LargeJackLoopMs;
            creditCounter_.endSoundName = sounds + "BrimmockLargeJackStinger.ogg";
            creditCounter_.loopSoundName = sounds + "BrimmockLargeJackLoop.ogg";
        } else if (ratio >= 25) {
            creditCounter_.loopLength = T::CounterLoopMs;
            creditCounter_.endSoundName = sounds + "BrimmockSmallJackStinger.ogg";
            creditCounter_.loopSoundName = sounds + "BrimmockSmallJackLoop.ogg";
        } else {
            creditCounter_.loopLength = T::CounterLoopMs;
            creditCounter_.endSoundName = sounds + "BrimmockStinger.ogg";
            creditCounter_.loopSoundName = sounds + "BrimmockCounterLoop.ogg";
        }
    });
}
