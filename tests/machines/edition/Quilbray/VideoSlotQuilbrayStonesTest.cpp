// The Quilbray stone feature: the pick turns every visible copy of a symbol to stone, cells that
// cannot be picked are refused, the stones stay through chained re-spins and crumble at the next
// paid spin, a re-spin is paid like a spin (amounts worked out here from the pay chart) without
// taking or counting a bet, the feature ends once 15 cells are blocked, and leaving during it, or
// once the special has landed before its screen opens, pays the re-spin once.
#include "machines/edition/Quilbray/VideoSlotQuilbray.h"

#include "avatar/SeatRecord.h"
#include "progress/SlotStatsRecord.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/edition/Quilbray/QuilbrayPayRules.h"
#include "machines/edition/Quilbray/QuilbrayProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <vector>

using namespace QuilbrayPayRules;

using namespace QuilbrayTesting;

namespace {

int32_t SessionBets(const QuilbrayProbe& m) {
    return m.GetSessionStats() ? SlotStatsRecord::FromBytes(m.GetSessionStats()).bets : -1;
}

// A machine on the stone feature's screen over this window (the special on reel 5 row 2), after a
// paid spin whose win has been counted, at 1 credit on 25 lines.
QuilbrayProbe* OpenStoneFeature(HeadlessMachineDriver& driver, const std::array<std::array<int, 3>, 5>& window) {
    auto* m = driver.Start<QuilbrayProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    for (int i = 0; i < 10 && m->GetBetPerLine() != 1; ++i)
        m->DoCommand(CommandBetOne);
    for (int i = 0; i < 50 && m->GetLinesPlayed() != 25; ++i)
        m->DoCommand(CommandSelectLines);
    if (!driver.Spin() || !driver.WaitForIdle()) return nullptr;
    m->SetWindow(window);
    if (!m->CheckExtraFeatureTrigger()) return nullptr;
    m->FinishSpin();
    if (!FramesUntil(driver, [m] { return m->GetPhase() == PhaseExtraFeature; })) return nullptr;
    return m;
}

const std::array<std::array<int, 3>, 5> TempleWindow = {
    {{Te, S1, Gg}, {S2, Te, Sh}, {Sn, Cs, Te}, {Te, Co, S3}, {Gg, Sp, Te}}};

} // namespace

TEST(VideoSlotQuilbrayStonesTest, ThePickTurnsEveryVisibleCopyToStone) {
    HeadlessMachineDriver driver;
    auto* m = OpenStoneFeature(driver, TempleWindow);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->GetFeatureStep(), VideoSlotQuilbray::StoneChoosing);
    EXPECT_FALSE(m->PickStoneCell(4, 2)) << "the special cannot be picked";
    ASSERT_TRUE(m->PickStoneCell(1, 2)); // a Temple
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->IsStone(0, 1); }));
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row) {
            const bool temple = TempleWindow[static_cast<size_t>(r)][static_cast<size_t>(row - 1)] == Te;
            EXPECT_EQ(m->IsStone(r, row), temple) << r << "," << row;
            if (temple) {
                EXPECT_EQ(m->GetStoneCell(r, row).symbol, Te);
            }
        }
}

TEST(VideoSlotQuilbrayStonesTest, ASymbolWithOneCopyTurnsOnlyThatCell) {
    HeadlessMachineDriver driver;
    auto* m = OpenStoneFeature(driver, TempleWindow);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->PickStoneCell(3, 2)); // the only CoinSymbol
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->IsStone(3, 2); }));
    int stones = 0;
    for (int r = 0; r < 5; ++r)
        for (int row = 0; row < 6; ++row)
            stones += m->IsStone(r, row);
    EXPECT_EQ(stones, 1);
}

