// The test machine run through the whole engine without a window: forced outcomes for every path
// the engine offers (line wins with wilds, scatters, free spins, the bonus game, both from one
// spin, the top jackpot, hand pay, four rows), checked against the pay rules written out here.
#include "engine/VarnixUtilities.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "machines/test/TestVideoSlotMachine.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace T = TestVideoSlotMachineTables;

namespace {

// The paylines as the art draws them: the row (1 = top) on reels 1..5.
const char* const ThreeRowLines[25] = {"22222", "11111", "33333", "12321", "32123", "11233", "33211", "21232", "23212",
                                       "11211", "33233", "21112", "23332", "12221", "32223", "13131", "31313", "22122",
                                       "22322", "12121", "32323", "13331", "31113", "22211", "22233"};
// Same notation for the four-row window: one digit per reel, 1 for the top row and 4 for the
// bottom. The order matters, because the position in the table is the line number that a win
// carries, counted from 0.
const char* const FourRowLines[40] = {"22222", "33333", "11111", "44444", "23432", "32123", "12321", "43234",
                                      "21212", "34343", "14141", "41414", "21232", "34323", "12344", "43211",
                                      "23212", "32343", "11411", "44144", "22122", "33433", "14421", "41134",
                                      "24242", "31313", "12421", "43134", "22422", "33133", "13331", "42224",
                                      "21412", "34143", "11244", "44311", "23132", "32423", "14241", "41314"};

// One expected win: line (-1 for the scatter), count, symbol, amount.
using Win = std::tuple<int, int, int, int64_t>;

// A stop is the strip position shown in row 1, so row n lies n - 1 places further on. The modulo
// joins the end of the strip to its start, so a stop near the end still fills the window. Stop 14
// and row 4 give position 17.
int SymbolAt(const std::array<int, 5>& stops, int reel, int row) {
    return T::BaseStrips[reel][(stops[reel] + row - 1) % T::StripLength];
}

// The pay rules of the test machine, written out independently of its code.
std::vector<Win> ExpectedWins(const std::array<int, 5>& stops, int rows, int bet, int lines) {
    std::vector<Win> wins;
    // Any row count other than 4 takes the three-row table, so the caller must keep lines at or
    // below 25 there and 40 for four rows.
    const char* const* table = rows == 4 ? FourRowLines : ThreeRowLines;
    for (int line = 0; line < lines; ++line) {
        int s[5];
        for (int r = 0; r < 5; ++r)
            s[r] = SymbolAt(stops, r, table[line][r] - '0');
        // Only wilds that run unbroken from reel 1 count here. They can pay as a wild combination
        // of their own, and they also lead into the symbol that follows them.
        int wilds = 0;
        while (wilds < 5 && s[wilds] == T::SymbolWild)
            ++wilds;
        // The table is indexed by count - 1, so a line that does not start with a wild must skip
        // the lookup.
        const int64_t wildPay = wilds ? T::PayTable[T::SymbolWild][wilds - 1] : 0;
        int symbol = -1;
        int run = 0;
        // The first symbol after the leading wilds decides what the line may pay. The range test
        // shuts out symbols that have no line pay, such as the scatter, and it relies on the
        // paying symbols being numbered without a gap from SymbolSeven to SymbolLemon. Five wilds
        // leave no such symbol.
        if (wilds < 5 && s[wilds] >= T::SymbolSeven && s[wilds] <= T::SymbolLemon) {
            symbol = s[wilds];
            // The count starts again at reel 1, so leading wilds and wilds further along both
            // stand in for the symbol. Wild, wild, seven, wild, seven gives wilds = 2 and run = 5.
            while (run < 5 && (s[run] == symbol || s[run] == T::SymbolWild))
                ++run;
        }
        // Once a symbol is set, run is at least 1, because the reel it was taken from matches it,
        // so run - 1 is a valid column.
        const int64_t symbolPay = symbol >= 0 ? T::PayTable[symbol][run - 1] : 0;
        if (symbolPay == 0 && wildPay == 0) continue;
        // A line pays once, by the better of its two readings, and a tie goes to the symbol. The
        // other reading leaves no record.
        if (symbolPay >= wildPay)
            wins.emplace_back(line, run, symbol, symbolPay * bet);
        else
            wins.emplace_back(line, wilds, T::SymbolWild, wildPay * bet);
    }
    // Scatters are counted over the whole window, whatever lines are played.
    int scatters = 0;
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= rows; ++row)
            scatters += SymbolAt(stops, r, row) == T::SymbolScatter ? 1 : 0;
    // More than five scatters pay as five, but the record keeps the real count. The pay is
    // multiplied by the total bet (bet times lines), where a line win is multiplied by the bet per
    // line alone.
    if (scatters > 0 && T::PayTable[T::SymbolScatter][std::min(scatters, 5) - 1] > 0)
        wins.emplace_back(-1, scatters, T::SymbolScatter,
                          T::PayTable[T::SymbolScatter][std::min(scatters, 5) - 1] * bet * lines);
    return wins;
}

