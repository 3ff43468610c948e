/*
 * Converts the statistics between their 240-byte image and typed blocks, adds a session to them
 * and checks whether the numbers fit together. Reading accepts whatever values the bytes hold, so
 * a caller that doubts them has to call CheckPlausible afterwards.
 */
#include "poker/VideoPokerStatsRecord.h"

#include "engine/ByteRecordReader.h"
#include "engine/ByteRecordWriter.h"
#include "poker/VideoPokerPayTables.h"

#include <cstring>

namespace {

// Adds as unsigned because signed overflow is undefined in C++. The largest int32_t plus 1 comes
// out as the smallest.
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int64_t WrapAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

// The most one hand can bet and win, in cents.
constexpr int64_t LargestBetCents = 5 * 100;
// 8000 credits at 100 cents each: 800000 cents.
constexpr int64_t LargestPayCents = VideoPokerLargestPay * 100;

} // namespace

VideoPokerStatsRecord VideoPokerStatsRecord::FromBytes(const void* image) {
    VideoPokerStatsRecord record;
    ByteRecordReader r(image, Size);
    // The read order is the layout: six 4-byte and two 8-byte fields make 40 bytes a block. It
    // must stay the same as in ToBytes and agree with the offsets.
    for (Block& b : record.blocks) {
        r.I32(b.handsPlayed);
        r.I32(b.winningHands);
        r.I32(b.losingHands);
        r.I32(b.reserved1);
        r.I64(b.totalBet);
        r.I64(b.wonOrLost);
        r.U32(b.secondsPlayed);
        r.I32(b.reserved2);
    }
    return record;
}

void VideoPokerStatsRecord::ToBytes(void* image) const {
    const std::vector<uint8_t> bytes = ToBytes();
    // The caller's buffer must have room for all 240 bytes.
    std::memcpy(image, bytes.data(), Size);
}

std::vector<uint8_t> VideoPokerStatsRecord::ToBytes() const {
    ByteRecordWriter w;
    for (const Block& b : blocks) {
        w.I32(b.handsPlayed);
        w.I32(b.winningHands);
        w.I32(b.losingHands);
        w.I32(b.reserved1);
        w.I64(b.totalBet);
        w.I64(b.wonOrLost);
        w.U32(b.secondsPlayed);
        w.I32(b.reserved2);
    }
    return w.Data();
}

void VideoPokerStatsRecord::Merge(const VideoPokerStatsRecord& session) {
    for (int v = 0; v < VideoPokerVariantCount; ++v) {
        Block& s = blocks[v];
        const Block& n = session.blocks[v];
        s.handsPlayed = WrapAdd(s.handsPlayed, n.handsPlayed);
        s.winningHands = WrapAdd(s.winningHands, n.winningHands);
        s.losingHands = WrapAdd(s.losingHands, n.losingHands);
        s.totalBet = WrapAdd(s.totalBet, n.totalBet);
        s.wonOrLost = WrapAdd(s.wonOrLost, n.wonOrLost);
        // Unsigned, so plain addition already wraps.
        s.secondsPlayed += n.secondsPlayed;
    }
}

std::string VideoPokerStatsRecord::CheckPlausible() const {
    for (int v = 0; v < VideoPokerVariantCount; ++v) {
        const Block& b = blocks[v];
        const std::string where = std::string(VideoPokerVariantName(v)) + ": ";
        // The first mismatch ends the check, and the later tests rely on these counts not being
        // negative.
        if (b.handsPlayed < 0 || b.winningHands < 0 || b.losingHands < 0) return where + "a negative number of hands";
        // Widened to 64 bits so that two large counts cannot overflow the sum.
        if (static_cast<int64_t>(b.winningHands) + b.losingHands != b.handsPlayed)
            return where + "winning and losing hands do not add up to the hands played";
        if (b.reserved1 != 0 || b.reserved2 != 0) return where + "the reserved words are not 0";
        // Ten hands can bet at most 500 * 10 = 5000 cents; with no hands played the bet must be 0.
        if (b.totalBet < 0 || b.totalBet > LargestBetCents * b.handsPlayed)
            return where + "more money bet than the hands could bet";
        // A loss cannot exceed the money bet. Ten hands with 5000 cents bet may stand between
        // -5000 and 8000000.
        if (b.wonOrLost < -b.totalBet || b.wonOrLost > LargestPayCents * b.handsPlayed)
            return where + "more money won or lost than the hands could";
    }
    return std::string();
}
