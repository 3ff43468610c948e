// VideoSlotVandrix: the roaming wild frame. It walks when a spin starts, the way the chess piece
// under it moves, and the spin waits for the walk before it is paid.
#include "machines/edition/Vandrix/VideoSlotVandrix.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"

#include <algorithm>

namespace T = VideoSlotVandrixTables;

namespace {

// Directions by index: reel delta and row delta (rows grow downwards).
constexpr int FrameDeltas[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// Straight directions have even indexes in FrameDeltas and diagonals odd ones: 2 is {1, 0}, 3 is
// {1, 1}. Reordering that table would break this test.
bool IsOrthogonal(int direction) {
    return (direction & 1) == 0;
}

// The directions a symbol lets the frame take; false for the symbols that keep it still.
bool SymbolAllows(int symbol, int direction) {
    if (direction < 0 || direction > 7) return false;
    switch (symbol) {
    case T::SymbolBishop:
        return !IsOrthogonal(direction);
    case T::SymbolKnight:
    case T::SymbolRook:
        return IsOrthogonal(direction);
    case T::SymbolKing:
    case T::SymbolPawn:
    case T::SymbolQueen:
    case T::SymbolWild:
        return true;
    default:
        return false;
    }
}

} // namespace

// The frame stays on reels 0 to 4 and rows 1 to 3. From reel 4, direction 2 would give reel 5, so
// the step is refused. The direction is checked first because it indexes FrameDeltas.
bool VideoSlotVandrix::IsFrameStepInside(int reel, int row, int direction) {
    if (direction < 0 || direction > 7) return false;
    const int r = reel + FrameDeltas[direction][0];
    const int w = row + FrameDeltas[direction][1];
    return r >= 0 && r < T::ReelCount && w >= 1 && w <= 3;
}

bool VideoSlotVandrix::CanFrameStep(int symbol, int reel, int row, int direction) const {
    return SymbolAllows(symbol, direction) && IsFrameStepInside(reel, row, direction);
}

void VideoSlotVandrix::PlaceWildFrame() {
    wildFramePath_.clear();
    wildFrameCell_.reel = static_cast<int32_t>(RandomUInt32() % 5);
    // The row comes out as 1 to rows_; the max keeps the modulo from dividing by zero while rows_
    // is 0.
    wildFrameCell_.row = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(std::max(rows_, 1)) + 1);
    wildFrameImage_.SetPositionToPoint(layout_.cellCentres[wildFrameCell_.reel][wildFrameCell_.row]);
    wildFrameImage_.SetTexture(FrameImageName);
    for (VarnixBinkVideo* movie : {wildOverlayMovie_.get(), wildFiveOverlayMovie_.get()}) {
        if (!movie) continue;
        movie->ShowFrame(0);
        movie->Play(true);
    }
}

void VideoSlotVandrix::OnSpinStarted() {
    PlanWildFrameWalk();
}

// Only records the cells to visit, judged by the symbol under the frame as the spin starts.
// UpdateWildFrame then moves the image along them, and wildFrameCell_ keeps the old cell until the
// walk ends.
void VideoSlotVandrix::PlanWildFrameWalk() {
    const uint32_t k = RandomUInt32();
    wildFrameImage_.SetTexture(FrameImageName);
    wildFramePath_.clear();
    wildFrameStep_ = 0;
    FrameCell at = wildFrameCell_;
    const int symbol = liveReels_[at.reel].cells[at.row].symbol;
    auto step = [&at, this](int direction) {
        at.reel += FrameDeltas[direction][0];
        at.row += FrameDeltas[direction][1];
        wildFramePath_.push_back(at);
    };
    switch (symbol) {
    case T::SymbolBishop:
    case T::SymbolKing:
    case T::SymbolPawn:
    case T::SymbolQueen:
    case T::SymbolRook: {
        // King and pawn take one step, the bishop 1 to 3, queen and rook 1 to 4.
        int n = 1;
        if (symbol == T::SymbolBishop) n = static_cast<int>(RandomUInt32() % 3 + 1);
        if (symbol == T::SymbolQueen || symbol == T::SymbolRook) n = static_cast<int>((RandomUInt32() & 3) + 1);
        int d = static_cast<int>(RandomUInt32() & 7);
        // Redraws until the first step is legal. From rows 1 to 3 each of these symbols has at
        // least one legal direction, so the loop can end.
        while (!CanFrameStep(symbol, at.reel, at.row, d))
            d = static_cast<int>(RandomUInt32() & 7);
        // Every step is tested again, so the edge cuts a walk short: a rook on reel 3 going right
        // with n = 4 stops on reel 4 after one step.
        for (int i = 0; i < n && CanFrameStep(symbol, at.reel, at.row, d); ++i)
            step(d);
        break;
    }
    case T::SymbolKnight: {
        int first = static_cast<int>(k & 7);
        while (!IsOrthogonal(first) || !IsFrameStepInside(at.reel, at.row, first))
            first = static_cast<int>(RandomUInt32() & 7);
        // The two legs share three steps. Normally the first takes two and leaves c = 1; if the
        // edge stops it after one, c = 2 and the second leg may take two.
        int c = 3;
        while (IsFrameStepInside(at.reel, at.row, first)) {
            step(first);
            --c;
            if (c <= 1) break;
        }
        int second = static_cast<int>(RandomUInt32() & 7);
        // The second leg must turn a corner, so the first direction and its opposite are refused:
        // after 2 (right), 6 (left) is out and 0 or 4 remain.
        while (second == first || second == (first + 4) % 8 || !IsOrthogonal(second) ||
               !IsFrameStepInside(at.reel, at.row, second))
            second = static_cast<int>(RandomUInt32() & 7);
        for (int i = 0; i < c && IsFrameStepInside(at.reel, at.row, second); ++i)
            step(second);
        break;
    }
    case T::SymbolWild: {
        const int n = static_cast<int>(RandomUInt32() % 5 + 1);
        int d = static_cast<int>(RandomUInt32() & 7);
        // The wild keeps its direction until the edge blocks it, then draws another, so all n
        // steps are taken and cells may repeat.
        for (int i = 0; i < n; ++i) {
            while (!IsFrameStepInside(at.reel, at.row, d))
                d = static_cast<int>(RandomUInt32() & 7);
            step(d);
        }
        break;
    }
    default:
        break;
    }
}

