/*
 * Holds the constant data of the Gallivrin machine and one small test on symbol numbers. A number
 * read from a strip is the index into the symbol tables, so stop value 12 leads to the name
 * "Wolf", its movie id, its pay row and its achievement number. The wild tables run in parallel in
 * the same way, indexed by WildType. The include is needed for linkage as well as for the sizes: a
 * const array at namespace scope is private to its file unless an extern declaration comes first.
 */
#include "machines/edition/Gallivrin/VideoSlotGallivrinTables.h"

namespace VideoSlotGallivrinTables {

// The order is that of enum Symbol, 0 to 12. The strips store these numbers, so moving a name here
// without moving its row in the other symbol tables would mix up pictures and pays.
const char* const SymbolNames[SymbolCount] = {
    "Bonus",      "BrickHouse", "BrickPig",   "MamaPig",  "Mystery", "Photo", "Scatter",
    "StickHouse", "StickPig",   "StrawHouse", "StrawPig", "Wild",    "Wolf",
};

// Six of the thirteen entries are null, so a reader must test the pointer before making a string
// of it.
const char* const SymbolMovieIds[SymbolCount] = {
    nullptr,
    nullptr,
    "GALLIVRIN_SYMBOLBRICK_PIG_Bink",
    "GALLIVRIN_SYMBOLMAMA_PIG_Bink",
    nullptr,
    nullptr,
    "GALLIVRIN_SYMBOLSCATTER_Bink",
    nullptr,
    "GALLIVRIN_SYMBOLSTICK_PIG_Bink",
    nullptr,
    "GALLIVRIN_SYMBOLSTRAW_PIG_Bink",
    "GALLIVRIN_SYMBOLWILD_Bink",
    "GALLIVRIN_SYMBOLWOLF_Bink",
};

// The column is the count less one, so four Wolves read column 3 of row 12 and pay 150. Columns 0
// and 1 are zero in each row: one or two of a kind pay nothing. Bonus and Mystery have rows of
// zeros only so that the row number stays equal to the symbol number.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 0, 0, 0},       // Bonus
    {0, 0, 10, 75, 200},   // BrickHouse
    {0, 0, 10, 75, 250},   // BrickPig
    {0, 0, 30, 75, 500},   // MamaPig
    {0, 0, 0, 0, 0},       // Mystery
    {0, 0, 2, 10, 50},     // Photo
    {0, 0, 3, 20, 90},     // Scatter
    {0, 0, 5, 35, 125},    // StickHouse
    {0, 0, 10, 50, 150},   // StickPig
    {0, 0, 2, 15, 75},     // StrawHouse
    {0, 0, 5, 25, 100},    // StrawPig
    {0, 0, 75, 500, 4000}, // Wild
    {0, 0, 50, 150, 500},  // Wolf
};

// The eight symbols that take part use 0 to 7 once each, which leaves 8 to 15 for five of a kind.
// Four StrawPigs give 7 and five give 15. The -1 must be tested before 8 is added, or it would
// turn into 7.
const int32_t SymbolAchievements[SymbolCount] = {-1, 4, 3, 2, -1, -1, -1, 6, 5, -1, 7, 0, 1};

