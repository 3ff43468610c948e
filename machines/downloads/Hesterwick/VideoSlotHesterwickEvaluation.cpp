// VideoSlotHesterwick: the line rule with its any-bar pay, and the scatters.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotHesterwickTables;

// Pays at most one win for a line. The leading wilds, the run of one symbol and the any-bar run
// are priced side by side, and only the best of them becomes a WinRecord. On Bar1 Wild Bar2
// Cherries, for example, the bar run is 3 with barWild set.
void VideoSlotHesterwick::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    if (symbols.empty()) return;
    // The run from reel 1 (RunOfLine: wilds stand in for all but the scatter and the letters).
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || run.symbol == T::SymbolScatter) return;
    const size_t reels = std::min<size_t>(symbols.size(), MaxReels);
    bool wildUsed = false;
    for (size_t i = 0; i < static_cast<size_t>(run.count) && i < reels; ++i)
        if (symbols[i] == T::SymbolWild) wildUsed = true;
    // The bar run: bars or wilds from reel 1 without a gap.
    int barRun = 0;
    bool barWild = false;
    while (static_cast<size_t>(barRun) < reels && T::CountsForAnyBar(symbols[static_cast<size_t>(barRun)])) {
        if (symbols[static_cast<size_t>(barRun)] == T::SymbolWild) barWild = true;
        ++barRun;
    }

    const int64_t bet = betPerLine_;
    // The factors are widened to 64 bits before the bet goes in, so a large bet can't overflow
    // ahead of ClampToWinAmount. barRun can be anything from 0 to reels, so the table needs an
    // entry for 0 too.
    const int64_t barPay = static_cast<int64_t>(T::AnyBarPays[barRun]) * bet;
    const int64_t symbolPay =
        run.symbol == T::SymbolWild ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * bet;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * bet : 0;

    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    int64_t amount = 0;
    if (wildPay > symbolPay && wildPay > barPay) {
        win.symbols = {T::SymbolWild};
        win.count = run.leadingWilds;
        amount = wildPay;
    } else if (symbolPay > 0 && symbolPay > barPay) {
        win.symbols = {run.symbol};
        win.count = run.count;
        amount = symbolPay;
        // Set only where a wild helped another symbol; the win of the wilds themselves leaves the
        // flag alone.
        if (wildUsed) wildWin_ = 1;
    } else if (barPay > 0) {
        // Ties with the symbol pay are bar wins (a run of Bar1 pays the same either way).
        win.symbols = {T::SymbolBar1, T::SymbolBar2, T::SymbolBar3};
        if (barWild) {
            win.symbols.push_back(T::SymbolWild);
            wildWin_ = 1;
        }
        win.count = barRun;
        amount = barPay;
    } else {
        return;
    }
    win.amount = ClampToWinAmount(amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotHesterwick::EvaluateScatters() {
    const int count = CountSymbolOnReels(T::SymbolScatter, false);
    // The scatter pays on all the lines played: a table pay of 5 with 20 lines at 2 a line gives
    // 200. The count is capped for the table lookup only; the record keeps the full count.
    const int64_t pay =
        static_cast<int64_t>(GetPay(T::SymbolScatter, std::min(count, MaxCountOfAKind))) * linesPlayed_ * betPerLine_;
    if (pay <= 0) return;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = count;
    win.symbols = {T::SymbolScatter};
    win.amount = ClampToWinAmount(pay);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}
