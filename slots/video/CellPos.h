#pragma once
// A cell named by its reel and row.
#include <cstdint>

struct CellPos {
    int32_t reel = 0;
    int32_t row = 0;
};

inline bool operator==(const CellPos& a, const CellPos& b) {
    return a.reel == b.reel && a.row == b.row;
}