// Each reel needs exactly StripLength numbers: a shorter list would still compile, and the missing
// stops would become 0, which is Bonus. Bonus stands on reels 1, 3 and 5 only. The two worlds
// differ in a few stops; on reel 1, stop 33 is a BrickPig (2) in the first set and a Wild (11) in
// the second.
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    {
        {12, 2, 7, 0,  5, 7, 9, 10, 7, 3, 1, 0, 9, 3, 7,  3, 5, 12, 1, 9, 5, 0,  10, 1,  9, 2,  10, 5, 11, 10, 9, 7,
         9,  2, 0, 10, 3, 7, 6, 7,  1, 2, 8, 9, 0, 5, 11, 1, 8, 5,  8, 5, 8, 10, 6,  10, 8, 12, 1,  3, 6,  12, 2, 8},
        {12, 2, 7, 11, 8, 7, 5, 10, 7, 3, 1,  2,  10, 7, 9,  3, 5, 10, 3, 9, 7, 2,  10, 7, 9, 2,  12, 11, 9, 10, 6, 7,
         8,  9, 1, 5,  3, 8, 6, 5,  1, 2, 12, 10, 5,  9, 10, 1, 9, 5,  8, 5, 8, 10, 6,  1, 8, 12, 1,  3,  6, 12, 2, 8},
        {12, 2,  7, 0,  5, 7, 9,  11, 7, 3, 1,  0, 9, 8, 2,  3, 5, 12, 1, 9, 5, 0, 10, 1,  9, 2,  10, 5, 9, 10, 2, 7,
         9,  10, 0, 10, 3, 7, 10, 7,  1, 2, 12, 9, 0, 5, 11, 1, 8, 5,  8, 5, 8, 3, 6,  10, 8, 12, 1,  3, 6, 12, 2, 8},
        {12, 2, 7, 11, 8, 7, 5, 10, 7, 3, 1,  2,  11, 7, 9,  3, 5, 10, 3, 9, 7, 2,  10, 7, 9, 2,  12, 1, 9, 10, 6, 7,
         8,  9, 1, 5,  3, 8, 2, 5,  1, 2, 12, 10, 5,  9, 10, 1, 9, 5,  8, 5, 8, 10, 6,  1, 8, 12, 1,  3, 6, 12, 2, 8},
        {12, 2,  7, 0, 2, 7, 9, 10, 5, 3, 12, 0, 9, 2, 9,  3, 9, 12, 1,  9, 7, 0,  10, 1, 5, 2,  10, 4, 8, 5,  9, 3,
         9,  11, 0, 5, 3, 7, 6, 7,  1, 0, 8,  5, 0, 7, 10, 1, 8, 10, 11, 5, 8, 10, 6,  5, 8, 12, 1,  3, 6, 12, 2, 8},
    },
    {
        {12, 2,  7, 0,  5, 7, 9, 10, 7, 3, 1, 0, 9, 2, 7,  3, 5, 12, 1, 9, 5, 0,  10, 1,  9, 2,  10, 5, 11, 10, 9, 7,
         9,  11, 0, 10, 3, 7, 6, 7,  1, 2, 8, 9, 0, 5, 11, 1, 8, 5,  8, 5, 8, 10, 6,  10, 8, 12, 1,  3, 6,  12, 2, 8},
        {12, 2, 7, 2, 8, 7, 5, 10, 7, 3, 1,  2,  11, 7, 9,  3, 5, 10, 3, 9, 7, 11, 10, 7, 9, 2,  12, 11, 9, 10, 6, 7,
         8,  9, 1, 5, 3, 8, 6, 5,  1, 2, 12, 10, 5,  9, 10, 1, 9, 5,  8, 5, 8, 10, 6,  1, 8, 12, 1,  3,  6, 12, 2, 8},
        {12, 2, 7, 0,  5, 7, 9,  11, 7, 3, 1,  0, 9, 8, 2,  3, 5, 12, 1, 11, 5, 0, 10, 1,  9, 2,  10, 5, 11, 10, 2, 7,
         9,  9, 0, 10, 3, 7, 10, 7,  1, 2, 12, 9, 0, 5, 11, 1, 8, 5,  8, 5,  8, 3, 6,  10, 8, 12, 1,  3, 6,  12, 2, 8},
        {12, 2, 7, 11, 8, 7, 5, 10, 7, 3, 1,  2,  11, 7, 9,  3, 5, 10, 3, 9, 7, 11, 10, 7, 9, 2,  12, 1, 9, 10, 6, 7,
         8,  9, 1, 5,  3, 8, 2, 5,  1, 2, 12, 10, 5,  9, 10, 1, 9, 5,  8, 5, 8, 10, 6,  1, 8, 12, 1,  3, 6, 12, 2, 8},
        {12, 2,  7, 0, 2, 7, 9, 10, 5, 3, 12, 0, 9, 2, 11, 3, 9, 12, 1,  9, 7, 0,  10, 1, 5, 2,  10, 4, 8, 5,  9, 3,
         9,  11, 0, 5, 3, 7, 6, 7,  1, 0, 8,  5, 0, 7, 10, 1, 8, 10, 11, 5, 8, 10, 6,  5, 8, 12, 1,  3, 6, 12, 2, 8},
    },
};

