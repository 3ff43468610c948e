// VideoSlotRavolet: the sound names the engine asks for, the reel-stop cues and the feature samples.
// Every file lies under "../../Slots/Downloads/Downloads08/Ravolet/Sounds/".
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <memory>
#include <string>

namespace T = VideoSlotRavoletTables;

namespace {

// `name` is relative to the sound folder and may hold subfolders, such as
// "Bonus/RavoletMouseOver.ogg".
std::string Sound(const std::string& name) {
    return std::string(VideoSlotRavolet::SoundFolder) + name;
}

// The caller owns the sample. `file` is given without the sound folder, which is added here;
// passing a name that already went through Sound() would add it twice.
std::unique_ptr<VarnixSample> OpenSound(const std::string& file, SoundVolumeGroup group) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(Sound(file), group);
    return sample;
}

// The feature samples, by their file under "Sounds/", and their volume group.
struct FeatureSound {
    // Also the name under which the sample is kept in featureSamples_, so a feature has to ask for
    // it in exactly this form, without the folder.
    const char* file;
    SoundVolumeGroup group;
};
constexpr FeatureSound FeatureSounds[] = {
    {"RavoletBonusMusic.ogg", SoundGroupMusic},
    {"RavoletVadavudoLoop.ogg", SoundGroupMusic},
    {"RavoletThrowShovel.ogg", SoundGroupEffects},
    {"Bonus/RavoletPrisonerClimb1.ogg", SoundGroupEffects},
    {"Bonus/RavoletPrisonerJump1.ogg", SoundGroupEffects},
    {"Bonus/FreeSpins/RavoletBustedCarIn.ogg", SoundGroupEffects},
    {"Bonus/FreeSpins/RavoletBustedCarAway.ogg", SoundGroupEffects},
    {"Bonus/FreeSpins/RavoletCopRunLoop.ogg", SoundGroupEffects},
    {"Bonus/FreeSpins/RavoletPrisonerRunLoop.ogg", SoundGroupEffects},
    {"Bonus/RavoletMouseOver.ogg", SoundGroupEffects},
    {"Bonus/Scatter/RavoletScatterMult1.ogg", SoundGroupEffects},
    {"Bonus/Scatter/RavoletScatterMult2.ogg", SoundGroupEffects},
    {"Bonus/Scatter/RavoletScatterMult3.ogg", SoundGroupEffects},
    {"Bonus/Scatter/RavoletScatterMult4.ogg", SoundGroupEffects},
    {"Bonus/Scatter/RavoletScatterMult5.ogg", SoundGroupEffects},
    {"RavoletScatter.ogg", SoundGroupEffects},
    {"Bonus/Pickem/RavoletCredits1.ogg", SoundGroupEffects},
    {"Bonus/Pickem/RavoletCredits2.ogg", SoundGroupEffects},
    {"Bonus/Pickem/RavoletCredits3.ogg", SoundGroupEffects},
    {"Bonus/Pickem/RavoletFindMult.ogg", SoundGroupMusic},
    {"Bonus/Pickem/RavoletCollect.ogg", SoundGroupMusic},
    {"Bonus/Pickem/BullhornVoice/RavoletFindPrisoner1.ogg", SoundGroupMusic},
};

// The line wins' symbol sounds, by symbol 0..8.
const char* const SymbolWinSounds[T::SymbolQueen + 1] = {
    "RavoletAce.ogg",
    "RavoletBarDouble.ogg",
    "RavoletBarSingle.ogg",
    "RavoletBarTriple.ogg",
    nullptr,
    "RavoletJack.ogg",
    nullptr,
    "RavoletPrisonerA.ogg",
    "RavoletQueen.ogg",
};

} // namespace

// An empty slot is silent. The slots are empty after ReleaseSounds, so a late reel stop does no
// harm.
void VideoSlotRavolet::PlayCue(const std::unique_ptr<VarnixSample>& cue) {
    if (cue) cue->Play(100);
}

// --- samples ---------------------------------------------------------------------------------------------

