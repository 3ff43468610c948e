/*
 * Supplies the machine's fixed data: pays, reel strips, forced stops, free-spin awards, the sign
 * layout and the names of pictures, movies and sounds. Nothing is computed here; other code looks
 * values up by index. The symbol numbers 0 to 10 tie the tables together, since the same number
 * selects a pay row, a picture and a movie and also appears as an entry on the strips. Renumbering
 * a symbol therefore means changing the strips and the symbol tables together.
 */
#include "machines/downloads/Kestrevan/VideoSlotKestrevanTables.h"

namespace VideoSlotKestrevanTables {

// The row is the symbol number and the column is the number of matching symbols less one: three
// Suns are PayTable[6][2], which is 50, and two Earths give 3. A zero means no pay from this
// table, as in the whole Zodiac row.
const int32_t PayTable[SymbolCount][5] = {
    {0, 3, 25, 100, 800},    // 0 Earth
    {0, 0, 10, 30, 150},     // 1 Jupiter
    {0, 0, 15, 50, 200},     // 2 Mars
    {0, 0, 10, 30, 150},     // 3 Mercury
    {0, 0, 5, 20, 100},      // 4 Moon
    {0, 0, 5, 20, 50},       // 5 Saturn
    {0, 5, 50, 300, 1000},   // 6 Sun
    {0, 0, 25, 100, 200},    // 7 Venus
    {0, 0, 0, 0, 0},         // 8 Zodiac
    {0, 10, 100, 500, 5000}, // 9 wild
    {0, 0, 2, 20, 0},        // 10 Constellation (times the total bet; five win the jackpot instead)
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
  { // Main strips, Real World
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 7, 3, 1, 0, 5, 3, 2, 5, 10, 0, 4, 2, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 8, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 7, 10, 1, 0, 5, 1, 2, 5, 10, 0, 4, 2, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 8, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 0, 3, 1, 0, 5, 3, 2, 5, 10, 0, 4, 2, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 1, 3, 5, 1, 10, 1, 7, 4, 6, 4, 7, 1, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 7, 10, 1, 0, 5, 6, 2, 5, 1, 0, 10, 2, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 8, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 7, 3, 1, 0, 5, 3, 2, 5, 1, 0, 4, 6, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 8, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 10, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
  },

  { // Main strips, Dream World
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 7, 3, 1, 0, 5, 3, 2, 5, 10, 0, 9, 2, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 8, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 7, 10, 1, 0, 5, 1, 2, 5, 10, 0, 9, 2, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 8, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 9, 1, 0, 2, 6, 0, 3, 1, 0, 8, 3, 2, 5, 10, 0, 4, 2, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 1, 3, 5, 1, 10, 1, 7, 4, 6, 4, 7, 1, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 7, 10, 1, 0, 5, 6, 2, 9, 1, 0, 10, 2, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 8, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 7, 3, 1, 0, 5, 3, 2, 9, 1, 0, 4, 6, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 8, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 10, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
  },
};

// Indexed by world, reel and stop, like MainStrips, with symbol numbers as entries. Dream World
// carries more wilds (9): reels 1 to 5 have 2, 3, 3, 3 and 3 of them, against 1, 1, 2, 2 and 2 in
// Real World. A row with too few entries still compiles and is filled up with 0, which is Earth,
// so check the length after editing a strip.
const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength] = {

  { // Free-spin strips, Real World
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 7, 3, 1, 0, 5, 3, 2, 6, 10, 0, 2, 2, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 8, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 7, 3, 1, 0, 5, 1, 2, 5, 10, 0, 4, 2, 5, 7, 10, 5, 2, 9, 5, 1, 5, 4, 0, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 0, 3, 1, 0, 5, 9, 2, 5, 10, 0, 4, 2, 5, 7, 10, 5, 2, 9, 5, 8, 5, 4, 1, 3, 5, 1, 10, 1, 7, 4, 6, 4, 7, 1, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 2, 1, 0, 2, 6, 7, 3, 1, 0, 5, 6, 2, 5, 10, 0, 4, 2, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 9, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 7, 3, 1, 0, 5, 3, 2, 2, 1, 0, 9, 6, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 8, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 4, 2, 3, 4, 10, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
  },

  { // Free-spin strips, Dream World
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 7, 3, 1, 0, 9, 3, 2, 6, 10, 0, 2, 2, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 8, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 7, 3, 1, 0, 9, 1, 2, 5, 10, 0, 4, 2, 5, 7, 10, 5, 2, 9, 5, 1, 5, 4, 0, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 9, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 0, 3, 1, 0, 5, 9, 2, 5, 10, 0, 4, 2, 5, 7, 10, 5, 2, 9, 5, 8, 5, 4, 1, 3, 5, 1, 10, 1, 7, 4, 6, 4, 7, 1, 4, 2, 3, 4, 3, 9, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 2, 1, 0, 2, 6, 7, 3, 1, 0, 9, 6, 2, 5, 10, 0, 4, 2, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 9, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 4, 2, 3, 4, 3, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
    {2, 7, 1, 8, 3, 1, 5, 4, 1, 0, 2, 6, 7, 3, 1, 0, 9, 3, 2, 2, 1, 0, 9, 6, 5, 7, 4, 5, 2, 9, 5, 1, 5, 4, 8, 3, 5, 1, 10, 1, 7, 4, 3, 4, 7, 1, 4, 2, 3, 4, 10, 5, 3, 4, 10, 4, 3, 6, 2, 0, 10, 6, 7, 5},
  },
};
// clang-format on

