// VideoSlotVadavudo: the sound names of the reel game, the machine's own 21 samples, the trigger
// sounds as the reels stop, and the win stinger's tiers.
#include "machines/downloads/Vadavudo/VideoSlotVadavudo.h"

#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotVadavudoTables;

namespace {

// Names the machine's sound files, holds its own samples and chooses which sound goes with a reel
// stop or a win. The Get... methods only build paths under the sound folder, with an empty string
// meaning no sound, whereas PlayOwn plays a sample directly and logs it. The samples exist between
// LoadSounds and ReleaseSounds; outside that time PlayOwn still logs but stays silent. Two methods
// also change state: PlayReelStopSound counts the trigger's progress and GetWinSoundName may clear
// wildWin_.
std::string Sound(const std::string& name) {
    return std::string(VideoSlotVadavudo::SoundFolder) + name;
}

// The win sound of each symbol ("Vadavudo" + name + ".ogg"); the Bonus symbol has none.
bool HasWinSound(int32_t symbol) {
    return symbol >= 0 && symbol < T::SymbolCount && symbol != T::SymbolBonus;
}

} // namespace

std::string VideoSlotVadavudo::OwnSampleFile(int sample) {
    if (sample >= SampleBonusTrigFirst && sample < SampleBonusTrigFirst + T::TriggerSoundCount)
        return "VadavudoBonusTrig" + std::to_string(sample - SampleBonusTrigFirst + 1) + ".ogg";
    // The bounce samples share three files: index 6 gives file 1, 8 gives file 3, 9 starts again
    // at 1 and 14 gives (14 - 6) % 3 + 1 = 3.
    if (sample >= SampleBounceFirst && sample < SampleBounceFirst + T::BounceSoundCount)
        return "Bonus/VadavudoBallBounce" + std::to_string((sample - SampleBounceFirst) % 3 + 1) + ".ogg";
    switch (sample) {
    case SampleBonusMusic:
        return "Bonus/VadavudoBonusMusic.ogg";
    case SampleBlockBreak:
        return "Bonus/VadavudoBreakBlock.ogg";
    case SampleKey:
        return "Bonus/VadavudoGetKey.ogg";
    case SampleLoseBall:
        return "Bonus/VadavudoLoseBall.ogg";
    case SampleNewBall:
        return "Bonus/VadavudoNewBall.ogg";
    case SampleTimeUp:
        return "Bonus/VadavudoTimeExpires.ogg";
    case SamplePaddleHit:
        return "Bonus/VadavudoPaddleHit.ogg";
    default:
        return std::string();
    }
}

void VideoSlotVadavudo::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // All streams; the music in the music group, the rest effects.
    for (int s = 0; s < OwnSampleCount; ++s) {
        // The loop runs over every index below OwnSampleCount, so a new sample needs a name in
        // OwnSampleFile too, or it is opened on the bare folder path.
        ownSamples_[s] = std::make_unique<VarnixSample>();
        ownSamples_[s]->OpenStreamString(Sound(OwnSampleFile(s)),
                                         s == SampleBonusMusic ? SoundGroupMusic : SoundGroupEffects);
    }
}

void VideoSlotVadavudo::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

void VideoSlotVadavudo::PlayOwn(int sample) {
    // Logged before the pointer is tested, so the log is the same with or without samples. The
    // index is not checked and must be below OwnSampleCount.
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}

void VideoSlotVadavudo::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    // Only while a played line shows the Bonus symbol on every reel up to this one.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) <= 0 || featureStopSoundCount_ != reel ||
        !IsBonusSymbolOnFullPayline(T::SymbolBonus))
        return;
    // The count equals the reel here, so reel 0 plays the first trigger sound and reel 1 the
    // second. A reel that misses leaves the count behind and silences the later ones; it must be 0
    // again before the next spin's first stop. The limit keeps the index out of the samples after
    // the trigger sounds, where the bonus music comes next.
    if (featureStopSoundCount_ < T::TriggerSoundCount) PlayOwn(SampleBonusTrigFirst + featureStopSoundCount_);
    ++featureStopSoundCount_;
}

std::string VideoSlotVadavudo::GetSoundName(int type) {
    // A type without a cue comes back as null and must not reach the string building.
    const char* cue = EngineSoundCue(type);
    return cue ? Sound(std::string("Vadavudo") + cue + ".ogg") : std::string();
}

std::string VideoSlotVadavudo::GetReelSpinLoopName() {
    return Sound("VadavudoStoryboard.ogg");
}

std::string VideoSlotVadavudo::GetWildWinSoundName() {
    return Sound("VadavudoWild.ogg");
}

std::string VideoSlotVadavudo::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("VadavudoBonus.ogg") : std::string();
}

std::string VideoSlotVadavudo::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // Only scatter wins on the Scatter and line wins on a symbol with a sound compete, so a bonus
    // record cannot choose the sound. Every record needs at least one symbol, as front() is read
    // unchecked.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        return win.kind == WinKindPayline && HasWinSound(s);
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    // The wild's own sound is this one: the engine does not add it again.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return Sound(std::string("Vadavudo") + T::SymbolNames[symbol] + ".ogg");
}

void VideoSlotVadavudo::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Set after the engine's reset so that these values stand. They match the counter tier of
    // GetWinStingerSounds: a 600 ms loop and the same end sound.
    creditCounter_.loopLength = 600.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("VadavudoStinger.ogg");
    creditCounter_.loopSoundName = Sound("VadavudoCounterLoop1.ogg");
}

const WinStingerSounds& VideoSlotVadavudo::GetWinStingerSounds() const {
    // Built on the first call and kept, so the returned reference stays valid and all instances
    // share it; nothing in it may depend on one machine's state. Each length belongs to the loop
    // named beside it, so change the two together.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("VadavudoLargeJackLoop.ogg");
        s.largeLoopMs = 483.0;
        s.largeEnd = Sound("VadavudoLargeJackStinger.ogg");
        s.smallLoop = Sound("VadavudoSmallJackLoop.ogg");
        s.smallLoopMs = 600.0;
        s.smallEnd = Sound("VadavudoSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("VadavudoCounterLoop"), 3);
        s.counterEnds = {Sound("VadavudoStinger.ogg")};
        s.counterLoopMs = 600.0;
        return s;
    }();
    return sounds;
}
