#pragma once
// The 24-byte block a slot machine keeps per bonus kind (free spins, a bonus game, an in-game
// bonus), following the 88-byte head. The video and honeycomb machines store the largest round
// win before the total; the mechanical machines store the total first.
#include <cstddef>
#include <cstdint>

enum class FeatureBlockLayout {
    Video,      // rounds, reserved, largest, total
    Mechanical, // rounds, reserved, total, largest
};

struct FeatureStatsRecord {
    static constexpr size_t Size = 24;
    // Where the first block starts; further blocks follow every Size bytes.
    static constexpr size_t FirstOffset = 88;

    int32_t rounds = 0;
    int64_t largestWin = 0; // credits
    int64_t totalWon = 0;   // credits

    // Offsets inside the block.
    static constexpr size_t OffsetRounds = 0;
    static size_t OffsetLargest(FeatureBlockLayout layout) { return layout == FeatureBlockLayout::Video ? 8 : 16; }
    static size_t OffsetTotal(FeatureBlockLayout layout) { return layout == FeatureBlockLayout::Video ? 16 : 8; }

    // Reads / writes the 24 bytes at `block` (the reserved word is written as zero).
    static FeatureStatsRecord FromBytes(const void* block, FeatureBlockLayout layout);
    void ToBytes(void* block, FeatureBlockLayout layout) const;
};
