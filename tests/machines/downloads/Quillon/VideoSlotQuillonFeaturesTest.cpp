// VideoSlotQuillon's features without a window, played through the engine from spins on scripted
// stops: the passport bonus, the cash-machine bonus, the money clips and the free-spin pick. Every
// credit amount is checked against a ledger worked out by hand from the pay table and the
// engine's 25 lines for the windows the stops show.
#include "machines/downloads/Quillon/QuillonProbe.h"
#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LeaveLogLines.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace LittleEndian;

namespace {

using Machine = VideoSlotQuillon;

GUIEvent Click(const std::string& control) {
    GUIEvent event;
    event.controlName = control;
    event.eventCode = GUIEventClicked;
    return event;
}

bool FrameUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 6000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

const WinRecord* FindWin(const QuillonProbe& m, const std::string& textStart) {
    for (const WinRecord& win : m.GetWins())
        if (win.text.rfind(textStart, 0) == 0) return &win;
    return nullptr;
}

int64_t SumOf(const std::vector<WinRecord>& wins) {
    int64_t total = 0;
    for (const WinRecord& win : wins)
        total += win.amount;
    return total;
}

// The passports picked in the round (those no longer active) and the sum of their prizes; every
// prize is checked to be 5 to 15 total bets.
int64_t PickedPrizes(const QuillonProbe& m, int64_t totalBet, int& picked) {
    int64_t prizes = 0;
    picked = 0;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(m.GetPrize(k) % totalBet, 0);
        EXPECT_GE(m.GetPrize(k), 5 * totalBet);
        EXPECT_LE(m.GetPrize(k), 15 * totalBet);
        if (m.IsPassportActive(k)) continue;
        ++picked;
        prizes += m.GetPrize(k);
    }
    return prizes;
}

// A loaded machine with $50 in it and the bet set (the spin itself still to come).
QuillonProbe* Ready(HeadlessMachineDriver& driver, int bet) {
    auto* m = driver.Start<QuillonProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(bet, 25);
    return m;
}

// A round that is left in the middle: a loaded machine with $50 in it and the bet set, with the
// player's record from before the insert, against which what leaving paid is checked in credits.
struct LeftRound {
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn()};
    QuillonProbe* m = nullptr;
    PlayerRecord start;
    int64_t cents = 0; // a credit's worth

    void Open(int bet) {
        m = driver.Start<QuillonProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(start));
        ASSERT_TRUE(driver.Insert("50"));
        cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(bet, 25);
    }
    // After leaving: the player's real balance on disk moved by `credits`.
    void ExpectBalanceMovedBy(int64_t credits) {
        PlayerRecord after;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
        EXPECT_EQ(after.realWorldBalance - start.realWorldBalance, credits * cents);
    }
};

// Stops (row 1) of windows worked out by hand:
// Three passports (reels 1 to 3, rows 1 to 3), money clips on reels 2 and 3, no line pays:
//   reel 1 [7 9 10], reel 2 [6 7 9], reel 3 [5 6 7], reel 4 [1 3 4], reel 5 [2 3 4].
const std::array<int, 5> ThreePassportsNoWin = {15, 14, 13, 0, 20};
// Cash machines on reels 1 and 5, no line pays (reel 2 shows the bonus symbol, 9 and 10):
//   reel 1 [0 3 4], reel 2 [1 9 10], reels 3 and 4 [2 3 4], reel 5 [0 3 4].
const std::array<int, 5> CashMachinesNoWin = {0, 45, 20, 20, 0};
// Every reel shows 3, 4, 5: lines 1, 2 and 3 pay 20, lines 24 and 25 pay 3: 66 a credit.
const std::array<int, 5> SixtySix = {1, 61, 61, 61, 1};
// Money clips on reels 1 and 5 (free spins), nothing pays:
//   reels 1 and 5 [6 8 9], reel 2 [1 9 10], reels 3 and 4 [2 3 4].
const std::array<int, 5> FreeSpinsNoWin = {4, 45, 20, 20, 4};
// One money clip (reel 1), one passport, nothing pays: reel 1 [6 7 9], reel 2 [1 9 10], the rest [2 3 4].
const std::array<int, 5> OneClipNoWin = {14, 45, 20, 20, 20};
// Money clips on reels 1 and 5 and three passports; line 15 pays three 9s (3 a credit):
//   reels 1 and 5 [6 7 9], reel 2 [1 9 10], reel 3 [7 9 10], reel 4 [2 3 4].
const std::array<int, 5> FreeSpinsAndPassports = {14, 45, 15, 20, 14};
// Money clips and cash machines on reels 1 and 5, nothing pays:
//   reels 1 and 5 [6 0 9], reel 2 [1 9 10], reels 3 and 4 [2 3 4].
const std::array<int, 5> FreeSpinsAndCashMachines = {44, 45, 20, 20, 44};
// Cash machines on reels 1 and 5 and passports on reels 2 to 4; line 1 (nine) and line 3 (ten)
// pay 20 each, lines 24 and 25 three 9s (3 each): 46 a credit.
//   reels 1 and 5 [0 9 10], reels 2 to 4 [7 9 10].
const std::array<int, 5> CashMachinesAndPassports = {45, 15, 15, 15, 45};

// --- the passport bonus ------------------------------------------------------------------------------------

