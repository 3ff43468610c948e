// The garage sale and the pawn shop: the budget and prices, the offers in whole hundredths, the
// tiers, the leave rule, hovering and buying, the pawn shop's count-up, the ratings, the dialogue's
// bytes, and the money: the bonus win paid once with the spin that started it (played through,
// left in the middle, or played by the insta-spin), against ledgers worked out by hand; and leaving
// around a spin plays nothing more (the machine has no free spins).
#include "machines/downloads/Ploderin/VideoSlotPloderin.h"

#include "app/PlayerRecord.h"
#include "machines/downloads/Ploderin/PloderinProbe.h"
#include "progress/FeatureStatsRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotPloderinTables;
using namespace LittleEndian;

namespace {

// A window with a run of `run` bonus symbols from reel 1 on the middle row (line 1). With a run of
// three the bottom row starts Book Book on lines 3, 7 and 11: 3 x 2 = 6 per credit bet on a line.
PloderinProbe::Window RunWindow(int run) {
    PloderinProbe::Window w = {{{Hat, Cat, Book, Hat, Cat}, {Cat, Hat, Cat, Book, Book}, {Book, Book, Hat, Cat, Hat}}};
    for (int r = 0; r < run; ++r)
        w[1][static_cast<size_t>(r)] = B;
    return w;
}

void OpenSale(PloderinProbe& m, int bet, int run) {
    m.SetBetAndLines(bet, 25);
    m.SetWindow(RunWindow(run));
    m.EnterBonus();
}

bool ToShopping(HeadlessMachineDriver& driver, PloderinProbe& m) {
    for (int i = 0; i < 1000 && m.GetBonusState() != VideoSlotPloderin::BonusShopping; ++i)
        driver.Frame();
    return m.GetBonusState() == VideoSlotPloderin::BonusShopping;
}

void WaitMs(HeadlessMachineDriver& driver, uint32_t ms) {
    driver.Frame(static_cast<int>(ms / driver.GetOptions().frameMs) + 2);
}

// Clicks through the pawn shop whenever a text is complete or the rating shows, until the bonus ends.
void PlayPawnShop(HeadlessMachineDriver& driver, PloderinProbe& m) {
    for (int i = 0; i < 50000 && m.IsBonusRunning(); ++i) {
        driver.Frame();
        if (m.IsTextComplete() || m.IsFinished()) m.ClickPixel(512.0f, 384.0f);
    }
}

int64_t SumOfWins(const PloderinProbe& m) {
    int64_t total = 0;
    for (const WinRecord& win : m.GetWins())
        total += win.amount;
    return total;
}

const WinRecord* BonusRecord(const PloderinProbe& m) {
    for (const WinRecord& win : m.GetWins())
        if (!win.symbols.empty() && win.symbols[0] == B) return &win;
    return nullptr;
}

} // namespace

// A run of three at 2 per line: a budget of 560; every price is 2 x a value of its item's range.
TEST(VideoSlotPloderinBonusTest, BudgetsByRunAndPricesTimesTheBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    const struct {
        int bet, run;
        int64_t budget;
    } cases[] = {{2, 3, 560}, {2, 4, 900}, {2, 5, 1300}, {1, 3, 280}, {5, 5, 3250}};
    for (const auto& c : cases) {
        OpenSale(*m, c.bet, c.run);
        EXPECT_EQ(m->GetBudget(), c.budget);
        EXPECT_EQ(m->GetRemainingBudget(), c.budget);
        EXPECT_EQ(m->GetBonusState(), VideoSlotPloderin::BonusDoorClosing);
        for (int i = 0; i < T::ItemCount; ++i) {
            ASSERT_EQ(m->GetPrice(i) % c.bet, 0);
            EXPECT_GE(m->GetPrice(i) / c.bet, T::Items[i].lowestPrice) << i;
            EXPECT_LE(m->GetPrice(i) / c.bet, T::Items[i].highestPrice) << i;
        }
    }
}

