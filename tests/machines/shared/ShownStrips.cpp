/*
 * Copies a machine's strips once into a table by reel and stop, raising length and rows to at
 * least 1 so lookups can wrap stops.
 */
#include "ShownStrips.h"

#include <algorithm>

ShownStrips::ShownStrips(const SlotMachineBase& m)
    : reels_(std::min(m.GetReelCount(), static_cast<int>(SlotMachineBase::MaxReels))),
      length_(std::max(1, m.GetStripLength())), rows_(std::max(1, m.GetRows())) {
    strips_.assign(static_cast<size_t>(reels_), std::vector<int32_t>(static_cast<size_t>(length_)));
    for (int r = 0; r < reels_; ++r)
        for (int i = 0; i < length_; ++i)
            strips_[r][i] = m.GetReelStrip(r, i);
}
