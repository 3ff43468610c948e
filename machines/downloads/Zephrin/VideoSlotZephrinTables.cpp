/*
 * Supplies the fixed data that the machine's rules, sounds and bonus screen read; nothing here is
 * computed or changed at run time. The tables are joined by index: a symbol number found on a
 * strip is also the row in the pays, the image names and the movie names, so reordering symbols
 * means editing all of them together. The bonus tables are joined in the same way by arrow or by
 * tally item. The header must be included because a const array at namespace scope is local to its
 * source file unless an earlier declaration makes it extern.
 */
#include "machines/downloads/Zephrin/VideoSlotZephrinTables.h"

namespace VideoSlotZephrinTables {

// GetWinSoundName also builds file names from these entries: index 7 gives ZephrinSaucer.ogg.
const char* const SymbolImages[SymbolCount] = {"Asteroid", "Bonus",   "Earth",   "Galaxy",  "Grey",    "Logo",
                                               "Record",   "Saucer",  "Scatter", "Shuttle", "Voyager", "Voyager"};

// The Logo, the Record and the wild are null, so test an entry before making a string of it.
const char* const SymbolMovieFiles[SymbolCount] = {"Asteroid", "Bonus",   "Earth",   "Galaxy",  "Grey",    nullptr,
                                                   nullptr,    "Saucer",  "Scatter", "Shuttle", "Voyager", nullptr};
// The nulls must stand at the same indexes as in SymbolMovieFiles, since a movie and its texture
// belong together.
const char* const SymbolMovieTextures[SymbolCount] = {
    "ZEPHRIN_SYMBOL_ASTEROID_Bink", "ZEPHRIN_SYMBOL_BONUS_Bink",   "ZEPHRIN_SYMBOL_EARTH_Bink",
    "ZEPHRIN_SYMBOL_GALAXY_Bink",   "ZEPHRIN_SYMBOL_GREY_Bink",    nullptr,
    nullptr,                        "ZEPHRIN_SYMBOL_SAUCER_Bink",  "ZEPHRIN_SYMBOL_SCATTER_Bink",
    "ZEPHRIN_SYMBOL_SHUTTLE_Bink",  "ZEPHRIN_SYMBOL_VOYAGER_Bink", nullptr};

// The column is the count less one: four Grey symbols read row 4, column 3, and pay 2000. The
// Bonus and wild rows are all zero, so neither pays through this table.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 10, 40, 200},      // Asteroid
    {0, 0, 0, 0, 0},          // Bonus
    {0, 0, 30, 100, 1000},    // Earth
    {0, 0, 10, 30, 150},      // Galaxy
    {0, 10, 100, 2000, 5000}, // Grey
    {0, 2, 5, 20, 100},       // Logo
    {0, 5, 10, 20, 100},      // Record
    {0, 0, 50, 100, 2500},    // Saucer
    {0, 2, 5, 20, 100},       // Scatter (times the total bet)
    {0, 0, 20, 50, 300},      // Shuttle
    {0, 0, 25, 70, 500},      // Voyager
    {0, 0, 0, 0, 0},          // wild
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Each reel needs its full 64 entries, because a short list would be filled up with 0, the
// Asteroid, without a compile error. The bonus symbol 1 stands on four stops of each reel except
// the fourth Real World reel, which has three, so changing a single entry shifts how often the
// telescope bonus opens.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {5, 2, 0, 1, 9, 0, 5, 3, 0, 5, 10, 4, 6, 9, 0, 4, 6, 0, 5, 6, 0, 1, 9, 10, 6, 5, 3, 6, 5, 3, 6, 8,
         6, 5, 7, 3, 6, 1, 10, 0, 2, 3, 9, 7, 1, 5, 7, 10, 9, 3, 9, 2, 9, 3, 8, 2, 5, 4, 10, 7, 8, 4, 2, 6},
        {5, 2, 0, 1, 9, 0, 5, 3, 0, 5, 10, 4, 6, 9, 0, 4, 6, 0, 5, 6, 0, 1, 9, 10, 6, 5, 3, 6, 5, 3, 6, 8,
         6, 5, 7, 3, 6, 1, 10, 0, 2, 3, 9, 7, 1, 5, 7, 10, 9, 3, 9, 2, 9, 3, 5, 2, 5, 4, 10, 7, 8, 4, 2, 6},
        {5, 2, 0, 1, 9, 0, 5, 3, 0, 5, 10, 4, 6, 9, 0, 4, 6, 0, 10, 6, 0, 1, 9, 10, 6, 5, 3, 6, 5, 3, 6, 0,
         6, 5, 7, 3, 6, 1, 10, 0, 2, 3, 9, 7, 1, 5, 7, 10, 9, 3, 9, 2, 9, 3, 8, 2, 5, 4, 10, 7, 3, 4, 2, 6},
        {5, 2, 0, 1, 9, 0, 5, 3, 0, 5, 10, 4, 6, 9, 0, 4, 6, 0, 5, 6, 0, 1, 9, 10, 0, 5, 3, 6, 5, 3, 6, 8,
         6, 5, 7, 3, 6, 1, 10, 0, 2, 3, 9, 7, 3, 5, 7, 10, 9, 3, 9, 2, 9, 3, 8, 2, 5, 4, 10, 7, 8, 4, 2, 6},
        {5, 2, 0, 1, 9, 0, 5, 3, 0, 5, 10, 7, 6, 9, 0, 4, 6, 0, 5, 6, 0, 1, 9, 10, 6, 5, 3, 0, 5, 3, 6, 8,
         6, 5, 7, 3, 6, 1, 10, 0, 2, 3, 9, 7, 1, 5, 7, 10, 9, 3, 9, 2, 9, 3, 8, 2, 3, 4, 10, 7, 3, 4, 2, 6},
    },
    {
        {10, 2, 0, 1, 9, 0, 6, 3, 0, 7, 10, 4, 6, 9, 8, 4, 6, 4, 5, 6, 0, 1, 9, 10, 6, 2, 3, 5, 9, 3, 5, 0,
         6, 5, 7, 3, 6, 1, 10, 5, 2, 3, 5, 7, 1, 0, 7, 10, 9, 3, 5, 5, 9, 3, 8, 2, 5, 4, 10, 7, 8, 4, 2, 6},
        {10, 2, 0, 1, 9, 0, 6, 3, 0, 7, 10, 4, 6, 9, 8, 4, 6, 4, 5, 6, 0, 1, 9, 10, 6, 2, 3, 5, 9, 3, 5, 0,
         6, 5, 7, 3, 6, 1, 10, 5, 2, 3, 5, 7, 1, 0, 7, 10, 9, 3, 5, 5, 9, 3, 8, 2, 5, 4, 10, 7, 8, 4, 2, 6},
        {10, 2, 0, 1, 9, 0, 6, 3, 0, 7, 10, 4, 0, 9, 8, 4, 6, 4, 5, 3, 0, 1, 9, 10, 6, 2, 3, 5, 9, 3, 5, 0,
         6, 5, 7, 3, 6, 1, 10, 0, 2, 3, 6, 7, 1, 0, 7, 10, 9, 3, 5, 5, 9, 3, 8, 2, 5, 4, 10, 7, 8, 4, 2, 6},
        {10, 2, 0, 1, 9, 0, 6, 3, 0, 7, 3, 0, 6, 9, 8, 4, 6, 4, 3, 6, 0, 1, 9, 10, 6, 2, 3, 5, 9, 3, 5, 0,
         6, 9, 0, 3, 6, 1, 10, 5, 2, 3, 5, 7, 1, 0, 7, 10, 9, 3, 5, 5, 9, 3, 8, 2, 5, 4, 10, 7, 8, 4, 2, 6},
        {10, 2, 0, 1, 9, 0, 6, 3, 0, 7, 3, 4, 6, 9, 8, 4, 6, 4, 5, 6, 0, 1, 9, 10, 6, 2, 3, 0, 9, 3, 5, 0,
         6, 9, 7, 3, 6, 1, 10, 5, 2, 3, 5, 7, 1, 0, 7, 10, 9, 3, 5, 5, 9, 3, 8, 2, 5, 4, 10, 7, 8, 4, 2, 6},
    },
};

