/*
 * Holds the fixed numbers, names, screen positions and image paths behind the reels and the army
 * battle. The tables carry no keys, so an entry's position gives its meaning, and tables indexed
 * by symbol, unit type, leader or side must keep the same order as each other. A symbol id read
 * from a strip leads to its pay row, its recruits and, for some symbols, a leader. The functions
 * near the end join the name tables into file paths, so renaming an entry also changes which image
 * is looked for.
 */
#include "machines/edition/Trumbel/VideoSlotTrumbelTables.h"

namespace VideoSlotTrumbelTables {

// The position here is the symbol id used in the strips, from 0 for Anubis to 10 for Wild. Moving
// a name means renumbering the strips and reordering each table sized by SymbolCount.
const char* const SymbolNames[SymbolCount] = {"Anubis",  "Archer",  "Bonus",    "Horus",  "Isis", "Mummy",
                                              "Velmoth", "Scatter", "Skeleton", "Sphinx", "Wild"};

// The column is the number of matching symbols less one, so five Wilds are row 10, column 4, and
// pay 4000. Velmoth and Wild alone pay for two.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 25, 75, 250},   // Anubis
    {0, 0, 10, 25, 100},   // Archer
    {0, 0, 0, 0, 0},       // Bonus
    {0, 0, 25, 100, 300},  // Horus
    {0, 0, 25, 125, 400},  // Isis
    {0, 0, 20, 50, 200},   // Mummy
    {0, 2, 30, 150, 500},  // Velmoth
    {0, 0, 2, 15, 80},     // Scatter (times the total bet)
    {0, 0, 10, 25, 100},   // Skeleton
    {0, 0, 20, 50, 200},   // Sphinx
    {0, 5, 30, 150, 4000}, // Wild
};

// Symbols without an achievement hold -1. Wild's 0 is a real number, so a test for "none" must
// look for a negative value, not zero.
const int32_t SymbolAchievements[SymbolCount] = {4, 7, -1, 3, 2, 6, 1, -1, -1, 5, 0};

// One row per reel, each entry a symbol id. Bonus (2) appears on reels 0, 2 and 4 only, which
// PlayReelStopSound relies on. A row with too few entries would still compile, and the gap would
// be filled with 0, which is Anubis.
const int32_t BaseStripsRealWorld[ReelCount][StripLength] = {
    {6, 3,  5, 2, 9, 5, 8, 1, 5, 4, 0, 2, 8, 9, 5, 4, 10, 6, 0, 8, 5, 2, 1, 0, 8, 3, 1, 8, 9, 1, 8, 5,
     8, 10, 2, 1, 4, 5, 7, 5, 0, 3, 9, 8, 2, 5, 1, 0, 9,  1, 9, 8, 9, 1, 7, 1, 9, 6, 0, 4, 7, 6, 3, 9},
    {6, 3, 5, 0, 9, 5, 8, 1, 5, 4, 0, 9, 8, 5, 8, 4, 8, 1, 0, 8, 10, 1, 1, 5, 8, 3, 5, 10, 8, 1, 7, 5,
     9, 8, 0, 1, 4, 9, 7, 5, 0, 3, 9, 1, 5, 8, 1, 0, 8, 1, 9, 8, 9,  1, 7, 0, 9, 6, 0, 4,  7, 6, 3, 9},
    {6, 3,  5, 2, 9, 5, 8, 1, 5, 4, 0, 2, 8, 10, 5, 4, 8, 6, 0, 8, 5, 2, 1, 4, 8, 3, 1, 4, 9, 1, 8, 7,
     8, 10, 2, 1, 4, 5, 6, 5, 0, 3, 9, 8, 2, 5,  1, 0, 9, 1, 9, 8, 9, 1, 7, 1, 9, 6, 0, 4, 7, 6, 3, 9},
    {6, 3, 5, 0, 9, 5, 8, 1, 5, 4, 6, 10, 8, 5, 8, 4, 8, 1, 0, 8, 5, 1, 1, 6, 4, 3, 5, 10, 8, 1, 4, 5,
     9, 8, 0, 6, 4, 9, 7, 5, 0, 3, 9, 1,  5, 8, 1, 0, 8, 1, 9, 8, 9, 1, 7, 0, 9, 6, 0, 4,  7, 6, 3, 9},
    {6, 3,  5, 2, 3, 5, 8, 1, 5, 4, 6, 2, 8, 3, 5, 4, 8, 6, 0, 8, 5, 2, 1, 0, 8, 3, 1, 8, 9, 1, 8, 4,
     8, 10, 2, 1, 4, 5, 7, 5, 0, 2, 9, 8, 2, 5, 1, 0, 9, 1, 9, 8, 9, 1, 7, 1, 9, 6, 0, 4, 7, 6, 3, 9},
};

