// The locker bonus: the deal in the generator's order, the picks (three, four with four nerds; a nerd's
// locker uses none), the end once the picks are used or all four nerds are rescued (then x3..7), the
// values of lockers not picked shown and not added, clicks during a door or the reveal doing nothing,
// the hover sound, the credits sound by value, and the round paid once with the spin that won it.
// Ledgers at 1 credit on 20 lines (total bet 20), worked by hand from the deals set below.
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Errisketh/ErriskethProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

using namespace ErriskethTesting;

namespace {

// Nerds 1, 2 and 3 in view (three picks); with nerd 4 as well, four.
ErriskethProbe::Window NerdWindow(int nerds) {
    ErriskethProbe::Window w = Quiet;
    w[0][1] = N1;
    w[1][2] = N2;
    w[2][3] = N3;
    if (nerds == 4) w[0][4] = N4;
    return w;
}

class LockerBonus {
public:
    explicit LockerBonus(int nerds) : driver_(HeadlessOptions::Undrawn()) {
        m = driver_.Start<ErriskethProbe>();
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("20"));
        m->SetWindow(NerdWindow(nerds));
        m->SetBetAndLines(1, 20);
        m->OpenBonus();
        m->SetDeal(LockerContents, LockerValues);
        m->PointAway();
        m->Release(); // past the directions
    }
    HeadlessMachineDriver& Driver() { return driver_; }
    ErriskethProbe* m = nullptr;

private:
    HeadlessMachineDriver driver_;
};

} // namespace

// The deal: the four nerds, one draw set aside, six different prize pictures, 100 swaps; then per locker
// its door colour and its value (a nerd's % 6, a prize's % 7), times the total bet.
TEST(VideoSlotErriskethLockersTest, TheDealFollowsTheGeneratorsOrder) {
    const int nerdValues[6] = {6, 8, 9, 10, 12, 15};
    const int prizeValues[7] = {1, 1, 1, 2, 2, 3, 4};
    for (uint32_t seed : {1u, 42u, 4242u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        int contents[10] = {0, 1, 2, 3};
        RandomUInt32();
        bool used[14] = {};
        for (int i = 4; i < 10; ++i) {
            int v = static_cast<int>(RandomUInt32() % 10) + 4;
            while (used[v])
                v = static_cast<int>(RandomUInt32() % 10) + 4;
            used[v] = true;
            contents[i] = v;
        }
        for (int n = 0; n < 100; ++n) {
            const uint32_t i = RandomUInt32() % 10;
            const uint32_t j = RandomUInt32() % 10;
            std::swap(contents[i], contents[j]);
        }
        int colours[10], values[10];
        for (int i = 0; i < 10; ++i) {
            colours[i] = static_cast<int>(RandomUInt32() & 3);
            values[i] = 20 * (contents[i] < 4 ? nerdValues[RandomUInt32() % 6] : prizeValues[RandomUInt32() % 7]);
        }

        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<ErriskethProbe>();
        m->SetWindow(NerdWindow(3));
        m->SetBetAndLines(1, 20);
        SeedRandom(seed);
        m->StartBonusGame();
        std::multiset<int> seen;
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(m->GetLockerContent(i), contents[i]) << i;
            EXPECT_EQ(m->GetLockerColour(i), colours[i]) << i;
            EXPECT_EQ(m->GetLockerValue(i), values[i]) << i;
            EXPECT_EQ(m->GetLockerFrame(i), 0);
            EXPECT_FALSE(m->IsLockerOpened(i));
            seen.insert(m->GetLockerContent(i));
        }
        EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), 10u) << "four nerds and six different prizes";
        EXPECT_EQ(m->GetFeatureState(), E::LockerDirections);
        EXPECT_EQ(m->GetPicksLeft(), 3);
        EXPECT_EQ(m->GetPromptTexture(), "Downloads10/Errisketh/Gfx/BonusRound/Directions.png");
    }
}

TEST(VideoSlotErriskethLockersTest, FourNerdsInViewGiveFourPicks) {
    for (int nerds : {3, 4}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<ErriskethProbe>();
        m->SetWindow(NerdWindow(nerds));
        m->SetBetAndLines(1, 20);
        m->StartBonusGame();
        EXPECT_EQ(m->GetPicksLeft(), nerds);
    }
}

