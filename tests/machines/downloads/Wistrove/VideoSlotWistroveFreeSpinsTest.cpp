// Wistrove's free spins: the transition (the trigger shows, the two movies play, then the engine's
// start on the free-spin strips), the 15 spins a retrigger adds without a second transition, whole
// rounds started by developer outcome 2 and paid once against a ledger worked out by hand from the
// windows the reels stopped on (shown and in the developer's insta-spin), and leaving at each step
// of a round, the spins left played at once.
#include "machines/downloads/Wistrove/VideoSlotWistrove.h"

#include "machines/downloads/Wistrove/WistroveHandLedger.h"
#include "machines/downloads/Wistrove/WistroveProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/SpinsLeftAtOnceCheck.h"
#include "support/StopRuns.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using namespace LittleEndian;
using namespace WistroveTesting;

namespace {

// Outcome 2 (stops 3, 0, 3, 4, 3): tornadoes in row 1 of reels 1, 3 and 5, nothing paid.
const WistroveProbe::Window OutcomeTwo = {
    {{Tor, For, Tor, Dog, Tor}, {Dog, Tra, Dog, Tra, Dog}, {Tra, For, For, Hor, For}}};

// The hand ledger of the free spins among the stopped windows, each tripled.
int64_t FreeSpinLedger(const std::vector<WistroveProbe::StoppedSpin>& stopped, int64_t bet, int& freeSpins,
                       int& retriggers) {
    int64_t total = 0;
    freeSpins = 0;
    retriggers = 0;
    for (const WistroveProbe::StoppedSpin& spin : stopped) {
        if (!spin.freeSpin) continue;
        ++freeSpins;
        total += WistroveHandLedger::WindowPay(spin.window, bet, 20, 3);
        if (WistroveHandLedger::Triggers(spin.window)) ++retriggers;
    }
    return total;
}

// Starts the machine with $20 in, presses 1 and B (outcome 2 at the maximum bet) and runs until the
// free spins have been triggered.
WistroveProbe* StartOutcomeTwo(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<WistroveProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("20"));
    EXPECT_TRUE(driver.ReleaseKey(OIS::KC_1));
    EXPECT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    return m;
}

} // namespace

// The trigger shows for its time with the transition idle; then the movies start (the transition
// sound with them) and, once neither plays, the engine starts the 15 spins on the free-spin strips
// with its own counter sound.
TEST(VideoSlotWistroveFreeSpinsTest, TheTransitionFollowsTheTriggerAndPrecedesTheFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartOutcomeTwo(driver);
    ASSERT_FALSE(m->stopped->empty());
    EXPECT_EQ(m->stopped->front().window, OutcomeTwo);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 15);
    EXPECT_FALSE(m->IsTransitionPlaying());
    EXPECT_FALSE(m->IsInFreeSpins());
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().back().symbols, std::vector<int32_t>{Tor});
    bool transitionSeen = false;
    int framesInTransition = 0;
    for (int i = 0; i < 2000 && m->GetPhase() == PhaseFreeSpinsTriggered; ++i) {
        driver.Frame();
        if (m->IsTransitionPlaying()) {
            transitionSeen = true;
            ++framesInTransition;
            EXPECT_FALSE(m->IsInFreeSpins()) << "the reels change once the movies are over";
            EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
        }
    }
    EXPECT_TRUE(transitionSeen);
    EXPECT_GE(framesInTransition, 1);
    EXPECT_FALSE(m->IsTransitionPlaying());
    EXPECT_TRUE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetReelStrip(2, 36), Tra) << "the free-spin strips";
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, CreditCounterState::DefaultLoopName);
    EXPECT_FALSE(m->GetCreditCounter().playEndSound);
}

// The free spins' trigger waits out the engine's trigger time before the movies start.
TEST(VideoSlotWistroveFreeSpinsTest, TheMoviesWaitForTheTriggerTime) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartOutcomeTwo(driver);
    uint32_t waited = 0;
    for (int i = 0; i < 2000 && !m->IsTransitionPlaying() && m->GetPhase() == PhaseFreeSpinsTriggered; ++i) {
        waited = m->GetTimeInState();
        driver.Frame();
    }
    EXPECT_TRUE(m->IsTransitionPlaying());
    EXPECT_GE(waited + 100, static_cast<uint32_t>(m->GetFreeSpinsTriggerTime()));
}

