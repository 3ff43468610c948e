/*
 * Holds the fixed numbers, names and screen places that the machine looks up by index. Arrays over
 * the same count run in parallel, so entries have to be added, removed or reordered together.
 * Symbol indexes also appear as plain numbers inside the reel strips, where a changed order would
 * alter pays and pictures. The Speed Pour code copies the tap speeds and beer multipliers into its
 * own members and shuffles only the copy. Positions and sizes are fractions of the screen, not
 * pixels.
 */
#include "machines/downloads/Murtisk/VideoSlotMurtiskTables.h"

namespace VideoSlotMurtiskTables {

const char* const SymbolImages[SymbolCount] = {"BeerBottleMug.png", "DarkBeer.jpg", "Keg.png",       "LightBeer.jpg",
                                               "PaleBeer.jpg",      "Pints.png",    "StoutBeer.jpg", "Wine.png",
                                               "Scatter.png",       "Bonus1.png",   "Bonus2.png",    "Wild.png"};

// Null marks the two symbols without a movie, 0 and 2. The same two are null in the texture names
// below, so a reader has to check before use.
const char* const SymbolMovieFiles[SymbolCount] = {nullptr,     "DarkBeer", nullptr,   "LightBeer", "PaleBeer", "Pints",
                                                   "StoutBeer", "Wine",     "Scatter", "Bonus1",    "Bonus2",   "Wild"};

const char* const SymbolMovieTextures[SymbolCount] = {nullptr,       "DarkBeer",        nullptr,          "LightBeer",
                                                      "PaleBeer",    "Pints",           "StoutBeer",      "WineSymbol",
                                                      "ScatterBink", "SpeedPourSymbol", "FooBonusSymbol", "WildSymbol"};

const bool SymbolMovieHasAlpha[SymbolCount] = {false, false, false, false, false, true,
                                               false, true,  true,  true,  true,  true};

const char* const SymbolWinSounds[SymbolCount] = {nullptr,
                                                  "MurtiskDark.ogg",
                                                  nullptr,
                                                  "MurtiskLight.ogg",
                                                  "MurtiskPaleAle.ogg",
                                                  "MurtiskPints.ogg",
                                                  "MurtiskExtraStout.ogg",
                                                  "MurtiskWine.ogg",
                                                  "MurtiskScatter.ogg",
                                                  nullptr,
                                                  nullptr,
                                                  "MurtiskWild.ogg"};

// A row is a symbol number, and its five values never fall from left to right. Row 11, the wild,
// is the only one with a value in the first column; rows 9 and 10, the bonus symbols, are all zero
// and so earn nothing from this table.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 10, 40, 150}, {0, 2, 25, 75, 250},  {0, 0, 20, 50, 200},  {0, 0, 10, 40, 100},
    {0, 2, 25, 50, 250}, {0, 2, 25, 200, 500}, {0, 2, 50, 250, 500}, {0, 0, 20, 50, 150},
    {0, 0, 3, 25, 100},  {0, 0, 0, 0, 0},      {0, 0, 0, 0, 0},      {2, 10, 100, 1000, 2500},
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Indexed by world, reel and stop, with symbol numbers as values. In both worlds symbol 10 occurs
// only on the first three reels and symbol 9 only on the last three. The Real World has one wild
// (11) on each reel, the Dream World 2, 3, 3, 2 and 3.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    // Real World
    {
        {6, 3, 2, 10, 7, 3, 5, 4, 8, 0, 7,  1, 10, 3, 4, 3, 4,  7, 0, 7, 10, 1, 3,  8, 7, 1, 0, 11, 6, 0, 10, 3,
         3, 0, 3, 7,  5, 0, 8, 5, 7, 2, 10, 3, 3,  2, 0, 0, 10, 3, 2, 0, 1,  0, 10, 1, 5, 6, 2, 4,  8, 7, 1,  4},
        {6, 3, 2, 10, 7, 1, 5,  4, 8, 3, 7,  2, 10, 3, 4, 3, 4, 7, 0, 7, 0, 1, 3,  8, 7, 1, 1, 6, 6, 0, 2, 11,
         3, 0, 3, 7,  5, 0, 10, 2, 7, 2, 10, 3, 0,  2, 0, 0, 3, 3, 2, 0, 1, 0, 10, 0, 5, 6, 2, 4, 8, 7, 1, 4},
        {6, 3,  2, 10, 7, 1, 5, 2, 8, 6, 7,  1, 9, 3, 2, 3, 4, 0, 0, 7, 9, 1, 3,  9, 7, 11, 0, 6, 6, 0, 7, 3,
         1, 10, 3, 4,  5, 0, 4, 5, 7, 2, 10, 3, 1, 2, 0, 0, 9, 3, 2, 0, 1, 0, 10, 1, 5, 9,  2, 4, 8, 7, 1, 4},
        {6, 3, 2, 9, 7, 1, 5, 4, 8, 11, 7, 1, 9, 3, 4, 3, 4, 6, 0, 7, 9, 1, 3, 9, 7, 1, 0, 3, 6, 0, 7, 3,
         1, 9, 3, 5, 5, 0, 8, 5, 7, 2,  0, 3, 1, 2, 0, 0, 3, 3, 2, 0, 1, 0, 1, 1, 5, 6, 2, 4, 0, 7, 1, 4},
        {6, 3, 2, 9, 7, 1, 5, 4, 8, 11, 7, 1, 9, 3, 4, 3, 4, 6, 0, 7, 9, 1, 3, 7, 7, 1, 0, 3, 6, 0, 7, 3,
         1, 9, 3, 2, 5, 0, 8, 5, 7, 2,  0, 3, 7, 2, 0, 0, 3, 3, 2, 0, 1, 0, 1, 1, 5, 6, 2, 4, 0, 7, 1, 4},
    },
    // Dream World
    {
        {6, 3, 2,  10, 7, 3, 5, 4, 8, 0, 7,  1, 10, 3, 4, 3, 4,  7, 0, 7, 10, 1, 3,  8, 7, 1, 0, 11, 6, 0, 10, 3,
         3, 0, 11, 7,  5, 0, 8, 5, 7, 2, 10, 3, 3,  2, 0, 0, 10, 3, 2, 0, 1,  0, 10, 1, 5, 6, 2, 4,  8, 7, 1,  4},
        {6, 3, 2,  10, 7, 1, 5,  4, 8, 3, 7,  1, 10, 3, 4, 3, 4, 7, 1, 7, 0, 1, 3,  8, 11, 1, 1, 6, 6, 0, 2, 11,
         3, 0, 11, 7,  5, 0, 10, 2, 7, 2, 10, 3, 0,  2, 0, 0, 3, 3, 2, 0, 1, 0, 10, 0, 5,  6, 2, 4, 8, 7, 1, 4},
        {6, 3,  2, 10, 7, 1,  5, 2, 8, 6, 7,  1, 9, 3, 2, 11, 4, 0, 0, 11, 9, 1, 3,  9, 7, 11, 0, 6, 6, 0, 7, 3,
         1, 10, 3, 4,  5, 10, 4, 5, 7, 2, 10, 3, 1, 2, 0, 0,  9, 3, 2, 0,  1, 0, 10, 1, 5, 9,  2, 4, 8, 7, 1, 4},
        {6, 3, 2, 9, 7, 1, 5, 4, 8, 11, 7, 1, 9, 3, 4, 3, 4, 6, 0, 7, 9, 1, 3, 9, 7, 1, 0, 11, 6, 0, 7, 3,
         1, 9, 3, 5, 5, 0, 8, 5, 7, 2,  0, 3, 1, 2, 0, 0, 3, 3, 2, 0, 1, 0, 1, 1, 5, 6, 2, 4,  0, 7, 1, 4},
        {6, 3, 2, 9, 7, 1, 5, 4, 8, 11, 7, 1, 9, 3, 4, 3, 4, 6, 11, 7, 9, 1, 3, 7, 7, 1, 0, 9, 6, 11, 7, 3,
         1, 9, 3, 2, 5, 0, 8, 5, 7, 2,  0, 3, 7, 2, 0, 0, 3, 3, 2,  0, 1, 0, 1, 1, 5, 6, 2, 4, 0, 7,  1, 4},
    },
};

