// VideoSlotMordrevik without a window: its tables, the line and scatter pays against the ledger of
// MordrevikProbe.h and hand-worked cases, the fixed stops of the developer outcomes, the triggers,
// the sticky wilds, the capsule steps, the tripod board's deal and the statistics record.
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"

#include "MordrevikProbe.h"
#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace MordrevikTesting;

// An amount as the win texts show it: grouped by thousands, no currency sign.
std::string Grouped(int64_t credits) {
    std::string digits = std::to_string(credits);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

TEST(VideoSlotMordrevikTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    EXPECT_EQ(m->GetGameId(), 136);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotMordrevik");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(136), VideoSlotMordrevik::StatsRecordSize);
    for (int s = 0; s < 13; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == Wild);
        EXPECT_EQ(m->IsScatter(s), s == Scatter);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Bonus);
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == Weed);
        EXPECT_EQ(m->IsExtraFeatureSymbol(s), s == Mars);
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), Pays[s][count - 1]) << count;
    }
    EXPECT_EQ(m->GetWildSymbol(), Wild);
    EXPECT_EQ(m->GetJackpotSymbol(), Wild);
    EXPECT_EQ(m->GetScatterSymbol(), Scatter);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetBonusGameSymbol(), Bonus);
    EXPECT_EQ(m->GetInGameBonusSymbol(), Weed);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), Mars);
}

TEST(VideoSlotMordrevikTest, EachWorldLoadsItsStrips) {
    // The ten stops where the Dream World differs, (reel, stop, Real, Dream).
    const std::vector<std::array<int, 4>> differences = {
        {0, 37, 12, 11}, {0, 45, 1, 11}, {0, 49, 5, 2}, {1, 7, 5, 11},  {1, 32, 3, 11},
        {2, 14, 1, 11},  {3, 30, 3, 11}, {3, 49, 5, 11}, {4, 7, 5, 11}, {4, 30, 3, 11},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    std::vector<std::vector<int>> real(5, std::vector<int>(64));
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 64; ++i)
            real[r][i] = m->GetReelStrip(r, i);
    for (const auto& d : differences)
        EXPECT_EQ(real[d[0]][d[1]], d[2]) << d[0] << "/" << d[1];
    // Reel 1 as typed from the chart; the red weed and the Mars symbol each at stop 27 only.
    const std::vector<int> reel1 = {10, 4, 1, 2, 12, 1, 3, 5, 1, 7, 0, 2, 3, 12, 1, 7, 3, 11, 0, 3, 1, 2,
                                    5,  0, 3, 4, 5,  9, 12, 5, 3, 1, 3, 11, 2, 5, 7, 12, 6, 1, 0, 7, 12, 4,
                                    2,  1, 5, 0, 12, 5, 4, 3, 7, 5, 6, 5, 12, 10, 0, 7, 6, 10, 4, 12};
    EXPECT_EQ(real[0], reel1);
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 64; ++i) {
            EXPECT_EQ(real[r][i] == Weed, r == 0 && i == 27);
            EXPECT_EQ(real[r][i] == Mars, r == 4 && i == 27);
        }
    m->SetMoneyWorldFlag(1);
    m->LoadReelStrips();
    int changed = 0;
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 64; ++i)
            changed += m->GetReelStrip(r, i) != real[r][i] ? 1 : 0;
    EXPECT_EQ(changed, 10);
    for (const auto& d : differences)
        EXPECT_EQ(m->GetReelStrip(d[0], d[1]), d[3]) << d[0] << "/" << d[1];
}

struct LineCase {
    std::array<int, 5> symbols;
    int64_t pay;  // credits per credit bet
    int symbol;   // the paying symbol (-1: no win)
    int count;
};