// The offer is price x m truncated, worked in whole hundredths: 90 at 0.7 is 63 (binary floating
// point makes 62.999...). Every offer the sale rolls is exact.
TEST(VideoSlotPloderinBonusTest, OffersAreExactInWholeHundredths) {
    const struct {
        int64_t price;
        int32_t hundredths;
        int64_t offer;
    } cases[] = {{90, 70, 63}, {10, 10, 1}, {9, 30, 2}, {33, 125, 41}, {15, 110, 16}, {1745, 1000, 17450}, {7, 20, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(T::OfferFor(c.price, c.hundredths), c.offer) << c.price << " x " << c.hundredths;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    const std::set<int32_t> table(std::begin(T::MultiplierHundredths), std::end(T::MultiplierHundredths));
    for (int round = 0; round < 30; ++round) {
        OpenSale(*m, 1 + round % 5, 3);
        for (int i = 0; i < T::ItemCount; ++i) {
            const int64_t product = m->GetPrice(i) * m->GetMultiplier(i);
            EXPECT_EQ(table.count(m->GetMultiplier(i)), 1u);
            EXPECT_LE(m->GetOffer(i) * 100, product);
            EXPECT_GT((m->GetOffer(i) + 1) * 100, product);
        }
    }
}

TEST(VideoSlotPloderinBonusTest, TiersOfTheMultipliers) {
    const struct {
        int32_t hundredths, tier;
    } cases[] = {{10, 0},  {40, 0},  {50, 1},  {80, 1},  {90, 2},  {110, 2},
                 {125, 3}, {175, 3}, {200, 4}, {500, 4}, {600, 5}, {1000, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(T::TierOf(c.hundredths), c.tier) << c.hundredths;
}

TEST(VideoSlotPloderinBonusTest, TheDoorAndMetersLeadToTheShopping) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    OpenSale(*m, 1, 3);
    WaitMs(driver, 1000);
    EXPECT_EQ(m->GetBonusState(), VideoSlotPloderin::BonusDoorClosing);
    WaitMs(driver, 400);
    EXPECT_EQ(m->GetBonusState(), VideoSlotPloderin::BonusDoorOpening);
    WaitMs(driver, 1400);
    EXPECT_EQ(m->GetBonusState(), VideoSlotPloderin::BonusMetersSliding);
    WaitMs(driver, 600);
    EXPECT_EQ(m->GetBonusState(), VideoSlotPloderin::BonusShopping);
}

// The leave area does nothing while more than half the budget remains and fewer than seven items are
// bought; at half it leaves, and with seven items it always leaves.
TEST(VideoSlotPloderinBonusTest, LeaveOnlyAtHalfTheBudgetOrSevenItems) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    OpenSale(*m, 2, 3); // budget 560, half 280
    ASSERT_TRUE(ToShopping(driver, *m));
    m->SetItem(3, 200, 100);
    m->SetItem(9, 80, 50);
    m->SetItem(5, 30, 10);
    m->ClickLeave();
    EXPECT_EQ(m->GetBonusState(), VideoSlotPloderin::BonusShopping);
    m->ClickItem(3);
    m->ClickItem(9); // 280 left: exactly half
    EXPECT_EQ(m->GetRemainingBudget(), 280);
    m->ClickLeave();
    EXPECT_EQ(m->GetBonusState(), VideoSlotPloderin::BonusPawnShop);
    EXPECT_EQ(m->GetProceeds(), 280);

    OpenSale(*m, 2, 3);
    ASSERT_TRUE(ToShopping(driver, *m));
    for (int i = 0; i < T::ItemCount; ++i)
        m->SetItem(i, 10, 5);
    m->ClickItem(0);
    m->ClickItem(1);
    m->ClickLeave(); // 540 left
    EXPECT_EQ(m->GetBonusState(), VideoSlotPloderin::BonusShopping);
    for (int i = 2; i < 9; ++i)
        m->ClickItem(i);
    EXPECT_EQ(m->GetPurchaseCount(), 7) << "an eighth item cannot be bought";
    EXPECT_EQ(m->GetRemainingBudget(), 490);
    m->ClickLeave();
    EXPECT_EQ(m->GetBonusState(), VideoSlotPloderin::BonusPawnShop);
    EXPECT_EQ(m->GetProceeds(), 490);
}

// Too dear: not hovered, cannot be bought, its price in red. Bought: not again, and it stays lit.
TEST(VideoSlotPloderinBonusTest, HoveringAndBuying) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    OpenSale(*m, 1, 3); // budget 280
    ASSERT_TRUE(ToShopping(driver, *m));
    m->SetItem(3, 300, 10);
    m->SetItem(12, 40, 10);
    const auto centre = [](int item) { return T::ItemRects[item]; };
    m->PointAt(centre(3).x + 5, centre(3).y + 5);
    driver.Frame();
    EXPECT_EQ(m->GetHoveredItem(), -1);
    EXPECT_EQ(m->GetPriceTextColourName(), "red");
    EXPECT_EQ(m->GetShownPrice(), 300);
    m->ClickItem(3);
    EXPECT_EQ(m->GetPurchaseCount(), 0);
    m->PointAt(centre(12).x + 5, centre(12).y + 5);
    driver.Frame();
    EXPECT_EQ(m->GetHoveredItem(), 12);
    EXPECT_EQ(m->GetPriceTextColourName(), "black");
    EXPECT_EQ(m->GetShownPrice(), 40);
    m->ClickItem(12);
    m->ClickItem(12);
    EXPECT_EQ(m->GetPurchaseCount(), 1);
    EXPECT_EQ(m->GetRemainingBudget(), 240);
    EXPECT_EQ(m->GetListEntry(0), 12);
    EXPECT_EQ(m->GetListEntry(1), -1);
    driver.Frame();
    EXPECT_EQ(m->GetHoveredItem(), -1) << "a bought item is not hovered";
    EXPECT_EQ(m->GetPriceTextColourName(), "");
    m->PointAt(1000.0f, 700.0f);
    driver.Frame();
    EXPECT_EQ(m->GetHoveredItem(), -1);
}

// Leaving with 100 unspent starts the proceeds at 100; an offer of 517 counts one step of 50, tens
// down to 47, fives down to 17, then ones, each step after more than 180 ms.
TEST(VideoSlotPloderinBonusTest, UnspentMoneyAndTheCountOf517) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    OpenSale(*m, 2, 3); // budget 560
    ASSERT_TRUE(ToShopping(driver, *m));
    m->SetItem(3, 460, 517);
    m->ClickItem(3);
    m->ClickLeave();
    ASSERT_EQ(m->GetBonusState(), VideoSlotPloderin::BonusPawnShop);
    EXPECT_EQ(m->GetProceeds(), 100);
    EXPECT_TRUE(m->IsGreetingShown());
    m->ClickPixel(512, 384); // the greeting is not complete yet
    EXPECT_TRUE(m->IsGreetingShown());
    WaitMs(driver, 2000);
    ASSERT_TRUE(m->IsTextComplete());
    m->ClickPixel(512, 384);
    ASSERT_TRUE(m->IsAppraising());
    EXPECT_EQ(m->GetAmountToCount(), 517);
    std::vector<int64_t> expected = {467};
    for (int64_t a = 457; a >= 47; a -= 10)
        expected.push_back(a);
    for (int64_t a : {42, 37, 32, 27, 22, 17})
        expected.push_back(a);
    for (int64_t a = 16; a >= 0; --a)
        expected.push_back(a);
    std::vector<int64_t> seen;
    uint32_t lastStepFrame = 0;
    for (uint32_t frame = 0; frame < 20000 && m->GetAmountToCount() > 0; ++frame) {
        const int64_t before = m->GetAmountToCount();
        driver.Frame();
        if (m->GetAmountToCount() != before) {
            seen.push_back(m->GetAmountToCount());
            EXPECT_EQ(m->GetProceeds() + m->GetAmountToCount(), 617);
            if (seen.size() > 1) {
                EXPECT_GT((frame - lastStepFrame) * 16u, 180u);
            }
            lastStepFrame = frame;
        }
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(m->GetProceeds(), 617);
}

TEST(VideoSlotPloderinBonusTest, AClickDuringTheCountAddsTheRestAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    OpenSale(*m, 2, 3);
    ASSERT_TRUE(ToShopping(driver, *m));
    m->SetItem(3, 460, 517);
    m->ClickItem(3);
    m->ClickLeave();
    WaitMs(driver, 2000);
    m->ClickPixel(512, 384);
    WaitMs(driver, 200);
    EXPECT_EQ(m->GetAmountToCount(), 467);
    m->ClickPixel(512, 384);
    EXPECT_EQ(m->GetAmountToCount(), 0);
    EXPECT_EQ(m->GetProceeds(), 617);
    EXPECT_FALSE(m->IsTextComplete());
    WaitMs(driver, 520);
    EXPECT_TRUE(m->IsTextComplete());
}

// After the last item the prompt is "Looks like that's everything..." and the rating follows a
// second later: exactly 5 x the budget rates 3, 2.5 x rates 2, exactly the budget 1, less 0.
TEST(VideoSlotPloderinBonusTest, TheLastPromptAndTheRatings) {
    const struct {
        int64_t offer; // with 280 of the 560 unspent
        int32_t rating;
    } cases[] = {{2520, 3}, {2519, 2}, {1120, 2}, {1119, 1}, {280, 1}, {279, 0}};
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        OpenSale(*m, 2, 3);
        ASSERT_TRUE(ToShopping(driver, *m));
        m->SetItem(3, 280, c.offer);
        m->ClickItem(3);
        m->ClickLeave();
        WaitMs(driver, 2000);
        m->ClickPixel(512, 384);
        m->ClickPixel(512, 384); // the rest of the count at once
        WaitMs(driver, 520);
        ASSERT_TRUE(m->IsTextComplete());
        m->ClickPixel(512, 384);
        ASSERT_TRUE(m->IsPromptShown());
        EXPECT_EQ(m->GetPromptIndex(), 6);
        EXPECT_EQ(m->SpeechText(), "Looks like that's everything...");
        WaitMs(driver, 900);
        EXPECT_FALSE(m->IsFinished());
        WaitMs(driver, 200);
        ASSERT_TRUE(m->IsFinished());
        EXPECT_EQ(m->GetRating(), c.rating);
        EXPECT_EQ(m->SpeechText(), T::Ratings[c.rating]);
        m->ClickPixel(512, 384); // too soon after the rating: nothing
        EXPECT_TRUE(m->IsBonusRunning());
        WaitMs(driver, 800);
        m->ClickPixel(512, 384);
        EXPECT_FALSE(m->IsBonusRunning());
        EXPECT_EQ(m->GetBonusState(), VideoSlotPloderin::BonusPawnShop);
    }
}