// During free spins three tornadoes add 15 spins and show "15 Spins Added" (a record of 0); no
// transition plays and the phase goes on to the spin's wins.
TEST(VideoSlotWistroveFreeSpinsTest, FifteenSpinsAddedComeWithoutATransition) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WistroveProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(6);
    m->SetWindow({{{Tor, Dog, Fla, For, Hor}, {Tra, Gno, Tor, Dog, Fla}, {For, Hor, Tra, Gno, Tor}}});
    m->SetPhase(PhaseSpinning);
    m->StopReels();
    EXPECT_EQ(m->GetFreeSpinsLeft(), 21);
    EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
    EXPECT_FALSE(m->IsTransitionPlaying());
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "15 Spins Added");
    EXPECT_EQ(m->GetWins()[0].amount, 0);
    m->SetPhase(PhaseSpinning);
    m->StopReels();
    EXPECT_EQ(m->GetFreeSpinsLeft(), 36);
}

// --- whole rounds --------------------------------------------------------------------------------------------

class WistroveRoundTest : public ::testing::TestWithParam<bool> {};

// Outcome 2 at the maximum bet, the round played to its end (shown, or in the developer's
// insta-spin once triggered): every free spin paid tripled as worked by hand, the round paid once
// with its triggering spin and recorded once; the base game's reels and strips come back.
TEST_P(WistroveRoundTest, ARoundIsPaidOnceAsWorkedByHand) {
    const bool insta = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartOutcomeTwo(driver);
    const int64_t bet = m->GetBetPerLine();
    ASSERT_EQ(bet, 5);
    const int64_t creditsAfterBet = m->CreditMeter();
    if (insta) {
        m->instaOffAtRoundEnd = true;
        m->SetInstaSpin(true);
    }
    int transitions = 0;
    for (int i = 0; i < 400000 && m->roundsEnded == 0; ++i) {
        const bool before = m->IsTransitionPlaying();
        driver.Frame();
        if (!before && m->IsTransitionPlaying()) ++transitions;
    }
    ASSERT_EQ(m->roundsEnded, 1);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(transitions, 1);
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetWindow(), OutcomeTwo);
    EXPECT_EQ(m->GetReelStrip(2, 36), W) << "the main strips";

    int freeSpins = 0;
    int retriggers = 0;
    const int64_t round = FreeSpinLedger(*m->stopped, bet, freeSpins, retriggers);
    EXPECT_EQ(freeSpins, 15 + 15 * retriggers);
    const uint8_t* session = m->SessionRecord();
    ASSERT_NE(session, nullptr);
    const std::vector<uint8_t> block(session + 88, session + 112);
    EXPECT_EQ(static_cast<int32_t>(Get32(block, 0)), 1) << "one round recorded";
    EXPECT_EQ(static_cast<int64_t>(Get64(block, 8)), round) << "the largest round";
    EXPECT_EQ(static_cast<int64_t>(Get64(block, 16)), round) << "the free-spin winnings";
    EXPECT_EQ(m->CreditMeter(), creditsAfterBet + round);
    bool recordShown = false;
    for (const WinRecord& w : m->GetWins())
        recordShown = recordShown || w.text == "Free Spins Paid:" + FormatMoney(round, MoneyFormatUnitsNoSymbol);
    EXPECT_TRUE(recordShown);
}

