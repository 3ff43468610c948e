// The Tiberoth machine's sound names, the Bonus anticipation as the reels stop, the win sound and
// the win stinger.
#include "machines/downloads/Tiberoth/VideoSlotTiberoth.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

namespace T = VideoSlotTiberothTables;

namespace {

// The win sound of a sounded win's symbol; null for the symbols without one.
const char* TiberothSymbolWinSound(int symbol) {
    // The cases cover the same four symbols that the filter in GetWinSoundName lets through, so
    // the name it hands to Sound is not null. A symbol added to that filter needs a case here too.
    switch (symbol) {
    case T::SymbolGirl:
        return "TiberothGirl.ogg";
    case T::SymbolSnowballJumper:
        return "TiberothSnowballJumper.ogg";
    case T::SymbolScatter:
        return "TiberothScatter.ogg";
    case T::SymbolWild:
        return "TiberothWild.ogg";
    default:
        return nullptr;
    }
}

} // namespace

// The ratio is tested from the highest step down, because 100 also passes the test for 25. A ratio
// of 100 or more takes the large set, 25 to 99 the small one, and the rest, 0 included, the
// regular set that ResetCreditCounter relies on.
VideoSlotTiberoth::Stinger VideoSlotTiberoth::StingerForRatio(int64_t ratio) {
    if (ratio >= 100) return {"TiberothLargeJackStinger.ogg", "TiberothLargeJackLoop.ogg", 588.0};
    if (ratio >= 25) return {"TiberothSmallJackStinger.ogg", "TiberothSmallJackLoop.ogg", 521.0};
    return {"TiberothStinger.ogg", "TiberothCounterLoop.ogg", 666.0};
}

// Each slot gets a fresh sample, and assigning it to the unique_ptr frees the one held before, so
// a second call rebuilds the set. Every sample opened here is dropped again in ReleaseSounds, and
// a new one needs an entry in both.
void VideoSlotTiberoth::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Slots count from 0 and files from 1: slot 0 opens TiberothBonusTrig1.ogg and slot 4 opens
    // TiberothBonusTrig5.ogg.
    for (int n = 0; n < 5; ++n) {
        bonusTriggerSounds_[n] = std::make_unique<VarnixSample>();
        bonusTriggerSounds_[n]->OpenStreamString(Sound("TiberothBonusTrig" + std::to_string(n + 1) + ".ogg"),
                                                 SoundGroupEffects);
    }
    inGameTriggerSound_ = std::make_unique<VarnixSample>();
    inGameTriggerSound_->OpenStreamString(Sound("TiberothSnowballBonusTrig.ogg"), SoundGroupEffects);
    // The sample is taken by reference so that the member itself is filled, not a copy.
    auto open = [](std::unique_ptr<VarnixSample>& sample, const std::string& name, SoundVolumeGroup group) {
        sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(name), group);
    };
    open(bonusMusic_, "Bonus/TiberothBonusMusic.ogg", SoundGroupMusic);
    // Ten copies of three files fill 30 slots in blocks of three: copy 2 with n = 1 lands in slot
    // 7 and opens TiberothImpactCredits2.ogg.
    for (int copy = 0; copy < 10; ++copy)
        for (int n = 0; n < 3; ++n)
            open(impactCreditsSounds_[copy * 3 + n], "Bonus/TiberothImpactCredits" + std::to_string(n + 1) + ".ogg",
                 SoundGroupEffects);
    for (int n = 0; n < 24; ++n)
        open(kidImpactSounds_[n], "Bonus/TiberothKidImpact" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    for (int n = 0; n < 6; ++n)
        open(multiplierSounds_[n], "Bonus/TiberothMult" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    open(snowballsAppearSound_, "Bonus/TiberothSnowballsAppear.ogg", SoundGroupEffects);
    open(playgroundAmbience_, "Bonus/TiberothPlagroundAmb.ogg", SoundGroupAmbient);
    mouseOverSound_ = std::make_unique<VarnixSample>();
    mouseOverSound_->OpenStreamString(Sound("Bonus/TiberothMouseOver.ogg"), SoundGroupEffects);
    for (int n = 0; n < 5; ++n) {
        pickemCreditsSounds_[n] = std::make_unique<VarnixSample>();
        pickemCreditsSounds_[n]->OpenStreamString(Sound("Bonus/TiberothPickemCredits" + std::to_string(n + 1) + ".ogg"),
                                                  SoundGroupEffects);
    }
    // Ten copies of six files fill 60 slots in blocks of six. PlaySnowballImpact computes the same
    // copy * 6 + file index, so both must change together; the last slot is 9 * 6 + 5 = 59.
    for (int copy = 0; copy < 10; ++copy)
        for (int n = 0; n < 6; ++n) {
            auto& sample = snowballImpactSounds_[copy * 6 + n];
            sample = std::make_unique<VarnixSample>();
            sample->OpenStreamString(Sound("Bonus/TiberothSnowballImpacts" + std::to_string(n + 1) + ".ogg"),
                                     SoundGroupEffects);
        }
}

// The pointers are null after this, which is why the playing methods test a sample before they
// call Play.
void VideoSlotTiberoth::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& sample : bonusTriggerSounds_)
        sample.reset();
    inGameTriggerSound_.reset();
    mouseOverSound_.reset();
    for (auto& sample : pickemCreditsSounds_)
        sample.reset();
    for (auto& sample : snowballImpactSounds_)
        sample.reset();
    for (auto& sample : impactCreditsSounds_)
        sample.reset();
    for (auto& sample : kidImpactSounds_)
        sample.reset();
    for (auto& sample : multiplierSounds_)
        sample.reset();
    snowballsAppearSound_.reset();
    bonusMusic_.reset();
    playgroundAmbience_.reset();
}