// The first four reels match the real world strips except for one more Wild each; on reel 0, for
// example, position 28 is 10 instead of 9. Reel 4 has a strip of its own.
const int32_t BaseStripsDreamWorld[ReelCount][StripLength] = {
    {6, 3,  5, 2, 9, 5, 8, 1, 5, 4, 0, 2, 8, 9, 5, 4, 10, 6, 0, 8, 5, 2, 1, 0, 8, 3, 1, 8, 10, 1, 8, 5,
     8, 10, 2, 1, 4, 5, 7, 5, 0, 3, 9, 8, 2, 5, 1, 0, 9,  1, 9, 8, 9, 1, 7, 1, 9, 6, 0, 4, 7,  6, 3, 9},
    {6, 3, 5, 0, 9, 5, 8, 1, 5, 4, 0, 9, 8, 5, 8, 4, 8,  1, 0, 8, 10, 1, 1, 5, 8, 3, 5, 10, 8, 1, 7, 5,
     9, 8, 0, 1, 4, 9, 7, 5, 0, 3, 9, 1, 5, 8, 1, 0, 10, 1, 9, 8, 9,  1, 7, 0, 9, 6, 0, 4,  7, 6, 3, 9},
    {6, 3,  5, 2, 9, 5, 8, 1, 5, 4, 0, 2, 8, 10, 5, 4, 8, 6, 0, 8, 5, 2, 1, 4, 8, 3, 1, 4, 9, 10, 8, 7,
     8, 10, 2, 1, 4, 5, 6, 5, 0, 3, 9, 8, 2, 5,  1, 0, 9, 1, 9, 8, 9, 1, 7, 1, 9, 6, 0, 4, 7, 6,  3, 9},
    {6, 3, 5, 0, 9, 5, 8, 1, 5, 4, 6, 10, 8, 5, 8, 4, 8, 1, 0, 8, 5, 1, 1, 6, 4, 3, 5, 10, 10, 1, 4, 5,
     9, 8, 0, 6, 4, 9, 7, 5, 0, 3, 9, 1,  5, 8, 1, 0, 8, 1, 9, 8, 9, 1, 7, 0, 9, 6, 0, 4,  7,  6, 3, 9},
    {2, 1, 7, 3, 4, 5,  6, 10, 8, 9, 0, 1, 7, 3, 4, 5, 6, 10, 8, 9, 0, 1, 7, 3, 4, 5,  6, 10, 8, 9, 0, 1,
     2, 3, 4, 5, 6, 10, 8, 9,  0, 1, 7, 3, 4, 5, 6, 2, 8, 9,  0, 1, 7, 3, 4, 2, 6, 10, 8, 9,  0, 1, 7, 3},
};

