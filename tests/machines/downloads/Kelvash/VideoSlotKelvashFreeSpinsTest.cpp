// A Kelvash free-spin round played through the engine, shown and by insta-spin, against a ledger
// worked out apart from the machine (KelvashLedger): the spin that starts the round is paid once
// with the round's total, every free spin's lines are tripled and its scatters paid untripled, the
// spins added are played, the round is recorded once; leaving in the middle pays what the round has
// won so far and the starting spin, once, and nothing for the spins not played (leaving while the
// trigger shows pays the starting spin alone).
#include "machines/downloads/Kelvash/VideoSlotKelvash.h"

#include "KelvashLedger.h"
#include "KelvashProbe.h"
#include "app/PlayerRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

constexpr int GameId = 132;
constexpr int Size = 112;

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

int64_t RealBalanceOnDisk(HeadlessMachineDriver& driver) {
    PlayerRecord record;
    return driver.ReadPlayerRecordFromDisk(record) ? record.realWorldBalance : -1;
}

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(Size, 0);
    driver.Stats().ReadStats(GameId, driver.PlayerId(), record.data(), Size, false);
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
// round's summary.
TEST(VideoSlotKelvashFreeSpinsTest, LeavingInTheMiddlePaysWhatIsOwedOnce) {
    constexpr int InSummary = -1;
    for (int freeSpinsPlayed : {0, 2, InSummary}) {
        SCOPED_TRACE(freeSpinsPlayed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<KelvashProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = RealBalanceOnDisk(driver);
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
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
        const RoundLedger round = LedgerOf(m->landings, 5);
        driver.Leave();
        EXPECT_EQ(RealBalanceOnDisk(driver), balance + (-100 + 125 * 5 + round.won) * cents);
        const std::vector<uint8_t> record = ReadRecord(driver);
        // A round cut short is recorded once; one that never began is no round.
        EXPECT_EQ(LittleEndian::Get32(record, 88), freeSpinsPlayed == 0 ? 0u : 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round.won);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 72)), 125 * 5 + round.won);
    }
}

} // namespace
