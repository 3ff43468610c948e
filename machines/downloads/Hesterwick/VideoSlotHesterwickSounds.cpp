// VideoSlotHesterwick: the sound names the engine asks for, the letter cues and the machine's own
// samples.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <memory>
#include <string>

namespace T = VideoSlotHesterwickTables;

namespace {

struct SampleFile {
    const char* cue;
    SoundVolumeGroup group;
};
// The order is the sample index. PlayReelStopSound adds the reel to TriggerSampleFirst and
// StartInGameBonus adds it to MatchSampleFirst, so each group of five has to stay in the order B,
// I, N, G, O.
constexpr SampleFile SampleFiles[VideoSlotHesterwick::MachineSampleCount] = {
    {"BTrig.ogg", SoundGroupEffects},
    {"ITrig.ogg", SoundGroupEffects},
    {"NTrig.ogg", SoundGroupEffects},
    {"GTrig.ogg", SoundGroupEffects},
    {"OTrig.ogg", SoundGroupEffects},
    {"BMatch.ogg", SoundGroupEffects},
    {"IMatch.ogg", SoundGroupEffects},
    {"NMatch.ogg", SoundGroupEffects},
    {"GMatch.ogg", SoundGroupEffects},
    {"OMatch.ogg", SoundGroupEffects},
    {"Bonus/2X.ogg", SoundGroupEffects},
    {"Bonus/BonusMusic.ogg", SoundGroupMusic},
    {"Bonus/MouseOver.ogg", SoundGroupEffects},
    {"Bonus/NumbersPopIn1.ogg", SoundGroupEffects},
    {"Bonus/NumbersPopIn2.ogg", SoundGroupEffects},
    {"Bonus/NumbersPopIn3.ogg", SoundGroupEffects},
    {"Bonus/NumbersPopIn4.ogg", SoundGroupEffects},
    {"Bonus/NumbersPopIn5.ogg", SoundGroupEffects},
    {"Bonus/Randomize.ogg", SoundGroupEffects},
    {"Bonus/Slide.ogg", SoundGroupEffects},
    {"Bonus/Stop.ogg", SoundGroupEffects},
    {"Bonus/Bingo1.ogg", SoundGroupEffects},
    {"Bonus/Bingo2.ogg", SoundGroupEffects},
    {"Bonus/Bingo3.ogg", SoundGroupEffects},
};

// The line wins' symbol sounds, by symbol 3..6.
const char* const FruitWinSounds[4] = {"Cherries.ogg", "DollarSign.ogg", "Melon.ogg", "Plum.ogg"};

} // namespace

std::string VideoSlotHesterwick::SoundPath(const std::string& cue) {
    // A cue in the bonus folder keeps its folder in front of the prefix: "Bonus/HW2X.ogg".
    const size_t slash = cue.rfind('/');
    // A cue without a folder gets the prefix straight in front: "Wild.ogg" becomes the sound
    // folder, the prefix and "Wild.ogg".
    if (slash == std::string::npos) return std::string(SoundFolder) + SoundPrefix + cue;
    return std::string(SoundFolder) + cue.substr(0, slash + 1) + SoundPrefix + cue.substr(slash + 1);
}

// Opens the machine's own samples after the engine's, one for each row of SampleFiles and under
// the same index.
void VideoSlotHesterwick::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int i = 0; i < MachineSampleCount; ++i) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(SoundPath(SampleFiles[i].cue), SampleFiles[i].group);
        machineSamples_[i] = std::move(sample);
    }
}

void VideoSlotHesterwick::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : machineSamples_)
        sample.reset();
}

void VideoSlotHesterwick::PlayMachineSample(int index) {
    // An index out of range or a sample that isn't loaded is silently passed over, so callers
    // needn't check.
    if (index >= 0 && index < MachineSampleCount && machineSamples_[index]) machineSamples_[index]->Play(100);
}

