// VideoSlotMachine: drawing.
#include "slots/video/VideoSlotMachine.h"

#include "avatar/PlayerFrameManagerClass.h"
#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/Clock.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotMeterDisplay.h"
#include "slots/video/VideoSlotPaylineOverlay.h"
#include "slots/common/SlotMachineBaseInternals.h"

#include <algorithm>
#include <ctime>
#include <string>

using namespace SlotMachineBaseInternals;

// Takes a zero-based line index: 0 to 8 and 19 to 22 answer true, while 9 to 18, anything above 22
// and negative numbers answer false.
bool VideoSlotMachine::IsPayBoxOffsetLine(int line) {
    return (line >= 0 && line <= 8) || (line >= 19 && line <= 22);
}

namespace {

// Opacity of a fading cell: how far its fade has run (a fade of no length has run its course).
float FadeProgress(const ReelCell& cell, uint32_t now) {
    if (cell.stateDuration <= 0) return 1.0f;
    const float done = static_cast<float>(now - cell.stateStart) / static_cast<float>(cell.stateDuration);
    return std::clamp(done, 0.0f, 1.0f);
}

Varnix2DDrawOptions AlphaOptions(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    return options;
}

} // namespace

// Paints one frame of the current screen from back to front: each call may cover what was drawn
// before it, so the order here is the layering. On the reels screen the plate and case lie at the
// bottom, the live reels come under the saved reels, and paylines, meters and texts go over both.
// Award effects, the jackpot video and the hand pay come late so that the machine's foreground
// cannot hide them. The other screens hand the whole frame to one virtual method.
void VideoSlotMachine::Draw() {
    switch (screen_) {
    case ScreenReels:
        DrawReelPlate();
        DrawCaseBackground();
        DrawExtraAnimations();
        DrawCaseButtons();
        DrawUnderReelsHook();
        DrawReels();
        DrawSavedReels();
        DrawReelOverlay();
        DrawPaylines();
        DrawAfterPaylinesHook();
        DrawMeters();
        DrawStatusTexts();
        DrawOverlayImages();
        DrawInsertMoneyPanel();
        DrawPlayerFrames();
        DrawForeground();
        if (awardEffects_) awardEffects_->Draw();
        DrawJackpotVideo();
        DrawHandPay();
        if (developerMode_ && reelStopSlidersOn_) DrawDevPanel();
        break;
    case ScreenPayCharts:
        DrawPayChartScreen();
        break;
    case ScreenInGameBonus:
        DrawInGameBonusScreen();
        break;
    case ScreenBonusGame:
        DrawBonusGameScreen();
        break;
    case ScreenExtraFeature:
        DrawExtraFeatureScreen();
        break;
    default:
        break;
    }
    // This runs after the drawing on whichever screen is up, and only while the registry is
    // collecting. The page is clamped to 0..5 because the six names from TexPayChartFirst are the
    // pay charts and the next entry is the player box. An invalid denomination index passes an
    // empty name, since adding it to the table offset could read another entry.
    if (ControlRegistry::IsCollecting()) {
        const std::string noArt;
        const int page = std::clamp<int32_t>(payChartPage_, 0, 5);
        RegisterHotAreasForCheck(reelPlate_,
                                 IsValidDenominationIndex(denominationIndex_)
                                     ? textureNames_[TexCaseDenominationFirst + denominationIndex_]
                                     : noArt,
                                 textureNames_[TexPayChartFirst + page], textureNames_[TexInsertMoneyPopup],
                                 textureNames_[TexDreamWorldCheck], textureNames_[TexRealWorldCheck],
                                 &textureNames_[TexDenominationButtonFirst], layout_.denominationButtons);
    }
}

