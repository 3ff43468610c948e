#pragma once
// The 88-byte common head of every slot machine's statistics record. Records travel between the
// machines, the statistics store and the statistics pages as little-endian byte images; this type
// is the typed view of the head, read and written field by field.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SlotStatsRecord {
    static constexpr size_t Size = 88;

    // Byte offsets of the fields inside the image.
    static constexpr size_t OffsetBets = 0;
    static constexpr size_t OffsetLargestWin = 8;
    static constexpr size_t OffsetMoneyBet = 16;
    static constexpr size_t OffsetMoneyWon = 24;
    static constexpr size_t OffsetWinningSpins = 32;
    static constexpr size_t OffsetLosingSpins = 36;
    static constexpr size_t OffsetLongestWinStreak = 40;
    static constexpr size_t OffsetLongestLossStreak = 44;
    static constexpr size_t OffsetLowWins = 48;
    static constexpr size_t OffsetHighWins = 52;
    static constexpr size_t OffsetJackpotWins = 56;
    static constexpr size_t OffsetSecondsPlayed = 60;
    static constexpr size_t OffsetDenominationIndex = 64;
    static constexpr size_t OffsetCreditsWon = 72;
    static constexpr size_t OffsetProgressCounter = 80;
    static constexpr size_t OffsetProgressFlag = 84;

    // Number of entries of the denomination table the index at offset 64 selects from.
    static constexpr int DenominationCount = 12;

    int32_t bets = 0;       // spins that took a bet
    int64_t largestWin = 0; // credits of the denomination played
    int64_t moneyBet = 0;   // cents
    int64_t moneyWon = 0;   // cents
    int32_t winningSpins = 0;
    int32_t losingSpins = 0;
    int32_t longestWinStreak = 0;
    int32_t longestLossStreak = 0;
    int32_t lowWins = 0;
    int32_t highWins = 0;
    int32_t jackpotWins = 0;
    uint32_t secondsPlayed = 0;
    int32_t denominationIndex = 0; // as stored; see ValidDenominationIndex before using it
    int64_t creditsWon = 0;
    int32_t progressCounter = 0; // the machine's own achievement progress
    uint8_t progressFlag = 0;

    // Reads the head from the first 88 bytes of an image.
    static SlotStatsRecord FromBytes(const void* image);
    // Writes the head into the first 88 bytes of an image; the reserved bytes become zero.
    void ToBytes(void* image) const;
    std::vector<uint8_t> ToBytes() const;

    // The stored index when it selects a denomination, else 0: a damaged file must never pick an
    // entry outside the table.
    int ValidDenominationIndex() const;
    static int ValidDenominationIndex(int32_t raw);
};
