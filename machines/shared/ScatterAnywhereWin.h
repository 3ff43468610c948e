#pragma once
// The scatter win of a video machine whose scatter pays anywhere in view: the scatters on the reels
// (a wild does not count), the pay table's scatter row at that count (five and more as five) times
// the total bet (lines played times the bet per line) and the machine's multiplier in force (a free
// spin's, a doubling symbol's; 1 when none), as one record of no line when it pays, its text the
// prefix ("Scatter Paid:" unless the machine names it otherwise) and the amount (EvaluateScatters).
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinAmount.h"
#include "slots/video/VideoSlotMachine.h"

#include <algorithm>
#include <cstdint>
#include <string>

// Adds the record when the scatters pay; returns the pay (0 for none).
inline int64_t AddScatterAnywhereWin(VideoSlotMachine& machine, int scatterSymbol, int64_t multiplier = 1,
                                     const std::string& textPrefix = "Scatter Paid:") {
    const int count = machine.CountSymbolOnReels(scatterSymbol, false);
    const int64_t amount = static_cast<int64_t>(machine.GetPay(scatterSymbol, std::min(std::max(count, 1), 5))) *
                           machine.GetLinesPlayed() * machine.GetBetPerLine() * multiplier;
    if (amount <= 0) return 0;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = count;
    win.symbols = {scatterSymbol};
    win.amount = ClampToWinAmount(amount);
    win.text = textPrefix + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    machine.AddWin(win);
    return amount;
}
