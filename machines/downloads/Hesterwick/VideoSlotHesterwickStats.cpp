// VideoSlotHesterwick: the 120-byte statistics record. The engine keeps the session
// (OpenStatsSession, EndStatsSessionWithMerge with the machine's merge) and restores the
// denomination (LoadStoredStats); the machine adds its bonus rounds and blackouts and prints its page.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "engine/VarnixUtilities.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"

#include <cstring>

namespace T = VideoSlotHesterwickTables;

namespace {

int32_t ReadI32(const uint8_t* at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(v);
}

void WriteI32(uint8_t* at, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(v >> (8 * i));
}

} // namespace

void VideoSlotHesterwick::BeginStatsSession() {
    if (luckyNumbersPending_) StartNewCard();
    OpenStatsSession(StatsRecordSize, false);
}

void VideoSlotHesterwick::EndStatsSession(bool) {
    SaveStatsSession();
}

void VideoSlotHesterwick::SaveStatsSession() {
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void VideoSlotHesterwick::RecordBingoRound(int64_t win, int linesCompleted) {
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    RecordFeatureRound(BonusBlockOffset, win);
    if (linesCompleted >= T::CardLineCount) {
        uint8_t* at = sessionStats_.get() + BlackoutsOffset;
        WriteI32(at, static_cast<int32_t>(static_cast<uint32_t>(ReadI32(at)) + 1u));
    }
    ShowSessionStats();
}

void VideoSlotHesterwick::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    // The head and the bonus block at 88 merge as every one-feature record's do.
    MergeOneFeatureStats(stored, session);
    auto* to = static_cast<uint8_t*>(stored) + BlackoutsOffset;
    const auto* from = static_cast<const uint8_t*>(session) + BlackoutsOffset;
    WriteI32(to, static_cast<int32_t>(static_cast<uint32_t>(ReadI32(to)) + static_cast<uint32_t>(ReadI32(from))));
    // Bytes 116..119 are never written: they stay as stored.
}

void VideoSlotHesterwick::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b,
                                         float a) {
    if (!record || !lines) return;
    BuildBonusStatsPage(record, lines, r, g, b, a);
    const StatsColour colour{r, g, b, a};
    lines->Add(" ", colour);
    lines->Add("Number of Blackouts:\t" +
                   std::to_string(ReadI32(static_cast<const uint8_t*>(record) + BlackoutsOffset)),
               colour);
}
