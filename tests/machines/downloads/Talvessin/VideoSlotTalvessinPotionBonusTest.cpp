// The Talvessin potion bonus without a window: the deals (credits or multipliers by the pick, their
// ranges, the total bet of the moment, the shuffle), rounds played by clicks against a ledger worked by
// hand, the mixes, the mouse-over, the clicks that count and the win paid once with the spin.
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Talvessin/TalvessinProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

using namespace TalvessinTesting;

namespace {

using Beakers = std::array<int32_t, 5>;
constexpr Beakers AllCredits = {1, 1, 1, 1, 1};
constexpr Beakers AllMultipliers = {0, 0, 0, 0, 0};

// The machine at 1 credit on 25 lines (total bet 25) with `dollars` inserted and a window that pays
// nothing, its round opened as the engine opens it.
TalvessinProbe* OpenRound(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<TalvessinProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 25);
    m->EnterBonus();
    return m;
}

} // namespace

// Credits before picks 1, 3, 5, 6 and 7; multipliers (1, 1, 1, 2, 3) before picks 2 and 4. The five
// credit values are 1-2, 2-3, 2-4, 3-5 and 5-7 total bets, one of each.
TEST(VideoSlotTalvessinPotionBonusTest, DealsFollowThePickCount) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    m->SetBetAndLines(2, 25); // total bet 50
    SeedRandom(77);
    for (int pickCount = 0; pickCount <= 6; ++pickCount) {
        SCOPED_TRACE(pickCount);
        const bool credits = pickCount != 1 && pickCount != 3;
        for (int deal = 0; deal < 40; ++deal) {
            m->SetPickCount(pickCount);
            m->Deal();
            std::vector<int32_t> values;
            for (int b = 0; b < 5; ++b) {
                EXPECT_EQ(m->IsBeakerMoney(b), credits);
                values.push_back(m->GetBeakerValue(b));
            }
            std::sort(values.begin(), values.end());
            if (!credits) {
                EXPECT_EQ(values, (std::vector<int32_t>{1, 1, 1, 2, 3}));
                continue;
            }
            int32_t sum = 0;
            for (int32_t v : values) {
                EXPECT_EQ(v % 50, 0);
                sum += v / 50;
            }
            // Sorted: at least 1, 2, 2, 3, 5 and at most 2, 3, 4, 5, 7 total bets.
            EXPECT_GE(values[0], 50);
            EXPECT_LE(values[4], 350);
            EXPECT_GE(values[4], 250) << "the 5-7 beaker is the largest";
            EXPECT_GE(sum, 1 + 2 + 2 + 3 + 5);
            EXPECT_LE(sum, 2 + 3 + 4 + 5 + 7);
        }
    }
}

// The same draws at three times the total bet deal three times the credits, beaker by beaker; the
// shuffle puts the largest beaker anywhere.
TEST(VideoSlotTalvessinPotionBonusTest, CreditsFollowTheTotalBetOfTheDeal) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    std::set<int> largestAt;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        m->SetPickCount(0);
        m->SetBetAndLines(1, 25);
        SeedRandom(seed);
        m->Deal();
        std::array<int32_t, 5> low{};
        for (int b = 0; b < 5; ++b)
            low[static_cast<size_t>(b)] = m->GetBeakerValue(b);
        m->SetBetAndLines(3, 25);
        SeedRandom(seed);
        m->Deal();
        for (int b = 0; b < 5; ++b)
            EXPECT_EQ(m->GetBeakerValue(b), 3 * low[static_cast<size_t>(b)]);
        largestAt.insert(static_cast<int>(std::max_element(low.begin(), low.end()) - low.begin()));
    }
    EXPECT_EQ(largestAt.size(), 5u);
}

