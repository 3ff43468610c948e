// The Wimbrel machine's wild-virus free spins: the infection rate of each world, the walk over the
// fifteen cells and the wilds it leaves for the spin's lines, the spins the viruses add at the stop
// and after the walk, the pick's record held until the walk has ended, the round's record held for a
// pick still due, and leaving during a walk.
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Wimbrel/WimbrelProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <vector>
#include <string>
#include <utility>

namespace T = VideoSlotWimbrelTables;

using namespace WimbrelTesting;

namespace {

// Row 2 reads Nurse Nurse Sign Sniffles Medicine (two Nurses on line 1); the virus on reels 1 and 5
// in row 1.
const WimbrelProbe::Window VirusWindow{std::array<int, 5>{V, 10, 6, 2, V}, std::array<int, 5>{7, 7, 9, 10, 6},
                                       std::array<int, 5>{6, 9, 4, 6, 10}};

// Frames until the screen is back on the reels (the walk has ended).
bool WalkToTheEnd(HeadlessMachineDriver& driver, WimbrelProbe* m) {
    for (int i = 0; i < 20000 && m->GetScreen() == ScreenInGameBonus; ++i)
        driver.Frame();
    return m->GetScreen() == ScreenReels;
}

} // namespace

TEST(VideoSlotWimbrelFreeSpinsTest, CellsAreInfectedTwentyInAHundredInTheRealWorldAndFifteenInTheDreamWorld) {
    for (const auto& [world, expected] : {std::pair<int, int>{RealWorld, 20}, std::pair<int, int>{DreamWorld, 15}}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<WimbrelProbe>();
        ASSERT_TRUE(driver.Load());
        int infected = 0;
        const int walks = 4000;
        for (int w = 0; w < walks; ++w) {
            m->DrawInfection();
            for (int reel = 0; reel < 5; ++reel)
                for (int row = 1; row <= 3; ++row)
                    infected += m->IsCellInfected(reel, row);
        }
        // 60,000 cells: the count lies within about four standard errors of the chance.
        const int mean = walks * 15 * expected / 100;
        EXPECT_GT(infected, mean - 400) << world;
        EXPECT_LT(infected, mean + 400) << world;
    }
}

TEST(VideoSlotWimbrelFreeSpinsTest, TheWalkVisitsEveryCellAndItsInfectedCellsPayAsWildsAndAddThreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    m->SetWindow(VirusWindow);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(2);
    m->EnterWalk();
    ASSERT_EQ(m->GetScreen(), ScreenInGameBonus);
    ASSERT_EQ(m->GetWalkStep(), 0);
    // Only reel 3 row 2 infected: the line reads Nurse Nurse Wild Sniffles, three Nurses, 40.
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            m->SetInfected(reel, row, reel == 2 && row == 2);
    ASSERT_TRUE(WalkToTheEnd(driver, m));
    EXPECT_EQ(m->GetWalkStep(), 15);
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(m->IsCellWild(reel, row), reel == 2 && row == 2) << reel << " " << row;
    // The viruses on reels 1 and 5 add 3 after the walk.
    EXPECT_EQ(m->GetFreeSpinsLeft(), 5);
    std::set<std::string> texts;
    for (const WinRecord& w : m->GetWins())
        texts.insert(w.text);
    EXPECT_EQ(texts, (std::set<std::string>{"Spins Added: 3", "Line 1 Paid:40"}));
    // The wild cells stay for the spin's display and go when the next spin starts.
    m->OnSpinStarted();
    EXPECT_FALSE(m->IsCellWild(2, 2));
    EXPECT_FALSE(m->IsCellInfected(2, 2));
}

TEST(VideoSlotWimbrelFreeSpinsTest, EveryPathIsASnakeOverTheFifteenCells) {
    for (int path = 0; path < 4; ++path) {
        std::set<std::pair<int, int>> cells;
        for (int step = 0; step < 15; ++step) {
            const int32_t* c = T::WalkPaths[path][step];
            cells.insert({c[0], c[1]});
            if (step > 0) {
                const int32_t* p = T::WalkPaths[path][step - 1];
                EXPECT_EQ(std::abs(c[0] - p[0]) + std::abs(c[1] - p[1]), 1) << path << " " << step;
            }
        }
        EXPECT_EQ(cells.size(), 15u) << path;
    }
}

// A free spin that shows both viruses and starts no pick adds 3 at its stop ("Spins Added:3") and 3
// after its walk ("Spins Added: 3"): 6 in all.
TEST(VideoSlotWimbrelFreeSpinsTest, AFreeSpinShowingBothVirusesAddsThreeAtTheStopAndThreeAfterTheWalk) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(VirusWindow);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(1);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 4);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Spins Added:3");
    m->EnterWalk();
    m->FinishWalkNow();
    EXPECT_EQ(m->GetFreeSpinsLeft(), 7);
}

