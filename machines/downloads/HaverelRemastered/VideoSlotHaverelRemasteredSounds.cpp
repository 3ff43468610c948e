// VideoSlotHaverelRemastered: the sound names of the reel game, the machine's own nineteen samples and
// the chimes of bonus symbols as the reels stop.
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.h"

#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotHaverelRemasteredTables;

namespace {

// Adds the sound folder. OwnSampleFile returns bare file names, so LoadSounds passes them through
// here, while the Get...Name methods already return the full path.
std::string HaverelSound(const std::string& name) {
    return std::string(VideoSlotHaverelRemastered::SoundFolder) + name;
}

// The fruit sounds of the line symbols 0..7 and the scatter.
const char* const WinSoundNames[9] = {"HaverelApple.ogg",      "HaverelKiwi.ogg",       "HaverelLemon.ogg",
                                      "HaverelLime.ogg",       "HaverelMelon.ogg",      "HaverelPineapple.ogg",
                                      "HaverelStrawberry.ogg", "HaverelWatermelon.ogg", "HaverelScatter.ogg"};

} // namespace

// Turns a sample index into its file by range, with files numbered from 1: SampleMouseOverFirst +
// 2 gives HaverelMouseOver3.ogg. The retrigger range runs up to OwnSampleCount, so those samples
// must stay last. An index outside the ranges gives an empty name.
std::string VideoSlotHaverelRemastered::OwnSampleFile(int sample) {
    if (sample >= SampleTriggerFirst && sample < SampleTriggerFirst + 3)
        return "HaverelBonusTrig" + std::to_string(sample - SampleTriggerFirst + 1) + ".ogg";
    if (sample == SampleMusic) return "HaverelBonusMusic.ogg";
    if (sample >= SampleMouseOverFirst && sample < SampleMouseOverFirst + 5)
        return "HaverelMouseOver" + std::to_string(sample - SampleMouseOverFirst + 1) + ".ogg";
    if (sample >= SampleCreditsFirst && sample < SampleCreditsFirst + 5)
        return "HaverelCredits" + std::to_string(sample - SampleCreditsFirst + 1) + ".ogg";
    if (sample >= SampleRetriggerFirst && sample < OwnSampleCount)
        return "HaverelBonusReTrig" + std::to_string(sample - SampleRetriggerFirst + 1) + ".ogg";
    return std::string();
}

void VideoSlotHaverelRemastered::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Group 0 effects, the music in group 1.
    for (int s = 0; s < OwnSampleCount; ++s) {
        ownSamples_[s] = std::make_unique<VarnixSample>();
        ownSamples_[s]->OpenStreamString(HaverelSound(OwnSampleFile(s)),
                                         s == SampleMusic ? SoundGroupMusic : SoundGroupEffects);
    }
}

// Leaves the slots null and not just stopped, which is why the users of ownSamples_ test the
// pointer first.
void VideoSlotHaverelRemastered::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

void VideoSlotHaverelRemastered::PlayOwn(int sample) {
    if (sample < 0 || sample >= OwnSampleCount) return;
    // Recorded before the sample is looked up, so the note is made even when no sample is loaded.
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}

// Reels count from 0 here. The bonus spins and the main game have separate rules, split by
// inFreeSpins_.
void VideoSlotHaverelRemastered::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    const auto shows = [this](int r) { return CountSymbolOnReel(r, T::SymbolBonus, false) > 0; };
    if (inFreeSpins_) {
        // The bonus spins: a chime for each landing, one after another.
        if (!shows(reel)) return;
        // The chime follows the number of reels that have landed a bonus symbol, not the reel's
        // position: landings on reels 0, 2 and 4 play the first, second and third. A reel with two
        // such symbols still counts once.
        if (featureStopSoundCount_ < 5) PlayOwn(SampleRetriggerFirst + featureStopSoundCount_);
        ++featureStopSoundCount_;
        return;
    }
    // Reels 2, 3 and 4 showing the bonus symbol one after another: the third chime is the trigger.
    if (reel < 1 || reel > 3) return;
    // The chain must be unbroken from reel 1. Reel 3 plays the third chime if reels 1, 2 and 3 all
    // show the symbol, and stays silent if reel 2 does not.
    for (int r = 1; r <= reel; ++r)
        if (!shows(r)) return;
    PlayOwn(SampleTriggerFirst + reel - 1);
}

std::string VideoSlotHaverelRemastered::GetSoundName(int type) {
    switch (type) {
    case 0:
        return HaverelSound("HaverelIntro.ogg");
    case 1:
        return HaverelSound("HaverelLeverPull.ogg");
    case 2:
        return HaverelSound("HaverelReelStop.ogg");
    case 3:
        return HaverelSound("HaverelSmallJack.ogg");
    case 4:
        return HaverelSound("HaverelLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotHaverelRemastered::GetReelSpinLoopName() {
    return HaverelSound("HaverelStoryboard.ogg");
}

std::string VideoSlotHaverelRemastered::GetFeatureSymbolSoundName(int symbol) {
    return IsInGameBonusSymbol(symbol) ? HaverelSound("HaverelBonus.ogg") : std::string();
}

// Names the sound of the largest win that has one, or nothing when no such win pays.
std::string VideoSlotHaverelRemastered::GetWinSoundName() {
    const WinRecord* best = LargestSoundedWin(wins_, [this](const WinRecord& win) {
        // Reads the first symbol unchecked, so a win record must carry at least one.
        const int s = win.symbols[0];
        if (win.kind == WinKindPayline) return s >= T::SymbolApple && s <= T::SymbolWatermelon;
        // EvaluateBonusSpin uses this kind for its own records too, so the symbol must be tested
        // as well as the kind.
        return win.kind == WinKindScatterAnywhere && IsScatter(s);
    });
    if (!best || best->amount <= 0) return std::string();
    // Scatters all map to index 8, and paylines pass the filter with symbols 0 to 7, so the index
    // stays inside the nine names.
    const int symbol = IsScatter(best->symbols[0]) ? T::SymbolScatter : best->symbols[0];
    return HaverelSound(WinSoundNames[symbol]);
}

// The engine's reset runs first and the machine's own loop and end sound are laid over it.
// BeginBonusSpins calls the engine's version directly, so these settings are not applied for the
// bonus spins.
void VideoSlotHaverelRemastered::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = T::CounterLoopMs;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = HaverelSound("HaverelStinger.ogg");
    creditCounter_.loopSoundName = HaverelSound("HaverelCounterLoop.ogg");
}
