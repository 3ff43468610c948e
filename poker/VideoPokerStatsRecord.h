#pragma once
// The statistics record of video poker: 240 bytes, little-endian, no header, six blocks of 40
// bytes (one per variant, in variant order). One file per player holds it, under the video poker
// game id, for the Real World only. This type is the typed view of the record; it is read and
// written field by field.
#include "poker/VideoPokerTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct VideoPokerStatsRecord {
    static constexpr size_t Size = 240;
    static constexpr size_t BlockSize = 40;

    // Byte offsets inside a block.
    static constexpr size_t OffsetHandsPlayed = 0;
    static constexpr size_t OffsetWinningHands = 4;
    static constexpr size_t OffsetLosingHands = 8;
    static constexpr size_t OffsetReserved1 = 12;
    static constexpr size_t OffsetTotalBet = 16;
    static constexpr size_t OffsetWonOrLost = 24;
    static constexpr size_t OffsetSecondsPlayed = 32;
    static constexpr size_t OffsetReserved2 = 36;

    struct Block {
        int32_t handsPlayed = 0;
        int32_t winningHands = 0; // hands that paid more than 0
        int32_t losingHands = 0;
        int32_t reserved1 = 0;
        int64_t totalBet = 0;  // cents
        int64_t wonOrLost = 0; // cents: pays minus bets
        uint32_t secondsPlayed = 0;
        int32_t reserved2 = 0;
    };

    Block blocks[VideoPokerVariantCount];

    static VideoPokerStatsRecord FromBytes(const void* image); // Size bytes
    void ToBytes(void* image) const;                           // Size bytes
    std::vector<uint8_t> ToBytes() const;

    // Adds a session into this record, block by block: the counts, the money and the seconds; the
    // reserved words stay as they are. Sums wrap rather than overflow.
    void Merge(const VideoPokerStatsRecord& session);

    // Whether the values could have been written by the game: counts and seconds never negative,
    // every hand either won or lost, reserved words 0, and money within what that many hands can
    // bet and win. An empty string when they could; otherwise what is wrong with them.
    std::string CheckPlausible() const;
};
