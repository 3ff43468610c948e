// The barn bonus round of VideoSlotSkellivar without a window: the field as it is built (the golden
// stalk at the front, every stalk meeting each growth tier once), the picks and the 2X award, the
// golden stalk's extra pick, prizes reaching the total only once risen, ignored clicks, a round
// without a full stalk, the round paid once with its spin by a ledger worked apart from the code, the
// developer's insta-spin, and leaving at every step.
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Skellivar/SkellivarProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace SkellivarTesting;
using Sk = VideoSlotSkellivar;

namespace {

// The round opened on a machine with 50 dollars in and 1 credit on 20 lines, the reels showing three
// BonusFarmers on line 2 and nothing else that pays.
// `balance` receives the player's balance on disk before the money goes in.
SkellivarProbe* OpenRoundMachine(HeadlessMachineDriver& driver, int bet = 1, int64_t* balance = nullptr) {
    auto* m = driver.Start<SkellivarProbe>();
    EXPECT_TRUE(driver.Load());
    if (balance) *balance = driver.RealBalanceOnDisk();
    EXPECT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(bet, 20);
    m->SetWindow(ThreeFarmers);
    EXPECT_TRUE(m->TriggersRound());
    m->OpenRound();
    return m;
}

int32_t PrizeMultipleOf(int64_t amount, int bet) {
    if (amount % bet != 0) return -1;
    const int64_t multiple = amount / bet;
    for (int32_t p : {5, 7, 9, 11, 15, 20, 25, 35, 50})
        if (p == multiple) return p;
    return -1;
}

} // namespace

// 76 stalks from the back to the front; the golden one at the front (places 0 to 24); every stalk
// meets each growth tier once, through a different boost; the stalks start at frame 2.
TEST(VideoSlotSkellivarBarnBonusTest, TheFieldIsBuiltAsItsRulesSay) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    const std::vector<std::set<int32_t>> tiers = {{0, 2, 8}, {4, 8, 10}, {12, 15, 18}, {20, 22, 31}};
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SeedRandom(seed);
        auto* m = OpenRoundMachine(driver);
        const auto& stalks = m->GetStalks();
        ASSERT_EQ(stalks.size(), 76u);
        int golden = 0;
        std::set<int> places;
        for (size_t i = 0; i < stalks.size(); ++i) {
            const CornStalk& s = stalks[i];
            places.insert(s.place);
            if (i > 0) {
                EXPECT_LE(stalks[i - 1].sprite.y, s.sprite.y) << "back to front";
            }
            EXPECT_EQ(s.frame, 2);
            EXPECT_GE(s.kind, 0);
            EXPECT_LE(s.kind, 3);
            if (s.golden) {
                ++golden;
                EXPECT_LT(s.place, 25);
            }
            // Each boost's growth comes from a different tier: some order of the tiers fits.
            int order[4] = {0, 1, 2, 3};
            bool fits = false;
            do {
                bool all = true;
                for (int b = 0; b < 4; ++b)
                    all = all && tiers[static_cast<size_t>(order[b])].count(s.growth[b]) > 0;
                fits = fits || all;
            } while (std::next_permutation(order, order + 4));
            EXPECT_TRUE(fits) << "stalk " << s.place;
        }
        EXPECT_EQ(golden, 1);
        EXPECT_EQ(places.size(), 76u);
        EXPECT_GE(m->GetDoubleBoost(), 0);
        EXPECT_LE(m->GetDoubleBoost(), 3);
        driver.Leave();
    }
}

// A stalk at frame 48 that a boost grows by 1 reaches full height and pays a prize of 5 to 50 line
// bets; the prize reaches the round's total only when its pop-up has risen (1000 ms after it starts).
TEST(VideoSlotSkellivarBarnBonusTest, AFullStalkPaysOnceItsPrizeHasRisen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRoundMachine(driver, 3);
    m->SetField(0);
    CornStalk& stalk = m->FirstNormalStalk();
    stalk.frame = stalk.target = 48;
    for (int32_t& g : stalk.growth)
        g = 1;
    m->SetDoubleBoost(3);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == Sk::RoundPicking; }));
    driver.Frame(40);
    m->PointAtBoost(1);
    m->ReleaseRound();
    m->PointAtBoost(2);
    m->ReleaseRound();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == Sk::RoundCursorReady; }));
    m->ReleaseRound();
    ASSERT_TRUE(FramesUntil(driver, [&] { return !m->GetPrizePopUps().empty(); }));
    const int64_t prize = m->GetPrizePopUps().front().amount;
    EXPECT_GT(PrizeMultipleOf(prize, 3), 0) << prize;
    EXPECT_EQ(m->BonusTotal(), 0) << "not yet risen";
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->BonusTotal() > 0; }));
    EXPECT_EQ(m->BonusTotal(), prize);
    EXPECT_EQ(m->GetStalks().size(), 76u);
    EXPECT_EQ(stalk.frame, 49);
}

