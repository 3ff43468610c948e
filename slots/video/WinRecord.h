#pragma once
// One entry of a machine's win list: a payline win, a scatter win or a feature's total.
#include "slots/video/CellPos.h"
#include "slots/video/VideoSlotEnums.h"

#include <cstdint>
#include <string>
#include <vector>

struct WinRecord {
    int32_t kind = WinKindPayline; // WinKind
    int32_t line = 0;              // payline index (0-based) of a payline win; -1 for a feature win
    int32_t count = 0;             // how many of a kind (payline wins: the run from the first reel)
    std::vector<int32_t> symbols;  // the symbols that make up the win
    int32_t amount = 0;            // credits
    std::string text;              // shown while the win is displayed
    std::vector<int32_t> reels;    // WinKindReelList
    std::vector<CellPos> cells;    // WinKindCellList
    uint8_t flag = 0;              // machine data carried with the record
};

// Two records are equal when every field is: a copy of a record is recognised whatever its kind.
inline bool operator==(const WinRecord& a, const WinRecord& b) {
    return a.kind == b.kind && a.line == b.line && a.count == b.count && a.symbols == b.symbols &&
           a.amount == b.amount && a.text == b.text && a.reels == b.reels && a.cells == b.cells && a.flag == b.flag;
}
inline bool operator!=(const WinRecord& a, const WinRecord& b) {
    return !(a == b);
}
