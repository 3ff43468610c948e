/*
 * Converts the head of a slot record between its byte image and typed fields, one field at a time
 * in ascending offset order. Reading and writing must list the same fields and gaps in the same
 * order, because position alone identifies a value.
 */
#include "progress/SlotStatsRecord.h"

#include "engine/ByteRecordReader.h"
#include "engine/ByteRecordWriter.h"

#include <cstring>

SlotStatsRecord SlotStatsRecord::FromBytes(const void* image) {
    SlotStatsRecord r;
    ByteRecordReader in(image, Size);
    in.I32(r.bets);
    in.Skip(4);
    in.I64(r.largestWin);
    in.I64(r.moneyBet);
    in.I64(r.moneyWon);
    in.I32(r.winningSpins);
    in.I32(r.losingSpins);
    in.I32(r.longestWinStreak);
    in.I32(r.longestLossStreak);
    in.I32(r.lowWins);
    in.I32(r.highWins);
    in.I32(r.jackpotWins);
    in.U32(r.secondsPlayed);
    in.I32(r.denominationIndex);
    // The index ends at byte 68 and creditsWon starts at 72, so four bytes are stepped over.
    in.Skip(4);
    in.I64(r.creditsWon);
    in.I32(r.progressCounter);
    in.U8(r.progressFlag);
    return r;
}

std::vector<uint8_t> SlotStatsRecord::ToBytes() const {
    ByteRecordWriter out;
    out.I32(bets);
    out.Zeros(4);
    out.I64(largestWin);
    out.I64(moneyBet);
    out.I64(moneyWon);
    out.I32(winningSpins);
    out.I32(losingSpins);
    out.I32(longestWinStreak);
    out.I32(longestLossStreak);
    out.I32(lowWins);
    out.I32(highWins);
    out.I32(jackpotWins);
    out.U32(secondsPlayed);
    out.I32(denominationIndex);
    out.Zeros(4);
    out.I64(creditsWon);
    out.I32(progressCounter);
    out.U8(progressFlag);
    // The flag sits at byte 84, so three zeros bring 85 bytes up to the 88 that the memcpy below
    // copies.
    out.Zeros(3);
    return out.Data();
}

void SlotStatsRecord::ToBytes(void* image) const {
    const std::vector<uint8_t> bytes = ToBytes();
    std::memcpy(image, bytes.data(), Size);
}

int SlotStatsRecord::ValidDenominationIndex() const {
    return ValidDenominationIndex(denominationIndex);
}

int SlotStatsRecord::ValidDenominationIndex(int32_t raw) {
    // Indexes 0 to 11 pass; 12 or -1 gives 0.
    return (raw >= 0 && raw < DenominationCount) ? raw : 0;
}