// Reduces the engine's records to the same tuples that ExpectedWins builds, so that the two lists
// can be sorted and compared whole. Only the first symbol of a record is kept, with -1 when it has
// none.
std::vector<Win> WinsOf(const VideoSlotMachine& m) {
    std::vector<Win> wins;
    for (const WinRecord& w : m.GetWins())
        wins.emplace_back(w.line, w.count, w.symbols.empty() ? -1 : w.symbols[0], w.amount);
    return wins;
}

// Matches the start of the text only, since the amount follows the label. Gives the first match or
// null, so callers assert on the result before they read it. The pointer refers to an entry of the
// machine's win list, so read it before running more frames.
const WinRecord* FindWinWithText(const VideoSlotMachine& m, const std::string& prefix) {
    for (const WinRecord& w : m.GetWins())
        if (w.text.compare(0, prefix.size(), prefix) == 0) return &w;
    return nullptr;
}

// Copies one row of the forced outcome table into the array type that SymbolAt takes, so a test
// can work out which symbols a forced spin must show.
std::array<int, 5> OutcomeStops(T::ForcedOutcome outcome) {
    std::array<int, 5> stops{};
    for (int r = 0; r < 5; ++r)
        stops[r] = T::ForcedOutcomeStops[outcome][r];
    return stops;
}

// Developer mode (forced outcomes) with every sound file of the machine present.
HeadlessMachineDriver::Options DevOptions() {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    for (const std::string& file : TestVideoSlotMachine::SoundFiles())
        o.soundFiles.push_back(file);
    return o;
}

// Each test gets a fresh fixture, and with it its own driver, player and phase history. The
// machine pointer stays null until StartMachine has run, so that call comes first in every test.
class TestMachineTest : public ::testing::Test {
protected:
    // Ends in the insert-money phase with no credits, so a test has to insert money before it can
    // bet. It returns void because the ASSERT macros need that.
    void StartMachine(int rows = 3) {
        machine = driver.Start<TestVideoSlotMachine>(rows);
        ASSERT_TRUE(driver.Load());
        ASSERT_EQ(machine->GetPhase(), PhaseInsertMoney);
    }

    // Bet and lines through the bet-one and select-lines commands.
    void SetBet(int bet, int lines) {
        // Each command moves the setting on by itself, so the loop presses until the wanted value
        // comes up. The limits of 10 and 50 presses end the loop when a value is never reached,
        // and the two asserts below then report it.
        for (int i = 0; i < 10 && machine->GetBetPerLine() != bet; ++i)
            machine->DoCommand(CommandBetOne);
        for (int i = 0; i < 50 && machine->GetLinesPlayed() != lines; ++i)
            machine->DoCommand(CommandSelectLines);
        ASSERT_EQ(machine->GetBetPerLine(), bet);
        ASSERT_EQ(machine->GetLinesPlayed(), lines);
    }

    // Frames until the predicate holds; the phases passed through are appended to `phases`.
    template <class Pred> bool RunUntil(Pred pred, int maxFrames = 100000) {
        // The predicate is tested before each frame, so a condition that already holds costs no
        // frame. Several tests put expectations and running maximums inside the predicate, which
        // makes them checks on every frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            driver.Frame();
            // A phase is recorded once for as long as it lasts, and again if it comes back later.
            // One that starts and ends within a single frame does not show up.
            if (phases.empty() || phases.back() != machine->GetPhase()) phases.push_back(machine->GetPhase());
        }
        // Gives the state left by the last allowed frame its own test.
        return pred();
    }
    // Goes through RunUntil so that the phases on the way to idle are recorded too.
    bool RunUntilIdle() {
        return RunUntil([this] { return driver.IsIdle(); });
    }

    HeadlessMachineDriver driver{DevOptions()};
    TestVideoSlotMachine* machine = nullptr;
    // Filled by RunUntil alone and not cleared between calls, so it holds the history of the whole
    // test. Frames run directly on the driver leave no entry.
    std::vector<int> phases;
};

} // namespace