// Tornadoes landing again on the third free spin: 15 more spins with no second transition, the
// whole round paid once with the triggering spin and recorded once.
TEST_P(WistroveRoundTest, FifteenAddedSpinsAreAllPlayedAndPaidOnce) {
    const bool insta = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartOutcomeTwo(driver);
    m->tornadoesOnFreeSpin = 3;
    const int64_t bet = m->GetBetPerLine();
    const int64_t creditsAfterBet = m->CreditMeter();
    if (insta) {
        m->instaOffAtRoundEnd = true;
        m->SetInstaSpin(true);
    }
    int transitions = 0;
    int spinsLeftAfterThird = -1;
    for (int i = 0; i < 400000 && m->roundsEnded == 0; ++i) {
        const bool before = m->IsTransitionPlaying();
        driver.Frame();
        if (!before && m->IsTransitionPlaying()) ++transitions;
        if (spinsLeftAfterThird < 0 && m->freeSpinsLanded == 3) spinsLeftAfterThird = m->GetFreeSpinsLeft();
    }
    ASSERT_EQ(m->roundsEnded, 1);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(transitions, 1) << "the added spins come without a transition";
    // 15, less 3 played, plus 15 for the third and for any of the first two that landed tornadoes
    // on reels 1, 3 and 5 by themselves.
    int landingsInFirstThree = 0;
    int freeSpinsSeen = 0;
    for (const WistroveProbe::StoppedSpin& spin : *m->stopped)
        if (spin.freeSpin && ++freeSpinsSeen <= 3 && WistroveHandLedger::Triggers(spin.window)) ++landingsInFirstThree;
    EXPECT_EQ(spinsLeftAfterThird, 12 + 15 * landingsInFirstThree);
    EXPECT_GE(landingsInFirstThree, 1);
    int freeSpins = 0;
    int retriggers = 0;
    const int64_t round = FreeSpinLedger(*m->stopped, bet, freeSpins, retriggers);
    ASSERT_GE(retriggers, 1);
    EXPECT_EQ(freeSpins, 15 + 15 * retriggers);
    const std::vector<uint8_t> block(m->SessionRecord() + 88, m->SessionRecord() + 112);
    EXPECT_EQ(static_cast<int32_t>(Get32(block, 0)), 1) << "one round recorded";
    EXPECT_EQ(static_cast<int64_t>(Get64(block, 16)), round);
    EXPECT_EQ(m->CreditMeter(), creditsAfterBet + round);
}

INSTANTIATE_TEST_SUITE_P(ShownAndInsta, WistroveRoundTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "InstaSpin" : "Shown");
                         });

// --- leaving during a round -------------------------------------------------------------------------------------

namespace {

struct LeaveCase {
    const char* name;
    std::function<bool(const WistroveProbe&)> when; // leave at the first frame this holds
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

int FreeSpinsStopped(const WistroveProbe& m) {
    return static_cast<int>(std::count_if(m.stopped->begin(), m.stopped->end(),
                                          [](const WistroveProbe::StoppedSpin& s) { return s.freeSpin; }));
}

class WistroveLeaveTest : public ::testing::TestWithParam<LeaveCase> {};

} // namespace

// The balance on disk afterwards: the triggering spin's bet, and every free spin of the round (the
// ones not played yet are played at once as the player leaves; each worked by hand from its window,
// tripled), each paid once; the round in the record once.
TEST_P(WistroveLeaveTest, LeavingPaysWhatIsOwedOnce) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    const int64_t balance = driver.RealBalanceOnDisk();
    auto* m = StartOutcomeTwo(driver);
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    for (int frames = 0; !c.when(*m) && frames < 400000; ++frames)
        driver.Frame();
    ASSERT_TRUE(c.when(*m));
    const auto stopped = m->stopped;
    driver.Leave();
    int freeSpins = 0;
    int retriggers = 0;
    const int64_t round = FreeSpinLedger(*stopped, bet, freeSpins, retriggers);
    EXPECT_EQ(freeSpins, 15 + 15 * retriggers) << "every spin won is played";
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (round - totalBet) * cents);
    std::vector<uint8_t> record(VideoSlotWistrove::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotWistrove::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotWistrove::StatsRecordSize, false),
              VideoSlotWistrove::StatsRecordSize);
    EXPECT_EQ(Get32(record, 0), 1u) << "one paid spin";
    EXPECT_EQ(static_cast<int32_t>(Get32(record, 88)), 1);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), round);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WistroveLeaveTest,
    ::testing::Values(
        LeaveCase{"while the trigger shows", [](const WistroveProbe& m) { return !m.IsTransitionPlaying(); }},
        LeaveCase{"while the transition plays", [](const WistroveProbe& m) { return m.IsTransitionPlaying(); }},
        LeaveCase{"with the third free spin's reels turning",
                  [](const WistroveProbe& m) { return FreeSpinsStopped(m) == 2 && m.GetPhase() == PhaseSpinning; }},
        LeaveCase{"after three free spins",
                  [](const WistroveProbe& m) { return FreeSpinsStopped(m) == 3 && m.GetPhase() == PhaseShowingWin; }},
        LeaveCase{"as the free spins end", [](const WistroveProbe& m) { return m.GetPhase() == PhaseFreeSpinsEnded; }}),
    CaseNameOf<LeaveCase>);

