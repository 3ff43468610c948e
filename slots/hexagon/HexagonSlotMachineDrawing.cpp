// HexagonSlotMachine: the frame's drawing: plates, columns, pay boxes and line pieces, line
// markers, meters, status texts, the insert-money panel, the pay charts and the hand-pay cheque.
#include "slots/hexagon/HexagonSlotMachine.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixPixelBox.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/video/VideoSlotDenominations.h"

#include <algorithm>
#include <string>

namespace {

// Opacity of the overlay laid on cells outside the displayed win.
constexpr float DimAlpha = 0.6f;
// Opacity of the markers of lines other than the displayed one while there are wins.
constexpr float OtherMarkerAlpha = 0.35f;
// The payline images are 684 x 524 pixels drawn from (170, 10); the part right of a run of n
// (n = 1..4) starts at these image pixels.
constexpr float LineImageLeft = 170.0f;
constexpr float LineImageTop = 10.0f;
constexpr float LineImageWidth = 684.0f;
constexpr float LineImageHeight = 524.0f;
// Indexed by the length of the run. Entry 0 only fills its slot, because DrawPaylines uses the
// table for runs of 1 to 4; a run of 5 leaves no rest to draw.
constexpr float LineRestCut[5] = {0.0f, 140.0f, 272.0f, 404.0f, 538.0f};

// Scales bytes to the range 0 to 1, so a channel of 51 becomes 0.2; the result is fully opaque.
VarnixColour ColourOf(const uint8_t rgb[3]) {
    return VarnixColour(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
}

VarnixColour WorldColour(int moneyWorld) {
    // Any non-zero world picks entry 1.
    return ColourOf(MoneyWorldColours[moneyWorld != 0 ? 1 : 0]);
}

Varnix2DDrawOptions AlphaOptions(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    return options;
}

// Opacity of a fading cell: how far its fade has run (a fade of no length has run its course).
float FadeProgress(const ReelCell& cell, uint32_t now) {
    if (cell.stateDuration <= 0) return 1.0f;
    // A cell that began fading at 1000 with a duration of 400 gives 0.25 at 1100. The clamp holds
    // the result at 1 after the duration until other code changes the cell's state.
    return std::clamp(static_cast<float>(now - cell.stateStart) / static_cast<float>(cell.stateDuration), 0.0f, 1.0f);
}

// Colour, text and draw, in that order, for a text area that may be missing.
void Show(VarnixTextArea* area, const VarnixColour& colour, const std::string& text) {
    if (!area) return;
    area->SetTextColour(colour);
    area->SetText(text);
    area->Draw(nullptr);
}

bool IsTriggerPhase(int phase) {
    // Depends on the order of the enum. A phase added between these bounds counts as a trigger
    // phase and gets the extra feature's text in DrawStatusTexts.
    return phase >= PhaseFreeSpinsTriggered && phase <= PhaseExtraFeatureTriggered;
}

bool ShowsOneOf(const WinRecord& win, int symbol) {
    return std::find(win.symbols.begin(), win.symbols.end(), symbol) != win.symbols.end();
}

bool IsLit(const ReelCell& cell) {
    // The two states that mark a cell as part of a win; cells in other states are dimmed when a
    // scatter or feature win is displayed.
    return cell.state == CellAnimated || cell.state == CellHighlighted;
}

} // namespace

// Paints from back to front, so the order of the calls decides what covers what. The screens other
// than the reels are each drawn by a single method, most of them empty hooks for a machine to
// fill.
void HexagonSlotMachine::Draw() {
    switch (screen_) {
    case ScreenReels:
        DrawReelWindowPlate();
        // Moving columns are painted before the reel plate and resting ones after it, in
        // DrawReels. Each column is drawn by just one of the two, chosen by its motion.
        DrawSpinningReels();
        DrawReelPlate();
        DrawCaseBackground();
        DrawExtraAnimations();
        DrawCaseButtons();
        DrawReels();
        // Painted over the live columns, so saved cells can fade in or out on top of them.
        DrawSavedReels();
        DrawReelOverlay();
        // Follows both sets of columns so that pay boxes, dimming and line pieces lie over the
        // symbols.
        DrawPaylines();
        DrawAfterPaylinesHook();
        DrawMeters();
        DrawStatusTexts();
        DrawLineMarkers();
        DrawInsertMoneyPanel();
        DrawPlayerFrames();
        DrawForeground();
        DrawAwardEffects();
        DrawJackpotVideo();
        DrawHandPay();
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
    // Comes after everything else on the reel screen, so the panel stays on top.
    if (screen_ == ScreenReels && developerMode_ && reelStopSlidersOn_) DrawDevPanel();
    if (ControlRegistry::IsCollecting()) {
        const std::string noArt;
        // Keeps the index inside payChartPageNames_, whatever the page field holds.
        const int page = std::clamp<int32_t>(payChartPage_, 0, PayChartPageCount - 1);
        RegisterHotAreasForCheck(
            reelPlate_,
            IsValidDenominationIndex(denominationIndex_) ? caseDenominationNames_[denominationIndex_] : noArt,
            payChartPageNames_[page], insertMoneyPopUpImage_, dreamWorldCheckImage_, realWorldCheckImage_,
            denominationImageNames_, layout_.DenominationRects);
    }
}

void HexagonSlotMachine::DrawAwardEffects() {
    if (awardEffects_) awardEffects_->Draw();
}

void HexagonSlotMachine::DrawReelWindowPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw && !reelWindowPlateName_.empty())
        draw->DrawImageAtPoint(reelWindowPlateName_, layout_.ReelWindowPlatePosition);
}

