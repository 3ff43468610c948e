/*
 * Holds the constant data of a five-reel slot game: pays, reel strips, forced stops, feature
 * draws, asset names and screen positions. There is no logic here; the arrays are joined by shared
 * indexes, so a symbol number read from a strip also selects its pay row, image, movie and win
 * sound. ForcedStops points into the strips by position: stop 3 is the bonus symbol on reels 1, 3
 * and 5 and stop 54 the scatter on reels 1, 2, 3 and 5, in both worlds, so reordering a strip
 * means rechecking those rows. The include must stay, because a namespace-level const has internal
 * linkage unless an extern declaration comes first.
 */
#include "machines/downloads/Istermere/VideoSlotIstermereTables.h"

namespace VideoSlotIstermereTables {
// The column is the number of matching symbols minus one: three of symbol 9 read row 9, column 2,
// and pay 25. Column 0 is zero throughout, so a single symbol pays nothing. The zero rows of 1 and
// 5 must stay, since removing one would shift the later symbols onto wrong pays.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 50, 250, 750},    // 0 nine of swords
    {0, 0, 0, 0, 0},         // 1 bonus
    {0, 2, 8, 20, 100},      // 2 cauldron
    {0, 0, 12, 40, 150},     // 3 drums
    {0, 0, 12, 30, 100},     // 4 elixir
    {0, 0, 0, 0, 0},         // 5 longevity
    {0, 2, 3, 25, 100},      // 6 scatter (times the total bet)
    {0, 2, 8, 20, 50},       // 7 skull
    {0, 0, 15, 50, 200},     // 8 skull man
    {0, 0, 25, 75, 250},     // 9 the fool
    {0, 0, 15, 50, 250},     // 10 the moon
    {0, 0, 30, 100, 300},    // 11 the tower
    {0, 15, 100, 500, 3000}, // 12 wild
};

