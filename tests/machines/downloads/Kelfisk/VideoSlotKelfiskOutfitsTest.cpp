// The Kelfisk outfit bonus's rules: the start (prizes from the total bet, 8 spins, blink off and no
// hovered control), a whole bonus clicked and timed through every step (only Spin All first, the
// lever, the four slots stopping 2000 ms apart, the verdict, the Calcutron and an award of 1 that one
// re-spin uses up), the prizes and closing bubbles of outfit combinations against a ledger worked
// apart, a re-spin completing and breaking an outfit, clicks that do nothing, the hover and its sound,
// and Collect paying what is shown.
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Kelfisk/KelfiskHandLedger.h"
#include "tests/machines/downloads/Kelfisk/KelfiskProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotKelfiskTables;
using K = VideoSlotKelfisk;

using namespace KelfiskTesting;

namespace {

int Played(const KelfiskProbe& m, int sample) {
    const std::vector<int>& played = m.GetOwnSoundsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), sample));
}

// One update with every animation due and the step timer `ms` on.
void Tick(KelfiskProbe& m, uint32_t ms = 0) {
    m.AgeAnimations(200);
    m.AgeStep(ms);
    m.UpdateBonus();
}

// The lever's ticks until the step changes (at most 20); how many it took.
int PullLever(KelfiskProbe& m) {
    const int32_t step = m.GetBonusStep();
    int ticks = 0;
    while (m.GetBonusStep() == step && ticks < 20) {
        Tick(m);
        ++ticks;
    }
    return ticks;
}

void Click(KelfiskProbe& m) {
    m.Release();
}

} // namespace

TEST(VideoSlotKelfiskOutfitsTest, TheBonusStartsWithEightSpinsPrizesOfTheTotalBetAndNothingHovered) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->PointAtSpinAll();
    m->EnterBonus();
    EXPECT_EQ(m->GetBonusStep(), K::BonusIntro);
    EXPECT_EQ(m->GetSpinsLeft(), 8);
    EXPECT_TRUE(m->IsFirstRound());
    EXPECT_EQ(m->BonusTotal(), 0);
    EXPECT_EQ(m->GetTalkBubble(), 0);
    EXPECT_FALSE(m->IsBlinkOn());
    EXPECT_EQ(m->GetHoveredControl(), -1);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(m->GetOutfit(s), T::OutfitNone);
        EXPECT_FALSE(m->IsRevealed(s));
    }
    for (int o = 0; o < 4; ++o) {
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(m->GetItemPrize(o, s), KelfiskHandLedger::ItemBets[o][s] * 20) << o << " " << s;
        EXPECT_EQ(m->GetOutfitPrize(o), KelfiskHandLedger::OutfitBets[o] * 20);
    }
    EXPECT_EQ(Played(*m, K::SampleBonusMusic), 1);
    // The pointer already on Spin All: the first hover of the bonus sounds.
    Click(*m);
    ASSERT_EQ(m->GetBonusStep(), K::BonusChoose);
    m->ClearOwnSounds();
    Tick(*m);
    EXPECT_EQ(m->GetHoveredControl(), K::HoverSpinAll);
    EXPECT_EQ(Played(*m, K::SampleMouseOver), 1);
    Tick(*m);
    EXPECT_EQ(Played(*m, K::SampleMouseOver), 1) << "the same control sounds once";
}

