/*
 * Draws and erases entries of a vector that the calling machine owns. Erasing by state or by range
 * keeps the remaining records in order, and that is also the order in which they are drawn.
 */
#include "machines/shared/SpriteRecord.h"

#include <algorithm>

void DrawSpriteRecords(std::vector<SpriteRecord>& records) {
    for (SpriteRecord& record : records)
        record.sprite.Draw();
}

void ClearSpriteRecords(std::vector<SpriteRecord>& records) {
    records.clear();
}

bool RemoveFirstSpriteRecordOfKind5(std::vector<SpriteRecord>& records) {
    const auto it = std::find_if(records.begin(), records.end(),
                                 [](const SpriteRecord& r) { return r.state == SpriteRecord::StateFinished; });
    if (it == records.end()) return false;
    records.erase(it);
    return true;
}

void DestroySpriteRecordRange(std::vector<SpriteRecord>& records, size_t first, size_t last) {
    // Only last is clamped: with 3 records, first = 5 and last = 9 become 5 and 3, so the test
    // below returns before an iterator is formed.
    last = std::min(last, records.size());
    if (first >= last) return;
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(first),
                  records.begin() + static_cast<std::ptrdiff_t>(last));
}
