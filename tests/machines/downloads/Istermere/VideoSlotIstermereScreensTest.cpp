// The Istermere feature screens through the engine: the cauldron round by its clicks, its free spins
// and, on the reels restored after them, the gathering shown for the engine's 3000 ms, with the
// "Free Spins Paid:" total paid once with the triggering spin by a ledger; the wealth potion's free
// spins; leaving at each step of the cauldron round, of the skulls, the voodoo reels and the gathering;
// the longevity skulls and the voodoo reels on screen 2.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include "IstermereProbe.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace {

using namespace IstermereTesting;
namespace T = VideoSlotIstermereTables;
using S = VideoSlotIstermere;

// Row-1 stops: the bonus symbol on reels 1, 3 and 5, a scatter on reels 2 and 4 (the cauldron).
const IstermereProbe::Stops CauldronStops = {3, 52, 3, 24, 3};
// Four scatters: the gathering.
const IstermereProbe::Stops GatheringStops = {54, 54, 54, 10, 54};

const int SpinAwards[6] = {1, 2, 3, 4, 5, 6};
const int MultiplierAwards[6] = {1, 1, 1, 2, 2, 3};

// A window's base-game pay at `bet` on all 20 lines, worked from the pay chart typed in the probe.
int64_t WindowPay(const IstermereProbe& m, const IstermereProbe::Window& w, int bet) {
    int64_t pay = 0;
    for (int line = 0; line < 20; ++line) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r)
            s[static_cast<size_t>(r)] =
                w[static_cast<size_t>(m.GetPaylines()[static_cast<size_t>(line)].rows[r] - 1)][static_cast<size_t>(r)];
        pay += LinePay(s) * bet;
    }
    int scatters = 0;
    for (const auto& row : w)
        scatters += static_cast<int>(std::count(row.begin(), row.end(), Scatter));
    return pay + Pays[Scatter][std::clamp(scatters, 1, 5) - 1] * bet * 20;
}

int64_t WindowPay(IstermereProbe& m, int bet) {
    return WindowPay(m, m.GetWindow(), bet);
}

// Free-spin stops whose window pays without a scatter (the first such row-1 stops from 0 up, all
// reels alike), and that pay at 1 credit on 20 lines, worked on a machine of its own.
struct FreeSpinStops {
    IstermereProbe::Stops stops{};
    int64_t pay = 0;
};
FreeSpinStops PayingFreeSpinStops(HeadlessMachineDriver& driver) {
    IstermereProbe strips(&driver.Host());
    strips.SetPotion(T::PotionNone);
    strips.LoadFreeSpinStrips();
    for (int stop = 0; stop < 64; ++stop) {
        const IstermereProbe::Stops stops = {stop, stop, stop, stop, stop};
        strips.ShowStops(stops);
        int scatters = 0;
        for (const auto& row : strips.GetWindow())
            scatters += static_cast<int>(std::count(row.begin(), row.end(), Scatter));
        const int64_t pay = WindowPay(strips, 1);
        if (scatters == 0 && pay > 0) return FreeSpinStops{stops, pay};
    }
    ADD_FAILURE() << "no paying free-spin stops";
    return FreeSpinStops{};
}

bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& reached, int frames = 20000) {
    for (int i = 0; i < frames && !reached(); ++i)
        driver.Frame();
    return reached();
}

int CountRecords(const IstermereProbe& m, const std::string& prefix) {
    int n = 0;
    for (const WinRecord& w : m.GetWins())
        if (w.text.rfind(prefix, 0) == 0) ++n;
    return n;
}

// The cauldron round on screen from its trigger spin at 1 credit on 20 lines, the potion set to none.
struct CauldronVisit {
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn().Developer()};
    IstermereProbe* m = nullptr;
    int64_t diskBefore = 0;
    int64_t creditsBefore = 0;
    FreeSpinStops free;

    // `firstFree`: where the first free spin lands (the others on the paying stops).
    bool Open(const IstermereProbe::Stops* firstFree = nullptr) {
        m = driver.Start<IstermereProbe>();
        if (!driver.Load()) return false;
        free = PayingFreeSpinStops(driver);
        diskBefore = driver.RealBalanceOnDisk();
        if (!driver.Insert("50")) return false;
        m->SetBetAndLines(1, 20);
        creditsBefore = m->CreditMeter();
        m->QueueStops(CauldronStops);
        if (firstFree) m->QueueStops(*firstFree);
        m->QueueStops(free.stops, 60);
        if (!driver.Spin()) return false;
        if (!FramesUntil(driver, [&] { return m->GetScreen() == ScreenBonusGame; })) return false;
        m->SetPotion(T::PotionNone);
        return m->GetFeatureStage() == S::StageCauldronIntro;
    }
    // One ingredient chosen and dropped: its award, {kind, value}, as drawn.
    std::array<int32_t, 2> Pick(int ingredient) {
        m->ClickPixels(T::IngredientRects[ingredient]);
        EXPECT_EQ(m->GetFeatureStage(), S::StageDropIngredient);
        const std::array<int32_t, 2> award = m->GetLastAward();
        m->ClickPixels(T::CauldronRect);
        EXPECT_EQ(m->GetFeatureStage(), S::StageRevealAward);
        EXPECT_TRUE(FramesUntil(driver, [&] {
            return m->GetFeatureStage() == S::StageChooseIngredient || m->GetFeatureStage() >= S::StageBrewPotion;
        }));
        return award;
    }
};