void HexagonSlotMachine::DrawReelPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const std::string freeSpinPlate = GetFreeSpinReelPlateName();
    // These two phases are tested before inFreeSpins_, so the blend is used whether or not that
    // flag is set.
    if (phase_ == PhaseFreeSpinsTriggered || phase_ == PhaseFreeSpinsEnded) {
        // The free-spin plate fades in over the reel plate when free spins start, out when they end.
        draw->DrawImageRectBlended(reelPlate_, 0.0f, 0.0f, 1.0f, 1.0f);
        // A machine without a free-spin plate keeps the reel plate alone.
        if (freeSpinPlate.empty()) return;
        // Reaches 1 when the time in the state is 2000. At 500 it is 0.25, so the plate has
        // opacity 0.25 when free spins start and 0.75 when they end.
        const float in = std::clamp(0.0005f * static_cast<float>(GetTimeInState()), 0.0f, 1.0f);
        const Varnix2DDrawOptions options = AlphaOptions(phase_ == PhaseFreeSpinsTriggered ? in : 1.0f - in);
        draw->DrawImage(freeSpinPlate, 0.5f, 0.5f, &options);
        return;
    }
    // Between the two blended phases the free-spin plate replaces the reel plate completely.
    if (inFreeSpins_ && !freeSpinPlate.empty())
        draw->DrawImage(freeSpinPlate, 0.5f, 0.5f);
    else
        draw->DrawImageRectBlended(reelPlate_, 0.0f, 0.0f, 1.0f, 1.0f);
}

void HexagonSlotMachine::DrawCaseBackground() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The check also guards the array index below; an invalid denomination draws no background.
    if (!draw || !IsValidDenominationIndex(denominationIndex_)) return;
    draw->DrawImageAtPoint(caseDenominationNames_[denominationIndex_], layout_.CaseDenominationPosition);
}

void HexagonSlotMachine::DrawExtraAnimations() {
    for (int i = 0; i < 3; ++i) {
        // The three extra animations sit directly after the symbol animations, in slots
        // SymbolCount to SymbolCount + 2.
        SpriteAnimation& animation = animations_[SymbolCount + i];
        if (animation.GetFrameCount() <= 0) continue;
        // These animations are advanced as they are drawn, unlike the symbol animations, which
        // DrawSymbolAnimation only draws.
        animation.Update();
        animation.DrawAtPoint(layout_.ExtraAnimationPositions[i]);
    }
}

void HexagonSlotMachine::DrawCaseButtons() {
    // Buttons are drawn in the order listed, and one that has not been created yet is skipped.
    for (int slot : {ButtonMaxBet, ButtonCashOut, ButtonPayCharts, ButtonSelectLines, ButtonBetOne, ButtonPlay})
        if (caseButtons_[slot]) caseButtons_[slot]->Draw(nullptr, -1);
}

void HexagonSlotMachine::DrawReels() {
    if (screen_ == ScreenReels)
        DrawReelSymbols();
    else if (screen_ == ScreenInGameBonus)
        DrawInGameBonusReels();
}

