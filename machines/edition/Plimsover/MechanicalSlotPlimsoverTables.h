#pragma once
// The symbols, pay table, reel strips and art names of Plimsover (game 282), kept apart from its
// logic.
#include <cstdint>

namespace MechanicalSlotPlimsoverTables {

constexpr int ReelCount = 3;
constexpr int StripLength = 64;
// Eight symbols and the half-height blank.
constexpr int SymbolCount = 9;

enum Symbol : int32_t {
    SymbolBonus = 0, // the free-spin symbol; counts only in the centre row of reel 3
    SymbolSingleBar = 1,
    SymbolDoubleBar = 2,
    SymbolTripleBar = 3,
    SymbolSeven = 4,
    SymbolCherries = 5,
    SymbolWild = 6,
    SymbolDoubleWild = 7, // a wild that doubles every line win it takes part in
    SymbolBlank = 8,
};

// Credits per credit bet on the line for three of a kind (the only count that pays).
constexpr int32_t ThreeOfAKindPays[SymbolCount] = {0, 6, 10, 15, 30, 3, 80, 1000, 0};
// Any three of single, double and triple bars and the two wilds.
constexpr int32_t AnyBarsPay = 3;
// Achievement index per symbol; -1 for none.
constexpr int32_t SymbolAchievements[SymbolCount] = {-1, -1, 4, 3, 2, -1, 1, 0, -1};

// Free spins: the bonus symbol gives 5 (a retrigger 5 more), never more than 999 waiting; every
// line win is multiplied by the free spins played so far, at most 15.
constexpr int32_t FreeSpinsAwarded = 5;
constexpr int32_t MaxFreeSpins = 999;
constexpr int32_t MaxFreeSpinMultiplier = 15;

// Strips by money world: [0] Real World, [1] Dream World.
extern const int32_t Strips[2][ReelCount][StripLength];

// The symbol images: normal at 2 x symbol, lit at 2 x symbol + 1 (the blank twice).
extern const char* const SymbolImageNames[2 * SymbolCount];

constexpr const char* ReelPlate = "Plimsover/PlimsoverReelPlate.png";
constexpr const char* PayGlass = "Plimsover/PlimsoverPayglass.jpg";
constexpr const char* RetriggerNotice = "Quessaly/Plimsover/BonusRetriggered.png";
constexpr const char* FreeSpinPanel = "Quessaly/Plimsover/BonusStuff.png";
constexpr const char* BonusFont = "Quessaly/Plimsover/BonusFont.png";
constexpr const char* SoundFolder = "../../Slots/Quessaly/Plimsover/Sounds/";
constexpr const char* MovieNames[2] = {"Bonus_1", "Bonus_2"};
constexpr const char* MovieFiles[2] = {"../../Slots/Quessaly/Plimsover/Symbols/Bonus1.bik",
                                       "../../Slots/Quessaly/Plimsover/Symbols/Bonus2.bik"};

} // namespace MechanicalSlotPlimsoverTables