// No strip here contains Bonus (2), so free spins cannot land that symbol.
const int32_t FreeSpinStripsRealWorld[ReelCount][StripLength] = {
    {6, 3,  5, 10, 9, 5, 8, 1, 5, 4, 0, 8, 6, 9, 5, 4, 10, 6, 0, 8, 5, 4, 1, 0, 8, 3, 1, 3, 9, 1, 8, 5,
     8, 10, 0, 1,  4, 5, 7, 5, 0, 3, 9, 8, 3, 5, 1, 0, 9,  1, 9, 8, 9, 1, 7, 1, 9, 6, 0, 4, 7, 6, 3, 9},
    {6, 3,  5, 10, 9, 5, 8, 1, 5, 4, 0, 8, 6, 9, 5, 4, 4, 6, 0, 8, 6, 4, 10, 0, 8, 3, 1, 3, 9, 4, 0, 5,
     8, 10, 0, 1,  4, 5, 7, 5, 0, 3, 9, 8, 3, 5, 1, 0, 9, 1, 9, 8, 9, 1, 7,  1, 9, 6, 0, 4, 7, 6, 3, 9},
    {6, 3,  5, 10, 9, 5, 8, 1, 5, 4, 0, 8, 6, 9, 5, 4, 8, 6, 4, 7, 5, 4, 10, 0, 8, 3, 1, 3, 9, 1, 8, 5,
     8, 10, 0, 1,  4, 5, 7, 5, 0, 3, 9, 8, 3, 5, 1, 0, 9, 1, 9, 8, 9, 1, 7,  1, 9, 6, 0, 4, 7, 6, 3, 9},
    {6, 3,  5, 10, 0, 5, 8, 1, 5, 4, 0, 0, 6, 9, 3, 4, 4, 6, 4, 7, 5, 4, 1, 0, 8, 3, 6, 3, 9, 1, 8, 5,
     3, 10, 0, 1,  4, 5, 7, 8, 0, 3, 9, 6, 3, 5, 1, 0, 9, 3, 9, 4, 9, 1, 7, 8, 9, 6, 0, 4, 6, 6, 3, 9},
    {6, 3,  5, 10, 0, 5, 8, 1, 5, 4, 0, 0, 6, 9, 3, 4, 4, 6, 4, 7, 5, 4, 1, 0, 8, 7, 6, 3, 9, 1, 8, 5,
     3, 10, 0, 1,  4, 5, 7, 8, 0, 3, 9, 6, 3, 5, 1, 0, 9, 3, 9, 4, 9, 1, 7, 8, 9, 6, 0, 4, 6, 6, 3, 9},
};

// Follows the real world free spin strips position by position, with one to three other symbols
// per reel replaced by Wild. Bonus is absent here too.
const int32_t FreeSpinStripsDreamWorld[ReelCount][StripLength] = {
    {6, 3,  5, 10, 9, 5, 8, 1, 5, 4, 0, 8, 6, 9, 5, 4, 10, 6, 0, 8, 5, 4, 1, 10, 8, 3, 1, 3, 9, 1, 8, 5,
     8, 10, 0, 1,  4, 5, 7, 5, 0, 3, 9, 8, 3, 5, 1, 0, 9,  1, 9, 8, 9, 1, 7, 1,  9, 6, 0, 4, 7, 6, 3, 9},
    {6, 3,  5, 10, 9, 5, 8, 1, 5, 4, 10, 8, 6, 9, 5, 4, 4, 10, 0, 8, 6, 4, 10, 0, 8, 3, 1, 3, 9, 4, 0, 5,
     8, 10, 0, 1,  4, 5, 7, 5, 0, 3, 9,  8, 3, 5, 1, 0, 9, 1,  9, 8, 9, 1, 7,  1, 9, 6, 0, 4, 7, 6, 3, 9},
    {6, 3,  5, 10, 9, 5, 8, 1, 5, 4, 0, 8, 6, 10, 5, 10, 8, 6, 4, 7, 5, 4, 10, 0, 8, 3, 1, 3, 9, 1, 8, 5,
     8, 10, 0, 1,  4, 5, 7, 5, 0, 3, 9, 8, 3, 5,  1, 0,  9, 1, 9, 8, 9, 1, 7,  1, 9, 6, 0, 4, 7, 6, 3, 9},
    {6, 3,  5, 10, 0, 5, 8, 1, 5, 4, 10, 0, 6, 9, 10, 4, 4, 6, 4, 7, 5, 4, 1, 0, 8, 10, 6, 3, 9, 1, 8, 5,
     3, 10, 0, 1,  4, 5, 7, 8, 0, 3, 9,  6, 3, 5, 1,  0, 9, 3, 9, 4, 9, 1, 7, 8, 9, 6,  0, 4, 6, 6, 3, 9},
    {6, 3,  5, 10, 0, 5, 8, 1, 5, 4, 10, 0, 6, 9, 3, 4, 4, 6, 4, 7, 5, 4, 1, 0, 8,  7, 6, 3, 9, 1, 8, 5,
     3, 10, 0, 1,  4, 5, 7, 8, 0, 3, 9,  6, 3, 5, 1, 0, 9, 3, 9, 4, 9, 1, 7, 8, 10, 6, 0, 4, 6, 6, 3, 9},
};