void HexagonSlotMachine::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw && !reelRimsName_.empty()) draw->DrawImageAtPoint(reelRimsName_, layout_.ReelRimsPosition);
}

VarnixRect HexagonSlotMachine::GetColumnWindow(int reel) const {
    // Each height is 100 pixels for one cell plus 106 for each further one: three cells give 100 +
    // 2 * 106 = 312, four give 418 and five give 524. The heights have to agree with the visible
    // rows in HoneycombTables.h.
    static constexpr float Heights[ColumnCount] = {312.0f, 418.0f, 524.0f, 418.0f, 312.0f};
    const int c = std::clamp(reel, 0, ColumnCount - 1);
    const VarnixPoint first = cellCentres_[c][Honeycomb::FirstVisibleRow[c]];
    // The window starts 78 pixels left of the first visible cell's centre and 50 above it. Its
    // width of 156 makes it symmetrical about the column.
    return VarnixRect{first.x - 78.0f / PixelBasisWidth, first.y - 50.0f / PixelBasisHeight, 156.0f / PixelBasisWidth,
                      Heights[c] / PixelBasisHeight};
}

void HexagonSlotMachine::DrawSpinningReels() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    for (int c = 0; c < ColumnCount; ++c) {
        const HexagonReelState& column = liveReels_[c];
        // Resting columns are left to DrawReelSymbols.
        if (column.motion == ReelIdle) continue;
        const VarnixRect window = GetColumnWindow(c);
        // All seven cells are offered for drawing, including those above and below the visible
        // rows, so that symbols can slide into view; the clip window cuts off the rest.
        for (int row = 0; row < CellsPerColumn; ++row) {
            const ReelCell& cell = column.cells[row];
            if (cell.state == CellHidden || cell.state == CellAnimated) continue;
            // Guards the index into symbolImageNames_; a cell without a valid symbol stays blank.
            if (cell.symbol < 0 || cell.symbol >= SymbolCount) continue;
            float alpha = 1.0f;
            if (cell.state == CellFadingOut) alpha = 1.0f - FadeProgress(cell, now);
            if (cell.state == CellFadingIn) alpha = FadeProgress(cell, now);
            const Varnix2DDrawOptions options = AlphaOptions(alpha);
            // Only the cell moves with scrollOffset while the window stays fixed. The offset is in
            // screen heights, the same unit as the normalised centres, so it is added without
            // conversion.
            draw->DrawImageCentredClipped(symbolImageNames_[cell.symbol], cellCentres_[c][row].x,
                                          cellCentres_[c][row].y + column.scrollOffset, window.x, window.y,
                                          window.width, window.height, &options);
        }
    }
}

// The counterpart of DrawSpinningReels for columns at rest, with the same fading and clipping. It
// also plays the animated cells, which the other method skips.
void HexagonSlotMachine::DrawReelSymbols() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    for (int c = 0; c < ColumnCount; ++c) {
        const HexagonReelState& column = liveReels_[c];
        if (column.motion != ReelIdle) continue;
        const VarnixRect window = GetColumnWindow(c);
        for (int row = 0; row < CellsPerColumn; ++row) {
            const ReelCell& cell = column.cells[row];
            if (cell.state == CellHidden) continue;
            // The symbol number doubles as the animation slot. This comes before the symbol range
            // check because DrawSymbolAnimation checks against its own, wider range; it draws
            // without the column's clip window.
            if (cell.state == CellAnimated) {
                DrawSymbolAnimation(cell.symbol, c, row);
                continue;
            }
            if (cell.symbol < 0 || cell.symbol >= SymbolCount) continue;
            float alpha = 1.0f;
            if (cell.state == CellFadingOut) alpha = 1.0f - FadeProgress(cell, now);
            if (cell.state == CellFadingIn) alpha = FadeProgress(cell, now);
            const Varnix2DDrawOptions options = AlphaOptions(alpha);
            draw->DrawImageCentredClipped(symbolImageNames_[cell.symbol], cellCentres_[c][row].x,
                                          cellCentres_[c][row].y + column.scrollOffset, window.x, window.y,
                                          window.width, window.height, &options);
        }
    }
}

