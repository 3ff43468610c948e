/*
 * Holds the constant data of a slot machine with five reels and twelve symbols: picture, movie and
 * sound names, pays, achievement numbers, reel strips, forced stops and the levels of a meter. The
 * symbol number joins the tables: a strip cell holds it, and the same number selects the name, the
 * sound and the pay row. Reordering the symbols therefore means reordering the symbol tables and
 * rewriting the strips. A null name or a -1 marks an entry that has nothing, so readers have to
 * test for it before use.
 */
#include "machines/edition/Tessivar/VideoSlotTessivarTables.h"

namespace VideoSlotTessivarTables {

const char* const SymbolNames[SymbolCount] = {"Beaker",   "Bonus", "Brain",   "Crystals", "Electrode", "Litmus",
                                              "Molecule", "Rock",  "Scatter", "TestTube", "Wild",      "Empty"};

// Same order as SymbolNames but spelled separately: TestTube becomes TEST_TUBE here, so a texture
// name can't be derived from the symbol name.
const char* const SymbolMovieTextures[SymbolCount] = {
    "TESSIVAR_SYMBOL_BEAKER_Bink",    "TESSIVAR_SYMBOL_BONUS_Bink",     "TESSIVAR_SYMBOL_BRAIN_Bink",
    "TESSIVAR_SYMBOL_CRYSTALS_Bink",  "TESSIVAR_SYMBOL_ELECTRODE_Bink", "TESSIVAR_SYMBOL_LITMUS_Bink",
    "TESSIVAR_SYMBOL_MOLECULE_Bink",  "TESSIVAR_SYMBOL_ROCK_Bink",      "TESSIVAR_SYMBOL_SCATTER_Bink",
    "TESSIVAR_SYMBOL_TEST_TUBE_Bink", "TESSIVAR_SYMBOL_WILD_Bink",      nullptr};

// Bonus has a movie but no win sound, which agrees with its all-zero pay row.
const char* const SymbolWinSounds[SymbolCount] = {
    "TSVBeaker.ogg",   nullptr,       "TSVBrain.ogg",   "TSVCrystals.ogg", "TSVElectrode.ogg", "TSVLitmus.ogg",
    "TSVMolecule.ogg", "TSVRock.ogg", "TSVScatter.ogg", "TSVTestTube.ogg", "TSVWild.ogg",      nullptr};

// The column is the count minus one: four Beakers read PayTable[0][3], 80, which is 400 credits at
// a line bet of 5. Electrode, TestTube and Wild are the rows that pay from two of a kind.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 50, 80, 250},    // Beaker
    {0, 0, 0, 0, 0},        // Bonus
    {0, 0, 50, 75, 200},    // Brain
    {0, 0, 10, 40, 100},    // Crystals
    {0, 5, 50, 100, 250},   // Electrode
    {0, 0, 25, 60, 200},    // Litmus
    {0, 0, 10, 50, 100},    // Molecule
    {0, 0, 25, 70, 200},    // Rock
    {0, 0, 2, 10, 50},      // Scatter (x total bet)
    {0, 5, 10, 30, 100},    // TestTube
    {0, 10, 70, 250, 1000}, // Wild
    {0, 0, 0, 0, 0},        // Empty
};

// The numbers 0 to 7 appear once each, so adding 8 for five of a kind gives 8 to 15 without a
// clash: four Crystals are 7, five are 15. TestTube pays but has no achievement.
const int32_t SymbolAchievements[SymbolCount] = {2, -1, 3, 7, 1, 5, 6, 4, -1, -1, 0, -1};