// The prompts between items are one of the first six.
TEST(VideoSlotPloderinBonusTest, PromptsBetweenItems) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    OpenSale(*m, 2, 3);
    ASSERT_TRUE(ToShopping(driver, *m));
    m->SetItem(3, 200, 10);
    m->SetItem(9, 100, 20);
    m->ClickItem(3);
    m->ClickItem(9);
    m->ClickLeave();
    WaitMs(driver, 2000);
    m->ClickPixel(512, 384);
    m->ClickPixel(512, 384);
    WaitMs(driver, 520);
    m->ClickPixel(512, 384);
    ASSERT_TRUE(m->IsPromptShown());
    EXPECT_GE(m->GetPromptIndex(), 0);
    EXPECT_LT(m->GetPromptIndex(), 6);
    WaitMs(driver, 1100);
    EXPECT_TRUE(m->IsAppraising());
    EXPECT_EQ(m->GetListPosition(), 1);
    EXPECT_EQ(m->GetAmountToCount() + m->GetProceeds(), 260 + 10 + 20);
}

// The dealer's lines as Windows-1252 bytes: tier 0 holds the right single quotation mark 0x92.
TEST(VideoSlotPloderinBonusTest, TheDialogueBytes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    OpenSale(*m, 1, 3);
    m->SetItem(8, 1200, 120, 0);
    m->SetItem(2, 100, 2000, 5);
    m->SetItem(14, 40, 36, 2);
    EXPECT_EQ(
        m->AppraisalText(8),
        "Hmm, I see you brought in a piece of Brindel Art today. I have some terrible news, you got ripped off! "
        "That isn't worth much at all. It\x92s too bad you say you paid 1,200 for it, because I can only give you "
        "120 for that. Sorry.");
    EXPECT_NE(m->AppraisalText(8).find('\x92'), std::string::npos);
    EXPECT_EQ(
        m->AppraisalText(2),
        "Sweet mother of mercy!!! You found a real treasure there! That Cat Bobble Head you gave 100 for is worth "
        "a fortune, but I must have it. It's your lucky day, because I'm giving you 2,000 for that. Thank you!");
    EXPECT_EQ(m->AppraisalText(14), "Hmm, that's a set of Skis isn't it? You say you spent 40 on it? I don't really "
                                    "need one of those, I have a couple in the back, but I'll give you 36 for it "
                                    "anyway.");
    for (int tier = 1; tier < 6; ++tier)
        for (int part = 0; part < 4; ++part)
            EXPECT_EQ(std::string(T::TierLines[tier][part]).find('\x92'), std::string::npos);
    EXPECT_STREQ(T::Greeting, "Hey there. Ah, got some stuff you want to pawn, eh? Well, let's see what you've got!");
}

