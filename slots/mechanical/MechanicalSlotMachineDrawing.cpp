// MechanicalSlotMachine: the frame's drawing: the reels with their symbols and half-height blanks,
// the pay glass over them, the reel windows, the case, paylines, per-line bets, meters, status
// texts, the insert-money panel, the pay charts and the hand-pay cheque.
#include "slots/mechanical/MechanicalSlotMachine.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "slots/mechanical/MechanicalPaylineTables.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/video/VideoSlotDenominations.h"

#include <algorithm>
#include <string>

namespace {

// Paints one frame for the screen that is up. Draw picks the screen and, for the reels, layers the
// parts from back to front, so a later step may cover an earlier one. Places come from layout_,
// and GetReelSet chooses those of the reels, windows and paylines; a negative set makes these
// three draw nothing. Each reel is walked outwards from its middle row, with the spacing by which
// the motion code steps it. The meters and status texts read the credit, bet, win and phase
// members without changing them.
constexpr float BottomMeterX = 511.0f;
constexpr float BottomMeterY = 735.5f;

VarnixColour ColourOf(const uint8_t rgb[3]) {
    return VarnixColour(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
}

VarnixColour WorldColour(int moneyWorld) {
    return ColourOf(MoneyWorldColours[moneyWorld != 0 ? 1 : 0]);
}

// How far a fading cell's fade has run (a fade of no length has run its course).
float FadeProgress(const MechanicalReelCell& cell, uint32_t now) {
    if (cell.stateDuration <= 0) return 1.0f;
    // The unsigned subtraction stays right when the millisecond clock wraps past zero. A cell 500
    // ms into a 2000 ms fade gives 0.25, and a late frame is held at 1.
    return std::clamp(static_cast<float>(now - cell.stateStart) / static_cast<float>(cell.stateDuration), 0.0f, 1.0f);
}

// Colour, text and draw, in that order, for a text area that may be missing.
void Show(VarnixTextArea* area, const VarnixColour& colour, const std::string& text) {
    if (!area) return;
    area->SetTextColour(colour);
    area->SetText(text);
    area->Draw(nullptr);
}

// The range test relies on the trigger phases standing next to each other in the enum. A phase
// added between the two ends would count as a trigger, and DrawStatusTexts would give it the extra
// feature's text.
bool IsTriggerPhase(int phase) {
    return phase >= PhaseFreeSpinsTriggered && phase <= PhaseExtraFeatureTriggered;
}

} // namespace

void MechanicalSlotMachine::Draw() {
    switch (screen_) {
    case ScreenReels:
        // The reels go first because the glass and the case lie over them; drawn later, symbols
        // would cover the frame. Paylines, meters and texts follow the case so that it does not
        // hide them.
        DrawReelPlate();
        DrawReels();
        DrawSpinningReels();
        DrawPayGlass();
        DrawReelWindows();
        DrawCaseBackground();
        DrawExtraAnimations();
        DrawCaseButtons();
        DrawPaylines();
        DrawAfterPaylinesHook();
        DrawMeters();
        DrawStatusTexts();
        DrawLineBets();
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
    if (screen_ == ScreenReels && developerMode_ && reelStopSlidersOn_) DrawDevPanel();
    if (ControlRegistry::IsCollecting()) {
        const std::string noArt;
        const int page = std::clamp<int32_t>(payChartPage_, 0, PayChartPageCount - 1);
        RegisterHotAreasForCheck(
            payGlassName_,
            IsValidDenominationIndex(denominationIndex_) ? caseDenominationNames_[denominationIndex_] : noArt,
            payChartPageNames_[page], insertMoneyPopUpImage_, dreamWorldCheckImage_, realWorldCheckImage_,
            denominationImageNames_, layout_.DenominationRects);
    }
}

void MechanicalSlotMachine::DrawAwardEffects() {
    if (awardEffects_) awardEffects_->Draw();
}

// --- the reels ----------------------------------------------------------------------------------------

void MechanicalSlotMachine::DrawReels() {
    if (screen_ == ScreenReels)
        DrawReelSymbols();
    else if (screen_ == ScreenInGameBonus)
        DrawInGameBonusReels();
}

void MechanicalSlotMachine::DrawReelSymbols() {
    DrawReelSet(liveReels_, true);
}

void MechanicalSlotMachine::DrawSpinningReels() {
    // The saved picture: hidden but while it fades over the live reels or out of them.
    DrawReelSet(savedReels_, false);
}

// The state settles how the cell is painted: hidden draws nothing, an animated live cell goes to
// DrawSymbolAnimation, and the fades turn elapsed time into opacity. The state is not changed
// here; a finished fade-out is drawn at opacity 0 until UpdateReelMotion or UpdateSavedCellFades
// settles it to hidden.
void MechanicalSlotMachine::DrawReelCell(const MechanicalReelCell& cell, int reel, int row, float x, float y, bool live,
                                         uint32_t now) {
    float alpha = 1.0f;
    switch (cell.state) {
    case CellHidden:
        return;
    case CellAnimated:
        if (live) {
            DrawSymbolAnimation(cell.symbol, reel, row, x, y);
            return;
        }
        break;
    case CellFadingIn:
        alpha = FadeProgress(cell, now);
        break;
    case CellFadingOut:
        alpha = 1.0f - FadeProgress(cell, now);
        break;
    default:
        break;
    }
    if (cell.symbol < 0 || cell.symbol >= SymbolCount) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // Two names are held per symbol, the plain one first and the lit one after it: symbol 5 reads
    // entry 10, or entry 11 when lit. The range check above keeps the index inside the table.
    const std::string& image = symbolImageNames_[2 * cell.symbol + (cell.lit ? 1 : 0)];
    if (alpha >= 1.0f) {
        draw->DrawImage(image, x, y);
        return;
    }
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImage(image, x, y, &options);
}

// Starts at the middle row and stacks the cells above and below it by their heights. The places
// are worked out afresh on each call, since symbols and blanks differ in height and the rows
// change as the reel turns. Live and saved reels share this geometry.
void MechanicalSlotMachine::DrawReelSet(const MechanicalReelState* reels, bool live) {
    const int set = GetReelSet();
    if (set < 0) return;
    const uint32_t now = timeGetTime();
    const float symbol = GetSymbolHeight();
    const float blank = GetBlankHeight();
    for (int r = 0; r < std::min<int32_t>(reelCount_, MaxReels); ++r) {
        const MechanicalReelState& reel = reels[r];
        const float x = layout_.ReelCentreX[set][r];
        auto height = [&](int row) { return IsBlankSymbol(reel.cells[row].symbol) ? blank : symbol; };
        auto blankAt = [&](int row) { return IsBlankSymbol(reel.cells[row].symbol); };
        // The offset moves the whole reel: a positive one pushes it down the screen while
        // scrolling, and the wind-up's negative one lifts it.
        const float middle = MiddleRowY + reel.scrollOffset;
        DrawReelCell(reel.cells[MechanicalReelState::MiddleRow], r, MechanicalReelState::MiddleRow, x, middle, live,
                     now);

        // Upwards: each cell's centre half its own and half the next cell's height further up; a
        // blank after a blank has one more blank image between them. Cells that would reach past
        // the top of the screen are left out.
        float centre = middle;
        // With a symbol height of 0.2 and a blank height of 0.1, a symbol and a blank lie 0.15
        // apart, two symbols 0.2, and two blanks 0.2 with the extra one at 0.1. StepDistance uses
        // the same distances; if the two differed, the picture would jump whenever a reel moves on
        // by one entry.
        for (int row = MechanicalReelState::MiddleRow - 1; row >= 0; --row) {
            if (blankAt(row) && blankAt(row + 1)) {
                const float between = centre - blank;
                // The margin is half a symbol for blanks as well. A cell left out still moves
                // centre, so the cells above it keep their places.
                if (between - symbol / 2.0f > 0.0f) DrawReelCell(reel.cells[row], r, row, x, between, live, now);
                centre -= 2.0f * blank;
            } else {
                centre -= height(row + 1) / 2.0f + height(row) / 2.0f;
            }
            if (centre - symbol / 2.0f > 0.0f) DrawReelCell(reel.cells[row], r, row, x, centre, live, now);
        }

        // Downwards, every cell; an extra blank image only while it stays on the screen.
        centre = middle;
        for (int row = MechanicalReelState::MiddleRow + 1; row < CellsPerReel; ++row) {
            if (blankAt(row) && blankAt(row - 1)) {
                const float between = centre + blank;
                // The extra blank is painted from the same cell as the blank itself, so it shares
                // that cell's fade and lit picture.
                if (between + symbol / 2.0f < 1.0f) DrawReelCell(reel.cells[row], r, row, x, between, live, now);
                centre += 2.0f * blank;
            } else {
                centre += height(row - 1) / 2.0f + height(row) / 2.0f;
            }
            DrawReelCell(reel.cells[row], r, row, x, centre, live, now);
        }
    }
}

// --- the case -------------------------------------------------------------------------------------------

void MechanicalSlotMachine::DrawPayGlass() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw && !payGlassName_.empty()) draw->DrawImage(payGlassName_, 0.5f, 0.5f);
}

