// The Trevasque board bonus: the squares' values and the lap doubling, the scarabs' safe double
// squares, the bust, the rings' multiplier on the total, the achievements, the whole bonus from
// developer outcome 2 to its payout (a ledger worked out here), the developer's insta-spin, and
// leaving in the middle of the bonus.
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "machines/edition/Trevasque/TrevasqueProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <functional>
#include <vector>

using namespace LittleEndian;

using namespace TrevasqueTesting;

namespace {

bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 30000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

// The board driven on a machine at rest: each frame the clock moves on and the board updates.
bool BoardUntil(HeadlessMachineDriver& driver, TrevasqueProbe& m, const std::function<bool()>& done,
                int maxFrames = 30000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
        m.UpdateInGameBonusScreen();
    }
    return done();
}

bool BoardAtRest(const TrevasqueProbe& m) {
    if (m.GetPharaohPiece().state != 0) return false;
    for (int i = 0; i < 12; ++i)
        if (m.GetBoardSquare(i).state != SquareIdle) return false;
    return true;
}

void Move(HeadlessMachineDriver& driver, TrevasqueProbe& m, int moves) {
    m.SetChosenMoves(moves);
    m.StartPharaohMove();
    ASSERT_TRUE(BoardUntil(driver, m, [&m] { return BoardAtRest(m); }));
}

std::vector<int64_t> Values(const TrevasqueProbe& m) {
    std::vector<int64_t> v;
    for (int i = 0; i < 12; ++i)
        v.push_back(m.GetBoardSquare(i).value);
    return v;
}

std::vector<int64_t> Times(int64_t factor) {
    std::vector<int64_t> v;
    for (int i = 0; i < 12; ++i)
        v.push_back(factor * (i + 1));
    return v;
}

// A bare machine on the board at line bet `bet`, no scarabs.
TrevasqueProbe* StartBoard(HeadlessMachineDriver& driver, int bet) {
    auto* m = driver.Start<TrevasqueProbe>();
    if (!driver.Load()) return nullptr;
    m->SetBetAndLines(bet, 20);
    m->StartInGameBonus();
    m->SetScarabSquares({});
    return m;
}

// The bonus started by developer outcome 2 on 20 lines (at the line bet GetBetPerLine()), the rings of reels 2 and 3
// set on row 2 (the trigger line's row) and the spin's own win in `baseWin`.
TrevasqueProbe* StartBonus(HeadlessMachineDriver& driver, int64_t& creditsAtTrigger, int64_t& baseWin) {
    auto* m = driver.Start<TrevasqueProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    for (int i = 0; i < 10 && m->GetBetPerLine() != 1; ++i)
        m->DoCommand(CommandBetOne);
    for (int i = 0; i < 50 && m->GetLinesPlayed() != 20; ++i)
        m->DoCommand(CommandSelectLines);
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    if (!FramesUntil(
            driver, [m] { return m->GetPhase() == PhaseInGameBonusTriggered; }, 3000))
        return nullptr;
    m->ClearRings();
    m->SetRing(1, 2);
    m->SetRing(2, 2);
    // Outcome 2 stops the Real World strips at 0, 0, 0, 4, 0 (row 1), so the window is
    //   row 1: Jack  Jack  Jack  Camel  Ace
    //   row 2: Bonus Bonus Bonus Bonus  Bonus
    //   row 3: King  Ace   Ace   Anubis Jack
    // Of the 20 lines only line 2 (row 1 throughout) pays: three Jacks, 6 times the line bet; the
    // rings on row 2 are off its row. The Bonus symbols pay nothing on the lines and there is no
    // scatter.
    baseWin = 6 * static_cast<int64_t>(m->GetBetPerLine());
    creditsAtTrigger = m->GetCredits();
    if (!FramesUntil(
            driver, [m] { return m->GetBonusState() == BonusDirections; }, 3000))
        return nullptr;
    return m;
}

void Click(TrevasqueProbe& m, float x, float y) {
    SetMousePosition(x, y);
    GUIEvent event;
    event.eventCode = GUIEventLeftReleased;
    m.OnBonusClick(event);
}

} // namespace