TEST(VideoSlotMordrevikTest, LineCasesPayAsTheChartSays) {
    const std::vector<LineCase> cases = {
        {{Wild, Wild, Skeleton, Skeleton, Eye}, 150, Skeleton, 4}, // the Skeletons beat two wilds (10)
        {{Wild, Wild, Wild, Wild, Bonus}, 500, Wild, 4},           // the Bonus symbol ends the run
        {{Bonus, Wild, Wild, Eye, Eye}, 0, -1, 0},                 // wilds do not stand in for Bonus
        {{Thessick, 0, 1, 3, 4}, 2, Thessick, 1},                  // Thessick pays from one
        {{Wild, Wild, 1, 3, 4}, 10, Wild, 2},                      // two wilds 10 beat BigBen x3 (5)
        {{Wild, Wild, Woman, Eye, Eye}, 10, Woman, 3},             // a tie goes to the symbol
        {{Wild, Wild, Wild, Wild, Wild}, 5000, Wild, 5},
        {{Skeleton, Wild, Skeleton, Wild, Skeleton}, 500, Skeleton, 5},
        {{Scatter, Scatter, Scatter, Eye, Eye}, 0, -1, 0}, // scatters pay anywhere only
        {{Wild, Scatter, Scatter, Scatter, 1}, 0, -1, 0},  // one wild pays nothing
        {{Weed, Wild, Wild, 1, 1}, 0, -1, 0},
        {{Wild, Wild, Mars, Eye, Eye}, 10, Wild, 2},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    for (int bet : {1, 3}) {
        m->SetBetAndLines(bet, 20);
        for (const LineCase& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c.symbols) + " bet " + std::to_string(bet));
            EXPECT_EQ(LinePay(c.symbols), c.pay) << "the ledger";
            m->RunLine(c.symbols, 6);
            const auto& wins = m->GetWins();
            if (c.symbol < 0) {
                EXPECT_TRUE(wins.empty());
                continue;
            }
            ASSERT_EQ(wins.size(), 1u);
            EXPECT_EQ(wins[0].amount, c.pay * bet);
            EXPECT_EQ(wins[0].symbols, std::vector<int32_t>{c.symbol});
            EXPECT_EQ(wins[0].count, c.count);
            EXPECT_EQ(wins[0].line, 6);
            EXPECT_EQ(wins[0].text, "Line 7 Paid:" + Grouped(c.pay * bet));
        }
    }
}

// Every cell of the window the same symbol except the scatters placed in it.
TEST(VideoSlotMordrevikTest, ScattersPayAnywhereAndSixPayAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    m->SetBetAndLines(2, 20);
    for (int n = 0; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // A window without line wins: reels of Eye, Man, Eye, Man, Eye never pay on a line.
        MordrevikProbe::Window w = {{{3, 5, 3, 5, 3}, {3, 5, 3, 5, 3}, {3, 5, 3, 5, 3}}};
        for (int k = 0; k < n; ++k)
            w[static_cast<size_t>(k % 3)][static_cast<size_t>(k / 3 * 2)] = Scatter;
        m->SetWindow(w);
        const int64_t total = m->RunEvaluation();
        const int64_t expected = Pays[Scatter][std::min(std::max(n, 1), 5) - 1] * 40;
        EXPECT_EQ(total, expected);
        if (expected > 0) {
            ASSERT_EQ(m->GetWins().size(), 1u);
            EXPECT_EQ(m->GetWins()[0].count, n);
            EXPECT_EQ(m->GetWins()[0].line, -1);
            EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:" + Grouped(expected));
        }
    }
}

