/*
 * Holds the fixed data of the slot machine as constant arrays: symbol art, pays, reel strips,
 * forced stops, and the places and prizes of the story's rooms. Nothing here runs; code that
 * includes the header reads the arrays by index. Arrays that describe the same things share one
 * index, so symbol, object, place, food and egg entries must be added, removed or reordered
 * together. The header gives each array its size, and an initialiser list that is too short still
 * compiles, with the rest filled by zero or null. Including the header also gives these const
 * arrays external linkage, which namespace-level constants lack by default.
 */
#include "machines/downloads/Crostell/VideoSlotCrostellTables.h"

namespace VideoSlotCrostellTables {

// Indexed by the Symbol enum, so the order here is the order of the enum values, and the numbers
// in the strips below are positions in this list.
const char* const SymbolNames[SymbolCount] = {"BeanstalkGrow", "Bonus", "Castle",      "Cow",  "Giant",    "GoldenEgg",
                                              "Goose",         "House", "SingingHarp", "Wild", "Beanstalk"};

// The null entries (0, 2, 4 and 7) are the same as in SymbolMovieTextures. A symbol needs both its
// movie and its texture, so change the two lists together and test for null before using an entry.
const char* const SymbolMovies[SymbolCount] = {nullptr,      "Bonus.bik", nullptr, "Cow.bik",         nullptr,
                                               "GoldenEgg.bik", "Goose.bik", nullptr, "SingingHarp.bik", "Wild.bik",
                                               "Beanstalk.bik"};

// The texture names do not all follow the symbol names: entry 10, Beanstalk, uses the SCATTER
// texture.
const char* const SymbolMovieTextures[SymbolCount] = {nullptr,
                                                      "CROSTELL_SYMBOL_BONUS_Bink",
                                                      nullptr,
                                                      "CROSTELL_SYMBOL_COW_Bink",
                                                      nullptr,
                                                      "CROSTELL_SYMBOL_GOLDEN_EGG_Bink",
                                                      "CROSTELL_SYMBOL_GOOSE_Bink",
                                                      nullptr,
                                                      "CROSTELL_SYMBOL_SINGING_HARP_Bink",
                                                      "CROSTELL_SYMBOL_WILD_Bink",
                                                      "CROSTELL_SYMBOL_SCATTER_Bink"};

// The column is the count minus one. Four Wilds on a line read PayTable[9][3], which is 250
// credits per credit bet on that line; three Beanstalks anywhere read PayTable[10][2], twice the
// total bet. Bonus has an all-zero row and so earns nothing through this table.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 8, 20, 80},       // BeanstalkGrow
    {0, 0, 0, 0, 0},         // Bonus
    {0, 2, 20, 75, 1000},    // Castle
    {0, 0, 10, 20, 100},     // Cow
    {0, 0, 10, 50, 250},     // Giant
    {0, 0, 8, 20, 80},       // GoldenEgg
    {0, 0, 10, 50, 250},     // Goose
    {0, 0, 10, 50, 250},     // House
    {0, 0, 10, 20, 100},     // SingingHarp
    {0, 2, 25, 250, 2500},   // Wild
    {0, 0, 2, 20, 50},       // Beanstalk (times the total bet)
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The two worlds differ at five stops only. In world 1 a Wild replaces symbol 0 at stops 27 and 51
// of reel 0 and at stop 24 of reels 1 and 2, and stop 30 of reel 2 becomes Bonus. World 0 has
// Bonus only on reels 1 and 3, at stop 3; the change in world 1 puts it on three neighbouring
// reels.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {6, 4, 3, 0, 8, 3, 0, 5, 3, 7, 6, 2, 7, 8, 3, 9, 0, 10, 6, 0, 3, 4, 5, 6, 0, 4, 5, 0, 2, 5, 0, 7, 0, 9, 4, 5, 0, 3, 10, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 5, 8, 0, 8, 5, 10, 7, 8, 2, 6, 7, 10, 2, 4, 7},
        {6, 4, 3, 1, 8, 3, 0, 5, 3, 7, 6, 2, 7, 8, 3, 9, 0, 10, 6, 0, 3, 4, 5, 6, 0, 4, 5, 0, 2, 5, 0, 6, 0, 9, 4, 5, 0, 3, 8, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 5, 8, 0, 8, 5, 10, 7, 8, 2, 6, 7, 10, 2, 4, 7},
        {6, 4, 3, 0, 8, 3, 0, 5, 3, 7, 6, 2, 7, 8, 3, 2, 0, 10, 6, 0, 3, 4, 5, 6, 0, 4, 5, 0, 2, 5, 0, 6, 0, 9, 4, 5, 0, 3, 10, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 5, 8, 0, 8, 5, 10, 7, 8, 2, 6, 7, 10, 2, 4, 7},
        {6, 4, 3, 1, 8, 3, 0, 5, 3, 7, 6, 2, 7, 8, 3, 9, 0, 3, 6, 0, 3, 2, 5, 6, 0, 4, 5, 0, 2, 5, 0, 7, 0, 9, 4, 5, 0, 3, 10, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 5, 8, 0, 8, 5, 10, 7, 8, 2, 6, 7, 10, 2, 4, 7},
        {6, 4, 3, 0, 8, 3, 0, 5, 3, 7, 6, 2, 7, 4, 3, 9, 0, 2, 6, 0, 3, 4, 5, 6, 0, 4, 5, 0, 2, 2, 0, 7, 6, 9, 4, 5, 0, 3, 10, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 5, 8, 0, 8, 5, 7, 7, 8, 2, 6, 7, 10, 2, 4, 7},
    },
    {
        {6, 4, 3, 0, 8, 3, 0, 5, 3, 7, 6, 2, 7, 8, 3, 9, 0, 10, 6, 0, 3, 4, 5, 6, 0, 4, 5, 9, 2, 5, 0, 7, 0, 9, 4, 5, 0, 3, 10, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 5, 8, 9, 8, 5, 10, 7, 8, 2, 6, 7, 10, 2, 4, 7},
        {6, 4, 3, 1, 8, 3, 0, 5, 3, 7, 6, 2, 7, 8, 3, 9, 0, 10, 6, 0, 3, 4, 5, 6, 9, 4, 5, 0, 2, 5, 0, 6, 0, 9, 4, 5, 0, 3, 8, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 5, 8, 0, 8, 5, 10, 7, 8, 2, 6, 7, 10, 2, 4, 7},
        {6, 4, 3, 0, 8, 3, 0, 5, 3, 7, 6, 2, 7, 8, 3, 2, 0, 10, 6, 0, 3, 4, 5, 6, 9, 4, 5, 0, 2, 5, 1, 6, 0, 9, 4, 5, 0, 3, 10, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 5, 8, 0, 8, 5, 10, 7, 8, 2, 6, 7, 10, 2, 4, 7},
        {6, 4, 3, 1, 8, 3, 0, 5, 3, 7, 6, 2, 7, 8, 3, 9, 0, 3, 6, 0, 3, 2, 5, 6, 0, 4, 5, 0, 2, 5, 0, 7, 0, 9, 4, 5, 0, 3, 10, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 5, 8, 0, 8, 5, 10, 7, 8, 2, 6, 7, 10, 2, 4, 7},
        {6, 4, 3, 0, 8, 3, 0, 5, 3, 7, 6, 2, 7, 4, 3, 9, 0, 2, 6, 0, 3, 4, 5, 6, 0, 4, 5, 0, 2, 2, 0, 7, 6, 9, 4, 5, 0, 3, 10, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 5, 8, 0, 8, 5, 7, 7, 8, 2, 6, 7, 10, 2, 4, 7},
    },
};

