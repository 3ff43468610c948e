#pragma once
// Kelfisk's outfit prizes worked out apart from the machine, from the pay chart of the bonus: every
// item shown is worth its slot's prize in its outfit, and four items of one outfit add that outfit's
// prize; all in total bets.
#include <array>
#include <cstdint>

namespace KelfiskHandLedger {

// [outfit][shoes, pants, shirt, hat] and the complete outfit, in total bets.
constexpr int64_t ItemBets[4][4] = {{5, 5, 6, 6}, {4, 4, 5, 4}, {2, 3, 3, 3}, {1, 1, 2, 2}};
constexpr int64_t OutfitBets[4] = {40, 25, 20, 15};
constexpr int None = 4;

// What the items shown are worth at `totalBet`.
inline int64_t Worth(const std::array<int, 4>& outfits, int64_t totalBet) {
    int64_t bets = 0;
    for (int slot = 0; slot < 4; ++slot)
        if (outfits[static_cast<size_t>(slot)] != None) bets += ItemBets[outfits[static_cast<size_t>(slot)]][slot];
    const int first = outfits[0];
    if (first != None && outfits[1] == first && outfits[2] == first && outfits[3] == first) bets += OutfitBets[first];
    return bets * totalBet;
}

} // namespace KelfiskHandLedger
