// Marrowfen's feature without a window: the basket pick'em (four baskets gone per pick, the
// progressive on pick 1's fifth entry), the free spins with their multiplier, the retriggers to
// gold and platinum, the meters, and the money: the whole feature and every place the player can
// leave it, each checked against a ledger from the pay table (a free spin on the key-1 stops pays
// TB TB TB 30 and SB SB SB 10 per coin, 400 at 10 coins) and the prizes the picks revealed.
#include "machines/edition/Marrowfen/MarrowfenProbe.h"
#include "machines/edition/Marrowfen/MechanicalSlotMarrowfen.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace MarrowfenTesting;

namespace {

namespace T = MechanicalSlotMarrowfenTables;

constexpr int64_t KeyOneFreeSpin = 400; // (30 + 10) x 10 coins, before the multiplier

// The tests draw the frames they need themselves (see Feature::Frame).
HeadlessMachineDriver::Options DevOptions() {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    o.draw = false;
    return o;
}

int FirstAvailable(const MarrowfenProbe& m) {
    for (int b = 0; b < T::BasketCount; ++b)
        if (m.IsBasketAvailable(b)) return b;
    return -1;
}

// What a frame shows, as far as the drawing takes its own ways: the screen and phase, the
// feature's state, the baskets left, the progressive played for, the free spins and the retrigger
// notice. The frames between two changes differ only in where an animation or a count-up stands.
struct Screen {
    int screen = -1;
    int phase = -1;
    int featureState = -1;
    int baskets = -1;
    int level = -1;
    bool inFreeSpins = false;
    int freeSpinsPlayed = -1;
    bool retrigger = false;

    static Screen Of(const MarrowfenProbe& m) {
        Screen s;
        s.screen = m.GetScreen();
        s.phase = m.GetPhase();
        s.featureState = m.GetFeatureState();
        s.baskets = m.GetAvailableBasketCount();
        s.level = m.GetProgressiveLevel();
        s.inFreeSpins = m.IsInFreeSpins();
        s.freeSpinsPlayed = m.GetFreeSpinsPlayed();
        s.retrigger = m.IsRetriggerWaiting();
        return s;
    }
    bool operator==(const Screen& o) const {
        return screen == o.screen && phase == o.phase && featureState == o.featureState && baskets == o.baskets &&
               level == o.level && inFreeSpins == o.inFreeSpins && freeSpinsPlayed == o.freeSpinsPlayed &&
               retrigger == o.retrigger;
    }
};

// A machine whose next spin, at the maximum bet, shows the bonus symbol across the middle row
// (row-0 stops 6, 6, 6: the line pays nothing); the free spins that follow stop on the key-1 stops.
// The feature runs for thousands of frames and drawing is most of their cost, so a frame is drawn
// only when it shows something new (see Screen): every screen of the feature is still drawn.
struct Feature {
    HeadlessMachineDriver driver{DevOptions()};
    MarrowfenProbe* m = nullptr;
    int64_t balanceBefore = 0;
    int64_t start = 0;
    Screen drawn;

