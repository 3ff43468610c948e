/*
 * Converts the record to and from its flat image by handing the head and the bonus block to their
 * own converters, so only three fields and the block's offset are mapped here.
 */
#include "machines/edition/mechanical/MechanicalStatsRecord.h"

#include "progress/FeatureStatsRecord.h"

#include <cstring>

MechanicalStatsRecord MechanicalStatsRecord::FromBytes(const void* image) {
    MechanicalStatsRecord record;
    // A null image gives the default record, with its bonus fields at zero.
    if (!image) return record;
    const auto* bytes = static_cast<const uint8_t*>(image);
    record.head = SlotStatsRecord::FromBytes(bytes);
    const FeatureStatsRecord block =
        FeatureStatsRecord::FromBytes(bytes + OffsetBonusRounds, FeatureBlockLayout::Mechanical);
    record.bonusRounds = block.rounds;
    record.totalBonusWinnings = block.totalWon;
    record.largestBonusWin = block.largestWin;
    return record;
}

void MechanicalStatsRecord::ToBytes(void* image) const {
    if (!image) return;
    auto* bytes = static_cast<uint8_t*>(image);
    // Cleared first, so bytes that neither converter writes are zero whatever the buffer held.
    std::memset(bytes, 0, Size);
    head.ToBytes(bytes);
    FeatureStatsRecord block;
    block.rounds = bonusRounds;
    block.totalWon = totalBonusWinnings;
    block.largestWin = largestBonusWin;
    block.ToBytes(bytes + OffsetBonusRounds, FeatureBlockLayout::Mechanical);
}

std::vector<uint8_t> MechanicalStatsRecord::ToBytes() const {
    std::vector<uint8_t> image(Size, 0);
    ToBytes(image.data());
    return image;
}
