#pragma once
// The tables of VideoSlotCaldrex: ten symbols (7 the scatter, 8 the BonusLogo of the free spins, 9 the
// WildChief), the pay table, the main strips of both money worlds, the free-spin strips, the art
// names and the asset folders. The developer outcomes are the shared Caldrex table (CaldrexForcedStop).
#include <cstdint>

namespace VideoSlotCaldrexTables {

constexpr int32_t GameId = 209;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 10;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;
constexpr int BonusSymbolSoundCount = 5;
// The multiplier every round of free spins starts with.
constexpr int32_t StartMultiplier = 2;

enum Symbol : int32_t {
    SymbolWarrior = 0,
    SymbolTeepee = 1,
    SymbolEagle = 2,
    SymbolTotemPole = 3,
    SymbolCatcherSkull = 4,
    SymbolTomahawk = 5,
    SymbolCanoe = 6,
    SymbolScatter = 7,
    SymbolBonusLogo = 8,
    SymbolWildChief = 9,
};

// Free spins for a run of 3, 4 or 5 BonusLogo symbols from reel 1 on a played line.
constexpr int32_t SpinsForRun(int run) {
    return run >= 5 ? 19 : run == 4 ? 14 : run == 3 ? 9 : 0;
}

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is in total bets.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];
// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
// The free spins' strips, the same in both worlds.
extern const int32_t FreeSpinStrips[ReelCount][StripLength];
// The symbols' picture names ("<name>.png") and movie names ("<name>.bik").
extern const char* const SymbolArtNames[SymbolCount];
extern const char* const SymbolMovieNames[SymbolCount];

constexpr const char* GfxFolder = "Downloads/Downloads09/Caldrex/Gfx/";
constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Caldrex/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Caldrex/Sounds/";
constexpr const char* MultiplierFontFile = "../../Slots/Downloads/Downloads09/Caldrex/Fonts/43X45MultiplierFont.png";
// Widths of the multiplier font's glyphs '0'..'9' in pixels.
constexpr int32_t MultiplierFontWidths[10] = {42, 24, 32, 29, 37, 29, 34, 32, 34, 34};

} // namespace VideoSlotCaldrexTables
