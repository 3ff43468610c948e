#pragma once
// The game's one random generator: the 32-bit Mersenne Twister (MT19937) exactly as in
// Matsumoto and Nishimura's reference code, so a seed always gives the same reels. Every random
// choice goes through these functions. Render thread only: the state is not synchronised.
#include <cstdint>

constexpr int RandomStateWords = 624;

// The reference initialisation from one 32-bit seed.
void SeedRandom(uint32_t seed);
// The next 32-bit output. Seeds itself with 5489 when never seeded.
uint32_t RandomUInt32();
// A fraction in [0, 1], both ends included.
double RandomFraction();
// The fraction RandomFraction gives for one 32-bit output (4294967295 gives exactly 1.0).
double RandomFractionFromUInt32(uint32_t value);

// The whole generator state, for saving and restoring a sequence (and for tests).
// position 624 means the next draw regenerates the words; 625 means never seeded.
struct RandomState {
    uint32_t words[RandomStateWords];
    int position;
};
RandomState GetRandomState();
// A position outside 0..625 is treated as 625 (the next draw reseeds with 5489).
void SetRandomState(const RandomState& state);
