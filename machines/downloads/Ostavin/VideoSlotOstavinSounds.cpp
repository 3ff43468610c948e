// VideoSlotOstavin: the machine's own samples, the reel-stop trigger sounds, the sound names the
// engine asks for, and the win stinger by tier.
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"

#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotOstavinTables;

namespace {

// The name may carry a subfolder, as in "PickemBonus/OstavinCredits1.ogg", since the folder is
// simply put in front. LoadSounds uses this for the samples it opens, and the Get...Name methods
// use it for the names they hand back.
std::string Sound(const std::string& name) {
    return std::string(VideoSlotOstavin::SoundFolder) + name;
}

// The pointer returned is never null, because the object is made before its file is opened. The
// group defaults to effects; the bat loop and the two music tracks pass their own.
std::unique_ptr<VarnixSample> Open(const std::string& name, SoundVolumeGroup group = SoundGroupEffects) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(Sound(name), group);
    return sample;
}

} // namespace

// Callers pass the raw pointer of a unique_ptr member, which is null before LoadSounds and after
// ReleaseSounds. The check turns such a call into silence, here and in LoopOwn and StopOwn.
void VideoSlotOstavin::PlayOwn(VarnixSample* sample) {
    if (sample) sample->Play(100);
}

void VideoSlotOstavin::LoopOwn(VarnixSample* sample) {
    if (sample) sample->PlayLooped(100);
}

void VideoSlotOstavin::StopOwn(VarnixSample* sample) {
    if (sample) sample->Stop();
}

void VideoSlotOstavin::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Files are numbered from 1 and the array from 0, so entry 0 holds OstavinBonusTrig1.ogg. The
    // other numbered loops below do the same.
    for (int n = 0; n < 3; ++n)
        bonusTriggerSounds_[n] = Open("OstavinBonusTrig" + std::to_string(n + 1) + ".ogg");
    inGameTriggerSound_ = Open("OstavinInGameBonusTrig.ogg");
    mouseOverSound_ = Open("OstavinMouseOver.ogg");
    for (int n = 0; n < 4; ++n)
        batFlySounds_[n] = Open("InGameBonus/OstavinBatFly" + std::to_string(n + 1) + ".ogg");
    batLoop_ = Open("InGameBonus/OstavinBatLoop.ogg", SoundGroupAmbient);
    biteMusic_ = Open("InGameBonus/OstavinSpinMusic.ogg", SoundGroupMusic);
    for (int n = 0; n < 3; ++n)
        biteSounds_[n] = Open("InGameBonus/OstavinBites" + std::to_string(n + 1) + ".ogg");
    noBitesSound_ = Open("InGameBonus/OstavinNoAdditionalBites.ogg");
    for (int n = 0; n < 3; ++n)
        creditsSounds_[n] = Open("PickemBonus/OstavinCredits" + std::to_string(n + 1) + ".ogg");
    pickMusic_ = Open("PickemBonus/OstavinPickemMusic.ogg", SoundGroupMusic);
    openCoffinSound_ = Open("PickemBonus/OstavinOpenCoffin.ogg");
    // The order is that of the Weapon enum, garlic 0 to stake 4, because the loop below stores
    // place[w] under weapon w. Reordering the enum means reordering this list.
    static const char* const place[T::WeaponCount] = {
        "PickemBonus/OstavinPlaceGarlic.ogg", "PickemBonus/OstavinPlaceHolyWater.ogg",
        "PickemBonus/OstavinPlaceSunlight.ogg", "PickemBonus/OstavinPlaceCross.ogg",
        "PickemBonus/OstavinPlaceStake.ogg"};
    for (int w = 0; w < T::WeaponCount; ++w)
        placeWeaponSounds_[w] = Open(place[w]);
    // These follow the last three CoffinContent values, so entry 0 here is ContentSmallBats, whose
    // enum value is 2. The empty coffin and the skeleton have no entry.
    static const char* const contents[3] = {"PickemBonus/OstavinSmallBatsAppear.ogg",
                                            "PickemBonus/OstavinLargeBatAppears.ogg",
                                            "PickemBonus/OstavinOstavinAppears.ogg"};
    for (int n = 0; n < 3; ++n)
        contentSounds_[n] = Open(contents[n]);
    inGameBonusSound_ = Open("OstavinInGameBonus.ogg");
}

