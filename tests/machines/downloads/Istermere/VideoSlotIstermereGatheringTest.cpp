// The Istermere ingredient gathering's rules, seeded: the ingredients shared out under the scatters
// in cell order, one pick, the count raised by the picked scatter's ingredients with a record that
// pays nothing.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include "IstermereProbe.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace IstermereTesting;

// Scatters at these (reel, row 1..3) cells, everything else plain symbols.
IstermereProbe::Window WindowWithScatters(const std::vector<std::pair<int, int>>& cells) {
    IstermereProbe::Window w{};
    for (auto& row : w)
        row = {3, 7, 3, 7, 9};
    for (const auto& [reel, row] : cells)
        w[static_cast<size_t>(row - 1)][static_cast<size_t>(reel)] = Scatter;
    return w;
}

TEST(VideoSlotIstermereGatheringTest, ScattersHideTheSharedOutValuesInCellOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    const std::vector<std::vector<std::pair<int, int>>> layouts = {
        {{0, 2}, {2, 1}, {4, 3}}, {{0, 1}, {1, 3}, {3, 2}, {4, 1}}, {{0, 3}, {1, 1}, {2, 2}, {3, 3}, {4, 2}}};
    for (const auto& cells : layouts) {
        for (uint32_t seed : {3u, 9u, 27u}) {
            SCOPED_TRACE(std::to_string(cells.size()) + " " + std::to_string(seed));
            m->SetWindow(WindowWithScatters(cells));
            SeedRandom(seed);
            const std::vector<int32_t> expected = m->ShareOutIngredients(static_cast<int>(cells.size()));
            SeedRandom(seed);
            m->StartGathering();
            int hidden = 0;
            for (int reel = 0; reel < 5; ++reel)
                for (int row = 1; row <= 3; ++row)
                    hidden += m->GetCellIngredients(reel, row) > 0 ? 1 : 0;
            EXPECT_EQ(hidden, static_cast<int>(cells.size()));
            for (size_t k = 0; k < cells.size(); ++k)
                EXPECT_EQ(m->GetCellIngredients(cells[k].first, cells[k].second), expected[k]) << k;
        }
    }
}

TEST(VideoSlotIstermereGatheringTest, OnePickAddsItsIngredientsAndPaysNothing) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    // Five scatters: the one holding 6 is picked; it shows the picture of 5 and counts 6.
    const std::vector<std::pair<int, int>> cells = {{0, 3}, {1, 1}, {2, 2}, {3, 3}, {4, 2}};
    m->SetWindow(WindowWithScatters(cells));
    SeedRandom(11);
    m->StartGathering();
    std::pair<int, int> six{-1, -1};
    for (const auto& cell : cells)
        if (m->GetCellIngredients(cell.first, cell.second) == 6) six = cell;
    ASSERT_GE(six.first, 0);
    EXPECT_EQ(VideoSlotIstermere::IngredientPicture(m->GetCellIngredients(six.first, six.second)), 5);
    // Not a scatter: nothing.
    EXPECT_EQ(m->PickScatter(0, 1), 0);
    EXPECT_FALSE(m->CollectGathering());
    EXPECT_EQ(m->PickScatter(six.first, six.second), 3);
    // One pick only.
    EXPECT_EQ(m->PickScatter(cells[0].first, cells[0].second), 0);
    m->SetIngredients(2);
    m->ClearWinList();
    ASSERT_TRUE(m->CollectGathering());
    EXPECT_FALSE(m->CollectGathering());
    EXPECT_EQ(m->GetIngredientCount(), 8);
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& win = m->GetWins()[0];
    EXPECT_EQ(win.kind, WinKindReelList);
    EXPECT_EQ(win.line, -1);
    EXPECT_EQ(win.count, 1);
    EXPECT_EQ(win.amount, 0);
    EXPECT_EQ(win.reels, std::vector<int32_t>{six.first});
    EXPECT_EQ(win.symbols, std::vector<int32_t>{Scatter});
    EXPECT_EQ(win.text, "Ingredients Gathered:6");
    EXPECT_EQ(m->SumWins(), 0);

    // Three scatters hide 1, 1 and 2: a pick of 1 plays landing sample 1, of 2 sample 2, and
    // "Ingredients Gathered:" reads the plain number.
    const std::vector<std::pair<int, int>> three = {{0, 1}, {2, 2}, {4, 3}};
    m->SetWindow(WindowWithScatters(three));
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SeedRandom(seed);
        m->StartGathering();
        const int32_t value = m->GetCellIngredients(2, 2);
        ASSERT_TRUE(value == 1 || value == 2);
        EXPECT_EQ(m->PickScatter(2, 2), value);
        m->SetIngredients(3);
        m->ClearWinList();
        ASSERT_TRUE(m->CollectGathering());
        EXPECT_EQ(m->GetIngredientCount(), 3 + value);
        EXPECT_EQ(m->GetWins()[0].text, "Ingredients Gathered:" + std::to_string(value));
    }
}

} // namespace
