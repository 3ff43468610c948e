// Leaving the Ravolet machine at each step of its free spins pays what they hold once, with the spin
// that started them, and records the round once. The round is played out at once: the free spin on
// the reels with its prisoner, its scatter pick and its chase, then every spin an escape wins. The
// ledger is worked apart from the machine: the starting spin's lines by the hand line rule, every
// free spin's lines by the hand free-spin rule from the window it showed and the prisoner's cell
// (the marked-cell bonus from the spin's number in the round), and the scatter pick's prize of the
// reel picked (the first scatter in view when none was picked).
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Ravolet/RavoletChaseProbe.h"
#include "tests/machines/downloads/Ravolet/RavoletHandLedger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using V = VideoSlotRavolet;
using Probe = RavoletChaseProbe;

// Row-1 stops: the free-spin prisoner and cop in row 2 (no scatters); free spins that win wherever
// the prisoner stands and show no scatter.
constexpr Probe::Stops PairOnly{18, 0, 0, 0, 14};
constexpr Probe::Stops WinningFreeSpin{33, 33, 53, 2, 17};

struct LeaveCase {
    const char* name;
    Probe::Stops start;
    bool bust; // 15 cops from the first free spin on: its chase catches him
    std::function<bool(const Probe&)> when;
};

bool InFreeSpinPhase(const Probe& m, int phase) {
    return m.IsInFreeSpins() && m.GetPhase() == phase;
}

} // namespace

TEST(VideoSlotRavoletChaseLeavingTest, TheHandFreeSpinRuleAgreesWithWorkedOutLines) {
    // Line 1 (row 2): Jack, wild, Jack, Jack, Queen: four Jacks a wild helped, 20 x (2 + 2); with the
    // prisoner on reel 1 of it and a bonus of 3, 20 x (2 + 2 + 3). Line 2 (row 1): three Aces, 15 x 2.
    const RavoletHandLedger::Window window{{{0, 0, 0, 3, 4}, {5, 15, 5, 5, 8}, {14, 1, 2, 3, 4}}};
    EXPECT_EQ(RavoletHandLedger::FreeSpinPay(window, 1, 2, -1, -1, 2), 80 + 30);
    EXPECT_EQ(RavoletHandLedger::FreeSpinPay(window, 1, 2, 0, 2, 3), 140 + 30);
    // The prisoner on reel 4 of row 1 makes four Aces: 50 x (2 + 3).
    EXPECT_EQ(RavoletHandLedger::FreeSpinPay(window, 2, 2, 3, 1, 3), 2 * (80 + 250));
    for (int played : {1, 5, 6, 10, 11, 16})
        EXPECT_EQ(RavoletHandLedger::MarkedCellBonusOfSpin(played), played < 6 ? 2 : played < 11 ? 3 : played < 16 ? 4 : 5);
}

