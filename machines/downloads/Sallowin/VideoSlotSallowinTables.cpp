/*
 * Holds the constant data behind the reels and the city tour: symbol names and pictures, pays,
 * strips, forced stops, tour rules and screen positions. Nothing is computed here; an entry's
 * position is its key, so its place matters as much as its value. The symbol tables share the
 * order of the Symbol enum, the level tables run from city level 0 to 3, and the strips hold
 * Symbol numbers. Moving or adding an entry means changing the matching tables together.
 */
#include "machines/downloads/Sallowin/VideoSlotSallowinTables.h"

namespace VideoSlotSallowinTables {

const char* const SymbolArt[SymbolCount] = {"Ace",     "Cop",    "Strevan", "Farmhand", "Fireman",
                                            "Jock",    "King",   "Sailor",  "Skater",   "Scatter",
                                            "Bonus",   "Publicity", "Wild"};

const char* const SymbolImages[SymbolCount] = {
    "Ace/Ace01.png",         "Cop/Cop01.png",         "Strevan/Strevan01.png",    "Farmhand/Farmhand01.png",
    "Fireman/Fireman01.png", "Jock/Jock01.png",       "King/King01.png",          "Sailor/Sailor01.png",
    "Skater/Skater01.png",   "Scatter/Scatter01.png", "BonusTrigger/Bonus01.png", "Publicity/Publicity00.png",
    "Wild/Wild01.png",
};

const char* const SymbolAnimations[SymbolCount] = {
    "Ace/Ace",         "Cop/Cop",   "Strevan/Strevan", "Farmhand/Farmhand", "Fireman/Fireman",
    "Jock/Jock",       "King/King", "Sailor/Sailor",   "Skater/Skater",     nullptr,
    "BonusTrigger/Bonus", nullptr,  "Wild/Wild",
};

// The column is the count minus one: three Sailors read PayTable[7][2], which is 50, and two Kings
// read PayTable[6][1], which is 2.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 5, 25, 100},     // Ace
    {0, 0, 20, 75, 250},    // Cop
    {0, 0, 20, 100, 250},   // Strevan
    {0, 0, 10, 40, 150},    // Farmhand
    {0, 0, 15, 50, 200},    // Fireman
    {0, 0, 10, 40, 150},    // Jock
    {0, 2, 5, 20, 100},     // King
    {0, 0, 50, 100, 500},   // Sailor
    {0, 5, 10, 200, 500},   // Skater
    {0, 0, 3, 20, 80},      // Scatter (times the total bet)
    {0, 0, 0, 0, 0},        // Bonus
    {0, 0, 0, 0, 0},        // Publicity
    {2, 10, 100, 500, 3000} // Wild: a single wild on reel 1 pays too
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The Dream World strips carry more wilds (12): 3, 3, 4, 3 and 2 on reels 1 to 5, against one on
// each Real World reel. Publicity (11) stands only on reel 5, at index 9 in both worlds, and
// ForcedStops relies on that place.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {1, 7, 8, 8, 4, 1, 10, 4, 0, 4, 6, 5, 2, 9, 0, 1, 10, 0, 7, 12, 1, 5, 4, 7, 10, 7, 6, 6, 2, 9, 6, 0, 1, 0, 4, 5, 5, 10, 3, 2, 3, 3, 6, 9, 3, 5, 0, 8, 4, 10, 6, 0, 3, 6, 0, 10, 7, 8, 3, 2, 1, 3, 5, 2},
        {1, 8, 8, 8, 4, 1, 10, 4, 0, 4, 6, 5, 2, 9, 0, 1, 10, 0, 7, 12, 5, 5, 4, 7, 10, 7, 6, 6, 2, 9, 6, 0, 1, 9, 4, 5, 5, 4, 3, 2, 3, 3, 6, 9, 3, 5, 0, 8, 4, 10, 6, 0, 3, 1, 0, 10, 7, 8, 3, 2, 10, 3, 5, 2},
        {1, 7, 8, 8, 4, 1, 10, 4, 0, 4, 6, 5, 2, 9, 0, 1, 10, 0, 7, 12, 1, 5, 4, 7, 10, 7, 6, 8, 2, 5, 6, 4, 1, 0, 4, 5, 5, 10, 3, 2, 3, 3, 6, 9, 3, 5, 0, 8, 4, 10, 6, 0, 3, 6, 0, 10, 7, 8, 3, 2, 1, 3, 5, 2},
        {1, 7, 8, 8, 4, 7, 10, 4, 0, 4, 6, 5, 2, 9, 0, 1, 10, 8, 7, 12, 1, 10, 4, 7, 10, 7, 6, 6, 2, 10, 6, 0, 1, 10, 4, 5, 5, 10, 3, 2, 4, 3, 6, 9, 3, 5, 0, 8, 4, 10, 6, 0, 3, 6, 0, 10, 7, 8, 3, 2, 1, 3, 5, 2},
        {1, 7, 8, 8, 4, 1, 10, 4, 0, 11, 8, 5, 2, 9, 2, 1, 10, 0, 7, 12, 1, 5, 4, 7, 10, 7, 6, 6, 2, 9, 6, 3, 10, 0, 4, 5, 5, 10, 3, 2, 3, 3, 6, 9, 3, 5, 0, 8, 4, 10, 6, 0, 10, 6, 0, 10, 7, 8, 3, 10, 1, 3, 5, 2},
    },
    {
        {1, 7, 8, 8, 4, 1, 10, 4, 0, 4, 6, 5, 2, 9, 0, 1, 10, 0, 7, 12, 1, 5, 4, 7, 10, 7, 6, 6, 2, 9, 6, 12, 1, 12, 4, 5, 5, 10, 3, 2, 3, 3, 6, 9, 3, 5, 0, 8, 4, 10, 6, 0, 3, 6, 0, 10, 7, 8, 3, 2, 1, 3, 5, 2},
        {1, 8, 8, 8, 4, 1, 10, 4, 0, 4, 6, 5, 2, 9, 0, 1, 10, 0, 7, 12, 5, 12, 4, 7, 10, 7, 6, 6, 2, 9, 6, 0, 1, 9, 4, 5, 5, 10, 3, 2, 3, 3, 6, 9, 3, 5, 12, 8, 4, 10, 6, 0, 3, 1, 0, 10, 7, 8, 3, 2, 10, 3, 5, 2},
        {1, 7, 8, 8, 4, 1, 10, 4, 0, 4, 6, 5, 2, 9, 0, 12, 1, 0, 7, 12, 1, 5, 4, 7, 7, 7, 6, 8, 12, 5, 6, 4, 1, 0, 2, 5, 5, 10, 3, 2, 12, 3, 6, 9, 3, 5, 10, 8, 4, 10, 6, 0, 3, 6, 0, 10, 7, 8, 3, 2, 1, 3, 5, 2},
        {1, 7, 8, 8, 4, 7, 10, 4, 0, 4, 6, 5, 2, 9, 0, 1, 10, 8, 7, 12, 1, 10, 4, 7, 10, 7, 6, 6, 2, 10, 6, 0, 1, 10, 12, 5, 5, 10, 3, 2, 4, 12, 6, 9, 3, 5, 0, 8, 4, 10, 6, 0, 3, 6, 0, 10, 7, 8, 3, 2, 1, 3, 5, 2},
        {1, 7, 8, 8, 4, 1, 10, 4, 0, 11, 8, 5, 2, 9, 2, 1, 10, 0, 7, 12, 1, 5, 4, 7, 10, 7, 6, 6, 2, 9, 6, 12, 10, 0, 4, 5, 5, 10, 3, 2, 3, 3, 6, 9, 3, 5, 0, 8, 4, 10, 6, 0, 10, 6, 0, 10, 7, 8, 3, 10, 1, 3, 5, 2},
    },
};