TEST(VideoSlotQuilbrayStonesTest, CellsThatCannotBePickedAreRefused) {
    HeadlessMachineDriver driver;
    auto window = TempleWindow;
    window[0][0] = Bo;
    window[2][0] = Sc;
    auto* m = OpenStoneFeature(driver, window);
    ASSERT_NE(m, nullptr);
    m->SetStone(3, 3, S3);
    EXPECT_FALSE(m->PickStoneCell(0, 1)) << "Bonus";
    EXPECT_FALSE(m->PickStoneCell(2, 1)) << "Scatter";
    EXPECT_FALSE(m->PickStoneCell(4, 2)) << "the special";
    EXPECT_FALSE(m->PickStoneCell(3, 3)) << "a stone";
    EXPECT_FALSE(m->PickStoneCell(1, 0)) << "above the window";
    // A click beside the reels does nothing.
    GUIEvent click{};
    click.eventCode = GUIEventLeftReleased;
    click.x = 0.01f;
    click.y = 0.99f;
    m->OnFeatureInput(click);
    EXPECT_EQ(m->GetFeatureStep(), VideoSlotQuilbray::StoneChoosing);
    driver.Frame(30);
    EXPECT_EQ(m->GetFeatureStep(), VideoSlotQuilbray::StoneChoosing);
    // A click on a cell's rectangle picks it.
    VarnixRect rect{};
    m->GetCellRect(rect, 1, 2);
    click.x = rect.x + rect.width / 2;
    click.y = rect.y + rect.height / 2;
    m->OnFeatureInput(click);
    EXPECT_NE(m->GetFeatureStep(), VideoSlotQuilbray::StoneChoosing);
    EXPECT_EQ(m->GetChosenReel(), 1);
    EXPECT_EQ(m->GetChosenRow(), 2);
}

TEST(VideoSlotQuilbrayStonesTest, TheRespinIsPaidWithTheStonesButTakesAndCountsNoBet) {
    // A seed whose re-spin starts no bonus: the re-spin pays 34 credits, three Temples of stone among them.
    HeadlessMachineDriver::Options o;
    o.seed = 2;
    HeadlessMachineDriver driver(o);
    auto* m = OpenStoneFeature(driver, TempleWindow);
    ASSERT_NE(m, nullptr);
    const int64_t credits = m->GetCredits();
    const int32_t bets = SessionBets(*m);
    ASSERT_GT(bets, 0);
    ASSERT_TRUE(m->PickStoneCell(1, 2));
    // The flash, the stones and the re-spin: the waits end although no movie opened here.
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->IsRespinResult(); }));
    EXPECT_EQ(m->GetFeatureStep(), VideoSlotQuilbray::StepNone);
    for (int r : {0, 1, 2, 3, 4})
        EXPECT_EQ(m->EffectiveSymbol(r, r == 0 || r == 3 ? 1 : (r == 1 ? 2 : 3)), Te) << r;
    const int64_t owed = WindowWin(EffectiveWindow(*m), 1, 25);
    EXPECT_EQ(owed, 34);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPendingWin() == 0 && m->GetPhase() != PhaseSpinning; }));
    EXPECT_EQ(m->GetCredits(), credits + owed);
    EXPECT_EQ(SessionBets(*m), bets) << "a re-spin is not counted as a spin";
}

