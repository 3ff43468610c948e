#pragma once
// The Quilbray machine with the hands a test needs: reels and cells set directly, stones laid by
// hand, the bet and lines, the developer's options, and the bonus game's soldiers dealt by hand.
#include "machines/edition/Quilbray/VideoSlotQuilbray.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <functional>

class QuilbrayProbe : public VideoSlotQuilbray {
public:
    using VideoSlotQuilbray::VideoSlotQuilbray;

    // Puts the reels at rest with these strip indexes in row 1, without a spin.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, (stops[static_cast<size_t>(r)] + 63) % 64);
    }
    // Sets the three visible rows of every reel (rows[reel][row - 1]).
    void SetWindow(const std::array<std::array<int, 3>, 5>& rows) {
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                liveReels_[r].cells[row].symbol = rows[static_cast<size_t>(r)][static_cast<size_t>(row - 1)];
    }
    void SetCell(int reel, int row, int symbol) { liveReels_[reel].cells[row].symbol = symbol; }
    void SetStone(int reel, int row, int symbol) {
        StoneCell& cell = stoneCells_[reel * CellsPerReel + row];
        cell.stone = 1;
        cell.symbol = symbol;
    }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetDeveloperMode(bool on) { developerMode_ = on ? 1 : 0; }
    void ClearWinList() { ClearWins(); }
    int64_t RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
        return SumWins();
    }
    void SetSoldier(int index, int kind, int value) {
        soldiers_[index].kind = kind;
        soldiers_[index].value = value;
    }
    void SetPicksLeft(int picks) { picksLeft_ = picks; }
    int64_t BonusTotal() const { return bonusGameTotal_; }
    int32_t StoredBonusRounds() const { return bonusRounds_; }
    int32_t Phase() const { return phase_; }
};

// What the Quilbray tests share besides the probe: running frames and the window as it pays.
namespace QuilbrayTesting {

inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

// The window as it pays, reel by reel, rows 1..3 top down.
inline std::array<std::array<int, 3>, 5> EffectiveWindow(const QuilbrayProbe& m) {
    std::array<std::array<int, 3>, 5> window{};
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row)
            window[static_cast<size_t>(r)][static_cast<size_t>(row - 1)] = m.EffectiveSymbol(r, row);
    return window;
}

} // namespace QuilbrayTesting