// Two ingredients, picked and dropped by clicks; the free spins land on fixed stops; the reels shown
// again after them hold three scatters, so the gathering follows, its trigger on show for the engine's
// 3000 ms. The triggering spin is paid once with the "Free Spins Paid:" total, by the ledger.
TEST(VideoSlotIstermereScreensTest, CauldronFreeSpinsAndTheGatheringAfterThemPayOnce) {
    CauldronVisit v;
    ASSERT_TRUE(v.Open());
    IstermereProbe& m = *v.m;
    EXPECT_EQ(m.GetPicksLeft(), 2);
    // A third scatter on reel 1 of the triggering spin's window (the reels restored after the spins).
    for (int row = 1; row <= 3; ++row)
        if (m.GetReel(0).cells[row].symbol != Bonus) {
            m.SetCell(0, row, Scatter);
            break;
        }
    const int64_t triggerPay = WindowPay(m, 1);

    m.ClickAt(0.99f, 0.99f); // the pop-up closes on any click
    ASSERT_EQ(m.GetFeatureStage(), S::StageChooseIngredient);
    m.ClickAt(0.99f, 0.02f); // no ingredient there
    EXPECT_EQ(m.GetFeatureStage(), S::StageChooseIngredient);
    int spins = 3, multiplier = 1;
    for (int ingredient : {0, 3}) {
        m.ClickPixels(T::IngredientRects[ingredient]);
        ASSERT_EQ(m.GetFeatureStage(), S::StageDropIngredient);
        m.ClickAt(0.1f, 0.1f); // outside the cauldron
        EXPECT_EQ(m.GetFeatureStage(), S::StageDropIngredient);
        const std::array<int32_t, 2> award = m.GetLastAward();
        const int before = award[0] == 0 ? m.GetBonusFreeSpins() : m.GetBonusMultiplier();
        m.ClickPixels(T::CauldronRect);
        ASSERT_TRUE(FramesUntil(v.driver, [&] {
            return m.GetFeatureStage() == S::StageChooseIngredient || m.GetFeatureStage() >= S::StageBrewPotion;
        }));
        const int after = award[0] == 0 ? m.GetBonusFreeSpins() : m.GetBonusMultiplier();
        EXPECT_EQ(after, before + award[1]) << "each award added once";
        if (award[0] == 0) {
            EXPECT_NE(std::find(std::begin(SpinAwards), std::end(SpinAwards), award[1]), std::end(SpinAwards));
            spins += award[1];
        } else {
            EXPECT_NE(std::find(std::begin(MultiplierAwards), std::end(MultiplierAwards), award[1]),
                      std::end(MultiplierAwards));
            multiplier += award[1];
        }
    }
    ASSERT_TRUE(FramesUntil(v.driver, [&] { return m.GetFeatureStage() == S::StagePotionMovie; }));
    m.ClickAt(0.5f, 0.5f);
    EXPECT_EQ(m.GetFeatureStage(), S::StageNone);
    EXPECT_EQ(m.GetIngredientCount(), 0);
    EXPECT_EQ(m.GetFreeSpinsLeft(), spins);
    EXPECT_EQ(m.GetBonusMultiplier(), multiplier);

    // The free spins, each on the same paying stops.
    const int64_t freeSpinPay = v.free.pay;
    ASSERT_TRUE(FramesUntil(
        v.driver, [&] { return m.GetPhase() == PhaseInGameBonusTriggered; }, 200000));
    EXPECT_FALSE(m.IsInFreeSpins());
    EXPECT_EQ(m.GetIngredientCount(), 2) << "back to 2 after the free spins";
    EXPECT_EQ(m.GetInGameBonusKind(), T::BonusKindIngredients);
    EXPECT_EQ(WindowPay(m, 1), triggerPay) << "the triggering spin's reels are back";
    // The trigger stays on show for the engine's 3000 ms.
    const uint32_t shown = timeGetTime();
    ASSERT_TRUE(FramesUntil(v.driver, [&] { return m.GetScreen() == ScreenInGameBonus; }));
    EXPECT_GE(timeGetTime() - shown, 3000u);
    ASSERT_EQ(m.GetFeatureStage(), S::StageChooseScatter);
    // A click off every scatter does nothing; a scatter's click reveals its ingredients.
    int pickReel = -1, pickRow = -1;
    for (int reel = 0; reel < 5 && pickReel < 0; ++reel)
        for (int row = 1; row <= 3 && pickReel < 0; ++row)
            if (m.GetCellIngredients(reel, row) > 0) {
                pickReel = reel;
                pickRow = row;
            }
    ASSERT_GE(pickReel, 0);
    m.ClickAt(0.02f, 0.98f);
    EXPECT_EQ(m.GetFeatureStage(), S::StageChooseScatter);
    const int32_t value = m.GetCellIngredients(pickReel, pickRow);
    m.ClickCell(pickReel, pickRow);
    EXPECT_EQ(m.GetFeatureStage(), S::StageRevealScatter);
    ASSERT_TRUE(v.driver.WaitForIdle());
    EXPECT_EQ(m.GetIngredientCount(), 2 + value);
    const int64_t freeSpinsTotal = spins * freeSpinPay * multiplier;
    EXPECT_EQ(m.CreditMeter(), v.creditsBefore - 20 + triggerPay + freeSpinsTotal);
    EXPECT_EQ(CountRecords(m, "Free Spins Paid:"), 1);
    for (const WinRecord& w : m.GetWins())
        if (w.text.rfind("Free Spins Paid:", 0) == 0) {
            EXPECT_EQ(w.amount, freeSpinsTotal);
        }
    EXPECT_EQ(CountRecords(m, "Ingredients Gathered:" + std::to_string(value)), 1);
    // Leaving now pays nothing more.
    m.CashOut(true);
    EXPECT_EQ(v.driver.RealBalanceOnDisk(), v.diskBefore - 20 + triggerPay + freeSpinsTotal);
}

