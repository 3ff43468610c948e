// A Kelvash free-spin round played through the engine, shown and by insta-spin, against a ledger
// worked out apart from the machine (KelvashLedger): the spin that starts the round is paid once
// with the round's total, every free spin's lines are tripled and its scatters paid untripled, the
// spins added are played, the round is recorded once; leaving in the middle plays the spins left at
// once and pays the whole round and the starting spin, once (leaving while the trigger shows plays
// the whole round at once).
#include "machines/downloads/Kelvash/VideoSlotKelvash.h"

#include "KelvashLedger.h"
#include "KelvashProbe.h"
#include "app/PlayerRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

// Row 1 of reels 1 and 2 shows the scatter (stop 13): 3 free spins. Row 3 shows five binoculars.
const KelvashProbe::Stops Trigger = {13, 13, 0, 0, 0};
// The first free spin: one scatter (one more spin); the second: three (five more, 2 total bets).
const KelvashProbe::Stops OneScatter = {13, 0, 0, 0, 0};
const KelvashProbe::Stops ThreeScatters = {13, 13, 13, 0, 0};
// No scatter in view (rows 1..3 of stops 0..2).
const KelvashProbe::Stops NoScatter = {0, 0, 0, 0, 0};

const KelvashProbe::Window TriggerWindow = {{{12, 12, 6, 6, 6}, {2, 2, 3, 3, 5}, {0, 0, 0, 0, 0}}};
const KelvashProbe::Window ThreeScattersWindow = {{{12, 12, 12, 6, 6}, {2, 2, 2, 3, 5}, {0, 0, 0, 0, 0}}};

// Frames a little longer than the 125 ms between two steps of a count-up: a step every frame. The
// free spins below each count up tens of thousands of credits, 50 a step.
constexpr uint32_t CountUpStepFrameMs = 130;

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(VideoSlotKelvash::StatsRecordSize, 0);
    driver.Stats().ReadStats(VideoSlotKelvash::GameId, driver.PlayerId(), record.data(),
                             VideoSlotKelvash::StatsRecordSize, false);
    return record;
}

// The free spins' ledger of the landings after the first: what they won, and how many spins the
// scatters of the start and of the free spins give in all.
struct RoundLedger {
    int64_t won = 0;
    int spins = 0;
};

RoundLedger LedgerOf(const std::vector<KelvashProbe::Landing>& landings, int64_t bet) {
    RoundLedger ledger;
    ledger.spins = KelvashLedger::SpinsStarted(KelvashLedger::Scatters(landings[0].window));
    for (size_t i = 1; i < landings.size(); ++i) {
        EXPECT_TRUE(landings[i].inFreeSpins) << i;
        ledger.won += KelvashLedger::WindowPay(landings[i].window, bet, true);
        ledger.spins += KelvashLedger::SpinsAdded(KelvashLedger::Scatters(landings[i].window));
    }
    return ledger;
}

// Two rounds: scatters on the first two free spins (one more spin, then five more), and a scatter
// on the last of the three spins only (one more spin after it).
TEST(VideoSlotKelvashFreeSpinsTest, ARoundPaysItsLedgerOnceShownOrByInstaSpin) {
    const std::deque<KelvashProbe::Stops> scripts[] = {
        {Trigger, OneScatter, ThreeScatters},
        {Trigger, NoScatter, NoScatter, OneScatter},
    };
    for (const auto& script : scripts) {
        for (bool insta : {false, true}) {
            SCOPED_TRACE(std::string(insta ? "insta-spin, " : "shown, ") + std::to_string(script.size()) + " stops");
            HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer(insta));
            auto* m = driver.Start<KelvashProbe>();
            ASSERT_TRUE(driver.Load());
            ASSERT_TRUE(driver.Insert("20"));
            const int64_t credits = m->GetCredits();
            m->script = script;
            if (insta) {
                m->SetInstaSpin(true);
                m->DoCommand(CommandMaxBet);
                bool seen = false;
                for (int i = 0; i < 200000; ++i) {
                    driver.Frame();
                    seen = seen || m->IsInFreeSpins();
                    if (seen && !m->IsInFreeSpins()) break;
                }
                m->SetInstaSpin(false);
            } else {
                ASSERT_TRUE(driver.MaxBet());
            }
            ASSERT_TRUE(driver.WaitForIdle());
            ASSERT_GE(m->landings.size(), script.size());
            EXPECT_EQ(m->landings[0].window, TriggerWindow);
            EXPECT_FALSE(m->landings[0].inFreeSpins);
            if (script.size() == 3) {
                EXPECT_EQ(m->landings[2].window, ThreeScattersWindow);
            }
            const int64_t bet = m->GetBetPerLine();
            ASSERT_EQ(bet, 5);
            const RoundLedger round = LedgerOf(m->landings, bet);
            // 3 spins, the ones the scripted scatters add, and whatever the drawn spins added.
            EXPECT_GE(round.spins, script.size() == 3 ? 9 : 4);
            EXPECT_EQ(static_cast<int>(m->landings.size()) - 1, round.spins);
            // The starting spin: five binoculars on line 3 (125 a credit), and nothing else.
            ASSERT_EQ(KelvashLedger::WindowPay(TriggerWindow, bet, false), 125 * bet);
            EXPECT_EQ(m->GetCredits(), credits - 20 * bet + 125 * bet + round.won);
            EXPECT_FALSE(m->IsInFreeSpins());
            driver.Leave();
            const std::vector<uint8_t> record = ReadRecord(driver);
            EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
            EXPECT_EQ(LittleEndian::Get32(record, 92), 0u);
            EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), round.won);
            EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round.won);
            // The stored credits won: the starting spin and the round, counted once.
            EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 72)), 125 * bet + round.won);
        }
    }
}