// Repeats set the odds: 1 comes up three times in seven, 2 twice, 3 and 5 once each, and 4 not at
// all. The average draw is 15/7, about 2.14.
const int32_t ScoreDraws[ScoreDrawCount] = {1, 1, 1, 2, 2, 3, 5};

// These are the areas tested against the pointer. The drawing points are a separate table, so
// moving an arrow means changing both.
const float ArrowRects[ArrowCount][4] = {{256, 448, 89, 57}, {256, 601, 89, 57}, {197, 505, 59, 95}, {346, 505, 59, 95}};
const char* const ArrowImages[ArrowCount] = {"CameraUp.png", "CameraDown.png", "CameraLeft.png", "CameraRight.png"};
const float ArrowImagePoints[ArrowCount][2] = {{301, 485}, {301, 622.5f}, {232.5f, 553.5f}, {370, 553.5f}};
const float ActivePoint[2] = {155, 454};
const float CameraRect[4] = {64, 574, 86, 91};
const float ViewCentre[2] = {695, 385};
const float ScreenCentre[2] = {512, 384};
const float ShutterPoint[2] = {106.5f, 694.5f};
const float PhotoPopUpPoint[2] = {517.5f, 389.5f};
const float PhotoPoint[2] = {513, 364};
const float FinalPopUpPoint[2] = {512, 367};
// Label and value alternate, in the order of the tally steps.
const float TallyPoints[TallyItems][2] = {{282, 606}, {384, 606}, {282, 639}, {384, 639},
                                          {523, 606}, {633, 606}, {523, 639}, {633, 639}};