// Rows start at outcome 2, so the row is the outcome less two, and -1 is no strip position. In the
// first row, position 3 on reels 0 and 2 holds Bonus, while position 0 on reel 4 is Velmoth in the
// real world and Bonus in the Dream World. Position 1 holds Horus and position 9 Isis on the first
// four reels. Editing a base strip can therefore spoil these outcomes.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {3, -1, 3, -1, 0},   // 2: two Bonus symbols (three in the Dream World), Mummies on the bottom line
    {1, 1, 1, 1, -1},    // 3
    {9, 9, 9, 9, -1},    // 4
    {13, 13, 13, 13, -1} // 5
};

// These words are also parts of image file names, built in UnitImage; the leader and side words
// below serve the same purpose.
const char* const UnitNames[UnitTypeCount] = {"Sphinx", "Mummy", "Archer", "Skeleton"};
const char* const LeaderNames[LeaderCount] = {"Velmoth", "Horus", "Isis", "Anubis"};
const char* const SideWords[SideCount] = {"Blue", "Red"};
// The same limits stand in the last column of EnemyArmyRules, so change both together.
const int64_t UnitCaps[UnitTypeCount] = {2000, 5000, 12500, 25000};
// Health for one unit: 100 points equal 20 Sphinxes, 100 Mummies, 250 Archers or 500 Skeletons.
const float UnitHealth[UnitTypeCount] = {5.0f, 1.0f, 0.4f, 0.2f};

// The unit type comes from RecruitUnitType at the same index. Two symbols feed each type, and the
// one that is also a leader gives twice as many: Anubis 400 Skeletons where the Skeleton symbol
// gives 200.
const int32_t RecruitUnits[SymbolCount][3] = {
    {400, 1200, 4000}, // Anubis
    {120, 400, 1600},  // Archer
    {0, 0, 0},         // Bonus
    {240, 800, 3200},  // Horus
    {40, 200, 1000},   // Isis
    {20, 100, 500},    // Mummy
    {10, 50, 200},     // Velmoth
    {0, 0, 0},         // Scatter
    {200, 600, 2000},  // Skeleton
    {5, 25, 100},      // Sphinx
    {0, 0, 0},         // Wild
};
// The -1 entries match the all-zero rows of RecruitUnits and must not be used as a unit index.
const int32_t RecruitUnitType[SymbolCount] = {UnitSkeleton, UnitArcher, -1,           UnitArcher, UnitMummy, UnitMummy,
                                              UnitSphinx,   -1,         UnitSkeleton, UnitSphinx, -1};
// Leader numbers differ from symbol ids: Velmoth is symbol 6 but stands first in LeaderNames.
// Symbols that are no leader hold -1.
const int32_t SymbolLeader[SymbolCount] = {LeaderAnubis,  -1, -1, LeaderHorus, LeaderIsis, -1,
                                           LeaderVelmoth, -1, -1, -1,          -1};

const float VelmothRage[2] = {4000.0f, 10000.0f};
// These are fractions, unlike the amounts in the neighbouring tables.
const float HorusProtection[2] = {0.5f, 0.75f};
const float AnubisResurrection[2] = {5000.0f, 10000.0f};
// The second row is twice the first at each use, for example 900 and 1800 at the fifth. The column
// must stay below PlagueUseCount.
const int32_t PlagueDamage[2][PlagueUseCount] = {
    {100, 200, 400, 600, 900, 1200, 1600, 2000, 2500, 3000},
    {200, 400, 800, 1200, 1800, 2400, 3200, 4000, 5000, 6000},
};

const EnemyArmyRule EnemyArmyRules[UnitTypeCount] = {
    {500, 250, 250, 2000},
    {500, 500, 250, 5000},
    {1000, 1000, 500, 12500},
    {2000, 2000, 1000, 25000},
};