// Outside the two transition phases just one plate is drawn: the free-spin plate during free spins
// if the machine names one, otherwise the normal reel plate. A machine that returns an empty name
// therefore keeps its reel plate throughout.
void VideoSlotMachine::DrawReelPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const std::string freeSpinPlate = GetFreeSpinReelPlateName();
    if (phase_ == PhaseFreeSpinsTriggered || phase_ == PhaseFreeSpinsEnded) {
        // The free-spin plate fades in over the reel plate when free spins start, out when they end.
        draw->DrawImageRectBlended(reelPlate_, 0.0f, 0.0f, 1.0f, 1.0f);
        if (freeSpinPlate.empty()) return;
        // The factor reaches full strength when the time in the phase is 2000: a time of 500 gives
        // 0.25, and later times stay at 1. At 500 the plate is drawn at 0.25 when free spins start
        // and at 0.75 when they end. The reel plate has to be drawn first because it shows through
        // the partly transparent one.
        const float in = std::clamp(0.0005f * static_cast<float>(GetTimeInState()), 0.0f, 1.0f);
        const Varnix2DDrawOptions options = AlphaOptions(phase_ == PhaseFreeSpinsTriggered ? in : 1.0f - in);
        draw->DrawImage(freeSpinPlate, 0.5f, 0.5f, &options);
        return;
    }
    if (inFreeSpins_ && !freeSpinPlate.empty())
        draw->DrawImage(freeSpinPlate, 0.5f, 0.5f);
    else
        draw->DrawImageRectBlended(reelPlate_, 0.0f, 0.0f, 1.0f, 1.0f);
}

// The case image follows the chosen denomination, one texture name per index, so index 3 uses
// entry 147. With no valid denomination nothing is drawn.
void VideoSlotMachine::DrawCaseBackground() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || !IsValidDenominationIndex(denominationIndex_)) return;
    draw->DrawImageAtPoint(textureNames_[TexCaseDenominationFirst + denominationIndex_], layout_.caseBackground);
}

// Draw calls this from the reels screen, which takes the first branch. The second serves a call
// made while the in-game bonus screen is up, and on other screens the method draws nothing.
void VideoSlotMachine::DrawReels() {
    if (screen_ == ScreenReels)
        DrawReelSymbols();
    else if (screen_ == ScreenInGameBonus)
        DrawInGameBonusReels();
}

// Draws the live cells, including the one above and the one below the visible rows, because these
// slide into view while a reel moves. Each cell's state picks the way it is drawn: hidden cells
// are skipped, animated ones play their sprite, fading ones are blended, and the rest are cut to
// the window.
void VideoSlotMachine::DrawReelSymbols() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // The time is read once, so cells that started fading together get the same opacity in this
    // frame.
    const uint32_t now = timeGetTime();
    const bool four = rows_ == 4;
    // Four-row machines use smaller cells so that the extra row fits. Dividing by the pixel basis
    // turns the size into the normalised screen units of the layout.
    const float cellPixels = four ? 110.0f : 130.0f;
    ReelWindow window;
    window.cellWidth = cellPixels / PixelBasisWidth;
    window.cellHeight = cellPixels / PixelBasisHeight;
    const float half = window.cellHeight / 2.0f;
    // Y grows downwards. The window starts at the lower edge of cell 0 and ends at the upper edge
    // of the cell after the last row, which is cell 4 with three rows and cell 5 with four. The
    // first reel's centres set the edges for all reels, so the reels must share the same heights.
    window.top = layout_.cellCentres[0][0].y + half;
    window.bottom = layout_.cellCentres[0][four ? 5 : 4].y - half;
    const int lastCell = std::clamp<int32_t>(rows_ + 1, 0, CellsPerReel - 1);

    for (int r = 0; r < MaxReels; ++r) {
        const ReelState& reel = liveReels_[r];
        for (int c = 0; c <= lastCell; ++c) {
            const ReelCell& cell = reel.cells[c];
            if (cell.state == CellHidden) continue;
            // Tested before the symbol range because DrawSymbolAnimation makes its own range
            // check. The symbol number serves as the animation's index, and the sprite is drawn at
            // the cell's resting centre, without the scroll offset.
            if (cell.state == CellAnimated) {
                DrawSymbolAnimation(cell.symbol, r, c);
                continue;
            }
            // A number outside the symbol range must not reach the name table, where the entries
            // after the symbols belong to payline and panel images.
            if (cell.symbol < 0 || cell.symbol >= SymbolCount) continue;
            const std::string& image = textureNames_[TexSymbolFirst + cell.symbol];
            const float x = layout_.cellCentres[r][c].x;
            const float y = layout_.cellCentres[r][c].y + reel.scrollOffset;
            if (cell.state == CellFadingOut || cell.state == CellFadingIn) {
                // Fading cells are not cut to the window.
                const float done = FadeProgress(cell, now);
                const Varnix2DDrawOptions options = AlphaOptions(cell.state == CellFadingIn ? done : 1.0f - done);
                draw->DrawImage(image, x, y, &options);
                continue;
            }
            // Shown and highlighted cells are cut to the reel window.
            DrawCellInWindow(image, x, y, window);
        }
    }
}

