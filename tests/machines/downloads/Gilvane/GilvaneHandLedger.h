#pragma once
// The free-spin round the Gilvane leaving and record tests play, worked out by hand from the strips,
// the pay chart and the line table, apart from the machine (Real World, 1 credit on 25 lines):
//   the start, stops 3, 3, 3, 4, 0 (developer outcome 2): Bonus, Bonus, Bonus in row 1 (8 free
//     spins); row 2 Ace, Ace, Ace, King, LoveStruck; row 3 King, King, King, Jack, Torch:
//     line 1 three Aces 10, line 3 three Kings 5, line 24 (2,2,2,1,1) four Aces 50, line 25
//     (2,2,2,3,3) three Aces 10: 75;
//   free spin 1, stops 8, 1, 41, 61, 54 of the free-spin strips: three Torches doubled on line 5 (30)
//     and with the wild four times on line 21 (60): 90; two hearts add 2 spins (10 in all);
//   free spins 2..10, stops 57, 60, 48, 26, 12: no line pays, no heart.
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>

namespace GilvaneHandLedger {

using Stops = std::array<int, 5>;

constexpr Stops Start = {3, 3, 3, 4, 0};
constexpr Stops Hearts = {8, 1, 41, 61, 54};
constexpr Stops Quiet = {57, 60, 48, 26, 12};
constexpr int64_t StartPays = 75;
constexpr int64_t RoundPays = 90;
constexpr int FreeSpins = 8 + 2;
constexpr int Lines = 25;

} // namespace GilvaneHandLedger
