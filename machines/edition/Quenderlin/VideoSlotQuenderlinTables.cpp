/*
 * Supplies the machine's constant data as plain arrays, plus one function that computes a chute
 * number instead of storing a hundred entries. The arrays are parallel: everything sized by symbol
 * uses the Symbol value as its index, and the strips hold those same values, so one stop leads to
 * image, movie, sound, pay and achievement. Planes, divers and chutes each have their own
 * numbering, shared the same way. Reordering one array therefore means reordering its partners and
 * the enum. The header must be included here, since its extern declarations give these const
 * arrays external linkage.
 */
#include "machines/edition/Quenderlin/VideoSlotQuenderlinTables.h"

namespace VideoSlotQuenderlinTables {

const char* const SymbolNames[SymbolCount] = {
    "Bonus",         "ChuteGuy",   "ChutePack", "CircleJumper", "ConcentForms", "DiversGauge", "DropZone",
    "GogglesHelmet", "GreenPlane", "RedPlane",  "Scatter",      "SpecialSym",   "WildLogo"};

// Null at ChutePack and ConcentForms, the two symbols without a movie. The names can't be built
// from SymbolNames: CircleJumper's file is plural.
const char* const SymbolMovieFiles[SymbolCount] = {
    "Bonus.bik",    "ChuteGuy.bik",      nullptr,          "CircleJumpers.bik", nullptr,       "DiversGauge.bik",
    "DropZone.bik", "GogglesHelmet.bik", "GreenPlane.bik", "RedPlane.bik",      "Scatter.bik", "SpecialSym.bik",
    "WildLogo.bik"};

// Null at the same two indices as SymbolMovieFiles; keep both in step. The spelling differs from
// SymbolNames, as in CHUTE_JUMPER for CircleJumper.
const char* const SymbolMovieNames[SymbolCount] = {"BONUS",       "CHUTE_GUY", nullptr,   "CHUTE_JUMPER", nullptr,
                                                   "DIVER_GAUGE", "DROP_ZONE", "GOGGLES", "GREEN_PLANE",  "RED_PLANE",
                                                   "SCATTER",     "SPECIAL",   "WILD"};

// The entries for ChutePack and ConcentForms only hold their places, as those symbols have no
// movie.
const bool SymbolMovieAlpha[SymbolCount] = {true, true, true, false, true, true, false,
                                            true, true, true, false, true, false};

const char* const SymbolWinSounds[SymbolCount] = {
    nullptr,          nullptr,           nullptr,       "CircleJumpers.ogg",
    nullptr,          "DiversGauge.ogg", nullptr,       "GogglesHelmet.ogg",
    "GreenPlane.ogg", "RedPlane.ogg",    "Scatter.ogg", nullptr,
    nullptr};

// The column is the count minus one: three ChuteGuy pay PayTable[1][2] = 30. Only ChutePack,
// ConcentForms and WildLogo pay for two. Bonus and SpecialSym have zero rows, so they pay nothing
// from this table.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 0, 0, 0},         // Bonus
    {0, 0, 30, 75, 400},     // ChuteGuy
    {0, 2, 8, 20, 75},       // ChutePack
    {0, 0, 50, 200, 1000},   // CircleJumper
    {0, 2, 6, 15, 50},       // ConcentForms
    {0, 0, 12, 40, 150},     // DiversGauge
    {0, 0, 40, 100, 500},    // DropZone
    {0, 0, 10, 30, 100},     // GogglesHelmet
    {0, 0, 15, 50, 200},     // GreenPlane
    {0, 0, 20, 60, 300},     // RedPlane
    {0, 0, 3, 20, 120},      // Scatter (times the total bet)
    {0, 0, 0, 0, 0},         // SpecialSym
    {0, 10, 200, 500, 1500}, // WildLogo
};

// Numbers 0 to 7 follow the five-of-a-kind pay downwards, from WildLogo (1500) to GogglesHelmet
// (100). Adding 8 for five of a kind gives 8 to 15, so the two ranges don't collide. Test for -1
// before adding, or it would turn into 7, which is GogglesHelmet's number.
const int32_t SymbolAchievements[SymbolCount] = {-1, 3, -1, 1, -1, 6, 2, 7, 5, 4, -1, -1, 0};

