// VideoSlotKinmoral: the machine's own samples, the reel-stop trigger sounds, the sound names the
// engine asks for, and the win stinger by tier.
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotKinmoralTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotKinmoral::SoundFolder) + name;
}

// The caller owns the returned sample. The folder is put in front here, so callers pass names
// relative to SoundFolder.
std::unique_ptr<VarnixSample> Open(const std::string& name) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(Sound(name), SoundGroupEffects);
    return sample;
}

// N is deduced from the array, so its declared size decides how many files are opened. Files count
// from 1 and slots from 0: slot 0 of drumLoops_ opens "Bonus/KinmoralDrumLoop1.ogg".
template <size_t N> void OpenNumbered(std::unique_ptr<VarnixSample> (&samples)[N], const std::string& stem) {
    for (size_t n = 0; n < N; ++n)
        samples[n] = Open(stem + std::to_string(n + 1) + ".ogg");
}

// Destroys the samples and leaves null slots, which PlayOwn, LoopOwn, StopOwn and IsPlaying all
// accept.
template <size_t N> void Reset(std::unique_ptr<VarnixSample> (&samples)[N]) {
    for (auto& s : samples)
        s.reset();
}

} // namespace

// The name is noted before the null test, so lastPlayedSound_ changes even when there is no sample
// to play.
void VideoSlotKinmoral::PlayOwn(VarnixSample* sample, const std::string& name) {
    lastPlayedSound_ = name;
    if (sample) sample->Play(100);
}

void VideoSlotKinmoral::LoopOwn(VarnixSample* sample, const std::string& name) {
    lastPlayedSound_ = name;
    if (sample) sample->PlayLooped(100);
}

void VideoSlotKinmoral::StopOwn(VarnixSample* sample) {
    if (sample) sample->Stop();
}

bool VideoSlotKinmoral::IsPlaying(VarnixSample* sample) const {
    return sample && sample->IsPlaying();
}

// Draws slot n from 0 to count - 1 and reports it as file n + 1, the numbering OpenNumbered uses.
// count must be above 0, since it is the divisor, and no larger than the array.
void VideoSlotKinmoral::PlayOneOf(std::unique_ptr<VarnixSample>* samples, int count, const char* stem) {
    const int n = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(count));
    PlayOwn(samples[n].get(), std::string(stem) + std::to_string(n + 1) + ".ogg");
}

void VideoSlotKinmoral::LoadSounds() {
    Base::LoadSounds();
    OpenNumbered(bonusTriggerSounds_, "KinmoralBonusTrig");
    inGameTriggerSound_ = Open("KinmoralInGameBonusTrigs.ogg");
    // File 1 is just the starting content: ShootAt opens one of the numbered hunting files in this
    // same sample for the shot.
    huntingSound_ = Open("Bonus/KinmoralHunting1.ogg");
    OpenNumbered(hunterRefuseSounds_, "Bonus/KinmoralHunterRefuse");
    OpenNumbered(hunterEscapeSounds_, "Bonus/KinmoralHunterEscapes");
    OpenNumbered(directHunterSounds_, "Bonus/KinmoralDirectHunter");
    OpenNumbered(drumLoops_, "Bonus/KinmoralDrumLoop");
    OpenNumbered(tigerAttackSounds_, "Bonus/KinmoralTigerAttack");
    suspenseSound_ = Open("Bonus/KinmoralSuspense.ogg");
    // Same file as inGameTriggerSound_, but a separate sample, so playing or stopping one leaves
    // the other alone.
    hunterCaughtSound_ = Open("KinmoralInGameBonusTrigs.ogg");
    grassMoveSound_ = Open("Bonus/KinmoralGrassMove.ogg");
    bonusMusic_ = Open("Bonus/KinmoralBonusMusic.ogg");
    jungleSound_ = Open("Bonus/KinmoralJungleSounds.ogg");
    fireGunSound_ = Open("Bonus/KinmoralFireGun.ogg");
    tigerHitSound_ = Open("Bonus/KinmoralTigerHit.ogg");
}

