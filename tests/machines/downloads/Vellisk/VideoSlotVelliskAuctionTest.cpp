// The two bonus games: the lot's draws in their order from a seeded generator, the auctioneer played
// by its clicks (bids never twice in a row from one bidder, one pass a bonus, the multiplier's reveal,
// the win of multiplier x price, the count-up completed by a click) and the seller played by its picks
// (offers sold in picking order, the running win the offers' sum, the count-up adding the sum times
// the multiplier less one), and the "Bonus Paid:" record added when the spin is evaluated.
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Vellisk/VelliskProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

using namespace VelliskTesting;


namespace {

struct LotDraws {
    int crowdWait = 0;
    std::array<int, 10> ids{}, values{}, raises{}, multipliers{};
    std::array<int, 5> fidgetWaits{};
};

// The lot worked apart from the code: the crowd's first wait, each slot's value, raises and
// multiplier (weights 60, 50, 45, 40, 30, 20, 10, 5, 3, 1 of 264), the 100 swaps, the auctioneer's
// spare draw (or the seller's pick-three line, 1 or 2), then the five bidders' first fidget waits.
LotDraws DrawLot(uint32_t seed, bool seller, int bet) {
    std::mt19937 rng(seed);
    LotDraws d;
    d.crowdWait = seller ? static_cast<int>(rng() % 3u + 1u) * 250 : static_cast<int>(rng() % 5u + 2u) * 500;
    const uint32_t thresholds[9] = {60, 110, 155, 195, 225, 245, 255, 260, 263};
    for (int i = 0; i < 10; ++i) {
        d.ids[static_cast<size_t>(i)] = i;
        d.values[static_cast<size_t>(i)] = static_cast<int>(seller ? rng() % 11u + 5u : rng() % 99u + 7u) * bet;
        d.raises[static_cast<size_t>(i)] = static_cast<int>(rng() % 9u + 2u);
        const uint32_t r = rng() % 264u;
        int m = 10;
        for (int k = 8; k >= 0; --k)
            if (r < thresholds[k]) m = k + 1;
        d.multipliers[static_cast<size_t>(i)] = m;
    }
    for (int i = 0; i < 100; ++i) {
        const size_t a = rng() % 10u, b = rng() % 10u;
        std::swap(d.ids[a], d.ids[b]);
        std::swap(d.raises[a], d.raises[b]);
        std::swap(d.values[a], d.values[b]);
        const size_t c = rng() % 10u, e = rng() % 10u;
        std::swap(d.multipliers[c], d.multipliers[e]);
    }
    rng(); // the auctioneer's spare draw; the seller's line "pick three items" 1 or 2
    for (int& w : d.fidgetWaits)
        w = static_cast<int>(rng() % 3001u + 2000u);
    return d;
}

// Opens the bonus of `kind` at `bet` on 25 lines on a window that pays nothing, from `seed`.
VelliskProbe* OpenBonus(HeadlessMachineDriver& driver, int kind, int bet, uint32_t seed) {
    auto* m = driver.Start<VelliskProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(bet, 25);
    m->SetWindow(BonusRow(kind == V::KindSeller ? T::SymbolSeller : T::SymbolAuctioneer));
    EXPECT_TRUE(m->BonusTriggers());
    SeedRandom(seed);
    m->EnterBonus();
    return m;
}

// Who bid each new bid on the item while the bonus is stepped to `stage`.
struct BidLog {
    std::vector<int> bidders;
    std::vector<int> bids;
};

bool StepLoggingBids(VelliskProbe& m, int stage, int item, BidLog& log) {
    for (int i = 0; i < 20000 && m.GetFeatureStage() != stage && m.IsBonusRunning(); ++i) {
        m.Age(4000);
        m.UpdateBonus();
        if (m.GetItemBid(item) != 0 && (log.bids.empty() || m.GetItemBid(item) != log.bids.back())) {
            log.bids.push_back(m.GetItemBid(item));
            log.bidders.push_back(m.GetBiddingBidder());
        }
    }
    return m.GetFeatureStage() == stage;
}

} // namespace

