/*
 * Holds the constant data of the machine: files, pays, balloon prizes, forced stops and reel
 * strips. The symbol arrays share one index, the Symbol value, which is also what the strips
 * contain, so a stop read from a strip leads directly to its image, movie, sound and pay row.
 * Changing the symbol order means changing all of them together.
 */
#include "machines/downloads/Gravenor/VideoSlotGravenorTables.h"

namespace VideoSlotGravenorTables {

const char* const SymbolImages[SymbolCount] = {
    "Box1Frame1.png",  "Box2Frame1.png", "Box3Frame1.png",  "CarFrame1.png", "CashRegisterFrame1.png",
    "ClownFrame1.png", "DartFrame1.png", "BonusFrame1.png", "Wild.png",      "Scatter.png"};

const char* const SymbolMovieFiles[SymbolCount] = {"Box1.bik",  "Box2.bik", "Box3.bik",  "Car.bik",  "CashRegister.bik",
                                                   "Clown.bik", "Dart.bik", "Bonus.bik", "Wild.bik", "Scatter.bik"};

// These names count from 1: "Symbol1Bink" belongs to symbol 0.
const char* const SymbolMovieNames[SymbolCount] = {"Symbol1Bink", "Symbol2Bink", "Symbol3Bink", "Symbol4Bink",
                                                   "Symbol5Bink", "Symbol6Bink", "Symbol7Bink", "Symbol8Bink",
                                                   "Symbol9Bink", "Symbol10Bink"};

const char* const SymbolWinSounds[SymbolCount] = {
    "GravenorGift1.ogg", "GravenorGift2.ogg", "GravenorGift3.ogg", "GravenorCar.ogg",  "GravenorCashRegister.ogg",
    "GravenorClown.ogg", "GravenorDart.ogg",  "GravenorBonus.ogg", "GravenorWild.ogg", "GravenorScatter.ogg"};

// The column is the number of a kind minus one: three Cars read PayTable[3][2] = 60, so a line bet
// of 2 pays 120.
const int32_t PayTable[SymbolCount][5] = {
    {0, 2, 5, 15, 75},      // Box1
    {0, 5, 10, 25, 100},    // Box2
    {0, 0, 15, 60, 200},    // Box3
    {0, 0, 60, 500, 2500},  // Car
    {0, 0, 50, 100, 500},   // CashRegister
    {0, 0, 25, 150, 275},   // Clown
    {0, 0, 15, 60, 200},    // Dart
    {0, 0, 0, 0, 0},        // Bonus
    {0, 0, 75, 1000, 5000}, // Wild
    {0, 0, 2, 10, 100},     // Scatter (times the total bet)
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Each entry is equally likely, so repeats act as weights: 1 fills six of the 20 Real World
// entries but three in the Dream World. The averages are 76 / 20 = 3.8 and 89 / 20 = 4.45 total
// bets.
const int32_t BalloonPrizes[WorldCount][PrizeDraws] = {
    {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9, 10}, // Real World
    {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10}, // Dream World
};

// The row is the outcome minus ForcedOutcomeFirst, so outcome 3 uses the second row, where the
// fourth reel stops at random.
const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount] = {
    {0, 0, 0, 4, 0},
    {4, 2, 4, -1, 4},
    {3, 0, 3, 0, -1},
};

// The Real World reels have one Wild (8) each and the Dream World reels two; on the first reel the
// second one is at stop 21. Every strip must list all 64 stops, as C++ would fill missing ones
// with 0, which is Box1, without an error.
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    {
        // Real World
        {2, 4, 2, 3, 6, 2, 7, 3, 1, 6, 5, 1, 8, 9, 0, 4, 6, 0, 4, 5, 7, 1, 6, 2, 5, 4, 7, 3, 5, 0, 6, 9,
         2, 1, 6, 1, 4, 7, 0, 5, 0, 4, 1, 9, 0, 1, 2, 0, 6, 0, 5, 6, 0, 1, 6, 0, 4, 3, 0, 5, 2, 0, 1, 5},
        {2, 4, 2, 3, 6, 2, 7, 3, 1, 6, 5, 2, 8, 9, 0, 4, 6, 0, 4, 2, 7, 1, 6, 2, 5, 4, 7, 3, 5, 0, 6, 9,
         2, 1, 6, 1, 4, 9, 0, 5, 0, 4, 1, 9, 0, 1, 2, 0, 6, 0, 5, 6, 0, 1, 6, 0, 4, 3, 0, 5, 2, 0, 1, 5},
        {2, 4, 2, 3, 6, 2, 7, 5, 1, 6, 5, 1, 8, 9, 0, 4, 2, 0, 1, 3, 7, 1, 6, 2, 5, 4, 1, 3, 5, 0, 6, 7,
         2, 1, 6, 1, 0, 7, 2, 6, 0, 4, 1, 9, 0, 1, 2, 0, 6, 0, 5, 6, 9, 1, 6, 0, 4, 3, 0, 5, 2, 0, 1, 5},
        {2, 4, 2, 3, 6, 2, 7, 3, 1, 6, 5, 1, 8, 9, 0, 4, 2, 0, 4, 3, 7, 1, 6, 2, 5, 4, 1, 3, 5, 0, 6, 7,
         2, 1, 6, 1, 4, 7, 2, 6, 0, 4, 1, 9, 0, 1, 2, 0, 6, 0, 5, 6, 0, 1, 6, 0, 4, 3, 0, 5, 2, 0, 1, 5},
        {2, 4, 2, 3, 6, 2, 7, 3, 1, 6, 5, 1, 8, 9, 0, 4, 6, 0, 4, 3, 7, 1, 6, 2, 5, 4, 1, 3, 5, 0, 6, 9,
         2, 1, 6, 1, 4, 7, 2, 6, 0, 4, 1, 9, 0, 1, 2, 0, 6, 0, 5, 6, 0, 1, 6, 0, 4, 3, 0, 5, 2, 0, 1, 5},
    },
    {
        // Dream World
        {2, 4, 2, 3, 6, 2, 7, 3, 1, 6, 5, 1, 8, 9, 0, 4, 6, 0, 4, 5, 7, 8, 6, 2, 5, 4, 7, 3, 5, 0, 6, 9,
         2, 1, 6, 1, 4, 7, 0, 5, 0, 4, 1, 9, 0, 1, 2, 0, 6, 0, 5, 6, 0, 1, 6, 0, 4, 3, 0, 5, 2, 0, 1, 5},
        {2, 4, 2, 3, 6, 2, 7, 3, 1, 6, 5, 2, 8, 9, 0, 4, 6, 0, 4, 2, 7, 1, 6, 2, 5, 4, 7, 3, 5, 8, 6, 9,
         2, 1, 6, 1, 4, 9, 0, 5, 0, 4, 1, 9, 0, 1, 2, 0, 6, 7, 5, 6, 0, 1, 6, 0, 4, 3, 0, 5, 2, 0, 1, 5},
        {2, 4, 2, 3, 6, 2, 7, 5, 1, 6, 5, 1, 8, 9, 0, 4, 2, 0, 1, 3, 7, 1, 6, 2, 5, 4, 1, 3, 5, 0, 6, 7,
         2, 1, 6, 8, 0, 7, 2, 6, 0, 4, 1, 9, 0, 1, 2, 0, 6, 0, 5, 6, 9, 1, 6, 0, 4, 3, 0, 5, 2, 0, 1, 5},
        {2, 4, 2, 3, 6, 2, 7, 3, 1, 6, 5, 1, 8, 9, 0, 4, 2, 6, 4, 3, 7, 1, 6, 2, 5, 4, 1, 3, 5, 0, 6, 7,
         2, 1, 6, 1, 4, 8, 2, 6, 0, 4, 1, 9, 0, 1, 2, 0, 6, 0, 5, 6, 0, 1, 6, 0, 4, 3, 0, 5, 2, 0, 1, 5},
        {2, 4, 2, 3, 6, 2, 7, 3, 1, 6, 5, 1, 8, 9, 0, 4, 6, 0, 4, 3, 7, 1, 6, 2, 5, 4, 7, 8, 5, 0, 6, 9,
         2, 1, 6, 1, 4, 7, 2, 6, 0, 4, 1, 9, 0, 1, 2, 0, 6, 0, 5, 6, 0, 1, 6, 0, 4, 3, 0, 5, 2, 0, 1, 5},
    },
};

} // namespace VideoSlotGravenorTables