// --- money ---------------------------------------------------------------------------------------------------

namespace {

// Developer outcome 2 (key 1, then B): rows 6 6 6 6 6 / 9 9 9 9 9 / 0 0 0 0 0, whose lines pay 758
// per credit bet on a line (worked by hand in VideoSlotPloderinTest), and five bonus symbols on line 1.
constexpr int64_t OutcomeTwoPerCredit = 758;

bool SpinIntoSale(HeadlessMachineDriver& driver, PloderinProbe& m) {
    if (!driver.ReleaseKey(OIS::KC_1) || !driver.ReleaseKey(OIS::KC_B)) return false;
    for (int i = 0; i < 3000 && !(m.GetPhase() == PhaseBonusGame && m.IsBonusRunning()); ++i)
        driver.Frame();
    return m.GetPhase() == PhaseBonusGame && m.IsBonusRunning();
}

} // namespace

// Played through: two items bought (prices 1,000 and 500 of the 650 x bet budget, offers 3,000 and
// 7), the win is what is left plus the offers, paid once with the spin's lines, recorded once.
TEST(VideoSlotPloderinBonusTest, APlayedBonusIsPaidOnceWithItsSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t credits = m->CreditMeter();
    ASSERT_TRUE(SpinIntoSale(driver, *m));
    const int64_t bet = m->GetBetPerLine();
    const int64_t lines = m->GetLinesPlayed();
    ASSERT_GE(bet, 1);
    EXPECT_EQ(m->GetBudget(), 650 * bet);
    ASSERT_TRUE(ToShopping(driver, *m));
    m->SetItem(3, 400 * bet, 3000, 5);
    m->SetItem(9, 100 * bet, 7, 0);
    m->ClickItem(3);
    m->ClickItem(9);
    m->ClickLeave();
    ASSERT_EQ(m->GetBonusState(), VideoSlotPloderin::BonusPawnShop);
    const int64_t bonus = 150 * bet + 3000 + 7;
    PlayPawnShop(driver, *m);
    ASSERT_FALSE(m->IsBonusRunning());
    EXPECT_EQ(m->GetProceeds(), bonus);
    const WinRecord* record = BonusRecord(*m);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->kind, WinKindPayline);
    EXPECT_EQ(record->line, 0);
    EXPECT_EQ(record->count, 5);
    EXPECT_EQ(record->amount, bonus);
    EXPECT_EQ(record->text, "Bonus Paid:" + FormatMoney(bonus, MoneyFormatUnitsNoSymbol));
    EXPECT_EQ(SumOfWins(*m), OutcomeTwoPerCredit * bet + bonus);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits - bet * lines + OutcomeTwoPerCredit * bet + bonus);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 112u);
    EXPECT_EQ(Get32(session, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(session, 96)), bonus);
    EXPECT_EQ(static_cast<int64_t>(Get64(session, 104)), bonus);
    // The next spin does not pay the bonus again.
    m->SetForcedOutcome(4);
    const int64_t before = m->CreditMeter();
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), before - bet * lines);
    EXPECT_EQ(Get32(m->SessionBytes(), 88), 1u);
}

