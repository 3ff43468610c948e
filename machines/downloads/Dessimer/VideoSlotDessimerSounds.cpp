// VideoSlotDessimer: the sound choices: the landings of free-spin symbols and scatters as the reels
// stop, a new wild in scatter spins, the names the engine plays, the win's symbol sound and the
// credit counter.
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

#include "machines/shared/WinSound.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotDessimerTables;

namespace {

std::string DessimerSound(const std::string& name) {
    return std::string(VideoSlotDessimer::SoundFolder) + name;
}

} // namespace

// Plays at most one sound per stopped reel. Outside free spins a free-spin symbol comes before a
// scatter; inside them only a new wild in scatter spins is heard.
void VideoSlotDessimer::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    if (!inFreeSpins_) {
        // A free-spin symbol on a reel that can still complete a run of three.
        bool landing = false;
        const bool has = ReelShows(reel, T::SymbolFreeSpin);
        // Any three adjacent reels out of five include index 2, so reel 3 needs the symbol there
        // and reel 4 needs it on both 2 and 3. With the symbol on reels 0 and 3 only, reel 0
        // sounds and reel 3 does not.
        if (reel <= 2)
            landing = has;
        else if (reel == 3)
            landing = has && ReelShows(2, T::SymbolFreeSpin);
        else
            landing = has && ReelShows(2, T::SymbolFreeSpin) && ReelShows(3, T::SymbolFreeSpin);
        if (landing) {
            // Each further landing takes the next sample, 0 to 4. The cap matters because number 5
            // is already the first scatter landing.
            PlayOwn(T::SampleFreeSpinLandingFirst + std::min<int>(featureStopSoundCount_, 4));
            ++featureStopSoundCount_;
            return;
        }
        // Otherwise the scatters landing on reels 1, 3 and 5 in turn.
        const bool one = ReelShows(0, T::SymbolScatter);
        // Each step needs the scatters before it: samples 5, 6 and 7 for reels 0, 2 and 4. Without
        // a scatter on reel 0 the later ones stay silent.
        if (reel == 0 && one)
            PlayOwn(T::SampleScatterLandingFirst);
        else if (reel == 2 && one && ReelShows(2, T::SymbolScatter))
            PlayOwn(T::SampleScatterLandingFirst + 1);
        else if (reel == 4 && one && ReelShows(2, T::SymbolScatter) && ReelShows(4, T::SymbolScatter))
            PlayOwn(T::SampleScatterLandingFirst + 2);
        return;
    }
    // Only the three middle reels are checked. A wild in a sticky cell was held from before and
    // does not count as new; the first new one ends the search, so two on a reel sound once.
    if (spinMode_ == DessimerModeScatterSpins && reel >= 1 && reel <= 3) {
        for (int row = 1; row <= T::RowCount; ++row)
            if (liveReels_[reel].cells[row].symbol == T::SymbolWild && !sticky_[reel][row]) {
                PlayOwn(T::SampleWildLanding);
                return;
            }
    }
}

// An empty name is returned for a type without a sound here.
std::string VideoSlotDessimer::GetSoundName(int type) {
    switch (type) {
    case 0:
        return DessimerSound("DessimerIntro.ogg");
    case 1:
        return DessimerSound("MarlochLeverPull.ogg");
    case 2:
        return DessimerSound("MarlochReelStop.ogg");
    case 3:
        return DessimerSound("DessimerSmallJack.ogg");
    case 4:
        return DessimerSound("DessimerLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotDessimer::GetReelSpinLoopName() {
    return DessimerSound("DessimerStoryboard.ogg");
}

// Not a plain getter: when the wild wins the choice it also clears wildWin_, so that flag must be
// read after this call.
std::string VideoSlotDessimer::GetWinSoundName() {
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        // Reads the first symbol before looking at the kind, so every record in wins_ needs at
        // least one symbol.
        const int32_t s = win.symbols.front();
        // Lets through the symbols that have a case below. SymbolSonicBlossom has none, so it is
        // left out here and a large win of it does not silence a smaller one: with 200 for it and
        // 50 for SymbolLionBlossom, the latter is heard.
        if (win.kind == WinKindPayline) return s == T::SymbolWild || (s >= 0 && s <= 7 && s != T::SymbolSonicBlossom);
        return win.kind == WinKindScatterAnywhere && s == T::SymbolScatter;
    });
    if (!best || best->amount <= 0) return std::string();
    switch (best->symbols.front()) {
    case T::SymbolTuTuLip:
        return DessimerSound("DessimerTulip.ogg");
    case T::SymbolFairyBlossom:
        return DessimerSound("DessimerFairyBlossom.ogg");
    case T::SymbolPlumBlossom:
        return DessimerSound("DessimerPlumBlossom.ogg");
    case T::SymbolTigerBlossom:
        return DessimerSound("DessimerTigerBlossom.ogg");
    case T::SymbolTamselBlossom:
        return DessimerSound("DessimerTamselBlossom.ogg");
    case T::SymbolLionBlossom:
        return DessimerSound("DessimerLionBlossom.ogg");
    case T::SymbolBlueLotus:
        return DessimerSound("DessimerBlueLotus.ogg");
    case T::SymbolWild:
        // The wild's own win sound is the wild-win sound: it is not played on top.
        wildWin_ = 0;
        return DessimerSound("DessimerWild.ogg");
    case T::SymbolScatter:
        return DessimerSound("DessimerScatterBonus.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotDessimer::GetWildWinSoundName() {
    return DessimerSound("DessimerWild.ogg");
}

std::string VideoSlotDessimer::GetFreeSpinMusicName() {
    return DessimerSound("DessimerSpinMusic.ogg");
}

// Only the free-spin symbol has a feature sound. During scatter spins it shares the file of the
// scatter win.
std::string VideoSlotDessimer::GetFeatureSymbolSoundName(int symbol) {
    if (symbol != T::SymbolFreeSpin) return std::string();
    return DessimerSound(spinMode_ == DessimerModeScatterSpins ? "DessimerScatterBonus.ogg" : "DessimerBonus.ogg");
}

void VideoSlotDessimer::ResetCreditCounter() {
    // The base reset comes first; the machine's own loop and end sounds are then set over whatever
    // it left.
    Base::ResetCreditCounter();
    creditCounter_.loopSoundName = DessimerSound("DessimerCounterLoop.ogg");
    creditCounter_.loopLength = 333.0;
    creditCounter_.endSoundName = DessimerSound("DessimerStinger.ogg");
    creditCounter_.playEndSound = true;
}