void MechanicalSlotMachine::DrawReelWindows() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const int set = GetReelSet();
    if (!draw || set < 0 || reelOverlayName_.empty()) return;
    for (int r = 0; r < reelCount_; ++r)
        draw->DrawImageAtPoint(reelOverlayName_, layout_.ReelWindowPositions[set][r]);
}

void MechanicalSlotMachine::DrawCaseBackground() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || !IsValidDenominationIndex(denominationIndex_)) return;
    draw->DrawImageAtPoint(caseDenominationNames_[denominationIndex_], layout_.CaseDenominationPosition);
}

void MechanicalSlotMachine::DrawCaseButtons() {
    for (int slot : {ButtonMaxBet, ButtonCashOut, ButtonPayCharts, ButtonSelectLines, ButtonBetOne, ButtonPlay})
        if (caseButtons_[slot]) caseButtons_[slot]->Draw(nullptr, -1);
}

// Chooses among the fixed line of a single-line machine, the played lines in the ready phase, and
// the line of the displayed win. The first case that applies returns, so a win's line stays out of
// sight while the played lines are shown.
void MechanicalSlotMachine::DrawPaylines() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const int set = GetReelSet();
    if (!draw || set < 0) return;
    if (maxLines_ == 1) {
        draw->DrawImageAtPoint(singlePaylineName_, layout_.SinglePaylinePositions[set]);
        return;
    }
    if (phase_ == PhaseReady && showPlayedLines_ && linesPlayed_ >= 1) {
        for (int line = 0; line < std::min<int32_t>(linesPlayed_, LineCount); ++line)
            draw->DrawImageAtPoint(paylineImageNames_[set][line], layout_.PaylineImagePositions[set][line]);
        return;
    }
    if (wins_.empty() || displayedWin_ < 0 || displayedWin_ >= static_cast<int>(wins_.size())) return;
    const WinRecord& win = wins_[displayedWin_];
    if (win.kind != WinKindPayline || win.line < 0 || win.line >= LineCount) return;
    draw->DrawImageAtPoint(paylineImageNames_[set][win.line], layout_.PaylineImagePositions[set][win.line]);
    // The bet boxes have two arrangements here, so every reel set but the first shares the second.
    const VarnixRect& box = layout_.LineBetRects[set == 0 ? 0 : 1][win.line];
    draw->DrawImageRect(paylineHighlightNames_[win.line], box.x, box.y, box.width, box.height);
}

