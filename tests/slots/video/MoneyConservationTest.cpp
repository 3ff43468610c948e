// Money is never made or lost by a video machine: many seeded random sessions of the test video
// machine (tests/support/MoneyConservationSession.h says what each session does and checks). In
// half the visits its bonus game lists its "Bonus Paid:" record before an exit animation, and
// every block leaves during that animation.
#include "machines/test/TestVideoSlotMachine.h"
#include "support/MoneyConservationSession.h"

#include <gtest/gtest.h>

namespace {

constexpr int SessionsPerBlock = 30;
constexpr int Blocks = 10;

struct VideoTraits {
    using Machine = TestVideoSlotMachine;
    struct Tables {
        using ForcedOutcome = TestVideoSlotMachineTables::ForcedOutcome;
        static constexpr int OutcomeCount = TestVideoSlotMachineTables::OutcomeCount;
        static constexpr ForcedOutcome BonusOutcome = TestVideoSlotMachineTables::OutcomeBonus;
    };
    static constexpr int GameId = TestVideoSlotMachine::GameIdTestVideoSlot;
    // Four rows now and then, else three.
    static int Variant(bool rare) { return rare ? 4 : 3; }
    static TestMachineLedger::Evaluator Evaluator() { return &TestMachineLedger::EvaluateStops; }
    static TestMachineLedger::BonusRules Bonus() { return TestMachineLedger::VideoBonusRules(); }
    static void Vary(Machine& machine, bool recordBeforeExit) { machine.SetBonusRecordBeforeExit(recordBeforeExit); }
    static bool AtBonusClose(const Machine& machine) { return machine.IsInBonusExit(); }
};

using Session = MoneyConservationSession<VideoTraits>;

class MoneyConservationTest : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(MoneyConservationTest, EveryCentIsAccountedForInRandomSessions) {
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

INSTANTIATE_TEST_SUITE_P(SeedBlocks, MoneyConservationTest, ::testing::Range(0, Blocks));
