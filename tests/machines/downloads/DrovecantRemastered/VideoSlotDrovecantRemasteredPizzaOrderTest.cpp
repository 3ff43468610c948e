// The pizza-order bonus of VideoSlotDrovecantRemastered, seeded: the order and the shuffled multipliers in
// their draw order, the intro's lost clicks, the crust and topping picks (re-clicks, replacements, a new
// crust, fresh pieces), the count group by group, the order's check doubling the award, the collect click
// paying it with the spin, the sounds of the count and the check, the hover and the blink, and the
// developer's insta-spin playing it itself.
#include "machines/downloads/DrovecantRemastered/VideoSlotDrovecantRemastered.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/DrovecantRemastered/DrovecantRemasteredProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

using namespace DrovecantRemasteredTesting;

// The order and the multipliers are the seed's draws in order: four for the order, then 100 rounds of a
// pair swapped in the crusts and in each topping group.
TEST(VideoSlotDrovecantRemasteredPizzaTest, TheOrderAndTheMultipliersAreTheSeedsDrawsInOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    for (uint32_t seed : {1u, 77u, 2024u}) {
        SCOPED_TRACE(seed);
        ASSERT_TRUE(OpenPizza(*m, 1, seed));
        const HandPizzaDraws hand = HandPizzaStart(seed);
        for (int g = 0; g < 4; ++g) {
            EXPECT_EQ(m->GetOrder(g), hand.order[static_cast<size_t>(g)]) << "group " << g;
            EXPECT_EQ(m->GetPick(g), -1);
        }
        for (int item = 0; item < 14; ++item)
            EXPECT_EQ(m->GetMultiplier(item), hand.multipliers[static_cast<size_t>(item)]) << "item " << item;
        EXPECT_EQ(m->BonusTotal(), 0);
        m->PlayBonusAtOnce();
    }
}

// 2, 4, 4, 4 with all four picks matching at total bet 15: 14 x 15 x 16 = 3,360; all 1 and none matching:
// 4 x 15 = 60; all 1 and all matching: a matching pick may carry 1, 4 x 15 x 16 = 960. The win grows as
// the groups are counted and jumps to the doubled total only at the end of the check; it is paid with the
// spin as "Bonus Paid:".
TEST(VideoSlotDrovecantRemasteredPizzaTest, TheAwardIsTheMultipliersTimesTheTotalBetDoubledPerMatch) {
    struct AwardCase {
        const char* name;
        std::array<int32_t, 4> multipliers;
        bool matching;
        std::array<int64_t, 4> counted; // the win after each group's count
        int64_t prize;
    };
    for (const AwardCase& c : {AwardCase{"2 4 4 4 matching", {2, 4, 4, 4}, true, {30, 90, 150, 210}, 3360},
                               AwardCase{"all 1, none matching", {1, 1, 1, 1}, false, {15, 30, 45, 60}, 60},
                               AwardCase{"all 1, all matching", {1, 1, 1, 1}, true, {15, 30, 45, 60}, 960}}) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<DrovecantRemasteredProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("50"));
        ASSERT_TRUE(OpenPizza(*m, 1, 9));
        std::array<int, 4> picks{};
        for (int g = 0; g < 4; ++g) {
            const int first = V::FirstItemOfGroup(g);
            const int ordered = m->GetOrder(g);
            picks[static_cast<size_t>(g)] = c.matching ? ordered : (ordered == first ? first + 1 : first);
            m->SetMultiplier(picks[static_cast<size_t>(g)], c.multipliers[static_cast<size_t>(g)]);
        }
        ASSERT_TRUE(ToToppings(*m, picks[0]));
        for (int g = 1; g < 4; ++g)
            m->ClickItem(picks[static_cast<size_t>(g)]);
        m->ClickDone();
        ASSERT_EQ(m->GetBonusState(), VD::PizzaBonusRevealMultipliers);
        for (int g = 0; g < 4; ++g) {
            m->Step(1490);
            EXPECT_FALSE(m->IsGroupRevealed(g));
            m->Step(20);
            EXPECT_TRUE(m->IsGroupRevealed(g));
            EXPECT_EQ(m->BonusTotal(), c.counted[static_cast<size_t>(g)]) << "group " << g;
        }
        ASSERT_TRUE(m->RunUntil(VD::PizzaBonusCheckOrder));
        EXPECT_EQ(m->BonusTotal(), c.counted[3]) << "not doubled while the check runs";
        ASSERT_TRUE(m->RunUntil(VD::PizzaBonusCollect));
        EXPECT_EQ(m->BonusTotal(), c.prize);
        const int64_t credits = m->CreditMeter();
        m->ClickNowhere();
        ASSERT_TRUE(driver.WaitForIdle());
        bool paid = false;
        for (const WinRecord& win : m->GetWins())
            paid = paid ||
                   win.text == "Bonus Paid:" + FormatMoney(static_cast<int32_t>(c.prize), MoneyFormatUnitsNoSymbol);
        EXPECT_TRUE(paid);
        EXPECT_EQ(m->CreditMeter(), credits + c.prize) << "the trigger window pays nothing else";
    }
}