void VideoSlotRavolet::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // The files are numbered from 1 and the slots from 0: towerCues_[0] holds
    // "RavoletBonusTrig1.ogg".
    for (int n = 0; n < 3; ++n)
        towerCues_[n] = OpenSound("RavoletBonusTrig" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    for (int n = 0; n < ScatterCueCount; ++n)
        scatterCues_[n] = OpenSound("RavoletScatterTrig" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    for (int n = 0; n < 2; ++n)
        freeSpinCues_[n] = OpenSound("RavoletFreeSpinTrig" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    // The features play their samples by file name; these are open before any feature runs.
    featureSamples_.clear();
    // The list was emptied just before, so loading a second time replaces the samples instead of
    // adding each one again.
    for (const FeatureSound& sound : FeatureSounds)
        featureSamples_.push_back({sound.file, OpenSound(sound.file, sound.group)});
}

void VideoSlotRavolet::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // Resetting frees the samples but keeps the slots as null pointers, which PlayCue accepts.
    for (auto& cue : towerCues_)
        cue.reset();
    for (auto& cue : scatterCues_)
        cue.reset();
    for (auto& cue : freeSpinCues_)
        cue.reset();
    featureSamples_.clear();
}

// --- the reel-stop cues ------------------------------------------------------------------------------------

void VideoSlotRavolet::PlayReelStopSound(int reel) {
    // Beyond the reels there is nothing to look up, so such a call is ignored.
    if (reel < 0 || reel >= T::ReelCount) return;
    auto shows = [this](int r, int symbol) { return CountSymbolOnReel(r, symbol, false) > 0; };
    // A scatter sounds while three are still possible: reel 3 after one earlier cue, reel 4 after two.
    const int played = featureStopSoundCount_;
    // On reels 0 to 2 a scatter gets the next cue. With none before, one on reel 3 stays silent,
    // as only reel 4 is left and three can't be reached. `played` is also the cue index, so the
    // last test keeps it inside the array.
    if (shows(reel, T::SymbolScatter) && !(reel == 3 && played < 1) && !(reel == 4 && played < 2) &&
        played < ScatterCueCount) {
        PlayCue(scatterCues_[played]);
        // Only a cue that was played counts, so a silent scatter on reel 3 doesn't help one on
        // reel 4. Scatters on reels 0, 3 and 4 play cues 0, 1 and 2.
        ++featureStopSoundCount_;
    }
    // During free spins the prisoner and cop pair gives no cue; the scatter and tower cues still
    // do.
    if (!inFreeSpins_) {
        if (reel == 0 && shows(0, T::SymbolFreeSpinPrisoner)) PlayCue(freeSpinCues_[0]);
        // The second cue needs the prisoner on reel 0 as well, so a cop alone on reel 4 is silent.
        if (reel == 4 && shows(0, T::SymbolFreeSpinPrisoner) && shows(4, T::SymbolFreeSpinCop))
            PlayCue(freeSpinCues_[1]);
    }
    // The three tower cues form a chain over reels 0, 2 and 4. A missing tower silences the later
    // ones: A and C without B play only the first cue.
    if (reel == 0 && shows(0, T::SymbolTowerA)) PlayCue(towerCues_[0]);
    if (reel == 2 && shows(0, T::SymbolTowerA) && shows(2, T::SymbolTowerB)) PlayCue(towerCues_[1]);
    if (reel == 4 && shows(0, T::SymbolTowerA) && shows(2, T::SymbolTowerB) && shows(4, T::SymbolTowerC))
        PlayCue(towerCues_[2]);
}

// --- sound names -------------------------------------------------------------------------------------------

std::string VideoSlotRavolet::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("RavoletIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("RavoletLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("RavoletReelStop.ogg");
    case SlotSoundSmallJackpot:
        return Sound("RavoletSmallJack.ogg");
    case SlotSoundLargeJackpot:
        return Sound("RavoletLargeJack.ogg");
    default:
        // An empty name stands for a type that has no sound of its own here.
        return std::string();
    }
}

std::string VideoSlotRavolet::GetReelSpinLoopName() {
    return Sound("RavoletStoryboard.ogg");
}

std::string VideoSlotRavolet::GetWildWinSoundName() {
    return Sound("RavoletWild.ogg");
}

std::string VideoSlotRavolet::GetFeatureSymbolSoundName(int symbol) {
    // This is the full path, unlike the short name of the same file in the feature table.
    return symbol == T::SymbolScatter ? Sound("RavoletScatter.ogg") : std::string();
}

// Picks the sound of the largest payline win. Calling it has effects: it may clear wildWin_ and it
// may draw a random number, so a second call can name another sound.
std::string VideoSlotRavolet::GetWinSoundName() {
    // The filter lets through only symbols from ace to queen and the wild. That range is what
    // makes it possible to use the symbol as an index into SymbolWinSounds below.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t symbol = win.symbols[0];
        return win.kind == WinKindPayline &&
               ((symbol >= T::SymbolAce && symbol <= T::SymbolQueen) || symbol == T::SymbolWild);
    });
    // No fitting win, or one that pays nothing, gives an empty name.
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols[0];
    switch (symbol) {
    case T::SymbolWild:
        // The wild's own sound: the wild-win sound is not played a second time.
        wildWin_ = 0;
        return Sound("RavoletWild.ogg");
    case T::SymbolCop:
        // The lowest bit plus 1 chooses file 1 or 2.
        return Sound("RavoletCopB" + std::to_string((RandomUInt32() & 1u) + 1u) + ".ogg");
    case T::SymbolKing:
        // The remainder plus 1 chooses file 1, 2 or 3: a random 5 leaves 2 and names
        // "RavoletKing3.ogg".
        return Sound("RavoletKing" + std::to_string(RandomUInt32() % 3u + 1u) + ".ogg");
    default:
        // A std::string can't be made from a null pointer, so each symbol with a null entry in the
        // table needs its own case above.
        return Sound(SymbolWinSounds[symbol]);
    }
}

void VideoSlotRavolet::ResetCreditCounter() {
    // The base class resets the counter first; the machine's own sounds are set afterwards so that
    // the reset can't overwrite them.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopSoundName = Sound("RavoletCounterLoop.ogg");
    creditCounter_.loopLength = 444.0;
    creditCounter_.endSoundName = Sound("RavoletStinger.ogg");
    creditCounter_.playEndSound = true;
}
