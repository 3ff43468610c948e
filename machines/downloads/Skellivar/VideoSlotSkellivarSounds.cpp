// VideoSlotSkellivar: the sound names of the reel game, the machine's own 23 samples, the bonus
// trigger sounds as the reels stop, the win sound and the win stinger's tiers.
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"

#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotSkellivarTables;

namespace {

// Maps the machine's sound events to file names and plays its own samples. OwnSampleFile turns a
// sample number into a file below the sound folder, LoadSounds opens one stream per number, and
// PlayOwn plays by that same number, so the numbering ties the three together. The name getters
// return full paths, or an empty string where the machine has no sound for the case. Reel stops
// and win sounds also use shared spin state: featureStopSoundCount_, inFreeSpins_, wins_ and
// wildWin_.
std::string Sound(const std::string& name) {
    return std::string(VideoSlotSkellivar::SoundFolder) + name;
}

} // namespace

// The numbered families are matched by range first, then the single names; an unknown number gives
// an empty string.
std::string VideoSlotSkellivar::OwnSampleFile(int sample) {
    if (sample >= SampleBonusTrigFirst && sample < SampleBonusTrigFirst + 3)
        return "SKVBonusTrig" + std::to_string(sample - SampleBonusTrigFirst + 1) + ".ogg";
    // The offset is the zero-based multiplier PickCell passes: value 2 gives SKVScatter3Ear.ogg.
    if (sample >= SampleEarFirst && sample < SampleEarFirst + 5)
        return "SKVScatter" + std::to_string(sample - SampleEarFirst + 1) + "Ear.ogg";
    if (sample >= SamplePopFirst && sample < SamplePopFirst + 5)
        return "Bonus/SKVPop" + std::to_string(sample - SamplePopFirst + 1) + ".ogg";
    switch (sample) {
    case SampleBonusMusic:
        return "Bonus/SKVBonusMusic.ogg";
    case SampleCloseDoor:
        return "Bonus/SKVCloseDoor.ogg";
    case SampleCornPayMusic:
        return "Bonus/SKVCornPayMusic.ogg";
    case SampleCropDuster:
        return "Bonus/SKVCropDuster.ogg";
    case SampleDoorOpen:
        return "Bonus/SKVDoorOpen.ogg";
    case SampleFertilizer:
        return "Bonus/SKVFertilizer.ogg";
    case SampleLove:
        return "Bonus/SKVLove.ogg";
    case SampleMouseOver:
        return "Bonus/SKVMouseOver.ogg";
    case SampleRain:
        return "Bonus/SKVRain.ogg";
    case Sample2XStalk:
        return "Bonus/SKV2XStalk.ogg";
    default:
        return std::string();
    }
}

void VideoSlotSkellivar::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // All streams; the two pieces of music in the music group, the rest effects.
    for (int s = 0; s < OwnSampleCount; ++s) {
        ownSamples_[s] = std::make_unique<VarnixSample>();
        // Every number below OwnSampleCount needs a name in OwnSampleFile, or the bare folder path
        // would be opened here.
        ownSamples_[s]->OpenStreamString(Sound(OwnSampleFile(s)), s == SampleBonusMusic || s == SampleCornPayMusic
                                                                      ? SoundGroupMusic
                                                                      : SoundGroupEffects);
    }
}

// Leaves null pointers behind, which PlayOwn tolerates.
void VideoSlotSkellivar::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

void VideoSlotSkellivar::PlayOwn(int sample) {
    if (sample < 0 || sample >= OwnSampleCount) return;
    // Recorded before the null check, so the log also holds sounds asked for while no sample is
    // loaded. Numbers out of range are not recorded.
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}

