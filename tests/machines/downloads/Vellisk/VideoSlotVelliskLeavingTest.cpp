// Leaving the Vellisk features at each of their steps, against a ledger worked apart from the code:
// what was decided is paid (a price reached times the slot's multiplier, the offers' sum times slot 0's
// multiplier, the award's prize times the total bet); what was not is played at once by the rules (the
// first free item put up, its opening bid and its raises of an odd 1 to 39 line bets, or the seller's
// 1 to 20). The win reaches the balance once, with the spin that won it, and a bonus is recorded once
// in its kind's block; the award in neither.
//   Real World, 2 credits on 25 lines (total bet 50), the reels showing the trigger and nothing that pays.
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Vellisk/VelliskProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace VelliskTesting;

namespace {

constexpr int Bet = 2;
constexpr int KindAward = 2;

struct LeaveCase {
    const char* name;
    int kind; // V::KindAuctioneer, V::KindSeller or KindAward
    // Puts the machine (its feature open unless the case leaves while the trigger shows) in the step
    // to leave at.
    std::function<void(VelliskProbe&)> setUp;
    // What leaving must pay when it is decided before leaving; -1 when the rest is drawn at once.
    std::function<int64_t(VelliskProbe&)> decided;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

void Click(VelliskProbe& m, const float (&rect)[4]) {
    m.PointAtRect(rect);
    m.Release();
}

// The auctioneer with slot 2 put up and bid on, stepped to `stage`.
void AuctionTo(VelliskProbe& m, int stage) {
    m.EnterBonus();
    Click(m, T::AuctioneerSlotRects[2]);
    StepBonusTo(m, V::AuctionWaitBegin);
    Click(m, T::BeginRect);
    if (stage == V::AuctionBidding) {
        StepBonusTo(m, V::AuctionBidding);
        for (int i = 0; i < 25; ++i) {
            m.Age(4000);
            m.UpdateBonus();
        }
        return;
    }
    StepBonusTo(m, V::AuctionChoice);
    if (stage == V::AuctionChoice) return;
    Click(m, T::AcceptRect);
    StepBonusTo(m, stage == V::AuctionCountUp ? V::AuctionCountUp : stage);
    for (int i = 0; stage == V::AuctionCountUp && i < 5; ++i) {
        m.Age(4000);
        m.UpdateBonus();
    }
}

int64_t AuctionDecided(VelliskProbe& m) {
    return static_cast<int64_t>(m.GetItemMultiplier(2)) * m.GetCurrentPrice();
}

void SellerPicks(VelliskProbe& m, std::initializer_list<int> slots) {
    m.EnterBonus();
    for (int slot : slots)
        Click(m, T::SellerSlotRects[slot]);
}

void AwardOpen(VelliskProbe& m) {
    m.EnterAward();
}

int64_t AwardDecided(VelliskProbe& m) {
    return static_cast<int64_t>(m.GetScatterPrize()) * 25 * Bet;
}

class VelliskLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(VelliskLeavingTest, PaysWhatTheFeatureHoldsOnceAndRecordsTheRound) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelliskProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(Bet, 25);
    if (c.kind == KindAward) {
        m->SetWindow(Scatters({0, 2, 4}));
        ASSERT_TRUE(m->AwardTriggers());
    } else {
        m->SetWindow(BonusRow(c.kind == V::KindSeller ? T::SymbolSeller : T::SymbolAuctioneer));
        ASSERT_TRUE(m->BonusTriggers());
    }
    c.setUp(*m);
    const int64_t decided = c.decided ? c.decided(*m) : -1;
    // What the machine holds as leaving ends (it is deleted then).
    struct Left {
        int64_t credits = -1;
        bool running = true;
        int selected = -1;
        std::vector<int> multipliers, values, raises, picks, offers;
        int64_t award = 0;
    } left;
    m->onDestroy = [&left](const VelliskProbe& p) {
        left.credits = p.GetCredits();
        left.running = p.IsBonusRunning() || p.IsAwardRunning();
        left.selected = p.GetSelectedItem();
        for (int i = 0; i < 10; ++i) {
            left.multipliers.push_back(p.GetItemMultiplier(i));
            left.values.push_back(p.GetItemValue(i));
            left.raises.push_back(p.GetItemRaises(i));
        }
        for (int k = 0; k < 3; ++k) {
            left.picks.push_back(p.GetSellerPick(k));
            left.offers.push_back(p.GetSellerOffer(k));
        }
        left.award = static_cast<int64_t>(p.GetScatterPrize()) * 25 * Bet;
    };
    driver.Leave();