// The wealth potion's free spins: the first draws its multiplier at once; every later spin's reels keep
// turning until a new multiplier has arrived, 1250 ms after the spin started at the earliest; each
// spin's wins are multiplied by the cauldron's multiplier plus the one in force, by the ledger.
TEST(VideoSlotIstermereScreensTest, WealthFreeSpinsWaitForTheirMultiplierAndPayWithIt) {
    CauldronVisit v;
    ASSERT_TRUE(v.Open());
    IstermereProbe& m = *v.m;
    m.SetPotion(T::PotionWealth);
    const int64_t triggerPay = WindowPay(m, 1);
    m.ClickAt(0.5f, 0.5f);
    int multiplier = 1;
    for (int ingredient : {0, 1}) {
        const std::array<int32_t, 2> award = v.Pick(ingredient);
        if (award[0] == 1) multiplier += award[1];
    }
    ASSERT_TRUE(FramesUntil(v.driver, [&] { return m.GetFeatureStage() == S::StagePotionMovie; }));
    m.ClickAt(0.5f, 0.5f);
    ASSERT_EQ(m.GetBonusMultiplier(), multiplier);
    int64_t ledger = 0;
    int spinsSeen = 0;
    bool spinning = false;
    uint32_t spinStart = 0;
    ASSERT_TRUE(FramesUntil(
        v.driver,
        [&] {
            const bool nowSpinning = m.IsInFreeSpins() && m.GetPhase() == PhaseSpinning;
            if (nowSpinning && !spinning) spinStart = timeGetTime();
            if (!nowSpinning && spinning) {
                EXPECT_TRUE(m.IsWealthShown());
                EXPECT_GE(m.GetWealthMultiplier(), 1);
                EXPECT_LE(m.GetWealthMultiplier(), 5);
                if (spinsSeen > 0) {
                    EXPECT_GE(timeGetTime() - spinStart, T::WealthWaitMs) << "spin " << spinsSeen;
                }
                ledger += v.free.pay * (multiplier + m.GetWealthMultiplier());
                ++spinsSeen;
            }
            spinning = nowSpinning;
            return spinsSeen > 0 && !m.IsInFreeSpins() && v.driver.IsIdle();
        },
        400000));
    EXPECT_EQ(spinsSeen, m.GetBonusFreeSpins());
    EXPECT_EQ(m.CreditMeter(), v.creditsBefore - 20 + triggerPay + ledger);
}

