#pragma once
// The statistics page of one video poker variant. Video poker keeps one 240-byte record for all
// six variants (98 to 102 and 299, in that order), six 40-byte blocks:
//   0 int32 hands played   4 int32 winning hands   8 int32 losing hands   12 reserved
//   16 int64 total amount bet, cents   24 int64 total amount won or lost, cents (negative when
//   losing)   32 uint32 seconds played   36 reserved
// Merging a session into the stored record is the table rule of the video poker id
// (MergeStatsForGame with GameIdVideoPoker).
#include "progress/StatsPageLines.h"

#include <cstdint>

struct VideoPokerVariantStats {
    static constexpr int RecordSize = 240;
    static constexpr int BlockSize = 40;
    static constexpr int VariantCount = 6;

    int32_t handsPlayed = 0;
    int32_t winningHands = 0;
    int32_t losingHands = 0;
    int64_t totalBet = 0;
    int64_t wonOrLost = 0;
    uint32_t secondsPlayed = 0;

    // The block of variant 0..5 of a 240-byte record; zeros for a variant outside 0..5.
    static VideoPokerVariantStats FromRecord(const void* record, int variant);
};

// The variant index 0..5 of a video poker game id of the statistics screen (98..102, 299); -1
// for any other id.
int VideoPokerVariantOfGame(int gameId);
bool IsVideoPokerVariantGame(int gameId);

// Appends the rows of one variant's block in the given colour: hands played, winning and losing
// hands, the amount bet, the amount won or lost (its value green above 0, red below), the return
// on bet and the time played. A variant outside 0..5 prints nothing.
void BuildVideoPokerStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a,
                              int variant);
