// Leaving the Ravolet machine during its features pays what they hold once, with the spin that
// started them, and records the round as its end would. The ledgers are worked out apart from the
// machine: the spin's lines by the hand line rule (RavoletHandLedger.h) from the window shown, the
// scatter pick's prize of the picked reel (the first scatter in view when none was picked), and the
// bonus game's windows opened in board order after the ones the player opened, until a collect:
// the credits found (the total bet when none) times one plus the prisoners found. The developer's
// insta-spin plays the features out at once the same way, and is held to the same ledgers.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Ravolet/RavoletFeatureProbe.h"
#include "tests/machines/downloads/Ravolet/RavoletHandLedger.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using V = VideoSlotRavolet;

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(V::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(V::GameId, driver.PlayerId(), record.data(), V::StatsRecordSize, false),
              V::StatsRecordSize);
    return record;
}

// A developer outcome (key 1: the towers, key 2: the scatters) played to its feature screen.
void PlayOutcomeToFeature(HeadlessMachineDriver& driver, RavoletFeatureProbe& m, OIS::KeyCode key) {
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(key));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m.GetPhase() != PhaseInGameBonus; ++i)
        driver.Frame();
    ASSERT_EQ(m.GetPhase(), PhaseInGameBonus);
}

// The bonus game's win: `opened` first (the player's windows, in order), then the closed windows in
// board order, until a collect.
int64_t BoardLedger(const RavoletFeatureProbe::Board& board, const std::vector<int>& opened, int64_t totalBet) {
    int64_t credits = 0;
    int64_t multiplier = 1;
    std::vector<int> order = opened;
    for (int i = 0; i < 42; ++i)
        if (std::find(opened.begin(), opened.end(), i) == opened.end()) order.push_back(i);
    for (int i : order) {
        const V::RavoletWindow& w = board[static_cast<size_t>(i)];
        if (w.prizeKind == V::RavoletPrizeCollect) break;
        if (w.prizeKind == V::RavoletPrizeCredits) credits += w.prize;
        if (w.prizeKind == V::RavoletPrizePrisoner) multiplier += w.prize;
    }
    return (credits == 0 ? totalBet : credits) * multiplier;
}

// A window in view at the current scroll holding `kind`; -1 none.
int WindowInView(const RavoletFeatureProbe& m, int kind) {
    for (int i = 0; i < 42; ++i) {
        const V::RavoletWindow& w = m.GetBoardWindow(i);
        const float y = w.y - m.GetScroll();
        if (!w.opened && w.prizeKind == kind && y > 0.0f && y + 0.166665f < 1.0f) return i;
    }
    return -1;
}

} // namespace

TEST(VideoSlotRavoletLeavingTest, TheHandLedgerAgreesWithWorkedOutLines) {
    // Line 1 (row 2): Jack, wild, Jack, Jack, Queen: four Jacks a wild helped, 20 x 2. Line 2 (row 1):
    // three Aces, 15. Line 3 (row 3): a scatter leads, nothing.
    const RavoletHandLedger::Window window{{{0, 0, 0, 3, 4}, {5, 15, 5, 5, 8}, {14, 15, 15, 15, 15}}};
    EXPECT_EQ(RavoletHandLedger::BaseGamePay(window, 1, 3), 40 + 15);
    EXPECT_EQ(RavoletHandLedger::BaseGamePay(window, 2, 1), 80);
}

TEST(VideoSlotRavoletLeavingTest, LeavingTheScatterPickPaysItsPrizeWithTheSpinOnce) {
    for (int step : {2, 3, 4, 5, 6}) {
        SCOPED_TRACE(step);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = 8100u + static_cast<uint32_t>(step);
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<RavoletFeatureProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        PlayOutcomeToFeature(driver, *m, OIS::KC_2);
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        const auto window = m->GetWindow();
        const int bet = m->GetBetPerLine();
        const int lines = m->GetLinesPlayed();
        int picked = 0; // reel 1 shows a scatter in row 2: the first in view
        if (step > 2) {
            m->PointAtCell(2, 2);
            m->ClickPick();
            picked = 2;
            for (int i = 0; i < 1000 && m->GetBonusStep() != step; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetBonusStep(), step);
        }
        const int64_t prize = m->GetScatterPrize(picked) * static_cast<int64_t>(bet) * lines;
        driver.Leave();
        const int64_t won = RavoletHandLedger::BaseGamePay(window, bet, lines) + prize;
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - bet * lines) * cents);
        const std::vector<uint8_t> record = StoredRecord(driver);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u); // one spin
        EXPECT_EQ(LittleEndian::Get32(record, 112), 1u);
        EXPECT_EQ(LittleEndian::Get64(record, 128), static_cast<uint64_t>(prize));
        EXPECT_EQ(LittleEndian::Get32(record, 88), 0u);
    }
}

