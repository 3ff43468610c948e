// VideoSlotMarloch: the sound names of the reel game, the machine's own 39 samples, the bonus
// anticipation as the reels stop, the win sound and the win stinger's tiers.
#include "machines/downloads/Marloch/VideoSlotMarloch.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotMarlochTables;

// Joins the machine's folder, "Sounds/" and the given name. The name may carry a subfolder of its
// own, so "Bonus/MarlochButton.ogg" ends up under Sounds/Bonus/.
std::string VideoSlotMarloch::SoundFile(const std::string& name) {
    return std::string(FileFolder) + "Sounds/" + name;
}

// Tests the four numbered runs first (3 + 3 + 6 + 18 samples), then the nine single samples in the
// switch. A run finds its file by the offset from its first index, so the indices within a run
// must stay consecutive. For example, SampleFishDropFirst + 17 gives
// "Bonus/MarlochFishDrop18.ogg". An unknown index gives an empty string.
std::string VideoSlotMarloch::OwnSampleFile(int sample) {
    // The order here is the order of the treasure drop samples: offset 0 is the chalice and offset
    // 5 the gems.
    static const char* const Treasures[6] = {"Chalice", "Chest", "Cross", "Crown", "Statue", "Gems"};
    if (sample >= SampleBonusTrigFirst && sample < SampleBonusTrigFirst + 3)
        return "MarlochBonusTrig" + std::to_string(sample - SampleBonusTrigFirst + 1) + ".ogg";
    if (sample >= SampleCongratsFirst && sample < SampleCongratsFirst + 3)
        return "Bonus/MarlochCongrats" + std::to_string(sample - SampleCongratsFirst + 1) + ".ogg";
    if (sample >= SampleTreasureDropFirst && sample < SampleTreasureDropFirst + 6)
        return std::string("Bonus/MarlochDrop") + Treasures[sample - SampleTreasureDropFirst] + ".ogg";
    if (sample >= SampleFishDropFirst && sample < SampleFishDropFirst + 18)
        return "Bonus/MarlochFishDrop" + std::to_string(sample - SampleFishDropFirst + 1) + ".ogg";
    switch (sample) {
    case SampleBonusMusic:
        return "MarlochBonusMusic.ogg";
    case SampleBoatAmbience:
        return "Bonus/MarlochBoatAmb.ogg";
    case SampleOceanAmbience:
        return "Bonus/MarlochOceanAmb.ogg";
    case SampleButton:
        return "Bonus/MarlochButton.ogg";
    case SampleLowerNet:
        return "Bonus/MarlochLowerNet.ogg";
    case SampleMouseOver:
        return "Bonus/MarlochMouseOver.ogg";
    case SampleShipMove:
        return "Bonus/MarlochShipMove.ogg";
    case SampleTreasureReward:
        return "Bonus/MarlochTreasureReward.ogg";
    case SampleWild:
        return "MarlochWild.ogg";
    default:
        return std::string();
    }
}

void VideoSlotMarloch::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // All streams: the music in the music group, the ambience in the ambient group, the rest effects.
    for (int s = 0; s < OwnSampleCount; ++s) {
        const SoundVolumeGroup group = s == SampleBonusMusic ? SoundGroupMusic
                                       : s == SampleBoatAmbience || s == SampleOceanAmbience ? SoundGroupAmbient
                                                                                             : SoundGroupEffects;
        // Assigning a new sample destroys the one already in the slot, so a second load does not
        // leak the first. The name is used unchecked on the next line, so each index below
        // OwnSampleCount needs a name in OwnSampleFile.
        ownSamples_[s] = std::make_unique<VarnixSample>();
        ownSamples_[s]->OpenStreamString(SoundFile(OwnSampleFile(s)), group);
    }
}

// Empties the slots but keeps the array, which is why PlayOwn, LoopOwn and PauseOwn test for null
// before they touch a sample.
void VideoSlotMarloch::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : ownSamples_)
        sample.reset();
}

// The request is recorded before the null test, so ownSoundsPlayed_ also holds sounds asked for
// while no sample was loaded. The index itself is not checked and must lie inside ownSamples_.
void VideoSlotMarloch::PlayOwn(int sample) {
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->Play(100);
}

void VideoSlotMarloch::LoopOwn(int sample) {
    ownSoundsPlayed_.Record(sample);
    if (VarnixSample* s = ownSamples_[sample].get()) s->PlayLooped(100);
}

// Unlike PlayOwn and LoopOwn, this leaves no entry in ownSoundsPlayed_.
void VideoSlotMarloch::PauseOwn(int sample) {
    if (VarnixSample* s = ownSamples_[sample].get()) s->Pause();
}