TEST_F(TestMachineTest, LoadsWithItsStripsPayTableAndTheThreeRowLines) {
    StartMachine();
    EXPECT_EQ(machine->GetGameId(), TestVideoSlotMachine::GameIdTestVideoSlot);
    EXPECT_EQ(machine->GetRows(), 3);
    EXPECT_EQ(machine->GetStripLength(), T::StripLength);
    ASSERT_EQ(machine->GetPaylines().size(), 25u);
    for (int line = 0; line < 25; ++line)
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(machine->GetPaylines()[line].rows[r], ThreeRowLines[line][r] - '0') << "line " << line + 1;
    for (int r = 0; r < 5; ++r) {
        for (int i = 0; i < T::StripLength; ++i)
            EXPECT_EQ(machine->GetReelStrip(r, i), T::BaseStrips[r][i]);
        const ReelState& reel = machine->GetReel(r);
        // Cell k shows strip position stop + k, so the cells count from 0 at reel.stop, while
        // SymbolAt counts its rows from 1.
        for (int k = 0; k < ReelState::CellCount; ++k)
            EXPECT_EQ(reel.cells[k].symbol, T::BaseStrips[r][(reel.stop + k) % T::StripLength]);
    }
    for (int s = 0; s < T::SymbolCount; ++s) {
        EXPECT_EQ(machine->GetTextureName(s), T::SymbolImageNames[s]);
        // GetPay takes the number of symbols, 1 to 5, while the table columns start at 0.
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(machine->GetPay(s, c), T::PayTable[s][c - 1]);
    }
    // Nothing has been inserted yet, so the seat still holds the player's full balance.
    EXPECT_EQ(machine->GetSeatBalance(), driver.GetOptions().realWorldCents);
    EXPECT_NE(machine->GetAwardEffects(), nullptr);
}

// Random reel positions evaluated by the engine with the machine's operations agree with the pay
// rules above, for three rows (25 lines) and four rows (40 lines), at several bets.
TEST_F(TestMachineTest, EvaluationAgreesWithThePayRulesOnRandomReels) {
    for (int rows : {3, 4}) {
        StartMachine(rows);
        // The fixed seeds make a failing trial come up again on the next run. Plain modulo on the
        // generator keeps the numbers the same on every standard library, which the library's
        // distributions do not promise.
        std::mt19937 pick(rows == 3 ? 7u : 11u);
        int paying = 0;
        for (int trial = 0; trial < 400; ++trial) {
            std::array<int, 5> stops{};
            for (int& s : stops)
                s = static_cast<int>(pick() % T::StripLength);
            const int bet = 1 + static_cast<int>(pick() % 5);
            const int lines = 1 + static_cast<int>(pick() % (rows == 4 ? 40 : 25));
            // Evaluates the stops directly, without a spin or a bet. The return value is the
            // total, and the single records are read from the machine by WinsOf below.
            const int64_t total = machine->EvaluateStops(stops.data(), bet, lines);
            std::vector<Win> expected = ExpectedWins(stops, rows, bet, lines);
            std::vector<Win> actual = WinsOf(*machine);
            // Both lists are sorted because the order in which the wins are found is not part of
            // the pay rules.
            std::sort(expected.begin(), expected.end());
            std::sort(actual.begin(), actual.end());
            ASSERT_EQ(actual, expected) << "rows " << rows << " stops " << stops[0] << " " << stops[1] << " "
                                        << stops[2] << " " << stops[3] << " " << stops[4];
            int64_t sum = 0;
            for (const Win& w : expected)
                sum += std::get<3>(w);
            EXPECT_EQ(total, sum);
            paying += total > 0 ? 1 : 0;
        }
        EXPECT_GT(paying, 40); // the trials did reach wins
        // The driver is used again for the four-row machine, so the three-row one is left first.
        driver.Leave();
    }
}