// Each entry is an index into that reel's strip. In both worlds index 3 of reels 1 to 3 holds
// symbol 10, while index 12 of reel 3 and index 3 of reels 4 and 5 hold symbol 9, so an edit of
// the strips must keep these places. The -1 is no strip index and has to be caught before a
// lookup.
const int32_t ForcedStops[3][ReelCount] = {
    {3, 3, 3, 4, 0},   // three Foo Foo symbols in row 1 of reels 1 to 3
    {12, 3, 12, 3, 3}, // a Speed Pour symbol on each of reels 3, 4 and 5
    {3, 0, 3, 0, -1},  // Foo Foo symbols on reels 1 and 3 only
};

// Playback rates of the middle pouring movie in frames per second. ShuffleTapSpeeds hands them out
// anew for each beer, so the order here ties no speed to a tap.
const int32_t TapSpeeds[TapCount] = {8, 15, 30, 50};

// Entry k pays beer k + 1 as a multiple of the total bet. The entries add up to 93, so twenty
// beers at a total bet of 20 bring 1860.
const int32_t BeerMultipliers[BeerCount] = {1, 1, 2, 2, 3, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};

const VarnixRect TapRects[TapCount] = {{0.232422f, 0.310547f, 0.0625f, 0.222656f},
                                       {0.368164f, 0.310547f, 0.0673828f, 0.220052f},
                                       {0.565918f, 0.310547f, 0.0673828f, 0.220052f},
                                       {0.705566f, 0.310547f, 0.0634766f, 0.222656f}};

