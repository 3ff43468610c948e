// VideoSlotTalvessin: the sound names of the reel game, the machine's own 22 samples, the bonus
// symbols' anticipation as the reels stop, the win sound, the win stinger's tiers and the wild loop
// that ends with the counter.
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"
#include "platform/Clock.h"

#include <string>

namespace T = VideoSlotTalvessinTables;

namespace {

// Names the machine's sound files and plays its own samples on top of the base slot machine's
// sounds. LoadSounds opens a stream for each own sample through OwnSampleFile, and PlayOwn plays
// them by index until ReleaseSounds drops them. The getters hand file names to the base machine
// for spins, wins and the credit counter. The wild loop is shared between three methods through
// wildLoopState_: GetWinSoundName starts it, StopCreditCounterSound asks for its end and
// UpdateCreditCounterSound fades it out.
std::string Sound(const std::string& name) {
    return std::string(VideoSlotTalvessin::SoundFolder) + name;
}

} // namespace

// Turns a sample index into a path below the sound folder. Groups of consecutive indices map to
// files numbered from 1, so SampleMixFirst + 2 gives TalvessinMix3. An index with no name gives an
// empty string, so a new sample needs an entry here as well as in the enumeration.
std::string VideoSlotTalvessin::OwnSampleFile(int sample) {
    if (sample >= SampleBonusStopFirst && sample < SampleBonusStopFirst + 3)
        return "TalvessinBonusTrig" + std::to_string(sample - SampleBonusStopFirst + 1) + ".ogg";
    if (sample >= SampleCreditsFirst && sample < SampleCreditsFirst + 5)
        return "Bonus/TalvessinCredits" + std::to_string(sample - SampleCreditsFirst + 1) + ".ogg";
    if (sample >= SampleMixFirst && sample < SampleMixFirst + T::MixCount)
        return "Bonus/TalvessinMix" + std::to_string(sample - SampleMixFirst + 1) + ".ogg";
    if (sample >= SampleZapFirst && sample < SampleZapFirst + 3)
        return "TalvessinZap" + std::to_string(sample - SampleZapFirst + 1) + ".ogg";
    switch (sample) {
    case SampleWildLoop:
        return "TalvessinWildLoop.ogg";
    case SampleBonusMusic:
        return "Bonus/TalvessinBonusMusic.ogg";
    case SampleDrip:
        return "Bonus/TalvessinDrip.ogg";
    case SampleExplosion:
        return "Bonus/TalvessinExplosion.ogg";
    case SampleLever:
        return "Bonus/TalvessinLever.ogg";
    case SampleMouseOver:
        return "Bonus/TalvessinMouseOver.ogg";
    case SampleElectricAmbience:
        return "TalvessinElectricAmb.ogg";
    default:
        return std::string();
    }
}

void VideoSlotTalvessin::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // All streams; the bonus music in the music group, the rest effects.
    for (int s = 0; s < OwnSampleCount; ++s) {
        // Assigning a new object frees any earlier sample in the slot, so loading twice does not
        // leak.
        ownSamples_[s] = std::make_unique<VarnixSample>();
        ownSamples_[s]->OpenStreamString(Sound(OwnSampleFile(s)),
                                         s == SampleBonusMusic ? SoundGroupMusic : SoundGroupEffects);
    }
}

void VideoSlotTalvessin::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

void VideoSlotTalvessin::PlayOwn(int sample) {
    // The index is recorded even when the sample is not loaded, so the record tells what was asked
    // for, not what was heard. The index itself is not checked and must be below OwnSampleCount.
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}

bool VideoSlotTalvessin::HoldsBonus(int reel) {
    return CountSymbolOnReel(reel, T::SymbolBonus, false) > 0;
}

void VideoSlotTalvessin::PlayReelStopSound(int reel) {
    // Reel 3 with a Bonus symbol, reel 4 after reel 3 had one, reel 5 after both had one.
    const bool anticipation = (reel == 2 && HoldsBonus(2)) || (reel == 3 && HoldsBonus(2) && HoldsBonus(3)) ||
                              (reel == 4 && HoldsBonus(2) && HoldsBonus(3) && HoldsBonus(4));
    if (!anticipation) return;
    // Reels are counted from 0 here, so reel 2 is the third. Starting from a count of 0, Bonus
    // symbols on the last three reels play Trig1, Trig2 and Trig3 in turn; if the fourth reel has
    // none, the fifth stays silent too. The range test keeps the index inside the three samples.
    if (featureStopSoundCount_ >= 0 && featureStopSoundCount_ < 3)
        PlayOwn(SampleBonusStopFirst + featureStopSoundCount_);
    ++featureStopSoundCount_;
}

std::string VideoSlotTalvessin::GetSoundName(int type) {
    if (type == 3) return Sound("TalvessinSmallJackLoop.ogg");
    if (type == 4) return Sound("TalvessinLargeJackLoop.ogg");
    const char* cue = EngineSoundCue(type);
    // A type without a cue gives an empty name rather than a path with a missing part.
    return cue ? Sound(std::string("Talvessin") + cue + ".ogg") : std::string();
}

