#pragma once
// What the developers' test machines tell a money check worked out apart from the engine: what
// each spin shows and what the bonus game draws, never what the engine pays.
#include <cstdint>

class SlotMachineBase;

class TestSpinObserver {
public:
    virtual ~TestSpinObserver() = default;
    // A spin begins: a paid one (its bet is taken now) or a free one. The machine's bet, lines,
    // rows, denomination and money world are those of the spin.
    virtual void OnSpinStarted(const SlotMachineBase& machine, bool freeSpin) = 0;
    // Reel (column) `reel` of that spin rests with strip stop `topStop` in its cell 1 (reported
    // when the stop is drawn and again when the reel lands).
    virtual void OnReelOutcome(int reel, int topStop) = 0;
    // The bonus game of the latest spin has drawn its award: this many total bets (the spin's bet
    // per line times its lines), which the machine pays with that spin.
    virtual void OnBonusDrawn(int totalBets) = 0;
};
