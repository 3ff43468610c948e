// VideoSlotOmvelle without a window: its pays against a ledger worked out by hand from its pay
// table and the engine's first twenty lines, its art, its strips and its 88-byte record.
#include "engine/SpriteAnimation.h"
#include "machines/downloads/Hulbrook/VideoSlotHulbrook.h"
#include "machines/downloads/Omvelle/VideoSlotOmvelle.h"
#include "progress/StatsRecordLayouts.h"
#include "support/AnimationProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace LE = LittleEndian;

constexpr int Wild = 12;
constexpr int Scatter = 8;

using OmvelleProbe = AnimationProbe<VideoSlotOmvelle>;

TEST(OmvelleTest, LayoutRolesAndRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmvelleProbe>();
    EXPECT_EQ(m->GetGameId(), 239);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotOmvelle");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(239), 88);
    EXPECT_EQ(GetStatsRecordSize(239), VideoSlotPlaceholder::StatsRecordSize);
    EXPECT_TRUE(m->IsWild(Wild));
    EXPECT_FALSE(m->IsWild(11)); // the "wild 2x" is a line symbol
    EXPECT_FALSE(m->IsWild(8));
    EXPECT_TRUE(m->IsScatter(Scatter));
    EXPECT_FALSE(m->IsScatter(9));
    EXPECT_EQ(m->GetWildSymbol(), Wild);
    EXPECT_EQ(m->GetJackpotSymbol(), Wild);
    EXPECT_EQ(m->GetScatterSymbol(), Scatter);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetSoundName(0), "");
}

TEST(OmvelleTest, LoadingNamesItsOwnArtAndNineMoviesWithoutPanels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmvelleProbe>();
    ASSERT_TRUE(driver.Load());
    const char* images[13] = {"Beartrap.00",   "Bonus.00",    "Bow.00",         "Car.00",     "DeerSign.00",
                              "NoHunting.00",  "Outhouse.00", "Reel3Symbol.00", "Scatter.00", "Spit.00",
                              "WallTrophy.00", "Wild2X.34",   "Wild.00"};
    for (int s = 0; s < 13; ++s)
        EXPECT_EQ(m->GetTextureName(s), std::string("Downloads10/Omvelle/Gfx/Symbols/") + images[s] + ".png");
    EXPECT_EQ(m->GetTextureName(125), "Downloads10/Omvelle/Gfx/Payglass1.jpg");
    EXPECT_EQ(m->GetTextureName(127), "Downloads10/Omvelle/Gfx/Payglass3.jpg");
    EXPECT_EQ(m->GetTextureName(107), "Downloads10/Omvelle/Gfx/LineBetOverlayLEFT.png");
    EXPECT_EQ(m->GetTextureName(108), "Downloads10/Omvelle/Gfx/LineBetOverlayRIGHT.png");
    // No logo and no information panels.
    for (int a = 40; a < 43; ++a)
        EXPECT_EQ(m->Animation(a).GetFrameCount(), 0) << a;
    // Bow, outhouse, reel-3 symbol and wall trophy have no movie (nothing was asked of the loader).
    for (int s : {2, 6, 7, 10})
        EXPECT_FALSE(m->Animation(s).IsVideo()) << s;
}

// --- pays ------------------------------------------------------------------------------------------------

struct PayCase {
    const char* name;
    std::vector<int32_t> symbols;
    int64_t perCredit; // credits per credit bet on the line, from the pay table by hand
};

TEST(OmvelleTest, LinePaysOfTheEdgeCases) {
    const PayCase cases[] = {
        {"FiveWilds", {Wild, Wild, Wild, Wild, Wild}, 1000},
        // Five bear traps (150) beat the two wilds (10).
        {"WildWild000", {Wild, Wild, 0, 0, 0}, 150},
        // Symbol 1 pays nothing itself: the two wilds pay alone.
        {"WildWild111", {Wild, Wild, 1, 1, 1}, 10},
        {"WildWild777", {Wild, Wild, 7, 7, 7}, 10},
        // Spit, wall trophy and wild 2x pay when they stand on a line (they are on no strip).
        {"FiveWild2X", {11, 11, 11, 11, 11}, 3000},
        {"ThreeSpit", {9, Wild, 9, 3, 3}, 40},
        // The scatter ends the run and pays nothing on a line.
        {"ScatterFirst", {Scatter, Wild, Wild, Wild, Wild}, 0},
        {"WildsThenScatter", {Wild, Wild, Wild, Scatter, 6}, 50},
        {"TwoDeerSigns", {4, 4, 3, 3, 3}, 2},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmvelleProbe>();
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int bet : {1, 5})
            EXPECT_EQ(m->EvaluateLineSymbols(c.symbols, 0, bet), c.perCredit * bet) << "bet " << bet;
    }
}

