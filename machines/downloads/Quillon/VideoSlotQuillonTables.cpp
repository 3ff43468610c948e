/*
 * Holds the slot machine's constant data, from symbols, pays and reel strips to screen layout and
 * digit widths. The tables are tied together by index alone: a number on a strip is also the row
 * in each symbol table, and an option or passport number less one is its entry in the tables of
 * that kind. Reordering one table therefore means reordering its partners.
 */
#include "machines/downloads/Quillon/VideoSlotQuillonTables.h"

namespace VideoSlotQuillonTables {

const char* const SymbolNames[SymbolCount] = {"ATM",     "Bonus",     "Camera",        "CarKeys", "CruiseShip",
                                              "Luggage", "MoneyClip", "PassportBonus", "Plane",   "Postcards",
                                              "Sunset",  "Train",     "Wild"};
// Luggage has no id here and 0 steps below, so a reader must allow for the null entry.
const char* const SymbolMovieIds[SymbolCount] = {
    "ATM",   "BONUS",     "CAMERA", "CARKEYS", "CRUISE_SHIP", nullptr, "MONEY_CLIP", "PASSPORT_BONUS",
    "PLANE", "POSTCARDS", "SUNSET", "TRAIN",   "WILD"};
const int32_t SymbolMovieSteps[SymbolCount] = {30, 30, 30, 30, 30, 0, 35, 35, 35, 40, 40, 40, 40};
const bool SymbolMovieAlpha[SymbolCount] = {false, true,  false, false, false, false, false,
                                            true,  false, true,  false, false, true};

// ATM, Bonus and PassportBonus pay nothing from this table; the other ten symbols share the same
// pays.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 0, 0, 0},  // ATM
    {0, 0, 0, 0, 0},  // Bonus
    {0, 0, 3, 5, 20}, // Camera
    {0, 0, 3, 5, 20}, // CarKeys
    {0, 0, 3, 5, 20}, // CruiseShip
    {0, 0, 3, 5, 20}, // Luggage
    {0, 0, 3, 5, 20}, // MoneyClip
    {0, 0, 0, 0, 0},  // PassportBonus
    {0, 0, 3, 5, 20}, // Plane
    {0, 0, 3, 5, 20}, // Postcards
    {0, 0, 3, 5, 20}, // Sunset
    {0, 0, 3, 5, 20}, // Train
    {0, 0, 3, 5, 20}, // Wild
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Each strip has 64 entries. The reels differ only at stops 0 and 45, which hold 0 (ATM) on reels
// 1 and 5 and 1 (Bonus) on reels 2 to 4. Stop 15 is the single PassportBonus of each reel.
const int32_t Strips[ReelCount][StripLength] = {
    // Reel 1
    {0, 3, 4, 5, 6, 8,  9,  10, 11, 12, 2, 3, 4, 5, 6, 7,  9,  10, 11, 12, 2, 3, 4, 5, 6, 8,  9,  10, 11, 12, 2, 3,
     4, 5, 6, 8, 9, 10, 11, 12, 2,  3,  4, 5, 6, 0, 9, 10, 11, 12, 2,  3,  4, 5, 6, 8, 9, 10, 11, 12, 2,  3,  4, 5},
    // Reel 2
    {1, 3, 4, 5, 6, 8,  9,  10, 11, 12, 2, 3, 4, 5, 6, 7,  9,  10, 11, 12, 2, 3, 4, 5, 6, 8,  9,  10, 11, 12, 2, 3,
     4, 5, 6, 8, 9, 10, 11, 12, 2,  3,  4, 5, 6, 1, 9, 10, 11, 12, 2,  3,  4, 5, 6, 8, 9, 10, 11, 12, 2,  3,  4, 5},
    // Reel 3
    {1, 3, 4, 5, 6, 8,  9,  10, 11, 12, 2, 3, 4, 5, 6, 7,  9,  10, 11, 12, 2, 3, 4, 5, 6, 8,  9,  10, 11, 12, 2, 3,
     4, 5, 6, 8, 9, 10, 11, 12, 2,  3,  4, 5, 6, 1, 9, 10, 11, 12, 2,  3,  4, 5, 6, 8, 9, 10, 11, 12, 2,  3,  4, 5},
    // Reel 4
    {1, 3, 4, 5, 6, 8,  9,  10, 11, 12, 2, 3, 4, 5, 6, 7,  9,  10, 11, 12, 2, 3, 4, 5, 6, 8,  9,  10, 11, 12, 2, 3,
     4, 5, 6, 8, 9, 10, 11, 12, 2,  3,  4, 5, 6, 1, 9, 10, 11, 12, 2,  3,  4, 5, 6, 8, 9, 10, 11, 12, 2,  3,  4, 5},
    // Reel 5
    {0, 3, 4, 5, 6, 8,  9,  10, 11, 12, 2, 3, 4, 5, 6, 7,  9,  10, 11, 12, 2, 3, 4, 5, 6, 8,  9,  10, 11, 12, 2, 3,
     4, 5, 6, 8, 9, 10, 11, 12, 2,  3,  4, 5, 6, 0, 9, 10, 11, 12, 2,  3,  4, 5, 6, 8, 9, 10, 11, 12, 2,  3,  4, 5},
};

// These are positions on Strips and must be redone when a strip changes: entry 15 holds 7, the
// passport, and entry 4 holds 6, the money clip. -1 lies outside 0 to 63, so it names no stop.
const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount] = {
    {-1, 61, 61, 61, -1}, // 2: rows 3, 4, 5 on reels 2 to 4
    {15, 15, 15, -1, 15}, // 3: a passport in the top row of four reels
    {4, -1, -1, -1, 4},   // 4: a money clip in the top row of reels 1 and 5
};

