// The card's numbers on the reels: the lucky-number picker (arrows, Randomize, Play), the reels
// frozen under it, the ball number each letter carries, the numbers the landing letters call, the
// lucky-number match (one match for two lucky letters, both called at its end, a click ending it at
// once), the fifth lucky number opening the bonus game, and leaving during the match.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "app/PlayerRecord.h"
#include "engine/GUIEvent.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Hesterwick/HesterwickBingoLedger.h"
#include "tests/machines/downloads/Hesterwick/HesterwickProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using V = VideoSlotHesterwick;

// B in row 1 of reel 1, N in row 1 of reel 3, O in row 1 of reel 5 (developer outcome 3's stops);
// reels 2 and 4 show no letter.
const HesterwickProbe::Stops ThreeLetters = {4, 9, 4, 0, 4};

void ReadyToSpin(HeadlessMachineDriver& driver, HesterwickProbe& m) {
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m.ConfirmLuckyNumbersNow();
    m.SetBetAndLines(1, 20);
}

} // namespace

TEST(VideoSlotHesterwickNumbersTest, ThePickerArrowsStayInTheirColumn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetLuckyNumbers({15, 16, 31, 46, 61});
    m->OnLuckyNumberHigher("LuckyNumbersButton1");
    m->OnLuckyNumberLower("LuckyNumbersButton5");
    EXPECT_EQ(m->GetLuckyNumber(0), 15) << "B stops at 15";
    EXPECT_EQ(m->GetLuckyNumber(4), 61) << "O stops at 61";
    m->OnLuckyNumberLower("LuckyNumbersButton2");
    EXPECT_EQ(m->GetLuckyNumber(1), 16);
    m->OnLuckyNumberHigher("LuckyNumbersButton3");
    EXPECT_EQ(m->GetLuckyNumber(2), 32);
    // Any other name is column B.
    m->OnLuckyNumberLower("LuckyNumbersRandomize");
    EXPECT_EQ(m->GetLuckyNumber(0), 14);
    EXPECT_EQ(V::ColumnOfControl("LuckyNumbersButton4"), 3);
    EXPECT_EQ(V::ColumnOfControl("LuckyNumbersButton6"), 0);
    EXPECT_EQ(V::ColumnOfControl("LuckyNumbersButton"), 0);
    for (int round = 0; round < 50; ++round) {
        m->OnLuckyNumbersRandomize();
        for (int c = 0; c < 5; ++c) {
            EXPECT_GE(m->GetLuckyNumber(c), 15 * c + 1);
            EXPECT_LE(m->GetLuckyNumber(c), 15 * c + 15);
        }
    }
}

// Money in deals the card: the picker, the main controls off, the reels frozen and no spin; Play
// fades the reels in and 1200 ms later play goes on.
TEST(VideoSlotHesterwickNumbersTest, TheCardIsPickedBeforeTheReelsTurn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_TRUE(m->AreLuckyNumbersPending());
    ASSERT_TRUE(driver.Insert("20"));
    EXPECT_EQ(m->GetBingoState(), V::BingoPickNumbers);
    EXPECT_TRUE(m->AreLuckyNumbersPending());
    EXPECT_FALSE(m->IsMainControlsEnabled());
    EXPECT_FALSE(m->CanPlay());
    EXPECT_FALSE(m->CanBetMax());
    EXPECT_EQ(m->CountLuckyNumbersCalled(), 0);
    m->OnLuckyNumbersPlay();
    EXPECT_EQ(m->GetBingoState(), V::BingoLeavePicker);
    EXPECT_FALSE(m->AreLuckyNumbersPending());
    EXPECT_EQ(m->GetReel(0).cells[1].state, CellFadingIn);
    driver.Frame(70); // 1,120 ms
    EXPECT_EQ(m->GetBingoState(), V::BingoLeavePicker);
    driver.Frame(6);
    EXPECT_EQ(m->GetBingoState(), V::BingoIdle);
    EXPECT_TRUE(m->IsMainControlsEnabled());
    EXPECT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
}

// A landing letter calls its ball number once; a called number calls nothing; the lucky number
// waits for its match.
TEST(VideoSlotHesterwickNumbersTest, LandingLettersCallTheirNumbersOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    ReadyToSpin(driver, *m);
    m->SetLuckyNumbers({1, 16, 31, 46, 61});
    m->ShowStops(ThreeLetters);
    m->SetBallNumbers({7, 20, 31, 50, 70});
    for (int r = 0; r < 5; ++r)
        m->ReelStopped(r);
    EXPECT_EQ(m->GetCalledNumbers(), (std::vector<int32_t>{7, 70})) << "N shows the lucky 31; I and G are not in view";
    EXPECT_FALSE(m->IsCalled(31));
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    m->ReelStopped(0);
    EXPECT_EQ(m->GetCalledNumbers().size(), 2u) << "7 is called already";
}