// Indexed like MainStrips, with Bonus again on reels 1, 3 and 5 and Mystery at stop 27 of reel 5.
// The mix differs: in the first world, reel 2 has Wilds at stops 12, 21, 27 and 40 here, against
// stops 3 and 27 in the base game.
const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength] = {
    {
        {12, 2,  7, 0,  5, 7, 9, 10, 7, 3, 1, 0, 9, 8, 7,  3, 5, 2, 1,  9, 5, 0,  10, 1,  9, 2,  10, 5, 11, 10, 9, 7,
         9,  11, 0, 10, 3, 7, 6, 7,  1, 2, 8, 9, 0, 5, 11, 1, 8, 5, 11, 5, 8, 10, 6,  10, 8, 12, 1,  3, 6,  12, 2, 8},
        {12, 2, 7, 1, 8, 7, 5, 10, 7,  3, 1,  2,  11, 7, 9,  3, 5, 10, 3, 9, 7, 11, 10, 7, 9, 2,  12, 11, 9, 10, 6, 7,
         8,  9, 1, 5, 3, 8, 6, 5,  11, 2, 12, 10, 5,  9, 10, 1, 9, 5,  8, 5, 8, 10, 6,  1, 8, 12, 1,  3,  6, 12, 2, 8},
        {12, 2,  7, 0,  5, 7, 9,  10, 7, 3, 1,  0, 9, 8, 2,  3, 9, 12, 1, 9, 5, 0, 10, 1,  9, 2,  11, 5, 5, 10, 2, 7,
         9,  11, 0, 10, 3, 7, 10, 7,  1, 2, 12, 9, 0, 5, 11, 1, 8, 5,  8, 5, 8, 3, 6,  10, 8, 12, 1,  3, 6, 12, 2, 8},
        {12, 2, 7, 1, 8, 7, 5, 10, 7,  3, 1,  2,  11, 7, 9,  3, 5, 10, 3, 9, 7, 11, 10, 7, 9, 2,  12, 11, 9, 10, 6, 7,
         8,  9, 1, 5, 3, 8, 2, 5,  11, 2, 12, 10, 5,  9, 10, 1, 9, 5,  8, 5, 8, 10, 6,  1, 8, 12, 1,  3,  6, 12, 2, 8},
        {12, 2, 7, 0, 2, 7, 9, 10, 5, 3, 12, 0, 9, 2, 11, 3, 9, 12, 1,  9, 7, 0,  10, 1, 11, 2,  10, 4, 8, 5,  9, 3,
         9,  5, 0, 5, 3, 7, 6, 7,  1, 0, 8,  5, 0, 7, 10, 1, 8, 10, 11, 5, 8, 10, 6,  5, 8,  12, 1,  3, 6, 12, 2, 8},
    },
    {
        {12, 2,  7, 0, 5, 7, 9, 10, 12, 3, 1, 0, 9, 12, 7,  3, 9, 12, 1,  9, 5, 0,  10, 1,  9, 2,  10, 5, 11, 10, 9, 7,
         3,  11, 0, 2, 3, 7, 6, 7,  1,  2, 8, 3, 0, 5,  11, 1, 8, 5,  11, 5, 8, 10, 6,  10, 8, 12, 1,  3, 6,  12, 2, 8},
        {12, 2, 7, 1, 12, 7, 5, 10, 7,  3, 1,  2,  11, 2, 9,  3, 5, 10, 3, 9, 7, 11, 10, 7, 9, 2,  12, 11, 9, 3,  6, 7,
         8,  9, 1, 5, 3,  8, 6, 5,  11, 2, 12, 10, 5,  9, 10, 1, 9, 5,  8, 5, 8, 10, 6,  1, 8, 12, 1,  3,  6, 12, 2, 8},
        {12, 2,  7, 0,  5, 7, 9,  10, 7, 3, 1,  0, 3, 8, 2,  3, 9, 12, 1, 9, 5, 0, 10, 1,  9, 2,  11, 5, 11, 10, 2, 12,
         9,  11, 0, 10, 3, 7, 10, 7,  1, 2, 12, 9, 0, 5, 11, 1, 8, 5,  8, 5, 8, 3, 6,  10, 8, 12, 1,  3, 6,  12, 2, 8},
        {12, 2, 7, 1, 8, 7, 5, 12, 7,  3, 1,  2,  11, 7, 9,  3, 5, 10, 3, 9, 7, 11, 10, 7, 3, 2,  12, 11, 9, 10, 6, 7,
         8,  9, 1, 5, 3, 8, 2, 1,  11, 2, 12, 10, 5,  9, 10, 1, 9, 5,  8, 5, 8, 10, 6,  1, 8, 12, 1,  3,  6, 12, 2, 8},
        {12, 2,  7, 0, 2, 7, 9, 10, 5, 3, 12, 0, 9, 2, 11, 3, 9, 12, 1,  9, 7, 0,  10, 1, 11, 2,  10, 4, 8, 5,  9, 3,
         9,  11, 0, 5, 3, 7, 6, 7,  1, 0, 8,  5, 0, 7, 10, 1, 8, 10, 11, 5, 8, 10, 6,  5, 8,  12, 1,  3, 6, 12, 2, 8},
    },
};