// Leaving at each step of the cauldron round (its trigger on show, the pop-up, choosing, an award drawn
// and not yet dropped, revealed, on its way to its counter, the potion brewing, the potion's movie):
// the awards drawn count once, the picks left are made from the generator's next draws, the free spins
// are played at once on their stops, and the triggering spin is paid with them, once.
struct CauldronLeavingStep {
    const char* name;
    int stage;       // the stage to leave in; 0: while the trigger shows
    int picksBefore; // ingredients chosen by clicks before leaving
};

class IstermereCauldronLeavingTest : public ::testing::TestWithParam<CauldronLeavingStep> {};

TEST_P(IstermereCauldronLeavingTest, PaysWhatTheRoundHoldsOnce) {
    const CauldronLeavingStep& step = GetParam();
    CauldronVisit v;
    IstermereProbe* m = nullptr;
    int spins = 3, multiplier = 1, picksLeft = 2;
    uint32_t seed = 77;
    auto count = [&](const std::array<int32_t, 2>& award) { (award[0] == 0 ? spins : multiplier) += award[1]; };
    if (step.stage == 0) {
        v.m = m = v.driver.Start<IstermereProbe>();
        ASSERT_TRUE(v.driver.Load());
        v.free = PayingFreeSpinStops(v.driver);
        v.diskBefore = v.driver.RealBalanceOnDisk();
        ASSERT_TRUE(v.driver.Insert("50"));
        m->SetBetAndLines(1, 20);
        m->QueueStops(CauldronStops);
        m->QueueStops(v.free.stops, 60);
        ASSERT_TRUE(v.driver.Spin());
        ASSERT_TRUE(FramesUntil(v.driver, [&] { return m->GetPhase() == PhaseBonusGameTriggered; }));
        // A seed whose potion is none (its first draw below 50 of 100).
        for (seed = 1;; ++seed) {
            SeedRandom(seed);
            if (RandomUInt32() % 100 < 50) break;
        }
    } else {
        ASSERT_TRUE(v.Open());
        m = v.m;
        if (step.stage >= S::StageChooseIngredient) m->ClickAt(0.5f, 0.5f);
        for (int pick = 0; pick < step.picksBefore; ++pick) {
            count(v.Pick(pick));
            --picksLeft;
        }
        if (step.stage >= S::StageDropIngredient && step.stage <= S::StageCollectAward) {
            m->ClickPixels(T::IngredientRects[4]);
            count(m->GetLastAward());
            --picksLeft;
            if (step.stage >= S::StageRevealAward) m->ClickPixels(T::CauldronRect);
        }
        ASSERT_TRUE(FramesUntil(
            v.driver, [&] { return m->GetFeatureStage() == step.stage; }, 5000));
    }
    const int64_t triggerPay = WindowPay(*m, 1);
    // The picks left from the generator's draws (after the potion's two when the round opens now).
    SeedRandom(seed);
    if (step.stage == 0) {
        RandomUInt32();
        RandomUInt32();
    }
    for (int pick = 0; pick < picksLeft; ++pick) {
        const uint32_t kind = RandomUInt32() & 1;
        const uint32_t index = RandomUInt32() % 6;
        (kind == 0 ? spins : multiplier) += kind == 0 ? SpinAwards[index] : MultiplierAwards[index];
    }
    SeedRandom(seed);
    m->CashOut(true);
    EXPECT_EQ(m->GetFeatureStage(), S::StageNone);
    EXPECT_EQ(m->GetPotion(), T::PotionNone);
    const int64_t owed = -20 + triggerPay + spins * v.free.pay * multiplier;
    EXPECT_EQ(v.driver.RealBalanceOnDisk(), v.diskBefore + owed);
    m->CashOut(true);
    EXPECT_EQ(v.driver.RealBalanceOnDisk(), v.diskBefore + owed) << "nothing paid twice";
}

