/*
 * Holds the machine's fixed data: per-symbol tables, reel strips for two money worlds, forced
 * stops and the lawn bonus's numbers. The tables are joined by shared indexes rather than by
 * structs: a strip entry is a symbol number that picks the same position in the name, movie,
 * sound, pay and achievement tables, and a wheel segment's kind does the same for the ornament
 * tables. Reordering an enum therefore means reordering its tables. Because each 64-stop strip is
 * doubled, four rows read from stop 63 end at index 66 and need no wrap. The header's extern
 * declarations give these const arrays external linkage.
 */
#include "machines/edition/Scarvelle/VideoSlotScarvelleTables.h"

namespace VideoSlotScarvelleTables {

// Listed in the order of the Symbol enum, which is also the order of the numbers in the strips.
// The text becomes part of image, movie and texture names, so a changed spelling makes the machine
// look for a different asset.
const char* const SymbolNames[SymbolCount] = {"Ace",  "Bonus", "Cherub", "Flamingo", "Gnome", "Jack",
                                              "King", "Logo",  "Queen",  "Sphere",   "Toad",  "Wild"};

// True for Bonus, Cherub, Flamingo, Gnome, Sphere, Toad and Wild. A symbol set to true needs a
// movie and texture under the names the header describes.
const bool SymbolHasMovie[SymbolCount] = {false, true, true, true, true, false, false, false, false, true, true, true};

// The symbols with a sound are those with a movie except Bonus, which has a movie but a null entry
// here. The entry has to be tested before it is used as a file name.
const char* const SymbolWinSounds[SymbolCount] = {nullptr,        nullptr,         "SVLCherub.ogg", "SVLFlamingo.ogg",
                                                  "SVLGnome.ogg", nullptr,         nullptr,         nullptr,
                                                  nullptr,        "SVLSphere.ogg", "SVLToad.ogg",   "SVLWild.ogg"};

// The column is the number of a kind minus one, so four Gnomes at a line bet of 3 read column 3
// and pay 100 * 3 = 300. Wild is the one symbol that pays for two. Bonus is zero throughout
// because its reward is the lawn bonus, not a line pay.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 10, 25, 150},   // Ace
    {0, 0, 0, 0, 0},       // Bonus
    {0, 0, 30, 100, 500},  // Cherub
    {0, 0, 15, 75, 200},   // Flamingo
    {0, 0, 40, 100, 500},  // Gnome
    {0, 0, 5, 20, 100},    // Jack
    {0, 0, 10, 20, 100},   // King
    {0, 0, 5, 15, 50},     // Logo
    {0, 0, 5, 20, 100},    // Queen
    {0, 0, 10, 25, 150},   // Sphere
    {0, 0, 20, 75, 200},   // Toad
    {0, 5, 50, 200, 2000}, // Wild
};

// The eight symbols that count use 0 to 7 once each, so adding 8 for five of a kind gives 8 to 15
// without overlap: Gnome is 1 for four and 9 for five. Test for -1 before adding, since -1 + 8 = 7
// is King's number for four of a kind.
const int32_t SymbolAchievements[SymbolCount] = {6, -1, 2, 4, 1, -1, 7, -1, -1, 5, 3, 0};