// Each point is the centre of the matching rectangle above: for the first tap 0.232422 + 0.0625 /
// 2 = 0.263672 and 0.310547 + 0.222656 / 2 = 0.421875. Move both together, or the lit handle no
// longer covers the area that reacts.
const VarnixPoint LitTapPoints[TapCount] = {
    {0.263672f, 0.421875f}, {0.401855f, 0.420573f}, {0.599609f, 0.420573f}, {0.737305f, 0.421875f}};

// Lays the mugs in two rows of ten that turn at the end. Beers 0 to 9 run right to left, from x
// 0.72168 to about 0.01855; beers 10 to 19 run back left to right at a smaller y, so beer 10
// shares its column with beer 9.
VarnixPoint MugPoint(int beer) {
    if (beer < 10) return {0.72168f - 0.078125f * static_cast<float>(beer), 0.947266f};
    return {0.0185547f + 0.078125f * static_cast<float>(beer - 10), 0.847005f};
}

// From bottles to effects the number of choices falls from seven to four, while the highest prize
// rises from 20 to 25, 35 and 40.
const int32_t BottlePrizes[BottleCount] = {3, 4, 6, 8, 10, 12, 20};
const int32_t FruitPrizes[FruitCount] = {4, 6, 8, 11, 15, 25};
const int32_t DecorationPrizes[DecorationCount] = {5, 10, 15, 20, 35};
const int32_t EffectPrizes[EffectCount] = {5, 10, 25, 40};

const int32_t BottleColours[BottleCount][3] = {{254, 246, 193}, {255, 196, 120}, {52, 250, 31}, {255, 0, 0},
                                               {199, 128, 65},  {39, 14, 0},     {255, 139, 62}};