// A pick won in a free spin pays its "Bonus Paid:" record with that spin's lines after the walk; the
// summary shows it at once.
TEST(VideoSlotWimbrelFreeSpinsTest, APickInAFreeSpinIsPaidWithThatSpinsLinesAfterTheWalk) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    m->SetWindow(
        {std::array<int, 5>{B, B, B, 2, 4}, std::array<int, 5>{7, 7, 9, 10, 6}, std::array<int, 5>{6, 9, 4, 6, 10}});
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(2);
    m->EnterPick();
    m->SetPickState(VideoSlotWimbrel::PickFinished);
    m->SetPickTotal(300);
    m->Release();
    // Straight on to the walk: the record waits.
    EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
    EXPECT_TRUE(m->IsSavedBonusWinPending());
    EXPECT_EQ(m->GetSavedBonusWin().text, "Bonus Paid:300");
    EXPECT_TRUE(m->GetWins().empty());
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            m->SetInfected(reel, row, false);
    ASSERT_TRUE(WalkToTheEnd(driver, m));
    EXPECT_FALSE(m->IsSavedBonusWinPending());
    std::set<std::string> texts;
    for (const WinRecord& w : m->GetWins())
        texts.insert(w.text);
    EXPECT_EQ(texts, (std::set<std::string>{"Bonus Paid:300", "Line 1 Paid:2"}));
    EXPECT_EQ(m->GetPendingWin(), 302);
    EXPECT_FALSE(m->CheckBonusGameTrigger()) << "the pick ran in this spin";
}

// The round ends with a pick still due (the spin that started the free spins shows three Bonus
// symbols): the round's record waits for the pick's end and is paid with it.
TEST(VideoSlotWimbrelFreeSpinsTest, TheRoundsRecordIsHeldForAPickStillDue) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(
        {std::array<int, 5>{V, B, B, B, V}, std::array<int, 5>{2, 4, 9, 10, 6}, std::array<int, 5>{6, 9, 4, 6, 10}});
    m->SetFreeSpinTotal(480);
    m->RunFreeSpinsEnded();
    ASSERT_TRUE(m->IsSavedFreeSpinWinPending());
    EXPECT_EQ(m->GetSavedFreeSpinWin().text, "Free Spins Paid:480");
    m->EnterPick();
    m->SetPickState(VideoSlotWimbrel::PickFinished);
    m->SetPickTotal(150);
    m->Release();
    EXPECT_FALSE(m->IsSavedFreeSpinWinPending());
    std::set<std::string> texts;
    for (const WinRecord& w : m->GetWins())
        texts.insert(w.text);
    EXPECT_EQ(texts, (std::set<std::string>{"Bonus Paid:150", "Free Spins Paid:480"}));
    EXPECT_EQ(m->GetPendingWin(), 630);
}

TEST(VideoSlotWimbrelFreeSpinsTest, DeveloperKeyTwoStartsTheFreeSpinsOnceTheVirusesHaveMet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_2));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 3);
    EXPECT_FLOAT_EQ(m->GetVirusA().GetTargetX(), 0.5f);
    EXPECT_FLOAT_EQ(m->GetVirusA().GetTargetY(), 0.75f);
    EXPECT_EQ(m->GetVirusA().GetDurationMs(), 3000u);
    for (int i = 0; i < 3000 && !m->IsInFreeSpins(); ++i)
        driver.Frame();
    ASSERT_TRUE(m->IsInFreeSpins());
    EXPECT_FALSE(m->GetVirusB().IsMoving());
    EXPECT_EQ(m->GetVirusB().GetAlpha(), 0.0f);
    EXPECT_TRUE(std::any_of(driver.LogLines().begin(), driver.LogLines().end(), [](const std::string& line) {
        return line == "Dev Mode: Wimbrel free spins triggered: 3 spins";
    }));
}

// A walk ended at once (leaving, or a free spin played at once) turns every infected cell wild and
// the spin is paid with them.
TEST(VideoSlotWimbrelFreeSpinsTest, AWalkEndedAtOnceTurnsItsInfectedCellsWildAndPaysTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    m->SetWindow(
        {std::array<int, 5>{2, 10, 6, 2, 4}, std::array<int, 5>{7, 7, 9, 10, 6}, std::array<int, 5>{6, 9, 4, 6, 10}});
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(0);
    m->EnterWalk();
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            m->SetInfected(reel, row, row == 2 && reel >= 2);
    driver.Frame(3);
    m->FinishWalkNow();
    // Five Nurses by hand: Nurse Nurse and three wild cells, 600.
    EXPECT_EQ(m->GetPendingWin(), 600);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
}

// Leaving during the walk of a round's first free spin: the walk ends at once with its wild cells, the
// spins left are played at once (each with its own walk), and the round is recorded once in the block
// at 112, the pick's block untouched.
TEST(VideoSlotWimbrelFreeSpinsTest, LeavingDuringARoundsWalkPlaysTheRoundOutAndRecordsItOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_2));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 20000 && m->GetScreen() != ScreenInGameBonus; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetScreen(), ScreenInGameBonus);
    ASSERT_TRUE(m->IsInFreeSpins());
    driver.Leave();
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(219, driver.PlayerId(), record.data(), 136, false), 136);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 1u);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 0u);
    EXPECT_TRUE(std::any_of(driver.LogLines().begin(), driver.LogLines().end(), [](const std::string& line) {
        return line.rfind("Dev Mode: Wimbrel free spins paid ", 0) == 0;
    }));
}