TEST_F(TestMachineTest, ALosingSpinStopsTheReelsLeftToRightOnTheForcedStopsAndReports) {
    StartMachine();
    ASSERT_TRUE(driver.Insert("10")); // 1,000 credits of one cent
    ASSERT_TRUE(machine->ForceNextOutcome(T::OutcomeLose));
    // Five credits on each of 25 lines, 125 in all, which leave the meter as soon as the spin
    // starts.
    ASSERT_TRUE(driver.MaxBet());
    EXPECT_EQ(machine->GetCredits(), 1000 - 125);
    int frames = 0;
    while (machine->GetPhase() == PhaseSpinning && frames < 2000) {
        driver.Frame();
        ++frames;
        for (int r = 1; r < 5; ++r) {
            const int motion = machine->GetReel(r).motion;
            // A reel counts as landed from the moment it bounces, but every reel to its left must
            // already be fully idle. This checks that a reel has finished its bounce before the
            // next one lands.
            const bool landed = motion == ReelIdle || motion == ReelBounceDownward || motion == ReelBounceUpward;
            // The frame that ends the spin is left out, since the order only matters while the
            // reels turn.
            if (!landed || machine->GetPhase() != PhaseSpinning) continue;
            for (int left = 0; left < r; ++left) {
                ASSERT_EQ(machine->GetReel(left).motion, ReelIdle) << "reel " << r << " landed before " << left;
            }
        }
    }
    EXPECT_GT(frames, 60); // the reels really moved (about two seconds)
    EXPECT_EQ(machine->GetPhase(), PhaseReady);
    EXPECT_TRUE(machine->GetWins().empty());
    const std::array<int, 5> stops = OutcomeStops(T::OutcomeLose);
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(machine->GetVisibleSymbol(r, row), SymbolAt(stops, r, row));
    EXPECT_EQ(machine->GetCredits(), 875);
    EXPECT_EQ(driver.Host().Count(GameEventAwardVIPPoints), 1);
    EXPECT_EQ(driver.Host().SumA(GameEventAwardVIPPoints), 125); // cents bet
    EXPECT_EQ(driver.Host().SumA(GameEventAddToWagerMeter), 12);
    // A forced outcome holds for one spin and is used up by it.
    EXPECT_FALSE(machine->IsForcedOutcomeArmed());
}

TEST_F(TestMachineTest, ALineWinWithWildsCountsUpAndAPlayCommandCollectsTheRest) {
    StartMachine();
    ASSERT_TRUE(driver.Insert("10"));
    SetBet(1, 25);
    ASSERT_TRUE(machine->ForceNextOutcome(T::OutcomeSevensWithWilds));
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() != PhaseSpinning; }));
    ASSERT_EQ(machine->GetPhase(), PhaseShowingWin);
    ASSERT_EQ(machine->GetWins().size(), 1u);
    const WinRecord& win = machine->GetWins()[0];
    EXPECT_EQ(win.kind, WinKindPayline);
    EXPECT_EQ(win.line, 12);
    EXPECT_EQ(win.count, 5);
    EXPECT_EQ(win.symbols, std::vector<int32_t>{T::SymbolSeven});
    EXPECT_EQ(win.amount, 200);
    EXPECT_EQ(win.text, "Line 13 Paid: 200");
    EXPECT_EQ(machine->GetPendingWin(), 200);
    // The bet of 25 is gone, and the win is still pending and not yet part of the credits.
    EXPECT_EQ(machine->GetCredits(), 975);

    // The meter rises in steps, never past the win.
    int64_t last = machine->GetCredits();
    // Stops once more than 50 of the 200 credits have been counted, and checks on each frame that
    // the credits never fall.
    ASSERT_TRUE(RunUntil([&] {
        EXPECT_GE(machine->GetCredits(), last);
        last = machine->GetCredits();
        return machine->GetPendingWin() < 150;
    }));
    // Something must be left to count, or the play command below would have nothing to collect.
    EXPECT_GT(machine->GetPendingWin(), 0);
    // Counting only moves credits from the pending win to the meter, so their sum stays at 975 +
    // 200.
    EXPECT_EQ(machine->GetCredits() + machine->GetPendingWin(), 1175);
    EXPECT_EQ(machine->GetPaidMeter(), 200 - machine->GetPendingWin());

    // Play while the win counts up takes the whole win instead of spinning.
    machine->DoCommand(CommandPlay);
    EXPECT_EQ(machine->GetPhase(), PhaseShowingWin);
    EXPECT_EQ(machine->GetPendingWin(), 0);
    EXPECT_EQ(machine->GetCredits(), 1175);
    EXPECT_EQ(machine->GetPaidMeter(), 200);
    // Still one paid spin, which shows that the command did not start another.
    EXPECT_EQ(machine->GetLedger().paidSpins, 1);
}

TEST_F(TestMachineTest, TwoScattersAnywherePayTheTotalBetWithoutAFeature) {
    StartMachine();
    ASSERT_TRUE(driver.Insert("10"));
    SetBet(2, 10);
    ASSERT_TRUE(machine->ForceNextOutcome(T::OutcomeTwoScatters));
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() != PhaseSpinning; }));
    ASSERT_EQ(machine->GetPhase(), PhaseShowingWin);
    ASSERT_EQ(machine->GetWins().size(), 1u);
    const WinRecord& win = machine->GetWins()[0];
    EXPECT_EQ(win.kind, WinKindScatterAnywhere);
    EXPECT_EQ(win.line, -1);
    EXPECT_EQ(win.count, 2);
    EXPECT_EQ(win.amount, 20); // one total bet
    EXPECT_EQ(win.text, "Scatter Paid: 20");
    // The scatter cells on reels 4 and 5 are the ones marked.
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row) {
            const ReelCell& cell = machine->GetReel(r).cells[row];
            const bool marked = cell.state == CellAnimated || cell.state == CellHighlighted;
            // Comparing the two flags checks both directions: every scatter in the window is
            // marked, and no other symbol is.
            EXPECT_EQ(marked, cell.symbol == T::SymbolScatter) << "reel " << r << " row " << row;
        }
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(machine->GetCredits(), 1000 - 20 + 20);
    EXPECT_FALSE(machine->IsInFreeSpins());
    EXPECT_EQ(machine->GetLedger().freeSpinTriggers, 0);
}

