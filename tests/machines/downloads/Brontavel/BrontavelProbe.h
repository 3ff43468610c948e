#pragma once
// The Brontavel machine with the hands a test needs: reels and cells set directly, the bet and
// lines, the developer's options, the bonus opened on the reels as they stand, and the rooms' state
// set by hand.
#include "machines/downloads/Brontavel/VideoSlotBrontavel.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>

class BrontavelProbe : public VideoSlotBrontavel {
public:
    using VideoSlotBrontavel::VideoSlotBrontavel;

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
    int Cell(int reel, int row) const { return liveReels_[reel].cells[row].symbol; }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetCredits(int64_t credits) { creditMeter_ = credits; }
    VarnixSnappingSliderControl* DenominationSlider() { return denominationSlider_.get(); }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetDeveloperMode(bool on) { developerMode_ = on ? 1 : 0; }
    int64_t RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
        return SumWins();
    }
    // The bonus as the engine enters it once its trigger has shown, on the reels as they stand.
    // The reels stop on the window as it stands: with three Bonus symbols the trigger shows, and
    // the bonus is entered at once. False when the bonus did not open.
    bool OpenBonus() {
        OnReelsStopped();
        if (phase_ != PhaseBonusGameTriggered) return false;
        EnterBonusGameNow();
        return phase_ == featurePhases_.bonusGame;
    }
    void SetMapProgress(const MapProgress& map) { map_ = map; }
    MapProgress& Map() { return map_; }
    int64_t BonusTotal() const { return bonusGameTotal_; }
    int32_t Phase() const { return phase_; }
    int32_t BonusRounds() const { return bonusRounds_; }
    void HideCaption() {
        captionShown_ = 0;
        gameCaption_ = 0;
        deadEndCaption_ = 0;
    }
    void SetRoomState(int32_t state) { roomState_ = state; }
    void SetJewelValueFound(int32_t value) { jewelValueFound_ = value; }
    void SetVisitedCount(int count) {
        for (int i = 0; i < 64; ++i)
            visited_[i % 8][i / 8] = i < count ? 1 : 0;
    }
    void SetKnight(int x, int y) {
        for (auto& row : visited_)
            for (uint8_t& square : row)
                square = 0;
        knightX_ = x;
        knightY_ = y;
        visited_[x][y] = 1;
        ListKnightTargets();
    }
    void SetBlocks(int32_t colour, int count) {
        // `count` blocks of one colour from the bottom-left, the rest empty.
        int placed = 0;
        for (int c = 0; c < VideoSlotBrontavelTables::CollapseColumns; ++c)
            for (int r = VideoSlotBrontavelTables::CollapseRows - 1; r >= 0; --r)
                blocks_[c][r] = placed++ < count ? colour : -1;
    }
    void SetBlock(int column, int row, int32_t colour) { blocks_[column][row] = colour; }
    void ClearBlocks() {
        for (auto& column : blocks_)
            for (int32_t& block : column)
                block = -1;
    }
    void SetTicTacToe(const std::array<uint8_t, 9>& cells, int turn) {
        tttCells_ = cells;
        tttTurn_ = turn;
    }
    void SetJumps(int jumps) { jumps_ = jumps; }
    void ClearPegs() {
        for (auto& row : pegs_)
            for (uint8_t& peg : row)
                peg = 0;
    }
    void SetPeg(int row, int column, bool on) { pegs_[row][column] = on ? 1 : 0; }
    void SetGemMoves(int moves) { gemMoves_ = moves; }
    void SetGemSide(int side) { gemSide_ = side; }
    int64_t TotalBet() const { return RoomTotalBet(); }
    void AdvanceBridgeTo(int step) { bridgeStep_ = step; }
    bool IsBridgeReadyToCollect() const { return readyToCollect_ != 0; }
    int32_t ChosenDoor() const { return chosenDoor_; }
};

// The driver's options for a machine that is not drawn.
inline HeadlessMachineDriver::Options Quiet() {
    HeadlessMachineDriver::Options o;
    o.draw = false;
    return o;
}
