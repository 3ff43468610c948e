// The Foo Foo bonus: the prize tables, the lucky fruit's second pick and its five meter steps, the
// meter's planned level (L = 9 multiplies by 10, L = 0 by 1), the hand-worked example
// (6 + 8 + 40 + 12 + 10 + 10) x 4 = 344, the round paid once with its spin (also when the player
// leaves in the middle), and the developer's insta-spin playing it at once.
#include "machines/downloads/Murtisk/VideoSlotMurtisk.h"

#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Murtisk/MurtiskProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using namespace LittleEndian;
namespace T = VideoSlotMurtiskTables;

namespace {

void ClickBottle(MurtiskProbe& m, int k) {
    m.ClickAt(MurtiskProbe::CentreOf(T::BottleRects[k]));
}
void ClickFruit(MurtiskProbe& m, int k) {
    m.ClickAt(MurtiskProbe::CentreOf(T::FruitRects[k]));
}
void ClickDecoration(MurtiskProbe& m, int k) {
    m.ClickAt(MurtiskProbe::CentreOf(T::DecorationRects[k]));
}
void ClickEffect(MurtiskProbe& m, int k) {
    m.ClickAt(MurtiskProbe::CentreOf(T::EffectRects[k]));
}

// Plays the picks (bottles 0, 1, 2, fruit `fruit`, with `second` as the second fruit when the first
// is lucky, decoration 0, effect 0) and waits for the assembly to begin.
void PlayPicks(HeadlessMachineDriver& driver, MurtiskProbe& m, int fruit, int second = -1) {
    for (int k = 0; k < 3; ++k)
        ClickBottle(m, k);
    WaitForState(driver, m, VideoSlotMurtisk::FooFruit);
    ClickFruit(m, fruit);
    if (second >= 0) {
        ASSERT_EQ(m.GetBonusState(), VideoSlotMurtisk::FooSecondFruit);
        ClickFruit(m, second);
    }
    WaitForState(driver, m, VideoSlotMurtisk::FooDecoration);
    ClickDecoration(m, 0);
    WaitForState(driver, m, VideoSlotMurtisk::FooEffect);
    ClickEffect(m, 0);
    WaitForState(driver, m, VideoSlotMurtisk::FooPour);
}

} // namespace

// Each table holds its multiples of the bet per line, shuffled.
TEST(VideoSlotMurtiskFooFooTest, ThePrizeTablesHoldTheirMultiplesOfTheBetPerLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(3, 20);
    m->EnterBonus(VideoSlotMurtisk::BonusFooFoo);
    EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::FooBottles);
    auto sorted = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    std::vector<int> bottles, fruits, decorations, effects;
    for (int k = 0; k < 7; ++k)
        bottles.push_back(m->GetBottlePrize(k));
    for (int k = 0; k < 6; ++k)
        fruits.push_back(m->GetFruitPrize(k));
    for (int k = 0; k < 5; ++k)
        decorations.push_back(m->GetDecorationPrize(k));
    for (int k = 0; k < 4; ++k)
        effects.push_back(m->GetEffectPrize(k));
    EXPECT_EQ(sorted(bottles), (std::vector<int>{9, 12, 18, 24, 30, 36, 60}));
    EXPECT_EQ(sorted(fruits), (std::vector<int>{12, 18, 24, 33, 45, 75}));
    EXPECT_EQ(sorted(decorations), (std::vector<int>{15, 30, 45, 60, 105}));
    EXPECT_EQ(sorted(effects), (std::vector<int>{15, 30, 75, 120}));
    EXPECT_GE(m->GetLuckyFruit(), 0);
    EXPECT_LT(m->GetLuckyFruit(), 6);
}

// A chosen bottle cannot be chosen again, a fourth bottle is refused, and releases while the stage
// waits to move on are ignored.
TEST(VideoSlotMurtiskFooFooTest, ChosenOptionsAndClosedStagesRefuseReleases) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBonus(VideoSlotMurtisk::BonusFooFoo);
    ClickBottle(*m, 4);
    ClickBottle(*m, 4);
    EXPECT_EQ(m->GetPicks(), 1);
    ClickBottle(*m, 5);
    ClickBottle(*m, 6);
    EXPECT_EQ(m->GetPicks(), 3);
    const int64_t picked = m->GetBottlePrize(4) + m->GetBottlePrize(5) + m->GetBottlePrize(6);
    EXPECT_EQ(m->BonusTotal(), picked);
    ClickBottle(*m, 0);
    EXPECT_EQ(m->BonusTotal(), picked);
    m->ClickAway();
    driver.Frame(60); // under 2 seconds
    EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::FooBottles);
    WaitForState(driver, *m, VideoSlotMurtisk::FooFruit);
    EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::FooFruit);
}