void HexagonSlotMachine::DrawSavedReels() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    // With rows_ at 5 the loop covers rows 1 to 5, so cells 0 and 6 are not drawn for saved
    // columns. The clamp keeps a larger value inside the seven cells.
    const int lastRow = std::clamp<int32_t>(rows_, 0, CellsPerColumn - 1);
    for (int c = 0; c < ColumnCount; ++c) {
        const HexagonReelState& column = savedReels_[c];
        const VarnixRect window = GetColumnWindow(c);
        for (int row = 1; row <= lastRow; ++row) {
            const ReelCell& cell = column.cells[row];
            if (cell.symbol < 0 || cell.symbol >= SymbolCount) continue;
            float alpha;
            if (cell.state == CellShown)
                alpha = 1.0f;
            else if (cell.state == CellFadingOut)
                alpha = 1.0f - FadeProgress(cell, now);
            else if (cell.state == CellFadingIn)
                alpha = FadeProgress(cell, now);
            else
                continue;
            // Reached only by shown and fading cells. Hidden, animated and highlighted ones are
            // passed over above, whereas the live columns draw highlighted cells at full opacity.
            const Varnix2DDrawOptions options = AlphaOptions(alpha);
            draw->DrawImageCentredClipped(symbolImageNames_[cell.symbol], cellCentres_[c][row].x,
                                          cellCentres_[c][row].y + column.scrollOffset, window.x, window.y,
                                          window.width, window.height, &options);
        }
    }
}

void HexagonSlotMachine::DrawSymbolAnimation(int animation, int reel, int row) {
    if (animation < 0 || animation >= AnimationCount || !IsValidCell(reel, row)) return;
    SpriteAnimation& sprite = animations_[animation];
    // An animation without frames draws nothing, so an animated cell without one appears empty.
    if (sprite.GetFrameCount() <= 0) return;
    sprite.DrawAtPoint(cellCentres_[reel][row]);
}

// Writes rgb only when it returns true, so a caller has to test the result before reading the
// colour.
bool HexagonSlotMachine::WinColour(const WinRecord& win, uint8_t rgb[3]) {
    const uint8_t* colour;
    if (win.kind == WinKindPayline) {
        if (win.line < 0 || win.line >= Honeycomb::PaylineCount) return false;
        colour = Honeycomb::LineColours[win.line];
    } else {
        // The test for an empty list comes first because symbols[0] must exist before it is read;
        // a win without symbols gets the feature colour.
        colour =
            !win.symbols.empty() && IsScatter(win.symbols[0]) ? Honeycomb::ScatterColour : Honeycomb::FeatureColour;
    }
    std::copy(colour, colour + 3, rgb);
    return true;
}

// Works on the texture itself, so each later draw of the pay box uses the new colour. The shape
// survives repeated tinting because the alpha is taken from the raw copy each time and not from
// the texture.
void HexagonSlotMachine::TintPayBox(int red, int green, int blue) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || payBoxImage_.empty() || payBoxPixels_.IsEmpty()) return;
    VarnixPixelBox pixels;
    if (!draw->LockTexture(payBoxImage_, pixels, true)) return;
    int r = -1, g = -1, b = -1, a = -1;
    // A pixel format whose channels can't be located leaves the texture unchanged, but it is
    // locked by now and has to be unlocked before returning.
    if (!VarnixChannelOffsets(pixels.format, r, g, b, a) || pixels.data == nullptr || pixels.bytesPerPixel <= 0) {
        draw->UnlockTexture(payBoxImage_);
        return;
    }
    // Limits each component to a byte, so 300 becomes 255 and -5 becomes 0.
    auto toByte = [](int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); };
    const uint8_t rb = toByte(red), gb = toByte(green), bb = toByte(blue);
    // The raw copy may differ in size from the texture (a power-of-two texture): sample it.
    const int sourceWidth = payBoxPixels_.GetWidth();
    const int sourceHeight = payBoxPixels_.GetHeight();
    for (int y = 0; y < pixels.height; ++y) {
        uint8_t* row = pixels.Row(y);
        // Nearest-pixel sampling: with a source 100 high and a texture 128 high, row 64 reads
        // source row 50 and the last row, 127, reads row 99. The result stays below the source
        // height, and the 64-bit product can't overflow.
        const int sy = static_cast<int>(static_cast<int64_t>(y) * sourceHeight / std::max(pixels.height, 1));
        for (int x = 0; x < pixels.width; ++x) {
            uint8_t* texel = row + static_cast<size_t>(x) * static_cast<size_t>(pixels.bytesPerPixel);
            // Every texel gets the same colour, transparent ones included, so the box's outline
            // exists only in its alpha.
            texel[r] = rb;
            texel[g] = gb;
            texel[b] = bb;
            // The offset stays negative for a format without an alpha channel, and then only the
            // colour is written.
            if (a >= 0) {
                const int sx = static_cast<int>(static_cast<int64_t>(x) * sourceWidth / std::max(pixels.width, 1));
                texel[a] = payBoxPixels_.GetPixel(sx, sy).a;
            }
        }
    }
    draw->UnlockTexture(payBoxImage_);
}

