#pragma once
// The prize vault's saved progress: one 272-byte statistics record of the prize vault's game id,
// Real World file only, little-endian, written and read whole:
//   0 int32 map gate 0 (always 4; never read back)   4, 8, 12 int32 map pieces of the first
//   three rooms (0..4)   16 final unlock done   17 fresh (1 = no progress: the record is ignored)
//   18..21 unlock flags of the machines 261, 266, 281, 282   24 int32 board position (0..35)
//   28 in tomb   32 int32[20] held card kinds, oldest first, 8 = empty   112 int32[40] prize states
// Other screens read only the unlock flags; a missing file means all four machines locked.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class StatsManager;

struct PrizeVaultSaveRecord {
    static constexpr size_t Size = 272;
    static constexpr int MapCount = 3; // rooms with a board map
    static constexpr int MapPiecesPerMap = 4;
    static constexpr int BoardSquares = 36;
    static constexpr int HeldCardSlots = 20;
    static constexpr int32_t EmptyCardSlot = 8;
    static constexpr int CardTimesTwo = 4;  // the first kind that is kept in the hand
    static constexpr int CardLeaveTomb = 7; // the last kind
    static constexpr int PrizeCount = 40;
    static constexpr int PrizeStateCount = 3; // locked, unlocked, redeemed
    static constexpr int LockableMachines = 4;
    static constexpr int32_t MapGateZero = 4;
    static constexpr size_t OffsetFresh = 17;
    static constexpr size_t OffsetUnlockFlags = 18;

    int32_t mapPieces[MapCount] = {};
    bool finalUnlockDone = false;
    bool fresh = true;
    bool unlockFlags[LockableMachines] = {};
    int32_t position = 0;
    bool inTomb = false;
    std::vector<int32_t> heldCards; // card kinds, oldest first
    int32_t prizeStates[PrizeCount] = {};

    // The record's bytes: only the first 20 held cards fit; the rest of the slots hold 8.
    std::vector<uint8_t> ToBytes() const;

    // The read rules: a record whose fresh byte is not 0 (including a file too short to reach it)
    // gives the defaults. Otherwise every value is checked before it is used: map pieces are held
    // to 0..4, a board position outside 0..35 becomes 0, a card slot that holds no kind that is ever
    // kept (4..7; 8 marks an empty slot) is dropped, a prize state outside 0..2 becomes locked. `repaired` (optional)
    // counts the values fixed.
    static PrizeVaultSaveRecord FromBytes(const uint8_t* image, size_t size, int* repaired = nullptr);

    // Reads the player's record (missing file: the defaults, fresh); logs one line when values
    // had to be fixed.
    static PrizeVaultSaveRecord Load(StatsManager& stats, int playerId);
    // Writes the record under the player (Real World file). True when written.
    bool Save(StatsManager& stats, int playerId) const;

    // Bytes 18..21 of the player's record, for the screens that only need to know which of the
    // four lockable machines are open; all false when the file is missing.
    static std::array<bool, LockableMachines> ReadUnlockFlags(StatsManager& stats, int playerId);

    // 2, 3 and 5 for the multiplier cards (kinds 4, 5, 6), else 0.
    static int32_t CardValue(int32_t kind);
    bool HoldsLeaveTombCard() const;
};