const char* const TallyLabels[4] = {"Label_Sharpness.png", "Label_Quality.png", "Label_Interest.png",
                                    "Label_Evidence.png"};
// Each rectangle is centred on its value's point in TallyPoints: the first has its centre at 259 +
// 125 = 384 and 592 + 14 = 606. Move the two together.
const float ValueTextRects[4][4] = {{259, 592, 250, 28}, {259, 625, 250, 28}, {508, 592, 250, 28}, {508, 625, 250, 28}};
const float PhotosLeftRect[4] = {779.5f, 681.5f, 297, 49};
const float RunningTotalRect[4] = {606, 618.5f, 297, 49};
const float FinalTotalRect[4] = {312, 324, 400, 120};
const float NextRect[4] = {923, 274, 82, 220};

// The index is the character less '0'. The colon directly follows '9' in ASCII, so it takes index
// 10, and the multiplier text needs it.
const int SmallFontWidths[FontGlyphs] = {26, 25, 26, 26, 27, 26, 26, 25, 27, 26, 25};
const int LargeFontWidths[FontGlyphs] = {25, 19, 25, 25, 25, 25, 25, 25, 25, 25, 25};

// The length comes from the header's count. If an entry is removed without lowering that count,
// the last pointer becomes null.
const char* const StageSixtyImages[StageSixtyImageCount] = {
    "Active.png",          "BonusPlate.png",    "CameraUp.png",       "CameraDown.png",     "CameraLeft.png",
    "CameraRight.png",     "Undeveloped.jpg",   "Click.png",          "Label_Sharpness.png", "Label_Quality.png",
    "Label_Interest.png",  "Label_Evidence.png", "Label_Credits.png"};
const char* const StageSixtyFiveImages[StageSixtyFiveImageCount] = {
    "Map_Back.jpg",          "Map_Foreground.png", "Photo_Popup.png", "ShutterActive.jpg",      "TakePhotoMO.jpg",
    "TakePhotoInactive.jpg", "Final_Popup.png",    "NextButton.png",  "FullScreenKnockDown.png"};
// The sum must stay at 68, which is 4 kinds times 17 locations, or PhotoImageCount.
const int PhotoLoadCounts[4] = {16, 18, 16, 18};

} // namespace VideoSlotZephrinTables
