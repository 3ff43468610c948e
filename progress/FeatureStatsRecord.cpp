/*
 * Converts one feature block between raw bytes and typed counters; both directions branch on the
 * layout in the same way, so the counters survive a round trip only when the same layout is passed
 * twice.
 */
#include "progress/FeatureStatsRecord.h"

#include "engine/ByteRecordReader.h"
#include "engine/ByteRecordWriter.h"

#include <cstring>

FeatureStatsRecord FeatureStatsRecord::FromBytes(const void* block, FeatureBlockLayout layout) {
    FeatureStatsRecord r;
    ByteRecordReader in(block, Size);
    in.I32(r.rounds);
    in.Skip(4);
    if (layout == FeatureBlockLayout::Video) {
        in.I64(r.largestWin);
        in.I64(r.totalWon);
    } else {
        in.I64(r.totalWon);
        in.I64(r.largestWin);
    }
    return r;
}

void FeatureStatsRecord::ToBytes(void* block, FeatureBlockLayout layout) const {
    ByteRecordWriter out;
    out.I32(rounds);
    out.Zeros(4);
    if (layout == FeatureBlockLayout::Video) {
        out.I64(largestWin);
        out.I64(totalWon);
    } else {
        out.I64(totalWon);
        out.I64(largestWin);
    }
    // The fields must add up to Size, 4 + 4 + 8 + 8 = 24, or this copy would overrun the writer's
    // data.
    std::memcpy(block, out.Data().data(), Size);
}
