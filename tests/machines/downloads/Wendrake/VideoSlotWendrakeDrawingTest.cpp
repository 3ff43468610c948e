// The Wendrake bonus screen's layers, counted as quads of each texture: the betting buttons (Half
// grey with a single chip), the decision buttons (split and double down grey without chips), the
// chip stacks by chip value, the discard pile, the award and no-chips pop-ups, and the keno marks.
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "engine/RecordingDrawManager.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "machines/downloads/Wendrake/WendrakeProbe.h"
#include "machines/downloads/Wendrake/WendrakeTableDriving.h"

#include <gtest/gtest.h>

#include <string>

using namespace WendrakeTable;

namespace {

const std::string Bonus = "Downloads/Downloads09/Wendrake/Gfx/Bonus/";

// The machine loaded with an image for every texture of its manifest, so that each draw leaves a
// quad, and the game opened as the engine opens it at 1 credit on 25 lines.
WendrakeProbe* OpenLoaded(HeadlessMachineDriver& driver, int game) {
    auto* m = driver.Start<WendrakeProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Wendrake/VideoSlotWendrake.assets"))
        if (name.rfind("Downloads/Downloads09/Wendrake/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    EXPECT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->ChooseGame(game);
    m->OpenBonus();
    return m;
}

int Quads(HeadlessMachineDriver& driver, WendrakeProbe& m, const std::string& file) {
    driver.Draw().BeginFrame();
    m.DrawBonusGameScreen();
    return driver.Draw().CountQuads(Bonus + file);
}

} // namespace

TEST(VideoSlotWendrakeDrawingTest, BettingShowsItsButtonsAndHalfGreyWithOneChip) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenLoaded(driver, 0);
    EXPECT_EQ(Quads(driver, *m, "Welcome_Blackjack.jpg"), 1);
    EXPECT_EQ(Quads(driver, *m, "bet_All.png"), 0) << "the welcome page alone";
    ASSERT_TRUE(PassWelcome(driver, *m));
    m->SetPlayerChips(1);
    EXPECT_EQ(Quads(driver, *m, "BetPop.jpg"), 1);
    EXPECT_EQ(Quads(driver, *m, "bet_All.png"), 1);
    EXPECT_EQ(Quads(driver, *m, "bet_TakeAward.png"), 1);
    EXPECT_EQ(Quads(driver, *m, "bet_Half.png"), 0);
    EXPECT_EQ(Quads(driver, *m, "bet_GreyHalf.png"), 1);
    EXPECT_EQ(Quads(driver, *m, "BetButton.png"), 3);
    m->SetPlayerChips(2);
    EXPECT_EQ(Quads(driver, *m, "bet_Half.png"), 1);
    m->ClickRules();
    EXPECT_EQ(Quads(driver, *m, "Rules_Blackjack.jpg"), 1);
}

TEST(VideoSlotWendrakeDrawingTest, DecisionsShowSplitAndDoubleGreyWithoutChipsAndTheStakeInChips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenLoaded(driver, 0);
    ASSERT_TRUE(PassWelcome(driver, *m));
    // 130 chips all bet on a pair of queens: the stack shows 100, 25, 5 (largest chips first).
    Bet(driver, *m, 130, {{11, 1}, {9, 2}, {11, 3}, {7, 4}});
    ASSERT_TRUE(FramesUntil(driver, [m] {
        return m->GetBonusState() == W::BlackjackDecide && m->GetCurrentSeat() == 0 && m->FadeFinished();
    }));
    EXPECT_EQ(Quads(driver, *m, "BetPop_NextMove.jpg"), 1);
    EXPECT_EQ(Quads(driver, *m, "bet_Hit.png"), 1);
    EXPECT_EQ(Quads(driver, *m, "bet_Stand.png"), 1);
    EXPECT_EQ(Quads(driver, *m, "bet_GreySplit.png"), 1);
    EXPECT_EQ(Quads(driver, *m, "bet_GreyDoubleDown.png"), 1);
    EXPECT_EQ(Quads(driver, *m, "Chips/Chip100.png"), 1);
    EXPECT_EQ(Quads(driver, *m, "Chips/Chip25.png"), 1);
    EXPECT_EQ(Quads(driver, *m, "Chips/Chip05.png"), 1);
    EXPECT_EQ(Quads(driver, *m, "Chips/Chip01.png"), 0);
    // The dealer's first card shows its back; the others their faces.
    EXPECT_EQ(Quads(driver, *m, "CardDeck/CardBack.png"), 1);
    EXPECT_EQ(Quads(driver, *m, "CardDeck/Q_H.png"), 1);
    EXPECT_EQ(Quads(driver, *m, "CardDeck/Q_D.png"), 1);
    EXPECT_EQ(Quads(driver, *m, "CardDeck/8_S.png"), 1);
}

TEST(VideoSlotWendrakeDrawingTest, TheDiscardPileAndTheOverPopUps) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenLoaded(driver, 0);
    ASSERT_TRUE(PassWelcome(driver, *m));
    // A natural (4 cards to the discard), then the award.
    Bet(driver, *m, 100, {{13, 1}, {4, 2}, {12, 3}, {8, 4}});
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == W::BlackjackResult; }));
    EXPECT_EQ(Quads(driver, *m, "HandResult_BJ.png"), 1);
    EXPECT_EQ(Quads(driver, *m, "ClickToContinue.png"), 1);
    m->ClickAnywhere();
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == W::BlackjackBet && m->FadeFinished(); }));
    EXPECT_EQ(Quads(driver, *m, "CardDeck/CardBack.png"), 4) << "the discard pile";
    m->Click(W::ButtonTakeAward);
    EXPECT_EQ(Quads(driver, *m, "BetPop_Congratulations.jpg"), 1);
    EXPECT_EQ(Quads(driver, *m, "BetPop_NotEnoughCredits.jpg"), 0);
    m->SetPlayerChips(0);
    m->SetBonusTotal(0);
    EXPECT_EQ(Quads(driver, *m, "BetPop_NotEnoughCredits.jpg"), 1);
    EXPECT_EQ(Quads(driver, *m, "ClickToContinue.png"), 0);
}

TEST(VideoSlotWendrakeDrawingTest, KenoShowsAMarkForEveryPick) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenLoaded(driver, 1);
    ASSERT_TRUE(PassWelcome(driver, *m));
    EXPECT_EQ(Quads(driver, *m, "BetPop_Pick20.jpg"), 1);
    for (int n = 0; n < 5; ++n)
        m->ClickKeno(n * 3);
    EXPECT_EQ(Quads(driver, *m, "KenoMarker.png"), 5);
    EXPECT_EQ(Quads(driver, *m, "KenoPay.png"), 0);
}