TEST(VideoSlotTrevasqueBoardTest, SquaresStartAtTwiceTheLineBetAndDoubleEachLapAfterTheFirst) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartBoard(driver, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Values(*m), Times(2));
    Move(driver, *m, 5);
    Move(driver, *m, 5);
    EXPECT_EQ(m->GetPharaohPiece().square, 10);
    EXPECT_EQ(m->GetPharaohPiece().laps, 1);
    EXPECT_EQ(Values(*m), Times(2)) << "the first departure from square 0 only counts the lap";
    EXPECT_FALSE(m->GetBoardSquare(0).visited) << "the first move never marks square 0";
    EXPECT_TRUE(m->GetBoardSquare(5).visited);
    Move(driver, *m, 3); // 10 -> 11 -> 0 -> 1: passing square 0
    EXPECT_EQ(m->GetPharaohPiece().square, 1);
    EXPECT_EQ(Values(*m), Times(4));
    EXPECT_TRUE(m->GetBoardSquare(10).visited);
    Move(driver, *m, 5);
    Move(driver, *m, 5);
    Move(driver, *m, 3); // 1 -> 6 -> 11 -> 2
    EXPECT_EQ(Values(*m), Times(8));
    EXPECT_EQ(m->GetPharaohPiece().laps, 3);
}

TEST(VideoSlotTrevasqueBoardTest, AMoveEndingOnSquareZeroDoublesWhenTheNextMoveStarts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartBoard(driver, 2);
    ASSERT_NE(m, nullptr);
    m->SetPiece(10, 1);
    Move(driver, *m, 2); // 10 -> 11 -> 0
    EXPECT_EQ(m->GetPharaohPiece().square, 0);
    EXPECT_EQ(Values(*m), Times(4));
    Move(driver, *m, 1);
    EXPECT_EQ(Values(*m), Times(8));
    EXPECT_TRUE(m->GetBoardSquare(0).visited) << "square 0 is marked once a lap is done";
}

TEST(VideoSlotTrevasqueBoardTest, AScarabSquareIsSafeAndPaysTwice) {
    struct Case {
        const char* name;
        bool marked;
    };
    for (const Case& c : {Case{"unmarked square", false}, Case{"marked square", true}}) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = StartBoard(driver, 1);
        ASSERT_NE(m, nullptr);
        m->SetScarabSquares({3});
        m->SetPiece(1, 1);
        m->SetVisited(3, c.marked);
        m->SetBonusTotal(10);
        m->SetState(BonusPharaohMoving);
        m->SetChosenMoves(2);
        m->StartPharaohMove();
        ASSERT_TRUE(BoardUntil(driver, *m, [m] { return m->GetBonusState() != BonusPharaohMoving; }));
        EXPECT_EQ(m->GetBonusState(), BonusScarabsMoving);
        EXPECT_EQ(m->GetInGameBonusTotal(), 10 + 2 * 8);
        EXPECT_TRUE(m->GetPharaohPiece().landedOnScarab);
        EXPECT_TRUE(m->GetBoardSquare(1).visited);
        // Leaving the scarab's square does not mark it.
        ASSERT_TRUE(BoardUntil(driver, *m, [m] { return m->GetBonusState() == BonusChooseTile; }));
        m->SetState(BonusPharaohMoving);
        m->SetChosenMoves(1);
        m->StartPharaohMove();
        EXPECT_EQ(m->GetBoardSquare(3).visited, c.marked);
        EXPECT_FALSE(m->GetPharaohPiece().landedOnScarab);
    }
}

// A move past square 0 that ends on a scarab: the lap doubles the whole board, the scarab's square
// with it, and that square then pays twice. At line bet 1 square 1 starts at 2 x 2 = 4 credits, is 8
// after the lap and pays 2 x 8 = 16.
TEST(VideoSlotTrevasqueBoardTest, ALapEndingOnAScarabDoublesItsSquareAndPaysItTwice) {
    for (bool insta : {true, false}) {
        SCOPED_TRACE(insta ? "insta-spin" : "played");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = StartBoard(driver, 1);
        ASSERT_NE(m, nullptr);
        m->SetInstaSpin(insta);
        m->SetScarabSquares({1});
        m->SetPiece(10, 1);
        m->SetBonusTotal(0);
        m->SetState(BonusPharaohMoving);
        m->SetChosenMoves(3); // 10 -> 11 -> 0 -> 1
        m->StartPharaohMove();
        ASSERT_TRUE(BoardUntil(driver, *m, [m] { return m->GetBonusState() != BonusPharaohMoving; }));
        m->SetInstaSpin(false);
        EXPECT_EQ(m->GetBonusState(), BonusScarabsMoving);
        EXPECT_EQ(m->GetPharaohPiece().square, 1);
        EXPECT_EQ(Values(*m), Times(4));
        EXPECT_EQ(m->GetInGameBonusTotal(), 16);
    }
}

