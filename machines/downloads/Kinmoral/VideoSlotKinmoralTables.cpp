/*
 * Holds the constant data that the machine's spins, hunt and tiger shoot read by index, plus two
 * small lookups on jungle layers and places. The arrays run in parallel: a symbol, prize kind,
 * target place or layer number selects the matching entry in each array of its group, so a
 * reordering must be made in all of them together. For a peeking tiger, the target place and
 * variant give a start point and a distance, and the place alone gives the direction and the layer
 * in front. Nothing here changes at run time.
 */
#include "machines/downloads/Kinmoral/VideoSlotKinmoralTables.h"

namespace VideoSlotKinmoralTables {

// Entries follow the Symbol enum. Because file names are built from them, a changed spelling also
// changes which files are looked for.
const char* const SymbolNames[SymbolCount] = {"Binocs", "Elephant", "Giraffe",     "Hunter", "Zebra",   "Backpack",
                                              "Map",    "Rhino",    "InGameBonus", "Bonus",  "Scatter", "Wild"};

const char* const SymbolMovieTextures[SymbolCount] = {"SymbolABink", "SymbolBBink", "SymbolCBink", "SymbolDBink",
                                                      "SymbolEBink", nullptr,       nullptr,       "SymbolFBink",
                                                      "SymbolGBink", "SymbolHBink", "SymbolIBink", "SymbolJBink"};

// GetWinSoundName turns a null entry into an empty name. Rhino is null although it pays, so a win
// led by it has no sound of its own.
const char* const SymbolWinSounds[SymbolCount] = {"KinmoralBinocs.ogg",
                                                  "KinmoralElephant.ogg",
                                                  "KinmoralGiraffe.ogg",
                                                  "KinmoralHunter.ogg",
                                                  "KinmoralZebra.ogg",
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  nullptr,
                                                  "KinmoralScatter.ogg",
                                                  "KinmoralWild.ogg"};

// The column is the count less one: three Elephants read [1][2] and pay 50 credits per credit on
// the line, and two Scatters read [10][1] and pay 2 total bets. A zero means that count pays
// nothing.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 10, 30, 200},     // Binocs
    {0, 5, 50, 200, 500},    // Elephant
    {0, 0, 15, 50, 250},     // Giraffe
    {0, 0, 10, 20, 150},     // Hunter
    {0, 0, 10, 20, 150},     // Zebra
    {0, 0, 15, 100, 350},    // Backpack
    {0, 3, 20, 100, 400},    // Map
    {0, 5, 10, 15, 75},      // Rhino
    {0, 0, 0, 0, 0},         // InGameBonus
    {0, 0, 0, 0, 0},         // Bonus
    {0, 2, 5, 20, 100},      // Scatter (times the total bet)
    {0, 10, 100, 500, 3000}, // Wild
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// InGameBonus (8) stands on the first and last reel only and Bonus (9) on the three between, in
// both worlds. The Real World has one Wild (11) per reel; the Dream World has four on each of the
// first four reels and three on the last. Each strip needs all 64 stops written out, because C++
// fills a shorter list with 0, which is Binocs.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    // Real World
    {
        {1, 7, 2, 8, 0, 3, 4, 5, 8, 7, 5, 4, 0, 7, 5, 8, 5, 0, 4, 0, 2, 3, 7, 10, 0, 2, 4, 6, 11, 3, 0, 7,
         4, 3, 2, 1, 6, 3, 7, 6, 0, 2, 0, 6, 4, 2, 3, 1, 3, 7, 2, 3, 4, 3, 7, 4,  6, 1, 2, 5, 10, 0, 4, 5},
        {1, 7, 2, 9, 0, 4, 2, 5, 9, 0, 3, 4, 6, 7, 5, 10, 6, 2, 0, 3, 4, 2, 5, 10, 0, 3, 5, 7, 11, 3, 0, 6,
         0, 4, 7, 1, 6, 3, 9, 6, 5, 7, 3, 7, 4, 2, 3, 1,  0, 4, 7, 4, 2, 3, 9, 4,  7, 1, 2, 5, 3,  0, 4, 5},
        {1, 7, 2, 9, 0, 4, 2, 5, 9, 0, 5, 4, 6, 7, 5, 10, 6, 2, 0, 3, 4, 2, 5, 3, 0, 3, 5, 6, 11, 3, 0, 6,
         0, 4, 7, 1, 6, 3, 9, 6, 5, 7, 3, 7, 4, 2, 3, 1,  0, 2, 7, 4, 2, 3, 9, 4, 6, 1, 2, 5, 3,  0, 4, 5},
        {1, 7, 2, 9, 0, 4, 2, 5, 9, 0, 5, 4, 6, 7, 5, 10, 7, 2, 0, 3, 4, 2, 5, 10, 0, 3, 5, 6, 11, 3, 0, 7,
         0, 4, 7, 1, 6, 3, 9, 6, 5, 7, 3, 9, 4, 2, 3, 1,  0, 4, 7, 4, 2, 3, 9, 4,  6, 1, 2, 7, 3,  0, 4, 0},
        {1, 7, 2, 8, 0, 3, 4, 5, 8, 7, 5, 4, 0, 7, 5, 2, 5, 0, 4, 0, 2, 3, 7, 10, 0, 2, 4, 6, 11, 3, 0, 5,
         4, 3, 2, 1, 6, 3, 7, 6, 0, 2, 0, 6, 4, 2, 3, 1, 3, 5, 2, 3, 4, 5, 7, 4,  6, 1, 2, 5, 10, 0, 4, 5},
    },
    // Dream World
    {
        {1, 7, 2, 8, 0, 3, 4, 5, 8,  7, 5, 4, 0, 7, 5, 8, 5, 0, 4, 0, 2, 11, 7, 10, 0, 2, 4, 7, 11, 3, 0, 11,
         4, 3, 2, 1, 6, 3, 7, 6, 11, 2, 0, 6, 4, 2, 3, 1, 3, 7, 2, 3, 4, 3,  7, 4,  6, 1, 2, 5, 10, 0, 4, 5},
        {1, 7, 2, 9, 0, 4, 2, 5, 9, 0, 3, 4, 6, 11, 5, 10, 6,  2, 0, 3, 4, 2, 5, 10, 0, 3, 5, 7, 11, 3, 0, 6,
         0, 4, 7, 1, 6, 3, 9, 6, 5, 7, 3, 7, 4, 2,  3, 1,  11, 4, 7, 4, 2, 3, 9, 4,  7, 1, 2, 5, 11, 0, 4, 5},
        {1, 7, 2, 9, 0, 4,  2, 5, 9, 0, 5, 4, 6, 7, 5,  10, 6, 2, 11, 3, 4, 2, 5, 3, 11, 3, 5, 6, 11, 3, 0, 7,
         0, 4, 7, 1, 6, 11, 9, 6, 5, 7, 3, 7, 4, 2, 10, 1,  0, 2, 7,  4, 2, 3, 9, 4, 6,  1, 2, 5, 3,  0, 4, 5},
        {1, 7, 2, 9, 0, 4, 2, 5, 9, 0,  5, 4, 6, 7, 5, 10, 7,  2, 0, 3, 4, 2, 5, 10, 0, 3, 5, 6, 11, 3, 0,  7,
         0, 4, 7, 1, 6, 3, 9, 6, 5, 11, 3, 9, 4, 2, 3, 1,  11, 4, 7, 4, 2, 3, 9, 4,  6, 1, 2, 7, 3,  0, 11, 0},
        {1, 7, 2, 8, 0, 3, 4, 5, 8, 7, 5, 4, 0, 11, 5, 2, 5, 11, 4, 0, 2, 7, 11, 10, 0, 2, 4, 6, 7,  3, 0, 5,
         4, 3, 2, 1, 6, 7, 8, 6, 0, 2, 0, 6, 4, 2,  3, 1, 3, 5,  2, 3, 4, 5, 7,  4,  6, 1, 2, 5, 10, 0, 4, 5},
    },
};

