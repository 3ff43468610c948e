#pragma once
// A win's amount in the range of the win record: line pays times multipliers and feature totals are
// worked out in 64 bits and clamped once, where they become a win.
#include <algorithm>
#include <cstdint>
#include <limits>

inline int32_t ClampToWinAmount(int64_t amount) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
