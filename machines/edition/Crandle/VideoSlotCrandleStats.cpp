// VideoSlotCrandle: the 160-byte statistics record of game 262 (the head, the bombing-bonus and
// bomb-factory blocks, the five progressive level counters), its sessions, merge and page.
#include "machines/edition/Crandle/VideoSlotCrandle.h"

#include "engine/ByteRecordReader.h"
#include "engine/ByteRecordWriter.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace T = VideoSlotCrandleTables;

namespace {

// One bonus block: rounds (int32), 4 reserved bytes, largest win (int64), total won (int64).
struct BonusBlock {
    // Four bytes of rounds, four reserved and two eight-byte amounts. The offsets in the tables
    // build on this: 88 + 24 = 112 for the factory block and 112 + 24 = 136 for the level
    // counters.
    static constexpr size_t Size = 24;
    int32_t rounds = 0;
    // Carried through Read and Write unchanged, so updating a block preserves whatever these bytes
    // hold.
    uint8_t reserved[4] = {};
    int64_t largest = 0;
    int64_t total = 0;

    static BonusBlock Read(const uint8_t* at) {
        BonusBlock b;
        ByteRecordReader in(at, Size);
        in.I32(b.rounds);
        in.Bytes(b.reserved, sizeof b.reserved);
        in.I64(b.largest);
        in.I64(b.total);
        return b;
    }
    void Write(uint8_t* at) const {
        ByteRecordWriter out;
        out.I32(rounds);
        out.Bytes(reserved, sizeof reserved);
        out.I64(largest);
        out.I64(total);
        std::memcpy(at, out.Data().data(), Size);
    }
};

// The five progressive level counters (int32 each, levels 1..5).
using LevelCounters = std::array<int32_t, T::FactoryLevels>;

// Reads the 20 bytes at 136 to 155, which end inside the 160-byte record. Callers must pass a
// pointer to the start of a whole record, not to the counters.
LevelCounters ReadLevelCounters(const uint8_t* record) {
    LevelCounters counters{};
    ByteRecordReader in(record + T::LevelWinsOffset, sizeof(int32_t) * T::FactoryLevels);
    for (int32_t& count : counters)
        in.I32(count);
    return counters;
}

void WriteLevelCounters(uint8_t* record, const LevelCounters& counters) {
    ByteRecordWriter out;
    for (int32_t count : counters)
        out.I32(count);
    std::memcpy(record + T::LevelWinsOffset, out.Data().data(), out.Size());
}

// A round that won `amount` into one bonus block.
void AddRound(uint8_t* at, int64_t amount) {
    BonusBlock block = BonusBlock::Read(at);
    // The sums are done unsigned so that an overflow wraps instead of being undefined. A block of
    // 2 rounds, total 300 and largest 200 that gets a win of 250 becomes 3 rounds, total 550 and
    // largest 250. A win of 0 still counts as a round.
    block.rounds = static_cast<int32_t>(static_cast<uint32_t>(block.rounds) + 1u);
    block.total = static_cast<int64_t>(static_cast<uint64_t>(block.total) + static_cast<uint64_t>(amount));
    if (amount > block.largest) block.largest = amount;
    block.Write(at);
}

// The format must hold exactly one 64-bit conversion, as PRId64 gives; longer text is cut to the
// buffer by snprintf.
std::string Row(const char* format, int64_t value) {
    char text[128];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

void AddBlockRows(const uint8_t* block, StatsPageLines* lines, const StatsColour& colour, const char* rounds,
                  const char* average, const char* largest, const char* total) {
    const BonusBlock b = BonusBlock::Read(block);
    const int32_t count = b.rounds;
    const int64_t sum = b.total;
    lines->Add(" ", colour);
    lines->Add(std::string(rounds) + ":\t" + std::to_string(count), colour);
    // Without a round the average is shown as 0, which avoids dividing by zero. Otherwise the
    // integer division drops the fraction: 550 over 3 rounds shows 183.
    lines->Add(std::string(average) + ":\t" + (count < 1 ? std::string("0") : Row("%" PRId64, sum / count)), colour);
    lines->Add(std::string(largest) + ":\t" + Row("%" PRId64, b.largest), colour);
    lines->Add(std::string(total) + ":\t" + Row("%" PRId64, sum), colour);
}

} // namespace

void VideoSlotCrandle::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, true);
}

