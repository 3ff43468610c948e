#pragma once
// Feature triggers and feature records that several machines share, over the engine's public
// reel helpers. Each works for any machine of an engine with these helpers (the video and the
// honeycomb engines); a machine binds it as its override, for example
//     bool CheckBonusGameTrigger() override { return CheckThreeBonusSymbolsInView(*this); }
#include "engine/VarnixUtilities.h"
#include "slots/video/WinRecord.h"

#include <cstdint>
#include <string>

// Three or more bonus-game symbols in view, wilds not counted (the machines that use it carry the
// bonus symbol on reels 1, 3 and 5 only, never twice in view on one reel).
template <class Machine> bool CheckThreeBonusSymbolsInView(Machine& machine) {
    return machine.CountSymbolOnReels(machine.GetBonusGameSymbol(), false) >= 3;
}

// Three or more in-game bonus symbols in view, wilds not counted (VideoSlotFobrinet's scatter bonus;
// VideoSlotSkellivar's and VideoSlotOstrebel's CheckInGameBonusTrigger).
template <class Machine> bool CheckThreeInGameBonusSymbolsInView(Machine& machine) {
    return machine.CountSymbolOnReels(machine.GetInGameBonusSymbol(), false) >= 3;
}

// A bonus-game symbol in view on each of reels 2, 3 and 4 (wilds not counted), in any rows; the
// reels are looked at in that order and the first without one ends the test.
template <class Machine> bool CheckBonusSymbolOnReelsTwoToFour(Machine& machine) {
    const int symbol = machine.GetBonusGameSymbol();
    for (int reel = 1; reel <= 3; ++reel)
        if (machine.CountSymbolOnReel(reel, symbol, false) <= 0) return false;
    return true;
}

// The line trigger: on the played line that FindBestLine gives for the bonus-game symbol (wilds not
// counted), a run of three or more of it from reel 1.
template <class Machine> bool CheckLineBonusTrigger(Machine& machine) {
    const int symbol = machine.GetBonusGameSymbol();
    const int line = machine.FindBestLine(symbol, false);
    return machine.CountLineRun(symbol, line, false) >= 3;
}

// The in-game bonus symbol in view on reel 5 (any row, wilds not counted), the only reel that
// carries it (VideoSlotPomeret's wild reel; VideoSlotTiberoth binds it too).
template <class Machine> bool CheckInGameBonusSymbolOnReelFive(Machine& machine) {
    return machine.CountSymbolOnReel(4, machine.GetInGameBonusSymbol(), false) > 0;
}

// The bonus-symbol MakeFeatureWin: for the bonus-game symbol, a payline record on the line of the
// trigger (FindBestLine, wilds not counted) with its run as the count, the bonus symbol, the bonus
// game's win (its low 32 bits) and "Bonus Paid:" + the amount grouped without "$"; while the
// trigger shows, the win is still 0 ("Bonus Paid:0"). Any other symbol gives an empty record.
template <class Machine> WinRecord MakeBonusLineFeatureWin(Machine& machine, int symbol) {
    WinRecord record;
    const int bonus = machine.GetBonusGameSymbol();
    if (symbol != bonus || bonus < 0) return record;
    record.kind = WinKindPayline;
    record.line = machine.FindBestLine(bonus, false);
    record.count = machine.CountLineRun(bonus, record.line, false);
    record.symbols = {bonus};
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(machine.GetBonusGameTotal())));
    record.text = "Bonus Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}

// VideoSlotPomeret's MakeFeatureWin (VideoSlotTiberoth binds it too): the bonus-game symbol gives
// the bonus line's record (MakeBonusLineFeatureWin); any other symbol the record of the engine
// `Base` (for the in-game bonus symbol its "In Game Bonus Paid:" record of the in-game bonus's win,
// for a symbol without a feature an empty record). Bound as
//     WinRecord MakeFeatureWin(int symbol) override {
//         return MakeBonusLineOrEngineFeatureWin<SlotMachineBase>(*this, symbol);
//     }
template <class Base, class Machine> WinRecord MakeBonusLineOrEngineFeatureWin(Machine& machine, int symbol) {
    if (symbol == machine.GetBonusGameSymbol()) return MakeBonusLineFeatureWin(machine, symbol);
    return machine.Base::MakeFeatureWin(symbol);
}