// Two lucky letters on one spin: one match, both lucky numbers called at its end (reel order),
// then the spin is evaluated.
TEST(VideoSlotHesterwickNumbersTest, TwoLuckyLettersPlayOneMatchAndCallBoth) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    ReadyToSpin(driver, *m);
    m->SetLuckyNumbers({7, 16, 31, 46, 70});
    m->ShowStops(ThreeLetters);
    m->SetBallNumbers({7, 20, 33, 50, 70});
    for (int r = 0; r < 5; ++r)
        m->ReelStopped(r);
    EXPECT_EQ(m->GetCalledNumbers(), (std::vector<int32_t>{33}));
    m->ReelsStopped();
    EXPECT_EQ(m->GetPhase(), PhaseInGameBonus);
    EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
    EXPECT_EQ(m->GetBingoState(), V::BingoLuckyMatch);
    driver.Frame(60); // 960 ms: the match still shows
    EXPECT_EQ(m->GetPhase(), PhaseInGameBonus);
    EXPECT_EQ(m->GetCalledNumbers().size(), 1u);
    driver.Frame(5);
    EXPECT_NE(m->GetPhase(), PhaseInGameBonus);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->GetCalledNumbers(), (std::vector<int32_t>{33, 7, 70}));
    EXPECT_EQ(m->CountLuckyNumbersCalled(), 2);
}

// A click (or a key) on the match ends it at once.
TEST(VideoSlotHesterwickNumbersTest, AClickEndsTheMatchAtOnce) {
    for (int code : {GUIEventLeftReleased, GUIEventKeyReleased}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<HesterwickProbe>();
        ReadyToSpin(driver, *m);
        m->SetLuckyNumbers({7, 16, 31, 46, 61});
        m->ShowStops(ThreeLetters);
        m->SetBallNumbers({7, 20, 33, 50, 70});
        m->ReelsStopped();
        ASSERT_EQ(m->GetBingoState(), V::BingoLuckyMatch);
        GUIEvent pressed;
        pressed.eventCode = GUIEventLeftPressed;
        V::HesterwickOnReelsCallback(m, pressed);
        EXPECT_EQ(m->GetPhase(), PhaseInGameBonus) << "a press is not a release";
        GUIEvent event;
        event.eventCode = code;
        V::HesterwickOnReelsCallback(m, event);
        EXPECT_NE(m->GetPhase(), PhaseInGameBonus) << code;
        EXPECT_TRUE(m->IsCalled(7));
    }
}

// The fifth lucky number called at a match's end opens the bonus game after its trigger.
TEST(VideoSlotHesterwickNumbersTest, TheFifthLuckyNumberOpensTheBonusGame) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    ReadyToSpin(driver, *m);
    m->SetLuckyNumbers({7, 16, 31, 46, 70});
    m->SetCalledNumbers({16, 31, 46, 70, 3});
    EXPECT_EQ(m->CountLuckyNumbersCalled(), 4);
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    m->ShowStops(ThreeLetters);
    m->SetBallNumbers({7, 20, 33, 50, 70});
    m->ReelsStopped();
    ASSERT_EQ(m->GetBingoState(), V::BingoLuckyMatch);
    m->EndLuckyMatch();
    EXPECT_EQ(m->CountLuckyNumbersCalled(), 5);
    EXPECT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
    driver.Frame(190); // 3,040 ms of the trigger
    EXPECT_EQ(m->GetPhase(), PhaseBonusGame);
    EXPECT_EQ(m->GetBingoState(), V::BingoChooseBall);
}

// The ball of a column is a number not called yet; a complete column keeps its last ball number.
TEST(VideoSlotHesterwickNumbersTest, BallNumbersAreNeverCalledOnesAndAFullColumnKeepsItsBall) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    ReadyToSpin(driver, *m);
    std::vector<int32_t> called;
    for (int32_t n = 16; n <= 29; ++n)
        called.push_back(n); // all of I but 30
    for (int32_t n = 1; n <= 15; ++n)
        called.push_back(n); // all of B
    m->SetCalledNumbers(called);
    for (int i = 0; i < 20; ++i) {
        m->RedrawBall(1);
        EXPECT_EQ(m->GetReelBallNumber(1), 30);
    }
    EXPECT_TRUE(m->IsColumnComplete(0));
    EXPECT_FALSE(m->IsColumnComplete(1));
    m->SetBallNumbers({9, 30, 33, 50, 70});
    m->SpinStarted();
    EXPECT_FALSE(m->IsBallRedrawPending(0));
    EXPECT_TRUE(m->IsBallRedrawPending(1));
    // Spins draw new numbers for the other columns as their reels turn; B keeps 9.
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetReelBallNumber(0), 9);
    EXPECT_FALSE(m->IsBallRedrawPending(1));
}

// Developer outcome 3 lands B, I, N and O in view: each letter's new ball number is called as its
// reel stops (a lucky one by its match, which the spin plays out); G, out of view, calls nothing.
TEST(VideoSlotHesterwickNumbersTest, ASpinCallsTheNumbersOfTheLettersInView) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HesterwickProbe>();
    ReadyToSpin(driver, *m);
    m->SetLuckyNumbers({15, 30, 45, 60, 75});
    m->SetForcedOutcome(3);
    m->LandNextSpinsOn({4, 2, 4, 0, 4});
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    for (int r = 0; r < 5; ++r) {
        const int32_t ball = m->GetReelBallNumber(r);
        EXPECT_GE(ball, 15 * r + 1);
        EXPECT_LE(ball, 15 * r + 15);
        EXPECT_EQ(m->IsCalled(ball), r != 3) << "reel " << r + 1 << " ball " << ball;
    }
    EXPECT_EQ(m->GetCalledNumbers().size(), 4u);
}

