// The rampage: the wild cells it leaves (Errisketh's, each nerd's and each landing cell), the landing
// cells drawn in order from the shared generator, the lines paid through the wild cells (worked by
// hand), the scatters counted without them, the next spin clearing them, and the rampage played through
// the engine from a spin (its movies missing, as in a test root without them).
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Errisketh/ErriskethProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace ErriskethTesting;

namespace {

struct RampageCase {
    const char* name;
    ErriskethProbe::Window window;
    int nerds;
};

// The wild cells as (reel, row) pairs.
std::set<std::pair<int, int>> WildCells(const ErriskethProbe& m) {
    std::set<std::pair<int, int>> cells;
    for (int r = 0; r < 5; ++r)
        for (int row = 0; row < 6; ++row)
            if (m.IsWildCell(r, row)) cells.insert({r, row});
    return cells;
}

} // namespace

// One nerd leaves three wild cells, four nerds nine; every landing cell is in view, never a nerd's,
// Errisketh's or another landing cell. Played frame by frame to its end (the movies missing).
TEST(VideoSlotErriskethRampageTest, EachNerdLeavesItsCellAndItsLandingCellWild) {
    const RampageCase cases[] = {
        {"one nerd", {{{Er, Bell, Books, Bus, Dodge}, {Sign, N1, Apple, Bell, Books}, {Bus, Dodge, Sign, Principal, Apple}}}, 1},
        {"two nerds", {{{Apple, Bell, N2, Bus, Dodge}, {Sign, Principal, Apple, Bell, Books}, {Er, Dodge, Sign, Principal, N4}}}, 2},
        {"four nerds", {{{Apple, N1, Books, Bus, Dodge}, {Er, Principal, N2, N3, Books}, {Bus, Dodge, Sign, Principal, N4}}}, 4},
    };
    for (const RampageCase& c : cases) {
        for (uint32_t seed : {1u, 2u, 3u, 77u}) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
            auto* m = driver.Start<ErriskethProbe>();
            ASSERT_TRUE(driver.Load());
            ASSERT_TRUE(driver.Insert("20"));
            m->SetWindow(c.window);
            m->SetBetAndLines(1, 20);
            ASSERT_TRUE(m->TriggersRampage());
            SeedRandom(seed);
            m->OpenRampage();
            ASSERT_EQ(static_cast<int>(m->GetVisits().size()), c.nerds);
            ASSERT_TRUE(m->RunRampage());
            EXPECT_EQ(m->GetFeatureState(), E::FeatureIdle);
            EXPECT_TRUE(m->AreRampageWildsShown());
            const auto wilds = WildCells(*m);
            EXPECT_EQ(static_cast<int>(wilds.size()), 1 + 2 * c.nerds);
            std::set<std::pair<int, int>> landings;
            for (const ErriskethCellRef& v : m->GetVisits()) {
                EXPECT_TRUE(wilds.count({v.reel, v.row})) << "the nerd's own cell";
                const ErriskethNerdCell& cell = m->GetNerdCell(v.reel, v.row);
                EXPECT_EQ(cell.state, ErriskethNerdCell::Wild);
                EXPECT_GE(cell.targetRow, 1);
                EXPECT_LE(cell.targetRow, 3);
                const int landed = c.window[static_cast<size_t>(cell.targetRow - 1)][static_cast<size_t>(cell.targetReel)];
                EXPECT_FALSE(landed >= N1 && landed <= N4) << "never a nerd's cell";
                EXPECT_NE(landed, Er) << "never Errisketh's cell";
                EXPECT_TRUE(landings.insert({cell.targetReel, cell.targetRow}).second) << "never another landing";
                EXPECT_TRUE(wilds.count({cell.targetReel, cell.targetRow}));
                EXPECT_EQ(m->GetNerdCell(cell.targetReel, cell.targetRow).state, ErriskethNerdCell::Wild);
            }
            for (int row = 1; row <= 3; ++row)
                if (c.window[static_cast<size_t>(row - 1)][0] == Er) {
                    EXPECT_TRUE(wilds.count({0, row})) << "Errisketh's own cell";
                }
        }
    }
}