// Works on the cell's edges after scrolling. A cell that only touches an edge counts as outside,
// so the spare cells above and below vanish when a reel stands still. The two cuts exclude each
// other, which holds as long as the window is taller than one cell.
void VideoSlotMachine::DrawCellInWindow(const std::string& image, float x, float y, const ReelWindow& window) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const float half = window.cellHeight / 2.0f;
    const float cellTop = y - half;
    const float cellBottom = y + half;
    if (cellBottom <= window.top || cellTop >= window.bottom) return;
    const float left = x - window.cellWidth / 2.0f;
    if (cellTop < window.top) {
        // f is the share of the cell above the window. If a cell 0.2 high starts 0.05 above the
        // edge, f is 0.25: the picture is read from a quarter of the way down, and the remaining
        // 0.75 is drawn from the window's top. Shrinking the drawn height and the source region by
        // the same share keeps the symbol from being squashed.
        const float f = (window.top - cellTop) / window.cellHeight;
        draw->DrawImageRegion(image, left, window.top, window.cellWidth, (1.0f - f) * window.cellHeight, 0.0f, f,
                              1.0f, 1.0f - f);
    } else if (cellBottom > window.bottom) {
        // Here f is the share hanging below the window. The picture is read from its top and the
        // last f of it is left off, so the drawn part keeps its place.
        const float f = (cellBottom - window.bottom) / window.cellHeight;
        draw->DrawImageRegion(image, left, cellTop, window.cellWidth, (1.0f - f) * window.cellHeight, 0.0f, 0.0f,
                              1.0f, 1.0f - f);
    } else {
        draw->DrawImage(image, x, y);
    }
}

// Draws the saved set over the live reels, at the same centres. It covers the visible rows only, 1
// to rows_, without cutting to the window, and draws just the shown and fading states, so a saved
// cell in any other state leaves the live cell beneath it visible.
void VideoSlotMachine::DrawSavedReels() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    const int rows = std::clamp<int32_t>(rows_, 0, CellsPerReel - 1);
    for (int r = 0; r < MaxReels; ++r) {
        const ReelState& reel = savedReels_[r];
        for (int row = 1; row <= rows; ++row) {
            const ReelCell& cell = reel.cells[row];
            if (cell.symbol < 0 || cell.symbol >= SymbolCount) continue;
            const std::string& image = textureNames_[TexSymbolFirst + cell.symbol];
            const float x = layout_.cellCentres[r][row].x;
            const float y = layout_.cellCentres[r][row].y + reel.scrollOffset;
            if (cell.state == CellShown) {
                draw->DrawImage(image, x, y);
            } else if (cell.state == CellFadingOut || cell.state == CellFadingIn) {
                const float done = FadeProgress(cell, now);
                const Varnix2DDrawOptions options = AlphaOptions(cell.state == CellFadingIn ? done : 1.0f - done);
                draw->DrawImage(image, x, y, &options);
            }
        }
    }
}

void VideoSlotMachine::DrawPaylines() {
    VideoSlotPaylineOverlay::Draw(*this);
}

void VideoSlotMachine::DrawPayChartScreen() {
    VideoSlotMeterDisplay::DrawPayChartScreen(*this);
}

void VideoSlotMachine::DrawStatusTexts() {
    VideoSlotMeterDisplay::DrawStatusTexts(*this);
}

void VideoSlotMachine::DrawMeters() {
    VideoSlotMeterDisplay::DrawMeters(*this);
}

void VideoSlotMachine::DrawInsertMoneyPanel() {
    VideoSlotMeterDisplay::DrawInsertMoneyPanel(*this);
}

void VideoSlotMachine::DrawOverlayImages() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // Each overlay name is paired with the layout point of the same index. An empty name means
    // that there is no such overlay.
    for (int i = 0; i < 2; ++i)
        if (!textureNames_[TexOverlayFirst + i].empty())
            draw->DrawImageAtPoint(textureNames_[TexOverlayFirst + i], layout_.overlayPoints[i]);
}