namespace {

struct DoubleCase {
    const char* name;
    int first, second; // the boosts picked
    bool golden;       // the golden stalk reaches full height on the first boost
    int doubleBoost;
    bool doubled;
    size_t applied; // boosts applied in all
};

void PrintTo(const DoubleCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class SkellivarDoubleTest : public ::testing::TestWithParam<DoubleCase> {};

// One normal stalk reaches full height on the first boost (its prize p); the paid total is p, or 2p
// when the 2X boost is among the two picks (never when it is the extra pick). The round is paid once
// with its spin by the ledger, recorded once.
TEST_P(SkellivarDoubleTest, The2XBoostDoublesOnlyAsOneOfTheTwoPicks) {
    const DoubleCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRoundMachine(driver);
    const int64_t credits = m->GetCredits();
    m->SetField(0);
    CornStalk& stalk = m->FirstNormalStalk();
    stalk.frame = stalk.target = 48;
    for (int32_t& g : stalk.growth)
        g = 1;
    if (c.golden) {
        CornStalk& golden = m->GoldenStalk();
        golden.frame = golden.target = 47;
        for (int32_t& g : golden.growth)
            g = 20; // a target above 41 grows to full height
    }
    m->SetDoubleBoost(c.doubleBoost);
    int64_t prize = 0;
    ASSERT_TRUE(PlayRoundByClicks(driver, *m, c.first, c.second, &prize));
    EXPECT_EQ(m->GetPicks().size(), c.applied);
    EXPECT_EQ(m->IsDoublePicked(), c.doubled);
    EXPECT_EQ(m->IsGoldenStalkDone(), c.golden);
    ASSERT_GT(PrizeMultipleOf(prize, 1), 0) << prize;
    const int64_t won = c.doubled ? 2 * prize : prize;
    EXPECT_EQ(m->BonusTotal(), won);
    int records = 0;
    int64_t listed = 0;
    for (const WinRecord& win : m->GetWins()) {
        listed += win.amount;
        if (win.text.rfind("Bonus Paid:", 0) == 0) {
            ++records;
            EXPECT_EQ(win.amount, won);
            EXPECT_EQ(win.line, 1);
            EXPECT_EQ(win.count, 3);
        }
    }
    EXPECT_EQ(records, 1);
    EXPECT_EQ(listed, won);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + won);
    driver.Leave();
    const std::vector<uint8_t> record = ReadSkellivarRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), won);
}

INSTANTIATE_TEST_SUITE_P(Picks, SkellivarDoubleTest,
                         ::testing::Values(DoubleCase{"DoubleFirst", 2, 0, false, 2, true, 2},
                                           DoubleCase{"DoubleSecond", 0, 3, false, 3, true, 2},
                                           DoubleCase{"DoubleNotPicked", 0, 1, false, 3, false, 2},
                                           // The extra pick takes the first icon not picked: boost 2.
                                           DoubleCase{"DoubleAsTheExtraPick", 0, 1, true, 2, false, 3},
                                           DoubleCase{"GoldenWithDoubleFirst", 2, 1, true, 2, true, 3}),
                         CaseNameOf<DoubleCase>);

// A round in which no stalk reaches full height pays 0, still shows the award and adds its
// "Bonus Paid:0" record, and is recorded as a round.
TEST(VideoSlotSkellivarBarnBonusTest, ARoundWithoutAFullStalkPaysNothingAndIsRecorded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRoundMachine(driver);
    const int64_t credits = m->GetCredits();
    m->SetField(0);
    m->SetDoubleBoost(0);
    ASSERT_TRUE(PlayRoundByClicks(driver, *m, 0, 1));
    EXPECT_EQ(m->GetPicks().size(), 2u);
    EXPECT_TRUE(m->IsDoubleApplied());
    EXPECT_EQ(m->BonusTotal(), 0);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins().front().text, "Bonus Paid:0");
    EXPECT_EQ(m->GetWins().front().amount, 0);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits);
    driver.Leave();
    EXPECT_EQ(LittleEndian::Get32(ReadSkellivarRecord(driver), 88), 1u);
}

