// Money is never made or lost by the honeycomb machine: many seeded random sessions of the test
// honeycomb machine (tests/support/MoneyConservationSession.h says what each session does and
// checks), with 25 lines and now and then every one of the 36.
#include "machines/test/TestHexagonSlotMachine.h"
#include "support/MoneyConservationSession.h"

#include <gtest/gtest.h>

namespace {

constexpr int SessionsPerBlock = 10;
constexpr int Blocks = 18;

struct HexagonTraits {
    using Machine = TestHexagonSlotMachine;
    struct Tables {
        using ForcedOutcome = TestHexagonSlotMachineTables::ForcedOutcome;
        static constexpr int OutcomeCount = TestHexagonSlotMachineTables::OutcomeCount;
        static constexpr ForcedOutcome BonusOutcome = TestHexagonSlotMachineTables::OutcomeBonus;
    };
    static constexpr int GameId = TestHexagonSlotMachine::GameIdTestHexagonSlot;
    static int Variant(bool rare) { return rare ? Honeycomb::PaylineCount : 25; }
    static TestMachineLedger::Evaluator Evaluator() { return &TestMachineLedger::EvaluateHoneycombStops; }
    static TestMachineLedger::BonusRules Bonus() { return TestMachineLedger::HoneycombBonusRules(); }
    static void Vary(Machine&, bool) {}
    // The pause on the bonus game's result: its award waits for the spin's evaluation.
    static bool AtBonusClose(const Machine& machine) { return machine.GetPhase() == PhaseBonusGameEnded; }
};

using Session = MoneyConservationSession<HexagonTraits>;

class HexagonMoneyConservationTest : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(HexagonMoneyConservationTest, EveryCentIsAccountedForInRandomSessions) {
    Session::totals_ = {};
    for (int i = 0; i < SessionsPerBlock && !HasFailure(); ++i) {
        const uint32_t seed = static_cast<uint32_t>(GetParam() * SessionsPerBlock + i + 1);
        Session(seed).Run();
    }
    // The block really reached spins, free spins and bonus games.
    EXPECT_GT(Session::totals_.spins, SessionsPerBlock);
    EXPECT_GT(Session::totals_.freeSpins, 0);
    EXPECT_GT(Session::totals_.bonusGames, 0);
    EXPECT_GT(Session::totals_.visits, SessionsPerBlock);
    EXPECT_GT(Session::totals_.bonusCloseLeaves, 0);
}

INSTANTIATE_TEST_SUITE_P(SeedBlocks, HexagonMoneyConservationTest, ::testing::Range(0, Blocks));