// Spins times multiplier come to 30, 25 and 30. The names in OptionChosenImages spell out these
// pairs, so the three tables change together.
const int32_t OptionSpins[OptionCount] = {10, 5, 3};
const int32_t OptionMultipliers[OptionCount] = {3, 5, 10};
const char* const OptionChosenImages[OptionCount] = {"10FreeSpins3X.png", "5FreeSpins5X.png", "3FreeSpins10X.png"};

const Rect MeterRect = {709.5f, 14.5f, 256.0f, 32.0f};
const Point PanelCentre = {717.5f, 490.0f};
const Rect KeyRects[9] = {
    {642.0f, 470.0f, 42.0f, 32.0f}, {697.0f, 470.0f, 42.0f, 33.0f}, {751.0f, 470.0f, 42.0f, 32.0f},
    {642.0f, 508.0f, 42.0f, 32.0f}, {696.0f, 508.0f, 42.0f, 32.0f}, {751.0f, 508.0f, 42.0f, 32.0f},
    {642.0f, 545.0f, 42.0f, 33.0f}, {695.0f, 546.0f, 42.0f, 32.0f}, {750.0f, 546.0f, 42.0f, 32.0f},
};
const Rect NumberDisplayRect = {602.5f, 426.0f, 230.0f, 38.0f};
const Rect PassportButtons[PassportCount] = {
    {185.0f, 178.0f, 214.0f, 246.0f}, {405.0f, 178.0f, 214.0f, 246.0f}, {625.0f, 178.0f, 214.0f, 246.0f}};
// Wider than the 220-pixel spacing, so neighbours overlap by 36 pixels, yet each shares its
// button's centre: 164 + 128 = 185 + 107 = 292, which is also the x of the arrow and badge.
const Rect PrizeRects[PassportCount] = {
    {164.0f, 301.0f, 256.0f, 64.0f}, {384.0f, 301.0f, 256.0f, 64.0f}, {604.0f, 301.0f, 256.0f, 64.0f}};
const Point ArrowCentres[PassportCount] = {{292.0f, 138.0f}, {512.0f, 138.0f}, {732.0f, 138.0f}};
const Point BadgeCentres[PassportCount] = {{292.0f, 385.0f}, {512.0f, 385.0f}, {732.0f, 385.0f}};
const Point PassportBackgroundCentre = {512.0f, 255.0f};
const Point PickBackgroundCentre = {512.0f, 238.0f};
const Rect OptionButtons[OptionCount] = {
    {121.0f, 186.0f, 777.0f, 41.0f}, {121.0f, 236.0f, 777.0f, 41.0f}, {121.0f, 286.0f, 777.0f, 41.0f}};

const int TravelFundsGlyphWidths[10] = {18, 12, 17, 16, 18, 17, 17, 16, 17, 18};
const int NumberGlyphWidths[10] = {23, 23, 23, 23, 23, 23, 23, 23, 23, 23};
// Indexed by digit. A prize of 150 takes 24 + 36 + 39 = 99 pixels by these widths, well within the
// 256 of its rectangle.
const int PassportGlyphWidths[10] = {39, 24, 36, 35, 41, 36, 39, 34, 39, 38};

} // namespace VideoSlotQuillonTables