void MechanicalSlotMachine::DrawLineBets() {
    if (maxLines_ <= 1) return;
    // Lines not played show 0 rather than vanishing: with 9 lines, 5 of them played at 2 a line,
    // the first five boxes read 2 and the other four read 0.
    for (int line = 0; line < std::min<int32_t>(maxLines_, LineCount); ++line)
        Show(lineBetTexts_[line].get(), ColourOf(MechanicalPaylineTables::LineColours[line]),
             std::to_string(line < linesPlayed_ ? betPerLine_ : 0));
}

void MechanicalSlotMachine::DrawMeters() {
    const VarnixColour world = WorldColour(moneyWorld_);
    Show(creditsMeterText_.get(), world, FormatMoney64(creditMeter_, MoneyFormatUnitsNoSymbol));
    Show(winMeterText_.get(), world, FormatMoney64(paidMeter_, MoneyFormatUnitsNoSymbol));
    Show(linesMeterText_.get(), world, std::to_string(linesPlayed_));
    Show(betPerLineMeterText_.get(), world, std::to_string(betPerLine_));
    Show(totalBetMeterText_.get(), world, std::to_string(static_cast<int64_t>(betPerLine_) * linesPlayed_));
}

// Fills up to three texts: the displayed win on the left, the phase message, win total or spins
// left in the centre, and the free-spin winnings on the right. The first matching branch is taken;
// some draw their text directly, the others set message and colour for the common draw near the
// end.
void MechanicalSlotMachine::DrawStatusTexts() {
    const bool freeSpins = inFreeSpins_ != 0;
    const VarnixColour red = VarnixColour::Red();
    const VarnixColour feature = ColourOf(MechanicalPaylineTables::FeatureColour);

    // The message of the centre text and its colour, by phase.
    std::string message;
    VarnixColour colour = red;
    // In the ready phase the request also appears when the credits cannot pay the next spin: 5 a
    // line on 9 lines needs 45, so 44 credits bring it up and 45 do not.
    if (phase_ == PhaseInsertMoney ||
        (phase_ == PhaseReady && creditMeter_ < static_cast<int64_t>(betPerLine_) * linesPlayed_)) {
        message = "Insert Money";
    } else if (phase_ == PhaseSpinning && !freeSpins) {
        if (developerMode_ && instaSpin_)
            message = "Dev Mode: Insta-Spin Enabled";
        else if (developerMode_ && autoPlay_)
            message = "Dev Mode: Auto Spin Enabled";
        else
            message = spinMessage_;
    } else if (IsTriggerPhase(phase_)) {
        colour = feature;
        if (phase_ == PhaseFreeSpinsTriggered)
            message = GetFreeSpinsActivatedText();
        else if (phase_ == PhaseInGameBonusTriggered)
            message = GetInGameBonusActivatedText();
        else if (phase_ == PhaseBonusGameTriggered)
            message = GetBonusGameActivatedText();
        else
            message = GetExtraFeatureActivatedText();
    } else if (!wins_.empty() && displayedWin_ >= 0 && displayedWin_ < static_cast<int>(wins_.size())) {
        // The displayed win in its line's colour, or the scatter or the feature colour.
        const WinRecord& win = wins_[displayedWin_];
        if (win.kind == WinKindPayline && win.line >= 0 && win.line < LineCount)
            colour = ColourOf(MechanicalPaylineTables::LineColours[win.line]);
        else
            colour = !win.symbols.empty() && IsScatter(win.symbols[0])
                         ? ColourOf(MechanicalPaylineTables::ScatterColour)
                         : feature;
        if (phase_ == PhaseShowingWin) {
            Show(statusLeftText_.get(), colour, win.text);
            const int64_t total = SumWins();
            if (total > 0)
                Show(statusCentreText_.get(), ColourOf(MechanicalPaylineTables::TotalPaidColour),
                     "Total Paid:" + FormatMoney64(total, MoneyFormatUnitsNoSymbol));
        }
    } else if (freeSpins) {
        // Reached in free spins while no win is displayed, and during the spin itself too, because
        // the spinning branch above leaves free spins out.
        Show(statusCentreText_.get(), feature, GetFreeSpinsRemainingText());
    }

    // The win phase and free spins have their own centre text above; drawing message as well would
    // overwrite it.
    if (phase_ != PhaseShowingWin && !freeSpins) Show(statusCentreText_.get(), colour, message);
    if (freeSpins)
        Show(statusRightText_.get(), feature,
             "Free Spins Win:" + FormatMoney64(freeSpinTotal_, MoneyFormatUnitsNoSymbol));
}

