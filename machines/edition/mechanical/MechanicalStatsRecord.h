#pragma once
// The 112-byte statistics record that the mechanical machines Dravennik (280), Orvennes (281),
// Plimsover (282) and Dunmorrow (285) keep per player, game and money world: the common 88-byte
// head, then one bonus block in the mechanical order (the total before the largest win, unlike the
// video machines' blocks):
//    88 int32 bonus rounds      92 4 bytes unused (zero)
//    96 int64 total bonus winnings (credits)   104 int64 largest bonus win (credits)
// Offset 80 holds the machine's bonus-round counter and 84 its record flag (the head's progress
// fields); 64 the denomination index the machine starts with next time.
//
// The statistics store reads and writes it as a raw little-endian image; this is its typed view,
// read and written field by field. Its merge and page are the engine's MergeMechanicalBonusStats
// and BuildMechanicalBonusStatsPage (progress/), which the statistics layout table names for
// these four game ids.
#include "progress/SlotStatsRecord.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct MechanicalStatsRecord {
    static constexpr size_t Size = 112;
    static constexpr size_t OffsetBonusRounds = 88;
    static constexpr size_t OffsetTotalBonusWinnings = 96;
    static constexpr size_t OffsetLargestBonusWin = 104;

    SlotStatsRecord head;
    int32_t bonusRounds = 0;
    int64_t totalBonusWinnings = 0; // credits
    int64_t largestBonusWin = 0;    // credits

    // Reads the first 112 bytes of an image.
    static MechanicalStatsRecord FromBytes(const void* image);
    // Writes 112 bytes; the unused bytes become zero.
    void ToBytes(void* image) const;
    std::vector<uint8_t> ToBytes() const;
};
