// Vessmark's free spins: the multiplier (1 on the first free spin, 20 from the twentieth on), the
// extra spins that come without a door, the award text, and whole rounds started by developer
// outcome 2 and paid once against a ledger worked out by hand from the windows the reels stopped
// on (shown and in the developer's insta-spin), with the door in front of each change of reels and
// the base game's reels back as they were; and leaving at each step of a round, the spins left
// played at once.
#include "machines/downloads/Vessmark/VideoSlotVessmark.h"

#include "app/PlayerRoster.h"
#include "machines/downloads/Vessmark/VessmarkHandLedger.h"
#include "machines/downloads/Vessmark/VessmarkProbe.h"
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
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace LittleEndian;

namespace {

// Outcome 2 (stops 6, 0, 6, 4, 6): line 3 pays lion x3, the free-spin symbol on reels 1, 3, 5.
const VessmarkProbe::Window OutcomeTwo = {
    {{FS, Stat, FS, Pot, FS}, {Mask, Jew, Mask, Stat, Logo}, {Lion, Lion, Lion, Mask, Mask}}};
constexpr int64_t OutcomeTwoPerCredit = 10;

bool AllFreeSpinLook(const VessmarkProbe::Window& w) {
    for (const auto& row : w)
        for (int s : row)
            if (s != FS && (s < 11 || s > 20)) return false;
    return true;
}

// The hand ledger of the free spins among the stopped windows: each at the multiplier the spin
// showed, which must be its number in the round (at most 20).
int64_t FreeSpinLedger(const std::vector<VessmarkProbe::StoppedSpin>& stopped, int64_t bet, int& freeSpins,
                       int& retriggers) {
    int64_t total = 0;
    freeSpins = 0;
    retriggers = 0;
    for (const VessmarkProbe::StoppedSpin& spin : stopped) {
        if (!spin.freeSpin) continue;
        ++freeSpins;
        EXPECT_EQ(spin.multiplier, std::min(freeSpins, 20)) << "free spin " << freeSpins;
        total += VessmarkHandLedger::WindowPay(spin.window, bet, 20, spin.multiplier);
        if (VessmarkHandLedger::Triggers(spin.window)) ++retriggers;
    }
    return total;
}

// Starts the machine with $20 in, presses 1 and B (outcome 2 at the maximum bet) and runs until the
// free spins have been triggered.
VessmarkProbe* StartOutcomeTwo(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<VessmarkProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("20"));
    EXPECT_TRUE(driver.ReleaseKey(OIS::KC_1));
    EXPECT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    EXPECT_EQ(m->GetTransitionState(), VideoSlotVessmark::TransitionWaiting);
    return m;
}

} // namespace

TEST(VideoSlotVessmarkFreeSpinsTest, TheFirstFreeSpinPlaysAtOneTheTwentiethAndLaterAtTwenty) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VessmarkProbe>();
    m->OnSpinStarted(); // a base-game spin leaves the multiplier alone
    EXPECT_EQ(m->GetMultiplier(), 1);
    EXPECT_FALSE(m->IsFirstFreeSpinStarted());
    m->SetInFreeSpins(true);
    for (int spin = 1; spin <= 30; ++spin) {
        m->OnSpinStarted();
        EXPECT_EQ(m->GetMultiplier(), std::min(spin, 20)) << "free spin " << spin;
    }
    // A new round starts at 1 again.
    m->OnFreeSpinsTriggered();
    EXPECT_EQ(m->GetMultiplier(), 1);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    m->OnSpinStarted();
    EXPECT_EQ(m->GetMultiplier(), 1);
}

TEST(VideoSlotVessmarkFreeSpinsTest, TheScattersAreMultipliedToo) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VessmarkProbe>();
    m->SetBetAndLines(2, 20);
    m->SetInFreeSpins(true);
    for (int spin = 0; spin < 4; ++spin)
        m->OnSpinStarted();
    // Two free-spin scatters (19) on reels 2 and 4: 1 x 40 x 4.
    m->SetWindow({{{11, 19, 12, 19, 13}, {14, 15, 16, 17, 18}, {12, 13, 14, 15, 16}}});
    m->RunEvaluation();
    EXPECT_EQ(m->SumOfWins(), 160);
    EXPECT_EQ(m->SumOfWins(), VessmarkHandLedger::WindowPay(m->GetWindow(), 2, 20, 4));
}