// Three picks: nerd 1 (6), a prize (1), nerd 2 (8), a prize (2), a prize (3): the nerds use no pick, the
// third prize ends the picking with nerds 3 and 4 still shut in. 20 total bets (400), times 1; the
// values of the five lockers not picked (10 + 4 + 15 + 2 + 1) are shown, not added.
TEST(VideoSlotErriskethLockersTest, NerdLockersUseNoPickAndThePrizesEndThePicking) {
    LockerBonus bonus(3);
    ErriskethProbe* m = bonus.m;
    ASSERT_EQ(m->GetFeatureState(), E::LockerPicking);
    const int order[5] = {1, 0, 3, 2, 4};
    const int picksAfter[5] = {3, 2, 2, 1, 0};
    for (int k = 0; k < 5; ++k) {
        m->PickLocker(order[k]);
        EXPECT_EQ(m->GetPicksLeft(), picksAfter[k]) << "pick " << k;
        EXPECT_TRUE(m->IsLockerOpened(order[k]));
    }
    EXPECT_EQ(m->GetFeatureState(), E::LockerRevealing);
    EXPECT_TRUE(m->IsNerdRescued(0));
    EXPECT_TRUE(m->IsNerdRescued(1));
    EXPECT_FALSE(m->IsNerdRescued(2));
    ASSERT_TRUE(m->RunBonusUntil(E::LockerEndBox));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(m->GetLockerFrame(i), 17) << "every door open";
        const bool picked = i <= 4;
        EXPECT_FLOAT_EQ(m->ValueScale(i), picked ? 0.0f : 0.45f) << "the values not picked are shown: " << i;
    }
    EXPECT_EQ(m->GetBonusTotal(), 400);
    EXPECT_EQ(m->GetBonusMultiplier(), 1);
    EXPECT_EQ(m->BonusTotal(), 400);
    EXPECT_EQ(m->GetPromptTexture(), "Downloads10/Errisketh/Gfx/BonusRound/EndBox1.png");
}

// While the directions show, a voice every 1 to 3 seconds: an even draw a locker's pounding (one of
// three), an odd one nerd (draw & 3) trapped (one of 4, 5, 6 or 4); then the next delay, 1000 + draw %
// 2000 ms.
TEST(VideoSlotErriskethLockersTest, TheDirectionsVoicesComeInTheGeneratorsOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ErriskethProbe>();
    m->SetWindow(NerdWindow(3));
    m->SetBetAndLines(1, 20);
    m->StartBonusGame();
    const int trapped[4] = {4, 5, 6, 4};
    for (uint32_t seed : {3u, 8u, 21u, 34u, 55u, 89u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        std::string voice;
        if ((RandomUInt32() & 1) == 0) {
            voice = "Bonus/ErriskethLockerPound" + std::to_string(RandomUInt32() % 3 + 1) + ".ogg";
        } else {
            const uint32_t k = RandomUInt32() & 3;
            voice = "Bonus/ErriskethNerd" + std::to_string(k + 1) + "Trapped" +
                    std::to_string(RandomUInt32() % static_cast<uint32_t>(trapped[k]) + 1) + ".ogg";
        }
        const uint32_t delay = RandomUInt32() % 2000 + 1000;
        SeedRandom(seed);
        m->ClearOwnSounds();
        Platform::AdvanceTestClock(3001);
        m->UpdateBonus();
        ASSERT_EQ(m->GetOwnSoundsPlayed().size(), 1u);
        EXPECT_EQ(m->GetOwnSoundsPlayed()[0], voice);
        Platform::AdvanceTestClock(delay);
        m->UpdateBonus();
        EXPECT_EQ(m->GetOwnSoundsPlayed().size(), 1u) << "not before the delay has passed";
    }
}

// The four nerds first (6 + 8 + 10 + 15 = 39 total bets, 780): the picking ends at once with the three
// picks unused, and the win is the total times 3 to 7.
TEST(VideoSlotErriskethLockersTest, FourNerdsFirstEndAtOnceAndMultiplyTheTotal) {
    std::set<int> multipliers;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u}) {
        SCOPED_TRACE(seed);
        LockerBonus bonus(3);
        ErriskethProbe* m = bonus.m;
        SeedRandom(seed);
        for (int locker : {1, 3, 5}) {
            m->PickLocker(locker);
            EXPECT_EQ(m->GetPicksLeft(), 3);
            EXPECT_EQ(m->GetFeatureState(), E::LockerPicking);
        }
        m->PickLocker(7);
        EXPECT_EQ(m->GetFeatureState(), E::LockerRevealing);
        EXPECT_EQ(m->GetLockersPicked(), 4);
        ASSERT_TRUE(m->RunBonusUntil(E::LockerEndBox));
        EXPECT_EQ(m->GetBonusTotal(), 780);
        const int multiplier = m->GetBonusMultiplier();
        EXPECT_GE(multiplier, 3);
        EXPECT_LE(multiplier, 7);
        multipliers.insert(multiplier);
        EXPECT_EQ(m->BonusTotal(), 780 * multiplier);
        EXPECT_EQ(m->GetPromptTexture(), "Downloads10/Errisketh/Gfx/BonusRound/EndBox2.png");
    }
    EXPECT_GE(multipliers.size(), 3u);
}

