// Lantrove's Memory Match at a total bet of 20 (1 credit on 20 lines), the board laid out by hand:
// the bonus-card award of 160 falls by 20 for every card turned before the Bonus card is found, the time
// award of the time left, the end by clearing and by time (which waits for a dissolve), the welcome's and
// the completion screen's waits, and the round paid and recorded only when its completion screen is
// closed.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/LantroveRemastered/LantroveRemasteredProbe.h"

#include <gtest/gtest.h>

#include <string>

using namespace LantroveRemasteredTesting;
using L = VideoSlotLantroveRemastered;

TEST(VideoSlotLantroveRemasteredMemoryTest, TheWelcomeWaitsAndTheAwardsStartAtEightAndEightySevenTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenMemoryMatch(driver);
    EXPECT_EQ(m->GetBonusCardAward(), 160);
    // (60000 + 1000) / 700 x 20 = 1742.86.
    EXPECT_EQ(m->GetRunningAward(), 1742);
    EXPECT_FALSE(m->IsCountdownRunning());
    // A click in the first 765 ms is ignored; the clock does not run until the game starts.
    Wait(700);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), L::BonusWelcome);
    Wait(5000);
    driver.Frame();
    EXPECT_EQ(m->GetCountdownRemainingMs(), 60000u);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), L::BonusAwaitPick);
    EXPECT_TRUE(m->IsCountdownRunning());
    // Every card holds a face of the board: the Bonus card once and each couple twice.
    int faces[8] = {};
    for (int k = 0; k < 15; ++k)
        ++faces[m->GetCard(k).face];
    EXPECT_EQ(faces[0], 1);
    for (int f = 1; f < 8; ++f)
        EXPECT_EQ(faces[f], 2) << f;
}

// Five cards turned before the Bonus card (two mismatches and the first of a couple) lower its award to
// 60; the Bonus card turned second goes and leaves the first card open for its partner; cards turned
// later no longer lower it.
TEST(VideoSlotLantroveRemasteredMemoryTest, CardsTurnedBeforeTheBonusCardLowerItsAward) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenMemoryMatch(driver);
    StartMemoryMatch(driver, m);
    TurnCard(driver, m, 0);
    TurnCard(driver, m, 2); // faces 1 and 2: they turn back
    EXPECT_EQ(m->GetBonusCardAward(), 120);
    EXPECT_TRUE(m->GetCard(0).faceDown);
    TurnCard(driver, m, 4);
    TurnCard(driver, m, 6);
    EXPECT_EQ(m->GetBonusCardAward(), 80);
    TurnCard(driver, m, 8); // face 5, open
    EXPECT_EQ(m->GetFirstPick(), 8);
    TurnCard(driver, m, 14); // the Bonus card, second
    EXPECT_EQ(m->GetBonusCardAward(), 60);
    EXPECT_TRUE(m->GetCard(14).removed);
    EXPECT_FALSE(m->GetCard(8).removed);
    EXPECT_EQ(m->GetFirstPick(), 8);
    TurnCard(driver, m, 9); // its partner
    EXPECT_TRUE(m->GetCard(8).removed);
    EXPECT_TRUE(m->GetCard(9).removed);
    TurnCard(driver, m, 0);
    TurnCard(driver, m, 2);
    EXPECT_EQ(m->GetBonusCardAward(), 60);
}

TEST(VideoSlotLantroveRemasteredMemoryTest, TheBonusCardFoundFirstKeepsItsWholeAward) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenMemoryMatch(driver);
    StartMemoryMatch(driver, m);
    TurnCard(driver, m, 14);
    EXPECT_TRUE(m->GetCard(14).removed);
    EXPECT_EQ(m->GetBonusCardAward(), 160);
    EXPECT_EQ(m->GetFirstPick(), -1);
}