// featureStopSoundCount_ must be 0 when a spin starts and the reels must stop from left to right.
void VideoSlotSkellivar::PlayReelStopSound(int reel) {
    // A BonusFarmer landing while a played line still shows one on every reel so far.
    if (inFreeSpins_ || reel < 0 || reel >= T::ReelCount) return;
    if (CountSymbolOnReel(reel, T::SymbolBonusFarmer, false) <= 0) return;
    // The count equals the reel only if every earlier reel counted too. If reel 0 counts and reel
    // 1 does not, it stays at 1, and reel 2 is silent.
    if (featureStopSoundCount_ != reel || !IsSymbolOnFullPayline(T::SymbolBonusFarmer)) return;
    // There are three trigger sounds, for counts 0 to 2; a fourth or fifth reel is still counted
    // but plays nothing here.
    if (featureStopSoundCount_ < 3) PlayOwn(SampleBonusTrigFirst + featureStopSoundCount_);
    ++featureStopSoundCount_;
}

std::string VideoSlotSkellivar::GetSoundName(int type) {
    // A null cue means the type has no sound, and building a string from it would be undefined.
    const char* cue = EngineSoundCue(type);
    return cue ? Sound(std::string("SKV") + cue + ".ogg") : std::string();
}

std::string VideoSlotSkellivar::GetReelSpinLoopName() {
    return Sound("SKVStoryboard.ogg");
}

std::string VideoSlotSkellivar::GetWildWinSoundName() {
    return Sound("SKVWild.ogg");
}

std::string VideoSlotSkellivar::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonusFarmer) return Sound("SKVBonus.ogg");
    if (symbol == T::SymbolScatter) return Sound("SKVScatter.ogg");
    return std::string();
}

// Not a pure getter: choosing the wild's sound also clears wildWin_.
std::string VideoSlotSkellivar::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        // Line wins alone qualify, and the barn is not in the list below, so a larger barn or
        // scatter win leaves the sound to another line. The kind is tested first because front()
        // needs a record with at least one symbol.
        if (win.kind != WinKindPayline) return false;
        const int32_t s = win.symbols.front();
        return s == T::SymbolCombine || s == T::SymbolCornEar || s == T::SymbolCornKernel || s == T::SymbolCornWagon ||
               s == T::SymbolScarecrow || s == T::SymbolTractor || s == T::SymbolWild;
    });
    if (!best) return std::string();
    const int32_t symbol = best->symbols.front();
    if (symbol == T::SymbolWild) {
        // GetWildWinSoundName returns this same file, so the flag is dropped once the wild has
        // been chosen here.
        wildWin_ = 0;
        return Sound("SKVWild.ogg");
    }
    // Indexed by the Symbol value, so the order must follow the enum. The nulls stand at 0, 5, 7
    // and 9: farmer, barn, scatter and the wild handled above.
    static const char* const Names[T::SymbolCount] = {nullptr, "SKVCombine.ogg",   "SKVCornEar.ogg",   "SKVCornKernel.ogg",
                                                      "SKVCornWagon.ogg", nullptr,   "SKVScarecrow.ogg", nullptr,
                                                      "SKVTractor.ogg", nullptr};
    return Names[symbol] ? Sound(Names[symbol]) : std::string();
}

void VideoSlotSkellivar::ResetCreditCounter() {
    // The base reset runs first so that the machine's own values below are the ones that remain.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("SKVStinger.ogg");
    creditCounter_.loopSoundName = Sound("SKVCounterLoop1.ogg");
}

const WinStingerSounds& VideoSlotSkellivar::GetWinStingerSounds() const {
    // Built once on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("SKVLargeJackLoop.ogg");
        s.largeLoopMs = 431.0;
        s.largeEnd = Sound("SKVLargeJackStinger.ogg");
        s.smallLoop = Sound("SKVSmallJackLoop.ogg");
        s.smallLoopMs = 588.0;
        s.smallEnd = Sound("SKVSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("SKVCounterLoop"), 3);
        s.counterEnds = {Sound("SKVStinger.ogg")};
        // Matches the loopLength set in ResetCreditCounter, whose loop comes from the same
        // SKVCounterLoop names; change the two together.
        s.counterLoopMs = 500.0;
        return s;
    }();
    return sounds;
}