void VideoSlotMachine::DrawCaseButtons() {
    // A button slot may be empty, so each pointer is tested before use.
    for (int slot : {ButtonMaxBet, ButtonCashOut, ButtonPayCharts, ButtonSelectLines, ButtonBetOne, ButtonPlay})
        if (caseButtons_[slot]) caseButtons_[slot]->Draw(nullptr, -1);
}

void VideoSlotMachine::DrawExtraAnimations() {
    for (int i = 0; i < 3; ++i) {
        // These three animations sit directly after the symbol animations in the array, so their
        // indices begin at SymbolCount. An entry without frames is skipped.
        SpriteAnimation& animation = animations_[SymbolCount + i];
        if (animation.GetFrameCount() <= 0) continue;
        // Each of these sprites is drawn once per frame, so it can be advanced right here, unlike
        // the symbol sprites, which several cells may share.
        animation.Update();
        animation.DrawAtPoint(layout_.extraAnimationPoints[i]);
    }
}

// Only draws the sprite and does not advance it. Cells showing the same symbol share one sprite,
// so an update here would run the animation faster the more cells showed it. An index out of range
// or a sprite without frames draws nothing.
void VideoSlotMachine::DrawSymbolAnimation(int animation, int reel, int row) {
    if (animation < 0 || animation >= AnimationCount || reel < 0 || reel >= MaxReels || row < 0 || row >= CellsPerReel)
        return;
    SpriteAnimation& sprite = animations_[animation];
    if (sprite.GetFrameCount() <= 0) return;
    sprite.DrawAtPoint(layout_.cellCentres[reel][row]);
}

void VideoSlotMachine::PaintPayBoxFrame(int r, int g, int b) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        VideoSlotPaylineOverlay::PaintFrame(*draw, textureNames_[TexPayBox], r, g, b);
}

// Accepts every cell a reel holds, including those outside the visible rows. Callers that want
// visible cells must keep to rows 1 to rows_ themselves.
bool VideoSlotMachine::IsValidCell(int reel, int row) const {
    return reel >= 0 && reel < reelCount_ && reel < MaxReels && row >= 0 && row < CellsPerReel;
}

// Both reel bounds are inclusive. In that span each visible cell showing one of the win's symbols
// is lit, several on one reel if they match, and other cells keep their state.
void VideoSlotMachine::MarkRunCells(const WinRecord& win, int firstReel, int lastReel) {
    for (int reel = firstReel; reel <= lastReel; ++reel) {
        for (int row = 1; row <= rows_; ++row) {
            if (!IsValidCell(reel, row)) continue;
            const int symbol = liveReels_[reel].cells[row].symbol;
            if (std::find(win.symbols.begin(), win.symbols.end(), symbol) != win.symbols.end())
                SetCellState(reel, row, CellStateForSymbol(symbol));
        }
    }
}

void VideoSlotMachine::AnimateCell(int symbol, int reel, int row) {
    if (!IsValidCell(reel, row)) return;
    // CellStateForSymbol picks the state from the symbol standing in the cell, so the same call
    // serves symbols that animate and symbols that do not.
    SetCellState(reel, row, CellStateForSymbol(liveReels_[reel].cells[row].symbol));
}

void VideoSlotMachine::HighlightTriggerWin(const WinRecord& record) {
    // A trigger record of payline kind lights only the animated cells of its run, leaving the
    // others as they are.
    if (record.kind != WinKindPayline) {
        HighlightWin(record);
        return;
    }
    if (record.line < 0 || record.line >= static_cast<int>(paylines_.size())) return;
    // The run starts at the leftmost reel, so a count of 3 covers reels 0 to 2. The limit also
    // keeps a larger count within the reels the machine has.
    for (int k = 0; k < std::min<int>(record.count, std::min<int>(reelCount_, MaxReels)); ++k) {
        const int row = paylines_[record.line].rows[k];
        if (!IsValidCell(k, row)) continue;
        // The second test avoids setting a cell that is already animated again.
        if (CellStateForSymbol(liveReels_[k].cells[row].symbol) == CellAnimated &&
            liveReels_[k].cells[row].state != CellAnimated)
            SetCellState(k, row, CellAnimated);
    }
}

