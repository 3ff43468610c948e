// VideoSlotLurmont: the sound names, the machine's own samples and the sounds that follow the reels.
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"

#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotLurmontTables;

namespace {

std::string Sound(const std::string& file) {
    return std::string(VideoSlotLurmont::SoundFolder) + file;
}

// "Whip3a" becomes "Bonus/ChariotRace/LurmontWhip3a.ogg" under the machine's sound folder.
std::string RaceSound(const std::string& name) {
    return Sound("Bonus/ChariotRace/Lurmont" + name + ".ogg");
}

// The win sound of each symbol (none for Parth and the feature symbols).
const char* const SymbolWinSounds[T::SymbolCount] = {"LurmontHelmetRed.ogg",
                                                     "LurmontHelmetBlue.ogg",
                                                     "LurmontHelmetGold.ogg",
                                                     "LurmontHelmetGreen.ogg",
                                                     "LurmontTrumpets.ogg",
                                                     nullptr,
                                                     "LurmontArch.ogg",
                                                     "LurmontSwords.ogg",
                                                     "LurmontChariot.ogg",
                                                     nullptr,
                                                     nullptr};

// Tells the mixed helmet win by its symbol list, which holds four entries, one for each helmet
// colour. A different win listing four symbols would be taken for it too.
bool IsHelmetWin(const WinRecord& win) {
    return win.symbols.size() == 4;
}

} // namespace

// The caller owns the sample; ownSoundFiles_ keeps its bare address with the path, so that PlayOwn
// can tell which file it plays. The list must therefore be cleared whenever the samples are
// replaced or released.
std::unique_ptr<VarnixSample> VideoSlotLurmont::OpenOwn(const std::string& path, int group) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(path, static_cast<SoundVolumeGroup>(group));
    ownSoundFiles_.emplace_back(sample.get(), path);
    return sample;
}

// A null sample is passed over and leaves lastOwnSound_ as it was. For a sample from OpenOwn, the
// path is noted before playing.
void VideoSlotLurmont::PlayOwn(VarnixSample* sample, int volume) {
    if (!sample) return;
    for (const auto& entry : ownSoundFiles_)
        if (entry.first == sample) lastOwnSound_ = entry.second;
    sample->Play(volume);
}

// The address list is emptied before the samples are reopened, since assigning a new sample
// destroys the old one and would leave its address in the list. File numbers start at 1 and array
// indices at 0, so bonusStopSounds_[0] holds LurmontBonusTrig1.ogg.
void VideoSlotLurmont::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    ownSoundFiles_.clear();
    for (int n = 0; n < 5; ++n) {
        bonusStopSounds_[n] = OpenOwn(Sound("LurmontBonusTrig" + std::to_string(n + 1) + ".ogg"), SoundGroupEffects);
        scatterStopSounds_[n] =
            OpenOwn(Sound("LurmontScatterTrig" + std::to_string(n + 1) + ".ogg"), SoundGroupEffects);
    }
    mouseOverSound_ = OpenOwn(Sound("Bonus/LurmontMouseOver.ogg"), SoundGroupEffects);
    raceMusic_ = OpenOwn(RaceSound("BonusMusic"), SoundGroupMusic);
    crowdAmbience_ = OpenOwn(RaceSound("CrowdAmb"), SoundGroupAmbient);
    crowdCheer_ = OpenOwn(RaceSound("CrowdCheerEndRace"), SoundGroupAmbient);
    raceLoop_ = OpenOwn(RaceSound("HorseRaceloop"), SoundGroupEffects);
    idleLoop_ = OpenOwn(RaceSound("IdleHorseLoop"), SoundGroupEffects);
    for (int n = 0; n < 5; ++n)
        multiplierSounds_[n] = OpenOwn(RaceSound("Mult" + std::to_string(n + 1)), SoundGroupEffects);
    raceStartSound_ = OpenOwn(RaceSound("StartRace"), SoundGroupEffects);
    for (int r = 0; r < T::RacerCount; ++r) {
        // Each racer has two whip sounds, the second with an "a" after the number: racer 0 gets
        // Whip1 and Whip1a.
        whipSounds_[r][0] = OpenOwn(RaceSound("Whip" + std::to_string(r + 1)), SoundGroupEffects);
        whipSounds_[r][1] = OpenOwn(RaceSound("Whip" + std::to_string(r + 1) + "a"), SoundGroupEffects);
    }
    crowdCrescendo_ = OpenOwn(RaceSound("CrowdCrescendoBegin"), SoundGroupEffects);
    crowdDecrescendo_ = OpenOwn(RaceSound("CrowdDecrescendo"), SoundGroupEffects);
    // Three samples, matching the % 3 draw in PickScroll; the two must change together.
    for (int n = 0; n < 3; ++n)
        scrollCreditSounds_[n] =
            OpenOwn(Sound("Bonus/Scatter/LurmontScatterCredits" + std::to_string(n + 1) + ".ogg"), SoundGroupEffects);
    doubleFoundSound_ = OpenOwn(Sound("Bonus/Scatter/LurmontChooseAnother2X.ogg"), SoundGroupEffects);
    scrollsOpenSound_ = OpenOwn(Sound("LurmontScatterScrollOpen.ogg"), SoundGroupEffects);
}

