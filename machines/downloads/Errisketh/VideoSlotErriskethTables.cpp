/*
 * Holds the constant data of the Errisketh slot machine, with no logic of its own: symbol art and
 * pays, reel strips, developer stops, and the locker bonus's values and screen layout. The tables
 * are joined by position, since a strip entry is a Symbol number that also picks the row in the
 * picture, movie and pay tables. Forced stops are in turn positions in the strips, so reordering
 * symbols or strip entries changes what other tables mean. Including the header first gives these
 * const arrays external linkage; without its extern declarations they would be private to this
 * unit.
 */
#include "machines/downloads/Errisketh/VideoSlotErriskethTables.h"

namespace VideoSlotErriskethTables {

// Indexed by Symbol, so the order must follow the enum. Scatter is the one symbol whose still is
// frame 39 instead of frame 00.
const char* const SymbolImages[SymbolCount] = {
    "Apple.00.png",     "Bell.00.png",      "Books.00.png",     "Bus.00.png",        "Dodgeball.00.png",
    "Lockers.00.png",   "Lunch.00.png",     "Nerd1Idle.00.png", "Nerd2Idle.00.png",  "Nerd3Idle.00.png",
    "Nerd4Idle.00.png", "Principal.00.png", "Scatter.39.png",   "Sign.00.png",       "ErriskethSym.00.png",
    "Wild.00.png"};

// A null marks a symbol without a movie, so test the entry before building a path or string from
// it.
const char* const SymbolMovieFiles[SymbolCount] = {
    "Apple.bik", "Bell.bik",      nullptr,       "Bus.bik", "Dodgeball.bik", "Lockers.bik", nullptr, nullptr,
    nullptr,     nullptr,         nullptr,       "Principal.bik", "Scatter.bik", "Sign.bik",  nullptr, "Wild.bik"};

// The nulls fall at the same indexes as in SymbolMovieFiles, and the two must change together. A
// texture name can't be derived from the file name: Dodgeball.bik goes with DODGE_BALL.
const char* const SymbolMovieTextures[SymbolCount] = {"ERRISKETH_SYMBOL_APPLE_Bink",
                                                      "ERRISKETH_SYMBOL_BELL_Bink",
                                                      nullptr,
                                                      "ERRISKETH_SYMBOL_BUS_Bink",
                                                      "ERRISKETH_SYMBOL_DODGE_BALL_Bink",
                                                      "ERRISKETH_SYMBOL_LOCKERS_Bink",
                                                      nullptr,
                                                      nullptr,
                                                      nullptr,
                                                      nullptr,
                                                      nullptr,
                                                      "ERRISKETH_SYMBOL_PRINCIPAL_Bink",
                                                      "ERRISKETH_SYMBOL_SCATTER_Bink",
                                                      "ERRISKETH_SYMBOL_SIGN_Bink",
                                                      nullptr,
                                                      "ERRISKETH_SYMBOL_WILD_Bink"};

// The column is the count less one: four Bells read column 3, 150, so 3 credits on the line pay
// 450. Lockers, Lunch and Wild already pay for two. The zero rows keep the nerds and Errisketh in
// the table, so a Symbol can index it directly.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 10, 50, 125},    // Apple
    {0, 0, 15, 150, 400},   // Bell
    {0, 0, 10, 50, 125},    // Books
    {0, 0, 10, 50, 250},    // Bus
    {0, 0, 15, 150, 400},   // Dodgeball
    {0, 1, 2, 15, 50},      // Lockers
    {0, 2, 5, 25, 100},     // Lunch
    {0, 0, 0, 0, 0},        // Nerd 1
    {0, 0, 0, 0, 0},        // Nerd 2
    {0, 0, 0, 0, 0},        // Nerd 3
    {0, 0, 0, 0, 0},        // Nerd 4
    {0, 0, 15, 150, 400},   // Principal
    {0, 0, 3, 20, 100},     // Scatter (times the total bet)
    {0, 0, 10, 50, 125},    // Sign
    {0, 0, 0, 0, 0},        // Errisketh
    {0, 10, 200, 1000, 5000}, // Wild
};

