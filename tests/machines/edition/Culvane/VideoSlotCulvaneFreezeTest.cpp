// The Culvane machine's freeze re-spins and free spins without a window: what starts the re-spins,
// which cells freeze, the free spins that five Scatters start after the re-spins (and the ten they
// add in free spins), the award screen, the free-spin round's achievements, and what leaving in the
// middle of a feature pays.
#include "machines/edition/Culvane/VideoSlotCulvane.h"

#include "app/PlayerRecord.h"
#include "machines/edition/Culvane/CulvaneProbe.h"
#include "progress/AchievementStore.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace LittleEndian;

using namespace CulvaneTesting;

namespace {

using Cell = std::pair<int, int>; // reel, row

// No line win and `n` Scatters, from reel 5 row 3 backwards (reels 3..5 first).
Window WithScatters(int n) {
    Window w = NoLineWin();
    for (int k = 0; k < n; ++k)
        w[static_cast<size_t>(2 - k % 3)][static_cast<size_t>(4 - k / 3)] = S;
    return w;
}

// Culvane's line pays, credits per credit of line bet for 3, 4 and 5 of a kind, by symbol id
// (Ace, Eskimo, Jack, King, Penguin, PolarBear, Queen, Scatter, Seal, Ten, Wild; the Scatter has
// no line pay).
constexpr int64_t LinePays[11][3] = {{15, 20, 75},  {35, 75, 200}, {2, 5, 30},   {10, 15, 50},
                                     {20, 50, 150}, {25, 50, 175}, {5, 10, 50},  {0, 0, 0},
                                     {15, 30, 100}, {2, 5, 25},    {50, 100, 250}};
// Its scatter pays, multiples of the total bet, for 1..15 Scatters in view.
constexpr int64_t ScatterPays[15] = {0, 0, 0, 0, 0, 0, 5, 10, 25, 50, 100, 100, 100, 200, 200};

int64_t LinePay(int symbol, int count) {
    return count >= 3 ? LinePays[symbol][count - 3] : 0;
}

// The pay of a grid ([row 1..3][reel]) at one credit a line on all 25 lines: the best of the
// leading wilds' pay and the run's pay on each line, then the Scatters.
int64_t GridPay(const std::array<std::array<int, 5>, 4>& grid, const std::vector<Payline>& lines) {
    int64_t total = 0;
    for (size_t l = 0; l < 25 && l < lines.size(); ++l) {
        int symbols[5];
        for (int r = 0; r < 5; ++r)
            symbols[r] = grid[static_cast<size_t>(lines[l].rows[r])][static_cast<size_t>(r)];
        int wilds = 0;
        while (wilds < 5 && symbols[wilds] == W)
            ++wilds;
        const int64_t wildPay = LinePay(W, wilds);
        int64_t runPay = 0;
        if (wilds < 5 && symbols[wilds] != S) {
            const int run = symbols[wilds];
            int count = wilds;
            while (count < 5 && (symbols[count] == run || symbols[count] == W))
                ++count;
            runPay = LinePay(run, count);
        }
        total += std::max(wildPay, runPay);
    }
    int scatters = 0;
    for (int row = 1; row <= 3; ++row)
        for (int r = 0; r < 5; ++r)
            if (grid[static_cast<size_t>(row)][static_cast<size_t>(r)] == S) ++scatters;
    if (scatters > 0) total += ScatterPays[scatters - 1] * 25;
    return total;
}

std::set<Cell> FrozenCells(const VideoSlotCulvane& m) {
    std::set<Cell> cells;
    for (const FrozenCellRecord& c : m.GetFrozenCells())
        if (c.state != FrozenCellShattering) cells.insert({c.reel, c.row});
    return cells;
}

} // namespace