TEST(VideoSlotQuilbrayStonesTest, StonesSurviveChainedRespinsAndCrumbleAtTheNextPaidSpin) {
    HeadlessMachineDriver::Options o;
    o.seed = 2; // the first re-spin starts no bonus
    HeadlessMachineDriver driver(o);
    auto* m = OpenStoneFeature(driver, TempleWindow);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->PickStoneCell(1, 2));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->IsRespinResult(); }));
    ASSERT_TRUE(FramesUntil(driver, [m] {
        return m->GetPhase() == PhaseExtraFeature || m->GetPhase() == PhaseExtraFeatureTriggered ||
               m->GetPhase() == PhaseReady || (m->GetPhase() == PhaseShowingWin && m->GetPendingWin() == 0);
    }));
    ASSERT_NE(m->GetPhase(), PhaseBonusGameTriggered);
    driver.Frame(300);
    // Make the re-spin's reel 5 show the special again: the feature starts over, the stones stay.
    if (m->GetPhase() != PhaseExtraFeature && m->GetPhase() != PhaseExtraFeatureTriggered) {
        m->SetCell(4, 2, Sp);
        m->SetCell(2, 2, Cs);
        ASSERT_TRUE(m->CheckExtraFeatureTrigger());
        m->FinishSpin();
    }
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetFeatureStep() == VideoSlotQuilbray::StoneChoosing; }));
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(m->EffectiveSymbol(r, r == 0 || r == 3 ? 1 : (r == 1 ? 2 : 3)), Te) << r;
    EXPECT_TRUE(m->IsStone(0, 1));
    // A second pick: stones of both picks stand together.
    int pickReel = -1;
    int pickRow = -1;
    for (int r = 0; r < 5 && pickReel < 0; ++r)
        for (int row = 1; row <= 3 && pickReel < 0; ++row)
            if (m->IsPickableCell(r, row)) {
                pickReel = r;
                pickRow = row;
            }
    ASSERT_GE(pickReel, 0);
    ASSERT_TRUE(m->PickStoneCell(pickReel, pickRow));
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->IsRespinResult() && m->GetFeatureStep() == 0; }));
    EXPECT_TRUE(m->IsStone(0, 1));
    EXPECT_TRUE(m->IsStone(pickReel, pickRow));
    ASSERT_TRUE(FramesUntil(driver, [m] {
        return m->GetPhase() == PhaseReady || (m->GetPhase() == PhaseShowingWin && m->GetPendingWin() == 0);
    }));
    // The next paid spin crumbles them all.
    ASSERT_TRUE(driver.Spin());
    for (int r = 0; r < 5; ++r)
        for (int row = 0; row < 6; ++row)
            EXPECT_FALSE(m->IsStone(r, row)) << r << "," << row;
    EXPECT_FALSE(m->IsRespinResult());
}

TEST(VideoSlotQuilbrayStonesTest, FifteenBlockedCellsEndTheFeature) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<QuilbrayProbe>();
    ASSERT_TRUE(driver.Load());
    // All six cells of reels 1 and 2 blocked (12), and reel 5 with the special and two more: 15.
    for (int row = 0; row < 6; ++row) {
        m->SetCell(0, row, Sc);
        m->SetCell(1, row, Bo);
        m->SetCell(2, row, Te);
        m->SetCell(3, row, Te);
        m->SetCell(4, row, Te);
    }
    m->SetCell(4, 1, Sp);
    m->SetCell(4, 0, Sc);
    EXPECT_EQ(m->CountBlockedCells(), 14);
    EXPECT_TRUE(m->CheckExtraFeatureTrigger());
    m->SetStone(2, 2, Te);
    EXPECT_EQ(m->CountBlockedCells(), 15);
    EXPECT_FALSE(m->CheckExtraFeatureTrigger());
}

TEST(VideoSlotQuilbrayStonesTest, LeavingDuringTheFeaturePaysTheRespinOnce) {
    for (int leaveAt :
         {VideoSlotQuilbray::StoneChoosing, VideoSlotQuilbray::StoneFlash, VideoSlotQuilbray::StoneRespin}) {
        SCOPED_TRACE(leaveAt);
        HeadlessMachineDriver driver;
        auto* m = OpenStoneFeature(driver, TempleWindow);
        ASSERT_NE(m, nullptr);
        if (leaveAt != VideoSlotQuilbray::StoneChoosing) {
            ASSERT_TRUE(m->PickStoneCell(1, 2));
            ASSERT_TRUE(FramesUntil(driver, [m, leaveAt] { return m->GetFeatureStep() == leaveAt; }));
        }
        const int64_t credits = m->GetCredits();
        const SeatRecord* seat = m->GetSeatRecord();
        ASSERT_NE(seat, nullptr);
        const int64_t seatBefore = seat->seatBalance;
        const int32_t bets = SessionBets(*m);
        m->CashOut(true);
        // The reels stand on the re-spin's result with the stones (the first pickable cell, a
        // Temple, was picked for the player when no pick had been made); it was paid once.
        EXPECT_TRUE(m->IsStone(0, 1));
        const int64_t owed = WindowWin(EffectiveWindow(*m), 1, 25);
        EXPECT_EQ(m->GetCredits(), 0) << "cashed out";
        EXPECT_EQ(m->GetPendingWin(), 0);
        EXPECT_EQ(seat->seatBalance, seatBefore + (credits + owed) * m->GetDenominationValue());
        driver.Leave();
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(270, driver.PlayerId(), record.data(), 112, false), 112);
        EXPECT_EQ(SlotStatsRecord::FromBytes(record.data()).bets, bets) << "the re-spin counted no bet";
    }
}

