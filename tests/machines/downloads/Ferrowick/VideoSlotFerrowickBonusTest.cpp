// Ferrowick's two rounds on the can field, played through clicks and frames: the fields as dealt (seeded),
// the Trash Can round's items and empty cans, the Hot Dog round's key, diamond and skunk, the win paid
// with the spin that won it ("... Bonus Paid:" after its lines), the chaining of both rounds of one spin,
// and the field's hit rectangles and jump bands. Money is checked against values worked out by hand from
// the rounds' tables: items MoneyBag 10, GoldBar 9, Ring 7, Wallet 5, Milk 3, Beans 2, WaterBottle 2,
// Banana, Fish, Bone 1; the key 1, 2, 3, 5, 7, 10, 15, 20, 30, 40 for 1..10 hot dogs.
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Ferrowick/FerrowickProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace FerrowickTesting;

namespace {

// Ends a round whose end box shows: its click, then the spin's evaluation counted up.
void CloseEndBox(HeadlessMachineDriver& driver, FerrowickProbe* m) {
    m->ClickNowhere();
    ASSERT_EQ(m->GetBonusState(), F_::BonusIdle);
    ASSERT_TRUE(driver.WaitForIdle());
}

bool IsEmpty(const std::vector<int32_t>& entries) {
    return entries.empty();
}
bool IsFull(const std::vector<int32_t>& entries) {
    return !entries.empty();
}

} // namespace

// --- the fields as dealt ----------------------------------------------------------------------------------

TEST(VideoSlotFerrowickBonusTest, TheTrashCanFieldHoldsFiveEmptyCansAndTenWithOneToThreeItems) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRound(driver, TrashTrigger);
    int counts[4] = {};
    int items[10] = {};
    constexpr int Deals = 300;
    for (int deal = 0; deal < Deals; ++deal) {
        if (deal > 0) m->StartTrashCanBonus();
        EXPECT_EQ(m->GetBonusState(), F_::TrashCanInstructions);
        int empty = 0;
        for (int can = 0; can < T::CanCount; ++can) {
            const std::vector<int32_t>& trash = m->GetCan(can).trash;
            EXPECT_TRUE(m->GetCan(can).hotDogs.empty());
            EXPECT_FALSE(m->GetCan(can).opened);
            EXPECT_LE(trash.size(), 3u);
            ++counts[trash.size()];
            empty += trash.empty();
            for (int32_t item : trash) {
                ASSERT_GE(item, 0);
                ASSERT_LT(item, 10);
                ++items[item];
            }
        }
        EXPECT_EQ(empty, 5);
        for (int row = 0; row < 10; ++row)
            EXPECT_EQ(m->GetKeyText(row),
                      std::to_string(std::array<int, 10>{10, 9, 7, 5, 3, 2, 2, 1, 1, 1}[row]) + ":");
    }
    // 3000 cans with items: one item 3/5, two and three 1/5 each (within 4 standard deviations).
    EXPECT_EQ(counts[0], 5 * Deals);
    EXPECT_NEAR(counts[1], 1800, 4 * 27);
    EXPECT_NEAR(counts[2], 600, 4 * 22);
    EXPECT_NEAR(counts[3], 600, 4 * 22);
    const int drawn = counts[1] + 2 * counts[2] + 3 * counts[3];
    for (int item = 0; item < 10; ++item)
        EXPECT_NEAR(items[item], drawn / 10.0, 4 * 19.0) << item;
}

TEST(VideoSlotFerrowickBonusTest, TheHotDogFieldHoldsOneSkunkOneDiamondAndExactlyTenHotDogs) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRound(driver, HotDogTrigger);
    for (int deal = 0; deal < 2000; ++deal) {
        if (deal > 0) m->StartHotDogBonus();
        EXPECT_EQ(m->GetBonusState(), F_::HotDogInstructions);
        int skunks = 0, diamonds = 0, dogs = 0;
        size_t most = 0;
        for (int can = 0; can < T::CanCount; ++can) {
            const std::vector<int32_t>& entries = m->GetCan(can).hotDogs;
            EXPECT_TRUE(m->GetCan(can).trash.empty());
            most = std::max(most, entries.size());
            for (int32_t e : entries) {
                skunks += e == Skunk;
                diamonds += e == Diamond;
                dogs += e == Dog;
            }
            if (!entries.empty() && entries.front() != Dog) {
                EXPECT_EQ(entries.size(), 1u);
            }
        }
        ASSERT_EQ(skunks, 1);
        ASSERT_EQ(diamonds, 1);
        ASSERT_EQ(dogs, 10);
        // Every reveal has its own pop-up and flying prize, however full the fullest can.
        EXPECT_GE(m->GetPopupCount(), std::max<size_t>(most, 5));
    }
}