// The developer outcomes' windows, worked by hand from the strips (row 1 shows the stop): the
// whole evaluation against the ledger on every line, and the trigger each outcome is for.
TEST(VideoSlotMordrevikTest, FixedStopsPayTheHandWorkedWindows) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    struct Fixed {
        int world;
        MordrevikProbe::Stops stops;
        MordrevikProbe::Window window;
    };
    const std::vector<Fixed> fixed = {
        // Outcome 2: Bonus x3 on the top row, Woman x3 in the middle, BigBen x5 at the bottom.
        {0, {3, 3, 3, 0, 0}, {{{2, 2, 2, 10, 10}, {12, 12, 12, 4, 4}, {1, 1, 1, 1, 1}}}},
        {1, {3, 3, 3, 0, 0}, {{{2, 2, 2, 10, 10}, {12, 12, 12, 4, 4}, {1, 1, 1, 1, 1}}}},
        // Outcome 3 with reels 3..5 at 17, 17, 27: the red weed, a wild on reel 2.
        {0, {27, 1, 17, 17, 27}, {{{9, 4, 11, 11, 8}, {12, 1, 0, 0, 10}, {5, 2, 3, 3, 5}}}},
        // Dream World, reel 2 stop 32: two wilds in a row.
        {1, {33, 31, 33, 33, 33}, {{{11, 0, 11, 11, 11}, {2, 11, 2, 2, 2}, {5, 11, 5, 5, 5}}}},
    };
    for (const Fixed& f : fixed) {
        SCOPED_TRACE(::testing::PrintToString(f.stops) + " world " + std::to_string(f.world));
        m->SetMoneyWorldFlag(f.world);
        m->LoadReelStrips();
        m->SetBetAndLines(1, 20);
        m->ShowStops(f.stops);
        ASSERT_EQ(m->GetWindow(), f.window);
        int64_t ledger = 0;
        for (const Payline& line : m->GetPaylines()) {
            std::array<int, 5> s{};
            for (int r = 0; r < 5; ++r)
                s[static_cast<size_t>(r)] = f.window[static_cast<size_t>(line.rows[r] - 1)][static_cast<size_t>(r)];
            ledger += LinePay(s);
        }
        int scatters = 0;
        for (const auto& row : f.window)
            for (int s : row)
                scatters += s == Scatter ? 1 : 0;
        ledger += Pays[Scatter][std::min(std::max(scatters, 1), 5) - 1] * 20;
        EXPECT_EQ(m->RunEvaluation(), ledger);
    }
    // The first window's lines by hand: the middle row 10 (Woman x3) and the bottom row 130
    // (BigBen x5) are among them, the top row's Bonus run pays nothing and starts the bonus game.
    m->SetMoneyWorldFlag(0);
    m->LoadReelStrips();
    m->ShowStops({3, 3, 3, 0, 0});
    EXPECT_TRUE(m->BonusTrigger());
    EXPECT_EQ(m->GetBonusSymbolCount(), 3);
    m->ShowStops({27, 1, 17, 17, 27});
    EXPECT_TRUE(m->InGameBonusTrigger());
    EXPECT_TRUE(m->MarsTrigger());
}

TEST(VideoSlotMordrevikTest, DeveloperOutcomesFixTheirReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    SeedRandom(99);
    const std::vector<std::pair<int, std::array<int, 5>>> outcomes = {
        {2, {3, 3, 3, 0, 0}}, {3, {27, 1, -1, -1, -1}}, {4, {-1, -1, -1, -1, 27}}};
    for (const auto& o : outcomes) {
        m->SetForcedOutcome(o.first);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->GetForcedStop(r);
            if (o.second[static_cast<size_t>(r)] >= 0) {
                EXPECT_EQ(stop, o.second[static_cast<size_t>(r)]) << o.first;
            }
            EXPECT_GE(stop, 0);
            EXPECT_LT(stop, 64);
        }
    }
    // Outcomes 5, 6 and 7 leave every reel random: not all the same stop over many draws.
    for (int outcome : {5, 6, 7}) {
        m->SetForcedOutcome(outcome);
        std::set<int> seen;
        for (int i = 0; i < 50; ++i)
            seen.insert(m->GetForcedStop(i % 5));
        EXPECT_GT(seen.size(), 10u);
    }
}

