// MechanicalSlotMarrowfen: the 128-byte statistics record of game 283 (the head, the mechanical
// bonus block and the three progressive-hit counters), its sessions, merge and page.
#include "machines/edition/Marrowfen/MechanicalSlotMarrowfen.h"

#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace T = MechanicalSlotMarrowfenTables;

namespace {

// Builds the value from bytes, lowest first, so it works at any address and on any host byte
// order: 44, 1, 0, 0 reads as 300. The cast before the shift keeps a top byte of 128 or more out
// of the sign bit of an int.
uint32_t GetU32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}

// Writes in the order GetU32 reads, so the two must change together; 300 is stored as 44, 1, 0, 0.
void PutU32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(v >> (8 * i));
}

// The value is passed as uint64_t, so the format has to use PRIu64 or an equal width. The label is
// joined afterwards and takes no room in the buffer.
std::string Row(const char* label, const char* format, uint64_t value) {
    char text[255];
    std::snprintf(text, sizeof(text), format, value);
    return std::string(label) + text;
}

} // namespace

void MechanicalSlotMarrowfen::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, true);
}

void MechanicalSlotMarrowfen::EndStatsSession(bool) {
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void MechanicalSlotMarrowfen::SwitchMoneyWorld() {
    Base::SwitchMoneyWorld();
    LoadStoredStats(StatsRecordSize);
    RefreshDenominationButtons();
}

void MechanicalSlotMarrowfen::RecordBonusRound(int64_t credits) {
    // The size is tested as well as the pointer, because the offsets used below lie inside a
    // full-size record and would run past a shorter one.
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    RecordFeatureRound(OffsetBonusRounds, credits);
    // The pick'em keeps the window away; EndBonusScreen shows the round.
    if (screen_ != ScreenBonusGame) ShowSessionStats();
}

// The counters are four bytes apart in level order, so level 2 sits 8 bytes after
// OffsetProgressiveHits. A level outside the table is ignored before it can become an offset.
void MechanicalSlotMarrowfen::CountProgressiveHit(int level) {
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize || level < 0 || level >= T::LevelCount) return;
    uint8_t* at = sessionStats_.get() + OffsetProgressiveHits + 4 * static_cast<size_t>(level);
    PutU32(at, GetU32(at) + 1u);
}

// Adds the session to the stored record in place: 7 stored hits and 2 from the session leave 9.
// The session is not cleared, so merging it twice counts it twice.
void MechanicalSlotMarrowfen::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    // The head and the bonus block at 88 merge as every mechanical record's do.
    MergeMechanicalBonusStats(stored, session);
    auto* to = static_cast<uint8_t*>(stored);
    const auto* from = static_cast<const uint8_t*>(session);
    for (size_t level = 0; level < static_cast<size_t>(T::LevelCount); ++level) {
        uint8_t* at = to + OffsetProgressiveHits + 4 * level;
        PutU32(at, GetU32(at) + GetU32(from + OffsetProgressiveHits + 4 * level));
    }
}

void MechanicalSlotMarrowfen::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b,
                                             float a) {
    if (!record || !lines) return;
    const auto* bytes = static_cast<const uint8_t*>(record);
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(bytes);
    AppendSlotStatsLines(&head, lines, r, g, b, a);
    const StatsColour colour{r, g, b, a};
    const FeatureStatsRecord block =
        FeatureStatsRecord::FromBytes(bytes + OffsetBonusRounds, FeatureBlockLayout::Mechanical);
    const auto rounds = static_cast<uint32_t>(block.rounds);
    const auto total = static_cast<uint64_t>(block.totalWon);
    lines->Add(" ", colour);
    lines->Add(Row("Bonus Rounds:\t", "%" PRIu64, rounds), colour);
    // With no rounds the average is 0, which avoids a division by zero. Otherwise the fraction is
    // dropped: 1000 credits over 3 rounds shows 333.
    lines->Add(Row("Average Bonus Win:\t", "%" PRIu64, rounds > 0 ? total / rounds : 0), colour);
    lines->Add(Row("Largest Bonus Win:\t", "%" PRIu64, static_cast<uint64_t>(block.largestWin)), colour);
    lines->Add(Row("Total Bonus Winnings:\t", "%" PRIu64, total), colour);
    // The order must follow ProgressiveLevel. A level added without a label would leave a null
    // pointer here, which Row cannot turn into a string.
    const char* names[T::LevelCount] = {"Silver Progressives Hit:\t", "Gold Progressives Hit:\t",
                                        "Platinum Progressives Hit:\t"};
    for (size_t level = 0; level < static_cast<size_t>(T::LevelCount); ++level)
        lines->Add(Row(names[level], "%" PRIu64, GetU32(bytes + OffsetProgressiveHits + 4 * level)), colour);
}
