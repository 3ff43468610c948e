/*
 * Defines the fixed data of a five-reel slot with a quiz, plus two small lookups for the quiz. The
 * symbol tables share one index, the Symbol enum, and the strips store those same numbers, so
 * reordering the enum means reordering every one of them. The free-spin tables hold only
 * differences and make sense only on top of the matching world's main strips. Questions are known
 * by number alone: the number decides both the right choice and the picture, so moving a question
 * changes its answer.
 */
#include "machines/downloads/Torvik/VideoSlotTorvikTables.h"

namespace VideoSlotTorvikTables {

// A name left out would still compile and leave a null pointer in the last slot, because the array
// size is fixed by SymbolCount.
const char* const SymbolNames[SymbolCount] = {"Apple", "Atom", "Beaker",     "Bonus", "Book",    "Compass",
                                              "Earth", "Math", "Microscope", "Prism", "Scatter", "Wild"};

// Book and Math have no "Frame1" in their file names, so these names cannot be built from
// SymbolNames.
const char* const SymbolImages[SymbolCount] = {"AppleFrame1.png", "AtomFrame1.png",    "BeakerFrame1.png",
                                               "BonusFrame1.png", "Book.png",          "CompassFrame1.png",
                                               "EarthFrame1.png", "Math.png",          "MicroscopeFrame1.png",
                                               "PrismFrame1.png", "ScatterFrame1.png", "WildFrame1.png"};

// Rows follow the Symbol enum. Four Atoms, for example, read PayTable[1][3] and give 100 per
// credit bet.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 5, 20, 50},       // Apple
    {0, 0, 25, 100, 250},    // Atom
    {2, 20, 100, 500, 2500}, // Beaker: one on reel 1 already pays
    {0, 0, 0, 0, 0},         // Bonus
    {0, 0, 25, 80, 200},     // Book
    {2, 10, 25, 100, 500},   // Compass
    {0, 0, 10, 40, 100},     // Earth
    {2, 10, 25, 100, 500},   // Math
    {0, 0, 25, 60, 150},     // Microscope
    {0, 0, 5, 25, 75},       // Prism
    {0, 0, 3, 25, 100},      // Scatter, times the total bet
    {0, 0, 0, 0, 0},         // Wild: stands in, pays nothing itself
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Each number is a Symbol value. Wilds (11) stand only on the first and last reels and Bonus
// symbols (3) only on the first three, in both worlds. Every reel needs its full 64 numbers: a
// missing one still compiles and fills the end of the reel with 0, an Apple.
const int32_t Strips[2][ReelCount][StripLength] = {
    {
        {1, 7,  8, 3, 4, 8, 9,  6, 8, 5, 1, 3, 0, 4, 8, 11, 9, 10, 1, 9, 8, 3, 6,  1, 9, 7, 6, 9, 0,  6, 9, 0,
         9, 11, 3, 6, 9, 8, 10, 8, 7, 6, 4, 0, 3, 8, 0, 1,  4, 6,  4, 0, 4, 6, 10, 0, 4, 2, 1, 5, 10, 2, 7, 0},
        {1, 7, 8, 3, 4, 8, 9, 6, 8, 5, 1, 3, 0, 4, 8, 5, 9, 10, 1, 9, 8, 3, 6,  1, 9, 7, 6, 9, 0,  6, 9, 0,
         9, 5, 3, 6, 9, 8, 2, 8, 7, 6, 4, 0, 3, 8, 0, 1, 4, 6,  4, 0, 4, 6, 10, 0, 4, 2, 1, 5, 10, 2, 7, 0},
        {1, 7, 8, 3, 4, 8, 9, 6, 8, 5, 1, 3, 0, 4, 8, 5, 9, 3, 7, 9, 8, 3, 6,  1, 9, 7, 6, 9, 0,  6, 9, 0,
         9, 5, 3, 6, 9, 8, 2, 8, 7, 6, 4, 0, 3, 2, 0, 1, 4, 7, 4, 0, 4, 6, 10, 0, 4, 2, 1, 5, 10, 2, 7, 0},
        {1, 7, 8, 2, 4, 8, 9, 6, 8, 5, 7, 2, 9, 4, 8, 0, 9, 5, 1, 0, 8, 5, 6,  1, 9, 7, 10, 5, 0,  6, 9, 0,
         9, 2, 7, 6, 0, 8, 2, 8, 1, 6, 0, 9, 5, 0, 6, 1, 4, 6, 4, 9, 4, 0, 10, 6, 4, 2, 1,  5, 10, 2, 7, 4},
        {1, 7, 8, 2, 11, 8,  9, 2, 8, 5, 7, 2, 9, 4, 8, 0, 7, 5, 1, 0, 8, 5, 6,  5, 9, 7, 11, 5, 0,  6, 9, 0,
         9, 2, 7, 6, 0,  11, 2, 8, 1, 6, 0, 9, 5, 0, 6, 1, 4, 6, 4, 9, 4, 7, 10, 6, 4, 2, 1,  5, 10, 2, 7, 4},
    },
    {
        {1, 7,  8, 3, 1, 8, 9,  6, 8, 5, 2, 3, 9, 0, 11, 1, 9, 10, 1, 0, 8, 3, 0,  1, 9, 7, 11, 5, 4,  6, 0, 8,
         9, 11, 3, 6, 7, 0, 10, 8, 1, 0, 4, 9, 3, 8, 6,  1, 4, 6,  4, 9, 4, 6, 10, 6, 4, 2, 1,  5, 10, 2, 7, 4},
        {0, 7, 8, 3, 4, 0, 9,  0, 8, 5, 1, 3, 0, 4, 8, 1, 9, 2, 1, 7, 8, 3, 0,  1, 9, 7, 3, 5, 2,  6, 9, 8,
         9, 5, 3, 6, 9, 0, 10, 8, 1, 6, 4, 0, 3, 8, 6, 1, 4, 6, 4, 9, 4, 6, 10, 6, 0, 2, 1, 5, 10, 2, 7, 4},
        {0, 7, 8, 3, 4, 0, 9, 0, 8, 5, 1, 3, 0, 4, 8, 7, 9, 2, 1, 7, 8, 3, 0,  1, 9, 7, 3, 5, 2,  6, 9, 8,
         9, 5, 3, 6, 9, 0, 7, 8, 9, 6, 4, 0, 3, 8, 6, 1, 4, 6, 4, 9, 4, 6, 10, 6, 0, 2, 1, 5, 10, 2, 7, 4},
        {1, 7, 8, 2, 0, 8, 9, 0, 8, 5, 7, 2, 9, 4, 8, 1, 9, 5, 1, 9, 8, 5, 0,  1, 9, 7, 6, 5, 4,  6, 9, 0,
         9, 2, 7, 6, 9, 8, 2, 8, 1, 6, 4, 0, 5, 8, 6, 1, 4, 6, 4, 0, 4, 6, 10, 6, 0, 2, 1, 5, 10, 2, 7, 4},
        {1, 7, 8, 0, 1, 8, 9, 11, 8, 5, 7, 2, 9, 4, 8, 1, 9, 5, 1, 11, 8, 5, 6,  11, 9, 7, 6, 0, 4,  6, 9, 8,
         0, 2, 7, 6, 9, 0, 2, 7,  5, 0, 4, 0, 5, 8, 6, 2, 4, 6, 7, 9,  4, 0, 10, 6,  4, 2, 1, 5, 10, 2, 7, 4},
    }};

// The change on reel index 3 replaces a Scatter (10) at stop 26, so that reel has one scatter
// fewer in free spins. The other two turn a Math into an Atom. Raising the count without adding a
// row would append {0, 0, 0}, an Apple at stop 0 of the first reel.
const StripChange RealWorldFreeSpinStrips[RealWorldFreeSpinChanges] = {
    {0, 25, SymbolAtom}, {1, 40, SymbolAtom}, {3, 26, SymbolMicroscope}};
// These stops index Strips[1]: for example, stop 5 of reel index 1 goes from Apple to Atom.
const StripChange DreamWorldFreeSpinStrips[DreamWorldFreeSpinChanges] = {
    {0, 29, SymbolMath}, {0, 51, SymbolCompass}, {1, 5, SymbolAtom}, {2, 37, SymbolCompass}};

const char* const SpinMessages[13] = {"Good Luck", "Take Your Torvik", "Good Luck", "Good Luck", "Good Luck",
                                      "Good Luck", "Good Luck",        "Good Luck", "Good Luck", "Good Luck",
                                      "Good Luck", "Good Luck",        "Good Luck"};

// Widths differ by digit, so a number's width is a sum: "17" takes 15 + 17 = 32.
const int WinningsFontWidths[10] = {22, 15, 22, 22, 22, 22, 21, 17, 21, 21};

// Text questions run in blocks of 45 per choice. Picture questions split 4, 5, 5 and 6, so 183
// gives A and 184 gives B. A number out of range also gives 0, which a caller cannot tell from
// choice A.
int32_t CorrectAnswer(int q) {
    if (q < 0 || q >= QuestionCount) return 0;
    if (q < 45) return 0;
    if (q < 90) return 1;
    if (q < 135) return 2;
    if (q < 180) return 3;
    if (q < 184) return 0;
    if (q < 189) return 1;
    if (q < 194) return 2;
    return 3;
}

// Picture files count from 1: question 180 gives "1.jpg" and question 199 gives "20.jpg".
std::string QuestionPicture(int q) {
    if (q < FirstPictureQuestion || q >= QuestionCount) return std::string();
    return "Downloads09/Torvik/Gfx/Bonus/PicturePuzzlerImages/" + std::to_string(q - (FirstPictureQuestion - 1)) +
           ".jpg";
}

} // namespace VideoSlotTorvikTables