// If SymbolCount grows, an entry left out here becomes 0 instead of -1, without a compile error.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
  { // Real World
      {10, 9, 3, 1, 8, 3, 2, 4, 3, 11, 10, 1, 7, 8, 3, 0, 2, 6, 10, 2, 3, 1, 4, 11, 2, 9, 4, 2, 7, 4, 2, 7, 2, 12, 1, 4, 2, 3, 11, 3, 9, 4, 8, 7, 1, 3, 7, 10, 8, 4, 8, 7, 8, 4, 6, 7, 8, 0, 10, 11, 6, 0, 9, 7},
      {10, 9, 3, 12, 8, 3, 2, 4, 3, 11, 10, 9, 7, 8, 3, 11, 2, 3, 10, 2, 3, 7, 4, 10, 2, 9, 4, 2, 7, 4, 2, 7, 2, 11, 3, 4, 2, 3, 0, 3, 9, 4, 8, 7, 4, 2, 7, 10, 8, 4, 8, 7, 8, 4, 6, 7, 8, 0, 10, 11, 6, 0, 9, 7},
      {10, 9, 3, 1, 8, 3, 2, 4, 3, 11, 10, 1, 7, 8, 3, 11, 2, 1, 9, 2, 3, 1, 4, 10, 2, 12, 4, 2, 7, 4, 2, 7, 2, 11, 1, 4, 2, 3, 0, 3, 9, 4, 8, 7, 1, 0, 7, 10, 8, 9, 8, 7, 8, 4, 6, 7, 12, 0, 10, 11, 6, 0, 9, 7},
      {10, 9, 3, 0, 8, 3, 2, 4, 3, 11, 9, 0, 2, 8, 3, 7, 2, 11, 10, 7, 3, 11, 12, 10, 2, 9, 6, 11, 7, 4, 2, 7, 2, 0, 9, 4, 7, 3, 0, 3, 10, 4, 7, 2, 11, 7, 4, 10, 8, 4, 8, 2, 8, 7, 9, 4, 8, 0, 10, 11, 6, 0, 9, 8},
      {10, 9, 3, 1, 0, 3, 2, 4, 3, 11, 10, 1, 7, 8, 3, 11, 2, 1, 9, 2, 3, 1, 4, 10, 2, 12, 4, 2, 7, 4, 10, 7, 2, 11, 1, 4, 2, 3, 0, 3, 9, 4, 8, 7, 11, 0, 7, 10, 8, 9, 8, 7, 8, 4, 6, 7, 8, 0, 10, 11, 6, 0, 9, 7},
  },
  { // Dream World: the wild at reel 1 stops 29, 39; reel 2 14, 19, 29; reel 3 31, 36; reel 4 13, 36, 43;
    // reel 5 14, 31
      {10, 9, 3, 1, 8, 3, 2, 4, 3, 11, 10, 1, 7, 8, 3, 0, 2, 6, 10, 2, 3, 1, 4, 11, 2, 9, 4, 2, 7, 12, 2, 7, 2, 12, 1, 4, 2, 3, 11, 12, 9, 4, 8, 7, 1, 3, 7, 10, 8, 4, 8, 7, 8, 4, 6, 7, 8, 0, 10, 11, 6, 0, 9, 7},
      {10, 9, 3, 12, 8, 3, 2, 4, 3, 11, 10, 9, 7, 8, 12, 11, 2, 3, 10, 12, 3, 7, 4, 10, 2, 9, 4, 2, 7, 12, 2, 7, 2, 11, 3, 4, 2, 3, 0, 3, 9, 4, 8, 7, 4, 2, 7, 10, 8, 4, 8, 7, 8, 4, 6, 7, 8, 0, 10, 11, 6, 0, 9, 7},
      {10, 9, 3, 1, 8, 3, 2, 4, 3, 11, 10, 1, 7, 8, 3, 11, 2, 1, 9, 2, 3, 1, 4, 10, 2, 12, 4, 2, 7, 4, 2, 12, 2, 11, 1, 4, 12, 3, 0, 3, 9, 4, 8, 7, 1, 0, 7, 10, 8, 9, 8, 7, 8, 4, 6, 7, 12, 0, 10, 11, 6, 0, 9, 7},
      {10, 9, 3, 0, 8, 3, 2, 4, 3, 11, 9, 0, 2, 12, 3, 7, 2, 11, 10, 7, 3, 11, 12, 10, 2, 9, 6, 11, 7, 4, 2, 7, 2, 0, 9, 4, 12, 3, 0, 3, 10, 4, 7, 12, 11, 7, 4, 10, 8, 4, 8, 2, 8, 7, 9, 4, 8, 0, 10, 11, 6, 0, 9, 8},
      {10, 9, 3, 1, 0, 3, 2, 4, 3, 11, 10, 1, 7, 8, 12, 11, 2, 1, 9, 2, 3, 1, 4, 10, 2, 12, 4, 2, 7, 4, 10, 12, 2, 11, 1, 4, 2, 3, 0, 3, 9, 4, 8, 7, 11, 0, 7, 10, 8, 9, 8, 7, 8, 4, 6, 7, 8, 0, 10, 11, 6, 0, 9, 7},
  },
};