// The lucky fruit gives a second pick, which skips the first fruit and gives no third; the meter
// then moves in five steps. Another fruit gives four.
TEST(VideoSlotMurtiskFooFooTest, TheLuckyFruitGivesASecondPickAndFiveMeterSteps) {
    for (bool lucky : {true, false}) {
        SCOPED_TRACE(lucky);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<MurtiskProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 20);
        m->EnterBonus(VideoSlotMurtisk::BonusFooFoo);
        m->SetLuckyFruit(lucky ? 2 : 4);
        for (int k = 0; k < 3; ++k)
            ClickBottle(*m, k);
        WaitForState(driver, *m, VideoSlotMurtisk::FooFruit);
        ClickFruit(*m, 2);
        if (lucky) {
            ASSERT_EQ(m->GetBonusState(), VideoSlotMurtisk::FooSecondFruit);
            ClickFruit(*m, 2);
            EXPECT_EQ(m->GetSecondFruit(), -1) << "the first fruit is not offered again";
            ClickFruit(*m, 5);
            EXPECT_EQ(m->GetSecondFruit(), 5);
            ClickFruit(*m, 4);
            EXPECT_EQ(m->GetSecondFruit(), 5) << "no third fruit";
        } else {
            EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::FooFruit);
        }
        WaitForState(driver, *m, VideoSlotMurtisk::FooDecoration);
        ClickDecoration(*m, 1);
        WaitForState(driver, *m, VideoSlotMurtisk::FooEffect);
        ClickEffect(*m, 3);
        WaitForState(driver, *m, VideoSlotMurtisk::FooPour);
        ASSERT_EQ(m->GetBonusState(), VideoSlotMurtisk::FooPour);
        EXPECT_EQ(m->GetMeterSteps().size(), lucky ? 5u : 4u);
        int64_t expected = m->GetBottlePrize(0) + m->GetBottlePrize(1) + m->GetBottlePrize(2) + m->GetFruitPrize(2) +
                           m->GetDecorationPrize(1) + m->GetEffectPrize(3);
        if (lucky) expected += m->GetFruitPrize(5);
        EXPECT_EQ(m->BonusTotal(), expected);
        WaitForState(driver, *m, VideoSlotMurtisk::BonusFinished, 20000);
        ASSERT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusFinished);
        EXPECT_EQ(m->GetMeterLevel(), m->GetPlannedLevel());
    }
}

// The planned total lies inside level L, and the steps add up to it.
TEST(VideoSlotMurtiskFooFooTest, TheMeterStepsEndInsideTheDrawnLevel) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    int seen[10] = {};
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        m->PlanMeterSteps();
        const int level = m->GetPlannedLevel();
        ASSERT_GE(level, 0);
        ASSERT_LE(level, 9);
        ++seen[level];
        const std::vector<float>& steps = m->GetMeterSteps();
        ASSERT_EQ(steps.size(), 4u);
        const double total = std::accumulate(steps.begin(), steps.end(), 0.0);
        const double bottom = level * 101.0 / 910.0;
        const double top = level == 9 ? 1.0 : (level + 1) * 101.0 / 910.0;
        EXPECT_GE(total, bottom - 1e-6) << seed;
        EXPECT_LE(total, top + 1e-6) << seed;
        if (level == 9) {
            EXPECT_NEAR(total, 1.0, 1e-6);
        }
    }
    for (int level = 0; level < 10; ++level)
        EXPECT_GT(seen[level], 0) << level;
}