// Level k begins at k times 101/910, in steps of about 0.111. The first is 0 and the last 909/910,
// just under 1, so a full meter reaches all ten. The float literals matter: integer division would
// give 0.
const float MeterThresholds[MeterLevels] = {0.0f,
                                            101.0f / 910.0f,
                                            2.0f * 101.0f / 910.0f,
                                            3.0f * 101.0f / 910.0f,
                                            4.0f * 101.0f / 910.0f,
                                            5.0f * 101.0f / 910.0f,
                                            6.0f * 101.0f / 910.0f,
                                            7.0f * 101.0f / 910.0f,
                                            8.0f * 101.0f / 910.0f,
                                            9.0f * 101.0f / 910.0f};

const float MeterLevelX[MeterLevels] = {0.0561523f, 0.157227f, 0.253906f, 0.352539f, 0.447266f,
                                        0.543945f,  0.635742f, 0.738281f, 0.833984f, 0.925781f};

const VarnixRect BottleRects[BottleCount] = {
    {0.0322266f, 0.199219f, 0.12207f, 0.53125f},  {0.178711f, 0.270833f, 0.124023f, 0.44401f},
    {0.319336f, 0.183594f, 0.113281f, 0.519531f}, {0.450195f, 0.164062f, 0.100586f, 0.536458f},
    {0.56543f, 0.242188f, 0.125977f, 0.458333f},  {0.709961f, 0.191406f, 0.104492f, 0.520833f},
    {0.849609f, 0.157552f, 0.116211f, 0.570312f}};

const VarnixRect FruitRects[FruitCount] = {
    {0.185547f, 0.196615f, 0.148438f, 0.236979f}, {0.448242f, 0.200521f, 0.113281f, 0.226562f},
    {0.644531f, 0.175781f, 0.21875f, 0.282552f},  {0.0966797f, 0.511719f, 0.186523f, 0.209635f},
    {0.398438f, 0.485677f, 0.209961f, 0.269531f}, {0.667969f, 0.483073f, 0.205078f, 0.25f}};

const VarnixRect DecorationRects[DecorationCount] = {{0.0478516f, 0.0989583f, 0.149414f, 0.664062f},
                                                     {0.270508f, 0.320312f, 0.117188f, 0.397135f},
                                                     {0.425781f, 0.338542f, 0.229492f, 0.322917f},
                                                     {0.688477f, 0.317708f, 0.101562f, 0.365885f},
                                                     {0.818359f, 0.126302f, 0.154297f, 0.661458f}};

// These don't run from left to right: the order is left, right, upper middle, lower middle, and
// the highlights and sounds below follow it.
const VarnixRect EffectRects[EffectCount] = {{0.0f, 0.101562f, 0.364258f, 0.466146f},
                                             {0.673828f, 0.339844f, 0.239258f, 0.376302f},
                                             {0.416016f, 0.15625f, 0.200195f, 0.278646f},
                                             {0.422852f, 0.503906f, 0.168945f, 0.252604f}};

const char* const FruitNames[FruitCount] = {"Strawberry", "Cherry", "Orange", "Lime", "Pineapple", "Kiwi"};

// Strawberry and cherry repeat their single image, so either second index works for every fruit
// without a special case.
const char* const FruitPlacedImages[FruitCount][2] = {
    {"Strawberry.png", "Strawberry.png"}, {"Cherry.png", "Cherry.png"},         {"Orange1.png", "Orange2.png"},
    {"Lime1.png", "Lime2.png"},           {"Pineapple1.png", "Pineapple2.png"}, {"Kiwi1.png", "Kiwi2.png"}};

const char* const DecorationNames[DecorationCount] = {"Straw1", "Clover", "Umbrella", "Smiley", "Straw2"};

const char* const EffectHighlights[EffectCount] = {"SparklerMO.jpg", "GloStickMO.jpg", "FireMO.jpg", "BubblesMO.jpg"};

const char* const EffectSounds[EffectCount] = {"MurtiskAddSparklers.ogg", "MurtiskAddGloStick.ogg",
                                               "MurtiskAddFire.ogg", "MurtiskAddBubbles.ogg"};

} // namespace VideoSlotMurtiskTables
