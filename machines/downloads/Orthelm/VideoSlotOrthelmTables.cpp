/*
 * Fixed data for the Orthelm machine, held as constant arrays that are read by index; nothing here
 * runs. A number on a reel strip is also the row of that symbol's image, movie, win sound and
 * pays, so these tables must keep one shared order. The forced stops in turn point at strip
 * positions. The header must be included here, because its extern declarations give these const
 * arrays the external linkage they would otherwise lack.
 */
#include "machines/downloads/Orthelm/VideoSlotOrthelmTables.h"

namespace VideoSlotOrthelmTables {

const char* const SymbolImages[SymbolCount] = {
    "Ra/Ra00.png",
    "Anubis/Anubis00.png",
    "Scarab/Scarab00.png",
    "Ankh/Ankh00.png",
    "Gold/Gold00.png",
    "Tablet/Tablet00.png",
    "Scroll/Scroll00.png",
    "Statue/Statue00.png",
    "Glyph/Glyph00.png",
    "Wild/WildTrigger1_00.png",
    "BonusTrigger/BonusTrigger00.png",
    "Wild/WildTrigger1_00.png",
};

// Statue, Glyph and both wilds have no movie, so a reader must test the pointer before building a
// path from it.
const char* const SymbolMovies[SymbolCount] = {
    "Ra/Ra.bik",
    "Anubis/Anubis.bik",
    "Scarab/Scarab.bik",
    "Ankh/Ankh.bik",
    "Gold/Gold.bik",
    "Tablet/Tablet.bik",
    "Scroll/Scroll.bik",
    nullptr,
    nullptr,
    nullptr,
    "BonusTrigger/BonusTrigger.bik",
    nullptr,
};

const char* const SymbolWinSounds[SymbolCount] = {
    "OrthelmRa.ogg",
    "OrthelmAnubis.ogg",
    "OrthelmScarab.ogg",
    "OrthelmAnkh.ogg",
    "OrthelmGold.ogg",
    nullptr,
    "OrthelmScroll.ogg",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// The column is the run length less one: four Ra read [0][3] and pay 250. Only Ra, Anubis and Wild
// pay for two.
const int32_t PayTable[SymbolCount][5] = {
    {0, 2, 25, 250, 1000}, // Ra
    {0, 2, 20, 75, 500},   // Anubis
    {0, 0, 15, 60, 300},   // Scarab
    {0, 0, 15, 50, 250},   // Ankh
    {0, 0, 10, 40, 250},   // Gold
    {0, 0, 10, 30, 100},   // Tablet
    {0, 0, 8, 20, 100},    // Scroll
    {0, 0, 8, 20, 80},     // Statue
    {0, 0, 6, 20, 80},     // Glyph
    {0, 2, 30, 250, 5000}, // Wild
    {0, 0, 0, 0, 0},       // BonusTrigger
    {0, 0, 0, 0, 0},       // wild trigger
};

// Every entry is written out because a shorter list would be filled up with 0, not -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Symbol 10 occurs only on reels 2 to 4 and symbol 11 only on reel 5, which has no 9. Reel 5 is
// the same in both worlds; reels 1 to 4 carry three 9s each in the second world, against one or
// two in the first.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {0, 2, 5, 3, 4, 6, 7, 2, 6, 8, 4, 4, 6, 8, 3, 7, 2, 6, 7, 4, 8, 7, 4, 5, 3, 1, 5, 6, 2, 1, 4, 6,
         8, 7, 4, 8, 2, 6, 0, 7, 2, 4, 8, 7, 8, 5, 7, 8, 9, 5, 0, 1, 3, 5, 8, 3, 5, 6, 3, 1, 5, 0, 2, 3},
        {0, 2, 5,  10, 4, 5, 7, 2, 5, 1, 3, 4, 7, 8, 3, 1, 7, 1, 3, 7, 8, 10, 4, 3, 7, 2, 5, 10, 2,  6, 7, 5,
         6, 9, 10, 6,  1, 7, 8, 5, 3, 8, 4, 6, 5, 7, 6, 3, 4, 6, 8, 2, 4, 6,  8, 6, 4, 0, 3, 1,  10, 0, 2, 4},
        {0, 2, 5,  10, 4, 5, 7, 2, 5, 1, 3, 8, 7, 8, 3, 1, 7, 1, 3, 7, 8, 10, 4, 3, 7, 2, 5, 10, 2,  0, 7, 5,
         6, 9, 10, 6,  1, 7, 8, 5, 3, 9, 4, 6, 5, 8, 6, 3, 4, 6, 8, 2, 4, 6,  8, 8, 4, 0, 3, 1,  10, 0, 2, 4},
        {0, 2, 5,  10, 6, 5, 7, 2, 5, 1, 3, 8, 7, 8, 3, 1, 7, 1, 3, 7, 8, 10, 4, 3, 7, 2, 5, 10, 2,  0, 7, 5,
         6, 9, 10, 6,  1, 7, 8, 5, 3, 9, 4, 6, 5, 8, 6, 0, 4, 6, 8, 2, 4, 6,  8, 8, 4, 0, 3, 1,  10, 0, 2, 4},
        {11, 2, 5, 3, 4, 6, 7, 2, 6, 8, 4, 4, 6, 8, 3, 7, 2,  6, 7, 4, 0, 7, 4, 5, 0, 1, 5, 6, 2, 1, 4, 6,
         8,  7, 4, 8, 2, 6, 0, 7, 2, 4, 8, 1, 8, 5, 7, 8, 11, 5, 0, 1, 3, 5, 8, 3, 5, 6, 3, 1, 5, 0, 2, 3},
    },
    {
        {0, 2, 5, 3, 4, 6, 7, 2, 6, 8, 4, 4, 6, 8, 3, 7, 2, 6, 7, 4, 9, 7, 4, 5, 3, 1, 5, 6, 2, 1, 4, 9,
         8, 7, 4, 8, 2, 6, 0, 7, 2, 4, 8, 7, 8, 5, 7, 8, 9, 5, 0, 1, 3, 5, 8, 3, 5, 6, 3, 1, 5, 0, 2, 3},
        {0, 2, 5,  10, 4, 5, 7, 2, 5, 1, 3, 4, 7, 8, 3, 1, 7, 1, 3, 9, 8, 10, 4, 3, 7, 2, 5, 10, 2,  6, 7, 5,
         6, 9, 10, 6,  1, 7, 8, 5, 3, 8, 4, 9, 5, 7, 6, 3, 4, 6, 8, 2, 4, 6,  8, 6, 4, 0, 3, 1,  10, 0, 2, 4},
        {0, 2, 5,  10, 4, 5, 7, 2, 5, 1, 3, 8, 7, 9, 3, 1, 7, 1, 3, 7, 8, 10, 4, 3, 7, 2, 5, 10, 2,  0, 7, 5,
         6, 9, 10, 6,  1, 7, 8, 5, 3, 9, 4, 6, 5, 8, 6, 3, 4, 6, 8, 2, 4, 6,  8, 8, 4, 0, 3, 1,  10, 0, 2, 4},
        {0, 2, 5,  10, 6, 5, 7, 2, 9, 1, 3, 8, 7, 10, 3, 1, 7, 1, 3, 7, 8, 10, 4, 3, 7, 2, 5, 10, 2,  0, 7, 5,
         6, 9, 10, 6,  1, 7, 8, 5, 3, 9, 4, 6, 5, 8,  6, 0, 4, 6, 8, 2, 4, 6,  8, 8, 4, 0, 3, 1,  10, 0, 2, 4},
        {11, 2, 5, 3, 4, 6, 7, 2, 6, 8, 4, 4, 6, 8, 3, 7, 2,  6, 7, 4, 0, 7, 4, 5, 0, 1, 5, 6, 2, 1, 4, 6,
         8,  7, 4, 8, 2, 6, 0, 7, 2, 4, 8, 1, 8, 5, 7, 8, 11, 5, 0, 1, 3, 5, 8, 3, 5, 6, 3, 1, 5, 0, 2, 3},
    },
};