// Mirrors LoadSounds: a sample added there needs its reset here as well.
void VideoSlotLurmont::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    ownSoundFiles_.clear();
    // These three arrays can share one loop because they have the same type. The whip and scroll
    // credit arrays differ in shape and need loops of their own.
    for (auto* group : {&bonusStopSounds_, &scatterStopSounds_, &multiplierSounds_})
        for (auto& s : *group)
            s.reset();
    for (auto& racer : whipSounds_)
        for (auto& s : racer)
            s.reset();
    for (auto& s : scrollCreditSounds_)
        s.reset();
    for (auto* s : {&mouseOverSound_, &raceMusic_, &crowdAmbience_, &crowdCheer_, &raceLoop_, &idleLoop_,
                    &raceStartSound_, &crowdCrescendo_, &crowdDecrescendo_, &doubleFoundSound_, &scrollsOpenSound_})
        s->reset();
}

// Reels count from 0. Each counter picks the next, higher-numbered sample and moves on as a reel
// qualifies. With the Bonus symbol on reels 0, 1 and 3 but not on 2, the first two sound and reel
// 3 does not, as no run of three is left.
void VideoSlotLurmont::PlayReelStopSound(int reel) {
    if (inFreeSpins_ || reel < 0 || reel >= T::ReelCount) return;
    auto bonusOn = [this](int r) { return CountSymbolOnReel(r, T::SymbolBonus, false) > 0; };
    // The bonus sound climbs while the reels stopped so far can still make a run of three.
    const bool bonus = (reel <= 2 && bonusOn(reel)) || (reel == 3 && bonusOn(1) && bonusOn(2) && bonusOn(3)) ||
                       (reel == 4 && bonusOn(2) && bonusOn(3) && bonusOn(4));
    // The bonus sound takes precedence: the return means a scatter on the same reel neither sounds
    // nor raises the scatter count.
    if (bonus) {
        if (featureStopSoundCount_ < 5) PlayOwn(bonusStopSounds_[featureStopSoundCount_].get());
        ++featureStopSoundCount_;
        return;
    }
    // On the last two reels a scatter sounds if at least two have been counted before it. Scatters
    // on reels 0, 1 and 3 play samples 1, 2 and 3; with scatters on reels 0 and 3 alone, the
    // second stays silent.
    if ((reel <= 2 || scatterStopSoundCount_ >= 2) && CountSymbolOnReel(reel, T::SymbolScatter, false) > 0) {
        if (scatterStopSoundCount_ < 5) PlayOwn(scatterStopSounds_[scatterStopSoundCount_].get());
        ++scatterStopSoundCount_;
    }
}

// Types 0 to 4 index the names in order, so the order of the array is part of the contract. Any
// other type gives an empty string.
std::string VideoSlotLurmont::GetSoundName(int type) {
    static const char* const names[5] = {"LurmontIntro.ogg", "LurmontLeverPull.ogg", "LurmontReelStop.ogg",
                                         "LurmontSmallJackLoop.ogg", "LurmontLargeJackLoop.ogg"};
    if (type < 0 || type > 4) return std::string();
    return Sound(names[type]);
}

std::string VideoSlotLurmont::GetReelSpinLoopName() {
    return Sound("LurmontStoryboard.ogg");
}

std::string VideoSlotLurmont::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("LurmontBonus.ogg") : std::string();
}

std::string VideoSlotLurmont::GetWinSoundName() {
    // The largest payline win of a symbol with a sound, or the helmet win (its own chimes).
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        // The helmet test comes before the symbol lookup, because a mixed run has its own sound
        // whatever its first symbol is. The range check keeps the lookup inside SymbolWinSounds.
        if (win.kind != WinKindPayline) return false;
        if (IsHelmetWin(win)) return true;
        const int s = win.symbols[0];
        return s >= 0 && s < T::SymbolCount && SymbolWinSounds[s] != nullptr;
    });
    if (!best || best->amount <= 0) return std::string();
    if (IsHelmetWin(*best)) return Sound("LurmontHelmetChimes.ogg");
    // The filter above turned away symbols without a sound, so this entry is not null.
    return Sound(SymbolWinSounds[best->symbols[0]]);
}

// Sets the same sounds and loop length as the lowest step of PlayWinStinger.
void VideoSlotLurmont::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 512.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("LurmontStinger.ogg");
    creditCounter_.loopSoundName = Sound("LurmontCounterLoop.ogg");
}

void VideoSlotLurmont::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounter;
    options.freshSamples = true;
    // Chooses end sound, loop and loop length by ratio, largest step first, as 100 would also pass
    // the test for 25. A ratio of 24 keeps the plain counter, 25 to 99 take the small jackpot set
    // and 100 upwards the large one. The length belongs to its loop file, so the two change
    // together.
    PlayCounterStinger(options, [this](int64_t ratio) {
        const char* end = "LurmontStinger.ogg";
        const char* loop = "LurmontCounterLoop.ogg";
        double period = 512.0;
        if (ratio >= 100) {
            end = "LurmontLargeJackStinger.ogg";
            loop = "LurmontLargeJackLoop.ogg";
            period = 499.0;
        } else if (ratio >= 25) {
            end = "LurmontSmallJackStinger.ogg";
            loop = "LurmontSmallJackLoop.ogg";
            period = 594.0;
        }
        creditCounter_.endSoundName = Sound(end);
        creditCounter_.loopSoundName = Sound(loop);
        creditCounter_.loopLength = period;
    });
}