TEST_F(TestMachineTest, FreeSpinsPlayWithoutBetsOnTheirStripsAndPayWithTheTriggeringSpin) {
    StartMachine();
    ASSERT_TRUE(driver.Insert("10"));
    ASSERT_TRUE(machine->ForceNextOutcome(T::OutcomeFreeSpins));
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == PhaseFreeSpinsTriggered; }));
    ASSERT_EQ(machine->GetWins().size(), 1u);
    // The record exists from the trigger on with an amount of 0. The total is filled in after the
    // last free spin.
    EXPECT_EQ(machine->GetWins()[0].text, "Free Spins Paid:0");
    EXPECT_EQ(machine->GetWins()[0].kind, WinKindScatterAnywhere);
    EXPECT_EQ(machine->GetWins()[0].line, -1);
    EXPECT_EQ(machine->GetFreeSpinsLeft(), T::FreeSpinsAwarded);

    ASSERT_TRUE(RunUntil([&] { return machine->IsInFreeSpins(); }));
    EXPECT_EQ(machine->GetReelStrip(0, 5), T::FreeSpinStrips[0][5]);
    const int64_t creditsInFreeSpins = machine->GetCredits();
    const int vipEvents = driver.Host().Count(GameEventAwardVIPPoints);
    int64_t freeSpinTotal = 0;
    // Credits must stand still for the whole round, because the wins gather in the free spin
    // total. The highest total seen is kept for comparison with the record paid at the end.
    ASSERT_TRUE(RunUntil([&] {
        EXPECT_EQ(machine->GetCredits(), creditsInFreeSpins);
        freeSpinTotal = std::max(freeSpinTotal, machine->GetFreeSpinTotal());
        return machine->GetPhase() == PhaseFreeSpinsEnded;
    }));
    EXPECT_EQ(driver.Host().Count(GameEventAwardVIPPoints), vipEvents); // free spins are not reported
    const TestVideoSlotMachine::Ledger& ledger = machine->GetLedger();
    // Free spins can trigger more free spins, and each trigger adds the same number, so the count
    // is checked against the triggers and not against a single award.
    EXPECT_EQ(ledger.freeSpins, T::FreeSpinsAwarded * ledger.freeSpinTriggers);

    ASSERT_TRUE(RunUntil([&] { return !machine->IsInFreeSpins(); }));
    EXPECT_EQ(machine->GetReelStrip(0, 5), T::BaseStrips[0][5]);
    const WinRecord* paid = FindWinWithText(*machine, "Free Spins Paid:");
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->amount, freeSpinTotal);
    EXPECT_EQ(paid->text, "Free Spins Paid:" + FormatMoney(static_cast<int>(freeSpinTotal), MoneyFormatUnitsNoSymbol));
    // The window and the scatter pay are compared only when the round was not triggered again.
    if (ledger.freeSpinTriggers == 1) {
        // Back on the triggering spin, whose three scatters pay three total bets.
        const std::array<int, 5> stops = OutcomeStops(T::OutcomeFreeSpins);
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(machine->GetVisibleSymbol(r, 1), SymbolAt(stops, r, 1));
        const WinRecord* scatter = FindWinWithText(*machine, "Scatter Paid:");
        ASSERT_NE(scatter, nullptr);
        EXPECT_EQ(scatter->amount, 3 * 125);
    }
    ASSERT_TRUE(RunUntilIdle());
    // The free spin total and the scatter pay reach the player as one award, so the largest award
    // is everything won on this bet.
    EXPECT_EQ(machine->GetCredits(), 1000 - 125 + machine->GetLedger().largestAward);
    // The paid spin is reported once, after the whole round is over.
    EXPECT_EQ(driver.Host().Count(GameEventAwardVIPPoints), vipEvents + 1);
}

