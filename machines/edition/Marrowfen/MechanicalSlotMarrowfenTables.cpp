/*
 * Holds the table data that the header only declares: the reel strips for both money worlds, the
 * symbol pictures and the sound files. There is no logic here, and the position of an entry gives
 * it its meaning. Strip entries are Symbol values, pictures go in pairs by symbol, and sounds
 * follow the Cue enum, so a change to one of those enums has to be matched here.
 */
#include "machines/edition/Marrowfen/MechanicalSlotMarrowfenTables.h"

namespace MechanicalSlotMarrowfenTables {

// Indexed by world, reel and stop. ForcedStops refers to these positions: entry 9 is SymbolBonus
// on all three reels in both worlds, so moving entries changes what a forced outcome shows. A row
// with fewer than 64 values would still compile and be filled up with 0, which is SymbolBonus.
const int32_t Strips[2][ReelCount][StripLength] = {
    {
        // Real World
        {8, 5, 8, 3, 8, 3, 8, 2, 8, 0, 8, 3, 8, 1, 8, 2, 8, 6, 8, 5, 8, 4, 8, 2, 8, 1, 8, 3, 8, 0, 8, 4,
         8, 0, 6, 1, 8, 3, 8, 1, 8, 2, 8, 0, 8, 2, 8, 1, 8, 0, 8, 1, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 8, 2},
        {8, 5, 8, 3, 8, 3, 8, 2, 8, 0, 8, 3, 8, 1, 8, 2, 8, 7, 8, 5, 8, 4, 8, 2, 8, 1, 8, 3, 8, 0, 8, 4,
         8, 0, 6, 1, 8, 3, 8, 1, 8, 2, 8, 0, 8, 2, 8, 1, 8, 0, 8, 1, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 8, 2},
        {8, 5, 8, 3, 8, 3, 8, 2, 8, 0, 8, 3, 8, 1, 8, 2, 8, 6, 8, 5, 8, 4, 8, 2, 8, 1, 8, 3, 8, 0, 8, 4,
         8, 0, 8, 1, 8, 3, 8, 1, 8, 2, 8, 0, 8, 2, 8, 1, 8, 0, 8, 1, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 8, 2},
    },
    {
        // Dream World: five more wilds (one a 4x wild) in place of blanks
        {8, 5, 8, 3, 8, 3, 8, 2, 8, 0, 8, 3, 8, 1, 8, 2, 8, 6, 8, 5, 8, 4, 8, 2, 6, 1, 8, 3, 8, 0, 8, 4,
         8, 0, 6, 1, 8, 3, 8, 1, 8, 2, 8, 0, 8, 2, 8, 1, 8, 0, 8, 1, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 8, 2},
        {8, 5, 7, 3, 8, 3, 8, 2, 8, 0, 8, 3, 8, 1, 8, 2, 8, 7, 8, 5, 8, 4, 8, 2, 6, 1, 8, 3, 8, 0, 8, 4,
         8, 0, 6, 1, 8, 3, 8, 1, 8, 2, 8, 0, 8, 2, 8, 1, 8, 0, 8, 1, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 8, 2},
        {8, 5, 6, 3, 8, 3, 8, 2, 8, 0, 8, 3, 8, 1, 8, 2, 8, 6, 8, 5, 8, 4, 8, 2, 6, 1, 8, 3, 8, 0, 8, 4,
         8, 0, 8, 1, 8, 3, 8, 1, 8, 2, 8, 0, 8, 2, 8, 1, 8, 0, 8, 1, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 8, 2},
    },
};

// The plain picture of a symbol is at 2 * symbol and the lit one follows it, so SymbolSnake, 4,
// has entries 8 and 9. The blank uses the same picture for both.
const char* const SymbolImageNames[2 * SymbolCount] = {
    "Marrowfen/Symbols/Bonus.jpg",
    "Marrowfen/Symbols/BonusLit.jpg",
    "Marrowfen/Symbols/SB.jpg",
    "Marrowfen/Symbols/SBLit.jpg",
    "Marrowfen/Symbols/DB.jpg",
    "Marrowfen/Symbols/DBLit.jpg",
    "Marrowfen/Symbols/TB.jpg",
    "Marrowfen/Symbols/TBLit.jpg",
    "Marrowfen/Symbols/Snake.jpg",
    "Marrowfen/Symbols/SnakeLit.jpg",
    "Marrowfen/Symbols/7.jpg",
    "Marrowfen/Symbols/7Lit.jpg",
    "Marrowfen/Symbols/Wild.jpg",
    "Marrowfen/Symbols/WildLit.jpg",
    "Marrowfen/Symbols/4xWild.jpg",
    "Marrowfen/Symbols/4xWildLit.jpg",
    "MechanicalSlotBlanks/3ReelHalfBlank.png",
    "MechanicalSlotBlanks/3ReelHalfBlank.png",
};

// Entry n belongs to the cue numbered n: CueCredits2 is 7 and finds MarrowfenCredits2.ogg. The
// entries are full relative paths, so SoundFolder must not be put in front of them.
const char* const CueFiles[CueCount] = {
    "../../Slots/Quessaly/Marrowfen/Sounds/MarrowfenBonusTrig1.ogg",
    "../../Slots/Quessaly/Marrowfen/Sounds/MarrowfenBonusTrig2.ogg",
    "../../Slots/Quessaly/Marrowfen/Sounds/MarrowfenBonusTrig3.ogg",
    "../../Slots/Quessaly/Marrowfen/Sounds/MarrowfenBonus.ogg",
    "../../Slots/Quessaly/Marrowfen/Sounds/MarrowfenAddSpins.ogg",
    "../../Slots/Quessaly/Marrowfen/Sounds/MarrowfenAmbPickemLoop.ogg",
    "../../Slots/Quessaly/Marrowfen/Sounds/MarrowfenCredits1.ogg",
    "../../Slots/Quessaly/Marrowfen/Sounds/MarrowfenCredits2.ogg",
    "../../Slots/Quessaly/Marrowfen/Sounds/MarrowfenCredits3.ogg",
    "../../Slots/Quessaly/Marrowfen/Sounds/MarrowfenIncreaseMult.ogg",
    "../../Slots/Quessaly/Marrowfen/Sounds/MarrowfenPickemMusic.ogg",
    "../../Shared/Sounds/MouseOver.ogg",
};

} // namespace MechanicalSlotMarrowfenTables