std::string VideoSlotTalvessin::GetReelSpinLoopName() {
    return Sound("TalvessinStoryboard.ogg");
}

std::string VideoSlotTalvessin::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("TalvessinBonus.ogg") : std::string();
}

// Picks the sound of the largest win that has one. It is more than a getter: with a wild win it
// also starts the wild loop, so an extra call would start that loop again.
std::string VideoSlotTalvessin::GetWinSoundName() {
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        // Only the first symbol decides, so a win must hold at least one. Line wins of Castle and
        // Igor are not accepted and leave the choice to another win, even a smaller one.
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        return win.kind == WinKindPayline &&
               (s == T::SymbolBrain || s == T::SymbolFrankie || s == T::SymbolMadScientist || s == T::SymbolMouse ||
                s == T::SymbolFly || s == T::SymbolVandegraff);
    });
    // Leaving here also skips the wild loop below, so a wild win without a sounded symbol starts
    // neither.
    if (!best || best->amount <= 0) return std::string();
    std::string name;
    switch (best->symbols.front()) {
    case T::SymbolBrain:
        name = "TalvessinBrain.ogg";
        break;
    case T::SymbolFrankie:
        name = "TalvessinFrankie.ogg";
        break;
    case T::SymbolMadScientist:
        // One of three recordings, numbered 1 to 3, is drawn for each win.
        name = "TalvessinScientist" + std::to_string(RandomUInt32() % 3 + 1) + ".ogg";
        break;
    case T::SymbolMouse:
        name = "TalvessinMouse.ogg";
        break;
    case T::SymbolFly:
        name = "TalvessinFly.ogg";
        break;
    case T::SymbolVandegraff:
        name = "TalvessinVandegraff.ogg";
        break;
    default:
        name = "TalvessinScatter.ogg";
        break;
    }
    if (wildWin_) {
        // The Wild's loop plays until the counter's last pass.
        if (VarnixSample* loop = ownSamples_[SampleWildLoop].get()) loop->PlayLooped(100);
        ownSoundsPlayed_.Record(SampleWildLoop);
        wildLoopState_ = 1;
    }
    return Sound(name);
}

void VideoSlotTalvessin::ResetCreditCounter() {
    // The base reset goes first so that the machine's own values set below are the ones that
    // remain.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = T::CounterLoopMs;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("TalvessinStinger.ogg");
    creditCounter_.loopSoundName = Sound("TalvessinCounterLoop.ogg");
    // Drops a fade still waiting from the last count, so it cannot cut into the next one.
    wildLoopState_ = 0;
}

void VideoSlotTalvessin::StopCreditCounterSound() {
    VideoSlotMachine::StopCreditCounterSound();
    // The loop is not stopped here; state 2 leaves it to UpdateCreditCounterSound to fade it when
    // the current pass ends.
    wildLoopState_ = 2;
}

void VideoSlotTalvessin::UpdateCreditCounterSound() {
    VideoSlotMachine::UpdateCreditCounterSound();
    if (wildLoopState_ != 2) return;
    // The counter loop's running pass is over: the Wild's loop fades with it.
    const double elapsed = static_cast<double>(timeGetTime() - creditCounter_.loopStart);
    // Waits for the end of the pass now running. With passes of 638 ms and 2 already played, the
    // third ends 1914 ms after loopStart: at 1900 ms this returns, at 1914 ms the fade begins. The
    // state is cleared next so that the fade starts once.
    if ((creditCounter_.loopsPlayed + 1) * creditCounter_.loopLength > elapsed) return;
    wildLoopState_ = 0;
    if (VarnixSample* loop = ownSamples_[SampleWildLoop].get())
        loop->FadeOut(static_cast<int>(creditCounter_.fadeOutTime), 100, FadeEndStop);
}

const WinStingerSounds& VideoSlotTalvessin::GetWinStingerSounds() const {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. All machines of this class share it, so it must not depend on the state of one
    // of them.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("TalvessinLargeJackLoop.ogg");
        // Each length belongs to the loop file named beside it; replacing a recording means
        // changing its constant too.
        s.largeLoopMs = T::LargeJackLoopMs;
        s.largeEnd = Sound("TalvessinLargeJackStinger.ogg");
        s.smallLoop = Sound("TalvessinSmallJackLoop.ogg");
        s.smallLoopMs = T::SmallJackLoopMs;
        s.smallEnd = Sound("TalvessinSmallJackStinger.ogg");
        s.counterLoops = {Sound("TalvessinCounterLoop.ogg")};
        s.counterEnds = {Sound("TalvessinStinger.ogg")};
        s.counterLoopMs = T::CounterLoopMs;
        return s;
    }();
    return sounds;
}
