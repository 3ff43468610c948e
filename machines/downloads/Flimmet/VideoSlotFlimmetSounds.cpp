// VideoSlotFlimmet: the sound names, the machine's own samples and the sounds that follow the reels.
#include "machines/downloads/Flimmet/VideoSlotFlimmet.h"

#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotFlimmetTables;

namespace {

// Joins folder, prefix, cue and ".ogg"; the names used with it must match the files' cue words
// exactly.
std::string Sound(const std::string& cue) {
    return std::string(VideoSlotFlimmet::SoundFolder) + VideoSlotFlimmet::SoundPrefix + cue + ".ogg";
}

std::string BonusSound(const std::string& cue) {
    return std::string(VideoSlotFlimmet::SoundFolder) + "Bonus/" + VideoSlotFlimmet::SoundPrefix + cue + ".ogg";
}

std::unique_ptr<VarnixSample> OpenSample(const std::string& path, SoundVolumeGroup group) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(path, group);
    return sample;
}

} // namespace

// A sample that is not loaded, or already released, is passed over silently.
void VideoSlotFlimmet::PlayOwn(VarnixSample* sample, int volume) {
    if (sample) sample->Play(volume);
}

// Every instrument gets several sample objects on the same file, so that a new beat can start on
// one while another still sounds. The beach ambience is opened in the ambient volume group; the
// rest, the music included, goes with the effects.
void VideoSlotFlimmet::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 5; ++n)
        triggerSounds_[n] = OpenSample(Sound("BonusTrig" + std::to_string(n + 1)), SoundGroupEffects);
    ambientSound_ = OpenSample(BonusSound("BeachBonfireAmb"), SoundGroupAmbient);
    for (int i = 0; i < T::InstrumentCount; ++i)
        for (auto& copy : instrumentSamples_[i])
            copy = OpenSample(BonusSound(T::InstrumentSounds[i]), SoundGroupEffects);
    eyeShatterSound_ = OpenSample(BonusSound("EyeShatter"), SoundGroupEffects);
    tikiAppearSound_ = OpenSample(BonusSound("TikiAppear"), SoundGroupEffects);
    for (int n = 0; n < 4; ++n)
        mouseOverSounds_[n] = OpenSample(BonusSound("MouseOver" + std::to_string(n + 1)), SoundGroupEffects);
    bonusMusic_ = OpenSample(BonusSound("BackgroundMusic"), SoundGroupEffects);
    for (int n = 0; n < 5; ++n)
        pickSounds_[n] = OpenSample(BonusSound("Pick" + std::to_string(n + 1)), SoundGroupEffects);
    tikiVoice_ = OpenSample(BonusSound("TikiVoice1"), SoundGroupEffects);
}

// The pointers become null here, which PlayOwn accepts, so a late call to it stays silent.
void VideoSlotFlimmet::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : triggerSounds_)
        s.reset();
    for (auto& instrument : instrumentSamples_)
        for (auto& s : instrument)
            s.reset();
    for (auto& s : mouseOverSounds_)
        s.reset();
    for (auto& s : pickSounds_)
        s.reset();
    for (auto* s : {&ambientSound_, &eyeShatterSound_, &tikiAppearSound_, &bonusMusic_, &tikiVoice_})
        s->reset();
}

// featureStopSoundCount_ must equal the reel's index, which allows no gap. Reel 0 with a bonus
// plays sound 0 and makes the count 1; if reel 1 has none, the count stays 1 and reel 2 no longer
// matches. The count has to be back at 0 before the next spin's first reel stops.
void VideoSlotFlimmet::PlayReelStopSound(int reel) {
    if (inFreeSpins_) return;
    // The trigger sounds climb with each reel that carries a bonus run on along a played line.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 && featureStopSoundCount_ == reel &&
        IsSymbolOnFullPayline(T::SymbolBonus) && featureStopSoundCount_ < 5) {
        // The count is used as the index before it goes up, and the test for less than 5 keeps it
        // within the five samples.
        PlayOwn(triggerSounds_[featureStopSoundCount_].get());
        ++featureStopSoundCount_;
    }
}

// A type outside 0 to 4 gives an empty name.
std::string VideoSlotFlimmet::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("Intro");
    case 1:
        return Sound("LeverPull");
    case 2:
        return Sound("ReelStop");
    case 3:
        return Sound("SmallJack");
    case 4:
        return Sound("LargeJack");
    default:
        return std::string();
    }
}

std::string VideoSlotFlimmet::GetReelSpinLoopName() {
    return Sound("Storyboard");
}

std::string VideoSlotFlimmet::GetWildWinSoundName() {
    return Sound("Wild");
}

std::string VideoSlotFlimmet::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("Bonus") : std::string();
}

// Finds the largest win that has a sound and names its cue, or returns an empty name when there is
// none or it pays nothing. Although it reads like a plain getter, it clears wildWin_ when the wild
// leads, so it has to run before the wild-win cue is decided.
std::string VideoSlotFlimmet::GetWinSoundName() {
    // Line wins of the sounded symbols (a run led by wilds counts as the wild) and the scatters;
    // Flowers, scatters on a line and the bonus line have no sound.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int s = win.symbols[0];
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        if (win.kind != WinKindPayline) return false;
        // The range test also guards the names table below, which is indexed by this symbol.
        return s != T::SymbolFlower && s != T::SymbolScatter && s != T::SymbolBonus && s >= 0 && s <= T::SymbolWild;
    });
    if (!best || best->amount <= 0) return std::string();
    // In symbol order. The two blanks are the flower and the bonus, which the filter never lets
    // through; "Scatter" is reached only by a scatter-anywhere win.
    static const char* const names[T::SymbolCount] = {"Ace",  "BassDrum", "Bongos",  "", "HighDrum", "King",
                                                      "Logo", "Queen",    "Scatter", "", "Wild"};
    const int symbol = best->symbols[0];
    // A wild win sounds once: its own cue, not the wild-win cue as well.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return Sound(names[symbol]);
}

// The base reset runs first so that the machine's own loop and end sounds are set over its values.
void VideoSlotFlimmet::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 375.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("Stinger");
    creditCounter_.loopSoundName = Sound("CounterLoop");
}
