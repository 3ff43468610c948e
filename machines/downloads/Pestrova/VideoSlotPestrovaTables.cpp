/*
 * Holds the constant data of the machine's reels, pays and bowling bonus. The tables are indexed
 * by symbol, by world and reel, or by pins and layout, and Pins and AllBut fold into plain masks
 * at compile time. Row order ties the tables together: symbol rows follow the Symbol enum, and pin
 * bits and places follow pin number - 1. The header must come before the definitions, because its
 * extern declarations give these const arrays external linkage.
 */
#include "machines/downloads/Pestrova/VideoSlotPestrovaTables.h"

#include <initializer_list>

namespace VideoSlotPestrovaTables {

namespace {

// The mask of the pins numbered 1..10 as a bowler numbers them (1 at the front, 7..10 at the back).
constexpr uint16_t Pins(std::initializer_list<int> numbers) {
    uint16_t mask = 0;
    // Pin n takes bit n - 1, so Pins({6, 10}) is 0x020 | 0x200 = 0x220. A number below 1 would
    // make the shift count negative.
    for (int n : numbers)
        mask = static_cast<uint16_t>(mask | (1u << (n - 1)));
    return mask;
}
constexpr uint16_t AllPins = 0x3FF;
// With b left at 0 one pin stays up, and the test keeps that 0 out of Pins. AllBut(7, 10) takes
// 0x040 and 0x200 from 0x3FF and leaves 0x1BF, eight pins.
constexpr uint16_t AllBut(int a, int b = 0) {
    return static_cast<uint16_t>(AllPins & ~Pins({a}) & ~(b > 0 ? Pins({b}) : 0));
}

} // namespace

const char* const SymbolNames[SymbolCount] = {"Ball", "Beer", "Cherries", "Fries", "Seven", "Spare", "Strike", "Wild"};

// Spare and Strike have no folder of their own, so these paths cannot be built from SymbolNames.
const char* const SymbolImages[SymbolCount] = {
    "Ball/Ball.00.png", "Beer/Beer.00.png", "Cherries/Cherries.00.png", "Fries/Fries.00.png", "Seven/Seven.00.png",
    "Spare.59.png",     "Strike.59.png",    "Wild/Wild.00.png",
};

// The column is the count less one: three Strikes at 5 credits a line pay 20 x 5 = 100.
const int32_t PayTable[SymbolCount][5] = {
    {0, 2, 5, 20, 500},    // Ball
    {0, 2, 5, 20, 250},    // Beer
    {0, 2, 5, 10, 25},     // Cherries
    {0, 2, 5, 20, 100},    // Fries
    {0, 2, 5, 10, 50},     // Seven
    {0, 5, 20, 100, 2500}, // Spare
    {0, 5, 20, 100, 4000}, // Strike
    {0, 0, 0, 0, 4000},    // Wild
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1};

// The entries are Symbol values. In the first set each reel has one Wild, at stop 18; in the
// second reel 3 has three and the others two, so 2 x 2 x 3 x 2 x 2 = 48 stop combinations put five
// Wilds on a given line instead of one.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {6, 0, 4, 0, 3, 4, 1, 0, 2, 5, 1, 3, 1, 4, 1, 4, 0, 6, 7, 3, 0, 4, 3, 1, 0, 5, 4, 2, 0, 1, 3, 4,
         3, 2, 3, 1, 0, 2, 3, 4, 2, 3, 4, 2, 4, 1, 2, 1, 2, 0, 3, 2, 4, 2, 1, 2, 3, 4, 5, 1, 2, 6, 0, 2},
        {6, 0, 4, 5, 3, 4, 1, 0, 2, 5, 1, 3, 1, 4, 1, 4, 0, 4, 7, 3, 0, 6, 3, 1, 6, 3, 4, 2, 0, 1, 3, 4,
         3, 2, 3, 5, 0, 2, 3, 4, 2, 3, 4, 2, 4, 1, 2, 6, 2, 0, 3, 2, 4, 2, 5, 2, 3, 4, 5, 1, 2, 6, 0, 2},
        {6, 0, 4, 0, 3, 4, 1, 0, 2, 5, 1, 3, 1, 4, 1, 4, 0, 6, 7, 3, 0, 4, 3, 1, 0, 5, 4, 1, 0, 5, 3, 4,
         3, 5, 3, 1, 3, 6, 3, 4, 2, 3, 4, 2, 4, 1, 2, 6, 2, 0, 3, 2, 4, 2, 1, 2, 5, 4, 5, 1, 2, 6, 0, 2},
        {6, 0, 4, 0, 6, 4, 1, 0, 2, 5, 1, 3, 1, 4, 1, 4, 0, 6, 7, 3, 1, 4, 3, 1, 3, 5, 4, 2, 0, 1, 3, 4,
         3, 2, 3, 1, 3, 2, 3, 4, 2, 5, 4, 2, 4, 1, 2, 1, 2, 0, 5, 2, 4, 2, 1, 2, 3, 4, 5, 1, 2, 6, 0, 2},
        {6, 0, 4, 0, 3, 4, 1, 0, 4, 5, 1, 3, 1, 4, 1, 4, 0, 6, 7, 3, 5, 4, 3, 1, 0, 5, 4, 2, 3, 1, 3, 4,
         3, 2, 3, 1, 0, 2, 3, 4, 2, 3, 4, 2, 5, 1, 2, 1, 2, 0, 3, 2, 6, 2, 1, 2, 3, 4, 5, 1, 2, 6, 0, 2},
    },
    {
        {6, 0, 4, 0, 3, 4, 1, 0, 2, 5, 1, 3, 1, 4, 1, 4, 0, 6, 7, 3, 0, 4, 3, 1, 0, 5, 4, 2, 5, 1, 3, 4,
         3, 2, 3, 1, 0, 2, 3, 4, 6, 3, 4, 7, 4, 1, 2, 1, 2, 0, 3, 2, 4, 2, 1, 2, 3, 4, 5, 1, 2, 6, 0, 2},
        {6, 0, 4, 5, 3, 4, 1, 0, 2, 5, 1, 3, 1, 4, 1, 4, 0, 4, 7, 3, 0, 6, 3, 1, 6, 3, 4, 7, 0, 1, 3, 4,
         3, 2, 3, 5, 0, 2, 3, 4, 2, 3, 4, 2, 4, 1, 2, 6, 2, 0, 3, 2, 4, 2, 5, 2, 3, 4, 5, 1, 2, 6, 0, 2},
        {6, 0, 4, 0, 3, 4, 1, 0, 2, 5, 1, 3, 1, 7, 1, 4, 0, 6, 7, 3, 0, 4, 3, 1, 0, 5, 4, 1, 0, 5, 7, 4,
         3, 5, 3, 1, 3, 6, 3, 4, 2, 3, 4, 2, 4, 1, 2, 6, 2, 0, 3, 2, 4, 2, 1, 2, 5, 4, 5, 1, 2, 6, 0, 2},
        {6, 0, 4, 0, 6, 4, 1, 0, 2, 5, 1, 3, 1, 4, 1, 4, 0, 6, 7, 3, 1, 4, 3, 1, 3, 5, 4, 7, 0, 1, 3, 4,
         3, 2, 3, 1, 3, 2, 3, 4, 2, 5, 4, 2, 4, 1, 2, 1, 2, 0, 5, 2, 4, 2, 1, 2, 3, 4, 5, 1, 2, 6, 0, 2},
        {6, 0, 4, 0, 7, 4, 1, 0, 4, 5, 1, 3, 1, 4, 1, 4, 0, 6, 7, 3, 5, 4, 3, 1, 0, 5, 4, 2, 3, 1, 3, 4,
         3, 2, 3, 1, 0, 2, 3, 4, 2, 3, 4, 2, 5, 1, 2, 1, 2, 0, 3, 2, 6, 2, 1, 2, 3, 4, 5, 1, 2, 6, 0, 2},
    },
};