// --- leaving with free spins still to play ------------------------------------------------------------------------

namespace {

using Stops = WistroveProbe::Stops;

// The spin that starts the round: rows 1 5 5 3 5 / 3 3 3 5 3 / 9 7 9 3 9, tornadoes in row 3 of
// reels 1, 3 and 5 and for-sale x3 on line 1: 15 x 5 = 75.
const Stops TriggerStops = {1, 1, 1, 0, 1};
constexpr int64_t TriggerSpinPays = 75;
// Row-1 stops of the Real World free-spin strips, their pays typed from the pay chart at 5 a line,
// tripled:
//   Blank    rows 3 2 9 0 4 / 5 4 1 7 9 / 1 6 3 1 5: nothing (the tornadoes of reels 3 and 5 only).
//   Dogs     rows 5 4 3 5 4 / 1 1 4 2 5 / 1 2 10 8 3: line 19 (rows 2,2,3,2,2) Dog Dog W Fla Tra,
//            dogs x3 doubled: 30 x 5 x 3 = 450.
//   Scatters rows 8 1 8 8 2 / 6 4 3 6 0 / 3 7 7 3 7: three scatters, 3 x 100 x 3 = 900.
//   More     rows 1 6 0 3 3 / 4 7 9 7 9 / 9 2 7 3 2: a tornado on reels 1, 3 and 5, nothing paid:
//            15 more spins.
const Stops Blank = {32, 45, 3, 59, 31};
const Stops Dogs = {63, 43, 23, 11, 62};
const Stops Scatters = {16, 52, 13, 21, 55};
const Stops More = {52, 47, 59, 18, 20};

struct AtOnceCase {
    const char* name;
    std::vector<Stops> freeSpins;                   // the stops of the free spins, in order
    std::function<bool(const WistroveProbe&)> when; // leave at the first frame this holds
    int64_t round;                                  // the round's total, from the pays above
};

void PrintTo(const AtOnceCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class WistroveAtOnceLeaveTest : public ::testing::TestWithParam<AtOnceCase> {};

} // namespace

// Leaving plays every free spin won and not played at once, on the stops queued for it: the round
// and the spin that started it are paid once, and the round is recorded once with every spin.
TEST_P(WistroveAtOnceLeaveTest, LeavingPlaysTheSpinsLeftAtOnce) {
    const AtOnceCase& c = GetParam();
    ExpectLeavingPlaysTheSpinsLeftAtOnce<WistroveProbe>(TriggerStops, TriggerSpinPays, c.freeSpins, c.when, c.round);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WistroveAtOnceLeaveTest,
    ::testing::Values(
        AtOnceCase{"while the trigger shows", StopRuns({{Dogs, 1}, {Blank, 13}, {Scatters, 1}}),
                   [](const WistroveProbe& m) { return m.GetPhase() == PhaseFreeSpinsTriggered; }, 450 + 900},
        AtOnceCase{"while the transition plays", StopRuns({{Dogs, 1}, {Blank, 13}, {Scatters, 1}}),
                   [](const WistroveProbe& m) { return m.IsTransitionPlaying(); }, 450 + 900},
        AtOnceCase{"with the third free spin turning", StopRuns({{Blank, 1}, {Dogs, 2}, {Blank, 11}, {Scatters, 1}}),
                   [](const WistroveProbe& m) { return m.GetFreeSpinsPlayed() == 3 && m.GetPhase() == PhaseSpinning; },
                   900 + 900},
        AtOnceCase{"with the second free spin's win counting up",
                   StopRuns({{Blank, 1}, {Dogs, 2}, {Blank, 11}, {Scatters, 1}}),
                   [](const WistroveProbe& m) {
                       return m.GetFreeSpinsPlayed() == 2 && m.GetPhase() == PhaseShowingWin && m.PendingWin() > 0;
                   },
                   900 + 900},
        // 15 more on the 2nd spin: 30 spins, the dogs on the 15th and the scatters on the 30th.
        AtOnceCase{"fifteen more spins among the spins played at once",
                   StopRuns({{Blank, 1}, {More, 1}, {Blank, 12}, {Dogs, 1}, {Blank, 14}, {Scatters, 1}}),
                   [](const WistroveProbe& m) { return m.GetPhase() == PhaseFreeSpinsTriggered; }, 450 + 900}),
    CaseNameOf<AtOnceCase>);
