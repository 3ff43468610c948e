#pragma once
// What a developers' test machine must have paid, worked out apart from the engine: the ledger is
// told what each spin shows (its reel stops) and what the bonus game awards, and it evaluates
// every spin itself from the machine's strips, pay table and paylines (the test video machine's by
// default, or the test honeycomb machine's). A win the engine loses,
// pays twice or pays at the wrong time shows up as a difference between the player's money and
// `ExpectedCents`.
#include "machines/test/TestSpinObserver.h"

#include <array>
#include <utility>
#include <cstdint>
#include <functional>
#include <vector>

class TestMachineLedger : public TestSpinObserver {
public:
    // The credits a spin resting on these stops wins by its lines and scatters.
    using Evaluator = std::function<int64_t(const std::array<int, 5>& topStops, bool freeSpinStrips, int rows,
                                            int betPerLine, int lines)>;

    explicit TestMachineLedger(Evaluator evaluate = &TestMachineLedger::EvaluateStops)
        : evaluate_(std::move(evaluate)) {}

    // The line and scatter wins (credits) of reels resting with these top-row stops, evaluated by
    // the test machine's rules: the better of a symbol's run (wilds standing in) and the run of
    // leading wilds on each played line, and scatters anywhere paying a multiple of the total bet.
    static int64_t EvaluateStops(const std::array<int, 5>& topStops, bool freeSpinStrips, int rows, int betPerLine,
                                 int lines);
    // The same for the test honeycomb machine: the 19 visible cells of its columns, each column
    // resting with its stop in cell 1 (`rows` is not used).
    static int64_t EvaluateHoneycombStops(const std::array<int, 5>& topStops, bool freeSpinStrips, int rows,
                                          int betPerLine, int lines);

    void OnSpinStarted(const SlotMachineBase& machine, bool freeSpin) override;
    void OnReelOutcome(int reel, int topStop) override;
    void OnBonusAwarded(int64_t credits) override;

    // Starting balance of a money world minus every bet plus every win, in cents.
    int64_t ExpectedCents(int world, int64_t startCents) const {
        return startCents - BetCents(world) + WonCents(world);
    }
    int64_t BetCents(int world) const;
    int64_t WonCents(int world) const;
    int PaidSpins() const;
    int FreeSpins() const;
    int64_t BonusCredits() const { return bonusCredits_; }
    // False when some spin never showed where all five reels stopped.
    bool EverySpinLanded() const;

private:
    struct Spin {
        bool free = false;
        int world = 0;
        int64_t denominationCents = 0;
        int betPerLine = 0;
        int lines = 0;
        int rows = 3;
        std::array<int, 5> topStops{{-1, -1, -1, -1, -1}};
        int64_t bonusCredits = 0; // bonus awards made while this spin was the latest
    };
    Evaluator evaluate_;
    std::vector<Spin> spins_;
    int64_t bonusCredits_ = 0;
};
