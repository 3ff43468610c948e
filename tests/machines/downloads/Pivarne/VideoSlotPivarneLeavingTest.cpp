// Leaving the Pivarne machine in its features, against a ledger worked apart from the code (1 credit a
// line on 25 lines, total bet 25; every free spin lands on stops that pay nothing, so the balance shows
// what the feature itself pays):
//   - the memory game is played on as the developer's insta-spin plays it, a bar drawn from the generator
//     for each note still to strike; with the next draw missing the note awaited, the runs repeated so
//     far choose the award from the ladder (0: 5 spins x1, 2: 10 x1, 3: 8 x2, 7: 15 x3), its free spins
//     are all played at once and the round is recorded once in the free-spin block at 88;
//   - with the next draw striking the note awaited, the run is repeated at once: the award is a row of
//     the ladder from that run on, never the award of the runs repeated before the leave;
//   - the memory game's trigger on show opens the game, which is played on the same way: one award of
//     the ladder, its spins played, the round recorded once;
//   - the scatter pick's trigger on show opens the pick: a prize of 1 to 5 total bets for three
//     Scatters is paid once and recorded once in the pick block at 112.
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/RandomPriming.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Pivarne/PivarneProbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace PivarneTesting;

namespace {

using P = VideoSlotPivarne;

constexpr int64_t TotalBet = 25;

// The award ladder: free spins and multiplier by the runs repeated.
constexpr std::pair<int, int> Ladder[] = {{5, 1}, {8, 1}, {10, 1}, {8, 2}, {10, 2}, {8, 3}, {10, 3}, {15, 3}};

// Bonus symbols on reels 1, 3 and 5, nothing that pays on a line.
PivarneProbe::Window BonusWindow() {
    return PivarneProbe::Window{std::array<int, 5>{B, Q, J, Ace, K}, std::array<int, 5>{J, K, B, Q, Cor},
                                std::array<int, 5>{Q, Ace, K, J, B}};
}

struct Left {
    int64_t balance = 0;
    std::vector<uint8_t> record;
    std::vector<std::string> log;
};

// The machine ready at 1 a line on 25 lines, the free spins queued on stops that pay nothing.
class PivarneLeaving {
public:
    PivarneLeaving() {
        m_ = driver_.Start<PivarneProbe>();
        EXPECT_TRUE(driver_.Load());
        start_ = driver_.RealBalanceOnDisk();
        EXPECT_TRUE(driver_.Insert("20"));
        m_->SetBetAndLines(1, 25);
        m_->QueueStops(QuietStops, 20);
    }
    PivarneProbe& Machine() { return *m_; }
    int64_t Start() const { return start_; }
    Left Leave() {
        const size_t from = driver_.LogLines().size();
        driver_.Leave();
        Left left;
        left.balance = driver_.RealBalanceOnDisk();
        left.record.assign(P::StatsRecordSize, 0);
        EXPECT_EQ(driver_.Stats().ReadStats(P::GameId, driver_.PlayerId(), left.record.data(), P::StatsRecordSize,
                                            false),
                  P::StatsRecordSize);
        left.log.assign(driver_.LogLines().begin() + static_cast<std::ptrdiff_t>(from), driver_.LogLines().end());
        return left;
    }

private:
    HeadlessMachineDriver driver_{HeadlessOptions::Undrawn().Developer()};
    PivarneProbe* m_ = nullptr;
    int64_t start_ = 0;
};

// The award the log names ("... won N free spins xM") and the free spins played at once after it.
std::pair<int, int> AwardOf(const std::vector<std::string>& log) {
    const std::string won = "Dev Mode: Pivarne memory game won ";
    for (const std::string& line : log) {
        if (line.rfind(won, 0) != 0) continue;
        int spins = 0;
        int multiplier = 0;
        if (std::sscanf(line.c_str() + won.size(), "%d free spins x%d", &spins, &multiplier) == 2)
            return {spins, multiplier};
    }
    return {0, 0};
}

int SpinsPlayedAtOnce(const std::vector<std::string>& log) {
    int spins = -1;
    for (const std::string& line : log) {
        if (line == "Dev Mode: free spins played at once") spins = 0;
        if (spins >= 0 && line.rfind("Dev Mode: reels stopped at", 0) == 0) ++spins;
    }
    return spins;
}

struct MemoryCase {
    const char* name;
    std::vector<int32_t> sequence; // the run the player repeats now
    int stage;
    int struck;      // notes of the run already struck back
    bool missNext;   // the next draw strikes another bar than the note awaited
    int runsRepeated; // the ladder's row
};

void PrintTo(const MemoryCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class PivarneMemoryLeavingTest : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(PivarneMemoryLeavingTest, PlaysTheGameOnAndItsFreeSpinsOnce) {
    const MemoryCase& c = GetParam();
    PivarneLeaving visit;
    PivarneProbe& m = visit.Machine();
    m.OpenBonus();
    m.SetSequence(c.sequence);
    m.SetMemoryStage(c.stage, c.struck);
    if (c.missNext) RandomPriming::PrimeNextOutput(static_cast<uint32_t>((c.sequence[c.struck] + 1) & 7));
    const Left left = visit.Leave();
    const std::pair<int, int> award = Ladder[c.runsRepeated];
    EXPECT_EQ(AwardOf(left.log), award);
    EXPECT_EQ(SpinsPlayedAtOnce(left.log), award.first) << "every free spin of the award played once";
    EXPECT_EQ(left.balance, visit.Start()) << "no spin was bet and the spins paid nothing";
    EXPECT_EQ(LittleEndian::Get32(left.record, 88), 1u) << "one free-spin round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(left.record, 104)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, PivarneMemoryLeavingTest,
    ::testing::Values(MemoryCase{"the instructions on show", {3}, P::StageInstructions, 0, true, 0},
                      MemoryCase{"the first strike awaited", {3}, P::StageAwaitStrike, 0, true, 0},
                      MemoryCase{"the third run half struck back", {3, 3, 6}, P::StageAwaitStrike, 2, true, 2},
                      MemoryCase{"a strike of the fourth run awaited", {3, 3, 6, 1}, P::StageAwaitStrike, 0, true, 3},
                      MemoryCase{"the award after seven runs", {3, 3, 6, 1, 0, 2, 5, 4}, P::StageAward, 0, false, 7}),
    CaseNameOf<MemoryCase>);

// The note awaited struck by the first draw: the run counts as repeated, and the game goes on from
// there, so the award is one of the rows from one run repeated on (5 spins x1 would drop the strike).
TEST(PivarneLeavingTest, AStrikeThatHitsAtOnceCountsItsRun) {
    PivarneLeaving visit;
    PivarneProbe& m = visit.Machine();
    m.OpenBonus();
    m.SetSequence({3});
    m.SetMemoryStage(P::StageAwaitStrike);
    RandomPriming::PrimeNextOutput(3u);
    const Left left = visit.Leave();
    const std::pair<int, int> award = AwardOf(left.log);
    bool fromTheRunOn = false;
    for (int runs = 1; runs < 8; ++runs)
        fromTheRunOn = fromTheRunOn || Ladder[runs] == award;
    EXPECT_TRUE(fromTheRunOn) << award.first << " spins x" << award.second;
    EXPECT_EQ(SpinsPlayedAtOnce(left.log), award.first);
    EXPECT_EQ(LittleEndian::Get32(left.record, 88), 1u);
}

// The game's trigger on show: the game opens and is played on; its award is a row of the ladder and
// its spins are all played.
TEST(PivarneLeavingTest, TheMemoryGamesTriggerOnShowOpensTheGameAndPlaysItsAward) {
    PivarneLeaving visit;
    PivarneProbe& m = visit.Machine();
    m.SetWindow(BonusWindow());
    m.SetPhase(PhaseBonusGameTriggered);
    const Left left = visit.Leave();
    const std::pair<int, int> award = AwardOf(left.log);
    bool onTheLadder = false;
    for (const std::pair<int, int>& row : Ladder)
        onTheLadder = onTheLadder || row == award;
    EXPECT_TRUE(onTheLadder) << award.first << " spins x" << award.second;
    EXPECT_EQ(SpinsPlayedAtOnce(left.log), award.first);
    EXPECT_EQ(left.balance, visit.Start());
    EXPECT_EQ(LittleEndian::Get32(left.record, 88), 1u);
}

// The pick's trigger on show: the pick opens, a Scatter is picked and its prize, 1 to 5 total bets for
// three Scatters, is paid and recorded once.
TEST(PivarneLeavingTest, ThePicksTriggerOnShowOpensThePickAndPaysItsPrizeOnce) {
    PivarneLeaving visit;
    PivarneProbe& m = visit.Machine();
    m.SetWindow(ThreeScatterWindow());
    m.SetPhase(PhaseInGameBonusTriggered);
    const Left left = visit.Leave();
    EXPECT_EQ(LittleEndian::Get32(left.record, 112), 1u) << "one pick round";
    const int64_t prize = static_cast<int64_t>(LittleEndian::Get64(left.record, 128));
    EXPECT_EQ(prize % TotalBet, 0);
    EXPECT_GE(prize / TotalBet, 1);
    EXPECT_LE(prize / TotalBet, 5);
    EXPECT_EQ(left.balance, visit.Start() + prize) << "one cent a credit, the prize paid once";
}

} // namespace
