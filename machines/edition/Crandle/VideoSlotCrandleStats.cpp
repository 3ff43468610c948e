// VideoSlotCrandle: the 160-byte statistics record of game 262 (the head, the bombing-bonus and
// bomb-factory blocks, the five progressive level counters), its sessions, merge and page.
#include "machines/edition/Crandle/VideoSlotCrandle.h"

#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"

#include <cinttypes>
#include <cstdio>

namespace T = VideoSlotCrandleTables;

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

void PutI64(uint8_t* at, int64_t value) {
    const uint64_t v = static_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        at[i] = static_cast<uint8_t>(v >> (8 * i));
}

// One bonus block (rounds at +0, largest at +8, total at +16): a round that won `amount`.
void AddRound(uint8_t* block, int64_t amount) {
    PutI32(block, static_cast<int32_t>(static_cast<uint32_t>(GetI32(block)) + 1u));
    PutI64(block + 16, static_cast<int64_t>(static_cast<uint64_t>(GetI64(block + 16)) + static_cast<uint64_t>(amount)));
    if (amount > GetI64(block + 8)) PutI64(block + 8, amount);
}

std::string Row(const char* format, int64_t value) {
    char text[128];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

void AddBlockRows(const uint8_t* block, StatsPageLines* lines, const StatsColour& colour, const char* rounds,
                  const char* average, const char* largest, const char* total) {
    const int32_t count = GetI32(block);
    const int64_t sum = GetI64(block + 16);
    lines->Add(" ", colour);
    lines->Add(std::string(rounds) + ":\t" + std::to_string(count), colour);
    lines->Add(std::string(average) + ":\t" + (count < 1 ? std::string("0") : Row("%" PRId64, sum / count)), colour);
    lines->Add(std::string(largest) + ":\t" + Row("%" PRId64, GetI64(block + 8)), colour);
    lines->Add(std::string(total) + ":\t" + Row("%" PRId64, sum), colour);
}

} // namespace

void VideoSlotCrandle::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, true);
}

void VideoSlotCrandle::EndStatsSession(bool) {
    if (sessionStats_) {
        const SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
        storedSpins_ = static_cast<int32_t>(static_cast<uint32_t>(storedSpins_) + static_cast<uint32_t>(head.bets));
        storedCreditsWon_ =
            static_cast<int64_t>(static_cast<uint64_t>(storedCreditsWon_) + static_cast<uint64_t>(head.creditsWon));
    }
    SaveStats();
}

void VideoSlotCrandle::SaveStats() {
    // The engine's ending writes the requested denomination at 64 and the counters at 80 and 84,
    // reads the stored record, merges it with MergeStats and writes it back.
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void VideoSlotCrandle::RecordBombingBonusStats() {
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    AddRound(sessionStats_.get() + T::BombingBlockOffset, extraFeatureTotal_);
    ShowSessionStats();
}

void VideoSlotCrandle::RecordFactoryStats() {
    if (sessionStats_ && sessionStatsSize_ >= StatsRecordSize) {
        AddRound(sessionStats_.get() + T::FactoryBlockOffset, bonusGameTotal_);
        ShowSessionStats();
    }
    if (levelWon_[3]) AwardAchievement(22);
    if (levelWon_[4]) AwardAchievement(23);
    if (bonusGameTotal_ >= T::FactoryBigWinCredits) AwardAchievement(24);
}

void VideoSlotCrandle::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    // The head and the two bonus blocks at 88 and 112 merge as every two-feature record's do.
    MergeTwoFeatureStats(stored, session);
    auto* to = static_cast<uint8_t*>(stored);
    const auto* from = static_cast<const uint8_t*>(session);
    for (int level = 0; level < T::FactoryLevels; ++level) {
        uint8_t* at = to + T::LevelWinsOffset + 4 * level;
        PutI32(at, static_cast<int32_t>(static_cast<uint32_t>(GetI32(at)) +
                                        static_cast<uint32_t>(GetI32(from + T::LevelWinsOffset + 4 * level))));
    }
}

void VideoSlotCrandle::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    if (!record || !lines) return;
    const auto* bytes = static_cast<const uint8_t*>(record);
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(bytes);
    AppendSlotStatsLines(&head, lines, r, g, b, a);
    const StatsColour colour{r, g, b, a};
    AddBlockRows(bytes + T::FactoryBlockOffset, lines, colour, "Bomb Factory Rounds", "Average Bomb Factory Win",
                 "Largest Bomb Factory Win", "Total Bomb Factory Winnings");
    AddBlockRows(bytes + T::BombingBlockOffset, lines, colour, "Bombing Bonus Rounds", "Average Bombing Bonus Win",
                 "Largest Bombing Bonus Win", "Total Bombing Bonus Winnings");
    lines->Add(" ", colour);
    lines->Add("Progressive Wins", colour);
    for (int level = 0; level < T::FactoryLevels; ++level)
        lines->Add("Level " + std::to_string(level + 1) + ":\t" +
                       std::to_string(GetI32(bytes + T::LevelWinsOffset + 4 * level)),
                   colour);
}