// Every entry is written out because C++ fills omitted ones with 0, not -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Both worlds keep the nerds and Errisketh at the same stops, which lets one ForcedStops table
// serve both. In the Real World reel 3 has no Wild and the other reels have one each. The Dream
// World strips differ in more than wilds: on reel 3, index 8 turns from Lockers to Books and index
// 31 from Lockers to Scatter.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {// Real World
     {3, 1, 2, 14, 0, 2, 6, 13, 2, 4, 3, 11, 5, 0, 2, 15, 6, 12, 3, 6, 2, 4, 13, 3, 6, 1, 13, 6, 5, 13, 6, 5,
      6, 1, 11, 13, 6, 2, 12, 2, 1, 13, 0, 5, 4, 2, 5, 3, 0, 13, 0, 5, 0, 13, 12, 5, 0, 11, 3, 4, 12, 11, 1, 5},
     {3, 1, 2, 7, 0, 2, 6, 13, 2, 4, 3, 7, 5, 0, 2, 4, 6, 12, 3, 6, 2, 7, 13, 3, 6, 15, 13, 6, 5, 13, 6, 5,
      6, 4, 1, 13, 6, 2, 11, 2, 1, 13, 0, 5, 11, 1, 5, 3, 0, 13, 0, 5, 0, 13, 12, 5, 0, 11, 3, 4, 12, 11, 1, 5},
     {3, 1, 2, 8, 0, 2, 6, 13, 5, 4, 3, 2, 5, 0, 2, 4, 6, 8, 1, 6, 2, 1, 13, 3, 6, 1, 13, 6, 5, 13, 6, 5,
      6, 4, 3, 13, 6, 2, 11, 2, 1, 13, 0, 5, 8, 11, 5, 3, 0, 3, 0, 5, 0, 13, 12, 5, 0, 11, 3, 4, 12, 11, 1, 5},
     {3, 1, 2, 11, 0, 2, 6, 13, 2, 4, 1, 11, 6, 0, 9, 5, 6, 4, 3, 5, 2, 4, 13, 3, 6, 1, 12, 4, 5, 13, 6, 5,
      6, 15, 1, 9, 5, 2, 11, 2, 3, 13, 5, 6, 2, 5, 13, 3, 0, 13, 0, 9, 0, 5, 12, 13, 0, 11, 3, 4, 12, 11, 1, 0},
     {3, 1, 2, 11, 0, 2, 6, 13, 2, 4, 1, 11, 6, 0, 10, 5, 6, 4, 3, 5, 2, 4, 13, 3, 6, 1, 10, 4, 5, 13, 6, 5,
      6, 15, 1, 3, 5, 2, 11, 2, 3, 13, 5, 6, 2, 5, 13, 3, 0, 13, 0, 10, 0, 5, 12, 13, 0, 11, 3, 4, 12, 11, 1, 0},
    },
    {// Dream World
     {3, 1, 2, 14, 0, 2, 6, 13, 2, 4, 3, 11, 5, 0, 2, 15, 6, 12, 3, 6, 15, 4, 13, 3, 6, 1, 13, 6, 5, 13, 6, 5,
      6, 1, 11, 13, 6, 2, 12, 2, 1, 13, 15, 5, 4, 2, 5, 3, 0, 13, 0, 5, 0, 13, 12, 5, 0, 11, 3, 4, 12, 11, 1, 5},
     {3, 1, 2, 7, 0, 2, 6, 13, 2, 4, 3, 7, 5, 0, 2, 4, 6, 12, 3, 6, 2, 7, 13, 3, 6, 15, 13, 6, 5, 15, 6, 5,
      6, 4, 1, 13, 6, 2, 11, 2, 1, 13, 15, 5, 11, 1, 5, 3, 0, 13, 0, 5, 0, 13, 12, 5, 0, 11, 3, 4, 12, 11, 1, 5},
     {3, 1, 2, 8, 0, 2, 6, 13, 2, 4, 3, 15, 5, 0, 2, 4, 6, 8, 1, 6, 2, 1, 13, 15, 6, 1, 13, 15, 5, 13, 6, 12,
      6, 4, 3, 13, 6, 2, 11, 2, 1, 13, 0, 5, 8, 11, 5, 3, 0, 3, 0, 5, 0, 13, 12, 5, 0, 11, 3, 4, 12, 11, 1, 5},
     {3, 1, 2, 11, 15, 2, 6, 13, 2, 4, 1, 11, 6, 0, 9, 5, 6, 4, 3, 5, 2, 4, 13, 3, 6, 1, 12, 4, 15, 13, 6, 5,
      6, 15, 1, 9, 5, 2, 11, 2, 3, 13, 5, 6, 2, 5, 13, 3, 0, 13, 0, 9, 0, 5, 12, 13, 0, 11, 3, 4, 12, 11, 1, 0},
     {3, 1, 2, 11, 0, 2, 6, 13, 2, 4, 1, 11, 6, 0, 10, 5, 6, 4, 3, 5, 2, 4, 13, 15, 6, 1, 10, 4, 5, 13, 6, 5,
      6, 15, 1, 3, 5, 2, 11, 2, 3, 13, 5, 6, 2, 15, 13, 3, 0, 13, 0, 10, 0, 5, 12, 13, 0, 11, 3, 4, 12, 11, 1, 0},
    },
};

