#pragma once
// The tables of the Nimbrecht machine: symbols, line pays, achievement numbers, the developer's
// forced stops and the reel strips of the base game and the free spins in both money worlds.
// Every strip is a 64-stop sequence written twice (stop + 64 shows what stop shows).
#include <cstdint>

namespace VideoSlotNimbrechtTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 4;
constexpr int StripLength = 128;
constexpr int BlockLength = 64; // the repeating sequence of every strip
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 40;
constexpr int PayChartPages = 4;

enum Symbol : int32_t {
    SymbolBlonde = 0,
    SymbolBlue = 1,
    SymbolBonus = 2,
    SymbolChandelier = 3,
    SymbolGold = 4,
    SymbolJoker = 5,
    SymbolPainting = 6,
    SymbolRed = 7,
    SymbolSilverMask = 8,
    SymbolSpecial = 9,
    SymbolVenetian = 10,
    SymbolVenetianPurple = 11,
    SymbolWild = 12,
};

// Image names ("Nimbrecht/Gfx/Symbols/" + name + ".jpg").
extern const char* const SymbolNames[SymbolCount];

// Credits per credit of line bet for 1..5 of a kind on a line.
extern const int32_t PayTable[SymbolCount][5];
// The achievement number of each symbol's four of a kind (five of a kind: + 8); -1 for none.
extern const int32_t SymbolAchievements[SymbolCount];

// Developer outcomes 2 and 3: the stop shown in row 1 of each reel; -1 leaves the reel random.
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[2][ReelCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t BaseStrips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

} // namespace VideoSlotNimbrechtTables
