// Money is never made or lost by the stepper-reel engine: many seeded random sessions of the test
// mechanical machines of three and four reels (tests/support/MoneyConservationSession.h says what
// each session does and checks). The ledger evaluates every spin itself, from the machine's strips
// and pay table and lines written out here, never from the engine, and prices each bonus game at
// the total bets it drew (2 to 10 unless fixed) times the spin's own total bet.
#include "machines/test/TestMechanicalSlotMachine.h"
#include "support/MoneyConservationSession.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace T = TestMechanicalSlotMachineTables;

constexpr int SessionsPerBlock = 10;
constexpr int Blocks = 10;

// The nine lines' rows (2 top, 3 middle, 4 bottom) on three and four reels.
constexpr int ThreeReelLines[9][3] = {{3, 3, 3}, {2, 2, 2}, {4, 4, 4}, {2, 3, 4}, {4, 3, 2},
                                      {3, 2, 3}, {3, 4, 3}, {4, 3, 4}, {2, 3, 2}};
constexpr int FourReelLines[9][4] = {{3, 3, 3, 3}, {2, 2, 2, 2}, {4, 4, 4, 4}, {2, 3, 4, 3}, {4, 3, 2, 3},
                                     {3, 2, 3, 4}, {3, 4, 3, 2}, {4, 3, 4, 3}, {2, 3, 2, 3}};

// The better of the leading wilds' run and the first line symbol's run with the wilds standing in.
int64_t LinePay(const T::MachineTables& tables, const int* symbols, int reels) {
    auto pay = [&](int symbol, int count) -> int64_t { return count < 1 ? 0 : tables.payTable[symbol][count - 1]; };
    int wilds = 0;
    while (wilds < reels && symbols[wilds] == T::SymbolWild)
        ++wilds;
    int64_t best = pay(T::SymbolWild, wilds);
    if (wilds < reels && symbols[wilds] >= T::SymbolSeven && symbols[wilds] <= T::SymbolCherry) {
        const int paying = symbols[wilds];
        int run = 0;
        while (run < reels && (symbols[run] == paying || symbols[run] == T::SymbolWild))
            ++run;
        best = std::max(best, pay(paying, run));
    }
    return best;
}

// The outcome of each reel is the strip entry in its middle row.
int64_t Evaluate(const T::MachineTables& tables, const std::array<int, 5>& targets, bool free, int betPerLine,
                 int lines) {
    const auto strips = free ? tables.freeSpinStrips : tables.baseStrips;
    int64_t total = 0;
    for (int line = 0; line < std::min(lines, 9); ++line) {
        int symbols[4] = {};
        for (int r = 0; r < tables.reelCount; ++r) {
            const int row = tables.reelCount == 3 ? ThreeReelLines[line][r] : FourReelLines[line][r];
            symbols[r] = strips[r][(targets[static_cast<size_t>(r)] + row - 3 + 64) % 64];
        }
        total += LinePay(tables, symbols, tables.reelCount) * betPerLine;
    }
    return total;
}

// The bonus game starts with the bonus symbol in view (the rows above, at and below the middle)
// on the first and the last reel.
bool StartsBonus(const T::MachineTables& tables, const std::array<int, 5>& targets, bool free) {
    const auto strips = free ? tables.freeSpinStrips : tables.baseStrips;
    auto inView = [&](int r) {
        for (int row = -1; row <= 1; ++row)
            if (strips[r][(targets[static_cast<size_t>(r)] + row + 64) % 64] == T::SymbolBonus) return true;
        return false;
    };
    return inView(0) && inView(tables.reelCount - 1);
}

template <int Reels> struct MechanicalTraits {
    using Machine = TestMechanicalSlotMachine;
    struct Tables {
        using ForcedOutcome = T::ForcedOutcome;
        static constexpr int OutcomeCount = T::OutcomeCount;
        static constexpr ForcedOutcome BonusOutcome = T::OutcomeBonus;
    };
    static constexpr int GameId = Reels == 4 ? TestMechanicalSlotMachine::GameIdTestMechanicalFourReel
                                             : TestMechanicalSlotMachine::GameIdTestMechanicalThreeReel;
    static int Variant(bool) { return Reels; }
    static TestMachineLedger::Evaluator Evaluator() {
        return [](const std::array<int, 5>& targets, bool free, int, int betPerLine, int lines) {
            return Evaluate(Reels == 4 ? T::FourReels : T::ThreeReels, targets, free, betPerLine, lines);
        };
    }
    static TestMachineLedger::BonusRules Bonus() {
        TestMachineLedger::BonusRules rules;
        rules.starts = [](const std::array<int, 5>& targets, bool free, int) {
            return StartsBonus(Reels == 4 ? T::FourReels : T::ThreeReels, targets, free);
        };
        rules.minTotalBets = 2;
        rules.maxTotalBets = 10;
        return rules;
    }
    // The bonus game leaves its award on show a moment before it closes and pays, so a leave can
    // fall between the award and its payment (the machine's own tests play the game that closes as
    // it draws).
    static void Vary(Machine& machine, bool) { machine.SetBonusStaysOpen(true); }
    static bool AtBonusClose(const Machine& machine) { return machine.IsShowingBonusAward(); }
};

template <class Session> void RunBlock(int block, bool (*hasFailure)()) {
    Session::totals_ = {};
    for (int i = 0; i < SessionsPerBlock && !hasFailure(); ++i)
        Session(static_cast<uint32_t>(block * SessionsPerBlock + i + 1)).Run();
    // The block really reached spins, free spins and bonus games.
    EXPECT_GT(Session::totals_.spins, SessionsPerBlock);
    EXPECT_GT(Session::totals_.freeSpins, 0);
    EXPECT_GT(Session::totals_.bonusGames, 0);
    // ... and left visits while a bonus game's award was on show, not yet paid.
    EXPECT_GT(Session::totals_.bonusCloseLeaves, 0);
}

class MechanicalMoneyConservationTest : public ::testing::TestWithParam<int> {};

TEST_P(MechanicalMoneyConservationTest, EveryCentIsAccountedForOnThreeReels) {
    RunBlock<MoneyConservationSession<MechanicalTraits<3>>>(GetParam(), &::testing::Test::HasFailure);
}

TEST_P(MechanicalMoneyConservationTest, EveryCentIsAccountedForOnFourReels) {
    RunBlock<MoneyConservationSession<MechanicalTraits<4>>>(GetParam(), &::testing::Test::HasFailure);
}

INSTANTIATE_TEST_SUITE_P(SeedBlocks, MechanicalMoneyConservationTest, ::testing::Range(0, Blocks));

} // namespace