// A whole bonus at a total bet of 20, clicked and timed step by step.
TEST(VideoSlotKelfiskOutfitsTest, AWholeBonusOnlySpinAllFirstThenTheCalcutronAndAnAwardOfOneEndsAfterOneRespin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KelfiskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    m->PointAtCollect();
    Click(*m); // the intro goes at any click
    ASSERT_EQ(m->GetBonusStep(), K::BonusChoose);

    // Before the first spin only Spin All works: Collect and the slots do nothing.
    Click(*m);
    EXPECT_EQ(m->GetBonusStep(), K::BonusChoose);
    for (int s = 0; s < 4; ++s) {
        m->PointAtSlot(s);
        Click(*m);
        EXPECT_EQ(m->GetBonusStep(), K::BonusChoose) << s;
    }
    EXPECT_EQ(m->GetSpinsLeft(), 8);
    m->ClearOwnSounds();
    m->PointAtSpinAll();
    Click(*m);
    ASSERT_EQ(m->GetBonusStep(), K::BonusSpinAll);
    EXPECT_EQ(m->GetSpinsLeft(), 4);
    EXPECT_EQ(Played(*m, K::SamplePullLever), 1);

    // Fifteen lever ticks, then the four slots spin and are drawn 3, 2, 1, 0.
    EXPECT_EQ(PullLever(*m), 15);
    ASSERT_EQ(m->GetBonusStep(), K::BonusRevealAll);
    EXPECT_EQ(m->GetRevealSlot(), 3);
    EXPECT_EQ(Played(*m, K::SampleClothesSpin), 1);
    for (int s = 0; s < 4; ++s)
        m->SetPendingOutfit(s, 0);
    // A click while the slots spin does nothing.
    Click(*m);
    EXPECT_EQ(m->GetBonusStep(), K::BonusRevealAll);
    // No slot stops before 2000 ms; then one every 2000 ms, the hat first.
    Tick(*m, 1990);
    EXPECT_EQ(m->GetRevealSlot(), 3);
    for (int slot = 3; slot >= 0; --slot) {
        Tick(*m, 2001);
        EXPECT_EQ(m->GetOutfit(slot), 0) << slot;
        EXPECT_TRUE(m->IsRevealed(slot));
        EXPECT_EQ(Played(*m, K::SampleClothesAppearFirst + slot), 1) << slot;
        if (slot > 0) {
            EXPECT_EQ(m->GetRevealSlot(), slot - 1);
            EXPECT_EQ(m->GetOutfit(slot - 1), T::OutfitNone);
        }
    }
    // All of outfit 0: 22 x 20 items and 40 x 20 for the outfit; its sound once.
    EXPECT_EQ(m->BonusTotal(), 1240);
    EXPECT_EQ(Played(*m, K::SampleMatchClothes), 1);
    ASSERT_EQ(m->GetBonusStep(), K::BonusFirstVerdict) << "the first round goes to the Calcutron";
    EXPECT_FALSE(m->IsFirstRound());
    Tick(*m, 1500);
    EXPECT_EQ(m->GetBonusStep(), K::BonusFirstVerdict);
    Tick(*m, 600);
    ASSERT_EQ(m->GetBonusStep(), K::BonusCalcutronIn);
    EXPECT_GE(m->GetTalkBubble(), 1);
    EXPECT_LE(m->GetTalkBubble(), 5);

    // The fade-in takes 1020 ms before a click goes on.
    Tick(*m, 1000);
    Click(*m);
    EXPECT_EQ(m->GetBonusStep(), K::BonusCalcutronIn);
    Tick(*m, 20);
    Click(*m);
    ASSERT_EQ(m->GetBonusStep(), K::BonusCalcutronPick);
    EXPECT_TRUE(m->IsBlinkOn());
    EXPECT_FALSE(m->IsButtonChosen());
    m->PointAtButton(7);
    Click(*m);
    EXPECT_TRUE(m->IsButtonChosen());
    EXPECT_EQ(m->GetCalculatorButton(), 7);
    m->PointAtButton(2);
    Click(*m);
    EXPECT_EQ(m->GetCalculatorButton(), 2) << "a later press changes the choice";
    m->PointAtCalculate();
    Click(*m);
    ASSERT_EQ(m->GetBonusStep(), K::BonusCalcutronCompute);
    EXPECT_FALSE(m->AreSpinsAwarded());
    EXPECT_GE(m->GetComputeFrame(), 0);
    EXPECT_LE(m->GetComputeFrame(), 3);
    Click(*m);
    EXPECT_EQ(m->GetBonusStep(), K::BonusCalcutronCompute) << "a click while it computes does nothing";
    Tick(*m, 1000);
    ASSERT_TRUE(m->AreSpinsAwarded());
    EXPECT_GE(m->GetSpinsLeft(), 1);
    EXPECT_LE(m->GetSpinsLeft(), 5);
    m->SetSpinsLeft(1); // the award under test
    Tick(*m, 1501);
    ASSERT_EQ(m->GetBonusStep(), K::BonusCalcutronOut);
    EXPECT_EQ(m->GetTalkBubble(), 6);
    Click(*m);
    EXPECT_EQ(m->GetBonusStep(), K::BonusCalcutronOut) << "before the fade-out is done";
    Tick(*m, 1020);
    Click(*m);
    ASSERT_EQ(m->GetBonusStep(), K::BonusChoose);

    // One spin: Spin All is out of reach; the shirt is re-spun into outfit 1.
    m->PointAtSpinAll();
    Click(*m);
    EXPECT_EQ(m->GetBonusStep(), K::BonusChoose);
    m->PointAtSlot(K::SlotShirt);
    Click(*m);
    ASSERT_EQ(m->GetBonusStep(), K::BonusSpinOne);
    EXPECT_EQ(m->GetSpinsLeft(), 0);
    EXPECT_EQ(m->GetRevealSlot(), K::SlotShirt);
    EXPECT_EQ(PullLever(*m), 14);
    ASSERT_EQ(m->GetBonusStep(), K::BonusRevealOne);
    m->SetPendingOutfit(K::SlotShirt, 1);
    Tick(*m, 2001);
    // Three of outfit 0 and a shirt of outfit 1: the items only, 5 + 5 + 5 + 6 = 21 total bets.
    EXPECT_EQ(m->BonusTotal(), 420);
    ASSERT_EQ(m->GetBonusStep(), K::BonusCollect) << "no spins left";
    EXPECT_EQ(m->GetTalkBubble(), 8) << "three of one outfit";
    EXPECT_EQ(m->GetScreen(), ScreenBonusGame);
    const size_t logged = driver.LogLines().size();
    Click(*m);
    EXPECT_EQ(m->GetBonusStep(), K::BonusIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->PendingWin(), 420);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().back().text, "Bonus Paid:420");
    const std::vector<std::string> lines(driver.LogLines().begin() + static_cast<long>(logged),
                                         driver.LogLines().end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Dev Mode: Kelfisk bonus paid 420"), lines.end());
}