// Lights the cells that make up a win. The record's kind tells which of its fields locate them: a
// line and count, a run of reels, a list of reels or a list of cells. Cells are only ever set
// here, never reset, so lighting left from an earlier win has to be cleared elsewhere.
void VideoSlotMachine::HighlightWin(const WinRecord& win) {
    const int reels = std::min<int>(reelCount_, MaxReels);
    switch (win.kind) {
    case WinKindPayline: {
        if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) return;
        for (int k = 0; k < std::min<int>(win.count, reels); ++k) {
            const int row = paylines_[win.line].rows[k];
            if (!IsValidCell(k, row)) continue;
            const int state = CellStateForSymbol(liveReels_[k].cells[row].symbol);
            // Two wins may share a cell, and one already in the wanted state is left alone.
            if (liveReels_[k].cells[row].state != state) SetCellState(k, row, state);
        }
        break;
    }
    case WinKindScatterAnywhere:
        // Position does not matter for this kind: matching cells light up on any reel, even with
        // gaps between them.
        for (int reel = 0; reel < reels; ++reel)
            for (int row = 1; row <= rows_; ++row)
                for (int32_t symbol : win.symbols)
                    if (IsValidCell(reel, row) && symbol == liveReels_[reel].cells[row].symbol)
                        AnimateCell(symbol, reel, row);
        break;
    case WinKindScatterAdjacent:
    case WinKindScatterFromLeft:
    case WinKindScatterFromLeftVariant: {
        // First note which reels show at least one of the symbols in a visible row. The run tests
        // below need only this flag for each reel.
        bool marked[MaxReels] = {};
        for (int reel = 0; reel < reels; ++reel)
            for (int row = 1; row <= rows_; ++row)
                if (IsValidCell(reel, row) && std::find(win.symbols.begin(), win.symbols.end(),
                                                        liveReels_[reel].cells[row].symbol) != win.symbols.end())
                    marked[reel] = true;
        auto all = [&](int a, int b) {
            for (int r = a; r <= b; ++r)
                if (r >= reels || !marked[r]) return false;
            return true;
        };
        if (win.kind == WinKindScatterAdjacent) {
            // Longest runs come first and, among equal lengths, the leftmost, because the search
            // stops at the first match. With symbols on reels 0, 2, 3 and 4 the first five runs
            // fail and {2, 4} is lit, leaving reel 0 dark. Runs of two are not lit.
            static const int Runs[6][2] = {{0, 4}, {0, 3}, {1, 4}, {0, 2}, {1, 3}, {2, 4}};
            for (const auto& run : Runs) {
                if (all(run[0], run[1])) {
                    MarkRunCells(win, run[0], run[1]);
                    break;
                }
            }
        } else if (all(0, 4)) {
            MarkRunCells(win, 0, 4);
        } else if (all(0, 3)) {
            MarkRunCells(win, 0, 3);
        } else if (all(0, 2) || (win.kind == WinKindScatterFromLeftVariant && all(0, 1))) {
            MarkRunCells(win, 0, 2);
        }
        break;
    }
    case WinKindReelList:
        // The record names the reels. A reel number out of range is dropped by IsValidCell before
        // any cell is read.
        for (int32_t reel : win.reels)
            for (int row = 1; row <= rows_; ++row)
                for (int32_t symbol : win.symbols)
                    if (IsValidCell(reel, row) && symbol == liveReels_[reel].cells[row].symbol)
                        AnimateCell(symbol, reel, row);
        break;
    case WinKindCellList:
        // A listed cell is lit only if it shows one of the win's symbols at this moment, so the
        // list alone is not enough.
        for (const CellPos& pos : win.cells)
            for (int32_t symbol : win.symbols)
                if (IsValidCell(pos.reel, pos.row) && symbol == liveReels_[pos.reel].cells[pos.row].symbol)
                    AnimateCell(symbol, pos.reel, pos.row);
        break;
    default:
        break;
    }
}

// Can be called in every frame, as it returns at once outside the hand-pay phase. The cheque is
// drawn before the texts because they are written on top of it.
void VideoSlotMachine::DrawHandPay() {
    if (phase_ != PhaseHandPay) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImageAtPoint(textureNames_[TexHandPayCheque], layout_.handPayCentre);
    DrawHandPayTexts(handPayNameText_.get(), handPayAmountText_.get(), handPayDateText_.get(),
                     handPayAmountLine_.get());
}