// Bonus (1) stands only on reels 1, 3 and 5. Dream World has three Wilds (10) on each of the first
// four reels where Real World has two, one, one and one; reel 5 has two in both.
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    // Real World
    {
        {
            3, 5, 6, 7, 1, 9, 0, 2, 4, 8, 3, 5, 6, 7,  10, 9, 1, 3, 5, 6, 0, 2, 7, 4, 3, 5, 6, 9, 8, 1, 0, 2,
            3, 5, 6, 7, 9, 4, 3, 5, 6, 7, 1, 0, 2, 10, 3,  5, 6, 9, 7, 8, 3, 5, 6, 1, 4, 0, 2, 9, 7, 3, 5, 6,
        },
        {
            3, 5, 6, 7, 2, 9, 0, 4, 8, 3, 5, 6, 7, 2, 9, 3, 5, 6, 7, 10, 0, 3, 5, 6, 4, 7, 8, 2, 9, 3, 5, 6,
            7, 3, 5, 6, 2, 9, 7, 0, 4, 8, 3, 5, 6, 7, 2, 3, 5, 6, 9, 7,  0, 3, 5, 6, 4, 8, 2, 9, 7, 3, 5, 6,
        },
        {
            9, 3, 5, 6, 1, 0, 7, 2, 4, 9, 3, 5, 6, 8, 9, 3, 1, 5, 6, 0, 7, 9, 2, 4, 3, 5, 6, 9, 10, 1, 0, 7,
            9, 3, 5, 6, 9, 2, 3, 5, 6, 4, 1, 9, 0, 7, 3, 5, 6, 9, 8, 3, 5, 6, 9, 1, 2, 4, 0, 7, 3,  5, 6, 9,
        },
        {
            9, 3, 5, 6, 7, 0, 4, 2, 8, 9, 3, 5, 6, 7, 0, 4, 9, 3, 5, 6, 10, 9, 7, 2, 3, 5, 6, 0, 4, 9, 8, 3,
            5, 6, 7, 9, 0, 4, 3, 5, 6, 2, 9, 7, 3, 5, 6, 0, 9, 4, 7, 8, 3,  5, 6, 9, 2, 0, 4, 7, 3, 5, 6, 9,
        },
        {
            3, 9, 6, 5, 1, 0, 2, 4, 7, 8,  3, 9, 6, 5, 1, 10, 3, 9, 0, 2, 4, 6, 7, 5, 3, 1, 9, 6, 8, 0, 2, 3,
            9, 5, 4, 7, 1, 6, 3, 9, 5, 10, 6, 0, 2, 4, 1, 7,  3, 9, 5, 6, 8, 3, 9, 0, 2, 1, 4, 7, 5, 6, 3, 9,
        },
    },
    // Dream World
    {
        {
            6, 3, 5, 7, 1, 9, 0, 2, 4, 8, 6, 10, 3, 5, 7, 9, 1, 6, 0, 2, 3, 5, 7,  9, 4, 6, 3, 5, 8, 1, 10, 0,
            6, 7, 9, 2, 3, 5, 6, 4, 7, 9, 1, 3,  5, 0, 2, 6, 7, 9, 8, 3, 5, 6, 10, 1, 4, 0, 2, 7, 9, 3, 5,  6,
        },
        {
            3, 5, 6, 7, 2, 9, 0, 4, 8, 3, 5, 6, 7, 10, 2, 3, 9, 5, 6,  7, 0, 3, 4, 8, 5, 6, 7, 2, 9, 3, 10, 5,
            6, 7, 3, 2, 9, 0, 5, 6, 7, 4, 3, 8, 5, 6,  7, 2, 3, 9, 10, 5, 6, 7, 3, 0, 4, 8, 2, 9, 5, 6, 7,  3,
        },
        {
            3, 6, 9, 5, 1, 7, 0, 2, 4, 10, 3, 6, 9, 5, 8, 7, 1, 3, 6,  9, 0, 5, 2, 4, 3, 6, 9, 7, 5, 1, 10, 0,
            3, 6, 9, 5, 7, 2, 3, 6, 9, 4,  1, 5, 0, 8, 3, 6, 9, 7, 10, 5, 3, 6, 9, 1, 2, 4, 0, 7, 5, 3, 6,  9,
        },
        {
            3, 9, 6, 5, 7, 0, 4, 2, 8, 10, 3, 9, 6, 5, 7, 0, 4, 3, 9, 2, 6,  5, 7, 8, 3, 9, 0, 4, 6, 10, 2, 3,
            9, 5, 7, 6, 0, 4, 3, 9, 8, 5,  7, 6, 2, 3, 9, 0, 4, 5, 7, 6, 10, 3, 9, 8, 2, 0, 4, 5, 7, 6,  3, 9,
        },
        {
            3, 9, 5, 6, 1, 7, 0, 2, 4, 8, 3, 9, 5, 6, 1, 10, 7, 3,  9, 0, 2, 4, 5, 6, 3, 1, 9, 7, 8, 0, 2, 3,
            9, 5, 6, 4, 1, 7, 3, 9, 5, 6, 0, 2, 4, 3, 1, 9,  7, 10, 5, 6, 8, 3, 9, 0, 2, 1, 4, 7, 5, 6, 3, 9,
        },
    },
};

