#pragma once
// The four-reel Sunderlaine machine's tables, kept apart from its rules: the strips of both money
// worlds, the pay table, the achievement of each symbol and the symbol images.
#include <cstdint>

namespace MechanicalSlotSunderlaineTables {

constexpr int ReelCount = 4;
constexpr int StripLength = 64;
constexpr int LineCount = 9;
constexpr int MaxBetPerLine = 10;
constexpr int SymbolCount = 7; // six symbols and the blank

enum Symbol : int32_t {
    SevenA = 0,
    SevenB = 1, // colour pair B/C
    SevenC = 2,
    SevenD = 3, // colour pair D/E
    SevenE = 4,
    Wild = 5,
    Blank = 6,
};

// Fixed pays of the line rule (times the bet per line).
constexpr int32_t AnySevensPay = 10; // four sevens of any colour, wilds counting
constexpr int32_t PairBCPay = 10;    // three or more of SevenB / SevenC from the left
constexpr int32_t PairDEPay = 5;     // three or more of SevenD / SevenE from the left
constexpr int32_t PairRunForPay = 3;

// Pays per credit bet on a line, by count of a kind 1..4.
extern const int32_t PayTable[SymbolCount][ReelCount];
// The achievement each symbol's four of a kind awards; -1 none.
extern const int32_t Achievements[SymbolCount];
// The strips: [0] Real World, [1] Dream World.
extern const int32_t Strips[2][ReelCount][StripLength];
// Normal image at 2 x symbol, lit at 2 x symbol + 1 (the blank twice).
extern const char* const SymbolImageNames[2 * SymbolCount];

constexpr const char* ReelPlateName = "Sunderlaine/SunderlaineReelPlate.png";
constexpr const char* PayGlassName = "Sunderlaine/SunderlainePayglass.jpg";
constexpr const char* SoundFolder = "../../Slots/Quessaly/Sunderlaine/Sounds/";

} // namespace MechanicalSlotSunderlaineTables