// Leaving in the middle of the sale or of the pawn shop (during the count, the greeting, a prompt, or
// with the rating shown before the last click) plays the bonus on as the insta-spin plays it and pays
// it once, with the spin's lines, before the cash-out: while the sale is on, affordable items are
// bought for the player until seven are bought or none is affordable (every item not bought set to
// 100 a line with an offer of 300, so whichever are drawn, the ledger is the same); once the player
// has left the sale, what the bonus stands at (the unspent budget plus every bought item's offer).
TEST(VideoSlotPloderinBonusTest, LeavingInTheMiddlePlaysTheBonusOnAndPaysItOnce) {
    for (int where = 0; where < 6; ++where) {
        SCOPED_TRACE(where);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<PloderinProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t startCents = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        ASSERT_TRUE(SpinIntoSale(driver, *m));
        const int64_t bet = m->GetBetPerLine();
        const int64_t lines = m->GetLinesPlayed();
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        // The items not bought yet: 100 a line each, offered 300.
        auto sameForTheRest = [&](std::initializer_list<int> bought) {
            for (int item = 0; item < 19; ++item)
                if (std::find(bought.begin(), bought.end(), item) == bought.end()) m->SetItem(item, 100 * bet, 300);
        };
        sameForTheRest({});
        // Six items of 100 a line bought for the player out of 650: 50 a line left and six offers.
        int64_t bonus = 50 * bet + 6 * 300;
        if (where >= 1) {
            ASSERT_TRUE(ToShopping(driver, *m));
            m->SetItem(3, 400 * bet, 900, 5);
            m->ClickItem(3);
            sameForTheRest({3});
            // 250 a line left: two more items bought for the player.
            bonus = 50 * bet + 900 + 2 * 300;
        }
        if (where >= 2) {
            m->SetItem(9, 100 * bet, 600, 5);
            m->ClickItem(9);
            m->ClickLeave();
            ASSERT_TRUE(m->IsGreetingShown());
            bonus = 150 * bet + 900 + 600;
        }
        if (where == 2) {
            WaitMs(driver, 2000);
            m->ClickPixel(512, 384);
            WaitMs(driver, 400); // two steps of the first offer counted
            ASSERT_TRUE(m->IsAppraising());
            ASSERT_GT(m->GetAmountToCount(), 0);
        }
        if (where >= 4) {
            WaitMs(driver, 2000);
            m->ClickPixel(512, 384);
            m->ClickPixel(512, 384); // the rest of the first offer at once
            WaitMs(driver, 520);
            m->ClickPixel(512, 384);
            ASSERT_TRUE(m->IsPromptShown()); // before the second item
        }
        if (where == 5) {
            WaitMs(driver, 1100);
            m->ClickPixel(512, 384);
            WaitMs(driver, 520);
            m->ClickPixel(512, 384);
            WaitMs(driver, 1100);
            ASSERT_TRUE(m->IsFinished()); // the rating shows; the last click not yet made
            EXPECT_EQ(m->GetProceeds(), bonus);
        }
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), startCents + (OutcomeTwoPerCredit * bet + bonus - bet * lines) * cents);
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(114, driver.PlayerId(), record.data(), 112, false), 112);
        EXPECT_EQ(Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), bonus);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), bonus);
    }
}