// Stop 3 of reels 1 and 3, which holds Bonus on the main strips, holds Beanstalk and Wild here.
// Stop numbers chosen for the main strips therefore do not show the same symbols on these.
const int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {6, 4, 3, 0, 8, 3, 0, 5, 3, 7, 6, 2, 7, 8, 3, 9, 0, 10, 6, 0, 3, 4, 9, 6, 0, 4, 5, 0, 2, 5, 9, 7, 0, 9, 4, 5, 0, 3, 10, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 5, 8, 0, 8, 5, 10, 7, 8, 2, 6, 7, 10, 2, 4, 7},
    {6, 4, 3, 10, 8, 3, 0, 5, 3, 7, 6, 2, 7, 8, 3, 9, 0, 7, 6, 0, 3, 4, 9, 6, 0, 4, 5, 0, 2, 5, 0, 6, 0, 9, 4, 5, 0, 3, 8, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 5, 8, 9, 8, 5, 10, 7, 8, 2, 6, 7, 10, 2, 4, 7},
    {6, 4, 3, 0, 8, 3, 0, 5, 3, 7, 6, 9, 7, 8, 3, 2, 0, 10, 6, 7, 3, 4, 5, 6, 0, 4, 5, 0, 2, 5, 0, 6, 0, 9, 4, 7, 9, 3, 10, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 4, 8, 9, 8, 5, 10, 7, 8, 2, 6, 7, 10, 2, 4, 7},
    {6, 4, 3, 9, 8, 3, 0, 5, 3, 7, 6, 2, 7, 8, 3, 9, 0, 3, 6, 0, 3, 2, 5, 6, 9, 4, 5, 7, 2, 5, 0, 7, 0, 9, 4, 5, 0, 3, 10, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 5, 8, 0, 8, 5, 10, 7, 8, 2, 6, 7, 10, 2, 4, 7},
    {6, 4, 3, 10, 8, 3, 0, 5, 9, 7, 6, 2, 7, 4, 3, 9, 0, 2, 6, 0, 3, 4, 10, 6, 0, 4, 5, 0, 2, 2, 0, 7, 6, 9, 4, 5, 0, 3, 10, 3, 4, 5, 8, 8, 2, 3, 5, 6, 8, 5, 8, 9, 8, 5, 7, 7, 8, 2, 6, 7, 10, 2, 4, 7},
};

