#pragma once
// The tables of the Gravenor machine: symbols, pays, the strips of both money worlds, the paylines'
// prize draws of the balloon-pop bonus and the developer's forced stops.
#include <cstdint>

namespace VideoSlotGravenorTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 10;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;

enum Symbol : int32_t {
    SymbolBox1 = 0,
    SymbolBox2 = 1,
    SymbolBox3 = 2,
    SymbolCar = 3,
    SymbolCashRegister = 4,
    SymbolClown = 5,
    SymbolDart = 6,
    SymbolBonus = 7,
    SymbolWild = 8,
    SymbolScatter = 9,
};

// Image files of the symbols (under the machine's "Gfx/Symbols/" folder).
extern const char* const SymbolImages[SymbolCount];
// Symbol movies (under "../../Slots/Downloads/Downloads09/Gravenor/Gfx/Symbols/") and the names
// they are loaded under.
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieNames[SymbolCount];
// The win sound of each symbol (under the machine's sound folder).
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the scatter's row: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No symbol of this machine awards an achievement.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], row 1 showing the stop: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];

// The balloon prizes in total bets by a draw 0..19: [money world][draw].
constexpr int PrizeDraws = 20;
extern const int32_t BalloonPrizes[WorldCount][PrizeDraws];

// The developer's forced stops (row 1) by outcome 2..4 and reel; -1: a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeLast = 4;
extern const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount];

} // namespace VideoSlotGravenorTables