// A list shorter than EnemyCommanderCount would leave null pointers at its end, so keep the two in
// step.
const char* const EnemyCommanderNames[EnemyCommanderCount] = {
    "Adrian", "Alice",  "Andrew", "Anna",  "Benjamin", "Carol",  "Charles", "Claire", "Daniel",  "Diana",
    "Edward", "Elena",  "Frank",  "Grace", "George",   "Hannah", "Henry",   "Helen",  "Isaac",   "Irene",
    "James",  "Julia",  "Kevin",  "Laura", "Lewis",    "Lucy",   "Martin",  "Maria",  "Nathan",  "Nora",
    "Oliver", "Olivia", "Peter",  "Paula", "Robert",   "Rachel", "Samuel",  "Sarah",  "Thomas",  "Tina",
    "Victor", "Vera",   "Walter", "Wendy", "Xavier",   "Yvonne", "Zachary", "Zoe",    "Michael", "Emily"};

// Unit types run from right to left, with Sphinx at x 752 and Skeleton at 188.
const PxRect ArmyCountRects[UnitTypeCount] = {
    {752, 16, 117, 27}, {564, 16, 117, 27}, {378, 16, 117, 27}, {188, 16, 117, 27}};
const PxRect ArmyMeterRects[UnitTypeCount] = {
    {752, 48, 117, 7}, {564, 48, 117, 7}, {378, 48, 117, 7}, {188, 48, 117, 7}};
// Middles of the meter rectangles above: 752 + 117 / 2 = 810.5 and 48 + 7 / 2 = 51.5. Move both
// together.
const PxPoint ArmyMeterCentres[UnitTypeCount] = {{810.5f, 51.5f}, {622.5f, 51.5f}, {436.5f, 51.5f}, {246.5f, 51.5f}};
// Side 0 stands on the right and side 1 on the left, as in the other battle tables indexed by
// side.
const PxRect BattleCountRects[SideCount][UnitTypeCount] = {
    {{885, 218, 115, 27}, {885, 375, 115, 27}, {885, 537, 115, 27}, {885, 701, 115, 27}},
    {{20, 218, 115, 27}, {20, 375, 115, 27}, {20, 537, 115, 27}, {20, 701, 115, 27}}};
const PxRect BattleTotalRects[SideCount] = {{554, 51, 183, 30}, {287, 51, 183, 30}};
const PxRect SideNameRects[SideCount] = {{718, -10.5f, 286, 66}, {20, -10.5f, 286, 66}};
const PxRect BattleIconRect = {481.5f, 46.5f, 64, 64};
const PxRect BattleLabelRects[SideCount] = {{456.5f, 398.5f, 256, 64}, {304.5f, 398.5f, 256, 64}};
const PxPoint AttackArcPoints[4] = {{592.5f, 389}, {431.5f, 389}, {592.5f, 388.5f}, {433.5f, 388.5f}};
// In leader order, not top to bottom: Isis stands above Horus. Each leader is level with the unit
// type its symbol recruits, such as Isis with the Mummies.
const PxPoint LeaderPositions[SideCount][LeaderCount] = {{{942, 187}, {953.5f, 478.5f}, {942, 342.5f}, {942, 664.5f}},
                                                         {{79.5f, 187}, {71, 483.5f}, {79, 343}, {79, 666}}};
// The four points of a group form a diamond, in the order top, right, left, bottom.
const PxPoint FigurePositions[SideCount][UnitTypeCount][4] = {
    {{{766, 150}, {828, 186}, {709, 186}, {768, 221}},
     {{768, 311.5f}, {829, 346.5f}, {708, 346.5f}, {769, 381.5f}},
     {{768, 461}, {828, 498}, {709, 499}, {769, 535}},
     {{768, 638}, {829, 674}, {707, 674}, {768, 710}}},
    {{{253, 151}, {312, 186}, {192, 186}, {253, 221}},
     {{252, 312}, {312, 347}, {192, 347}, {252, 382}},
     {{252, 462}, {312, 499}, {192, 498}, {251, 534}},
     {{252, 638.5f}, {312, 674.5f}, {191, 674.5f}, {251, 709.5f}}}};
