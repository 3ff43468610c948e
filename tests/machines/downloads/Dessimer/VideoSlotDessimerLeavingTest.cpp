// A Dessimer free-spin round with the blooming wilds, played out and left at every step of the
// feature, against a ledger worked out by hand: the spin that starts the round, the round's total
// (the bloom spin's lines times the multiplier its wild revealed), paid once into the balance and
// recorded once as a round at 88.
//   Real World, 5 credits on 20 lines (total bet 100):
//   the start, stops 9, 9, 9, 0, 0: free-spin symbols on reels 1 to 3 in row 1 (5 free spins);
//     TuTuLip x3 on line 1 (5), Fairy x3 on line 3 (20), Fairy x2 on lines 7 and 11 (2 each):
//     29 a credit, 145;
//   free spin 1, stops 4, 51, 0, 0, 0 of the free-spin strips: the special symbol on reel 1 (row 2)
//     and a wild on reel 2 (row 1), the only wild of the grid: one flight. Lion x5 on line 2
//     (6 W 6 6 6: 250) and Lion x3 on lines 4 and 20 (20 each): 290 a credit, 1,450 times the
//     multiplier (1 when the wild reveals extra spins);
//   every later free spin, stops 27, 34, 36, 15, 8: no wild, scatter or special symbol, nothing pays.
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Dessimer/DessimerProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace DessimerTesting;

namespace {

constexpr int64_t TotalBet = 100;
constexpr int64_t StartPays = 145;
constexpr int64_t BloomSpinPays = 1450;
const DessimerProbe::Stops Start = {9, 9, 9, 0, 0};
const DessimerProbe::Stops BloomSpin = {4, 51, 0, 0, 0};
const DessimerProbe::Stops Quiet = {27, 34, 36, 15, 8};

enum class LeaveAt { TriggerShown, SymbolAnimation, Flights, Settling, SecondFreeSpin, Never };

struct Step {
    const char* name;
    LeaveAt at;
};

class DessimerLeavingTest : public testing::TestWithParam<Step> {};

// The multiplier of the last "played at once" log line (the bloom of a free spin played at once).
int64_t MultiplierPlayedAtOnce(const std::vector<std::string>& log) {
    const std::string text = "blooming wilds played at once: multiplier ";
    int64_t multiplier = -1;
    for (const std::string& line : log) {
        const size_t at = line.find(text);
        if (at != std::string::npos) multiplier = std::stoll(line.substr(at + text.size()));
    }
    return multiplier;
}

// One round left at `step` with the generator seeded by `seed`; the multiplier the wild revealed (1
// for extra spins), 0 when the round did not get that far.
int64_t PlayAndLeave(const Step& step, uint32_t seed) {
    int64_t multiplier = 0;
    [&] {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<DessimerProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        const int64_t credits = m->GetCredits();
        m->SetBetAndLines(5, 20);
        m->QueueStops(Start);
        m->QueueStops(BloomSpin);
        m->QueueStops(Quiet, 20);
        SetMousePosition(0.0f, 0.0f);
        ASSERT_TRUE(m->CanPlay());
        m->DoCommand(CommandPlay);

        auto framesUntil = [&](const std::function<bool()>& reached) {
            for (int i = 0; i < 200000 && !reached(); ++i)
                driver.Frame();
            return reached();
        };
        multiplier = 1;
        auto readPrize = [&] {
            const DessimerBloomCell& cell = m->GetBloomCell(1, 1);
            multiplier = cell.kind == VideoSlotDessimer::BloomKindMultiplier ? cell.value : 1;
        };
        if (step.at == LeaveAt::TriggerShown) {
            ASSERT_TRUE(framesUntil([&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }));
        } else {
            ASSERT_TRUE(framesUntil([&] { return m->GetScreen() == ScreenInGameBonus; }));
            EXPECT_EQ(m->GetFreeSpinsPlayed(), 1);
            ASSERT_EQ(m->GetFlights().size(), 1u);
            readPrize();
            const int wanted = step.at == LeaveAt::Flights    ? BloomFlights
                               : step.at == LeaveAt::Settling ? BloomSettle
                                                              : -1;
            if (wanted > 0) {
                ASSERT_TRUE(framesUntil([&] { return m->GetBloomState() == wanted; }));
            }
            if (step.at == LeaveAt::SecondFreeSpin) {
                ASSERT_TRUE(
                    framesUntil([&] { return m->GetFreeSpinsPlayed() == 2 && m->GetPhase() == PhaseSpinning; }));
            }
            if (step.at == LeaveAt::Never) {
                ASSERT_TRUE(framesUntil([&] { return !m->IsInFreeSpins() && driver.IsIdle(); }));
                EXPECT_EQ(m->GetCredits(), credits - TotalBet + StartPays + BloomSpinPays * multiplier);
            }
        }
        driver.Leave();
        if (step.at == LeaveAt::TriggerShown) multiplier = MultiplierPlayedAtOnce(driver.LogLines());
        ASSERT_GE(multiplier, 1);
        const int64_t round = BloomSpinPays * multiplier;
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (StartPays + round - TotalBet) * cents)
            << "multiplier " << multiplier;
        std::vector<uint8_t> record(VideoSlotDessimer::StatsRecordSize, 0);
        driver.Stats().ReadStats(VideoSlotDessimer::GameId, driver.PlayerId(), record.data(),
                                 VideoSlotDessimer::StatsRecordSize, false);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), round);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round);
        EXPECT_EQ(LittleEndian::Get32(record, 112), 0u) << "no scatter spins";
    }();
    return multiplier;
}

TEST_P(DessimerLeavingTest, TheRoundIsPaidOnceAsWorkedByHand) {
    // Seeds that reveal both kinds of prize.
    std::set<bool> kinds;
    for (uint32_t seed : {1u, 2u, 13u, 15u, 18u, 26u})
        kinds.insert(PlayAndLeave(GetParam(), seed) > 1);
    EXPECT_EQ(kinds.size(), 2u) << "a multiplier and extra spins";
}

std::string StepName(const testing::TestParamInfo<Step>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Steps, DessimerLeavingTest,
                         testing::Values(Step{"WhileTheTriggerShows", LeaveAt::TriggerShown},
                                         Step{"WhileTheSpecialSymbolPlays", LeaveAt::SymbolAnimation},
                                         Step{"WhileTheBlossomsFly", LeaveAt::Flights},
                                         Step{"WhileThePrizesShow", LeaveAt::Settling},
                                         Step{"DuringTheSecondFreeSpin", LeaveAt::SecondFreeSpin},
                                         Step{"PlayedOut", LeaveAt::Never}),
                         StepName);

} // namespace
