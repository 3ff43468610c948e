/*
 * Holds the fixed data of the machine: pays, reel strips, forced stops, the deals of both bonuses
 * and the names of the art. Nothing runs here; an entry is found by its position, be it a symbol
 * number, a reel, a stop or a count, so no row can move without the index that reads it. The
 * strips hold symbol numbers, which in turn select the rows of the pay and name tables. The header
 * has to come first, because its extern declarations give these const arrays external linkage.
 */
#include "machines/downloads/Tiberoth/VideoSlotTiberothTables.h"

namespace VideoSlotTiberothTables {

// The column is the count less one, so five snowball jumpers read column 4 and pay 1000. Three
// scatters pay 3 total bets, which is 60 credits at 20 lines of one credit. Rows 7 and 9 are zero
// because those symbols open features instead.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 20, 50, 250},   // 0 girl
    {0, 0, 10, 20, 100},   // 1 mitten
    {0, 0, 10, 50, 150},   // 2 mug
    {0, 0, 10, 50, 150},   // 3 snowball
    {0, 5, 20, 75, 1000},  // 4 snowball jumper
    {0, 0, 20, 50, 250},   // 5 snowflake
    {0, 0, 10, 20, 100},   // 6 snowman
    {0, 0, 0, 0, 0},       // 7 snowball bonus
    {0, 0, 3, 20, 100},    // 8 scatter (times the total bet)
    {0, 0, 0, 0, 0},       // 9 bonus
    {1, 5, 50, 100, 5000}, // 10 wild
};

// All eleven entries are written out, since a missing one would become 0 and not -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    { // Real World
        {3, 3, 2, 9, 3, 0, 6, 6, 9, 5, 6, 0, 1, 8, 2, 6, 8, 4, 2, 10, 1, 8, 0, 2, 6, 1, 6, 0, 1, 2, 3, 6, 2, 0, 3, 1, 0, 6, 3, 1, 6, 2, 1, 9, 3, 1, 6, 4, 8, 1, 5, 0, 3, 6, 9, 1, 5, 6, 4, 5, 9, 3, 1, 0},
        {2, 0, 2, 9, 3, 2, 6, 1, 9, 3, 6, 0, 1, 8, 2, 6, 3, 4, 2, 6, 2, 8, 5, 2, 6, 1, 5, 0, 1, 5, 3, 6, 2, 0, 3, 1, 0, 6, 8, 1, 6, 10, 4, 6, 3, 1, 6, 4, 9, 1, 5, 0, 3, 6, 9, 1, 5, 1, 4, 5, 9, 3, 6, 0},
        {2, 0, 2, 9, 3, 2, 6, 1, 9, 3, 6, 3, 1, 8, 2, 6, 3, 4, 2, 3, 2, 8, 5, 2, 6, 10, 4, 0, 1, 5, 3, 1, 2, 0, 3, 1, 0, 1, 6, 1, 6, 3, 4, 6, 3, 1, 6, 4, 9, 1, 5, 0, 3, 6, 9, 1, 5, 1, 4, 5, 9, 3, 6, 0},
        {2, 0, 2, 9, 3, 2, 6, 1, 9, 3, 6, 0, 1, 8, 2, 6, 3, 4, 2, 6, 2, 8, 3, 2, 0, 1, 5, 0, 1, 9, 3, 10, 2, 0, 3, 1, 3, 6, 9, 1, 6, 2, 4, 9, 3, 1, 6, 4, 9, 1, 5, 0, 3, 6, 9, 1, 5, 1, 4, 5, 9, 3, 6, 0},
        {2, 0, 2, 9, 3, 2, 6, 1, 9, 3, 6, 0, 3, 8, 2, 1, 3, 4, 7, 6, 2, 9, 1, 2, 6, 10, 5, 0, 1, 5, 3, 6, 9, 0, 3, 1, 0, 6, 9, 1, 6, 2, 4, 6, 3, 1, 6, 4, 9, 1, 5, 0, 3, 6, 9, 1, 5, 1, 4, 3, 9, 3, 6, 0},
    },
    { // Dream World
        {3, 3, 2, 9, 3, 0, 6, 6, 9, 5, 6, 0, 1, 8, 2, 6, 8, 4, 2, 10, 1, 8, 0, 2, 10, 1, 6, 0, 9, 2, 3, 6, 2, 0, 3, 1, 0, 1, 3, 1, 6, 2, 1, 9, 3, 1, 6, 4, 8, 1, 5, 0, 3, 6, 9, 1, 5, 6, 4, 5, 9, 3, 1, 0},
        {2, 0, 2, 9, 3, 2, 6, 1, 9, 3, 6, 0, 1, 8, 2, 6, 3, 4, 2, 6, 2, 8, 5, 2, 6, 1, 5, 0, 1, 5, 3, 10, 2, 0, 3, 1, 0, 6, 8, 1, 6, 10, 4, 9, 3, 1, 6, 4, 9, 1, 5, 0, 3, 6, 9, 1, 5, 1, 4, 5, 9, 3, 6, 0},
        {2, 0, 2, 9, 3, 2, 6, 1, 9, 3, 6, 3, 1, 8, 2, 6, 3, 4, 2, 3, 2, 8, 5, 2, 6, 10, 4, 0, 1, 5, 3, 1, 9, 0, 3, 1, 0, 1, 6, 1, 6, 10, 4, 6, 3, 1, 6, 4, 9, 1, 5, 0, 3, 6, 9, 1, 5, 1, 4, 5, 9, 3, 6, 0},
        {2, 0, 2, 9, 3, 2, 6, 1, 9, 3, 6, 0, 1, 8, 2, 6, 3, 4, 2, 6, 2, 8, 3, 2, 2, 1, 5, 0, 1, 9, 3, 10, 2, 0, 3, 1, 0, 3, 9, 1, 6, 10, 4, 6, 3, 1, 6, 4, 9, 1, 5, 0, 3, 6, 9, 1, 5, 1, 4, 5, 9, 3, 6, 0},
        {2, 0, 2, 9, 3, 2, 6, 1, 9, 3, 6, 0, 1, 8, 2, 1, 3, 4, 7, 6, 2, 8, 1, 2, 6, 10, 5, 0, 1, 5, 3, 9, 2, 0, 3, 8, 0, 6, 9, 1, 6, 10, 4, 6, 3, 1, 6, 4, 9, 1, 5, 0, 3, 6, 9, 1, 5, 1, 4, 3, 9, 3, 6, 0},
    },
};
// clang-format on