// The centres of two halves, each 512 wide: 512 + 256 = 768 and 0 + 256 = 256.
const PxPoint PlagueContinuesCentres[SideCount] = {{768, 384}, {256, 384}};
const PxPoint MessageCentres[SideCount] = {{768, 402.5f}, {256, 402.5f}};
const PxRect MessageTextRects[SideCount] = {{512, 417.5f, 512, 36}, {0, 414.5f, 512, 36}};
const PxPoint MessageCentresSecondSet[SideCount] = {{763.5f, 402.5f}, {250.5f, 402.5f}};
const PxPoint MessageCentresThirdSet[SideCount] = {{699.5f, 413.5f}, {323.5f, 413.5f}};
const PxPoint FinalSpinMessageCentre = {508.5f, 258.5f};
const PxRect MessageLowerRects1[SideCount] = {{455, 483.5f, 512, 36}, {79, 483.5f, 512, 36}};
const PxRect MessageLowerRects2[SideCount] = {{455, 591.5f, 512, 36}, {79, 591.5f, 512, 36}};
// The index here is a line of text, upper then lower, not a side.
const PxRect FinalSpinTextRects[2] = {{264, 327, 512, 36}, {264, 436, 512, 36}};

const PxRect WarningKeepRect = {339, 366, 144, 34};
const PxRect WarningChangeRect = {573, 366, 82, 34};
// The hover points lie near the middle of the click rectangles, so a moved button needs both
// changed.
const PxPoint WarningKeepHover = {411.5f, 386};
const PxPoint WarningChangeHover = {613.5f, 386};
const PxPoint WarningCentre = {512, 291};

// The order runs from a rout to total victory, and an index picks the picture, so new entries must
// not shift the old ones.
const char* const ResultImageNames[5] = {
    "Trumbel/Gfx/BonusRound/ArmyRoutedAwardScreen.png", "Trumbel/Gfx/BonusRound/ArmyDefeated.png",
    "Trumbel/Gfx/BonusRound/ArmyVictorious.png", "Trumbel/Gfx/BonusRound/TotalVictoryMoreSpins.png",
    "Trumbel/Gfx/BonusRound/TotalVictoryOnFinalSpinAndForReels.png"};

namespace {
const char* const FigureFolder = "Trumbel/Gfx/BonusRound/BonusCharacters150x217/";
// Keeps an index inside the four-entry name tables: -2 becomes 0 and 7 becomes 3.
int Clamp4(int i) {
    return i < 0 ? 0 : (i > 3 ? 3 : i);
}
const char* Word(int side) {
    // Any side other than 0 counts as Red, so no value can read past the two words.
    return SideWords[side == 0 ? 0 : 1];
}
} // namespace

// Side 1 with leader 2 gives RedIsis.png in the figure folder. An out-of-range leader yields the
// nearest valid one instead of failing.
std::string LeaderImage(int side, int leader) {
    return std::string(FigureFolder) + Word(side) + LeaderNames[Clamp4(leader)] + ".png";
}

std::string LitLeaderImage(int side, int leader) {
    return std::string(FigureFolder) + "LeadersLit/" + Word(side) + LeaderNames[Clamp4(leader)] + ".png";
}

std::string UnitImage(int side, int unitType, UnitPicture kind) {
    // A kind other than plagued or shielded uses the plain folder. Side 0, type 3, shielded gives
    // UnitsShielded/BlueSkeleton.png.
    const char* sub =
        kind == UnitPicturePlagued ? "UnitsPlagued/" : (kind == UnitPictureShielded ? "UnitsShielded/" : "");
    // The conversion to std::string must come first, because two plain character pointers cannot
    // be joined with +.
    return std::string(FigureFolder) + sub + Word(side) + UnitNames[Clamp4(unitType)] + ".png";
}

// Selected by position, so the order must stay in step with the indexes used to pick a picture.
const char* const BattleImages[BattleImageCount] = {"Trumbel/Gfx/BonusRound/ArmyPlagued.png",
                                                    "Trumbel/Gfx/BonusRound/ArmyProtected.png",
                                                    "Trumbel/Gfx/BonusRound/Attack.png",
                                                    "Trumbel/Gfx/BonusRound/BattleRoundFinished.png",
                                                    "Trumbel/Gfx/BonusRound/BonusStartPopupAttacker.png",
                                                    "Trumbel/Gfx/BonusRound/MainBonusOverlay.png",
                                                    "Trumbel/Gfx/BonusRound/Miss.png",
                                                    "Trumbel/Gfx/BonusRound/PlagueContinues.png",
                                                    "Trumbel/Gfx/MeterFillBar.png"};

} // namespace VideoSlotTrumbelTables