TEST(VideoSlotQuillonFeaturesTest, PickingTheExtraPickFirstWinsTwoPrizes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver, 2); // total bet 50
    const int64_t before = m->GetCredits();
    m->ScriptStops(ThreePassportsNoWin);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportIntro; }));
    EXPECT_EQ(m->GetPhase(), PhaseInGameBonus);
    m->OnBonusInput(Click("PassportButton1"));
    EXPECT_EQ(m->GetSelectedPassport(), -1) << "clicks during the intro are ignored";
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportPick; }));
    m->SetPrizes({250, 500, 750}, 2);
    m->OnBonusInput(Click("PassportButton2"));
    EXPECT_EQ(m->GetBonusState(), Machine::PassportPicked);
    m->OnBonusInput(Click("PassportButton3"));
    EXPECT_EQ(m->GetSelectedPassport(), 2) << "clicks while a prize is revealed are ignored";
    EXPECT_EQ(m->GetInGameBonusTotal(), 0) << "the prize is added once revealed";
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportPick; }));
    EXPECT_EQ(m->GetInGameBonusTotal(), 500);
    EXPECT_FALSE(m->IsPassportActive(2));
    m->OnBonusInput(Click("PassportButton2"));
    EXPECT_EQ(m->GetBonusState(), Machine::PassportPick) << "a picked passport cannot be picked again";
    m->OnBonusInput(Click("PassportButton1"));
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportOthersShown; }));
    EXPECT_EQ(m->GetInGameBonusTotal(), 750);
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetPhase() == PhaseShowingWin; }));
    const WinRecord* paid = FindWin(*m, "In Game Bonus Paid:");
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->amount, 750);
    EXPECT_EQ(paid->text, "In Game Bonus Paid:750");
    EXPECT_EQ(paid->symbols, std::vector<int32_t>{7});
    const WinRecord* clips = FindWin(*m, "Travel Funds Increased: ");
    ASSERT_NE(clips, nullptr) << "the spin's money clips are awarded at the end of the bonus";
    EXPECT_EQ(clips->amount, 0);
    EXPECT_EQ(clips->cells.size(), 2u);
    EXPECT_EQ(SumOf(m->GetWins()), 750);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), before - 50 + 750);
}

TEST(VideoSlotQuillonFeaturesTest, APassportWithoutTheExtraPickEndsTheRoundWithOnePrize) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver, 1);
    const int64_t before = m->GetCredits();
    m->ScriptStops(ThreePassportsNoWin);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportPick; }));
    m->SetPrizes({125, 250, 375}, 3);
    m->OnBonusInput(Click("PassportButton1"));
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportOthersShown; }));
    EXPECT_EQ(m->GetInGameBonusTotal(), 125);
    EXPECT_TRUE(m->IsPassportActive(2)) << "the others are only shown";
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), before - 25 + 125);
}

TEST(VideoSlotQuillonFeaturesTest, PrizesAreWholeTotalBetsFromFiveToFifteenDrawnBeforeTheShuffle) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver, 3); // total bet 75
    for (int round = 0; round < 150; ++round) {
        // The first three draws are the prizes (11 values from 5 total bets), in some order.
        const RandomState saved = GetRandomState();
        std::vector<int> drawn;
        for (int k = 0; k < 3; ++k)
            drawn.push_back(static_cast<int>(RandomUInt32() % 11 + 5) * 75);
        SetRandomState(saved);
        m->EnterOnReelBonus(Machine::KindPassport);
        std::vector<int> prizes;
        int extra = 0;
        for (int k = 1; k <= 3; ++k) {
            prizes.push_back(m->GetPrize(k));
            extra += m->HasExtraPick(k) ? 1 : 0;
            EXPECT_EQ(m->GetPrize(k) % 75, 0);
            EXPECT_GE(m->GetPrize(k), 375);
            EXPECT_LE(m->GetPrize(k), 1125);
        }
        EXPECT_EQ(extra, 1);
        for (int outside : {0, 4, -1}) {
            EXPECT_EQ(m->GetPrize(outside), 0);
            EXPECT_FALSE(m->HasExtraPick(outside));
            EXPECT_FALSE(m->IsPassportActive(outside));
            EXPECT_EQ(m->GetOptionSpins(outside), 0);
        }
        std::sort(prizes.begin(), prizes.end());
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(prizes, drawn);
    }
}

// --- the cash-machine bonus ---------------------------------------------------------------------------------

TEST(VideoSlotQuillonFeaturesTest, TheCashMachineRollsTravelFundsAndLeavesTheCreditsUnchanged) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver, 2);
    const int64_t before = m->GetCredits();
    m->ScriptStops(CashMachinesNoWin);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::CashMachineOpening; }));
    m->OnBonusInput(Click("ATMButton0"));
    EXPECT_EQ(m->GetTypedCode(), "") << "keys do nothing while the panel opens";
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::CashMachineCodeEntry; }));
    for (int key : {2, 0, 8, 4})
        m->OnBonusInput(Click("ATMButton" + std::to_string(key)));
    EXPECT_EQ(m->GetTypedCode(), "3195");
    EXPECT_EQ(m->GetBonusState(), Machine::CashMachineCodeEntry);
    m->OnBonusInput(Click("ATMButton6"));
    EXPECT_EQ(m->GetBonusState(), Machine::CashMachineRolling) << "the fifth digit ends code entry";
    m->OnBonusInput(Click("ATMButton6"));
    EXPECT_EQ(m->GetBonusState(), Machine::CashMachineRolling) << "a sixth digit is impossible";
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::CashMachineClosing; }));
    const int rolled = m->GetRolledValue();
    EXPECT_GE(rolled, 10);
    EXPECT_LE(rolled, 35);
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetPhase() == PhaseReady || m->GetPhase() == PhaseShowingWin; }));
    EXPECT_EQ(m->GetInGameBonusTotal(), 0);
    EXPECT_EQ(FindWin(*m, "In Game Bonus Paid:"), nullptr);
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetTravelFundsAwards().empty(); }));
    EXPECT_EQ(m->GetTravelFunds(), rolled);
    EXPECT_EQ(m->GetCredits(), before - 50);
}