TEST(VideoSlotRavoletChaseLeavingTest, LeavingAtEachStepOfTheFreeSpinsPaysTheRoundWithItsSpinOnce) {
    const LeaveCase cases[] = {
        {"the starting spin turning", PairOnly, false, [](const Probe& m) { return m.GetPhase() == PhaseSpinning; }},
        {"the intro's trigger on show", PairOnly, false,
         [](const Probe& m) { return m.GetPhase() == PhaseInGameBonusTriggered; }},
        {"the intro running", PairOnly, false,
         [](const Probe& m) { return m.GetPhase() == PhaseInGameBonus && m.GetBonusStep() == 20; }},
        {"before the first free spin", PairOnly, false,
         [](const Probe& m) { return InFreeSpinPhase(m, PhaseShowingWin) && m.GetFreeSpinsLeft() == 1; }},
        {"the first free spin turning", PairOnly, false, [](const Probe& m) { return InFreeSpinPhase(m, PhaseSpinning); }},
        {"the prisoner running", PairOnly, false,
         [](const Probe& m) { return InFreeSpinPhase(m, PhaseInGameBonus) && m.GetBonusStep() == 21; }},
        {"a free spin counting up", PairOnly, false,
         [](const Probe& m) { return InFreeSpinPhase(m, PhaseShowingWin) && m.GetPendingWin() > 0; }},
        {"the pause before the chase", PairOnly, false,
         [](const Probe& m) {
             return InFreeSpinPhase(m, PhaseShowingWin) && m.GetPendingWin() == 0 && m.IsChaseDueFlag() &&
                    m.GetFreeSpinsPlayed() == 2;
         }},
        {"the cops running", PairOnly, false,
         [](const Probe& m) { return InFreeSpinPhase(m, PhaseExtraFeature) && m.GetBonusStep() == 22; }},
        {"the car driving in", PairOnly, true,
         [](const Probe& m) { return InFreeSpinPhase(m, PhaseExtraFeature) && m.GetBonusStep() == 23; }},
        {"busted, waiting for the click", PairOnly, true,
         [](const Probe& m) { return InFreeSpinPhase(m, PhaseExtraFeature) && m.GetBonusStep() == 24; }},
        {"the car driving away", PairOnly, true,
         [](const Probe& m) { return InFreeSpinPhase(m, PhaseExtraFeature) && m.GetBonusStep() == 25; }},
        {"the round over", PairOnly, true, [](const Probe& m) { return InFreeSpinPhase(m, PhaseFreeSpinsEnded); }},
        {"played out", PairOnly, true, [](const Probe& m) { return !m.IsInFreeSpins() && m.GetFreeSpinsPlayed() > 0 && m.GetPhase() == PhaseShowingWin && m.GetPendingWin() == 0; }},
        // A pick only on show is won with its trigger: leaving plays it (the first scatter in view, its
        // prize drawn as the pick opens) and the free spins beside it.
        {"the scatter pick's trigger on show, the pair beside it", ScattersAndPair, false,
         [](const Probe& m) {
             return m.GetPhase() == PhaseInGameBonusTriggered && m.GetFeatureKind() == V::RavoletScatterPick;
         }},
        {"the scatter pick waiting, the pair beside it", ScattersAndPair, false,
         [](const Probe& m) { return m.GetPhase() == PhaseInGameBonus && m.GetBonusStep() == 2; }},
        {"the intro's trigger after the pick", ScattersAndPair, false,
         [](const Probe& m) { return m.GetPhase() == PhaseInGameBonusTriggered && m.IsStoredFeatureWinPending(); }},
        {"free spins after the pick", ScattersAndPair, false,
         [](const Probe& m) { return InFreeSpinPhase(m, PhaseExtraFeature) && m.GetBonusStep() == 22; }},
    };
    uint32_t seed = 9100;
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = ++seed;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<Probe>();
        ASSERT_TRUE(driver.Load());
        Probe::ClearRecords();
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("100"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->QueueStops(c.start);
        m->QueueStops(WinningFreeSpin, 400);
        const int64_t creditsBefore = m->CreditMeter();
        ASSERT_TRUE(driver.MaxBet());
        const int bet = m->GetBetPerLine();
        const int lines = m->GetLinesPlayed();
        const int64_t totalBet = static_cast<int64_t>(bet) * lines;
        bool filled = false;
        int64_t pick = 0;
        for (int i = 0; i < 200000 && !c.when(*m); ++i) {
            driver.Frame();
            if (c.bust && !filled && m->IsInFreeSpins()) {
                m->FillCops(15);
                filled = true;
            }
            if (m->GetPhase() == PhaseInGameBonus && m->GetFeatureKind() == V::RavoletScatterPick &&
                m->GetBonusStep() == 2 && !c.when(*m)) {
                m->PointAtCell(3, 1);
                Click(*m, "OnReelsSpecialInputPanel");
                pick = m->GetScatterPrize(3) * totalBet;
            }
            if (m->GetPhase() == PhaseExtraFeature && m->GetBonusStep() == 24 && !c.when(*m))
                Click(*m, "PostPaySpecialInputPanel");
        }
        ASSERT_TRUE(c.when(*m));
        if (m->GetPhase() == PhaseInGameBonus && m->GetFeatureKind() == V::RavoletScatterPick)
            pick = m->GetScatterPrize(1) * totalBet; // the first scatter in view: reel 2, row 1
        const bool playedOut = !m->IsInFreeSpins() && m->GetFreeSpinsPlayed() > 0;
        const bool pickOnShow = m->GetPhase() == PhaseInGameBonusTriggered && m->GetFeatureKind() == V::RavoletScatterPick;
        const int64_t credits = m->CreditMeter();
        driver.Leave();
        std::vector<uint8_t> record(V::StatsRecordSize, 0);
        ASSERT_EQ(driver.Stats().ReadStats(V::GameId, driver.PlayerId(), record.data(), V::StatsRecordSize, false),
                  V::StatsRecordSize);
        if (pickOnShow) {
            // Its prize is drawn as the leave opens it: three scatters pay 1 to 4 total bets.
            pick = static_cast<int64_t>(LittleEndian::Get64(record, 120));
            EXPECT_EQ(pick % totalBet, 0);
            EXPECT_GE(pick / totalBet, 1);
            EXPECT_LE(pick / totalBet, 4);
        }

        // The starting spin's window from the strips, evaluated once.
        Probe::Window base{};
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                base[static_cast<size_t>(row)][static_cast<size_t>(r)] =
                    VideoSlotRavoletTables::Strips[0][r][(c.start[static_cast<size_t>(r)] + row) % 64];
        int64_t freeSpins = 0;
        std::vector<int> played;
        int baseEvaluations = 0;
        for (const Probe::Evaluation& e : Probe::Evaluations()) {
            if (!e.freeSpin) {
                ++baseEvaluations;
                EXPECT_EQ(e.window, base);
                continue;
            }
            played.push_back(e.played);
            EXPECT_TRUE(e.markedShown) << "the prisoner lands before the lines";
            freeSpins += RavoletHandLedger::FreeSpinPay(e.window, bet, lines, e.markedReel, e.markedRow,
                                                        RavoletHandLedger::MarkedCellBonusOfSpin(e.played));
        }
        ASSERT_FALSE(played.empty()) << "the free spins were played";
        for (size_t i = 0; i < played.size(); ++i)
            EXPECT_EQ(played[i], static_cast<int>(i) + 1) << "each spin once, in order";
        if (c.bust) {
            EXPECT_EQ(played.size(), 1u) << "the first chase caught him";
        }
        EXPECT_TRUE(Probe::LastChaseCaught()) << "the round is played until the prisoner is caught";
        EXPECT_EQ(baseEvaluations, 1) << "the starting spin is paid once";
        const int64_t won = RavoletHandLedger::BaseGamePay(base, bet, lines) + freeSpins + pick;
        if (playedOut) {
            EXPECT_EQ(credits, creditsBefore - totalBet + won) << "the round's own end pays the same";
        }
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - totalBet) * cents);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one paid spin";
        EXPECT_EQ(LittleEndian::Get32(record, 136), 1u) << "one free-spin round";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 144)), freeSpins);
        EXPECT_EQ(LittleEndian::Get32(record, 112), pick > 0 ? 1u : 0u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 120)), pick);
    }
}