void VideoSlotCrandle::EndStatsSession(bool) {
    AddSessionToStoredTotals();
    SaveStats();
}

void VideoSlotCrandle::SaveStats() {
    // The engine's ending writes the requested denomination at 64 and the counters at 80 and 84,
    // reads the stored record, merges it with MergeStats and writes it back.
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void VideoSlotCrandle::RecordBombingBonusStats() {
    // The block is updated in place inside the session buffer, so a missing or too short buffer
    // means the round isn't recorded.
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    AddRound(sessionStats_.get() + T::BombingBlockOffset, extraFeatureTotal_);
    ShowSessionStats();
}

void VideoSlotCrandle::RecordFactoryStats() {
    if (sessionStats_ && sessionStatsSize_ >= StatsRecordSize) {
        AddRound(sessionStats_.get() + T::FactoryBlockOffset, bonusGameTotal_);
        ShowSessionStats();
    }
    // Kept outside the record check, so achievements don't depend on an open session. The flags
    // count from zero: index 3 is level 4 and index 4 is level 5. They and the total still belong
    // to the round that FinishFactory is closing.
    if (levelWon_[3]) AwardAchievement(22);
    if (levelWon_[4]) AwardAchievement(23);
    if (bonusGameTotal_ >= T::FactoryBigWinCredits) AwardAchievement(24);
}

// Adds a session into the stored record and leaves the session unchanged; with either pointer null
// nothing happens. The level counters lie behind the two blocks and are summed here, so a stored 7
// and a session 2 give 9.
void VideoSlotCrandle::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    // The head and the two bonus blocks at 88 and 112 merge as every two-feature record's do.
    MergeTwoFeatureStats(stored, session);
    auto* to = static_cast<uint8_t*>(stored);
    const auto* from = static_cast<const uint8_t*>(session);
    LevelCounters counters = ReadLevelCounters(to);
    const LevelCounters added = ReadLevelCounters(from);
    for (size_t level = 0; level < counters.size(); ++level)
        counters[level] =
            static_cast<int32_t>(static_cast<uint32_t>(counters[level]) + static_cast<uint32_t>(added[level]));
    WriteLevelCounters(to, counters);
}

void VideoSlotCrandle::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    if (!record || !lines) return;
    const auto* bytes = static_cast<const uint8_t*>(record);
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(bytes);
    AppendSlotStatsLines(&head, lines, r, g, b, a);
    const StatsColour colour{r, g, b, a};
    // The factory rows come first on the page although its block lies second in the record, so
    // each call pairs its own offset with its own labels.
    AddBlockRows(bytes + T::FactoryBlockOffset, lines, colour, "Bomb Factory Rounds", "Average Bomb Factory Win",
                 "Largest Bomb Factory Win", "Total Bomb Factory Winnings");
    AddBlockRows(bytes + T::BombingBlockOffset, lines, colour, "Bombing Bonus Rounds", "Average Bombing Bonus Win",
                 "Largest Bombing Bonus Win", "Total Bombing Bonus Winnings");
    lines->Add(" ", colour);
    lines->Add("Progressive Wins", colour);
    const LevelCounters counters = ReadLevelCounters(bytes);
    // Levels are stored from index 0 but shown to the player as 1 to 5.
    for (size_t level = 0; level < counters.size(); ++level)
        lines->Add("Level " + std::to_string(level + 1) + ":\t" + std::to_string(counters[level]), colour);
}