TEST(VideoSlotQuillonFeaturesTest, PassportsWithTheCashMachinesFollowItAndTheSpinIsPaidOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver, 1);
    const int64_t before = m->GetCredits();
    m->ScriptStops(CashMachinesAndPassports);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::CashMachineCodeEntry; }));
    for (int i = 0; i < 5; ++i)
        m->OnBonusInput(Click("ATMButton4"));
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportPick; }));
    EXPECT_EQ(m->GetOnReelBonusKind(), Machine::KindPassport);
    m->SetPrizes({100, 200, 300}, 1);
    m->OnBonusInput(Click("PassportButton3"));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), before - 25 + 46 + 300);
}

// --- money clips and the free-spin pick ----------------------------------------------------------------------

TEST(VideoSlotQuillonFeaturesTest, MoneyClipsAddTokensAndAZeroRecordThatArriveInTheMeter) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver, 1);
    m->SetWindow({{{6, 2, 3}, {1, 1, 1}, {6, 6, 2}, {2, 3, 4}, {2, 3, 4}}});
    m->ClearWinList();
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    ASSERT_EQ(m->GetTravelFundsAwards().size(), 3u);
    int sum = 0;
    for (const QuillonTravelFundsAward& award : m->GetTravelFundsAwards()) {
        EXPECT_GE(award.value, 1);
        EXPECT_LE(award.value, 5);
        sum += award.value;
    }
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& record = m->GetWins()[0];
    EXPECT_EQ(record.kind, WinKindCellList);
    EXPECT_EQ(record.amount, 0);
    EXPECT_EQ(record.text, "Travel Funds Increased: " + std::to_string(sum));
    EXPECT_EQ(record.cells.size(), 3u);
    EXPECT_EQ(m->GetTravelFunds(), 0) << "the meter rises only as the tokens arrive";
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetTravelFundsAwards().empty(); }));
    EXPECT_EQ(m->GetTravelFunds(), sum);
    // With a multiplier of 10 each clip is worth 10 to 50.
    m->SetMultiplier(10);
    m->ClearWinList();
    m->AwardMoneyClips();
    for (const QuillonTravelFundsAward& award : m->GetTravelFundsAwards()) {
        EXPECT_EQ(award.value % 10, 0);
        EXPECT_GE(award.value, 10);
        EXPECT_LE(award.value, 50);
    }
}

TEST(VideoSlotQuillonFeaturesTest, ThreeSpinsTimesTenMultiplyOnlyTheTravelFunds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver, 1);
    const int64_t before = m->GetCredits();
    m->ScriptStops(FreeSpinsNoWin);
    m->ScriptStops(SixtySix);
    m->ScriptStops(OneClipNoWin);
    m->ScriptStops(SixtySix);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PickWaiting; }));
    EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    EXPECT_TRUE(m->GetTravelFundsAwards().empty()) << "the trigger spin's clips wait for the end of the free spins";
    m->OnFreeSpinInput(Click("FSPickOption3"));
    EXPECT_EQ(m->GetBonusState(), Machine::PickWaiting) << "clicks before the pick has faded in are ignored";
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PickChoosing; }));
    EXPECT_EQ(m->GetOptionSpins(1), 10);
    EXPECT_EQ(m->GetOptionSpins(2), 5);
    m->OnFreeSpinInput(Click("FSPickOption3"));
    EXPECT_EQ(m->GetFreeSpinsLeft(), 3);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 10);
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->IsInFreeSpins(); }));
    // The second free spin shows one money clip: one token of 10 to 50.
    ASSERT_TRUE(FrameUntil(driver, [&] { return !m->GetTravelFundsAwards().empty(); }));
    ASSERT_EQ(m->GetTravelFundsAwards().size(), 1u);
    const int clipValue = m->GetTravelFundsAwards()[0].value;
    EXPECT_EQ(clipValue % 10, 0);
    EXPECT_GE(clipValue, 10);
    EXPECT_LE(clipValue, 50);
    ASSERT_TRUE(FrameUntil(
        driver, [&] { return !m->IsInFreeSpins(); }, 20000));
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
    ASSERT_TRUE(driver.WaitForIdle());
    // Two free spins of 66 at the pay table's value, the triggering spin nothing.
    const WinRecord* paid = FindWin(*m, "Free Spins Paid:");
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->amount, 132);
    EXPECT_EQ(m->GetCredits(), before - 25 + 132);
    // The triggering spin's two clips reach the meter once, at the plain value: one record of them.
    int clipRecords = 0;
    for (const WinRecord& win : m->GetWins())
        if (win.text.rfind("Travel Funds Increased: ", 0) == 0) {
            ++clipRecords;
            EXPECT_EQ(win.cells.size(), 2u);
        }
    EXPECT_EQ(clipRecords, 1);
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetTravelFundsAwards().empty(); }));
    const int fromTrigger = m->GetTravelFunds() - clipValue;
    EXPECT_GE(fromTrigger, 2);
    EXPECT_LE(fromTrigger, 10);
}