// At bet 2 a line: bottles 6, 8 and 40 (3b, 4b, 20b), a fruit of 12, a decoration of 10 and an
// effect of 10 with L = 3 pay (6 + 8 + 40 + 12 + 10 + 10) x 4 = 344; L = 9 pays x 10 and L = 0 x 1.
TEST(VideoSlotMurtiskFooFooTest, TheMeterLevelMultipliesThePicks) {
    const struct {
        int level;
        int64_t paid;
    } cases[] = {{3, 344}, {9, 860}, {0, 86}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<MurtiskProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(2, 20);
        m->EnterBonus(VideoSlotMurtisk::BonusFooFoo);
        m->SetLuckyFruit(5);
        m->SetBottlePrize(0, 6);
        m->SetBottlePrize(1, 8);
        m->SetBottlePrize(2, 40);
        m->SetFruitPrize(1, 12);
        m->SetDecorationPrize(0, 10);
        m->SetEffectPrize(0, 10);
        PlayPicks(driver, *m, 1);
        ASSERT_EQ(m->GetBonusState(), VideoSlotMurtisk::FooPour);
        m->PlanLevel(c.level);
        WaitForState(driver, *m, VideoSlotMurtisk::BonusFinished, 20000);
        ASSERT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusFinished);
        EXPECT_EQ(m->GetMeterLevel(), c.level);
        m->ClickAway(); // the finished screen takes a release at once
        EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusIdle);
        const WinRecord* paid = FindRecord(*m, "Foo Foo Paid: ");
        ASSERT_NE(paid, nullptr);
        EXPECT_EQ(paid->amount, c.paid);
        EXPECT_EQ(paid->text, "Foo Foo Paid: " + FormatMoney64(c.paid, MoneyFormatUnitsNoSymbol));
    }
}

// Steps whose float sum falls a hair below the drawn level's threshold still end the meter on that
// level, and the round pays its multiplier: (6 + 8 + 40 + 12 + 10 + 10) x 6 = 516 at L = 5.
TEST(VideoSlotMurtiskFooFooTest, TheMeterEndsOnTheDrawnLevelWhateverItsStepsRoundTo) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 20);
    m->EnterBonus(VideoSlotMurtisk::BonusFooFoo);
    m->SetLuckyFruit(5);
    m->SetBottlePrize(0, 6);
    m->SetBottlePrize(1, 8);
    m->SetBottlePrize(2, 40);
    m->SetFruitPrize(1, 12);
    m->SetDecorationPrize(0, 10);
    m->SetEffectPrize(0, 10);
    PlayPicks(driver, *m, 1);
    ASSERT_EQ(m->GetBonusState(), VideoSlotMurtisk::FooPour);
    const float below = T::MeterThresholds[5] - 0.00001f;
    m->SetMeterSteps({below / 4, below / 4, below / 4, below - 3 * (below / 4)}, 5);
    WaitForState(driver, *m, VideoSlotMurtisk::BonusFinished, 20000);
    ASSERT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusFinished);
    EXPECT_LT(m->GetMeterValue(), T::MeterThresholds[5]);
    EXPECT_EQ(m->GetMeterLevel(), 5);
    m->ClickAway();
    const WinRecord* paid = FindRecord(*m, "Foo Foo Paid: ");
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->amount, 516);
}

// Developer outcome 2 (key 1): three Wine on line 1 (20 a credit a line, by hand) and Foo Foo.
// The round is played through and paid once with its spin; the block at 112 holds it.
TEST(VideoSlotMurtiskFooFooTest, ARoundIsPaidOnceWithItsSpinAndRecorded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    WaitForState(driver, *m, VideoSlotMurtisk::FooBottles);
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    for (int k = 0; k < 7; ++k)
        m->SetBottlePrize(k, 3 * static_cast<int>(bet));
    for (int k = 0; k < 6; ++k)
        m->SetFruitPrize(k, 4 * static_cast<int>(bet));
    for (int k = 0; k < 5; ++k)
        m->SetDecorationPrize(k, 5 * static_cast<int>(bet));
    for (int k = 0; k < 4; ++k)
        m->SetEffectPrize(k, 10 * static_cast<int>(bet));
    m->SetLuckyFruit(0);
    PlayPicks(driver, *m, 3);
    m->PlanLevel(1);
    WaitForState(driver, *m, VideoSlotMurtisk::BonusFinished, 20000);
    m->ClickAway();
    ASSERT_TRUE(driver.WaitForIdle());
    const int64_t foo = (3 * 3 + 4 + 5 + 10) * bet * 2;
    EXPECT_EQ(m->GetCredits(), credits - totalBet + 20 * bet + foo);
    driver.Frame(200);
    EXPECT_EQ(m->GetCredits(), credits - totalBet + 20 * bet + foo) << "paid once";
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-totalBet + 20 * bet + foo) * cents);
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotMurtisk::GameId, driver.PlayerId(), record.data(), 136, false), 136);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(Get64(record, 120), static_cast<uint64_t>(foo));
    EXPECT_EQ(Get64(record, 128), static_cast<uint64_t>(foo));
    EXPECT_EQ(Get32(record, 88), 0u);
}