// The row is the outcome number minus ForcedOutcomeFirst, so outcome 4 reads row 2. These stops
// fit the strips above and have to be chosen again if the strips change.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {0, 0, 0, 4, 0},  // outcome 2
    {4, 2, 4, -1, 4}, // outcome 3
    {3, 0, 3, 0, -1}, // outcome 4
};

const float MapLocations[LocationCount][2] = {
    {356.0f, 272.5f}, {387.0f, 349.0f}, {507.5f, 348.5f}, {624.5f, 345.0f}, {653.5f, 269.0f}};

// One star and eight values three times each: 1 + 8 x 3 = 25, one for each key. Changing the
// number of copies means changing KeyCount and KeyRects too.
const int32_t KeyPool[KeyCount] = {-1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 7, 7, 7, 9, 9, 9, 10, 10, 10, 12, 12, 12};

// With the header's key size, key 0 covers x 319 to 401 and y 274 to 316.
const float KeyRects[KeyCount][2] = {
    {319, 274}, {319, 331}, {403, 141}, {403, 199}, {403, 257}, {403, 314}, {403, 372}, {363, 431}, {401, 489},
    {382, 533}, {368, 578}, {354, 622}, {473, 431}, {541, 141}, {541, 199}, {541, 257}, {541, 314}, {541, 372},
    {626, 274}, {626, 331}, {587, 431}, {546, 489}, {563, 533}, {580, 578}, {594, 622}};

// The same eight values as in KeyPool, without the star.
const int32_t DiningPrizes[DiningPrizeKinds] = {2, 4, 5, 6, 7, 9, 10, 12};

// This order is the object index that DiningObjectPoints and DiningObjectKeys use as well.
const char* const DiningObjectNames[DiningObjectCount] = {
    "Apple", "Bone",  "Bowl",  "Bread",      "Candle", "Glasses", "Key",   "Matchbook", "Orange",
    "Pepper", "Pipe", "Plate", "SaltShaker", "Spool",  "Spoon",   "Stein", "TurkeyLeg"};

const float DiningObjectPoints[DiningObjectCount][2] = {
    {445, 332}, {401, 429}, {298, 338}, {398, 629}, {179, 486}, {643, 441}, {897, 650}, {600, 576}, {495, 487},
    {704, 654}, {148, 643}, {507, 232}, {633, 195}, {785, 535}, {772, 390}, {358, 193}, {651, 277}};

// Each red value from 0 to 16 occurs once, so a colour names exactly one object. The value is not
// the object's index: red 15 is Apple, index 0, and red 0 is Stein, index 15, so going from a
// colour to an object takes a search of this array.
const int32_t DiningObjectKeys[DiningObjectCount] = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 16};