TEST(VideoSlotCulvaneFreezeTest, ThreeScattersWithoutAWinStartTheReSpinsTwoDoNot) {
    for (int n : {2, 3, 6}) {
        SCOPED_TRACE(n);
        HeadlessMachineDriver driver;
        auto* m = driver.Start<CulvaneProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("5"));
        m->SetBetAndLines(1, 25);
        const Window w = WithScatters(n);
        m->SetWindow(w);
        m->ReelsStoppedOnWindow();
        if (n < 3) {
            EXPECT_NE(m->GetPhase(), PhaseInGameBonus);
            EXPECT_EQ(m->GetScreen(), ScreenReels);
            EXPECT_TRUE(m->GetFrozenCells().empty());
            EXPECT_EQ(m->GetPendingWin(), 0);
            continue;
        }
        EXPECT_EQ(m->GetPhase(), PhaseInGameBonus);
        EXPECT_EQ(m->GetScreen(), ScreenInGameBonus);
        EXPECT_EQ(m->GetFreezeState(), FreezeSettling);
        // Exactly the Scatter cells freeze, through a scatter record that pays nothing.
        std::set<Cell> scatters;
        for (int row = 1; row <= 3; ++row)
            for (int r = 0; r < 5; ++r)
                if (w[static_cast<size_t>(row - 1)][static_cast<size_t>(r)] == S) scatters.insert({r, row});
        EXPECT_EQ(FrozenCells(*m), scatters);
        ASSERT_EQ(m->GetCurrentWins().size(), 1u);
        EXPECT_EQ(m->GetCurrentWins()[0].amount, 0);
        EXPECT_EQ(m->GetCurrentWins()[0].count, n);
        EXPECT_TRUE(m->GetWins().empty());
        EXPECT_EQ(m->GetPendingWin(), 0);
    }
}