// Leaving after two bottles: the rest of the picks and the meter are played at once and the
// round is paid once; the record and the balance agree (every prize is the same here, so the
// picks are 3 x 3 + 4 + 5 + 10 bets whatever is drawn, times the drawn level + 1).
TEST(VideoSlotMurtiskFooFooTest, LeavingInTheMiddlePlaysTheRestAtOnceAndPaysOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    WaitForState(driver, *m, VideoSlotMurtisk::FooBottles);
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    for (int k = 0; k < 7; ++k)
        m->SetBottlePrize(k, 3 * static_cast<int>(bet));
    for (int k = 0; k < 6; ++k)
        m->SetFruitPrize(k, 4 * static_cast<int>(bet));
    for (int k = 0; k < 5; ++k)
        m->SetDecorationPrize(k, 5 * static_cast<int>(bet));
    for (int k = 0; k < 4; ++k)
        m->SetEffectPrize(k, 10 * static_cast<int>(bet));
    ClickBottle(*m, 1);
    ClickBottle(*m, 6);
    driver.Leave();
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotMurtisk::GameId, driver.PlayerId(), record.data(), 136, false), 136);
    EXPECT_EQ(Get32(record, 112), 1u);
    const int64_t foo = static_cast<int64_t>(Get64(record, 128));
    // (9 + 4 + 5 + 10) or (9 + 8 + 5 + 10) bets, times 1..10.
    bool matches = false;
    for (int64_t picks : {28 * bet, 32 * bet})
        for (int level = 0; level < 10; ++level)
            matches = matches || foo == picks * (level + 1);
    EXPECT_TRUE(matches) << foo;
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-totalBet + 20 * bet + foo) * cents);
}

// The developer's insta-spin plays the round at once: the picks, the level and the record agree.
TEST(VideoSlotMurtiskFooFooTest, TheInstaSpinPlaysTheRoundAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->SetInstant(true);
    m->EnterBonus(VideoSlotMurtisk::BonusFooFoo);
    m->SetInstant(false);
    EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusIdle);
    int64_t picks = 0;
    for (int k = 0; k < 3; ++k) {
        ASSERT_GE(m->GetChosenBottle(k), 0);
        picks += m->GetBottlePrize(m->GetChosenBottle(k));
    }
    ASSERT_GE(m->GetFirstFruit(), 0);
    picks += m->GetFruitPrize(m->GetFirstFruit());
    if (m->GetFirstFruit() == m->GetLuckyFruit()) {
        ASSERT_GE(m->GetSecondFruit(), 0);
        picks += m->GetFruitPrize(m->GetSecondFruit());
    } else {
        EXPECT_EQ(m->GetSecondFruit(), -1);
    }
    ASSERT_GE(m->GetDecoration(), 0);
    ASSERT_GE(m->GetEffect(), 0);
    picks += m->GetDecorationPrize(m->GetDecoration()) + m->GetEffectPrize(m->GetEffect());
    EXPECT_GE(picks, 27);
    EXPECT_LE(picks, 157);
    const WinRecord* paid = FindRecord(*m, "Foo Foo Paid: ");
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->amount, picks * (m->GetPlannedLevel() + 1));
}

// Leaving while the trigger shows: the round is the player's, so it is opened and played out at
// once; the spin's Wine (20 a credit a line) and the round are paid once and the round is recorded
// once in Foo Foo's block. The picks (27 to 157 bets a line) and the level (1 to 10) are drawn.
TEST(VideoSlotMurtiskFooFooTest, LeavingWhileTheTriggerShowsPlaysTheRoundAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGameTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    driver.Leave();
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotMurtisk::GameId, driver.PlayerId(), record.data(), 136, false), 136);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(Get32(record, 88), 0u);
    const int64_t foo = static_cast<int64_t>(Get64(record, 128));
    bool matches = false;
    for (int64_t level = 1; level <= 10; ++level)
        matches = matches || (foo % (level * bet) == 0 && foo / level >= 27 * bet && foo / level <= 157 * bet);
    EXPECT_TRUE(matches) << foo;
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-totalBet + 20 * bet + foo) * cents);
}
