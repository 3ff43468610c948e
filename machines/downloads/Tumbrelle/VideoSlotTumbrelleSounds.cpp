// VideoSlotTumbrelle: the sound choices: the reel stops' trigger sounds, the names the engine plays,
// the win's symbol sound and the counter's stinger by the win in total bets.
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"

#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotTumbrelleTables;

namespace {

std::string TumbrelleSound(const std::string& name) {
    return std::string(VideoSlotTumbrelle::SoundFolder) + name;
}

} // namespace

// Reels count from 0 here, and index 2 is the only one covered by both checks, so the order
// matters there: a devil on it is d = 1 and plays sample 4. The fireball check also reads the
// reels before this one, so they must already hold their final symbols.
void VideoSlotTumbrelle::PlayReelStopSound(int reel) {
    // A devil on reel 1, 3 or 5 sounds its own trigger and nothing else.
    for (int d = 0; d < T::DevilCount; ++d)
        if (reel == T::DevilReels[d] && CountSymbolOnReel(reel, T::SymbolLilDevil, false) > 0) {
            PlayOwn(T::SampleDevilTrigFirst + d);
            return;
        }
    // The fireballs rise while they run on from reel 2.
    for (int r = 1; r <= 3; ++r) {
        // One reel without a fireball ends the run. With fireballs on indexes 1 and 2, the stop of
        // 2 passes r = 1, matches at r = 2 and plays sample 1; had index 1 none, it would return
        // at r = 1. Indexes 0 and 4 never match.
        if (CountSymbolOnReel(r, T::SymbolFireBall, false) == 0) return;
        if (r == reel) {
            PlayOwn(T::SampleBonusTrigFirst + r - 1);
            return;
        }
    }
}

std::string VideoSlotTumbrelle::GetSoundName(int type) {
    switch (type) {
    case 0:
        return TumbrelleSound("TumbrelleIntro.ogg");
    case 1:
        return TumbrelleSound("TumbrelleLeverPull.ogg");
    case 2:
        return TumbrelleSound("TumbrelleReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotTumbrelle::GetReelSpinLoopName() {
    return TumbrelleSound("TumbrelleStoryboard.ogg");
}

// Besides choosing a name this can clear wildWin_, so a call has a side effect. The filter reads
// symbols.front(), so a win must carry at least one symbol.
std::string VideoSlotTumbrelle::GetWinSoundName() {
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        // Symbols 0 to 8 and the wild count on a payline; a line win led by a scatter, fireball or
        // devil is passed over.
        if (win.kind == WinKindPayline) return s == T::SymbolWild || (s >= T::SymbolGasCan && s <= T::SymbolNine);
        return win.kind == WinKindScatterAnywhere && s == T::SymbolScatter;
    });
    if (!best || best->amount <= 0) return std::string();
    switch (best->symbols.front()) {
    case T::SymbolGasCan:
        return TumbrelleSound("TumbrelleGasCan.ogg");
    case T::SymbolLighter:
        return TumbrelleSound("TumbrelleLighter.ogg");
    case T::SymbolTorch:
        return TumbrelleSound("TumbrelleTorch.ogg");
    case T::SymbolWild:
        // The wild's own win sound is the wild-win sound: it is not played on top.
        wildWin_ = 0;
        return TumbrelleSound("TumbrelleWild.ogg");
    case T::SymbolScatter:
        return TumbrelleSound("TumbrelleScatter.ogg");
    default:
        // Ace to Nine share one sound; the filter lets no other symbol get this far.
        return TumbrelleSound("TumbrelleRoyals.ogg");
    }
}

std::string VideoSlotTumbrelle::GetWildWinSoundName() {
    return TumbrelleSound("TumbrelleWild.ogg");
}

std::string VideoSlotTumbrelle::GetFreeSpinMusicName() {
    return TumbrelleSound("Bonus/TumbrelleSpinMusic.ogg");
}

std::string VideoSlotTumbrelle::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolLilDevil) return std::string();
    return TumbrelleSound("TumbrelleBonus.ogg");
}

void VideoSlotTumbrelle::ResetCreditCounter() {
    Base::ResetCreditCounter();
    // Set after the base reset so that these values stand whatever it leaves; they match the
    // lowest tier of PlayWinStinger.
    creditCounter_.loopSoundName = TumbrelleSound("TumbrelleCounterLoop.ogg");
    creditCounter_.endSoundName = TumbrelleSound("TumbrelleStinger.ogg");
    creditCounter_.loopLength = 652.0;
    creditCounter_.playEndSound = true;
}

void VideoSlotTumbrelle::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounterAsOpened;
    options.endSoundOn = true;
    options.freshSamples = true;
    PlayCounterStinger(options, [this](int64_t ratio) {
        // The higher limit is tested first, since 100 would also pass the test for 25. A ratio of
        // 99 takes the small jackpot pair, 24 the plain one.
        if (ratio >= 100) {
            creditCounter_.loopSoundName = TumbrelleSound("TumbrelleLargeJackLoop.ogg");
            creditCounter_.endSoundName = TumbrelleSound("TumbrelleLargeJackStinger.ogg");
            creditCounter_.loopLength = 566.0;
        } else if (ratio >= 25) {
            creditCounter_.loopSoundName = TumbrelleSound("TumbrelleSmallJackLoop.ogg");
            creditCounter_.endSoundName = TumbrelleSound("TumbrelleSmallJackStinger.ogg");
            creditCounter_.loopLength = 461.0;
        } else {
            // Written out again because the fields may still hold a larger win's sounds.
            creditCounter_.loopSoundName = TumbrelleSound("TumbrelleCounterLoop.ogg");
            creditCounter_.endSoundName = TumbrelleSound("TumbrelleStinger.ogg");
            creditCounter_.loopLength = 652.0;
        }
    });
}