// During free spins the free-spin symbol on reels 1, 3 and 5 adds 10 spins and shows "10 Extra
// Spins Awarded" (a record of 0); the multiplier goes on and no door comes down.
TEST(VideoSlotVessmarkFreeSpinsTest, TenExtraSpinsComeWithoutADoor) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VessmarkProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    for (int spin = 0; spin < 7; ++spin)
        m->OnSpinStarted();
    m->SetWindow({{{FS, 11, FS, 12, FS}, {13, 14, 15, 16, 17}, {18, 11, 12, 13, 14}}});
    m->SetPhase(PhaseSpinning);
    m->StopReels();
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    EXPECT_EQ(m->GetMultiplier(), 7);
    EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
    EXPECT_EQ(m->GetTransitionState(), VideoSlotVessmark::TransitionIdle);
    EXPECT_FALSE(m->IsDoorShown());
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "10 Extra Spins Awarded");
    EXPECT_EQ(m->GetWins()[0].amount, 0);
    // Again on a later spin: 10 more each time.
    m->SetPhase(PhaseSpinning);
    m->StopReels();
    EXPECT_EQ(m->GetFreeSpinsLeft(), 20);
}

TEST(VideoSlotVessmarkFreeSpinsTest, TheAwardTextIsThePlainDigitsOfTheTotal) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VessmarkProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInFreeSpins(true);
    m->SetFreeSpinTotal(1234567);
    m->BeginAwardScreen();
    EXPECT_EQ(m->GetAwardText(), "1234567");
    EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsEnded);
    EXPECT_EQ(m->GetTransitionState(), VideoSlotVessmark::TransitionAwardScreen);
    EXPECT_TRUE(m->GetWins().empty());
}

// The shown payline win (line 1, free lions x3 at multiplier 3) sends the badges of reels 1..3 up
// from the cells of its row with the multiplier's figure; the others stay idle. They show, rise
// above the screen and end.
TEST(VideoSlotVessmarkFreeSpinsTest, BadgesRiseFromTheCellsOfTheShownWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VessmarkProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    for (int spin = 0; spin < 3; ++spin)
        m->OnSpinStarted();
    m->SetWindow({{{12, 14, 16, 18, 11}, {13, 13, 13, 15, 11}, {17, 12, 14, 16, 18}}});
    m->RunEvaluation();
    EXPECT_EQ(m->SumOfWins(), 30);
    EXPECT_EQ(m->SumOfWins(), VessmarkHandLedger::WindowPay(m->GetWindow(), 1, 20, 3));
    m->HighlightWins();
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(m->GetBadge(r).state, r < 3 ? MultiplierBadge::Waiting : MultiplierBadge::Idle);
        EXPECT_EQ(m->GetBadgeText(r), "3:");
        EXPECT_FLOAT_EQ(m->GetBadge(r).position.y, m->GetLayout().cellCentres[r][2].y);
    }
    driver.Frame(2);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(m->GetBadge(r).state, MultiplierBadge::Showing) << r;
    driver.Frame(600); // nearly ten seconds: far enough to leave the screen at 0.15 a second
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(m->GetBadge(r).state, MultiplierBadge::Idle) << r;
        EXPECT_EQ(m->GetBadge(r).done, r < 3 ? 1 : 0) << r;
    }
    EXPECT_LT(m->GetBadge(0).position.y, 0.0f);
}

// --- whole rounds --------------------------------------------------------------------------------------------

class VessmarkRoundTest : public ::testing::TestWithParam<bool> {};

