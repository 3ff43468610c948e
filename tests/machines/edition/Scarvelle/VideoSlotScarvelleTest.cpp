// The Scarvelle machine's base game: the committed strips of both money worlds, line pays on
// windows set cell by cell (amounts worked out here from the pay table), achievements, the
// developer's outcomes, sounds and the counter stinger.
#include "machines/edition/Scarvelle/VideoSlotScarvelle.h"

#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/edition/Scarvelle/ScarvelleProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotScarvelleTables;

using namespace ScarvelleTesting;

namespace {

// The order matters: each value indexes the columns of Counts and is compared directly with the
// symbols stored in the strips, so moving one name shifts every later check.
enum : int { Ac = 0, Bo, Ch, Fl, Gn, Ja, Ki, Lo, Qu, Sp, To, Wi };

// Stops of each symbol (Ace .. Wild) on reels 1..5 of the 128-stop strips, by money world.
constexpr int Counts[2][5][12] = {
    {
        {12, 4, 8, 12, 8, 14, 12, 14, 14, 12, 10, 8},
        {12, 4, 8, 12, 8, 14, 14, 14, 14, 12, 8, 8},
        {12, 2, 10, 10, 10, 14, 12, 14, 14, 12, 10, 8},
        {12, 4, 10, 10, 10, 14, 12, 14, 12, 12, 10, 8},
        {12, 6, 10, 12, 10, 12, 12, 12, 12, 12, 10, 8},
    },
    {
        {12, 4, 8, 12, 8, 14, 12, 14, 12, 12, 10, 10},
        {12, 4, 8, 12, 8, 14, 12, 14, 14, 12, 8, 10},
        {12, 2, 10, 10, 10, 14, 12, 14, 12, 12, 10, 10},
        {12, 4, 10, 10, 10, 12, 12, 14, 12, 12, 10, 10},
        {12, 6, 10, 10, 10, 12, 12, 12, 12, 12, 10, 10},
    },
};

} // namespace

TEST(VideoSlotScarvelleTest, IdentityLayoutAndSymbolRoles) {
    // The record size is declared in two places, the layout table looked up by game id and the
    // machine class. Changing one without the other fails here.
    EXPECT_EQ(GetStatsRecordSize(VideoSlotScarvelle::GameId), VideoSlotScarvelle::StatsRecordSize);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<ScarvelleProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 267);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotScarvelle");
    EXPECT_EQ(m->GetRows(), 4);
    EXPECT_EQ(m->GetMaxLines(), 40);
    EXPECT_EQ(m->GetPaylines().size(), 40u);
    EXPECT_EQ(m->GetPayChartPages(), 4);
    EXPECT_EQ(m->GetStripLength(), 128);
    // Bonus and Wild are the only symbols with a role. The Bonus is deliberately checked as a
    // bonus-game symbol and not as a scatter, since the two are separate queries.
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(m->IsWild(s), s == Wi) << s;
        EXPECT_FALSE(m->IsScatter(s)) << s;
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Bo) << s;
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
        EXPECT_FALSE(m->IsExtraFeatureSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), Wi);
    EXPECT_EQ(m->GetJackpotSymbol(), Wi);
    // -1 is the answer for a role that no symbol of this machine fills.
    EXPECT_EQ(m->GetScatterSymbol(), -1);
    EXPECT_EQ(m->GetBonusGameSymbol(), Bo);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
}

// Each row of Counts adds up to 128, and because the second half of a strip repeats the first,
// each count has to be even. An edit to a strip must be made at stop i and at stop i + 64.
TEST(VideoSlotScarvelleTest, CommittedStripsHoldTheCountsOfEachReelAndWorldInTwoEqualHalves) {
    for (int world = 0; world < 2; ++world) {
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE("world " + std::to_string(world) + " reel " + std::to_string(r + 1));
            int counts[12] = {};
            for (int i = 0; i < 128; ++i) {
                const int s = T::MainStrips[world][r][i];
                // These bounds stop the test at once because s indexes counts two lines further
                // down; a bad symbol would otherwise write outside the array.
                ASSERT_GE(s, 0);
                ASSERT_LT(s, 12);
                ++counts[s];
            }
            for (int s = 0; s < 12; ++s)
                EXPECT_EQ(counts[s], Counts[world][r][s]) << "symbol " << s;
            for (int i = 0; i < 64; ++i)
                EXPECT_EQ(T::MainStrips[world][r][i], T::MainStrips[world][r][i + 64]) << "stop " << i;
        }
    }
}

