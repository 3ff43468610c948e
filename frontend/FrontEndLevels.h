#pragma once
// The player's level as the lobby's player box and the cashier's level still show it: 1 below 50
// earned achievements, 2 from 50, 3 from 175, 4 from 325, 5 from 445.
namespace FrontEndLevels {

constexpr int MaxLevel = 5;

int ForAchievementCount(int earned);

} // namespace FrontEndLevels