TEST_F(TestMachineTest, TheBonusGamePaysItsAwardAsABonusRecordAfterThePause) {
    StartMachine();
    ASSERT_TRUE(driver.Insert("10"));
    // The award is a multiple of the total bet, so 7 at max bet pays 7 * 125 = 875 credits.
    machine->SetBonusAward(7);
    ASSERT_TRUE(machine->ForceNextOutcome(T::OutcomeBonus));
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == PhaseBonusGameTriggered; }));
    ASSERT_EQ(machine->GetWins().size(), 1u);
    EXPECT_EQ(machine->GetWins()[0].text, "Bonus Paid:0");
    // The three bonus symbols are marked.
    int marked = 0;
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row) {
            const ReelCell& cell = machine->GetReel(r).cells[row];
            if (cell.state == CellAnimated || cell.state == CellHighlighted) {
                ++marked;
                EXPECT_EQ(cell.symbol, T::SymbolBonus);
            }
        }
    EXPECT_EQ(marked, 3);

    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == PhaseBonusGame; }));
    EXPECT_EQ(machine->GetScreen(), ScreenBonusGame);
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == PhaseBonusGameEnded; }));
    EXPECT_EQ(machine->GetBonusGameTotal(), 7 * 125);
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == PhaseShowingWin; }));
    EXPECT_EQ(machine->GetScreen(), ScreenReels);
    // The record that showed 0 at the trigger now carries the award, and no second one appears
    // beside it.
    ASSERT_EQ(machine->GetWins().size(), 1u);
    EXPECT_EQ(machine->GetWins()[0].text, "Bonus Paid:875");
    EXPECT_EQ(machine->GetWins()[0].symbols, std::vector<int32_t>{T::SymbolBonus});
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(machine->GetCredits(), 1000 - 125 + 875);

    ASSERT_NE(machine->GetSessionStats(), nullptr);
    // The size is checked first because both records below are read from this buffer at fixed
    // offsets.
    ASSERT_GE(machine->GetSessionStatsSize(), TestVideoSlotMachine::StatsRecordSize);
    const FeatureStatsRecord block = FeatureStatsRecord::FromBytes(
        machine->GetSessionStats() + FeatureStatsRecord::FirstOffset, FeatureBlockLayout::Video);
    EXPECT_EQ(block.rounds, 1);
    EXPECT_EQ(block.totalWon, 875);
    EXPECT_EQ(block.largestWin, 875);
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(machine->GetSessionStats());
    EXPECT_EQ(head.bets, 1);
    EXPECT_EQ(head.moneyWon, 875);
}

TEST_F(TestMachineTest, FreeSpinsComeFirstThenTheBonusGameThenTheTriggeringSpinPaysEverything) {
    StartMachine();
    ASSERT_TRUE(driver.Insert("10"));
    machine->SetBonusAward(4);
    ASSERT_TRUE(machine->ForceNextOutcome(T::OutcomeFreeSpinsAndBonus));
    ASSERT_TRUE(driver.MaxBet());
    int64_t freeSpinTotal = 0;
    // Runs from the trigger to idle in one go, so phases holds the complete sequence. The maximum
    // keeps the free spin total for the comparison below.
    ASSERT_TRUE(RunUntil([&] {
        freeSpinTotal = std::max(freeSpinTotal, machine->GetFreeSpinTotal());
        return driver.IsIdle();
    }));
    // The order of the phases passed through, without the free spins' own spins.
    std::vector<int> order;
    // Free spins pass through spinning and showing-win many times. With those two phases removed,
    // equal neighbours are merged, so only the feature phases remain, in order.
    for (int p : phases)
        if (p != PhaseSpinning && p != PhaseShowingWin && (order.empty() || order.back() != p)) order.push_back(p);
    const std::vector<int> expected = {PhaseFreeSpinsTriggered, PhaseFreeSpinsEnded, PhaseBonusGameTriggered,
                                       PhaseBonusGame, PhaseBonusGameEnded};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(phases.back(), PhaseShowingWin);
    const WinRecord* freeSpins = FindWinWithText(*machine, "Free Spins Paid:");
    const WinRecord* bonus = FindWinWithText(*machine, "Bonus Paid:");
    const WinRecord* scatter = FindWinWithText(*machine, "Scatter Paid:");
    ASSERT_NE(freeSpins, nullptr);
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(scatter, nullptr);
    EXPECT_EQ(freeSpins->amount, freeSpinTotal);
    EXPECT_EQ(bonus->amount, 4 * 125);
    EXPECT_EQ(scatter->amount, 3 * 125);
    // With 4 * 125 = 500 from the bonus game and 375 from the scatters, the meter ends at 1,750
    // plus the free spin total.
    EXPECT_EQ(machine->GetCredits(), 1000 - 125 + freeSpinTotal + 4 * 125 + 3 * 125);
    EXPECT_EQ(machine->GetLedger().bonusGames, 1);
}

