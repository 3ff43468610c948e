/*
 * Defines the constant data the Ostavin machine runs on, with no code and nothing that changes at
 * run time. Position carries the meaning: the symbol tables are parallel arrays indexed by the
 * Symbol value, and the coffin screen's tables are indexed by weapon, coffin or content. The reel
 * and respin strips hold Symbol values themselves, so a stop read from a strip leads straight into
 * the pay, bite value, art and sound tables. Changing the order of an enum therefore means
 * changing each table indexed by it.
 */
#include "machines/downloads/Ostavin/VideoSlotOstavinTables.h"

namespace VideoSlotOstavinTables {

// The order must match the Symbol enum. One entry too many fails to compile, but a missing one is
// silently filled with a null pointer at the end.
const char* const SymbolNames[SymbolCount] = {"Castle",   "Pellork", "Melisse", "Ardelle",   "Quillory",
                                              "Halvorin", "Wolf",    "Bat",     "Hypnotize", "Scatter",
                                              "InGame",   "Bonus",   "Wild"};

// The file is not always the symbol's name: InGame plays InGameChoose.bik.
const char* const SymbolMovies[SymbolCount] = {
    "Castle.bik", "Pellork.bik",   "Melisse.bik", "Ardelle.bik",      "Quillory.bik", "Halvorin.bik", "Wolf.bik",
    nullptr,      "Hypnotize.bik", "Scatter.bik", "InGameChoose.bik", "Bonus.bik",    "Wild.bik"};

// The letter follows the symbol number, A for 0 to M for 12, with H left out because the Bat has
// no movie. The null must stay at the same index as the one in SymbolMovies.
const char* const SymbolMovieTextures[SymbolCount] = {
    "Symbol_A_Bink", "Symbol_B_Bink", "Symbol_C_Bink", "Symbol_D_Bink", "Symbol_E_Bink",
    "Symbol_F_Bink", "Symbol_G_Bink", nullptr,         "Symbol_I_Bink", "Symbol_J_Bink",
    "Symbol_K_Bink", "Symbol_L_Bink", "Symbol_M_Bink"};

// GetWinSoundName passes over payline wins whose entry is null. InGame and Bonus have no pays in
// any case; the Bat does pay, but without a sound of its own.
const char* const SymbolWinSounds[SymbolCount] = {"OstavinCastle.ogg",
                                                  "OstavinPellork.ogg",
                                                  "OstavinMelisse.ogg",
                                                  "OstavinArdelle.ogg",
                                                  "OstavinQuillory.ogg",
                                                  "OstavinHalvorin.ogg",
                                                  "OstavinWolf.ogg",
                                                  nullptr,
                                                  "OstavinHypnotize.ogg",
                                                  "OstavinScatter.ogg",
                                                  nullptr,
                                                  nullptr,
                                                  "OstavinWild.ogg"};

// The column is the count less one. Five Castles at 2 credits on the line pay PayTable[0][4] x 2 =
// 200, and four Scatters on a total bet of 50 pay 25 x 50 = 1250. Wild and Hypnotize pay alike for
// two and three; Wild pays more for four and five.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 5, 20, 100},     // Castle
    {0, 0, 15, 50, 250},    // Pellork
    {0, 0, 10, 30, 200},    // Melisse
    {0, 0, 20, 100, 400},   // Ardelle
    {0, 0, 10, 20, 150},    // Quillory
    {0, 0, 15, 100, 400},   // Halvorin
    {0, 0, 10, 20, 150},    // Wolf
    {0, 0, 5, 15, 50},      // Bat
    {0, 5, 50, 200, 500},   // Hypnotize: pays from two
    {0, 0, 3, 25, 100},     // Scatter (times the total bet)
    {0, 0, 0, 0, 0},        // InGame
    {0, 0, 0, 0, 0},        // Bonus
    {0, 5, 50, 1000, 3000}, // Wild
};