// Three scatters start 5 spins and pay 2 total bets on the spin that starts them: that spin's
// lines (five binoculars on line 3, three compasses on line 2: 130 a credit) and its scatter pay
// (40 a credit on twenty lines) reach the credits once, beside the round.
TEST(VideoSlotKelvashFreeSpinsTest, AThreeScatterStartPaysItsScatterOnce) {
    for (bool insta : {false, true}) {
        SCOPED_TRACE(insta ? "insta-spin" : "shown");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer(insta).FrameMs(CountUpStepFrameMs));
        auto* m = driver.Start<KelvashProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t credits = m->GetCredits();
        m->script = {ThreeScatters, NoScatter, NoScatter, NoScatter, NoScatter, NoScatter};
        if (insta) {
            m->SetInstaSpin(true);
            m->DoCommand(CommandMaxBet);
            bool seen = false;
            for (int i = 0; i < 200000; ++i) {
                driver.Frame();
                seen = seen || m->IsInFreeSpins();
                if (seen && !m->IsInFreeSpins()) break;
            }
            m->SetInstaSpin(false);
        } else {
            ASSERT_TRUE(driver.MaxBet());
        }
        ASSERT_TRUE(driver.WaitForIdle());
        ASSERT_GE(m->landings.size(), 6u);
        EXPECT_EQ(m->landings[0].window, ThreeScattersWindow);
        const int64_t bet = m->GetBetPerLine();
        ASSERT_EQ(bet, 5);
        ASSERT_EQ(KelvashLedger::WindowPay(ThreeScattersWindow, bet, false), 170 * bet);
        const RoundLedger round = LedgerOf(m->landings, bet);
        EXPECT_EQ(static_cast<int>(m->landings.size()) - 1, round.spins);
        EXPECT_EQ(m->GetCredits(), credits - 20 * bet + 170 * bet + round.won);
        driver.Leave();
        const std::vector<uint8_t> record = ReadRecord(driver);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round.won);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 72)), 170 * bet + round.won);
    }
}

// Leaving while the trigger shows (no free spin played), after two free spins, and during the
// round's summary: every spin the round has won is played (the ones left at once, on drawn stops),
// and the round is paid and recorded once.
TEST(VideoSlotKelvashFreeSpinsTest, LeavingInTheMiddlePaysWhatIsOwedOnce) {
    constexpr int InSummary = -1;
    for (int freeSpinsPlayed : {0, 2, InSummary}) {
        SCOPED_TRACE(freeSpinsPlayed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<KelvashProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        std::vector<KelvashProbe::Landing> landed;
        m->keptLandings = &landed;
        m->script = {Trigger, OneScatter, ThreeScatters};
        ASSERT_TRUE(driver.MaxBet());
        if (freeSpinsPlayed == InSummary) {
            for (int i = 0; i < 200000 && m->GetPhase() != PhaseFreeSpinsEnded; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsEnded);
        } else {
            const size_t landings = static_cast<size_t>(freeSpinsPlayed) + 1;
            for (int i = 0; i < 20000 && m->landings.size() < landings; ++i)
                driver.Frame();
            ASSERT_EQ(m->landings.size(), landings);
            if (freeSpinsPlayed == 0) {
                // The trigger shows; the round has not begun.
                ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
            } else {
                driver.Frame(3); // the last spin's win counts up
                ASSERT_TRUE(m->IsInFreeSpins());
            }
        }
        driver.Leave();
        const RoundLedger round = LedgerOf(landed, 5);
        // Every spin won was played: the 3 started and the ones the scatters added.
        EXPECT_GE(round.spins, 3);
        EXPECT_EQ(static_cast<int>(landed.size()) - 1, round.spins);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-100 + 125 * 5 + round.won) * cents);
        const std::vector<uint8_t> record = ReadRecord(driver);
        // The round, played out at once where it was left, is recorded once.
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round.won);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 72)), 125 * 5 + round.won);
    }
}

// --- leaving with spins still to play ------------------------------------------------------------------

