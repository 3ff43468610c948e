/*
 * Holds the constant data of a slot machine and its pick bonus: symbol art, sounds and pays, reel
 * strips, forced stops and screen positions. The symbol number ties the first half together,
 * because a value read from a strip is also the row to use in each table sized by SymbolCount.
 * Inserting or moving a symbol therefore means changing those tables and the strip values in step.
 * The later tables are indexed by menu item, pick or tween number, and those that share an index
 * must keep the same order.
 */
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemasteredTables.h"

namespace VideoSlotDrovecantRemasteredTables {

const char* const SymbolNames[SymbolCount] = {"BellPepper", "BreadSticks", "Garlic",     "Pepperoni",
                                              "PizzaBoxed", "PizzaCutter", "Shakers",    "Slice",
                                              "Tomato",     "Scatter",     "BonusOrder", "Wild"};

// These names do not follow SymbolNames exactly: symbol 4 is "PizzaBoxed" there but "PizzaMovie"
// here, so one cannot be built from the other.
const char* const SymbolMovieTextures[SymbolCount] = {
    "BellPepperMovie", "BreadSticksMovie", "GarlicMovie", "PepperoniMovie", "PizzaMovie", "CutterMovie",
    "ShakersMovie",    "SliceMovie",       "TomatoMovie", "ScatterMovie",   "BonusMovie", "WildMovie"};

// Times are in milliseconds by symbol number: PizzaBoxed (4), PizzaCutter (5) and Wild (11) hold
// for 500, BonusOrder (10) for 1000 and the rest not at all.
const uint32_t SymbolMovieEndHoldMs[SymbolCount] = {0, 0, 0, 0, 500, 500, 0, 0, 0, 0, 1000, 500};

// Entries carry the extension but no folder, which GetWinSoundName adds through DrovecantSound.
const char* const SymbolWinSounds[SymbolCount] = {"DrovecantBellPepper.ogg",
                                                  "DrovecantBreadsticks.ogg",
                                                  "DrovecantGarlic.ogg",
                                                  "DrovecantPepperoni.ogg",
                                                  "DrovecantPizzaBoxed.ogg",
                                                  "DrovecantPizzaCutter.ogg",
                                                  "DrovecantShakers.ogg",
                                                  "",
                                                  "DrovecantTomato.ogg",
                                                  "DrovecantScatter.ogg",
                                                  "",
                                                  "DrovecantWild.ogg"};

// Columns run from one matching symbol to five, so four Pepperoni are PayTable[3][3], 200. Only
// the Slice pays for a single symbol, and PizzaCutter starts at two.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 10, 50, 150},      // BellPepper
    {0, 0, 10, 75, 200},      // BreadSticks
    {0, 0, 5, 25, 100},       // Garlic
    {0, 0, 50, 200, 500},     // Pepperoni
    {0, 0, 75, 500, 2000},    // PizzaBoxed
    {0, 2, 5, 25, 100},       // PizzaCutter
    {0, 0, 25, 100, 250},     // Shakers
    {2, 10, 100, 1000, 4500}, // Slice
    {0, 0, 75, 500, 1000},    // Tomato
    {0, 0, 2, 10, 50},        // Scatter (times the total bet)
    {0, 0, 0, 0, 0},          // BonusOrder
    {0, 0, 0, 0, 0},          // Wild
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Indexed by world, then reel, then stop, with 64 stops on each strip. World 0 has two Wilds (11)
// on reel 0 and three BonusOrders (10) on reel 4; world 1 has seven and one. PlayReelStopSound
// relies on these two symbols staying on those reels.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {7, 2, 3, 5, 6, 1, 4, 8, 9, 5, 8, 1, 11, 2, 8, 2, 8, 6, 0, 6, 5, 1, 2, 9, 6, 3, 0, 4, 11, 0, 6, 2,
         1, 0, 2, 5, 4, 0, 9, 4, 6, 3, 5, 2, 1,  3, 0, 5, 2, 2, 3, 0, 1, 0, 5, 1, 4, 7, 3, 8, 9,  6, 1, 8},
        {7, 2, 3, 1, 6, 1, 4, 8, 2, 5, 5, 1, 0, 2, 8, 2, 8, 6, 0, 6, 3, 1, 5, 9, 6, 3, 0, 5, 5, 0, 6, 2,
         1, 0, 2, 5, 4, 0, 9, 4, 6, 3, 6, 2, 1, 3, 0, 7, 6, 2, 3, 5, 1, 0, 9, 1, 4, 7, 3, 5, 9, 6, 1, 8},
        {7, 2, 3, 8, 5, 1, 4, 8, 5, 4, 8, 5, 0, 2, 8, 2, 8, 6, 0, 6, 5, 1, 2, 4, 6, 3, 5, 2, 5, 0, 6, 2,
         1, 0, 2, 7, 4, 0, 9, 4, 6, 3, 6, 2, 1, 3, 0, 5, 9, 2, 3, 0, 1, 0, 7, 1, 4, 5, 3, 5, 9, 6, 1, 8},
        {7, 2, 3, 5, 6, 1, 4, 8, 2, 4, 8, 1, 3, 2, 8, 5, 5, 6, 0, 6, 3, 1, 2, 9, 6, 3, 0, 4, 1, 0, 6, 2,
         5, 0, 2, 7, 4, 5, 5, 4, 6, 3, 6, 0, 5, 3, 0, 7, 8, 2, 3, 5, 1, 0, 2, 1, 4, 7, 3, 5, 9, 6, 1, 8},
        {7, 2, 3, 10, 6, 1, 4, 5, 8, 4, 8, 1, 2, 2, 8, 5, 8, 6, 0, 5, 3, 1, 2, 4, 6,  3, 0, 4, 10, 0, 6, 2,
         1, 0, 2, 5,  4, 0, 9, 5, 6, 3, 5, 2, 1, 3, 5, 7, 1, 2, 3, 0, 1, 0, 2, 1, 10, 7, 5, 8, 5,  6, 1, 8},
    },
    {
        {7, 11, 3, 5, 6, 1, 4, 8, 9, 5, 8, 1, 11, 2, 8, 11, 8,  6, 11, 6, 5, 7, 2, 9, 6, 3, 0, 4, 11, 0, 6, 5,
         1, 0,  2, 5, 4, 0, 9, 4, 6, 5, 5, 2, 11, 3, 0, 5,  11, 2, 3,  0, 1, 7, 5, 1, 4, 7, 3, 8, 9,  6, 1, 8},
        {7, 2, 3, 1, 6, 1, 4, 8, 2, 5, 5, 1, 0, 2, 8, 2, 8, 6, 0, 6, 3, 5, 5, 9, 6, 3, 0, 5, 5, 0, 6, 2,
         1, 0, 2, 5, 4, 0, 9, 4, 6, 3, 7, 2, 1, 3, 0, 7, 6, 2, 3, 5, 1, 0, 9, 1, 4, 7, 3, 5, 9, 6, 1, 8},
        {7, 2, 3, 8, 5, 1, 4, 8, 5, 4, 8, 5, 0, 2, 8, 2, 8, 6, 0, 6, 5, 1, 2, 4, 6, 3, 5, 2, 5, 0, 6, 2,
         1, 0, 2, 7, 4, 0, 9, 4, 6, 3, 6, 2, 1, 3, 0, 5, 9, 2, 3, 0, 1, 0, 7, 1, 4, 5, 3, 5, 9, 6, 1, 8},
        {7, 2, 3, 5, 6, 1, 4, 8, 2, 4, 8, 1, 3, 2, 8, 5, 5, 6, 0, 6, 3, 1, 2, 9, 6, 3, 0, 4, 1, 0, 6, 2,
         5, 0, 2, 7, 4, 5, 5, 4, 6, 3, 6, 0, 5, 3, 0, 7, 8, 2, 3, 5, 1, 0, 2, 1, 4, 7, 3, 5, 9, 6, 1, 8},
        {7, 2, 3, 10, 6, 1, 4, 5, 8, 4, 8, 1, 2, 2, 8, 5, 8, 6, 0, 5, 3, 1, 2, 4, 6, 3, 0, 4, 9, 0, 6, 2,
         1, 0, 2, 5,  4, 0, 9, 5, 6, 3, 5, 2, 1, 3, 5, 7, 1, 2, 3, 0, 1, 0, 2, 1, 9, 7, 5, 8, 5, 6, 1, 8},
    },
};