void MechanicalSlotMachine::DrawInsertMoneyPanel() {
    DrawCaseInsertMoneyPanel(layout_.InsertMoneyPopUpPosition, layout_.DreamWorldCheckPosition,
                             layout_.RealWorldCheckPosition, layout_.DenominationRects);
}

void MechanicalSlotMachine::DrawPayChartScreen() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        const int page = std::clamp<int32_t>(payChartPage_, 0, PayChartPageCount - 1);
        draw->DrawImage(payChartPageNames_[page], 0.5f, 0.5f);
        // The meter strip's place is kept in pixels and divided by the pixel basis to give the
        // screen fractions that DrawImage takes.
        draw->DrawImage(bottomMeterImage_, BottomMeterX / PixelBasisWidth, BottomMeterY / PixelBasisHeight);
    }
    const VarnixColour world = WorldColour(moneyWorld_);
    Show(payChartCreditsText_.get(), world, std::to_string(creditMeter_));
    Show(payChartBetPerLineText_.get(), world, std::to_string(betPerLine_));
    Show(payChartTotalBetText_.get(), world, std::to_string(static_cast<int64_t>(betPerLine_) * linesPlayed_));
    Show(payChartWinText_.get(), world, std::to_string(paidMeter_));
}

void MechanicalSlotMachine::DrawHandPay() {
    if (phase_ != featurePhases_.handPay) return;
    // The cheque comes first so that its texts lie on top of it.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImageAtPoint(handPayChequeImage_, layout_.HandPayCheckPosition);
    DrawHandPayTexts(handPayNameText_.get(), handPayAmountText_.get(), handPayDateText_.get(),
                     handPayAmountLineText_.get());
}