// Outfit combinations at a total bet of 20: the bonus win against the ledger, the closing bubble and
// the match sound.
TEST(VideoSlotKelfiskOutfitsTest, OutfitCombinationsPayTheirItemsAndAtMostOneOutfitPrize) {
    struct Case {
        std::array<int, 4> outfits;
        int bubble;
    };
    const std::vector<Case> cases = {{{0, 0, 0, 0}, 9}, {{1, 1, 1, 1}, 10}, {{2, 2, 2, 2}, 11}, {{3, 3, 3, 3}, 12},
                                     {{0, 0, 0, 1}, 8}, {{1, 0, 0, 0}, 8},  {{0, 1, 0, 1}, 7},  {{0, 1, 2, 3}, 7},
                                     {{3, 3, 2, 2}, 7}, {{2, 3, 3, 3}, 8}};
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    m->SetBetAndLines(2, 10);
    m->EnterBonus();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.outfits[0]) + std::to_string(c.outfits[1]) + std::to_string(c.outfits[2]) +
                     std::to_string(c.outfits[3]));
        m->SetOutfits(c.outfits[0], c.outfits[1], c.outfits[2], c.outfits[3]);
        m->ClearOwnSounds();
        m->Recompute();
        EXPECT_EQ(m->BonusTotal(), KelfiskHandLedger::Worth(c.outfits, 20));
        const bool complete = c.bubble >= 9;
        EXPECT_EQ(Played(*m, K::SampleMatchClothes), complete ? 1 : 0);
        for (int o = 0; o < 4; ++o)
            EXPECT_EQ(m->IsOutfitComplete(o), complete && o == c.bubble - 9) << o;
        m->ChooseClosingBubble();
        EXPECT_EQ(m->GetTalkBubble(), c.bubble);
    }
    EXPECT_EQ(KelfiskHandLedger::Worth({0, 0, 0, 0}, 20), 1240);
    EXPECT_EQ(KelfiskHandLedger::Worth({3, 3, 3, 3}, 20), 420);
}

// A re-spin that completes outfit 2 adds its prize and sounds once; the next, away from it, drops it.
TEST(VideoSlotKelfiskOutfitsTest, ARespinCompletesAnOutfitAndAnotherBreaksIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    m->SetOutfits(2, 2, 2, 1);
    m->Recompute();
    m->SetFirstRound(false);
    m->SetSpinsLeft(3);
    m->SetStep(K::BonusChoose);
    const int64_t items = KelfiskHandLedger::Worth({2, 2, 2, 1}, 20);
    EXPECT_EQ(m->BonusTotal(), items);
    for (int target : {2, 0}) {
        m->ClearOwnSounds();
        m->PointAtSlot(K::SlotHat);
        Click(*m);
        ASSERT_EQ(m->GetBonusStep(), K::BonusSpinOne);
        PullLever(*m);
        ASSERT_EQ(m->GetBonusStep(), K::BonusRevealOne);
        m->SetPendingOutfit(K::SlotHat, target);
        Tick(*m, 2001);
        ASSERT_EQ(m->GetBonusStep(), K::BonusChoose);
        EXPECT_EQ(m->BonusTotal(), KelfiskHandLedger::Worth({2, 2, 2, target}, 20));
        EXPECT_EQ(Played(*m, K::SampleMatchClothes), target == 2 ? 1 : 0);
        EXPECT_EQ(Played(*m, K::SamplePullLever), 1) << "the single lever sounds on its first tick";
    }
    EXPECT_EQ(KelfiskHandLedger::Worth({2, 2, 2, 2}, 20), (11 + 20) * 20);
    EXPECT_EQ(m->GetSpinsLeft(), 1);
}

