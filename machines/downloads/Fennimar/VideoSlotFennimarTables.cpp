/*
 * Defines the constant lookup data of a five-reel slot machine and holds no logic. Arrays sized by
 * SymbolCount share the index order of the Symbol enum, and those sized by FlavourCount share the
 * order vanilla, chocolate, strawberry, so an entry moved in one must move in its partners. The
 * strips store Symbol values, which are also the row numbers of PayTable and the indices of the
 * image and movie tables. Including the header matters for linkage: its extern declarations make
 * these const arrays visible to other files, while a const array without one would stay local
 * here.
 */
#include "machines/downloads/Fennimar/VideoSlotFennimarTables.h"

namespace VideoSlotFennimarTables {

// Paths are relative to the symbols' folder, so they lack the "Symbols/" prefix that
// SymbolMovieFiles carries. The eight names ending in Frame1.png belong to the eight symbols that
// have a movie. Leaving out an initialiser would still compile and put a null pointer at the end.
const char* const SymbolImages[SymbolCount] = {"Banana.png",
                                               "ChocolateSyrupFrame1.png",
                                               "CreamsicleFrame1.png",
                                               "IceCreamScoopFrame1.png",
                                               "IceCremeSandwichFrame1.png",
                                               "Strawberry.png",
                                               "TwinPop.png",
                                               "WhippedCremeCanFrame1.png",
                                               "BonusSequence/BonusWTextFrame1.png",
                                               "WildFrame1.png",
                                               "ScatterFrame1.png"};

// The column is the run length minus one: three Creamsicles read [2][2] = 50, which at 4 credits
// on the line gives 200. Zero marks a length that pays nothing; only the Wild row pays for a
// single symbol.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 20, 75, 250},     // Banana
    {0, 0, 5, 25, 100},      // Chocolate syrup
    {0, 0, 50, 100, 500},    // Creamsicle
    {0, 0, 10, 40, 150},     // Ice-cream scoop
    {0, 0, 20, 50, 250},     // Ice-cream sandwich
    {0, 0, 10, 40, 150},     // Strawberry
    {0, 0, 5, 25, 100},      // Twin pop
    {0, 0, 50, 100, 500},    // Whipped-cream can
    {0, 0, 0, 0, 0},         // Bonus
    {2, 10, 100, 400, 2000}, // Wild
    {0, 2, 4, 20, 100},      // Scatter (times the total bet)
};

// A shortened initialiser list would fill the remaining entries with 0, not -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The worlds differ at three stops only: reel 3 stop 17 is 2 in the Real World and 9 in the Dream
// World, reel 4 stop 32 is 5 against 10, and reel 5 stop 38 is 6 against 10. Any other edit has to
// be made in both blocks to keep them in step. Stops count from 0, and the second source row of a
// reel starts at stop 32.
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    {// Real World
     {2, 0, 3, 8, 5, 3, 1, 6, 3, 7, 4, 9, 1, 5, 3, 7, 1, 2, 4, 1, 3, 0, 6, 4, 1, 0, 6, 1, 5, 6, 1, 3,
      1, 9, 6, 6, 7, 3, 0, 3, 4, 0, 5, 1, 8, 3, 6, 4, 5, 6, 5, 1, 5, 6, 10, 6, 5, 2, 4, 7, 10, 2, 0, 5},
     {2, 0, 3, 8, 5, 3, 1, 6, 3, 7, 4, 5, 0, 3, 1, 7, 1, 6, 4, 1, 9, 0, 6, 3, 1, 0, 3, 9, 1, 6, 8, 3,
      5, 1, 4, 6, 7, 5, 10, 3, 4, 0, 5, 6, 3, 1, 6, 4, 1, 6, 5, 1, 5, 6, 10, 4, 5, 2, 4, 7, 4, 2, 0, 5},
     {2, 0, 3, 8, 5, 3, 1, 6, 3, 9, 4, 0, 1, 4, 3, 7, 1, 2, 4, 1, 3, 0, 6, 7, 1, 0, 6, 7, 5, 6, 1, 3,
      1, 9, 8, 6, 7, 3, 2, 3, 4, 0, 5, 1, 8, 3, 6, 4, 5, 6, 5, 1, 5, 6, 10, 6, 5, 2, 4, 7, 10, 2, 0, 5},
     {2, 0, 3, 8, 5, 3, 1, 6, 3, 7, 2, 5, 1, 3, 1, 0, 1, 6, 4, 1, 3, 6, 6, 9, 7, 0, 3, 9, 1, 6, 7, 3,
      5, 1, 4, 9, 7, 5, 4, 3, 4, 0, 5, 6, 3, 1, 6, 4, 1, 6, 5, 1, 5, 6, 0, 4, 5, 2, 4, 7, 10, 2, 0, 5},
     {2, 0, 3, 8, 0, 3, 1, 6, 3, 7, 2, 0, 1, 0, 3, 7, 1, 9, 4, 1, 3, 5, 6, 4, 1, 0, 6, 4, 5, 6, 1, 7,
      1, 9, 4, 6, 7, 3, 6, 3, 4, 1, 5, 1, 8, 3, 6, 4, 5, 6, 5, 1, 5, 6, 3, 6, 5, 2, 4, 7, 10, 2, 0, 5}},
    {// Dream World: a wild on reel 3 (stop 17), scatters on reels 4 (stop 32) and 5 (stop 38)
     {2, 0, 3, 8, 5, 3, 1, 6, 3, 7, 4, 9, 1, 5, 3, 7, 1, 2, 4, 1, 3, 0, 6, 4, 1, 0, 6, 1, 5, 6, 1, 3,
      1, 9, 6, 6, 7, 3, 0, 3, 4, 0, 5, 1, 8, 3, 6, 4, 5, 6, 5, 1, 5, 6, 10, 6, 5, 2, 4, 7, 10, 2, 0, 5},
     {2, 0, 3, 8, 5, 3, 1, 6, 3, 7, 4, 5, 0, 3, 1, 7, 1, 6, 4, 1, 9, 0, 6, 3, 1, 0, 3, 9, 1, 6, 8, 3,
      5, 1, 4, 6, 7, 5, 10, 3, 4, 0, 5, 6, 3, 1, 6, 4, 1, 6, 5, 1, 5, 6, 10, 4, 5, 2, 4, 7, 4, 2, 0, 5},
     {2, 0, 3, 8, 5, 3, 1, 6, 3, 9, 4, 0, 1, 4, 3, 7, 1, 9, 4, 1, 3, 0, 6, 7, 1, 0, 6, 7, 5, 6, 1, 3,
      1, 9, 8, 6, 7, 3, 2, 3, 4, 0, 5, 1, 8, 3, 6, 4, 5, 6, 5, 1, 5, 6, 10, 6, 5, 2, 4, 7, 10, 2, 0, 5},
     {2, 0, 3, 8, 5, 3, 1, 6, 3, 7, 2, 5, 1, 3, 1, 0, 1, 6, 4, 1, 3, 6, 6, 9, 7, 0, 3, 9, 1, 6, 7, 3,
      10, 1, 4, 9, 7, 5, 4, 3, 4, 0, 5, 6, 3, 1, 6, 4, 1, 6, 5, 1, 5, 6, 0, 4, 5, 2, 4, 7, 10, 2, 0, 5},
     {2, 0, 3, 8, 0, 3, 1, 6, 3, 7, 2, 0, 1, 0, 3, 7, 1, 9, 4, 1, 3, 5, 6, 4, 1, 0, 6, 4, 5, 6, 1, 7,
      1, 9, 4, 6, 7, 3, 10, 3, 4, 1, 5, 1, 8, 3, 6, 4, 5, 6, 5, 1, 5, 6, 3, 6, 5, 2, 4, 7, 10, 2, 0, 5}},
};