// Reels 2 and 4 match the Real World strips; on reels 1, 3 and 5 other symbols take the places of
// the bonus symbol, so symbol 1 cannot land from these strips. Symbol 5 is in no strip at all and
// comes only from the replacement at stop 17, which covers a scatter on reel 1 and a skull on
// reels 3 and 5.
const int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {10, 9, 3, 0, 8, 3, 2, 4, 3, 11, 10, 9, 7, 8, 3, 0, 2, 6, 10, 2, 3, 11, 4, 11, 2, 9, 4, 2, 7, 4, 2, 7, 2, 12, 9, 4, 2, 3, 11, 3, 9, 4, 8, 7, 10, 3, 7, 10, 8, 4, 8, 7, 8, 4, 6, 7, 8, 0, 10, 11, 6, 0, 9, 7},
    {10, 9, 3, 12, 8, 3, 2, 4, 3, 11, 10, 9, 7, 8, 3, 11, 2, 3, 10, 2, 3, 7, 4, 10, 2, 9, 4, 2, 7, 4, 2, 7, 2, 11, 3, 4, 2, 3, 0, 3, 9, 4, 8, 7, 4, 2, 7, 10, 8, 4, 8, 7, 8, 4, 6, 7, 8, 0, 10, 11, 6, 0, 9, 7},
    {10, 9, 3, 0, 8, 3, 2, 4, 3, 11, 10, 9, 7, 8, 3, 0, 2, 7, 10, 2, 3, 11, 4, 11, 2, 9, 4, 2, 7, 4, 2, 7, 2, 12, 9, 4, 2, 3, 11, 3, 9, 4, 8, 7, 10, 3, 7, 10, 8, 4, 8, 7, 8, 4, 6, 7, 8, 0, 10, 11, 6, 0, 9, 7},
    {10, 9, 3, 0, 8, 3, 2, 4, 3, 11, 9, 0, 2, 8, 3, 7, 2, 11, 10, 7, 3, 11, 12, 10, 2, 9, 6, 11, 7, 4, 2, 7, 2, 0, 9, 4, 7, 3, 0, 3, 10, 4, 7, 2, 11, 7, 4, 10, 8, 4, 8, 2, 8, 7, 9, 4, 8, 0, 10, 11, 6, 0, 9, 8},
    {10, 9, 3, 0, 8, 3, 2, 4, 3, 11, 10, 9, 7, 8, 3, 0, 2, 7, 10, 2, 3, 11, 4, 11, 2, 9, 4, 2, 7, 4, 2, 7, 2, 12, 9, 4, 2, 3, 11, 3, 9, 4, 8, 7, 10, 3, 7, 10, 8, 4, 8, 7, 8, 4, 6, 7, 8, 0, 10, 11, 6, 0, 9, 7},
};
// clang-format on

const int32_t ForcedStops[3][ReelCount] = {{3, 0, 3, 4, 3}, {54, 54, 54, -1, 54}, {3, 0, 3, 0, -1}};

// "Good Luck" fills seven of the thirteen entries (0 and 7 to 12), so an even draw over the array
// would show it more often than any other text. Keep the count equal to SpinMessageCount, as
// missing entries would be null pointers.
const char* const SpinMessages[SpinMessageCount] = {"Good Luck",
                                                    "Istermere",
                                                    "Do That Voodoo",
                                                    "Potion of Wealth",
                                                    "Potion of Longevity",
                                                    "Potion of Voodoo",
                                                    "Beware the Voodoo Hex",
                                                    "Good Luck",
                                                    "Good Luck",
                                                    "Good Luck",
                                                    "Good Luck",
                                                    "Good Luck",
                                                    "Good Luck"};

// In symbol order; entry 9, for example, gives "Symbols/TarotTheFool.png".
const char* const SymbolImages[SymbolCount] = {"9ofSwords",       "Bonus",    "Cauldron", "Drums",    "Elixir",
                                               "LongevitySymbol", "Scatter",  "Skull",    "SkullMan", "TarotTheFool",
                                               "TarotTheMoon",    "TheTower", "Wild"};
// Symbols 4, 5 and 7 have no movie, so a null check must come before the name is used.
const char* const SymbolMovieTextures[SymbolCount] = {"ISTERMERE_SYMBOL_9OSWORDS_Bink",
                                                      "ISTERMERE_SYMBOL_BONUS_Bink",
                                                      "ISTERMERE_SYMBOL_CAULDRON_Bink",
                                                      "ISTERMERE_SYMBOL_DRUMS_Bink",
                                                      nullptr,
                                                      nullptr,
                                                      "ISTERMERE_SYMBOL_SCATTER_Bink",
                                                      nullptr,
                                                      "ISTERMERE_SYMBOL_SKULLMAN_Bink",
                                                      "ISTERMERE_SYMBOL_FOOL_Bink",
                                                      "ISTERMERE_SYMBOL_MOON_Bink",
                                                      "ISTERMERE_SYMBOL_TOWER_Bink",
                                                      "ISTERMERE_SYMBOL_WILD_Bink"};
// The nulls do not match those of the movie table: the bonus symbol has a movie but no sound,
// while 4, 5 and 7 have neither. Test each table separately.
const char* const SymbolWinSounds[SymbolCount] = {
    "IMR9ofSwords.ogg", nullptr, "IMRCauldron.ogg", "IMRDrums.ogg",   nullptr,          nullptr,
    "IMRScatter.ogg",   nullptr, "IMRSkullMan.ogg", "IMRTheFool.ogg", "IMRTheMoon.ogg", "IMRTheTower.ogg",
    "IMRWild.ogg"};