// Each reel's 64-stop sequence written twice. The Bonus stops come first, spread evenly from the
// stop after developer outcome 2's row-1 stop (so that outcome shows a Bonus in row 2 of every
// reel); the other symbols follow in a smooth weighted round robin of their counts.
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    {
        // Real World
        {
            5, 1, 7, 8, 0, 3, 6, 9, 10, 2,  4, 11, 5, 7,  8, 0, 3, 6, 9, 10, 2, 5, 7, 8,  4,  11, 0, 3, 6, 9, 10, 5,
            7, 1, 8, 0, 3, 6, 9, 2, 4,  11, 5, 7,  8, 10, 0, 3, 6, 9, 5, 7,  8, 2, 4, 11, 10, 0,  3, 6, 9, 5, 7,  8,
            5, 1, 7, 8, 0, 3, 6, 9, 10, 2,  4, 11, 5, 7,  8, 0, 3, 6, 9, 10, 2, 5, 7, 8,  4,  11, 0, 3, 6, 9, 10, 5,
            7, 1, 8, 0, 3, 6, 9, 2, 4,  11, 5, 7,  8, 10, 0, 3, 6, 9, 5, 7,  8, 2, 4, 11, 10, 0,  3, 6, 9, 5, 7,  8,
        },
        {
            5, 1, 6, 7, 8, 0, 3, 9, 2,  4,  10, 11, 5, 6, 7, 8, 0, 3, 9, 2, 4, 5, 6, 7,  8,  10, 11, 0, 3, 9, 5, 6,
            7, 1, 8, 0, 3, 9, 2, 4, 10, 11, 5,  6,  7, 8, 0, 3, 9, 5, 6, 7, 8, 2, 4, 10, 11, 0,  3,  9, 5, 6, 7, 8,
            5, 1, 6, 7, 8, 0, 3, 9, 2,  4,  10, 11, 5, 6, 7, 8, 0, 3, 9, 2, 4, 5, 6, 7,  8,  10, 11, 0, 3, 9, 5, 6,
            7, 1, 8, 0, 3, 9, 2, 4, 10, 11, 5,  6,  7, 8, 0, 3, 9, 5, 6, 7, 8, 2, 4, 10, 11, 0,  3,  9, 5, 6, 7, 8,
        },
        {
            5, 1, 7, 8,  0, 6, 9, 2,  3, 4, 10, 11, 5, 7, 8,  0, 6, 9, 2, 3, 4, 10, 5, 7, 8, 11, 0, 6, 9, 2, 3, 4,
            5, 7, 8, 10, 0, 6, 9, 11, 5, 7, 8,  2,  3, 4, 10, 0, 6, 9, 5, 7, 8, 11, 2, 3, 4, 10, 0, 6, 9, 5, 7, 8,
            5, 1, 7, 8,  0, 6, 9, 2,  3, 4, 10, 11, 5, 7, 8,  0, 6, 9, 2, 3, 4, 10, 5, 7, 8, 11, 0, 6, 9, 2, 3, 4,
            5, 7, 8, 10, 0, 6, 9, 11, 5, 7, 8,  2,  3, 4, 10, 0, 6, 9, 5, 7, 8, 11, 2, 3, 4, 10, 0, 6, 9, 5, 7, 8,
        },
        {
            5, 7, 0,  6, 8, 1, 9, 2, 3,  4, 10, 11, 5, 7, 0,  6, 8, 9, 2, 3, 4, 10, 5, 7, 11, 0,  6, 8, 9, 2, 3, 4,
            5, 7, 10, 0, 6, 1, 8, 9, 11, 5, 7,  2,  3, 4, 10, 0, 6, 8, 9, 5, 7, 11, 2, 3, 4,  10, 0, 6, 8, 9, 5, 7,
            5, 7, 0,  6, 8, 1, 9, 2, 3,  4, 10, 11, 5, 7, 0,  6, 8, 9, 2, 3, 4, 10, 5, 7, 11, 0,  6, 8, 9, 2, 3, 4,
            5, 7, 10, 0, 6, 1, 8, 9, 11, 5, 7,  2,  3, 4, 10, 0, 6, 8, 9, 5, 7, 11, 2, 3, 4,  10, 0, 6, 8, 9, 5, 7,
        },
        {
            0, 1,  3, 5, 6, 7, 8, 9, 2, 4,  10, 11, 0, 3,  5, 6, 7, 8, 9, 2, 4, 10, 1, 11, 0,  3, 5, 6, 7, 8, 9, 2,
            4, 10, 0, 3, 5, 6, 7, 8, 9, 11, 2,  1,  4, 10, 0, 3, 5, 6, 7, 8, 9, 11, 2, 4,  10, 0, 3, 5, 6, 7, 8, 9,
            0, 1,  3, 5, 6, 7, 8, 9, 2, 4,  10, 11, 0, 3,  5, 6, 7, 8, 9, 2, 4, 10, 1, 11, 0,  3, 5, 6, 7, 8, 9, 2,
            4, 10, 0, 3, 5, 6, 7, 8, 9, 11, 2,  1,  4, 10, 0, 3, 5, 6, 7, 8, 9, 11, 2, 4,  10, 0, 3, 5, 6, 7, 8, 9,
        },
    },
    {
        // Dream World
        {
            5, 1, 7,  0, 3, 6, 8, 9, 10, 11, 2, 4, 5,  7,  0, 3, 6, 8, 9, 10, 11, 5, 7, 2,  4,  0, 3, 6, 8, 9, 10, 5,
            7, 1, 11, 0, 3, 6, 8, 9, 2,  4,  5, 7, 10, 11, 0, 3, 6, 8, 9, 5,  7,  2, 4, 10, 11, 0, 3, 6, 8, 9, 5,  7,
            5, 1, 7,  0, 3, 6, 8, 9, 10, 11, 2, 4, 5,  7,  0, 3, 6, 8, 9, 10, 11, 5, 7, 2,  4,  0, 3, 6, 8, 9, 10, 5,
            7, 1, 11, 0, 3, 6, 8, 9, 2,  4,  5, 7, 10, 11, 0, 3, 6, 8, 9, 5,  7,  2, 4, 10, 11, 0, 3, 6, 8, 9, 5,  7,
        },
        {
            5, 1, 7, 8, 0, 3, 6, 9, 11, 2,  4, 10, 5, 7,  8, 0, 3, 6, 9, 11, 2, 5, 7, 8,  4,  10, 0, 3, 6, 9, 11, 5,
            7, 1, 8, 0, 3, 6, 9, 2, 4,  10, 5, 7,  8, 11, 0, 3, 6, 9, 5, 7,  8, 2, 4, 10, 11, 0,  3, 6, 9, 5, 7,  8,
            5, 1, 7, 8, 0, 3, 6, 9, 11, 2,  4, 10, 5, 7,  8, 0, 3, 6, 9, 11, 2, 5, 7, 8,  4,  10, 0, 3, 6, 9, 11, 5,
            7, 1, 8, 0, 3, 6, 9, 2, 4,  10, 5, 7,  8, 11, 0, 3, 6, 9, 5, 7,  8, 2, 4, 10, 11, 0,  3, 6, 9, 5, 7,  8,
        },
        {
            5, 1, 7,  0,  6, 8, 9, 2, 3, 4, 10, 11, 5, 7,  0,  6, 8, 9, 2, 3, 4, 10, 11, 5, 7,  0,  6, 8, 9, 2, 3, 4,
            5, 7, 10, 11, 0, 6, 8, 9, 5, 7, 2,  3,  4, 10, 11, 0, 6, 8, 9, 5, 7, 2,  3,  4, 10, 11, 0, 6, 8, 9, 5, 7,
            5, 1, 7,  0,  6, 8, 9, 2, 3, 4, 10, 11, 5, 7,  0,  6, 8, 9, 2, 3, 4, 10, 11, 5, 7,  0,  6, 8, 9, 2, 3, 4,
            5, 7, 10, 11, 0, 6, 8, 9, 5, 7, 2,  3,  4, 10, 11, 0, 6, 8, 9, 5, 7, 2,  3,  4, 10, 11, 0, 6, 8, 9, 5, 7,
        },
        {
            7, 0,  5,  6, 8, 1, 9, 2, 3, 4, 10, 11, 7, 0,  5,  6, 8, 9, 2, 3, 4, 10, 11, 7, 0,  5,  6, 8, 9, 2, 3, 4,
            7, 10, 11, 0, 5, 1, 6, 8, 9, 7, 2,  3,  4, 10, 11, 0, 5, 6, 8, 9, 7, 2,  3,  4, 10, 11, 0, 5, 6, 8, 9, 7,
            7, 0,  5,  6, 8, 1, 9, 2, 3, 4, 10, 11, 7, 0,  5,  6, 8, 9, 2, 3, 4, 10, 11, 7, 0,  5,  6, 8, 9, 2, 3, 4,
            7, 10, 11, 0, 5, 1, 6, 8, 9, 7, 2,  3,  4, 10, 11, 0, 5, 6, 8, 9, 7, 2,  3,  4, 10, 11, 0, 5, 6, 8, 9, 7,
        },
        {
            0, 1,  5,  6, 7, 8, 9, 2, 3, 4, 10, 11, 0, 5,  6,  7, 8, 9, 2, 3, 4, 10, 1, 11, 0,  5,  6, 7, 8, 9, 2, 3,
            4, 10, 11, 0, 5, 6, 7, 8, 9, 2, 3,  1,  4, 10, 11, 0, 5, 6, 7, 8, 9, 2,  3, 4,  10, 11, 0, 5, 6, 7, 8, 9,
            0, 1,  5,  6, 7, 8, 9, 2, 3, 4, 10, 11, 0, 5,  6,  7, 8, 9, 2, 3, 4, 10, 1, 11, 0,  5,  6, 7, 8, 9, 2, 3,
            4, 10, 11, 0, 5, 6, 7, 8, 9, 2, 3,  1,  4, 10, 11, 0, 5, 6, 7, 8, 9, 2,  3, 4,  10, 11, 0, 5, 6, 7, 8, 9,
        },
    },
};