// Each reel holds a single Bonus, at stop 3, while on the main strips only reel 4 has so few; reel
// 1, for example, loses the one at stop 44. Reels 3, 4 and 5 also carry one Wild fewer than in the
// Real World: stop 9 of reel 3 is 1 here instead of 9.
const int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {2, 0, 3, 8, 5, 3, 1, 6, 3, 7, 4, 9, 1, 5, 3, 7, 1, 2, 4, 1, 3, 0, 6, 4, 1, 0, 6, 1, 5, 6, 1, 3,
     1, 9, 6, 6, 7, 3, 0, 3, 4, 0, 5, 1, 3, 3, 6, 4, 5, 6, 5, 1, 5, 6, 10, 6, 5, 2, 4, 7, 10, 2, 0, 5},
    {2, 0, 3, 8, 5, 3, 1, 6, 3, 7, 4, 5, 0, 3, 1, 7, 1, 6, 2, 1, 9, 0, 6, 3, 1, 0, 3, 9, 1, 6, 6, 3,
     5, 1, 4, 6, 7, 5, 10, 3, 4, 0, 5, 6, 3, 1, 6, 4, 1, 6, 5, 1, 5, 6, 10, 4, 5, 2, 4, 7, 4, 2, 0, 5},
    {2, 0, 3, 8, 5, 3, 1, 6, 3, 1, 4, 0, 1, 4, 3, 7, 1, 2, 4, 1, 3, 0, 6, 7, 1, 0, 6, 7, 5, 6, 1, 3,
     1, 9, 3, 6, 7, 3, 2, 3, 4, 0, 5, 1, 5, 3, 6, 4, 5, 6, 5, 1, 5, 6, 10, 6, 5, 2, 4, 7, 10, 2, 0, 5},
    {2, 0, 3, 8, 5, 3, 1, 6, 3, 7, 2, 5, 1, 3, 1, 0, 1, 6, 4, 1, 3, 6, 6, 2, 7, 0, 3, 9, 1, 6, 7, 3,
     5, 1, 4, 9, 7, 5, 4, 3, 4, 0, 5, 6, 3, 1, 6, 4, 1, 6, 5, 1, 5, 6, 0, 4, 5, 2, 4, 7, 10, 2, 0, 5},
    {2, 0, 3, 8, 0, 3, 1, 6, 3, 7, 2, 0, 1, 0, 3, 7, 1, 9, 4, 1, 3, 5, 6, 4, 1, 0, 6, 4, 5, 6, 1, 7,
     1, 2, 4, 6, 7, 3, 6, 3, 4, 1, 5, 1, 5, 3, 6, 4, 5, 6, 5, 1, 5, 6, 3, 6, 5, 2, 4, 7, 10, 2, 0, 5},
};