void VideoSlotMarloch::PlayReelStopSound(int reel) {
    // The bonus's anticipation: reel 1 with the Bonus symbol, then reels 1 and 3, then 1, 3 and 4.
    int sound = -1;
    // Each later reel sounds only if the earlier bonus reels show the symbol too. With Bonus on
    // reel indices 0 and 2, the stops play MarlochBonusTrig1 and then MarlochBonusTrig2; without
    // it on index 0, the stop of index 2 is silent.
    if (reel == T::BonusReels[0] && ShowsSymbol(T::BonusReels[0], T::SymbolBonus))
        sound = 0;
    else if (reel == T::BonusReels[1] && ShowsSymbol(T::BonusReels[0], T::SymbolBonus) &&
             ShowsSymbol(T::BonusReels[1], T::SymbolBonus))
        sound = 1;
    else if (reel == T::BonusReels[2] && CheckBonusGameTrigger())
        sound = 2;
    if (sound >= 0) PlayOwn(SampleBonusTrigFirst + sound);
}

std::string VideoSlotMarloch::GetSoundName(int type) {
    // A type without a cue yields null here, which must not reach the string concatenation; the
    // caller gets an empty name instead.
    const char* cue = EngineSoundCue(type);
    return cue ? SoundFile(std::string("Marloch") + cue + ".ogg") : std::string();
}

std::string VideoSlotMarloch::GetReelSpinLoopName() {
    return SoundFile("MarlochStoryboard.ogg");
}

std::string VideoSlotMarloch::GetWildWinSoundName() {
    return SoundFile("MarlochWild.ogg");
}

std::string VideoSlotMarloch::GetFeatureSymbolSoundName(int symbol) {
    // The first matching test decides, so a symbol that is both a bonus and a free spin symbol
    // would get the bonus sound.
    if (IsBonusGameSymbol(symbol)) return SoundFile("MarlochBonus.ogg");
    if (IsFreeSpinSymbol(symbol)) return std::string();
    if (IsInGameBonusSymbol(symbol)) return SoundFile("MarlochWild.ogg");
    return std::string();
}

// The random draw stands above the free spin test on purpose: even a call that returns an empty
// name uses up one number. Moving it below that test would change which numbers later draws
// receive.
std::string VideoSlotMarloch::GetWinSoundName() {
    // The Captain's call is drawn at every call, whichever win sounds.
    const std::string captain = "MarlochCaptain" + std::to_string(RandomUInt32() % 3 + 1) + ".ogg";
    if (inFreeSpins_) return std::string();
    // An empty name doubles as "this symbol has no win sound". That holds for the Grouper, the
    // Sextant, the Bonus and the Special, and the filter below uses it to pass over their wins.
    auto nameOf = [&captain](int32_t symbol) -> std::string {
        switch (symbol) {
        case T::SymbolCaptain:
            return captain;
        case T::SymbolPelican:
        case T::SymbolPreserver:
        case T::SymbolSeagull:
        case T::SymbolTuna:
        case T::SymbolWhale:
        case T::SymbolSailfish:
        case T::SymbolScatter:
            return std::string("Marloch") + T::SymbolImages[symbol] + ".ogg";
        case T::SymbolWild:
            return "MarlochWild.ogg";
        default:
            return std::string();
        }
    };
    // A scatter-anywhere win qualifies only for the Scatter, and a payline win only for a symbol
    // that nameOf can name. A large Grouper win therefore does not silence a smaller Tuna win.
    // Each record must hold at least one symbol, because front() is read unchecked.
    const WinRecord* best = LargestSoundedWin(wins_, [&nameOf](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        return win.kind == WinKindPayline && s >= 0 && s < T::SymbolCount && !nameOf(s).empty();
    });
    // No qualifying win, or one that pays nothing, gives an empty name and leaves wildWin_ as it
    // was.
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    // The wild's own sound does not follow its win sound.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return SoundFile(nameOf(symbol));
}

const WinStingerSounds& VideoSlotMarloch::GetWinStingerSounds() const {
    // Built once, on the first call, and kept for the rest of the program, so the returned
    // reference stays valid for the caller.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = SoundFile("MarlochLargeJackLoop.ogg");
        s.largeLoopMs = 350.0;
        s.largeEnd = SoundFile("MarlochLargeJackStinger.ogg");
        s.smallLoop = SoundFile("MarlochSmallJackLoop.ogg");
        s.smallLoopMs = 350.0;
        s.smallEnd = SoundFile("MarlochSmallJackStinger.ogg");
        // The base name goes in without number or extension, unlike the complete file names around
        // it.
        s.counterLoops = NumberedSoundNames(SoundFile("MarlochCounterLoop"), 3);
        s.counterEnds = {SoundFile("MarlochStinger.ogg")};
        s.counterLoopMs = 818.0;
        return s;
    }();
    return sounds;
}
