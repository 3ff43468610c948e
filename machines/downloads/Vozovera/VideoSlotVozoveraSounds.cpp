// VideoSlotVozovera: the sound names of the reel game, the landing chimes and the counter stinger.
#include "machines/downloads/Vozovera/VideoSlotVozovera.h"

#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotVozoveraTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotVozovera::SoundFolder) + name;
}

} // namespace

void VideoSlotVozovera::PlayMachineSound(int index) {
    // An index outside 0..MachineSoundCount - 1 is dropped before it can reach the play record or
    // the sample array.
    if (index < 0 || index >= MachineSoundCount) return;
    machineSoundsPlayed_.Record(index);
    // The slot may hold no sample. The play has been recorded by then, so the record counts
    // requests and not only sounds that were heard.
    if (VarnixSample* s = machineSounds_[index].get()) s->Play(100);
}

void VideoSlotVozovera::PlayReelStopSound(int reel) {
    if (inFreeSpins_) {
        // Free spins use the fixed sound 6 and leave featureStopSoundCount_ alone, so the chime
        // sequence of the base game does not move here.
        if (CountSymbolOnReel(reel, T::SymbolGroupOfPumpkins, false) > 0) PlayMachineSound(6);
        return;
    }
    // The n-th Scatter reel chimes the n-th chime; reel 4 only after one Scatter reel, reel 5 after two.
    if (CountSymbolOnReel(reel, T::SymbolScatter, false) < 1) return;
    // Reels count from 0 here. Reel 3 needs a count of 1 and reel 4 a count of 2, so a late reel
    // stays silent once three Scatter reels are out of reach: with one chime so far, a Scatter on
    // reel 4 would only be the second.
    if (reel >= 3 && featureStopSoundCount_ < reel - 2) return;
    // Keeps the chimes to indexes 0..4, apart from index 6, which the pumpkins use.
    if (featureStopSoundCount_ >= 5) return;
    // The count is used before it is raised, so the first Scatter reel plays index 0 and the
    // second index 1, whichever reels they are.
    PlayMachineSound(featureStopSoundCount_);
    ++featureStopSoundCount_;
}

std::string VideoSlotVozovera::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("VozoveraIntro.ogg");
    case 1:
        return Sound("VozoveraLeverPull.ogg");
    case 2:
        return Sound("VozoveraReelStop.ogg");
    case 3:
        return Sound("VozoveraSmallJackLoop.ogg");
    case 4:
        return Sound("VozoveraLargeJackLoop.ogg");
    // A type without a sound of its own gives an empty name, not a bare folder path.
    default:
        return std::string();
    }
}

std::string VideoSlotVozovera::GetReelSpinLoopName() {
    return Sound("VozoveraStoryboard.ogg");
}

std::string VideoSlotVozovera::GetWildWinSoundName() {
    return Sound("VozoveraWild.ogg");
}

std::string VideoSlotVozovera::GetFreeSpinMusicName() {
    return Sound("PickemBonus/VozoveraSpinMusic.ogg");
}

std::string VideoSlotVozovera::GetFeatureSymbolSoundName(int) {
    // The symbol passed in plays no part: the name depends on the feature under way, and outside
    // these two states it is empty.
    return inGameBonusKind_ == KindChoicePopUp || phase_ == PhaseFreeSpinsTriggered ? Sound("VozoveraScatter.ogg")
                                                                                     : std::string();
}

std::string VideoSlotVozovera::GetWinSoundName() {
    // Crows and Graveyards have no win sound.
    const WinRecord* best = LargestSoundedWin(wins_, [this](const WinRecord& win) {
        // Only the first symbol of a record is looked at, both in this filter and in the switch
        // below. A symbol added to one needs its place in the other, or it ends in the default
        // case.
        const int s = win.symbols[0];
        if (win.kind == WinKindPayline)
            return IsWild(s) || s == T::SymbolBag || s == T::SymbolBlackcat || s == T::SymbolGhost ||
                   s == T::SymbolHand || s == T::SymbolSpookyHouse || s == T::SymbolWitch;
        return win.kind == WinKindScatterAnywhere && IsScatter(s);
    });
    // Covers both no eligible win and a best win that pays nothing.
    if (!best || best->amount <= 0) return std::string();
    switch (best->symbols[0]) {
    case T::SymbolBag:
        return Sound("VozoveraBag.ogg");
    case T::SymbolBlackcat:
        return Sound("VozoveraBlackCat.ogg");
    case T::SymbolGhost:
        return Sound("VozoveraGhost.ogg");
    case T::SymbolHand:
        return Sound("VozoveraHand.ogg");
    case T::SymbolSpookyHouse:
        return Sound("VozoveraSpookyHouse.ogg");
    case T::SymbolWitch:
        return Sound("VozoveraWitch.ogg");
    case T::SymbolWild:
        // The Wild's own sound plays once: not a second time through the wild-win flag.
        wildWin_ = 0;
        return Sound("VozoveraWild.ogg");
    // Meant for the scatter-anywhere wins that the filter lets through; they have no case of their
    // own.
    default:
        return Sound("VozoveraScatter.ogg");
    }
}

void VideoSlotVozovera::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounterAsOpened;
    options.endSoundOn = true;
    options.freshSamples = true;
    // The tier by the win in total bets; no draw of the generator.
    PlayCounterStinger(options, [this](int64_t ratio) {
        // The highest tier is tested first, so each later test only sees smaller ratios. A win of
        // 60 total bets fails here, passes the test for 25 and takes the small jack pair; exactly
        // 100 takes the large one.
        if (ratio >= 100) {
            creditCounter_.endSoundName = Sound("VozoveraLargeJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("VozoveraLargeJackLoop.ogg");
            creditCounter_.loopLength = 300.0;
        } else if (ratio >= 25) {
            creditCounter_.endSoundName = Sound("VozoveraSmallJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("VozoveraSmallJackLoop.ogg");
            creditCounter_.loopLength = 500.0;
        } else {
            creditCounter_.endSoundName = Sound("VozoveraStinger.ogg");
            creditCounter_.loopSoundName = Sound("VozoveraCounterLoop.ogg");
            creditCounter_.loopLength = 375.0;
        }
    });
}

void VideoSlotVozovera::ResetCreditCounter() {
    // The base reset goes first so that the values set below are the ones that stay. The names are
    // those of the lowest tier in PlayWinStinger, which replaces them, and the loop length, when a
    // tier is chosen.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 333.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("VozoveraStinger.ogg");
    creditCounter_.loopSoundName = Sound("VozoveraCounterLoop.ogg");
}