// A window shows four rows, so Bonus stops at least seven apart can never put two Bonus symbols in
// view on the same reel. Five in view therefore means one on each reel.
TEST(VideoSlotScarvelleTest, BonusStopsAreAtLeastSevenApartAcrossTheJoinsToo) {
    for (int world = 0; world < 2; ++world) {
        for (int r = 0; r < 5; ++r) {
            std::vector<int> at;
            for (int i = 0; i < 128; ++i)
                if (T::MainStrips[world][r][i] == Bo) at.push_back(i);
            // Without this check a strip with no Bonus at all would skip the loop below and pass.
            ASSERT_GE(at.size(), 2u);
            for (size_t k = 0; k < at.size(); ++k) {
                // The last Bonus is measured against the first one a full turn later. With Bonus
                // stops at 3 and 125, for example, the gap is 3 + 128 - 125 = 6, which is too
                // close although the two are far apart by index.
                const int next = k + 1 < at.size() ? at[k + 1] : at[0] + 128;
                EXPECT_GE(next - at[k], 7) << "world " << world << " reel " << r + 1 << " stop " << at[k];
            }
        }
    }
}

TEST(VideoSlotScarvelleTest, BothWorldsLoadTheirOwnStrips) {
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<ScarvelleProbe>();
        ASSERT_TRUE(driver.Load());
        // The world is confirmed first, so that a strip mismatch below points at the strips and
        // not at a machine running in the wrong world.
        ASSERT_EQ(m->GetMoneyWorld(), world);
        // The world constants are mapped to the table's own index, 0 for real and 1 for dream, and
        // are not used as an index themselves.
        const int set = world == DreamWorld ? 1 : 0;
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 128; ++i)
                ASSERT_EQ(m->GetReelStrip(r, i), T::MainStrips[set][r][i]) << world << " " << r << " " << i;
    }
}

TEST(VideoSlotScarvelleTest, ForcedStopsPutTheirStopsInRowOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<ScarvelleProbe>();
    ASSERT_TRUE(driver.Load());
    struct Case {
        int outcome;
        std::array<int, 5> stops; // -1: random
    };
    const Case cases[] = {{2, {0, 0, 0, 4, 0}}, {3, {4, 2, 4, -1, 4}}, {4, {3, 0, 3, 0, -1}}};
    for (const Case& c : cases) {
        m->SetForcedOutcome(c.outcome);
        for (int r = 0; r < 5; ++r) {
            // A random reel is drawn anew each time: anywhere on its strip, and not always the same stop.
            std::set<int> seen;
            // One draw could not tell a random reel from a fixed one, so each reel is asked forty
            // times: a fixed reel must give the same stop every time, a random one at least two
            // different stops.
            for (int draw = 0; draw < 40; ++draw) {
                const int stop = m->GetForcedStop(r);
                if (c.stops[static_cast<size_t>(r)] >= 0) {
                    EXPECT_EQ(stop, c.stops[static_cast<size_t>(r)]) << c.outcome << " reel " << r;
                }
                // The range holds for fixed and random reels alike, because the result is used as
                // a strip position.
                EXPECT_GE(stop, 0);
                EXPECT_LT(stop, 128);
                seen.insert(stop);
            }
            if (c.stops[static_cast<size_t>(r)] < 0) {
                EXPECT_GT(seen.size(), 1u) << c.outcome << " reel " << r;
            }
        }
    }
    // Outcome 2 shows a Bonus in row 2 of every reel: five Bonus in view, a trigger.
    m->SetForcedOutcome(2);
    // MoveReelToStop takes the stop one before the one wanted in row 1. Adding 127 modulo 128
    // steps back without going negative: forced stop 0 becomes 127, and reel 4's forced stop 4
    // becomes 3.
    for (int r = 0; r < 5; ++r)
        m->MoveReelToStop(r, (m->GetForcedStop(r) + 127) % 128);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(m->Cell(r, 2), Bo) << r;
    EXPECT_EQ(m->CountSymbolOnReels(Bo, false), 5);
    EXPECT_TRUE(m->CheckBonusGameTrigger());
}