// The windows the free spins land on (row-1 stops of the Real World strips), their pays typed from
// the pay chart at 5 a line: a free spin triples its lines, never its scatter pay.
//   Rhinos      rows 2 0 3 4 2 / 8 5 4 2 8 / 7 7 7 7 7: five rhinos on line 3, 250 x 5 x 3 = 3,750.
//   Compasses   rows 2 2 2 2 2 / 8 0 5 0 8 / 1 4 9 4 1: five compasses on line 2, 100 x 5 x 3 = 1,500.
//   Blank       rows 3 5 2 4 6 / 4 7 7 7 5 / 6 0 2 0 0: nothing.
//   OneMore     rows 8 8 7 8 7 / 0 0 0 0 5 / 4 4 1 1 12: four binoculars on line 1, 50 x 5 x 3 = 750;
//               its scatter adds one spin.
//   FiveMore    rows 12 12 12 6 6 / 2 2 2 3 5 / 0 0 0 0 0: three compasses on line 1 and five
//               binoculars on line 3, (5 + 125) x 5 x 3 = 1,950, and three scatters 2 x 100 = 200
//               untripled: 2,150; its scatters add five spins.
// The spin that starts the round (Trigger: two scatters, three spins) pays five binoculars on
// line 3, 125 x 5 = 625, with the round's total.
const KelvashProbe::Stops Rhinos = {32, 2, 54, 48, 32};
const KelvashProbe::Stops Compasses = {45, 14, 17, 51, 45};
const KelvashProbe::Stops Blank = {62, 3, 49, 55, 0};
const KelvashProbe::Stops OneMore = {38, 41, 56, 38, 11};
const KelvashProbe::Stops FiveMore = ThreeScatters;
constexpr int64_t TriggerSpinPays = 625;

struct KelvashLeaveCase {
    const char* name;
    std::vector<KelvashProbe::Stops> freeSpins;    // the stops of the free spins, in order
    std::function<bool(const KelvashProbe&)> when; // leave at the first frame this holds
    int64_t round;                                 // the round's total, from the pays above
};

void PrintTo(const KelvashLeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class KelvashLeaveTest : public ::testing::TestWithParam<KelvashLeaveCase> {};

// Leaving plays every free spin won and not played at once, on the stops queued for it: the round
// and the spin that started it are paid once, and the round is recorded once with every spin.
TEST_P(KelvashLeaveTest, LeavingPlaysTheSpinsLeftAtOnce) {
    const KelvashLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KelvashProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    std::vector<int> roundEnds;
    m->keptRoundEnds = &roundEnds;
    m->QueueStops(Trigger);
    for (const KelvashProbe::Stops& stops : c.freeSpins)
        m->QueueStops(stops);
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_EQ(m->GetBetPerLine(), 5);
    ASSERT_EQ(m->GetLinesPlayed(), 20);
    for (int i = 0; i < 20000 && !c.when(*m); ++i)
        driver.Frame();
    ASSERT_TRUE(c.when(*m));
    driver.Leave();
    EXPECT_EQ(roundEnds, std::vector<int>{static_cast<int>(c.freeSpins.size())}) << "one round, every spin played";
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-100 + TriggerSpinPays + c.round) * cents);
    const std::vector<uint8_t> record = ReadRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 72)), TriggerSpinPays + c.round);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), c.round);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), c.round);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KelvashLeaveTest,
    ::testing::Values(KelvashLeaveCase{"while the trigger shows",
                                       {Rhinos, Blank, Compasses},
                                       [](const KelvashProbe& m) { return m.GetPhase() == PhaseFreeSpinsTriggered; },
                                       3750 + 1500},
                      KelvashLeaveCase{"with the first free spin's win counting up",
                                       {Rhinos, Blank, Compasses},
                                       [](const KelvashProbe& m) {
                                           return m.GetFreeSpinsPlayed() == 1 && m.GetPhase() == PhaseShowingWin &&
                                                  m.PendingWin() > 0;
                                       },
                                       3750 + 1500},
                      KelvashLeaveCase{"with the second free spin turning",
                                       {Rhinos, Blank, Compasses},
                                       [](const KelvashProbe& m) {
                                           return m.GetFreeSpinsPlayed() == 2 && m.GetPhase() == PhaseSpinning;
                                       },
                                       3750 + 1500},
                      // 3 spins and the one the second adds.
                      KelvashLeaveCase{"a scatter adds a spin among the spins played at once",
                                       {OneMore, Blank, Blank, Rhinos},
                                       [](const KelvashProbe& m) { return m.GetPhase() == PhaseFreeSpinsTriggered; },
                                       750 + 3750},
                      // Left between the first and the second free spin: 3 spins and the five the second adds.
                      KelvashLeaveCase{"three scatters played at once pay untripled and add five spins",
                                       {Blank, FiveMore, Blank, Blank, Blank, Blank, Blank, Compasses},
                                       [](const KelvashProbe& m) {
                                           return m.IsInFreeSpins() && m.GetFreeSpinsPlayed() == 1 &&
                                                  m.GetPhase() == PhaseShowingWin && m.PendingWin() == 0;
                                       },
                                       2150 + 1500}),
    CaseNameOf<KelvashLeaveCase>);

} // namespace