TEST(VideoSlotQuillonFeaturesTest, FreeSpinsEndingOnThreePassportsPayBothTotals) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver, 1);
    const int64_t before = m->GetCredits();
    m->ScriptStops(FreeSpinsAndPassports);
    for (int i = 0; i < 3; ++i)
        m->ScriptStops(SixtySix);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PickChoosing; }));
    m->OnFreeSpinInput(Click("FSPickOption3"));
    ASSERT_TRUE(FrameUntil(
        driver, [&] { return m->IsFreeSpinWinPending(); }, 20000));
    EXPECT_EQ(m->GetPendingFreeSpinWin().amount, 198);
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportPick; }));
    EXPECT_TRUE(m->GetTravelFundsAwards().empty()) << "the trigger spin's clips wait for the end of the bonus";
    m->SetPrizes({100, 200, 300}, 3);
    m->OnBonusInput(Click("PassportButton1"));
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetPhase() == PhaseShowingWin; }));
    ASSERT_NE(FindWin(*m, "Travel Funds Increased: "), nullptr);
    ASSERT_NE(FindWin(*m, "In Game Bonus Paid:100"), nullptr);
    ASSERT_NE(FindWin(*m, "Free Spins Paid:198"), nullptr);
    EXPECT_EQ(m->GetTravelFundsAwards().size(), 2u) << "the two clips, once";
    EXPECT_EQ(SumOf(m->GetWins()), 3 + 198 + 100);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), before - 25 + 3 + 198 + 100);
    EXPECT_FALSE(m->IsFreeSpinWinPending());
}

// --- leaving in the middle ------------------------------------------------------------------------------------

// Leaving with the passport bonus on screen after free spins: the picks are played at once and the
// passport total, the held free-spin total and the spin's line are paid, each once.
TEST(VideoSlotQuillonFeaturesTest, LeavingDuringTheBonusAfterFreeSpinsPaysTheHeldFreeSpinRecordOnce) {
    for (int leaveAt : {Machine::PassportIntro, Machine::PassportPick, Machine::PassportPicked}) {
        SCOPED_TRACE(leaveAt);
        LeftRound v;
        ASSERT_NO_FATAL_FAILURE(v.Open(1));
        HeadlessMachineDriver& driver = v.driver;
        QuillonProbe* const m = v.m;
        m->ScriptStops(FreeSpinsAndPassports);
        for (int i = 0; i < 3; ++i)
            m->ScriptStops(SixtySix);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PickChoosing; }));
        m->OnFreeSpinInput(Click("FSPickOption3"));
        ASSERT_TRUE(FrameUntil(
            driver, [&] { return m->GetBonusState() == Machine::PassportIntro; }, 20000));
        m->SetPrizes({150, 150, 150}, 0);
        if (leaveAt != Machine::PassportIntro) {
            ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportPick; }));
            if (leaveAt == Machine::PassportPicked) m->OnBonusInput(Click("PassportButton2"));
        }
        ASSERT_EQ(m->GetBonusState(), leaveAt);
        driver.Leave();
        v.ExpectBalanceMovedBy(-25 + 3 + 198 + 150);
    }
}

// Free spins that end on cash machines: the held free-spin record is paid after the cash machine,
// or on leaving in the middle of it, once.
TEST(VideoSlotQuillonFeaturesTest, FreeSpinsEndingOnCashMachinesArePaidOnceWhetherPlayedOrLeft) {
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "left" : "played");
        LeftRound v;
        ASSERT_NO_FATAL_FAILURE(v.Open(1));
        HeadlessMachineDriver& driver = v.driver;
        QuillonProbe* const m = v.m;
        const int64_t before = m->GetCredits();
        m->ScriptStops(FreeSpinsAndCashMachines);
        for (int i = 0; i < 3; ++i)
            m->ScriptStops(SixtySix);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PickChoosing; }));
        m->OnFreeSpinInput(Click("FSPickOption3"));
        ASSERT_TRUE(FrameUntil(
            driver, [&] { return m->GetBonusState() == Machine::CashMachineCodeEntry; }, 20000));
        EXPECT_TRUE(m->IsFreeSpinWinPending());
        EXPECT_EQ(m->GetPendingFreeSpinWin().amount, 198);
        if (leave) {
            driver.Leave();
            v.ExpectBalanceMovedBy(-25 + 198);
            continue;
        }
        for (int i = 0; i < 5; ++i)
            m->OnBonusInput(Click("ATMButton0"));
        ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetPhase() == PhaseShowingWin; }));
        EXPECT_NE(FindWin(*m, "Free Spins Paid:198"), nullptr);
        EXPECT_EQ(FindWin(*m, "In Game Bonus Paid:"), nullptr);
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->GetCredits(), before - 25 + 198);
    }
}

// Leaving while the free-spin pick waits, on a spin that also shows three passports: the option is drawn,
// its free spins are played at once (each showing 3, 4, 5 on every reel, 66 a credit), then the spin's
// passport round is played at once (one or two prizes of 5 to 15 total bets, read from the passports
// picked as the machine leaves), and all is paid with the spin's own line 15 (three 9s, 3 a credit).
// Bet 2 a line: -50 + 6 + 132 per free spin + the prizes.
TEST(VideoSlotQuillonFeaturesTest, LeavingDuringTheFreeSpinPickPlaysTheSpinsAndThePassportRound) {
    LeftRound v;
    ASSERT_NO_FATAL_FAILURE(v.Open(2));
    HeadlessMachineDriver& driver = v.driver;
    QuillonProbe* const m = v.m;
    m->ScriptStops(FreeSpinsAndPassports);
    for (int i = 0; i < 10; ++i)
        m->ScriptStops(SixtySix);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PickChoosing; }));
    int played = -1;
    int picked = 0;
    int64_t prizes = 0;
    m->onLeaving = [&] {
        played = m->GetFreeSpinsPlayed();
        prizes = PickedPrizes(*m, 50, picked);
    };
    driver.Leave();
    EXPECT_TRUE(played == 10 || played == 5 || played == 3) << played << " free spins played";
    EXPECT_TRUE(picked == 1 || picked == 2) << picked;
    v.ExpectBalanceMovedBy(-50 + 6 + 132 * played + prizes);
}

