/*
 * Adds a session's statistics into a stored record by walking a short table of field rules over
 * two byte images. The named merges pass a fixed table and record size to ApplyStatsMergeOps,
 * which checks where a rule ends before ApplyOne carries it out. The common head is itself such a
 * table, reached directly or through a SlotHead rule, and bonus blocks go through MergeBlock. The
 * stored buffer changes in place; the session is only read.
 */
#include "progress/StatsMergeFunctions.h"

#include "progress/FeatureStatsRecord.h"

#include <cstring>
#include <cstdint>
#include <vector>

namespace {

// Assembles the value byte by byte, lowest first, so neither alignment nor the host's byte order
// matters: 01 02 00 00 reads as 513. The casts keep the top byte's shift out of signed int.
uint32_t Load32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t Load64(const uint8_t* p) {
    return static_cast<uint64_t>(Load32(p)) | (static_cast<uint64_t>(Load32(p + 4)) << 32);
}

void Store32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void Store64(uint8_t* p, uint64_t v) {
    Store32(p, static_cast<uint32_t>(v));
    Store32(p + 4, static_cast<uint32_t>(v >> 32));
}

// Sums are done unsigned so that they wrap; this reinterprets the bits for signed comparisons,
// turning 0xFFFFFFFF into -1.
int32_t AsSigned32(uint32_t v) {
    return static_cast<int32_t>(v);
}
int64_t AsSigned64(uint64_t v) {
    return static_cast<int64_t>(v);
}

// The head's field rules.
constexpr StatsMergeOp HeadOps[] = {
    {StatsMergeOpKind::AddI32, SlotStatsRecord::OffsetBets, 1},
    {StatsMergeOpKind::MaxI64, SlotStatsRecord::OffsetLargestWin, 1},
    {StatsMergeOpKind::AddI64, SlotStatsRecord::OffsetMoneyBet, 2},         // money bet, money won
    {StatsMergeOpKind::AddI32, SlotStatsRecord::OffsetWinningSpins, 2},     // winning, losing spins
    {StatsMergeOpKind::MaxI32, SlotStatsRecord::OffsetLongestWinStreak, 2}, // both streaks
    {StatsMergeOpKind::AddI32, SlotStatsRecord::OffsetLowWins, 4},          // low, high, jackpot wins, seconds
    {StatsMergeOpKind::Copy, SlotStatsRecord::OffsetDenominationIndex, 4},
    {StatsMergeOpKind::AddI64, SlotStatsRecord::OffsetCreditsWon, 1},
    {StatsMergeOpKind::Copy, SlotStatsRecord::OffsetProgressCounter, 4},
    {StatsMergeOpKind::Copy, SlotStatsRecord::OffsetProgressFlag, 1},
};

// Adds the rounds, which sit at offset 0 in both layouts, and the total, then keeps the larger of
// the two largest wins. The layout decides where the total and largest fields lie.
void MergeBlock(uint8_t* stored, const uint8_t* session, FeatureBlockLayout layout) {
    Store32(stored, Load32(stored) + Load32(session));
    const size_t total = FeatureStatsRecord::OffsetTotal(layout);
    Store64(stored + total, Load64(stored + total) + Load64(session + total));
    const size_t largest = FeatureStatsRecord::OffsetLargest(layout);
    const uint64_t a = Load64(stored + largest);
    // With all bits set in b and 0 in a, the video compare sees -1 and keeps 0, while the
    // mechanical compare takes b.
    const uint64_t b = Load64(session + largest);
    // Video machines compare the largest win signed, mechanical machines unsigned.
    const bool sessionLarger = layout == FeatureBlockLayout::Video ? AsSigned64(b) > AsSigned64(a) : b > a;
    if (sessionLarger) Store64(stored + largest, b);
}

// Does no bounds check, so the rule's end must have been checked first. The pointers are shifted
// by op.offset before the switch and SlotHead hands on the shifted ones, so head offsets count
// from where that head begins. Recursion stops after one level because HeadOps holds no SlotHead
// rule.
void ApplyOne(const StatsMergeOp& op, uint8_t* stored, const uint8_t* session) {
    uint8_t* s = stored + op.offset;
    const uint8_t* p = session + op.offset;
    switch (op.kind) {
    case StatsMergeOpKind::AddI32:
        for (uint32_t i = 0; i < op.count; ++i, s += 4, p += 4)
            Store32(s, Load32(s) + Load32(p));
        break;
    case StatsMergeOpKind::AddI64:
        for (uint32_t i = 0; i < op.count; ++i, s += 8, p += 8)
            Store64(s, Load64(s) + Load64(p));
        break;
    case StatsMergeOpKind::MaxI32:
        for (uint32_t i = 0; i < op.count; ++i, s += 4, p += 4) {
            // On a tie the stored bytes stay as they are.
            if (AsSigned32(Load32(p)) > AsSigned32(Load32(s))) std::memcpy(s, p, 4);
        }
        break;
    case StatsMergeOpKind::MaxI64:
        for (uint32_t i = 0; i < op.count; ++i, s += 8, p += 8) {
            if (AsSigned64(Load64(p)) > AsSigned64(Load64(s))) std::memcpy(s, p, 8);
        }
        break;
    case StatsMergeOpKind::MaxU64:
        for (uint32_t i = 0; i < op.count; ++i, s += 8, p += 8) {
            if (Load64(p) > Load64(s)) std::memcpy(s, p, 8);
        }
        break;
    case StatsMergeOpKind::Copy:
        // memcpy requires that the two records do not overlap.
        std::memcpy(s, p, op.count);
        break;
    case StatsMergeOpKind::SlotHead:
        for (const StatsMergeOp& head : HeadOps)
            ApplyOne(head, s, p);
        break;
    case StatsMergeOpKind::VideoBlock:
        MergeBlock(s, p, FeatureBlockLayout::Video);
        break;
    case StatsMergeOpKind::MechanicalBlock:
        MergeBlock(s, p, FeatureBlockLayout::Mechanical);
        break;
    }
}

template <size_t N> void ApplyFixed(const StatsMergeOp (&ops)[N], void* stored, const void* session, size_t size) {
    ApplyStatsMergeOps(ops, N, stored, session, size);
}

} // namespace

