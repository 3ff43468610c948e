// The Wrenmoor machine's base-game money from the strips: stops of each money world against the window
// they show and the wins worked out by hand from the pay chart (with "2X" on reel 5 and without), and
// the exact payback's reading of the strips, with reel 5's stops that show "2X" counted twice as the
// benchmark counts them, against a walk of kept stops through the machine's own evaluation.
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoor.h"

#include "WrenmoorProbe.h"
#include "machines/shared/ExactPayback.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace WrenmoorTesting;

// The symbols of the base game by name, for the windows below.
constexpr int Fem = 0, Male = 1, S2 = 2, S3 = 3, S4 = 4, S5 = 5, S6 = 6, S7 = 7, Sc = Scatter, X2 = TwoX, W = Wild;

} // namespace

// Stops chosen on each world's strips (the strip index in row 1), the window they show and its wins
// worked out by hand from the pay chart at 20 lines and 1 credit a line. A line pays the better of its
// leading wilds' run and the symbol's run (a tie goes to the symbol); "2X" in view on reel 5 doubles
// every line and the scatters; two scatters pay 2 x the total bet, three or more start free spins and
// pay nothing of their own.
//   Real World, stops 10, 21, 22, 23, 55 ("2X" in row 2 of reel 5):
//     row 1: 3 6 2 Sc 6 / row 2: 6 W 1 5 2X / row 3: W Sc 5 4 Fem
//     line 5 (3,2,1,2,3): W W 2 5: two wilds 10 beat three 2s 8, doubled 20;
//     line 15 (3,2,2,2,3): W W Male 5: three males 20 beat two wilds 10, doubled 40;
//     lines 3, 7, 11 and 17 meet the scatter or a second symbol after one wild (nothing).
//     Two scatters: 2 x 20 doubled, 80. Together 140.
//   Dream World, stops 22, 22, 48, 19, 2 (reel 1's stop 22 is a wild only in this world):
//     row 1: W W Sc 5 4 / row 2: 7 Sc 2 4 2X / row 3: 5 5 4 6 5
//     line 2 (row 1): W W Sc: two wilds 10, doubled 20; lines 6 (1,1,2,3,3) and 10 (1,1,2,1,1):
//     W W 2 then 6 or 5: two wilds 10 beat three 2s 8, doubled 20 each. Two scatters 80. Together 140.
//   Real World, stops 28, 21, 47, 60, 6 (no "2X"; three scatters: free spins, no scatter pay):
//     row 1: W 6 Fem Sc Male / row 2: 7 W Sc 5 3 / row 3: 5 Sc 2 6 3
//     line 4 (1,2,3,2,1): W W 2 5: two wilds 10; line 14 (1,2,2,2,1): W W Sc: two wilds 10;
//     line 20 (1,2,1,2,1): W W Fem 5: three females 30 beat two wilds. Together 50.
//   Dream World, stops 21, 21, 47, 21, 9 (no "2X"; three scatters; reel 1's wild only in this world):
//     row 1: 6 6 Fem 6 Male / row 2: W W Sc 2 3 / row 3: 7 Sc 2 Sc 6
//     line 1 (row 2): W W Sc: two wilds 10; line 18 (2,2,1,2,2): W W Fem 2: three females 30;
//     line 19 (2,2,3,2,2): W W 2 2 3: four 2s 10 tie two wilds 10 and pay as the 2s. Together 50.
TEST(VideoSlotWrenmoorPaybackTest, FixedStopsOfEachWorldPayWhatThePayChartSays) {
    FiveReelVideoChecks::FixedStopsOptions options;
    options.bonusGameTrigger = false;
    options.inGameBonusTrigger = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<WrenmoorProbe>(
        20,
        {
            {RealWorld,
             {10, 21, 22, 23, 55},
             {{{S3, S6, S2, Sc, S6}, {S6, W, Male, S5, X2}, {W, Sc, S5, S4, Fem}}},
             {{4, W, 2, 20}, {14, Male, 3, 40}},
             80,
             140},
            {DreamWorld,
             {22, 22, 48, 19, 2},
             {{{W, W, Sc, S5, S4}, {S7, Sc, S2, S4, X2}, {S5, S5, S4, S6, S5}}},
             {{1, W, 2, 20}, {5, W, 2, 20}, {9, W, 2, 20}},
             80,
             140},
        },
        options);
    options.scatterRecordLast = false;
    FiveReelVideoChecks::ExpectFixedStopsPay<WrenmoorProbe>(
        20,
        {
            {RealWorld,
             {28, 21, 47, 60, 6},
             {{{W, S6, Fem, Sc, Male}, {S7, W, Sc, S5, S3}, {S5, Sc, S2, S6, S3}}},
             {{3, W, 2, 10}, {13, W, 2, 10}, {19, Fem, 3, 30}},
             0,
             50},
            {DreamWorld,
             {21, 21, 47, 21, 9},
             {{{S6, S6, Fem, S6, Male}, {W, W, Sc, S2, S3}, {S7, Sc, S2, Sc, S6}}},
             {{0, W, 2, 10}, {17, Fem, 3, 30}, {18, S2, 4, 10}},
             0,
             50},
        },
        options);
}