// The values are stops on the strips, so an edit to a strip can change what an outcome shows.
// Outcome 3 reads row 1, where reel 4 stays random and the others stop at 4, 2, 4 and 4, each next
// to the Bonus at stop 3 of the main strips.
const int32_t ForcedStops[3][ReelCount] = {
    {10, 17, 17, 4, 0},  // outcome 2
    {4, 2, 4, -1, 4},    // outcome 3
    {3, 0, 3, 0, -1},    // outcome 4
};

// Slot 0 has the largest y. The steps are uneven, 42 from slot 0 to 1 and 39 from slot 4 to 5
// against 40 elsewhere, so one start and one spacing can't replace the table.
const float ScoopSlotY[MaxScoops] = {425.5f, 383.5f, 343.5f, 303.5f, 263.5f, 224.5f, 184.5f, 144.5f, 104.5f, 64.5f};

// Valid flavour indices run from 0 to 2. NoFlavour is 3, one past the end, so it has to be ruled
// out before any flavour table is indexed.
const char* const ScoopFirstFrames[FlavourCount] = {"FreeSpins/VanillaScoopFirstFrame.png",
                                                    "FreeSpins/ChocolateScoopFirstFrame.png",
                                                    "FreeSpins/StrawberryScoopFirstFrame.png"};
const char* const ScoopLastFrames[FlavourCount] = {"FreeSpins/VanillaScoopLastFrame.png",
                                                   "FreeSpins/ChocolateScoopLastFrame.png",
                                                   "FreeSpins/StrawberryScoopLastFrame.png"};
const char* const MorphLastFrames[FlavourCount] = {"Symbols/BonusSequence/ToVanillaMorphLastFrame.png",
                                                   "Symbols/BonusSequence/ToChocolateMorphLastFrame.png",
                                                   "Symbols/BonusSequence/ToStrawberryMorphLastFrame.png"};
// Entry n here belongs with entry n of ScoopMovieTextures; the morph movies and their textures
// pair up the same way.
const char* const ScoopMovies[FlavourCount] = {"FreeSpins/VanillaScoop.bik", "FreeSpins/ChocolateScoop.bik",
                                               "FreeSpins/StrawberryScoop.bik"};
const char* const ScoopMovieTextures[FlavourCount] = {"FENNIMAR_Icecream_vanilla_Bink", "FENNIMAR_Icecream_chocolate_Bink",
                                                      "FENNIMAR_Icecream_strawberry_Bink"};
const char* const MorphMovies[FlavourCount] = {"Symbols/BonusSequence/ToVanillaMorph.bik",
                                               "Symbols/BonusSequence/ToChocolateMorph.bik",
                                               "Symbols/BonusSequence/ToStrawberryMorph.bik"};
const char* const MorphMovieTextures[FlavourCount] = {"FENNIMAR_VanillaMorph_Bink", "FENNIMAR_ChocolateMorph_Bink",
                                                      "FENNIMAR_StrawberryMorph_Bink"};

// Symbols without a movie keep an entry so that the later ones stay at their own index, as the
// whipped-cream can does at 7.
const char* const SymbolMovieFiles[SymbolCount] = {"",
                                                   "Symbols/ChocolateSyrup.bik",
                                                   "Symbols/Creamsicle.bik",
                                                   "Symbols/IceCreamScoop.bik",
                                                   "Symbols/IceCremeSandwich.bik",
                                                   "",
                                                   "",
                                                   "Symbols/WhippedCremeCan.bik",
                                                   "Symbols/BonusSequence/BonusWText.bik",
                                                   "Symbols/Wild.bik",
                                                   "Symbols/Scatter.bik"};
const char* const SymbolMovieTextures[SymbolCount] = {"",
                                                      "FENNIMAR_SYMBOL_syrup_Bink",
                                                      "FENNIMAR_SYMBOL_creamsicle_Bink",
                                                      "FENNIMAR_SYMBOL_scoop_Bink",
                                                      "FENNIMAR_SYMBOL_ice_cream_sandwich_Bink",
                                                      "",
                                                      "",
                                                      "FENNIMAR_SYMBOL_whippedcream_Bink",
                                                      "FENNIMAR_SYMBOL_bonus_Bink",
                                                      "FENNIMAR_SYMBOL_wild_Bink",
                                                      "FENNIMAR_SYMBOL_scatter_Bink"};
// True for indices 1 to 4 only; the whipped-cream can, Bonus, Wild and Scatter have movies but no
// alpha.
const bool SymbolMovieAlpha[SymbolCount] = {false, true, true, true, true, false, false, false, false, false, false};

// Widths vary from 20 to 25, so the width of a text depends on which glyphs it uses.
const int BonusFontWidths[FontGlyphs] = {25, 21, 24, 24, 25, 23, 24, 20, 24, 23};

} // namespace VideoSlotFennimarTables