// One strip position per reel, left to right. A -1 is not a valid index into Strips, so it must be
// tested for before any lookup.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {10, 0, 0, 4, 3}, // 2
    {4, 2, 4, -1, 4}, // 3
    {3, 0, 3, 0, -1}, // 4
};

// Runs parallel to MenuItemRects in groups of 2, 4, 4 and 4, each starting again at 1. Item 7 is
// the second of the third group, so it has multiplier 2 and the rectangle at 920, 360.
const int32_t StartMultipliers[MenuItemCount] = {1, 2, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};

// Each row is x, y, width, height. The first pair runs right to left, with item 0 at x 920 and
// item 1 at 860, while the later pairs run left to right.
const float MenuItemRects[MenuItemCount][4] = {
    {920, 60, 60, 60},  {860, 60, 60, 60},  {860, 180, 60, 60}, {920, 180, 60, 60}, {860, 240, 60, 60},
    {920, 240, 60, 60}, {860, 360, 60, 60}, {920, 360, 60, 60}, {860, 420, 60, 60}, {920, 420, 60, 60},
    {860, 540, 60, 60}, {920, 540, 60, 60}, {860, 600, 60, 60}, {920, 600, 60, 60},
};
// Shares the left edge of the menu items, and its width of 120 spans their two columns of 60.
const float DoneRect[4] = {860, 674, 120, 73};
const float BonusWinRect[4] = {410.5f, 661.5f, 279, 79};
const float AwardLineRect[4] = {533, 140, 231, 48};