// The board cleared with 30 seconds left: trunc(31000 x 0.0014285714 x 20) = 885, plus the bonus-card
// award (160, the Bonus card turned first). The completion screen shows at once and takes the click, which
// pays "Bonus Paid:1,045" with the spin and records the round; nothing is paid or recorded before.
TEST(VideoSlotLantroveRemasteredMemoryTest, ClearingTheBoardPaysTheTimeLeftAndTheBonusCardOnTheClosingClick) {
    // Frames of 5 ms, so that the cards turn and dissolve in their own time (a 16 ms frame would take longer).
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().FrameMs(5));
    auto* m = OpenMemoryMatch(driver);
    const int64_t credits = m->GetCredits();
    ClearAllButTheLastCouple(driver, m, 30000);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    TurnCard(driver, m, 12);
    TurnCard(driver, m, 13);
    ASSERT_EQ(m->GetBonusState(), L::BonusComplete);
    EXPECT_GE(m->GetCountdownRemainingMs(), 29975u);
    EXPECT_LT(m->GetCountdownRemainingMs(), 30010u);
    EXPECT_EQ(m->BonusTotal(), 885 + 160);
    EXPECT_EQ(m->GetCredits(), credits);
    EXPECT_EQ(LittleEndian::Get32(m->SessionBytes(), 88), 0u);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), L::BonusIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:1,045");
    EXPECT_EQ(m->PendingWin(), 1045);
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 96), 1045u);
    EXPECT_EQ(LittleEndian::Get64(session, 104), 1045u);
    EXPECT_EQ(LittleEndian::Get32(session, 112), 0u);
}

// The time runs out while a couple dissolves: the game waits for it, ends on the next frame with the last
// second's award, trunc(1000 x 0.0014285714 x 20) = 28 (the Bonus card still on the board pays nothing),
// and its completion screen takes the click only 1200 ms after the expiry.
TEST(VideoSlotLantroveRemasteredMemoryTest, TheTimeRunningOutDuringADissolveWaitsForIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenMemoryMatch(driver);
    StartMemoryMatch(driver, m);
    TurnCard(driver, m, 0);
    m->ClickCard(1);
    for (int i = 0; i < 200 && m->GetBonusState() == L::BonusCardFlip; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetBonusState(), L::BonusMatchDissolve);
    Wait(61000);
    driver.Frame();
    EXPECT_EQ(m->GetBonusState(), L::BonusAwaitPick) << "the dissolve ends first";
    EXPECT_TRUE(m->GetCard(1).removed);
    driver.Frame();
    ASSERT_EQ(m->GetBonusState(), L::BonusComplete);
    EXPECT_EQ(m->BonusTotal(), 28);
    Wait(1100);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), L::BonusComplete);
    Wait(100);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), L::BonusIdle);
    EXPECT_EQ(m->PendingWin(), 28);
}

// Ended by time after the Bonus card was found, the game pays its award beside the last second's 28.
TEST(VideoSlotLantroveRemasteredMemoryTest, EndedByTimeTheFoundBonusCardStillPays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenMemoryMatch(driver);
    StartMemoryMatch(driver, m);
    TurnCard(driver, m, 0);
    TurnCard(driver, m, 14); // one card before it: 140
    Wait(61000);
    driver.Frame();
    ASSERT_EQ(m->GetBonusState(), L::BonusComplete);
    EXPECT_EQ(m->BonusTotal(), 28 + 140);
}

// Clicks during a flip, a turn back or a dissolve are ignored.
TEST(VideoSlotLantroveRemasteredMemoryTest, ClicksWhileCardsMoveAreIgnored) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenMemoryMatch(driver);
    StartMemoryMatch(driver, m);
    m->ClickCard(0);
    m->ClickCard(2);
    EXPECT_EQ(m->GetSecondPick(), -1);
    EXPECT_TRUE(m->GetCard(2).faceDown);
    SettleCards(driver, m);
    m->ClickCard(2);
    driver.Frame(80);
    ASSERT_EQ(m->GetBonusState(), L::BonusMismatch);
    m->ClickCard(4);
    EXPECT_TRUE(m->GetCard(4).faceDown);
}