// Leaving with a base-game passport round at each of its steps: the picks left are played at once
// and the round is paid once with its spin. Bet 25, no line pays; prizes 100, 200, 100 with the
// extra pick on passport 2, which is picked first, then passport 1: 200 + 100 = 300 whatever the
// picks left to chance.
TEST(VideoSlotQuillonFeaturesTest, LeavingAPassportRoundAtAnyStepPaysItOnce) {
    const int steps[] = {Machine::PassportIntro, Machine::PassportPick,   Machine::PassportPicked,
                         Machine::PassportPick,  Machine::PassportPicked, Machine::PassportOthersShown,
                         Machine::PassportOutro};
    for (int at = 0; at < 7; ++at) {
        SCOPED_TRACE(at);
        LeftRound v;
        ASSERT_NO_FATAL_FAILURE(v.Open(1));
        HeadlessMachineDriver& driver = v.driver;
        QuillonProbe* const m = v.m;
        m->ScriptStops(ThreePassportsNoWin);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportIntro; }));
        m->SetPrizes({100, 200, 100}, 2);
        if (at >= 1) {
            ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportPick; }));
        }
        if (at >= 2) m->OnBonusInput(Click("PassportButton2"));
        if (at >= 3) {
            ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportPick; }));
        }
        if (at >= 4) m->OnBonusInput(Click("PassportButton1"));
        if (at >= 5) {
            ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportOthersShown; }));
        }
        if (at >= 6) {
            ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportOutro; }));
        }
        ASSERT_EQ(m->GetBonusState(), steps[at]);
        driver.Leave();
        v.ExpectBalanceMovedBy(-25 + 300);
    }
}

// Leaving the passport round that follows the cash machine on the same spin: the spin's lines
// (46) and the round's prize (150, no extra pick) are paid once.
TEST(VideoSlotQuillonFeaturesTest, LeavingThePassportRoundAfterTheCashMachinePaysTheSpinAndThePrizeOnce) {
    for (int leaveAt : {Machine::PassportIntro, Machine::PassportPick, Machine::PassportOthersShown}) {
        SCOPED_TRACE(leaveAt);
        LeftRound v;
        ASSERT_NO_FATAL_FAILURE(v.Open(1));
        HeadlessMachineDriver& driver = v.driver;
        QuillonProbe* const m = v.m;
        m->ScriptStops(CashMachinesAndPassports);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::CashMachineCodeEntry; }));
        for (int i = 0; i < 5; ++i)
            m->OnBonusInput(Click("ATMButton4"));
        ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportIntro; }));
        m->SetPrizes({150, 150, 150}, 0);
        if (leaveAt != Machine::PassportIntro) {
            ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportPick; }));
        }
        if (leaveAt == Machine::PassportOthersShown) {
            m->OnBonusInput(Click("PassportButton3"));
            ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportOthersShown; }));
        }
        ASSERT_EQ(m->GetBonusState(), leaveAt);
        driver.Leave();
        v.ExpectBalanceMovedBy(-25 + 46 + 150);
    }
}

// Leaving while the passports of the cash machine's spin are shown as a trigger: the round is won with
// its trigger, so it opens and is played out at once: the spin's lines (46) and one or two prizes of
// 5 to 15 total bets (125 to 375 each at 25 a spin), paid once.
TEST(VideoSlotQuillonFeaturesTest, LeavingWhileThePassportsAfterTheCashMachineAreShownPlaysTheRoundOnce) {
    LeftRound v;
    ASSERT_NO_FATAL_FAILURE(v.Open(1));
    HeadlessMachineDriver& driver = v.driver;
    QuillonProbe* const m = v.m;
    m->ScriptStops(CashMachinesAndPassports);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::CashMachineCodeEntry; }));
    for (int i = 0; i < 5; ++i)
        m->OnBonusInput(Click("ATMButton4"));
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetPhase() == PhaseInGameBonusTriggered; }));
    EXPECT_EQ(m->GetOnReelBonusKind(), Machine::KindPassport);
    driver.Leave();
    PlayerRecord after;
    ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
    const int64_t moved = (after.realWorldBalance - v.start.realWorldBalance) / v.cents;
    const int64_t prizes = moved - (-25 + 46);
    EXPECT_EQ(prizes % 25, 0) << moved;
    EXPECT_GE(prizes, 125) << moved;
    EXPECT_LE(prizes, 750) << moved;
}

// A bonus landed by the first of three free spins, left in the middle.
struct FreeSpinBonusLeftCase {
    const char* name;
    std::array<int, 5> stops; // the first free spin's
    int landed;               // the bonus state that spin reaches
    bool leftAtThePick;       // prizes of 150 set (no extra pick), then left at the passport pick
    int64_t won;              // paid on leaving, typed: the bonus and the two free spins left
};

class VideoSlotQuillonFreeSpinBonusLeftTest : public ::testing::TestWithParam<FreeSpinBonusLeftCase> {};