TEST(VelliskAuctionTest, TheLotIsDrawnInItsOrderForBothKinds) {
    for (int kind : {V::KindAuctioneer, V::KindSeller})
        for (uint32_t seed : {5u, 1234u}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " seed " + std::to_string(seed));
            HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
            VelliskProbe* m = OpenBonus(driver, kind, 3, seed);
            const LotDraws d = DrawLot(seed, kind == V::KindSeller, 3);
            EXPECT_EQ(m->GetFeatureStage(), kind == V::KindSeller ? V::SellerPick : V::AuctionPickItem);
            for (int i = 0; i < 10; ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(m->GetItemId(i), d.ids[static_cast<size_t>(i)]);
                EXPECT_EQ(m->GetItemValue(i), d.values[static_cast<size_t>(i)]);
                EXPECT_EQ(m->GetItemRaises(i), d.raises[static_cast<size_t>(i)]);
                EXPECT_EQ(m->GetItemMultiplier(i), d.multipliers[static_cast<size_t>(i)]);
                EXPECT_FALSE(m->IsItemTaken(i));
                EXPECT_EQ(m->GetItemBid(i), 0);
            }
            for (int b = 0; b < 5; ++b)
                EXPECT_EQ(m->GetBidder(b).fidgetWait, d.fidgetWaits[static_cast<size_t>(b)]) << b;
            EXPECT_EQ(m->BonusTotal(), 0);
            if (kind == V::KindAuctioneer) {
                EXPECT_EQ(m->GetVoicesOpened().back(), "VelliskSelectItem.ogg");
            }
        }
}

