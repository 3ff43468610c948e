// The leave log: leaving a machine writes one game-log line for each feature it settles and one for
// the spin, "Leaving <machine>: ...; paid <N> credits", and the lines add up to what leaving put on
// the credit meter. Run on the test machine at the moments a player can leave, with the bonus game's
// award fixed and the spin's own win typed from its pay rules.
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LeaveLogLines.h"
#include "machines/test/TestVideoSlotMachine.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace T = TestVideoSlotMachineTables;

namespace {

// The test machine has no title in the game library: the log names it by its game id.
const std::string Name = "game 290";
// Max bet: 5 a line on 25 lines.
constexpr int64_t TotalBet = 125;

std::string StopsText(T::ForcedOutcome outcome) {
    std::string text = "spin at stops";
    for (int r = 0; r < 5; ++r)
        text += " " + std::to_string(T::ForcedOutcomeStops[outcome][r]);
    return text;
}

struct LeaveCase {
    const char* name;
    T::ForcedOutcome outcome;
    std::function<bool(const TestVideoSlotMachine&)> leaveWhen;
    int64_t bonus;     // the bonus game's line: its fixed award (-1: no bonus line)
    int64_t spin;      // the spin's line: its own wins, typed (-1: no spin line)
    bool freeSpins;    // a free spins line
    bool playedAtOnce; // which says how many free spins leaving played at once
};

} // namespace

// Every moment: the lines are well made, name the machine, add up to what leaving paid; the bonus game
// pays its award (4 total bets), the spin its own wins (the free-spin outcome's three scatters pay 3
// total bets; a win counting up is all the spin's) and the free spins the rest; the spin's line gives
// the stops it shows.
TEST(LeaveLogTest, TheLinesAddUpToWhatLeavingPaid) {
    const std::vector<LeaveCase> cases = {
        {"a win counting up", T::OutcomeSevensWithWilds,
         [](const TestVideoSlotMachine& m) { return m.GetPhase() == PhaseShowingWin && m.GetPendingWin() > 0; }, -1, -2,
         false, false},
        {"free spins and a bonus, the free spins' trigger on show", T::OutcomeFreeSpinsAndBonus,
         [](const TestVideoSlotMachine& m) { return m.GetPhase() == PhaseFreeSpinsTriggered; }, 4 * TotalBet,
         3 * TotalBet, true, true},
        {"free spins and a bonus, two free spins played", T::OutcomeFreeSpinsAndBonus,
         [](const TestVideoSlotMachine& m) {
             return m.IsInFreeSpins() && m.GetFreeSpinsPlayed() == 2 && m.GetPhase() == PhaseShowingWin;
         },
         4 * TotalBet, 3 * TotalBet, true, true},
        {"free spins and a bonus, the bonus game's trigger on show", T::OutcomeFreeSpinsAndBonus,
         [](const TestVideoSlotMachine& m) { return m.GetPhase() == PhaseBonusGameTriggered; }, 4 * TotalBet,
         3 * TotalBet, true, false},
        {"the bonus game under way", T::OutcomeBonus,
         [](const TestVideoSlotMachine& m) { return m.GetPhase() == PhaseBonusGame; }, 4 * TotalBet, -2, false, false},
        {"the bonus spin still turning", T::OutcomeBonus,
         [](const TestVideoSlotMachine& m) { return m.GetPhase() == PhaseSpinning; }, 4 * TotalBet, -2, false, false},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<TestVideoSlotMachine>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("10"));
        m->SetBonusAward(4);
        ASSERT_TRUE(m->ForceNextOutcome(c.outcome));
        ASSERT_TRUE(driver.MaxBet());
        for (int i = 0; i < 100000 && !c.leaveWhen(*m); ++i)
            driver.Frame();
        ASSERT_TRUE(c.leaveWhen(*m));
        const LeaveLogLines::Leave leave = LeaveLogLines::LeaveAndRead(driver, Name);
        ASSERT_FALSE(leave.lines.empty());
        for (const LeaveLogLines::Line& line : leave.lines)
            EXPECT_TRUE(line.wellMade) << line.text;
        EXPECT_GT(leave.paid, 0);
        EXPECT_EQ(LeaveLogLines::Sum(leave.lines), leave.paid);
        const LeaveLogLines::Line* spin = LeaveLogLines::Find(leave.lines, "spin");
        ASSERT_NE(spin, nullptr) << "a line for the spin";
        EXPECT_EQ(spin->what, StopsText(c.outcome));
        if (c.spin >= 0) {
            EXPECT_EQ(spin->paid, c.spin);
        }
        if (c.outcome == T::OutcomeSevensWithWilds) {
            EXPECT_EQ(leave.lines.size(), 1u);
            EXPECT_EQ(spin->paid, leave.paid) << "the win counting up is the spin's";
        }
        const LeaveLogLines::Line* bonus = LeaveLogLines::Find(leave.lines, "bonus game");
        if (c.bonus >= 0) {
            ASSERT_NE(bonus, nullptr);
            EXPECT_EQ(bonus->paid, c.bonus);
        } else {
            EXPECT_EQ(bonus, nullptr);
        }
        const LeaveLogLines::Line* freeSpins = LeaveLogLines::Find(leave.lines, "free spins");
        EXPECT_EQ(freeSpins != nullptr, c.freeSpins);
        if (freeSpins) {
            EXPECT_GE(freeSpins->paid, 0);
            EXPECT_EQ(freeSpins->text.find(" played at once; paid ") != std::string::npos, c.playedAtOnce)
                << freeSpins->text;
        }
    }
}

// Leaving with nothing owed writes no leave line; the credits on the meter are paid out as always.
TEST(LeaveLogTest, NothingOwedWritesNoLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TestVideoSlotMachine>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("10"));
    ASSERT_TRUE(m->ForceNextOutcome(T::OutcomeLose));
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    const LeaveLogLines::Leave leave = LeaveLogLines::LeaveAndRead(driver, Name);
    EXPECT_EQ(leave.paid, 0);
    EXPECT_TRUE(leave.lines.empty());
}