namespace {

struct PickStep {
    Beakers money; // the beakers as dealt by hand before the pick
    Beakers values;
    int beaker; // the beaker picked
};

struct RoundCase {
    const char* name;
    int picksLeft;               // picks collected before the one that explodes
    std::vector<PickStep> picks; // the collected picks, then the exploding one
    int32_t moneyTotal;          // by hand
    int32_t multiplierTotal;     // by hand
    int64_t win;                 // by hand
};

void PrintTo(const RoundCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class TalvessinRoundTest : public ::testing::TestWithParam<RoundCase> {};

// A round played by clicks, the beakers dealt by hand before each pick: what it collects, what it pays,
// and the one "Bonus Paid:" record the spin's evaluation adds once the result is clicked away.
TEST_P(TalvessinRoundTest, PaysTheCreditsTimesTheMultipliers) {
    const RoundCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    TalvessinProbe* m = OpenRound(driver);
    ASSERT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusIntro);
    const int64_t credits = m->CreditMeter();
    m->SetPicksLeft(c.picksLeft);
    ClickToChoose(*m);
    ASSERT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusChoose);
    for (size_t i = 0; i < c.picks.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusChoose);
        m->SetBeakers(c.picks[i].money, c.picks[i].values);
        ASSERT_TRUE(PickBeaker(driver, *m, c.picks[i].beaker));
    }
    ASSERT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusResult);
    EXPECT_EQ(m->GetMoneyTotal(), c.moneyTotal);
    EXPECT_EQ(m->GetMultiplierTotal(), c.multiplierTotal);
    EXPECT_EQ(m->BonusTotal(), c.win);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusIdle);
    int bonusRecords = 0;
    for (const WinRecord& win : m->GetWins())
        if (win.text.rfind("Bonus Paid:", 0) == 0) {
            ++bonusRecords;
            EXPECT_EQ(win.amount, c.win);
        }
    EXPECT_EQ(bonusRecords, 1);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits + c.win) << "the round paid once";
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, TalvessinRoundTest,
    ::testing::Values(
        // One pick of 75 collected; the second explodes: the credits unchanged (no multiplier).
        RoundCase{
            "OnePick", 1, {{AllCredits, {25, 50, 75, 100, 150}, 2}, {AllMultipliers, {1, 1, 1, 2, 3}, 0}}, 75, 0, 75},
        // 50, then a multiplier of 3: 150.
        RoundCase{"TwoPicks",
                  2,
                  {{AllCredits, {25, 50, 75, 100, 150}, 1},
                   {AllMultipliers, {1, 3, 1, 2, 1}, 1},
                   {AllCredits, {25, 50, 75, 100, 150}, 4}},
                  50,
                  3,
                  150},
        // 25 + 75 + 100 + 175 credits, multipliers 2 + 1: 375 x 3 = 1125.
        RoundCase{"SixPicks",
                  6,
                  {{AllCredits, {25, 50, 75, 100, 175}, 0},
                   {AllMultipliers, {1, 1, 2, 1, 3}, 2},
                   {AllCredits, {25, 50, 75, 100, 175}, 2},
                   {AllMultipliers, {1, 1, 2, 1, 3}, 0},
                   {AllCredits, {25, 50, 75, 100, 175}, 3},
                   {AllCredits, {25, 50, 75, 100, 175}, 4},
                   {AllCredits, {25, 50, 75, 100, 175}, 4}},
                  375,
                  3,
                  1125}),
    CaseNameOf<RoundCase>);

