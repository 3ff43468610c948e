#pragma once
// Adding a machine's session statistics into its stored record. Records are little-endian byte
// images of the game's record size. Every merge is described by a short list of field rules
// (add, keep the larger, copy from the session) so the shared merges and the machines' own
// layouts run through the same code.
#include "progress/SlotStatsRecord.h"

#include <cstddef>
#include <cstdint>

// Adds a session record of a game into (a copy of) its stored record.
using MergeStatsFunction = void (*)(void* stored, const void* session);

enum class StatsMergeOpKind : uint8_t {
    AddI32,          // `count` consecutive int32 values added (two's-complement wrap, never undefined)
    AddI64,          // `count` consecutive int64 values added
    MaxI32,          // `count` consecutive int32 values: the larger kept, signed compare
    MaxI64,          // `count` consecutive int64 values: the larger kept, signed compare
    MaxU64,          // `count` consecutive uint64 values: the larger kept
    Copy,            // `count` bytes copied from the session
    SlotHead,        // the 88-byte common head (its own field rules); `count` unused
    VideoBlock,      // a 24-byte bonus block, video layout; `count` unused
    MechanicalBlock, // a 24-byte bonus block, mechanical layout; `count` unused
};

struct StatsMergeOp {
    StatsMergeOpKind kind;
    uint32_t offset;
    uint32_t count;
};

// One past the last byte the rule touches.
size_t StatsMergeOpEnd(const StatsMergeOp& op);

// Applies the rules in order to records of `size` bytes. A rule that would reach past `size`
// is skipped (and false returned), so a wrong table can never write outside the record.
bool ApplyStatsMergeOps(const StatsMergeOp* ops, size_t opCount, void* stored, const void* session, size_t size);

// The head rule, field by field: counts, money and seconds added; largest win and longest streaks
// kept as signed maxima; denomination index, progress counter and progress flag taken from the
// session; the reserved bytes left as stored.
void MergeSlotStatsRecord(SlotStatsRecord* stored, const SlotStatsRecord* session);
// The same rule on 88-byte images.
void MergeSlotStatsBytes(void* stored, const void* session);

// The shared merges of the size table.
void MergeBaseOnlyStats(void* stored, const void* session);        // 88+: head only
void MergeOneFeatureStats(void* stored, const void* session);      // 112: head, video block at 88
void MergeTwoFeatureStats(void* stored, const void* session);      // 136: ... and at 112
void MergeThreeFeatureStats(void* stored, const void* session);    // 160: ... and at 136
void MergeMechanicalBonusStats(void* stored, const void* session); // 112: head, mechanical block at 88