// --- the hunt ------------------------------------------------------------------------------------------

const int32_t HuntPrizeMultiples[HuntPrizeKinds] = {2, 4, 1, 5, 6, 3};
// Same kind order as HuntPrizeMultiples: kind 4 shows GoldPile.png and is worth 6 total bets.
const char* const HuntPrizeImages[HuntPrizeKinds] = {"Bananas.png", "BigGem.png",   "Coconut.png",
                                                     "Diamond.png", "GoldPile.png", "LittleGems.png"};
// The first two entries are 0 percent, and the last, 75, also serves later moves.
const int32_t AttackThresholds[8] = {0, 0, 10, 20, 40, 50, 60, 75};

// --- the tiger shoot -----------------------------------------------------------------------------------

const int32_t ShootPrizeBase[ShootPrizeKinds] = {2, 6, 1, 8, 10, 4};
// With the bases above, Bananas give 2 or 3 total bets, Gem 6 or 7, Diamond 8 or 9, Gold 10 or 11
// and Gems 4 or 5, while Coconut stays at 1.
const bool ShootPrizeSpread[ShootPrizeKinds] = {true, true, false, true, true, true};
// TigerKind is 99 and lies outside this table, so a place's kind must be tested for a tiger before
// it is used as an index here.
const char* const ShootPrizeImages[ShootPrizeKinds] = {"Bananas.png", "Gem.png",  "Coconut.png",
                                                       "Diamond.png", "Gold.png", "Gems.png"};