// The golden stalk grants one extra pick only: grown full on the first boost, three boosts are
// applied; a golden stalk already full never grows again.
TEST(VideoSlotSkellivarBarnBonusTest, TheGoldenStalkGrantsOneExtraPickOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRoundMachine(driver);
    m->SetField(0);
    CornStalk& golden = m->GoldenStalk();
    golden.frame = golden.target = 40;
    for (int32_t& g : golden.growth)
        g = 2; // 42 passes 41: it grows to 49
    m->SetDoubleBoost(3);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == Sk::RoundPicking; }));
    driver.Frame(40);
    m->PointAtBoost(0);
    m->ReleaseRound();
    m->PointAtBoost(1);
    m->ReleaseRound();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == Sk::RoundCursorReady; }));
    m->ReleaseRound();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == Sk::RoundExtraPick; }));
    EXPECT_EQ(golden.frame, 49);
    EXPECT_TRUE(m->IsGoldenStalkDone());
    EXPECT_FALSE(m->IsExtraPickDue());
    EXPECT_EQ(m->BonusTotal(), 0) << "the golden stalk pays no prize";
    // A click on a picked boost's icon does nothing; on boost 3's it is the extra pick.
    m->PointAtIcon(0);
    m->ReleaseRound();
    EXPECT_EQ(m->GetFeatureState(), Sk::RoundExtraPick);
    m->PointAtIcon(3);
    m->ReleaseRound();
    EXPECT_EQ(m->GetFeatureState(), Sk::RoundCursorReady);
    EXPECT_EQ(m->GetPicks(), (std::vector<int32_t>{0, 1, 3}));
    EXPECT_FALSE(m->IsDoublePicked()) << "the extra pick never carries the 2X";
    EXPECT_EQ(m->GetPickIndex(), 1);
    m->PointAway();
    for (int boost = 0; boost < 2; ++boost) {
        ASSERT_TRUE(FramesUntil(driver, [&] {
            const int32_t s = m->GetFeatureState();
            return s == Sk::RoundCursorReady || s == Sk::RoundAward;
        }));
        ASSERT_EQ(m->GetFeatureState(), Sk::RoundCursorReady) << boost;
        m->ReleaseRound();
        driver.Frame();
    }
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == Sk::RoundAward; }));
    EXPECT_EQ(m->GetPickIndex(), 2);
}

// Clicks in the states that wait on the clock are ignored; in the award a click during the doubling is.
TEST(VideoSlotSkellivarBarnBonusTest, ClicksWhileTheRoundRunsOnItsOwnAreIgnored) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = OpenRoundMachine(driver);
    m->SetField(0);
    m->SetDoubleBoost(1);
    EXPECT_EQ(m->GetFeatureState(), Sk::RoundDoorsOpening);
    m->PointAtBoost(1);
    m->ReleaseRound();
    EXPECT_TRUE(m->GetPicks().empty()) << "doors opening";
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == Sk::RoundPicking; }));
    driver.Frame(40);
    m->PointAtBoost(1);
    m->ReleaseRound();
    m->ReleaseRound();
    EXPECT_EQ(m->GetPicks().size(), 1u) << "a picked boost is not picked again";
    m->PointAtBoost(0);
    m->ReleaseRound();
    EXPECT_EQ(m->GetFeatureState(), Sk::RoundDoubleShown);
    m->PointAtBoost(2);
    m->ReleaseRound();
    EXPECT_EQ(m->GetPicks().size(), 2u) << "2X shown";
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == Sk::RoundBoostsFading; }));
    m->ReleaseRound();
    EXPECT_EQ(m->GetPicks().size(), 2u) << "boosts fading";
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == Sk::RoundCursorReady; }));
    m->ReleaseRound();
    EXPECT_EQ(m->GetFeatureState(), Sk::RoundCursorAnimating);
    m->ReleaseRound();
    EXPECT_EQ(m->GetFeatureState(), Sk::RoundCursorAnimating) << "cursor animating";
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == Sk::RoundGrowing; }));
    m->ReleaseRound();
    EXPECT_EQ(m->GetFeatureState(), Sk::RoundGrowing);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == Sk::RoundCursorReady; }));
    m->ReleaseRound();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == Sk::RoundAward; }));
    EXPECT_TRUE(m->IsDoublePicked());
    // Until the doubling has ended the award waits.
    m->ReleaseRound();
    EXPECT_EQ(m->GetFeatureState(), Sk::RoundAward);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsDoubleApplied(); }));
    ASSERT_TRUE(FramesUntil(driver, [&] {
        m->ReleaseRound();
        return m->GetFeatureState() == Sk::RoundDoorsClosingOnField;
    }));
    m->ReleaseRound();
    EXPECT_EQ(m->GetFeatureState(), Sk::RoundDoorsClosingOnField);
}

