#pragma once
// The turkey round the flow, leaving and record tests play, worked out by hand from the strips, the
// pay chart and the engine's 25 lines, apart from the machine (Real World, 1 credit on 25 lines):
//   the start, stops 13, 30, 40, 30, 13: hens fill reel 1 and toms reel 5 (all six turkey cells);
//     rows Hen Buck Oak Buck Tom / Hen Pheasant Aspen Pheasant Tom / Hen Squirrel RedMaple Squirrel
//     Tom: Hen, Buck on lines 2, 6, 8, 10, 12, 17 and 23 (Buck x2, 10 each): 70, paid after the free
//     spins on the restored reels;
//   the first free spin, stops 45, 44, 35, 44, 52 of the free-spin strips: Aspen x4 on line 20
//     (1,2,1,2,1): 10; no turkey in view;
//   every later free spin, stops 30, 16, 47, 60, 8: no line, no scatter, no turkey.
// And free spins on turkeys, stops 13, 0, 20, 0, 13 of the free-spin strips: hens fill reel 1 and toms
//   reel 5; rows Hen YellowMaple Hawk YellowMaple Tom / Hen Aspen Buck Aspen Tom / Hen Acorn Oak Acorn
//   Tom: no line pays (each reads a turkey, then two different symbols, neither Buck nor Hawk first),
//   no scatter; the six turkey cells pay 6..24 total bets (150..600 at 1 credit on 25 lines).
#include <array>
#include <cstdint>

namespace AmbrosethTesting {
namespace Ledger {

using Stops = std::array<int, 5>;

constexpr Stops Start = {13, 30, 40, 30, 13};
constexpr Stops Paying = {45, 44, 35, 44, 52};
constexpr Stops Quiet = {30, 16, 47, 60, 8};
constexpr Stops Turkeys = {13, 0, 20, 0, 13};
constexpr int64_t LeastTurkeyPays = 6 * 25;
constexpr int64_t MostTurkeyPays = 24 * 25;
constexpr int64_t StartPays = 70;
constexpr int64_t RoundPays = 10;
// Six turkeys, each 1..3 spins.
constexpr int MinSpins = 6;
constexpr int MaxSpins = 18;

} // namespace Ledger
} // namespace AmbrosethTesting