// Each reel is written as four rows of 32 stops. Bonus (0) occurs only on reels 0 to 2 and
// SpecialSym (11) only on reels 1 and 3, counting from zero. Each reel has one WildLogo (12) in
// the Real World and four in the Dream World. Changing a stop changes the odds, and the fixed
// developer stops depend on these positions.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    // Real World
    {
        {3, 1,  5, 0, 8, 5, 4, 7, 5, 6, 9, 0, 2, 4, 5, 6, 2, 3, 9, 2, 5, 0, 7,  9, 4, 1, 7, 4, 8,  7, 2, 4,
         2, 12, 0, 7, 6, 5, 4, 5, 9, 1, 8, 2, 0, 5, 7, 9, 8, 7, 8, 2, 8, 7, 10, 7, 8, 3, 9, 6, 10, 3, 1, 8,
         3, 1,  5, 0, 8, 5, 4, 7, 5, 6, 9, 0, 2, 4, 5, 6, 2, 3, 9, 2, 5, 0, 7,  9, 4, 1, 7, 4, 8,  7, 2, 4,
         2, 4,  0, 7, 6, 5, 4, 5, 9, 1, 8, 2, 0, 5, 7, 9, 8, 4, 8, 2, 8, 7, 10, 7, 8, 3, 9, 6, 10, 3, 1, 8},
        {3, 1, 5, 0, 8, 5, 4, 7, 5, 6, 9, 0, 2, 4, 5, 6, 2, 10, 9, 2, 5, 0, 7,  9, 4, 1, 7, 4, 8,  12, 2, 4,
         2, 4, 0, 7, 6, 5, 4, 5, 9, 1, 8, 2, 0, 5, 7, 9, 8, 7,  8, 2, 8, 7, 10, 7, 8, 3, 9, 6, 10, 3,  1, 8,
         3, 1, 5, 0, 8, 5, 4, 7, 5, 6, 9, 0, 2, 4, 5, 6, 2, 10, 9, 2, 5, 0, 7,  9, 4, 1, 7, 4, 7,  11, 2, 4,
         2, 4, 0, 7, 6, 5, 4, 5, 9, 1, 8, 2, 0, 5, 7, 9, 8, 7,  0, 2, 8, 7, 10, 7, 8, 3, 9, 6, 10, 3,  1, 8},
        {3, 1, 5, 0, 8, 5, 4, 1, 5, 6, 3, 0, 2, 4, 1, 6, 2, 10, 9, 2, 5, 0, 7, 6, 4, 1, 7, 4, 8,  12, 2, 4,
         2, 4, 0, 7, 6, 5, 4, 5, 9, 1, 8, 2, 0, 5, 7, 9, 8, 7,  8, 2, 8, 7, 9, 7, 8, 3, 9, 6, 10, 3,  1, 8,
         3, 1, 5, 0, 8, 5, 4, 1, 5, 6, 3, 0, 2, 4, 1, 6, 2, 10, 9, 2, 5, 0, 7, 6, 4, 1, 7, 4, 7,  4,  2, 4,
         2, 4, 0, 7, 6, 5, 4, 5, 9, 1, 8, 2, 0, 5, 7, 9, 8, 7,  4, 2, 8, 7, 9, 7, 8, 3, 9, 6, 10, 3,  1, 8},
        {3, 1,  5, 11, 8, 5, 4, 7, 5, 6, 9, 9, 2, 4, 5, 6, 2, 3, 9, 2, 5, 1, 6,  9, 4, 1, 7, 4, 8,  7, 2, 4,
         2, 12, 1, 7,  6, 5, 4, 5, 9, 1, 8, 2, 4, 5, 7, 9, 8, 7, 8, 2, 8, 7, 10, 7, 8, 3, 9, 6, 10, 3, 1, 8,
         3, 1,  5, 3,  8, 5, 4, 7, 5, 6, 9, 9, 2, 4, 5, 6, 2, 3, 9, 2, 5, 1, 6,  9, 4, 1, 7, 4, 8,  7, 2, 4,
         2, 4,  1, 7,  6, 5, 4, 5, 9, 1, 8, 2, 4, 5, 7, 9, 8, 4, 8, 2, 8, 7, 10, 7, 8, 3, 9, 6, 10, 3, 1, 8},
        {3, 1,  5, 7, 8, 5, 4, 7, 5, 6, 9, 9, 2, 4, 5, 6, 2, 3, 9, 2, 5, 3, 6,  7, 4, 1, 7, 4, 2,  7, 2, 4,
         2, 12, 1, 7, 6, 5, 4, 5, 2, 1, 8, 2, 4, 5, 7, 9, 8, 7, 8, 2, 8, 7, 10, 7, 8, 3, 9, 6, 10, 3, 1, 8,
         3, 1,  5, 3, 8, 5, 4, 7, 5, 6, 9, 9, 2, 4, 5, 6, 2, 3, 9, 2, 5, 3, 6,  7, 4, 1, 7, 4, 2,  7, 2, 4,
         2, 4,  1, 7, 6, 5, 4, 5, 2, 1, 8, 2, 4, 5, 7, 9, 8, 4, 8, 2, 8, 7, 10, 7, 8, 3, 9, 6, 10, 3, 1, 8},
    },
    // Dream World
    {
        {3, 1,  5, 0, 8, 5, 4, 7, 5, 6, 9, 0, 2, 4, 5, 6, 2, 3,  9, 2, 5, 0, 7,  9, 4, 1, 7, 4, 12, 7, 2, 4,
         2, 12, 0, 7, 6, 5, 4, 5, 9, 1, 8, 2, 0, 4, 7, 9, 8, 10, 8, 2, 8, 7, 10, 7, 8, 3, 9, 6, 10, 3, 1, 8,
         3, 1,  5, 0, 8, 5, 4, 7, 5, 6, 9, 0, 2, 4, 5, 6, 2, 3,  9, 2, 5, 0, 7,  9, 4, 1, 7, 4, 12, 7, 2, 4,
         2, 12, 0, 7, 6, 5, 4, 5, 9, 1, 8, 2, 0, 4, 7, 9, 8, 10, 8, 2, 8, 7, 10, 7, 8, 3, 9, 6, 10, 3, 1, 8},
        {3, 1, 5, 0, 8, 5, 4, 7, 5, 6, 9,  0, 2, 4, 5, 6, 2, 10, 9, 2, 5, 0, 7,  9, 4, 1, 11, 4, 8,  12, 2, 4,
         2, 4, 0, 7, 6, 5, 4, 0, 9, 1, 12, 2, 0, 5, 7, 9, 8, 7,  8, 2, 8, 7, 10, 7, 8, 3, 9,  6, 10, 3,  1, 8,
         3, 1, 5, 0, 8, 5, 4, 7, 5, 6, 9,  0, 2, 4, 5, 6, 2, 10, 9, 2, 5, 7, 7,  9, 4, 1, 7,  4, 8,  12, 2, 4,
         2, 4, 0, 7, 6, 5, 4, 0, 9, 1, 12, 2, 0, 5, 7, 9, 8, 7,  8, 2, 8, 7, 10, 7, 8, 3, 9,  6, 10, 3,  1, 8},
        {3, 1, 5, 0, 8, 5, 4, 12, 5, 6, 3, 0, 2, 4, 1, 6, 2, 10, 9, 2, 5,  0, 7, 6, 4, 1, 7, 4, 8,  12, 2, 4,
         2, 4, 0, 7, 6, 5, 4, 5,  9, 1, 4, 2, 0, 5, 7, 9, 8, 7,  8, 2, 10, 7, 9, 7, 8, 3, 9, 6, 10, 3,  1, 8,
         3, 1, 5, 0, 8, 5, 4, 12, 5, 6, 3, 0, 2, 4, 1, 6, 2, 10, 9, 2, 5,  0, 7, 6, 4, 1, 7, 4, 8,  12, 2, 4,
         2, 4, 0, 7, 6, 5, 4, 5,  9, 1, 4, 2, 0, 5, 7, 9, 8, 7,  8, 2, 10, 7, 9, 7, 8, 3, 9, 6, 10, 3,  1, 8},
        {3, 1,  5, 11, 8, 5, 4, 7, 5, 6, 9, 9, 2, 4, 5, 6, 2, 3, 9, 2, 10, 1, 6,  9, 4, 1, 7, 4, 12, 7, 2, 4,
         2, 12, 1, 4,  6, 5, 4, 5, 9, 1, 8, 2, 4, 5, 7, 9, 8, 7, 8, 2, 8,  7, 10, 7, 8, 3, 9, 6, 10, 3, 1, 8,
         3, 1,  5, 11, 8, 5, 4, 7, 5, 6, 9, 9, 2, 4, 5, 6, 2, 3, 9, 2, 10, 1, 6,  9, 4, 1, 7, 4, 12, 7, 2, 4,
         2, 12, 1, 4,  6, 5, 4, 5, 9, 1, 8, 2, 4, 5, 7, 9, 8, 7, 8, 2, 8,  7, 10, 7, 8, 3, 9, 6, 10, 3, 1, 8},
        {3, 1,  5, 7, 8, 5, 4, 7, 5, 6, 9, 9, 2, 4, 5, 6, 2, 12, 9, 2, 4, 3, 6,  7, 4, 1, 7, 4, 2,  10, 2, 4,
         2, 12, 1, 7, 6, 5, 4, 5, 2, 1, 8, 2, 4, 5, 7, 9, 8, 7,  8, 2, 8, 7, 10, 7, 8, 3, 9, 6, 10, 3,  1, 8,
         3, 1,  5, 7, 8, 5, 4, 7, 5, 6, 9, 9, 2, 4, 5, 6, 2, 12, 9, 2, 4, 3, 6,  7, 4, 1, 7, 4, 2,  10, 2, 4,
         2, 12, 1, 7, 6, 5, 4, 5, 2, 1, 8, 2, 4, 5, 7, 9, 8, 7,  8, 2, 8, 7, 10, 7, 8, 3, 9, 6, 10, 3,  1, 8},
    },
};