// A line gives at most one win: the run from the first reel is valued both as Wilds alone and as
// the symbol the Wilds stand in for, and the better of the two is paid.
TEST(VideoSlotScarvelleTest, LinePaysOnFixedWindows) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<ScarvelleProbe>();
    ASSERT_TRUE(driver.Load());
    struct Case {
        std::vector<int32_t> line;
        int symbol; // -1: no win
        int count;
        int pay; // credits per credit of line bet
    };
    const Case cases[] = {
        {{Wi, Wi, Ch, Ch, Ac}, Ch, 4, 100},  // four Cherubs beat two Wilds (5)
        {{Wi, Wi, Wi, Lo, Ac}, Wi, 3, 50},   // three Wilds (50) beat four Logos (15)
        {{Wi, Wi, Wi, To, To}, To, 5, 200},  // five Toads beat three Wilds
        {{Wi, Wi, Bo, Ch, Ch}, Wi, 2, 5},    // the Bonus ends the run
        {{Wi, Wi, Wi, Wi, Wi}, Wi, 5, 2000}, // five Wilds
        {{Bo, Wi, Wi, Wi, Wi}, -1, 0, 0},    // a Bonus run pays nothing
        {{Ja, Ja, Ja, Ja, Ac}, Ja, 4, 20},   // Jacks pay without an achievement
        {{Gn, Wi, Gn, Bo, Gn}, Gn, 3, 40},   // a wild stands in
        {{Ac, Ac, Ki, Ac, Ac}, -1, 0, 0},    // two of a kind pay nothing
        {{Wi, Ki, Ki, Wi, Sp}, Ki, 4, 20},   // King run of 4 (20) beats one Wild (0)
    };
    // Two bets show that the pay scales with the line bet: four Cherubs give 100 at 1 credit and
    // 300 at 3.
    for (int bet : {1, 3}) {
        m->SetBetAndLines(bet, 40);
        for (const Case& c : cases) {
            // Wins add up from one evaluation to the next, so the list is emptied to leave only
            // this case's result.
            m->ClearWins();
            m->EvaluateLine(c.line, 6);
            if (c.symbol < 0) {
                EXPECT_TRUE(m->GetWins().empty()) << c.line[0] << c.line[1] << c.line[2];
                continue;
            }
            // Exactly one win is required even where two runs qualify, as with three Wilds
            // followed by a Logo. It also guards the access to the first element.
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& w = m->GetWins()[0];
            EXPECT_EQ(w.kind, WinKindPayline);
            EXPECT_EQ(w.line, 6);
            EXPECT_EQ(w.count, c.count);
            ASSERT_EQ(w.symbols.size(), 1u);
            EXPECT_EQ(w.symbols[0], c.symbol);
            EXPECT_EQ(w.amount, c.pay * bet);
            EXPECT_EQ(w.text, "Line 7 Paid:" + FormatMoney(c.pay * bet, MoneyFormatUnitsNoSymbol));
        }
    }
    // No scatter pays.
    m->SetWindowWithBonus(2);
    m->ClearWins();
    // EvaluateScatters is also where a finished bonus gets paid. No bonus has been played here, so
    // two Bonus symbols in view must add nothing.
    m->EvaluateScatters();
    EXPECT_TRUE(m->GetWins().empty());
}

TEST(VideoSlotScarvelleTest, FourAndFiveOfAKindAwardTheSymbolsAchievements) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<ScarvelleProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 40);
    m->EvaluateLine({Gn, Gn, Gn, Gn, Ac}, 0); // 1
    // The Wild counts towards the run, making it five of a kind. That earns index 13 alone; the
    // loop below would fail if the four-of-a-kind index 5 were given as well.
    m->EvaluateLine({Sp, Wi, Sp, Sp, Sp}, 0); // 5 + 8
    // The Wilds could also complete four Logos, but three Wilds pay more (50 against 15), so the
    // winning run is only three long.
    m->EvaluateLine({Wi, Wi, Wi, Lo, Ac}, 0); // three Wilds: nothing
    m->EvaluateLine({Qu, Qu, Qu, Qu, Qu}, 0); // Queens: nothing
    m->EvaluateLine({Lo, Lo, Lo, Lo, Ac}, 0); // Logos: nothing
    EXPECT_TRUE(Earned(driver, 1));
    EXPECT_TRUE(Earned(driver, 13));
    for (int index = 0; index < 16; ++index)
        if (index != 1 && index != 13) {
            EXPECT_FALSE(Earned(driver, index)) << index;
        }
}

TEST(VideoSlotScarvelleTest, ExactlyFiveLossesInARowAwardAchievement20) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    // Five comes last on purpose: the store outlives the drivers made in the loop, so an award
    // earned at five cannot show up in the cases for four and six.
    for (int losses : {4, 6, 5}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<ScarvelleProbe>();
        ASSERT_TRUE(driver.Load());
        m->OnLossStreak(losses);
        EXPECT_EQ(Earned(driver, 20), losses == 5) << losses;
    }
}