void HexagonSlotMachine::DrawPayBox(int reel, int row, float alpha) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || !IsValidCell(reel, row)) return;
    const Varnix2DDrawOptions options = AlphaOptions(alpha);
    draw->DrawImageAtPoint(payBoxImage_, cellCentres_[reel][row], &options);
    // The overlay is a separate texture that TintPayBox doesn't touch, so it keeps its own colours
    // over the tinted box.
    draw->DrawImageAtPoint(payBoxOverlayImage_, cellCentres_[reel][row], &options);
}

void HexagonSlotMachine::DrawDimmed(int reel, int row) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || !IsValidCell(reel, row)) return;
    // Dimming has a fixed strength and starts at once, while the pay boxes fade in.
    const Varnix2DDrawOptions options = AlphaOptions(DimAlpha);
    draw->DrawImageAtPoint(dimSymbolOverlay_, cellCentres_[reel][row], &options);
}

// Draws either the played lines of a machine waiting for a spin or the marks of the one win
// currently displayed, never both in a frame.
void HexagonSlotMachine::DrawPaylines() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    if (showPlayedLines_ && phase_ == PhaseReady) {
        // The limit keeps the loop inside the image table; with 20 lines played it draws images 0
        // to 19.
        const int lines = std::min<int>(linesPlayed_, Honeycomb::PaylineCount);
        for (int line = 0; line < lines; ++line)
            draw->DrawImageAtPoint(paylineImageNames_[line], layout_.PaylineImagePosition);
        return;
    }
    if (wins_.empty()) return;
    // Runs from 0 to 1 in 200 ms after the last win step, so 50 ms gives 0.25.
    const float fade = std::clamp(0.005f * static_cast<float>(timeGetTime() - lastWinStep_), 0.0f, 1.0f);
    const int shown = displayedWin_;
    // The index is kept apart from the list, so it may point outside it; nothing is drawn then.
    if (shown < 0 || shown >= static_cast<int>(wins_.size())) return;
    const WinRecord& win = wins_[shown];
    // Tinting rewrites the whole texture, so it is done once when the displayed win changes and
    // not on each frame.
    if (winDisplayChanged_) {
        uint8_t rgb[3];
        if (!win.symbols.empty() || win.kind == WinKindPayline)
            if (WinColour(win, rgb)) TintPayBox(rgb[0], rgb[1], rgb[2]);
        // Cleared even when no colour was found, in which case the box keeps its previous tint.
        winDisplayChanged_ = 0;
    }

    switch (win.kind) {
    case WinKindPayline: {
        if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) return;
        const Payline& line = paylines_[win.line];
        // Keeps the run within the five columns, as it is compared with column numbers and selects
        // the cut below.
        const int count = std::clamp<int32_t>(win.count, 0, ColumnCount);
        // Each visible cell gets either a pay box or the dimming. A run of 3 boxes the line's cell
        // in columns 0, 1 and 2 and dims the other 16 of the 19 cells.
        for (int c = 0; c < ColumnCount; ++c)
            for (int row = Honeycomb::FirstVisibleRow[c]; row <= Honeycomb::LastVisibleRow[c]; ++row) {
                if (c < count && row == line.rows[c])
                    DrawPayBox(c, row, fade);
                else
                    DrawDimmed(c, row);
            }
        // The remainder of the line appears only once the boxes have faded in fully, and not for a
        // run across all five columns.
        if (fade >= 1.0f && count >= 1 && count < ColumnCount) {
            // The rest of the line, right of the run, from its payline image.
            const float cut = LineRestCut[count];
            // For a run of 3 the cut is 404: the piece starts at pixel 170 + 404 = 574 and is 684
            // - 404 = 280 wide. The source region starts at the same fraction of the image, 404 /
            // 684, so the piece lies exactly where the whole line image would show it.
            draw->DrawImageRegion(paylineImageNames_[win.line], (LineImageLeft + cut) / PixelBasisWidth,
                                  LineImageTop / PixelBasisHeight, (LineImageWidth - cut) / PixelBasisWidth,
                                  LineImageHeight / PixelBasisHeight, cut / LineImageWidth, 0.0f,
                                  (LineImageWidth - cut) / LineImageWidth, 1.0f);
        }
        break;
    }
    case WinKindCellList:
        // Only the listed cells are marked; the rest of the honeycomb keeps its normal brightness.
        for (const CellPos& cell : win.cells) {
            if (!IsValidCell(cell.reel, cell.row)) continue;
            // The symbol comes from the live column, so it is what the cell holds now that decides
            // its marking.
            const int symbol = liveReels_[cell.reel].cells[cell.row].symbol;
            for (int32_t winning : win.symbols) {
                if (winning == symbol)
                    DrawPayBox(cell.reel, cell.row, fade);
                else
                    DrawDimmed(cell.reel, cell.row);
            }
        }
        break;
    // Scatter and feature wins carry no cell positions used here, so the cells' states decide.
    // Unlit cells are dimmed, lit cells with one of the win's symbols are boxed, and lit cells
    // with another symbol stay unmarked.
    default:
        for (int c = 0; c < ColumnCount; ++c)
            for (int row = Honeycomb::FirstVisibleRow[c]; row <= Honeycomb::LastVisibleRow[c]; ++row) {
                const ReelCell& cell = liveReels_[c].cells[row];
                if (!IsLit(cell))
                    DrawDimmed(c, row);
                else if (ShowsOneOf(win, cell.symbol))
                    DrawPayBox(c, row, fade);
            }
        break;
    }
}

