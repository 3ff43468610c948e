// The Wistrove machine's sound names, the tornado sounds as the reels stop, the win sound and the
// win stinger.
#include "machines/downloads/Wistrove/VideoSlotWistrove.h"

#include "engine/VarnixSample.h"
#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <algorithm>

namespace T = VideoSlotWistroveTables;

namespace {

// The win sound of a sounded win's symbol; null for the symbols without one.
const char* SymbolWinSound(int symbol) {
    switch (symbol) {
    case T::SymbolHobrick:
        return "WistroveHobrick.ogg";
    case T::SymbolDog:
        return "WistroveDog.ogg";
    case T::SymbolWoman:
        return "WistroveWoman.ogg";
    case T::SymbolScatter:
        return "WistroveScatter.ogg";
    case T::SymbolWild:
        return "WistroveWild.ogg";
    // The flamingo, the sign, the horseshoes, the trailer, the gnome and the tornado end here;
    // GetWinSoundName has to filter them out first.
    default:
        return nullptr;
    }
}

} // namespace

// The highest tier is tested first, as a ratio of 120 also passes the test for 25. A ratio of 30
// gives the small jackpot pair with a 551 ms loop, and 24 or less, 0 included, gives the regular
// pair.
VideoSlotWistrove::Stinger VideoSlotWistrove::StingerForRatio(int64_t ratio) {
    if (ratio >= 100) return {"WistroveLargeJackStinger.ogg", "WistroveLargeJackLoop.ogg", 588.0};
    if (ratio >= 25) return {"WistroveSmallJackStinger.ogg", "WistroveSmallJackLoop.ogg", 551.0};
    return {"WistroveStinger.ogg", "WistroveCounterLoop.ogg", 428.0};
}

bool VideoSlotWistrove::ReelShowsTornado(int reel) {
    return CountSymbolOnReel(reel, T::SymbolTornado, false) > 0;
}

// Reels count from 0 here, so 0, 2 and 4 are the tornado reels. The sound rises only while the
// trigger can still come: tornadoes on reels 0 and 2 play sounds 1 and 2, but one on reel 2
// without one on reel 0 plays nothing.
void VideoSlotWistrove::PlayReelStopSound(int reel) {
    int sound = 0;
    if (reel == 0 && ReelShowsTornado(0))
        sound = 1;
    else if (reel == 2 && ReelShowsTornado(0) && ReelShowsTornado(2))
        sound = 2;
    else if (reel == 4 && ReelShowsTornado(0) && ReelShowsTornado(2) && ReelShowsTornado(4))
        sound = 3;
    if (sound == 0) return;
    if (tornadoStopSamples_[sound - 1]) tornadoStopSamples_[sound - 1]->Play(100);
    // Recorded even when the sample was not loaded, so the log shows the decision rather than the
    // playback.
    tornadoSoundsPlayed_.Record(sound);
}

// The engine's cues are asked first and take the machine's name as a prefix. A type with neither a
// cue nor a jackpot loop gives an empty name.
std::string VideoSlotWistrove::GetSoundName(int type) {
    if (const char* cue = EngineSoundCue(type)) return Sound(std::string("Wistrove") + cue + ".ogg");
    if (type == SlotSoundSmallJackpot) return Sound("WistroveSmallJackLoop.ogg");
    if (type == SlotSoundLargeJackpot) return Sound("WistroveLargeJackLoop.ogg");
    return std::string();
}

std::string VideoSlotWistrove::GetReelSpinLoopName() {
    return Sound("WistroveStoryboard.ogg");
}

std::string VideoSlotWistrove::GetWildWinSoundName() {
    return Sound("WistroveWild.ogg");
}

std::string VideoSlotWistrove::GetFreeSpinMusicName() {
    return Sound("WistroveFreeSpinMusic.ogg");
}

std::string VideoSlotWistrove::GetFeatureSymbolSoundName(int symbol) {
    return IsFreeSpinSymbol(symbol) ? Sound("WistroveBonus.ogg") : std::string();
}

// Picks the largest win among those that have a sound, so a bigger line of, say, trailers is
// passed over for a smaller line of dogs. The call can also clear wildWin_, so it is more than a
// lookup.
std::string VideoSlotWistrove::GetWinSoundName() {
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int symbol = win.symbols[0];
        if (win.kind == WinKindPayline)
            return symbol == T::SymbolWild || symbol == T::SymbolHobrick || symbol == T::SymbolDog ||
                   symbol == T::SymbolWoman;
        return win.kind == WinKindScatterAnywhere && symbol == T::SymbolScatter;
    });
    if (!best || best->amount <= 0) return std::string();
    const int symbol = best->symbols[0];
    if (symbol == T::SymbolWild) wildWin_ = 0; // this sound serves as the wild's
    // The filter above accepts just the symbols SymbolWinSound has a name for. The two lists must
    // stay in step, as a null name must not reach Sound, which takes a std::string.
    return Sound(SymbolWinSound(symbol));
}

// The engine's reset runs first and the regular tier, that of ratio 0, is then written over its
// values. PlayWinStinger can replace it with a higher tier.
void VideoSlotWistrove::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    const Stinger regular = StingerForRatio(0);
    creditCounter_.loopLength = regular.loopMs;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound(regular.endSound);
    creditCounter_.loopSoundName = Sound(regular.loopSound);
}

void VideoSlotWistrove::PlayWinStinger() {
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounterAsOpened;
    options.endSoundOn = true;
    options.freshSamples = true;
    // The shared body supplies the ratio and the callback turns it into the counter's loop, end
    // sound and loop length; a ratio of 120 sets the large jackpot pair and 588 ms.
    PlayCounterStinger(options, [this](int64_t ratio) {
        const Stinger stinger = StingerForRatio(ratio);
        creditCounter_.loopLength = stinger.loopMs;
        creditCounter_.endSoundName = Sound(stinger.endSound);
        creditCounter_.loopSoundName = Sound(stinger.loopSound);
    });
}