// The insta-spin plays the sale itself: random affordable items until seven are bought or none is
// affordable; the win is what is left plus the offers, paid and recorded once like a played bonus.
TEST(VideoSlotPloderinBonusTest, TheInstaSpinPlaysTheSaleItselfAndPaysTheSame) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        m->SetInstant(true);
        OpenSale(*m, 2, 3 + round % 3);
        m->SetInstant(false);
        EXPECT_FALSE(m->IsBonusRunning());
        int64_t ledger = m->GetRemainingBudget();
        int64_t spent = 0;
        for (int k = 0; k < m->GetPurchaseCount(); ++k) {
            ledger += m->GetOffer(m->GetListEntry(k));
            spent += m->GetPrice(m->GetListEntry(k));
        }
        EXPECT_EQ(spent + m->GetRemainingBudget(), m->GetBudget());
        if (m->GetPurchaseCount() < 7)
            for (int i = 0; i < T::ItemCount; ++i) {
                bool bought = false;
                for (int k = 0; k < m->GetPurchaseCount(); ++k)
                    bought = bought || m->GetListEntry(k) == i;
                EXPECT_TRUE(bought || m->GetPrice(i) > m->GetRemainingBudget()) << "item " << i << " was affordable";
            }
        const WinRecord* record = BonusRecord(*m);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->amount, ledger);
        EXPECT_EQ(Get32(m->SessionBytes(), 88), static_cast<uint32_t>(round + 1));
        ASSERT_TRUE(driver.WaitForIdle());
    }
}