TEST_F(TestMachineTest, FourRowsPlayFortyLinesAndPayTheBottomRow) {
    StartMachine(4);
    EXPECT_EQ(machine->GetRows(), 4);
    ASSERT_EQ(machine->GetPaylines().size(), 40u);
    for (int line = 0; line < 40; ++line)
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(machine->GetPaylines()[line].rows[r], FourRowLines[line][r] - '0') << "line " << line + 1;
    ASSERT_TRUE(driver.Insert("10"));
    SetBet(1, 40);
    // Stop 14 puts stop 17, a wild on every reel, in the fourth row.
    const std::array<int, 5> stops = {14, 14, 14, 14, 14};
    ASSERT_TRUE(machine->ForceNextStops(stops));
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() != PhaseSpinning; }));
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(machine->GetVisibleSymbol(r, row), SymbolAt(stops, r, row));
    std::vector<Win> expected = ExpectedWins(stops, 4, 1, 40);
    std::vector<Win> actual = WinsOf(*machine);
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected);
    // Index 3 is the line that stays in row 4 on every reel. Five wilds pay 500 for each credit
    // bet on the line.
    const Win bottomRow{3, 5, T::SymbolWild, 500};
    EXPECT_NE(std::find(actual.begin(), actual.end(), bottomRow), actual.end());
    int64_t total = 0;
    for (const Win& w : expected)
        total += std::get<3>(w);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(machine->GetCredits(), 1000 - 40 + total);
}

TEST_F(TestMachineTest, FiveWildsAreTheTopJackpotAndShowTheirAwardLevel) {
    StartMachine();
    ASSERT_TRUE(driver.Insert("10"));
    ASSERT_TRUE(machine->ForceNextOutcome(T::OutcomeWildJackpot));
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() != PhaseSpinning; }));
    // Index 1 is the line along the top row: 500 for five wilds, times a bet of 5.
    const Win topRow{1, 5, T::SymbolWild, 2500};
    const std::vector<Win> wins = WinsOf(*machine);
    EXPECT_NE(std::find(wins.begin(), wins.end(), topRow), wins.end());
    // All winning lines together pay 786 for each credit bet per line, and the bet is 5.
    EXPECT_EQ(machine->GetPendingWin(), 786 * 5);
    EXPECT_TRUE(machine->IsTopJackpotWin());
    ASSERT_NE(machine->GetAwardEffects(), nullptr);
    EXPECT_EQ(machine->GetAwardEffects()->GetShownLevel(), 1); // 3,930 is 31 total bets
    EXPECT_EQ(machine->GetAwardEffects()->GetShownAmount(), 3930);
}

TEST_F(TestMachineTest, DeveloperKeysChooseTheMachinesOutcomes) {
    StartMachine();
    ASSERT_TRUE(driver.Insert("10"));
    EXPECT_TRUE(driver.ReleaseKey(OIS::KC_2)); // outcome 2: the bonus game
    EXPECT_TRUE(driver.ReleaseKey(OIS::KC_B)); // armed and max bet
    EXPECT_EQ(machine->GetPhase(), PhaseSpinning);
    EXPECT_EQ(machine->GetCredits(), 1000 - 125);
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() != PhaseSpinning; }));
    EXPECT_EQ(machine->GetPhase(), PhaseBonusGameTriggered);
    const std::array<int, 5> stops = OutcomeStops(T::OutcomeBonus);
    // The forced stops are the strip positions in the top row, so comparing row 1 is enough to
    // recognise the outcome.
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(machine->GetVisibleSymbol(r, 1), SymbolAt(stops, r, 1));
}