    explicit Feature(bool autoPick = false) {
        m = driver.Start<MarrowfenProbe>();
        EXPECT_TRUE(driver.Load());
        m->SetAutoPick(autoPick);
        balanceBefore = driver.RealBalanceOnDisk();
        EXPECT_TRUE(driver.Insert("100"));
        start = m->GetCredits();
        m->FixStops({6, 6, 6});
        EXPECT_TRUE(driver.MaxBet());
        EXPECT_TRUE(Until([&] { return m->GetScreen() == ScreenBonusGame; }));
        m->FixStops({9, 9, 9});
    }
    // One frame, drawn when it shows something new.
    void Frame() {
        driver.Frame();
        const Screen now = Screen::Of(*m);
        if (now == drawn) return;
        drawn = now;
        m->Draw();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    template <class F> bool Until(F done, int frames = 5000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // As the driver's WaitForIdle.
    bool WaitForIdle(int frames = 200000) {
        return Until([&] { return driver.IsIdle(); }, frames);
    }
    // Waits for a state; the intro is clicked away on the way to a pick.
    bool WaitState(int state) {
        return Until([&] {
            if (state != T::FeatureIntro && m->GetFeatureState() == T::FeatureIntro) m->ClickAt(0.0f, 0.0f);
            return m->GetFeatureState() == state;
        });
    }
    // Waits for the pick and takes the first basket still there; the revealed value.
    int32_t Pick(int state) {
        EXPECT_TRUE(WaitState(state));
        EXPECT_TRUE(m->PickBasket(FirstAvailable(*m)));
        return m->GetLastPrizeValue();
    }
    int64_t BalanceAfterLeaving() {
        driver.Leave();
        return driver.RealBalanceOnDisk();
    }
    // The balance the player must have after leaving with `credits` on the meter.
    int64_t ExpectedBalance(int64_t credits) const { return balanceBefore - 10000 + credits * DenominationCents(); }
    int64_t DenominationCents() const { return denominationCents; }
    int64_t denominationCents = 0;
};

TEST(MarrowfenBonusTest, TheWholeFeaturePaysPicksFreeSpinsAndTheSpinOnce) {
    Feature f;
    f.denominationCents = f.m->GetDenominationValue();
    ASSERT_EQ(f.m->GetFeatureState(), T::FeatureDoorOpening);
    EXPECT_EQ(f.m->GetAvailableBasketCount(), 12);

    // The meters stand still while the pick'em is shown.
    ASSERT_TRUE(f.WaitState(T::FeaturePick1));
    int64_t meters[3];
    for (int level = 0; level < 3; ++level)
        meters[level] = f.m->GetMeter(level)->amount;
    f.Frames(300);
    for (int level = 0; level < 3; ++level)
        EXPECT_EQ(f.m->GetMeter(level)->amount, meters[level]) << "level " << level;

    const int32_t credits = f.Pick(T::FeaturePick1);
    if (f.m->GetLastPrizeKind() == T::PrizeProgressive)
        EXPECT_EQ(credits, meters[0]);
    else
        EXPECT_TRUE(credits == 100 || credits == 200 || credits == 300 || credits == 400) << credits;
    EXPECT_EQ(f.m->GetAvailableBasketCount(), 8);
    EXPECT_EQ(f.m->GetTakenAwayCount(), 3);
    const int32_t spins = f.Pick(T::FeaturePick2);
    EXPECT_TRUE(spins == 1 || spins == 3 || spins == 5 || spins == 7 || spins == 9) << spins;
    EXPECT_EQ(f.m->GetAvailableBasketCount(), 4);
    const int32_t multiplier = f.Pick(T::FeaturePick3);
    EXPECT_TRUE(multiplier >= 1 && multiplier <= 5) << multiplier;
    EXPECT_EQ(f.m->GetAvailableBasketCount(), 0);
    ASSERT_TRUE(f.WaitState(T::FeaturePicksMade));
    EXPECT_TRUE(f.m->ClickAt(0.0f, 0.0f));
    ASSERT_TRUE(f.WaitForIdle());

    const int64_t freeSpinWins = spins * KeyOneFreeSpin * multiplier;
    EXPECT_EQ(f.m->GetCredits(), f.start - Bet + credits + freeSpinWins);
    EXPECT_EQ(f.m->GetFeatureState(), T::FeatureIdle);
    EXPECT_EQ(f.m->GetPickemTotal(), 0);
    ASSERT_GE(f.m->GetWins().size(), 2u);
    EXPECT_EQ(f.m->GetWins()[0].text, "Pick 'Em Bonus Paid: " + FormatMoney(credits, MoneyFormatUnitsNoSymbol));
    EXPECT_EQ(f.m->GetWins()[1].text,
              "Free Spins Paid:" + FormatMoney(static_cast<int>(freeSpinWins), MoneyFormatUnitsNoSymbol));

    // A later spin pays its own line alone: nothing of the feature is paid again.
    const int64_t before = f.m->GetCredits();
    ASSERT_TRUE(f.driver.MaxBet());
    ASSERT_TRUE(f.WaitForIdle());
    EXPECT_EQ(f.m->GetCredits(), before - Bet + 10 * 40);

    // The record: one bonus round of the pick'em's credits.
    const int64_t credited = f.m->GetCredits();
    EXPECT_EQ(f.BalanceAfterLeaving(), f.ExpectedBalance(credited));
    std::vector<uint8_t> record(128, 0);
    ASSERT_EQ(f.driver.Stats().ReadStats(283, f.driver.PlayerId(), record.data(), 128, false), 128);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), credits);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), credits);
}