void VideoSlotHesterwick::PlayReelStopSound(int reel) {
    // The reel is taken from reelDueToStop_ and not from the argument. A reel without its letter
    // gets no cue here, and a value out of range is refused by ReelShowsLetter.
    const int stopping = reelDueToStop_;
    (void)reel;
    if (ReelShowsLetter(stopping)) PlayMachineSample(TriggerSampleFirst + stopping);
}

std::string VideoSlotHesterwick::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return SoundPath("Intro.ogg");
    case SlotSoundSpinStart:
        return SoundPath("LeverPull.ogg");
    case SlotSoundReelStop:
        return SoundPath("ReelStop.ogg");
    default:
        // An empty name stands for a sound this machine doesn't have.
        return std::string();
    }
}

std::string VideoSlotHesterwick::GetReelSpinLoopName() {
    return SoundPath("Storyboard.ogg");
}

std::string VideoSlotHesterwick::GetWildWinSoundName() {
    return SoundPath("Wild.ogg");
}

std::string VideoSlotHesterwick::GetFeatureSymbolSoundName(int symbol) {
    return T::IsLetter(symbol) ? SoundPath("Bonus.ogg") : std::string();
}

// Picks the sound of the largest win that has one. Bar wins have none: their first symbol is a
// bar, which the filter turns down, so a smaller fruit, wild or scatter win can give the sound
// instead. The call isn't free of effects, as it may clear wildWin_.
std::string VideoSlotHesterwick::GetWinSoundName() {
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t symbol = win.symbols[0];
        if (win.kind == WinKindPayline)
            return (symbol >= T::SymbolCherries && symbol <= T::SymbolPlum) || symbol == T::SymbolWild;
        return win.kind == WinKindScatterAnywhere && symbol == T::SymbolScatter;
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols[0];
    if (symbol == T::SymbolWild) {
        // The wild's own sound: the wild-win sound is not played a second time.
        wildWin_ = 0;
        return SoundPath("Wild.ogg");
    }
    if (symbol == T::SymbolScatter) return SoundPath("Scatter.ogg");
    // The filter leaves only symbols 3 to 6 at this point, so the index stays within 0 to 3: Melon
    // is 5 and gives entry 2.
    return SoundPath(FruitWinSounds[symbol - T::SymbolCherries]);
}

void VideoSlotHesterwick::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Set after the base class's reset, so that the machine's own values stand. They equal the
    // lowest tier of PlayWinStinger.
    creditCounter_.loopLength = 526.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = SoundPath("Stinger.ogg");
    creditCounter_.loopSoundName = SoundPath("CounterLoop1.ogg");
}

void VideoSlotHesterwick::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsChooseTier; // the machine has no free spins
    options.freshSamples = true;
    // Chooses the counter's loop and closing sound by the size of the win. The tests run from the
    // top down and the first that fits counts: a ratio of 17 fails "over 19" and passes "over 14",
    // so it takes CounterLoop4 with the normal stinger.
    PlayCounterStinger(options, [this](int64_t ratio) {
        const char* end = "Stinger.ogg";
        const char* loop = "CounterLoop1.ogg";
        double period = 526.0;
        // From 100 on the large jackpot sounds play, from 25 to 99 the small ones. Their loops
        // have other lengths, so the period must change along with the file.
        if (ratio > 99) {
            end = "LargeJackStinger.ogg";
            loop = "LargeJackLoop.ogg";
            period = 461.0;
        } else if (ratio > 24) {
            end = "SmallJackStinger.ogg";
            loop = "SmallJackLoop.ogg";
            period = 431.0;
        } else if (ratio > 19) {
            loop = "CounterLoop5.ogg";
        } else if (ratio > 14) {
            loop = "CounterLoop4.ogg";
        } else if (ratio >= 10) {
            loop = "CounterLoop3.ogg";
        } else if (ratio >= 5) {
            loop = "CounterLoop2.ogg";
        }
        // Written into the counter only here, after the tier is settled, so the names and the loop
        // length always belong together.
        creditCounter_.endSoundName = SoundPath(end);
        creditCounter_.loopSoundName = SoundPath(loop);
        creditCounter_.loopLength = period;
    });
}