TEST(VideoSlotScarvelleTest, SoundNames) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<ScarvelleProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = "../../Slots/Quessaly/Scarvelle/Sounds/";
    EXPECT_EQ(m->GetSoundName(0), folder + "SVLIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), folder + "SVLLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), folder + "SVLReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "SVLStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), folder + "SVLWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bo), folder + "SVLBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Wi), "");
    // The win sound: the largest win whose symbol has a sound.
    m->SetBetAndLines(1, 40);
    m->ClearWins();
    // The three wins stay in the list together. Choosing by amount alone would stop at the silent
    // Jacks, and choosing the first with a sound would give the 15-credit win; the right answer is
    // the 75-credit Toads.
    m->EvaluateLine({Ja, Ja, Ja, Ja, Ja}, 0); // 100, no sound
    m->EvaluateLine({Fl, Fl, Fl, Ac, Ac}, 1); // 15
    m->EvaluateLine({To, To, To, To, Ac}, 2); // 75
    EXPECT_EQ(m->GetWinSoundName(), folder + "SVLToad.ogg");
}

// A Bonus landing sound steps on only while three Bonus reels are still reachable.
TEST(VideoSlotScarvelleTest, BonusLandingStepsSoundOnlyWhileATriggerIsReachable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<ScarvelleProbe>();
    ASSERT_TRUE(driver.Load());
    struct Case {
        std::vector<int> bonusReels;
        int steps;
    };
    // A landing counts when the Bonus reels so far, this one included, plus the reels still to
    // stop make at least three. For {2, 4}, reel 2 gives 1 + 2 = 3 and steps, while reel 4 gives 2
    // + 0 = 2 and does not. For {3, 4}, reel 3 already gives only 1 + 1 = 2.
    const Case cases[] = {
        {{0, 1, 2, 3, 4}, 5}, {{3, 4}, 0}, {{0, 3, 4}, 3}, {{2, 4}, 1}, {{0, 1}, 2}, {{1, 3}, 2}, {{}, 0},
    };
    for (const Case& c : cases) {
        std::array<std::array<int, 5>, 4> rows{};
        // The filler holds neither Bonus nor Wild, so only the reels listed in the case can affect
        // the count.
        for (auto& row : rows)
            row = {Ac, Ja, Ki, Qu, Lo};
        for (int r : c.bonusReels)
            rows[2][static_cast<size_t>(r)] = Bo;
        m->SetWindow(rows);
        m->ClearFeatureStopSoundCount();
        // The reels must stop from left to right, since whether a trigger is still reachable
        // depends on those already stopped.
        for (int r = 0; r < 5; ++r)
            m->PlayReelStopSound(r);
        EXPECT_EQ(m->GetFeatureStopSoundCount(), c.steps) << c.bonusReels.size();
    }
}

TEST(VideoSlotScarvelleTest, TheCounterStingerFollowsTheWinAndNeverRepeatsASmallLoop) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<ScarvelleProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = "../../Slots/Quessaly/Scarvelle/Sounds/";
    m->SetBetAndLines(1, 40);
    // The total bet is 40, so 4000 is 100 total bets and gets the large jackpot sounds.
    m->SetPendingWin(4000);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().loopSoundName, folder + "SVLLargeJackLoop.ogg");
    EXPECT_EQ(m->Counter().endSoundName, folder + "SVLLargeJackStinger.ogg");
    EXPECT_DOUBLE_EQ(m->Counter().loopLength, 451.0);
    // 1000 is 25 total bets and already gets the small jackpot sounds; the 999 used in the loop
    // below falls just short, which pins that limit as inclusive.
    m->SetPendingWin(1000);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().loopSoundName, folder + "SVLSmallJackLoop.ogg");
    EXPECT_DOUBLE_EQ(m->Counter().loopLength, 470.0);
    std::set<std::string> seen;
    std::string last;
    // Sixty plays are far more than the six loops expected, leaving room for each of them to turn
    // up while every neighbouring pair is checked for a repeat.
    for (int i = 0; i < 60; ++i) {
        m->SetPendingWin(999);
        m->PlayWinStinger();
        const std::string loop = m->Counter().loopSoundName;
        EXPECT_NE(loop, last) << i;
        EXPECT_EQ(m->Counter().endSoundName, folder + "SVLStinger.ogg");
        EXPECT_DOUBLE_EQ(m->Counter().loopLength, 638.0);
        EXPECT_TRUE(m->Counter().playEndSound);
        last = loop;
        seen.insert(loop);
    }
    EXPECT_EQ(seen.size(), 6u);
    // Nothing at a total bet of 0.
    const std::string before = m->Counter().loopSoundName;
    // The remembered loop is checked as well as the sound name, because a call that plays nothing
    // must not disturb the memory that prevents repeats.
    const int loopBefore = m->GetLastCounterLoop();
    m->SetBetAndLines(0, 40);
    // The win is above zero, so it is the total bet of 0 x 40 = 0 that keeps the counter
    // unchanged.
    m->SetPendingWin(10);
    m->PlayWinStinger();
    EXPECT_EQ(m->Counter().loopSoundName, before);
    EXPECT_EQ(m->GetLastCounterLoop(), loopBefore);
}
