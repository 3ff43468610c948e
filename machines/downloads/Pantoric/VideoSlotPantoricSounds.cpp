// VideoSlotPantoric: the sound names of the reel game, the landing sounds as the reels stop, the win
// sound and the credit counter's loop and end sound.
#include "machines/downloads/Pantoric/VideoSlotPantoric.h"

#include "machines/shared/EngineSoundCues.h"
#include "machines/shared/WinSound.h"

#include <string>

namespace T = VideoSlotPantoricTables;

// EngineSoundCue is asked first, so types 3 and 4 get their jackpot files only when it returns
// null. A type that neither knows gives an empty string.
std::string VideoSlotPantoric::GetSoundName(int type) {
    if (const char* cue = EngineSoundCue(type)) return SoundFile(std::string("Pantoric") + cue + ".ogg");
    if (type == 3) return SoundFile("PantoricSmallJack.ogg");
    if (type == 4) return SoundFile("PantoricLargeJack.ogg");
    return std::string();
}

std::string VideoSlotPantoric::GetReelSpinLoopName() {
    return SoundFile("PantoricStoryboard.ogg");
}

std::string VideoSlotPantoric::GetWildWinSoundName() {
    return SoundFile("PantoricWild.ogg");
}

std::string VideoSlotPantoric::GetFreeSpinMusicName() {
    return SoundFile("Bonus/PantoricSpinMusic.ogg");
}

std::string VideoSlotPantoric::GetFeatureSymbolSoundName(int symbol) {
    return IsFreeSpinSymbol(symbol) ? SoundFile("PantoricBonus.ogg") : std::string();
}

std::string VideoSlotPantoric::GetWinSoundName() {
    // Entries follow the symbol numbers 0 to 9, so a win's symbol indexes the list directly: 7
    // gives the white gems and 9 the scatter.
    static const char* const Names[10] = {"PantoricBlueGems.ogg",  "PantoricGreenGems.ogg", "PantoricOrangeGems.ogg",
                                          "PantoricPurpleGems.ogg", "PantoricRedGems.ogg",   "PantoricTealGems.ogg",
                                          "PantoricTurqGems.ogg",  "PantoricWhiteGems.ogg", "PantoricYellowGems.ogg",
                                          "PantoricScatter.ogg"};
    // The filter admits only symbols that have a sound: the scatter under its own win kind, and
    // gems 0 to 8 or a wild on a payline. It is what keeps the index into Names within 0 to 9.
    const WinRecord* best = LargestSoundedWin(wins_, [this](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolScatter;
        return win.kind == WinKindPayline && ((s >= 0 && s <= T::SymbolYellowGems) || IsWild(s));
    });
    if (!best || best->amount <= 0) return std::string();
    const int32_t symbol = best->symbols.front();
    // Wilds must leave here, because their numbers lie past the end of Names.
    if (IsWild(symbol)) {
        // The wild's own sound does not follow its win sound.
        wildWin_ = 0;
        return SoundFile("PantoricWild.ogg");
    }
    return SoundFile(Names[symbol]);
}

void VideoSlotPantoric::ResetCreditCounter() {
    // The base reset runs first, so the values set below are the ones that remain.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopSoundName = SoundFile("PantoricCounterLoop.ogg");
    creditCounter_.loopLength = T::CounterLoopMs;
    creditCounter_.endSoundName = SoundFile("PantoricStinger.ogg");
    creditCounter_.playEndSound = true;
}

void VideoSlotPantoric::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    if (inFreeSpins_) {
        // A marked stop landing in view: that reel's ribbon.
        for (int row = 1; row <= T::RowCount; ++row)
            if (IsCellMarked(reel, row)) {
                // The break limits a reel to one ribbon, however many of its rows are marked.
                PlayOwn(SampleRibbonFirst + reel);
                break;
            }
        return;
    }
    // The bonus symbol landing on reels 2, 3 and 4 in turn, each only after the reels before it.
    const bool bonus2 = ShowsSymbol(1, T::SymbolBonus);
    // Reels count from 0 here, so reel 1 is the second one. If it shows no bonus symbol, reels 2
    // and 3 stay silent too, even when both show one.
    if (reel == 1 && bonus2) PlayOwn(SampleBonusLandingFirst);
    if (reel == 2 && bonus2 && ShowsSymbol(2, T::SymbolBonus)) PlayOwn(SampleBonusLandingFirst + 1);
    if (reel == 3 && bonus2 && ShowsSymbol(2, T::SymbolBonus) && ShowsSymbol(3, T::SymbolBonus))
        PlayOwn(SampleBonusLandingFirst + 2);
    // This silences only the special wild's landings; the bonus sounds above have already had
    // their turn.
    if (wildShown_) return;
    const bool special1 = ShowsSymbol(0, T::SymbolSpecialWild);
    if (reel == 0 && special1) PlayOwn(SampleWildLandingFirst);
    // The second landing sound needs the special wild on both outer reels, so one on reel 4 alone
    // is silent.
    if (reel == 4 && special1 && ShowsSymbol(4, T::SymbolSpecialWild)) PlayOwn(SampleWildLandingFirst + 1);
}
