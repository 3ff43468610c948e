#include "platform/CRandom.h"

namespace Platform {

namespace {
uint32_t g_state = 1; // an unseeded generator behaves as if seeded with 1
}

void SeedCRandom(uint32_t seed) { g_state = seed; }

int CRandom() {
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFFu);
}

} // namespace Platform