// The insta-spin switched on in the middle of the sale shops for the player. Every item at 100 with
// an offer of 150 and a budget of 560 (a run of three at 2 per line): five are bought (500), none
// more is affordable (60 left), so the bonus is 60 + 5 x 150 = 810, paid once with the window's
// lines (6 per credit at 2: 12) and recorded once.
TEST(VideoSlotPloderinBonusTest, TheInstaSpinInTheMiddleShopsAndPaysAHandWorkedLedger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.WaitForIdle());
    const int64_t credits = m->CreditMeter();
    OpenSale(*m, 2, 3);
    ASSERT_EQ(m->GetBudget(), 560);
    for (int i = 0; i < T::ItemCount; ++i)
        m->SetItem(i, 100, 150);
    m->SetInstant(true);
    driver.Frame();
    m->SetInstant(false);
    ASSERT_FALSE(m->IsBonusRunning());
    EXPECT_EQ(m->GetPurchaseCount(), 5);
    EXPECT_EQ(m->GetRemainingBudget(), 60);
    const WinRecord* record = BonusRecord(*m);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->amount, 810);
    EXPECT_EQ(SumOfWins(*m), 810 + 12);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits + 810 + 12);
    EXPECT_EQ(Get32(m->SessionBytes(), 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(m->SessionBytes(), 104)), 810);
    driver.Frame(10);
    EXPECT_EQ(m->CreditMeter(), credits + 810 + 12) << "paid once";
}

// The sale is won with its trigger: leaving while the trigger shows (as it starts, half-way, just
// before the sale opens) opens the sale and leaves it with nothing bought, so the whole budget
// (650 a credit bet on a line for the run of five) is paid with the spin's lines (758), once, and the
// round is recorded once.
TEST(VideoSlotPloderinBonusTest, LeavingWhileTheTriggerShowsPlaysTheSaleOnce) {
    for (uint32_t waitMs : {0u, 1500u, 2900u}) {
        SCOPED_TRACE(waitMs);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<PloderinProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t startCents = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
        ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
        for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGameTriggered; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
        if (waitMs > 0) WaitMs(driver, waitMs);
        ASSERT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
        ASSERT_FALSE(m->IsBonusRunning());
        const int64_t bet = m->GetBetPerLine();
        const int64_t lines = m->GetLinesPlayed();
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        driver.Leave();
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(114, driver.PlayerId(), record.data(), 112, false), 112);
        // The sale opens and is played at once as the insta-spin plays it: the budget of 650 a line
        // left unspent or spent on items offered 0.1 to 10 times their price.
        const int64_t bonus = static_cast<int64_t>(Get64(record, 104));
        EXPECT_GE(bonus, 65 * bet);
        EXPECT_LE(bonus, 6500 * bet);
        EXPECT_EQ(driver.RealBalanceOnDisk(), startCents + (OutcomeTwoPerCredit * bet + bonus - bet * lines) * cents);
        EXPECT_EQ(Get32(record, 0), 1u);                                                     // one spin bet
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), OutcomeTwoPerCredit * bet + bonus); // credits won
        EXPECT_EQ(Get32(record, 88), 1u);                                                    // one round
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), bonus);
    }
}