// Points are x, y, and each row pairs with the same row of TweenHome. The pizza drops from y -280
// to 297 at a constant x of 557, while the list slides from x -121 to 127 at y 539.
const float TweenStart[TweenCount][2] = {
    {-107, 184}, // order ticket
    {-73, 228},  // order lines
    {554, -78},  // instruction 1
    {554, -68},  // instruction 2
    {-121, 539}, // list
    {1087, 375}, // menu
    {557, -280}, // pizza
    {558, -374}, // box
    {554, -28},  // instruction 3
    {557, -230}, // award ticket
};
// Rows follow the order labelled in TweenStart, so the ninth, 554, 572, belongs to instruction 3.
const float TweenHome[TweenCount][2] = {
    {107, 184}, {141, 228}, {554, 321}, {554, 325}, {127, 539},
    {923, 375}, {557, 297}, {558, 374}, {554, 572}, {557, 300},
};
// Leaving continues the downward path at the same x: instruction 1 goes from y -78 to 321 and then
// to 846.
const float Instruction1Out[2] = {554, 846};
const float Instruction2Out[2] = {554, 836};

const float ChooseOneX = 828;
// One row per menu group, each close to the group's vertical middle: the second group spans y 180
// to 300 and its row is 242.5.
const float ChooseOneRows[PickCount] = {88.5f, 242.5f, 423.5f, 598.5f};
const float PickedItemPoints[PickCount][2] = {{162, 465}, {162, 525}, {162, 585}, {162, 645}};
// Lines are 30 apart, half the 60 between picked items and between check marks, and the first
// matches the y of the order lines' home.
const float OrderedItemRows[PickCount] = {228, 258, 288, 318};
const float CheckMarkX[2] = {437, 497};
const float CheckMarkRows[PickCount] = {224, 284, 344, 404};
// Equal to the pizza's row in TweenHome, so moving the pizza's resting place affects both.
const float PizzaCentre[2] = {557, 297};

} // namespace VideoSlotDrovecantRemasteredTables
