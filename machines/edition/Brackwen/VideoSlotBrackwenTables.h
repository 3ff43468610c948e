#pragma once
// The tables of the Brackwen machine: symbols, the pay by units, achievement groups, the strips of
// both money worlds and the developer's forced stops.
#include <cstdint>

namespace VideoSlotBrackwenTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 128;   // one 64-stop sequence written twice
constexpr int SequenceLength = 64; // the sequence each strip repeats
constexpr int SymbolCount = 16;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int MaxUnits = 10;

enum Symbol : int32_t {
    SymbolApple = 0,
    SymbolBanana = 1,
    SymbolBonus = 2,
    SymbolCherry = 3,
    SymbolDoubleApple = 4,
    SymbolDoubleBanana = 5,
    SymbolDoubleCherry = 6,
    SymbolDoubleOrange = 7,
    SymbolDoubleWatermelon = 8,
    SymbolGrapes = 9,
    SymbolKiwi = 10,
    SymbolLemon = 11,
    SymbolOrange = 12,
    SymbolPeach = 13,
    SymbolWatermelon = 14,
    SymbolWild = 15,
};

// Symbol names: the image is "Brackwen/Gfx/Symbols/" + name + ".png", the win movie
// "../../Slots/Quessaly/Brackwen/Gfx/Symbols/" + name + ".bik".
extern const char* const SymbolNames[SymbolCount];
// The movie's name in its texture "BRACKWEN_SYMBOL_" + name + "_Bink"; null where the symbol has none.
extern const char* const SymbolMovieNames[SymbolCount];

// Credits per credit bet on the line by units: [symbol][units - 1], units 1..10.
extern const int32_t PayTable[SymbolCount][MaxUnits];
// The achievement group of each symbol (-1: none): 9 units award it, 10 units it + 8; Grapes, Peach
// and the wild also award it over 4 cells and it + 8 over 5.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], row 1 showing the stop: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];

// The developer's forced stops (row 1) by outcome 2..4 and reel; -1: a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeLast = 4;
extern const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount];

// The fruit-basket bonus: prize values in total bets (one drawn of 13) and basket multipliers
// (one drawn of 10).
constexpr int PickCount = 40;
constexpr int CollectCount = 5;
constexpr int BasketCount = 3;
constexpr int BonusFruitCount = 9;
extern const int32_t PickValueDraws[13];
extern const int32_t BasketMultiplierDraws[10];
// The nine fruits of the board, in picture order (Apple, Banana, Cherry, Grapes, Kiwi, Lemon, Orange,
// Peach, Watermelon).
extern const char* const BonusFruitNames[BonusFruitCount];

} // namespace VideoSlotBrackwenTables