// The reel counts from 0. The run counter must be 0 when the first reel of a spin stops, or no
// reel can start the anticipation.
void VideoSlotTiberoth::PlayReelStopSound(int reel) {
    if (inFreeSpins_) return;
    // The anticipation rises by one file for each reel that carries the Bonus run on along a
    // played line from reel 1; a break ends it for the rest of the spin.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 && featureStopSoundCount_ == reel &&
        featureStopSoundCount_ < 5 && IsSymbolOnFullPayline(T::SymbolBonus)) {
        // The counter is both the length of the run so far and the slot of the next sound. With
        // the Bonus on reels 0 and 1, slots 0 and 1 play and the counter reaches 2. If reel 1 has
        // none, the counter stays 1, and no later reel can equal it.
        if (bonusTriggerSounds_[featureStopSoundCount_]) bonusTriggerSounds_[featureStopSoundCount_]->Play(100);
        bonusTriggerSoundsPlayed_.Record(featureStopSoundCount_ + 1);
        ++featureStopSoundCount_;
        // Leaving here means that a fifth reel that completes the Bonus run does not also play the
        // snowball bonus sound.
        return;
    }
    // Index 4 is the fifth reel, the only one whose strips carry this symbol.
    if (reel == 4 && CountSymbolOnReel(4, T::SymbolSnowballBonus, false) > 0) {
        if (inGameTriggerSound_) inGameTriggerSound_->Play(100);
        ++inGameTriggerSoundsPlayed_;
    }
}

// Type 2 draws a number from 1 to 5 on every call, so two calls can name different files; a caller
// that needs the same one again must keep the string. Unknown types give an empty string.
std::string VideoSlotTiberoth::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("TiberothIntro.ogg");
    case 1:
        return Sound("TiberothLeverPull.ogg");
    case 2:
        // One of five stop sounds, a new draw each time.
        return Sound("TiberothReelStop" + std::to_string(RandomUInt32() % 5u + 1u) + ".ogg");
    case 3:
        return Sound("TiberothSmallJackLoop.ogg");
    case 4:
        return Sound("TiberothLargeJackLoop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotTiberoth::GetReelSpinLoopName() {
    return Sound("TiberothStoryboard.ogg");
}

std::string VideoSlotTiberoth::GetWildWinSoundName() {
    return Sound("TiberothWild.ogg");
}

// Only the two symbols that open a feature have a sound here; the others give an empty string.
std::string VideoSlotTiberoth::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus) return Sound("TiberothBonus.ogg");
    if (symbol == T::SymbolSnowballBonus) return Sound("TiberothSnowballBonus.ogg");
    return std::string();
}

// A win without symbols counts as -1 and matches nothing, so the chosen win has a first symbol to
// read below. Line wins count for the wild, girl and snowball jumper, scatter wins for the scatter
// alone. The call can also clear wildWin_, so it is more than a query.
std::string VideoSlotTiberoth::GetWinSoundName() {
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int symbol = win.symbols.empty() ? -1 : win.symbols[0];
        if (win.kind == WinKindPayline)
            return symbol == T::SymbolWild || symbol == T::SymbolGirl || symbol == T::SymbolSnowballJumper;
        return win.kind == WinKindScatterAnywhere && symbol == T::SymbolScatter;
    });
    if (!best || best->amount <= 0) return std::string();
    const int symbol = best->symbols[0];
    if (symbol == T::SymbolWild) wildWin_ = 0; // this sound serves as the wild's
    return Sound(TiberothSymbolWinSound(symbol));
}

// The base reset runs first so that it cannot overwrite the machine's own values. Ratio 0 selects
// the regular set with its 666 ms loop.
void VideoSlotTiberoth::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    const Stinger regular = StingerForRatio(0);
    creditCounter_.loopLength = regular.loopMs;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound(regular.endSound);
    creditCounter_.loopSoundName = Sound(regular.loopSound);
}

// The ratio is known only inside PlayCounterStinger, so the sounds are chosen in the callback. A
// ratio of 40, for example, sets the small jack pair and a 521 ms loop in place of what
// ResetCreditCounter stored.
void VideoSlotTiberoth::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounterAsOpened;
    options.endSoundOn = true;
    options.freshSamples = true;
    PlayCounterStinger(options, [this](int64_t ratio) {
        const Stinger stinger = StingerForRatio(ratio);
        creditCounter_.loopLength = stinger.loopMs;
        creditCounter_.endSoundName = Sound(stinger.endSound);
        creditCounter_.loopSoundName = Sound(stinger.loopSound);
    });
}