// The auctioneer at 2 credits a line: the first item is passed after its calls, the second (the next
// on the table) is bought. Each item gets its opening bid and then its raises, never two in a row from
// one bidder, each an odd 1 to 39 line bets over the price; the Next-item button does nothing the
// second time; the multiplier counts up from 1 to the slot's; the win is multiplier x price, paid by
// the spin's "Bonus Paid:" record when the end screen is clicked.
TEST(VelliskAuctionTest, TheAuctioneerPlayedByItsClicksPaysMultiplierTimesPrice) {
    for (uint32_t seed : {11u, 222u, 3333u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        VelliskProbe* m = OpenBonus(driver, V::KindAuctioneer, 2, seed);
        m->PointAtRect(T::AuctioneerSlotRects[0]);
        m->UpdateBonus();
        EXPECT_EQ(m->GetHoveredItem(), 0);
        m->Release();
        ASSERT_EQ(m->GetSelectedItem(), 0);
        EXPECT_TRUE(m->IsItemTaken(0));
        EXPECT_EQ(m->GetLastVoice(), V::VoiceFirstItemUp);
        m->PointAtRect(T::BeginRect);
        m->Release(); // not yet: the voices run first
        EXPECT_EQ(m->GetFeatureStage(), V::AuctionVoices);
        ASSERT_TRUE(StepBonusTo(*m, V::AuctionWaitBegin));
        m->Release();
        BidLog first;
        ASSERT_TRUE(StepLoggingBids(*m, V::AuctionChoice, 0, first));
        EXPECT_EQ(first.bids.size(), static_cast<size_t>(1 + m->GetItemRaises(0)));
        EXPECT_EQ(first.bids.front(), m->GetItemValue(0));
        EXPECT_EQ(m->GetCurrentPrice(), first.bids.back());
        // Pass once.
        m->PointAtRect(T::NextItemRect);
        m->Release();
        EXPECT_EQ(m->GetFeatureStage(), V::AuctionPassing);
        EXPECT_FALSE(m->MayPass());
        ASSERT_TRUE(StepBonusTo(*m, V::AuctionPickItem));
        EXPECT_EQ(m->GetCurrentPrice(), 0);
        m->PointAtRect(T::AuctioneerSlotRects[0]);
        m->Release();
        EXPECT_EQ(m->GetFeatureStage(), V::AuctionPickItem) << "the passed item stays taken";
        m->PointAtRect(T::AuctioneerSlotRects[3]);
        m->Release();
        ASSERT_EQ(m->GetSelectedItem(), 3);
        EXPECT_EQ(m->GetLastVoice(), V::VoiceNextItemUp);
        ASSERT_TRUE(StepBonusTo(*m, V::AuctionWaitBegin));
        m->PointAtRect(T::BeginRect);
        m->Release();
        BidLog second;
        ASSERT_TRUE(StepLoggingBids(*m, V::AuctionChoice, 3, second));
        for (const BidLog* log : {&first, &second}) {
            for (size_t k = 1; k < log->bidders.size(); ++k) {
                EXPECT_NE(log->bidders[k], log->bidders[k - 1]) << "bid " << k;
                const int raise = (log->bids[k] - log->bids[k - 1]) / 2;
                EXPECT_EQ(log->bids[k] - log->bids[k - 1], raise * 2);
                EXPECT_EQ(raise % 2, 1) << "an odd number of line bets";
                EXPECT_GE(raise, 1);
                EXPECT_LE(raise, 39);
            }
        }
        m->PointAtRect(T::NextItemRect);
        m->Release();
        EXPECT_EQ(m->GetFeatureStage(), V::AuctionChoice) << "one pass a bonus";
        const int price = m->GetCurrentPrice();
        const int multiplier = m->GetItemMultiplier(3);
        m->PointAtRect(T::AcceptRect);
        m->Release();
        EXPECT_EQ(m->GetLastVoice(), V::VoiceSold);
        ASSERT_TRUE(StepBonusTo(*m, V::AuctionMultiplier));
        EXPECT_EQ(m->GetMultiplierShown(), 1);
        int gavels = 0;
        for (int i = 0; i < 100 && m->GetFeatureStage() == V::AuctionMultiplier; ++i) {
            m->ClearOwnSounds();
            m->Age(4000);
            m->UpdateBonus();
            for (int s : m->GetOwnSoundsPlayed())
                gavels += s == V::SampleGavel1;
        }
        EXPECT_EQ(gavels, multiplier - 1) << "one gavel a step";
        EXPECT_EQ(m->GetMultiplierShown(), multiplier);
        ASSERT_TRUE(StepBonusTo(*m, V::AuctionCountUp));
        EXPECT_EQ(m->GetRemainingToCount(), multiplier * price);
        m->Release(); // completes the count-up at once
        EXPECT_EQ(m->GetRemainingToCount(), 0);
        EXPECT_EQ(m->BonusTotal(), multiplier * price);
        EXPECT_EQ(m->GetFeatureStage(), V::AuctionCountUp) << "the end waits for a further click";
        ASSERT_TRUE(StepBonusTo(*m, V::BonusEnd));
        m->Release();
        EXPECT_EQ(m->GetFeatureStage(), V::StageNone);
        EXPECT_EQ(m->GetScreen(), ScreenReels);
        EXPECT_EQ(m->PendingWin(), multiplier * price);
        ASSERT_FALSE(m->GetWins().empty());
        const WinRecord& w = m->GetWins().back();
        EXPECT_EQ(w.text, "Bonus Paid:" + FormatMoney(multiplier * price, MoneyFormatUnitsNoSymbol));
        EXPECT_EQ(w.kind, WinKindPayline);
        EXPECT_EQ(w.line, 0);
        EXPECT_EQ(w.count, 3);
        EXPECT_EQ(w.symbols, (std::vector<int32_t>{T::SymbolBonus, T::SymbolAuctioneer}));
    }
}

TEST(VelliskAuctionTest, AMultiplierOfOneIsShownAtOnceWithTheMultiplierSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    VelliskProbe* m = OpenBonus(driver, V::KindAuctioneer, 1, 99u);
    m->SetItemMultiplier(2, 1);
    m->PointAtRect(T::AuctioneerSlotRects[2]);
    m->Release();
    ASSERT_TRUE(StepBonusTo(*m, V::AuctionWaitBegin));
    m->PointAtRect(T::BeginRect);
    m->Release();
    ASSERT_TRUE(StepBonusTo(*m, V::AuctionChoice));
    m->PointAtRect(T::AcceptRect);
    m->Release();
    m->ClearOwnSounds();
    ASSERT_TRUE(StepBonusTo(*m, V::AuctionMultiplier));
    ASSERT_FALSE(m->GetOwnSoundsPlayed().empty());
    EXPECT_EQ(m->GetOwnSoundsPlayed().back(), V::SampleMultiplier);
    m->ClearOwnSounds();
    m->Age(4000);
    m->UpdateBonus();
    EXPECT_EQ(m->GetFeatureStage(), V::AuctionPriceShown);
    EXPECT_EQ(m->GetOwnSoundsPlayed(), std::vector<int>{V::SampleMultiplier});
    EXPECT_EQ(m->GetMultiplierShown(), 1);
}

// Points inside the Begin, Accept and Next rectangles that miss the table's slots.
TEST(VelliskAuctionTest, ButtonsOutsideTheirStagesDoNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    VelliskProbe* m = OpenBonus(driver, V::KindAuctioneer, 1, 7u);
    const float begin[2] = {0.12f, 0.82f}, accept[2] = {0.15f, 0.40f}, next[2] = {0.80f, 0.40f};
    auto clickAt = [&](const float (&p)[2]) {
        SetMousePosition(p[0], p[1]);
        m->Release();
    };
    for (const auto* p : {&begin, &accept, &next})
        clickAt(*p);
    EXPECT_EQ(m->GetFeatureStage(), V::AuctionPickItem);
    EXPECT_EQ(m->GetSelectedItem(), -1);
    m->PointAtRect(T::AuctioneerSlotRects[1]);
    m->Release();
    ASSERT_TRUE(StepBonusTo(*m, V::AuctionWaitBegin));
    clickAt(accept);
    clickAt(next);
    EXPECT_EQ(m->GetFeatureStage(), V::AuctionWaitBegin);
    clickAt(begin);
    EXPECT_EQ(m->GetFeatureStage(), V::AuctionVoices);
    ASSERT_TRUE(StepBonusTo(*m, V::AuctionChoice));
    clickAt(begin);
    EXPECT_EQ(m->GetFeatureStage(), V::AuctionChoice);
    EXPECT_TRUE(m->MayPass());
}

// The seller at 3 credits a line: slots 5, 2 and 7 picked in that order (a second click on one is
// refused); each is opened at its value and bid up by its raises of 1 to 20 line bets; while the
// offers come in the running win is their sum; the count-up adds the sum times the multiplier of slot
// 0 less one.
TEST(VelliskAuctionTest, TheSellerSellsInPickingOrderAndMultipliesTheSum) {
    for (uint32_t seed : {21u, 4321u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        VelliskProbe* m = OpenBonus(driver, V::KindSeller, 3, seed);
        for (int slot : {5, 2, 2, 7}) {
            m->PointAtRect(T::SellerSlotRects[slot]);
            m->Release();
        }
        ASSERT_EQ(m->GetSellerPickCount(), 3);
        EXPECT_EQ(m->GetSellerPick(0), 5);
        EXPECT_EQ(m->GetSellerPick(1), 2);
        EXPECT_EQ(m->GetSellerPick(2), 7);
        EXPECT_EQ(m->GetFeatureStage(), V::SellerAnnounce);
        std::array<int, 3> soldAt{};
        int offer = 0;
        for (int i = 0; i < 20000 && m->GetFeatureStage() != V::SellerMultiplier; ++i) {
            m->Age(4000);
            m->UpdateBonus();
            EXPECT_EQ(m->BonusTotal(), m->GetSellerOffer(0) + m->GetSellerOffer(1) + m->GetSellerOffer(2));
            while (offer < m->GetCurrentOffer() && offer < 3) {
                soldAt[static_cast<size_t>(offer)] = i;
                ++offer;
            }
        }
        ASSERT_EQ(m->GetFeatureStage(), V::SellerMultiplier);
        EXPECT_LT(soldAt[0], soldAt[1]);
        EXPECT_LT(soldAt[1], soldAt[2]);
        int sum = 0;
        for (int k = 0; k < 3; ++k) {
            const int slot = m->GetSellerPick(k);
            const int raises = m->GetItemRaises(slot);
            const int over = m->GetSellerOffer(k) - m->GetItemValue(slot);
            EXPECT_EQ(over % 3, 0);
            EXPECT_GE(over, raises * 3) << "offer " << k;
            EXPECT_LE(over, raises * 20 * 3) << "offer " << k;
            sum += m->GetSellerOffer(k);
        }
        EXPECT_EQ(m->BonusTotal(), sum);
        const int multiplier = m->GetItemMultiplier(0);
        EXPECT_EQ(m->GetFinalTarget(), multiplier - 1);
        ASSERT_TRUE(StepBonusTo(*m, V::SellerCountUp));
        EXPECT_EQ(m->GetFinalValue(), multiplier - 1);
        EXPECT_EQ(m->GetRemainingToCount(), sum * (multiplier - 1));
        ASSERT_TRUE(StepBonusTo(*m, V::BonusEnd));
        EXPECT_EQ(m->BonusTotal(), sum * multiplier);
        m->Release();
        EXPECT_EQ(m->PendingWin(), sum * multiplier);
        ASSERT_FALSE(m->GetWins().empty());
        EXPECT_EQ(m->GetWins().back().symbols, (std::vector<int32_t>{T::SymbolBonus, T::SymbolSeller}));
        EXPECT_EQ(m->GetWins().back().text, "Bonus Paid:" + FormatMoney(sum * multiplier, MoneyFormatUnitsNoSymbol));
    }
}

TEST(VelliskAuctionTest, ASellerMultiplierOfOneIsReadyOnceTheFirstPaddleIsDown) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    VelliskProbe* m = OpenBonus(driver, V::KindSeller, 1, 8u);
    m->SetItemMultiplier(0, 1);
    for (int slot : {0, 1, 2}) {
        m->PointAtRect(T::SellerSlotRects[slot]);
        m->Release();
    }
    ASSERT_TRUE(StepBonusTo(*m, V::SellerMultiplier));
    const int bidder = m->GetBiddingBidder();
    EXPECT_EQ(m->GetBidder(bidder).bid, 0);
    EXPECT_EQ(m->GetBidder(bidder).action, V::BidderRaiseMultiplier);
    EXPECT_EQ(m->GetLastVoice(), V::VoiceReplaySold);
    for (int i = 0; i < 200 && m->GetBidder(bidder).action != V::BidderIdle; ++i) {
        EXPECT_FALSE(m->IsFinalReady());
        m->Age(4000);
        m->UpdateBonus();
    }
    EXPECT_EQ(m->GetFinalValue(), 0);
    m->Age(4000);
    m->UpdateBonus();
    EXPECT_TRUE(m->IsFinalReady());
    EXPECT_EQ(m->GetBiddingBidder(), bidder) << "no further paddle";
    const int64_t sum = m->BonusTotal();
    ASSERT_TRUE(StepBonusTo(*m, V::SellerCountUp));
    EXPECT_EQ(m->GetRemainingToCount(), 0);
    ASSERT_TRUE(StepBonusTo(*m, V::BonusEnd));
    EXPECT_EQ(m->BonusTotal(), sum);
}
