#pragma once
// The Real World stops the Dravennik tests land on (rows s+2..s+4), worked from the strips:
//   reels 1 and 2 at 0: 8 5 8 (7A in the middle); reel 3 at 20: bonus, DB, 7B (bonus on top);
//   reel 3 at 0: 8 5 8; reel 3 at 1: 5 8 3 (a blank in the middle).
#include <array>

namespace DravennikStops {

constexpr std::array<int, 3> BonusSpin = {0, 0, 20};  // pays nothing on any line
constexpr std::array<int, 3> SevensLine = {0, 0, 0};  // line 1: three 7A = 30 x the bet per line
constexpr std::array<int, 3> NothingSpin = {0, 0, 1}; // pays nothing on any line, no bonus

} // namespace DravennikStops
