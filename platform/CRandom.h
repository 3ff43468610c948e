#pragma once
// The C library's small generator (srand / rand), used only where the game asks for it rather
// than the shared MT19937. It is the classic linear congruential generator with outputs of
// 0..32767, so results are the same on every platform and a test can seed it.
#include <cstdint>

namespace Platform {

constexpr int kCRandMax = 32767;

void SeedCRandom(uint32_t seed);
int CRandom(); // 0 .. kCRandMax

} // namespace Platform
