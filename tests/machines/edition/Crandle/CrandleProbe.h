#pragma once
// The Crandle machine with the hands a test needs: cells and reels set directly, the bet and
// lines, the phase, the both-ways state, the bombing board's prizes and the factory board.
#include "machines/edition/Crandle/VideoSlotCrandle.h"
#include "platform/Clock.h"

#include <array>
#include <cstdint>

class CrandleProbe : public VideoSlotCrandle {
public:
    using VideoSlotCrandle::VideoSlotCrandle;

    // Puts the reels at rest with these strip indexes in row 1, without a spin.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, (stops[static_cast<size_t>(r)] + 127) % 128);
    }
    // Sets the three visible rows of every reel (rows[reel][row - 1]).
    void SetWindow(const std::array<std::array<int, 3>, 5>& rows) {
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                liveReels_[r].cells[row].symbol = rows[static_cast<size_t>(r)][static_cast<size_t>(row - 1)];
    }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetBothWays(bool on, int spins) {
        bothWaysActive_ = on;
        bothWaysSpinsLeft_ = spins;
    }
    void ClearWinList() { ClearWins(); }
    void RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    // Opens the bombing bonus as the engine does after the trigger has shown.
    void EnterBombingBonus() {
        SetPhase(PhaseExtraFeature);
        screen_ = ScreenExtraFeature;
        EnableGroup(extraFeatureInput_.get(), true);
        ClearWins();
        StartExtraFeature();
    }
    void SetCellPrize(int reel, int row, int prize, int value) {
        BombingCell& c = bombingCells_[reel * CellsPerReel + row];
        c.prize = prize;
        c.value = value;
    }
    // Gives every bomb of a level this prize and value.
    void SetFactoryLevel(int level, int prize, int value) {
        for (auto& bomb : factoryBombs_)
            if (bomb->level == level) {
                bomb->prize = prize;
                bomb->value = value;
            }
    }
    void SetFactoryBomb(int level, int index, int prize, int value) {
        for (auto& bomb : factoryBombs_)
            if (bomb->level == level && bomb->index == index) {
                bomb->prize = prize;
                bomb->value = value;
            }
    }
    void SetFactoryPicks(int picks) { factoryPicksLeft_ = picks; }
    void SetInstant(bool on) { instaSpin_ = on ? 1 : 0; }
    // The middle of a cell on the screen, where the pointer hovers it.
    VarnixPoint CellCentre(int reel, int row) const {
        VarnixRect rect{};
        GetCellRect(rect, reel, row);
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
    // Shows this win as the win list's only one, its boxes grown to full size.
    void ShowWinGrown(const WinRecord& win) {
        wins_ = {win};
        displayedWin_ = 0;
        showPlayedLines_ = 0;
        SetPhase(PhaseShowingWin);
        winDisplayChanged_ = 1;
        lastWinStep_ = timeGetTime() - 1000;
    }
    // The shown win's boxes as `ms` after it was first shown (they grow for 200 ms).
    void ShowWinGrowingFor(uint32_t ms) { lastWinStep_ = timeGetTime() - ms; }
    int64_t GetExtraFeatureTotal() const { return extraFeatureTotal_; }
    // The totals the statistics take at the end of a bombing bonus and of a factory.
    void SetExtraFeatureTotal(int64_t total) { extraFeatureTotal_ = total; }
    void SetBonusGameTotal(int64_t total) { bonusGameTotal_ = total; }
    uint8_t BonusRounds() const { return bonusRounds_; }
};