void HexagonSlotMachine::DrawLineMarkers() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const int lines = std::min<int>(linesPlayed_, Honeycomb::PaylineCount);
    // Stays -1 unless a payline win is displayed, and -1 matches no line.
    int shownLine = -1;
    if (!wins_.empty() && displayedWin_ >= 0 && displayedWin_ < static_cast<int>(wins_.size()) &&
        wins_[displayedWin_].kind == WinKindPayline)
        shownLine = wins_[displayedWin_].line;
    const Varnix2DDrawOptions dim = AlphaOptions(OtherMarkerAlpha);
    for (int line = 0; line < lines; ++line) {
        if (lineMarkerNames_[line].empty()) continue;
        const bool opaque = wins_.empty() || line == shownLine;
        draw->DrawImageAtPoint(lineMarkerNames_[line], layout_.LineMarkerPositions[line], opaque ? nullptr : &dim);
    }
}

void HexagonSlotMachine::DrawMeters() {
    const VarnixColour world = WorldColour(moneyWorld_);
    Show(creditsMeterText_.get(), world, FormatMoney64(creditMeter_, MoneyFormatUnitsNoSymbol));
    Show(winMeterText_.get(), world, FormatMoney64(paidMeter_, MoneyFormatUnitsNoSymbol));
    Show(linesMeterText_.get(), world, std::to_string(linesPlayed_));
    Show(betPerLineMeterText_.get(), world, std::to_string(betPerLine_));
    // The cast comes before the multiplication, so the product is formed in 64 bits; 36 lines at
    // 10 each show 360.
    Show(totalBetMeterText_.get(), world, std::to_string(static_cast<int64_t>(betPerLine_) * linesPlayed_));
}

