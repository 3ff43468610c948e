#pragma once
// Makes a chosen value the generator's next draw, so a test can reach outputs (such as the
// largest one) that no practical seed gives first.
#include "engine/VarnixRandom.h"

#include <cstdint>

namespace RandomPriming {

// Inverse of the MT19937 output tempering.
inline uint32_t UndoRightShiftXor(uint32_t y, int shift) {
    uint32_t x = y;
    for (int i = 0; i < 32; ++i)
        x = y ^ (x >> shift);
    return x;
}

inline uint32_t UndoLeftShiftXor(uint32_t y, int shift, uint32_t mask) {
    uint32_t x = y;
    for (int i = 0; i < 32; ++i)
        x = y ^ ((x << shift) & mask);
    return x;
}

inline uint32_t Untemper(uint32_t y) {
    y = UndoRightShiftXor(y, 18);
    y = UndoLeftShiftXor(y, 15, 0xefc60000u);
    y = UndoLeftShiftXor(y, 7, 0x9d2c5680u);
    return UndoRightShiftXor(y, 11);
}

// Leaves the generator in a state whose very next output is `value`.
inline void PrimeNextOutput(uint32_t value) {
    SeedRandom(1);
    RandomState state = GetRandomState();
    state.position = 0;
    state.words[0] = Untemper(value);
    SetRandomState(state);
}

} // namespace RandomPriming