// The row is the scatter count minus 3, and the trailing zeros are padding beyond
// IngredientValueCount, not draws. With each value handed out once, the total is fixed whatever
// the order: 4 for three scatters, 10 for four and 20 for five.
const int32_t IngredientValues[3][5] = {{1, 1, 2, 0, 0}, {1, 2, 3, 4, 0}, {2, 3, 4, 5, 6}};

// Repeated values act as weights. Free spins are spread evenly over 1 to 6, while the multiplier
// gives 1 in about three of six draws, 2 in two and 3 in one. A remainder of 4 gives 5 free spins
// or a multiplier of 2.
const int32_t AwardValues[2][6] = {{1, 2, 3, 4, 5, 6}, {1, 1, 1, 2, 2, 3}};

// This order is the ingredient index for the cursor images, rectangles, label points and cursor
// sizes too, so reorder all five together.
const char* const IngredientImages[IngredientKinds] = {"BatWings",         "ChickenFeet", "EyeOfNewt",
                                                       "GargoyleToenails", "RatWhiskers", "Toadstools"};
const char* const IngredientCursorImages[IngredientKinds] = {"BatwingSingle",    "ChickenFootSingle",
                                                             "EyeOfNewtSingle",  "GargoyleToenailSingle",
                                                             "RatWhiskerSingle", "ToadstoolSingle"};
// The last rectangle overlaps two others: point (315, 265) is also in the third and (370, 270)
// also in the first. For such points, the order in which rectangles are tested decides the result.
const float IngredientRects[IngredientKinds][4] = {{363.5f, 193.0f, 151.0f, 87.0f}, {142.0f, 280.0f, 145.0f, 64.0f},
                                                   {261.0f, 215.0f, 66.0f, 54.0f},  {211.0f, 358.0f, 112.0f, 96.0f},
                                                   {87.0f, 348.0f, 82.0f, 71.0f},   {307.0f, 261.0f, 75.0f, 85.0f}};
// Each point lies 22 to 41 pixels above the top of its rectangle. The values are not computed from
// the rectangles, so moving one means moving its label as well.
const float IngredientLabelPoints[IngredientKinds][2] = {{444.5f, 171.0f}, {213.5f, 239.0f}, {291.5f, 187.0f},
                                                         {285.0f, 318.0f}, {131.5f, 307.0f}, {350.0f, 239.0f}};
// Width and height in pixels, independent of the rectangles above: the first is 140 x 64 against
// 151 x 87.
const float CursorSizes[IngredientKinds][2] = {{140.0f, 64.0f}, {131.0f, 57.0f}, {22.0f, 21.0f},
                                               {51.0f, 86.0f},  {71.0f, 36.0f},  {49.0f, 57.0f}};
// Reel spacing varies from 149 to 152 pixels and the heights differ slightly, so these points
// cannot be replaced by a start and a fixed step.
const float ReelFramePoints[ReelCount][2] = {
    {210.0f, 255.0f}, {360.5f, 255.0f}, {509.5f, 254.5f}, {661.5f, 257.5f}, {810.5f, 254.5f}};
// One common height, 33 to 36 pixels above the reel frame points.
const float VoodooTextPoints[ReelCount][2] = {
    {211.0f, 221.5f}, {361.0f, 221.5f}, {512.0f, 221.5f}, {661.0f, 221.5f}, {811.0f, 221.5f}};
// Up to 1.5 pixels off the frame points horizontally and 2.5 vertically, so the two tables are not
// interchangeable.
const float WildMoviePoints[ReelCount][2] = {
    {211.0f, 255.0f}, {362.0f, 255.0f}, {508.0f, 255.0f}, {662.0f, 255.0f}, {812.0f, 255.0f}};
// Left to right, in the same order as SkullOffsets: index 2 is the skull 67 pixels right of the
// cell centre.
const char* const SkullNames[3] = {"LeftSkull", "MiddleSkull", "RightSkull"};

} // namespace VideoSlotIstermereTables