TEST(MarrowfenBonusTest, PickOnesFifthEntryWinsTheMeterOfTheLevelAndCountsTheHit) {
    const int64_t resets[3] = {200, 4000, 49000};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        Feature f;
        f.m->SetProgressiveLevel(level);
        ASSERT_TRUE(f.WaitState(T::FeaturePick1));
        // A seed whose first draw lands on the fifth entry (r = 4), found apart from the machine.
        uint32_t seed = 1;
        for (;; ++seed) {
            SeedRandom(seed);
            if (RandomUInt32() % 5 == 4) break;
        }
        SeedRandom(seed);
        const int64_t meter = f.m->GetMeter(level)->amount;
        ASSERT_TRUE(f.m->PickBasket(FirstAvailable(*f.m)));
        EXPECT_EQ(f.m->GetLastPrizeKind(), T::PrizeProgressive);
        EXPECT_EQ(f.m->GetLastPrizeValue(), meter);
        EXPECT_EQ(f.m->GetBonusCredits(), meter);
        EXPECT_EQ(f.m->GetMeter(level)->amount, resets[level]);
        ASSERT_NE(f.m->GetSessionStats(), nullptr);
        const std::vector<uint8_t> session(f.m->GetSessionStats(), f.m->GetSessionStats() + 128);
        for (int counter = 0; counter < 3; ++counter)
            EXPECT_EQ(LittleEndian::Get32(session, 112 + 4 * static_cast<size_t>(counter)), counter == level ? 1u : 0u);
    }
}

TEST(MarrowfenBonusTest, TakenAwayBasketsAndMissedClicksPickNothing) {
    Feature f;
    ASSERT_TRUE(f.WaitState(T::FeatureIntro));
    EXPECT_FALSE(f.m->PickBasket(0)) << "no pick before the intro is clicked away";
    EXPECT_TRUE(f.m->ClickAt(0.0f, 0.0f));
    ASSERT_EQ(f.m->GetFeatureState(), T::FeaturePick1);
    EXPECT_FALSE(f.m->ClickAt(0.0f, 0.0f)) << "between the baskets";
    EXPECT_FALSE(f.m->PickBasket(12));
    EXPECT_FALSE(f.m->PickBasket(-1));
    ASSERT_TRUE(f.m->PickBasket(4));
    ASSERT_TRUE(f.WaitState(T::FeaturePick2));
    for (int b = 0; b < T::BasketCount; ++b) {
        if (!f.m->IsBasketAvailable(b)) {
            EXPECT_FALSE(f.m->PickBasket(b)) << "basket " << b;
        }
    }
    // A click on a basket's centre picks it.
    const int b = FirstAvailable(*f.m);
    const VarnixPoint c = PixelToScreen({T::BasketCentres[b][0], T::BasketCentres[b][1]});
    EXPECT_TRUE(f.m->ClickAt(c.x, c.y));
    EXPECT_FALSE(f.m->IsBasketAvailable(b));
}

// The session statistics window is put away while the baskets are shown, also after pick 1 has
// recorded the round, and comes back with the reels.
TEST(MarrowfenBonusTest, TheSessionWindowStaysAwayDuringThePickem) {
    Feature f;
    ASSERT_TRUE(f.WaitState(T::FeaturePick1));
    EXPECT_FALSE(f.driver.Stats().IsSlotSessionWindowOpen());
    f.Pick(T::FeaturePick1);
    EXPECT_FALSE(f.driver.Stats().IsSlotSessionWindowOpen());
    f.Pick(T::FeaturePick2);
    f.Pick(T::FeaturePick3);
    ASSERT_TRUE(f.WaitState(T::FeaturePicksMade));
    f.m->ClickAt(0.0f, 0.0f);
    ASSERT_TRUE(f.Until([&] { return f.m->GetScreen() != ScreenBonusGame; }));
    EXPECT_TRUE(f.driver.Stats().IsSlotSessionWindowOpen());
}

