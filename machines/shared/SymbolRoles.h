#pragma once
// The symbol-role answers many machines share: a role that is one fixed symbol id. A machine binds
// them as its overrides, for example
//     bool IsWild(int symbol) override { return IsSymbol<10>(symbol); }
//     int GetFreeSpinSymbol() override { return Symbol<2>(); }
// Names these bodies go by elsewhere: Symbol<2> is ReturnTwo, Symbol<7> ReturnSeven, Symbol<14>
// and Symbol<15> GetSymbol14 and GetSymbol15, Symbol<-1> ReturnNoSymbol (the machine has no such
// symbol); IsSymbol<8> is VideoSlotTorrevalProgressive::IsScatter, IsSymbol<10> IsSymbolTen,
// IsSymbol<14> IsSymbol14, IsSymbol<4> VideoSlotQuilbray::IsExtraFeatureSymbol.
#include "slots/common/SlotMachineBase.h"

// True exactly for symbol id N.
template <int N> constexpr bool IsSymbol(int symbol) {
    return symbol == N;
}

// True for the symbols 7, 8, 9 and 10 (VideoSlotWendrake::IsBonusGameSymbol, its frame and three
// game symbols; VideoSlotErrisketh::IsInGameBonusSymbol).
constexpr bool IsSymbol7To10(int symbol) {
    return symbol >= 7 && symbol <= 10;
}

// True for the symbols 11 and 12 (VideoSlotStrevan::IsWild and IsInGameBonusSymbol, its plain
// and 2x wild; VideoSlotVandrix::IsWild).
constexpr bool IsSymbol11Or12(int symbol) {
    return symbol == 11 || symbol == 12;
}

// The symbol id N (-1: none).
template <int N> constexpr int Symbol() {
    return N;
}

// The bonus-game (or in-game bonus) symbol is the machine's scatter
// (VideoSlotTorrevalProgressive::GetBonusGameSymbol).
inline int ScatterIsBonusSymbol(SlotMachineBase& machine) {
    return machine.GetScatterSymbol();
}
