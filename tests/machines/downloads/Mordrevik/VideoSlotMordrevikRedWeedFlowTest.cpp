// The red weed through the engine: a paid spin showing the red weed and two fresh wilds makes them
// sticky; the next spin pays with them read as wilds; the spin after that has none. Each spin's pay
// against a ledger worked from the window that landed.
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"

#include "MordrevikProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace MordrevikTesting;

// The window's line pays (sticky cells read as the wild) and scatters (as shown), in credits.
int64_t PayWithSticky(const MordrevikProbe& m, MordrevikProbe::Window shown, int bet) {
    int scatters = 0;
    for (const auto& row : shown)
        for (int s : row)
            scatters += s == Scatter ? 1 : 0;
    for (int row = 0; row < 3; ++row)
        for (int r = 0; r < 5; ++r)
            if (m.IsSticky(r, row + 1)) shown[static_cast<size_t>(row)][static_cast<size_t>(r)] = Wild;
    int64_t pay = 0;
    for (const Payline& line : m.GetPaylines()) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r)
            s[static_cast<size_t>(r)] = shown[static_cast<size_t>(line.rows[r] - 1)][static_cast<size_t>(r)];
        pay += LinePay(s) * bet;
    }
    return pay + Pays[Scatter][std::min(std::max(scatters, 1), 5) - 1] * bet * 20;
}

TEST(VideoSlotMordrevikRedWeedFlowTest, WildsStickForTheNextSpinOnly) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MordrevikProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);

    // Spin 1: the red weed on reel 1, wilds in row 1 of reels 3 and 4.
    int64_t credits = m->CreditMeter();
    m->QueueStops({27, 1, 17, 17, 0});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(driver.WaitForIdle()) << m->GetPhase() << " screen " << m->GetScreen() << " pending " << m->PendingWin();
    const MordrevikProbe::Window first = {{{9, 4, 11, 11, 10}, {12, 1, 0, 0, 4}, {5, 2, 3, 3, 1}}};
    ASSERT_EQ(m->GetWindow(), first);
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(m->IsSticky(r, row), row == 1 && (r == 2 || r == 3)) << r << "/" << row;
    // The cells shown were wilds already: sticking them changes nothing on this spin.
    credits += PayWithSticky(*m, first, 1) - 20;
    EXPECT_EQ(m->CreditMeter(), credits);

    // Spin 2: Skeleton, Skeleton, Eye, Eye, Skeleton in row 1; with the sticky cells five Skeletons
    // (500).
    m->QueueStops({9, 9, 24, 24, 9});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(driver.WaitForIdle()) << m->GetPhase() << " screen " << m->GetScreen() << " pending " << m->PendingWin();
    const MordrevikProbe::Window second = m->GetWindow();
    ASSERT_EQ(second[0], (std::array<int, 5>{7, 7, 3, 3, 7}));
    EXPECT_TRUE(m->IsSticky(2, 1));
    EXPECT_EQ(m->GetStickyAge(2, 1), 1);
    const int64_t secondPay = PayWithSticky(*m, second, 1);
    EXPECT_GE(secondPay, 500);
    credits += secondPay - 20;
    EXPECT_EQ(m->CreditMeter(), credits);

    // Spin 3: the same stops, no sticky cells left.
    m->QueueStops({9, 9, 24, 24, 9});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(driver.WaitForIdle()) << m->GetPhase() << " screen " << m->GetScreen() << " pending " << m->PendingWin();
    for (int r = 0; r < 5; ++r)
        for (int row = 0; row < 6; ++row)
            EXPECT_FALSE(m->IsSticky(r, row));
    const int64_t thirdPay = PayWithSticky(*m, m->GetWindow(), 1);
    EXPECT_LT(thirdPay, secondPay);
    credits += thirdPay - 20;
    EXPECT_EQ(m->CreditMeter(), credits);
}

} // namespace