// One Wild per reel, and Bonus again on reels 1, 3 and 5 only. Reels 2 and 4 repeat the Real World
// strips stop for stop as separate copies, so an edit there has to be made here too if they are to
// stay equal.
const int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {
        3, 5, 6, 7, 1, 2, 9, 0, 4, 8, 3, 5, 6, 7, 2, 9, 3, 5, 6, 0, 1, 7, 4, 10, 3, 5, 6, 2, 9, 7, 8, 0,
        3, 5, 6, 7, 1, 2, 9, 3, 5, 6, 4, 7, 0, 3, 5, 6, 2, 9, 7, 8, 1, 3, 5, 6,  4, 0, 2, 9, 7, 3, 5, 6,
    },
    {
        3, 5, 6, 7, 2, 9, 0, 4, 8, 3, 5, 6, 7, 2, 9, 3, 5, 6, 7, 10, 0, 3, 5, 6, 4, 7, 8, 2, 9, 3, 5, 6,
        7, 3, 5, 6, 2, 9, 7, 0, 4, 8, 3, 5, 6, 7, 2, 3, 5, 6, 9, 7,  0, 3, 5, 6, 4, 8, 2, 9, 7, 3, 5, 6,
    },
    {
        9, 3, 5, 6, 1, 0, 2, 7, 4, 9, 3, 5, 6, 8, 9, 0, 3, 5, 6, 2, 1, 7, 9, 4, 3, 5, 6, 9, 10, 0, 2, 3,
        9, 5, 6, 7, 1, 9, 3, 5, 6, 4, 0, 9, 2, 7, 3, 5, 6, 9, 8, 3, 1, 5, 6, 9, 4, 0, 2, 7, 3,  5, 6, 9,
    },
    {
        9, 3, 5, 6, 7, 0, 4, 2, 8, 9, 3, 5, 6, 7, 0, 4, 9, 3, 5, 6, 10, 9, 7, 2, 3, 5, 6, 0, 4, 9, 8, 3,
        5, 6, 7, 9, 0, 4, 3, 5, 6, 2, 9, 7, 3, 5, 6, 0, 9, 4, 7, 8, 3,  5, 6, 9, 2, 0, 4, 7, 3, 5, 6, 9,
    },
    {
        3, 9, 6, 5, 1, 0, 2, 4, 7, 3, 9, 6, 8, 5, 3, 9, 6, 0, 2, 4, 1, 7, 3, 9, 5, 6, 10, 3, 9, 8, 0, 2,
        6, 5, 4, 7, 1, 3, 9, 6, 5, 3, 9, 0, 2, 4, 7, 6, 3, 9, 5, 8, 1, 6, 3, 9, 0, 2, 4,  7, 5, 6, 3, 9,
    },
};

// The row is the outcome minus ForcedOutcomeFirst. Stop 3 of outcome 2 brings strip index 4 into
// row 2, and index 4 is a Bonus on reels 1, 3 and 5 of all three strip sets; moving that cell in
// one set breaks the outcome there.
const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount] = {
    {3, -1, 3, -1, 3},    // outcome 2: a Bonus in row 2 of reels 1, 3 and 5
    {4, 2, 4, -1, 4},     // outcome 3
    {10, 10, 10, 10, -1}, // outcome 4
};

// Multiplier 3 reads entry 2, so 3000 credits fill the meter.
const int32_t LabCapacities[CapacityCount] = {1500, 2200, 3000, 4000, 5000, 6500, 8000, 10000, 12000};
// Two neighbouring levels share a movie while LevelColour starts again after five, so the pair
// differs on all ten levels: levels 0 and 5 share colour 0 but play movies 0 and 2.
const int32_t LevelBoilingMovie[LevelCount] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
const int32_t LevelColour[LevelCount] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
const char* const BoilingMovieNames[BoilingMovieCount] = {"liquidBG_lowboil", "liquidBG_midboil", "liquidBG_mhighboil",
                                                          "liquidBG_highboil", "liquidBG_electroboil"};

} // namespace VideoSlotTessivarTables
