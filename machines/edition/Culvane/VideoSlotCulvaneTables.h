#pragma once
// The tables of the Culvane machine: symbols, line pays, scatter pays, achievement numbers and the
// strips of both money worlds. Every cell draws its own stop of its reel's strip, so only how many
// stops of each symbol a strip holds matters to the game; the strips hold the symbols in runs, the
// Scatters first.
#include <cstdint>

namespace VideoSlotCulvaneTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int CellCount = ReelCount * RowCount;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolAce = 0,
    SymbolEskimo = 1,
    SymbolJack = 2,
    SymbolKing = 3,
    SymbolPenguin = 4,
    SymbolPolarBear = 5,
    SymbolQueen = 6,
    SymbolScatter = 7,
    SymbolSeal = 8,
    SymbolTen = 9,
    SymbolWild = 10,
};

// Image files of the symbols ("Culvane/Gfx/Symbols/" + name + ".png").
extern const char* const SymbolFiles[SymbolCount];
// Win movies ("../../Slots/Quessaly/Culvane/Gfx/Symbols/" + file + ".bik", texture
// "CULVANE_SYMBOL_" + identifier + "_Bink"); null where the symbol has none.
extern const char* const SymbolMovieNames[SymbolCount];
// Win sounds under the machine's sound folder; null where the symbol has none.
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit of line bet for 1..5 of a kind on a line.
extern const int32_t PayTable[SymbolCount][5];
// The achievement number of each symbol's four of a kind (five of a kind: + 8); -1 for none.
extern const int32_t SymbolAchievements[SymbolCount];
// Multiples of the total bet by the number of Scatters in view (entry n - 1 for n Scatters).
constexpr int ScatterPayCount = 15;
extern const int32_t ScatterPays[ScatterPayCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];

} // namespace VideoSlotCulvaneTables