// Collect right after the award pays what is shown; the spins left are lost.
TEST(VideoSlotKelfiskOutfitsTest, CollectPaysTheItemsShownAndLosesTheSpinsLeft) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    m->SetOutfits(1, 3, 0, 2);
    m->Recompute();
    m->SetFirstRound(false);
    m->SetSpinsLeft(5);
    m->SetStep(K::BonusChoose);
    m->PointAtCollect();
    Click(*m);
    ASSERT_EQ(m->GetBonusStep(), K::BonusCollect);
    EXPECT_EQ(m->GetTalkBubble(), 7);
    m->PointAway();
    Click(*m); // anywhere
    EXPECT_EQ(m->GetBonusStep(), K::BonusIdle);
    EXPECT_EQ(m->PendingWin(), KelfiskHandLedger::Worth({1, 3, 0, 2}, 20));
    EXPECT_EQ(m->PendingWin(), (4 + 1 + 6 + 3) * 20);
}

// With 4 spins left Spin All leaves 0 and the bonus ends when the fourth slot stops.
TEST(VideoSlotKelfiskOutfitsTest, SpinAllWithFourLeftEndsTheBonusAfterTheLastSlot) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelfiskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBonus();
    m->SetOutfits(1, 1, 1, 1);
    m->SetFirstRound(false);
    m->SetSpinsLeft(4);
    m->SetStep(K::BonusChoose);
    m->PointAtSpinAll();
    Click(*m);
    EXPECT_EQ(m->GetSpinsLeft(), 0);
    PullLever(*m);
    for (int s = 0; s < 4; ++s)
        m->SetPendingOutfit(s, 3);
    for (int s = 3; s >= 0; --s)
        Tick(*m, 2001);
    EXPECT_EQ(m->GetBonusStep(), K::BonusCollect);
    EXPECT_EQ(m->GetTalkBubble(), 12);
    EXPECT_EQ(m->BonusTotal(), 420);
}

// The developer's insta-spin plays the bonus at once: the first Spin All, then the items collected,
// paid with the spin; the developer log tells the bonus's start and its payment.
TEST(VideoSlotKelfiskOutfitsTest, InstaSpinPlaysTheFirstSpinAllAndCollects) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KelfiskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 20);
    m->SetInstant(true);
    m->EnterBonus();
    m->UpdateBonus();
    EXPECT_EQ(m->GetBonusStep(), K::BonusIdle);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    std::array<int, 4> shown{};
    for (int s = 0; s < 4; ++s) {
        shown[static_cast<size_t>(s)] = m->GetOutfit(s);
        EXPECT_NE(shown[static_cast<size_t>(s)], T::OutfitNone);
    }
    const int64_t won = KelfiskHandLedger::Worth(shown, 20);
    EXPECT_EQ(m->PendingWin(), won);
    const auto& log = driver.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Dev Mode: Kelfisk outfit bonus triggered: 8 spins"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Dev Mode: Kelfisk bonus paid " + std::to_string(won)), log.end());
}

// Developer outcome 2 through a played spin (Real World, stops 0, 0, 14, 15, 14):
//   row 1  Chess    Chess   Tapewisp Robot  Robot
//   row 2  Console  Console Robot    Logo   Console
//   row 3  Robot    Chess   Logo     Robot  Logo
// The Logos of reels 3, 4 and 5 chime as the reels stop and open the bonus once the trigger has
// shown; lines 1, 18 and 19 pay two Consoles (2 each). The bonus collected with all of outfit 0 is
// paid by its "Bonus Paid:" record with those lines: 6 + 1240.
TEST(VideoSlotKelfiskOutfitsTest, OutcomeTwoOpensTheBonusWhichIsPaidWithItsSpinsLines) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<KelfiskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->QueueStops({0, 0, 14, 15, 14});
    m->ClearOwnSounds();
    const int64_t credits = m->GetCredits();
    m->DoCommand(CommandPlay);
    for (int i = 0; i < 5000 && m->GetScreen() != ScreenBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetScreen(), ScreenBonusGame);
    EXPECT_EQ(m->GetBonusStep(), K::BonusIntro);
    const std::vector<int>& played = m->GetOwnSoundsPlayed();
    EXPECT_EQ(std::vector<int>(played.begin(), played.begin() + 3), (std::vector<int>{17, 18, 19}));
    m->SetOutfits(0, 0, 0, 0);
    m->Recompute();
    m->SetStep(K::BonusCollect);
    m->Release();
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->PendingWin(), 6 + 1240);
    std::vector<std::string> texts;
    for (const WinRecord& w : m->GetWins())
        texts.push_back(w.text);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Line 1 Paid:2", "Line 18 Paid:2", "Line 19 Paid:2", "Bonus Paid:1,240"}));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits - 20 + 6 + 1240);
}