// A bonus on the first of three free spins, left in the middle: the two free spins left are played at
// once (66 each) and everything is paid with the triggering spin (nothing else pays), once.
// A passport round left at its pick: the prize (150, no extra pick) goes into the free-spin total,
// 150 + 132. A cash machine left at its code gives travel funds only, so the free spin pays nothing: 132.
TEST_P(VideoSlotQuillonFreeSpinBonusLeftTest, PlaysTheFreeSpinsLeftAndPaysThemOnce) {
    const FreeSpinBonusLeftCase& c = GetParam();
    LeftRound v;
    ASSERT_NO_FATAL_FAILURE(v.Open(1));
    HeadlessMachineDriver& driver = v.driver;
    QuillonProbe* const m = v.m;
    m->ScriptStops(FreeSpinsNoWin);
    m->ScriptStops(c.stops);
    m->ScriptStops(SixtySix);
    m->ScriptStops(SixtySix);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PickChoosing; }));
    m->OnFreeSpinInput(Click("FSPickOption3"));
    ASSERT_TRUE(FrameUntil(
        driver, [&] { return m->GetBonusState() == c.landed; }, 20000));
    EXPECT_TRUE(m->IsInFreeSpins());
    if (c.leftAtThePick) {
        m->SetPrizes({150, 150, 150}, 0);
        ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PassportPick; }));
    }
    driver.Leave();
    v.ExpectBalanceMovedBy(-25 + c.won);
}

INSTANTIATE_TEST_SUITE_P(Bonuses, VideoSlotQuillonFreeSpinBonusLeftTest,
                         ::testing::Values(FreeSpinBonusLeftCase{"a passport round left at its pick",
                                                                 ThreePassportsNoWin, Machine::PassportIntro, true,
                                                                 150 + 132},
                                           FreeSpinBonusLeftCase{"a cash machine left at its code", CashMachinesNoWin,
                                                                 Machine::CashMachineCodeEntry, false, 132}),
                         CaseNameOf<FreeSpinBonusLeftCase>);

// A cash machine whose spin also shows three passports (lines 46 a credit), on the spin itself or on
// the first of three free spins (the two left 66 each), left at a step of the cash machine, against
// the same round from the same seed on which the bonuses play themselves from that step on: leaving
// plays the cash machine's steps left and then its passport round as playing on does, so both pay
// the same, the passport prizes (one or two of 125 to 375) included.
TEST(VideoSlotQuillonFeaturesTest, LeavingTheCashMachineBeforeItsPassportsPaysWhatPlayingOnPays) {
    enum class At { Opening, NoDigit, TwoDigits, Rolling, Rolled };
    const At points[] = {At::Opening, At::NoDigit, At::TwoDigits, At::Rolling, At::Rolled};
    for (bool inFreeSpins : {false, true})
        for (At at : points) {
            SCOPED_TRACE(std::string(inFreeSpins ? "in free spins, " : "base game, ") + "step " +
                         std::to_string(static_cast<int>(at)));
            int64_t moved[2] = {0, 0};
            for (int run = 0; run < 2; ++run) {
                const bool leaving = run == 0;
                LeftRound v;
                ASSERT_NO_FATAL_FAILURE(v.Open(1));
                HeadlessMachineDriver& driver = v.driver;
                QuillonProbe* const m = v.m;
                if (inFreeSpins) m->ScriptStops(FreeSpinsNoWin);
                m->ScriptStops(CashMachinesAndPassports);
                if (inFreeSpins) {
                    m->ScriptStops(SixtySix);
                    m->ScriptStops(SixtySix);
                }
                SeedRandom(235);
                ASSERT_TRUE(driver.Spin());
                if (inFreeSpins) {
                    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PickChoosing; }));
                    m->OnFreeSpinInput(Click("FSPickOption3"));
                }
                const int first = at == At::Opening ? Machine::CashMachineOpening : Machine::CashMachineCodeEntry;
                ASSERT_TRUE(FrameUntil(
                    driver, [&] { return m->GetBonusState() == first; }, 20000));
                if (at == At::TwoDigits) {
                    m->OnBonusInput(Click("ATMButton4"));
                    m->OnBonusInput(Click("ATMButton7"));
                    ASSERT_EQ(m->GetTypedCode(), "58");
                }
                if (at == At::Rolling || at == At::Rolled) {
                    for (int i = 0; i < 5; ++i)
                        m->OnBonusInput(Click("ATMButton2"));
                    // Some frames into the roll, whose display draws a number now and then.
                    for (int i = 0; i < 20; ++i)
                        driver.Frame();
                    ASSERT_EQ(m->GetBonusState(), Machine::CashMachineRolling);
                }
                if (at == At::Rolled) {
                    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::CashMachineRolled; }));
                }
                EXPECT_EQ(m->IsInFreeSpins(), inFreeSpins);
                if (!leaving) {
                    m->SetPlaysItself(true);
                    ASSERT_TRUE(driver.WaitForIdle());
                }
                driver.Leave();
                PlayerRecord after;
                ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
                moved[run] = (after.realWorldBalance - v.start.realWorldBalance) / v.cents;
            }
            const int64_t prizes = moved[1] - (-25 + 46 + (inFreeSpins ? 132 : 0));
            EXPECT_EQ(prizes % 25, 0) << moved[1];
            EXPECT_GE(prizes, 125) << moved[1];
            EXPECT_LE(prizes, 750) << moved[1];
            EXPECT_EQ(moved[0], moved[1]) << "leaving against playing on";
        }
}