// The landing spin is not counted, so a sticks wild is seen on 1 + 2 = 3 spins and a bricks wild
// on 1 + 4 = 5.
const int32_t WildTypeHeldSpins[WildTypeCount] = {0, 2, 4};

const char* const InGameWildImages[WildTypeCount] = {
    "Gallivrin/Gfx/Symbols/InGameWilds/WildStraw.00.png",
    "Gallivrin/Gfx/Symbols/InGameWilds/WildStick3.00.png",
    "Gallivrin/Gfx/Symbols/InGameWilds/WildBrick5.00.png",
};

const char* const PopUpImages[WildTypeCount] = {
    "Gallivrin/Gfx/StrawPopUp.png",
    "Gallivrin/Gfx/SticksPopUp.png",
    "Gallivrin/Gfx/BricksPopUp.png",
};

const float PopUpCentres[WildTypeCount][2] = {{512.0f, 275.0f}, {512.0f, 268.5f}, {512.0f, 269.0f}};

const char* const WildTypeMovieIds[WildTypeCount] = {
    "GallivrinBonusWildType_STRAW_Bink",
    "GallivrinBonusWildType_STICKS_Bink",
    "GallivrinBonusWildType_BRICKS_Bink",
};

// These are bare file names, as are the sounds below, while the image tables above carry their
// path; the folder has to come from the code that opens them.
const char* const WildTypeMovieFiles[WildTypeCount] = {"BonusStraw.bik", "BonusSticks.bik", "BonusBricks.bik"};

const char* const WildTypeSounds[WildTypeCount] = {"GallivrinBonusStraw.ogg", "GallivrinBonusSticks.ogg",
                                                   "GallivrinBonusBricks.ogg"};

// The frames of both tables must interleave in rising order: blow at 11, pause at 32, blow at 41,
// pause at 68, blow at 75. There is one pause fewer than there are blows because nothing follows
// the last one.
const int32_t BlowStartFrames[3] = {11, 41, 75};
const int32_t BlowPauseFrames[2] = {32, 68};
const int32_t WindReturnMs[3] = {1333, 1700, 2300};

// The range test lets a caller pass a number that is no symbol, such as -1 or 13, and get false.
// Nine of the thirteen symbols pass: Photo (5) does, Wild (11) does not.
bool InTransformationSet(int32_t symbol) {
    return symbol >= 0 && symbol < SymbolCount && symbol != SymbolBonus && symbol != SymbolMystery &&
           symbol != SymbolScatter && symbol != SymbolWild;
}

// If a name is taken out, ParticleKinds must shrink with it, or the last entry becomes a null
// pointer.
const char* const ParticleImages[ParticleKinds] = {"Leaf1.png",  "Leaf2.png",  "Stick2.png", "Stone1.png",
                                                   "Stone2.png", "Straw1.png", "Straw2.png", "Straw3.png"};

} // namespace VideoSlotGallivrinTables
