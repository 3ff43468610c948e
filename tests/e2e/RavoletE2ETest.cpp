// Ravolet on the machines' tour, opened from the lobby's downloads pop-up (its stand-in data file
// lists it as installed).
//
// Developer outcome 2 (key 1, then B at the maximum bet of 5 on 15 lines, 75 credits) stops the
// three towers: the walk-out plays its escapes and opens the prison-break board, which the machine
// logs window by window (c<credits>, p a prisoner, k keep searching, x collect). The visit opens a
// prisoner and a credit window where the board shows them, then a collect, scrolling the board by
// the pointer at its edge when no collect is in view, and works out the prize apart from the game:
// the credits found (the total bet when none were) times one more than the prisoners found. The
// spin's count-up pays the prize with the spin's lines.
//
// Developer outcome 4 (key 3, then B) stops the free-spin prisoner and cop: the chase intro, then
// free spins until the cops corner the prisoner (a scatter pick on the way is picked where the log
// says its first scatter is); the busted screen waits for a click, and the free spins end. The machine cashes out back
// to the lobby and stores its 160-byte record with the bonus game and the free-spin round in it. Screenshots go to
// test-artifacts.
#include "e2e/LogNumbers.h"
#include "e2e/MachineTour.h"
#include "machines/downloads/Ravolet/VideoSlotRavoletTables.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#if defined(VARNIX_MARQUELL_PATH)

