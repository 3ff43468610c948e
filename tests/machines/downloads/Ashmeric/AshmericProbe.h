#pragma once
// The Ashmeric machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the acorn bonus opened as the engine opens it with its boxes and deals set, clicks
// at points of the 1024 x 768 screen, the free-spin state, and the walk started on a chosen symbol.
#include "engine/GUIEvent.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>
#include <string>

class AshmericProbe : public FiveReelVideoProbe<VideoSlotAshmeric> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotAshmeric::SetPhase;

    void SetStage(int32_t stage) { machineState_ = stage; }
    void SetBox(int box) { currentBox_ = box; }
    void SetFormula(const std::array<int32_t, 5>& values) {
        for (int i = 0; i < 5; ++i)
            formula_[i] = values[static_cast<size_t>(i)];
    }
    // A deal holding these numbers, each acorn's number text showing its own as a deal shows it.
    void SetAcornValues(const std::array<int32_t, 5>& values) {
        for (int i = 0; i < 5; ++i) {
            acorns_[i].value = values[static_cast<size_t>(i)];
            if (acornTexts_[i]) acornTexts_[i]->SetText(std::to_string(acorns_[i].value));
        }
    }
    // Clicks at the centre of a rectangle given in pixels.
    void ClickRect(const float (&rect)[4]) { ClickBonusAt(rect[0] + rect[2] / 2.0f, rect[1] + rect[3] / 2.0f); }
    void ClickAcorn(int acorn) { ClickRect(VideoSlotAshmericTables::AcornRects[acorn]); }
    void ClickBox(int box) { ClickRect(VideoSlotAshmericTables::FormulaBoxRects[box]); }
    void ClickTake() { ClickRect(VideoSlotAshmericTables::TakeCreditsRect); }
    void ClickChange() { ClickRect(VideoSlotAshmericTables::ChangeNumberRect); }
    void ClickAnywhere() { ClickBonusAt(5.0f, 760.0f); }
    void SetFreeSpinsStartedFlag(bool on) { freeSpinsStarted_ = on ? 1 : 0; }
    void SetTouched(bool on) { touched_ = on ? 1 : 0; }
    void SetWinsAllShown(bool on) { winsAllShown_ = on ? 1 : 0; }
    bool Touched() const { return touched_ != 0; }
    int64_t FreeSpinTotalNow() const { return freeSpinTotal_; }
    // The walk as the engine starts it after the last free spin, on this target.
    void StartWalkOn(int symbol) {
        walkTarget_ = symbol;
        SetPhase(featurePhases_.extraFeature);
        screen_ = ScreenExtraFeature;
        ClearWins();
        SetAllCellStates(CellShown);
        StartExtraFeature();
    }
    int32_t ScreenNow() const { return screen_; }
    void CashOutNow(bool leaving) { CashOut(leaving); }
    void RunFreeSpinsEnded() { OnFreeSpinsEnded(); }
    void ClearLastSound() { lastPlayedSound_.clear(); }
    int32_t CellSymbol(int reel, int cell) const { return liveReels_[reel].cells[cell].symbol; }
    void SetCellSymbol(int reel, int cell, int symbol) { liveReels_[reel].cells[cell].symbol = symbol; }
    void SetCellState(int reel, int cell, int state) { liveReels_[reel].cells[cell].state = state; }
    int64_t ExtraTotal() const { return extraFeatureTotal_; }

    // The pointer at a point of the 1024 x 768 screen, at a rectangle's centre, or away from every
    // control of the bonus (the bottom left corner).
    void PointAt(float x, float y) { SetMousePosition(x / 1024.0f, y / 768.0f); }
    void PointAtRect(const float (&rect)[4]) { PointAt(rect[0] + rect[2] / 2.0f, rect[1] + rect[3] / 2.0f); }
    void PointAway() { PointAt(5.0f, 760.0f); }
    bool IsBlinkOn() const { return blink_ != 0; }
    // The bonus's text areas: the running result, the popup's win, box i's number, acorn i's number.
    const VarnixTextArea* TotalText() const { return totalText_.get(); }
    const VarnixTextArea* PopupWinText() const { return popupWinText_.get(); }
    const VarnixTextArea* FormulaText(int box) const { return formulaTexts_[box].get(); }
    const VarnixTextArea* AcornText(int acorn) const { return acornTexts_[acorn].get(); }
    const VarnixMovingTexture& TakePopup() const { return takePopup_; }
    const VarnixMovingTexture& CongratsPopup() const { return congratsPopup_; }
};

namespace AshmericTesting {

// Short names of the symbols the tests lay out by hand.
constexpr int W = VideoSlotAshmericTables::SymbolWild;
constexpr int F = VideoSlotAshmericTables::SymbolFreeSpin;
constexpr int E = VideoSlotAshmericTables::SymbolEquation;
constexpr int S = VideoSlotAshmericTables::SymbolScatter;
constexpr int A = VideoSlotAshmericTables::SymbolAcorn;

// Real World stops whose window pays nothing and holds no feature symbol, scatter or wild:
//   Toadstools Gnome Gnome Toadstools Goblin / Goblin Wand Leaf Leaf Leaf / Leaf Goblin Toadstools Gnome Acorn.
constexpr std::array<int, 5> QuietStops{12, 46, 7, 27, 4};

} // namespace AshmericTesting