// The passports of the first of three free spins left while they show as a trigger: the round is won
// with its trigger, so it opens and is played out at once into the free-spin total (one or two prizes
// of 125 to 375), then the two free spins left (66 each), all paid once with the triggering spin.
TEST(VideoSlotQuillonFeaturesTest, AFreeSpinsPassportTriggerOnShowPlaysItsRoundAndTheSpinsLeft) {
    LeftRound v;
    ASSERT_NO_FATAL_FAILURE(v.Open(1));
    HeadlessMachineDriver& driver = v.driver;
    QuillonProbe* const m = v.m;
    m->ScriptStops(FreeSpinsNoWin);
    m->ScriptStops(ThreePassportsNoWin);
    m->ScriptStops(SixtySix);
    m->ScriptStops(SixtySix);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PickChoosing; }));
    m->OnFreeSpinInput(Click("FSPickOption3"));
    ASSERT_TRUE(FrameUntil(
        driver, [&] { return m->IsInFreeSpins() && m->GetPhase() == PhaseInGameBonusTriggered; }, 20000));
    driver.Leave();
    PlayerRecord after;
    ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
    const int64_t moved = (after.realWorldBalance - v.start.realWorldBalance) / v.cents;
    const int64_t prizes = moved - (-25 + 132);
    EXPECT_EQ(prizes % 25, 0) << moved;
    EXPECT_GE(prizes, 125) << moved;
    EXPECT_LE(prizes, 750) << moved;
}

// Leaving once a free-spin option is chosen (on the chosen option, in the pick's fade, after a free
// spin, in the middle of a free spin): every free spin of the option is played, each showing 3, 4, 5
// on every reel (66 a credit), and paid with the triggering spin (nothing), once; the spin is
// counted once in the record. Bet 2 a line: the ledger is -50 + 132 per free spin.
TEST(VideoSlotQuillonFeaturesTest, LeavingAfterChoosingPlaysEveryFreeSpinOfTheOption) {
    enum class At { Chosen, FadingOut, AfterAFreeSpin, InAFreeSpin };
    struct Case {
        const char* name;
        int option;
        At at;
        int spins; // the option's spins, typed
    };
    const Case cases[] = {
        {"10 spins chosen", 1, At::Chosen, 10},         {"5 spins chosen", 2, At::Chosen, 5},
        {"3 spins chosen", 3, At::Chosen, 3},           {"5 spins, the pick fading", 2, At::FadingOut, 5},
        {"3 spins, one played", 3, At::AfterAFreeSpin, 3}, {"10 spins, the second turning", 1, At::InAFreeSpin, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeftRound v;
        ASSERT_NO_FATAL_FAILURE(v.Open(2));
        HeadlessMachineDriver& driver = v.driver;
        QuillonProbe* const m = v.m;
        m->ScriptStops(FreeSpinsNoWin);
        for (int i = 0; i < c.spins; ++i)
            m->ScriptStops(SixtySix);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PickChoosing; }));
        m->OnFreeSpinInput(Click("FSPickOption" + std::to_string(c.option)));
        ASSERT_EQ(m->GetBonusState(), Machine::PickChosen);
        if (c.at == At::FadingOut) {
            ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PickFadingOut; }));
        }
        if (c.at == At::AfterAFreeSpin) {
            ASSERT_TRUE(FrameUntil(
                driver,
                [&] {
                    return m->GetFreeSpinsPlayed() == 1 && m->GetPhase() == PhaseShowingWin &&
                           m->GetPendingWin() == 0;
                },
                20000));
        }
        if (c.at == At::InAFreeSpin) {
            ASSERT_TRUE(FrameUntil(
                driver, [&] { return m->GetFreeSpinsPlayed() == 2 && m->GetPhase() == PhaseSpinning; }, 20000));
        }
        int played = -1;
        m->onLeaving = [&played, m] { played = m->GetFreeSpinsPlayed(); };
        driver.Leave();
        EXPECT_EQ(played, c.spins);
        v.ExpectBalanceMovedBy(-50 + 132 * c.spins);
        std::vector<uint8_t> record(88, 0);
        ASSERT_EQ(driver.Stats().ReadStats(235, driver.PlayerId(), record.data(), 88, false), 88);
        EXPECT_EQ(Get32(record, 0), 1u);                                     // one spin bet
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), 132 * c.spins); // credits won
    }
}

// Leaving before a free-spin option is chosen (the money clips on show, the pick fading in, the pick
// waiting for the click): the option is drawn as the bonuses that play themselves draw it, and every
// free spin of it is played, each showing 3, 4, 5 on every reel (66 a credit), paid with the
// triggering spin (nothing), once. The spins played are read as the machine leaves: one option's
// (10, 5 or 3). Bet 2 a line: the ledger is -50 + 132 per free spin. A twin visit that lets the
// bonuses play themselves from the same point instead pays the same.
TEST(VideoSlotQuillonFeaturesTest, LeavingBeforeChoosingDrawsTheOptionAndPlaysItsSpins) {
    const struct {
        const char* name;
        int state;
    } cases[] = {{"the trigger on show", Machine::PickWaiting},
                 {"the pick fading in", Machine::PickFadingIn},
                 {"the pick waiting for the click", Machine::PickChoosing}};
    auto visit = [](int state, bool playOn, int& played) -> int64_t {
        LeftRound v;
        v.Open(2);
        HeadlessMachineDriver& driver = v.driver;
        QuillonProbe* const m = v.m;
        m->ScriptStops(FreeSpinsNoWin);
        for (int i = 0; i < 10; ++i)
            m->ScriptStops(SixtySix);
        EXPECT_TRUE(driver.Spin());
        EXPECT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == state; }));
        m->onLeaving = [&played, m] { played = m->GetFreeSpinsPlayed(); };
        if (playOn) {
            m->SetPlaysItself(true);
            EXPECT_TRUE(FrameUntil(
                driver, [&] { return m->IsInFreeSpins(); }, 20000));
            m->SetPlaysItself(false);
        }
        const LeaveLogLines::Leave leave = LeaveLogLines::LeaveAndRead(driver, "Quillon");
        // The game log accounts for the close: the free spins' line pays their 132 each, the lines add
        // up to what leaving paid, and a leave that drew the option says so.
        EXPECT_EQ(LeaveLogLines::Sum(leave.lines), leave.paid);
        const LeaveLogLines::Line* freeSpins = LeaveLogLines::Find(leave.lines, "free spins");
        EXPECT_TRUE(freeSpins && freeSpins->paid == 132 * played) << (freeSpins ? freeSpins->text : "no line");
        if (!playOn && freeSpins) {
            EXPECT_NE(freeSpins->text.find("; choices: option "), std::string::npos) << freeSpins->text;
        }
        PlayerRecord after;
        EXPECT_TRUE(driver.ReadPlayerRecordFromDisk(after));
        std::vector<uint8_t> record(88, 0);
        EXPECT_EQ(driver.Stats().ReadStats(235, driver.PlayerId(), record.data(), 88, false), 88);
        EXPECT_EQ(Get32(record, 0), 1u); // one spin bet
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), 132 * played);
        return (after.realWorldBalance - v.start.realWorldBalance) / v.cents;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int played = -1;
        const int64_t moved = visit(c.state, false, played);
        EXPECT_TRUE(played == 10 || played == 5 || played == 3) << played << " free spins played";
        EXPECT_EQ(moved, -50 + 132 * played);
        int twinPlayed = -1;
        EXPECT_EQ(visit(c.state, true, twinPlayed), moved) << "the twin that played itself";
        EXPECT_EQ(twinPlayed, played);
    }
}

