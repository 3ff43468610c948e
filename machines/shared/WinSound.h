#pragma once
// The win whose symbol sound plays when a spin's wins are shown: the largest win the machine counts
// as sounded (the first of equal ones), never one without symbols; null when there is none. Each
// machine says which wins are sounded (its kinds, its symbols with a sound).
#include "slots/video/WinRecord.h"

#include <vector>

template <typename Sounded> const WinRecord* LargestSoundedWin(const std::vector<WinRecord>& wins, Sounded sounded) {
    const WinRecord* best = nullptr;
    for (const WinRecord& win : wins) {
        if (win.symbols.empty() || !sounded(win)) continue;
        if (!best || win.amount > best->amount) best = &win;
    }
    return best;
}