// A click while a door opens, during the reveal, or a press anywhere does nothing.
TEST(VideoSlotErriskethLockersTest, ClicksDuringADoorOrTheRevealDoNothing) {
    LockerBonus bonus(3);
    ErriskethProbe* m = bonus.m;
    m->PointAtLocker(0);
    m->Press();
    EXPECT_EQ(m->GetFeatureState(), E::LockerPicking) << "a press is not a click";
    m->Release();
    ASSERT_EQ(m->GetFeatureState(), E::LockerOpening);
    m->PointAtLocker(2);
    m->Release();
    EXPECT_EQ(m->GetActiveLocker(), 0);
    EXPECT_FALSE(m->IsLockerOpened(2));
    EXPECT_EQ(m->GetLockersPicked(), 1);
    m->PointAway();
    ASSERT_TRUE(m->RunBonusUntil(E::LockerPicking));
    m->Release();
    EXPECT_EQ(m->GetFeatureState(), E::LockerPicking) << "a click beside the lockers";
    m->PickLocker(2);
    m->PickLocker(4);
    ASSERT_EQ(m->GetFeatureState(), E::LockerRevealing);
    m->PointAtLocker(6);
    m->Release();
    EXPECT_FALSE(m->IsLockerOpened(6));
    EXPECT_EQ(m->GetFeatureState(), E::LockerRevealing);
}

// Hovering a locker plays the hover sound once; leaving it and coming back plays it again; the doors
// blink while nothing is hovered.
TEST(VideoSlotErriskethLockersTest, TheHoverSoundPlaysOnEachNewHover) {
    LockerBonus bonus(3);
    ErriskethProbe* m = bonus.m;
    const auto hovers = [m] {
        return std::count(m->GetOwnSoundsPlayed().begin(), m->GetOwnSoundsPlayed().end(),
                          std::string("Bonus/ErriskethMouseOver.ogg"));
    };
    m->ClearOwnSounds();
    const bool blink = m->IsBlinkOn();
    Platform::AdvanceTestClock(800);
    m->UpdateBonus();
    EXPECT_NE(m->IsBlinkOn(), blink);
    m->PointAtLocker(4);
    m->UpdateBonus();
    m->UpdateBonus();
    EXPECT_EQ(m->GetActiveLocker(), 4);
    EXPECT_EQ(hovers(), 1);
    m->PointAway();
    m->UpdateBonus();
    EXPECT_EQ(m->GetActiveLocker(), -1);
    EXPECT_FALSE(m->IsBlinkOn());
    m->PointAtLocker(4);
    m->UpdateBonus();
    EXPECT_EQ(hovers(), 2);
}

// The credits sound by a value's share of the largest locker (15 total bets, 300): the largest the
// fifth, below a quarter the first.
TEST(VideoSlotErriskethLockersTest, TheCreditsSoundFollowsTheValuesShare) {
    LockerBonus bonus(3);
    ErriskethProbe* m = bonus.m;
    struct Case {
        int value;
        int sound;
    };
    for (const Case& c : {Case{300, 5}, Case{299, 4}, Case{225, 4}, Case{150, 3}, Case{75, 2}, Case{74, 1}, Case{20, 1}}) {
        m->ClearOwnSounds();
        m->PlayCreditsSound(c.value);
        ASSERT_EQ(m->GetOwnSoundsPlayed().size(), 1u);
        EXPECT_EQ(m->GetOwnSoundsPlayed()[0], "Bonus/ErriskethCredits" + std::to_string(c.sound) + ".ogg") << c.value;
    }
}

// The end box's click records the round and pays it once with the evaluation of the spin that won it:
// the quiet window pays nothing else, so the spin pays 400 ("Bonus Paid:400"), and only once.
TEST(VideoSlotErriskethLockersTest, TheRoundIsPaidOnceWithItsSpin) {
    LockerBonus bonus(3);
    ErriskethProbe* m = bonus.m;
    for (int locker : {0, 2, 4})
        m->PickLocker(locker);
    ASSERT_TRUE(m->RunBonusUntil(E::LockerEndBox));
    EXPECT_EQ(m->BonusTotal(), (1 + 2 + 3) * 20);
    m->SetWindow(Quiet);
    m->Release();
    EXPECT_EQ(m->GetFeatureState(), E::FeatureIdle);
    EXPECT_NE(m->GetScreen(), ScreenBonusGame);
    int bonusRecords = 0;
    int64_t total = 0;
    for (const WinRecord& win : m->GetWins()) {
        total += win.amount;
        if (win.text.rfind("Bonus Paid:", 0) == 0) {
            ++bonusRecords;
            EXPECT_EQ(win.text, "Bonus Paid:120");
            EXPECT_EQ(win.symbols, (std::vector<int32_t>{Er, N1, N2, N3, N4}));
        }
    }
    EXPECT_EQ(bonusRecords, 1);
    EXPECT_EQ(total, 120);
    EXPECT_FALSE(m->IsBonusAwardedNow());
    EXPECT_EQ(m->RunEvaluation(), 0) << "not again";
}