// Leaving at each stage of the feature plays the rest of it at once and pays it once, with the
// triggering spin (which itself pays nothing): the picks not made are made as the developer's fast
// play makes them (the first basket left), and every free spin won is paid (those not played are
// played at once). The prizes of the picks made at once come from the developer log.
TEST(MarrowfenBonusTest, LeavingAtAnyStagePlaysTheRestAtOnceAndPaysItOnce) {
    for (int stage = 0; stage < 5; ++stage) {
        SCOPED_TRACE(stage);
        Feature f;
        f.denominationCents = f.m->GetDenominationValue();
        PickemPrizes byHand;
        if (stage >= 1) byHand.credits = f.Pick(T::FeaturePick1);
        if (stage >= 2) {
            byHand.spins = f.Pick(T::FeaturePick2);
            byHand.multiplier = f.Pick(T::FeaturePick3);
            ASSERT_TRUE(f.WaitState(T::FeaturePicksMade));
        }
        if (stage >= 3) {
            f.m->ClickAt(0.0f, 0.0f);
            ASSERT_TRUE(f.Until([&] { return f.m->IsInFreeSpins(); }));
        }
        if (stage == 4) {
            ASSERT_TRUE(f.Until([&] { return f.m->GetFreeSpinsPlayed() >= 1 && f.m->GetPhase() == PhaseSpinning; }));
        }
        const int64_t balance = f.BalanceAfterLeaving();
        const std::vector<PickemPrizes> prizes = PrizesFromLog(f.driver.LogLines());
        ASSERT_EQ(prizes.size(), 1u);
        const PickemPrizes& p = prizes[0];
        if (stage >= 1) {
            EXPECT_EQ(p.credits, byHand.credits);
        }
        if (stage >= 2) {
            EXPECT_EQ(p.spins, byHand.spins);
            EXPECT_EQ(p.multiplier, byHand.multiplier);
        }
        EXPECT_TRUE(p.spins == 1 || p.spins == 3 || p.spins == 5 || p.spins == 7 || p.spins == 9) << p.spins;
        // Every free spin won (played, still turning, or played at once) pays the key-1 win at the
        // multiplier.
        const int64_t owed = p.credits + p.spins * KeyOneFreeSpin * p.multiplier;
        EXPECT_EQ(balance, f.ExpectedBalance(f.start - Bet + owed));
        std::vector<uint8_t> record(128, 0);
        ASSERT_EQ(f.driver.Stats().ReadStats(283, f.driver.PlayerId(), record.data(), 128, false), 128);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "the round is recorded once";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), p.credits);
    }
}

TEST(MarrowfenBonusTest, RetriggersPlayForGoldThenPlatinum) {
    Feature f(true);
    f.denominationCents = f.m->GetDenominationValue();
    int64_t owed = 0;
    auto playRound = [&](int level, bool retriggers) {
        SCOPED_TRACE(level);
        // The round of this level's free spins, waiting for its first spin.
        ASSERT_TRUE(f.Until(
            [&] {
                return f.m->GetProgressiveLevel() == level && f.m->GetFeatureState() == T::FeatureFreeSpins &&
                       f.m->IsInFreeSpins() && f.m->GetFreeSpinsPlayed() == 0;
            },
            40000));
        const int32_t multiplier = f.m->GetMultiplier();
        const int played = f.m->GetFreeSpinsPlayed();
        const int total = played + f.m->GetFreeSpinsLeft();
        // One free spin shows the bonus symbol on every reel (it pays nothing); the rest key 1.
        f.m->FixStops({6, 6, 6});
        EXPECT_TRUE(f.Until([&] { return f.m->GetFreeSpinsPlayed() > played && f.m->GetPhase() != PhaseSpinning; }));
        f.m->FixStops({9, 9, 9});
        EXPECT_EQ(f.m->IsRetriggerWaiting(), retriggers);
        owed += static_cast<int64_t>(total - 1) * KeyOneFreeSpin * multiplier;
    };
    auto pickCredits = [&] {
        // The credits of each pick'em come from the dev log's pick 1 line.
        int64_t sum = 0;
        for (const std::string& line : f.driver.LogLines()) {
            const std::string head = "Dev Mode: Marrowfen pick 1 kind ";
            if (line.compare(0, head.size(), head) == 0) sum += std::stoll(line.substr(line.rfind(' ') + 1));
        }
        return sum;
    };
    playRound(T::LevelSilver, true);
    playRound(T::LevelGold, true);
    playRound(T::LevelPlatinum, false);
    ASSERT_TRUE(f.WaitForIdle(400000));
    EXPECT_EQ(f.m->GetFeatureState(), T::FeatureIdle);
    EXPECT_EQ(f.m->GetProgressiveLevel(), T::LevelSilver);
    owed += pickCredits();
    EXPECT_EQ(f.m->GetCredits(), f.start - Bet + owed);
    EXPECT_EQ(f.BalanceAfterLeaving(), f.ExpectedBalance(f.start - Bet + owed));
    std::vector<uint8_t> record(128, 0);
    ASSERT_EQ(f.driver.Stats().ReadStats(283, f.driver.PlayerId(), record.data(), 128, false), 128);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 3u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), pickCredits());
}

