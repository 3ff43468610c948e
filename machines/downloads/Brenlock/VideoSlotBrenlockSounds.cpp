// VideoSlotBrenlock: the sound names of the engine's cues, the machine's own samples, the landing
// sounds of the Bonus symbol, the win sounds and the credit counter's stingers by the size of the win.
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotBrenlockTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotBrenlock::SoundFolder) + name;
}

} // namespace

std::string VideoSlotBrenlock::OwnSampleFile(int sample) {
    if (sample >= SampleBonusTrigFirst && sample < SampleBonusTrigFirst + T::TriggerSoundCount)
        return "RasbekBonusTrig" + std::to_string(sample - SampleBonusTrigFirst + 1) + ".ogg";
    if (sample >= SampleDrillLoopFirst && sample < SampleDrillLoopFirst + T::DrillLoops)
        return "RasbekDrillBonus/RasbekOilDrillLoop" + std::to_string(sample - SampleDrillLoopFirst + 1) + ".ogg";
    switch (sample) {
    case SampleBonusMusic:
        return "RasbekDrillBonus/RasbekBonusMusic.ogg";
    case SamplePumpLoop:
        return "RasbekDrillBonus/RasbekOilPumpLoop.ogg";
    case SampleOilSpray:
        return "RasbekDrillBonus/RasbekOilSpray.ogg";
    case SampleMouseOver:
        return "RasbekDrillBonus/VuverMouseOver.ogg";
    default:
        return std::string();
    }
}

void VideoSlotBrenlock::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int s = 0; s < OwnSampleCount; ++s) {
        ownSamples_[s] = std::make_unique<VarnixSample>();
        ownSamples_[s]->OpenStreamString(Sound(OwnSampleFile(s)), SoundGroupEffects);
    }
}

void VideoSlotBrenlock::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

void VideoSlotBrenlock::PlayOwn(int sample, int volume) {
    if (atOnce_) return;
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(volume);
}

void VideoSlotBrenlock::LoopOwn(int sample, int volume) {
    if (atOnce_) return;
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->PlayLooped(volume);
}

void VideoSlotBrenlock::StopOwn(int sample) {
    if (VarnixSample* s = ownSamples_[sample].get()) s->Stop();
}

void VideoSlotBrenlock::FadeOutDrillLoops() {
    for (int loop = 0; loop < T::DrillLoops; ++loop)
        if (VarnixSample* s = ownSamples_[SampleDrillLoopFirst + loop].get())
            s->FadeOut(T::DrillFadeMs, -1, FadeEndStop);
}

void VideoSlotBrenlock::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    // Only while every reel so far played it and a played line shows the Bonus symbol on each of them.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) <= 0 || featureStopSoundCount_ != reel ||
        !IsBonusSymbolOnFullPayline(T::SymbolBonus))
        return;
    if (featureStopSoundCount_ < T::TriggerSoundCount) PlayOwn(SampleBonusTrigFirst + featureStopSoundCount_);
    ++featureStopSoundCount_;
}

std::string VideoSlotBrenlock::GetSoundName(int type) {
    const char* cue = EngineSoundCue(type);
    if (type == 2) return Sound("RasbekReelStop" + std::to_string(RandomUInt32() % T::ReelStopSounds + 1) + ".ogg");
    return cue         ? Sound(std::string("Rasbek") + cue + ".ogg")
           : type == 3 ? Sound("RasbekSmallJackLoop.ogg")
           : type == 4 ? Sound("RasbekLargeJackLoop.ogg")
                       : std::string();
}

std::string VideoSlotBrenlock::GetReelSpinLoopName() {
    return Sound("RasbekStoryboard.ogg");
}

std::string VideoSlotBrenlock::GetWildWinSoundName() {
    return Sound("RasbekWild.ogg");
}

std::string VideoSlotBrenlock::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("RasbekBonus.ogg") : std::string();
}

std::string VideoSlotBrenlock::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // Lines led by the Wild or won by one of the eight line symbols, and the scatters anywhere.
    const WinRecord* best = LargestSoundedWin(wins_, [this](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindPayline) return IsWild(s) || (s >= T::SymbolBarrels && s <= T::SymbolTrucker);
        return win.kind == WinKindScatterAnywhere && s == T::SymbolScatter;
    });
    if (!best) return std::string();
    static const char* const Names[T::SymbolCount] = {
        "RasbekOilCans.ogg", "RasbekCash.ogg",      "RasbekGasPump.ogg", "RasbekOilRig.ogg",
        "RasbekOilDerrick.ogg", "RasbekOilPump.ogg", "RasbekSpotOiler.ogg", "RasbekTrucker.ogg",
        "",                  "RasbekScatter.ogg",   "RasbekWild.ogg"};
    const int32_t symbol = best->symbols.front();
    // The Wild's own sound stands for its wild-win sound.
    if (IsWild(symbol)) wildWin_ = 0;
    return Sound(Names[symbol]);
}

const WinStingerSounds& VideoSlotBrenlock::StingerSounds() {
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("RasbekLargeJackLoop.ogg");
        s.largeLoopMs = T::LargeLoopMs;
        s.largeEnd = Sound("RasbekLargeJackStinger.ogg");
        s.smallLoop = Sound("RasbekSmallJackLoop.ogg");
        s.smallLoopMs = T::SmallLoopMs;
        s.smallEnd = Sound("RasbekSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(Sound("RasbekCounterLoop"), T::CounterLoops);
        s.counterEnds = {Sound("RasbekStinger.ogg")};
        s.counterLoopMs = T::CounterLoopMs;
        return s;
    }();
    return sounds;
}

void VideoSlotBrenlock::PlayWinStinger() {
    // The end sound always on; each counter sample a new one opened on its name (free spins, which the
    // machine never has, would count with the engine's own counter).
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounter;
    options.endSoundOn = true;
    options.freshSamples = true;
    PlayCounterStinger(options, [this](int64_t ratio) {
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}
