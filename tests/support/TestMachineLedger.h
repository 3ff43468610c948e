#pragma once
// What a developers' test machine must have paid, worked out apart from the engine: the ledger is
// told what each spin shows (its reel stops) and how many total bets its bonus game drew, and it
// evaluates every spin itself from the machine's strips, pay table and paylines (the test video
// machine's by default, or the test honeycomb machine's) and prices the bonus from the spin's own
// bet. A win the engine loses, pays twice, pays at the wrong time or pays a wrong amount shows up
// as a difference between the player's money and `ExpectedCents`; a bonus game on a spin that does
// not start one, or an award outside the machine's rules, shows up in `BonusFault`.
#include "machines/test/TestSpinObserver.h"

#include <array>
#include <utility>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TestMachineLedger : public TestSpinObserver {
public:
    // The credits a spin resting on these stops wins by its lines and scatters.
    using Evaluator = std::function<int64_t(const std::array<int, 5>& topStops, bool freeSpinStrips, int rows,
                                            int betPerLine, int lines)>;

    // The machine's bonus game: which reels start it, and the whole numbers of total bets it draws
    // its award from when no award is fixed.
    struct BonusRules {
        std::function<bool(const std::array<int, 5>& topStops, bool freeSpinStrips, int rows)> starts;
        int minTotalBets = 0;
        int maxTotalBets = 0;
    };

    explicit TestMachineLedger(Evaluator evaluate = &TestMachineLedger::EvaluateStops,
                               BonusRules bonus = VideoBonusRules())
        : evaluate_(std::move(evaluate)), bonus_(std::move(bonus)) {}

    // The line and scatter wins (credits) of reels resting with these top-row stops, evaluated by
    // the test machine's rules: the better of a symbol's run (wilds standing in) and the run of
    // leading wilds on each played line, and scatters anywhere paying a multiple of the total bet.
    static int64_t EvaluateStops(const std::array<int, 5>& topStops, bool freeSpinStrips, int rows, int betPerLine,
                                 int lines);
    // The same for the test honeycomb machine: the 19 visible cells of its columns, each column
    // resting with its stop in cell 1 (`rows` is not used).
    static int64_t EvaluateHoneycombStops(const std::array<int, 5>& topStops, bool freeSpinStrips, int rows,
                                          int betPerLine, int lines);
    // The test video machine's bonus game: a bonus symbol in view on reels 1, 3 and 5; 2..10 total bets.
    static BonusRules VideoBonusRules();
    // The test honeycomb machine's: a bonus symbol in a visible cell of columns 1, 3 and 5; 2..10.
    static BonusRules HoneycombBonusRules();

    // The machine's bonus game now pays this many total bets (0: a draw within the rules again).
    void SetFixedBonusAward(int totalBets) { fixedBonusTotalBets_ = totalBets; }

    void OnSpinStarted(const SlotMachineBase& machine, bool freeSpin) override;
    void OnReelOutcome(int reel, int topStop) override;
    void OnBonusDrawn(int totalBets) override;

    // Starting balance of a money world minus every bet plus every win, in cents.
    int64_t ExpectedCents(int world, int64_t startCents) const {
        return startCents - BetCents(world) + WonCents(world);
    }
    int64_t BetCents(int world) const;
    int64_t WonCents(int world) const;
    int PaidSpins() const;
    int FreeSpins() const;
    // False when some spin never showed where all five reels stopped.
    bool EverySpinLanded() const;
    // Empty when every bonus game came from a spin that starts one and drew an award within the
    // rules (or the fixed award), and every paid spin that starts one had it played, wherever the
    // player left; else what was wrong with the first that did not.
    std::string BonusFault() const;

private:
    struct Spin {
        bool free = false;
        int world = 0;
        int64_t denominationCents = 0;
        int betPerLine = 0;
        int lines = 0;
        int rows = 3;
        std::array<int, 5> topStops{{-1, -1, -1, -1, -1}};
        int bonusGames = 0;     // bonus games played while this spin was the latest
        int bonusTotalBets = 0; // what they drew
        std::string bonusFault; // a draw outside the rules
    };
    Evaluator evaluate_;
    BonusRules bonus_;
    std::vector<Spin> spins_;
    int fixedBonusTotalBets_ = 0;
    std::string orphanBonus_; // a bonus drawn before any spin
};