// Stop 3 holds Bonus on the first three reels in both worlds. The last two reels stop on
// GreenPlane (8) and CircleJumper (3).
const int32_t BonusOutcomeStops[ReelCount] = {3, 3, 3, 4, 0};

// "Good Luck" fills 8 of the 13 places, so a draw with equal chances per index shows it 8 times in
// 13.
const char* const SpinMessages[SpinMessageTextCount] = {
    "Good Luck",      "Quenderlin!", "Golden Parachute", "Free Fall", "Don't miss the Drop Zone",
    "Swooping Slots", "Good Luck",   "Good Luck",        "Good Luck", "Good Luck",
    "Good Luck",      "Good Luck",   "Good Luck"};

const char* const PlaneColourNames[PlaneCount] = {"Blue", "Green", "Purple", "Red", "Yellow"};

// Same order as PlaneColourNames. A changed key needs the same change in the painted colour map.
const uint8_t PlaneKeyColours[PlaneCount][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 255}, {255, 0, 0}, {255, 255, 0}};

// The closest centres are about 246 pixels apart, so circles of PickRadius 70 don't overlap.
const float PlanePickPoints[PlaneCount][2] = {
    {176.0f, 300.0f}, {512.0f, 250.0f}, {848.0f, 300.0f}, {320.0f, 500.0f}, {704.0f, 500.0f}};