// The two cases sit on either side of the limit at one cent a credit. $500 is 50,000 credits, and
// a bet of 1 leaves 49,999, one short. $501 is 50,100, and a bet of 4 * 25 = 100 leaves exactly
// 50,000. The spin is forced to lose so that no win shifts these numbers. Each case builds its own
// driver, because the player needs a larger balance than the fixture gives.
TEST(TestMachineHandPayTest, HandPayStartsAtFiftyThousandCreditsAndAReleaseCashesOut) {
    struct Case {
        const char* dollars;
        int bet;
        int lines;
        bool handPay;
    };
    for (const Case& c : {Case{"500", 1, 1, false}, Case{"501", 4, 25, true}}) {
        SCOPED_TRACE(c.dollars);
        HeadlessMachineDriver::Options o = DevOptions();
        o.realWorldCents = 60000000; // $600,000
        HeadlessMachineDriver d(o);
        auto* m = d.Start<TestVideoSlotMachine>();
        ASSERT_TRUE(d.Load());
        m->SetInstaSpin(true); // no insertion cap
        ASSERT_TRUE(d.Insert(c.dollars));
        // Switched off again before the spin, so the reels run at their normal pace.
        m->SetInstaSpin(false);
        for (int i = 0; i < 10 && m->GetBetPerLine() != c.bet; ++i)
            m->DoCommand(CommandBetOne);
        for (int i = 0; i < 50 && m->GetLinesPlayed() != c.lines; ++i)
            m->DoCommand(CommandSelectLines);
        ASSERT_TRUE(m->ForceNextOutcome(T::OutcomeLose));
        ASSERT_TRUE(d.Spin());
        ASSERT_TRUE(d.WaitForIdle());
        const int64_t credits = m->GetCredits();
        EXPECT_EQ(credits, (c.handPay ? 50000 : 49999));
        EXPECT_EQ(m->GetPhase(), c.handPay ? PhaseHandPay : PhaseReady);
        if (!c.handPay) continue;
        d.Frame(10); // the cheque waits
        EXPECT_EQ(m->GetPhase(), PhaseHandPay);
        // No spin can start until the hand pay has been released.
        EXPECT_FALSE(d.Spin());
        EXPECT_TRUE(d.ReleaseKey(OIS::KC_SPACE));
        EXPECT_EQ(m->GetPhase(), PhaseInsertMoney);
        EXPECT_EQ(m->GetCredits(), 0);
        PlayerRecord record;
        ASSERT_TRUE(d.ReadPlayerRecordFromDisk(record));
        // The 50,000 credits go back to the balance, so of the $501 inserted only the bet of 100
        // cents is lost.
        EXPECT_EQ(record.realWorldBalance, 60000000 - 100);
    }
}

TEST_F(TestMachineTest, LeavingDuringTheCountUpPaysTheRestIntoThePlayerRecord) {
    StartMachine();
    ASSERT_TRUE(driver.Insert("10"));
    SetBet(1, 25);
    ASSERT_TRUE(machine->ForceNextOutcome(T::OutcomeSevensWithWilds));
    ASSERT_TRUE(driver.Spin());
    // Below 180 means the count has begun, and the next assert makes sure it has not finished, so
    // leaving falls in the middle of it.
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == PhaseShowingWin && machine->GetPendingWin() < 180; }));
    ASSERT_GT(machine->GetPendingWin(), 0);
    driver.Leave();
    PlayerRecord record;
    ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(record));
    // The inserted $10 comes back in full, less the bet of 25 and plus the whole win of 200, both
    // the part already counted and the part still pending. The file and the roster in memory must
    // agree.
    EXPECT_EQ(record.realWorldBalance, 100000 - 25 + 200);
    EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(), 100000 - 25 + 200);
}

TEST_F(TestMachineTest, StatisticsAreStoredOnLeavingAndTheNextVisitKeepsTheDenomination) {
    StartMachine();
    machine->SetRequestedDenomination(4); // 25 cents
    // The setter only names the wanted denomination, and the command makes the change. It is given
    // before money goes in, so the $10 below turns into 40 credits of 25 cents.
    machine->DoCommand(CommandChangeDenomination);
    ASSERT_EQ(machine->GetDenominationIndex(), 4);
    ASSERT_TRUE(driver.Insert("10"));
    EXPECT_EQ(machine->GetCredits(), 40);
    SetBet(1, 25);
    ASSERT_TRUE(machine->ForceNextOutcome(T::OutcomeLose));
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();

    std::vector<uint8_t> stored(TestVideoSlotMachine::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(TestVideoSlotMachine::GameIdTestVideoSlot, driver.PlayerId(), stored.data(),
                                       static_cast<int>(stored.size()), false),
              TestVideoSlotMachine::StatsRecordSize);
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(stored.data());
    EXPECT_EQ(head.bets, 1);
    EXPECT_EQ(head.losingSpins, 1);
    // Money in the statistics is kept in cents, not credits: 25 credits of 25 cents are 625.
    EXPECT_EQ(head.moneyBet, 625);
    EXPECT_EQ(head.denominationIndex, 4);
    PlayerRecord record;
    ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(record));
    EXPECT_EQ(record.realWorldBalance, 100000 - 625);

    // The same driver carries the player and the stored statistics over to a new machine, which
    // has to take its denomination from them, since none is requested this time.
    machine = driver.Start<TestVideoSlotMachine>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(machine->GetDenominationIndex(), 4);
    EXPECT_EQ(machine->GetSeatBalance(), 100000 - 625);
}