const int32_t ForcedStops[3][ReelCount] = {
    {3, 3, 38, 38, 38}, // key 1: Zodiacs on reels 1 and 2, Constellations on reels 3 to 5
    {4, 2, 4, -1, 4},   // key 2
    {3, 0, 3, 0, -1},   // key 3
};

// Valid indexes are 0 to 5. The first two entries add nothing, index 2 adds 1 spin and index 5
// adds 9. The steps are uneven, so the value has to be looked up and cannot be calculated from the
// index.
const int32_t FreeSpinsAdded[6] = {0, 0, 1, 3, 5, 9};

// Indexed by reel and row. Row 0 is NoSign because the visible rows count from 1, as in the loops
// of DrawInGameBonusScreen. The reels hold 3, 2, 2, 2 and 3 signs, which places each of the twelve
// once; SignGrid[4][3] is Virgo, while SignGrid[1][3] is empty.
const int32_t SignGrid[ReelCount][6] = {
    {NoSign, Aquarius, Aries, Cancer, NoSign, NoSign}, {NoSign, Capricornus, Gemini, NoSign, NoSign, NoSign},
    {NoSign, Leo, Libra, NoSign, NoSign, NoSign},      {NoSign, Pisces, Sagittarius, NoSign, NoSign, NoSign},
    {NoSign, Scorpio, Taurus, Virgo, NoSign, NoSign},
};

// The position is the sign's number, so the order here has to follow the sign constants. Reading
// SignGrid reel by reel gives the same order, from Aquarius to Virgo.
const char* const SignNames[SignCount] = {"Aquarius", "Aries",  "Cancer",      "Capricornus", "Gemini", "Leo",
                                          "Libra",    "Pisces", "Sagittarius", "Scorpio",     "Taurus", "Virgo"};
// Base names; LoadStep adds the folder and the ending. Entry 9, the wild, is null because its
// picture comes from the chosen sign, so code that builds a path must handle the wild first.
const char* const SymbolImages[SymbolCount] = {"Earth", "Jupiter", "Mars",   "Mercury", "Moon",         "Saturn",
                                               "Sun",   "Venus",   "Zodiac", nullptr,   "Constellation"};
// The wild and Constellation, entries 9 and 10, have no movie. Test for null or stay within 0 to 8
// before building a file name.
const char* const SymbolMovies[SymbolCount] = {"Earth", "Jupiter", "Mars",   "Mercury", "Moon", "Saturn",
                                               "Sun",   "Venus",   "Zodiac", nullptr,   nullptr};
// Runs parallel to SymbolMovies: each movie is opened with the texture name at the same index, and
// the null entries coincide. The Zodiac's texture, at index 8, carries FREE_SPIN in its name, so
// find it by index and not by the symbol's name.
const char* const SymbolMovieTextures[SymbolCount] = {"KESTREVAN_SYMBOL_EARTH_Bink",
                                                      "KESTREVAN_SYMBOL_JUPITER_Bink",
                                                      "KESTREVAN_SYMBOL_MARS_Bink",
                                                      "KESTREVAN_SYMBOL_MERCURY_Bink",
                                                      "KESTREVAN_SYMBOL_MOON_Bink",
                                                      "KESTREVAN_SYMBOL_SATURN_Bink",
                                                      "KESTREVAN_SYMBOL_SUN_Bink",
                                                      "KESTREVAN_SYMBOL_VENUS_Bink",
                                                      "KESTREVAN_SYMBOL_FREE_SPIN_Bink",
                                                      nullptr,
                                                      nullptr};
// Spells ZODIAC from index 0 to 5. LetterSounds uses the same order, so both must change together;
// index 2 is D in each.
const char* const LetterImages[LetterCount] = {"Z_Z", "Z_O", "Z_D", "Z_I", "Z_A", "Z_C"};
const char* const LetterSounds[LetterCount] = {"KestrevanAwardZ.ogg", "KestrevanAwardO.ogg", "KestrevanAwardD.ogg",
                                               "KestrevanAwardI.ogg", "KestrevanAwardA.ogg", "KestrevanAwardC.ogg"};
// Covers symbols 0 to 7 and has no entry for the Zodiac, the wild or Constellation.
// GetWinSoundName filters out the first and handles the other two before it uses this table.
const char* const SymbolWinSounds[8] = {"KestrevanEarth.ogg",   "KestrevanJupiter.ogg", "KestrevanMars.ogg",
                                        "KestrevanMercury.ogg", "KestrevanMoon.ogg",    "KestrevanSaturn.ogg",
                                        "KestrevanSun.ogg",     "KestrevanVenus.ogg"};

} // namespace VideoSlotKestrevanTables