// The exact payback of reels 1 and 2 whole and reels 3 to 5 on four kept stops each (wilds and
// scatters in view on reels 3 and 4; on reel 5 two stops with "2X" in view and two without, one of
// them with its wild, one with its scatter) agrees to the credit with the walk of those 64 x 64 x 4 x
// 4 x 4 combinations through EvaluateStops, in both worlds: the tables read the strips undoubled, and
// the combinations whose reel 5 shows "2X" count twice.
TEST(VideoSlotWrenmoorPaybackTest, ExactPaybackWithTwoXCountedTwiceAgreesWithAWalkOfKeptStops) {
    constexpr int Bet = 2;
    constexpr int Lines = 20;
    const std::array<int, 4> reel3{26, 36, 47, 20};
    const std::array<int, 4> reel4{10, 21, 31, 37};
    const std::array<int, 2> plainReel5{14, 36};  // 3 W 3, and 1 7 Sc
    const std::array<int, 2> doubledReel5{1, 55}; // "2X" in row 3, and in row 2
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<WrenmoorProbe>();
        for (int stop : plainReel5) {
            m->ShowStops({0, 0, 0, 0, stop});
            for (const auto& row : m->GetWindow())
                ASSERT_NE(row[4], TwoX) << stop;
        }
        for (int stop : doubledReel5) {
            m->ShowStops({0, 0, 0, 0, stop});
            int shown = 0;
            for (const auto& row : m->GetWindow())
                shown += row[4] == TwoX ? 1 : 0;
            ASSERT_EQ(shown, 1) << stop;
        }

        // The tables read each line at the plain pays, whatever the last spin showed.
        m->SetPaysDoubled(false);
        const ExactPaybackTables tables = ExactPayback::TablesOf(*m, Bet, Lines);
        auto keep = [&tables](ExactPaybackTables& cut, size_t reel, const int* stops, size_t count) {
            cut.columns[reel].clear();
            cut.scatterCounts[reel].clear();
            for (size_t i = 0; i < count; ++i) {
                cut.columns[reel].push_back(tables.columns[reel][static_cast<size_t>(stops[i])]);
                cut.scatterCounts[reel].push_back(tables.scatterCounts[reel][static_cast<size_t>(stops[i])]);
            }
        };
        ExactPaybackTables plain = tables;
        keep(plain, 2, reel3.data(), reel3.size());
        keep(plain, 3, reel4.data(), reel4.size());
        ExactPaybackTables doubled = plain;
        keep(plain, 4, plainReel5.data(), plainReel5.size());
        keep(doubled, 4, doubledReel5.data(), doubledReel5.size());
        const ExactPaybackResult plainExact = ExactPayback::Compute(plain);
        const ExactPaybackResult doubledExact = ExactPayback::Compute(doubled);
        EXPECT_EQ(plainExact.combinations + doubledExact.combinations, 64LL * 64 * 4 * 4 * 4);
        EXPECT_GT(plainExact.scatterWon, 0);
        EXPECT_GT(doubledExact.scatterWon, 0);

        int64_t walkedPlain = 0;
        int64_t walkedDoubled = 0;
        int stops[5];
        for (int a = 0; a < 64; ++a)
            for (int b = 0; b < 64; ++b)
                for (int c : reel3)
                    for (int d : reel4) {
                        stops[0] = a;
                        stops[1] = b;
                        stops[2] = c;
                        stops[3] = d;
                        for (int e : plainReel5) {
                            stops[4] = e;
                            walkedPlain += m->EvaluateStops(stops, Bet, Lines);
                        }
                        for (int e : doubledReel5) {
                            stops[4] = e;
                            walkedDoubled += m->EvaluateStops(stops, Bet, Lines);
                        }
                    }
        EXPECT_EQ(plainExact.Won(), walkedPlain);
        EXPECT_EQ(2 * doubledExact.Won(), walkedDoubled);
        EXPECT_GT(walkedDoubled, 0);
    }
}
