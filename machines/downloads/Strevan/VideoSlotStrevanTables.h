#pragma once
// The tables of VideoSlotStrevan: thirteen symbols (0 the free-spin bonus, 8 the scatter, 11 and
// 12 the plain and the 2x wild), the pay table, the main strips of both money worlds, the
// free-spin strips, the developer's forced stops and the asset folders.
//
// A wild stop of a strip holds 11 or 12 as printed; at every spin each reel is given one wild kind
// and all its wild stops are rewritten to it, so only where the wilds stand matters.
#include <cstdint>

namespace VideoSlotStrevanTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;
constexpr int FreeSpinsAwarded = 10;

enum Symbol : int32_t {
    SymbolBonus = 0,
    SymbolBoot = 1,
    SymbolCactus = 2,
    SymbolStrevan = 3,
    SymbolHat = 4,
    SymbolHorse = 5,
    SymbolHorseshoe = 6,
    SymbolRodeo = 7,
    SymbolScatter = 8,
    SymbolSheep = 9,
    SymbolSkull = 10,
    SymbolWild = 11,
    SymbolWild2x = 12,
};

// A reel's wild kind for one spin: every wild of the reel shows as Wild (1) or Wild2x (2).
constexpr int32_t WildKindPlain = 1;
constexpr int32_t WildKindDouble = 2;

// Credits per credit bet on the line for 1..5 of a kind; the scatter's row is in total bets.
extern const int32_t PayTable[SymbolCount][5];
// No achievement of the machine's own: every entry is -1.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World (two more wild stops on every reel).
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
// The free spins' strips, the same in both worlds (no bonus symbol: no retrigger).
extern const int32_t FreeSpinStrips[ReelCount][StripLength];

// Image names by symbol under "Symbols/" of the Gfx folder (both wilds share one picture).
extern const char* const SymbolImages[SymbolCount];
// Each symbol's movie under "Gfx/Symbols/" (null: none) and the texture it plays into.
extern const char* const SymbolMovies[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

constexpr const char* GfxFolder = "Downloads09/Strevan/Gfx/";
constexpr const char* BonusFolder = "Downloads09/Strevan/Gfx/Bonus/";
constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Strevan/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Strevan/Sounds/";

} // namespace VideoSlotStrevanTables