// The landing of one nerd, drawn after its two idle-movie draws: reel = draw % 5, row = draw % 4 + 1,
// drawn again while the cell is out of view (row 4), Errisketh's or a nerd's.
TEST(VideoSlotErriskethRampageTest, TheLandingIsDrawnInOrderFromTheGenerator) {
    const ErriskethProbe::Window w = {
        {{Er, Bell, Books, Bus, Dodge}, {Sign, N1, Apple, Bell, Books}, {Bus, Dodge, Sign, Principal, Apple}}};
    for (uint32_t seed : {5u, 6u, 7u, 8u, 9u, 10u}) {
        SeedRandom(seed);
        RandomUInt32();
        RandomUInt32();
        int reel = 0, row = 0;
        do {
            reel = static_cast<int>(RandomUInt32() % 5);
            row = static_cast<int>(RandomUInt32() % 4 + 1);
        } while (row == 4 || (reel == 0 && row == 1) || (reel == 1 && row == 2));
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<ErriskethProbe>();
        m->SetWindow(w);
        SeedRandom(seed);
        m->OpenRampage();
        EXPECT_EQ(m->GetNerdCell(1, 2).targetReel, reel) << seed;
        EXPECT_EQ(m->GetNerdCell(1, 2).targetRow, row) << seed;
    }
}

// Errisketh in row 2 of reel 1, nerd 1 in row 2 of reel 2 thrown onto row 1 of reel 3 (set by hand):
//   reel 1: Apple  [W]   Bus        reel 2: Bell [W]  Dodge    reel 3: [W] Bell Sign
//   reel 4: Bus    Bell  Principal  reel 5: Dodge Bell Apple
// At 1 credit on 20 lines: line 1 W W Bell Bell Bell, five Bells 400; line 5 Bus W W Bell, three Buses
// 10; line 8 W Bell Bell Principal, three Bells 15; line 12 W Bell W Bus, three Bells 15; line 18
// W W W Bell Bell, five Bells 400 (three wilds 200); line 19 W W Sign Bell, three Signs 10 (two wilds
// also 10: the tie goes to the Sign); line 20 Apple W W Bell, three Apples 10. Total 860; without the
// wild cells the window pays nothing. Two scatters on the wild cells' reels still pay nothing.
TEST(VideoSlotErriskethRampageTest, TheLinesPayThroughTheWildCellsAndTheNextSpinClearsThem) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<ErriskethProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const ErriskethProbe::Window w = {
        {{Apple, Bell, Books, Bus, Dodge}, {Er, N1, Bell, Bell, Bell}, {Bus, Dodge, Sign, Principal, Apple}}};
    m->SetWindow(w);
    m->SetBetAndLines(1, 20);
    EXPECT_EQ(m->RunEvaluation(), 0);
    m->OpenRampage();
    m->SetLanding(1, 2, 2, 1);
    ASSERT_TRUE(m->RunRampage());
    EXPECT_EQ(WildCells(*m), (std::set<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 1}}));
    EXPECT_EQ(m->RunEvaluation(), 860);
    const std::vector<std::pair<int, int>> expected = {{0, 400}, {4, 10}, {7, 15}, {11, 15}, {17, 400}, {18, 10}, {19, 10}};
    ASSERT_EQ(m->GetWins().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(m->GetWins()[i].line, expected[i].first);
        EXPECT_EQ(m->GetWins()[i].amount, expected[i].second);
    }
    EXPECT_EQ(m->GetWins()[5].symbols.front(), Sign) << "the tie goes to the symbol";
    EXPECT_FALSE(m->TriggersRampage()) << "not again while its wilds are in force";

    // Scatters are the reels' own: two in view pay nothing, wild cells or not.
    ErriskethProbe::Window scattered = w;
    scattered[0][0] = S;
    scattered[2][4] = S;
    m->SetWindow(scattered);
    m->RunEvaluation();
    for (const WinRecord& win : m->GetWins())
        EXPECT_NE(win.kind, WinKindScatterAnywhere);

    m->SetWindow(w);
    m->BeginSpin();
    EXPECT_TRUE(WildCells(*m).empty());
    EXPECT_FALSE(m->AreRampageWildsShown());
    EXPECT_TRUE(m->IsRampageAnimating()) << "the images fade";
    EXPECT_EQ(m->RunEvaluation(), 0);
    EXPECT_TRUE(m->TriggersRampage());
}

// From a spin on developer outcome 4's stops (Errisketh in row 1 of reel 1, nerd 2 in row 1 of reel 3,
// reel 5 at stop 0): the rampage runs on screen 2 and the spin is paid with its wild cells.
TEST(VideoSlotErriskethRampageTest, ASpinThatLandsErriskethAndANerdPlaysTheRampage) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<ErriskethProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->LandNextSpinsOn({3, 0, 3, 0, 0});
    ASSERT_TRUE(driver.Spin());
    bool sawRampage = false;
    for (int i = 0; i < 20000 && !(sawRampage && driver.IsIdle()); ++i) {
        driver.Frame();
        if (m->GetScreen() == ScreenInGameBonus) sawRampage = true;
    }
    EXPECT_TRUE(sawRampage);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CountWildCells(), 3);
    EXPECT_TRUE(m->IsWildCell(0, 1));
    EXPECT_TRUE(m->IsWildCell(2, 1));
}