// Developer outcome 5 (key 4) lands all five letters: every spin calls a number of each column (a
// lucky one by its match), so within fifteen spins every lucky number is called and the bingo round
// opens.
TEST(VideoSlotHesterwickNumbersTest, OutcomeFiveCallsAColumnEachAndReachesTheRoundWithinFifteenSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HesterwickProbe>();
    ReadyToSpin(driver, *m);
    int spins = 0;
    while (m->GetPhase() != PhaseBonusGame && spins < 15) {
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_4));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B)) << "spin " << spins + 1;
        ++spins;
        for (int frame = 0; frame < 20000 && m->GetPhase() != PhaseBonusGame; ++frame) {
            driver.Frame();
            if (driver.IsIdle()) break;
        }
        for (int r = 0; r < 5; ++r) EXPECT_TRUE(m->ShowsLetter(r)) << "spin " << spins << " reel " << r + 1;
        if (m->GetPhase() != PhaseBonusGame) {
            EXPECT_EQ(m->GetCalledNumbers().size(), static_cast<size_t>(5 * spins));
        }
    }
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame) << spins << " spins";
    EXPECT_EQ(m->GetCalledNumbers().size(), static_cast<size_t>(5 * spins));
    EXPECT_EQ(m->CountLuckyNumbersCalled(), 5);
}

// Leaving during a match that calls the fifth lucky number: the numbers are called, the bonus game is
// played out at once, its ball drawn from the generator as the insta-spin draws it (the ledger reads
// the doublers it placed), and paid by the ledger, once.
TEST(VideoSlotHesterwickNumbersTest, LeavingDuringTheMatchPlaysTheBonusItWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    PlayerRecord before;
    ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(before));
    auto* m = driver.Start<HesterwickProbe>();
    ReadyToSpin(driver, *m);
    m->SetLuckyNumbers({7, 16, 31, 46, 70});
    std::vector<int32_t> called;
    for (int32_t n = 8; n <= 75; ++n)
        if (n != 31) called.push_back(n);
    m->SetCalledNumbers(called);
    // B and N in row 2; reel 5 shows no letter. The spin's own win, by hand: line 20 (rows 1 2 1 2 1)
    // shows dabbers, dabbers, dabbers, card, dabbers: dabbers for 3, 5 credits; one scatter.
    m->ShowStops({27, 13, 27, 40, 45});
    ASSERT_EQ(m->GetWindow(), (HesterwickProbe::Window{{{14, 13, 14, 5, 14}, {7, 14, 9, 15, 15}, {3, 15, 3, 0, 3}}}));
    const int64_t spinWin = 5;
    m->SetBallNumbers({7, 20, 31, 50, 71});
    m->ReelsStopped();
    ASSERT_EQ(m->GetBingoState(), V::BingoLuckyMatch);
    const int64_t credits = m->GetCredits();
    m->CashOut(true);
    called.push_back(7);
    called.push_back(31);
    ASSERT_GE(m->GetChosenBall(), 0);
    std::array<int32_t, 25> numbers{};
    std::array<bool, 25> doublers{};
    for (int i = 0; i < 25; ++i) {
        numbers[static_cast<size_t>(i)] = m->GetCard().GetCell(i).number;
        doublers[static_cast<size_t>(i)] = m->GetCard().GetCell(i).doubler;
    }
    const HesterwickBingoLedger::Round ledger = HesterwickBingoLedger::Play(numbers, doublers, called, 20);
    ASSERT_TRUE(ledger.matched);
    driver.Leave();
    PlayerRecord after;
    ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
    EXPECT_EQ(after.realWorldBalance, before.realWorldBalance - 2000 + credits + spinWin + ledger.win);
    std::vector<uint8_t> record(120, 0);
    ASSERT_EQ(driver.Stats().ReadStats(134, driver.PlayerId(), record.data(), 120, false), 120);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), ledger.win);
}

// A reel that lands without scrolling (a spin ended at once as the player leaves) draws its due ball
// number as it stops, so its letter calls a fresh number.
TEST(VideoSlotHesterwickNumbersTest, AReelLandedAtOnceDrawsItsDueBall) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HesterwickProbe>();
    ReadyToSpin(driver, *m);
    m->SetLuckyNumbers({15, 30, 45, 60, 75});
    m->SetCalledNumbers({3});
    m->SetBallNumbers({3, 20, 33, 50, 70});
    m->SpinStarted();
    m->ShowStops(ThreeLetters);
    m->ReelStopped(0);
    EXPECT_FALSE(m->IsBallRedrawPending(0));
    EXPECT_NE(m->GetReelBallNumber(0), 3);
    EXPECT_EQ(m->GetCalledNumbers().size(), m->GetReelBallNumber(0) == 15 ? 1u : 2u);
}