// Picks one message and colour for the centre first, then shows either the displayed win at the
// left and right or that message.
void HexagonSlotMachine::DrawStatusTexts() {
    const bool freeSpins = inFreeSpins_ != 0;
    const VarnixColour red = VarnixColour::Red();
    const VarnixColour feature = ColourOf(Honeycomb::FeatureColour);

    std::string main;
    VarnixColour mainColour = red;
    // Tested first so that a low credit meter can't bring up the insert-money prompt during free
    // spins. Trigger phases are let through to announce their feature.
    if (freeSpins && !IsTriggerPhase(phase_)) {
        // Free spins keep the credit meter out of the status line: only the spins left show.
        if (wins_.empty()) {
            mainColour = feature;
            main = GetFreeSpinsRemainingText();
        }
    } else if (phase_ == PhaseInsertMoney ||
        (phase_ == PhaseReady && creditMeter_ < static_cast<int64_t>(betPerLine_) * linesPlayed_)) {
        // In the ready phase the prompt depends on the bet: 20 lines at 2 each need 40, so a
        // credit meter of 39 shows it and one of 40 doesn't.
        main = "Insert Money";
    } else if (phase_ == PhaseSpinning) {
        // The developer notices take the place of the spin message, and insta-spin comes before
        // auto-play when both are on.
        if (developerMode_ && instaSpin_)
            main = "Dev Mode: Insta-Spin Enabled";
        else if (developerMode_ && autoPlay_)
            main = "Dev Mode: Auto Spin Enabled";
        else
            main = spinMessage_;
    } else if (IsTriggerPhase(phase_)) {
        mainColour = feature;
        // The last branch needs no test of its own, because IsTriggerPhase has already limited the
        // phase to this range.
        if (phase_ == PhaseFreeSpinsTriggered)
            main = GetFreeSpinsActivatedText();
        else if (phase_ == PhaseInGameBonusTriggered)
            main = GetInGameBonusActivatedText();
        else if (phase_ == PhaseBonusGameTriggered)
            main = GetBonusGameActivatedText();
        else
            main = GetExtraFeatureActivatedText();
    }

    if (!wins_.empty() && displayedWin_ >= 0 && displayedWin_ < static_cast<int>(wins_.size()) &&
        phase_ == PhaseShowingWin) {
        const WinRecord& win = wins_[displayedWin_];
        uint8_t rgb[3];
        // rgb is left unset when WinColour returns false, so the feature colour is used instead.
        const VarnixColour winColour = WinColour(win, rgb) ? ColourOf(rgb) : feature;
        Show(statusLeftText_.get(), winColour, win.text);
        // The sum covers all wins of the list while the left text names only the displayed one. A
        // sum of zero leaves the right side blank.
        const int64_t total = SumWins();
        if (total > 0)
            Show(statusRightText_.get(), winColour, "Total Paid:" + FormatMoney64(total, MoneyFormatUnitsNoSymbol));
    }
    // The centre text shares its rectangle with the left and right texts, so it is left out while
    // a win is shown.
    if (phase_ != PhaseShowingWin)
        Show(statusCentreText_.get(), mainColour, main);
    // Independent of the messages above, so the running total stays visible through all phases of
    // the free spins.
    if (freeSpins)
        Show(freeSpinsWinText_.get(), feature,
             "Free Spins Win:" + FormatMoney64(freeSpinTotal_, MoneyFormatUnitsNoSymbol));
}

void HexagonSlotMachine::DrawInsertMoneyPanel() {
    // Called on each frame of the reel screen with no phase test here, unlike DrawHandPay.
    DrawCaseInsertMoneyPanel(layout_.InsertMoneyPopUpPosition, layout_.DreamWorldCheckPosition,
                             layout_.RealWorldCheckPosition, layout_.DenominationRects);
}

void HexagonSlotMachine::DrawPayChartScreen() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        // There are six pages, so a page field of 7 shows page 5 and a negative one shows page 0.
        const int page = std::clamp<int32_t>(payChartPage_, 0, PayChartPageCount - 1);
        draw->DrawImage(payChartPageNames_[page], 0.5f, 0.5f);
    }
    // The texts are updated and drawn after the page image, so they lie over it. They show plain
    // digits, without the money formatting of the reel screen's meters.
    const VarnixColour world = WorldColour(moneyWorld_);
    Show(payChartCreditsText_.get(), world, std::to_string(static_cast<int32_t>(creditMeter_)));
    Show(payChartBetPerLineText_.get(), world, std::to_string(betPerLine_));
    Show(payChartTotalBetText_.get(), world, std::to_string(static_cast<int64_t>(betPerLine_) * linesPlayed_));
    Show(payChartWinText_.get(), world, std::to_string(static_cast<int32_t>(paidMeter_)));
}

void HexagonSlotMachine::DrawHandPay() {
    // Draw calls this on each frame of the reel screen, so the cheque is limited to its phase
    // here.
    if (phase_ != PhaseHandPay) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImageAtPoint(handPayChequeImage_, layout_.HandPayCheckPosition);
    // Follows the cheque image so that the writing lies on top of it.
    DrawHandPayTexts(handPayNameText_.get(), handPayAmountText_.get(), handPayDateText_.get(),
                     handPayAmountLineText_.get());
}