// Leaving during a walk pays the spin with the walk's infected cells wild, once. The ledger: line 1
// reads Nurse Nurse and three infected cells, five Nurses, 600 credits at 1 a line, and the seat gains
// the credits inserted back and those 600 (1 cent a credit); no spin is bought.
TEST(VideoSlotWimbrelFreeSpinsTest, LeavingDuringAWalkPaysTheSpinWithItsInfectedCellsWild) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t seat = m->GetSeatBalance();
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 1);
    m->SetWindow(
        {std::array<int, 5>{2, 10, 6, 2, 4}, std::array<int, 5>{7, 7, 9, 10, 6}, std::array<int, 5>{6, 9, 4, 6, 10}});
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(0);
    m->EnterWalk();
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            m->SetInfected(reel, row, row == 2 && reel >= 2);
    driver.Frame(3);
    ASSERT_EQ(m->GetScreen(), ScreenInGameBonus);
    m->CashOutNow(true);
    EXPECT_EQ(m->GetSeatBalance() - seat, 600);
    m->CashOutNow(true);
    EXPECT_EQ(m->GetSeatBalance() - seat, 600);
}

// A free spin played at once (the player leaving) that shows three Bonus symbols plays its pick at
// once: a pill and viruses at random, its "Bonus Paid:" record in the spin's win list, its round
// recorded, and the viruses' three spins added once, after it, with their record (as after a walk). The ledger of the
// pick is read off the viruses that popped.
TEST(VideoSlotWimbrelFreeSpinsTest, AFreeSpinPlayedAtOncePlaysThePickItStarts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(
        {std::array<int, 5>{V, B, B, B, V}, std::array<int, 5>{2, 4, 9, 10, 6}, std::array<int, 5>{6, 9, 4, 6, 10}});
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(0);
    m->ClearWinList();
    m->EvaluateFreeSpinAtOnce();
    int64_t expected = 0;
    bool doubled = false;
    for (int v = 0; v < 63; ++v) {
        const auto& virus = m->GetVirus(v);
        if (virus.state == VideoSlotWimbrel::VirusAlive) continue;
        if (virus.doubler)
            doubled = true;
        else
            expected += virus.value;
    }
    if (doubled) expected *= 2;
    EXPECT_GT(expected, 0);
    std::vector<std::string> bonusRecords;
    int spinsAdded = 0;
    for (const WinRecord& w : m->GetWins()) {
        if (w.text.rfind("Spins Added", 0) == 0) ++spinsAdded;
        if (w.text.rfind("Bonus Paid:", 0) == 0) bonusRecords.push_back(w.text);
    }
    EXPECT_EQ(spinsAdded, 1) << "spins are added once, after the pick, with their record as a walk's end adds it";
    EXPECT_EQ(bonusRecords, std::vector<std::string>{
                                "Bonus Paid:" + FormatMoney(static_cast<int>(expected), MoneyFormatUnitsNoSymbol)});
    EXPECT_EQ(m->GetFreeSpinsLeft(), 3);
    EXPECT_TRUE(m->IsBonusPlayed());
    EXPECT_EQ(m->GetPickState(), VideoSlotWimbrel::PickIdle);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 136u);
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 104)), expected);
    EXPECT_TRUE(std::any_of(driver.LogLines().begin(), driver.LogLines().end(), [](const std::string& line) {
        return line == "Dev Mode: Wimbrel bonus triggered: 3 Bonus symbols";
    }));
}

// Leaving during a round whose next free spin, played at once, shows five Bonus symbols: its pick is
// played and paid into the round, and the record holds one pick round and one free-spin round whose
// totals are the amounts the log gave for them.
TEST(VideoSlotWimbrelFreeSpinsTest, LeavingPlaysThePickOfAFreeSpinPlayedAtOnceIntoTheRound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_2));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 20000 && m->GetScreen() != ScreenInGameBonus; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetScreen(), ScreenInGameBonus);
    ASSERT_GT(m->GetFreeSpinsLeft(), 0);
    // Row 1 of the free-spin strips' stop 3 is the Bonus symbol on every reel.
    m->QueueStops({3, 3, 3, 3, 3});
    driver.Leave();
    auto amountAfter = [&](const std::string& prefix) {
        std::vector<int64_t> amounts;
        for (const std::string& line : driver.LogLines())
            if (line.rfind(prefix, 0) == 0) amounts.push_back(std::stoll(line.substr(prefix.size())));
        return amounts;
    };
    const std::vector<int64_t> picks = amountAfter("Dev Mode: Wimbrel bonus paid ");
    const std::vector<int64_t> rounds = amountAfter("Dev Mode: Wimbrel free spins paid ");
    ASSERT_EQ(picks.size(), 1u);
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_GT(picks[0], 0);
    EXPECT_GE(rounds[0], picks[0]) << "the pick is paid into the round";
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(219, driver.PlayerId(), record.data(), 136, false), 136);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), picks[0]);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 128)), rounds[0]);
}