// Outcome 2 at the maximum bet, the round played to its end (shown, or in the developer's
// insta-spin once triggered): every free spin paid at its multiplier as worked by hand, the round
// and the triggering spin paid once each and the round recorded once; the door hides each change
// of reels, and the base game's reels come back as they were.
TEST_P(VessmarkRoundTest, ARoundIsPaidOnceAsWorkedByHand) {
    const bool insta = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartOutcomeTwo(driver);
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    ASSERT_EQ(bet, 5);
    const int64_t creditsAfterBet = m->CreditMeter();
    ASSERT_FALSE(m->stopped->empty());
    EXPECT_EQ(m->stopped->front().window, OutcomeTwo);
    if (insta) {
        m->instaOffAtRoundEnd = true;
        m->SetInstaSpin(true);
    }
    // Through the door: the free-spin reels stand behind it before it opens, nothing can start
    // until it has, and the trigger phase lasts until then.
    std::set<int> states;
    bool sawFreeReelsBehindDoor = false;
    bool sawBaseReelsBehindDoor = false;
    for (int i = 0; i < 400000 && m->roundsEnded == 0; ++i) {
        const int before = m->GetTransitionState();
        driver.Frame();
        const int after = m->GetTransitionState();
        states.insert(after);
        if (before == VideoSlotVessmark::TransitionClosingForFree &&
            after == VideoSlotVessmark::TransitionOpeningOnFree) {
            sawFreeReelsBehindDoor = true;
            EXPECT_TRUE(m->IsDoorShown());
            EXPECT_TRUE(m->IsInFreeSpins());
            EXPECT_TRUE(AllFreeSpinLook(m->GetWindow()));
            EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
            EXPECT_FALSE(m->CanPlay());
        }
        if (after == VideoSlotVessmark::TransitionOpeningOnBase) {
            sawBaseReelsBehindDoor = true;
            EXPECT_FALSE(m->IsInFreeSpins());
            EXPECT_EQ(m->GetWindow(), OutcomeTwo) << "the base game's reels as before the free spins";
            EXPECT_EQ(m->GetReelStrip(0, 17), 10) << "the base-game strips";
        }
    }
    ASSERT_EQ(m->roundsEnded, 1);
    EXPECT_TRUE(sawFreeReelsBehindDoor);
    EXPECT_TRUE(sawBaseReelsBehindDoor);
    for (int s : {1, 2, 3, 4, 5, 6})
        EXPECT_EQ(states.count(s), 1u) << "transition state " << s;
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Frame(200); // the door is up again
    EXPECT_EQ(m->GetTransitionState(), VideoSlotVessmark::TransitionIdle);
    EXPECT_FALSE(m->IsDoorShown());
    EXPECT_EQ(m->GetWindow(), OutcomeTwo);

    int freeSpins = 0;
    int retriggers = 0;
    const int64_t round = FreeSpinLedger(*m->stopped, bet, freeSpins, retriggers);
    EXPECT_EQ(freeSpins, 10 + 10 * retriggers);
    const uint8_t* session = m->SessionRecord();
    ASSERT_NE(session, nullptr);
    const std::vector<uint8_t> block(session + 88, session + 112);
    EXPECT_EQ(static_cast<int32_t>(Get32(block, 0)), 1) << "one round recorded";
    EXPECT_EQ(static_cast<int64_t>(Get64(block, 8)), round) << "the largest round";
    EXPECT_EQ(static_cast<int64_t>(Get64(block, 16)), round) << "the free-spin winnings";
    EXPECT_EQ(m->CreditMeter(), creditsAfterBet + OutcomeTwoPerCredit * bet + round);
    EXPECT_EQ(m->CreditMeter() - creditsAfterBet + totalBet, totalBet + OutcomeTwoPerCredit * bet + round);
    bool recordShown = false;
    for (const WinRecord& w : m->GetWins())
        recordShown = recordShown || w.text == "Free Spins Paid:" + FormatMoney(round, MoneyFormatUnitsNoSymbol);
    EXPECT_TRUE(recordShown);
}

// The free-spin symbols landing again on the third free spin of outcome 2's round: 10 more spins
// with no second door, the multiplier going on from 3 to 20, the whole round paid once with the
// triggering spin and recorded once.
TEST_P(VessmarkRoundTest, TenExtraSpinsInARoundAreAllPlayedAndPaidOnce) {
    const bool insta = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartOutcomeTwo(driver);
    m->freeSpinSymbolsOnSpin = 3;
    const int64_t bet = m->GetBetPerLine();
    const int64_t creditsAfterBet = m->CreditMeter();
    if (insta) {
        m->instaOffAtRoundEnd = true;
        m->SetInstaSpin(true);
    }
    int doorsDown = 0;
    int mostSpinsLeft = 0;
    for (int i = 0; i < 400000 && m->roundsEnded == 0; ++i) {
        const int before = m->GetTransitionState();
        driver.Frame();
        if (before != VideoSlotVessmark::TransitionClosingForFree &&
            m->GetTransitionState() == VideoSlotVessmark::TransitionClosingForFree)
            ++doorsDown;
        if (m->IsInFreeSpins()) mostSpinsLeft = std::max(mostSpinsLeft, m->GetFreeSpinsLeft());
    }
    ASSERT_EQ(m->roundsEnded, 1);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(doorsDown, 1) << "the extra spins come without a door";
    EXPECT_EQ(mostSpinsLeft, 17) << "10, less 3 played, plus 10";
    int freeSpins = 0;
    int retriggers = 0;
    const int64_t round = FreeSpinLedger(*m->stopped, bet, freeSpins, retriggers);
    ASSERT_GE(retriggers, 1);
    EXPECT_EQ(freeSpins, 10 + 10 * retriggers);
    const std::vector<uint8_t> block(m->SessionRecord() + 88, m->SessionRecord() + 112);
    EXPECT_EQ(static_cast<int32_t>(Get32(block, 0)), 1) << "one round recorded";
    EXPECT_EQ(static_cast<int64_t>(Get64(block, 16)), round);
    EXPECT_EQ(m->CreditMeter(), creditsAfterBet + OutcomeTwoPerCredit * bet + round);
}

