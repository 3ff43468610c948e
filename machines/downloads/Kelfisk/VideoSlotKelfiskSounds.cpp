// VideoSlotKelfisk: the sound names of the reel game, the machine's own twenty samples and the
// trigger chimes as the reels stop.
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotKelfiskTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotKelfisk::SoundFolder) + name;
}

// One of four numbered takes, drawn at each call.
std::string Take(const std::string& stem) {
    return Sound(stem + std::to_string(1 + (RandomUInt32() & 3)) + ".ogg");
}

} // namespace

// Turns a sample number into a file name below the sound folder. The numbered runs are handled
// first, with files counting from 1: the third clothes sample gives KelfiskClothesAppear3.ogg. A
// number that fits nothing gives an empty name.
std::string VideoSlotKelfisk::OwnSampleFile(int sample) {
    if (sample >= SampleClothesAppearFirst && sample < SampleClothesAppearFirst + 4)
        return "Bonus/KelfiskClothesAppear" + std::to_string(sample - SampleClothesAppearFirst + 1) + ".ogg";
    if (sample >= SamplePressCalcFirst && sample < SamplePressCalcFirst + 6)
        return "Bonus/KelfiskPressCalcButton" + std::to_string(sample - SamplePressCalcFirst + 1) + ".ogg";
    // The trigger chimes run to the end of the sample numbers, bounded by OwnSampleCount.
    // LoadSounds relies on this too when it splits the samples into two loops at
    // SampleBonusTriggerFirst.
    if (sample >= SampleBonusTriggerFirst && sample < OwnSampleCount)
        return "KelfiskBonusTrig" + std::to_string(sample - SampleBonusTriggerFirst + 1) + ".ogg";
    switch (sample) {
    case SampleBonusMusic:
        return "Bonus/KelfiskBonusMusic.ogg";
    case SampleMouseOver:
        return "Bonus/KelfiskMouseOver.ogg";
    case SampleCalculate:
        return "Bonus/KelfiskCalculate.ogg";
    case SampleCalculatorLoop:
        return "Bonus/KelfiskCalculatorLoop.ogg";
    case SampleClothesSpin:
        return "Bonus/KelfiskClothesSpin.ogg";
    case SampleMatchClothes:
        return "Bonus/KelfiskMatchClothes.ogg";
    case SamplePullLever:
        return "Bonus/KelfiskPullLever.ogg";
    default:
        return std::string();
    }
}

void VideoSlotKelfisk::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // The trigger chimes first, then the bonus's sounds in order. Group 0 effects, 1 music.
    auto open = [this](int sample) {
        // Only the two numbered runs and the trigger chimes go to the effects group. All others,
        // including short ones such as the mouse-over and the lever, go to the music group. A
        // sample added in between needs a condition here to become an effect.
        const bool effect = (sample >= SampleClothesAppearFirst && sample < SampleClothesAppearFirst + 4) ||
                            (sample >= SamplePressCalcFirst && sample < SamplePressCalcFirst + 6) ||
                            sample >= SampleBonusTriggerFirst;
        ownSamples_[sample] = std::make_unique<VarnixSample>();
        ownSamples_[sample]->OpenStreamString(Sound(OwnSampleFile(sample)),
                                              effect ? SoundGroupEffects : SoundGroupMusic);
    };
    for (int s = SampleBonusTriggerFirst; s < OwnSampleCount; ++s)
        open(s);
    for (int s = 0; s < SampleBonusTriggerFirst; ++s)
        open(s);
}

// Empties the slots but keeps the array, so PlayOwn, LoopOwn and StopOwn find a null sample
// afterwards and do nothing with it.
void VideoSlotKelfisk::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

// The sample is recorded before the check, so the record shows what the game asked for even when
// no sample is loaded. The number is used directly as an index and must be below OwnSampleCount.
void VideoSlotKelfisk::PlayOwn(int sample) {
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}

void VideoSlotKelfisk::LoopOwn(int sample) {
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->PlayLooped(100);
}

void VideoSlotKelfisk::StopOwn(int sample) {
    if (VarnixSample* s = ownSamples_[sample].get()) s->Stop();
}

void VideoSlotKelfisk::PlayReelStopSound(int reel) {
    // Reels count from 0, so 2 is the third reel and the first that can chime. Free spins have no
    // trigger chimes.
    if (inFreeSpins_ || reel < 2 || reel >= T::ReelCount) return;
    // A chime a reel while reels 3, 4 and 5 show the Logo one after another; the third is the trigger.
    for (int r = 2; r <= reel; ++r)
        if (CountSymbolOnReel(r, T::SymbolLogo, false) <= 0) return;
    PlayOwn(SampleBonusTriggerFirst + reel - 2);
}

std::string VideoSlotKelfisk::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("KelfiskIntro.ogg");
    case 1:
        return Sound("KelfiskLeverPull.ogg");
    case 2:
        return Sound("KelfiskReelStop.ogg");
    case 3:
        return Sound("KelfiskSmallJack.ogg");
    case 4:
        return Sound("KelfiskLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotKelfisk::GetReelSpinLoopName() {
    return Sound("KelfiskStoryboard.ogg");
}

std::string VideoSlotKelfisk::GetWildWinSoundName() {
    return Take("KelfiskWild");
}

std::string VideoSlotKelfisk::GetFeatureSymbolSoundName(int symbol) {
    return IsBonusGameSymbol(symbol) ? Sound("KelfiskBonus.ogg") : std::string();
}

std::string VideoSlotKelfisk::GetWinSoundName() {
    // The filter decides which wins may give the sound: line wins led by a wild or by a symbol
    // from Bowtie to Tapewisp, and scatter wins led by a scatter. Other wins are passed over even
    // if they pay more.
    const WinRecord* best = LargestSoundedWin(wins_, [this](const WinRecord& win) {
        const int s = win.symbols[0];
        if (win.kind == WinKindPayline) return IsWild(s) || (s >= T::SymbolBowtie && s <= T::SymbolTapewisp);
        return win.kind == WinKindScatterAnywhere && IsScatter(s);
    });
    // With no suitable win, or one that pays nothing, the name is empty.
    if (!best || best->amount <= 0) return std::string();
    const int symbol = best->symbols[0];
    switch (symbol) {
    case T::SymbolBoffel:
        // The Boffel's own sound plays once: not a second time through the wild-win flag.
        wildWin_ = 0;
        return Take("KelfiskWild");
    case T::SymbolBowtie:
        return Sound("KelfiskTie.ogg");
    case T::SymbolRobot:
        return Take("KelfiskRobot");
    default:
        // The remaining sounds are named after the symbol table, which also names the symbol's
        // image folder, so renaming an entry there changes both paths.
        return Sound(std::string("Kelfisk") + T::SymbolNames[symbol] + ".ogg");
    }
}

// The engine's reset runs first, so that the machine's own loop length and sound names are set on
// top of it.
void VideoSlotKelfisk::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 405.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("KelfiskStinger.ogg");
    creditCounter_.loopSoundName = Sound("KelfiskCounterLoop.ogg");
}