// Each point lies 80 pixels below its pick point.
const float PlaneOverlayPoints[PlaneCount][2] = {
    {176.0f, 380.0f}, {512.0f, 330.0f}, {848.0f, 380.0f}, {320.0f, 580.0f}, {704.0f, 580.0f}};

// The DiverType values are indices into this list, for example DiverGold = 3.
const char* const DiverTypeNames[DiverTypeCount] = {"Blue",  "Clown",  "Double", "Gold",
                                                    "Green", "Orange", "Purple", "Red"};

const char* const ChuteMovieFiles[ChuteCount] = {"BlueChute.bik", "GoldChute.bik",   "GreenChute.bik", "PurpChute.bik",
                                                 "RedChute.bik",  "SilverChute.bik", "YellowChute.bik"};

// Index i stands for MinParachutists + i: five parachutists have weight 8 of 73, twenty-five have
// 1 of 73. Any change must keep ParachutistWeightSum equal to the total.
const int32_t ParachutistWeights[ParachutistWeightCount] = {8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3,
                                                            2, 2, 2, 2, 2, 1, 1, 1, 1, 1};

// Over 0 to 99 this yields 1 gold, 1 silver, 21 blue, 17 yellow and 20 each of green, purple and
// red. The special cases must come before the switch, which would otherwise make 0 blue and 99
// yellow.
int32_t ChuteTableEntry(int index) {
    // Negative indices also end here, so the remainder below is never negative.
    if (index <= 0) return ChuteGold;
    if (index >= ChuteTableSize - 1) return ChuteSilver;
    // Both leave remainder 4 and would otherwise be yellow.
    if (index == 39 || index == 79) return ChuteBlue;
    switch (index % 5) {
    case 1:
        return 2; // green
    case 2:
        return 3; // purple
    case 3:
        return 4; // red
    case 4:
        return 6; // yellow
    default:
        // Remainder 0, that is 5, 10 and so on up to 95.
        return ChuteBlue;
    }
}

} // namespace VideoSlotQuenderlinTables