TEST(VideoSlotMordrevikTest, TheBonusRunMustLieOnALineFromReelOneWithoutWilds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    m->SetBetAndLines(1, 20);
    struct Case {
        MordrevikProbe::Window w;
        bool triggers;
        int count;
    };
    const std::vector<Case> cases = {
        {{{{2, 2, 2, 2, 2}, {3, 5, 3, 5, 3}, {5, 3, 5, 3, 5}}}, true, 5},
        {{{{2, 2, 2, 2, 3}, {3, 5, 3, 5, 3}, {5, 3, 5, 3, 5}}}, true, 4},
        {{{{2, 11, 2, 2, 3}, {3, 5, 3, 5, 3}, {5, 3, 5, 3, 5}}}, false, 0}, // a wild does not help
        {{{{3, 2, 2, 2, 3}, {3, 5, 3, 5, 3}, {5, 3, 5, 3, 5}}}, false, 0}, // not from reel 1
    };
    for (const Case& c : cases) {
        m->SetBonusSymbolCount(0);
        m->SetWindow(c.w);
        EXPECT_EQ(m->BonusTrigger(), c.triggers);
        if (c.triggers) {
            EXPECT_EQ(m->GetBonusSymbolCount(), c.count);
        }
    }
    // The "Bonus Paid:" record of the bonus win, on the line of the run.
    m->SetWindow({{{2, 2, 2, 2, 3}, {3, 5, 3, 5, 3}, {5, 3, 5, 3, 5}}});
    m->SetBonusTotalForTest(1234);
    const WinRecord bonus = m->FeatureWin(Bonus);
    EXPECT_EQ(bonus.amount, 1234);
    EXPECT_EQ(bonus.count, 4);
    EXPECT_EQ(bonus.kind, WinKindPayline);
    EXPECT_EQ(bonus.symbols, std::vector<int32_t>{Bonus});
    EXPECT_EQ(bonus.text, "Bonus Paid:1,234");
}

TEST(VideoSlotMordrevikTest, RedWeedNeedsAFreshWildAndStickyWildsCountOnLinesOnly) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    m->SetBetAndLines(1, 20);
    // The red weed on reel 1 with a wild on reel 3 (row 2).
    const MordrevikProbe::Window weedAndWild = {{{9, 3, 5, 3, 5}, {5, 3, 11, 12, 3}, {3, 5, 3, 5, 3}}};
    m->SetWindow(weedAndWild);
    EXPECT_TRUE(m->InGameBonusTrigger());
    // The same wild already sticky: no fresh wild, nothing.
    m->SetSticky(2, 2, true);
    EXPECT_FALSE(m->InGameBonusTrigger());
    // One fresh and one sticky wild: the trigger fires, and both are sticky at age 0 afterwards.
    MordrevikProbe::Window two = weedAndWild;
    two[0][4] = Wild;
    m->SetWindow(two);
    EXPECT_TRUE(m->InGameBonusTrigger());
    m->WeedGrows();
    EXPECT_TRUE(m->IsSticky(2, 2));
    EXPECT_TRUE(m->IsSticky(4, 1));
    EXPECT_EQ(m->GetStickyAge(2, 2), 0);
    EXPECT_EQ(m->GetStickyAge(4, 1), 0);
    // No weed: nothing, however many wilds.
    m->SetWindow({{{3, 11, 11, 3, 5}, {5, 3, 11, 12, 3}, {3, 5, 3, 5, 3}}});
    EXPECT_FALSE(m->InGameBonusTrigger());
    for (int r = 0; r < 5; ++r)
        for (int row = 0; row < 6; ++row)
            m->SetSticky(r, row, false);

    // Spin N+1: the sticky cell reads as the wild on a line whatever the reel shows there:
    // Skeleton, (sticky), Skeleton on the middle row pays three Skeletons; not a scatter.
    m->SetSticky(1, 2, true);
    m->SetWindow({{{3, 5, 3, 5, 3}, {7, 6, 7, 12, 3}, {5, 3, 5, 3, 5}}});
    int64_t ledger = 0;
    const MordrevikProbe::Window read = {{{3, 5, 3, 5, 3}, {7, 11, 7, 12, 3}, {5, 3, 5, 3, 5}}};
    for (const Payline& line : m->GetPaylines()) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r)
            s[static_cast<size_t>(r)] = read[static_cast<size_t>(line.rows[r] - 1)][static_cast<size_t>(r)];
        ledger += LinePay(s);
    }
    EXPECT_GE(ledger, 20);
    EXPECT_EQ(m->RunEvaluation(), ledger);
    for (const WinRecord& w : m->GetWins())
        EXPECT_NE(w.kind, WinKindScatterAnywhere);
    // The scatters are those the reels show: the one under the sticky cell still counts (three
    // scatters, 3 total bets), and the sticky cell over a Skeleton does not add one.
    m->SetWindow({{{6, 5, 3, 5, 3}, {7, 6, 7, 12, 3}, {5, 3, 6, 3, 5}}});
    m->RunEvaluation();
    int scatterWins = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.kind == WinKindScatterAnywhere) {
            ++scatterWins;
            EXPECT_EQ(w.count, 3);
            EXPECT_EQ(w.amount, 3 * 20);
        }
    EXPECT_EQ(scatterWins, 1);
}

