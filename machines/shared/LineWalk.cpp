#include "machines/shared/LineWalk.h"

#include "engine/VarnixUtilities.h"

#include <algorithm>
#include <string>

namespace {

int64_t PayOf(LinePayTable payTable, int symbol, int count) {
    if (!payTable || symbol < 0 || symbol >= SlotMachineBase::SymbolCount || count < 1 ||
        count > SlotMachineBase::MaxCountOfAKind)
        return 0;
    return payTable[symbol][count - 1];
}

} // namespace

LineWalk WalkLine(SlotMachineBase& roles, const std::vector<int32_t>& symbols, LinePayTable payTable,
                  int32_t betPerLine) {
    LineWalk walk;
    if (symbols.empty()) return walk;
    int32_t b = symbols[0];
    int n = 1;
    int w = roles.IsWild(b) ? 1 : 0;
    const size_t reels = std::min<size_t>(symbols.size(), SlotMachineBase::MaxReels);
    for (size_t i = 1; i < reels; ++i) {
        const int32_t s = symbols[i];
        if (s == b) {
            ++n;
            if (roles.IsWild(b)) ++w;
        } else if (roles.IsWild(s) && !roles.IsScatter(b) && !roles.IsBonusGameSymbol(b)) {
            ++n;
        } else if (roles.IsWild(b) && !roles.IsScatter(s) && !roles.IsBonusGameSymbol(s)) {
            b = s;
            ++n;
        } else {
            break;
        }
    }
    if (roles.IsScatter(b)) return walk;
    const int64_t symbolPay = roles.IsWild(b) ? 0 : PayOf(payTable, b, n) * betPerLine;
    const int64_t wildPay = w > 0 ? PayOf(payTable, roles.GetWildSymbol(), w) * betPerLine : 0;
    if (wildPay > symbolPay) {
        walk.symbol = roles.GetWildSymbol();
        walk.count = w;
        walk.amount = wildPay;
    } else if (symbolPay > 0) {
        walk.symbol = b;
        walk.count = n;
        walk.amount = symbolPay;
    }
    return walk;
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