// A passport round landed by a free spin played at once is played at once too: three free spins
// of three passports (no line pays), 66 and 66; the round's prizes are 5 to 15 total bets and the
// picked passports' prizes are paid with the two spins' 132, once.
TEST(VideoSlotQuillonFeaturesTest, APassportRoundOfAFreeSpinPlayedAtOnceIsPaidWithIt) {
    LeftRound v;
    ASSERT_NO_FATAL_FAILURE(v.Open(1));
    HeadlessMachineDriver& driver = v.driver;
    QuillonProbe* const m = v.m;
    m->ScriptStops(FreeSpinsNoWin);
    m->ScriptStops(ThreePassportsNoWin);
    m->ScriptStops(SixtySix);
    m->ScriptStops(SixtySix);
    SeedRandom(235);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FrameUntil(driver, [&] { return m->GetBonusState() == Machine::PickChoosing; }));
    m->OnFreeSpinInput(Click("FSPickOption3"));
    int64_t prizes = 0;
    int picked = 0;
    m->onLeaving = [&] { prizes = PickedPrizes(*m, 25, picked); };
    driver.Leave();
    EXPECT_TRUE(picked == 1 || picked == 2) << picked;
    v.ExpectBalanceMovedBy(-25 + 132 + prizes);
}

// --- insta-spin ---------------------------------------------------------------------------------------------

TEST(VideoSlotQuillonFeaturesTest, BonusesThatPlayThemselvesPayLikeTheShownOnes) {
    HeadlessMachineDriver driver; // drawn every frame: the pick and passport screens too
    auto* m = Ready(driver, 1);
    m->SetPlaysItself(true);
    const int64_t before = m->GetCredits();
    m->ScriptStops(FreeSpinsAndPassports);
    for (int i = 0; i < 10; ++i)
        m->ScriptStops(SixtySix);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(driver.WaitForIdle());
    const int spins = m->GetFreeSpinsPlayed();
    EXPECT_TRUE(spins == 3 || spins == 5 || spins == 10) << spins;
    // The passports picked (one, or two after the extra pick) are the ones no longer active.
    int picked = 0;
    int64_t prizes = 0;
    for (int k = 1; k <= 3; ++k)
        if (!m->IsPassportActive(k)) {
            ++picked;
            prizes += m->GetPrize(k);
        }
    EXPECT_TRUE(picked == 1 || picked == 2) << picked;
    EXPECT_EQ(m->GetCredits(), before - 25 + 3 + 66 * spins + prizes);
}

// Three hundred developer insta-spins with every feature that comes (the bonuses play themselves):
// the balance moves by exactly what the statistics record says was won less what was bet, and
// every spin's bet is counted once.
TEST(VideoSlotQuillonFeaturesTest, InstaSpinsPayWhatTheRecordSaysTheyWon) {
    HeadlessMachineDriver::Options o = HeadlessOptions::Undrawn();
    o.developerMode = true;
    // Frames a little longer than the 125 ms between two steps of a count-up: a step every frame
    // (the wins of the three hundred spins count up between them).
    o.frameMs = 130;
    HeadlessMachineDriver driver(o);
    auto* m = driver.Start<QuillonProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetPlaysItself(true);
    PlayerRecord start;
    ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(start));
    ASSERT_TRUE(driver.Insert("100"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 25);
    int spins = 0;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(driver.WaitForIdle());
        if (!driver.InstaSpin()) break;
        ++spins;
    }
    ASSERT_TRUE(driver.WaitForIdle());
    driver.Leave();
    std::vector<uint8_t> record(88, 0);
    ASSERT_EQ(driver.Stats().ReadStats(235, driver.PlayerId(), record.data(), 88, false), 88);
    auto get64 = [&](size_t at) {
        int64_t v = 0;
        for (int b = 7; b >= 0; --b)
            v = v << 8 | record[at + static_cast<size_t>(b)];
        return v;
    };
    PlayerRecord after;
    ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
    EXPECT_EQ(spins, 300);
    EXPECT_EQ(static_cast<int>(record[0] | record[1] << 8), spins);
    EXPECT_EQ(after.realWorldBalance - start.realWorldBalance, get64(24) - get64(16));
    EXPECT_EQ(get64(16), static_cast<int64_t>(spins) * 25 * cents);
}

} // namespace