// Outcome 2: a Bonus in row 2 of every reel (five Bonus, the seven-day bonus). Outcomes 3 and 4
// fix four reels each and leave one (-1) to the generator: reel 4 for outcome 3, reel 5 for 4.
const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount] = {
    {0, 0, 0, 4, 0},
    {4, 2, 4, -1, 4},
    {3, 0, 3, 0, -1},
};

// In the order of the OrnamentKind enum, which is not the Symbol order: Flamingo is 1 here and 3
// there. DrawWheel puts the name straight into the segment image's path.
const char* const OrnamentNames[OrnamentKindCount] = {"Cherub", "Flamingo", "Frog", "Gnome", "Special", "Sphere"};

// Also indexed by OrnamentKind, so the amounts follow the alphabetical names and not their size:
// Gnome pays 5 total bets, Sphere 1 and Special 30.
const int32_t OrnamentAwards[OrnamentKindCount] = {4, 2, 3, 5, 30, 1};

// Among the ordinary kinds, a higher award means fewer segments: one Gnome (5), two Cherubs (4),
// three Frogs (3), four Flamingos (2) and five Spheres (1). The last two entries stand apart from
// their groups because they are the ones that give way to Specials, which leaves three Flamingos
// and two Frogs. There must be 15 entries, as the wheel code gives each one 24 degrees of the 360.
const int32_t SegmentKinds[SegmentCount] = {OrnamentGnome,  OrnamentCherub,   OrnamentCherub,   OrnamentFrog,
                                            OrnamentFrog,   OrnamentFlamingo, OrnamentFlamingo, OrnamentFlamingo,
                                            OrnamentSphere, OrnamentSphere,   OrnamentSphere,   OrnamentSphere,
                                            OrnamentSphere, OrnamentFlamingo, OrnamentFrog};

// Indexes 0 and 1 are the Bad notices and 2 to 6 the Good ones, so a name inserted in the middle
// shifts the meaning of those after it.
const char* const NoticeNames[NoticeCount] = {"Bad01", "Bad02", "Good01", "Good02", "Good03", "Good04", "Good05"};

// Indexed by the Bonus count minus 3, so five Bonus symbols read entry 2 and give 7 days. Fewer
// than three would index before the array.
const int32_t DaysByBonusCount[3] = {4, 6, 7};

} // namespace VideoSlotScarvelleTables
