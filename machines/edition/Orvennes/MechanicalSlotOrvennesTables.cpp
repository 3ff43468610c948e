/*
 * Holds the fixed data of the stepper machine and the one lookup that works on it. The tables are
 * indexed by symbol, by reel and stop, or by medal step, so the order of their entries carries
 * meaning and a row cannot be moved alone. A medal count goes through MultiplierForMedals, which
 * walks two of the tables side by side.
 */
#include "machines/edition/Orvennes/MechanicalSlotOrvennesTables.h"

namespace MechanicalSlotOrvennesTables {

// Entry i here pairs with entry i of MedalMultipliers. The values must rise, because the lookup
// keeps the last one reached, and the leading 0 gives an empty meter its multiplier of 3.
const int32_t MedalThresholds[MedalStepCount] = {0, 10, 15, 20, 25, 30, 35, 40, 45, 50};
const int32_t MedalMultipliers[MedalStepCount] = {3, 4, 6, 8, 10, 15, 20, 25, 40, 100};

// Runs through every step without stopping early, so the highest threshold reached wins. With 27
// medals the steps 0, 10, 15, 20 and 25 match, and the fifth multiplier, 10, is returned. From 50
// up it stays at 100.
int32_t MultiplierForMedals(int32_t medals) {
    int32_t multiplier = MedalMultipliers[0];
    for (int i = 0; i < MedalStepCount; ++i)
        if (medals >= MedalThresholds[i]) multiplier = MedalMultipliers[i];
    return multiplier;
}

// Rows left out, the blank's among them, are zero and pay nothing. Mixed medals and mixed bars
// have their own constants.
const int32_t PayTable[EngineSymbols][EngineCounts] = {
    {0, 0, 0, 0, 0},    // Bonus
    {0, 0, 5, 0, 0},    // SB
    {0, 0, 10, 0, 0},   // DB
    {0, 0, 15, 0, 0},   // TB
    {0, 0, 50, 0, 0},   // MedalB
    {0, 0, 100, 0, 0},  // MedalA
    {0, 0, 1250, 0, 0}, // 7
};

// Entry 8 belongs to no symbol on the strips, which use 0 to 7, so the any-medal line can use it.
const int32_t SymbolAchievements[EngineSymbols] = {
    -1, -1, -1, 4,  2,  1,  0,  -1, AnyMedalsAchievement,
    -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1,
};

// The three reels differ only at stop 4: a 7, a 6 (seven) and the bonus symbol. 7 is the blank.
const int32_t RealWorldStrips[ReelCount][StripLength] = {
    {
        7, 1, 5, 3, 7, 3, 4, 2, 7, 1, 7, 3, 7, 1, 4, 2, 4, 6, 7, 5, 7, 5, 4, 2, 4, 1, 7, 3, 4, 1, 7, 5,
        7, 3, 6, 1, 7, 3, 7, 1, 7, 2, 7, 1, 7, 2, 4, 2, 7, 2, 3, 1, 2, 1, 7, 2, 7, 1, 7, 5, 7, 1, 3, 2,
    },
    {
        7, 1, 5, 3, 6, 3, 4, 2, 7, 1, 7, 3, 7, 1, 4, 2, 4, 6, 7, 5, 7, 5, 4, 2, 4, 1, 7, 3, 4, 1, 7, 5,
        7, 3, 6, 1, 7, 3, 7, 1, 7, 2, 7, 1, 7, 2, 4, 2, 7, 2, 3, 1, 2, 1, 7, 2, 7, 1, 7, 5, 7, 1, 3, 2,
    },
    {
        7, 1, 5, 3, 0, 3, 4, 2, 7, 1, 7, 3, 7, 1, 4, 2, 4, 6, 7, 5, 7, 5, 4, 2, 4, 1, 7, 3, 4, 1, 7, 5,
        7, 3, 6, 1, 7, 3, 7, 1, 7, 2, 7, 1, 7, 2, 4, 2, 7, 2, 3, 1, 2, 1, 7, 2, 7, 1, 7, 5, 7, 1, 3, 2,
    },
};

// Each reel differs from its real-world strip at four stops, all blanks there: 10 and 42 hold the
// red medal, 54 and 60 the blue one.
const int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {
        7, 1, 5, 3, 7, 3, 4, 2, 7, 1, 5, 3, 7, 1, 4, 2, 4, 6, 7, 5, 7, 5, 4, 2, 4, 1, 7, 3, 4, 1, 7, 5,
        7, 3, 6, 1, 7, 3, 7, 1, 7, 2, 5, 1, 7, 2, 4, 2, 7, 2, 3, 1, 2, 1, 4, 2, 7, 1, 7, 5, 4, 1, 3, 2,
    },
    {
        7, 1, 5, 3, 6, 3, 4, 2, 7, 1, 5, 3, 7, 1, 4, 2, 4, 6, 7, 5, 7, 5, 4, 2, 4, 1, 7, 3, 4, 1, 7, 5,
        7, 3, 6, 1, 7, 3, 7, 1, 7, 2, 5, 1, 7, 2, 4, 2, 7, 2, 3, 1, 2, 1, 4, 2, 7, 1, 7, 5, 4, 1, 3, 2,
    },
    {
        7, 1, 5, 3, 0, 3, 4, 2, 7, 1, 5, 3, 7, 1, 4, 2, 4, 6, 7, 5, 7, 5, 4, 2, 4, 1, 7, 3, 4, 1, 7, 5,
        7, 3, 6, 1, 7, 3, 7, 1, 7, 2, 5, 1, 7, 2, 4, 2, 7, 2, 3, 1, 2, 1, 4, 2, 7, 1, 7, 5, 4, 1, 3, 2,
    },
};

// Symbol 5, the red medal, has entries 10 and 11. The blank repeats one image, so it looks the
// same when lit.
const char* const SymbolImageNames[2 * SymbolCount] = {
    "Orvennes/Symbols/Bonus.png",
    "Orvennes/Symbols/BonusLit.png",
    "Orvennes/Symbols/SB.png",
    "Orvennes/Symbols/SBLit.png",
    "Orvennes/Symbols/DB.png",
    "Orvennes/Symbols/DBLit.png",
    "Orvennes/Symbols/TB.png",
    "Orvennes/Symbols/TBLit.png",
    "Orvennes/Symbols/MedalB.png",
    "Orvennes/Symbols/MedalBLit.png",
    "Orvennes/Symbols/MedalA.png",
    "Orvennes/Symbols/MedalALit.png",
    "Orvennes/Symbols/7.png",
    "Orvennes/Symbols/7Lit.png",
    "MechanicalSlotBlanks/3ReelHalfBlank.png",
    "MechanicalSlotBlanks/3ReelHalfBlank.png",
};

} // namespace MechanicalSlotOrvennesTables