const int32_t ForcedStops[3][ReelCount] = {
    {1, 1, 1, 4, 0},      // 2: Bonus in row 3 of reels 1..3, the fight
    {-1, -1, -1, -1, 18}, // 3: the snowball bonus in row 1 of reel 5, the special
    {3, 0, 3, 0, -1},     // 4: Bonus in row 1 of reels 1 and 3 only
};

// The first and last box are both included. With no kid standing, boxes 0 to 7 are offered; with
// four, only boxes 2 to 5, holding 2, 2, 3 and 4. The average offered falls from 3.875 to 2.75.
// Multipliers outside the range are filled in but not offered.
const BoxDeal BoxDeals[5] = {
    {0, 7, {5, 4, 2, 2, 3, 4, 5, 6}}, {0, 6, {5, 4, 2, 2, 3, 4, 5, 1}}, {1, 6, {1, 4, 2, 2, 3, 4, 5, 1}},
    {1, 5, {1, 4, 2, 2, 3, 4, 1, 1}}, {2, 5, {1, 1, 2, 2, 3, 4, 1, 1}},
};

// Entry 0 only lets the count serve as the index. No entry exceeds its index, so each pick has a
// cell; otherwise the picking phase could not use up its picks.
const int32_t SpecialPicks[16] = {0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 6};
// The launch draws with % 6, so the size must match. The average is 10 / 6, about 1.67 total bets
// per cell.
const int32_t SpecialValues[6] = {1, 1, 1, 1, 1, 5};

const char* const SymbolNames[SymbolCount] = {"Girl",           "Mitten",    "Mug",     "Snowball",
                                              "SnowballJumper", "Snowflake", "Snowman", "SnowballBonus",
                                              "Scatter",        "Bonus",     "Wild"};
// Symbols 1, 2, 3 and 6 have no movie, and the nulls stand at the same places in
// SymbolMovieTextures.
const char* const SymbolMovies[SymbolCount] = {"Girl.bik",           nullptr,         nullptr,   nullptr,
                                               "SnowballJumper.bik", "Snowflake.bik", nullptr,   "SnowballBonus.bik",
                                               "Scatter.bik",        "Bonus.bik",     "Wild.bik"};
// The numbers in these names count from 1, so symbol 4 plays into Symbol5Bink.
const char* const SymbolMovieTextures[SymbolCount] = {"Symbol1Bink", nullptr,        nullptr,       nullptr,
                                                      "Symbol5Bink", "Symbol6Bink",  nullptr,       "Symbol8Bink",
                                                      "Symbol9Bink", "Symbol10Bink", "Symbol11Bink"};

// The longest row has ten names, so every row ends in null pointers that a reader must stop at or
// skip.
const char* const FightImages[FightStageCount][12] = {
    {"BonusRoundBackground.jpg", "SelectSnowballWindow.png", "BlueJacket_00.png", "BrownJacket_00.png",
     "GreenJacket_00.png", "OrangeJacket_00.png", "RedJacket_00.png"},
    {"CongratulationsWindow.png", "FinalWinningsBox.png", "ForegroundFortWall.png", "ForegroundSnowball.png"},
    {"GreenHatThrower_00.png", "OrangeHatThrower_00.png", "PinkHatThrower_00.png", "PurpleHatThrower_00.png",
     "RedHatThrower_00.png", "GreenHatBootsUp_00.png", "OrangeHatBootsUp_00.png", "PinkHatBootsUp_00.png",
     "PurpleHatBootsUp_00.png", "RedHatBootsUp_00.png"},
    {"IconDarken.png", "OpposingFortWall.png", "RoundLostWindow.png", "SelectSnowballSnowball.png",
     "SelectSnowballSnowballMouseover.png"},
    {"SnowballMeterSnowball.png", "SnowballMultiplierSelectBox.png", "StartWarScreen.png", "ThemIcon.png",
     "ThrownSnowballGraphic.png", "ThrownSnowballGraphicMouseover.png", "YouIcon.png"},
};

// The spelling matches the start of the image names, as in GreenHatThrower_00.png; the jackets
// follow the same pattern.
const char* const HatColours[5] = {"Green", "Orange", "Pink", "Purple", "Red"};
const char* const JacketColours[5] = {"Blue", "Brown", "Green", "Orange", "Red"};
// A digit is its own index and ':' is entry 10, so the text "10" takes 13 + 20 = 33.
const int BonusFontWidths[11] = {20, 13, 16, 18, 20, 16, 21, 17, 21, 21, 21};

} // namespace VideoSlotTiberothTables