void VideoSlotVandrix::FinishWildFrameWalk() {
    if (wildFramePath_.empty()) return;
    wildFrameCell_ = wildFramePath_.back();
    wildFramePath_.clear();
    wildFrameStep_ = 0;
    wildFrameImage_.SetPositionToPoint(layout_.cellCentres[wildFrameCell_.reel][wildFrameCell_.row]);
}

void VideoSlotVandrix::UpdateWildFrame() {
    wildFrameImage_.Update();
    for (VarnixBinkVideo* movie : {wildOverlayMovie_.get(), wildFiveOverlayMovie_.get()})
        if (movie) movie->Update();
    // One leg starts each time the image is at rest. A path of two cells needs three such calls:
    // two start moves, the third commits the final cell and empties the path, which releases
    // UpdateSpinning.
    if (wildFramePath_.empty() || wildFrameImage_.IsMoving()) return;
    if (wildFrameStep_ < static_cast<int32_t>(wildFramePath_.size())) {
        const FrameCell& next = wildFramePath_[static_cast<size_t>(wildFrameStep_)];
        wildFrameImage_.MoveToPointAtSpeed(layout_.cellCentres[next.reel][next.row], FrameSpeed);
        ++wildFrameStep_;
    } else {
        wildFrameCell_ = wildFramePath_.back();
        wildFramePath_.clear();
    }
}

void VideoSlotVandrix::UpdateReelFeature() {
    UpdateWildFrame();
}

void VideoSlotVandrix::LandReelsNow() {
    VideoSlotMachine::LandReelsNow();
    FinishWildFrameWalk();
}

void VideoSlotVandrix::UpdateSpinning() {
    if (developerMode_ && instaSpin_) FinishWildFrameWalk();
    bool moving = false;
    for (int r = 0; r < std::min<int>(reelCount_, MaxReels); ++r)
        if (!IsReelIdle(r)) moving = true;
    if (!moving && !wildFramePath_.empty()) {
        // The reels have stopped; the spin is paid once the frame has arrived.
        reelDueToStop_ = std::min<int>(reelCount_, MaxReels) - 1;
        // Returning before the base update holds the spin open; this repeats until the path is
        // empty.
        return;
    }
    VideoSlotMachine::UpdateSpinning();
}

// The frame's own cell refuses the animated state, except for scatter and bonus symbols. The
// bounds tests come before liveReels_ is indexed.
void VideoSlotVandrix::SetCellState(int reel, int row, int state) {
    if (state == CellAnimated && reel == wildFrameCell_.reel && row == wildFrameCell_.row && reel >= 0 &&
        reel < MaxReels && row >= 0 && row < CellsPerReel) {
        const int symbol = liveReels_[reel].cells[row].symbol;
        if (symbol != T::SymbolScatter && symbol != T::SymbolBonus) return;
    }
    VideoSlotMachine::SetCellState(reel, row, state);
}

void VideoSlotVandrix::DrawReelOverlay() {
    DrawWildFrame();
}

void VideoSlotVandrix::DrawWildFrame() {
    if (loadProgress_ < 100) return;
    wildFrameImage_.Draw();
}
