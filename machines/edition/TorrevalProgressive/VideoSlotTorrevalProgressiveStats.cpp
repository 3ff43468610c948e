// VideoSlotTorrevalProgressive: the 128-byte statistics record of game 278 (the head, the temple
// bonus block and the four progressive-hit counters), its sessions, merge and page.
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"

#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"

#include <cinttypes>
#include <cstdio>

namespace T = VideoSlotTorrevalProgressiveTables;

namespace {

int32_t GetI32(const uint8_t* at) {
    return static_cast<int32_t>(static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                                static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24);
}

int64_t GetI64(const uint8_t* at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | at[i];
    return static_cast<int64_t>(v);
}

void PutI32(uint8_t* at, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(v >> (8 * i));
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
    if (sessionStats_) {
        const SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
        storedSpins_ = static_cast<int32_t>(static_cast<uint32_t>(storedSpins_) + static_cast<uint32_t>(head.bets));
        storedCreditsWon_ =
            static_cast<int64_t>(static_cast<uint64_t>(storedCreditsWon_) + static_cast<uint64_t>(head.creditsWon));
    }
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
    uint8_t* at = sessionStats_.get() + OffsetProgressiveHits + 4 * kind;
    PutI32(at, static_cast<int32_t>(static_cast<uint32_t>(GetI32(at)) + 1u));
}

void VideoSlotTorrevalProgressive::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    // The head and the temple bonus block at 88 merge as every one-feature record's do.
    MergeOneFeatureStats(stored, session);
    auto* to = static_cast<uint8_t*>(stored);
    const auto* from = static_cast<const uint8_t*>(session);
    for (int kind = 0; kind < T::JackpotKinds; ++kind) {
        uint8_t* at = to + OffsetProgressiveHits + 4 * kind;
        PutI32(at, static_cast<int32_t>(static_cast<uint32_t>(GetI32(at)) +
                                        static_cast<uint32_t>(GetI32(from + OffsetProgressiveHits + 4 * kind))));
    }
}

void VideoSlotTorrevalProgressive::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b,
                                                  float a) {
    if (!record || !lines) return;
    const auto* bytes = static_cast<const uint8_t*>(record);
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(bytes);
    AppendSlotStatsLines(&head, lines, r, g, b, a);
    const StatsColour colour{r, g, b, a};
    const uint8_t* block = bytes + OffsetBonusBlock;
    const int32_t rounds = GetI32(block);
    const int64_t total = GetI64(block + 16);
    lines->Add(" ", colour);
    lines->Add("Bonus Rounds:\t" + std::to_string(rounds), colour);
    lines->Add("Bonus Win:\t" + (rounds < 1 ? std::string("0") : Row("%" PRId64, total / rounds)), colour);
    lines->Add("Largest Bonus Win:\t" + Row("%" PRId64, GetI64(block + 8)), colour);
    lines->Add("Total Bonus Winnings:\t" + Row("%" PRId64, total), colour);
    lines->Add(" ", colour);
    for (int kind = 0; kind < T::JackpotKinds; ++kind)
        lines->Add(std::string(T::JackpotNames[kind]) + " Progressives Hit:\t" +
                       std::to_string(GetI32(bytes + OffsetProgressiveHits + 4 * kind)),
                   colour);
}