// Row n must have exactly n bits set in both columns. Rows without a second pattern repeat the
// first, so either layout can be read.
const uint16_t PinDownMasks[MaxPins + 1][2] = {
    {0, 0},
    {Pins({10}), Pins({10})},
    {Pins({6, 10}), Pins({6, 10})},
    {Pins({4, 7, 8}), Pins({4, 7, 8})},
    {Pins({2, 4, 7, 8}), Pins({2, 4, 7, 8})},
    {Pins({2, 3, 6, 9, 10}), Pins({2, 3, 6, 9, 10})},
    {Pins({1, 2, 3, 5, 8, 9}), Pins({3, 5, 6, 8, 9, 10})},
    {Pins({3, 5, 6, 7, 8, 9, 10}), Pins({1, 2, 3, 4, 5, 8, 9})},
    {AllBut(7, 10), AllBut(1, 3)},
    {AllBut(10), AllBut(9)},
    {AllPins, AllPins},
};

// Rows 6 to 9 differ by layout, as in PinDownMasks, so both tables need the same layout index.
const int32_t BallTargetPixels[MaxPins + 1][2] = {
    {167, 167}, {134, 134}, {123, 123}, {-122, -122}, {-114, -114}, {104, 104},
    {13, 79},   {98, 14},   {32, -97},  {33, -35},    {50, 50},
};

const float PinPositions[PinCount][2] = {
    {181.0f, 463.0f}, {157.0f, 406.0f}, {207.0f, 406.0f}, {134.0f, 348.0f}, {181.0f, 348.0f},
    {228.0f, 348.0f}, {113.0f, 288.0f}, {157.0f, 288.0f}, {204.0f, 288.0f}, {247.0f, 288.0f},
};

// The last centre is 85.5 pixels from the ninth, the others 67 to 71 apart, so no fixed pitch
// gives these values.
const float ScoreCellCentres[FrameCount][2] = {
    {98.5f, 168.5f},  {165.5f, 168.5f}, {233.5f, 168.5f}, {302.5f, 168.5f}, {371.5f, 168.5f},
    {440.5f, 168.5f}, {510.5f, 168.5f}, {580.5f, 168.5f}, {651.5f, 168.5f}, {737.0f, 168.5f},
};

} // namespace VideoSlotPestrovaTables