// The round from a paid spin: developer stops 3, 3, 3 show three BonusFarmers on line 2; the trigger
// shows, the doors close, the round is played, and the spin pays its lines and the round once.
TEST(VideoSlotSkellivarBarnBonusTest, TheRoundFromASpinIsPaidOnceWithItsSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SkellivarProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    // Real World stops 3, 3, 3, 5, 5:
    //   row 1: BonusFarmer BonusFarmer BonusFarmer CornKernel CornKernel
    //   row 2: CornWagon   CornWagon   CornWagon   Tractor    Tractor
    //   row 3: CornKernel  CornKernel  CornKernel  RedBarn    RedBarn
    //   (reel 4 and 5 stops 5, 6, 7: CornKernel, Tractor, RedBarn)
    //   line 1 (row 2): three CornWagons 15; line 3 (row 3): three CornKernels 10; the farmers'
    //   line 2 pays nothing. Lines 25.
    m->LandNextSpinsOn({3, 3, 3, 5, 5});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseBonusGameTriggered; }));
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetScreen() == ScreenBonusGame; }));
    EXPECT_EQ(m->GetPhase(), m->GetFeaturePhases().bonusGame);
    m->SetField(0);
    m->SetDoubleBoost(3);
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(PlayRoundByClicks(driver, *m, 0, 1));
    int64_t listed = 0;
    int records = 0;
    for (const WinRecord& win : m->GetWins()) {
        listed += win.amount;
        if (win.text.rfind("Bonus Paid:", 0) == 0) ++records;
    }
    EXPECT_EQ(records, 1);
    EXPECT_EQ(listed, 25);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + 25);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (25 - 20) * cents);
}

// Under the developer's insta-spin the round plays itself at once: the first two boosts picked,
// every boost applied, every prize counted, the award as won, and the spin evaluated with it.
TEST(VideoSlotSkellivarBarnBonusTest, InstaSpinPlaysTheRoundItself) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = OpenRoundMachine(driver);
    m->SetField(0);
    m->SetDoubleBoost(1);
    m->AddPopUp(35);
    m->SetInstant(true);
    driver.Frame();
    m->SetInstant(false);
    EXPECT_EQ(m->GetFeatureState(), Sk::FeatureNone);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->GetPicks(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(m->BonusTotal(), 70);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().back().text, "Bonus Paid:70");
}

// --- leaving ----------------------------------------------------------------------------------------------