// Leaving in the retriggered pick'em after its first pick (its other picks are then made at once),
// or in the free spins that follow it, pays both pick'ems' credits, the first round's free spins and
// the second round's free spins (all of them: those not played are played at once), once.
TEST(MarrowfenBonusTest, LeavingAfterARetriggerPaysEveryRoundOnce) {
    for (int stage = 0; stage < 2; ++stage) {
        SCOPED_TRACE(stage);
        Feature f(true);
        f.denominationCents = f.m->GetDenominationValue();
        ASSERT_TRUE(f.Until(
            [&] {
                return f.m->GetFeatureState() == T::FeatureFreeSpins && f.m->IsInFreeSpins() &&
                       f.m->GetFreeSpinsPlayed() == 0;
            },
            40000));
        const int64_t firstRound = f.m->GetFreeSpinsLeft();
        const int64_t firstMultiplier = f.m->GetMultiplier();
        // The first free spin shows the bonus symbol on every reel (it pays nothing); the rest key 1.
        f.m->FixStops({6, 6, 6});
        ASSERT_TRUE(f.Until([&] { return f.m->GetFreeSpinsPlayed() >= 1 && f.m->GetPhase() != PhaseSpinning; }));
        f.m->FixStops({9, 9, 9});
        ASSERT_TRUE(f.m->IsRetriggerWaiting());
        int64_t owed = (firstRound - 1) * KeyOneFreeSpin * firstMultiplier;
        if (stage == 0) {
            // The second pick'em, its first pick made.
            ASSERT_TRUE(f.Until(
                [&] {
                    return f.m->GetProgressiveLevel() == T::LevelGold && f.m->GetFeatureState() == T::FeatureReveal1;
                },
                40000));
            f.m->SetAutoPick(false);
        } else {
            // The second round of free spins, one of them played (it may still be turning).
            ASSERT_TRUE(f.Until(
                [&] {
                    return f.m->GetProgressiveLevel() == T::LevelGold && f.m->IsInFreeSpins() &&
                           f.m->GetFreeSpinsPlayed() >= 1;
                },
                40000));
            owed += static_cast<int64_t>(f.m->GetFreeSpinsPlayed() + f.m->GetFreeSpinsLeft()) * KeyOneFreeSpin *
                    f.m->GetMultiplier();
        }
        // The credits of both pick'ems, from the dev log's pick 1 lines.
        int picks = 0;
        for (const std::string& line : f.driver.LogLines()) {
            const std::string head = "Dev Mode: Marrowfen pick 1 kind ";
            if (line.compare(0, head.size(), head) == 0) {
                owed += std::stoll(line.substr(line.rfind(' ') + 1));
                ++picks;
            }
        }
        EXPECT_EQ(picks, 2);
        const int64_t balance = f.BalanceAfterLeaving();
        if (stage == 0) {
            // The second pick'em's free spins and multiplier, picked at once on leaving.
            const std::vector<PickemPrizes> prizes = PrizesFromLog(f.driver.LogLines());
            ASSERT_EQ(prizes.size(), 2u);
            owed += prizes[1].spins * KeyOneFreeSpin * prizes[1].multiplier;
        }
        EXPECT_EQ(balance, f.ExpectedBalance(f.start - Bet + owed));
        std::vector<uint8_t> record(128, 0);
        ASSERT_EQ(f.driver.Stats().ReadStats(283, f.driver.PlayerId(), record.data(), 128, false), 128);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 2u) << "each pick'em is recorded once";
    }
}

TEST(MarrowfenBonusTest, MetersStartAgainOnEveryLoadAndTickOutsideTheBonus) {
    for (int visit = 0; visit < 2; ++visit) {
        HeadlessMachineDriver driver(DevOptions());
        auto* m = driver.Start<MarrowfenProbe>();
        EXPECT_EQ(m->GetMeter(0), nullptr);
        ASSERT_TRUE(driver.Load());
        EXPECT_EQ(m->GetMeter(T::LevelSilver)->amount, 400);
        EXPECT_EQ(m->GetMeter(T::LevelGold)->amount, 4512);
        EXPECT_EQ(m->GetMeter(T::LevelPlatinum)->amount, 49512);
        driver.Frame(200); // 3.2 s: the platinum meter ticks every 50..99 ms
        m->Draw();         // the last of them drawn, with the meters as they stand
        EXPECT_NE(m->GetMeter(T::LevelPlatinum)->amount, 49512);
        EXPECT_EQ(m->GetMeterText(T::LevelPlatinum),
                  std::to_string(static_cast<int32_t>(m->GetMeter(T::LevelPlatinum)->amount)));
        driver.Leave();
    }
}

} // namespace