// Seeded, a round's hidden count is 1 to 6 picks and every one of them is drawn; the round's win is
// its credits times its multipliers.
TEST(VideoSlotTalvessinPotionBonusTest, TheHiddenCountIsOneToSixPicks) {
    std::set<int> counts;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<TalvessinProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetWindow(Quiet);
        m->SetBetAndLines(1, 25);
        SeedRandom(seed);
        m->EnterBonus();
        const int picks = m->GetPicksLeft();
        EXPECT_GE(picks, 1);
        EXPECT_LE(picks, 6);
        counts.insert(picks);
        if (seed > 6) continue;
        ClickToChoose(*m);
        int made = 0;
        while (m->GetBonusState() == VideoSlotTalvessin::BonusChoose) {
            ASSERT_TRUE(PickBeaker(driver, *m, made % 5));
            ++made;
        }
        EXPECT_EQ(made, picks + 1);
        const int64_t money = m->GetMoneyTotal();
        const int64_t mult = m->GetMultiplierTotal();
        EXPECT_EQ(m->BonusTotal(), mult > 0 ? money * mult : money);
        EXPECT_EQ(mult > 0, picks >= 2);
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// The mixing movie is never the one played before it, and all four are played.
TEST(VideoSlotTalvessinPotionBonusTest, TheMixNeverRepeatsThePreviousOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TalvessinProbe>();
    m->SetLastMix(-1);
    std::set<int> mixes;
    int previous = -1;
    for (int i = 0; i < 200; ++i) {
        m->Mix();
        EXPECT_NE(m->GetCurrentMix(), previous);
        previous = m->GetCurrentMix();
        mixes.insert(previous);
    }
    EXPECT_EQ(mixes, (std::set<int>{0, 1, 2, 3}));
}

// Moving the pointer across the beakers plays the mouse-over once per change of beaker.
TEST(VideoSlotTalvessinPotionBonusTest, TheMouseOverPlaysOncePerBeaker) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    TalvessinProbe* m = OpenRound(driver);
    ClickToChoose(*m);
    m->ClearOwnSounds();
    auto overs = [&] {
        return std::count(m->GetOwnSoundsPlayed().begin(), m->GetOwnSoundsPlayed().end(),
                          static_cast<int>(VideoSlotTalvessin::SampleMouseOver));
    };
    m->PointAtBeaker(0);
    m->UpdateBonus();
    m->UpdateBonus();
    EXPECT_EQ(overs(), 1);
    EXPECT_EQ(m->GetSelectedBeaker(), 0);
    m->PointAtBeaker(3);
    m->UpdateBonus();
    EXPECT_EQ(overs(), 2);
    m->PointAway();
    m->UpdateBonus();
    EXPECT_EQ(m->GetSelectedBeaker(), -1);
    EXPECT_EQ(overs(), 2);
    m->PointAtBeaker(3);
    m->UpdateBonus();
    EXPECT_EQ(overs(), 3);
}

// Only the left button's release counts; a click outside the beakers picks nothing; clicks while a
// movie, a reveal or a flight runs are ignored; a click on the result ends the round at once.
TEST(VideoSlotTalvessinPotionBonusTest, OnlyTheClicksThatMeanSomethingCount) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    TalvessinProbe* m = OpenRound(driver);
    m->Press();
    EXPECT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusIntro);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusInstructions);
    m->Release();
    ASSERT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusChoose);
    const int picks = m->GetPicksLeft();
    m->PointAway();
    m->Release();
    EXPECT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusChoose);
    EXPECT_EQ(m->GetPicksLeft(), picks);
    for (int state :
         {VideoSlotTalvessin::BonusRevealPicked, VideoSlotTalvessin::BonusRevealOthers,
          VideoSlotTalvessin::BonusValueFlies, VideoSlotTalvessin::BonusLever, VideoSlotTalvessin::BonusDrip,
          VideoSlotTalvessin::BonusMix, VideoSlotTalvessin::BonusExplosion}) {
        SCOPED_TRACE(state);
        m->SetState(state);
        m->PointAtBeaker(1);
        m->Release();
        EXPECT_EQ(m->GetBonusState(), state);
        EXPECT_EQ(m->GetPicksLeft(), picks);
    }
    m->SetTotals(40, 2);
    m->SetState(VideoSlotTalvessin::BonusResult);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusIdle);
    EXPECT_EQ(m->BonusTotal(), 80);
}

// The intro gives way to the instructions after five seconds by itself.
TEST(VideoSlotTalvessinPotionBonusTest, TheIntroEndsAfterFiveSeconds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    TalvessinProbe* m = OpenRound(driver);
    m->AgeBonus(4900);
    m->UpdateBonus();
    EXPECT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusIntro);
    m->AgeBonus(200);
    m->UpdateBonus();
    EXPECT_EQ(m->GetBonusState(), VideoSlotTalvessin::BonusInstructions);
}
