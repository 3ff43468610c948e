/*
 * Makes random words in batches: Regenerate rewrites the whole state in place, and RandomUInt32
 * hands the words out one at a time through g_position, scrambling the bits of each copy.
 * SeedRandom only fills the state and marks the batch as used up, so the first draw after it
 * regenerates.
 */
#include "engine/VarnixRandom.h"

namespace {

constexpr int N = RandomStateWords;
constexpr int M = 397;
constexpr uint32_t MatrixA = 0x9908b0dfu;
constexpr uint32_t UpperMask = 0x80000000u;
constexpr uint32_t LowerMask = 0x7fffffffu;
// Lies above N, so the single test for a used-up batch in RandomUInt32 catches this case too.
constexpr int NeverSeeded = N + 1;

uint32_t g_words[N];
int g_position = NeverSeeded;

inline uint32_t Twist(uint32_t upper, uint32_t lower, uint32_t far) {
    const uint32_t y = (upper & UpperMask) | (lower & LowerMask);
    return far ^ (y >> 1) ^ ((y & 1u) ? MatrixA : 0u);
}

void Regenerate() {
    int k = 0;
    for (; k < N - M; ++k)
        g_words[k] = Twist(g_words[k], g_words[k + 1], g_words[k + M]);
    // The third word now wraps round to one already renewed in this pass: k = 227 reads word 0.
    for (; k < N - 1; ++k)
        g_words[k] = Twist(g_words[k], g_words[k + 1], g_words[k + (M - N)]);
    g_words[N - 1] = Twist(g_words[N - 1], g_words[0], g_words[M - 1]);
    g_position = 0;
}

} // namespace

void SeedRandom(uint32_t seed) {
    g_words[0] = seed;
    for (int i = 1; i < N; ++i)
        g_words[i] = 1812433253u * (g_words[i - 1] ^ (g_words[i - 1] >> 30)) + static_cast<uint32_t>(i);
    g_position = N;
}

uint32_t RandomUInt32() {
    if (g_position >= N) {
        if (g_position == NeverSeeded) SeedRandom(5489u);
        Regenerate();
    }
    uint32_t y = g_words[g_position++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

double RandomFractionFromUInt32(uint32_t value) {
    return value * (1.0 / 4294967295.0);
}

double RandomFraction() {
    return RandomFractionFromUInt32(RandomUInt32());
}

RandomState GetRandomState() {
    RandomState state{};
    for (int i = 0; i < N; ++i)
        state.words[i] = g_words[i];
    state.position = g_position;
    return state;
}

void SetRandomState(const RandomState& state) {
    for (int i = 0; i < N; ++i)
        g_words[i] = state.words[i];
    // Any other value could index outside g_words on the next draw.
    g_position = (state.position >= 0 && state.position <= NeverSeeded) ? state.position : NeverSeeded;
}
