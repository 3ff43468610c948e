#pragma once
// One payline: the visible row (1 = top) it crosses on each of the five reels, first reel first.
#include <cstdint>

struct Payline {
    int32_t rows[5] = {};
};