// A symbol added to the enum needs its own -1 here, because an entry left out would become 0.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Each Real World reel has one Wild and each Dream World reel has three: on the first reel the
// stops 8 and 39 become Wilds beside stop 20. Bonus (11) stands only on the middle three reels and
// InGame (10) only once, at stop 7 of the third. A row must keep all 64 stops, since missing ones
// would be filled with 0, which is Castle.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        // Real World
        {1, 3, 1, 8, 2, 1, 0, 4, 7, 2, 5, 0, 8, 9, 2, 3, 0, 6, 3, 8, 12, 6, 7, 1, 5, 3, 7, 8, 5, 4, 7, 9,
         1, 4, 7, 4, 3, 2, 0, 5, 7, 3, 4, 9, 6, 0, 7, 8, 0, 2, 5, 0, 6,  4, 2, 6, 3, 7, 6, 5, 1, 6, 4, 5},
        {1, 3, 11, 8, 2, 5, 0, 8, 2, 0, 5, 2, 0, 9, 1, 3, 11, 6, 3, 8, 4, 0, 6, 1, 12, 11, 2, 7,  5, 0, 7, 9,
         1, 4, 7,  4, 3, 9, 0, 5, 7, 3, 4, 9, 6, 0, 7, 8, 11, 2, 5, 8, 6, 4, 2, 6, 3,  8,  6, 11, 1, 6, 4, 5},
        {1, 3, 11, 8, 2, 1, 0, 10, 7, 2, 5, 0, 8, 9, 1, 3, 11, 7, 3, 8, 12, 6, 7, 1, 5, 11, 7, 8,  5, 0, 7, 9,
         1, 4, 7,  4, 3, 2, 0, 5,  7, 3, 4, 9, 6, 0, 7, 5, 11, 2, 5, 0, 6,  4, 2, 6, 3, 7,  6, 11, 1, 6, 4, 5},
        {1, 3, 11, 8, 2, 5, 0, 8, 2, 0, 4, 2, 0, 9, 1, 3, 11, 6, 3, 2, 4, 0, 6, 1, 12, 11, 2, 7,  5, 0, 7, 9,
         1, 4, 7,  0, 3, 4, 0, 5, 7, 1, 4, 7, 6, 0, 7, 8, 11, 2, 5, 8, 6, 4, 2, 6, 3,  8,  6, 11, 1, 6, 4, 5},
        {1, 3, 1, 8, 2, 1, 0, 4, 7, 2, 5, 0, 8, 9, 2, 3, 5, 6, 3, 8, 12, 6, 7, 1, 5, 3, 7, 8, 5, 4, 7, 9,
         1, 4, 5, 8, 3, 2, 0, 5, 7, 3, 4, 9, 6, 0, 7, 8, 0, 2, 5, 0, 6,  4, 2, 6, 3, 7, 6, 5, 1, 6, 4, 5},
    },
    {
        // Dream World
        {1, 3, 1, 8, 2, 1, 0, 4,  12, 2, 5, 0, 8, 9, 2, 3, 0, 6, 3, 8, 12, 6, 7, 1, 5, 3, 7, 8, 5, 4, 7, 9,
         1, 4, 7, 4, 3, 2, 0, 12, 7,  3, 4, 9, 6, 0, 7, 8, 0, 2, 5, 0, 6,  4, 2, 6, 3, 7, 6, 5, 1, 6, 4, 5},
        {1, 3, 11, 8, 2, 5, 0, 8, 2, 0, 5, 2, 0, 9,  1, 3, 11, 6,  3, 8, 4, 0, 6, 1, 12, 11, 2, 7,  5, 0, 7, 9,
         1, 4, 7,  4, 3, 9, 0, 5, 7, 3, 4, 9, 6, 12, 7, 8, 11, 12, 5, 8, 6, 4, 2, 6, 3,  8,  6, 11, 1, 6, 4, 5},
        {1, 3, 11, 8, 2, 1, 0, 10, 7, 2, 5, 0, 8, 9, 1, 12, 11, 7, 3, 8, 12, 6, 7, 1, 5, 11, 7, 8,  12, 0, 7, 9,
         1, 4, 7,  4, 3, 2, 0, 5,  7, 3, 4, 9, 6, 0, 7, 5,  11, 2, 5, 0, 6,  4, 2, 6, 3, 7,  6, 11, 1,  6, 4, 5},
        {1, 3, 11, 8, 2, 5, 0, 8,  2, 0, 4, 2, 0, 9, 1, 3, 11, 6, 12, 2, 4, 0, 6,  1, 12, 11, 2, 7,  5, 0, 7, 9,
         1, 4, 7,  0, 3, 4, 0, 12, 7, 1, 4, 7, 6, 0, 7, 8, 11, 2, 5,  8, 6, 4, 11, 6, 3,  8,  6, 11, 1, 6, 4, 5},
        {1, 3, 1, 8, 2, 1, 0, 4, 7, 2, 12, 0, 8, 9, 2, 3, 5, 6, 3, 8, 12, 6, 7, 1, 5, 3, 7, 8,  5, 4, 7, 9,
         1, 4, 5, 8, 3, 2, 0, 5, 7, 3, 4,  9, 6, 0, 7, 8, 0, 2, 5, 0, 6,  4, 2, 6, 3, 7, 6, 12, 1, 6, 4, 5},
    },
};