// A board that laps on and on stops doubling at the cap, and so does its total.
TEST(VideoSlotTrevasqueBoardTest, TheSquaresAndTheTotalStopAtTheBoardsCap) {
    constexpr int64_t Cap = VideoSlotTrevasque::MaxBoardCredits;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartBoard(driver, 1);
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 12; ++i)
        m->SetSquareValue(i, Cap / 2 + 1);
    m->SetPiece(11, 1);
    Move(driver, *m, 2); // 11 -> 0 -> 1: passing square 0
    EXPECT_EQ(Values(*m), std::vector<int64_t>(12, Cap));
    m->SetBonusTotal(Cap - 1);
    m->CollectSquare(1);
    EXPECT_EQ(m->GetInGameBonusTotal(), Cap);
}

TEST(VideoSlotTrevasqueBoardTest, AMarkedSquareWithoutAScarabEndsTheBonusWithWhatWasCollected) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartBoard(driver, 1);
    ASSERT_NE(m, nullptr);
    m->SetPiece(0, 1);
    m->SetVisited(3, true);
    m->SetBonusTotal(42);
    m->SetState(BonusPharaohMoving);
    m->SetChosenMoves(3);
    m->StartPharaohMove();
    ASSERT_TRUE(BoardUntil(driver, *m, [m] { return m->GetBonusState() != BonusPharaohMoving; }));
    EXPECT_EQ(m->GetBonusState(), BonusEnded);
    EXPECT_EQ(m->GetInGameBonusTotal(), 42);
}

TEST(VideoSlotTrevasqueBoardTest, TheRingsOnTheTriggerLineMultiplyTheTotal) {
    struct Case {
        const char* name;
        std::array<int, 5> row2;
        std::array<int, 3> rings;
        int64_t multiplier;
    };
    const std::vector<Case> cases = {
        {"run of 3, rings on reels 2 and 3", {Bo, Bo, Bo, Ja, Ki}, {2, 2, 0}, 4},
        {"run of 3, ring on reel 4 is past the run", {Bo, Bo, Bo, Ja, Ki}, {0, 0, 2}, 1},
        {"run of 3, rings off the line's row", {Bo, Bo, Bo, Ja, Ki}, {1, 3, 0}, 1},
        {"run of 5, three rings", {Bo, Bo, Bo, Bo, Bo}, {2, 2, 2}, 8},
        {"run of 4, ring on reel 2", {Bo, Bo, Bo, Bo, Ki}, {2, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<TrevasqueProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 20);
        m->SetWindow({{{Ac, Ja, Ct, Ki, Qu}, c.row2, {Ca, Qu, Ja, Ct, Ki}}});
        m->StartInGameBonus();
        for (int r = 0; r < 3; ++r)
            m->SetRing(r + 1, c.rings[static_cast<size_t>(r)]);
        m->SetBonusTotal(100);
        m->SettleBoardBonus();
        EXPECT_EQ(m->GetInGameBonusTotal(), 100 * c.multiplier);
        m->SettleBoardBonus();
        EXPECT_EQ(m->GetInGameBonusTotal(), 100 * c.multiplier) << "settled once";
    }
}

TEST(VideoSlotTrevasqueBoardTest, AchievementsOfTheBonus) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    for (int64_t total : {4999, 5000}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = StartBoard(driver, 1);
        ASSERT_NE(m, nullptr);
        m->SetBonusTotal(total);
        m->SettleBoardBonus();
        EXPECT_EQ(Earned(driver, 24), total >= 5000) << total;
    }
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartBoard(driver, 1);
    ASSERT_NE(m, nullptr);
    m->SetBonusRounds(8);
    m->SettleBoardBonus();
    EXPECT_EQ(m->BonusRounds(), 9);
    EXPECT_FALSE(Earned(driver, 22));
    m->StartInGameBonus();
    m->SettleBoardBonus();
    EXPECT_TRUE(Earned(driver, 22)) << "the tenth bonus";
    EXPECT_FALSE(Earned(driver, 23));
    m->SetBonusRounds(24);
    m->StartInGameBonus();
    m->SettleBoardBonus();
    EXPECT_TRUE(Earned(driver, 23)) << "the twenty-fifth bonus";
    m->SetBonusRounds(255);
    m->StartInGameBonus();
    m->SettleBoardBonus();
    EXPECT_EQ(m->BonusRounds(), 255) << "the one-byte counter stops";
}

