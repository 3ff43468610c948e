// VideoSlotGilvane: the sound names, the Bonus landing sounds, the win sound (and the heart's sound in
// free spins) and the counter sounds.
#include "machines/downloads/Gilvane/VideoSlotGilvane.h"

#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

namespace T = VideoSlotGilvaneTables;

namespace {

constexpr double CounterLoopMs = 500.0;

} // namespace

void VideoSlotGilvane::PlayOwnSound(VarnixSample* sample, const std::string& name) {
    if (sample) sample->Play(100);
    ownSoundsPlayed_.Record(name);
}

// A Bonus landing on reels 1..3 sounds the spin's next Bonus sound; on reel 4 only after at least one
// earlier, on reel 5 after two. Nothing in free spins.
void VideoSlotGilvane::PlayReelStopSound(int reel) {
    if (inFreeSpins_ || reel < 0 || reel >= MaxReels) return;
    const int sounded = featureStopSoundCount_;
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) <= 0) return;
    if (reel >= 3 && sounded < reel - 2) return;
    if (sounded < 0 || sounded >= BonusTriggerSoundCount) return;
    PlayOwnSound(bonusTriggerSounds_[sounded].get(), "GilvaneBonusTrig" + std::to_string(sounded + 1) + ".ogg");
    featureStopSoundCount_ = sounded + 1;
}

std::string VideoSlotGilvane::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("GilvaneIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("GilvaneLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("GilvaneReelStop.ogg");
    case SlotSoundSmallJackpot:
        return Sound("GilvaneSmallJack.ogg");
    case SlotSoundLargeJackpot:
        return Sound("GilvaneLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotGilvane::GetReelSpinLoopName() {
    return Sound("GilvaneStoryboard.ogg");
}

std::string VideoSlotGilvane::GetWildWinSoundName() {
    return Sound("GilvaneWild.ogg");
}

std::string VideoSlotGilvane::GetFreeSpinMusicName() {
    return Sound("GilvaneSpinMusic.ogg");
}

std::string VideoSlotGilvane::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("GilvaneBonus.ogg") : std::string();
}

// The largest line win (the first of equal ones) of a symbol with a sound; a wild's win sounds the
// wild and takes the place of the engine's wild-win sound. In free spins a heart in view sounds too.
std::string VideoSlotGilvane::GetWinSoundName() {
    if (inFreeSpins_ && CountSymbolOnReels(T::SymbolHeart, false) > 0)
        PlayOwnSound(heartSound_.get(), "GilvaneFreeSpinHeart.ogg");
    auto soundOf = [this](const WinRecord& win) {
        const int s = IsWild(win.symbols[0]) ? GetWildSymbol() : win.symbols[0];
        return s >= 0 && s < T::SymbolCount ? T::SymbolWinSounds[s] : nullptr;
    };
    const WinRecord* best =
        LargestSoundedWin(wins_, [&](const WinRecord& win) { return win.kind == WinKindPayline && soundOf(win); });
    if (!best) return std::string();
    if (IsWild(best->symbols[0]) || best->symbols[0] == GetWildSymbol()) wildWin_ = 0;
    return Sound(soundOf(*best));
}

void VideoSlotGilvane::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = CounterLoopMs;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("GilvaneStinger.ogg");
    creditCounter_.loopSoundName = Sound("GilvaneCounterLoop.ogg");
}