const float PouchRects[PouchCount][4] = {{164.0f, 226.0f, 117.0f, 103.0f},
                                         {344.0f, 243.0f, 117.0f, 103.0f},
                                         {521.0f, 228.0f, 117.0f, 103.0f},
                                         {241.0f, 362.0f, 117.0f, 103.0f},
                                         {449.0f, 363.0f, 117.0f, 103.0f}};
// Kept in the order of PouchRects, so that a number belongs to the pouch with the same index.
const float PouchNumberPositions[PouchCount][2] = {
    {188.0f, 226.0f}, {370.0f, 240.0f}, {547.0f, 226.0f}, {267.0f, 359.0f}, {475.0f, 367.0f}};
// Both UpdateHover and ClickShootScreen test this rectangle, which keeps the highlight and the
// click area the same.
const float ContinueRect[4] = {218.0f, 349.0f, 362.0f, 38.0f};
const float EndContinuePoint[2] = {207.0f, 386.0f};

// The rectangles do not overlap, so a point hits at most one place; if they did, the lowest index
// would win in both hover and click. The random draws mask with 15 to pick a place, so they rely
// on there being exactly 16.
const float TargetRects[TargetCount][4] = {
    {151.0f, 0.0f, 120.0f, 99.0f},   {307.0f, 0.0f, 120.0f, 99.0f},   {481.0f, 0.0f, 120.0f, 99.0f},
    {101.0f, 122.0f, 90.0f, 81.0f},  {199.0f, 122.0f, 90.0f, 81.0f},  {407.0f, 121.0f, 108.0f, 78.0f},
    {531.0f, 135.0f, 118.0f, 69.0f}, {38.0f, 218.0f, 94.0f, 100.0f},  {142.0f, 212.0f, 94.0f, 92.0f},
    {473.0f, 205.0f, 112.0f, 42.0f}, {39.0f, 331.0f, 108.0f, 111.0f}, {239.0f, 295.0f, 94.0f, 111.0f},
    {374.0f, 264.0f, 94.0f, 111.0f}, {496.0f, 249.0f, 91.0f, 71.0f},  {591.0f, 282.0f, 86.0f, 111.0f},
    {707.0f, 236.0f, 94.0f, 111.0f},
};

// Values index LayerImages. Places 11, 12 and 14 share layer 9, Ground, which IsRustlingLayer
// rejects; UpdateTigerPeek names place 14 itself to make it rustle.
const int32_t TargetLayers[TargetCount] = {13, 13, 13, 3, 4, 4, 5, 6, 1, 2, 10, 9, 9, 7, 9, 8};

// Places 0 to 2 come down from the treetops, 3, 4, 5, 6 and 10 come out sideways, and the rest
// rise.
const int32_t TargetDirections[TargetCount] = {3, 3, 3, 1, 0, 1, 0, 2, 2, 2, 1, 2, 2, 2, 2, 2};

// Start points, with the tiger still hidden. Variant 0 at place 0 starts at y = -127, and its
// direction is down with distance 99, so it stops at y = -28. The zero pairs of variant 1 are
// fillers for places that HasSecondVariant refuses.
const float PeekPositions[TigerVariants][TargetCount][2] = {
    {{146.0f, -127.0f},
     {323.0f, -131.0f},
     {517.0f, -131.0f},
     {80.0f, 147.0f},
     {269.0f, 141.0f},
     {289.0f, 141.0f},
     {622.0f, 141.0f},
     {34.0f, 300.0f},
     {140.0f, 274.0f},
     {480.0f, 234.0f},
     {-98.0f, 310.0f},
     {219.0f, 401.0f},
     {341.0f, 369.0f},
     {505.0f, 296.0f},
     {588.0f, 379.0f},
     {704.0f, 342.0f}},
    {{0.0f, 0.0f},
     {0.0f, 0.0f},
     {0.0f, 0.0f},
     {84.0f, 163.0f},
     {271.0f, 166.0f},
     {271.0f, 163.0f},
     {612.0f, 166.0f},
     {0.0f, 0.0f},
     {0.0f, 0.0f},
     {0.0f, 0.0f},
     {-105.0f, 322.0f},
     {0.0f, 0.0f},
     {0.0f, 0.0f},
     {0.0f, 0.0f},
     {0.0f, 0.0f},
     {0.0f, 0.0f}},
    {{126.0f, -146.0f},
     {280.0f, -128.0f},
     {475.0f, -128.0f},
     {90.0f, 115.0f},
     {274.0f, 132.0f},
     {278.0f, 134.0f},
     {617.0f, 138.0f},
     {2.0f, 357.0f},
     {111.0f, 280.0f},
     {448.0f, 255.0f},
     {-98.0f, 287.0f},
     {193.0f, 401.0f},
     {335.0f, 359.0f},
     {460.0f, 346.0f},
     {561.0f, 419.0f},
     {676.0f, 377.0f}},
    {{130.0f, -128.0f},
     {291.0f, -117.0f},
     {462.0f, -120.0f},
     {101.0f, 121.0f},
     {270.0f, 123.0f},
     {286.0f, 121.0f},
     {622.0f, 146.0f},
     {5.0f, 358.0f},
     {109.0f, 279.0f},
     {441.0f, 236.0f},
     {-80.0f, 297.0f},
     {190.0f, 408.0f},
     {324.0f, 359.0f},
     {466.0f, 338.0f},
     {549.0f, 406.0f},
     {659.0f, 348.0f}},
};