TEST(VideoSlotTrevasqueBoardTest, ABonusPlayedWithClicksPaysItsTotalTimesTheRings) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    auto* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetInGameBonusTotal(), 0);
    Click(*m, 0.5f, 0.5f); // the directions
    ASSERT_EQ(m->GetBonusState(), BonusChooseTile);
    Click(*m, 0.01f, 0.01f); // not on a tile
    EXPECT_EQ(m->GetBonusState(), BonusChooseTile);
    const VarnixRect& r = m->GetTileRect(1);
    const int moves = m->GetMoveTile(1).moves;
    Click(*m, r.x + r.width / 2, r.y + r.height / 2);
    ASSERT_EQ(m->GetBonusState(), BonusTileChosen);
    EXPECT_EQ(m->GetMoveTile(0).state, TileInactive);
    // The piece walks the chosen tile's steps and collects a fresh square (or its scarab's double).
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BonusScarabsMoving; }));
    EXPECT_EQ(m->GetChosenMoves(), moves);
    EXPECT_EQ(m->GetPharaohPiece().square, moves);
    const int value = m->GetBetPerLine() * 2 * (moves + 1);
    EXPECT_EQ(m->GetInGameBonusTotal(), m->GetBoardSquare(moves).scarabDouble ? 2 * value : value);
    // A bust at once: the piece goes back onto the square it left, marked, without a scarab.
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BonusChooseTile; }));
    const int64_t collected = 30;
    m->SetBonusTotal(collected);
    m->SetScarabSquares({});
    m->SetPiece(0, 1);
    m->SetVisited(3, true);
    m->SetState(BonusPharaohMoving);
    m->SetChosenMoves(3);
    m->StartPharaohMove();
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BonusEnded; }));
    driver.Frame(60); // the end message fades in
    Click(*m, 0.5f, 0.5f);
    ASSERT_EQ(m->GetBonusState(), BonusClosing);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetBonusState(), BonusOff);
    EXPECT_EQ(m->GetCredits(), credits + baseWin + collected * 4);
    bool found = false;
    for (const WinRecord& w : m->GetWins())
        if (!w.symbols.empty() && w.symbols[0] == Bo) {
            found = true;
            EXPECT_EQ(w.amount, collected * 4);
            EXPECT_EQ(w.text, "Bonus Paid:120");
            EXPECT_EQ(w.kind, WinKindPayline);
            EXPECT_EQ(w.count, 5);
        }
    EXPECT_TRUE(found);
    driver.Leave();
    std::vector<uint8_t> record(112, 0);
    driver.Stats().ReadStats(VideoSlotTrevasque::GameId, driver.PlayerId(), record.data(), 112, false);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 96), 120u);
    EXPECT_EQ(Get64(record, 104), 120u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), baseWin + 120);
}

// Leaving (or closing the window) in the middle of the bonus pays what it has collected, with the
// rings' multiplier, before the cash-out.
// Leaving mid bonus plays the board out at once as the insta-spin does (the first tile each turn)
// and settles the total with the rings' 4X before the cash-out: at least the 35 collected, times 4,
// once with the spin.
TEST(VideoSlotTrevasqueBoardTest, LeavingMidBonusPlaysTheBoardAtOnceAndSettlesItWithTheRings) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    auto* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    Click(*m, 0.5f, 0.5f);
    m->SetBonusTotal(35);
    const int64_t cents = m->GetDenominationValue();
    const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
    driver.Leave();
    std::vector<uint8_t> record(112, 0);
    driver.Stats().ReadStats(VideoSlotTrevasque::GameId, driver.PlayerId(), record.data(), 112, false);
    const int64_t paid = static_cast<int64_t>(Get64(record, 104));
    EXPECT_GE(paid, 35 * 4);
    EXPECT_EQ(paid % 4, 0) << "the rings' 4X";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), baseWin + paid);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(record[80], 1);
    // The $20 inserted were part of the balance all along; the seat's credits replace them.
    EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(), balanceBefore - 2000 + (credits + baseWin + paid) * cents);
}