// Every bonus pays 4 to 224 total bets: the picks' multipliers times the total bet, doubled per match.
TEST(VideoSlotDrovecantRemasteredPizzaTest, EveryBonusPaysFourTo224TotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        ASSERT_TRUE(OpenPizza(*m, 2, seed)); // total bet 30
        const HandPizzaDraws hand = HandPizzaStart(seed);
        // The picks made as the insta-spin makes them: the first item of each group.
        const int picks[4] = {0, 2, 6, 10};
        int64_t sum = 0;
        int matches = 0;
        for (int g = 0; g < 4; ++g) {
            sum += hand.multipliers[static_cast<size_t>(picks[g])];
            matches += hand.order[static_cast<size_t>(g)] == picks[g];
        }
        m->PlayBonusAtOnce();
        EXPECT_EQ(m->BonusTotal(), sum * 30 * (int64_t{1} << matches)) << "seed " << seed;
        EXPECT_GE(m->BonusTotal(), 4 * 30);
        EXPECT_LE(m->BonusTotal(), 224 * 30);
    }
}

// A click in the intro before 648 ms is lost; at 648 ms it opens the menu.
TEST(VideoSlotDrovecantRemasteredPizzaTest, AnIntroClickBefore648MsIsLost) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(OpenPizza(*m, 1, 3));
    m->Step(647);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), VD::PizzaBonusIntro);
    m->Step(1);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), VD::PizzaBonusShowMenu);
    // The menu waits for its slides; a click on a topping or nowhere picks nothing.
    m->ClickItem(V::ItemThinCrust);
    EXPECT_EQ(m->GetPick(0), -1);
    ASSERT_TRUE(m->RunUntil(VD::PizzaBonusChooseCrust));
    m->ClickItem(V::ItemPepperoni);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusState(), VD::PizzaBonusChooseCrust);
    m->ClickItem(V::ItemThinCrust);
    EXPECT_EQ(m->GetBonusState(), VD::PizzaBonusCrustDrop);
    EXPECT_EQ(m->GetPick(0), V::ItemThinCrust);
}

// While toppings are picked: a re-click does nothing; another item of the group replaces the pick and lays
// 20 fresh pieces; the crust can change; Done waits for all four picks.
TEST(VideoSlotDrovecantRemasteredPizzaTest, PicksReplaceWithinAGroupAndRecliksDoNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(OpenPizza(*m, 1, 11));
    ASSERT_TRUE(ToToppings(*m, V::ItemThickCrust));
    m->ClickItem(V::ItemHam);
    EXPECT_EQ(m->GetPick(1), V::ItemHam);
    ASSERT_EQ(m->GetFirstToppingPieces().size(), 20u);
    const std::vector<VD::ToppingPiece> ham = m->GetFirstToppingPieces();
    // The same item again: nothing changes, no draw is made.
    SeedRandom(500);
    std::mt19937 twister(500);
    m->ClickItem(V::ItemHam);
    EXPECT_EQ(RandomUInt32(), static_cast<uint32_t>(twister()));
    EXPECT_EQ(m->GetFirstToppingPieces().size(), 20u);
    EXPECT_EQ(m->GetFirstToppingPieces()[0].x, ham[0].x);
    // Another of the group: replaced, 20 fresh pieces of it, every one inside the pizza.
    m->ClickItem(V::ItemAnchovy);
    EXPECT_EQ(m->GetPick(1), V::ItemAnchovy);
    ASSERT_EQ(m->GetFirstToppingPieces().size(), 20u);
    for (const VD::ToppingPiece& piece : m->GetFirstToppingPieces()) {
        EXPECT_EQ(piece.item, V::ItemAnchovy);
        EXPECT_LE(piece.variant, 1);
        const double dx = piece.x - 559.0 / 1024.0, dy = piece.y - 295.5 / 768.0;
        EXPECT_LT(dx * dx + dy * dy, 0.034878481 + 1e-6);
    }
    // Done before all four picks: nothing.
    m->ClickDone();
    EXPECT_EQ(m->GetBonusState(), VD::PizzaBonusChooseToppings);
    m->ClickItem(V::ItemOlive);
    EXPECT_EQ(m->GetSecondToppingPieces().size(), 20u);
    m->ClickItem(V::ItemParmesan);
    // The crust changes while toppings are picked.
    m->ClickItem(V::ItemThinCrust);
    EXPECT_EQ(m->GetPick(0), V::ItemThinCrust);
    EXPECT_EQ((std::vector<int>{m->GetPick(0), m->GetPick(1), m->GetPick(2), m->GetPick(3)}),
              (std::vector<int>{V::ItemThinCrust, V::ItemAnchovy, V::ItemOlive, V::ItemParmesan}));
    m->ClickDone();
    EXPECT_EQ(m->GetBonusState(), VD::PizzaBonusRevealMultipliers);
}

