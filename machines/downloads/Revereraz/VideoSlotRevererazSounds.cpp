// VideoSlotRevereraz: the sound names of the reel game, the machine's own samples, the anticipation
// as the reels stop, the win sound and the win stinger's tiers.
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotRevererazTables;

// Takes a path below the sound folder, with its extension. The names in the win sound table
// already end in .ogg, while those in the scare table do not, so LoadSounds adds the ending there.
std::string VideoSlotRevereraz::SoundFile(const std::string& name) {
    return std::string(SoundFolder) + name;
}

// An empty slot stays silent, so this may be called before LoadSounds and after ReleaseSounds.
void VideoSlotRevereraz::PlaySample(VarnixSample* sample) {
    if (sample) sample->Play(100);
}

void VideoSlotRevereraz::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Puts a new sample in the slot, which frees one left there by an earlier load. With an empty
    // file name the slot still gets a sample object, only with no stream opened on it, so its
    // pointer is not null.
    auto open = [](std::unique_ptr<VarnixSample>& sample, const std::string& file, SoundVolumeGroup group) {
        sample = std::make_unique<VarnixSample>();
        if (!file.empty()) sample->OpenStreamString(SoundFile(file), group);
    };
    for (int n = 0; n < 3; ++n) {
        open(houseBonusTriggerSounds_[n], "RevererazHouseBonusTrig" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
        open(ghostSounds_[n], "RevererazReelGhost" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    }
    for (int n = 0; n < 2; ++n)
        open(freeSpinTriggerSounds_[n], "RevererazInGameBonusTrig" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    open(bonusMusic_, "Bonus/RevererazBonusMusic.ogg", SoundGroupMusic);
    for (int n = 0; n < 5; ++n)
        open(pickSounds_[n], "Bonus/RevererazBonusPick" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    // The empty slots of a floor get a sample with no file.
    for (int f = 0; f < T::FloorCount; ++f)
        for (int o = 0; o < T::ObjectSlots; ++o)
            open(scareSounds_[f][o],
                 T::ScareSounds[f][o] ? std::string("Bonus/") + T::FloorFolders[f] + "/" + T::ScareSounds[f][o] + ".ogg"
                                      : std::string(),
                 SoundGroupEffects);
    for (int n = 0; n < 6; ++n)
        open(whistleSounds_[n], "Bonus/DudeReactions/DudeWhistle" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    open(windAmbience_, "Bonus/WindAmb.ogg", SoundGroupEffects);
    open(wolfHowl_, "Bonus/WolfHowl.ogg", SoundGroupEffects);
    // These two get no file here; a stream has to be opened on them before they have anything to
    // play.
    open(teenIdleLoop_, std::string(), SoundGroupEffects);
    open(reactionSample_, std::string(), SoundGroupEffects);
}

void VideoSlotRevereraz::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto* group : {&houseBonusTriggerSounds_, &ghostSounds_})
        for (auto& s : *group)
            s.reset();
    for (auto& s : freeSpinTriggerSounds_)
        s.reset();
    for (auto& s : pickSounds_)
        s.reset();
    for (auto& s : whistleSounds_)
        s.reset();
    for (auto& floor : scareSounds_)
        for (auto& s : floor)
            s.reset();
    for (auto* s : {&bonusMusic_, &windAmbience_, &wolfHowl_, &teenIdleLoop_, &reactionSample_})
        s->reset();
}

// Reels count from 0. The two checks are independent, so a first reel that shows both a Bonus
// symbol and a gravestone starts both sounds and records both.
void VideoSlotRevereraz::PlayReelStopSound(int reel) {
    auto shows = [this](int r, int symbol) { return CountSymbolOnReel(r, symbol, false) > 0; };
    // The house's anticipation: reel 1, 3, 5 each showing the Bonus symbol with every such reel before it.
    if (reel % 2 == 0 && reel < T::ReelCount) {
        // The earlier reels are looked at again at each stop. For reel 4 the loop checks reels 0,
        // 2 and 4; if all show the symbol, sample 2 plays and 3 is recorded.
        bool all = true;
        for (int r = 0; r <= reel; r += 2)
            all = all && shows(r, T::SymbolBonus);
        if (all) {
            PlaySample(houseBonusTriggerSounds_[reel / 2].get());
            anticipationPlayed_.push_back(1 + reel / 2);
        }
    }
    // The free spins': reel 1, then reel 5 with reel 1.
    if (reel == 0 || reel == 4) {
        bool all = true;
        for (int r = 0; r <= reel; r += 4)
            all = all && shows(r, T::SymbolGravestone);
        if (all) {
            PlaySample(freeSpinTriggerSounds_[reel / 4].get());
            // Gives 11 for the first reel and 12 for the last, apart from the house's 1 to 3, so
            // one list can hold both kinds.
            anticipationPlayed_.push_back(11 + reel / 4);
        }
    }
}

std::string VideoSlotRevereraz::GetSoundName(int type) {
    switch (type) {
    case 0:
        return SoundFile("RevererazIntro.ogg");
    case 1:
        return SoundFile("RevererazLeverPull.ogg");
    // The remainder of the unsigned draw is 0 to 4, so the file number is 1 to 5.
    case 2:
        // A new take at every reel stop.
        return SoundFile("RevererazReelStop" + std::to_string(RandomUInt32() % 5 + 1) + ".ogg");
    default:
        // The machine plays its own stingers.
        return std::string();
    }
}

std::string VideoSlotRevereraz::GetReelSpinLoopName() {
    return SoundFile("RevererazStoryboard.ogg");
}

std::string VideoSlotRevereraz::GetWildWinSoundName() {
    return SoundFile("RevererazWild.ogg");
}

std::string VideoSlotRevereraz::GetFreeSpinMusicName() {
    return SoundFile("RevererazSpinMusic.ogg");
}

std::string VideoSlotRevereraz::GetFeatureSymbolSoundName(int symbol) {
    if (IsBonusGameSymbol(symbol) || IsFreeSpinSymbol(symbol)) return SoundFile("RevererazHouseBonus.ogg");
    return std::string();
}

std::string VideoSlotRevereraz::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        // A scatter record counts only for the Scatter symbol itself; one for another symbol is
        // passed over. Records of both kinds need at least one symbol, as front() on an empty list
        // is undefined.
        if (win.kind == WinKindScatterAnywhere) return win.symbols.front() == T::SymbolScatter;
        return win.kind == WinKindPayline;
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    // The range check has to come before the table lookup. Gravestone and Bonus have a null entry
    // and so give no sound.
    if (symbol < 0 || symbol >= T::SymbolCount || !T::SymbolWinSounds[symbol]) return std::string();
    // The wild's own sound does not follow its win sound.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return SoundFile(T::SymbolWinSounds[symbol]);
}

const WinStingerSounds& VideoSlotRevereraz::GetWinStingerSounds() const {
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid for callers.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = SoundFile("RevererazLargeJackLoop.ogg");
        s.largeLoopMs = 600.0;
        s.largeEnd = SoundFile("RevererazLargeJackStinger.ogg");
        s.smallLoop = SoundFile("RevererazSmallJackLoop.ogg");
        s.smallLoopMs = 600.0;
        s.smallEnd = SoundFile("RevererazSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(SoundFile("RevererazCounterLoop"), 3);
        s.counterEnds = {SoundFile("RevererazStinger.ogg")};
        s.counterLoopMs = 400.0;
        return s;
    }();
    return sounds;
}