// The Wilds are at stops 11 and 35. Leaving out symbols 9, 10 and 11 matters because their
// BiteValues are 0: a cell that draws from this strip is always worth at least one total bet.
const int32_t RespinStrip[StripLength] = {7, 0, 4, 6, 8, 2, 5, 0, 6, 7, 4, 12, 2, 7,  1, 4, 6, 1, 3, 7, 0, 8,
                                          4, 7, 2, 5, 0, 6, 5, 7, 1, 4, 0, 1,  2, 12, 0, 7, 5, 8, 2, 7, 6, 1,
                                          3, 0, 4, 7, 2, 4, 6, 1, 0, 7, 4, 6,  3, 0,  6, 4, 7, 2, 0, 6};

// The ten symbols on the respin strip have the values 1 to 10, each used once, from the Bat at 1
// to the Wild at 10. A new Melisse with a total bet of 25 credits pays 5 x 25 = 125.
const int32_t BiteValues[SymbolCount] = {2, 6, 5, 8, 4, 7, 3, 1, 9, 0, 0, 0, 10};

// Each count from 1 to 7 occurs once, so the largest equals MaxExtraBites.
const int32_t HiddenBiteCounts[CellCount] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0};

// Columns are CoffinContent values, not coffin positions, though both number five. Row 0 with an
// empty coffin gives 1 quarter: on a total bet of 25 that is 6.25, cut to 6. Rows 0, 2 and 3 are
// equal, as are 1, 4 and 5, so a draw over row numbers can reach the same prizes in several ways.
const int32_t CoffinPrizeQuarters[PrizeRows][CoffinCount] = {
    {1, 2, 3, 4, 5},  {2, 4, 6, 8, 10}, {1, 2, 3, 4, 5},    {1, 2, 3, 4, 5},
    {2, 4, 6, 8, 10}, {2, 4, 6, 8, 10}, {4, 8, 12, 16, 20}, {8, 12, 16, 20, 24},
};

// Rows follow the Weapon enum, which runs from right to left on the screen: garlic starts at x =
// 616 and the stake at x = 1.
const int32_t WeaponRects[WeaponCount][4] = {
    {616, 70, 166, 150}, {500, 28, 87, 244}, {310, 13, 140, 248}, {160, 16, 135, 254}, {1, 4, 132, 278}};
const int32_t CoffinRects[CoffinCount][4] = {
    {19, 317, 144, 199}, {181, 317, 129, 199}, {325, 317, 124, 199}, {463, 317, 132, 199}, {610, 317, 171, 199}};
// The image starts outside its hit rectangle: garlic is drawn from (578, 50) but is hit only from
// (616, 70). Negative values start an image beyond the screen's edge.
const int32_t WeaponImagePoints[WeaponCount][2] = {{578, 50}, {460, -1}, {256, -4}, {123, -4}, {-21, 0}};
const int32_t WeaponGripPoints[WeaponCount][2] = {{70, 52}, {58, 56}, {63, 58}, {81, 56}, {97, 50}};
// From here to PrizePoints the index is the coffin, left to right, while the two tables above go
// by weapon. Both counts are 5, so a mixed-up index compiles and reads a wrong point without any
// error.
const int32_t WeaponOnCoffinPoints[CoffinCount][2] = {{79, 514}, {229, 514}, {386, 514}, {555, 520}, {719, 514}};
const int32_t LidPoints[CoffinCount][2] = {{0, 243}, {122, 242}, {341, 242}, {472, 246}, {608, 240}};
const int32_t SkeletonPoints[CoffinCount][2] = {{81, 326}, {224, 326}, {363, 328}, {498, 326}, {623, 325}};
const int32_t OstavinPoints[CoffinCount][2] = {{-58, 149}, {89, 149}, {252, 150}, {413, 155}, {577, 153}};
const int32_t BigBatPoints[CoffinCount][2] = {{-22, 160}, {113, 160}, {260, 160}, {411, 160}, {555, 160}};
const int32_t SmallBatPoints[CoffinCount][2] = {{-28, -7}, {118, -7}, {275, -7}, {440, 0}, {560, -3}};
const int32_t CoffinMouseOverPoints[CoffinCount][2] = {{15, 295}, {161, 298}, {316, 300}, {451, 303}, {585, 299}};
const int32_t PrizePoints[CoffinCount][2] = {{81, 445}, {225, 445}, {388, 445}, {555, 445}, {720, 445}};

const char* const WeaponImages[WeaponCount][2] = {{"Garlic.png", "GarlicMO.png"},
                                                  {"HolyWater.png", "HolyWaterMO.png"},
                                                  {"Sunlight.png", "SunlightMO.png"},
                                                  {"Cross.png", "CrossMO.png"},
                                                  {"Stake.png", "StakeMO.png"}};

} // namespace VideoSlotOstavinTables
