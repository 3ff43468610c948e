#pragma once
// A five-reel machine's spins written as runs of the same stops: {{Blank, 13}, {Scatters, 1}} is
// thirteen spins on Blank's stops, then one on Scatters'.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

inline std::vector<std::array<int, 5>> StopRuns(std::initializer_list<std::pair<std::array<int, 5>, int>> runs) {
    std::vector<std::array<int, 5>> spins;
    for (const auto& run : runs)
        spins.insert(spins.end(), static_cast<size_t>(run.second), run.first);
    return spins;
}
