// The Pomeret machine's wild reel and bats: reel 5 read as Wild by the lines once the trigger's
// animation has played (and at once when it has no frames), the scatter count on the real cells, a
// spin with both triggers paying the bonus, its lines with reel 5 wild and its scatters together,
// leaving while the reel turns, the next spin clearing it; the bats' button toggling them without
// collecting a win, and their paths.
#include "machines/downloads/Pomeret/VideoSlotPomeret.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Pomeret/PomeretProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotPomeretTables;
using P = VideoSlotPomeret;

namespace {

// Line 1 (the middle row): four Skulls and the InGameTrigger; no other row pays.
const std::array<std::array<int, 5>, 3> FourSkullsWindow{
    std::array<int, 5>{3, 4, 3, 4, 3}, std::array<int, 5>{6, 6, 6, 6, 9}, std::array<int, 5>{5, 3, 5, 3, 5}};

bool RunWhileWildReel(HeadlessMachineDriver& driver, PomeretProbe& m, int frames = 2000) {
    for (int i = 0; i < frames && m.GetPhase() == PhaseInGameBonus; ++i)
        driver.Frame();
    return m.GetPhase() != PhaseInGameBonus;
}

} // namespace

TEST(VideoSlotPomeretWildReelTest, FourSkullsWithTheTriggerOnReelFivePayFiveSkulls) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 1);
    m->SetWindow(FourSkullsWindow);
    // Without the wild reel: four Skulls, 250.
    EXPECT_EQ(m->RunEvaluation(), 250);
    ASSERT_TRUE(m->CheckInGameBonusTrigger());
    m->EnterWildReel();
    EXPECT_EQ(m->GetBonusState(), P::WildReelTrigger);
    ASSERT_TRUE(RunWhileWildReel(driver, *m));
    for (int cell = 1; cell <= 3; ++cell)
        EXPECT_TRUE(m->IsWildCell(4, cell)) << cell;
    EXPECT_FALSE(m->IsWildCell(4, 0));
    EXPECT_FALSE(m->IsWildCell(3, 2));
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Line 1 Paid:1,000");
    EXPECT_EQ(m->GetWins()[0].count, 5);
    EXPECT_EQ(m->GetWins()[0].symbols.at(0), T::SymbolSkull);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    // The reel stays wild through the win display; the next spin clears it.
    EXPECT_EQ(m->RunEvaluation(), 1000);
    m->OnSpinStarted();
    for (int cell = 1; cell <= 3; ++cell)
        EXPECT_FALSE(m->IsWildCell(4, cell)) << cell;
}

TEST(VideoSlotPomeretWildReelTest, AScatterUnderTheWildReelStillCounts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    // Scatters on reels 1, 2 and (under the wild reel) 5; line 1 Rat Rat Coffin Rat Trigger.
    m->SetWindow(
        {std::array<int, 5>{10, 10, 3, 4, 10}, std::array<int, 5>{4, 4, 3, 4, 9}, std::array<int, 5>{5, 3, 5, 3, 5}});
    for (int cell = 1; cell <= 3; ++cell)
        m->SetWildCell(4, cell, true);
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].kind, WinKindScatterAnywhere);
    EXPECT_EQ(m->GetWins()[0].count, 3);
    EXPECT_EQ(m->GetWins()[0].amount, 3);
}

TEST(VideoSlotPomeretWildReelTest, TheReelWaitsForTheTriggersLastFrameAndGoesOnWhenItHasNone) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 1);
    m->SetWindow(FourSkullsWindow);
    ASSERT_EQ(m->TriggerAnimation().GetFrameCount(), 26);
    m->EnterWildReel();
    // 26 frames at 15 a second: the fade does not begin before the last frame shows.
    int frames = 0;
    while (m->GetBonusState() == P::WildReelTrigger && frames < 1000) {
        driver.Frame();
        ++frames;
    }
    ASSERT_EQ(m->GetBonusState(), P::WildReelFadeIn);
    EXPECT_GE(frames * 16, 25 * 1000 / 15 - 100) << frames;
    ASSERT_TRUE(RunWhileWildReel(driver, *m));
    EXPECT_EQ(m->GetWins().at(0).amount, 1000);

    // An animation without frames holds nothing up: the fade starts on the first update.
    m->TriggerAnimation().LoadFrames("", 0, 2, ".png", 0, 15.0f, 1, 0, 0, 0, 1000);
    ASSERT_EQ(m->TriggerAnimation().GetFrameCount(), 0);
    m->SetWindow(FourSkullsWindow);
    m->EnterWildReel();
    driver.Frame();
    EXPECT_EQ(m->GetBonusState(), P::WildReelFadeIn);
    ASSERT_TRUE(RunWhileWildReel(driver, *m));
    EXPECT_EQ(m->GetWins().at(0).amount, 1000);
}