// A stop is the strip index shown in row 1, with the next two below it. For outcome 4, stop 3 on
// reel 1 is symbol 14 and stop 3 on reel 3 is symbol 8, both in the top row. For outcome 2, stop 4
// on reel 4 shows Apple in row 1 in the Real World but Wild in the Dream World.
const int32_t ForcedStops[3][ReelCount] = {
    {0, 0, 0, 4, 0},  // outcome 2: Bus, Bell and Books in rows 1 to 3 of reels 1 to 3
    {4, 0, 0, 0, -1}, // outcome 3: no feature fixed
    {3, 0, 3, 0, -1}, // outcome 4: Errisketh on reel 1, nerd 2 on reel 3 (the rampage)
};

// Repeated entries act as weights: an even draw over the thirteen gives "Good Luck" nine times and
// each taunt once.
const char* const SpinMessages[13] = {"Good Luck",
                                      "Here comes Errisketh!",
                                      "Errisketh Wuz Here!",
                                      "How about a knuckle sandwich",
                                      "Gimme Your Slots Money!",
                                      "Good Luck",
                                      "Good Luck",
                                      "Good Luck",
                                      "Good Luck",
                                      "Good Luck",
                                      "Good Luck",
                                      "Good Luck",
                                      "Good Luck"};

// A draw of 9 gives 9 % 6 = 3, so 10 total bets. The lowest nerd value, 6, still beats the highest
// prize, 4.
const int32_t NerdValues[6] = {6, 8, 9, 10, 12, 15};
// Duplicates weight the draw towards small prizes: 1 has three chances in seven, 2 has two, and
// the mean is 14 / 7 = 2.
const int32_t PrizeValues[7] = {1, 1, 1, 2, 2, 3, 4};
const int RescuedVoiceCounts[NerdCount] = {4, 4, 3, 4};
const int TrappedVoiceCounts[NerdCount] = {4, 5, 6, 4};
const int InGameTriggerVoiceCounts[NerdCount] = {5, 4, 4, 4};
// Differs from the in-game counts at index 2 alone, 3 against 4, so the two tables can't be
// swapped.
const int BonusTriggerVoiceCounts[NerdCount] = {5, 4, 3, 4};

// The spacing is 104 pixels except before the last locker, where it is 100, so positions can't be
// computed from the index.
const float LockerCentres[LockerCount][2] = {{39.5f, 432.5f},  {143.5f, 432.5f}, {247.5f, 432.5f}, {351.5f, 432.5f},
                                             {455.5f, 432.5f}, {559.5f, 432.5f}, {663.5f, 432.5f}, {767.5f, 432.5f},
                                             {871.5f, 432.5f}, {971.5f, 432.5f}};
// The rectangles don't share their midpoints with LockerCentres: the first spans x 6 to 91,
// midpoint 48.5, against a centre of 39.5. Move both tables when a locker moves.
const float LockerRects[LockerCount][4] = {{6, 186, 85, 494},   {109, 186, 85, 494}, {215, 186, 85, 494},
                                           {317, 186, 85, 494}, {422, 186, 85, 494}, {526, 186, 85, 494},
                                           {630, 186, 85, 494}, {734, 186, 85, 494}, {838, 186, 85, 494},
                                           {937, 186, 85, 494}};
// Indexed by nerd, not by screen order: from left to right the points belong to nerds 4, 2, 3 and
// 1.
const float NerdStatusPoints[NerdCount][2] = {{584.5f, 91.0f}, {482.5f, 89.0f}, {530.5f, 89.5f}, {434.0f, 88.5f}};
const float CheckmarkPoints[4][2] = {{44.5f, 105.0f}, {80.5f, 99.0f}, {117.5f, 94.0f}, {153.5f, 87.0f}};

const int BonusFontWidths[FontGlyphs] = {72, 38, 60, 62, 70, 70, 67, 53, 72, 69, 76};

} // namespace VideoSlotErriskethTables