TEST(VideoSlotCulvaneFreezeTest, ALineGrownFromThreeToFourFreezesItsFourthCell) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 25);
    // Kings on row 2 of reels 1..3: lines 1, 24 and 25 pay three Kings.
    m->SetWindow({{{J, N, Q, Q, A}, {K, K, K, Q, A}, {J, N, Q, Q, A}}});
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
    EXPECT_EQ(FrozenCells(*m), (std::set<Cell>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(m->GetCurrentWins().size(), 3u);
    EXPECT_TRUE(m->HaveNewCellsFrozen());
    // A re-spin brings a fourth King to line 1 only.
    m->SetCell(3, 2, K);
    m->ReevaluateWins();
    m->FreezeNewWins();
    EXPECT_TRUE(m->HaveNewCellsFrozen());
    EXPECT_EQ(FrozenCells(*m), (std::set<Cell>{{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(m->GetFrozenCells().size(), 4u) << "the three frozen cells stay, and only once each";
    // The same evaluation again is no new win.
    m->ReevaluateWins();
    m->FreezeNewWins();
    EXPECT_FALSE(m->HaveNewCellsFrozen());
    EXPECT_EQ(m->GetFrozenCells().size(), 4u);
    // A fourth Scatter is a new scatter record and freezes its cell too.
    m->SetCell(4, 1, S);
    m->SetCell(4, 2, S);
    m->SetCell(4, 3, S);
    m->ReevaluateWins();
    m->FreezeNewWins();
    EXPECT_EQ(FrozenCells(*m).count({4, 1}) + FrozenCells(*m).count({4, 2}) + FrozenCells(*m).count({4, 3}), 3u);
    m->SetCell(0, 1, S);
    m->ReevaluateWins();
    m->FreezeNewWins();
    EXPECT_EQ(FrozenCells(*m).count({0, 1}), 1u);
}

TEST(VideoSlotCulvaneFreezeTest, OnlyTheFreeCellsSpinAgainAndNothingIsPaidUntilTheIceShatters) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 25);
    m->SetWindow({{{J, N, Q, Q, A}, {K, K, K, Q, A}, {J, N, Q, Q, A}}});
    const int64_t credits = m->GetCredits();
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
    bool respun = false;
    for (int i = 0; i < 20000 && m->GetPhase() == PhaseInGameBonus; ++i) {
        driver.Frame();
        if (m->GetPhase() != PhaseInGameBonus) break;
        EXPECT_TRUE(m->GetWins().empty());
        EXPECT_EQ(m->GetPendingWin(), 0);
        EXPECT_EQ(m->GetCredits(), credits);
        if (m->GetFreezeState() == FreezeRespinning) {
            // As a re-spin starts, every free cell spins and no frozen one does.
            for (int row = 1; row <= 3; ++row)
                for (int r = 0; r < 5; ++r) {
                    const bool spinning = m->GetCellSpin(r, row).state == CellSpinSpinning;
                    if (!respun) {
                        EXPECT_EQ(spinning, !m->IsCellFrozen(r, row)) << r << row;
                    } else if (m->IsCellFrozen(r, row)) {
                        EXPECT_FALSE(spinning) << r << row;
                    }
                }
            respun = true;
        }
    }
    EXPECT_TRUE(respun);
    EXPECT_NE(m->GetPhase(), PhaseInGameBonus);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_TRUE(m->IsFreezeDone());
    EXPECT_TRUE(m->GetFrozenCells().empty()) << "the shattered ice is gone";
    EXPECT_GE(m->GetReSpinCount(), 1);
    // The Kings held: the final grid pays at least the three lines of three Kings.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(m->Cell(r, 2), K);
    EXPECT_GE(m->GetPendingWin() + m->GetCredits() - credits, 30);
}

TEST(VideoSlotCulvaneFreezeTest, DeveloperOutcomeTwoRunsTheReSpinsThenTenFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1)); // outcome 2
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 2000 && m->GetPhase() != PhaseInGameBonus; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
    // A Scatter in row 1 of every reel; the free spins wait for the re-spins.
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(m->Cell(r, 1), S) << "reel " << r + 1;
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 0);
    for (int r = 0; r < 5; ++r)
        EXPECT_TRUE(m->IsCellFrozen(r, 1)) << r;
    for (int i = 0; i < 20000 && m->GetPhase() == PhaseInGameBonus; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    EXPECT_TRUE(m->IsFreezeDone());
    EXPECT_GT(m->GetBanner().GetTextureName().size(), 0u);
    const auto& log = driver.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Dev Mode: reels stopped at 0 0 0 0 0"), log.end());
}

TEST(VideoSlotCulvaneFreezeTest, FiveScattersInFreeSpinsAddTenSpins) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 25);
    m->SetInFreeSpins(true, 4);
    m->SetWindow(WithScatters(5));
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
    for (int i = 0; i < 20000 && m->GetPhase() == PhaseInGameBonus; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetFreeSpinsLeft(), 14);
    EXPECT_TRUE(m->IsInFreeSpins());
    const auto added = std::find_if(m->GetWins().begin(), m->GetWins().end(),
                                    [](const WinRecord& w) { return w.text == "Spins Added:10"; });
    ASSERT_NE(added, m->GetWins().end());
    EXPECT_EQ(added->amount, 0);
    EXPECT_EQ(added->symbols, std::vector<int32_t>{S});
    EXPECT_NE(m->GetPhase(), PhaseFreeSpinsTriggered);
}

TEST(VideoSlotCulvaneFreezeTest, ARoundOf3000CreditsAwardsTwentyFourAnd2999DoesNot) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetFreeSpinTotal(2999);
    m->OnFreeSpinsEnded();
    EXPECT_FALSE(Earned(driver, 24));
    EXPECT_TRUE(m->HaveFreeSpinsJustEnded());
    EXPECT_EQ(m->BonusRounds(), 1);
    m->SetFreeSpinTotal(3000);
    m->OnFreeSpinsEnded();
    EXPECT_TRUE(Earned(driver, 24));
    EXPECT_FALSE(Earned(driver, 22));
    // The tenth round awards 22.
    m->SetBonusRounds(9);
    m->SetFreeSpinTotal(10);
    m->OnFreeSpinsEnded();
    EXPECT_TRUE(Earned(driver, 22));
    EXPECT_FALSE(Earned(driver, 23));
    // The session's free-spin block: three rounds, 6009 in all, 3000 the largest.
    const std::vector<uint8_t> session(m->GetSessionStats(), m->GetSessionStats() + m->GetSessionStatsSize());
    ASSERT_EQ(session.size(), 112u);
    EXPECT_EQ(Get32(session, 88), 3u);
    EXPECT_EQ(Get32(session, 92), 0u);
    EXPECT_EQ(Get64(session, 96), 3000u);
    EXPECT_EQ(Get64(session, 104), 6009u);
    EXPECT_EQ(session[80], 10);
}