INSTANTIATE_TEST_SUITE_P(Steps, IstermereCauldronLeavingTest,
                         ::testing::Values(CauldronLeavingStep{"trigger_shown", 0, 0},
                                           CauldronLeavingStep{"intro", S::StageCauldronIntro, 0},
                                           CauldronLeavingStep{"choosing", S::StageChooseIngredient, 0},
                                           CauldronLeavingStep{"award_drawn", S::StageDropIngredient, 0},
                                           CauldronLeavingStep{"award_revealed", S::StageRevealAward, 1},
                                           CauldronLeavingStep{"award_flying", S::StageCollectAward, 1},
                                           CauldronLeavingStep{"potion_brewing", S::StageBrewPotion, 2},
                                           CauldronLeavingStep{"potion_movie", S::StagePotionMovie, 2}),
                         [](const ::testing::TestParamInfo<CauldronLeavingStep>& p) {
                             return std::string(p.param.name);
                         });

// Leaving with a free spin's screen on show: the longevity skulls at each step (the chosen skull's
// spins, or the first skull's, join the round and are played at once), and the voodoo reels (wild at
// once). The spins are paid with the cauldron's multiplier and the triggering spin once, by the ledger.
struct FreeSpinScreenStep {
    const char* name;
    int potion;
    int stage;
};

class IstermereFreeSpinScreenLeavingTest : public ::testing::TestWithParam<FreeSpinScreenStep> {};

TEST_P(IstermereFreeSpinScreenLeavingTest, PaysTheRoundOnce) {
    const FreeSpinScreenStep& step = GetParam();
    const bool longevity = step.potion == T::PotionLongevity;
    // Movies of 40 frames: the voodoo text holds its stage until frame 30.
    IstermereScriptedMovies movies(40);
    // The longevity symbol stands at stop 17 of reel 1 under its potion.
    const IstermereProbe::Stops first = longevity ? IstermereProbe::Stops{17, 0, 0, 0, 0} : IstermereProbe::Stops{};
    CauldronVisit v;
    ASSERT_TRUE(v.Open(longevity ? &first : nullptr));
    IstermereProbe& m = *v.m;
    m.SetPotion(step.potion);
    const int64_t triggerPay = WindowPay(m, 1);
    m.ClickAt(0.5f, 0.5f);
    int spins = 3, multiplier = 1;
    for (int ingredient : {0, 1}) {
        const std::array<int32_t, 2> award = v.Pick(ingredient);
        (award[0] == 0 ? spins : multiplier) += award[1];
    }
    ASSERT_TRUE(FramesUntil(v.driver, [&] { return m.GetFeatureStage() == S::StagePotionMovie; }));
    // A click once the potion's movie has ended starts the free spins.
    ASSERT_TRUE(FramesUntil(v.driver, [&] {
        m.ClickAt(0.99f, 0.99f);
        return m.GetFeatureStage() == S::StageNone;
    }));
    ASSERT_TRUE(FramesUntil(
        v.driver, [&] { return m.GetScreen() == ScreenInGameBonus; }, 400000));
    ASSERT_EQ(m.GetInGameBonusKind(), longevity ? T::BonusKindLongevity : T::BonusKindVoodoo);
    const int played = spins - m.GetFreeSpinsLeft(); // the spin on show among them
    int64_t freeSpinsPay = (played - 1) * v.free.pay;
    int added = 0;
    if (longevity) {
        ASSERT_EQ(played, 1);
        IstermereProbe::Window w = m.GetWindow();
        freeSpinsPay += WindowPay(m, w, 1);
        if (step.stage >= S::StageChooseSkull) {
            ASSERT_TRUE(FramesUntil(v.driver, [&] { return m.GetFeatureStage() == S::StageChooseSkull; }));
        }
        added = m.GetSkullSpins()[step.stage >= S::StageRevealSkull ? 2 : 0];
        if (step.stage >= S::StageRevealSkull) {
            const VarnixPoint c = m.GetLayout().cellCentres[0][1];
            m.ClickAt(c.x + T::SkullOffsets[2] / 1024.0f, c.y);
            ASSERT_TRUE(FramesUntil(v.driver, [&] { return m.GetFeatureStage() == step.stage; }));
        }
        ASSERT_EQ(m.GetFeatureStage(), step.stage);
        freeSpinsPay += (spins - played + added) * v.free.pay;
    } else {
        // The voodoo spin is made the round's last: its reels turn wild as the player leaves.
        IstermereProbe::Window w = m.GetWindow();
        for (int r = 0; r < 5; ++r) {
            if (!m.IsWildReel(r)) continue;
            for (auto& row : w)
                row[static_cast<size_t>(r)] = Wild;
        }
        freeSpinsPay += WindowPay(m, w, 1);
        m.SetFreeSpinsLeft(0);
        if (step.stage == S::StageVoodooReels) {
            ASSERT_TRUE(FramesUntil(v.driver, [&] { return m.GetFeatureStage() == S::StageVoodooReels; }));
        }
        ASSERT_EQ(m.GetFeatureStage(), step.stage);
    }
    m.CashOut(true);
    EXPECT_EQ(m.GetFeatureStage(), S::StageNone);
    EXPECT_FALSE(m.IsInFreeSpins());
    const int64_t owed = -20 + triggerPay + freeSpinsPay * multiplier;
    EXPECT_EQ(v.driver.RealBalanceOnDisk(), v.diskBefore + owed) << "skull spins " << added;
    m.CashOut(true);
    EXPECT_EQ(v.driver.RealBalanceOnDisk(), v.diskBefore + owed) << "nothing paid twice";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, IstermereFreeSpinScreenLeavingTest,
    ::testing::Values(FreeSpinScreenStep{"skulls_appearing", T::PotionLongevity, S::StageSkullsAppear},
                      FreeSpinScreenStep{"skulls_to_choose", T::PotionLongevity, S::StageChooseSkull},
                      FreeSpinScreenStep{"skull_revealed", T::PotionLongevity, S::StageRevealSkull},
                      FreeSpinScreenStep{"skulls_folding", T::PotionLongevity, S::StageCollectSkull},
                      FreeSpinScreenStep{"voodoo_text", T::PotionVoodoo, S::StageVoodooIntro},
                      FreeSpinScreenStep{"voodoo_reels", T::PotionVoodoo, S::StageVoodooReels}),
    [](const ::testing::TestParamInfo<FreeSpinScreenStep>& p) { return std::string(p.param.name); });