// A strip edit can break these rows: outcome 2 needs symbol 10 at stop 3 of reels 2 to 4 and
// symbol 11 at stop 0 of reel 5, in both worlds.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {0, 3, 3, 3, 0},      // outcome 2: the bonus symbols on reels 2 to 4, the wild trigger on reel 5
    {-1, -1, -1, -1, 0},  // outcome 3: the wild trigger on reel 5
    {0, 0, 0, 0, 0},      // outcome 4: every reel at its first stop
    {-1, -1, -1, -1, -1}, // outcome 5
    {-1, -1, -1, -1, -1}, // outcome 6
};

const float TileCentreX[TileColumns] = {277.0f, 371.0f, 465.0f, 559.0f, 653.0f, 747.0f};
const float TileCentreY[3] = {447.0f, 541.0f, 635.0f};
// Repeated values set the odds: four of the 11 slots give 1 and one gives 5. A draw of 15 reads
// slot 4 and gives 2.
const int32_t TileMultiples[11] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5};

// The order matters: ShuffledPots covers indexes 0 to 28, so the last entry, (707, 380), is the
// pot left out.
const float PotCentres[PotCount][2] = {
    {142, 151}, {289, 151}, {735, 151}, {882, 151}, {142, 261}, {292, 257}, {213, 357}, {317, 380},
    {115, 429}, {198, 458}, {302, 458}, {72, 542},  {182, 542}, {292, 542}, {43, 639},  {161, 639},
    {279, 639}, {732, 257}, {882, 261}, {811, 357}, {722, 458}, {826, 458}, {909, 429}, {732, 542},
    {842, 542}, {952, 542}, {745, 639}, {863, 639}, {981, 639}, {707, 380},
};
const int32_t PotMultiples[9] = {1, 1, 1, 1, 1, 2, 2, 2, 3};

// The last six places mirror the first six about x = 512, as 131 and 893 do.
const float TorchPlaces[12][2] = {
    {131, 87}, {297, 91}, {340, 42}, {131, 223}, {297, 221}, {348, 199},
    {684, 42}, {727, 91}, {893, 87}, {676, 199}, {727, 221}, {893, 223},
};

} // namespace VideoSlotOrthelmTables
