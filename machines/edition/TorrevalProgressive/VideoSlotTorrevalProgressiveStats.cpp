// VideoSlotTorrevalProgressive: the 128-byte statistics record of game 278 (the head, the temple
// bonus block and the four progressive-hit counters), its sessions, merge and page.
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"

#include "engine/ByteRecordReader.h"
#include "engine/ByteRecordWriter.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace T = VideoSlotTorrevalProgressiveTables;

namespace {

// The four progressive-hit counters at offset 112, in kind order.
struct ProgressiveHits {
    uint32_t counts[T::JackpotKinds] = {};
};

ProgressiveHits ReadHits(const uint8_t* record) {
    ProgressiveHits hits;
    ByteRecordReader in(record + VideoSlotTorrevalProgressive::OffsetProgressiveHits, 4 * T::JackpotKinds);
    for (uint32_t& count : hits.counts)
        in.U32(count);
    return hits;
}

void WriteHits(uint8_t* record, const ProgressiveHits& hits) {
    ByteRecordWriter out;
    for (uint32_t count : hits.counts)
        out.U32(count);
    std::memcpy(record + VideoSlotTorrevalProgressive::OffsetProgressiveHits, out.Data().data(), out.Size());
}

std::string Row(const char* format, int64_t value) {
    char text[128];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

} // namespace

void VideoSlotTorrevalProgressive::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, true);
    warningArmed_ = true;
}

void VideoSlotTorrevalProgressive::EndStatsSession(bool) {
    AddSessionToStoredTotals();
    SaveStatsSession();
}

void VideoSlotTorrevalProgressive::SaveStatsSession() {
    // The engine's ending writes the requested denomination at 64 and the counters at 80 and 84,
    // reads the stored record, merges the session into it and writes it back.
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void VideoSlotTorrevalProgressive::CountProgressiveHit(int kind) {
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize || kind < 0 || kind >= T::JackpotKinds) return;
    ProgressiveHits hits = ReadHits(sessionStats_.get());
    ++hits.counts[kind];
    WriteHits(sessionStats_.get(), hits);
}

void VideoSlotTorrevalProgressive::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    // The head and the temple bonus block at 88 merge as every one-feature record's do.
    MergeOneFeatureStats(stored, session);
    auto* to = static_cast<uint8_t*>(stored);
    ProgressiveHits hits = ReadHits(to);
    const ProgressiveHits added = ReadHits(static_cast<const uint8_t*>(session));
    for (int kind = 0; kind < T::JackpotKinds; ++kind)
        hits.counts[kind] += added.counts[kind]; // a full counter wraps
    WriteHits(to, hits);
}

void VideoSlotTorrevalProgressive::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b,
                                                  float a) {
    if (!record || !lines) return;
    const auto* bytes = static_cast<const uint8_t*>(record);
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(bytes);
    AppendSlotStatsLines(&head, lines, r, g, b, a);
    const StatsColour colour{r, g, b, a};
    // The temple bonus block (rounds, a reserved word, largest, total), then the four hit counters.
    ByteRecordReader in(bytes + OffsetBonusBlock, StatsRecordSize - OffsetBonusBlock);
    int32_t rounds = 0;
    int64_t largest = 0;
    int64_t total = 0;
    int32_t hits[T::JackpotKinds] = {};
    in.I32(rounds);
    in.Skip(4);
    in.I64(largest);
    in.I64(total);
    for (int32_t& count : hits)
        in.I32(count);
    lines->Add(" ", colour);
    lines->Add("Bonus Rounds:\t" + std::to_string(rounds), colour);
    lines->Add("Bonus Win:\t" + (rounds < 1 ? std::string("0") : Row("%" PRId64, total / rounds)), colour);
    lines->Add("Largest Bonus Win:\t" + Row("%" PRId64, largest), colour);
    lines->Add("Total Bonus Winnings:\t" + Row("%" PRId64, total), colour);
    lines->Add(" ", colour);
    for (int kind = 0; kind < T::JackpotKinds; ++kind)
        lines->Add(std::string(T::JackpotNames[kind]) + " Progressives Hit:\t" + std::to_string(hits[kind]), colour);
}