// The board's total is paid with its spin: the next trigger shows nothing paid yet. The first
// bonus ends with 30 collected, times the two rings = 120.
TEST(VideoSlotTrevasqueBoardTest, TheNextTriggerDoesNotShowTheTotalAlreadyPaid) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    auto* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    Click(*m, 0.5f, 0.5f);
    ASSERT_EQ(m->GetBonusState(), BonusChooseTile);
    m->SetBonusTotal(30);
    m->SetScarabSquares({});
    m->SetPiece(0, 1);
    m->SetVisited(3, true);
    m->SetState(BonusPharaohMoving);
    m->SetChosenMoves(3);
    m->StartPharaohMove();
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetBonusState() == BonusEnded; }));
    driver.Frame(60);
    Click(*m, 0.5f, 0.5f);
    ASSERT_TRUE(driver.WaitForIdle());
    bool paid = false;
    for (const WinRecord& w : m->GetWins())
        if (!w.symbols.empty() && w.symbols[0] == Bo) paid = w.amount == 120;
    ASSERT_TRUE(paid);
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    ASSERT_TRUE(FramesUntil(
        driver, [m] { return m->GetPhase() == PhaseInGameBonusTriggered; }, 3000));
    bool shown = false;
    for (const WinRecord& w : m->GetWins())
        if (!w.symbols.empty() && w.symbols[0] == Bo) {
            shown = true;
            EXPECT_EQ(w.amount, 0);
            EXPECT_EQ(w.text, "Bonus Paid:0");
        }
    EXPECT_TRUE(shown);
}

// A tile chosen is the turn's at once: leaving while its reveal still shows plays the board out
// from the piece's walk of that tile (not a walk of no steps that collects the piece's square again
// and again). Leaving after choosing the first tile pays what leaving just before the choice pays,
// where the board played out at once takes the first tile itself.
TEST(VideoSlotTrevasqueBoardTest, LeavingAsTheChosenTilesRevealShowsWalksThatTile) {
    int64_t paid[2] = {-1, -1};
    for (int k = 0; k < 2; ++k) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        int64_t credits = 0;
        int64_t baseWin = 0;
        auto* m = StartBonus(driver, credits, baseWin);
        ASSERT_NE(m, nullptr);
        Click(*m, 0.5f, 0.5f); // the directions
        ASSERT_EQ(m->GetBonusState(), BonusChooseTile);
        if (k == 0) {
            const VarnixRect& r = m->GetTileRect(0);
            Click(*m, r.x + r.width / 2, r.y + r.height / 2);
            ASSERT_EQ(m->GetBonusState(), BonusTileChosen);
            EXPECT_EQ(m->GetChosenMoves(), m->GetMoveTile(0).moves);
        }
        driver.Leave();
        std::vector<uint8_t> record(112, 0);
        driver.Stats().ReadStats(VideoSlotTrevasque::GameId, driver.PlayerId(), record.data(), 112, false);
        EXPECT_EQ(Get32(record, 88), 1u);
        paid[k] = static_cast<int64_t>(Get64(record, 104));
    }
    EXPECT_GT(paid[1], 0);
    EXPECT_EQ(paid[0], paid[1]) << "leaving after the choice paid " << paid[0] << ", before it " << paid[1];
}

TEST(VideoSlotTrevasqueBoardTest, InstaSpinPlaysTheBonusItselfWithTheFirstTile) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    int64_t credits = 0;
    int64_t baseWin = 0;
    auto* m = StartBonus(driver, credits, baseWin);
    ASSERT_NE(m, nullptr);
    m->SetInstaSpin(true);
    std::vector<int> firstTiles;
    int lastState = -1;
    ASSERT_TRUE(FramesUntil(
        driver,
        [m, &firstTiles, &lastState] {
            if (m->GetBonusState() == BonusPharaohMoving && lastState == BonusChooseTile)
                firstTiles.push_back(m->GetChosenMoves() == m->GetMoveTile(0).moves ? 1 : 0);
            lastState = m->GetBonusState();
            return m->GetBonusState() == BonusOff;
        },
        100000));
    m->SetInstaSpin(false);
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_FALSE(firstTiles.empty());
    for (int t : firstTiles)
        EXPECT_EQ(t, 1);
    int64_t paid = -1;
    for (const WinRecord& w : m->GetWins())
        if (!w.symbols.empty() && w.symbols[0] == Bo) paid = w.amount;
    ASSERT_GE(paid, 2) << "every bonus pays at least one square";
    EXPECT_EQ(paid % 4, 0) << "times the two rings";
    EXPECT_EQ(m->GetCredits(), credits + baseWin + paid);
    bool logged = false;
    for (const std::string& line : driver.LogLines())
        if (line.find("Dev Mode: Trevasque board bonus paid " + std::to_string(paid)) != std::string::npos)
            logged = true;
    EXPECT_TRUE(logged);
}