TEST(VideoSlotCulvaneFreezeTest, TheAwardScreenIgnoresClicksWhileItFadesInAndThenEndsTheFreeSpins) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(NoLineWin());
    m->SaveReels();
    m->SetInFreeSpins(true, 0);
    m->SetFreeSpinTotal(0);
    m->SetPhaseForTest(PhaseFreeSpinsEnded);
    m->OnFreeSpinsFinishing();
    EXPECT_EQ(m->GetFreezeState(), FreezeAwardScreen);
    EXPECT_EQ(m->GetAwardText(), "0");
    GUIEvent click;
    click.eventCode = GUIEventClicked;
    driver.Frame(10);
    m->OnFreeSpinInput(click);
    EXPECT_EQ(m->GetFreezeState(), FreezeAwardScreen) << "ignored while fading in";
    driver.Frame(600); // the award screen waits for the player
    EXPECT_EQ(m->GetFreezeState(), FreezeAwardScreen);
    EXPECT_TRUE(m->IsInFreeSpins());
    m->OnFreeSpinInput(click);
    EXPECT_EQ(m->GetFreezeState(), FreezeIdle);
    for (int i = 0; i < 2000 && m->IsInFreeSpins(); ++i)
        driver.Frame();
    EXPECT_FALSE(m->IsInFreeSpins());
    EXPECT_TRUE(m->HaveFreeSpinsJustEnded());
    EXPECT_NE(m->GetPhase(), PhaseInGameBonus) << "the grid that started the free spins does not freeze again";
    EXPECT_FLOAT_EQ(m->GetAwardScreen().GetAlpha(), 0.0f);
}