// Pixels added to the start point along TargetDirections. The nonzero entries of variant 1 must
// match the places HasSecondVariant accepts.
const int32_t PeekDistances[TigerVariants][TargetCount] = {
    {99, 103, 108, 135, 92, 86, 92, 87, 102, 98, 90, 85, 104, 93, 98, 116},
    {0, 0, 0, 153, 114, 113, 111, 0, 0, 0, 139, 0, 0, 0, 0, 0},
    {135, 120, 117, 146, 107, 126, 119, 172, 112, 119, 124, 120, 117, 152, 175, 172},
    {119, 109, 120, 134, 115, 109, 114, 177, 111, 109, 119, 122, 110, 146, 139, 128},
};

// A hit tiger uses these points whatever variant was peeking. Place 0 starts at y = -155 and moves
// down 115, to y = -40.
const float SurrenderPositions[TargetCount][2] = {
    {137.0f, -155.0f}, {309.0f, -153.0f}, {480.0f, -155.0f}, {68.0f, 130.0f},  {263.0f, 134.0f}, {281.0f, 130.0f},
    {615.0f, 134.0f},  {1.0f, 330.0f},    {102.0f, 274.0f},  {439.0f, 238.0f}, {-79.0f, 291.0f}, {185.0f, 396.0f},
    {349.0f, 377.0f},  {472.0f, 361.0f},  {553.0f, 371.0f},  {666.0f, 334.0f}};

const int32_t SurrenderDistances[TargetCount] = {115, 140, 145, 150, 115, 125, 106, 150,
                                                 114, 115, 61,  103, 131, 175, 99,  125};

// The position in this list is the layer number used by TargetLayers and IsRustlingLayer, so
// inserting an image shifts the numbers both rely on.
const char* const LayerImages[LayerCount] = {
    "Background",  "BackBush1",  "BackBush2",     "Tree1",         "Tree2",         "Tree3",
    "LeftBush",    "MiddleBush", "RightBush",     "Ground",        "SideBush",      "Rock",
    "FrontPlants", "TopOfTrees", "FrontFoliage1", "FrontFoliage2", "FrontFoliage3", "FrontFoliage4"};
const float LayerPositions[LayerCount][2] = {
    {0.0f, 0.0f},     {67.0f, 241.0f},  {397.0f, 190.0f}, {0.0f, 0.0f},   {174.0f, 0.0f}, {417.0f, 0.0f},
    {0.0f, 184.0f},   {441.0f, 256.0f}, {644.0f, 229.0f}, {0.0f, 414.0f}, {0.0f, 255.0f}, {130.0f, 343.0f},
    {530.0f, 359.0f}, {0.0f, 0.0f},     {0.0f, 0.0f},     {703.0f, 0.0f}, {0.0f, 387.0f}, {331.0f, 435.0f}};

// Accepts the bushes, the rock and the treetops. The trunks (3 to 5) and the ground (9) stay
// still.
bool IsRustlingLayer(int layer) {
    switch (layer) {
    case 1:
    case 2:
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
    case 13:
        return true;
    default:
        return false;
    }
}

// These are the places whose tiger comes out sideways. ChooseNextPeek asks here before it keeps
// variant 1, since the other places have no position for it.
bool HasSecondVariant(int place) {
    return place == 3 || place == 4 || place == 5 || place == 6 || place == 10;
}

} // namespace VideoSlotKinmoralTables