// Real World stops 0,0,0,0,0 show, rows 1 to 3:
//   row 1: 12 12 12 12 12
//   row 2:  0  0  0  0  0
//   row 3:  6 12 12 12  6
// and each of the twenty lines pays (per credit), walked by hand:
struct LineLedger {
    int line; // 1-based
    int symbol;
    int count;
    int perCredit;
};
const LineLedger RealWorldStopsZero[] = {
    {1, 0, 5, 150},   // 2,2,2,2,2: 0 0 0 0 0
    {2, 12, 5, 1000}, // 1,1,1,1,1: five wilds
    {3, 6, 5, 400},   // 3,3,3,3,3: 6 W W W 6
    {4, 0, 5, 150},   // 1,2,3,2,1: W 0 W 0 W (one leading wild pays nothing)
    // 5 (3,2,1,2,3): 6 0 ... one outhouse, nothing
    {6, 0, 4, 30}, // 1,1,2,3,3: W W 0 W 6: four bear traps 30 beat two wilds 10
    // 7 (3,3,2,1,1): 6 W 0 ... two outhouses pay nothing
    {8, 0, 5, 150},  // 2,1,2,3,2: 0 W 0 W 0
    {9, 0, 5, 150},  // 2,3,2,1,2: 0 W 0 W 0
    {10, 0, 5, 150}, // 1,1,2,1,1: W W 0 W W: 150 beat two wilds 10
    // 11 (3,3,2,3,3): 6 W 0 ... nothing
    {12, 0, 5, 150}, // 2,1,1,1,2: 0 W W W 0
    {13, 0, 5, 150}, // 2,3,3,3,2: 0 W W W 0
    {14, 0, 5, 150}, // 1,2,2,2,1: W 0 0 0 W
    // 15 (3,2,2,2,3): 6 0 ... nothing
    {16, 12, 5, 1000}, // 1,3,1,3,1: five wilds
    {17, 6, 5, 400},   // 3,1,3,1,3: 6 W W W 6
    {18, 0, 5, 150},   // 2,2,1,2,2: 0 0 W 0 0
    {19, 0, 5, 150},   // 2,2,3,2,2: 0 0 W 0 0
    {20, 0, 5, 150},   // 1,2,1,2,1: W 0 W 0 W
};

TEST(OmvelleTest, RealWorldStopsZeroPayEveryLineAsWorkedByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmvelleProbe>();
    const int stops[5] = {0, 0, 0, 0, 0};
    for (int bet : {1, 3}) {
        SCOPED_TRACE(bet);
        int64_t expectedTotal = 0;
        for (const LineLedger& l : RealWorldStopsZero)
            expectedTotal += static_cast<int64_t>(l.perCredit) * bet;
        ASSERT_EQ(expectedTotal, 4480 * bet);
        EXPECT_EQ(m->EvaluateStops(stops, bet, 20), expectedTotal);
        const std::vector<WinRecord>& wins = m->GetWins();
        ASSERT_EQ(wins.size(), std::size(RealWorldStopsZero));
        for (size_t i = 0; i < wins.size(); ++i) {
            const LineLedger& l = RealWorldStopsZero[i];
            SCOPED_TRACE(l.line);
            EXPECT_EQ(wins[i].kind, WinKindPayline);
            EXPECT_EQ(wins[i].line, l.line - 1);
            EXPECT_EQ(wins[i].symbols, std::vector<int32_t>{l.symbol});
            EXPECT_EQ(wins[i].count, l.count);
            EXPECT_EQ(wins[i].amount, l.perCredit * bet);
        }
    }
    // The text of line 2 at 3 credits.
    EXPECT_EQ(m->GetWins()[1].text, "Line 2 Paid:3,000");
}

TEST(OmvelleTest, ThreeScattersInViewAddNoRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmvelleProbe>();
    // Stop 4 of reels 1, 3 and 5 is a scatter; reels 2 and 4 at 20 show 5 6 3 and 5 6 3.
    const int stops[5] = {4, 20, 4, 20, 4};
    m->EvaluateStops(stops, 5, 20);
    for (const WinRecord& w : m->GetWins())
        EXPECT_NE(w.kind, WinKindScatterAnywhere);
}

TEST(OmvelleTest, ItsStripsAreTheSkeletonsWithWildAndScatterRenumbered) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver omvelleDriver(HeadlessOptions::Undrawn().InWorld(world));
        auto* omvelle = omvelleDriver.Start<OmvelleProbe>();
        HeadlessMachineDriver hulbrookDriver(HeadlessOptions::Undrawn().InWorld(world));
        auto* hulbrook = hulbrookDriver.Start<VideoSlotHulbrook>();
        for (int reel = 0; reel < 5; ++reel) {
            for (int stop = 0; stop < 64; ++stop) {
                const int s = hulbrook->GetReelStrip(reel, stop);
                const int expected = s == 8 ? Wild : s == 9 ? Scatter : s;
                const int got = omvelle->GetReelStrip(reel, stop);
                EXPECT_EQ(got, expected) << "reel " << reel + 1 << " stop " << stop;
                EXPECT_TRUE(got != 9 && got != 10 && got != 11) << "reel " << reel + 1 << " stop " << stop;
            }
        }
    }
}

TEST(OmvelleTest, AWorldSwitchBringsTheDreamStripsAndTheDreamRecordsDenomination) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    std::vector<uint8_t> dream(88, 0);
    LE::Put32(dream, 64, 6);
    ASSERT_EQ(driver.Stats().WriteStats(239, driver.PlayerId(), dream.data(), 88, true), 1);
    auto* m = driver.Start<OmvelleProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetDenominationIndex(), 0);
    // Reel 1 stop 10: 0 in the Real World, 7 in the Dream World.
    EXPECT_EQ(m->GetReelStrip(0, 10), 0);
    m->SwitchMoneyWorld();
    EXPECT_EQ(m->GetDenominationIndex(), 6);
    EXPECT_EQ(m->GetReelStrip(0, 10), 7);
}

} // namespace
