#pragma once
// A cell named by its reel and row.
#include <cstdint>

struct CellPos {
    int32_t reel = 0;
    int32_t row = 0;
};