INSTANTIATE_TEST_SUITE_P(ShownAndInsta, VessmarkRoundTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "InstaSpin" : "Shown");
                         });

// --- leaving during a round -------------------------------------------------------------------------------------

namespace {

struct LeaveCase {
    const char* name;
    std::function<bool(const VessmarkProbe&)> when; // leave at the first frame this holds
    bool roundRecorded;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

int FreeSpinsStopped(const VessmarkProbe& m) {
    return static_cast<int>(std::count_if(m.stopped->begin(), m.stopped->end(),
                                          [](const VessmarkProbe::StoppedSpin& s) { return s.freeSpin; }));
}

class VessmarkLeaveTest : public ::testing::TestWithParam<LeaveCase> {};

} // namespace

// The balance on disk afterwards: the triggering spin, and every free spin of the round (the ones
// not played yet are played at once as the player leaves; each as worked by hand from its window at
// its multiplier), each paid once; the round in the record once, also a round left before its door
// opened.
TEST_P(VessmarkLeaveTest, LeavingPaysWhatIsOwedOnce) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    const int64_t balance = driver.RealBalanceOnDisk();
    auto* m = StartOutcomeTwo(driver);
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    int frames = 0;
    while (!c.when(*m) && frames < 400000) {
        driver.Frame();
        ++frames;
    }
    ASSERT_TRUE(c.when(*m));
    const auto stopped = m->stopped;
    driver.Leave();
    int freeSpins = 0;
    int retriggers = 0;
    const int64_t round = FreeSpinLedger(*stopped, bet, freeSpins, retriggers);
    EXPECT_EQ(freeSpins, 10 + 10 * retriggers) << "every spin won is played";
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (OutcomeTwoPerCredit * bet - totalBet + round) * cents);
    std::vector<uint8_t> record(VideoSlotVessmark::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotVessmark::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotVessmark::StatsRecordSize, false),
              VideoSlotVessmark::StatsRecordSize);
    EXPECT_EQ(static_cast<int32_t>(Get32(record, 88)), c.roundRecorded ? 1 : 0);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), round);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, VessmarkLeaveTest,
    ::testing::Values(
        LeaveCase{"while the trigger shows",
                  [](const VessmarkProbe& m) { return m.GetTransitionState() == VideoSlotVessmark::TransitionWaiting; },
                  true},
        LeaveCase{"while the door comes down",
                  [](const VessmarkProbe& m) {
                      return m.GetTransitionState() == VideoSlotVessmark::TransitionClosingForFree;
                  },
                  true},
        LeaveCase{
            "while the door opens on the free spins",
            [](const VessmarkProbe& m) { return m.GetTransitionState() == VideoSlotVessmark::TransitionOpeningOnFree; },
            true},
        LeaveCase{"with the third free spin's reels turning",
                  [](const VessmarkProbe& m) { return FreeSpinsStopped(m) == 2 && m.GetPhase() == PhaseSpinning; },
                  true},
        LeaveCase{"after three free spins",
                  [](const VessmarkProbe& m) { return FreeSpinsStopped(m) == 3 && m.GetPhase() == PhaseShowingWin; },
                  true},
        LeaveCase{
            "on the award screen",
            [](const VessmarkProbe& m) { return m.GetTransitionState() == VideoSlotVessmark::TransitionAwardScreen; },
            true},
        LeaveCase{"while the door comes down on the award screen",
                  [](const VessmarkProbe& m) {
                      return m.GetTransitionState() == VideoSlotVessmark::TransitionClosingForBase;
                  },
                  true},
        LeaveCase{
            "while the door opens on the base game",
            [](const VessmarkProbe& m) { return m.GetTransitionState() == VideoSlotVessmark::TransitionOpeningOnBase; },
            true}));

// --- leaving with free spins still to play ------------------------------------------------------------------------