// --- the Trash Can round ----------------------------------------------------------------------------------

TEST(VideoSlotFerrowickBonusTest, TwoEmptyCansFirstEndTheTrashCanRoundPayingOneTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRound(driver, TrashTrigger);
    const int64_t credits = m->CreditMeter();
    const std::vector<int> empty = CansWhere(*m, true, IsEmpty);
    ASSERT_EQ(empty.size(), 5u);
    PickCans(driver, m, {empty[0]});
    EXPECT_EQ(m->GetEmptyCansFound(), 1);
    EXPECT_EQ(m->GetBonusState(), F_::TrashCanChoose);
    EXPECT_TRUE(m->GetCan(empty[0]).opened);
    EXPECT_TRUE(m->GetCan(empty[0]).empty);
    PickCans(driver, m, {empty[1]});
    ASSERT_EQ(m->GetBonusState(), F_::TrashCanEndBox);
    EXPECT_EQ(m->BonusTotal(), 20);
    CloseEndBox(driver, m);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().back().text, "Trash Can Bonus Paid:20");
    EXPECT_EQ(m->CreditMeter(), credits + 20);
    EXPECT_TRUE(m->IsBonusJustEnded());
}

// A MoneyBag at 5 credits on 20 lines adds 10 x 100 = 1,000 when its pop-up lands; its reveal gives the
// credits loop 2500 ms. The end box waits 750 ms for a click. The warning shows after the first empty can.
TEST(VideoSlotFerrowickBonusTest, AMoneyBagAddsTenTotalBetsWithATwoAndAHalfSecondCreditsLoop) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRound(driver, TrashTrigger, 5);
    const int64_t credits = m->CreditMeter();
    for (int can = 0; can < T::CanCount; ++can)
        m->SetTrash(can, can < 5 ? std::vector<int32_t>{} : std::vector<int32_t>{9});
    m->SetTrash(7, {0});
    m->ResizeRecords();
    m->ClickNowhere();
    m->ClickCan(7);
    int32_t most = 0;
    for (int i = 0; i < 2000 && m->GetBonusState() != F_::TrashCanChoose; ++i) {
        driver.Frame();
        most = std::max(most, m->GetCreditsLoopRemaining());
    }
    EXPECT_GT(most, 2500 - 20);
    EXPECT_LE(most, 2500);
    EXPECT_EQ(VideoSlotFerrowick::CreditsLoopTimeFor(10), 2500);
    EXPECT_EQ(VideoSlotFerrowick::CreditsLoopTimeFor(9), 2500);
    EXPECT_EQ(VideoSlotFerrowick::CreditsLoopTimeFor(7), 2000);
    EXPECT_EQ(VideoSlotFerrowick::CreditsLoopTimeFor(5), 1500);
    EXPECT_EQ(VideoSlotFerrowick::CreditsLoopTimeFor(3), 1000);
    EXPECT_EQ(VideoSlotFerrowick::CreditsLoopTimeFor(2), 500);
    EXPECT_EQ(VideoSlotFerrowick::CreditsLoopTimeFor(1), 500);
    EXPECT_EQ(m->BonusTotal(), 1000);
    PickCans(driver, m, {0, 8}); // empty, then a Bone: 1 x 100
    EXPECT_EQ(m->GetEmptyCansFound(), 1);
    EXPECT_EQ(m->BonusTotal(), 1100);
    m->ClickCan(1);
    for (int i = 0; i < 2000 && m->GetBonusState() != F_::TrashCanEndBox; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetBonusState(), F_::TrashCanEndBox);
    m->ClickNowhere(); // not yet faded in
    EXPECT_EQ(m->GetBonusState(), F_::TrashCanEndBox);
    FramesUntilRest(driver, m);
    CloseEndBox(driver, m);
    EXPECT_EQ(m->GetWins().back().text, "Trash Can Bonus Paid:1,100");
    EXPECT_EQ(m->CreditMeter(), credits + 1100);
}

