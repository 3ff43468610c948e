/*
 * Turns one variant's block of the video poker record into text rows for the statistics page. A
 * game id is mapped to a variant index, the index picks the block, FromRecord decodes it, and
 * BuildVideoPokerStatsPage writes each figure as a label and a value split by a tab.
 */
#include "progress/StatsVideoPokerPage.h"

#include "engine/ByteRecordReader.h"
#include "engine/VarnixUtilities.h"
#include "progress/StatsPageBuilders.h"

#include <cstdio>

namespace {

// The position in this table is also the block number in the record, so reordering it would show
// one game's figures under another.
constexpr int VariantGameIds[VideoPokerVariantStats::VariantCount] = {98, 99, 100, 101, 102, 299};

} // namespace

VideoPokerVariantStats VideoPokerVariantStats::FromRecord(const void* record, int variant) {
    VideoPokerVariantStats s;
    if (!record || variant < 0 || variant >= VariantCount) return s;
    // Variant 2 starts at byte 80. The record's length is not known here, so the caller must
    // supply all 240 bytes.
    const auto* bytes = static_cast<const uint8_t*>(record) + static_cast<size_t>(variant) * BlockSize;
    ByteRecordReader reader(bytes, BlockSize);
    int32_t reserved = 0;
    reader.I32(s.handsPlayed);
    reader.I32(s.winningHands);
    reader.I32(s.losingHands);
    // Read only to step over bytes 12 to 15, so that the next read starts at offset 16.
    reader.I32(reserved);
    reader.I64(s.totalBet);
    reader.I64(s.wonOrLost);
    reader.U32(s.secondsPlayed);
    return s;
}

int VideoPokerVariantOfGame(int gameId) {
    for (int i = 0; i < VideoPokerVariantStats::VariantCount; ++i)
        if (VariantGameIds[i] == gameId) return i;
    return -1;
}

bool IsVideoPokerVariantGame(int gameId) {
    return VideoPokerVariantOfGame(gameId) >= 0;
}

void BuildVideoPokerStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a,
                              int variant) {
    if (!record || !lines || variant < 0 || variant >= VideoPokerVariantStats::VariantCount) return;
    const VideoPokerVariantStats s = VideoPokerVariantStats::FromRecord(record, variant);
    const StatsColour colour{r, g, b, a};
    char text[128];

    std::snprintf(text, sizeof text, "Hands Played:\t%d", s.handsPlayed);
    lines->Add(text, colour);
    std::snprintf(text, sizeof text, "Winning Hands:\t%d", s.winningHands);
    lines->Add(text, colour);
    std::snprintf(text, sizeof text, "Losing Hands:\t%d", s.losingHands);
    lines->Add(text, colour);
    lines->Add(" ", colour);
    lines->Add("Total Amount Bet:\t" + FormatMoney64(s.totalBet, MoneyFormatCents), colour);
    const std::string wonText = "Total Amount Won/Lost:\t" + FormatMoney64(s.wonOrLost, MoneyFormatCents);
    if (s.wonOrLost > 0)
        lines->AddWithValueColour(wonText, colour, StatsColourGreen);
    else if (s.wonOrLost < 0)
        lines->AddWithValueColour(wonText, colour, StatsColourRed);
    else
        lines->Add(wonText, colour);
    // A bet of 2000 cents with a result of -500 gives (2000 - 500) / 2000, printed as 75.00%.
    if (s.totalBet > 0) {
        // In doubles: a damaged record's sums must not overflow.
        const double ret = (static_cast<double>(s.totalBet) + static_cast<double>(s.wonOrLost)) /
                           static_cast<double>(s.totalBet) * 100.0;
        std::snprintf(text, sizeof text, "%% Return on Bet\t%.2f%%", ret);
        lines->Add(text, colour);
    } else {
        // Nothing bet would mean dividing by zero, so a fixed text is used. It does not pass
        // through snprintf, hence the single percent sign.
        lines->Add("% Return on Bet\t100%", colour);
    }
    lines->Add(" ", colour);
    lines->Add("Time Played:\t" + FormatStatsTimePlayed(s.secondsPlayed), colour);
}
