#pragma once
// The Real World stops the Dravennik tests land on (rows s+2..s+4), worked from the strips:
//   reels 1 and 2 at 0: 8 5 8 (7A in the middle); reel 3 at 20: bonus, DB, 7B (bonus on top);
//   reel 3 at 0: 8 5 8; reel 3 at 1: 5 8 3 (a blank in the middle).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace DravennikStops {

constexpr std::array<int, 3> BonusSpin = {0, 0, 20};  // pays nothing on any line
constexpr std::array<int, 3> SevensLine = {0, 0, 0};  // line 1: three 7A = 30 x the bet per line
constexpr std::array<int, 3> NothingSpin = {0, 0, 1}; // pays nothing on any line, no bonus

// What the pick bonus paid, from the developer log's reveals ("Dev Mode: Dravennik pick I kind K
// value V", a pick made by hand or at once): the values picked, or the total bet when the three
// picks were all empty. -1 when no pick shows in the log.
inline int64_t PickBonusFromLog(const std::vector<std::string>& lines, int64_t totalBet) {
    const std::string head = "Dev Mode: Dravennik pick ";
    int picks = 0;
    int64_t sum = 0;
    for (const std::string& line : lines) {
        if (line.compare(0, head.size(), head) != 0 || line.find(" kind ") == std::string::npos) continue;
        ++picks;
        sum += std::stoll(line.substr(line.rfind(' ') + 1));
    }
    if (picks == 0) return -1;
    return picks >= 3 && sum == 0 ? totalBet : sum;
}

} // namespace DravennikStops