TEST(VideoSlotMordrevikTest, StickyWildsLastOneSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    m->SetWindow({{{9, 3, 5, 3, 5}, {5, 3, 11, 12, 3}, {3, 5, 3, 5, 3}}});
    m->WeedGrows();
    ASSERT_TRUE(m->IsSticky(2, 2));
    m->SpinStarted(); // spin N+1
    EXPECT_TRUE(m->IsSticky(2, 2));
    EXPECT_EQ(m->GetStickyAge(2, 2), 1);
    m->SpinStarted(); // spin N+2
    EXPECT_FALSE(m->IsSticky(2, 2));
    EXPECT_EQ(m->GetStickyAge(2, 2), 0);
    // Rows 0, 4 and 5 never stick on this three-row machine.
    m->SetWindow({{{11, 11, 11, 11, 11}, {11, 11, 11, 11, 11}, {11, 11, 11, 11, 11}}});
    m->WeedGrows();
    for (int r = 0; r < 5; ++r)
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(m->IsSticky(r, row), row >= 1 && row <= 3);
}

TEST(VideoSlotMordrevikTest, FiveCapsuleStepsChooseFiveDifferentReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    for (uint32_t seed : {1u, 7u, 2026u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        m->SetMars(false, false);
        std::vector<int> chosen;
        const std::vector<int> delays = {2000, 1000, 666, 500, 400};
        for (int step = 0; step < 5; ++step) {
            m->CapsuleStep();
            ASSERT_EQ(m->GetBonusState(), VideoSlotMordrevik::CapsuleMoviePlaying);
            m->CapsuleLands();
            EXPECT_EQ(m->GetBonusState(), 0);
            chosen.push_back(m->GetCapsuleReel());
            EXPECT_TRUE(m->IsMarsActive());
            EXPECT_EQ(m->StopDelay(0), delays[static_cast<size_t>(step)]);
            EXPECT_TRUE(m->MarsTrigger()) << "no win: the feature goes on";
        }
        EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), 5u);
        // All five chosen: the next step respins all five at once, no movie.
        m->CapsuleStep();
        EXPECT_EQ(m->GetBonusState(), 0);
        for (int r = 0; r < 5; ++r)
            EXPECT_TRUE(m->IsCapsuleReel(r));
        // A win ends it.
        m->SpinWon();
        EXPECT_TRUE(m->IsMarsWon());
        EXPECT_FALSE(m->MarsTrigger());
    }
}