TEST(VideoSlotFerrowickBonusTest, TheNextEmptyCanWarningShowsOnceOneEmptyCanIsFound) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = OpenRound(driver, TrashTrigger);
    const std::string warning = VideoSlotFerrowick::BonusImage("NextEmptyCan.png");
    driver.Draw().AddImageFile(warning, 8, 8);
    auto shown = [&]() {
        driver.Frame();
        int n = 0;
        for (const auto& quad : driver.Draw().GetQuads())
            n += quad.textureName == warning;
        return n;
    };
    EXPECT_EQ(shown(), 0);
    const std::vector<int> empty = CansWhere(*m, true, IsEmpty);
    const std::vector<int> full = CansWhere(*m, true, IsFull);
    PickCans(driver, m, {full[0]});
    EXPECT_EQ(shown(), 0);
    PickCans(driver, m, {empty[0]});
    EXPECT_EQ(shown(), 1);
    PickCans(driver, m, {full[1]});
    EXPECT_EQ(shown(), 1);
}

// --- the Hot Dog round -------------------------------------------------------------------------------------

TEST(VideoSlotFerrowickBonusTest, TheSkunkFirstEndsTheHotDogRoundPayingOneTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRound(driver, HotDogTrigger);
    const int64_t credits = m->CreditMeter();
    const int skunk =
        CansWhere(*m, false, [](const std::vector<int32_t>& e) { return !e.empty() && e[0] == Skunk; })[0];
    m->ClickNowhere();
    m->ClickCan(skunk);
    FramesUntilRest(driver, m);
    ASSERT_EQ(m->GetBonusState(), F_::HotDogEndBox);
    EXPECT_EQ(m->BonusTotal(), 20);
    CloseEndBox(driver, m);
    EXPECT_EQ(m->GetWins().back().text, "Hot Dog Bonus Paid:20");
    EXPECT_EQ(m->CreditMeter(), credits + 20);
}

TEST(VideoSlotFerrowickBonusTest, TheDiamondThenThreeHotDogsShowTwoFourSixAndPaySixTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRound(driver, HotDogTrigger);
    const int64_t credits = m->CreditMeter();
    FillHotDogs(m, {{Skunk}, {Diamond}, {Dog}, {Dog}, {Dog}, {Dog}, {Dog, Dog}, {Dog, Dog, Dog, Dog}});
    PickCans(driver, m, {1});
    EXPECT_TRUE(m->IsDiamondFound());
    std::vector<int32_t> shown;
    for (int can : {2, 3, 4}) {
        PickCans(driver, m, {can});
        shown.push_back(m->GetPopup(0).value);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{2, 4, 6}));
    EXPECT_EQ(m->BonusTotal(), 120);
    PickCans(driver, m, {0});
    FramesUntilRest(driver, m);
    CloseEndBox(driver, m);
    EXPECT_EQ(m->CreditMeter(), credits + 120);
}

TEST(VideoSlotFerrowickBonusTest, ThreeHotDogsThenTheDiamondDoubleTheWinAndTheKeyRowByRow) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRound(driver, HotDogTrigger);
    FillHotDogs(m, {{Skunk}, {Diamond}, {Dog, Dog, Dog}, {Dog}, {Dog, Dog, Dog, Dog, Dog, Dog}});
    PickCans(driver, m, {2});
    EXPECT_EQ(m->GetHotDogsFound(), 3);
    EXPECT_EQ(m->BonusTotal(), 60);
    m->ClickCan(1);
    std::vector<int32_t> firstRowsDoubled;
    bool clickedDuringDoubling = false;
    for (int i = 0; i < 5000 && !(m->GetBonusState() == F_::HotDogChoose && !m->IsDoubling()); ++i) {
        driver.Frame();
        if (m->IsDoubling() && m->GetBonusState() == F_::HotDogChoose && !clickedDuringDoubling) {
            m->ClickCan(3); // ignored while the key doubles
            EXPECT_EQ(m->GetBonusState(), F_::HotDogChoose);
            clickedDuringDoubling = true;
        }
    }
    EXPECT_FALSE(m->IsDoubling());
    EXPECT_EQ(m->BonusTotal(), 120);
    std::vector<int32_t> key;
    for (int row = 0; row < 10; ++row)
        key.push_back(m->GetKeyValue(row));
    EXPECT_EQ(key, (std::vector<int32_t>{80, 60, 40, 30, 20, 14, 10, 6, 4, 2}));
    EXPECT_EQ(m->GetKeyText(0), "80:");
    // One more hot dog: 4 found, 5 x 2.
    PickCans(driver, m, {3});
    EXPECT_EQ(m->GetPopup(0).value, 10);
    EXPECT_EQ(m->BonusTotal(), 200);
}