    EXPECT_EQ(left.credits, 0);
    const int64_t paid = (driver.RealBalanceOnDisk() - balance) / cents;
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + paid * cents);
    EXPECT_FALSE(left.running);
    if (decided >= 0) {
        EXPECT_EQ(paid, decided) << "what was decided";
    } else if (c.kind == V::KindAuctioneer) {
        // The slot put up: the one picked, else the first free one on the table.
        const size_t slot = static_cast<size_t>(left.selected);
        ASSERT_GE(left.selected, 0);
        const int64_t price = paid / left.multipliers[slot];
        EXPECT_EQ(price * left.multipliers[slot], paid);
        const int64_t raised = (price - left.values[slot]) / Bet;
        const int raises = left.raises[slot];
        EXPECT_EQ(raised * Bet, price - left.values[slot]);
        EXPECT_EQ(raised % 2, raises % 2) << "a sum of " << raises << " odd raises";
        EXPECT_GE(raised, raises);
        EXPECT_LE(raised, 39 * raises);
    } else if (c.kind == V::KindSeller) {
        int64_t sum = 0;
        for (size_t k = 0; k < 3; ++k) {
            ASSERT_GE(left.picks[k], 0);
            const size_t slot = static_cast<size_t>(left.picks[k]);
            const int64_t over = left.offers[k] - left.values[slot];
            EXPECT_EQ(over % Bet, 0);
            EXPECT_GE(over, left.raises[slot] * Bet) << "offer " << k;
            EXPECT_LE(over, 20 * left.raises[slot] * Bet) << "offer " << k;
            sum += left.offers[k];
        }
        EXPECT_EQ(paid, sum * left.multipliers[0]);
    } else {
        EXPECT_EQ(paid, left.award);
        EXPECT_GE(paid, 2 * 50);
        EXPECT_LE(paid, 11 * 50);
    }
    EXPECT_GT(paid, 0);
    std::vector<uint8_t> record(V::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(V::GameId, driver.PlayerId(), record.data(), V::StatsRecordSize, false),
              V::StatsRecordSize);
    const size_t block = c.kind == V::KindSeller ? 112 : 88;
    const size_t other = c.kind == V::KindSeller ? 88 : 112;
    EXPECT_EQ(LittleEndian::Get32(record, block), c.kind == KindAward ? 0u : 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, block + 16)), c.kind == KindAward ? 0 : paid);
    EXPECT_EQ(LittleEndian::Get32(record, other), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, VelliskLeavingTest,
    ::testing::Values(
        LeaveCase{"auctioneer trigger shown", V::KindAuctioneer,
                  [](VelliskProbe& m) { m.SetPhase(PhaseBonusGameTriggered); }, nullptr},
        LeaveCase{"auctioneer picking", V::KindAuctioneer, [](VelliskProbe& m) { m.EnterBonus(); }, nullptr},
        LeaveCase{"auctioneer voices", V::KindAuctioneer,
                  [](VelliskProbe& m) {
                      m.EnterBonus();
                      Click(m, T::AuctioneerSlotRects[4]);
                  },
                  nullptr},
        LeaveCase{"auctioneer passing", V::KindAuctioneer,
                  [](VelliskProbe& m) {
                      AuctionTo(m, V::AuctionChoice);
                      Click(m, T::NextItemRect);
                  },
                  nullptr},
        LeaveCase{"auctioneer bidding", V::KindAuctioneer, [](VelliskProbe& m) { AuctionTo(m, V::AuctionBidding); },
                  nullptr},
        LeaveCase{"auctioneer choice", V::KindAuctioneer, [](VelliskProbe& m) { AuctionTo(m, V::AuctionChoice); },
                  AuctionDecided},
        LeaveCase{"auctioneer multiplier", V::KindAuctioneer,
                  [](VelliskProbe& m) { AuctionTo(m, V::AuctionMultiplier); }, AuctionDecided},
        LeaveCase{"auctioneer count-up", V::KindAuctioneer, [](VelliskProbe& m) { AuctionTo(m, V::AuctionCountUp); },
                  AuctionDecided},
        LeaveCase{"auctioneer end screen", V::KindAuctioneer, [](VelliskProbe& m) { AuctionTo(m, V::BonusEnd); },
                  AuctionDecided},
        LeaveCase{"seller trigger shown", V::KindSeller, [](VelliskProbe& m) { m.SetPhase(PhaseBonusGameTriggered); },
                  nullptr},
        LeaveCase{"seller one picked", V::KindSeller, [](VelliskProbe& m) { SellerPicks(m, {3}); }, nullptr},
        LeaveCase{"seller bidding", V::KindSeller,
                  [](VelliskProbe& m) {
                      SellerPicks(m, {6, 1, 4});
                      for (int i = 0; i < 40; ++i) {
                          m.Age(4000);
                          m.UpdateBonus();
                      }
                  },
                  nullptr},
        LeaveCase{"seller multiplier round", V::KindSeller,
                  [](VelliskProbe& m) {
                      SellerPicks(m, {0, 1, 2});
                      StepBonusTo(m, V::SellerMultiplier);
                  },
                  [](VelliskProbe& m) { return m.BonusTotal() * m.GetItemMultiplier(0); }},
        LeaveCase{"seller count-up", V::KindSeller,
                  [](VelliskProbe& m) {
                      SellerPicks(m, {7, 5, 3});
                      StepBonusTo(m, V::SellerCountUp);
                      m.Age(4000);
                      m.UpdateBonus();
                  },
                  [](VelliskProbe& m) { return m.BonusTotal() + m.GetRemainingToCount(); }},
        LeaveCase{"award trigger shown", KindAward, [](VelliskProbe& m) { m.SetPhase(PhaseInGameBonusTriggered); },
                  nullptr},
        LeaveCase{"award choosing", KindAward, AwardOpen, AwardDecided},
        LeaveCase{"award counting", KindAward,
                  [](VelliskProbe& m) {
                      AwardOpen(m);
                      StepAwardPast(m, V::AwardReveal);
                      m.PointAtCell(2, 1);
                      m.Release();
                      m.Age(4000);
                      m.UpdateAward();
                  },
                  AwardDecided}));

} // namespace
