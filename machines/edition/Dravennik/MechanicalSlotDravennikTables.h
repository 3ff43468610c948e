#pragma once
// The three-reel Dravennik machine's tables, kept apart from its rules: the strips of both money
// worlds (free spins use them too), the three-of-a-kind pays, the achievement of each symbol, the
// symbol images and the pick bonus's prizes and places.
#include <cstdint>

namespace MechanicalSlotDravennikTables {

constexpr int ReelCount = 3;
constexpr int StripLength = 64;
constexpr int LineCount = 5;
constexpr int MaxBetPerLine = 10;
constexpr int SymbolCount = 9; // eight symbols and the blank

enum Symbol : int32_t {
    Bonus = 0, // only on the third reel, once
    SingleBar = 1,
    DoubleBar = 2,
    TripleBar = 3,
    SevenB = 4,
    SevenA = 5,
    Wild2X = 6, // substitutes like the wild and doubles the line
    Wild = 7,
    Blank = 8,
};

// Pays of the line rule, times the bet per line.
constexpr int32_t AnySevensPay = 15;
constexpr int32_t AnyBarsPay = 2;

// Three of a kind of each symbol (wilds substituting), times the bet per line; three wilds are the
// Wild's entry.
extern const int32_t ThreeOfAKindPays[SymbolCount];
// The achievement each symbol's line awards; -1 none (6: three wilds with a Wild2X).
extern const int32_t Achievements[SymbolCount];
// The strips: [0] Real World, [1] Dream World.
extern const int32_t Strips[2][ReelCount][StripLength];
// Normal image at 2 x symbol, lit at 2 x symbol + 1 (the blank twice).
extern const char* const SymbolImageNames[2 * SymbolCount];

// The free spins and the pick bonus.
constexpr int FreeSpinsAwarded = 7;
constexpr int PickItemCount = 10;
constexpr int PicksAllowed = 3;
constexpr int32_t RepayWhenFreeSpinsWonNothing = 100;
extern const int32_t CreditPrizes[5];
// Item centres on the 1024 x 768 basis.
extern const float ItemCentres[PickItemCount][2];
constexpr float ItemHoverRadius = 60.0f;

constexpr const char* Folder = "Quessaly/Dravennik/";
constexpr const char* ReelPlateName = "Quessaly/Dravennik/DravennikReelPlate.png";
constexpr const char* PayChartName = "Quessaly/Dravennik/DravennikPayglass.jpg";
constexpr const char* SoundFolder = "../../Slots/Quessaly/Dravennik/Sounds/";

} // namespace MechanicalSlotDravennikTables
