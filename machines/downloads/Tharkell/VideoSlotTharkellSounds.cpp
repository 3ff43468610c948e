// VideoSlotTharkell: the sound names the engine asks for, the landing sounds of the wilds and the
// Special, and the counter's sounds.
#include "machines/downloads/Tharkell/VideoSlotTharkell.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/WinSound.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotTharkellTables;

// The name is recorded even when the sample is null, so the log holds what was asked for, not what
// was heard.
void VideoSlotTharkell::PlayOwnSound(VarnixSample* sample, const std::string& name) {
    if (sample) sample->Play(100);
    ownSoundsPlayed_.Record(name);
}

std::string VideoSlotTharkell::RandomWildSound() {
    // The remainder plus one keeps the number in 1..WildSoundCount: a draw of 7 gives 7 % 3 + 1 =
    // 2, so TharkellWild2.ogg.
    return Sound("TharkellWild" + std::to_string(RandomUInt32() % T::WildSoundCount + 1) + ".ogg");
}

// Works through the reels as they stop, with featureStopSoundCount_ carrying the number of wild
// landings sounded so far from one call to the next. Wilds on reels 1 and 5 with the Special on
// reel 3 play TharkellBonusTrig1, TharkellVolcanoTrig and then TharkellBonusTrig2.
void VideoSlotTharkell::PlayReelStopSound(int reel) {
    if (inFreeSpins_) return;
    const bool special = CountSymbolOnReel(2, T::SymbolSpecial, false) > 0;
    auto wildOn = [this](int r) { return CountSymbolOnReel(r, T::SymbolWild, false) > 0; };
    auto playWildLanding = [this]() {
        // At most four wilds sound in a spin (reels 1, 2, 4 and 5).
        const int index = std::clamp<int32_t>(featureStopSoundCount_, 0, BonusTriggerSoundCount - 1);
        // The index counts from 0 and the files from 1; a count past the last sample repeats the
        // last one.
        PlayOwnSound(bonusTriggerSounds_[index].get(), "TharkellBonusTrig" + std::to_string(index + 1) + ".ogg");
        ++featureStopSoundCount_;
    };
    switch (reel) {
    case 0:
    case 1:
        if (wildOn(reel)) playWildLanding();
        break;
    case 2:
        if (special) PlayOwnSound(volcanoSound_.get(), "TharkellVolcanoTrig.ogg");
        break;
    case 3:
        // From here on a wild sounds only with the Special on reel 3, since without it
        // CheckFreeSpinsTrigger starts no round.
        if (special && wildOn(3)) playWildLanding();
        break;
    case 4:
        // The last reel also needs an earlier wild that sounded, because the trigger takes at
        // least two.
        if (special && featureStopSoundCount_ >= 1 && wildOn(4)) playWildLanding();
        break;
    default:
        break;
    }
}

std::string VideoSlotTharkell::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return Sound("TharkellIntro.ogg");
    case SlotSoundSpinStart:
        return Sound("TharkellLeverPull.ogg");
    case SlotSoundReelStop:
        return Sound("TharkellReelStop" + std::to_string(RandomUInt32() % 3 + 1) + ".ogg");
    case SlotSoundSmallJackpot:
        return Sound("TharkellSmallJack.ogg");
    case SlotSoundLargeJackpot:
        return Sound("TharkellLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotTharkell::GetReelSpinLoopName() {
    return Sound("TharkellStoryboard.ogg");
}

std::string VideoSlotTharkell::GetWildWinSoundName() {
    return RandomWildSound();
}

std::string VideoSlotTharkell::GetFreeSpinMusicName() {
    return Sound("TharkellSpinMusic.ogg");
}

std::string VideoSlotTharkell::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolSpecial ? RandomWildSound() : std::string();
}

std::string VideoSlotTharkell::GetWinSoundName() {
    // A win of either wild sounds as the wild of the moment; symbols without a sound are passed over.
    auto sounding = [this](const WinRecord& win) { return IsWild(win.symbols[0]) ? GetWildSymbol() : win.symbols[0]; };
    // The range test comes first, as it guards the table index.
    auto hasSound = [](int symbol) { return symbol >= 0 && symbol < T::SymbolCount && T::SymbolWinSounds[symbol]; };
    const WinRecord* best = LargestSoundedWin(
        wins_, [&](const WinRecord& win) { return win.kind == WinKindPayline && hasSound(sounding(win)); });
    const bool heldReel = IsReelThreeHeld();
    if (!best) {
        // With reel 3 held the wild-win flag is dropped even when no win has a sound; otherwise it
        // stays as it was.
        if (heldReel) wildWin_ = 0;
        return std::string();
    }
    const int symbol = sounding(*best);
    if (symbol == GetWildSymbol() || heldReel) wildWin_ = 0;
    // This must come before the table lookup, because the wild's entry is only a stem and not a
    // file name.
    if (symbol == T::SymbolWild) return RandomWildSound();
    return Sound(T::SymbolWinSounds[symbol]);
}

void VideoSlotTharkell::ResetCreditCounter() {
    // The engine's reset runs first so that the machine's own values stand after it.
    // ResetCreditCounterForFreeSpins calls the engine's directly and so passes these by.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 375.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("TharkellStinger.ogg");
    creditCounter_.loopSoundName = Sound("TharkellCounterLoop.ogg");
}