// The middle row shows the index after the stop: stop 8 on reel 5 puts index 9, Publicity, there,
// and stop 5 puts index 6, Bonus, there on reels 1 to 3. Reel 4 stops at 4, which leaves a 7 in
// the middle and ends the bonus run at three.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {5, 5, 5, 4, 0},  // 2: the bonus symbol along line 1 on reels 1 to 3 (the city tour)
    {4, 2, 4, -1, 8}, // 3: the publicity symbol in the middle of reel 5
    {3, 0, 3, 0, -1}, // 4
};

const int32_t PerformerValues[PerformerCount] = {2, 3, 4, 4, 5, 5, 9, 20};
// No entry may exceed MaxTicketsPerMember, since the show walks only that many tickets for each
// member.
const int32_t TicketsPerMember[LevelCount] = {1, 3, 6, 10};
const int32_t TicketSteps[LevelCount] = {10, 6, 3, 1};
const int32_t AddedDatesChance[LevelCount] = {0, 0, 30, 45};

const float CityCorners[CityCount][2] = {
    {88, 95},   {5, 296},   {49, 405},  {154, 202}, {124, 368}, {221, 273}, {291, 420}, {336, 322},
    {341, 277}, {429, 158}, {431, 569}, {496, 497}, {514, 419}, {554, 204}, {572, 265}, {612, 342},
    {629, 557}, {653, 427}, {661, 276}, {749, 305}, {767, 459}, {889, 633}, {877, 284}, {917, 255},
};

// Four columns by two rows give the eight performers. The picture point is the centre of the hit
// rectangle: 292 + 110 / 2 = 347 and 256.5 + 122 / 2 = 317.5.
const float CandidateX[4] = {292, 402, 512, 622};
const float CandidateHitY[2] = {256.5f, 399.5f};
const float CandidateValueX[4] = {302, 412, 522, 632};
const float CandidateValueY[2] = {267.5f, 410.5f};
const float CandidatePictureX[4] = {347, 457, 567, 677};
const float CandidatePictureY[2] = {317.5f, 460.5f};

const float CastStripX[CastPlaces] = {42, 93, 144, 195, 246, 297};
// Each value area starts 25 px left of its icon point, so its 50 px width is centred there: 42 -
// 25 = 17.
const float CastValueX[CastPlaces] = {17, 68, 119, 170, 221, 272};

} // namespace VideoSlotSallowinTables