// Leaving at each step of the gathering (its trigger on show, choosing, a scatter revealed, its
// ingredients on their way to the meter, the pictures fading): the scatter picked, or else the first in
// cell order, counts its ingredients once, and the spin that opened the gathering is paid once.
struct GatheringLeavingStep {
    const char* name;
    int stage; // 0: while the trigger shows
};

class IstermereGatheringLeavingTest : public ::testing::TestWithParam<GatheringLeavingStep> {};

TEST_P(IstermereGatheringLeavingTest, CountsThePickOnceAndPaysTheSpinOnce) {
    const GatheringLeavingStep& step = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<IstermereProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t diskBefore = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(2, 20);
    m->LandNextSpinsOn(GatheringStops);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseInGameBonusTriggered; }));
    const int64_t pay = WindowPay(*m, 2);
    int32_t value = 0;
    if (step.stage == 0) {
        // Shared out as the player leaves: one draw discarded, then the first scatter's index of 1..4.
        SeedRandom(2024);
        RandomUInt32();
        value = static_cast<int32_t>(RandomUInt32() & 3) + 1;
        SeedRandom(2024);
    } else {
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == S::StageChooseScatter; }));
        std::vector<int32_t> values;
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row)
                if (const int32_t v = m->GetCellIngredients(reel, row)) values.push_back(v);
        std::vector<int32_t> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int32_t>{1, 2, 3, 4})) << "four scatters hide 1, 2, 3 and 4";
        value = values.front();
        if (step.stage > S::StageChooseScatter) {
            // The last scatter in cell order picked by a click.
            value = values.back();
            for (int reel = 4, done = 0; reel >= 0 && !done; --reel)
                for (int row = 3; row >= 1 && !done; --row)
                    if (m->GetCellIngredients(reel, row) > 0) {
                        m->ClickCell(reel, row);
                        done = 1;
                    }
            ASSERT_TRUE(FramesUntil(
                driver, [&] { return m->GetFeatureStage() == step.stage; }, 5000));
        }
    }
    m->CashOut(true);
    EXPECT_EQ(m->GetFeatureStage(), S::StageNone);
    EXPECT_EQ(m->GetIngredientCount(), 2 + value);
    EXPECT_EQ(driver.RealBalanceOnDisk(), diskBefore - 40 + pay);
    m->CashOut(true);
    EXPECT_EQ(m->GetIngredientCount(), 2 + value) << "the pick counted once";
    EXPECT_EQ(driver.RealBalanceOnDisk(), diskBefore - 40 + pay) << "nothing paid twice";
}

INSTANTIATE_TEST_SUITE_P(Steps, IstermereGatheringLeavingTest,
                         ::testing::Values(GatheringLeavingStep{"trigger_shown", 0},
                                           GatheringLeavingStep{"choosing", S::StageChooseScatter},
                                           GatheringLeavingStep{"revealed", S::StageRevealScatter},
                                           GatheringLeavingStep{"gathering", S::StageCollectScatter},
                                           GatheringLeavingStep{"fading", S::StageScatterDone}),
                         [](const ::testing::TestParamInfo<GatheringLeavingStep>& p) {
                             return std::string(p.param.name);
                         });