// Developer outcome 2 (the towers): left during the walk-out, the bonus game's introduction, its
// picking, a window opening and its award; and, for the ledger's other side, collected by the click.
TEST(VideoSlotRavoletLeavingTest, LeavingTheWalkOutOrTheBonusGamePaysTheBoardWithTheSpinOnce) {
    enum Where { WalkOut, Running, AfterDive, Introduction, Picking, Opening, Award, Collected };
    const char* names[] = {"walk-out", "running", "after a dive", "introduction", "picking", "opening", "award",
                           "collected"};
    for (int where = WalkOut; where <= Collected; ++where) {
        SCOPED_TRACE(names[where]);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = 8200u + static_cast<uint32_t>(where);
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<RavoletFeatureProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        PlayOutcomeToFeature(driver, *m, OIS::KC_1);
        ASSERT_EQ(m->GetFeatureKind(), V::RavoletTowerBonus);
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        const auto window = m->GetWindow();
        const int bet = m->GetBetPerLine();
        const int lines = m->GetLinesPlayed();
        const int64_t totalBet = static_cast<int64_t>(bet) * lines;
        const int64_t credits = m->CreditMeter();
        auto until = [&](auto done) {
            for (int i = 0; i < 20000 && !done(); ++i)
                driver.Frame();
            ASSERT_TRUE(done());
        };
        std::vector<int> opened;
        if (where == Running) until([&] { return m->GetBonusStep() == 10; });
        if (where == AfterDive) until([&] { return m->GetBonusStep() == 12; });
        if (where >= Introduction) until([&] { return m->GetPhase() == PhaseBonusGame; });
        if (where >= Picking) {
            m->PointAway();
            until([&] { return !m->IsScrollingDown() && !m->IsScrollingUp(); });
            m->ClickBoard();
            ASSERT_EQ(m->GetBonusStep(), 14);
            // A credit window opened to the end, then (picking) nothing more, or a second window.
            const int credit = WindowInView(*m, V::RavoletPrizeCredits);
            ASSERT_GE(credit, 0);
            m->PointAtWindow(credit);
            driver.Frame();
            m->ClickBoard();
            opened.push_back(credit);
            until([&] { return m->GetBonusStep() == 14; });
            m->PointAway();
        }
        if (where == Opening || where >= Award) {
            const int kind = where == Opening ? V::RavoletPrizeCredits : V::RavoletPrizeCollect;
            const int next = WindowInView(*m, kind);
            ASSERT_GE(next, 0);
            m->PointAtWindow(next);
            driver.Frame();
            m->ClickBoard();
            opened.push_back(next);
            ASSERT_EQ(m->GetBonusStep(), 15);
            driver.Frame(20);
            if (where >= Award) until([&] { return m->GetBonusStep() == 26; });
        }
        if (where == Collected) {
            m->ClickBoard();
            ASSERT_TRUE(driver.WaitForIdle());
        }
        const int64_t creditsBefore = m->CreditMeter();
        driver.Leave();
        const int64_t bonus = BoardLedger(RavoletFeatureProbe::LastBoard(), opened, totalBet);
        const int64_t won = RavoletHandLedger::BaseGamePay(window, bet, lines) + bonus;
        if (where == Collected) {
            EXPECT_EQ(creditsBefore, credits + won);
        }
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - totalBet) * cents);
        const std::vector<uint8_t> record = StoredRecord(driver);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(bonus));
        EXPECT_EQ(LittleEndian::Get32(record, 112), 0u);
    }
}

// The developer's insta-spin switched on with the scatter pick or the walk-out on the screen: the
// feature (and the bonus game the walk-out leads to) plays out at once, without a click, and the
// spin is paid with it once.
TEST(VideoSlotRavoletLeavingTest, TheInstaSpinPlaysThePickOrTheBonusGameOutAtOnceAndPaysItOnce) {
    for (OIS::KeyCode key : {OIS::KC_2, OIS::KC_1}) {
        SCOPED_TRACE(key == OIS::KC_2 ? "scatter pick" : "walk-out");
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = 8300u + static_cast<uint32_t>(key);
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<RavoletFeatureProbe>();
        ASSERT_TRUE(driver.Load());
        PlayOutcomeToFeature(driver, *m, key);
        const auto window = m->GetWindow();
        const int bet = m->GetBetPerLine();
        const int lines = m->GetLinesPlayed();
        const int64_t totalBet = static_cast<int64_t>(bet) * lines;
        const int64_t credits = m->CreditMeter();
        constexpr int Scatter = VideoSlotRavoletTables::SymbolScatter;
        int firstScatterReel = -1;
        for (int reel = 0; reel < 5 && firstScatterReel < 0; ++reel)
            for (int row = 0; row < 3; ++row)
                if (window[static_cast<size_t>(row)][static_cast<size_t>(reel)] == Scatter) firstScatterReel = reel;
        const int64_t prize = key == OIS::KC_2 ? m->GetScatterPrize(firstScatterReel) * totalBet : 0;

        m->SetInstaSpin(true);
        int frames = 0;
        for (; frames < 10 && (m->GetPhase() == PhaseInGameBonus || m->GetPhase() == PhaseBonusGame); ++frames)
            driver.Frame();
        m->SetInstaSpin(false);
        EXPECT_LE(frames, 2) << "the walk-out, then the bonus game, a frame each";
        ASSERT_TRUE(driver.WaitForIdle());

        int64_t boardWin = 0;
        if (key == OIS::KC_1) {
            RavoletFeatureProbe::Board board;
            for (int i = 0; i < 42; ++i)
                board[static_cast<size_t>(i)] = m->GetBoardWindow(i);
            boardWin = BoardLedger(board, {}, totalBet);
            EXPECT_GT(boardWin, 0);
        }
        EXPECT_EQ(m->CreditMeter(), credits + RavoletHandLedger::BaseGamePay(window, bet, lines) + prize + boardWin);
        const std::vector<uint8_t> session = m->SessionBytes();
        EXPECT_EQ(LittleEndian::Get32(session, 112), key == OIS::KC_2 ? 1u : 0u);
        EXPECT_EQ(LittleEndian::Get64(session, 128), static_cast<uint64_t>(prize));
        EXPECT_EQ(LittleEndian::Get32(session, 88), key == OIS::KC_1 ? 1u : 0u);
        EXPECT_EQ(LittleEndian::Get64(session, 104), static_cast<uint64_t>(boardWin));
    }
}
