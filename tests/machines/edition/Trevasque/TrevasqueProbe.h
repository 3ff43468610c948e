#pragma once
// The Trevasque machine with the hands a test needs: the window's cells set directly, the reels
// put on chosen stops, the bet and lines, the rings, the board's piece, squares and scarabs, and
// the bonus total.
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <vector>

class TrevasqueProbe : public VideoSlotTrevasque {
public:
    using VideoSlotTrevasque::VideoSlotTrevasque;

    // Puts the reels at rest with these strip indexes in row 1, without a spin.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, (stops[static_cast<size_t>(r)] + 63) % 64);
    }
    // The visible window, rows 1..3 top down, reel by reel.
    void SetWindow(const std::array<std::array<int, 5>, 3>& rows) {
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    // The ring of reel index 1..3 settled on `row` (0: not settled).
    void SetRing(int reel, int row) {
        TrevasqueFireRing& ring = fireRings_[reel - 1];
        ring.state = row > 0 ? RingLanded : RingIdle;
        ring.landingRow = row > 0 ? row : 1;
    }
    void ClearRings() {
        for (int r = 1; r <= 3; ++r)
            SetRing(r, 0);
    }
    void SetPiece(int square, int laps, bool landedOnScarab = false) {
        pharaohPiece_.square = square;
        pharaohPiece_.laps = laps;
        pharaohPiece_.landedOnScarab = landedOnScarab;
        pharaohPiece_.layer.SetPositionToPoint(SquarePoint(square));
    }
    void SetScarabSquares(const std::vector<int>& squares) {
        boardScarabs_.resize(squares.size());
        for (size_t i = 0; i < squares.size(); ++i)
            boardScarabs_[i].square = squares[i];
    }
    void SetVisited(int square, bool visited) { boardSquares_[square].visited = visited; }
    void SetSquareValue(int square, int64_t credits) { boardSquares_[square].value = credits; }
    void SetChosenMoves(int moves) { chosenMoves_ = moves; }
    void SetState(int32_t state) { SetBonusState(state); }
    void SetBonusTotal(int64_t credits) { inGameBonusTotal_ = credits; }
    void SetTileMoves(int tile, int moves) { moveTiles_[tile].moves = moves; }
    uint8_t BonusRounds() const { return bonusRounds_; }
    void SetBonusRounds(uint8_t rounds) { bonusRounds_ = rounds; }
    void AddWinForTest(const WinRecord& win) { AddWin(win); }
    void SetPendingWin(int64_t credits) { pendingWin_ = credits; }
    const CreditCounterState& Counter() const { return creditCounter_; }
    uint8_t WildWinFlag() const { return wildWin_; }
    void SetWildWinFlag(bool on) { wildWin_ = on ? 1 : 0; }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
};

// What the Trevasque tests share besides the probe: the symbols' short names and the achievements
// earned.
namespace TrevasqueTesting {

namespace Symbols = VideoSlotTrevasqueTables;
constexpr int Ac = Symbols::SymbolAce, An = Symbols::SymbolAnubis, Bo = Symbols::SymbolBonus, Ca = Symbols::SymbolCamel,
              Ct = Symbols::SymbolCat, Ja = Symbols::SymbolJack, Ki = Symbols::SymbolKing, Ph = Symbols::SymbolPharaoh,
              Qu = Symbols::SymbolQueen, Sc = Symbols::SymbolScatter, Wi = Symbols::SymbolWild;

inline bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), VideoSlotTrevasque::GameId, index);
}

} // namespace TrevasqueTesting