void VideoSlotOstavin::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : bonusTriggerSounds_)
        s.reset();
    for (auto& s : batFlySounds_)
        s.reset();
    for (auto& s : biteSounds_)
        s.reset();
    for (auto& s : creditsSounds_)
        s.reset();
    for (auto& s : placeWeaponSounds_)
        s.reset();
    for (auto& s : contentSounds_)
        s.reset();
    // The list holds addresses because a unique_ptr cannot be copied into an initializer list. A
    // sample member added to LoadSounds needs its reset here or in the loops above.
    for (auto* s : {&inGameTriggerSound_, &mouseOverSound_, &batLoop_, &biteMusic_, &noBitesSound_, &pickMusic_,
                    &openCoffinSound_, &inGameBonusSound_})
        s->reset();
}

void VideoSlotOstavin::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    // There is no return after this sound, so a reel showing both feature symbols can play both
    // sounds.
    if (CountSymbolOnReel(reel, T::SymbolInGame, false) > 0) PlayOwn(inGameTriggerSound_.get());
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) == 0) return;
    // The trigger sounds rise while every reel from the second on shows the bonus symbol.
    int shown = 0;
    // Reels count from 0, and the strips hold the bonus symbol on reels 1 to 3 only. With bonuses
    // on reels 1 and 2, reel 3 finds shown = 2 = reel - 1 and plays OstavinBonusTrig3.ogg; had
    // reel 2 missed, shown would be 1 and reel 3 stays silent. The test shown < 3 also keeps the
    // index inside the three samples.
    for (int r = 1; r < reel; ++r)
        shown += CountSymbolOnReel(r, T::SymbolBonus, false) > 0 ? 1 : 0;
    if (shown == reel - 1 && shown < 3) PlayOwn(bonusTriggerSounds_[shown].get());
}

std::string VideoSlotOstavin::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("OstavinIntro.ogg");
    case 1:
        return Sound("OstavinLeverPull.ogg");
    case 2:
        return Sound("OstavinReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotOstavin::GetReelSpinLoopName() {
    return Sound("OstavinStoryboard.ogg");
}

std::string VideoSlotOstavin::GetWildWinSoundName() {
    return Sound("OstavinWild.ogg");
}

std::string VideoSlotOstavin::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus) return Sound("OstavinBonus.ogg");
    if (symbol == T::SymbolInGame) return Sound("OstavinInGameBonus.ogg");
    return std::string();
}

std::string VideoSlotOstavin::GetWinSoundName() {
    // During free spins no win sound is named, and wildWin_ is left alone.
    if (inFreeSpins_) return std::string();
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int symbol = win.symbols.front();
        // The range is tested before the symbol is used as an index. A Bat line pays but has a
        // null entry, so it is turned down here.
        if (win.kind == WinKindPayline)
            return symbol >= 0 && symbol < T::SymbolCount && T::SymbolWinSounds[symbol] != nullptr;
        return win.kind == WinKindScatterAnywhere && symbol == T::SymbolScatter;
    });
    if (!best) return std::string();
    const int symbol = best->symbols.front();
    // The wild's own sound is this one: the engine's wild sound is not played again.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    // The entry cannot be null here: the predicate checked it for payline wins, and the Scatter
    // has a file of its own. Building a string from a null pointer would be undefined, so a symbol
    // newly accepted above needs an entry in the table.
    return Sound(T::SymbolWinSounds[symbol]);
}

void VideoSlotOstavin::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounter;
    options.endSoundOn = true;
    options.freshSamples = true;
    // The tiers are tested from the top down, so the order of the branches matters. A ratio of 40
    // fails 100, passes 25 and gets the small jack sounds with a loop length of 666; a ratio of 10
    // falls through to the plain counter loop. The lambda only fills in creditCounter_.
    PlayCounterStinger(options, [this](int64_t ratio) {
        if (ratio >= 100) {
            creditCounter_.endSoundName = Sound("OstavinLargeJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("OstavinLargeJackLoop.ogg");
            creditCounter_.loopLength = 333.0;
        } else if (ratio >= 25) {
            creditCounter_.endSoundName = Sound("OstavinSmallJackStinger.ogg");
            creditCounter_.loopSoundName = Sound("OstavinSmallJackLoop.ogg");
            creditCounter_.loopLength = 666.0;
        } else {
            creditCounter_.endSoundName = Sound("OstavinStinger.ogg");
            creditCounter_.loopSoundName = Sound("OstavinCounterLoop.ogg");
            creditCounter_.loopLength = 500.0;
        }
    });
}