// Example: an AddI32 rule at offset 16 with count 3 ends at 28. The widths must match those
// ApplyOne steps by, since the bounds check rests on them.
size_t StatsMergeOpEnd(const StatsMergeOp& op) {
    switch (op.kind) {
    case StatsMergeOpKind::AddI32:
    case StatsMergeOpKind::MaxI32:
        return op.offset + 4u * static_cast<size_t>(op.count);
    case StatsMergeOpKind::AddI64:
    case StatsMergeOpKind::MaxI64:
    case StatsMergeOpKind::MaxU64:
        return op.offset + 8u * static_cast<size_t>(op.count);
    case StatsMergeOpKind::Copy:
        return op.offset + static_cast<size_t>(op.count);
    case StatsMergeOpKind::SlotHead:
        return op.offset + SlotStatsRecord::Size;
    case StatsMergeOpKind::VideoBlock:
    case StatsMergeOpKind::MechanicalBlock:
        return op.offset + FeatureStatsRecord::Size;
    }
    // A kind outside the enum gets an end beyond any real record size, so its rule is skipped.
    return SIZE_MAX;
}

// Null buffers change nothing and return false. A rule that does not fit is passed over and later
// ones still run, so false can also mean a partly merged record.
bool ApplyStatsMergeOps(const StatsMergeOp* ops, size_t opCount, void* stored, const void* session, size_t size) {
    if (!stored || !session) return false;
    bool allApplied = true;
    for (size_t i = 0; i < opCount; ++i) {
        if (StatsMergeOpEnd(ops[i]) > size) {
            allApplied = false;
            continue;
        }
        ApplyOne(ops[i], static_cast<uint8_t*>(stored), static_cast<const uint8_t*>(session));
    }
    return allApplied;
}

void MergeSlotStatsBytes(void* stored, const void* session) {
    ApplyFixed(HeadOps, stored, session, SlotStatsRecord::Size);
}

void MergeSlotStatsRecord(SlotStatsRecord* stored, const SlotStatsRecord* session) {
    if (!stored || !session) return;
    std::vector<uint8_t> a = stored->ToBytes();
    const std::vector<uint8_t> b = session->ToBytes();
    MergeSlotStatsBytes(a.data(), b.data());
    *stored = SlotStatsRecord::FromBytes(a.data());
}

// Only the first 88 bytes are merged; in a longer record the rest stays as stored.
void MergeBaseOnlyStats(void* stored, const void* session) {
    static constexpr StatsMergeOp ops[] = {{StatsMergeOpKind::SlotHead, 0, 1}};
    ApplyFixed(ops, stored, session, 88);
}

// The block fills bytes 88 to 111, ending exactly at the size of 112; with a smaller size its rule
// would be skipped.
void MergeOneFeatureStats(void* stored, const void* session) {
    static constexpr StatsMergeOp ops[] = {{StatsMergeOpKind::SlotHead, 0, 1}, {StatsMergeOpKind::VideoBlock, 88, 1}};
    ApplyFixed(ops, stored, session, 112);
}

void MergeTwoFeatureStats(void* stored, const void* session) {
    static constexpr StatsMergeOp ops[] = {{StatsMergeOpKind::SlotHead, 0, 1},
                                           {StatsMergeOpKind::VideoBlock, 88, 1},
                                           {StatsMergeOpKind::VideoBlock, 112, 1}};
    ApplyFixed(ops, stored, session, 136);
}

void MergeThreeFeatureStats(void* stored, const void* session) {
    static constexpr StatsMergeOp ops[] = {{StatsMergeOpKind::SlotHead, 0, 1},
                                           {StatsMergeOpKind::VideoBlock, 88, 1},
                                           {StatsMergeOpKind::VideoBlock, 112, 1},
                                           {StatsMergeOpKind::VideoBlock, 136, 1}};
    ApplyFixed(ops, stored, session, 160);
}

// Same size and offsets as the one-feature merge; only the block's inner layout and the unsigned
// compare of the largest win differ.
void MergeMechanicalBonusStats(void* stored, const void* session) {
    static constexpr StatsMergeOp ops[] = {{StatsMergeOpKind::SlotHead, 0, 1},
                                           {StatsMergeOpKind::MechanicalBlock, 88, 1}};
    ApplyFixed(ops, stored, session, 112);
}