// Two longevity symbols in one free spin: two skull picks in turn, reel 1's first; each chosen skull's
// spins join the free spins left with a "Spins Added:" line worth nothing.
TEST(VideoSlotIstermereScreensTest, LongevitySkullsPickedByClicksAddTheirSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<IstermereProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    m->SetPotion(T::PotionLongevity);
    m->SetFreeSpinsLeft(4);
    m->SetWindow({std::array<int, 5>{Longevity, 0, 2, 3, 4}, std::array<int, 5>{0, 2, 3, 4, 0},
                  std::array<int, 5>{2, 3, 4, 0, Longevity}});
    // The draws in the game's order: each symbol's skull sound (never the last one again), then its
    // three skulls' spins.
    SeedRandom(31);
    int32_t drawn[6] = {};
    int sound = -1;
    for (int symbol = 0; symbol < 2; ++symbol) {
        int k = 0;
        do {
            k = static_cast<int>(RandomUInt32() % 5);
        } while (k == sound);
        sound = k;
        for (int i = 0; i < 3; ++i)
            drawn[symbol * 3 + i] = static_cast<int32_t>((RandomUInt32() & 3) % 3) + 1;
    }
    SeedRandom(31);
    m->OpenInGameBonus(T::BonusKindLongevity);
    ASSERT_EQ(m->GetFeatureStage(), S::StageSkullsAppear);
    EXPECT_EQ(m->GetSkullSpins(), (std::array<int32_t, 3>{drawn[0], drawn[1], drawn[2]}));
    // A click before the skulls have come out does nothing.
    const VarnixPoint c1 = m->GetLayout().cellCentres[0][1];
    m->ClickAt(c1.x, c1.y);
    EXPECT_EQ(m->GetFeatureStage(), S::StageSkullsAppear);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == S::StageChooseSkull; }));
    m->ClickAt(0.98f, 0.02f); // outside the skulls
    EXPECT_EQ(m->GetFeatureStage(), S::StageChooseSkull);
    m->ClickAt(c1.x + T::SkullOffsets[2] / 1024.0f, c1.y);
    ASSERT_EQ(m->GetFeatureStage(), S::StageRevealSkull);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == S::StageChooseSkull; }));
    EXPECT_EQ(m->GetFreeSpinsLeft(), 4 + drawn[2]);
    EXPECT_EQ(m->GetSkullSpins(), (std::array<int32_t, 3>{drawn[3], drawn[4], drawn[5]}));
    const VarnixPoint c2 = m->GetLayout().cellCentres[4][3];
    m->ClickAt(c2.x + T::SkullOffsets[0] / 1024.0f, c2.y);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetScreen() == ScreenReels; }));
    EXPECT_EQ(m->GetFeatureStage(), S::StageNone);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 4 + drawn[2] + drawn[3]);
    EXPECT_EQ(CountRecords(*m, "Spins Added:" + std::to_string(drawn[2])) +
                  CountRecords(*m, "Spins Added:" + std::to_string(drawn[3])),
              drawn[2] == drawn[3] ? 4 : 2);
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Spins Added:", 0) == 0) {
            EXPECT_EQ(w.amount, 0);
        }
}

// The developer's insta-spin settles the skulls as the screen opens: each longevity symbol adds one
// value drawn for it, 1 half the time and 2 or 3 a quarter each, seeded in the symbols' order.
TEST(VideoSlotIstermereScreensTest, InstaSpinLongevitySkullsAddOneDrawPerSymbol) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<IstermereProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    m->SetPotion(T::PotionLongevity);
    m->SetWindow({std::array<int, 5>{Longevity, 0, 2, 3, 4}, std::array<int, 5>{0, 2, Longevity, 4, 0},
                  std::array<int, 5>{2, 3, 4, 0, Longevity}});
    m->SetInstant(true);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        int32_t expected = 0;
        for (int symbol = 0; symbol < 3; ++symbol)
            expected += static_cast<int32_t>((RandomUInt32() & 3) % 3) + 1;
        SeedRandom(seed);
        m->SetFreeSpinsLeft(2);
        m->OpenInGameBonus(T::BonusKindLongevity);
        EXPECT_EQ(m->GetFeatureStage(), S::StageNone);
        EXPECT_EQ(m->GetFreeSpinsLeft(), 2 + expected);
    }
}