namespace {

using Stops = VessmarkProbe::Stops;

// The spin that starts the round: outcome 2's stops, three lions on line 3 (10 x 5 = 50).
const Stops TriggerStops = {6, 0, 6, 4, 6};
constexpr int64_t TriggerSpinPays = 50;
// Row-1 stops of the Real World free-spin strips, their pays typed from the pay chart at 5 a line,
// before the multiplier of the spin they land on:
//   Blank      rows 18 15 16 14 17 / 17 17 11 15 11 / 13 13 16 13 15: nothing.
//   FirePots   rows 18 14 15 15 15 / 15 13 14 11 13 / 11 11 11 15 11: three fire pots on line 3,
//              10 x 5 = 50.
//   Scatters   rows 17 15 19 12 13 / 12 13 17 13 19 / 14 17 12 19 13: three scatters, 3 x 100 = 300.
//   TenMore    rows 13 11 9 14 9 / 9 17 15 13 15 / 14 18 13 11 11: the free-spin symbol on reels 1,
//              3 and 5, nothing paid: ten more spins.
const Stops Blank = {60, 60, 50, 19, 29};
const Stops FirePots = {2, 7, 2, 47, 32};
const Stops Scatters = {55, 12, 13, 41, 42};
const Stops TenMore = {25, 16, 6, 7, 52};

struct AtOnceCase {
    const char* name;
    std::vector<Stops> freeSpins;                   // the stops of the free spins, in order
    std::function<bool(const VessmarkProbe&)> when; // leave at the first frame this holds
    int64_t round;                                  // the round's total, from the pays above
};

void PrintTo(const AtOnceCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class VessmarkAtOnceLeaveTest : public ::testing::TestWithParam<AtOnceCase> {};

} // namespace

// Leaving plays every free spin won and not played at once, on the stops queued for it and at the
// multiplier of its number in the round: the round and the spin that started it are paid once, and
// the round is recorded once with every spin.
TEST_P(VessmarkAtOnceLeaveTest, LeavingPlaysTheSpinsLeftAtOnce) {
    const AtOnceCase& c = GetParam();
    ExpectLeavingPlaysTheSpinsLeftAtOnce<VessmarkProbe>(TriggerStops, TriggerSpinPays, c.freeSpins, c.when, c.round);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, VessmarkAtOnceLeaveTest,
    ::testing::Values(
        // Fire pots at 1, scatters at 10: 50 + 3,000.
        AtOnceCase{
            "while the trigger shows", StopRuns({{FirePots, 1}, {Blank, 8}, {Scatters, 1}}),
            [](const VessmarkProbe& m) { return m.GetTransitionState() == VideoSlotVessmark::TransitionWaiting; },
            50 + 3000},
        AtOnceCase{
            "while the door opens on the free spins", StopRuns({{FirePots, 1}, {Blank, 8}, {Scatters, 1}}),
            [](const VessmarkProbe& m) { return m.GetTransitionState() == VideoSlotVessmark::TransitionOpeningOnFree; },
            50 + 3000},
        // Fire pots at 2 and 3, scatters at 10: 100 + 150 + 3,000.
        AtOnceCase{"with the third free spin turning", StopRuns({{Blank, 1}, {FirePots, 2}, {Blank, 6}, {Scatters, 1}}),
                   [](const VessmarkProbe& m) { return m.GetFreeSpinsPlayed() == 3 && m.GetPhase() == PhaseSpinning; },
                   100 + 150 + 3000},
        AtOnceCase{"with the second free spin's win counting up",
                   StopRuns({{Blank, 1}, {FirePots, 2}, {Blank, 6}, {Scatters, 1}}),
                   [](const VessmarkProbe& m) {
                       return m.GetFreeSpinsPlayed() == 2 && m.GetPhase() == PhaseShowingWin && m.PendingWin() > 0;
                   },
                   100 + 150 + 3000},
        // Ten more on the 2nd and the 12th spin: 30 spins; fire pots on the 25th and scatters on the
        // 30th both at the top multiplier 20: 1,000 + 6,000.
        AtOnceCase{
            "ten more spins twice among the spins played at once and the multiplier held at twenty",
            StopRuns({{Blank, 1},
                      {TenMore, 1},
                      {Blank, 9},
                      {TenMore, 1},
                      {Blank, 12},
                      {FirePots, 1},
                      {Blank, 4},
                      {Scatters, 1}}),
            [](const VessmarkProbe& m) { return m.GetTransitionState() == VideoSlotVessmark::TransitionWaiting; },
            1000 + 6000}),
    CaseNameOf<AtOnceCase>);
