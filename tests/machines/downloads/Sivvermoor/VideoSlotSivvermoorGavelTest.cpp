// The gavel multiplier bonus, seeded: the base multiplier by the Scatters in view, the target from the
// 32-bit wrapped product, the first top after fourteen steps, a pause at the target, the multiplier
// rising one a bounce, the pay (multiplier x total bet, "In Game Bonus Paid:") and the multiplier left
// on the reels until the next spin; the developer's insta-spin pays the target at once.
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Sivvermoor/SivvermoorProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace SivvermoorTesting;

namespace {

// The first seed from 1 whose draws after it satisfy `fits` (the draws in the order the gavel takes them).
uint32_t SeedWhere(const std::function<bool(const std::vector<uint32_t>&)>& fits) {
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        SeedRandom(seed);
        std::vector<uint32_t> draws;
        for (int i = 0; i < 8; ++i)
            draws.push_back(RandomUInt32());
        if (fits(draws)) return seed;
    }
    return 0;
}

// A loaded machine with money in, 2 a line on 25 lines (total bet 50).
SivvermoorProbe* Ready(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<SivvermoorProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(2, 25);
    return m;
}

} // namespace

// 2, 10 or 50 for three, four or five Scatters; the target adds (k x draw, wrapped at 32 bits) mod 6 with
// k = 2, 3, 10, so 2/4/6, 10..15 and 50/52/54.
TEST(VideoSlotSivvermoorGavelTest, TheBaseAndTargetFollowTheScattersAndTheDraw) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    m->SetBetAndLines(1, 25);
    struct Kind {
        int scatters;
        int32_t base;
        uint32_t k;
        std::set<int32_t> targets;
    };
    for (const Kind& kind : {Kind{3, 2, 2, {2, 4, 6}}, Kind{4, 10, 3, {10, 11, 12, 13, 14, 15}}, Kind{5, 50, 10, {50, 52, 54}}}) {
        m->SetWindow(ScattersInView(kind.scatters));
        std::set<int32_t> seen;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            SeedRandom(seed);
            const uint32_t product = kind.k * RandomUInt32();
            SeedRandom(seed);
            m->OpenGavel();
            EXPECT_EQ(m->GetBaseMultiplier(), kind.base);
            EXPECT_EQ(m->GetShownMultiplier(), kind.base);
            EXPECT_EQ(m->GetTargetMultiplier(), kind.base + static_cast<int32_t>(product % 6u)) << seed;
            seen.insert(m->GetTargetMultiplier());
        }
        EXPECT_EQ(seen, kind.targets) << kind.scatters;
    }
}

// Five Scatters, target 50 and no pause at the first top: the fourteenth step pays 50 x the total bet.
// Draws: the target, a judge's order at frame 7, the top's pause draw.
TEST(VideoSlotSivvermoorGavelTest, FiveScattersPayAtTheFirstTop) {
    const uint32_t seed = SeedWhere([](const std::vector<uint32_t>& d) {
        return (10u * d[0]) % 6u == 0 && d[2] % 3u != 0;
    });
    ASSERT_NE(seed, 0u);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->SetWindow(ScattersInView(5));
    SeedRandom(seed);
    m->OpenGavel();
    ASSERT_EQ(m->GetTargetMultiplier(), 50);
    uint32_t now = m->GavelStepTime();
    for (int step = 1; step <= 13; ++step) {
        now = StepGavel(*m, now);
        EXPECT_EQ(m->GetGavelFrame(), step);
    }
    EXPECT_TRUE(m->IsGavelRunning());
    // A step no later than 67 ms does nothing.
    m->UpdateGavelAt(now + 67);
    EXPECT_EQ(m->GetGavelFrame(), 13);
    now = StepGavel(*m, now);
    EXPECT_FALSE(m->IsGavelRunning());
    EXPECT_EQ(m->GetInGameBonusTotal(), 2500);
    EXPECT_TRUE(HasRecord(*m, "In Game Bonus Paid:2,500"));
    EXPECT_EQ(m->GetPendingWin(), 2500) << "the spin's evaluation counts the gavel's win";
    EXPECT_EQ(m->GetScreen(), ScreenReels);
}