TEST(VideoSlotCulvaneFreezeTest, DismissingTheAwardScreenPaysTheFreeSpinsAndTheGridThatStartedThemOnce) {
    // Seven Scatters started the free spins: their grid pays 5 x 25 = 125 at one credit a line,
    // the free spins 300, together 425.
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CulvaneProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("10"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(WithScatters(7));
    m->SaveReels();
    m->SetWindow(NoLineWin());
    m->SetInFreeSpins(true, 0);
    m->SetFreeSpinTotal(300);
    m->SetPhaseForTest(PhaseFreeSpinsEnded);
    const int64_t before = m->GetCredits() + m->GetPendingWin();
    m->OnFreeSpinsFinishing();
    ASSERT_EQ(m->GetFreezeState(), FreezeAwardScreen);
    EXPECT_EQ(m->GetAwardText(), "300");
    driver.Frame(800); // past the fade-in
    GUIEvent click;
    click.eventCode = GUIEventClicked;
    m->OnFreeSpinInput(click);
    ASSERT_EQ(m->GetFreezeState(), FreezeIdle);
    for (int i = 0; i < 2000 && m->IsInFreeSpins(); ++i)
        driver.Frame();
    ASSERT_FALSE(m->IsInFreeSpins());
    for (int i = 0; i < 200; ++i)
        driver.Frame();
    EXPECT_EQ(m->GetCredits() + m->GetPendingWin(), before + 425);
    EXPECT_NE(m->GetPhase(), PhaseInGameBonus);
}

TEST(VideoSlotCulvaneFreezeTest, LeavingInTheMiddleOfAFeaturePaysWhatItHoldsBeforeTheCashOut) {
    // Seven Scatters and no line win pay 5 x 25 = 125 credits at one credit a line; during a
    // re-spin the grid owed is the one its drawn stops show (-1: worked out from them). Leaving
    // during the re-spins plays the rest of them at once: here the free cells land on the window
    // without a line win, which brings no new win, so the grid is the one on show. Its five or
    // more Scatters start ten free spins, played at once on that window too: they win nothing, and
    // the round (of 0) is recorded.
    struct Case {
        const char* name;
        int stage; // 0 re-spins settling, 1 cells spinning again, 2 free spins' award screen
        int64_t owedCredits;
    };
    for (const Case& c :
         std::vector<Case>{{"ice forming", 0, 125}, {"re-spin", 1, -1}, {"award screen", 2, 300 + 125}}) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver;
        auto* m = driver.Start<CulvaneProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("10"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 25);
        m->SetWindow(WithScatters(7));
        if (c.stage < 2) m->QueueLanding(NoLineWin(), 11);
        CulvaneProbe::AtLeaving left;
        m->atLeaving = &left;
        int64_t owed = c.owedCredits;
        if (c.stage < 2) {
            m->ReelsStoppedOnWindow();
            ASSERT_EQ(m->GetPhase(), PhaseInGameBonus);
            if (c.stage == 1) {
                for (int i = 0; i < 4000 && m->GetFreezeState() != FreezeRespinning; ++i)
                    driver.Frame();
                ASSERT_EQ(m->GetFreezeState(), FreezeRespinning);
                ASSERT_GT(m->CountSpinningCells(), 0);
                // Reels 1 and 2 are drawn onto their Scatters (stop 0), the rest as the re-spin
                // drew them. The grid owed shows the drawn stops in the cells still spinning.
                for (int r = 0; r < 2; ++r)
                    for (int row = 1; row <= 3; ++row)
                        if (m->GetCellSpin(r, row).state == CellSpinSpinning) m->SetCellTarget(r, row, 0);
                std::array<std::array<int, 5>, 4> landed{};
                for (int r = 0; r < 5; ++r) {
                    for (int row = 1; row <= 3; ++row) {
                        const CellSpinRecord& cell = m->GetCellSpin(r, row);
                        landed[static_cast<size_t>(row)][static_cast<size_t>(r)] =
                            cell.state == CellSpinSpinning
                                ? VideoSlotCulvaneTables::MainStrips[0][r][cell.targetStop % 64]
                                : m->Cell(r, row);
                    }
                }
                owed = GridPay(landed, m->GetPaylines());
            }
        } else {
            // The free spins were started by the seven Scatters; their last spin paid nothing.
            m->SaveReels();
            m->SetWindow(NoLineWin());
            m->SetInFreeSpins(true, 0);
            m->SetFreeSpinTotal(300);
            m->SetPhaseForTest(PhaseFreeSpinsEnded);
            m->OnFreeSpinsFinishing();
            driver.Frame(3);
            ASSERT_EQ(m->GetFreezeState(), FreezeAwardScreen);
        }
        ASSERT_GE(owed, 125);
        if (c.stage == 1) {
            EXPECT_GE(owed, 2500) << "thirteen Scatters or more";
        }
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + owed * cents);
        EXPECT_FALSE(left.inFreeSpins);
        if (c.stage < 2) {
            EXPECT_EQ(left.freeSpinsPlayed, 10) << "the free spins the Scatters started, played at once";
            std::vector<uint8_t> record(112, 0);
            ASSERT_EQ(driver.Stats().ReadStats(VideoSlotCulvane::GameId, driver.PlayerId(), record.data(), 112, false),
                      112);
            EXPECT_EQ(Get32(record, 88), 1u);  // free-spin rounds
            EXPECT_EQ(Get64(record, 104), 0u); // free-spin winnings
        }
    }
}
