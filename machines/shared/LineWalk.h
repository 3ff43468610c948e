#pragma once
// The payline rule of VideoSlotNimbrecht, which VideoSlotGorvessa and the placeholder skeleton
// repeat: the run from reel 1 with wilds standing in, and leading wilds paying on their own row
// when that pays more.
//
//   1. The line symbol b is the reel-1 symbol, the run n = 1, the wild run w = 1 when b is wild.
//   2. Reel by reel from reel 2: a symbol equal to b extends the run (and w while b is wild); a
//      wild extends it when b is neither a scatter nor a bonus-game symbol; after leading wilds
//      another symbol that is neither becomes b and extends the run; anything else ends it.
//   3. A scatter as b pays nothing. The symbol pay is 0 for a wild b, else pay[b][n] x bet; the
//      wild pay is pay[wild][w] x bet when w > 0. The larger wins, a tie going to b; nothing when
//      both are 0.
#include "slots/common/SlotMachineBase.h"
#include "slots/video/WinRecord.h"

#include <cstdint>
#include <vector>

struct LineWalk {
    int32_t symbol = -1; // the paying symbol (the wild when the leading wilds pay)
    int32_t count = 0;   // 0: the line pays nothing
    int64_t amount = 0;  // credits
};

using LinePayTable = const int32_t (*)[SlotMachineBase::MaxCountOfAKind];

// A line's run before it is paid (steps 1 and 2): the line symbol b, its run n (0 for an empty
// line) and the leading wild run w. The run covers the line's first n symbols.
struct LineRun {
    int32_t symbol = -1;
    int32_t count = 0;
    int32_t leadingWilds = 0;
};

// Walks the first `reels` symbols of the line (never more than SlotMachineBase::MaxReels) with the
// machine's symbol roles.
LineRun RunOfLine(SlotMachineBase& roles, const std::vector<int32_t>& symbols, int reels = SlotMachineBase::MaxReels);

// Step 3's choice, for machines that weigh the two pays their own way: the wild run's pay when it
// is larger, else the line symbol's when it pays anything; no win (count 0) otherwise.
LineWalk ChooseLinePay(const LineRun& run, int64_t symbolPay, int32_t wildSymbol, int64_t wildPay);

// Walks the line with the machine's symbol roles (IsWild, IsScatter, IsBonusGameSymbol and
// GetWildSymbol) over `payTable` (SlotMachineBase::SymbolCount rows of 1..5 of a kind).
LineWalk WalkLine(SlotMachineBase& roles, const std::vector<int32_t>& symbols, LinePayTable payTable,
                  int32_t betPerLine);

// The achievement of a walked win: the symbol's index for four of a kind, the index + 8 for five;
// -1 for other counts, for symbols whose index is -1, and without a table.
int LineWalkAchievement(const LineWalk& walk, const int32_t* achievementIndices);

// The payline record of a walked win on 0-based line `line`: "Line 3 Paid:1,250".
WinRecord MakeLineWalkRecord(const LineWalk& walk, int line);

// The EvaluateLine body: walks the line at the machine's bet; a win awards its achievement (outside
// free spins, when a table of achievement indices is given) and is added to the win list.
LineWalk EvaluateWalkedLine(SlotMachineBase& machine, const std::vector<int32_t>& symbols, int line,
                            LinePayTable payTable, const int32_t* achievementIndices);
