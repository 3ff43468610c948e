/*
 * Prices one payline in stages that hand small value structs along: the run is measured first, the
 * symbol's pay and the leading wilds' pay are looked up for it, and one of the two is chosen.
 * EvaluateWalkedLine drives these stages and is the only step here that changes the machine, by
 * awarding an achievement or adding a win. A count of 0 means no win throughout, so callers test
 * the count and not the amount.
 */
#include "machines/shared/LineWalk.h"

#include "engine/VarnixUtilities.h"

#include <algorithm>
#include <string>

namespace {

// Rows are indexed by symbol and columns by count less one, so three of a kind reads column 2. A
// missing table or an index outside it pays 0. The 64-bit result also makes the callers'
// multiplication by the bet 64-bit.
int64_t PayOf(LinePayTable payTable, int symbol, int count) {
    if (!payTable || symbol < 0 || symbol >= SlotMachineBase::SymbolCount || count < 1 ||
        count > SlotMachineBase::MaxCountOfAKind)
        return 0;
    return payTable[symbol][count - 1];
}

} // namespace

LineRun RunOfLine(SlotMachineBase& roles, const std::vector<int32_t>& symbols, int reels) {
    LineRun run;
    if (symbols.empty() || reels < 1) return run;
    int32_t b = symbols[0];
    int n = 1;
    int w = roles.IsWild(b) ? 1 : 0;
    const size_t last =
        std::min({symbols.size(), static_cast<size_t>(SlotMachineBase::MaxReels), static_cast<size_t>(reels)});
    for (size_t i = 1; i < last; ++i) {
        const int32_t s = symbols[i];
        if (s == b) {
            ++n;
            if (roles.IsWild(b)) ++w;
        } else if (roles.IsWild(s) && !roles.IsScatter(b) && !roles.IsBonusGameSymbol(b)) {
            // The leading wild count stays as it is here, because this wild stands in for b. Wild,
            // wild, A, wild, B ends with b = A, n = 4 and w = 2.
            ++n;
        } else if (roles.IsWild(b) && !roles.IsScatter(s) && !roles.IsBonusGameSymbol(s)) {
            // The wilds counted so far become part of the new symbol's run, so n carries on while
            // w keeps their number for the separate wild pay.
            b = s;
            ++n;
        } else {
            break;
        }
    }
    run.symbol = b;
    run.count = n;
    run.leadingWilds = w;
    return run;
}

LineWalk ChooseLinePay(const LineRun& run, int64_t symbolPay, int32_t wildSymbol, int64_t wildPay) {
    LineWalk walk;
    if (run.count == 0) return walk;
    if (wildPay > symbolPay) {
        // The count must shrink to the wild run along with the symbol: with n = 4 and w = 2, a
        // wild pay of 200 against a symbol pay of 50 is reported as two wilds.
        walk.symbol = wildSymbol;
        walk.count = run.leadingWilds;
        walk.amount = wildPay;
    } else if (symbolPay > 0) {
        walk.symbol = run.symbol;
        walk.count = run.count;
        walk.amount = symbolPay;
    }
    return walk;
}

LineWalk WalkLine(SlotMachineBase& roles, const std::vector<int32_t>& symbols, LinePayTable payTable,
                  int32_t betPerLine) {
    const LineRun run = RunOfLine(roles, symbols);
    if (run.count == 0 || roles.IsScatter(run.symbol)) return LineWalk{};
    const int64_t symbolPay = roles.IsWild(run.symbol) ? 0 : PayOf(payTable, run.symbol, run.count) * betPerLine;
    const int64_t wildPay =
        run.leadingWilds > 0 ? PayOf(payTable, roles.GetWildSymbol(), run.leadingWilds) * betPerLine : 0;
    return ChooseLinePay(run, symbolPay, roles.GetWildSymbol(), wildPay);
}

int LineWalkAchievement(const LineWalk& walk, const int32_t* achievementIndices) {
    if (!achievementIndices || walk.symbol < 0 || walk.symbol >= SlotMachineBase::SymbolCount) return -1;
    const int32_t index = achievementIndices[walk.symbol];
    if (index < 0) return -1;
    if (walk.count == 4) return index;
    if (walk.count == 5) return index + 8;
    return -1;
}

WinRecord MakeLineWalkRecord(const LineWalk& walk, int line) {
    WinRecord record;
    record.kind = WinKindPayline;
    record.line = line;
    record.count = walk.count;
    record.symbols = {walk.symbol};
    record.amount = static_cast<int32_t>(walk.amount);
    // The text is formatted from the narrowed amount, so the record's text and number agree.
    record.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}

LineWalk EvaluateWalkedLine(SlotMachineBase& machine, const std::vector<int32_t>& symbols, int line,
                            LinePayTable payTable, const int32_t* achievementIndices) {
    const LineWalk walk = WalkLine(machine, symbols, payTable, machine.GetBetPerLine());
    if (walk.count == 0) return walk;
    if (!machine.IsInFreeSpins()) {
        const int achievement = LineWalkAchievement(walk, achievementIndices);
        if (achievement >= 0) machine.AwardAchievement(achievement);
    }
    machine.AddWin(MakeLineWalkRecord(walk, line));
    return walk;
}