TEST(VideoSlotMordrevikTest, TripodBoardsFillTheStreetAndWeighTheRun) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    m->SetBetAndLines(1, 20);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<int32_t> amounts[3];
        for (int run = 3; run <= 5; ++run) {
            SeedRandom(seed);
            m->SetBonusSymbolCount(run);
            m->BuildTripodBoard();
            const auto& b = m->GetBuildings();
            ASSERT_EQ(b.size(), 12u);
            // The 16 small cells all covered once: a big building covers two.
            std::multiset<int> cells;
            int credits = 0, viruses = 0, shields = 0;
            for (const auto& x : b) {
                const int row = x.y < 0.7f ? 0 : 8;
                if (x.picture >= 5) {
                    const int slot = static_cast<int>((x.x - 0.125f) / 0.25f + 0.5f);
                    cells.insert(row + 2 * slot);
                    cells.insert(row + 2 * slot + 1);
                } else {
                    cells.insert(row + static_cast<int>((x.x - 0.0625f) / 0.125f + 0.5f));
                }
                credits += x.prize == VideoSlotMordrevik::PrizeCredits;
                viruses += x.prize == VideoSlotMordrevik::PrizeVirus;
                shields += x.prize == VideoSlotMordrevik::PrizeShield;
                amounts[run - 3].push_back(x.amount);
            }
            EXPECT_EQ(cells, std::multiset<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
            EXPECT_EQ(credits, 9);
            EXPECT_EQ(viruses, 2);
            EXPECT_EQ(shields, 1);
            for (size_t i = 0; i + 1 < b.size(); ++i)
                EXPECT_LE(b[i].y, b[i + 1].y) << "back row first";
        }
        // Same draws, the run weighs the amounts: x 4/3 for four Bonus symbols, x 3/2 for five.
        for (size_t i = 0; i < amounts[0].size(); ++i) {
            const int32_t a = amounts[0][i];
            EXPECT_GE(a, 10);
            EXPECT_LE(a, 350);
            EXPECT_EQ(amounts[1][i], a * 4 / 3);
            EXPECT_EQ(amounts[2][i], a * 3 / 2);
        }
    }
    // The worked case: 25 credits become 33 and 37.
    EXPECT_EQ(25 * 4 / 3, 33);
    EXPECT_EQ(25 * 3 / 2, 37);
}

// Paid spins and capsule respins into the session record, against counts worked by hand.
TEST(VideoSlotMordrevikTest, ARespinThatWinsCountsAWinButNoBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->BeginStatsSession();
    m->SetBetAndLines(2, 20);
    const int64_t d = m->GetDenominationValue();
    // A paid spin winning 30, a losing paid spin, then the capsules: a losing respin, a winning one.
    m->SetMars(false, false);
    m->SetPendingWin(30);
    m->Record();
    m->SetPendingWin(0);
    m->Record();
    m->SetMars(true, false);
    m->Record();
    EXPECT_TRUE(m->IsMarsActive());
    m->SetPendingWin(300);
    m->SpinWon();
    m->Record();
    EXPECT_FALSE(m->IsMarsActive()) << "the winning respin ends the feature";
    const std::vector<uint8_t> s = m->SessionBytes();
    ASSERT_EQ(s.size(), 136u);
    using namespace LittleEndian;
    EXPECT_EQ(Get32(s, 0), 2u) << "spins";
    EXPECT_EQ(Get64(s, 8), 300u) << "largest";
    EXPECT_EQ(static_cast<int64_t>(Get64(s, 16)), 2 * 40 * d) << "money bet";
    EXPECT_EQ(static_cast<int64_t>(Get64(s, 24)), 330 * d) << "money won";
    EXPECT_EQ(Get32(s, 32), 2u) << "winning spins";
    EXPECT_EQ(Get32(s, 36), 1u) << "losing spins";
    EXPECT_EQ(Get32(s, 48), 1u) << "low wins";
    EXPECT_EQ(Get32(s, 52), 1u) << "high wins";
    EXPECT_EQ(Get64(s, 72), 330u) << "credits won";
    for (int i = 112; i < 136; ++i)
        EXPECT_EQ(s[static_cast<size_t>(i)], 0) << i;
}

TEST(VideoSlotMordrevikTest, TheStoredFileKeepsItsLastBytesAtZero) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->BeginStatsSession();
    m->SetBetAndLines(1, 20);
    m->SetPendingWin(12);
    m->Record();
    m->SetRequestedDenomination(2);
    m->EndStatsSession(true);
    std::vector<uint8_t> record(200, 0xEE);
    ASSERT_EQ(driver.Stats().ReadStats(136, driver.PlayerId(), record.data(), 200, false), 136);
    record.resize(136);
    using namespace LittleEndian;
    EXPECT_EQ(Get32(record, 0), 1u);
    EXPECT_EQ(Get32(record, 64), 2u);
    EXPECT_EQ(Get64(record, 72), 12u);
    for (int i = 112; i < 136; ++i)
        EXPECT_EQ(record[static_cast<size_t>(i)], 0) << i;
}

} // namespace