// One entry fewer than there are places, because the place that hides the goose has no prize.
const int32_t BedroomPrizes[BedroomPlaceCount - 1] = {4, 6, 8, 12, 15};

const char* const BedroomPlaceNames[BedroomPlaceCount] = {"Bed", "Boots", "Curtains", "Dresser", "Lamp", "Rug"};

const float BedroomPlacePoints[BedroomPlaceCount][2] = {{696, 445}, {613, 560}, {826, 216},
                                                        {163, 424}, {361, 336}, {301, 665}};

// Again one unique value per place and not the index: 4 is Bed and 0 is Dresser.
const int32_t BedroomPlaceKeys[BedroomPlaceCount] = {4, 5, 3, 0, 2, 1};

// How many points of each GooseRunPaths row are real. The {0, 0} pairs after them are padding, and
// following them would send the goose to the top left corner.
const int32_t GooseRunLengths[BedroomPlaceCount] = {4, 2, 4, 2, 2, 2};

// Each path's last real point has x = -90, beyond the left edge, so the run ends out of sight.
const float GooseRunPaths[BedroomPlaceCount][GooseRunMaxPoints][2] = {
    {{626, 351}, {572, 372}, {527, 523}, {-90, 575}},
    {{628, 558}, {-90, 640}, {0, 0}, {0, 0}},
    {{823, 215}, {609, 365}, {482, 527}, {-90, 570}},
    {{175, 210}, {-90, 210}, {0, 0}, {0, 0}},
    {{372, 501}, {-90, 537}, {0, 0}, {0, 0}},
    {{290, 570}, {-90, 585}, {0, 0}, {0, 0}},
};

const int32_t FoodPrizes[FoodCount] = {60, 45, 35, 25, 18, 15, 10, 8, 6, 4};

// Has one entry more than FoodPrizes: index 10 is GoldenEggContent, which has no food prize, so
// check for it before reading FoodPrizes.
const char* const KitchenItemNames[FoodCount + 1] = {"Ham",   "Egg",   "Milk",  "Cheese",  "Carrot",   "Jelly",
                                                     "Broccolli", "Apple", "Lemon", "Pickles", "GoldenEgg"};

// Entry 6 is spelled differently from the one in KitchenItemNames, so the two lists cannot stand
// in for each other.
const char* const KitchenOverlayNames[FoodCount] = {"Ham",      "Egg",   "Milk",  "Cheese", "Carrot",
                                                    "Jelly",    "Broccoli", "Apple", "Lemon", "Pickles"};

// Four columns by five rows give the 20 boxes. Each x lies within two pixels of the middle of its
// hit rectangle: 388 against 348 + 81 / 2 = 388.5.
const float BoxColumnsX[4] = {388, 478, 574, 664};
const float BoxRowsY[5] = {160, 285, 408, 531, 652};
// Offsets from ChartTextY, while ChartOverlayRows holds full positions. For food 3 the text starts
// at 331.5 + 129 = 460.5 and the overlay sits at 474.5.
const float ChartRows[FoodCount] = {0, 43, 86, 129, 172, 216, 259, 302, 345, 388};
const float ChartOverlayColumns[3] = {797, 840, 882};
const float ChartOverlayRows[FoodCount] = {345.5f, 388.5f, 431, 474.5f, 518.5f, 561, 603.5f, 647, 689, 732.5f};
const float BoxHitLeft[4] = {348, 439, 532, 622};
const float BoxHitTop[5] = {137, 260, 385, 507, 629};

// Nine values for ten eggs, so the list alone does not give every egg a prize of its own.
const int32_t EggPrizes[EggPrizeKinds] = {1, 2, 3, 4, 5, 7, 9, 12, 15};

// Neighbouring rectangles can overlap. Egg 1 reaches down to y 311.5 and egg 4 starts at 281.5,
// and they share x 316 to 450, so the order of a search decides which egg a point there belongs
// to.
const float EggRects[EggCount][2] = {{54, 183.5f},  {316, 119.5f}, {543, 190.5f}, {763, 127.5f}, {254, 281.5f},
                                     {67, 399.5f},  {497, 359.5f}, {794, 292.5f}, {292, 497.5f}, {677, 485.5f}};

} // namespace VideoSlotCrostellTables
