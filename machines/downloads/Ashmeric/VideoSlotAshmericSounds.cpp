// VideoSlotAshmeric: the sound choices: reel-stop stings, wins, the counter stinger.
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotAshmericTables;

namespace {

// Turns the machine's state into sound choices. The name getters return paths under the machine's
// sound folder, or an empty string where nothing is chosen, while the reel stings are loaded
// samples played directly through PlayOwn. The count-up's sounds are set in creditCounter_ at
// reset, and PlayWinStinger hands that same object to the stinger choice along with the win's
// ratio.
std::string AshmericSound(const std::string& name) {
    return std::string(VideoSlotAshmeric::SoundFolder) + name;
}

// Built on the first call and then shared by all machines of this class, so callers get a const
// reference.
const WinStingerSounds& AshmericStingerSounds() {
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = AshmericSound("HaspinLargeJackLoop.ogg");
        s.largeLoopMs = 461.0;
        s.largeEnd = AshmericSound("HaspinLargeJackStinger.ogg");
        s.smallLoop = AshmericSound("HaspinSmallJackLoop.ogg");
        s.smallLoopMs = 681.0;
        s.smallEnd = AshmericSound("HaspinSmallJackStinger.ogg");
        s.counterLoops = NumberedSoundNames(AshmericSound("HaspinCounterLoop"), 3);
        s.counterEnds = {AshmericSound("HaspinStinger.ogg")};
        s.counterLoopMs = 500.0;
        return s;
    }();
    return sounds;
}

} // namespace

// Takes the bare file name, without the sound folder. The name is recorded even when the sample is
// null, so lastPlayedSound_ tells what was chosen, not what was heard.
void VideoSlotAshmeric::PlayOwn(VarnixSample* sample, const std::string& file, int volume) {
    lastPlayedSound_ = file;
    if (sample) sample->Play(volume);
}

// Reels count from 0. A later reel stings only if the earlier reels of its chain show the symbol
// too: with free spins on reels 0 and 4 but not 2, only reel 0 stings.
void VideoSlotAshmeric::PlayReelStopSound(int reel) {
    auto shows = [this](int r, int symbol) { return CountSymbolOnReel(r, symbol, false) > 0; };
    bool sting = false;
    switch (reel) {
    case 0:
        sting = shows(0, T::SymbolFreeSpin);
        break;
    case 2:
        sting = shows(0, T::SymbolFreeSpin) && shows(2, T::SymbolFreeSpin);
        break;
    case 4:
        sting = shows(0, T::SymbolFreeSpin) && shows(2, T::SymbolFreeSpin) && shows(4, T::SymbolFreeSpin);
        break;
    case 1:
        sting = shows(1, T::SymbolEquation);
        break;
    case 3:
        sting = shows(1, T::SymbolEquation) && shows(3, T::SymbolEquation);
        break;
    default:
        break;
    }
    // The sample index is zero-based but the file number is one-based: reel 2 records
    // HaspinBonusTrig3.ogg. Only cases 0 to 4 can set sting, which bounds the index.
    if (sting) PlayOwn(sounds_.bonusTrig[reel].get(), "HaspinBonusTrig" + std::to_string(reel + 1) + ".ogg");
}

std::string VideoSlotAshmeric::GetSoundName(int type) {
    switch (type) {
    case 0:
        return AshmericSound("HaspinIntro.ogg");
    case 1:
        // The remainder is 0 to 2, so a draw of 7 gives file 2.
        return AshmericSound("HaspinLeverPull" + std::to_string(RandomUInt32() % 3 + 1) + ".ogg");
    case 2:
        return AshmericSound("HaspinReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotAshmeric::GetReelSpinLoopName() {
    return AshmericSound("HaspinStoryboard.ogg");
}

std::string VideoSlotAshmeric::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    // Acorn, Gnome and Leaf line wins are turned away here. The empty check also protects the
    // front() read below.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        if (win.symbols.empty()) return false;
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        return win.kind == WinKindPayline &&
               (s == T::SymbolWild || s == T::SymbolButterfly || s == T::SymbolGoblin || s == T::SymbolRainbow ||
                s == T::SymbolToadstools || s == T::SymbolWand);
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    // This getter changes state: asking for the name clears wildWin_ when the wild is the chosen
    // win.
    if (symbol == T::SymbolWild) wildWin_ = 0;
    // Apart from the wand, the sound file shares the symbol's art name, so changing SymbolNames
    // changes both.
    const char* name = symbol == T::SymbolWand ? "MagicWand" : T::SymbolNames[symbol];
    return AshmericSound(std::string("Haspin") + name + ".ogg");
}

std::string VideoSlotAshmeric::GetWildWinSoundName() {
    return AshmericSound("HaspinWild.ogg");
}

std::string VideoSlotAshmeric::GetFreeSpinMusicName() {
    return AshmericSound("Bonus/HaspinSpinMusic.ogg");
}

std::string VideoSlotAshmeric::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolEquation) return AshmericSound("HaspinPickemBonus.ogg");
    if (symbol == T::SymbolFreeSpin) return AshmericSound("HaspinFreeSpinBonus.ogg");
    return std::string();
}

void VideoSlotAshmeric::ResetCreditCounter() {
    // The base reset comes first so that the values below stand over whatever it sets.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 500.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = AshmericSound("HaspinStinger.ogg");
    creditCounter_.loopSoundName = AshmericSound("HaspinCounterLoop1.ogg");
}

void VideoSlotAshmeric::PlayWinStinger() {
    // Free spins count with the engine's own counter sound, its loop sample opened again on it.
    CounterStingerOptions options;
    options.freeSpins = CounterStingerOptions::FreeSpinsEngineCounter;
    options.endSoundOn = true;
    options.freshSamples = true;
    PlayCounterStinger(options, [this](int64_t ratio) {
        ChooseWinStinger(creditCounter_, ratio, AshmericStingerSounds(), lastCounterLoop_);
    });
}