TEST(VideoSlotQuilbrayStonesTest, LeavingBeforeTheFeatureOpensStillPaysTheRespin) {
    // The special has landed on reel 5 of a paying spin (developer outcome 3 on 25 lines; the seed
    // is searched for a window that pays). The player leaves while that win counts up, or in the
    // pause after it before the feature's screen opens: the re-spin is owed as it is once the
    // trigger shows. Ledger: the credits before the spin, less the bet, plus the spin's window and
    // the re-spin's window (stones read as their symbols) worked out from the pay chart.
    for (bool countingUp : {true, false}) {
        SCOPED_TRACE(countingUp ? "while the win counts up" : "in the pause after the count-up");
        bool found = false;
        for (uint32_t seed = 1; seed < 200 && !found; ++seed) {
            HeadlessMachineDriver::Options o = HeadlessOptions::Undrawn().Developer();
            o.seed = seed;
            HeadlessMachineDriver driver(o);
            auto* m = driver.Start<QuilbrayProbe>();
            ASSERT_TRUE(driver.Load());
            ASSERT_TRUE(driver.Insert("20"));
            for (int i = 0; i < 50 && m->GetLinesPlayed() != 25; ++i)
                m->DoCommand(CommandSelectLines);
            const int64_t before = m->GetCredits();
            driver.ReleaseKey(OIS::KC_2);
            driver.ReleaseKey(OIS::KC_B);
            ASSERT_TRUE(
                FramesUntil(driver, [m] { return m->GetPhase() != PhaseSpinning && m->GetPhase() != PhaseReady; }));
            if (m->GetPhase() != PhaseShowingWin || m->GetPendingWin() <= 0) continue;
            found = true;
            ASSERT_EQ(m->GetReel(4).cells[1].symbol, Sp);
            const int perLine = m->GetBetPerLine();
            const int64_t bet = int64_t{perLine} * 25;
            const int64_t spinWin = WindowWin(EffectiveWindow(*m), perLine, 25);
            ASSERT_GT(spinWin, 0);
            if (!countingUp) {
                ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPendingWin() == 0; }));
                ASSERT_EQ(m->GetPhase(), PhaseShowingWin);
            }
            const SeatRecord* seat = m->GetSeatRecord();
            ASSERT_NE(seat, nullptr);
            const int64_t seatBefore = seat->seatBalance;
            const int32_t bets = SessionBets(*m);
            m->CashOut(true);
            int stones = 0;
            for (int r = 0; r < 5; ++r)
                for (int row = 1; row <= 3; ++row)
                    stones += m->IsStone(r, row) ? 1 : 0;
            EXPECT_GT(stones, 0) << "the first pickable cell turned to stone and the reels spun once more";
            const int64_t respinWin = WindowWin(EffectiveWindow(*m), perLine, 25);
            EXPECT_EQ(seat->seatBalance, seatBefore + (before - bet + spinWin + respinWin) * m->GetDenominationValue());
            // Closing the window after the cash-out leaves once more: nothing more is owed.
            const int64_t seatAfter = seat->seatBalance;
            m->CashOut(true);
            EXPECT_EQ(seat->seatBalance, seatAfter);
            driver.Leave();
            std::vector<uint8_t> record(112, 0);
            ASSERT_EQ(driver.Stats().ReadStats(270, driver.PlayerId(), record.data(), 112, false), 112);
            EXPECT_EQ(SlotStatsRecord::FromBytes(record.data()).bets, bets) << "the re-spin counted no bet";
        }
        EXPECT_TRUE(found) << "no seed gave a paying spin with the special";
    }
}