// Three Scatters with target 2 and a pause at the first top: the bonus pays at the pause's end (1000 or
// 1002 ms) without another swing. Draws: the target, the order at frame 7, the top (0: a pause), its length.
TEST(VideoSlotSivvermoorGavelTest, APauseAtTheTargetPaysAtItsEnd) {
    const uint32_t seed = SeedWhere([](const std::vector<uint32_t>& d) {
        return (2u * d[0]) % 6u == 0 && d[2] % 3u == 0;
    });
    ASSERT_NE(seed, 0u);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->SetWindow(ScattersInView(3));
    SeedRandom(seed);
    m->OpenGavel();
    ASSERT_EQ(m->GetTargetMultiplier(), 2);
    uint32_t now = m->GavelStepTime();
    for (int step = 1; step <= 14; ++step)
        now = StepGavel(*m, now);
    ASSERT_TRUE(m->IsGavelPaused());
    const int32_t length = m->PauseLength();
    EXPECT_TRUE(length == 1000 || length == 1002) << length;
    m->UpdateGavelAt(m->PauseStart() + static_cast<uint32_t>(length));
    EXPECT_TRUE(m->IsGavelRunning());
    m->UpdateGavelAt(m->PauseStart() + static_cast<uint32_t>(length) + 1);
    EXPECT_FALSE(m->IsGavelRunning());
    EXPECT_EQ(m->GetGavelFrame(), 13);
    EXPECT_EQ(m->GetInGameBonusTotal(), 100);
}

// Four Scatters with target 15: 10 through the first swing, then one more at each bounce (frame 10),
// never past the target; it cannot pay before the fifth bounce.
TEST(VideoSlotSivvermoorGavelTest, TheMultiplierRisesOneABounce) {
    const uint32_t seed = SeedWhere([](const std::vector<uint32_t>& d) { return (3u * d[0]) % 6u == 5; });
    ASSERT_NE(seed, 0u);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->SetWindow(ScattersInView(4));
    SeedRandom(seed);
    m->OpenGavel();
    ASSERT_EQ(m->GetTargetMultiplier(), 15);
    uint32_t now = m->GavelStepTime();
    int bounces = 0;
    int32_t last = m->GetShownMultiplier();
    EXPECT_EQ(last, 10);
    for (int i = 0; i < 2000 && m->IsGavelRunning(); ++i) {
        now = m->IsGavelPaused() ? m->PauseStart() + static_cast<uint32_t>(m->PauseLength()) + 1 : now + 68;
        m->UpdateGavelAt(now);
        if (!m->IsGavelRunning()) break;
        const int32_t shown = m->GetShownMultiplier();
        if (shown != last) {
            EXPECT_EQ(shown, last + 1) << i;
            EXPECT_EQ(m->GetGavelFrame(), 10) << "a bounce";
            ++bounces;
            last = shown;
        }
        EXPECT_LE(shown, 15);
    }
    EXPECT_FALSE(m->IsGavelRunning());
    EXPECT_EQ(bounces, 5);
    EXPECT_EQ(m->GetInGameBonusTotal(), 15 * 50);
}

// After the pay the reels show the multiplier with ":" on the Scatter cells until the next spin starts.
TEST(VideoSlotSivvermoorGavelTest, TheMultiplierStaysOnTheReelsUntilTheNextSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = Ready(driver);
    m->SetWindow(ScattersInView(3));
    m->OpenGavel();
    const int32_t target = m->GetTargetMultiplier();
    m->PlayGavelAtOnce();
    EXPECT_EQ(m->GetInGameBonusTotal(), target * 50);
    EXPECT_TRUE(m->IsOverlayOn());
    driver.Draw().BeginFrame();
    m->Draw();
    EXPECT_EQ(m->CellText(0, 1), std::to_string(target) + ":");
    EXPECT_EQ(m->CellText(2, 1), std::to_string(target) + ":");
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_TRUE(m->IsOverlayOn());
    m->QueueStops({0, 0, 0, 0, 0});
    ASSERT_TRUE(driver.MaxBet());
    EXPECT_FALSE(m->IsOverlayOn());
}

// The developer's insta-spin plays the gavel at once: its target times the total bet.
TEST(VideoSlotSivvermoorGavelTest, TheInstaSpinPaysTheTargetAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = Ready(driver);
    m->SetWindow(ScattersInView(4));
    m->OpenGavel();
    const int32_t target = m->GetTargetMultiplier();
    m->SetInstant(true);
    m->UpdateInGameBonusScreen();
    m->SetInstant(false);
    EXPECT_FALSE(m->IsGavelRunning());
    EXPECT_EQ(m->GetInGameBonusTotal(), target * 50);
    EXPECT_TRUE(HasRecord(*m, "In Game Bonus Paid:" + std::to_string(target * 50)));
}