// Under the developer's insta-spin the bonus plays itself on its first frame (the first item of each
// group), records the round and is paid with the spin.
TEST(VideoSlotDrovecantRemasteredPizzaTest, UnderInstaSpinTheBonusPlaysItself) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    ASSERT_TRUE(OpenPizza(*m, 1, 21));
    m->SetAllMultipliers(1);
    m->SetOrder(0, 1);
    m->SetOrder(1, 2); // the first topping matches
    m->SetOrder(2, 7);
    m->SetOrder(3, 11);
    const int64_t credits = m->CreditMeter();
    m->SetInstant(true);
    m->UpdateBonusGameScreen();
    EXPECT_EQ(m->GetBonusState(), VD::PizzaBonusIdle);
    m->SetInstant(false);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits + 120) << "4 x 15, one match";
    // One round of 120 in the session's block at 88.
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 112u);
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 104), 120u);
}

// The sounds of the count and the check: Done sounds the crust's multiplier, each group counted the
// next pick's; the check sounds correct or incorrect for the crust, then each topping 1,750 ms apart,
// the typing looping under it.
TEST(VideoSlotDrovecantRemasteredPizzaTest, TheCountAndTheCheckSoundEachPick) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(OpenPizza(*m, 1, 13));
    m->SetOrder(0, V::ItemThinCrust);
    m->SetOrder(1, V::ItemHam);
    m->SetOrder(2, V::ItemPepper);
    m->SetOrder(3, V::ItemSauce);
    // Thin (2, matching), sausage (4, not), pepper (1, matching), pesto (3, not).
    const int picks[4] = {V::ItemThinCrust, V::ItemSausage, V::ItemPepper, V::ItemPesto};
    const int32_t multipliers[4] = {2, 4, 1, 3};
    for (int g = 0; g < 4; ++g)
        m->SetMultiplier(picks[g], multipliers[g]);
    ASSERT_TRUE(ToToppings(*m, picks[0]));
    for (int g = 1; g < 4; ++g)
        m->ClickItem(picks[g]);
    m->ClearOwnSounds();
    m->ClickDone();
    ASSERT_TRUE(m->RunUntil(VD::PizzaBonusCollect, 60000));
    std::vector<int> counted, checked;
    for (int sample : m->GetOwnSoundsPlayed()) {
        if (sample >= VD::SampleMultFirst && sample < VD::SampleMultFirst + 4)
            counted.push_back(sample - VD::SampleMultFirst + 1);
        if (sample == VD::SampleCorrect || sample == VD::SampleIncorrect || sample == VD::SampleTyping)
            checked.push_back(sample);
    }
    EXPECT_EQ(counted, (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(checked, (std::vector<int>{VD::SampleCorrect, VD::SampleTyping, VD::SampleIncorrect, VD::SampleCorrect,
                                         VD::SampleIncorrect}));
    // (2 + 4 + 1 + 3) x 15, doubled twice.
    EXPECT_EQ(m->BonusTotal(), 600);
    EXPECT_EQ((std::vector<int32_t>{m->GetAwardLine(0), m->GetAwardLine(1), m->GetAwardLine(2), m->GetAwardLine(3)}),
              (std::vector<int32_t>{300, 300, 600, 600}));
}

// The hovered item while toppings are picked: picked items are skipped, a move onto another item sounds
// once, a move off sounds nothing; the choose-one prompt blinks every 750 ms.
TEST(VideoSlotDrovecantRemasteredPizzaTest, HoverSkipsThePicksAndSoundsOnceAnItem) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DrovecantRemasteredProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(OpenPizza(*m, 1, 19));
    ASSERT_TRUE(ToToppings(*m, V::ItemThickCrust));
    m->ClickItem(V::ItemHam);
    m->ClearOwnSounds();
    auto centre = [](int item, int axis) {
        const float(&r)[4] = V::MenuItemRects[item];
        return axis == 0 ? r[0] + r[2] / 2 : r[1] + r[3] / 2;
    };
    auto hover = [&](int item) { m->Step(10, centre(item, 0), centre(item, 1)); };
    hover(V::ItemHam);
    EXPECT_EQ(m->GetHoveredItem(), -1) << "a picked item is not hovered";
    hover(V::ItemOlive);
    EXPECT_EQ(m->GetHoveredItem(), V::ItemOlive);
    hover(V::ItemOlive);
    m->Step(10); // off every item
    EXPECT_EQ(m->GetHoveredItem(), -1);
    hover(V::ItemThinCrust);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<int>{VD::SampleMouseOver, VD::SampleMouseOver}));
    // From a toggle, the prompt holds for 750 ms and toggles on the frame after.
    const bool before = m->IsBlinkOn();
    for (int ms = 0; ms < 800 && m->IsBlinkOn() == before; ms += 10)
        m->Step(10);
    ASSERT_NE(m->IsBlinkOn(), before);
    m->Step(750);
    EXPECT_NE(m->IsBlinkOn(), before);
    m->Step(1);
    EXPECT_EQ(m->IsBlinkOn(), before);
}