namespace {

struct RoundLeaveCase {
    const char* name;
    // Puts the machine (the round open on a still field with the 2X on `doubleBoost`) in the step to
    // leave at; returns the credits the ledger expects the round to pay.
    std::function<int64_t(HeadlessMachineDriver&, SkellivarProbe&)> setUp;
};

void PrintTo(const RoundLeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

void Pick(HeadlessMachineDriver& d, SkellivarProbe& m, std::initializer_list<int> boosts) {
    FramesUntil(d, [&] { return m.GetFeatureState() == Sk::RoundPicking; });
    d.Frame(40);
    for (int b : boosts) {
        m.PointAtBoost(b);
        m.ReleaseRound();
    }
    m.PointAway();
}

void ToState(HeadlessMachineDriver& d, SkellivarProbe& m, int32_t state) {
    FramesUntil(d, [&] { return m.GetFeatureState() == state; });
}

} // namespace

class SkellivarRoundLeavingTest : public ::testing::TestWithParam<RoundLeaveCase> {};

// 1 credit on 20 lines with three BonusFarmers on line 2 and nothing else paying; the field still
// (no stalk grows), the 2X on boost 0. Leaving pays what the round holds (the total and the prizes
// on their way), doubled when the 2X was among the two picks (the picks not made are the first boosts
// not picked), once, into the balance, and records one round.
TEST_P(SkellivarRoundLeavingTest, PaysWhatTheRoundHoldsOnceAndRecordsIt) {
    const RoundLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t balance = 0;
    auto* m = OpenRoundMachine(driver, 1, &balance);
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetField(0);
    m->SetDoubleBoost(0);
    const int64_t won = c.setUp(driver, *m);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + won * cents) << "the round paid once";
    const std::vector<uint8_t> record = ReadSkellivarRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), won);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SkellivarRoundLeavingTest,
    ::testing::Values(
        RoundLeaveCase{"doors opening, a prize on its way",
                       [](HeadlessMachineDriver&, SkellivarProbe& m) {
                           m.AddPopUp(35);
                           return int64_t{70}; // boosts 0 and 1 taken: the 2X
                       }},
        RoundLeaveCase{"one pick made",
                       [](HeadlessMachineDriver& d, SkellivarProbe& m) {
                           Pick(d, m, {2});
                           m.AddPopUp(20);
                           return int64_t{40}; // boost 0 taken second
                       }},
        RoundLeaveCase{"two picks without the 2X",
                       [](HeadlessMachineDriver& d, SkellivarProbe& m) {
                           Pick(d, m, {2, 3});
                           m.SetBonusTotal(15);
                           return int64_t{15};
                       }},
        RoundLeaveCase{"cursor ready",
                       [](HeadlessMachineDriver& d, SkellivarProbe& m) {
                           Pick(d, m, {0, 3});
                           ToState(d, m, Sk::RoundCursorReady);
                           m.SetBonusTotal(11);
                           return int64_t{22};
                       }},
        RoundLeaveCase{"growing, a prize rising",
                       [](HeadlessMachineDriver& d, SkellivarProbe& m) {
                           Pick(d, m, {1, 3});
                           ToState(d, m, Sk::RoundCursorReady);
                           m.ReleaseRound();
                           ToState(d, m, Sk::RoundGrowing);
                           m.SetBonusTotal(50);
                           m.AddPopUp(9);
                           d.Frame(5);
                           return int64_t{59};
                       }},
        RoundLeaveCase{"extra pick offered",
                       [](HeadlessMachineDriver& d, SkellivarProbe& m) {
                           CornStalk& golden = m.GoldenStalk();
                           golden.frame = golden.target = 48;
                           for (int32_t& g : golden.growth)
                               g = 1;
                           Pick(d, m, {3, 0});
                           ToState(d, m, Sk::RoundCursorReady);
                           m.ReleaseRound();
                           ToState(d, m, Sk::RoundExtraPick);
                           m.SetBonusTotal(25);
                           return int64_t{50};
                       }},
        RoundLeaveCase{"award before the doubling",
                       [](HeadlessMachineDriver& d, SkellivarProbe& m) {
                           Pick(d, m, {0, 1});
                           for (int i = 0; i < 2; ++i) {
                               ToState(d, m, Sk::RoundCursorReady);
                               m.ReleaseRound();
                               d.Frame();
                           }
                           ToState(d, m, Sk::RoundAward);
                           m.SetBonusTotal(30);
                           return int64_t{60};
                       }},
        RoundLeaveCase{"doors closing on the field",
                       [](HeadlessMachineDriver& d, SkellivarProbe& m) {
                           Pick(d, m, {2, 3});
                           for (int i = 0; i < 2; ++i) {
                               ToState(d, m, Sk::RoundCursorReady);
                               m.ReleaseRound();
                               d.Frame();
                           }
                           ToState(d, m, Sk::RoundAward);
                           m.SetBonusTotal(7);
                           FramesUntil(d, [&] {
                               m.ReleaseRound();
                               return m.GetFeatureState() == Sk::RoundDoorsClosingOnField;
                           });
                           return int64_t{7};
                       }},
        RoundLeaveCase{"doors opening on the reels",
                       [](HeadlessMachineDriver& d, SkellivarProbe& m) {
                           Pick(d, m, {0, 2});
                           for (int i = 0; i < 2; ++i) {
                               ToState(d, m, Sk::RoundCursorReady);
                               m.ReleaseRound();
                               d.Frame();
                           }
                           ToState(d, m, Sk::RoundAward);
                           m.SetBonusTotal(12);
                           FramesUntil(d, [&] {
                               m.ReleaseRound();
                               return m.GetFeatureState() == Sk::RoundDoorsClosingOnField;
                           });
                           ToState(d, m, Sk::RoundDoorsOpeningOnReels);
                           EXPECT_EQ(m.GetFeatureState(), Sk::RoundDoorsOpeningOnReels);
                           return int64_t{24};
                       }}),
    CaseNameOf<RoundLeaveCase>);

// Leaving while the trigger shows opens the round and plays it at once: the spin and the round are
// paid once, as much as the round recorded.
TEST(VideoSlotSkellivarBarnBonusTest, LeavingWhileTheTriggerShowsPlaysTheRoundAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<SkellivarProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    m->SetWindow(ThreeFarmers);
    m->SetPhase(PhaseBonusGameTriggered);
    driver.Leave();
    const std::vector<uint8_t> record = ReadSkellivarRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    const int64_t won = static_cast<int64_t>(LittleEndian::Get64(record, 96));
    EXPECT_GE(won, 0);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + won * cents);
}
