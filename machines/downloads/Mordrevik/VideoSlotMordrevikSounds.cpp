// VideoSlotMordrevik: sound names, the machine's own samples, the landing sounds of the feature
// symbols and the win stinger.
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotMordrevikTables;

namespace {

// OwnSoundFile returns names relative to the sound folder, while the Get...Name methods return
// full paths made with this.
std::string MordrevikSoundPath(const std::string& file) {
    return std::string(T::SoundFolder) + file;
}

} // namespace

// The two runs of five are handled first, by offset: SoundExplodeFirst + 2 gives
// MordrevikBuildingExplode3.ogg. The other sounds have a case each, and a number without one gives
// an empty name.
std::string VideoSlotMordrevik::OwnSoundFile(int sound) {
    if (sound >= SoundBonusTrigFirst && sound < SoundBonusTrigFirst + 5)
        return "MordrevikBonusTrig" + std::to_string(sound - SoundBonusTrigFirst + 1) + ".ogg";
    if (sound >= SoundExplodeFirst && sound < SoundExplodeFirst + 5)
        return "Bonus/TripodBonus/MordrevikBuildingExplode" + std::to_string(sound - SoundExplodeFirst + 1) + ".ogg";
    switch (sound) {
    case SoundMarsTrig:
        return "MordrevikMarsTrig.ogg";
    case SoundRedWeedTrig:
        return "MordrevikRedWeedTrig.ogg";
    case SoundBonusMusic:
        return "MordrevikBonusMusic.ogg";
    case SoundMouseOver:
        return "Bonus/MordrevikMouseOver.ogg";
    case SoundLaunchCapsule:
        return "Bonus/MordrevikLaunchCapsule.ogg";
    case SoundRespin:
        return "Bonus/MordrevikRespin.ogg";
    case SoundWeedGrow:
        return "Bonus/MordrevikWeedGrow.ogg";
    case SoundFindShield:
        return "Bonus/TripodBonus/MordrevikFindShield.ogg";
    case SoundFindVirus:
        return "Bonus/TripodBonus/MordrevikFindVirus.ogg";
    case SoundFireLaser:
        return "Bonus/TripodBonus/MordrevikFireLaser.ogg";
    case SoundLoseShield:
        return "Bonus/TripodBonus/MordrevikLoseShield.ogg";
    case SoundShieldLoop:
        return "Bonus/TripodBonus/MordrevikShieldLoop.ogg";
    case SoundTripodDeath:
        return "Bonus/TripodBonus/MordrevikTripodDeath.ogg";
    default:
        return std::string();
    }
}

void VideoSlotMordrevik::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Each number below OwnSoundCount gets a sample, so each needs a name in OwnSoundFile; without
    // one the path would be the bare sound folder. The bonus music goes into the music group, the
    // rest into the effects group.
    for (int s = 0; s < OwnSoundCount; ++s) {
        ownSamples_[s] = std::make_unique<VarnixSample>();
        ownSamples_[s]->OpenStreamString(MordrevikSoundPath(OwnSoundFile(s)),
                                         s == SoundBonusMusic ? SoundGroupMusic : SoundGroupEffects);
    }
}

void VideoSlotMordrevik::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // The emptied slots make PlayOwn, FadeInOwn and FadeOutOwn skip their sample from here on.
    for (auto& sample : ownSamples_)
        sample.reset();
}

// The sound is recorded even when its sample is not there, so the record tells what was asked for,
// not what was heard. The number is used as an index without a check and must lie from 0 to
// OwnSoundCount - 1.
void VideoSlotMordrevik::PlayOwn(int sound, int volume) {
    ownSoundsPlayed_.Record(sound);
    if (VarnixSample* s = ownSamples_[sound].get()) s->Play(volume);
}

// Rises to volume 100 and plays looped, which suits the bonus music and the shield hum. Such a
// sound goes on until FadeOutOwn or a direct Stop ends it.
void VideoSlotMordrevik::FadeInOwn(int sound, int ms) {
    ownSoundsPlayed_.Record(sound);
    if (VarnixSample* s = ownSamples_[sound].get()) s->FadeIn(ms, 100, FadeInPlayLooped);
}

void VideoSlotMordrevik::FadeOutOwn(int sound, int ms) {
    if (VarnixSample* s = ownSamples_[sound].get()) {
        // Fades from the present volume instead of 100, so a sound caught halfway through its
        // fade-in does not jump up first.
        s->FadeOut(ms, s->GetVolume(), FadeEndStop);
        s->SetPositionMs(0);
    }
}

std::string VideoSlotMordrevik::GetSoundName(int type) {
    switch (type) {
    case 0:
        return MordrevikSoundPath("MordrevikIntro.ogg");
    case 1:
        return MordrevikSoundPath("MordrevikLeverPull.ogg");
    case 2:
        return MordrevikSoundPath("MordrevikReelStop.ogg");
    // Types other than the intro, the lever and the reel stop have no sound of this machine's own
    // and give an empty name.
    default:
        return std::string();
    }
}