// Stops 7, 7, 7, 1, 2 of the Real World: Bonus symbols on line 1 from reel 1 and the InGameTrigger
// in row 2 of reel 5:
//   Cave      Cave      Cave      Cave     Rat
//   Bonus     Bonus     Bonus     Rat      InGameTrigger
//   Cauldron  Cauldron  Cauldron  Scatter  BlackCat
// With reel 5 wild line 2 pays five Caves, 300; line 3 three Cauldrons, 5; lines 7 and 11 two
// Cauldrons, 2 each: 309 a credit, paid with the bonus's record after the bonus game and the reel.
TEST(VideoSlotPomeretWildReelTest, ASpinWithBothTriggersPaysTheBonusThenTheWildReelAllTogether) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t inserted = m->CreditMeter();
    m->SetBetAndLines(1, 25);
    m->LandNextSpinsOn({7, 7, 7, 1, 2});
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    EXPECT_EQ(m->GetWindow()[1], (std::array<int, 5>{11, 11, 11, 4, 9}));
    m->SetBonusState(m->GetBonusKind() == P::BonusDoorPick ? P::DoorEndScreen : P::EscapeGameOver);
    m->SetRunningTotal(500);
    m->Release();
    // The bonus's record waits while the wild reel turns.
    EXPECT_EQ(m->GetPhase(), PhaseInGameBonus);
    EXPECT_EQ(m->HeldBackPending(), 1);
    EXPECT_TRUE(m->GetWins().empty());
    ASSERT_TRUE(RunWhileWildReel(driver, *m));
    std::vector<std::string> texts;
    for (const WinRecord& w : m->GetWins())
        texts.push_back(w.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Bonus Paid:500", "Line 2 Paid:300", "Line 3 Paid:5", "Line 7 Paid:2",
                                               "Line 11 Paid:2"}));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), inserted - 25 + 500 + 309);
}

// Leaving during the bonus game of that spin pays what the bonus holds, then turns the reel and
// pays the lines with reel 5 wild: 250 + 309 for the bet of 25, once.
TEST(VideoSlotPomeretWildReelTest, LeavingDuringTheBonusOfASpinWithBothTriggersPaysBothOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->LandNextSpinsOn({7, 7, 7, 1, 2});
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    ASSERT_EQ(m->GetPickedDoor(), -1) << "no pick made yet";
    m->SetRunningTotal(250);
    // The game played on at once: doors set so that any pick left pays the same (the last of three
    // behind a witch of 30 everywhere; an escape of monsters only ends at its first door, 9).
    int64_t rest = 0;
    if (m->GetBonusKind() == P::BonusDoorPick) {
        m->SetPicks(1, 3);
        for (int d = 0; d < T::DoorCount; ++d)
            m->SetDoor(d, T::DoorWitch, 30);
        rest = 30;
    } else {
        for (int d = 0; d < T::EscapeDoorCount; ++d)
            m->SetEscapeDoor(d, false, 9);
        rest = 9;
    }
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance - 25 + 250 + rest + 309);
}

TEST(VideoSlotPomeretWildReelTest, LeavingWhileTheReelTurnsPaysTheSpinWithReelFiveWildOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    // Stops 61, 15, 21, 38, 2 of the Real World show
    //   Skull  Scarecrow  Wild       Bonus  Rat
    //   Cave   Cave       Scarecrow  Cave   InGameTrigger
    //   Rat    Bonus      Tree       Tree   BlackCat
    // Line 18 (2 2 1 2 2) reads Cave Cave Wild Cave and, with reel 5 wild, a fifth Cave: 300 (100
    // without the wild reel). Nothing else pays.
    m->LandNextSpinsOn({61, 15, 21, 38, 2});
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseInGameBonus; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
    ASSERT_EQ(m->GetBonusState(), P::WildReelTrigger);
    ASSERT_EQ(m->GetWindow()[1], (std::array<int, 5>{2, 2, 5, 2, 9}));
    const int64_t expected = 300;
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance - 25 + expected);
}

// --- the bats -----------------------------------------------------------------------------------------------

TEST(VideoSlotPomeretWildReelTest, TheBatButtonTogglesTheBatsAndCollectsNoPendingWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetPendingWin(120);
    m->PointAtBatButton();
    ASSERT_TRUE(m->HandleCollectKey());
    EXPECT_FALSE(m->AreBatsOn());
    EXPECT_EQ(m->PendingWin(), 120);
    driver.Frame(700); // the bats are not drawn while off, but they still fly
    ASSERT_TRUE(m->HandleCollectKey());
    EXPECT_TRUE(m->AreBatsOn());
    EXPECT_EQ(m->PendingWin(), 120);
    // Switched on, every bat has a new path and waits 5 to 12.5 s.
    for (int b = 0; b < T::BatCount; ++b) {
        const P::Bat& bat = m->GetBat(b);
        EXPECT_FALSE(bat.active) << b;
        EXPECT_GE(bat.spawnDelay, 5000u) << b;
        EXPECT_LE(bat.spawnDelay, 12500u) << b;
        EXPECT_EQ((bat.spawnDelay - 5000u) % 1500u, 0u) << b;
        EXPECT_EQ(bat.posX, bat.facingRight ? -100.0f : 900.0f) << b;
    }
}

TEST(VideoSlotPomeretWildReelTest, BatsStartAfterTheirDelayAndCrossTheScreen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->PointAway();
    m->ResetAllBats();
    driver.Frame(200); // about 3 s: none has started
    for (int b = 0; b < T::BatCount; ++b)
        EXPECT_FALSE(m->GetBat(b).active) << b;
    driver.Frame(800); // about 16 s: all have started
    int active = 0;
    int moved = 0;
    for (int b = 0; b < T::BatCount; ++b) {
        const P::Bat& bat = m->GetBat(b);
        active += bat.active;
        moved += bat.active && bat.posX > -100.0f && bat.posX < 900.0f;
    }
    EXPECT_GT(active, 0);
    EXPECT_GT(moved, 0);
}