// All ten hot dogs in one can (more than the five pop-ups a field used to hold): the pop-ups show 1, 2, 3,
// 5, 7, 10, 15, 20, 30, 40; then the diamond makes it 80.
TEST(VideoSlotFerrowickBonusTest, AllTenHotDogsInOneCanPayFortyThenEightyAfterTheDiamond) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRound(driver, HotDogTrigger);
    const int64_t credits = m->CreditMeter();
    FillHotDogs(m, {{Skunk}, {Diamond}, std::vector<int32_t>(10, Dog)});
    ASSERT_GE(m->GetPopupCount(), 10u);
    PickCans(driver, m, {2});
    std::vector<int32_t> shown;
    for (int i = 0; i < 10; ++i)
        shown.push_back(m->GetPopup(i).value);
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 5, 7, 10, 15, 20, 30, 40}));
    EXPECT_EQ(m->GetHotDogsFound(), 10);
    EXPECT_EQ(m->BonusTotal(), 800);
    PickCans(driver, m, {1});
    EXPECT_EQ(m->BonusTotal(), 1600);
    PickCans(driver, m, {0});
    FramesUntilRest(driver, m);
    CloseEndBox(driver, m);
    EXPECT_EQ(m->GetWins().back().text, "Hot Dog Bonus Paid:1,600");
    EXPECT_EQ(m->CreditMeter(), credits + 1600);
}

TEST(VideoSlotFerrowickBonusTest, AnEmptyCanNeitherEndsTheHotDogRoundNorCountsAHotDog) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRound(driver, HotDogTrigger);
    FillHotDogs(m, {{Skunk}, {Diamond}, {Dog}});
    PickCans(driver, m, {5, 2});
    EXPECT_EQ(m->GetBonusState(), F_::HotDogChoose);
    EXPECT_TRUE(m->GetCan(5).opened);
    EXPECT_EQ(m->GetHotDogsFound(), 1);
    EXPECT_EQ(m->BonusTotal(), 20);
}

// --- both rounds of one spin -------------------------------------------------------------------------------

// Three Bonus and two HotDogBonus symbols: the Trash Can round (two empty cans: 20), then the Hot Dog round
// after its trigger display (the skunk: 20); the spin's evaluation lists the Hot Dog win, then the Trash Can
// win, and pays both.
TEST(VideoSlotFerrowickBonusTest, BothTriggersPlayTheTrashCanThenTheHotDogAndPayBothWithTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRound(driver, BothTriggers);
    const int64_t credits = m->CreditMeter();
    ASSERT_EQ(m->GetBonusKind(), F_::BonusKindTrashCan);
    const std::vector<int> empty = CansWhere(*m, true, IsEmpty);
    PickCans(driver, m, {empty[0], empty[1]});
    FramesUntilRest(driver, m);
    m->ClickNowhere();
    EXPECT_EQ(m->GetBonusKind(), F_::BonusKindHotDog);
    EXPECT_TRUE(m->IsTrashCanWinPending());
    EXPECT_EQ(m->GetStoredTrashCanWin().text, "Trash Can Bonus Paid:20");
    EXPECT_EQ(m->Phase(), PhaseBonusGameTriggered);
    for (int i = 0; i < 2000 && m->GetBonusState() == F_::BonusIdle; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetBonusState(), F_::HotDogInstructions);
    const int skunk =
        CansWhere(*m, false, [](const std::vector<int32_t>& e) { return !e.empty() && e[0] == Skunk; })[0];
    m->ClickNowhere();
    m->ClickCan(skunk);
    FramesUntilRest(driver, m);
    m->ClickNowhere();
    ASSERT_GE(m->GetWins().size(), 2u);
    const size_t n = m->GetWins().size();
    EXPECT_EQ(m->GetWins()[n - 2].text, "Hot Dog Bonus Paid:20");
    EXPECT_EQ(m->GetWins()[n - 1].text, "Trash Can Bonus Paid:20");
    EXPECT_FALSE(m->IsTrashCanWinPending());
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits + 40);
    // Right after the rounds the same spin never starts another Trash Can round.
    EXPECT_TRUE(m->IsBonusJustEnded());
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->GetBonusKind(), F_::BonusKindHotDog);
}