// --- leaving plays no spin at once -------------------------------------------------------------------------

namespace {

// Row-1 stops of the Real World strips and their pays typed from the pay chart at 5 a line:
//   Fans          rows 2 2 2 2 2 / 5 0 9 3 0 / 7 3 1 2 2: five fans on line 2, 150 x 5 = 750.
//   SaleOfFive    outcome 2's rows 6 6 6 6 6 / 9 9 9 9 9 / 0 0 0 0 0: 758 x 5 = 3,790 on its lines,
//                 and five bonus symbols on line 1: a sale of 650 x 5 = 3,250.
const std::array<int, 5> Fans = {26, 29, 53, 33, 18};
const std::array<int, 5> SaleOfFive = {2, 2, 2, 2, 2};

struct PloderinLeaveCase {
    const char* name;
    std::array<int, 5> stops;
    std::function<bool(const PloderinProbe&)> when; // leave at the first frame this holds
    int64_t won;                                    // the spin's lines (and the least its sale pays)
    uint32_t rounds;                                // sales in the record
};

void PrintTo(const PloderinLeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class PloderinLeaveTest : public ::testing::TestWithParam<PloderinLeaveCase> {};

} // namespace

// The machine has no free spins: leaving at any point of a spin starts no spin at once, and pays
// the spin (and the sale it has won) once, at 5 a line on 25 lines.
TEST_P(PloderinLeaveTest, LeavingPlaysNoSpinAtOnceAndPaysTheSpinOnce) {
    const PloderinLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t startCents = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    int spinsPrepared = 0;
    m->keptSpinsPrepared = &spinsPrepared;
    m->QueueStops(c.stops);
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_EQ(m->GetBetPerLine(), 5);
    ASSERT_EQ(m->GetLinesPlayed(), 25);
    for (int i = 0; i < 3000 && !c.when(*m); ++i)
        driver.Frame();
    ASSERT_TRUE(c.when(*m));
    driver.Leave();
    EXPECT_EQ(spinsPrepared, 1) << "no spin started on leaving";
    std::vector<uint8_t> record(112, 0);
    ASSERT_EQ(driver.Stats().ReadStats(114, driver.PlayerId(), record.data(), 112, false), 112);
    // A sale won is played at once as the insta-spin plays it: what it pays is in its block, at
    // least a tenth of its budget of 3,250 and at most ten times it.
    const int64_t sale = static_cast<int64_t>(Get64(record, 104));
    if (c.rounds > 0) {
        EXPECT_GE(sale, 325);
        EXPECT_LE(sale, 32500);
    } else {
        EXPECT_EQ(sale, 0);
    }
    EXPECT_EQ(driver.RealBalanceOnDisk(), startCents + (c.won + sale - 125) * cents);
    EXPECT_EQ(Get32(record, 0), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), c.won + sale);
    EXPECT_EQ(Get32(record, 88), c.rounds);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PloderinLeaveTest,
    ::testing::Values(PloderinLeaveCase{"with the reels turning", Fans,
                                        [](const PloderinProbe& m) { return m.GetPhase() == PhaseSpinning; }, 750, 0},
                      PloderinLeaveCase{
                          "with the win counting up", Fans,
                          [](const PloderinProbe& m) { return m.GetPhase() == PhaseShowingWin && m.PendingWin() > 0; },
                          750, 0},
                      PloderinLeaveCase{"with the reels turning on the sale", SaleOfFive,
                                        [](const PloderinProbe& m) { return m.GetPhase() == PhaseSpinning; },
                                        3790, 1},
                      PloderinLeaveCase{"while the sale's trigger shows", SaleOfFive,
                                        [](const PloderinProbe& m) { return m.GetPhase() == PhaseBonusGameTriggered; },
                                        3790, 1}),
    CaseNameOf<PloderinLeaveCase>);
