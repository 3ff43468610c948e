// VideoSlotFerrowick: the sound names given to the engine, the bonus symbols' anticipation at the reel
// stops, the win sound and the credit counter's stinger.
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotFerrowickTables;

namespace {

// Whether the given zero-based reel shows the symbol at least once. It reads the reel's symbols at
// the moment of the call, so each stop sound below looks back at reels that stopped earlier.
bool HasSymbol(VideoSlotMachine& machine, int reel, int symbol) {
    return machine.CountSymbolOnReel(reel, symbol, false) > 0;
}

} // namespace

// Reels count from 0, so cases 0, 2 and 4 form the Bonus chain and cases 1 and 3 the HotDogBonus
// chain. A later reel sounds only if the earlier reels of its chain also show the symbol: with
// Bonus on reels 0 and 4 but not on 2, the first sound plays at reel 0 and the other two stops
// stay silent. Free spins play none of these.
void VideoSlotFerrowick::PlayReelStopSound(int reel) {
    if (inFreeSpins_) return;
    const bool bonus0 = HasSymbol(*this, 0, T::Bonus);
    switch (reel) {
    case 0:
        if (bonus0) PlayOwn(SampleTrashTrigFirst);
        break;
    case 2:
        if (bonus0 && HasSymbol(*this, 2, T::Bonus)) PlayOwn(SampleTrashTrigFirst + 1);
        break;
    case 4:
        if (bonus0 && HasSymbol(*this, 2, T::Bonus) && HasSymbol(*this, 4, T::Bonus)) PlayOwn(SampleTrashTrigFirst + 2);
        break;
    case 1:
        if (HasSymbol(*this, 1, T::HotDogBonus)) PlayOwn(SampleHotDogTrigFirst);
        break;
    case 3:
        if (HasSymbol(*this, 1, T::HotDogBonus) && HasSymbol(*this, 3, T::HotDogBonus))
            PlayOwn(SampleHotDogTrigFirst + 1);
        break;
    default:
        break;
    }
}

// Type 2 draws a random number on each call, so two calls may name different files: a draw of 12
// gives 12 % 5 + 1 = 3, hence FerrowickReelStop3.ogg. Fetch the name once per stop. An unlisted
// type gives an empty name.
std::string VideoSlotFerrowick::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("FerrowickIntro.ogg");
    case 1:
        return Sound("FerrowickLeverPull.ogg");
    case 2:
        return Sound("FerrowickReelStop" + std::to_string(RandomUInt32() % 5 + 1) + ".ogg");
    case 3:
        return Sound("FerrowickSmallJackLoop.ogg");
    case 4:
        return Sound("FerrowickLargeJackLoop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotFerrowick::GetReelSpinLoopName() {
    return Sound("FerrowickStoryboard.ogg");
}

// More than a getter: it may clear wildWin_, so call it before reading that flag. The filter takes
// front() of a record's symbols, which must therefore not be empty. Cabin, LogPile, Sign and Fish
// line wins are left out by it.
std::string VideoSlotFerrowick::GetWinSoundName() {
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindPayline)
            return s == T::Wild || s == T::Backpack || s == T::Lantern || s == T::Marshmallow || s == T::PicnicBasket ||
                   s == T::Tree;
        return win.kind == WinKindScatterAnywhere && s == T::Scatter;
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    // The wild's own win sound is the wild-win sound: it is not played on top.
    if (symbol == T::Wild) wildWin_ = 0;
    // The symbol indexes SymbolNames directly, so that table's spelling is part of the file name:
    // Lantern (4) gives FerrowickLantern.ogg.
    return Sound(std::string("Ferrowick") + T::SymbolNames[symbol] + ".ogg");
}

std::string VideoSlotFerrowick::GetWildWinSoundName() {
    return Sound("FerrowickWild.ogg");
}

// The symbol only decides whether there is a sound; which one comes from bonusKind_, so that must
// be set before the call.
std::string VideoSlotFerrowick::GetFeatureSymbolSoundName(int symbol) {
    if (symbol != T::Bonus && symbol != T::HotDogBonus) return std::string();
    return Sound(bonusKind_ == BonusKindHotDog ? "FerrowickHotDogBonus.ogg" : "FerrowickTrashcanBonus.ogg");
}

// The base reset runs first so that the values set after it stand.
void VideoSlotFerrowick::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 270.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("FerrowickStinger.ogg");
    creditCounter_.loopSoundName = Sound("FerrowickCounterLoop.ogg");
}

void VideoSlotFerrowick::PlayWinStinger() {
    const int64_t totalBet = TotalBetCredits();
    // Guards the division below; the counter keeps its settings and no sound is started.
    if (totalBet <= 0) return;
    const std::string oldLoop = creditCounter_.loopSoundName;
    const std::string oldEnd = creditCounter_.endSoundName;
    if (inFreeSpins_) {
        // The qualified call bypasses this class's own ResetCreditCounter, so its Ferrowick names
        // and length are not applied here.
        VideoSlotMachine::ResetCreditCounter();
    } else {
        // The tiers at 100 and 25 total bets; below them the one counter loop (no draw).
        const WinStingerSounds sounds{Sound("FerrowickLargeJackLoop.ogg"),
                                      427.0,
                                      Sound("FerrowickLargeJackStinger.ogg"),
                                      Sound("FerrowickSmallJackLoop.ogg"),
                                      545.0,
                                      Sound("FerrowickSmallJackStinger.ogg"),
                                      {},
                                      {},
                                      270.0};
        // Whole-number division: 2499 won on a total bet of 100 gives 24 and stays below the 25
        // tier, 2500 reaches it.
        const int64_t ratio = pendingWin_ / totalBet;
        int32_t noLoop = -1;
        ChooseWinStinger(creditCounter_, ratio, sounds, noLoop);
        // The lowest tier's names are left blank in the sounds above, so they are filled in here,
        // after the choice.
        if (ratio < 25) {
            creditCounter_.loopLength = 270.0;
            creditCounter_.endSoundName = Sound("FerrowickStinger.ogg");
            creditCounter_.loopSoundName = Sound("FerrowickCounterLoop.ogg");
        }
        creditCounter_.playEndSound = true;
    }
    // A stream is reopened only when its name has changed and isn't blank, and only if the sample
    // exists. This must come before the counter sound is started.
    if (creditCounter_.loopSoundName != oldLoop && !creditCounter_.loopSoundName.empty())
        if (VarnixSample* loop = samples_[SampleCreditCounterLoop].get())
            loop->OpenStreamString(creditCounter_.loopSoundName, SoundGroupEffects);
    if (creditCounter_.endSoundName != oldEnd && !creditCounter_.endSoundName.empty())
        if (VarnixSample* end = samples_[SampleCreditCounterEnd].get())
            end->OpenStreamString(creditCounter_.endSoundName, SoundGroupEffects);
    StartCreditCounterSound();
}