// --- the field ---------------------------------------------------------------------------------------------

// Where two rectangles overlap (edges included) the lower-indexed unopened can is taken; once it is
// opened the other one is.
TEST(VideoSlotFerrowickBonusTest, OverlappingCansGoToTheLowerIndexedUnopenedCan) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRound(driver, TrashTrigger);
    struct Case {
        float x, y;
        int first, second;
    };
    const std::vector<Case> cases{{700.0f, 542.0f, 2, 9},  {866.0f, 520.0f, 4, 7},  {800.0f, 640.5f, 7, 14},
                                  {779.0f, 660.0f, 9, 14}, {347.0f, 416.0f, 0, -1}, {1024.0f, 714.0f, 10, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(m->FindCanAt(c.x, c.y), c.first) << c.x << "," << c.y;
    for (const Case& c : cases) {
        const_cast<VideoSlotFerrowick::BonusCan&>(m->GetCan(c.first)).opened = true;
        EXPECT_EQ(m->FindCanAt(c.x, c.y), c.second) << c.x << "," << c.y;
        const_cast<VideoSlotFerrowick::BonusCan&>(m->GetCan(c.first)).opened = false;
    }
    EXPECT_EQ(m->FindCanAt(512.0f, 2.0f), -1);
}

TEST(VideoSlotFerrowickBonusTest, JumpDistancesOfExactly222444And666PixelsFallInTheLowerBand) {
    const std::vector<std::pair<float, int>> cases{{0.0f, 0},    {222.0f, 0}, {-222.0f, 0}, {222.5f, 1}, {444.0f, 1},
                                                   {444.25f, 2}, {666.0f, 2}, {666.5f, 3},  {1500.0f, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(VideoSlotFerrowick::JumpBand(c.first), c.second) << c.first;
    EXPECT_FLOAT_EQ(T::JumpSpeeds[0], 0.35f);
    EXPECT_FLOAT_EQ(T::JumpSpeeds[3], 0.55f);
    EXPECT_FLOAT_EQ(T::JumpArcs[1], 0.45f);
}

// --- a whole paid spin --------------------------------------------------------------------------------------

// Real World stops 3 3 3 3 3 at the maximum bet (5 on 20 lines, 100):
//   Bonus HotDogBonus Bonus HotDogBonus Bonus / Tree x 5 / Sign x 5
// line 1 (row 2) Tree x 5: 400 x 5 = 2,000; line 3 (row 3) Sign x 5: 100 x 5 = 500; no Scatter. Both
// triggers: the Trash Can round (two empty cans: 100), then the Hot Dog round (the skunk: 100). The spin
// pays 2,700 for its bet of 100, its wins listed lines first, then the Hot Dog and the Trash Can record.
TEST(VideoSlotFerrowickBonusTest, APaidSpinWithBothTriggersPaysItsLinesAndBothRoundsOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<FerrowickProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    const int64_t credits = m->CreditMeter();
    m->QueueStops({3, 3, 3, 3, 3});
    ASSERT_TRUE(driver.MaxBet());
    for (int i = 0; i < 2000 && m->GetBonusState() == F_::BonusIdle; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetBonusState(), F_::TrashCanInstructions);
    EXPECT_EQ(m->CreditMeter(), credits - 100);
    const std::vector<int> empty = CansWhere(*m, true, IsEmpty);
    PickCans(driver, m, {empty[0], empty[1]});
    FramesUntilRest(driver, m);
    m->ClickNowhere();
    for (int i = 0; i < 2000 && m->GetBonusState() == F_::BonusIdle; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetBonusState(), F_::HotDogInstructions);
    const int skunk =
        CansWhere(*m, false, [](const std::vector<int32_t>& e) { return !e.empty() && e[0] == Skunk; })[0];
    PickCans(driver, m, {skunk});
    FramesUntilRest(driver, m);
    m->ClickNowhere();
    std::vector<std::string> texts;
    for (const WinRecord& win : m->GetWins())
        texts.push_back(win.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Line 1 Paid:2,000", "Line 3 Paid:500", "Hot Dog Bonus Paid:100",
                                               "Trash Can Bonus Paid:100"}));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits - 100 + 2700);
}
