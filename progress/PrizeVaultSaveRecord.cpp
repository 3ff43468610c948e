/*
 * Turns the vault's progress into a fixed-size byte image and back, and passes that image through
 * StatsManager. Save goes through ToBytes; Load goes through FromBytes, which clamps, resets or
 * drops values out of range, so a loaded position lies in 0..35. The two conversions walk the
 * fields in the same order and must change together, along with the offset constants that reach a
 * single byte directly.
 */
#include "progress/PrizeVaultSaveRecord.h"

#include "engine/ByteRecordReader.h"
#include "engine/ByteRecordWriter.h"
#include "engine/GameIds.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

std::vector<uint8_t> PrizeVaultSaveRecord::ToBytes() const {
    ByteRecordWriter out;
    out.I32(MapGateZero);
    for (int32_t pieces : mapPieces)
        out.I32(pieces);
    out.Bool(finalUnlockDone);
    out.Bool(fresh);
    for (bool unlocked : unlockFlags)
        out.Bool(unlocked);
    // These zeros fill bytes 22 and 23 so that the position starts at 24; the three after the tomb
    // flag do the same for the cards at 32.
    out.Zeros(2);
    out.I32(position);
    out.Bool(inTomb);
    out.Zeros(3);
    for (int i = 0; i < HeldCardSlots; ++i)
        out.I32(static_cast<size_t>(i) < heldCards.size() ? heldCards[static_cast<size_t>(i)] : EmptyCardSlot);
    for (int32_t state : prizeStates)
        out.I32(state);
    return out.Data();
}

PrizeVaultSaveRecord PrizeVaultSaveRecord::FromBytes(const uint8_t* image, size_t size, int* repaired) {
    int fixes = 0;
    PrizeVaultSaveRecord r;
    // Bytes the file did not reach read as zero; the fresh byte reads as set, so a file too short
    // to hold it counts as no progress.
    uint8_t bytes[Size] = {};
    bytes[OffsetFresh] = 1;
    if (image) std::copy(image, image + std::min(size, Size), bytes);

    ByteRecordReader in(bytes, Size);
    uint8_t fresh = 1;
    in.Skip(4); // map gate 0 is a constant
    int32_t pieces[MapCount] = {};
    for (int32_t& p : pieces)
        in.I32(p);
    uint8_t finalDone = 0;
    in.U8(finalDone);
    in.U8(fresh);
    // What was read so far is thrown away: r still holds its defaults, and zero repairs are
    // reported, so a fresh record causes no log line in Load.
    if (fresh != 0) {
        if (repaired) *repaired = 0;
        return r;
    }
    r.fresh = false;
    for (int i = 0; i < MapCount; ++i) {
        r.mapPieces[i] = std::clamp(pieces[i], 0, MapPiecesPerMap);
        // Adds 1 when clamping changed the number: 7 pieces become 4 and count as one fix.
        fixes += r.mapPieces[i] != pieces[i];
    }
    r.finalUnlockDone = finalDone != 0;
    for (bool& unlocked : r.unlockFlags) {
        uint8_t flag = 0;
        in.U8(flag);
        unlocked = flag != 0;
    }
    in.Skip(2);
    in.I32(r.position);
    if (r.position < 0 || r.position >= BoardSquares) {
        r.position = 0;
        ++fixes;
    }
    uint8_t tomb = 0;
    in.U8(tomb);
    r.inTomb = tomb != 0;
    in.Skip(3);
    for (int i = 0; i < HeldCardSlots; ++i) {
        int32_t kind = EmptyCardSlot;
        in.I32(kind);
        if (kind == EmptyCardSlot) continue;
        // Only the multiplier and leave-tomb cards are ever kept; anything else (a zero-filled
        // tail of a cut file, noise) would hand the player cards that were never drawn.
        if (kind < CardTimesTwo || kind > CardLeaveTomb) {
            // An image of 100 bytes ends after (100 - 32) / 4 = 17 slots; slots 17 to 19 then read
            // as kind 0 and add three fixes.
            ++fixes;
            continue;
        }
        // Kept cards close up over skipped slots, so the next save writes them from slot 0 without
        // gaps.
        r.heldCards.push_back(kind);
    }
    for (int32_t& state : r.prizeStates) {
        in.I32(state);
        if (state < 0 || state >= PrizeStateCount) {
            state = 0;
            ++fixes;
        }
    }
    if (repaired) *repaired = fixes;
    return r;
}

PrizeVaultSaveRecord PrizeVaultSaveRecord::Load(StatsManager& stats, int playerId) {
    uint8_t buffer[Size] = {};
    // Set before the read, so that a buffer the read leaves untouched counts as no progress and
    // not as a record of zeros.
    buffer[OffsetFresh] = 1;
    stats.ReadStats(GameIdPrizeVault, playerId, buffer, static_cast<int>(Size), false);
    int fixes = 0;
    PrizeVaultSaveRecord r = FromBytes(buffer, Size, &fixes);
    if (fixes > 0)
        Platform::LogLine("Prize vault: " + std::to_string(fixes) +
                          " damaged value(s) in the saved progress were reset");
    return r;
}

bool PrizeVaultSaveRecord::Save(StatsManager& stats, int playerId) const {
    const std::vector<uint8_t> bytes = ToBytes();
    return stats.WriteStats(GameIdPrizeVault, playerId, bytes.data(), static_cast<int>(bytes.size()), false) != 0;
}

std::array<bool, PrizeVaultSaveRecord::LockableMachines> PrizeVaultSaveRecord::ReadUnlockFlags(StatsManager& stats,
                                                                                               int playerId) {
    uint8_t buffer[Size] = {};
    stats.ReadStats(GameIdPrizeVault, playerId, buffer, static_cast<int>(Size), false);
    // Tests the four flag bytes alone; the fresh byte plays no part here.
    std::array<bool, LockableMachines> flags{};
    for (int i = 0; i < LockableMachines; ++i)
        flags[static_cast<size_t>(i)] = buffer[OffsetUnlockFlags + static_cast<size_t>(i)] != 0;
    return flags;
}

int32_t PrizeVaultSaveRecord::CardValue(int32_t kind) {
    switch (kind) {
    case 4:
        return 2;
    case 5:
        return 3;
    case 6:
        return 5;
    default:
        return 0;
    }
}

bool PrizeVaultSaveRecord::HoldsLeaveTombCard() const {
    return std::find(heldCards.begin(), heldCards.end(), CardLeaveTomb) != heldCards.end();
}