// Each voodoo reel counts its 2500 ms from its own start: a reel whose start comes later spins on
// until its own time is over, while the other settles wild on time.
TEST(VideoSlotIstermereScreensTest, EachVoodooReelCountsItsDelayFromItsOwnStart) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<IstermereProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    m->SetPotion(T::PotionVoodoo);
    m->SetFreeSpinsLeft(3);
    m->ShowStops({5, 9, 13, 20, 30});
    m->SetWildReels({false, true, false, true, false});
    m->OpenInGameBonus(T::BonusKindVoodoo);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureStage() == S::StageVoodooReels; }));
    const uint32_t start = timeGetTime();
    for (int reel : {1, 3})
        EXPECT_EQ(m->GetStopDelay(reel), T::VoodooSpinMs) << reel;
    // Reel 4 starts 1000 ms after reel 2.
    ASSERT_TRUE(FramesUntil(driver, [&] { return timeGetTime() - start >= 1000; }));
    m->RestartReelDelay(3);
    const uint32_t lateStart = timeGetTime();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->ReelMotion(1) == ReelIdle; }));
    EXPECT_GE(timeGetTime() - start, T::VoodooSpinMs);
    EXPECT_LT(timeGetTime() - lateStart, T::VoodooSpinMs);
    EXPECT_EQ(m->ReelMotion(3), ReelSpinningUp) << "the later reel still spins";
    EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->ReelMotion(3) != ReelSpinningUp; }));
    EXPECT_GT(timeGetTime() - lateStart, T::VoodooSpinMs);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetScreen() == ScreenReels; }));
    const IstermereProbe::Window after = m->GetWindow();
    for (const auto& row : after) {
        EXPECT_EQ(row[1], Wild);
        EXPECT_EQ(row[3], Wild);
    }
}

// The voodoo reels: the drawn reels spin up on screen 2 for 2500 ms and settle with the wild in every
// row; the other reels stay as they stood.
TEST(VideoSlotIstermereScreensTest, VoodooReelsSpinAndSettleWild) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<IstermereProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    m->SetPotion(T::PotionVoodoo);
    m->SetFreeSpinsLeft(3);
    m->ShowStops({5, 9, 13, 20, 30});
    const IstermereProbe::Window before = m->GetWindow();
    SeedRandom(8);
    bool triggered = false;
    for (int i = 0; i < 20 && !triggered; ++i)
        triggered = m->CheckInGameBonusTrigger();
    ASSERT_TRUE(triggered);
    const uint32_t start = timeGetTime();
    m->OpenInGameBonus(T::BonusKindVoodoo);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetScreen() == ScreenReels; }));
    EXPECT_GE(timeGetTime() - start, T::VoodooSpinMs);
    const IstermereProbe::Window after = m->GetWindow();
    int wildReels = 0;
    for (int r = 0; r < 5; ++r)
        for (int row = 0; row < 3; ++row) {
            if (m->IsWildReel(r)) {
                EXPECT_EQ(after[static_cast<size_t>(row)][static_cast<size_t>(r)], Wild) << r;
            } else {
                EXPECT_EQ(after[static_cast<size_t>(row)][static_cast<size_t>(r)],
                          before[static_cast<size_t>(row)][static_cast<size_t>(r)])
                    << r;
            }
        }
    for (int r = 0; r < 5; ++r)
        wildReels += m->IsWildReel(r) ? 1 : 0;
    EXPECT_GE(wildReels, 1);
    EXPECT_LE(wildReels, 3);
}

// In developer mode the voodoo draw names the reels it turns wild in the game's log, as it draws them.
TEST(VideoSlotIstermereScreensTest, TheVoodooDrawLogsTheReelsItTurnsWild) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<IstermereProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    m->SetPotion(T::PotionVoodoo);
    m->SetFreeSpinsLeft(3);
    m->ShowStops({5, 9, 13, 20, 30});
    SeedRandom(8);
    bool triggered = false;
    for (int i = 0; i < 20 && !triggered; ++i)
        triggered = m->CheckInGameBonusTrigger();
    ASSERT_TRUE(triggered);
    std::string expected = "Dev Mode: Istermere voodoo wild reels";
    for (int r = 0; r < 5; ++r)
        if (m->IsWildReel(r)) expected += " " + std::to_string(r + 1);
    EXPECT_EQ(std::count(driver.LogLines().begin(), driver.LogLines().end(), expected), 1) << expected;
}

} // namespace