namespace RavoletE2ETest {

constexpr int GameId = 115;
constexpr int64_t TotalBet = 75; // 5 credits on 15 lines
constexpr int WindowCount = VideoSlotRavoletTables::WindowCount;
constexpr const char* WalkOut = "Dev Mode: Ravolet walk-out, escapes ";
constexpr const char* BoardOpened = "Dev Mode: Ravolet prison break opened, escapes ";
constexpr const char* BoardReady = "Dev Mode: Ravolet board ready for picks";
constexpr const char* BonusPaid = "Dev Mode: Ravolet prison break paid ";
constexpr const char* ChaseIntro = "Dev Mode: Ravolet chase intro";
constexpr const char* Busted = "Dev Mode: Ravolet busted after ";
constexpr const char* PickOpened = "Dev Mode: Ravolet scatter pick opened, scatters ";
constexpr const char* PickPaid = "Dev Mode: Ravolet scatter pick paid ";
constexpr const char* CountedUp = "Dev Mode: win counted up, paid ";

// Where the board can be scrolled to and the window groups that are whole on the screen there: as
// the introduction leaves it, at its bottom (the pointer at the screen's lower edge) and at its top
// (the pointer at the upper edge).
struct BoardView {
    float scroll;
    std::vector<int> groups;
    float hoverY; // where the pointer scrolls the board to this view; < 0: no scrolling
};
const BoardView Views[3] = {{0.33f, {0, 4}, -1.0f}, {1.0f, {2, 3}, 765.0f}, {0.0f, {4, 5}, 2.0f}};

struct Window {
    char kind = 'k'; // c, p, k or x
    int64_t credits = 0;
};

std::vector<Window> ReadBoard(const std::string& line) {
    std::vector<Window> board;
    const size_t at = line.find(", board");
    if (at == std::string::npos) return board;
    std::istringstream words(line.substr(at + 7));
    std::string word;
    while (words >> word) {
        Window w;
        w.kind = word[0];
        if (w.kind == 'c') w.credits = std::stoll(word.substr(1));
        board.push_back(w);
    }
    return board;
}

float WindowX(int index) {
    return VideoSlotRavoletTables::BoardColumnX[index % 7] * 1024.0f;
}
float WindowY(int index, float scroll) {
    return (VideoSlotRavoletTables::BoardGroupY[index / 7] - scroll) * 768.0f;
}

// The first window of a kind among the view's groups; -1 when none.
int FirstOfKind(const std::vector<Window>& board, const BoardView& view, char kind) {
    for (int group : view.groups)
        for (int i = group * 7; i < group * 7 + 7; ++i)
            if (board[i].kind == kind) return i;
    return -1;
}

TEST_F(MachineTour, Ravolet) {
    ASSERT_TRUE(visit_.OpenDownloadedMachine("Ravolet", GameId)) << Log();
    // $50 at one cent: 5,000 credits, enough for the developer outcomes' maximum bet.
    visit_.InsertMoney("50");

    // --- the towers: the walk-out and the prison-break board ---------------------------------------------
    ASSERT_TRUE(visit_.PlayOutcomeUntil("1 b", WalkOut)) << Log();
    const int64_t escapes = visit_.LastNumber(WalkOut);
    ASSERT_GE(escapes, 1);
    ASSERT_LE(escapes, 15);
    PauseGameTime(600);
    Screenshot("ravolet-walk-out.png");
    // Each escape is a walk of 750 ms and the prisoner's dive.
    ASSERT_TRUE(WaitForLog(BoardOpened, 120000)) << Log();
    EXPECT_EQ(visit_.LastNumber(BoardOpened), escapes);
    const std::vector<Window> board = ReadBoard(visit_.LastLine(BoardOpened));
    ASSERT_EQ(board.size(), static_cast<size_t>(WindowCount)) << visit_.LastLine(BoardOpened);
    int counts[4] = {};
    for (const Window& w : board) {
        counts[w.kind == 'c' ? 0 : w.kind == 'p' ? 1 : w.kind == 'k' ? 2 : 3]++;
        if (w.kind == 'c') {
            EXPECT_EQ(w.credits % TotalBet, 0) << w.credits;
            EXPECT_GE(w.credits, TotalBet);
            EXPECT_LE(w.credits, 5 * TotalBet);
        }
    }
    EXPECT_EQ(counts[0], 30 - escapes);
    EXPECT_EQ(counts[1], escapes);
    EXPECT_EQ(counts[2], 6);
    EXPECT_EQ(counts[3], 6);

    // The introduction pans down the board and back; a click then starts the picks (outside every
    // window, so that it opens none).
    PauseGameTime(2000);
    Screenshot("ravolet-prison-break.png");
    ASSERT_TRUE(visit_.ClickUntilLogged(30.0f, 384.0f, BoardReady)) << Log();

    int viewIndex = 0;
    while (viewIndex < 3 && FirstOfKind(board, Views[viewIndex], 'x') < 0)
        ++viewIndex;
    ASSERT_LT(viewIndex, 3) << "no collect window in any view";
    const BoardView& view = Views[viewIndex];
    if (view.hoverY >= 0.0f) {
        // The pointer at the edge scrolls the board a screen a second; then it leaves the edge.
        visit_.Hover(512.0f, view.hoverY);
        PauseGameTime(1600);
        visit_.Hover(30.0f, 384.0f);
        PauseGameTime(200);
    }
    int64_t credits = 0;
    int64_t multiplier = 1;
    // A window takes no click while the one opened before shows what it hid (two seconds, after the
    // prisoner's dive when it hid one): the next click waits for that rather than missing.
    bool opened = false;
    auto open = [&](int index) {
        if (opened) PauseGameTime(2000);
        opened = true;
        return visit_.ClickUntilLogged(WindowX(index), WindowY(index, view.scroll),
                                       "Dev Mode: Ravolet window " + std::to_string(index) + " opened");
    };
    const int prisoner = FirstOfKind(board, view, 'p');
    if (prisoner >= 0) {
        ASSERT_TRUE(open(prisoner)) << Log();
        multiplier += 1;
        PauseGameTime(300);
        Screenshot("ravolet-prisoner-found.png");
    }
    const int credit = FirstOfKind(board, view, 'c');
    if (credit >= 0) {
        ASSERT_TRUE(open(credit)) << Log();
        credits += board[credit].credits;
    }
    const int collect = FirstOfKind(board, view, 'x');
    ASSERT_TRUE(open(collect)) << Log();
    // The collect shows what was found; a click takes it.
    PauseGameTime(1200);
    Screenshot("ravolet-collect.png");
    const size_t countedBefore = visit_.Count(CountedUp);
    ASSERT_TRUE(visit_.ClickUntilLogged(WindowX(collect), WindowY(collect, view.scroll), BonusPaid)) << Log();
    const int64_t prize = (credits > 0 ? credits : TotalBet) * multiplier;
    EXPECT_EQ(visit_.LastNumber(BonusPaid), prize) << Log();

    // The spin's count-up pays the prize with the towers' spin's lines; Z collects it at once.
    PauseGameTime(500);
    visit_.Keys("z");
    ASSERT_TRUE(WaitForLog(CountedUp, 30000, countedBefore + 1)) << Log();
    EXPECT_GE(visit_.LastNumber(CountedUp), prize) << Log();

    // --- the free-spin prisoner and cop: the chase --------------------------------------------------------
    // The outcome lands the prisoner and the cop on reels 1 and 5; the reels between them may show
    // three scatters as well, whose pick comes before the chase: then its first scatter is picked.
    const size_t picksBeforeChase = visit_.Count(PickOpened);
    if (!visit_.PlayOutcomeUntil("3 b", ChaseIntro, 1)) {
        if (visit_.Count(PickOpened) > picksBeforeChase) {
            const std::string line = visit_.LastLine(PickOpened);
            int x = 0, y = 0;
            ASSERT_EQ(std::sscanf(line.substr(line.find(" first at ")).c_str(), " first at %d,%d", &x, &y), 2) << line;
            const size_t paid = visit_.Count(PickPaid);
            ASSERT_TRUE(visit_.ClickSeen(static_cast<float>(x), static_cast<float>(y))) << Log();
            ASSERT_TRUE(WaitForLog(PickPaid, 30000, paid + 1)) << Log();
            ASSERT_TRUE(WaitForLog(ChaseIntro, 30000)) << Log();
        } else {
            ASSERT_TRUE(visit_.PlayOutcomeUntil("3 b", ChaseIntro)) << Log();
        }
    }
    PauseGameTime(700);
    Screenshot("ravolet-chase-intro.png");
    // A free spin a chase until the cops corner the prisoner: more cops come every five spins. A
    // free spin whose scatters open the scatter pick waits for it: the first scatter is picked.
    size_t picks = visit_.Count(PickOpened);
    for (int waited = 0; visit_.Count(Busted) == 0; waited += 200) {
        ASSERT_LT(waited, 300000) << Log();
        if (visit_.Count(PickOpened) > picks) {
            picks = visit_.Count(PickOpened);
            const std::string line = visit_.LastLine(PickOpened);
            int x = 0, y = 0;
            ASSERT_EQ(std::sscanf(line.substr(line.find(" first at ")).c_str(), " first at %d,%d", &x, &y), 2) << line;
            const size_t paid = visit_.Count(PickPaid);
            PauseGameTime(300);
            Screenshot("ravolet-scatter-pick.png");
            ASSERT_TRUE(visit_.ClickSeen(static_cast<float>(x), static_cast<float>(y))) << Log();
            ASSERT_TRUE(WaitForLog(PickPaid, 30000, paid + 1)) << Log();
        }
        Pause(200);
    }
    EXPECT_GE(visit_.LastNumber(Busted), 1) << Log();
    PauseGameTime(1400);
    Screenshot("ravolet-busted.png");
    ASSERT_TRUE(visit_.ClickUntilLogged(512.0f, 384.0f, "Dev Mode: free spins ended")) << Log();
    PauseGameTime(3000);
    Screenshot("ravolet-free-spins-ended.png");

    ASSERT_TRUE(visit_.CashOutToLobby()) << Log();

    // The 160-byte record: the bonus game (counted at 88, its total at 104) and the free-spin round
    // (counted at 136).
    const std::vector<uint8_t> stats = PlayedRecord(GameId, 160);
    ASSERT_FALSE(stats.empty());
    EXPECT_EQ(LittleEndian::Get32(stats, 88), 1u) << "bonus games";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(stats, 104)), prize) << "bonus games' total";
    EXPECT_EQ(LittleEndian::Get32(stats, 136), 1u) << "free-spin rounds";
}

} // namespace RavoletE2ETest

#endif