void VideoSlotKinmoral::ReleaseSounds() {
    Base::ReleaseSounds();
    Reset(bonusTriggerSounds_);
    Reset(hunterRefuseSounds_);
    Reset(hunterEscapeSounds_);
    Reset(directHunterSounds_);
    Reset(drumLoops_);
    Reset(tigerAttackSounds_);
    // The list holds addresses because a unique_ptr cannot be copied into an initializer list.
    for (auto* s : {&inGameTriggerSound_, &huntingSound_, &suspenseSound_, &hunterCaughtSound_, &grassMoveSound_,
                    &bonusMusic_, &jungleSound_, &fireGunSound_, &tigerHitSound_})
        s->reset();
}

void VideoSlotKinmoral::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0) {
        // The trigger sounds rise 1, 2, 3 while the bonus symbol lands on reels 2, 3 and 4 unbroken.
        int n = 1;
        for (int r = 0; r < reel; ++r)
            n += CountSymbolOnReel(r, T::SymbolBonus, false) > 0 ? 1 : 0;
        // n counts this reel plus the earlier reels that show the symbol. Reel index 2 after a hit
        // on index 1 gives n = 2 and plays sound 2; without that hit n = 1 is below reel, and the
        // stop stays silent.
        if (n >= reel && n >= 1 && n <= 3)
            PlayOwn(bonusTriggerSounds_[n - 1].get(), "KinmoralBonusTrig" + std::to_string(n) + ".ogg");
    }
    if ((reel == 0 || reel == 4) && CountSymbolOnReel(reel, T::SymbolInGame, false) > 0)
        PlayOwn(inGameTriggerSound_.get(), "KinmoralInGameBonusTrigs.ogg");
}

// Returns the path with the folder included, or an empty string for a type with no sound here.
std::string VideoSlotKinmoral::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("KinmoralIntro.ogg");
    case 1:
        return Sound("KinmoralLeverPull.ogg");
    case 2:
        // A new draw on every call.
        return Sound("KinmoralReelStop" + std::to_string(RandomUInt32() % 3 + 1) + ".ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotKinmoral::GetReelSpinLoopName() {
    return Sound("KinmoralStoryboard.ogg");
}

std::string VideoSlotKinmoral::GetWildWinSoundName() {
    return Sound("KinmoralWild.ogg");
}

std::string VideoSlotKinmoral::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus || symbol == T::SymbolInGame) return Sound("KinmoralBonus.ogg");
    return std::string();
}

// Picks one win first and looks up its sound afterwards. If the largest win is on Backpack, Map or
// Rhino, the table holds null and the result is empty, even when a smaller win has a sound. The
// call can also clear wildWin_, so it is more than a plain getter.
std::string VideoSlotKinmoral::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // Line wins of the wild and of symbols 0..7, scatter wins; the largest, the first of equal ones.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        // Reads the first symbol without a test, so each record must hold at least one.
        const int symbol = win.symbols.front();
        if (win.kind == WinKindPayline) return symbol == T::SymbolWild || (symbol >= 0 && symbol <= T::SymbolRhino);
        return win.kind == WinKindScatterAnywhere && symbol == T::SymbolScatter && win.count > 0;
    });
    if (!best || best->amount <= 0) return std::string();
    const int symbol = best->symbols.front();
    // The wild's own sound is this one: the engine's wild sound is not played again.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    // The filter above lets through just 0 to 7, 10 and 11, which keeps this index inside the
    // table.
    const char* name = T::SymbolWinSounds[symbol];
    return name ? Sound(name) : std::string();
}

// The set is built on the first call and kept for the life of the program, so the returned
// reference stays valid and later calls cost nothing.
const WinStingerSounds& VideoSlotKinmoral::GetWinStingerSounds() const {
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = Sound("KinmoralLargeJackLoop.ogg");
        s.largeLoopMs = 333.0;
        s.largeEnd = Sound("KinmoralLargeJackStinger.ogg");
        s.smallLoop = Sound("KinmoralSmallJackLoop.ogg");
        s.smallLoopMs = 375.0;
        s.smallEnd = Sound("KinmoralSmallJackStinger.ogg");
        for (int n = 1; n <= 3; ++n)
            s.counterLoops.push_back(Sound("KinmoralCounterLoop" + std::to_string(n) + ".ogg"));
        s.counterEnds = {Sound("KinmoralStinger.ogg")};
        s.counterLoopMs = 500.0;
        return s;
    }();
    return sounds;
}