std::string VideoSlotMordrevik::GetReelSpinLoopName() {
    return MordrevikSoundPath("MordrevikStoryboard.ogg");
}

std::string VideoSlotMordrevik::GetWildWinSoundName() {
    return MordrevikSoundPath("MordrevikWild.ogg");
}

// Covers the bonus, Mars and weed symbols; any other symbol gives an empty name. The wild has its
// own method above.
std::string VideoSlotMordrevik::GetFeatureSymbolSoundName(int symbol) {
    switch (symbol) {
    case T::SymbolBonus:
        return MordrevikSoundPath("MordrevikBonus.ogg");
    case T::SymbolSpecialMars:
        return MordrevikSoundPath("MordrevikSpecialMars.ogg");
    case T::SymbolSpecialWeed:
        return MordrevikSoundPath("MordrevikInGameBonus.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotMordrevik::GetWinSoundName() {
    // The largest line win of Alien, HeatRay, Skeleton, Thessick or the wild, or scatter win; the
    // first of equal ones.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& w) {
        // Reads the first symbol without a check, so each record in wins_ must hold at least one.
        const int32_t s = w.symbols.front();
        if (w.kind == WinKindPayline)
            return s == T::SymbolAlien || s == T::SymbolHeatRay || s == T::SymbolSkeleton || s == T::SymbolThessick ||
                   s == T::SymbolWild;
        return w.kind == WinKindScatterAnywhere && s == T::SymbolScatter;
    });
    // No record passed the filter, or the best one paid nothing: no win sound.
    if (!best || best->amount <= 0) return std::string();
    switch (best->symbols.front()) {
    case T::SymbolAlien:
        return MordrevikSoundPath("MordrevikAlien.ogg");
    case T::SymbolHeatRay:
        return MordrevikSoundPath("MordrevikHeatRay.ogg");
    case T::SymbolScatter:
        return MordrevikSoundPath("MordrevikScatter.ogg");
    case T::SymbolSkeleton:
        return MordrevikSoundPath("MordrevikSkeleton.ogg");
    case T::SymbolThessick:
        // The remainder is 0 to 2, so the file number is 1 to 3: a random 7 leaves 1 and plays
        // MordrevikThessick2.ogg.
        return MordrevikSoundPath("MordrevikThessick" + std::to_string(RandomUInt32() % 3u + 1u) + ".ogg");
    // The filter above lets six symbols through and five have a case, so only the wild arrives
    // here. A symbol added to the filter needs a case of its own, or it would sound as a wild and
    // clear wildWin_. That clearing also means the method is more than a plain getter.
    default:
        // A wild's win sounds the wild itself, once.
        wildWin_ = 0;
        return MordrevikSoundPath("MordrevikWild.ogg");
    }
}

// Reels count from 0, and the counter equals the reel only if each reel before it added one. With
// Bonus on reels 0, 1 and 3 and a full payline, sounds 1 and 2 play; at reel 3 the counter is
// still 2, so the run stays broken. The limit of 5 keeps the number inside the five trigger
// sounds. The weed and Mars sounds are tried only when the Bonus test fails.
void VideoSlotMordrevik::PlayReelStopSound(int reel) {
    // A Bonus run growing from reel 1 along a played line: rising sounds 1, 2, 3...
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 && featureStopSoundCount_ == reel &&
        featureStopSoundCount_ < 5 && IsSymbolOnFullPayline(T::SymbolBonus)) {
        PlayOwn(SoundBonusTrigFirst + featureStopSoundCount_);
        ++featureStopSoundCount_;
    } else if (reel == 0 && CountSymbolOnReel(0, T::SymbolSpecialWeed, false) > 0) {
        PlayOwn(SoundRedWeedTrig);
    } else if (reel == 4 && CountSymbolOnReel(4, T::SymbolSpecialMars, false) > 0) {
        PlayOwn(SoundMarsTrig);
    }
}

void VideoSlotMordrevik::ResetCreditCounter() {
    // The engine's reset runs first so that the values set below are the ones that stand.
    Base::ResetCreditCounter();
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = MordrevikSoundPath("MordrevikStinger.ogg");
    creditCounter_.loopSoundName = MordrevikSoundPath("MordrevikCounterLoop1.ogg");
}

const WinStingerSounds& VideoSlotMordrevik::GetWinStingerSounds() const {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The names and lengths cannot change between calls.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = MordrevikSoundPath("MordrevikLargeJackLoop.ogg");
        s.largeLoopMs = 400.0;
        s.largeEnd = MordrevikSoundPath("MordrevikLargeJackStinger.ogg");
        s.smallLoop = MordrevikSoundPath("MordrevikSmallJackLoop.ogg");
        s.smallLoopMs = 461.0;
        s.smallEnd = MordrevikSoundPath("MordrevikSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(MordrevikSoundPath("MordrevikCounterLoop"), 3);
        s.counterEnds = {MordrevikSoundPath("MordrevikStinger.ogg")};
        s.counterLoopMs = 500.0;
        return s;
    }();
    return sounds;
}
